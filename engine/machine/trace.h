// The developer build's trace: calls and rule successes with their file:line, and the record of
// which rules a run reached. The shipped library is built without it and pays nothing.
//
// TALMO_TRACE=FILE (or - for standard error) writes the trace; TALMO_REACHED=FILE writes, when the
// engine closes, one line per rule that succeeded at least once: relation, rule name, file:line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/program.h"

namespace talmo {

class Trace {
public:
#ifdef TALMO_TRACE
    static constexpr bool enabled = true;
#else
    static constexpr bool enabled = false;
#endif
    // The rule of a frame that no rule has entered, such as one whose answers come from the
    // memory of calls.
    static constexpr std::uint32_t no_rule = 0xFFFFFFFFu;

    explicit Trace(const Program& program);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // frame points at a frame: caller, return pc, cut barrier, relation, rule, then the slots.
    void call(const Machine& machine, const Heap& heap, const Value* frame, std::uint32_t depth);
    void exit(const Heap& heap, const Value* frame, std::uint32_t depth);

    const std::vector<bool>& reached() const { return reached_; }

private:
    const Program& program_;
    std::FILE* out_ = nullptr;
    bool close_out_ = false;
    std::vector<bool> reached_;
};

}  // namespace talmo
