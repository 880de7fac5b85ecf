// Statements over a small set of word facts: which rule takes which statement, how the parts
// are joined, what the rules record in the dictionary facts, and the support relations.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/word-forms/generation_fixture.h"

namespace talmo {
extern const Program statements_program;

namespace {

using testing::GenerationFixture;

// Trees are built by hand, with no parser in between, so a test fixes exactly what a rule sees.
// The helpers nest: leaves go into np or bare_verbs, these into group and predicate, and those
// into sentence, which english translates. Facts come from the constructor and from lines in the
// tests; the rules record more while they translate, so a later sentence of a test meets what an
// earlier one left behind.
class Statements : public GenerationFixture {
protected:
    Statements() : GenerationFixture(statements_program) {
        fact(f_is_noun, {"他", "he"});
        fact(f_is_noun, {"書", "book"});
        // The second text is a string of one-letter features that the rules read and extend. 學生們
        // has uj and counts as plural through its j, while 學生 with u alone does not.
        fact(f_noun_property0, {"書", "b"});
        fact(f_is_noun, {"學生", "student"});
        fact(f_noun_property0, {"學生", "u"});
        fact(f_is_noun, {"學生們", "students"});
        fact(f_noun_property0, {"學生們", "uj"});
        fact(f_is_noun, {"房間", "room"});
        fact(f_noun_property0, {"房間", "m"});
        fact(f_is_noun, {"公園", "park"});
        fact(f_noun_property0, {"公園", "m"});
        fact(f_is_noun, {"老師", "teacher"});
        fact(f_noun_property0, {"老師", "u"});
        fact(f_is_noun, {"總統", "president"});
        fact(f_noun_property0, {"總統", "uo"});
        fact(f_is_noun, {"布希", "Bush"});
        fact(f_noun_property0, {"布希", "n"});
        fact(f_is_noun, {"事故", "accident"});
        fact(f_is_noun, {"區別", "difference"});
        fact(f_is_noun, {"問題", "problem"});
        fact(f_is_verb, {"來", "come"});
        fact(f_is_verb, {"看", "read"});
        fact(f_is_verb, {"工作", "work"});
        fact(f_is_verb, {"努力", "work hard"});
        fact(f_is_adverb, {"昨天", "yesterday"});
        fact(f_is_adverb, {"當然", "of course"});
        fact(f_is_adverb, {"但", "but"});
        fact(f_is_adverb, {"明天", "tomorrow"});
        fact(f_is_adjective, {"好", "good"});
        fact(f_is_adjective, {"重要", "important"});
        fact(f_is_adjective, {"許多", "many"});
        // adj_c_cons fails for an attribute with this letter, even when another attribute stands
        // before it; 好, which has no letter, passes.
        fact(f_adj_property0, {"許多", "c"});
        fact(f_is_preposition, {"向", "to"});
        fact(f_is_conj, {"和", "and"});
        fact(f_is_conj, {"或", "or"});
    }

