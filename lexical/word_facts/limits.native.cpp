// The word limits of each word the segmentation loop settles, with the word before it: nearly every
// pair is no compound and rules nothing out, and its rules then find so one after another, most by
// the word alone, one by a noun reading of the word before, and end by recording that word as
// trimmed. That case is settled here with the same reads, removal and addition; a word that one of
// the rules names, or a pair that may be a place before a title, is left to the rules. The
// reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/text/text.h"

namespace talmo::natives {

namespace global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
}  // namespace global

namespace bvek {

namespace {

using text::is_one_of;

}  // namespace

// Previous, Word, Out: Word, with Previous recorded among the trimmed words (limit_retract with
// no classes: the record taken out and put back with the word in front), where no rule before
// the last can take the pair.
bool limit_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value previous = args[0], word = args[1];
    const std::string_view text = heap.text_view(word);
    // 了 過 性 們 之 進, the degree words, 以後 and its kin, 只有, a year (with its era) and 所 open
    // rules of their own before anything is read.
    if (is_one_of(text,
                  {"\xA4\x46",
                   "\xB6\x69",
                   "\xB9\x4C",
                   "\xA9\xCA",
                   "\xAD\xCC",
                   "\xA4\xA7",
                   "\xB1\x6F\xA6\x68",
                   "\xAB\xDC\xA6\x68",
                   "\xB8\xFB\xA6\x68",
                   "\xAC\xC6\xA6\x68",
                   "\xA4\x40\xA8\xC7",
                   "\xA4\x40\xC2\x49",
                   "\xA5\x48\xAB\xE1",
                   "\xA5\x48\xAB\x65",
                   "\xA4\xA7\xAB\xE1",
                   "\xA4\xA7\xAB\x65",
                   "\xA5\x75\xA6\xB3"}) ||
        text::ends_with_chars(text, "\xA6\x7E") || text.starts_with("\xA9\xD2"))
        return false;
    const std::string_view before = heap.text_view(previous);
    // A full date in 日 after 前 or an era takes the era on its year.
    if (text::ends_with_chars(text, "\xA4\xE9") &&
        (before == "\xAB\x65" || global::has_class_letter(m, "noun", previous, 'y')))
        return false;
    // Minutes in 分 after the hour of a clock in 點 count minutes.
    if (text::ends_with_chars(text, "\xA4\xC0") && text::ends_with_chars(before, "\xC2\x49")) return false;
    // A count of times before a noun may lose the reading that says how often: a number before 次,
    // 遍, 趟, 回 or 下 (兩次, 一遍, 一趟, 三回, 一下).
    for (const std::string_view times : {"\xA6\xB8", "\xB9\x4D", "\xBD\xEB", "\xA6\x5E", "\xA4\x55"})
        if (before.size() > times.size() && text::ends_with_chars(before, times)) return false;
    // A span in 年 that a verb with 了 kept may be a year before a verb: its number has four bytes,
    // whatever they are, as the rule reads them as a number only after that.
    if (before.size() == 4 + 2 && text::ends_with_chars(before, "\xA6\x7E")) return false;
    // A count of times after 了 or 過 loses its noun reading.
    if ((text::ends_with_chars(text, "\xA6\xB8") || text::ends_with_chars(text, "\xB9\x4D") ||
         text::ends_with_chars(text, "\xBD\xEB") || text::ends_with_chars(text, "\xA6\x5E") ||
         text::ends_with_chars(text, "\xA4\x55")) &&
        is_one_of(before, {"\xA4\x46", "\xB9\x4C"}))
        return false;
    // A place before a title: each noun reading of the word before asks the same three letters.
    if (has_fact_of(m, f_is_noun, previous) && global::has_class_letter(m, "noun", previous, 'm') &&
        global::has_class_letter(m, "noun", previous, 'n') && global::has_class_letter(m, "noun", word, 'o'))
        return false;
    FactStore& facts = m.facts();
    if (facts.count(f_save_words) == 0) return false;
    // The record grows by a word at a time at its front, so the stored words of the new one are
    // the old one's with the word in front, made from the store's, where walking the new list
    // again at each word would store the whole record anew.
    std::vector<std::uint32_t> stored;
    if (!facts.stored_with_text_in_front(f_save_words, heap.text(previous), stored)) return false;
    std::array<Value, 1> record{};
    FactStore::CursorId cursor = FactStore::no_cursor;
    if (!facts.first_answer(f_save_words, 0, record, record, true, 1u, cursor)) return false;
    if (cursor != FactStore::no_cursor) facts.close(cursor);
    // The new record is built in working memory as the rules build it, so that it holds what it
    // holds under them; the store takes the new one's words made above.
    const Value trimmed[1] = {previous};
    build_list(m.memory(), trimmed, record[0]);
    facts.add_last_taking(f_save_words, stored);
    args[2] = word;
    return true;
}

}  // namespace bvek

}  // namespace talmo::natives
