// What the files of the pre-modifier rules share: the term shapes they build and the groups of the
// ordered modifier rules, in the order in which they are tried.
#pragma once

#include "parser/pre_modifiers/pre_modifiers.h"

namespace talmo::parser::bCEP1 {

// The quotation mark as the word list holds it.
inline constexpr const char* QM = "\"";

// A plain attribute: 一些 in 一些 人.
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
// The empty subject of a relative clause, which the head noun fills.
inline Term<Synt> gap() { return np2s(nil, function("cls_subject")); }
// A relative clause with the empty conjunction, attached to the head noun that follows.
inline Term<Synt> relative_clause(const Term<Synt>& subject, const Term<Synt>& verb_part) {
    return sub_clause(conjunction(""), modify("Noun"), subject, verb_part, preposition("的"));
}
// A list of items built in place.
inline Term<SyntList> item_list(std::initializer_list<Term<Synt>> elements) {
    return Term<SyntList>(elements);
}

// The English of a title with its first letter in upper case: "professor" becomes "Professor".
inline Step capitalised(const Term<Text>& english, const Term<Text>& capital) {
    CharVar First, Upper;
    TextVar Tail;
    return all(
        {first_byte(english, First, Tail), upper_byte(Upper, First), first_byte(capital, Upper, Tail)});
}

// The entry and its support (determiners.cpp).
void define_determiners();
// The groups of the ordered modifier rules.
void add_bracketed_and_framed(Rules<null_or_adj_0> rules);             // bracketed_and_framed.cpp
void add_relative_clauses_and_decisions(Rules<null_or_adj_0> rules);   // relative_clauses_and_decisions.cpp
void add_adjective_and_quoted(Rules<null_or_adj_0> rules);             // adjective_and_quoted.cpp
void add_nouns_names_and_titles(Rules<null_or_adj_0> rules);           // nouns_names_and_titles.cpp
void add_prepositional_and_participle(Rules<null_or_adj_0> rules);     // prepositional_and_participle.cpp
void add_ordinal_and_prepositional(Rules<null_or_adj_0> rules);        // ordinal_and_prepositional.cpp
void add_quoted_names_and_stops(Rules<null_or_adj_0> rules);           // quoted_names_and_stops.cpp
void add_quotations_and_ranges(Rules<null_or_adj_0> rules);            // quotations_and_ranges.cpp
void add_brackets_participles_and_frames(Rules<null_or_adj_0> rules);  // brackets_participles_and_frames.cpp
void add_comparison_and_source(Rules<null_or_adj_0> rules);            // comparison_and_source.cpp
void add_capacity_and_topic(Rules<null_or_adj_0> rules);               // capacity_and_topic.cpp
void add_relative_and_adjective(Rules<null_or_adj_0> rules);           // relative_and_adjective.cpp
void add_with_quoted_and_coordinated(Rules<null_or_adj_0> rules);      // with_quoted_and_coordinated.cpp
void add_pronoun_and_fixed_words(Rules<null_or_adj_0> rules);          // pronoun_and_fixed_words.cpp
void add_closing_rule(Rules<null_or_adj_0> rules);                     // pronoun_and_fixed_words.cpp
void define_list_splits();                                             // pronoun_and_fixed_words.cpp

}  // namespace talmo::parser::bCEP1
