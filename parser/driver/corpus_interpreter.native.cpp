// The corpus patterns are tried one after another at the head of every sentence's words, some
// thirty a sentence, and nearly every one fails at its first item. Where that item is a key, a
// comma or a given word, only one rule's head takes it, and that rule asks no more than whether
// the next word can be the item's word before it reads or adds anything: this settles those
// failures without a frame. A pattern with a key further on that no word of the words holds
// fails too: a key item takes a plain word of the words and nothing else, so the rules would read
// the phrases before it (a verb phrase without a subject after each leading noun, for 我 … 好 嗎)
// only to fail at the key. Every other call is left to the rules. The reference build runs the
// rules themselves.
#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::global {

bool mentions_0(Machine& m, Value* args, std::uint32_t given);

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

// Whether the words mention the word of each key item after the pattern's first, as mentions_0
// tells: in a word, plain or of a segmentation.
bool mentions_later_keys(Machine& m, Value words, Value pattern) {
    const Heap& heap = m.heap();
    for (Value rest = heap.argument(pattern, 1); heap.alternative(rest) == alt_cons;
         rest = heap.argument(rest, 1)) {
        const Value item = heap.argument(rest, 0);
        if (heap.alternative(item) != synt::key) continue;
        Value call[2] = {words, heap.argument(item, 0)};
        if (!mentions_0(m, call, 0b11)) return false;
    }
    return true;
}

// Whether the pattern's first item may match at the head of the words: a key or a comma that
// they begin with, or a word of a class that the next word can be; any other item may.
bool first_may_match(const Heap& heap, Value words, Value item) {
    // Each of these items holds its word first.
    auto word = [&] { return heap.text(heap.argument(item, 0)); };
    switch (heap.alternative(item)) {
        case synt::key:
            return begins_with_plain(heap, words, word());
        case synt::comma:
            return text::same_text(word(), ",") && begins_with_plain(heap, words, ",");
        case synt::noun:
        case synt::verb:
        case synt::adjective:
        case synt::adverb:
        case synt::conjunction:
        case synt::preposition:
        case synt::auxiliary:
            return may_read_first(heap, words, word());
        default:
            return true;
    }
}

}  // namespace

// Words, Rest, Pattern, Slots: fails where the pattern's first item is a key that the words do
// not begin with, a comma they do not begin with, or a word of a class that the next word cannot
// be, or where a later key item is a word the words do not mention; declines otherwise.
bool get_interpreter_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value pattern = args[2];
    if (heap.alternative(pattern) != alt_cons) return false;
    const Value words = args[0];
    if (first_may_match(heap, words, heap.argument(pattern, 0)) && mentions_later_keys(m, words, pattern))
        return false;
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::global
