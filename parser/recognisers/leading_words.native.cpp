// Small tests of the words at the head of a list, asked before many phrases: a refusal of a word
// or two, the end of a sentence, the mark that opens a bracket, a dash or a comma; and the 了 that
// closes the words, asked at each rest of the line phrase by phrase. Their rules
// look at the first words and read no fact; each call takes a frame, a head or two and an exit or
// a failure. These give the same answer in place. Where a rule would read a fact or call a
// recogniser, as only a few of the words do, the quick versions among them leave the call to the
// rules; the surname test sees from the store's filter that its word has no fact to read. The
// surname test of a name and its void character, which read one noun fact or one void fact, are
// here too. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"
#include "parser/recognisers/usual_calls.native.h"

namespace talmo::natives {

namespace global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
bool search_dropped_key(Machine& m, const char* key, Value* args);
}  // namespace global

namespace {

using global::has_class_letter;

using recognisers::after_words;

// The first word of the words where it is a plain one; an empty text where there is none, or an
// ambiguous stretch leads: no rule here takes either for a word of its own.
std::string_view first_plain_word(const Heap& heap, Value words) {
    if (heap.alternative(words) != alt_cons) return {};
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return {};
    return heap.text_view(heap.argument(item, 0));
}

using text::is_one_of;

constexpr std::string_view de = "\xAA\xBA";  // 的

// The plain word after the first item of the words, or an empty text, as first_plain_word.
std::string_view second_plain_word(const Heap& heap, Value words) {
    if (heap.alternative(words) != alt_cons) return {};
    return first_plain_word(heap, heap.argument(words, 1));
}

}  // namespace

namespace global {

// Words: nothing is left but 者 and 的, maybe closed by 嗎 or 呢. Each 者 or 的 is committed to, so
// the one answer is whether what follows them is nothing or one closing particle.
bool end_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value words = args[0];
    while (is_one_of(first_plain_word(heap, words), {"\xAA\xCC", de}))  // 者, 的
        words = heap.argument(words, 1);
    if (heap.alternative(words) != alt_cons) return true;
    return is_one_of(first_plain_word(heap, words), {"\xB6\xDC", "\xA9\x4F"}) &&  // 嗎, 呢
           heap.alternative(heap.argument(words, 1)) != alt_cons;
}

// Words, Bare, Closing: the words end with a 了, or with 了 and 嗎, after at least one item; Bare
// is the items before it and Closing the 嗎 or nothing. The rules walk the words a call an item,
// at each rest of the line phrase by phrase, and give that one answer or none; this walks them in
// place and copies the front, each cell counted as walked.
bool closing_le_0(Machine& m, Value* args, std::uint32_t) {
    constexpr std::string_view le = "\xA4\x46";  // 了
    constexpr std::string_view ma = "\xB6\xDC";  // 嗎
    const Heap& heap = m.heap();
    // The last two cells.
    std::uint64_t cells = 0;
    Value last = nil_value, before_last = nil_value;
    for (Value words = args[0]; heap.alternative(words) == alt_cons; words = heap.argument(words, 1)) {
        ++cells;
        before_last = last;
        last = words;
    }
    m.count_walk(cells * Machine::walked_cell_steps);
    auto plain = [&](Value cell) {
        const Value item = heap.argument(cell, 0);
        return heap.alternative(item) == sen::single ? heap.text_view(heap.argument(item, 0))
                                                     : std::string_view();
    };
    std::uint64_t kept = 0;
    Value closing = nil_value;
    if (cells >= 2 && plain(last) == le) {
        kept = cells - 1;
    } else if (cells >= 3 && plain(last) == ma && plain(before_last) == le) {
        kept = cells - 2;
        closing = last;
    } else {
        return false;
    }
    WorkingMemory& memory = m.memory();
    Value front = nil_value, end = nil_value;
    Value words = args[0];
    for (std::uint64_t i = 0; i < kept; ++i, words = heap.argument(words, 1)) {
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = heap.argument(words, 0);
        memory.words(cell)[2] = nil_value;
        if (i == 0)
            front = cell;
        else
            memory.words(end)[2] = cell;
        end = cell;
    }
    m.count_walk(kept * Machine::walked_cell_steps);
    args[1] = front;
    args[2] = closing;
    return true;
}

