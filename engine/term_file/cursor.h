// Reading one stored term from the front, every read checked against the bytes the term owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/machine/error.h"
#include "engine/term_file/format.h"

namespace talmo::term_file {

[[noreturn]] inline void damaged() { raise_error(error::damaged_file); }

// The smallest stored size of a class, a meaning and an idiom: two 32-bit numbers each. A count
// larger than the bytes left could hold is damage, found before any work is done for it.
constexpr std::size_t min_item_bytes = 8;

// Reads one stored term from the front, every read checked against the bytes the term owns.
class Cursor {
public:
    explicit Cursor(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::uint32_t u32() {
        need(4);
        std::uint32_t value = get_u32(bytes_, at_);
        at_ += 4;
        return value;
    }
    std::uint32_t count() {
        std::uint32_t n = u32();
        if (n > (bytes_.size() - at_) / min_item_bytes) damaged();
        return n;
    }
    // Texts are NUL-terminated in the engine, so a stored NUL would silently cut one.
    std::string_view text() {
        std::string_view text = unchecked_text();
        if (text.find('\0') != std::string_view::npos) damaged();
        return text;
    }
    // A text's bytes for a reader that looks for a NUL among them itself, as it copies them, and
    // finds it damage before the text is used.
    std::string_view unchecked_text() {
        std::uint32_t n = u32();
        need(n);
        std::string_view text = as_chars(bytes_.subspan(at_, n));
        at_ += n;
        return text;
    }
    void finish() const {
        if (at_ != bytes_.size()) damaged();
    }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - at_ < n) damaged();
    }

    std::span<const std::byte> bytes_;
    std::size_t at_ = 0;
};

}  // namespace talmo::term_file
