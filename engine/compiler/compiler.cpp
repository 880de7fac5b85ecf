#include "engine/compiler/compiler.h"

#include <algorithm>
#include <fstream>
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
    // The C++ versions that the rule groups name (rules.stand_in), checked against those the
    // compiler knows, in both builds: a known version of a relation whose rules are in the
    // version's file must be named there, with what it does, and a naming needs a known version
    // written for exactly these rules and defined in the C++ file it gives.
    void check_stand_ins();
    bool written_for(const RelationDecl& relation, const KnownStandIn& known) const;
    std::string cpp_file_mismatch(const StandInDecl& naming, const KnownStandIn& known) const;
    std::map<std::uint32_t, const KnownStandIn*> named_stand_ins_;  // relation -> its checked version
    // Relations called at nearly every word that have a version written in C++ with the same
    // answers, reads and clock use. Their rules stay in the program, under their own name, for
    // callers that run them by name; calls from rules go to the C++ version, a relation of the
    // same name with "/native" added. Only rules whose group names the version qualify: a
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
        for (std::uint32_t s : flattened(rule_.steps)) {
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

    // The steps with every conjunction among them laid out in its place, which is the same code:
    // a rule made of a helper's steps then has the helper's leading tests for its head, and a
    // call that they refuse passes it over before a choice point is made.
    std::vector<std::uint32_t> flattened(const std::vector<std::uint32_t>& steps) const {
        std::vector<std::uint32_t> out;
        for (std::uint32_t s : steps) lay_out(s, out);
        return out;
    }
    void lay_out(std::uint32_t s, std::vector<std::uint32_t>& out) const {
        const StepNode& node = d_.steps[s];
        if (node.kind != StepKind::conjunction) {
            out.push_back(s);
            return;
        }
        for (std::uint32_t i = 0; i < node.child_count; ++i)
            lay_out(d_.step_children[node.first_child + i], out);
    }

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
        if (node.kind == StepKind::fact_add_last || node.kind == StepKind::fact_add_first ||
            node.kind == StepKind::fact_add_last_new || node.kind == StepKind::fact_add_first_new) {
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
            const AddedAt at = node.kind == StepKind::fact_add_first       ? added_first
                               : node.kind == StepKind::fact_add_last_new  ? added_last_if_new
                               : node.kind == StepKind::fact_add_first_new ? added_first_if_new
                                                                           : added_last;
            out.insert(out.end(), {op_fact_add, node.target, at});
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
            case StepKind::fact_add_last_new:
            case StepKind::fact_add_first_new:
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

// Whether a file name, from wherever, is `end` or ends in "/" and `end`.
bool ends_with_path(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0 &&
           (text.size() == end.size() || text[text.size() - end.size() - 1] == '/');
}

std::string qualified(const RelationDecl& relation) {
    return relation.module == "global" ? relation.name : relation.module + "::" + relation.name;
}

const char* doing(StandIn kind) {
    return kind == StandIn::replaces ? "replaces its rules" : "answers calls before its rules";
}

std::string naming_of(StandIn kind) {
    return kind == StandIn::replaces ? "StandIn::replaces" : "StandIn::answers_first";
}

bool ProgramCompiler::written_for(const RelationDecl& relation, const KnownStandIn& known) const {
    if (relation.name != known.name || relation.module != known.module || relation.types != known.types)
        return false;
    // Of a relation with two flows, only the one that produces the arguments has a version that
    // answers first, and none has one that replaces the rules.
    if (has_both(relation) && known.kind == StandIn::replaces) return false;
    bool same = relation.rules.size() == known.rules.size();
    for (std::size_t i = 0; i < known.rules.size() && same; ++i) {
        same = relation.rules[i].name == known.rules[i] && ends_with_path(relation.rules[i].file, known.file);
    }
    return same;
}

std::string ProgramCompiler::cpp_file_mismatch(const StandInDecl& naming, const KnownStandIn& known) const {
    const std::string symbol =
        std::string(known.name) + (known.kind == StandIn::answers_first ? "_quick" : "");
    std::string path = naming.cpp_file;
    if (!options_.root.empty()) path = options_.root + (options_.root.back() == '/' ? "" : "/") + path;
    std::ifstream in(path);
    if (!in) return "its C++ version is named in " + naming.cpp_file + ", which is not there";
    // A definition, not a declaration: the signature of every C++ relation, not ending the line.
    const std::string signature = "bool " + symbol + "(Machine&";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(signature, 0) == 0 && (line.empty() || line.back() != ';')) return {};
    }
    return naming.cpp_file + " does not define " + symbol + ", its C++ version";
}

