// The terms built last from stored words into one working memory, kept with their blocks, so
// that building the same term again at the same place is one copy.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/model/types.h"
#include "engine/model/value.h"

namespace talmo {

class WorkingMemory;

// No stored word stands for more than 16 bytes of the term it builds: a text's or a real's word
// for 4 of its own, a compound's alternative for its 4, and the first word of each argument or
// element for its place in the compound (4) or its list cell (12).
inline constexpr std::uint32_t most_bytes_per_stored_word = 16;

// A remembered answer or a fact is often built again from the same words, as the rules come back
// to the same call: at the same top of working memory, or at another. A build depends on nothing
// but the words, the type and the top, and writes every word of its blocks, so a kept one whose
// words and type are the same is copied in whole, block for block what a build would write. At
// another top every block lies as far from the kept one as the tops are apart, and the words that
// differ are the handles of blocks of the term: these are found once, by comparing a second build
// at another top with the kept one, and from then on a copy moves them by the distance. A slot is
// found by where the words lie and holds the last term built from there; the words are compared in
// full, as the same place may hold other words by then. Each working memory has its own, made when
// it is first needed: 4096 slots, which hold 5 MB at most in all. A run of one verb gives the
// same few hundred phrases of up to 16 KB again and again, each time at a top of its own (請, 確定
// said 149 times, 讓我這個吧。: 351,108 of them, from 88 stored forms, at 65,073 places).
class RebuiltTerms {
public:
#ifdef TALMO_REFERENCE
    static constexpr bool kept = false;
#else
    static constexpr bool kept = true;
#endif
    // A shorter term costs no more to build than to find; longer ones are not kept.
    static constexpr std::uint32_t fewest_words = 10;
    static constexpr std::uint32_t most_words = 4096;

    // Builds into `memory` the term of `count` stored words at words[at], which fits in what is
    // committed; advances at past it.
    Value build(WorkingMemory& memory, TypeId type, const std::uint32_t* words, std::size_t& at,
                std::uint32_t count);
    // How many terms were copied from a kept one built at another top.
    std::uint64_t moved_copies() const { return moved_copies_; }

private:
    static constexpr int slot_bits = 12;
    // The words of a slot: the stored words of the longest term kept, then its blocks, then a bit
    // for each word of its blocks.
    static constexpr std::size_t most_slot_room = most_words + most_words * most_bytes_per_stored_word / 4 +
                                                  most_words * most_bytes_per_stored_word / 128 + 1;
    // The room of every slot together, in words.
    static constexpr std::size_t most_room = std::size_t{5} << 18;

    struct Kept {
        const std::uint32_t* from = nullptr;
        std::uint32_t top = 0;
        std::uint32_t count = 0;  // stored words
        std::uint32_t bytes = 0;  // of the blocks
        Value result = 0;
        TypeId type{};
        // Whether the handles of the term's blocks are known, as the bits after its blocks: the
        // words that a copy at another top moves.
        bool movable = false;
        std::size_t room = 0;
        std::unique_ptr<std::uint32_t[]> words;  // the stored words, the blocks, the handles' bits
    };
    // Room in the slot for `size` words; false, and the slot emptied, where the slots would then
    // hold more than most_room in all.
    bool make_room(Kept& slot, std::size_t size);
    Value copy_moved(const Kept& slot, WorkingMemory& memory, std::uint32_t top);
    static void find_handles(Kept& slot, WorkingMemory& memory, std::uint32_t top);

    std::size_t room_ = 0;  // of every slot, in words
    std::uint64_t moved_copies_ = 0;
    std::array<Kept, std::size_t{1} << slot_bits> slots_;
};

}  // namespace talmo
