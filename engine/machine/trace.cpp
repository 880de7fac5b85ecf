#include "engine/machine/trace.h"

#include <cstdlib>
#include <string>

#include "engine/machine/terms.h"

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

}  // namespace

Trace::Trace(const Program& program) : program_(program), reached_(program.rule_count, false) {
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

void Trace::call(const Machine&, const Heap& heap, const Value* frame, std::uint32_t depth) {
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

}  // namespace talmo
