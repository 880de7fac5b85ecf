// The groups of sentence formation outside the second special sequences, each in the file named
// by its constructions. define_form_sentence calls them in the order they are tried.
#pragma once

#include "engine/notation/builtins.h"
#include "lexical/formation/formation.h"
#include "lexical/names/names.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {

// The first special sequences, in order.
void add_courtesies_and_splits(Rules<form_sentence> rules);        // courtesies_and_splits.cpp
void add_names_with_titles_and_dots(Rules<form_sentence> rules);   // names_with_titles_and_dots.cpp
void add_fixed_splits_and_year_spans(Rules<form_sentence> rules);  // fixed_splits_and_year_spans.cpp
void add_marks_and_attributive_pairs(Rules<form_sentence> rules);  // marks_and_attributive_pairs.cpp
void add_adverbs_verbs_and_dotted_syllables(
    Rules<form_sentence> rules);  // adverbs_verbs_and_dotted_syllables.cpp
void add_surnames_offices_and_verbal_nouns(
    Rules<form_sentence> rules);  // surnames_offices_and_verbal_nouns.cpp

// The general sequences after the second special sequences, in order.
void add_names_cups_and_scores(Rules<form_sentence> rules);        // names_cups_and_scores.cpp
void add_set_phrases_and_vice_titles(Rules<form_sentence> rules);  // set_phrases_and_vice_titles.cpp
void add_transliterated_names(Rules<form_sentence> rules);         // transliterated_names.cpp
void add_places_and_addresses(Rules<form_sentence> rules);         // places_and_addresses.cpp
void add_name_syllables(Rules<form_sentence> rules);               // name_syllables.cpp
void add_special_words(Rules<form_sentence> rules);                // special_words.cpp
void add_separable_verbs(Rules<form_sentence> rules);              // separable_verbs.cpp
void add_general_rule(Rules<form_sentence> rules);                 // elements.cpp

// form_word, form_sentence_c and get_special_word.
void define_elements();  // elements.cpp

}  // namespace talmo::lexical
