// The date-noun test, asked of the head of nearly every noun phrase that a verb follows: a word
// list, two feature letters and a few endings settle it. Its rules take a frame, a call for each
// test and a choice point for each ending; this gives the same answer with the same reads, those
// of the noun letters alone. The reference build runs the rules themselves, as does a program
// whose feature test has rules of its own. Three refusals of the noun phrase lists, of a postposed
// noun or adjective and of a list that a surname begins, are whole versions here too.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::global {

bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

namespace {

// 月, 日, 生日 and 載 alone are no dates.
constexpr std::string_view lone_units[] = {"\xA4\xEB", "\xA4\xE9", "\xA5\xCD\xA4\xE9", "\xB8\xFC"};
// Endings that make a date whatever comes before them: 年 and 周, then, after 天 with conditions
// of its own, 日, 月, 月份 and 小時. Only the word's letter for 天 is a read, so the order stays.
constexpr std::string_view date_endings[] = {
    "\xA6\x7E", "\xA9\x50", "\xA4\xE9", "\xA4\xEB", "\xA4\xEB\xA5\xF7", "\xA4\x70\xAE\xC9"};
constexpr std::string_view day = "\xA4\xD1";  // 天
// Words ending in 天 that are weather or the sky: 藍天, 晴天, 陰天, 雨天.
constexpr std::string_view skies[] = {
    "\xC2\xC5\xA4\xD1", "\xB4\xB8\xA4\xD1", "\xB3\xB1\xA4\xD1", "\xAB\x42\xA4\xD1"};
constexpr std::string_view this_season = "\xA5\xBB\xA9\x75";  // 本季

bool is_one_of(std::string_view word, std::span<const std::string_view> words) {
    for (std::string_view listed : words) {
        if (word == listed) return true;
    }
    return false;
}

// The ending test of the rules, byte by byte: the word may be the ending itself. Compared here,
// last byte first, rather than through a call: most words differ from an ending in their last byte.
bool ends_with(std::string_view word, std::string_view ending) {
    if (word.size() < ending.size()) return false;
    const char* tail = word.data() + (word.size() - ending.size());
    for (std::size_t i = ending.size(); i > 0; --i) {
        if (tail[i - 1] != ending[i - 1]) return false;
    }
    return true;
}

}  // namespace

// Word.
bool is_date_noun_0(Machine& m, Value* args, std::uint32_t) {
    const std::string_view word = m.heap().text_view(args[0]);
    if (is_one_of(word, lone_units)) return false;
    if (has_class_letter(m, "noun", args[0], 'm')) return false;  // a place
    if (has_class_letter(m, "noun", args[0], 'a')) return true;   // a time
    if (word == this_season || ends_with(word, date_endings[0]) || ends_with(word, date_endings[1]))
        return true;
    // A day, but not the sky; the letter is read only for a word that ends so.
    if (ends_with(word, day) && !is_one_of(word, skies) && !has_class_letter(m, "noun", args[0], 'n'))
        return true;
    for (std::string_view ending : std::span(date_endings).subspan(2)) {
        if (ends_with(word, ending)) return true;
    }
    // A year in figures.
    const std::optional<std::int32_t> year = text::parse_int(word);
    return year && *year >= 1600 && *year <= 2100;
}

}  // namespace talmo::natives::global

namespace talmo::natives::bCEP7 {

// Noun: refuses a postposed noun that is an adjective, but for 見效 and 水平, a word ending in 性
// and an adjective with a change_adj fact, and then a noun of letter l; the reads of the rules in
// their order.
bool rev_np_cons(Machine& m, Value* args, std::uint32_t) {
    const Value noun = args[0];
    const std::string_view word = m.heap().text_view(noun);
    if (word != "\xA8\xA3\xAE\xC4" && word != "\xA4\xF4\xA5\xAD" &&             // 見效, 水平
        has_fact_of(m, f_is_adjective, noun) && !word.ends_with("\xA9\xCA") &&  // 性
        !has_fact_of(m, f_change_adj, noun))
        return false;
    return !global::has_class_letter(m, "noun", noun, 'l');
}

// Words: refuses a list whose first plain word has the void letter N, a surname.
bool surname_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[0];
    if (heap.alternative(words) != alt_cons) return true;
    const Value item = heap.argument(words, 0);
    return heap.alternative(item) != sen::single ||
           !global::has_class_letter(m, "void", heap.argument(item, 0), 'N');
}

// Adj: refuses a postposed adjective that is a noun, but for 不同, 優美 and 強.
bool noun_rev_cons(Machine& m, Value* args, std::uint32_t) {
    return !has_fact_of(m, f_is_noun, args[0]) ||
           text::is_one_of(m.heap().text_view(args[0]), {"\xA4\xA3\xA6\x50", "\xC0\x75\xAC\xFC", "\xB1\x6A"});
}

}  // namespace talmo::natives::bCEP7
