#include "engine/compiler/compiler.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/compiler/constants.h"
#include "engine/machine/constant_memberships.h"

namespace talmo::compiler {
namespace {

using namespace notation;

bool is_head_op(std::uint32_t op) {
    switch (op) {
        case op_match:
        case op_eq_int:
        case op_ne_int:
        case op_eq_text:
        case op_ne_text:
        case op_eq_text_literal:
        case op_ne_text_literal:
        case op_eq_real:
        case op_ne_real:
        case op_eq_term:
        case op_ne_term:
        case op_compare:
        case op_move:
        case op_arith:
            return true;
        default:
            return false;
    }
}

// Length in words of the instruction at code[pc].
std::uint32_t instruction_length(const std::vector<std::uint32_t>& code, std::size_t pc,
                                 const std::vector<CompiledRelation>& relations) {
    return instruction_words(code.data(), pc, [&](std::uint32_t relation) {
        return static_cast<std::uint32_t>(relations[relation].types.size());
    });
}

struct RelationVariant {
    std::uint32_t description_id;
    bool both_given;  // the variant in which the Both arguments are given
};

class ProgramCompiler {
public:
    ProgramCompiler(const Description& description, const Options& options, std::vector<std::string>& errors)
        : d_(description), options_(options), errors_(errors) {}

    CompiledProgram run();

private:
    friend class RuleCompiler;

    std::uint32_t variant_id(std::uint32_t relation, bool both_given) const {
        return variant_index_.at({relation, both_given});
    }
    bool has_both(const RelationDecl& relation) const {
        return std::find(relation.flows.begin(), relation.flows.end(), Flow::both) != relation.flows.end();
    }
    std::uint32_t native_index(const std::string& symbol) {
        auto found = std::find(program_.natives.begin(), program_.natives.end(), symbol);
        if (found != program_.natives.end())
            return static_cast<std::uint32_t>(found - program_.natives.begin());
        program_.natives.push_back(symbol);
        return static_cast<std::uint32_t>(program_.natives.size() - 1);
    }
    bool is_unwritten(const RelationDecl& relation) const {
        return options_.unwritten.count(relation.name) > 0 ||
               options_.unwritten.count(relation.module + "::" + relation.name) > 0;
    }
    std::string relative(const std::string& file) const {
        if (!options_.root.empty() && file.rfind(options_.root, 0) == 0) {
            std::string rest = file.substr(options_.root.size());
            while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
            return rest;
        }
        return file;
    }

    // The relation that a call of this one may be replaced with: a relation whose two rules say
    // "Word is an element of Words" with a commit after the first match has exactly the answers
    // of the built-in in_list, which looks the word up without a call per element.
    std::uint32_t replacement(std::uint32_t relation) const {
        auto found = replacements_.find(relation);
        return found == replacements_.end() ? relation : found->second;
    }
    // in_list, and the program relation that a call of it with a constant list becomes: the same
    // test with the list's front bits as two integers after it (see ConstantMemberships), so that
    // the usual "not a member" answer reads nothing but the call and the word.
    std::optional<std::uint32_t> in_list_;
    std::optional<std::uint32_t> in_list_fronts_;
    std::uint64_t list_fronts(std::uint32_t list) const;
    void find_replacements();
    bool is_text_membership(std::uint32_t relation) const;
    // A relation whose rules give each element of a list in turn (Item, Elements): a call of it
    // is compiled as the machine's own walk over the list, with the same answers in their order.
    bool is_enumeration(std::uint32_t relation) const;
    bool enumerates(std::uint32_t relation) const { return enumerations_.count(relation) > 0; }
    std::set<std::uint32_t> enumerations_;
    // Relations called at nearly every word that have a version written in C++ with the same
    // answers, reads and clock use. Their rules stay in the program, under their own name, for
    // callers that run them by name; calls from rules go to the C++ version, a relation of the
    // same name with "/native" added. Only the real rules qualify, from their own file: a
    // program with rules of its own for the relation keeps them.
    void find_native_versions();
    std::int32_t native_version(std::uint32_t relation) const {
        auto found = native_versions_.find(relation);
        return found == native_versions_.end() ? -1 : static_cast<std::int32_t>(found->second);
    }
    std::map<std::uint32_t, std::uint32_t> native_versions_;  // relation -> its program relation
    // Relations whose calls from rules first try a C++ version of the usual case (the same answer
    // with the reads and additions of the rules, or the same failure with their reads noted and no
    // fact changed; no clock): "<name>_quick" in the relation's own module.
    std::set<std::uint32_t> quick_versions_;

    const Description& d_;
    const Options& options_;
    std::vector<std::string>& errors_;
    std::map<std::uint32_t, std::uint32_t> replacements_;
    CompiledProgram program_;
    ConstantArea constants_;
    std::vector<RelationVariant> variants_;
    std::map<std::pair<std::uint32_t, bool>, std::uint32_t> variant_index_;
};

// Compiles one rule of one relation variant: mode analysis, checks, and code.
class RuleCompiler {
public:
    RuleCompiler(ProgramCompiler& program, const RelationDecl& relation, const RuleDecl& rule,
                 bool both_given)
        : p_(program), d_(program.d_), relation_(relation), rule_(rule) {
        for (std::size_t i = 0; i < relation.types.size(); ++i) {
            Flow flow = relation.flows[i];
            bool given = flow == Flow::in || (flow == Flow::both && both_given);
            given_.push_back(given);
            std::uint32_t var = variable_of(rule.arguments[i]);
            slot_of_[var] = static_cast<std::uint32_t>(i);
            argument_vars_.push_back(var);
            if (given) bound_.insert(var);
        }
        next_slot_ = static_cast<std::uint32_t>(relation.types.size());
    }

    // Appends the rule's code to the program; returns the frame slots it needs.
    std::uint32_t compile(std::vector<std::uint32_t>& code) {
        check_singletons();
        std::vector<std::uint32_t> head, body;
        bool in_head = true;
        bool can_succeed = true;
        for (std::uint32_t s : rule_.steps) {
            if (never_succeeds(s)) can_succeed = false;
            std::vector<std::uint32_t> out;
            step(s, out);
            if (in_head && only_head_ops(out)) {
                head.insert(head.end(), out.begin(), out.end());
            } else {
                in_head = false;
                body.insert(body.end(), out.begin(), out.end());
            }
        }
        if (can_succeed) {
            for (std::size_t i = 0; i < given_.size(); ++i) {
                if (!given_[i] && !bound_.count(argument_vars_[i])) {
                    error("output " + std::to_string(i + 1) + " is left unset");
                }
            }
        }
        code.insert(code.end(), head.begin(), head.end());
        code.push_back(op_head_end);
        code.insert(code.end(), body.begin(), body.end());
        code.push_back(op_exit);
        return next_slot_;
    }

private:
    using Out = std::vector<std::uint32_t>;

    void error(const std::string& why) {
        p_.errors_.push_back(p_.relative(rule_.file) + ":" + std::to_string(rule_.line) + ": relation " +
                             relation_.name + ", rule \"" + rule_.name + "\": " + why);
    }

    const TermNode& term(std::uint32_t t) const { return d_.terms[t]; }
    std::uint32_t arg(const TermNode& node, std::uint32_t i) const {
        return d_.term_args[node.first_arg + i];
    }
    std::uint32_t variable_of(std::uint32_t t) const { return static_cast<std::uint32_t>(term(t).number); }

    // fail, an abort, or steps in sequence that hold one: `refuse` is commit and fail as one step.
    bool never_succeeds(std::uint32_t s) const {
        const StepNode& node = d_.steps[s];
        if (node.kind == StepKind::fail || node.kind == StepKind::abort_to) return true;
        if (node.kind != StepKind::conjunction) return false;
        for (std::uint32_t i = 0; i < node.child_count; ++i)
            if (never_succeeds(d_.step_children[node.first_child + i])) return true;
        return false;
    }

    bool only_head_ops(const Out& out) const {
        for (std::size_t pc = 0; pc < out.size(); pc += instruction_length(out, pc, p_.program_.relations)) {
            if (!is_head_op(out[pc])) return false;
        }
        return true;
    }

    void count_variables(std::uint32_t t, std::map<std::uint32_t, int>& counts) const {
        const TermNode& node = term(t);
        if (node.kind == TermKind::variable) ++counts[variable_of(t)];
        if (node.kind == TermKind::compound || node.kind == TermKind::arithmetic) {
            for (std::uint32_t i = 0; i < node.arity; ++i) count_variables(arg(node, i), counts);
        }
    }
    void count_in_step(std::uint32_t s, std::map<std::uint32_t, int>& counts) const {
        const StepNode& node = d_.steps[s];
        for (std::uint32_t i = 0; i < node.arity; ++i)
            count_variables(d_.step_terms[node.first_arg + i], counts);
        for (std::uint32_t i = 0; i < node.child_count; ++i)
            count_in_step(d_.step_children[node.first_child + i], counts);
    }
    void check_singletons() {
        std::map<std::uint32_t, int> counts;
        for (std::uint32_t s : rule_.steps) count_in_step(s, counts);
        for (auto [var, count] : counts) {
            bool is_argument =
                std::find(argument_vars_.begin(), argument_vars_.end(), var) != argument_vars_.end();
            if (count == 1 && !is_argument) {
                error("a variable of type " + std::string(type_info(d_.variables[var].type).name) +
                      " is used only once (write _ where nothing reads it)");
            }
        }
    }

    bool ground(std::uint32_t t) const {
        const TermNode& node = term(t);
        switch (node.kind) {
            case TermKind::anonymous:
                return false;
            case TermKind::variable:
                return bound_.count(variable_of(t)) > 0;
            case TermKind::compound:
            case TermKind::arithmetic:
                for (std::uint32_t i = 0; i < node.arity; ++i) {
                    if (!ground(arg(node, i))) return false;
                }
                return true;
            default:
                return true;
        }
    }

    bool constant(std::uint32_t t) const {
        const TermNode& node = term(t);
        switch (node.kind) {
            case TermKind::anonymous:
            case TermKind::variable:
            case TermKind::arithmetic:
                return false;
            case TermKind::compound:
                for (std::uint32_t i = 0; i < node.arity; ++i) {
                    if (!constant(arg(node, i))) return false;
                }
                return true;
            default:
                return true;
        }
    }

    std::uint32_t literal(Value value) { return literal_bit | p_.constants_.literal(value); }

    // The constant value of a constant term.
    Value constant_value(std::uint32_t t) {
        const TermNode& node = term(t);
        switch (node.kind) {
            case TermKind::text: {
                std::optional<std::string> big5 = to_big5(node.text);
                if (!big5) {
                    error("the literal \"" + node.text + "\" holds a character that BIG5 cannot hold");
                    return empty_text_value;
                }
                return p_.constants_.text(*big5);
            }
            case TermKind::integer:
            case TermKind::character:
                return static_cast<Value>(static_cast<std::int32_t>(node.number));
            case TermKind::real:
                return p_.constants_.real(node.real);
            case TermKind::compound: {
                if (node.alternative == alt_nil && type_info(node.type).is_list) return nil_value;
                std::vector<std::uint32_t> block{node.alternative};
                for (std::uint32_t i = 0; i < node.arity; ++i) block.push_back(constant_value(arg(node, i)));
                return p_.constants_.block(block);
            }
            default:
                return 0;
        }
    }

    std::uint32_t temp() { return next_slot_++; }

    // The size in words of the constant text an operand names, or 0 when it names none.
    std::uint32_t literal_words(std::uint32_t operand) const {
        if ((operand & literal_bit) == 0) return 0;
        Value value = p_.constants_.literals()[operand & ~literal_bit];
        std::optional<std::size_t> length = p_.constants_.text_length(value);
        return length ? static_cast<std::uint32_t>((*length + 4) / 4) : 0;
    }

    std::uint32_t slot_for(std::uint32_t var) {
        auto found = slot_of_.find(var);
        if (found != slot_of_.end()) return found->second;
        std::uint32_t slot = temp();
        slot_of_[var] = slot;
        return slot;
    }

