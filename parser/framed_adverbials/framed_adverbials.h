// The adverbial phrases that may open a verb phrase: prepositional frames (在 ... 內, 對 ...,
// 以 ... 為 ...), time and period phrases, conditions and comparisons, and set expressions, each
// read into advs(Items) with its English fixed where the pattern decides it.
#pragma once

#include "parser/adverbials/adverbials.h"
#include "parser/adverbials/phrase_patterns.h"
#include "parser/adverbials/prepositional.h"
#include "parser/global_relations.h"
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {

using namespace notation;

// One noun phrase as the subject list.
inline Term<Synt> subject_list(const Term<Synt>& noun_phrase_item) {
    return np2s({noun_phrase_item}, function("subject"));
}
// The bare noun N as a noun phrase of Role.
inline Term<Synt> noun_np(const Term<Text>& noun_word, const Term<Text>& role) {
    return bare_noun_phrase(noun_word, role);
}
// The noun N with the modifiers Mods as a noun phrase of Role: 最大 努力.
inline Term<Synt> mod_noun_np(const Term<SyntList>& modifiers, const Term<Text>& noun_word,
                              const Term<Text>& role) {
    return modified_noun_phrase(modifiers, noun_word, role);
}
// The adjective A as a modifier without adverbs.
inline Term<Synt> plain_adj(const Term<Text>& adjective_word) {
    return adj_ph(advs1(nil), adjective(adjective_word));
}
// One item as the object list of a preposition.
inline Term<Synt> pobj(const Term<Synt>& item) { return preposition_object(item); }
// The bare noun N as the object of a preposition.
inline Term<Synt> pobj_noun(const Term<Text>& noun_word) {
    return pobj(noun_np(noun_word, "Preposition Object"));
}
// A verb phrase as the object of a preposition, said as an English gerund.
inline Term<Synt> pobj_vp(const Term<Synt>& verb_phrase) {
    return np2s({participle_np(verb_phrase, function("Preposition Object"))}, function("Preposition Object"));
}
// A clause with conjunction C as the object of a preposition.
inline Term<Synt> pobj_clause(const Term<Text>& conjunction_word, const Term<Synt>& subject,
                              const Term<Synt>& verb_phrase) {
    return pobj(phrase(
        sub_clause(conjunction(conjunction_word), adverbial(nil), subject, verb_phrase, preposition("")),
        function("Preposition Object")));
}
// The prepositional adverbial: opening word, object, closing word.
inline Term<Synt> prep_phrase(const Term<Text>& opening, const Term<Synt>& object,
                              const Term<Text>& closing) {
    return framed(opening, object, closing);
}
// The adverbial sentence part.
inline Term<Synt> clause_adv(const Term<Text>& conjunction_word, const Term<Synt>& subject,
                             const Term<Synt>& verb_phrase, const Term<Text>& closing) {
    return adv_clause(
        conjunction(conjunction_word), adverbial(nil), subject, verb_phrase, preposition(closing));
}
// The same without a subject and a closing word.
inline Term<Synt> bare_clause(const Term<Text>& conjunction_word, const Term<Synt>& verb_phrase) {
    return clause_adv(conjunction_word, no_subject(), verb_phrase, "");
}
// A head noun of time, or 日: replaced_by_dic_0("noun", N, 'a', ["日"]).
inline Step time_or_day(const Term<Text>& noun_word) {
    return replaced_by_dic_0("noun", noun_word, 'a', {"日"});
}

// The groups of get_adv_phs1, in the order they are tried.
void framed_refusals_conditions_and_ranges(Rules<get_adv_phs1> rules);  // ranges_and_periods.cpp
void framed_periods_manner_and_yi(Rules<get_adv_phs1> rules);           // ranges_and_periods.cpp
void framed_means_facing_and_exceptions(Rules<get_adv_phs1> rules);     // regard_and_exceptions.cpp
void framed_regard_request_and_reason(Rules<get_adv_phs1> rules);       // regard_and_exceptions.cpp
void framed_purpose_and_cause(Rules<get_adv_phs1> rules);               // purpose_and_cause.cpp
void framed_regard_place_and_comparison(Rules<get_adv_phs1> rules);     // company_and_comparison.cpp
void framed_company_and_means(Rules<get_adv_phs1> rules);               // company_and_comparison.cpp
void framed_time_and_circumstance(Rules<get_adv_phs1> rules);           // time_and_circumstance.cpp
void framed_place_and_cause(Rules<get_adv_phs1> rules);                 // place_and_cause_frames.cpp
void framed_general_and_openers(Rules<get_adv_phs1> rules);             // general_and_openers.cpp
void framed_runs_and_located_clauses(Rules<get_adv_phs1> rules);        // runs_and_located_clauses.cpp
void framed_set_expressions(Rules<get_adv_phs1> rules);                 // set_expressions.cpp

// Lists the groups of get_adv_phs1 in order.
void define_framed_adverbials();

}  // namespace talmo::parser::bCEP6
