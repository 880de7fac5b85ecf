// What the files of the coordinated noun phrases share: the quotation mark, a few term shapes and
// the groups of the relations whose rules stand in several files, in the order they are tried.
#pragma once

#include "parser/noun_phrase_lists/noun_phrase_lists.h"

namespace talmo::parser::bCEP7 {

// The quotation mark as the word list holds it.
inline constexpr const char* QM = "\"";

// A list of items built in place: More == item_list({comma(","), NP}).
inline Term<SyntList> item_list(std::initializer_list<Term<Synt>> elements) {
    return Term<SyntList>(elements);
}
// The sequence of one phrase in Role.
inline Term<Synt> sequence_of(const Term<Synt>& phrase_term, const Term<Text>& role) {
    return np2s({phrase_term}, function(role));
}
// The noun N with the modifiers Mods, for Role.
inline Term<Synt> noun_with(const Term<SyntList>& mods, const Term<Text>& noun_word, const Term<Text>& role) {
    return phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function(role));
}
// The relative clause of a verb phrase, attached to the noun it modifies.
inline Term<Synt> that_clause(const Term<Synt>& verb_phrase) {
    return sub_clause(conjunction("that"),
                      modify("Noun"),
                      np2s(nil, function("subject")),
                      vp2s({verb_phrase}, "predicator"),
                      preposition(""));
}
// A headless noun clause: what S VP.
inline Term<Synt> what_structure(const Term<Synt>& subject, const Term<Synt>& verb_phrase,
                                 const Term<Text>& role) {
    return phrase(
        phrase_list({eng("what"), sentence(adverbial(nil), subject, vp2s({verb_phrase}, "predicator"))}),
        function(role));
}
// The noun N, after its other modifiers, with the attribute "such as X".
inline Term<Synt> example_phrase(const Term<Synt>& examples, const Term<Text>& noun_word,
                                 const Term<SyntList>& mods, const Term<Text>& role) {
    return noun_with(
        cons(adj_phrase(preposition("such as"), examples, preposition("")), mods), noun_word, role);
}

// nps_0 and what follows its first phrase (sequences.cpp).
void define_sequences();
// The sequence support rules (sequence_support.cpp).
void define_sequence_support();
// The groups of nps0_0, in their order.
void add_list_special_forms(Rules<nps0_0> rules);  // list_special_forms.cpp
void add_list_clauses(Rules<nps0_0> rules);        // list_clauses.cpp
void add_list_closing_words(Rules<nps0_0> rules);  // list_closing_words.cpp
void add_list_quotations(Rules<nps0_0> rules);     // list_quotations.cpp
void add_list_subjects(Rules<nps0_0> rules);       // list_subjects.cpp
void add_list_general(Rules<nps0_0> rules);        // list_general.cpp
void define_list_reader();                         // list_general.cpp
// The list continuation, its items and its tests.
void define_list_continuation();     // list_continuation.cpp
void define_list_items();            // list_items.cpp
void define_separator_tests();       // separator_tests.cpp
void define_noun_coordination();     // noun_coordination.cpp
void define_postposed_adjectives();  // postposed_adjectives.cpp
void define_dates_and_quantities();  // dates_and_quantities.cpp
void define_quoted_lists();          // quoted_lists.cpp
void define_sequence_tests();        // sequence_tests.cpp

}  // namespace talmo::parser::bCEP7
