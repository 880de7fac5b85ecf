#include <gtest/gtest.h>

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

}  // namespace
}  // namespace talmo::host
