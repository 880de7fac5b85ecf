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
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {

using namespace notation;

// A list of attribute items built in place.
inline Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return elements; }
// A verb phrase as the object of a preposition.
inline Term<Synt> participle_object(const Term<Synt>& vp) {
    return np2s({participle_np(vp, function("Preposition Object"))}, function("Preposition Object"));
}
// A relative clause with the conjunction Conj before the head noun Target.
inline Term<Synt> clause_for(const Term<Text>& conj, const Term<Text>& target, const Term<Synt>& subject,
                             const Term<Synt>& verb_part) {
    return adj_ph(sub_clause(conjunction(conj), modify(target), subject, verb_part, preposition("的")),
                  modify(target));
}
// An attribute made of a preposition and its object, with no closing word: 向 目標 "towards the
// target". Unlike the adverbial of the same shape, it stands among the attributes of the noun.
inline Term<Synt> prep_attribute(const Term<Text>& opening, const Term<Synt>& object) {
    return adj_phrase(preposition(opening), object, preposition(""));
}

void add_fixed_word_attributes(Rules<null_or_adj_0> rules);   // fixed_word_attributes.cpp
void add_noun_phrase_attributes(Rules<null_or_adj_0> rules);  // noun_phrase_attributes.cpp
void add_clausal_attributes(Rules<null_or_adj_0> rules);      // clausal_attributes.cpp
void add_verb_led_attributes(Rules<null_or_adj_0> rules);     // verb_led_attributes.cpp
void add_subject_relatives(Rules<null_or_adj_0> rules);       // subject_relatives.cpp
void add_adjective_attributes(Rules<null_or_adj_0> rules);    // adjective_attributes.cpp

}  // namespace talmo::parser::bCEP1
