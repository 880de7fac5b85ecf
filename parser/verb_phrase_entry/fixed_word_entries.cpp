// The first readings of a verb phrase, keyed on fixed words at its head: the phrase-by-phrase
// reading, 越 … 越, a passive without subject, quotations, 對 … 加以, 將作為, and the 是 frames
// that come after the disposals.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {

void add_fixed_word_entries(Rules<adv_VP_0> rules) {
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W4, P, AgentHead;
    SenlistVar T, R1, R2, R3, R4, Inside, Before, A1, A2, A3, ObjWords, After;
    SyntVar Adv, Agent, Verbs, Adverbial, Inner, Obj, NP, Advs;
    SyntListVar AdvList, Advs1, Advs2;

    // The fallback keeps the first reading of its own verb phrase, if it reads anything.
    rules.rule("phrase-by-phrase analysis") = {
        once({ph_parsing_flag(), vp_0(VP, Subject, Verb, Role, Words, Rest)}),
        Rest != Words,
    };
    // 越 走 越 快: "walk more and more quickly".
    rules.rule("越 V 越 adverb") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single(W2), cons(single(W1), cons(single(W4), Rest)))),
        member_0(W1, {"越", "愈"}),
        is_adverb(W4, _),
        W4 != "好",
        is_verb(W2, _),
        subject_constraint_0(Subject, W2),
        phrase_end_0(Rest),
        Verb == W2,
        VP == phrase(vp0(advs(nil),
                         plain_verb_group(W2),
                         adverbial({phrase_list({eng("more and more "), adverb(W4)})})),
                     function("predicator")),
    };
    // 越 長 越 好: "grow better and better".
    rules.rule("越 V 越 adjective") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single(W2), cons(single(W1), cons(single(W4), Rest)))),
        member_0(W1, {"越", "愈"}),
        is_verb(W2, _),
        subject_constraint_0(Subject, W2),
        is_adjective(W4, _),
        phrase_end_0(Rest),
        Verb == W2,
        VP == phrase(vp0(advs(nil),
                         plain_verb_group(W2),
                         adverbial({phrase_list({eng("more and more "), adjective(W4)})})),
                     function("predicator")),
    };
    // 被 老師 批評: "be criticised by the teacher", in a clause without a subject.
    rules.rule("受 or 被 without a subject") = {
        Subject == "",
        Role == "predicator",
        member1_2(P, {"受", "被"}),
        is_preposition(P, _),
        null_or_adverb_0(Adv, Words, R1),
        R1 == cons(single(P), R2),
        nps_0(Agent, AgentHead, "Preposition Object", R2, R3),
        get_verbs0_0(Verbs, Verb, R3, R4),
        vt(Verb),
        subject_constraint_0(AgentHead, Verb),
        passive_advz(Adverbial, Verbs, Verb, R4, Rest),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs({Adv, adv_p(preposition(" by"), Agent, preposition(""))}),
                                   Verbs,
                                   Adverbial),
                     function("cls_predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 也是 靠 …: the phrase is read from 靠.
    rules.rule("也是 靠") = {
        Role == "predicator",
        Words == cons(single("也"), cons(single("是"), T)),
        T == cons(single("靠"), _),
        adv_VP_0(VP, Subject, Verb, "predicator", T, Rest),
    };
    rules.rule("quoted verb phrase") = {
        Role == "predicator",
        Words == cons(single("\""), T),
        searchkeystr1_0(T, "\"", Inside, Rest),
        phrase_end_0(Rest),
        adv_VP_0(Inner, Subject, Verb, "predicator", Inside, nil),
        VP == phrase_list({comma("\""), Inner, comma("\"")}),
    };
    // 對 問題 加以 研究: "study the problem".
    rules.rule("對 … 加以 V") = {
        Role == "predicator",
        is_adverb("加以", _),
        is_preposition("對", _),
        searchkeystr1_0(Words, "對", Before, A1),
        searchkeystr1_0(A1, "加以", ObjWords, A2),
        verb_0(Verb, A2, Rest),
        phrase_end_0(Rest),
        one_advs_0(AdvList, Before, nil),
        nps_0(Obj, _, "object", ObjWords, nil),
        VP == phrase(vp1(advs(AdvList), verbs({verb(Verb)}, Verb), Obj, adverbial(nil)),
                     function("predicator")),
    };
    rules.rule("auxiliary and 對 … 加以 V") = {
        Role == "predicator",
        Words == cons(single(W1), T),
        once({
            is_auxiliary(W1, _),
            is_adverb("加以", _),
            is_preposition("對", _),
            searchkeystr1_0(T, "對", Before, A1),
            one_advs_0(Advs1, Before, nil),
        }),
        searchkeystr1_0(A1, "加以", ObjWords, A2),
        nps_0(Obj, _, "object", ObjWords, nil),
        get_adverbs0_0(Advs2, A2, A3),
        verb_0(Verb, A3, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(advs(Advs2),
                         verbs({auxiliary(W1), advs(Advs1), verb(Verb), adverb("")}, Verb),
                         Obj,
                         adverbial(nil)),
                     function("predicator")),
    };
    // 將作為 … 的 基地: "is to be as the base of …".
    rules.rule("將作為 … 的 noun") = {
        Role == "predicator",
        is_auxiliary("將", _),
        is_preposition("作為", _),
        Verb == "是",
        searchkeystr1_0(Words, "將作為", Before, After),
        searchkeystr1_0(After, "的", _, A2),
        noun_0(_, A2, A3),
        phrase_end_0(A3),
        get_adv_phs0_0(Advs, Before, nil),
        np0_0(NP, "object", _, After, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs,
                           verbs({auxiliary("將"), advs(nil), verb("是"), adverb("")}, "是"),
                           {predicative(adjs(
                               {adj_phrase(preposition("作為"), preposition_object(NP), preposition(""))},
                               modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
}

void add_copula_frames(Rules<adv_VP_0> rules) {
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, K, AgentHead;
    SenlistVar T, NPWords, Before, Inner, I1, I2, I3, I4, I5, I6;
    SyntVar NP, Maker, Agent, Adv1, Adv2;

    // 是 跟 他們 平起平坐: "is on an equal footing with them".
    rules.rule("是 跟 … 平起平坐") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single("是"), cons(single("跟"), T))),
        is_adverb(W1, _),
        is_preposition("平起平坐", _),
        Verb == "是",
        searchkey1_0(T, "平起平坐", NPWords, Rest),
        nps0_0(NP, _, "Preposition Object", NPWords, nil),
        VP == phrase(vp_pd(advs({adverb(W1)}),
                           verbs({verb("是")}, "是"),
                           {predicative(adjs({adj_phrase(preposition("跟"), NP, preposition("平起平坐"))},
                                             modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 是 工廠 製作的: "is made by the factory".
    rules.rule("是 … 製作的") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        member1_2(Verb, {"製作", "製造", "做成", "作成"}),
        is_verb(Verb, _),
        text_join(Verb, "的", K),
        searchkey1_0(T, K, Before, Rest),
        phrase_end_0(Rest),
        adv_VP_0(Maker, "", _, "predicator", Before, nil),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs({adv_p(preposition("by"),
                                               np2s({participle_np(Maker, function("Preposition Object"))},
                                                    function("Preposition Object")),
                                               preposition(""))}),
                                   plain_verb_group(Verb),
                                   adverbial(nil)),
                     function("predicator")),
    };
    // 他 是 昨天 來 的: the phrase between 是 and the last 的.
    rules.rule("是 … 的 after a person") = {
        Words == cons(single("是"), T),
        Rest == nil,
        once({
            has_noun_letter(Subject, 'u'),
            !noun_or_adj_0(T),
            is_void("的", _),
            append_front(Inner, {single("的")}, T),
        }),
        once({adv_VP_0(VP, Subject, Verb, Role, Inner, nil)}),
    };
    // 是 為了 學習 的: the phrase read from 為了.
    rules.rule("是為了 … 的") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        T == cons(single(W2), cons(single(W3), _)),
        member_0(W2, {"為了", "為"}),
        is_verb(W3, _),
        search_end_de_0(T, Inner, Rest),
        adv_VP_0(VP, Subject, Verb, "predicator", Inner, nil),
    };
    // 是 工人 做 的: "is done by the workers"; a time is no agent (是 十年 出生 的).
    rules.rule("是 … V 的 as a passive") = {
        Role == "predicator",
        Words == cons(single("是"), T),
        search_end_de_0(T, Inner, Rest),
        rid_of_bei(Inner, I1),
        nps0_0(Agent, AgentHead, "Preposition Object", I1, I2),
        !is_adverb(AgentHead, _),
        !has_noun_letter(AgentHead, 'a'),
        null_or_advs_0(Adv1, I2, I3),
        null_or_adverb_0(Adv2, I3, I4),
        verb_0(Verb, I4, I5),
        rid_of_liao_0(I5, I6),
        rid_of_adverbs_0(I6, nil),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs({Adv1, Adv2, adv_p(preposition("by"), Agent, preposition(""))}),
                                   plain_verb_group(Verb),
                                   adverbial(nil)),
                     function("predicator")),
    };
}

}  // namespace talmo::parser::bCEP5
