#include "engine/machine/trace.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/model/fact_kinds.h"

#ifdef TALMO_TRACE
#include "tools/common/codepage.h"
#endif

namespace talmo {
namespace {

std::string readable(const std::string& bytes) {
#ifdef TALMO_TRACE
    return codepage::big5_to_utf8(bytes);
#else
    return bytes;
#endif
}

// Writes a file beside `path` and then moves it over it, so that the file always holds a whole
// profile, even of a run stopped from outside.
template <class Write>
void write_beside(const char* path, Write write) {
    const std::string written = std::string(path) + ".part";
    std::FILE* file = std::fopen(written.c_str(), "w");
    if (file == nullptr) return;
    write(file);
    std::fclose(file);
    std::rename(written.c_str(), path);
}

// The rules of a count other than 0, the largest first.
std::vector<std::uint32_t> rules_by_count(const std::vector<std::uint64_t>& counts) {
    std::vector<std::uint32_t> order;
    for (std::uint32_t r = 0; r < counts.size(); ++r)
        if (counts[r] != 0) order.push_back(r);
    std::stable_sort(
        order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return counts[a] > counts[b]; });
    return order;
}

}  // namespace

Trace::Trace(const Program& program) : program_(program), reached_(program.rule_count, false) {
    if (const char* path = std::getenv("TALMO_PROFILE"); path != nullptr && *path != '\0') {
        profile_path_ = path;
        calls_of_.assign(program.relation_count, 0);
        samples_in_.assign(program.relation_count, 0);
        sampled_at_.assign(program.relation_count, 0);
    }
    if (const char* path = std::getenv("TALMO_RULE_PROFILE"); path != nullptr && *path != '\0') {
        rule_profile_path_ = path;
        calls_by_rule_.assign(program.rule_count, 0);
        calls_inside_rule_.assign(program.rule_count, 0);
        rule_stamp_.assign(program.rule_count, 0);
    }
    if (const char* path = std::getenv("TALMO_REPEATED_FACTS"); path != nullptr && *path != '\0') {
        repeats_path_ = path;
        added_by_.assign(program.rule_count, 0);
        repeated_by_.assign(program.rule_count, 0);
        kinds_repeated_by_.assign(program.rule_count, 0);
    }
    if (const char* path = std::getenv("TALMO_TRACE")) {
        if (std::string(path) == "-") {
            out_ = stderr;
        } else {
            out_ = std::fopen(path, "w");
            close_out_ = out_ != nullptr;
        }
    }
}

Trace::~Trace() {
    if (profile_path_ != nullptr) write_profile();
    if (rule_profile_path_ != nullptr) write_rule_profile();
    if (repeats_path_ != nullptr) write_repeats();
    if (const char* path = std::getenv("TALMO_REACHED")) {
        if (std::FILE* file = std::fopen(path, "w")) {
            for (std::uint32_t r = 0; r < program_.rule_count; ++r) {
                if (!reached_[r]) continue;
                const RuleInfo& rule = program_.rules[r];
                std::fprintf(file,
                             "%s\t%s\t%s:%u\n",
                             program_.relations[rule.relation].name,
                             program_.rule_name(r),
                             program_.rule_file(r),
                             rule.line);
            }
            std::fclose(file);
        }
    }
    if (close_out_) std::fclose(out_);
}

void Trace::call(const Machine& machine, const Heap& heap, const Value* frame, std::uint32_t depth) {
    if (profile_path_ != nullptr || rule_profile_path_ != nullptr) profile(machine, frame);
    if (out_ == nullptr) return;
    const RelationInfo& relation = program_.relations[frame[3]];
    std::string line(depth % 64, ' ');
    line += "call ";
    line += relation.name;
    line += '(';
    for (std::uint32_t i = 0; i < relation.arity; ++i) {
        if (i > 0) line += ", ";
        if (relation.given_mask & (1u << i)) {
            line += readable(format_term(heap, relation.types[i], frame[frame_header + i]));
        } else {
            line += '_';
        }
    }
    line += ")\n";
    std::fputs(line.c_str(), out_);
}

void Trace::exit(const Heap& heap, const Value* frame, std::uint32_t depth) {
    std::uint32_t rule_index = frame[4];
    if (rule_index < reached_.size()) reached_[rule_index] = true;
    if (out_ == nullptr) return;
    const RelationInfo& relation = program_.relations[frame[3]];
    std::string line(depth % 64, ' ');
    line += "exit ";
    line += relation.name;
    if (rule_index < reached_.size()) {
        const RuleInfo& rule = program_.rules[rule_index];
        line += " by \"";
        line += program_.rule_name(rule_index);
        line += "\" ";
        line += program_.rule_file(rule_index);
        line += ':';
        line += std::to_string(rule.line);
    } else {
        line += " from the memory of calls";
    }
    line += " (";
    for (std::uint32_t i = 0; i < relation.arity; ++i) {
        if (i > 0) line += ", ";
        line += readable(format_term(heap, relation.types[i], frame[frame_header + i]));
    }
    line += ")\n";
    std::fputs(line.c_str(), out_);
}

void Trace::profile(const Machine& machine, const Value* frame) {
    ++calls_;
    if (rule_profile_path_ != nullptr) {
        profile_rules(machine, frame);
        if (profile_path_ == nullptr) return;
    }
    ++calls_of_[frame[3]];
    if (calls_ % 256 == 0) {
        ++samples_;
        const Value* frames = machine.frames();
        std::uint32_t depth = 0;
        for (const Value* f = frame; f[1] != 0; f = frames + f[0], ++depth) {
            if (sampled_at_[f[3]] != samples_) {
                sampled_at_[f[3]] = samples_;
                ++samples_in_[f[3]];
            }
        }
        deepest_ = std::max(deepest_, depth);
    }
    if (calls_ % (std::uint64_t{1} << 20) == 0) write_profile();
}

