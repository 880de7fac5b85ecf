// The time-budget test (`check_counter_0`), whose usual case, the start time and the limit kept
// from an earlier test, is inline here for the C++ versions that ask it at nearly every word.
#pragma once

#include <array>
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

// Succeeds once the parse has run for its time limit.
bool check_counter_0(Machine& m, Value* args, std::uint32_t given);

// Whether Limit seconds have gone by from the start time to now. Past midnight every step back of
// the hour counts as one hour. The sums wrap as the machine's integers do.
inline bool limit_reached(Value limit, const std::array<Value, 3>& start, const std::array<Value, 3>& now) {
    Value elapsed;
    if (static_cast<std::int32_t>(now[0]) >= static_cast<std::int32_t>(start[0])) {
        elapsed = (now[0] - start[0]) * 3600 + (now[1] - start[1]) * 60 + (now[2] - start[2]);
    } else {
        elapsed = (now[1] - start[1]) * 60 + (now[2] - start[2]) + 3600;
    }
    return static_cast<std::int32_t>(elapsed) >= static_cast<std::int32_t>(limit);
}

// The time now, as the budget test compares it.
inline std::array<Value, 3> time_now(Machine& m) {
    const platform::TimeOfDay time = m.clock_time();
    return {static_cast<Value>(time.hour), static_cast<Value>(time.minute), static_cast<Value>(time.second)};
}

// Whether the one start and the one limit kept from an earlier test still stand: neither kind has
// changed since, so there is still one of each.
inline bool budget_kept(Machine& m) {
    const FactStore& facts = m.facts();
    const Machine::KnownBudget& known = m.budget();
    return known.known && known.epoch == facts.epoch() &&
           known.start_changed == facts.last_change(f_init_time) &&
           known.limit_changed == facts.last_change(f_time_limit);
}

// limit_reached for the kept start and limit: the same sums, the start's parts subtracted
// before. Most tests find the limit not reached, at nearly every word.
inline bool known_limit_reached(const Machine::KnownBudget& known, const platform::TimeOfDay& now) {
    const auto hour = static_cast<Value>(now.hour);
    const Value in_hour = static_cast<Value>(now.minute) * 60 + static_cast<Value>(now.second);
    const Value elapsed = static_cast<std::int32_t>(hour) >= static_cast<std::int32_t>(known.start[0])
                              ? hour * 3600 + in_hour - known.start_in_day
                              : in_hour - known.start_in_hour + 3600;
    return static_cast<std::int32_t>(elapsed) >= static_cast<std::int32_t>(known.limit);
}

// The clock as the budget test reads it.
inline platform::TimeOfDay clock_now(Machine& m) { return m.clock_time(); }

// The test by the kept start and limit: the same reads in the same order, without cursors.
inline bool kept_limit_reached(Machine& m) {
    FactStore& facts = m.facts();
    facts.note_read(f_init_time);
    const platform::TimeOfDay now = clock_now(m);
    facts.note_read(f_time_limit);
    return known_limit_reached(m.budget(), now);
}

// The whole test, its usual case without a call.
inline bool budget_spent(Machine& m) {
    return budget_kept(m) ? kept_limit_reached(m) : check_counter_0(m, nullptr, 0);
}

}  // namespace talmo::natives::global
