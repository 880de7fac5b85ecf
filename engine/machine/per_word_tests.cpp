// Relations that the rules call at nearly every word, written here in C++ for the optimized
// build: the time-budget test at the start of every recogniser, the dictionary feature test, and
// the next word of a word list when it is a plain one. Each reads the same kinds of fact as its
// rules and asks the clock as often, so the memory of failed calls sees the same reads; the
// reference build runs the rules themselves.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/machine/time_budget.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
namespace {

// An enumeration over the facts of one kind whose first argument is given, or over all of them
// (given_mask 0), closed however the test ends.
class Scan {
public:
    Scan(FactStore& facts, FactKind kind, std::uint32_t given_mask, std::span<const Value> given)
        : facts_(facts), cursor_(facts.open_if_any(kind, given_mask, given)) {}
    ~Scan() {
        if (cursor_ != FactStore::no_cursor) facts_.close(cursor_);
    }
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;

    bool next(std::span<Value> args, std::uint32_t wanted = ~0u) {
        return cursor_ != FactStore::no_cursor && facts_.next(cursor_, args, false, wanted);
    }

private:
    FactStore& facts_;
    // no_cursor when nothing was there to walk: a read all the same.
    const FactStore::CursorId cursor_;
};

// The letters in argument `field` of the word's facts of kind, read as the rules read them. Out of
// line: the feature test nearly always finds them kept.
[[gnu::noinline]] LetterCache::Letters read_letters(Machine& m, FactKind kind, Value word,
                                                    std::uint32_t field) {
    FactStore& facts = m.facts();
    LetterCache::Letters letters;
    if (facts.word_indexed(kind)) {
        // The one read of the word that the rules make; its texts are looked at where they lie.
        // The longest takes for a moment the room in working memory that its copy took, so that
        // the memory grows, or runs out, where it would.
        facts.note_word_read(kind, word);
        std::size_t longest = 0;
        bool any = false;
        for (std::uint32_t fact = facts.first_fact_of_word(kind, m.heap().text(word));
             fact != FactStore::no_fact;
             fact = facts.next_fact_of_word(fact)) {
            const std::string_view text = facts.stored_text(fact, field);
            letters.add(text);
            longest = std::max(longest, text.size());
            any = true;
        }
        if (any) {
            WorkingMemory& memory = m.memory();
            const std::uint32_t mark = memory.top();
            memory.allocate(std::uint64_t{longest} + 1);
            memory.set_top(mark);
        }
        return letters;
    }
    std::array<Value, max_fact_arity> args;
    args[0] = word;
    const auto arity = static_cast<std::size_t>(fact_kind_info(kind).arity);
    const std::span<Value> answer(args.data(), arity);
    WorkingMemory& memory = m.memory();
    const std::uint32_t mark = memory.top();
    Scan entries(facts, kind, 1, std::span<const Value>(args.data(), 1));
    while (entries.next(answer, 1u << field)) {
        letters.add(m.heap().text_view(args[field]));
        memory.set_top(mark);
    }
    return letters;
}

struct Lookup {
    FactKind kind;
    std::uint32_t field;
};

struct Reading {
    std::string_view word_class;
    std::array<Lookup, LetterCache::max_lookups> lookups;
    std::uint32_t count;
};

// A verb: its transitive entry, the marks of each transitive meaning, its intransitive entry.
constexpr std::array<Reading, 9> readings{{
    {"conjunction", {{{f_conj_property0, 1}}}, 1},
    {"adjective", {{{f_adj_property0, 1}}}, 1},
    {"verbvt", {{{f_vt_property0, 1}}}, 1},
    {"verbvi", {{{f_vi_property0, 1}}}, 1},
    {"verb", {{{f_vt_property0, 1}, {f_vt_property, 2}, {f_vi_property0, 1}}}, 3},
    {"adverb", {{{f_adv_property0, 1}}}, 1},
    {"noun", {{{f_noun_property0, 1}}}, 1},
    {"preposition", {{{f_prep_property0, 1}}}, 1},
    {"void", {{{f_void_property0, 1}}}, 1},
}};

// The first four bytes of a text as one number, the first lowest. Every name of a class has four
// at least; a stored text may be read up to three bytes past its NUL.
constexpr std::uint32_t front_word(const char* text) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

// Whether a stored text is the name, compared without measuring the text: a shorter one differs
// at its own NUL.
bool text_is(const char* text, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (text[i] != name[i]) return false;
    }
    return text[name.size()] == '\0';
}

