#include "tools/talmo-dict/letters.h"

#include <array>

namespace talmo::dict {

namespace {

// This table is the legend of the feature letters: for each class, every letter that some rule
// of the grammar tests on a meaning of that class. A letter outside it is a typing slip, since no
// rule would ever see it. Verbs of both kinds share one alphabet. It is a first cut, to be
// refined row by row as the meaning of each letter is settled.
constexpr std::array<std::string_view, 10> legend = {
    "",                                              // (no class 0)
    "ABCDGHIJKLMNOPSTUVWXYabcdefghjklmnoprstvwxyz",  // 1 vi
    "ABCDGHIJKLMNOPSTUVWXYabcdefghjklmnoprstvwxyz",  // 2 vt
    "ABCDEFGHLMNOPRUVWZabcdefghijklmnopqrstuvwx",    // 3 noun
    "abcdefghijklmnopqrstu",                         // 4 adj
    "Kabcdefghijk",                                  // 5 adv
    "abcdef",                                        // 6 conj
    "abcdef",                                        // 7 prep
    "NZ",                                            // 8 void: Z a name reading, N a surname
    "",                                              // 9 aux: auxiliaries carry no letters
};

}  // namespace

std::string_view known_letters(std::int32_t class_number) {
    if (class_number < 1 || class_number >= static_cast<std::int32_t>(legend.size())) return {};
    return legend[static_cast<std::size_t>(class_number)];
}

}  // namespace talmo::dict
