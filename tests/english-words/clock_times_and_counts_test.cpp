// Times of day, scores and rough counts, through the whole engine and the starter dictionary. An
// hour with its minutes, written with 分 or without it from ten minutes on, is "H:MM" with two
// digits of minutes; 一刻 is a quarter past, 三刻 the 45th minute, 半 half past, 整 sharp. No hour is
// past 24, so a numeral past it, 點 and a digit before 分 are a score ("95.5 points"). A rough count
// (十幾, 幾十, 二十幾, 幾百 ...) takes every measure word and every unit that counts what it measures
// as a number does, and two numerals one apart after the tens are the ones of two numbers (十一二
// "11 or 12"). A count of times after a place, a person, a pronoun or a verb says how often. Swept through
// the full analysis with the clock stopped and the quick one of mode 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <string>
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

std::string two_digits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

class ClockTimesAndCounts : public sweeps::ModeSweep {};

const std::vector<Frame> time_frames = {{"", ""}, {"我", "到。"}, {"明天", "開會。"}, {"你", "走嗎？"}};

// An hour as written, its number, and the number as the English says it: 兩 is "two" in words
// (兩點半 "half past two") and 2 in figures (兩點十分 "2:10"). 一點 is first "a little".
struct Hour {
    std::string written;
    int value;
    std::string said;
};

std::vector<Hour> hours() {
    std::vector<Hour> found = {{"兩", 2, "two"}};
    for (int hour = 2; hour <= 23; ++hour) found.push_back({counted(hour), hour, std::to_string(hour)});
    return found;
}

TEST_P(ClockTimesAndCounts, AnHourAndItsMinutesAreATimeWithTwoDigitsOfMinutes) {
    std::vector<Expected> times;
    for (const Hour& hour : hours()) {
        for (int minute = 1; minute <= 59; ++minute) {
            const std::string time = std::to_string(hour.value) + ":" + two_digits(minute);
            const std::string at = hour.written + "點";
            times.push_back({at + counted(minute) + "分", {time}, "o'clock|points"});
            if (minute < 10) times.push_back({at + "零" + counted(minute) + "分", {time}, "o'clock|points"});
            // From ten minutes on, 分 may be left out: 十二點五十 is 12:50.
            if (minute >= 10) times.push_back({at + counted(minute), {time}, "o'clock|points"});
        }
    }
    sweep(framed(times, time_frames));
}

// No clock has a minute past 59: 三點六十分 is no time "3:60", nor 十二點七十五 "12:75".
TEST_P(ClockTimesAndCounts, NoMinutePast59MakesAClockTime) {
    std::vector<Expected> sentences;
    for (const Hour& hour : hours())
        for (int minute : {60, 61, 75, 90, 99}) {
            const std::string minutes = counted(minute), digits = std::to_string(minute);
            for (const char* mark : {"點", "時"}) {
                sentences.push_back({hour.written + mark + minutes + "分", {digits}, ":[0-9]"});
                sentences.push_back({hour.written + mark + minutes, {digits}, ":[0-9]"});
            }
        }
    sweep(framed(sentences, time_frames));
    // After the hour of a clock, in 點 or 時, 分 counts the minutes that the user wrote, as 分鐘 does,
    // and no score, one time with the hour: 三點六十分 "at 3 o'clock 60 minutes", not "60 points",
    // 我三時六十分到 "I arrive at 3 o'clock 60 minutes", never "at 60 minutes" nor "3 when".
    std::vector<Expected> minutes_after_an_hour;
    for (const Hour& hour : hours())
        for (int minute : {60, 75, 99})
            for (const char* mark : {"點", "時"})
                minutes_after_an_hour.push_back({hour.written + mark + counted(minute) + "分",
                                                 {std::to_string(minute) + " minutes"},
                                                 ":[0-9]|points?|at [0-9]+ minutes|\\bwhen\\b"});
    std::vector<Frame> frames = time_frames;
    frames.push_back({"他在", "來了。"});
    sweep(framed(minutes_after_an_hour, frames));
}

