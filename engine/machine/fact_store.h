// The fact store: for every fact kind one ordered chain of facts, kept outside working memory.
//
// An enumeration is a cursor that points past the fact it yielded last. A fact added at the end
// is reached when, at that moment, the cursor is not at the end; a fact added at the front is
// never reached by a running enumeration; a fact removed while a cursor points at it is skipped.
// Facts whose first argument is a text are also chained by that text, so that a read that gives
// the word visits only that word's facts, with exactly the answers and order of a full walk.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/room.h"
#include "engine/model/fact_kinds.h"
#include "engine/text/text.h"

namespace talmo {

class FactStore {
public:
    using CursorId = std::uint32_t;

    explicit FactStore(Heap& heap);
    ~FactStore();
    // Asked before the store's pools take more room, with the bytes of the new room. It may throw,
    // before anything has changed.
    void check_room_with(RoomCheck check) { room_check_ = check; }
    FactStore(const FactStore&) = delete;
    FactStore& operator=(const FactStore&) = delete;

    // args holds one value per argument of the kind, in the heap; the fact keeps a copy.
    void add_last(FactKind kind, std::span<const Value> args);
    void add_first(FactKind kind, std::span<const Value> args);
    // As add_last and add_first, unless a fact of the kind equal to args in every argument (by
    // content) is there already: then nothing changes. Either way it is a read, of the word's
    // facts for a kind chained by its word and else of the kind, since what it does depends on
    // them. True when it added the fact.
    bool add_last_new(FactKind kind, std::span<const Value> args) {
        if (holds(kind, args)) return false;
        add_last(kind, args);
        return true;
    }
    bool add_first_new(FactKind kind, std::span<const Value> args) {
        if (holds(kind, args)) return false;
        add_first(kind, args);
        return true;
    }
    // Whether a fact of the kind equal to args in every argument is there; a read, as above.
    bool holds(FactKind kind, std::span<const Value> args);
    // The same answer without counting as a read: for the trace, which must not change what the
    // memory of calls learns.
    bool holds_unread(FactKind kind, std::span<const Value> args);

