// Adverbial frames before a verb phrase: a key word sought further on (不滿意, 而, 找, 感到,
// 不如, 邊, 比對, a closing word), the words before it read as one phrase or clause, and the
// whole as one adverbial item; and "all" for 所有人都, 大家都, 誰也 and 誰都.
#include "parser/adverbials/before_verb_phrase.h"

namespace talmo::parser::bCEP6 {
namespace {

// The adverbials before a key word that stays for the verb phrase.
void add_adverbials_before_a_key(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar X, Y, M, E, V, H;
    SenlistVar T, T1, R1, R2, R3, Before, After;
    SyntListVar L;
    SyntVar VP, NP, NPS;

    // 對 這 件 事 不滿意: the adverbials in front of 不滿意.
    rules.rule("before 不滿意") = {
        is_auxiliary("不", _),
        is_verb("滿意", _),
        searchkeystr_0(Words, "不滿意", Before, After),
        get_adv_phs0_0(Advs, Before, nil),
        Rest == After,
    };
    rules.rule("before 滿意 or 抱歉") = {
        key_with_reading(X, {"滿意", "抱歉"}, is_adverb),
        searchkeystr_0(Words, X, Before, After),
        get_adv_phs0_0(Advs, Before, nil),
        Rest == After,
    };
    // The words that the adverbials leave go back in front of ",其中".
    rules.rule("before ,其中") = {
        is_adverb("其中", _),
        searchkey_0(Words, ",其中", Before, After),
        get_adv_phs0_0(Advs, Before, R1),
        append_words(R1, After, Rest),
    };
    // 大家 都 同意: "all agree"; the subject is dropped.
    rules.rule("所有人都 or 大家都 as all") = {
        get_all(Words, R1),
        get_adv_phs0_0(advs(L), R1, R2),
        Advs == advs(cons(adverb("all"), L)),
        Rest == R2,
        add_last_new(adv_property0("all", "d")),
    };
    // 還 要 去: 還 alone, 要 去 stays.
    rules.rule("還 before 要 去") = {
        is_adverb("還要", _),
        adverb_0("還", Words, R1),
        R1 == cons(single("要"), T1),
        verb_0("去", T1, _),
        Advs == advs({adverb("還")}),
        Rest == R1,
    };
    // 眼睛 看不見: "cannot see with one's eyes".
    rules.rule("eyes before seeing") = {
        Words == plain_words({X, Y}, T),
        member_0(X, {"眼睛", "肉眼"}),
        member_0(Y, {"看不見", "看得見"}),
        Advs == advs({adverb(X)}),
        Rest == cons(single(Y), T),
        add_last_new(is_adverb(X, "with one's eyes")),
    };
    // 為 被 選中 而 高興: "happy at being chosen".
    rules.rule("為 被 ... 而") = {
        begins(Words, {"為", "被"}, T),
        is_adverb("而", _),
        searchkeystr1_0(cons(single("被"), T), "而", Before, After),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        get_adverbs0_0(L, After, R1),
        Advs ==
            advs(cons(adv_clause(conjunction("為"), adverbial(nil), no_subject(), VP, preposition("")), L)),
        Rest == R1,
    };
    // 給 孩子 們 找 ...: only the first reading of the words before 找 is tried.
    rules.rule("給 a clause before 找") = {
        begins(Words, {"給"}, T),
        once({
            key_with_reading(V, {"尋找", "找"}, is_verb),
            searchkeystr_0(T, V, Before, After),
            np_0(NP, "subject", H, Before, R1),
            adv_VP_0(VP, H, _, "predicator", R1, R2),
        }),
        R2 == nil,
        Advs == advs({prep_item("for",
                                preposition_object(phrase(sub_clause(conjunction("that"),
                                                                     adverbial(nil),
                                                                     np2s({NP}, function("subject")),
                                                                     VP,
                                                                     preposition("")),
                                                          function("Preposition Object"))))}),
        Rest == After,
    };
    // 走 到 門口 停下: "when he had walked to the door".
    rules.rule("verb 到 a place before a verb") = {
        Words == plain_words({V, "到"}, T),
        has_letter("verb", V, 'I'),
        np_0(NP, "Preposition Object", _, T, R1),
        verb_0(_, R1, _),
        Advs ==
            advs({adv_clause(conjunction("when"),
                             adverbial(nil),
                             no_subject(),
                             phrase(vp0(no_adverbials(),
                                        verbs({verb(V)}, V),
                                        adverbial({adv(prep_item("到", preposition_object(NP)), modify(V))})),
                                    function("adv_predicator")),
                             preposition("後"))}),
        Rest == R1,
        add_last_new(is_preposition("後", "after")),
        add_last_new(prep_property0("後", "dc")),
    };
    // 早飯 吃 麵包: "have bread for breakfast".
    rules.rule("meal before eating or drinking") = {
        Words == plain_words({M, E}, T),
        member_0(E, {"吃", "喝"}),
        member_0(M, {"早飯", "午飯", "中飯", "晚飯", "早餐", "午餐", "中餐", "晚餐"}),
        Advs == advs({prep_item("for", preposition_object(bare_noun_phrase(M, "Preposition Object")))}),
        Rest == cons(single(E), T),
    };
    // 對 他 的 幫助 感到 高興: "happy for that he helped".
    rules.rule("對 a clause before 感到 or 覺得") = {
        begins(Words, {"對"}, T),
        key_with_reading(V, {"感到", "覺得"}, is_verb),
        searchkeystr_0(T, V, Before, After),
        nps_0(NPS, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "adv_predicator", R1, R2),
        rid_of_er(R2, R3),
        get_adverbs0_0(L, R3, nil),
        Advs == advs(cons(adv_clause(conjunction("for that"), adverbial(nil), NPS, VP, preposition("")), L)),
        Rest == After,
    };
    rules.rule("將來 before a verb") = {
        is_adverb("將來", _),
        handle_word_0("將來", Words, R1),
        verb_0(_, R1, _),
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("那 是") = {begins(Words, {"那", "是"}, T), commit, Advs == no_adverbials(), Rest == T};
    rules.rule("去 看 or 去 見") = {
        Words == plain_words({"去", X}, _),
        member_0(X, {"看", "見"}),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    // 很 可能 已經 走 了: "very probably".
    rules.rule("degree word and 可能") = {
        Words == plain_words({X, "可能"}, T),
        member_0(X, {"很", "非常", "十分"}),
        get_adv_phs0_0(advs(L), T, R1),
        Advs == advs(list({adverb(X), adverb("可能")}, L)),
        Rest == R1,
    };
    rules.rule("嚴重 at a phrase end") = {
        begins(Words, {"嚴重"}, T),
        phrase_end_0(T),
        commit,
        Advs == no_adverbials(),
        Rest == Words,
    };
    rules.rule("可能") = {begins(Words, {"可能"}, _), Advs == no_adverbials(), Rest == Words};
    rules.rule("而不是") = {begins(Words, {"而不是"}, _), refuse()};
    rules.rule("事到如今") = {begins(Words, {"事到如今"}, _), refuse()};
    // 誰 也 不 知道: "all do not know".
    rules.rule("誰 也 as all") = {
        begins(Words, {"誰", "也"}, T),
        get_adv_phs0_0(advs(L), T, R1),
        Advs == advs(cons(adverb("all"), L)),
        Rest == R1,
    };
    rules.rule("誰 都 as all") = {
        begins(Words, {"誰", "都"}, T),
        get_adv_phs0_0(advs(L), T, R1),
        Advs == advs(cons(adverb("all"), L)),
        Rest == R1,
    };
}

// Frames around a noun phrase or a verb phrase.
void add_phrase_frames(Rules<get_adv_phs0_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar H, A, P, V;
    SenlistVar T, R1, R2, R3, Before, After;
    SyntVar NP, VP, NPS1, NPS2, VPS;

    rules.rule("不 到 as until") = {
        begins(Words, {"不", "到"}, T),
        np_0(NP, "Preposition Object", _, T, R1),
        Advs == advs({prep_item("until", preposition_object(NP))}),
        Rest == R1,
    };
    // 到 明天 時 再 說: "until tomorrow", the 時 and 再 dropped.
    rules.rule("到 a time as until") = {
        begins(Words, {"到"}, T),
        np_0(NP, "Preposition Object", H, T, R1),
        has_noun_letter(H, 'a'),
        null_or_prep(R1, R2),
        rid_of_again_0(R2, R3),
        get_adv_phs01(Advs, advs({prep_item("until", preposition_object(NP))}), R3, Rest),
    };
    rules.rule("也 是 adverb before a verb") = {
        Words == plain_words({"也", "是", A}, T),
        is_adverb(A, _),
        verb_0(_, T, _),
        Advs == advs({adverb("也"), adverb(A)}),
        Rest == T,
    };
    rules.rule("到 a place before 訪問") = {
        begins(Words, {"到"}, T),
        is_verb("訪問", _),
        searchkeystr_0(T, "訪問", Before, After),
        np_0(NP, "Preposition Object", _, Before, nil),
        Advs == advs({prep_item("到", preposition_object(NP))}),
        Rest == After,
    };
    // 邊 走 邊 談: "talk while walking".
    rules.rule("邊 ... 邊 as while") = {
        begins(Words, {"邊"}, T),
        searchkeystr1_0(T, "邊", Before, After),
        vp_0(VP, "", _, "predicator", Before, nil),
        Advs ==
            advs({prep_item("while", preposition_object(participle_np(VP, function("Preposition Object"))))}),
        Rest == After,
    };
    rules.rule("對 ... 比對") = {
        begins(Words, {"對"}, T),
        is_preposition("比對", _),
        searchkeystr1_0(T, "比對", Before, After),
        nps_0(NPS1, _, "Preposition Object", Before, nil),
        nps_0(NPS2, _, "Preposition Object", After, R1),
        Advs == advs({prep_item("to", NPS1), prep_item("比對", NPS2)}),
        Rest == R1,
    };
    // 與 其 坐 著 等 不如 ...: "rather than sit and wait".
    rules.rule("與 其 ... 不如 as than") = {
        begins(Words, {"與", "其"}, T),
        is_verb("不如", _),
        searchkeystr_0(T, "不如", Before, After),
        vps_0(VPS, _, "", "predicator", Before, nil),
        Advs ==
            advs({prep_item("than", preposition_object(infinitive(VPS, function("Preposition Object"))))}),
        Rest == After,
    };
    rules.rule("到 ... 里, 中 or 內") = {
        begins(Words, {"到"}, T),
        key_with_reading(P, {"里", "中", "內"}, is_preposition),
        searchkeystr1_0(T, P, Before, After),
        np_0(NP, "Preposition Object", _, Before, nil),
        verb_0(V, After, _),
        !has_letter("verb", V, 'I'),
        Advs == advs({framed("", preposition_object(NP), P)}),
        Rest == After,
    };
    // 在 會 上 發言: "speak at the meeting"; the first closing word that fits counts.
    rules.rule("在 ... 上 or 面前") = {
        begins(Words, {"在"}, T),
        !(T == cons(single("為"), _)),
        !(T == cons(single("同"), _)),
        once({
            key_with_reading(P, {"上", "面前"}, is_preposition),
            searchkeystr1_0(T, P, Before, After),
            verb_0(V, After, _),
            V != "為",
            np_0(NP, "Preposition Object", _, Before, nil),
        }),
        Advs == advs({framed("", preposition_object(NP), P)}),
        Rest == After,
    };
}

}  // namespace

void add_clause_frames(Rules<get_adv_phs0_0> rules) {
    add_adverbials_before_a_key(rules);
    add_phrase_frames(rules);
}

}  // namespace talmo::parser::bCEP6
