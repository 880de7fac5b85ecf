// The two innermost steps of cutting a text into keys, which the lexical rules take hundreds of
// times a sentence (idiom patterns are read a key at a time): the leading blanks dropped, and the
// next key when it is a BIG5 character. Neither reads or adds a fact or asks the clock, and both
// give what their rules give; the reference build runs the rules themselves. And the usual end of
// matching an idiom's pattern against the sentence's keys: its next character is not the next key.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {
namespace {

// Where the key of a text begins when its first token is the lead byte of a character with a byte
// after it: past the blanks and line bytes. Such a token is the one byte, so the text is read no
// further than the key.
std::optional<std::size_t> character_key_at(const char* text) {
    std::size_t start = 0;
    while (text::is_blank(static_cast<unsigned char>(text[start])) ||
           text::is_line(static_cast<unsigned char>(text[start])))
        ++start;
    if (static_cast<unsigned char>(text[start]) < 0x80 || text[start + 1] == '\0') return std::nullopt;
    return start;
}

}  // namespace

// Text, Out: Text without its leading blanks (spaces only), as the tail of Text.
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given) {
    const char* text = m.heap().text(args[0]);
    std::size_t blanks = 0;
    while (text[blanks] == ' ') ++blanks;
    const Value out = args[0] + static_cast<Value>(blanks);
    if ((given & 2u) != 0) return text::same_text(m.heap().text(args[1]), text + blanks);
    args[1] = out;
    return true;
}

// Text, Key, Rest, for a text whose first token is the lead byte of a character: the key is the
// lead byte and the byte after it, the rest what follows them. A first token of `\` or `'`
// (stretches, which read the lexicon) or of ASCII, or a lead byte at the very end, is left to the
// rules.
bool frontkey_quick(Machine& m, Value* args, std::uint32_t) {
    const char* text = m.heap().text(args[0]);
    const std::optional<std::size_t> at = character_key_at(text);
    if (!at) return false;
    args[1] = m.memory().new_text(std::string_view(text + *at, 2));
    args[2] = args[0] + static_cast<Value>(*at + 2);
    return true;
}

// N, Keys, Pattern, Rest, Extension, Slots: the usual call, whose pattern goes on with BIG5
// characters. While each is the next key, the rule for a literal key takes it and commits, having
// read nothing, and the rest of the pattern is matched against the keys after it: a pattern used
// up then gives the one answer, the keys left over and the characters taken, with no slots. A
// character that the next key is not (or that has no key left to meet) fails the call there, and
// with it every call outside it, before anything has changed: the pattern is not used up, begins
// with no bracket, no class or slot code, and its character is not the key. Keys beginning 微 米
// or 公 斤 end that call at their own rule; any others reach the rule for a noun phrase, which
// reads the time limit first. Any other call, and one whose pattern goes on with anything but a
// character once some have been taken, is left to the rules.
namespace {

// The keys are compared as the two bytes they are, without measuring them.
bool is_character(const char* text, const char* character) {
    return text[0] == character[0] && text[0] != '\0' && text[1] == character[1] && text[1] != '\0' &&
           text[2] == '\0';
}

// The first two bytes of a text of two bytes at least, as one number.
std::uint32_t two_bytes(const char* text) {
    std::uint16_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    return bytes;
}

// The first key, past its blanks, is the pattern's character.
bool key_is_character(const Heap& heap, Value keys, const char* character) {
    if (heap.alternative(keys) != alt_cons) return false;
    const char* key = heap.text(heap.argument(keys, 0));
    while (*key == ' ') ++key;
    return is_character(key, character);
}

// The pattern's character is not the next key, or there is none: the call fails there, with the
// read of the time limit that the rule for a noun phrase makes first.
bool character_fails(Machine& m, Value keys) {
    const Heap& heap = m.heap();
    const bool more = heap.alternative(keys) == alt_cons;
    auto begins = [&](const char* first, const char* second) {
        if (!more || !is_character(heap.text(heap.argument(keys, 0)), first)) return false;
        const Value rest = heap.argument(keys, 1);
        return heap.alternative(rest) == alt_cons && is_character(heap.text(heap.argument(rest, 0)), second);
    };
    // 微 米 and 公 斤, in BIG5.
    if (!begins("\xB7\x4C", "\xA6\xCC") && !begins("\xA4\xBD", "\xA4\xE7")) m.facts().note_read(f_time_limit);
    m.quick_call_fails();
    return false;
}

// The characters from the pattern's first on, which the first key has been seen to be, taken
// while the keys go on with them. Apart: most calls fail at the first character.
[[gnu::noinline]] bool characters_taken(Machine& m, Value* args, const char* pattern) {
    const Heap& heap = m.heap();
    Value keys = args[1];
    char taken[64];
    std::size_t length = 0;
    for (;;) {
        const std::optional<std::size_t> at = character_key_at(pattern);
        if (!at) break;
        const char* key_of_pattern = pattern + *at;
        if (!key_is_character(heap, keys, key_of_pattern)) return character_fails(m, keys);
        if (length + 2 > sizeof taken) return false;
        taken[length++] = key_of_pattern[0];
        taken[length++] = key_of_pattern[1];
        pattern = key_of_pattern + 2;
        keys = heap.argument(keys, 1);
    }
    if (*pattern != '\0') return false;
    args[3] = keys;
    args[4] = m.memory().new_text(std::string_view(taken, length));
    args[5] = nil_value;
    return true;
}

}  // namespace

