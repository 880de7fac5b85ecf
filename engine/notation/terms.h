// Typed terms of the rule notation: literals, variables, lists and compound terms.
//
// A Term<T> is a 4-byte handle into the description; its C++ type is the value type, so that a
// rule that builds a synt where a text belongs does not compile.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/notation/description.h"

namespace talmo::notation {

// Value types as C++ tags.
struct Int {
    static constexpr TypeId id = t_integer;
};
struct Char {
    static constexpr TypeId id = t_char;
};
struct Real {
    static constexpr TypeId id = t_real;
};
struct Text {
    static constexpr TypeId id = t_text;
};
struct Synt {
    static constexpr TypeId id = t_synt;
};
struct Sen {
    static constexpr TypeId id = t_sen;
};
struct Words {
    static constexpr TypeId id = t_words;
};
struct Classs {
    static constexpr TypeId id = t_classs;
};
struct Mean {
    static constexpr TypeId id = t_mean;
};
struct Idiom {
    static constexpr TypeId id = t_idiom;
};
struct Per {
    static constexpr TypeId id = t_per;
};

template <class Element>
struct List;

template <class Element, TypeId Id>
struct ListOf {
    static constexpr TypeId id = Id;
    using element = Element;
};
template <>
struct List<Synt> : ListOf<Synt, t_synt_list> {};
template <>
struct List<Text> : ListOf<Text, t_strlist> {};
template <>
struct List<List<Text>> : ListOf<List<Text>, t_strllist> {};
template <>
struct List<Sen> : ListOf<Sen, t_senlist> {};
template <>
struct List<List<Sen>> : ListOf<List<Sen>, t_multilist> {};
template <>
struct List<Classs> : ListOf<Classs, t_class_l> {};
template <>
struct List<Mean> : ListOf<Mean, t_mean_l> {};
template <>
struct List<Idiom> : ListOf<Idiom, t_idiom_l> {};
template <>
struct List<Per> : ListOf<Per, t_perl> {};
template <>
struct List<Char> : ListOf<Char, t_clist> {};
template <>
struct List<Int> : ListOf<Int, t_intlist> {};

using SyntList = List<Synt>;
using Strlist = List<Text>;
using Strllist = List<Strlist>;
using Senlist = List<Sen>;
using Multilist = List<Senlist>;
using ClassL = List<Classs>;
using MeanL = List<Mean>;
using IdiomL = List<Idiom>;
using Perl = List<Per>;
using Clist = List<Char>;
using Intlist = List<Int>;

template <class T>
concept ListType = requires {
    typename T::element;
};

// The element type of a list type; a placeholder for the other types.
struct NotAList {};
template <class T>
struct element_of {
    using type = NotAList;
};
template <ListType T>
struct element_of<T> {
    using type = typename T::element;
};

struct Anonymous {};
// Matches anything; in an output place it receives a value that nobody reads.
inline constexpr Anonymous _{};

struct Nil {};
// The empty list of any list type.
inline constexpr Nil nil{};

namespace detail {
std::uint32_t text_literal(const char* utf8);
std::uint32_t integer_literal(std::int64_t value, TypeId type);
std::uint32_t real_literal(double value);
std::uint32_t list_term(TypeId type, const std::uint32_t* items, std::size_t count, std::uint32_t tail);
std::uint32_t nil_term(TypeId type);
std::uint32_t compound_term(TypeId type, std::uint32_t alternative,
                            std::initializer_list<std::uint32_t> args);
std::uint32_t variable_term(TypeId type);
std::uint32_t arithmetic_term(ArithOp op, std::uint32_t left, std::uint32_t right);
}  // namespace detail

template <class T>
class Term {
public:
    using type = T;

    explicit constexpr Term(std::uint32_t handle) : handle_(handle) {}
    constexpr Term(Anonymous) : handle_(anonymous_term) {}
    Term(const char* utf8) requires std::is_same_v<T, Text> : handle_(detail::text_literal(utf8)) {}
    Term(int value) requires std::is_same_v<T, Int> : handle_(detail::integer_literal(value, t_integer)) {}
    Term(char value) requires std::is_same_v<T, Char>
        : handle_(detail::integer_literal(static_cast<unsigned char>(value), t_char)) {}
    Term(double value) requires std::is_same_v<T, Real> : handle_(detail::real_literal(value)) {}
    Term(Nil) requires ListType<T> : handle_(detail::nil_term(T::id)) {}
    Term(std::initializer_list<Term<typename element_of<T>::type>> items) requires ListType<T>
        : handle_(make_list(items)) {}