// Where the reading of that class stands in the table.
consteval std::size_t reading_at(std::string_view word_class) {
    std::size_t at = 0;
    while (readings[at].word_class != word_class) ++at;
    return at;
}

// The kind of each reading's first place, and where the verb's reading stands, for the usual test.
constexpr std::array<FactKind, readings.size()> first_kinds = [] {
    std::array<FactKind, readings.size()> kinds{};
    for (std::size_t i = 0; i < readings.size(); ++i) kinds[i] = readings[i].lookups[0].kind;
    return kinds;
}();
constexpr std::uint32_t verb_at = reading_at("verb");
static_assert([] {
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (i != verb_at && readings[i].count != 1) return false;
    }
    return true;
}());

// The reading of a word class, or null: told by the first four bytes, then the rest compared.
const Reading* reading_of(const char* word_class) {
    auto whole = [&](std::size_t at) -> const Reading* {
        return text_is(word_class + 4, readings[at].word_class.substr(4)) ? &readings[at] : nullptr;
    };
    switch (front_word(word_class)) {
        case front_word("conj"):
            return whole(reading_at("conjunction"));
        case front_word("adje"):
            return whole(reading_at("adjective"));
        case front_word("verb"):
            if (word_class[4] == '\0') return &readings[reading_at("verb")];
            return whole(word_class[5] == 't' ? reading_at("verbvt") : reading_at("verbvi"));
        case front_word("adve"):
            return whole(reading_at("adverb"));
        case front_word("noun"):
            return whole(reading_at("noun"));
        case front_word("prep"):
            return whole(reading_at("preposition"));
        case front_word("void"):
            return whole(reading_at("void"));
        default:
            return nullptr;
    }
}

// The budget test over every start time and every limit, as its rules walk them: for a store that
// holds other than one of each.
[[gnu::noinline]] bool any_limit_reached(Machine& m) {
    FactStore& facts = m.facts();
    WorkingMemory& memory = m.memory();
    const std::uint32_t mark = memory.top();
    std::array<Value, 3> start{};
    Scan starts(facts, f_init_time, 0, {});
    while (starts.next(start)) {
        const std::array<Value, 3> time = time_now(m);
        std::array<Value, 1> limit{};
        Scan limits(facts, f_time_limit, 0, {});
        while (limits.next(limit)) {
            if (limit_reached(limit[0], start, time)) {
                memory.set_top(mark);
                return true;
            }
        }
    }
    memory.set_top(mark);
    return false;
}

// One start and one limit, read from the store and kept.
[[gnu::noinline]] bool one_limit_reached(Machine& m) {
    FactStore& facts = m.facts();
    std::array<Value, 3> start{};
    std::array<Value, 1> limit{};
    facts.first(f_init_time, start);
    const std::array<Value, 3> time = time_now(m);
    facts.first(f_time_limit, limit);
    m.budget() = {true,
                  facts.epoch(),
                  facts.last_change(f_init_time),
                  facts.last_change(f_time_limit),
                  start,
                  limit[0],
                  start[0] * 3600 + start[1] * 60 + start[2],
                  start[1] * 60 + start[2]};
    return limit_reached(limit[0], start, time);
}

}  // namespace

bool check_counter_0(Machine& m, Value*, std::uint32_t) {
    if (budget_kept(m)) return kept_limit_reached(m);
    const FactStore& facts = m.facts();
    if (facts.count(f_init_time) == 1 && facts.count(f_time_limit) == 1) return one_limit_reached(m);
    return any_limit_reached(m);
}

