// The droppers of optional function words that the phrase rules ask before a word they read: a
// leading plain word of the group goes, or the words stay as they are. Their rules take a call, a
// head match, a test against the group and an exit for the one answer they have; these give it in
// place, without reading or adding a fact. The droppers of other modules, each with a word or two
// of its own, are here too. Where the rules give the words kept as a second answer, or read a fact
// before they drop the word, words that do not begin with it are answered here and the others
// left to the rules. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"
#include "parser/recognisers/usual_calls.native.h"

namespace talmo::natives {
namespace {

// Words, Rest: the words after a leading plain word of the group, or the words themselves.
bool drop_first(Machine& m, Value* args, std::initializer_list<std::string_view> group) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    args[1] = words;
    if (heap.alternative(words) != alt_cons) return true;
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return true;
    const char* word = heap.text(heap.argument(item, 0));
    for (std::string_view member : group) {
        if (word[0] == member[0] && word[1] == member[1] && word[2] == '\0') {
            args[1] = heap.argument(words, 1);
            break;
        }
    }
    return true;
}

using recognisers::after_words;

// Words, Rest: the words after a leading plain word of the group, or the words themselves. An item
// is one word, so at most one of the group's words leads them.
bool drop_one_of(Machine& m, Value* args, std::initializer_list<std::string_view> group) {
    const Heap& heap = m.heap();
    args[1] = args[0];
    for (std::string_view word : group) {
        if (const std::optional<Value> rest = after_words(heap, args[0], {word})) {
            args[1] = *rest;
            break;
        }
    }
    return true;
}

// Whether the words begin with one of the group's plain words.
bool begins_with_one_of(const Heap& heap, Value words, std::initializer_list<std::string_view> group) {
    for (std::string_view word : group) {
        if (after_words(heap, words, {word})) return true;
    }
    return false;
}

}  // namespace

namespace global {

// Item, Words, Rest: a leading comma as the item, with the words after it; or an empty adverb
// that modifies the verb, and the words themselves.
bool form_comma_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    if (const std::optional<Value> rest = after_words(heap, args[1], {","})) {
        const Value comma = memory.new_compound(synt::comma, 1);
        memory.words(comma)[1] = heap.argument(heap.argument(args[1], 0), 0);
        args[0] = comma;
        args[2] = *rest;
        return true;
    }
    const Value adverb = memory.new_compound(synt::adverb, 1);
    memory.words(adverb)[1] = empty_text_value;
    const Value modify = memory.new_compound(synt::modify, 1);
    memory.words(modify)[1] = memory.new_text("Verb");
    const Value adv = memory.new_compound(synt::adv, 2);
    memory.words(adv)[1] = adverb;
    memory.words(adv)[2] = modify;
    args[0] = adv;
    args[2] = args[1];
    return true;
}

bool rid_of_zicong_0(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA6\xDB\xB1\x71", "\xB1\x71"});  // 自從, 從
}

bool rid_of_chulai_0(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA5\x58\xA8\xD3", "\xA5\x58"});  // 出來, 出
}

// The words kept where they do not begin with 的 or 之; before those the rules give the words
// without it and then kept, two answers.
bool get_de_0_quick(Machine& m, Value* args, std::uint32_t) {
    if (begins_with_one_of(m.heap(), args[0], {"\xAA\xBA", "\xA4\xA7"})) return false;  // 的, 之
    args[1] = args[0];
    return true;
}

// 其 goes, but not before 在, whose clause it is the subject of.
bool rid_of_qi_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    args[1] = args[0];
    if (after_words(heap, args[0], {"\xA8\xE4", "\xA6\x62"})) return true;  // 其 在
    if (const std::optional<Value> rest = after_words(heap, args[0], {"\xA8\xE4"})) args[1] = *rest;
    return true;
}

}  // namespace global

namespace bCEP0 {

bool rid_of_zhe(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xB3\x6F", "\xA8\xBA"});  // 這, 那
}

}  // namespace bCEP0

