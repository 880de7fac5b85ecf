// The surname marks of a dictionary word, asked for every key the lexical stage looks up: nearly
// every word has no noun meaning marked Z, and then records nothing. That case is settled here, by
// a walk over the word's classes that reads and adds nothing, as the rules' own walk; a word with
// such a meaning is left to the rules. So is the name pass over a sentence's items where none can
// begin a name: its rules take a frame and a try of each rule for every item, and find so by the
// reads that the walk here makes. The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/context.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);
}  // namespace talmo::natives::global

namespace talmo::natives::bvek {

// Word, Classes: answered, with nothing added, where no meaning of a noun class (class 3) has Z
// among its context marks; both rules that record a mark want such a meaning.
bool ass_surname_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value classes = args[1]; heap.alternative(classes) == alt_cons;
         classes = heap.argument(classes, 1)) {
        const Value word_class = heap.argument(classes, 0);
        if (heap.alternative(word_class) != alt_class || heap.argument(word_class, 0) != 3) continue;
        for (Value meanings = heap.argument(word_class, 1); heap.alternative(meanings) == alt_cons;
             meanings = heap.argument(meanings, 1)) {
            const Value meaning = heap.argument(meanings, 0);
            if (heap.alternative(meaning) != alt_mean) continue;
            if (text::context_has_mark(heap.text_view(heap.argument(meaning, 1)), 'Z')) return false;
        }
    }
    return true;
}

}  // namespace talmo::natives::bvek

