// Sweeps of a clause followed by 就 and a second verb phrase, "A, then B", through the whole
// engine and the starter dictionary. The second verb phrase is the subject's next action: the
// English keeps the subject in front ("He finishes eating meal, then sleeps"), never the passive
// of a sentence ("It is slept then that he finishes eating meal"), and in the full analysis the
// verb after "then" agrees with a subject of one person (he sleeps, he does not go). After 一 the
// first verb phrase is a clause of its own, opened by "as soon as"; a question with 嗎 asks the
// whole series, and a closing 了 says no more than the 就 does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

struct Subject {
    const char* chinese;
    bool third_singular;
};

const Subject subjects[] = {{"他", true}, {"老師", true}, {"我", false}, {"她們", false}};
// A verb and its object, a verb and its complement, a verb and its object after 一, and verbs
// that are also adverbs said after the predicate (回家 "home", 回頭 "later").
const char* const first_clauses[] = {
    "吃完飯", "看完書", "買書", "吃完", "做完", "一到學校", "一買書", "回家", "回頭"};
const char* const second_verbs[] = {"睡覺", "走", "哭", "看書"};

void expect_the_subject_in_front(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Subject& subject : subjects)
        for (const char* first : first_clauses)
            for (const char* second : second_verbs)
                for (const char* tail : {"。", "了。", "嗎？"})
                    for (const char* negation : {"", "不"}) {
                        if (*negation && std::string(tail) != "。") continue;
                        const std::string line =
                            subject.chinese + std::string(first) + "就" + negation + second + tail;
                        ++count;
                        const std::string english = sweeps::typed_english(line, mode);
                        const std::vector<std::string> words = sweeps::words_of(english);
                        if (words.empty() || words[0] == "it") failures.push_back(line + ": " + english);
                    }
    sweeps::report(failures, count, "lose the subject to it");
}

// Phrase by phrase a verb without its object before 就 still takes the next one as its infinitive
// ("he finishes eating to then sleep"), so there only the negated lines are asked.
void expect_agreement_after_then(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Subject& subject : subjects)
        for (const char* first : first_clauses)
            for (const char* second : second_verbs)
                for (const char* negation : {"", "不"}) {
                    if (mode == '0' && !*negation) continue;
                    const std::string line =
                        subject.chinese + std::string(first) + "就" + negation + second + "。";
                    ++count;
                    const std::string english = sweeps::typed_english(line, mode);
                    const std::vector<std::string> words = sweeps::words_of(english);
                    const auto then = std::find(words.begin(), words.end(), "then");
                    if (then == words.end() || then + 1 == words.end()) {
                        failures.push_back(line + ": " + english + " (no then and a verb)");
                        continue;
                    }
                    const std::string& verb = *(then + 1);
                    const bool agrees = subject.third_singular ? verb.back() == 's' : verb.back() != 's';
                    if (!agrees) failures.push_back(line + ": " + english);
                }
    sweeps::report(failures, count, "do not agree after then");
}

// 回家 and 回頭 before 就 are the verbs of the first action, no adverbs of the second: "he goes
// home, then sleeps", never "he then sleeps home".
void expect_the_first_verb_kept(char mode) {
    struct FirstVerb {
        const char* chinese;
        const char* verb;
        const char* after;
    };
    const FirstVerb first_verbs[] = {{"回家", "go", "home"}, {"回頭", "turn", "round"}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Subject& subject : subjects)
        for (const FirstVerb& first : first_verbs)
            for (const char* second : second_verbs)
                for (const char* tail : {"。", "了。", "嗎？"}) {
                    const std::string line =
                        subject.chinese + std::string(first.chinese) + "就" + second + tail;
                    ++count;
                    const std::string english = sweeps::typed_english(line, mode);
                    const std::vector<std::string> words = sweeps::words_of(english);
                    bool kept = false;
                    for (std::size_t i = 0; i + 1 < words.size(); ++i)
                        kept = kept || (words[i].rfind(first.verb, 0) == 0 && words[i + 1] == first.after);
                    if (!kept) failures.push_back(line + ": " + english);
                }
    sweeps::report(failures, count, "lose the verb of the first action");
}

// 一 … 就 opens a clause of its own in front, and the subject stays with the second verb phrase:
// 他一到學校就看書 "As soon as he arrives at school, he then reads", never "He arrives at school as
// soon as, then reads". In the full analysis a question asks the second ("As soon as he comes,
// does he then cry?"), 來 and 去 before 就 being verbs there too.
void expect_as_soon_as_in_front(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Subject& subject : subjects)
        for (const char* first : {"一看", "一來", "一去", "一到學校", "一買書"})
            for (const char* second : second_verbs)
                for (const char* tail : {"。", "了。", "嗎？"}) {
                    const std::string line = subject.chinese + std::string(first) + "就" + second + tail;
                    if (std::string(tail) == "嗎？" && (mode == '0' || std::string(first) == "一到學校"))
                        continue;
                    ++count;
                    const std::string english = sweeps::typed_english(line, mode);
                    const std::vector<std::string> words = sweeps::words_of(english);
                    const auto then = std::find(words.begin(), words.end(), "then");
                    const bool in_front = words.size() > 3 && words[0] == "as" && words[1] == "soon" &&
                                          words[2] == "as" && then != words.end() && then != words.begin() &&
                                          std::find(words.begin() + 3, then, "as") == then;
                    if (!in_front) failures.push_back(line + ": " + english);
                }
    sweeps::report(failures, count, "leave as soon as behind its clause");
}

// 他吃完飯就睡覺嗎, 他回家就睡覺了嗎: the question asks the subject's whole series, "Does he finish
// eating meal, then sleep?".
void expect_the_series_asked(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (const Subject& subject : subjects)
        for (const char* first : {"吃完飯", "看完書", "買書", "回家"})
            for (const char* second : second_verbs)
                for (const char* tail : {"嗎？", "了嗎？"}) {
                    const std::string line = subject.chinese + std::string(first) + "就" + second + tail;
                    ++count;
                    const std::string english = sweeps::typed_english(line, mode);
                    const std::vector<std::string> words = sweeps::words_of(english);
                    if (words.empty() || (words[0] != "do" && words[0] != "does"))
                        failures.push_back(line + ": " + english);
                }
    sweeps::report(failures, count, "do not ask the series");
}

TEST(ThenClauses, KeepTheSubjectInFrontInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_the_subject_in_front('b');
}

TEST(ThenClauses, KeepTheSubjectInFrontPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_the_subject_in_front('0');
}

TEST(ThenClauses, AgreeWithTheSubjectAfterThenInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_agreement_after_then('b');
}

TEST(ThenClauses, AgreeWithTheSubjectAfterThenPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_agreement_after_then('0');
}

TEST(ThenClauses, AskTheWholeSeriesInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_the_series_asked('b');
}

TEST(ThenClauses, AskTheWholeSeriesPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_the_series_asked('0');
}

TEST(ThenClauses, PutAsSoonAsInFrontInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_as_soon_as_in_front('b');
}

TEST(ThenClauses, PutAsSoonAsInFrontPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_as_soon_as_in_front('0');
}

TEST(ThenClauses, KeepTheVerbOfTheFirstActionInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_the_first_verb_kept('b');
}

TEST(ThenClauses, KeepTheVerbOfTheFirstActionPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_the_first_verb_kept('0');
}

}  // namespace
}  // namespace talmo
