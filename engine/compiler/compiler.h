// talmo-rules: checks the description that the rules built of themselves and turns it into the
// program, as one C++ file of constants.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "engine/compiler/stand_ins.h"
#include "engine/machine/program.h"
#include "engine/notation/description.h"

namespace talmo::compiler {

struct CompiledRelation {
    std::string name;  // with "/in" for the variant of a two-flow relation whose Both arguments are given
    std::string module;
    std::vector<TypeId> types;
    std::uint32_t given_mask = 0;
    std::uint32_t frame_slots = 0;
    std::uint32_t first_rule = 0;
    std::uint32_t rule_count = 0;
    bool native = false;
    std::string native_symbol;  // talmo::natives::<module>::<name>
    std::string quick_symbol;   // a C++ version for the usual call, or empty
};

struct CompiledRule {
    std::uint32_t relation;
    std::uint32_t head;
    std::string name;
    std::string file;
    std::uint32_t line;
};

struct CompiledProgram {
    std::vector<std::uint32_t> constants;
    std::vector<Value> literals;
    std::vector<std::uint32_t> code;
    std::vector<CompiledRelation> relations;
    std::vector<CompiledRule> rules;
    std::vector<std::string> natives;  // symbols, in native index order
    std::vector<std::uint32_t> index;  // the rule index worked out at once, or empty
};

struct Options {
    std::set<std::string> unwritten;  // relations declared and not yet written: calls fail
    std::string root;                 // file names are written relative to this folder
    bool reference = false;           // leave out the speed-ups: the program that others are checked against
    // The C++ versions that rules may name as standing in for them; null: the engine's own.
    const std::vector<KnownStandIn>* stand_ins = nullptr;
    // The engine's whole program: each of the engine's C++ versions must stand in for rules of it,
    // so that one whose rules were changed or moved is not left behind unused.
    bool whole = false;
};

// Checks and compiles; every refusal goes to errors as "file:line: relation R, rule "N": why", or
// "file:line: relation R: why" for what a rule group says of its relation as a whole.
CompiledProgram compile(const notation::Description& description, const Options& options,
                        std::vector<std::string>& errors);

// The rule index of the program (RuleIndex::plan), read from its own tables.
std::vector<std::uint32_t> plan_index(const CompiledProgram& program);

void emit_cpp(const CompiledProgram& program, const std::string& symbol, std::ostream& out);

// One line per rule in execution order: relation, module, position, rule name, file:line.
void list_rules(const CompiledProgram& program, std::ostream& out);

// The whole command line of the rule generator called name: `emit FILE [--symbol NAME] [--unwritten FILE]
// [--root DIR] [--reference] [--whole]` or `list`. define_rules adds every rule group in order. The
// list of unwritten relations is read from default_unwritten unless --unwritten names another.
// File names are written relative to root unless --root names another folder. --whole says that
// the rules are the engine's whole program (Options::whole).
int run_generator(int argc, char** argv, const char* name, void (*define_rules)(),
                  const char* default_unwritten, const char* root);

}  // namespace talmo::compiler
