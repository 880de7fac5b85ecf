// The search for the adjective that ends an attribute with 的, asked at each word of a phrase that
// a 的 may close: its rules walk the words with a frame and a choice point at each, where this
// walks them once, with the reads the rules make at each word, and builds the words passed over.
// The reference build runs the rules themselves, as does a program whose feature test has rules
// of its own.
//
// The Chinese word below is BIG5 bytes, as the program stores it.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
}  // namespace talmo::natives::global

namespace talmo::natives::bCEP1 {
namespace {

constexpr std::string_view de = "\xAA\xBA";  // 的

// The word of a single(W) item, or nothing for a multi item.
const char* single_word(const Heap& heap, Value item) {
    return heap.alternative(item) == sen::single ? heap.text(heap.argument(item, 0)) : nullptr;
}

// The word, which holds no NUL, is 的 itself or ends with it, byte by byte as the rules test it.
bool ends_with_de(std::string_view word) { return word.ends_with(de); }

// Whether an adjective and 的 begin the words here, or an adjective ending in 的, in the order of
// the rules and with their reads.
bool adjective_here(Machine& m, Value words) {
    const Heap& heap = m.heap();
    FactStore& facts = m.facts();
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return false;
    const Value adjective = heap.argument(item, 0);
    const char* word = heap.text(adjective);
    const Value rest = heap.argument(words, 1);
    if (heap.alternative(rest) == alt_cons) {
        const char* next = single_word(heap, heap.argument(rest, 0));
        if (next != nullptr && std::string_view(next) == de) {
            facts.note_read(f_is_adjective);
            if (facts.has_word(f_is_adjective, word)) {
                facts.note_read(f_is_noun);
                if (!facts.has_word(f_is_noun, word) &&
                    !global::has_class_letter(m, "preposition", adjective, 'd'))
                    return true;
            }
        }
    }
    facts.note_read(f_is_noun);
    if (facts.has_word(f_is_noun, word)) return false;
    facts.note_read(f_is_adjective);
    return facts.has_word(f_is_adjective, word) && ends_with_de(word);
}

}  // namespace

// Words, Before, From: From is the first tail of the words that such an adjective begins, and
// Before the items before it, a new list; no such place fails.
bool search_adj_de(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::uint32_t passed = 0;
    Value from = args[0];
    for (; heap.alternative(from) == alt_cons; from = heap.argument(from, 1), ++passed) {
        if (adjective_here(m, from)) break;
    }
    if (heap.alternative(from) != alt_cons) return false;
    args[2] = from;
    if (passed == 0) {
        args[1] = nil_value;
        return true;
    }
    WorkingMemory& memory = m.memory();
    const Value first = memory.allocate(12 * passed);
    Value* cell = memory.words(first);
    Value words = args[0];
    for (std::uint32_t i = 0; i < passed; ++i, cell += 3, words = heap.argument(words, 1)) {
        cell[0] = alt_cons;
        cell[1] = heap.argument(words, 0);
        cell[2] = i + 1 < passed ? first + 12 * (i + 1) : nil_value;
    }
    args[1] = first;
    return true;
}

}  // namespace talmo::natives::bCEP1