    // Terms.
    Value fn(std::string_view role) { return leaf(synt::function, role); }
    // The head is written twice, as the word the attributes modify and as the noun itself, so the
    // two cannot differ in a term made here.
    Value np(std::string_view head, std::string_view role = "subject") {
        return node(synt::phrase,
                    {node(synt::noun_phrase,
                          {node(synt::adjs, {list({}), leaf(synt::modify, head)}), leaf(synt::noun, head)}),
                     fn(role)});
    }
    // The attributes keep the order they are given in, and that order counts: in PluralConditions
    // the same attribute makes the phrase plural when it stands alone but not when it stands
    // third.
    Value np_with(std::string_view head, std::initializer_list<Value> attributes,
                  std::string_view role = "subject") {
        return node(
            synt::phrase,
            {node(synt::noun_phrase,
                  {node(synt::adjs, {list(attributes), leaf(synt::modify, head)}), leaf(synt::noun, head)}),
             fn(role)});
    }
    Value group(std::initializer_list<Value> items, std::string_view role = "subject") {
        return node(synt::np2s, {list(items), fn(role)});
    }
    // A missing subject is still a group, with an empty list and the role subject. The sentence
    // keeps its three parts, and a rule can supply it, there or we for the empty list.
    Value no_subject() { return group({}); }
    Value adjective_attribute(std::string_view a) {
        return node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, a)});
    }
    Value advs(std::initializer_list<Value> items) { return node(synt::advs, {list(items)}); }
    // The list holds the verb and an empty adverb slot, and the verb is then given once more as
    // the head text. SituationAtAPlace needs this form for its short translation.
    Value bare_verbs(std::string_view v) {
        return node(synt::verbs, {list({leaf(synt::verb, v), leaf(synt::adverb, "")}), text(v)});
    }
    // With an empty aux the slot stays in the list, so the tree differs from that of bare_verbs
    // although it says the same.
    Value aux_verbs(std::string_view aux, std::string_view v) {
        return node(
            synt::verbs,
            {list({leaf(synt::auxiliary, aux), advs({}), leaf(synt::verb, v), leaf(synt::adverb, "")}),
             text(v)});
    }
    Value adverbial(std::initializer_list<Value> items) { return node(synt::adverbial, {list(items)}); }
    Value adverb_item(std::string_view w) {
        return node(synt::adv, {leaf(synt::adverb, w), leaf(synt::modify, "V")});
    }
    // vp0, vp1 and vp_pd differ in what follows the verb: nothing, an object group or a list of
    // predicatives. They share the role predicator, and their last part is the adverbial behind,
    // for which none() stands when there is none.
    Value vp0(Value adverbs, Value verbs, Value after) {
        return node(synt::phrase, {node(synt::vp0, {adverbs, verbs, after}), fn("predicator")});
    }
    Value vp1(Value adverbs, Value verbs, Value object, Value after) {
        return node(synt::phrase, {node(synt::vp1, {adverbs, verbs, object, after}), fn("predicator")});
    }
    Value vp_pd(Value adverbs, Value verbs, std::initializer_list<Value> predicatives, Value after) {
        return node(synt::phrase,
                    {node(synt::vp_pd, {adverbs, verbs, list(predicatives), after}), fn("predicator")});
    }
    Value predicative(Value x) { return node(synt::predicative, {x}); }
    // Adjectives used as a predicative have no noun to modify, so the modify leaf is empty, where
    // np puts the head.
    Value adjectives(std::string_view a) {
        return node(synt::adjs, {list({adjective_attribute(a)}), leaf(synt::modify, "")});
    }
    // The role is a plain text here, while group wraps its role in a function leaf.
    Value predicate(std::initializer_list<Value> items) {
        return node(synt::vp2s, {list(items), text("predicator")});
    }
    Value sentence(Value adv, Value subj, Value pred) { return node(synt::sentence, {adv, subj, pred}); }
    Value none() { return adverbial({}); }
    Value participle(Value phrase) { return node(synt::participle_np, {phrase, fn("subject")}); }

    // The English with runs of blanks made one and no blank at the end, as the final spacing
    // leaves it; a missing blank stays missing.
    std::optional<std::string> english(Value tree, std::string_view prefix = "") {
        // No value means that the relation failed, as it does for a lone noun in
        // GeneralOrderAndPhraseList. Tests that search inside the text therefore assert first that
        // there is one.
        std::optional<std::string> raw = text_of("tran_sentence_0", {0, tree, text(prefix)});
        if (!raw) return raw;
        std::string out;
        // A blank is dropped only after another blank, so one at the very front survives, and the
        // expected texts of whole sentences begin with it when there is no prefix.
        for (char c : *raw)
            if (c != ' ' || out.empty() || out.back() != ' ') out += c;
        // The loop leaves at most one blank at the end, so one removal is enough. A text that is
        // nothing but a blank is kept.
        if (out.size() > 1 && out.back() == ' ') out.pop_back();
        return out;
    }
    Value verbs_of(std::initializer_list<Value> items, std::string_view head) {
        return node(synt::verbs, {list(items), text(head)});
    }
    Value conj(std::string_view c) { return leaf(synt::conjunction, c); }
    Value comma() { return leaf(synt::comma, ","); }
    // An item with an empty word is not the same as no item: get_first_adverbial can take it as
    // the sign that the item before it goes behind.
    Value empty_adverb() { return adverb_item(""); }
    // The word becomes an object group between 向 and an empty closing preposition. Only its kind,
    // adv_p instead of a plain adverb, tells get_first_adverbial that it may go behind the verb.
    Value toward(std::string_view w) {
        return node(synt::adv,
                    {node(synt::adv_p,
                          {leaf(synt::preposition, "向"),
                           group({np(w, "object")}, "object"),
                           leaf(synt::preposition, "")}),
                     leaf(synt::modify, "V")});
    }
    // An infinitive takes a whole predicate, a participle a single verb phrase; both then stand as
    // items of a subject group.
    Value infinitive(Value group_term) { return node(synt::infinitive, {group_term, fn("subject")}); }
    std::string shown(Value v) { return show(t_synt, v); }
    // Every fact of a kind of texts, its arguments joined by ",".
    std::vector<std::string> fact_texts(FactKind kind, std::size_t arity) {
        std::vector<std::string> out;
        // The lines come in the order of the store, which lets tests use front() and back() to see
        // where a rule put its fact.
        FactStore::CursorId cursor = facts.open(kind, 0, {});
        std::vector<Value> args(arity);
        while (facts.next(cursor, args, false)) {
            std::string line;
            // Each argument has to be a text, since utf8 reads it as one. The comma depends on the
            // line having something in it: 書 and b give 書,b, but after an empty first argument no
            // comma is written.
            for (Value v : args) line += (line.empty() ? "" : ",") + utf8(v);
            out.push_back(line);
        }
        facts.close(cursor);
        return out;
    }
};

