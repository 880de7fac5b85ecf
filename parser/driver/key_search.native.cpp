// Splitting a word list at a key word. Grammar rules call these at close to two thousand places,
// mostly in a loop over a list of keys, so they walk the list once, build only the front part
// and give one answer: a later failure of the caller never brings a second split.
//
// The Chinese words below are BIG5 bytes, as the program stores them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::natives::global {
namespace {

constexpr std::string_view close_bracket = ")";
constexpr std::string_view zhe = "\xaa\xcc";            // 者
constexpr std::string_view deng = "\xb5\xa5";           // 等
constexpr std::string_view dui = "\xb9\xef";            // 對
constexpr std::string_view wei = "\xac\xb0";            // 為
constexpr std::string_view yuyan = "\xbb\x79\xa8\xa5";  // 語言
constexpr std::string_view ren = "\xa4\x48";            // 人

constexpr Value alt_single = 1;
constexpr Value alt_multi = 2;

// Whether a stored text is the word; most texts differ in their first byte, so the text is not
// measured first, and the bytes are compared here rather than through a call. The word holds no
// NUL, so a shorter text differs at its own NUL.
bool text_is(const char* text, std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (text[i] != word[i]) return false;
    }
    return text[word.size()] == '\0';
}

// The items of a split's front. A front is a few words, which are kept in place; a longer one
// moves to the free store. A search that finds its key then allocates nothing.
class Items {
public:
    // Not defaulted: a split made with {} would then clear the places, which are written only as
    // items come.
    Items() {}
    Items(const Items& other) : spilled_(other.spilled_), size_(other.size_) { copy_local(other); }
    Items(Items&& other) noexcept : spilled_(std::move(other.spilled_)), size_(other.size_) {
        copy_local(other);
    }
    Items& operator=(const Items&) = delete;
    Items& operator=(Items&&) = delete;
    ~Items() = default;

    std::span<const Value> view() const { return {in_place() ? local_.data() : spilled_.data(), size_}; }

    void push_back(Value item) {
        if (size_ < local_.size()) {
            local_[size_++] = item;
            return;
        }
        // The first item past those in place takes them all to the free store.
        if (size_ == local_.size()) spilled_.assign(local_.begin(), local_.end());
        spilled_.push_back(item);
        ++size_;
    }
    void append(const Items& other) {
        for (Value item : other.view()) push_back(item);
    }

private:
    bool in_place() const { return size_ <= local_.size(); }
    void copy_local(const Items& other) {
        if (in_place()) std::copy_n(other.local_.begin(), size_, local_.begin());
    }

    std::array<Value, 24> local_;
    std::vector<Value> spilled_;
    std::size_t size_ = 0;
};

// A split: the items before the key, and the list after it (or from it on).
struct Split {
    Items before;
    Value after;
};

class WordList {
public:
    explicit WordList(Machine& m) : m_(m), heap_(m.heap()) {}

    bool at_end(Value list) const { return heap_.alternative(list) != alt_cons; }
    Value head(Value list) const { return heap_.argument(list, 0); }
    Value tail(Value list) const { return heap_.argument(list, 1); }

    // The word of a single(W) item.
    std::optional<std::string_view> single(Value item) const {
        if (heap_.alternative(item) != alt_single) return std::nullopt;
        return heap_.text_view(heap_.argument(item, 0));
    }
    bool is_single(Value item, std::string_view word) const {
        return heap_.alternative(item) == alt_single && text_is(single_text(item), word);
    }
    // The word of an item known to be single(W), unmeasured.
    const char* single_text(Value item) const { return heap_.text(heap_.argument(item, 0)); }
    bool is_single_item(Value item) const { return heap_.alternative(item) == alt_single; }
    // One step of a walk: the head of a list that is not at its end, the list after it, and the
    // word of the head when that is a single item (else null), each found once.
    struct Step {
        Value item;
        Value rest;
        const char* word;
    };
    Step step(Value list) const {
        const Value* cell = heap_.words(list);
        const Value* item = heap_.words(cell[1]);
        return {cell[1], cell[2], item[0] == alt_single ? heap_.text(item[1]) : nullptr};
    }
    // The alternatives (word lists) of a multi item; the empty list for a single one.
    Value alternatives(Value item) const {
        return heap_.alternative(item) == alt_multi ? heap_.argument(item, 0) : nil_value;
    }
    // The first words that a reader takes from the head of a list: the word of a single item, or
    // the first word of each alternative of an ambiguous item that begins with a single item.
    template <class Visit>
    bool for_each_first_word(Value list, Visit visit) const {
        if (at_end(list)) return false;
        Value item = head(list);
        if (std::optional<std::string_view> w = single(item)) return visit(*w, nil_value, tail(list));
        for (Value alts = alternatives(item); !at_end(alts); alts = tail(alts)) {
            Value alternative = head(alts);
            if (at_end(alternative)) continue;
            if (std::optional<std::string_view> w = single(head(alternative))) {
                if (visit(*w, tail(alternative), tail(list))) return true;
            }
        }
        return false;
    }

