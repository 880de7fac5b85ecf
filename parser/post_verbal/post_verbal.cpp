// The relations of what follows a verb phrase, each with its groups in the order they are tried.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {

void define_post_verbal() {
    Rules<vp1_adverbialz_0> adverbialz;
    add_adverbial_stops(adverbialz);
    add_set_complements(adverbialz);
    add_comma_continuations(adverbialz);
    add_closing_words(adverbialz);
    add_prepositional_adverbials(adverbialz);
    add_purpose_and_conjunctions(adverbialz);
    define_clause_boundaries();

    Rules<adv_vp1> complements;
    add_degree_complements(complements);
    add_passives_and_causatives(complements);
    add_copula_and_quotations(complements);
    add_clause_and_infinitive_objects(complements);
    add_object_clauses(complements);
    add_copula_comparisons_and_measures(complements);
    add_fixed_objects_and_comparisons(complements);
    add_general_objects(complements);
    add_copula_and_intransitives(complements);
}

}  // namespace talmo::parser::bCEP5
