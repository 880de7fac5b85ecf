// Writes term files. The engine never writes them; the dictionary tool and tests do.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/term_file/entry.h"

namespace talmo::term_file {

struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bytes of a term file with one index of that name holding the entries, in any order. Throws
// WriteError for an empty or repeated key, an empty index name, a text holding a NUL byte, or a
// file that would reach 4 GiB.
std::vector<std::byte> write_term_file(std::string_view index_name, std::span<const Entry> entries);

}  // namespace talmo::term_file
