// Moving the decimal point of a number written in digits: 5.5 ten-thousands are 55000.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::bvek {
namespace {

// The digits of the number, without commas and point, and how many of them stand before the
// point; nothing when the text holds anything else.
struct Decimal {
    std::string digits;
    long whole = 0;
};

bool read_decimal(std::string_view text, Decimal& out) {
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out.digits += c;
            if (!point) ++out.whole;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c != ',') {
            return false;
        }
    }
    return !out.digits.empty();
}

// 0055000 and 2 whole digits give 55000; 00005 and 0 give 0.00005; 1200 and 2 give 12.
std::string write_decimal(std::string digits, long whole) {
    if (whole < 0) {
        digits.insert(0, static_cast<std::size_t>(-whole), '0');
        whole = 0;
    }
    if (static_cast<std::size_t>(whole) > digits.size()) digits.append(whole - digits.size(), '0');
    std::string integer = digits.substr(0, whole), fraction = digits.substr(whole);
    std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    std::size_t last = fraction.find_last_not_of('0');
    fraction = last == std::string::npos ? "" : fraction.substr(0, last + 1);
    return fraction.empty() ? integer : integer + "." + fraction;
}

}  // namespace

bool shift_point(Machine& m, Value* args, std::uint32_t) {
    auto places = static_cast<std::int32_t>(args[1]);
    if (places > 64 || places < -64) return false;
    Decimal number;
    if (!read_decimal(m.heap().text_view(args[0]), number)) return false;
    std::string shifted = write_decimal(number.digits, number.whole + places);
    args[2] = m.memory().new_text(shifted);
    return true;
}

}  // namespace talmo::natives::bvek
