// Walks over terms of a known type: equality, copying, printing, list building. Every walk keeps
// its own bounded work stack: a term nested deeper than the machine allows is error 1010, never a
// crash of the host's stack.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/room.h"
#include "engine/model/types.h"
#include "engine/text/text.h"

namespace talmo {

inline constexpr int max_term_depth = 100'000;

// Equality of two values of one type: same alternative and equal arguments in order; texts byte
// by byte; reals as doubles.
bool terms_equal(const Heap& heap, TypeId type, Value a, Value b);

// A term in a form that lives outside working memory (facts, collected solutions): one flat
// buffer of words with texts inlined, independent of where the term came from.
class StoredTerm {
public:
    // Gives the end of the highest part of the term in working memory (0 when every part is a
    // constant): the term stays as it is while the memory below that end is kept.
    // Out is a vector of words, std::vector or CheckedVector.
    template <class Out>
    static std::uint32_t append(const Heap& heap, TypeId type, Value value, Out& out);
    // As append, for a caller that does not ask where the term ends.
    template <class Out>
    static void append_form(const Heap& heap, TypeId type, Value value, Out& out);
    // Builds the term that starts at words[at] in working memory; advances at past it.
    static Value rebuild(WorkingMemory& memory, TypeId type, std::span<const std::uint32_t> words,
                         std::size_t& at);
    // Compares the stored term at words[at] with a value; advances at past the stored term.
    static bool equals(const Heap& heap, TypeId type, Value value, std::span<const std::uint32_t> words,
                       std::size_t& at);
    // Skips the stored term at words[at].
    static void skip(TypeId type, std::span<const std::uint32_t> words, std::size_t& at);
    // Appends a text as a stored term holds it, its length and then its bytes a word at a time,
    // the word with its NUL cleared from there on and kept only when bytes come before the NUL;
    // gives the length. Texts in working memory and among the constants may be read up to the
    // word that holds their NUL.
    template <class Out>
    [[gnu::always_inline]] static std::uint32_t append_text(const char* text, Out& out) {
        const std::size_t at = out.size();
        out.push_back(0);
        std::uint32_t length = 0;
        for (;;) {
            std::uint32_t word;
            std::memcpy(&word, text + length, 4);
            if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
                const std::uint32_t bytes = text::bytes_before_nul(nuls);
                if (bytes != 0) out.push_back(text::before_nul(word, nuls));
                length += bytes;
                break;
            }
            out.push_back(word);
            length += 4;
        }
        out[at] = length;
        return length;
    }
};

// Builds a list from values already in the heap, ending in tail (the empty list by default).
Value build_list(WorkingMemory& memory, std::span<const Value> elements, Value tail = nil_value);

// Prints a term readably, in the engine's own bytes (BIG5 texts as they are):
// phrase(noun("書"),function("subject")), [single("我"),single("是")], 42, 'a', 2.5
std::string format_term(const Heap& heap, TypeId type, Value value);

}  // namespace talmo