TEST_P(ClockTimesAndCounts, QuartersHalvesAndTheFullHour) {
    std::vector<Expected> times;
    for (const Hour& hour : hours()) {
        const std::string& h = hour.said;
        times.push_back({hour.written + "點一刻", {"a quarter past " + h}, "o'clock|moment|[0-9]\\.[0-9]"});
        times.push_back(
            {hour.written + "點三刻", {std::to_string(hour.value) + ":45"}, "o'clock|carve|[0-9]\\.[0-9]"});
        times.push_back({hour.written + "點半", {"half past " + h}, "o'clock"});
        times.push_back({hour.written + "點整", {h + " o'clock sharp"}, "whole"});
        times.push_back({hour.written + "點鐘", {h + " o'clock"}, ""});
    }
    sweep(framed(times, time_frames));
}

TEST_P(ClockTimesAndCounts, AScorePastTheHoursAndAWordOf一AfterAnHour) {
    std::vector<Expected> scores;
    for (int whole : {25, 30, 59, 60, 75, 88, 95, 99})
        for (int tenth = 1; tenth <= 9; ++tenth)
            scores.push_back({counted(whole) + "點" + digit_characters[tenth] + "分",
                              {std::to_string(whole) + "." + std::to_string(tenth) + " points"},
                              ":"});
    sweep(framed(scores, {{"他考了", "。"}, {"我得了", "。"}, {"", ""}}));
    sweep({
        {"他三點一個人去了。", {"3 o'clock", "alone"}, "3\\.1|people"},
        {"我八點一個人吃飯。", {"8 o'clock", "alone"}, "8\\.1|people"},
        {"三點一公里", {"3.1 kilometres"}, "o'clock"},
        {"三點一分鐘", {"3.1 minutes"}, "o'clock"},
        {"三點五十公里", {"50 kilometres"}, ":50"},
    });
}

// A part of the day before a time of day is when, alone as before a verb: 下午三點五十 "in the
// afternoon at 3:50", never "afternoon at 3:50" with the part of the day as a noun.
TEST_P(ClockTimesAndCounts, APartOfTheDayBeforeATimeOfDayIsWhenAloneToo) {
    struct Part {
        const char* written;
        const char* english;
    };
    const Part parts[] = {{"上午", "in the morning"},
                          {"早上", "in the morning"},
                          {"下午", "in the afternoon"},
                          {"晚上", "in the evening"}};
    struct Time {
        const char* written;
        const char* english;
    };
    const Time times[] = {{"三點五十", "at 3:50"},
                          {"八點", "at 8 o'clock"},
                          {"十點半", "at half past 10"},
                          {"兩點十分", "at 2:10"}};
    std::vector<Expected> sentences;
    for (const Part& part : parts)
        for (const Time& time : times) {
            const std::string written = std::string(part.written) + time.written;
            const char* const refused = "^(morning|afternoon|evening)";
            sentences.push_back({written, {part.english, time.english}, refused});
            sentences.push_back({written + "？", {part.english, time.english}, refused});
            sentences.push_back({"我" + written + "到。", {part.english, time.english}, refused});
        }
    sweep(sentences);
}

// A time of day before 以後, 之後, 以前 or 之前 is the time the verb comes after or before, minutes
// and halves too: 他八點半以後去了北京 "after half past 8", 三點之後 "after 3 o'clock", never "at
// half past 8 later" nor "at 3 o'clock" alone.
TEST_P(ClockTimesAndCounts, ATimeOfDayBeforeAfterOrBeforeIsWhatItCountsFrom) {
    struct Time {
        const char* written;
        const char* english;
    };
    const Time times[] = {{"三點", "3 o'clock"},
                          {"十二點", "12 o'clock"},
                          {"八點半", "half past 8"},
                          {"三點五十", "3:50"},
                          {"八點一刻", "a quarter past 8"},
                          {"十點整", "10 o'clock sharp"}};
    struct Postposition {
        const char* written;
        const char* english;
    };
    const Postposition postpositions[] = {
        {"以後", "after "}, {"之後", "after "}, {"以前", "before "}, {"之前", "before "}};
    std::vector<Expected> sentences;
    for (const Time& time : times)
        for (const Postposition& postposition : postpositions) {
            const std::string written = std::string(time.written) + postposition.written;
            const std::string held = std::string(postposition.english) + time.english;
            const char* const refused = "\\bat\\b|\\blater\\b|\\bpast\\b [^0-9]|afterwards";
            sentences.push_back({"他" + written + "去了北京.", {held, "beijing"}, refused});
            sentences.push_back({written + ", 他去了北京.", {held, "beijing"}, refused});
            sentences.push_back({written, {held}, refused});
        }
    sweep(sentences);
}