    // Opens an enumeration over the facts of kind whose arguments equal the given ones: bit i of
    // given_mask says that argument i is given, its value in given[i]. The given values must stay
    // valid while the cursor is open.
    CursorId open(FactKind kind, std::uint32_t given_mask, std::span<const Value> given);
    // Opens as open() does when the read can yield a fact now; else it only counts as the read
    // and gives no_cursor. For a read that asks for its first answer before the facts change:
    // then it answers as the cursor open() gives would.
    CursorId open_if_any(FactKind kind, std::uint32_t given_mask, std::span<const Value> given);
    static constexpr CursorId no_cursor = 0xFFFFFFFFu;
    // The first answer of a read, as open_if_any() and next() give it, and in cursor the read
    // that gives the rest; no_cursor when it is at its end (at_end), as a read with a single
    // answer mostly is. False, with no cursor, when there is no answer: a read all the same.
    // It does not ask the word filter, which its caller mostly has asked already.
    bool first_answer(FactKind kind, std::uint32_t given_mask, std::span<const Value> given,
                      std::span<Value> args, bool remove, std::uint32_t wanted, CursorId& cursor);
    // The same for the read that most rules make: of a word-indexed kind, given its word alone,
    // not removing. The places in args of produced arguments whose bit in wanted is clear are
    // left as they are.
    bool first_answer_of_word(FactKind kind, Value word, std::span<Value> args, std::uint32_t wanted,
                              CursorId& cursor);
    // The same read in steps, for the machine, which mostly needs only the first: the word's first
    // fact of the kind (no_fact when it has none), whether the kind's chain goes on after it, so
    // that a cursor may be needed, and whether the word's does (word_goes_on). Counts as the read.
    static constexpr std::uint32_t no_fact = 0xFFFFFFFFu;
    struct WordFact {
        std::uint32_t fact;
        bool more;
        bool word_more;
    };
    // A word read again soon after, with no fact of its kind changed since, is told at once.
    WordFact first_of_word(FactKind kind, const char* text) {
        const WordFact* known = known_first_of_word(kind, text);
        return known != nullptr ? *known : look_up_first_of_word(kind, text);
    }
    // The same in two steps: the first gives the answer where it is known, as it mostly is for a
    // word read again soon after, and then counts the read; where it is not, the second looks it
    // up and counts the read.
    const WordFact* known_first_of_word(FactKind kind, const char* text) {
        if constexpr (filters_words) {
            // No word of a kind whose word reads are followed is known so.
            const KnownWord& known = known_words_[known_word_at(kind, text)];
            if (known.text == text && known.kind == kind && last_change_[kind] < known.stamp &&
                known.holds(text)) {
                note_read(kind);
                return &known.found;
            }
        }
        return nullptr;
    }
    [[gnu::noinline]] WordFact look_up_first_of_word(FactKind kind, const char* text);
    // The produced arguments of the fact whose bits in wanted are set, copied out as
    // first_answer_of_word() copies them, argument i to slots[places[i]]: straight to where the
    // reader keeps them. Nothing else is written.
    void copy_of_word(FactKind kind, std::uint32_t fact, std::uint32_t wanted, Value* slots,
                      const std::uint32_t* places);
    // The cursor that goes on with the read of the word after its first fact, as
    // first_answer_of_word() opens it.
    CursorId keep_reading_word(FactKind kind, std::uint32_t fact, Value word);
    [[gnu::noinline]] CursorId keep_reading_word_with_room(FactKind kind, std::uint32_t fact, Value word);
    // The same for a read that gives no argument, not removing: the kind's first fact, its
    // arguments copied as first_answer_of_word() copies the produced ones.
    bool first_answer_of_kind(FactKind kind, std::span<Value> args, std::uint32_t wanted, CursorId& cursor);
    // The same with argument i written to slots[places[i]], as copy_of_word() writes it.
    bool first_answer_of_kind(FactKind kind, std::uint32_t wanted, Value* slots, const std::uint32_t* places,
                              CursorId& cursor);
    // The next matching fact: its arguments are copied into working memory and written to
    // args (every argument, given ones too). With remove, the fact is also taken out of the store.
    // False when no further fact matches; the cursor stays open until closed. Produced arguments
    // whose bit in wanted is clear are not copied; their places in args hold 0.
    bool next(CursorId cursor, std::span<Value> args, bool remove, std::uint32_t wanted = ~0u);
    // The same without removal, for a reader that needs only some produced arguments: those whose
    // bit in kept is set are copied, and the other places in args are not written.
    bool next_kept(CursorId cursor, std::span<Value> args, std::uint32_t kept);
    // The same with argument i written to slots[places[i]], as copy_of_word() writes it.
    bool next_kept(CursorId cursor, std::uint32_t kept, Value* slots, const std::uint32_t* places);
    // The places of arguments written where they are, for the forms above that take places.
    static constexpr std::array<std::uint32_t, max_fact_arity> in_place = {0, 1, 2, 3, 4, 5, 6, 7};
    // True when the cursor can yield nothing more without further additions (used to avoid
    // leaving a choice point after the last answer is known).
    bool at_end(CursorId cursor) const;
    // Whether a later fact of the fact's word follows it in its word's chain.
    bool word_goes_on(std::uint32_t fact) const;
    // The facts of a word-indexed kind whose first argument is the text, in the order in which a
    // read that gives the word alone yields them: the first (no_fact when there is none), and the
    // one after each. Not a read: a reader that walks them counts its read itself.
    std::uint32_t first_fact_of_word(FactKind kind, const char* text) const;
    std::uint32_t next_fact_of_word(std::uint32_t fact) const;
    // Argument `field` of the fact, a text, where the store holds it: for a reader that only looks
    // at its bytes, which then need not be copied to working memory. Valid while the fact is.
    std::string_view stored_text(std::uint32_t fact, std::uint32_t field) const;
    void close(CursorId cursor);
    std::size_t open_cursors() const;
    // Whether some fact of a word-indexed kind has the text (up to its NUL) as its first
    // argument. Not a read.
    bool has_word(FactKind kind, const char* text) const {
        return counts_[kind] != 0 && may_hold_word(kind, text) && find_word(kind, text);
    }
    // Whether the kind's facts are chained by their first argument, a text.
    bool word_indexed(FactKind kind) const { return (word_indexed_ >> kind & 1) != 0; }
    // False when no fact of the word-indexed kind has the text as its first argument; true says
    // only that one may. Most words a rule asks about have no facts of the kind it reads, and
    // this tells so from their first four bytes, without hashing or measuring the word.
    bool may_hold_word(FactKind kind, const char* text) const {
        return may_hold_slot(filter_slot(kind, text));
    }
    // The same in two steps, for a word asked about again and again: its place in the filter,
    // which stays the place of the kind and text, and whether a word of that place has facts.
    static std::uint32_t filter_slot(FactKind kind, const char* text) {
        return word_slot(kind, first_word(text));
    }
    bool may_hold_slot(std::uint32_t slot) const {
        if constexpr (filters_words) return (word_filter_[slot >> 6] >> (slot & 63) & 1) != 0;
        return true;
    }
    // The same with the filter's word that holds the place's bit given (filter_word), for a place
    // kept with its word.
    static constexpr std::uint32_t filter_word(std::uint32_t slot) { return slot >> 6; }
    bool may_hold_slot_in(std::uint32_t word, std::uint32_t slot) const {
        if constexpr (filters_words) return (word_filter_[word] >> (slot & 63) & 1) != 0;
        return true;
    }
    // The arguments of the kind's first fact, copied as next() copies them, without a cursor;
    // false when there is none. Counts as a read of the kind, as opening an enumeration does.
    bool first(FactKind kind, std::span<Value> args);

