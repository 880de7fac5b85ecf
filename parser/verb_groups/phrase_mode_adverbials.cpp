// The adverbials before the main verb in the phrase-by-phrase analysis: the patterns of the full
// analysis read with the phrase-mode noun phrases, and a few of their own (被 or 蒙 right before
// a verb, 在 ... 期間, 在 ... 等方面 "such as", a preposition whose object begins with a verb).
#include "parser/verb_groups/adverbial_shapes.h"

namespace talmo::parser::bCEP4 {
namespace {

// Reads the adverbials at the front of Words into one advs term and leaves the rest for the main
// verb. Narrow patterns come first, and those with a commit keep the general adverb and
// preposition rules from taking their words. Further adverbials are mostly read by get_advs0_c,
// whose plain list is joined behind the item found here.
void add_get_advs0() {
    Rules<get_advs0> rules;
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, W2, W3, A, A1, A2, D, E, X, English, V, N, N2, H, H1, H2, S, St, L, P, C, HeadVerb;
    SenlistVar T, R1, R2, R3, R4, R5, Between, After, B, B1, A0, Y, X0;
    SyntVar VP, NP, NP1, NP2, NPs;
    SyntListVar More, M, Complements, Adverbs, L2, All;

    // 被 打: the 被 stays for the caller's passive.
    rules.rule("被 and a verb") = {
        begins(Words, {"被"}, T),
        verb_0(_, T, _),
        commit,
        Advs == advs(nil),
        Rest == Words,
    };
    // Unlike 被, the word 蒙 is used up here and becomes an adverb, so Rest begins at the verb. The
    // commit keeps the later rules from reading 蒙 as the start of a prepositional phrase.
    rules.rule("蒙 and a verb") = {
        begins(Words, {"蒙"}, T),
        verb_0(_, T, _),
        commit,
        Advs == advs({adverb("蒙")}),
        Rest == T,
    };
    // The same word must occur twice: in 一邊 A 一邊 B, Between is A and After is B. B must reach a
    // verb after its adverb, and that verb is left in Rest as the main one. A must form a complete
    // verb phrase with no words over, and becomes the "while" participle. A1 stays inside that
    // phrase; A2 goes with the main verb.
    rules.rule("一邊 ... 一邊") = {
        Words == cons(single(W), T),
        member_0(W, {"邊", "一邊", "一面", "且"}),
        once({
            searchkeystr1_0(T, W, Between, After),
            get_adverb_0(A2, After, Rest),
            verb_0(_, Rest, _),
            get_adverb_0(A1, Between, R1),
            verb_0(V, R1, R2),
            get_VP_rest2_0(VP, advs({adverb(A1)}), plain_verb_group(V), V, "", "predicator", R2, nil),
        }),
        Advs == advs({prep_item("while", participle_object(VP)), adverb(A2)}),
    };
    // The three words are joined into one new adverb: 儘量 快 地 becomes 儘量快地 and, with "fast" as the
    // meaning of 快, "as fast as possible". It is recorded as an is_adverb fact so that the
    // invented word has a translation when it is looked up.
    rules.rule("儘量 and an adjective") = {
        Words == plain_words({"儘量", A, D}, T),
        once({
            is_adjective(A, E),
            member_0(D, {"的", "地"}),
            format_text(X, "%s%s%s", {"儘量", A, D}),
            format_text(English, "%s %s %s", {"as", E, "as possible"}),
            add_first_new(is_adverb(X, English)),
        }),
        get_advs0_c(More, T, Rest),
        Advs == advs(cons(adverb(X), More)),
    };
    // 來 or 去 stays with the verb group, so no adverbials are read and Rest is all of Words. Verbs
    // the dictionary finds under e are excepted and go on to the later rules.
    rules.rule("來 or 去 and a verb") = {
        Words == cons(single(W), T),
        member_0(W, {"來", "去"}),
        verb_0(V, T, _),
        !replaced_by_dic_0("verb", V, 'e', nil),
        commit,
        Advs == advs(nil),
        Rest == Words,
    };
    // Even where 外面 could also be a preposition.
    rules.rule("外面") = {
        adverb_0(A, Words, R1),
        A == "外面",
        get_advs0_c(More, R1, Rest),
        Advs == advs(cons(adverb("外面"), More)),
    };
    // A word that can also be a preposition is refused here, which leaves it to the prepositional
    // rules below.
    rules.rule("an adverb") = {
        adverb_0(A, Words, R1),
        !is_preposition(A, _),
        get_advs0_c(More, R1, Rest),
        Advs == advs(cons(adverb(A), More)),
    };
    // N is the subject of an inner clause, and a second verb must follow it as the main verb. In 為
    // 孩子 學習 英文 花 錢, N is 孩子, V is 學習 and Rest should start at 花. The first once fixes the split
    // into noun and verb; if the clause then fails, no other split is tried. 關係 is not accepted as
    // the inner verb.
    rules.rule("對 or 為 N V for that") = {
        Words == cons(single(W), T),
        member_0(W, {"對", "為"}),
        noun_or_adj_0(T),
        once({
            adjs_c_0(M, T, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R3),
            V != "關係",
            handle_verb(Complements, HeadVerb, V, R3, R4),
        }),
        once({
            get_VP_rest_0(VP,
                          advs(nil),
                          verbs(cons(verb(V), Complements), HeadVerb),
                          HeadVerb,
                          N,
                          "predicator",
                          R4,
                          R5),
            get_adverbs0_0(Adverbs, R5, Rest),
            verb_0(_, Rest, _),
        }),
        jin_xing_cons(VP),
        Advs == advs(cons(for_that_clause(N, M, VP), Adverbs)),
    };
    // 內 is searched first, then 起 within the words before it. For 自 今日 起 三 日 內, X0 is 今日 and Y is
    // 三 日. The output reverses them: the adverbials that follow, then 在 Y 內, a comma, and 自 X 起.
    rules.rule("自 X 起 Y 內, with 於") = {
        Words == cons(single(W), T),
        member_0(W, {"自", "從", "在", "於"}),
        once({
            member1_2(S, {"內", "之內"}),
            is_preposition(S, _),
            member1_2(St, {"起", "算起", "開始"}),
            searchkeystr1_0(T, S, B1, A0),
            searchkeystr1_0(B1, St, X0, Y),
            phrase_np_0(NP1, H1, "object", X0, nil),
        }),
        replaced_by_dic_0("noun", H1, 'a', {"日"}),
        once({
            np_0(NP2, "Preposition Object", H2, Y, nil),
            replaced_by_dic_0("noun", H2, 'a', {"日"}),
        }),
        get_comma_0(A0, R3),
        get_advs2(advs(L2), R3, Rest),
        append(L2,
               {framed("在", preposition_object(NP2), S), comma(","), framed(W, preposition_object(NP1), St)},
               All),
        Advs == advs(All),
    };
    // Tried after the rule above, with the same split and output order. It does not accept 於,
    // reads Y with phrase_np_0 instead of np_0, and continues with get_advs0 itself, so another
    // full pattern may follow.
    rules.rule("自 X 起 Y 內, phrase-mode noun phrases") = {
        Words == cons(single(W), T),
        member_0(W, {"自", "從", "在"}),
        once({
            member1_2(S, {"內", "之內"}),
            is_preposition(S, _),
            member1_2(St, {"起", "算起", "開始"}),
            searchkeystr1_0(T, S, B1, A0),
            searchkeystr1_0(B1, St, X0, Y),
            phrase_np_0(NP1, H1, "object", X0, nil),
        }),
        replaced_by_dic_0("noun", H1, 'a', {"日"}),
        once({
            phrase_np_0(NP2, H2, "Preposition Object", Y, nil),
            replaced_by_dic_0("noun", H2, 'a', {"日"}),
        }),
        get_comma_0(A0, R3),
        get_advs0(advs(L2), R3, Rest),
        append(L2,
               {framed("在", preposition_object(NP2), S), comma(","), framed(W, preposition_object(NP1), St)},
               All),
        Advs == advs(All),
    };
    // The words up to 上 or 中 must be adjectives and one noun with nothing left over. N and 前 or 後
    // are packed with that noun into a single object, so one frame 在 ... 上 holds both.
    rules.rule("在 N 前 ... 上") = {
        Words == plain_words({"在", N, W3}, T),
        replaced_by_dic_0("noun", N, 'a', nil),
        member_0(W3, {"前", "後"}),
        once({
            member1_2(L, {"上", "中"}),
            is_preposition(L, _),
            get_de_0(T, R1),
            searchkeystr1_0(R1, L, B, A0),
            adjs_c_0(M, B, R2),
            noun_0(N2, R2, nil),
        }),
        get_adverbs0_0(Adverbs, A0, Rest),
        Advs == advs(cons(framed("在", before_after_object(N, W3, M, N2), L), Adverbs)),
    };
    // Only adjectives may stand between 盡 and the noun: 盡 最大 努力 gives M 最大 and N 努力, and the whole
    // becomes a "with" phrase.
    rules.rule("盡 努力 with") = {
        begins(Words, {"盡"}, T),
        once({
            member1_2(N, {"努力", "力量"}),
            is_noun(N, _),
            searchkeystr1_0(T, N, B, A0),
            adjs_0(M, "Preposition Object", B, nil),
        }),
        get_adverbs0_0(Adverbs, A0, Rest),
        Advs ==
            advs(cons(prep_item("with", preposition_object(plain_np(N, M, "Preposition Object"))), Adverbs)),
    };
    // 在 研究 問題 上: the closing word is kept in its slot.
    rules.rule("a preposition and an object that begins with a verb") = {
        Words == cons(single(P), T),
        T == cons(single(W2), _),
        once({
            is_verb(W2, _),
            !is_adjective(W2, _),
            is_preposition(P, _),
            is_void("的", _),
            phrase_np_0(NP, _, "object", T, R1),
        }),
        handle_prep_0("adv", P, C, R1, R2),
        !member_0(C, {"的", "之"}),
        get_advs0_c(More, R2, Rest),
        verb_0(_, Rest, _),
        Advs == advs(cons(framed(P, preposition_object(NP), C), More)),
    };
    // The noun phrases must end exactly at 期間, which is then kept as the closing word of the
    // frame. This stands before the general prepositional rule, which could otherwise read 期間 as
    // part of the object.
    rules.rule("在 ... 期間") = {
        begins(Words, {"在"}, T),
        once({
            is_preposition("期間", _),
            searchkeystr1_0(T, "期間", B, A0),
            phrase_nps_0(NPs, _, "Preposition Object", B, nil),
        }),
        get_advs0_c(More, A0, Rest),
        Advs == advs(cons(framed("在", NPs, "期間"), More)),
    };
    // 在 價格 等方面: "in aspects such as the price".
    rules.rule("在 ... 等方面") = {
        begins(Words, {"在"}, T),
        once({
            is_verb("等", _),
            is_noun("方面", _),
            searchkey1_0(T, "等方面", B, A0),
            phrase_nps_0(NPs, _, "Preposition Object", B, nil),
        }),
        get_advs0_c(More, A0, Rest),
        Advs == advs(cons(
                    prep_item("在",
                              preposition_object(phrase(
                                  noun_phrase(adjs({adj_phrase(preposition("such as"), NPs, preposition(""))},
                                                   modify("方面")),
                                              noun("方面")),
                                  function("Preposition Object")))),
                    More)),
    };
    // A closing 的 or 之 is refused because the phrase would then modify a noun, not the verb. The
    // two constraint calls can still veto the reading; dao_constraint is given R2, the words right
    // after the object, before a closing word is taken off.
    rules.rule("a prepositional phrase") = {
        preposition0_0("adv", P, Words, R1),
        phrase_nps_0(NPs, H, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, C, R2, R3),
        !member_0(C, {"的", "之"}),
        prep_obj_constraint_0(P, C, H),
        dao_constraint(P, C, H, R2),
        get_advs0_c(More, R3, Rest),
        Advs == advs(cons(adv_p(preposition(P), NPs, preposition(C)), More)),
    };
    // What follows the object must be able to open a verb phrase, and it must not start with 來. No
    // further adverbials are collected.
    rules.rule("靠 relying on") = {
        Words == cons(single(W), T),
        member_0(W, {"靠", "依靠"}),
        once({
            phrase_nps_0(NPs, _, "Preposition Object", T, Rest),
            vp_begin(Rest),
        }),
        !begins(Rest, {"來"}, _),
        Advs == advs({prep_item("relying on", NPs)}),
    };
    // Lets the reading succeed when no adverbial is present. Earlier rules without a commit leave
    // it open as an alternative, so a caller may also be offered the words untouched.
    rules.rule("nothing") = {Advs == advs(nil), Rest == Words};
}

// Reads what may follow a first adverbial and returns a bare list, without the advs wrapper, for
// get_advs0 to put its own item in front. It knows only prepositional phrases, the mark ^ and
// adverbs, not the paired patterns.
void add_get_advs0_c() {
    Rules<get_advs0_c> rules;
    auto [More, Words, Rest] = rules.arguments();
    TextVar P, C, A;
    SenlistVar R1, R2, R3, T;
    SyntVar NPs;
    SyntListVar Adverbs, More2;

    // Only adverbs may follow a prepositional phrase.
    rules.rule("a prepositional phrase") = {
        preposition0_0("adv", P, Words, R1),
        nps_0(NPs, _, "Preposition Object", R1, R2),
        handle_prep_0("adv", P, C, R2, R3),
        !member_0(C, {"的", "之"}),
        get_adverbs0_0(Adverbs, R3, Rest),
        More == cons(adv_p(preposition(P), NPs, preposition(C)), Adverbs),
    };
    // The mark becomes a comma item in the list, and reading goes on behind it.
    rules.rule("the mark ^") = {
        begins(Words, {"^"}, T),
        get_advs0_c(More2, T, Rest),
        More == cons(comma(","), More2),
    };
    // No check for prepositions is needed as in get_advs0, because the prepositional rule has
    // already had its turn. Adverbs keep their order in the list.
    rules.rule("an adverb") = {
        adverb_0(A, Words, R1),
        get_advs0_c(More2, R1, Rest),
        More == cons(adverb(A), More2),
    };
    rules.rule("nothing") = {More == nil, Rest == Words};
}

// These relations only test and build nothing. Each has a refusing rule followed by one that
// accepts anything, so refuse() has to end the whole lookup; a plain failure would fall through to
// the accepting rule.
void add_refusals() {
    {
        Rules<jin_xing_cons> rules;
        auto [VP] = rules.arguments();
        // Only the head verb is compared. When it is 進行, the "for ... that" reading is given up
        // and 對 or 為 is left to the later rules.
        rules.rule("a verb phrase headed by 進行") = {VP == phrase(vp0(_, verbs(_, "進行"), _), _), refuse()};
        rules.rule("any other") = {};
    }
    {
        // All conditions must hold for a refusal: 到 with a closing word, with an object that is
        // not a place, or with no verb right behind the object is still accepted as a
        // prepositional phrase.
        Rules<dao_constraint> rules;
        auto [Prep, Closing, ObjectHead, After] = rules.arguments();
        // 到 北京 去 is a verb phrase, not a prepositional phrase.
        rules.rule("到 a place before a verb") = {
            Prep == "到",
            Closing == "",
            has_noun_letter(ObjectHead, 'm'),
            verb_0(_, After, _),
            refuse(),
        };
        rules.rule("any other") = {};
    }
}

}  // namespace

// The three calls fill separate relations, so their order does not matter; the order of the rules
// inside each relation does.
void define_phrase_mode_adverbials() {
    add_get_advs0();
    add_get_advs0_c();
    add_refusals();
}

}  // namespace talmo::parser::bCEP4
