#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"

namespace talmo::text {
namespace {

// BIG5 bytes of a few characters whose trail byte is ASCII.
constexpr std::string_view xu = "\xB3\x5C";   // 許, trail byte "\"
constexpr std::string_view wai = "\xA5\x7E";  // 外, trail byte "~"
constexpr std::string_view yi = "\xA4\x41";   // 乙, trail byte "A"
constexpr std::string_view one = "\xA4\x40";  // 一, trail byte "@"

std::string cat(std::initializer_list<std::string_view> parts) {
    std::string whole;
    for (std::string_view part : parts) whole += part;
    return whole;
}

TEST(ByteClasses, FollowTheFixedTable) {
    EXPECT_TRUE(is_blank('\t') && is_blank(' '));
    EXPECT_FALSE(is_blank('\n') || is_blank(0xA0));
    for (unsigned char b : {0x0A, 0x0B, 0x0C, 0x0D, 0x1A}) EXPECT_TRUE(is_line(b)) << int(b);
    EXPECT_FALSE(is_line(0x09) || is_line(0x0E) || is_line(0x1B));
    // Nothing above 0x7F is a letter or a digit, nor are the neighbours of the ranges.
    for (unsigned char b : {0x40, 0x5B, 0x60, 0x7B, 0xC1, 0xE1}) EXPECT_FALSE(is_letter(b)) << int(b);
    EXPECT_FALSE(is_digit(0x2F) || is_digit(0x3A) || is_digit(0xB0));
    EXPECT_TRUE(is_underscore('_') && !is_letter('_'));
}

TEST(ByteClasses, CaseMapsTouchOnlyAsciiLetters) {
    EXPECT_EQ(lower_byte('Q'), 'q');
    EXPECT_EQ(lower_byte('q'), 'q');
    EXPECT_EQ(lower_byte('@'), '@');
    EXPECT_EQ(lower_byte(0xC1), 0xC1);
    EXPECT_EQ(upper_byte('z'), 'Z');
    EXPECT_EQ(upper_byte('`'), '`');
    EXPECT_EQ(upper_byte(0xE1), 0xE1);
    // The trail byte "A" of 乙 is lowered too, making another character.
    EXPECT_EQ(lower_text(cat({"AbZ ", yi})), "abz \xA4\x61");
    EXPECT_EQ(lower_text(""), "");
}

TEST(Splits, JoinAndItsThreeOtherFlows) {
    EXPECT_EQ(join_texts("ab", "cd"), "abcd");
    EXPECT_TRUE(starts_with_bytes("abcd", "ab"));
    EXPECT_TRUE(starts_with_bytes("abcd", ""));
    EXPECT_FALSE(starts_with_bytes("ab", "abc"));
    EXPECT_TRUE(ends_with_bytes("abcd", "cd"));
    EXPECT_TRUE(ends_with_bytes("abcd", ""));
    EXPECT_FALSE(ends_with_bytes("cd", "bcd"));
    EXPECT_FALSE(ends_with_bytes("abcd", "bc"));
    EXPECT_TRUE(is_join("ab", "cd", "abcd"));
    EXPECT_FALSE(is_join("ab", "c", "abcd"));
    EXPECT_FALSE(is_join("a", "d", "ad d"));
    // A byte split cuts a character: 許 ends with "\".
    EXPECT_TRUE(ends_with_bytes(xu, "\\"));
}

TEST(Splits, FirstByteAndFirstBytes) {
    EXPECT_EQ(first_byte(xu), 0xB3);
    EXPECT_EQ(first_byte(""), std::nullopt);

    EXPECT_EQ(first_bytes(0, "abc"), 0u);
    EXPECT_EQ(first_bytes(3, "abc"), 3u);
    EXPECT_EQ(first_bytes(4, "abc"), std::nullopt);
    EXPECT_EQ(first_bytes(-1, "abc"), std::nullopt);
    EXPECT_EQ(first_bytes(-1, ""), std::nullopt);
    EXPECT_EQ(first_bytes(1, xu), 1u);
}

struct TokenCase {
    std::string text;
    std::string token;
    std::string rest;
};

TEST(FirstToken, SplitsNumbersWordsAndSingleBytes) {
    const std::vector<TokenCase> cases = {
        {"3.5kg", "3.5", "kg"},
        {"3.kg", "3", ".kg"},
        {"1e5x", "1e5", "x"},
        {"2e-3x", "2e-3", "x"},
        {"2e-x", "2", "e-x"},
        {"1e+5", "1", "e+5"},
        {"7e", "7", "e"},
        {"1.5eggs", "1.5e", "ggs"},
        {"12.5.3", "12.5", ".3"},
        {"0x1Fz", "0x1F", "z"},
        {"0o17 ", "0o17", " "},
        {"0xg", "0", "xg"},
        {"99999999999 m", "99999999999", " m"},
        {"4294967295", "4294967295", ""},
        {"abc_1 d", "abc_1", " d"},
        {"_x", "_x", ""},
        {"x2.5", "x2", ".5"},
        {"-5", "-", "5"},
        {" \r\n x", "x", ""},
        {"\t\x1A"
         "a",
         "a",
         ""},
        {"..", ".", "."},
        {cat({one, "x"}), "\xA4", "\x40x"},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Token> token = first_token(c.text);
        ASSERT_TRUE(token.has_value());
        EXPECT_EQ(token->in(c.text), c.token);
        EXPECT_EQ(token->rest_of(c.text), c.rest);
        // A NUL-terminated text, read only up to its token, cuts the same token.
        EXPECT_EQ(first_token(c.text.c_str()), token);
    }
}

TEST(FirstToken, TrailByteLetterStartsAWordRun) {
    // 乙 is A4 41: the lead byte is a token of its own, and its trail byte "A" then starts a run
    // that takes "1b" with it.
    std::string text = cat({yi, "1b c"});
    std::optional<Token> lead = first_token(text);
    ASSERT_TRUE(lead.has_value());
    EXPECT_EQ(*lead, (Token{0, 1}));
    std::string_view rest = lead->rest_of(text);
    std::optional<Token> run = first_token(rest);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->in(rest), "A1b");
}

TEST(FirstToken, FailsWhenOnlyBlanksAndLinesRemain) {
    for (std::string_view text : {"", "   ", " \t\r\n\x0B\x0C\x1A"}) {
        EXPECT_EQ(first_token(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(first_token(std::string(text).c_str()), std::nullopt) << '"' << text << '"';
    }
}

TEST(Search, FindsBytesAndTextsByPosition) {
    EXPECT_EQ(find_byte("abcabc", 'c'), 3);
    EXPECT_EQ(find_byte("abc", 'd'), std::nullopt);
    EXPECT_EQ(find_byte("abc", 0), std::nullopt);
    EXPECT_EQ(find_byte(cat({"a", xu}), '\\'), 3);  // the trail byte of 許

    EXPECT_EQ(find_text("hello", "ll"), 3);
    EXPECT_EQ(find_text("hello", "hello"), 1);
    EXPECT_EQ(find_text("aaab", "aab"), 2);
    EXPECT_EQ(find_text("ab", "abc"), std::nullopt);
    EXPECT_EQ(find_text("abc", "ac"), std::nullopt);
    EXPECT_EQ(find_text("abc", ""), 1);
    EXPECT_EQ(find_text(cat({wai, "~"}), "~"), 2);  // inside 外
}

TEST(Search, ByteCodesAndOneByteTexts) {
    EXPECT_EQ(byte_code(0xB3), 179);
    EXPECT_EQ(byte_code('A'), 65);
    EXPECT_EQ(byte_text('x'), "x");
    EXPECT_EQ(byte_text(0xA4), "\xA4");
    EXPECT_EQ(byte_text(0), "");
}

TEST(Characters, SplitTakesTheByteAfterALeadByte) {
    using Chars = std::vector<std::string_view>;
    EXPECT_EQ(split_chars(cat({xu, wai, "a"})), (Chars{xu, wai, "a"}));
    EXPECT_EQ(split_chars(cat({"a", one, "\xA4"})), (Chars{"a", one, "\xA4"}));  // lone lead at the end
    EXPECT_EQ(split_chars("\x80\xFF"), (Chars{"\x80", "\xFF"}));                 // not lead bytes
    EXPECT_EQ(split_chars(""), Chars{});

    // 2 1 2 bytes: 許, "x", 外.
    std::string text = cat({xu, "x", wai});
    EXPECT_EQ(char_length_at(text, 0), 2u);
    EXPECT_EQ(char_length_at(text, 2), 1u);
    EXPECT_EQ(char_length_at(text, 5), 0u);
    for (std::size_t offset : {0u, 2u, 3u, 5u}) EXPECT_TRUE(is_char_boundary(text, offset)) << offset;
    for (std::size_t offset : {1u, 4u, 6u}) EXPECT_FALSE(is_char_boundary(text, offset)) << offset;
}

// A character begins where the walk from the front, each lead byte taking the next byte, comes to:
// every text of up to five bytes of lead bytes, trail bytes that lead nothing, ASCII and bytes
// that are neither, tried at every offset.
TEST(Characters, ABoundaryIsWhereTheWalkFromTheFrontComes) {
    const std::string bytes = "\xA4\xFE\x81\x40\x7E a\x80\xFF";
    std::string text;
    const auto each = [&](auto&& self, std::size_t length) -> void {
        std::vector<bool> boundary(text.size() + 1, false);
        std::size_t at = 0;
        for (std::string_view character : split_chars(text)) {
            boundary[at] = true;
            at += character.size();
        }
        boundary[text.size()] = true;
        for (std::size_t offset = 0; offset <= text.size() + 1; ++offset)
            EXPECT_EQ(is_char_boundary(text, offset), offset <= text.size() && boundary[offset])
                << ::testing::PrintToString(text) << " at " << offset;
        if (length == 0) return;
        for (char byte : bytes) {
            text.push_back(byte);
            self(self, length - 1);
            text.pop_back();
        }
    };
    each(each, 5);
}

// Each run of bytes that begin no character is one blank, wherever it stands, so ASCII on both
// sides stays apart; ASCII and whole characters are kept as they are. "\200" is 0x80.
TEST(Characters, EachRunOfStrayBytesIsOneBlank) {
    const struct {
        std::string given;
        std::string kept;
    } cases[] = {
        {"New\xFFYork", "New York"},
        {"1\2002", "1 2"},
        {"1\200\xFF\2002", "1 2"},                             // one run, one blank
        {"a\x80 b", "a  b"},                                   // next to a blank, still one of its own
        {"\xFF" + cat({xu}) + "\x80", " " + cat({xu}) + " "},  // at both ends
        {cat({"a", xu, wai, "b"}), cat({"a", xu, wai, "b"})},  // nothing stray
        {"a\xB3", "a "},                                       // a lead byte at the end
        {"a\xB3 b", "a  b"},                                   // a lead byte with no trail byte after it
        // The lead byte goes by itself: 0x81 then takes 0xA4 as its trail byte, and the 0x40
        // after them is "@".
        {"\xB3\x81\xA4\x40", " \x81\xA4@"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(without_stray_bytes(c.given), c.kept) << c.given;
}

// The rows that BIG5 leaves to each user's own characters, at their edges; 許 and the box-drawing
// marks of F9 beside them are standard characters.
TEST(Characters, UserDefinedCharactersAreThoseOfTheirRows) {
    const struct {
        std::string character;
        bool user_defined;
    } cases[] = {
        {"\x81\x40", true},
        {"\xA0\xFE", true},
        {"\xC6\xA1", true},
        {"\xC7\x40", true},
        {"\xC8\xFE", true},
        {"\xFA\x40", true},
        {"\xFE\xFE", true},
        {"\xC6\x7E", false},
        {"\xC9\x40", false},
        {"\xF9\xFE", false},
        {"\xA1\x40", false},
        {cat({xu}), false},
        {"\xC6\xA1\xC6\xA1", false},  // one character only
        {"\xFA", false},              // a lead byte alone
        {"\xFA\x30", false},          // no trail byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_user_defined_character(c.character), c.user_defined) << c.character;
}

TEST(Characters, SearchesNeverMatchATrailByte) {
    EXPECT_EQ(find_byte_chars(xu, '\\'), std::nullopt);
    EXPECT_EQ(find_byte_chars(cat({xu, "\\x"}), '\\'), 3);
    EXPECT_EQ(find_byte_chars(cat({wai, wai, "~"}), '~'), 5);
    EXPECT_EQ(find_byte_chars("abc", 0), std::nullopt);
    // A lead byte is found only alone at the end, where it begins no character of two.
    EXPECT_EQ(find_byte_chars(xu, 0xB3), std::nullopt);
    EXPECT_EQ(find_byte_chars(cat({"a", xu, "\xB3"}), 0xB3), 4);

    EXPECT_EQ(find_text_chars(cat({wai, "~"}), "~"), 3);
    EXPECT_EQ(find_text_chars(cat({wai, "~~"}), "~~"), 3);
    EXPECT_EQ(find_text_chars(cat({wai, "~"}), cat({wai})), 1);
    EXPECT_EQ(find_text_chars(cat({"a", xu, wai}), cat({xu, wai})), 2);
    EXPECT_EQ(find_text_chars("abc", ""), 1);
    // A match must not begin on a trail byte, nor end by taking a lead byte away from its trail:
    // in 一乙 (A4 40 A4 41), "@" + A4 matches bytes 2-3 but cuts both characters.
    std::string one_yi = cat({one, yi});
    EXPECT_EQ(find_text(one_yi, "\x40\xA4"), 2);
    EXPECT_EQ(find_text_chars(one_yi, "\x40\xA4"), std::nullopt);
    EXPECT_EQ(find_text_chars(one_yi, "\xA4"), std::nullopt);
    EXPECT_EQ(find_text_chars(cat({"ab"}), "abc"), std::nullopt);
}

TEST(Characters, PrefixAndSuffixTestsKeepCharactersWhole) {
    EXPECT_TRUE(starts_with_chars(cat({one, "x"}), one));
    EXPECT_FALSE(starts_with_chars(cat({one, "x"}), "\xA4"));
    EXPECT_TRUE(starts_with_chars("abc", ""));

    EXPECT_FALSE(ends_with_chars(wai, "~"));
    EXPECT_TRUE(ends_with_chars(cat({wai, "~"}), "~"));
    EXPECT_TRUE(ends_with_chars(cat({xu, wai}), wai));
    EXPECT_TRUE(ends_with_chars(xu, ""));
    // A4 A4 40: the character A4 A4 and then "@". The suffix A4 40 would start on the trail of the
    // first character; only a reading from the front shows it.
    std::string tricky = "\xA4\xA4\x40";
    EXPECT_TRUE(ends_with_bytes(tricky, one));
    EXPECT_FALSE(ends_with_chars(tricky, one));
    EXPECT_TRUE(ends_with_chars(tricky, "\x40"));
}

}  // namespace
}  // namespace talmo::text
