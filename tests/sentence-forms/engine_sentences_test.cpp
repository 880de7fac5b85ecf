// Whole sentences through the engine over a small dictionary: the second set of sentence
// readings and the adverbial at the head of a sentence, as the parser reaches them from its
// first set of readings, each checked for the English its frame fixes; and doubled words.
#include <string>

#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "他\tnoun\the\tu\n"
    "哭\tvi\tcry\n"
    "笑\tvi\tlaugh\n"
    "來\tvi\tcome\n"
    "一會兒\tadv\tfor a moment\n"
    "再者\tadv\tfurthermore\n"
    "就是\tadv\tjust\n"
    "這\tnoun\tthis\n"
    "是\tvt\tbe\n"
    "第一次\tadj\tfirst\n"
    "與\tprep\twith\n"
    "見面\tvi\tmeet\n"
    "以前\tprep\tbefore\n"
    "我\tnoun\tI\tu\n"
    "走\tvi\tleave\n"
    "從\tprep\tfrom\n"
    "看\tvt\tlook at\n"
    "通過\tprep\tthrough\n"
    "方面\tnoun\taspect\n"
    "瞭解\tvt\tunderstand\n"
    "經驗\tnoun\texperience\n"
    "前\tprep\tbefore\n"
    "之前\tprep\tbefore\n"
    "時\tprep\twhen\n"
    "正在\taux\tbe\n"
    "書\tnoun\tbook\tg\n";

class EngineSentences : public EngineFixture {
protected:
    EngineSentences() { dictionary(kDictionary); }
};

// A doubled word that doubles no word keeps its English, alone and in a sentence, even where its
// characters have none: the sound 嘰嘰喳喳 is no doubled 嘰喳.
using DoubledWords = EngineFixture;

TEST_F(DoubledWords, KeepTheirEnglishAloneAndInASentence) {
    dictionary(
        "他\tnoun\the\tu\n"
        "嘰\tvoid\t\n"
        "喳\tvoid\t\n"
        "嘰嘰喳喳\tvi\tchatter\n"
        "哭\tvi\tcry\n"
        "啼\tvt\tcry\n"
        "哭哭啼啼\tvi\tweep\n");
    struct Case {
        const char* chinese;
        const char* english;
    } const cases[] = {{"嘰嘰喳喳", "Chatter"},
                       {"他嘰嘰喳喳.", "He chatter"},
                       {"哭哭啼啼", "Weep"},
                       {"他哭哭啼啼.", "He weep"}};
    for (const Case& c : cases) {
        const std::string out = translate(c.chinese);
        EXPECT_NE(out.find(c.english), std::string::npos) << c.chinese << " gave " << out;
    }
}

TEST_F(EngineSentences, SentenceReadingsGiveTheirEnglishFrames) {
    struct Case {
        const char* chinese;
        const char* english;
    } const cases[] = {
        // Taking turns is "alternately".
        {"他一會兒哭,一會兒笑.", "alternately"},
        {"再者就是他來了.", "oreover"},
        // The ordinal stands among the words, so the frame applies (the sentence opens with a capital).
        {"這是第一次他來.", "is the first time that"},
        // A clause closed by 以前 comes before, not "when".
        {"與他見面以前,我走了.", "Before"},
        // The adverbial's fixed English, as it opens the sentence.
        {"從經驗看,他來了.", "Referring to experience"},
        {"通過經驗方面瞭解,他來了.", "As learned from experience"},
    };
    for (const Case& c : cases) {
        const std::string out = translate(c.chinese);
        EXPECT_NE(out.find(c.english), std::string::npos) << c.chinese << " gave " << out;
    }
}

// A clause 與 ... 時 is a time clause whatever its closing word: the sentence after it is told in
// the past ("was"), and the closing word gives the clause its conjunction.
TEST_F(EngineSentences, ClosingWordsOfTimeClausesKeepThePast) {
    struct Case {
        const char* closing;
        const char* conjunction;
    } const cases[] = {{"時", "When"}, {"前", "Before"}, {"之前", "Before"}, {"以前", "Before"}};
    for (const Case& c : cases) {
        const std::string chinese = std::string("與他見面") + c.closing + ",我正在看書.";
        const std::string out = translate(chinese);
        EXPECT_EQ(out.rfind(c.conjunction, 0), 0u) << chinese << " gave " << out;
        EXPECT_NE(out.find("I was looking"), std::string::npos) << chinese << " gave " << out;
    }
}

}  // namespace
}  // namespace talmo::testing
