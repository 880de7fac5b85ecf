// The last relative clauses: agents with 被 or 由, modal and negated passives, clauses without a
// subject, " where" after a place, a bare verb whose meaning the head selects, " whom" after a
// person, and the general relative clause.
#include "generation/clauses/clause_groups.h"
#include "generation/driver/lists.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {

void add_other_relatives(Rules<tran_sub_clause_0>& rules) {
    auto [Clause, Kind, Subject, Prefix, English] = rules.arguments();
    SyntVar P, A, V, D, V2, S, Agent;
    SyntListVar L;
    TextVar W, T, T1, T2, T3, T4, AuxText, Head, C, M, CE, Verb, N, E, F3, Features, Inflected;

    // 被 他 打 的 人: "the man that was beaten by him".
    rules.rule("an agent with 被 or 由") = {
        Kind == "adjective",
        Clause == sub_clause(_, _, np2s(nil, _), P, _),
        P ==
            phrase(passive_voice(auxiliary("是"), _, verbs(list<SyntList>({auxiliary(_), advs(L)}, _), _), _),
                   _),
        member1_item(Agent, L),
        Agent == adv_p(preposition(W), _, _),
        in_list(W, {"被", "由"}),
        text_join(Prefix, " that", T),
        tran_phrase_0(P, Subject, "", "", T, English),
    };
    rules.rule("a passive with a modal or a negation") = {
        Kind == "adjective",
        Clause == sub_clause(_, _, np2s(nil, _), phrase(passive_voice(auxiliary("是"), A, V, D), _), _),
        commit,
        rid_of_auxiliary(V, V2, AuxText),
        format_text(T2, "%s that%s", {Prefix, AuxText}),
        tran_verbs_0(advs(nil), V2, "passive_voice", Subject, "past_participle", T2, T3),
        get_verb_0(V2, Head),
        tran_advs_0(A, "verb", Head, T3, T4),
        tran_adverbial_0(D, Head, T4, English),
    };
    rules.rule("a clause without a subject") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C), modify(M), np2s(nil, _), P, _),
        commit,
        get_eng_meaning_0(conjunction(C), "attribute", M, "", CE),
        text_join(Prefix, CE, T),
        tran_phrase_0(P, Subject, "", "", T, English),
    };
    // 部隊 集結 的 地方: "the place where the troops gather".
    rules.rule("where after a place") = {
        Kind == "adjective",
        has_noun_letter(Subject, 'm'),
        Clause == sub_clause(_, _, S, P, _),
        P == phrase(vp0(_, _, _), _),
        get_verb_0(P, Verb),
        in_list(Verb, {"集結", "集中", "集聚", "集合"}),
        text_join(Prefix, " where", T1),
        tran_phrases_0(S, "", Verb, "", T1, T2),
        get_noun_0("subject", S, N),
        tran_phrase_0(P, N, "", "adj_clause", T2, English),
        commit,
    };
    // The head noun picks the verb's meaning, which agrees with the clause's own subject: 他 買 的
    // 書 "the book that he buys", 他們 買 的 書 "the book that they buy".
    rules.rule("a bare verb whose meaning the head selects") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C),
                             modify(_),
                             S,
                             phrase(vp0(advs({adverb(""), adverb("")}),
                                        verbs({verb(Verb), adverb("")}, _),
                                        adverbial(nil)),
                                    _),
                             _),
        vt_property(Verb, E, _, _, F3, _, _),
        noun_property0(Subject, Features),
        bCET3::meetattr(F3, Features),
        get_eng_meaning_0(conjunction(C), "attribute", Subject, "", CE),
        text_join(Prefix, CE, T1),
        tran_phrases_0(S, "", Verb, "", T1, T2),
        get_noun_0("subject", S, N),
        change_form0_0(verb(Verb), "", N, E, Inflected),
        format_text(English, "%s %s", {T2, Inflected}),
    };
    // 他 認識 的 人: "the man whom he knows".
    rules.rule("whom after a person") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(""), modify(M), S, P, _),
        !(S == np2s(nil, _)),
        P == phrase(vp0(_, _, _), _),
        has_noun_letter(M, 'u'),
        text_join(Prefix, " whom", T1),
        get_verb_0(P, Verb),
        tran_phrases_0(S, "", Verb, "", T1, T2),
        get_noun_0("subject", S, N),
        tran_phrase_0(P, N, "", "adj_clause", T2, English),
        commit,
    };
    rules.rule("a relative clause") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C), modify(M), S, P, _),
        get_eng_meaning_0(conjunction(C), "attribute", M, "", CE),
        text_join(Prefix, CE, T1),
        get_verb_0(P, Verb),
        tran_phrases_0(S, "", Verb, "", T1, T2),
        get_noun_0("subject", S, N),
        tran_phrase_0(P, N, "", "adj_clause", T2, English),
    };
}

}  // namespace talmo::generation::bCET0
