// The adverbials before the predicate that open with 對, 對於, 為, 以 and 從 in the
// phrase-by-phrase analysis (對 這 個 問題 如何 解決 "how to solve this question", 以 他 為 榜樣
// "with him as the model", 從 明天 開始), a time noun phrase taking 在, 由此, 不同 程度, 是 因為.
#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser {
namespace {

// Used where 對, 對於 or 是 因為 governs a verb phrase: a participle noun phrase is the form an English
// preposition can take.
Term<Synt> verb_phrase_object(const Term<Synt>& vp) {
    return preposition_object(participle_np(vp, function("Preposition Object")));
}
// The noun Noun with the attributes Mods, as a preposition's object.
Term<Synt> noun_object(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    // mods may be nil, as for the bare time noun in 1995年 以後. The noun word is used twice, as the
    // head and as the word its attributes modify.
    return preposition_object(
        phrase(noun_phrase(adjs(mods, modify(noun_word)), noun(noun_word)), function("Preposition Object")));
}
// The subjectless clause is wrapped as a noun phrase so that the opening 對 or 為 can govern it.
// conj is either ready English, "how to", or the Chinese question word itself.
Term<Synt> how_clause(const Term<Text>& opening, const Term<Text>& conj, const Term<Synt>& vp) {
    return prep_item(
        opening,
        np2s({phrase(sub_clause(conjunction(conj), adverbial(nil), no_subject(), vp, preposition("")),
                     function("Preposition Object"))},
             function("Preposition Object")));
}

// The postposition rule must stay first: the second rule could read the same time noun alone and
// leave 以後 to be taken as the adverb A. Both accept the time only if the words left over pass
// aux_verb_ba.
void add_time_noun(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar N, A, P;
    SenlistVar R1, R2;
    SyntListVar Attributes;

    // 1995年 以後 去: "after 1995", 十年 以前 "before 10 years", 去年 以後 "after last year": a
    // time and the postposition after it are one adverbial, as the full analysis reads them; read
    // as two adverbs they would say "in 1995 later".
    rules.rule("a time and 以後 or 以前") = {
        Words == cons(single(N), cons(single(P), R1)),
        member_0(P, {"以後", "以前", "之後", "之前", "後", "前"}),
        is_preposition(P, _),
        is_noun(N, _),
        either(has_noun_letter(N, 'a'), has_letter("adverb", N, 'b')),
        get_adverb_0(A, R1, Rest),
        bCEP0::aux_verb_ba(Rest),
        Advs == Term<SyntList>({adv_p(preposition("在"), noun_object(nil, N), preposition(P)), adverb(A)}),
    };
    // 明年 我們 去: "next year"; the time noun takes 在.
    rules.rule("a time noun phrase") = {
        once({
            noun_ahead_0(Words),
            bCEP0::ph_adjs(Attributes, "Preposition Object", Words, R1),
            noun_0(N, R1, R2),
            N != "新年",
            adjs_noun_constraint_0(Attributes, N),
            has_noun_letter(N, 'a'),
        }),
        bCEP0::date_adverb_cons(Attributes, N),
        get_adverb_0(A, R2, Rest),
        bCEP0::aux_verb_ba(Rest),
        Advs == Term<SyntList>({prep_item("在", noun_object(Attributes, N)), adverb(A)}),
    };
}

// The narrow frames come before the last rule of this group, which asks only for a noun phrase
// after 對. Where adverbs follow a frame they are collected in More and keep their place behind it
// in Advs.
void add_object_frames(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar P, C, K, V, Head, W, Pr, N, V2;
    SenlistVar T, R, R1, R2, R3, R4, B1, A1, B2, Before;
    SyntVar VP, VP1, VP2, NPs, NP;
    SyntListVar More, Attributes;

    // 對 怎麼 做: "about how to do it".
    rules.rule("對 怎麼 and a verb phrase") = {
        Words == plain_words({P, "怎麼"}, T),
        member_0(P, {"對", "為"}),
        once({simple_vp_0(VP, _, "", "adv_predicator", T, R)}),
        get_adverbs0_0(More, R, Rest),
        Advs == cons(how_clause(P, "how to", VP), More),
    };
    // Here the question word C is itself the conjunction. 對 如何 解決 問題 進行 討論 gives P = 對 and C = 如何;
    // the verb phrase is 解決 問題, and 進行 討論 is left for the predicate.
    rules.rule("對 如何 and a verb phrase") = {
        Words == plain_words({P, C}, T),
        member_0(P, {"對", "為"}),
        member_0(C, {"如何", "怎樣"}),
        once({simple_vp_0(VP, _, "", "adv_predicator", T, R)}),
        get_adverbs0_0(More, R, Rest),
        Advs == cons(how_clause(P, C, VP), More),
    };
    // In 對 改善 環境 , 提高 質量 , 起到 作用, the first comma gives B1 = 改善 環境 and the second B2 = 提高 質量, with
    // 起到 作用 as Rest. Each stretch must be read to its end. The comma between them is rebuilt in
    // the object, while the one before the predicate is dropped.
    rules.rule("對 two verb phrases closed by commas") = {
        begins(Words, {"對"}, T),
        bCEP0::vp_begin(T),
        once({
            searchkeystr1_0(T, ",", B1, A1),
            bCEP0::vp_begin(A1),
            searchkeystr1_0(A1, ",", B2, Rest),
            aux_or_verb_0(Rest),
            simple_vp_0(VP1, _, "", "adv_predicator", B1, nil),
        }),
        once({ph_vp_0(VP2, _, "", "adv_predicator", B2, nil)}),
        Advs == Term<SyntList>({prep_item("對",
                                          np2s({participle_np(VP1, function("Preposition Object")),
                                                comma(","),
                                                participle_np(VP2, function("Preposition Object"))},
                                               function("Preposition Object")))}),
    };
    // 對 環境 保護 起到 作用: "to protect the environment".
    rules.rule("對 ... 起到 an infinitive of purpose") = {
        Words == cons(single(P), T),
        member_0(P, {"對", "對於"}),
        once({
            member1_2(K, {"有作用", "起", "起到"}),
            is_verb(K, _),
        }),
        once({
            simple_nps_0(NPs, Head, "Preposition Object", T, R1),
            verb_0(_, R1, _),
        }),
        once({
            simple_vp_0(VP, _, Head, "predicator", R1, R2),
            get_adverbs0_0(More, R2, Rest),
            get_verbs0_0(_, V, Rest, _),
        }),
        V == K,
        Advs == list({prep_item(P, NPs),
                      adv(infinitive(conjunction(""), vp2s({VP}, "inf_predicator")), modify("predicator"))},
                     More),
    };
    // 對 學生 沒有 好處: "for the students".
    rules.rule("對 a person ... 有 a for clause") = {
        handle_word_0(W, Words, T),
        member_0(W, {"對", "對於"}),
        member1_2(K, {"沒有", "有", "持"}),
        is_verb(K, _),
        searchkeystr_0(T, K, Before, Rest),
        simple_np_0(NP, Head, "subject", Before, R1),
        has_noun_letter(Head, 'u'),
        verb_0(V, R1, R2),
        subject_constraint_0(Head, V),
        V != "進行",
        get_VP_rest1_0(VP, advs(nil), verbs({verb(V)}, V), V, Head, "adverbial", R2, nil),
        Advs ==
            Term<SyntList>({adv_clause(
                conjunction("for"), adverbial(nil), np2s({NP}, function("subject")), VP, preposition(""))}),
    };
    // A pronoun directly before a noun is read as its attribute, with no 的 needed: 對 我 父親 說 gives
    // Pr = 我 and N = 父親, one object, "my father", rather than two nouns. The verb is tested and
    // stays in Rest.
    rules.rule("對 a pronoun, a noun and a verb") = {
        Words == plain_words({"對", Pr, N}, T),
        once({
            is_noun(N, _),
            member_0(Pr, {"我", "你", "他", "她", "它", "我們", "你們", "他們", "她們", "它們"}),
            get_adverbs0_0(More, T, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == cons(prep_item("對", noun_object({adj_ph(advs1(nil), adjective(Pr))}, N)), More),
    };
    // The split at K is settled in the first once. If the words before it then do not form a
    // complete clause of attributes, noun and verb phrase, the rule fails without trying the next
    // K.
    rules.rule("對 ... 指手劃腳 for that") = {
        begins(Words, {"對"}, T),
        once({
            member1_2(K, {"指手劃腳", "指手畫腳", "提出"}),
            is_verb(K, _),
            searchkeystr_0(T, K, Before, Rest),
        }),
        once({
            one_adjs_0(Attributes, Before, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R3),
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, N, "predicator", R3, nil),
        }),
        Advs == Term<SyntList>({adv_clause(conjunction("for that"),
                                           adverbial(nil),
                                           np2s({phrase(noun_phrase(adjs(Attributes, modify(N)), noun(N)),
                                                        function("Preposition Object"))},
                                                function("subject")),
                                           VP,
                                           preposition(""))}),
    };
    // N is the subject of V inside the clause, which is why the two are checked against each
    // other. V2 belongs to the main predicate: it is looked up at the head of Rest to confirm the
    // frame but is not consumed.
    rules.rule("對 a noun, a verb phrase and a verb N") = {
        once({
            handle_word_0(W, Words, T),
            member_0(W, {"對", "對於"}),
            one_adjs_0(Attributes, T, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R3),
            subject_constraint_0(N, V),
            !member_0(V, {"進行", "採取"}),
        }),
        once({
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, N, "predicator", R3, R4),
            get_adverbs0_0(More, R4, Rest),
            verb_0(V2, Rest, _),
            replaced_by_dic_0("verb", V2, 'N', {"吐"}),
        }),
        Advs == cons(adv_clause(conjunction("for that"),
                                adverbial(nil),
                                np2s({phrase(noun_phrase(adjs(Attributes, modify(N)), noun(N)),
                                             function("subject"))},
                                     function("subject")),
                                VP,
                                preposition("")),
                     More),
    };
    // The noun phrase is not inside once, so another reading of it can be tried when the first
    // leaves words the caller cannot use. Nothing here checks that a verb follows.
    rules.rule("對 a noun phrase and adverbs") = {
        begins(Words, {"對"}, T),
        phrase_np_0(NP, _, "object", T, R),
        bCEP0::ph_adverbs(More, R, Rest),
        Advs == cons(prep_item("對", preposition_object(NP)), More),
    };
}

// 對 with a plain verb phrase as object is tried here, after the previous group has tried its noun
// phrase and clause readings of the same words.
void add_as_and_cause_frames(Rules<phrase_advs_0> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar P, A, N, C, V, W;
    SenlistVar T, R1, R2, R3, Before, After, Between;
    SyntVar VP, NPs1, NPs2, G;
    SyntListVar More, Attributes;

    // The comma is required and marks where the second noun phrase ends. 以 他 為 榜樣 , 努力 學習 gives
    // Before = 他, Between = 榜樣 and Rest = 努力 學習; the comma itself is not kept in Advs.
    rules.rule("以 ... 為 ..., then a verb") = {
        begins(Words, {"以"}, T),
        once({
            is_preposition("為", _),
            searchkey1_0(T, "為", Before, After),
            search_comma_0(After, Between, R1),
            R1 == cons(single(","), Rest),
            verb_0(_, Rest, _),
            phrase_nps_0(NPs1, _, "Preposition Object", Before, nil),
        }),
        once({phrase_nps_0(NPs2, _, "Preposition Object", Between, nil)}),
        Advs == Term<SyntList>({prep_item("以", NPs1), prep_item("as", NPs2)}),
    };
    // aux_or_verb_0 is asked before the verb phrase is parsed, which turns away a noun after 對
    // early. No closing word bounds the phrase, and without once a different length can still be
    // tried if the rest does not fit.
    rules.rule("對 and a verb phrase") = {
        preposition_0(P, Words, R1),
        P == "對",
        aux_or_verb_0(R1),
        simple_vp_0(VP, _, "", "predicator", R1, R2),
        get_adverbs0_0(More, R2, Rest),
        Advs == cons(prep_item(P, verb_phrase_object(VP)), More),
    };
    // Here 有 bounds the object, so the verb phrase must fill exactly the words before it: 對於 解決 問題
    // 有 幫助 gives Before = 解決 問題. No adverbs are collected, so one standing before 有 has to fit
    // into that verb phrase.
    rules.rule("對於 a verb phrase before 有") = {
        once({
            preposition_0(P, Words, R1),
            P == "對於",
            aux_or_verb_0(R1),
            is_verb("有", _),
            searchkeystr_0(R1, "有", Before, Rest),
            vp_0(VP, "", _, "predicator", Before, nil),
        }),
        Advs == Term<SyntList>({prep_item(P, verb_phrase_object(VP))}),
    };
    // The verb must follow 由此 at once; it is only looked at and remains in Rest for the predicate.
    rules.rule("由此 and a verb") = {
        adverb_0(A, Words, Rest),
        A == "由此",
        verb_0(_, Rest, _),
        Advs == Term<SyntList>({adverb(A)}),
    };
    // 從 明天 開始: "starting from tomorrow".
    rules.rule("從 ... 開始") = {
        begins(Words, {"從"}, T),
        once({
            is_preposition("開始", _),
            searchkeystr1_0(T, "開始", Before, After),
            ph_adjs_c_0(Attributes, "Preposition Object", Before, R1),
            noun_0(N, R1, nil),
            get_comma_0(After, R3),
        }),
        bCEP0::phrase_advs_c(More, R3, Rest),
        Advs == cons(framed("從", noun_object(Attributes, N), "開始"), More),
    };
    // 不同 程度 地 提高: "rise to different degrees".
    rules.rule("不同 程度 and a verb") = {
        once({
            get_adverb_0(A, Words, R1),
            handle_word_0(W, R1, R2),
            W == "不同",
            noun_0(N, R2, R3),
            N == "程度",
            !preposition0_0("suf", _, R3, _),
            get_de1_0(R3, Rest),
        }),
        verb_0(_, Rest, _),
        Advs == Term<SyntList>(
                    {adverb(A), prep_item("在", noun_object({adj_ph(advs1(nil), adjective("不同"))}, N))}),
    };
    // 是 is left out of Advs, so the sentence needs another predicate; that is why R3 must pass
    // vp_begin before the cause is accepted. Further adverbials may follow it.
    rules.rule("是 因為 a verb phrase") = {
        Words == plain_words({"是", C}, T),
        member_0(C, {"因為", "因"}),
        once({
            verb_0(V, T, R1),
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R1, R2),
            bCEP4::rid_of_er(R2, R3),
        }),
        bCEP0::vp_begin(R3),
        bCEP0::phrase_advs_c(More, R3, Rest),
        Advs == cons(prep_item(C, verb_phrase_object(VP)), More),
    };
    // The auxiliary is tested at T without being consumed, and get_verbs0_0 starts again from T,
    // so it becomes part of the verb group G: 為 能 參加 比賽 keeps its 能. English "can" has no
    // participle, so the result is a subjectless clause instead of a preposition with an object.
    rules.rule("為, an auxiliary and a verb group") = {
        begins(Words, {"為"}, T),
        once({
            auxiliary_0(_, T, _),
            get_verbs0_0(G, V, T, R1),
            get_VP_rest2_0(VP, advs(nil), G, V, "", "adv_predicator", R1, R2),
            bCEP4::rid_of_er(R2, R3),
            get_adverb_0(A, R3, Rest),
            verb_0(_, Rest, _),
        }),
        Advs ==
            Term<SyntList>({adv_clause(conjunction("為"), adverbial(nil), no_subject(), VP, preposition("")),
                            adverb(A)}),
    };
}

}  // namespace

// These rules extend phrase_advs_0, as define_last_rules does. They must be added before it,
// because its closing rules accept a bare adverb run or nothing and would be reached ahead of
// these frames.
void define_predicate_frames() {
    Rules<phrase_advs_0> rules;
    add_time_noun(rules);
    add_object_frames(rules);
    add_as_and_cause_frames(rules);
}

}  // namespace talmo::parser
