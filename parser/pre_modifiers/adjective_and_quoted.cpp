// Adjective, participle and quoted attributes: 多年 來 的 努力, 你 這樣 的 人 "a person like you",
// 那時 年輕 的 ..., 戰爭 後 的 重建 "the reconstruction after the war", "綠色" 行動.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// Rules that give nil with Rest == Words are answers too: they say that no attribute is read at
// this point and leave the words as they were. Where a rule looks ahead with noun_0, the noun is
// tested but stays in Rest for the reader of the noun phrase.
void add_adjective_and_quoted(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, W3, W4, E1, P, K, Head, N, C, Prep, Ending;
    SyntVar VP, NP, NP1, NP2;
    // Tail is filled by null_or_adj_0, that is by these same rules on the shorter After with the
    // same Role; Mods is filled by adjs_c_0, which is not told the Role.
    SyntListVar Tail, Mods;
    // In the 對 rule the pairs are halves of one cut after another. 政策 對 經濟 的 影響 is cut at 影響; the
    // part before it is cut at 的 into B1, 政策 對 經濟, and an empty B2; B1 is cut at 對 into C1, 政策,
    // and C2, 經濟.
    SenlistVar After, Before, B1, B2, C1, C2, R1, Inside, V, A2, FromFirst;

    // W1 is taken as an adjective without a look at its readings, and 那 is dropped before the
    // words after it are searched for more attributes.
    rules.rule("a word before 那") = {
        Words == cons(single(W1), cons(single("那"), After)),
        null_or_adj_0(Tail, Role, After, Rest),
        Attributes == cons(plain_adjective(W1), Tail),
    };
    // text_join asks that W1 end in 多年, so 十多年 passes as 十 and 多年 if the dictionary has it as an
    // adjective. The two words after it are dropped: 十多年 來 的 努力 gives the attribute 十多年 and reads
    // on from 努力.
    rules.rule("多年 來 的") = {
        Words == cons(single(W1), cons(single(W2), cons(single("的"), After))),
        is_adjective(W1, _),
        text_join(_, "多年", W1),
        member_0(W2, {"來", "以來"}),
        null_or_adj_0(Tail, Role, After, Rest),
        Attributes == cons(plain_adjective(W1), Tail),
    };
    // 你 這樣 的 人 "a person like you".
    rules.rule("a pronoun 這樣 的 as as") = {
        Words == cons(single(W1), cons(single("這樣"), cons(single("的"), After))),
        member_0(W1, {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們"}),
        null_or_adj_0(Tail, Role, After, Rest),
        Attributes ==
            cons(
                adj_phrase(preposition("as"), preposition_objects({object_phrase(nil, W1)}), preposition("")),
                Tail),
    };
    // 那時 goes inside the adjective phrase as its adverb, so it belongs to W2 and is not a separate
    // attribute of the noun.
    rules.rule("那時 an adjective 的") = {
        Words == cons(single("那時"), cons(single(W2), cons(single("的"), After))),
        is_adjective(W2, _),
        null_or_adj_0(Tail, Role, After, Rest),
        Attributes == cons(adj_ph(advs1({adverb("那時")}), adjective(W2)), Tail),
    };
    // The adjective after the noun becomes its attribute and leaves the words.
    rules.rule("a noun and an adjective of the letter h at a phrase end") = {
        Words == cons(single(W1), cons(single(W2), After)),
        !member_0(W2, {"位", "名"}),
        !begins(After, {"-"}, _),
        is_noun(W1, _),
        is_adjective(W2, _),
        has_noun_letter(W2, 'h'),
        phrase_end_0(After),
        commit,
        Attributes == item_list({plain_adjective(W2)}),
        Rest == cons(single(W1), After),
    };
    // 蘋果三個 "3 apples"; but a count of times that ends the phrase says how often and counts
    // nothing before it: 去過北京三次 "3 times", 看過這本書兩遍 "twice", 去過北京三趟.
    rules.rule("a noun and an adjective of the letter q at a phrase end") = {
        Words == cons(single(W1), cons(single(W2), After)),
        is_noun(W1, _),
        is_adjective(W2, _),
        !has_noun_letter(W1, 'e'),
        has_noun_letter(W2, 'q'),
        phrase_end_0(After),
        !all({is_adverb(W2, _),
              once({member1_2(Ending, {"次", "遍", "趟", "回", "下"}), cut_suffix_chars(W2, Ending, _)})}),
        commit,
        Attributes == item_list({plain_adjective(W2)}),
        Rest == cons(single(W1), After),
    };
    // The noun must stay the head, so it is handed back with 本身 still behind it and not turned
    // into an attribute.
    rules.rule("a noun before 本身") = {
        Words == cons(single(W1), cons(single("本身"), _)),
        is_noun(W1, _),
        commit,
        Attributes == nil,
        Rest == Words,
    };
    // 中國 , 美國 兩國: the first place noun joins the attribute of the second. Tried again and
    // again over the same words, it adds the place's adjective reading once, not at every try.
    rules.rule("a place, a comma and a place attribute") = {
        Words == cons(single(W1), cons(single(","), cons(single(W3), Rest))),
        Rest == cons(single(W4), _),
        has_noun_letter(W3, 'm'),
        is_noun(W4, _),
        change_adj(W3, W4),
        has_noun_letter(W1, 'm'),
        is_noun(W1, E1),
        add_last_new(is_adjective(W1, E1)),
        add_last_new(adj_property0(W1, "b")),
        Attributes == item_list({plain_adjective(W1), conjunction("and"), plain_adjective(W3)}),
    };
    // once makes the verb a yes or no question: however many ways verb_0 can read After, this
    // gives one answer. The verb stays in Rest to be read again.
    rules.rule("a place before 緊急 and a verb") = {
        Words == cons(single(W1), cons(single("緊急"), After)),
        has_noun_letter(W1, 'l'),
        once({verb_0(_, After, _)}),
        Attributes == nil,
        Rest == Words,
    };
    rules.rule("要求 before a verb") = {
        Words == cons(single("要求"), cons(single(W2), _)),
        is_verb(W2, _),
        Attributes == nil,
        Rest == Words,
    };
    // A comma after a noun can also join two attributes, as in 中國 , 美國 兩國. An adverb and a verb
    // behind it point to a new predicate instead, so four words are checked and none is taken.
    rules.rule("a noun, a comma, an adverb and a verb") = {
        Words == cons(single(W1), cons(single(","), cons(single(W3), cons(single(W4), _)))),
        is_noun(W1, _),
        is_adverb(W3, _),
        is_verb(W4, _),
        Attributes == nil,
        Rest == Words,
    };
    // Nothing after 就 is looked at, so the rule also holds when 就 is the last word.
    rules.rule("a place before 就") = {
        Words == cons(single(W1), cons(single("就"), _)),
        has_noun_letter(W1, 'l'),
        Attributes == nil,
        Rest == Words,
    };
    // 毒品 製假 能力 "drug-counterfeiting capability".
    rules.rule("製假 before 能力 or 設備") = {
        Words == cons(single(W1), cons(single("製假"), Rest)),
        Rest == cons(single(W3), _),
        is_noun(W1, E1),
        member_0(W3, {"能力", "設備"}),
        Attributes == item_list({phrase_list({eng("false"), eng(E1), eng("making")})}),
    };
    // K is P and 的 joined, so 畢業 後 的 工作 is cut at 後的 into 畢業 and 工作. The closing nil of adv_VP_0
    // means that the verb phrase must use up all of Before; with one word left over the rule
    // fails.
    rules.rule("a verb phrase closed by 後 or 前 and 的") = {
        member1_2(P, {"後", "前"}),
        is_preposition(P, _),
        text_join(P, "的", K),
        searchkeystr1_0(Words, K, Before, After),
        adv_VP_0(VP, "", _, "predicator", Before, nil),
        adjs_c_0(Mods, After, Rest),
        Attributes ==
            cons(adj_phrase(preposition(P),
                            preposition_objects({participle_np(VP, function("Preposition Object"))}),
                            preposition("")),
                 Mods),
    };
    // 政策 對 經濟 的 影響 "the influence of the policy on the economy".
    rules.rule("NP 對 NP 的 before 影響, 作用 or 效果") = {
        is_preposition("對", _),
        member1_2(K, {"影響", "作用", "效果"}),
        is_noun(K, _),
        single_adj_cons(Words),
        searchkeystr_0(Words, K, Before, Rest),
        searchkeystr1_0(Before, "的", B1, B2),
        adjs_c_0(Mods, B2, nil),
        searchkeystr1_0(B1, "對", C1, C2),
        nps_0(NP1, _, "Preposition Object", C2, nil),
        nps_0(NP2, _, "Preposition Object", C1, nil),
        Attributes == cons(adj_phrase(preposition("to"), NP1, preposition("")),
                           cons(adj_phrase(preposition(""), NP2, preposition("的")), Mods)),
    };
    // For 世界 里 沒有 的 動物 the cut leaves 世界 里 in front: np_0 takes 世界, and 里 has to be the last word.
    // It is checked but not put in the answer, where "not in" already says it.
    rules.rule("a place phrase closed by 沒有的") = {
        is_verb("沒有", _),
        searchkeystr1_0(Words, "沒有的", Before, After),
        rid_of_zai_0(Before, B1),
        np_0(NP, "Preposition Object", _, B1, R1),
        preposition_0(Prep, R1, nil),
        member_0(Prep, {"里", "中", "內"}),
        adjs_c_0(Mods, After, Rest),
        Attributes == cons(adj_phrase(preposition("not in"), preposition_object(NP), preposition("")), Mods),
    };
    // The steps follow the sentence: opening mark, name, the same mark again, verb phrase, 的,
    // further attributes, noun. N can be read only once adjs_c_0 has set Rest, and get_cls_conj
    // needs N to choose the conjunction C. The marks fall out in the cut, so comma(QM) puts them
    // back around the name.
    rules.rule("a quoted 行動, a verb phrase and 的") = {
        Words == cons(single(QM), After),
        is_noun("行動", _),
        searchkeystr1_0(After, QM, Inside, A2),
        np_0(NP, "subject", Head, Inside, nil),
        Head == "行動",
        searchkey1_0(A2, "的", V, B2),
        adv_VP_0(VP, "", _, "predicator", V, nil),
        adjs_c_0(Mods, B2, Rest),
        noun_0(N, Rest, _),
        get_cls_conj(C, N),
        Attributes ==
            cons(
                adj_ph(sub_clause(conjunction(C),
                                  modify(N),
                                  np2s({phrase(phrase_list({comma(QM), NP, comma(QM)}), function("subject"))},
                                       function("subject")),
                                  VP,
                                  preposition("的")),
                       modify(N)),
                Mods),
    };
    // The key is the closing mark with 的 joined on, so a mark with another word after it does not
    // end the quotation. Rest is given back without a search for more attributes, unlike in the
    // rule above.
    rules.rule("a quoted clause 的") = {
        Role == "object",
        Words == cons(single(QM), After),
        is_void("的", _),
        text_join(QM, "的", K),
        searchkeystr1_0(After, K, Inside, Rest),
        with_adj_cls(Inside),
        np0_0(NP, "object", _, Inside, nil),
        Attributes ==
            item_list({adj_ph(preposition_objects({phrase(phrase_list({eng(" "), comma(QM), NP, comma(QM)}),
                                                          function("Preposition Object"))}),
                              preposition("的"))}),
    };
    // No 的 is asked for in the words, yet the attribute is closed with 的. K must be the first word
    // after the closing mark and stays in Rest as the head: "綠色" 行動 leaves 行動.
    rules.rule("a quoted phrase before 工作, 計劃, 活動 or 行動") = {
        Words == cons(single(QM), After),
        member1_2(K, {"工作", "計劃", "活動", "行動"}),
        is_noun(K, _),
        searchkey1_0(After, QM, Inside, Rest),
        Rest == cons(single(K), _),
        nps0_0(NP, _, "Preposition Object", Inside, nil),
        Attributes ==
            item_list({adj_phrase(preposition(""),
                                  preposition_objects({phrase(phrase_list({comma(QM), NP, comma(QM)}),
                                                              function("Preposition Object"))}),
                                  preposition("的"))}),
    };
}

}  // namespace talmo::parser::bCEP1
