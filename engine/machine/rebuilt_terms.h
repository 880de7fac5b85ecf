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

// A remembered answer or a fact is often built again from the same words at the same top of
// working memory, as the rules come back to the same place and call again. A build depends on
// nothing but the words, the type and the top, and writes every word of its blocks, so a kept one
// whose words, type and top are the same is copied in whole, block for block what a build would
// write. A slot is found by where the words lie and holds the last term built from there; the
// words are compared in full, as the same place may hold other words by then. Each working memory
// has its own, made when it is first needed: at most 256 slots of 20 KB, some 5 MB.
class RebuiltTerms {
public:
#ifdef TALMO_REFERENCE
    static constexpr bool kept = false;
#else
    static constexpr bool kept = true;
#endif
    // A shorter term costs no more to build than to find; longer ones are not kept.
    static constexpr std::uint32_t fewest_words = 10;
    static constexpr std::uint32_t most_words = 1024;

    // Builds into `memory` the term of `count` stored words at words[at], which fits in what is
    // committed; advances at past it.
    Value build(WorkingMemory& memory, TypeId type, const std::uint32_t* words, std::size_t& at,
                std::uint32_t count);

private:
    static constexpr int slot_bits = 8;
    // The stored words of the longest term kept, then its blocks.
    static constexpr std::size_t most_room = most_words + most_words * most_bytes_per_stored_word / 4;

    struct Kept {
        const std::uint32_t* from = nullptr;
        std::uint32_t top = 0;
        std::uint32_t count = 0;  // stored words
        std::uint32_t bytes = 0;  // of the blocks
        Value result = 0;
        TypeId type{};
        std::size_t room = 0;
        std::unique_ptr<std::uint32_t[]> words;  // the stored words, then the blocks

        // Every word is written before it is read: left uninitialised.
        [[gnu::noinline]] void make_room(std::size_t size) {
            room = std::max(size, std::min(2 * room, most_room));
            words = std::make_unique_for_overwrite<std::uint32_t[]>(room);
        }
    };
    std::array<Kept, std::size_t{1} << slot_bits> slots_;
};

}  // namespace talmo
