// The verb-phrase grammar of the full analysis and of the phrase-by-phrase analysis: one verb
// phrase, its coordination, and the chain of further verb phrases of one subject. The entries
// are global (parser/global_relations.h); the chain's own relations are in lists.h.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/verb_phrases/lists.h"

namespace talmo::parser::bCEP0 {

void define_verb_phrase();  // verb_phrases.cpp: vp_0, vps_0, verb_or_ba_0, take_verbs_0
void define_chain_ends(Rules<get_vp_list0> rules);           // chain_ends.cpp
void define_chain_continuations(Rules<get_vp_list0> rules);  // chain_continuations.cpp
void define_chain_tails();                                   // chain_continuations.cpp

// The groups of adv_VPS_0, one rule each, in the files named; grammar.cpp puts them in order.
// series_connectives.cpp:
void series_phrase_mode(Rules<adv_VPS_0> rules);
void series_neither_nor_objects(Rules<adv_VPS_0> rules);
void series_neither_nor_fei(Rules<adv_VPS_0> rules);
void series_neither_nor(Rules<adv_VPS_0> rules);
void series_not_only_not(Rules<adv_VPS_0> rules);
void series_must_even_more(Rules<adv_VPS_0> rules);
void series_both_and(Rules<adv_VPS_0> rules);
void series_both_and_after_adverbials(Rules<adv_VPS_0> rules);
void series_auxiliary_and_again(Rules<adv_VPS_0> rules);
void series_whether_or(Rules<adv_VPS_0> rules);
void series_ji_ye(Rules<adv_VPS_0> rules);
void series_only_not(Rules<adv_VPS_0> rules);
void series_auxiliary_two_verbs_le(Rules<adv_VPS_0> rules);
void series_not_only_but_also(Rules<adv_VPS_0> rules);
void series_general(Rules<adv_VPS_0> rules);
void series_either_or(Rules<adv_VPS_0> rules);
// series_patterns.cpp:
void series_verb_with_zhe(Rules<adv_VPS_0> rules);
void series_quoted_sentence(Rules<adv_VPS_0> rules);
void series_travel(Rules<adv_VPS_0> rules);
void series_auxiliary_quoted(Rules<adv_VPS_0> rules);
void series_quoted(Rules<adv_VPS_0> rules);
void series_trip(Rules<adv_VPS_0> rules);
void series_before_qiyi(Rules<adv_VPS_0> rules);
void series_do_not_but_must(Rules<adv_VPS_0> rules);
void series_one_of(Rules<adv_VPS_0> rules);
void series_clause_of_difference(Rules<adv_VPS_0> rules);
void series_difference_in_respect(Rules<adv_VPS_0> rules);
void series_walk_past(Rules<adv_VPS_0> rules);
void series_drive_past(Rules<adv_VPS_0> rules);
void series_comma_split(Rules<adv_VPS_0> rules);
void series_before_you(Rules<adv_VPS_0> rules);
void series_especially(Rules<adv_VPS_0> rules);

// The groups of ph_vp_0: phrase_mode_copula.cpp, then phrase_mode_frames.cpp.
void phrase_vp_copula(Rules<ph_vp_0> rules);
void phrase_vp_frames(Rules<ph_vp_0> rules);

// The groups of ph_vps_0. phrase_series_connectives.cpp:
void phrase_series_neither_nor_objects(Rules<ph_vps_0> rules);
void phrase_series_neither_nor_fei(Rules<ph_vps_0> rules);
void phrase_series_neither_nor(Rules<ph_vps_0> rules);
void phrase_series_must_even_more(Rules<ph_vps_0> rules);
void phrase_series_not_but(Rules<ph_vps_0> rules);
void phrase_series_both_and(Rules<ph_vps_0> rules);
void phrase_series_whether_go(Rules<ph_vps_0> rules);
void phrase_series_whether_or(Rules<ph_vps_0> rules);
void phrase_series_not_only_not(Rules<ph_vps_0> rules);
void phrase_series_only_not(Rules<ph_vps_0> rules);
void phrase_series_not_only_but_also(Rules<ph_vps_0> rules);
void phrase_series_either_or(Rules<ph_vps_0> rules);
// phrase_series_patterns.cpp:
void phrase_series_agent_passives(Rules<ph_vps_0> rules);
void phrase_series_travel(Rules<ph_vps_0> rules);
void phrase_series_auxiliary_two_verbs_le(Rules<ph_vps_0> rules);
void phrase_series_shi_passive(Rules<ph_vps_0> rules);
void phrase_series_zhe_and_quoted(Rules<ph_vps_0> rules);
void phrase_series_auxiliary_quoted(Rules<ph_vps_0> rules);
void phrase_series_motion_past(Rules<ph_vps_0> rules);
void phrase_series_general(Rules<ph_vps_0> rules);

void define_phrase_chain();  // phrase_chain.cpp: ph_vp_list_0

// Every relation of the verb-phrase grammar, each with its groups in order.
void define_verb_phrase_grammar();  // grammar.cpp

// 坐 飛機 去 "go by plane": the means verb with its object, and the direction verb as its
// purpose, attached to the means verb.
inline Term<Synt> travel_phrase(const Term<Text>& means, const Term<Synt>& object,
                                const Term<Text>& direction) {
    Term<Synt> purpose =
        infinitive(conjunction(""),
                   vp2s({phrase(vp0(advs(nil), verbs({verb(direction)}, direction), adverbial(nil)),
                                function("inf_predicator"))},
                        "adv_predicator"));
    return phrase(vp1(advs(nil),
                      verbs({verb(means)}, means),
                      np2s({object}, function("object")),
                      adverbial({adv(purpose, modify(means))})),
                  function("predicator"));
}

}  // namespace talmo::parser::bCEP0
