// Which rules of a relation are worth trying for a call. Many rules of the grammar begin by
// requiring that an argument is a certain word ("Role is predicator") or that a word list begins
// with one (在 …). The index reads those requirements from a relation's rule heads and files each
// such rule under its word: the compiler works it out for the whole program (plan), which the
// machine reads in relation by relation at first calls. A call then tries, in their order, only
// the rules filed under its own word and the rules that require none. A rule whose body begins by
// testing that such a word is one of a constant list is filed under each word of the list. Every
// rule left out would have failed in its head or in that test, before it did anything else, so
// answers, their order and the facts are the same as without the index.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/program.h"
#include "engine/model/types.h"
#include "engine/text/text.h"

namespace talmo {

// An allocator whose containers leave the room they grow by as it was allocated, for tables that
// are written in place later: a large one then costs nothing until it is written.
template <typename T>
struct Uncleared {
    using value_type = T;
    Uncleared() = default;
    template <typename U>
    Uncleared(const Uncleared<U>&) noexcept {}
    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* at, std::size_t n) noexcept { std::allocator<T>{}.deallocate(at, n); }
    template <typename U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const Uncleared&, const Uncleared&) { return true; }
};

// An allocator whose room is all zeros and is not cleared again as a container grows into it:
// a large table of which little is written then costs little more than what is written.
template <typename T>
struct Zeroed : Uncleared<T> {
    using value_type = T;
    Zeroed() = default;
    template <typename U>
    Zeroed(const Zeroed<U>&) noexcept {}
    T* allocate(std::size_t n) {
        void* room = std::calloc(n, sizeof(T));
        if (room == nullptr && n != 0) throw std::bad_alloc();
        return static_cast<T*>(room);
    }
    void deallocate(T* at, std::size_t) noexcept { std::free(at); }
    friend bool operator==(const Zeroed&, const Zeroed&) { return true; }
};

class RuleIndex {
public:
    static constexpr std::uint32_t end_of_list = 0xFFFFFFFFu;
    // The words of a range in the program's index (see read_in).
    static constexpr std::uint32_t range_words = 4;
    // Added to a rule's number or position among its relation's rules where its first test holds.
    static constexpr std::uint32_t passed_bit = 0x40000000u;
    // Whether the relation is the built-in membership test of a word in a list of texts.
    static bool is_membership(const RelationInfo& relation);

    // With `enabled` false every call gets all rules of its relation: the reference behaviour.
    // The lists hold each rule as `filed_as` has it, by rule (where a machine finds its head), or
    // without it as its number. Where a list holds a rule only because the word it was asked for
    // is one of those that the membership test beginning the rule's body names, the test holds
    // for every call that reaches the rule through it: such a rule is filed as `filed_as` has it
    // at the rule's number plus the number of rules, where it has that many more, a head that
    // may enter the body past the test; without `filed_as`, with passed_bit added to its number.
    // A program that holds its index (Program::index) has it read in at once; any other is
    // indexed relation by relation, at first calls.
    RuleIndex(const Program& program, const Heap& heap, bool enabled,
              std::vector<std::uint32_t> filed_as = {});

    // The index of every relation of the program, each group of a further way sorted, as words
    // for Program::index: what a machine would otherwise work out at first calls, in every
    // process. The lists of a word are still made when a call first brings the word.
    static std::vector<std::uint32_t> plan(const Program& program);

    // The position in lists() of the candidates for a call whose argument slots are args.
    // A relation is indexed at its first call, and the lists of a word, or of a group of a
    // further way, are made when a call first needs them; any of these may move lists(). It is
    // inlined into the machine's loop, so that the compiler keeps what it reads in registers.
    [[gnu::always_inline]] std::uint32_t candidates(std::uint32_t relation, const Value* args) {
        Entry& entry = lines_[relation].entry;
        if (entry.pending) [[unlikely]] {
            entry.pending = false;
            index_relation(relation);
        }
        if (entry.first.kind == KeyKind::none) return entry.all;
        std::uint32_t at = lookup(entry.first, args);
        for (std::uint32_t next = entry.first.next; next != end_of_list;) {
            if (next == tail_next) {
                if (at >= by_tail) at = lookup(seconds_[at - by_tail], args);
                break;
            }
            const std::uint32_t further = next + at;
            if (!seconds_[further].made) make_further(further);
            const Key& key = seconds_[further];
            at = lookup(key, args);
            next = key.next;
        }
        return at;
    }

