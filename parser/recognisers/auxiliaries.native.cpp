// The auxiliary recogniser's usual call, a word that either is no auxiliary or has one reading as
// one, settled in C++ with the reads its rules make. Words whose rules read a phrase (進行, 已 經)
// or give a reading of their own (能, may) are left to the rules, as the reference build leaves all.
// The optional auxiliary before a verb, and the test of an attribute before the words after it, ask
// this version where the words begin with no auxiliary.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <string_view>

#include "engine/text/text.h"
#include "parser/recognisers/usual_calls.native.h"

namespace talmo::natives::global {

bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

namespace {

using namespace recognisers;

constexpr std::string_view yuding = "\xB9\x77\xA9\x77";  // 預定
constexpr std::array<std::string_view, 4> complements{
    "\xBA\xA1",          // 滿
    "\xA7\xB9",          // 完
    "\xA4\x46",          // 了
    "\xA5\x58\xA5\x68",  // 出去
};
constexpr std::string_view jinxing = "\xB6\x69\xA6\xE6";  // 進行
constexpr std::string_view neng = "\xAF\xE0";             // 能
constexpr std::string_view may = "may";
constexpr std::string_view yi = "\xA4\x77";    // 已
constexpr std::string_view jing = "\xB8\x67";  // 經
constexpr std::string_view zhe = "\xB5\xDB";   // 著
constexpr std::string_view ying = "\xC0\xB3";  // 應
constexpr std::string_view yong = "\xA5\xCE";  // 用
constexpr std::string_view de = "\xAA\xBA";    // 的
constexpr std::string_view hao = "\xA6\x6E";   // 好

// The rest of the call for an auxiliary that the store may hold: its readings counted, and the
// tests after them. Apart, so that the usual call, a word of no reading, needs no frame of
// registers.
[[gnu::noinline]] bool read_auxiliary(Machine& m, Value* args, Value item, const char* aux, Value rest) {
    UsualCall call(m);
    const Heap& heap = m.heap();
    switch (UsualCall::counted_readings(m, f_is_auxiliary, heap.argument(item, 0))) {
        case 0:
            return call.end(Outcome::failed);
        case 1:
            break;
        default:
            return call.end(Outcome::declined);  // an answer for each reading
    }
    // Before 著 an auxiliary that is also a verb is the verb; 應 用 的 is refused.
    if (begins(heap, rest, zhe)) {
        FactStore& facts = m.facts();
        facts.note_read(f_is_verb);
        if (facts.has_word(f_is_verb, aux)) return call.end(Outcome::failed);
    } else if (is_word(aux, ying) && begins(heap, rest, yong, de)) {
        return call.end(Outcome::failed);
    }
    args[0] = heap.argument(item, 0);
    args[2] = rest;
    return call.end(Outcome::answered);
}

}  // namespace

// Aux, Words, Rest.
bool auxiliary_0_quick(Machine& m, Value* args, std::uint32_t given) {
    UsualCall call(m);
    if (!call.known_ready()) return UsualCall::first_call(m, args, given, auxiliary_0_quick);
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) != alt_cons) return call.end(Outcome::failed);
    const Value item = heap.argument(words, 0);
    const char* aux = single_word(heap, item);
    // Each segmentation of an ambiguous stretch is a word of its own.
    if (aux == nullptr) return call.end(Outcome::declined);
    const Value rest = heap.argument(words, 1);
    // 預定 before a complement is refused.
    if (is_word(aux, yuding) && heap.alternative(rest) == alt_cons) {
        const char* next = single_word(heap, heap.argument(rest, 0));
        for (std::string_view complement : complements) {
            if (is_word(next, complement)) return call.end(Outcome::failed);
        }
    }
    if (is_word(aux, jinxing) || is_word(aux, neng) || is_word(aux, may) ||
        (is_word(aux, yi) && begins(heap, rest, jing)))
        return call.end(Outcome::declined);
    if (!call.may_have_readings(f_is_auxiliary, heap.argument(item, 0))) return call.end(Outcome::failed);
    return read_auxiliary(m, args, item, aux, rest);
}

// Aux, Words, Rest: no auxiliary, and the words themselves, where the first word is neither 進行
// nor 好, whose rules read the words after it, and the store has no auxiliary of it: the rule for
// an auxiliary fails at the recogniser, asked here as the rule asks it, and the last rule gives
// that one answer. A word that may be an auxiliary has a second answer after the first, and is
// left to the rules before the recogniser is asked, as is an ambiguous stretch; so is a call that
// the recogniser's version leaves to its rules.
bool get_auxiliary_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) == alt_cons) {
        const char* word = single_word(heap, heap.argument(words, 0));
        if (word == nullptr || is_word(word, jinxing) || is_word(word, hao)) return false;
        FactStore& facts = m.facts();
        if (facts.count(f_is_auxiliary) != 0 && facts.may_hold_word(f_is_auxiliary, word)) return false;
    }
    Value aux[3] = {0, words, 0};
    m.forget_quick_call();
    if (auxiliary_0_quick(m, aux, 0b010) || !m.quick_call_failed()) return false;
    m.forget_quick_call();
    args[0] = empty_text_value;
    args[2] = words;
    return true;
}

// Adjective, Words: an attribute meets the words that follow it, where neither 未來 nor 需要 leads,
// unless it is a personal pronoun before a comma. A noun without the letter q is refused before an
// auxiliary and a verb: the recogniser is asked here as the rule asks it where the store has no
// auxiliary of the first word, and the call is left to the rules where it may have one, or the
// recogniser's version leaves its call to its rules.
bool adj_meeting_cons_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    const char* first = nullptr;
    if (heap.alternative(words) == alt_cons) {
        first = single_word(heap, heap.argument(words, 0));
        if (first == nullptr) return false;
        if (is_word(first, "\xA5\xBC\xA8\xD3") || is_word(first, "\xBB\xDD\xAD\x6E"))
            return true;  // 未來, 需要
    }
    const Value adjective = args[0];
    if (has_fact_of(m, f_is_noun, adjective) && !has_class_letter(m, "noun", adjective, 'q')) {
        FactStore& facts = m.facts();
        if (first != nullptr && facts.count(f_is_auxiliary) != 0 &&
            facts.may_hold_word(f_is_auxiliary, first))
            return false;
        Value aux[3] = {0, words, 0};
        m.forget_quick_call();
        if (auxiliary_0_quick(m, aux, 0b010) || !m.quick_call_failed()) return false;
        m.forget_quick_call();
    }
    // 他 她 我 你 他們 您 她們 我們 你們
    if (first != nullptr && is_word(first, ",") &&
        text::is_one_of(heap.text_view(adjective),
                        {"\xA5\x4C",
                         "\xA6\x6F",
                         "\xA7\xDA",
                         "\xA7\x41",
                         "\xA5\x4C\xAD\xCC",
                         "\xB1\x7A",
                         "\xA6\x6F\xAD\xCC",
                         "\xA7\xDA\xAD\xCC",
                         "\xA7\x41\xAD\xCC"})) {
        m.quick_call_fails();
        return false;
    }
    return true;
}

}  // namespace talmo::natives::global
