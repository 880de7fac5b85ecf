// Adverbials on 在 and on the cause words: 在 + verb phrase + a time word, 其 背後, a 在 phrase
// between two verbs (生產 並 在 國內 銷售), a noun phrase with its closing word for an implied 在,
// 因為 + a subject with an adjective, 在 ... 上, 在 距離 ..., 從 ... 處, 從 ... 等 方面 "from the
// aspect of", ... 的時候 and 在 ... 至 ... 期間 "in the duration from ... to ...".
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

void framed_place_and_cause(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar K, E, E2, W1, W2, W, Head, Q, A, J, V;
    SenlistVar T1, T2, T3, Before, After, R, R1, R1a, R2, A1, X;
    SyntVar VP, NP, NP1, NP2, NPs;
    SyntListVar As;

    // 在 他 來 以後: the closing word gives the English ("after"), or stays Chinese (以後).
    rules.rule("在 VP time word") = {
        begins(Words, {"在"}, T1),
        member1_2(K, {"時", "後", "前", "以來", "的時候", "的同時", "之前", "之後", "以後", "之際"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        get_pre_prep(K, E),
        Advs == advs({prep_phrase(E, pobj_vp(VP), "")}),
    };
    rules.rule("其 背後") = {
        Words == plain_words({"其", "背後"}, T2),
        get_adverbs0_0(As, T2, Rest),
        Advs == advs(cons(adverb("背後"), As)),
    };
    // 生產 並 在 國內 銷售: the 在 phrase is taken out, 生產 並 銷售 handed back.
    rules.rule("verb 並 在 place 銷售") = {
        Words == plain_words({W1, "並", "在"}, T3),
        is_verb(W1, _),
        member1_2(K, {"銷售", "生產", "製造"}),
        is_verb(K, _),
        searchkeystr_0(T3, K, Before, After),
        nps_0(NPs, Head, "Preposition Object", Before, nil),
        has_noun_letter(Head, 'm'),
        Advs == advs({prep_phrase("在", NPs, "")}),
        Rest == cons(single(W1), cons(single("並"), After)),
    };
    // 桌子 上 放 著 書: "on the table"; not inside an adverbial that 在 opened.
    rules.rule("noun phrase and closing word") = {
        !preposition_0(_, Words, _),
        !save_zai(),
        np_0(NP, "Preposition Object", Head, Words, R),
        preposition0_0("suf", Q, R, Rest),
        prep_obj_constraint_0("", Q, Head),
        Advs == advs({prep_phrase("在", pobj(NP), Q)}),
    };
    // 由於 天氣 很 冷: "because the weather is very cold".
    rules.rule("因為 subject adjective") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"由於", "因為", "因"}),
        np_0(NP, "cls_subject", _, T1, R1),
        get_adverb_0(A, R1, R2),
        adjective_0(J, R2, Rest),
        !has_letter("adjective", J, 'b'),
        Advs == advs({clause_adv(W1,
                                 subject_list(NP),
                                 phrase(vp_pd(advs(nil),
                                              verbs({verb("是")}, "是"),
                                              {predicative(adjs({adj_ph(advs({adverb(A)}), adjective(J))},
                                                                modify("subject")))},
                                              adverbial(nil)),
                                        function("predicative")),
                                 "")}),
    };
    rules.rule("因為 懼怕 ...") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"由於", "因為", "因"}),
        verb_0(V, T1, _),
        V == "懼怕",
        vp_0(VP, "", _, "cls_predicator", T1, Rest),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), "")}),
    };
    rules.rule("在 ... 上 before a verb") = {
        begins(Words, {"在"}, T1),
        member1_2(K, {"上", "下"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        verb_0(_, Rest, _),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("在", NPs, K)}),
    };
    rules.rule("在 距離 ...") = {
        Words == plain_words({"在", W2}, _),
        member_0(W2, {"距離", "離"}),
        begins(Words, {"在"}, T1),
        nps0_0(NPs, _, "object", T1, Rest),
        Advs == advs({prep_phrase("在", NPs, "")}),
    };
    rules.rule("從 ... 處") = {
        is_noun("處", _),
        Words == cons(single(W1), T1),
        member_0(W1, {"從", "由"}),
        searchkeystr1_0(T1, "處", Before, Rest),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase(W1, NPs, "")}),
    };
    // 從 技術 等 幾個 方面: the English of 從 and " the aspect of".
    rules.rule("從 ... 等 方面") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"從", "由", "在", "對"}),
        is_preposition(W1, E),
        is_noun("等", _),
        is_noun("方面", _),
        searchkey1_0(T1, "等", Before, After),
        rid_of_ji_0(After, A1),
        begins(A1, {"方面"}, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        text_join(E, " the aspect of", E2),
        Advs == advs({prep_phrase(E2, NPs, "")}),
    };
    // 下雨 的時候: read as one noun phrase on 時候.
    rules.rule("... 的時候 as a noun phrase") = {
        !auxiliary_0(_, Words, _),
        once({
            is_noun("時候", _),
            searchkey1_0(Words, "的時候", Before, Rest),
            append_words(Before, plain_words({"的", "時候"}, nil), X),
            nps0_0(NPs, Head, "Preposition Object", X, nil),
            Head == "時候",
        }),
        Advs == advs({prep_phrase("在", NPs, "")}),
    };
    rules.rule("在 ... 至 ... 期間") = {
        begins(Words, {"在"}, T1),
        is_noun("期間", _),
        rid_of_cong_0(T1, X),
        searchkeystr1_0(X, "期間", Before, Rest),
        np_0(NP1, "Preposition Object", _, Before, R1),
        R1 == cons(single(W), R1a),
        member_0(W, {"至", "到"}),
        np_0(NP2, "Preposition Object", _, R1a, nil),
        Advs == advs({prep_phrase("in the duration from", pobj(NP1), ""), prep_phrase(W, pobj(NP2), "")}),
    };
}

}  // namespace talmo::parser::bCEP6
