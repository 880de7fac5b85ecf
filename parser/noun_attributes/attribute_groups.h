// What the files of the attribute rules share: the term shapes they build and their groups, in the
// order in which they are tried.
#pragma once

#include "parser/noun_attributes/noun_attributes.h"

namespace talmo::parser::bCEP0 {

// The quotation mark as the word list holds it.
inline constexpr const char* DQ = "\"";

// A plain adjective attribute: 很多 in 很多 人.
inline Term<Synt> plain_adjective(const Term<Text>& word) { return adj_ph(advs1(nil), adjective(word)); }
// One noun N with its attributes M, as the object of a preposition.
inline Term<Synt> object_phrase(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)),
                  function("Preposition Object"));
}
// The noun phrases L as the object of a preposition.
inline Term<Synt> preposition_objects(const Term<SyntList>& phrases) {
    return np2s(phrases, function("Preposition Object"));
}
// The subject or the object of a clause: one noun N with its attributes M.
inline Term<Synt> subject_of(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    return np2s({phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function("subject"))},
                function("subject"));
}
inline Term<Synt> object_of(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    return np2s({phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function("object"))},
                function("object"));
}
// The empty subject of a relative clause, which the head noun fills.
inline Term<Synt> gap() { return np2s(nil, function("cls_subject")); }
// A list of items built in place.
inline Term<SyntList> item_list(std::initializer_list<Term<Synt>> elements) {
    return Term<SyntList>(elements);
}

// The groups of the attribute reader, in their order.
void add_readings_without_attributes(Rules<ph_adjs> rules);    // readings_without_attributes.cpp
void add_set_phrases_and_titles(Rules<ph_adjs> rules);         // set_phrases_and_titles.cpp
void add_refusals_and_first_adjectives(Rules<ph_adjs> rules);  // first_adjectives.cpp
void add_word_patterns(Rules<ph_adjs> rules);                  // word_patterns.cpp
void add_prepositional_frames(Rules<ph_adjs> rules);           // prepositional_frames.cpp
void add_coordinated_and_framed(Rules<ph_adjs> rules);         // coordinated_and_framed.cpp
void add_quoted_and_keyword_attributes(Rules<ph_adjs> rules);  // quoted_and_keyword_attributes.cpp
void add_comparison_and_possessive_attributes(
    Rules<ph_adjs> rules);                                  // comparison_and_possessive_attributes.cpp
void add_noun_phrase_attributes(Rules<ph_adjs> rules);      // noun_phrase_attributes.cpp
void add_relative_clause_attributes(Rules<ph_adjs> rules);  // relative_clause_attributes.cpp
void add_possessive_attributes(Rules<ph_adjs> rules);       // possessive_attributes.cpp
void add_keyed_relative_clauses(Rules<ph_adjs> rules);      // keyed_relative_clauses.cpp
void add_clause_and_prepositional_attributes(
    Rules<ph_adjs> rules);                                     // clause_and_prepositional_attributes.cpp
void add_quoted_and_closing_attributes(Rules<ph_adjs> rules);  // quoted_and_closing_attributes.cpp

}  // namespace talmo::parser::bCEP0