// A time of day before 的 is what the noun after it is of, as the hour alone is (三點的火車 "the
// train of 3 o'clock"), with its minutes, a half or 整 too, in 點 and in 時, and so is a time written
// with 60 minutes or more: 三點十分的火車 "the train of 3:10", 三點六十分的火車 "the train of 3
// o'clock 60 minutes", never "at 3:10 train".
TEST_P(ClockTimesAndCounts, ATimeOfDayBefore的IsWhatTheNounIsOf) {
    struct Time {
        const char* written;
        const char* english;
    };
    const Time times[] = {{"三點", "3 o'clock"},
                          {"三點十分", "3:10"},
                          {"三時十分", "3:10"},
                          {"3點10分", "3:10"},
                          {"十二點五十", "12:50"},
                          {"八點半", "half past 8"},
                          {"十點整", "10 o'clock sharp"},
                          {"三點六十分", "3 o'clock 60 minutes"},
                          {"三時六十分", "3 o'clock 60 minutes"},
                          {"十二點七十五分", "12 o'clock 75 minutes"}};
    std::vector<Expected> sentences;
    for (const Time& time : times) {
        const std::string english = time.english;
        sentences.push_back({std::string(time.written) + "的火車", {"the train of " + english}, "\\bat\\b"});
        sentences.push_back(
            {"我坐" + std::string(time.written) + "的火車.", {"take the train of " + english}, "\\bat\\b"});
        sentences.push_back(
            {"這是" + std::string(time.written) + "的事.", {"the matter of " + english}, "\\bat\\b"});
    }
    sweep(sentences);
}

// 兆 is a trillion before money and a comparison; mega only before a unit of measure, 歐姆 and 比特
// among them.
TEST_P(ClockTimesAndCounts, TrillionsBeforeMoneyAndMegaBeforeAUnit) {
    sweep({
        {"五兆歐元", {"five trillion euros"}, "omen|mega"},
        {"他們花了三兆歐元。", {"three trillion euros"}, "omen|mega"},
        {"五兆歐姆", {"5 megohms"}, "omen|trillion"},
        {"五兆比特", {"5 megabits"}, "omen|trillion"},
        {"五兆瓦", {"5 megawatts"}, "omen|trillion"},
        {"億兆人民", {"countless people"}, "yi|zhao|omen"},
    });
}

// A run of numerals that is no number as a whole, as 兆 goes on it, is read up to each 兆 that ends
// a number: the numbers one after another, none of their numerals a name.
TEST_P(ClockTimesAndCounts, NumbersThatTrillionsEndOneAfterAnother) {
    sweep({
        {"他有一十兆一十兆元。", {"ten trillion ten trillion yuan"}, "shi|zhao|omen|\\bone\\b"},
        {"一十兆一十兆一十兆", {"ten trillion"}, "shi|zhao|omen|\\bone\\b"},
        {"他有九兆百五八兆百元。", {"nine trillion"}, "jiu|zhao|omen"},
    });
}

// A numeral and its 萬 or 億 before a number, in a run that is no number as a whole, is a number of
// its own beside that number, as they are written: none of their numerals is a name.
TEST_P(ClockTimesAndCounts, ACountOfALargeUnitBeforeANumberIsANumberOfItsOwn) {
    sweep({
        {"他有五萬五萬元。", {"fifty thousand fifty thousand yuan"}, "\\bwu\\b|\\bwan\\b"},
        {"他有三萬五千萬元。", {"thirty thousand fifty million yuan"}, "\\bsan\\b|\\bwan\\b"},
        {"他有十億八十零二十億元。",
         {"one billion eight hundred and two billion yuan"},
         "\\bshi\\b|\\byi\\b"},
    });
}

