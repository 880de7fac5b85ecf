// The predicative after a copula, and the adjectival predicatives coordinated with it:
// 他 是 聰明, 勤勞 和 誠實 "he is clever, diligent and honest".
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

// The kinds the caller sees: only an adjectival predicative takes further ones after it.
constexpr int adjectival = 1;
constexpr int nominal = 2;
constexpr int other_kind = 4;

// A clause standing as the predicative: 問題 是 他 不 來 "the problem is that he does not come".
Term<Synt> clause_predicative(const Term<Text>& conjunction_word, const Term<Synt>& subject,
                              const Term<Synt>& verb_phrase) {
    return predicative(np2s({phrase(sub_clause(conjunction(conjunction_word),
                                               adverbial(nil),
                                               np2s({subject}, function("subject")),
                                               phrase(verb_phrase, function("predicative")),
                                               preposition("")),
                                    function("object"))},
                            function("predicative")));
}

void add_predicative(Rules<get_predicative_0> rules) {
    auto [Kind, Pred, Copula, Words, Rest] = rules.arguments();
    TextVar P, Head, Verb, Next, Post, W;
    SyntVar NP, Verbs, Obj, VP;
    SyntListVar Adjs;
    SenlistVar R1, R2, R3;

    // 這 本 書 是 他 的 "this book is his", whatever the copula.
    rules.rule("possessive pronoun") = {
        Words == cons(single(P), cons(single("的"), Rest)),
        member_0(P, {"我", "你", "他", "她", "我們", "你們", "他們", "她們"}),
        Kind == adjectival,
        Pred == predicative(adjs({adj_ph(advs(nil), adjective(P))}, function("predicative"))),
    };
    rules.rule("noun phrase") = {
        replaced_by_dic_0("verbvi", Copula, 'h', {"是", "非"}),
        nps0_0(NP, Head, "object", Words, R1),
        !in_list(Head, {"像", "好", "可能", "支付"}),
        get_predicative_c(Pred, NP, R1, Rest),
        Kind == nominal,
    };
    rules.rule("adjectives") = {
        get_pre_adj_0(Adjs, _, Words, Rest),
        Kind == adjectival,
        Pred == predicative(adjs(Adjs, function("predicative"))),
    };
    // 他 是 在 家裡 "he is at home"; 的 or 之 after the object makes it an attribute instead.
    rules.rule("preposition with object") = {
        in_list(Copula, {"是", "系"}),
        preposition_0(P, Words, R1),
        P != "與",
        np_0(NP, "Preposition Object", _, R1, R2),
        handle_prep_0("adj", P, Post, R2, Rest),
        !in_list(Post, {"的", "之"}),
        Kind == other_kind,
        Pred == predicative(adjs({adj_phrase(preposition(P), preposition_object(NP), preposition(Post))},
                                 modify("subject"))),
    };
    // 問題 是 他 不 來 了: at least one word must follow the verb group.
    rules.rule("clause") = {
        replaced_by_dic_0("verbvi", Copula, 'h', nil),
        np0_0(NP, "subject", Head, Words, R1),
        get_verbs1_0(Verbs, Verb, R1, R2),
        handle_word_0(Next, R2, _),
        !in_list(Next, {"的", "者"}),
        subject_constraint_0(Head, Verb),
        null_or_NPS_0(Obj, _, "object", R2, Rest),
        Kind == other_kind,
        Pred == clause_predicative("", NP, vp1(advs(nil), Verbs, Obj, adverbial(nil))),
    };
    // 這 是 我 所 要 的 "this is what I want".
    rules.rule("what clause") = {
        replaced_by_dic_0("verb", Copula, 'd', nil),
        np_0(NP, "subject", _, Words, R1),
        rid_of_suo_0(R1, R2),
        get_verbs1_0(Verbs, _, R2, R3),
        R3 == cons(single(W), Rest),
        in_list(W, {"的", "者"}),
        phrase_end_0(Rest),
        Kind == other_kind,
        Pred == clause_predicative(" what", NP, vp0(advs(nil), Verbs, adverbial(nil))),
    };
    // 目的 是 為了 學習 "the aim is to learn".
    rules.rule("infinitive") = {
        replaced_by_dic_0("verbvi", Copula, 'h', {"是"}),
        Copula != "系",
        inf_conj_0(_, Words, R1),
        vp_0(VP, "", Verb, "inf_predicator", R1, R2),
        !has_letter("verb", Verb, 'e'),
        get_de_0(R2, Rest),
        Kind == other_kind,
        Pred == predicative(infinitive(vp2s({VP}, "predicative"), function("predicative"))),
    };
    rules.rule("postpositional phrase") = {
        in_list(Copula, {"是", "為"}),
        np_0(NP, "Preposition Object", _, Words, R1),
        preposition_0(P, R1, Rest),
        has_letter("preposition", P, 'd'),
        !in_list(P, {"的", "之", "之故"}),
        Kind == other_kind,
        Pred == predicative(adjs({adj_phrase(preposition(""), preposition_object(NP), preposition(P))},
                                 modify("subject"))),
    };
}

