// The developer build's trace: calls and rule successes with their file:line, and the record of
// which rules a run reached. The shipped library is built without it and pays nothing.
//
// TALMO_TRACE=FILE (or - for standard error) writes the trace; TALMO_REACHED=FILE writes, when the
// engine closes, one line per rule that succeeded at least once: relation, rule name, file:line.
// TALMO_PROFILE=FILE writes where the calls go: for each relation the calls of it, and the share
// of calls made inside it, sampled at every 256th call by a walk over the frames above the call,
// which credits each relation on the way once. A run stopped from outside leaves its profile
// too: the file is written again every 2^20 calls, and when the engine closes.
// TALMO_RULE_PROFILE=FILE writes the same by rule, counted at every call: the calls made while the
// rule was open, those its own steps made, and how often it called each relation. Rewritten as
// the profile is.
// TALMO_REPEATED_FACTS=FILE writes, for each rule that added a fact equal to one already there,
// how often it did, how many facts it added and the kinds it repeated: the rules that pile up copies of a
// fact, which keep the calls around them from being remembered. Rewritten as the profile is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <unordered_map>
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

    // Whether the trace is written: only then is a call's depth wanted, which takes a walk.
    bool writes() const { return out_ != nullptr; }
    // frame points at a frame: caller, return pc, cut barrier, relation, rule, then the slots.
    void call(const Machine& machine, const Heap& heap, const Value* frame, std::uint32_t depth);
    void exit(const Heap& heap, const Value* frame, std::uint32_t depth);

    const std::vector<bool>& reached() const { return reached_; }

    // Whether fact additions are counted: then the machine tells each one, and whether an equal
    // fact was there already, before it adds it.
    bool counts_additions() const { return repeats_path_ != nullptr; }
    void fact_added(std::uint32_t rule, std::uint16_t kind, bool repeated);

private:
    void profile(const Machine& machine, const Value* frame);
    void write_profile() const;
    void write_repeats() const;
    void profile_rules(const Machine& machine, const Value* frame);
    void write_rule_profile() const;

    const Program& program_;
    std::FILE* out_ = nullptr;
    bool close_out_ = false;
    std::vector<bool> reached_;

    const char* profile_path_ = nullptr;
    std::uint64_t calls_ = 0;
    std::uint64_t samples_ = 0;
    std::uint32_t deepest_ = 0;
    std::vector<std::uint64_t> calls_of_;  // by relation
    std::vector<std::uint64_t> samples_in_;
    std::vector<std::uint64_t> sampled_at_;  // the last sample that credited the relation, plus one

    const char* rule_profile_path_ = nullptr;
    std::vector<std::uint64_t> calls_by_rule_;                        // calls made by the rule's own body
    std::vector<std::uint64_t> calls_inside_rule_;                    // calls made while the rule was open
    std::vector<std::uint64_t> rule_stamp_;                           // the last call that credited the rule
    std::unordered_map<std::uint64_t, std::uint64_t> calls_by_pair_;  // rule << 32 | relation called

    const char* repeats_path_ = nullptr;
    std::uint64_t additions_ = 0;
    std::vector<std::uint64_t> added_by_;  // by rule
    std::vector<std::uint64_t> repeated_by_;
    std::vector<std::uint64_t> kinds_repeated_by_;  // a bit a fact kind
};

}  // namespace talmo
