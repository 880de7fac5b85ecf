// Adverbials of purpose and cause: 為 or 為了 with a noun phrase or a verb phrase ("for"),
// 為 + subject + verb phrase ("for that"), 對 + subject + verb phrase ("as"), and the cause frames
// 因為 ... 而 + adjective, which give the adjective back behind an inserted 是.
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

void framed_purpose_and_cause(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W1, W2, K, H, V, V2, W, X, N;
    SenlistVar T, T1, T2, Before, After, R, R1, R2, R3, A1, A2;
    SyntVar NPs, VP, NP, M, Head, F;
    SyntListVar A, Mods;

    // 為 參加 比賽 的 同學 準備: the 的 phrase is read by the noun-phrase grammar.
    rules.rule("為 relative noun phrase") = {
        begins(Words, {"為"}, T1),
        aux_or_verb_0(T1),
        searchkeystr1_0(T1, "的", _, After),
        noun_or_adj_0(After),
        nps0_0(NPs, _, "Preposition Object", T1, Rest),
        verb_0(_, Rest, _),
        Advs == advs({prep_phrase("為", NPs, "")}),
    };
    // 為 紀念 建國 而 舉行: "for commemorating the founding".
    rules.rule("為 紀念 ... 舉行") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"為", "為了"}),
        begins(T1, {"紀念"}, _),
        member1_2(K, {"舉行", "舉辦", "召開", "進行"}),
        is_verb(K, _),
        searchkeystr_0(T1, K, Before, Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R),
        rid_of_er(R, nil),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), "")}),
    };
    rules.rule("為 VP before a verb") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"為", "為了"}),
        once({
            !begins(T1, {"應用", "而"}, _),
            verb_0(_, T1, _),
            adv_VP_0(VP, "", _, "predicator", T1, R),
            rid_of_er(R, Rest),
        }),
        verb_0(_, Rest, _),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), "")}),
    };
    rules.rule("為 participle noun phrases") = {
        Words == cons(single(W1), T1),
        !begins(T1, {"應用", "而"}, _),
        member_0(W1, {"為", "為了"}),
        participle_nps_0(NPs, "Preposition Object", T1, R),
        rid_of_er(R, Rest),
        Advs == advs({prep_phrase(W1, NPs, "")}),
    };
    rules.rule("為 adverb subject VP") = {
        Words == plain_words({"為", W2}, T2),
        is_adverb(W2, _),
        np_0(NP, "subject", H, T2, R1),
        get_adverbs0_0(A, R1, R2),
        verb_0(V, R2, R3),
        subject_constraint_0(H, V),
        get_VP_rest_0(VP, advs(cons(adverb(W2), A)), verbs({verb(V)}, V), V, H, "adverbial", R3, Rest),
        verb_0(_, Rest, _),
        Advs == advs({clause_adv("for that", subject_list(NP), VP, "")}),
    };
    // 為 公司 發展 壯大 作出 貢獻: "for that the company grows".
    rules.rule("為 subject VP") = {
        begins(Words, {"為"}, T1),
        once({
            np_0(NP, "subject", H, T1, R1),
            has_noun_letter(H, 'l'),
            get_adverbs0_0(A, R1, R2),
            verb_0(V, R2, R3),
            !member_0(V, {"提供", "供應", "推薦", "介紹"}),
            subject_constraint_0(H, V),
            get_VP_rest_0(VP, advs(A), verbs({verb(V)}, V), V, H, "adverbial", R3, Rest),
        }),
        verb_0(V2, Rest, _),
        !member_0(V2, {"去", "供", "上"}),
        Advs == advs({clause_adv("for that", subject_list(NP), VP, "")}),
    };
    // 對 他 說 的 話 不 吐 一 字: "as he said, ..."; the adverbs and the verb are read again.
    rules.rule("對 subject VP, adverb verb") = {
        handle_word_0(W, Words, T),
        member_0(W, {"對", "對於"}),
        np_0(NP, "subject", H, T, R1),
        verb_0(V, R1, R2),
        subject_constraint_0(H, V),
        !member_0(V, {"進行", "採取"}),
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, H, "adverbial", R2, Rest),
        get_adverbs_0(_, "Verb", Rest, R3),
        verb_0(V2, R3, _),
        either(V2 == "吐", has_letter("verb", V2, 'N')),
        Advs == advs({clause_adv("as", subject_list(NP), VP, "")}),
    };
    // 因為 下雨 而 遲到: "because of raining, (he) is late"; 是 is put before the adjective. The
    // English of 為 and 由於 is recorded before the verb phrase is read, and stays.
    rules.rule("以為 ... 而 adjective") = {
        Words == cons(single(W1), T1),
        once({
            noun_or_adj_0(T1),
            member_0(W1, {"以為", "因為"}),
            searchkeystr1_0(T1, "而", Before, After),
            adjective_0(_, After, R),
            phrase_end_0(R),
            add_first_new(is_preposition("為", "for")),
            add_first_new(is_preposition("由於", "because of")),
            ph_vp_0(VP, _, "", "adv_predicator", cons(single("為"), Before), nil),
            Rest == cons(single("是"), After),
        }),
        add_first_new(is_verb("是", "be")),
        Advs == advs({prep_phrase("由於", pobj_vp(VP), "")}),
    };
    rules.rule("因為 VP 而 adjective") = {
        Words == cons(single(W1), T1),
        once({
            member_0(W1, {"因為", "由於"}),
            vp_begin(T1),
            is_adverb("而", _),
            searchkeystr1_0(T1, "而", Before, After),
            adjective_0(_, After, R),
            phrase_end_0(R),
            ph_vp_0(VP, _, "", "adv_predicator", Before, nil),
            Rest == cons(single("是"), After),
        }),
        add_first_new(is_verb("是", "be")),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), "")}),
    };
    rules.rule("為 ... 而 adjective") = {
        begins(Words, {"為"}, T1),
        once({
            is_adverb("而", _),
            searchkeystr1_0(T1, "而", Before, After),
            adjective_0(_, After, R),
            phrase_end_0(R),
            ph_vp_0(VP, _, "", "adv_predicator", cons(single("為"), Before), nil),
            Rest == cons(single("是"), After),
        }),
        add_first_new(is_preposition("因為", "because of")),
        add_first_new(is_verb("是", "be")),
        Advs == advs({prep_phrase("因為", pobj_vp(VP), "")}),
    };
    rules.rule("為 subject VP 而") = {
        begins(Words, {"為"}, T1),
        once({
            is_conj("而", _),
            searchkeystr1_0(T1, "而", Before, After),
            np_0(NP, "subject", H, Before, R1),
            verb_0(V, R1, R2),
            subject_constraint_0(H, V),
            get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, H, "adverbial", R2, nil),
        }),
        for_cls_cond(After),
        Rest == After,
        Advs == advs({clause_adv("for", subject_list(NP), VP, "")}),
    };
    // 為 學生 在 校 的 生活: the place is an attribute of the noun phrase before 在.
    rules.rule("為 NP 在 place 的 noun") = {
        begins(Words, {"為"}, T1),
        is_preposition("在", _),
        searchkeystr1_0(T1, "在", Before, After),
        After == cons(single(X), A1),
        is_void(X, _),
        has_noun_letter(X, 'm'),
        get_de_0(A1, A2),
        noun_0(N, A2, Rest),
        np_0(NP, "Preposition Object", _, Before, nil),
        NP == phrase(noun_phrase(adjs(Mods, M), Head), F),
        Advs == advs({prep_phrase(
                    "為",
                    pobj(phrase(
                        noun_phrase(
                            adjs({adj_phrase(preposition(""),
                                             np2s({phrase(noun_phrase(adjs(cons(adj_phrase(preposition("在"),
                                                                                           pobj_noun(X),
                                                                                           preposition("的")),
                                                                                Mods),
                                                                           M),
                                                                      Head),
                                                          F)},
                                                  F),
                                             preposition("的"))},
                                 modify(N)),
                            noun(N)),
                        function("Preposition Object"))),
                    "")}),
    };
}

}  // namespace talmo::parser::bCEP6
