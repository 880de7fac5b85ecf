// The interpreter: a machine made from a compiled program, with its own copy of the code and of
// the rules' heads; a query run on the machine's stacks (run, execute, backtrack); the choice of
// a call's rules by their heads and the rule index, and the first run of a call rewriting it into
// a cheaper form; the reads of facts; and the limits of a query, its time budget, the bound on
// the work of each pass and the memory it may hold. The memory of calls is in remembered_calls.cpp
// and call_answers.cpp, the builtins in builtins.cpp.
#include "engine/machine/machine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/machine/call_memory.h"
#include "engine/machine/error.h"
#include "engine/machine/rebuilt_terms.h"
#include "engine/machine/room.h"
#include "engine/machine/terms.h"
#include "engine/machine/time_budget.h"
#include "engine/machine/trace.h"
#include "engine/model/fact_kinds.h"
#include "engine/notation/description.h"

namespace talmo {

std::int32_t Program::find(std::string_view name) const {
    for (std::uint32_t i = 0; i < relation_count; ++i) {
        if (name == relations[i].name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

namespace {

// The heap with the program's constants, given before the machine takes its copy: the fact store
// reads through the same heap.
Heap& with_constants(Heap& heap, const Program& program) {
    heap.set_constants({program.constants, program.constant_words});
    return heap;
}

// The words of the instruction at pc of the program's code, operands included.
std::uint32_t instruction_words(const Program& program, std::uint32_t pc) {
    return talmo::instruction_words(
        program.code, pc, [&](std::uint32_t relation) { return program.relations[relation].arity; });
}

// The end of the code of rule r: a rule's code runs from its head to the next rule's.
std::uint32_t rule_end(const Program& program, std::uint32_t r) {
    const std::uint32_t head = program.rules[r].head;
    const std::uint32_t next = r + 1 < program.rule_count ? program.rules[r + 1].head : 0;
    return next > head ? next : program.code_words;
}

// Who calls each relation: how many rules call it, and the relation of the last of them.
struct Callers {
    std::vector<std::uint32_t> rules;
    std::vector<std::uint32_t> last;
};

Callers callers_of(const Program& program) {
    Callers callers{std::vector<std::uint32_t>(program.relation_count, 0),
                    std::vector<std::uint32_t>(program.relation_count, ~0u)};
    std::vector<std::uint32_t> last_rule(program.relation_count, ~0u);
    for (std::uint32_t r = 0; r < program.rule_count; ++r) {
        for (std::uint32_t pc = program.rules[r].head, end = rule_end(program, r); pc < end;
             pc += instruction_words(program, pc)) {
            if (program.code[pc] != op_call) continue;
            const std::uint32_t called = program.code[pc + 1];
            if (last_rule[called] == r) continue;
            last_rule[called] = r;
            ++callers.rules[called];
            callers.last[called] = program.rules[r].relation;
        }
    }
    return callers;
}

}  // namespace

// Whether the calls of a relation are worth remembering on its own account: one of many rules, or
// a test whose rules call relations of many rules often enough; for a test of several rules, the
// calls that a test of fewer rules makes for them count as theirs (vp_begin asks aux_or_verb_0,
// which asks the auxiliary and verb recognisers, and noun_or_adj_0).
bool Machine::worth_remembering(const Program& program, const RelationInfo& relation) {
    auto can_be_remembered = [](const RelationInfo& r) {
        return r.native < 0 && r.given_mask != 0 && r.arity <= remembered_max_arity;
    };
    auto is_test = [](const RelationInfo& r) { return r.arity < 32 && r.given_mask == (1u << r.arity) - 1u; };
    if (!can_be_remembered(relation)) return false;
    if (relation.rule_count >= remembered_min_rules) return true;
    if (!is_test(relation)) return false;
    // The calls of relations of many rules that the rules of `caller` make; with `through`, also
    // those of each test of fewer rules that they call.
    auto calls_of_many_rules = [&](const RelationInfo& caller, bool through, auto& self) -> std::uint32_t {
        std::uint32_t calls = 0;
        for (std::uint32_t r = caller.first_rule; r < caller.first_rule + caller.rule_count; ++r) {
            for (std::uint32_t pc = program.rules[r].head, end = rule_end(program, r); pc < end;
                 pc += instruction_words(program, pc)) {
                if (program.code[pc] != op_call) continue;
                const RelationInfo& called = program.relations[program.code[pc + 1]];
                if (!can_be_remembered(called)) continue;
                if (called.rule_count >= remembered_min_rules)
                    ++calls;
                else if (through && &called != &caller && is_test(called))
                    calls += self(called, false, self);
            }
        }
        return calls;
    };
    const bool through = relation.rule_count >= remembered_through_min_rules;
    return calls_of_many_rules(relation, through, calls_of_many_rules) >= remembered_test_min_calls;
}

// Which relations are remembered: those worth it, but for one that a single rule calls, of another
// relation that is remembered. Its calls are asked again only when that rule runs again, mostly
// as its relation is asked again with the same arguments, which that relation's memory answers.
// One that several rules call keeps its memory, whatever relations they belong to: one run of
// its caller may ask it again on the same words, which nothing else answers, and where its calls
// lead back to it, that repeat comes back at every level of a nested line.
// Each caller is decided before the relation it calls, following the chain of single callers up;
// where the chain closes on itself, the caller it comes back to counts as not remembered, so that
// no relation is left out on the word of a caller that is left out in turn.
std::vector<bool> Machine::remembered_relations(const Program& program) {
    const std::uint32_t n = program.relation_count;
    const Callers callers = callers_of(program);
    enum class State : std::uint8_t { open, on_path, left_out, remembered };
    std::vector<State> state(n, State::open);
    std::vector<bool> worth(n);
    for (std::uint32_t r = 0; r < n; ++r) worth[r] = worth_remembering(program, program.relations[r]);
    auto one_caller = [&](std::uint32_t r) {
        return worth[r] && callers.rules[r] == 1 && callers.last[r] != r;
    };
    std::vector<std::uint32_t> path;
    for (std::uint32_t r = 0; r < n; ++r) {
        path.clear();
        for (std::uint32_t q = r; state[q] == State::open; q = callers.last[q]) {
            state[q] = State::on_path;
            path.push_back(q);
            if (!one_caller(q)) break;
        }
        for (auto q = path.rbegin(); q != path.rend(); ++q) {
            if (!worth[*q])
                state[*q] = State::left_out;
            else if (!one_caller(*q))
                state[*q] = State::remembered;
            else
                state[*q] =
                    state[callers.last[*q]] == State::remembered ? State::left_out : State::remembered;
        }
    }
    std::vector<bool> remembered(n);
    for (std::uint32_t r = 0; r < n; ++r) remembered[r] = state[r] == State::remembered;
    return remembered;
}

Machine::Machine(const Program& program, Heap& heap, FactStore& facts, Limits limits)
    : program_(program),
      heap_(with_constants(heap, program)),
      memory_(heap.memory()),
      facts_(facts),
      frames_(new Value[frame_capacity]),
      cps_(new ChoicePoint[choice_point_capacity]),
      point_counts_(new std::uint32_t[choice_point_capacity]),
      memo_starts_(new MemoStart[choice_point_capacity]) {
    limits_ = limits;
    // Kept here while the heads are laid out, which the index then files, and then written into
    // the room that the index keeps for them.
    std::vector<CallInfo> infos(program.relation_count);
    const std::vector<bool> remembered =
        reference_build ? std::vector<bool>(program.relation_count, false) : remembered_relations(program);
    remembered_relations_.resize(program.relation_count);
    relation_answer_words_.resize(program.relation_count);
    repeats_found_.resize(program.relation_count);
    for (std::uint32_t r = 0; r < program.relation_count; ++r) {
        const RelationInfo& relation = program.relations[r];
        if (relation.arity <= remembered_max_arity)
            std::copy(
                relation.types, relation.types + relation.arity, remembered_relations_[r].types.begin());
        std::uint32_t produced = ~relation.given_mask;
        if (relation.arity < 32) produced &= (1u << relation.arity) - 1u;
        infos[r] = {relation.given_mask,
                    produced,
                    relation.frame_slots,
                    static_cast<std::uint16_t>(relation.arity),
                    relation.quick >= 0 && relation.arity <= native_call_arguments,
                    remembered[r],
                    relation.native >= 0  ? program.natives[relation.native]
                    : relation.quick >= 0 ? program.natives[relation.quick]
                                          : nullptr};
        for (std::uint32_t mask = produced; mask != 0; mask &= mask - 1) {
            const auto i = static_cast<std::uint32_t>(std::countr_zero(mask));
            const talmo::Kind kind = type_info(relation.types[i]).kind;
            if (kind == talmo::Kind::integer || kind == talmo::Kind::character)
                infos[r].scalar_mask |= 1u << i;
        }
    }
    starts_.resize(program.rule_count);
    const std::uint32_t* code = program.code;
    // Whether a slot of rule r holds a value once its head has matched: a given argument, or one
    // that the head sets. Asked only of the few rules whose body begins with a read of a word.
    auto set_by_head = [&](std::uint32_t r, std::uint32_t slot) {
        const RelationInfo& relation = program.relations[program.rules[r].relation];
        if (slot < relation.arity && (relation.given_mask >> slot & 1u) != 0) return true;
        for (std::uint32_t pc = program.rules[r].head; code[pc] != op_head_end;
             pc += 1 + pure_operand_count(code, pc)) {
            if (code[pc] == op_match) {
                for (std::uint32_t i = 0; i < code[pc + 2]; ++i) {
                    if (code[pc + 4 + i] == slot) return true;
                }
            } else if ((code[pc] == op_move && code[pc + 1] == slot) ||
                       (code[pc] == op_arith && code[pc + 2] == slot)) {
                return true;
            }
        }
        return false;
    };
    // Room before the code for every head at once: a head's copy is at most half as long again as
    // the head (a literal of two words), one word comes before it and up to ten end it, or three
    // end it and three begin it. What is not written is never touched.
    //
    // The heads that test the call lie first, in the order of their rules, and after them, side by
    // side in the order of their rules and just before the code, those that require nothing of
    // it, which every list of candidates of their relation holds: the heads that are no more than
    // their end (ten words at most), and the tests of a constant word's facts (four words), which
    // pass nearly all of their rules over, each with the place of its head (the next word but
    // one, for a head of the second kind). Each head and each test is preceded by the place where
    // its rule's body begins, which the loop that tries heads reads first, so that the body is on
    // its way while the head is tried. A list of candidates then walks two runs of heads forward, where
    // the heads of the rules filed under other words lay in its way, and the few lines of the
    // tests stay in the cache, where the heads did not. The room that the first run leaves is
    // never touched.
    static_assert(3 + testing_call_words <= 10);
    // A rule whose body begins with a membership test of a word its head holds against a list it
    // names has a second head, which enters the body past the test: the index files it so where
    // the word it was asked for is an element of the list, which the test would find again.
    std::vector<bool> membership(program.relation_count);
    for (std::uint32_t r = 0; r < program.relation_count && !reference_build; ++r)
        membership[r] = RuleIndex::is_membership(program.relations[r]);
    auto membership_first = [&](std::uint32_t body) -> std::uint32_t {
        if (reference_build || code[body] != op_native || !membership[code[body + 1]]) return 0;
        if ((code[body + 2] & 3u) != 3u || (code[body + 3] & literal_bit) != 0 ||
            (code[body + 4] & literal_bit) == 0)
            return 0;
        return 3 + program.relations[code[body + 1]].arity;
    };
    // Room for such a head of every rule, as for the first: what is not written is never touched.
    const std::size_t passing_room =
        reference_build
            ? 0
            : std::size_t{program.code_words} + program.code_words / 2 + 15 * std::size_t{program.rule_count};
    const std::size_t tested_room = std::size_t{program.code_words} + program.code_words / 2 +
                                    11 * std::size_t{program.rule_count} + passing_room;
    const std::size_t bare_room = 16 * std::size_t{program.rule_count} + 2 + passing_room;
    code_ = CodeCopy(tested_room + bare_room, program.code_words);
    HeadWords heads(code_, 0, tested_room);
    HeadWords bare_heads(code_, tested_room, bare_room);
    const auto bare_at = static_cast<std::uint32_t>(tested_room);
    // Where each test of a constant word's facts lies, by rule.
    std::vector<std::array<std::uint32_t, 2>> tests;
    // Where each rule's head that passes its first test over lies, by rule (0 for none).
    std::vector<std::uint32_t> passing(program.rule_count, 0);
    // The heads of a relation go in the order its lists of candidates walk them: those of the
    // rules that every list holds first, then those filed under one word or shape together.
    const std::vector<std::uint32_t> order =
        reference_build ? std::vector<std::uint32_t>{} : RuleIndex::walk_order(program);
    for (std::uint32_t n = 0; n < program.rule_count; ++n) {
        const std::uint32_t r = order.empty() ? n : order[n];
        std::uint32_t pc = program.rules[r].head;
        const bool bare = code[pc] == op_head_end;
        HeadWords& out = bare ? bare_heads : heads;
        const std::uint32_t base = bare ? bare_at : 0;
        out.push_back(0);
        starts_[r].head = base + static_cast<std::uint32_t>(out.size());
        // A part that a match throws away goes to a slot past the relation's own, which nothing
        // reads: a match then writes every part it takes without asking.
        CallInfo& relation = infos[program.rules[r].relation];
        const std::uint32_t spare = program.relations[program.rules[r].relation].frame_slots;
        if (copy_head(pc, spare, out)) relation.frame_slots = spare + 1;
        starts_[r].body = ++pc;
        const std::size_t head_end = out.size();
        out.push_back(pc);
        if constexpr (Trace::enabled) out.push_back(r);
        static_assert(head_end_words == (Trace::enabled ? 3 : 2));
        out[starts_[r].head - base - 1] = pc;
        if (reference_build) continue;
        if (code[pc] == op_exit) {
            out[head_end - 1] = head_op + op_head_end_exit;
            out[head_end] = program.code_words;  // the shared exit after the code
            out[starts_[r].head - base - 1] = program.code_words;
            continue;
        }
        if (code[pc] == op_native) {
            out[head_end - 1] = head_op + op_head_end_testing;
            for (std::uint32_t i = 0; i < testing_call_words; ++i) out.push_back(0);
            const std::uint32_t test_words = membership_first(pc);
            if (test_words == 0) continue;
            // The second head, just after the first: its end takes the body from past the test
            // as the first's takes it from its start.
            std::uint32_t after = pc + test_words;
            out.push_back(after);
            passing[r] = base + static_cast<std::uint32_t>(out.size());
            // The first head's words again, up to its end.
            out.append(out.data() + (starts_[r].head - base), out.data() + (head_end - 1));
            out.push_back(head_op + op_head_end);
            const std::size_t end = out.size();
            out.push_back(after);
            if constexpr (Trace::enabled) out.push_back(r);
            if (code[after] == op_exit) {
                out[end - 1] = head_op + op_head_end_exit;
                out[end] = program.code_words;
                out[passing[r] - base - 1] = program.code_words;
            } else if (code[after] == op_native) {
                out[end - 1] = head_op + op_head_end_testing;
                for (std::uint32_t i = 0; i < testing_call_words; ++i) out.push_back(0);
            } else if (code[after] == op_mark) {
                out[end - 1] = head_op + op_head_end_mark;
                out[end] = after + 2;
                if (code[after + 2] == op_native) {
                    out[end - 1] = head_op + op_head_end_mark_testing;
                    for (std::uint32_t i = 0; i < testing_call_words; ++i) out.push_back(0);
                }
            }
            continue;
        }
        if (code[pc] == op_mark) {
            // The head's end makes the mark and enters the body after it, unless a read follows
            // that the head's end tells lacking (below), which takes the body as it is. A call
            // to C++ after the mark is run by the head's end as a test, as above: the mark
            // holds the height of the choice points, which the test leaves as it found them.
            out[head_end - 1] = head_op + op_head_end_mark;
            out[head_end] = pc + 2;
            pc += 2;
            if (code[pc] == op_native) {
                out[head_end - 1] = head_op + op_head_end_mark_testing;
                for (std::uint32_t i = 0; i < testing_call_words; ++i) out.push_back(0);
                const std::uint32_t test_words = membership_first(pc);
                if (test_words == 0) continue;
                // And a second head that makes the mark and takes the body from past the test.
                const std::uint32_t after = pc + test_words;
                out.push_back(after);
                passing[r] = base + static_cast<std::uint32_t>(out.size());
                out.append(out.data() + (starts_[r].head - base), out.data() + (head_end - 1));
                out.push_back(head_op + op_head_end);
                out.back() = head_op + op_head_end_mark_past;
                out.push_back(after);
                if constexpr (Trace::enabled) out.push_back(r);
                out.push_back(code[pc - 1]);
                continue;
            }
        }
        // A body that begins with a call is entered at the call's own step once the call has its
        // form (op_head_end_calling).
        if (code[pc] == op_call && out[head_end - 1] == head_op + op_head_end) {
            out[head_end - 1] = head_op + op_head_end_calling;
            continue;
        }
        Value words = 0;
        std::uint32_t word_slot = discard;
        if (code[pc] == op_each && (code[pc + 2] & literal_bit) != 0) {
            words = program.literals[code[pc + 2] & ~literal_bit];
            word_slot = code[pc + 1];
            pc += 3;
            if (heap_.alternative(words) != alt_cons) continue;
        }
        if (code[pc] != op_fact_read || (code[pc + 2] & 1u) == 0) continue;
        const std::uint32_t word = code[pc + 3];
        const bool named = words == 0 ? (word & literal_bit) != 0 || set_by_head(r, word) : word == word_slot;
        const FactKindInfo& info = fact_kind_info(static_cast<FactKind>(code[pc + 1]));
        if (named && info.arity > 0 && info.args[0] == t_text) {
            const auto kind = static_cast<FactKind>(code[pc + 1]);
            const auto listed = static_cast<std::uint32_t>(listed_words_.size());
            if (words != 0) {
                const std::size_t length_at = listed_words_.size();
                listed_words_.push_back(0);
                for (Value list = words; heap_.alternative(list) == alt_cons;
                     list = heap_.argument(list, 1)) {
                    const Value word = heap_.argument(list, 0);
                    listed_words_.insert(listed_words_.end(),
                                         {FactStore::filter_slot(kind, heap_.text(word)), word});
                    ++listed_words_[length_at];
                }
            }
            if (words == 0 && (word & literal_bit) != 0) {
                // A constant word is told lacking without the head, before it.
                const char* text = heap_.text(program.literals[word & ~literal_bit]);
                const std::uint32_t slot = FactStore::filter_slot(kind, text);
                const std::uint32_t kind_and_word = kind | FactStore::filter_word(slot) << 16;
                const std::uint32_t head = starts_[r].head;
                const std::uint32_t body = starts_[r].body;
                if (!bare) {
                    bare_heads.push_back(body);
                    tests.push_back({r, bare_at + static_cast<std::uint32_t>(bare_heads.size())});
                    bare_heads.append({head_op + op_head_lacking, kind_and_word, slot, head});
                    continue;
                }
                // Just before the head, which it leads to, past the word before the head.
                bare_heads.insert(bare_heads.begin() + (head - base),
                                  {head_op + op_head_lacking, kind_and_word, slot, head + 5, body});
                tests.push_back({r, head});
                starts_[r].head = head + 5;
            } else {
                out[head_end - 1] = head_op + op_head_end_reading;
                out[head_end] = starts_[r].body;
                reading_ends_.push_back(static_cast<std::int32_t>(base + head_end - 1));
                static_assert(reading_stamp == head_end_words && reading_kind == reading_stamp + 1 &&
                              reading_head_word == reading_stamp + 2 && reading_listed == reading_stamp + 3);
                out.append({0, kind, words == 0 ? word : no_head_word, listed});
            }
        }
    }
    // The heads go just before the code, and end with the word that RuleIndex::end_of_list, taken
    // as a signed offset from the code, reaches: the end of a list of candidates is dispatched as
    // a head. A head's place is then an offset from the code too, below 0, and the loops that try
    // heads and run bodies read both from one base.
    // The end, like a head, has a place before it, the code's first.
    static_assert(static_cast<std::int32_t>(RuleIndex::end_of_list) == -1);
    bare_heads.append({0, head_op + op_candidates_end});
    const auto before_code = bare_at + static_cast<std::uint32_t>(bare_heads.size());
    for (const auto& [r, at] : tests) code_.heads()[at + 3] -= before_code;
    code_.place_code(before_code, {program.code, program.code_words});
    for (std::uint32_t r = 0; r < program.rule_count; ++r) starts_[r].head -= before_code;
    for (std::int32_t& end : reading_ends_) end -= static_cast<std::int32_t>(before_code);
    // The candidates of a call are filed as where their heads begin, which is what trying them reads.
    std::vector<std::uint32_t> filed(2 * std::size_t{program.rule_count});
    for (std::uint32_t r = 0; r < program.rule_count; ++r) filed[r] = starts_[r].head;
    for (const auto& [r, at] : tests) filed[r] = at - before_code;
    for (std::uint32_t r = 0; r < program.rule_count; ++r)
        filed[program.rule_count + r] = passing[r] != 0 ? passing[r] - before_code : filed[r];
    index_ = std::make_unique<RuleIndex>(program, heap_, !reference_build, std::move(filed));
    lists_ = index_->lists();
    index_->on_lists_moved(
        [](void* machine, const std::uint32_t* old_lists) {
            static_cast<Machine*>(machine)->lists_moved(old_lists);
        },
        this);
    for (std::uint32_t r = 0; r < program.relation_count; ++r)
        ::new (index_->held_room() + r * RuleIndex::line_bytes) CallInfo(infos[r]);
    call_info_ = CallInfos(index_->held_room());
    // Room at once for the entries of the calls sorted as they are first made, which would else
    // be moved ten times over as they grow: a few hundred sentences fill less than half of it.
    // Room that is never written is never touched.
    native_calls_.reserve(program.code_words / 4);
    relation_calls_.reserve(program.code_words / 8);
    std::uint32_t widest = 0;
    for (const CallInfo& relation : infos) widest = std::max(widest, relation.frame_slots);
    frames_fit_below_ = widest < frame_capacity - frame_header ? frame_capacity - frame_header - widest : 0;
    for (std::uint32_t t = 0; t < type_count; ++t) {
        const TypeInfo& info = type_info(static_cast<TypeId>(t));
        type_kinds_[t] = info.kind;
        if (info.kind != talmo::Kind::compound || info.is_list) continue;
        for (const Alternative& alternative : info.alternatives) {
            for (std::uint32_t q = 0; q < alternative.arity; ++q)
                argument_types_[t] |= 1u << alternative.args[q];
        }
    }
    key_parts_ = std::make_unique<KeyPart[]>(key_part_slots);
    numbered_lists_ = std::make_unique<NumberedList[]>(std::size_t{1} << numbered_list_bits);
    built_forms_ = std::make_unique<BuiltForm[]>(std::size_t{1} << built_form_bits);
    for (std::size_t i = 0; i < std::size_t{1} << built_form_bits; ++i)
        built_forms_[i].words.reserve(kept_room.built_form_words);
    built_form_words_ = (std::size_t{1} << built_form_bits) * kept_room.built_form_words;
    grown_built_forms_.reserve(std::size_t{1} << built_form_bits);
    constant_texts_ = std::make_unique<ConstantText[]>(std::size_t{1} << constant_text_bits);
    known_calls_ = std::make_unique<KnownCall[]>(std::size_t{1} << known_call_bits);
    facts_.keep_additions(!reference_build);
    room_check_ = {
        [](void* machine, std::size_t bytes) { static_cast<Machine*>(machine)->check_room(bytes); }, this};
    list_numbers_.check_room_with(room_check_);
    facts_.check_room_with(room_check_);
    renew_room();
    pending_keys_.renew_room(kept_room.pending_keys);
    if (Trace::enabled) trace_ = std::make_unique<Trace>(program);
}

// The fact store may outlive the machine.
Machine::~Machine() { facts_.check_room_with({}); }

std::uint64_t Machine::made_serial() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

std::size_t Machine::next_native_state_slot() {
    static std::atomic<std::size_t> slots{0};
    return slots++;
}

platform::TimeOfDay Machine::first_clock_time() {
    if (clock_ == Clock::again) {
        clock_ = Clock::read;
        return first_clock_;
    }
    const platform::TimeOfDay now = host != nullptr ? host->clock_time() : platform::TimeOfDay{};
    if (clock_ == Clock::unread) {
        first_clock_ = now;
        clock_ = Clock::read;
    }
    return now;
}

// Appends the head from `pc` to its HEAD_END, where `pc` is left, to `heads`, each instruction
// with head_op added (the caller adds the operands of the HEAD_END there, where the body begins
// and, in a build with the trace, the rule, and makes it op_head_end_reading when the body begins
// with a read of words that lacks_words() may answer at once, with the words that answer it after
// those), its matches in the shapes that nearly every head is made of: a list cell or a term of
// one part, taken from a slot, and a cell whose first part is matched again at once
// (cons(single(W), T)), and two or three of either, each after the first taking the rest of the
// list that the one before leaves (cons(A, cons(B, T))). Each does just what the op_match
// instructions that it stands for would do, with the arity, the kind of the source and the next
// dispatch already known. Parts that those shapes throw away are written to the slot `spare`
// instead; gives whether any was. The moves that end a head whose body is its exit alone go on
// to the head's end without a dispatch.
bool Machine::copy_head(std::uint32_t& pc, std::uint32_t spare, HeadWords& heads) {
    const std::uint32_t* code = program_.code;
    bool spared = false;
    auto kept = [&](std::uint32_t slot) {
        if (slot != discard) return slot;
        spared = true;
        return spare;
    };
    // A match of two parts from a slot, and whether its first part is matched again at once:
    // where the last instruction it stands for begins, and where the next one does (0 for none).
    struct Cell {
        bool one = false;
        std::uint32_t last = 0;
        std::uint32_t end = 0;
    };
    auto cell_at = [&](std::uint32_t at) {
        Cell cell;
        if (code[at] != op_match || code[at + 2] != 2 || (code[at + 3] & literal_bit) != 0) return cell;
        const std::uint32_t first = code[at + 4], next = at + 6;
        cell.one = code[next] == op_match && code[next + 2] == 1 && code[next + 3] == first &&
                   first != discard && first != code[at + 5];
        cell.last = cell.one ? next : at;
        cell.end = cell.one ? next + 5 : next;
        return cell;
    };
    // Whether the match `next` stands for, of the same shape as `cell` at `at`, takes the second
    // part of that cell, which is in its slot still when it reads it.
    auto takes_rest = [&](std::uint32_t at, const Cell& cell, const Cell& next) {
        const std::uint32_t second = code[at + 5];
        return next.end != 0 && next.one == cell.one && code[cell.end + 3] == second && second != discard &&
               code[at + 4] != second && (!cell.one || code[at + 10] != second);
    };
    // The instruction for one cell to three, gathered here and then appended whole.
    std::array<std::uint32_t, 1 + 3 * 6> cells;
    std::size_t cell_words = 0;
    // A cell's operands, as op_match_cell or op_match_cell_one has them, or without the source.
    auto add_cell = [&](std::uint32_t at, bool one, bool source) {
        cells[cell_words++] = code[at + 1];
        if (source) cells[cell_words++] = code[at + 3];
        cells[cell_words++] = one ? code[at + 4] : kept(code[at + 4]);
        cells[cell_words++] = kept(code[at + 5]);
        if (one) {
            cells[cell_words++] = code[at + 7];
            cells[cell_words++] = kept(code[at + 10]);
        }
    };
    std::size_t last = heads.size();
    for (; code[pc] != op_head_end; pc += 1 + pure_operand_count(code, pc)) {
        last = heads.size();
        if (code[pc] == op_eq_text_literal && (code[pc + 1] & literal_bit) == 0 &&
            (code[pc + 2] & literal_bit) != 0 && code[pc + 3] <= 2) {
            // The literal's words are copied in, its last one with the mask that ends at its NUL.
            const Value literal = program_.literals[code[pc + 2] & ~literal_bit];
            const Value* l = heap_.words(literal);
            const std::uint32_t words = code[pc + 3], last = l[words - 1];
            const std::uint32_t mask = (last & 0x000000FFu) == 0   ? 0x000000FFu
                                       : (last & 0x0000FF00u) == 0 ? 0x0000FFFFu
                                       : (last & 0x00FF0000u) == 0 ? 0x00FFFFFFu
                                                                   : 0xFFFFFFFFu;
            if (words == 1) {
                heads.append({head_op + op_eq_text_word, code[pc + 1], literal, last, mask});
            } else {
                heads.append({head_op + op_eq_text_words, code[pc + 1], literal, l[0], last, mask});
            }
            continue;
        }
        // Two moves, as a head that gives two of its inputs as outputs has them.
        if (code[pc] == op_move && code[pc + 3] == op_move) {
            heads.insert(heads.end(),
                         {head_op + op_moves, code[pc + 1], code[pc + 2], code[pc + 4], code[pc + 5]});
            pc += 3;
            continue;
        }
        const std::uint32_t src = code[pc + 3];
        if (code[pc] != op_match || (src & literal_bit) != 0 || code[pc + 2] == 0 || code[pc + 2] > 2) {
            const std::size_t at = heads.size();
            heads.append(code + pc, code + pc + 1 + pure_operand_count(code, pc));
            heads[at] += head_op;
            continue;
        }
        if (code[pc + 2] == 1) {
            heads.append({head_op + op_match_one, code[pc + 1], src, kept(code[pc + 4])});
            continue;
        }
        // A list of two elements or more: the next match of the same shape takes the second part,
        // which is still in its slot when that match reads it; and of three, the one after that.
        const Cell cell = cell_at(pc), next = cell_at(cell.end);
        cell_words = 1;
        add_cell(pc, cell.one, true);
        if (takes_rest(pc, cell, next)) {
            cells[0] = head_op + (cell.one ? op_match_cell_ones : op_match_cells);
            add_cell(cell.end, next.one, false);
            pc = next.last;
            if (const Cell third = cell_at(next.end); takes_rest(cell.end, next, third)) {
                cells[0] = head_op + (cell.one ? op_match_cell_ones3 : op_match_cells3);
                add_cell(next.end, third.one, false);
                pc = third.last;
            }
        } else {
            cells[0] = head_op + (cell.one ? op_match_cell_one : op_match_cell);
            pc = cell.last;
            // A cell of another argument after this one, as a head that takes two lists apart has.
            if (!cell.one && next.end != 0 && !next.one) {
                cells[0] = head_op + op_match_cell_cell;
                add_cell(cell.end, false, true);
                pc = next.last;
            }
        }
        heads.append(cells.data(), cells.data() + cell_words);
    }
    // Moves that end a head whose body is its exit alone go on to its end (op_head_end_exit) at once.
    if (!reference_build && code[pc + 1] == op_exit && last != heads.size()) {
        if (heads[last] == head_op + op_moves) heads[last] = head_op + op_moves_exit;
        if (heads[last] == head_op + op_move) heads[last] = head_op + op_move_exit;
    }
    heads.push_back(head_op + op_head_end);
    return spared;
}

std::uint32_t Machine::frame_end(std::uint32_t frame) const {
    return frame + frame_header + call_info_[frames_[frame + 3]].frame_slots;
}

[[gnu::always_inline]] inline void Machine::push(ChoicePoint cp) {
    if (cp_top_ >= choice_point_capacity) raise_error(error::stack_full);
    cps_[cp_top_++] = cp;
}

// The retry point of a call, the most made: only what coming back to it reads is written. The
// point is given back, as its place would else be worked out again from the top, which writing
// it may have changed for all g++ knows.
[[gnu::always_inline]] inline Machine::ChoicePoint* Machine::push_retry(const std::uint32_t* next) {
    if (cp_top_ >= choice_point_capacity) raise_error(error::stack_full);
    ChoicePoint& cp = cps_[cp_top_++];
    cp.kind = retry;
    cp.frame = fp_;
    cp.memory_top = memory_.top();
    cp.frame_top = frame_top_;
    cp.set_next_candidate(next);
    return &cp;
}

void Machine::lists_moved(const std::uint32_t* old_lists) {
    // The old memory is gone: the places are moved by their distance from its start, as numbers.
    const auto old_start = reinterpret_cast<std::uintptr_t>(old_lists);
    const std::uint32_t* lists = index_->lists();
    for (std::uint32_t i = 0; i < cp_top_; ++i) {
        ChoicePoint& cp = cps_[i];
        if ((cp.kind & ~keeps_answers) != retry) continue;
        const auto at = reinterpret_cast<std::uintptr_t>(cp.next_candidate()) - old_start;
        cp.set_next_candidate(lists + at / sizeof *lists);
    }
    lists_ = lists;
}

void Machine::release(const ChoicePoint& cp) {
    const std::uint32_t kind = cp.kind & ~keeps_answers;
    if (kind == fact) {
        facts_.close(cp.aux);
    } else if (kind == gather) {
        collection_.resize(cp.aux);
    } else if (kind == memo) {
        pending_keys_.resize(cp.aux);
    }
}

// Gives the remembered answer at `at` in remembered_answers_ as the answer of the call whose frame
// is current, and exits the call.
void Machine::give_answer(std::uint32_t at) {
    Value* slots = &frames_[fp_ + frame_header];
    read_answer(at, frames_[fp_ + 3], slots, [slots](std::uint32_t i) { return slots[i]; });
    exit_relation();
}

void Machine::KeyWords::renew_room(std::size_t room) {
    size_ = 0;
    if (capacity_ == room) return;
    words_ = std::make_unique_for_overwrite<std::uint32_t[]>(room);
    capacity_ = room;
}

void Machine::renew_room() {
    if (remembered_buckets_.size() != kept_room.buckets ||
        remembered_buckets_.capacity() != kept_room.buckets) {
        decltype(remembered_buckets_)(kept_room.buckets, 0).swap(remembered_buckets_);
        bucket_shift_ = 64 - static_cast<std::uint32_t>(std::countr_zero(kept_room.buckets));
    }
    start_with_room(failed_, kept_room.calls);
    start_with_room(failed_additions_, kept_room.additions);
    start_with_room(failed_addition_words_, kept_room.addition_words);
    start_with_room(answers_, kept_room.answers);
    start_with_room(answer_words_, kept_room.answer_words);
    start_with_room(remembered_answers_, kept_room.remembered_answers);
    start_with_room(remembered_word_reads_, kept_room.word_reads);
    start_with_room(word_read_records_, kept_room.word_read_records);
    start_with_room(held_answers_, kept_room.held_answers);
    start_with_room(key_part_words_, kept_room.key_part_words);
    start_with_room(epoch_lows_, kept_room.epoch_lows);
    if (collection_.empty()) start_with_room(collection_, kept_room.collection);
    start_with_room(answer_marks_, kept_room.answer_marks);
    start_with_room(answer_table_, kept_room.answer_table);
    start_with_room(answer_scratch_, kept_room.answer_scratch);
    start_with_room(number_walk_, kept_room.number_walk);
    start_with_room(numbered_cells_, kept_room.numbered_cells);
    start_with_room(numbered_form_, kept_room.numbered_form);
    // The table of exits starts empty, as in a new machine, and grows within its room.
    start_with_room(exit_answers_, kept_room.exit_answers);
    start_with_room(exit_words_, kept_room.exit_words);
    start_with_room(exit_form_, kept_room.exit_form);
    if (stored_forms_.size() != min_stored_forms || stored_forms_.capacity() != min_stored_forms)
        decltype(stored_forms_)(min_stored_forms).swap(stored_forms_);
    list_numbers_.renew_room();
    failed_keys_.renew_room(kept_room.failed_keys);
    exits_.renew_room(kept_room.exits);
    for (const std::uint32_t slot : grown_built_forms_) {
        std::vector<std::uint32_t>& words = built_forms_[slot].words;
        built_form_words_ -= words.capacity();
        start_with_room(words, kept_room.built_form_words);
        built_form_words_ += kept_room.built_form_words;
    }
    grown_built_forms_.clear();
}

// The time budget counts only outside the fallback analysis (ph_parsing_flag), as the recognisers'
// first rule has it. The clock is read by the start and limit that the last test of the budget
// kept; before any test there is no budget to spend. Nothing read here is noted as a read, for no
// answer comes of it: it only decides whether the memory is asked.
void Machine::watch_budget() {
    budget_watch_ = budget_watch_calls;
    const bool spent = facts_.count(f_ph_parsing_flag) == 0 && natives::global::budget_kept(*this) &&
                       natives::global::known_limit_reached(budget_, natives::global::clock_now(*this));
    remembering_ = stamps_left_ && !spent;
}

void Machine::limit_work(std::uint32_t mark, std::uint32_t pass, std::uint32_t size) {
    end_work_limit();
    last_effect_ = facts_.change_stamp();
    work_mark_ = mark;
    work_pass_ = std::min(pass, pass_count - 1);
    work_start_ = calls_;
    walked_work_ = 0;
    walked_steps_ = 0;
    earlier_runs_work_ = pass_calls_[work_pass_];
    body_exits_counted_ = body_exits_;
    work_end_ = calls_ + limits_.pass_calls(work_pass_, size);
    next_check_ = std::min(next_check_, work_end_);
}

// The whole calls that the steps walked come to bring the end of a bounded pass that much nearer.
void Machine::charge_walks() {
    const std::uint64_t work = walked_steps_ / walk_steps_per_call;
    walked_steps_ %= walk_steps_per_call;
    if (work_end_ == no_work_end) return;
    const std::uint64_t left = work_end_ > calls_ ? work_end_ - calls_ : 0;
    const std::uint64_t charged = std::min(work, left);
    work_end_ -= charged;
    walked_work_ += charged;
    next_check_ = std::min(next_check_, work_end_);
}

// A pass that failed without ending its bound has its calls counted when the next one begins.
void Machine::end_work_limit() {
    last_effect_ = facts_.change_stamp();
    count_exits();
    if (work_end_ != no_work_end) pass_calls_[work_pass_] = work_of_pass();
    work_end_ = no_work_end;
}

void Machine::begin_query_limits() {
    quick_call_continues_ = false;
    work_end_ = no_work_end;
    work_limit_reached_ = false;
    ended_passes_ = 0;
    ended_count_ = 0;
    bound_passes_ = 0;
    memory_passes_ = 0;
    pass_calls_.fill(0);
    peak_memory_ = 0;
    next_check_ = calls_ + memory_check_calls;
    next_addition_check_ = additions_ + memory_check_additions;
}

namespace {

template <class Container>
std::size_t bytes_of(const Container& c) {
    return c.capacity() * sizeof(typename Container::value_type);
}

}  // namespace

std::size_t Machine::memory_in_use() const {
    const std::size_t stacks =
        std::size_t{frame_top_} * sizeof(Value) + std::size_t{cp_top_} * sizeof(ChoicePoint);
    const std::size_t keys =
        (pending_keys_.capacity() + failed_keys_.capacity() + exits_.capacity()) * sizeof(std::uint32_t);
    const std::size_t calls =
        bytes_of(failed_) + bytes_of(failed_additions_) + bytes_of(failed_addition_words_) +
        bytes_of(remembered_buckets_) + bytes_of(answers_) + bytes_of(answer_words_) +
        bytes_of(remembered_answers_) + bytes_of(remembered_word_reads_) + bytes_of(word_read_records_) +
        bytes_of(held_answers_) + bytes_of(key_part_words_) + bytes_of(epoch_lows_) +
        bytes_of(remembered_relations_) + bytes_of(collection_) + bytes_of(answer_marks_) +
        bytes_of(answer_table_) + bytes_of(stored_forms_) + bytes_of(answer_scratch_) +
        list_numbers_.bytes() + bytes_of(number_walk_) + bytes_of(numbered_cells_) +
        bytes_of(numbered_form_) + built_form_words_ * sizeof(std::uint32_t) + bytes_of(exit_answers_) +
        bytes_of(exit_words_) + bytes_of(exit_form_) +
        std::size_t{cp_top_} * (sizeof(std::uint32_t) + sizeof(MemoStart)) + keys;
    return std::size_t{heap_.memory().top()} + stacks + facts_.bytes_in_use() + calls;
}

void Machine::check_memory_of_additions() {
    next_addition_check_ = additions_ + memory_check_additions;
    const std::size_t in_use = memory_in_use();
    peak_memory_ = std::max(peak_memory_, in_use);
    if (in_use > limits_.memory) memory_limit_reached();
}

// A room refused is never held: the most held stays what is in use.
void Machine::check_room(std::size_t bytes) {
    const std::size_t in_use = memory_in_use();
    if (in_use + bytes > limits_.memory) {
        peak_memory_ = std::max(peak_memory_, in_use);
        memory_limit_reached();
    }
    peak_memory_ = std::max(peak_memory_, in_use + bytes);
}

void Machine::memory_limit_reached() {
    if (pass_may_end_at_memory_limit()) throw PassMemoryFull{};
    raise_error(error::memory_full);
}

// The run that made the pass's mark takes it back there: what the pass built above the mark goes
// as on a bound on work, and so does all that the memory of calls holds, as at the start of a
// query, since the next pass's calls are counted against its bound as a new query's would be. The
// facts that the pass added stay, as they do after a bound on work (the recorded pieces among
// them). Calls below the mark that are still open are no longer remembered, for their keys name
// lists by the numbers now forgotten.
void Machine::end_pass_at_memory_limit() {
    // One given again below the mark reads the answers kept; then none can be given back.
    for (std::uint32_t i = 0; i < work_mark_; ++i) {
        if ((cps_[i].kind & ~keeps_answers) == replay) raise_error(error::memory_full);
    }
    note_pass_ended();
    ++memory_passes_;
    last_effect_ = facts_.change_stamp();
    count_exits();
    pass_calls_[work_pass_] = work_of_pass();
    work_end_ = no_work_end;
    cut_to(work_mark_);
    for (std::uint32_t i = 0; i < cp_top_; ++i) {
        if ((cps_[i].kind & ~keeps_answers) == memo) cps_[i].pc = 0;
    }
    held_answers_.clear();
    storing_held_ = false;
    forget_remembered_calls();
    next_check_ = calls_ + memory_check_calls;
    next_addition_check_ = additions_ + memory_check_additions;
}

void Machine::give_back_room(std::uint32_t top) {
    if (peak_memory_ <= limits_.usual_room) return;
    forget_remembered_calls();
    pending_keys_.renew_room(kept_room.pending_keys);
    facts_.renew_room();
    // The usual room of the stacks and of working memory stays resident, as it is touched by the
    // next query anyway.
    constexpr std::size_t usual_frames = 1u << 16, usual_points = 1u << 12, usual_memory = 1u << 20;
    platform::discard_pages(frames_.get() + usual_frames, (frame_capacity - usual_frames) * sizeof(Value));
    platform::discard_pages(cps_.get() + usual_points,
                            (choice_point_capacity - usual_points) * sizeof(ChoicePoint));
    platform::discard_pages(memo_starts_.get() + usual_points,
                            (choice_point_capacity - usual_points) * sizeof(MemoStart));
    WorkingMemory& memory = heap_.memory();
    const std::uint32_t kept = std::max<std::uint32_t>(top, usual_memory) + WorkingMemory::read_slack;
    if (memory.committed() > kept) platform::discard_pages(memory.base() + kept, memory.committed() - kept);
    platform::trim_free_store();
}

// Looked at every memory_check_calls calls, and at the end of a bounded pass.
bool Machine::check_limits() {
    count_exits();
    const std::size_t in_use = memory_in_use();
    peak_memory_ = std::max(peak_memory_, in_use);
    if (in_use > limits_.memory) memory_limit_reached();
    next_check_ = std::min(calls_ + memory_check_calls, work_end_);
    if (calls_ < work_end_) return false;
    note_pass_ended();
    bound_passes_ |= 1u << work_pass_;
    last_effect_ = facts_.change_stamp();
    pass_calls_[work_pass_] = work_of_pass();
    // Inside a query that C++ runs for a pass, that query fails, and the pass goes on to the
    // next call, where its bound is reached again.
    if (work_mark_ < query_stop_) {
        cut_to(query_stop_);
        return true;
    }
    work_end_ = no_work_end;
    next_check_ = calls_ + memory_check_calls;
    cut_to(work_mark_);
    return true;
}

void Machine::cut_to(std::uint32_t height) {
    if (height >= cp_top_) return;
    if (height < held_height_) cut_answers(height);
    while (last_resource_ > height) {
        const ChoicePoint& cp = cps_[last_resource_ - 1];
        release(cp);
        last_resource_ = cp.prev_resource;
    }
    cp_top_ = height;
}

// After a cut, frames above the current one are garbage unless a choice point still needs them.
void Machine::trim_frames() {
    std::uint32_t keep = frame_end(fp_);
    if (cp_top_ > 0) keep = std::max(keep, cps_[cp_top_ - 1].frame_top);
    frame_top_ = std::min(frame_top_, keep);
}

namespace {

// The structure whose words are at `words` is of the alternative: its first `parts` parts go to
// the slots named from `to` on.
template <std::uint32_t parts>
[[gnu::always_inline]] inline bool take_parts(const Value* words, std::uint32_t alternative,
                                              const std::uint32_t* to, Value* f) {
    if (words[0] != alternative) return false;
    for (std::uint32_t i = 0; i < parts; ++i) f[to[i]] = words[1 + i];
    return true;
}

}  // namespace

// A text against a literal text of `words` words, a word at a time. The literal is padded with
// zeros; the text is read no further than the word that holds its NUL.
[[gnu::always_inline]] inline bool Machine::equals_literal(Value text, Value literal,
                                                           std::uint32_t words) const {
    if (text == literal) return true;
    const std::byte* t = heap_.address(text);
    const Value* l = heap_.words(literal);
    for (std::uint32_t i = 0; i + 1 < words; ++i) {
        std::uint32_t w;
        std::memcpy(&w, t + 4 * i, 4);
        if (w != l[i]) return false;  // the literal has no zero byte here, so a shorter text differs
    }
    std::uint32_t last = l[words - 1];
    std::uint32_t w;
    std::memcpy(&w, t + 4 * (words - 1), 4);
    // Through the literal's NUL: the first zero byte of its last word.
    std::uint32_t mask = (last & 0x000000FFu) == 0   ? 0x000000FFu
                         : (last & 0x0000FF00u) == 0 ? 0x0000FFFFu
                         : (last & 0x00FF0000u) == 0 ? 0x00FFFFFFu
                                                     : 0xFFFFFFFFu;
    return ((w ^ last) & mask) == 0;
}

// One pure instruction (a test, a match, a move or integer arithmetic) on the slots f. Moves pc on
// to the next instruction, or gives false when the test fails.
template <std::uint32_t op>
[[gnu::always_inline]] inline bool Machine::pure_step(const std::uint32_t* code, CodePlace& pc, Value* f) {
    auto value = [&](std::uint32_t operand) -> Value {
        return (operand & literal_bit) ? program_.literals[operand & ~literal_bit] : f[operand];
    };
    if constexpr (op == op_match) {
        Value alt = code[pc + 1];
        std::uint32_t arity = code[pc + 2];
        const Value* w = heap_.words(value(code[pc + 3]));
        if (w[0] != alt) return false;
        // Nearly every term matched has two parts (a list cell, most often) or one: those go
        // without a loop.
        if (arity == 2) {
            std::uint32_t first = code[pc + 4], second = code[pc + 5];
            if (first != discard) f[first] = w[1];
            if (second != discard) f[second] = w[2];
            pc += 6;
            return true;
        }
        if (arity == 1) {
            std::uint32_t only = code[pc + 4];
            if (only != discard) f[only] = w[1];
            pc += 5;
            return true;
        }
        for (std::uint32_t i = 0; i < arity; ++i) {
            std::uint32_t dst = code[pc + 4 + i];
            if (dst != discard) f[dst] = w[1 + i];
        }
        pc += 4 + arity;
        return true;
    } else if constexpr (op == op_match_cell || op == op_match_cell_one) {
        // Their slots are never `discard` (copy_head).
        const Value* w = heap_.words(f[code[pc + 2]]);
        if (w[0] != code[pc + 1]) return false;
        f[code[pc + 3]] = w[1];
        f[code[pc + 4]] = w[2];
        if (op == op_match_cell_one) {
            const Value* v = heap_.words(w[1]);
            if (v[0] != code[pc + 5]) return false;
            f[code[pc + 6]] = v[1];
            pc += 7;
            return true;
        }
        pc += 5;
        return true;
    } else if constexpr (op == op_match_pair || op == op_match_single) {
        constexpr std::uint32_t parts = op == op_match_pair ? 2 : 1;
        if (!take_parts<parts>(heap_.words(f[code[pc + 3]]), code[pc + 1], code + pc + 4, f)) return false;
        pc += 4 + parts;
        return true;
    } else if constexpr (op == op_match_pair_single || op == op_match_pair_single_text) {
        const std::uint32_t* c = code + pc;
        if (!take_parts<2>(heap_.words(f[c[3]]), c[1], c + 4, f)) return false;
        // The second match's source is read from its slot once the first has written its parts.
        if (!take_parts<1>(heap_.words(f[c[9]]), c[7], c + 10, f)) return false;
        if constexpr (op == op_match_pair_single_text) {
            if (!equals_literal(value(c[12]), value(c[13]), c[14])) return false;
            pc += 15;
        } else {
            pc += 11;
        }
        return true;
    } else if constexpr (op == op_match_cells || op == op_match_cell_ones) {
        // The second match's source is the first's second part, which its slot holds by then
        // (copy_head), so it is taken from the cell at hand.
        const std::uint32_t* c = code + pc;
        const Value* w = heap_.words(f[c[2]]);
        if (w[0] != c[1]) return false;
        f[c[3]] = w[1];
        f[c[4]] = w[2];
        if constexpr (op == op_match_cells) {
            const Value* v = heap_.words(w[2]);
            if (v[0] != c[5]) return false;
            f[c[6]] = v[1];
            f[c[7]] = v[2];
            pc += 8;
        } else {
            const Value* v = heap_.words(w[1]);
            if (v[0] != c[5]) return false;
            f[c[6]] = v[1];
            const Value* x = heap_.words(w[2]);
            if (x[0] != c[7]) return false;
            f[c[8]] = x[1];
            f[c[9]] = x[2];
            const Value* y = heap_.words(x[1]);
            if (y[0] != c[10]) return false;
            f[c[11]] = y[1];
            pc += 12;
        }
        return true;
    } else if constexpr (op == op_match_cells3 || op == op_match_cell_ones3) {
        // The first two as one, then the third, whose source is the second's second part, in
        // its slot.
        constexpr bool one = op == op_match_cell_ones3;
        constexpr std::uint32_t two = one ? op_match_cell_ones : op_match_cells;
        if (!pure_step<two>(code, pc, f)) return false;
        const std::uint32_t* c = code + pc;
        const Value* w = heap_.words(f[one ? c[-3] : c[-1]]);
        if (w[0] != c[0]) return false;
        f[c[1]] = w[1];
        f[c[2]] = w[2];
        if constexpr (one) {
            const Value* v = heap_.words(w[1]);
            if (v[0] != c[3]) return false;
            f[c[4]] = v[1];
        }
        pc += one ? 5 : 3;
        return true;
    } else if constexpr (op == op_eq_text_word || op == op_eq_text_words) {
        // As equals_literal(), the literal's words at hand.
        const Value text = f[code[pc + 1]];
        if (text != code[pc + 2]) {
            const std::byte* t = heap_.address(text);
            std::uint32_t w;
            std::memcpy(&w, t, 4);
            if (op == op_eq_text_word) {
                if (((w ^ code[pc + 3]) & code[pc + 4]) != 0) return false;
            } else {
                if (w != code[pc + 3]) return false;
                std::memcpy(&w, t + 4, 4);
                if (((w ^ code[pc + 4]) & code[pc + 5]) != 0) return false;
            }
        }
        pc += op == op_eq_text_word ? 5 : 6;
        return true;
    } else if constexpr (op == op_match_one) {
        const Value* w = heap_.words(f[code[pc + 2]]);
        if (w[0] != code[pc + 1]) return false;
        f[code[pc + 3]] = w[1];
        pc += 4;
        return true;
    } else if constexpr (op == op_eq_int) {
        if (value(code[pc + 1]) != value(code[pc + 2])) return false;
        pc += 3;
        return true;
    } else if constexpr (op == op_ne_int) {
        if (value(code[pc + 1]) == value(code[pc + 2])) return false;
        pc += 3;
        return true;
    } else if constexpr (op == op_eq_text) {
        Value a = value(code[pc + 1]), b = value(code[pc + 2]);
        if (a != b && std::strcmp(heap_.text(a), heap_.text(b)) != 0) return false;
        pc += 3;
        return true;
    } else if constexpr (op == op_ne_text) {
        Value a = value(code[pc + 1]), b = value(code[pc + 2]);
        if (a == b || std::strcmp(heap_.text(a), heap_.text(b)) == 0) return false;
        pc += 3;
        return true;
    } else if constexpr (op == op_eq_text_literal || op == op_ne_text_literal) {
        bool equal = equals_literal(value(code[pc + 1]), value(code[pc + 2]), code[pc + 3]);
        if (equal != (op == op_eq_text_literal)) return false;
        pc += 4;
        return true;
    } else if constexpr (op == op_eq_real) {
        if (!(heap_.real(value(code[pc + 1])) == heap_.real(value(code[pc + 2])))) return false;
        pc += 3;
        return true;
    } else if constexpr (op == op_ne_real) {
        if (heap_.real(value(code[pc + 1])) == heap_.real(value(code[pc + 2]))) return false;
        pc += 3;
        return true;
    } else if constexpr (op == op_eq_term || op == op_ne_term) {
        bool equal =
            terms_equal(heap_, static_cast<TypeId>(code[pc + 1]), value(code[pc + 2]), value(code[pc + 3]));
        if (equal != (op == op_eq_term)) return false;
        pc += 4;
        return true;
    } else if constexpr (op == op_compare) {
        bool holds;
        Value a = value(code[pc + 3]), b = value(code[pc + 4]);
        auto compare = static_cast<notation::CompareOp>(code[pc + 2]);
        if (code[pc + 1] == 1) {
            double x = heap_.real(a), y = heap_.real(b);
            holds = compare == notation::CompareOp::less         ? x < y
                    : compare == notation::CompareOp::less_equal ? x <= y
                    : compare == notation::CompareOp::greater    ? x > y
                                                                 : x >= y;
        } else {
            auto x = static_cast<std::int32_t>(a), y = static_cast<std::int32_t>(b);
            holds = compare == notation::CompareOp::less         ? x < y
                    : compare == notation::CompareOp::less_equal ? x <= y
                    : compare == notation::CompareOp::greater    ? x > y
                                                                 : x >= y;
        }
        if (!holds) return false;
        pc += 5;
        return true;
    } else if constexpr (op == op_move) {
        f[code[pc + 1]] = value(code[pc + 2]);
        pc += 3;
        return true;
    } else if constexpr (op == op_match_cell_cell) {
        const std::uint32_t* c = code + pc;
        if (!take_parts<2>(heap_.words(f[c[2]]), c[1], c + 3, f)) return false;
        if (!take_parts<2>(heap_.words(f[c[6]]), c[5], c + 7, f)) return false;
        pc += 9;
        return true;
    } else if constexpr (op == op_moves) {
        f[code[pc + 1]] = value(code[pc + 2]);
        f[code[pc + 3]] = value(code[pc + 4]);
        pc += 5;
        return true;
    } else {
        static_assert(op == op_arith);
        auto arith = static_cast<notation::ArithOp>(code[pc + 1]);
        Value a = value(code[pc + 3]), b = value(code[pc + 4]);
        Value result;
        switch (arith) {
            case notation::ArithOp::add:
                result = a + b;
                break;
            case notation::ArithOp::sub:
                result = a - b;
                break;
            case notation::ArithOp::mul:
                result = a * b;
                break;
            default: {
                auto x = static_cast<std::int32_t>(a), y = static_cast<std::int32_t>(b);
                if (y == 0 || (x == INT32_MIN && y == -1)) return false;
                result = static_cast<Value>(arith == notation::ArithOp::div ? x / y : x % y);
            }
        }
        f[code[pc + 2]] = result;
        pc += 5;
        return true;
    }
}

// The interpreter loops of execute() and select_rule() end each instruction with a jump of its
// own to the next one (through the address of a label, which g++ can take): a jump from one
// place goes to few places, which the processor learns, where the one jump of a switch goes
// everywhere.
//
// The pure instructions, the same in every loop: their labels begin with `at`, `table` holds
// them by instruction, the loop reads instruction `pc` of `code`, and a failed test runs `fail`, a
// jump to where failing goes or that place's own steps.
#define TALMO_PURE_OP(at, table, code, pc, op, fail) \
    at##op : if (!pure_step<op>(code, pc, f)) fail;  \
    goto* table[code[pc]]
#define TALMO_PURE_OPS(at, table, code, pc, fail)                 \
    TALMO_PURE_OP(at, table, code, pc, op_match, fail);           \
    TALMO_PURE_OP(at, table, code, pc, op_eq_int, fail);          \
    TALMO_PURE_OP(at, table, code, pc, op_ne_int, fail);          \
    TALMO_PURE_OP(at, table, code, pc, op_eq_text, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_ne_text, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_eq_text_literal, fail); \
    TALMO_PURE_OP(at, table, code, pc, op_ne_text_literal, fail); \
    TALMO_PURE_OP(at, table, code, pc, op_eq_real, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_ne_real, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_eq_term, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_ne_term, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_compare, fail);         \
    TALMO_PURE_OP(at, table, code, pc, op_move, fail);            \
    TALMO_PURE_OP(at, table, code, pc, op_arith, fail);           \
    TALMO_PURE_OP(at, table, code, pc, op_match_cell, fail);      \
    TALMO_PURE_OP(at, table, code, pc, op_match_one, fail);       \
    TALMO_PURE_OP(at, table, code, pc, op_match_cell_one, fail);  \
    TALMO_PURE_OP(at, table, code, pc, op_eq_text_word, fail);    \
    TALMO_PURE_OP(at, table, code, pc, op_eq_text_words, fail)
// The matches made one, which heads alone hold.
#define TALMO_JOINED_OPS(at, table, code, pc, fail)               \
    TALMO_PURE_OP(at, table, code, pc, op_match_cells, fail);     \
    TALMO_PURE_OP(at, table, code, pc, op_match_cell_ones, fail); \
    TALMO_PURE_OP(at, table, code, pc, op_match_cells3, fail);    \
    TALMO_PURE_OP(at, table, code, pc, op_match_cell_ones3, fail)
// Their labels, in the order of Op.
#define TALMO_PURE_LABELS(at) &&at##op_match, TALMO_PURE_LABELS_AFTER_MATCH(at)
#define TALMO_PURE_LABELS_AFTER_MATCH(at)                                                                 \
    &&at##op_eq_int, &&at##op_ne_int, &&at##op_eq_text, &&at##op_ne_text, &&at##op_eq_text_literal,       \
        &&at##op_ne_text_literal, &&at##op_eq_real, &&at##op_ne_real, &&at##op_eq_term, &&at##op_ne_term, \
        &&at##op_compare, &&at##op_move, &&at##op_arith, &&at##op_match_cell, &&at##op_match_one,         \
        &&at##op_match_cell_one, &&at##op_eq_text_word, &&at##op_eq_text_words
// And those of the matches made one, which follow op_native_wide.
#define TALMO_JOINED_LABELS(at) &&at##op_match_cells, &&at##op_match_cell_ones
// In a table of head instructions, the places of those that no head holds, from op_build to
// op_not_general.
#define TALMO_NOT_IN_HEADS(label)                                                                            \
    label, label, label, label, label, label, label, label, label, label, label, label, label, label, label, \
        label, label, label, label, label, label, label, label, label, label, label
// A place for every instruction, op_count of them.
#define TALMO_EVERY_OP(label)                                                                               \
    TALMO_NOT_IN_HEADS(label), label, label, label, label, label, label, label, label, label, label, label, \
        label, label, label, label, label, label, label, label, label, label, label, label, label, label,   \
        label, label, label, label, label, label, label, label, label, label, label, label, label, label,   \
        label, label, label, label, label, label, label, label, label, label

std::uint32_t Machine::depth_of(std::uint32_t frame) const {
    std::uint32_t depth = 0;
    while (frames_[frame + 1] != 0) {
        frame = frames_[frame];
        ++depth;
    }
    return depth;
}

// Whether the store lacks facts of the kind for the constant word whose read a rule begins with,
// by the kind's count and the word's place in the word filter (op_head_lacking's operands: the
// kind, with the filter's word that holds the place's bit in the high half, and the place): then
// the rule is passed over before its head is tried, and counts as the read it would have made. A
// word that the filter lets through is left to the rule's own read. Noting a read that a failing
// head would not have made only keeps the memory of calls from trusting what it could.
[[gnu::always_inline]] inline bool Machine::lacks_word(std::uint32_t kind_and_word, std::uint32_t slot) {
    const auto kind = static_cast<FactKind>(kind_and_word & 0xFFFFu);
    // Both asked at once, for one jump on the answer rather than one on each.
    if ((facts_.count(kind) != 0) & int{facts_.may_hold_slot_in(kind_and_word >> 16, slot)}) return false;
    facts_.note_read(kind);
    return true;
}

// Whether the store lacks facts of the read's kind for its word, or for every word of its list;
// then it counts as the read, or the reads, that the rule would have made. Most often known
// without reaching for the rule's code, which lies out of the way of its head: so that the
// candidates of a call pass that test without a call, the rest is a function of its own.
[[gnu::always_inline]] inline bool Machine::lacks_words(std::uint32_t* head_end) {
    const auto kind = static_cast<FactKind>(head_end[reading_kind]);
    if (facts_.last_change(kind) < head_end[reading_stamp]) {
        facts_.note_read(kind);
        return true;
    }
    // A kind without facts lacks every word.
    if (facts_.count(kind) == 0) {
        facts_.note_read(kind);
        head_end[reading_stamp] = facts_.last_read(kind);
        return true;
    }
    if (head_end[reading_head_word] != no_head_word)
        return looks_up_head_word(kind, head_end[reading_head_word]);
    return looks_up_listed_words(head_end);
}

// The entry in relation_calls_ for the call at pc of the program's code.
std::uint32_t Machine::sort_relation_call(std::uint32_t pc) {
    const std::uint32_t relation_id = program_.code[pc + 1];
    const CallInfo& relation = call_info_[relation_id];
    const std::uint32_t* operands = program_.code + pc + 2;
    const std::uint32_t given_mask = relation.given_mask, arity = relation.arity;
    const auto at = static_cast<std::uint32_t>(relation_calls_.size());
    auto add = [&](std::uint32_t word) {
        if (word > 0xFFFFu) throw std::length_error("a call past the form of its entry");
        relation_calls_.push_back(static_cast<CallWord>(word));
    };
    auto end_list = [&](std::uint32_t list) {
        relation_calls_[at + 1 + list] = static_cast<CallWord>(relation_calls_.size() - at);
    };
    add(relation_id);
    relation_calls_.resize(relation_calls_.size() + 3);
    add(2u + arity);
    for (std::uint32_t i = 0; i < arity; ++i) {
        if ((given_mask & (1u << i)) != 0 && (operands[i] & literal_bit) == 0) {
            add(i);
            add(operands[i]);
        }
    }
    end_list(0);
    for (std::uint32_t i = 0; i < arity; ++i) {
        if ((given_mask & (1u << i)) != 0 && (operands[i] & literal_bit) != 0) {
            add(i);
            const Value value = program_.literals[operands[i] & ~literal_bit];
            CallWord halves[2];
            static_assert(sizeof halves == sizeof value);
            std::memcpy(halves, &value, sizeof value);
            relation_calls_.insert(relation_calls_.end(), halves, halves + 2);
        }
    }
    end_list(1);
    for (std::uint32_t i = 0; i < arity; ++i) {
        if ((given_mask & (1u << i)) == 0 && operands[i] != discard) {
            add(i);
            add(operands[i]);
        }
    }
    if (relation_calls_.size() - at > 0xFFFFu) throw std::length_error("a call past the form of its entry");
    end_list(2);
    return at;
}

// The entry in native_calls_ for the call to C++ at pc of the program's code, its literals and
// zeros written over its operands in the machine's copy.
std::uint32_t Machine::sort_native_call(std::uint32_t pc) {
    const std::uint32_t* code = program_.code;
    const CallInfo& relation = call_info_[code[pc + 1]];
    const std::uint32_t arity = relation.arity, given_mask = code[pc + 2];
    const std::uint32_t* operands = code + pc + 3;
    const auto at = static_cast<std::uint32_t>(native_calls_.size());
    CallWord function[4] = {};
    static_assert(sizeof(NativeFn) <= sizeof function && native_bytes_at == std::size(function));
    std::memcpy(function, &relation.native, sizeof(NativeFn));
    native_calls_.insert(native_calls_.end(), function, function + std::size(function));
    unsigned char bytes[4] = {};
    static_assert(native_pairs_at == native_bytes_at + sizeof bytes / sizeof(CallWord));
    native_calls_.resize(native_calls_.size() + sizeof bytes / sizeof(CallWord));
    auto add_pair = [&](std::uint32_t i) {
        if (operands[i] > 0xFFFFu) throw std::length_error("a call past the form of its entry");
        native_calls_.insert(native_calls_.end(),
                             {static_cast<CallWord>(i), static_cast<CallWord>(operands[i])});
    };
    auto end_list = [&](NativeCallByte which) {
        if (native_calls_.size() - at > 0xFFu) throw std::length_error("a call past the form of its entry");
        bytes[which] = static_cast<unsigned char>(native_calls_.size() - at);
    };
    for (std::uint32_t i = 0; i < arity; ++i) {
        if ((given_mask & (1u << i)) != 0 && (operands[i] & literal_bit) == 0) add_pair(i);
    }
    end_list(native_slots_end);
    for (std::uint32_t i = 0; i < arity; ++i) {
        if ((given_mask & (1u << i)) == 0 && operands[i] != discard) add_pair(i);
    }
    end_list(native_produced_end);
    bytes[native_length] = static_cast<unsigned char>(3 + arity);
    std::memcpy(native_calls_.data() + at + native_bytes_at, bytes, sizeof bytes);
    for (std::uint32_t i = 0; i < arity; ++i) {
        const bool literal = (given_mask & (1u << i)) != 0 && (operands[i] & literal_bit) != 0;
        code_[pc + 3 + i] = literal ? program_.literals[operands[i] & ~literal_bit] : 0;
    }
    return at;
}

// Lays the call to C++ at pc out in place as a test (op_native_test), where its form lets it: one
// given argument in a slot, the others literals, and nothing produced that the rule keeps (or
// anything, in a negation, after which nothing it produced is read). The instruction's arguments
// become what the call is handed: the slot's number, which the call reads, each literal's value,
// and 0 for what is produced; the word after the operation holds the relation, which argument the
// slot fills and the instruction's length. The C++ is handed four words read from there on, its
// own and whatever follows, which no relation reads past its arity. So a test reads nothing but
// its own instruction and its relation's record: the entries of sorted calls, one for each place
// in the rules, are spread over more memory than the first-level cache holds, and most tests
// missed it there.
bool Machine::place_native_call(std::uint32_t pc, bool negated) {
    const std::uint32_t* code = program_.code;
    const std::uint32_t relation_id = code[pc + 1];
    const std::uint32_t arity = call_info_[relation_id].arity;
    const std::uint32_t mask = code[pc + 2];
    if (relation_id > in_place_relation || arity > in_place_arguments ||
        pc + 3 + in_place_arguments > program_.code_words)
        return false;
    std::uint32_t slot_given = in_place_arguments;
    for (std::uint32_t i = 0; i < arity; ++i) {
        const std::uint32_t op = code[pc + 3 + i];
        if ((mask & (1u << i)) == 0) {
            if (!negated && op != discard) return false;
        } else if ((op & literal_bit) == 0) {
            if (slot_given != in_place_arguments) return false;
            slot_given = i;
        }
    }
    if (slot_given == in_place_arguments) return false;
    for (std::uint32_t i = 0; i < arity; ++i) {
        const std::uint32_t op = code[pc + 3 + i];
        if ((mask & (1u << i)) == 0) {
            code_[pc + 3 + i] = 0;
        } else if ((op & literal_bit) != 0) {
            code_[pc + 3 + i] = program_.literals[op & ~literal_bit];
        }
    }
    code_[pc + 1] = relation_id | slot_given << in_place_slot_shift | (3 + arity) << in_place_length_shift;
    code_[pc] = op_native_test;
    return true;
}

// Enters the first matching rule among the candidates from `candidate` on, leaving a choice
// point when candidates are left. Their heads are tried only when execution comes back to it:
// most calls are cut before that.
bool Machine::select_rule(const std::uint32_t* candidate) {
    // By instruction as the heads hold it (head_op on): head_end and the pure ones, which are all
    // that a head holds. No head holds an instruction of a body.
    static const void* const table[] = {TALMO_EVERY_OP(&&at_op_candidates_end),
                                        &&at_op_head_end,
                                        TALMO_PURE_LABELS(at_),
                                        TALMO_NOT_IN_HEADS(&&at_op_head_end),
                                        &&at_op_head_end_reading,
                                        &&at_op_candidates_end,
                                        &&at_op_candidates_end,
                                        TALMO_JOINED_LABELS(at_),
                                        &&at_op_candidates_end,
                                        &&at_op_candidates_end,
                                        &&at_op_candidates_end,
                                        &&at_op_candidates_end,
                                        &&at_op_candidates_end,
                                        &&at_op_head_lacking,
                                        &&at_op_candidates_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end_mark,
                                        &&at_op_head_end_mark,
                                        &&at_op_head_end,
                                        &&at_op_candidates_end,
                                        &&at_op_candidates_end,
                                        &&at_op_moves,
                                        &&at_op_match_cell_cell,
                                        &&at_op_candidates_end,
                                        &&at_op_head_end_mark_past,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_moves,
                                        &&at_op_move,
                                        &&at_op_match_cells3,
                                        &&at_op_match_cell_ones3};
    static_assert(std::size(table) == head_op + op_count);
    const std::uint32_t* code = code_.data();
    Value* f = frames_.get() + fp_ + frame_header;
    CodePlace pc;
    for (;; ++candidate) {
        // The head: pure tests on the inputs.
        pc = static_cast<std::int32_t>(*candidate);
        goto* table[code[pc]];
        TALMO_PURE_OPS(at_, table, code, pc, goto next_candidate);
        TALMO_JOINED_OPS(at_, table, code, pc, goto next_candidate);
        TALMO_PURE_OP(at_, table, code, pc, op_moves, goto next_candidate);
        TALMO_PURE_OP(at_, table, code, pc, op_match_cell_cell, goto next_candidate);
    at_op_head_lacking:
        if (lacks_word(code[pc + 1], code[pc + 2])) continue;
        pc = static_cast<std::int32_t>(code[pc + 3]);
        goto* table[code[pc]];
    at_op_head_end_reading:
        if (lacks_words(const_cast<std::uint32_t*>(code + pc))) continue;
    at_op_head_end_mark:
    at_op_head_end : {
        std::uint32_t body = code[pc + 1];
        if (candidate[1] != RuleIndex::end_of_list) push_retry(candidate + 1);
        if constexpr (Trace::enabled) frames_[fp_ + 4] = code[pc + 2];
        if (code[pc] == head_op + op_head_end_mark || code[pc] == head_op + op_head_end_mark_testing)
            f[code[body - 1]] = cp_top_;
        pc_ = body;
        return true;
    }
    at_op_head_end_mark_past : {
        std::uint32_t body = code[pc + 1];
        const std::uint32_t mark = code[pc + head_end_words];
        if (candidate[1] != RuleIndex::end_of_list) push_retry(candidate + 1);
        if constexpr (Trace::enabled) frames_[fp_ + 4] = code[pc + 2];
        f[mark] = cp_top_;
        pc_ = body;
        return true;
    }
    next_candidate:;
    }
at_op_candidates_end:
    return false;
}

// A single word that the word filter lets through is taken to have facts of the kind: it nearly
// always has, and the read that the rule begins with finds out in any case, with the same read. A
// word the head took differs from call to call, and is looked up each time; the kind has facts.
[[gnu::always_inline]] inline bool Machine::looks_up_head_word(FactKind kind, std::uint32_t head_word) {
    const char* word = heap_.text(frames_[fp_ + frame_header + head_word]);
    if (facts_.may_hold_word(kind, word)) return false;
    facts_.note_word_read(kind, word);
    return true;
}

// A read that names its word has it in a slot (looks_up_head_word), and one of a constant list is
// asked here, once its kind has facts.
bool Machine::looks_up_listed_words(std::uint32_t* head_end) {
    const auto kind = static_cast<FactKind>(head_end[reading_kind]);
    const std::uint32_t* listed = listed_words_.data() + head_end[reading_listed];
    const std::uint32_t* const end = listed + 1 + 2 * std::size_t{listed[0]};
    for (++listed; listed != end; listed += 2) {
        if (facts_.may_hold_slot(listed[0]) && facts_.has_word(kind, heap_.text(listed[1]))) return false;
    }
    facts_.note_read(kind);
    // The words are constants: they stay lacking while the kind does not change.
    head_end[reading_stamp] = facts_.last_read(kind);
    return true;
}

// The candidates for the call whose frame is current.
[[gnu::always_inline]] inline std::uint32_t Machine::first_candidate(std::uint32_t relation) {
    const std::uint32_t at = index_->candidates(relation, &frames_[fp_ + frame_header]);
    lists_ = index_->lists();
    return at;
}

// The C++ version of a relation's usual call: on an answer, its outputs go where the call's
// exit would put them and execution goes on after the call. When it declines, the rules run.
template <bool one>
[[gnu::always_inline]] inline Machine::Quick Machine::quick_call(CodePlace& pc, const CallWord* call,
                                                                 Value* caller) {
    const CallInfo& relation = call_info_[call[0]];
    // The given arguments, as a call makes its frame from the caller's slots.
    Value args[native_call_arguments] = {};
    const CallWord* pair = call + 5;
    if constexpr (one) {
        args[pair[0]] = caller[pair[1]];
    } else {
        for (const CallWord* end = call + call[1]; pair != end; pair += 2) args[pair[0]] = caller[pair[1]];
        for (const CallWord* end = call + call[2]; pair != end; pair += 3)
            args[pair[0]] = call_literal(pair + 1);
    }
    quick_call_fails_ = false;
    quick_call_continues_ = false;
    if (!relation.native(*this, args, relation.given_mask)) {
        if (!quick_call_fails_) {
            if (!quick_call_continues_) return Quick::declined;
            quick_call_continues_ = !relation.remembers;
            return quick_call_continues_ ? Quick::continued : Quick::declined;
        }
        ++calls_;
        return Quick::failed;
    }
    ++calls_;
    // The produced arguments that the rule keeps, in the caller's slots, which stay where they
    // were: a query that the C++ ran gives back the frames as it found them, but may have moved
    // the table.
    call = relation_calls_.data() + code_[pc + 1];
    pair = call + call[2];
    for (const CallWord* end = call + call[3]; pair != end; pair += 2) caller[pair[1]] = args[pair[0]];
    pc += call[4];
    return Quick::answered;
}

// The caller's slots are those of the current frame, which execute() holds.
[[gnu::always_inline]] inline void Machine::call_relation(std::uint32_t relation_id, std::uint32_t pc,
                                                          const CallWord* call, const Value* caller) {
    const CallInfo& relation = call_info_[relation_id];
    std::uint32_t frame = frame_top_;
    std::uint32_t end = frame + frame_header + relation.frame_slots;
    if (end >= frame_capacity) raise_error(error::stack_full);
    Value* f = &frames_[frame];
    f[0] = fp_;
    f[1] = pc;
    f[2] = cp_top_;
    f[3] = relation_id;
    // The rule the frame runs is read by the trace alone.
    if constexpr (Trace::enabled) f[4] = Trace::no_rule;
    // The given arguments: those in the caller's slots, then the literals.
    Value* args = f + frame_header;
    const CallWord* pair = call + 5;
    for (const CallWord* end = call + call[1]; pair != end; pair += 2) args[pair[0]] = caller[pair[1]];
    for (const CallWord* end = call + call[2]; pair != end; pair += 3) args[pair[0]] = call_literal(pair + 1);
    ++calls_;
    fp_ = frame;
    frame_top_ = end;
    if constexpr (Trace::enabled)
        trace_->call(*this, heap_, frames_.get() + frame, trace_->writes() ? depth_of(frame) : 0);
}

[[gnu::always_inline]] inline void Machine::exit_relation() {
    std::uint32_t callee = fp_;
    std::uint32_t caller = frames_[callee];
    std::uint32_t ret = frames_[callee + 1];
    // A remembered call that exits gives an answer to remember with it, if its memo point has not
    // been cut away since.
    if ((ret & remembered_frame) != 0) [[unlikely]] {
        ret &= ~remembered_frame;
        std::uint32_t barrier = frames_[callee + 2];
        if (barrier > 0 && cps_[barrier - 1].kind == memo && cps_[barrier - 1].frame == callee)
            hold_exit(barrier - 1, callee);
    }
    if constexpr (Trace::enabled)
        trace_->exit(heap_, frames_.get() + callee, trace_->writes() ? depth_of(callee) : 0);
    const Value* results = &frames_[callee + frame_header];
    if (ret == 0) {
        const CallInfo& relation = call_info_[frames_[callee + 3]];
        for (std::uint32_t i = 0; i < relation.arity; ++i) {
            if (!(relation.given_mask & (1u << i))) query_args_[i] = results[i];
        }
        pc_ = 2 + relation.arity;
    } else {
        // The call was sorted out before it made the frame: its list of the produced arguments
        // that the rule keeps says where they go.
        const CallWord* call = relation_calls_.data() + code_[ret + 1];
        Value* out = &frames_[caller + frame_header];
        const CallWord* end = call + call[3];
        for (const CallWord* pair = call + call[2]; pair != end; pair += 2) out[pair[1]] = results[pair[0]];
        pc_ = ret + call[4];
    }
    // A query keeps its stop point below everything it runs, so a choice point is always there.
    frame_top_ = std::max(callee, cps_[cp_top_ - 1].frame_top);
    fp_ = caller;
}

// Whether the read at pc, of a kind without facts or of a given word that the store's word filter
// says has none of the kind, fails before it is opened; then it counts as a read all the same.
// Most reads of a given word end so.
[[gnu::always_inline]] inline bool Machine::read_fails_at_once(CodePlace pc) {
    const std::uint32_t* code = code_.data();
    const auto kind = static_cast<FactKind>(code[pc + 1]);
    if (facts_.count(kind) != 0 && ((code[pc + 2] & 1u) == 0 || !facts_.word_indexed(kind) ||
                                    facts_.may_hold_word(kind, heap_.text(operand(code[pc + 3])))))
        return false;
    facts_.note_read(kind);
    return true;
}

// As read_fails_at_once, for a read of a word alone of a word-indexed kind.
[[gnu::always_inline]] inline bool Machine::word_read_fails_at_once(FactKind kind, const char* text) {
    if (facts_.count(kind) != 0 && facts_.may_hold_word(kind, text)) return false;
    facts_.note_read(kind);
    return true;
}

// The reads that most rules make, of a word alone or of nothing given, go their own short ways.
// Which way a read takes, and which of its produced arguments the rule keeps, are worked out at
// its first run and written into the machine's copy of its given mask (read_form). Each way gives
// back the place after the read, or 0 when the read found nothing.
std::uint32_t Machine::fact_scan(std::uint32_t pc) {
    if constexpr (!reference_build) {
        const std::uint32_t* code = code_.data();
        std::uint32_t form = code[pc + 2];
        if ((form & read_sorted) == 0) form = sort_read(pc);
        const auto kind = static_cast<FactKind>(code[pc + 1]);
        if ((form & read_of_word) != 0) return read_word(pc, kind, form >> read_kept_shift & read_given);
        if ((form & read_of_kind) != 0) return read_kind(pc, kind, form >> read_kept_shift & read_given);
    }
    return read_facts(pc);
}

std::uint32_t Machine::sort_read(std::uint32_t pc) {
    const std::uint32_t* code = code_.data();
    const auto kind = static_cast<FactKind>(code[pc + 1]);
    const std::uint32_t mask = code[pc + 2];
    const std::uint32_t arity = fact_kind_info(kind).arity;
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < arity; ++i) {
        if ((mask >> i & 1) == 0 && code[pc + 3 + i] != discard) kept |= 1u << i;
    }
    std::uint32_t form = mask | read_sorted | kept << read_kept_shift;
    if (code[pc] == op_fact_read && mask == 0) form |= read_of_kind;
    if (code[pc] == op_fact_read && mask == 1u && facts_.word_indexed(kind)) form |= read_of_word;
    code_[pc + 2] = form;
    return form;
}

// A read of a word-indexed kind given its word alone, the read that most rules make. Most are of a
// word read a little before, with no fact of the kind changed since, find its one fact, keep none
// of its arguments and need no cursor: the rest is a function of its own, so that this one needs
// no frame for a call.
[[gnu::always_inline]] inline std::uint32_t Machine::read_word(std::uint32_t pc, FactKind kind,
                                                               std::uint32_t kept) {
    const Value word = operand(code_[pc + 3]);
    return read_word(pc, kind, kept, word, heap_.text(word));
}

[[gnu::always_inline]] inline std::uint32_t Machine::read_word(std::uint32_t pc, FactKind kind,
                                                               std::uint32_t kept, Value word,
                                                               const char* text) {
    const FactStore::WordFact* known = facts_.known_first_of_word(kind, text);
    if (known == nullptr || kept != 0 || known->more) return look_up_word(pc, kind, kept, word, known);
    return pc + 3 + fact_kind_info(kind).arity;
}

// Known is the read's answer where that was known, and then the read has been counted; where it
// was not, looking it up counts it.
std::uint32_t Machine::look_up_word(std::uint32_t pc, FactKind kind, std::uint32_t kept, Value word,
                                    const FactStore::WordFact* known) {
    const FactStore::WordFact found =
        known != nullptr ? *known : facts_.look_up_first_of_word(kind, heap_.text(word));
    if (found.fact == FactStore::no_fact) {
        return 0;
    }
    if (kept != 0 || found.more) return read_rest_of_word(pc, kind, kept, word, found);
    return pc + 3 + fact_kind_info(kind).arity;
}

// The produced arguments that the rule keeps are copied out, straight to their slots; where the
// kind's chain goes on, a point to resume at is left.
[[gnu::always_inline]] inline std::uint32_t Machine::read_rest_of_word(std::uint32_t pc, FactKind kind,
                                                                       std::uint32_t kept, Value word,
                                                                       FactStore::WordFact found) {
    const std::uint32_t memory_top = heap_.memory().top();  // before the answer is copied
    if (kept != 0) facts_.copy_of_word(kind, found.fact, kept, &slot(0), code_.data() + pc + 3);
    if (found.more) {
        if (!reference_build && !found.word_more) {
            // Mostly come back to only to fail: the cursor is opened then, if the kind has changed.
            word_tails_from_ = std::min(word_tails_from_, cp_top_);
            push({word_tail,
                  fp_,
                  static_cast<std::uint32_t>(pc),
                  memory_top,
                  frame_top_,
                  found.fact,
                  word,
                  facts_.read_stamp()});
        } else {
            resume_read_later(pc, memory_top, facts_.keep_reading_word(kind, found.fact, word));
        }
    }
    return pc + 3 + fact_kind_info(kind).arity;
}

// Whether no fact of the kind has changed since the read of the word_tail point: then its cursor,
// had it been opened, would give nothing more. A removal turns every such point into a read with
// a cursor first (open_word_tails), so that one still standing has seen additions alone.
bool Machine::word_tail_unchanged(const ChoicePoint& cp) const {
    return facts_.last_change(static_cast<FactKind>(code_[cp.pc + 1])) < cp.answers;
}

// The word_tail point becomes the read's point with its cursor, as the read would have left it.
// Facts have been added since, none removed: the read's last fact and the one after it in the
// kind's chain are as they were, and the word's first fact added at the end since, which the
// cursor would have been moved to, is the next in the word's chain.
void Machine::open_word_tail(ChoicePoint& cp) {
    const auto kind = static_cast<FactKind>(code_[cp.pc + 1]);
    cp.aux = facts_.keep_reading_word(kind, cp.aux, cp.prev_resource);
    cp.kind = static_cast<Kind>(fact | (cp.kind & keeps_answers));
}

// Before a removal: every word_tail point becomes a read with a cursor, which the removal then
// moves on as it would have moved it, each among the points that hold a resource.
void Machine::open_word_tails() {
    if (word_tails_from_ >= cp_top_) {
        word_tails_from_ = none_held;
        return;
    }
    std::uint32_t newest = last_resource_;
    while (newest > word_tails_from_) newest = cps_[newest - 1].prev_resource;
    for (std::uint32_t at = word_tails_from_; at < cp_top_; ++at) {
        ChoicePoint& cp = cps_[at];
        const std::uint32_t kind = cp.kind & ~keeps_answers;
        if (kind == word_tail) open_word_tail(cp);
        if (kind == word_tail || kind == fact || kind == gather || kind == memo) {
            cp.prev_resource = newest;
            newest = at + 1;
        }
    }
    last_resource_ = newest;
    word_tails_from_ = none_held;
}

// A read sorted as one of a word alone (read_of_word) that has not failed at once, with its kind,
// its form, its word and the word's text as execute() has taken them for the word filter.
std::uint32_t Machine::read_of_word_at(std::uint32_t pc, FactKind kind, std::uint32_t form, Value word,
                                       const char* text) {
    return read_word(pc, kind, form >> read_kept_shift & read_given, word, text);
}

// Leaves a choice point from which the read at pc goes on to its next answer through `cursor`.
[[gnu::always_inline]] inline void Machine::resume_read_later(std::uint32_t pc, std::uint32_t memory_top,
                                                              FactStore::CursorId cursor) {
    ChoicePoint cp{fact, fp_, pc, memory_top, frame_top_, cursor, last_resource_, 0};
    push(cp);
    last_resource_ = cp_top_;
}

std::uint32_t Machine::read_facts(std::uint32_t pc) {
    const std::uint32_t* code = code_.data();
    auto kind = static_cast<FactKind>(code[pc + 1]);
    std::uint32_t mask = code[pc + 2] & read_given;
    const FactKindInfo& info = fact_kind_info(kind);
    if constexpr (!reference_build) {
        // A read that fails at once (read_fails_at_once) has failed in execute() before it came
        // here. The first answer comes without a cursor, and one is opened only for a read that
        // may give more. Arguments that the rule throws away are not copied out of the store.
        const std::uint32_t* operands = code + pc + 3;
        Value given[max_fact_arity];
        std::uint32_t wanted = ~0u;
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (mask & (1u << i)) {
                given[i] = operand(operands[i]);
            } else {
                given[i] = 0;
                if (operands[i] == discard) wanted &= ~(1u << i);
            }
        }
        Value args[max_fact_arity];
        const std::uint32_t memory_top = heap_.memory().top();  // before the answer is copied
        FactStore::CursorId cursor;
        const std::span<const Value> given_args(given, info.arity);
        const std::span<Value> answer(args, info.arity);
        if (!(mask == 1u && code[pc] == op_fact_read && facts_.word_indexed(kind)
                  ? facts_.first_answer_of_word(kind, given[0], answer, wanted, cursor)
                  : facts_.first_answer(
                        kind, mask, given_args, answer, code[pc] == op_fact_remove, wanted, cursor))) {
            return 0;
        }
        if (cursor != FactStore::no_cursor) resume_read_later(pc, memory_top, cursor);
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (!(mask & (1u << i))) set(operands[i], args[i]);
        }
        return pc + 3 + info.arity;
    }
    Value given[max_fact_arity];
    for (std::uint32_t i = 0; i < info.arity; ++i) {
        given[i] = (mask & (1u << i)) ? operand(code[pc + 3 + i]) : 0;
    }
    FactStore::CursorId cursor = facts_.open(kind, mask, std::span<const Value>(given, info.arity));
    ChoicePoint cp{fact, fp_, pc, heap_.memory().top(), frame_top_, cursor, 0, 0};
    if (!fact_next(cp)) {
        facts_.close(cursor);
        return 0;
    }
    if (facts_.at_end(cursor)) {
        facts_.close(cursor);
    } else {
        cp.prev_resource = last_resource_;
        push(cp);
        last_resource_ = cp_top_;
    }
    return pc + 3 + info.arity;
}

// A read that gives nothing: only the produced arguments that the rule keeps are copied out, and
// written to their slots.
std::uint32_t Machine::read_kind(std::uint32_t pc, FactKind kind, std::uint32_t kept) {
    const std::uint32_t memory_top = heap_.memory().top();  // before the answer is copied
    FactStore::CursorId cursor;
    if (!facts_.first_answer_of_kind(kind, kept, &slot(0), code_.data() + pc + 3, cursor)) {
        return 0;
    }
    if (cursor != FactStore::no_cursor) resume_read_later(pc, memory_top, cursor);
    return pc + 3 + fact_kind_info(kind).arity;
}

// The next fact of a fact choice point, written to the slots of the instruction at cp.pc.
bool Machine::fact_next(ChoicePoint& cp) {
    count_walk(further_answer_steps);
    if constexpr (!reference_build) {
        const std::uint32_t* code = code_.data();
        if (code[cp.pc] != op_fact_remove) {
            // Only the produced arguments that the rule keeps are copied, straight to their slots.
            const std::uint32_t kept = code[cp.pc + 2] >> read_kept_shift & read_given;
            return facts_.next_kept(cp.aux, kept, &slot(0), code + cp.pc + 3);
        }
    }
    return next_fact_of_any_read(cp);
}

// The same for a read that removes what it reads (or any read, in the reference build): apart, so
// that the usual read goes on without a frame.
bool Machine::next_fact_of_any_read(ChoicePoint& cp) {
    const std::uint32_t* code = code_.data();
    auto kind = static_cast<FactKind>(code[cp.pc + 1]);
    std::uint32_t mask = code[cp.pc + 2] & read_given;
    bool remove = code[cp.pc] == op_fact_remove;
    if (remove && word_tails_from_ != none_held) open_word_tails();
    const FactKindInfo& info = fact_kind_info(kind);
    Value args[max_fact_arity];
    // Arguments that the rule throws away are not copied out of the store.
    std::uint32_t wanted = ~0u;
    if constexpr (!reference_build) {
        const std::uint32_t* operands = code + cp.pc + 3;
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (operands[i] == discard) wanted &= ~(1u << i);
        }
    }
    if (!facts_.next(cp.aux, std::span<Value>(args, info.arity), remove, wanted)) return false;
    for (std::uint32_t i = 0; i < info.arity; ++i) {
        if (!(mask & (1u << i))) set(code[cp.pc + 3 + i], args[i]);
    }
    return true;
}