    // The candidates of a call of a relation whose every rule may match any call, read without
    // the call's arguments; end_of_list for a relation that is indexed or has yet to be.
    std::uint32_t unindexed(std::uint32_t relation) const {
        const Entry& entry = lines_[relation].entry;
        return !entry.pending && entry.first.kind == KeyKind::none ? entry.all : end_of_list;
    }

    // The rules, as filed; each list of candidates ends with end_of_list.
    const std::uint32_t* lists() const { return lists_.data(); }
    // Whoever keeps places in lists() is told, with their old start, when they have moved to new
    // memory, before the call that moved them gives its position.
    using ListsMoved = void (*)(void* owner, const std::uint32_t* old_lists);
    void on_lists_moved(ListsMoved moved, void* owner) {
        lists_moved_ = moved;
        lists_owner_ = owner;
    }

    // Room of held_bytes, aligned to them, for the owner's record of each relation, in the line
    // of the cache of the relation's entry: the record of a relation lies line_bytes times its
    // number past the first, zeroed until the owner writes it.
    static constexpr std::size_t held_bytes = 32, line_bytes = 64;
    unsigned char* held_room() { return lines_.empty() ? nullptr : lines_.front().held; }

    // Every rule once, those of a relation together, in the order in which the lists of the
    // program's own index (Program::index, which plan() ends with it) are best walked: first the
    // rules that every list of their relation holds, in their order, then the others as the lists
    // first name them, so that the rules filed under one word or shape follow one another.
    // Without an index, rule order.
    static std::vector<std::uint32_t> walk_order(const Program& program);

private:
    enum class KeyKind : std::uint8_t {
        none,
        text,                // the argument is a text
        first_text,          // the argument is a list of texts: its first element
        first_single_word,   // the argument is a word list: its first item, a single word
        alternative,         // the argument is a structure: its alternative
        first_alternative,   // the argument is a list of structures: the alternative of the first
        second_single_word,  // the argument is a word list: its second item, a single word
        second_text,         // the argument is a list of texts: its second element
        // The argument is a list of structures: the text that is the first part of the first. A
        // way of this kind follows one by the first's alternative, in whose groups the calls all
        // bring that alternative, whose first part the rules filed take as a text.
        first_part_text,
        // The argument is a list: the alternative of its tail, 0 for a list without elements. A
        // rule that takes two elements apart, or one and the end, is filed by it.
        rest_alternative,
        // The argument is a structure: the alternative of one of its parts, the first to the
        // fifth (phrase(vp1(...), Role) by vp1). A way of these kinds follows one by the
        // argument's alternative, in whose groups the calls all bring that alternative, whose
        // parts the rules filed take apart.
        part1_alternative,
        part2_alternative,
        part3_alternative,
        part4_alternative,
        part5_alternative,
        // In the same way, the text that is one of its parts (noun("表現") by 表現).
        part1_text,
        part2_text,
        part3_text,
        part4_text,
        part5_text,
    };
    static_assert(max_arity == 5);
    static constexpr std::size_t kind_count = static_cast<std::size_t>(KeyKind::part5_text) + 1;
    static constexpr bool of_part(KeyKind kind) {
        return kind >= KeyKind::part1_alternative && kind <= KeyKind::part5_alternative;
    }
    static constexpr bool of_part_text(KeyKind kind) {
        return kind >= KeyKind::part1_text && kind <= KeyKind::part5_text;
    }
    static constexpr KeyKind part_kind(std::uint32_t part, KeyKind first = KeyKind::part1_alternative) {
        return static_cast<KeyKind>(static_cast<std::uint32_t>(first) + part);
    }
    // A way that no further way follows may have its group of the rules that require nothing,
    // and a shape way each of its groups, sorted once more, by the shape of a list's tail: its
    // Key has tail_next for next, and such a group's position, from by_tail on, names the Key of
    // the tail in seconds_.
    static constexpr std::uint32_t tail_next = 0xFFFFFFFEu;
    static constexpr std::uint32_t by_tail = 0x40000000u;
    static constexpr bool by_shape(KeyKind kind) {
        return kind == KeyKind::alternative || kind == KeyKind::first_alternative ||
               kind == KeyKind::rest_alternative || of_part(kind);
    }

