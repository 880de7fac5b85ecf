// Noun clauses keyed on a question word or a conjunction: 是否, 多大, 能否, 誰的, 什麼, 還是
// between two predicates, 誰 or 什麼 as the subject, a conjunction that the dictionary translates.
#include "generation/clauses/clause_groups.h"
#include "generation/driver/lists.h"
#include "generation/vocabulary.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation::bCET0 {

void add_question_word_clauses(Rules<tran_sub_clause_0>& rules) {
    auto [Clause, Kind, Subject, Prefix, English] = rules.arguments();
    SyntVar R, P, S, X, A, B, O, D, D2, Y, N, X2, XRole, Item, VP;
    SyntListVar L, I, J;
    TextVar V, W, Role, E, T1, T2, T3, T4, Adv, C, XR, SubjectNoun;

    // 他 是否 來: "whether he comes".
    rules.rule("是否 as the head verb") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), adverbial(nil), np2s(nil, _), P, _),
        get_verb_0(P, V),
        V == "是否",
        tran_phrase_0(P, "", "", "", Prefix, English),
        commit,
    };
    // 房子 有 多大: "how much the house is".
    rules.rule("多大 as how much") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), adverbial(nil), S, P, preposition("")),
        S == np2s(cons<SyntList>(_, _), _),
        P == vp2s({X}, _),
        X == phrase(vp1(A, verbs(cons<SyntList>(verb(W), _), _), O, adverbial(nil)), _),
        in_list(W, {"有", "是"}),
        O == np2s({Y}, _),
        Y == phrase(noun_phrase(N, noun("多大")), _),
        N == adjs(nil, modify("多大")),
        VP == vp_pd(A, verbs({verb("是"), adverb("")}, "是"), {predicative(S)}, adverbial(nil)),
        Item == vp2s({phrase(VP, function("predicator"))}, "predicator"),
        commit,
        tran_phrase_list_0({eng("how much"), Item}, Prefix, English),
    };
    rules.rule("能否 without a subject") = {
        Kind == "noun",
        Clause == sub_clause(conjunction("能否"), D, np2s(nil, R), P, _),
        P == vp2s(_, _),
        text_join(Prefix, " whether", T1),
        get_verb_0(P, V),
        tran_adverbial_0(D, V, "", Adv),
        app_pre_adv_0(D, T1, Adv, T2),
        tran_phrases_0(np2s(nil, R), "", V, "", T2, T3),
        text_join(T3, " can", T4),
        tran_phrases_0(P, "", "", "root", T4, English),
        commit,
    };
    // 你 知道 他 買 了 誰的 書: "whose book he bought". The verb phrase keeps its adverbial,
    // so the statement gets none of its own: the adverbial is written once.
    rules.rule("誰的 in the object") = {
        Kind == "noun",
        once({is_adjective("誰的", _)}),
        Clause == sub_clause(conjunction(""), adverbial(nil), S, vp2s({X}, _), _),
        X == phrase(vp1(A, B, O, D), function(XR)),
        O == np2s({Y}, _),
        Y == phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective("誰的"))}, _), _), _),
        X2 == phrase(vp0(A, B, D), function(XR)),
        get_verb_0(X, V),
        tran_phrases_0(O, "", V, "", Prefix, T1),
        tran_sentence_0(0, sentence(adverbial(nil), S, vp2s({X2}, "predicator")), T1, English),
        commit,
    };
    // 他 要 什麼 東西: "what thing he wants".
    rules.rule("a question word in the object") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(""), D, S, vp2s({X}, _), _),
        S == np2s(cons<SyntList>(_, _), _),
        X == phrase(vp1(A, B, O, D2), XRole),
        O == np2s({Y}, _),
        Y == phrase(noun_phrase(adjs(cons<SyntList>(adj_ph(advs1(nil), adjective(W)), _), _), _), _),
        in_list(W, {"什麼", "怎樣的", "什麼樣的", "何種"}),
        X2 == phrase(vp0(A, B, D2), XRole),
        get_verb_0(X, V),
        tran_phrases_0(O, "", V, "", Prefix, T1),
        tran_adverbial_0(D, V, "", Adv),
        app_pre_adv_0(D, T1, Adv, T2),
        add_subject(S, Subject, V, T2, T3),
        tran_phrases_0(S, "", V, "", T3, T4),
        get_noun_0("subject", S, SubjectNoun),
        tran_phrase_0(X2, SubjectNoun, "", "", T4, English),
        commit,
    };
    // 去 還是 不 去: "whether to go or not to go", outside a question.
    rules.rule("還是 between two predicates") = {
        Kind == "noun",
        !withmark("?"),
        Clause == sub_clause(conjunction(""), D, S, P, _),
        P == vp2s({_, conjunction("還是"), _}, _),
        text_join(Prefix, " whether", T1),
        tran_sentence_0(0, sentence(D, S, P), T1, English),
        commit,
    };
    rules.rule("誰 or 什麼 as the subject") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(_), D, S, P, _),
        S == np2s({phrase(noun_phrase(_, noun(W)), _)}, _),
        in_list(W, {"誰", "什麼"}),
        tran_sentence_0(0, sentence(D, S, vp2s({P}, "predicator")), Prefix, English),
        commit,
    };
    // 因為 他 來 了: "because he came"; the blank keeps the meaning apart from the text before.
    rules.rule("a conjunction with a dictionary meaning") = {
        Kind == "noun",
        Clause == sub_clause(conjunction(C), adverbial(L), np2s(I, R), vp2s(J, Role), _),
        is_conj(C, E),
        format_text(T1, "%s %s", {Prefix, E}),
        tran_sentence_0(0, sentence(adverbial(L), np2s(I, R), vp2s(J, Role)), T1, English),
        commit,
    };
}

}  // namespace talmo::generation::bCET0
