// Time and circumstance adverbials: a stretch closed by a time word (時, 後, 前, 以來, 之際, 的時候)
// or opened by 在 or 當, read as a gerund behind "when", "after", "before", "since", "while" or
// "without", or as a clause with its own subject: 在 學習 中 "in studying", 他 來 後 "after he
// came", 不用 問 就 知道 "knows without asking".
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {
namespace {

// "it is" the adjective: the clause of 冷 時 "when it is cold".
Term<Synt> it_is(const Term<Text>& adjective_word) {
    return vp2s(
        {phrase(vp_pd(advs(nil),
                      copula_verbs(),
                      {predicative(adjs({adj_ph(advs(nil), adjective(adjective_word))}, modify("subject")))},
                      adverbial(nil)),
                function("predicative"))},
        "predicator");
}
Term<Synt> it_subject() { return subject_list(noun_np("it", "subject")); }

}  // namespace

void framed_time_and_circumstance(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar X, K, H, V, E, A, W1, H1, H2;
    SenlistVar T, T1, Before, After, R, R1, R2, W, W0, Taken, B1, A1, B2;
    SyntVar VP, VP1, VP2, NPs, NP, G, S, S1, S2;
    SyntListVar As;

    // 改革 所取得 的 成就: "in the reform".
    rules.rule("VP 所取得 的") = {
        is_verb("所取得", _),
        vp_0(VP, "", _, "cls_predicator", Words, Rest),
        begins(Rest, {"所取得", "的"}, _),
        Advs == advs({prep_phrase("在", pobj_vp(VP), "")}),
    };
    rules.rule("不用 VP 就") = {
        once({
            auxiliary_0(X, Words, T),
            member_0(X, {"不用", "不必"}),
            member1_2(K, {"就", "便"}),
            is_adverb(K, _),
            searchkeystr1_0(T, K, Before, Rest),
            vp_0(VP, "", _, "predicator", Before, nil),
        }),
        Advs == advs({prep_phrase("without", pobj_vp(VP), "")}),
    };
    // 在 會議 中: "in the meeting".
    rules.rule("在 noun phrase 中") = {
        begins(Words, {"在"}, T1),
        is_preposition("中", _),
        searchkeystr1_0(T1, "中", Before, Rest),
        nps0_0(NPs, H, "Preposition Object", Before, nil),
        prep_obj_constraint_0("在", "中", H),
        Advs == advs({prep_phrase("在", NPs, "中")}),
    };
    rules.rule("在 VP 中") = {
        begins(Words, {"在"}, T1),
        member1_2(K, {"中", "方面"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        handle_adverbs_0(As, Before, R1),
        get_verbs0_0(G, V, R1, R2),
        get_VP_rest_0(VP, advs(As), G, V, "", "predicator", R2, nil),
        get_pre_prep(K, E),
        Advs == advs({prep_phrase(E, pobj_vp(VP), "")}),
    };
    // 工作 三 年 來: "since working for three years".
    rules.rule("verb time 來") = {
        vt("來"),
        searchkeystr1_0(Words, "來", Before, Rest),
        handle_adverbs_0(As, Before, R1),
        verb_0(V, R1, R2),
        np_0(NP, "Preposition Object", H, R2, nil),
        has_noun_letter(H, 'a'),
        Advs == advs({prep_phrase(
                    "since",
                    pobj_vp(phrase(vp0(advs(As),
                                       plain_verb_group(V),
                                       adverbial({adv(prep_phrase(" for", pobj(NP), ""), modify(V))})),
                                   function("adv_predicator"))),
                    "")}),
    };
    rules.rule("在 adjective 時") = {
        rid_of_zai_0(Words, W),
        W == plain_words({A, "時"}, Rest),
        is_adjective(A, _),
        !has_letter("adjective", A, 'b'),
        Advs == advs({clause_adv("when", it_subject(), it_is(A), "")}),
    };
    rules.rule("在 adjective 的 時候") = {
        rid_of_zai_0(Words, W),
        W == plain_words({A, "的", "時候"}, Rest),
        is_adjective(A, _),
        Advs == advs({clause_adv("在", it_subject(), it_is(A), "")}),
    };
    // 在 上海 工作 時: "when working in Shanghai". A time alone before the time word is its object,
    // no clause of 在: 在 1995年 以後 "after 1995", never "after being in 1995".
    rules.rule("在 ... time word") = {
        begins(Words, {"在"}, T1),
        noun_or_adj_0(T1),
        !begins(T1, {"公司", "登記"}, _),
        member1_2(K, {"時", "後", "前", "以來", "之前", "之後", "以後", "之際"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        !all({Before == cons(single(H), nil), has_noun_letter(H, 'a')}),
        one_advs_0(As, cons(single("在"), Before), R1),
        verb_0(V, R1, R2),
        V != "為",
        get_VP_rest_0(VP, advs(As), plain_verb_group(V), V, "", "adv_predicator", R2, nil),
        get_pre_prep(K, E),
        Advs == advs({prep_phrase(E, pobj_vp(VP), "")}),
    };
    rules.rule("question: 在 ... 時") = {
        is_question(),
        is_preposition("時", _),
        get_comma_0(Words, W0),
        rid_of_zai_0(W0, W),
        searchkeystr1_0(W, "時", Before, Rest),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        Advs == advs({prep_phrase("when", pobj_vp(VP), "")}),
    };
    // 吃 飯 後: "after having a meal". 是 and a time alone before the time word make no clause,
    // as 在 does not: 他 是 1990年 後 出生 的 "he was born after 1990", never "after being 1990".
    rules.rule("adverbs verb ... time word") = {
        rid_of_zai_0(Words, W),
        member1_2(K, {"時", "後", "前", "以來", "之前", "之後", "以後", "之際"}),
        is_preposition(K, _),
        searchkeystr1_0(W, K, Before, Rest),
        handle_adverbs_0(As, Before, R1),
        verb_0(V, R1, R2),
        !all({V == "是", R2 == cons(single(H), nil), has_noun_letter(H, 'a')}),
        !has_letter("verb", V, 'T'),
        !text_join("所", _, V),
        !member_0(V, {"為", "難以"}),
        get_VP_rest_0(VP, advs(As), plain_verb_group(V), V, "", "adv_predicator", R2, nil),
        get_pre_prep(K, E),
        Advs == advs({prep_phrase(E, pobj_vp(VP), "")}),
    };
    // 在 吃 飯 的時候: "when eating".
    rules.rule("... 的時候") = {
        rid_of_zai_0(Words, W),
        member1_2(K, {"的時候", "的同時"}),
        searchkeystr1_0(W, K, Before, Rest),
        handle_adverbs_0(As, Before, R1),
        verb_0(V, R1, R2),
        V != "為",
        get_VP_rest_0(VP, advs(As), plain_verb_group(V), V, "", "cls_predicator", R2, nil),
        get_pre_prep(K, E),
        Advs == advs({prep_phrase(E, pobj_vp(VP), "")}),
    };
    rules.rule("在 place ... 後") = {
        Words == plain_words({"在", X}, _),
        has_noun_letter(X, 'm'),
        member1_2(K, {"後", "前", "之前", "之後", "以前", "以後"}),
        searchkeystr1_0(Words, K, Before, Rest),
        adv_VP_0(VP, "", V, "adv_predicator", Before, nil),
        regulation_cons(X, V),
        Advs == advs({clause_adv("在", no_subject(), VP, K)}),
    };
    // 當 他 回來 時: the adverb before the subject is read with the verb phrase.
    rules.rule("在 subject VP time word") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"在", "當"}),
        member1_2(K, {"時", "後", "前", "之前", "之後", "之際", "以後"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        get_adverb_0(_, Before, R1),
        nps_0(S, H, "subject", R1, R2),
        append_front(Taken, R1, Before),
        append_words(Taken, R2, W),
        adv_VP_0(VP, H, _, "predicator", W, nil),
        Advs == advs({clause_adv(W1, S, VP, K)}),
    };
    rules.rule("等 subject VP time word") = {
        begins(Words, {"等"}, T1),
        member1_2(K, {"時", "後", "之後", "之際", "以後"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, K, Before, Rest),
        nps_0(S, H, "subject", Before, R),
        adv_VP_0(VP, H, _, "predicator", R, nil),
        Advs == advs({clause_adv("when", S, VP, K)}),
    };
    rules.rule("在 clause ^ clause time word") = {
        begins(Words, {"在"}, T1),
        member1_2(K, {"時", "後", "前", "之前", "之後", "之際"}),
        is_preposition(K, _),
        searchkeystr1_0(T1, "^", B1, A1),
        searchkey1_0(A1, K, B2, Rest),
        nps_0(S1, H1, "subject", B1, R1),
        adv_VP_0(VP1, H1, _, "predicator", R1, nil),
        nps_0(S2, H2, "subject", B2, R2),
        adv_VP_0(VP2, H2, _, "predicator", R2, nil),
        Advs == advs({clause_adv("在", S1, VP1, K), clause_adv(",", S2, VP2, "")}),
    };
}

}  // namespace talmo::parser::bCEP6