    // The alternative's remaining words followed by the items after the ambiguous item.
    Value joined(Value front, Value back) {
        std::vector<Value> items;
        for (Value l = front; !at_end(l); l = tail(l)) items.push_back(head(l));
        return build_list(m_.memory(), items, back);
    }
    Value build(std::span<const Value> items, Value tail_list = nil_value) {
        return build_list(m_.memory(), items, tail_list);
    }
    Value new_single(std::string_view word) {
        Value text = m_.memory().new_text(word);
        Value item = m_.memory().new_compound(alt_single, 1);
        m_.memory().words(item)[1] = text;
        return item;
    }

    bool has_fact(FactKind kind, std::string_view word) {
        Value text = m_.memory().new_text(word);
        Value given[2] = {text, 0};
        FactStore& store = m_.facts();
        FactStore::CursorId cursor = store.open(kind, 1u, given);
        Value args[2];
        bool found = store.next(cursor, args, false);
        store.close(cursor);
        return found;
    }

    std::string_view text(Value handle) const { return heap_.text_view(handle); }

private:
    Machine& m_;
    Heap& heap_;
};

// The split whose key stands at `at`: the items from `start` up to it, and `after`. The items are
// gathered only once the key is found; most searches find none.
Split split_at(const WordList& w, Value start, Value at, Value after) {
    Split split{{}, after};
    for (Value l = start; l != at; l = w.tail(l)) split.before.push_back(w.head(l));
    return split;
}

bool joins_to(std::string_view a, std::string_view b, std::string_view key) {
    return a.size() + b.size() == key.size() && key.starts_with(a) && key.ends_with(b);
}

constexpr std::size_t no_front = std::string_view::npos;

// The length of a stored word that begins the key (the key itself included), or no_front. The word
// is matched against the key byte by byte, which settles nearly every item at its first byte.
std::size_t front_of(const char* a, std::string_view key) {
    std::size_t i = 0;
    for (; a[i] != '\0'; ++i) {
        if (i == key.size() || a[i] != key[i]) return no_front;
    }
    return i;
}

// A word that is the key's first `front` bytes, and the head of rest, a single word, joined equal
// the key. Asked of nearly every item of a walk, and nearly always settled by `front` alone: so
// that test is made where the walk is, without a call.
[[gnu::always_inline]] inline bool joins_next(const WordList& w, std::size_t front, Value rest,
                                              std::string_view key) {
    return front != no_front && !w.at_end(rest) && w.is_single(w.head(rest), key.substr(front));
}

// The next two items are single words that, joined, equal the key.
bool two_words_join(const WordList& w, Value list, std::string_view key) {
    Value first = w.head(list);
    return w.is_single_item(first) && joins_next(w, front_of(w.single_text(first), key), w.tail(list), key);
}

// Whether a stored text is the one-byte word c.
bool is_byte(const char* text, char c) { return text[0] == c && text[1] == '\0'; }

bool multi_begins_with(const WordList& w, Value item, std::string_view key) {
    for (Value alts = w.alternatives(item); !w.at_end(alts); alts = w.tail(alts)) {
        Value alternative = w.head(alts);
        if (!w.at_end(alternative) && w.is_single(w.head(alternative), key)) return true;
    }
    return false;
}

