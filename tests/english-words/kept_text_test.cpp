// The English keeps what the user typed and adds nothing of the engine's own: no slot code of an
// idiom's English (%1), no Chinese character and no character of the rows that BIG5 leaves to each
// user's own, and every number typed. Swept over each word whose English takes a slot, followed by
// every slot code and every marker that an English may hold before one; over an ASCII name, one
// character and Ltd, Inc or Co; and over user-defined characters in a few frames. Through the full
// analysis, with the clock stopped, and through the quick one of mode 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/api/engine.h"
#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;

// The codes of an idiom's form that stand for a slot, and the markers that an English may write
// before a slot's placeholder (序%1, its ordinal), in UTF-8.
const std::vector<std::string> slot_codes = {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15", "16"};
const std::vector<std::string> markers = {"復", "賓", "序", "月", "冠", "折", "屬", "年", "英", "分"};

// What a user may type where a slot stands: each code, runs of them, each marker, a marker and a
// code.
std::vector<std::string> typed_in_a_slot() {
    std::vector<std::string> typed = slot_codes;
    for (const char* run : {"11 14", "15 16", "1 2", "3 15"}) typed.push_back(run);
    for (const std::string& marker : markers) {
        typed.push_back(marker);
        typed.push_back(marker + "15");
    }
    return typed;
}

// Where an English refers to a slot, the form of its word, after the number that a form of the
// key num_idiom follows (5 here): 第11 14, 星期15; 5 and 比11.
struct Form {
    std::string number, text;
};

std::vector<Form> forms_with_slots() {
    const std::regex placeholder("%[1-9]");
    std::set<std::pair<std::string, std::string>> forms;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 3 || !std::regex_search(line.fields[2], placeholder)) continue;
        const std::string& word = line.fields[0];
        const std::size_t bar = word.find('|');
        if (bar == std::string::npos) forms.insert({"", word});
        if (bar != std::string::npos && word.substr(0, bar) == "num_idiom")
            forms.insert({"5", word.substr(bar + 1)});
    }
    std::vector<Form> result;
    for (const auto& [number, text] : forms) result.push_back({number, text});
    return result;
}

// The form with the text typed in place of its first slot and the rest cut off, and with the text
// typed in place of every slot: 第15, 第15 15; 5點15, 5點15分.
std::vector<std::string> typed_after(const Form& form, const std::string& typed) {
    static const std::regex code("[0-9]+( [0-9]+)*");
    std::smatch first;
    if (!std::regex_search(form.text, first, code)) return {};
    return {form.number + first.prefix().str() + typed,
            form.number + std::regex_replace(form.text, code, typed)};
}

// What the English lacks or adds: "" when it is sound.
std::string fault(const std::string& typed_utf8, const std::string& english_big5) {
    if (text::holds_chinese_character(english_big5)) return "a Chinese or user-defined character";
    const std::string english = codepage::big5_to_utf8(english_big5);
    if (std::regex_search(english, std::regex("%[0-9]"))) return "a slot code";
    std::set<std::string> numbers;
    const std::regex digits("[0-9]+");
    for (std::sregex_iterator at(english.begin(), english.end(), digits), end; at != end; ++at)
        numbers.insert(at->str());
    for (std::sregex_iterator at(typed_utf8.begin(), typed_utf8.end(), digits), end; at != end; ++at) {
        const std::string number = at->str();
        if (numbers.count(number) != 0) continue;
        // The minutes of a time of day have two digits: 5時1分 is "5:01".
        if (number.size() == 1 && english.find(":0" + number) != std::string::npos) continue;
        // A month's number may be its name: 5月15日 is "May 15".
        const int value = number.size() <= 2 ? std::stoi(number) : 0;
        if (value >= 1 && value <= 12 && english.find(sweeps::month_names[value - 1]) != std::string::npos)
            continue;
        return "no " + number;
    }
    return "";
}

struct Frame {
    const char* before;  // UTF-8
    const char* after;
};

