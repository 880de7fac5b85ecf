// The feature letters that a meaning's first context field may hold, by word class.
#pragma once

#include <cstdint>
#include <string_view>

namespace talmo::dict {

// The letters that the grammar reads for that class (1 intransitive verb ... 9 auxiliary).
std::string_view known_letters(std::int32_t class_number);

// What a letter says about a word of that class; empty for a letter the legend lacks.
std::string_view letter_meaning(std::int32_t class_number, char letter);

// The idiom marks: "^" records an idiom without taking it, "~" takes it unless its last
// character starts another idiom; both may stand in the context of any class.
inline constexpr std::string_view idiom_marks = "^~";

}  // namespace talmo::dict
