// The leading comma that the phrase rules skip before nearly every word they read. Its rules
// take a call, a head match and an exit to say whether the words begin with a plain ","; this does
// it in place, without reading or adding a fact. The reference build runs the rules themselves.
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

// Words, Rest: the words after a leading plain ",", or the words themselves.
bool get_comma_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    args[1] = words;
    if (heap.alternative(words) != alt_cons) return true;
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) == sen::single && heap.text_view(heap.argument(item, 0)) == ",")
        args[1] = heap.argument(words, 1);
    return true;
}

}  // namespace talmo::natives::global
