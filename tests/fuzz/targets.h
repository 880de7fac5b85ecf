// The fuzz targets: each takes any bytes and either handles them or stops the process with a
// report. libFuzzer drives them in the fuzz build; the replay program runs the kept seeds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talmo::fuzz {

// The bytes as a term file, as they are and with the size and checksum that they would need.
void term_file(const std::uint8_t* data, std::size_t size);
void term_file_mended(const std::uint8_t* data, std::size_t size);
void dictionary_source(const std::uint8_t* data, std::size_t size);
// The bytes as one sentence for the exported translation.
void translation(const std::uint8_t* data, std::size_t size);
// The bytes as choices among the words that rules name, punctuation, quotes and brackets.
void words(const std::uint8_t* data, std::size_t size);

// Stops the process with a message: a finding.
[[noreturn]] void finding(const char* what);

}  // namespace talmo::fuzz
