// Subordinate clauses in English: noun clauses, relative clauses and what joins them.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET0 {

/// (Adverbial, Comma): "" for adverbial([]), "," for every other term.
inline constexpr Relation<In<Synt>, Out<Text>> whether_add_comma{"whether_add_comma", bCET0};

}  // namespace talmo::generation::bCET0

namespace talmo::generation::bCET1 {

/// (Conjunction, Marker): the infinitive marker after a purpose conjunction's English: the
/// English itself when it ends in " to" (" in order to"), " to" otherwise.
inline constexpr Relation<In<Text>, Out<Text>> add_to{"add_to", bCET1};
/// (Auxiliary, Other, Marker, Out): the marker with " not" before its closing " to" when either
/// auxiliary negates the clause, else the marker.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> negated_marker{"negated_marker", bCET1};

// The rules of tran_adverbial_0 and the relations they alone use.
void define_adverbial_clauses();

}  // namespace talmo::generation::bCET1

namespace talmo::generation::bCET0 {

// The rules of tran_sub_clause_0 and the relations they alone use.
void define_sub_clauses();

}  // namespace talmo::generation::bCET0

namespace talmo::generation::bCET0 {

/// (Noun, Verbs): the head noun of a relative clause can be the object of the clause's verb.
inline constexpr Relation<In<Text>, In<Synt>> is_cls_object{"is_cls_object", bCET0};

}  // namespace talmo::generation::bCET0

namespace talmo::generation::bCET0 {

/// (Verbs, Rest, Text): the group without a negating or modal auxiliary, and " not" or the modal
/// with " be" that stands for it; the group unchanged and the empty text otherwise.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Text>> rid_of_auxiliary{"rid_of_auxiliary", bCET0};
/// (Items, Last): the last element; the empty list fails.
inline constexpr Relation<In<SyntList>, Out<Synt>> last{"last", bCET0};
/// (Items): no prepositional phrase whose object begins with a participle noun phrase.
inline constexpr Relation<In<SyntList>> omit_that_cons{"omit_that_cons", bCET0};
/// (Auxiliary, Items): Auxiliary is auxiliary(Word) of the first auxiliary item of Items.
inline constexpr Relation<Out<Synt>, In<SyntList>> member_auxiliary{"member", bCET0};

}  // namespace talmo::generation::bCET0