// Adjective, Words, Rest: the words kept as they are, where they begin with none of 的, 之, 化 or
// the adjective itself, which the other rules want first; there that is their one answer. Words
// that begin with one of those, or with an ambiguous stretch, are left to the rules.
bool get_adj_de_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) == alt_cons) {
        const Value item = heap.argument(words, 0);
        if (heap.alternative(item) != sen::single) return false;
        const std::string_view word = heap.text_view(heap.argument(item, 0));
        if (is_one_of(word, {de, "\xA4\xA7", "\xA4\xC6"}) || word == heap.text_view(args[0]))  // 之, 化
            return false;
    }
    args[2] = words;
    return true;
}

// Word: a listed surname, where the word has no void entry, which the first rule reads for its
// letter N; the store's filter tells that, and the read is counted as the rule's read. A word the
// filter lets through is left to the rules.
bool is_surname_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    FactStore& facts = m.facts();
    if (facts.count(f_void_property0) != 0 && facts.may_hold_word(f_void_property0, heap.text(args[0])))
        return false;
    facts.note_read(f_void_property0);
    // 歐陽, 司馬, 上官, 公孫, 曾
    if (is_one_of(
            heap.text_view(args[0]),
            {"\xBC\xDA\xB6\xA7", "\xA5\x71\xB0\xA8", "\xA4\x57\xA9\x78", "\xA4\xBD\xAE\x5D", "\xB4\xBF"}))
        return true;
    m.quick_call_fails();
    return false;
}

// Mark, Words, Rest: words that begin with neither "," nor "^" have no mark; the rules build the
// mark where one of them leads.
bool comma_or_stop_0_quick(Machine& m, Value* args, std::uint32_t) {
    if (is_one_of(first_plain_word(m.heap(), args[1]), {",", "^"})) return false;
    m.quick_call_fails();
    return false;
}

// Out, NP, Role, Words, Rest: the phrase with nothing attached, where the words begin with
// neither "(" nor "^", which every rule but the last wants first; the others are left to the rules.
bool handle_appositive_0_quick(Machine& m, Value* args, std::uint32_t) {
    if (is_one_of(first_plain_word(m.heap(), args[3]), {"(", "^"})) return false;
    args[0] = args[1];
    args[4] = args[3];
    return true;
}

}  // namespace global

namespace bCEP0 {

// Words: refuses 在 那裡.
bool zai_advh_constraint(Machine& m, Value* args, std::uint32_t) {
    return !after_words(m.heap(), args[0], {"\xA6\x62", "\xA8\xBA\xB8\xCC"});  // 在 那裡
}

// Subject, Role: refuses a subject in a clause's predicate.
bool passive_adjcls_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return heap.text(args[0])[0] == '\0' || heap.text_view(args[1]) != "cls_predicator";
}

// Verb, Object: refuses 名列 機會 and 插手 證據.
bool ph_verb_obj_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view verb = heap.text_view(args[0]);
    const std::string_view object = heap.text_view(args[1]);
    return !(verb == "\xA6\x57\xA6\x43" && object == "\xBE\xF7\xB7\x7C") &&  // 名列 機會
           !(verb == "\xB4\xA1\xA4\xE2" && object == "\xC3\xD2\xBE\xDA");    // 插手 證據
}

// Word, Words: refuses 擔心 before a comma.
bool cls_comma_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return heap.text_view(args[0]) != "\xBE\xE1\xA4\xDF" || !after_words(heap, args[1], {","});  // 擔心
}

}  // namespace bCEP0

