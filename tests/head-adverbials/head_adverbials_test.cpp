// The sentence-head adverbial rules over facts that each case sets up: the chain of phrases after
// a first one, where it stops, and the small tests and word lists of the adverbial rules.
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
extern const Program head_adverbials_program;

namespace {

using testing::Given;
using testing::q;

Given noun(std::string w, std::string english = "n") { return {f_is_noun, {w, english}}; }
Given adverb(std::string w) { return {f_is_adverb, {w, "adv"}}; }
Given conj(std::string w) { return {f_is_conj, {w, "c"}}; }

class HeadAdverbials : public testing::RuleProgram {
protected:
    HeadAdverbials() : RuleProgram(head_adverbials_program) { machine.host = &clock; }

    testing::TestHost clock;
};

Given noun_letters(std::string w, std::string letters) { return {f_noun_property0, {w, letters}}; }
Given preposition(std::string w) { return {f_is_preposition, {w, "p"}}; }
Given preposition_letters(std::string w, std::string letters) { return {f_prep_property0, {w, letters}}; }

// A bare noun as the object of a preposition, and the item of that phrase for the predicator.
std::string object_of(const std::string& noun_word) {
    return "np2s([phrase(noun_phrase(adjs([],modify(\"" + noun_word + "\")),noun(\"" + noun_word +
           "\")),function(\"Preposition Object\"))],function(\"Preposition Object\"))";
}
std::string item(const std::string& prep, const std::string& noun_word) {
    return "adv(adv_p(preposition(\"" + prep + "\")," + object_of(noun_word) +
           ",preposition(\"\")),modify(\"predicator\"))";
}
// 在 N as the frame's one adverbial phrase.
std::string at(const std::string& noun_word) { return item("在", noun_word); }
std::string year(const std::string& prep, const std::string& y) { return item(prep, y); }
std::string nouns(std::initializer_list<const char*> words) {
    std::string out;
    for (const char* w : words) {
        if (!out.empty()) out += ",";
        out += std::string("noun(\"") + w + "\")";
    }
    return out;
}

TEST_F(HeadAdverbials, TheChainTakesRangesCommasAndAtMostTwoMorePhrases) {
    struct Case {
        const char* words;
        std::vector<Given> given;
        std::string chains;
    } const cases[] = {
        // A range of years: the comma item is given whatever the words began with; the chain
        // ends with nothing when the years are out of range.
        {"1990 到 2000 年 以來 他 來",
         {},
         "[phrase_list([comma(\",\")," + year("from", "1990") + "," + year("to", "2000") + "," +
             nouns({"他", "來"}) + "]),phrase_list([" +
             nouns({"1990", "到", "2000", "年", "以來", "他", "來"}) + "])]"},
        {"1599 到 2000 年", {}, "[phrase_list([" + nouns({"1599", "到", "2000", "年"}) + "])]"},
        // Both bounds themselves are years of a range.
        {"1600 到 2600 年 以來 他 來",
         {},
         "[phrase_list([comma(\",\")," + year("from", "1600") + "," + year("to", "2600") + "," +
             nouns({"他", "來"}) + "]),phrase_list([" +
             nouns({"1600", "到", "2600", "年", "以來", "他", "來"}) + "])]"},
        // 則 is dropped and commits: no other chain.
        {"則 他 來", {}, "[phrase_list([" + nouns({"他", "來"}) + "])]"},
        // A comma before 那麼 goes; the empty chain with every word stays an alternative.
        {", 那麼 他",
         {},
         "[phrase_list([" + nouns({"他"}) + "]),phrase_list([" + nouns({",", "那麼", "他"}) + "])]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh(c.given);
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run("chains_of", args));
        EXPECT_EQ(show(t_synt_list, args[1]), c.chains);
    }

    // Without separators two more phrases follow the caller's own, and the third stays; after a
    // comma a phrase is not counted.
    fresh({});
    std::vector<Value> run_on{words("在 家 在 校 在 鄉"), 0};
    ASSERT_TRUE(run("chains_of", run_on));
    const std::string two_more =
        "[phrase_list([" + at("家") + "," + at("校") + "," + nouns({"在", "鄉"}) + "])";
    EXPECT_EQ(show(t_synt_list, run_on[1]).substr(0, two_more.size() + 1), two_more + ",");
    std::vector<Value> with_commas{words("在 家 , 在 校 , 在 鄉"), 0};
    ASSERT_TRUE(run("chains_of", with_commas));
    const std::string first =
        "[phrase_list([" + at("家") + ",comma(\",\")," + at("校") + ",comma(\",\")," + at("鄉") + "])";
    EXPECT_EQ(show(t_synt_list, with_commas[1]).substr(0, first.size() + 1), first + ",");
}

TEST_F(HeadAdverbials, CorrelativesBecomeACommaAndConcessionsKeepTheWords) {
    struct Case {
        const char* conj;
        const char* words;
        std::vector<Given> given;
        std::string results;
    } const cases[] = {
        {"雖然",
         ", 但是 他 來",
         {conj("但是")},
         "[phrase_list([" + nouns({",", "他", "來"}) + "]),phrase_list([" + nouns({",", "但是", "他", "來"}) +
             "])]"},
        {"如果", ", 那麼 他 來", {adverb("那麼")}, "[phrase_list([" + nouns({",", "他", "來"}) + "])]"},
        {"除非", "否則 他", {conj("否則")}, "[phrase_list([" + nouns({",", "他"}) + "])]"},
        {"因為", "但是 他", {conj("但是")}, "[phrase_list([" + nouns({"但是", "他"}) + "])]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.conj) + " " + c.words);
        fresh(c.given);
        std::vector<Value> args{text(c.conj), words(c.words), 0};
        ASSERT_TRUE(run("correlatives_of", args));
        EXPECT_EQ(show(t_synt_list, args[2]), c.results);
    }
}

TEST_F(HeadAdverbials, ClosingWordsAndTheirEnglish) {
    const std::pair<const char*, const char*> conjunctions[] = {
        {"以來", " since"}, {"之後", " after"}, {"以前", " before"}, {"時", " when"}};
    for (const auto& [post, english] : conjunctions) {
        std::vector<Value> args{text(post), 0};
        ASSERT_TRUE(run("prep_conj", args));
        EXPECT_EQ(show(t_text, args[1]), q(english)) << post;
    }

    struct Case {
        const char* prep;
        const char* words;
        bool closes;
        const char* post;
        const char* rest;
    } const cases[] = {
        {"自", "以來 他", true, "以來", "他"},
        // 自 takes no other postposition than 起 or 以來.
        {"自", "後 他", false, "", ""},
        {"在", ", 他", true, "", ", 他"},
        {"在", "他", false, "", ""},
        {"據", "後 他", true, "", "後 他"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prep) + " " + c.words);
        fresh({preposition("以來"),
               preposition_letters("以來", "d"),
               preposition("後"),
               preposition_letters("後", "d")});
        std::vector<Value> args{text(c.prep), 0, words(c.words), 0};
        ASSERT_EQ(run("null_or_suf_prep", args), c.closes);
        if (!c.closes) continue;
        EXPECT_EQ(show(t_text, args[1]), q(c.post));
        EXPECT_EQ(show(t_senlist, args[3]), shown_words(c.rest));
    }
}

TEST_F(HeadAdverbials, TheAdverbialCommaPassesOverCoordinatedNouns) {
    fresh({noun("北京"), noun("上海")});
    std::vector<Value> coordinated{words("北京 , 上海 , 他 來"), 0, 0};
    ASSERT_TRUE(run("search_advh_comma", coordinated));
    EXPECT_EQ(show(t_senlist, coordinated[1]), shown_words("北京 , 上海"));
    EXPECT_EQ(show(t_senlist, coordinated[2]), shown_words(", 他 來"));

    fresh({noun("北京")});
    std::vector<Value> plain{words("北京 , 上海 , 他 來"), 0, 0};
    ASSERT_TRUE(run("search_advh_comma", plain));
    EXPECT_EQ(show(t_senlist, plain[1]), shown_words("北京"));
    EXPECT_EQ(show(t_senlist, plain[2]), shown_words(", 上海 , 他 來"));
}

TEST_F(HeadAdverbials, TheHeadAdverbialReadsSetOpeningsAndLeavesTheSubject) {
    struct Case {
        const char* words;
        std::vector<Given> given;
        std::string adverbial;
        const char* rest;
    } const cases[] = {
        // 待 三天 以後 , …: "after three days".
        {"待 三天 以後 , 他 來",
         {preposition("以後"), noun("三天"), noun_letters("三天", "a")},
         R"(adverbial([adv(adv_p(preposition("after"),np2s([phrase(noun_phrase(adjs([],modify("三天")),noun("三天")),function("Object"))],function("Object")),preposition("")),modify("Verb"))]))",
         "他 來"},
        // 這裡 是 …: the place is the subject, so the first reading is no adverbial.
        {"這裡 是 學校", {}, "adverbial([])", "這裡 是 學校"},
        {"再者 就是 他", {}, R"(adverbial([phrase_list([eng("moreover")])]))", "他"},
        {"也許 是 他 不 知道", {}, R"(adverbial([adv(adverb("也許"),modify("Verb"))]))", "他 不 知道"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fresh(c.given);
        std::vector<Value> args{0, text("adverbial"), text("predicator"), words(c.words), 0};
        ASSERT_TRUE(run("adverbialh_0", args));
        EXPECT_EQ(show(t_synt, args[0]), c.adverbial);
        EXPECT_EQ(show(t_senlist, args[4]), shown_words(c.rest));
    }

    // 好 吧 at the end of a phrase is "OK", and the facts for the joined word stay.
    fresh({});
    std::vector<Value> ok{0, text("adverbial"), text("predicator"), words("好 吧"), 0};
    ASSERT_TRUE(run("adverbialh_0", ok));
    EXPECT_EQ(show(t_synt, ok[0]), R"(adverbial([adv(adverb("好吧"),modify("Verb"))]))");
    EXPECT_EQ(fact_arguments(f_is_adverb), (std::vector<std::string>{"\"好吧\",\"OK\""}));
    EXPECT_EQ(fact_arguments(f_adv_property0), (std::vector<std::string>{"\"好吧\",\"abK\""}));
}

}  // namespace
}  // namespace talmo