void ProgramCompiler::check_stand_ins() {
    const std::vector<KnownStandIn>& known = options_.stand_ins ? *options_.stand_ins : engine_stand_ins();
    std::set<const KnownStandIn*> matched;  // the versions whose rules are here
    for (const auto& [declaration, unused] : d_.unused_stand_ins) {
        for (const StandInDecl& naming : unused.second) {
            errors_.push_back(relative(naming.file) + ":" + std::to_string(naming.line) + ": relation " +
                              unused.first + ": names a C++ version of a relation that has no rules");
        }
    }
    for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
        const RelationDecl& relation = d_.relations[r];
        if (relation.native) continue;
        const KnownStandIn* own = nullptr;
        for (const KnownStandIn& k : known) {
            if (written_for(relation, k)) own = &k;
        }
        if (own != nullptr) matched.insert(own);
        if (relation.stand_ins.empty()) {
            if (own == nullptr) continue;
            const RuleDecl& first = relation.rules.front();
            errors_.push_back(relative(first.file) + ":" + std::to_string(first.line) + ": relation " +
                              qualified(relation) + ": its C++ version talmo::natives::" + relation.module +
                              "::" + own->name + (own->kind == StandIn::answers_first ? "_quick " : " ") +
                              doing(own->kind) + ", and their group does not name it: add rules.stand_in(" +
                              naming_of(own->kind) + ", \"the version's file\")");
            continue;
        }
        const StandInDecl& naming = relation.stand_ins.front();
        auto refuse = [&](const StandInDecl& where, const std::string& why) {
            errors_.push_back(relative(where.file) + ":" + std::to_string(where.line) + ": relation " +
                              qualified(relation) + ": " + why);
        };
        for (std::size_t i = 1; i < relation.stand_ins.size(); ++i)
            refuse(relation.stand_ins[i], "a C++ version is named twice");
        if (own == nullptr) {
            // A version of this name whose file holds these rules was written for other rules.
            const bool changed = std::any_of(known.begin(), known.end(), [&](const KnownStandIn& k) {
                return relation.name == k.name && relation.module == k.module &&
                       std::any_of(relation.rules.begin(), relation.rules.end(), [&](const RuleDecl& rule) {
                           return ends_with_path(rule.file, k.file);
                       });
            });
            refuse(
                naming,
                changed
                    ? "names a C++ version written for other rules or arguments than these (as "
                      "engine/compiler/stand_ins.cpp lists them): mend the version and that list with "
                      "the rules"
                    : "names a C++ version that is not there: engine/compiler/stand_ins.cpp lists none for "
                      "its rules");
            continue;
        }
        if (own->kind != naming.kind) {
            refuse(naming,
                   std::string("names a C++ version that ") + doing(naming.kind) + ", but its version " +
                       doing(own->kind) + ": name it with " + naming_of(own->kind));
            continue;
        }
        if (const std::string why = cpp_file_mismatch(naming, *own); !why.empty()) {
            refuse(naming, why);
            continue;
        }
        named_stand_ins_[r] = own;
    }
    if (!options_.whole) return;
    // A version whose rules the program no longer has would otherwise be left out in silence.
    for (const KnownStandIn& k : known) {
        if (matched.count(&k) != 0) continue;
        errors_.push_back(std::string("engine/compiler/stand_ins.cpp: relation ") + k.module + "::" + k.name +
                          ": its C++ version was written for rules that " + k.file +
                          " does not hold: mend the version and that list with the rules");
    }
}

void ProgramCompiler::find_native_versions() {
    if (options_.reference) return;
    for (const auto& [r, known] : named_stand_ins_) {
        if (known->kind == StandIn::replaces)
            native_versions_[r] = 0;  // numbered once every relation has its index
        else
            quick_versions_.insert(r);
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
                if (relation.rules[i].name != rule || !ends_with_path(relation.rules[i].file, file))
                    return false;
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
            if ((d_.relations[r].name == "handle_word" || d_.relations[r].name == "handle_word2") &&
                d_.relations[r].module == "bvek")
                quick_versions_.erase(r);
        }
    }
    // The longer word of a number's own passes the idioms as the quick idiom match fails them.
    if (!quick_in_lexicon("eqq_word")) {
        for (std::uint32_t r = 0; r < d_.relations.size(); ++r) {
            if (d_.relations[r].name == "longer_own_word" && d_.relations[r].module == "bvek")
                quick_versions_.erase(r);
        }
    }
}

CompiledProgram ProgramCompiler::run() {
    find_replacements();
    check_stand_ins();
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
