// Byte primitives on engine texts: BIG5 Chinese and English alike.
//
// A text is a run of bytes with no NUL inside. The primitives count, cut, search and compare
// bytes, unsigned, and know nothing of two-byte characters: `find_byte` may find the trail byte
// of 許 (B3 5C) when asked for "\", and `lower_text` may turn a trail byte "A" into "a".
// Where that is wrong, the character-aware helpers at the end of this header step over whole
// BIG5 characters instead.
//
// Nothing here touches working memory: results are positions, lengths, split points (offsets
// into the input, so that a rest can share its text) and std::string values for the caller to
// copy.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talmo::text {

// Byte classes. No byte above 0x7F is a letter or a digit.
constexpr bool is_digit(unsigned char b) { return b >= '0' && b <= '9'; }
constexpr bool is_upper(unsigned char b) { return b >= 'A' && b <= 'Z'; }
constexpr bool is_lower(unsigned char b) { return b >= 'a' && b <= 'z'; }
constexpr bool is_letter(unsigned char b) { return is_upper(b) || is_lower(b); }
constexpr bool is_blank(unsigned char b) { return b == 0x09 || b == 0x20; }
constexpr bool is_line(unsigned char b) { return (b >= 0x0A && b <= 0x0D) || b == 0x1A; }
constexpr bool is_underscore(unsigned char b) { return b == '_'; }
constexpr bool is_word_byte(unsigned char b) { return is_letter(b) || is_digit(b) || is_underscore(b); }

// Case maps of the ASCII letters; every other byte, BIG5 bytes included, stays as it is.
constexpr unsigned char lower_byte(unsigned char b) { return is_upper(b) ? b + ('a' - 'A') : b; }
constexpr unsigned char upper_byte(unsigned char b) { return is_lower(b) ? b - ('a' - 'A') : b; }

// Whether the text is one of the texts.
inline bool is_one_of(std::string_view text, std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) {
        if (text == t) return true;
    }
    return false;
}

// Texts hold no NUL byte, so lengths fit the engine's 32-bit integers.
constexpr std::int32_t text_length(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

// Texts are read four bytes at a time, as a little-endian word. nul_bits sets the top bit of each
// NUL byte of such a word, and is 0 for a word without one; its lowest set bit is always exact
// (a higher one may mark a 0x01 byte after a NUL), which is all the two after it use.
constexpr std::uint32_t nul_bits(std::uint32_t word) { return (word - 0x01010101u) & ~word & 0x80808080u; }
// The number of bytes before a word's first NUL, from its nul_bits (not 0).
constexpr std::uint32_t bytes_before_nul(std::uint32_t nuls) {
    return static_cast<std::uint32_t>(std::countr_zero(nuls)) / 8;
}
// The word with its bytes from the first NUL on cleared, from its nul_bits (not 0).
constexpr std::uint32_t before_nul(std::uint32_t word, std::uint32_t nuls) {
    return word & ((nuls ^ (nuls - 1)) >> 8);
}

// Joining, and the two splits of a known whole: the rest after a known front begins at
// front.size(), the front before a known back ends at whole.size() - back.size().
std::string join_texts(std::string_view front, std::string_view back);
bool starts_with_bytes(std::string_view whole, std::string_view front);
bool ends_with_bytes(std::string_view whole, std::string_view back);
bool is_join(std::string_view front, std::string_view back, std::string_view whole);

// The first byte; none for the empty text. The rest begins at offset 1.
std::optional<unsigned char> first_byte(std::string_view text);

// The split point after the first n bytes, or none when the text is shorter. n is taken as an
// unsigned number, so a negative n never fits.
std::optional<std::size_t> first_bytes(std::int32_t n, std::string_view text);

// A token found by `first_token`: where it begins (after skipped blanks and line bytes) and how
// many bytes it has. The rest of the text begins at end().
struct Token {
    std::size_t start = 0;
    std::size_t length = 0;

    std::size_t end() const { return start + length; }
    std::string_view in(std::string_view text) const { return text.substr(start, length); }
    std::string_view rest_of(std::string_view text) const { return text.substr(end()); }
    friend bool operator==(const Token&, const Token&) = default;
};

// The first token: a number ("3.5" of "3.5kg", "0x1F" of "0x1Fz"), a run of letters, digits and
// underscores that begins with a letter or underscore, or any other single byte ("-" of "-5",
// the lead byte of a BIG5 character). None when only blanks and line bytes remain.
std::optional<Token> first_token(std::string_view text);
// The same token of a NUL-terminated text, which is read no further than the token's end, or for
// a number the end of the bytes that a number could hold: the rest of a long sentence is not
// measured for each token cut from it.
inline std::optional<Token> first_token(const char* text);
// The length of the number token at the front of a NUL-terminated text that begins with a digit,
// read as far as a number could reach.
std::size_t number_token_length(const char* from_start);

// The text ends in a word, one blank and a number of digits and points: "iPhone 15", whose
// blank the key list keeps.
bool ends_in_named_number(std::string_view text);

// Whether two NUL-terminated texts hold the same bytes. Texts compared in the relations are a few
// bytes, and most differ in their first: a loop of its own is quicker than the library's compare.
constexpr bool same_text(const char* a, const char* b) {
    for (; *a == *b; ++a, ++b) {
        if (*a == '\0') return true;
    }
    return false;
}

// 1-based position of the first occurrence, byte by byte. Byte 0 never occurs. An empty part
// occurs at position 1.
std::optional<std::int32_t> find_byte(std::string_view text, unsigned char byte);
std::optional<std::int32_t> find_text(std::string_view text, std::string_view part);

constexpr std::int32_t byte_code(unsigned char b) { return b; }
// A one-byte text; byte 0 gives the empty text, since a text holds no NUL.
std::string byte_text(unsigned char b);

std::string lower_text(std::string_view text);

// ---- BIG5 characters ----------------------------------------------------------------------
// A lead byte takes the next byte with it; every other byte, and a lead byte at the very end, is
// a character of its own.

constexpr bool is_lead_byte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool is_trail_byte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }

