// The first adverbials before a verb phrase: words before which no adverbial is read at all,
// words that are left to the verb phrase, a few rearranged word orders, and short frames with
// 用, 過程 中, 不 受 and a clause before a comma and 就.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// Words that refuse every adverbial reading, and words that are left as they are.
void add_refusals_and_stops(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar X, A, V;
    SenlistVar T;

    // 又 好 又 便宜: the adjectives are read as a pair, not after an adverb.
    rules.rule("又 adjective 又") = {Words == plain_words({"又", X, "又"}, _), is_adjective(X, _), refuse()};
    rules.rule("中 or 內") = {Words == cons(single(X), _), member_0(X, {"中", "內"}), refuse()};
    // 很 好: the degree word goes with the adjective.
    rules.rule("degree word and adjective at a phrase end") = {
        Words == plain_words({X, A}, T),
        member_0(X, {"很", "太", "非常", "十分"}),
        is_adjective(A, _),
        phrase_end_0(T),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("verb 不 成") = {
        Words == plain_words({V, "不", "成"}, _),
        is_verb(V, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("來自 before a noun or an adjective") = {
        begins(Words, {"來自"}, T),
        noun_or_adj_0(T),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
}

void add_nearly_and_means(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar U, P, H1, A, X;
    SenlistVar T, Before, After, R1;
    SyntVar NPS1, NPS2, VP;
    SyntListVar L;

    // 可以說 完全 正確: "nearly entirely right". The readings go in front so that 幾乎 is
    // "nearly" for the rest of the sentence; once, since the parser comes back to these words
    // again and again.
    rules.rule("可以說 as 幾乎") = {
        begins(Words, {"可以說"}, T),
        commit,
        add_first_new(is_adverb("幾乎", "nearly")),
        add_first_new(adv_property0("幾乎", "dK")),
        get_adv_phs01(Advs, advs({adverb("幾乎")}), T, Rest),
    };
    rules.rule("點") = {begins(Words, {"點"}, _), commit, Advs == no_adverbials(), Rest == Words};
    // 用 筷子 和 朋友 吃飯: "eat with a friend using chopsticks"; only the first companion that
    // a verb follows counts, and it must be a person.
    rules.rule("用 means and a companion") = {
        once({
            Words == cons(single(U), T),
            member_0(U, {"使用", "用"}),
            key_with_reading(P, {"同", "和", "與"}, is_preposition),
            searchkeystr1_0(T, P, Before, After),
            simple_nps_0(NPS1, H1, "Preposition Object", After, R1),
            verb_0(_, R1, _),
        }),
        has_noun_letter(H1, 'u'),
        once({simple_nps_0(NPS2, _, "Preposition Object", Before, nil)}),
        Advs == advs({prep_item(P, NPS1), prep_item("using", NPS2)}),
        Rest == R1,
    };
    // 吃 了 飯 , 就 走: "after eating, he left at once".
    rules.rule("clause before a comma and 就") = {
        once({
            vp_begin(Words),
            searchkeystr1_0(Words, ",", Before, After),
            adverb_0(A, After, R1),
            member_0(A, {"就", "便", "立即", "馬上"}),
            verb_or_ba_0(R1),
        }),
        once({vp_0(VP, "", _, "predicator", Before, nil)}),
        take_verbs_0(VP, verbs(L, _)),
        last_adverb(L, X),
        member_0(X, {"過", "了"}),
        Advs == advs({adv_clause(conjunction("after"), adverbial(nil), no_subject(), VP, preposition("")),
                      adverb(A)}),
        Rest == R1,
    };
}

void add_process_and_word_orders(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar N, X, Y, V, A, H;
    SenlistVar T, Before, After;
    SyntVar NP;

    // 在 發展 過程 中 出現: "in the course of development".
    rules.rule("過程 中") = {
        is_noun("過程", _),
        is_preposition("中", _),
        searchkeystr1_0(Words, "中", Before, After),
        verb_0(_, After, _),
        np0_0(NP, "Preposition Object", "過程", Before, nil),
        Advs == advs({framed("在", preposition_object(NP), "中")}),
        Rest == After,
    };
    rules.rule("age 不 到 at a phrase end") = {
        Words == plain_words({N, "不", "到"}, T),
        text_join(_, "歲", N),
        phrase_end_0(T),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("盼望 以後") = {
        Words == plain_words({X, Y}, _),
        member_0(X, {"盼望", "希望", "望"}),
        member_0(Y, {"以後", "以前"}),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    // 一直 走 到 公園: 走 一直到 公園, "walk up to the park".
    rules.rule("一直 verb 到") = {
        Words == plain_words({"一直", V, "到"}, T),
        is_verb(V, _),
        noun_or_adj_0(T),
        Advs == no_adverbials(),
        Rest == plain_words({V, "一直到"}, T),
        add_last_new(is_preposition("一直到", "up to")),
        add_last_new(prep_property0("一直到", "ab")),
    };
    rules.rule("不 被 transitive verb at a phrase end") = {
        Words == plain_words({"不", "被", V}, T),
        vt(V),
        !has_letter("verb", V, 'C'),
        phrase_end_0(T),
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("adverb before 很難") = {
        Words == cons(single(A), T),
        is_adverb(A, _),
        handle_word_0("很難", T, _),
        Advs == advs({adverb(A)}),
        Rest == T,
    };
    rules.rule("下 or 上") = {
        Words == cons(single(X), _),
        member_0(X, {"下", "上"}),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("adverb before 採用") = {
        Words == plain_words({A, "採用"}, T),
        is_adverb(A, _),
        commit,
        Advs == advs({adverb(A)}),
        Rest == cons(single("採用"), T),
    };
    // 為 一百 元: a price, not a purpose.
    rules.rule("為 before a sum of money") = {
        begins(Words, {"為"}, T),
        np_0(_, "object", H, T, _),
        text_join(_, "元", H),
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("又 adjective comma") = {
        Words == plain_words({"又", X, ","}, _),
        is_adjective(X, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("忽 adjective 忽 adjective") = {
        Words == plain_words({"忽", X, "忽", Y}, _),
        is_adjective(X, _),
        is_adjective(Y, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("最好") = {handle_word_0("最好", Words, _), commit, Advs == no_adverbials(), Rest == Words};
    rules.rule("努力 搞好") = {
        begins(Words, {"努力"}, T),
        verb_0("搞好", T, _),
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("一些") = {begins(Words, {"一些"}, _), refuse()};
    rules.rule("諸如") = {begins(Words, {"諸如"}, _), refuse()};
    rules.rule("comma 其一") = {begins(Words, {",", "其一"}, _), refuse()};
}

void add_later_stops(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, X, N, V, Y, A;
    SenlistVar T, R1, R2, R3;
    SyntVar NPS;
    SyntListVar L;

    rules.rule("很難, 來看, 無, 回去 or 冒昧地") = {
        handle_word_0(W, Words, _),
        member_0(W, {"很難", "來看", "無", "回去", "冒昧地"}),
        Advs == no_adverbials(),
        Rest == Words,
    };
    // 好 , 我們 走: an adjective set off by a comma is no adverbial.
    rules.rule("adjective and comma") = {
        Words == plain_words({X, ","}, _),
        is_adjective(X, _),
        !has_noun_letter(X, 'a'),
        !has_letter("adjective", X, 'b'),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("加強 without a verb") = {
        begins(Words, {"加強"}, T),
        !verb_0(_, T, _),
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("就 是") = {
        begins(Words, {"就", "是"}, T),
        commit,
        Advs == no_adverbials(),
        Rest == cons(single("是"), T),
    };
    // 不 受 任何 限制 地 發展: "develop, not restricted by anything"; the verb must end the phrase.
    rules.rule("不 受 an agent") = {
        begins(Words, {"不", "受"}, T),
        !(T == cons(single("其"), _)),
        get_adverbs0_0(L, T, R1),
        nps_0(NPS, _, "Preposition Object", R1, R2),
        verb_0(_, R2, R3),
        phrase_end_0(R3),
        Advs == advs(list({adverb("不"), prep_item("受", NPS)}, L)),
        Rest == R2,
    };
    rules.rule("有") = {begins(Words, {"有"}, _), commit, Advs == no_adverbials(), Rest == Words};
    // 一刻 也 不 停: "never stop for a moment".
    rules.rule("一刻 也 before a negation") = {
        Words == plain_words({"一刻", "也", N}, T),
        member_0(N, {"未", "不", "沒", "沒有", "未曾", "不曾"}),
        commit,
        Advs == advs({adverb("一刻")}),
        Rest == cons(single(N), T),
    };
    // 少 吃 或 不 吃: 吃 少 或 不 吃, "eat little or nothing".
    rules.rule("少 verb 或 不") = {
        Words == plain_words({"少", V, X, "不", Y}, T),
        is_verb(V, _),
        member_0(X, {"或", "或者"}),
        commit,
        Advs == no_adverbials(),
        Rest == plain_words({V, "少", X, "不", Y}, T),
    };
    rules.rule("來 吃") = {begins(Words, {"來", "吃"}, _), commit, Advs == no_adverbials(), Rest == Words};
    rules.rule("degree word, adjective and comma") = {
        Words == plain_words({X, A, ","}, _),
        member_0(X, {"很", "十分", "非常"}),
        is_adjective(A, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("持續 without a verb") = {
        begins(Words, {"持續"}, T),
        !verb_0(_, T, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("verb of the letter f before 在") = {
        Words == plain_words({V, "在"}, _),
        has_letter("verb", V, 'f'),
        Advs == no_adverbials(),
        Rest == Words,
    };
}

}  // namespace

void add_stop_words_and_short_frames(Rules<get_adv_phs0_0> rules) {
    add_refusals_and_stops(rules);
    add_nearly_and_means(rules);
    add_process_and_word_orders(rules);
    add_later_stops(rules);
}

}  // namespace talmo::parser::bCEP6
