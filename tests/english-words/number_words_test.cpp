// Numbers with 年 and with 點, through the whole engine and the starter dictionary: a span of
// years says "year" or "years" with its number, a rough one both numbers (三四年 "3 or 4 years"),
// and a year, after an era or a reign too, says its number and no "year", while a person's name
// before a number in 年 leaves a span; a numeral, 點 and digits before each unit and measure word
// that follows a number in the dictionary is a decimal number, and a time of day stays one. Swept
// over numbers written in numerals with units, digit by digit and in ASCII, in a few frames,
// through the full analysis with the clock stopped and through the quick one of mode 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;
using sweeps::counted;
using sweeps::digit_characters;
using sweeps::Expected;
using sweeps::Frame;
using sweeps::framed;

// A number digit by digit, as years are written: 一九九五, 一八零零.
std::string digit_by_digit(int value) {
    std::string out;
    for (char digit : std::to_string(value)) out += digit_characters[digit - '0'];
    return out;
}

class NumberWords : public sweeps::ModeSweep {};

const char* const any_year = "\\byears?\\b";

TEST_P(NumberWords, ASpanOfYearsSaysYears) {
    std::vector<int> values;
    for (int value = 2; value <= 40; ++value) values.push_back(value);
    for (int value : {45, 50, 99, 100, 120, 300, 500, 1000, 1005, 3000, 5000}) values.push_back(value);
    std::vector<Expected> spans;
    for (int value : values) {
        const std::string digits = std::to_string(value);
        // Three ASCII digits alone are as often a span; only 在 or 於 make them a year.
        spans.push_back({counted(value) + "年", {digits, "years"}, ""});
        if (value < 1000) spans.push_back({digits + "年", {digits, "years"}, ""});
        for (const char* idiom : {"年前", "年後", "年來", "多年"})
            spans.push_back({counted(value) + idiom, {digits, "years"}, ""});
    }
    spans.push_back({"兩年", {"two years"}, ""});
    spans.push_back({"兩百年", {"200 years"}, ""});
    spans.push_back({"一年", {"one year"}, "years"});
    spans.push_back({"1年", {"one year"}, "years"});
    spans.push_back({"三年半", {"3 years and a half"}, ""});
    sweep(framed(spans, {{"", ""}, {"他住了", "。"}, {"我學了", "的中文。"}, {"他在台灣住了", "。"}}));
}

TEST_P(NumberWords, AYearSaysItsNumberAndNoYear) {
    std::vector<Expected> years;
    for (int value = 1900; value <= 2100; value += 3) {
        const std::string digits = std::to_string(value);
        years.push_back({digits + "年", {digits}, any_year});
        years.push_back({digit_by_digit(value) + "年", {digits}, any_year});
        years.push_back({counted(value) + "年", {digits}, any_year});
    }
    // Out of the modern span, a year written as years are: four digits, or three digit by digit.
    for (int value = 1000; value < 1900; value += 37) {
        const std::string digits = std::to_string(value);
        years.push_back({digits + "年", {digits}, any_year});
        years.push_back({digit_by_digit(value) + "年", {digits}, any_year});
    }
    for (int value : {649, 833, 907})
        years.push_back({digit_by_digit(value) + "年", {std::to_string(value)}, any_year});
    // And any number after an era (but one: the first year is 元年).
    for (const char* era : {"公元", "西元", "公元前", "西元前", "民國"}) {
        for (int value : {2, 5, 36, 99, 833, 1000, 1800, 2500}) {
            const std::string digits = std::to_string(value);
            years.push_back({era + digits + "年", {digits}, any_year});
            years.push_back({era + counted(value) + "年", {digits}, any_year});
        }
    }
    sweep(framed(years, {{"", ""}, {"他", "去了北京。"}, {"", "，他去了北京。"}}));
    // 於 or 在 before two ASCII digits gives a year of the last century, and before three a year.
    std::vector<Expected> marked;
    for (const char* preposition : {"於", "在"}) {
        for (int value : {10, 49, 85, 99})
            marked.push_back(
                {preposition + std::to_string(value) + "年", {"19" + std::to_string(value)}, any_year});
        for (int value : {100, 649, 907})
            marked.push_back({preposition + std::to_string(value) + "年", {std::to_string(value)}, any_year});
    }
    sweep(framed(marked, {{"他", "去了北京。"}, {"", "，他去了北京。"}}));
}

