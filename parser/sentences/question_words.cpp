// Questions: the fixed question patterns first, then A 不 A, 怎能, 是否 and 是不是, questions
// asking what or who, names (叫 什麼 名字) and the distance between two places.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentence_shapes.h"
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {
namespace {

// "what is the name of" a person, as the predicative of 什麼.
Term<Synt> name_question(const Term<Synt>& name_attributes) {
    return plain_question(
        word_subject("什麼"),
        predicator_vps(vp_pd(
            advs(nil),
            copula_verbs(),
            {predicative(np2s({phrase(noun_phrase(name_attributes, noun("name")), function("pd_object"))},
                              function("pd_object")))},
            adverbial(nil))));
}

}  // namespace

void sentence_fixed_questions(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();

    // The fixed question patterns answer first; once one has, nothing else is tried.
    rules.rule("fixed question patterns") = {
        is_question(),
        pattern_matching_0(Tree, Words, Rest),
        commit,
    };
}

void sentence_question_frames(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar A, Q, V, E, Head;
    SenlistVar Before, After, T, R2;
    SyntVar NP, Object, VPs;

    // 好 不 好?: "is it good?".
    rules.rule("A 不 A?") = {
        Words == plain_words({A, "不", A}, Rest),
        is_question(),
        phrase_end_0(Rest),
        is_adjective(A, _),
        Tree == plain_question(word_subject("it"),
                               predicator_vps(vp_pd(advs(nil),
                                                    copula_verbs(),
                                                    {predicative(adjs({adj_ph(advs(nil), adjective(A))},
                                                                      function("predicative")))},
                                                    adverbial(nil)))),
    };
    // 你 怎能 說 這 種 話: the verb goes in as its English.
    rules.rule("NP 怎能 V object") = {
        member1_2(Q, {"怎能", "怎會"}),
        is_conj(Q, _),
        searchkeystr1_0(Words, Q, Before, After),
        nps0_0(NP, _, "subject", Before, nil),
        verb_0(V, After, R2),
        is_verb(V, E),
        null_or_NPS0_0(Object, _, "object", R2, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({conjunction(Q), NP, eng(E), Object}),
    };
    // 他 是否 來?: "does he come?".
    rules.rule("NP 是否 VP?") = {
        is_question(),
        is_conj("是否", _),
        searchkeystr1_0(Words, "是否", Before, After),
        nps_0(NP, Head, "subject", Before, nil),
        adv_VPS_0(VPs, _, Head, "predicator", After, Rest),
        end_0(Rest),
        Tree == plain_question(NP, VPs),
    };
    // 他 是不是 來 了?: "has he come?"; the second 是 is dropped before a verb phrase ...
    rules.rule("NP 是不是 VP?") = {
        is_question(),
        is_verb("是", _),
        is_adverb("不", _),
        searchkeystr1_0(Words, "是不", Before, After),
        begins(After, {"是"}, T),
        nps_0(NP, Head, "subject", Before, nil),
        vps_0(VPs, _, Head, "predicator", T, Rest),
        end_0(Rest),
        Tree == plain_question(NP, VPs),
    };
    // ... and kept before a noun phrase: 他 是不是 老師? "is he a teacher?".
    rules.rule("NP 是不是 NP?") = {
        is_question(),
        is_verb("是", _),
        is_adverb("不", _),
        searchkeystr1_0(Words, "是不", Before, After),
        begins(After, {"是"}, _),
        nps_0(NP, Head, "subject", Before, nil),
        vps_0(VPs, _, Head, "predicator", After, Rest),
        end_0(Rest),
        Tree == plain_question(NP, VPs),
    };
}

void sentence_what_and_who(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar Q, Head, Verb, X, A;
    SenlistVar Before, After, T, T2, R1, R2;
    SyntVar VPs, NP, VP, Object;
    SyntListVar Advs;

    // 是 誰 告訴 你 的?: "who told you?".
    rules.rule("是 什麼 / 誰 VP?") = {
        Words == plain_words({"是", Q}, T),
        is_question(),
        member_0(Q, {"什麼", "誰"}),
        adv_VPS_0(VPs, _, Q, "predicator", T, Rest),
        phrase_end_0(Rest),
        Tree == plain_question(word_subject(Q), VPs),
    };
    // 打 電話 來 的是 誰?: "who phoned?".
    rules.rule("VP 的是 什麼 / 誰?") = {
        is_question(),
        member1_2(Q, {"什麼", "誰"}),
        is_noun(Q, _),
        is_verb("是", _),
        searchkey1_0(Words, "的是", Before, After),
        After == cons(single(Q), Rest),
        phrase_end_0(Rest),
        adv_VPS_0(VPs, _, Q, "predicator", Before, nil),
        Tree == plain_question(word_subject(Q), VPs),
    };
    // 你 的 名字 是 什麼?: the question word is the subject, "what is your name?".
    rules.rule("NP 是 什麼 / 誰?") = {
        is_question(),
        member1_2(Q, {"什麼", "誰"}),
        is_noun(Q, _),
        is_verb("是", _),
        searchkeystr1_0(Words, "是", Before, After),
        After == cons(single(Q), Rest),
        phrase_end_0(Rest),
        np0_0(NP, "object", _, Before, R1),
        get_adverbs0_0(Advs, R1, nil),
        Tree == plain_question(word_subject(Q),
                               predicator_vps(vp_pd(advs(Advs),
                                                    verbs({verb("是")}, "是"),
                                                    {predicative(np2s({NP}, function("object")))},
                                                    adverbial(nil)))),
    };
    // 你 喜歡 什麼?: "what do you like?".
    rules.rule("subject VP 什麼?") = {
        is_question(),
        member1_2(Q, {"什麼", "哪一種", "哪種"}),
        is_noun(Q, _),
        searchkeystr1_0(Words, Q, Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, Head, "subject", Before, R1),
        vp_0(VP, Head, Verb, "predicator", R1, R2),
        want_cons(Verb, VP),
        rid_of_dian(R2, nil),
        Tree == phrase_list({noun(Q), plain_question(NP, vp2s({VP}, "predicator"))}),
    };
    // 你 叫 什麼 名字: X is a word such as 你 that reads as an adjective of a person.
    rules.rule("X 叫 什麼 名字") = {
        Words == plain_words({X, "叫", "什麼", "名字"}, Rest),
        is_adjective(X, _),
        has_noun_letter(X, 'u'),
        Tree == name_question(adjs({plain_adjective(X)}, modify("name"))),
    };
    // 這 位 先生 叫 什麼 名字: "what is the name of this gentleman".
    rules.rule("NP 叫 什麼 名字") = {
        is_verb("叫", _),
        searchkeystr1_0(Words, "叫", Before, After),
        begins(After, {"什麼", "名字"}, Rest),
        phrase_end_0(Rest),
        np0_0(NP, "Preposition Object", Head, Before, nil),
        has_noun_letter(Head, 'u'),
        Tree == name_question(adjs({adj_phrase(preposition(""), preposition_object(NP), preposition("的"))},
                                   modify("名字"))),
    };
    // 現在 你 最 想 要 的是 什麼 東西?: the adverb goes back before the verb phrase.
    rules.rule("adverb subject VP 的是 什麼 NP?") = {
        Words == cons(single(A), T),
        is_question(),
        is_adverb(A, _),
        member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的"}),
        is_void("的", _),
        is_verb("是", _),
        searchkeystr1_0(T, "的是", Before, After),
        After == cons(single(Q), T2),
        np_0(Object, "object", _, T2, Rest),
        phrase_end_0(Rest),
        nps_0(NP, Head, "subject", Before, R1),
        vp_0(VP, Head, _, "predicator", cons(single(A), R1), R2),
        VP == phrase(vp0(_, _, _), _),
        R2 == nil,
        Tree == phrase_list({adjective(Q), Object, plain_question(NP, vp2s({VP}, "predicator"))}),
    };
    rules.rule("subject VP 的是 什麼 NP?") = {
        is_question(),
        member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的"}),
        is_void("的", _),
        is_verb("是", _),
        searchkeystr1_0(Words, "的是", Before, After),
        After == cons(single(Q), T2),
        np_0(Object, "object", _, T2, Rest),
        phrase_end_0(Rest),
        nps_0(NP, Head, "subject", Before, R1),
        vp_0(VP, Head, _, "predicator", R1, R2),
        VP == phrase(vp0(_, _, _), _),
        R2 == nil,
        Tree == phrase_list({adjective(Q), Object, plain_question(NP, vp2s({VP}, "predicator"))}),
    };
}

void sentence_distance_between_places(Rules<ph_sentence> rules) {
    auto [Tree, Words, Rest] = rules.arguments();
    TextVar H1, H2, P, D;
    SenlistVar W1, R1, T1, R2, R3, R4, T4;
    SyntVar NP1, NP2;

    // 從 台北 到 台中 有 多 遠?: "how far is it from Taipei to Taichung?".
    rules.rule("place 到 place 多 遠?") = {
        is_question(),
        rid_of_cong_0(Words, W1),
        np_0(NP1, "Preposition Object", H1, W1, R1),
        has_noun_letter(H1, 'm'),
        R1 == cons(single(P), T1),
        member_0(P, {"到", "至", "離", "距"}),
        np_0(NP2, "Preposition Object", H2, T1, R2),
        has_noun_letter(H2, 'm'),
        get_adverbs0_0(_, R2, R3),
        rid_of_you(R3, R4),
        R4 == cons(single(D), T4),
        member_0(D, {"多", "多少"}),
        ques_adj(T4, Rest),
        Tree == phrase_list({eng("how far is it"),
                             adverbial({attached(prep_item("from", preposition_object(NP1)), "Verb"),
                                        attached(prep_item("to", preposition_object(NP2)), "Verb")})}),
    };
}

}  // namespace talmo::parser::bCEP0
