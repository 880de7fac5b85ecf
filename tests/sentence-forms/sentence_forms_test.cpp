// The whole-sentence readings over facts that each case sets up: the small word-list relations,
// the parse-progress record, the question support, the endings after a verb-phrase series and
// their retry counter, and whole sentences through the frame's one-word grammar.
//
// Word lists are written as words between blanks; {在 家|在家} is an ambiguous item with two
// segmentations.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/printed_terms.h"
#include "tests/support/rule_program.h"
#include "tests/support/test_host.h"

namespace talmo {
extern const Program sentence_forms_program;

namespace {

using testing::Given;
using testing::q;

Given noun(std::string w, std::string english = "n") { return {f_is_noun, {w, english}}; }
Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
Given adverb(std::string w) { return {f_is_adverb, {w, "adv"}}; }
Given adjective(std::string w, std::string english = "adj") { return {f_is_adjective, {w, english}}; }
Given conj(std::string w) { return {f_is_conj, {w, "c"}}; }
Given auxiliary(std::string w, std::string english = "aux") { return {f_is_auxiliary, {w, english}}; }
Given noun_letters(std::string w, std::string letters) { return {f_noun_property0, {w, letters}}; }
Given mark(std::string m) { return {f_withmark, {m}}; }
Given c2_count(int n) { return {f_c2_counter, {std::to_string(n)}}; }
Given c1_count(int n) { return {f_c1_counter, {std::to_string(n)}}; }

class SentenceForms : public testing::RuleProgram {
protected:
    SentenceForms() : RuleProgram(sentence_forms_program) { machine.host = &clock; }

