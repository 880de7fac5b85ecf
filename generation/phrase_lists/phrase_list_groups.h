// The groups of tran_phrase_list_0, listed in order by define_phrase_lists.
#pragma once

#include "generation/phrase_lists/phrase_lists.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

// Leading items regrouped into sentences, a postposed preposition, a run in the past.
void add_regrouping_rules(Rules<tran_phrase_list_0> rules);
// Clause pairs, sentence-level items, quotations and groups.
void add_sentence_item_rules(Rules<tran_phrase_list_0> rules);
// One item at a time, down to single words.
void add_single_item_rules(Rules<tran_phrase_list_0> rules);

void define_list_advh_cons();
void define_participle_cons();
void define_rid_of_be();
void define_negated_predicate();

// The subject group made of one bare noun or pronoun W, its attribute group naming W as head:
// the same shape as the subject of a dummy word.
inline Term<Synt> word_subject(Term<Text> word) { return dummy_subject(word); }

// A noun-phrase group with at least one item.
inline Term<Synt> some_noun_phrases() { return np2s(cons(Term<Synt>(_), _), _); }

// A subject group without items, in any role: a pattern.
inline Term<Synt> no_subject() { return np2s(nil, _); }
// The empty subject that a rule builds.
inline Term<Synt> empty_subject() { return np2s(nil, function("subject")); }

}  // namespace talmo::generation::bCET0
