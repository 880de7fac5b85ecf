// Where a phrase may end, asked at nearly every word by the recognisers and the phrase rules. Its
// rules settle it from the first words alone and each commits, so the test has one outcome, which
// this walk reaches with the same one read of the verbs where the rules make it (我 and a word).
// The reference build runs the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::global {
namespace {

constexpr std::array<std::string_view, 26> end_words{
    ".",
    ",",
    "\xA9\x4D",  // 和
    "\xA9\xCE",  // 或
    "\xA4\xCE",  // 及
    "\xBB\x50",  // 與
    "-",
    "(",
    "<",
    "\xA1\x4B",          // …
    "\xA5\x48\xA4\xCE",  // 以及
    "^",
    "\xA6\xD3",                          // 而
    "\xA5\x42",                          // 且
    "\xA8\xC3",                          // 並
    "\xA6\xD3\xA5\x42",                  // 而且
    "\xA8\xC3\xA5\x42",                  // 並且
    "\xA6\xFD",                          // 但
    "\xA6\xFD\xAC\x4F",                  // 但是
    "\xA5\x69",                          // 可
    "\xA5\x69\xAC\x4F",                  // 可是
    "\xA4\x53",                          // 又
    "\xA9\xCE\xAA\xCC",                  // 或者
    "\xA9\x51\xBF\xEC",                  // 咋辦
    "\xAB\xE7\xBB\xF2\xBF\xEC",          // 怎麼辦
    "\xB8\xD3\xAB\xE7\xBB\xF2\xBF\xEC",  // 該怎麼辦
};
constexpr std::array<std::string_view, 5> final_particles{
    "\xA7\x61",  // 吧
    "\xB6\xDC",  // 嗎
    "\xA9\x4F",  // 呢
    "\xB0\xDA",  // 啊
    "\xA8\xFE",  // 呵
};
constexpr std::string_view le = "\xA4\x46";  // 了
constexpr std::string_view de = "\xAA\xBA";  // 的
constexpr std::string_view wo = "\xA7\xDA";  // 我

// A word of up to 7 bytes as one number, its length in the last byte; 0 for a longer one. The
// test is asked at nearly every word, so the lists are compared a number at a time.
constexpr std::uint64_t packed(std::string_view word) {
    if (word.size() > 7) return 0;
    std::uint64_t value = 0;
    for (char c : word) value = value << 8 | static_cast<unsigned char>(c);
    return (value << 8 * (7 - word.size())) << 8 | word.size();
}

template <std::size_t n>
constexpr std::array<std::uint64_t, n> packed_all(const std::array<std::string_view, n>& words) {
    std::array<std::uint64_t, n> all{};
    for (std::size_t i = 0; i < n; ++i) all[i] = packed(words[i]);
    return all;
}

template <std::size_t n>
bool one_of(const std::array<std::string_view, n>& words, const std::array<std::uint64_t, n>& packed_words,
            std::string_view word) {
    const std::uint64_t key = packed(word);
    if (key == 0) return std::find(words.begin(), words.end(), word) != words.end();
    return std::find(packed_words.begin(), packed_words.end(), key) != packed_words.end();
}

constexpr auto packed_end_words = packed_all(end_words);
constexpr auto packed_final_particles = packed_all(final_particles);

}  // namespace

// Words: an end word first; 了 or 的, or a final particle, before an end; 我 before a verb; or no
// words at all. Whatever else begins the list, a multi item too, is no end.
bool phrase_end_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value words = args[0];;) {
        if (heap.alternative(words) != alt_cons) return true;
        const Value item = heap.argument(words, 0);
        if (heap.alternative(item) != sen::single) return false;
        const std::string_view word = heap.text_view(heap.argument(item, 0));
        if (one_of(end_words, packed_end_words, word)) return true;
        const Value rest = heap.argument(words, 1);
        // 了 and 的 are no final particles: when the rest ends no phrase, no later rule holds.
        if (word == le || word == de || one_of(final_particles, packed_final_particles, word)) {
            words = rest;
            continue;
        }
        if (word != wo || heap.alternative(rest) != alt_cons) return false;
        const Value next = heap.argument(rest, 0);
        if (heap.alternative(next) != sen::single) return false;
        FactStore& facts = m.facts();
        facts.note_read(f_is_verb);
        return facts.has_word(f_is_verb, heap.text(heap.argument(next, 0)));
    }
}

}  // namespace talmo::natives::global
