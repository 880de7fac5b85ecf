// A verb whose English ends in a preposition ("wait for", "listen to", "look at") writes no
// preposition twice in a row when it has no object and a duration, a place or a time after it
// opens with the same word: 我等了很久 "I have waited for a long time". Swept over every verb of
// the starter dictionary whose English ends in such a preposition, in frames that give it no
// object, each ended by the full stop that a host hands on, through the full analysis with the
// clock stopped and through the quick one of mode 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;

const std::set<std::string> prepositions = {"about",
                                            "against",
                                            "as",
                                            "at",
                                            "for",
                                            "from",
                                            "into",
                                            "like",
                                            "of",
                                            "onto",
                                            "than",
                                            "to",
                                            "toward",
                                            "towards",
                                            "upon",
                                            "with",
                                            "without"};

std::vector<std::string> words_of(const std::string& english) {
    std::vector<std::string> words;
    std::string word;
    for (char c : english + ' ') {
        if (c == ' ' || c == ',' || c == '.' || c == '?' || c == '!' || c == ';' || c == ':') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The first preposition that the English writes twice in a row, or "".
std::string doubled_preposition(const std::string& english) {
    const std::vector<std::string> words = words_of(english);
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i] == words[i - 1] && prepositions.contains(words[i])) return words[i];
    return "";
}

TEST(StrandedPreposition, DoubledPrepositionIsFoundWordByWord) {
    EXPECT_EQ(doubled_preposition("I have waited for for a long time. "), "for");
    EXPECT_EQ(doubled_preposition("He listened to to the end."), "to");
    EXPECT_EQ(doubled_preposition("I have waited for a long time. "), "");
    EXPECT_EQ(doubled_preposition("He gave in in the end."), "");
    EXPECT_EQ(doubled_preposition("I waited for forever."), "");
}

TEST(StrandedPreposition, NoVerbWithoutAnObjectDoublesItsPreposition) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    std::set<std::string> verbs;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 3 || line.fields[1] != "vt" || line.fields[0].find('|') != std::string::npos)
            continue;
        const std::vector<std::string> words = words_of(line.fields[2]);
        if (words.size() >= 2 && prepositions.contains(words.back())) verbs.insert(line.fields[0]);
    }
    ASSERT_GE(verbs.size(), 300u);
    const char* const frames[][2] = {{"我", "了很久."},
                                     {"我", "了一個小時."},
                                     {"我在家", "了很久."},
                                     {"我", "到晚上."},
                                     {"我想", "很久."}};
    std::vector<std::string> failures;
    std::size_t tried = 0;
    for (char mode : {'b', '0'}) {
        for (const std::string& verb : verbs) {
            for (const auto& frame : frames) {
                const std::string sentence = frame[0] + verb + frame[1];
                const std::string bytes = big5(sentence);
                if (bytes.empty()) continue;
                ++tried;
                const std::string english = codepage::big5_to_utf8(starter.english(bytes, mode));
                if (!doubled_preposition(english).empty())
                    failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
            }
        }
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << tried
                                  << " translations double a preposition, among them:\n"
                                  << shown;
}

}  // namespace
}  // namespace talmo
