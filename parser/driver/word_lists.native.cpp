// Where a phrase may end, asked at nearly every word by the recognisers and the phrase rules. Its
// rules settle it from the first words alone and each commits, so the test has one outcome, which
// this walk reaches with the same one read of the verbs where the rules make it (我 and a word).
// The 的 that ends a phrase is looked for only in words that hold one. The reference build runs
// the rules themselves.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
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
// test is asked at nearly every word, so a word is looked up a number at a time.
constexpr std::uint64_t packed(std::string_view word) {
    if (word.size() > 7) return 0;
    std::uint64_t value = 0;
    for (char c : word) value = value << 8 | static_cast<unsigned char>(c);
    return (value << 8 * (7 - word.size())) << 8 | word.size();
}

// The same number of a stored text, read no further than its eighth byte; 0 for a longer text.
std::uint64_t packed(const char* text) {
    std::uint64_t value = 0;
    std::size_t length = 0;
    for (; text[length] != '\0'; ++length) {
        if (length == 7) return 0;
        value = value << 8 | static_cast<unsigned char>(text[length]);
    }
    return (value << 8 * (7 - length)) << 8 | length;
}

// What a word that begins the list makes of it.
enum class Role : std::uint8_t { other, end, passed, wo };

// The words of the test in one small table, open addressing by the packed number.
struct Slot {
    std::uint64_t key = 0;
    Role role = Role::other;
};
constexpr std::size_t table_size = 64;
constexpr std::size_t slot_of(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58);
}

constexpr std::array<Slot, table_size> make_table() {
    std::array<Slot, table_size> table{};
    auto add = [&](std::string_view word, Role role) {
        const std::uint64_t key = packed(word);
        if (key == 0) return;  // looked for apart
        std::size_t at = slot_of(key);
        while (table[at].key != 0) {
            // Each word has one role: a word listed twice would stop the build here.
            if (table[at].key == key) throw "a word listed twice";
            at = (at + 1) % table_size;
        }
        table[at] = {key, role};
    };
    for (std::string_view word : end_words) add(word, Role::end);
    // 了 and 的 are passed over as the final particles are.
    for (std::string_view word : final_particles) add(word, Role::passed);
    add(le, Role::passed);
    add(de, Role::passed);
    add(wo, Role::wo);
    return table;
}

constexpr auto table = make_table();

// The end words too long to pack.
constexpr bool is_long_end_word(const char* text) {
    for (std::string_view word : end_words) {
        if (word.size() <= 7) continue;
        std::size_t i = 0;
        while (i < word.size() && text[i] == word[i]) ++i;
        if (i == word.size() && text[i] == '\0') return true;
    }
    return false;
}

Role role_of(const char* text) {
    const std::uint64_t key = packed(text);
    if (key == 0) return is_long_end_word(text) ? Role::end : Role::other;
    for (std::size_t at = slot_of(key);; at = (at + 1) % table_size) {
        if (table[at].key == key) return table[at].role;
        if (table[at].key == 0) return Role::other;
    }
}

}  // namespace

// Words: an end word first; 了 or 的, or a final particle, before an end; 我 before a verb; or no
// words at all. Whatever else begins the list, a multi item too, is no end.
bool phrase_end_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value words = args[0];;) {
        if (heap.alternative(words) != alt_cons) return true;
        const Value item = heap.argument(words, 0);
        if (heap.alternative(item) != sen::single) return false;
        const Role role = role_of(heap.text(heap.argument(item, 0)));
        if (role == Role::end) return true;
        const Value rest = heap.argument(words, 1);
        // 了 and 的 are no final particles: when the rest ends no phrase, no later rule holds.
        if (role == Role::passed) {
            words = rest;
            continue;
        }
        if (role != Role::wo || heap.alternative(rest) != alt_cons) return false;
        const Value next = heap.argument(rest, 0);
        if (heap.alternative(next) != sen::single) return false;
        FactStore& facts = m.facts();
        facts.note_read(f_is_verb);
        return facts.has_word(f_is_verb, heap.text(heap.argument(next, 0)));
    }
}

// Words, Before, After: a 的 that ends a phrase, looked for by the rules a call a word. Words
// without a plain 的 fail here in one walk, having read nothing; any other call is left to the
// rules.
bool search_end_de_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value words = args[0]; heap.alternative(words) == alt_cons; words = heap.argument(words, 1)) {
        const Value item = heap.argument(words, 0);
        if (heap.alternative(item) == sen::single && heap.text_view(heap.argument(item, 0)) == "\xAA\xBA")
            return false;  // 的: the rules tell
    }
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::global