    testing::TestHost clock;
};

// The subject 他 and the verb phrase 來 as the frame reads them, and the plain sentence of both.
const std::string he =
    R"(np2s([phrase(noun_phrase(adjs([],modify("他")),noun("他")),function("subject"))],function("subject")))";
const std::string comes =
    R"(vp2s([phrase(vp0(advs([]),verbs([verb("來"),adverb("")],"來"),adverbial([])),function("predicator"))],"predicator"))";
const std::string he_comes = "sentence(adverbial([])," + he + "," + comes + ")";

struct DropCase {
    const char* relation;
    const char* words;
    std::vector<Given> given;
    const char* rest;
};

TEST_F(SentenceForms, DroppersTakeOnlyTheirWordAtTheHead) {
    const DropCase cases[] = {
        {"get_ba", "吧 的 好", {}, "的 好"},
        {"get_ba", "的 吧 好", {}, "吧 好"},
        {"get_ma", "嗎 ?", {}, "?"},
        {"rid_of_difang", "事情 嗎", {}, "嗎"},
        {"rid_of_dao", "離 這裡", {}, "這裡"},
        // An ambiguous item never matches a written word ...
        {"rid_of_difang", "{地方 好|地 方好}", {}, "{地方 好|地 方好}"},
        // ... but 還是 is read through each segmentation.
        {"rid_of_huan_shi", "{還是 好|還 是好} 嗎", {}, "好 嗎"},
        {"rid_of_adverb", "已經 去", {adverb("已經")}, "去"},
        {"rid_of_adverb", "很 去", {adverb("很")}, "很 去"},
        // Only the first ";" becomes a comma; without one, the first "。".
        {"change_mark", "甲 ; 乙 ; 丙 。 丁", {}, "甲 , 乙 ; 丙 。 丁"},
        {"change_mark", "甲 。 乙 。 丙", {}, "甲 , 乙 。 丙"},
        {"change_mark", "甲 乙", {}, "甲 乙"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + c.words);
        fresh(c.given);
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run(c.relation, args));
        EXPECT_EQ(show(t_senlist, args[1]), shown_words(c.rest));
    }
}

TEST_F(SentenceForms, NegationAndMeasureWordsAreTakenOffTheHead) {
    struct Case {
        const char* words;
        const char* negation;
        const char* rest;
    } const cases[] = {{"沒有 去", "not", "去"}, {"未 去", "not", "去"}, {"不 去", "", "不 去"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::vector<Value> args{0, words(c.words), 0};
        ASSERT_TRUE(run("get_not", args));
        EXPECT_EQ(show(t_text, args[0]), q(c.negation));
        EXPECT_EQ(show(t_senlist, args[2]), shown_words(c.rest));
    }

    // 本 公司: first without 本, then with it.
    fresh({noun("本"), noun("公司")});
    std::vector<Value> args{words("本 公司"), 0};
    ASSERT_TRUE(run("without_ben", args));
    EXPECT_EQ(show(t_synt_list, args[1]),
              R"([phrase_list([noun("公司")]),phrase_list([noun("本"),noun("公司")])])");
}

struct TestCase {
    const char* relation;
    const char* words;
    std::vector<Given> given;
    bool holds;
};

TEST_F(SentenceForms, TestsOnWordsHoldOrRefuse) {
    const TestCase cases[] = {
        {"title_nps_cond", "", {}, true},
        {"title_nps_cond", ", 第一 章", {}, true},
        {"title_nps_cond", "{第一 章|第一章}", {}, false},
        {"null_advh_cons", "", {}, false},
        {"null_advh_cons", "", {mark(":")}, true},
        {"null_advh_cons", "他", {}, true},
        {"adverbialh_end", "", {}, false},
        {"adverbialh_end", "", {mark(":")}, true},
        {"adverbialh_end", ", 以便 學習", {}, false},
        {"adverbialh_end", "他 來", {}, true},
        // 證明 商標 is a noun phrase even though 證明 reads as a verb.
        {"vp_prior_cond", "證明 商標 有效", {verb("證明")}, false},
        {"vp_prior_cond", "是 他", {}, true},
        {"vp_prior_cond", "會 上 , 他 說", {}, false},
        {"vp_prior_cond", "會 來", {}, true},
        {"vp_prior_cond", "他 來", {noun("他"), verb("來")}, false},
    };
    for (const TestCase& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + c.words);
        fresh(c.given);
        std::vector<Value> args{words(c.words)};
        EXPECT_EQ(run(c.relation, args), c.holds);
    }

    for (const char* word : {"哪裡", "哪些", "什麼樣的"}) {
        std::vector<Value> args{text(word)};
        EXPECT_TRUE(run("quesition_adj", args)) << word;
    }
    std::vector<Value> how{text("怎麼")};
    EXPECT_FALSE(run("quesition_adj", how));
}

TEST_F(SentenceForms, AdverbsForTheAdjectiveAreParted) {
    const Value more = leaf(synt::adverb, "更");
    const Value very = leaf(synt::adverb, "很");
    const Value frame = leaf(synt::noun, "比他");
    struct Case {
        Value list;
        bool splits;
        Value pre;
        Value post;
    } const cases[] = {
        {items({}), true, items({}), items({})},
        {items({more}), true, items({}), items({more})},
        {items({frame}), true, items({frame}), items({})},
        {items({very, more}), true, items({}), items({very, more})},
        {items({frame, more}), true, items({frame}), items({more})},
        {items({more, frame}), true, items({frame}), items({more})},
        {items({frame, frame}), false, 0, 0},
        {items({very, more, very}), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(t_synt_list, c.list));
        std::vector<Value> args{c.list, 0, 0};
        ASSERT_EQ(run("handle_advs", args), c.splits);
        if (!c.splits) continue;
        EXPECT_EQ(show(t_synt_list, args[1]), show(t_synt_list, c.pre));
        EXPECT_EQ(show(t_synt_list, args[2]), show(t_synt_list, c.post));
    }
}

TEST_F(SentenceForms, TheRecordGrowsOnlyFromWhereItsRestBegins) {
    const Value whole = words("他 來 , 好");
    std::vector<Value> start{items({}), whole, whole};
    facts.add_last(f_record, start);

    // The first piece is opened by conjunction(""), a later one by a comma; the comma between
    // the recorded rest and the piece is allowed.
    std::vector<Value> first{items({leaf(synt::noun, "他")}), whole, words(", 好")};
    ASSERT_TRUE(run("ass_record", first));
    std::vector<Value> second{items({leaf(synt::noun, "好")}), words("好"), words("")};
    ASSERT_TRUE(run("ass_record", second));
    // A piece parsed somewhere else leaves the record as it is, and still succeeds.
    std::vector<Value> stray{items({leaf(synt::noun, "來")}), words("來 , 好"), words(", 好")};
    ASSERT_TRUE(run("ass_record", stray));

    std::vector<std::string> records = fact_arguments(f_record);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0],
              R"([conjunction(""),noun("他"),comma(","),noun("好")],)" + shown_words("他 來 , 好") + "," +
                  shown_words(""));
}

TEST_F(SentenceForms, AnUnderstood能IsAddedOnce) {
    fresh({auxiliary("會")});
    std::vector<Value> with_aux{0, words("會 來"), 0};
    ASSERT_TRUE(run("whether_aux", with_aux));
    EXPECT_EQ(show(t_text, with_aux[0]), "\"會\"");
    EXPECT_EQ(show(t_senlist, with_aux[2]), shown_words("來"));

    // Added again on every call, the fact would feed the readings of 能 still open.
    for (int call = 0; call < 3; ++call) {
        std::vector<Value> args{0, words("來"), 0};
        ASSERT_TRUE(run("whether_aux", args));
        EXPECT_EQ(show(t_text, args[0]), "\"能\"");
        EXPECT_EQ(show(t_senlist, args[2]), shown_words("來"));
    }
    std::vector<std::string> auxiliaries = fact_arguments(f_is_auxiliary);
    EXPECT_EQ(auxiliaries, (std::vector<std::string>{"\"會\",\"aux\"", "\"能\",\"can\""}));
}

