// The preposition and conjunction recognisers' usual call, a word that either is not of the class
// or has one reading of it, settled in C++ with the reads their rules make; the reference build
// runs the rules themselves. Dropping 是 after a conjunction, dropping the concessive conjunction
// of a head adverbial and taking the conjunction that opens an adverbial clause ask the
// conjunction's version here, and the optional preposition of comparison the preposition's.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <algorithm>
#include <array>
#include <cstddef>

#include "parser/recognisers/usual_calls.native.h"

namespace talmo::natives::global {
namespace {

using namespace recognisers;

constexpr std::string_view le = "\xA4\x46";   // 了
constexpr std::string_view guo = "\xB9\x4C";  // 過
constexpr std::string_view yi = "\xA4\x40";   // 一
constexpr std::string_view shi = "\xAC\x4F";  // 是
constexpr std::string_view chu = "\xB0\xA3";  // 除
constexpr std::string_view hou = "\xAB\xE1";  // 後
constexpr std::array<std::string_view, 4> comparison_prepositions{
    "\xA4\xF1",  // 比,
    "\xB6\x48",  // 象,
    "\xB9\xB3",  // 像,
    "\xB8\xFB",  // 較
};
constexpr std::array<std::string_view, 4> concessive_conjunctions{
    "\xB5\x4C\xBD\xD7\xAC\x4F",  // 無論是,
    "\xB5\x4C\xBD\xD7",          // 無論,
    "\xA4\xA3\xBD\xD7\xAC\x4F",  // 不論是,
    "\xA4\xA3\xBD\xD7",          // 不論
};
constexpr std::array<std::string_view, 12> adverbial_conjunctions{
    "\xA6\x62",          // 在,
    "\xB7\xED",          // 當,
    "\xA6\xDB\xB1\x71",  // 自從,
    "\xB1\x71",          // 從,
    "\xA9\xF3",          // 於,
    "\xA5\xD1",          // 由,
    "\xAF\xF7\xA5\xD1",  // 茲由,
    "\xB8\x67",          // 經,
    "\xC1\xF6\xB5\x4D",  // 雖然,
    "\xA4\xA3\xB9\x4C",  // 不過,
    "\xB1\x4E\xA6\x62",  // 將在,
    "\xA6\xDB",          // 自
};

template <std::size_t n>
bool listed(std::string_view word, const std::array<std::string_view, n>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The last rule's word where the store may hold it: its readings counted. Apart, so that the usual
// call, a word of no reading, needs no frame of registers.
[[gnu::noinline]] bool read_dictionary_word(Machine& m, FactKind kind, Value* args, Value word) {
    UsualCall call(m);
    switch (UsualCall::counted_readings(m, kind, word)) {
        case 0:
            return call.end(Outcome::failed);
        case 1:
            args[0] = word;
            args[2] = m.heap().argument(args[1], 1);
            return call.end(Outcome::answered);
        default:
            return call.end(Outcome::declined);  // an answer for each reading
    }
}

// The last rule of both: the next word, a plain one, with its one reading of the class.
bool dictionary_word(UsualCall& call, FactKind kind, Value* args) {
    Machine& m = call.machine();
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) != alt_cons) return call.end(Outcome::failed);
    const Value item = heap.argument(words, 0);
    // Each segmentation of an ambiguous stretch is a word of its own.
    if (heap.alternative(item) != sen::single) return call.end(Outcome::declined);
    const Value word = heap.argument(item, 0);
    if (!call.may_have_readings(kind, word)) return call.end(Outcome::failed);
    return read_dictionary_word(m, kind, args, word);
}

}  // namespace

// Word, Words, Rest.
bool preposition_0_quick(Machine& m, Value* args, std::uint32_t given) {
    UsualCall call(m);
    if (!call.known_ready()) return UsualCall::first_call(m, args, given, preposition_0_quick);
    // A verb with 了 or 過 inside a phrase is refused.
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) == alt_cons) {
        const char* verb = single_word(heap, heap.argument(words, 0));
        const Value after = heap.argument(words, 1);
        if (verb != nullptr && heap.alternative(after) == alt_cons) {
            const char* particle = single_word(heap, heap.argument(after, 0));
            if (particle != nullptr && !call.phrase_end(heap.argument(after, 1))) {
                FactStore& facts = m.facts();
                facts.note_read(f_is_verb);
                // The particle first: the store is asked only for a verb that it could refuse.
                if ((is_word(particle, le) || is_word(particle, guo)) && facts.has_word(f_is_verb, verb))
                    return call.end(Outcome::failed);
            }
        }
    }
    return dictionary_word(call, f_is_preposition, args);
}

