/*
 * Turns text into 32-bit integers and doubles, turns both back into text, and does real arithmetic
 * that watches for overflow. The two scanners read one number from the front of a text and report
 * a status, the value and the offset where they stopped, counted from the start of the text with
 * blanks and sign included. The parsers build on them and accept a number only when nothing but
 * spaces follows it. Integer overflow comes back as a missing value, while real overflow raises an
 * error, in parsing as in arithmetic.
 */
#include "engine/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/machine/error.h"
#include "engine/text/text.h"

namespace talmo::text {

namespace {

unsigned char byte_at(std::string_view text, std::size_t offset) {
    return static_cast<unsigned char>(text[offset]);
}

std::size_t skip_spaces(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(byte_at(text, at))) ++at;
    return at;
}

bool only_spaces_after(std::string_view text, std::size_t at) { return skip_spaces(text, at) == text.size(); }

// Only `text` is lowered, so `lower_word` must already be in lower case.
bool equals_ignoring_case(std::string_view text, std::string_view lower_word) {
    if (text.size() != lower_word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lower_byte(byte_at(text, i)) != byte_at(lower_word, i)) return false;
    }
    return true;
}

// Gives -1 for a byte that is no digit of this base, which is what ends a scan: '8' in base 8 and
// 'a' in base 10 both give -1.
int digit_value(unsigned char b, unsigned base) {
    int value = -1;
    if (is_digit(b)) {
        value = b - '0';
    } else if (b >= 'a' && b <= 'f') {
        value = b - 'a' + 10;
    } else if (b >= 'A' && b <= 'F') {
        value = b - 'A' + 10;
    }
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// The decimal digits and exponent that the real scanner read, before they become a double.
struct RealParts {
    // Both views point into the scanned text and hold only as long as it does. Either may be
    // empty, as in "5." or ".5".
    std::string_view integer_digits;
    std::string_view fraction_digits;
    std::int64_t exponent = 0;
};

// Where the first significant digit stands: 1 for "5", 3 for "123", 0 for ".5", -2 for ".005".
std::int64_t decimal_magnitude(const RealParts& parts) {
    std::size_t first = parts.integer_digits.find_first_not_of('0');
    if (first != std::string_view::npos) {
        return static_cast<std::int64_t>(parts.integer_digits.size() - first) + parts.exponent;
    }
    std::size_t zeros = parts.fraction_digits.find_first_not_of('0');
    // With zeros alone there is no significant digit to find, so the whole fraction counts as
    // leading zeros.
    if (zeros == std::string_view::npos) zeros = parts.fraction_digits.size();
    return parts.exponent - static_cast<std::int64_t>(zeros);
}

// The double nearest to the digits; infinity past the largest double.
double real_value(const RealParts& parts) {
    // The leading zero gives from_chars a digit before the point when the text had none: ".5" is
    // read as "0.5e0".
    std::string digits = "0";
    digits.append(parts.integer_digits);
    digits += '.';
    digits.append(parts.fraction_digits);
    digits += 'e';
    digits += std::to_string(parts.exponent);
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // from_chars leaves `value` untouched when out of range and does not say in which direction.
    // The magnitude tells: "1e999" has 1000 and becomes infinity, "1e-999" has -998 and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        value = decimal_magnitude(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

double signed_value(bool negative, double value) { return negative ? -value : value; }

// Exponents are kept within a range that still overflows or underflows any double, whatever
// the number of digits before them.
constexpr std::int64_t exponent_limit = 2'000'000'000;

}  // namespace

// Takes blanks, an optional '-' (no '+'), then an optional 0x or 0o prefix, so "-0x10" gives -16.
// A prefix with no digit after it is no number.
IntegerScan scan_integer(std::string_view text) {
    std::size_t at = skip_spaces(text, 0);
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    unsigned base = 10;
    if (at + 1 < text.size() && text[at] == '0') {
        char marker = text[at + 1];
        if (marker == 'x' || marker == 'X') {
            base = 16;
            at += 2;
        } else if (marker == 'o' || marker == 'O') {
            base = 8;
            at += 2;
        }
    }
    if (at >= text.size() || digit_value(byte_at(text, at), base) < 0) return {ScanStatus::none, 0, at};

    std::uint64_t value = 0;
    for (int digit; at < text.size() && (digit = digit_value(byte_at(text, at), base)) >= 0; ++at) {
        value = value * base + static_cast<unsigned>(digit);
        // Checked after every digit, so `value` is below 2^32 before each multiplication and the
        // 64-bit arithmetic cannot wrap. The scan stops just past the digit that went too far, not
        // at the end of the digits.
        if (value > std::numeric_limits<std::uint32_t>::max()) return {ScanStatus::overflow, 0, at + 1};
    }
    if (negative) {
        // The magnitude of a negative number may be at most 2147483647, so "-2147483648" counts as
        // overflow.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return {ScanStatus::overflow, 0, at};
        }
        return {ScanStatus::number, -static_cast<std::int32_t>(value), at};
    }
    // Without a sign the full unsigned range is taken and keeps its bits: "4294967295" and
    // "0xFFFFFFFF" both give -1.
    return {ScanStatus::number, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)), at};
}

