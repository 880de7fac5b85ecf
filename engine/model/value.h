// One machine value, and how terms are laid out in memory.
//
// Every argument of every relation has a type known when the rules are compiled, so a value
// carries no tag of its own: it is 32 bits, read according to its type.
//
//   integer    the 32-bit two's complement number itself
//   char       the byte, 0..255
//   real       a handle to 8 bytes holding an IEEE double
//   text       a handle to the first byte of a NUL-terminated byte string
//   compound   a handle to a block of words: the alternative number (1-based, in the order
//              the type declares), then one word per argument
//
// A handle with the top bit clear is a byte offset into working memory; with the top bit set it
// is an offset into the program's constant area (texts and terms built when the rules were
// compiled). Lists are the two alternatives cons (1: head, tail) and nil (2).
#pragma once

#include <cstdint>

namespace talmo {

using Value = std::uint32_t;

inline constexpr Value constant_bit = 0x80000000u;

inline constexpr bool is_constant_handle(Value handle) { return (handle & constant_bit) != 0; }

inline constexpr Value constant_handle(std::uint32_t offset) { return offset | constant_bit; }

inline constexpr std::uint32_t handle_offset(Value handle) { return handle & ~constant_bit; }

// Alternative numbers of every list type.
inline constexpr Value alt_cons = 1;
inline constexpr Value alt_nil = 2;

// Every constant area begins with these two: the empty list of any list type (one word holding
// alt_nil) and the empty text (one zero word).
inline constexpr Value nil_value = constant_handle(0);
inline constexpr Value empty_text_value = constant_handle(4);
inline constexpr std::uint32_t constant_area_header[] = {alt_nil, 0};

}  // namespace talmo
