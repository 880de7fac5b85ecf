// Numbers in texts, and the little real arithmetic that the rules do.
//
// Integers are 32-bit signed, reals IEEE doubles. A real result beyond the double range is
// error 1030 (talmo::raise_error); every other failure is an empty optional.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talmo::text {

enum class ScanStatus { number, none, overflow };

// An integer at the front of a text: spaces (not tabs), an optional "-", then decimal digits,
// hexadecimal digits after "0x", or octal digits after "0o". Without a sign the 32-bit pattern
// of the unsigned value is the result ("4294967295" reads as -1).
struct IntegerScan {
    ScanStatus status = ScanStatus::none;
    std::int32_t value = 0;
    std::size_t length = 0;  // bytes read, skipped spaces and sign included
};
IntegerScan scan_integer(std::string_view text);

// A real at the front of a text: spaces, an optional sign, digits, an optional fraction after
// ".", an optional exponent after "e" or "E"; or "nan" or "inf" in any case as all that is left.
// A "." or "E" with no digits after it is read and adds nothing ("5E" reads two bytes as 5).
struct RealScan {
    ScanStatus status = ScanStatus::none;
    double value = 0;
    std::size_t length = 0;
};
// With check_range, a value beyond the double range, or an exponent above 308 whose digits end
// the text, gives ScanStatus::overflow; without it the value is simply infinite.
RealScan scan_real(std::string_view text, bool check_range);

// " 42 " gives 42, "0x1f" 31, "0o17" 15; "42x", "+42" and "-2147483648" give none.
std::optional<std::int32_t> parse_int(std::string_view text);
std::string int_to_text(std::int32_t n);

// ".5" gives 0.5, "5E" 5.0; "1.2.3" gives none; "1e999" raises error 1030.
std::optional<double> parse_real(std::string_view text);

// At most ten significant digits, plain from 0.0001 up to 10 to the 10th, otherwise with an
// exponent: 20.0 gives "20", 0.00001 "1E-05", 12345678901.0 "1.23456789E+10", infinity "+INF".
std::string real_to_text(double r);

constexpr double real_from_int(std::int32_t n) { return n; }
// Each raises error 1030 when finite operands give a result beyond the double range.
double real_add(double a, double b);
double real_sub(double a, double b);
double real_mul(double a, double b);

enum class Comparison { less, less_equal, greater, greater_equal, equal };
// Holds when a op b; nothing holds for a NaN.
bool real_compare(double a, Comparison op, double b);

constexpr std::int32_t bit_or(std::int32_t a, std::int32_t b) { return a | b; }

}  // namespace talmo::text
