// The steps that every active verb-phrase rule shares: the adverb split, the verb group with
// its agreement subject, the cut at the object mark, and the object with its adverbs.
#pragma once

#include "generation/verb_phrases/verb_phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET2 {

// The working values of an active rule, fresh in each rule.
struct Scheme {
    TextVar Verb, N, Agreement, V, Front, Rest, Construction, T1, T2, T3, T4;
    SyntVar Before, After, Verbs2, VerbAdvs, Arranged;
};

// The head verb and the adverbs split into those inside the English verb group and the others.
inline Step split_adverbs(const Scheme& s, Term<Synt> advs_term, Term<Synt> verbs_term) {
    return all({
        get_verb_0(verbs_term, s.Verb),
        get_pre_advs(advs_term, s.Before, s.After),
        get_verbs_advs(verbs_term, s.Verbs2, s.VerbAdvs),
    });
}

// The verb group's own adverbs, rearranged, then the After adverbs.
inline Step verb_and_after_advs(const Scheme& s, Term<Text> from, Term<Text> english) {
    return all({
        re_arrange(s.VerbAdvs, s.Arranged),
        tran_advs_0(s.Arranged, "verb", s.Verb, from, s.T3),
        tran_advs_0(s.After, "verb", s.Verb, s.T3, english),
    });
}

// The verb group of a verb with one object, agreeing with the subject and the object's head noun,
// cut at the object mark.
inline Step object_verb_group(const Scheme& s, Term<Synt> advs_term, Term<Synt> verbs_term, Term<Synt> object,
                              Term<Text> subject, Term<Text> form, Term<Text> prefix) {
    return all({
        split_adverbs(s, advs_term, verbs_term),
        get_noun_0("object", object, s.N),
        format_text(s.Agreement, "%s^%s", {subject, s.N}),
        tran_verbs_0(s.Before, s.Verbs2, "vp1", s.Agreement, form, prefix, s.V),
        get_2parts_eng(s.V, prefix, s.Front, s.Rest),
    });
}

// After the verb: the object with the adverbs, the rest of the verb's English, the adverbial.
inline Step object_and_adverbial(const Scheme& s, Term<Synt> object, Term<Text> subject,
                                 Term<Synt> adverbial_term, Term<Text> english) {
    return all({
        tran_phrases_adv(object, subject, s.Verb, "", s.After, s.Verb, s.VerbAdvs, s.Front, s.T1),
        text_join(s.T1, s.Rest, s.T2),
        tran_adverbial_0(adverbial_term, s.Verb, s.T2, english),
    });
}

// The object's first noun phrase has a relative clause among its attributes.
inline Step long_object(Term<Synt> object, SyntListVar attributes) {
    return all({
        object == np2s(cons(phrase(noun_phrase(adjs(attributes, _), _), _), _), _),
        member_clause(_, attributes),
    });
}

}  // namespace talmo::generation::bCET2
