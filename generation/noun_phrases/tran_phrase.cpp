/*
 * Builds tran_phrase_0 from five groups on one Rules object. The order of those calls decides
 * which rule gets a phrase first; the relations the rules rely on follow.
 */
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation {

void define_tran_phrase() {
    {
        Rules<tran_phrase_0> rules;
        add_clause_constituents(rules);
        add_noun_phrase_rules(rules);
        add_participles_and_infinitives(rules);
        add_passive_phrases(rules);
        bCET2::add_active_phrases(rules);
    }
    define_list_transfer();
    define_apposition();
    define_determiners();
    bCET2::define_number();
    bCET2::define_attribute_tests();
}

}  // namespace talmo::generation