namespace {

// The letters of lookup `at` kept for the word, if they still hold: read since the last change of
// its kind, or since the last change that could alter them (the rules add facts of a kind for
// one word after another, which leaves the letters of the others as they were).
const LetterCache::Letters* kept_letters(Machine& m, Value word, FactKind kind, LetterCache::Entry& kept,
                                         std::uint32_t at, std::uint32_t changed) {
    if (const LetterCache::Letters* known = kept.letters(at, changed)) return known;
    if (!kept.knows(at)) return nullptr;
    return kept.letters_still(at, changed, m.facts().last_word_change(kind, m.heap().text(word)));
}

// Whether an entry of the word in the class of the reading has the letter, from lookup `first` on:
// each lookup's letters kept for the word when they still hold (counted as the read the walk
// would have made), else read and kept.
[[gnu::noinline]] bool has_letter_from(Machine& m, Value word, unsigned char letter, const Reading& reading,
                                       LetterCache::Entry* kept, std::uint32_t first) {
    FactStore& facts = m.facts();
    for (std::uint32_t i = first; i < reading.count; ++i) {
        const Lookup& lookup = reading.lookups[i];
        // Letters of a kind whose word reads are followed are kept a stamp early, so that the
        // tests that find them kept without this walk, counting a read of the whole kind, do not.
        const std::uint32_t changed =
            facts.last_change(lookup.kind) - (facts.word_reads_followed(lookup.kind) ? 1 : 0);
        if (const LetterCache::Letters* known =
                kept != nullptr ? kept_letters(m, word, lookup.kind, *kept, i, changed) : nullptr) {
            facts.note_word_read(lookup.kind, word);
            if (known->has(letter)) return true;
            continue;
        }
        // Most words have no entry of the kind, which the store's filter mostly tells at once:
        // then the read finds nothing.
        LetterCache::Letters letters;
        if (facts.word_indexed(lookup.kind) &&
            (facts.count(lookup.kind) == 0 || !facts.may_hold_word(lookup.kind, m.heap().text(word)))) {
            facts.note_word_read(lookup.kind, word);
        } else {
            letters = read_letters(m, lookup.kind, word, lookup.field);
        }
        if (kept != nullptr) kept->keep(i, changed, letters);
        if (letters.has(letter)) return true;
    }
    return false;
}

// The same test where the word is kept, from lookup `first` on: the lookups whose letters still
// hold as they were kept, as they nearly all do, are answered here without the walk's frame,
// each counted as its read; the walk takes over at the first that does not.
[[gnu::noinline]] bool has_kept_letter(Machine& m, Value word, unsigned char letter, const Reading& reading,
                                       LetterCache::Entry& kept, std::uint32_t first) {
    FactStore& facts = m.facts();
    for (std::uint32_t i = first; i < reading.count; ++i) {
        const FactKind kind = reading.lookups[i].kind;
        const LetterCache::Letters* known = kept.letters(i, facts.last_change(kind));
        if (known == nullptr) return has_letter_from(m, word, letter, reading, &kept, i);
        facts.note_read(kind);
        if (known->has(letter)) return true;
    }
    return false;
}

// The verb's second and third places where the word is kept, as has_kept_letter tells them.
[[gnu::noinline]] bool has_kept_verb_letter(Machine& m, Value word, unsigned char letter,
                                            LetterCache::Entry& kept) {
    FactStore& facts = m.facts();
    constexpr const Reading& verb = readings[verb_at];
    static_assert(verb.count == 3);
    const LetterCache::Letters* second = kept.letters(1, facts.last_change(verb.lookups[1].kind));
    if (second == nullptr) return has_letter_from(m, word, letter, verb, &kept, 1);
    facts.note_read(verb.lookups[1].kind);
    if (second->has(letter)) return true;
    const LetterCache::Letters* third = kept.letters(2, facts.last_change(verb.lookups[2].kind));
    if (third == nullptr) return has_letter_from(m, word, letter, verb, &kept, 2);
    facts.note_read(verb.lookups[2].kind);
    return third->has(letter);
}

// The feature test of a word whose entry was not found by the class's handle and its first bytes.
[[gnu::noinline]] bool has_letter_of_class(Machine& m, const Value* args, const char* word) {
    const Reading* reading = reading_of(m.heap().text(args[0]));
    if (reading == nullptr) return false;
    LetterCache& cache = m.letters();
    LetterCache::Entry* kept =
        cache.entry(static_cast<std::uint32_t>(reading - readings.data()), LetterCache::Word(word));
    const auto letter = static_cast<unsigned char>(args[2]);
    if (kept == nullptr) return has_letter_from(m, args[1], letter, *reading, nullptr, 0);
    if (is_constant_handle(args[0])) cache.remember(args[0], word, kept);
    // A word new to the cache has nothing kept to look at first.
    if (!kept->knows_any()) return has_letter_from(m, args[1], letter, *reading, kept, 0);
    return has_kept_letter(m, args[1], letter, *reading, *kept, 0);
}

// The test from the first place where the word's letters there are not kept as they were read.
// Apart, with the arguments read again there, so that the usual test needs no frame of registers.
[[gnu::noinline]] bool first_place_missed(Machine& m, const Value* args, LetterCache::Entry& kept) {
    return has_letter_from(
        m, args[1], static_cast<unsigned char>(args[2]), readings[kept.reading()], &kept, 0);
}

}  // namespace

