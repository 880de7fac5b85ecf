#include "parser/attributes/adjectives.h"

namespace talmo::parser::bCEP7 {

// The refusals come before every reading, and the fourth and fifth groups before the general
// rule, so that a refused word is never read as an adjective in that context.
void define_adjectives() {
    {
        Rules<adjective_0> rules;
        add_first_refusals(rules);
        add_second_refusals(rules);
        add_third_refusals(rules);
        add_fourth_refusals(rules);
        add_fifth_context_rules(rules);
        add_general_rule(rules);
        add_quoted_and_recorded(rules);
    }
    define_decision_subject_cons();
    define_category_test();
    define_predicative_adjectives();
    define_attribute_boundaries();
}

}  // namespace talmo::parser::bCEP7
