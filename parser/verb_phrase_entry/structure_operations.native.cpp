// The last adverb of a list of items, asked for verb groups as the parser builds them, and the
// last item of a word list: their rules take a frame and a head or two for each item. Neither reads nor adds
// a fact; the reference build runs the rules themselves.
#include "engine/machine/machine.h"

namespace talmo::natives::bCEP5 {

// Items, Word: the word of a last adverb, "" for a last verb; none for no items or any other last
// item.
bool last_adverb(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value items = args[0];
    if (heap.alternative(items) != alt_cons) return false;
    while (heap.alternative(heap.argument(items, 1)) == alt_cons) items = heap.argument(items, 1);
    const Value last = heap.argument(items, 0);
    if (heap.alternative(last) == synt::adverb) {
        args[1] = heap.argument(last, 0);
        return true;
    }
    if (heap.alternative(last) != synt::verb) return false;
    args[1] = empty_text_value;
    return true;
}

// Words, Item: the last item of the words; none for no words.
bool last(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value words = args[0];
    if (heap.alternative(words) != alt_cons) return false;
    while (heap.alternative(heap.argument(words, 1)) == alt_cons) words = heap.argument(words, 1);
    args[1] = heap.argument(words, 0);
    return true;
}

}  // namespace talmo::natives::bCEP5
