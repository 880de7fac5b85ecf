// Headings and list markers before a sentence, the name question, exclamations, distances,
// team members, quantities after 有, time spans, time clauses and how-to questions after 對.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// 好 漂亮: "how beautiful".
Term<Synt> how_adjective(const Term<Text>& adjective_word) {
    return predicative(
        adjs({adj_ph(advs({adverb("how")}), adjective(adjective_word))}, function("predicative")));
}

// "how far is it to get in" the place: Adjective is the leaf after "how".
Term<Synt> how_far_question(const Term<Synt>& adjective_leaf, const Term<Synt>& place) {
    return phrase_list(
        {eng("how"),
         adjective_leaf,
         plain_question(word_subject("it"), predicator_vps(vp0(advs(nil), copula_verbs(), adverbial(nil)))),
         adverbial({attached(infinitive(conjunction(""),
                                        vp2s({phrase(vp1(advs(nil),
                                                         plain_verb_group("get in"),
                                                         np2s({place}, function("object")),
                                                         adverbial(nil)),
                                                     function("inf_predicator"))},
                                             "inf_predicator")),
                             "predicator")})});
}

// The place of a distance question: 到 車站 去 還 有: an optional motion word, a place noun,
// an optional 去, adverbs and an optional 有, and nothing else.
Step distance_place(const Term<Senlist>& before, const Term<Synt>& place) {
    SenlistVar B1, R1, R2, R3;
    TextVar Head;
    return all({
        rid_of_dao(before, B1),
        np_0(place, "object", Head, B1, R1),
        has_noun_letter(Head, 'm'),
        rid_of_qu(R1, R2),
        get_adverbs0_0(_, R2, R3),
        rid_of_you(R3, nil),
    });
}

// 不少 or 許多 as the subject after 有: "a lot" (of people) do something.
Term<Synt> quantity_clause(const Term<Text>& quantity, const Term<Synt>& verb_phrase) {
    return plain_statement(word_subject(quantity), vp2s({verb_phrase}, "predicator"));
}

}  // namespace

void sentence_headings_and_markers(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar W, Ending, M, E;
    SenlistVar T;
    SyntVar S, NP;

    // 第三條, 會員 應 遵守 規則: the heading as a noun of its own (the dictionary's "3rd"), a
    // comma, and the sentence.
    rules.rule("heading 第 ... 條") = {
        Words == cons(single(W), T),
        is_noun(W, _),
        once({
            text_join("第", _, W),
            member1_2(Ending, {"條", "章", "節"}),
            text_join(_, Ending, W),
        }),
        ph_sentence(S, T, Rest),
        Tree == phrase_list({noun(W), comma(","), S}),
    };
    // (一) 總則: "(1) general rules"; the first of each pair wants a noun-phrase sequence.
    rules.rule("(一) noun phrases") = {
        Words == plain_words({"(", "一", ")"}, T),
        nps0_0(NP, _, "object", T, Rest),
        Rest == nil,
        Tree == phrase_list({comma("("), eng("1"), comma(")"), NP}),
    };
    rules.rule("(一) sentence") = {
        Words == plain_words({"(", "一", ")"}, T),
        ph_sentence(S, T, Rest),
        Tree == phrase_list({comma("("), eng("1"), comma(")"), S}),
    };
    rules.rule("(十一) noun phrases") = {
        Words == plain_words({"(", M, ")"}, T),
        member_0(M, {"十一", "五一"}),
        is_noun(M, E),
        nps0_0(NP, _, "object", T, Rest),
        Rest == nil,
        Tree == phrase_list({comma("("), noun(E), comma(")"), NP}),
    };
    rules.rule("(十一) sentence") = {
        Words == plain_words({"(", M, ")"}, T),
        member_0(M, {"十一", "五一"}),
        is_noun(M, E),
        ph_sentence(S, T, Rest),
        Tree == phrase_list({comma("("), noun(E), comma(")"), S}),
    };
    // (3): a marker whose English is a number keeps the marker itself.
    rules.rule("(number) noun phrases") = {
        Words == plain_words({"(", M, ")"}, T),
        is_noun(M, E),
        text_int(E, _),
        nps0_0(NP, _, "object", T, Rest),
        Rest == nil,
        Tree == phrase_list({comma("("), noun(M), comma(")"), NP}),
    };
    rules.rule("(number) sentence") = {
        Words == plain_words({"(", M, ")"}, T),
        is_noun(M, E),
        text_int(E, _),
        ph_sentence(S, T, Rest),
        Tree == phrase_list({comma("("), noun(M), comma(")"), S}),
    };
}