bool in(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

// Within the stretch (",", "^" end it), the key kept at the head of After. Inline in its two
// callers, so that the usual search, which finds nothing, takes no frame of its own.
[[gnu::always_inline]] inline std::optional<Split> stretch_key_kept(const WordList& w, Value list,
                                                                    std::string_view key) {
    bool exempt = in(key, {zhe, "\"", close_bracket, deng});
    WordList::Step step{};
    for (const Value start = list; !w.at_end(list); list = step.rest) {
        step = w.step(list);
        if (step.word == nullptr) {
            if (multi_begins_with(w, step.item, key)) return split_at(w, start, list, list);
            continue;
        }
        const std::size_t front = front_of(step.word, key);
        if (front == key.size() || joins_next(w, front, step.rest, key)) {
            return split_at(w, start, list, list);
        }
        if (!exempt && (is_byte(step.word, ',') || is_byte(step.word, '^'))) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Split> stretch_key_dropped(WordList& w, Value start, Value from, std::string_view key);
std::optional<Split> stretch_key_dropped(WordList& w, Value list, std::string_view key) {
    return stretch_key_dropped(w, list, list, key);
}

// 語言對 read as 語言 + 對 when the key is 對 (and 人為 as 人 + 為 for 為), provided that the
// compound has the reading and no 對 of its own stands in front of it.
std::optional<Split> compound_tail(WordList& w, Value list, std::string_view key) {
    std::string_view compound, front;
    FactKind kind;
    if (key == dui) {
        compound = "\xbb\x79\xa8\xa5\xb9\xef";  // 語言對
        front = yuyan;
        kind = f_is_noun;
    } else if (key == wei) {
        compound = "\xa4\x48\xac\xb0";  // 人為
        front = ren;
        kind = f_is_adjective;
    } else {
        return std::nullopt;
    }
    if (!w.has_fact(kind, compound)) return std::nullopt;
    std::optional<Split> found = stretch_key_dropped(w, list, compound);
    if (!found) return std::nullopt;
    if (stretch_key_dropped(w, w.build(found->before.view()), key)) return std::nullopt;
    found->before.push_back(w.new_single(front));
    return found;
}

bool is_dropped_stretch_exempt(std::string_view key) {
    return in(key, {zhe, "\"", "'", close_bracket, deng});
}

// The first bytes of words that the walks over a stretch look at more closely, besides the key's
// own: the empty word's NUL, a bracket and a comma. All lie below 64, one bit each, so that the
// lead byte of a BIG5 character is told by one comparison.
constexpr std::uint64_t closer_bytes =
    std::uint64_t{1} << '\0' | std::uint64_t{1} << '(' | std::uint64_t{1} << ',';
constexpr bool closer_look(unsigned char byte) { return byte < 64 && (closer_bytes >> byte & 1u) != 0; }

// Whether a word of the key's first byte is longer than one byte and differs from the key at its
// second (the key's NUL, for a key of one byte): then it neither is the key nor begins it, and
// neither is it a bracket or a comma, and the walks pass over it. Most such words are other
// characters of the same first byte, of which a two-byte code has many.
constexpr bool other_second_byte(const char* word, char key_second) {
    return word[1] != key_second && word[1] != '\0';
}

// Within the stretch ("," ends it), the key dropped, a bracketed group passed whole. The items
// from start up to `from` are plain words already passed over (see plain_words_passed).
std::optional<Split> stretch_key_dropped(WordList& w, Value start, Value from, std::string_view key) {
    bool exempt = is_dropped_stretch_exempt(key);
    // compound_tail gives nothing, and reads nothing, for any other key.
    const bool compound_key = key == dui || key == wei;
    // Each item is looked at once: a single word against the key, the join with the next word, a
    // bracket and a comma; an ambiguous item against the first words of its alternatives alone.
    const char key_first = key.empty() ? '\0' : key[0];
    const char key_second = key.size() < 2 ? '\0' : key[1];
    // Once a bracket has no closing one after it, neither has any later bracket: the search for
    // it reads to the end of the list, which it did for each bracket of a long run of them.
    bool closed_later = true;
    WordList::Step step{};
    for (Value list = from; !w.at_end(list); list = step.rest) {
        step = w.step(list);
        // A plain word that begins with none of the key's first byte, a NUL, a bracket or a comma
        // neither is the key nor begins it, and is passed over as the tests below would pass it;
        // so is a longer word of the key's first byte and another second byte (an empty word,
        // whose bytes after its NUL are anything, is looked at for the empty key).
        if (!compound_key && step.word != nullptr &&
            (step.word[0] != key_first ? !closer_look(static_cast<unsigned char>(step.word[0]))
                                       : key_first != '\0' && other_second_byte(step.word, key_second)))
            continue;
        const Value item = step.item;
        const std::size_t front = step.word != nullptr ? front_of(step.word, key) : no_front;
        if (front == key.size()) return split_at(w, start, list, step.rest);
        if (compound_key) {
            if (std::optional<Split> inner = compound_tail(w, list, key)) {
                Split split = split_at(w, start, list, inner->after);
                split.before.append(inner->before);
                return split;
            }
        }
        if (step.word == nullptr) {
            // The key as the first word of an alternative of an ambiguous item.
            std::optional<Value> after;
            w.for_each_first_word(list,
                                  [&](std::string_view word, Value rest_of_alternative, Value following) {
                                      if (word != key) return false;
                                      after = w.joined(rest_of_alternative, following);
                                      return true;
                                  });
            if (after) return split_at(w, start, list, *after);
            continue;
        }
        if (joins_next(w, front, step.rest, key)) return split_at(w, start, list, w.tail(step.rest));
        if (closed_later && is_byte(step.word, '(')) {
            std::optional<Split> group = stretch_key_kept(w, step.rest, close_bracket);
            closed_later = group.has_value();
            if (group) {
                std::optional<Split> rest = stretch_key_dropped(w, group->after, key);
                if (!rest) return std::nullopt;
                Split split = split_at(w, start, list, rest->after);
                split.before.push_back(item);
                split.before.append(group->before);
                split.before.append(rest->before);
                return split;
            }
        }
        if (!exempt && is_byte(step.word, ',')) return std::nullopt;
    }
    return std::nullopt;
}

// Anywhere in the list, the key dropped; ambiguous items never match.
std::optional<Split> anywhere_key_dropped(const WordList& w, Value list, std::string_view key) {
    WordList::Step step{};
    for (const Value start = list; !w.at_end(list); list = step.rest) {
        step = w.step(list);
        if (step.word == nullptr) continue;
        const std::size_t front = front_of(step.word, key);
        if (front == key.size()) return split_at(w, start, list, step.rest);
        if (joins_next(w, front, step.rest, key)) return split_at(w, start, list, w.tail(step.rest));
    }
    return std::nullopt;
}

// Anywhere in the list, the key kept; also the first words of the next two items joined.
std::optional<Split> anywhere_key_kept(const WordList& w, Value list, std::string_view key) {
    for (const Value start = list; !w.at_end(list); list = w.tail(list)) {
        // A plain word that does not begin with the key's first byte begins no match: each test
        // below compares its first byte with the key's.
        const WordList::Step step = w.step(list);
        if (step.word != nullptr && step.word[0] != '\0' && !key.empty() && step.word[0] != key[0]) continue;
        Value item = step.item;
        bool found = w.is_single(item, key) || two_words_join(w, list, key) ||
                     multi_begins_with(w, item, key) ||
                     w.for_each_first_word(
                         list, [&](std::string_view first, Value rest_of_alternative, Value following) {
                             if (!key.starts_with(first)) return false;
                             Value next = w.at_end(rest_of_alternative) ? following : rest_of_alternative;
                             return w.for_each_first_word(next, [&](std::string_view second, Value, Value) {
                                 return joins_to(first, second, key);
                             });
                         });
        if (found) return split_at(w, start, list, list);
    }
    return std::nullopt;
}

// Most searches that drop their key find nothing: the stretch holds plain words none of which
// begins with the key's first byte, up to a comma or the end. This walk passes over such words, as
// the full search would without any effect, and gives the item where the full search has to go
// on, or nothing where the search has failed. The compound keys, whose items each may read a
// fact, are left to the full search from the first item. The key is not measured: it is asked
// for its first byte and compared with the few keys that change the walk.
// Inline in its two callers: the walk is most of a search that finds nothing.
[[gnu::always_inline]] inline std::optional<Value> plain_words_passed(const WordList& w, Value list,
                                                                      const char* key) {
    const char first = key[0];
    if (first == '\0' || text_is(key, dui) || text_is(key, wei)) return list;
    for (; !w.at_end(list); list = w.tail(list)) {
        const Value item = w.head(list);
        // An ambiguous item.
        if (!w.is_single_item(item)) return list;
        const char* word = w.single_text(item);
        // Most words are passed over by their first byte alone, most of the rest by their second.
        if (word[0] != first ? !closer_look(static_cast<unsigned char>(word[0]))
                             : other_second_byte(word, key[1]))
            continue;
        // An empty word, a word that may begin the key, and a bracket.
        if (word[0] == '\0' || word[0] == first || is_byte(word, '(')) return list;
        if (is_byte(word, ',')) {
            // The comma ends the stretch, unless the key is one that a comma does not stop.
            const bool exempt = text_is(key, zhe) || text_is(key, "\"") || text_is(key, "'") ||
                                text_is(key, close_bracket) || text_is(key, deng);
            if (!exempt) return std::nullopt;
        }
    }
    return std::nullopt;
}

bool give(WordList& w, Value* args, const std::optional<Split>& split) {
    if (!split) return false;
    args[2] = w.build(split->before.view());
    args[3] = split->after;
    return true;
}

// The full search from `from` on, kept apart so that a search settled by the walk over plain words
// needs no frame for a split, nor any at all: it is handed the machine, not the walk's list.
[[gnu::noinline]] bool give_dropped(Machine& m, Value* args, Value from) {
    WordList w(m);
    return give(w, args, stretch_key_dropped(w, args[0], from, w.text(args[1])));
}

}  // namespace

bool searchkeystr_0(Machine& m, Value* args, std::uint32_t) {
    WordList w(m);
    return give(w, args, stretch_key_kept(w, args[0], w.text(args[1])));
}

bool searchkeystr1_0(Machine& m, Value* args, std::uint32_t) {
    WordList w(m);
    const std::optional<Value> from = plain_words_passed(w, args[0], m.heap().text(args[1]));
    if (!from) return false;
    return give_dropped(m, args, *from);
}

// The search of searchkeystr1_0 for a key that a C++ version names itself: Words, Before, After
// as that relation gives them for the key.
bool search_dropped_key(Machine& m, const char* key, Value* args) {
    WordList w(m);
    const std::optional<Value> from = plain_words_passed(w, args[0], key);
    if (!from) return false;
    const std::optional<Split> split = stretch_key_dropped(w, args[0], *from, key);
    if (!split) return false;
    args[1] = w.build(split->before.view());
    args[2] = split->after;
    return true;
}

bool searchkey1_0(Machine& m, Value* args, std::uint32_t) {
    WordList w(m);
    return give(w, args, anywhere_key_dropped(w, args[0], w.text(args[1])));
}

namespace {

// Whether the text holds the word: a mark or a character, mostly, in a word of a few bytes, which
// a walk of its bytes tells sooner than a search would.
bool holds_text(const char* text, std::string_view word) {
    if (word.size() != 1) return std::string_view(text).find(word) != std::string_view::npos;
    for (; *text != '\0'; ++text)
        if (*text == word[0]) return true;
    return false;
}

// The last words that mentions_0 found without the word: the noun phrase readers ask whether the
// words hold a title mark, each rule that reads an owner's title asking it again of the same
// words. What the walk read lies below the end that `kept` keeps; once that memory has been given
// back, the words are forgotten.
struct LastWithout {
    Value words = nil_value;
    Value word = empty_text_value;
    Machine::KeptMemory kept;  // of no machine, till a walk finds none
};

// The walk of mentions_0, where the words and word are not the last ones found without it.
[[gnu::noinline]] bool walk_for_mention(Machine& m, Value* args, LastWithout& last) {
    const Heap& heap = m.heap();
    const std::string_view word = heap.text_view(args[1]);
    if (word.empty()) return true;
    // The lists still to walk: the words, and the segmentations of each ambiguous item met (kept
    // apart, so that words with none take no room). The last cell or item and the last text read
    // in working memory: objects that do not overlap, so that the one that begins last ends last.
    std::vector<Value> lists;
    Value last_cell = 0, last_text = 0;
    auto note = [](Value& last, Value handle) {
        if (!is_constant_handle(handle)) last = std::max(last, handle);
    };
    note(last_text, args[1]);
    for (Value list = args[0];;) {
        for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
            const Value item = heap.argument(list, 0);
            note(last_cell, list);
            note(last_cell, item);
            if (heap.alternative(item) == alt_single) {
                const Value text = heap.argument(item, 0);
                if (holds_text(heap.text(text), word)) return true;
                note(last_text, text);
                continue;
            }
            for (Value alts = heap.argument(item, 0); heap.alternative(alts) == alt_cons;
                 alts = heap.argument(alts, 1)) {
                note(last_cell, alts);
                lists.push_back(heap.argument(alts, 0));
            }
        }
        if (lists.empty()) break;
        list = lists.back();
        lists.pop_back();
    }
    // A cell takes 12 bytes, an item 8; a text its bytes and its NUL.
    std::uint32_t reach = last_cell == 0 ? 0 : last_cell + 12;
    if (last_text != 0)
        reach = std::max(reach, last_text + static_cast<std::uint32_t>(heap.text_view(last_text).size()) + 1);
    last = {args[0], args[1], m.keep_memory(reach)};
    return false;
}

}  // namespace

bool mentions_0(Machine& m, Value* args, std::uint32_t) {
    LastWithout& last = m.native_state<LastWithout>();
    if (args[0] == last.words && args[1] == last.word && m.still_kept(last.kept)) return false;
    return walk_for_mention(m, args, last);
}

bool searchkey_0(Machine& m, Value* args, std::uint32_t) {
    WordList w(m);
    return give(w, args, anywhere_key_kept(w, args[0], w.text(args[1])));
}

}  // namespace talmo::natives::global
