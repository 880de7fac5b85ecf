// The groups of the key-word splitting, in the order they are tried, and the item shapes that
// several of them build.
#pragma once

#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentences/sentences.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

void add_openings(Rules<ph_parsing1> rules);
void add_questions_and_commas(Rules<ph_parsing1> rules);
void add_fixed_frames(Rules<ph_parsing1> rules);
void add_split_before_key(Rules<ph_parsing1> rules);
void add_joining_frames(Rules<ph_parsing1> rules);
void add_rebuilt_sentences(Rules<ph_parsing1> rules);
void add_which_and_set_frames(Rules<ph_parsing1> rules);
void add_general_rule(Rules<ph_parsing1> rules);
void add_after_general_rule(Rules<ph_parsing1> rules);
void define_word_pair_end();

/// (Words, First, Second): the last two items of Words are the words First and Second.
inline constexpr Relation<In<Senlist>, In<Text>, In<Text>> ends_with_words{"ends_with_words", bCEP0};

// The empty adverbial, and a group of one phrase in a role: np2s([NP], function(Role)).
inline Term<Synt> no_adverbial() { return adverbial(nil); }
inline Term<Synt> group_of(Term<Synt> phrase, const char* role) { return np2s({phrase}, function(role)); }
// A bare noun as a phrase in a role: phrase(noun_phrase(adjs(Mods, modify(N)), noun(N)), function(Role)).
inline Term<Synt> noun_in_role(Term<SyntList> modifiers, Term<Text> head, const char* role) {
    return phrase(noun_phrase(adjs(modifiers, modify(head)), noun(head)), function(role));
}
// A prepositional adverbial on the verb: adv(adv_p(preposition(P), np2s([NP], "Preposition
// Object"), preposition("")), modify("Verb")).
inline Term<Synt> object_of_preposition(Term<Text> preposition_word, Term<Synt> np) {
    return adv(adv_p(preposition(preposition_word), group_of(np, "Preposition Object"), preposition("")),
               modify("Verb"));
}

}  // namespace talmo::parser::bCEP0