    void remove_kind(FactKind kind);
    void clear_section(Section section);
    // The bytes the store holds: its facts, chains, index and records.
    std::size_t bytes_in_use() const;
    // Drops the free nodes that no fact lies after, the room of the facts removed last, and links
    // the rest free in order: once the sentence's facts are cleared, the store holds little more
    // than the facts that stay. (Machine::give_back_room, between queries, hands a large query's
    // room back to the system and renews the store's with renew_room.)
    void trim_free_nodes();
    // Called as each query begins: gives the store the room of a new one that holds the same
    // facts, so that what a query holds, and so its memory figure, does not depend on the
    // sentences before it. That room is what ordinary sentences need (up to a hundred facts or
    // so, most of them dictionary entries of a few hundred words), so that they make nothing anew.
    void renew_room();
    static constexpr std::size_t kept_nodes = 128;
    static constexpr std::size_t kept_node_words = 512;  // the room of each node's arguments
    static constexpr std::size_t kept_chains = 128;
    static constexpr std::size_t kept_table = 256;
    static constexpr std::size_t kept_cursors = 8;
    static constexpr std::size_t kept_additions = 1024;
    // Asked before nearly every read, and so kept here rather than with the chains.
    std::size_t count(FactKind kind) const { return counts_[kind]; }

