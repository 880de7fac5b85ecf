// Sentence formation inside the whole lexical stage, over a small dictionary in source form: the
// words come from segmentation, and the rules see the facts that it records.
#include <algorithm>

#include "engine/model/fact_kinds.h"
#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

class WholeStage : public EngineFixture {
protected:
    // The input list of the sentence, printed, or "failed".
    std::string input_list(std::string_view sentence) {
        std::vector<Value> args{text(sentence), 0, static_cast<Value>('b')};
        if (!run("vek_0", args)) return "failed";
        return show(t_senlist, args[1]);
    }
};

TEST_F(WholeStage, SeparableVerbLookedUpAgain) {
    dictionary(
        "他\tnoun\the\tu\n"
        "見\tvt\tsee\n"
        "見面\tvi\tmeet\n"
        "過\tadv\tonce\n"
        "面\tnoun\tface\n");
    EXPECT_EQ(input_list("他見過面"), R"([single("他"),single("見面"),single("過")])");
    EXPECT_EQ(facts(f_words_length), (std::vector<std::string>{"words_length(3)"}));
    std::vector<std::string> verbs = facts(f_is_verb);
    EXPECT_NE(std::find(verbs.begin(), verbs.end(), R"(is_verb("見面","meet"))"), verbs.end());
}

TEST_F(WholeStage, CourtesyAtTheEnd) {
    dictionary(
        "不\tadv\tnot\n"
        "謝\tvt\tthank\n");
    EXPECT_EQ(input_list("不謝"), R"([single("不謝")])");
    std::vector<std::string> nouns = facts(f_is_noun);
    EXPECT_NE(std::find(nouns.begin(), nouns.end(), R"(is_noun("不謝","you are welcome"))"), nouns.end());
}

// 中山街: the street's syllables are void words of the dictionary, joined with "Street".
TEST_F(WholeStage, StreetOfTwoSyllables) {
    dictionary(
        "中\tvoid\tZhong\n"
        "山\tvoid\tShan\n"
        "街\tnoun\tstreet\n");
    EXPECT_EQ(input_list("中山街"), R"([single("中山街")])");
    std::vector<std::string> nouns = facts(f_is_noun);
    EXPECT_NE(std::find(nouns.begin(), nouns.end(), R"(is_noun("中山街","Zhong Shan Street"))"), nouns.end());
}

}  // namespace
}  // namespace talmo::testing