void add_predicative_after_noun_phrase(Rules<get_predicative_c> rules) {
    auto [Pred, NP, Words, Rest] = rules.arguments();
    TextVar A, M, N, R;
    SyntListVar Mods, Others;
    SyntVar F;

    // 他 是 學生 好: the adjective becomes the noun's first modifier.
    rules.rule("adjective after the noun phrase") = {
        adjective_0(A, Words, Rest),
        !has_letter("adjective", A, 'a'),
        NP == np2s(cons(phrase(noun_phrase(adjs(Mods, modify(M)), noun(N)), function(R)), Others), F),
        Pred == predicative(np2s(
                    cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(A)), Mods), modify(M)),
                                            noun(N)),
                                function(R)),
                         Others),
                    F)),
    };
    rules.rule("the noun phrase alone") = {
        Pred == predicative(NP),
        Rest == Words,
    };
}

void add_more_predicatives(Rules<get_predicatives1> rules) {
    auto [Kind, More, Words, Rest] = rules.arguments();
    TextVar C;
    SyntListVar Adjs, More2;
    SenlistVar After, R1;

    rules.rule("comma") = {
        Kind == adjectival,
        Words == cons(single(","), After),
        get_pre_adj_0(Adjs, _, After, R1),
        get_predicatives1(adjectival, More2, R1, Rest),
        More == cons(comma(","), cons(predicative(adjs(Adjs, modify("Subject"))), More2)),
    };
    // The coordinating word closes the list: 聰明 和 誠實.
    rules.rule("coordinating word") = {
        Kind == adjectival,
        conjunction_0(C, Words, R1),
        in_list(C, {"和", "或", "以及", "及", "或者", "而"}),
        get_pre_adj_0(Adjs, _, R1, Rest),
        More == cons(conjunction(C), cons(predicative(adjs(Adjs, modify("Subject"))), nil)),
    };
    rules.rule("no more") = {
        More == nil,
        Rest == Words,
    };
}

void add_predicatives(Rules<get_predicatives_0> rules) {
    auto [Preds, Copula, Words, Rest] = rules.arguments();
    IntVar Kind;
    SyntVar P;
    SyntListVar More;
    SenlistVar R1;

    rules.rule("first and further") = {
        get_predicative_0(Kind, P, Copula, Words, R1),
        get_predicatives1(Kind, More, R1, Rest),
        Preds == cons(P, More),
    };
}

}  // namespace

void define_predicatives() {
    add_predicatives(Rules<get_predicatives_0>{});
    add_predicative(Rules<get_predicative_0>{});
    add_predicative_after_noun_phrase(Rules<get_predicative_c>{});
    add_more_predicatives(Rules<get_predicatives1>{});
}

}  // namespace talmo::parser::bCEP7
