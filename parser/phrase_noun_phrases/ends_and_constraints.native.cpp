// Whether a head noun takes the modifiers before it, asked of every noun phrase the parser builds.
// With no modifiers, as most heads have, every rule but one fails at its look for a modifier, some
// after a feature test of the head, all of the noun class; its rules take a frame and some two
// dozen heads to find that out. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

// Mods, Head, for a head without modifiers: 需 and 機 alone are refused, any other head is taken.
// The rules test the head's noun letters before that (u first), all of them one read of the noun
// class, the same however often it is made; they find nothing else to read without a modifier. A
// head with modifiers is left to the rules.
bool adjs_noun_constraint_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.alternative(args[0]) != alt_nil) return false;
    has_class_letter(m, "noun", args[1], 'u');
    const std::string_view head = heap.text_view(args[1]);
    if (head == "\xBB\xDD" || head == "\xBE\xF7") {  // 需, 機
        m.quick_call_fails();
        return false;
    }
    return true;
}

}  // namespace talmo::natives::global
