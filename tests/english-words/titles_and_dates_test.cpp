// Titles and dates as a user types them, given to the engine as the host gives them, through the
// whole engine and the starter dictionary. A title, of one work or of two joined by the middle
// dot, in any of its brackets and with any of the dots that the host reads as one, keeps the
// English of its words within its marks, in their order, the dot between the two, and no
// Chinese; and a month after a year, however the year's digits are written, is the name of the
// month, never its plural.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"
#include "tools/talmo/host_text.h"

namespace talmo {
namespace {

// The English of a line typed in UTF-8, in UTF-8, or "" where it has none.
std::string english_of(sweeps::StarterEngine& starter, const std::string& typed, char mode) {
    const std::string big5 = sweeps::big5(host::to_rule_forms(typed));
    if (big5.empty()) return "";
    return codepage::big5_to_utf8(starter.english(big5, mode));
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool keeps_chinese(const std::string& utf8) { return text::holds_chinese_character(sweeps::big5(utf8)); }

// A part of a title: its Chinese, and the English of its words in their order.
struct Part {
    std::string chinese;
    std::vector<std::string> english;
};

// The works that the dictionary knows by name, the volumes of a book, and titles of two nouns
// joined by 與 ("war and peace"), each word with its first noun meaning.
std::vector<Part> title_parts() {
    std::map<std::string, std::string> nouns;
    std::vector<Part> parts;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 3 || line.fields[1] != "noun") continue;
        nouns.emplace(line.fields[0], line.fields[2]);
        const bool work = line.fields.size() > 3 && line.fields[3] == "gHn";
        const bool volume = line.fields[0] == "上冊" || line.fields[0] == "中冊" || line.fields[0] == "下冊";
        if (work || volume) parts.push_back({line.fields[0], {line.fields[2]}});
    }
    const char* const joined[][2] = {
        {"戰爭", "和平"}, {"老人", "海"}, {"父親", "兒子"}, {"山", "水"}, {"貓", "狗"}, {"城市", "森林"}};
    for (const auto& pair : joined)
        parts.push_back({std::string(pair[0]) + "與" + pair[1], {nouns[pair[0]], nouns[pair[1]]}});
    return parts;
}

// Where the English of the words of a part stands in text, each after the one before, from the
// position from on (folded to lower case); npos where one is missing.
std::size_t find_in_order(const std::string& text, const Part& part, std::size_t from) {
    std::size_t at = from;
    for (const std::string& word : part.english) {
        at = text.find(lower(word), at);
        if (at == std::string::npos) return at;
        at += word.size();
    }
    return at;
}

// The brackets as typed, and as the English shows them.
struct Brackets {
    const char* name;
    const char* opening;
    const char* closing;
    const char* english_opening;
    const char* english_closing;
};

const Brackets brackets[] = {
    {"book_title", "《", "》", "<", ">"},
    {"corner_quotes", "「", "」", "\"", "\""},
    {"round_brackets", "（", "）", "(", ")"},
};

// The middle dot as it is typed; the host reads each as the one the engine knows.
const char* const dots[] = {"·", "‧", "・", "•"};

struct TitleCase {
    const Brackets* brackets;
    char mode;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.brackets->name << ", mode " << c.mode; }

class Sweep : public ::testing::Test {
protected:
    static void SetUpTestSuite() { starter_ = new sweeps::StarterEngine(); }
    static void TearDownTestSuite() { delete starter_; }
    static sweeps::StarterEngine* starter_;
};

sweeps::StarterEngine* Sweep::starter_ = nullptr;

// The English of a title of these parts: the opening mark, apart from any text before it, the
// words of each part, a dot between two parts, and the closing mark, in this order.
bool keeps_the_title(const std::string& english, const Brackets& marks,
                     const std::vector<const Part*>& parts) {
    const std::size_t npos = std::string::npos;
    const std::string folded = lower(english);
    const std::size_t opening = english.find(marks.english_opening);
    if (opening == npos || (opening > 0 && english[opening - 1] != ' ')) return false;
    std::size_t at = opening + 1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && (at = english.find("·", at)) == npos) return false;
        if ((at = find_in_order(folded, *parts[i], at)) == npos) return false;
    }
    return english.find(marks.english_closing, at) != npos;
}

