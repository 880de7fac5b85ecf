// Joining two lists, words or items, as the parser's rules do it one item at a time: a copy of
// the front, then the back itself. The parser's driver and its head adverbials each have such a
// pair of relations; the lists' items are never looked at, so one walk serves words and items
// alike. Neither reads nor adds a fact; the reference build runs the rules themselves.
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives {
namespace {

// Front, Back, Whole: the front's items, then the back.
bool join(Machine& m, Value* args) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    Value whole = args[1];
    Value last = 0;  // the cell whose tail is the next one made, once one is
    bool first = true;
    std::uint64_t cells = 0;
    for (Value items = args[0]; heap.alternative(items) == alt_cons; items = heap.argument(items, 1)) {
        ++cells;
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = heap.argument(items, 0);
        memory.words(cell)[2] = args[1];
        if (first) {
            whole = cell;
            first = false;
        } else {
            memory.words(last)[2] = cell;
        }
        last = cell;
    }
    m.count_walk(cells * Machine::walked_cell_steps);
    args[2] = whole;
    return true;
}

}  // namespace

namespace bCEP0 {
bool append(Machine& m, Value* args, std::uint32_t) { return join(m, args); }
}  // namespace bCEP0

namespace bCEP3 {
bool append(Machine& m, Value* args, std::uint32_t) { return join(m, args); }
}  // namespace bCEP3

}  // namespace talmo::natives
