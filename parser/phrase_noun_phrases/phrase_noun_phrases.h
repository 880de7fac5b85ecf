// The noun phrases of the phrase-level rules and of the phrase-by-phrase analysis: one noun
// phrase, lists of them, their modifier sequences, appositions, quotations, and the small
// support rules of the module that other topics call.
#pragma once

#include "parser/clauses/support.h"
#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

// Noun-phrase lists.

/// (Head, Role, More, Words, Rest): the rest of a list after a coordinated noun phrase; [] last.
inline constexpr Relation<In<Text>, In<Text>, Out<SyntList>, In<Senlist>, Out<Senlist>> get_nps_c1{
    "get_nps_c1", bCEP0};
/// (Separator, Role, Words): a noun phrase joined by Separator may stand before Words.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> comma_npsc_cons{"comma_npsc_cons", bCEP0};
/// (Separator, Head, Noun, After): Noun may join the list whose first head is Head after
/// Separator; After are the words after Noun.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Senlist>> ph_list_member{"ph_list_member", bCEP0};
/// (Role, Conjunction, Head, Noun): refuses two coordinations of nouns.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>> ph_match_noun{"ph_match_noun", bCEP0};
/// (Words, Rest): drops a leading 是.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_shi{"rid_shi", bCEP0};
/// (Words): a noun and one of the verbs that take a "with" phrase follow.
inline constexpr Relation<In<Senlist>> with_adv_cond0{"with_adv_cond0", bCEP0};

// Quotations.

/// (NP, Words, Rest): one quotation parsed phrase by phrase, between noun(QM) items.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> quote_np{"quote_np", bCEP0};
/// (More, Words, Rest): further quotations after "," or "^"; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> quote_nps0_c{"quote_nps0_c", bCEP0};
/// (Words): the quotation before Words does not modify a following noun.
inline constexpr Relation<In<Senlist>> quote_obj_end{"quote_obj_end", bCEP0};

// Modifier sequences.

/// (Conj, Head): "who" before a person noun, else "that".
inline constexpr Relation<Out<Text>, In<Text>> who_or_that{"who_or_that", bCEP0};

/// (Noun, Next): refuses a noun as the attribute of the adjective after it.
inline constexpr Relation<In<Text>, In<Text>> node_cons{"node_cons", bCEP0};
/// (After): refuses a 的 whose following words show that it belongs further on.
inline constexpr Relation<In<Senlist>> second_de_cons{"second_de_cons", bCEP0};

/// (Adverb, Word): the adverb before the adjective Word may close an attribute.
inline constexpr Relation<In<Text>, In<Text>> adv_n_cond{"adv_n_cond", bCEP0};
/// (Noun): the noun has the letter f, else h.
inline constexpr Relation<In<Text>> f_or_h{"f_or_h", bCEP0};
/// (Words, Rest): drops a leading 第.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_di{"rid_of_di", bCEP0};

/// (Front, Back, Whole): each split of Whole into Front and Back, the shortest Front first; a
/// pattern for Back picks the split at the end: [single(X), single(Y)].
inline constexpr Relation<Out<Senlist>, Out<Senlist>, In<Senlist>> append_split{"append", bCEP0};

// Appositions.

/// (Head1, Head2): two noun phrases joined by "^" stand in apposition: the same head, no verb.
inline constexpr Relation<In<Text>, In<Text>> match_appositive{"match_appositive", bCEP0};

// Simplified lists.

/// (Mods, Out): the adjective items of a modifier list.
inline constexpr Relation<In<SyntList>, Out<SyntList>> simplfied_adjs{"simplfied_adjs", bCEP0};

void define_phrase_noun_phrases();  // define.cpp

}  // namespace talmo::parser::bCEP0
