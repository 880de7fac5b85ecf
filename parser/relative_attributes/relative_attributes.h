// The later readings of the attributes before a head noun: fixed-word and toward attributes,
// noun-phrase attributes and passive relative constructions, clausal and verb-led relative
// attributes, relative attributes with a subject, numbered articles, adjective attributes and
// place nouns. They are groups of null_or_adj_0 that follow its earlier groups in this order and
// come before its reading without any attribute.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/pre_modifiers/pre_modifiers.h"
#include "parser/shared_declarations.h"

namespace talmo::parser::bCEP1 {

using namespace notation;

void add_fixed_word_attributes(Rules<null_or_adj_0> rules);   // fixed_word_attributes.cpp
void add_noun_phrase_attributes(Rules<null_or_adj_0> rules);  // noun_phrase_attributes.cpp
void add_clausal_attributes(Rules<null_or_adj_0> rules);      // clausal_attributes.cpp
void add_verb_led_attributes(Rules<null_or_adj_0> rules);     // verb_led_attributes.cpp
void add_subject_relatives(Rules<null_or_adj_0> rules);       // subject_relatives.cpp
void add_adjective_attributes(Rules<null_or_adj_0> rules);  // adjective_attributes.cpp

}  // namespace talmo::parser::bCEP1