// A line "calls N samples S deepest D", then one line a relation that was called: its name, its
// calls and its share of the samples, the largest share first. Written beside the file and then
// moved over it, so that the file always holds a whole profile.
void Trace::write_profile() const {
    write_beside(profile_path_, [&](std::FILE* file) {
        std::fprintf(file,
                     "calls %llu samples %llu deepest %u\n",
                     static_cast<unsigned long long>(calls_),
                     static_cast<unsigned long long>(samples_),
                     deepest_);
        std::vector<std::uint32_t> order(calls_of_.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return samples_in_[a] != samples_in_[b] ? samples_in_[a] > samples_in_[b]
                                                    : calls_of_[a] > calls_of_[b];
        });
        for (std::uint32_t r : order) {
            if (calls_of_[r] == 0) continue;
            const double share =
                samples_ == 0 ? 0.0 : static_cast<double>(samples_in_[r]) / static_cast<double>(samples_);
            std::fprintf(file,
                         "%s\t%llu\t%.3f\n",
                         program_.relations[r].name,
                         static_cast<unsigned long long>(calls_of_[r]),
                         share);
        }
    });
}

// The rule of each frame above the call is credited once with the call, and the caller's rule
// with a call of its own, of this relation.
void Trace::profile_rules(const Machine& machine, const Value* frame) {
    const Value* frames = machine.frames();
    bool caller = true;
    for (const Value* f = frame; f[1] != 0; f = frames + f[0]) {
        const std::uint32_t rule = frames[f[0] + 4];
        const bool own = caller;
        caller = false;
        if (rule >= calls_by_rule_.size()) continue;
        if (own) {
            ++calls_by_rule_[rule];
            ++calls_by_pair_[std::uint64_t{rule} << 32 | frame[3]];
        }
        if (rule_stamp_[rule] != calls_) {
            rule_stamp_[rule] = calls_;
            ++calls_inside_rule_[rule];
        }
    }
    if (calls_ % (std::uint64_t{1} << 20) == 0) write_rule_profile();
}

// One line a rule that made calls: the calls made while it was open, those its own steps made,
// the relation, the rule's name and its file:line, the most calls first; then a line "call" for
// each rule and relation it called: the calls, the rule as before and the relation called.
void Trace::write_rule_profile() const {
    write_beside(rule_profile_path_, [&](std::FILE* file) {
        for (std::uint32_t r : rules_by_count(calls_inside_rule_)) {
            const RuleInfo& rule = program_.rules[r];
            std::fprintf(file,
                         "%llu\t%llu\t%s\t%s\t%s:%u\n",
                         static_cast<unsigned long long>(calls_inside_rule_[r]),
                         static_cast<unsigned long long>(calls_by_rule_[r]),
                         program_.relations[rule.relation].name,
                         program_.rule_name(r),
                         program_.rule_file(r),
                         rule.line);
        }
        std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs(calls_by_pair_.begin(),
                                                                   calls_by_pair_.end());
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        for (const auto& [pair, calls] : pairs) {
            const auto r = static_cast<std::uint32_t>(pair >> 32);
            const RuleInfo& rule = program_.rules[r];
            std::fprintf(file,
                         "call\t%llu\t%s\t%s\t%s:%u\t%s\n",
                         static_cast<unsigned long long>(calls),
                         program_.relations[rule.relation].name,
                         program_.rule_name(r),
                         program_.rule_file(r),
                         rule.line,
                         program_.relations[pair & 0xFFFFFFFFu].name);
        }
    });
}

void Trace::fact_added(std::uint32_t rule, std::uint16_t kind, bool repeated) {
    if (rule >= added_by_.size()) return;
    ++added_by_[rule];
    if (repeated) {
        ++repeated_by_[rule];
        if (kind < 64) kinds_repeated_by_[rule] |= std::uint64_t{1} << kind;
    }
    if (++additions_ % (std::uint64_t{1} << 12) == 0) write_repeats();
}

// One line a rule that added a fact already there: the repeated additions, all its additions,
// the relation, the rule's name, its file:line and the kinds of the facts it repeated; the most repeats
// first. Written beside the file and moved over it, as the profile is.
void Trace::write_repeats() const {
    write_beside(repeats_path_, [&](std::FILE* file) {
        for (std::uint32_t r : rules_by_count(repeated_by_)) {
            std::string kinds;
            for (std::uint16_t k = 0; k < fact_kind_count && k < 64; ++k) {
                if ((kinds_repeated_by_[r] >> k & 1u) == 0) continue;
                if (!kinds.empty()) kinds += ',';
                kinds += fact_kind_info(static_cast<FactKind>(k)).name;
            }
            std::fprintf(file,
                         "%llu\t%llu\t%s\t%s\t%s:%u\t%s\n",
                         static_cast<unsigned long long>(repeated_by_[r]),
                         static_cast<unsigned long long>(added_by_[r]),
                         program_.relations[program_.rules[r].relation].name,
                         program_.rule_name(r),
                         program_.rule_file(r),
                         program_.rules[r].line,
                         kinds.c_str());
        }
    });
}

}  // namespace talmo
