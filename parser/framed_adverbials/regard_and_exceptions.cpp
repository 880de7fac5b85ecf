// Adverbial phrases: no adverbial for 到 ... 來 and 不需要; 在 這時; 通過 "through"; a modal
// passed over before 就; 面對 "while facing"; 置 ... 於不顧; 除了 ... 以外 "except"; 根據 ...
// 的 特點 "according to the characteristics that"; objects of 對; 就 ... "about"; 連 ... 都
// "even"; 應 ... 要求 "by request"; 繞 ... 的周圍; 以 ... 為由; 對 a person 有 ... "for"; 為 被 ...
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

void framed_means_facing_and_exceptions(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar K, A, W1, W2, M, Key, B, Post;
    SenlistVar Before, After, T1, T2, T3, R, Front, W;
    SyntVar NPs, VP;
    SyntListVar Statements;

    // 到 學校 來 上課: 到 is the verb here; 到 學校 中 來 is left to the later rules.
    rules.rule("到 place 來") = {
        begins(Words, {"到"}, T1),
        member1_2(K, {"來", "去"}),
        searchkeystr_0(T1, K, Before, _),
        !searchkeystr_0(Before, "中", _, _),
        Advs == advs(nil),
        Rest == Words,
    };
    rules.rule("不需要 verb") = {
        auxiliary_0(A, Words, R),
        A == "不需要",
        verb_0(_, R, _),
        Advs == advs(nil),
        Rest == Words,
    };
    rules.rule("在 這時") = {
        Words == plain_words({"在", W2}, T2),
        member_0(W2, {"這時", "那時"}),
        !begins(T2, {"的"}, _),
        Advs == advs({adverb(W2)}),
        Rest == T2,
    };
    // 通過 學習 來 提高: "through studying".
    rules.rule("通過 object") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"通過", "經過"}),
        participle_nps_0(NPs, "object", T1, R),
        rid_of_lai_yi_0(R, Rest),
        Advs == advs({prep_phrase(W1, NPs, "")}),
    };
    // 能 在 家裡 就 能 做: the first modal is no adverbial; the rest is read from 在 on.
    rules.rule("modal before a preposition and 就 modal") = {
        Words == cons(single(W1), T1),
        once({
            is_adverb("就", _),
            member_0(W1, {"能夠", "能", "可以", "可"}),
            T1 == cons(single(W2), T2),
            is_preposition(W2, _),
            searchkeystr1_0(T2, "就", _, After),
            After == cons(single(M), _),
            member_0(M, {"能夠", "能", "可以", "可"}),
        }),
        get_adv_phs1(Advs, T1, Rest),
    };
    rules.rule("面對 noun phrases") = {
        begins(Words, {"面對"}, T1),
        nps_0(NPs, _, "object", T1, Rest),
        Advs ==
            advs({prep_phrase("while",
                              pobj_vp(phrase(vp1(advs(nil), plain_verb_group("面對"), NPs, adverbial(nil)),
                                             function("adv_predicator"))),
                              "")}),
    };
    rules.rule("置 ... 於不顧") = {
        begins(Words, {"置"}, T1),
        is_preposition("於不顧", _),
        searchkeystr1_0(T1, "於不顧", Before, Rest),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("於不顧", NPs, "")}),
    };
    // 除了 上班 以外: "except going to work".
    rules.rule("除了 VP 以外") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"除了", "除"}),
        once({
            member1_2(K, {"以外", "外", "之外"}),
            is_preposition(K, _),
            searchkey1_0(T1, K, Before, Rest),
            adv_VP_0(VP, "", _, "predicator", Before, nil),
        }),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), K)}),
    };
    rules.rule("根據 ... 的 特點") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"結合", "根據", "按照"}),
        member1_2(K, {"特點"}),
        is_noun(K, _),
        text_join("的", K, Key),
        searchkey1_0(T1, Key, Before, Rest),
        get_adj_phrases(Statements, Before, nil),
        Advs == advs({prep_phrase(
                    "according to",
                    pobj(phrase_list(list<SyntList>({eng("the"), noun(K), eng("that")}, Statements))),
                    "")}),
    };
    // 在 除了 為 學生 提供 的 服務 以外: the 的 is left out of the verb phrase.
    rules.rule("在 除了 為 ... A 的 B 以外") = {
        once({
            Words == plain_words({"在", W2, "為"}, T3),
            member_0(W2, {"除了", "除"}),
            member1_2(K, {"以外", "外"}),
            is_preposition(K, _),
            searchkey1_0(T3, K, Before, Rest),
            append_pattern(Front, A, single("的"), B, nil, Before),
            vt(A),
            is_noun(B, _),
            append_words(Front, plain_words({A, B}, nil), W),
            adv_VP_0(VP, "", _, "predicator", cons(single("為"), W), nil),
        }),
        Advs == advs({prep_phrase(W2, pobj_vp(VP), K)}),
    };
    rules.rule("除了 object 以外") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"除了", "除"}),
        participle_nps_0(NPs, "object", T1, R),
        rid_of_wai(Post, R, Rest),
        Advs == advs({prep_phrase(W1, NPs, Post)}),
    };
}

