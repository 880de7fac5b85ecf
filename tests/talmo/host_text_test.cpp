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
        {"約翰‧史密斯・瓊斯", "約翰·史密斯·瓊斯"},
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
