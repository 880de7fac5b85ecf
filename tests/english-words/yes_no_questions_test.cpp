// Yes-no questions about what happened, through the whole engine and the starter dictionary: a
// question closed by 沒有 (你看過這本書沒有？) and one opened by 有沒有 (你有沒有看過這本書？) ask
// what the question with 嗎 asks (你看過這本書嗎？), so each gets its English: a question with
// have or has in front, "Have you read this book?", with no "do not have" and no "not" of the
// 沒有 left in it. 有沒有 before a noun asks whether one has it, as 有 and 嗎 do, with do in front
// of the verb have: "Do you have a car?", never "Have you a car?". Persons, verbs
// with 了 and 過, plain objects, a title and none, in both the full analysis (mode b) and the
// phrase-by-phrase one (mode 0). A bare verb before a closing 沒有 asks whether it happened too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tests/hostile/grammar_words.h"

namespace talmo {
namespace {

const char* const persons[] = {"你", "他", "你們", "他們"};

// A verb with its aspect and an object it takes ("" for none).
struct Predicate {
    const char* verb;
    const char* object;
};

const Predicate predicates[] = {
    {"看過", "這本書"},
    {"看過", "《紅樓夢》"},
    {"讀過", "《戰爭與和平》"},
    {"看過", ""},
    {"去過", "北京"},
    {"吃飯了", ""},
    {"來了", ""},
    {"看了", "這本書"},
};

// The three questions of one sentence: with 嗎, closed by 沒有 and opened by 有沒有 (before the
// verb with 過; 有沒有 asks whether it happened, so 了 drops).
struct Questions {
    std::string with_ma;
    std::string closed_by_meiyou;
    std::string opened_by_youmeiyou;
};

std::vector<Questions> questions() {
    std::vector<Questions> out;
    for (const char* person : persons)
        for (const Predicate& p : predicates) {
            const std::string said = std::string(p.verb) + p.object;
            std::string opened = std::string(person) + "有沒有" + said + "？";
            const std::string with_le = p.verb;
            if (with_le.size() >= 3 && with_le.substr(with_le.size() - 3) == "了")
                opened =
                    std::string(person) + "有沒有" + with_le.substr(0, with_le.size() - 3) + p.object + "？";
            out.push_back(
                {std::string(person) + said + "嗎？", std::string(person) + said + "沒有？", opened});
        }
    return out;
}

// 有沒有 and a noun: whether one has it, as 有 ... 嗎 asks.
const char* const owned[] = {"書", "車", "兄弟", "房子"};

void expect_same_questions(char mode) {
    std::vector<std::string> failures;
    std::size_t count = 0;
    auto compare = [&](const std::string& line, const std::string& english, const std::string& wanted) {
        ++count;
        const std::vector<std::string> words = sweeps::words_of(english);
        const bool denied = std::find(words.begin(), words.end(), "not") != words.end() ||
                            std::find(words.begin(), words.end(), "no") != words.end();
        if (english != wanted || denied || english.empty() || english.back() != '?')
            failures.push_back(line + ": " + english + " (wanted " + wanted + ")");
    };
    for (const Questions& q : questions()) {
        const std::string wanted = sweeps::typed_english(q.with_ma, mode);
        const std::vector<std::string> words = sweeps::words_of(wanted);
        // The question with 嗎 itself asks with have or has in front.
        if (words.empty() || (words[0] != "have" && words[0] != "has"))
            failures.push_back(q.with_ma + ": " + wanted + " (no have or has in front)");
        compare(q.closed_by_meiyou, sweeps::typed_english(q.closed_by_meiyou, mode), wanted);
        compare(q.opened_by_youmeiyou, sweeps::typed_english(q.opened_by_youmeiyou, mode), wanted);
    }
    for (const char* person : persons)
        for (const char* noun : owned) {
            const std::string line = std::string(person) + "有沒有" + noun + "？";
            const std::string with_ma = std::string(person) + "有" + noun + "嗎？";
            const std::string wanted = sweeps::typed_english(with_ma, mode);
            // have is the verb here, no perfect: do or does goes in front, "Do you have ...?".
            const std::vector<std::string> words = sweeps::words_of(wanted);
            if (words.size() < 3 || (words[0] != "do" && words[0] != "does") || words[2] != "have")
                failures.push_back(with_ma + ": " + wanted + " (no do or does in front of have)");
            compare(line, sweeps::typed_english(line, mode), wanted);
        }
    EXPECT_TRUE(sweeps::shared_starter().host->boxes.empty());
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " questions differ, among them:\n"
                                  << shown;
}

TEST(YesNoQuestions, ClosedByMeiyouOrOpenedByYoumeiyouAskAsMaDoesInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_same_questions('b');
}

TEST(YesNoQuestions, ClosedByMeiyouOrOpenedByYoumeiyouAskAsMaDoesPhraseByPhrase) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_same_questions('0');
}

// A bare verb before a closing 沒有 asks whether it happened, as 有沒有 before it asks: 你去學校沒有？
// and 你去學校了沒有？ are "Have you gone to school?", as 你有沒有去學校？ is, never "Do you go to
// school?". A verb of a state or a wish, and a modal, keep the English of the question with 嗎:
// 你有錢沒有？ as 你有錢嗎？, 你想去沒有？ as 你想去嗎？; and so does a question of the past:
// 你昨天去學校沒有？ as 你昨天去學校嗎？ "Did you go to school yesterday?".
void expect_bare_verbs_before_meiyou(char mode) {
    const Predicate happened[] = {{"去", ""},
                                  {"來", ""},
                                  {"走", ""},
                                  {"吃飯", ""},
                                  {"睡覺", ""},
                                  {"去", "學校"},
                                  {"看", "這本書"},
                                  {"買", "票"},
                                  {"見", "他"},
                                  {"喝", "水"}};
    const char* const kept[] = {"有錢", "是學生", "在家", "想去", "會游泳", "能來", "知道", "正在吃飯"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    auto compare = [&](const std::string& line, const std::string& wanted) {
        ++count;
        const std::string english = sweeps::typed_english(line, mode);
        if (english != wanted || english.empty() || english.back() != '?')
            failures.push_back(line + ": " + english + " (wanted " + wanted + ")");
    };
    for (const char* person : persons) {
        for (const Predicate& p : happened) {
            const std::string said = std::string(p.verb) + p.object;
            const std::string wanted =
                sweeps::typed_english(std::string(person) + "有沒有" + said + "？", mode);
            const std::vector<std::string> words = sweeps::words_of(wanted);
            if (words.empty() || (words[0] != "have" && words[0] != "has"))
                failures.push_back(std::string(person) + "有沒有" + said + "？: " + wanted +
                                   " (no have or has in front)");
            compare(std::string(person) + said + "沒有？", wanted);
            compare(std::string(person) + said + "了沒有？", wanted);
            // With a time of the past the question is in the past, as with 嗎: "Did you go
            // yesterday?", no "Had you gone".
            const std::string yesterday =
                sweeps::typed_english(std::string(person) + "昨天" + said + "嗎？", mode);
            if (sweeps::words_of(yesterday).empty() || sweeps::words_of(yesterday)[0] != "did")
                failures.push_back(std::string(person) + "昨天" + said + "嗎？: " + yesterday +
                                   " (no did in front)");
            compare(std::string(person) + "昨天" + said + "沒有？", yesterday);
        }
        for (const char* predicate : kept)
            compare(std::string(person) + predicate + "沒有？",
                    sweeps::typed_english(std::string(person) + predicate + "嗎？", mode));
    }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " questions differ, among them:\n"
                                  << shown;
}

TEST(YesNoQuestions, ABareVerbBeforeAClosingMeiyouAsksWhetherItHappened) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    expect_bare_verbs_before_meiyou('b');
    expect_bare_verbs_before_meiyou('0');
}

// 有沒有人 before a verb phrase asks whether anyone does it, as 有人 and 嗎 ask: 有沒有人在等你？ and
// 有人在等你嗎？ are "Is anyone waiting for you?", never "Do you have person" or "somebody". The
// statement keeps its somebody: 有人在等你。 "Somebody is waiting for you.", and so does a clause
// before the comma of another's question.
TEST(YesNoQuestions, YoumeiyouRenAndYourenWithMaAskWhetherAnyone) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const char* const predicates[] = {"來",
                                      "來了",
                                      "知道",
                                      "會說英語",
                                      "找你",
                                      "去過北京",
                                      "喜歡他",
                                      "想去",
                                      "幫你",
                                      "在等你",
                                      "看過這本書",
                                      "能來"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const char* predicate : predicates) {
            const std::string asked = std::string("有沒有人") + predicate + "？";
            const std::string with_ma = std::string("有人") + predicate + "嗎？";
            const std::string statement = std::string("有人") + predicate + "。";
            const std::string english = sweeps::typed_english(asked, mode);
            const std::vector<std::string> words = sweeps::words_of(english);
            const bool anyone = std::find(words.begin(), words.end(), "anyone") != words.end();
            const bool person = std::find(words.begin(), words.end(), "person") != words.end() ||
                                std::find(words.begin(), words.end(), "somebody") != words.end();
            count += 3;
            if (!anyone || person || english.empty() || english.back() != '?')
                failures.push_back(asked + ": " + english + " (no anyone, or a person)");
            if (sweeps::typed_english(with_ma, mode) != english)
                failures.push_back(with_ma + ": " + sweeps::typed_english(with_ma, mode) + " (wanted " +
                                   english + ")");
            const std::vector<std::string> said = sweeps::words_of(sweeps::typed_english(statement, mode));
            if (said.empty() || said[0] != "somebody")
                failures.push_back(statement + ": " + sweeps::typed_english(statement, mode) +
                                   " (no somebody in front)");
            // After a comma the question is the other clause's: "Somebody asks me, do you go?".
            const std::string told = std::string("有人") + predicate + "，你去嗎？";
            const std::vector<std::string> then = sweeps::words_of(sweeps::typed_english(told, mode));
            ++count;
            if (then.empty() || then[0] != "somebody")
                failures.push_back(told + ": " + sweeps::typed_english(told, mode) +
                                   " (no somebody in front)");
        }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// A place before 有 says what is there, so a question on it asks whether it is there: 這裡有書嗎？
// and 這裡有沒有書？ "Is there ... here?", 教室裡有沒有人？ and 教室裡有人嗎？ "Is there anyone in
// classroom?", never "Does here have" or "Do you have". 有人 and 沒有人 after the place say
// "there is somebody (nobody)": 這裡沒有人。 "There is nobody here.". The place keeps its English,
// after what is there.
TEST(YesNoQuestions, APlaceBeforeYouAsksWhatIsThere) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    struct Place {
        const char* words;
        const char* english;  // the last word of its English
    };
    const Place places[] = {{"這裡", "here"},
                            {"那裡", "there"},
                            {"教室裡", "classroom"},
                            {"桌子上", "table"},
                            {"家裡", "home"},
                            {"房間裡", "room"},
                            {"公園裡", "park"},
                            {"車上", "car"}};
    struct Thing {
        const char* word;
        const char* english;
    };
    const Thing things[] = {{"書", "book"}, {"水", "water"}, {"老師", "teacher"}, {"電腦", "computer"}};
    struct Line {
        std::string sentence;
        const char* opening;  // the first two words of the English
        const char* what;     // the word for what is there
    };
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Place& place : places) {
            const std::string at = place.words;
            std::vector<Line> lines = {
                {at + "有沒有人？", "is there", "anyone"},
                {at + "有人嗎？", "is there", "anyone"},
                {at + "有人。", "there is", "somebody"},
                {at + "沒有人。", "there is", "nobody"},
            };
            for (const Thing& thing : things) {
                lines.push_back({at + "有沒有" + thing.word + "？", "is there", thing.english});
                lines.push_back({at + "有" + thing.word + "嗎？", "is there", thing.english});
            }
            for (const Line& line : lines) {
                ++count;
                const std::string english = sweeps::typed_english(line.sentence, mode);
                const std::vector<std::string> words = sweeps::words_of(english);
                const bool opens = words.size() > 2 && words[0] + " " + words[1] == line.opening;
                const auto what = std::find(words.begin(), words.end(), line.what);
                const auto where = std::find(what, words.end(), place.english);
                const bool has = std::find(words.begin(), words.end(), "have") != words.end() ||
                                 std::find(words.begin(), words.end(), "has") != words.end();
                const char wanted_mark =
                    line.sentence.back() == '.' || line.sentence.rfind("。") == line.sentence.size() - 3
                        ? '.'
                        : '?';
                if (!opens || what == words.end() || where == words.end() || has || english.empty() ||
                    english.back() != wanted_mark)
                    failures.push_back(line.sentence + ", mode " + mode + ": " + english);
            }
        }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// What is there gives be its number, said and asked, in both modes: a counted or plural thing
