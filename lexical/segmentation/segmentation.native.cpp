// Small steps of segmentation taken at every key, written in C++ beside their rules: the repeated
// verb of 看 一 看, and the idioms of a key when the user dictionary adds none. Neither adds a fact,
// and the first reads only the verbs, as its rules do. The reference build runs the rules.
//
// The Chinese word below is BIG5 bytes, as the program stores it.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::natives::bvek {

// Previous, Keys, Out: after the verb Previous, keys 一 and the verb again go on from the key
// after them; any other keys go on as they are; no keys fail.
bool rid_of_repeat(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[1];
    if (heap.alternative(keys) != alt_cons) return false;
    args[2] = keys;
    const Value second = heap.argument(keys, 1);
    if (std::string_view(heap.text(heap.argument(keys, 0))) != "\xA4\x40" ||
        heap.alternative(second) != alt_cons)
        return true;
    const Value third = heap.argument(second, 1);
    if (heap.alternative(third) != alt_cons) return true;
    const char* previous = heap.text(args[0]);
    if (std::string_view(heap.text(heap.argument(second, 0))) != previous) return true;
    FactStore& facts = m.facts();
    facts.note_read(f_is_verb);
    if (!facts.has_word(f_is_verb, previous)) return true;
    const Value repeated = heap.argument(third, 0);
    args[2] = build_list(m.memory(), std::span<const Value>(&repeated, 1), heap.argument(third, 1));
    return true;
}

// UserIdioms, MainIdioms, Idioms: with no user idioms, the main ones; the rules merge any others.
bool insert_idiom_quick(Machine& m, Value* args, std::uint32_t) {
    if (m.heap().alternative(args[0]) != alt_nil) return false;
    args[2] = args[1];
    return true;
}

}  // namespace talmo::natives::bvek
