// Disposals with 把, through the whole engine and the starter dictionary. 把 puts the object before
// its verb: 我把書給你 is "I give you book", the verb, then its objects and what follows, in both
// modes. The English never reads 把 as be ("I am book give you"), never leaves the object in front
// of the verb ("Please book, give me"), and keeps the one who receives and the place. Swept over
// subjects, objects and the verbs of giving, returning, handing over and putting, with and
// without 了, in 嗎 questions, in commands and 嗎 questions with no subject, after 請, after 已經,
// in commands with 不要 and 別, and after an adverb in the phrase by phrase reading. A place after
// 在, 到 or 進 follows the object: 把書拿到學校 is "take book to school", whether or not the
// dictionary joins the verb and 到 into one word, and 在 and a place follow a verb that moves
// nothing too (把郵票貼在信封上 "stick stamp on envelope").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "tests/english-words/starter_engine.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;
using sweeps::words_of;

struct Word {
    std::string chinese, english;
};

// What follows the object: the verb and its receiver or place, the first English word of the
// verb, the English word that the receiver or place must keep, whether that is a place (which
// comes after the object), whether the tail already holds 了 (and so stands only in statements
// and questions), and whether its sentences end as the talmo host hands them over, on . and ?,
// rather than on the full-width marks.
struct Tail {
    std::string chinese, verb, kept;
    bool place = false, completed = false, host_marks = false;
};

const std::vector<Word> subjects = {{"我", "i"}, {"他", "he"}, {"我們", "we"}, {"老師", "teacher"}};
const std::vector<Word> objects = {{"書", "book"}, {"錢", "money"}, {"信", "letter"}, {"鑰匙", "key"}};
const std::vector<Tail> tails = {
    {"給你", "give", "you"},
    {"給他", "give", "him"},
    {"給老師", "give", "teacher"},
    {"送給朋友", "give", "friend"},
    {"送他", "give", "him"},
    {"還給我", "give", "me"},
    {"還他", "return", "him"},
    {"交給老師", "hand", "teacher"},
    {"放在桌子上", "put", "table", true},
    {"放到學校", "put", "school", true, false, true},
    {"放進房間", "put", "room", true, false, true},
    {"拿到學校", "take", "school", true, false, true},
    {"搬進房間", "move", "room", true, false, true},
    {"送到學校", "give", "school", true, false, true},
    {"送進房間", "give", "room", true, false, true},
    {"踢進了球門", "kick", "goal", true, true, true},
    // stick, sticks, stuck
    {"貼在信封上", "st", "envelope", true, false, true},
};

// Where the word first stands from the position from on, or the number of words.
std::size_t position(const std::vector<std::string>& words, const std::string& word, std::size_t from = 0) {
    from = std::min(from, words.size());
    return static_cast<std::size_t>(std::find(words.begin() + from, words.end(), word) - words.begin());
}

TEST(DisposalsWith把, ReadAsTheVerbItsObjectAndWhatFollows) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);

    struct Line {
        std::string sentence, verb, object, kept;
        bool place = false, phrase_by_phrase_only = false;
    };
    std::vector<Line> lines;
    for (const Word& object : objects)
        for (const Tail& tail : tails) {
            const std::string disposal = "把" + object.chinese + tail.chinese;
            const auto add = [&](const std::string& sentence, bool phrase_by_phrase_only = false) {
                lines.push_back(
                    {sentence, tail.verb, object.english, tail.kept, tail.place, phrase_by_phrase_only});
            };
            // The frames with 已經, without a subject, with 不要 and with 別 end on . or ? as the host
            // hands them over.
            const std::string stop = tail.host_marks ? "." : "。", ask = tail.host_marks ? "?" : "？";
            for (const Word& subject : subjects) {
                add(subject.chinese + disposal + stop);
                add(subject.chinese + disposal + "嗎" + ask);
                if (tail.completed) continue;
                add(subject.chinese + disposal + "了" + stop);
                add(subject.chinese + "已經" + disposal + "了.");
            }
            if (tail.completed) continue;
            add(disposal + ".");
            add(disposal + "嗎?");
            add("請" + disposal + stop);
            add("不要" + disposal + ".");
            add("別" + disposal + ".");
            add("他也" + disposal + "了" + stop, true);
        }

    std::vector<std::string> failures;
    std::size_t translations = 0;
    for (const char mode : {'b', '0'})
        for (const Line& line : lines) {
            if (line.phrase_by_phrase_only && mode != '0') continue;
            ++translations;
            const std::string got = starter.english(big5(line.sentence), mode);
            const std::string english = codepage::big5_to_utf8(got);
            const std::vector<std::string> words = words_of(english);
            // The verb in any of its forms: give, gives, given.
            const std::size_t verb = static_cast<std::size_t>(
                std::find_if(words.begin(),
                             words.end(),
                             [&](const std::string& word) { return word.rfind(line.verb, 0) == 0; }) -
                words.begin());
            const bool be = position(words, "am") < words.size() || position(words, "is") < words.size() ||
                            position(words, "are") < words.size();
            // The object and the receiver or place come after the verb; the object nowhere before it,
            // and a place after the object.
            const std::size_t object = position(words, line.object, verb);
            const bool faulty = text::holds_chinese_character(got) || be || verb == words.size() ||
                                position(words, line.object) < verb || object == words.size() ||
                                position(words, line.kept, line.place ? object : verb) == words.size();
            if (faulty) failures.push_back(line.sentence + ", mode " + mode + ": \"" + english + "\"");
        }
    EXPECT_TRUE(starter.host->boxes.empty());
    std::ostringstream shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown << failures[i] << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << translations
                                  << " translations read 把 apart from its verb, among them:\n"
                                  << shown.str();
}

