// The phrase-by-phrase patterns through the whole engine over a small dictionary: the existential
// question after a leading 這 or 那, and the "first time" frame only where the ordinal stands.
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "這\tnoun\tthis\tcg\n"
    "那\tnoun\tthat\tcg\n"
    "有\tvi\tthere be\tem\n"
    "是\tvi\tbe\tehdlpmO\n"
    "人\tnoun\tperson\tlu\n"
    "學生\tnoun\tstudent\tlu\n"
    "首次\tadj\tfirst\t\n"
    "嗎\tadv\t\t\n";

class FallbackPatterns : public EngineFixture {
protected:
    FallbackPatterns() { dictionary(kDictionary); }

    Value words(std::string_view sentence) {
        std::vector<Value> args{text(sentence), 0, static_cast<Value>('0')};
        EXPECT_TRUE(run("vek_0", args)) << sentence;
        return args[1];
    }
    // The words after the first comma of the sentence, with the facts of the whole sentence.
    Value words_after_comma(std::string_view sentence) {
        std::vector<Value> args{words(sentence), text(","), 0, 0};
        EXPECT_TRUE(run("searchkeystr1_0", args)) << sentence;
        return args[3];
    }
    std::string items(Value word_list) {
        std::vector<Value> args{word_list, 0};
        if (!run("ph_parsing0_0", args)) return "(no items)";
        return show(t_synt_list, args[1]);
    }
};

// 那 有 人 嗎?: "is there anybody?"; the demonstrative in front goes, whichever it is.
TEST_F(FallbackPatterns, ExistentialQuestionAfterADemonstrative) {
    const std::string there =
        R"([sentence4(conjunction(""),adverbial([]),)"
        R"(np2s([phrase(noun_phrase(adjs([],modify("there")),noun("there")),function("subject"))],function("subject")),)"
        R"(vp2s([phrase(vp_pd(advs([]),verbs([verb("是"),adverb("")],"是"),[predicative(np2s([phrase(noun_phrase()"
        R"(adjs([],modify("人")),noun("人")))";
    for (const char* sentence : {"那有人嗎?", "這有人嗎?"}) {
        EXPECT_EQ(items(words(sentence)).substr(0, there.size()), there) << sentence;
    }
}

// 這 是 首次 ...: "it is the first time that"; an ordinal read elsewhere in the sentence does not
// make these words a first time.
TEST_F(FallbackPatterns, FirstTimeOnlyWhereTheOrdinalStands) {
    const std::string first_time = R"(eng("it is the first time that"))";
    EXPECT_EQ(items(words("這是首次學生")).rfind("[" + first_time, 0), 0u);
    EXPECT_EQ(items(words_after_comma("首次,這是學生")).find(first_time), std::string::npos);
}

}  // namespace
}  // namespace talmo::testing
