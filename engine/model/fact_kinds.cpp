/*
 * Builds the constant table that gives each kind of fact its name, its argument types and its
 * section, and turns a section into its printed name. Each row is made by one helper, which counts
 * the arguments itself, so a row cannot state an arity that differs from its type list. The
 * table's length is checked when compiling.
 */
#include "engine/model/fact_kinds.h"

#include <iterator>

namespace talmo {
namespace {

constexpr TypeId T = t_text;
constexpr TypeId I = t_integer;

// A row that names no section falls in dicdba. For save_attr, {I, T, T} gives an arity of 3 and
// fills args[0] to args[2].
constexpr FactKindInfo d(std::string_view name, std::initializer_list<TypeId> args,
                         Section section = Section::dicdba) {
    // The empty braces zero every argument slot, so those past the arity hold a fixed value.
    FactKindInfo info{name, section, static_cast<std::uint8_t>(args.size()), {}};
    int i = 0;
    for (TypeId arg : args) info.args[i++] = arg;
    return info;
}

}  // namespace

const FactKindInfo detail::fact_kind_table[] = {
    d("change_adj", {T, T}),
    d("withmark", {T}),
    d("vt", {T}),
    d("vi", {T}),
    d("is_noun", {T, T}),
    d("is_verb", {T, T}),
    d("is_adverb", {T, T}),
    d("is_adjective", {T, T}),
    d("is_preposition", {T, T}),
    d("is_conj", {T, T}),
    d("is_auxiliary", {T, T}),
    d("is_void", {T, T}),
    d("noun_property0", {T, T}),
    d("noun_property", {T, T, T, T, T, T, T, t_strlist}),
    d("vi_property0", {T, T}),
    d("vi_property", {T, T, T, T, T, t_strlist}),
    d("vt_property0", {T, T}),
    d("vt_property", {T, T, T, T, T, T, t_strlist}),
    d("adj_property0", {T, T}),
    d("adj_property", {T, T, T, T, T, t_strlist}),
    d("adv_property0", {T, T}),
    d("adv_property", {T, T, T, T, T, t_strlist}),
    d("prep_property0", {T, T}),
    d("prep_property", {T, T, T, T, t_strlist}),
    d("conj_property0", {T, T}),
    d("conj_property", {T, T, T, T, t_strlist}),
    d("void_property0", {T, T}),
    d("words_length", {I}),
    d("time_limit", {I}),
    d("save_words", {t_strlist}, Section::vekwork),
    d("adj_be_retracted", {T}, Section::vekwork),
    d("save_attr", {I, T, T}, Section::vekwork),
    d("is_word", {T, I}, Section::vekwork),
    d("save_zai", {}, Section::cepwork),
    d("ph_parsing_flag", {}, Section::cepwork),
    d("init_time", {I, I, I}, Section::cepwork),
    d("saveb0", {I}, Section::cepwork),
    d("record", {t_synt_list, t_senlist, t_senlist}, Section::cepwork),
    d("c2_counter", {I}, Section::cepwork),
    d("c1_counter", {I}, Section::cepwork),
    d("singlee", {T}, Section::cetwork),
    d("bt", {I}, Section::engine),
    d("bt1", {I}, Section::engine),
    d("bt2", {I}, Section::engine),
    d("saveb", {I}, Section::engine),
};
// Only the number of rows is compared: swapping two rows still compiles.
static_assert(std::size(detail::fact_kind_table) == fact_kind_count);

// The section's number is the index, so the names must stay in the enum's order. The view returned
// points at a literal and stays valid.
std::string_view section_name(Section section) {
    constexpr std::string_view names[] = {"engine", "dicdba", "vekwork", "cepwork", "cetwork"};
    return names[static_cast<int>(section)];
}

}  // namespace talmo