// One rule tells a year from a span of years, in every frame: an era or 前 before the number, or
// its writing (two or more numerals digit by digit, four ASCII digits up to 2100) make a year,
// which says its number and no "year"; counted numerals, ASCII digits past 2100, four ASCII digits
// after 有 before 的歷史, and four ASCII digits outside 1900-2100 after a verb with 了 are a span,
// which keeps "years". Each
// way of writing the number in each frame it can stand in: after 在 or 於, before 的歷史, after a
// verb with 了, before a month, before 以後.
TEST_P(NumberWords, YearsAndSpansInEveryFrame) {
    struct Form {
        std::string number;  // UTF-8, before 年
        std::string english;
        bool year;
        bool after_era;  // 前 or an era stands before the number
    };
    std::vector<Form> forms;
    for (int value : {1000, 1644, 1800, 1949, 2008, 2100}) {
        forms.push_back({std::to_string(value), std::to_string(value), true, false});
        forms.push_back({digit_by_digit(value), std::to_string(value), true, false});
    }
    for (int value : {221, 649, 907})
        forms.push_back({digit_by_digit(value), std::to_string(value), true, false});
    for (int value : {49, 87, 95})
        forms.push_back({digit_by_digit(value), "19" + std::to_string(value), true, false});
    // Two numerals that open with 零 or 〇 are a year of the 2000s.
    for (int value : {0, 5, 8, 9}) {
        const std::string ones = digit_characters[value];
        const std::string year = "200" + std::to_string(value);
        forms.push_back({"零" + ones, year, true, false});
        forms.push_back({"〇" + (value == 0 ? std::string("〇") : ones), year, true, false});
    }
    // A number of five digits or more is never a year, however it is written.
    for (int value : {12345, 19950, 20080, 31995, 99999}) {
        std::string commas = std::to_string(value);
        commas.insert(commas.size() - 3, ",");
        forms.push_back({std::to_string(value), commas, false, false});
        forms.push_back({digit_by_digit(value), commas, false, false});
    }
    forms.push_back({"一九九五零零", "199,500", false, false});
    for (int value : {55, 99, 221, 1000}) {
        forms.push_back({"前" + std::to_string(value), std::to_string(value) + " BC", true, true});
        forms.push_back({"前" + digit_by_digit(value), std::to_string(value) + " BC", true, true});
    }
    for (int value : {5, 36, 50}) {
        for (const char* era : {"公元", "民國", "康熙"})
            forms.push_back({era + counted(value), std::to_string(value), true, true});
        forms.push_back({"公元" + std::to_string(value), std::to_string(value), true, true});
    }
    for (int value : {3, 10, 25, 50, 100, 300, 1000, 3000, 5000})
        forms.push_back({counted(value), std::to_string(value), false, false});
    for (int value : {3, 12, 50, 2500, 3000, 5000})
        forms.push_back({std::to_string(value), std::to_string(value), false, false});
    forms.push_back({"兩", "two", false, false});
    forms.push_back({"三四", "3 or 4", false, false});
    struct Place {
        const char* before;
        const char* after;
        bool preposition;  // 在 or 於: ASCII digits after it are a year, two of them of the 1900s
        bool verb;         // a verb with 了: four digits outside 1900-2100 count years
        bool month;        // a month after it: only years are written there
        bool history;      // 有 … 的歷史: four ASCII digits count the years of the history
    };
    const Place places[] = {{"他在", "年去了北京。", true, false, false, false},
                            {"他於", "年去了北京。", true, false, false, false},
                            {"中國有", "年的歷史。", false, false, false, true},
                            {"這座城市擁有", "年的傳統。", false, false, false, true},
                            {"這是", "年的歷史。", false, false, false, false},
                            {"他活了", "年。", false, true, false, false},
                            {"他在美國住了", "年。", false, true, false, false},
                            {"", "年五月，他去了北京。", false, false, true, false},
                            {"他", "年以後去了北京。", false, false, false, false}};
    std::vector<Expected> sentences;
    for (const Form& form : forms) {
        // ASCII digits as written, four at most: a longer number's English has commas.
        const bool ascii = form.number == form.english;
        for (const Place& place : places) {
            if (place.preposition && ascii && !form.year && form.number.size() <= 3) continue;
            if (place.verb && form.after_era) continue;
            if (place.month && !form.year) continue;
            const std::string sentence = place.before + form.number + place.after;
            const bool counted_history = place.history && ascii && form.number.size() == 4;
            // After a verb with 了 only four ASCII digits outside the modern calendar count years
            // (他活了1000年); a year from 1900 to 2100 or one read digit by digit stays a year.
            const bool counted_after_verb =
                place.verb && ascii && (std::stoi(form.english) < 1900 || std::stoi(form.english) > 2100);
            if (form.year && !counted_after_verb && !counted_history) {
                sentences.push_back({sentence, {form.english}, any_year});
            } else {
                sentences.push_back({sentence, {form.english + " years"}, ""});
            }
        }
    }
    // A full date says its year as the year alone does, two numerals or two ASCII digits in full
    // (九五年五月一日 "May 1, 1995", 零八年五月一日 "May 1, 2008", never "May 1, 95"), alone, after
    // 在, before 的 and as a subject, its month and day in numerals or in ASCII digits.
    std::vector<Form> dated;
    for (const Form& form : forms)
        if (form.year && !form.after_era) dated.push_back(form);
    for (int value : {10, 49, 95}) {
        dated.push_back({digit_by_digit(value), "19" + std::to_string(value), true, false});
        dated.push_back({std::to_string(value), "19" + std::to_string(value), true, false});
    }
    for (int value : {0, 5, 8})
        dated.push_back({"0" + std::to_string(value), "200" + std::to_string(value), true, false});
    const Frame date_frames[] = {{"", ""}, {"他在", "去了北京。"}, {"", "的書很好。"}, {"", "是星期四。"}};
    for (const Form& form : dated)
        for (const char* month_and_day : {"年五月一日", "年5月1日"})
            for (const Frame& frame : date_frames)
                sentences.push_back({frame.before + form.number + month_and_day + frame.after,
                                     {"may 1, " + form.english},
                                     "\\bmay 1, [0-9]{1,2}\\b"});
    sweep_typed(sentences);
}

// A year after a preposition, after its era or standing alone says "in" once, before its number
// or its era, and only where it modifies something: 於1800年 "in 1800", 康熙五十年，… "in Kangxi
// 50, …", (1947年) "(1947)"; 自1960年起 takes its closing word with it, "from 1960".
TEST_P(NumberWords, AYearSaysInOnceBeforeIt) {
    const char* const doubled = "\\bin in\\b|[a-z] in [0-9]|\\( ?in |, ?\\)|\\bfrom\\b.*\\bfrom\\b";
    std::vector<Expected> sentences;
    for (const char* preposition : {"於", "截至"})
        for (const char* year : {"1800", "1995", "2004"})
            sentences.push_back({std::string(preposition) + year + "年", {year}, doubled});
    for (const char* year : {"1800", "1995"}) {
        sentences.push_back({std::string("於") + year + "年，他去了北京。", {year}, doubled});
        sentences.push_back({std::string("(") + year + "年)", {year}, doubled});
        sentences.push_back({std::string("自") + year + "年起，他住在北京。", {year}, doubled});
    }
    for (const char* era : {"康熙", "順治", "光緒", "民國"})
        for (int value : {5, 17, 32}) {
            const std::string number = counted(value);
            const std::string digits = std::to_string(value);
            sentences.push_back({era + number + "年，他去了北京。", {digits}, doubled});
            sentences.push_back({std::string("(") + era + number + "年)", {digits}, doubled});
            sentences.push_back({era + number + "年", {digits}, doubled});
        }
    sweep(sentences);
}

