// What follows a subject that the fallback analysis has read: the groups of ph_parsing0_c and
// the shapes they build.
#pragma once

#include "parser/fallback/pattern_terms.h"
#include "parser/fallback_support/fallback_support.h"
#include "parser/sentence_forms/sentence_forms.h"

namespace talmo::parser::bCEP2 {

// The copula with its predicatives as the predicate: 是 老師 "is a teacher".
inline Term<Synt> be_vp(const Term<SyntList>& predicatives) {
    return pred(
        phrase(vp_pd(advs(nil), copula_verbs(), predicatives, adverbial(nil)), function("predicator")));
}
// A question with its question word (English or Chinese), or "" for a yes-no question.
inline Term<Synt> question(const Term<Text>& question_word, const Term<Synt>& subject,
                           const Term<Synt>& verb_phrases) {
    return sentence4(conjunction(question_word), adverbial(nil), subject, verb_phrases);
}

// The groups of ph_parsing0_c, in the order they are tried.
void add_subject_continuations_first(Rules<ph_parsing0_c> rules);   // subject_continuations_first.cpp
void add_subject_continuations_second(Rules<ph_parsing0_c> rules);  // subject_continuations_second.cpp
void add_subject_continuations_third(Rules<ph_parsing0_c> rules);   // subject_continuations_third.cpp

}  // namespace talmo::parser::bCEP2
