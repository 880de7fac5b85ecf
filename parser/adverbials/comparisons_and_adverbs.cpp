// The last adverbials before a verb phrase: comparisons opened by 比 or 較, frames such as
// 通過 ... 向, 為 ... 提供, 對 ... 有作用 and 從 ... 開始, adverb pairs, stop words, the general
// adverb rule, and the prepositional and clausal phrases with the sequences after them.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// An infinitive of purpose that modifies the predicator: 為 他們 提供 服務 ... 而 提供.
Term<Synt> purpose(const Term<Synt>& vp) {
    return adv(infinitive(conjunction(""), vp2s({vp}, "adverbial")), modify("predicator"));
}

// 友好 下去: "stay friendly", read as 是 友好 with 是 as "be" found first.
Step be_in_front() {
    return all({add_first_new(is_verb("是", "be")), add_first_new(vi_property0("是", "ehdlp"))});
}

void add_comparisons(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, A, E, K, N, P, H1, H2;
    SenlistVar T, R1, Before, After;
    SyntListVar M;
    SyntVar NP1, NPS2;

    // 比 那 輛 新的 跑 得 快: "than that new one", 新的 becoming the noun "new one". A verb must
    // follow, so 比 那 個 新的 貴, where 貴 is an adjective, is left to other rules.
    rules.rule("比 ... adjective 的") = {
        Words == cons(single(W1), T),
        member_0(W1, {"比", "較", "要比"}),
        member1_2(A, {"新", "舊", "長", "短", "高", "矮", "深", "淺", "重", "輕"}),
        is_adjective(A, E),
        text_join(A, "的", K),
        searchkeystr1_0(T, K, Before, After),
        verb_0(_, After, _),
        adjs_c_0(M, Before, nil),
        Advs == advs({prep_item(W1,
                                preposition_object(phrase(noun_phrase(adjs(M, modify(K)), noun(K)),
                                                          function("Preposition Object"))))}),
        Rest == After,
        format_text(N, "%s %s", {E, "one"}),
        add_last_new(is_noun(K, N)),
        add_last_new(noun_property0(K, "l")),
    };
    rules.rule("比 an adjective before a measure adjective") = {
        Words == plain_words({W1, W2, W3}, T),
        member_0(W1, {"比", "較", "較之", "要比"}),
        is_adjective(W2, _),
        !is_noun(W2, _),
        member_0(W3, {"長", "短", "高", "矮", "深", "淺", "重", "輕"}),
        Advs == advs({prep_item(
                    W1,
                    preposition_object(phrase(
                        noun_phrase(adjs({adj_ph(advs1(nil), adjective(W2))}, modify("Noun")), noun("")),
                        function("Preposition Object"))))}),
        Rest == cons(single(W3), T),
    };
    // 就 這 個 問題 與 他們 交換 意見: the partner comes first in the list.
    rules.rule("就 ... 與 or 和") = {
        begins(Words, {"就"}, T),
        key_with_reading(P, {"與", "和"}, is_preposition),
        searchkeystr1_0(T, P, Before, After),
        once({np0_0(NP1, "Preposition Object", H1, Before, nil)}),
        has_noun_letter(H1, 'k'),
        nps0_0(NPS2, H2, "Preposition Object", After, R1),
        has_noun_letter(H2, 'l'),
        verb_0(_, R1, _),
        Advs == advs({prep_item(P, NPS2), prep_item("就", preposition_object(NP1))}),
        Rest == R1,
    };
}