// With `check_range` false, a number too large comes back as an infinity with status number.
RealScan scan_real(std::string_view text, bool check_range) {
    std::size_t at = skip_spaces(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string_view remaining = text.substr(at);
    // "nan" and "inf" count only when they are all that is left of the text; a trailing space is
    // enough to make them no number.
    if (equals_ignoring_case(remaining, "nan")) {
        return {ScanStatus::number,
                signed_value(negative, std::numeric_limits<double>::quiet_NaN()),
                text.size()};
    }
    if (equals_ignoring_case(remaining, "inf")) {
        return {
            ScanStatus::number, signed_value(negative, std::numeric_limits<double>::infinity()), text.size()};
    }

    RealParts parts;
    std::size_t begin = at;
    at = skip_digits(text, at);
    parts.integer_digits = text.substr(begin, at - begin);
    if (at < text.size() && text[at] == '.') {
        begin = ++at;
        at = skip_digits(text, at);
        parts.fraction_digits = text.substr(begin, at - begin);
    }
    bool exponent_ends_text = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // The 'e' and its sign are consumed even when no digits follow; the exponent then stays 0,
        // so "1e" reads as 1 with length 2.
        ++at;
        bool exponent_negative = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            exponent_negative = text[at] == '-';
            ++at;
        }
        begin = at;
        for (; at < text.size() && is_digit(byte_at(text, at)); ++at) {
            // Clamping at each digit keeps the product far inside 64 bits however long the
            // exponent is.
            parts.exponent = std::min(parts.exponent * 10 + (text[at] - '0'), exponent_limit);
        }
        exponent_ends_text = at > begin && at == text.size();
        if (exponent_negative) parts.exponent = -parts.exponent;
    }
    if (parts.integer_digits.empty() && parts.fraction_digits.empty()) return {ScanStatus::none, 0, at};

    double value = real_value(parts);
    // An exponent above 308 that ends the text counts as overflow even where the value would fit:
    // "0.001e309" is only 1e306.
    bool overflow = std::isinf(value) || (exponent_ends_text && parts.exponent > 308);
    if (check_range && overflow) return {ScanStatus::overflow, signed_value(negative, value), at};
    return {ScanStatus::number, signed_value(negative, value), at};
}

std::optional<std::int32_t> parse_int(std::string_view text) {
    IntegerScan scan = scan_integer(text);
    if (scan.status != ScanStatus::number || !only_spaces_after(text, scan.length)) return std::nullopt;
    return scan.value;
}

std::string int_to_text(std::int32_t n) { return std::to_string(n); }

std::optional<double> parse_real(std::string_view text) {
    RealScan scan = scan_real(text, true);
    // A text with more than one number in it is no number at all, even "1e999x": it fails
    // before its size is looked at.
    if (scan.status == ScanStatus::none || !only_spaces_after(text, scan.length)) return std::nullopt;
    if (scan.status == ScanStatus::overflow) raise_error(error::real_overflow);
    return scan.value;
}

// Writes up to ten significant digits without trailing zeros, plainly for decimal exponents from
// -4 to 9 and in E notation outside them.
std::string real_to_text(double r) {
    if (std::isnan(r)) return std::signbit(r) ? "-QNAN" : "+QNAN";
    if (std::isinf(r)) return r < 0 ? "-INF" : "+INF";
    // Also catches negative zero, which is written without its sign.
    if (r == 0) return "0";

    // Rounded to ten significant digits first, so that 9999999999.7 is written as 1E+10.
    char buffer[32];
    // Precision 9 gives one digit before the point and nine after. The longest result, with a sign
    // and a three-digit exponent, is 17 bytes, so the buffer always suffices.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::scientific, 9);
    (void)ec;
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));  // -d.ddddddddde+XX
    bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    std::string digits;
    digits += scientific[0];
    digits.append(scientific.substr(2, 9));
    int exponent = 0;
    std::string_view exponent_text = scientific.substr(scientific.find('e') + 1);
    // from_chars accepts a leading '-' but not a '+'.
    if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

    std::string whole;
    std::string fraction;
    // The ten digits are split by the exponent: 123.45 has digits 1234500000 and exponent 2,
    // giving "123" and "4500000". For 0.00012 the exponent is -4, so three zeros go before the
    // digits.
    if (exponent >= -4 && exponent <= 9) {
        if (exponent >= 0) {
            whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
        } else {
            whole = "0";
            fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        whole = digits.substr(0, 1);
        fraction = digits.substr(1);
    }
    // When the fraction is empty or all zeros the search gives npos, and npos + 1 is 0, so
    // everything is erased and no point is written.
    fraction.erase(fraction.find_last_not_of('0') + 1);

    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) out += '.' + fraction;
    if (exponent < -4 || exponent > 9) {
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits: 0.00001 gives "1E-05".
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    }
    return out;
}

namespace {

// Only an infinity born from two finite operands is an overflow. One that was already in an
// operand passes through, as does a NaN.
double checked(double result, double a, double b) {
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) raise_error(error::real_overflow);
    return result;
}

}  // namespace

double real_add(double a, double b) { return checked(a + b, a, b); }
double real_sub(double a, double b) { return checked(a - b, a, b); }
double real_mul(double a, double b) { return checked(a * b, a, b); }

// With a NaN on either side every operator gives false, `equal` included.
bool real_compare(double a, Comparison op, double b) {
    switch (op) {
        case Comparison::less:
            return a < b;
        case Comparison::less_equal:
            return a <= b;
        case Comparison::greater:
            return a > b;
        case Comparison::greater_equal:
            return a >= b;
        case Comparison::equal:
            return a == b;
    }
    return false;
}

}  // namespace talmo::text
