// The search for the adjective that ends an attribute with 的, asked at each word of a phrase that
// a 的 may close: its rules walk the words with a frame and a choice point at each, where this
// walks them once, with the reads the rules make at each word, and builds the words passed over.
// The reference build runs the rules themselves, as does a program whose feature test has rules
// of its own. Two refusals of a clause before its head are here too, each with the one read of a
// verb's facts that its rule makes: a plain predicate on an adjective, and a verb and 了 that 的
// does not close. A person's noun refused first, and the test of an auxiliary or a noun, are here
// as whole versions too.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
}  // namespace talmo::natives::global

namespace talmo::natives::bCEP1 {
namespace {

constexpr std::string_view de = "\xAA\xBA";  // 的

// The word of a single(W) item, or nothing for a multi item.
const char* single_word(const Heap& heap, Value item) {
    return heap.alternative(item) == sen::single ? heap.text(heap.argument(item, 0)) : nullptr;
}

// The word, which holds no NUL, is 的 itself or ends with it, byte by byte as the rules test it.
bool ends_with_de(std::string_view word) { return word.ends_with(de); }

// Whether an adjective and 的 begin the words here, or an adjective ending in 的, in the order of
// the rules and with their reads.
bool adjective_here(Machine& m, Value words) {
    const Heap& heap = m.heap();
    FactStore& facts = m.facts();
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return false;
    const Value adjective = heap.argument(item, 0);
    const char* word = heap.text(adjective);
    const Value rest = heap.argument(words, 1);
    if (heap.alternative(rest) == alt_cons) {
        const char* next = single_word(heap, heap.argument(rest, 0));
        if (next != nullptr && std::string_view(next) == de) {
            facts.note_read(f_is_adjective);
            if (facts.has_word(f_is_adjective, word)) {
                facts.note_read(f_is_noun);
                if (!facts.has_word(f_is_noun, word) &&
                    !global::has_class_letter(m, "preposition", adjective, 'd'))
                    return true;
            }
        }
    }
    facts.note_read(f_is_noun);
    if (facts.has_word(f_is_noun, word)) return false;
    facts.note_read(f_is_adjective);
    return facts.has_word(f_is_adjective, word) && ends_with_de(word);
}

}  // namespace

// Words, Before, From: From is the first tail of the words that such an adjective begins, and
// Before the items before it, a new list; no such place fails.
bool search_adj_de(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::uint32_t passed = 0;
    Value from = args[0];
    for (; heap.alternative(from) == alt_cons; from = heap.argument(from, 1), ++passed) {
        if (adjective_here(m, from)) break;
    }
    if (heap.alternative(from) != alt_cons) return false;
    args[2] = from;
    if (passed == 0) {
        args[1] = nil_value;
        return true;
    }
    WorkingMemory& memory = m.memory();
    const Value first = memory.allocate(12 * passed);
    Value* cell = memory.words(first);
    Value words = args[0];
    for (std::uint32_t i = 0; i < passed; ++i, cell += 3, words = heap.argument(words, 1)) {
        cell[0] = alt_cons;
        cell[1] = heap.argument(words, 0);
        cell[2] = i + 1 < passed ? first + 12 * (i + 1) : nil_value;
    }
    args[1] = first;
    return true;
}

// Predicate: refuses a plain predicate, vp0 of adverbs led by adverb("") and no adverbial, whose
// first verb is an adjective; the one read is the rules' own, of that verb's adjective facts.
bool no_de_constraint(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value predicate = args[0];
    if (heap.alternative(predicate) != synt::phrase) return true;
    const Value phrase = heap.argument(predicate, 0);
    if (heap.alternative(phrase) != synt::vp0) return true;
    const Value advs = heap.argument(phrase, 0);
    const Value verbs = heap.argument(phrase, 1);
    const Value adverbial = heap.argument(phrase, 2);
    if (heap.alternative(advs) != synt::advs || heap.alternative(verbs) != synt::verbs ||
        heap.alternative(adverbial) != synt::adverbial ||
        heap.alternative(heap.argument(adverbial, 0)) != alt_nil)
        return true;
    const Value adverbs = heap.argument(advs, 0);
    if (heap.alternative(adverbs) != alt_cons) return true;
    const Value adverb = heap.argument(adverbs, 0);
    if (heap.alternative(adverb) != synt::adverb || heap.text(heap.argument(adverb, 0))[0] != '\0')
        return true;
    const Value verb_list = heap.argument(verbs, 0);
    if (heap.alternative(verb_list) != alt_cons) return true;
    const Value verb = heap.argument(verb_list, 0);
    if (heap.alternative(verb) != synt::verb) return true;
    return !has_fact_of(m, f_is_adjective, heap.argument(verb, 0));
}

// ClauseWords, After: refuses a verb and 了 that 的 does not follow. The verb's facts are read
// whatever follows, as the rules read them before they look.
bool liao_cls_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    if (heap.alternative(words) != alt_cons) return true;
    const Value first = heap.argument(words, 0);
    const Value rest = heap.argument(words, 1);
    if (heap.alternative(first) != sen::single || heap.alternative(rest) != alt_cons) return true;
    const char* second = single_word(heap, heap.argument(rest, 0));
    if (second == nullptr || std::string_view(second) != "\xA4\x46") return true;  // 了
    if (!has_fact_of(m, f_is_verb, heap.argument(first, 0))) return true;
    const Value after = args[1];
    if (heap.alternative(after) != alt_cons) return false;
    const char* next = single_word(heap, heap.argument(after, 0));
    return next != nullptr && std::string_view(next) == de;
}

// Words: refuses a person's noun first, but for 人們, with the one feature test of its rule.
bool first_adj_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value word;
    if (!begins_with_plain_word(heap, args[0], word)) return true;
    return !global::has_class_letter(m, "noun", word, 'u') ||
           std::string_view(heap.text(word)) == "\xA4\x48\xAD\xCC";  // 人們
}

// Word: an auxiliary, or else a noun, with the read of each that the rules make in turn.
bool noun_or_aux(Machine& m, Value* args, std::uint32_t) {
    return has_fact_of(m, f_is_auxiliary, args[0]) || has_fact_of(m, f_is_noun, args[0]);
}

}  // namespace talmo::natives::bCEP1