void add_stop_words(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, X, V, A;
    SenlistVar T, R1, R2, R3, Before, After;
    SyntVar NP;

    rules.rule("已經 不再") = {
        handle_word_0(W, Words, R1),
        member_0(W, {"已經", "已"}),
        R1 == cons(single("不再"), _),
        commit,
        Advs == no_adverbials(),
        Rest == R1,
    };
    rules.rule("去 過 or 來 過") = {
        Words == plain_words({X, "過"}, _),
        member_0(X, {"去", "來"}),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    // 到 北京 去: "go to Beijing".
    rules.rule("到 a place before 去 or 來") = {
        begins(Words, {"到"}, T),
        key_with_reading(V, {"去", "來"}, is_verb),
        searchkeystr_0(T, V, Before, After),
        After == cons(single(V), R1),
        rid_of_guo_0(R1, R2),
        rid_of_liao_0(R2, R3),
        phrase_end_0(R3),
        np_0(NP, "Preposition Object", _, Before, nil),
        Advs == advs({prep_item("到", preposition_object(NP))}),
        Rest == After,
    };
    rules.rule("已經 before 有") = {
        is_verb("有", _),
        handle_word_0("已經", Words, R1),
        R1 == cons(single("有"), _),
        Advs == advs({adverb("已經")}),
        Rest == R1,
    };
    // 他 已經 二十歲 了: "he is already 20 years old", the age read as what he is.
    rules.rule("已經 before an age") = {
        handle_word_0(W, Words, R1),
        member_0(W, {"已經", "已"}),
        is_adverb(W, _),
        R1 == cons(single(X), R2),
        age_ending_phrase(X, R2),
        Advs == advs({adverb(W)}),
        Rest == R1,
    };
    rules.rule("已經, 正在, 受, 到 ...") = {
        handle_word_0(W, Words, _),
        member_0(W, {"已經", "已", "正在", "正", "受", "到"}),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("不 before neither 是 nor an auxiliary") = {
        begins(Words, {"不"}, T),
        !(T == cons(single("是"), _)),
        !auxiliary_0(_, T, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("就 會") = {
        begins(Words, {"就", "會"}, T),
        commit,
        Advs == no_adverbials(),
        Rest == cons(single("會"), T),
    };
    rules.rule("adjective 得") = {
        Words == plain_words({X, "得"}, _),
        is_adjective(X, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("加強 領導") = {
        begins(Words, {"加強", "領導"}, _),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("adverb before 急需") = {
        is_verb("急需", _),
        adverb_0(A, Words, R1),
        verb_0("急需", R1, _),
        commit,
        Advs == advs({adverb(A)}),
        Rest == R1,
    };
    // 並 不 ...: the adverbials after 並 and nothing else.
    rules.rule("並") = {begins(Words, {"並"}, T), commit, get_adv_phs0_0(Advs, T, Rest)};
}

void add_adverb_pairs(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar X, P, A, A1, A2, C, N;
    SenlistVar T, R1, R2, R3;
    SyntListVar L;

    rules.rule("還 or 又 before a preposition") = {
        Words == plain_words({X, P}, T),
        member_0(X, {"還", "又"}),
        is_preposition(P, _),
        !has_letter("preposition", X, 'd'),
        get_adv_phs0_0(advs(L), cons(single(P), T), R1),
        Advs == advs(cons(adverb(X), L)),
        Rest == R1,
    };
    rules.rule("adverb 或 adverb") = {
        Words == plain_words({A1, C, A2}, T),
        member_0(C, {"或", "或者"}),
        is_adverb(A1, _),
        is_adverb(A2, _),
        Advs == advs({adverb(A1), conjunction(C), adverb(A2)}),
        Rest == T,
    };
    // 還 沒有 來: "has not come yet".
    rules.rule("還 before a negation as yet") = {
        Words == plain_words({"還", N}, T),
        member_0(N, {"沒有", "沒"}),
        Advs == advs({adverb("yet")}),
        Rest == cons(single(N), T),
    };
    rules.rule("還是 剛剛") = {
        handle_word_0("還是", Words, R1),
        adverb_0(A, R1, R2),
        member_0(A, {"剛剛", "剛"}),
        Advs == advs({adverb(A)}),
        Rest == R2,
    };
    // 目前 , 我們 ...: a time adverb and its comma.
    rules.rule("time adverb and comma") = {
        Words == plain_words({A, ","}, T),
        is_adverb(A, _),
        has_noun_letter(A, 'a'),
        get_adv_phs0_0(advs(L), T, R1),
        Advs == advs(cons(adverb(A), L)),
        Rest == R1,
    };
    // 不同 程度 地 提高: "improve to different degrees".
    rules.rule("不同 程度") = {
        handle_word_0("不同", Words, R1),
        noun_0("程度", R1, R2),
        !preposition0_0("suf", _, R2, _),
        get_de1_0(R2, R3),
        Advs == advs({prep_item("在",
                                preposition_object(phrase(
                                    noun_phrase(adjs({adj_ph(advs1(nil), adjective("不同"))}, modify("程度")),
                                                noun("程度")),
                                    function("Preposition Object"))))}),
        Rest == R3,
    };
    // 再 也 不 來: "not come any longer".
    rules.rule("再 也 before a negation") = {
        begins(Words, {"再", "也"}, T),
        bu_cond_0(T),
        Advs == advs({adverb("再也")}),
        Rest == T,
        add_last_new(is_adverb("再也", "any longer")),
        add_last_new(adv_property0("再也", "K")),
    };
    rules.rule("最近 一次") = {
        begins(Words, {"最近", "一次"}, T),
        get_adv_phs0_0(advs(L), T, R1),
        Advs == advs(cons(adverb("最近"), L)),
        Rest == R1,
    };
    rules.rule("adverb 友好 下去") = {
        Words == plain_words({A, "友好", "下去"}, T),
        is_adverb(A, _),
        phrase_end_0(T),
        Advs == advs({adverb(A)}),
        Rest == plain_words({"是", "友好"}, T),
        be_in_front(),
    };
    rules.rule("友好 下去") = {
        begins(Words, {"友好", "下去"}, T),
        phrase_end_0(T),
        Advs == no_adverbials(),
        Rest == plain_words({"是", "友好"}, T),
        be_in_front(),
    };
    // The general rule: an adverb and the adverbials after it.
    rules.rule("adverb") = {
        !(Words == plain_words({"大", "比分"}, _)),
        adverb_0(A, Words, R1),
        !verb_before_then(A, R1),
        !preposition0_0("suf", _, R1, _),
        !member_0(A, {"住", "來", "本", "出"}),
        !(R1 == cons(single(A), _)),
        !is_preposition(A, _),
        A != "很多",
        A != "很少",
        get_de1_0(R1, R2),
        get_adv_phs0_0(advs(L), R2, R3),
        Advs == advs(cons(adverb(A), L)),
        Rest == R3,
    };
}

void add_frames_and_phrases(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar H, V, H1, H2, M, P, A, E;
    SenlistVar T, R1, R2, R3, R4, Before, After, Negations;
    SyntVar NP, NP1, NPS, NPS1, NPS2, VP, A1;

    rules.rule("通過 ... 向") = {
        begins(Words, {"通過"}, T),
        is_preposition("向", _),
        searchkeystr1_0(T, "向", Before, After),
        nps_0(NPS1, _, "Preposition Object", Before, nil),
        nps_0(NPS2, _, "Preposition Object", After, R1),
        verb_0(_, R1, _),
        Advs == advs({prep_item("通過", NPS1), prep_item("向", NPS2)}),
        Rest == R1,
    };
    // 為 農民 解決 困難 而 提供 ...: "provide ... to solve the farmers' problems"; the first
    // reading up to the verb phrase counts.
    rules.rule("為 a clause before 提供") = {
        begins(Words, {"為"}, T),
        once({
            !searchkeystr_0(T, ",", _, _),
            np0_0(NP, "object", H, T, R1),
            !has_noun_letter(H, 'b'),
            verb_0(V, R1, R2),
            !(R2 == cons(single("了"), _)),
            V != "進行",
            V != "為",
            subject_constraint_0(H, V),
            vp_rest(verbs({verb(V)}, V), VP, R2, R3),
        }),
        rid_of_er(R3, R4),
        verb_0("提供", R4, _),
        Advs == advs({prep_item("為", preposition_object(NP)), purpose(VP)}),
        Rest == R3,
    };
    rules.rule("對 a clause before 有作用") = {
        begins(Words, {"對"}, T),
        is_verb("有作用", _),
        searchkeystr_0(T, "有作用", Before, After),
        np_0(NP, "Preposition Object", H, Before, R1),
        verb_0(V, R1, R2),
        !(R2 == cons(single("了"), _)),
        subject_constraint_0(H, V),
        get_VP_rest_0(VP, no_adverbials(), verbs({verb(V)}, V), V, H, "predicator", R2, R3),
        get_auxiliary_0(_, R3, R4),
        get_adverbs0_0(_, R4, nil),
        Advs == advs({prep_item("對", preposition_object(NP)), purpose(VP)}),
        // The auxiliary and the adverbs before 有作用 are dropped, all but a negation, which stays
        // before the verb: 對 ... 不 有作用 would read as "an effect".
        negations_only(R3, Negations),
        join_lists<Sen>(Negations, After, Rest),
    };
    // 在 此時 ...: an adverb whose English begins with "at", the 在 dropped.
    rules.rule("在 before an at adverb") = {
        Words == plain_words({P, A}, T),
        has_letter("adverb", A, 'b'),
        is_adverb(A, E),
        text_join("at", _, E),
        member_0(P, {"定於", "在", "於"}),
        Advs == advs({adverb(A)}),
        Rest == T,
    };
    // 從 這 一點 來看: 看 stays as the verb.
    rules.rule("從 ... 來看") = {
        begins(Words, {"從"}, T),
        is_preposition("來看", _),
        searchkeystr1_0(T, "來看", Before, After),
        nps0_0(NPS, _, "Preposition Object", Before, nil),
        Advs == advs({prep_item("從", NPS)}),
        Rest == cons(single("看"), After),
    };
    // 從 明天 開始 , 每天 ...: "from tomorrow".
    rules.rule("從 a time 開始 and a comma") = {
        begins(Words, {"從"}, T),
        np_0(NP1, "Preposition Object", H1, T, R1),
        has_noun_letter(H1, 'a'),
        R1 == plain_words({"開始", M}, R2),
        member_0(M, {",", "^"}),
        np_0(_, "Preposition Object", H2, R2, _),
        has_noun_letter(H2, 'a'),
        Advs == advs({prep_item("從", preposition_object(NP1))}),
        Rest == R1,
    };
    rules.rule("從 a time 開始 , 到") = {
        begins(Words, {"從"}, T),
        np_0(NP1, "Preposition Object", H1, T, R1),
        has_noun_letter(H1, 'a'),
        R1 == plain_words({"開始", ",", "到"}, _),
        Advs == advs({prep_item("從", preposition_object(NP1))}),
        Rest == R1,
    };
    rules.rule("與 ... 一同") = {
        Words == cons(single(P), T),
        member_0(P, {"與", "和"}),
        is_adverb("一同", _),
        searchkeystr1_0(T, "一同", Before, After),
        verb_0(_, After, _),
        np_0(NP, "Preposition Object", _, Before, nil),
        Advs == advs({prep_item(P, preposition_object(NP)), adverb("一同")}),
        Rest == After,
    };
    rules.rule("prepositional and clausal phrases") = {
        get_adv_phs1(A1, Words, R1),
        get_adv_phs01(Advs, A1, R1, Rest),
    };
    rules.rule("none") = {Advs == no_adverbials(), Rest == Words};
}

}  // namespace

void add_comparisons_and_adverbs(Rules<get_adv_phs0_0> rules) {
    add_comparisons(rules);
    add_stop_words(rules);
    add_adverb_pairs(rules);
    add_frames_and_phrases(rules);
}

}  // namespace talmo::parser::bCEP6
