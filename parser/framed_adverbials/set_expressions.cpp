// The last adverbial phrases: 如 ... 的那樣 "as", sentences opened by a conjunction (因為, 如果,
// 自從 ...), 在下面, subject + 在 + verb phrase + closing word, 大多數 時間 "for most of the time",
// 第二局, 應 ... 邀請 "by invitation", a score 3-1 "with", 靠 ... 的運用 "by using", 盡 最大
// 努力 "with the greatest efforts", and 比 原來 "than original".
#include "parser/framed_adverbials/framed_adverbials.h"

namespace talmo::parser::bCEP6 {
namespace {

Step is_relying_word(const Term<Text>& word) { return member_0(word, {"靠", "借助", "借助於", "籍"}); }

}  // namespace

void framed_set_expressions(Rules<get_adv_phs1> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W1, W2, K, Key, SHead, Q, Head, V, Mid, Token, After0, Second, W;
    SenlistVar T1, T2, Before, After, R, R1, R2, R3, R4, R5;
    SyntVar VP, A, S, NP, A0, Adverbs;
    SyntListVar M;

    // 如 他 所 說 的那樣: "as he said".
    rules.rule("如 ... 的那樣") = {
        Words == cons(single(W1), T1),
        once({
            member_0(W1, {"如", "像"}),
            member1_2(K, {"那樣", "一樣"}),
            is_preposition(K, _),
            text_join("的", K, Key),
            searchkeystr1_0(T1, Key, Before, Rest),
            adv_VP_0(VP, "", _, "predicator", Before, nil),
        }),
        Advs == advs({bare_clause("as", VP)}),
    };
    rules.rule("conjunction sentence") = {
        Words == cons(single(W1), T1),
        member_0(W1, {"因為", "因", "由於", "要是", "如果", "如", "從", "自從", "像", "假如", "假若", "若"}),
        one_adverbialh_0(A, "adverbial", "adv_predicator", T1, R1),
        null_or_NPS_0(S, SHead, "subject", R1, R2),
        vp_0(VP, SHead, _, "cls_predicator", R2, R3),
        handle_suf_prep(Q, R3, Rest),
        Advs == advs({adv_clause(conjunction(W1), A, S, VP, preposition(Q))}),
    };
    rules.rule("在下面") = {
        Words == plain_words({"在", W2}, Rest),
        member_0(W2, {"下面", "上面"}),
        Advs == advs({adverb(W2)}),
    };
    rules.rule("subject 在 VP closer") = {
        np_0(NP, "subject", Head, Words, R1),
        rid_zai_prep(R1, R2),
        null_or_advs_0(A0, R2, R3),
        verb_0(V, R3, R4),
        get_VP_rest_0(
            VP, advs(nil), verbs({auxiliary(""), advs({A0}), verb(V)}, V), V, Head, "adverbial", R4, R5),
        get_adv_prep_0(Q, R5, Rest),
        Q != "",
        Advs == advs({clause_adv("在", subject_list(NP), VP, Q)}),
    };
    rules.rule("大多數 時間") = {
        Words == plain_words({W1, "時間"}, T2),
        member_0(W1, {"大多數", "多數"}),
        rid_of_du(T2, R1),
        rid_of_zai_0(R1, Rest),
        Advs == advs({prep_phrase(
                    "for",
                    pobj(mod_noun_np(
                        {adj_ph(advs1({adverb("")}), adjective(W1))}, "時間", "Noun of Preposition")),
                    "")}),
    };
    // 第二局: "in the second game".
    rules.rule("第 ... 局") = {
        Words == cons(single(W1), Rest),
        text_join("第", Mid, W1),
        text_join(_, "局", Mid),
        Advs == advs({prep_phrase("在", pobj_noun(W1), "")}),
    };
    rules.rule("應 ... 邀請") = {
        begins(Words, {"應"}, T1),
        member1_2(K, {"邀請", "邀"}),
        is_noun(K, _),
        np_0(NP, "Preposition Object", Head, T1, Rest),
        Head == K,
        Advs == advs({prep_phrase("by", pobj(NP), "")}),
    };
    // 3-1 取勝: "won with 3-1".
    rules.rule("score N-M") = {
        Words == cons(single(W1), Rest),
        is_noun(W1, _),
        first_token(W1, Token, After0),
        text_int(Token, _),
        text_join("-", Second, After0),
        text_int(Second, _),
        Advs == advs({prep_phrase("with", pobj_noun(W1), "")}),
    };
    // 靠 科學 的運用 技術: "by using technology".
    rules.rule("靠 ... 的運用 object") = {
        is_void("的", _),
        member1_2(K, {"運用", "利用", "用"}),
        is_verb(K, _),
        handle_word_0(W, Words, R1),
        is_relying_word(W),
        text_join("的", K, Key),
        searchkeystr1_0(R1, Key, Before, After),
        noun_or_adj_0(After),
        get_adv_phs0_0(Adverbs, Before, nil),
        get_VP_rest_0(VP, Adverbs, plain_verb_group(K), K, "", "predicator", After, Rest),
        Advs == advs({prep_phrase("by", pobj_vp(VP), "")}),
    };
    rules.rule("靠 ... 運用 object") = {
        member1_2(K, {"運用", "利用", "用"}),
        is_verb(K, _),
        handle_word_0(W, Words, R1),
        is_relying_word(W),
        searchkeystr1_0(R1, K, Before, After),
        noun_or_adj_0(After),
        get_adv_phs0_0(Adverbs, Before, nil),
        get_VP_rest_0(VP, Adverbs, plain_verb_group(K), K, "", "predicator", After, Rest),
        Advs == advs({prep_phrase("by", pobj_vp(VP), "")}),
    };
    rules.rule("盡 ... 努力") = {
        begins(Words, {"盡"}, T1),
        once({
            member1_2(K, {"努力", "力量"}),
            is_noun(K, _),
            searchkeystr1_0(T1, K, Before, Rest),
            adjs_0(M, "Preposition Object", Before, nil),
        }),
        Advs == advs({prep_phrase("with", pobj(mod_noun_np(M, K, "Preposition Object")), "")}),
    };
    // 比 原來 更 好: the adverb and the verb stay for the verb phrase.
    rules.rule("比 原來") = {
        Words == plain_words({"比", "原來"}, T2),
        get_adverb_0(_, T2, R),
        aux_or_verb_0(R),
        Advs == advs({adverb("than original")}),
        Rest == T2,
    };
}

}  // namespace talmo::parser::bCEP6
