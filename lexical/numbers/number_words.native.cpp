// Whether a key is a number written in ASCII, asked of nearly every key that a number rule meets.
// Its rules take a call, a token and a parse for each token; their one outcome comes from this
// loop over the same tokens, which neither reads nor adds a fact. An idiom put into a number
// word's idioms by the length of its form, which its rules do with a frame for every idiom passed,
// is put in by one walk down the list; and a word's own idioms, which its rules put in one at a
// time, each copying the list before it, are put in at once, making only the cells of the list
// that comes out. The reference build runs the rules themselves.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {

bool is_lasting_merge(Machine& m, Value idioms);  // lexical/segmentation/segmentation.native.cpp
// engine/machine/front_keys.cpp: the first of the idioms whose pattern begins with a character or
// none, and the read of a match that fails at its first character.
Value first_idiom_of_character(Machine& m, std::uint32_t character, Value idioms);
void note_character_failure(Machine& m, Value keys);
// And the long lists kept for good whose walks it makes a search: count cells side by side from
// first, the last going on with end.
void index_idioms(Machine& m, Value first, std::uint32_t count, Value end);

// Text: tokens that are each a comma, a point, a percent sign or a number without an exponent
// letter (1e5 is no number here), or no token at all.
bool is_num(Machine& m, Value* args, std::uint32_t) {
    for (const char* text = m.heap().text(args[0]);;) {
        const std::optional<text::Token> token = text::first_token(text);
        if (!token) return true;
        const std::string_view part(text + token->start, token->length);
        text += token->end();
        if (part == "," || part == "." || part == "%") continue;
        if (part.find_first_of("eE") != std::string_view::npos || !text::parse_real(part)) return false;
    }
}

// Idioms, New, Out: Idioms with New before the first idiom whose form is no longer than New's,
// or at the end; the idioms before it are copied into new cells, the rest is shared. Neither
// reads nor adds a fact.
bool assert_idiom(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    const Value fresh = args[1];
    const std::size_t length = std::strlen(heap.text(heap.argument(fresh, 0)));
    Value rest = args[0];
    // The last cell made, whose tail is the next one.
    Value last = 0;
    bool first = true;
    auto append = [&](Value element) {
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = element;
        (first ? args[2] : memory.words(last)[2]) = cell;
        first = false;
        last = cell;
    };
    for (; heap.alternative(rest) == alt_cons; rest = heap.argument(rest, 1)) {
        const Value other = heap.argument(rest, 0);
        if (std::strlen(heap.text(heap.argument(other, 0))) <= length) break;
        append(other);
    }
    append(fresh);
    memory.words(last)[2] = rest;
    return true;
}

namespace {

struct Placed {
    Value idiom;
    std::size_t length;
    std::size_t old;  // its place in Idioms, or put_in
};
constexpr std::size_t put_in = static_cast<std::size_t>(-1);

// A list given before, by the two lists it was made of: kept for good among the constants, or in
// working memory while it lies whole. A number word read again and again in a line, and line
// after line, has its idioms made once.
struct GivenList {
    std::uint64_t memory = 0;
    Value idioms = 0;
    bool lasting = false;
    Machine::KeptMemory kept;
};
struct GivenLists {
    static constexpr std::size_t most = 4096;
    // A list kept of this many cells or more has the places of its characters found once.
    static constexpr std::size_t fewest_indexed = 256;
    std::unordered_map<std::uint64_t, GivenList> lists;
};

// The places of old and new idioms in the list that comes out, and the place of the last one put
// in, where the old idioms stand longest first: each idiom put in then goes to the front of its
// length's run, before the old ones of that length and those put in before it, and the list stays
// in that order; so the list is one merge of the old idioms with the new ones sorted by length,
// longest first, and within a length from the last put in to the first.
std::size_t merge_in_order(std::vector<Placed>& placed, std::vector<Placed>& fresh) {
    std::vector<Placed> old = std::move(placed);
    for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i].old = i;
    const auto longer = [](const Placed& a, const Placed& b) { return a.length > b.length; };
    if (std::is_sorted(fresh.begin(), fresh.end(), longer)) {
        // Longest first already, as a dictionary's idioms are: each length's run turned round.
        for (auto run = fresh.begin(); run != fresh.end();) {
            const auto end =
                std::find_if(run, fresh.end(), [&](const Placed& p) { return p.length != run->length; });
            std::reverse(run, end);
            run = end;
        }
    } else {
        std::sort(fresh.begin(), fresh.end(), [](const Placed& a, const Placed& b) {
            return a.length != b.length ? a.length > b.length : a.old > b.old;
        });
    }
    placed.clear();
    placed.reserve(old.size() + fresh.size());
    std::size_t next = 0, last_put_in = put_in;
    auto put = [&](const Placed& idiom) {
        last_put_in = placed.size();
        placed.push_back({idiom.idiom, idiom.length, put_in});
    };
    for (const Placed& kept : old) {
        while (next < fresh.size() && fresh[next].length >= kept.length) put(fresh[next++]);
        placed.push_back(kept);
    }
    while (next < fresh.size()) put(fresh[next++]);
    return last_put_in;
}

