// The fact kinds of every section, as the rules read, add and remove them.
#pragma once

#include "engine/notation/steps.h"

namespace talmo::notation {

// dicdba: what the dictionary and the rules say about the words of this sentence.
inline constexpr Fact<Text, Text> change_adj{f_change_adj};
// A kind holds a chain of facts, so several texts can be kept at once, one fact for each.
inline constexpr Fact<Text> withmark{f_withmark};
inline constexpr Fact<Text> vt{f_vt};
inline constexpr Fact<Text> vi{f_vi};
// The kinds from is_noun to is_void share one shape, two texts, so the types cannot reveal a wrong
// f_ constant in the braces.
inline constexpr Fact<Text, Text> is_noun{f_is_noun};
inline constexpr Fact<Text, Text> is_verb{f_is_verb};
inline constexpr Fact<Text, Text> is_adverb{f_is_adverb};
inline constexpr Fact<Text, Text> is_adjective{f_is_adjective};
inline constexpr Fact<Text, Text> is_preposition{f_is_preposition};
inline constexpr Fact<Text, Text> is_conj{f_is_conj};
inline constexpr Fact<Text, Text> is_auxiliary{f_is_auxiliary};
inline constexpr Fact<Text, Text> is_void{f_is_void};
inline constexpr Fact<Text, Text> noun_property0{f_noun_property0};
// Seven texts and a list make eight arguments, the full max_fact_arity; a ninth would need that
// bound raised.
inline constexpr Fact<Text, Text, Text, Text, Text, Text, Text, Strlist> noun_property{f_noun_property};
inline constexpr Fact<Text, Text> vi_property0{f_vi_property0};
inline constexpr Fact<Text, Text, Text, Text, Text, Strlist> vi_property{f_vi_property};
inline constexpr Fact<Text, Text> vt_property0{f_vt_property0};
// One text more than vi_property: seven arguments against six, so a pattern for one does not fit
// the other.
inline constexpr Fact<Text, Text, Text, Text, Text, Text, Strlist> vt_property{f_vt_property};
inline constexpr Fact<Text, Text> adj_property0{f_adj_property0};
inline constexpr Fact<Text, Text, Text, Text, Text, Strlist> adj_property{f_adj_property};
inline constexpr Fact<Text, Text> adv_property0{f_adv_property0};
inline constexpr Fact<Text, Text, Text, Text, Text, Strlist> adv_property{f_adv_property};
inline constexpr Fact<Text, Text> prep_property0{f_prep_property0};
inline constexpr Fact<Text, Text, Text, Text, Strlist> prep_property{f_prep_property};
inline constexpr Fact<Text, Text> conj_property0{f_conj_property0};
inline constexpr Fact<Text, Text, Text, Text, Strlist> conj_property{f_conj_property};
inline constexpr Fact<Text, Text> void_property0{f_void_property0};
inline constexpr Fact<Int> words_length{f_words_length};
// Belongs to a per-sentence section, so it is gone after each translation and has to be added
// again for the next sentence.
inline constexpr Fact<Int> time_limit{f_time_limit};

// vekwork: lexical analysis.
inline constexpr Fact<Strlist> save_words{f_save_words};
inline constexpr Fact<Text> adj_be_retracted{f_adj_be_retracted};
// The number comes first here, but last in is_word.
inline constexpr Fact<Int, Text, Text> save_attr{f_save_attr};
inline constexpr Fact<Text, Int> is_word{f_is_word};

// cepwork: the parser.
inline constexpr Fact<> save_zai{f_save_zai};
inline constexpr Fact<> ph_parsing_flag{f_ph_parsing_flag};
inline constexpr Fact<Int, Int, Int> init_time{f_init_time};
// Emptied with the parser's section after each translation, unlike saveb, which is in the engine
// section.
inline constexpr Fact<Int> saveb0{f_saveb0};
inline constexpr Fact<SyntList, Senlist, Senlist> record{f_record};
// No step kind changes a fact in place, so a new count means removing the old fact and adding
// another.
inline constexpr Fact<Int> c2_counter{f_c2_counter};
inline constexpr Fact<Int> c1_counter{f_c1_counter};

// cetwork: generation.
inline constexpr Fact<Text> singlee{f_singlee};

// The engine section: open dictionary indexes and the translation's abort point.
inline constexpr Fact<Int> bt{f_bt};
inline constexpr Fact<Int> bt1{f_bt1};
inline constexpr Fact<Int> bt2{f_bt2};
inline constexpr Fact<Int> saveb{f_saveb};

}  // namespace talmo::notation
