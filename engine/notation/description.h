// What the rules say about themselves. Rule files run once, inside talmo-rules, and build this
// description; the compiler checks it and turns it into the program.
//
// Terms and steps are 4-byte handles into the one description, so that rules can pass them
// around freely and initializer lists of them stay cheap.
#pragma once

#include <cstdint>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "engine/model/fact_kinds.h"
#include "engine/model/types.h"

namespace talmo::notation {

enum class TermKind : std::uint8_t {
    anonymous,  // `_`: matches anything, receives an output that nobody reads
    variable,
    text,  // a literal text, UTF-8 as written in the rule
    integer,
    character,
    real,
    compound,   // an alternative of a compound type with its arguments
    arithmetic  // an integer expression of two terms
};

enum class ArithOp : std::uint8_t { add, sub, mul, div, mod };

struct TermNode {
    TermKind kind = TermKind::anonymous;
    TypeId type = t_integer;
    std::uint32_t alternative = 0;  // compound: 1-based; arithmetic: ArithOp
    std::uint32_t first_arg = 0;    // compound, arithmetic: index into Description::term_args
    std::uint32_t arity = 0;
    std::int64_t number = 0;  // integer, character; variable: its id
    double real = 0;
    std::string text;  // text literal; variable: its name when it has one
};

enum class StepKind : std::uint8_t {
    call,   // a relation: rules or native
    equal,  // match or build, or a test
    not_equal,
    compare,      // <, <=, >, >= on integers, chars or reals
    conjunction,  // `all({...})`: the steps in order, as one step
    once,         // first solution only of the inner steps
    negation,     // succeeds when the inner steps have no solution
    collect,      // every solution's template into a list
    commit,       // the rule commit
    fail,
    take_mark,  // the newest choice point, as an integer
    cut_to,     // discard choice points newer than a mark
    abort_to,   // cut to a mark, then fail
    fact_read,
    fact_add_last,
    fact_add_first,
    fact_add_last_new,   // at the end, unless an equal fact is there
    fact_add_first_new,  // at the front, unless an equal fact is there
    fact_remove,
    fact_remove_kind,
    fact_clear_section
};

enum class CompareOp : std::uint8_t { less, less_equal, greater, greater_equal };

struct StepNode {
    StepKind kind = StepKind::fail;
    std::uint32_t target = 0;     // call: relation id; compare: CompareOp; fact: FactKind;
                                  // clear: Section
    std::uint32_t first_arg = 0;  // term arguments, index into Description::step_terms
    std::uint32_t arity = 0;
    std::uint32_t first_child = 0;  // inner steps, index into Description::step_children
    std::uint32_t child_count = 0;
};

enum class Flow : std::uint8_t { in, out, both };

struct Module {
    const char* name;
};
inline constexpr Module global_module{"global"};

struct RuleDecl {
    std::string name;
    std::string file;
    std::uint32_t line = 0;
    std::vector<std::uint32_t> arguments;  // the variable of each argument of the relation
    std::vector<std::uint32_t> steps;
};

// What a C++ version of a relation does in the normal build: run in place of its rules, or answer
// the calls it can settle first and leave the others to the rules. The reference build runs the
// rules alone.
enum class StandIn : std::uint8_t { replaces, answers_first };

// A rule group's naming of its relation's C++ version, and where the group says so.
struct StandInDecl {
    StandIn kind = StandIn::replaces;
    std::string cpp_file;  // where the C++ version is written, from the source root
    std::string file;
    std::uint32_t line = 0;
};

struct RelationDecl {
    std::string name;
    std::string module;
    std::vector<TypeId> types;
    std::vector<Flow> flows;
    bool native = false;  // written in C++, bound as a relation with at most one answer
    std::vector<RuleDecl> rules;
    bool defined = false;                // some group has added rules, or it is native
    std::vector<StandInDecl> stand_ins;  // as its groups name them: one at most, checked by the compiler
};

struct VariableDecl {
    TypeId type;
};

class Description {
public:
    static Description& current();

    std::uint32_t add_term(TermNode node);
    std::uint32_t add_step(StepNode node);
    std::uint32_t new_variable(TypeId type);
    std::uint32_t relation_id(const void* declaration, const char* name, const Module& module,
                              std::vector<TypeId> types, std::vector<Flow> flows, bool native);
    // A group's naming of a C++ version, kept with its relation. Naming a relation does not number
    // it: relations are numbered as rules first use them, whatever the namings.
    void name_stand_in(const void* declaration, const char* name, StandInDecl naming);

    std::vector<TermNode> terms;
    std::vector<std::uint32_t> term_args;
    std::vector<StepNode> steps;
    std::vector<std::uint32_t> step_terms;
    std::vector<std::uint32_t> step_children;
    std::vector<VariableDecl> variables;
    std::vector<RelationDecl> relations;

    // Namings of relations that no rule uses yet, with the relation's name.
    std::map<const void*, std::pair<std::string, std::vector<StandInDecl>>> unused_stand_ins;

private:
    Description();
    std::map<const void*, std::uint32_t> relation_index_;
};

// Reserved term and step handles.
inline constexpr std::uint32_t anonymous_term = 0;
inline constexpr std::uint32_t commit_step = 0;
inline constexpr std::uint32_t fail_step = 1;

}  // namespace talmo::notation
