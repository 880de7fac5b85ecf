// The verb phrase of the phrase-by-phrase analysis, later rules: time distances, 連 ... 都,
// degree and correlative frames (極, 越 ... 越), 正在, 以 ... 為, quotations, 都可以,
// 和 ... 一樣, and last the general verb phrase.
#include "parser/clauses/support.h"
#include "parser/recognisers/recognisers.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

// Adds the later rules of ph_vp_0: frames marked by words such as 連, 越, 正在 or 以, and at the end
// the general verb phrase. A frame rule cuts the words at its markers, parses the pieces, and
// builds a tree in English order, often a copula tree for a sentence without 是. The rules for
// quotations and for 都可以 instead prepare an inner word list and call ph_vp_0 on it. The general
// rule hands over to ph_vp_c and has to stay last, since it asks for no marker and would otherwise
// give its reading before the frames.
void phrase_vp_frames(Rules<ph_vp_0> rules) {
    // Several rules set Verb to "是" although the text need not contain it: 好 極 了 becomes a copula
    // with the adjective 好 as predicative. The caller then sees 是 as the main verb, and a caller
    // that already fixed another verb gets no match. In the 連 and 越 frames Verb comes from the
    // words themselves, so the verb that was read is the one reported.
    auto [VP, Verb, Subject, Role, Words, Rest] = rules.arguments();
    // For 越 走 越 快, searchkeystr_0 leaves the key at the head of After, so the pattern Y, Verb, Y,
    // X can test both markers. Y is bound once, so 越 paired with 愈 is refused. The two rules order
    // the English differently: an adverb glossed "fast" would give "fast ever", an adjective
    // glossed "tall" gives "more and more tall". The test !is_adverb in the second keeps one word
    // from matching both.
    TextVar D, K, H1, H2, Adv, Adv1, Conj, Head, A, Aux, Y, X, E, Text, W, V, P, S, Adj, C;
    // In 正在 看 書, W is 正在, V is 看 and T3 is 書. The verb phrase for 看 書 becomes a participle inside
    // a copula tree, so Verb is 是 and the adverbials found after 正在 stay with the inner phrase,
    // not with the copula. A 了 straight after the verb rules that split out.
    SenlistVar T, T2, T3, Before, After, B1, A1, B2, A2, R1, R2, R3, R4, Inside, Before2;
    // For 連 水 都 不 喝, B1 is empty, B2 is 水 and A2 is 不 喝. The object stands before the verb in the
    // text, so the verb group is read first from A2, and 水 is then placed as the object of vp1.
    // The object constraint can run only after both are known, as it compares Verb with Head.
    SyntVar NP, NP1, NP2, VP1, Verbs;
    // L receives the adverbials that follow the 以 ... 為 frame. Matching adverbial(L) opens the
    // list, so that the "as" phrase can be put in front of them. In 一直 以 客戶 為 中心, Before is 客戶 and
    // becomes the "taking" phrase, After is 中心 and becomes the "as" phrase, and L holds whatever
    // one_advz reads after 中心.
    SyntListVar Advs, L;

    // 離 開學 已有 三 天: "it is three days from that school began".
    rules.rule("距離 ... 已有 or 有 a time") = {
        Role == "predicator",
        Words == cons(single(D), T),
        member_0(D, {"距離", "離", "隔", "到"}),
        Verb == "是",
        once({
            !has_noun_letter(Subject, 'l'),
            member1_2(K, {"已有", "有"}),
            searchkeystr1_0(T, K, Before, After),
            simple_nps_0(NP1, H1, "subject", Before, R1),
            ph_vp_0(VP1, _, H1, "adv_predicator", R1, R2),
            get_adverb_0(Adv1, R2, nil),
        }),
        once({
            simple_np_0(NP2, H2, "object", After, R4),
            phrase_end_0(R4),
        }),
        either(H2 == "時間", has_noun_letter(H2, 'a')),
        get_adverb_0(_, R4, Rest),
        form_time_conj(Conj, K, Adv1),
        VP == phrase(vp1(advs(nil),
                         copula_verbs(),
                         np2s({NP2}, function("object")),
                         adverbial({adv(adv_clause(conjunction(Conj),
                                                   adverbial(nil),
                                                   NP1,
                                                   vp2s({VP1}, "cls_predicator"),
                                                   preposition("")),
                                        modify("Verb"))})),
                     function("predicator")),
    };
    // 連 水 都 不 喝: "does not even drink water".
    rules.rule("連 ... 都 and a verb") = {
        once({
            is_adverb("連", _),
            is_adverb("都", _),
            searchkeystr1_0(Words, "連", B1, A1),
            searchkeystr1_0(A1, "都", B2, A2),
            get_verbs0_0(Verbs, Verb, A2, Rest),
            phrase_end_0(Rest),
        }),
        subject_constraint_0(Subject, Verb),
        once({phrase_advs_0(Advs, B1, nil)}),
        once({phrase_nps_0(NP, Head, "object", B2, nil)}),
        verb_object_constraint_0(Verb, Head),
        VP == phrase(vp1(advs(cons(adverb("連"), Advs)), Verbs, NP, adverbial(nil)), function(Role)),
    };
    // 好 極 了: "is extremely good".
    rules.rule("adjective 極") = {
        Role == "predicator",
        Words == plain_words({A, "極"}, T),
        is_adjective(A, _),
        Verb == "是",
        rid_of_liao_0(T, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs_with_auxiliary(),
                           {predicative(
                               adjs({adj_ph(advs({adverb("極")}), adjective(A))}, function("predicative")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 很 嚴格 到 細節: "is as strict as to the details".
    rules.rule("adjective 到 a noun phrase") = {
        Verb == "是",
        once({
            is_verb("到", _),
            get_adverbs0_0(Advs, Words, R1),
            get_auxiliary_0(Aux, R1, R2),
            R2 == plain_words({A, "到"}, T2),
            is_adjective(A, _),
            !is_verb(A, _),
            phrase_np_0(NP, _, "object", T2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_pd(advs(Advs),
                           verbs({auxiliary(Aux), advs(nil), verb("是"), adverb("")}, "是"),
                           {predicative(adjs({adj_ph(advs1({adverb("as")}), adjective(A))}, function(Role)))},
                           adverbial({adv(adv_p(preposition("as to"),
                                                np2s({NP}, function("Preposition Object")),
                                                preposition("")),
                                          modify("Verb"))})),
                     function(Role)),
    };
    // 越 走 越 快: "walks faster and faster". A word with both readings is taken as an adverb.
    rules.rule("越 V 越 and an adverb") = {
        Role == "predicator",
        once({
            member1_2(Y, {"越", "愈"}),
            is_void(Y, _),
            searchkeystr_0(Words, Y, Before, After),
        }),
        After == plain_words({Y, Verb, Y, X}, Rest),
        phrase_end_0(Rest),
        is_verb(Verb, _),
        once({is_adverb(X, E)}),
        once({phrase_advs_0(Advs, Before, nil)}),
        format_text(Text, "%s %s", {E, "ever"}),
        VP == phrase(vp0(advs(Advs), plain_verb_group(Verb), adverbial({adv(adverb(Text), modify(Verb))})),
                     function("predicator")),
    };
    // 越 長 越 高: "grows more and more tall".
    rules.rule("越 V 越 and an adjective") = {
        Role == "predicator",
        once({
            member1_2(Y, {"越", "愈"}),
            is_void(Y, _),
            searchkeystr_0(Words, Y, Before, After),
        }),
        After == plain_words({Y, Verb, Y, X}, Rest),
        phrase_end_0(Rest),
        is_verb(Verb, _),
        once({is_adjective(X, E)}),
        !is_adverb(X, _),
        once({phrase_advs_0(Advs, Before, nil)}),
        format_text(Text, "%s %s", {"more and more", E}),
        VP == phrase(vp0(advs(Advs), plain_verb_group(Verb), adverbial({adv(adverb(Text), modify(Verb))})),
                     function("predicator")),
    };
    // 正在 看 書: "is reading a book".
    rules.rule("正在 or 在 and a verb") = {
        Role == "predicator",
        Subject != "請",
        Verb == "是",
        once({
            zai_advh_constraint(Words),
            handle_word_0(W, Words, T),
            member_0(W, {"正在", "在"}),
        }),
        vp_begin(T),
        once({
            zai_phrase_advs(Advs, T, R2),
            R2 == cons(single(V), T3),
            is_verb(V, _),
            !begins(T3, {"了"}, _),
            get_VP_rest2_0(VP1, advs(Advs), plain_verb_group(V), V, Subject, "predicator", T3, R3),
            rid_of_zhong0(R3, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(np2s({participle_np(VP1, function("object"))}, function("object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 一直 以 客戶 為 中心: "is taking the customer as the centre all along".
    rules.rule("adverb 以 ... 為 ...") = {
        Role == "predicator",
        Verb == "是",
        once({
            is_preposition("以", _),
            member1_2(P, {"為", "作為"}),
            is_preposition(P, _),
            get_adverb_0(Adv, Words, R1),
            begins(R1, {"以"}, T),
        }),
        searchkeystr1_0(T, P, Before, After),
        noun_or_adj_0(Before),
        once({
            as_nps(NP2, H2, After, R2),
            as_prep_cons(P, H2),
            one_advz(adverbial(L), "是", "predicator", R2, Rest),
            phrase_end_0(Rest),
        }),
        once({simple_nps_0(NP1, _, "Preposition Object", Before, nil)}),
        VP == phrase(vp_pd(advs({adverb(Adv)}),
                           copula_verbs(),
                           {predicative(adjs({adj_phrase(preposition("taking"), NP1, preposition(""))},
                                             modify("subject")))},
                           adverbial(
                               cons(adv(adv_p(preposition("as"), NP2, preposition("")), modify("是")), L))),
                     function("predicator")),
    };
    // The words between the two marks must form a whole verb phrase: the inner call ends in nil,
    // so one leftover word refuses the reading. Verb, Subject and Role pass straight through, and
    // the caller gets the verb from inside the quotation. The marks go into the tree as nouns
    // around VP1 to keep them in the output. The result is a phrase_list, without the function
    // label that the other frames attach.
    rules.rule("a quoted verb phrase") = {
        begins(Words, {"\""}, T),
        once({
            aux_or_verb_0(T),
            searchkeystr1_0(T, "\"", Inside, Rest),
            phrase_end_0(Rest),
            ph_vp_0(VP1, Verb, Subject, Role, Inside, nil),
        }),
        VP == phrase_list({noun("\""), VP1, noun("\"")}),
    };
    // 吃 什麼 都可以: read as 可以 吃 anything.
    rules.rule("V ... 都可以") = {
        once({
            is_adverb("都", _),
            is_auxiliary("可以", _),
            verb_0(_, Words, _),
            searchkeystr1_0(Words, "都可以", Before, Rest),
            phrase_end_0(Rest),
            change_senlist(Before, Before2),
        }),
        once({ph_vp_0(VP, Verb, Subject, Role, cons(single("可以"), Before2), nil)}),
    };
    // 也 很 好: "is also very good".
    rules.rule("也, an adverb and an adjective") = {
        Role == "predicator",
        Words == plain_words({"也", X, Y}, Rest),
        Verb == "是",
        once({
            phrase_end0_0(Rest),
            is_adverb(X, _),
            !has_letter("adverb", X, 'K'),
            is_adjective(Y, _),
            !has_letter("adjective", Y, 'b'),
        }),
        VP == phrase(vp_pd(advs({adverb("也")}),
                           copula_verbs(),
                           {predicative(adjs({adj_ph(advs1({adverb(X)}), adjective(Y))}, modify("Subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 和 他 一樣 高: "is as tall as he".
    rules.rule("和 ... 一樣 and an adjective") = {
        Words == cons(single(C), T),
        member_0(C, {"和", "同", "與", "跟"}),
        Verb == "是",
        once({
            member1_2(S, {"一樣", "同樣"}),
            is_adjective(S, _),
            searchkeystr1_0(T, S, Before, After),
            adjective_0(Adj, After, Rest),
            phrase_end_0(Rest),
        }),
        once({simple_nps_0(NP, _, "Preposition Object", Before, nil)}),
        VP == phrase(
                  vp_pd(advs({adv_p(preposition("as"), NP, preposition(""))}),
                        copula_verbs(),
                        {predicative(adjs({adj_ph(advs1({adverb("as")}), adjective(Adj))}, modify(Subject)))},
                        adverbial(nil)),
                  function(Role)),
    };
    // The once fixes the first run of adverbials whose remaining words pass aux_verb_ba. The call
    // to ph_vp_c stands outside it, so further readings of the verb phrase remain open, but always
    // with these same adverbials. No phrase end is tested here; Rest goes back to the caller as
    // ph_vp_c leaves it.
    rules.rule("adverbials and the general verb phrase") = {
        once({
            phrase_advs_0(Advs, Words, R1),
            aux_verb_ba(R1),
        }),
        ph_vp_c(VP, advs(Advs), Verb, Subject, Role, R1, Rest),
    };
}

}  // namespace talmo::parser::bCEP0
