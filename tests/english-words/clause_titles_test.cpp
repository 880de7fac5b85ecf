// A title that holds a clause is read as what it says, whatever frame it stands in: 《我等你》 is
// "< I wait for you >" (the 等 is the verb: no "you such as me" of a list closed by 等, which a
// pronoun never heads), and a question's inversion belongs to the sentence, never to the clause
// inside the title: 你讀過《他愛她》嗎？ "Have you read < he loves her >?", not "< does he love
// her >". Titles of a clause, a request and a greeting, as the object of a statement and of a
// question, as what 是 says of the subject in a question, with an owner before it too (這是《我
// 等你》嗎？ "Is this < I wait for you >?", as 這是書嗎？ "Is this book?"), as the subject of 是…的
// and of a question, as the object and the subject of 叫了 "has called", in the full analysis (mode
// b) and the phrase-by-phrase one (mode 0).
#include <gtest/gtest.h>

#include <string>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

struct Title {
    const char* chinese;
    const char* english;
};

const Title titles[] = {
    {"我等你", "I wait for you"},
    {"他愛她", "he loves her"},
    {"我們走吧", "let's go"},
    {"你好嗎", "how are you"},
};

// A frame with %s for the title's words, and the English of the sentence with %s for the
// title's, or "" where only the title's English is checked.
struct Frame {
    const char* chinese;
    const char* english;
};

const Frame frames[] = {
    {"我讀了《%s》。", "I have read < %s >."},
    {"你讀過《%s》嗎？", "Have you read < %s >?"},
    {"這是《%s》嗎？", "Is this < %s >?"},
    {"這是他的《%s》嗎？", "Is this his < %s >?"},
    {"他叫了《%s》。", "He has called < %s >."},
    {"《%s》叫了我們。", "< %s > has called us."},
    {"《%s》是他寫的。", ""},
    {"《%s》好看嗎？", ""},
};

std::string filled(const char* frame, const std::string& words) {
    std::string text = frame;
    text.replace(text.find("%s"), 2, words);
    return text;
}

TEST(ClauseTitles, AreReadAsTheySayInEveryFrame) {
    for (char mode : {'b', '0'}) {
        for (const Title& title : titles) {
            for (const Frame& frame : frames) {
                const std::string typed = filled(frame.chinese, title.chinese);
                const std::string english = sweeps::typed_english(typed, mode);
                const std::string whole = std::string("< ") + title.english + " >";
                if (*frame.english != '\0') {
                    EXPECT_EQ(english, filled(frame.english, title.english))
                        << "mode " << mode << ": " << typed;
                } else {
                    EXPECT_NE(english.find(whole), std::string::npos)
                        << "mode " << mode << ": " << typed << " gives \"" << english << "\"";
                }
            }
        }
    }
}

}  // namespace
}  // namespace talmo