// A call to C++ of more arguments than a sorted call has room for, its operands read as the
// instruction has them.
bool Machine::run_wide_native(std::uint32_t pc) {
    const std::uint32_t* code = code_.data();
    const CallInfo& relation = call_info_[code[pc + 1]];
    const std::uint32_t mask = code[pc + 2];
    std::array<Value, 32> args{};
    for (std::uint32_t i = 0; i < relation.arity; ++i) {
        if (mask & (1u << i)) args[i] = operand(code[pc + 3 + i]);
    }
    ++calls_;
    if (!relation.native(*this, args.data(), mask)) return false;
    for (std::uint32_t i = 0; i < relation.arity; ++i) {
        if (!(mask & (1u << i))) set(code[pc + 3 + i], args[i]);
    }
    return true;
}

bool Machine::backtrack() {
    for (;;) {
        ChoicePoint& cp = cps_[cp_top_ - 1];
        const std::uint32_t low = memory_.low();
        memory_.set_top(cp.memory_top);
        frame_top_ = cp.frame_top;
        fp_ = cp.frame;
        switch (cp.kind) {
            case stop:
                return false;
            case retry: {
                --cp_top_;
                if (select_rule(cp.next_candidate())) return true;
                break;
            }
            case resume:
                --cp_top_;
                pc_ = cp.pc;
                return true;
            case memo:
                // Every way through the call has failed. It is remembered only if it was not cut
                // away (then this point would be gone) and changed no fact, or never exited and
                // only added facts of kinds it did not read (may_remember).
                --cp_top_;
                last_resource_ = cp.prev_resource;
                if (cp_top_ < held_height_) {
                    held_low_ = low;
                    store_answers_above(cp_top_);
                }
                if (may_remember(cp)) remember_call(cp);
                pending_keys_.resize(cp.aux);
                break;
            case replay:
                if (replay_next(cp)) return true;
                break;
            case each: {
                // The next element; the point goes once the last has been given.
                count_walk(further_answer_steps);
                Value rest = cp.aux;
                const Value* cell = heap_.words(rest);
                std::uint32_t pc = cp.pc;
                if (heap_.alternative(cell[2]) == alt_cons) {
                    cp.aux = cell[2];
                } else {
                    --cp_top_;
                }
                set(code_[pc + 1], cell[1]);
                pc_ = pc + 3;
                return true;
            }
            case word_tail:
                if (word_tail_unchanged(cp)) {
                    --cp_top_;
                    break;
                }
                open_word_tail(cp);
                cp.prev_resource = last_resource_;
                last_resource_ = cp_top_;
                [[fallthrough]];
            case fact: {
                std::uint32_t pc = cp.pc;
                std::uint32_t arity = fact_kind_info(static_cast<FactKind>(code_[pc + 1])).arity;
                bool found = fact_next(cp);
                if (!found || facts_.at_end(cp.aux)) {
                    facts_.close(cp.aux);
                    last_resource_ = cp.prev_resource;
                    --cp_top_;
                }
                if (found) {
                    pc_ = pc + 3 + arity;
                    return true;
                }
                break;
            }
            case gather: {
                std::size_t at = cp.aux;
                std::vector<Value> items;
                TypeId type = static_cast<TypeId>(code_[cp.pc + 1]);
                TypeId element = type_info(type).element;
                std::span<const std::uint32_t> stored(collection_);
                while (at < collection_.size())
                    items.push_back(StoredTerm::rebuild(heap_.memory(), element, stored, at));
                collection_.resize(cp.aux);
                last_resource_ = cp.prev_resource;
                --cp_top_;
                collected_ = build_list(heap_.memory(), items);
                pc_ = cp.pc;
                return true;
            }
            default:
                // Held answers are stored before the memory they lie in is used again; then the
                // point is taken as it is.
                held_low_ = low;
                store_answers_above(cp_top_ - 1);
                cp.kind = static_cast<Kind>(cp.kind & ~keeps_answers);
                break;
        }
    }
}

