// Fallback patterns of which-questions, prepositional frames and subjects handed on.
#include "parser/fallback/predicate_groups.h"

namespace talmo::parser::bCEP2 {

namespace {

// A prepositional phrase without a closing word that modifies the verb: 對於 這 個 問題.
Term<Synt> opening_adverbial(const Term<Text>& opening, const Term<Synt>& object) {
    return advl(prep_item(opening, object), "Verb");
}

}  // namespace

void add_question_and_frame_patterns(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    TextVar W, H, P, C, K, D, Y, Z, N, W2, W3, Adj, English, AsAs;
    SenlistVar T, T1, T2, B, A, B1, F, G, F1, F2, F3, F4, G1, R;
    SyntVar O, S, Q, NPs, NP;
    SyntListVar Mods, More;

    // 哪 本 書 你 喜歡?: "which book do you like?"
    rules.rule("which-noun phrase before a question") = {
        Words == cons(single(W), _),
        once({
            is_adjective(W, "which"),
            simple_np_0(O, _, "object", Words, T1),
            phrase_nps_0(S, H, "subject", T1, T2),
            ph_vps_0(Q, _, H, "predicator", T2, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == list({O, sentence4(conjunction(""), adverbial(nil), S, Q)}, More),
    };
    // 你 喜歡 哪 本 書?
    rules.rule("subject and verb before a which-noun phrase") = {
        is_question(),
        noun_or_adj_0(Words),
        once({
            is_adjective(W, "which"),
            searchkeystr_0(Words, W, B, A),
            simple_nps_0(S, H, "subject", B, B1),
            ph_vps_0(Q, _, H, "predicator", B1, nil),
        }),
        once({phrase_np_0(O, _, "object", A, R), phrase_end_0(R)}),
        ph_parsing0_0(R, More),
        Result == list({O, sentence4(conjunction(""), adverbial(nil), S, Q)}, More),
    };
    rules.rule("對於 ... with a comma") = {
        once({
            preposition_0(P, Words, T),
            P == "對於",
            phrase_nps_0(NPs, _, "Preposition Object", T, T1),
            get_comma_0(T1, R),
            noun_or_adj_0(R),
        }),
        ph_parsing0_0(R, More),
        Result == list({advl(prep_item(P, NPs), "Verb"), comma(",")}, More),
    };
    // 作為 老師, 不管 是 什麼 事 都 與 他 有關係: "as a teacher, I must take the responsibility
    // for any matter". The subject is 我, "I", whoever the sentence names at its end.
    rules.rule("作為 ... 不管 ... 有關係") = {
        once({
            is_preposition("作為", _),
            is_conj("不管", _),
            is_verb("有", _),
            is_noun("關係", _),
            searchkey1_0(Words, "有關係", B, R),
            phrase_end_0(R),
            searchkey1_0(B, "不管", F, G),
        }),
        once({
            get_adverb_0(D, F, F1),
            F1 == cons(single("作為"), F3),
            simple_np_0(NP, H, "Preposition Object", F3, F4),
            get_comma_0(F4, nil),
        }),
        once({
            has_noun_letter(H, 'u'),
            rid_of_shi_0(G, G1),
            G1 == plain_words({"什麼", Y, "都", C, Z}, nil),
            is_noun(Y, _),
            member_0(C, {"與", "和"}),
            either(Z == H, member_0(Z, {"他", "他們", "我"})),
        }),
        add_first_new(is_noun("我", "I")),
        add_first_new(is_auxiliary("必須", "must")),
        add_first_new(is_verb("負責", "take the responsibility for")),
        add_first_new(is_adjective("任何", "any")),
        ph_parsing0_0(R, More),
        Result == list({adverb(D),
                        sentence(opening_adverbial("作為", in_role(NP, "Preposition Object")),
                                 nps_of("我", nil, "subject"),
                                 pred(phrase(vp1(advs(nil),
                                                 verbs({auxiliary("必須"), advs(nil), verb("負責")}, "負責"),
                                                 nps_of(Y, {adj_of(nil, "任何")}, "object"),
                                                 adverbial(nil)),
                                             function("predicator"))))},
                       More),
    };
    // 無論 從 哪 方面 來看: "judging from any side".
    rules.rule("無論 從 ... 來看") = {
        once({
            conjunction_0(C, Words, T),
            member_0(C, {"無論", "無論是", "不論", "不論是", "不管"}),
            rid_of_shi_0(T, T1),
            T1 == cons(single("從"), T2),
            member1_2(K, {"來看", "來說", "看來", "說來"}),
            searchkeystr1_0(T2, K, B, R),
        }),
        once({phrase_nps_0(NPs, _, "Preposition Object", B, nil)}),
        ph_parsing0_0(R, More),
        Result == cons(advl(prep_item("judging from", NPs), "Verb"), More),
    };
    rules.rule("經 ...") = {
        Words == cons(single("經"), T),
        once({
            noun_or_adj_0(T),
            phrase_nps_0(NPs, _, "Preposition Object", T, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(advl(prep_item("經", NPs), "Verb"), More),
    };
    // 那 我們 走 吧: "let's go then" reads as 我們 走 吧.
    rules.rule("那 before a pronoun") = {
        Words == list({single("那"), single(P)}, T),
        member_0(P, {"我們", "你們", "她們", "他們", "我", "你", "她", "他", "大家"}),
        commit,
        ph_parsing0_0(cons(single(P), T), Result),
    };
    rules.rule("time word that is also an adverb") = {
        Words == cons(single(W), T),
        once({
            has_noun_letter(W, 'a'),
            has_letter("adverb", W, 'b'),
            noun_0(N, T, _),
            has_noun_letter(N, 'l'),
        }),
        ph_parsing0_0(T, More),
        Result == list({adverb(W), comma(",")}, More),
    };
    // 經濟 方面 發展 很 快: 方面 goes and 經濟 is the subject.
    rules.rule("noun 方面 before a verb phrase") = {
        Words == list({single(W), single("方面")}, T),
        once({has_noun_letter(W, 'M'), vp_begin(T)}),
        ph_parsing0_c(nps_of(W, nil, "subject"), W, Result, T),
    };
    // 誰 都 沒有 他 那麼 高: "nobody is as tall as he".
    rules.rule("誰 都 沒有 ... adjective") = {
        Words == list({single("誰"), single(W2), single(W3)}, T),
        member_0(W2, {"都", "也"}),
        member_0(W3, {"沒有", "不如", "沒"}),
        once({
            phrase_nps_0(O, _, "object", T, T1),
            rid_of_nam(T1, T2),
            adjective_0(Adj, T2, R),
            phrase_end_0(R),
        }),
        once({is_adjective(Adj, English)}),
        format_text(AsAs, "%s %s %s", {"as", English, "as"}),
        commit,
        ph_parsing0_0(R, More),
        Result == cons(statement(nps_of("nobody", nil, "subject"),
                                 pred(copula_vp(nil,
                                                adjs({adj_phrase(preposition(AsAs), O, preposition(""))},
                                                     modify("subject")),
                                                adverbial(nil)))),
                       More),
    };
    // 在 去年 十 月, ...: "in last October, ...".
    rules.rule("年 or 月 before more words") = {
        once({
            member1_2(K, {"年", "月"}),
            is_noun(K, _),
            searchkeystr1_0(Words, K, B, A),
            A != nil,
        }),
        once({rid_of_zai_0(B, B1), one_adjs_0(Mods, B1, nil)}),
        get_comma_0(A, R),
        ph_parsing0_0(R, More),
        Result ==
            list({advl(prep_item("在", nps_of(K, Mods, "Preposition Object")), "verb"), comma(",")}, More),
    };
    // Every subject that may stand before the words after it goes on to the sentence patterns
    // after a subject, so the first reading of such words comes from here or from a rule above.
    rules.rule("subject noun phrases") = {
        once({phrase_nps_0(S, H, "subject", Words, T)}),
        check_end_0("subject", T),
        ph_parsing0_c(S, H, Result, T),
    };
    rules.rule("作為 ... 來說") = {
        Words == cons(single("作為"), T),
        once({
            phrase_nps_0(NPs, _, "Preposition Object", T, T1),
            rid_of_lai_shuo(T1, R),
        }),
        ph_parsing0_0(R, More),
        Result == cons(advl(prep_item("作為", NPs), "Verb"), More),
    };
    rules.rule("對 ... 說來") = {
        Words == cons(single("對"), T),
        once({
            is_verb("說", _),
            is_verb("來", _),
            searchkeystr1_0(T, "說來", B, R),
        }),
        once({phrase_nps_0(NPs, _, "Preposition Object", B, nil)}),
        ph_parsing0_0(R, More),
        Result == cons(advl(prep_item("對", NPs), "Verb"), More),
    };
    rules.rule("對 ... 來說") = {
        Words == cons(single("對"), T),
        once({
            is_preposition("來說", _),
            searchkeystr1_0(T, "來說", B, R),
        }),
        once({phrase_nps_0(NPs, _, "Preposition Object", B, nil)}),
        ph_parsing0_0(R, More),
        Result == cons(advl(prep_item("對", NPs), "Verb"), More),
    };
}

}  // namespace talmo::parser::bCEP2