void framed_regard_request_and_reason(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar P, V, V2, K, H, W, W1, W3;
    SenlistVar Before, T, T1, R, R1, R2;
    SyntVar NPs, NP, VP, S;

    // 對 這 件 事 的 意義: the object without 的意義.
    rules.rule("對 ... 的意義") = {
        begins(Words, {"對"}, T1),
        is_noun("意義", _),
        searchkeystr1_0(T1, "的意義", Before, Rest),
        participle_nps_0(NPs, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("對", NPs, "")}),
    };
    // 就 發展 兩國 關係 進行 會談: "hold talks about developing the relations".
    rules.rule("就 發展 ... 進行") = {
        preposition_0(P, Words, T),
        P == "就",
        verb_0(V, T, _),
        member_0(V, {"發展", "建立"}),
        participle_nps_0(NPs, "Preposition Object", T, Rest),
        verb_0(V2, Rest, _),
        member_0(V2, {"進行", "達成", "磋商"}),
        Advs == advs({prep_phrase("about", NPs, "")}),
    };
    rules.rule("對 verb-led object") = {
        begins(Words, {"對"}, T1),
        verb_0(V, T1, _),
        !member_0(V, {"代表", "符合", "有關"}),
        participle_nps_0(NPs, "Preposition Object", T1, Rest),
        Advs == advs({prep_phrase("對", NPs, "")}),
    };
    rules.rule("對 statement 指手畫腳") = {
        begins(Words, {"對"}, T1),
        member1_2(K, {"指手畫腳", "指手劃腳"}),
        is_verb(K, _),
        searchkeystr_0(T1, K, Before, Rest),
        np_0(NP, "subject", H, Before, R1),
        vp_0(VP, H, _, "predicator", R1, nil),
        Advs == advs({prep_phrase("對", pobj_clause("that", subject_list(NP), VP), "")}),
    };
    // 對 他 做 什麼 有 意見: "have opinions on what he does"; the verb is the last word before 什麼.
    rules.rule("對 subject verb 什麼") = {
        begins(Words, {"對"}, T1),
        is_noun("什麼", _),
        searchkeystr1_0(T1, "什麼", Before, Rest),
        nps_0(NPs, _, "subject", Before, R1),
        verb_0(V, R1, _),
        append_front(_, plain_words({V}, nil), Before),
        Advs ==
            advs({prep_phrase("對",
                              pobj(phrase_list({noun("什麼"),
                                                NPs,
                                                phrase(vp0(advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                                                       function("predicator"))})),
                              "")}),
    };
    // 連 小孩 都 知道: "even as a child knows".
    rules.rule("連 ... 都") = {
        begins(Words, {"連"}, T1),
        is_adverb("都", _),
        searchkeystr1_0(T1, "都", Before, Rest),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("even as", NPs, "")}),
    };
    rules.rule("應 ... 的 請求") = {
        begins(Words, {"應"}, T1),
        once({
            member1_2(K, {"請求", "要求"}),
            is_noun(K, _),
            nps0_0(NPs, H, "Preposition Object", T1, Rest),
            H == K,
        }),
        Advs == advs({prep_phrase("by", NPs, "")}),
    };
    rules.rule("繞 ... 的周圍") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"繞", "圍繞", "環繞"}),
        is_noun("周圍", _),
        searchkey1_0(T1, "的周圍", Before, Rest),
        verb_0(_, Rest, _),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase(W1, NPs, "")}),
    };
    // 以 身體 不好 為由: "based on the reason that his health is poor".
    rules.rule("以 ... 為由") = {
        begins(Words, {"以"}, T1),
        is_preposition("為", _),
        is_preposition("由", _),
        searchkey1_0(T1, "為由", Before, Rest),
        null_or_NPS_0(S, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, nil),
        Advs == advs({clause_adv("based on the reason that", S, VP, "")}),
    };
    // 對 學生 有 好處: "for students ..."; 有 is left for the verb phrase.
    rules.rule("對 person 有") = {
        handle_word_0(W, Words, T),
        member_0(W, {"對", "對於"}),
        member1_2(K, {"沒有", "有", "持"}),
        is_verb(K, _),
        searchkeystr_0(T, K, Before, Rest),
        np_0(NP, "subject", H, Before, R1),
        has_noun_letter(H, 'u'),
        verb_0(V, R1, R2),
        subject_constraint_0(H, V),
        V != "進行",
        get_VP_rest_0(VP, advs(nil), verbs({verb(V)}, V), V, H, "adverbial", R2, nil),
        Advs == advs({clause_adv("for", subject_list(NP), VP, "")}),
    };
    rules.rule("為 被 verb") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"為", "為了"}),
        T1 == plain_words({"被", W3}, _),
        is_verb(W3, _),
        adv_VP_0(VP, "", _, "predicator", T1, R),
        rid_of_er(R, Rest),
        Advs == advs({prep_phrase(W1, pobj_vp(VP), "")}),
    };
}

}  // namespace talmo::parser::bCEP6
