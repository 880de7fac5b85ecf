// What the interpreter (machine.cpp) and the memory of calls (remembered_calls.cpp,
// call_answers.cpp) share: where a key's hash begins, the room a new machine's memory starts with,
// how a produced argument is written down among the answers (answer_words_), and the steps of the
// memory that the interpreter's loops and the probe's answers run inline: the probe for a known
// call itself (known_call), noting a remembered call's exit (hold_exit), and writing a remembered
// answer to its caller's slots. Included by those files alone.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/machine/trace.h"

namespace talmo {

namespace {

// A key's hash is made of the hashes of its parts, so that a part kept in key_parts_ brings its
// hash along and is not read again.
inline std::uint64_t with_part(std::uint64_t hash, std::uint64_t part) {
    return (hash ^ part) * 0x100000001b3u;
}

// Where the hash of a call's key begins, and those of its answers and exits: with its relation.
// The hash of the handles of its given arguments begins with handles_start instead.
inline std::uint64_t relation_hash(std::uint32_t relation) {
    return with_part(0xcbf29ce484222325u, relation);
}

// Where the hash of the handles of a call's given arguments begins: the relation above the bits
// of the first handle, which the multiplications that follow mix into every bit they keep.
inline std::uint64_t handles_start(std::uint32_t relation) { return std::uint64_t{relation} << 32; }

// The room that a new machine's memory of calls starts with, in elements of each vector
// (renew_room).
struct KeptRoom {
    std::size_t calls = 1024, additions = 0, addition_words = 0, answers = 1024, answer_words = 32768,
                remembered_answers = 1024, word_reads = 0, word_read_records = 0, held_answers = 16,
                key_part_words = 8192, epoch_lows = 32, collection = 4096, answer_marks = 1024,
                answer_table = 256, answer_scratch = 256, number_walk = 32, numbered_cells = 32,
                numbered_form = 256, exit_answers = 256, exit_words = 8, exit_form = 256, buckets = 8192,
                pending_keys = 1024, failed_keys = 8192, exits = 1024, built_form_words = 16;
};
constexpr KeptRoom kept_room{};

// How a produced argument is written down among a remembered call's answers: a word that says
// which of these follows it.
//   stored_answer     where its stored form begins in answer_words_ (its handle until then)
//   constant_answer   its handle, in the program's constants, which never change
//   numbered_answer   its number in list_numbers_, for a list of many elements: the number stands
//                     for the list's content, which the lists built by putting elements before
//                     an earlier answer share with it, so that a run of one word gives answers
//                     that each take the room of what they add
//   a path            nothing: the answer is a part of a given argument (the argument itself, a
//                     tail of a given list, an element of it or an argument of that element),
//                     and the word says where. Any call with the same key has given arguments of
//                     the same content, so the part at the same place is the same term, and it
//                     is handed out as it is rather than built again.
// A path word holds the argument (5 bits), what to take at the tail (2 bits), the element's
// argument (3 bits) and the number of cells to pass (the rest), above its two low bits.

constexpr std::uint32_t stored_answer = 0, constant_answer = 1, path_answer = 2, numbered_answer = 3;
constexpr std::uint32_t no_stored_form = 0xFFFFFFFFu;
enum : std::uint32_t { take_tail, take_element, take_element_argument };
// Finding a path walks this many cells of a given list at most.
constexpr std::uint32_t max_path_cells = 64;

constexpr std::uint32_t path_argument(std::uint32_t path) { return path >> 2 & 31u; }

constexpr std::uint32_t path_word(std::uint32_t argument, std::uint32_t cells, std::uint32_t take,
                                  std::uint32_t element_argument = 0) {
    return path_answer | argument << 2 | take << 7 | element_argument << 9 | cells << 12;
}
}  // namespace

// The part that a path word names of the given argument it names, `node`.
[[gnu::always_inline]] inline Value Machine::follow_path_from(Value node, std::uint32_t path) const {
    for (std::uint32_t cells = path >> 12; cells != 0; --cells) node = heap_.words(node)[2];
    const std::uint32_t take = path >> 7 & 3u;
    if (take == take_tail) return node;
    Value element = heap_.words(node)[1];
    if (take == take_element) return element;
    return heap_.words(element)[1 + (path >> 9 & 7u)];
}

// Notes the exit of a remembered call, whose answer is written down only once the call is come
// back to: most calls that exit are cut away, and their answers are never given again. Until then
// its frame stands, as its memo point keeps it, and its slots are as the exit left them, as only
// coming back into the call changes them; the choice point at the top is marked, as for held
// answers, so that coming back to it or below writes the answer first (store_answers_above).
[[gnu::always_inline]] inline void Machine::hold_exit(std::uint32_t point, std::uint32_t callee) {
    if (cps_[point].pc == 0) return;
    std::uint32_t* exit = exits_.grow(exit_words);
    exit[0] = point;
    exit[1] = callee;
    exit[2] = cp_top_;
    held_height_ = std::max(held_height_, cp_top_);
    ChoicePoint& top = cps_[cp_top_ - 1];
    if (top.kind != memo) top.kind = static_cast<Kind>(top.kind | keeps_answers);
}

// Whether working memory below end has been kept since an earlier epoch: the top has been no
// lower since, in that epoch and in every later one.
[[gnu::always_inline]] inline bool Machine::memory_kept_from(std::uint32_t epoch, std::uint32_t end) const {
    // The last epoch that ended is always a step, so there is one at or after the given one. A
    // call is mostly asked about again in the epoch after the one it was last asked in, whose
    // step is the last.
    const std::uint32_t low = heap_.memory().low();
    const std::size_t steps = epoch_lows_.size();
    if (steps == 1 || epoch_lows_[steps - 2].epoch < epoch)
        return end <= std::min(low, epoch_lows_.back().low);
    auto step = std::lower_bound(
        epoch_lows_.begin(), epoch_lows_.end(), epoch, [](const EpochLow& e, std::uint32_t from) {
            return e.epoch < from;
        });
    return end <= std::min(low, step->low);
}

// Each goes straight to its slot: a produced argument has a slot of its own (an unbound variable's
// or a fresh one), never one that a given argument is read from, so no answer written changes a
// given argument that a later one is a part of. One that the caller throws away is not read.
template <class Stored>
[[gnu::always_inline]] inline std::uint32_t Machine::write_answers(std::uint32_t relation_id,
                                                                   std::uint32_t pc, Value* caller,
                                                                   std::uint32_t produced,
                                                                   std::size_t& position, Stored stored) {
    const CallInfo& info = call_info_[relation_id];
    const std::uint32_t* operands = code_.data() + pc + 2;  // as in known_call
    const std::uint32_t* words = answer_words_.data();
    for (; produced != 0; produced &= produced - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(produced));
        const std::uint32_t to = operands[i];
        if ((info.scalar_mask >> i & 1u) != 0) {
            if (to != discard) caller[to] = words[position];
            ++position;
            continue;
        }
        const std::uint32_t form = words[position];
        if (form == stored_answer || form == numbered_answer) {
            if (!stored(i, to, position)) return produced;
            continue;
        }
        ++position;
        if (form == constant_answer) {
            if (to != discard) caller[to] = words[position];
            ++position;
        } else if (to != discard) {
            const std::uint32_t op = operands[path_argument(form)];
            caller[to] = follow_path_from(
                (op & literal_bit) ? program_.literals[op & ~literal_bit] : caller[op], form);
        }
    }
    return 0;
}