    bool is_argument(std::uint32_t var) const {
        return std::find(argument_vars_.begin(), argument_vars_.end(), var) != argument_vars_.end();
    }

    // An operand that holds the value of a ground term, building it if need be.
    std::uint32_t value(std::uint32_t t, Out& out) {
        const TermNode& node = term(t);
        if (node.kind == TermKind::anonymous) {
            error("_ stands where a value must be known");
            return literal(0);
        }
        if (node.kind == TermKind::variable) {
            if (!bound_.count(variable_of(t))) error("a variable is used before it is known");
            return slot_for(variable_of(t));
        }
        if (constant(t)) return literal(constant_value(t));
        if (node.kind == TermKind::arithmetic) {
            std::uint32_t a = value(arg(node, 0), out);
            std::uint32_t b = value(arg(node, 1), out);
            std::uint32_t dst = temp();
            out.insert(out.end(), {op_arith, node.alternative, dst, a, b});
            return dst;
        }
        std::vector<std::uint32_t> args;
        for (std::uint32_t i = 0; i < node.arity; ++i) args.push_back(value(arg(node, i), out));
        std::uint32_t dst = temp();
        out.insert(out.end(), {op_build, dst, node.alternative, node.arity});
        out.insert(out.end(), args.begin(), args.end());
        return dst;
    }

    void equality(TypeId type, std::uint32_t a, std::uint32_t b, bool equal, Out& out) {
        switch (type_info(type).kind) {
            case Kind::integer:
            case Kind::character:
                out.insert(out.end(), {equal ? op_eq_int : op_ne_int, a, b});
                break;
            case Kind::text: {
                // Literals are compared a word at a time, never byte by byte.
                std::uint32_t words_a = literal_words(a), words_b = literal_words(b);
                if (words_b != 0 || words_a != 0) {
                    if (words_b == 0) {
                        std::swap(a, b);
                        words_b = words_a;
                    }
                    out.insert(out.end(), {equal ? op_eq_text_literal : op_ne_text_literal, a, b, words_b});
                } else {
                    out.insert(out.end(), {equal ? op_eq_text : op_ne_text, a, b});
                }
                break;
            }
            case Kind::real:
                out.insert(out.end(), {equal ? op_eq_real : op_ne_real, a, b});
                break;
            case Kind::compound:
                out.insert(out.end(), {equal ? op_eq_term : op_ne_term, type, a, b});
                break;
        }
    }

    // Binds a variable to the value in src.
    void bind(std::uint32_t var, std::uint32_t src, Out& out) {
        bound_.insert(var);
        auto found = slot_of_.find(var);
        bool src_is_slot = (src & literal_bit) == 0;
        if (found == slot_of_.end() && src_is_slot && !is_argument(var)) {
            slot_of_[var] = src;  // the variable simply names the slot that holds its value
            return;
        }
        out.insert(out.end(), {op_move, slot_for(var), src});
    }

    // Matches the value in src against a pattern, binding its unknown variables.
    void match(std::uint32_t t, std::uint32_t src, Out& out) {
        const TermNode& node = term(t);
        if (node.kind == TermKind::anonymous) return;
        if (node.kind == TermKind::variable && !bound_.count(variable_of(t))) {
            bind(variable_of(t), src, out);
            return;
        }
        if (node.kind == TermKind::arithmetic && !ground(t)) {
            error("an arithmetic expression holds a value that is not yet known");
            return;
        }
        if (node.kind == TermKind::compound && node.arity == 0) {
            out.insert(out.end(), {op_match, node.alternative, 0, src});
            return;
        }
        if (node.kind != TermKind::compound || (constant(t) && !worth_taking_apart(t))) {
            equality(node.type, src, value(t, out), true, out);
            return;
        }
        // A compound with unknown or variable parts: take it apart.
        std::vector<std::uint32_t> dst(node.arity);
        std::vector<bool> direct(node.arity, false);
        std::set<std::uint32_t> taken;  // a variable twice in one pattern is bound once, then compared
        for (std::uint32_t i = 0; i < node.arity; ++i) {
            const TermNode& part = term(arg(node, i));
            if (part.kind == TermKind::anonymous) {
                dst[i] = discard;
                direct[i] = true;
            } else if (part.kind == TermKind::variable && !bound_.count(variable_of(arg(node, i))) &&
                       !taken.count(variable_of(arg(node, i))) &&
                       (is_argument(variable_of(arg(node, i))) ||
                        !slot_of_.count(variable_of(arg(node, i))))) {
                // Writing the variable's own slot binds it; an output argument's slot is its own.
                std::uint32_t var = variable_of(arg(node, i));
                taken.insert(var);
                dst[i] = slot_for(var);
                direct[i] = true;
            } else {
                dst[i] = temp();
            }
        }
        out.insert(out.end(), {op_match, node.alternative, node.arity, src});
        out.insert(out.end(), dst.begin(), dst.end());
        for (std::uint32_t i = 0; i < node.arity; ++i) {
            if (direct[i]) {
                if (dst[i] != discard) bound_.insert(variable_of(arg(node, i)));
            } else {
                match(arg(node, i), dst[i], out);
            }
        }
    }

    // A small constant pattern such as single("在") or ["了"] is matched part by part: the
    // alternative first, then each text against its literal a word at a time, which is much
    // cheaper than walking two whole terms. Large constants stay one comparison.
    bool worth_taking_apart(std::uint32_t t) const {
        if (p_.options_.reference) return false;
        std::uint32_t budget = 8;
        return fits(t, budget);
    }

    bool fits(std::uint32_t t, std::uint32_t& budget) const {
        if (budget == 0) return false;
        --budget;
        const TermNode& node = term(t);
        if (node.kind != TermKind::compound) return true;
        for (std::uint32_t i = 0; i < node.arity; ++i) {
            if (!fits(arg(node, i), budget)) return false;
        }
        return true;
    }

    bool simple(std::uint32_t t) const {
        TermKind kind = term(t).kind;
        return kind == TermKind::variable || kind == TermKind::text || kind == TermKind::integer ||
               kind == TermKind::character || kind == TermKind::real;
    }

    void step_equal(const StepNode& node, Out& out) {
        std::uint32_t a = d_.step_terms[node.first_arg];
        std::uint32_t b = d_.step_terms[node.first_arg + 1];
        bool ga = ground(a), gb = ground(b);
        if (ga && gb) {
            if (simple(a) || !simple(b)) {
                match(b, value(a, out), out);
            } else {
                match(a, value(b, out), out);
            }
        } else if (ga) {
            match(b, value(a, out), out);
        } else if (gb) {
            match(a, value(b, out), out);
        } else {
            error("neither side of == is known");
        }
    }

    void step_call(const StepNode& node, Out& out) {
        if (!d_.relations[node.target].defined && !p_.is_unwritten(d_.relations[node.target])) {
            error("calls " + d_.relations[node.target].name + ", which has no rules");
        }
        if (p_.enumerates(node.target)) {
            step_each(node, out);
            return;
        }
        std::uint32_t target = p_.replacement(node.target);
        const RelationDecl& callee = d_.relations[target];
        bool both_given = true;
        for (std::uint32_t i = 0; i < node.arity; ++i) {
            if (callee.flows[i] == Flow::both && !ground(d_.step_terms[node.first_arg + i]))
                both_given = false;
        }
        std::uint32_t id = p_.variant_id(target, !callee.native && p_.has_both(callee) && both_given);
        std::int32_t native_version = p_.native_version(target);
        if (native_version >= 0) id = static_cast<std::uint32_t>(native_version);
        std::vector<std::uint32_t> operands(node.arity);
        std::uint32_t given_mask = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>>
            after;  // (pattern, temp) to match after the call
        std::vector<std::uint32_t> bound_here;
        for (std::uint32_t i = 0; i < node.arity; ++i) {
            std::uint32_t t = d_.step_terms[node.first_arg + i];
            Flow flow = callee.flows[i];
            bool given = flow == Flow::in || (flow == Flow::both && (callee.native ? ground(t) : both_given));
            if (given) {
                if (!ground(t)) {
                    error("input " + std::to_string(i + 1) + " of " + callee.name + " is not yet known");
                    operands[i] = literal(0);
                    continue;
                }
                operands[i] = value(t, out);
                given_mask |= 1u << i;
                continue;
            }
            const TermNode& part = term(t);
            if (part.kind == TermKind::anonymous) {
                operands[i] = discard;
            } else if (part.kind == TermKind::variable && !bound_.count(variable_of(t)) &&
                       std::find(bound_here.begin(), bound_here.end(), variable_of(t)) == bound_here.end()) {
                operands[i] = slot_for(variable_of(t));
                bound_here.push_back(variable_of(t));
            } else {
                operands[i] = temp();
                after.emplace_back(t, operands[i]);
            }
        }
        if (p_.in_list_fronts_ && target == *p_.in_list_ && (operands[1] & literal_bit) != 0) {
            const std::uint64_t bits = p_.list_fronts(d_.step_terms[node.first_arg + 1]);
            out.insert(out.end(), {op_native, *p_.in_list_fronts_, given_mask | 0xCu});
            operands.push_back(literal(static_cast<Value>(bits)));
            operands.push_back(literal(static_cast<Value>(bits >> 32)));
        } else if (callee.native || native_version >= 0) {
            out.insert(out.end(), {op_native, id, given_mask});
        } else {
            out.insert(out.end(), {op_call, id});
        }
        out.insert(out.end(), operands.begin(), operands.end());
        for (std::uint32_t var : bound_here) bound_.insert(var);
        for (auto [pattern, slot] : after) match(pattern, slot, out);
    }

    // Item, Elements: the list is given, the item produced (or matched against a pattern).
    void step_each(const StepNode& node, Out& out) {
        std::uint32_t item = d_.step_terms[node.first_arg];
        std::uint32_t list = d_.step_terms[node.first_arg + 1];
        if (!ground(list)) {
            error("input 2 of " + d_.relations[node.target].name + " is not yet known");
            return;
        }
        std::uint32_t elements = value(list, out);
        const TermNode& part = term(item);
        if (part.kind == TermKind::anonymous) {
            out.insert(out.end(), {op_each, discard, elements});
        } else if (part.kind == TermKind::variable && !bound_.count(variable_of(item))) {
            std::uint32_t slot = slot_for(variable_of(item));
            out.insert(out.end(), {op_each, slot, elements});
            bound_.insert(variable_of(item));
        } else {
            std::uint32_t slot = temp();
            out.insert(out.end(), {op_each, slot, elements});
            match(item, slot, out);
        }
    }

    void step_fact(const StepNode& node, Out& out) {
        const FactKindInfo& info = fact_kind_info(static_cast<FactKind>(node.target));
        if (node.kind == StepKind::fact_add_last || node.kind == StepKind::fact_add_first) {
            std::vector<std::uint32_t> operands;
            for (std::uint32_t i = 0; i < node.arity; ++i) {
                std::uint32_t t = d_.step_terms[node.first_arg + i];
                if (!ground(t)) {
                    error("argument " + std::to_string(i + 1) + " of the " + std::string(info.name) +
                          " fact to add is not known");
                    operands.push_back(literal(0));
                } else {
                    operands.push_back(value(t, out));
                }
            }
            out.insert(out.end(),
                       {op_fact_add, node.target, node.kind == StepKind::fact_add_first ? 1u : 0u});
            out.insert(out.end(), operands.begin(), operands.end());
            return;
        }
        std::vector<std::uint32_t> operands(node.arity);
        std::uint32_t given_mask = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> after;
        std::vector<std::uint32_t> bound_here;
        for (std::uint32_t i = 0; i < node.arity; ++i) {
            std::uint32_t t = d_.step_terms[node.first_arg + i];
            const TermNode& part = term(t);
            if (ground(t)) {
                operands[i] = value(t, out);
                given_mask |= 1u << i;
            } else if (part.kind == TermKind::anonymous) {
                operands[i] = discard;
            } else if (part.kind == TermKind::variable &&
                       std::find(bound_here.begin(), bound_here.end(), variable_of(t)) == bound_here.end()) {
                operands[i] = slot_for(variable_of(t));
                bound_here.push_back(variable_of(t));
            } else {
                operands[i] = temp();
                after.emplace_back(t, operands[i]);
            }
        }
        out.insert(
            out.end(),
            {node.kind == StepKind::fact_remove ? op_fact_remove : op_fact_read, node.target, given_mask});
        out.insert(out.end(), operands.begin(), operands.end());
        for (std::uint32_t var : bound_here) bound_.insert(var);
        for (auto [pattern, slot] : after) match(pattern, slot, out);
    }

