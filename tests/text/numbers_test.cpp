/*
 * Checks the conversions between text and numbers, then the arithmetic and comparisons on reals,
 * and the joining of bit flags. Reading has three outcomes that the tests keep apart: a value, an
 * empty optional for text that is no number, and, for reals that are too large, an EngineError.
 * The tables list the borders of each rule, since most surprises lie at the limits of 32 bits and
 * of a double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/machine/error.h"
#include "engine/text/numbers.h"

namespace talmo::text {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Runs the action and returns the number of the EngineError it throws, or 0 if it throws none. The
// action's result is dropped, so a wrong value goes unnoticed here.
int error_of(auto&& action) {
    try {
        action();
    } catch (const EngineError& e) {
        return e.number;
    }
    return 0;
}

struct IntCase {
    std::string text;
    std::optional<std::int32_t> value;
};

// Only spaces may surround the number; a tab refuses the text. A leading zero does not mean octal,
// so "017" is 17, and octal needs "0o". Without a sign the limit is 4294967295, which wraps to -1.
// With a minus the digits may reach only 2147483647, so "-2147483648" is refused although the type
// could hold it.
TEST(TextToInt, ReadsOneIntegerWithSpacesAround) {
    const std::vector<IntCase> cases = {
        {" 42 ", 42},
        {"  -7", -7},
        {"017", 17},
        {"0x1f", 31},
        {"0X1F", 31},
        {"0o17", 15},
        {"0O7", 7},
        {"-0x10", -16},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        // Without a sign the 32 bits are taken as they are.
        {"2147483648", std::numeric_limits<std::int32_t>::min()},
        {"4294967295", -1},
        {"0xFFFFFFFF", -1},
        {"42x", std::nullopt},
        {"4 2", std::nullopt},
        {"+42", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\t42", std::nullopt},
        {"42\t", std::nullopt},
        {"- 5", std::nullopt},
        {"--5", std::nullopt},
        {"0x", std::nullopt},
        {"0o8", std::nullopt},
        {"0b1", std::nullopt},
        {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-2147483648", std::nullopt},
    };
    for (const IntCase& c : cases) EXPECT_EQ(parse_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToInt, ScannerCountsSpacesAndSign) {
    // Unlike parse_int, the scanner stops at the first byte that doesn't belong and reports how
    // far it came: two spaces, the sign and two digits make 5, and "ab" is left for the caller.
    IntegerScan scan = scan_integer("  -12ab");
    EXPECT_EQ(scan.status, ScanStatus::number);
    EXPECT_EQ(scan.value, -12);
    EXPECT_EQ(scan.length, 5u);
    // Overflow has a status of its own, so a caller can tell a number that is too large from text
    // that holds none.
    EXPECT_EQ(scan_integer("99999999999").status, ScanStatus::overflow);
    EXPECT_EQ(scan_integer("-2147483648").status, ScanStatus::overflow);
    EXPECT_EQ(scan_integer("x1").status, ScanStatus::none);
}

TEST(IntToText, WritesPlainDecimal) {
    EXPECT_EQ(int_to_text(-7), "-7");
    EXPECT_EQ(int_to_text(0), "0");
    EXPECT_EQ(int_to_text(1985), "1985");
    // The smallest integer can be written, but parse_int refuses this very text, so it does not
    // survive a round trip.
    EXPECT_EQ(int_to_text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct RealCase {
    std::string text;
    std::optional<double> value;
};

// At least one digit is needed before any exponent, on either side of the point: ".5" and "5." are
// read, "." and "e5" are not. An exponent without digits counts as absent, so "5E-" is 5. A value
// too small for a double becomes 0 and is no error.
TEST(TextToReal, ReadsOneRealWithSpacesAround) {
    const std::vector<RealCase> cases = {
        {"8", 8.0},
        {"7.5", 7.5},
        {"1e3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"5E", 5.0},
        {"5E-", 5.0},
        {"5.e2", 500.0},
        {" -2.5E+2 ", -250.0},
        {"+3", 3.0},
        {"007", 7.0},
        {"0.1", 0.1},
        {"1e308", 1e308},
        {"1e-400", 0.0},
        {"1.2.3", std::nullopt},
        {"1e2.5", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"12kg", std::nullopt},
        {"inf ", std::nullopt},
        {"infinity", std::nullopt},
        // A number followed by other bytes is no number, however large it is.
        {"1e999x", std::nullopt},
    };
    for (const RealCase& c : cases) EXPECT_EQ(parse_real(c.text), c.value) << '"' << c.text << '"';
}

// A leading blank and a sign are accepted, but "inf " with a blank after it and the full word
// "infinity" are refused in the table above.
TEST(TextToReal, NanAndInfinityInAnyCase) {
    EXPECT_EQ(parse_real("inf"), infinity);
    EXPECT_EQ(parse_real(" -INF"), -infinity);
    std::optional<double> value = parse_real("+NaN");
    ASSERT_TRUE(value.has_value());
    // NaN is unequal even to itself, so comparing with EXPECT_EQ would fail on a correct result.
    EXPECT_TRUE(std::isnan(*value));
}

TEST(TextToReal, TooLargeIsAnError) {
    for (std::string text : {"1e309", "2e308 ", "-1.8e308", "99999e304 "}) {
        EXPECT_EQ(error_of([&] { parse_real(text); }), error::real_overflow) << text;
    }
    // An exponent above 308 is refused when it ends the text, even where the value would fit;
    // with a blank after it, only the value counts.
    EXPECT_EQ(error_of([] { parse_real("0.001e309"); }), error::real_overflow);
    EXPECT_EQ(parse_real("0.001e309 "), 1e306);
    // A tiny value below the normal range of a double is kept, not rounded to zero.
    EXPECT_EQ(parse_real("1e-309"), 1e-309);
}

struct OutCase {
    double value;
    std::string text;
};

// The plain form holds while the power of ten lies between -4 and 9; outside that an exponent of
// at least two digits is written. Trailing zeros are dropped: 12345678901 rounds to
// 1.234567890E+10 and prints as "1.23456789E+10". Negative zero loses its sign, but NaN keeps it.
TEST(RealToText, TenDigitsPlainOrWithExponent) {
    const std::vector<OutCase> cases = {
        {20.0, "20"},
        {2.5, "2.5"},
        {1985.0, "1985"},
        {0.5, "0.5"},
        {25.0, "25"},
        {100.0, "100"},
        {-0.25, "-0.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.3333333333"},
        {-2.0 / 3, "-0.6666666667"},
        {0.00012345678912, "0.0001234567891"},
        {123.456, "123.456"},
        {9999999999.0, "9999999999"},
        {1e10, "1E+10"},
        {12345678901.0, "1.23456789E+10"},
        // Rounded to ten digits before the form is chosen.
        {9999999999.7, "1E+10"},
        {0.000099999999999, "0.0001"},
        {1.5e10, "1.5E+10"},
        {2e100, "2E+100"},
        {-3e-7, "-3E-07"},
        {1e-300, "1E-300"},
        {infinity, "+INF"},
        {-infinity, "-INF"},
        {nan, "+QNAN"},
        {-nan, "-QNAN"},
    };
    for (const OutCase& c : cases) EXPECT_EQ(real_to_text(c.value), c.text) << c.text;
}

TEST(RealArithmetic, ResultsAndOverflow) {
    // The operands and results here are exact in binary, which is why plain equality will do.
    EXPECT_EQ(real_from_int(-5), -5.0);
    EXPECT_EQ(real_add(1.5, 2.25), 3.75);
    EXPECT_EQ(real_sub(1.5, 2.25), -0.75);
    EXPECT_EQ(real_mul(1.5, -2.0), -3.0);
    // A discount word: 100 - 10 x 8 is 20.
    EXPECT_EQ(real_to_text(real_sub(100.0, real_mul(10.0, 8.0))), "20");

    // An overflow means that finite operands gave an infinite result, in either direction; the
    // subtraction below goes to the negative side.
    EXPECT_EQ(error_of([] { real_mul(1e308, 10.0); }), error::real_overflow);
    EXPECT_EQ(error_of([] { real_add(1.7e308, 1.7e308); }), error::real_overflow);
    EXPECT_EQ(error_of([] { real_sub(-1.7e308, 1.7e308); }), error::real_overflow);
    // Already infinite is not an overflow.
    EXPECT_EQ(real_add(infinity, 1.0), infinity);
}

TEST(RealArithmetic, Comparisons) {
    using enum Comparison;
    EXPECT_TRUE(real_compare(1.0, less, 2.0));
    EXPECT_FALSE(real_compare(2.0, less, 2.0));
    EXPECT_TRUE(real_compare(2.0, less_equal, 2.0));
    EXPECT_TRUE(real_compare(3.0, greater, 2.0));
    EXPECT_FALSE(real_compare(2.0, greater, 2.0));
    EXPECT_TRUE(real_compare(2.0, greater_equal, 2.0));
    EXPECT_TRUE(real_compare(2.0, equal, 2.0));
    EXPECT_FALSE(real_compare(2.0, equal, 2.5));
    // With NaN every operator answers false, even equal. So one comparison can't be replaced by
    // the negation of another: "not less" does not imply "greater or equal".
    for (Comparison op : {less, less_equal, greater, greater_equal, equal}) {
        EXPECT_FALSE(real_compare(nan, op, nan));
    }
}

TEST(BitOr, CombinesFlags) {
    EXPECT_EQ(bit_or(0x10, 0x01), 0x11);
    // A flag already set stays as it is; adding instead would give 0x12.
    EXPECT_EQ(bit_or(0x11, 0x01), 0x11);
    EXPECT_EQ(bit_or(-1, 0), -1);
    // The sign bit is treated like the others: setting the lowest bit of the smallest integer
    // raises it by one.
    EXPECT_EQ(bit_or(std::numeric_limits<std::int32_t>::min(), 1),
              std::numeric_limits<std::int32_t>::min() + 1);
}

}  // namespace
}  // namespace talmo::text
