// A particle written without a comma before 那 or 這, as chat is written (好啊那我們走吧), leaves
// no Chinese in the English. The attribute rule that takes any word before 那 takes the particle
// too, and a particle's reading has no English: the attribute then gives none. Shown on a table of
// the kinds of words around the particle, and swept over a grid of a word, a particle, 那 or 這
// and what follows, and over every word of the starter dictionary whose readings are all empty;
// through the full analysis, with the clock stopped so that it runs to its end, and through the
// quick one of mode 0. Each line has words with English, so each gets English.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;

class ParticleBeforeADemonstrative : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        starter_ = new sweeps::StarterEngine();
        ASSERT_TRUE(starter_->opened);
    }
    static void TearDownTestSuite() { delete starter_; }

    // The English of a UTF-8 sentence, in UTF-8, without the blanks at its end.
    static std::string english(const std::string& sentence, char mode) {
        std::string english = codepage::big5_to_utf8(starter_->english(big5(sentence), mode));
        while (!english.empty() && english.back() == ' ') english.pop_back();
        return english;
    }

    // Every sentence in both modes: no Chinese character and not empty.
    static void sweep(const std::vector<std::string>& sentences) {
        std::vector<std::string> failures;
        for (char mode : {'b', '0'}) {
            for (const std::string& sentence : sentences) {
                const std::string bytes = big5(sentence);
                ASSERT_FALSE(bytes.empty()) << sentence;
                const std::string got = starter_->english(bytes, mode);
                if (got.find_first_not_of(' ') == std::string::npos || text::holds_chinese_character(got))
                    failures.push_back(sentence + ", mode " + mode + ": \"" + codepage::big5_to_utf8(got) +
                                       "\"");
            }
        }
        EXPECT_TRUE(starter_->host->boxes.empty());
        std::string shown;
        for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i)
            shown += failures[i] + "\n";
        EXPECT_TRUE(failures.empty())
            << failures.size() << " of " << 2 * sentences.size() << " translations fail, among them:\n"
            << shown;
    }

    static sweeps::StarterEngine* starter_;
};

sweeps::StarterEngine* ParticleBeforeADemonstrative::starter_ = nullptr;

// The particle stands where the attribute before 那 stands, so the line reads as it would without
// it (你那地方 "Your place", 朋友那書 "Friend book"); the quick analysis, which never read the
// particle so, gives what it gave.
TEST_F(ParticleBeforeADemonstrative, GivesTheParticleNoEnglish) {
    struct Case {
        const char* sentence;
        const char* without;  // the line without its particle
    } cases[] = {
        // After a noun, a pronoun, an adjective, a clause.
        {"信了那書", "信那書"},
        {"朋友過那書", "朋友那書"},
        {"你呀那地方", "你那地方"},
        {"你吃飽了嗎那我們走吧", "你吃飽了那我們走吧"},
        // Words of two characters whose reading is empty: neither the word nor its characters
        // (而已 is no "and already").
        {"好罷了那書", "好那書"},
        {"他而已那書", "他那書"},
    };
    for (const Case& c : cases) EXPECT_EQ(english(c.sentence, 'b'), english(c.without, 'b')) << c.sentence;
    // 好啊 before a clause: English, and none of the Chinese, in either reading; let's holds the
    // we, which neither owns it nor stands before it.
    for (const char mode : {'b', '0'}) {
        const std::string got = starter_->english(big5("好啊那我們走吧"), mode);
        EXPECT_FALSE(text::holds_chinese_character(got)) << mode;
        const std::string lets = english("好啊那我們走吧", mode);
        EXPECT_NE(lets.find("let's go"), std::string::npos) << mode << ": " << lets;
        EXPECT_EQ(lets.find("our let's"), std::string::npos) << mode << ": " << lets;
        EXPECT_EQ(lets.find("we let's"), std::string::npos) << mode << ": " << lets;
    }
    // The quick analysis keeps 那.
    EXPECT_NE(english("信了那書", '0').find("that"), std::string::npos);
}

TEST_F(ParticleBeforeADemonstrative, GridOfAWordAParticleADemonstrativeAndWhatFollows) {
    const char* const words[] = {"好",
                                 "很好",
                                 "吃",
                                 "走",
                                 "來",
                                 "看",
                                 "喜歡",
                                 "信",
                                 "朋友",
                                 "學生",
                                 "你",
                                 "他",
                                 "我們",
                                 "謝謝",
                                 "真的"};
    const char* const particles[] = {"了", "嗎", "呢", "吧", "啊", "呀", "嘛", "啦", "過", "著", "的"};
    const char* const after[] = {
        "書", "本書", "個人", "件衣服", "地方", "我們走吧", "你最喜歡哪一個科目", "是我的"};
    std::vector<std::string> sentences;
    for (const char* word : words)
        for (const char* particle : particles)
            for (const char* demonstrative : {"那", "這"})
                for (const char* rest : after)
                    sentences.push_back(std::string(word) + particle + demonstrative + rest);
    sweep(sentences);
}

// Every word of the starter dictionary that has readings, all of them without English: the
// particles, interjections, measure words and the like.
TEST_F(ParticleBeforeADemonstrative, EveryWordWithoutEnglishBeforeADemonstrative) {
    std::map<std::string, bool> has_english;  // by word
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        const std::string& word = line.fields[0];
        if (word.find('|') != std::string::npos || !text::holds_chinese_character(big5(word))) continue;
        const bool english =
            line.fields.size() >= 3 && line.fields[2].find_first_not_of(' ') != std::string::npos;
        has_english[word] = has_english[word] || english;
    }
    std::vector<std::string> sentences;
    for (const auto& [word, english] : has_english) {
        if (english) continue;
        for (const char* before : {"", "好", "他"})
            for (const char* rest : {"那書", "這本書", "那我們走吧"})
                sentences.push_back(before + word + rest);
    }
    ASSERT_GE(sentences.size(), 9u * 100);
    sweep(sentences);
}

}  // namespace
}  // namespace talmo
