// Steps that the statement rules share: the fronted adverbial and the subject and predicate of
// the general statement order.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET0 {

// Prefix, the adverbial's English for the head verb and, where one belongs, a comma: the lead
// that the subject follows.
inline Step lead(Term<Synt> adverbial_term, Term<Text> verb_word, Term<Text> prefix, Term<Text> result) {
    TextVar english;
    return all({tran_adverbial_0(adverbial_term, verb_word, "", english),
                app_pre_adv_0(adverbial_term, prefix, english, result)});
}

// The subject after the lead; the subject's translation records its number for the predicate.
inline Step subject_after(Term<Synt> subject, Term<Text> subject_word, Term<Text> verb_word,
                          Term<Text> lead_text, Term<Text> result) {
    return tran_phrases_0(subject, subject_word, verb_word, "", lead_text, result);
}

// The predicate after the text so far, agreeing with the subject word.
inline Step predicate_after(Term<Synt> predicate, Term<Text> subject_word, Term<Text> before,
                            Term<Text> result) {
    return tran_phrases_0(predicate, subject_word, "", "", before, result);
}

}  // namespace talmo::generation::bCET0
