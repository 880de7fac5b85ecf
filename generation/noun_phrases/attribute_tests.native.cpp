// Two small tests of a noun phrase's English and attributes, asked for most noun phrases: "in"
// dropped from the English of 在, and whether the first adjective keeps the article "a". Neither
// reads nor adds a fact. The quantity test of an attribute reads the adjective and noun facts its
// rule reads, with the C++ feature test. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
}  // namespace talmo::natives::global

namespace talmo::natives::bCET2 {

// Verb, English, Result: the English after a first token "in", under 在; else the English.
bool del_in(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    args[2] = args[1];
    if (heap.text_view(args[0]) != "\xA6\x62") return true;  // 在
    const char* english = heap.text(args[1]);
    const std::optional<text::Token> token = text::first_token(english);
    if (token && std::string_view(english + token->start, token->length) == "in")
        args[2] = args[1] + static_cast<Value>(token->end());
    return true;
}

// Attributes: refuses attributes whose first is an adjective phrase on an adjective that begins
// with 一, 那 or 這 (byte by byte).
bool a_constraint(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value attributes = args[0];
    if (heap.alternative(attributes) != synt::adjs) return true;
    const Value list = heap.argument(attributes, 0);
    if (heap.alternative(list) != alt_cons) return true;
    const Value first = heap.argument(list, 0);
    if (heap.alternative(first) != synt::adj_ph) return true;
    const Value adjective = heap.argument(first, 1);
    if (heap.alternative(adjective) != synt::adjective) return true;
    const std::string_view word = heap.text_view(heap.argument(adjective, 0));
    for (std::string_view lead : {"\xA4\x40", "\xA8\xBA", "\xB3\x6F"}) {  // 一, 那, 這
        if (word.starts_with(lead)) return false;
    }
    return true;
}

// Word: a quantity noun, an adjective reading of the word that is a noun of letter q; the test
// fails for any other word but 之一 and 乙紙, whose rule adds an adjective reading and which are
// left to the rules.
bool is_quantifier_quick(Machine& m, Value* args, std::uint32_t) {
    const Value word = args[0];
    if (text::is_one_of(m.heap().text_view(word), {"\xA4\xA7\xA4\x40", "\xA4\x41\xAF\xC8"}))  // 之一, 乙紙
        return false;
    if (has_fact_of(m, f_is_adjective, word) && global::has_class_letter(m, "noun", word, 'q')) return true;
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bCET2
