// Comparison, likeness and source attributes: 和 他 不同 的 意見 "opinions different from his",
// 像 他 這樣 的 人 "people like him", 來自 北京 的 客人 "guests from Beijing", 以 美國 為首 的.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {
// The comparison rules come in two forms. With the adverb inside the frame, nps_0 leaves it over
// in R3 and null_or_adverb_0 must use up the rest. With the adverb in front, it is matched as the
// first word and nps_0 has to reach nil. Either way the English of adverb and comparison is made
// into one text that fills the preposition slot, so the attribute has no separate adverb.
void add_comparison_and_source(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // D is the word a frame is built on, such as 不同 or 這樣. E is the finished English preposition
    // text, and Eadv the English of an adverb that still has to be joined to the rest of it.
    TextVar W, W1, W2, D, E, Eadv, N, Head, A, V, C;
    SyntVar NPs, Adv, NP, NP2, NP1, VP, Verbs;
    SyntListVar Attributes1, Advs;
    SenlistVar After, Before, A2, A3, A4, B2, R1, R2, R3, Words1, Words2, Part1, Part2, Part3, Place;

    // 和 他 (完全) 不同 的 意見: the adverb's English goes in front of "different from".
    rules.rule("和 or 與 ... 不同 的") = {
        Words == cons(single(W), After),
        in_list(W, {"和", "與"}),
        member1_2(D, {"不同", "不一樣"}),
        is_adjective(D, _),
        searchkeystr_0(After, D, Before, A2),
        adjective_0(_, A2, R1),
        R1 == cons(single("的"), R2),
        nps_0(NPs, _, "Preposition Object", Before, R3),
        null_or_adverb_0(Adv, R3, nil),
        adjs_c_0(Attributes1, R2, Rest),
        get_prep_eng(Adv, E),
        Attributes == cons(adj_phrase(preposition(E), NPs, preposition("")), Attributes1),
    };
    // In 和 政策 完全 一致 的 做法, Before is 政策 完全, NPs is 政策, R3 is 完全 and R2 is 做法. The 的 must follow 一致
    // at once; without it the words may be a predicate, and this rule does not take them.
    rules.rule("和 or 與 ... 一致 的") = {
        Words == cons(single(W), After),
        in_list(W, {"和", "與"}),
        searchkeystr1_0(After, "一致", Before, A2),
        A2 == cons(single("的"), R2),
        nps_0(NPs, _, "Preposition Object", Before, R3),
        null_or_adverb_0(Adv, R3, nil),
        adjs_c_0(Attributes1, R2, Rest),
        get_prep_eng1(Adv, E),
        Attributes == cons(adj_phrase(preposition(E), NPs, preposition("")), Attributes1),
    };
    // The choice of D decides only where the words are split. get_prep_eng2 is given the adverb
    // alone, so 相似 and 相同 come out with the same English. In 和 他 非常 相似 的 意見, R3 is 非常 and R2 is
    // 意見.
    rules.rule("和 or 與 ... 相似 的") = {
        Words == cons(single(W), After),
        in_list(W, {"和", "與"}),
        member1_2(D, {"相似", "相近", "相同", "一樣", "相像", "類似", "同樣"}),
        is_adjective(D, _),
        searchkeystr1_0(After, D, Before, A2),
        A2 == cons(single("的"), R2),
        nps_0(NPs, _, "Preposition Object", Before, R3),
        null_or_adverb_0(Adv, R3, nil),
        adjs_c_0(Attributes1, R2, Rest),
        get_prep_eng2(Adv, E),
        Attributes == cons(adj_phrase(preposition(E), NPs, preposition("")), Attributes1),
    };
    // 完全 和 他 不同 的: the adverb stands first.
    rules.rule("an adverb, 和 or 與 ... 不同, an adjective and 的") = {
        Words == cons(single(W1), cons(single(W2), After)),
        is_adverb(W1, Eadv),
        in_list(W2, {"和", "與"}),
        member1_2(D, {"不同", "不一樣"}),
        is_adjective(D, _),
        searchkeystr_0(After, D, Before, A2),
        adjective_0(_, A2, R1),
        R1 == cons(single("的"), R2),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Attributes1, R2, Rest),
        text_join(Eadv, " different from", E),
        Attributes == cons(adj_phrase(preposition(E), NPs, preposition("")), Attributes1),
    };
    // The space that begins " consistent with" is needed, as text_join is given no separator: with
    // "fully" as Eadv, E is "fully consistent with". The noun phrases must fill Before, so a
    // second adverb next to 一致 makes the rule fail.
    rules.rule("an adverb, 和 or 與 ... 一致 的") = {
        Words == cons(single(W1), cons(single(W2), After)),
        is_adverb(W1, Eadv),
        in_list(W2, {"和", "與"}),
        searchkeystr1_0(After, "一致", Before, A2),
        A2 == cons(single("的"), R2),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Attributes1, R2, Rest),
        text_join(Eadv, " consistent with", E),
        Attributes == cons(adj_phrase(preposition(E), NPs, preposition("")), Attributes1),
    };
    // As in the form with the adverb inside, D is not part of the English. 幾乎 和 他 一樣 的 想法 has 幾乎
    // as W1, 他 as Before and 想法 as R2; if Eadv is "almost", E is "almost similar to".
    rules.rule("an adverb, 和 or 與 ... a likeness word 的") = {
        Words == cons(single(W1), cons(single(W2), After)),
        is_adverb(W1, Eadv),
        in_list(W2, {"和", "與"}),
        member1_2(D, {"相似", "相近", "相同", "一樣", "相像", "類似"}),
        is_adjective(D, _),
        searchkeystr1_0(After, D, Before, A2),
        A2 == cons(single("的"), R2),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Attributes1, R2, Rest),
        text_join(Eadv, " similar to", E),
        Attributes == cons(adj_phrase(preposition(E), NPs, preposition("")), Attributes1),
    };
    // 對 日 談判 "negotiations with Japan": the talks stay for the head.
    rules.rule("對 a country before 談判 or 會談") = {
        Words == cons(single("對"), After),
        member1_2(N, {"談判", "會談"}),
        is_noun(N, _),
        searchkeystr_0(After, N, Before, Rest),
        np_0(NP, "Preposition Object", Head, Before, Words1),
        has_noun_letter(Head, 'l'),
        has_noun_letter(Head, 'm'),
        get_de_0(Words1, Words2),
        adjs_c_0(Attributes1, Words2, nil),
        Attributes ==
            cons(adj_phrase(preposition("with"), preposition_object(NP), preposition("")), Attributes1),
    };
    // 像 他 這樣 勤勞 的 人 "a person as hard-working as he is".
    rules.rule("像 ... 這樣 an adjective 的") = {
        Words == cons(single(W1), After),
        in_list(W1, {"象", "像"}),
        member1_2(D, {"這樣", "那樣"}),
        is_adjective(D, _),
        searchkeystr1_0(After, D, Before, A2),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        searchkeystr1_0(A2, "的", B2, A3),
        adj_adverbs1(Advs, B2, R1),
        adjective_0(A, R1, nil),
        adjs_c_0(Attributes1, A3, Rest),
        Attributes == cons(adj_phrase(preposition(W1), NPs, preposition("")),
                           cons(adj_ph(advs1(Advs), adjective(A)), Attributes1)),
    };
    // Two 的 are dealt with in turn. In 像 他 這樣 的 學生 的 意見, A2 is 的 學生 的 意見, get_de_0 makes A3 學生 的
    // 意見, and the search then gives 學生 as B2 and 意見 as A4. Without get_de_0 first, the search
    // would meet the 的 next to 這樣 and B2 would be empty.
    rules.rule("像 ... 這樣 的 a noun phrase 的") = {
        Words == cons(single(W1), After),
        in_list(W1, {"象", "像"}),
        member1_2(D, {"這樣", "那樣"}),
        is_adjective(D, _),
        searchkeystr1_0(After, D, Before, A2),
        nps_0(NPs, _, "Preposition Object", Before, nil),
        get_de_0(A2, A3),
        searchkeystr1_0(A3, "的", B2, A4),
        np_0(NP2, "Preposition Object", _, B2, nil),
        adjs_c_0(Attributes1, A4, Rest),
        Attributes ==
            cons(adj_phrase(preposition(W1), NPs, preposition("")),
                 cons(adj_phrase(preposition(""), preposition_object(NP2), preposition("的")), Attributes1)),
    };
    // The split and the noun phrases share one once, so a 的 counts only if everything before it
    // parses as noun phrases. The first pair that fits is final, even if adjs_c_0 then fails. For
    // 來自 北京 的 客人, Before is 北京 and A2 is 客人.
    rules.rule("來自 ... 的") = {
        Words == cons(single("來自"), After),
        is_void("的", _),
        once({
            searchkey1_0(After, "的", Before, A2),
            nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        adjs_c_0(Attributes1, A2, Rest),
        Attributes == cons(adj_phrase(preposition("來自"), NPs, preposition("的")), Attributes1),
    };
    // The 的 is part of the key, so A2 starts after it: 以 美國 為首 的 國家 gives 美國 as Before and 國家 as
    // A2. Role is handed on to the attributes that follow, so rules that depend on it can still
    // apply there.
    rules.rule("以 ... 為首的 headed by") = {
        Words == cons(single("以"), After),
        is_verb("為首", _),
        searchkey1_0(After, "為首的", Before, A2),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        null_or_adj_0(Attributes1, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("headed by"), NPs, preposition("的")), Attributes1),
    };
    // The likeness belongs to the verb here, so it is framed and put ahead of the other adverbs
    // instead of becoming an attribute of its own. In 像 他 這樣 努力 工作 的 人, the frame holds 他, 努力 is
    // an adverb and V is 工作. N is read last, since the relative clause has to name the noun it
    // modifies; Rest still holds that noun.
    rules.rule("像 ... 這樣 a verb phrase 的") = {
        Words == cons(single(W1), After),
        in_list(W1, {"象", "像"}),
        member1_2(D, {"這樣", "那樣"}),
        is_preposition(D, _),
        searchkeystr1_0(After, D, Before, A2),
        nps_0(NPs, Head, "Preposition Object", Before, nil),
        get_adverbs0_0(Advs, A2, R1),
        get_verbs0_0(Verbs, V, R1, R2),
        get_vp_rest0(VP, advs(cons(framed(W1, NPs, D), Advs)), Verbs, V, Head, "cls_predicator", R2, Words1),
        Words1 == cons(single("的"), R3),
        adjs_c_0(Attributes1, R3, Rest),
        noun_0(N, Rest, _),
        Attributes ==
            cons(
                adj_ph(sub_clause(
                           conjunction(""), modify(N), np2s(nil, function("subject")), VP, preposition("的")),
                       modify(N)),
                Attributes1),
    };
    // For 對 中國 , 對 美國 的 政策, Before is 中國 , 對 美國, Part1 is 中國, Part3 is 美國 and Rest is 政策. The one
    // 的 in the words serves both attributes, so each is given its own. Either separator comes out
    // as a comma, and no further attributes are read.
    rules.rule("對 X ^ 對 Y 的") = {
        Role == "Preposition Object",
        Words == cons(single("對"), After),
        searchkey1_0(After, "的", Before, Rest),
        member1_2(C, {"^", ","}),
        searchkeystr1_0(Before, C, Part1, Part2),
        Part2 == cons(single("對"), Part3),
        np_0(NP1, "Preposition Object", _, Part1, nil),
        np_0(NP2, "Preposition Object", _, Part3, nil),
        Attributes == item_list({adj_phrase(preposition("對"), preposition_object(NP1), preposition("的")),
                                 comma(","),
                                 adj_phrase(preposition("對"), preposition_object(NP2), preposition("的"))}),
    };
    // Cutting at 的 first keeps a 上 beyond it from being taken as the closing word. In 在 牆 上 掛 畫 的
    // 人, Before is 牆 上 掛 畫, Place is 牆, V is 掛, Words2 is 畫 and A2 is 人. As the 的 is already gone,
    // the verb phrase must end at nil. The place goes into the clause as an adverbial frame, not
    // as an attribute of the noun.
    rules.rule("在 a place 上 a verb phrase 的") = {
        Role == "object",
        Words == cons(single("在"), After),
        is_preposition("上", _),
        searchkeystr1_0(After, "的", Before, A2),
        searchkeystr1_0(Before, "上", Place, Words1),
        verb_0(V, Words1, Words2),
        np_0(NP, "Preposition Object", _, Place, nil),
        get_vp_rest0(VP,
                     advs({framed("在", preposition_object(NP), "上")}),
                     plain_verb_group(V),
                     V,
                     "",
                     "cls_predicator",
                     Words2,
                     nil),
        adjs_c_0(Attributes1, A2, Rest),
        noun_0(N, Rest, _),
        Attributes ==
            cons(
                adj_ph(sub_clause(
                           conjunction(""), modify(N), np2s(nil, function("subject")), VP, preposition("的")),
                       modify(N)),
                Attributes1),
    };
}

}  // namespace talmo::parser::bCEP1