TEST_F(Statements, GeneralOrderAndPhraseList) {
    Value comes = predicate({vp0(advs({}), bare_verbs("來"), none())});
    // The sentence brings its own blank in front, so expected texts keep it; with a prefix, the
    // result starts with the prefix instead.
    EXPECT_EQ(english(sentence(none(), group({np("他")}), comes)), " he comes");
    EXPECT_EQ(english(sentence(adverbial({adverb_item("昨天")}), group({np("他")}), comes), "so"),
              "so yesterday, he comes");
    EXPECT_EQ(english(node(synt::phrase_list, {list({leaf(synt::eng, "well")})}), "so"), "so well");
    EXPECT_EQ(english(leaf(synt::noun, "他")), std::nullopt);
}

// A situation that arose at a place is said as the clause and " in" the place, but only when
// the verb is bare: 沒有出現 must not lose its negation.
TEST_F(Statements, SituationAtAPlace) {
    // 公園 is the grammatical subject, and 情況 is the object with a clause as its attribute. The
    // short form keeps only the clause and the place, so neither 情況 nor the main verb shows in the
    // English. That is why a negation on the main verb would vanish with it.
    auto statement = [&](Value verbs, Value verb_part, Value after) {
        Value clause = node(
            synt::sub_clause,
            {conj(""), leaf(synt::modify, ""), group({np("他")}), verb_part, leaf(synt::preposition, "")});
        Value situation =
            np_with("情況", {node(synt::adj_ph, {clause, leaf(synt::preposition, "的")})}, "object");
        return sentence(none(),
                        group({np("公園")}),
                        predicate({vp1(advs({}), verbs, group({situation}, "object"), after)}));
    };
    Value comes = vp0(advs({}), bare_verbs("來"), none());
    EXPECT_EQ(english(statement(bare_verbs("出現"), comes, none())), " he comes in park");
    EXPECT_EQ(english(statement(bare_verbs("發生"), predicate({comes}), none())), " he comes in park")
        << "a verb part that is a group already is not wrapped again";
    EXPECT_EQ(english(statement(aux_verbs("", "出現"), comes, none())), " he comes in park")
        << "the empty auxiliary slot negates nothing";
    std::optional<std::string> negated = english(statement(aux_verbs("沒有", "出現"), comes, none()));
    ASSERT_TRUE(negated);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the place, as it does in the ordinary order. The wording after that is left
    // open.
    EXPECT_EQ(negated->rfind(" park", 0), 0u) << *negated;
    // The verb is bare again and only the adverbial behind the object is new. It rules out the
    // short form too, which would have lost 昨天.
    std::optional<std::string> later =
        english(statement(bare_verbs("出現"), comes, adverbial({adverb_item("昨天")})));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->rfind(" park", 0), 0u) << *later;
}