    // Stamps, for the machine's memory of failed calls: each tick and each change of a kind takes
    // the next stamp, so that "kind K was read, or changed, after stamp S" is one comparison. A
    // read (an opened enumeration) takes none: it is stamped with the one the next tick or change
    // will take. Read stamps are only ever compared with stamps of ticks and changes, never with
    // each other, and so all reads between two such stamps may share one: it lies after every
    // stamp taken before the read, and no later than any taken after it.
    std::uint32_t tick() {
        fresh_ = 0;
        return next_stamp_++;
    }
    // A stamp that only change stamps are compared with, never a read stamp (a remembered call's:
    // what changes from then on makes it out of date): the kinds noted as read before it keep
    // their place after every stamp that reads are compared with, and need not be noted again.
    std::uint32_t change_stamp() { return next_stamp_++; }
    std::uint32_t last_read(FactKind kind) const {
        const std::uint32_t stamp = last_read_[kind];
        if ((noted_ >> kind & 1) != 0) return std::max(stamp, noted_stamp_);
        return (older_noted_ >> kind & 1) != 0 ? std::max(stamp, older_stamp_) : stamp;
    }
    std::uint32_t last_change(FactKind kind) const { return last_change_[kind]; }
    std::uint32_t last_change_any() const { return last_change_any_; }
    // The last change of the kind that may have altered the set of its facts whose first argument
    // is the text: an addition of one of them that the word did not hold already (how many times
    // it holds a fact, and in which order, may have changed since), of another word that shares
    // its first four bytes, or any removal of the kind. For a kind whose facts are not chained by
    // word, its last change. A kind's additions are followed by word from its first question on;
    // every change before that counts for every word.
    std::uint32_t last_word_change(FactKind kind, const char* text) {
        if constexpr (!filters_words) return last_change_[kind];
        if ((word_indexed_ >> kind & 1) == 0) return last_change_[kind];
        if ((words_followed_ >> kind & 1) == 0) {
            words_followed_ |= KindSet{1} << kind;
            whole_kind_change_[kind] = last_change_[kind];
        }
        return std::max(whole_kind_change_[kind], word_additions_[word_slot(kind, first_word(text))]);
    }
    // The stamp of a read now.
    std::uint32_t read_stamp() const { return next_stamp_; }
    // Counts as a read of kind now: what a skipped call would have read.
    void note_read(FactKind kind) { last_read_[kind] = read_stamp(); }
    // The same with the stamp of now as read_stamp() gave it, while no tick or change has come.
    void note_read_at(FactKind kind, std::uint32_t stamp) { last_read_[kind] = stamp; }
    // A set of kinds, bit k for kind k: what a remembered call read, kept in one word.
    using KindSet = std::uint64_t;
    static_assert(fact_kind_count <= 64);
    // The kinds read after stamp.
    KindSet read_since(std::uint32_t stamp) const;
    // Whether a kind of the set changed at stamp or after it.
    bool changed_since(KindSet kinds, std::uint32_t stamp) const;
    // Counts as a read of each kind of the set now: as note_read for each.
    // A skipped call mostly read what the calls just before it read, so mostly nothing is written.
    void note_reads(KindSet kinds) {
        if (!reads_noted(kinds)) note_new_reads(kinds);
    }
    // Whether note_reads would write nothing for the set.
    bool reads_noted(KindSet kinds) const { return (kinds & ~fresh_) == 0; }
    // Counts as a read of the facts of the word-indexed kind whose first argument is the text.
    // For most kinds that is a read of the kind; a kind whose word reads are followed (see
    // follow_word_reads) keeps them apart, with the word's slot.
    void note_word_read(FactKind kind, const char* text) {
        if (reads_followed_[kind] == 0) [[likely]] {
            note_read(kind);
        } else {
            note_followed_word_read(kind, text);
        }
    }
    // The same for the word as a handle in the heap.
    void note_word_read(FactKind kind, Value word) {
        if (reads_followed_[kind] == 0) [[likely]] {
            note_read(kind);
        } else {
            note_followed_word_read(kind, word);
        }
    }
    // The reads of a word that the memory of calls can tell apart: a kind whose reads in a query
    // are mostly of some words while the rules add facts of it for others. Until the next query,
    // a read of a word of the kind (note_word_read) is stamped in last_word_read(), not in
    // last_read(), and written down with the slot of the word (word_reads()); every other read of
    // the kind is stamped as before. The kind's additions are then followed word by word.
    void follow_word_reads(FactKind kind);
    KindSet word_reads_followed() const { return word_reads_followed_; }
    bool word_reads_followed(FactKind kind) const { return reads_followed_[kind] != 0; }
    std::uint32_t last_word_read(FactKind kind) const { return last_word_read_[kind]; }
    // A read of a word written down: its stamp, and the kind and the slot of the word.
    struct WordRead {
        std::uint32_t stamp;
        std::uint32_t kind_and_slot;  // the kind above the low 16 bits, the slot in them
    };
    std::span<const WordRead> word_reads() const { return word_reads_; }
    // The kinds whose words were read after stamp (note_word_read of a followed kind).
    KindSet word_read_since(std::uint32_t stamp) const {
        return word_read_kinds_ == 0 ? 0 : word_read_since_of(stamp);
    }
    // As note_word_read, for a read written down as kind_and_slot.
    void note_word_read_at(std::uint32_t kind_and_slot) {
        const auto kind = static_cast<FactKind>(kind_and_slot >> 16);
        if (reads_followed_[kind] == 0) {
            note_read(kind);
        } else {
            note_followed_read(kind, kind_and_slot & 0xFFFFu);
        }
    }
    // Whether a fact of the kind whose first argument has the slot may have changed at stamp or
    // after it: any addition there, the same fact again too, or any removal of the kind. Only
    // for a kind whose word reads were followed (and so its additions) from before stamp on.
    bool word_changed_since(std::uint32_t kind_and_slot, std::uint32_t stamp) const {
        return whole_kind_change_[kind_and_slot >> 16] >= stamp ||
               word_changes_[kind_and_slot & 0xFFFFu] >= stamp;
    }
    // The last removal of any fact (a remove, a removed kind, a cleared section).
    std::uint32_t last_removal_any() const { return last_removal_any_; }
    // For the next query: no kind has been read in it, and every kind changes at the reset, so
    // that a stamp kept from before it is out of date by one comparison with the kind's last
    // change, as a stamp of the query before a change of the kind is. Stamps go on from one query
    // to the next, and start again only once they are far along: then a new epoch begins, and a
    // stamp kept from before it says nothing against the stamps of this one.
    void reset_stamps();
    std::uint32_t epoch() const { return epoch_; }

