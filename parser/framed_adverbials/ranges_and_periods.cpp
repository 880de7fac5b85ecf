// Adverbial phrases, first rules: no adverbial before 正在, 已經 and the like; conditions closed by
// 的話; ranges (在 一月 到 三月, 1999 到 2005 年 "from 1999 to 2005"); 與 ... 相比 "compared
// with"; periods with 自, 從 ... 起 and 以來; 對 怎麼 ...; gerund objects; 以 ... 為 ...; 定於 ...
// 前; 從 一 + verb; 為 A ^ 為 B; 靠 "relying on".
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

void framed_refusals_conditions_and_ranges(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, A, W1, W2, W3, W4, Post, K, Head, V, K1, K2, H1, H2, Y1, Y2, D;
    SenlistVar Before, After, T1, T2, T3, T4, Front, Back, A1, R1, R2, W0;
    SyntVar VP, NP, NP1, NP2, NPs;
    SyntListVar Items;
    IntVar N1, N2;

    // The adverbial, if any, comes after these words: 正在 學習.
    rules.rule("no adverbial before 正在") = {
        handle_word_0(W, Words, _),
        member_0(W, {"正在", "正", "已", "已經", "急需", "是", "很多", "很少", "住", "很難"}),
        Advs == advs(nil),
        Rest == Words,
    };
    // 下雨 的話 會 ...: "if it rains".
    rules.rule("condition ... 的話") = {
        once({
            is_void("的", _),
            is_noun("話", _),
            searchkeystr1_0(Words, "的話", Before, After),
            auxiliary_0(A, After, _),
            member_0(A, {"會", "將"}),
            vp_0(VP, "", _, "predicator", Before, nil),
        }),
        Advs == advs({bare_clause("if", VP)}),
        Rest == After,
    };
    // 在 一月 到 三月: "in January to March".
    rules.rule("在 N 到 N") = {
        Words == plain_words({W1, W2, W3, W4}, T4),
        member_0(W1, {"在", "於"}),
        has_noun_letter(W2, 'b'),
        a_or_b_0(W4),
        member_0(W3, {"到", "至"}),
        handle_prep_0("adv", W1, Post, T4, Rest),
        Advs == advs({prep_phrase(W1, pobj_noun(W2), Post), prep_phrase("to", pobj_noun(W4), "")}),
    };
    // 在 城東 占地 ...: the place is the subject, not an adverbial; nothing else is tried.
    rules.rule("在 place 占地") = {
        begins(Words, {"在"}, T1),
        once({
            member1_2(K, {"占地"}),
            is_verb(K, _),
            searchkeystr1_0(T1, K, Before, _),
            nps0_0(_, Head, "subject", cons(single("在"), Before), nil),
        }),
        has_noun_letter(Head, 'm'),
        commit,
        Advs == advs(nil),
        Rest == Words,
    };
    rules.rule("努力 搞好") = {
        begins(Words, {"努力"}, T1),
        verb_0(V, T1, _),
        V == "搞好",
        Advs == advs(nil),
        Rest == Words,
    };
    // 年滿 十八 歲: "when reaching eighteen".
    rules.rule("年滿 age") = {
        Words == plain_words({"年滿", W2}, Rest),
        years_cond_0(W2),
        Advs == advs({bare_clause("when",
                                  phrase(vp1(advs(nil),
                                             verbs({verb("年滿"), adverb("")}, ""),
                                             np2s({noun_np(W2, "object")}, function("object")),
                                             adverbial(nil)),
                                         function("predicator")))}),
    };
    // 與 去年 相比: "compared with last year"; the comma after 相比 is taken.
    rules.rule("與 ... 相比") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"與", "和"}),
        is_preposition("相比", _),
        searchkey1_0(T1, "相比", Before, After),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        get_comma_0(After, Rest),
        Advs == advs({prep_phrase(W1, NPs, "相比")}),
    };
    // 對 我 國家 很 重視: the pronoun is the noun's attribute.
    rules.rule("對 pronoun noun") = {
        Words == plain_words({"對", W2, W3}, T3),
        once({
            is_noun(W3, _),
            member_0(W2, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            get_adverbs0_0(Items, T3, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs(cons(prep_phrase("對", pobj(mod_noun_np({plain_adj(W2)}, W3, "Preposition Object")), ""),
                          Items)),
    };
    rules.rule("為 接下來 ...") = {
        Words == cons(single("為"), T1),
        begins(T1, {"接下來"}, T2),
        noun_or_adj_0(T2),
        np_0(NP, "Preposition Object", _, T1, Rest),
        Advs == advs({prep_phrase("為", pobj(NP), "")}),
    };
    // 自 今日 起 三 日 內: "within three days, from today"; the 內 phrase comes first.
    rules.rule("自 ... 起 ... 內") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"自", "從", "在"}),
        member1_2(K1, {"內", "之內"}),
        is_preposition(K1, _),
        member1_2(K2, {"起", "算起", "開始"}),
        searchkeystr1_0(T1, K1, Before, After),
        searchkeystr1_0(Before, K2, Front, Back),
        np0_0(NP1, "Preposition Object", H1, Front, nil),
        time_or_day(H1),
        np0_0(NP2, "Preposition Object", H2, Back, nil),
        time_or_day(H2),
        Advs == advs({prep_phrase("在", pobj(NP2), K1), comma(","), prep_phrase(W1, pobj(NP1), K2)}),
        Rest == After,
    };
    rules.rule("自 ... 起 滿 ...") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"自", "從"}),
        is_adverb("滿", _),
        member1_2(K, {"起", "算起", "開始"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, After),
        begins(After, {"滿"}, A1),
        np0_0(NP1, "Preposition Object", H1, Before, nil),
        time_or_day(H1),
        np_0(NP2, "Preposition Object", H2, A1, R2),
        time_or_day(H2),
        get_comma_0(R2, Rest),
        Advs ==
            advs({prep_phrase("after reaching", pobj(NP2), ""), comma(","), prep_phrase(W1, pobj(NP1), K)}),
    };
    rules.rule("自 ... 起") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"自", "從"}),
        is_preposition("起", _),
        searchkeystr1_0(T1, "起", Before, Rest),
        np0_0(NP, "Preposition Object", H1, Before, nil),
        time_or_day(H1),
        Advs == advs({prep_phrase(W1, pobj(NP), "起")}),
    };
    // 從 1999 到 2005 年 以來: the years keep their text.
    rules.rule("year range") = {
        rid_of_zicong_0(Words, W0),
        W0 == plain_words({Y1, D, Y2}, T3),
        text_int(Y1, N1),
        N1 >= 1600,
        N1 <= 2600,
        member_0(D, {"到", "至"}),
        text_int(Y2, N2),
        N2 >= 1600,
        N2 <= 2600,
        rid_of_nian_0(T3, R1),
        rid_of_yilai_0(R1, Rest),
        Advs == advs({prep_phrase("from", pobj_noun(Y1), ""), prep_phrase("to", pobj_noun(Y2), "")}),
    };
}