// (三本書, 很多樹, 幾本書, 書們) "there are" and "are there", one thing or a mass (書, 一本書, 咖啡,
// 人) "there is" and "is there": 桌子上有三本書。 "There are 3 books on table.", 公園裡有很多樹嗎？
// "Are there a lot of trees in park?", 這裡有沒有咖啡？ "Is there coffee here?". The word of be
// stands next to "there": after it in a statement, before it in a question.
TEST(YesNoQuestions, WhatIsThereGivesBeItsNumber) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const char* const places[] = {"這裡", "桌子上", "公園裡", "教室裡", "房間裡"};
    struct Thing {
        const char* words;
        const char* be;
    };
    const Thing things[] = {{"書", "is"},
                            {"一本書", "is"},
                            {"咖啡", "is"},
                            {"人", "is"},
                            {"三本書", "are"},
                            {"很多樹", "are"},
                            {"幾本書", "are"},
                            {"很多人", "are"},
                            {"書們", "are"}};
    struct Frame {
        const char* have;
        const char* closing;
        bool asked;
    };
    const Frame frames[] = {{"有", "。", false}, {"有", "嗎？", true}, {"有沒有", "？", true}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const char* place : places)
            for (const Thing& thing : things)
                for (const Frame& frame : frames) {
                    ++count;
                    const std::string sentence =
                        std::string(place) + frame.have + thing.words + frame.closing;
                    const std::string english = sweeps::typed_english(sentence, mode);
                    const std::vector<std::string> words = sweeps::words_of(english);
                    const auto there = std::find(words.begin(), words.end(), "there");
                    bool agrees = false;
                    if (there != words.end()) {
                        if (frame.asked)
                            agrees = there != words.begin() && *(there - 1) == thing.be;
                        else
                            agrees = there + 1 != words.end() && *(there + 1) == thing.be;
                    }
                    if (!agrees) failures.push_back(sentence + ", mode " + mode + ": " + english);
                }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// 沒有 after a place says what is not there, in both modes: a bare thing takes "no" (這裡沒有書
