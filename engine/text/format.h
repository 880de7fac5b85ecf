// Texts built from a format with placeholders, the way the rules join English fragments.
//
// In a format "%s" takes a text as it stands, a "%" not followed by "s" takes a text as it
// stands or an integer in decimal, and "%%" is one "%". An integer writes itself in decimal at
// either kind of placeholder. So "%s %s" with "a" and "b" gives
// "a b", and "Error : %\nError: %" with "open" and 1302 gives two lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace talmo::text {

using FormatValue = std::variant<std::string_view, std::int32_t>;

// More values than placeholders raises error 1109. Fewer values end the result just before the
// first placeholder left unfilled: "%s %s %s" with "a" and "b" gives "a b ".
std::string format_text(std::string_view format, std::span<const FormatValue> values);
std::string format_text(std::string_view format, std::initializer_list<FormatValue> values);

// The same for values that are all texts, written where the caller wants it without a string of
// its own: the length of the result first (raising error 1109 as format_text does), then its bytes
// into that many, without a NUL.
std::size_t format_length(std::string_view format, std::span<const std::string_view> values);
void format_into(char* out, std::string_view format, std::span<const std::string_view> values);

}  // namespace talmo::text
