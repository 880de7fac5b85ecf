// Phrase lists over a small dictionary: which rule takes which leading items, how their English
// is joined, and the clause pairs, quotations and single items.
#include <optional>
#include <string>
#include <vector>

#include "tests/word-forms/generation_fixture.h"

namespace talmo {
// The rules under test, declared here and defined elsewhere. The fixture's constructor hands them
// to GenerationFixture, so the predicates that the tests name by string, such as
// tran_phrase_list_0, are looked up in this program.
extern const Program phrase_lists_program;

namespace {

using testing::GenerationFixture;

// Builds the input terms by hand instead of parsing a sentence, so that each test controls exactly
// which items the list holds and in what order. The builders nest: a word becomes a noun phrase,
// the phrase goes into a group, and the group becomes the subject of a sentence. A test that needs
// further facts enters them at the start of its own body.
class PhraseLists : public GenerationFixture {
protected:
    // GoogleTest makes a new fixture object for each test, so these facts are entered before each
    // body runs. The property letters matter as much as the words: several cases differ in nothing
    // but whether a word has a given letter.
    PhraseLists() : GenerationFixture(phrase_lists_program) {
        // Nothing here marks 他 as f_singlee. The tests that expect "does not" or "isn't" after it
        // enter that fact themselves.
        fact(f_is_noun, {"他", "he"});
        fact(f_is_noun, {"我", "I"});
        fact(f_is_noun, {"她", "she"});
        fact(f_is_noun, {"書", "book"});
        fact(f_is_noun, {"三天", "three days"});
        fact(f_is_noun, {"政策", "policy"});
        fact(f_is_noun, {"經理", "manager"});
        fact(f_noun_property0, {"經理", "un"});
        fact(f_is_noun, {"公司", "company"});
        // The letter M is what sets 公司 apart from 學校 below, which has no letter: "manager of
        // company" goes without an article, while "the manager of school" takes one.
        fact(f_noun_property0, {"公司", "M"});
        fact(f_is_noun, {"學校", "school"});
        fact(f_is_verb, {"來", "come"});
        fact(f_is_verb, {"走", "walk"});
        fact(f_is_verb, {"去", "go"});
        fact(f_is_verb, {"睡", "sleep"});
        fact(f_is_adverb, {"當然", "of course"});
        // With the letter b the comma after 當然 disappears before a predicate, giving "of course
        // come". 也 has no letter and keeps its comma, giving "also, come".
        fact(f_adv_property0, {"當然", "b"});
        fact(f_is_adverb, {"也", "also"});
        fact(f_is_adverb, {"昨天", "yesterday"});
        fact(f_is_adjective, {"新", "new"});
        fact(f_is_conj, {"和", "and"});
        // The letter d lets a preposition move from third place to the front of the list. 向 is
        // left out on purpose, as the counterexample that stays where it stands.
        for (const char* p : {"以來", "前", "後"}) fact(f_prep_property0, {p, "d"});
        fact(f_is_preposition, {"以來", "since"});
        fact(f_is_preposition, {"前", "before"});
        fact(f_is_preposition, {"後", "after"});
        fact(f_is_preposition, {"向", "toward"});
        fact(f_is_auxiliary, {"將", "will"});
    }

