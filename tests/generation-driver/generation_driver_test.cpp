// Generation's entry and sentence assembly, the fronted adverbial, the question auxiliaries and
// a few question rules, over facts that each case sets up. The noun-phrase, verb-phrase and
// phrase-list transfer around them are the small forms of tests/word-forms/frame.cpp.
#include <string>
#include <vector>

#include "tests/word-forms/generation_fixture.h"

namespace talmo {
// Builds small syntax trees by hand, runs named relations of the rule program on them and compares
// the English or the facts that come out. The builders of the fixture nest into each other, from
// single leaves up to a sentence4 question, so a case spells out only what differs. Whole-stage
// cases go through generate, which enters at cet_0; the others call one relation with run or
// text_of. Facts are the state that a case shares with the rules, so they must be set before the
// call, and set again after a generate that has used them up.
extern const Program generation_driver_program;

namespace {

using testing::GenerationFixture;

class GenerationDriver : public GenerationFixture {
protected:
    GenerationDriver() : GenerationFixture(generation_driver_program) {}

    Value fn(std::string_view role) { return leaf(synt::function, role); }
    // The adjective list and the modify text are both empty, so the phrase is the noun alone. The
    // role goes into the phrase node, and a caller that wants an object must pass it, since the
    // default is the subject.
    Value noun_phrase_of(std::string_view noun_word, std::string_view role = "subject") {
        return node(
            synt::phrase,
            {node(synt::noun_phrase,
                  {node(synt::adjs, {list({}), leaf(synt::modify, "")}), leaf(synt::noun, noun_word)}),
             fn(role)});
    }
    // An empty list is allowed and stands for a sentence without a subject; the role leaf is there
    // all the same.
    Value subject_of(std::initializer_list<Value> items) {
        return node(synt::np2s, {list(items), fn("subject")});
    }
    // The place in the tree is filled by an adverbial with no items, because the nodes around it
    // have a fixed number of places.
    Value no_adverbial() { return node(synt::adverbial, {list({})}); }
    // The word goes in twice, as the one verb of the list and as the text beside it, and the two
    // must agree.
    Value bare_verb(std::string_view verb_word) {
        return node(synt::verbs, {list({leaf(synt::verb, verb_word)}), text(verb_word)});
    }
    // Wraps one verb phrase as the only phrase of a vp2s. The role predicator stands at both
    // levels, as a leaf in the phrase and as plain text in the list node.
    Value predicate(Value vp) {
        return node(synt::vp2s, {list({node(synt::phrase, {vp, fn("predicator")})}), text("predicator")});
    }
    Value intransitive(std::string_view verb_word) {
        return predicate(
            node(synt::vp0, {node(synt::advs, {list({})}), bare_verb(verb_word), no_adverbial()}));
    }
    // The word is the conjunction place of the sentence: 為什麼 for a why question, empty where there
    // is no such word.
    Value question(std::string_view word, Value subject, Value pred) {
        return node(synt::sentence4, {leaf(synt::conjunction, word), no_adverbial(), subject, pred});
    }
    std::optional<std::string> generate(Value tree) { return text_of("cet_0", {tree}); }
    // Checks that the stage has cleared the facts of these six kinds, which holds after a failed
    // generation as well as after a successful one. Other kinds, such as f_vt_property, are not
    // looked at.
    bool sections_empty() {
        for (FactKind kind : {f_withmark, f_is_noun, f_is_verb, f_vi_property, f_singlee, f_is_conj}) {
            if (facts.count(kind) != 0) return false;
        }
        return true;
    }
};

// With both marks present the result is "?", and with "#" alone there is no result at all. The
// last call runs with no mark fact, as the one before it has removed them, and fails too.
TEST_F(GenerationDriver, EmptyStructureGivesTheEndMarkAlone) {
    fact(f_withmark, {"#"});
    fact(f_withmark, {"?"});
    EXPECT_EQ(generate(node(synt::phrase_list, {list({})})), "?");
    EXPECT_TRUE(sections_empty());

    fact(f_withmark, {"#"});
    EXPECT_EQ(generate(node(synt::phrase_list, {list({})})), std::nullopt);
    EXPECT_TRUE(sections_empty());
    EXPECT_EQ(generate(node(synt::phrase_list, {list({})})), std::nullopt);
}

TEST_F(GenerationDriver, SentenceGetsCapitalEndMarkAndSpacing) {
    fact(f_withmark, {"."});
    fact(f_is_noun, {"雨", "rain"});
    // The trailing comma gives way to the mark and a blank follows it: "it is raining," becomes
    // "It is raining. ". The mark fact is gone after this call, which is why the next one runs
    // without a mark.
    EXPECT_EQ(generate(node(synt::phrase_list, {list({node(synt::eng, {text("it is raining,")})})})),
              "It is raining. ");
    EXPECT_TRUE(sections_empty());
    // No end mark: none is added; a comma followed by a blank stays.
    EXPECT_EQ(generate(node(synt::phrase_list, {list({node(synt::eng, {text("  then, ")})})})), "Then, ");
    // Nothing but a comma leaves nothing to capitalise.
    fact(f_withmark, {"."});
    // A mark fact alone does not rescue the sentence: once the comma is dropped the text is empty,
    // and the call fails instead of giving ". ".
    EXPECT_EQ(generate(node(synt::phrase_list, {list({node(synt::eng, {text(",")})})})), std::nullopt);
    EXPECT_TRUE(sections_empty());
}

TEST_F(GenerationDriver, QuestionThroughTheWholeStage) {
    fact(f_withmark, {"?"});
    fact(f_is_noun, {"他", "he"});
    fact(f_is_verb, {"來", "come"});
    fact(f_vi_property, {text("來"), text("come"), text(""), text(""), text(""), words({})});
    // Makes 他 singular, so the supplied auxiliary is does; without it the question would take do,
    // as 你們 does in the auxiliary table below.
    fact(f_singlee, {"他"});
    EXPECT_EQ(generate(question("", subject_of({noun_phrase_of("他")}), intransitive("來"))),
              "Does he come? ");
    EXPECT_TRUE(sections_empty());
}

TEST_F(GenerationDriver, WhyWithoutSubjectAsksAboutUs) {
    fact(f_withmark, {"?"});
    fact(f_is_conj, {"為什麼", "why"});
    fact(f_is_verb, {"來", "come"});
    fact(f_vi_property, {text("來"), text("come"), text(""), text(""), text(""), words({})});
    // No fact holds the word "we": the rules put it in for the empty subject list, and do goes
    // with it.
    EXPECT_EQ(generate(question("為什麼", subject_of({}), intransitive("來"))), "Why do we come? ");
}

TEST_F(GenerationDriver, WhomComesFirst) {
    fact(f_withmark, {"?"});
    fact(f_is_noun, {"你", "you"});
    fact(f_vt_property, {text("看"), text("see"), text(""), text(""), text(""), text(""), words({})});
    // 誰 has no noun fact, so "Whom" comes from the rules. It stands after the verb in the tree and
    // must still open the English.
    Value who = node(synt::np2s, {list({noun_phrase_of("誰", "object")}), fn("object")});
    Value vp = node(synt::vp1, {node(synt::advs, {list({})}), bare_verb("看"), who, no_adverbial()});
    EXPECT_EQ(generate(question("", subject_of({noun_phrase_of("你")}), predicate(vp))), "Whom do you see? ");
}

TEST_F(GenerationDriver, HowManyReadingsAddedForJi) {
    fact(f_withmark, {"?"});
    Value attribute = node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, "幾本")});
    Value books =
        node(synt::phrase,
             {node(synt::noun_phrase,
                   {node(synt::adjs, {list({attribute}), leaf(synt::modify, "書")}), leaf(synt::noun, "書")}),
              fn("object")});
    Value vp = node(synt::vp1,
                    {node(synt::advs, {list({})}),
                     bare_verb("有"),
                     node(synt::np2s, {list({books}), fn("object")}),
                     no_adverbial()});
    // The places given as 0 are filled by the run and are not read here; only the facts that it
    // adds count. The case sets no adjective facts itself, so the counts below are those of the
    // added readings.
    std::vector<Value> args{0, question("", subject_of({noun_phrase_of("你")}), predicate(vp)), text(""), 0};
    run("tran_sentence_0", args);
    EXPECT_EQ(facts.count(f_is_adjective), 1u);
    EXPECT_EQ(facts.count(f_adj_property0), 1u);
    EXPECT_EQ(facts.count(f_adj_property), 2u);
}