namespace bCEP1 {

bool rid_of_cheng(Machine& m, Value* args, std::uint32_t) {
    const std::optional<Value> rest = after_words(m.heap(), args[0], {"\xA6\xD3", "\xA6\xA8"});  // 而 成
    args[1] = rest ? *rest : args[0];
    return true;
}

// The words unchanged where they do not begin with 從; the rule for 從 reads the lexicon.
bool get_rid_of_cong_quick(Machine& m, Value* args, std::uint32_t) {
    if (after_words(m.heap(), args[0], {"\xB1\x71"})) return false;
    args[1] = args[0];
    return true;
}

}  // namespace bCEP1

namespace bCEP3 {

bool rid_of_qie(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA5\x42"});  // 且
}

bool rid_of_xian(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA5\xFD"});  // 先
}

}  // namespace bCEP3

namespace bCEP5 {

bool rid_of_er(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA6\xD3"});  // 而
}

bool rid_of_zhe(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xB3\x6F", "\xA8\xBA"});  // 這, 那
}

bool rid_of_void(Machine& m, Value* args, std::uint32_t) {
    // 呢, 嗎, 吧, 啊, 呵, 了, 些
    return drop_one_of(
        m, args, {"\xA9\x4F", "\xB6\xDC", "\xA7\x61", "\xB0\xDA", "\xA8\xFE", "\xA4\x46", "\xA8\xC7"});
}

bool rid_of_hao(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA6\x6E"});  // 好
}

bool rid_of_huan(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xC1\xD9"});  // 還
}

}  // namespace bCEP5

namespace bCEP7 {

// The words kept where they do not begin with 又 or 就; before those the rules give the words
// without it and then kept, two answers.
bool rid_of_you_quick(Machine& m, Value* args, std::uint32_t) {
    if (begins_with_one_of(m.heap(), args[0], {"\xA4\x53", "\xB4\x4E"})) return false;  // 又, 就
    args[1] = args[0];
    return true;
}

}  // namespace bCEP7

namespace global {

bool rid_of_zai_0(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xB7\xED", "\xA6\x62"});  // 當, 在
}

bool rid_of_cong_0(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xB1\x71", "\xA5\xD1"});  // 從, 由
}

bool rid_of_word_0(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xBB\xB7", "\xAD\x6E"});  // 遠, 要
}

bool rid_of_liao_0(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA4\x46"});  // 了
}

bool rid_of_suan_0(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xBA\xE2"});  // 算
}

// Words, Rest: the words after 為時 並, or after 是, or the words themselves.
bool pre_adj_begin_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::optional<Value> rest = after_words(heap, args[0], {"\xAC\xB0\xAE\xC9", "\xA8\xC3"});  // 為時 並
    if (!rest) rest = after_words(heap, args[0], {"\xAC\x4F"});                                // 是
    args[1] = rest ? *rest : args[0];
    return true;
}

// Adverb, Words, Rest: a leading 也 as the adverb, with the words after it; or the empty adverb
// and the words themselves.
bool null_or_adv2_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::optional<Value> rest = after_words(heap, args[1], {"\xA4\x5D"});  // 也
    // The word of the item dropped is the adverb's text.
    const Value word = rest ? heap.argument(heap.argument(args[1], 0), 0) : empty_text_value;
    WorkingMemory& memory = m.memory();
    const Value adverb = memory.new_compound(synt::adverb, 1);
    memory.words(adverb)[1] = word;
    args[0] = adverb;
    args[2] = rest ? *rest : args[1];
    return true;
}

}  // namespace global