bool eqq_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const char* pattern = heap.text(args[2]);
    const std::optional<std::size_t> at = character_key_at(pattern);
    // No character to take: left to the rules.
    if (!at) return false;
    if (key_is_character(heap, args[1], pattern + *at)) return characters_taken(m, args, pattern);
    return character_fails(m, args[1]);
}

// Idioms, each a structure whose first part is its pattern, tried in turn against the same keys:
// most fail at their first character, as eqq_word_quick finds it, and each such failure makes
// the same read of the time limit, or none, with nothing changed in between. So the first key is
// found once, as the two bytes of a character or none, and the failure's read made once, at the
// first idiom that fails so.
namespace {

// The first character of an idiom's pattern as two bytes, or none where the pattern begins with
// no character.
std::optional<std::uint32_t> first_character(const char* pattern) {
    if (static_cast<unsigned char>(pattern[0]) >= 0x80 && pattern[1] != '\0') return two_bytes(pattern);
    const std::optional<std::size_t> at = character_key_at(pattern);
    if (!at) return std::nullopt;
    return two_bytes(pattern + *at);
}

// The long lists of idioms that lie among the constants for good, as a key's merge with thousands
// of user words does, each with its cells side by side, twelve bytes apart: a cell's place is where
// it stands from the first. For each character, the places of the idioms that begin with it are
// found at the first walk over the list, in one pass, and the walk from a cell to the first idiom
// of a character is then a search, whatever the idioms before it. The list from a cell on is the
// same in whichever list the cell was reached.
struct IndexedIdioms {
    Value first = 0;           // the first cell
    std::uint32_t count = 0;   // cells side by side
    Value end = nil_value;     // what the last of them goes on with
    std::uint64_t memory = 0;  // the working memory whose constants hold them
    bool built = false;
    // By character (0 for the idioms that begin with none), a run of `places`, in order.
    std::unordered_map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> runs;
    std::vector<std::uint32_t> places;