namespace talmo::natives::bvek {

namespace {

using text::is_one_of;

// is_surname: a void reading marked Z and N, or one of the fixed surnames; every void reading is
// read until one is marked so.
bool is_surname(Machine& m, Value word) {
    FactStore& facts = m.facts();
    const Heap& heap = m.heap();
    std::array<Value, 2> args{};
    const Value given[1] = {word};
    constexpr std::uint32_t letters = 0b10u;
    FactStore::CursorId cursor = FactStore::no_cursor;
    bool found = facts.word_indexed(f_void_property0)
                     ? facts.first_answer_of_word(f_void_property0, word, args, letters, cursor)
                     : facts.first_answer(f_void_property0, 1u, given, args, false, letters, cursor);
    for (; found; found = cursor != FactStore::no_cursor && facts.next(cursor, args, false, letters)) {
        const std::string_view marks = heap.text_view(args[1]);
        if (!text::context_has_mark(marks, 'Z') || !text::context_has_mark(marks, 'N')) continue;
        if (cursor != FactStore::no_cursor) facts.close(cursor);
        return true;
    }
    if (cursor != FactStore::no_cursor) facts.close(cursor);
    // 歐陽 司馬 上官 公孫 曾
    return is_one_of(
        heap.text_view(word),
        {"\xBC\xDA\xB6\xA7", "\xA5\x71\xB0\xA8", "\xA4\x57\xA9\x78", "\xA4\xBD\xAE\x5D", "\xB4\xBF"});
}

// name_constraint: no auxiliary, no verb but the listed ones, no adverb but the listed ones, and
// no number can stand in a name.
bool may_stand_in_name(Machine& m, Value character) {
    const std::string_view text = m.heap().text_view(character);
    if (has_fact_of(m, f_is_auxiliary, character)) return false;
    // 遷 忌 靜 選 揚 建 立 超 生 亮 花 環 許 進 勒 放 溫 拉 端
    if (has_fact_of(m, f_is_verb, character) && !is_one_of(text,
                                                           {"\xBE\x45",
                                                            "\xA7\xD2",
                                                            "\xC0\x52",
                                                            "\xBF\xEF",
                                                            "\xB4\xAD",
                                                            "\xAB\xD8",
                                                            "\xA5\xDF",
                                                            "\xB6\x57",
                                                            "\xA5\xCD",
                                                            "\xAB\x47",
                                                            "\xAA\xE1",
                                                            "\xC0\xF4",
                                                            "\xB3\x5C",
                                                            "\xB6\x69",
                                                            "\xB0\xC7",
                                                            "\xA9\xF1",
                                                            "\xB7\xC5",
                                                            "\xA9\xD4",
                                                            "\xBA\xDD"}))
        return false;
    // 光 長 常 惠 欣 勤 靜
    if (has_fact_of(m, f_is_adverb, character) &&
        !is_one_of(text,
                   {"\xA5\xFA", "\xAA\xF8", "\xB1\x60", "\xB4\x66", "\xAA\x59", "\xB6\xD4", "\xC0\x52"}))
        return false;
    return !text::parse_int(text);
}

// Whether a rule before "any other item" may take the items from here: the surname rules once
// their head and their tests before the surname test hold and the surname test does, the rules
// around a middle dot and after 姓 once their head holds, a lone surname once its word has the
// void letter N. Each test is read as its rule reads it, in their order.
bool may_take_name(Machine& m, Value items) {
    const Heap& heap = m.heap();
    std::array<Value, 6> singles{};
    std::size_t count = 0;
    for (Value rest = items; count < singles.size() && heap.alternative(rest) == alt_cons;
         rest = heap.argument(rest, 1)) {
        const Value item = heap.argument(rest, 0);
        if (heap.alternative(item) != sen::single) break;
        singles[count++] = heap.argument(item, 0);
    }
    if (count == 6 && heap.text_view(singles[3]) == "\xA1\x50") return true;  // ·
    if (count >= 3) {
        const Value surname = singles[0], second = singles[1], third = singles[2];
        const std::string_view x = heap.text_view(second), y = heap.text_view(third);
        if (!is_one_of(y, {"\xA6\xB3", "\xBB\x50"}) && may_stand_in_name(m, third) &&  // 有 與
            !is_one_of(y,
                       {"\xAA\xBA",
                        ",",
                        "\xA6\x62",
                        "\xA9\xF3",
                        "\xB7\xED",
                        "\xA8\xBA",
                        "\xA4\xF1",
                        "\xC1\xC9",
                        "\xB9\xEF"}) &&                             // 的 , 在 於 當 那 比 賽 對
            !is_one_of(x, {"\xA6\xE2", "\xAB\xDC", "\xAA\xBA"}) &&  // 色 很 的
            is_surname(m, surname))
            return true;
    }
    if (count >= 2) {
        const Value surname = singles[0], second = singles[1];
        const std::string_view x = heap.text_view(second);
        if (!is_one_of(x,
                       {"\xAA\xBA",
                        ",",
                        "\xA6\x62",
                        "\xA9\xF3",
                        "\xB7\xED",
                        "\xA6\xE2",
                        "\xA6\xB3",
                        "\xA4\xF1",
                        "\xC1\xC9"}) &&  // 的 , 在 於 當 色 有 比 賽
            !has_fact_of(m, f_is_preposition, second) &&
            is_surname(m, surname))
            return true;
        if (heap.text_view(surname) == "\xA9\x6D") return true;  // 姓
    }
    if (count >= 1) {
        const Value word = singles[0];
        if (!has_fact_of(m, f_is_auxiliary, word) && !has_fact_of(m, f_is_noun, word) &&
            !has_fact_of(m, f_is_adjective, word) && !has_fact_of(m, f_is_preposition, word) &&
            has_fact_of(m, f_is_void, word) && global::has_class_letter(m, "void", word, 'N'))
            return true;
    }
    return false;
}

// Where the last walk stopped at items that a rule may take: the calls the rules then make for
// the items before those are left to them at once, as nothing between has changed.
struct Unsettled {
    Value next = 0;  // the items of the next call
    Value stop = 0;  // the items a rule may take
};

}  // namespace

// Items: the name pass over the parser's input list, where no rule but "any other item" takes an
// item: the walk to the end of the list with the reads of every rule's tests. A list with items
// that a name rule may take is left to the rules.
bool handle_surname_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value from = args[0];
    Unsettled& unsettled = m.native_state<Unsettled>();
    if (from == unsettled.next && from != unsettled.stop && heap.alternative(from) == alt_cons) {
        unsettled.next = heap.argument(from, 1);
        return false;
    }
    Value items = from;
    for (; heap.alternative(items) == alt_cons; items = heap.argument(items, 1)) {
        if (!may_take_name(m, items)) continue;
        // Items before these go to "any other item" and call again with the next ones.
        unsettled = items == from ? Unsettled{} : Unsettled{heap.argument(from, 1), items};
        return false;
    }
    return heap.alternative(items) == alt_nil;
}

}  // namespace talmo::natives::bvek
