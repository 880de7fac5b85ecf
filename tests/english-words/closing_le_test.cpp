// A 了 that closes a verb and an object of its own, through the whole engine and the starter
// dictionary: 他去學校了。 says what 他去了學校。 says, "He has gone to school.", with have or has
// in front of the verb, never "He goes to school."; and so does the question with 嗎, "Have you
// bought book?", and a sentence with 已經. Subjects, verbs with their objects (a place, a noun, a
// noun with its number or this), in the full analysis (mode b) and the phrase by phrase one
// (mode 0). A denial, a verb of a state, an adjective and a time of the past keep their own
// English: 我不去了 is no perfect, 他昨天去學校了 is "went", and after 快, 快要, 就要 or 要 the 了
// says "soon", 他快去學校了 has no perfect. A statement without a subject takes no perfect from its
// closing 了 (麻煩你了 "Trouble you.", never "Have troubled you."), while a question without one
// asks the hearer; and where a second verb phrase follows the verb and its object (他吃完飯就睡覺了),
// the 了 closes the second, so the first takes no perfect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

bool has_perfect(const std::string& english) {
    const std::vector<std::string> words = sweeps::words_of(english);
    return std::find(words.begin(), words.end(), "have") != words.end() ||
           std::find(words.begin(), words.end(), "has") != words.end();
}

const char* const subjects[] = {"我", "他", "我們", "老師"};

struct Action {
    const char* verb;
    const char* object;
};

// Verbs and objects that are no word of the dictionary together, verbs of one character and of two.
const Action actions[] = {{"買", "書"},
                          {"去", "學校"},
                          {"吃", "蘋果"},
                          {"寫", "一本書"},
                          {"喝", "咖啡"},
                          {"看", "這本書"},
                          {"找", "他"},
                          {"賣", "車"},
                          {"參觀", "博物館"},
                          {"打掃", "房間"}};

// Each frame: the line with the closing 了 and the line with the 了 at the verb that says the same.
struct Frame {
    std::string closing;
    std::string at_the_verb;
};

std::vector<Frame> frames(const std::string& subject, const Action& a) {
    const std::string verb = a.verb;
    const std::string object = a.object;
    return {
        {subject + verb + object + "了。", subject + verb + "了" + object + "。"},
        {subject + verb + object + "了嗎？", subject + verb + "了" + object + "嗎？"},
        {subject + "已經" + verb + object + "了。", subject + "已經" + verb + "了" + object + "。"},
    };
}

void expect_perfect_after_closing_le(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const char* subject : subjects)
        for (const Action& a : actions)
            for (const Frame& f : frames(subject, a)) {
                ++count;
                const std::string wanted = sweeps::typed_english(f.at_the_verb, mode);
                const std::string english = sweeps::typed_english(f.closing, mode);
                if (!has_perfect(wanted))
                    failures.push_back(f.at_the_verb + ": " + wanted + " (no have or has)");
                if (english != wanted)
                    failures.push_back(f.closing + ": " + english + " (wanted " + wanted + ")");
            }
    // A time of the past keeps the past tense: the 了 says nothing more.
    for (const char* subject : subjects)
        for (const Action& a : actions) {
            ++count;
            const std::string line = std::string(subject) + "昨天" + a.verb + a.object;
            const std::string wanted = sweeps::typed_english(line + "。", mode);
            const std::string english = sweeps::typed_english(line + "了。", mode);
            if (has_perfect(english) || english != wanted)
                failures.push_back(line + "了。: " + english + " (wanted " + wanted + ")");
        }
    // After 快, 快要, 就要 or 要 the closing 了 says that it is soon to happen: no perfect.
    for (const char* subject : subjects)
        for (const char* soon : {"快", "快要", "就要", "要"})
            for (const Action& a : actions)
                for (const char* end : {"了。", "了嗎？"}) {
                    ++count;
                    const std::string line = std::string(subject) + soon + a.verb + a.object + end;
                    const std::string english = sweeps::typed_english(line, mode);
                    if (english.empty() || has_perfect(english)) failures.push_back(line + ": " + english);
                }
    // A denial, a state and an adjective take no perfect from the closing 了.
    for (const char* line :
         {"我不去了。", "他不買書了。", "我們不喝咖啡了。", "他是老師了。", "我餓了。", "太好了。"}) {
        ++count;
        const std::string english = sweeps::typed_english(line, mode);
        if (english.empty() || has_perfect(english)) failures.push_back(std::string(line) + ": " + english);
    }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines differ, among them:\n"
                                  << shown;
}

