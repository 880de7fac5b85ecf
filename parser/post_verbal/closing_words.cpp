// Closing words that add nothing, complements after 得 and 成, directions after 到, 在-phrases,
// infinitives after a prepositional phrase, purpose after 是為了, and 作為.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// An infinitive of purpose: "to" and the verb phrase.
Term<Synt> purpose(const Term<Synt>& verb_phrase, const Term<Text>& verb_word) {
    // verb_word is the verb that the purpose belongs to. Callers pass the outer Verb, not the verb
    // read inside the phrase, which some of them hold in M. In 他 來 這裡 是 為了 學習 the purpose 學習 is
    // therefore attached to 來.
    return item_of(infinitive(conjunction(""), vp2s({verb_phrase}, "adv_predicator")), verb_word);
}

// An empty adverbial comes with one of two kinds of Rest. Where Rest equals Words, the rule has
// only looked and the caller reads the same words again. Where Rest lies further on, the words
// between are consumed and leave no trace in the result. Choose with care when adding a rule,
// since the first kind loses nothing and the second drops words.
void add_closings_and_degrees(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar W1, P, C, Adj, W, M, D;
    SenlistVar After, R1, R2, R3, R4;
    SyntVar DegreeAdverb;
    SyntListVar Items, Ds;

    // 他 有 在 家裡 看 書: the verb phrase after 有 在 ... is read by the caller.
    rules.rule("有 在 ... and a verb") = {
        Verb == "有",
        begins(Words, {"在"}, After),
        np_0(_, "Preposition Object", _, After, R1),
        rid_of_prep_0(R1, R2),
        verb_0(_, R2, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    rules.rule("a closing word of feature d") = {
        Words == cons(single(W1), After),
        has_letter("verb", Verb, 'I'),
        has_letter("preposition", W1, 'd'),
        phrase_end_0(After),
        commit,
        Adverbial == adverbial(nil),
        Rest == After,
    };
    // 在 人群 中: the 中 closes a phrase that the caller opened.
    rules.rule("closing 中") = {
        preposition_0(P, Words, R1),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        member_0(P, {"中", "當中", "中間", "之中"}),
        commit,
        Adverbial == adverbial(nil),
    };
    rules.rule("起來 的 in a question") = {
        is_question(),
        begins(Words, {"起來", "的"}, After),
        rid_of_void(After, Rest),
        Adverbial == adverbial(nil),
    };
    // Nothing is consumed, not even the comma, so the caller sees 以 其 with its separator in place.
    rules.rule("comma, 以 其") = {
        begins(Words, {",", "以", "其"}, _),
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // This stops in front of 並 just as the rule above stops at its comma, but it also commits.
    // Once 並 is seen, no later rule may read it as the start of an adverbial.
    rules.rule("並") = {
        begins(Words, {"並"}, _),
        commit,
        Adverbial == adverbial(nil),
        Rest == Words,
    };
    // 寫 得 很 清楚: "writes very clearly"; a second adverb after the adjective is dropped.
    rules.rule("adjective after 得 or 成") = {
        Role == "predicator",
        Verbs == verbs(Items, _),
        last_adverb(Items, C),
        member_0(C, {"得", "成"}),
        null_or_adverb_0(DegreeAdverb, Words, R1),
        adjective_0(Adj, R1, R2),
        !has_letter("adverb", Adj, 'a'),
        get_adj_de_0(Adj, R2, R3),
        null_or_adverb_0(_, R3, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({phrase_list({DegreeAdverb, adjective(Adj)})}),
    };
    // Here 得 is still among the unread words and has to be taken off first. The next rule covers
    // the case where the verb group has already absorbed it.
    rules.rule("得 and adverbs") = {
        Role == "predicator",
        handle_word_0("得", Words, R1),
        get_adverbs_0(Items, Verb, R1, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial(Items),
    };
    // 得 is looked for at the end of the group's own items, so nothing is removed from Words. The
    // adverbs are read for M, the verb inside the group, and must reach a phrase end.
    rules.rule("adverbs after a group in 得") = {
        Role == "predicator",
        Verbs == verbs(Items, M),
        last_adverb(Items, "得"),
        get_adverbs_0(Ds, M, Words, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial(Ds),
    };
    // Both words are consumed, but only the adverb is kept; 嗎 does not show in the adverbial.
    rules.rule("an adverb before 嗎") = {
        Role == "predicator",
        Words == list({single(W1), single("嗎")}, R1),
        has_letter("adverb", W1, 'a'),
        Adverbial == adverbial({item_of(adverb(W1), Verb)}),
        Rest == R1,
    };
    // 跑 得 很 快: "runs very fast".
    rules.rule("得 and a predicative adjective") = {
        Role == "predicator",
        handle_word_0("得", Words, R1),
        adj_adverbs0_0(Ds, R1, R2),
        adjective_0(Adj, R2, R3),
        get_adj_de_0(Adj, R3, R4),
        null_or_adverb_0(_, R4, Rest),
        phrase_end_0(Rest),
        Adverbial ==
            adverbial({phrase_list({adjs({adj_ph(advs(Ds), adjective(Adj))}, function("predicative"))})}),
    };
    // The preposition and the direction word are both skipped, and the same relation is called
    // again on what follows. With 里 來 學習, P is 里, D is 來 and the second call gets 學習. commit
    // stands before that call, so if it fails the remaining rules are not tried on the original
    // words.
    rules.rule("到 里 來") = {
        Role == "predicator",
        Verb == "到",
        preposition_0(P, Words, R1),
        member_0(P, {"里", "上", "中", "內"}),
        R1 == cons(single(D), R2),
        member_0(D, {"來", "去"}),
        commit,
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, "到", R2, Rest),
    };
    // This takes off a single direction word and calls the relation again. Each round shortens the
    // input, so the recursion ends. There is no commit, and 去 or 來 can still be read by other
    // rules.
    rules.rule("到 上去") = {
        Verb == "到",
        handle_word_0(W, Words, R1),
        member_0(W, {"上去", "來", "去"}),
        vp1_adverbialz_0(Adverbial, "predicator", Verbs, "到", R1, Rest),
    };
}

// Several rules here find a closing word first and then read the stretch in front of it. The test
// that the remainder is nil makes that reading cover the whole stretch. In 在 桌子 周圍 the part before
// 周圍 is 桌子, and an unread word left there would make the rule fail instead of vanishing from the
// result.
void add_zai_phrases(Rules<vp1_adverbialz_0> rules) {
    auto [Adverbial, Role, Verbs, Verb, Words, Rest] = rules.arguments();
    TextVar P, V, M, K, W1, D, Head;
    SenlistVar After, A1, B1, B2, R1, R2, R3, R4, Before;
    SyntVar VP, NP, NPs, AP, G;
    SyntListVar L, Advs;

    // 停留 在 開會 期間: the verb phrase is the object of 在 ... 期間.
    rules.rule("在, a verb phrase and its closing word") = {
        Role == "predicator",
        begins(Words, {"在"}, After),
        member_0(Verb, {"停留", "停", "留", "處"}),
        vp_0(VP, "", _, "predicator", After, R1),
        preposition_0(P, R1, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({item_of(framed("在", participle_object(VP), P), Verb)}),
    };
    // 住 在 北京 (正 在 讀書): the bracket is kept as a second object.
    rules.rule("在, a noun phrase and a verb phrase in brackets") = {
        Role == "predicator",
        begins(Words, {"在"}, After),
        has_letter("verb", Verb, 'I'),
        searchkeystr1_0(After, "(", B1, A1),
        adverb_0(_, A1, _),
        searchkeystr1_0(A1, ")", B2, Rest),
        phrase_end_0(Rest),
        np0_0(NP, "Preposition Object", _, B1, R3),
        R3 == nil,
        adv_VP_0(VP, "", _, "predicator", B2, R4),
        R4 == nil,
        Adverbial == adverbial({item_of(prep_item("在",
                                                  np2s({NP,
                                                        phrase(phrase_list({noun("("), VP, noun(")")}),
                                                               function("Preposition Object"))},
                                                       function("Preposition Object"))),
                                        Verb)}),
    };
    // The words after 指控 have no marker of their own, so the verb alone selects this rule. The
    // charge is read as a full verb phrase and turned into a participle behind "of".
    rules.rule("the charge of 指控") = {
        Verb == "指控",
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == adverbial({item_of(prep_item("of", participle_object(VP)), Verb)}),
    };
    // 坐 在 桌子 周圍: "sit around the table".
    rules.rule("在 ... 周圍 around") = {
        begins(Words, {"在"}, After),
        is_noun("周圍", _),
        searchkeystr1_0(After, "周圍", Before, R2),
        nps0_0(NPs, _, "object", Before, R1),
        R1 == nil,
        vp1_advz_c(adverbial(L), Verb, R2, Rest),
        Adverbial == adverbial(cons(item_of(prep_item(" around", NPs), Verb), L)),
    };
    // 去 商店 , 在 那裡 買 東西: "... to buy things there".
    rules.rule("a prepositional phrase and a verb phrase") = {
        Words == cons(single(W1), _),
        member_0(W1, {"在", "對", "與", "和", "向"}),
        adv_phrase0_0(AP, Words, R1),
        verb_0(_, R1, _),
        get_verbs0_0(G, M, R1, R2),
        get_VP_rest_0(VP, advs({AP}), G, M, "", "predicator", R2, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({purpose(VP, Verb)}),
    };
    // AP, the 為 phrase, becomes an adverb of the inner verb, and the whole inner phrase becomes
    // the purpose of Verb. A verb group that opens with an auxiliary is refused, so 為 ... followed
    // by 能 and a verb is not read as a purpose.
    rules.rule("為 ... and a verb phrase") = {
        begins(Words, {"為"}, _),
        adv_phrase0_0(AP, Words, R1),
        get_verbs0_0(G, M, R1, R2),
        !(G == verbs(cons(auxiliary(_), _), _)),
        get_VP_rest_0(VP, advs({AP}), G, M, "", "predicator", R2, Rest),
        phrase_end_0(Rest),
        Adverbial == adverbial({purpose(VP, Verb)}),
    };
    // 他 來 這裡 是 為了 學習: "he came here to study".
    rules.rule("是為了 and a verb phrase") = {
        member1_2(P, {"為了", "為"}),
        is_verb("是", _),
        text_join("是", P, K),
        searchkeystr1_0(Words, K, Before, After),
        get_adverbs_0(Advs, "Verb", Before, R1),
        R1 == nil,
        adv_VP_0(VP, "", _, "adv_predicator", After, Rest),
        join_lists<Synt>({purpose(VP, Verb)}, Advs, L),
        Adverbial == adverbial(L),
    };
    // After these three verbs 為 names the result of the change. In 變 為 冰 the noun 冰 is placed
    // behind "into" and attached to 變. No phrase end is required, so further words may remain in
    // Rest.
    rules.rule("為 into after a verb of change") = {
        begins(Words, {"為"}, After),
        member_0(Verb, {"轉化", "變", "改變"}),
        nps0_0(NPs, _, "Preposition Object", After, Rest),
        Adverbial == adverbial({item_of(prep_item("into", NPs), Verb)}),
    };
    // 說 is tested but not taken off, because it is the verb of the phrase that adv_VP_0 is about
    // to read.
    rules.rule("說 and a verb phrase") = {
        begins(Words, {"說"}, _),
        adv_VP_0(VP, "", _, "predicator", Words, Rest),
        Adverbial == adverbial({purpose(VP, Verb)}),
    };
    // Unlike 說 above, 作為 is consumed here and returns as the preposition of the item. The noun
    // phrases start at After.
    rules.rule("作為 and noun phrases") = {
        Role == "predicator",
        begins(Words, {"作為"}, After),
        nps0_0(NPs, _, "Preposition Object", After, Rest),
        Adverbial == adverbial({item_of(prep_item("作為", NPs), Verb)}),
    };
    // 他 到 北京 去: "he goes to Beijing".
    rules.rule("到 a place 去") = {
        Role == "predicator",
        begins(Words, {"到"}, After),
        once({
            member1_2(D, {"去", "來"}),
            is_verb(D, _),
            searchkeystr1_0(After, D, Before, Rest),
            phrase_end_0(Rest),
            nps0_0(NPs, Head, "object", Before, R1),
            R1 == nil,
        }),
        has_noun_letter(Head, 'm'),
        Adverbial == adverbial({item_of(prep_item("到", NPs), Verb)}),
    };
}

}  // namespace

// Both helpers extend the one relation vp1_adverbialz_0, which the object rules call for whatever
// follows an object or clause.
void add_closing_words(Rules<vp1_adverbialz_0> rules) {
    // The rules that close a phrase are added before those that read longer phrases, and several
    // of them commit. A word such as 並 is thus settled before the wider patterns are listed.
    add_closings_and_degrees(rules);
    add_zai_phrases(rules);
}

}  // namespace talmo::parser::bCEP5