// The same where the old idioms are in any order: each is put in by a walk from the front.
std::size_t put_in_one_by_one(std::vector<Placed>& placed, const std::vector<Placed>& fresh) {
    std::size_t last_put_in = put_in;
    for (const Placed& idiom : fresh) {
        std::size_t at = 0;
        while (at < placed.size() && placed[at].length > idiom.length) ++at;
        placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at),
                      Placed{idiom.idiom, idiom.length, put_in});
        // One put in at or before the last moves it on by one.
        last_put_in = last_put_in == put_in || at > last_put_in ? at : last_put_in + 1;
    }
    return last_put_in;
}

}  // namespace

// Idioms, New, Out: Idioms with each idiom of New put in, in turn, as assert_idiom puts one. Put
// in one after the other, each would copy the cells before its place, those the earlier ones
// made included, and a number word with a hundred idioms of its own would leave a hundred copies
// of the front of every number's idioms at each number of a sentence. Here the places are found
// first and the list that comes out is made once: new cells up to the last idiom put in, and
// after it the cells of Idioms that the last insertion would have shared. Finding each place by a
// walk from the front would take a user dictionary's thousands of words that begin with a
// numeral times their number; where Idioms stand longest first, as a dictionary file keeps them,
// the places come from one merge. Neither reads nor adds a fact.
bool assert_idiom_list(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    if (heap.alternative(args[1]) != alt_cons) {
        args[2] = args[0];
        return true;
    }
    // Only a number word's own idioms with the user's merged in are kept: they may be thousands.
    const bool user_merge = is_lasting_merge(m, args[1]);
    GivenLists& given = m.native_state<GivenLists>();
    const std::uint64_t pair = std::uint64_t{args[0]} << 32 | args[1];
    if (const auto found = given.lists.find(pair); user_merge && found != given.lists.end()) {
        const GivenList& list = found->second;
        if (list.memory == memory.serial() && (list.lasting || m.still_kept(list.kept))) {
            args[2] = list.idioms;
            return true;
        }
    }
    auto form_length = [&](Value idiom) { return std::strlen(heap.text(heap.argument(idiom, 0))); };
    std::vector<Placed> placed;
    std::vector<Value> old_cells;
    bool longest_first = true;
    Value end = args[0];
    for (; heap.alternative(end) == alt_cons; end = heap.argument(end, 1)) {
        const Value idiom = heap.argument(end, 0);
        const std::size_t length = form_length(idiom);
        if (!placed.empty() && length > placed.back().length) longest_first = false;
        placed.push_back({idiom, length, old_cells.size()});
        old_cells.push_back(end);
    }
    std::vector<Placed> fresh;
    for (Value cell = args[1]; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1)) {
        const Value idiom = heap.argument(cell, 0);
        fresh.push_back({idiom, form_length(idiom), put_in});
    }
    const std::size_t last_put_in =
        longest_first ? merge_in_order(placed, fresh) : put_in_one_by_one(placed, fresh);
    // What follows the last idiom put in is the rest of Idioms from one of its cells on, in order.
    const std::size_t made = last_put_in + 1;
    const Value tail = made < placed.size() ? old_cells[placed[made].old] : end;
    // Where both lists lie among the constants, as a dictionary's entries and their merges do, the
    // list goes there too, and is given again without being made while the engine lives.
    const bool both_lasting = user_merge && is_constant_handle(args[0]);
    const Value lasting = both_lasting ? memory.add_constants(static_cast<std::uint32_t>(made * 12)) : 0;
    const Value first = lasting != 0 ? lasting : memory.allocate(std::uint64_t{made} * 12);
    Value* cell = memory.words(first);
    for (std::size_t i = 0; i < made; ++i, cell += 3) {
        cell[0] = alt_cons;
        cell[1] = placed[i].idiom;
        cell[2] = i + 1 < made ? first + static_cast<Value>((i + 1) * 12) : tail;
    }
    args[2] = first;
    if (!user_merge) return true;
    if (lasting != 0 && made >= GivenLists::fewest_indexed)
        index_idioms(m, first, static_cast<std::uint32_t>(made), tail);
    if (given.lists.size() >= GivenLists::most) given.lists.clear();
    given.lists[pair] = {memory.serial(), first, lasting != 0, m.keep_memory(memory.top())};
    return true;
}