    constexpr std::uint32_t handle() const { return handle_; }

private:
    static std::uint32_t make_list(std::initializer_list<Term<typename element_of<T>::type>> items) {
        std::vector<std::uint32_t> handles;
        for (const auto& item : items) handles.push_back(item.handle());
        return detail::list_term(T::id, handles.data(), handles.size(), detail::nil_term(T::id));
    }

    std::uint32_t handle_;
};

// A variable: a fresh one each time one is declared. Copies name the same variable.
template <class T>
class Var : public Term<T> {
public:
    Var() : Term<T>(detail::variable_term(T::id)) {}
    explicit Var(std::uint32_t handle) : Term<T>(handle) {}
};

using IntVar = Var<Int>;
using CharVar = Var<Char>;
using RealVar = Var<Real>;
using TextVar = Var<Text>;
using SyntVar = Var<Synt>;
using SyntListVar = Var<SyntList>;
using StrlistVar = Var<Strlist>;
using StrllistVar = Var<Strllist>;
using SenVar = Var<Sen>;
using SenlistVar = Var<Senlist>;
using MultilistVar = Var<Multilist>;
using WordsVar = Var<Words>;
using ClassVar = Var<Classs>;
using ClassLVar = Var<ClassL>;
using MeanVar = Var<Mean>;
using MeanLVar = Var<MeanL>;
using IdiomVar = Var<Idiom>;
using IdiomLVar = Var<IdiomL>;
using PerVar = Var<Per>;
using PerlVar = Var<Perl>;
using ClistVar = Var<Clist>;
using IntlistVar = Var<Intlist>;

// [Head | Tail]
template <ListType L>
Term<L> cons(Term<typename L::element> head, Term<L> tail) {
    std::uint32_t item = head.handle();
    return Term<L>(detail::list_term(L::id, &item, 1, tail.handle()));
}

// A term or variable whose type has a list type; cons(Head, _) and cons(Head, nil) take the list
// type from it. With the list type named, as in cons<Strlist>(_, nil), the plain cons applies.
template <class Head>
concept ListHead = requires {
    typename Head::type;
    List<typename Head::type>::id;
}
&&std::is_base_of_v<Term<typename Head::type>, Head>;

// [Head | _]
template <ListHead Head>
Term<List<typename Head::type>> cons(const Head& head, Anonymous) {
    using L = List<typename Head::type>;
    return cons<L>(head, Term<L>(anonymous_term));
}

// [Head]
template <ListHead Head>
Term<List<typename Head::type>> cons(const Head& head, Nil) {
    using L = List<typename Head::type>;
    return cons<L>(head, Term<L>(nil));
}

// [Items... | Tail]
template <ListType L>
Term<L> list(std::initializer_list<Term<typename L::element>> items, Term<L> tail) {
    std::vector<std::uint32_t> handles;
    for (const auto& item : items) handles.push_back(item.handle());
    return Term<L>(detail::list_term(L::id, handles.data(), handles.size(), tail.handle()));
}

// A compound alternative of type Result with arguments of types Args.
template <class Result, class... Args>
struct Functor {
    std::uint32_t alternative;

    Term<Result> operator()(Term<Args>... args) const {
        return Term<Result>(detail::compound_term(Result::id, alternative, {args.handle()...}));
    }
};

inline Term<Int> operator+(Term<Int> a, Term<Int> b) {
    return Term<Int>(detail::arithmetic_term(ArithOp::add, a.handle(), b.handle()));
}
inline Term<Int> operator-(Term<Int> a, Term<Int> b) {
    return Term<Int>(detail::arithmetic_term(ArithOp::sub, a.handle(), b.handle()));
}
inline Term<Int> operator*(Term<Int> a, Term<Int> b) {
    return Term<Int>(detail::arithmetic_term(ArithOp::mul, a.handle(), b.handle()));
}
inline Term<Int> operator/(Term<Int> a, Term<Int> b) {
    return Term<Int>(detail::arithmetic_term(ArithOp::div, a.handle(), b.handle()));
}
inline Term<Int> operator%(Term<Int> a, Term<Int> b) {
    return Term<Int>(detail::arithmetic_term(ArithOp::mod, a.handle(), b.handle()));
}

}  // namespace talmo::notation
