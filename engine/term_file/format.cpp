#include "engine/term_file/format.h"

namespace talmo::term_file {

namespace {

// Eight tables: table[k][n] is the CRC of byte n followed by k zero bytes, so that eight bytes are
// folded in with eight lookups and no loop over bits or bytes.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables make_crc_tables() {
    CrcTables table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (std::size_t k = 1; k < table.size(); ++k) {
            table[k][n] = table[0][table[k - 1][n] & 0xFF] ^ (table[k - 1][n] >> 8);
        }
    }
    return table;
}

constexpr CrcTables crc_table = make_crc_tables();

std::uint32_t byte_at(std::span<const std::byte> bytes, std::size_t at) {
    return std::to_integer<std::uint32_t>(bytes[at]);
}

}  // namespace

std::uint32_t crc32(std::span<const std::byte> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint32_t low = crc ^ (byte_at(bytes, at) | byte_at(bytes, at + 1) << 8 |
                                   byte_at(bytes, at + 2) << 16 | byte_at(bytes, at + 3) << 24);
        std::uint32_t high = byte_at(bytes, at + 4) | byte_at(bytes, at + 5) << 8 |
                             byte_at(bytes, at + 6) << 16 | byte_at(bytes, at + 7) << 24;
        crc = crc_table[7][low & 0xFF] ^ crc_table[6][(low >> 8) & 0xFF] ^ crc_table[5][(low >> 16) & 0xFF] ^
              crc_table[4][low >> 24] ^ crc_table[3][high & 0xFF] ^ crc_table[2][(high >> 8) & 0xFF] ^
              crc_table[1][(high >> 16) & 0xFF] ^ crc_table[0][high >> 24];
    }
    for (; at < bytes.size(); ++at) crc = crc_table[0][(crc ^ byte_at(bytes, at)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace talmo::term_file