// Reads the remembered answer at `at` in remembered_answers_ of a call of the relation into
// results, one value for each produced argument; given(i) is the call's given argument i, of
// which an answer may be a part.
template <class Given>
[[gnu::always_inline]] inline void Machine::read_answer(std::uint32_t at, std::uint32_t relation_id,
                                                        Value* results, Given given) {
    const TypeId* types = remembered_relations_[relation_id].types.data();
    const CallInfo& info = call_info_[relation_id];
    std::span<const std::uint32_t> words(answer_words_);
    std::size_t position = answers_[remembered_answers_[at]].words;
    for (std::uint32_t produced = info.produced_mask; produced != 0; produced &= produced - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(produced));
        if ((info.scalar_mask >> i & 1u) != 0) {
            results[i] = words[position++];
            continue;
        }
        const std::uint32_t form = words[position++];
        if (form == stored_answer) {
            std::size_t stored = words[position++];
            results[i] = StoredTerm::rebuild(heap_.memory(), types[i], words, stored);
        } else if (form == numbered_answer) {
            results[i] = rebuild_numbered(types[i], words[position++]);
        } else if (form == constant_answer) {
            results[i] = words[position++];
        } else {
            results[i] = follow_path_from(given(path_argument(form)), form);
        }
    }
}

// As give_answer and the exit after it, for a call of one remembered answer, which begins at
// first_word in answer_words_, that has made no frame: the answer goes straight to the caller's
// slots, and its given arguments are read from the caller's operands.
[[gnu::always_inline]] inline void Machine::give_answer_in_place(std::uint32_t first_word,
                                                                 std::uint32_t relation_id, std::uint32_t pc,
                                                                 Value* caller, std::uint32_t produced) {
    const TypeId* types = remembered_relations_[relation_id].types.data();
    std::span<const std::uint32_t> words(answer_words_);
    std::size_t position = first_word;
    // A stored one is built even where the caller throws it away, for the same memory.
    write_answers(
        relation_id, pc, caller, produced, position, [&](std::uint32_t i, std::uint32_t to, std::size_t& at) {
            const std::uint32_t form = words[at++];
            std::size_t stored = words[at++];
            const Value term = form == numbered_answer
                                   ? rebuild_numbered(types[i], static_cast<std::uint32_t>(stored))
                                   : StoredTerm::rebuild(heap_.memory(), types[i], words, stored);
            if (to != discard) caller[to] = term;
            return true;
        });
    pc_ = pc + 2 + call_info_[relation_id].arity;
}

