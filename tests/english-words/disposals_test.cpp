// Disposals with 把, through the whole engine and the starter dictionary. 把 puts the object before
// its verb: 我把書給你 is "I give you book", the verb, then its objects and what follows, in both
// modes. The English never reads 把 as be ("I am book give you"), never leaves the object in front
// of the verb ("Please book, give me"), and keeps the one who receives and the place. Swept over
// subjects, objects and the verbs of giving, returning, handing over and putting, with and
// without 了, in 嗎 questions, after 請, and after an adverb in the phrase by phrase reading.
#include <gtest/gtest.h>

#include <algorithm>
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
// verb, and the English word that the receiver or place must keep.
struct Tail {
    std::string chinese, verb, kept;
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
    {"放在桌子上", "put", "table"},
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
        bool phrase_by_phrase_only = false;
    };
    std::vector<Line> lines;
    for (const Word& object : objects)
        for (const Tail& tail : tails) {
            const std::string disposal = "把" + object.chinese + tail.chinese;
            for (const Word& subject : subjects)
                for (const std::string& sentence : {subject.chinese + disposal + "。",
                                                    subject.chinese + disposal + "了。",
                                                    subject.chinese + disposal + "嗎？"})
                    lines.push_back({sentence, tail.verb, object.english, tail.kept});
            lines.push_back({"請" + disposal + "。", tail.verb, object.english, tail.kept});
            lines.push_back({"他也" + disposal + "了。", tail.verb, object.english, tail.kept, true});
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
            // The object and the receiver or place come after the verb; the object nowhere before it.
            const bool faulty = text::holds_chinese_character(got) || be || verb == words.size() ||
                                position(words, line.object) < verb ||
                                position(words, line.object, verb) == words.size() ||
                                position(words, line.kept, verb) == words.size();
            if (faulty) failures.push_back(line.sentence + ", mode " + mode + ": \"" + english + "\"");
        }
    EXPECT_TRUE(starter.host->boxes.empty());
    std::ostringstream shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown << failures[i] << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << translations
                                  << " translations read 把 apart from its verb, among them:\n"
                                  << shown.str();
}

}  // namespace
}  // namespace talmo