    // A noun phrase with no attributes. The word is given twice, as the noun and as what the empty
    // attribute list modifies. The function is "subject" even where the phrase is then put into an
    // object group, as 學校 is further down.
    Value np(std::string_view w) {
        return node(synt::phrase,
                    {node(synt::noun_phrase,
                          {node(synt::adjs, {list({}), leaf(synt::modify, w)}), leaf(synt::noun, w)}),
                     leaf(synt::function, "subject")});
    }
    // An empty list is allowed and stands for a missing subject, which is how the tests write a
    // subjectless clause.
    Value group(std::initializer_list<Value> items) {
        return node(synt::np2s, {list(items), leaf(synt::function, "subject")});
    }
    Value subject(std::string_view w) { return group({np(w)}); }
    // The head is separate from the verb in the list so that a test can leave it blank and so get
    // past the rule for predicates. The one-argument form below uses the verb itself as its head.
    Value verb_group(std::string_view w, std::string_view head) {
        return node(synt::verbs, {list({leaf(synt::verb, w), leaf(synt::adverb, "")}), text(head)});
    }
    Value verb_group(std::string_view w) { return verb_group(w, w); }
    // The same verb group wrapped one level higher. Some rules take the bare group and others this
    // wrapped form, so the cases use both.
    Value predicate(std::string_view w) {
        return node(synt::vp2s, {list({verb_group(w)}), text("predicator")});
    }
    // An empty list gives a sentence without an adverbial. The term is still needed, because a
    // sentence has three places to fill.
    Value adverbial(std::initializer_list<Value> items) { return node(synt::adverbial, {list(items)}); }
    Value adverb_item(std::string_view w) {
        return node(synt::adv, {leaf(synt::adverb, w), leaf(synt::modify, "predicator")});
    }
    Value sentence(Value adv, Value subj, Value pred) { return node(synt::sentence, {adv, subj, pred}); }
    Value comma() { return leaf(synt::comma, ","); }
    // The clause-pair cases put this after the comma, where a spoken conjunction would stand; the
    // pair is then written as clause, comma, empty conjunction, clause.
    Value empty_conjunction() { return leaf(synt::conjunction, ""); }
    Value eng(std::string_view t) { return leaf(synt::eng, t); }
    Value attribute_adjective(std::string_view a) {
        return node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, a)});
    }
    // Differs from np in taking attributes and in having the function "object". As there, the head
    // has to appear both as the noun and as the word that the attributes modify.
    Value noun_phrase_with(std::string_view head, std::initializer_list<Value> attributes) {
        return node(
            synt::phrase,
            {node(synt::noun_phrase,
                  {node(synt::adjs, {list(attributes), leaf(synt::modify, head)}), leaf(synt::noun, head)}),
             leaf(synt::function, "object")});
    }

    // Translates a whole list. The text so far is put in front of the result, so an empty list
    // gives it back unchanged. The answer is empty when the rules fail on the list, which is not
    // the same as an empty string.
    std::optional<std::string> english(Value items, std::string_view acc = "") {
        return text_of("tran_phrase_list_0", {items, text(acc)});
    }
    // Calls the verb-group rule directly. Tests use it to work out what a list should give, so
    // they check that the list passes on the right subject and prefix without fixing the verb's
    // wording.
    std::optional<std::string> verbs_english(Value verbs, std::string_view subject_word,
                                             std::string_view prefix) {
        return text_of(
            "tran_verbs_0",
            {node(synt::advs, {list({})}), verbs, text("vp0"), text(subject_word), text(""), text(prefix)});
    }

    // An expected value of std::nullopt means that the translation must fail; an empty string
    // means that it must succeed and say nothing.
    struct Case {
        const char* what;
        Value items;
        std::optional<std::string> english;
    };
    // A mismatch is reported with the text of its case and the loop goes on, so one run shows all
    // the cases that differ.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) EXPECT_EQ(english(c.items), c.english) << c.what;
    }
};

TEST_F(PhraseLists, EmptyListGivesTheTextSoFar) {
    EXPECT_EQ(english(list({}), ""), "");
    EXPECT_EQ(english(list({}), " he"), " he");
}

