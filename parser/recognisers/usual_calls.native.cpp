// The steps that the recognisers' C++ versions share: the time budget, the phrase-end test, and the
// count of a word's readings.
#include "parser/recognisers/usual_calls.native.h"

#include <array>

// The C++ phrase-end test (parser/driver/word_lists.native.cpp).
namespace talmo::natives::global {
bool phrase_end_0(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::natives::recognisers {

bool UsualCall::find_ready(Machine& m) {
    const bool ready = m.find("check_counter_0/native") >= 0 && m.find("phrase_end_0/native") >= 0;
    m.program_findings() =
        static_cast<std::uint32_t>(ready ? ProgramFinding::ready : ProgramFinding::not_ready);
    return ready;
}

bool UsualCall::first_call(Machine& m, Value* args, std::uint32_t given, Quick quick) {
    if (static_cast<ProgramFinding>(m.program_findings()) != ProgramFinding::unknown) return false;
    return find_ready(m) && quick(m, args, given);
}

bool UsualCall::phrase_end_of(Machine& m, Value words) {
    Value args[1] = {words};
    return global::phrase_end_0(m, args, 1u);
}

namespace {

// The first rule's test, with its reads: false when the budget is spent or there is not the one
// start time of a parse to test it by.
bool budget_left(Machine& m) {
    FactStore& facts = m.facts();
    // Kept, there is still the one start time and the one limit that were read.
    if (global::budget_kept(m)) {
        facts.note_read(f_ph_parsing_flag);
        return facts.count(f_ph_parsing_flag) != 0 || !global::kept_limit_reached(m);
    }
    // The test asks the clock once for each start time; a parse records one.
    if (facts.count(f_init_time) != 1) return false;
    // Only outside the fallback analysis, which sets the flag.
    facts.note_read(f_ph_parsing_flag);
    if (facts.count(f_ph_parsing_flag) != 0) return true;
    return !global::budget_spent(m);
}

}  // namespace

bool UsualCall::failed_in_budget(Machine& m) {
    // The usual call, outside the fallback analysis with the start and the limit kept: the flag,
    // the start and the limit are read at the stamp of now, which asking the clock leaves as it
    // is, and so are counted before it is asked.
    FactStore& facts = m.facts();
    if (global::budget_kept(m) && facts.count(f_ph_parsing_flag) == 0) [[likely]] {
        const std::uint32_t stamp = facts.read_stamp();
        facts.note_read_at(f_ph_parsing_flag, stamp);
        facts.note_read_at(f_init_time, stamp);
        facts.note_read_at(f_time_limit, stamp);
        if (!global::known_limit_reached(m.budget(), global::clock_now(m))) m.quick_call_fails();
        return false;
    }
    if (budget_left(m)) m.quick_call_fails();
    return false;
}

bool UsualCall::answered_in_budget(Machine& m) { return budget_left(m); }

int UsualCall::counted_readings(Machine& m, FactKind kind, Value word) {
    FactStore& facts = m.facts();
    std::array<Value, max_fact_arity> args;
    const auto arity = static_cast<std::size_t>(fact_kind_info(kind).arity);
    WorkingMemory& memory = m.memory();
    const std::uint32_t mark = memory.top();
    // The first reading without a cursor; one is opened only where a second may follow.
    FactStore::CursorId cursor = FactStore::no_cursor;
    int found = 0;
    const std::span<Value> answer(args.data(), arity);
    const Value given[1] = {word};
    // The recognisers' kinds are chained by word; the general read stands for any other.
    if (facts.word_indexed(kind) ? facts.first_answer_of_word(kind, word, answer, 1u, cursor)
                                 : facts.first_answer(kind, 1u, given, answer, false, 1u, cursor)) {
        found = 1;
        if (cursor != FactStore::no_cursor) {
            if (facts.next(cursor, answer, false, 1u)) found = 2;
            facts.close(cursor);
        }
    }
    memory.set_top(mark);
    return found;
}

}  // namespace talmo::natives::recognisers
