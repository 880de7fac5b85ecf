// One engine over the build's starter dictionary for a whole suite of sweeps, and the English it
// gives a sentence.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/api/engine.h"
#include "tests/hostile/grammar_words.h"
#include "tests/support/test_host.h"
#include "tools/common/codepage.h"
#include "tools/talmo/host_text.h"

namespace talmo::sweeps {

class StarterEngine {
public:
    StarterEngine() {
        auto owned = std::make_unique<testing::TestHost>();
        host = owned.get();
        engine = std::make_unique<Engine>(std::move(owned));
        opened = engine->open_dictionaries(OpenVariant::main_only, TALMO_DICTIONARY_DIR) == 1;
    }

    // The English of a BIG5 sentence, with the working memory it built given back.
    std::string english(const std::string& big5, char mode) {
        const std::uint32_t mark = engine->mark();
        std::string english = engine->translate(big5.c_str(), 100'000, 1, mode);
        engine->release(mark);
        return english;
    }

    testing::TestHost* host = nullptr;  // its error boxes
    std::unique_ptr<Engine> engine;
    bool opened = false;
};

// UTF-8 text in BIG5, or "" where BIG5 lacks some of it.
inline std::string big5(std::string_view utf8) {
    codepage::Big5Conversion converted = codepage::utf8_to_big5(utf8);
    return converted.ok() ? converted.bytes : std::string();
}

// The English of a line typed in UTF-8, its marks as the host hands them over, in UTF-8 and
// without blanks at its end.
inline std::string typed_english(StarterEngine& starter, const std::string& typed, char mode) {
    std::string english = codepage::big5_to_utf8(starter.english(big5(host::to_rule_forms(typed)), mode));
    while (!english.empty() && english.back() == ' ') english.pop_back();
    return english;
}

// One starter engine for a test program's sweeps, opened at its first use.
inline StarterEngine& shared_starter() {
    static StarterEngine engine;
    return engine;
}

// The English of a typed line through the shared starter engine.
inline std::string typed_english(const std::string& typed, char mode) {
    return typed_english(shared_starter(), typed, mode);
}

// The numerals of the digits, 零 first.
inline constexpr const char* digit_characters[] = {
    "零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// A number from 1 to 9999 in numerals with units, as it is counted: 三千零五, 十二, 一百二十. After a 零
// or a larger group (`head` false) a ten is written in full, 一十二; `two` writes 兩 for a 2 before
// 千 or 百.
inline std::string counted(int value, bool head = true, bool two = false) {
    static const char* const units[] = {"千", "百", "十", ""};
    const int places[] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
    std::string out;
    bool zero_pending = false;
    for (int i = 0; i < 4; ++i) {
        if (places[i] == 0) {
            zero_pending = !out.empty();
            continue;
        }
        if (zero_pending) out += "零";
        zero_pending = false;
        // 十二, not 一十二, at the head.
        if (!(i == 2 && places[i] == 1 && out.empty() && head))
            out += (two && places[i] == 2 && i < 2) ? "兩" : digit_characters[places[i]];
        out += units[i];
    }
    return out;
}

// An idiom that every number takes (`num_idiom|公里`): the form after the number, its class, its
// English and its letters.
struct NumberIdiom {
    std::string form, word_class, english, letters;
};

// The number idioms of the dictionary sources in their order, but the adverb of a form that is
// also a measure word: how often (三次 "3 times") is no English of a measure that counts things.
inline std::vector<NumberIdiom> number_idioms() {
    const std::string key = "num_idiom|";
    const std::vector<SourceLine> lines = dictionary_source_lines(TALMO_DICTIONARY_SOURCES);
    std::vector<std::string> measured;
    for (const SourceLine& line : lines)
        if (line.fields.size() >= 3 && line.fields[0].rfind(key, 0) == 0 && line.fields[1] != "adv")
            measured.push_back(line.fields[0]);
    std::vector<NumberIdiom> idioms;
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 3 || line.fields[0].rfind(key, 0) != 0) continue;
        if (line.fields[1] == "adv" &&
            std::find(measured.begin(), measured.end(), line.fields[0]) != measured.end())
            continue;
        idioms.push_back({line.fields[0].substr(key.size()),
                          line.fields[1],
                          line.fields[2],
                          line.fields.size() > 3 ? line.fields[3] : ""});
    }
    return idioms;
}

// The text with A-Z in lower case.
inline std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The words of an English text, in lower case, an apostrophe kept inside a word.
inline std::vector<std::string> words_of(const std::string& english) {
    std::vector<std::string> words;
    std::string word;
    for (const char ch : english + " ") {
        if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// What comes before and after a text in a sentence.
struct Frame {
    const char* before;  // UTF-8
    const char* after;
};

// A sentence and what its English must hold: every text of `held`, and no match of `refused`, both
// ignoring case.
struct Expected {
    std::string sentence;  // UTF-8
    std::vector<std::string> held;
    std::string refused;  // a regular expression, matched ignoring case; "" refuses nothing
};

// Each text in each frame, each with what its English must hold.
inline std::vector<Expected> framed(const std::vector<Expected>& texts, const std::vector<Frame>& frames) {
    std::vector<Expected> out;
    for (const Expected& text : texts)
        for (const Frame& frame : frames)
            out.push_back({frame.before + text.sentence + frame.after, text.held, text.refused});
    return out;
}

// Fails where a sweep of `count` lines found any failures, showing the first twenty: "3 of 120
// lines fail, among them: ...".
inline void report(const std::vector<std::string>& failures, std::size_t count, const char* what) {
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines " << what
                                  << ", among them:\n"
                                  << shown;
}

// Translates every sentence in the mode and fails with the first twenty whose English misses what
// it must hold or matches what it refuses; no sentence may raise an error box. A typed sentence
// reaches the engine with its marks as the host hands them over (、 〇 ？ as the host reads them).
inline void expect_english(StarterEngine& starter, const std::vector<Expected>& sentences, char mode,
                           bool typed = false) {
    std::vector<std::string> failures;
    for (const Expected& expected : sentences) {
        const std::string bytes = big5(typed ? host::to_rule_forms(expected.sentence) : expected.sentence);
        ASSERT_FALSE(bytes.empty()) << expected.sentence;
        const std::string english = codepage::big5_to_utf8(starter.english(bytes, mode));
        std::string why;
        for (const std::string& held : expected.held)
            if (lower(english).find(lower(held)) == std::string::npos) why += " no \"" + held + "\"";
        if (!expected.refused.empty() &&
            std::regex_search(english, std::regex(expected.refused, std::regex::icase)))
            why += " a match of " + expected.refused;
        if (!why.empty()) failures.push_back(expected.sentence + ": " + english + " (" + why + " )");
    }
    EXPECT_TRUE(starter.host->boxes.empty());
    report(failures, sentences.size(), "fail");
}

// A mode of a sweep: 'b' with the clock stopped, the full analysis; '0', the quick one alone.
struct Mode {
    const char* name;
    char mode;
};

inline void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name << ", mode " << mode.mode; }

// Both modes, named for the test names.
inline constexpr Mode both_modes[] = {{"full", 'b'}, {"quick", '0'}};

// The fixture of a sweep in each mode, over one engine for the whole suite.
class ModeSweep : public ::testing::TestWithParam<Mode> {
protected:
    static void SetUpTestSuite() {
        starter_ = new StarterEngine();
        ASSERT_TRUE(starter_->opened);
    }
    static void TearDownTestSuite() {
        delete starter_;
        starter_ = nullptr;
    }

    void sweep(const std::vector<Expected>& sentences) {
        expect_english(*starter_, sentences, GetParam().mode);
    }
    // The sentences as typed to the host.
    void sweep_typed(const std::vector<Expected>& sentences) {
        expect_english(*starter_, sentences, GetParam().mode, true);
    }

    inline static StarterEngine* starter_ = nullptr;
};

// The months' names in English, January first.
inline constexpr const char* month_names[] = {"January",
                                              "February",
                                              "March",
                                              "April",
                                              "May",
                                              "June",
                                              "July",
                                              "August",
                                              "September",
                                              "October",
                                              "November",
                                              "December"};

}  // namespace talmo::sweeps