namespace {

// The first two bytes of a text as one number, 0 where they are no character's.
std::uint32_t character_of(const char* text) {
    if (static_cast<unsigned char>(text[0]) < 0x80 || text[1] == '\0') return 0;
    std::uint16_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    return bytes;
}

// The first key as the two bytes of a character, past its blanks; 0 where it is none.
std::uint32_t first_key_of(const Heap& heap, Value keys) {
    if (heap.alternative(keys) != alt_cons) return 0;
    const char* key = heap.text(heap.argument(keys, 0));
    while (*key == ' ') ++key;
    return key[0] != '\0' && key[1] != '\0' && key[2] == '\0' ? character_of(key) : 0;
}

// The call's rules, given the idioms `from`, try `stop` first where the idioms before it fail
// each in a call of their own that changes nothing: none left fails the call.
bool go_on_from(Machine& m, std::uint32_t argument, Value from, Value stop) {
    if (m.heap().alternative(stop) != alt_cons) {
        m.quick_call_fails();
    } else if (stop != from) {
        m.quick_call_continues(argument, stop);
    }
    return false;
}

}  // namespace

// Opening, Tail, Idioms: an idiom's form that begins with another character than Opening's first
// is no match, and the rules' try at it reads nothing; they try the first that begins with
// Opening's character, or with none.
bool own_word_within_quick(Machine& m, Value* args, std::uint32_t) {
    const std::uint32_t opening = character_of(m.heap().text(args[0]));
    if (opening == 0) return false;
    return go_on_from(m, 2, args[2], first_idiom_of_character(m, opening, args[2]));
}

// Keys, Idioms, Form: the rules pass an idiom of one character or none by its length, reading
// nothing, and one whose first character is not the first key at its match, which makes the read
// that such a failure makes. They try the first idiom that begins with the key's character or
// with none, after the read if a longer idiom came before it.
bool longer_own_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[0];
    const Value from = args[1];
    const Value stop = first_idiom_of_character(m, first_key_of(heap, keys), from);
    for (Value cell = from; cell != stop; cell = heap.argument(cell, 1)) {
        if (std::strlen(heap.text(heap.argument(heap.argument(cell, 0), 0))) >= 4) {
            note_character_failure(m, keys);
            break;
        }
    }
    return go_on_from(m, 1, from, stop);
}

}  // namespace talmo::natives::bvek
