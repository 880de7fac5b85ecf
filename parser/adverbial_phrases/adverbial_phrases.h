// The adverbials that stand before a subject or a predicate, and the prepositional phrases of
// the phrase-by-phrase analysis. define_adverbial_phrases calls the groups in the order they are
// tried.
#pragma once

#include "parser/clauses/support.h"
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser {

void define_sentence_initial_adverbial();  // sentence_initial.cpp
void define_adverbs_before_verb_phrase();  // before_verb_phrase.cpp
void define_phrase_mode_adverbial();       // phrase_mode_adverbial.cpp
void define_before_predicate();            // before_predicate.cpp
void define_zai_frames();                  // zai_frames.cpp
void define_predicate_frames();            // predicate_frames.cpp
void define_last_rules();                  // last_rules.cpp

void define_adverbial_phrases();

}  // namespace talmo::parser