// "There is no book here.", 這裡沒有書嗎？ "Is there no book here?"), a counted or measured one
// denies be with its number (桌子上沒有三本書 "There are not 3 books on table.", 公園裡沒有很多樹嗎？
// "Aren't there a lot of trees in park?"); a person before 沒有 still has nothing (我沒有書 "I do
// not have book").
TEST(YesNoQuestions, NothingThereAfterAPlace) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const char* const places[] = {"這裡", "那裡", "桌子上", "教室裡", "公園裡"};
    struct Thing {
        const char* words;
        const char* said;   // the words after "there" in the statement
        const char* asked;  // the words before "there" in the question
    };
    // 窗戶 "window" takes "the" of its own, but never after "no".
    const Thing things[] = {{"書", "is no", "Is"},
                            {"咖啡", "is no", "Is"},
                            {"窗戶", "is no", "Is"},
                            {"一本書", "is not", "Isn't"},
                            {"三本書", "are not", "Aren't"},
                            {"很多樹", "are not", "Aren't"}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'}) {
        for (const char* place : places)
            for (const Thing& thing : things) {
                const std::string said =
                    sweeps::typed_english(std::string(place) + "沒有" + thing.words + "。", mode);
                const std::string asked =
                    sweeps::typed_english(std::string(place) + "沒有" + thing.words + "嗎？", mode);
                count += 2;
                if (said.rfind(std::string("There ") + thing.said + " ", 0) != 0)
                    failures.push_back(std::string(place) + "沒有" + thing.words + "。, mode " + mode + ": " +
                                       said);
                if (asked.rfind(std::string(thing.asked) + " there ", 0) != 0)
                    failures.push_back(std::string(place) + "沒有" + thing.words + "嗎？, mode " + mode +
                                       ": " + asked);
            }
        for (const char* person : {"我", "他"}) {
            ++count;
            const std::string english = sweeps::typed_english(std::string(person) + "沒有書。", mode);
            if (english.find("not have book") == std::string::npos)
                failures.push_back(std::string(person) + "沒有書。, mode " + mode + ": " + english);
        }
    }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// A question on be inverts be itself, agreed with its subject, and so does one on a modal: 這不是書嗎？
