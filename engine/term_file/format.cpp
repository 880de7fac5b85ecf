#include "engine/term_file/format.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TALMO_CRC_FOLDING 1
#endif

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

// Continues a CRC over bytes eight at a time, then one at a time; crc is the register, without the
// final xor.
std::uint32_t crc_by_table(std::uint32_t crc, std::span<const std::byte> bytes) {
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
    return crc;
}

#ifdef TALMO_CRC_FOLDING

// x^power modulo the polynomial, in the usual bit order.
constexpr std::uint64_t power_mod(unsigned power) {
    std::uint64_t r = 1;
    for (unsigned i = 0; i < power; ++i) {
        r <<= 1;
        if ((r >> 32) != 0) r ^= 0x104C11DB7u;
    }
    return r;
}

constexpr std::uint64_t reflected(std::uint64_t value32) {
    std::uint64_t r = 0;
    for (int i = 0; i < 32; ++i) r |= (value32 >> i & 1u) << (31 - i);
    return r;
}

// A block of 16 bytes, its first byte lowest, stands for the polynomial whose highest term is the
// first byte's lowest bit, as in the table. Moving a block over the 128 bits of the next one
// multiplies it by x^128: its first half (the higher terms) by x^192, its second by x^128. A
// carry-less product of reflected factors comes out one place lower, and the constants are of
// degree 31, so x^160 and x^96 modulo the polynomial, reflected and doubled, do it, each product
// fitting in a block. The message so folded has the same remainder as the one it replaces.
constexpr std::uint64_t fold_first = reflected(power_mod(160)) << 1;
constexpr std::uint64_t fold_second = reflected(power_mod(96)) << 1;
// Four blocks are folded side by side over the 512 bits of the next four, in the same way: each
// fold waits on the product before it, and four chains keep the multiplier busy.
constexpr std::uint64_t fold4_first = reflected(power_mod(544)) << 1;
constexpr std::uint64_t fold4_second = reflected(power_mod(480)) << 1;

[[gnu::target("pclmul,sse2")]] inline __m128i fold(__m128i state, __m128i constants, __m128i next) {
    const __m128i first = _mm_clmulepi64_si128(state, constants, 0x00);
    const __m128i second = _mm_clmulepi64_si128(state, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(first, second), next);
}

[[gnu::target("pclmul,sse2")]] std::uint32_t crc_by_folding(std::span<const std::byte> bytes) {
    const auto* data = reinterpret_cast<const __m128i*>(bytes.data());
    const std::size_t blocks = bytes.size() / 16;
    const __m128i constants =
        _mm_set_epi64x(static_cast<long long>(fold_second), static_cast<long long>(fold_first));
    __m128i state = _mm_xor_si128(_mm_loadu_si128(data), _mm_cvtsi32_si128(-1));  // the initial register
    std::size_t i = 1;
    if (blocks >= 8) {
        const __m128i constants4 =
            _mm_set_epi64x(static_cast<long long>(fold4_second), static_cast<long long>(fold4_first));
        __m128i s1 = _mm_loadu_si128(data + 1), s2 = _mm_loadu_si128(data + 2),
                s3 = _mm_loadu_si128(data + 3);
        for (i = 4; i + 4 <= blocks; i += 4) {
            state = fold(state, constants4, _mm_loadu_si128(data + i));
            s1 = fold(s1, constants4, _mm_loadu_si128(data + i + 1));
            s2 = fold(s2, constants4, _mm_loadu_si128(data + i + 2));
            s3 = fold(s3, constants4, _mm_loadu_si128(data + i + 3));
        }
        // The four chains become one, each folded over the blocks that follow it.
        state = fold(state, constants, s1);
        state = fold(state, constants, s2);
        state = fold(state, constants, s3);
    }
    for (; i < blocks; ++i) state = fold(state, constants, _mm_loadu_si128(data + i));
    // What is left, the folded block and the bytes after the last whole block, goes through the
    // table from a clear register: the initial value is in the block already.
    std::array<std::byte, 16> last;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(last.data()), state);
    const std::uint32_t crc = crc_by_table(0, last);
    return crc_by_table(crc, bytes.subspan(blocks * 16));
}

bool can_fold() {
    static const bool supported = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return supported;
}

#endif

}  // namespace

// Whole dictionaries are checked when they are opened: long inputs are folded with carry-less
// multiplication where the processor has it.
std::uint32_t crc32(std::span<const std::byte> bytes) {
#ifdef TALMO_CRC_FOLDING
    if (bytes.size() >= 64 && can_fold()) return crc_by_folding(bytes) ^ 0xFFFFFFFFu;
#endif
    return crc_by_table(0xFFFFFFFFu, bytes) ^ 0xFFFFFFFFu;
}

}  // namespace talmo::term_file
