// What follows a verb group: the complement rules of the phrase-level grammar, their short form,
// the complements after disposal constructions, the clause-predicate vetoes, the connectives of
// infinitives and the object clauses of the phrase-by-phrase analysis. All are global relations;
// this header lists the groups in the order they are tried.
#pragma once

#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/global_relations.h"
#include "parser/post_verbal/post_verbal.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentences.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

// A verb group holding a negation: readings that build a new group decline it.
using bCEP5::negated_group;

// The object list of one noun phrase in Role.
inline Term<Synt> object_list(const Term<Synt>& noun_phrase_item, const Term<Text>& role) {
    return np2s({noun_phrase_item}, function(role));
}

// An infinitive adverbial attached to Target: "to" + the verb phrases.
inline Term<Synt> infinitive_item(const Term<Synt>& verb_phrase, const Term<Text>& role,
                                  const Term<Text>& target) {
    return adv(infinitive(conjunction(""), vp2s({verb_phrase}, role)), modify(target));
}

// The passive frame "is done": passive_voice(auxiliary("是"), Advs, Verbs, Adverbial).
inline Term<Synt> passive(const Term<Synt>& adverbs, const Term<Synt>& verb_group,
                          const Term<Synt>& adverbial_part) {
    return passive_voice(auxiliary("是"), adverbs, verb_group, adverbial_part);
}

// The roles in which an object clause stands: "object", "direct object".
inline Step object_role(const Term<Text>& role) { return member_0(role, {"object", "direct object"}); }

// A clause without a subject of its own, standing as an object.
inline Term<Synt> subjectless_clause(const Term<Synt>& predicate) {
    return sub_clause(
        conjunction(""), adverbial(nil), np2s(nil, function("cls_subject")), predicate, preposition(""));
}

void define_complements();     // define.cpp
void define_object_clauses();  // define.cpp

void complements_set_objects_and_passives(Rules<get_VP_rest1_0> rules);  // set_objects.cpp
void complements_place_and_de(Rules<get_VP_rest1_0> rules);              // place_and_de.cpp
void complements_causative_and_passive(Rules<get_VP_rest1_0> rules);     // place_and_de.cpp
void complements_keyed_on_verbs(Rules<get_VP_rest1_0> rules);            // verb_keyed.cpp
void complements_clause_objects(Rules<get_VP_rest1_0> rules);            // verb_keyed.cpp
void complements_predicatives_and_general(Rules<get_VP_rest1_0> rules);  // general.cpp

void define_short_complements();                               // short_and_disposal.cpp
void define_disposal_complements();                            // short_and_disposal.cpp
void define_likeness_closer();                                 // short_and_disposal.cpp
void define_clause_vetoes();                                   // clause_vetoes.cpp
void define_infinitive_connectives();                          // clause_vetoes.cpp
void object_clauses_question_words(Rules<ph_clause_0> rules);  // object_clauses.cpp
void object_clauses_frames(Rules<ph_clause_0> rules);          // object_clauses_continued.cpp

}  // namespace talmo::parser::bCEP0