    // The record of additions, for the memory of failed calls: while it is kept, every added
    // fact is written down with its stamp, so that the additions of a call can be made again
    // without running it. It is dropped with the stamps.
    struct Addition {
        std::uint32_t stamp;
        FactKind kind;
        bool at_front;
        std::uint32_t fact;  // the added fact, whose stored arguments added_words() gives
        std::uint32_t word_count;
    };
    void keep_additions(bool keep) { keep_additions_ = keep; }
    // False once the record has been given up for its size: additions since are not in it.
    bool additions_complete() const { return keep_additions_ && !additions_given_up_; }
    std::span<const Addition> additions() const { return {additions_.data(), addition_count_}; }
    // The stored arguments of an added fact, read from the fact itself: only while no fact has
    // been removed since it was added, as the memory of calls asks them (a call during which a
    // fact was removed is not remembered), since a removed fact's place is used again.
    std::span<const std::uint32_t> added_words(const Addition& added) const;
    // Adds a fact from its stored arguments, as add_last or add_first would have added it.
    void add_stored(FactKind kind, bool at_front, std::span<const std::uint32_t> words);
    // For a kind of one argument, a list of texts: into words, the stored arguments of the list
    // with text in front of the list of the kind's first fact, as add_last would store them, made
    // from that fact's stored words without walking its list. False, words untouched, where the
    // kind has no fact. Not a read.
    bool stored_with_text_in_front(FactKind kind, const char* text, std::vector<std::uint32_t>& words) const;
    // As add_stored at the end, the fact taking the room of words, which is left with the room
    // its node had: a fact made anew at each step, as a growing record is, grows its room as a
    // fact that add_last stores does.
    void add_last_taking(FactKind kind, std::vector<std::uint32_t>& words);

private:
#ifdef TALMO_REFERENCE
    static constexpr bool filters_words = false;
#else
    static constexpr bool filters_words = true;
#endif
    static constexpr int word_filter_bits = 12;
    // Where the stamps start again at a reset: far from where they would wrap around, as one query
    // takes a few million at most.
    static constexpr std::uint32_t restart_clock = 1u << 30;
    // The first four bytes of a text, those from its NUL on cleared: as a stored text begins, its
    // bytes zero-padded. A text may be read up to the word that holds its NUL, so the four bytes
    // may be read at once; the lowest byte that the borrow test flags is the first NUL.
    static std::uint32_t first_word(const char* text) {
        std::uint32_t word;
        std::memcpy(&word, text, sizeof word);
        // Up to the lowest flagged bit, the top bit of the first NUL, all bits are set; a byte
        // less, those of the bytes before it. In 64 bits, a word without a NUL keeps all 32.
        const std::uint64_t zero = text::nul_bits(word);
        return word & static_cast<std::uint32_t>((zero ^ (zero - 1)) >> 8);
    }
    static std::uint32_t word_slot(FactKind kind, std::uint32_t first) {
        return ((first ^ (static_cast<std::uint32_t>(kind) * 0x9E3779B1u)) * 0x85EBCA6Bu) >>
               (32 - word_filter_bits);
    }
    bool find_word(FactKind kind, const char* text) const;