struct Case {
    const char* name;
    char mode;  // 'b' with the clock stopped: the full analysis; '0': the quick one alone
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name << ", mode " << c.mode; }

class KeptText : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        starter_ = new sweeps::StarterEngine();
        ASSERT_TRUE(starter_->opened);
    }
    static void TearDownTestSuite() { delete starter_; }

    static std::string english(const std::string& sentence_big5, char mode) {
        return starter_->english(sentence_big5, mode);
    }

    // Each text, UTF-8 or (where bytes are given) BIG5 as it stands, in each frame.
    void sweep(const std::vector<std::string>& texts, const std::vector<Frame>& frames, char mode,
               bool already_big5 = false) {
        std::vector<std::string> failures;
        for (const std::string& text : texts) {
            for (const Frame& frame : frames) {
                const std::string bytes =
                    big5(frame.before) + (already_big5 ? text : big5(text)) + big5(frame.after);
                ASSERT_FALSE(bytes.empty()) << text;
                const std::string typed = already_big5 ? std::string(frame.before) + frame.after
                                                       : frame.before + text + frame.after;
                const std::string got = english(bytes, mode);
                const std::string why = fault(typed, got);
                if (!why.empty())
                    failures.push_back(codepage::big5_to_utf8(bytes) + ": " + codepage::big5_to_utf8(got) +
                                       " (" + why + ")");
            }
        }
        EXPECT_TRUE(starter_->host->boxes.empty());
        std::string shown;
        for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i)
            shown += failures[i] + "\n";
        EXPECT_TRUE(failures.empty())
            << failures.size() << " of " << texts.size() * frames.size() << " sentences fail, among them:\n"
            << shown;
    }

    static sweeps::StarterEngine* starter_;
};

sweeps::StarterEngine* KeptText::starter_ = nullptr;

const std::vector<Frame> alone_and_in_a_clause = {{"", ""}, {"他", "來"}};

TEST_P(KeptText, SlotCodesAndMarkersTypedAfterAWordThatTakesASlot) {
    const std::vector<Form> forms = forms_with_slots();
    ASSERT_GE(forms.size(), 10u);
    std::vector<std::string> texts;
    for (const Form& form : forms)
        for (const std::string& typed : typed_in_a_slot())
            for (const std::string& text : typed_after(form, typed)) texts.push_back(text);
    ASSERT_GE(texts.size(), 400u);
    sweep(texts, alone_and_in_a_clause, GetParam().mode);
}

TEST_P(KeptText, AnAsciiNameOneCharacterAndLtdIncOrCo) {
    std::vector<std::string> texts;
    for (const char* name : {"ABC", "Alpha"})
        for (const char* character : {"的", "和", "書", "公", "司", "中"})
            for (const char* suffix : {"Ltd", "Inc", "Co"})
                for (const char* blank : {"", " "})
                    texts.push_back(std::string(name) + blank + character + blank + suffix);
    sweep(texts, {{"", ""}, {"他和", "見面了"}, {"我在", "工作"}}, GetParam().mode);
}

TEST_P(KeptText, UserDefinedCharacters) {
    // The first and last of each of BIG5's rows of user-defined characters, and one of the
    // middle, which code page 950 gives code points of private use (C6 A1 is U+F6B1).
    std::vector<std::string> characters;
    for (const char* bytes :
         {"\x81\x40", "\x8E\x40", "\xA0\xFE", "\xC6\xA1", "\xC7\xA1", "\xC8\xFE", "\xFA\x40", "\xFE\xFE"})
        characters.push_back(bytes);
    for (const char* name : {"ABC", "Alpha"}) characters.push_back(std::string(name) + "\xC6\xA1" + "Ltd");
    sweep(characters,
          {{"", ""},
           {"", "很好"},
           {"我看", ""},
           {"我", "你"},
           {"他", "走了"},
           {"三", ""},
           {"王", "明"},
           {"'", "'"},
           {"他和", "見面了"}},
          GetParam().mode,
          true);
}