TEST_F(Statements, ItIsSaidThatKeepsItsBlank) {
    // This class gives no adverb fact for 據稱, so its English comes from the rules. It also takes
    // no comma behind it, unlike yesterday in GeneralOrderAndPhraseList.
    Value statement = sentence(adverbial({adverb_item("據稱")}),
                               group({np("他")}),
                               predicate({vp0(advs({}), bare_verbs("來"), none())}));
    EXPECT_EQ(english(statement), " it is said that he comes");
    EXPECT_EQ(english(statement, "so"), "so it is said that he comes");
}

// A head that is plural already is not inflected again when a rule makes its subject plural.
TEST_F(Statements, PluralisedOnce) {
    fact(f_is_noun, {"他們", "they"});
    // The j makes 他們 plural from the start, so they must come out as it is. 他 below has no such
    // letter: its verb turns plural, as have shows, while the word stays he.
    fact(f_noun_property0, {"他們", "j"});
    fact(f_is_verb, {"有", "have"});
    Value object = group({np("書", "object")}, "object");
    EXPECT_EQ(english(sentence(
                  none(), group({np("他們")}), predicate({vp1(advs({}), bare_verbs("有"), object, none())}))),
              " they have book");
    EXPECT_EQ(english(sentence(
                  none(), group({np("老師")}), predicate({vp1(advs({}), bare_verbs("有"), object, none())}))),
              " teachers have book")
        << "a singular head is made plural; the frame's noun has no plural of its own";
    EXPECT_EQ(english(sentence(
                  none(), group({np("他")}), predicate({vp1(advs({}), bare_verbs("有"), object, none())}))),
              " he have book")
        << "a pronoun made plural keeps its form";
    std::vector<std::string> features = fact_texts(f_noun_property0, 2);
    // Features are not changed in place; each sentence adds a fact of its own, b with j behind it.
    // Three equal facts show that each run began from b, since going on from an earlier bj would
    // give bjj. A further sentence with this object above would change the count.
    EXPECT_EQ(std::count(features.begin(), features.end(), "書,bj"), 3)
        << "the object's noun gets the letter j in each of the three";

    // 多數: the predicative becomes plural after a plural subject, then the subject is marked.
    fact(f_is_adverb, {"多數", "mostly"});
    Value teachers = predicate({vp_pd(advs({leaf(synt::adverb, "多數")}),
                                      bare_verbs("是"),
                                      {predicative(group({np("老師", "object")}, "object"))},
                                      none())});
    EXPECT_EQ(english(sentence(none(), group({np("學生們")}), teachers)), " students are mostly teachers");
    // fact_texts returns a copy, so the facts have to be read again after the new sentence. 學生們
    // began with uj, and marking it appends another j although one is there, which gives ujj.
    features = fact_texts(f_noun_property0, 2);
    EXPECT_NE(std::find(features.begin(), features.end(), "學生們,ujj"), features.end());
}

// The condition part keeps the subject itself: a coordinated subject, not its marked head word.
TEST_F(Statements, ConditionAfterWhatMustBeDone) {
    fact(f_is_verb, {"要", "want"});
    fact(f_is_auxiliary, {"必須", "must"});
    Value subject = group({np("他"), conj("和"), np("學生")});
    Value want = vp1(advs({}), bare_verbs("要"), group({np("書", "object")}, "object"), none());
    Value must = vp0(advs({}), aux_verbs("必須", "努力"), none());
    // The phrases change places: the one with 必須 leads and the one with 要 follows as the
    // condition. The subject is written in both, so he and student has to appear whole each time.
    EXPECT_EQ(english(sentence(none(), subject, predicate({want, comma(), must}))),
              " he and student must work hard ,if he and student want book");
    // Only the auxiliary is gone compared with the phrase above, which shows that 必須 causes the
    // exchange; without it no condition is written.
    Value other = vp0(advs({}), bare_verbs("努力"), none());
    std::optional<std::string> in_order =
        english(sentence(none(), subject, predicate({want, comma(), other})));
    ASSERT_TRUE(in_order);
    EXPECT_EQ(in_order->find(",if"), std::string::npos) << *in_order;
}