// After a verb that gives nothing, 給 and a person is whom it is done for or to, and 到 and a time
// how long it lasts, never "to give" or "arrive at", nor without its "to" ("Extend time tomorrow"):
// 你可以把這個保留給自己 "You can keep this for oneself", 把時間延長到明天 "Extend time to
// tomorrow", 她把我介紹給她父親 "She introduces me to her father"; and 在 and a place is where it
// is done, 把郵票貼在信封上 "Stick stamp on envelope", never "sticking stamp is in envelope"; with
// and without a subject, after a modal, after 請 and in 嗎 questions.
TEST(DisposalsWith把, ReadWhomAndHowLongAfterAVerbThatGivesNothing) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    // The time after 到 keeps its "to" right before it.
    const struct {
        std::string object, tail, verb, kept;
        bool to_a_time = false;
    } disposals[] = {
        {"這個", "保留給自己", "keep", "oneself"},
        {"書", "保留給老師", "keep", "teacher"},
        {"我", "介紹給她父親", "introduc", "father"},
        {"時間", "延長到明天", "extend", "tomorrow", true},
        {"會議", "延長到下午", "extend", "afternoon", true},
        {"會議", "改到星期五", "chang", "friday", true},
        {"郵票", "貼在信封上", "stick", "envelope"},
    };
    const std::regex refused("\\b(give|gives|arrive|arrives|is in)\\b", std::regex::icase);
    std::vector<std::string> failures;
    for (const auto& disposal : disposals) {
        const std::string core = "把" + disposal.object + disposal.tail;
        for (const std::string& sentence : {core + "。",
                                            "他" + core + "。",
                                            "你可以" + core + "。",
                                            "請" + core + "。",
                                            "他" + core + "嗎？"})
            for (const char mode : {'b', '0'}) {
                std::string english = sweeps::typed_english(starter, sentence, mode);
                std::transform(english.begin(), english.end(), english.begin(), [](unsigned char c) {
                    return static_cast<char>(std::tolower(c));
                });
                if (std::regex_search(english, refused) || english.find(disposal.verb) == std::string::npos ||
                    english.find(disposal.kept) == std::string::npos ||
                    (disposal.to_a_time && english.find("to " + disposal.kept) == std::string::npos))
                    failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
            }
    }
    std::ostringstream shown;
    for (const std::string& failure : failures) shown << failure << "\n";
    EXPECT_TRUE(failures.empty()) << shown.str();
}

// A verb joined to 成 in a disposal is the verb and "into", in both modes: the object comes between
// them, 把這句話翻譯成英文 "Translate this words into English" (was "Translate into this words
// English" phrase by phrase and "This words, translate into English" in the full analysis),
// 我把水變成冰 "I turn water into ice" (was "I become ice water" in the full analysis).
TEST(DisposalsWith把, PutTheObjectBeforeInto) {
    sweeps::StarterEngine starter;
    ASSERT_TRUE(starter.opened);
    const struct {
        std::string object, object_english, tail, into;
    } disposals[] = {
        {"水", "water", "變成冰", "ice"},
        {"房間", "room", "變成教室", "classroom"},
        {"這句話", "words", "翻譯成英文", "english"},
        {"書", "book", "翻譯成中文", "chinese"},
    };
    std::vector<std::string> failures;
    for (const auto& disposal : disposals) {
        const std::string core = "把" + disposal.object + disposal.tail;
        for (const std::string& sentence : {core + "。",
                                            "我" + core + "。",
                                            "請" + core + "。",
                                            "不要" + core + "。",
                                            "他會" + core + "。"})
            for (const char mode : {'b', '0'}) {
                std::string english = sweeps::typed_english(starter, sentence, mode);
                std::transform(english.begin(), english.end(), english.begin(), [](unsigned char c) {
                    return static_cast<char>(std::tolower(c));
                });
                const std::vector<std::string> words = words_of(english);
                const std::size_t object = position(words, disposal.object_english);
                const std::size_t into = position(words, "into", object);
                if (object == words.size() || into == words.size() ||
                    position(words, disposal.into, into) == words.size())
                    failures.push_back(sentence + ", mode " + mode + ": \"" + english + "\"");
            }
    }
    std::ostringstream shown;
    for (const std::string& failure : failures) shown << failure << "\n";
    EXPECT_TRUE(failures.empty()) << shown.str();
}

}  // namespace
}  // namespace talmo
