// The title test, asked of nearly every noun before another: a word of the list of titles, or a
// noun marked o. Its rules take a call, a frame and the feature test's call for that; this gives
// the same answer with the same reads, none for a listed title. The reference build runs the
// rules themselves, as does a program whose feature test has rules of its own. Whether an
// attribute is an adjective phrase, or a postposition one, and the counts of attributes on either
// side of the noun are told here too, reading nothing, and whether an attribute is an adjective of
// letter f, with its one feature test. The English of a head without attributes is put together
// here as well.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter);

namespace {

constexpr std::string_view titles[] = {
    "\xA5\x44\xAE\x75",                                  // 主席
    "\xC1\x60\xB2\xCE",                                  // 總統
    "\xC1\x60\xB2\x7A",                                  // 總理
    "\xB0\xC6\xC1\x60\xB2\x7A",                          // 副總理
    "\xB0\xEA\xB0\xC8\xA9\x65\xAD\xFB",                  // 國務委員
    "\xA6\x50\xA7\xD3",                                  // 同志
    "\xB1\xD0\xB1\xC2",                                  // 教授
    "\xB3\xA1\xAA\xF8",                                  // 部長
    "\xA5\xFD\xA5\xCD",                                  // 先生
    "\xA4\xD3\xA4\xD3",                                  // 太太
    "\xA4\x70\xA9\x6A",                                  // 小姐
    "\xB0\xF5\xA6\xE6\xC1\x60\xBD\x73\xBF\xE8",          // 執行總編輯
    "\xC1\x60\xBD\x73\xBF\xE8",                          // 總編輯
    "\xB0\xEA\xAE\x61\xA5\x44\xAE\x75",                  // 國家主席
    "\xB0\xEA\xB0\xC8\xB0\x7C\xB0\xC6\xC1\x60\xB2\x7A",  // 國務院副總理
};

// The first two bytes of a text, the first highest.
constexpr std::uint32_t front(const char* text) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 8 |
           static_cast<unsigned char>(text[1]);
}

// Whether a title begins with these two bytes: most words are told by their first character alone.
constexpr auto title_fronts = [] {
    std::array<std::uint64_t, 1024> fronts{};
    for (std::string_view title : titles) {
        const std::uint32_t first = front(title.data());
        fronts[first / 64] |= std::uint64_t{1} << (first % 64);
    }
    return fronts;
}();

// A stored text against a title, without measuring the text: a shorter one differs at its own NUL.
bool text_is(const char* text, std::string_view title) {
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (text[i] != title[i]) return false;
    }
    return text[title.size()] == '\0';
}

}  // namespace

// Word.
bool is_title_0(Machine& m, Value* args, std::uint32_t) {
    const char* word = m.heap().text(args[0]);
    const std::uint32_t first = front(word);
    if ((title_fronts[first / 64] >> (first % 64) & 1) != 0) {
        for (std::string_view title : titles) {
            if (text_is(word, title)) return true;
        }
    }
    return has_class_letter(m, "noun", args[0], 'o');
}

// Adjs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2: a head without attributes, its English
// followed by the tail, none before it and none after; any attributes are left to the rules.
bool tran_adjs_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value attributes = args[0];
    if (heap.alternative(attributes) != synt::adjs ||
        heap.alternative(heap.argument(attributes, 0)) != alt_nil)
        return false;
    const std::string_view head = heap.text_view(args[3]);
    const std::string_view tail = heap.text_view(args[4]);
    if (tail.empty()) {
        args[5] = args[3];
    } else if (head.empty()) {
        args[5] = args[4];
    } else {
        std::string english(head);
        english += tail;
        args[5] = m.memory().new_text(english);
    }
    args[6] = 0;
    args[7] = 0;
    return true;
}

}  // namespace talmo::natives::global

namespace talmo::natives::bCET1 {

// Item: a postposition attribute, adj_ph(np2s(...), preposition(...)), or an adjective phrase.
bool is_adj_phrase(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value item = args[0];
    if (heap.alternative(item) == synt::adj_phrase) return true;
    return heap.alternative(item) == synt::adj_ph && heap.alternative(heap.argument(item, 0)) == synt::np2s &&
           heap.alternative(heap.argument(item, 1)) == synt::preposition;
}

// Which, RestN1, RestN2, N1, N2: 1 for the side that Which names (0 before the noun, 1 behind
// it), the other side's count kept; none for any other Which.
bool form_flag(Machine&, Value* args, std::uint32_t) {
    if (args[0] == 0) {
        args[3] = 1;
        args[4] = args[2];
        return true;
    }
    if (args[0] != 1) return false;
    args[3] = args[1];
    args[4] = 1;
    return true;
}

// Item: an adjective, bare or as an adjective attribute, of adjective letter f.
bool is_first_adj(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    Value item = args[0];
    if (heap.alternative(item) == synt::adj_ph) {
        item = heap.argument(item, 1);
    } else if (heap.alternative(item) != synt::adjective) {
        return false;
    }
    return heap.alternative(item) == synt::adjective &&
           global::has_class_letter(m, "adjective", heap.argument(item, 0), 'f');
}

}  // namespace talmo::natives::bCET1