    void children(const StepNode& node, Out& out) {
        for (std::uint32_t i = 0; i < node.child_count; ++i)
            step(d_.step_children[node.first_child + i], out);
    }

    void step(std::uint32_t s, Out& out) {
        const StepNode& node = d_.steps[s];
        switch (node.kind) {
            case StepKind::call:
                step_call(node, out);
                break;
            case StepKind::equal:
                step_equal(node, out);
                break;
            case StepKind::not_equal:
            case StepKind::compare: {
                std::uint32_t a = d_.step_terms[node.first_arg];
                std::uint32_t b = d_.step_terms[node.first_arg + 1];
                if (!ground(a) || !ground(b)) {
                    error(std::string(node.kind == StepKind::compare ? "a comparison" : "!=") +
                          " needs both sides known");
                    break;
                }
                TypeId type = term(a).kind == TermKind::anonymous ? term(b).type : term(a).type;
                std::uint32_t va = value(a, out);
                std::uint32_t vb = value(b, out);
                if (node.kind == StepKind::not_equal) {
                    equality(type, va, vb, false, out);
                } else {
                    std::uint32_t kind = type == t_real ? 1u : 0u;
                    out.insert(out.end(), {op_compare, kind, node.target, va, vb});
                }
                break;
            }
            case StepKind::conjunction:
                children(node, out);
                break;
            case StepKind::once: {
                std::uint32_t slot = temp();
                out.insert(out.end(), {op_mark, slot});
                children(node, out);
                out.insert(out.end(), {op_cut, slot});
                break;
            }
            case StepKind::negation: {
                std::uint32_t slot = temp();
                std::size_t begin = out.size();
                out.insert(out.end(), {op_not_begin, slot, 0});
                auto saved = bound_;
                std::uint32_t barrier = temp();
                out.insert(out.end(), {op_mark, barrier});
                local_barriers_.push_back(barrier);
                children(node, out);
                local_barriers_.pop_back();
                bound_ = saved;
                out.insert(out.end(), {op_not_end, slot});
                out[begin + 2] = static_cast<std::uint32_t>(out.size() - begin);
                break;
            }
            case StepKind::collect: {
                std::uint32_t item = d_.step_terms[node.first_arg];
                std::uint32_t result = d_.step_terms[node.first_arg + 1];
                std::uint32_t slot = temp();
                std::size_t begin = out.size();
                out.insert(out.end(), {op_collect_begin, slot, 0});
                auto saved = bound_;
                std::uint32_t barrier = temp();
                out.insert(out.end(), {op_mark, barrier});
                local_barriers_.push_back(barrier);
                children(node, out);
                local_barriers_.pop_back();
                TypeId item_type = type_info(term(result).type).is_list ? type_info(term(result).type).element
                                                                        : term(item).type;
                if (!ground(item)) {
                    error("the item to collect is not known after the collected steps");
                    bound_ = saved;
                    break;
                }
                std::uint32_t v = value(item, out);
                out.insert(out.end(), {op_collect_add, item_type, v});
                bound_ = saved;
                out[begin + 2] = static_cast<std::uint32_t>(out.size() - begin);
                std::uint32_t list_type =
                    term(result).kind == TermKind::anonymous ? t_strlist : term(result).type;
                std::uint32_t dst = temp();
                out.insert(out.end(), {op_collect_end, list_type, dst});
                match(result, dst, out);
                break;
            }
            case StepKind::commit:
                // Inside a negation or a collection a commit is local to it.
                if (local_barriers_.empty()) {
                    out.push_back(op_commit);
                } else {
                    out.insert(out.end(), {op_cut, local_barriers_.back()});
                }
                break;
            case StepKind::fail:
                out.push_back(op_fail);
                break;
            case StepKind::take_mark: {
                std::uint32_t t = d_.step_terms[node.first_arg];
                if (ground(t)) {
                    error("take_mark needs a new variable");
                    break;
                }
                std::uint32_t var = variable_of(t);
                std::uint32_t slot = slot_for(var);
                bound_.insert(var);
                out.insert(out.end(), {op_mark, slot});
                break;
            }
            case StepKind::cut_to:
            case StepKind::abort_to: {
                std::uint32_t t = d_.step_terms[node.first_arg];
                if (!ground(t)) {
                    error("the mark to cut to is not known");
                    break;
                }
                std::uint32_t v = value(t, out);
                out.insert(out.end(), {node.kind == StepKind::cut_to ? op_cut : op_abort, v});
                break;
            }
            case StepKind::fact_read:
            case StepKind::fact_add_last:
            case StepKind::fact_add_first:
            case StepKind::fact_remove:
                step_fact(node, out);
                break;
            case StepKind::fact_remove_kind:
                out.insert(out.end(), {op_fact_remove_kind, node.target});
                break;
            case StepKind::fact_clear_section:
                out.insert(out.end(), {op_fact_clear, node.target});
                break;
        }
    }

    ProgramCompiler& p_;
    const Description& d_;
    const RelationDecl& relation_;
    const RuleDecl& rule_;
    std::vector<bool> given_;
    std::vector<std::uint32_t> argument_vars_;
    std::unordered_map<std::uint32_t, std::uint32_t> slot_of_;
    std::set<std::uint32_t> bound_;
    std::vector<std::uint32_t> local_barriers_;  // mark slots of the negations and collections around
    std::uint32_t next_slot_ = 0;
};

bool ProgramCompiler::is_text_membership(std::uint32_t r) const {
    const RelationDecl& relation = d_.relations[r];
    if (relation.native || relation.rules.size() != 2 ||
        relation.types != std::vector<TypeId>{t_text, t_strlist} ||
        relation.flows != std::vector<Flow>{Flow::in, Flow::in})
        return false;
    auto term = [&](std::uint32_t t) -> const TermNode& { return d_.terms[t]; };
    auto is_var = [&](std::uint32_t t, std::uint32_t var) {
        return term(t).kind == TermKind::variable && term(t).number == term(var).number;
    };
    auto is_anonymous = [&](std::uint32_t t) { return term(t).kind == TermKind::anonymous; };
    auto fresh_var = [&](std::uint32_t t) { return term(t).kind == TermKind::variable; };
    // cons(Head, Tail), with the parts as terms.
    auto cons_parts = [&](std::uint32_t t, std::uint32_t& head, std::uint32_t& tail) {
        const TermNode& node = term(t);
        if (node.kind != TermKind::compound || node.alternative != alt_cons || node.arity != 2) return false;
        head = d_.term_args[node.first_arg];
        tail = d_.term_args[node.first_arg + 1];
        return true;
    };
    // `A == B` with the two sides in either order; first is the side that satisfies `is_first`.
    auto equal_sides = [&](std::uint32_t step, auto is_first, std::uint32_t& first, std::uint32_t& second) {
        const StepNode& node = d_.steps[step];
        if (node.kind != StepKind::equal || node.arity != 2) return false;
        std::uint32_t a = d_.step_terms[node.first_arg], b = d_.step_terms[node.first_arg + 1];
        if (is_first(a)) {
            first = a, second = b;
            return true;
        }
        if (is_first(b)) {
            first = b, second = a;
            return true;
        }
        return false;
    };
    const RuleDecl& first = relation.rules[0];
    const RuleDecl& later = relation.rules[1];
    if (first.steps.size() < 2 || first.steps.size() > 3 || later.steps.size() != 2) return false;
    std::uint32_t word = first.arguments[0], words = first.arguments[1];
    std::uint32_t list, pattern, head, tail, element, other;
    auto is_words = [&](std::uint32_t t) { return is_var(t, words); };
    if (!equal_sides(first.steps[0], is_words, list, pattern) || !cons_parts(pattern, head, tail) ||
        !is_anonymous(tail))
        return false;
    if (first.steps.size() == 2) {
        // Words == cons(Word, _), commit
        if (!is_var(head, word)) return false;
    } else {
        // Words == cons(First, _), First == Word, commit
        if (!fresh_var(head) || is_var(head, word)) return false;
        auto is_head = [&](std::uint32_t t) { return is_var(t, head); };
        if (!equal_sides(first.steps[1], is_head, element, other) || !is_var(other, word)) return false;
    }
    if (d_.steps[first.steps.back()].kind != StepKind::commit) return false;
    // Words == cons(_, Rest), member(Word, Rest)
    std::uint32_t later_word = later.arguments[0], later_words = later.arguments[1];
    auto is_later_words = [&](std::uint32_t t) { return is_var(t, later_words); };
    if (!equal_sides(later.steps[0], is_later_words, list, pattern) || !cons_parts(pattern, head, tail) ||
        !is_anonymous(head) || !fresh_var(tail))
        return false;
    const StepNode& call = d_.steps[later.steps[1]];
    return call.kind == StepKind::call && call.target == r && call.arity == 2 &&
           is_var(d_.step_terms[call.first_arg], later_word) &&
           is_var(d_.step_terms[call.first_arg + 1], tail);
}

bool ProgramCompiler::is_enumeration(std::uint32_t r) const {
    const RelationDecl& relation = d_.relations[r];
    if (relation.native || relation.types.size() != 2 ||
        relation.flows != std::vector<Flow>{Flow::out, Flow::in})
        return false;
    const TypeInfo& list_type = type_info(relation.types[1]);
    if (!list_type.is_list || list_type.element != relation.types[0]) return false;
    auto term = [&](std::uint32_t t) -> const TermNode& { return d_.terms[t]; };
    auto same_var = [&](std::uint32_t t, std::uint32_t var) {
        return term(t).kind == TermKind::variable && term(var).kind == TermKind::variable &&
               term(t).number == term(var).number;
    };
    auto step = [&](const RuleDecl& rule, std::size_t i) -> const StepNode& {
        return d_.steps[rule.steps[i]];
    };
    // `A == B` with one side the variable var: the other side, or none.
    auto equated = [&](const StepNode& node, std::uint32_t var) -> std::optional<std::uint32_t> {
        if (node.kind != StepKind::equal || node.arity != 2) return std::nullopt;
        std::uint32_t a = d_.step_terms[node.first_arg], b = d_.step_terms[node.first_arg + 1];
        if (same_var(a, var)) return b;
        if (same_var(b, var)) return a;
        return std::nullopt;
    };
    auto cons_of = [&](std::optional<std::uint32_t> t, std::uint32_t& head, std::uint32_t& tail) {
        if (!t) return false;
        const TermNode& node = term(*t);
        if (node.kind != TermKind::compound || node.alternative != alt_cons || node.arity != 2) return false;
        head = d_.term_args[node.first_arg];
        tail = d_.term_args[node.first_arg + 1];
        return true;
    };
    std::size_t at = 0;
    // "no element": Elements == nil, fail. It never succeeds and the walk fails on nil anyway.
    if (relation.rules.size() == 3) {
        const RuleDecl& none = relation.rules[0];
        std::optional<std::uint32_t> nil_side;
        if (none.steps.size() != 2 || !(nil_side = equated(step(none, 0), none.arguments[1])) ||
            term(*nil_side).kind != TermKind::compound || term(*nil_side).alternative != alt_nil ||
            step(none, 1).kind != StepKind::fail)
            return false;
        at = 1;
    } else if (relation.rules.size() != 2) {
        return false;
    }
    // "the first element": Elements == cons(Item, _), or Elements == cons(First, _), Item == First.
    const RuleDecl& first = relation.rules[at];
    std::uint32_t item = first.arguments[0], head, tail;
    if (first.steps.empty() || first.steps.size() > 2 ||
        !cons_of(equated(step(first, 0), first.arguments[1]), head, tail) ||
        term(tail).kind != TermKind::anonymous)
        return false;
    if (first.steps.size() == 1) {
        if (!same_var(head, item)) return false;
    } else {
        std::optional<std::uint32_t> other = equated(step(first, 1), head);
        if (term(head).kind != TermKind::variable || same_var(head, item) || !other ||
            !same_var(*other, item))
            return false;
    }
    // "the later elements": Elements == cons(_, Tail), the same relation on Tail.
    const RuleDecl& later = relation.rules[at + 1];
    if (later.steps.size() != 2 || !cons_of(equated(step(later, 0), later.arguments[1]), head, tail) ||
        term(head).kind != TermKind::anonymous || term(tail).kind != TermKind::variable ||
        same_var(tail, later.arguments[0]) || same_var(tail, later.arguments[1]))
        return false;
    const StepNode& call = step(later, 1);
    return call.kind == StepKind::call && call.target == r && call.arity == 2 &&
           same_var(d_.step_terms[call.first_arg], later.arguments[0]) &&
           same_var(d_.step_terms[call.first_arg + 1], tail);
}

void ProgramCompiler::find_replacements() {
    if (options_.reference) return;
    for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
        if (is_enumeration(r)) enumerations_.insert(r);
    }
    std::optional<std::uint32_t> in_list;
    for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
        const RelationDecl& relation = d_.relations[r];
        if (relation.native && relation.name == "in_list" && relation.module == "global" &&
            relation.types == std::vector<TypeId>{t_text, t_strlist})
            in_list = r;
    }
    if (!in_list) return;
    in_list_ = in_list;
    for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
        if (is_text_membership(r)) replacements_[r] = *in_list;
    }
}

