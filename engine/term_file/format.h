// The layout of a term file, shared by the reader and the writer. docs/term-file.md describes it
// for people; this header is the same description for the compiler.
//
// Every integer in the file is an unsigned 32-bit little-endian number, read byte by byte, so
// that a file written on one machine reads the same on any other.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace talmo::term_file {

inline constexpr std::array<char, 8> magic = {'T', 'A', 'L', 'M', 'O', '-', 'T', 'F'};
inline constexpr std::uint32_t format_version = 1;

// Byte offsets of the header fields.
namespace header {
inline constexpr std::size_t magic = 0;
inline constexpr std::size_t version = 8;
inline constexpr std::size_t checksum = 12;  // CRC-32 of every byte from checksummed_from on
inline constexpr std::size_t file_size = 16;
inline constexpr std::size_t index_name_offset = 20;
inline constexpr std::size_t index_name_length = 24;
inline constexpr std::size_t entry_count = 28;
inline constexpr std::size_t key_table_offset = 32;
inline constexpr std::size_t reserved = 36;
inline constexpr std::size_t size = 40;
inline constexpr std::size_t checksummed_from = 16;
}  // namespace header

// One record of the key table, sorted by key bytes (unsigned; a prefix before its extensions).
namespace record {
inline constexpr std::size_t key_offset = 0;
inline constexpr std::size_t key_length = 4;
inline constexpr std::size_t term_offset = 8;
inline constexpr std::size_t term_length = 12;
inline constexpr std::size_t size = 16;
}  // namespace record

inline std::uint32_t get_u32(std::span<const std::byte> bytes, std::size_t at) {
    const std::span<const std::byte, 4> four = bytes.subspan(at).first<4>();
    if constexpr (std::endian::native == std::endian::little) {
        // The file's order is the host's: one load.
        std::uint32_t value;
        std::memcpy(&value, four.data(), 4);
        return value;
    } else {
        return std::to_integer<std::uint32_t>(four[0]) | std::to_integer<std::uint32_t>(four[1]) << 8 |
               std::to_integer<std::uint32_t>(four[2]) << 16 | std::to_integer<std::uint32_t>(four[3]) << 24;
    }
}

inline void put_u32(std::span<std::byte> bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::byte>(value >> (8 * i) & 0xFF);
}

// CRC-32 with the reflected polynomial 0xEDB88320, initial value and final xor 0xFFFFFFFF.
std::uint32_t crc32(std::span<const std::byte> bytes);

inline std::string_view as_chars(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace talmo::term_file