// The English around a year is a sentence: a year after 在 or 於, after its subject or before 以後
// and 以前 is when the verb happened, however the year is written, an era's year too (他在康熙五十年
// 去了北京 "He has gone to Beijing in Kangxi 50", no "He is in Kangxi 50" nor "His Kangxi"), and a
// year or a span before 以後 is one adverbial, "after 1995", "after 10 years", not "in 1995 later".
// A time is no agent of 是…的 ("is born in 10 years", not "is been born by 10 years"), and a list of
// times before 都在 takes no passive ("are all been").
TEST_P(NumberWords, TheEnglishAroundAYearIsASentence) {
    struct Year {
        const char* number;  // UTF-8, before 年
        const char* english;
    };
    const Year years[] = {{"1995", "1995"},
                          {"一九九五", "1995"},
                          {"九五", "1995"},
                          {"1800", "1800"},
                          {"康熙五十", "Kangxi 50"},
                          {"乾隆五", "Qianlong 5"},
                          {"洪武四", "Hongwu 4"},
                          {"公元833", "AD 833"},
                          {"民國36", "Republican era 36"},
                          {"公元前221", "221 BC"},
                          {"前221", "221 BC"}};
    struct Place {
        const char* before;
        const char* after;
        const char* held;  // before the year's English
        bool verb;         // the sentence goes to Beijing
    };
    const Place places[] = {{"他在", "年去了北京", "in ", true},
                            {"他於", "年去了北京", "in ", true},
                            {"他", "年去了北京", "in ", true},
                            {"在", "年, 他去了北京", "in ", true},
                            {"他", "年以後去了北京", "after ", true},
                            {"他", "年以前去了北京", "before ", true},
                            {"", "年以後, 他去了北京", "after ", true},
                            {"", "年以後", "after ", false},
                            {"", "年以前", "before ", false},
                            {"", "年以後？", "after ", false},
                            {"", "年以前嗎？", "before ", false},
                            {"他是", "年出生的", "born in ", false},
                            {"", "年(1947年)5月, 他去了北京", "", true}};
    const char* const refused =
        "\\bis in\\b|\\bhis\\b|\\b(in|after|before) in\\b|\\blater\\b|\\bthe "
        "past\\b|\\bbeen\\b|\\byears?\\b|, ?\\)";
    std::vector<Expected> sentences;
    for (const Year& year : years)
        for (const Place& place : places)
            sentences.push_back(
                {std::string(place.before) + year.number + place.after,
                 place.verb ? std::vector<std::string>{std::string(place.held) + year.english, "beijing"}
                            : std::vector<std::string>{std::string(place.held) + year.english},
                 refused});
    // A year after 在 that stands alone is the time of something unsaid, "In 1995", and 在去年 "Last
    // year", in every mode.
    for (const Year& year : years)
        for (const char* mark : {"", "？"})
            sentences.push_back({std::string("在") + year.number + "年" + mark,
                                 {std::string("in ") + year.english},
                                 "\\bis\\b|\\bin in\\b"});
    sentences.push_back({"在去年", {"last year"}, "\\bis\\b|\\bin\\b"});
    // Last year before 以後 and 以前, and a span, which 以前 counts back from now, before a verb and
    // alone.
    for (const char* postposition : {"以後", "以前"}) {
        const std::string english = std::string(postposition) == "以後" ? "after " : "before ";
        for (const char* subject : {"他", ""})
            sentences.push_back({std::string(subject) + "去年" + postposition + (*subject ? "去了北京" : ""),
                                 {english + "last year"},
                                 "\\blater\\b|\\bin\\b|\\bago\\b|\\bpast\\b"});
    }
    for (const char* subject : {"他", ""}) {
        const std::string verb = *subject ? "去了北京" : "";
        sentences.push_back(
            {std::string(subject) + "十年以後" + verb, {"after 10 years"}, "\\blater\\b|\\bin\\b"});
        sentences.push_back(
            {std::string(subject) + "十年以前" + verb, {"10 years ago"}, "\\bin\\b|\\bpast\\b"});
    }
    // 前 and 後 after a year, written as one (four ASCII digits up to 2100, numerals digit by digit) or
    // after an era, are before and after it, as 以前 and 以後 are: 1995年前 "before 1995",
    // 他九五年後去了北京 "after 1995", 1800年後 "after 1800", 公元833年後 "after AD 833", never "1995
    // years ago", "1800 years later" or "833 years later in AD". Before 前, ASCII digits out of the
    // modern calendar count years back: 1800年前 "1800 years ago", as 1500年前 most often means.
    for (const Year& year : years)
        for (const Place& place : {Place{"他", "年前去了北京", "before ", true},
                                   Place{"他", "年後去了北京", "after ", true},
                                   Place{"", "年前, 他去了北京", "before ", true},
                                   Place{"", "年後", "after ", false}}) {
            if (std::string(year.number) == "1800" && std::string(place.after).starts_with("年前")) {
                sentences.push_back({std::string(place.before) + year.number + place.after,
                                     {"1800 years ago"},
                                     "\\bbefore\\b"});
                continue;
            }
            sentences.push_back(
                {std::string(place.before) + year.number + place.after,
                 place.verb ? std::vector<std::string>{std::string(place.held) + year.english, "beijing"}
                            : std::vector<std::string>{std::string(place.held) + year.english},
                 refused});
        }
    // A count of days, weeks, hours or minutes is a span too, counted back: 三天以前 "three days
    // ago", not "before three days"; 明天以前 names a day, "before tomorrow".
    struct Span {
        const char* written;
        const char* english;
    };
    for (const Span& span : {Span{"三天", "days ago"},
                             Span{"十天", "10 days ago"},
                             Span{"兩個星期", "weeks ago"},
                             Span{"五小時", "5 hours ago"},
                             Span{"十分鐘", "10 minutes ago"}})
        for (const char* subject : {"他", ""})
            sentences.push_back({std::string(subject) + span.written + "以前" + (*subject ? "去了北京" : ""),
                                 {span.english},
                                 "\\bbefore\\b|\\bin\\b|\\bpast\\b"});
    sentences.push_back({"他明天以前去北京", {"before tomorrow"}, "\\bago\\b"});
    // Before 以前 的 and a noun the year is the noun's attribute, which no verb 有 joins to it: 1995年以前的
    // 中國很窮 "China before 1995 is very poor", not "1995 has very poor China of the past".
    if (GetParam().mode == 'b')
        for (const Year& year : years)
            sentences.push_back({std::string(year.number) + "年以前的中國很窮.",
                                 {std::string("china before ") + year.english},
                                 "\\bhas\\b|\\bpast\\b"});
    for (const char* number : {"十", "三"})
        sentences.push_back({std::string("他是") + number + "年出生的", {"he"}, "\\bbeen\\b|\\bby\\b"});
    for (const char* pair : {"十年和二十年", "1995年和1996年", "九五年和九六年"})
        sentences.push_back({std::string("我們") + pair + "都在這裡", {"here"}, "\\bbeen\\b"});
    sweep(sentences);
}

