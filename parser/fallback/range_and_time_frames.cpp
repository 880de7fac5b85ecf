// Fallback frames of ranges, take-as and cause, time and place, fixed questions, purpose, manner
// and degree: 從 北京 到 上海, 以 學生 為 主, 因為 下 雨, 自從 去年 以來, 要 學好 英語 的話, 能 跑 多 快.
#include "parser/clauses/support.h"
#include "parser/fallback/frame_terms.h"

namespace talmo::parser::bCEP2 {

namespace {

Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// The object of a preposition made from a verb phrase: 從 吃 飯 "from eating".
Term<Synt> participle_object(Term<Synt> vp) {
    return np2s(items({participle_np(vp, function("Preposition Object"))}), function("Preposition Object"));
}
// The cause item of 因為 with the adverb list, the subject and the verb phrases.
Term<Synt> cause_item(Term<SyntList> adverbs, Term<Synt> subject, Term<Synt> verb_phrases) {
    return advl(adv_clause(conjunction("因為"), adverbial(adverbs), subject, verb_phrases, preposition("")),
                "Verb");
}

}  // namespace

void add_ranges_and_causes(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, P, K, N1, N2, Pron, D, H;
    SenlistVar T, T1, T2, B, B1, A, A1, A2, R, X, Y, Y1;
    SyntVar VP, VP1, VP2, VPs, NP1, NP2, S;
    SyntListVar J1, J2, More;

    // 從 吃 飯 到 睡 覺: "from eating, to sleeping".
    rules.rule("從 verb phrase 到 verb phrase") = {
        Words == cons(single("從"), T),
        searchkey1_0(T, "到", B, A),
        once({
            vp_begin(T),
            is_verb("到", _),
            vp_begin(A),
        }),
        once({
            ph_vp_0(VP1, _, "", "predicator", B, B1),
            get_comma_0(B1, nil),
        }),
        once({ph_vp_0(VP2, _, "", "predicator", A, R)}),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv("從", participle_object(VP1), "", "Verb"),
                                        comma(","),
                                        prep_adv("到", participle_object(VP2), "", "Verb")})),
                       More),
    };
    // 自從 去年 到 今年 以來: "since last year to this year".
    rules.rule("從 noun 到 noun") = {
        Words == cons(single(W), T),
        member_0(W, {"從", "自從"}),
        once({
            member1_2(P, {"到", "至"}),
            is_preposition(P, _),
            searchkeystr1_0(T, P, B, A),
            one_adjs_0(J1, B, B1),
            noun_0(N1, B1, nil),
        }),
        one_adjs_0(J2, A, A1),
        noun_0(N2, A1, A2),
        rid_of_yilai_0(A2, R),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv(W, attr_np(J1, N1, "Preposition Object"), "", "Verb"),
                                        prep_adv("to", attr_np(J2, N2, "Preposition Object"), "", "Verb")})),
                       More),
    };
    // 北京 到 上海: "from Beijing to Shanghai".
    rules.rule("noun 到 noun") = {
        once({
            member1_2(P, {"到", "至"}),
            is_preposition(P, _),
            searchkeystr1_0(Words, P, B, A),
            one_adjs_0(J1, B, B1),
            noun_0(N1, B1, nil),
            has_noun_letter(N1, 'b'),
        }),
        one_adjs_0(J2, A, A1),
        noun_0(N2, A1, A2),
        a_or_b_0(N2),
        rid_of_yilai_0(A2, R),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv("from", attr_np(J1, N1, "Preposition Object"), "", "Verb"),
                                        prep_adv("to", attr_np(J2, N2, "Preposition Object"), "", "Verb")})),
                       More),
    };
    // 以 賺 錢 為 目的 的 , 不 可靠: "those who take making money as their aim are not reliable".
    rules.rule("以 ... 為 ... 的 , as a relative subject") = {
        Words == cons(single("以"), T),
        searchkey1_0(T, "的,", B, A),
        once({
            noun_or_adj_0(T),
            is_void("的", _),
            member1_2(P, {"為", "作為"}),
            is_preposition(P, _),
            vp_begin(A),
            searchkey1_0(B, P, _, Y),
            noun_or_adj_0(Y),
        }),
        once({ph_vp_0(VP1, _, "", "predicator", cons(single("以"), B), nil)}),
        once({
            ph_vps_0(VPs, _, "", "predicator", A, R),
            phrase_end_0(R),
        }),
        add_first_new(noun_property0("those", "j")),
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil), those_np(VP1, "who", "cls_subject", "的"), VPs), More),
    };
    // 以 學生 為 主 , ...: "taking students as the main part, ...".
    rules.rule("以 ... 為 ...: taking ... as ...") = {
        Words == cons(single("以"), T),
        once({
            is_verb("為", _),
            noun_or_adj_0(T),
            member1_2(K, {",", "^", "對", "使"}),
            searchkeystr_0(T, K, B, A),
        }),
        once({
            searchkeystr1_0(B, "為", X, Y),
            noun_or_adj_0(Y),
            phrase_nps_0(NP1, _, "Preposition Object", X, nil),
        }),
        once({phrase_nps_0(NP2, _, "Preposition Object", Y, nil)}),
        ph_parsing0_0(A, More),
        Result == cons(adverbial(items({prep_adv("taking", NP1, "", "predicator"),
                                        prep_adv("as", NP2, "", "predicator")})),
                       More),
    };
    rules.rule("因為 保證") = {
        Words == list({single("因為"), single("保證")}, R),
        ph_parsing0_0(cons(single("保證"), R), More),
        Result == cons(conjunction("因為"), More),
    };
    // 因為 罪魁 是 他: the conjunction alone, the rest on its own.
    rules.rule("因為 ... 是 and a pronoun") = {
        Words == cons(single("因為"), T),
        once({
            noun_or_adj_0(T),
            is_verb("是", _),
            member1_2(Pron, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            is_noun(Pron, _),
            searchkeystr1_0(T, "是", _, A),
            A == cons(single(Pron), Y1),
            phrase_end_0(Y1),
        }),
        ph_parsing0_0(T, More),
        Result == cons(conjunction("因為"), More),
    };
    // 因為 他 生病 了: "because he was ill".
    rules.rule("因為 with a subject and verb phrases") = {
        Words == cons(single("因為"), T),
        once({
            get_adverb_0(D, T, T1),
            phrase_nps_0(S, H, "subject", T1, T2),
            vp_begin(T2),
        }),
        once({ph_vps_0(VPs, _, H, "predicator", T2, R)}),
        ph_parsing0_0(R, More),
        Result == cons(cause_item(items({adv(adverb(D), modify("Verb"))}), S, VPs), More),
    };
    // 因為 下 雨: "because (it) rains".
    rules.rule("因為 with a verb phrase") = {
        Words == cons(single("因為"), T),
        once({
            vp_begin(T),
            ph_vp_0(VP, _, "", "predicator", T, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(cause_item(nil, no_subject(), vp2s(items({VP}), "predicator")), More),
    };
}

namespace {

// 在 他 到 後 , 不 到 一 小時: the time item 在 ... 後 of a subject and its verb phrase.
Term<Synt> time_item(Term<Synt> subject, Term<Synt> vp, Term<Text> closing) {
    return adv(adv_clause(conjunction("在"), adverbial(nil), subject, vp, preposition(closing)),
               modify("Verb"));
}

// 在 B 後 , 不 到 C: the key P, the time noun phrase NP, the subject S and the verb phrase VP;
// Rest follows the time noun phrase.
Step within_time_after(const Term<Senlist>& after_zai, const TextVar& key, const SyntVar& time_np,
                       const SyntVar& subject, const SyntVar& vp, const SenlistVar& rest) {
    TextVar H, SH, V;
    SenlistVar Before, After, NoComma, C, Left, AfterVerbs;
    SyntVar G;
    return all({
        member1_2(key, {"後", "之後", "以後"}),
        is_preposition(key, _),
        searchkeystr1_0(after_zai, key, Before, After),
        is_auxiliary("不", _),
        is_verb("到", _),
        get_comma_0(After, NoComma),
        NoComma == list({single("不"), single("到")}, C),
        simple_np_0(time_np, H, "Preposition Object", C, rest),
        has_noun_letter(H, 'a'),
        simple_nps_0(subject, SH, "subject", Before, Left),
        get_verbs0_0(G, V, Left, AfterVerbs),
        get_VP_rest1_0(vp, advs(nil), G, V, SH, "predicator", AfterVerbs, nil),
    });
}

}  // namespace

void add_time_place_and_fixed_questions(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, H, Q, P, D, N, A, W2, W3;
    SenlistVar T, T1, T2, T3, T4, T5, B, C, R;
    SyntVar NP, NPs, S, VP;
    SyntListVar J, More;

    // 自從 去年 以來: "since last year".
    rules.rule("從 and a time noun phrase") = {
        once({
            Words == cons(single(W), T),
            member_0(W, {"從", "自從", "打從"}),
            phrase_np_0(NP, H, "Preposition Object", T, T1),
            has_noun_letter(H, 'a'),
            handle_prep_0("adv", W, Q, T1, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv(W, preposition_object(NP), Q, "Verb")})), More),
    };
    // 在 他 到 後 , 不 到 一 小時: "in less than an hour, after he arrived".
    rules.rule("在 ... 後 , 不 到 a time") = {
        once({
            Words == cons(single("在"), T),
            within_time_after(T, P, NP, S, VP, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv("in less than", preposition_object(NP), "", "Verb"),
                                        time_item(S, VP, P)})),
                       More),
    };
    rules.rule("身在 as 在") = {
        once({
            Words == cons(single("身在"), T),
            simple_np_0(NP, _, "Preposition Object", T, T1),
            handle_prep_0("adv", "在", Q, T1, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv("在", preposition_object(NP), Q, "Verb")})), More),
    };
    rules.rule("adverb, 在 ... 後 , 不 到 a time") = {
        once({
            Words == list({single(D), single("在")}, T),
            is_adverb(D, _),
            within_time_after(T, P, NP, S, VP, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({adv(adverb(D), modify("Verb")),
                                        comma(","),
                                        prep_adv("in less than", preposition_object(NP), "", "Verb"),
                                        time_item(S, VP, P)})),
                       More),
    };
    // A noun the dictionary marks as usable as a verb heads a verb phrase.
    rules.rule("noun read as a verb") = {
        once({
            Words == cons(single(W), T),
            has_noun_letter(W, 'x'),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", T, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(VP, More),
    };
    // 是 天氣 的 很 好: the adjective becomes an attribute of the subject noun.
    rules.rule("是 noun 的 adverb adjective") = {
        Words == cons(single("是"), T),
        once({
            is_void("的", _),
            one_adjs_0(J, T, T2),
            noun_0(N, T2, T3),
            T3 == cons(single("的"), T1),
        }),
        once({
            get_adverb_0(D, T1, T4),
            adjective_0(A, T4, T5),
            rev_adjs_nps(
                NPs,
                phrase(noun_phrase(adjs(cons(adj_ph(advs1(items({adverb(D)})), adjective(A)), J), modify(N)),
                                   noun(N)),
                       function("subject")),
                T5,
                R),
        }),
        ph_parsing0_c(NPs, N, Result, R),
    };
    // 對 我 而言: "as for me".
    rules.rule("對 ... 而言") = {
        Words == cons(single("對"), T),
        once({
            searchkeystr1_0(T, "而言", B, C),
            is_preposition("而言", _),
            phrase_nps_0(NPs, _, "Preposition Object", B, nil),
        }),
        get_comma_0(C, R),
        ph_parsing0_0(R, More),
        Result == cons(adverbial(items({prep_adv("對", NPs, "", "predicator")})), More),
    };
    rules.rule("是 嗎: isn't it") = {
        begins(Words, {"是", "嗎"}, R),
        ph_parsing0_0(R, More),
        Result == cons(eng("isn't it"), More),
    };
    rules.rule("是 吧: isn't it") = {
        begins(Words, {"是", "吧"}, R),
        ph_parsing0_0(R, More),
        Result == cons(eng("isn't it"), More),
    };
    // 有 什麼 需要 我 幫忙 的 嗎?: "can I do anything for you?".
    rules.rule("有 什麼 需要 幫忙") = {
        once({
            Words == list({single("有"), single(W2), single(W3)}, T),
            is_question(),
            is_verb("幫忙", _),
            member_0(W2, {"什麼", "什麼地方"}),
            member_0(W3, {"需要", "要"}),
            get_quesition_subject(S, T, T1),
        }),
        T1 == cons(single("幫忙"), T2),
        once({
            get_de_0(T2, T3),
            rid_of_difang(T3, T4),
            get_ma(T4, R),
        }),
        phrase_end_0(R),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(items({eng("can"), S, eng("do anything for you")})), More),
    };
    // 要 知道 這 件 事 , 原因 是 ...: "you must know this matter, ...".
    rules.rule("要 知道 ... , noun 是") = {
        once({
            Words == list({single("要"), single("知道")}, T),
            searchkeystr1_0(T, ",", B, C),
            one_adjs_0(_, C, T1),
            noun_0(_, T1, T2),
            T2 == cons(single("是"), _),
        }),
        once({
            add_first_new(is_noun("你", "you")),
            add_first_new(noun_property0("你", "cljue")),
        }),
        once({
            add_first_new(is_auxiliary("必須", "must")),
            ph_vp_0(VP, _, "你", "predicator", list({single("必須"), single("知道")}, B), nil),
        }),
        ph_parsing0_0(cons(single(","), C), More),
        commit,
        Result ==
            cons(sentence(adverbial(nil), word_np("你", "subject"), vp2s(items({VP}), "predicator")), More),
    };
}

namespace {

// The infinitive adverbial of a verb-phrase list: 要 學好 英語 "to learn English well".
Term<Synt> infinitive_adverbial(Term<Synt> vps) {
    return advl(infinitive(conjunction(""), vps), "predicator");
}
// The infinitive subject of a verb-phrase list: "to swim is good".
Term<Synt> infinitive_subject(Term<Synt> vps) {
    return np2s(items({infinitive(vps, function("subject"))}), function("subject"));
}
// The verb phrase 能 V with the adverbials before it.
Term<Synt> able_to(Term<SyntList> adverbials, Term<Text> verb_word) {
    return phrase(vp0(advs(adverbials),
                      verbs(items({auxiliary("能"), advs(nil), verb(verb_word), adverb("")}), verb_word),
                      adverbial(nil)),
                  function("predicator"));
}

}  // namespace

void add_purpose_manner_and_degree(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, Q, C, Key, V, J, G;
    SenlistVar T, T1, T2, B, B1, A, R;
    SyntVar VPs, NPs, S, VP;
    SyntListVar D, More;

    // 要 學好 英語 的話: "to learn English well".
    rules.rule("要 verb phrases 的話") = {
        once({
            Words == cons(single(W), T),
            member_0(W, {"要", "要想", "想"}),
            is_noun("話", _),
            is_void("的", _),
            searchkeystr1_0(T, "的話", B, R),
        }),
        once({simple_vps_0(VPs, _, "", "predicator", B, nil)}),
        ph_parsing0_0(R, More),
        Result == cons(infinitive_adverbial(VPs), More),
    };
    rules.rule("要 verb phrases") = {
        once({
            Words == cons(single(W), T),
            member_0(W, {"要", "要想", "想"}),
            simple_vps_0(VPs, _, "", "predicator", T, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(infinitive_adverbial(VPs), More),
    };
    // 對 這 件 事 , 應該 如何 處理: "about this matter, how should (we) handle it".
    rules.rule("對 noun phrases , 如何") = {
        Words == cons(single("對"), T),
        once({
            once({
                member1_2(Q, {"如何", "怎樣", "怎麼"}),
                is_conj(Q, _),
                phrase_nps_0(NPs, _, "Preposition Object", T, T1),
                get_comma_0(T1, T2),
                rid_of_ying(T2, R),
                R == cons(single(Q), _),
            }),
            ph_parsing0_0(R, More),
        }),
        Result == list({adverbial(items({prep_adv("對", NPs, "", "Verb")})), comma(",")}, More),
    };
    // 去 不 了 , 因為 下 雨: the verb phrases are one item, the cause starts the rest.
    rules.rule("verb phrases before , 因為") = {
        once({
            text_join(",", "因為", Key),
            searchkeystr_0(Words, Key, B, A),
            member1_2(C, {"因為"}),
            is_conj(C, _),
            vp_prior_cond(Words),
            ph_vps_0(VPs, _, "", "predicator", B, nil),
        }),
        ph_parsing0_0(A, More),
        Result == cons(VPs, More),
    };
    // 能 跑 多 快: "how fast it can run".
    rules.rule("能 verb 多 adjective") = {
        once({
            searchkeystr1_0(Words, "能", B, T),
            vp_begin(Words),
            is_auxiliary("能", _),
            is_adverb("多", _),
            T == list({single(V), single("多"), single(J)}, R),
            phrase_end_0(R),
            is_verb(V, _),
            is_adjective(J, _),
            phrase_advs_0(D, B, nil),
        }),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(items({eng("how"), adjective(J), eng("it"), able_to(D, V)})), More),
    };
    // 他 能 跑 多 快: "how fast he can run".
    rules.rule("subject, 能 verb 多 adjective") = {
        once({
            searchkeystr1_0(Words, "能", B, T),
            noun_or_adj_0(Words),
            is_auxiliary("能", _),
            is_adverb("多", _),
            T == list({single(V), single("多"), single(J)}, R),
            phrase_end_0(R),
            is_verb(V, _),
            is_adjective(J, _),
            simple_nps_0(S, _, "subject", B, B1),
            phrase_advs_0(D, B1, nil),
        }),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(items({eng("how"), adjective(J), S, able_to(D, V)})), More),
    };
    // 游泳 是 健康 的: "to swim is healthy".
    rules.rule("verb phrases 是 adjective 的") = {
        searchkey_0(Words, "是", B, A),
        A == cons(single("是"), cons(single(J), cons(single("的"), _))),
        once({
            vp_prior_cond(Words),
            is_verb("是", _),
            is_adjective(J, _),
            ph_vps_0(VPs, _, "", "predicator", B, nil),
        }),
        get_VP_rest1_0(VP, advs(nil), copula_verbs(), "是", "", "predicator", A, R),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(adverbial(nil), infinitive_subject(VPs), vp2s(items({VP}), "predicator")), More),
    };
    // 能 來 , 很 好: "to be able to come is very good".
    rules.rule("verb phrases , 很 adjective") = {
        once({
            searchkeystr1_0(Words, ",", B, T),
            vp_begin(Words),
            T == cons(single(G), A),
            member_0(G, {"很", "非常", "十分", "萬分"}),
            adjective_0(J, A, R),
            phrase_end_0(R),
            rid_of_auxiliary(B, B1),
            ph_vps_0(VPs, _, "", "predicator", B1, nil),
        }),
        ph_parsing0_0(R, More),
        Result == cons(sentence(adverbial(nil),
                                infinitive_subject(VPs),
                                copula_phrase(advs(nil),
                                              items({predicative(adjs(
                                                  items({adj_ph(advs1(items({adverb(G)})), adjective(J))}),
                                                  modify("Subject")))}),
                                              adverbial(nil))),
                       More),
    };
}

}  // namespace talmo::parser::bCEP2
