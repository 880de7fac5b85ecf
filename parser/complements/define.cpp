// The order of the complement rules and of the object clauses of the phrase-by-phrase analysis.
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {

void define_complements() {
    Rules<get_VP_rest1_0> rules;
    complements_set_objects_and_passives(rules);
    complements_place_and_de(rules);
    complements_causative_and_passive(rules);
    complements_keyed_on_verbs(rules);
    complements_clause_objects(rules);
    complements_predicatives_and_general(rules);
    define_short_complements();
    define_disposal_complements();
    define_likeness_closer();
    define_clause_vetoes();
    define_infinitive_connectives();
}

void define_object_clauses() {
    Rules<ph_clause_0> rules;
    object_clauses_question_words(rules);
    object_clauses_frames(rules);
}

}  // namespace talmo::parser::bCEP0
