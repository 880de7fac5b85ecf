// Phrase lists in English: the parser's top-level list of loose constituents, and the lists
// nested in constituents, item by item from left to right, with loose subjects, verb-phrase
// groups and adverbials regrouped into sentences on the way.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET0 {

/// (Adverbial): a test; fails for the adverbial made of the one phrase list [what, X, is that],
/// which must not be merged into the sentence after it.
inline constexpr Relation<In<Synt>> list_advh_cons{"list_advh_cons", bCET0};
/// (Phrase): a test; fails for a copula verb phrase whose first predicative is a noun-phrase group
/// that opens with a participle phrase.
inline constexpr Relation<In<Synt>> participle_cons{"participle_cons", bCET0};
/// (Text, Result): Text without a leading "is", "are", "was" or "were"; Text itself otherwise.
inline constexpr Relation<In<Text>, Out<Text>> rid_of_be{"rid_of_be", bCET0};
/// (Adverb, Item, Predicate): the verb-phrase group of the predicate item Item (a verb, a verb
/// group, a verb phrase, a verb-phrase group or an adjective) with the adverb Adverb, whose English
/// begins with "not", before its verb as the verb phrase's own: 不 該 去 "should not go".
inline constexpr Relation<In<Text>, In<Synt>, Out<Synt>> negated_predicate{"negated_predicate", bCET0};

// The rules of tran_phrase_list_0 and of the relations above, in the order they are tried.
void define_phrase_lists();

}  // namespace talmo::generation::bCET0
