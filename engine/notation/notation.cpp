/*
 * Turns the typed expressions of the rule notation into nodes of the current Description. Terms
 * and steps are appended there and known afterwards by handle, so operands must exist before the
 * node that uses them. Variable-length operands lie in shared arrays, where a node keeps only the
 * start and length of its run. add_rule finally ties argument and step handles to a relation, and
 * name_stand_in records a C++ version of one.
 */
#include <stdexcept>
#include <string>

#include "engine/notation/steps.h"

namespace talmo::notation::detail {
namespace {

Description& d() { return Description::current(); }

TermNode node_of(TermKind kind, TypeId type, std::uint32_t alternative = 0) {
    TermNode node;
    node.kind = kind;
    node.type = type;
    node.alternative = alternative;
    return node;
}

StepNode step_of(StepKind kind, std::uint32_t target) {
    StepNode node;
    node.kind = kind;
    node.target = target;
    return node;
}

}  // namespace

std::uint32_t text_literal(const char* utf8) {
    TermNode node = node_of(TermKind::text, t_text);
    node.text = utf8;
    return d().add_term(std::move(node));
}

std::uint32_t integer_literal(std::int64_t value, TypeId type) {
    // Characters and integers share the number field, and only the kind and type tell them apart.
    // Term<Char> passes its value through unsigned char, so byte 0xE9 arrives as 233, not as a
    // negative number.
    TermNode node = node_of(type == t_char ? TermKind::character : TermKind::integer, type);
    node.number = value;
    return d().add_term(std::move(node));
}

std::uint32_t real_literal(double value) {
    TermNode node = node_of(TermKind::real, t_real);
    node.real = value;
    return d().add_term(std::move(node));
}

std::uint32_t nil_term(TypeId type) {
    TermNode node = node_of(TermKind::compound, type, alt_nil);
    return d().add_term(std::move(node));
}

std::uint32_t list_term(TypeId type, const std::uint32_t* items, std::size_t count, std::uint32_t tail) {
    std::uint32_t list = tail;
    // Built from the back, since a cell needs the handle of its tail. For items a, b and tail nil
    // it makes [b], then [a, b]. With count 0 the tail itself is returned and no node is added.
    for (std::size_t i = count; i-- > 0;) list = compound_term(type, alt_cons, {items[i], list});
    return list;
}

std::uint32_t compound_term(TypeId type, std::uint32_t alternative,
                            std::initializer_list<std::uint32_t> args) {
    TermNode node = node_of(TermKind::compound, type, alternative);
    // The start must be read before the insert: with 7 handles already stored, two arguments get
    // first_arg 7 and occupy places 7 and 8.
    node.first_arg = static_cast<std::uint32_t>(d().term_args.size());
    node.arity = static_cast<std::uint32_t>(args.size());
    d().term_args.insert(d().term_args.end(), args.begin(), args.end());
    return d().add_term(std::move(node));
}

std::uint32_t variable_term(TypeId type) {
    TermNode node = node_of(TermKind::variable, type);
    // A new number per call makes each declared variable distinct; copies of a Var share the
    // handle and so the variable.
    node.number = d().new_variable(type);
    return d().add_term(std::move(node));
}

std::uint32_t arithmetic_term(ArithOp op, std::uint32_t left, std::uint32_t right) {
    // The operator travels in the alternative field. Nothing is computed here: 2 + 3 on terms
    // becomes a node with two operands, not 5.
    TermNode node = node_of(TermKind::arithmetic, t_integer, static_cast<std::uint32_t>(op));
    node.first_arg = static_cast<std::uint32_t>(d().term_args.size());
    node.arity = 2;
    d().term_args.push_back(left);
    d().term_args.push_back(right);
    return d().add_term(std::move(node));
}

Step make_step(StepKind kind, std::uint32_t target, std::initializer_list<std::uint32_t> terms,
               std::initializer_list<Step> children) {
    StepNode node = step_of(kind, target);
    node.first_arg = static_cast<std::uint32_t>(d().step_terms.size());
    node.arity = static_cast<std::uint32_t>(terms.size());
    d().step_terms.insert(d().step_terms.end(), terms.begin(), terms.end());
    node.first_child = static_cast<std::uint32_t>(d().step_children.size());
    node.child_count = static_cast<std::uint32_t>(children.size());
    // Children are recorded by handle, in the order given. In !all({a, b}) the conjunction stores
    // a and b first, and the negation then stores one child, the conjunction.
    for (Step child : children) d().step_children.push_back(child.handle());
    return Step(d().add_step(node));
}

Step make_step(StepKind kind, std::uint32_t target, const std::uint32_t* terms, std::size_t count) {
    StepNode node = step_of(kind, target);
    node.first_arg = static_cast<std::uint32_t>(d().step_terms.size());
    node.arity = static_cast<std::uint32_t>(count);
    d().step_terms.insert(d().step_terms.end(), terms, terms + count);
    return Step(d().add_step(node));
}

Step retarget(Step step, StepKind kind) {
    // A copy, so the read step stays as it was; the new step shares its fact kind and its run of
    // arguments.
    StepNode node = d().steps.at(step.handle());
    // A step already retargeted is no longer a read, so remove(add_last(f)) throws.
    if (node.kind != StepKind::fact_read)
        throw std::logic_error("add_last, add_first, add_last_new, add_first_new and remove take a fact");
    node.kind = kind;
    return Step(d().add_step(node));
}

void add_rule(std::uint32_t relation, const char* name, std::source_location where,
              std::vector<std::uint32_t> arguments, std::initializer_list<Step> steps) {
    RuleDecl rule;
    rule.name = name;
    rule.file = where.file_name();
    rule.line = where.line();
    rule.arguments = std::move(arguments);
    for (Step step : steps) rule.steps.push_back(step.handle());
    RelationDecl& target = d().relations.at(relation);
    // Appending keeps the rules in the order they are tried, so the order of the calls matters.
    target.rules.push_back(std::move(rule));
    target.defined = true;
}

void name_stand_in(const void* relation, const char* name, StandIn kind, const char* cpp_file,
                   std::source_location where) {
    StandInDecl naming;
    naming.kind = kind;
    naming.cpp_file = cpp_file;
    naming.file = where.file_name();
    naming.line = where.line();
    d().name_stand_in(relation, name, std::move(naming));
}

}  // namespace talmo::notation::detail