std::uint64_t ProgramCompiler::list_fronts(std::uint32_t list) const {
    std::uint64_t bits = 0;
    for (const TermNode* node = &d_.terms[list];
         node->kind == TermKind::compound && node->alternative == alt_cons;
         node = &d_.terms[d_.term_args[node->first_arg + 1]]) {
        const TermNode& element = d_.terms[d_.term_args[node->first_arg]];
        if (element.kind != TermKind::text) return ~std::uint64_t{0};
        const std::optional<std::string> big5 = to_big5(element.text);
        // The empty text lets every word through to the walk (as the machine's own bits do), and
        // so does a text that BIG5 cannot hold, which the literal refuses anyway.
        if (!big5 || big5->empty()) return ~std::uint64_t{0};
        const auto first = static_cast<unsigned char>((*big5)[0]);
        const auto second = big5->size() > 1 ? static_cast<unsigned char>((*big5)[1]) : 0u;
        bits |= ConstantMemberships::front_bit(static_cast<std::uint16_t>(first | second << 8));
    }
    return bits;
}

void ProgramCompiler::find_native_versions() {
    if (options_.reference) return;
    // A whole version replaces every call from rules; a quick one answers the usual call and
    // leaves the others to the rules.
    enum class Version { whole, quick };
    struct Known {
        const char* name;
        const char* module;
        std::vector<TypeId> types;
        const char* file;  // where its rules are written, from the root
        std::vector<std::string> rules;
        Version version;
    };
    const Known known[] = {
        {"check_counter_0", "global", {}, "parser/driver/run_control.cpp", {"budget spent"}, Version::whole},
        {"replaced_by_dic_0",
         "global",
         {t_text, t_text, t_char, t_strlist},
         "generation/word_forms/feature_tests.cpp",
         {"one of the words",
          "conjunction letters",
          "adjective letters",
          "transitive letters",
          "intransitive letters",
          "verb: transitive letters",
          "verb: marks of a transitive meaning",
          "verb: intransitive letters",
          "adverb letters",
          "noun letters",
          "preposition letters",
          "void letters"},
         Version::whole},
        {"rid_of_blank",
         "bvek",
         {t_text, t_text},
         "lexical/keys/key_list.cpp",
         {"a leading blank", "none left"},
         Version::whole},
        {"handle_word_0",
         "global",
         {t_text, t_senlist, t_senlist},
         "parser/recognisers/word_lists.cpp",
         {"plain word", "each segmentation of an ambiguous stretch"},
         Version::quick},
        {"form_key_list",
         "bvek",
         {t_text, t_strlist},
         "lexical/keys/key_list.cpp",
         {"plus-minus a number",
          "paste",
          "a two-digit year",
          "+/-",
          "a percent sign after a quote",
          "& before a word",
          "a separable verb around 了",
          "上不去",
          "a company name with Ltd",
          "a minus sign",
          "minutes after 點 with a leading zero",
          "the next key",
          "no key left"},
         Version::quick},
        {"frontkey",
         "bvek",
         {t_text, t_text, t_text},
         "lexical/keys/key_list.cpp",
         {"backslash stretch", "single-quoted stretch", "BIG5 character", "ASCII run"},
         Version::quick},
        {"eqq_word",
         "bvek",
         {t_integer, t_strlist, t_text, t_strlist, t_text, t_perl},
         "lexical/segmentation/idiom_patterns.cpp",
         {"the pattern used up",
          "an optional part that is absent",
          "a bracket",
          "a literal key",
          "微米",
          "公斤",
          "a word of a class",
          "a number",
          "a noun phrase",
          "a noun with a letter",
          "a weekday"},
         Version::quick},
        {"phrase_end_0",
         "global",
         {t_senlist},
         "parser/driver/word_lists.cpp",
         {"end word", "了 before an end", "的 before an end", "final particle", "我 and a verb", "no words"},
         Version::whole},
        {"preposition_0",
         "global",
         {t_text, t_senlist, t_senlist},
         "parser/recognisers/prepositions.cpp",
         {"time budget", "verb with 了 or 過 inside a phrase", "dictionary preposition"},
         Version::quick},
        {"conjunction_0",
         "global",
         {t_text, t_senlist, t_senlist},
         "parser/recognisers/prepositions.cpp",
         {"time budget", "一 是", "除 ... 後", "dictionary conjunction"},
         Version::quick},
        {"auxiliary_0",
         "global",
         {t_text, t_senlist, t_senlist},
         "parser/recognisers/auxiliaries.cpp",
         {"time budget",
          "預定 before a complement",
          "進行 before its object",
          "dictionary auxiliary",
          "能 before a word",
          "may"},
         Version::quick},
        {"get_comma_0",
         "global",
         {t_senlist, t_senlist},
         "parser/recognisers/word_lists.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"get_subject_object",
         "bCET3",
         {t_text, t_text, t_text},
         "generation/word_forms/feature_tests.cpp",
         {"split at the first ^", "the subject alone"},
         Version::whole},
        {"rid_of_blank",
         "bCET3",
         {t_text, t_text},
         "generation/word_forms/feature_tests.cpp",
         {"a leading blank", "no leading blank"},
         Version::whole},
        {"meetattr",
         "bCET3",
         {t_text, t_text},
         "generation/word_forms/feature_tests.cpp",
         {"the first letter is shared", "a later letter"},
         Version::whole},
        {"get_context",
         "bvek",
         {t_text, t_strlist, t_text, t_text, t_text, t_text, t_text},
         "lexical/word_facts/entries.cpp",
         {"word list, then five fields"},
         Version::whole},
        {"get_property",
         "bvek",
         {t_text, t_text, t_text},
         "lexical/word_facts/entries.cpp",
         {"no token left", "the end of the field", "a token of the field"},
         Version::whole},
        {"is_num",
         "bvek",
         {t_text},
         "lexical/numbers/number_words.cpp",
         {"nothing left", "a comma, point or percent sign", "a number"},
         Version::whole},
        {"appends",
         "bvek",
         {t_text, t_text, t_text},
         "lexical/word_facts/entries.cpp",
         {"no byte left", "a byte held already", "a new byte in front"},
         Version::whole},
        {"noduplicate",
         "bvek",
         {t_strlist, t_text},
         "lexical/word_facts/entries.cpp",
         {"no field", "a field before the later ones"},
         Version::whole},
        {"change_meaning",
         "bvek",
         {t_integer, t_text, t_text, t_text, t_perl},
         "lexical/word_facts/templates.cpp",
         {"the end of the English",
          "marked placeholder",
          "bare placeholder",
          "a Chinese character",
          "any other byte"},
         Version::quick},
        {"get_num",
         "bvek",
         {t_strlist, t_text, t_strlist},
         "lexical/numbers/number_words.cpp",
         {"two neighbouring numerals",
          "two neighbouring numerals",
          "a number and two units",
          "a number and a unit",
          "an ASCII number",
          "a fraction",
          "a run of numerals"},
         Version::quick},
        {"handle_special",
         "bvek",
         {t_strlist, t_text, t_class_l, t_idiom_l, t_strlist},
         "lexical/keys/quoted_keys.cpp",
         {"number word", "English-letter key"},
         Version::quick},
        {"lookupuserdic",
         "bvek",
         {t_text, t_class_l, t_idiom_l},
         "lexical/segmentation/lookup.cpp",
         {"the user dictionary", "no entry"},
         Version::quick},
        {"rid_of_zai_0",
         "global",
         {t_senlist, t_senlist},
         "parser/recognisers/particles.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"rid_of_cong_0",
         "global",
         {t_senlist, t_senlist},
         "parser/recognisers/particles.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"rid_of_word_0",
         "global",
         {t_senlist, t_senlist},
         "parser/recognisers/particles.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"rid_of_zicong_0",
         "global",
         {t_senlist, t_senlist},
         "parser/attributes/shared_word_lists.cpp",
         {"自從", "從", "nothing to drop"},
         Version::whole},
        {"rid_of_chulai_0",
         "global",
         {t_senlist, t_senlist},
         "parser/attributes/shared_word_lists.cpp",
         {"出來", "出", "nothing to drop"},
         Version::whole},
        {"rid_of_qi_0",
         "global",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_tests.cpp",
         {"其 before 在", "其", "no 其"},
         Version::whole},
        {"rid_of_zhe",
         "bCEP0",
         {t_senlist, t_senlist},
         "parser/verb_phrase_support/start_tests.cpp",
         {"這 or 那", "nothing to drop"},
         Version::whole},
        {"rid_of_cheng",
         "bCEP1",
         {t_senlist, t_senlist},
         "parser/embedded_clauses/attribute_words.cpp",
         {"而 成", "unchanged"},
         Version::whole},
        {"get_rid_of_cong",
         "bCEP1",
         {t_senlist, t_senlist},
         "parser/embedded_clauses/pre_modifier_readers.cpp",
         {"從 before 一站式", "unchanged"},
         Version::quick},
        {"rid_of_qie",
         "bCEP3",
         {t_senlist, t_senlist},
         "parser/head_adverbials/phrase_constraints.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"rid_of_xian",
         "bCEP3",
         {t_senlist, t_senlist},
         "parser/head_adverbials/phrase_constraints.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"rid_of_er",
         "bCEP5",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_droppers.cpp",
         {"a droppable word", "nothing to drop"},
         Version::whole},
        {"rid_of_zhe",
         "bCEP5",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_droppers.cpp",
         {"這", "那", "nothing to drop"},
         Version::whole},
        {"rid_of_you",
         "bCEP7",
         {t_senlist, t_senlist},
         "parser/attributes/predicative_adjectives.cpp",
         {"又 or 就 dropped", "kept"},
         Version::quick},
        {"get_de_0",
         "global",
         {t_senlist, t_senlist},
         "parser/attributes/attribute_boundaries.cpp",
         {"的 or 之 dropped", "kept"},
         Version::quick},
        {"null_or_prep",
         "bCEP6",
         {t_senlist, t_senlist},
         "parser/recognisers/particles.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"form_context",
         "bvek",
         {t_text, t_text, t_text},
         "lexical/word_facts/entries.cpp",
         {"the meaning's own context", "the context that a placeholder gave"},
         Version::whole},
        {"get_word",
         "bvek",
         {t_text, t_senlist, t_senlist},
         "lexical/word_facts/attributes.cpp",
         {"a single word", "the first word of each segmentation"},
         Version::quick},
        {"preposition0_0",
         "global",
         {t_text, t_text, t_senlist, t_senlist},
         "parser/adverbials/typed_prepositions.cpp",
         {"opens an attribute", "opens an adverbial", "closing word of letter c", "closing word of letter d"},
         Version::quick},
        {"is_title_0",
         "global",
         {t_text},
         "generation/attributes/support.cpp",
         {"listed title", "noun marked o"},
         Version::whole},
        {"is_date_noun_0",
         "global",
         {t_text},
         "parser/noun_phrase_lists/dates_and_quantities.cpp",
         {"月, 日, 生日 and 載 alone",
          "a place",
          "a time",
          "本季",
          "a year or a week",
          "a year or a week",
          "a day",
          "a date, a month or an hour",
          "a date, a month or an hour",
          "a date, a month or an hour",
          "a date, a month or an hour",
          "a year in figures",
          "otherwise"},
         Version::whole},
        {"add_adj_cons",
         "bvek",
         {t_text},
         "lexical/word_facts/attributes.cpp",
         {"no adjective reading of its own"},
         Version::whole},
        {"ass_surname",
         "bvek",
         {t_text, t_class_l},
         "lexical/names/names.cpp",
         {"a surname among the nouns", "a name character among the nouns", "no name mark"},
         Version::quick},
        {"real_adj_0",
         "global",
         {t_text},
         "parser/embedded_clauses/adjective_tests.cpp",
         {"an ASCII word that is its own adjective", "an adjective not used as an attribute noun"},
         Version::whole},
        {"search_adj_de",
         "bCEP1",
         {t_senlist, t_senlist, t_senlist},
         "parser/embedded_clauses/attribute_words.cpp",
         {"an adjective and 的", "an adjective ending in 的", "further on"},
         Version::whole},
        {"adjs_noun_constraint_0",
         "global",
         {t_synt_list, t_text},
         "parser/phrase_noun_phrases/ends_and_constraints.cpp",
         {"關係 after 發展",
          "申請 after 集體",
          "自負 before a thing",
          "多少 after 原來",
          "a person before 年",
          "a time before a noun R",
          "a count of persons before a thing",
          "身為 before a person",
          "註冊 after 證明 and 商標",
          "美中 after an adjective u",
          "申請 after 證明 and 商標",
          "收入增長率 with 收入",
          "一點 before a person",
          "漂亮 after an adjective without 令",
          "an adjective that names the head as its own",
          "現在 after a vehicle",
          "an adjective in 大 after a number",
          "a pronoun with modifiers",
          "什麼 after a noun",
          "預計 before a time",
          "公正 after 公平",
          "需 or 機 alone",
          "年 after a percentage",
          "any other"},
         Version::quick},
        {"rid_of_shi_0",
         "global",
         {t_senlist, t_senlist},
         "parser/recognisers/optional_words.cpp",
         {"conjunction", "是", "unchanged"},
         Version::quick},
        {"rid_of_advh_conj_0",
         "global",
         {t_senlist, t_senlist},
         "parser/predicatives/leading_words.cpp",
         {"無論 or 不論", "是", "究竟 是", "究竟", "otherwise"},
         Version::quick},
        {"null_or_prep",
         "bCEP5",
         {t_text, t_senlist, t_senlist},
         "parser/verb_phrase_entry/predicative_adverbials.cpp",
         {"a comparison preposition", "none"},
         Version::quick},
        {"get_adv_conj",
         "bCEP7",
         {t_text, t_senlist, t_senlist},
         "parser/predicatives/leading_words.cpp",
         {"time, source or concession"},
         Version::quick},
        {"get_auxiliary_0",
         "global",
         {t_text, t_senlist, t_senlist},
         "parser/recognisers/optional_words.cpp",
         {"進行 before no verb", "好 ending a phrase", "auxiliary", "none"},
         Version::quick},
        {"adj_meeting_cons_0",
         "global",
         {t_text, t_senlist},
         "parser/attributes/attribute_boundaries.cpp",
         {"before 未來 or 需要",
          "a noun before an auxiliary and a verb",
          "a personal pronoun before a comma",
          "otherwise"},
         Version::quick},
        {"get_cons_list_0",
         "global",
         {t_text, t_text, t_char, t_strlist},
         "parser/verb_phrase_entry/word_tests.cpp",
         {"the list of the letter's record", "no such record"},
         Version::quick},
        {"form_word",
         "bvek",
         {t_text, t_strlist, t_strlist, t_integer, t_strlist},
         "lexical/formation/elements.cpp",
         {"three words", "two words", "one word"},
         Version::whole},
        {"form_sentence_c",
         "bvek",
         {t_integer, t_text, t_strlist, t_sen},
         "lexical/formation/elements.cpp",
         {"plain word",
          "open word of one piece",
          "two recorded pieces",
          "three pieces split three ways",
          "three pieces split after the second or the first",
          "three pieces split after the second or apart",
          "three pieces split after the first or apart",
          "three pieces split after the second",
          "three pieces split after the first",
          "three pieces apart",
          "open word without a split"},
         Version::quick},
        {"get_verb_0",
         "global",
         {t_synt, t_text},
         "generation/word_forms/feature_tests.cpp",
         {"first phrase of a group",
          "passive phrase",
          "intransitive phrase",
          "transitive phrase",
          "two-object phrase",
          "causative phrase",
          "copular phrase",
          "verb group",
          "no head verb"},
         Version::whole},
        {"change_num",
         "bvek",
         {t_integer, t_text, t_text},
         "lexical/numbers/number_english.cpp",
         {"兩",
          "two neighbouring numerals",
          "a fraction of a thousand or ten thousand",
          "a fraction or a percentage",
          "a decimal point",
          "a whole number"},
         Version::quick},
        {"change_num1",
         "bvek",
         {t_text, t_text, t_text, t_text},
         "lexical/numbers/number_english.cpp",
         {"ASCII digits already",
          "an ASCII number and units",
          "a unit alone",
          "the end after a unit",
          "零 as a digit",
          "零 inside a section",
          "零 inside a section",
          "零 after a unit",
          "a last unit",
          "a last ten",
          "a last digit",
          "a digit and its unit",
          "a digit"},
         Version::quick},
        {"is_past_0",
         "global",
         {t_synt},
         "generation/word_forms/past.cpp",
         {"the statement's adverbial",
          "the statement's first verb phrase",
          "the question's adverbial",
          "the question's first verb phrase",
          "the first verb phrase of a group",
          "an adverbial",
          "掀開序幕",
          "謝謝",
          "the adverbs of a two-object phrase",
          "the adverbs of a transitive phrase",
          "the item after an auxiliary",
          "the adverbs of an intransitive phrase",
          "adverbs"},
         Version::whole},
        {"null_adjs_cond",
         "bCEP4",
         {t_text, t_text},
         "parser/noun_phrases/attribute_tests.cpp",
         {"a noun before a verb", "a pronoun before a conjunction", "a noun before a preposition"},
         Version::whole},
        {"rid_of_repeat",
         "bvek",
         {t_text, t_strlist, t_strlist},
         "lexical/segmentation/segmentation_loop.cpp",
         {"verb, 一, the same verb", "nothing repeated"},
         Version::whole},
        {"insert_idiom",
         "bvek",
         {t_idiom_l, t_idiom_l, t_idiom_l},
         "lexical/segmentation/lookup.cpp",
         {"no user idioms", "the first user idiom, then the others"},
         Version::quick},
        {"handle_word",
         "bvek",
         {t_text, t_text, t_strlist, t_class_l, t_idiom_l, t_text, t_strlist},
         "lexical/segmentation/word_matching.cpp",
         {"the first idiom matches", "the next idiom", "an unknown ASCII word", "the key alone"},
         Version::quick},
        {"assert_word",
         "bvek",
         {t_text, t_class_l, t_perl},
         "lexical/word_facts/entries.cpp",
         {"a class", "an ampersand before a letter", "no class left"},
         Version::quick},
        {"assert_idiom",
         "bvek",
         {t_idiom_l, t_idiom, t_idiom_l},
         "lexical/numbers/number_words.cpp",
         {"at the end", "before a form that is not longer", "after a longer form"},
         Version::whole},
        {"append_split",
         "bvek",
         {t_strlist, t_strlist, t_strlist},
         "lexical/word_facts/lists.cpp",
         {"nothing left to match", "the same first text"},
         Version::whole},
        {"member_1",
         "global",
         {t_synt, t_synt_list},
         "parser/recognisers/word_lists.cpp",
         {"the first element", "a later element"},
         Version::whole},
        {"member_2",
         "global",
         {t_strlist, t_strllist},
         "parser/recognisers/word_lists.cpp",
         {"the first element", "a later element"},
         Version::whole},
        // Tests and droppers of the parser's leading words, and the surname test, that read no fact
        // or only see that there is none to read.
        {"get_de1_0",
         "global",
         {t_senlist, t_senlist},
         "parser/adverbial_phrases/sentence_initial.cpp",
         {"地 dropped", "no 地"},
         Version::whole},
        {"check_de3",
         "bCEP6",
         {t_text, t_senlist, t_senlist},
         "parser/recognisers/optional_words.cpp",
         {"來得", "得 dropped", "unchanged"},
         Version::whole},
        {"get_all",
         "bCEP6",
         {t_senlist, t_senlist},
         "parser/recognisers/particles.cpp",
         {"所有 人 都", "大家 都"},
         Version::whole},
        {"end_0",
         "global",
         {t_senlist},
         "parser/predicatives/end_tests.cpp",
         {"no words", "者 or 的", "a closing 嗎 or 呢"},
         Version::whole},
        {"comma_or_stop_0",
         "global",
         {t_synt, t_senlist, t_senlist},
         "parser/noun_phrases/shared_recognisers.cpp",
         {"comma", "enumeration comma"},
         Version::quick},
        {"handle_appositive_0",
         "global",
         {t_synt, t_synt, t_text, t_senlist, t_senlist},
         "parser/phrase_noun_phrases/appositions_and_reversed_pairs.cpp",
         {"a bracketed name",
          "a bracketed noun phrase",
          "a reference after a subject",
          "a bracketed remark",
          "a noun phrase in apposition",
          "nothing attached"},
         Version::quick},
        {"zai_advh_constraint",
         "bCEP0",
         {t_senlist},
         "parser/verb_phrase_support/adverbial_support.cpp",
         {"在 那裡", "any other"},
         Version::whole},
        {"cls_advs_cons",
         "bCEP1",
         {t_senlist},
         "parser/embedded_clauses/relative_clause_adverbials.cpp",
         {"和", "那一天", "otherwise"},
         Version::whole},
        {"check_pre_adv",
         "bCEP1",
         {t_synt},
         "parser/embedded_clauses/pre_modifier_conditions.cpp",
         {"因 or 因為", "otherwise"},
         Version::whole},
        {"adjective_de_cons",
         "bCEP1",
         {t_text, t_senlist},
         "parser/embedded_clauses/pre_modifier_conditions.cpp",
         {"an adjective of letter t before 的", "otherwise"},
         Version::quick},
        {"bu_cheng",
         "bCEP3",
         {t_senlist},
         "parser/attributes/adverb_runs.cpp",
         {"不 成", "不了"},
         Version::whole},
        {"multi_cons",
         "bCEP4",
         {t_text, t_senlist},
         "parser/noun_phrases/shared_recognisers.cpp",
         {"不 before 同", "otherwise"},
         Version::whole},
        {"aux_cls_cons",
         "bCEP5",
         {t_senlist, t_text},
         "parser/verb_phrase_entry/list_operations.cpp",
         {"應能 in a clause", "any other words"},
         Version::quick},
        {"insert_conj",
         "bCEP7",
         {t_text, t_senlist, t_senlist},
         "parser/noun_phrase_lists/separator_tests.cpp",
         {"two hyphens", "plus or minus", "two full-width hyphens", "one hyphen", "a comma and 即"},
         Version::quick},
        {"symbol_process",
         "bCEP7",
         {t_senlist, t_senlist, t_senlist},
         "parser/noun_phrase_lists/separator_tests.cpp",
         {"a bracketed group", "a bracketed group"},
         Version::quick},
        {"get_adj_de_0",
         "global",
         {t_text, t_senlist, t_senlist},
         "parser/noun_phrases/shared_recognisers.cpp",
         {"的 or 之", "the adjective again", "化", "nothing"},
         Version::quick},
        {"is_surname_0",
         "global",
         {t_text},
         "parser/recognisers/look_ahead.cpp",
         {"void letter N", "surname of its own"},
         Version::quick},
        // More refusals and droppers of a word or two, and the joiner before a piece of a sentence.
        {"passive_adjcls_cons",
         "bCEP0",
         {t_text, t_text},
         "parser/verb_phrase_support/start_tests.cpp",
         {"a subject in a clause", "any other"},
         Version::whole},
        {"ph_verb_obj_cons",
         "bCEP0",
         {t_text, t_text},
         "parser/verb_phrase_support/clause_support.cpp",
         {"名列 機會 and 插手 證據", "any other"},
         Version::whole},
        {"cls_comma_cons",
         "bCEP0",
         {t_text, t_senlist},
         "parser/phrase_noun_phrases/module_support.cpp",
         {"擔心 and a comma", "any other"},
         Version::whole},
        {"null_adj_cons",
         "bCEP1",
         {t_text, t_senlist},
         "parser/embedded_clauses/attribute_continuation.cpp",
         {"an owner before 和, 與 or a comma", "otherwise"},
         Version::whole},
        {"yong_constraint",
         "bCEP1",
         {t_text, t_senlist},
         "parser/embedded_clauses/pre_modifier_conditions.cpp",
         {"用 not closed by 的", "otherwise"},
         Version::whole},
        {"live_zai_cons",
         "bCEP1",
         {t_text, t_senlist},
         "parser/embedded_clauses/relative_clause_support.cpp",
         {"居住 or 住 before 在", "otherwise"},
         Version::whole},
        {"cls_object_cons",
         "bCEP5",
         {t_text, t_text, t_senlist},
         "parser/verb_phrase_entry/complement_vetoes.cpp",
         {"請 before a comma", "anything else"},
         Version::whole},
        {"inf_obj_cons",
         "bCEP5",
         {t_text, t_senlist},
         "parser/verb_phrase_entry/complement_vetoes.cpp",
         {"幫助 組織", "anything else"},
         Version::whole},
        {"rid_of_liao_0",
         "global",
         {t_senlist, t_senlist},
         "parser/recognisers/particles.cpp",
         {"dropped", "unchanged"},
         Version::whole},
        {"rid_of_suan_0",
         "global",
         {t_senlist, t_senlist},
         "parser/post_verbal/clause_boundaries.cpp",
         {"算", "no 算"},
         Version::whole},
        {"pre_adj_begin_0",
         "global",
         {t_senlist, t_senlist},
         "parser/phrase_noun_phrases/module_support.cpp",
         {"為時 並", "是", "nothing to drop"},
         Version::whole},
        {"null_or_adv2_0",
         "global",
         {t_synt, t_senlist, t_senlist},
         "parser/adverbials/reason_adverbials.cpp",
         {"也", "none"},
         Version::whole},
        {"rid_of_jiu",
         "bCEP0",
         {t_senlist, t_senlist},
         "parser/verb_phrase_support/start_tests.cpp",
         {"就", "nothing to drop"},
         Version::whole},
        {"form_conj0",
         "bCEP0",
         {t_synt_list, t_synt},
         "parser/sentence_forms/progress_record.cpp",
         {"first piece", "later piece"},
         Version::whole},
        {"change_adverbial",
         "bCEP0",
         {t_synt, t_synt, t_senlist, t_senlist},
         "parser/sentence_forms/subjects_and_tests.cpp",
         {"雖 or 雖然", "unchanged"},
         Version::quick},
        {"no_de_constraint",
         "bCEP1",
         {t_synt},
         "parser/embedded_clauses/relative_clause_support.cpp",
         {"an adjective read as a verb", "otherwise"},
         Version::whole},
        {"liao_cls_cons",
         "bCEP1",
         {t_senlist, t_senlist},
         "parser/embedded_clauses/pre_modifier_conditions.cpp",
         {"a verb with 了 not closed by 的", "otherwise"},
         Version::whole},
        {"form_comma_0",
         "global",
         {t_synt, t_senlist, t_senlist},
         "parser/attributes/shared_word_lists.cpp",
         {"a comma", "no comma"},
         Version::whole},
        {"null_advh_cons",
         "bCEP0",
         {t_senlist},
         "parser/sentence_forms/progress_record.cpp",
         {"nothing left and no colon", "otherwise"},
         Version::quick},
        {"month_day_cons",
         "bCEP3",
         {t_synt},
         "parser/head_adverbials/phrase_constraints.cpp",
         {"a day or a month with modifiers", "otherwise"},
         Version::whole},
        {"rid_of_qu",
         "bCEP0",
         {t_senlist, t_senlist},
         "parser/sentence_forms/word_droppers.cpp",
         {"listed word dropped", "unchanged"},
         Version::whole},
        {"rid_of_huan",
         "bCEP0",
         {t_senlist, t_senlist},
         "parser/sentence_forms/word_droppers.cpp",
         {"listed word dropped", "unchanged"},
         Version::whole},
        {"rid_of_void",
         "bCEP5",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_droppers.cpp",
         {"a droppable word", "nothing to drop"},
         Version::whole},
        {"rid_of_hao",
         "bCEP5",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_droppers.cpp",
         {"a droppable word", "nothing to drop"},
         Version::whole},
        {"rid_of_huan",
         "bCEP5",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_droppers.cpp",
         {"a droppable word", "nothing to drop"},
         Version::whole},
        {"get_conj_comma",
         "bCEP1",
         {t_senlist, t_senlist},
         "parser/embedded_clauses/relative_clause_support.cpp",
         {"a comma before a coordinating word", "unchanged"},
         Version::whole},
        {"check_liao",
         "bCEP4",
         {t_text, t_senlist, t_senlist},
         "parser/verb_groups/verb_series.cpp",
         {"了", "none"},
         Version::whole},
        {"get_interpreter_0",
         "global",
         {t_senlist, t_senlist, t_synt_list, t_synt_list},
         "parser/driver/corpus_interpreter.cpp",
         {"end of the pattern",
          "comma",
          "any noun but these",
          "this noun",
          "this verb",
          "this adjective",
          "this adverb",
          "key word",
          "noun phrases of a noun letter",
          "noun phrase of a letter up to a key",
          "noun phrase of a letter",
          "noun phrases headed by one of these",
          "noun phrase headed by one of these",
          "verb phrase on one of these verbs",
          "one of these adverbs",
          "one of these adjectives",
          "one of these conjunctions",
          "vp1 verb phrase on one of these verbs",
          "one of these nouns",
          "one of these verbs",
          "noun phrases",
          "noun phrase",
          "verb phrase up to 的",
          "verb phrase up to a key",
          "verb phrase",
          "verb phrases up to , and a verb",
          "verb phrases with 把",
          "verb phrases up to , and an adverb",
          "verb phrases",
          "adverbial phrase",
          "a verb",
          "a verb group",
          "a noun",
          "an adjective",
          "an adverb",
          "a verb group on one of these verbs",
          "this conjunction",
          "this preposition",
          "this auxiliary"},
         Version::quick},
        {"append",
         "bCEP0",
         {t_synt_list, t_synt_list, t_synt_list},
         "parser/driver/run_control.cpp",
         {"nothing in front", "one in front"},
         Version::whole},
        {"append",
         "bCEP0",
         {t_senlist, t_senlist, t_senlist},
         "parser/driver/run_control.cpp",
         {"nothing in front", "one in front"},
         Version::whole},
        {"append",
         "bCEP3",
         {t_senlist, t_senlist, t_senlist},
         "parser/head_adverbials/word_lists.cpp",
         {"empty front", "one more"},
         Version::whole},
        {"append",
         "bCEP3",
         {t_synt_list, t_synt_list, t_synt_list},
         "parser/head_adverbials/word_lists.cpp",
         {"empty front", "one more"},
         Version::whole},
        // Generation and the lexical stage.
        {"append",
         "bCET0",
         {t_synt_list, t_synt, t_synt_list, t_synt_list},
         "generation/driver/lists.cpp",
         {"the tail follows the first item", "further on"},
         Version::whole},
        {"append",
         "bCET1",
         {t_synt_list, t_synt_list, t_synt_list},
         "generation/attributes/lists.cpp",
         {"empty front", "one more item"},
         Version::whole},
        {"only_adj",
         "bCET0",
         {t_synt_list},
         "generation/noun_phrases/plural_lists.cpp",
         {"an attribute of another kind", "otherwise"},
         Version::whole},
        {"only_adj",
         "bCET2",
         {t_synt_list},
         "generation/noun_phrases/attribute_tests.cpp",
         {"an attribute of another kind", "otherwise"},
         Version::whole},
        {"list_advh_cons",
         "bCET0",
         {t_synt},
         "generation/phrase_lists/regrouping.cpp",
         {"what X is that", "any other adverbial"},
         Version::whole},
        {"member",
         "bCET2",
         {t_synt, t_synt_list},
         "generation/verb_phrases/support.cpp",
         {"an equal element"},
         Version::whole},
        {"get_vp0_attr",
         "bCET2",
         {t_text, t_text},
         "generation/verb_phrases/active_support.cpp",
         {"an adjective clause", "otherwise"},
         Version::whole},
        {"get_compare_flag",
         "bCET2",
         {t_synt, t_text},
         "generation/verb_phrases/active_support.cpp",
         {"a 比 phrase", "none"},
         Version::whole},
        {"omit_comma",
         "bCET2",
         {t_synt_list, t_synt_list},
         "generation/verb_phrases/support.cpp",
         {"a leading comma", "none"},
         Version::whole},
        {"long_np",
         "bCET2",
         {t_synt_list},
         "generation/verb_phrases/support.cpp",
         {"an attribute on a participle phrase"},
         Version::whole},
        {"is_adj_phrase",
         "bCET1",
         {t_synt},
         "generation/attributes/entry.cpp",
         {"postposition attribute", "adjective phrase"},
         Version::whole},
        {"member_class",
         "bvek",
         {t_integer, t_mean_l, t_class_l},
         "lexical/word_facts/lists.cpp",
         {"this class", "further on"},
         Version::whole},
        {"fetch_clause_adj",
         "bCET1",
         {t_synt_list, t_synt_list, t_synt_list},
         "generation/attributes/relative_clauses.cpp",
         {"no attributes",
          "two clauses and a conjunction",
          "two clauses side by side",
          "one clause",
          "another item"},
         Version::whole},
        {"app_pre_adv_0",
         "global",
         {t_synt, t_text, t_text, t_text},
         "generation/driver/sentence_assembly.cpp",
         {"an adverbial without English",
          "the more, not",
          "an adverb that takes no comma",
          "a comma after the adverbial",
          "the adverbial has its comma"},
         Version::whole},
        {"cut_at_mark",
         "bCET2",
         {t_text, t_text, t_text},
         "generation/verb_phrases/support.cpp",
         {"need ~ inevitably", "no mark"},
         Version::whole},
        {"get_2parts_eng",
         "bCET2",
         {t_text, t_text, t_text, t_text},
         "generation/verb_phrases/support.cpp",
         {"a mark after the prefix", "a text without the prefix"},
         Version::whole},
        {"get_last_adverb_0",
         "global",
         {t_synt_list, t_text},
         "generation/word_forms/verb_group.cpp",
         {"the last item is an adverb", "no items", "further on"},
         Version::whole},
        {"get_voice1",
         "bCET0",
         {t_text, t_text, t_text, t_text, t_text, t_text},
         "generation/word_forms/verb_group.cpp",
         {"the perfect", "the form asked for"},
         Version::whole},
        {"arrange_advs_meaning",
         "bCET0",
         {t_text, t_text, t_text, t_text},
         "generation/word_forms/verb_group.cpp",
         {"after a form of be", "before the verb"},
         Version::whole},
        {"del_comma",
         "bCET0",
         {t_text, t_text},
         "generation/driver/sentence_assembly.cpp",
         {"a comma at the very end", "no comma at the end"},
         Version::whole},
        {"change_first_capital",
         "bCET0",
         {t_text, t_text},
         "generation/driver/sentence_assembly.cpp",
         {"the first letter in upper case"},
         Version::whole},
        {"del_in",
         "bCET2",
         {t_text, t_text, t_text},
         "generation/noun_phrases/attribute_tests.cpp",
         {"in under 在", "otherwise"},
         Version::whole},
        {"a_constraint",
         "bCET2",
         {t_synt},
         "generation/noun_phrases/determiners.cpp",
         {"first adjective of one, that or this", "otherwise"},
         Version::whole},
        {"phrase_end",
         "bvek",
         {t_strlist},
         "lexical/word_facts/conditions.cpp",
         {"no words left", "a comma or ^ next"},
         Version::whole},
        {"length_english",
         "bTALMO32n",
         {t_text, t_integer, t_text},
         "engine/api/rules/driver.cpp",
         {"short enough", "cut to the maximum"},
         Version::whole},
        {"frontrest",
         "bvek",
         {t_text, t_text, t_text, t_text},
         "lexical/keys/key_list.cpp",
         {"a percent sign", "a thousands group", "the token alone"},
         Version::whole},
        {"rid_of_tail",
         "bvek",
         {t_text, t_text, t_text},
         "lexical/keys/key_list.cpp",
         {"a trailing repetition", "none left"},
         Version::whole},
        {"last",
         "bCEP5",
         {t_senlist, t_sen},
         "parser/verb_phrase_entry/structure_operations.cpp",
         {"a later item", "the only item"},
         Version::whole},
        {"form_flag",
         "bCET1",
         {t_integer, t_integer, t_integer, t_integer, t_integer},
         "generation/attributes/attribute_lists.cpp",
         {"before the noun", "behind the noun"},
         Version::whole},
        {"last_adverb",
         "bCEP5",
         {t_synt_list, t_text},
         "parser/verb_phrase_entry/structure_operations.cpp",
         {"a last adverb", "a later item", "a last verb"},
         Version::whole},
        {"change_form0_0",
         "global",
         {t_synt, t_text, t_text, t_text, t_text},
         "generation/word_forms/inflection.cpp",
         {"a blank meaning",
          "verbs joined by and",
          "participle of the meaning that fits the subject",
          "a meaning that is its own participle",
          "a stored verb form",
          "the first word of a verb meaning",
          "comparative after a degree word",
          "superlative after 最",
          "those",
          "the Olympic Games",
          "a pronoun as predicative",
          "the suffix rules"},
         Version::quick},
        {"get_pre_advs",
         "bCET2",
         {t_synt, t_synt, t_synt},
         "generation/verb_phrases/adverb_placement.cpp",
         {"no adverbs", "reorder, then scan"},
         Version::quick},
        {"get_verbs_advs",
         "bCET2",
         {t_synt, t_synt, t_synt},
         "generation/verb_phrases/adverb_placement.cpp",
         {"adverbs between auxiliary and verb", "an adverb before the verb", "nothing to take"},
         Version::quick},
        {"is_quantifier",
         "bCET2",
         {t_text},
         "generation/noun_phrases/attribute_tests.cpp",
         {"quantity noun", "one of, a copy of"},
         Version::quick},
        {"tran_adjs_0",
         "global",
         {t_synt, t_text, t_text, t_text, t_text, t_text, t_integer, t_integer},
         "generation/attributes/entry.cpp",
         {"no attributes",
          "quantifier after a noun-featured adjective",
          "postposition attribute before a 的 clause",
          "passive relative clause beside an adjective phrase",
          "general list"},
         Version::quick},
        {"get_first_adj",
         "bCET2",
         {t_synt, t_text},
         "generation/noun_phrases/attribute_tests.cpp",
         {"bare adjectives", "adjective phrases"},
         Version::quick},
        {"limit_word",
         "bvek",
         {t_text, t_text, t_text},
         "lexical/word_facts/limits.cpp",
         {"aspect particle after a transitive verb",
          "性 after an adjective",
          "性 after a noun",
          "們 after a noun",
          "a year",
          "a place before a title",
          "a verb with 所",
          "之 after 將 or 使",
          "a comparative with a degree word",
          "any other pair"},
         Version::quick},
        {"handle_surname",
         "bvek",
         {t_senlist},
         "lexical/names/names.cpp",
         {"six syllables around a dot",
          "five syllables around a dot",
          "surname and two characters",
          "surname and one character",
          "姓 before a surname",
          "a lone surname",
          "any other item",
          "the end of the list"},
         Version::quick},
        // The noun recogniser's test of the words after a dictionary noun, for a noun that none of
        // its rules names.
        {"noun_constraint",
         "bCEP6",
         {t_text, t_senlist},
         "parser/recognisers/noun_constraints.cpp",
         {"高度 before a verb",
          "國 產 before a product",
          "可能 before a verb",
          "/ before a noun or an adjective",
          "adjective, adjective and /",
          "adjective before /",
          "verb before 不 到",
          "簽 before 過 or 了",
          "determiner or verb before a noun",
          "希望 before a verb",
          "會 before a verb",
          "noun of letter m before 產品",
          "一點 before a noun",
          "地 as the adverbial particle",
          "像 before a noun",
          "不同 before a noun or an adjective",
          "verb before 得 and an adverb",
          "verb before 得很",
          "adverb before 地",
          "accepted"},
         Version::quick},
        // The search for the 的 that closes a prepositional attribute, where no adjective may lead.
        {"search_prep_de",
         "bCEP4",
         {t_senlist, t_senlist, t_senlist},
         "parser/noun_phrases/attribute_tests.cpp",
         {"an adjective with its own 的", "an adjective before a comma", "the first 的"},
         Version::quick},
        // Small tests of a word or two, by its reads and feature tests.
        {"noun_or_aux",
         "bCEP1",
         {t_text},
         "parser/embedded_clauses/pre_modifier_conditions.cpp",
         {"an auxiliary", "a noun"},
         Version::whole},
        {"first_adj_cons",
         "bCEP1",
         {t_senlist},
         "parser/embedded_clauses/attribute_words.cpp",
         {"a person", "otherwise"},
         Version::whole},
        {"is_name_cons",
         "bCEP5",
         {t_text, t_senlist},
         "parser/verb_phrase_entry/entry_vetoes.cpp",
         {"a surname and its name", "anything else"},
         Version::whole},
        {"cls_constraint",
         "bCEP5",
         {t_text, t_text},
         "parser/verb_phrase_entry/list_operations.cpp",
         {"verb that cannot head a clause", "所 verb in a clause", "any other verb"},
         Version::whole},
        {"zhang_constraint",
         "bCEP5",
         {t_text, t_text},
         "parser/verb_phrase_entry/complement_vetoes.cpp",
         {"長 after a subject that cannot grow", "anything else"},
         Version::whole},
        {"f_or_h",
         "bCEP0",
         {t_text},
         "parser/phrase_noun_phrases/attribute_support.cpp",
         {"the letter f", "the letter h"},
         Version::whole},
        {"adj_prior_cons",
         "bCEP0",
         {t_senlist},
         "parser/phrase_noun_phrases/attribute_support.cpp",
         {"所有 a noun 的", "any other"},
         Version::whole},
        {"cls_verb_cons",
         "bCEP0",
         {t_text, t_text},
         "parser/phrase_noun_phrases/module_support.cpp",
         {"a verb with the letter p in a clause", "any other"},
         Version::whole},
        {"rev_np_cons",
         "bCEP7",
         {t_text},
         "parser/noun_phrase_lists/postposed_adjectives.cpp",
         {"a noun that is an adjective", "a place", "otherwise"},
         Version::whole},
        {"surname_cons",
         "bCEP7",
         {t_senlist},
         "parser/noun_phrase_lists/sequence_tests.cpp",
         {"a surname first", "otherwise"},
         Version::whole},
        {"is_surname0",
         "bCEP6",
         {t_text},
         "parser/recognisers/noun_constraints.cpp",
         {"no noun reading", "張 or 王"},
         Version::whole},
        {"check_void",
         "bCEP6",
         {t_text, t_text},
         "parser/recognisers/noun_constraints.cpp",
         {"surname that is no noun", "last character with a void reading"},
         Version::whole},
        {"real_adj_cons",
         "bCEP4",
         {t_text},
         "parser/noun_phrases/attribute_tests.cpp",
         {"a true adjective", "otherwise"},
         Version::whole},
        {"last_or_n_phrase",
         "bCET3",
         {t_synt_list, t_synt},
         "generation/word_forms/feature_tests.cpp",
         {"or and the last item", "further on"},
         Version::whole},
        {"adj_adverbs",
         "bCEP7",
         {t_synt_list, t_senlist, t_senlist},
         "parser/attributes/predicative_adjectives.cpp",
         {"a word before 又", "an adverb", "no adverb"},
         Version::quick},
        {"subject_np_cons",
         "bCEP4",
         {t_text, t_text, t_senlist},
         "parser/noun_phrases/noun_phrase_constructions.cpp",
         {"time and intention words as subject",
          "要求 and its kin without a copula",
          "a verb before 到",
          "otherwise"},
         Version::quick},
        {"rev_adj_ph_0",
         "global",
         {t_synt, t_senlist, t_senlist},
         "parser/phrase_noun_phrases/modifier_guards.cpp",
         {"a degree adverb and an adjective", "one of six adjectives"},
         Version::whole},
        {"noun_rev_cons",
         "bCEP7",
         {t_text},
         "parser/noun_phrase_lists/postposed_adjectives.cpp",
         {"an adjective that is a noun", "otherwise"},
         Version::whole},
        {"no_cls_vp0_cons",
         "bCEP5",
         {t_text, t_text},
         "parser/verb_phrase_entry/list_operations.cpp",
         {"發生 outside a clause", "verbs that a clause cannot end in", "any other verb"},
         Version::whole},
        {"rid_of_yao",
         "bCEP5",
         {t_senlist, t_senlist},
         "parser/verb_phrase_entry/word_droppers.cpp",
         {"要", "the words unchanged"},
         Version::quick},
        {"adj_adverbs_cons",
         "bCEP7",
         {t_senlist},
         "parser/attributes/predicative_adjectives.cpp",
         {"an adverb is read", "otherwise"},
         Version::whole},
        {"is_first_adj",
         "bCET1",
         {t_synt},
         "generation/attributes/ordering.cpp",
         {"adjective", "adjective attribute"},
         Version::whole},
    };
    auto ends_with = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0 &&
               (text.size() == end.size() || text[text.size() - end.size() - 1] == '/');
    };
    for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
        const RelationDecl& relation = d_.relations[r];
        if (relation.native) continue;
        for (const Known& k : known) {
            if (relation.name != k.name || relation.module != k.module || relation.types != k.types ||
                relation.rules.size() != k.rules.size())
                continue;
            // Of a relation with two flows, only the one that produces the arguments has a quick
            // version, and none has a whole one.
            if (has_both(relation) && k.version == Version::whole) continue;
            bool same = true;
            for (std::size_t i = 0; i < k.rules.size() && same; ++i) {
                same = relation.rules[i].name == k.rules[i] && ends_with(relation.rules[i].file, k.file);
            }
            if (!same) continue;
            if (k.version == Version::whole)
                native_versions_[r] = 0;  // numbered once every relation has its index
            else
                quick_versions_.insert(r);
        }
    }
    // The C++ versions that make the C++ feature test's reads: a program with rules of its own for
    // that test keeps their rules too.
    auto named = [&](std::string_view name) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == name && d_.relations[r].module == "global")
                return static_cast<std::int32_t>(r);
        }
        return -1;
    };
    const std::int32_t feature = named("replaced_by_dic_0");
    if (feature < 0 || !native_versions_.count(static_cast<std::uint32_t>(feature))) {
        for (std::string_view name : {"is_title_0",      "is_date_noun_0",     "search_adj_de",
                                      "get_cons_list_0", "is_past_0",          "adjs_noun_constraint_0",
                                      "noun_constraint", "first_adj_cons",     "is_name_cons",
                                      "cls_constraint",  "zhang_constraint",   "f_or_h",
                                      "cls_verb_cons",   "rev_np_cons",        "surname_cons",
                                      "is_first_adj",    "adj_adverbs",        "adj_adverbs_cons",
                                      "no_cls_vp0_cons", "adj_meeting_cons_0", "is_quantifier"}) {
            for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
                if (d_.relations[r].name == name) {
                    native_versions_.erase(r);
                    quick_versions_.erase(r);
                }
            }
        }
    }
    // Dropping 是 or a concessive conjunction, the conjunction that opens an adverbial clause, the
    // optional auxiliary and the meeting test of an attribute ask the conjunction and auxiliary
    // recognisers' C++ versions, and the meeting test reads the next word as the next-word test's
    // C++ version does.
    for (const auto& [version, asked] : {std::pair{"rid_of_shi_0", "conjunction_0"},
                                         std::pair{"rid_of_advh_conj_0", "conjunction_0"},
                                         std::pair{"get_adv_conj", "conjunction_0"},
                                         std::pair{"get_auxiliary_0", "auxiliary_0"},
                                         std::pair{"adj_meeting_cons_0", "handle_word_0"},
                                         std::pair{"adj_meeting_cons_0", "auxiliary_0"}}) {
        const std::int32_t needed = named(asked);
        if (needed >= 0 && quick_versions_.count(static_cast<std::uint32_t>(needed))) continue;
        const std::int32_t quick = named(version);
        if (quick >= 0) quick_versions_.erase(static_cast<std::uint32_t>(quick));
    }
    // The optional preposition of comparison asks the preposition recogniser's C++ version.
    const std::int32_t preposition_quick = named("preposition_0");
    if (preposition_quick < 0 || !quick_versions_.count(static_cast<std::uint32_t>(preposition_quick))) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == "null_or_prep" && d_.relations[r].module == "bCEP5")
                quick_versions_.erase(r);
        }
    }
    // The refusal of a true adjective asks the true-adjective test's C++ version.
    const std::int32_t true_adjective = named("real_adj_0");
    if (true_adjective < 0 || !native_versions_.count(static_cast<std::uint32_t>(true_adjective))) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == "real_adj_cons") native_versions_.erase(r);
        }
    }
    // The past test's C++ version finds head verbs as get_verb_0's does.
    const std::int32_t head_verb = named("get_verb_0");
    if (head_verb < 0 || !native_versions_.count(static_cast<std::uint32_t>(head_verb))) {
        const std::int32_t past = named("is_past_0");
        if (past >= 0) native_versions_.erase(static_cast<std::uint32_t>(past));
    }
    // The word at a key is settled with the quick versions of the idiom match, the number English
    // and the entry's record, as the rules would call them.
    auto quick_in_lexicon = [&](std::string_view name) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == name && d_.relations[r].module == "bvek")
                return quick_versions_.count(r) != 0;
        }
        return false;
    };
    // The inflection of nouns and adjectives answers as the suffix rules and the stored plural do.
    auto rules_are = [&](std::string_view module,
                         std::string_view name,
                         const std::string& file,
                         std::initializer_list<std::string_view>
                             rules) {
        for (const RelationDecl& relation : d_.relations) {
            if (relation.name != name || relation.module != module) continue;
            if (relation.rules.size() != rules.size()) return false;
            std::size_t i = 0;
            for (std::string_view rule : rules) {
                if (relation.rules[i].name != rule || !ends_with(relation.rules[i].file, file)) return false;
                ++i;
            }
            return true;
        }
        return false;
    };
    const std::string inflection = "generation/word_forms/inflection.cpp";
    if (!rules_are("bCET3",
                   "change_form",
                   inflection,
                   {"object form of a pronoun",
                    "a stored plural",
                    "a spelled plural",
                    "a noun in any other form",
                    "an irregular verb form",
                    "present of a consonant and y",
                    "present in es",
                    "present in s",
                    "a spelled present participle",
                    "a spelled past participle",
                    "a verb in any other form",
                    "a stored comparative",
                    "a comparing adjective",
                    "more or most",
                    "a stored superlative",
                    "a comparing adjective",
                    "more or most",
                    "an adjective in any other form"}) ||
        !rules_are("bCET3", "irre_noun", inflection, {"a meaning marked as the plural"})) {
        const std::int32_t inflect = named("change_form0_0");
        if (inflect >= 0) quick_versions_.erase(static_cast<std::uint32_t>(inflect));
    }
    // The word limits of a plain pair record the trimmed word as the withdrawal's rules do, and
    // make the C++ feature test's reads.
    if (feature < 0 || !native_versions_.count(static_cast<std::uint32_t>(feature)) ||
        !rules_are("bvek",
                   "limit_retract",
                   "lexical/word_facts/withdrawals.cpp",
                   {"first time", "nothing to withdraw, or dealt with before"})) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == "limit_word" && d_.relations[r].module == "bvek")
                quick_versions_.erase(r);
        }
    }
    // The name pass asks the surname and name-character tests as their rules do, and the C++
    // feature test.
    const std::string names = "lexical/names/names.cpp";
    if (feature < 0 || !native_versions_.count(static_cast<std::uint32_t>(feature)) ||
        !rules_are("bvek", "is_surname", names, {"a marked surname", "a fixed surname"}) ||
        !rules_are("bvek",
                   "name_constraint",
                   names,
                   {"an auxiliary", "a verb", "an adverb", "a number", "any other character"})) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == "handle_surname" && d_.relations[r].module == "bvek")
                quick_versions_.erase(r);
        }
    }
    if (!quick_in_lexicon("eqq_word") || !quick_in_lexicon("change_num") ||
        !quick_in_lexicon("assert_word")) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == "handle_word" && d_.relations[r].module == "bvek")
                quick_versions_.erase(r);
        }
    }
}

