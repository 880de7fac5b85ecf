// Matching the words of an idiom's front against a word list, asked for every idiom tried at a
// key: its rules take a frame for each word; this walks the two lists once, comparing texts as
// they do. The meanings of a class of an entry are found by one walk too. Neither reads nor adds a
// fact. The reference build runs the rules themselves.
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// Front, Rest, Whole: Whole begins with the texts of Front, and Rest is what follows them.
bool append_split(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value front = args[0];
    Value whole = args[2];
    for (; heap.alternative(front) == alt_cons;
         front = heap.argument(front, 1), whole = heap.argument(whole, 1)) {
        if (heap.alternative(whole) != alt_cons) return false;
        if (!text::same_text(heap.text(heap.argument(front, 0)), heap.text(heap.argument(whole, 0))))
            return false;
    }
    if (heap.alternative(front) != alt_nil) return false;
    args[1] = whole;
    return true;
}

// Number, Meanings, Classes: the meanings of the first class of that number.
bool member_class(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value classes = args[2]; heap.alternative(classes) == alt_cons;
         classes = heap.argument(classes, 1)) {
        const Value entry = heap.argument(classes, 0);
        if (heap.argument(entry, 0) != args[0]) continue;
        args[1] = heap.argument(entry, 1);
        return true;
    }
    return false;
}

}  // namespace talmo::natives::bvek
