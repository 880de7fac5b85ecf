// Relative-clause attributes and closing decisions: 提供 服務 的 公司 "the company that provides
// services", 把 垃圾 倒 進 河 裡 的 人, 越來越 ... refusals, 這類 "this kind".
#include "parser/pre_modifiers/modifier_groups.h"

namespace talmo::parser::bCEP1 {

// Adds the readings in which a verb phrase ahead of 的 becomes a clause on the noun, plus short
// rules that end the attributes or refuse a reading. Many of them cut Words at a key, parse the
// part before the cut to its very end, and then read further attributes after it. Where the noun
// behind those is tested, it is only looked at and stays in Rest. The clause is built as a
// sub_clause with a joining word such as "who" or "whose", or as a relative_clause with a gap; the
// rules for 將 and 把 pass theirs with Rest through adj_clause_constraint_0, which yields the item
// to store.
void add_relative_clauses_and_decisions(Rules<null_or_adj_0> rules) {
    // Most rules here test Role before any parsing goal, so a noun phrase in another role drops
    // out early. The 規定 and 承辦 rule also writes Role into the tree, as the function of its verb
    // phrase.
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    // K holds a search key joined from two words: 規定 and 的 give 規定的, 並 and 將 give 並將. A cut at
    // such a key needs both words side by side, so 規定 with something between it and 的 is not
    // found.
    TextVar V, OH, Head, SH, H, W1, W4, C, B, K, O, VH, T;
    SyntVar NP, NPs, Subject, VP, VP1, Adverbial, Item, Verbs;
    SyntListVar Mods, ObjMods, Tail, Items;
    // A parse given nil as its remainder must use up its whole stretch, and one leftover word
    // makes it fail. Where a list variable stands there instead, the next goal carries on from
    // that point.
    SenlistVar After, Before, Mid, After2, R1, R2, R3, R4;

    // In 提供 服務 的 公司, V is 提供, OH is 服務, and both R3 and Rest start at 公司, which becomes Head. The
    // object needs the letter g and the noun the letter l, so the clause is built only when both
    // ends fit. Head is read after adjs_c_0 so that attributes standing between 的 and the noun are
    // skipped first.
    rules.rule("提供, 從事 or 符合 an object 的 before a place") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        verb_0(V, Words, R1),
        in_list(V, {"提供", "從事", "符合"}),
        np0_0(NP, "object", OH, R1, R2),
        has_noun_letter(OH, 'g'),
        R2 == cons(single("的"), R3),
        adjs_c_0(Mods, R3, Rest),
        noun_0(Head, Rest, _),
        has_noun_letter(Head, 'l'),
        Attributes == cons(adj_ph(sub_clause(conjunction("who"),
                                             modify(Head),
                                             np2s(nil, function("subject")),
                                             phrase(vp1(advs(nil),
                                                        plain_verb_group(V),
                                                        np2s({NP}, function("object")),
                                                        adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("的")),
                                  modify(Head)),
                           Mods),
    };
    // Here 的 is found first, and all the words between 具有 and it must parse as noun phrases with
    // nothing left over. NPs goes into the verb phrase as it stands, while the 提供 rule has to wrap
    // its single noun phrase in np2s.
    rules.rule("具有 an object 的 before a place") = {
        Role == "subject",
        Words == cons(single("具有"), After),
        searchkeystr1_0(After, "的", Before, After2),
        nps0_0(NPs, _, "object", Before, nil),
        adjs_c_0(Mods, After2, Rest),
        noun_0(Head, Rest, _),
        has_noun_letter(Head, 'l'),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction("who"),
                                   modify(Head),
                                   np2s(nil, function("subject")),
                                   phrase(vp1(advs(nil), plain_verb_group("具有"), NPs, adverbial(nil)),
                                          function("cls_predicator")),
                                   preposition("的")),
                        modify(Head)),
                 Mods),
    };
    // 國家 規定 的 標準 "the standard that the state stipulates".
    rules.rule("a subject and 規定 or 承辦 的") = {
        in_list(Role, {"object", "pd_object"}),
        noun_or_adj_0(Words),
        is_void("的", _),
        member1_2(V, {"規定", "承辦"}),
        is_verb(V, _),
        text_join(V, "的", K),
        searchkeystr1_0(Words, K, Before, After),
        adjs_c_0(Mods, After, Rest),
        noun_0(Head, Rest, R1),
        phrase_end_0(R1),
        nps_0(Subject, SH, "subject", Before, nil),
        subject_constraint_0(SH, V),
        Attributes == cons(adj_ph(sub_clause(conjunction("that"),
                                             modify(Head),
                                             Subject,
                                             phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                    function(Role)),
                                             preposition("的")),
                                  modify(Head)),
                           Mods),
    };
    // Only a head that ends in 會 passes: 大會 splits into 大 and 會, whereas 會議 begins with it and
    // fails. For 大會 上 的 決定, Before is 大會 and After starts at 決定. The tree keeps 上 as the word
    // after the noun phrase and drops the 的.
    rules.rule("a meeting 上的") = {
        in_list(Role, {"object", "pd_object", "direct object"}),
        is_preposition("上", _),
        is_void("的", _),
        searchkeystr1_0(Words, "上的", Before, After),
        nps_0(NPs, H, "subject", Before, nil),
        text_join(_, "會", H),
        null_or_adj_c(Tail, Role, After, Rest),
        Attributes == cons(adj_ph(NPs, preposition("上")), Tail),
    };
    // 未 經 許可 的 產品 "products not approved by the licence office".
    rules.rule("N 未 經 V 的, a passive clause") = {
        Role == "object",
        Words == cons(single(W1),
                      cons(single("未"), cons(single("經"), cons(single(W4), cons(single("的"), Rest))))),
        has_noun_letter(W1, 'l'),
        is_verb(W4, _),
        noun_0(_, Rest, _),
        Attributes ==
            item_list({adj_ph(
                relative_clause(
                    gap(),
                    phrase(passive_voice(
                               auxiliary("是"),
                               advs(nil),
                               verbs({auxiliary("未"), advs(nil), verb(W4)}, W4),
                               adverbial({adv(framed("經", preposition_objects({object_phrase(nil, W1)}), ""),
                                              modify(W4))})),
                           function("cls_predicator"))),
                modify("Noun"))}),
    };
    // C and B can form at most 3 x 2 = 6 keys, such as 並將 and 且把. Before must be a complete verb
    // phrase. Mid, which runs up to 的, must hold attributes, an object O, a verb V and its
    // adverbials, again with nothing left over. The object precedes its verb in the words but is
    // placed after it in vp1. Both verb phrases share one gap, so the same noun is understood in
    // each. Rest is needed by adj_clause_constraint_0, hence adjs_c_0 runs before it.
    rules.rule("a verb phrase and 並 將 ... 的") = {
        in_list(Role, {"object", "pd_object"}),
        member1_2(C, {"並", "並且", "且"}),
        is_conj(C, _),
        is_void("的", _),
        member1_2(B, {"將", "把"}),
        text_join(C, B, K),
        searchkeystr1_0(Words, K, Before, After),
        vp_0(VP1, "", _, "predicator", Before, nil),
        searchkeystr1_0(After, "的", Mid, After2),
        adjs_c_0(ObjMods, Mid, R1),
        noun_0(O, R1, R2),
        verb_0(V, R2, R3),
        verb_object_constraint_0(V, O),
        vp0_advz0(Adverbial, V, R3, nil),
        adjs_c_0(Mods, After2, Rest),
        adj_clause_constraint_0(
            relative_clause(gap(),
                            vp2s({VP1,
                                  conjunction(C),
                                  phrase(vp1(advs(nil),
                                             plain_verb_group(V),
                                             np2s({phrase(noun_phrase(adjs(ObjMods, modify(O)), noun(O)),
                                                          function("object"))},
                                                  function("object")),
                                             Adverbial),
                                         function("cls_predicator"))},
                                 "cls_predicator")),
            Rest,
            Item),
        Attributes == cons(Item, Mods),
    };
    // The same clause as in the rule for 並 and 將, without a first verb phrase. For 將 垃圾 倒 的 人, Mid
    // is 垃圾 倒, giving O as 垃圾 and V as 倒, and After2 starts at 人. verb_object_constraint_0 needs
    // both O and V, so it can only follow verb_0. 將 and 把 themselves are not recorded in the tree.
    rules.rule("將 or 把 ... 的") = {
        Words == cons(single(W1), After),
        in_list(Role, {"object", "pd_object"}),
        in_list(W1, {"將", "把"}),
        is_void("的", _),
        searchkeystr1_0(After, "的", Mid, After2),
        adjs_c_0(ObjMods, Mid, R1),
        noun_0(O, R1, R2),
        verb_0(V, R2, R3),
        verb_object_constraint_0(V, O),
        vp0_advz0(Adverbial, V, R3, nil),
        adjs_c_0(Mods, After2, Rest),
        adj_clause_constraint_0(
            relative_clause(
                gap(),
                phrase(vp1(advs(nil),
                           plain_verb_group(V),
                           np2s({phrase(noun_phrase(adjs(ObjMods, modify(O)), noun(O)), function("object"))},
                                function("object")),
                           Adverbial),
                       function("cls_predicator"))),
            Rest,
            Item),
        Attributes == cons(Item, Mods),
    };
    // The once block fixes the cut at the first 的 that has a noun of the letter l behind it. If
    // the words before that 的 then fail to parse as a clause, no later 的 is tried. The subject
    // stays written out in the clause, since "whose" ties it to the noun instead of replacing it.
    // Its head must have the letter k, lack m and not be a verb too. get_VP_rest_0 gets the verb
    // group ready made and must finish the predicate at the end of Before.
    rules.rule("a clause whose subject is of the letter k, as whose") = {
        in_list(Role, {"object", "pd_object"}),
        noun_or_adj_0(Words),
        is_void("的", _),
        once({
            searchkeystr1_0(Words, "的", Before, After),
            adjs_c_0(Mods, After, Rest),
            noun_0(Head, Rest, _),
            has_noun_letter(Head, 'l'),
        }),
        nps_0(Subject, SH, "subject", Before, R1),
        has_noun_letter(SH, 'k'),
        !has_noun_letter(SH, 'm'),
        !is_verb(SH, _),
        verb_0(V, R1, R2),
        subject_constraint_0(SH, V),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, SH, "predicator", R2, nil),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction("whose"), modify("Noun"), Subject, VP, preposition("的")),
                        modify("Noun")),
                 Mods),
    };
    // Before must open with a verb group whose verb is 確定為, followed by noun phrases up to 以外.
    // Those noun phrases and 以外 become an adjective phrase that serves as the predicative. A noun
    // has to come directly after get_de_0, because no further attributes are read at that point,
    // and the result is a list of one item.
    rules.rule("確定為 ... 以外") = {
        is_preposition("以外", _),
        searchkeystr1_0(Words, "以外", Before, After),
        get_de_0(After, Rest),
        noun_0(_, Rest, _),
        get_verbs0_0(Verbs, VH, Before, R1),
        VH == "確定為",
        nps_0(NPs, _, "Preposition Object", R1, nil),
        Attributes ==
            item_list({adj_ph(
                relative_clause(
                    gap(),
                    phrase(vp_pd(advs(nil),
                                 Verbs,
                                 {predicative(adjs({adj_phrase(preposition(""), NPs, preposition("以外"))},
                                                   modify("noun")))},
                                 adverbial(nil)),
                           function("predicator"))),
                modify("Noun"))}),
    };
    // For 那麼 幾天, W1 is 幾天, which splits into 幾 and 天, and Rest starts there. 那麼 is used up without
    // adding an attribute, so it leaves no trace in the tree.
    rules.rule("那麼 before a word of 幾") = {
        Role == "object",
        Words == cons(single("那麼"), Rest),
        Rest == cons(single(W1), _),
        is_noun(W1, _),
        text_join("幾", _, W1),
        Attributes == nil,
    };
    // In 生活 在 城市 的 人, Before is 城市 and After2 starts at 人. 在 城市 becomes an adverbial on 生活, with
    // an empty text for the missing closing word, and the verb phrase is a vp0 because 生活 has no
    // object. Unlike the 提供 rule, this one does not check which noun follows.
    rules.rule("生活 在 ... 的") = {
        Role == "object",
        Words == cons(single("生活"), cons(single("在"), After)),
        searchkeystr1_0(After, "的", Before, After2),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Mods, After2, Rest),
        Attributes ==
            cons(adj_ph(relative_clause(np2s(nil, function("Preposition Object")),
                                        phrase(vp0(advs(nil),
                                                   verbs({verb("生活")}, "生活"),
                                                   adverbial({adv(framed("在", NPs, ""), modify("生活"))})),
                                               function("cls_predicator"))),
                        modify("Noun")),
                 Mods),
    };
    // For 群眾 自發的 活動, NP is 群眾 and After starts at 活動. The key is split up again in the result: 的
    // closes the phrase of 群眾, and 自發 follows as an adjective of its own, ahead of Tail. The noun
    // phrase has to fill everything before the key.
    rules.rule("a noun phrase before 自發的") = {
        Role == "object",
        is_adjective("自發", _),
        searchkey1_0(Words, "自發的", Before, After),
        np_0(NP, "Preposition Object", _, Before, nil),
        null_or_adj_0(Tail, "object", After, Rest),
        Attributes == cons(adj_phrase(preposition(""), preposition_object(NP), preposition("的")),
                           cons(plain_adjective("自發"), Tail)),
    };
    // searchkey_0 leaves the key at the front of Rest, which the next goal relies on and which
    // keeps 需求 as the noun to be modified. The pattern on NPs asks for at least two items, so a
    // single noun before 需求 does not match. The 的 in the result is supplied here, as the words
    // have none.
    rules.rule("coordinated nouns before 需求") = {
        Role == "object",
        is_noun("需求", _),
        searchkey_0(Words, "需求", Before, Rest),
        Rest == cons(single("需求"), R1),
        phrase_end_0(R1),
        nps_0(NPs, H, "Preposition Object", Before, R2),
        NPs == np2s(cons(_, cons<SyntList>(_, _)), _),
        has_noun_letter(H, 'g'),
        R2 == nil,
        Attributes == item_list({adj_phrase(preposition(""), NPs, preposition("的"))}),
    };
    // 越來越 多 人: "more and more" without 的 is no attribute here.
    rules.rule("越來越 without 的") = {
        Words == cons(single("越來越"), cons(_, After)),
        !begins(After, {"的"}, _),
        refuse(),
    };
    // For 交流 的 機會, After starts at 機會. 交流 is entered as a noun without adjectives, and 的 closes
    // its phrase, so no clause is built around it.
    rules.rule("交流 的") = {
        Words == cons(single("交流"), cons(single("的"), After)),
        in_list(Role, {"subject", "object"}),
        adjs_c_0(Mods, After, Rest),
        Attributes ==
            cons(adj_ph(preposition_objects({object_phrase(nil, "交流")}), preposition("的")), Mods),
    };
    // Nothing is consumed: Rest is the whole of Words and the attribute list is empty. In 產品 由 工廠
    // 生產, 產品 is thus left as the noun itself and is not read as an attribute of what comes later.
    rules.rule("a noun before 由") = {
        Words == cons(single(W1), cons(single("由"), _)),
        is_noun(W1, _),
        Attributes == nil,
        Rest == Words,
    };
    // 書 這類: the kind word is taken out of the words.
    rules.rule("a noun and a word of kind at a phrase end") = {
        Words == cons(single(W1), cons(single(W4), After)),
        is_noun(W1, _),
        is_adjective(W4, _),
        phrase_end_0(After),
        member1_2(T, {"類", "種"}),
        text_join(_, T, W4),
        commit,
        Attributes == nil,
        Rest == cons(single(W1), After),
    };
}

}  // namespace talmo::parser::bCEP1