struct Count {
    const char* written;
    const char* english;
};

const Count counts[] = {{"十幾", "10-odd"},
                        {"幾十", "dozens of"},
                        {"二十幾", "20-odd"},
                        {"三十幾", "30-odd"},
                        {"四十幾", "40-odd"},
                        {"五十幾", "50-odd"},
                        {"六十幾", "60-odd"},
                        {"七十幾", "70-odd"},
                        {"八十幾", "80-odd"},
                        {"九十幾", "90-odd"},
                        {"幾百", "hundreds of"},
                        {"幾千", "thousands of"},
                        {"幾萬", "tens of thousands of"},
                        {"幾十萬", "hundreds of thousands of"},
                        {"幾百萬", "millions of"},
                        {"好幾", "several"}};

struct Follower {
    std::string form, english;  // english: what the unit says after its count, "" for a measure word
};

// The measure words (adjectives "%0") and the units whose English counts what they measure ("%0
// kilometres"), spans of time (letter a) and forms with slots or of the clock left out.
std::vector<Follower> followers() {
    std::vector<Follower> found;
    std::set<std::string> seen;
    for (const sweeps::NumberIdiom& idiom : sweeps::number_idioms()) {
        const std::string& form = idiom.form;
        const std::string& english = idiom.english;
        const std::string& letters = idiom.letters;
        if (std::regex_search(form, std::regex("[0-9]")) || form == "分" || form.rfind("點", 0) == 0)
            continue;
        // 幾十萬 is a count of its own.
        if (form.rfind("萬", 0) == 0 || form.rfind("億", 0) == 0) continue;
        if (!seen.insert(form).second) continue;
        if (english == "%0" && idiom.word_class == "adj") found.push_back({form, ""});
        if (english.rfind("%0 ", 0) == 0 && letters.find('a') == std::string::npos)
            found.push_back({form, english.substr(3)});
    }
    return found;
}

TEST_P(ClockTimesAndCounts, RoughCountsTakeEveryMeasureWordAndUnitAsANumberDoes) {
    const std::vector<Follower> after = followers();
    ASSERT_GE(after.size(), 100u);
    std::vector<Expected> sentences;
    for (const Count& count : counts)
        for (const Follower& follower : after) {
            const std::string written = count.written, english = count.english;
            // A word of the count's own wins: 好幾種 "several kinds of".
            if (written == "好幾" && follower.form == "種") continue;
            if (follower.english.empty()) {
                sentences.push_back(
                    {"他有" + written + follower.form + "東西。", {"has " + english + " things"}, ""});
                sentences.push_back(
                    {"你有" + written + follower.form + "東西嗎？", {english + " things"}, ""});
            } else {
                const std::string refused = "\\b[0-9]+ several|several [0-9]+|how old";
                sentences.push_back(
                    {"他有" + written + follower.form + "。", {english + " " + follower.english}, refused});
                sentences.push_back(
                    {"你有" + written + follower.form + "嗎？", {english + " " + follower.english}, refused});
            }
        }
    sweep(sentences);
}

// 十一二歲 "11 or 12 years old", 二十三四個人 "23 or 24 people"; 這幾 and 那幾 before a measure
// word are "these few" and "those few".
TEST_P(ClockTimesAndCounts, NeighbouringOnesAfterTheTensAndTheseFew) {
    std::vector<Expected> sentences;
    for (int tens = 1; tens <= 9; ++tens)
        for (int one = 1; one <= 8; ++one) {
            const std::string written =
                counted(tens * 10) + digit_characters[one] + digit_characters[one + 1];
            const std::string low = std::to_string(tens * 10 + one),
                              high = std::to_string(tens * 10 + one + 1);
            sentences.push_back({"他" + written + "歲。", {low + " or " + high + " years old"}, ""});
            sentences.push_back({"有" + written + "個人。", {low + " or " + high + " people"}, ""});
        }
    sweep(sentences);
    sweep({
        {"這幾本書很好。", {"these few books"}, "\\bthis\\b|several"},
        {"這幾個人很好。", {"these few people"}, "\\bthis\\b|several"},
        {"那幾張票是他的。", {"those few tickets"}, "\\bthat\\b|several|zhang"},
        {"我喜歡這幾位老師。", {"these few teachers"}, "\\bthis\\b|several"},
        {"這幾乎不可能。", {"almost"}, "few"},
    });
}

