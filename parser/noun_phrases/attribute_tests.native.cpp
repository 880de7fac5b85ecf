// Whether the first word of a modifier stays the head noun, asked of each pair of words the later
// modifier rules look at: a few fact reads of the two words settle it. Its rules take a frame and a
// choice point over each word's readings; this makes the same reads in the same order. The refusal
// of a true adjective as the head noun is a whole version too. The reference build runs the rules
// themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {
bool real_adj_0(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::natives::bCEP4 {
namespace {

// 我 你 他 她 我們 你們 他們 她們.
constexpr std::string_view personal_pronouns[] = {"\xA7\xDA",
                                                  "\xA7\x41",
                                                  "\xA5\x4C",
                                                  "\xA6\x6F",
                                                  "\xA7\xDA\xAD\xCC",
                                                  "\xA7\x41\xAD\xCC",
                                                  "\xA5\x4C\xAD\xCC",
                                                  "\xA6\x6F\xAD\xCC"};
// 和 與 前: no preposition after a noun here.
constexpr std::string_view joining_words[] = {"\xA9\x4D", "\xBB\x50", "\xAB\x65"};

template <std::size_t N>
bool is_one_of(std::string_view word, const std::string_view (&words)[N]) {
    for (std::string_view listed : words) {
        if (word == listed) return true;
    }
    return false;
}

// A read of the word's facts of the kind, as the rules make it: whether it has one.
bool reads(FactStore& facts, FactKind kind, const char* word) {
    facts.note_read(kind);
    return facts.has_word(kind, word);
}

}  // namespace

// W1, W2: a noun before a plain verb, a pronoun before a conjunction, or a noun before a
// preposition other than 和, 與 and 前.
bool null_adjs_cond(Machine& m, Value* args, std::uint32_t) {
    FactStore& facts = m.facts();
    const char* first = m.heap().text(args[0]);
    const char* second = m.heap().text(args[1]);
    if (reads(facts, f_is_noun, first) && reads(facts, f_is_verb, second) &&
        !reads(facts, f_is_adverb, first) && !reads(facts, f_is_noun, second) &&
        !reads(facts, f_is_adjective, second))
        return true;
    if (reads(facts, f_is_conj, second) && is_one_of(first, personal_pronouns)) return true;
    return reads(facts, f_is_noun, first) && !is_one_of(second, joining_words) &&
           reads(facts, f_is_preposition, second);
}

// Noun: refuses a true adjective as the head noun, but for 混亂, with the true-adjective test's reads.
bool real_adj_cons(Machine& m, Value* args, std::uint32_t given) {
    return !global::real_adj_0(m, args, given) || m.heap().text_view(args[0]) == "\xB2\x56\xB6\xC3";  // 混亂
}

}  // namespace talmo::natives::bCEP4
