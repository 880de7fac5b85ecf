// The library's error numbers in words, for the messages of the tools that drive it: the words
// that the library's error box gives, and the system's reason for a system error.
#pragma once

#include <string>
#include <string_view>

#include "engine/machine/error.h"

namespace talmo::errors {

inline constexpr int memory_full = error::memory_full;

// "working memory is full (error 1001)"; for 7000 and up, the system's reason for its number.
std::string describe(int number);

// The number an error box shows: what follows the last "Error: " of its text, whether or not the
// platform puts the number's words after it; -1 for a text with none.
int box_number(std::string_view text);

// Whether the box is of a 1001 that a bound on work gave, not a full working memory: its words
// after the number say so.
bool box_past_work_bound(std::string_view text);

}  // namespace talmo::errors