TEST_F(SentenceForms, NotANotAAdjectivesAreReadToTheEnd) {
    struct Case {
        const char* words;
        bool read;
        const char* adjective;
    } const cases[] = {
        {"好 不 好", true, "好"},
        {"好 嗎", true, "好"},
        {"好 不好", true, "好"},
        {"高 不 高興", true, "高興"},
        {"好不 好看", true, "好看"},
        // Committed once 便宜 is read, and 便宜 does not begin with 好.
        {"好不 便宜", false, ""},
        {"好 不 壞", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh({adjective("好"), adjective("好看"), adjective("高興"), adjective("便宜"), adjective("壞")});
        std::vector<Value> args{0, words(c.words), 0};
        ASSERT_EQ(run("get_ques_adj_0", args), c.read);
        if (!c.read) continue;
        EXPECT_EQ(show(t_text, args[0]), q(c.adjective));
        EXPECT_EQ(show(t_senlist, args[2]), shown_words(""));
    }
}

TEST_F(SentenceForms, WhatFollowsTheSeriesEndsOrReshapesTheSentence) {
    struct Case {
        const char* words;
        std::vector<Given> given;
        std::string trees;
        std::vector<std::string> counter;
    } const cases[] = {
        // No words: the plain sentence by the no-words reading and again by the counted default,
        // which leaves its counter at 0.
        {"", {}, "[phrase_list([" + he_comes + "]),phrase_list([" + he_comes + "])]", {"0"}},
        // A place word ends the sentence and goes back to the caller; the default still counts.
        {"這裡 玩", {}, "[phrase_list([" + he_comes + R"(,noun("這裡"),noun("玩")])])", {"0"}},
        {"一樣", {}, "[phrase_list([" + he_comes + "])]", {"0"}},
        // Past 20 arrivals the sentence is taken at once, every word left, the counter gone.
        {"走 了", {c2_count(21)}, "[phrase_list([" + he_comes + R"(,noun("走"),noun("了")])])", {}},
        // At 20 the count is only raised; words that do not end the phrase give nothing.
        {"走 了", {c2_count(20)}, "[]", {"21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh(c.given);
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run("endings_of", args));
        EXPECT_EQ(show(t_synt_list, args[1]), c.trees);
        EXPECT_EQ(fact_arguments(f_c2_counter), c.counter);
    }
}

TEST_F(SentenceForms, AVerbPhraseAtTheHeadTakesAnUnderstoodSubject) {
    const std::string understood = "sentence(adverbial([]),np2s([],function(\"subject\"))," + comes + ")";
    struct Case {
        const char* words;
        std::vector<Given> given;
        std::string trees;
        std::vector<std::string> counter;
    } const cases[] = {
        {"", {}, "[phrase_list([" + understood + "])]", {"0"}},
        // 而 為 removes the counter; the default reached afterwards starts it again.
        {"而 為", {c1_count(7)}, "[phrase_list([" + understood + "])]", {"0"}},
        {"他 們", {c1_count(21)}, "[phrase_list([" + understood + R"(,noun("他"),noun("們")])])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh(c.given);
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run("verb_first_of", args));
        EXPECT_EQ(show(t_synt_list, args[1]), c.trees);
        EXPECT_EQ(fact_arguments(f_c1_counter), c.counter);
    }
}

TEST_F(SentenceForms, WholeSentencesAfterTheHeadAdverbial) {
    // Nothing after a colon: the adverbial alone, and no other reading.
    fresh({mark(":")});
    std::vector<Value> colon{words(""), 0};
    ASSERT_TRUE(run("sentences_of", colon));
    EXPECT_EQ(show(t_synt_list, colon[1]), "[phrase_list([phrase_list([adverbial([])])])]");

    // A plain statement reaches the general subject and verb-phrase reading; its two endings
    // (no words, and the counted default) both come back.
    fresh({noun("他"), verb("來")});
    std::vector<Value> plain{words("他 來"), 0};
    ASSERT_TRUE(run("sentences_of", plain));
    EXPECT_EQ(show(t_synt_list, plain[1]),
              "[phrase_list([" + he_comes + "]),phrase_list([" + he_comes + "])]");

    // 他 一會兒 哭 , 一會兒 笑: taking turns is "alternately".
    fresh({noun("他"), adverb("一會兒"), verb("哭"), verb("笑")});
    std::vector<Value> turns{words("他 一會兒 哭 , 一會兒 笑"), 0};
    ASSERT_TRUE(run("sentences_of", turns));
    EXPECT_EQ(
        show(t_synt_list, turns[1]),
        "[phrase_list([phrase_list([sentence(adverbial([])," + he +
            R"(,vp2s([phrase(vp0(advs([]),verbs([verb("哭"),adverb("")],"哭"),adverbial([])),function("predicator")),conjunction("and"),phrase(vp0(advs([]),verbs([verb("笑"),adverb("")],"笑"),adverbial([])),function("predicator"))],"predicator")),eng("alternately")])])])");
}

// 他 和 我 不同: "different from" only when the adjective read is 不同 itself; another adjective in a
// sentence whose facts know 不同 gets no " from".
TEST_F(SentenceForms, DifferentFromOnlyFor不同) {
    const std::string from_me =
        R"(adv_p(preposition(" from"),np2s([phrase(noun_phrase(adjs([],modify("我")),noun("我")),function("Preposition Object"))],function("Preposition Object")),preposition("")))";
    struct Case {
        const char* words;
        bool different;
    } const cases[] = {{"他 和 我 不同", true}, {"他 和 我 好", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh(
            {noun("他"), noun("我"), {f_is_preposition, {"和", "and"}}, adjective("不同"), adjective("好")});
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run("sentences_of", args));
        const std::string trees = show(t_synt_list, args[1]);
        EXPECT_EQ(trees.find(from_me) != std::string::npos, c.different) << trees;
        EXPECT_EQ(trees.find(R"(adjective("不同"))") != std::string::npos, c.different) << trees;
    }
}

// Readings that read an adverb and drop it do not apply to a negation: 沒 有 他 來 is not "he
// comes", and 他 來 , 沒 符合 is not "it agrees that he comes".
TEST_F(SentenceForms, ADroppedAdverbIsNeverANegation) {
    fresh({noun("他"), verb("來"), adverb("還"), adverb("沒")});
    for (const char* opening : {"還", "沒"}) {
        SCOPED_TRACE(opening);
        std::vector<Value> args{words(std::string(opening) + " 有 他 來"), 0};
        ASSERT_TRUE(run("sentences_of", args));
        const bool affirmed =
            show(t_synt_list, args[1]).find("phrase_list([" + he_comes + "])") != std::string::npos;
        EXPECT_EQ(affirmed, std::string_view(opening) == "還");
    }

    const std::string agrees =
        R"([phrase_list([phrase_list([sentence(adverbial([]),np2s([phrase(noun_phrase(adjs([],modify("it")),noun("it")),function("subject"))],function("subject")),vp2s([phrase(vp0(advs([]),verbs([verb("符合"),adverb("")],"符合"),adverbial([])),function("predicator"))],"predicator")),eng("that"),)" +
        he_comes + "])])]";
    struct Case {
        const char* words;
        std::string trees;
    } const cases[] = {{"還 符合", agrees}, {"沒 符合", "[]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh({verb("符合"), adverb("還"), adverb("沒")});
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run("endings_of", args));
        EXPECT_EQ(show(t_synt_list, args[1]), c.trees);
    }
}

TEST_F(SentenceForms, TheFirstTimeOnlyWhenTheOrdinalIsThere) {
    // Without 第一次 among the words the reading would invent "the first time".
    fresh({adjective("第一次"), noun("他"), verb("來")});
    std::vector<Value> absent{words("這 是 他 來"), 0};
    ASSERT_TRUE(run("sentences_of", absent));
    EXPECT_EQ(show(t_synt_list, absent[1]), "[]");

    std::vector<Value> present{words("這 是 第一次 他 來"), 0};
    ASSERT_TRUE(run("sentences_of", present));
    const std::string first_time =
        R"(phrase_list([phrase_list([adverbial([]),comma(""),eng("it is the first time that"),)" + he_comes +
        "])])";
    EXPECT_EQ(show(t_synt_list, present[1]), "[" + first_time + "," + first_time + "]");
}

TEST_F(SentenceForms, WhereSomeoneIsFromKeepsTheWholeNounPhrase) {
    fresh({mark("?"), noun("父親", "father"), noun_letters("父親", "u"), conj("哪裡")});
    std::vector<Value> args{words("父親 是 哪裡 的 人"), 0};
    ASSERT_TRUE(run("question_of", args));
    EXPECT_EQ(
        show(t_synt, args[1]),
        R"(phrase_list([eng("where"),eng("are"),phrase(noun_phrase(adjs([],modify("父親")),noun("父親")),function("subject")),eng("from")]))");
}

}  // namespace
}  // namespace talmo
