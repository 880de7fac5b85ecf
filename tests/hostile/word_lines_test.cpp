// The hostile lines of words with English stay made of such words: each word they are drawn from
// is one of the dictionary's with English, one of its particles or ASCII, so that a line of them
// that gets no English shows a fault of the engine, not of the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/hostile/grammar_words.h"
#include "tests/hostile/word_lines.h"
#include "tools/common/codepage.h"

namespace talmo::hostile {
namespace {

const DictionaryWords& dictionary() {
    static const DictionaryWords words = dictionary_words(TALMO_DICTIONARY_DIR "/cedict.ext");
    return words;
}
const std::set<std::string>& english() { return dictionary().english; }

std::string big5(const char* utf8) { return codepage::utf8_to_big5(utf8).bytes; }

TEST(WordLines, EveryWordHasEnglishOrIsAParticleOrAscii) {
    std::set<std::string> particles;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES))
        if (line.file == "particles.dict") particles.insert(codepage::utf8_to_big5(line.fields[0]).bytes);
    ASSERT_FALSE(english().empty());
    const std::vector<Pattern> patterns = word_patterns(TALMO_DICTIONARY_SOURCES, english());
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name);
        std::vector<std::string> fixed = pattern.before;
        fixed.insert(fixed.end(), pattern.after.begin(), pattern.after.end());
        std::vector<Choice> choices = {fixed};
        for (const std::vector<Choice>& place : pattern.places) {
            // A file of the sources renamed or emptied would leave a place with nothing to draw.
            EXPECT_FALSE(place.empty());
            choices.insert(choices.end(), place.begin(), place.end());
        }
        for (const Choice& choice : choices) {
            for (const std::string& word : choice) {
                const bool ascii = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                    return c > ' ' && c < 0x7F;
                });
                EXPECT_TRUE(ascii || english().count(word) != 0 || particles.count(word) != 0)
                    << codepage::big5_to_utf8(word);
            }
        }
    }
}

TEST(WordLines, DrawnLinesFitTheirLengthAndHoldWordsWithEnglish) {
    const std::vector<Pattern> patterns = word_patterns(TALMO_DICTIONARY_SOURCES, english());
    Draws draws(7);
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name);
        for (std::size_t length : {40, 300}) {
            PatternLine line{&pattern, length, false, {}};
            line.fit(draws);
            for (int changes = 0; changes < 3; ++changes) {
                const std::size_t held = big5_characters(line.text());
                EXPECT_LE(held, length);
                EXPECT_GT(held, length - 10);
                EXPECT_TRUE(holds_words_with_english(line.text(), dictionary()));
                line.change(draws);
            }
        }
    }
}

TEST(WordLines, ALineOwesEnglishForAWordWithEnglishOrALetter) {
    struct Case {
        const char* line;  // UTF-8
        bool owed;
    };
    const Case cases[] = {{"的的的", false},
                          {"罷了的罷了的", false},
                          {";;,(", false},
                          {"", false},
                          {"的書", true},
                          {"罷了的罷", true},
                          {";a;", true},
                          {"\\7", true}};
    for (const Case& c : cases)
        EXPECT_EQ(holds_words_with_english(big5(c.line), dictionary()), c.owed) << c.line;
}

}  // namespace
}  // namespace talmo::hostile
