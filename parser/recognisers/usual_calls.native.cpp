// The steps that the recognisers' C++ versions share: the time budget with the clock's reading
// kept, the phrase-end test, and the count of a word's readings.
#include "parser/recognisers/usual_calls.native.h"

#include <array>

// The C++ time-budget test (engine/machine/per_word_tests.cpp) and phrase-end test
// (parser/driver/word_lists.native.cpp).
namespace talmo::natives::global {
bool check_counter_0(Machine& m, Value* args, std::uint32_t given);
bool phrase_end_0(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::natives::recognisers {
namespace {

// The host's clock as the time-budget test reads it: on its way to the test the reading is kept;
// handed back, it is the next reading and gives the clock back. A version that has read the clock
// and then leaves the call to the rules hands it back, so that their time-budget test reads the
// same time, and the clock is asked once, as the rules alone would ask it.
class HeldClock final : public platform::Host {
public:
    // Runs the time-budget test over the host's clock; true when the budget is spent.
    bool spent(Machine& m) {
        machine_ = &m;
        clock_ = m.host;
        held_ = false;
        m.host = this;
        const bool spent = global::check_counter_0(m, nullptr, 0);
        m.host = clock_;
        return spent;
    }
    // The reading of the last test is the next one.
    void hand_back(Machine& m) {
        machine_ = &m;
        clock_ = m.host;
        held_ = true;
        m.host = this;
    }

    platform::TimeOfDay clock_time() override {
        if (held_) {
            held_ = false;
            machine_->host = clock_;
            return time_;
        }
        time_ = clock_->clock_time();
        return time_;
    }
    int key_escape_state() override { return clock_->key_escape_state(); }
    void show_error_box(std::string_view caption, std::string_view text) override {
        clock_->show_error_box(caption, text);
    }

private:
    Machine* machine_ = nullptr;
    platform::Host* clock_ = nullptr;
    platform::TimeOfDay time_;
    bool held_ = false;
};

thread_local HeldClock held_clock;

}  // namespace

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

bool UsualCall::budget_left() {
    FactStore& facts = m_.facts();
    // The test asks the clock once for each start time; a parse records one, and then there is
    // one reading to hand back.
    if (facts.count(f_init_time) != 1) return false;
    // Only outside the fallback analysis, which sets the flag.
    facts.note_read(f_ph_parsing_flag);
    if (facts.count(f_ph_parsing_flag) != 0) return true;
    if (m_.host == nullptr) return !global::check_counter_0(m_, nullptr, 0);
    clock_read_ = true;
    return !held_clock.spent(m_);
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
    std::array<Value, max_fact_arity> args{};
    args[0] = word;
    WorkingMemory& memory = m_.memory();
    const std::uint32_t mark = memory.top();
    const FactStore::CursorId cursor = facts.open(kind, 1u, std::span<const Value>(args.data(), 1));
    const auto arity = static_cast<std::size_t>(fact_kind_info(kind).arity);
    int found = 0;
    while (found < 2 && facts.next(cursor, std::span<Value>(args.data(), arity), false, 1u)) ++found;
    facts.close(cursor);
    memory.set_top(mark);
    return found;
}

bool UsualCall::end(Outcome outcome) {
    if (outcome == Outcome::declined) {
        if (clock_read_) held_clock.hand_back(m_);
        clock_read_ = false;
        return false;
    }
    if (outcome == Outcome::failed) m_.quick_call_fails();
    return outcome == Outcome::answered;
}

}  // namespace talmo::natives::recognisers