CompiledProgram ProgramCompiler::run() {
    find_replacements();
    find_native_versions();
    program_.code.push_back(op_fail);  // offset 0 is never a rule: a return address of 0 ends a query
    // Every relation gets its program index before any code refers to it.
    for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
        const RelationDecl& relation = d_.relations[r];
        std::vector<bool> flows = {false};
        if (has_both(relation) && !relation.native) flows.push_back(true);
        for (bool both_given : flows) {
            variant_index_[{r, both_given}] = static_cast<std::uint32_t>(variants_.size());
            variants_.push_back({r, both_given});
            CompiledRelation compiled;
            compiled.name = relation.name + (both_given ? "/in" : "");
            compiled.module = relation.module;
            compiled.types = relation.types;
            compiled.native = relation.native;
            for (std::size_t i = 0; i < relation.flows.size(); ++i) {
                if (relation.flows[i] == Flow::in || (relation.flows[i] == Flow::both && both_given)) {
                    compiled.given_mask |= 1u << i;
                }
            }
            if (relation.native)
                compiled.native_symbol = "talmo::natives::" + relation.module + "::" + relation.name;
            if (quick_versions_.count(r) && !both_given) {
                compiled.quick_symbol =
                    "talmo::natives::" + relation.module + "::" + relation.name + "_quick";
                native_index(compiled.quick_symbol);
            }
            program_.relations.push_back(std::move(compiled));
        }
    }
    for (auto& [r, id] : native_versions_) {
        const RelationDecl& relation = d_.relations[r];
        id = static_cast<std::uint32_t>(program_.relations.size());
        CompiledRelation compiled;
        compiled.name = relation.name + "/native";
        compiled.module = relation.module;
        compiled.types = relation.types;
        for (std::size_t i = 0; i < relation.flows.size(); ++i) {
            if (relation.flows[i] == Flow::in) compiled.given_mask |= 1u << i;
        }
        compiled.frame_slots = static_cast<std::uint32_t>(relation.types.size());
        compiled.native = true;
        compiled.native_symbol = "talmo::natives::" + relation.module + "::" + relation.name;
        native_index(compiled.native_symbol);
        program_.relations.push_back(std::move(compiled));
    }
    if (in_list_) {
        in_list_fronts_ = static_cast<std::uint32_t>(program_.relations.size());
        CompiledRelation compiled;
        compiled.name = "in_list/fronts";
        compiled.module = "global";
        compiled.types = {t_text, t_strlist, t_integer, t_integer};
        compiled.given_mask = 0xFu;
        compiled.frame_slots = 4;
        compiled.native = true;
        compiled.native_symbol = "talmo::natives::global::in_list_fronts";
        native_index(compiled.native_symbol);
        program_.relations.push_back(std::move(compiled));
    }
    // Each relation's rules are compiled on their own (their code refers to no place outside
    // itself), then laid out relation by relation so that what a relation calls follows soon
    // after it: code that runs together lies together. The rules stay in the order of the code.
    struct RelationCode {
        std::vector<std::uint32_t> code;
        std::vector<CompiledRule> rules;  // heads counted from the relation's own code
    };
    std::vector<RelationCode> compiled_code(variants_.size());
    for (std::uint32_t v = 0; v < variants_.size(); ++v) {
        const RelationDecl& relation = d_.relations[variants_[v].description_id];
        CompiledRelation& compiled = program_.relations[v];
        if (relation.native) {
            native_index(compiled.native_symbol);
            continue;
        }
        RelationCode& own = compiled_code[v];
        for (const RuleDecl& rule : relation.rules) {
            CompiledRule info{
                v, static_cast<std::uint32_t>(own.code.size()), rule.name, relative(rule.file), rule.line};
            RuleCompiler compiler(*this, relation, rule, variants_[v].both_given);
            std::uint32_t slots = compiler.compile(own.code);
            compiled.frame_slots = std::max(compiled.frame_slots, slots);
            own.rules.push_back(std::move(info));
        }
        compiled.frame_slots = std::max<std::uint32_t>(compiled.frame_slots, compiled.types.size());
    }
    std::vector<bool> placed(variants_.size(), false);
    auto place = [&](std::uint32_t v) {
        placed[v] = true;
        CompiledRelation& compiled = program_.relations[v];
        compiled.first_rule = static_cast<std::uint32_t>(program_.rules.size());
        RelationCode& own = compiled_code[v];
        const auto base = static_cast<std::uint32_t>(program_.code.size());
        program_.code.insert(program_.code.end(), own.code.begin(), own.code.end());
        for (CompiledRule& rule : own.rules) {
            rule.head += base;
            program_.rules.push_back(std::move(rule));
        }
        if (!d_.relations[variants_[v].description_id].native)
            compiled.rule_count = static_cast<std::uint32_t>(program_.rules.size()) - compiled.first_rule;
    };
    // The relations that the code calls, in the order of the calls.
    auto each_call = [&](std::uint32_t v, auto&& visit) {
        const std::vector<std::uint32_t>& code = compiled_code[v].code;
        for (std::size_t pc = 0; pc < code.size(); pc += instruction_length(code, pc, program_.relations)) {
            if (code[pc] == op_call && code[pc + 1] < variants_.size()) visit(code[pc + 1]);
        }
    };
    // Breadth first from each relation that no other calls (those called from outside), then
    // from what only calls among themselves leave over: a relation's callees in the order of its
    // calls right after it, theirs after those.
    std::vector<bool> called(variants_.size(), false);
    for (std::uint32_t v = 0; v < variants_.size(); ++v) {
        each_call(v, [&](std::uint32_t callee) {
            if (callee != v) called[callee] = true;
        });
    }
    std::vector<std::uint32_t> queue;
    for (bool from_called : {false, true}) {
        for (std::uint32_t root = 0; root < variants_.size(); ++root) {
            if (placed[root] || called[root] != from_called) continue;
            place(root);
            queue.assign(1, root);
            for (std::size_t q = 0; q < queue.size(); ++q) {
                each_call(queue[q], [&](std::uint32_t callee) {
                    if (placed[callee]) return;
                    place(callee);
                    queue.push_back(callee);
                });
            }
        }
    }
    program_.constants = constants_.words();
    // A text is read a word at a time, up to three bytes past its NUL: a word of zeros after the
    // last constant keeps that room for a text that ends the area, wherever the area is held.
    program_.constants.push_back(0);
    program_.literals = constants_.literals();
    return std::move(program_);
}

}  // namespace

CompiledProgram compile(const notation::Description& description, const Options& options,
                        std::vector<std::string>& errors) {
    ProgramCompiler compiler(description, options, errors);
    return compiler.run();
}

}  // namespace talmo::compiler