// Years joined by 和, 與 or 、 are a list of nouns in every mode, each year its number and no "in"
// or comma of its own, however it is written: 九五年、九五年和九五年 "1995, 1995 and 1995", not "In
// 1995,, in 1995, and 1995"; 公元833年和公元834年 "AD 833 and AD 834".
TEST_P(NumberWords, YearsJoinedAreAListOfNouns) {
    struct Year {
        const char* number;  // UTF-8, before 年
        const char* english;
    };
    const Year years[] = {{"1995", "1995"},
                          {"九五", "1995"},
                          {"一九九五", "1995"},
                          {"〇八", "2008"},
                          {"零五", "2005"},
                          {"1800", "1800"},
                          {"公元833", "AD 833"},
                          {"前221", "221 BC"},
                          {"康熙五十", "Kangxi 50"},
                          {"民國36", "Republican era 36"}};
    const char* const refused = "\\bin\\b|, ?,|\\byears?\\b";
    std::vector<Expected> sentences;
    for (const Year& year : years) {
        const std::string y = std::string(year.number) + "年", e = year.english;
        sentences.push_back({y + "、" + y + "和" + y, {e + ", " + e + " and " + e}, refused});
        for (const char* joint : {"和", "與", "、"}) {
            sentences.push_back({y + joint + "2000年", {e + " and 2000"}, refused});
            sentences.push_back({"2000年" + std::string(joint) + y, {"2000 and " + e}, refused});
        }
        sentences.push_back({y + "和2000年都很重要。", {e + " and 2000 are"}, refused});
    }
    sweep_typed(sentences);
    // A year or another time noun is a member of a list of other nouns too, first, between or
    // last: 書、1995年和筆 "book, 1995 and pen", not "book, 1995 is with pen".
    const Year times[] = {{"1995年", "1995"},
                          {"九五年", "1995"},
                          {"零八年", "2008"},
                          {"今年", "this year"},
                          {"去年", "last year"},
                          {"明天", "tomorrow"},
                          {"三天", "three days"},
                          {"十年", "10 years"}};
    const char* const no_clause = "\\bis with\\b|\\bin\\b|, ?,|\\bare\\b";
    std::vector<Expected> mixed;
    for (const Year& time : times) {
        const std::string t = time.number, e = time.english;
        mixed.push_back({"書、" + t + "和筆", {"book", e + " and pen"}, no_clause});
        mixed.push_back({"書、" + t + "、筆和紙", {"book", e, "pen and paper"}, no_clause});
        mixed.push_back({"我喜歡書、" + t + "和筆", {"i like book", e + " and pen"}, no_clause});
        mixed.push_back({"書和" + t, {"book and " + e}, no_clause});
        mixed.push_back({t + "和書", {e + " and book"}, no_clause});
    }
    sweep_typed(mixed);
}

// The letters of a noun line of the dictionary's sources: its first context field, after the word
// lists.
std::string noun_letters(const SourceLine& line) {
    if (line.fields.size() < 4 || line.fields[1] != "noun") return "";
    std::string context = line.fields[3];
    while (!context.empty() && context[0] == '(') context.erase(0, context.find(')') + 1);
    return context.substr(0, context.find(','));
}

// The words that the dictionary gives the noun letter y, an era that numbers its years: 公元, 民國
// and the reigns, 康熙; and those of persons (u) that are no era.
std::vector<std::string> dictionary_nouns(bool eras) {
    std::vector<std::string> found;
    std::set<std::string> seen;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        const std::string letters = noun_letters(line);
        const bool era = letters.find('y') != std::string::npos;
        const bool person = letters.find('u') != std::string::npos;
        if ((eras ? era : person && !era && line.file.find("people") != std::string::npos) &&
            seen.insert(line.fields[0]).second)
            found.push_back(line.fields[0]);
    }
    return found;
}

