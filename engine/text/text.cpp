#include "engine/text/text.h"

#include <cstring>

#include "engine/text/numbers.h"

namespace talmo::text {

namespace {

unsigned char byte_at(std::string_view text, std::size_t offset) {
    return static_cast<unsigned char>(text[offset]);
}

std::int32_t position(std::size_t offset) { return static_cast<std::int32_t>(offset + 1); }

// A number may go on past the integer scanner's digits: "3.5", "1e5", "2e-3", but not "3.kg"
// or "2e-x".
bool continues_as_real(std::string_view text, std::size_t after) {
    if (after >= text.size()) return false;
    unsigned char c = byte_at(text, after);
    if (c != '.' && c != 'e' && c != 'E') return false;
    std::string_view next = text.substr(after + 1);
    if (next.empty()) return false;
    if (is_digit(byte_at(next, 0))) return true;
    return next.size() >= 2 && next[0] == '-' && is_digit(byte_at(next, 1));
}

std::size_t number_token_length(std::string_view from_start) {
    IntegerScan integer = scan_integer(from_start);
    if (integer.status == ScanStatus::number && !continues_as_real(from_start, integer.length)) {
        return integer.length;
    }
    RealScan real = scan_real(from_start, false);
    return real.status == ScanStatus::none || real.length == 0 ? 1 : real.length;
}

}  // namespace

std::string join_texts(std::string_view front, std::string_view back) {
    std::string whole;
    whole.reserve(front.size() + back.size());
    whole.append(front);
    whole.append(back);
    return whole;
}

bool starts_with_bytes(std::string_view whole, std::string_view front) { return whole.starts_with(front); }

bool ends_with_bytes(std::string_view whole, std::string_view back) { return whole.ends_with(back); }

bool is_join(std::string_view front, std::string_view back, std::string_view whole) {
    return whole.size() == front.size() + back.size() && whole.starts_with(front) && whole.ends_with(back);
}

std::optional<unsigned char> first_byte(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return byte_at(text, 0);
}

std::optional<std::size_t> first_bytes(std::int32_t n, std::string_view text) {
    auto count = static_cast<std::uint32_t>(n);
    if (count > text.size()) return std::nullopt;
    return count;
}

std::optional<Token> first_token(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (is_blank(byte_at(text, start)) || is_line(byte_at(text, start)))) ++start;
    if (start == text.size()) return std::nullopt;

    unsigned char b = byte_at(text, start);
    std::size_t length = 1;
    if (is_digit(b)) {
        length = number_token_length(text.substr(start));
    } else if (is_letter(b) || is_underscore(b)) {
        while (start + length < text.size() && is_word_byte(byte_at(text, start + length))) ++length;
    }
    return Token{start, length};
}

// The scanners stop at the first byte that no number, hexadecimal or octal, real or exponent, can
// hold, and at the end of the text alike: so the text is read to that byte, not measured. A digit
// cut from a long sentence is then read in time of its own length.
std::size_t number_token_length(const char* from_start) {
    return number_token_length(
        std::string_view(from_start, std::strspn(from_start, "0123456789abcdefABCDEFxXoO.+-")));
}

std::optional<std::int32_t> find_byte(std::string_view text, unsigned char byte) {
    if (byte == 0) return std::nullopt;
    std::size_t at = text.find(static_cast<char>(byte));
    if (at == std::string_view::npos) return std::nullopt;
    return position(at);
}

std::optional<std::int32_t> find_text(std::string_view text, std::string_view part) {
    std::size_t at = text.find(part);
    if (at == std::string_view::npos) return std::nullopt;
    return position(at);
}

std::string byte_text(unsigned char b) {
    return b == 0 ? std::string() : std::string(1, static_cast<char>(b));
}

std::string lower_text(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(lower_byte(static_cast<unsigned char>(c)));
    return lower;
}

std::size_t char_length_at(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return 0;
    return is_lead_byte(byte_at(text, offset)) && offset + 1 < text.size() ? 2 : 1;
}

std::string without_stray_bytes(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    bool in_run = false;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char b = byte_at(text, at);
        const bool pair = is_lead_byte(b) && at + 1 < text.size() && is_trail_byte(byte_at(text, at + 1));
        const std::size_t length = b < 0x80 ? 1 : pair ? 2 : 0;
        if (length == 0) {
            if (!in_run) kept += ' ';
            in_run = true;
            ++at;
            continue;
        }
        in_run = false;
        kept += text.substr(at, length);
        at += length;
    }
    return kept;
}

namespace {

// Whether a character begins at offset, walking from a known boundary at or before it.
bool is_boundary_from(std::string_view text, std::size_t from, std::size_t offset) {
    if (offset > text.size()) return false;
    std::size_t at = from;
    while (at < offset) at += char_length_at(text, at);
    return at == offset;
}

}  // namespace

// Read back from the offset: the byte before the lead bytes that stand right before it is no lead
// byte, so that it ends a character, as a byte of its own or as a trail; from there on each lead
// byte takes the next one, and the offset is a boundary where their count is even. So a test at the
// end of a long word reads its last characters, not the whole word from its front.
bool is_char_boundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return offset == text.size();
    std::size_t leads = 0;
    while (leads < offset && is_lead_byte(byte_at(text, offset - leads - 1))) ++leads;
    return leads % 2 == 0;
}

std::vector<std::string_view> split_chars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = char_length_at(text, at);
        chars.push_back(text.substr(at, length));
        at += length;
    }
    return chars;
}

bool holds_chinese_character(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = char_length_at(text, at);
        const unsigned char lead = byte_at(text, at);
        if (length == 2 && (lead < 0xA1 || lead > 0xA3)) return true;
        at += length;
    }
    return false;
}

bool is_user_defined_character(std::string_view character) {
    if (character.size() != 2) return false;
    const unsigned char lead = byte_at(character, 0), trail = byte_at(character, 1);
    if (!is_trail_byte(trail)) return false;
    return (lead >= 0x81 && lead <= 0xA0) || (lead >= 0xFA && lead <= 0xFE) ||
           (lead == 0xC6 && trail >= 0xA1) || lead == 0xC7 || lead == 0xC8;
}

std::optional<std::int32_t> find_byte_chars(std::string_view text, unsigned char byte) {
    if (byte == 0) return std::nullopt;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char b = byte_at(text, at);
        // A lead byte with a byte after it begins a character of two, whose trail byte is no match.
        if (is_lead_byte(b) && at + 1 < text.size()) {
            at += 2;
        } else if (b == byte) {
            return position(at);
        } else {
            ++at;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> find_text_chars(std::string_view text, std::string_view part) {
    // Both ends of a match must fall between characters: a part that ends in a lone lead byte
    // must not take the lead byte of a character in the text.
    for (std::size_t at = 0; at + part.size() <= text.size(); at += char_length_at(text, at)) {
        if (text.substr(at, part.size()) == part && is_boundary_from(text, at, at + part.size())) {
            return position(at);
        }
        if (at == text.size()) break;
    }
    return std::nullopt;
}

bool starts_with_chars(std::string_view whole, std::string_view front) {
    return whole.starts_with(front) && is_char_boundary(whole, front.size());
}

bool ends_in_named_number(std::string_view text) {
    std::size_t number = text.size();
    while (number > 0 && (is_digit(static_cast<unsigned char>(text[number - 1])) || text[number - 1] == '.'))
        --number;
    if (number == text.size() || !is_digit(static_cast<unsigned char>(text[number]))) return false;
    return number >= 2 && text[number - 1] == ' ' &&
           is_word_byte(static_cast<unsigned char>(text[number - 2]));
}

}  // namespace talmo::text
