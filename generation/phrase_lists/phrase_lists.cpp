/*
 * Assembles tran_phrase_list_0 with the regrouping rules first, since the single-item rules would
 * otherwise take a subject and its predicate apart.
 */
#include "generation/phrase_lists/phrase_list_groups.h"

namespace talmo::generation::bCET0 {

void define_phrase_lists() {
    {
        Rules<tran_phrase_list_0> rules;
        add_regrouping_rules(rules);
        add_sentence_item_rules(rules);
        add_single_item_rules(rules);
    }
    define_list_advh_cons();
    define_participle_cons();
    define_rid_of_be();
    define_negated_predicate();
}

}  // namespace talmo::generation::bCET0
