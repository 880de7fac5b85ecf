// The order of the verb-phrase grammar's rule sets: get_vp_list0's end rules come before its
// continuations, so that a comma before a new clause is left to the caller.
#include "parser/verb_phrases/verb_phrases.h"

namespace talmo::parser::bCEP0 {
namespace {

// The predicate's series: the fallback's hand-over first; the paired connectives and fixed
// patterns before the general rule, which would read their first half alone; two either-or
// pairs after it.
void define_series() {
    Rules<adv_VPS_0> rules;
    series_phrase_mode(rules);
    series_neither_nor_objects(rules);
    series_neither_nor_fei(rules);
    series_neither_nor(rules);
    series_not_only_not(rules);
    series_must_even_more(rules);
    series_both_and(rules);
    series_verb_with_zhe(rules);
    series_both_and_after_adverbials(rules);
    series_quoted_sentence(rules);
    series_auxiliary_and_again(rules);
    series_whether_or(rules);
    series_ji_ye(rules);
    series_travel(rules);
    series_auxiliary_quoted(rules);
    series_quoted(rules);
    series_trip(rules);
    series_before_qiyi(rules);
    series_only_not(rules);
    series_do_not_but_must(rules);
    series_auxiliary_two_verbs_le(rules);
    series_not_only_but_also(rules);
    series_one_of(rules);
    series_clause_of_difference(rules);
    series_difference_in_respect(rules);
    series_walk_past(rules);
    series_drive_past(rules);
    series_comma_split(rules);
    series_before_you(rules);
    series_especially(rules);
    series_general(rules);
    series_either_or(rules);
}

// The fallback's series: the passives and paired connectives first, the general rule, which
// commits to its first reading, last.
void define_phrase_series() {
    Rules<ph_vps_0> rules;
    phrase_series_agent_passives(rules);
    phrase_series_neither_nor_objects(rules);
    phrase_series_neither_nor_fei(rules);
    phrase_series_neither_nor(rules);
    phrase_series_must_even_more(rules);
    phrase_series_not_but(rules);
    phrase_series_both_and(rules);
    phrase_series_whether_go(rules);
    phrase_series_whether_or(rules);
    phrase_series_travel(rules);
    phrase_series_auxiliary_two_verbs_le(rules);
    phrase_series_shi_passive(rules);
    phrase_series_zhe_and_quoted(rules);
    phrase_series_not_only_not(rules);
    phrase_series_auxiliary_quoted(rules);
    phrase_series_only_not(rules);
    phrase_series_not_only_but_also(rules);
    phrase_series_motion_past(rules);
    phrase_series_either_or(rules);
    phrase_series_general(rules);
}

}  // namespace

void define_verb_phrase_grammar() {
    define_verb_phrase();
    {
        Rules<get_vp_list0> rules;
        define_chain_ends(rules);
        define_chain_continuations(rules);
    }
    define_chain_tails();
    define_series();
    {
        Rules<ph_vp_0> rules;
        phrase_vp_copula(rules);
        phrase_vp_frames(rules);
    }
    define_phrase_series();
    define_phrase_chain();
}

}  // namespace talmo::parser::bCEP0
