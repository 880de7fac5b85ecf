// Predicatives after a copula: 是 他的, 是 學生, 是 在 家裡, 是 我 所 要 的.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {

/// (Pred, NP, Words, Rest): the predicative of a noun-phrase sequence NP already read, with an
/// adjective after it taken in as its first modifier where one follows.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> get_predicative_c{
    "get_predicative_c", bCEP7};
/// (Kind, More, Words, Rest): further adjectival predicatives after one of kind Kind, each after
/// a comma or, for the last, a coordinating word; [] when none.
inline constexpr Relation<In<Int>, Out<SyntList>, In<Senlist>, Out<Senlist>> get_predicatives1{
    "get_predicatives1", bCEP7};

/// (Words): the words after a leading 如, 時, 上 or 受 do not forbid refusing it; fails only when
/// they begin with an object noun phrase followed by a word that begins with 所.
inline constexpr Relation<In<Senlist>> as_constraint{"as_constraint", bCEP7};
/// (Prep, Words): the words after the preposition Prep allow a causal or framing reading of it.
inline constexpr Relation<In<Text>, In<Senlist>> because_constraint{"because_constraint", bCEP7};
/// (Prep, Words): the words after the object of Prep allow the phrase to end there.
inline constexpr Relation<In<Text>, In<Senlist>> prep_conj_constraint{"prep_conj_constraint", bCEP7};
/// (Closing, Rest): the closing word Closing may stand before the words Rest.
inline constexpr Relation<In<Text>, In<Senlist>> de_constraint{"de_constraint", bCEP7};
/// (Closing, Mods, Head, Words, Rest): the postposition after a noun phrase with the modifiers
/// Mods and the head Head, or "" after a date.
inline constexpr Relation<Out<Text>, In<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> get_suf_prep{
    "get_suf_prep", bCEP7};
/// (Conj, Words, Rest): the conjunction that opens an adverbial clause; one answer at most.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_adv_conj{"get_adv_conj", bCEP7};
/// (Words, Rest): Words without a leading 就; one answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_jiu{"rid_of_jiu", bCEP7};
/// (Words): an opening bracket of the words is never closed.
inline constexpr Relation<In<Senlist>> split_quot{"split_quot", bCEP7};

/// (Words): the words after a localiser 內, 里, 上 or 中 let it close an attribute.
inline constexpr Relation<In<Senlist>> suf_p_v_cons{"suf_p_v_cons", bCEP7};

/// (Mods, Head): a date noun phrase may stand without a closing word: not 三 月 with attributes.
inline constexpr Relation<In<SyntList>, In<Text>> month_day_cons{"month_day_cons", bCEP7};
/// (Adverbial, Verb, Words, Rest): an optional prepositional adverbial attached to Verb;
/// adverbial([]) last.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> one_advz0{"one_advz0", bCEP7};

void define_predicatives();
void define_copula_verb_phrases();
void define_prepositional_adverbials();
void define_closing_words();
void define_verb_object_constraint();
void define_prep_obj_constraint();
void define_phrase_closing_words();
void define_context_tests();
void define_leading_words();
void define_attribute_particles();

}  // namespace talmo::parser::bCEP7
