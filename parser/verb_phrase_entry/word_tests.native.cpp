// The list of words that a dictionary record gives a word for a letter (the verbs a noun may be
// the subject of, the subjects a verb refuses), asked of nearly every subject and verb: most words
// have no record with the letter, and then the list is empty. That case is settled here with the
// one feature test the rules make first; a word with the letter is left to the rules. The
// reference build runs the rules themselves, as does a program whose feature test has rules of
// its own. Four refusals of a verb's subject or role are whole versions here too, with the feature
// tests and reads of their rules in their order.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool replaced_by_dic_0(Machine& m, Value* args, std::uint32_t given);

// Word, Category, Letter, List: the empty list where no entry of the word in the category has the
// letter, found with the feature test's reads.
bool get_cons_list_0_quick(Machine& m, Value* args, std::uint32_t) {
    Value test[4] = {args[1], args[0], args[2], nil_value};
    if (replaced_by_dic_0(m, test, 0b1111)) return false;
    args[3] = nil_value;
    return true;
}

}  // namespace talmo::natives::global

namespace talmo::natives::global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
}  // namespace talmo::natives::global

namespace talmo::natives::bCEP5 {
namespace {

constexpr std::string_view clause_predicator = "cls_predicator";

// The verbs that head no clause whatever their letters.
constexpr std::string_view clauseless_verbs[] = {
    "\xBB\x7B\xAC\xB0",                  // 認為
    "\xAA\x59\xB1\xB5",                  // 欣接
    "\xB5\xB9",                          // 給
    "\xAC\xB0",                          // 為
    "\xA8\xD3\xAB\x48",                  // 來信
    "\xA8\xEC",                          // 到
    "\xA7\xC6\xB1\xE6",                  // 希望
    "\xC3\x61",                          // 壞
    "\xA8\xA3",                          // 見
    "\xAC\x4F",                          // 是
    "\xC0\x48\xA8\xE7\xB1\x48\xA4\x57",  // 隨函寄上
    "\xA6\xA8\xA5\x5C",                  // 成功
};

bool is_clauseless(std::string_view verb) {
    for (std::string_view listed : clauseless_verbs) {
        if (verb == listed) return true;
    }
    return false;
}

}  // namespace

// Subject, Words: refuses a surname whose joining with the next plain word is a noun, as 王 and 明
// make 王明; the letter test, the void read and the noun read of the rule, in its order.
bool is_name_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value next;
    if (!begins_with_plain_word(heap, args[1], next)) return true;
    const Value subject = args[0];
    if (!global::has_class_letter(m, "void", subject, 'N') || !has_fact_of(m, f_is_void, subject))
        return true;
    std::string name(heap.text_view(subject));
    name += heap.text_view(next);
    // The joined word is read as the rule reads it, from working memory, which is given back.
    WorkingMemory& memory = m.memory();
    const std::uint32_t top = memory.top();
    const bool noun = has_fact_of(m, f_is_noun, memory.new_text(name));
    memory.set_top(top);
    return !noun;
}

// Verb, Role: in a clause, refuses a listed verb or one with the letter p, and a verb that begins
// with 所.
bool cls_constraint(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.text_view(args[1]) != clause_predicator) return true;
    const std::string_view verb = heap.text_view(args[0]);
    if (is_clauseless(verb) || global::has_class_letter(m, "verb", args[0], 'p')) return false;
    return !verb.starts_with("\xA9\xD2");  // 所
}

// Subject, Verb: refuses 長 after a subject that is neither of letter O nor a person.
bool zhang_constraint(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.text_view(args[1]) != "\xAA\xF8") return true;  // 長
    return global::has_class_letter(m, "noun", args[0], 'O') ||
           global::has_class_letter(m, "noun", args[0], 'u');
}

// Verb, Role: refuses 發生, or a verb of letter G, outside a clause, and in a clause 通風, 供貨, 關係
// and 有.
bool no_cls_vp0_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view verb = heap.text_view(args[0]);
    if (heap.text_view(args[1]) != clause_predicator)
        return verb != "\xB5\x6F\xA5\xCD" && !global::has_class_letter(m, "verb", args[0], 'G');  // 發生
    for (std::string_view word : {"\xB3\x71\xAD\xB7", "\xA8\xD1\xB3\x66", "\xC3\xF6\xAB\x59", "\xA6\xB3"}) {
        if (verb == word) return false;
    }
    return true;
}

}  // namespace talmo::natives::bCEP5
