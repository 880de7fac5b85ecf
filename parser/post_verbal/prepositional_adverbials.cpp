// The general prepositional phrase after a verb, purpose clauses and infinitives, quoted verb
// phrases, "when" clauses, and the set clauses after a comma (旨在, ... 的 除外, 而不是).
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// An infinitive item: conjunction C, the verb phrase in Role.
Term<Synt> infinitive_item(const Term<Text>& conj, const Term<Synt>& verb_phrase, const Term<Text>& role,
                           const Term<Text>& verb_word) {
    // The item is tied to the main verb through modify(verb_word), so callers pass the Verb of the
    // whole phrase and not the verb inside the infinitive. The role marks only the vp2s wrapper;
    // verb_phrase keeps the function it was read with. An empty conj gives an infinitive without a
    // conjunction word.
    return item_of(infinitive(conjunction(conj), vp2s({verb_phrase}, role)), verb_word);
}

// A verb like 是 or 有, or one with the verb letter e, does not make a purpose clause.
Step copula_like(const Term<Text>& verb_word) {
    // Both callers negate this test, so it has to come after adv_VP_0 has found the verb. For 以便 有
    // 時間 the verb is 有, the test succeeds and the purpose rule is declined, which leaves the words
    // to later rules.
    return replaced_by_dic_0("verb", verb_word, 'e', {"是", "有", "有益於", "有益", "有助於", "有助"});
}

// A sentence of its own after a comma, as one item: ", its purpose is to ...".
Term<Synt> comma_sentence(const Term<Synt>& subject, const Term<Synt>& verb_phrase) {
    // The sentence goes into the adverbial as a bare phrase_list, without item_of, so it does not
    // modify the main verb. The vp2s wrapper is added here; callers hand over the single phrase.
    return phrase_list({comma(","), sentence(adverbial(nil), subject, vp2s({verb_phrase}, "predicator"))});
}