// Verb phrases written after " to" take the base form.
TEST_F(Statements, VerbPhraseSubjectsAfterTo) {
    Value be_teacher =
        vp_pd(advs({}), bare_verbs("是"), {predicative(group({np("老師", "object")}, "object"))}, none());
    Value important =
        predicate({vp_pd(advs({}), bare_verbs("是"), {predicative(adjectives("重要"))}, none())});
    // The long subject moves behind the predicative and it takes its place in front. The same verb
    // 是 gives is for the main clause and be after to, so the form cannot be settled once for the
    // sentence.
    EXPECT_EQ(english(sentence(none(), group({participle(be_teacher)}), important)),
              " it is important to be teacher");
    fact(f_is_verb, {"不夠", "be not enough"});
    std::optional<std::string> not_enough = english(sentence(
        none(), group({participle(be_teacher)}), predicate({vp0(advs({}), bare_verbs("不夠"), none())})));
    // The test fixes just the opening it and the base form after to, not the words between. The be
    // of this predicate comes from the dictionary text of 不夠, not from 是.
    ASSERT_TRUE(not_enough);
    EXPECT_EQ(not_enough->rfind(" it ", 0), 0u) << *not_enough;
    EXPECT_NE(not_enough->find(" to be teacher"), std::string::npos) << *not_enough;
    // The participle is still in the subject group, but a noun and a comma stand before it, and
    // then the form with it in front must not be used.
    Value noun_first = group({np("他"), comma(), participle(be_teacher)});
    EXPECT_NE(english(sentence(none(), noun_first, important)), " it is important to be teacher");
}

TEST_F(Statements, SuppliedAndDummySubjects) {
    fact(f_is_verb, {"看", "read"});
    Value book = group({np("書", "object")}, "object");
    Value important =
        predicate({vp_pd(advs({}), bare_verbs("是"), {predicative(adjectives("重要"))}, none())});
    Value read = predicate({vp1(advs({}), bare_verbs("看"), book, none())});
    // 不 stands in the auxiliary slot of the verb phrase but has to come out before to: not to read
    // book.
    Value not_read = predicate(
        {vp1(advs({}),
             verbs_of({leaf(synt::auxiliary, "不"), advs({}), leaf(synt::verb, "看"), leaf(synt::adverb, "")},
                      "看"),
             book,
             none())});
    struct Case {
        const char* what;
        Value tree;
        std::optional<std::string> english;
    };
    // All cases share one fact store and run in this order. 收悉 has no fact in this class and
    // passes through untranslated, while there is and there are only come from the rules. An
    // attribute with the letter c, 許多, gives these are; the same noun without it gives it is.
    std::vector<Case> cases = {
        {"an infinitive subject",
         sentence(none(), group({infinitive(read)}), important),
         " it is important to read book"},
        {"a negated infinitive subject",
         sentence(none(), group({infinitive(not_read)}), important),
         " it is important not to read book"},
        {"存在 with there and 是",
         sentence(
             none(),
             no_subject(),
             predicate({vp1(advs({}), bare_verbs("存在"), group({np("問題", "object")}, "object"), none())})),
         " there is problem"},
        {"a place that has something",
         sentence(
             none(),
             group({np("房間")}),
             predicate({vp1(advs({}), bare_verbs("只有"), group({np("問題", "object")}, "object"), none())})),
         " there are only problem in room"},
        {"these before a predicative of quantity",
         sentence(none(),
                  no_subject(),
                  predicate({vp_pd(
                      advs({}),
                      bare_verbs("是"),
                      {predicative(group(
                          {np_with("書", {adjective_attribute("好"), adjective_attribute("許多")}, "object")},
                          "object"))},
                      none())})),
         " these are book"},
        {"it before the copula",
         sentence(
             none(),
             no_subject(),
             predicate({vp_pd(
                 advs({}), bare_verbs("是"), {predicative(group({np("書", "object")}, "object"))}, none())})),
         " it is book"},
        {"we for a letter's writer",
         sentence(none(), no_subject(), predicate({vp1(advs({}), bare_verbs("收悉"), book, none())})),
         " we 收悉 book"},
        {"an apposition agrees with its first member",
         sentence(none(),
                  group({np("總統"), comma(), np("布希")}),
                  predicate({vp0(advs({}), bare_verbs("來"), none())})),
         " president, Bush comes"},
        {"a parenthesis after the subject",
         sentence(
             none(),
             group({node(synt::phrase_list,
                         {list({np("學生"), leaf(synt::noun, "("), np("學生們"), leaf(synt::noun, ")")})})}),
             predicate({vp0(advs({}), bare_verbs("來"), none())})),
         " student ( students ) comes"},
    };
    for (const Case& c : cases) EXPECT_EQ(english(c.tree), c.english) << c.what;
    std::vector<std::string> features = fact_texts(f_noun_property0, 2);
    ASSERT_FALSE(features.empty());
    // The rule put this fact in front of those from the constructor. Otherwise 書,b, the first
    // feature fact added there, would be found here.
    EXPECT_EQ(features.front(), "these,j");
}

