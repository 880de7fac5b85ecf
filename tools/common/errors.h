// The library's error numbers in words, for the messages of the tools that drive it.
#pragma once

#include <string>

namespace talmo::errors {

inline constexpr int memory_full = 1001;

// "working memory is full (error 1001)"; for 7000 and up, the system's reason for its number.
std::string describe(int number);

}  // namespace talmo::errors