// 一次 and 兩次 (遍 as well) after a place, a person or a verb say how often: 我去過北京兩次 "I have
// gone to Beijing twice", no "two Beijings".
TEST_P(ClockTimesAndCounts, OnceAndTwiceAfterAPlaceAPersonOrAVerb) {
    const Count often[] = {{"一次", "once"}, {"兩次", "twice"}, {"一遍", "once"}, {"兩遍", "twice"}};
    std::vector<Expected> sentences;
    for (const Count& count : often) {
        const std::string written = count.written;
        for (const char* place : {"北京", "上海", "美國", "日本", "台灣", "香港"})
            sentences.push_back(
                {std::string("我去過") + place + written + "。", {count.english}, "\\btwo\\b"});
        for (const char* person : {"他", "她", "你", "他們", "老師", "朋友"})
            sentences.push_back(
                {std::string("我見過") + person + written + "。", {count.english}, "\\btwo\\b"});
        for (const char* verb : {"說了", "來過", "看了", "讀了", "寫了"})
            sentences.push_back({std::string("他") + verb + written + "。", {count.english}, "\\btwo\\b"});
    }
    sweep(sentences);
}

// A count of times of more than two after a place, a person or a verb that ends the phrase says how
// often as once and twice do, the rough ones too: 我去過北京三次 "3 times", no "3 Beijings".
TEST_P(ClockTimesAndCounts, ACountOfTimesAfterAPlaceAPersonOrAVerbSaysHowOften) {
    const Count often[] = {{"三次", "3 times"},
                           {"三遍", "3 times"},
                           {"五次", "5 times"},
                           {"好幾次", "several times"},
                           {"十幾次", "10-odd times"},
                           {"二十幾次", "20-odd times"}};
    std::vector<Expected> sentences;
    for (const Count& count : often) {
        const std::string written = count.written;
        for (const char* place : {"北京", "上海", "美國", "日本", "倫敦", "香港"}) {
            sentences.push_back({std::string("我去過") + place + written + "。", {count.english}, ""});
            sentences.push_back({std::string("你去過") + place + written + "嗎？", {count.english}, ""});
        }
        for (const char* person : {"老師", "朋友", "醫生"})
            sentences.push_back({std::string("我見過") + person + written + "。", {count.english}, ""});
        for (const Count& pronoun : {Count{"他", "him"}, Count{"她", "her"}, Count{"他們", "them"}})
            sentences.push_back({std::string("我見過") + pronoun.written + written + "。",
                                 {std::string(pronoun.english) + " " + count.english},
                                 ""});
        for (const char* verb : {"說了", "來過", "看了", "讀了", "失敗了", "試了"})
            sentences.push_back({std::string("他") + verb + written + "。", {count.english}, ""});
    }
    sweep(sentences);
}