    void build(const Heap& heap);
};

struct IdiomIndex {
    std::vector<IndexedIdioms> lists;  // by their first cell
};

constexpr Value cell_bytes = 12;

void IndexedIdioms::build(const Heap& heap) {
    built = true;
    // The characters of the places, then each character's places gathered in order.
    std::vector<std::uint32_t> run_of(count);
    std::vector<std::uint32_t> sizes;
    for (std::uint32_t at = 0; at < count; ++at) {
        const Value cell = first + at * cell_bytes;
        const std::optional<std::uint32_t> character =
            first_character(heap.text(heap.argument(heap.argument(cell, 0), 0)));
        const auto [found, added] =
            runs.try_emplace(character.value_or(0), static_cast<std::uint32_t>(sizes.size()), 0);
        if (added) sizes.push_back(0);
        run_of[at] = found->second.first;
        ++sizes[found->second.first];
    }
    std::uint32_t begin = 0;
    for (std::uint32_t& size : sizes) {
        const std::uint32_t length = size;
        size = begin;
        begin += length;
    }
    for (auto& [character, run] : runs) run = {sizes[run.first], 0};
    places.resize(count);
    std::vector<std::uint32_t>& next = sizes;
    for (std::uint32_t at = 0; at < count; ++at) places[next[run_of[at]]++] = at;
    for (auto& [character, run] : runs) run.second = next[run_of[places[run.first]]] - run.first;
}

// The indexed list that holds the cell among its own, or none.
IndexedIdioms* indexed_list_of(Machine& m, Value cell) {
    IdiomIndex& index = m.native_state<IdiomIndex>();
    auto after = std::upper_bound(
        index.lists.begin(), index.lists.end(), cell, [](Value c, const IndexedIdioms& list) {
            return c < list.first;
        });
    if (after == index.lists.begin()) return nullptr;
    IndexedIdioms& list = *std::prev(after);
    const Value offset = cell - list.first;
    if (offset >= list.count * cell_bytes || offset % cell_bytes != 0 || list.memory != m.memory().serial())
        return nullptr;
    return &list;
}

}  // namespace

void index_idioms(Machine& m, Value first, std::uint32_t count, Value end) {
    IdiomIndex& index = m.native_state<IdiomIndex>();
    if (count == 0 || indexed_list_of(m, first) != nullptr) return;
    IndexedIdioms list;
    list.first = first;
    list.count = count;
    list.end = end;
    list.memory = m.memory().serial();
    const auto at =
        std::upper_bound(index.lists.begin(), index.lists.end(), first, [](Value c, const IndexedIdioms& l) {
            return c < l.first;
        });
    index.lists.insert(at, std::move(list));
}

namespace {

// The first key as the two bytes of a character, past its blanks; 0 where it is no character or
// there is none: a pattern's character has a lead byte above 0x7F.
std::uint32_t first_key_character(const Heap& heap, Value keys) {
    if (heap.alternative(keys) != alt_cons) return 0;
    const char* key = heap.text(heap.argument(keys, 0));
    while (*key == ' ') ++key;
    if (key[0] != '\0' && key[1] != '\0' && key[2] == '\0') return two_bytes(key);
    return 0;
}

}  // namespace

// The first of the idioms whose pattern begins with the character, two bytes, or with none (0:
// only the latter). Reads nothing.
Value first_idiom_of_character(Machine& m, std::uint32_t character, Value idioms) {
    const Heap& heap = m.heap();
    if (is_constant_handle(idioms)) {
        if (IndexedIdioms* list = indexed_list_of(m, idioms)) {
            if (!list->built) list->build(heap);
            const std::uint32_t from = (idioms - list->first) / cell_bytes;
            std::uint32_t stop = list->count;
            // An idiom of the character stops the walk, and so does one of none; where the
            // character is 0, only the latter.
            auto stop_at = [&](std::uint32_t first) {
                const auto run = list->runs.find(first);
                if (run == list->runs.end()) return;
                const auto begin = list->places.begin() + run->second.first;
                const auto next = std::lower_bound(begin, begin + run->second.second, from);
                if (next != begin + run->second.second && *next < stop) stop = *next;
            };
            stop_at(0);
            if (character != 0) stop_at(character);
            if (stop < list->count) return list->first + stop * cell_bytes;
            // None among them: the walk goes on with what follows.
            idioms = list->end;
        }
    }
    for (; heap.alternative(idioms) == alt_cons; idioms = heap.argument(idioms, 1)) {
        const std::optional<std::uint32_t> first =
            first_character(heap.text(heap.argument(heap.argument(idioms, 0), 0)));
        if (!first || *first == character) break;
    }
    return idioms;
}

// The read that an idiom's match against the keys makes where its first character is not the first
// key, and nothing else.
void note_character_failure(Machine& m, Value keys) {
    character_fails(m, keys);
    m.forget_quick_call();
}

Value first_idiom_past_first_key(Machine& m, Value keys, Value idioms) {
    const Value stop = first_idiom_of_character(m, first_key_character(m.heap(), keys), idioms);
    if (stop != idioms) note_character_failure(m, keys);
    return stop;
}

}  // namespace talmo::natives::bvek
