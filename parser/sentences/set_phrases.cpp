// The sentence corpus and the first set phrases: 他 是 我 "he is me", 何樂而不為, 人 之 將 死,
// 一 說, requests with 請, 能不能 and 好不好 questions, and 時 ... 時 ... for things done in turn.
#include "parser/clauses/support.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {

void sentence_corpus_and_pronoun_predicative(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    SyntListVar Pattern, Template, Slots, Items, Advs;
    TextVar P, VerbHead;
    SenlistVar After, T, R1, R2, R3;
    SyntVar NP, Verbs;

    // Only the first row that matches is tried, and its match must end a phrase.
    rules.rule("sentence corpus") = {
        once({
            corpus_0(Pattern, Template),
            get_interpreter_0(Words, Rest, Pattern, Slots),
        }),
        phrase_end_0(Rest),
        match_corpus_0(Slots, Template, Items),
        Tree == phrase_list(Items),
    };
    // 最 好 的 學生 是 他: "he is the best student".
    rules.rule("noun phrase 是 pronoun") = {
        once({
            is_verb("是", _),
            member1_2(P, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            is_noun(P, _),
            searchkeystr1_0(Words, "是", _, After),
            After == cons(single(P), T),
            !begins(T, {"的"}, _),
            phrase_end_0(T),
        }),
        once({
            nps0_0(NP, _, "pd_object", Words, R1),
            get_adverbs0_0(Advs, R1, R2),
            get_verbs0_0(Verbs, VerbHead, R2, R3),
            R3 == After,
        }),
        VerbHead == "是",
        Rest == T,
        get_sentence(Tree,
                     word_subject(P),
                     predicator_vps(vp_pd(advs(Advs), Verbs, {predicative(NP)}, adverbial(nil)))),
    };
}

void sentence_set_phrases(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar V, A;
    SenlistVar Before, After, R1, A1, T;
    SyntVar NP, VP;

    // 何樂而不為: "(we) see no reason why not do it", and as a question "why not do it?".
    rules.rule("何樂而不為") = {
        !is_question(),
        is_adjective("何", _),
        is_adjective("樂", _),
        is_auxiliary("不", _),
        is_verb("為", _),
        searchkeystr1_0(Words, "何樂", Before, After),
        null_or_NPS_0(NP, _, "subject", Before, R1),
        rid_of_shi_0(R1, nil),
        rid_of_er(After, A1),
        begins(A1, {"不", "為"}, Rest),
        Tree == phrase_list(
                    {plain_statement(NP,
                                     predicator_vps(vp1(
                                         advs(nil),
                                         verbs({auxiliary("不"), advs(nil), verb("see"), adverb("")}, "see"),
                                         word_np("any reason", "object"),
                                         adverbial(nil)))),
                     eng("why not do it")}),
    };
    rules.rule("何樂而不為 as a question") = {
        is_question(),
        is_adjective("何", _),
        is_adjective("樂", _),
        is_auxiliary("不", _),
        is_verb("為", _),
        searchkeystr1_0(Words, "何樂", Before, After),
        null_or_NPS_0(NP, _, "subject", Before, R1),
        rid_of_shi_0(R1, nil),
        rid_of_er(After, A1),
        begins(A1, {"不", "為"}, Rest),
        Tree == phrase_list(
                    {eng("why"),
                     plain_statement(
                         NP,
                         predicator_vps(vp1(advs(nil),
                                            verbs({auxiliary("不"), advs(nil), verb("do"), adverb("")}, "do"),
                                            word_np("it", "object"),
                                            adverbial(nil))))}),
    };
    // 人 之 將 死, 其 言 也 善: "when one is about to die, his words are kind".
    rules.rule("人 之 將 V, 其 言 也 A") = {
        Words == plain_words({"人", "之", "將", V, ",", "其", "言", "也", A}, Rest),
        is_verb(V, _),
        is_adjective(A, _),
        Tree == sentence(adverbial({clause_item(
                             "when",
                             word_subject("one"),
                             predicator_vps(vp0(advs(nil),
                                                verbs({auxiliary("將"), advs(nil), verb(V), adverb("")}, V),
                                                adverbial(nil))))}),
                         np2s({phrase(noun_phrase(adjs({plain_adjective("his")}, modify("言")), noun("言")),
                                      function("subject"))},
                              function("subject")),
                         predicator_vps(vp_pd(advs({adverb("也")}),
                                              copula_verbs(),
                                              {predicative(adjs({plain_adjective(A)}, modify("Subject")))},
                                              adverbial(nil)))),
    };
    // 一 說 and a verb phrase without a subject: "It is said that" before the verb phrase.
    rules.rule("一 說") = {
        begins(Words, {"一", "說"}, T),
        adv_VP_0(VP, "", _, "predicator", T, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("It is said that"), VP}),
    };
}