TEST_F(GenerationDriver, CapitalAndTrailingComma) {
    struct Case {
        const char* text;
        std::optional<std::string> capital;
    } cases[] = {
        {"   abc", "Abc"},
        {"3 abc", "3 abc"},
        {"英國", "英國"},
        {"   ", std::nullopt},
        {"", std::nullopt},
        // A dotted name keeps its case, as an address does; a word joined by a hyphen takes a capital.
        {" example.com is", "example.com is"},
        {"v2.0", "v2.0"},
        {"e-mail is", "E-mail is"},
        {"a. b", "A. b"}};
    // Leading blanks go before the first letter is judged, and a text of blanks alone fails. A dot
    // matters only inside the first word: "v2.0" is kept, while "a. b" becomes "A. b".
    for (const Case& c : cases)
        EXPECT_EQ(text_of("change_first_capital", {text(c.text)}), c.capital) << c.text;
    // One comma is taken, and only from the very end: "a,," keeps its first comma, and the blank
    // in "a, " protects the other.
    EXPECT_EQ(text_of("del_comma", {text("a,,")}), "a,");
    EXPECT_EQ(text_of("del_comma", {text("a, ")}), "a, ");
}

TEST_F(GenerationDriver, FrontedAdverbialTakesACommaWhereOneBelongs) {
    Value ordinary = node(synt::adverbial,
                          {list({node(synt::adv, {leaf(synt::adverb, "昨天"), leaf(synt::modify, "")})})});
    Value even = node(synt::adverbial,
                      {list({node(synt::adv, {leaf(synt::adverb, "甚至"), leaf(synt::modify, "")})})});
    // The same adverb with a comma item of its own after it, for which no further comma may be
    // added.
    Value with_comma = node(synt::adverbial,
                            {list({node(synt::adv, {leaf(synt::adverb, "昨天"), leaf(synt::modify, "")}),
                                   leaf(synt::comma, ",")})});
    struct Case {
        Value adverbial;
        const char* english;
        const char* result;
    } cases[] = {
        {ordinary, " yesterday", "P yesterday,"},
        {even, " even", "P even"},
        {with_comma, " yesterday", "P yesterday"},
        {ordinary, "  ", "P"},
        {ordinary, " not", "P not"},
        {no_adverbial(), " x", "P x,"},
    };
    // The comma depends on the English as well as on the tree: the ordinary adverbial gets none
    // when its English is " not", and blank English adds nothing to "P". An empty adverbial does
    // not prevent the comma, as " x" shows.
    for (const Case& c : cases)
        EXPECT_EQ(text_of("app_pre_adv_0", {c.adverbial, text("P"), text(c.english)}), c.result);
}

