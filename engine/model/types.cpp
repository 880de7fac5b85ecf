/*
 * Builds the constant table that type_info reads by TypeId: for each value type its kind, its
 * alternatives and their argument types. Small constexpr helpers write the rows, and each compound
 * row holds a span over an array defined above, so those arrays must live as long as the table.
 * Arguments are named by TypeId, not by pointer, which lets types refer to themselves and to each
 * other. Position carries meaning throughout: a row's place is its TypeId, and a place within an
 * array, counted from 1, is the alternative number.
 */
#include "engine/model/types.h"

namespace talmo {
namespace {

constexpr TypeId S = t_synt;
constexpr TypeId L = t_synt_list;
constexpr TypeId T = t_text;

// Unset places of args become t_integer, the zero TypeId, so readers must stop at arity:
// one("noun", T) holds t_text, then four entries that mean nothing.
constexpr Alternative one(std::string_view name, TypeId a) { return {name, 1, {a}}; }
constexpr Alternative two(std::string_view name, TypeId a, TypeId b) { return {name, 2, {a, b}}; }
constexpr Alternative three(std::string_view name) { return {name, 3, {S, S, S}}; }
constexpr Alternative four(std::string_view name) { return {name, 4, {S, S, S, S}}; }
constexpr Alternative five(std::string_view name) { return {name, 5, {S, S, S, S, S}}; }

// Must follow enum synt entry by entry: the first is noun = 1, the seventeenth vp_pd = 17. vp_pd
// is written out because its third argument is a list, where four() would give a synt.
constexpr Alternative synt_alternatives[] = {
    one("noun", T),
    one("verb", T),
    one("adverb", T),
    one("adjective", T),
    one("preposition", T),
    one("conjunction", T),
    one("auxiliary", T),
    one("void", T),
    two("vp2s", L, T),
    one("function", T),
    one("modify", T),
    two("phrase", S, S),
    one("past_participle", T),
    four("passive_voice"),
    five("passive_voice1"),
    four("vp_oc"),
    {"vp_pd", 4, {S, S, L, S}},
    three("vp0"),
    four("vp1"),
    five("vp2"),
    one("predicative", S),
    one("complex_object", S),
    two("adv", S, S),
    one("adverbial", L),
    two("infinitive", S, S),
    five("adv_clause"),
    one("advs", L),
    three("adv_p"),
    two("verbs", L, T),
    two("np2s", L, S),
    two("noun_phrase", S, S),
    two("adjs", L, S),
    five("sub_clause"),
    three("adj_phrase"),
    two("adj_ph", S, S),
    one("advs1", L),
    two("sentence1", S, S),
    three("sentence2"),
    three("sentence"),
    five("sentence3"),
    four("sentence4"),
    one("conj_ph", T),
    one("comma", T),
    one("present_participle", T),
    one("phrase_list", L),
    two("participle_np", S, S),
    one("eng", T),
    one("number", t_integer),
    one("mark", T),
    two("key", T, T),
    two("constraint_nps", T, t_char),
    two("constraint1_nps", T, t_strlist),
    two("constraint_verbs", T, t_strlist),
    two("constraint1_word", T, t_strlist),
    two("constraint0_word", T, t_strlist),
};
// Compares the counts alone: two swapped entries still pass, and terms would then be read as the
// wrong alternative.
static_assert(std::size(synt_alternatives) == synt::count);

constexpr Alternative sen_alternatives[] = {one("single", T), one("multi", t_multilist)};
constexpr Alternative words_alternatives[] = {{"word", 3, {T, t_class_l, t_idiom_l}}};
constexpr Alternative classs_alternatives[] = {two("class", t_integer, t_mean_l)};
constexpr Alternative mean_alternatives[] = {two("mean", T, T)};
constexpr Alternative idiom_alternatives[] = {two("id", T, t_class_l)};
constexpr Alternative per_alternatives[] = {two("per", t_integer, T)};

// cons must stay first and nil second, to agree with alt_cons and alt_nil; nil_value can serve
// every list type only because they share this order.
template <TypeId Element, TypeId Self>
constexpr Alternative list_alternatives[] = {two("cons", Element, Self), {"nil", 0, {}}};

// The element type keeps its default, t_integer, so test is_list before using it.
constexpr TypeInfo simple(std::string_view name, Kind kind) { return {name, kind, {}}; }

template <TypeId Element, TypeId Self>
constexpr TypeInfo list(std::string_view name) {
    return {name, Kind::compound, list_alternatives<Element, Self>, Element, true};
}

}  // namespace

namespace detail {
// Rows stand in TypeId order. The array bound rejects an extra row, but a forgotten last one would
// become an empty entry without an error.
const TypeInfo type_table[type_count] = {
    simple("integer", Kind::integer),
    simple("char", Kind::character),
    simple("real", Kind::real),
    simple("string", Kind::text),
    {"synt", Kind::compound, synt_alternatives},
    list<t_synt, t_synt_list>("synt_list"),
    list<t_text, t_strlist>("strlist"),
    list<t_strlist, t_strllist>("strllist"),
    {"sen", Kind::compound, sen_alternatives},
    list<t_sen, t_senlist>("senlist"),
    list<t_senlist, t_multilist>("multilist"),
    {"words", Kind::compound, words_alternatives},
    {"classs", Kind::compound, classs_alternatives},
    list<t_classs, t_class_l>("class_l"),
    {"mean", Kind::compound, mean_alternatives},
    list<t_mean, t_mean_l>("mean_l"),
    {"idiom", Kind::compound, idiom_alternatives},
    list<t_idiom, t_idiom_l>("idiom_l"),
    {"per", Kind::compound, per_alternatives},
    list<t_per, t_perl>("perl"),
    list<t_char, t_clist>("clist"),
    list<t_integer, t_intlist>("intlist"),
};
}  // namespace detail

}  // namespace talmo