// Rules are tried from top to bottom, and a step that fails passes Words on to the next rule. A
// rule that succeeds builds Adverbial from the front of Words and leaves the remainder in Rest.
void add_prepositions_and_purposes(Rules<vp1_adverbialz_0> rules) {
    // The names are bound by position, so they must keep the argument order of vp1_adverbialz_0,
    // the same order as in the recursive call under 回家.
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar P, Closer, A, V, W1, W2;
    SenlistVar After, R0, R1, R2, R3, Before;
    SyntVar NPs, VP;
    SyntListVar L;

    // 放 在 桌子 上: "put on the table".
    rules.rule("a prepositional phrase") = {
        member_0(Role, {"predicator", "inf_predicator"}),
        preposition_0(P, Words, R1),
        member_0(P, {"在", "於", "到", "進", "上", "入", "成", "給", "至", "向", "進了", "予", "帶有"}),
        nps0_0(NPs, _, "object", R1, R2),
        handle_prep_0("adv", P, Closer, R2, R3),
        vp1_advz_c(adverbial(L), Verb, R3, Rest),
        Adverbial == adverbial(cons(item_of(framed(P, NPs, Closer), Verb), L)),
    };
    // 往 is not among the prepositions of the rule above, so it is read here, and only after these
    // two verbs. No closing word is looked for and no further adverbial is read: in 寄 往 北京 the
    // item holds 往 with 北京, and what follows goes to Rest.
    rules.rule("往 after 送 or 寄") = {
        begins(Words, {"往"}, After),
        member_0(Verb, {"送", "寄"}),
        nps_0(NPs, _, "object", After, Rest),
        Adverbial == adverbial({item_of(prep_item("往", NPs), Verb)}),
    };
    // ..., 而 不需要 付 錢: "..., without paying money".
    rules.rule("comma, 而 不需要 without") = {
        get_comma_0(Words, R0),
        begins(R0, {"而"}, After),
        auxiliary_0(A, After, R1),
        member_0(A, {"不需要", "不需"}),
        vp_0(VP, "", _, "predicator", R1, Rest),
        Adverbial == adverbial({comma(","), item_of(prep_item("without", participle_object(VP)), Verb)}),
    };
    // Declines on purpose. In ", 以 提高 水平 為 目標" Before is 提高 水平, which opens with a verb, and R1 is
    // 目標, a noun. The commit then stops the later rules, among them the other reading of 以 ... 為,
    // and the comma and 以 stay in Rest for the caller. The checks must stand before the commit, or
    // other phrases with 以 would be cut off too.
    rules.rule("comma, 以 ... 為 a noun or adjective") = {
        begins(Words, {",", "以"}, After),
        is_verb("為", _),
        searchkeystr1_0(After, "為", Before, R1),
        verb_0(_, Before, _),
        noun_or_adj_0(R1),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // ..., 以便 大家 參加: "..., so that everyone can take part".
    rules.rule("comma and a purpose conjunction") = {
        Words == list({single(","), single(W2)}, After),
        replaced_by_dic_0("conjunction", W2, 'c', {"便於"}),
        adv_VP_0(VP, "", V, "predicator", After, R1),
        !copula_like(V),
        rid_of_lai_0(R1, Rest),
        Adverbial == adverbial({infinitive_item(W2, VP, "adv_predicator", Verb)}),
    };
    // Without a comma 便於 is dropped from the result, since the conjunction passed on is empty;
    // after a comma the rule above keeps the word. There is no copula_like test here, so a phrase
    // with 是 or 有 is accepted.
    rules.rule("便於") = {
        begins(Words, {"便於"}, After),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        Adverbial == adverbial({infinitive_item("", VP, "predicator", Verb)}),
    };
    // Rest comes from the search for the closing quote and not from adv_VP_0, so R1 == nil is what
    // guarantees that the quotation was read to its end. Without it, unread words inside the
    // quotes would vanish. With Words = " 提高 水平 " 。 Before is 提高 水平 and Rest is 。
    rules.rule("a quoted verb phrase") = {
        begins(Words, {"\""}, After),
        searchkeystr1_0(After, "\"", Before, Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        R1 == nil,
        Adverbial == adverbial({infinitive_item("", VP, "quote_vps", Verb)}),
    };
    // Here the conjunction stands outside the quotes, directly before the opening one. It is kept
    // as the conjunction of the infinitive, while the quoted part is read as in the rule above.
    rules.rule("以便 and a quoted verb phrase") = {
        Words == list({single(W1), single("\"")}, After),
        member_0(W1, {"以便", "以"}),
        searchkeystr1_0(After, "\"", Before, Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        R1 == nil,
        Adverbial == adverbial({infinitive_item(W1, VP, "quote_vps", Verb)}),
    };
    // After starts beyond both the opening quote and the conjunction, so the search can only stop
    // at a later quote. The item has the same form as in the rule above; the result does not show
    // on which side of the quote the conjunction stood.
    rules.rule("a quote opening with 以便") = {
        Words == list({single("\""), single(W2)}, After),
        member_0(W2, {"以便", "以"}),
        searchkeystr1_0(After, "\"", Before, Rest),
        adv_VP_0(VP, "", _, "predicator", Before, R1),
        R1 == nil,
        Adverbial == adverbial({infinitive_item(W2, VP, "quote_vps", Verb)}),
    };
    // 才能 leaves no trace in the item: the conjunction is empty and only the verb phrase after it
    // is kept.
    rules.rule("才能") = {
        handle_word_0("才能", Words, R1),
        adv_VP_0(VP, "", _, "predicator", R1, Rest),
        Adverbial == adverbial({infinitive_item("", VP, "predicator", Verb)}),
    };
    // The test on Verb has to stay, because nothing in Words marks this construction; without it
    // the rule would fit a verb phrase after other verbs as well. The phrase is added as it is,
    // with neither an infinitive nor a link to Verb.
    rules.rule("造成 and a verb phrase") = {
        Verb == "造成",
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == adverbial({phrase_list({vp2s({VP}, "predicator")})}),
    };
}

// Several rules here cut Words at a key word such as 時, 除外 or 而不是 and then read the part before
// it. That part must be used up, which the comparison with nil checks; otherwise its unread words
// would be lost, since reading goes on after the key.
void add_clauses_and_set_phrases(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W1, V, V1, V2, C, K, H;
    SenlistVar After, R0, R1, R2, R3, R4, Before;
    SyntVar NPs, VP, VP1, VP2;
    SyntListVar L, Ds;

    // 他 來 , 當 我 在 家 時 看 我: the "when" clause stands before the verb that follows 時.
    rules.rule("當 ... 時 and a verb phrase") = {
        Words == cons(single(W1), After),
        member_0(W1, {"當", "在", "待"}),
        is_preposition("時", _),
        searchkey1_0(After, "時", Before, R0),
        vp_0(VP1, "", _, "cls_predicator", Before, R1),
        R1 == nil,
        verb_0(V2, R0, R2),
        get_VP_rest_0(
            VP2,
            advs({adv_clause(conjunction("when"), adverbial(nil), no_subject(), VP1, preposition(""))}),
            verbs({verb(V2)}, V2),
            V2,
            "",
            "inf_predicator",
            R2,
            Rest),
        Adverbial == adverbial({infinitive_item("", VP2, "inf_predicator", Verb)}),
    };
    // This form needs no comma but is limited to two roles. V is known only once adv_VP_0 has
    // succeeded, so the copula_like test must follow it. The conjunction C is kept in the item.
    rules.rule("a purpose conjunction") = {
        member_0(Role, {"predicator", "inf_predicator"}),
        conjunction_0(C, Words, R1),
        has_letter("conjunction", C, 'c'),
        rid_of_qu(R1, R2),
        adv_VP_0(VP, "", V, "predicator", R2, R3),
        !copula_like(V),
        rid_of_lai_0(R3, Rest),
        Adverbial == adverbial({infinitive_item(C, VP, "adv_predicator", Verb)}),
    };
    // 組織 學生 參觀 工廠: "organise the students to visit the factory".
    rules.rule("組織 and a verb phrase") = {
        Verb == "組織",
        verb_0(_, Words, _),
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == adverbial({infinitive_item("", VP, "adv_predicator", "組織")}),
    };
    // ..., 旨在 提高 水平: "..., its purpose is to raise the level".
    rules.rule("comma, 旨在 and a verb phrase") = {
        Role == "predicator",
        get_comma_0(Words, R0),
        verb_0(V, R0, R1),
        V == "旨在",
        adv_VP_0(VP, "", _, "predicator", R1, Rest),
        Adverbial ==
            adverbial({comma_sentence(
                word_np("its purpose", "subject"),
                phrase(vp_pd(advs(nil),
                             verbs({verb("是")}, "是"),
                             {predicative(infinitive(vp2s({VP}, "inf_predicator"), function("predicative")))},
                             adverbial(nil)),
                       function("predicator")))}),
    };
    // Before may hold nothing but adverbs, and 慶賀 must be followed at once by a comma, so a 慶賀
    // with an object is not taken. The comma is only looked at: it remains the first word of Rest
    // for whatever continues the sentence.
    rules.rule("adverbs and 慶賀 before a comma") = {
        member1_2(V, {"慶賀"}),
        is_verb(V, _),
        searchkeystr1_0(Words, V, Before, Rest),
        Rest == cons(single(","), _),
        get_adverbs0_0(Ds, Before, R1),
        R1 == nil,
        Adverbial ==
            adverbial({infinitive_item(
                "", phrase(vp0(advs(Ds), plain_verb_group(V), adverbial(nil)), function(Role)), Role, Verb)}),
    };
    // ..., 學生 參加 的 除外: "..., those that students take part in are excepted".
    rules.rule("comma, ... 的 除外") = {
        Role == "predicator",
        Words == cons(single(","), After),
        member1_2(V, {"除外", "不在其內"}),
        is_verb(V, _),
        is_void("的", _),
        text_join("的", V, K),
        searchkeystr1_0(After, K, Before, Rest),
        phrase_end_0(Rest),
        nps_0(NPs, H, "subject", Before, R1),
        adv_VP_0(VP, H, _, "predicator", R1, R2),
        R2 == nil,
        add_last_new(noun_property0("those", "j")),
        Adverbial ==
            adverbial({comma_sentence(
                np2s({phrase(
                         noun_phrase(
                             adjs({adj_ph(sub_clause(
                                              conjunction(""), modify("those"), NPs, VP, preposition("的")),
                                          modify("those"))},
                                  modify("those")),
                             noun("those")),
                         function("subject"))},
                     function("subject")),
                phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)), function("predicator")))}),
    };
    // 學習 英語 而不是 玩: "to learn English, instead of playing".
    rules.rule("… 而不是 …") = {
        Role == "predicator",
        is_preposition("而不是", _),
        searchkey1_0(Words, "而不是", Before, After),
        verb_0(V1, Before, R1),
        !has_letter("verb", V1, 'e'),
        get_VP_rest_0(VP1, advs(nil), plain_verb_group(V1), V1, "", "inf_predicator", R1, R2),
        get_comma_0(R2, R3),
        R3 == nil,
        verb_0(V2, After, R4),
        get_VP_rest_0(VP2, advs(nil), plain_verb_group(V2), V1, "", "predicator", R4, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({infinitive_item("", VP1, "adv_predicator", Verb),
                                comma(","),
                                item_of(prep_item("而不是", participle_object(VP2)), Verb)}),
    };
    // 了 is read but not passed on. In 趕來 參加 了 會議 W1 is 參加 and After is 會議, so the phrase is
    // completed as if 了 were absent.
    rules.rule("趕來, a verb and 了") = {
        Role == "predicator",
        Verb == "趕來",
        Words == list({single(W1), single("了")}, After),
        is_verb(W1, _),
        get_VP_rest_0(VP, advs(nil), plain_verb_group(W1), W1, "", "inf_predicator", After, Rest),
        Adverbial == adverbial({infinitive_item("", VP, "adv_predicator", Verb)}),
    };
    // After serves only to look ahead: the word behind 把 must open a noun phrase and not a verb.
    // The phrase itself is read from Words, with 把 still in front, because adv_VP_0 has to see it.
    // The once keeps the first reading that reaches a phrase end and tries no others.
    rules.rule("把 a noun phrase and a verb phrase") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        once({
            member_0(W1, {"把", "將"}),
            !verb_0(_, After, _),
            noun_or_adj_0(After),
            adv_VP_0(VP, "", _, "predicator", Words, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial == adverbial({infinitive_item("", VP, "adv_predicator", Verb)}),
    };
    // The relation calls itself on the words after 回家 with the same role and verb, and the new
    // item goes in front, so the items keep the order of the text. If nothing more is read, L is
    // nil and 回家 is the only item.
    rules.rule("回家 as an adverb") = {
        Words == cons(single(W1), After),
        is_adverb(W1, _),
        W1 == "回家",
        vp1_adverbialz_0(adverbial(L), Role, Verbs, Verb, After, Rest),
        Adverbial == adverbial(cons(item_of(adverb(W1), Verb), L)),
    };
    // 他 在 家 , 準備 考試: "..., preparing for the examination".
    rules.rule("準備 and a verb phrase") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        once({
            W1 == "準備",
            get_VP_rest_0(VP, advs(nil), plain_verb_group(W1), W1, "", "inf_predicator", After, Rest),
            phrase_end_0(Rest),
        }),
        Adverbial ==
            adverbial({item_of(
                adv_clause(
                    present_participle(W1), adverbial(nil), np2s(nil, function("")), VP, preposition("")),
                Verb)}),
    };
}

}  // namespace

// The order of the two calls decides which reading is found first. It also puts the stop for 以 ...
// 為 ahead of the second group, so that once it commits none of those rules is tried.
void add_prepositional_adverbials(Rules<vp1_adverbialz_0> rules) {
    add_prepositions_and_purposes(rules);
    add_clauses_and_set_phrases(rules);
}

}  // namespace talmo::parser::bCEP5
