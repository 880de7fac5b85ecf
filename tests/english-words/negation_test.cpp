// 不 after a personal pronoun, through the whole engine and the starter dictionary: the English
// never reads "he not should" or "I not do", with a verb, a modal or a form of be right after a
// pronoun and not; a modal and be take not after them, any other verb takes do. Swept over the
// pronouns, the modal auxiliaries and a run of the verbs and adjectives of the dictionary, in
// frames where the phrase by phrase reading (mode 0), and the pieces after the full analysis, leave
// 不 a word by itself between the subject and its predicate; in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;
using sweeps::words_of;

// The first word of an English meaning, in lower case.
std::string first_word(const std::string& english) {
    std::string word;
    for (const char ch : english) {
        if (ch == ' ') break;
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return word;
}

TEST(NotAfterAPronoun, TakesDoOrStandsAfterTheModalOrBe) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);

    // The words after not that English never has there: be, the modals, do, and the verbs swept.
    std::set<std::string> never_after_not = {"be",    "is",   "am",    "are",   "was",    "were", "can",
                                             "could", "will", "would", "shall", "should", "may",  "might",
                                             "must",  "dare", "have",  "do",    "does",   "did"};
    const std::set<std::string> modals = {"can", "will", "should", "may", "dare", "have"};
    // The modal auxiliaries of the dictionary, but those that hold a negation of their own.
    const char* const negations[] = {"不", "沒", "未", "別"};
    std::vector<std::string> auxiliaries, verbs, adjectives;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 3) continue;
        const std::string& word = line.fields[0];
        const std::string& english = line.fields[2];
        const bool negated = std::any_of(std::begin(negations), std::end(negations), [&](const char* n) {
            return word.find(n) != std::string::npos;
        });
        if (big5(word).empty()) continue;
        if (line.file == "auxiliaries.dict" && line.fields[1] == "aux" && !negated &&
            modals.count(first_word(english)) && english != "have") {
            auxiliaries.push_back(word);
        } else if (line.file == "verbs.dict" && (line.fields[1] == "vt" || line.fields[1] == "vi") &&
                   verbs.size() < 80) {
            verbs.push_back(word);
            never_after_not.insert(first_word(english));
        } else if (line.file == "adjectives.dict" && line.fields[1] == "adj" && adjectives.size() < 40) {
            adjectives.push_back(word);
        }
    }
    ASSERT_GE(auxiliaries.size(), 20u);
    ASSERT_EQ(verbs.size(), 80u);
    ASSERT_EQ(adjectives.size(), 40u);

    std::vector<std::string> sentences;
    for (const std::string pronoun : {"我", "你", "他", "她", "它", "我們", "你們", "他們"}) {
        for (const std::string& m : auxiliaries)
            for (const std::string& line : {pronoun + "不" + m + "去",
                                            pronoun + "不" + m + "大聲說話",
                                            pronoun + "不那麼" + m + "打網球",
                                            "下次" + pronoun + "不" + m + "去了"})
                sentences.push_back(line);
        for (const std::string& v : verbs)
            for (const std::string& line : {pronoun + "不" + v,
                                            pronoun + "不" + v + "了",
                                            "下次" + pronoun + "不" + v + "了",
                                            pronoun + "不那麼" + v,
                                            pronoun + "不" + v + "這裡發生了什麼事"})
                sentences.push_back(line);
        for (const std::string& a : adjectives)
            for (const std::string& line : {pronoun + "不" + a, "下次" + pronoun + "不" + a + "了"})
                sentences.push_back(line);
    }

    const std::set<std::string> pronouns = {"i", "you", "he", "she", "it", "we", "they"};
    std::vector<std::string> failures;
    for (const char mode : {'0', 'b'}) {
        for (const std::string& sentence : sentences) {
            const std::string english = codepage::big5_to_utf8(starter.english(big5(sentence), mode));
            const std::vector<std::string> words = words_of(english);
            for (std::size_t i = 0; i + 2 < words.size(); ++i) {
                if (pronouns.count(words[i]) && words[i + 1] == "not" &&
                    never_after_not.count(words[i + 2])) {
                    failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
                    break;
                }
            }
        }
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    std::ostringstream shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown << failures[i] << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << 2 * sentences.size()
                                  << " translations put not before the verb, among them:\n"
                                  << shown.str();
}

}  // namespace
}  // namespace talmo
