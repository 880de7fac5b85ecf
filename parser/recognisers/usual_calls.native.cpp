// The steps that the recognisers' C++ versions share: the time budget, the phrase-end test, and the
// count of a word's readings.
#include "parser/recognisers/usual_calls.native.h"

#include <array>

// The C++ time-budget test (engine/machine/per_word_tests.cpp) and phrase-end test
// (parser/driver/word_lists.native.cpp).
namespace talmo::natives::global {
bool check_counter_0(Machine& m, Value* args, std::uint32_t given);
bool phrase_end_0(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::natives::recognisers {

bool UsualCall::ready() const {
    // Looked up once for each program.
    thread_local const Program* known = nullptr;
    thread_local const RelationInfo* known_relations = nullptr;
    thread_local bool is_ready = false;
    const Program& program = m_.program();
    if (known != &program || known_relations != program.relations) {
        known = &program;
        known_relations = program.relations;
        is_ready = m_.find("check_counter_0/native") >= 0 && m_.find("phrase_end_0/native") >= 0;
    }
    return is_ready;
}

bool UsualCall::budget_left() const {
    FactStore& facts = m_.facts();
    // The test asks the clock once for each start time; a parse records one.
    if (facts.count(f_init_time) != 1) return false;
    // Only outside the fallback analysis, which sets the flag.
    facts.note_read(f_ph_parsing_flag);
    if (facts.count(f_ph_parsing_flag) != 0) return true;
    return !global::check_counter_0(m_, nullptr, 0);
}

bool UsualCall::phrase_end(Value words) const {
    Value args[1] = {words};
    return global::phrase_end_0(m_, args, 1u);
}

int UsualCall::readings(FactKind kind, Value word) const {
    FactStore& facts = m_.facts();
    if (!facts.has_word(kind, m_.heap().text(word))) {
        facts.note_read(kind);
        return 0;
    }
    const Value given[1] = {word};
    std::array<Value, max_fact_arity> args;
    const auto arity = static_cast<std::size_t>(fact_kind_info(kind).arity);
    WorkingMemory& memory = m_.memory();
    const std::uint32_t mark = memory.top();
    // The first reading without a cursor; one is opened only where a second may follow.
    FactStore::CursorId cursor = FactStore::no_cursor;
    int found = 0;
    if (facts.first_answer(kind, 1u, given, std::span<Value>(args.data(), arity), false, 1u, cursor)) {
        found = 1;
        if (cursor != FactStore::no_cursor) {
            if (facts.next(cursor, std::span<Value>(args.data(), arity), false, 1u)) found = 2;
            facts.close(cursor);
        }
    }
    memory.set_top(mark);
    return found;
}

bool UsualCall::end(Outcome outcome) {
    if (outcome == Outcome::declined || !budget_left()) return false;
    if (outcome == Outcome::failed) m_.quick_call_fails();
    return outcome == Outcome::answered;
}

}  // namespace talmo::natives::recognisers
