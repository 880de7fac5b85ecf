// The one converter between UTF-8 (sources, terminals) and BIG5, code page 950 (the engine's
// texts). Built on the system's iconv; used by the build-time tools, the host program and the
// trace build, never by the library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talmo::codepage {

// A text converted to BIG5, or the place of the first character that code page 950 cannot
// hold. Nothing is ever dropped: on failure `bytes` holds only what came before that place.
struct Big5Conversion {
    std::string bytes;
    std::optional<std::size_t> bad_offset;  // byte offset into the UTF-8 input

    bool ok() const { return !bad_offset.has_value(); }
};

// "許外" gives B3 5C A5 7E, and "£" A2 47 (￡): code page 950's best-fit forms are taken too. An
// emoji, a character outside code page 950 or bytes that are not UTF-8 give bad_offset at the
// start of that character.
Big5Conversion utf8_to_big5(std::string_view utf8);

// Never fails, so that printing never does: a byte pair with no character, a byte that begins
// nothing, or a lead byte at the end each becomes U+FFFD.
std::string big5_to_utf8(std::string_view big5);

// How a UTF-8 text goes on at an offset: one well-formed character, with its code point, or the
// run of bytes there that make none (stray or cut-off bytes, a form too long, a surrogate).
struct Utf8Piece {
    std::size_t length = 0;
    std::optional<char32_t> code;
};

Utf8Piece utf8_piece(std::string_view utf8, std::size_t offset);

// The piece that begins at offset, for messages: "😀 (U+1F600)", "U+001B" for a control
// character, "byte 0xFF" or "bytes 0xC0 0xAF" where the UTF-8 is broken.
std::string describe_utf8_character(std::string_view utf8, std::size_t offset);

// Why the piece at offset, where a conversion stopped, was not converted: "😀 (U+1F600) has no
// BIG5 form", "byte 0xFF is not UTF-8".
std::string why_unconverted(std::string_view utf8, std::size_t offset);

}  // namespace talmo::codepage
