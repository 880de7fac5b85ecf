// The segmentation loop asks at every key whether it begins a number word or an English word, and
// nearly every key is a character that is neither. Such a key fails both rules before either
// reads or adds anything: the number rule at its first call, whose own C++ version settles it,
// and the English rule at the key's first byte, which is no ASCII letter. This settles those
// failures without a frame and leaves every other key to the rules. The reference build runs the
// rules alone.
#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

bool begins_no_number(const Heap& heap, Value keys);

namespace {

bool is_ascii_letter(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }

}  // namespace

// Keys, Word, Classes, Idioms, Rest: fails where no number is recognised at the head of the keys
// and there is no first key that begins with an ASCII letter; declines otherwise.
bool handle_special_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[0];
    if (!begins_no_number(heap, keys)) return false;
    if (heap.alternative(keys) == alt_cons && is_ascii_letter(heap.text(heap.argument(keys, 0))[0]))
        return false;
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bvek