// "Isn't this book?", 你不是學生嗎？ "Aren't you student?", 我不是學生嗎？ "Aren't I ...", 他不是很忙吧？
// "Isn't he very busy?", 這不是很好嗎？ "Isn't this very good?" (好嗎 and 好吧 are also the tag
// "all right"), 他不能來嗎？ "Can't he come?", never "Doesn't he is" or "Don't you is". A
// negated question on another verb takes do: 你不喜歡書嗎？ "Don't you like book?". The same with 嗎,
// 呢 and 吧, subjects of one or more, a noun and a title, in both modes.
TEST(YesNoQuestions, ANegatedQuestionOnBeOrAModalInvertsItWithoutDo) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    struct Subject {
        const char* words;
        const char* be;  // be, negated and agreed with the subject
        const char* do_;
    };
    const Subject subjects[] = {{"我", "aren't", "don't"},
                                {"你", "aren't", "don't"},
                                {"他", "isn't", "doesn't"},
                                {"他們", "aren't", "don't"},
                                {"老師", "isn't", "doesn't"},
                                {"這", "isn't", ""},
                                {"《我等你》", "isn't", ""}};
    struct Predicate {
        const char* words;
        const char* front;  // the first word of the question; "" for the subject's be or do
        bool deed;          // a verb of doing
        bool do_;
    };
    const Predicate predicates[] = {{"不是書", "", false, false},
                                    {"不是《我等你》", "", false, false},
                                    {"不是很忙", "", false, false},
                                    {"不是很好", "", false, false},
                                    {"不是來了", "", false, false},
                                    {"不能來", "can't", true, false},
                                    {"不會游泳", "won't", true, false},
                                    {"不能是老師", "can't", false, false},
                                    {"不會很忙", "won't", false, false},
                                    {"不會很好", "won't", false, false},
                                    {"不喜歡書", "", true, true},
                                    {"不來", "", true, true}};
    const char* const after_subject[] = {"do", "does", "don't", "doesn't", "is", "are", "am", "not"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Subject& subject : subjects)
            for (const Predicate& predicate : predicates) {
                // 這 and a title before a verb of doing are read as what is done to.
                if (predicate.deed && *subject.do_ == '\0') continue;
                const char* front = *predicate.front ? predicate.front
                                    : predicate.do_  ? subject.do_
                                                     : subject.be;
                for (const char* closing : {"嗎？", "呢？", "吧？"}) {
                    // With 吧 the full analysis may keep a modal where the statement has it, "He can
                    // not come?", as it keeps "He can come?": a question English has too.
                    if (*predicate.front && std::string(closing) == "吧？" && mode == 'b') continue;
                    ++count;
                    const std::string line = std::string(subject.words) + predicate.words + closing;
                    const std::string english = sweeps::typed_english(line, mode);
                    const std::vector<std::string> words = sweeps::words_of(english);
                    bool right = !words.empty() && words[0] == front && english.back() == '?';
                    for (std::size_t i = 1; right && i < words.size(); ++i)
                        right = std::find(std::begin(after_subject), std::end(after_subject), words[i]) ==
                                std::end(after_subject);
                    if (!right)
                        failures.push_back(line + ", mode " + mode + ": " + english + " (wanted " + front +
                                           " in front)");
                }
            }
    // Be read from a verb's or an adjective's English inverts too.
    const std::pair<const char*, const char*> lines[] = {{"他不在家嗎？", "Isn't he in home?"},
                                                         {"他不累嗎？", "Isn't he tired?"},
                                                         {"他不姓王嗎？", "Isn't he surnamed Wang?"},
                                                         {"你們不是學生嗎？", "Aren't you student?"},
                                                         {"他和我不是學生嗎？", "Aren't he and I student?"}};
    for (char mode : {'b', '0'})
        for (const auto& [line, wanted] : lines) {
            ++count;
            const std::string english = sweeps::typed_english(line, mode);
            if (english != wanted)
                failures.push_back(std::string(line) + ", mode " + mode + ": " + english + " (wanted " +
                                   wanted + ")");
        }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// A word of the dictionary that gives way and is an adjective and 嗎 or 吧 (好嗎, 好吧 "all right")