// A can_mark that is not empty means the question already has its auxiliary, so none is given and
// the verb phrase stays whole. Otherwise the auxiliary is split off and made to agree with the
// subject, whatever form it had: " are not good" after 他 gives " isn't" and " good". A phrase
// without one gets do or does.
TEST_F(GenerationDriver, QuestionAuxiliaryTakenOffTheVerbPhrase) {
    fact(f_singlee, {"他"});
    fact(f_is_noun, {"我", "I"});
    struct Case {
        const char* can_mark;
        const char* subject;
        const char* verb_english;
        const char* auxiliary;
        const char* rest;
    } cases[] = {
        {" can", "他", " are not good", "", " are not good"},
        {"", "他", " are not good", " isn't", " good"},
        {"", "你們", " are not good", " aren't", " good"},
        {"", "他", " have gone", " has", " gone"},
        {"", "你們", " will not go", " won't", " go"},
        {"", "你們", " may not go", " may not", " go"},
        {"", "你們", " shall not go", " shan't", " go"},
        {"", "他", " go", " does", " go"},
        {"", "你們", " go", " do", " go"},
        {"", "他", " not go", " doesn't", " go"},
        {"", "你們", "", " do", ""},
        {"", "我", " are not good", " aren't", " good"},
        {"", "他", " is not good", " isn't", " good"},
        {"", "你們", " can't go", " can't", " go"},
        {"", "你們", " won't go", " won't", " go"},
        {"", "他", " don't go", " doesn't", " go"},
        {"", "你們", " do not go", " don't", " go"},
        {"", "他", " does go", " does", " go"},
        // am and did are taken off like the others, never left behind a supplied do.
        {"", "我", " am not a student", " aren't", " a student"},
        {"", "我", " am a student", " am", " a student"},
        {"", "他", " did not go", " didn't", " go"},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{text(c.can_mark), text(c.subject), text(c.verb_english), 0, 0};
        // Has to succeed before the last two places are read, since they hold text only after a
        // successful run.
        ASSERT_TRUE(run("get_question_auxiliary", args));
        EXPECT_EQ(utf8(args[3]), c.auxiliary) << c.verb_english << " " << c.subject;
        EXPECT_EQ(utf8(args[4]), c.rest) << c.verb_english << " " << c.subject;
    }
}

