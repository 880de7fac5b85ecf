// Where an age ends the phrase (他 今年 二十歲 了), asked at the head of every phrase the fallback
// analysis reads: its rules walk the words up to the first comma, trying each plain word as an
// age, and only a word that ends in 歲 leads them to read a fact. Words with no such word before
// a comma (or the end) fail here in one walk, having read nothing; any other call is left to the
// rules. Whether the words end with an open bracket and one word is told in one walk too. The
// reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bCEP2 {

// Words, Before, After.
bool age_at_phrase_end_quick(Machine& m, Value* args, std::uint32_t) {
    constexpr std::string_view sui = "\xB7\xB3";  // 歲
    const Heap& heap = m.heap();
    for (Value words = args[0]; heap.alternative(words) == alt_cons; words = heap.argument(words, 1)) {
        const Value item = heap.argument(words, 0);
        // An ambiguous stretch is passed over, as the rules pass it.
        if (heap.alternative(item) != sen::single) continue;
        const std::string_view word = heap.text_view(heap.argument(item, 0));
        if (word == ",") break;
        // Maybe an age: the rules tell.
        if (text::ends_with_chars(word, sui)) return false;
    }
    m.quick_call_fails();
    return false;
}

// Words: the words end with an open bracket and one plain word after it, where the rules take a
// call a word to reach their last two.
bool ends_in_open_bracket(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value last = nil_value, before_last = nil_value;
    for (Value words = args[0]; heap.alternative(words) == alt_cons; words = heap.argument(words, 1)) {
        before_last = last;
        last = words;
    }
    if (before_last == nil_value) return false;
    const Value bracket = heap.argument(before_last, 0);
    return heap.alternative(bracket) == sen::single && heap.text_view(heap.argument(bracket, 0)) == "(" &&
           heap.alternative(heap.argument(last, 0)) == sen::single;
}

}  // namespace talmo::natives::bCEP2
