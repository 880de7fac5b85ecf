// The order of the subordinate-clause rules: noun clauses first, then relative clauses.
#include "generation/clauses/clause_groups.h"

namespace talmo::generation::bCET0 {

void define_sub_clauses() {
    {
        Rules<tran_sub_clause_0> rules;
        add_question_word_clauses(rules);
        add_that_clauses(rules);
        add_relative_clauses(rules);
        add_passive_relatives(rules);
        add_other_relatives(rules);
    }
    define_relative_clause_relations();
    define_passive_relative_relations();
}

}  // namespace talmo::generation::bCET0
