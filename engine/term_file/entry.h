// A dictionary entry as plain C++ data: what the writer stores and what a file can be decoded
// into outside the engine (the dictionary tool, tests). The engine itself reads entries straight
// into working memory as `words` terms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talmo::term_file {

// The most bytes (BIG5) that a meaning's English may have: far more than any word's English
// needs, and little enough that a line of hundreds of words stays a line's English in size.
inline constexpr std::size_t longest_english = 4096;

struct Meaning {
    std::string english;
    std::string context;  // feature letters and further fields, e.g. "(書)gk,b"
    bool operator==(const Meaning&) const = default;
};

struct WordClass {
    std::int32_t number = 0;  // 1 intransitive verb ... 9 auxiliary
    std::vector<Meaning> meanings;
    bool operator==(const WordClass&) const = default;
};

// A longer word that begins with the entry's key; form is the text after the key.
struct Idiom {
    std::string form;
    std::vector<WordClass> classes;
    bool operator==(const Idiom&) const = default;
};

struct Entry {
    std::string key;
    std::vector<WordClass> classes;
    std::vector<Idiom> idioms;  // longest form first
    bool operator==(const Entry&) const = default;
};

}  // namespace talmo::term_file