    // A word filed in a key's table. The words of a key sit in a table of their own in slots_, a
    // power of two of slots: a search begins at the slot that the top bits of the text's hash,
    // mixed by a multiplication, name, and goes on slot after slot up to a free one, which has no
    // text. The stored hash spares reading the text of nearly every slot passed.
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position;
        const char* text;  // in the constant area: a rule's literal
    };

    // One way of reading a call: the argument, and what of it names the candidates. A lookup
    // gives a position: in lists(), or where a further way follows, the group to look up next.
    // The words of the text kinds are in slots_ from `at` on (2 to the power 32 - shift slots),
    // and `size` has the bit of each one's first word (first_word_bit); the positions by
    // alternative number of the alternative kinds are in alternatives_ from `at` on (size of
    // them).
    struct Key {
        KeyKind kind = KeyKind::none;
        bool made = true;
        std::uint8_t shift = 31;
        std::uint32_t argument = 0;
        std::uint32_t unkeyed = 0;  // for a call whose key no rule requires
        std::uint32_t at = 0;
        std::uint32_t size = 0;
        std::uint32_t next = end_of_list;  // where a further way follows: its Key of group 0 in seconds_
    };
    struct Way {
        KeyKind kind = KeyKind::none;
        std::uint32_t argument = 0;
    };

    struct Requirement {
        std::uint32_t argument;
        KeyKind kind;
        Value value;  // a literal text, an alternative number, or with one_of a list of texts
        bool one_of = false;
        bool empty = false;       // a list without elements, as 0
        bool first_test = false;  // from the membership test that the body begins with
    };
    // What the rules of a relation require, by their position in it: rule i's requirements are
    // all[start[i]] up to all[start[i + 1]].
    struct Needs {
        std::vector<Requirement> all;
        std::vector<std::uint32_t> start;
    };
    // The rules of those given (positions in the relation) sorted for a call read by key: group 0
    // holds the rules that require nothing, group 1 + k those filed under values[k] and the rules
    // that require nothing, each in their order. Only the groups of the words that calls bring
    // are ever tried, so a group's list is made when a call first needs it; until then what it
    // needs is kept in `sorted`: the rules that require nothing, and those filed under each
    // value, each in their order. For the text kinds hashes[k] is the hash of values[k].
    struct Sorted {
        std::uint32_t first_rule = 0;
        std::vector<std::uint32_t> unkeyed;
        std::vector<std::uint32_t> own_start;  // those of values[k] from own[own_start[k]] on
        std::vector<std::uint32_t> own;
        std::span<const std::uint32_t> own_of(std::uint32_t g) const {
            if (g == 0) return {};
            return {own.data() + own_start[g - 1], own.data() + own_start[g]};
        }
        template <typename Each>
        void each_rule(std::uint32_t g, Each each) const {
            merge(unkeyed, own_of(g), each);
        }
    };
    // The rules of a group in their order: those that require nothing merged with its own.
    template <typename Each>
    static void merge(std::span<const std::uint32_t> unkeyed, std::span<const std::uint32_t> own, Each each) {
        const std::uint32_t* a = unkeyed.data();
        const std::uint32_t* const a_end = a + unkeyed.size();
        const std::uint32_t* b = own.data();
        const std::uint32_t* const b_end = b + own.size();
        while (a != a_end && b != b_end) each((*a & ~passed_bit) < (*b & ~passed_bit) ? *a++ : *b++);
        for (; b != b_end; ++b) each(*b);
        for (; a != a_end; ++a) each(*a);
    }

    struct Grouping {
        std::vector<Value> values;
        std::vector<std::uint32_t> hashes;
        Sorted sorted;
    };
    // The groups of a way whose rules are sorted again, each by a further way of its own, when a
    // call first needs it: what the rules require, the ways already taken, and until then the
    // groups themselves.
    struct Waiting {
        std::shared_ptr<const Needs> needs;
        Sorted groups;
        std::vector<Way> taken;
        std::uint32_t arity = 0;
        std::uint32_t first_next = 0;  // the Key of group 0 in seconds_
        std::uint32_t left = 0;        // groups not sorted yet
    };
    // The way that leaves out the most of the rules given (positions in the relation), other
    // than those taken, and what it saves: a call's word is seldom one that the rules name, so a
    // word way leaves out about every rule it files; a call's shape is nearly always one of a
    // few, so a shape way leaves out its rules times (1 - 1/distinct shapes).
    struct Choice {
        Way way;
        std::uint32_t count = 0;
        double saving = 0;
        double next_saving = 0;  // of the way that would pay most after it
    };
    Choice choose(const Needs& needs, std::span<const std::uint32_t> rules, std::span<const Way> taken,
                  std::uint32_t arity, bool tail_too = false, bool tail_only = false);
    // Where it pays, a Key of a list's tail for the rules given (those that require no word of a
    // last way), added to seconds_, and its place as a position (from by_tail on); else
    // end_of_list.
    std::uint32_t tail_key(const Needs& needs, std::span<const std::uint32_t> rules,
                           std::span<const Way> taken, std::uint32_t first_rule, std::uint32_t arity);

    // A relation is read in up to three ways: the rules of a group of one way are sorted again by
    // the way that leaves out most of them, where that is enough to pay (Role is "subject", then
    // the first word is 在, then the second is 過). Until its group is sorted, a Key of a further
    // way holds in `at` its Waiting in waiting_. An entry fills half a cache line, and never two.
    struct alignas(32) Entry {
        Key first;
        std::uint32_t all = 0;  // every rule
        bool pending = false;   // to be indexed at its first call
    };
    static_assert(sizeof(Entry) == 32);
    // A relation's entry shares its line of the cache with the owner's record of the relation
    // (held_room), which a call reads first: an indexed call then finds both in one line.
    struct alignas(64) Line {
        Entry entry;
        alignas(32) unsigned char held[held_bytes];
    };
    static_assert(sizeof(Line) == line_bytes);

    // A word's group, which is made when a call first brings the word, is settled here, where a
    // word is found: a call of a word no rule names pays nothing for it.
    [[gnu::always_inline]] std::uint32_t lookup(const Key& key, const Value* args) {
        // One dispatch on the kind, which finds the text, then one search of the key's words.
        const char* text;
        switch (key.kind) {
            case KeyKind::none:
                return key.unkeyed;
            case KeyKind::alternative:
                return of_alternative(key, heap_.alternative(args[key.argument]));
            case KeyKind::first_alternative: {
                const Value value = args[key.argument];
                // A list without a first element has the alternative of no rule, 0.
                if (heap_.alternative(value) != alt_cons) return of_alternative(key, 0);
                return of_alternative(key, heap_.alternative(heap_.argument(value, 0)));
            }
            case KeyKind::text:
                text = heap_.text(args[key.argument]);
                break;
            case KeyKind::first_text: {
                const Value value = args[key.argument];
                if (heap_.alternative(value) != alt_cons) return key.unkeyed;
                text = heap_.text(heap_.argument(value, 0));
                break;
            }
            case KeyKind::first_single_word: {
                const Value value = args[key.argument];
                if (heap_.alternative(value) != alt_cons) return key.unkeyed;
                const Value item = heap_.argument(value, 0);
                if (heap_.alternative(item) != sen::single) return key.unkeyed;
                text = heap_.text(heap_.argument(item, 0));
                break;
            }
            case KeyKind::second_single_word: {
                const Value value = args[key.argument];
                if (heap_.alternative(value) != alt_cons) return key.unkeyed;
                const Value rest = heap_.argument(value, 1);
                if (heap_.alternative(rest) != alt_cons) return key.unkeyed;
                const Value item = heap_.argument(rest, 0);
                if (heap_.alternative(item) != sen::single) return key.unkeyed;
                text = heap_.text(heap_.argument(item, 0));
                break;
            }
            case KeyKind::second_text: {
                const Value value = args[key.argument];
                if (heap_.alternative(value) != alt_cons) return key.unkeyed;
                const Value rest = heap_.argument(value, 1);
                if (heap_.alternative(rest) != alt_cons) return key.unkeyed;
                text = heap_.text(heap_.argument(rest, 0));
                break;
            }
            case KeyKind::rest_alternative: {
                const Value value = args[key.argument];
                if (heap_.alternative(value) != alt_cons) return of_alternative(key, 0);
                return of_alternative(key, heap_.alternative(heap_.argument(value, 1)));
            }
            case KeyKind::first_part_text: {
                const Value value = args[key.argument];
                if (heap_.alternative(value) != alt_cons) return key.unkeyed;
                text = heap_.text(heap_.argument(heap_.argument(value, 0), 0));
                break;
            }
            default:
                return of_part_way(key, args);
        }
        return of_word(key, text);
    }
    // The ways by a part of a structure, which few calls take, out of the dispatch on the kind:
    // that stays as small as it was without them.
    [[gnu::noinline]] std::uint32_t of_part_way(const Key& key, const Value* args) {
        const auto kind = static_cast<std::uint32_t>(key.kind);
        const auto text_at = static_cast<std::uint32_t>(KeyKind::part1_text);
        const auto shape_at = static_cast<std::uint32_t>(KeyKind::part1_alternative);
        const Value value = args[key.argument];
        if (kind >= text_at && kind < text_at + max_arity)
            return of_word(key, heap_.text(heap_.argument(value, static_cast<int>(kind - text_at))));
        if (kind >= shape_at && kind < shape_at + max_arity)
            return of_alternative(
                key, heap_.alternative(heap_.argument(value, static_cast<int>(kind - shape_at))));
        return key.unkeyed;
    }
    std::uint32_t of_alternative(const Key& key, Value alternative) const {
        return alternative < key.size ? alternatives_[key.at + alternative] : key.unkeyed;
    }
    [[gnu::always_inline]] std::uint32_t of_word(const Key& key, const char* text) {
        // Most calls bring a word that no rule names: the bits of the first words of those that
        // do tell most of them apart before the hash.
        std::uint32_t first;
        std::memcpy(&first, text, 4);
        if ((key.size & first_word_bit(first)) == 0) return key.unkeyed;
        // A text longer than every word filed is none of them. The rest of a sentence, cut a key
        // at a time, is mostly such a text: hashed whole, each cut would read it to its end.
        std::uint32_t hash;
        if (!text_hash_within(text, longest_filed_words_, hash)) return key.unkeyed;
        const Slot* slots = slots_.data() + key.at;
        const std::uint32_t mask = 0xFFFFFFFFu >> key.shift;
        for (std::uint32_t i = slot_of(hash, key.shift);; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.text == nullptr) return key.unkeyed;
            if (slot.hash == hash && same_text(slot.text, text)) {
                if (slot.position >= unmade) [[unlikely]]
                    return make_group(slots_[key.at + i]);
                return slot.position;
            }
        }
    }
    // The hash of a text under which the index files it, taken in the pass that finds its end.
    // Four bytes at a time: texts are padded to whole words and working memory keeps room past
    // its top, so the word that holds the NUL can be read whole; its bytes after the NUL are left
    // out.
    static std::uint32_t text_hash(const char* text) {
        std::uint32_t hash = 2166136261u;
        for (;; text += 4) {
            std::uint32_t word;
            std::memcpy(&word, text, 4);
            if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
                return (hash ^ text::before_nul(word, nuls)) * 16777619u;
            }
            hash = (hash ^ word) * 16777619u;
        }
    }
    // text_hash() of a text that ends within `words` words, read no further; false for a longer
    // one.
    static bool text_hash_within(const char* text, std::uint32_t words, std::uint32_t& hash) {
        hash = 2166136261u;
        for (std::uint32_t read = 0; read < words; ++read, text += 4) {
            std::uint32_t word;
            std::memcpy(&word, text, 4);
            if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
                hash = (hash ^ text::before_nul(word, nuls)) * 16777619u;
                return true;
            }
            hash = (hash ^ word) * 16777619u;
        }
        return false;
    }
    // The words that text_hash() reads of a text, its NUL's word included.
    static std::uint32_t hashed_words(const char* text) {
        return static_cast<std::uint32_t>(std::strlen(text) / 4 + 1);
    }
    // One of 32 bits for a text's first word, its bytes from a NUL on left out.
    static std::uint32_t first_word_bit(std::uint32_t word) {
        if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) word = text::before_nul(word, nuls);
        return std::uint32_t{1} << ((word * 0x9E3779B1u) >> 27);
    }
    // Texts are short: a loop of their own is quicker than a call of the library's compare. Four
    // bytes at a time, as text_hash() reads them (both texts begin a word and are padded to whole
    // words): the word that holds a's NUL is compared through the NUL, and no further.
    static bool same_text(const char* a, const char* b) {
        for (;; a += 4, b += 4) {
            std::uint32_t x, y;
            std::memcpy(&x, a, 4);
            std::memcpy(&y, b, 4);
            if (const std::uint32_t nuls = text::nul_bits(x); nuls != 0)
                return ((x ^ y) & (nuls ^ (nuls - 1))) == 0;
            if (x != y) return false;
        }
    }
    static std::uint32_t slot_of(std::uint32_t hash, std::uint8_t shift) {
        return (hash * 0x9E3779B1u) >> shift;
    }
    // The shift for a table with room for count texts, at most half full.
    static std::uint8_t table_shift(std::size_t count);

    // The words of saved()'s tables, as their header has them (0 for too few words).
    static std::size_t saved_size(std::span<const std::uint32_t> words);
    // walk_order() worked out from saved()'s words.
    static std::vector<std::uint32_t> order_of(const Program& program, std::span<const std::uint32_t> saved);

    void requirements(const RuleInfo& rule, const RelationInfo& relation, std::vector<Requirement>& found);
    void index_relation(std::uint32_t relation);
    void group(const Needs& needs, std::span<const std::uint32_t> rules, KeyKind kind, std::uint32_t argument,
               Grouping& grouping);
    // Positions in lists() (or, for the first of two ways, groups of the second) for a grouping,
    // as place(g, in_slots) gives them for each group g in turn, kept in slots_ or alternatives_.
    template <typename Place>
    void fill(Key& key, const Grouping& grouping, Place place);
    std::uint32_t add_group(std::uint32_t first_rule, std::span<const std::uint32_t> unkeyed,
                            std::span<const std::uint32_t> own);
    std::uint32_t make_group(Slot& slot);
    // `shaped` holds, for a shape way, the tail's Key of each group other than 0 where it has
    // one (end_of_list where not).
    void fill_lazily(Key& key, Grouping& grouping, std::uint32_t unkeyed = end_of_list,
                     std::span<const std::uint32_t> shaped = {});
    std::uint32_t filed(std::uint32_t rule) const {
        if (filed_as_.empty()) return rule;
        const std::uint32_t number = rule & ~passed_bit;
        return filed_as_[(rule & passed_bit) != 0 && filed_as_.size() > program_.rule_count
                             ? number + program_.rule_count
                             : number];
    }
    void file_rules(Key& key, const Needs& needs, std::shared_ptr<const Needs> shared,
                    std::span<const std::uint32_t> rules, std::vector<Way> taken, std::uint32_t first_rule,
                    std::uint32_t arity, double further_saving);
    void make_further(std::uint32_t further);
    // What plan() does with a machine's index, and what a machine does with it.
    void make_all();
    std::vector<std::uint32_t> saved() const;
    bool load(std::span<const std::uint32_t> words);
    // What a key adds to the lists and the slots, from the program's words at range: the lists
    // from range[0] to range[1], and the filled slots range[2] to range[3].
    void read_in(const std::uint32_t* range);

    const Program& program_;
    const Heap& heap_;
    std::vector<Line> lines_;
    std::vector<Key> seconds_;
    std::vector<Waiting> waiting_;
    std::vector<Slot, Zeroed<Slot>> slots_;
    // The most words that text_hash() reads of any text in slots_ so far: a text is filed in a
    // slot before any call can be looked up by it.
    std::uint32_t longest_filed_words_ = 0;
    std::vector<std::uint32_t> alternatives_;
    // What the groups of a word key are made from, kept in kept_words_ for those yet to be made:
    // at `head` the relation's first rule, how many rules require nothing, and those rules; then
    // for each group (and one past the last) a pair: `head`, and where the group's own rules
    // begin (the last pair: where those of the last end). A word's slot whose group is yet to be
    // made holds unmade plus the place of its pair.
    static constexpr std::uint32_t unmade = 0x80000000u;
    std::vector<std::uint32_t> kept_words_;
    // Those of an index read from the program, which stay there: its entries, slots, what its
    // word groups are made from, and lists. A relation's slots and lists are read in from them
    // at its first call; until then their room is left as it was allocated.
    const std::uint32_t* program_entries_ = nullptr;
    const std::uint32_t* program_seconds_ = nullptr;
    const std::uint32_t* program_filled_ = nullptr;
    const std::uint32_t* program_kept_ = nullptr;
    const std::uint32_t* program_lists_ = nullptr;
    // For plan(): what each relation's first key and each further key adds to the lists and the
    // slots, and the slots filled, four words each.
    std::vector<std::uint32_t> ranges_, further_ranges_, filled_;
    std::vector<bool> is_membership_;  // by relation: the built-in test that a text is in a list
    std::vector<std::uint32_t, Uncleared<std::uint32_t>> lists_;
    ListsMoved lists_moved_ = nullptr;
    void* lists_owner_ = nullptr;
    std::vector<std::uint32_t> filed_as_;

    // The argument itself, its first element, the word of its first item, its tail, the first
    // element of the tail, the word of that item, the first part of a first element that is a
    // structure (but for a word list's single word), a part of the argument, a structure or a text.
    enum class Holds : std::uint8_t {
        argument,
        first,
        first_word,
        rest,
        second,
        second_word,
        first_part,
        part
    };
    struct Origin {
        Holds holds;
        std::uint32_t argument;
        Value alternative = 0;   // for first_part: the first element's; for part: the argument's
        std::uint32_t part = 0;  // for part: which
    };
    struct SlotOrigin {
        std::uint32_t walk = 0;  // the walk of a head that set it
        Origin origin{};
    };
    // Kept from one use to the next, for their room: which slots of a head hold what, and the
    // group of each word or alternative met while grouping.
    std::vector<SlotOrigin> origin_;
    std::uint32_t walk_ = 0;
    std::vector<Slot> word_groups_;
    std::vector<std::uint32_t> shape_groups_;
    // A rule that requires something in the way grouped, and what.
    struct Keyed {
        std::uint32_t rule;
        const Requirement* need;
    };
    struct Scratch {
        std::vector<Keyed> keyed;  // the rules that require something in the way grouped
        std::vector<std::uint32_t> groups_start, groups, next;
        Grouping grouping;  // one that is filled and then let go
        // Those of index_relation: what the rules require, the counts of each way, the shapes
        // met in each, the rule that last counted in each, and every rule of the relation.
        Needs needs;
        std::vector<std::uint32_t> counts, seen, all;
        std::vector<std::vector<Value>> shapes;
        std::span<const std::uint32_t> all_of(std::uint32_t count) {
            all.resize(count);
            for (std::uint32_t i = 0; i < count; ++i) all[i] = i;
            return all;
        }
    } scratch_;
};

}  // namespace talmo
