// Steps of a rule, and the relations, facts and rule groups they belong to.
#pragma once

#include <initializer_list>
#include <source_location>
#include <tuple>
#include <type_traits>

#include "engine/notation/terms.h"

namespace talmo::notation {

class Step {
public:
    explicit constexpr Step(std::uint32_t handle) : handle_(handle) {}
    constexpr std::uint32_t handle() const { return handle_; }

private:
    std::uint32_t handle_;
};

// The rule commit: no later rule of this call is tried, and the alternatives left so far in the
// rule are dropped.
inline constexpr Step commit{commit_step};
inline constexpr Step fail{fail_step};

namespace detail {
Step make_step(StepKind kind, std::uint32_t target, std::initializer_list<std::uint32_t> terms,
               std::initializer_list<Step> children = {});
Step make_step(StepKind kind, std::uint32_t target, const std::uint32_t* terms, std::size_t count);
Step retarget(Step step, StepKind kind);
}  // namespace detail

// Match, build or test: either side may be the pattern.
template <class T>
Step operator==(const Term<T>& a, const std::type_identity_t<Term<T>>& b) {
    return detail::make_step(StepKind::equal, 0, {a.handle(), b.handle()});
}
template <class T>
Step operator!=(const Term<T>& a, const std::type_identity_t<Term<T>>& b) {
    return detail::make_step(StepKind::not_equal, 0, {a.handle(), b.handle()});
}

template <class T>
concept Ordered = std::is_same_v<T, Int> || std::is_same_v<T, Char> || std::is_same_v<T, Real>;

template <Ordered T>
Step operator<(const Term<T>& a, const std::type_identity_t<Term<T>>& b) {
    return detail::make_step(
        StepKind::compare, static_cast<std::uint32_t>(CompareOp::less), {a.handle(), b.handle()});
}
template <Ordered T>
Step operator<=(const Term<T>& a, const std::type_identity_t<Term<T>>& b) {
    return detail::make_step(
        StepKind::compare, static_cast<std::uint32_t>(CompareOp::less_equal), {a.handle(), b.handle()});
}
template <Ordered T>
Step operator>(const Term<T>& a, const std::type_identity_t<Term<T>>& b) {
    return detail::make_step(
        StepKind::compare, static_cast<std::uint32_t>(CompareOp::greater), {a.handle(), b.handle()});
}
template <Ordered T>
Step operator>=(const Term<T>& a, const std::type_identity_t<Term<T>>& b) {
    return detail::make_step(
        StepKind::compare, static_cast<std::uint32_t>(CompareOp::greater_equal), {a.handle(), b.handle()});
}

// The steps in order, as one step: to negate a conjunction, `!all({...})`.
inline Step all(std::initializer_list<Step> steps) {
    return detail::make_step(StepKind::conjunction, 0, {}, steps);
}
// The first solution of the steps only; the relation's later rules stay available.
inline Step once(std::initializer_list<Step> steps) {
    return detail::make_step(StepKind::once, 0, {}, steps);
}
// Succeeds, binding nothing, when the step has no solution.
inline Step operator!(Step step) { return detail::make_step(StepKind::negation, 0, {}, {step}); }

// Every solution of the steps, as the list of Item's values in the order found.
template <class T>
Step collect(const Term<T>& item, std::initializer_list<Step> steps,
             const std::type_identity_t<Term<List<T>>>& result) {
    return detail::make_step(StepKind::collect, 0, {item.handle(), result.handle()}, steps);
}

// Marks name a choice point; cutting back to one keeps only what is older.
inline Step take_mark(const Var<Int>& mark) {
    return detail::make_step(StepKind::take_mark, 0, {mark.handle()});
}
inline Step cut_to(const Term<Int>& mark) { return detail::make_step(StepKind::cut_to, 0, {mark.handle()}); }
// Cut back to the mark, then fail into the marked choice point itself.
inline Step abort_to(const Term<Int>& mark) {
    return detail::make_step(StepKind::abort_to, 0, {mark.handle()});
}

// A relation argument: given at the call, produced by it, or either (two flows of one relation).
template <class T>
struct In {
    using type = T;
    static constexpr Flow flow = Flow::in;
};
template <class T>
struct Out {
    using type = T;
    static constexpr Flow flow = Flow::out;
};
template <class T>
struct Both {
    using type = T;
    static constexpr Flow flow = Flow::both;
};

template <bool Native, class... Args>
class RelationBase {
public:
    using Variables = std::tuple<Var<typename Args::type>...>;
    static constexpr std::size_t arity = sizeof...(Args);

    constexpr RelationBase(const char* name, const Module& module = global_module)
        : name_(name), module_(&module) {}

    Step operator()(Term<typename Args::type>... args) const {
        return detail::make_step(StepKind::call, id(), {args.handle()...});
    }