// The end of the probe, for the known call found by the handles.
[[gnu::always_inline]] inline std::int32_t Machine::settle_found(KnownCall& known, std::uint32_t relation_id,
                                                                 std::uint32_t pc, Value* caller) {
    // As settle_known_call, where memory is kept in the current epoch, no fact at all has
    // changed since, and the call failed having read only kinds noted as read just now. A call
    // known in the current epoch is of the current generation: each new generation begins an
    // epoch, and an epoch is only written to a known call of the generation of its time.
    if (known.epoch != key_epoch_ || known.end > heap_.memory().low() ||
        remembered_buckets_[known.bucket] > known.filed || facts_.last_change_any() >= known.stamp)
        return settle_known_call(known, relation_id, pc, caller);
    if (Trace::enabled || known.settles != 0) return give_known_call(known, relation_id, pc, caller);
    ++calls_;
    ++skipped_calls_;
    if (!facts_.reads_noted(known.reads)) return note_reads_of_failure(known.reads);
    return known_failure;
}

// Before the frame of a call of a remembered relation is made, from the caller's operands: finds
// the call by the handles of its given arguments. Gives the remembered call found, with the additions it made
// made again; known_failure for one that failed and known_answer for one of one answer, given,
// each counted as a call, which then needs no frame;
// looked_up_by_key when it is to be looked up by its key once its frame is made;
// none_remembered when no call of the relation has been remembered in this query, so that none
// can be found and the key is written only if this call comes to be remembered (remember_call).
// This is the probe, asked before most calls of the recognisers, inlined where the interpreter
// makes a call: it settles the commonest case, a known failure whose memory and facts are
// plainly as they were, calling nothing, so that it needs few registers; the rest goes on in
// settle_known_call and give_known_call.
[[gnu::always_inline]] inline std::int32_t Machine::known_call(std::uint32_t relation_id,
                                                               const CallInfo& info, std::uint32_t pc,
                                                               Value* caller) {
    // A frame that might not fit is made all the same, for the error it gives.
    if (frame_top_ >= frames_fit_below_) return looked_up_by_key;
    if (remembered_relations_[relation_id].filed != forgettings_) return none_remembered;
    // The same handles as a call found before, with the memory under them kept since: the same
    // content, so the same key, and the same remembered call unless one was filed since under
    // the key's hash. The operands are read from the machine's copy of the code, whose lines the
    // call has just brought in: only an instruction's first two words are ever rewritten there.
    const std::uint32_t given_mask = info.given_mask;
    // A remembered relation has a given argument. Most calls looked for so have one: its handle,
    // and zeros for the rest.
    if ((given_mask & (given_mask - 1)) != 0) return known_by_handles(relation_id, given_mask, pc, caller);
    // The mask is never 0 here: the top bit, which leaves the lowest bit of any other mask as it
    // is, tells the compiler so.
    const auto given = static_cast<std::uint32_t>(std::countr_zero(given_mask | 0x80000000u));
    const std::uint32_t op = code_[pc + 2 + given];
    const Value handle = (op & literal_bit) ? program_.literals[op & ~literal_bit] : caller[op];
    KnownCall& known = known_calls_[(with_part(handles_start(relation_id), handle) * 0x9E3779B97F4A7C15u) >>
                                    (64 - known_call_bits)];
    // A call of the same relation has the same one given argument, and zeros for the rest.
    if (known.relation != relation_id || known.given[0] != handle) return looked_up_by_key;
    return settle_found(known, relation_id, pc, caller);
}

}  // namespace talmo
