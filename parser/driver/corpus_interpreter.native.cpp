// The corpus patterns are tried one after another at the head of every sentence's words, some
// thirty a sentence, and nearly every one fails at its first item. Where that item is a key, a
// comma or a given word, only one rule's head takes it, and that rule asks no more than whether
// the next word can be the item's word before it reads or adds anything: this settles those
// failures without a frame. Every other call, and one whose first item may match, is left to the
// rules. The reference build runs the rules themselves.
#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
namespace {

// Compared here, not through a call: most words differ from the item's in their first byte.
bool same_text(const Heap& heap, Value text, const char* word) {
    return text::same_text(heap.text(text), word);
}

// Whether the words begin with the plain word `word`, as a head match of cons(single(Word), _)
// tells.
bool begins_with_plain(const Heap& heap, Value words, const char* word) {
    if (heap.alternative(words) != alt_cons) return false;
    const Value item = heap.argument(words, 0);
    return heap.alternative(item) == sen::single && same_text(heap, heap.argument(item, 0), word);
}

// Whether the next-word recogniser can read `word` at the head of the words: a plain word is its
// one reading, and an ambiguous stretch gives the first word of each segmentation that begins
// with a plain one.
bool may_read_first(const Heap& heap, Value words, const char* word) {
    if (heap.alternative(words) != alt_cons) return false;
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) == sen::single) return same_text(heap, heap.argument(item, 0), word);
    for (Value segmentations = heap.argument(item, 0); heap.alternative(segmentations) == alt_cons;
         segmentations = heap.argument(segmentations, 1)) {
        if (begins_with_plain(heap, heap.argument(segmentations, 0), word)) return true;
    }
    return false;
}

}  // namespace

// Words, Rest, Pattern, Slots: fails where the pattern's first item is a key that the words do
// not begin with, a comma they do not begin with, or a word of a class that the next word cannot
// be; declines otherwise.
bool get_interpreter_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value pattern = args[2];
    if (heap.alternative(pattern) != alt_cons) return false;
    const Value item = heap.argument(pattern, 0);
    const Value words = args[0];
    // Each of these items holds its word first.
    auto word = [&] { return heap.text(heap.argument(item, 0)); };
    switch (heap.alternative(item)) {
        case synt::key:
            if (begins_with_plain(heap, words, word())) return false;
            break;
        case synt::comma:
            if (text::same_text(word(), ",") && begins_with_plain(heap, words, ",")) return false;
            break;
        case synt::noun:
        case synt::verb:
        case synt::adjective:
        case synt::adverb:
        case synt::conjunction:
        case synt::preposition:
        case synt::auxiliary:
            if (may_read_first(heap, words, word())) return false;
            break;
        default:
            return false;
    }
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::global
