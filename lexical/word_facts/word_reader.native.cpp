// The words of the attribute pass are read one at a time, each position several times over, and
// nearly always the next item is a plain word: its one answer, which this gives without a frame.
// An ambiguous stretch, whose segmentations each give a word, is left to the rules; the reference
// build runs the rules themselves.
#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// Word, Sentence, Rest: the leading plain word and the words after it. No words at all fail, as
// every rule wants an item first.
bool get_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) != alt_cons) {
        m.quick_call_fails();
        return false;
    }
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return false;
    args[0] = heap.argument(item, 0);
    args[2] = heap.argument(words, 1);
    return true;
}

}  // namespace talmo::natives::bvek
