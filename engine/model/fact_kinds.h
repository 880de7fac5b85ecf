// The fact sections through which the stages talk, and every kind of fact in them.
//
// A section is a named group of kinds; each kind keeps its own ordered chain of facts. The
// per-sentence sections are emptied after every translation; the engine section holds the open
// dictionary indexes and the translation's abort point.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/model/types.h"

namespace talmo {

enum class Section : std::uint8_t { engine, dicdba, vekwork, cepwork, cetwork };
inline constexpr int section_count = 5;

enum FactKind : std::uint16_t {
    // dicdba: what the dictionary and the rules say about the words of this sentence
    f_change_adj,
    f_withmark,
    f_vt,
    f_vi,
    f_is_noun,
    f_is_verb,
    f_is_adverb,
    f_is_adjective,
    f_is_preposition,
    f_is_conj,
    f_is_auxiliary,
    f_is_void,
    f_noun_property0,
    f_noun_property,
    f_vi_property0,
    f_vi_property,
    f_vt_property0,
    f_vt_property,
    f_adj_property0,
    f_adj_property,
    f_adv_property0,
    f_adv_property,
    f_prep_property0,
    f_prep_property,
    f_conj_property0,
    f_conj_property,
    f_void_property0,
    f_words_length,
    f_time_limit,
    // vekwork: lexical analysis
    f_save_words,
    f_adj_be_retracted,
    f_save_attr,
    f_is_word,
    // cepwork: the parser
    f_save_zai,
    f_ph_parsing_flag,
    f_init_time,
    f_saveb0,
    f_record,
    f_c2_counter,
    f_c1_counter,
    // cetwork: generation
    f_singlee,
    // the engine section
    f_bt,
    f_bt1,
    f_bt2,
    f_saveb,
    fact_kind_count
};

inline constexpr int max_fact_arity = 8;

struct FactKindInfo {
    std::string_view name;
    Section section;
    std::uint8_t arity;
    std::array<TypeId, max_fact_arity> args;
};

namespace detail {
extern const FactKindInfo fact_kind_table[];
}
inline const FactKindInfo& fact_kind_info(FactKind kind) { return detail::fact_kind_table[kind]; }
std::string_view section_name(Section section);

}  // namespace talmo