namespace bCEP0 {

bool rid_of_qu(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA5\x68"});  // 去
}

bool rid_of_huan(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xC1\xD9"});  // 還
}

bool rid_of_jiu(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xB4\x4E"});  // 就
}

// Parsed, Joiner: the empty conjunction before the first piece of a sentence, a comma before a
// later one.
bool form_conj0(Machine& m, Value* args, std::uint32_t) {
    WorkingMemory& memory = m.memory();
    const bool first = m.heap().alternative(args[0]) != alt_cons;
    const Value joiner = memory.new_compound(first ? synt::conjunction : synt::comma, 1);
    const Value text = first ? empty_text_value : memory.new_text(",");
    memory.words(joiner)[1] = text;
    args[1] = joiner;
    return true;
}

// Words: any words that are left; where none are, the rule reads whether the sentence ended with
// a colon, and the call is left to the rules.
bool null_advh_cons_quick(Machine& m, Value* args, std::uint32_t) {
    return m.heap().alternative(args[0]) == alt_cons;
}

// Adverbial, NewAdverbial, Words, Rest: words that begin with neither 雖 nor 雖然 leave the adverbial
// and the words as they are, the rules' one answer there; the others are left to the rules.
bool change_adverbial_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (after_words(heap, args[2], {"\xC1\xF6"}) ||
        after_words(heap, args[2], {"\xC1\xF6\xB5\x4D"}))  // 雖, 雖然
        return false;
    args[1] = args[0];
    args[3] = args[2];
    return true;
}

}  // namespace bCEP0

namespace bCEP1 {

// Words, Rest: a comma dropped before a coordinating word, or the words unchanged.
bool get_conj_comma(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    args[1] = args[0];
    const std::optional<Value> after_comma = after_words(heap, args[0], {","});
    if (!after_comma || heap.alternative(*after_comma) != alt_cons) return true;
    const Value item = heap.argument(*after_comma, 0);
    if (heap.alternative(item) != sen::single) return true;
    // 和, 而且, 及, 以及, 或, 或者, 而又, 並, 且又, 且
    if (text::is_one_of(heap.text_view(heap.argument(item, 0)),
                        {"\xA9\x4D",
                         "\xA6\xD3\xA5\x42",
                         "\xA4\xCE",
                         "\xA5\x48\xA4\xCE",
                         "\xA9\xCE",
                         "\xA9\xCE\xAA\xCC",
                         "\xA6\xD3\xA4\x53",
                         "\xA8\xC3",
                         "\xA5\x42\xA4\x53",
                         "\xA5\x42"}))
        args[1] = *after_comma;
    return true;
}

}  // namespace bCEP1

namespace bCEP4 {

// Particle, Words, Rest: a leading 了 as the particle, with the words after it; or none.
bool check_liao(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::optional<Value> rest = after_words(heap, args[1], {"\xA4\x46"});  // 了
    args[0] = rest ? heap.argument(heap.argument(args[1], 0), 0) : empty_text_value;
    args[2] = rest ? *rest : args[1];
    return true;
}

}  // namespace bCEP4

namespace global {

bool get_de1_0(Machine& m, Value* args, std::uint32_t) {
    return drop_one_of(m, args, {"\xA6\x61"});  // 地
}

}  // namespace global

namespace bCEP6 {

bool null_or_prep(Machine& m, Value* args, std::uint32_t) {
    return drop_first(m, args, {"\xAE\xC9"});  // 時
}

// Target, Words, Rest: a leading 得 goes, but not after 來得, which holds it already.
bool check_de3(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    args[2] = args[1];
    if (heap.text_view(args[0]) == "\xA8\xD3\xB1\x6F") return true;  // 來得
    if (const std::optional<Value> rest = after_words(heap, args[1], {"\xB1\x6F"})) args[2] = *rest;  // 得
    return true;
}

// Words, Rest: the words after 所有 人 都 or 大家 都, or none.
bool get_all(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::optional<Value> rest = after_words(heap, args[0], {"\xA9\xD2\xA6\xB3", "\xA4\x48", "\xB3\xA3"});
    if (!rest) rest = after_words(heap, args[0], {"\xA4\x6A\xAE\x61", "\xB3\xA3"});
    if (!rest) return false;
    args[1] = *rest;
    return true;
}

}  // namespace bCEP6
}  // namespace talmo::natives
