#include <gtest/gtest.h>

#include <string>

#include "engine/text/text.h"
#include "tools/common/codepage.h"

namespace talmo::codepage {
namespace {

TEST(Codepage, ConvertsToBig5) {
    Big5Conversion xu_wai = utf8_to_big5("許外");
    ASSERT_TRUE(xu_wai.ok());
    EXPECT_EQ(xu_wai.bytes, "\xB3\\\xA5~");
    EXPECT_EQ(utf8_to_big5("plain ASCII, 3.5kg!").bytes, "plain ASCII, 3.5kg!");
    EXPECT_EQ(utf8_to_big5("").bytes, "");
    // The dot between the halves of a transliterated name is a two-byte character.
    EXPECT_EQ(utf8_to_big5("·").bytes, "\xA1\x50");
}

TEST(Codepage, RoundTripKeepsEveryCharacter) {
    for (std::string text : {"我們在桌子周圍坐下。", "許先生說：「OK？」", "第11屆 3.5公斤 ·～＄", "外\\~"}) {
        Big5Conversion big5 = utf8_to_big5(text);
        ASSERT_TRUE(big5.ok()) << text;
        EXPECT_EQ(big5_to_utf8(big5.bytes), text);
    }
}

TEST(Codepage, RefusesWhatBig5CannotHold) {
    struct Case {
        std::string utf8;
        std::size_t bad_offset;
        std::string before;
    };
    const Case cases[] = {
        {"ab😀cd", 2, "ab"},
        {"許한", 3, "\xB3\\"},    // Hangul is not in code page 950
        {"简体", 0, ""},          // nor are simplified forms such as 简
        {"a\xFF", 1, "a"},        // not UTF-8
        {"ab\xE8\xA8", 2, "ab"},  // a character cut off at the end
    };
    for (const Case& c : cases) {
        Big5Conversion big5 = utf8_to_big5(c.utf8);
        EXPECT_FALSE(big5.ok()) << c.utf8;
        EXPECT_EQ(big5.bad_offset, c.bad_offset) << c.utf8;
        EXPECT_EQ(big5.bytes, c.before) << c.utf8;
    }
    EXPECT_EQ(describe_utf8_character("ab😀cd", 2), "😀 (U+1F600)");
    EXPECT_EQ(describe_utf8_character("a\xFF", 1), "byte 0xFF");
}

TEST(Codepage, BrokenBig5PrintsAsReplacementCharacters) {
    EXPECT_EQ(big5_to_utf8("a\xA4"), "a\uFFFD");  // a lead byte at the end
    EXPECT_EQ(big5_to_utf8("\xFFz"), "\uFFFDz");  // a byte that begins nothing
    EXPECT_EQ(big5_to_utf8("\xA4\x30"
                           "1"),
              "\uFFFD01");                            // a lead byte before a byte no trail can be
    EXPECT_EQ(big5_to_utf8("\xFA\x40z"), "\uFFFDz");  // a pair with no character
    EXPECT_EQ(big5_to_utf8("\xB3\\\xA4"), "許\uFFFD");
}

TEST(Codepage, CharacterHelpersOnConvertedText) {
    std::string text = utf8_to_big5("許外\\~").bytes;  // B3 5C A5 7E 5C 7E
    EXPECT_EQ(text::find_byte(text, '\\'), 2);
    EXPECT_EQ(text::find_byte_chars(text, '\\'), 5);
    EXPECT_EQ(text::find_text(text, "~"), 4);
    EXPECT_EQ(text::find_text_chars(text, "~"), 6);
    EXPECT_EQ(text::split_chars(text).size(), 4u);
}

}  // namespace
}  // namespace talmo::codepage