namespace bCEP1 {

// Words: refuses 和 or 那一天 at the head.
bool cls_advs_cons(Machine& m, Value* args, std::uint32_t) {
    return !is_one_of(first_plain_word(m.heap(), args[0]), {"\xA9\x4D", "\xA8\xBA\xA4\x40\xA4\xD1"});
}

// Adjective, After: refuses an owner or a pronoun before 和, 與 or a comma.
bool null_adj_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (!is_one_of(first_plain_word(heap, args[1]), {"\xA9\x4D", "\xBB\x50", ","})) return true;  // 和, 與
    // 本公司, 我公司, 敝公司, 鄙公司, 貴公司, 你公司, 我, 國家, 我們, 你, 你們, 您, 他, 他們, 她, 她們
    return !is_one_of(heap.text_view(args[0]),
                      {"\xA5\xBB\xA4\xBD\xA5\x71",
                       "\xA7\xDA\xA4\xBD\xA5\x71",
                       "\xB1\xCD\xA4\xBD\xA5\x71",
                       "\xBB\xC0\xA4\xBD\xA5\x71",
                       "\xB6\x51\xA4\xBD\xA5\x71",
                       "\xA7\x41\xA4\xBD\xA5\x71",
                       "\xA7\xDA",
                       "\xB0\xEA\xAE\x61",
                       "\xA7\xDA\xAD\xCC",
                       "\xA7\x41",
                       "\xA7\x41\xAD\xCC",
                       "\xB1\x7A",
                       "\xA5\x4C",
                       "\xA5\x4C\xAD\xCC",
                       "\xA6\x6F",
                       "\xA6\x6F\xAD\xCC"});
}

// Verb, After: refuses 用 where 的 does not follow.
bool yong_constraint(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return heap.text_view(args[0]) != "\xA5\xCE" || after_words(heap, args[1], {de}).has_value();  // 用
}

// Verb, Words: refuses 居住 or 住 before 在.
bool live_zai_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return !after_words(heap, args[1], {"\xA6\x62"}) ||                            // 在
           !is_one_of(heap.text_view(args[0]), {"\xA9\x7E\xA6\xED", "\xA6\xED"});  // 居住, 住
}

// Adverbial: refuses a framed adverbial of 因 or 因為.
bool check_pre_adv(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value adverbial = args[0];
    if (heap.alternative(adverbial) != synt::adv_p) return true;
    const Value opening = heap.argument(adverbial, 0);
    if (heap.alternative(opening) != synt::preposition ||
        heap.alternative(heap.argument(adverbial, 2)) != synt::preposition)
        return true;
    return !is_one_of(heap.text_view(heap.argument(opening, 0)),
                      {"\xA6\x5D", "\xA6\x5D\xAC\xB0"});  // 因, 因為
}

// Adjective, Words: any adjective before words that 的 does not begin; before 的 its rule reads
// the adjective's letters, and the call is left to the rules.
bool adjective_de_cons_quick(Machine& m, Value* args, std::uint32_t) {
    return first_plain_word(m.heap(), args[1]) != de;
}

}  // namespace bCEP1

namespace bCEP3 {

// Words: they begin with 不 成 or with 不了.
bool bu_cheng(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return after_words(heap, args[0], {"\xA4\xA3", "\xA6\xA8"}) ||  // 不 成
           after_words(heap, args[0], {"\xA4\xA3\xA4\x46"});        // 不了
}

}  // namespace bCEP3

namespace bCEP3 {

// NP: refuses a noun phrase of a day or a month, a head ending in 日 or 月 byte by byte, that has
// modifiers.
bool month_day_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value np = args[0];
    if (heap.alternative(np) != synt::phrase) return true;
    const Value phrase = heap.argument(np, 0);
    if (heap.alternative(phrase) != synt::noun_phrase) return true;
    const Value head = heap.argument(phrase, 1);
    if (heap.alternative(head) != synt::noun) return true;
    const std::string_view noun = heap.text_view(heap.argument(head, 0));
    if (!noun.ends_with("\xA4\xE9") && !noun.ends_with("\xA4\xEB")) return true;  // 日, 月
    const Value modifiers = heap.argument(phrase, 0);
    return heap.alternative(modifiers) == synt::adjs &&
           heap.alternative(heap.argument(modifiers, 0)) == alt_nil;
}

}  // namespace bCEP3

namespace bCEP4 {

// Adverb, Words: refuses 不 before 同.
bool multi_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return heap.text_view(args[0]) != "\xA4\xA3" || !after_words(heap, args[1], {"\xA6\x50"});  // 不, 同
}

