/*
 * Puts the library's error numbers into words, and reads a number back out of an error box's text,
 * where the last label counts.
 */
#include "tools/common/errors.h"

#include <cstdlib>
#include <cstring>

#include "engine/machine/error.h"

namespace talmo::errors {

std::string describe(int number) {
    const std::string code = " (error " + std::to_string(number) + ")";
    // Both ends are left out: os_base + 2 gives the system's error 2, while os_base itself takes
    // the library's words.
    if (number > error::os_base && number < error::os_base + 1000)
        return std::strerror(number - error::os_base) + code;
    const std::string_view words = error_words(number);
    return (words.empty() ? std::string("an error of the library") : std::string(words)) + code;
}

int box_number(std::string_view text) {
    constexpr std::string_view label = "Error: ";
    const std::size_t at = text.rfind(label);
    if (at == std::string_view::npos) return -1;
    return std::atoi(std::string(text.substr(at + label.size())).c_str());
}

bool box_past_work_bound(std::string_view text) {
    const std::string words = " (" + std::string(past_work_bound_words) + ")";
    return box_number(text) == error::memory_full && text.ends_with(words);
}

}  // namespace talmo::errors
