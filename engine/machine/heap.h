// Resolves value handles to bytes: working memory, or the program's constant area.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/machine/working_memory.h"
#include "engine/model/value.h"
#include "engine/text/text.h"

namespace talmo {

// The length of a stored text, told by its first four or eight bytes without a call where it is
// short, as the texts that rules pass mostly are: a stored text may be read three bytes past its
// NUL (working memory and the constants keep that slack).
inline std::size_t stored_text_size(const char* text) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t bytes;
        std::memcpy(&bytes, text, 4);
        if (const std::uint32_t nul = text::nul_bits(bytes); nul != 0) return text::bytes_before_nul(nul);
        std::memcpy(&bytes, text + 4, 4);
        if (const std::uint32_t nul = text::nul_bits(bytes); nul != 0) return 4 + text::bytes_before_nul(nul);
        return 8 + std::strlen(text + 8);
    }
    return std::strlen(text);
}

// A text made outside working memory for the reads that go through a stored text a word at a
// time: its bytes, its NUL and three bytes after it, as working memory and the constants lay a
// text out. A std::string alone may end at its NUL, and a read of its last word pass its end.
class SlackText {
public:
    static constexpr std::size_t slack = 3;

    void clear() { bytes_.assign(slack, '\0'); }
    void append(std::string_view more) { bytes_.insert(bytes_.size() - slack, more); }
    bool empty() const { return bytes_.size() == slack; }
    std::string_view view() const { return {bytes_.data(), bytes_.size() - slack}; }
    // The text up to its NUL, with room past it.
    const char* c_str() const { return bytes_.c_str(); }

private:
    std::string bytes_ = std::string(slack, '\0');  // the bytes and the zeros after them
};

class Heap {
public:
    // The constant area is given later, by set_constants().
    Heap(WorkingMemory& memory, std::nullptr_t) : memory_(memory), base_(memory.base()) {}
    Heap(WorkingMemory& memory, std::span<const std::uint32_t> constants) : Heap(memory, nullptr) {
        set_constants(constants);
    }

    // The base is held here, not read from the memory at each step: it never moves.
    const std::byte* address(Value handle) const {
        if constexpr (WorkingMemory::holds_constants) {
            return base_ + handle;
        } else {
            return is_constant_handle(handle) ? constants_ + handle_offset(handle) : base_ + handle;
        }
    }
    const char* text(Value handle) const { return reinterpret_cast<const char*>(address(handle)); }
    std::string_view text_view(Value handle) const {
        const char* bytes = text(handle);
        return {bytes, stored_text_size(bytes)};
    }
    const Value* words(Value handle) const { return reinterpret_cast<const Value*>(address(handle)); }
    Value alternative(Value handle) const { return words(handle)[0]; }
    Value argument(Value handle, int index) const { return words(handle)[1 + index]; }
    double real(Value handle) const {
        double value;
        std::memcpy(&value, address(handle), sizeof value);
        return value;
    }

    Value new_real(double value) {
        std::uint32_t at = memory_.allocate(sizeof value);
        std::memcpy(memory_.base() + at, &value, sizeof value);
        return at;
    }

    WorkingMemory& memory() { return memory_; }
    const WorkingMemory& memory() const { return memory_; }
    // A 64-bit host reads constants from a copy in working memory's region, made here.
    void set_constants(std::span<const std::uint32_t> constants) {
        if constexpr (WorkingMemory::holds_constants) {
            memory_.place_constants(constants);
        } else {
            constants_ = reinterpret_cast<const std::byte*>(constants.data());
        }
    }

private:
    WorkingMemory& memory_;
    const std::byte* base_;
    const std::byte* constants_ = nullptr;
};

// Whether a list of stored texts holds the empty text.
[[gnu::noinline]] inline bool list_holds_empty_text(const Heap& heap, Value list) {
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        if (heap.text(heap.argument(list, 0))[0] == '\0') return true;
    }
    return false;
}

// Whether a list of stored texts holds the text. The words of such lists, BIG5 words mostly, often
// share a lead byte but seldom two, and the first two bytes are compared at once: a stored text may
// be read three bytes past its NUL (working memory and the constants keep that slack), so a text of
// one byte is compared with the NUL after it. The empty text, whose second byte may be anything,
// is looked for on its own.
inline bool list_holds_text(const Heap& heap, Value list, const char* text) {
    auto two_bytes = [](const char* at) {
        std::uint16_t bytes;
        std::memcpy(&bytes, at, 2);
        return bytes;
    };
    if (text[0] == '\0') [[unlikely]]
        return list_holds_empty_text(heap, list);
    const std::uint16_t front = two_bytes(text);
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        const char* other = heap.text(heap.argument(list, 0));
        if (two_bytes(other) == front && (text[1] == '\0' || text::same_text(other + 2, text + 2)))
            return true;
    }
    return false;
}

}  // namespace talmo