TEST_F(PhraseLists, LeadingItemsAreRegroupedIntoSentences) {
    // The texts are compared as the rules give them, with blanks untouched. The doubled and
    // trailing blanks in " he  come " are therefore part of what is expected, and a change in
    // spacing fails the case.
    check({
        {"a noun before a verb-phrase group is its subject",
         list({leaf(synt::noun, "他"), predicate("來")}),
         " he come"},
        {"a lone noun is a word", list({leaf(synt::noun, "他")}), " he"},
        {"an adverb of letter b drops the comma before the predicate",
         list({leaf(synt::adverb, "當然"), comma(), predicate("來")}),
         " of course come"},
        {"another adverb keeps it",
         list({leaf(synt::adverb, "也"), comma(), predicate("來")}),
         " also, come"},
        {"a fronted adverbial joins the sentence after it",
         list({adverbial({adverb_item("昨天")}), sentence(adverbial({}), subject("他"), predicate("來"))}),
         " yesterday he come"},
        {"an adverbial before a verb-phrase group",
         list({adverbial({adverb_item("昨天")}), predicate("走")}),
         " yesterday walk"},
        {"a noun-phrase group before a verb-phrase group",
         list({subject("他"), predicate("來")}),
         " he come"},
        {"an empty group is no subject", list({group({}), predicate("來")}), " come"},
        {"coordination with and",
         list({subject("他"), verb_group("來"), eng("and"), verb_group("走")}),
         " he come and walk"},
        {"two subject-predicate pairs joined by a bare comma",
         list({subject("他"), verb_group("來"), subject("我"), verb_group("去")}),
         " he come, I go"},
        {"a subject and a verb phrase",
         list({subject("他"),
               node(synt::phrase,
                    {node(synt::vp0, {node(synt::advs, {list({})}), verb_group("來"), adverbial({})}),
                     leaf(synt::function, "predicator")})}),
         " he  come "},
    });
}

