// Subjects that are clauses or carry a relative clause: 他 來 不 來 "whether he comes",
// 在 家 工作 的 人 "people who work at home", 學生 都 來 了 "all the students came".
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

// Special clauses and fixed patterns come first and the general subject last, since that one
// accepts almost any noun phrase. Several rules also add dictionary entries that later steps look
// up, such as noun_property0 for "those". These go in once the words have been read, so that a
// failed attempt adds nothing. The 都 rule is the exception: 所有 must be known before the nested
// reading can use it.
void add_list_subjects(Rules<nps0_0> rules) {
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar SH, N, V, X, F, F2, W1, W2, P, K, A, W;
    SyntVar S, VP, Pred, NP, C, I, XN;
    SyntListVar M, Is, More, M2, Others;
    SenlistVar B, A1, Before, After, R1, T, T2, Y, Z, Clause;

    // 他 去 不 去 還 不 知道 "whether he goes is not known yet".
    rules.rule("whether clause with V 不 V") = {
        Role == "subject",
        Head == "clause_np",
        once({
            is_adverb("不", _),
            search_cls_verb_0(Words, B, A1),
            nps_0(S, SH, "subject", B, nil),
        }),
        adv_VP_0(VP, SH, _, "predicator", A1, Rest),
        NPs == sequence_of(phrase(sub_clause(conjunction("whether"), adverbial(nil), S, VP, preposition("")),
                                  function("subject")),
                           "subject"),
    };
    // The search key covers 是 and 不, and the second 是 is then checked on its own. In 他 是不是 老師,
    // Before is 他 and A1 is 老師. The result has a single 是, with "whether" standing for the V 不 V
    // pattern. Y is read outside once(), so another length can be tried if the caller rejects the
    // first. "clause_np" as Head tells the caller that the subject is a clause.
    rules.rule("whether X 是不是 Y") = {
        Role == "subject",
        Head == "clause_np",
        once({
            is_verb("是", _),
            is_adverb("不", _),
            searchkeystr1_0(Words, "是不", Before, After),
            After == cons(single("是"), A1),
            nps_0(S, _, "subject", Before, nil),
        }),
        nps_0(Pred, _, "subject", A1, Rest),
        NPs == sequence_of(phrase(sub_clause(conjunction("whether"),
                                             adverbial(nil),
                                             S,
                                             phrase(vp_pd(advs(nil),
                                                          verbs({verb("是")}, "是"),
                                                          {predicative(Pred)},
                                                          adverbial(nil)),
                                                    function("predicator")),
                                             preposition("")),
                                  function("subject")),
                           "subject"),
    };
    // 家裡 用 的 電腦 "the computer that is used at home".
    rules.rule("the H that V in N") = {
        Role == "subject",
        Words == cons(single(N), cons(single(V), cons(single("的"), After))),
        has_noun_letter(N, 'a'),
        is_verb(V, _),
        !has_letter("preposition", V, 'd'),
        adjs_c_0(M, After, R1),
        noun_0(Head, R1, Rest),
        NPs ==
            sequence_of(
                noun_with(cons(adj_ph(sub_clause(conjunction("that"),
                                                 modify(Head),
                                                 np2s(nil, function("subject")),
                                                 phrase(vp0(advs({framed("在",
                                                                         preposition_object(bare_noun_phrase(
                                                                             N, "Preposition Object")),
                                                                         "")}),
                                                            verbs({verb(V)}, V),
                                                            adverbial(nil)),
                                                        function("cls_predicator")),
                                                 preposition("的")),
                                      modify(Head)),
                               M),
                          Head,
                          "subject"),
                "subject"),
    };
    // Splits 你我 between two clauses: 你 is the object of the verb before, and 我 goes back to the
    // front of Rest as the start of what follows. With 你我 友好 the result is 你 and Rest is 我 友好. The
    // adjective is looked for in T2, which rid_of_shi_0 has been through, but Rest is built from
    // T, so nothing after 你我 is lost.
    rules.rule("你我 before an adjective") = {
        Role == "object",
        Head == "你",
        adjs_c_0(M, Words, R1),
        noun_0("你我", R1, T),
        rid_of_shi_0(T, T2),
        once({get_pre_adj_0(_, _, T2, _)}),
        NPs ==
            sequence_of(phrase(noun_phrase(adjs(M, modify("你")), noun("你")), function("object")), "object"),
        Rest == cons(single("我"), T),
    };
    // 閒人 免 進 "no entry for unauthorised persons": the subject is made plural.
    rules.rule("a subject before 免 or 勿, made plural") = {
        Role == "subject",
        once({
            member1_2(X, {"免", "勿"}),
            is_auxiliary(X, _),
            searchkeystr_0(Words, X, Before, Rest),
            verb_0(_, Rest, _),
            np0_0(NP, "subject", Head, Before, nil),
        }),
        NP == phrase(C, _),
        !has_noun_letter(Head, 'j'),
        once({noun_property0(Head, F)}),
        text_join("j", F, F2),
        add_first_new(noun_property0(Head, F2)),
        NPs == np2s({phrase(C, function("plural"))}, function("plural")),
    };
    // 未 經 批准 的 , 一律 退回 "those that have not been approved are all sent back".
    rules.rule("those that have not been V-ed, before 的 and a comma") = {
        Role == "subject",
        once({
            is_void("的", _),
            Words == cons(single(W1), cons(single(W2), After)),
            Head == "those",
            in_list(W1, {"未", "未曾", "沒", "沒有"}),
            in_list(W2, {"經", "經過"}),
            verb_0(V, After, _),
            vt(V),
            searchkeystr1_0(Words, "的,", Before, Rest),
            vp_begin(Rest),
            adv_VP_0(VP, "", _, "predicator", Before, nil),
        }),
        NPs == sequence_of(noun_with({adj_ph(sub_clause(conjunction("that"),
                                                        modify("Noun"),
                                                        np2s(nil, function("cls_subject")),
                                                        vp2s({VP}, "predicator"),
                                                        preposition("")),
                                             modify("Noun"))},
                                     "those",
                                     "subject"),
                           "subject"),
        add_last_new(noun_property0("those", "gj")),
    };
    // In 學生 , 成績 好 的 , 可以 申請, B is 學生, Clause is 成績 好 and Z is 可以 申請; decomma_cls_c takes further
    // clauses of this kind from Z. The noun is first read as an object, then taken apart into its
    // adjectives M and the other phrases in More. It is rebuilt as a subject with the clauses
    // among its adjectives. A first phrase of any other shape than noun_phrase fails.
    rules.rule("a subject, a comma and relative clauses closed by 的 and a comma") = {
        Role == "subject",
        once({
            is_void("的", _),
            searchkeystr1_0(Words, ",", B, Y),
            searchkeystr1_0(Y, "的,", Clause, Z),
            !begins(Z, {"是"}, _),
            decomma_cls(I, Clause, nil),
            decomma_cls_c(Is, Z, Rest),
            nps0_0(XN, Head, "object", B, nil),
        }),
        has_noun_letter(Head, 'l'),
        XN == np2s(cons(phrase(noun_phrase(adjs(M, _), _), _), More), _),
        app_adjs(M, cons(I, Is), M2),
        NPs == np2s(cons(noun_with(M2, Head, "subject"), More), function("subject")),
    };
    // With no noun in the words, "those" takes the place of the head: 遲到 的 , 不 准 進入 gives Clause
    // 遲到 and leaves 不 准 進入, which must be able to open a predicate. A 是 inside the clause or right
    // after the comma rules this reading out. The entry with "j", the letter that the 免 rule adds
    // for a plural, is made only after the reading has succeeded.
    rules.rule("those who, closed by 的 and a comma") = {
        Role == "subject",
        once({
            is_void("的", _),
            Head == "those",
            searchkeystr1_0(Words, "的,", Clause, Z),
            !searchkeystr1_0(Clause, "是", _, _),
            !begins(Z, {"是"}, _),
            decomma_cls(I, Clause, nil),
            decomma_cls_c(Is, Z, Rest),
            vp_begin(Rest),
        }),
        NPs == sequence_of(noun_with(cons(I, Is), "those", "subject"), "subject"),
        add_last_new(noun_property0("those", "j")),
    };
    // Here no comma parts the noun from its clause: in 學生 成績 好 的 , 可以 申請, Clause is 學生 成績 好, the
    // head is 學生 and T is 成績 好. The noun is read outside once(), so another split between noun and
    // clause can be tried when decomma_cls cannot use all of T. The clause goes before the noun's
    // own adjectives in the result.
    rules.rule("a head noun and its relative clause, closed by 的 and a comma") = {
        Role == "subject",
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的,", Clause, Rest),
            !searchkeystr1_0(Clause, "是", _, _),
            vp_begin(Rest),
        }),
        adjs_c_0(M, Clause, R1),
        noun_0(Head, R1, T),
        has_noun_letter(Head, 'l'),
        decomma_cls(I, T, nil),
        NPs == sequence_of(noun_with(cons(I, M), Head, "subject"), "subject"),
    };
    // Ends the subject at the pronoun and keeps 對 自己 for the predicate: 他 對 自己 很 嚴格 leaves 對 自己 很
    // 嚴格. The pronoun has to be the very first word and one from the list; an adjective or another
    // noun before it makes the rule fail.
    rules.rule("a pronoun before 對 自己") = {
        Role == "subject",
        Words == cons(single(P), Rest),
        Rest == cons(single("對"), cons(single("自己"), _)),
        Head == P,
        in_list(P, {"我", "他", "她", "你", "他們", "她們", "我們", "你們", "雙方"}),
        NPs == sequence_of(bare_noun_phrase(P, "subject"), "subject"),
    };
    // 成功 的 關鍵 在於 ... "the key to success lies in ...".
    rules.rule("關鍵 with its possessor") = {
        Role == "subject",
        Head == "關鍵",
        once({
            member1_2(K, {"關鍵"}),
            is_noun(K, _),
            searchkeystr1_0(Words, K, Before, Rest),
            verb_0(V, Rest, _),
            subject_constraint_0(K, V),
            np0_0(NP, "Preposition Object", _, Before, R1),
            get_de_0(R1, nil),
        }),
        NPs == sequence_of(noun_with({adj_ph(preposition_object(NP), preposition("的"))}, "關鍵", "subject"),
                           "subject"),
    };
    // The search after 對 is only a test, and Rest still begins with 對. In 顧客 對 服務 很 滿意, N is 顧客
    // and After is 服務 很 滿意; the words behind 滿意 must count as a phrase end. 滿意 and 抱歉 are looked
    // up as adverbs here, so an adjective entry alone does not open the rule.
    rules.rule("a noun before 對 ... 滿意 or 抱歉") = {
        Role == "subject",
        Words == cons(single(N), Rest),
        Rest == cons(single("對"), After),
        Head == N,
        has_noun_letter(N, 'l'),
        member1_2(A, {"滿意", "抱歉"}),
        is_adverb(A, _),
        searchkeystr1_0(After, A, _, T),
        phrase_end_0(T),
        NPs == sequence_of(bare_noun_phrase(N, "subject"), "subject"),
    };
    // 學生 都 來 了: read as 所有 學生 "all the students", an object reading kept as it is. The
    // reading of 所有 goes in once, however often the parser comes back to the same words.
    rules.rule("a subject before 都 receives all") = {
        Role == "subject",
        once({
            is_adverb("都", _),
            !begins(Words, {"所有"}, _),
            c_adj_cons_0(Words),
            searchkeystr1_0(Words, "都", B, Rest),
            all_verb_cons_0(Rest),
            aux_or_verb_0(Rest),
            !searchkeystr_0(B, "所有", _, _),
            add_first_new(is_adjective("所有", "all")),
            add_first_new(adj_property0("所有", "cfe")),
        }),
        once({nps0_0(NPs, Head, "object", cons(single("所有"), B), nil)}),
        !replaced_by_dic_0("noun", Head, 'n', {"每個人", "全球"}),
        !has_noun_letter(Head, 'j'),
        NPs == np2s(cons(phrase(noun_phrase(adjs(cons(_, Others), _), _), _), nil), _),
        add_all_cons_0(Others),
    };
    // The two rejections stand outside once(), so they judge only the first reading of nps_0: if
    // it is turned down, the rule fails and no shorter subject is tried. The last test looks at
    // the first word left over. A subject followed by 被 is refused here, while an empty Rest
    // passes because it has no first word.
    rules.rule("the general subject") = {
        Role == "subject",
        once({
            nps_subject_cons(Words),
            nps_0(NPs, Head, "subject", Words, Rest),
        }),
        Head != "全國",
        !all({Rest == cons(single(W), _), in_list(W, {"上", "被", "對", "截止"})}),
    };
}

}  // namespace talmo::parser::bCEP7