// A failed head goes on to the next candidate's head: each head instruction has this jump of its
// own, which learns the heads that follow a failure of its kind. As every head is begun, the
// memory of its body is asked for, from the place kept before the head.
#define TALMO_NEXT_CANDIDATE                        \
    {                                               \
        ++candidate;                                \
        pc = static_cast<std::int32_t>(*candidate); \
        __builtin_prefetch(code + code[pc - 1]);    \
        goto* dispatch[code[pc]];                   \
    }

bool Machine::execute() {
    // By instruction, in the order of Op. The code comes from the rule compiler, which writes no
    // other instructions, and from the machine's rewriting of calls, negations and matches;
    // op_head_end_reading, op_head_lacking and op_head_end_testing stand in heads alone.
    static const void* const table[] = {&&at_op_head_end,
                                        &&at_op_match_first,
                                        TALMO_PURE_LABELS_AFTER_MATCH(at_),
                                        &&at_op_build,
                                        &&at_op_call,
                                        &&at_op_native,
                                        &&at_op_exit,
                                        &&at_op_commit,
                                        &&at_op_fail,
                                        &&at_op_mark,
                                        &&at_op_cut,
                                        &&at_op_abort,
                                        &&at_op_not_begin,
                                        &&at_op_not_end,
                                        &&at_op_collect_begin,
                                        &&at_op_collect_add,
                                        &&at_op_collect_end,
                                        &&at_op_fact_read,
                                        &&at_op_fact_remove,
                                        &&at_op_fact_add,
                                        &&at_op_fact_remove_kind,
                                        &&at_op_fact_clear,
                                        &&at_op_each,
                                        &&at_op_call_sorted,
                                        &&at_op_call_quick,
                                        &&at_op_native_sorted,
                                        &&at_op_not_read,
                                        &&at_op_not_native,
                                        &&at_op_not_general,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_native_wide,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_match_pair,
                                        &&at_op_match_single,
                                        &&at_op_match,
                                        &&at_op_native_one,
                                        &&at_op_call_quick_one,
                                        &&at_op_head_end,
                                        &&at_op_native_test,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_match_pair_single,
                                        &&at_op_not_general_marked,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_match_pair_single_text,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        &&at_op_head_end,
                                        // Then the heads, as in select_rule(), which the calls and
                                        // retries made here do not go through: one table, so that
                                        // heads and bodies dispatch from one base.
                                        &&head_op_head_end,
                                        TALMO_PURE_LABELS(head_),
                                        TALMO_NOT_IN_HEADS(&&head_op_head_end),
                                        &&head_op_head_end_reading,
                                        &&head_op_candidates_end,
                                        &&head_op_head_end,
                                        TALMO_JOINED_LABELS(head_),
                                        &&head_op_head_end,
                                        &&head_op_head_end,
                                        &&head_op_head_end,
                                        &&head_op_head_end,
                                        &&head_op_head_end,
                                        &&head_op_head_lacking,
                                        &&head_op_head_end,
                                        &&head_op_head_end_testing,
                                        &&head_op_head_end_mark,
                                        &&head_op_head_end_mark_testing,
                                        &&head_op_head_end_exit,
                                        &&head_op_head_end,
                                        &&head_op_head_end,
                                        &&head_op_moves,
                                        &&head_op_match_cell_cell,
                                        &&head_op_head_end,
                                        &&head_op_head_end_mark_past,
                                        &&head_op_head_end_calling,
                                        &&head_op_head_end_call_sorted,
                                        &&head_op_head_end_call_quick_one,
                                        &&head_op_moves_exit,
                                        &&head_op_move_exit,
                                        &&head_op_match_cells3,
                                        &&head_op_match_cell_ones3};
    static_assert(head_op == op_count && std::size(table) == head_op + op_count);
    // The jumps go through a copy of the table's address that g++ cannot work out again, so that
    // it stays in a register: left as a constant, it is taken afresh, an instruction more, at the
    // jumps of most handlers, as g++ weighs the loop's registers.
    const void* const* dispatch = table;
    asm("" : "+r"(dispatch));
    const std::uint32_t* code = code_.data();
    // The pc and the slots of the current frame are kept here while execution stays in the
    // frame; pc_ and fp_ say where to go on after a call, an exit or a backtrack.
    CodePlace pc = pc_;
    Value* f = frames_.get() + fp_ + frame_header;
    // While the candidates of a call are tried: the candidate. The place in a candidate's head is
    // held in pc, which the body takes over once the head has matched: one register serves both
    // loops.
    // The candidate lives in memory, where g++ is told that its address is known: left to the
    // register allocator, it competes with the table's address and the code's base, which every
    // step needs, and one of those can lose.
    struct Trying {
        const std::uint32_t* candidate = nullptr;  // in lists_
    } trying;
    asm("" : : "r"(&trying) : "memory");
    const std::uint32_t*& candidate = trying.candidate;
    ChoicePoint* held = nullptr;  // the call's retry point, on top of the stack while heads are tried
    // Held here: reached through program_, the table would take a load more at every literal.
    const Value* const literals = program_.literals;
    // The helpers here are inlined wherever they are used, whatever g++ makes of the size of the
    // loop: one closure left as it is would keep f, which they all take, in memory throughout.
    auto operand = [&](std::uint32_t op) __attribute__((always_inline))->Value {
        return (op & literal_bit) ? literals[op & ~literal_bit] : f[op];
    };
    auto set = [&](std::uint32_t s, Value v) __attribute__((always_inline)) {
        if (s != discard) f[s] = v;
    };
    // The sorted call to C++ at `at`: whether it succeeded, with its outputs written. `one` says
    // that it has one given argument in a slot, `produces` that the rule may keep an output.
    auto run_native = [&](CodePlace at, auto one, auto produces) __attribute__((always_inline)) {
        const CallWord* call = native_calls_.data() + code[at + 1];
        NativeFn native;
        std::memcpy(&native, call, sizeof native);
        // Produced arguments begin as 0, as the C++ relations have always been given them; the
        // literals come with them in one copy.
        Value args[native_call_arguments];
        // A call of one given slot has four arguments at most (see at_op_native).
        constexpr std::uint32_t copied = decltype(one)::value ? in_place_arguments : native_call_arguments;
        std::memcpy(args, code + at + 3, copied * sizeof(Value));
        const CallWord* pair = call + native_pairs_at;
        if constexpr (decltype(one)::value) {
            args[pair[0]] = f[pair[1]];
        } else {
            for (const CallWord* end = call + native_call_byte(call, native_slots_end); pair != end;
                 pair += 2)
                args[pair[0]] = f[pair[1]];
        }
        ++calls_;
        if (!native(*this, args, code[at + 2])) return false;
        // Half the calls are tests, which produce nothing. A query that the call ran may have
        // sorted other calls, and moved the table.
        if constexpr (!decltype(produces)::value) return true;
        call = native_calls_.data() + code[at + 1];
        pair = call + native_call_byte(call, native_slots_end);
        for (const CallWord* end = call + native_call_byte(call, native_produced_end); pair != end; pair += 2)
            f[pair[1]] = args[pair[0]];
        return true;
    };
    // The test in C++ laid out in place at `at` (place_native_call): whether it succeeded.
    auto run_in_place = [&](CodePlace at) __attribute__((always_inline)) {
        const std::uint32_t word = code[at + 1];
        const NativeFn native = call_info_[word & in_place_relation].native;
        Value args[in_place_arguments];
        std::memcpy(args, code + at + 3, sizeof args);
        const std::uint32_t given = word >> in_place_slot_shift & in_place_slot_mask;
        args[given] = f[args[given]];
        ++calls_;
        return native(*this, args, code[at + 2]);
    };
    // The length of the call laid out in place at `at`.
    auto in_place_length = [&](CodePlace at) __attribute__((always_inline)) {
        return static_cast<CodePlace>(code[at + 1] >> in_place_length_shift & in_place_length_mask);
    };
    // As cut_to(): most cuts take away neither a resource nor held answers, and then only the top
    // of the choice points moves.
    auto cut = [&](std::uint32_t height) __attribute__((always_inline)) {
        if (height >= cp_top_) return;
        if (last_resource_ <= height && height >= held_height_) {
            cp_top_ = height;
        } else {
            cut_to(height);
        }
    };
    // Entering the body of the candidate whose head has matched: the retry point moves on to the
    // next candidate, whose head is asked for, as coming back to it is the most common way back;
    // the last candidate takes the point off.
    auto enter_candidate = [&]() __attribute__((always_inline)) {
        if (candidate[1] != RuleIndex::end_of_list) {
            __builtin_prefetch(code + static_cast<std::int32_t>(candidate[1]));
            held->set_next_candidate(candidate + 1);
        } else {
            --cp_top_;
        }
    };
    goto* dispatch[code[pc]];

carry_on:
    pc = pc_;
    f = frames_.get() + fp_ + frame_header;
    goto* dispatch[code[pc]];
failure : {
    ChoicePoint& cp = cps_[cp_top_ - 1];
    // The state the top choice point saved, which is then taken off.
    auto back_to_top = [&]() __attribute__((always_inline)) {
        memory_.set_top(cp.memory_top);
        frame_top_ = cp.frame_top;
        fp_ = cp.frame;
        --cp_top_;
        f = frames_.get() + fp_ + frame_header;
    };
    // Coming back to the next candidate of a call is the most common way back. The point stays
    // while the candidates are tried: it is the one that entering one with others after it would
    // leave, as the state it saved is the state again.
    if (cp.kind == retry) {
        candidate = cp.next_candidate();
        memory_.set_top(cp.memory_top);
        frame_top_ = cp.frame_top;
        fp_ = cp.frame;
        f = frames_.get() + fp_ + frame_header;
        held = &cp;
        goto try_candidates;
    }
    // Then going on after a negation whose inner goal failed.
    if (cp.kind == resume) {
        pc = cp.pc;
        back_to_top();
        goto* dispatch[code[pc]];
    }
    // Then the next element of a list walk, as backtrack() gives it.
    if (cp.kind == each) {
        count_walk(further_answer_steps);
        ChoicePoint& walk = cps_[cp_top_ - 1];
        memory_.set_top(walk.memory_top);
        frame_top_ = walk.frame_top;
        fp_ = walk.frame;
        f = frames_.get() + fp_ + frame_header;
        pc = walk.pc;
        const Value* cell = heap_.words(walk.aux);
        if (heap_.alternative(cell[2]) == alt_cons) {
            walk.aux = cell[2];
        } else {
            --cp_top_;
        }
        set(code[pc + 1], cell[1]);
        pc += 3;
        goto* dispatch[code[pc]];
    }
    // Then a call that has failed every way, as backtrack() takes it: the point below it, most
    // often the retry of its caller's call, is taken here too.
    if (cp.kind == memo) {
        const std::uint32_t low = memory_.low();
        back_to_top();
        last_resource_ = cp.prev_resource;
        if (cp_top_ < held_height_) {
            held_low_ = low;
            store_answers_above(cp_top_);
        }
        // Most calls changed no fact, which may_remember() would find first.
        if (cp.pc != 0 && (facts_.last_change_any() < cp.pc || may_remember(cp))) remember_call(cp);
        pending_keys_.resize(cp.aux);
        goto failure;
    }
    // Then a read of a word that gave its word's last fact: most often nothing has been added
    // since, and it fails at once.
    if (cp.kind == word_tail) {
        if (word_tail_unchanged(cp)) {
            --cp_top_;
            goto failure;
        }
        open_word_tail(cp);
        cp.prev_resource = last_resource_;
        last_resource_ = cp_top_;
    }
    // Then the next fact of a read, as backtrack() gives it: a read with none left takes the point
    // below it here too, most often the retry of the call.
    if (cp.kind == fact) {
        const CodePlace read = cp.pc;
        memory_.set_top(cp.memory_top);
        frame_top_ = cp.frame_top;
        fp_ = cp.frame;
        const bool found = fact_next(cp);
        if (!found || facts_.at_end(cp.aux)) {
            facts_.close(cp.aux);
            last_resource_ = cp.prev_resource;
            --cp_top_;
        }
        if (!found) goto failure;
        f = frames_.get() + fp_ + frame_header;
        pc = read + 3 + fact_kind_info(static_cast<FactKind>(code[read + 1])).arity;
        goto* dispatch[code[pc]];
    }
    if (!backtrack()) return false;
    goto carry_on;
}

    // The candidates of the call whose frame is current, from `candidate` on: enters the first
    // whose head matches, leaving a retry point when candidates are left, as select_rule() does.
next_candidate:
    ++candidate;
try_candidates:
    pc = static_cast<std::int32_t>(*candidate);
    __builtin_prefetch(code + code[pc - 1]);
    goto* dispatch[code[pc]];
head_op_candidates_end:
    --cp_top_;
    goto failure;
    TALMO_PURE_OPS(head_, dispatch, code, pc, TALMO_NEXT_CANDIDATE);
    TALMO_JOINED_OPS(head_, dispatch, code, pc, TALMO_NEXT_CANDIDATE);
    TALMO_PURE_OP(head_, dispatch, code, pc, op_moves, TALMO_NEXT_CANDIDATE);
    TALMO_PURE_OP(head_, dispatch, code, pc, op_match_cell_cell, TALMO_NEXT_CANDIDATE);
    // A body that begins with a test in C++ runs it here, before a retry point is left or moved
    // on: a failed test passes on to the next candidate as a failed head does, with working
    // memory as it was, where coming back to the retry point would have given the same state.
    // As heads take no memory, the top it was is the one the call's retry point keeps.
    // The head's end holds a copy of the call's first words once the call has been sorted out,
    // so that a test that fails reads nothing of the body. `self` is the head's end, `untested`
    // where it goes while the call is not yet sorted out or too long to be copied, and `enter`
    // what enters the body, given the place after the call.
#define TALMO_HEAD_END_TESTING(self, untested, enter)                                                   \
    self:                                                                                               \
    if (code[pc + testing_call] == op_native_test) {                                                    \
        if constexpr (Trace::enabled) f[-1] = code[pc + 2];                                             \
        if (!run_in_place(pc + testing_call)) {                                                         \
            memory_.set_top(held->memory_top);                                                          \
            goto next_candidate;                                                                        \
        }                                                                                               \
        enter(code[pc + 1], code[pc + 1] + in_place_length(pc + testing_call));                         \
    }                                                                                                   \
    if (code[pc + testing_call] == op_native_one) {                                                     \
        if constexpr (Trace::enabled) f[-1] = code[pc + 2];                                             \
        if (!run_native(pc + testing_call, std::true_type{}, std::true_type{})) {                       \
            memory_.set_top(held->memory_top);                                                          \
            goto next_candidate;                                                                        \
        }                                                                                               \
        enter(code[pc + 1],                                                                             \
              code[pc + 1] +                                                                            \
                  native_call_byte(native_calls_.data() + code[pc + testing_call + 1], native_length)); \
    }                                                                                                   \
    if (code[pc + testing_call] == 0) {                                                                 \
        /* Until the body has run once, its call is not sorted out, and the body runs it. */            \
        const std::uint32_t* call = code + code[pc + 1];                                                \
        if (call[0] != op_native) {                                                                     \
            /* A sorted call is shorter than a test laid out in place, and may end the code. */         \
            const std::size_t words = std::min<std::size_t>(                                            \
                testing_call_words, std::size_t{program_.code_words} + 1 - code[pc + 1]);               \
            std::copy(call, call + words, const_cast<std::uint32_t*>(code + pc + testing_call));        \
            goto self;                                                                                  \
        }                                                                                               \
    }                                                                                                   \
    goto untested;
#define TALMO_ENTER_TESTED(body, after) \
    {                                   \
        pc = after;                     \
        goto enter_body;                \
    }
// The mark lies just before the call, as before any body that the head's end makes the mark of.
#define TALMO_ENTER_TESTED_MARKED(body, after)     \
    {                                              \
        const std::uint32_t mark = code[(body)-1]; \
        pc = after;                                \
        enter_candidate();                         \
        f[mark] = cp_top_;                         \
        goto* dispatch[code[pc]];                  \
    }
    TALMO_HEAD_END_TESTING(head_op_head_end_testing, head_op_head_end, TALMO_ENTER_TESTED)
    TALMO_HEAD_END_TESTING(head_op_head_end_mark_testing, head_op_head_end_mark, TALMO_ENTER_TESTED_MARKED)
#undef TALMO_ENTER_TESTED_MARKED
#undef TALMO_ENTER_TESTED
#undef TALMO_HEAD_END_TESTING
head_op_head_lacking:
    // Nearly every such rule is passed over here, often for the next candidate's test of the same
    // kind: this jump of its own learns where they lead.
    // The next candidate's body is not asked for: most often it is such a rule too, whose body is
    // passed over with it.
    if (lacks_word(code[pc + 1], code[pc + 2])) {
        ++candidate;
        pc = static_cast<std::int32_t>(*candidate);
        goto* dispatch[code[pc]];
    }
    pc = static_cast<std::int32_t>(code[pc + 3]);
    goto* dispatch[code[pc]];
head_op_head_end_reading:
    if (lacks_words(const_cast<std::uint32_t*>(code + pc))) goto next_candidate;
head_op_head_end:
    // The last word of the frame header: the rule it runs.
    if constexpr (Trace::enabled) f[-1] = code[pc + 2];
    pc = code[pc + 1];
enter_body:
    enter_candidate();
    goto* dispatch[code[pc]];
    // The moves that end a head whose body is its exit alone (copy_head), which never fail, and
    // that head's end, which follows them.
head_op_moves_exit:
    pure_step<op_moves>(code, pc, f);
    goto head_op_head_end_exit;
head_op_move_exit:
    pure_step<op_move>(code, pc, f);
    goto head_op_head_end_exit;
    // A body that begins with a call: until the call has run once, and has its form, the body is
    // entered as any other; then the head's end takes that form, and goes straight to its step,
    // where the step that a body begins with would else be one more dispatch, from one place
    // shared by every rule. The call's entry is made at its first run and never changes, nor
    // does its form (a call of a C++ version that takes more than one argument goes on as any
    // other head's end).
head_op_head_end_calling : {
    const std::uint32_t form = code[code[pc + 1]];
    if (form == op_call_sorted || form == op_call_quick_one || form == op_call_quick)
        const_cast<std::uint32_t*>(code)[pc] =
            head_op + (form == op_call_sorted      ? op_head_end_call_sorted
                       : form == op_call_quick_one ? op_head_end_call_quick_one
                                                   : op_head_end);
    goto head_op_head_end;
}
head_op_head_end_call_sorted:
    if constexpr (Trace::enabled) f[-1] = code[pc + 2];
    pc = code[pc + 1];
    enter_candidate();
    goto at_op_call_sorted;
head_op_head_end_call_quick_one:
    if constexpr (Trace::enabled) f[-1] = code[pc + 2];
    pc = code[pc + 1];
    enter_candidate();
    goto at_op_call_quick_one;
head_op_head_end_exit:
    // A rule that holds once its head has matched exits straight away.
    if constexpr (Trace::enabled) f[-1] = code[pc + 2];
    pc = code[pc + 1];
    enter_candidate();
    goto at_op_exit;
head_op_head_end_mark_past:
    // As below, for a body whose test after its mark holds: the body goes on past the test.
    if constexpr (Trace::enabled) f[-1] = code[pc + 2];
    {
        const std::uint32_t mark = code[pc + head_end_words];
        pc = code[pc + 1];
        enter_candidate();
        f[mark] = cp_top_;
    }
    goto* dispatch[code[pc]];
head_op_head_end_mark:
    // A once that begins the body is begun here, after the retry point has moved on or gone.
    if constexpr (Trace::enabled) f[-1] = code[pc + 2];
    pc = code[pc + 1];
    enter_candidate();
    f[code[pc - 1]] = cp_top_;
    goto* dispatch[code[pc]];

at_op_head_end:
    pc += 1;
    goto* dispatch[code[pc]];
    TALMO_PURE_OPS(at_, dispatch, code, pc, goto failure);
    TALMO_PURE_OP(at_, dispatch, code, pc, op_match_pair, goto failure);
    TALMO_PURE_OP(at_, dispatch, code, pc, op_match_single, goto failure);
    TALMO_PURE_OP(at_, dispatch, code, pc, op_match_pair_single, goto failure);
    TALMO_PURE_OP(at_, dispatch, code, pc, op_match_pair_single_text, goto failure);
at_op_match_first : {
    // A match in a body, the first time it runs: of two parts or one from a slot, with none thrown
    // away, it runs from now on as an instruction of that shape, which knows it, and a match of two
    // parts that such a match of one follows (a list whose first element is matched again, as
    // [single(W) | Rest]) runs as one instruction with it. Nothing leads into the second match but
    // the first: execution comes back into a body only after a call, a read, a walk or a negation.
    const std::uint32_t* original = program_.code;
    auto simple = [&](CodePlace at, std::uint32_t arity) {
        return original[at] == op_match && original[at + 2] == arity &&
               (original[at + 3] & literal_bit) == 0 && original[at + 4] != discard &&
               (arity == 1 || original[at + 5] != discard);
    };
    std::uint32_t form = op_match_general;
    if (simple(pc, 2))
        form = !simple(pc + 6, 1)                        ? op_match_pair
               : original[pc + 11] == op_eq_text_literal ? op_match_pair_single_text
                                                         : op_match_pair_single;
    else if (simple(pc, 1))
        form = op_match_single;
    code_[pc] = form;
    goto* dispatch[form];
}
at_op_build : {
    std::uint32_t arity = code[pc + 3];
    Value term = heap_.memory().new_compound(code[pc + 2], static_cast<int>(arity));
    Value* w = heap_.memory().words(term);
    for (std::uint32_t i = 0; i < arity; ++i) w[1 + i] = operand(code[pc + 4 + i]);
    f[code[pc + 1]] = term;
    pc += 4 + arity;
    goto* dispatch[code[pc]];
}
at_op_call:
    // A call made for the first time: its arguments are sorted out once, as for op_native, and
    // whether its relation has a C++ version to ask first is settled.
    // The instruction is changed only once its entry is made, which may throw.
    {
        const std::uint32_t entry = sort_relation_call(pc);
        // One pair, of the argument and its slot, after the five words that begin the entry, and no
        // literal.
        const bool one = relation_calls_[entry + 1] == 5 + 2 && relation_calls_[entry + 2] == 5 + 2;
        code_[pc] = !call_info_[code[pc + 1]].quick || Trace::enabled ? op_call_sorted
                    : one                                             ? op_call_quick_one
                                                                      : op_call_quick;
        code_[pc + 1] = entry;
    }
    goto* dispatch[code[pc]];
at_op_call_quick_one : {
    const Quick quick = quick_call<true>(pc, relation_calls_.data() + code[pc + 1], f);
    // The frame is the caller's still, at the same place, and pc is after the call.
    if (quick == Quick::answered) goto* dispatch[code[pc]];
    if (quick == Quick::failed) goto failure;
    goto at_op_call_sorted;
}
at_op_call_quick : {
    const Quick quick = quick_call<false>(pc, relation_calls_.data() + code[pc + 1], f);
    if (quick == Quick::answered) goto* dispatch[code[pc]];
    if (quick == Quick::failed) goto failure;
}
at_op_call_sorted:
    if (calls_ >= next_check_) [[unlikely]]
        if (check_limits()) {
            quick_call_continues_ = false;
            goto failure;
        }
    do {
        const CallWord* call = relation_calls_.data() + code[pc + 1];
        std::uint32_t relation_id = call[0];
        const CallInfo& info = call_info_[relation_id];
        // The first head of a relation kept with its one list is on its way while the call is
        // looked for among known calls and its frame is made.
        if (info.unindexed < indexed_relation)
            __builtin_prefetch(code + static_cast<std::int32_t>(lists_[info.unindexed]));
        // A call known to fail fails before its frame is made.
        std::int32_t known = not_remembered;
        if (info.remembers && --budget_watch_ == 0) [[unlikely]]
            watch_budget();
        if (info.remembers && remembering_) {
            known = known_call(relation_id, info, pc, f);
            if (known == known_failure) goto failure;
            if (known == known_answer) break;
        }
        call_relation(relation_id, pc, call, f);
        // The rules run from where the C++ version said they give the same answers.
        if (quick_call_continues_) [[unlikely]] {
            quick_call_continues_ = false;
            frames_[fp_ + frame_header + continued_argument_] = continued_value_;
        }
        if (known != not_remembered) {
            auto key = static_cast<std::uint32_t>(pending_keys_.size());
            if (known == looked_up_by_key) known = remembered_call(relation_id);
            if (known >= 0) {
                const RememberedCall& call = failed_[static_cast<std::uint32_t>(known)];
                if (call.answer_count == 0) goto failure;
                // A shortened record keeps its point to its end, to watch for what lasts.
                if (call.answer_count > 1 || call.shortened) {
                    push({replay,
                          fp_,
                          call.answers + 1,
                          heap_.memory().top(),
                          frame_top_,
                          call.answers + call.answer_count,
                          static_cast<std::uint32_t>(collection_.size()),
                          pass_over_equal_ ? facts_.read_stamp() : 0});
                    point_counts_[cp_top_ - 1] = static_cast<std::uint32_t>(answers_.size());
                }
                give_answer(call.answers);
                break;
            }
            std::uint32_t stamp = facts_.tick();
            stamps_left_ = stamp < 0xF0000000u;  // stamps run out: stop remembering
            remembering_ = stamps_left_;
            push({memo, fp_, stamp, heap_.memory().top(), frame_top_, key, last_resource_, 0});
            point_counts_[cp_top_ - 1] = passes_;
            memo_starts_[cp_top_ - 1] = {static_cast<std::uint32_t>(answers_.size()),
                                         static_cast<std::uint32_t>(collection_.size()),
                                         0};
            last_resource_ = cp_top_;
            frames_[fp_ + 2] = cp_top_;
            frames_[fp_ + 1] |= remembered_frame;
        }
        // Most relations are not indexed: their one list is kept with the relation.
        std::uint32_t at = info.unindexed;
        if (at >= indexed_relation) {
            at = first_candidate(relation_id);
            if (info.unindexed == RuleIndex::end_of_list) {
                const std::uint32_t all = index_->unindexed(relation_id);
                call_info_[relation_id].unindexed = all == RuleIndex::end_of_list ? indexed_relation : all;
            }
        }
        candidate = lists_ + at;
        f = frames_.get() + fp_ + frame_header;
        // The retry point is left before the heads are tried, so that entering a body only moves
        // it on or takes it off: the state it saves is the one every candidate starts from.
        held = push_retry(candidate);
        goto try_candidates;
    } while (false);
    goto carry_on;
at_op_native:
    // A call to C++ run for the first time: its arguments are sorted out once, and from now on it
    // runs as the instruction that copies them so.
    // A sorted call reads eight words from its operands on, which one at the very end of the code
    // does not have.
    if (call_info_[code[pc + 1]].arity > native_call_arguments ||
        pc + 3 + native_call_arguments > program_.code_words + 1) {
        code_[pc] = op_native_wide;
        goto at_op_native_wide;
    }
    if (!place_native_call(pc, false)) {
        // A head keeps four of the operands of a call that begins its body (op_head_end_testing),
        // which is run from there only in this form.
        const bool few = call_info_[code[pc + 1]].arity <= in_place_arguments;
        const std::uint32_t entry = sort_native_call(pc);
        code_[pc + 1] = entry;
        const bool one =
            few && native_call_byte(native_calls_.data() + entry, native_slots_end) == native_pairs_at + 2;
        code_[pc] = one ? op_native_one : op_native_sorted;
    }
    goto* dispatch[code[pc]];
at_op_native_sorted:
    if (!run_native(pc, std::false_type{}, std::true_type{})) goto failure;
    pc += native_call_byte(native_calls_.data() + code[pc + 1], native_length);
    goto* dispatch[code[pc]];
at_op_native_one:
    if (!run_native(pc, std::true_type{}, std::true_type{})) goto failure;
    pc += native_call_byte(native_calls_.data() + code[pc + 1], native_length);
    goto* dispatch[code[pc]];
at_op_native_test:
    if (!run_in_place(pc)) goto failure;
    pc += in_place_length(pc);
    goto* dispatch[code[pc]];
at_op_native_wide:
    if (!run_wide_native(pc)) goto failure;
    pc += 3 + call_info_[code[pc + 1]].arity;
    goto* dispatch[code[pc]];
at_op_exit : {
    ++body_exits_;
    if (pass_over_equal_ && (f[1 - static_cast<std::ptrdiff_t>(frame_header)] & remembered_frame) != 0)
        [[unlikely]] {
        const std::uint32_t barrier = f[2 - static_cast<std::ptrdiff_t>(frame_header)];
        if (barrier > 0 && cps_[barrier - 1].kind == memo && cps_[barrier - 1].frame == fp_ &&
            repeats_found_[frames_[fp_ + 3]] != 0 && exit_repeats_answer(barrier - 1, fp_)) {
            pass_over_exit(barrier - 1, fp_);
            goto failure;
        }
    }
    // The query's own frame returns to 0, and is never remembered.
    if (Trace::enabled || f[1 - static_cast<std::ptrdiff_t>(frame_header)] == 0) {
        const bool query_done = frames_[fp_ + 1] == 0;
        exit_relation();
        if (query_done) return true;
        goto carry_on;
    }
    // As exit_relation(), for a call made here: the callee's slots are at hand, and execution
    // goes straight on in the caller's frame.
    const std::uint32_t callee = fp_;
    const std::uint32_t caller = f[-static_cast<std::ptrdiff_t>(frame_header)];
    std::uint32_t ret = f[1 - static_cast<std::ptrdiff_t>(frame_header)];
    if ((ret & remembered_frame) != 0) [[unlikely]] {
        ret &= ~remembered_frame;
        const std::uint32_t barrier = f[2 - static_cast<std::ptrdiff_t>(frame_header)];
        if (barrier > 0 && cps_[barrier - 1].kind == memo && cps_[barrier - 1].frame == callee)
            hold_exit(barrier - 1, callee);
    }
    const CallWord* call = relation_calls_.data() + code[ret + 1];
    Value* out = frames_.get() + caller + frame_header;
    const CallWord* end = call + call[3];
    for (const CallWord* pair = call + call[2]; pair != end; pair += 2) out[pair[1]] = f[pair[0]];
    pc = static_cast<CodePlace>(ret) + call[4];
    frame_top_ = std::max(callee, cps_[cp_top_ - 1].frame_top);
    fp_ = caller;
    f = out;
    goto* dispatch[code[pc]];
}
at_op_commit : {
    // As cut_to() and trim_frames(), from the slots at hand, without their calls: over a quarter
    // of the commits find nothing to cut.
    const std::uint32_t barrier = f[2 - static_cast<std::ptrdiff_t>(frame_header)];
    if (barrier < cp_top_) cut(barrier);
    std::uint32_t keep =
        fp_ + frame_header + call_info_[f[3 - static_cast<std::ptrdiff_t>(frame_header)]].frame_slots;
    if (cp_top_ > 0) keep = std::max(keep, cps_[cp_top_ - 1].frame_top);
    frame_top_ = std::min(frame_top_, keep);
    pc += 1;
    goto* dispatch[code[pc]];
}
at_op_fail:
    goto failure;
at_op_mark:
    f[code[pc + 1]] = cp_top_;
    pc += 2;
    goto* dispatch[code[pc]];
at_op_cut:
    cut(operand(code[pc + 1]));
    trim_frames();
    pc += 2;
    goto* dispatch[code[pc]];
at_op_abort:
    cut_to(std::max(operand(code[pc + 1]), query_stop_));
    goto failure;
at_op_not_begin : {
    // The first time: which form the negation takes. A negation of one fact read or one call to
    // C++ (after its commit barrier) runs that step in place, with no point to resume at: it
    // leaves nothing to come back to, so the negation holds just when the step fails, with
    // working memory as it was.
    const std::uint32_t* original = program_.code;
    const CodePlace read = pc + 5;
    std::uint32_t form = op_not_general;
    if (!reference_build && original[pc + 3] == op_mark) {
        if (original[read] == op_fact_read) {
            const auto kind = static_cast<FactKind>(original[read + 1]);
            if (original[read + 3 + fact_kind_info(kind).arity] == op_not_end) form = op_not_read;
        } else if (original[read] == op_native &&
                   call_info_[original[read + 1]].arity <= native_call_arguments &&
                   original[read + 3 + call_info_[original[read + 1]].arity] == op_not_end) {
            // What the call produces is never read after the negation.
            if (place_native_call(read, true)) form = op_not_native;
        }
    }
    // The mark that begins the inner goal is made with the point to resume at, in one step.
    if (form == op_not_general && original[pc + 3] == op_mark) form = op_not_general_marked;
    code_[pc] = form;
    goto* dispatch[form];
}
at_op_not_read : {
    const CodePlace read = pc + 5;
    const CodePlace after = pc + code[pc + 2];
    // Of a kind without facts, or a word without facts of the kind, it holds at once, read all
    // the same.
    if (read_fails_at_once(read)) {
        pc = after;
        goto* dispatch[code[pc]];
    }
    const std::uint32_t height = cp_top_, top = memory_.top();
    f[code[pc + 1]] = height;
    f[code[pc + 4]] = height + 1;
    if (fact_scan(read) != 0) {
        cut(height);
        goto failure;
    }
    memory_.set_top(top);
    pc = after;
    goto* dispatch[code[pc]];
}
at_op_not_native : {
    f[code[pc + 1]] = cp_top_;
    f[code[pc + 4]] = cp_top_ + 1;
    const std::uint32_t top = memory_.top();
    if (run_in_place(pc + 5)) goto failure;
    memory_.set_top(top);
    pc += code[pc + 2];
    goto* dispatch[code[pc]];
}
at_op_not_general:
    f[code[pc + 1]] = cp_top_;
    push({resume, fp_, static_cast<std::uint32_t>(pc + code[pc + 2]), memory_.top(), frame_top_, 0, 0, 0});
    pc += 3;
    goto* dispatch[code[pc]];
at_op_not_general_marked:
    f[code[pc + 1]] = cp_top_;
    push({resume, fp_, static_cast<std::uint32_t>(pc + code[pc + 2]), memory_.top(), frame_top_, 0, 0, 0});
    f[code[pc + 4]] = cp_top_;
    pc += 5;
    goto* dispatch[code[pc]];
at_op_not_end:
    cut(f[code[pc + 1]]);
    goto failure;
at_op_collect_begin:
    f[code[pc + 1]] = cp_top_;
    push({gather,
          fp_,
          static_cast<std::uint32_t>(pc + code[pc + 2]),
          heap_.memory().top(),
          frame_top_,
          static_cast<std::uint32_t>(collection_.size()),
          last_resource_,
          0});
    last_resource_ = cp_top_;
    pc += 3;
    goto* dispatch[code[pc]];
at_op_collect_add:
    StoredTerm::append(heap_, static_cast<TypeId>(code[pc + 1]), operand(code[pc + 2]), collection_);
    goto failure;
at_op_collect_end:
    f[code[pc + 2]] = collected_;
    pc += 3;
    goto* dispatch[code[pc]];
at_op_fact_remove:
    if (word_tails_from_ != none_held) open_word_tails();
at_op_fact_read:
    // Most reads are of a word alone, sorted so at their first run: they go straight there, with
    // their word taken once for the word filter and the read.
    if (const std::uint32_t form = code[pc + 2]; !reference_build && (form & read_of_word) != 0) {
        const auto kind = static_cast<FactKind>(code[pc + 1]);
        const Value word = operand(code[pc + 3]);
        const char* text = heap_.text(word);
        if (word_read_fails_at_once(kind, text)) goto failure;
        pc = read_of_word_at(pc, kind, form, word, text);
    } else if (!reference_build && (form & read_of_kind) != 0) {
        // A read that gives nothing fails at once only on a kind without facts.
        const auto kind = static_cast<FactKind>(code[pc + 1]);
        if (facts_.count(kind) == 0) {
            facts_.note_read(kind);
            goto failure;
        }
        pc = read_kind(pc, kind, form >> read_kept_shift & read_given);
    } else {
        if (!reference_build && read_fails_at_once(pc)) goto failure;
        pc = fact_scan(pc);
    }
    if (pc == 0) goto failure;
    goto* dispatch[code[pc]];
at_op_fact_add : {
    auto kind = static_cast<FactKind>(code[pc + 1]);
    std::uint32_t arity = fact_kind_info(kind).arity;
    Value args[max_fact_arity];
    for (std::uint32_t i = 0; i < arity; ++i) args[i] = operand(code[pc + 3 + i]);
    const std::span<const Value> fact(args, arity);
    if (++additions_ >= next_addition_check_) [[unlikely]]
        check_memory_of_additions();
    if constexpr (Trace::enabled) {
        const bool plain = code[pc + 2] != added_last_if_new && code[pc + 2] != added_first_if_new;
        if (plain && trace_->counts_additions())
            trace_->fact_added(frames_[fp_ + 4], kind, facts_.holds_unread(kind, fact));
    }
    if (code[pc + 2] == added_first) {
        facts_.add_first(kind, fact);
    } else if (code[pc + 2] == added_last_if_new) {
        facts_.add_last_new(kind, fact);
    } else if (code[pc + 2] == added_first_if_new) {
        facts_.add_first_new(kind, fact);
    } else {
        facts_.add_last(kind, fact);
    }
    pc += 3 + arity;
    goto* dispatch[code[pc]];
}
at_op_each : {
    Value list = operand(code[pc + 2]);
    const Value* cell = heap_.words(list);
    if (cell[0] != alt_cons) goto failure;
    if (heap_.alternative(cell[2]) == alt_cons)
        push({each, fp_, static_cast<std::uint32_t>(pc), memory_.top(), frame_top_, cell[2], 0, 0});
    set(code[pc + 1], cell[1]);
    pc += 3;
    goto* dispatch[code[pc]];
}
at_op_fact_remove_kind:
    if (word_tails_from_ != none_held) open_word_tails();
    facts_.remove_kind(static_cast<FactKind>(code[pc + 1]));
    pc += 2;
    goto* dispatch[code[pc]];
at_op_fact_clear:
    if (word_tails_from_ != none_held) open_word_tails();
    facts_.clear_section(static_cast<Section>(code[pc + 1]));
    pc += 2;
    goto* dispatch[code[pc]];
}

