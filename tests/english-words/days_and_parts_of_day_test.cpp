// A day and a part of the day, through the whole engine and the starter dictionary: 今天 with a
// part of the day is "this morning", "this afternoon", "this evening" and "noon today"; 明天, 昨天
// and a weekday lead ("tomorrow morning", "Monday afternoon", "tomorrow at noon"); 昨天晚上 is "last
// night", 前天晚上 "the night before last"; 後天, 前天, 第二天 and 週末 keep their own words with the
// part's.
// No "in" stands before the day ("in today afternoon", "in Monday"), nor after the part ("in the
// afternoon in Monday"), and there is no "today afternoon" nor "this noon", at the head of the
// sentence, after the subject, after 在, before 的, in a question and before a clock time. Swept
// through the full analysis with the clock stopped and the quick one of mode 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

using sweeps::Expected;
using sweeps::Frame;
using sweeps::framed;

class DaysAndPartsOfDay : public sweeps::ModeSweep {};

// A part of the day and its English; noon is "noon".
struct Part {
    const char* written;
    const char* english;
};

const std::vector<Part> parts = {{"早上", "morning"},
                                 {"早晨", "morning"},
                                 {"上午", "morning"},
                                 {"下午", "afternoon"},
                                 {"晚上", "evening"},
                                 {"中午", "noon"}};

// The frames of a time word: at the head, after the subject, in questions, after 在, before 的 and
// before a clock time.
const std::vector<Frame> time_frames = {
    {"", "我去學校。"},
    {"我", "去學校。"},
    {"你", "去學校嗎？"},
    {"你", "去不去學校？"},
    {"你", "去哪裡？"},
    {"我在", "去學校。"},
    {"", "的會議很長。"},
    {"", "三點我去學校。"},
};

// No "in" before the day or after the part, no "today afternoon", no "this noon", and no other
// reading of 後天 ("acquired").
const std::string refused =
    "\\bin (today|this|tomorrow|yesterday|tonight|last|the night|the day|weekend|monday|tuesday|wednesday|"
    "thursday|friday|saturday|sunday)\\b|today (morning|afternoon|evening|noon)|this noon|"
    "\\b(morning|afternoon|evening|noon) in\\b|acquired";

std::vector<Expected> days_with_parts() {
    std::vector<Expected> times;
    for (const Part& part : parts) {
        const std::string english = part.english;
        const bool noon = english == "noon";
        const std::string part_word = part.written;
        // 今天: "this afternoon", "noon today".
        times.push_back({"今天" + part_word, {noon ? "noon today" : "this " + english}, refused});
        // 明天, 昨天 and the weekdays lead: "tomorrow morning"; at noon the day and noon apart.
        const char* const leading[][2] = {{"明天", "tomorrow"},
                                          {"昨天", "yesterday"},
                                          {"星期一", "Monday"},
                                          {"週五", "Friday"},
                                          {"禮拜三", "Wednesday"},
                                          {"星期天", "Sunday"}};
        for (const auto& day : leading) {
            const std::string day_english = day[1];
            if (noon)
                times.push_back({day[0] + part_word, {day_english, "noon"}, refused});
            else if (part_word == "晚上" && day_english == "yesterday")
                times.push_back({day[0] + part_word, {"last night"}, refused});
            else
                times.push_back({day[0] + part_word, {day_english + " " + english}, refused});
        }
        // 後天, 前天, 第二天 and 週末 keep their words beside the part's.
        const char* const others[][2] = {{"後天", "the day after tomorrow"},
                                         {"前天", "the day before yesterday"},
                                         {"第二天", "the next day"},
                                         {"週末", "weekend"}};
        for (const auto& day : others) {
            if (part_word == "晚上" && std::string(day[0]) == "前天")
                times.push_back({day[0] + part_word, {"the night before last"}, refused});
            else
                times.push_back({day[0] + part_word, {day[1], english}, refused});
        }
    }
    return times;
}

TEST_P(DaysAndPartsOfDay, ADayAndAPartOfTheDayAreSaidAsEnglishSaysThem) {
    sweep(framed(days_with_parts(), time_frames));
}

// The days alone and the words that the dictionary joins keep their English.
TEST_P(DaysAndPartsOfDay, TheDaysAloneAndTheJoinedWordsKeepTheirEnglish) {
    sweep(framed(
        {
            {"今天", {"today"}, refused},
            {"今晚", {"tonight"}, refused},
            {"昨晚", {"last night"}, refused},
            {"明天", {"tomorrow"}, refused},
            {"星期一", {"Monday"}, refused},
        },
        {{"", "我去學校。"}, {"我", "去學校。"}, {"你", "去學校嗎？"}, {"我在", "去學校。"}}));
}

INSTANTIATE_TEST_SUITE_P(Sweep, DaysAndPartsOfDay, ::testing::ValuesIn(sweeps::both_modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