// Class, Word, Letter, Words: the word is one of Words, or an entry of the word in that class
// has the letter.
bool replaced_by_dic_0(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const char* word = heap.text(args[1]);
    for (Value list = args[3]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        const char* element = heap.text(heap.argument(list, 0));
        if (element[0] == word[0] && text::same_text(element, word)) return true;
    }
    // The letters of all the word's entries in each place of the class are kept until a fact of
    // its kind changes. A class named by the rules is a constant, so its handle tells its reading:
    // the word's entry is found again by the handle and the word's first bytes, once its text is
    // seen to be the same, and usually all that the test needs is kept there.
    if (!is_constant_handle(args[0])) return has_letter_of_class(m, args, word);
    LetterCache::Entry* kept = m.letters().recent(args[0], word);
    if (kept == nullptr) return has_letter_of_class(m, args, word);
    const std::uint32_t at = kept->reading();
    FactStore& facts = m.facts();
    // Every class but the verb looks in one place, the first.
    const FactKind kind = first_kinds[at];
    const LetterCache::Letters* known = kept->letters(0, facts.last_change(kind));
    if (known == nullptr) return first_place_missed(m, args, *kept);
    facts.note_read(kind);
    if (known->has(static_cast<unsigned char>(args[2]))) return true;
    return at == verb_at && has_kept_verb_letter(m, args[1], static_cast<unsigned char>(args[2]), *kept);
}

namespace {

// For a class that looks in one place, as all but the verb do: its letters kept for the word as
// they were read, counted as the read; else null.
const LetterCache::Letters* kept_one_place(Machine& m, const Reading& reading,
                                           const LetterCache::Entry& kept) {
    if (reading.count != 1) return nullptr;
    FactStore& facts = m.facts();
    const FactKind kind = reading.lookups[0].kind;
    const LetterCache::Letters* known = kept.letters(0, facts.last_change(kind));
    if (known != nullptr) facts.note_read(kind);
    return known;
}

// The rest of the test below where the word was not found by its first bytes, or its letters are
// not kept as they were read: apart, so that the usual test needs no frame of registers.
[[gnu::noinline]] bool class_letter_looked_up(Machine& m, const Reading& reading, Value key, const char* text,
                                              Value word, unsigned char letter, LetterCache::Entry* kept) {
    if (kept == nullptr) {
        LetterCache& cache = m.letters();
        kept = cache.entry(static_cast<std::uint32_t>(&reading - readings.data()), LetterCache::Word(text));
        if (kept == nullptr) return has_letter_from(m, word, letter, reading, nullptr, 0);
        cache.remember(key, text, kept);
        if (const LetterCache::Letters* known = kept_one_place(m, reading, *kept)) return known->has(letter);
    }
    return has_kept_letter(m, word, letter, reading, *kept, 0);
}

}  // namespace

// The feature test of a C++ version that names the class itself, as a rule's test with no words
// of its own: the same letters, found with the same reads. The word's entry is found again by
// its first bytes, filed under a number of the class's reading that no constant class handle can be.
bool has_class_letter(Machine& m, const char* word_class, Value word, unsigned char letter) {
    const Reading* reading = reading_of(word_class);
    if (reading == nullptr) return false;
    const Value key = static_cast<Value>(reading - readings.data()) + 1;
    const char* text = m.heap().text(word);
    LetterCache::Entry* kept = m.letters().recent(key, text);
    if (kept != nullptr) {
        if (const LetterCache::Letters* known = kept_one_place(m, *reading, *kept)) return known->has(letter);
    }
    return class_letter_looked_up(m, *reading, key, text, word, letter, kept);
}

// Word, Words, Rest, for a word list that begins with a plain word: that word and the rest, the
// one answer of the rules there. No words at all, as the recognisers often ask at a phrase's end,
// fail every rule at its head. A list that begins with an ambiguous stretch is left to the rules.
bool handle_word_0_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value words = args[1];
    if (heap.alternative(words) != alt_cons) {
        m.quick_call_fails();
        return false;
    }
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return false;
    args[0] = heap.argument(item, 0);
    args[2] = heap.argument(words, 1);
    return true;
}

}  // namespace talmo::natives::global