// Words, Before, After: the words split at their first 的, where they do not begin with a word
// and 的, a comma or "^", after which the rules look for an adjective; there they are left to the
// rules. Those rules fail at their look at the first two words, reading nothing, and the last one
// splits at 的.
bool search_prep_de_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    if (heap.alternative(words) == alt_cons && heap.alternative(heap.argument(words, 0)) == sen::single &&
        is_one_of(second_plain_word(heap, words), {de, ",", "^"}))
        return false;
    if (global::search_dropped_key(m, "\xAA\xBA", args)) return true;  // 的
    m.quick_call_fails();
    return false;
}

// Head, Role, Words: refuses 現在 and its kin as a subject, and a verb as a subject before 到, with
// that one read of the verb; 要求 and its kin, whose rule asks for a copula later on, are left to
// the rules. Every other head is taken.
bool subject_np_cons_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view head = heap.text_view(args[0]);
    const std::string_view role = heap.text_view(args[1]);
    const bool subject = role == "subject" || role == "cls_subject";
    // 現在, 將來, 實行, 決定, 打算, 老化
    if (subject && is_one_of(head,
                             {"\xB2\x7B\xA6\x62",
                              "\xB1\x4E\xA8\xD3",
                              "\xB9\xEA\xA6\xE6",
                              "\xA8\x4D\xA9\x77",
                              "\xA5\xB4\xBA\xE2",
                              "\xA6\xD1\xA4\xC6"})) {
        m.quick_call_fails();
        return false;
    }
    // 要求, 都會, 急需, 不同
    if ((subject || role == "Preposition Object") &&
        is_one_of(head, {"\xAD\x6E\xA8\x44", "\xB3\xA3\xB7\x7C", "\xAB\xE6\xBB\xDD", "\xA4\xA3\xA6\x50"}))
        return false;
    if (first_plain_word(heap, args[2]) == "\xA8\xEC" && subject &&
        has_fact_of(m, f_is_verb, args[0])) {  // 到
        m.quick_call_fails();
        return false;
    }
    return true;
}

}  // namespace bCEP4

namespace bCEP5 {

// Words, Role: any words outside a clause's predicate; there its rule asks the auxiliary
// recogniser, and the call is left to the rules.
bool aux_cls_cons_quick(Machine& m, Value* args, std::uint32_t) {
    return m.heap().text_view(args[1]) != "cls_predicator";
}

// Subject, Verb, Words: refuses 請 or 謹請 before a comma.
bool cls_object_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return !after_words(heap, args[2], {","}) ||
           !is_one_of(heap.text_view(args[1]), {"\xBD\xD0", "\xC2\xD4\xBD\xD0"});  // 請, 謹請
}

// Verb, Words: refuses 幫助 before 組織.
bool inf_obj_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    return heap.text_view(args[0]) != "\xC0\xB0\xA7\x55" ||    // 幫助
           !after_words(heap, args[1], {"\xB2\xD5\xC2\xB4"});  // 組織
}

// Words, Rest: the words themselves where they do not begin with 要, which the rules drop and then
// keep as a second answer.
bool rid_of_yao_quick(Machine& m, Value* args, std::uint32_t) {
    if (first_plain_word(m.heap(), args[0]) == "\xAD\x6E") return false;  // 要
    args[1] = args[0];
    return true;
}

}  // namespace bCEP5