TEST_F(Statements, TwoPersonsInADoublesEventAreThey) {
    Value two = group({np_with("人", {adjective_attribute("兩")})});
    Value comes = predicate({vp0(advs({}), bare_verbs("來"), none())});
    EXPECT_EQ(english(sentence(none(), two, comes)), " 人 comes") << "no doubles event in the sentence";
    // The rule looks for this noun among the facts, not in the tree: two and comes are the very
    // same terms before and after this line, yet the English changes from 人 comes to they come.
    fact(f_is_noun, {"男雙", "men's doubles"});
    EXPECT_EQ(english(sentence(none(), two, comes)), " they come");
    std::vector<std::string> features = fact_texts(f_noun_property0, 2);
    // Here the new fact goes to the end, unlike the one for these in SuppliedAndDummySubjects.
    EXPECT_EQ(features.back(), "they,j");
}

TEST_F(Statements, LeadingAdverbialSplit) {
    Value tomorrow = adverb_item("明天");
    Value yesterday = adverb_item("昨天");
    Value but = adverb_item("但");
    struct Case {
        const char* what;
        Value adverbial;
        Value leading;
        Value trailing;
    };
    // The empty slot sends behind only the item just before it: 明天, 昨天 and the slot give 明天 in
    // front and 昨天 behind. The slot and a final comma are used up and appear in neither result,
    // except after 但, which stays in front together with its slot.
    std::vector<Case> cases = {
        {"none", adverbial({}), adverbial({}), adverbial({})},
        {"one adverb stays in front", adverbial({tomorrow}), adverbial({tomorrow}), adverbial({})},
        {"a 向 phrase goes behind", adverbial({toward("他")}), adverbial({}), adverbial({toward("他")})},
        {"a final comma keeps the item in front",
         adverbial({toward("他"), comma()}),
         adverbial({toward("他")}),
         adverbial({})},
        {"the empty slot sends the item behind",
         adverbial({tomorrow, empty_adverb()}),
         adverbial({}),
         adverbial({tomorrow})},
        {"but stays in front",
         adverbial({but, empty_adverb()}),
         adverbial({but, empty_adverb()}),
         adverbial({})},
        {"a 向 phrase, an adverb and a comma",
         adverbial({toward("他"), yesterday, comma()}),
         adverbial({yesterday}),
         adverbial({toward("他")})},
        {"two adverbs and the empty slot",
         adverbial({tomorrow, yesterday, empty_adverb()}),
         adverbial({tomorrow}),
         adverbial({yesterday})},
    };
    for (const Case& c : cases) {
        // The first argument is given; the zeros are places that the relation fills with the part
        // in front and the part behind.
        std::vector<Value> args{c.adverbial, 0, 0};
        ASSERT_TRUE(run("get_first_adverbial", args)) << c.what;
        // Terms are compared as printed text, because two terms built separately can have the same
        // content without being the same value.
        EXPECT_EQ(shown(args[1]), shown(c.leading)) << c.what;
        EXPECT_EQ(shown(args[2]), shown(c.trailing)) << c.what;
    }
}

