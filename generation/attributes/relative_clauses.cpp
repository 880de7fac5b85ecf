// Relative clauses behind the head: the first relative-clause attribute, with a second one beside
// it or behind a conjunction, is taken out of the list and written after everything else.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

Term<Synt> clause_attribute(Var<Synt> clause) { return adj_ph(clause, _); }

void define_fetch() {
    Rules<fetch_clause_adj> rules;
    rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
    auto [Attrs, Rest, Clauses] = rules.arguments();
    SyntVar C1, C2, K, X, S1, S2;
    SyntListVar More, Rest2, Clauses2;
    rules.rule("no attributes") = {Attrs == nil, Rest == nil, Clauses == nil};
    rules.rule("two clauses and a conjunction") = {
        Attrs == list({C1, K, C2}, More),
        C1 == clause_attribute(S1),
        S1 == sub_clause(_, _, _, _, _),
        K == conjunction(_),
        C2 == clause_attribute(S2),
        S2 == sub_clause(_, _, _, _, _),
        commit,
        Clauses == items({C1, K, C2}),
        Rest == More,
    };
    // Two clauses side by side are joined with " and".
    rules.rule("two clauses side by side") = {
        Attrs == list({C1, C2}, More),
        C1 == clause_attribute(S1),
        S1 == sub_clause(_, _, _, _, _),
        C2 == clause_attribute(S2),
        S2 == sub_clause(_, _, _, _, _),
        commit,
        Clauses == items({C1, conjunction(" and"), C2}),
        Rest == More,
    };
    rules.rule("one clause") = {
        Attrs == cons(C1, More),
        C1 == clause_attribute(S1),
        S1 == sub_clause(_, _, _, _, _),
        commit,
        Clauses == items({C1}),
        Rest == More,
    };
    rules.rule("another item") = {
        Attrs == cons(X, More),
        fetch_clause_adj(More, Rest2, Clauses2),
        Rest == cons(X, Rest2),
        Clauses == Clauses2,
    };
}

void define_clause_english() {
    Rules<tran_adj_clause> rules;
    auto [Clauses, Kind, HeadWord, HeadEnglish, English, Flag] = rules.arguments();
    TextVar E1, E2, E3, Noun;
    SyntVar S1, S2, K, Subject, VerbPart;
    IntVar N2;
    rules.rule("no clause") = {Clauses == nil, English == HeadEnglish, Flag == 0};
    // 寫 書 並 出版 的 作家: "the writer who writes books and publishes" — the second clause
    // has no subject and follows as a bare verb phrase.
    rules.rule("two clauses, the second without a subject") = {
        Clauses == items({adj_ph(S1, _), K, adj_ph(S2, _)}),
        S1 == sub_clause(_, _, Subject, _, _),
        K == conjunction(_),
        S2 == sub_clause(_, _, np2s(nil, _), VerbPart, _),
        tran_sub_clause_0(S1, "adjective", HeadWord, HeadEnglish, E1),
        get_eng_meaning_0(K, "attribute", "", "", E2),
        text_join(E1, E2, E3),
        get_noun_0("subject", Subject, Noun),
        tran_phrase_0(VerbPart, Noun, "", "", E3, English),
        Flag == 1,
    };
    rules.rule("two clauses") = {
        Clauses == items({adj_ph(S1, _), K, adj_ph(S2, _)}),
        S1 == sub_clause(_, _, _, _, _),
        K == conjunction(_),
        S2 == sub_clause(_, _, _, _, _),
        tran_sub_clause_0(S1, "adjective", HeadWord, HeadEnglish, E1),
        get_eng_meaning_0(K, "attribute", "", "", E2),
        text_join(E1, E2, E3),
        tran_sub_clause_0(S2, "adjective", HeadWord, E3, English),
        commit,
        Flag == 0,
    };
    rules.rule("any other list") = {
        tran_adj_phs(Clauses, Kind, HeadWord, HeadEnglish, "", English, _, N2, 0),
        Flag == N2,
    };
}

}  // namespace

void define_relative_clauses() {
    define_fetch();
    define_clause_english();
}

}  // namespace talmo::generation::bCET1