std::string first_word(const std::string& english) {
    const std::vector<std::string> words = sweeps::words_of(english);
    return words.empty() ? std::string() : words[0];
}

// Without a subject nobody is said to have done it: the English neither opens on have nor loses
// its words, whether the line opens on the verb, an adverb, a place, a time, a verb of thanks or
// asking with you (麻煩你了), or 好像 and 似乎 before a clause. A question without a subject asks
// the hearer, and in the full analysis it keeps the perfect of the question with 了 at the verb.
void expect_no_perfect_without_a_subject(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    std::vector<std::string> lines;
    for (const Action& a : actions) {
        const std::string action = std::string(a.verb) + a.object;
        for (const char* front : {"", "又", "在學校", "在這裡", "今天"})
            lines.push_back(front + action + "了。");
        for (const char* seems : {"好像", "似乎"})
            for (const char* subject : subjects)
                lines.push_back(std::string(seems) + subject + action + "了。");
    }
    for (const char* verb : {"麻煩", "拜託", "打擾", "感謝", "靠", "祝賀"})
        for (const char* front : {"", "真是", "太", "全", "又"})
            lines.push_back(std::string(front) + verb + "你了。");
    for (const std::string& line : lines) {
        ++count;
        const std::string english = sweeps::typed_english(line, mode);
        if (english.empty() || first_word(english) == "have") failures.push_back(line + ": " + english);
    }
    if (mode == 'b')
        for (const Action& a : actions) {
            ++count;
            const std::string action = std::string(a.verb) + a.object;
            const std::string english = sweeps::typed_english(action + "了嗎？", mode);
            const std::string wanted =
                sweeps::typed_english(std::string(a.verb) + "了" + a.object + "嗎？", mode);
            if (!has_perfect(english) || english != wanted)
                failures.push_back(action + "了嗎？: " + english + " (wanted " + wanted + ")");
        }
    sweeps::report(failures, count, "take the perfect without a subject");
}

// 他吃完飯就睡覺了, 他買書然後回家了, 他一到學校就看書了: the 了 closes the verb phrase after 就 or
// 然後, so no have or has comes before "then", in statements and in questions with 嗎.
void expect_no_perfect_on_the_first_of_two(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const char* subject : subjects)
        for (const Action& a : actions)
            for (const char* second : {"睡覺", "回家", "走"})
                for (const char* end : {"了。", "了嗎？"})
                    for (const std::string& line :
                         {subject + std::string(a.verb) + a.object + "就" + second + end,
                          subject + std::string(a.verb) + a.object + "然後" + second + end,
                          subject + std::string("一") + a.verb + a.object + "就" + second + end}) {
                        ++count;
                        const std::string english = sweeps::typed_english(line, mode);
                        const std::vector<std::string> words = sweeps::words_of(english);
                        const auto then = std::find(words.begin(), words.end(), "then");
                        const bool early = std::find(words.begin(), then, "have") != then ||
                                           std::find(words.begin(), then, "has") != then;
                        if (english.empty() || early) failures.push_back(line + ": " + english);
                    }
    sweeps::report(failures, count, "put the perfect on the first verb phrase");
}

TEST(ClosingLe, WithoutASubjectGivesNoPerfectInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_no_perfect_without_a_subject('b');
}

TEST(ClosingLe, WithoutASubjectGivesNoPerfectPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_no_perfect_without_a_subject('0');
}

TEST(ClosingLe, AfterASecondVerbPhraseLeavesTheFirstInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_no_perfect_on_the_first_of_two('b');
}

TEST(ClosingLe, AfterASecondVerbPhraseLeavesTheFirstPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_no_perfect_on_the_first_of_two('0');
}

TEST(ClosingLe, AfterAVerbAndItsObjectGivesThePerfectInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_perfect_after_closing_le('b');
}

TEST(ClosingLe, AfterAVerbAndItsObjectGivesThePerfectPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_perfect_after_closing_le('0');
}

}  // namespace
}  // namespace talmo