// A not between the subject and its predicate is the predicate's own: a modal and be take it
// after them, any other verb takes do, and an adjective takes be before it, each agreed with the
// subject, as English has it.
TEST_F(PhraseLists, NotBetweenTheSubjectAndItsPredicateGoesWithTheVerb) {
    // Sets 他 apart from 他們, so that the same verb gives "he does not do" and "they do not go".
    fact(f_singlee, {"他"});
    fact(f_is_noun, {"你", "you"});
    fact(f_is_noun, {"我們", "we"});
    fact(f_is_noun, {"他們", "they"});
    // 不 is entered both as the adverb "not" and, below, as the auxiliary "do not". The lists in
    // this test use it as an adverb.
    fact(f_is_adverb, {"不", "not"});
    fact(f_is_adverb, {"也不", "not either"});
    fact(f_is_auxiliary, {"不", "do not"});
    fact(f_is_auxiliary, {"該", "should"});
    fact(f_is_auxiliary, {"會", "will"});
    fact(f_is_verb, {"是", "be"});
    fact(f_is_verb, {"做", "do"});
    fact(f_is_adjective, {"忙", "busy"});
    fact(f_is_adjective, {"任何", "any"});
    // The letter b marks 任何 as an adjective that cannot be a predicate. 忙 has no letter and may
    // follow be.
    fact(f_adj_property0, {"任何", "b"});
    // Wraps a verb group as a full verb phrase with no adverbs and no adverbial, the shape used
    // for verbs without an object.
    auto verb_phrase = [&](Value verbs) {
        return node(synt::phrase,
                    {node(synt::vp0, {node(synt::advs, {list({})}), verbs, adverbial({})}),
                     leaf(synt::function, "predicator")});
    };
    // The auxiliary stands in the same list as the verb, ahead of it, with an empty adverb group
    // between them. The head is still the main verb and not the modal.
    auto modal = [&](std::string_view aux, std::string_view w) {
        return node(synt::verbs,
                    {list({leaf(synt::auxiliary, aux),
                           node(synt::advs, {list({})}),
                           leaf(synt::verb, w),
                           leaf(synt::adverb, "")}),
                     text(w)});
    };
    const Value should_go = node(synt::vp2s, {list({verb_phrase(modal("該", "去"))}), text("predicator")});
    // An object needs vp1 rather than vp0: the object group stands between the verb group and the
    // closing adverbial.
    const Value will_go_to_school =
        node(synt::phrase,
             {node(synt::vp1,
                   {node(synt::advs, {list({})}),
                    modal("會", "去"),
                    node(synt::np2s, {list({np("學校")}), leaf(synt::function, "object")}),
                    adverbial({})}),
              leaf(synt::function, "predicator")});
    const Value not_ = leaf(synt::adverb, "不");
    // The predicates come in several shapes on purpose: a verb-phrase group, a bare verb group, a
    // single verb and a single adjective. Not must reach the right place in all of them.
    struct {
        const char* subject;
        Value adverb, predicate;
        const char* english;
    } cases[] = {
        // A modal: in a verb-phrase group, a verb phrase with its object, a verb group.
        {"你", not_, should_go, " you should not go"},
        {"他", not_, should_go, " he should not go"},
        {"他們", not_, modal("該", "去"), " they should not go"},
        // Be, agreed with the subject.
        {"我", not_, leaf(synt::verb, "是"), " I am not"},
        {"他", not_, leaf(synt::verb, "是"), " he is not"},
        {"我們", not_, leaf(synt::verb, "是"), " we are not"},
        // Any other verb takes do, even do itself.
        {"我", not_, leaf(synt::verb, "做"), " I do not do"},
        {"他", not_, leaf(synt::verb, "做"), " he does not do"},
        {"他們", not_, verb_group("去"), " they do not go"},
        {"你", leaf(synt::adverb, "也不"), leaf(synt::verb, "去"), " you do not either go"},
        // An adjective after be.
        {"我", not_, leaf(synt::adjective, "忙"), " I am not busy"},
        {"他", not_, leaf(synt::adjective, "忙"), " he is not busy"},
        {"你", not_, leaf(synt::adjective, "忙"), " you are not busy"},
    };
    // The words in order, one blank before each, as the last step of generation spaces them.
    auto words = [&](Value items) {
        // A blank is kept only after a character that is not a blank, which drops leading blanks
        // and squeezes runs. One blank is put back in front at the end, so " he  come " becomes "
        // he come".
        std::string spaced;
        // A failed translation turns into "(none)", which equals none of the expected texts.
        // value_or returns the string by value, so the loop keeps it alive after the temporary
        // optional is gone.
        for (const char ch : english(items).value_or("(none)"))
            if (ch != ' ' || (!spaced.empty() && spaced.back() != ' ')) spaced += ch;
        if (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
        return " " + spaced;
    };
    for (const auto& c : cases) {
        // Each list is run twice, the second time with 書 at the end. That shows the rule takes
        // just its three items and leaves the rest to be translated as usual.
        EXPECT_EQ(words(list({subject(c.subject), c.adverb, c.predicate})), c.english);
        // What follows is the list's own again.
        EXPECT_EQ(words(list({subject(c.subject), c.adverb, c.predicate, leaf(synt::noun, "書")})),
                  std::string(c.english) + " book");
    }
    // Not negates no noun phrase: the adjective that opens the one after it is the predicate, and
    // the noun goes on without it; but an adjective that is never predicative stays an attribute.
    auto group_of = [&](const char* adjective) {
        // The adjective is buried as an attribute inside the noun phrase, not given as an item of
        // the list, so the rule has to look into the group to find it.
        return node(synt::np2s,
                    {list({noun_phrase_with("學校", {attribute_adjective(adjective)})}),
                     leaf(synt::function, "object")});
    };
    EXPECT_EQ(words(list({subject("他們"), not_, group_of("忙")})), " they are not busy school");
    // The exact wording is left open here: it is enough that the text starts with the subject and
    // that no be has been put in.
    const std::string any = words(list({subject("他們"), not_, group_of("任何")}));
    EXPECT_EQ(any.find("are not"), std::string::npos) << any;
    // rfind with position 0 can match at the very start and nowhere else, so this is a test for a
    // prefix.
    EXPECT_EQ(any.rfind(" they", 0), 0u) << any;
    // A modal before a verb phrase with its object: not after the modal, the object after the verb.
    const std::string school = words(list({subject("我"), not_, will_go_to_school}));
    EXPECT_EQ(school.rfind(" I will not go", 0), 0u) << school;
    EXPECT_NE(school.find("school"), std::string::npos) << school;
    // An adverb without not, and an adjective that is never predicative, stay as they stand: no
    // do, and no be before the adjective.
    const std::string also = words(list({subject("他"), leaf(synt::adverb, "也"), leaf(synt::verb, "去")}));
    EXPECT_EQ(also.rfind(" he also", 0), 0u) << also;
    // The leading blank ties the search to the start of a word, and the missing one at the end
    // lets it find "does" and "don't" as well.
    EXPECT_EQ(also.find(" do"), std::string::npos) << also;
    const std::string not_any = words(list({subject("他"), not_, leaf(synt::adjective, "任何")}));
    EXPECT_EQ(not_any.find(" is not"), std::string::npos) << not_any;
}

TEST_F(PhraseLists, OnePastSentencePutsTheRestInThePast) {
    // The shared dictionary enters 昨天 without a letter; the i is added for this test. The second
    // list has no 昨天 and shows that "it is" then stays in the present.
    fact(f_adv_property0, {"昨天", "i"});
    Value last_time = eng("it is the last time that");
    Value yesterday = sentence(adverbial({adverb_item("昨天")}), subject("他"), predicate("來"));
    EXPECT_EQ(english(list({yesterday, last_time})), " yesterday he come it was the last time that");
    EXPECT_EQ(english(list({sentence(adverbial({}), subject("他"), predicate("來")), last_time})),
              " he come it is the last time that");
}

// Moving the third item to the front turns 三天 書 以來 into 以來 三天 書. With three prepositions of letter
// d, three such moves would restore the first order and never end. In 後 書 以來 one move puts 書
// third, which is no preposition, so the moving stops at "since after book".
TEST_F(PhraseLists, PostposedPrepositionComesFirst) {
    check({
        {"a preposition of letter d in third place",
         list({leaf(synt::noun, "三天"), leaf(synt::noun, "書"), leaf(synt::preposition, "以來")}),
         " since three days book"},
        {"a preposition without the letter stays",
         list({leaf(synt::noun, "三天"), leaf(synt::noun, "書"), leaf(synt::preposition, "向")}),
         " three days book toward"},
        // Moving these would come back to the same list: they are taken one by one in place.
        {"three such prepositions",
         list(
             {leaf(synt::preposition, "後"), leaf(synt::preposition, "前"), leaf(synt::preposition, "以來")}),
         " after before since"},
        {"two of them and another word",
         list({leaf(synt::preposition, "後"), leaf(synt::noun, "書"), leaf(synt::preposition, "以來")}),
         " since after book"},
    });
}

TEST_F(PhraseLists, SubjectWithAVerbGroupOrABareVerb) {
    // A verb group with a blank head gets past the predicate rule: the subject's English, then the
    // verb group agreed with the subject's head noun.
    Value blank_head = verb_group("來", "");
    // The prefix " he" is the subject's English with its own blank, and 他 is passed separately as
    // the word to agree with. Both must arrive for the two sides to be equal.
    EXPECT_EQ(english(list({subject("他"), blank_head})), verbs_english(blank_head, "他", " he"));
    // A bare verb must read just as if it had been wrapped in a verb group with itself as the
    // head.
    EXPECT_EQ(english(list({subject("他"), leaf(synt::verb, "走")})),
              verbs_english(verb_group("走"), "他", " he"));
}

TEST_F(PhraseLists, ClausePairsShareOneSubject) {
    // The empty group leaves this clause without a subject, so a "he" in front of "sleep" can come
    // only from the other clause. Next to 她 it stays without one.
    Value ill = sentence(adverbial({}), group({}), predicate("睡"));
    // The 是 is an auxiliary inside the passive itself, ahead of the adverbs and the verb group.
    // That be is the one expected to go, leaving " walked".
    Value passive = node(
        synt::phrase,
        {node(synt::passive_voice,
              {leaf(synt::auxiliary, "是"), node(synt::advs, {list({})}), verb_group("走"), adverbial({})}),
         leaf(synt::function, "predicator")});
    Value passive_clause =
        sentence(adverbial({}), group({}), node(synt::vp2s, {list({passive}), text("predicator")}));
    // Used on both sides of the comma rule: after a sentence it has a subject and gets a comma
    // before it, and as the first of two it is followed by a subjectless clause and gets none.
    Value book_comes = sentence(adverbial({}), subject("書"), predicate("來"));
    check({
        {"a 他 clause comes first",
         list({ill, comma(), empty_conjunction(), sentence(adverbial({}), subject("他"), predicate("來"))}),
         " he come,since he sleep"},
        {"another subject is no 他",
         list({ill, comma(), empty_conjunction(), sentence(adverbial({}), subject("她"), predicate("來"))}),
         " sleep,  she come"},
        {"a subjectless clause with an adverbial takes 我",
         list({sentence(adverbial({}), subject("我"), predicate("去")),
               comma(),
               empty_conjunction(),
               sentence(adverbial({adverb_item("昨天")}), group({}), predicate("來"))}),
         " I go, yesterday I come"},
        {"a subjectless 是 passive loses its be",
         list({empty_conjunction(), passive_clause, comma(), empty_conjunction(), book_comes}),
         " walked,  book come"},
        {"a sentence before a sentence with a subject gets a comma",
         list({sentence(adverbial({}), subject("他"), predicate("來")), book_comes}),
         " he come, book come"},
        {"not before a subjectless one", list({book_comes, ill}), " book come sleep"},
    });
    // The be that goes is the passive's own; what stands before it, even an "is", stays.
    Value passive_list =
        list({empty_conjunction(), passive_clause, comma(), empty_conjunction(), book_comes});
    EXPECT_EQ(english(passive_list, "it"), "it walked,  book come");
    EXPECT_EQ(english(passive_list, " is"), " is walked,  book come");
}

TEST_F(PhraseLists, SentenceLevelItemsLiteralsAndQuotations) {
    auto policy_with = [&](std::initializer_list<Value> attributes) {
        return node(synt::np2s,
                    {list({noun_phrase_with("政策", attributes)}), leaf(synt::function, "object")});
    };
    // The quotation mark is entered as a noun with no fact for it, so it comes out as itself. What
    // the cases test is which attributes of the next noun phrase are moved in front of it.
    Value quote = leaf(synt::noun, "\"");
    // 一個 and 現行 are not in the dictionary above, yet they come out as "a current" before the mark.
    // An empty literal still adds its blank, which is why " there " ends in one.
    check({
        {"other sentence-level terms",
         list({node(synt::sentence4, {group({}), group({}), group({}), group({})}),
               node(synt::sentence2, {group({}), group({}), group({})}),
               node(synt::sentence3, {group({}), group({}), group({}), group({}), group({})})}),
         " s4 s2 s3"},
        {"nested lists",
         list({node(synt::phrase_list, {list({eng("a")})}), node(synt::phrase_list, {list({})})}),
         " a"},
        {"literals get a blank each", list({eng("there"), eng("")}), " there "},
        {"lead words go before the quotation mark",
         list({quote, policy_with({attribute_adjective("一個"), attribute_adjective("現行")})}),
         " a current \" policy"},
        {"other attributes stay", list({quote, policy_with({attribute_adjective("新")})}), " \" policy"},
        {"an attribute group",
         list({node(synt::adjs, {list({attribute_adjective("新")}), leaf(synt::modify, "")})}),
         " new"},
        {"an empty attribute group", list({node(synt::adjs, {list({}), leaf(synt::modify, "")})}), ""},
    });
}

// A question read as do, the subject and the verb phrase fronts the be or the modal that the verb
// phrase's English begins with, negated and agreed with the subject, in place of the do; any other
// verb phrase keeps its do.
TEST_F(PhraseLists, ANegatedQuestionFrontsBeOrAModalInPlaceOfDo) {
    fact(f_singlee, {"他"});
    fact(f_is_noun, {"你", "you"});
    // These two entries have an English that already begins with a modal or with be, which is what
    // the rule looks for at the start of the verb phrase. 來, plain "come", is the counterexample.
    fact(f_is_verb, {"能來", "can come"});
    fact(f_is_verb, {"在家", "is at home"});
    auto verb_phrase = [&](std::string_view w) {
        return node(synt::phrase,
                    {node(synt::vp0, {node(synt::advs, {list({})}), verb_group(w), adverbial({})}),
                     leaf(synt::function, "predicator")});
    };
    // For 能來 the "can" leaves "can come", takes "n't" and replaces "doesn't", giving "can't he"
    // and then "come". The two blanks between them are the empty literal's and the verb's. The
    // form of be follows the subject, so "is at home" after 你 gives "aren't". Without a do in
    // front, as with "is", nothing moves.
    check({
        {"a modal", list({eng("doesn't"), subject("他"), eng(""), verb_phrase("能來")}), " can't he  come"},
        {"be after one subject",
         list({eng("doesn't"), subject("他"), eng(""), verb_phrase("在家")}),
         " isn't he  at home"},
        {"be after you",
         list({eng("don't"), subject("你"), eng(""), verb_phrase("在家")}),
         " aren't you  at home"},
        {"the word after the subject stays there",
         list({eng("doesn't"), subject("他"), eng("quite"), verb_phrase("在家")}),
         " isn't he quite at home"},
        {"a verb of doing keeps do",
         list({eng("doesn't"), subject("他"), eng(""), verb_phrase("來")}),
         " doesn't he  come"},
        {"no do in front",
         list({eng("is"), subject("他"), eng(""), verb_phrase("在家")}),
         " is he  is at home"},
    });
}

// The word must match whole and in lower case: "wasn't" and "Was" stay, and so do "am" and "been".
// One blank before the word goes with it, but the blanks after it are kept, so " is  x" becomes "
// x" and "were" alone becomes empty.
TEST_F(PhraseLists, LeadingFormOfBeIsDropped) {
    struct {
        const char* text;
        const char* result;
    } cases[] = {
        {" was written", " written"},
        {"were", ""},
        {" wasn't", " wasn't"},
        {"Was it", "Was it"},
        {" am here", " am here"},
        {" been", " been"},
        {"", ""},
        {" is  x", "  x"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_of("rid_of_be", {text(c.text)}), c.result) << c.text;
}

TEST_F(PhraseLists, AdverbialOfWhatIsThatStandsApart) {
    // The three items must stand in this order inside one phrase list, with any noun as the middle
    // one here; an ordinary adverbial is checked next to it for contrast.
    Value what =
        adverbial({node(synt::phrase_list, {list({eng("what"), leaf(synt::noun, "書"), eng("is that")})})});
    EXPECT_FALSE(holds("list_advh_cons", {what}));
    EXPECT_TRUE(holds("list_advh_cons", {adverbial({adverb_item("昨天")})}));
}

TEST_F(PhraseLists, SingleItemsOneByOne) {
    // Two shapes of the same 的 attribute. This one holds the noun group and 的; the one below also
    // has an empty preposition in front. Both must give "of company" after the head.
    auto de = [&](std::string_view m) {
        return node(
            synt::adj_ph,
            {node(synt::np2s, {list({np(m)}), leaf(synt::function, "")}), leaf(synt::preposition, "的")});
    };
    auto de_phrase = [&](std::string_view m) {
        return node(synt::adj_phrase,
                    {leaf(synt::preposition, ""),
                     node(synt::np2s, {list({np(m)}), leaf(synt::function, "")}),
                     leaf(synt::preposition, "的")});
    };
    // Most lists hold one kind of item, so a failure points to the rule for that kind. 甲 and 了
    // have no facts and pass through as written. The last case shows that one item without a rule
    // makes the whole list fail instead of being skipped.
    check({
        {"a comma right after the text", list({comma(), leaf(synt::noun, "書")}), ", book"},
        {"empty adverbials add nothing",
         list({adverbial({}), node(synt::advs, {list({})}), leaf(synt::noun, "書")}),
         " book"},
        {"an infinitive",
         list({node(synt::infinitive, {verb_group("來"), leaf(synt::function, "")})}),
         " to come"},
        {"a person with a 的 attribute of letter M takes no article",
         list({noun_phrase_with("經理", {de("公司")})}),
         " manager of company"},
        {"the same as an attribute phrase",
         list({noun_phrase_with("經理", {de_phrase("公司")})}),
         " manager of company"},
        {"without the letter it gets its article",
         list({noun_phrase_with("經理", {de("學校")})}),
         " the manager of school"},
        {"a bare noun phrase", list({noun_phrase_with("書", {})}), " a book"},
        {"another phrase",
         list({node(synt::phrase,
                    {node(synt::vp0, {node(synt::advs, {list({})}), verb_group("來"), adverbial({})}),
                     leaf(synt::function, "predicator")})}),
         " come"},
        {"participles",
         list({leaf(synt::past_participle, "走"), leaf(synt::present_participle, "走")}),
         " walked walking"},
        {"a predicative and a conjunction",
         list({node(synt::predicative, {subject("書")}), leaf(synt::conjunction, "和")}),
         " book and"},
        {"words of every class",
         list({leaf(synt::noun, "書"),
               leaf(synt::verb, "來"),
               leaf(synt::adverb, "也"),
               leaf(synt::adjective, "新"),
               leaf(synt::preposition, "向"),
               leaf(synt::auxiliary, "將")}),
         " book come also new toward will"},
        {"a word without English is itself",
         list({leaf(synt::noun, "甲"), leaf(synt::void_, "了")}),
         " 甲 了"},
        {"a bare function fails", list({leaf(synt::function, "subject")}), std::nullopt},
    });
    Value come = verb_group("來");
    // A verb group alone in a list is translated with no subject, no prefix and no kind of verb
    // phrase, unlike verbs_english, which passes "vp0".
    EXPECT_EQ(english(list({come})),
              text_of("tran_verbs_0",
                      {node(synt::advs, {list({})}), come, text(""), text(""), text(""), text("")}));
}

// Only the adverbial of 什麼 X 就是, "what X is that" alone in its one phrase list, is refused as
// the next sentence's adverbial; by the rules and, in the optimized build, in C++.
TEST_F(PhraseLists, WhatXIsThatIsNoAdverbial) {
    auto phrases = [&](std::initializer_list<Value> items) { return node(synt::phrase_list, {list(items)}); };
    const Value what = leaf(synt::eng, "what"), is_that = leaf(synt::eng, "is that");
    const Value x = leaf(synt::noun, "書");
    // The first two rows are refused whatever stands in the middle. The others each break the
    // pattern in one way, such as an item after the phrase list, a fourth or missing word inside
    // it, or a different first or last word, and must be accepted.
    struct Case {
        Value term;
        bool taken;
    } cases[] = {
        {adverbial({phrases({what, x, is_that})}), false},
        {adverbial({phrases({what, leaf(synt::eng, "it"), is_that})}), false},
        {adverbial({phrases({what, x, is_that}), x}), true},
        {adverbial({phrases({what, x, is_that, x})}), true},
        {adverbial({phrases({what, is_that})}), true},
        {adverbial({phrases({x, x, is_that})}), true},
        {adverbial({phrases({what, x, leaf(synt::eng, "is it")})}), true},
        {adverbial({}), true},
        {x, true},
    };
    // The suffix selects the C++ version of the same predicate; without it the rules run. Both are
    // held to the same table, so a change to one has to be made in the other.
    for (const std::string version : {"", "/native"}) {
        // The reference build runs the rules alone, so the native name is not tried there.
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            // The arguments are built anew for each call, because run works on the vector it is
            // given.
            std::vector<Value> args{c.term};
            EXPECT_EQ(run("list_advh_cons" + version, args), c.taken)
                << version << " " << show(t_synt, c.term);
        }
    }
}

}  // namespace
}  // namespace talmo
