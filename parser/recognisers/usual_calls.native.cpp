// The steps that the recognisers' C++ versions share: the time budget, the phrase-end test, and the
// count of a word's readings.
#include "parser/recognisers/usual_calls.native.h"

#include <array>

// The C++ phrase-end test (parser/driver/word_lists.native.cpp).
namespace talmo::natives::global {
bool phrase_end_0(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::natives::recognisers {

bool UsualCall::find_ready() const {
    const bool ready = m_.find("check_counter_0/native") >= 0 && m_.find("phrase_end_0/native") >= 0;
    m_.program_findings() =
        static_cast<std::uint32_t>(ready ? ProgramFinding::ready : ProgramFinding::not_ready);
    return ready;
}

bool UsualCall::phrase_end(Value words) const {
    Value args[1] = {words};
    return global::phrase_end_0(m_, args, 1u);
}

int UsualCall::counted_readings(FactKind kind, Value word) const {
    FactStore& facts = m_.facts();
    std::array<Value, max_fact_arity> args;
    const auto arity = static_cast<std::size_t>(fact_kind_info(kind).arity);
    WorkingMemory& memory = m_.memory();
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