class TitleSweep : public Sweep, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleSweep, KeepsTheEnglishOfItsParts) {
    ASSERT_TRUE(starter_->opened);
    const TitleCase c = GetParam();
    const std::vector<Part> parts = title_parts();
    ASSERT_GE(parts.size(), 20u);
    std::vector<std::vector<const Part*>> titles;
    for (const Part& first : parts) {
        titles.push_back({&first});
        for (const Part& second : parts)
            if (first.chinese != second.chinese) titles.push_back({&first, &second});
    }
    const std::string frames[][2] = {{"", ""}, {"我讀了", "。"}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const std::vector<const Part*>& title : titles) {
        std::string typed_title = c.brackets->opening + title[0]->chinese;
        if (title.size() > 1) typed_title += dots[count++ % std::size(dots)] + title[1]->chinese;
        typed_title += c.brackets->closing;
        for (const auto& frame : frames) {
            const std::string typed = frame[0] + typed_title + frame[1];
            const std::string english = english_of(*starter_, typed, c.mode);
            if (!keeps_the_title(english, *c.brackets, title) || keeps_chinese(english))
                failures.push_back(typed + ": " + english);
        }
    }
    EXPECT_TRUE(starter_->host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " titles lose English, among them:\n" << shown;
}

std::vector<TitleCase> title_cases() {
    std::vector<TitleCase> cases;
    for (const Brackets& b : brackets)
        for (char mode : {'a', 'b', '0'}) cases.push_back({&b, mode});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleSweep, ::testing::ValuesIn(title_cases()), [](const auto& info) {
    return std::string(info.param.brackets->name) + "_mode_" + info.param.mode;
});

// The English as a reader compares it: blanks folded to one, none at either end, in lower case.
std::string folded_words(const std::string& english) {
    std::string out;
    for (char c : lower(english)) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Text with every place where one stands replaced by the other.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A frame around a title: the sentence, with %s where the title stands.
std::string framed(const std::string& frame, const std::string& title) {
    return replaced(frame, "%s", title);
}

// A title in the full analysis is the noun phrase that its words make: the sentence reads as it
// does without the marks, the title's English standing between them.
struct TitleInSentence {
    const char* kind;
    const char* frame;
    const char* title;
    const char* english;
};

const TitleInSentence titles_in_sentences[] = {
    {"subject", "%s很長。", "紅樓夢", "Dream of the Red Chamber"},
    {"object", "我讀了%s。", "紅樓夢", "Dream of the Red Chamber"},
    {"object_of_a_liking", "他喜歡%s。", "水滸傳", "Water Margin"},
    {"subject_of_what_is_said", "他說%s很好看。", "紅樓夢", "Dream of the Red Chamber"},
    {"subject_after_you_yu", "由於%s很長，我沒有讀。", "紅樓夢", "Dream of the Red Chamber"},
    {"subject_after_yin_wei", "因為%s很長，我沒有讀。", "水滸傳", "Water Margin"},
    {"owner_before_de", "%s的作者是曹雪芹。", "紅樓夢", "Dream of the Red Chamber"},
    {"words_as_subject", "%s很長。", "徵信新聞", "the news of credit reporting"},
    {"words_as_object", "我讀了%s。", "徵信新聞", "the news of credit reporting"},
    {"words_of_what_is_said", "他說%s很好看。", "徵信新聞", "the news of credit reporting"},
    {"words_after_yin_wei", "因為%s很長，我沒有讀。", "徵信新聞", "the news of credit reporting"},
};

void PrintTo(const TitleInSentence& c, std::ostream* out) {
    *out << c.kind << ": " << c.frame << ", " << c.title;
}

class TitleInSentenceTable : public Sweep, public ::testing::WithParamInterface<TitleInSentence> {};

TEST_P(TitleInSentenceTable, ReadsAsTheNounPhraseOfItsWords) {
    ASSERT_TRUE(starter_->opened);
    const TitleInSentence& c = GetParam();
    const std::string plain = folded_words(english_of(*starter_, framed(c.frame, c.title), 'b'));
    const std::string english = lower(c.english);
    ASSERT_NE(plain.find(english), std::string::npos) << plain;
    const std::string marked =
        folded_words(english_of(*starter_, framed(c.frame, std::string("《") + c.title + "》"), 'b'));
    EXPECT_EQ(marked, replaced(plain, english, "< " + english + " >"));
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleInSentenceTable, ::testing::ValuesIn(titles_in_sentences),
                         [](const auto& info) { return std::string(info.param.kind); });

// The works that the dictionary knows, alone and as the first volume, in sentences where they
// stand as subject, object, the subject of what is said, after 由於 and after 名為: the title
// stays whole, "< " and its English and " >", no comma follows its opening mark, and the words
// of the frame keep their English.
struct TitleFrame {
    const char* frame;
    std::vector<std::string> kept;
};

class TitleFrameSweep : public Sweep, public ::testing::WithParamInterface<char> {};

TEST_P(TitleFrameSweep, KeepsTheTitleWholeInItsSentence) {
    ASSERT_TRUE(starter_->opened);
    const char mode = GetParam();
    const TitleFrame frames[] = {
        {"%s很長。", {"long"}},
        {"我讀了%s。", {"read"}},
        {"他說%s很好看。", {"he", "good-looking"}},
        {"由於%s很長，我沒有讀。", {"because", "long", "not read"}},
        {"他拍了一部名為%s的電影。", {"shot", "named", "film"}},
    };
    std::vector<std::string> failures;
    std::size_t works = 0;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 4 || line.fields[1] != "noun" || line.fields[3] != "gHn") continue;
        ++works;
        const std::string name = line.fields[0], english = lower(line.fields[2]);
        const std::pair<std::string, std::string> titles[] = {
            {"《" + name + "》", "< " + english + " >"},
            {"《" + name + "·上冊》", "< " + english + " · first volume >"},
        };
        for (const auto& [title, shown] : titles)
            for (const TitleFrame& frame : frames) {
                const std::string typed = framed(frame.frame, title);
                const std::string got = folded_words(english_of(*starter_, typed, mode));
                bool keeps = got.find(shown) != std::string::npos && got.find("<,") == std::string::npos &&
                             got.find("< ,") == std::string::npos && !keeps_chinese(got);
                for (const std::string& word : frame.kept)
                    keeps = keeps && got.find(word) != std::string::npos;
                if (!keeps) failures.push_back(typed + ": " + got);
            }
    }
    EXPECT_GE(works, 10u);
    EXPECT_TRUE(starter_->host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " sentences break their title, among them:\n"
                                  << shown;
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleFrameSweep, ::testing::Values('b', '0'),
                         [](const auto& info) { return std::string("mode_") + info.param; });

// A pronoun after 等 is no kind of others that the pronoun before it is one of: 《我等你》 is "< I
// wait for you >", never "me and other you", in a title, after a verb, asked and said alone.
class PronounWaitsSweep : public Sweep, public ::testing::WithParamInterface<char> {};

TEST_P(PronounWaitsSweep, APronounAfterDengIsNoKindOfOthers) {
    ASSERT_TRUE(starter_->opened);
    const char mode = GetParam();
    const char* frames[] = {
        "《%s》", "我讀了《%s》。", "你讀過《%s》嗎？", "《%s》很好看。", "%s很好。", "是不是%s？"};
    const char* pronouns[] = {"我", "你", "他", "她"};
    std::vector<std::string> failures;
    for (const char* first : pronouns)
        for (const char* second : pronouns) {
            if (std::string(first) == second) continue;
            for (const char* frame : frames) {
                const std::string typed = framed(frame, std::string(first) + "等" + second);
                const std::string got = folded_words(english_of(*starter_, typed, mode));
                if (got.find("and other") != std::string::npos || keeps_chinese(got))
                    failures.push_back(typed + ": " + got);
            }
        }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " read a pronoun as others, among them:\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(Titles, PronounWaitsSweep, ::testing::Values('b', '0'),
                         [](const auto& info) { return std::string("mode_") + info.param; });

// A year as it is written: in numerals, with either round zero, with 零, in digits, in full-width
// digits; and the number it is.
struct Year {
    const char* typed;
    const char* number;
};

const Year years[] = {
    {"一九九五年", "1995"},
    {"二〇二六年", "2026"},
    {"二○○四年", "2004"},
    {"二零零八年", "2008"},
    {"1995年", "1995"},
    {"１９９５年", "1995"},
};

const char* const month_numerals[] = {
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};

// The name, and no letter after it: "Augusts" and "Januaries" are plurals.
bool holds_the_name(const std::string& english, const std::string& name) {
    for (std::size_t at = english.find(name); at != std::string::npos; at = english.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if (end == english.size() || !std::isalpha(static_cast<unsigned char>(english[end]))) return true;
    }
    return false;
}

class DateSweep : public Sweep, public ::testing::WithParamInterface<char> {};

TEST_P(DateSweep, AMonthAfterAYearIsItsName) {
    ASSERT_TRUE(starter_->opened);
    const char mode = GetParam();
    const std::string frames[][2] = {{"", ""}, {"他", "來了。"}};
    std::vector<std::string> failures;
    for (const Year& year : years) {
        for (int month = 0; month < 12; ++month) {
            const std::string months[] = {std::string(month_numerals[month]) + "月",
                                          std::to_string(month + 1) + "月"};
            for (const std::string& typed_month : months) {
                for (const char* day : {"", "十日", "３日"}) {
                    for (const auto& frame : frames) {
                        const std::string typed = frame[0] + year.typed + typed_month + day + frame[1];
                        const std::string english = english_of(*starter_, typed, mode);
                        if (!holds_the_name(english, sweeps::month_names[month]) ||
                            english.find(year.number) == std::string::npos || keeps_chinese(english))
                            failures.push_back(typed + ": " + english);
                    }
                }
            }
        }
    }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " dates lose their month, among them:\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(Dates, DateSweep, ::testing::Values('a', 'b', '0'),
                         [](const auto& info) { return std::string("mode_") + info.param; });

}  // namespace
}  // namespace talmo