// is the tag where it closes what was said: 你過來，好嗎？ "You come over, all right?". After a word
// that wants a predicate, an adverb of degree, one that stays with the verb or a modal, it is the
// adjective said of the subject and the particle: 這很好嗎？ "Is this very good?", 他的身體都好吧。
// "His body is all good.", 這不會好嗎？ "Won't this be good?", with no "all right" left. Subjects
// of one word, with 的 and of two, and none, in both modes.
TEST(YesNoQuestions, AnAdjectiveAndAParticleAreTheirPartsAfterAWordThatWantsAPredicate) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const std::vector<SourceLine> lines = dictionary_source_lines(TALMO_DICTIONARY_SOURCES);
    struct Word {
        std::string word, adjective, tag;
    };
    std::vector<Word> words;
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 4 || line.fields[1] != "adv" ||
            line.fields[3].find('^') == std::string::npos)
            continue;
        for (const std::string particle : {"嗎", "吧"}) {
            const std::string& word = line.fields[0];
            if (word.size() <= particle.size() ||
                word.compare(word.size() - particle.size(), particle.size(), particle) != 0)
                continue;
            const std::string first = word.substr(0, word.size() - particle.size());
            for (const SourceLine& reading : lines)
                if (reading.fields.size() >= 3 && reading.fields[0] == first && reading.fields[1] == "adj") {
                    words.push_back({word, reading.fields[2], line.fields[2]});
                    break;
                }
        }
    }
    ASSERT_GE(words.size(), 2u);
    const sweeps::Frame apart[] = {{"這很", "？"},
                                   {"這不是很", "？"},
                                   {"他的身體都", "。"},
                                   {"這會", "？"},
                                   {"你和他非常", "？"},
                                   {"我們買的書不太", "。"},
                                   {"很", "？"},
                                   {"這不是很", ""},
                                   {"他也不會", "？"}};
    const sweeps::Frame whole[] = {
        {"你過來，", "？"}, {"我們走吧，", "？"}, {"請你幫我，", "？"}, {"", "。"}};
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
            return static_cast<char>(std::tolower(c));
        });
        return text;
    };
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Word& word : words) {
            const std::string refused = " " + word.tag;
            for (const sweeps::Frame& frame : apart) {
                ++count;
                const std::string line = frame.before + word.word + frame.after;
                const std::string english = lower(" " + sweeps::typed_english(line, mode) + " ");
                const bool asked =
                    std::string(frame.after) != "？" || english.find("? ") != std::string::npos;
                if (english.find(" " + word.adjective) == std::string::npos ||
                    english.find(refused) != std::string::npos || !asked)
                    failures.push_back(line + ", mode " + mode + ":" + english);
            }
            for (const sweeps::Frame& frame : whole) {
                ++count;
                const std::string line = frame.before + word.word + frame.after;
                const std::string english = lower(" " + sweeps::typed_english(line, mode));
                if (english.find(refused) == std::string::npos)
                    failures.push_back(line + ", mode " + mode + ":" + english + " (wanted " + word.tag +
                                       ")");
            }
        }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// After 知道 the same words ask whether: 我不知道他有沒有去過北京 "I do not know whether he has
// gone to Beijing", 我不知道他有沒有錢 "... whether he has money". The phrase-by-phrase reading
// does not yet make a whether-clause of them ("that he has gone").
TEST(YesNoQuestions, YoumeiyouAfterZhidaoIsAWhetherClauseInTheFullAnalysis) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    std::vector<sweeps::Expected> clauses;
    for (const char* person : persons) {
        for (const Predicate& p : predicates) {
            const std::string verb = p.verb;
            // A title in the clause is read by other rules, which keep "that"
            // (我不知道他有沒有讀過《紅樓夢》).
            if (verb.size() < 3 || verb.substr(verb.size() - 3) != "過" ||
                std::string(p.object).rfind("《", 0) == 0)
                continue;
            clauses.push_back({std::string(person) + "有沒有" + verb + p.object,
                               {"whether"},
                               "(have|has) (have )?not|do not have|have have"});
        }
        for (const char* noun : owned)
            clauses.push_back({std::string(person) + "有沒有" + noun, {"whether"}, ""});
    }
    sweeps::expect_english(
        sweeps::shared_starter(), sweeps::framed(clauses, {{"我不知道", "."}, {"他問我", "."}}), 'b');
}

}  // namespace
}  // namespace talmo
