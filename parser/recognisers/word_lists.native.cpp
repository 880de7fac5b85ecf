// The leading comma that the phrase rules skip before nearly every word they read. Its rules
// take a call, a head match and an exit to say whether the words begin with a plain ","; this does
// it in place, without reading or adding a fact. So do the membership tests of structures and of
// word lists, whose rules take a frame and a choice point for every element they pass. The
// reference build runs the rules themselves.
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::natives::global {

// Words, Rest: the words after a leading plain ",", or the words themselves.
bool get_comma_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    args[1] = words;
    if (heap.alternative(words) != alt_cons) return true;
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return true;
    // Compared without measuring the word: a shorter one differs at its NUL.
    const char* word = heap.text(heap.argument(item, 0));
    if (word[0] == ',' && word[1] == '\0') args[1] = heap.argument(words, 1);
    return true;
}

namespace {

// Whether the item is an element of the list, by content, as the rules of a membership test that
// commits on the first equal element tell: the walk has no answer to give but that it holds.
bool is_element(const Heap& heap, TypeId type, Value item, Value elements) {
    for (; heap.alternative(elements) == alt_cons; elements = heap.argument(elements, 1)) {
        if (terms_equal(heap, type, item, heap.argument(elements, 0))) return true;
    }
    return false;
}

}  // namespace

// Item, Elements: a structure among structures, such as an adverb among a phrase's adverbials.
bool member_1(Machine& m, Value* args, std::uint32_t) {
    return is_element(m.heap(), t_synt, args[0], args[1]);
}

// Item, Elements: a word list among word lists, such as a verb and its object among set pairs.
bool member_2(Machine& m, Value* args, std::uint32_t) {
    return is_element(m.heap(), t_strlist, args[0], args[1]);
}

}  // namespace talmo::natives::global
