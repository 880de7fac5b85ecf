// Shapes that the whole-sentence patterns build again and again.
#pragma once

#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

// The pronoun or word W alone as the subject: "it" in "is it easy to do?".
inline Term<Synt> word_subject(const Term<Text>& word) { return word_np(word, "subject"); }

// The verb-phrase list of one main verb phrase.
inline Term<Synt> predicator_vps(const Term<Synt>& verb_phrase) { return role_vp(verb_phrase, "predicator"); }

// An adjective phrase with its adverbs: adj_ph(advs1(Advs), adjective(A)).
inline Term<Synt> plain_adjective(const Term<Text>& adjective_word) {
    return adj_ph(advs1(nil), adjective(adjective_word));
}

// A question with no conjunction and no adverbial in front.
inline Term<Synt> plain_question(const Term<Synt>& subject, const Term<Synt>& verb_phrases) {
    return sentence4(conjunction(""), adverbial(nil), subject, verb_phrases);
}

// A statement with no adverbial in front.
inline Term<Synt> plain_statement(const Term<Synt>& subject, const Term<Synt>& verb_phrases) {
    return sentence(adverbial(nil), subject, verb_phrases);
}

// An adverbial item attached to Target.
inline Term<Synt> attached(const Term<Synt>& item, const Term<Text>& target) {
    return adv(item, modify(target));
}

// A clause led by a conjunction, as one adverbial item attached to the verb.
inline Term<Synt> clause_item(const Term<Text>& conjunction_word, const Term<Synt>& subject,
                              const Term<Synt>& verb_phrases) {
    return adv(
        adv_clause(conjunction(conjunction_word), adverbial(nil), subject, verb_phrases, preposition("")),
        modify("Verb"));
}

}  // namespace talmo::parser::bCEP0
