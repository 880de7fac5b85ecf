#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/talmo/host_text.h"

namespace talmo::host {
namespace {

struct Case {
    std::string_view input;
    std::string_view expected;
};

TEST(RuleForms, FullWidthBecomesWhatTheRulesMatch) {
    const Case cases[] = {
        {"你好，世界！", "你好,世界!"},
        {"真的？是；對：嗎。", "真的?是;對:嗎."},
        {"（甲）「乙」“丙”", "(甲)\"乙\"\"丙\""},
        {"『丁』‘戊’《書》", "'丁''戊'<書>"},
        {"等等——好……", "等等--好......"},
        {"０１９ＡＺａｚ５０％", "019AZaz50%"},
        {"蘋果、香蕉、梨", "蘋果^香蕉^梨"},
        {"二○○四年二〇〇五年", "二零零四年二零零五年"},
        {"約翰‧史密斯・瓊斯•李", "約翰·史密斯·瓊斯·李"},
        {"甲\u3000乙\t丙", "甲 乙 丙"},
    };
    for (const Case& c : cases) EXPECT_EQ(to_rule_forms(c.input), c.expected) << c.input;
}

TEST(RuleForms, UserMarksGoAndTheRestStays) {
    // ^ ~ ` \ would be read as the engine's own marks.
    EXPECT_EQ(to_rule_forms("a^b~c`d\\e"), "abcde");
    // What the rules match as it stands: full-width minus, slash, stop and degrees.
    EXPECT_EQ(to_rule_forms("－／．℃±·"), "－／．℃±·");
    // Bytes that are not UTF-8 pass through for the converter to name.
    EXPECT_EQ(to_rule_forms("a\xff b\xe4"), "a\xff b\xe4");
}

// What the engine cannot be given is left out with a blank in its place, so that the words on
// either side stay apart; each piece is named once.
TEST(EngineText, LeavesOutWhatCannotBeGivenToTheEngine) {
    const struct {
        std::string_view forms;
        std::string_view big5;
        std::vector<std::string> left_out;
    } cases[] = {
        {"ab", "ab", {}},
        {"£5",
         "\xA2\x47"
         "5",
         {}},  // code page 950's best fit: ￡
        {"a😀b", "a b", {"😀 (U+1F600) has no BIG5 form"}},
        {"們们", "\xAD\xCC ", {"们 (U+4EEC) has no BIG5 form"}},
        {"a\xED\xA0\x80\xFF"
         "b",
         "a b",
         {"bytes 0xED 0xA0 0x80 0xFF are not UTF-8"}},
        {std::string_view("a\0b\x1B[1m\x7F", 8),
         "a b [1m ",
         {"U+0000 is a control character", "U+001B is a control character", "U+007F is a control character"}},
        {"a\u0085b", "a b", {"U+0085 is a control character"}},
        {"😀\x01", "  ", {"😀 (U+1F600) has no BIG5 form", "U+0001 is a control character"}},
    };
    for (const auto& c : cases) {
        const EngineText text = to_engine_text(c.forms);
        EXPECT_EQ(text.big5, c.big5) << c.forms;
        EXPECT_EQ(text.left_out, c.left_out) << c.forms;
    }
}

TEST(Sentences, EndAfterTheirMarksAndClosingQuotes) {
    using List = std::vector<std::string_view>;
    const struct {
        std::string_view line;
        List sentences;
    } cases[] = {
        {"你好。我很好。", {"你好。", "我很好。"}},
        {"你好。「走吧！」他說", {"你好。", "「走吧！」", "他說"}},
        {"真的嗎？！好。", {"真的嗎？！", "好。"}},
        {"他說：「走吧。」然後走了", {"他說：「走吧。」", "然後走了"}},
        {"I am fine. You?", {"I am fine.", " You?"}},
        {"價錢是3.5元.", {"價錢是3.5元."}},
        {"Mr.Smith來了", {"Mr.Smith來了"}},
        {"我想……好吧...走.", {"我想……好吧...走."}},
        {"沒有句號", {"沒有句號"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_sentences(c.line), c.sentences) << c.line;
}

// A stand-in for the library that holds at most `room` bytes of a sentence: its English is the
// piece in brackets, and what it cannot hold is full working memory.
struct SmallMemory {
    std::size_t room;
    std::vector<std::string> seen;
    Attempt operator()(const std::string& piece) {
        seen.push_back(piece);
        if (piece.size() > room) return {"", true};
        return {"<" + piece + "> ", false};
    }
};

TEST(Pieces, ASentenceThatDoesNotFitIsCutUntilEveryPieceDoes) {
    const struct {
        std::string_view big5;
        std::size_t room;
        std::string_view english;
        int count;
        bool at_marks, between_characters;
    } cases[] = {
        {"ab,cd", 10, "<ab,cd> ", 1, false, false},
        // The mark nearest the middle first; the English keeps each cut's mark.
        {"aa,bb;cc", 5, "<aa,bb>; <cc> ", 2, true, false},
        {"aa,bb;cc", 3, "<aa>, <bb>; <cc> ", 3, true, false},
        {"aa , bb:cc", 3, "<aa>, <bb>: <cc> ", 3, true, false},
        // No mark: between the characters nearest the middle, never inside a BIG5 character.
        {"abcdefgh", 4, "<abcd> <efgh> ", 2, false, true},
        {"\xA7\xDA\xA7\xDA\xA7\xDA", 2, "<\xA7\xDA> <\xA7\xDA> <\xA7\xDA> ", 3, false, true},
        {"abcd,\xA7\xDA\xA7\xDA", 3, "<ab> <cd>, <\xA7\xDA> <\xA7\xDA> ", 4, true, true},
        // A mark at either end cuts nothing off.
        {",abcd", 2, "<,a> <b> <cd> ", 3, false, true},
    };
    for (const auto& c : cases) {
        SmallMemory memory{c.room, {}};
        const Pieces pieces = translate_in_pieces(c.big5, std::ref(memory));
        EXPECT_EQ(pieces.english, c.english) << c.big5;
        EXPECT_EQ(pieces.count, c.count) << c.big5;
        EXPECT_EQ(pieces.at_marks, c.at_marks) << c.big5;
        EXPECT_EQ(pieces.between_characters, c.between_characters) << c.big5;
        EXPECT_FALSE(pieces.lost) << c.big5;
    }
    // A character that does not fit alone cannot be cut: its piece has no English.
    SmallMemory memory{1, {}};
    const Pieces pieces = translate_in_pieces("a\xA7\xDA", std::ref(memory));
    EXPECT_TRUE(pieces.lost);
    EXPECT_EQ(pieces.english, "<a>");
    EXPECT_EQ(memory.seen, (std::vector<std::string>{"a\xA7\xDA", "a", "\xA7\xDA"}));
}

}  // namespace
}  // namespace talmo::host