TEST_F(GenerationDriver, FrontedAuxiliaryInThePastAndBeforeThere) {
    struct Case {
        const char* relation;
        const char* auxiliary;
        const char* result;
    } cases[] = {
        {"past_question_auxiliary", " does", " did"},
        {"past_question_auxiliary", " don't", " didn't"},
        {"past_question_auxiliary", " am", " was"},
        {"past_question_auxiliary", " aren't", " weren't"},
        {"past_question_auxiliary", " can't", " couldn't"},
        {"past_question_auxiliary", " should", " should"},
        {"past_question_auxiliary", "", ""},
        {"there_auxiliary", " do", " are"},
        {"there_auxiliary", " doesn't", " aren't"},
        {"there_auxiliary", " can", " can"},
        {"there_auxiliary", " won't", " won't"},
    };
    // Forms without a mapping come back unchanged, the empty text included. Before there, do turns
    // into a form of be, while can and won't stay.
    for (const Case& c : cases)
        EXPECT_EQ(text_of(c.relation, {text(c.auxiliary)}), c.result) << c.relation << c.auxiliary;
}

TEST_F(GenerationDriver, QuestionWordsAndTheIsItFrame) {
    std::vector<Value> args{text("能否"), 0, 0, 0};
    ASSERT_TRUE(run("get_conj_meaning", args));
    // The relation succeeds for 能否 but gives three empty texts; joining them with bars checks all
    // three in one comparison.
    EXPECT_EQ(utf8(args[1]) + "|" + utf8(args[2]) + "|" + utf8(args[3]), "||");
    std::vector<Value> can{text(" what can"), 0, 0};
    ASSERT_TRUE(run("get_conj_meaning1", can));
    // The modal at the end of the meaning is split off with its leading blank, and root comes with
    // it as the second result.
    EXPECT_EQ(utf8(can[1]) + "|" + utf8(can[2]), " can|root");

    Value frame = node(
        synt::phrase_list,
        {list({node(synt::eng, {text("is")}), node(synt::eng, {text("it")}), leaf(synt::adjective, "好")})});
    // Only the adverbial items at the end of the verb phrase vary, so the two runs below differ in
    // nothing but their order.
    auto phrase_ending = [&](std::initializer_list<Value> adverbials) {
        return node(
            synt::phrase,
            {node(synt::vp0,
                  {node(synt::advs, {list({})}), bare_verb("來"), node(synt::adverbial, {list(adverbials)})}),
             fn("predicator")});
    };
    std::vector<Value> ends{phrase_ending({leaf(synt::adverb, "也"), frame}), 0, 0};
    ASSERT_TRUE(run("change_vp", ends));
    // The items of the frame come out as a bare list, without the phrase_list around them.
    EXPECT_EQ(show(t_synt_list, ends[2]), "[eng(\"is\"),eng(\"it\"),adjective(\"好\")]");
    std::vector<Value> followed{phrase_ending({frame, leaf(synt::adverb, "也")}), 0, 0};
    // The frame counts only as the last adverbial item; with 也 after it the relation fails.
    EXPECT_FALSE(run("change_vp", followed));
}

}  // namespace
}  // namespace talmo
