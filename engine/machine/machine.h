// The machine: runs the compiled program on its own stacks of frames and choice points, off the
// host's stack, so that a runaway recursion is error 1010 and never a crash.
//
// Values are fully known or not there at all, so there is no unification and no trail: a slot is
// written once on the way forward and written again when execution comes back to that point.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/machine/constant_memberships.h"
#include "engine/machine/fact_store.h"
#include "engine/machine/heap.h"
#include "engine/machine/letter_cache.h"
#include "engine/machine/limits.h"
#include "engine/machine/list_numbers.h"
#include "engine/machine/program.h"
#include "engine/machine/room.h"
#include "engine/machine/rule_index.h"
#include "engine/platform/platform.h"

namespace talmo {

class Trace;

// The reference build leaves out every speed-up that could change an answer if it were wrong.
#ifdef TALMO_REFERENCE
inline constexpr bool reference_build = true;
#else
inline constexpr bool reference_build = false;
#endif

class Machine {
public:
    static constexpr std::uint32_t frame_capacity = 4u << 20;  // words
    static constexpr std::uint32_t choice_point_capacity = 1u << 19;
    // Relations with fewer rules are cheaper to run again than to look up,
    static constexpr std::uint32_t remembered_min_rules = 14;
    // but for a test (a relation that produces nothing) whose rules make this many calls of
    // relations of that many rules: each call found again saves their lookups, and its answer is
    // stored with nothing to copy. Neither is remembered where a single rule calls it, of a
    // relation that is remembered (Machine::remembered_relations).
    static constexpr std::uint32_t remembered_test_min_calls = 4;
    // A test of this many rules or more counts as its own the calls that each test of fewer rules
    // that it calls makes (vp_begin, through aux_or_verb_0 and noun_or_adj_0). The tests of 2 to 7
    // rules that fewer would add save nothing; and a test of one rule that passes on the calls of
    // a remembered test would take that test's memory away where it is its one caller, though its
    // rule may ask it twice.
    static constexpr std::uint32_t remembered_through_min_rules = 8;
    // Once changes of a kind have put this many remembered calls out of date in a query, its word
    // reads are followed (FactStore::follow_word_reads), so that a call that read it only for some
    // words stays known past changes for others. In most queries no kind comes near, and no read
    // pays for the following.
    static constexpr std::uint32_t out_of_date_to_follow = 512;
    // The facts that remembered calls added are kept up to 16 MB a query.
    static constexpr std::size_t max_remembered_addition_words = 4u << 20;
    // The answers of remembered calls are kept up to 32 MB a query (the words that their lists
    // add to list_numbers_ included), and equal ones once. Each is written out in full before it
    // is found equal (a list, its new cells): a query writes out 128 MB of answers at
    // most, and any one relation 4 MB, so that the writing stays a small part of a pass however
    // large the answers grow. A full store stops the remembering of calls with
    // answers, tests excepted, and what the memory kept polynomial then grows with the rules'
    // breadth: the relations whose answers are small, such as the recognisers (a word and the
    // rest of the list), go on being remembered after one that builds large phrases has filled
    // its share.
    static constexpr std::size_t max_answer_words = 8u << 20;
    static constexpr std::size_t max_written_answer_words = 32u << 20;
    static constexpr std::size_t max_relation_answer_words = 1u << 20;

    // Passes are numbered from 1 by the rules that bound them (Pass); 0 is none.
    static constexpr std::uint32_t pass_count = talmo::pass_count;

