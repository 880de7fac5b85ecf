// Whether a phrase ends before the words that follow it: no words, or a comma or "^" next. Asked
// for each word recorded; neither reads nor adds a fact, and the reference build runs the rules
// themselves.
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// Words: none left, or "," or "^" first.
bool phrase_end(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.alternative(args[0]) != alt_cons) return true;
    const std::string_view next = heap.text_view(heap.argument(args[0], 0));
    return next == "," || next == "^";
}

}  // namespace talmo::natives::bvek
