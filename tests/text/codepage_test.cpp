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

// Code page 950 gives some characters that BIG5 lacks the bytes of one that looks like them;
// they come back as that character.
TEST(Codepage, BestFitFormsOfCodePage950) {
    const struct {
        std::string utf8, big5, back;
    } cases[] = {
        {"£5",
         "\xA2\x47"
         "5",
         "￡5"},                             // pound sign, as the fullwidth one
        {"•甲", "\xA1\x45\xA5\xD2", "‧甲"},  // bullet, as the hyphenation point
        {"¢¥", "\xA2\x46\xA2\x44", "￠￥"},
        {"Café", "Cafe", "Cafe"},      // letters with marks, as the bare ASCII letter
        {"\uF96F", "\xBB\xA1", "說"},  // a compatibility ideograph, as the unified one
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            const Big5Conversion big5 = utf8_to_big5("許" + c.utf8);
            ASSERT_TRUE(big5.ok()) << c.utf8;
            EXPECT_EQ(big5.bytes, "\xB3\\" + c.big5) << c.utf8;
            EXPECT_EQ(big5_to_utf8(big5.bytes), "許" + c.back) << c.utf8;
        }
    }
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
        {"a\xC1\x81", 1, "a"},    // "A" in two bytes, a form UTF-8 forbids
        {"\xED\xA0\x80", 0, ""},  // half of a surrogate pair
    };
    // Characters already seen are converted from what was kept of them: the same bytes, and the
    // place of the refusal counted from the start of the whole text.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            for (const std::string& before : {std::string(), std::string("許外")}) {
                Big5Conversion big5 = utf8_to_big5(before + c.utf8);
                EXPECT_FALSE(big5.ok()) << c.utf8;
                EXPECT_EQ(big5.bad_offset, before.size() + c.bad_offset) << c.utf8;
                EXPECT_EQ(big5.bytes, (before.empty() ? "" : "\xB3\\\xA5~") + c.before) << c.utf8;
            }
        }
    }
    EXPECT_EQ(describe_utf8_character("ab😀cd", 2), "😀 (U+1F600)");
    EXPECT_EQ(describe_utf8_character("a\xFF", 1), "byte 0xFF");
    // A form too long is blamed on its bytes, not on the character it would spell.
    EXPECT_EQ(why_unconverted("a\xC0\xAF", 1), "bytes 0xC0 0xAF are not UTF-8");
    EXPECT_EQ(why_unconverted("\xED\xA0\x80z", 0), "bytes 0xED 0xA0 0x80 are not UTF-8");
    EXPECT_EQ(why_unconverted("们", 0), "们 (U+4EEC) has no BIG5 form");
    EXPECT_EQ(describe_utf8_character("\x1B[", 0), "U+001B");
}

TEST(Codepage, BrokenBig5PrintsAsReplacementCharacters) {
    // Each broken text comes after the same characters whole, which are then converted again.
    EXPECT_EQ(big5_to_utf8("a\xA4\x40z"), "a一z");
    EXPECT_EQ(big5_to_utf8("\xB3\\\xA4\x40\xB3\\"), "許一許");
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