    Machine(const Program& program, Heap& heap, FactStore& facts, Limits limits = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Runs a relation for its first solution. args holds one value per argument: the given ones
    // on entry, the produced ones on success. Choice points it leaves are discarded; on failure
    // working memory is as it was. An EngineError leaves the machine as it was at the call, with
    // working memory released to that point, and passes on.
    bool run(std::int32_t relation, std::span<Value> args);

    // The relation named so, or an EngineError-free -1.
    std::int32_t find(std::string_view name) const { return program_.find(name); }

    const Program& program() const { return program_; }
    Heap& heap() { return heap_; }
    WorkingMemory& memory() { return heap_.memory(); }
    FactStore& facts() { return facts_; }
    // For the dictionary feature tests; forgotten at the start of every query.
    LetterCache& letters() { return letters_; }
    // For the membership test of a constant word in a constant list; kept for the machine's life.
    ConstantMemberships& constant_memberships() { return constant_memberships_; }
    // For the time-budget test: the start and the limit as it last read them, and the stamps of
    // the last change of their kinds then. While neither kind has changed since (in the same epoch
    // of stamps), reading them again gives the same. The start is kept with its seconds into its
    // day and into its hour too, which the test takes from the time now.
    struct KnownBudget {
        bool known = false;
        std::uint32_t epoch = 0;
        std::uint32_t start_changed = 0;
        std::uint32_t limit_changed = 0;
        std::array<Value, 3> start{};
        Value limit = 0;
        Value start_in_day = 0;
        Value start_in_hour = 0;
    };
    KnownBudget& budget() { return budget_; }
    // For C++ versions that depend on what the program runs as C++: what they found out about it,
    // once, kept for the machine's life, since its program never changes. 0 until one sets it.
    std::uint32_t& program_findings() { return program_findings_; }
    // For C++ versions that keep something of their own from one call to the next (where their
    // last walk stopped, a buffer they write through): one object of each type, made at its first
    // use and kept for the machine's life. It belongs to the engine whichever thread calls, so a
    // call finds what the last call left, and nothing outlives the engine that made it.
    template <class State>
    State& native_state();

    // For the C++ version of a relation's usual call: in place of declining, it may say that the
    // call fails, as its rules would, once it has noted every read that they would have made.
    void quick_call_fails() { quick_call_fails_ = true; }
    // Whether the C++ version asked last said so.
    bool quick_call_failed() const { return quick_call_fails_; }
    // As the machine does before it asks one; for tests that ask a C++ version themselves.
    void forget_quick_call() { quick_call_fails_ = false; }
    // Or, in place of declining, that the rules give the same answers, in the same order and with
    // the same facts, when its given argument `argument` is `value`: the rules of the call with
    // its arguments as they are would only walk there, each step failing in a call of its own
    // that changes nothing, and the version has noted every read those steps would have made.
    // The rules then run once, from there. A relation whose calls are remembered, which a call of
    // other arguments would be remembered for, is left to its rules as they stand.
    void quick_call_continues(std::uint32_t argument, Value value) {
        continued_argument_ = argument;
        continued_value_ = value;
        quick_call_continues_ = true;
    }

    // For C++ versions that keep what they found in a text from one call to the next: working
    // memory below `end` as it stands now, and later whether it has been kept since, so that a
    // handle below it still names the same bytes.
    struct KeptMemory {
        std::uint64_t machine = 0;
        std::uint32_t generation = 0;
        std::uint32_t epoch = 0;
        std::uint32_t end = 0;
    };
    KeptMemory keep_memory(std::uint32_t end);
    bool still_kept(const KeptMemory& kept) const;

    // The bound on the work of a pass (the builtins limit_work, limit_work_for, end_work_limit,
    // pass_ended and passes_ended): from now the calls are counted for pass `pass`, whose choice
    // point is `mark`; once they reach the bound, the machine cuts back to the mark and fails.
    // `size` is what the pass's allowance for each unit of the line multiplies (Limits::pass_calls).
    void limit_work(std::uint32_t mark, std::uint32_t pass, std::uint32_t size = 0);
    void end_work_limit();
    // Whether a pass of this query was ended: at its bound on work, or at the memory limit, which
    // ends a pass the same way (end_pass_at_memory_limit).
    bool work_limit_reached() const { return work_limit_reached_; }
    // Whether pass `pass` of this query was ended, at its bound or at the memory limit.
    bool pass_ended(std::uint32_t pass) const {
        return pass < pass_count && (ended_passes_ >> pass & 1) != 0;
    }
    // Whether pass `pass` of this query reached its bound on work, not the memory limit alone.
    bool pass_reached_bound(std::uint32_t pass) const {
        return pass < pass_count && (bound_passes_ >> pass & 1) != 0;
    }
    // Rises each time a pass of this query is ended, so also when a pass that ran before ends again.
    std::uint32_t passes_ended() const { return ended_count_; }
    // Work inside one call that grows with the line, in steps: walk_steps_per_call of them count
    // as a call towards the bound of the pass, which ends that much sooner. A step is about what
    // building one stored word of a list takes, some 4 ns, and walk_steps_per_call steps about
    // what one of the slower calls takes; the kinds of walk and their steps are below.
    static constexpr std::uint32_t walk_steps_per_call = 64;
    // A word of a list built again from its number (rebuild_numbered).
    static constexpr std::uint32_t rebuilt_word_steps = 1;
    // A cell of a list that a key numbers anew (list_number): its element's stored form is
    // written, hashed and looked up, some 35 ns.
    static constexpr std::uint32_t numbered_cell_steps = 8;
    // A fact that a read gives after its first, and an element that a walk over a list gives after
    // its first: the caller's way on from it runs without a call.
    static constexpr std::uint32_t further_answer_steps = 3;
    // A cell of a list that C++ walks, copies or searches for its caller.
    static constexpr std::uint32_t walked_cell_steps = 1;
    // An exit from a rule's body: an answer given again exits each caller whose body ends with the
    // call, the way back up growing with the words before it, and a caller that fails back into
    // the call exits again with each answer, with no call of its own. Counted at the checks of the
    // limits, every memory_check_calls calls.
    static constexpr std::uint32_t exit_steps = 2;
    void count_walk(std::uint64_t steps) {
        walked_steps_ += steps;
        if (walked_steps_ >= walk_steps_per_call) [[unlikely]]
            charge_walks();
    }
    // The work of each pass in the last query, by pass number, in calls: the calls it made and
    // the calls that its walks count for (count_walk), all its runs in the query together, so at
    // least the bound of a run that reached it.
    const std::array<std::uint64_t, pass_count>& pass_calls() const { return pass_calls_; }
    // The bytes that the library holds for queries now, as the memory limit counts them, and the
    // most it held in the last query, as the machine last looked.
    std::size_t memory_in_use() const;
    std::size_t peak_memory() const { return peak_memory_; }
    // After a query that held more than the limits' usual room: what it grew goes back to the
    // system (the memory of calls to the room of a new machine, the stacks' and working memory's
    // pages above the usual, the free store's free memory), so that the process does not stay at
    // the size of its largest query. Between queries, with working memory in use up to `top`.
    void give_back_room(std::uint32_t top);
    // The passes of the last query that reached the memory limit and were ended for it.
    std::uint32_t passes_ended_by_memory() const { return memory_passes_; }
    const Limits& limits() const { return limits_; }
    // For tests; the next query keeps them.
    void set_limits(const Limits& limits) { limits_ = limits; }

    // Whether a remembered call given again passes over the answers equal to one it gave before,
    // while nothing lasting has happened since it was given again (see answer_marks_). Off, every
    // answer is given as often as the rules find it. A query that finds the shortened answers
    // of a call may no longer stand throws EveryAnswerNeeded, to be run again with this off.
    void pass_over_equal_answers(bool on) { pass_over_equal_ = on; }
    bool passes_over_equal_answers() const { return pass_over_equal_; }

    // What native relations may need from the engine that owns the machine.
    void* owner = nullptr;
    platform::Host* host = nullptr;
    int last_error = 0;  // the number of the error being handled

    // The host's clock as the rules read it (a still clock at midnight without a host). A
    // translation begun again with every answer reads first the time that it read first before,
    // when its budget began, so that the budget runs from that start and is not given afresh.
    // The usual read, once the translation has read the clock, is the host's clock alone: inline,
    // as the budget test asks it at nearly every word.
    platform::TimeOfDay clock_time() {
        if (clock_ == Clock::read && host != nullptr) [[likely]]
            return host->clock_time();
        return first_clock_time();
    }
    // At the start of a translation, and when it is begun again.
    void begin_clock() { clock_ = Clock::unread; }
    void begin_clock_again() {
        if (clock_ != Clock::unread) clock_ = Clock::again;
    }

    // Statistics, for tests and benchmarks.
    std::uint64_t calls() const { return calls_; }
    std::uint64_t skipped_calls() const { return skipped_calls_; }    // known failures not run again
    std::uint64_t replayed_calls() const { return replayed_calls_; }  // known answers given again
    std::uint64_t stored_answers() const { return stored_answers_; }  // arguments stored by content
    std::uint64_t passed_answers() const { return passed_answers_; }  // equal answers not given again
    // Slots of the table of answers given at exits (exit_answers_) looked at, to list, find or
    // move an answer.
    std::uint64_t exit_slots_read() const { return exit_slots_read_; }
    std::uint32_t choice_points() const { return cp_top_; }
    std::uint32_t frame_top() const { return frame_top_; }
    // The frames, for the trace's walk from a frame to the top: a frame's first word is its
    // caller's place, and a return place of 0 marks the frame a query began with.
    const Value* frames() const { return frames_.get(); }

private:
    // memo: the start of a call that is remembered, with the answers it gave, once every way
    // through it has failed. each: the walk of op_each over a list. replay: the further answers
    // of a remembered call. word_tail: a read of a word whose last fact of the kind it gave, with
    // facts of other words after it, which only a fact of the word added since can go on from
    // (open_word_tail).
    enum Kind : std::uint32_t { stop, retry, resume, fact, gather, memo, each, replay, word_tail };
    // Added to the kind of a choice point (never a memo point's) under which remembered calls
    // exited with answers not yet stored: coming back to it stores them first. The usual way
    // back, which takes a plain retry or resume point, passes it on to backtrack().
    static constexpr std::uint32_t keeps_answers = 16;

    struct ChoicePoint {
        Kind kind;
        std::uint32_t frame;
        std::uint32_t pc;
        std::uint32_t memory_top;
        std::uint32_t frame_top;
        // fact: cursor; gather: start of its collection; memo: start
        // of the call's key (pc holds the stamp at the call, 0 once it can no longer be
        // remembered); each: the rest of the list, from the next element on; replay: the end of
        // the call's answers in remembered_answers_ (pc holds the next one); word_tail: the fact
        // the read gave
        std::uint32_t aux;
        // the next older choice point that holds a cursor or a collection; word_tail, which holds
        // neither: the word read; replay, which holds neither: the size of the collection when
        // the call was given again
        std::uint32_t prev_resource;
        // memo: 1 + the call's latest answer in answers_, 0 for none yet; word_tail: the stamp
        // that the first change after the read took; replay: the read stamp when the call was
        // given again, while repeated answers are passed over, 0 once they are not
        std::uint32_t answers;

        // retry: the next candidate, a place in the rule index's lists, held where prev_resource
        // and answers lie, which a retry point has no use for. Coming back to the point and
        // moving it on read and write the place as it is, with no base to add or take away.
        const std::uint32_t* next_candidate() const {
            const std::uint32_t* next;
            std::memcpy(&next, reinterpret_cast<const std::byte*>(this) + candidate_at, sizeof next);
            return next;
        }
        void set_next_candidate(const std::uint32_t* next) {
            std::memcpy(reinterpret_cast<std::byte*>(this) + candidate_at, &next, sizeof next);
        }
        static constexpr std::size_t candidate_at = 6 * sizeof(std::uint32_t);
    };
    static_assert(sizeof(ChoicePoint) == 8 * sizeof(std::uint32_t) &&
                  offsetof(ChoicePoint, prev_resource) == ChoicePoint::candidate_at &&
                  offsetof(ChoicePoint, answers) == ChoicePoint::candidate_at + sizeof(std::uint32_t) &&
                  ChoicePoint::candidate_at + sizeof(const std::uint32_t*) <= sizeof(ChoicePoint));
    // The lists moved to new memory: the retry points take the same places in the new ones.
    void lists_moved(const std::uint32_t* old_lists);

    // The interpreter and the functions it calls on most calls (the memory of calls, the reads of
    // facts, backtracking) are marked hot, which g++ lays out side by side at the front of the
    // code: placed where the linker happens to put them, some fall on the instruction cache's
    // sets of the loop or of one another, and a change elsewhere in the program can double a
    // function's misses without changing one of its instructions.
    [[gnu::hot]] bool execute();
    [[gnu::hot]] bool backtrack();  // false when it reached the stop of the running query
    // The arguments a sorted call to C++ has room for; a call of more runs as op_native_wide.
    // Nearly every relation in C++ takes far fewer, and a call copies them all. A relation of
    // more has no C++ version of its usual call asked either (none has).
    static constexpr std::uint32_t native_call_arguments = 8;
    bool run_wide_native(std::uint32_t pc);
    [[gnu::hot]] bool select_rule(const std::uint32_t* candidate);
    class HeadWords;
    bool copy_head(std::uint32_t& pc, std::uint32_t spare, HeadWords& heads);
    // A place in the code as the interpreter loops hold it: full width, so that an operand at a
    // fixed distance from it is read in one instruction, with no 32-bit sum to widen first. The
    // end of a list of candidates is -1, the place before the heads.
    using CodePlace = std::ptrdiff_t;
    // A word of the entries of sorted calls (relation_calls_).
    using CallWord = std::uint16_t;
    enum class Quick { declined, answered, failed, continued };
    // `one`: the call has one given argument, in a slot. Answered, pc is moved on past the call.
    template <bool one>
    Quick quick_call(CodePlace& pc, const CallWord* call, Value* caller);
    std::uint32_t first_candidate(std::uint32_t relation);
    template <std::uint32_t op>
    bool pure_step(const std::uint32_t* code, CodePlace& pc, Value* f);
    bool equals_literal(Value text, Value literal, std::uint32_t words) const;
    std::uint32_t depth_of(std::uint32_t frame) const;
    void push(ChoicePoint cp);
    ChoicePoint* push_retry(const std::uint32_t* next);
    [[gnu::hot]] void cut_to(std::uint32_t height);
    void release(const ChoicePoint& cp);
    std::uint32_t frame_end(std::uint32_t frame) const;
    void trim_frames();
    void call_relation(std::uint32_t relation, std::uint32_t pc, const CallWord* call, const Value* caller);
    // Set in the return place of a frame (the word after the caller) once its call has left a
    // memo point, so that an exit asks after that point only then. Places in the code are below it.
    static constexpr std::uint32_t remembered_frame = 0x80000000u;
    // Added to each instruction of the heads the machine copies, so that the instructions of heads
    // and bodies have places of their own in one table of handlers.
    static constexpr std::uint32_t head_op = op_count;
    void exit_relation();
    [[gnu::hot]] std::uint32_t fact_scan(std::uint32_t pc);
    [[gnu::hot]] std::uint32_t read_of_word_at(std::uint32_t pc, FactKind kind, std::uint32_t form,
                                               Value word, const char* text);
    // The machine's copy of a fact read's given mask, once the read has run: the mask in its low
    // bits, then the produced arguments that the rule keeps, and which short way the read takes.
    static constexpr std::uint32_t read_given = 0xFFu, read_kept_shift = 8, read_of_word = 1u << 16,
                                   read_of_kind = 1u << 17, read_sorted = 1u << 18;
    static_assert(max_fact_arity <= 8);
    [[gnu::noinline]] std::uint32_t sort_read(std::uint32_t pc);
    std::uint32_t read_word(std::uint32_t pc, FactKind kind, std::uint32_t kept);
    std::uint32_t read_word(std::uint32_t pc, FactKind kind, std::uint32_t kept, Value word,
                            const char* text);
    [[gnu::noinline, gnu::hot]] std::uint32_t look_up_word(std::uint32_t pc, FactKind kind,
                                                           std::uint32_t kept, Value word,
                                                           const FactStore::WordFact* known);
    std::uint32_t read_rest_of_word(std::uint32_t pc, FactKind kind, std::uint32_t kept, Value word,
                                    FactStore::WordFact found);
    bool read_fails_at_once(CodePlace pc);
    bool word_read_fails_at_once(FactKind kind, const char* text);
    [[gnu::hot]] bool fact_next(ChoicePoint& cp);
    [[gnu::noinline]] bool next_fact_of_any_read(ChoicePoint& cp);
    [[gnu::noinline]] std::uint32_t read_facts(std::uint32_t pc);
    void resume_read_later(std::uint32_t pc, std::uint32_t memory_top, FactStore::CursorId cursor);
    // The lowest place in cps_ that a word_tail point may hold, none_held for none.
    static constexpr std::uint32_t none_held = 0xFFFFFFFFu;
    std::uint32_t word_tails_from_ = none_held;
    bool word_tail_unchanged(const ChoicePoint& cp) const;
    void open_word_tail(ChoicePoint& cp);
    void open_word_tails();
    [[gnu::noinline, gnu::hot]] std::uint32_t read_kind(std::uint32_t pc, FactKind kind, std::uint32_t kept);
    static constexpr std::int32_t looked_up_by_key = -1, none_remembered = -2, known_failure = -3,
                                  known_answer = -4, not_remembered = -5;
    struct CallInfo;
    // `caller`: the slots of the calling frame, which is current.
    std::int32_t known_call(std::uint32_t relation, const CallInfo& info, std::uint32_t pc, Value* caller);
    struct KnownCall;
    [[gnu::noinline, gnu::hot]] std::int32_t known_by_handles(std::uint32_t relation,
                                                              std::uint32_t given_mask, std::uint32_t pc,
                                                              Value* caller);
    std::int32_t settle_found(KnownCall& known, std::uint32_t relation, std::uint32_t pc, Value* caller);
    [[gnu::noinline, gnu::hot]] std::int32_t settle_known_call(KnownCall& known, std::uint32_t relation,
                                                               std::uint32_t pc, Value* caller);
    [[gnu::noinline, gnu::hot]] std::int32_t note_reads_of_failure(FactStore::KindSet reads);
    [[gnu::noinline]] std::int32_t note_reads_of_answer(FactStore::KindSet reads);
    [[gnu::noinline]] std::int32_t give_rest_of_answer(FactStore::KindSet reads, std::uint32_t relation,
                                                       std::uint32_t pc, Value* caller,
                                                       std::uint32_t produced, std::uint32_t position);
    [[gnu::noinline]] std::int32_t give_known_elsewhere(const KnownCall& known, std::uint32_t relation,
                                                        std::uint32_t pc, Value* caller);
    [[gnu::noinline, gnu::hot]] std::int32_t give_known_call(const KnownCall& known, std::uint32_t relation,
                                                             std::uint32_t pc, Value* caller);
    [[gnu::noinline, gnu::hot]] std::int32_t give_known_answer(const KnownCall& known, std::uint32_t relation,
                                                               std::uint32_t pc, Value* caller);
    [[gnu::hot]] std::int32_t remembered_call(std::uint32_t relation);
    class KeyWords;
    // The words a key is written to: those of the calls still running, or, for a call being
    // remembered whose key was not written at its start, those of the remembered calls.
    template <bool remembered>
    KeyWords& key_words() {
        if constexpr (remembered) {
            return failed_keys_;
        } else {
            return pending_keys_;
        }
    }
    template <bool remembered>
    std::uint64_t write_key(std::uint32_t relation);
    template <bool remembered>
    std::uint64_t append_key_part(TypeId type, Value value, std::uint32_t& end);
    template <bool remembered>
    [[gnu::noinline]] std::uint64_t append_new_key_part(TypeId type, Value value, std::uint32_t& end);
    void forget_key_parts();
    bool may_remember(const ChoicePoint& cp) const;
    [[gnu::hot]] void remember_call(const ChoicePoint& cp);
    std::uint32_t answer_path(std::uint32_t given_mask, const TypeId* types, const Value* args, TypeId type,
                              Value value) const;
    // By type, the types of the arguments of its alternatives, a bit each: none for a list or a
    // simple kind.
    static_assert(type_count <= 32);
    std::array<std::uint32_t, type_count> argument_types_{};
    // By type, its kind: what writing a key asks of each given argument, from one line of the
    // machine's own rather than from the program's table of types.
    std::array<talmo::Kind, type_count> type_kinds_{};
    std::uint32_t answer_path_in_lists(std::uint32_t given_mask, const TypeId* types, const Value* args,
                                       TypeId type, Value value) const;
    Value follow_path_from(Value node, std::uint32_t path) const;
    void hold_exit(std::uint32_t point, std::uint32_t callee);
    void record_answer(std::uint32_t point, std::uint32_t callee, std::uint32_t height);
    [[gnu::hot]] void store_answers_above(std::uint32_t at);
    void record_exits_above(std::uint32_t at);
    void store_held_above(std::uint32_t at);
    void cut_answers(std::uint32_t height);
    [[gnu::hot]] void give_answer(std::uint32_t at);
    // The answers of the produced arguments left in `produced`, from answer_words_ at `position`
    // on, written to the caller's slots; one stored by content is handed to `stored(i, to,
    // position)`, which builds it and gives true, or gives false to stop there. Gives the
    // arguments left where it stopped, 0 once all are written.
    template <class Stored>
    std::uint32_t write_answers(std::uint32_t relation, std::uint32_t pc, Value* caller,
                                std::uint32_t produced, std::size_t& position, Stored stored);
    // From the answer's word first_word on, for the produced arguments left in `produced`.
    void give_answer_in_place(std::uint32_t first_word, std::uint32_t relation, std::uint32_t pc,
                              Value* caller, std::uint32_t produced);
    template <class Given>
    void read_answer(std::uint32_t at, std::uint32_t relation, Value* results, Given given);
    void forget_calls();
    void forget_remembered_calls();

    Value operand(std::uint32_t op) const {
        return (op & literal_bit) ? program_.literals[op & ~literal_bit] : frames_[fp_ + frame_header + op];
    }
    Value& slot(std::uint32_t s) { return frames_[fp_ + frame_header + s]; }
    void set(std::uint32_t s, Value v) {
        if (s != discard) frames_[fp_ + frame_header + s] = v;
    }

    const Program& program_;
    // A copy of the heap that the machine was given, so that reaching a value reads its base
    // from the machine itself and not through a pointer.
    Heap heap_;
    WorkingMemory& memory_;  // the heap's, held here to save a step at each choice point
    FactStore& facts_;
    std::unique_ptr<Value[]> frames_;
    std::unique_ptr<ChoicePoint[]> cps_;
    std::uint32_t frame_top_ = 0;
    // Below this top, the frame of any relation fits: the probe of a known call, which makes no
    // frame, answers only there, and leaves a call above it to make its frame, for the error.
    std::uint32_t frames_fit_below_ = 0;
    std::uint32_t cp_top_ = 0;
    std::uint32_t fp_ = 0;
    std::uint32_t pc_ = 0;
    std::uint32_t last_resource_ = 0;  // 1 + index of the newest resource choice point, 0 for none
    std::uint32_t query_stop_ = 0;     // height of the running query's stop point
    std::span<Value> query_args_;
    Value collected_ = 0;
    CheckedVector<std::uint32_t> collection_{&room_check_};
    std::uint64_t calls_ = 0;
    // The limits: at the call count next_check_ the machine looks at the memory in use, and at
    // the work of the bounded pass, which ends at work_end_ calls.
    static constexpr std::uint64_t memory_check_calls = 1024;
    static constexpr std::uint64_t no_work_end = ~std::uint64_t{0};
    Limits limits_;
    std::uint64_t next_check_ = memory_check_calls;
    std::uint64_t work_end_ = no_work_end;
    std::uint64_t work_start_ = 0;
    std::uint64_t walked_work_ = 0;         // the calls that the pass's walks count for
    std::uint64_t earlier_runs_work_ = 0;   // the pass's work in its earlier runs in the query
    std::uint64_t walked_steps_ = 0;        // the steps of walks not yet counted as a call
    std::uint64_t body_exits_ = 0;          // exits from rule bodies
    std::uint64_t body_exits_counted_ = 0;  // those counted as steps already
    void count_exits() {
        count_walk((body_exits_ - body_exits_counted_) * exit_steps);
        body_exits_counted_ = body_exits_;
    }
    [[gnu::noinline]] void charge_walks();
    std::uint32_t work_mark_ = 0;
    std::uint32_t work_pass_ = 0;
    bool work_limit_reached_ = false;
    std::uint32_t ended_passes_ = 0;
    std::uint32_t ended_count_ = 0;
    std::uint32_t bound_passes_ = 0;
    void note_pass_ended() {
        work_limit_reached_ = true;
        ended_passes_ |= 1u << work_pass_;
        ++ended_count_;
    }
    std::uint64_t work_of_pass() const { return earlier_runs_work_ + calls_ - work_start_ + walked_work_; }
    std::array<std::uint64_t, pass_count> pass_calls_{};
    std::size_t peak_memory_ = 0;
    // A rule that adds a fact of a kind while it reads that kind can go on adding without a call,
    // so additions are counted too: at next_addition_check_ the memory in use is looked at.
    static constexpr std::uint64_t memory_check_additions = 1024;
    std::uint64_t additions_ = 0;
    std::uint64_t next_addition_check_ = memory_check_additions;
    [[gnu::noinline]] void check_memory_of_additions();
    // Past the memory limit: a bounded pass that a simpler one follows is ended (PassMemoryFull,
    // which the run that made its mark catches for end_pass_at_memory_limit); else error 1001.
    [[noreturn]] void memory_limit_reached();
    // A bounded pass that a simpler one follows is running.
    bool pass_may_end_at_memory_limit() const {
        return work_end_ != no_work_end && Limits::pass_ends_at_memory_limit(work_pass_);
    }
    // Before a room of `bytes` is taken beside what is in use: by the memory of calls, whose
    // vectors ask it as they grow (CheckedVector), and by the list numbers.
    void check_room(std::size_t bytes);
    RoomCheck room_check_;
    void end_pass_at_memory_limit();
    std::uint32_t memory_passes_ = 0;
    void begin_query_limits();
    // Error 1001 past the memory limit; true when the bounded pass has made its calls, and has
    // been cut back to its mark, to fail.
    [[gnu::noinline]] bool check_limits();
    std::uint64_t skipped_calls_ = 0;
    std::uint64_t replayed_calls_ = 0;
    std::uint64_t stored_answers_ = 0;
    std::uint64_t passed_answers_ = 0;
    std::uint64_t exit_slots_read_ = 0;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<RuleIndex> index_;
    // index_->lists(), which only finding a call's candidates moves (then lists_moved() comes
    // first): kept here, it is one load nearer where a call's candidates are found.
    const std::uint32_t* lists_ = nullptr;
    // A rule whose body begins with a fact read that names a word of a kind indexed by word
    // (is_noun("本人", _)), takes it from an argument or from what the head matched (is_noun(W, _)
    // after Words = [single(W) | _]), or reads each word of a constant list in turn (once, with T
    // each of {"先生", "太太"}: is_noun(T, E) ...) is passed over where the store holds no fact of
    // the kind for any of them, as the read would fail before the rule did anything else.
    //
    // The words of the constant lists of such reads, each list as its length, then each word's
    // place in the store's word filter and the word: most are told lacking by their places alone.
    std::vector<std::uint32_t> listed_words_;
    // A HEAD_END holds where the body begins, and in a build with the trace the rule, which the
    // trace alone reads: without it, more heads share a line of the cache.
#ifdef TALMO_TRACE
    static constexpr std::uint32_t head_end_words = 3;
#else
    static constexpr std::uint32_t head_end_words = 2;
#endif
    // A HEAD_END whose body begins with such a read (op_head_end_reading) holds, after those
    // words, all that trying the rule asks, in the line of the head it has just read: the
    // stamp of the last time the words were found lacking (0: never, in this epoch of the stamps),
    // where the read names a constant list or found its kind without facts (while no fact of the
    // kind has changed since, they still are), the kind of the read, for a rule that reads a word
    // its head took from the call the word's frame slot, and for a list where its words begin in
    // listed_words_. A rule that reads one constant word is told before its head is read
    // (op_head_lacking, which its candidate lists name in place of the head).
    static constexpr std::uint32_t reading_stamp = head_end_words, reading_kind = head_end_words + 1,
                                   reading_head_word = head_end_words + 2,
                                   reading_listed = head_end_words + 3;
    // A HEAD_END whose body begins with a call to C++ (op_head_end_testing) holds, after those
    // words, a copy of the call's first words, once the call has been sorted out (0 until
    // then): what running it as a test reads of the code. The instruction is not changed again.
    static constexpr std::uint32_t testing_call = head_end_words;
    static constexpr std::uint32_t no_head_word = 0xFFFFFFFFu;
    bool lacks_words(std::uint32_t* head_end);
    bool lacks_word(std::uint32_t kind_and_word, std::uint32_t slot);
    bool looks_up_head_word(FactKind kind, std::uint32_t head_word);
    [[gnu::noinline]] bool looks_up_listed_words(std::uint32_t* head_end);
    // Where the HEAD_ENDs of reading rules lie in the code copy, to clear their stamps.
    std::vector<std::int32_t> reading_ends_;
    std::uint32_t lacking_epoch_ = 0;  // of the stamps in the heads
    // By rule: where its head lies in the machine's copy of the code (an offset below 0, as
    // CodeCopy says), and where its body begins in the program's code (which its HEAD_END says
    // too, but for a body that only exits). Trying the candidates of a call walks these in rule
    // order, so the heads of a relation's rules are copied next to each other, out of the way of
    // the bodies, their matches rewritten by copy_head().
    struct RuleStart {
        std::uint32_t head = 0;
        std::uint32_t body = 0;
    };
    std::vector<RuleStart> starts_;
    // The program's code, which execute() runs, with each call that has been made once rewritten
    // as op_call_sorted or op_native_sorted: its given arguments are then copied by the lists of
    // relation_calls_ or native_calls_, with no test of the mask or of the literal bit for each.
    // Everything else reads the program's own code, which has the same instructions at the same
    // places. The rule heads lie in the same block just before the code, at offsets below 0 from
    // it, so that the loops reach heads and bodies from one base. The heads are written straight
    // into the block, as they are made, and the code after them; the first sentence already
    // rewrites calls on most pages of the code, so the pages of the code are made at once
    // (platform::WholeBlock), and those of the room for heads that the heads never reach are
    // never had. One op_exit follows the code (shared_exit): the HEAD_END of a rule whose body
    // only exits leads there, to a word that its neighbours' calls keep at hand, and not to the
    // rule's own body, which lies far from its head.
    class CodeCopy {
    public:
        CodeCopy() = default;
        CodeCopy(std::size_t head_room, std::size_t code_words)
            : block_(platform::WholeBlock::made_as_written((head_room + code_words + 1) *
                                                           sizeof(std::uint32_t))),
              head_room_(head_room) {}
        platform::WholeBlock& block() { return block_; }
        std::uint32_t* heads() const { return static_cast<std::uint32_t*>(block_.data()); }
        std::size_t head_room() const { return head_room_; }
        // Copies the code in just after the first `head_words` words, and the shared exit after it.
        void place_code(std::size_t head_words, std::span<const std::uint32_t> code) {
            words_ = heads() + head_words;
            block_.make_pages(head_words * sizeof(std::uint32_t), code.size_bytes() + sizeof(std::uint32_t));
            if (!code.empty()) std::memcpy(words_, code.data(), code.size_bytes());
            words_[code.size()] = op_exit;
        }
        std::uint32_t* data() const { return words_; }
        std::uint32_t& operator[](std::size_t i) const { return words_[i]; }

    private:
        platform::WholeBlock block_;
        std::size_t head_room_ = 0;
        std::uint32_t* words_ = nullptr;
    };
    // The heads as copy_head() writes them, at the front of the code copy's block: a list that
    // makes the pages of its room some at a time, ahead of the words written.
    class HeadWords {
    public:
        // The `room` words from `from` on in the block of the copy's heads.
        HeadWords(CodeCopy& copy, std::size_t from, std::size_t room)
            : block_(copy.block()), words_(copy.heads() + from), from_(from), room_(room) {}
        std::size_t size() const { return size_; }
        std::uint32_t* data() const { return words_; }
        std::uint32_t* begin() const { return words_; }
        std::uint32_t* end() const { return words_ + size_; }
        std::uint32_t& operator[](std::size_t i) const { return words_[i]; }
        std::uint32_t& back() const { return words_[size_ - 1]; }
        void push_back(std::uint32_t word) { *append(1) = word; }
        void append(std::initializer_list<std::uint32_t> words) {
            std::copy(words.begin(), words.end(), append(words.size()));
        }
        void append(const std::uint32_t* first, const std::uint32_t* last) {
            std::copy(first, last, append(static_cast<std::size_t>(last - first)));
        }
        void insert(std::uint32_t* at, std::initializer_list<std::uint32_t> words) {
            std::copy(words.begin(), words.end(), grow(at, words.size()));
        }

    private:
        static constexpr std::size_t step = 16384;  // words made at once
        // Room for `count` words at the end, where nearly every word of a head goes.
        std::uint32_t* append(std::size_t count) {
            const std::size_t size = size_ + count;
            if (size > made_) [[unlikely]]
                make_pages(size);
            std::uint32_t* const at = words_ + size_;
            size_ = size;
            return at;
        }
        // Room for `count` words at `at`, the words from there on moved up past it.
        std::uint32_t* grow(std::uint32_t* at, std::size_t count) {
            const std::size_t size = size_ + count;
            if (size > made_) make_pages(size);
            std::uint32_t* const old_end = end();
            if (at != old_end) std::copy_backward(at, old_end, old_end + count);
            size_ = size;
            return at;
        }
        [[gnu::noinline]] void make_pages(std::size_t size) {
            if (size > room_) throw std::length_error("rule heads past their room");
            // Never past the room, whose pages after it may be written already.
            for (; made_ < size; made_ += step) {
                block_.make_pages((from_ + made_) * sizeof(std::uint32_t),
                                  std::min(step, room_ - made_) * sizeof(std::uint32_t));
            }
        }
        platform::WholeBlock& block_;
        std::uint32_t* words_;
        std::size_t from_;
        std::size_t room_;
        std::size_t size_ = 0;
        std::size_t made_ = 0;
    };
    CodeCopy code_;
    // A call's entry in relation_calls_, in 16-bit words: the relation; where each of three
    // lists ends, counted from the entry (the given arguments in slots, those given as literals,
    // and the produced ones that the rule keeps); the length of the instruction; then the lists,
    // as pairs of the argument and its slot, and for a literal the argument and the value's two
    // halves (call_literal). A call of two or three arguments takes some 18 bytes, so that the
    // entries of the calls that run share lines of the cache.
    std::vector<CallWord> relation_calls_;
    static Value call_literal(const CallWord* at) {
        Value value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // A call's entry in native_calls_, in the same 16-bit words: its function; three bytes
    // (native_call_byte): where the list of the given arguments in slots ends, where that of the
    // produced ones that the rule keeps ends, counted from the entry, and the length of the
    // instruction; then the two lists (from native_pairs_at), as pairs of the argument and its
    // slot. The arguments the call begins with, its literals in their places and 0 for the rest,
    // are written over the instruction's operands and copied from there in one copy of eight
    // words (four for op_native_one), past the call's own: no relation reads past its arity. So
    // an entry of one given slot and one kept output takes 20 bytes, and the literals are read
    // from the line of the instruction.
    std::vector<CallWord> native_calls_;
    static constexpr std::uint32_t native_bytes_at = 4, native_pairs_at = 6;
    enum NativeCallByte : std::uint32_t { native_slots_end, native_produced_end, native_length };
    static std::uint32_t native_call_byte(const CallWord* call, NativeCallByte which) {
        return reinterpret_cast<const unsigned char*>(call + native_bytes_at)[which];
    }
    std::uint32_t sort_relation_call(std::uint32_t pc);
    std::uint32_t sort_native_call(std::uint32_t pc);
    // A test in C++ laid out in place: the word after its operation holds its relation, the
    // argument its given slot fills and its length.
    static constexpr std::uint32_t in_place_relation = 0xFFFFu, in_place_slot_shift = 16,
                                   in_place_slot_mask = 7, in_place_length_shift = 19,
                                   in_place_length_mask = 31;
    // The arguments a test laid out so has at most: those of all the tests in C++ that rules make
    // often.
    static constexpr std::uint32_t in_place_arguments = 4;
    // The words of a call that a HEAD_END of op_head_end_testing keeps: a test laid out in place,
    // whole, or the first words of a sorted call.
    static constexpr std::uint32_t testing_call_words = 3 + in_place_arguments;
    static_assert(in_place_arguments <= in_place_slot_mask + 1 &&
                  3 + in_place_arguments <= in_place_length_mask);
    bool place_native_call(std::uint32_t pc, bool negated);
    LetterCache letters_;
    ConstantMemberships constant_memberships_;
    KnownBudget budget_;
    std::uint32_t program_findings_ = 0;
    struct NativeState {
        virtual ~NativeState() = default;
    };
    template <class State>
    struct HeldState final : NativeState {
        State state;
    };
    // By a number each type gets at its first use, the same for every machine of the process.
    static std::size_t next_native_state_slot();
    std::vector<std::unique_ptr<NativeState>> native_states_;

    // The memory of calls. A call of a relation with many rules that fails without ever
    // exiting, and changes no fact on the way, is remembered with its given arguments (stored by
    // content) and the fact kinds it read; the same call fails at once while none of those kinds
    // has changed since. Kept for one query.
    //
    // A call that added facts on its way is remembered too, with its additions, as long as it
    // read no kind of fact that it changed and removed none: run again in the same state it would
    // add the same facts in the same order and fail, so a skipped call adds them again.
    //
    // A call that gave answers is remembered with them, in their order, if no fact changed from
    // the call until its last way failed: run again in the same state it would give the same
    // answers, so they are given again without running it. A call that was cut before its end
    // is not remembered, for what it would have gone on to do is unknown.
    struct RememberedCall {
        std::uint32_t key;  // in failed_keys_: the relation, then the stored given arguments
        std::uint32_t key_words;
        std::uint32_t stamp;      // when it was remembered
        std::uint32_t additions;  // in failed_additions_: the facts it added, in their order
        std::uint32_t addition_count;
        std::uint32_t answers;  // in remembered_answers_: its answers, in their order
        std::uint32_t answer_count;
        // 1 + its entry in word_read_records_ when it read some kinds only for some words, 0 for none.
        std::uint32_t word_record = 0;
        FactStore::KindSet reads = 0;         // the kinds it read
        std::uint64_t hash = 0;               // of its key
        std::uint32_t earlier_in_bucket = 0;  // 1 + the call before it in its bucket, 0 for none
        bool out_of_date = false;             // found so, and taken out of its bucket
        bool shortened = false;               // lacks repeats of its answers (answer_marks_)
    };
    // The produced arguments of one answer, stored by content in answer_words_.
    struct Answer {
        std::uint32_t previous;  // 1 + the same call's answer before it, 0 for its first
        std::uint32_t words;
    };
    struct FailedAddition {
        FactKind kind;
        bool at_front;
        std::uint32_t words;  // in failed_addition_words_
        std::uint32_t word_count;
    };
    bool still_holds(const RememberedCall& call) const;
    // Of the kinds a remembered call read, those it read only for some words, whose word reads
    // were followed (FactStore::follow_word_reads): it holds past changes of them for other
    // words. The words (their slots, FactStore::WordRead::kind_and_slot) are in
    // remembered_word_reads_ from `begin` on.
    struct WordReadRecord {
        FactStore::KindSet kinds;
        std::uint32_t begin;
        std::uint32_t count;
    };
    CheckedVector<WordReadRecord> word_read_records_{&room_check_};
    // The kinds the call read that count whole.
    FactStore::KindSet whole_reads(const RememberedCall& call) const {
        return call.word_record == 0 ? call.reads
                                     : call.reads & ~word_read_records_[call.word_record - 1].kinds;
    }
    [[gnu::noinline]] bool still_holds_by_word(const RememberedCall& call) const;
    bool words_unchanged(const RememberedCall& call, std::uint32_t stamp) const;
    void keep_word_reads(RememberedCall& call, FactStore::KindSet kinds, std::uint32_t start);
    void count_out_of_date(const RememberedCall& call);
    [[gnu::noinline]] void note_reads_by_word(const RememberedCall& call);
    std::int32_t give_remembered(std::uint32_t at);
    // By relation, what a call and its exit read of it, together in 32 bytes (24 with 4-byte
    // pointers): one load where the relation's own record and the flags kept apart would take
    // several. Each lies in the room that the rule index keeps for it in the line of the
    // relation's own entry (RuleIndex::held_room), so that a call of an indexed relation, which
    // reads both, finds them in one line of the cache.
    struct alignas(32) CallInfo {
        std::uint32_t given_mask;
        std::uint32_t produced_mask;  // the arguments not given
        std::uint32_t frame_slots;
        std::uint16_t arity;
        bool quick;       // has a C++ version for the usual call
        bool remembers;   // its calls are remembered
        NativeFn native;  // a native relation's C++, or the C++ version of the usual call
        // Once the index has found that every rule may match any call: where their one list of
        // candidates begins; RuleIndex::end_of_list before the first call, indexed_relation once
        // it has found that the relation is indexed.
        std::uint32_t unindexed = RuleIndex::end_of_list;
        // The produced arguments that are numbers or characters: an answer holds them as they are.
        std::uint32_t scalar_mask = 0;
    };
    static_assert(sizeof(CallInfo) <= RuleIndex::held_bytes &&
                  RuleIndex::held_bytes % alignof(CallInfo) == 0 &&
                  std::is_trivially_destructible_v<CallInfo>);
    static constexpr std::uint32_t indexed_relation = RuleIndex::end_of_list - 1;
    // The records by relation, where the index holds them.
    class CallInfos {
    public:
        CallInfos() = default;
        explicit CallInfos(unsigned char* room) : room_(room) {}
        CallInfo& operator[](std::size_t relation) const {
            return *std::launder(reinterpret_cast<CallInfo*>(room_ + relation * RuleIndex::line_bytes));
        }

    private:
        unsigned char* room_ = nullptr;
    };
    CallInfos call_info_;
    // Words that grow by a known number at a time without being cleared first, so that writing a
    // key or copying one is a few stores: the caller writes every word it adds. Only ever cut back.
    class KeyWords {
    public:
        explicit KeyWords(const RoomCheck* check) : check_(check) {}
        std::size_t size() const { return size_; }
        std::uint32_t* data() { return words_.get(); }
        const std::uint32_t* data() const { return words_.get(); }
        // Adds n words, to be written through the pointer given.
        [[gnu::always_inline]] std::uint32_t* grow(std::size_t n) {
            if (capacity_ - size_ < n) make_room(n);
            std::uint32_t* added = words_.get() + size_;
            size_ += n;
            return added;
        }
        // As grow, with room for `room` words (no fewer than n) to be written through the pointer,
        // those past the n added left past the end.
        [[gnu::always_inline]] std::uint32_t* grow_within(std::size_t n, std::size_t room) {
            if (capacity_ - size_ < room) make_room(room);
            std::uint32_t* added = words_.get() + size_;
            size_ += n;
            return added;
        }
        // Drops the words from n on.
        void resize(std::size_t n) { size_ = std::min(size_, n); }
        void clear() { size_ = 0; }
        std::size_t capacity() const { return capacity_; }
        // Clears them and leaves them the room for `room` words, made anew only where it differs.
        void renew_room(std::size_t room);

    private:
        void make_room(std::size_t n);
        const RoomCheck* check_;
        std::unique_ptr<std::uint32_t[]> words_;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };
    // The keys of the calls still running, a stack; each after its hash.
    KeyWords pending_keys_{&room_check_};
    KeyWords failed_keys_{&room_check_};
    // The exits of remembered calls whose answers are not written down yet (hold_exit), oldest
    // first, each as its call's memo point in cps_, its frame and the height of the choice points
    // at the exit; held_height_ counts them too.
    KeyWords exits_{&room_check_};
    static constexpr std::uint32_t exit_words = 3;
    std::uint32_t exits_height() const { return exits_.size() == 0 ? 0 : exits_.data()[exits_.size() - 1]; }
    CheckedVector<RememberedCall> failed_{&room_check_};
    CheckedVector<FailedAddition> failed_additions_{&room_check_};
    CheckedVector<std::uint32_t> failed_addition_words_{&room_check_};
    // The remembered calls by the hash of their keys: in each bucket 1 + the newest, 0 for none.
    CheckedVector<std::uint32_t> remembered_buckets_{&room_check_};
    std::uint32_t bucket_shift_ = 63;  // 64 less the bits of a bucket number
    std::uint32_t bucket_of(std::uint64_t hash) const;
    void file_remembered(std::uint32_t call);
    [[gnu::noinline]] void double_buckets(std::uint32_t call);
    CheckedVector<Answer> answers_{&room_check_};
    CheckedVector<std::uint32_t> answer_words_{&room_check_};
    // By relation, the words of its calls' answers written out in the query, equal ones
    // included; and the relations with any, to clear. The words of all relations together.
    std::vector<std::uint32_t> relation_answer_words_;
    std::vector<std::uint32_t> relations_with_answers_;
    std::size_t written_answer_words_ = 0;
    // The words that the lists among the answers added to list_numbers_: they are kept answers
    // as much as answer_words_ is, and count with it against max_answer_words.
    std::size_t numbered_answer_words_ = 0;
    // A test's answers take no words, only their places in answers_, as a failed call takes its
    // place in failed_: a full store leaves tests remembered, so that a test that explores the
    // rest of the sentence (is a place noun followed by 產品?) stays polynomial in any query.
    bool answer_room(std::uint32_t relation) const {
        return call_info_[relation].produced_mask == 0 ||
               (answer_words_.size() + numbered_answer_words_ <= max_answer_words &&
                written_answer_words_ <= max_written_answer_words &&
                relation_answer_words_[relation] <= max_relation_answer_words);
    }
    void count_answer_words(std::uint32_t relation, std::size_t words);
    // Each stored form of an answer is kept once in a query: an answer equal, word for word and
    // of the same type, to one stored before points at that one. Runs of one word give thousands
    // of calls whose answers are the same few phrases; kept whole each time, they filled their
    // relation's share, and its calls stopped being remembered. Open addressing, at most half
    // full; a slot of no words is empty (every stored form has one at least).
    struct StoredForm {
        std::uint64_t hash = 0;
        std::uint32_t at = 0;     // in answer_words_
        std::uint32_t words = 0;  // 0 for an empty slot
    };
    CheckedVector<StoredForm> stored_forms_{&room_check_};
    std::size_t stored_form_count_ = 0;
    static constexpr std::size_t min_stored_forms = 1u << 10;
    // For the form just appended to answer_words_ from `begin`: where the one kept lies, after
    // taking the appended words off again when an equal one was there.
    std::uint32_t share_stored_form(TypeId type, std::size_t begin);
    void grow_stored_forms();
    CheckedVector<std::uint32_t> remembered_answers_{&room_check_};  // positions in answers_
    // Equal answers of one remembered call. When a call given again comes back for its next
    // answer and that answer is equal, word for word, to one it has given already, the caller's
    // way on from the earlier one ran from the same frames, the same facts and the same open
    // collections, and failed back; if it changed none of them (no fact added or removed, no item
    // collected below the call, no bound on work begun), it did nothing that lasts, and running
    // it again from the equal answer would do the same and fail the same way. So such an answer
    // is passed over, as long as nothing lasting has happened since the call was given again;
    // once something has, every answer left is given, as the rules would.
    //
    // A call that wrote down answers while, below it, answers were left out (passed over, or
    // missing from a shortened record given again) lacks the repeats of them that running the
    // left-out ones would have given: its record is shortened. Each repeat it lacks would have
    // come after the answers it had written down by then. Giving it again stays exact while
    // nothing lasting happens until the ways on from the last answer that a repeat may follow
    // have failed, since each repeat would have been passed over; the machine watches for that,
    // and should something lasting happen before, the query cannot know what the missing
    // repeats would have done, and throws EveryAnswerNeeded.
    //
    // By place in remembered_answers_: repeats_earlier for an answer equal to an earlier one of
    // the same call, repeats_may_follow for one of a shortened record that a repeat it lacks
    // may follow.
    static constexpr std::uint8_t repeats_earlier = 1, repeats_may_follow = 2;
    CheckedVector<std::uint8_t> answer_marks_{&room_check_};
    // Scratch for finding equal answers: 1 + places in remembered_answers_ by hash, 0 for none.
    CheckedVector<std::uint32_t> answer_table_{&room_check_};
    static constexpr std::size_t max_kept_answer_table = 1u << 16;
    mutable CheckedVector<std::uint32_t> answer_scratch_{&room_check_};
    template <class Word>
    void answer_words_of(std::uint32_t relation, std::uint32_t answer, Word word) const;
    void mark_repeated_answers(RememberedCall& call, bool shortened);
    std::uint64_t answer_hash(std::uint32_t relation, std::uint32_t answer) const;
    bool same_answer(std::uint32_t relation, std::uint32_t a, std::uint32_t b) const;
    // Whether something lasting has happened since `stamp` (a read stamp of the facts) with the
    // collection at `collected` items.
    bool lasting_since(std::uint32_t stamp, std::uint32_t collected) const {
        return facts_.last_change_any() >= stamp || last_effect_ >= stamp || collection_.size() != collected;
    }
    bool replay_next(ChoicePoint& cp);
    bool pass_over_equal_ = false;
    // The first read of a translation, or the first after it was begun again.
    [[gnu::noinline]] platform::TimeOfDay first_clock_time();
    // Whether the translation has read the clock, and whether its next read gives first_clock_.
    enum class Clock : std::uint8_t { unread, read, again };
    platform::TimeOfDay first_clock_{};
    Clock clock_ = Clock::unread;
    // The stamp taken by the last step whose effect lasts beyond failure and is no fact (a bound
    // on work begun or ended).
    std::uint32_t last_effect_ = 0;
    // Rises when answers left out may shorten the records of the calls running below.
    std::uint32_t passes_ = 0;
    std::uint32_t last_pass_answers_ = 0;  // the size of answers_ when passes_ last rose
    // By choice point: for a memo point, passes_ when it was left, so that its call knows at its
    // end whether its record is shortened; for a replay point, the size of answers_ then.
    std::unique_ptr<std::uint32_t[]> point_counts_;
    bool enclosing_answered_since(std::uint32_t frame, std::uint32_t answers) const;
    // Equal answers of a call that runs for the first time. A run of one word gives calls whose
    // rules find the same answer in many ways (an adjective that takes the next one as its
    // repetition or not); a caller that goes on from each anew, and gives its own answers from
    // them, hands the repeats up, and the work of each level grows as the product of the levels
    // below. When a call that may be remembered exits with an answer equal, word for word, to
    // one it gave earlier, and nothing lasting has happened since it began, the caller's way on
    // from the earlier one ran from the same frames, facts and collections and failed back into
    // the call: run again it would do the same, so the exit fails at once, as the way on would
    // have. The answer is written down with the others, so the call's own record lacks nothing;
    // the calls running below that have written down answers since it began lack the repeats
    // that the way on would have given them, and their records are shortened, as below a call
    // given again. By memo point: where answers_ stood and the size of the collection when the
    // call began, and 1 + its latest answer listed in exit_answers_.
    struct MemoStart {
        std::uint32_t answers;
        std::uint32_t collected;
        std::uint32_t listed;
    };
    std::unique_ptr<MemoStart[]> memo_starts_;
    // The answers of calls running for the first time, by the memo point's stamp and the words
    // of the answer, each distinct answer of a call once: open addressing, at most half full, an
    // entry of answer 0 empty. Those of
    // calls that have ended are dropped when the table would grow, and it grows to 4 MB at most:
    // a call whose answers find no room is not watched for repeats.
    struct ExitAnswer {
        std::uint32_t hash = 0;
        std::uint32_t stamp = 0;
        std::uint32_t point = 0;   // the call's memo point
        std::uint32_t answer = 0;  // 1 + its place in answers_
    };
    CheckedVector<ExitAnswer> exit_answers_{&room_check_};
    std::size_t exit_answer_count_ = 0;
    // Most queries list a few answers, or none.
    static constexpr std::size_t min_exit_answers = 64;
    static constexpr std::size_t max_exit_answers = 1u << 18;
    bool make_exit_answer_room();
    // The relations of which a remembered call has given an answer equal to an earlier one in this
    // query: only their exits are compared, as most relations never repeat an answer.
    std::vector<std::uint8_t> repeats_found_;
    std::vector<std::uint32_t> relations_with_repeats_;
    std::size_t exit_room_wait_ = 0;         // exits left before a full table is looked through again
    std::vector<std::uint32_t> exit_words_;  // scratch: the words of the answer at an exit
    CheckedVector<std::uint32_t> exit_form_{&room_check_};  // scratch: the stored form of one of its terms
    bool exit_repeats_answer(std::uint32_t point, std::uint32_t callee);
    void pass_over_exit(std::uint32_t point, std::uint32_t callee);
    void list_exit_answer(std::uint32_t point, std::uint32_t stamp, std::uint32_t relation_id,
                          std::uint32_t answer);
    std::uint32_t find_stored_form(TypeId type, const CheckedVector<std::uint32_t>& form) const;
    std::uint32_t known_list_number(TypeId type, Value list);
    // The cells of a list among the answers that an exit reads before it takes the list for new.
    static constexpr std::size_t max_exit_walk = 64;
    // Exits number the lists among their answers while the numbers take no more than this.
    static constexpr std::size_t max_exit_list_number_bytes = 8u << 20;
    // The words of remembered calls' kinds read by word (FactStore::WordRead::kind_and_slot).
    CheckedVector<std::uint32_t> remembered_word_reads_{&room_check_};
    // A call that read a kind for a few words is remembered so, with them, when it read at most
    // this many, among this many reads of words in all.
    static constexpr std::size_t max_kept_word_reads = 64;
    static constexpr std::size_t max_gathered_word_reads = 4096;
    // The words kept so are kept up to 4 MB a query.
    static constexpr std::size_t max_remembered_word_reads = 1u << 20;
    // By kind, in the query: the remembered calls found out of date after changes of it.
    std::array<std::uint32_t, fact_kind_count> out_of_date_{};
    bool any_out_of_date_ = false;
    // Most calls that exit are cut away before their last way fails, and their answers are never
    // given again; so an answer's structured arguments are kept as handles at the exit, and stored
    // by content only when working memory above them is about to be given back: on the way back
    // to a choice point that was there at the exit, at the latest to the call's memo point. A cut
    // that takes the memo point drops them.
    struct HeldAnswer {
        std::uint32_t at;  // in answer_words_: stored_answer, then the handle
        TypeId type;
        std::uint32_t memo;    // the call's memo point in cps_
        std::uint32_t height;  // of the choice points at the exit
    };
    CheckedVector<HeldAnswer> held_answers_{&room_check_};
    std::uint32_t held_height_ = 0;  // no held answer or exit has a greater height
    std::uint32_t held_top_ = 0;     // no held answer has a greater height

    // Stored forms of the structured arguments of recent keys, by handle: the same word list is
    // handed to call after call. A form is used again only while the working memory under the
    // term's highest part has been kept since it was stored. WorkingMemory::low tells how low the
    // top has been since the current epoch began; a form is stored at the start of an epoch, and
    // epoch_lows_ keeps how low the top has been from each earlier epoch on.
    struct KeyPart {
        Value handle = 0;
        TypeId type = t_integer;
        std::uint32_t generation = 0;  // key_generation_ when it was stored
        std::uint32_t epoch = 0;       // key_epoch_ when it was stored
        std::uint32_t end = 0;         // the end of the term's highest part in working memory
        std::uint32_t words = 0;       // in key_part_words_
        std::uint32_t word_count = 0;
        std::uint64_t hash = 0;  // of the stored form
    };
    static constexpr std::uint32_t key_part_slots = 512;
    static constexpr std::size_t max_key_part_words = 1u << 18;
    std::unique_ptr<KeyPart[]> key_parts_;
    // The stored forms of short texts among the constants, by handle: such a text never changes
    // while the machine lives, and most words handed to remembered relations come from the
    // dictionary, whose entries are constants. The form (the length, then the bytes a word at a
    // time) lies in the entry, in one line of the cache with the handle, and is copied whole.
    static constexpr std::uint32_t constant_text_words = 12;
    struct alignas(64) ConstantText {
        Value handle = 0;  // 0 for none: a constant's handle has its constant bit
        std::uint32_t word_count = 0;
        std::uint64_t hash = 0;  // of the stored form
        std::uint32_t form[constant_text_words] = {};
    };
    static_assert(sizeof(ConstantText) == 64);
    static constexpr std::uint32_t constant_text_bits = 8;
    std::unique_ptr<ConstantText[]> constant_texts_;
    [[gnu::noinline]] void keep_constant_text(Value text, const KeyWords& keys, std::size_t at,
                                              std::uint64_t hash);
    static std::uint32_t constant_text_slot(Value text) {
        return (text * 0x9E3779B1u) >> (32 - constant_text_bits);
    }
    CheckedVector<std::uint32_t> key_part_words_{&room_check_};
    // A given list is written in a key as its number, which its tails share; so is a long list
    // among the answers.
    ListNumbers list_numbers_;
    // The numbers of lists lately numbered or built again from their numbers, by the handle of
    // their first cell: a list built by putting a word before one numbered already (the modifiers
    // of a run of adjectives, each call's the next one's with its own adjective in front) is
    // numbered for the new cell alone, and a tail of a list numbered already at once. An entry
    // holds while the working memory under the list's end has been kept since (as for a key
    // part).
    struct NumberedList {
        Value handle = 0;
        TypeId type = t_integer;
        std::uint32_t generation = 0;  // key_generation_ when it was made; 0 for none
        std::uint32_t epoch = 0;
        std::uint32_t end = 0;     // of the list's highest part in working memory
        std::uint32_t number = 0;  // in list_numbers_
        std::uint32_t cells = 0;
        std::uint32_t words = 0;  // of its stored form
        std::uint32_t batch = 0;  // held_batch_ for one numbered while held answers were stored
    };
    // Held answers are stored once the top has gone back below them, before anything is built
    // there: a list numbered then holds while they are being stored (held_batch_), and one
    // numbered before, where the memory under it was kept until the top went back (held_low_,
    // the lowest the top had been until then).
    std::uint32_t held_batch_ = 0;
    std::uint32_t held_low_ = 0;
    bool storing_held_ = false;
    bool numbered_list_holds(const NumberedList& kept) const;
    static constexpr std::uint32_t numbered_list_bits = 12;
    std::unique_ptr<NumberedList[]> numbered_lists_;
    NumberedList& numbered_list_slot(Value handle, TypeId type) const {
        return numbered_lists_[((handle >> 2) * 0x9E3779B1u ^ type) & ((1u << numbered_list_bits) - 1)];
    }
    // The number of the list of this type, as ListNumbers::number gives it, with its end and its
    // words; adds to `written` the words of its stored form that it numbered afresh: those of the elements
    // before the first tail numbered already (with the counts, where none was), no more than the
    // whole form would take.
    std::uint32_t list_number(TypeId type, Value list, std::uint32_t& end, std::uint64_t& words,
                              std::size_t& written);
    // Builds the list of this type and number, as StoredTerm::rebuild builds its stored form; in
    // a bounded pass, each word of the form is a step of work (count_walk).
    // A call given again that gives a long list builds it whole, as the list is gone once the
    // caller fails back into the call. On a long line without a comma the phrase-by-phrase
    // analysis gives the items of the rest of the line, hundreds of stored words each, again and
    // again within one pass, and building them can take most of the pass's time while its calls
    // stay few. Counted against the bound, they keep a pass within the time the bound stands for.
    Value rebuild_numbered(TypeId type, std::uint32_t number);
    // The stored forms of the lists lately built from their numbers, by number, each in a place
    // of its own: a remembered call given again builds the same list at the same top again and
    // again, which working memory's rebuilt terms (RebuiltTerms) then copy whole, as they do a
    // stored form that lies among the answers. Forms of more than most_built_form_words are not
    // kept: what they hold counts as the query's memory.
    struct BuiltForm {
        std::uint32_t number = 0;
        TypeId type = t_integer;
        std::uint32_t generation = 0;  // key_generation_ when it was written; 0 for none
        std::uint32_t cells = 0;
        std::vector<std::uint32_t> words;
    };
    static constexpr std::uint32_t built_form_bits = 8;
    static constexpr std::uint32_t most_built_form_words = 1024;
    std::unique_ptr<BuiltForm[]> built_forms_;
    std::size_t built_form_words_ = 0;  // their capacities, for the memory in use
    // The places whose forms have grown past the room they start with (renew_room); a few a query.
    std::vector<std::uint32_t> grown_built_forms_;
    // Lists among the answers are kept as their numbers.
    bool numbered_as_answer(TypeId type, Value list) const;
    struct NumberedCell {
        Value cell;
        std::uint32_t number;
        std::uint32_t end;
        std::uint32_t words;
    };
    CheckedVector<Value> number_walk_{&room_check_};
    CheckedVector<NumberedCell> numbered_cells_{&room_check_};
    CheckedVector<std::uint32_t> numbered_form_{&room_check_};
    std::uint32_t key_generation_ = 1;
    // Tells this machine from every other one made in the process, for keep_memory().
    static std::uint64_t made_serial();
    std::uint64_t serial_ = made_serial();
    // For the epochs that have ended, as steps that rise in both: from `epoch` back to the step
    // before, the lowest the top has been from that epoch up to now, apart from the current one.
    struct EpochLow {
        std::uint32_t epoch;
        std::uint32_t low;
    };
    CheckedVector<EpochLow> epoch_lows_{&room_check_};
    // From 1, so that no known call as first made (epoch 0) is of the current epoch.
    std::uint32_t key_epoch_ = 1;
    // Whether working memory below the end of the part's term has been kept since it was stored.
    bool key_part_holds(const KeyPart& part) const { return memory_kept(part.epoch, part.end); }
    bool memory_kept(std::uint32_t epoch, std::uint32_t end) const {
        return epoch == key_epoch_ ? end <= heap_.memory().low() : memory_kept_from(epoch, end);
    }
    bool memory_kept_from(std::uint32_t epoch, std::uint32_t end) const;
    void begin_key_epoch();

    // The remembered calls last found or filed, by relation and the handles of the given arguments: the
    // recognisers are handed the same word lists call after call, and most of their calls are
    // known. Such a call is found again without writing its key while the memory under its
    // arguments has been kept (as for a key part) and no call has been filed since in its bucket.
    // A call found so is mostly a failure or a single answer that added no fact: what settling it
    // reads of the remembered call is copied next to the handles, so that it takes one line of
    // the cache.
    static constexpr std::uint32_t known_call_given = 4;  // given arguments at most
    static constexpr std::uint32_t known_call_bits = 10;
    struct alignas(64) KnownCall {
        std::uint32_t generation = 0;  // key_generation_ when found; 0 for none
        std::uint32_t relation = 0;
        std::uint32_t call = 0;   // in failed_
        std::uint32_t filed = 0;  // the size of failed_ when found
        std::uint32_t epoch = 0;  // key_epoch_ from which the arguments stood
        std::uint32_t end = 0;    // the end of their highest part in working memory
        Value given[known_call_given] = {};
        // Of the remembered call: its stamp, the kinds it read, where its first answer begins in
        // answer_words_, and its bucket (found again when the buckets are doubled).
        std::uint32_t stamp = 0;
        std::uint32_t answer_words = 0;
        FactStore::KindSet reads = 0;
        std::uint32_t bucket = 0;
        // 0 or 1, its answers when it added no fact; settled_elsewhere otherwise.
        std::uint32_t settles = 0;
    };
    static constexpr std::uint32_t settled_elsewhere = 2;
    static_assert(sizeof(KnownCall) == 64);
    std::unique_ptr<KnownCall[]> known_calls_;
    void know_call(KnownCall& known, std::uint32_t relation, std::uint32_t call, std::uint32_t filed,
                   std::uint32_t end, const std::uint32_t* given);
    // By relation: the last query that remembered one of its calls, and the types of its
    // arguments, which writing a key and an answer read: a copy here, in the line that the call's
    // probe has just read, rather than in the program's tables. A relation of more arguments than
    // the copy holds is not remembered.
    //
    // Every relation worth remembering is remembered in every query, whatever it found before:
    // what a query remembers, and so the calls it makes against its bound on work, depends on
    // the query alone. Judged over the queries before, a relation seldom found again would be
    // cheaper left unremembered in most short sentences, but a line near a bound would make other
    // calls, and give other English, after other lines.
    static constexpr std::uint32_t remembered_max_arity = 16;
    static bool worth_remembering(const Program& program, const RelationInfo& relation);
    static std::vector<bool> remembered_relations(const Program& program);
    struct alignas(64) RememberedRelation {
        std::uint32_t filed = 0;
        std::array<TypeId, remembered_max_arity> types{};
    };
    static_assert(sizeof(RememberedRelation) == 64);
    std::vector<RememberedRelation> remembered_relations_;
    // How often the memory of calls has been forgotten (forget_remembered_calls): as each query
    // begins, when a pass ends at the memory limit, and when a large query gives back its room.
    // A relation whose `filed` is not this number has no call remembered since.
    std::uint32_t forgettings_ = 0;
    // At the start of a query, the memory of calls is given back the room of a new machine: what
    // it then holds, which the query's memory figure counts, and the sizes of its tables, are the
    // query's own. Kept from a larger query before, they would raise the figure of every query
    // after it (by up to some 100 MB after a line of repeated words), and whether a line near the
    // limit of memory fits would depend on the lines before it. The room of a new machine is what
    // the everyday sentences need, in elements of each vector, so that they make nothing anew;
    // only what a query grew past it is.
    void renew_room();
    // Whether calls are looked for in the memory and remembered: not once its stamps run out, nor
    // while the time budget is found spent.
    bool remembering_ = true;
    bool stamps_left_ = true;
    // The recognisers test the time budget in their first rule, and a call given again from the
    // memory runs no rule: so the clock is read every budget_watch_calls lookups, and once the
    // budget of the full analysis is found spent the memory stands aside, so that the next
    // recogniser called tests the budget, as it would have without the memory, and abandons the
    // analysis. Without this, a search whose calls are all found again never ends.
    static constexpr std::uint32_t budget_watch_calls = 256;
    std::uint32_t budget_watch_ = budget_watch_calls;
    [[gnu::noinline]] void watch_budget();
    bool quick_call_fails_ = false;
    // What quick_call_continues said, until the frame of the call that the rules run is made.
    bool quick_call_continues_ = false;
    std::uint32_t continued_argument_ = 0;
    Value continued_value_ = 0;
};

template <class State>
State& Machine::native_state() {
    static const std::size_t slot = next_native_state_slot();
    if (slot >= native_states_.size()) native_states_.resize(slot + 1);
    std::unique_ptr<NativeState>& held = native_states_[slot];
    if (held == nullptr) held = std::make_unique<HeldState<State>>();
    return static_cast<HeldState<State>&>(*held).state;
}

// Whether the word has a fact of the kind, its first argument, read as a rule's read of that word
// alone reads it: the C++ versions of rules ask this where their rules would read the word, so that
// the reads the memory of calls notes are the rules' own.
inline bool has_fact_of(Machine& m, FactKind kind, Value word) {
    FactStore& facts = m.facts();
    if (facts.word_indexed(kind)) {
        facts.note_word_read(kind, word);
        return facts.has_word(kind, m.heap().text(word));
    }
    std::array<Value, max_fact_arity> args{};
    const std::span<Value> answer(args.data(), static_cast<std::size_t>(fact_kind_info(kind).arity));
    const Value given[1] = {word};
    FactStore::CursorId cursor = FactStore::no_cursor;
    const bool found = facts.first_answer(kind, 1u, given, answer, false, 0, cursor);
    if (cursor != FactStore::no_cursor) facts.close(cursor);
    return found;
}

// Whether a word list begins with a plain word, single(W), as a rule's head [single(W) | _] asks;
// W is then in word.
inline bool begins_with_plain_word(const Heap& heap, Value words, Value& word) {
    if (heap.alternative(words) != alt_cons) return false;
    const Value item = heap.argument(words, 0);
    if (heap.alternative(item) != sen::single) return false;
    word = heap.argument(item, 0);
    return true;
}

}  // namespace talmo