// Word, Words, Rest.
bool conjunction_0_quick(Machine& m, Value* args, std::uint32_t given) {
    UsualCall call(m);
    if (!call.known_ready()) return UsualCall::first_call(m, args, given, conjunction_0_quick);
    const Heap& heap = m.heap();
    const Value words = args[1];
    // 一 是, and 除 X 後, are refused.
    if (begins(heap, words, yi, shi)) return call.end(Outcome::failed);
    if (begins(heap, words, chu)) {
        const Value after = heap.argument(words, 1);
        if (heap.alternative(after) == alt_cons && single_word(heap, heap.argument(after, 0)) != nullptr &&
            begins(heap, heap.argument(after, 1), hou))
            return call.end(Outcome::failed);
    }
    return dictionary_word(call, f_is_conj, args);
}

// Words, Rest: the words themselves after a conjunction, the words after 是 where one leads, else
// the words themselves. The conjunction recogniser is asked as the rule asks it, by the version
// above, which tests the budget where it settles the call; where it leaves the call to its rules,
// so does this one, before the clock is asked.
bool rid_of_shi_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Value words = args[0];
    Value conjunction[3] = {0, words, 0};
    m.forget_quick_call();
    if (!conjunction_0_quick(m, conjunction, 0b010)) {
        if (!m.quick_call_failed()) return false;
        m.forget_quick_call();
        if (begins(m.heap(), words, shi)) {
            args[1] = m.heap().argument(words, 1);
            return true;
        }
    }
    args[1] = words;
    return true;
}

// Words, Rest: the words after a leading 無論 or 不論 (with or without 是), the conjunction
// recogniser's version asked as the rule asks the recogniser; else after a leading 是; else the
// words themselves. Words that begin with 究竟, which the rules read together with a 是 after it,
// are left to the rules, as is a call the recogniser's version leaves to its rules.
bool rid_of_advh_conj_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    if (begins(heap, words, "\xA8\x73\xB3\xBA")) return false;  // 究竟
    Value conjunction[3] = {0, words, 0};
    m.forget_quick_call();
    if (conjunction_0_quick(m, conjunction, 0b010)) {
        m.forget_quick_call();
        if (listed(heap.text_view(conjunction[0]), concessive_conjunctions)) {
            args[1] = conjunction[2];
            return true;
        }
    } else {
        if (!m.quick_call_failed()) return false;
        m.forget_quick_call();
    }
    args[1] = begins(heap, words, shi) ? heap.argument(words, 1) : words;
    return true;
}

}  // namespace talmo::natives::global

namespace talmo::natives::bCEP7 {

// Conj, Words, Rest: a leading conjunction of time, source or concession, the conjunction
// recogniser's version asked as the rule asks the recogniser; a call it leaves to its rules is
// left to the rules of this one too.
bool get_adv_conj_quick(Machine& m, Value* args, std::uint32_t) {
    Value conjunction[3] = {0, args[1], 0};
    m.forget_quick_call();
    if (!global::conjunction_0_quick(m, conjunction, 0b010)) return false;
    if (!global::listed(m.heap().text_view(conjunction[0]), global::adverbial_conjunctions)) {
        m.quick_call_fails();
        return false;
    }
    m.forget_quick_call();
    args[0] = conjunction[0];
    args[2] = conjunction[2];
    return true;
}

}  // namespace talmo::natives::bCEP7

namespace talmo::natives::bCEP5 {

// Prep, Words, Rest: a leading preposition of comparison, the preposition recogniser's version
// asked as the rule asks the recogniser; else none, and the words themselves. A call that version
// leaves to its rules is left to the rules of this one too.
bool null_or_prep_quick(Machine& m, Value* args, std::uint32_t) {
    const Value words = args[1];
    Value preposition[3] = {0, words, 0};
    m.forget_quick_call();
    if (global::preposition_0_quick(m, preposition, 0b010)) {
        m.forget_quick_call();
        if (global::listed(m.heap().text_view(preposition[0]), global::comparison_prepositions)) {
            args[0] = preposition[0];
            args[2] = preposition[2];
            return true;
        }
    } else {
        if (!m.quick_call_failed()) return false;
        m.forget_quick_call();
    }
    args[0] = empty_text_value;
    args[2] = words;
    return true;
}

}  // namespace talmo::natives::bCEP5
