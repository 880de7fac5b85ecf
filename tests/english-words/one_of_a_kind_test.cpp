// An adjective and 的 after 有 or 有沒有 in a question name one of that kind, and the question asks
// whether there is one, or whether you have one: 有沒有便宜的？ "Is there a cheap one?", with 一點 or
// 一些 after the adjective or 比較 before it a comparative one, 有沒有便宜一點的？ "Is there a cheaper
// one?", 這裡有沒有比較新的？ "Is there a newer one here?", 你有沒有長的？ "Do you have a long one?".
// The comparative is the dictionary's where it has one (better), -er for the adjectives marked to
// take it and for a short English word (cheaper, redder), more before a longer one (more
// expensive), also where 一點 joins the adjective into one word (便宜一點). The 有沒有 is never the
// auxiliary before the adjective ("have you been cheap?"), in the full analysis (mode b) and the
// phrase-by-phrase one (mode 0); a person and a noun after 有沒有 keep their own reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

// An adjective, its English and its comparative; "" where the plain adjective and 的 are one
// word of the dictionary (好的 "OK") and are swept only with 一點 and 一些 after it.
struct Adjective {
    const char* chinese;
    const char* plain;
    const char* comparative;
};

const Adjective adjectives[] = {
    {"新", "new", "newer"},
    {"舊", "old", "older"},
    {"長", "long", "longer"},
    {"小", "small", "smaller"},
    {"快", "fast", "faster"},
    {"紅", "red", "redder"},
    {"漂亮", "beautiful", "more beautiful"},
    {"便宜", "cheap", "cheaper"},
    {"貴", "expensive", "more expensive"},
    {"好", "", "better"},
};

// "a" or "an" and the kind, with "one" after it.
std::string one(const std::string& kind) {
    const bool vowel = kind.find_first_of("aeiou") == 0;
    return std::string(vowel ? "an " : "a ") + kind + " one";
}

// A question frame with %s for the words that name the kind, and the English it may take.
struct Frame {
    const char* chinese;
    std::vector<std::string> (*english)(const std::string& one);
};

std::string frame_text(const char* frame, const std::string& words) {
    std::string text = frame;
    text.replace(text.find("%s"), 2, words);
    return text;
}

const Frame frames[] = {
    {"有沒有%s？",
     [](const std::string& o) {
         return std::vector<std::string>{"Is there " + o + "?", "Do you have " + o + "?"};
     }},
    {"有%s嗎？",
     [](const std::string& o) {
         return std::vector<std::string>{"Is there " + o + "?", "Do you have " + o + "?"};
     }},
    {"這裡有沒有%s？",
     [](const std::string& o) { return std::vector<std::string>{"Is there " + o + " here?"}; }},
    {"你有沒有%s？", [](const std::string& o) { return std::vector<std::string>{"Do you have " + o + "?"}; }},
};

TEST(OneOfAKind, AnAdjectiveAndDeAfterYouNameOneOfThatKind) {
    for (char mode : {'b', '0'}) {
        for (const Adjective& adjective : adjectives) {
            std::vector<std::pair<std::string, std::string>> named;
            if (*adjective.plain != '\0')
                named.emplace_back(std::string(adjective.chinese) + "的", adjective.plain);
            for (const char* degree : {"一點", "一些"}) {
                named.emplace_back(std::string(adjective.chinese) + degree + "的", adjective.comparative);
            }
            if (*adjective.plain != '\0') {
                named.emplace_back(std::string("比較") + adjective.chinese + "的", adjective.comparative);
            }
            for (const auto& [words, kind] : named) {
                for (const Frame& frame : frames) {
                    const std::string typed = frame_text(frame.chinese, words);
                    const std::string english = sweeps::typed_english(typed, mode);
                    const std::vector<std::string> expected = frame.english(one(kind));
                    EXPECT_TRUE(std::find(expected.begin(), expected.end(), english) != expected.end())
                        << "mode " << mode << ": " << typed << " gives \"" << english << "\", expected \""
                        << expected.front() << "\"";
                }
            }
        }
    }
}

TEST(OneOfAKind, APersonOrANounAfterYouMeiyouKeepsItsReading) {
    for (char mode : {'b', '0'}) {
        EXPECT_EQ(sweeps::typed_english("你有沒有錢？", mode), "Do you have money?") << mode;
        EXPECT_EQ(sweeps::typed_english("這裡有沒有書？", mode), "Is there book here?") << mode;
    }
}

}  // namespace
}  // namespace talmo
