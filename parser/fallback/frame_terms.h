// Term shapes that the frames of the fallback analysis share, and the later frame groups.
#pragma once

#include "parser/fallback/fallback.h"
#include "parser/fallback/pattern_terms.h"

namespace talmo::parser::bCEP2 {

// The copula phrase of "it" or "there" with its predicatives.
inline Term<Synt> copula_phrase(Term<Synt> advs_item, Term<SyntList> predicatives, Term<Synt> after) {
    return role_vp(vp_pd(advs_item, copula_verbs(), predicatives, after), "predicator");
}

// A subject on the word "those" with a relative clause: "those that go".
inline Term<Synt> those_np(Term<Synt> vp, Term<Text> link, Term<Text> inner_role, Term<Text> closing) {
    return np2s(
        Term<SyntList>({phrase(
            noun_phrase(adjs(Term<SyntList>({adj_ph(sub_clause(conjunction(link),
                                                               modify("those"),
                                                               np2s(nil, function(inner_role)),
                                                               vp2s(Term<SyntList>({vp}), "predicator"),
                                                               preposition(closing)),
                                                    modify("those"))}),
                             modify("those")),
                        noun("those")),
            function("subject"))}),
        function("subject"));
}
// A prepositional adverb: 從 ... attached to the verb.
inline Term<Synt> prep_adv(Term<Text> opening, Term<Synt> object, Term<Text> closing, Term<Text> target) {
    return adv(framed(opening, object, closing), modify(target));
}
// A noun with its attribute list in Role.
inline Term<Synt> attr_np(Term<SyntList> attributes, Term<Text> noun_word, Term<Text> role) {
    return np2s(Term<SyntList>({phrase(noun_phrase(adjs(attributes, modify(noun_word)), noun(noun_word)),
                                       function(role))}),
                function(role));
}

// Ranges, take-as and cause frames; time, place, copula and fixed-question frames; purpose,
// manner and degree frames.
void add_ranges_and_causes(Rules<ph_parsing0_0> rules);
void add_time_place_and_fixed_questions(Rules<ph_parsing0_0> rules);
void add_purpose_manner_and_degree(Rules<ph_parsing0_0> rules);

}  // namespace talmo::parser::bCEP2
