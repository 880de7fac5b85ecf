// Dictionary sources: UTF-8 text, one meaning a line. docs/term-file.md ("Dictionary sources")
// describes the syntax for the people who write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/term_file/entry.h"

namespace talmo::dict {

// One meaning of a word or idiom, its texts already in BIG5.
struct SourceMeaning {
    std::string key;   // the entry it belongs to
    std::string form;  // the idiom after the key; empty for a meaning of the key itself
    std::int32_t class_number = 0;
    term_file::Meaning meaning;
    std::string file;  // where it stands, for messages
    int line = 0;
};

struct BadLine {
    std::string file;
    int line = 0;
    std::string reason;
};

struct ParsedSource {
    std::vector<SourceMeaning> meanings;  // in source order
    std::vector<BadLine> bad_lines;
};

// Adds the meanings of one source file, or the reasons why its lines are bad.
void parse_source(std::string_view file_name, std::string_view contents, ParsedSource& parsed);

// "vi" 1 ... "aux" 9; none for any other name.
std::optional<std::int32_t> class_number(std::string_view name);
// The short name of a class, or the number itself for a class outside the nine.
std::string class_name(std::int32_t number);

}  // namespace talmo::dict