// After an era a number in 年 is one of its years, however it is written: 康熙五十年 "Kangxi 50",
// 順治十七年, 公元三四年 "AD 34".
// 後 after a year that 年 closed is "after" alone and begins no word of the keys after it (後加
// "postposition"): 2000年後加入北約 "After 2000, join NATO"; in a clause before 的 and its noun the
// year and 後 stay one adverbial of the clause, 那些2000年後加入的國家 "those countries that join
// after 2000", and in the full analysis the whole is the noun, 1990年後出生的人 "the person that is
// born after 1990". Said, asked, after a subject, as a subject and as an object.
TEST_P(NumberWords, AfterAYear後StandsAlone) {
    const std::pair<const char*, const char*> years[] = {
        {"1995", "1995"}, {"一九九五", "1995"}, {"2000", "2000"}, {"九五", "1995"}};
    std::vector<Expected> sentences;
    for (const auto& [number, english] : years) {
        const std::string year = std::string(number) + "年後";
        const std::string after = std::string("after ") + english;
        sentences.push_back({year + "加入北約.", {after, "join nato"}, "postposition"});
        sentences.push_back({year + "加入北約嗎?", {after, "join nato?"}, "postposition"});
        sentences.push_back({"他" + year + "加入了北約.", {"he has joined nato " + after}, "postposition"});
        sentences.push_back(
            {"那些" + year + "加入的國家", {"those countries that join " + after}, "postposition"});
        sentences.push_back(
            {year + "加入北約的國家很多.", {"countries that join nato", after}, "postposition"});
        if (GetParam().mode == 'b') {
            sentences.push_back({year + "出生的人", {"the person that is born " + after}, ""});
            sentences.push_back(
                {"我認識" + year + "出生的人.", {"i know the person that is born " + after}, ""});
        }
    }
    sweep(sentences);
}

// A year and the closing word after it are one time wherever they stand: 以後, 以前, 之後 and 後
// after a year are "after" and "before" it, never "later", "the past" or "afterwards" of their own
// beside "in 1995", and these or those before the year count the noun after its clause, never the
// year ("those 1995s"): 那些1995年以後加入北約的國家 "those countries that join NATO after 1995",
// 1995年以前出生的人 "the person that is born before 1995", 他在1995年之後去了北京 "after 1995"
// (never "after being in 1995"), 他是1995年後出生的 "he is born after 1995" (never "after being
// 1995"), 在1995年以後 alone "after 1995" (never "is in 1995 after"), and in
// a list 書、1995年以後和筆 "book, after 1995 and pen" (never "after 1995, and pen"). Four
// ASCII digits after a verb with 了 and before a verb say when that verb happened
// (導致了1879年推翻他的革命 "in 1879"), while 他活了1879年 counts 1879 years.
TEST_P(NumberWords, AYearAndItsClosingWordAreOneTime) {
    const std::pair<const char*, const char*> years[] = {
        {"1995", "1995"}, {"一九九五", "1995"}, {"九五", "1995"}, {"2000", "2000"}, {"1879", "1879"}};
    const std::pair<const char*, const char*> closings[] = {{"以後", "after "},
                                                            {"以前", "before "},
                                                            {"之後", "after "},
                                                            {"之前", "before "},
                                                            {"後", "after "},
                                                            {"前", "before "}};
    const char* const refused =
        "\\b[0-9]{4}s\\b|\\bin [0-9]{4}\\b|\\blater\\b|\\bthe past\\b|\\bafterwards\\b|\\bago\\b|\\bbeing "
        "in\\b|\\byears?\\b|\\bof birth\\b";
    std::vector<Expected> sentences, listed;
    for (const auto& [number, english] : years) {
        for (const auto& [closing, preposition] : closings) {
            // Before 前, four ASCII digits out of the modern calendar count years back (above).
            if (std::string(number) == "1879" && std::string(closing) == "前") continue;
            const std::string time = std::string(number) + "年" + closing;
            const std::string said = std::string(preposition) + english;
            sentences.push_back(
                {"那些" + time + "加入北約的國家", {"those countries that join nato " + said}, refused});
            sentences.push_back({time + "出生的人", {"the person that is born " + said}, refused});
            sentences.push_back(
                {"這些" + time + "出生的人", {"these people that are born " + said}, refused});
            sentences.push_back({"他在" + time + "去了北京.", {"he has gone to beijing " + said}, refused});
            sentences.push_back({"在" + time, {said}, refused + std::string("|\\bis\\b")});
            sentences.push_back({"至少在" + time, {"at least " + said}, refused + std::string("|\\bis\\b")});
            sentences.push_back(
                {"在" + time + ", 他去了北京.", {said + ", he has gone to beijing"}, refused});
            // The library's English stands a comma apart or not, as the reading made it.
            listed.push_back({time + "、現在和將來", {said, "now and the future"}, ", *,"});
            listed.push_back({"書、" + time + "和筆", {"book", said + " and pen"}, ", *and\\b"});
            sentences.push_back(
                {"我認識" + time + "出生的人.", {"i know the person that is born " + said}, refused});
            // 是 and a time before its closing word make no clause: never "born after being 1995".
            sentences.push_back({"他是" + time + "出生的", {"he is born " + said}, refused});
            sentences.push_back({"你是" + time + "出生的嗎?", {"are you born " + said + "?"}, refused});
            if (GetParam().mode == 'b')
                sentences.push_back(
                    {"他不是" + time + "出生的嗎?", {"isn't he born " + said + "?"}, refused});
        }
        // 在, the year and a clause that the closing word frames: 在1867年簽訂協約後, 他走了. "after
        // signing entente in 1867, he has gone", never "after being signing".
        sentences.push_back({std::string("在") + number + "年簽訂協約後, 他走了.",
                             {std::string("after signing entente in ") + english, "he has gone"},
                             "\\bbeing\\b"});
        for (const auto& [closing, preposition] : {std::pair{"後", "after "}, std::pair{"前", "before "}})
            sentences.push_back({std::string("在") + number + "年簽訂協約" + closing,
                                 {std::string(preposition) + "signing entente in " + english},
                                 "\\b(after|before)$"});
        sentences.push_back({std::string("那些") + number + "年加入北約的國家",
                             {std::string("those countries that join nato in ") + english},
                             "\\b[0-9]{4}s\\b|\\byears?\\b"});
    }
    for (const char* number : {"1879", "1644", "1800"}) {
        sentences.push_back({std::string("導致了") + number + "年推翻他的革命", {number}, "\\byears?\\b"});
        sentences.push_back(
            {std::string("他活了") + number + "年。", {std::string("lived ") + number + " years"}, ""});
    }
    sweep(sentences);
    sweep_typed(listed);
}