bool Machine::run(std::int32_t relation_id, std::span<Value> args) {
    if (relation_id < 0 || static_cast<std::uint32_t>(relation_id) >= program_.relation_count) return false;
    const RelationInfo& relation = program_.relations[relation_id];
    // Everything the caller may see again afterwards.
    std::uint32_t saved_cp = cp_top_, saved_frame_top = frame_top_, saved_fp = fp_, saved_pc = pc_;
    std::uint32_t saved_stop = query_stop_, saved_memory = heap_.memory().top();
    std::span<Value> saved_args = query_args_;
    auto restore = [&] {
        cut_to(saved_cp);
        frame_top_ = saved_frame_top;
        fp_ = saved_fp;
        pc_ = saved_pc;
        query_stop_ = saved_stop;
        query_args_ = saved_args;
    };
    try {
        if (saved_cp == 0) {
            forget_calls();
            begin_query_limits();
        }
        push({stop, fp_, 0, saved_memory, frame_top_, 0, 0, 0});
        query_stop_ = cp_top_;
        query_args_ = args;
        // A query frame: its return address 0 ends the run.
        std::uint32_t frame = frame_top_;
        std::uint32_t end = frame + frame_header + call_info_[relation_id].frame_slots;
        if (end >= frame_capacity) raise_error(error::stack_full);
        Value* f = &frames_[frame];
        f[0] = fp_;
        f[1] = 0;
        f[2] = cp_top_;
        f[3] = static_cast<Value>(relation_id);
        f[4] = Trace::no_rule;
        for (std::uint32_t i = 0; i < relation.arity; ++i) {
            if (relation.given_mask & (1u << i)) f[frame_header + i] = args[i];
        }
        fp_ = frame;
        frame_top_ = end;
        ++calls_;
        bool solved;
        if (relation.native >= 0) {
            solved = program_.natives[relation.native](*this, args.data(), relation.given_mask);
            if (!solved) heap_.memory().set_top(saved_memory);
        } else {
            if constexpr (Trace::enabled) trace_->call(*this, heap_, f, 0);
            const std::uint32_t first = first_candidate(static_cast<std::uint32_t>(relation_id));
            bool again = false;
            for (;;) {
                try {
                    solved = again ? backtrack() : select_rule(lists_ + first) || backtrack();
                    if (solved) solved = execute();
                    break;
                } catch (const PassMemoryFull&) {
                    // A pass of a query run from C++ inside this one is ended by the run that
                    // began it.
                    if (work_mark_ < query_stop_) throw;
                    end_pass_at_memory_limit();
                    again = true;
                } catch (const EngineError& error) {
                    // Working memory full inside a bounded pass ends the pass as the memory limit
                    // does: what the pass built above its mark goes with it.
                    if (error.number != error::memory_full || !pass_may_end_at_memory_limit() ||
                        work_mark_ < query_stop_) {
                        throw;
                    }
                    end_pass_at_memory_limit();
                    again = true;
                }
            }
        }
        restore();
        return solved;
    } catch (...) {
        // An engine error or a failed allocation: either way the caller gets its stacks back.
        restore();
        heap_.memory().set_top(saved_memory);
        throw;
    }
}

}  // namespace talmo