void sentence_requests_and_ability(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar A, V, V1, V2, Head, Head1;
    SenlistVar Before, After, R, T, R2, R4, B1, A1, B2, A2;
    SyntVar NP, NP1, NP2, VP1, VP2;

    // 各位 來賓, 請 安靜: "guests, please be quiet".
    rules.rule("person, 請 adjective") = {
        once({
            !is_question(),
            is_noun("請", _),
            searchkeystr1_0(Words, ",請", Before, After),
            After == cons(single(A), Rest),
            is_adjective(A, _),
            phrase_end_0(Rest),
            nps_0(NP, Head, "subject", Before, R),
            has_noun_letter(Head, 'u'),
        }),
        R == nil,
        Tree == phrase_list({NP, comma(","), noun("請"), eng("be"), adjective(A)}),
    };
    // 這 件 事 請 用 電話: "please use the telephone for this matter".
    rules.rule("請 利用 / 使用 / 用 something for something") = {
        once({
            !is_question(),
            is_noun("請", _),
            member1_2(V, {"利用", "使用", "用"}),
            is_verb(V, _),
            searchkeystr1_0(Words, "請", Before, After),
            After == cons(single(V), T),
            np0_0(NP1, "subject", Head1, Before, nil),
            has_noun_letter(Head1, 'g'),
            np0_0(NP2, "object", _, T, Rest),
        }),
        phrase_end_0(Rest),
        Tree ==
            phrase_list(
                {noun("請"),
                 phrase(vp1(advs(nil), plain_verb_group(V), np2s({NP2}, function("object")), adverbial(nil)),
                        function("predicator")),
                 eng("for"),
                 NP1}),
    };
    // 能不能 修理?: "can it be repaired?".
    rules.rule("能不能 verb?") = {
        begins(Words, {"能不能"}, T),
        is_question(),
        verb_0(V, T, Rest),
        phrase_end_0(Rest),
        Tree == plain_question(word_subject("it"),
                               predicator_vps(passive_voice(
                                   auxiliary("是"),
                                   advs(nil),
                                   verbs({auxiliary("能不能"), advs(nil), verb(V), adverb("")}, V),
                                   adverbial(nil)))),
    };
    // 好不 好 做: "is it easy to be done?", with or without the question mark.
    rules.rule("好不 好 verb") = {
        begins(Words, {"好不", "好"}, T),
        verb_0(V, T, Rest),
        phrase_end_0(Rest),
        Tree == plain_question(
                    word_subject("it"),
                    predicator_vps(vp_pd(
                        advs(nil),
                        verbs({verb("是")}, "是"),
                        {predicative(adjs({adj_ph(advs(nil), adjective("easy"))}, function("predicative")))},
                        adverbial({attached(infinitive(conjunction(""),
                                                       vp2s({phrase(passive_voice(auxiliary("是"),
                                                                                  advs(nil),
                                                                                  plain_verb_group(V),
                                                                                  adverbial(nil)),
                                                                    function("inf_predicator"))},
                                                            "inf_predicator")),
                                            "是")})))),
    };
    // 他 時 哭 時 笑: "he cries and laughs alternately". Once the first verb phrase ends at the
    // second 時, no other split is tried.
    rules.rule("subject 時 VP 時 VP") = {
        once({
            !is_question(),
            is_preposition("時", _),
            searchkeystr1_0(Words, "時", B1, A1),
            searchkeystr1_0(A1, "時", B2, A2),
            np_0(NP, "subject", Head, B1, nil),
            verb_0(V1, B2, R2),
            get_VP_rest_0(VP1, advs(nil), plain_verb_group(V1), V1, Head, "predicator", R2, nil),
            verb_0(V2, A2, R4),
        }),
        get_VP_rest_0(VP2, advs(nil), plain_verb_group(V2), V2, Head, "predicator", R4, Rest),
        phrase_end_0(Rest),
        // Deliberately "alternately" (by turns), not "alternatively", which offers a choice.
        Tree == phrase_list({plain_statement(np2s({NP}, function("subject")),
                                             vp2s({VP1, conjunction("and"), VP2}, "predicator")),
                             eng("alternately")}),
    };
}

}  // namespace talmo::parser::bCEP0
