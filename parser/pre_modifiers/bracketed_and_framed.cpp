// Bracketed, ranged, titled and framed attributes: 一 至 三 年 "one to three years", 王 教授
// "Professor Wang", 負責 的 人 "the person who is in charge", 以 農業 為 主 的.
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// The tests inside once settle on their first reading, and a test placed after it cannot send them
// back for another. Steps left outside, such as adjs_c_0 in the bracket rule, can still give
// several answers. Moving a line across that border changes which readings are found. Rules that
// join words, as for titles and ranges, enter the joined text in the dictionary before they name
// it in the answer.
void add_bracketed_and_framed(Rules<null_or_adj_0> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // T changes its use from rule to rule: it is the joined name in the surname rule, the title
    // itself in the two rules after that, and a time word in the rule with 在.
    TextVar Post, N, W1, W2, W3, E1, E3, W, E, Q, K, C, T, ET, TN, EN, H, EH, TH, V, Head, SH, O, D, H1, H2,
        G;
    // NP1 stands earlier in the words than NP2. The rules for 以 ... 為 and X 對 Y put NP2 first in
    // Attributes, so 以 農業 為 主 的 gives 主 with "as" and then 農業 with 以; the rule for 特別是 keeps the
    // order of the words.
    SyntVar NP, VP, Subject, AP, NPs1, NPs2, NP1, NP2;
    // Adjs1 holds the adjectives in front of a noun. AP, the adjective phrase found behind the
    // noun, is put ahead of them in the same list: in 價格 最 低 的 商品 nothing stands before 價格, so the
    // list is just 最 低.
    SyntListVar Mods, Items, L, Attrs, Advs, Adjs1, More, Tail;
    // R1 to R6 are what is left after one step and the input of the next. The rule for nouns with
    // their adjectives uses all six, so a step added or taken out there means relinking the ones
    // after it.
    SenlistVar After, Inside, A2, R1, R2, R3, R4, R5, R6, Before, Between, Mid, W1s, W2s;

    // Inside must be a noun phrase and one postposition with nothing behind it, hence the nil. The
    // brackets fall out in the search and are put back with comma("(") and comma(")"). The bracket
    // is read one way only, while the attributes after it, read from A2, may have several
    // readings.
    rules.rule("a bracketed noun phrase and postposition") = {
        Role == "object",
        Words == cons(single("("), After),
        once({
            searchkeystr1_0(After, ")", Inside, A2),
            np_0(NP, "Preposition Object", _, Inside, R1),
            preposition0_0("suf", Post, R1, nil),
        }),
        adjs_c_0(Mods, A2, Rest),
        Attributes == cons(adj_ph(np2s({phrase_list({comma("("),
                                                     adjs({adj_ph(preposition_object(NP), preposition(Post))},
                                                          modify("noun")),
                                                     comma(")")})},
                                       function("Preposition Object")),
                                  preposition("")),
                           Mods),
    };
    // 用於 發電 的 設備 "equipment for generating power".
    rules.rule("用於 a verb phrase 的 for") = {
        Role == "object",
        Words == cons(single("用於"), After),
        once({
            vp_begin(After),
            adv_VP_0(VP, "", _, "predicator", After, R1),
            R1 == cons(single("的"), R2),
        }),
        one_adjs_0(Mods, R2, Rest),
        noun_0(_, Rest, _),
        Attributes ==
            cons(adj_phrase(preposition("for"),
                            preposition_objects({participle_np(VP, function("Preposition Object"))}),
                            preposition("")),
                 Mods),
    };
    // 王 經理 本人: 本人 is taken out and the person is the head.
    rules.rule("a person before 本人") = {
        is_noun("本人", _),
        searchkeystr1_0(Words, "本人", Before, After),
        noun_0(N, Before, nil),
        has_noun_letter(N, 'u'),
        commit,
        Attributes == nil,
        join_lists<Sen>(Before, After, Rest),
    };
    // The three words become one adjective. For 一 至 三 年, W is "一 至 三" and E is "one to three",
    // made from the noun readings of both ends. The entry must be in the dictionary before
    // plain_adjective(W) names it. noun_0 and phrase_end_0 just look ahead: Rest is After, so 年 is
    // still there as the head.
    rules.rule("a range X 到 Y") = {
        Words == cons(single(W1), cons(single(W2), cons(single(W3), After))),
        in_list(Role, {"object", "pd_object", "direct object"}),
        has_noun_letter(W1, 'b'),
        has_noun_letter(W3, 'b'),
        in_list(W2, {"到", "至"}),
        noun_0(_, After, R1),
        phrase_end_0(R1),
        is_noun(W1, E1),
        is_noun(W3, E3),
        format_text(W, "%s %s %s", {W1, W2, W3}),
        format_text(E, "%s %s %s", {E1, "to", E3}),
        add_first_new(is_adjective(W, E)),
        add_first_new(adj_property0(W, "c")),
        Attributes == item_list({plain_adjective(W)}),
        Rest == After,
    };
    // Here the upper end is part of the noun, as in 一 到 三年, where 三年 is one word: W is "一 到", E is
    // "one to", and 三年 stays in Rest. is_noun(W1, E1) stands outside once, so a W1 with two
    // English readings can give two answers.
    rules.rule("a range X 到 with its end in the noun") = {
        Words == cons(single(W1), cons(single(W2), After)),
        once({
            in_list(Role, {"object", "pd_object", "direct object"}),
            has_noun_letter(W1, 'b'),
            in_list(W2, {"到", "至"}),
            noun_0(_, After, R1),
            phrase_end_0(R1),
        }),
        is_noun(W1, E1),
        format_text(W, "%s %s", {W1, W2}),
        format_text(E, "%s %s", {E1, "to"}),
        add_first_new(is_adjective(W, E)),
        Attributes == item_list({plain_adjective(W)}),
        Rest == After,
    };
    // 奧運 金: the medal word is the head.
    rules.rule("an adjective before 金, 銀 or 銅") = {
        Words == cons(single(W1), cons(single(W2), After)),
        phrase_end_0(After),
        is_adjective(W1, _),
        has_noun_letter(W1, 'b'),
        in_list(W2, {"金", "銀", "銅"}),
        commit,
        Attributes == item_list({plain_adjective(W1)}),
        Rest == cons(single(W2), After),
    };
    // The word after 所謂 is taken as the opening mark, and the same text with 的 joined on must
    // close the stretch. L is then built as 所謂, the mark, the items of the stretch and the mark
    // again, so 所謂 stays outside the quotation but in the same attribute.
    rules.rule("所謂 and a quotation 的") = {
        Role == "object",
        Words == cons(single("所謂"), cons(single(Q), After)),
        text_join(Q, "的", K),
        searchkey1_0(After, K, Inside, A2),
        closed_stretch_items(Inside, Items),
        adjs_c_0(Mods, A2, Rest),
        join_lists<Synt>(cons(adjective("所謂"), cons(noun(Q), Items)), {noun(Q)}, L),
        Attributes ==
            cons(adj_ph(np2s({phrase_list(L)}, function("Preposition Object")), preposition("的")), Mods),
    };
    // The noun is the subject of the word after it and not its attribute, so both words go back
    // untouched. 這個, 這 and 那 are shut out before the constraint is asked, so they never count as
    // such a subject here.
    rules.rule("a noun before a word of the letter C that it does") = {
        Role == "subject",
        Words == cons(single(W1), cons(single(W2), After)),
        is_noun(W1, _),
        has_noun_letter(W2, 'C'),
        !in_list(W1, {"這個", "這", "那"}),
        subject_constraint_0(W1, W2),
        noCcond_0(W2, After),
        Attributes == nil,
        Rest == Words,
    };
    // As in the phrase pass, the reading "so far the" goes in once: this rule is tried again for
    // every reading of the words before it, and each copy would give 迄今為止 one answer more.
    rules.rule("迄今為止 so far") = {
        Words == cons(single("迄今為止"), After),
        once({
            in_list(Role, {"object", "pd_object"}),
            add_first_new(is_adjective("迄今為止", "so far the")),
        }),
        get_comma_0(After, R1),
        null_or_adj_0(Tail, Role, R1, Rest),
        Attributes == cons(plain_adjective("迄今為止"), Tail),
    };
    // 王 經理 說: the title and the surname become one person noun. Tried again and again over the
    // same words, it adds the joined name once, not at every try.
    rules.rule("a surname and a title before a verb") = {
        Words == cons(single(W1), cons(single(W2), After)),
        once({
            aux_or_verb_0(After),
            in_list(Role, {"subject", "object", "Preposition Object", "pd_object"}),
            has_letter("void", W1, 'N'),
            has_noun_letter(W2, 'o'),
            is_noun(W2, E3),
            is_void(W1, E1),
            capitalised(E3, C),
            format_text(T, "%s %s", {W2, W1}),
            format_text(E, "%s %s", {C, E1}),
            add_first_new(is_noun(T, E)),
            add_first_new(noun_property0(T, "lunN")),
        }),
        Attributes == nil,
        Rest == cons(single(T), After),
    };
    // Tried again and again over the same words, it adds the joined name once, not at every try.
    rules.rule("a name and a title") = {
        Words == cons(single(W1), After),
        once({
            is_void(W1, _),
            is_noun(T, ET),
            has_noun_letter(T, 'o'),
            searchkeystr1_0(After, T, Between, A2),
            Between == cons<Senlist>(_, _),
            noun_0(N, cons(single(W1), Between), nil),
        }),
        is_noun(N, EN),
        capitalised(ET, C),
        format_text(TN, "%s %s", {T, N}),
        format_text(E, "%s %s", {C, EN}),
        add_first_new(is_noun(TN, E)),
        add_first_new(noun_property0(TN, "lunN")),
        Attributes == nil,
        Rest == cons(single(TN), A2),
    };
    // 史密斯 先生: "Mr. Smith". Tried again and again over the same words, it adds the joined name
    // once, not at every try.
    rules.rule("a noun phrase before a title") = {
        once({
            member1_2(T, {"先生", "太太", "夫人", "小姐", "教授", "女士"}),
            is_noun(T, ET),
            searchkeystr1_0(Words, T, Before, After),
            np0_0(NP, "subject", H, Before, nil),
            NP == phrase(noun_phrase(adjs(Attrs, modify(_)), noun(H)), _),
            is_noun(H, EH),
            has_noun_letter(H, 'u'),
            has_noun_letter(H, 'n'),
        }),
        format_text(TH, "%s %s", {T, H}),
        format_text(E, "%s %s", {ET, EH}),
        add_last_new(is_noun(TH, E)),
        add_last_new(noun_property0(TH, "lunN")),
        Attributes == Attrs,
        Rest == cons(single(TH), After),
    };
    // For 負責 的 人 the key is 負責的, Before is empty and Head is 人. one_advs_0 must use up Before, so
    // an object or a subject in front of the verb makes the rule fail. "who" is the subject of the
    // clause, hence the gap() in that place. The letter test on Head comes after once: if the
    // first reading has another kind of head, no second one is tried.
    rules.rule("負責, 任職 or 工作 的 before a person, as who") = {
        once({
            in_list(Role, {"object", "pd_object", "cls_subject"}),
            member1_2(V, {"負責", "任職", "工作"}),
            is_verb(V, _),
            text_join(V, "的", K),
            searchkeystr1_0(Words, K, Before, After),
            adjs_c_0(Mods, After, Rest),
            noun_0(Head, Rest, _),
        }),
        has_noun_letter(Head, 'u'),
        one_advs_0(Advs, Before, nil),
        Attributes == cons(adj_ph(sub_clause(conjunction("who"),
                                             modify(Head),
                                             gap(),
                                             phrase(vp0(advs(Advs), plain_verb_group(V), adverbial(nil)),
                                                    function("predicator")),
                                             preposition("的")),
                                  modify(Head)),
                           Mods),
    };
    // 與否 closes the clause in the words but goes to its front in sub_clause. For 他 來 與否 的 問題,
    // Before is 他 來: nps_0 takes 他 as the subject and gives its head SH to vp_0, which must use up
    // the rest. So the subject has to be read first. The noun after the attributes is a condition
    // only and stays in Rest.
    rules.rule("an attribute clause closed by 與否的") = {
        once({
            in_list(Role, {"object", "pd_object"}),
            is_conj("與否", _),
            is_void("的", _),
            searchkeystr1_0(Words, "與否的", Before, After),
            adjs_c_0(Mods, After, Rest),
            noun_0(_, Rest, _),
            nps_0(Subject, SH, "cls_subject", Before, R1),
            vp_0(VP, SH, _, "predicator", R1, nil),
        }),
        Attributes ==
            cons(adj_ph(preposition_objects({phrase(
                            sub_clause(conjunction("與否"), adverbial(nil), Subject, VP, preposition("的")),
                            function("Preposition Object"))}),
                        preposition("的")),
                 Mods),
    };
    // The pattern is verb, object, adjective, then 的 or 之, with the adjective describing the
    // object and not the noun to come. The tests on O keep out nouns that have the letters l or e
    // or pass real_adj_0. D is checked after once, so if the first reading is not followed by 的 or
    // 之, the rule fails without trying another.
    rules.rule("a verb and an object with its adjective before 的") = {
        Words == cons(single(W1), After),
        once({
            vt(W1),
            in_list(Role, {"object", "pd_object"}),
            one_adjs_0(Adjs1, After, R1),
            noun_0(O, R1, R2),
            !has_noun_letter(O, 'l'),
            verb_object_constraint_0(W1, O),
            !real_adj_0(O),
            !has_noun_letter(O, 'e'),
            rev_adj_ph_0(AP, R2, R3),
        }),
        R3 == cons(single(D), R4),
        in_list(D, {"的", "之"}),
        adjs_c_0(Mods, R4, Rest),
        Attributes ==
            cons(adj_ph(relative_clause(
                            gap(),
                            phrase(vp1(advs(nil),
                                       plain_verb_group(W1),
                                       np2s({phrase(noun_phrase(adjs(cons(AP, Adjs1), modify(O)), noun(O)),
                                                    function("object"))},
                                            function("object")),
                                       adverbial(nil)),
                                   function("cls_predicator"))),
                        modify(O)),
                 Mods),
    };
    // 在 need not stand in the words; it is supplied, while 處 and 的 are dropped. 路口 處 的 商店 is cut
    // into 路口 and 商店, and 路口 becomes the object of 在. simple_np_0 must use up everything before 處.
    rules.rule("a place before 處的, as 在") = {
        once({
            is_noun("處", _),
            is_void("的", _),
            noun_or_adj_0(Words),
            searchkeystr1_0(Words, "處的", Before, After),
            simple_np_0(NP, _, "Preposition Object", Before, nil),
        }),
        adjs_c_0(Mods, After, Rest),
        Attributes == cons(adj_phrase(preposition("在"), preposition_object(NP), preposition("")), Mods),
    };
    // 價格 最 低 的 商品: nouns with their adjectives as a 的-attribute.
    rules.rule("nouns with their adjectives before 的") = {
        once({
            in_list(Role, {"object", "pd_object"}),
            one_adjs_0(Adjs1, Words, R1),
            noun_0(N, R1, R2),
            !has_noun_letter(N, 'l'),
            !real_adj_0(N),
            !has_noun_letter(N, 'e'),
            rev_adj_ph_0(AP, R2, R3),
        }),
        once({ph_rev_npsc_0(More, Role, R3, R4)}),
        get_comma_0(R4, R5),
        get_de_0(R5, R6),
        null_or_adj_0(Tail, Role, R6, Rest),
        Attributes == cons(adj_ph(preposition_objects(cons(object_phrase(cons(AP, Adjs1), N), More)),
                                  preposition("的")),
                           Tail),
    };
    // 北京 今天 在 人民 大會堂 的 ...: the time first, the place second, the owner third.
    rules.rule("an owner, a time word and a place with 在") = {
        member1_2(T, {"今天", "昨天", "去年"}),
        is_noun(T, _),
        is_preposition("在", _),
        searchkeystr1_0(Words, T, Before, After),
        After == cons(single("在"), A2),
        nps_0(NPs1, H1, "Preposition Object", Before, nil),
        has_noun_letter(H1, 'l'),
        nps_0(NPs2, H2, "Preposition Object", A2, W1s),
        take_prep1(H2, "在", Post, W1s, W2s),
        adjs_c_0(Mods, W2s, Rest),
        Attributes ==
            cons(adj_phrase(preposition(""), preposition_objects({object_phrase(nil, T)}), preposition("")),
                 cons(adj_phrase(preposition("在"), NPs2, preposition(Post)),
                      cons(adj_ph(NPs1, preposition("的")), Mods))),
    };
    // One 的 serves both owners, so they go into one attribute: 中國 , 特別是 北京 的 經濟 gives 中國 and 北京
    // with the comma and 特別是 between them. 的 is looked for only in After, so a 的 inside the first
    // owner is not taken for the closing one. Both noun phrases must use up their stretch, and a
    // noun must follow.
    rules.rule("two owners joined by a comma and 特別是") = {
        Role == "object",
        is_conj("特別是", _),
        searchkeystr1_0(Words, ",特別是", Before, After),
        searchkeystr1_0(After, "的", Mid, A2),
        np_0(NP1, "Preposition Object", _, Before, nil),
        np_0(NP2, "Preposition Object", _, Mid, nil),
        adjs_c_0(Mods, A2, Rest),
        noun_0(_, Rest, _),
        Attributes == cons(adj_ph(preposition_objects({NP1, comma(","), conjunction("特別是"), NP2}),
                                  preposition("的")),
                           Mods),
    };
    // 以 農業 為 主 的 經濟: the "as" attribute goes first.
    rules.rule("以 ... 為 ... 的") = {
        Words == cons(single("以"), After),
        in_list(Role, {"object", "pd_object", "subject", "cls_subject"}),
        member1_2(V, {"為", "作為"}),
        is_verb(V, _),
        searchkeystr1_0(After, V, Before, A2),
        np_0(NP1, "Preposition Object", _, Before, nil),
        np_0(NP2, "Preposition Object", _, A2, R1),
        R1 == cons(single("的"), R2),
        adjs_c_0(Mods, R2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("as"), preposition_object(NP2), preposition("")),
                 cons(adj_phrase(preposition("以"), preposition_object(NP1), preposition("")), Mods)),
    };
    // 中國 隊 對 日本 隊 的 決賽 "China's final against Japan".
    rules.rule("X 對 Y 的 before 決賽 and its kin") = {
        is_preposition("對", _),
        member1_2(G, {"爭奪戰", "決賽", "半決賽"}),
        is_noun(G, _),
        searchkeystr1_0(Words, "對", Before, After),
        searchkeystr_0(After, G, Mid, Rest),
        np_0(NP1, "Preposition Object", H1, Before, nil),
        has_noun_letter(H1, 'l'),
        np_0(NP2, "Preposition Object", H2, Mid, R1),
        has_noun_letter(H2, 'l'),
        R1 == cons(single(D), R2),
        in_list(D, {"的", "之"}),
        adjs_c_0(Mods, R2, nil),
        Attributes == cons(adj_phrase(preposition("against"), preposition_object(NP2), preposition("")),
                           cons(adj_ph(preposition_object(NP1), preposition("的")), Mods)),
    };
}

}  // namespace talmo::parser::bCEP1