    // The first fact of a word of fewer than eight bytes, as first_of_word() found it last for the
    // word where it lay: while no fact of its kind has changed since, and the word still lies
    // there, the first fact is the same, and so is whether the kind's chain goes on after it. The
    // words are told by their first two words as a text is read, with the masks of the bytes up to
    // the NUL (the second 0 when the first holds the NUL). Emptied when the stamps start again.
    struct KnownWord {
        const char* text = nullptr;
        std::uint32_t stamp = 0;  // of the read that found it: the kind's changes came before
        FactKind kind{};
        WordFact found{};
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        std::uint32_t first_mask = 0;
        std::uint32_t second_mask = 0;
        bool holds(const char* at) const {
            std::uint32_t word;
            std::memcpy(&word, at, sizeof word);
            if ((word & first_mask) != first) return false;
            if (second_mask == 0) return true;
            std::memcpy(&word, at + 4, sizeof word);
            return (word & second_mask) == second;
        }
    };
    static constexpr std::size_t known_word_count = 64;
    static std::size_t known_word_at(FactKind kind, const char* text) {
        return ((reinterpret_cast<std::uintptr_t>(text) >> 2) ^ static_cast<std::uintptr_t>(kind)) %
               known_word_count;
    }
    std::array<KnownWord, known_word_count> known_words_{};

    struct Walk;
    struct Cursor;
    [[gnu::noinline]] bool next_kept_of(Cursor& cursor, std::uint32_t kept, Value* slots,
                                        const std::uint32_t* places);
    CursorId open_read(FactKind kind, std::uint32_t given_mask, std::span<const Value> given,
                       bool only_if_any);
    bool start_read(Walk& walk, FactKind kind, std::uint32_t given_mask, std::span<const Value> given,
                    bool filters);
    void note_change(FactKind kind) {
        fresh_ = 0;
        last_change_[kind] = last_change_any_ = next_stamp_++;
    }
    void note_removal(FactKind kind) {
        note_change(kind);
        last_removal_any_ = whole_kind_change_[kind] = last_change_[kind];
    }
    // After the addition of fact id, at the stamp of its change.
    void note_word_addition(FactKind kind, std::uint32_t id) {
        if ((words_followed_ >> kind & 1) != 0) note_word_addition_of(kind, id);
    }
    void note_word_addition_of(FactKind kind, std::uint32_t id);
    void record_addition(FactKind kind, bool at_front, std::uint32_t id);
    [[gnu::noinline]] void make_room_for_additions();
    void note_new_reads(KindSet kinds);
    // Whether the stamp and every stamp taken so far lie below half the range of stamps.
    bool below_half(std::uint32_t stamp) const { return ((stamp | next_stamp_) >> 31) == 0; }
    [[gnu::noinline]] void note_followed_word_read(FactKind kind, const char* text);
    [[gnu::noinline]] void note_followed_word_read(FactKind kind, Value word);
    void note_followed_read(FactKind kind, std::uint32_t slot);
    KindSet word_read_since_of(std::uint32_t stamp) const;
    // Word reads written down in a query at most; past that, they count as reads of their kinds.
    static constexpr std::size_t max_word_reads = 1u << 19;