// The text without the bytes that begin no BIG5 character: 0x80, 0xFF, and a lead byte that no
// trail byte follows. Each run of them becomes one blank, so that the words on either side stay
// apart, as the host leaves one blank for each run of what it cannot convert. ASCII and whole
// characters stay as they are: "New\xFFYork" gives "New York", "1\x80\x802" gives "1 2", and
// "\xA7 " gives "  ". A lead byte is dropped by itself, so the byte after it may begin a
// character: "\xA7\x81\xA7" gives " \x81\xA7".
std::string without_stray_bytes(std::string_view text);

// Bytes in the character that begins at offset: 2, 1, or 0 at the end of the text.
std::size_t char_length_at(std::string_view text, std::size_t offset);

// Whether a character begins at offset (the end of the text counts as a boundary).
bool is_char_boundary(std::string_view text, std::size_t offset);

// 許外 gives {許, 外}, each a view into the text.
std::vector<std::string_view> split_chars(std::string_view text);

// A Chinese character: a BIG5 character whose lead byte lies outside A1 to A3, the rows of the
// full-width marks, symbols, Greek letters and phonetic signs. 下面 holds two; "，" and "Ω" none.
bool holds_chinese_character(std::string_view text);

// One character of the rows that BIG5 leaves to each user's own, drawn by a font of theirs: lead
// bytes 81 to A0 and FA to FE, and C6 A1 to C8 FE, to which code page 950 gives code points of
// private use (C6 A1 is U+F6B1).
bool is_user_defined_character(std::string_view character);

// Searches and tests that match whole characters only: "\" is not found in 許 (B3 5C), and
// 外 (A5 7E) does not end with "~".
std::optional<std::int32_t> find_byte_chars(std::string_view text, unsigned char byte);
std::optional<std::int32_t> find_text_chars(std::string_view text, std::string_view part);
bool starts_with_chars(std::string_view whole, std::string_view front);
// Compiled into its callers, which ask it of each word for several endings of a character or
// two: most words differ in their last byte, which is compared first, without a call.
inline bool ends_with_chars(std::string_view whole, std::string_view back) {
    if (whole.size() < back.size()) return false;
    for (std::size_t i = 1; i <= back.size(); ++i)
        if (whole[whole.size() - i] != back[back.size() - i]) return false;
    return is_char_boundary(whole, whole.size() - back.size());
}

// Rules cut sentences token by token: kept here, so that it is compiled into its callers.
inline std::optional<Token> first_token(const char* text) {
    auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    std::size_t start = 0;
    while (is_blank(byte(start)) || is_line(byte(start))) ++start;
    const unsigned char b = byte(start);
    if (b == 0) return std::nullopt;

    std::size_t length = 1;
    if (is_digit(b)) {
        length = number_token_length(text + start);
    } else if (is_letter(b) || is_underscore(b)) {
        while (is_word_byte(byte(start + length))) ++length;
    }
    return Token{start, length};
}

}  // namespace talmo::text