TEST_F(Statements, PluralConditions) {
    fact(f_is_noun, {"我", "I"});
    // 我 has the plural letter here and still must not count as plural, so the letter alone cannot
    // decide.
    fact(f_noun_property0, {"我", "j"});
    fact(f_adj_property0, {"一位", "o"});
    // The attribute is itself a group with 許多 inside, closed by 的. Its quantity makes the noun it
    // belongs to plural, although 學生 has no j.
    Value many_countries =
        node(synt::adj_ph,
             {group({np_with("國家", {adjective_attribute("許多")})}), leaf(synt::preposition, "的")});
    struct Case {
        const char* what;
        Value subject;
        bool plural;
    };
    // The role is part of the answer: 總統, a comma and 布希 are an apposition and singular as a
    // subject, but the same items under the role plural hold. The conjunction counts as well,
    // since 和 makes a plural and 或 does not.
    std::vector<Case> cases = {
        {"A and B", group({np("他"), conj("和"), np("學生")}), true},
        {"A or B", group({np("他"), conj("或"), np("學生")}), false},
        {"an apposition", group({np("總統"), comma(), np("布希")}), false},
        {"the same pair in another role", group({np("總統"), comma(), np("布希")}, "plural"), true},
        {"a noun of letter j", group({np("學生們")}), true},
        {"我 even with letter j", group({np("我")}), false},
        {"a singular noun", group({np("學生")}), false},
        {"no subject", no_subject(), false},
        {"the representatives of many countries", group({np_with("學生", {many_countries})}), true},
        {"that attribute in third place",
         group({np_with("學生", {adjective_attribute("好"), adjective_attribute("好"), many_countries})}),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(holds("plural_cond", {c.subject}), c.plural) << c.what;

    auto attributes = [&](std::initializer_list<Value> items) {
        return node(synt::adjs, {list(items), leaf(synt::modify, "")});
    };
    EXPECT_TRUE(holds("adj_c_cons", {attributes({})}));
    EXPECT_TRUE(holds("adj_c_cons", {attributes({adjective_attribute("好")})}));
    EXPECT_FALSE(holds("adj_c_cons", {attributes({adjective_attribute("好"), adjective_attribute("許多")})}));
    EXPECT_FALSE(holds("adj_c_cons", {attributes({adjective_attribute("一位")})}));
    // 一般 begins with the same character as 一位 but has no feature letter, and it passes. 一位 fails,
    // with the letter o added above.
    EXPECT_TRUE(holds("adj_c_cons", {attributes({adjective_attribute("一般")})}));
}

TEST_F(Statements, SuppliedSubjectByVerb) {
    struct Case {
        const char* what;
        Value predicate;
        const char* text;
        const char* word;
        // The number of f_singlee facts after this case, counted from the start of the test and
        // not for the case alone.
        std::size_t singular_facts;
    };
    Value book = group({np("書", "object")}, "object");
    // The order is fixed by the running count: the copula adds the first fact, 是 with an object
    // adds none, 有 adds the second, and the last three leave it at two. Moving or inserting a row
    // changes the numbers of those after it.
    std::vector<Case> cases = {
        {"a copula",
         predicate({vp_pd(advs({}), bare_verbs("是"), {predicative(book)}, none())}),
         " it",
         "它",
         1},
        {"是 in a transitive phrase", predicate({vp1(advs({}), bare_verbs("是"), book, none())}), "", "", 1},
        {"having", predicate({vp1(advs({}), bare_verbs("有"), book, none())}), " it", "它", 2},
        {"a letter's writer", predicate({vp1(advs({}), bare_verbs("欣悉"), book, none())}), " we", "我們", 2},
        {"the reader's letter", predicate({vp0(advs({}), bare_verbs("來信"), none())}), " you", "你們", 2},
        {"any other verb", predicate({vp0(advs({}), bare_verbs("來"), none())}), "", "", 2},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{0, none(), c.predicate, 0, 0};
        // The relation succeeds for a verb that calls for no subject as well; it then gives two
        // empty texts, so success alone does not mean that a subject was supplied.
        ASSERT_TRUE(run("add_we", args)) << c.what;
        EXPECT_EQ(utf8(args[3]), c.text) << c.what;
        EXPECT_EQ(utf8(args[4]), c.word) << c.what;
        EXPECT_EQ(fact_texts(f_singlee, 1).size(), c.singular_facts) << c.what;
    }
}

}  // namespace
}  // namespace talmo