// What the user types with a percent sign: a slot code of the dictionary's own, a code of a
// format, a byte written as hexadecimal in an address, a percentage.
const std::vector<std::string> percent_codes = {
    "%0", "%1", "%2", "%3", "%5", "%9", "%11", "%15", "%s", "%d", "%20", "%41", "50%"};

// The English of each sentence holds each text of its list, in this order.
struct Kept {
    const char* sentence;
    std::vector<const char*> english;
};

TEST_P(KeptText, PercentCodesComeBackAsTyped) {
    const Kept kept[] = {
        // Quoted: the English of a quotation is built of the user's own text.
        {"他說'https://example.com/a%20b'。", {"' https://example.com/a%20b'"}},
        {"請看'www.example.com/%41'。", {"' www.example.com/%41'"}},
        {"他寫了'%1'。", {"' %1'"}},
        {"他寫了'%0'。", {"' %0'"}},
        {"他寫了'a%0b'。", {"' a%0b'"}},
        {"他說'a%sb'。", {"' a%sb'"}},
        {"他說「%1」。", {"「 %1 」"}},
        {"他說\"%2\"。", {"\"%2\""}},
        {"他說「50%」。", {"「 50% 」"}},
        // Bare, and in a word that rules put together of the code and a noun.
        {"他寫了%1和%2。", {"%1", "%2"}},
        {"他寫了 %2。", {"%2"}},
        {"請輸入%d。", {"input %d"}},
        {"他在%1公司工作。", {"%1"}},
        {"ABC%1公司很大。", {"ABC%1"}},
        {"請看https://example.com/a%20b。", {"https://example.com/a%20b"}},
        {"價格漲了50%。", {"50%"}},
        // Typed where a word's English takes a slot: the code is the slot's text.
        {"星期%1", {"Week %1"}},
        {"第%2頁", {"%2"}},
        // The dictionary's own slots are filled as before.
        {"第3頁", {"3rd page"}},
        {"星期15", {"Week 15"}},
        {"5點15分", {"5:15"}},
        {"打八折", {"20% off"}},
    };
    for (const Kept& k : kept) {
        const std::string got = codepage::big5_to_utf8(english(big5(k.sentence), GetParam().mode));
        std::size_t at = 0;
        for (const char* part : k.english) {
            const std::size_t found = got.find(part, at);
            EXPECT_NE(found, std::string::npos) << k.sentence << ": " << got << " (no " << part << ")";
            if (found != std::string::npos) at = found + std::string(part).size();
        }
    }
}

// Every code comes back as typed: in quotation marks of each kind, bare between characters, and
// after every word whose English takes a slot.
TEST_P(KeptText, PercentCodesInEveryFrame) {
    const Frame frames[] = {{"他寫了'", "'。"},
                            {"他說「", "」。"},
                            {"他說\"", "\"。"},
                            {"他寫了", "。"},
                            {"他寫了", "和書。"},
                            {"他把", "寫在書上。"},
                            {"請輸入", "。"}};
    std::vector<std::pair<std::string, std::string>> typed;  // sentence, code
    for (const std::string& code : percent_codes)
        for (const Frame& frame : frames) typed.push_back({frame.before + code + frame.after, code});
    for (const Form& form : forms_with_slots())
        for (const std::string& code : percent_codes)
            for (const std::string& text : typed_after(form, code)) typed.push_back({text, code});
    ASSERT_GE(typed.size(), 400u);
    std::vector<std::string> failures;
    for (const auto& [sentence, code] : typed) {
        const std::string bytes = big5(sentence);
        ASSERT_FALSE(bytes.empty()) << sentence;
        const std::string got = codepage::big5_to_utf8(english(bytes, GetParam().mode));
        if (got.find(code) == std::string::npos) failures.push_back(sentence + ": " + got);
    }
    EXPECT_TRUE(starter_->host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << typed.size()
                                  << " sentences lose their code, among them:\n"
                                  << shown;
}

const Case cases[] = {{"full", 'b'}, {"quick", '0'}};

INSTANTIATE_TEST_SUITE_P(Sweep, KeptText, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
