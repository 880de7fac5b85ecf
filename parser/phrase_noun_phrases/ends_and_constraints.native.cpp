// Whether a head noun takes the modifiers before it, asked of every noun phrase the parser builds.
// With no modifiers, as most heads have, every rule but one fails at its look for a modifier, some
// after a feature test of the head, all of the noun class; its rules take a frame and some two
// dozen heads to find that out. The reference build runs the rules themselves. Small tests of the
// same module's attributes and verbs, and the adjective phrase of a degree adverb or of six
// adjectives alone, are whole versions here too, each with the reads of its rules in their order.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::global {

bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

namespace {

// adj_ph(advs1(Adverbs), adjective(Adjective)), new in working memory.
Value adjective_phrase(WorkingMemory& memory, Value adverbs, Value adjective) {
    const Value advs = memory.new_compound(synt::advs1, 1);
    memory.words(advs)[1] = adverbs;
    const Value head = memory.new_compound(synt::adjective, 1);
    memory.words(head)[1] = adjective;
    const Value phrase = memory.new_compound(synt::adj_ph, 2);
    memory.words(phrase)[1] = advs;
    memory.words(phrase)[2] = head;
    return phrase;
}

}  // namespace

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

// AdjPh, Words, Rest: a degree adverb and an adjective, read as an adjective first, or one of six
// adjectives alone, as the two first plain words of the words; none fails.
bool rev_adj_ph_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    Value degree;
    if (!begins_with_plain_word(heap, words, degree)) return false;
    const Value rest = heap.argument(words, 1);
    WorkingMemory& memory = m.memory();
    // 最, 較, 比較, 非常, 十分
    if (heap.alternative(rest) == alt_cons && heap.alternative(heap.argument(rest, 0)) == sen::single &&
        text::is_one_of(
            heap.text_view(degree),
            {"\xB3\xCC", "\xB8\xFB", "\xA4\xF1\xB8\xFB", "\xAB\x44\xB1\x60", "\xA4\x51\xA4\xC0"})) {
        const Value adjective = heap.argument(heap.argument(rest, 0), 0);
        if (has_fact_of(m, f_is_adjective, adjective)) {
            const Value adverb = memory.new_compound(synt::adverb, 1);
            memory.words(adverb)[1] = degree;
            const Value adverbs = memory.new_compound(alt_cons, 2);
            memory.words(adverbs)[1] = adverb;
            memory.words(adverbs)[2] = nil_value;
            args[0] = adjective_phrase(memory, adverbs, adjective);
            args[2] = heap.argument(rest, 1);
            return true;
        }
    }
    // 高, 較高, 低, 合理, 適當, 最大
    if (!text::is_one_of(heap.text_view(degree),
                         {"\xB0\xAA",
                          "\xB8\xFB\xB0\xAA",
                          "\xA7\x43",
                          "\xA6\x58\xB2\x7A",
                          "\xBE\x41\xB7\xED",
                          "\xB3\xCC\xA4\x6A"}))
        return false;
    args[0] = adjective_phrase(memory, nil_value, degree);
    args[2] = rest;
    return true;
}

}  // namespace talmo::natives::global

namespace talmo::natives::bCEP0 {

// Noun: a noun of letter f or of letter h, tested in that order.
bool f_or_h(Machine& m, Value* args, std::uint32_t) {
    return global::has_class_letter(m, "noun", args[0], 'f') ||
           global::has_class_letter(m, "noun", args[0], 'h');
}

// Words: refuses 所有, a noun and 的 as the first three plain words, with the noun's one read.
bool adj_prior_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value words = args[0];
    Value noun = 0;
    constexpr std::string_view all = "\xA9\xD2\xA6\xB3";  // 所有
    constexpr std::string_view de = "\xAA\xBA";           // 的
    for (int i = 0; i < 3; ++i, words = heap.argument(words, 1)) {
        if (heap.alternative(words) != alt_cons) return true;
        const Value item = heap.argument(words, 0);
        if (heap.alternative(item) != sen::single) return true;
        const Value word = heap.argument(item, 0);
        if (i == 1) {
            noun = word;
        } else if (heap.text_view(word) != (i == 0 ? all : de)) {
            return true;
        }
    }
    return !has_fact_of(m, f_is_noun, noun);
}

// Verb, Role: in a clause, refuses a verb of letter p.
bool cls_verb_cons(Machine& m, Value* args, std::uint32_t) {
    return m.heap().text_view(args[1]) != "cls_predicator" ||
           !global::has_class_letter(m, "verb", args[0], 'p');
}

}  // namespace talmo::natives::bCEP0
