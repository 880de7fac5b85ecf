// Ages after their subject, through the whole engine and the starter dictionary. A subject and an
// age in 歲 that ends the sentence are a sentence with be, which agrees with the subject: 他二十歲
// "he is 20 years old", 我今年三十歲 "I am 30 years old this year", 她已經十八歲了 "she is already
// 18 years old"; a 了 after the age is no tense, and the subject is never the owner of the age
// ("his 20 years old"). Before 的 the age stays an attribute of its noun. Swept over numerals and
// figures from 1 to 99, the rough counts and 多, pronouns and names; 幾歲 and 多大 ask "how old".
// In the full analysis with the clock stopped and the quick one of mode 0.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

using sweeps::counted;
using sweeps::Expected;

// An age as written before 歲, and its English.
struct Age {
    std::string written;
    std::string english;
};

std::vector<Age> ages() {
    // 一歲 and 兩歲 have words of their own; other numbers are said in figures.
    std::vector<Age> found = {{"一", "one year old"}, {"兩", "two years old"}, {"1", "1 year old"}};
    for (int value = 2; value <= 99; ++value) {
        const std::string years = std::to_string(value) + " years old";
        found.push_back({counted(value), years});
        found.push_back({std::to_string(value), years});
    }
    for (int tens = 1; tens <= 9; ++tens) {
        const std::string number = counted(tens * 10);
        found.push_back({number + "幾", std::to_string(tens * 10) + "-odd years old"});
        found.push_back({number + "多", "more than " + std::to_string(tens * 10) + " years old"});
    }
    found.push_back({"十一二", "11 or 12 years old"});
    found.push_back({"二十三四", "23 or 24 years old"});
    return found;
}

// A subject, and the English of it and its be in a statement and in a question.
struct Subject {
    const char* written;
    const char* statement;
    const char* question;
};

const Subject subjects[] = {
    {"我", "I am", "am I"},
    {"你", "you are", "are you"},
    {"他", "he is", "is he"},
    {"她", "she is", "is she"},
    {"我們", "we are", "are we"},
    {"他們", "they are", "are they"},
    {"王老師", "Teacher Wang is", "is Teacher Wang"},
    {"小明", "Xiao Ming is", "is Xiao Ming"},  // last: see the frame with 今年
};

// Where the subject owns the age or the age takes a plural, the sentence lost its be.
const char* const owner = "\\b(my|your|his|her|our|their)\\b|olds|year of age";

std::vector<Expected> framed_ages() {
    std::vector<Expected> sentences;
    const std::vector<Age> all = ages();
    const std::size_t count = std::size(subjects);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Age& age = all[i];
        const std::string years = age.written + "歲";
        // Each frame meets every subject in turn.
        const Subject& s = subjects[i % count];
        const Subject& t = subjects[(i + 3) % count];
        // 小明 before 今年 is read otherwise than as a name, with or without an age after it.
        const Subject& u = subjects[(i + 5) % (count - 1)];
        const std::string said = std::string(s.statement) + " " + age.english;
        sentences.push_back({s.written + years + ".", {said}, owner});
        sentences.push_back(
            {t.written + years + "了.", {std::string(t.statement) + " " + age.english}, owner});
        sentences.push_back({u.written + ("今年" + years) + ".",
                             {std::string(u.statement) + " " + age.english + " this year"},
                             owner});
        sentences.push_back({s.written + ("已經" + years) + "了.",
                             {std::string(s.statement) + " already " + age.english},
                             owner});
        sentences.push_back(
            {t.written + years + "嗎?", {std::string(t.question) + " " + age.english + "?"}, owner});
        // Before 的 the age is an attribute of the person and no sentence of its own.
        sentences.push_back({"我認識一個" + years + "的人.", {age.english, "person"}, "\\b(is|am|are)\\b"});
    }
    return sentences;
}

class Ages : public ::testing::TestWithParam<char> {};

TEST_P(Ages, AnAgeAfterItsSubjectSaysWhatTheSubjectIs) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    sweeps::expect_english(starter, framed_ages(), GetParam());
}

// 幾歲 and 多大 after a person ask "how old", with be agreeing with the subject.
TEST_P(Ages, HowOldAsksWithBe) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    std::vector<Expected> questions;
    for (const Subject& subject : subjects) {
        const std::string s = subject.written;
        const std::string asked = std::string("how old ") + subject.question;
        for (const char* frame : {"幾歲?", "多大?", "幾歲了?", "多大了?"})
            questions.push_back({s + frame, {asked + "?"}, owner});
        questions.push_back({s + "今年幾歲?", {asked + " this year?"}, owner});
    }
    sweeps::expect_english(starter, questions, GetParam());
}

// Two ages in a row of clauses, and subjects that are noun phrases.
TEST_P(Ages, NounPhrasesAndClausesInARow) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    sweeps::expect_english(starter,
                           {
                               {"他二十歲,她十八歲.", {"he is 20 years old", "she is 18 years old"}, owner},
                               {"我的兒子十歲了.", {"my son is 10 years old"}, "olds|year of age"},
                               {"這個孩子三歲.", {"this child is 3 years old"}, owner},
                               {"他和她都二十歲.", {"are all 20 years old"}, owner},
                           },
                           GetParam());
}

// 萬歲 is a cheer and no age, and an age after 是 takes no plural.
TEST_P(Ages, ACheerIsNoAge) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    sweeps::expect_english(starter,
                           {
                               {"中國萬歲!", {"long live"}, "\\b(is|are)\\b"},
                               {"他們是二十歲.", {"they are 20 years old"}, "olds"},
                           },
                           GetParam());
}

// A demonstrative before an age is said of the one person the noun names: 這個三歲的孩子 "the child
// of this 3 years old", 那位五十歲的老師 "that teacher"; an age counts nothing, so no "these" or
// "those", while a count before the age does (這兩個三歲的孩子 "these two"). Swept over the ages,
// with and without a measure word, alone, as a subject, in a question, as an object and before 的.
TEST_P(Ages, ADemonstrativeBeforeAnAgeStaysSingular) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    struct Demonstrative {
        const char* written;
        const char* english;
    };
    const Demonstrative demonstratives[] = {{"這個", "this"},
                                            {"那個", "that"},
                                            {"這位", "this"},
                                            {"那位", "that"},
                                            {"這", "this"},
                                            {"那", "that"}};
    const char* const nouns[] = {"孩子", "老師", "男孩", "學生"};
    const char* const frames[] = {"X", "X很好.", "X來了嗎?", "我認識X.", "X的媽媽很好."};
    std::vector<Expected> sentences;
    const std::vector<Age> all = ages();
    std::size_t turn = 0;
    for (std::size_t i = 0; i < all.size(); i += 3)
        for (const Demonstrative& demonstrative : demonstratives) {
            const std::string phrase = demonstrative.written + all[i].written + "歲的" + nouns[turn % 4];
            const std::string frame = frames[turn++ % std::size(frames)];
            const std::string sentence =
                frame.substr(0, frame.find('X')) + phrase + frame.substr(frame.find('X') + 1);
            sentences.push_back(
                {sentence, {std::string(demonstrative.english) + " "}, "\\b(these|those)\\b"});
        }
    sentences.push_back({"這兩個三歲的孩子很好.", {"these two"}, "\\bthis\\b"});
    sweeps::expect_english(starter, sentences, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, Ages, ::testing::Values('b', '0'), [](const auto& info) {
    return info.param == 'b' ? std::string("FullAnalysis") : std::string("PhraseByPhrase");
});

}  // namespace
}  // namespace talmo
