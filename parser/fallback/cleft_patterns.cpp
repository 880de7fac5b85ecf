// Fallback sentence patterns around the copula: clefts, fixed frames and a rewritten amount.
#include "parser/fallback/predicate_groups.h"

namespace talmo::parser::bCEP2 {

void add_copula_and_cleft_patterns(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar V, N, H, HS, K, P, W, W1, Adj, Post, Currency;
    SenlistVar B, A, A1, A2, A3, B2, M, T, T1, T2, T3, T4, R, Rewritten;
    SyntVar P1, C, Q, NP, S, O, X, Y, G;
    SyntListVar Mods, Mods2, Advs, More;

    // 使用 工具 的 學生 很 聰明: "the students that use tools are clever".
    rules.rule("participle relative before a noun and an adjective") = {
        once({
            verb_0(V, Words, _),
            has_letter("verb", V, 'J'),
            V != "利用",
            searchkey1_0(Words, "的", B, A),
            adjs_c_0(Mods, A, A1),
            noun_0(N, A1, A2),
            get_pre_adj_0(_, _, A2, A3),
            phrase_end_0(A3),
            participle_nps_0(P1, "subject", B, B2),
            vp_0(C, "participle_np", _, "predicator", B2, nil),
        }),
        once({ph_vp_0(Q, _, N, "predicator", A2, R)}),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(
                     nps_of(N,
                            cons(adj_ph(sub_clause(
                                            conjunction("that"), modify("Noun"), P1, C, preposition("的")),
                                        modify("Noun")),
                                 Mods),
                            "subject"),
                     pred(Q)),
                 More),
    };
    // 這 件 事 還是 他 的 好: "as to this matter, his is still better".
    rules.rule("topic before 還是") = {
        once({
            is_adverb("還是", _),
            searchkeystr1_0(Words, "還是", B, A),
            phrase_np_0(NP, _, "Preposition Object", B, nil),
        }),
        once({
            phrase_nps_0(S, _, "subject", A, A1),
            get_de_0(A1, A2),
            adjective_0(Adj, A2, R),
            phrase_end_0(R),
        }),
        ph_parsing_0(R, More),
        Result == cons(sentence(advl(prep_item("as to", in_role(NP, "Preposition Object")), "Verb"),
                                S,
                                pred(copula_vp(nil,
                                               adjs({adj_of({adverb("還是")}, Adj)}, modify("Subject")),
                                               adverbial(nil)))),
                       More),
    };
    // 學校 有 老師 在 上課: "at the school a teacher is teaching".
    rules.rule("place before 有, a person and a verb phrase") = {
        once({
            member1_2(K, {"共有", "有"}),
            is_verb(K, _),
            searchkeystr1_0(Words, K, B, A),
            simple_np_0(NP, H, "Preposition Object", B, nil),
        }),
        has_noun_letter(H, 'm'),
        once({
            simple_np_0(S, HS, "subject", A, A1),
            has_noun_letter(HS, 'u'),
            ph_vps_0(Q, _, HS, "predicator", A1, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(sentence(advl(prep_item("在", in_role(NP, "Preposition Object")), "Verb"),
                                in_role(S, "subject"),
                                Q),
                       More),
    };
    // 價格 從 十 元 到 二十 元: "the price is from ten yuan to twenty yuan".
    rules.rule("subject, then 從 ... 到") = {
        is_preposition("從", _),
        is_preposition("到", _),
        searchkeystr1_0(Words, "從", B, A),
        searchkeystr1_0(A, "到", M, A2),
        np_0(S, "subject", H, B, nil),
        has_noun_letter(H, 'g'),
        participle_or_np(X, "object", _, M, nil),
        participle_or_np(Y, "object", _, A2, R),
        phrase_end_0(R),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(
                     in_role(S, "subject"),
                     pred(phrase(vp1(advs(nil),
                                     verbs({verb("是")}, "是"),
                                     in_role(phrase(phrase_list({preposition("從"), X, preposition("到"), Y}),
                                                    function("object")),
                                             "object"),
                                     adverbial(nil)),
                                 function("predicator")))),
                 More),
    };
    // 我 想 說 的, 是 ...: "what I want to say is that ...".
    rules.rule("subject and verb before 的, 是") = {
        once({
            is_verb("是", _),
            is_void("的", _),
            searchkeystr1_0(Words, "的,", B, A),
            A == cons(single("是"), A2),
            check_np(A2),
            null_or_NPS_0(S, H, "subject", B, B2),
            ph_vp_0(C, _, H, "predicator", B2, nil),
        }),
        ph_parsing0_0(A2, More),
        Result == list({eng("what"), S, C, eng("is that")}, More),
    };
    // 我 叫 小明: "my name is Xiaoming".
    rules.rule("pronoun 叫 name") = {
        Words == list({single(P), single("叫")}, T),
        once({
            member_0(P, {"我", "你", "他", "她"}),
            noun_0(N, T, R),
            phrase_end_0(R),
            has_noun_letter(N, 'n'),
            has_noun_letter(N, 'u'),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(in_role(phrase(noun_phrase(adjs({adj_of(nil, P)}, modify("noun")), noun("name")),
                                          function("subject")),
                                   "subject"),
                           pred(copula_vp(nil, nps_of(N, nil, "pd_object"), adverbial(nil)))),
                 More),
    };
    // 存在 很 多 問題: "there are many problems".
    rules.rule("存在 before noun phrases") = {
        once({
            !is_question(),
            handle_word_0(W, Words, T),
            W == "存在",
            phrase_nps_0(O, _, "object", T, R),
            phrase_end_0(R),
        }),
        whether_add_there_j(O),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(nps_of("there", nil, "subject"), pred(copula_vp(nil, O, adverbial(nil)))), More),
    };
    // 這 件 事 怎麼辦: "what shall this matter do".
    rules.rule("subject before 怎麼辦") = {
        noun_or_adj_0(Words),
        once({
            member1_2(K, {"咋辦", "怎麼辦", "該怎麼辦"}),
            is_adverb(K, _),
            searchkey1_0(Words, K, B, A),
            phrase_end_0(A),
            phrase_nps_0(S, _, "subject", B, nil),
        }),
        ph_parsing0_0(A, More),
        Result == list({eng("what shall"), S, eng("do")}, More),
    };
    rules.rule("關於 ... before a comma") = {
        Words == cons(single("關於"), T),
        once({
            searchkeystr1_0(T, ",", B, A),
            phrase_np_0(NP, _, "object", B, nil),
        }),
        ph_parsing0_0(A, More),
        Result ==
            list({advl(prep_item("關於", in_role(NP, "Preposition Object")), "Verb"), comma(",")}, More),
    };
    // 什麼 是 幸福 我 不 知道: the question stays a noun between the sentence and what follows 是.
    rules.rule("什麼 是 ... with a subject and a verb") = {
        Words == list({single("什麼"), single("是")}, T),
        once({
            get_VP_rest1_0(X, advs(nil), verbs({verb("是")}, "是"), "是", "什麼", "predicator", T, T1),
            simple_nps_0(S, _, "subject", T1, T2),
            get_adverbs0_0(Advs, T2, T3),
            get_verbs0_0(G, _, T3, T4),
            rid_of_liao_0(T4, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase_list(
                     {statement(S, pred(phrase(vp0(advs(Advs), G, adverbial(nil)), function("predicator")))),
                      noun("什麼"),
                      X}),
                 More),
    };
    // 這 本 書 是 我 買 的: "I bought this book".
    rules.rule("object 是 subject and verb 的") = {
        once({
            is_verb("是", _),
            is_void("的", _),
            noun_or_adj_0(Words),
            searchkeystr1_0(Words, "是", B, A),
            noun_or_adj_0(A),
            searchkeystr1_0(A, "的", M, R),
            phrase_end_0(R),
            simple_nps_0(O, _, "object", B, nil),
        }),
        once({
            simple_nps_0(S, H, "subject", M, T1),
            phrase_advs_0(Advs, T1, T2),
            get_verbs0_0(G, V, T2, nil),
        }),
        vt(V),
        subject_constraint_0(H, V),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(S, pred(phrase(vp1(advs(Advs), G, O, adverbial(nil)), function("predicator")))),
                 More),
    };
    // 從 明天 起 能 ...: the modal stays at the head of what follows.
    rules.rule("從 ... before a modal") = {
        Words == cons(single("從"), T),
        once({
            member1_2(K, {"能夠", "能", "將", "將要"}),
            is_auxiliary(K, _),
            searchkeystr_0(T, K, B, A),
            phrase_np_0(NP, _, "Preposition Object", B, B2),
            handle_prep_0("adv", "從", Post, B2, nil),
        }),
        ph_parsing0_0(A, More),
        Result ==
            list({advl(framed("從", in_role(NP, "Preposition Object"), Post), "Verb"), comma(",")}, More),
    };
    // 第一 名 是 他: "he is the first".
    rules.rule("noun phrase 是 pronoun") = {
        once({
            is_verb("是", _),
            member1_2(P, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            is_noun(P, _),
            searchkeystr1_0(Words, "是", _, A),
            A == cons(single(P), A2),
            !(A2 == cons(single("的"), _)),
            phrase_end_0(A2),
        }),
        once({
            phrase_nps_0(O, _, "pd_object", Words, T1),
            get_adverbs0_0(Advs, T1, T2),
            get_verbs0_0(G, V, T2, A),
        }),
        V == "是",
        get_sentence(
            X,
            nps_of(P, nil, "subject"),
            pred(phrase(vp_pd(advs(Advs), G, {predicative(O)}, adverbial(nil)), function("predicator")))),
        ph_parsing0_0(A2, More),
        Result == cons(X, More),
    };
    // 他 今年 二十歲 了: "he is 20 years old this year". An age that ends the sentence says what
    // its subject is, and the subject is no owner of it (not "his 20 years old"), nor of the time
    // word before it (not "my this year").
    rules.rule("subject, adverbs and an age") = {
        once({
            age_at_phrase_end(Words, B, A),
            B != nil,
            phrase_nps_0(S, H, "subject", Words, T1),
            !has_noun_letter(H, 'a'),
            get_adverbs0_0(Advs, T1, T2),
            T2 == A,
            get_verbs0_0(G, V, A, _),
            V == "是",
            A == cons(single(W), A1),
            rid_of_liao_0(A1, A2),
        }),
        get_sentence(
            X,
            S,
            pred(phrase(vp_pd(advs(Advs), G, {predicative(nps_of(W, nil, "pd_object"))}, adverbial(nil)),
                        function("predicator")))),
        ph_parsing0_0(A2, More),
        Result == cons(X, More),
    };
    // 你 今年 幾歲 ?: "how old are you this year?"; 他 多大 ? asks it too.
    rules.rule("subject, adverbs and how old") = {
        once({
            is_question(),
            member1_2(K, {"幾歲", "多大"}),
            searchkeystr1_0(Words, K, B, A),
            rid_of_liao_0(A, R),
            phrase_end_0(R),
            phrase_nps_0(S, H, "subject", B, T1),
            has_noun_letter(H, 'u'),
            get_adverbs0_0(Advs, T1, nil),
        }),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(
                           {eng("how old"),
                            sentence4(conjunction(""),
                                      adverbial(nil),
                                      S,
                                      vp2s({phrase(vp0(advs(Advs), verbs({verb("是")}, "是"), adverbial(nil)),
                                                   function("predicator"))},
                                           "predicator"))}),
                       More),
    };
    // 僅 上海 就 死 了 三 人: "alone in Shanghai three people died".
    rules.rule("僅 ... 就 with an intransitive verb") = {
        Words == cons(single(W1), T),
        member_0(W1, {"僅", "僅僅"}),
        once({
            noun_or_adj_0(T),
            is_adverb("就", _),
            searchkeystr1_0(T, "就", B, A),
        }),
        verb_0(V, A, A1),
        !vt(V),
        rid_of_liao_0(A1, A3),
        once({phrase_np_0(NP, _, "Preposition Object", B, nil)}),
        once({
            one_adjs_0(Mods, A3, T1),
            noun_0(N, T1, T2),
            handle_yishang(Mods2, Mods, T2, R),
            phrase_end_0(R),
        }),
        subject_constraint_0(N, V),
        ph_parsing0_0(R, More),
        Result == cons(sentence(advl(prep_item("alone in", in_role(NP, "Preposition Object")), "Verb"),
                                nps_of(N, Mods2, "subject"),
                                pred(phrase(vp0(advs(nil), verbs({verb(V), adverb("了")}, V), adverbial(nil)),
                                            function("predicator")))),
                       More),
    };
    // 經濟損失 五百萬 元 reads as 經濟損失 是 五百萬 元: "the economic loss is five million yuan".
    rules.rule("loss before an amount of money") = {
        once({
            member1_2(K, {"經濟損失", "損失", "年收入"}),
            is_noun(K, _),
            searchkeystr1_0(Words, K, B, A),
        }),
        once({A == cons(single(W), T), is_noun(W, _), phrase_end_0(T)}),
        once({member1_2(Currency, {"元", "美元", "日元", "法郎", "英鎊"}), text_join(_, Currency, W)}),
        join_lists<Sen>(B, list({single(K), single("是"), single(W)}, T), Rewritten),
        add_first_new(is_verb("是", "be")),
        add_first_new(noun_property0(K, "gkj")),
        add_first_new(noun_property0(W, "gkj")),
        ph_parsing0_0(Rewritten, Result),
    };
}

}  // namespace talmo::parser::bCEP2