void framed_periods_manner_and_yi(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, P, K, Head;
    SenlistVar Before, After, T1, T2, T3, Front, Back, R1;
    SyntVar VP, NP, NP1, NP2, NPs, NPs1, NPs2;
    SyntListVar Tail;

    // 自 改革 開放 以來: "since the reform and opening".
    rules.rule("自 VP 以來") = {
        begins(Words, {"自"}, T1),
        is_preposition("以來", _),
        searchkey1_0(T1, "以來", Before, Rest),
        adv_VP_0(VP, "", _, "adv_predicator", Before, nil),
        Advs == advs({prep_phrase("以來", pobj_vp(VP), "")}),
    };
    // 對 怎麼 學習 ...: "as to how to learn".
    rules.rule("對 怎麼 VP") = {
        Words == plain_words({W1, "怎麼"}, T2),
        member_0(W1, {"對", "為"}),
        vp_0(VP, "", _, "predicator", T2, Rest),
        Advs == advs({prep_phrase(W1, pobj_clause("how to", no_subject(), VP), "")}),
    };
    rules.rule("對 如何 VP") = {
        Words == plain_words({W1, W2}, T2),
        member_0(W1, {"對", "為"}),
        member_0(W2, {"如何", "怎樣"}),
        vp_0(VP, "", _, "predicator", T2, Rest),
        Advs == advs({prep_phrase(W1, pobj_clause(W2, no_subject(), VP), "")}),
    };
    rules.rule("對 gerund object") = {
        begins(Words, {"對"}, T1),
        participle_nps_0(NPs, "Preposition Object", T1, Rest),
        Advs == advs({prep_phrase("對", NPs, "")}),
    };
    // 對於 學習 英語 有 ...: the verb phrase is the object; 有 stays.
    rules.rule("對於 VP 有") = {
        preposition_0(P, Words, T1),
        P == "對於",
        member1_2(K, {"有"}),
        is_verb(K, _),
        searchkeystr_0(T1, K, Before, Rest),
        vp_0(VP, "", _, "predicator", Before, nil),
        Advs == advs({prep_phrase(P, pobj_vp(VP), "")}),
    };
    // 以 質量 為 本, 以 信譽 為 重: two 以 ... "as" pairs.
    rules.rule("以 A 為 B, 以 C 為 D") = {
        begins(Words, {"以"}, T1),
        member1_2(K, {"為", "作為"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, After),
        nps_0(NPs1, _, "Preposition Object", Before, nil),
        searchkeystr_0(After, ",", Front, Back),
        nps_0(NPs2, _, "Preposition Object", Front, nil),
        yi_advs_c(Tail, Back, Rest),
        Tail != nil,
        Advs == advs(list<SyntList>({prep_phrase("以", NPs1, ""), prep_phrase("as", NPs2, "")}, Tail)),
    };
    // 以 工廠 為 單位 進行: the 為 phrase first.
    rules.rule("以 A 為 B of letter l, verb") = {
        begins(Words, {"以"}, T1),
        is_preposition("為", _),
        searchkeystr1_0(T1, "為", Before, After),
        nps_0(NPs1, Head, "Preposition Object", After, Rest),
        has_noun_letter(Head, 'l'),
        verb_0(_, Rest, _),
        nps_0(NPs2, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("為", NPs1, ""), prep_phrase("以", NPs2, "")}),
    };
    // 以來 到 ... 為 ...: read as 以 來到 ..., with the English of 來到 and 以 recorded first.
    rules.rule("以來 到 ... 為 ...") = {
        Words == plain_words({"以來", "到"}, T2),
        member1_2(K, {"為", "作為"}),
        is_preposition(K, _),
        searchkeystr1_0(T2, K, Before, After),
        add_last_new(vt("來到")),
        add_last_new(is_verb("來到", "come to")),
        add_last_new(is_preposition("以", "with")),
        add_last_new(prep_property0("以", "ab")),
        np0_0(NP1, "Preposition Object", _, cons(single("來到"), Before), nil),
        np_0(NP2, "Preposition Object", _, After, Rest),
        Advs == advs({prep_phrase("以", pobj(NP1), ""), prep_phrase("as", pobj(NP2), "")}),
    };
    // 以 他 為 榜樣: "taking him as an example".
    rules.rule("以 A 為 B, taking A as B") = {
        begins(Words, {"以"}, T1),
        is_preposition("為", _),
        searchkeystr1_0(T1, "為", Before, After),
        nps_0(NPs1, Head, "Preposition Object", After, Rest),
        !replaced_by_dic_0("noun", Head, 'l', {"榜樣"}),
        get_comma_0(Rest, R1),
        verb_0(_, R1, _),
        nps_0(NPs2, _, "Preposition Object", Before, nil),
        Advs == advs({prep_phrase("taking", NPs2, ""), prep_phrase("as", NPs1, "")}),
    };
    // 定於 五月 前: one adverbial closed by 前.
    rules.rule("定於 time 前") = {
        begins(Words, {"定於"}, T1),
        member1_2(K, {"前", "後", "之前", "之後"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        np_0(NP, "Preposition Object", Head, Before, nil),
        has_noun_letter(Head, 'a'),
        Advs == advs({prep_phrase("", pobj(NP), K)}),
    };
    // 把 工作 做完 後: "after finishing the work".
    rules.rule("把 ... 後") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"把", "將", "被"}),
        member1_2(K, {"前", "後", "之前", "之後"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        adv_VP_0(VP, "", _, "adv_predicator", cons(single(W1), Before), nil),
        Advs == advs({prep_phrase("", pobj_vp(VP), K)}),
    };
    // 從 一 開始: "at the beginning of starting".
    rules.rule("從 一 verb") = {
        Words == plain_words({"從", "一", W3}, Rest),
        is_verb(W3, _),
        Advs == advs({prep_phrase("at the beginning of",
                                  pobj_vp(phrase(vp0(advs(nil), verbs({verb(W3)}, W3), adverbial(nil)),
                                                 function("adv_predicator"))),
                                  "")}),
    };
    // 為 國家 ^ 為 人民: "for the country and the people".
    rules.rule("為 A ^ 為 B") = {
        begins(Words, {"為"}, T1),
        searchkeystr1_0(T1, "為", Before, After),
        np_0(NP1, "Preposition Object", _, Before, R1),
        either(R1 == plain_words({","}, nil), R1 == plain_words({"^"}, nil)),
        np_0(NP2, "Preposition Object", _, After, T2),
        rid_of_er(T2, Rest),
        Advs == advs({prep_phrase(
                    "為", np2s({NP1, conjunction("and"), NP2}, function("Preposition Object")), "")}),
    };
    rules.rule("靠 noun phrase") = {
        once({
            Words == cons(single(W1), T1),
            member_0(W1, {"靠", "依靠"}),
            nps_0(NPs, _, "Preposition Object", T1, Rest),
            vp_begin(Rest),
            !begins(Rest, {"作"}, _),
            !begins(Rest, {"來"}, _),
        }),
        Advs == advs({prep_phrase("relying on", NPs, "")}),
    };
}

}  // namespace talmo::parser::bCEP6