namespace bCEP6 {

// Noun, Rest: whether the words after a dictionary noun leave it a noun. Most nouns are none of
// the words its rules name; for those the rules only read whether the noun is an adjective, a
// verb or an adverb and whether it has the noun letter m, and look at the first two words after
// it. These make the same reads in the same order and give the same answer; where a rule would
// go on to call a recogniser, the call is left to the rules.
bool noun_constraint_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value noun = args[0];
    const Value rest = args[1];
    // 高度, 國, 可能, 簽, 建議, 此, 本, 作為, 希望, 會, 一點, 地, 像, 象, 不同
    if (is_one_of(heap.text_view(noun),
                  {"/",
                   "\xB0\xAA\xAB\xD7",
                   "\xB0\xEA",
                   "\xA5\x69\xAF\xE0",
                   "\xC3\xB1",
                   "\xAB\xD8\xC4\xB3",
                   "\xA6\xB9",
                   "\xA5\xBB",
                   "\xA7\x40\xAC\xB0",
                   "\xA7\xC6\xB1\xE6",
                   "\xB7\x7C",
                   "\xA4\x40\xC2\x49",
                   "\xA6\x61",
                   "\xB9\xB3",
                   "\xB6\x48",
                   "\xA4\xA3\xA6\x50"}))
        return false;
    const std::string_view first = first_plain_word(heap, rest);
    if (has_fact_of(m, f_is_adjective, noun) && (first == "/" || second_plain_word(heap, rest) == "/"))
        return false;
    const bool verb = has_fact_of(m, f_is_verb, noun);
    if (verb && after_words(heap, rest, {"\xA4\xA3", "\xA8\xEC"})) {  // 不 到
        m.quick_call_fails();
        return false;
    }
    if (has_class_letter(m, "noun", noun, 'm')) return false;
    // After a verb: 得 and an adverb, or 得很, which an ambiguous stretch may also hold.
    if (verb && heap.alternative(rest) == alt_cons &&
        (first.empty() || first == "\xB1\x6F" || first == "\xB1\x6F\xAB\xDC"))  // 得, 得很
        return false;
    if (has_fact_of(m, f_is_adverb, noun) && first == "\xA6\x61") {  // 地
        m.quick_call_fails();
        return false;
    }
    return true;
}

// Word: a surname by the surname test of a name, a word with no noun reading, or 張 or 王.
bool is_surname0(Machine& m, Value* args, std::uint32_t) {
    if (!has_fact_of(m, f_is_noun, args[0])) return true;
    return is_one_of(m.heap().text_view(args[0]), {"\xB1\x69", "\xA4\xFD"});  // 張, 王
}

// Surname, Last: the surname passes that test, or else the last character has a void reading.
bool check_void(Machine& m, Value* args, std::uint32_t given) {
    return is_surname0(m, args, given) || has_fact_of(m, f_is_void, args[1]);
}

}  // namespace bCEP6

namespace bCEP7 {

// Conj, Words, Rest: no dash, plus-minus or comma at the head, no connective; the rules read the
// one that is there.
bool insert_conj_quick(Machine& m, Value* args, std::uint32_t) {
    if (is_one_of(first_plain_word(m.heap(), args[1]), {"-", "+/-", "\xA1\xD0", ","})) return false;  // －
    m.quick_call_fails();
    return false;
}

// Words, Group, Rest: no "(" or "<" at the head, no bracketed group; the rules find the closing
// bracket of one that is there.
bool symbol_process_quick(Machine& m, Value* args, std::uint32_t) {
    if (is_one_of(first_plain_word(m.heap(), args[0]), {"(", "<"})) return false;
    m.quick_call_fails();
    return false;
}

// Advs, Words, Rest: no adverbs, the words themselves, where neither a word before 又 nor an adverb
// without the letter K leads, with the reads of the rule for an adverb; where either leads, the
// rules give more than that one answer, and are left the call.
bool adj_adverbs_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) == alt_cons && heap.alternative(heap.argument(words, 0)) == sen::single) {
        if (first_plain_word(heap, heap.argument(words, 1)) == "\xA4\x53") return false;  // 又
        const Value word = heap.argument(heap.argument(words, 0), 0);
        if (has_fact_of(m, f_is_adverb, word) && !has_class_letter(m, "adverb", word, 'K')) return false;
    }
    args[0] = nil_value;
    args[2] = words;
    return true;
}

// Words: refuses words that the adverbs before an adjective read one adverb of, a first plain word
// that is an adverb without the letter K, with those rules' reads.
bool adj_adverbs_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    if (heap.alternative(words) != alt_cons || heap.alternative(heap.argument(words, 0)) != sen::single)
        return true;
    const Value word = heap.argument(heap.argument(words, 0), 0);
    return !has_fact_of(m, f_is_adverb, word) || has_class_letter(m, "adverb", word, 'K');
}

}  // namespace bCEP7
}  // namespace talmo::natives