// 在, a year or a day and a clause up to a closing word frame that clause, in both modes: the year
// stays inside it (在1867年簽訂奧匈妥協協約後 "After sign Ao Xiong in 1867 to
// compromise entente"), and never opens the sentence with a comma of its own before the closing
// word is left at the end ("In 1867, sign … after"); a year before a comma still opens it.
TEST_P(NumberWords, 在AYearAndAClauseUpToAClosingWordFrameTheClause) {
    const std::pair<const char*, const char*> years[] = {
        {"1867年", "1867"}, {"1995年", "1995"}, {"一九九五年", "1995"}, {"去年", "last year"}};
    std::vector<Expected> sentences;
    for (const auto& [year, english] : years) {
        for (const char* clause : {"簽訂協約後", "加入北約以後", "簽訂奧匈妥協協約後"})
            sentences.push_back({std::string("在") + year + clause, {english}, "^(in [0-9]+|last year),"});
        // The clause is the closing word's participle object: "after signing", never "after sign".
        for (const char* clause : {"簽訂協約後", "簽訂奧匈妥協協約後", "簽訂奧匈妥協協約前"})
            sentences.push_back(
                {std::string("在") + year + clause, {" signing "}, "\\b(after|before) sign\\b"});
        sentences.push_back(
            {std::string("在") + year + ", 他去了北京.", {english + std::string(", he has gone")}, ""});
    }
    sweep(sentences);
}

TEST_P(NumberWords, AYearOfAnEraSaysItsNumber) {
    const std::vector<std::string> eras = dictionary_nouns(true);
    ASSERT_GE(eras.size(), 25u);
    std::vector<Expected> years;
    for (const std::string& era : eras) {
        for (int value : {3, 17, 32, 50}) {
            years.push_back({era + counted(value) + "年", {std::to_string(value)}, any_year});
            years.push_back({era + std::to_string(value) + "年", {std::to_string(value)}, any_year});
        }
        years.push_back({era + "三四年", {"34"}, any_year + std::string("| or ")});
    }
    sweep(framed(years, {{"", ""}, {"", "，他死了。"}}));
}

// An era before a full date goes on its year, which keeps its digits: 公元833年5月1日 "May 1, AD
// 833", 康熙五十年五月一日 "May 1, Kangxi 50" (never "May 1, 1950"), 公元前221年5月1日 and
// 前221年5月1日 "May 1, 221 BC"; alone, after 在 and as a subject.
TEST_P(NumberWords, AnEraBeforeAFullDateIsItsYears) {
    const std::vector<std::string> eras = dictionary_nouns(true);
    ASSERT_GE(eras.size(), 25u);
    std::vector<Expected> dates;
    const auto month_and_day = {"年五月一日", "年5月1日"};
    for (const std::string& era : eras) {
        const bool before_christ = era.ends_with("前");
        for (int value : {3, 17, 50, 833}) {
            const std::string year = std::to_string(value);
            for (const std::string& number : {counted(value), year})
                for (const char* rest : month_and_day)
                    dates.push_back({era + number + rest,
                                     {before_christ ? "may 1, " + year + " bc" : "may 1, ", year},
                                     before_christ ? "" : "may 1, [0-9]"});
        }
    }
    for (int value : {221, 1046, 99}) {
        const std::string year = std::to_string(value);
        for (const std::string& number : {year, digit_by_digit(value)})
            for (const char* rest : month_and_day)
                dates.push_back({"前" + number + rest, {"may 1, " + year + " bc"}, "\\bbefore\\b"});
    }
    sweep(framed(dates, {{"", ""}, {"他在", "去了北京。"}, {"", "是星期四。"}}));
}

// A person's name is no era: the years after it are counted, 小王三年沒回家 "for 3 years".
TEST_P(NumberWords, AfterAPersonsNameYearsAreASpan) {
    const std::vector<std::string> people = dictionary_nouns(false);
    ASSERT_GE(people.size(), 300u);
    std::vector<Expected> spans;
    for (const std::string& person : people) spans.push_back({person + "三年沒回家。", {"3 years"}, ""});
    for (const char* person : {"小王", "小明", "老李", "李明"})
        for (int value : {3, 10, 25})
            spans.push_back({person + counted(value) + "年沒回家。", {std::to_string(value) + " years"}, ""});
    sweep(spans);
}

