// No English leaves the engine with Chinese in it. Where a rule puts a word in a class that it
// has no reading in, the word's other readings or its characters give the English; so every
// word that the rules name, and every character that the starter dictionary reads, comes out in
// English alone, as subject, as object, before and after a verb and after a number: through the
// full analysis, with the clock stopped so that it runs to its end, and through the quick one of
// mode 0, where a sentence that defeats the grammar ends up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/api/engine.h"
#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;

// The source lines of the starter dictionary: "word <tab> class <tab> English [<tab> context]".
struct DictionarySources {
    std::vector<std::string> characters;          // one-character words, BIG5, each once
    std::vector<std::string> chinese_in_english;  // the Englishes that hold Chinese, BIG5
};

DictionarySources read_sources() {
    DictionarySources sources;
    std::set<std::string> seen;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 3) continue;
        const std::string word = big5(line.fields[0]);
        const std::string english = big5(line.fields[2]);
        if (text::holds_chinese_character(english)) sources.chinese_in_english.push_back(english);
        if (word.size() == 2 && text::holds_chinese_character(word) && seen.insert(word).second)
            sources.characters.push_back(word);
    }
    return sources;
}

// The runs of Chinese characters in a BIG5 text.
std::vector<std::string> chinese_runs(std::string_view english) {
    std::vector<std::string> runs;
    std::string run;
    for (std::string_view c : text::split_chars(english)) {
        if (c.size() == 2 && text::holds_chinese_character(c)) {
            run += c;
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(run);
    return runs;
}

struct Frame {
    const char* name;
    const char* before;  // UTF-8
    const char* after;
};

const Frame frames[] = {
    {"alone", "", ""},
    {"subject", "", "很好"},
    {"object", "我看", ""},
    {"before_a_verb", "他", "走了"},
    {"after_a_verb", "他走", "了"},
    {"after_a_number", "三", ""},
};

enum class Words { of_the_rules, characters };

struct Case {
    Words words;
    const Frame* frame;
    char mode;  // 'b' with the clock stopped: the full analysis; '0': the quick one alone
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << (c.words == Words::of_the_rules ? "the rules' words" : "the characters") << " " << c.frame->name
         << ", mode " << c.mode;
}

class NoChineseLeft : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        starter_ = new sweeps::StarterEngine();
        ASSERT_TRUE(starter_->opened);
        sources_ = new DictionarySources(read_sources());
        rule_words_ = new std::vector<std::string>();
        for (const std::string& word : head_words(starter_->engine->machine()))
            if (text::holds_chinese_character(word)) rule_words_->push_back(word);
    }
    static void TearDownTestSuite() {
        delete rule_words_;
        delete sources_;
        delete starter_;
    }

    // The English of the sentence where it keeps Chinese that no dictionary English holds, else "".
    static std::string chinese_left(const std::string& sentence, char mode) {
        const std::string english = starter_->english(sentence, mode);
        for (const std::string& run : chinese_runs(english)) {
            const bool in_dictionary =
                std::any_of(sources_->chinese_in_english.begin(),
                            sources_->chinese_in_english.end(),
                            [&](const std::string& e) { return e.find(run) != std::string::npos; });
            if (!in_dictionary) return english;
        }
        return "";
    }

    static sweeps::StarterEngine* starter_;
    static DictionarySources* sources_;
    static std::vector<std::string>* rule_words_;
};

sweeps::StarterEngine* NoChineseLeft::starter_ = nullptr;
DictionarySources* NoChineseLeft::sources_ = nullptr;
std::vector<std::string>* NoChineseLeft::rule_words_ = nullptr;

TEST_P(NoChineseLeft, InTheFrame) {
    const Case c = GetParam();
    const std::vector<std::string>& words =
        c.words == Words::of_the_rules ? *rule_words_ : sources_->characters;
    ASSERT_GT(words.size(), c.words == Words::of_the_rules ? 500u : 10'000u);
    const std::string before = big5(c.frame->before), after = big5(c.frame->after);
    std::vector<std::string> failures;
    for (const std::string& word : words) {
        const std::string sentence = before + word + after;
        const std::string english = chinese_left(sentence, c.mode);
        if (!english.empty())
            failures.push_back(codepage::big5_to_utf8(sentence) + ": " + codepage::big5_to_utf8(english));
    }
    EXPECT_TRUE(starter_->host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " sentences keep Chinese, among them:\n" << shown;
}

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (Words words : {Words::of_the_rules, Words::characters})
        for (char mode : {'b', '0'})
            for (const Frame& frame : frames) cases.push_back({words, &frame, mode});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sweep, NoChineseLeft, ::testing::ValuesIn(all_cases()), [](const auto& info) {
    return std::string(info.param.words == Words::of_the_rules ? "rule_words_" : "characters_") +
           (info.param.mode == '0' ? "quick_" : "full_") + info.param.frame->name;
});

}  // namespace
}  // namespace talmo
