// Noun clauses: alternatives and A-not-A auxiliaries as whether-clauses, that-clauses, infinitive
// subjects, 如何 and 能否, any other introducing word; and the first relative clause.
#include "generation/clauses/clause_groups.h"
#include "generation/driver/lists.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {
namespace {

Term<Strlist> a_not_a() { return {"要不要", "會不會", "能不能"}; }

// The fronted adverbial joined to Start: the head verb, the adverbial's English, the join.
struct Opening {
    TextVar Verb, AdvText, Joined;
};
Step open_adverbial(const Opening& o, Term<Synt> adverbial_term, Term<Synt> predicate, Term<Text> start) {
    return all({
        get_verb_0(predicate, o.Verb),
        tran_adverbial_0(adverbial_term, o.Verb, "", o.AdvText),
        app_pre_adv_0(adverbial_term, start, o.AdvText, o.Joined),
    });
}
// The same, then the subject's English.
Step open_clause(const Opening& o, Term<Synt> adverbial_term, Term<Synt> subject, Term<Synt> predicate,
                 Term<Text> start, Term<Text> opened) {
    return all({
        open_adverbial(o, adverbial_term, predicate, start),
        tran_phrases_0(subject, "", o.Verb, "", o.Joined, opened),
    });
}

}  // namespace

void add_that_clauses(Rules<tran_sub_clause_0>& rules) {
    auto [Clause, Kind, Subject, Prefix, English] = rules.arguments();
    Opening o;
    SyntVar A, S, P, Object, V;
    TextVar W, T, T1, T2, T3, T4, T5, Noun, C, M;

    // 不 知道 他 要 茶 還是 咖啡: "whether he wants tea or coffee".
    rules.rule("alternative objects") = {
        Kind == "noun",
        !withmark("?"),
        Clause == sub_clause(conjunction(""), A, S, P, _),
        P == vp2s(cons<SyntList>(phrase(vp1(_, _, Object, _), _), _), _),
        Object == np2s({_, conjunction("還是"), _}, _),
        text_join(Prefix, " whether", T),
        once({tran_sentence_0(0, sentence(A, S, P), T, English)}),
        commit,
    };
    rules.rule("an A-not-A auxiliary before an object") = {
        Kind == "noun",
        !withmark("?"),
        Clause == sub_clause(conjunction(""), A, S, P, _),
        S == np2s(cons<SyntList>(_, _), _),
        P == vp2s(cons<SyntList>(phrase(vp1(_, verbs(cons<SyntList>(auxiliary(W), _), _), _, _), _), _), _),
        in_list(W, a_not_a()),
        text_join(Prefix, " whether", T),
        once({tran_sentence_0(0, sentence(A, S, P), T, English)}),
        commit,
    };
    rules.rule("an A-not-A auxiliary without an object") = {
        Kind == "noun",
        !withmark("?"),
        Clause == sub_clause(conjunction(""), A, S, P, _),
        S == np2s(cons<SyntList>(_, _), _),
        P == vp2s(cons<SyntList>(phrase(vp0(_, verbs(cons<SyntList>(auxiliary(W), _), _), _), _), _), _),
        in_list(W, a_not_a()),
        text_join(Prefix, " whether", T),
        once({tran_sentence_0(0, sentence(A, S, P), T, English)}),
        commit,
    };
    rules.rule("雖然 as that though") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), adverbial({adv(adverb("雖然"), _)}), S, P, _),
        S == np2s(_, _),
        P == vp2s(_, _),
        text_join(Prefix, " that though", T),
        once({tran_sentence_0(0, sentence(adverbial(nil), S, P), T, English)}),
        commit,
    };
    rules.rule("a that-clause as a sentence") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), A, S, P, _),
        S == np2s(_, _),
        P == vp2s(_, _),
        text_join(Prefix, " that", T),
        once({tran_sentence_0(0, sentence(A, S, P), T, English)}),
        commit,
    };
    // 學 英語 很 重要: "that it is important to learn English".
    rules.rule("an infinitive subject") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), A, np2s({infinitive(V, _)}, _), P, _),
        commit,
        text_join(Prefix, " that", T1),
        open_adverbial(o, A, P, T1),
        text_join(o.Joined, " it", T3),
        add_last(singlee("它")),
        tran_phrase_0(P, "它", "", "", T3, T4),
        text_join(T4, " to", T5),
        tran_phrases_0(V, "", "", "root", T5, English),
    };
    // 請 不要 說 得 這麼 快: please asks for its own verb alone, and the clause after it has a
    // subject of its own: "that is so fast", no "that be so fast".
    rules.rule("a that-clause of a predicate alone after please") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), adverbial(nil), np2s(nil, _), P, _),
        is_noun(Subject, "please"),
        commit,
        text_join(Prefix, " that", T),
        tran_phrase_0(P, "", "", "", T, English),
    };
    rules.rule("a that-clause of a predicate alone") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), adverbial(nil), np2s(nil, _), P, _),
        text_join(Prefix, " that", T),
        tran_phrase_0(P, Subject, "", "", T, English),
    };
    rules.rule("a that-clause assembled") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), A, S, P, _),
        text_join(Prefix, " that", T1),
        open_adverbial(o, A, P, T1),
        add_subject(S, Subject, o.Verb, o.Joined, T3),
        tran_phrases_0(S, "", o.Verb, "", T3, T4),
        get_noun_0("subject", S, Noun),
        tran_phrase_0(P, Noun, "", "", T4, English),
    };
    // 如何 去: "how to go"; the verb in its root form, never "how to goes".
    rules.rule("如何 or 怎樣 without a subject") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(C), A, S, P, _),
        S == np2s(nil, _),
        in_list(C, {"如何", "怎樣"}),
        commit,
        get_eng_meaning_0(conjunction(C), "object", "", "", W),
        format_text(T2, "%s%s to", {Prefix, W}),
        open_clause(o, A, S, P, T2, T3),
        get_noun_0("subject", S, Noun),
        tran_phrase_0(P, Noun, "", "root", T3, English),
    };
    rules.rule("能否 as whether can") = {
        Kind == "noun",
        Clause == sub_clause(conjunction("能否"), A, S, P, _),
        commit,
        text_join(Prefix, " whether", T1),
        open_clause(o, A, S, P, T1, T2),
        text_join(T2, " can", T3),
        tran_phrase_0(P, "", "", "root", T3, English),
    };
    rules.rule("any other introducing word") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(C), A, S, P, _),
        commit,
        get_eng_meaning_0(conjunction(C), "object", "", "", W),
        text_join(Prefix, W, T1),
        open_clause(o, A, S, P, T1, T2),
        get_noun_0("subject", S, Noun),
        tran_phrase_0(P, Noun, "", "", T2, English),
    };
    // 來 開會 的 人: "the people who come to the meeting".
    rules.rule("a relative clause without a subject") = {
        Kind == "adjective",
        Clause == sub_clause(conjunction(C), modify(M), np2s(nil, _), P, _),
        P == vp2s(cons<SyntList>(V, _), _),
        commit,
        get_eng_meaning_0(conjunction(C), "attribute", M, "", W),
        text_join(Prefix, W, T),
        get_verb_0(V, o.Verb),
        tran_phrases_0(P, Subject, o.Verb, "", T, English),
    };
}

}  // namespace talmo::generation::bCET0
