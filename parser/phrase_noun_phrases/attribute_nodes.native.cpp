// Where a relative clause ends on its 的 (search_cls_de), asked by the noun phrase readers before
// nearly every attribute: its rules walk the words a call an item up to a comma that stops them,
// and only a plain 的 (as the word, or after it), a 甚至 or a 的 after the comma, leads them to
// read a fact. Words with none of those before the comma that stops the walk, or before their end,
// fail here in one walk, having read nothing; any other call is left to the rules. The reference
// build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::bCEP0 {

namespace {

// The word of the item at the head of the words where it is a plain one, else an empty text.
std::string_view plain_word_at(const Heap& heap, Value words) {
    if (heap.alternative(words) != alt_cons) return {};
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return {};
    return heap.text_view(heap.argument(item, 0));
}

}  // namespace

// Words, Before, After.
bool search_cls_de_quick(Machine& m, Value* args, std::uint32_t) {
    constexpr std::string_view de = "\xAA\xBA";               // 的
    constexpr std::string_view shenzhi = "\xAC\xC6\xA6\xDC";  // 甚至
    const Heap& heap = m.heap();
    for (Value words = args[0]; heap.alternative(words) == alt_cons; words = heap.argument(words, 1)) {
        const Value rest = heap.argument(words, 1);
        const std::string_view word = plain_word_at(heap, words);
        const std::string_view next = plain_word_at(heap, rest);
        // A 的 here or next: the rules tell (the word before it as an adjective or a noun, the
        // clause that it ends).
        if (word == de || next == de) return false;
        if (word == ",") {
            // 甚至, a second comma, or a verb and 的 after the comma: the rules tell (the word
            // before a comma, verb and 的 may be a preposition that closes the clause).
            if (next == shenzhi || next == "," ||
                (!next.empty() && plain_word_at(heap, heap.argument(rest, 1)) == de))
                return false;
            break;  // the comma stops the walk
        }
        // An ambiguous stretch, or any other plain word, is passed over, as the rules pass it.
    }
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bCEP0
