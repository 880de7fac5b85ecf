// The general prepositional phrase (在 桌子 上 "on the table", 向 他 "to him") and around it: 在
// ... 時間 before a modal, 就 + subject + verb phrase "for that", 一經 ..., 用 + time, the score
// of a match (以 三 比 一 的 比分 戰勝 "won with a score of three to one"), doubled adverbs, 還有
// split into 還 and 有, 快 到 "near", ... 來 "since", and 熱情 地 read as "with" + adjective.
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {

void framed_general_and_openers(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar K, Head, P, Q, W1, W2, N, V, W, J;
    SenlistVar T1, T2, R, R1, R2, R3, R4, Before, X;
    SyntVar NPs, NP, VP;
    SyntListVar M;

    rules.rule("在 任何 時間 before a modal") = {
        begins(Words, {"在"}, T1),
        member1_2(K, {"能夠", "能", "可以", "可"}),
        is_auxiliary(K, _),
        begins(T1, {"任何"}, _),
        nps_0(NPs, Head, "Preposition Object", T1, R),
        Head == "時間",
        get_adverb_0(_, R, R2),
        begins(R2, {K}, _),
        Advs == advs({prep_phrase("在", NPs, "")}),
        Rest == R,
    };
    rules.rule("在 ... 時間 before a verb") = {
        begins(Words, {"在"}, T1),
        is_noun("時間", _),
        np_0(NP, "Preposition Object", Head, T1, Rest),
        Head == "時間",
        aux_or_verb_0(Rest),
        Advs == advs({prep_phrase("在", pobj(NP), "")}),
    };
    // A preposition, its objects and an optional closing word, under the meaning tests. While a
    // phrase opened by 在 is read, save_zai keeps the inner readings from taking a second 在.
    rules.rule("preposition, objects and closing word") = {
        preposition0_0("adv", P, Words, R1),
        P != "為",
        !member_0(P,
                  {"對",
                   "給",
                   "通過",
                   "按",
                   "隨",
                   "本著",
                   "運用",
                   "採取",
                   "針對",
                   "由",
                   "受",
                   "對於",
                   "供",
                   "經過"}),
        ass_save_zai_0(P),
        !member_0(P, {"的", "之", "中", "至於", "因為", "前", "後", "內", "時", "上"}),
        nps0_0(NPs, Head, "Preposition Object", R1, R2),
        prep_comma_constraint_0(P, R2),
        handle_prep_0("adv", P, Q, R2, R3),
        get_de1_0(R3, R4),
        prep_obj_constraint_0(P, Q, Head),
        guo_constraint_0(P, Q, Head, R3),
        !member_0(Q, {"的", "之"}),
        remove_all(save_zai),
        Advs == advs({prep_phrase(P, NPs, Q)}),
        Rest == R4,
    };
    // 就 雙方 關心 的 問題: "for that both sides are concerned".
    rules.rule("就 subject VP") = {
        begins(Words, {"就"}, T1),
        !verb_0(_, T1, _),
        !adverb_0(_, T1, _),
        nps_0(NPs, Head, "subject", T1, R1),
        has_noun_letter(Head, 'l'),
        vp_0(VP, Head, _, "cls_predicator", R1, Rest),
        Advs == advs({clause_adv("for that", NPs, VP, "")}),
    };
    rules.rule("一經 subject VP 後") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"一經", "經"}),
        nps_0(NPs, Head, "subject", T1, R1),
        vp_0(VP, Head, _, "cls_predicator", R1, R2),
        rid_of_hou(R2, Rest),
        Advs == advs({clause_adv(W1, NPs, VP, "")}),
    };
    rules.rule("用 time") = {
        begins(Words, {"用"}, T1),
        np_0(NP, "Preposition Object", Head, T1, Rest),
        replaced_by_dic_0("noun", Head, 'a', {"時間"}),
        Advs == advs({prep_phrase("用", pobj(NP), "")}),
    };
    // 三 比 一 的 比分 戰勝: the score is a 以 phrase whose English is "with".
    rules.rule("比分 before winning or losing") = {
        once({
            one_adjs_0(M, Words, R1),
            noun_0(N, R1, R2),
            N == "比分",
        }),
        once({
            verb_0(V, R2, _),
            member_0(V, {"失利", "失敗", "敗於", "負於", "戰勝", "擊敗", "取勝", "贏", "贏得"}),
        }),
        add_first_new(is_preposition("以", "with")),
        Advs == advs({prep_phrase("以", pobj(mod_noun_np(M, "比分", "Preposition Object")), "")}),
        Rest == R2,
    };
    rules.rule("doubled adverb") = {
        Words == plain_words({W1, W1}, T2),
        is_adverb(W1, _),
        get_de1_0(T2, Rest),
        Advs == advs({adverb(W1)}),
    };
    rules.rule("還有: 還 and 有") = {
        handle_word_0(W, Words, R),
        W == "還有",
        commit,
        Advs == advs({adverb("還")}),
        Rest == cons(single("有"), R),
    };
    // 快 到 中午 了: "near noon".
    rules.rule("快 到 time") = {
        Words == plain_words({"快", "到"}, T2),
        np_0(NP, "Preposition Object", Head, T2, R1),
        has_noun_letter(Head, 'a'),
        rid_of_time(R1, R2),
        rid_of_liao_0(R2, Rest),
        Advs == advs({prep_phrase("near", pobj(NP), "")}),
    };
    // 這 三 年 來: "since these three years".
    rules.rule("time 來") = {
        is_verb("來", _),
        searchkeystr1_0(Words, "來", Before, Rest),
        rid_of_zhe(Before, X),
        np_0(NP, "Preposition Object", Head, X, nil),
        has_noun_letter(Head, 'a'),
        Advs == advs({prep_phrase("since", pobj(NP), "")}),
    };
    // 笑容 滿面 地: "with a smiling face".
    rules.rule("noun and adverb in 地") = {
        Words == plain_words({W1, W2}, T2),
        is_noun(W1, _),
        is_adverb(W2, _),
        !is_auxiliary(W1, _),
        !is_verb(W1, _),
        text_join(J, "地", W2),
        is_adjective(J, _),
        Advs == advs({prep_phrase("with", pobj(mod_noun_np({plain_adj(J)}, W1, "Preposition Object")), "")}),
        Rest == T2,
    };
}

}  // namespace talmo::parser::bCEP6