// Every measure word of times says how often after a pronoun, as 次 does, in a statement, a question
// with 嗎 and one closed by 沒有: 我見過他三趟 "I have seen him 3 times", 他打了我三下 "me 3 times",
// 你找過她兩回沒有？ "her twice"; no "3 he", no "It is 3 that", no "trips". A rough count says how
// often in a statement: 我幫過你幾次 "I have helped you several times".
TEST_P(ClockTimesAndCounts, EveryMeasureWordOfTimesAfterAPronounSaysHowOften) {
    const Count often[] = {{"三次", "3 times"},
                           {"三趟", "3 times"},
                           {"三回", "3 times"},
                           {"三下", "3 times"},
                           {"五回", "5 times"},
                           {"兩趟", "twice"},
                           {"兩回", "twice"},
                           {"兩下", "twice"}};
    // A pronoun, its English as an object and as a subject, which the object never takes.
    struct Pronoun {
        const char* written;
        const char* object;
        const char* subject;
    };
    const Pronoun pronouns[] = {{"他", "him", "he"},
                                {"她", "her", "she"},
                                {"我", "me", "i"},
                                {"他們", "them", "they"},
                                {"我們", "us", "we"}};
    std::vector<Expected> sentences;
    for (const Count& count : often)
        for (const Pronoun& pronoun : pronouns)
            for (const char* verb : {"見過", "幫過", "找過", "打了", "叫了", "看過", "問過", "等過"}) {
                const std::string said = std::string(verb) + pronoun.written + count.written;
                const std::string subject = std::string(pronoun.written) == "我" ? "他" : "我";
                const std::vector<std::string> held = {std::string(pronoun.object) + " " + count.english};
                const std::string refused = std::string("it is|trips|\\b") + pronoun.subject + "\\b";
                sentences.push_back({subject + said + "。", held, refused});
                sentences.push_back({subject + said + "嗎?", held, refused});
                sentences.push_back({"你" + said + "沒有?", held, refused + "|do not have"});
            }
    // A rough count of times in a statement: 我幫過你幾次 "I have helped you several times".
    for (const char* rough : {"幾次", "幾回", "幾趟"})
        for (const Pronoun& pronoun : pronouns)
            for (const char* verb : {"見過", "幫過", "找過", "打了"}) {
                const std::string subject = std::string(pronoun.written) == "我" ? "他" : "我";
                sentences.push_back({subject + verb + pronoun.written + rough + "。",
                                     {std::string(pronoun.object) + " several times"},
                                     std::string("several (he|she|i|they|we|his|her|my|their|our)\\b|\\b") +
                                         pronoun.subject + "\\b"});
            }
    sweep(sentences);
}

// A count of times says how often in every frame it ends: after a verb that needs an object (做)
// with 了 or 過, in a statement and a question, after 來 (no "come to"), alone, in a list of nouns
// and owned after 的; 我做了兩次 "I have done twice", never "I do two", 書、兩次和筆 "book, twice and
// pen", 這是他的幾次 "this is his several times".
TEST_P(ClockTimesAndCounts, ACountOfTimesSaysHowOftenInEveryFrame) {
    const Count often[] = {{"一次", "once"},
                           {"一遍", "once"},
                           {"兩次", "twice"},
                           {"兩遍", "twice"},
                           {"兩回", "twice"},
                           {"兩趟", "twice"},
                           {"三次", "3 times"},
                           {"五遍", "5 times"},
                           {"幾次", "several times"},
                           {"好幾次", "several times"},
                           {"十幾次", "10-odd times"}};
    const char* const refused = "\\b(two|a|an|come to|do|does)\\b";
    std::vector<Expected> sentences;
    for (const Count& count : often) {
        const std::string written = count.written, english = count.english;
        for (const Count& subject : {Count{"我", "i"}, Count{"我們", "we"}, Count{"他也", "he"}}) {
            const std::string done = std::string(subject.english) == "he" ? "has also done " : "have done ";
            sentences.push_back(
                {subject.written + std::string("做了") + written + "。", {done + english}, refused});
            sentences.push_back(
                {subject.written + std::string("做過") + written + "。", {done + english}, refused});
        }
        sentences.push_back({"我做過" + written + "嗎？", {"have i done " + english}, refused});
        sentences.push_back({"他來了" + written + "。", {"he has come " + english}, refused});
        sentences.push_back({"他來過" + written + "嗎？", {"has he come " + english}, refused});
        sentences.push_back({written, {english}, refused + std::string("|it is")});
        sentences.push_back({"書、" + written + "和筆", {"book, " + english + " and pen"}, refused});
        sentences.push_back(
            {"這是他的" + written, {"this is his " + english}, refused + std::string("|time that")});
    }
    sweep_typed(sentences);
    // 第幾次 asks which time.
    sweep_typed({
        {"這是第幾次", {"which time"}, "ordinal|several"},
        {"這是第幾次？", {"which time"}, "ordinal|several"},
    });
    if (GetParam().mode == 'b')
        sweep_typed({{"這是他第三次來北京", {"the 3rd time that he comes to beijing"}, ""}});
}

