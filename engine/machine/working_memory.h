// Working memory: the one region in which every value of a call is built. Building moves the top
// up; only failure, an error trap and the host's release move it down again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "engine/model/value.h"

namespace talmo {

class RebuiltTerms;

class WorkingMemory {
public:
    static constexpr std::uint32_t region_size = 10'485'760;
    static constexpr std::uint32_t commit_step = 65'536;
    // Committed beyond the top, so that a text may be read a word at a time: a read never goes
    // more than three bytes past a text's NUL.
    static constexpr std::uint32_t read_slack = 8;
    static constexpr std::uint32_t reserved_size = region_size + 4096;
    // On a 64-bit host the region also holds a copy of the program's constant area, as far above
    // the base as the constant bit of a handle stands for. Then a handle of either kind is a byte
    // offset from the one base, and reaching a value takes one add and no test. The space
    // reserved covers every offset a constant handle can name; only the copy is committed. The
    // reference build reads the program's own area, after a test of the bit.
#ifdef TALMO_REFERENCE
    static constexpr bool holds_constants = false;
#else
    static constexpr bool holds_constants = sizeof(void*) >= 8;
#endif
    static constexpr std::uint64_t space_size =
        holds_constants ? 2 * std::uint64_t{constant_bit} : reserved_size;

    WorkingMemory();
    ~WorkingMemory();
    WorkingMemory(const WorkingMemory&) = delete;
    WorkingMemory& operator=(const WorkingMemory&) = delete;

    // A new block at the old top; the top moves up by bytes rounded up to 4. Error 1001 when the
    // new top would reach the limit or the system cannot commit the memory. The size is taken
    // whole, so that a text of 4 GB or more is refused rather than wrapped to a small block.
    std::uint32_t allocate(std::uint64_t bytes) {
        std::uint32_t old_top = top_;
        std::uint64_t new_top = (std::uint64_t{old_top} + bytes + 3) & ~std::uint64_t{3};
        if (new_top + read_slack > committed_) grow(new_top);
        top_ = static_cast<std::uint32_t>(new_top);
        return old_top;
    }

    std::uint32_t top() const { return top_; }
    // How much of the region has been in use at most, in commit steps.
    std::uint32_t committed() const { return committed_; }
    void set_top(std::uint32_t mark) {
        top_ = mark;
        if (mark < low_) low_ = mark;
    }
    // The lowest the top has been since the last reset_low(): what lies wholly below it has not
    // been given back, so it holds what it held then.
    std::uint32_t low() const { return low_; }
    void reset_low() { low_ = top_; }
    // A mark the host hands back is honoured only when it lies inside what is in use.
    bool is_valid_mark(std::uint32_t mark) const { return mark <= top_ && mark % 4 == 0; }

    std::byte* base() { return base_; }
    const std::byte* base() const { return base_; }

    // Convenience builders.
    Value new_text(std::string_view bytes) {
        std::uint32_t at = allocate(std::uint64_t{bytes.size()} + 1);
        std::memcpy(base_ + at, bytes.data(), bytes.size());
        base_[at + bytes.size()] = std::byte{0};
        return at;
    }
    // A compound block of 1 + arity words; the caller fills the arguments.
    Value new_compound(Value alternative, int arity) {
        std::uint32_t at = allocate(4u * (1u + static_cast<std::uint32_t>(arity)));
        words(at)[0] = alternative;
        return at;
    }
    Value* words(std::uint32_t offset) { return reinterpret_cast<Value*>(base_ + offset); }

    // Copies a constant area in where constant handles point (holds_constants only), over any
    // copied before. Error 1001 when the region could not be had or the system cannot commit it.
    // The program's area may take up to a gigabyte; more is error 1001.
    void place_constants(std::span<const std::uint32_t> words);

    // Room for bytes more of constants (holds_constants only), in a part of the constant area of
    // its own, a gigabyte above the program's: for terms that are written once, through words(),
    // and never change while this memory lives. Gives the constant handle of the room, or 0 when
    // there is none (past 64 MB, or when the system cannot commit it).
    Value add_constants(std::uint32_t bytes);
    // Gives back the room of added constants from the handle `from` on, which the last call of
    // add_constants() handed out: a term built there that took less than the room it was given,
    // or none at all. The next room begins there.
    void give_back_constants(Value from) {
        if constexpr (holds_constants) added_used_ = from - added_constants_at;
    }
    // Tells this memory from every other one made in the process, for those that keep handles to
    // its added constants.
    std::uint64_t serial() const { return serial_; }

    // The terms last built into this memory from stored words (rebuilt_terms.h), made on first
    // use; they live as long as the memory, whichever thread calls.
    RebuiltTerms& rebuilt_terms();

private:
    void grow(std::uint64_t needed_top);

    static constexpr std::uint64_t added_constants_at =
        std::uint64_t{constant_bit} + (std::uint64_t{1} << 30);
    static constexpr std::uint64_t added_constants_limit = std::uint64_t{1} << 26;

    std::byte* base_ = nullptr;
    std::uint32_t top_ = 0;
    std::uint32_t low_ = 0;
    std::uint32_t committed_ = 0;
    std::uint64_t serial_;
    std::uint64_t added_used_ = 0;
    std::uint64_t added_committed_ = 0;
    std::unique_ptr<RebuiltTerms> rebuilt_terms_;
};

}  // namespace talmo
