// Fallback sentence patterns of impressions, evaluations, comparisons and existential
// openings.
#include "parser/fallback/predicate_groups.h"

namespace talmo::parser::bCEP2 {

namespace {

// 給 with the impression as its direct object: 他 對 你 印象 很 好, "he gives you a good impression".
Term<Synt> impression_sentence(const Term<Text>& noun_word, const Term<SyntList>& mods,
                               const Term<Synt>& receiver, const Term<Text>& degree,
                               const Term<Text>& adjective_word) {
    return statement(
        nps_of(noun_word, mods, "subject"),
        pred(phrase(vp2(advs(nil),
                        plain_verb_group("給"),
                        receiver,
                        nps_of("印象", {adj_of({adverb(degree)}, adjective_word)}, "direct object"),
                        adverbial(nil)),
                    function("predicator"))));
}

// The predicative of 不佳 / 不好 with an optional degree word before 不.
Term<Synt> not_good(const Term<Synt>& degree, const Term<Text>& good, const Term<Text>& noun_word) {
    return copula_vp(nil,
                     adjs({adj_ph(advs({degree, adverb("不")}), adjective(good))}, modify(noun_word)),
                     adverbial(nil));
}

}  // namespace

void add_evaluation_patterns(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar A, H, N, D, Adj, K, V, P, G, N1, N2, K1, K2, X;
    SenlistVar Before, After, B1, B2, B3, Mid, M1, M2, T, T1, T2, T3, A1, A2, R;
    SyntVar IO, Adv, NP, NP2, VP, Degree;
    SyntListVar Mods, Adjs, More;

    // 你 對 哪 一 種 印象 最 深?
    rules.rule("對 ... 印象 as a question") = {
        once({
            is_question(),
            is_preposition("對", _),
            is_noun("印象", _),
            searchkeystr1_0(Words, "對", Before, After),
            After == cons(single(A), _),
            is_adjective(A, _),
            quesition_adj(A),
            searchkeystr1_0(After, "印象", Mid, T1),
            simple_nps_0(IO, H, "indirect object", Before, nil),
        }),
        has_noun_letter(H, 'l'),
        once({ph_adjs_c_0(Mods, "subject", Mid, M1), noun_0(N, M1, M2), get_de_0(M2, nil)}),
        once({
            rid_of_shi_0(T1, T2),
            get_adverb_0(D, T2, T3),
            !has_letter("adverb", D, 'K'),
            adjective_0(Adj, T3, R),
            !has_letter("adjective", Adj, 'b'),
        }),
        phrase_end_0(R),
        add_first_new(is_verb("給", "give")),
        ph_parsing0_0(R, More),
        Result == cons(impression_sentence(N, Mods, IO, D, Adj), More),
    };
    // 學生 對 老師 的 印象 很 好: "the teacher gives the students a good impression".
    rules.rule("對 ... 印象 as a statement") = {
        once({
            !is_question(),
            is_preposition("對", _),
            is_noun("印象", _),
            searchkeystr1_0(Words, "對", Before, After),
            searchkeystr1_0(After, "印象", Mid, T1),
            simple_nps_0(IO, H, "indirect object", Before, nil),
        }),
        has_noun_letter(H, 'l'),
        once({ph_adjs_c_0(Mods, "subject", Mid, M1), noun_0(N, M1, M2), get_de_0(M2, nil)}),
        once({
            rid_of_shi_0(T1, T2),
            get_adverb_0(D, T2, T3),
            !has_letter("adverb", D, 'K'),
            adjective_0(Adj, T3, R),
            !has_letter("adjective", Adj, 'b'),
        }),
        phrase_end_0(R),
        add_first_new(is_verb("給", "give")),
        ph_parsing0_0(R, More),
        Result == cons(impression_sentence(N, Mods, IO, D, Adj), More),
    };
    // 你 怎麼 評價 這 本 書?: "how do you evaluate this book?"
    rules.rule("怎麼 評價 as a question") = {
        once({
            is_question(),
            member1_2(K, {"怎麼", "怎樣", "如何"}),
            is_conj(K, _),
            searchkey1_0(Words, K, Before, After),
            verb_0(V, After, A1),
            V == "評價",
        }),
        once({
            one_adverbialh_0(Adv, "adverbial", "predicator", Before, B1),
            get_comma_0(B1, B2),
            phrase_np_0(NP, H, "subject", B2, B3),
            B3 == nil,
        }),
        once({
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(V), V, H, "predicator", A1, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(sentence4(conjunction("how"), Adv, in_role(NP, "subject"), pred(VP)), More),
    };
    rules.rule("好 before a comma") = {
        Words == cons(single("好"), T),
        get_ba(T, T1),
        T1 == cons(single(","), R),
        commit,
        ph_parsing0_0(R, More),
        Result == list({eng("OK"), comma(",")}, More),
    };
    // 我 身體 不 好: "my health is not good".
    rules.rule("pronoun, noun, 不佳") = {
        Words == cons(single(P), T),
        once({
            is_adverb("不", _),
            member_0(P, {"他", "她", "我", "你", "他們", "她們", "我們", "你們"}),
            get_youxie(Degree, T, T1),
            T1 == list({single(N), single("不"), single(G)}, R),
            is_noun(N, _),
            member_0(G, {"佳", "好"}),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(nps_of(N, {adj_of(nil, P)}, "subject"), pred(not_good(Degree, G, N))), More),
    };
    // 公司 效益 不 好: "the company's returns are not good".
    rules.rule("noun, noun, 不佳") = {
        once({
            is_adverb("不", _),
            noun_0(N1, Words, T),
            get_youxie(Degree, T, T1),
            T1 == list({single(N2), single("不"), single(G)}, R),
            is_noun(N2, _),
            member_0(G, {"佳", "好"}),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(nps_of(N2,
                                        {adj_ph(nps_of(N1, nil, "Preposition Object"), preposition("的"))},
                                        "subject"),
                                 pred(not_good(Degree, G, N2))),
                       More),
    };
    // 他 與 你 不同: "he is different from you". The adjective read after the second noun phrase
    // must be the key word itself: a reading of 不 同 as two words would say "same".
    rules.rule("與 ... 不同 with from") = {
        once({
            member1_2(K1, {"不同", "不一樣"}),
            is_adjective(K1, _),
            member1_2(K2, {"與", "和"}),
            is_preposition(K2, _),
            searchkeystr1_0(Words, K2, Before, After),
            simple_np_0(NP, _, "subject", Before, B1),
            get_auxiliary_0(X, B1, B2),
            B2 == nil,
        }),
        once({
            phrase_np_0(NP2, _, "Preposition Object", After, A1),
            rid_of_shi_0(A1, A2),
            get_pre_adj_0(Adjs, K1, A2, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(in_role(NP, "subject"),
                           pred(phrase(vp_pd(advs(nil),
                                             verbs({auxiliary(X), advs(nil), verb("是"), adverb("")}, "是"),
                                             {predicative(adjs(Adjs, function("predicative")))},
                                             advl(adv_p(preposition(" from"),
                                                        in_role(NP2, "Preposition Object"),
                                                        preposition("")),
                                                  "Verb")),
                                       function("predicator")))),
                 More),
    };
}

namespace {

// The relative clause of "those" who or which do something.
Term<Synt> those_with(const Term<Synt>& clause) {
    return nps_of("those", {adj_ph(clause, modify("those"))}, "subject");
}

}  // namespace

void add_existential_patterns(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar H, K, Key, X, W1;
    SenlistVar Before, After, B1, B2, B3, B4, T, T1, T2, R;
    SyntVar S, VP, VP1, VP2, VPs;
    SyntListVar More;

    // 喜歡 看 書 的, 可以 來: "for which ... those can come".
    rules.rule("的-phrase before a verb phrase") = {
        once({
            is_void("的", _),
            searchkeystr1_0(Words, "的,", Before, After),
            !searchkeystr1_0(Before, "是", _, _),
            !(After == cons(single("是"), _)),
            phrase_nps_0(S, H, "subject", Before, B1),
            simple_vp_0(VP, _, H, "predicator", B1, B2),
            B2 == nil,
        }),
        once({ph_vp_0(VP2, _, "", "predicator", After, R), phrase_end_0(R)}),
        add_last_new(noun_property0("those", "j")),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(those_with(sub_clause(
                               conjunction("for which"), modify("those"), S, pred(VP), preposition(""))),
                           pred(VP2)),
                 More),
    };
    // 學生 遲到 的 除外: "those students who come late are excepted".
    rules.rule("... 的除外") = {
        once({
            member1_2(K, {"除外", "不在其內"}),
            is_verb(K, _),
            is_void("的", _),
            text_join("的", K, Key),
            searchkeystr1_0(Words, Key, Before, R),
            phrase_end_0(R),
            simple_nps_0(S, H, "subject", Before, B1),
            ph_vp_0(VP, _, H, "predicator", B1, B2),
            B2 == nil,
        }),
        add_last_new(noun_property0("those", "j")),
        ph_parsing0_0(R, More),
        Result ==
            cons(statement(those_with(sub_clause(conjunction(""), modify("those"), S, VP, preposition("的"))),
                           pred(phrase(vp0(advs(nil), plain_verb_group(K), adverbial(nil)),
                                       function("predicator")))),
                 More),
    };
    // 可能 有 人 來: the auxiliary goes back in front of the verb phrase, 有 goes.
    rules.rule("auxiliary 有 subject") = {
        once({
            auxiliary_0(X, Words, T),
            T == cons(single("有"), T1),
            simple_nps_0(S, H, "subject", T1, T2),
            has_noun_letter(H, 'l'),
            ph_vps_0(VPs, _, H, "predicator", cons(single(X), T2), R),
            phrase_end_0(R),
        }),
        ph_parsing_0(R, More),
        Result == cons(statement(S, VPs), More),
    };
    rules.rule("大約 有") = {
        Words == list({single("大約"), single("有")}, T),
        once({
            simple_nps_0(S, H, "subject", cons(single("大約"), T), T1),
            ph_vps_0(VPs, _, H, "predicator", T1, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(S, VPs), More),
    };
    rules.rule("共有") = {
        Words == cons(single("共有"), T),
        once({
            simple_nps_0(S, H, "subject", T, T1),
            ph_vps_0(VPs, _, H, "predicator", T1, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(S, VPs), More),
    };
    // 這 是 首次 ...: "it is the first time that ...". The ordinal must stand among these words:
    // its reading elsewhere in the sentence says nothing about them.
    rules.rule("這 是 首次") = {
        Words == list({single(W1), single("是")}, T),
        once({
            member_0(W1, {"這", "那"}),
            noun_or_adj_0(T),
            member1_2(K, {"首次", "第一次", "第一回"}),
            is_adjective(K, _),
            delete_(T, single(K), T1),
            T1 != T,
        }),
        T1 != nil,
        ph_parsing0_0(T1, More),
        Result == cons(eng("it is the first time that"), More),
    };
    // 他 要 的 不是 錢: "what he wants is not money".
    rules.rule("... 的 不是 with what") = {
        once({
            is_adverb("不", _),
            is_verb("是", _),
            searchkeystr1_0(Words, "不是", Before, After),
            searchkeystr1_0(Before, "的", B1, B2),
            get_adverbs0_0(_, B2, B3),
            B3 == nil,
            ph_vp_0(VP1, _, "what", "predicator", B1, B4),
            B4 == nil,
        }),
        once({
            ph_vp_0(VP2, _, "", "predicator", plain_words({"不", "是"}, After), R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(statement(in_role(phrase(phrase_list({nps_of("what", nil, "subject"), pred(VP1)}),
                                                function("subject")),
                                         "subject"),
                                 pred(VP2)),
                       More),
    };
}

}  // namespace talmo::parser::bCEP2