void sentence_name_question_and_exclamation(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar W, A;
    SenlistVar T;

    rules.rule("你 貴姓") = {
        begins(Words, {"你", "貴姓"}, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({eng("May I have your name, please")}),
    };
    // 真 漂亮 啊: "how beautiful".
    rules.rule("好 / 真 / 多 adjective") = {
        Words == cons(single(W), cons(single(A), T)),
        member_0(W, {"好", "真", "多"}),
        is_adjective(A, _),
        rid_of_exclama(T, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({how_adjective(A)}),
    };
}

void sentence_distances_and_quantities(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar N, A, P, D, W, VerbHead, H, ObjectHead, SubjectHead, ClauseHead, Adverb, C;
    SenlistVar Before, After, T, B, R, R1, R2, R3, B1, B2;
    SyntVar NP, VP, Adv, Verbs, ObjectNP, SubjectNP, ClauseNP, ClauseVP;

    // 到 車站 有 多遠?: "how far is it to get to the station?".
    rules.rule("how far, 多遠") = {
        is_question(),
        is_adjective("遠", _),
        is_adverb("多", _),
        searchkeystr1_0(Words, "多遠", Before, Rest),
        phrase_end_0(Rest),
        distance_place(Before, NP),
        Tree == how_far_question(adjective("遠"), NP),
    };
    // 去 車站 有 多少 路?
    rules.rule("how far, 多少 路") = {
        is_question(),
        is_adjective("多少", _),
        member1_2(N, {"路", "路程"}),
        is_noun(N, _),
        searchkeystr1_0(Words, "多少", Before, After),
        duo_shao_rest(After, Rest),
        phrase_end_0(Rest),
        distance_place(Before, NP),
        Tree == how_far_question(adjective("far"), NP),
    };
    // 紅 隊 在 比賽 中, 隊員 都 很 努力: "in the match, the members of the red team all try hard".
    rules.rule("team 在 ..., 隊員 ...") = {
        Words == plain_words({A, "隊", P}, T),
        is_adjective(A, _),
        has_noun_letter(A, 'm'),
        member_0(P, {"在", "當"}),
        is_noun("隊員", _),
        searchkeystr1_0(T, ",隊員", B, After),
        adv_VPS_0(VP, _, "隊員", "predicator", After, Rest),
        phrase_end_0(Rest),
        adverbialh_0(Adv, "adverbial", "predicator", cons(single(P), B), nil),
        Tree ==
            sentence(Adv,
                     np2s({phrase(noun_phrase(adjs({adj_ph(np2s({phrase(noun_phrase(adjs({plain_adjective(A)},
                                                                                         modify("隊")),
                                                                                    noun("隊")),
                                                                        function("Preposition Object"))},
                                                                function("Preposition Object")),
                                                           preposition("的"))},
                                                   modify("隊員")),
                                              noun("隊員")),
                                  function("subject"))},
                          function("subject")),
                     VP),
    };
    // 也 有 不少 人 ...: the quantity word is the subject, with the English "a lot". Its facts are
    // added once the verb group is read, and stay whatever follows.
    rules.rule("adverb 有 不少 / 許多 ...") = {
        Words == plain_words({D, "有", W}, T),
        is_adverb(D, _),
        member_0(W, {"不少", "許多"}),
        get_verbs0_0(Verbs, VerbHead, T, R1),
        add_last_new(is_noun(W, "a lot")),
        add_last_new(noun_property0(W, "luj")),
        get_VP_rest1_0(VP, advs(nil), Verbs, VerbHead, W, "predicator", R1, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({adverb(D), quantity_clause(W, VP)}),
    };
    rules.rule("有 不少 / 許多 ...") = {
        Words == plain_words({"有", W}, T),
        member_0(W, {"不少", "許多"}),
        get_verbs0_0(Verbs, VerbHead, T, R1),
        add_last_new(is_noun(W, "a lot")),
        add_last_new(noun_property0(W, "luj")),
        get_VP_rest1_0(VP, advs(nil), Verbs, VerbHead, W, "predicator", R1, Rest),
        phrase_end_0(Rest),
        Tree == quantity_clause(W, VP),
    };
    // 現在 距離 他 畢業 已有 三 年: "now is three years from that he graduated".
    rules.rule("time 距離 clause 已有 time") = {
        member1_2(H, {"已有", "有"}),
        member1_2(D, {"距離", "離", "隔", "到"}),
        is_verb(D, _),
        searchkeystr1_0(Words, H, Before, After),
        np_0(ObjectNP, "object", ObjectHead, After, Rest),
        phrase_end_0(Rest),
        either(ObjectHead == "時間", has_noun_letter(ObjectHead, 'a')),
        searchkeystr1_0(Before, D, B1, B2),
        np_0(SubjectNP, "subject", SubjectHead, B1, nil),
        either(SubjectHead == "時間", has_noun_letter(SubjectHead, 'a')),
        nps0_0(ClauseNP, ClauseHead, "subject", B2, R2),
        vp_0(ClauseVP, ClauseHead, _, "predicator", R2, R3),
        get_adverb_0(Adverb, R3, nil),
        form_time_conj(C, H, Adverb),
        Tree == plain_statement(np2s({SubjectNP}, function("subject")),
                                predicator_vps(vp1(advs(nil),
                                                   copula_verbs(),
                                                   np2s({ObjectNP}, function("object")),
                                                   adverbial({clause_item(
                                                       C, ClauseNP, vp2s({ClauseVP}, "cls_predicator"))})))),
    };
}

void sentence_time_clauses_and_how_to(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar P, Key, Head, VerbHead, W, A, M, Q;
    SenlistVar Before, After, R, RP, T, T2;
    SyntVar NP, VP, Adv;

    // 他 吃 完 飯 後, 就 去 上班 了: "after he had eaten, he went to work".
    rules.rule("person VP 後, VP") = {
        !is_question(),
        noun_or_adj_0(Words),
        member1_2(P, {"後", "以後", "之後", "時"}),
        is_preposition(P, _),
        text_join(P, ",", Key),
        searchkeystr1_0(Words, Key, Before, After),
        np0_0(NP, "subject", Head, Before, R),
        has_noun_letter(Head, 'u'),
        vp_begin(R),
        adv_VPS_0(VP, VerbHead, Head, "predicator", After, Rest),
        VerbHead != "是",
        phrase_end_0(Rest),
        append_words(R, plain_words({P}, nil), RP),
        adverbialh_0(Adv, "adverbial", "predicator", RP, nil),
        Tree == sentence(Adv, np2s({NP}, function("subject")), VP),
    };
    // 他 上課 的時候, 很 認真: 的時候 is read as 時, "when he is in class, ...".
    rules.rule("person VP 的時候, VP") = {
        !is_question(),
        noun_or_adj_0(Words),
        is_noun("時候", _),
        is_void("的", _),
        searchkeystr1_0(Words, "的時候", Before, After),
        begins(After, {","}, T),
        np0_0(NP, "subject", Head, Before, R),
        has_noun_letter(Head, 'u'),
        adv_VPS_0(VP, VerbHead, Head, "predicator", T, Rest),
        VerbHead != "是",
        phrase_end_0(Rest),
        add_last_new(is_preposition("時", "")),
        add_last_new(prep_property0("時", "dc")),
        append_words(R, plain_words({"時"}, nil), RP),
        adverbialh_0(Adv, "adverbial", "predicator", RP, nil),
        Tree == sentence(Adv, np2s({NP}, function("subject")), VP),
    };
    // 這 孩子 真 可愛: "how lovely, the child is".
    rules.rule("subject 好 / 真 / 多 adjective") = {
        member1_2(W, {"好", "真", "多"}),
        is_adverb(W, _),
        searchkeystr1_0(Words, W, Before, After),
        After == cons(single(A), T),
        is_adjective(A, _),
        rid_of_exclama(T, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "subject", Before, nil),
        Tree == phrase_list(
                    {how_adjective(A),
                     plain_statement(NP, predicator_vps(vp0(advs(nil), copula_verbs(), adverbial(nil))))}),
    };
    // 對 這 種 人, 該 怎麼 辦?: "with such people, how to deal?".
    rules.rule("對 NP, 該 如何 VP?") = {
        begins(Words, {"對"}, T),
        is_question(),
        member1_2(M, {"該", "應該"}),
        is_auxiliary(M, _),
        text_join(",", M, Key),
        searchkey1_0(T, Key, Before, After),
        After == cons(single(Q), T2),
        member_0(Q, {"如何", "怎樣", "怎麼"}),
        vp_0(VP, "", _, "predicator", T2, Rest),
        phrase_end_0(Rest),
        np0_0(NP, "object", _, Before, nil),
        Tree == phrase_list({adverbial({attached(prep_item("對", preposition_object(NP)), "Verb")}),
                             comma(","),
                             eng("how to"),
                             VP}),
    };
}

}  // namespace talmo::parser::bCEP0