// Two numerals one apart count roughly before 年 as before every other measure: 三四年 "3 or 4
// years", 七八年前 "7 or 8 years ago". Other pairs of numerals are a year of the 1900s (四九年
// 1949), and after an era so are these, as its two digits (公元三四年 "AD 34").
TEST_P(NumberWords, TwoNumeralsOneApartAreARoughCountOfYears) {
    const char* const pairs[][2] = {{"一兩", "1 or 2"},
                                    {"兩三", "2 or 3"},
                                    {"一二", "1 or 2"},
                                    {"二三", "2 or 3"},
                                    {"三四", "3 or 4"},
                                    {"四五", "4 or 5"},
                                    {"五六", "5 or 6"},
                                    {"六七", "6 or 7"},
                                    {"七八", "7 or 8"},
                                    {"八九", "8 or 9"}};
    std::vector<Expected> counts;
    for (const auto& [pair, rough] : pairs) {
        for (const char* idiom : {"年", "年前", "年後", "年來"})
            counts.push_back({pair + std::string(idiom), {rough + std::string(" years")}, ""});
        counts.push_back({pair + std::string("天"), {rough + std::string(" days")}, ""});
    }
    sweep(framed(counts, {{"", ""}, {"他住了", "。"}, {"我學了", "的中文。"}, {"他在台灣住了", "。"}}));
    std::vector<Expected> years;
    for (const auto& [pair, year] : {std::pair{"四九", "1949"},
                                     std::pair{"三五", "1935"},
                                     std::pair{"二八", "1928"},
                                     std::pair{"九五", "1995"}})
        years.push_back({pair + std::string("年"), {year}, any_year + std::string("| or ")});
    for (const char* era : {"公元", "西元", "民國"})
        for (const auto& [pair, digits] : {std::pair{"三四", "34"}, std::pair{"七八", "78"}})
            years.push_back({era + std::string(pair) + "年", {digits}, any_year + std::string("| or ")});
    sweep(framed(years, {{"", ""}, {"", "，他去了北京。"}}));
}

// Two rising numerals before a unit are a rough count of tens, hundreds, thousands or ten
// thousands: 三四十個人 "30 or 40 people", 七八千元 "7000 or 8000", never one number glued from
// both digits (340, 7800).
TEST_P(NumberWords, RoughCountsBeforeAUnitKeepBothNumbers) {
    const char* const pairs[][3] = {{"一二", "1", "2"},
                                    {"一兩", "1", "2"},
                                    {"兩三", "2", "3"},
                                    {"二三", "2", "3"},
                                    {"三四", "3", "4"},
                                    {"四五", "4", "5"},
                                    {"五六", "5", "6"},
                                    {"六七", "6", "7"},
                                    {"七八", "7", "8"},
                                    {"八九", "8", "9"}};
    const char* const units[][2] = {{"十", "0"}, {"百", "00"}, {"千", "000"}, {"萬", "0000"}};
    const char* const measures[][2] = {
        {"個人", "people"}, {"本書", "books"}, {"年", "years"}, {"天", "days"}};
    std::vector<Expected> counts;
    for (const auto& [pair, low, high] : pairs)
        for (const auto& [unit, zeros] : units)
            for (const auto& [measure, noun] : measures) {
                // 40000 is written 40,000.
                auto grouped = [&](const char* digit) {
                    std::string n = digit + std::string(zeros);
                    return n.size() > 4 ? n.substr(0, n.size() - 3) + "," + n.substr(n.size() - 3) : n;
                };
                const std::string rough = grouped(low) + " or " + grouped(high);
                const std::string glued = std::string("\\b") + low + ",?" + high + "|thousand|million";
                counts.push_back({pair + std::string(unit) + measure, {rough + " " + noun}, glued});
                counts.push_back({std::string("我等了") + pair + unit + measure + "。", {rough}, glued});
            }
    sweep(counts);
}

// 幾 beside 十 is a rough count with its own English, never 10 and several apart: 十幾年 "10-odd
// years", 幾十個學生 "dozens of students".
TEST_P(NumberWords, TensWithSeveralKeepTheirAmount) {
    sweep(framed({{"十幾年", {"10-odd years"}, "several"},
                  {"十幾天", {"10-odd days"}, "several"},
                  {"十幾個人", {"10-odd people"}, "several"},
                  {"幾十年", {"dozens of years"}, "several|10"},
                  {"幾十個學生", {"dozens of students"}, "several|10"}},
                 {{"", ""}, {"我等了", "。"}, {"", "來了。"}}));
}

// The forms that follow a number as a unit, a measure word, 倍 or a span of time, from the
// dictionary's idioms of every number, and the English that each gives after the number: 公里
// "kilometres", 個 nothing. Forms with slots, times of day, 萬 and 億 and a number's words that
// are no measure (多 "more than", 折 "off") are not among them.
struct Measure {
    std::string form, english;
};

std::vector<Measure> measures() {
    std::vector<Measure> found;
    std::set<std::string> seen;
    for (const sweeps::NumberIdiom& idiom : sweeps::number_idioms()) {
        const std::string& form = idiom.form;
        const std::string& english = idiom.english;
        if (english != "%0" && english.rfind("%0 ", 0) != 0) continue;
        if (std::regex_search(form, std::regex("[0-9]")) || form == "分") continue;
        if (form.rfind("點", 0) == 0 || form.rfind("萬", 0) == 0 || form.rfind("億", 0) == 0) continue;
        if (seen.insert(form).second) found.push_back({form, english.substr(2)});
    }
    return found;
}

const char* const no_time_of_day = "o'clock|midnight|a little|omen|at [0-9]+:";

// A rough count (幾, 十幾, 幾十, 好幾) takes the measure word after it as a number does, so that
// the measure says nothing of its own: no 本 "this", no 張 as a surname, no 部 "department", no 枝
// "branch". Where the measure word ends the phrase the count still asks how many, and a count's
// own word (幾個, 好幾種) keeps its English.
TEST_P(NumberWords, RoughCountsTakeTheMeasureWordAsANumberDoes) {
    const char* const other_senses = "\\bthis\\b|zhang|department|branch";
    sweep({
        {"他有幾本書。", {"several books"}, other_senses},
        {"我買了幾張票。", {"several tickets"}, other_senses},
        {"我看了幾部電影。", {"several films"}, other_senses},
        {"桌上有幾枝筆。", {"several pens"}, other_senses},
        {"他有十幾本書。", {"10-odd books"}, other_senses},
        {"我買了幾十張票。", {"dozens of tickets"}, other_senses},
        {"他有好幾本書。", {"several books"}, other_senses},
        {"他寫了幾封信。", {"several letters"}, ""},
        {"我有幾個朋友。", {"several friends"}, ""},
        {"好幾種語言", {"several kinds of"}, ""},
        {"他有幾本?", {"how many"}, "several"},
        {"你買了幾張?", {"how many"}, "several"},
        {"他有幾本書?", {"how many books"}, "several"},
        {"他有幾次機會。", {"several chances"}, "time"},
        {"他去了幾次。", {"several times"}, ""},
    });
}