    std::uint32_t id() const {
        return Description::current().relation_id(
            this, name_, *module_, {Args::type::id...}, {Args::flow...}, Native);
    }
    const char* name() const { return name_; }

private:
    const char* name_;
    const Module* module_;
};

// A relation defined by ordered rules.
template <class... Args>
using Relation = RelationBase<false, Args...>;

// A relation written in C++ as a function with at most one answer, found by the program under
// talmo::natives::<module>::<name>.
template <class... Args>
using Native = RelationBase<true, Args...>;

// A kind of fact, read by calling it; add_last, add_first, add_last_new, add_first_new and remove
// take a call of it.
template <class... Args>
class Fact {
public:
    explicit constexpr Fact(FactKind kind) : kind_(kind) {}

    Step operator()(Term<Args>... args) const {
        return detail::make_step(StepKind::fact_read, kind_, {args.handle()...});
    }
    FactKind kind() const { return kind_; }

private:
    FactKind kind_;
};

inline Step add_last(Step fact) { return detail::retarget(fact, StepKind::fact_add_last); }
inline Step add_first(Step fact) { return detail::retarget(fact, StepKind::fact_add_first); }
// Adds the fact at the end unless one equal to it in every argument is there already; holds
// either way. Finding it there changes no fact, so a call that only finds its facts there still
// counts as one that changed none.
inline Step add_last_new(Step fact) { return detail::retarget(fact, StepKind::fact_add_last_new); }
// The same at the front.
inline Step add_first_new(Step fact) { return detail::retarget(fact, StepKind::fact_add_first_new); }
// Removes the first matching fact; backtracked into, it removes the next match.
inline Step remove(Step fact) { return detail::retarget(fact, StepKind::fact_remove); }
template <class... Args>
Step remove_all(const Fact<Args...>& kind) {
    return detail::make_step(StepKind::fact_remove_kind, kind.kind(), {});
}
inline Step clear(Section section) {
    return detail::make_step(StepKind::fact_clear_section, static_cast<std::uint32_t>(section), {});
}

namespace detail {
void add_rule(std::uint32_t relation, const char* name, std::source_location where,
              std::vector<std::uint32_t> arguments, std::initializer_list<Step> steps);
void name_stand_in(const void* relation, const char* name, StandIn kind, const char* cpp_file,
                   std::source_location where);
}  // namespace detail

// The rules of one relation, added group by group in the order they are tried.
template <auto& R>
class Rules {
    using RelationType = std::remove_cvref_t<decltype(R)>;

public:
    Rules() : arguments_(make_arguments(std::make_index_sequence<RelationType::arity>{})) {}

    // The relation's arguments as variables, in order.
    typename RelationType::Variables arguments() const { return arguments_; }

    class RuleBuilder {
    public:
        RuleBuilder(const Rules& rules, const char* name, std::source_location where)
            : rules_(rules), name_(name), where_(where) {}
        void operator=(std::initializer_list<Step> steps) {
            detail::add_rule(R.id(), name_, where_, rules_.argument_handles(), steps);
        }

    private:
        const Rules& rules_;
        const char* name_;
        std::source_location where_;
    };

    RuleBuilder rule(const char* name, std::source_location where = std::source_location::current()) const {
        return RuleBuilder(*this, name, where);
    }

    // Says that the relation has a C++ version, written in cpp_file (from the source root), that
    // the normal build runs in place of these rules or asks first (see stand_in below).
    void stand_in(StandIn kind, const char* cpp_file,
                  std::source_location where = std::source_location::current()) const {
        detail::name_stand_in(&R, R.name(), kind, cpp_file, where);
    }

private:
    template <std::size_t... I>
    static typename RelationType::Variables make_arguments(std::index_sequence<I...>) {
        return {std::tuple_element_t<I, typename RelationType::Variables>()...};
    }
    std::vector<std::uint32_t> argument_handles() const {
        return std::apply([](const auto&... var) { return std::vector<std::uint32_t>{var.handle()...}; },
                          arguments_);
    }

    typename RelationType::Variables arguments_;
};

// Says that relation R has a C++ version, written in cpp_file (from the source root), that the
// normal build runs in place of its rules (StandIn::replaces) or asks first, leaving to the rules
// the calls it does not settle (StandIn::answers_first). The reference build runs the rules. A
// group says it with rules.stand_in(...); a group that a helper makes from the relation alone says
// it beside the helper's call. The compiler refuses a naming of a version it does not know, and a
// relation whose known version its group does not name.
template <auto& R>
void stand_in(StandIn kind, const char* cpp_file,
              std::source_location where = std::source_location::current()) {
    detail::name_stand_in(&R, R.name(), kind, cpp_file, where);
}

}  // namespace talmo::notation
