// The adverbial phrase patterns in the order they are tried.
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

// Fills the single relation get_adv_phs1 by handing one rules object to each group in turn, so
// moving a call changes which reading is found first.
void define_framed_adverbials() {
    Rules<get_adv_phs1> rules;
    framed_refusals_conditions_and_ranges(rules);
    framed_periods_manner_and_yi(rules);
    framed_means_facing_and_exceptions(rules);
    framed_regard_request_and_reason(rules);
    framed_purpose_and_cause(rules);
    framed_regard_place_and_comparison(rules);
    // Must follow the comparison frames: its last pattern takes any 和 with noun phrases, which
    // would otherwise come before 和 ... 有 差距 "comparing with".
    framed_company_and_means(rules);
    framed_time_and_circumstance(rules);
    framed_place_and_cause(rules);
    framed_general_and_openers(rules);
    framed_runs_and_located_clauses(rules);
    framed_set_expressions(rules);
}

}  // namespace talmo::parser::bCEP6