// A count of times between a verb and a thing it takes counts the thing, as it does before a thing
// anywhere, and no longer says how often, 一下 as 次 does: 洗一下瓶子 "wash a bottle", never "wash a bit
// bottle" or "wash once bottle", in a statement, a request, a question, with 了, without a subject and
// before 的.
TEST_P(ClockTimesAndCounts, ACountOfTimesBetweenAVerbAndItsObjectCountsTheObject) {
    const Count verbs[] = {{"洗", "wash"}, {"擦", "wipe"}, {"修理", "repair"}};
    const Count things[] = {{"瓶子", "bottle"}, {"桌子", "table"}, {"電腦", "computer"}};
    const char* const refused = "\\b(a bit|once)\\b";
    std::vector<Expected> sentences;
    for (const Count& verb : verbs)
        for (const Count& thing : things) {
            const std::string v = verb.written, n = thing.written;
            const std::string taken = std::string(verb.english) + " a " + thing.english;
            const std::string object = std::string(" a ") + thing.english;
            sentences.push_back({"我" + v + "一下" + n + "。", {"i " + taken}, refused});
            sentences.push_back({"請你" + v + "一下" + n + "。", {"please " + taken}, refused});
            sentences.push_back({"你可以" + v + "一下" + n + "嗎？", {"can you " + taken}, refused});
            sentences.push_back({v + "一下" + n + "。", {taken}, refused});
            sentences.push_back({"他" + v + "了一下" + n + "。", {object}, refused});
            sentences.push_back({"這是我" + v + "一下" + n + "的地方。", {"i " + taken}, refused});
        }
    sweep_typed(sentences);
}

// 幾十, 幾百, 幾千, 幾萬, 幾十萬 and 幾百萬 without a measure word or a noun after them are a count
// of their own, never one that ends on "of": 我喜歡幾百 "I like hundreds".
TEST_P(ClockTimesAndCounts, ARoughCountWithoutAMeasureWordEndsOnNoOf) {
    const Count rough[] = {{"幾十", "dozens"},
                           {"幾百", "hundreds"},
                           {"幾千", "thousands"},
                           {"幾萬", "tens of thousands"},
                           {"幾十萬", "hundreds of thousands"},
                           {"幾百萬", "millions"}};
    const std::vector<Frame> frames = {{"", ""},
                                       {"我喜歡", ""},
                                       {"他有", "。"},
                                       {"你有", "嗎？"},
                                       {"這是他的", ""},
                                       {"", "很好。"},
                                       {"書、", "和筆"}};
    std::vector<Expected> texts;
    for (const Count& count : rough)
        texts.push_back({count.written, {count.english}, "\\bof\\s*([.?,]|$|and|is|are)|it is"});
    sweep_typed(framed(texts, frames));
    // A measure word without a noun after it says nothing more: 我喜歡幾百個 "I like hundreds",
    // never "hundreds of a" or "this thousands" (本), as 幾百 alone.
    std::vector<Expected> measured;
    for (const Count& count : rough)
        for (const char* measure : {"個", "本", "張"})
            measured.push_back({count.written + std::string(measure),
                                {count.english},
                                "\\bof\\s*([.?,]|$|and|is|are|a\\b)|it is|this "
                                "(dozens|hundreds|thousands|tens|millions)|\\bzhang\\b"});
    sweep_typed(framed(measured, frames));
    // With a measure word and a noun the count keeps its "of".
    std::vector<Expected> counted_things;
    for (const Count& count : rough)
        counted_things.push_back(
            {std::string("他有") + count.written + "本書。", {std::string(count.english) + " of books"}, ""});
    sweep_typed(counted_things);
}

