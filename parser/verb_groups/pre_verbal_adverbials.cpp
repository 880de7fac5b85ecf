// The adverbials before the main verb: prepositional phrases (為 ... 所 V "by", 靠 "relying on",
// 以 ... 為 "as", 在 ... 前 ... 上), verb phrases as objects (為了, 就 "about", 一邊 ... 一邊
// "while"), adverbial clauses (對 N V "for that", 如 ... 的那樣 "as"), adverbs and 儘量 + adjective.
#include "parser/verb_groups/adverbial_shapes.h"

namespace talmo::parser::bCEP4 {
namespace {

// Adds the adverbials that are recognised by a fixed word or frame. A rule binds Advs to the items
// it built and Rest to the words still to be read. Rules that end with verb_0(_, Rest, _) accept
// the adverbial only if a verb can be read right after it; others hand the remaining words to
// get_advs2_c with a count of 1, so that more adverbials can join the same list.
void add_framed_adverbials(Rules<get_advs2> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, W1, W3, A1, A2, V, H, H1, H2, P, S, St, N, N2, L, HeadVerb, C;
    SenlistVar T, R1, R2, R3, R4, R5, Between, After, B, B1, A, X, Y;
    SyntVar VP, NP, NP1, NP2;
    SyntListVar More, L2, All, M, Complements, Adverbs;

    // In the phrase-by-phrase analysis the second rule set does the whole job.
    rules.rule("phrase-by-phrase analysis") = {
        ph_parsing_flag(),
        commit,
        get_advs0(Advs, Words, Rest),
    };
    // The word is only looked at, not consumed: the adverbials are empty and Rest is still Words,
    // so the caller reads 來 or 去 again as its verb. There is no commit, so the rules below can
    // still offer another reading.
    rules.rule("來 or 去 as the verb") = {
        Words == cons(single(W), _),
        member_0(W, {"來", "去"}),
        verb_0(_, Words, _),
        Advs == advs(nil),
        Rest == Words,
    };
    // 一邊 走 一邊 唱: "sing while walking".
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
    // 為 人 所 知: "known by people".
    rules.rule("為 ... 所 V") = {
        Words == cons(single(W), T),
        member_0(W, {"為", "由", "被", "應"}),
        once({nps_0(NP, H, "Preposition Object", T, Rest)}),
        verb_0(V, Rest, _),
        vt(V),
        text_join("所", _, V),
        subject_constraint_0(H, V),
        Advs == advs({prep_item("by", NP)}),
    };
    // The test for 來 stands outside the once. The first noun phrase followed by the beginning of a
    // verb phrase is final, and if 來 follows it the rule fails instead of trying another length of
    // noun phrase.
    rules.rule("靠 relying on") = {
        Words == cons(single(W), T),
        member_0(W, {"靠", "依靠"}),
        once({
            nps_0(NP, _, "Preposition Object", T, Rest),
            vp_begin(Rest),
        }),
        !begins(Rest, {"來"}, _),
        Advs == advs({prep_item("relying on", NP)}),
    };
    // The verb is looked for only after rid_of_lai_yi_0 has run, and Rest is what that call
    // leaves, so the caller starts from the same words that passed the verb test.
    rules.rule("通過 and a participle phrase") = {
        begins(Words, {"通過"}, T),
        once({
            participle_nps_0(NP, "object", T, R1),
            rid_of_lai_yi_0(R1, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({prep_item("通過", NP)}),
    };
    // Built like the rule for 通過, but with rid_of_er between the phrase and the verb. Inside the
    // once, a participle phrase with no verb after it is given up for the next reading; the first
    // one that has a verb is kept.
    rules.rule("為 and a participle phrase") = {
        begins(Words, {"為"}, T),
        once({
            participle_nps_0(NP, "object", T, R1),
            rid_of_er(R1, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({prep_item("為", NP)}),
    };
    // V is read first and passed on as a plain verb group without adverbs; get_VP_rest_0 then
    // completes the phrase from the words after it. The item is recorded under 為, not 為了, so later
    // code sees one preposition for both.
    rules.rule("為了 and a verb phrase") = {
        begins(Words, {"為了"}, T),
        once({
            verb_0(V, T, R1),
            get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R1, R2),
            rid_of_er(R2, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({prep_item("為", participle_object(VP))}),
    };
    // 就 改進 工作 提出 意見: "make suggestions about improving the work".
    rules.rule("就 about a verb phrase") = {
        once({
            preposition_0(P, Words, R1),
            P == "就",
            verb_0(V, R1, R2),
            V != "侵犯",
            get_VP_rest_0(VP, advs(nil), plain_verb_group(V), V, "", "predicator", R2, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({prep_item("about", participle_object(VP))}),
    };
    // Takes 就 with a noun phrase where the rule above needs a verb. The item keeps 就 itself as its
    // preposition instead of "about".
    rules.rule("就 and noun phrases") = {
        begins(Words, {"就"}, T),
        once({
            nps0_0(NP, _, "Preposition Object", T, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({prep_item("就", NP)}),
    };
    // 規定 is built directly as a bare noun phrase, with no noun phrase reading. The third word must
    // be an adverb and becomes an item of its own: for 按 規定 及時, with 及時 known as an adverb, the
    // list starts with 按 規定 and then 及時, and whatever get_advs2_c finds follows.
    rules.rule("按 規定") = {
        Words == plain_words({W1, "規定", W3}, T),
        once({
            member_0(W1, {"按", "按照"}),
            is_adverb(W3, _),
        }),
        get_advs2_c(1, More, T, Rest),
        Advs == advs(list({prep_item(W1, preposition_object(bare_noun_phrase("規定", "Preposition Object"))),
                           adverb(W3)},
                          More)),
    };
    // 自 去年 起 三年 內: "within three years, from last year"; later adverbials come first.
    rules.rule("自 X 起 Y 內") = {
        Words == cons(single(W), T),
        member_0(W, {"自", "從", "在"}),
        once({
            member1_2(S, {"內", "之內"}),
            is_preposition(S, _),
            member1_2(St, {"起", "算起", "開始"}),
            searchkeystr1_0(T, S, B1, A),
            searchkeystr1_0(B1, St, X, Y),
            np0_0(NP1, "Preposition Object", H1, X, nil),
        }),
        replaced_by_dic_0("noun", H1, 'a', {"日"}),
        once({
            np0_0(NP2, "Preposition Object", H2, Y, nil),
            replaced_by_dic_0("noun", H2, 'a', {"日"}),
        }),
        get_comma_0(A, R3),
        get_advs2(advs(L2), R3, Rest),
        append(L2,
               {framed("在", preposition_object(NP2), S), comma(","), framed(W, preposition_object(NP1), St)},
               All),
        Advs == advs(All),
    };
    // 以 他 為 榜樣: "with him as the model".
    rules.rule("以 ... 為 as") = {
        begins(Words, {"以"}, T),
        once({
            member1_2(V, {"為", "作為"}),
            is_preposition(V, _),
            searchkeystr1_0(T, V, B, A),
            np_0(NP1, "Preposition Object", _, B, nil),
        }),
        np_0(NP2, "Preposition Object", _, A, R2),
        yi_advs_c(More, R2, Rest),
        Advs ==
            advs(list({prep_item("以", preposition_object(NP1)), prep_item("as", preposition_object(NP2))},
                      More)),
    };
    // Works in two steps. The first once fixes the modifiers M, the noun N, the verb and its
    // complements; the second completes the verb phrase with N as its subject, collects the
    // adverbs after it and requires a verb for the main clause. jin_xing_cons sees only that one
    // verb phrase, so a refusal there ends the rule. The clause comes first in the list, then the
    // adverbs.
    rules.rule("對 N V for that") = {
        begins(Words, {"對"}, T),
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
    // The words between 盡 and the noun must be read as modifiers down to the last one, since
    // adjs_0 has to end at nil. In 盡 最大 努力 幫助, B is 最大, which becomes the modifier of 努力, and A
    // starts at 幫助.
    rules.rule("盡 努力 with") = {
        begins(Words, {"盡"}, T),
        once({
            member1_2(N, {"努力", "力量"}),
            is_noun(N, _),
            searchkeystr1_0(T, N, B, A),
            adjs_0(M, "Preposition Object", B, nil),
        }),
        get_advs2_c(1, More, A, Rest),
        Advs == advs(cons(prep_item("with", preposition_object(plain_np(N, M, "Preposition Object"))), More)),
    };
    // 在 會議 前 的 準備 中: "in the preparation before the meeting".
    rules.rule("在 N 前 ... 上") = {
        Words == plain_words({"在", N, W3}, T),
        replaced_by_dic_0("noun", N, 'a', nil),
        member_0(W3, {"前", "後"}),
        once({
            member1_2(L, {"上", "中"}),
            is_preposition(L, _),
            get_de_0(T, R1),
            searchkeystr1_0(R1, L, B, A),
            adjs_c_0(M, B, R2),
            noun_0(N2, R2, nil),
        }),
        get_advs2_c(1, More, A, Rest),
        Advs == advs(cons(framed("在", before_after_object(N, W3, M, N2), L), More)),
    };
}

// Adds the rules for get_advs2 that depend on the dictionary and on general phrase readings more
// than on a frame. Most of them read one item and pass a count of 1 to get_advs2_c for the rest of
// the list.
void add_open_adverbials(Rules<get_advs2> rules) {
    auto [Advs, Words, Rest] = rules.arguments();
    TextVar W, P, H, C, A, D, E, X, English, K, V;
    SenlistVar T, R1, R2, R3, R4, R5, Inside, After, B, A2;
    SyntVar NP, VP, Ad;
    SyntListVar More;

    // Applies only while the dictionary lists 用航空 as an adverb. The comparison is made on the word
    // that handle_word_0 returns, not on the first element of Words. Nothing is chained after it.
    rules.rule("用航空") = {
        is_adverb("用航空", _),
        handle_word_0(W, Words, Rest),
        W == "用航空",
        Advs == advs({adverb("用航空")}),
    };
    // The general case: preposition P, object NP with head H, and closing word C. P, C and H must
    // fit together, and prep_obj_cond looks at R3, the words before the comma is handled. A
    // closing 的 or 之 is refused, because it would make the phrase an attribute of a noun. No once
    // surrounds these tests, so a failed one sends the search back to other readings of the
    // object.
    rules.rule("a prepositional phrase") = {
        preposition0_0("adv", P, Words, R1),
        nps0_0(NP, H, "object", R1, R2),
        handle_prep_0("adv", P, C, R2, R3),
        get_comma_0(R3, R4),
        rid_of_again_0(R4, R5),
        prep_obj_constraint_0(P, C, H),
        prep_obj_cond(H, R3),
        !member_0(C, {"的", "之"}),
        get_advs2_c(1, More, R5, Rest),
        Advs == advs(cons(adv_p(preposition(P), NP, preposition(C)), More)),
    };
    // The opening quote stands before the preposition, but in the result both quotes enclose the
    // object only, as comma items around NP. Everything up to the closing quote must be used up by
    // the object and C, since handle_prep_0 has to end at nil.
    rules.rule("a quoted prepositional phrase") = {
        Words == plain_words({"\"", P}, T),
        is_preposition(P, _),
        once({
            searchkeystr1_0(T, "\"", Inside, After),
            nps0_0(NP, _, "Preposition Object", Inside, R1),
            handle_prep_0("adv", P, C, R1, nil),
        }),
        get_advs2_c(1, More, After, Rest),
        Advs == advs(cons(adv_p(preposition(P),
                                np2s({phrase(phrase_list({comma("\""), NP, comma("\"")}),
                                             function("Preposition Object"))},
                                     function("Preposition Object")),
                                preposition(C)),
                          More)),
    };
    // 儘量 快 地: "as quickly as possible", recorded as one adverb.
    rules.rule("儘量 and an adjective") = {
        Words == plain_words({"儘量", A, D}, T),
        once({
            is_adjective(A, E),
            member_0(D, {"的", "地"}),
            format_text(X, "%s%s%s", {"儘量", A, D}),
            format_text(English, "%s %s %s", {"as", E, "as possible"}),
            add_first_new(is_adverb(X, English)),
        }),
        get_advs2_c(1, More, T, Rest),
        Advs == advs(cons(adverb(X), More)),
    };
    // The end of the frame is searched as one joined word: with E as 那樣, K is 的那樣. The words
    // before K must form a complete verb phrase, and the clause is recorded without a subject. 如
    // and 像 both come out as "as".
    rules.rule("如 ... 的那樣 as") = {
        Words == cons(single(W), T),
        member_0(W, {"如", "像"}),
        once({
            member1_2(E, {"那樣", "一樣"}),
            is_preposition(E, _),
            is_void("的", _),
            format_text(K, "%s%s", {"的", E}),
            searchkeystr1_0(T, K, B, A2),
            adv_VP_0(VP, "", _, "predicator", B, nil),
        }),
        get_advs2_c(1, More, A2, Rest),
        Advs == advs(cons(adv_clause(conjunction("as"), adverbial(nil), no_subject(), VP, preposition("")),
                          More)),
    };
    // The subject may be missing; its head H is handed to vp_0 so that the verb phrase is read
    // against it. The closing word C must suit the conjunction K, and an optional adverb after the
    // comma is kept as a second item beside the clause. The whole reading is in one once, so the
    // first one that leaves a verb at the start of Rest is final.
    rules.rule("a conjunction clause") = {
        once({
            conjunction_0(K, Words, R1),
            K != "從",
            replaced_by_dic_0("conjunction", K, 'e', nil),
            null_or_NPS_0(NP, H, "subject", R1, R2),
            H != "其",
            vp_0(VP, H, V, "cls_predicator", R2, R3),
            !member_0(V, {"打電話", "銷售", "予以"}),
            get_adv_prep_0(C, R3, R4),
            conj_prep_cons_0(K, C),
            get_comma_0(R4, R5),
            null_or_adverb_0(Ad, R5, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({adv_clause(conjunction(K), adverbial(nil), NP, VP, preposition(C)), Ad}),
    };
    // Keeps 很 and the adverb after it as two separate items, in the order they were read.
    rules.rule("很 and an adverb") = {
        begins(Words, {"很"}, T),
        adverb_0(A, T, R1),
        get_advs2_c(1, More, R1, Rest),
        Advs == advs(list({adverb("很"), adverb(A)}, More)),
    };
    // The adverb counts as the first item, so the continuation rules that require a count of 1,
    // such as the one for 為了, are still open right after it.
    rules.rule("an adverb") = {
        adverb_0(A, Words, R1),
        get_advs2_c(1, More, R1, Rest),
        Advs == advs(cons(adverb(A), More)),
    };
    // 坐 在 椅子 上 看: "sitting on the chair".
    rules.rule("靠, 躺 or 坐 在 a place") = {
        Words == plain_words({V, "在"}, T),
        member_0(V, {"靠", "躺", "坐"}),
        once({
            np_0(NP, "Preposition Object", _, T, R1),
            preposition0_0("suf", C, R1, Rest),
            verb_0(_, Rest, _),
        }),
        Advs == advs({prep_item("",
                                participle_object(phrase(
                                    vp0(advs(nil),
                                        verbs({verb(V)}, V),
                                        adverbial({adv(framed("在", preposition_object(NP), C), modify(V))})),
                                    function("adv_predicator"))))}),
    };
    // Succeeds on any words and consumes none. Callers depend on it: an auxiliary followed
    // directly by its verb gets its empty adverbials here. It has to stay last, so that real
    // adverbials are tried first.
    rules.rule("nothing") = {Advs == advs(nil), Rest == Words};
}

}  // namespace

// Both groups are added to one rule set, so together they define get_advs2.
void define_pre_verbal_adverbials() {
    Rules<get_advs2> adverbials;
    // The framed rules go in first: they hold the commit for the phrase-by-phrase analysis, which
    // must be reached before any other rule, and their narrow patterns should be tried before the
    // general prepositional phrase.
    add_framed_adverbials(adverbials);
    add_open_adverbials(adverbials);
}

}  // namespace talmo::parser::bCEP4
