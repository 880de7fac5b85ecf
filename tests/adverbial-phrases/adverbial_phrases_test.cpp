// The last adverbials before the predicate over a small dictionary: 就 before an auxiliary goes,
// an adverb before a verb and 了 is read alone, and no words give no adverbials.
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "就\tadv\tthen\n"
    "能\taux\tcan\n"
    "去\tvi\tgo\n"
    "了\tvoid\t\n"
    "吃\tvt\teat\n"
    "飯\tnoun\trice\n"
    "走\tvi\tleave\n";

class AdverbialPhrases : public EngineFixture {
protected:
    AdverbialPhrases() { dictionary(kDictionary); }

    std::string adverbials(std::string_view sentence) {
        Value words = strlist({});
        if (!sentence.empty()) {
            std::vector<Value> lexical{text(sentence), 0, static_cast<Value>('b')};
            EXPECT_TRUE(run("vek_0", lexical)) << sentence;
            words = lexical[1];
        }
        std::vector<Value> args{0, words, 0};
        if (!run("phrase_advs_0", args)) return "failed";
        return show(t_synt_list, args[0]) + " " + show(t_senlist, args[2]);
    }
};

TEST_F(AdverbialPhrases, JiuBeforeAnAuxiliaryGoes) {
    EXPECT_EQ(adverbials("就能去"), R"([] [single("能"),single("去")])");
}

// 就 去 了: the adverb is read, the verb and 了 stay for the predicate.
TEST_F(AdverbialPhrases, AdverbBeforeAVerbAndLiao) {
    EXPECT_EQ(adverbials("就去了"), R"([adverb("就")] [single("去"),single("了")])");
}

TEST_F(AdverbialPhrases, NoWordsNoAdverbials) { EXPECT_EQ(adverbials(""), "[] []"); }

// 吃 了 飯 , 就 走: "after eating, then": the clause before the comma and the adverb after it.
TEST_F(AdverbialPhrases, VerbPhraseWithLiaoThenJiuIsAnAfterClause) {
    std::string read = adverbials("吃了飯,就走");
    EXPECT_EQ(
        read.rfind("[adv_clause(conjunction(\"after\"),adverbial([]),np2s([],function(\"subject\")),", 0), 0u)
        << read;
    EXPECT_NE(read.find("adverb(\"了\")"), std::string::npos) << read;
    EXPECT_NE(read.find("),adverb(\"就\")] [single(\"走\")]"), std::string::npos) << read;
}

}  // namespace
}  // namespace talmo::testing