// Every measure word of the dictionary after each rough count, before a noun: the English is the
// count's and the noun's, with nothing between them, also where the measure word is a span too (次
// "times"); 好幾種 is a word of its own.
TEST_P(NumberWords, EveryMeasureWordAfterARoughCount) {
    std::vector<std::string> forms;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 3 || line.fields[0].rfind("num_idiom|", 0) != 0) continue;
        // How often (三次 "3 times" as an adverb) is no English of the measure itself.
        if (line.fields[1] == "adv") continue;
        const std::string form = line.fields[0].substr(std::string("num_idiom|").size());
        if (line.fields[1] == "adj" && line.fields[2] == "%0") forms.push_back(form);
    }
    ASSERT_GE(forms.size(), 80u);
    const char* const counts[][2] = {
        {"幾", "several"}, {"十幾", "10-odd"}, {"幾十", "dozens of"}, {"好幾", "several"}};
    std::vector<Expected> sentences;
    for (const std::string& form : forms)
        for (const auto& [count, english] : counts) {
            if (std::string(count) == "好幾" && form == "種") continue;
            sentences.push_back({"他有" + std::string(count) + form + "東西。",
                                 {std::string("has ") + english + " things"},
                                 ""});
            sentences.push_back({"我買了" + std::string(count) + form + "書。",
                                 {std::string("bought ") + english + " books"},
                                 ""});
        }
    sweep(sentences);
}

TEST_P(NumberWords, ANumeralPointAndDigitsBeforeAUnitAreADecimal) {
    const std::vector<Measure> units = measures();
    ASSERT_GE(units.size(), 100u);
    struct Number {
        const char* whole;
        const char* fraction;
        const char* decimal;
    };
    const Number numbers[] = {
        {"零", "八", "0.8"},
        {"一", "五", "1.5"},
        {"兩", "五", "2.5"},
        {"三", "一四", "3.14"},
        {"十二", "零五", "12.05"},
        {"一百二十", "二五", "120.25"},
    };
    std::vector<Expected> decimals;
    for (const Number& number : numbers) {
        const std::string written = std::string(number.whole) + "點" + number.fraction;
        for (const Measure& unit : units)
            decimals.push_back({written + unit.form, {number.decimal + unit.english}, no_time_of_day});
        // At the end of an amount, before a mark, and after 零 whatever follows.
        decimals.push_back({written, {number.decimal}, no_time_of_day});
        decimals.push_back({"增長了" + written + "，", {number.decimal}, no_time_of_day});
    }
    decimals.push_back({"零點五上升", {"0.5"}, no_time_of_day});
    // 萬, 億 and 兆 after the decimal part move its point.
    decimals.push_back({"三點五萬人", {"thirty-five thousand people"}, no_time_of_day});
    decimals.push_back({"二點三億元", {"two hundred and thirty million yuan"}, no_time_of_day});
    decimals.push_back({"一點二兆", {"1,200,000,000,000"}, no_time_of_day});
    decimals.push_back({"二點五兆瓦", {"2.5 megawatt"}, no_time_of_day});
    sweep(decimals);
}

TEST_P(NumberWords, TimesOfDayAndPercentagesStay) {
    std::vector<Expected> times;
    // 一點 is first "a little", and a time of day only where the grammar asks for one.
    for (int hour = 2; hour <= 12; ++hour) {
        const std::string h = counted(hour), digits = std::to_string(hour);
        times.push_back({h + "點", {digits + " o'clock"}, ""});
        times.push_back({h + "點鐘", {digits + " o'clock"}, ""});
        times.push_back({h + "點半", {"half past " + digits}, ""});
        times.push_back({h + "點三十分", {digits + ":30"}, ""});
        times.push_back({h + "點零五分", {digits + ":05"}, ""});
        times.push_back({"我" + h + "點起床。", {digits + " o'clock"}, ""});
        times.push_back({h + "點一刻", {"a quarter past " + digits}, "o'clock|moment|\\."});
    }
    times.push_back({"零點", {"idnight"}, ""});
    times.push_back({"零點三十分", {"0:30"}, ""});
    times.push_back({"一點", {"a little"}, ""});
    times.push_back({"一點一滴", {"bit by bit"}, ""});
    times.push_back({"百分之三點五", {"3.5%"}, ""});
    times.push_back({"百分之零點八", {"0.8%"}, ""});
    times.push_back({"千分之三點五", {"0.35%"}, ""});
    sweep(times);
}

TEST_P(NumberWords, TrillionsAndMegas) {
    sweep({
        {"二兆八千億元", {"2,800,000,000,000 yuan"}, "omen"},
        {"五兆", {"five trillion"}, "omen"},
        {"5兆", {"five trillion"}, "omen"},
        {"一兆零五百萬", {"1,000,005,000,000"}, "omen"},
        {"三兆五千億美元", {"3,500,000,000,000 dollars"}, "omen"},
        {"五兆瓦", {"5 megawatts"}, "trillion"},
        {"兆頭", {"men"}, "trillion|[0-9]"},
    });
}

INSTANTIATE_TEST_SUITE_P(Sweep, NumberWords, ::testing::ValuesIn(sweeps::both_modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