    // The stamp that the next tick or change takes, which reads before it share: held as it is
    // rather than as the last one taken, as reads, the commonest use, ask for it alone.
    std::uint32_t next_stamp_ = 2;
    std::uint32_t epoch_ = 1;
    std::uint32_t last_change_any_ = 0;
    std::uint32_t last_removal_any_ = 0;
    bool keep_additions_ = false;
    bool additions_given_up_ = false;
    // The first addition_count_ are the record; the rest is room for more.
    std::vector<Addition> additions_;
    std::size_t addition_count_ = 0;
    std::size_t addition_words_ = 0;  // of the facts in additions_, which give up the record past a size
    // Padded to whole groups of sixteen kinds for read_since; the stamps past the last kind stay 0.
    // Each group of stamps begins a cache line, so that a walk over them reads no line more.
    alignas(64) std::array<std::uint32_t, (fact_kind_count + 15) / 16 * 16> last_read_{};
    // Padded as last_read_ is, for changed_since; the stamps past the last kind are never asked.
    alignas(64) std::array<std::uint32_t, (fact_kind_count + 15) / 16 * 16> last_change_{};
    // By kind, the last change that counts for every word: a removal, or the last change before
    // its additions were followed by word.
    std::array<std::uint32_t, fact_kind_count> whole_kind_change_{};
    KindSet words_followed_ = 0;
    // By slot of kind and first word, the stamp of the last addition of a fact chained there.
    // Emptied when the stamps start again, as in a new store.
    std::array<std::uint32_t, std::size_t{1} << word_filter_bits> word_additions_{};
    // The kinds noted as read by note_reads since the last tick or change: they already hold the
    // stamp that a read now takes, which need not be written again.
    KindSet fresh_ = 0;
    // The kinds noted as read by note_reads at the last two stamps it was asked at, which stand for
    // a read of each at that stamp without being written to last_read_ (a later single read may
    // have written a later one there). Calls found known one after another mostly read the same
    // kinds, or those of the call before: only a kind that leaves both sets is written, with the
    // stamp it was noted at. A kind in both counts at the later stamp.
    KindSet noted_ = 0;
    std::uint32_t noted_stamp_ = 0;
    KindSet older_noted_ = 0;
    std::uint32_t older_stamp_ = 0;
    // The kinds whose word reads are followed in this query, their last such reads, and the reads.
    KindSet word_reads_followed_ = 0;
    KindSet word_read_kinds_ = 0;  // followed at some time in this query
    // The same as word_reads_followed_, a byte a kind: one comparison at each read.
    std::array<std::uint8_t, fact_kind_count> reads_followed_{};
    std::array<std::uint32_t, (fact_kind_count + 15) / 16 * 16> last_word_read_{};
    std::vector<WordRead> word_reads_;
    // By slot of kind and first word, the stamp of the last addition of a fact chained there, the
    // same fact again too. Emptied when the stamps start again, as word_additions_ are.
    std::array<std::uint32_t, std::size_t{1} << word_filter_bits> word_changes_{};

    std::array<std::uint32_t, fact_kind_count> counts_{};
    KindSet word_indexed_ = 0;
    // By section, its kinds, which clear_section() empties lowest first.
    std::array<KindSet, section_count> section_kinds_{};
    // For each slot of kind and first word, whether words of facts of their kind lie there (its
    // bit set) or none, as the store's count of them says. A bit a slot: the filter, which nearly
    // every read of a word and many rules' heads ask at places all over it, then takes eight cache
    // lines, which stay in the first level, where a count a slot took a quarter of it. Its few
    // more instructions cost less than the misses.
    std::array<std::uint64_t, (std::size_t{1} << word_filter_bits) / 64> word_filter_{};
    struct Impl;
    RoomCheck room_check_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace talmo
