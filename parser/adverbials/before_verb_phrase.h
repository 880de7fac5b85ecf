// The groups of get_adv_phs0_0, each in the file named by its constructions, and the other
// groups of the adverbial rule sets. define_adverbials calls them in the order they are tried.
#pragma once

#include "parser/adverbials/adverbials.h"
#include "parser/adverbials/phrase_patterns.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {

// The answer that reads no adverbial: the words are left to the verb phrase.
inline Term<Synt> no_adverbials() { return advs(nil); }

// get_adv_phs0_0, in order.
void add_stop_words_and_short_frames(Rules<get_adv_phs0_0> rules);  // stop_words_and_short_frames.cpp
void add_clause_frames(Rules<get_adv_phs0_0> rules);                // clause_frames.cpp
void add_comparisons_and_adverbs(Rules<get_adv_phs0_0> rules);      // comparisons_and_adverbs.cpp

void define_optional_adverbial();          // optional_adverbial.cpp
void define_adverbial_sequences();         // adverbial_sequences.cpp
void define_adverbial_support();           // adverbial_support.cpp
void define_structure_builders();          // structure_builders.cpp
void define_with_adverbials();             // with_adverbials.cpp
void define_reason_adverbials();           // reason_adverbials.cpp
void define_embedded_clause_adverbials();  // embedded_clause_adverbials.cpp

}  // namespace talmo::parser::bCEP6