// Before a thing or an event a count of times counts it, in the quick analysis too: 他給了我兩次機會
// "two chances", no "twice chance" or "once chance".
TEST_P(ClockTimesAndCounts, ACountOfTimesBeforeAThingCountsIt) {
    const Count counts_of_times[] = {{"一次", "a"},
                                     {"兩次", "two"},
                                     {"三次", "3"},
                                     {"幾次", "several"},
                                     {"好幾次", "several"},
                                     {"十幾次", "10-odd"}};
    const Count things[] = {{"機會", "chance"}, {"會議", "meeting"}, {"戰爭", "war"}, {"手術", "operation"}};
    const std::vector<Frame> frames = {{"他給了我", ""},
                                       {"他們有過", "。"},
                                       {"", "都很重要。"},
                                       {"他的", "都很好。"},
                                       {"他經歷了", "和兩次革命。"}};
    std::vector<Expected> texts;
    for (const Count& count : counts_of_times)
        for (const Count& thing : things) {
            const std::string counted_english = std::string(count.english) == "a"
                                                    ? std::string(" ") + thing.english
                                                    : std::string(count.english) + " " + thing.english + "s";
            texts.push_back(
                {std::string(count.written) + thing.written, {counted_english}, "once|twice|times"});
        }
    sweep(framed(texts, frames));
}

// A demonstrative before a count of more than one is plural: 這兩本書 "these two books", 那幾年
// "those several years", 這三天 "these three days", and the verb agrees with it, 這三天很忙 "these
// three days are very busy"; before one, or a multiple, it stays.
TEST_P(ClockTimesAndCounts, ADemonstrativeBeforeACountOfMoreThanOneIsPlural) {
    struct Demonstrative {
        const char* written;
        const char* plural;
    };
    const Demonstrative demonstratives[] = {{"這", "these"}, {"那", "those"}};
    const char* const counts_of_more[] = {"兩", "三", "幾", "十幾"};
    const Count measured[] = {{"本書", "books"}, {"張票", "tickets"}, {"位老師", "teachers"}};
    std::vector<Expected> sentences;
    for (const Demonstrative& demonstrative : demonstratives)
        for (const char* count : counts_of_more)
            for (const Count& thing : measured) {
                // 這幾 before a measure word is "these few".
                const std::string written = std::string(demonstrative.written) + count + thing.written;
                const std::string held = std::string(demonstrative.plural) + " ";
                const char* const refused = "\\b(this|that)\\b";
                sentences.push_back({"我喜歡" + written + "。", {held, thing.english}, refused});
                sentences.push_back({"你喜歡" + written + "嗎？", {held, thing.english}, refused});
                sentences.push_back({written + "都很好。", {held, thing.english}, refused});
            }
    // Spans of time opening the sentence, in the full analysis.
    if (GetParam().mode == 'b')
        for (const Demonstrative& demonstrative : demonstratives)
            for (const char* count : counts_of_more)
                for (const Count& span : {Count{"天", "days"},
                                          Count{"年", "years"},
                                          Count{"個月", "months"},
                                          Count{"個星期", "weeks"},
                                          Count{"小時", "hours"}})
                    sentences.push_back(
                        {std::string(demonstrative.written) + count + span.written + "我很忙。",
                         {std::string(demonstrative.plural) + " ", span.english},
                         "\\b(this|that)\\b"});
    // A span of more than one after a demonstrative is a plural subject: "these three days are".
    for (const Demonstrative& demonstrative : demonstratives)
        for (const char* count : {"兩", "三", "十", "十幾"})
            for (const Count& span : {Count{"天", "days"}, Count{"年", "years"}, Count{"小時", "hours"}}) {
                const std::string subject = std::string(demonstrative.written) + count + span.written;
                const std::string plural = std::string(demonstrative.plural) + " ";
                sentences.push_back(
                    {subject + "很忙.", {plural, std::string(span.english) + " are"}, "\\bis\\b"});
                sentences.push_back(
                    {subject + "很冷嗎?", {"are " + plural, std::string(span.english)}, "\\bis\\b"});
            }
    sweep(sentences);
    sweep({
        {"這本書很好。", {"this book"}, "these"},
        {"這一天我很忙。", {"this day"}, "these"},
        {"這條隧道是那條的兩倍長。", {"that two times"}, "those"},
    });
}

INSTANTIATE_TEST_SUITE_P(Sweep, ClockTimesAndCounts, ::testing::ValuesIn(sweeps::both_modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
