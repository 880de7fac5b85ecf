// The predicate as a series of verb phrases, where no paired connective joins them: a verb with
// 著 before the next phrase, quotations, fixed patterns (去 是 坐 ..., 與 ... 有 差距, 走過) and
// the splits at the first comma. Each group is one rule; grammar.cpp puts them in order.
#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/recognisers/recognisers.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_phrases/verb_phrases.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

// 躺 著 看 書: "lies and reads a book".
void series_verb_with_zhe(Rules<adv_VPS_0> rules) {
    // Verb must read as a verb and have no vt entry, so a transitive verb before 著 fails here and
    // is left to the other rules. In 躺 著 看 書 Verb is 躺 and T is 看 書; the verb of the second phrase
    // is dropped, so callers see 躺 as the verb of the whole series. The Chinese has no word for
    // the "and", which is added between the two phrases. The commit stands after both reads, so a
    // failure in either still leaves the later rules open.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, R1;
    SyntVar VP;
    SyntListVar Items;
    rules.rule("intransitive verb 著 and a verb phrase") = {
        Words == plain_words({Verb, "著"}, T),
        is_verb(Verb, _),
        !vt(Verb),
        adv_VP_0(VP, Subject, _, Role, T, R1),
        get_vp_list0(Items, Subject, Role, R1, Rest),
        commit,
        VPs == vp2s(list({phrase(vp0(advs(nil), verbs({verb(Verb), adverb("")}, Verb), adverbial(nil)),
                                 function(Role)),
                          conjunction("and"),
                          VP},
                         Items),
                    Role),
    };
}

// 他 說 "重要 的 是 質量 而不是 數量": the quoted sentence is the object.
void series_quoted_sentence(Rules<adv_VPS_0> rules) {
    // The searches for 是 and then 而不是 inside Q only test that the quotation has this shape;
    // ph_sentence then reads Q again from its start and must use all of it. In the example B is 說,
    // Q is 重要 的 是 質量 而不是 數量 and AfterShi is 質量 而不是 數量. get_verbs0_0 must use up B, so an object
    // before the opening quotation mark makes the rule fail. The marks are cut away by the
    // searches and therefore put back as nouns around S.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar B, A, Q, AfterShi, R1;
    SyntVar Verbs, S;
    rules.rule("verbs and a quoted 是 ... 而不是 ...") = {
        Role == "predicator",
        once({
            once({
                is_void("的", _),
                is_verb("是", _),
                is_preposition("而不是", _),
                searchkeystr1_0(Words, "\"", B, A),
                searchkey1_0(A, "\"", Q, Rest),
                phrase_end_0(Rest),
                searchkey1_0(Q, "是", _, AfterShi),
                searchkey1_0(AfterShi, "而不是", _, _),
                get_verbs0_0(Verbs, Verb, B, nil),
            }),
            ph_sentence(S, Q, nil),
        }),
        VPs == vp2s({phrase(vp1(advs(nil),
                                Verbs,
                                np2s({phrase_list({noun("\""), S, noun("\"")})}, function("object")),
                                adverbial(nil)),
                            function("predicator"))},
                    "predicator"),
    };
}

// 去 是 坐 飛機, 回來 坐 火車: "goes by plane and comes back by train".
void series_travel(Rules<adv_VPS_0> rules) {
    // The comma and the second direction word are searched as one key, so a comma elsewhere does
    // not split the words. For 去 是 坐 飛機 , 回來 坐 火車, G is 去, Key is ",回來", Before is 坐 飛機 and After
    // is 坐 火車. The first noun phrase must end exactly where Before ends, while the second may
    // leave words in Rest. Verb is the means verb of the first half, 坐, and not the direction word
    // 去, which travel_phrase attaches as a purpose.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar G, D, Key, V2;
    SenlistVar T, Before, After, B2, A1, B3;
    SyntVar NP1, NP2;
    rules.rule("去 是 坐 ... ,回來 坐 ...") = {
        Role == "predicator",
        Words == plain_words({G, "是"}, T),
        member_0(G, {"去", "回來", "回"}),
        member1_2(D, {"回來", "回", "去"}),
        text_join(",", D, Key),
        searchkeystr1_0(T, Key, Before, After),
        Before == cons(single(Verb), B2),
        member_0(Verb, {"坐", "乘"}),
        np_0(NP1, "object", _, B2, nil),
        rid_of_shi_0(After, A1),
        A1 == cons(single(V2), B3),
        member_0(V2, {"坐", "乘"}),
        np_0(NP2, "object", _, B3, Rest),
        VPs == vp2s({travel_phrase(Verb, NP1, G), comma(","), travel_phrase(V2, NP2, D)}, "predicator"),
    };
}

// 會 "努力 工作": an auxiliary before quoted words.
void series_auxiliary_quoted(Rules<adv_VPS_0> rules) {
    // The auxiliary stands outside the marks, so it is put back in front of the quoted words and
    // both are read as one phrase: X is 會, Q is 努力 工作, and adv_VP_0 gets 會 努力 工作. The test that
    // nothing is left over stands outside the once: if the first reading leaves words in R1, the
    // rule fails and no other reading is tried. The phrase is read with the caller's Role, but the
    // series is marked "quote_vps".
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar X;
    SenlistVar T, Q, R1;
    SyntVar VP;
    rules.rule("auxiliary and quoted words") = {
        Words == plain_words({X, "\""}, T),
        once({
            is_auxiliary(X, _),
            searchkeystr1_0(T, "\"", Q, Rest),
            phrase_end_0(Rest),
            adv_VP_0(VP, Subject, Verb, Role, cons(single(X), Q), R1),
        }),
        R1 == nil,
        VPs == vp2s({VP}, "quote_vps"),
    };
}

// Reads "努力 工作" with no auxiliary before it. Unlike the rule above, it does not look for the
// closing mark first: the phrase and its chain are read from the opening mark onwards, and the
// chain has to stop just before the closing one.
void series_quoted(Rules<adv_VPS_0> rules) {
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar T, R1, R2;
    SyntVar VP;
    SyntListVar Items;
    // The commit comes only after the closing mark and the phrase end are confirmed. If the chain
    // stops too early or runs too far, a different chain or a later rule can still be tried.
    rules.rule("quoted verb phrases") = {
        begins(Words, {"\""}, T),
        adv_VP_0(VP, Subject, Verb, Role, T, R1),
        get_vp_list0(Items, Subject, Role, R1, R2),
        begins(R2, {"\""}, Rest),
        phrase_end_0(Rest),
        commit,
        VPs == vp2s(cons(VP, Items), "quote_vps"),
    };
}

// 行程: 三 天: "the trip is three days".
void series_trip(Rules<adv_VPS_0> rules) {
    // There is no verb in the words, so Verb is set to 是 and the copula is supplied in the tree.
    // The noun has to be a single element of the word list, with a phrase end directly after it; a
    // longer noun phrase is not read here. The rule depends on Subject being known as 行程, since
    // nothing in Words shows that the noun is a predicate.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar N;
    rules.rule("one noun of letter q after 行程") = {
        Role == "predicator",
        Words == cons(single(N), Rest),
        Verb == "是",
        once({
            phrase_end_0(Rest),
            member_0(Subject, {"行程"}),
            has_noun_letter(N, 'q'),
        }),
        VPs == vp2s({phrase(vp_pd(advs(nil),
                                  copula_verbs(),
                                  {predicative(np2s({phrase(noun_phrase(adjs(nil, modify(N)), noun(N)),
                                                            function("subject"))},
                                                    function("subject")))},
                                  adverbial(nil)),
                            function("predicator"))},
                    "predicator"),
    };
}

// ..., 其一 是 ...: the series stops before ,其一 and gives it back.
void series_before_qiyi(Rules<adv_VPS_0> rules) {
    // The rule calls adv_VPS_0 again, but only on the words before the key, so the inner call gets
    // a shorter list and cannot find the same ,其一 again. That call must use up Before; its tree
    // and its verb are passed on unchanged. The search removes the comma and 其一, so Rest is built
    // anew with both as separate elements, and the caller finds the words as they stood.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar Before, After;
    rules.rule("series before ,其一") = {
        is_adverb("其一", _),
        searchkey1_0(Words, ",其一", Before, After),
        adv_VPS_0(VPs, Verb, Subject, Role, Before, nil),
        commit,
        Rest == plain_words({",", "其一"}, After),
    };
}

// 不要 光 是 在 說, 應該 做: "do not just talk, should act".
void series_do_not_but_must(Rules<adv_VPS_0> rules) {
    // The first phrase is not read from the words as they stand but from P, Adv and Before put
    // together, so whatever the two rid_of steps take out after the adverb is not seen by
    // adv_VP_0. In the example P is 不要, Adv is 光, T2 is 是 在 說 , 應該 做 and T4 starts at 說. Verb is
    // that of the first phrase. The once fixes the first half, while the second phrase, read from
    // After, may still be retried until it stops at a phrase end.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, Adv, M;
    SenlistVar T, T2, T3, T4, Before, After;
    SyntVar VP1, VP2;
    rules.rule("別 or 不要, an adverb ... 必須 or 應該 ...") = {
        Role == "predicator",
        Words == cons(single(P), T),
        once({
            member_0(P, {"別", "不可", "不可以", "不要", "不能"}),
            adverb_0(Adv, T, T2),
            member1_2(M, {"必須", "應該", "應"}),
            is_auxiliary(M, _),
            rid_of_shi_0(T2, T3),
            rid_of_zai_0(T3, T4),
            searchkeystr_0(T4, M, Before, After),
            adv_VP_0(VP1, Subject, Verb, "predicator", list({single(P), single(Adv)}, Before), nil),
        }),
        adv_VP_0(VP2, Subject, _, "predicator", After, Rest),
        phrase_end_0(Rest),
        VPs == vp2s({VP1, comma(","), VP2}, "predicator"),
    };
}

// 是 亞洲 最 大 的 城市 之一, ...: "is one of the largest cities of Asia, ...".
void series_one_of(Rules<adv_VPS_0> rules) {
    // Reading up to 之一 as a closed piece keeps the first phrase from running on past the comma.
    // The search takes 之一 out, so it is appended again: for 是 亞洲 最 大 的 城市 之一 , ... Before ends in
    // 城市, B1 ends in 之一, and adv_VP_0 must use up B1. After is only tested for its comma and goes
    // to get_vp_list0 with the comma still in front. Without a comma directly after 之一 the rule
    // does not apply.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar Before, After, B1;
    SyntVar VP;
    SyntListVar Items;
    rules.rule("... 之一 and a comma") = {
        once({
            is_noun("之一", _),
            searchkeystr1_0(Words, "之一", Before, After),
            begins(After, {","}, _),
            append_words(Before, plain_words({"之一"}, nil), B1),
            adv_VP_0(VP, Subject, Verb, Role, B1, nil),
        }),
        get_vp_list0(Items, Subject, Role, After, Rest),
        VPs == vp2s(cons(VP, Items), Role),
    };
}

// 認為 我們 與 他們 有 差距: the verb with a clause about a difference as its object.
void series_clause_of_difference(Rules<adv_VPS_0> rules) {
    // The searches find the preposition, then the verb, then the noun, in that order and with a
    // phrase end after the noun. They are a cheap filter before the costly nested read, and their
    // results are not used in the tree: reading starts again from W1. In the example Verb is 認為
    // and R4 is 我們 與 他們 有 差距; with 我們 as NPs, R5 is 與 他們 有 差距. The nested adv_VPS_0 gets Head as
    // its subject, not the outer Subject, and fewer words than the rule began with, because the
    // outer verb is already taken.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar X, P, N, H, Head;
    SenlistVar W1, FromP, AfterH, AfterN, R1, R2, R3, R4, R5;
    SyntVar Advs, Verbs, NPs, VPs2;
    rules.rule("verb and a clause 與 ... 有 差距") = {
        Role == "predicator",
        // Only that such a verb exists counts. Read once: the steps after it can add vt facts,
        // which a read left open would reach, feeding itself for ever.
        once({vt(X), has_letter("verb", X, 'k'), X != "等"}),
        member1_2(P, {"與", "和", "同"}),
        is_preposition(P, _),
        member1_2(N, {"差距", "差別", "差異", "不同", "距離"}),
        is_noun(N, _),
        member1_2(H, {"有", "具有", "存在", "保持"}),
        is_verb(H, _),
        get_comma_0(Words, W1),
        searchkey_0(W1, P, _, FromP),
        searchkey1_0(FromP, H, _, AfterH),
        searchkey1_0(AfterH, N, _, AfterN),
        phrase_end_0(AfterN),
        get_adv_phs0_0(Advs, W1, R1),
        get_comma_0(R1, R2),
        get_verbs0_0(Verbs, Verb, R2, R3),
        Verb != "等",
        subject_constraint_0(Subject, Verb),
        has_letter("verb", Verb, 'k'),
        get_comma_0(R3, R4),
        nps_0(NPs, Head, "subject", R4, R5),
        adv_VPS_0(VPs2, _, Head, "predicator", R5, Rest),
        VPs ==
            vp2s({phrase(
                     vp1(Advs,
                         Verbs,
                         np2s({phrase(sub_clause(conjunction(""), adverbial(nil), NPs, VPs2, preposition("")),
                                      function("object"))},
                              function("object")),
                         adverbial(nil)),
                     function("predicator"))},
                 "predicator"),
    };
}

// 在 技術 方面 與 他們 有 差距: "have a gap with them in the respect of technology".
void series_difference_in_respect(Rules<adv_VPS_0> rules) {
    // The words are cut into three parts: in the example B is 在 技術 方面, A1 is 與 他們 and A2 is 差距. B
    // is read as verb phrases, and form_participle_nps_0 turns these into noun phrases that can
    // follow "in the respect of"; A1 gives the adverbials placed after it. N is already chosen
    // when nps_0 reads A2, so the object's head must be that very noun. B and A1 must both be used
    // up, apart from what the rid_of steps remove. Everything stands in one once, so the rule
    // gives at most one reading.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar P, N;
    SenlistVar W1, B, A, A1, A2, R1, R2, R3, R5;
    SyntVar NPs, VPs1;
    SyntListVar Items1, PNPs, L;
    rules.rule("在 ... 與 X 有 差距") = {
        Role == "predicator",
        once({
            get_comma_0(Words, W1),
            begins(W1, {"在"}, _),
            member1_2(P, {"與", "和", "同"}),
            is_preposition(P, _),
            member1_2(Verb, {"有", "存在", "保持", "具有"}),
            is_verb(Verb, _),
            member1_2(N, {"差距", "差別", "差異", "不同", "距離"}),
            is_noun(N, _),
            searchkey_0(W1, P, B, A),
            searchkey1_0(A, Verb, A1, A2),
            nps_0(NPs, N, "object", A2, Rest),
            phrase_end_0(Rest),
            adv_VPS_0(VPs1, _, "", "adv_predicator", B, R1),
            get_comma_0(R1, R2),
            rid_of_fangmian(R2, R3),
            rid_of_huan(R3, nil),
            VPs1 == vp2s(Items1, _),
            form_participle_nps_0(Items1, PNPs, "Preposition Object"),
            get_adv_phs0_0(advs(L), A1, R5),
            rid_of_huan(R5, nil),
        }),
        VPs == vp2s({phrase(vp1(advs(cons(adv_p(preposition("in the respect of"),
                                                np2s(PNPs, function("Preposition Object")),
                                                preposition("")),
                                          L)),
                                verbs({verb(Verb), adverb("")}, Verb),
                                NPs,
                                adverbial(nil)),
                            function("predicator"))},
                    "predicator"),
    };
}

// 他 走過 公園: "walked and passed the park".
void series_walk_past(Rules<adv_VPS_0> rules) {
    // 走過 is one word in the list but gives two verbs, so it is split: 走 closes the first phrase
    // and 過 opens the second. For 走過 公園 Before is empty, B1 is 走 and the second phrase is read
    // from 過 公園. noun_or_adj_0 tests what follows 走過 before either phrase is read. The first
    // phrase's verb is dropped and Verb must come out as 過, so callers see the second verb.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar Before, After, B1;
    SyntVar VP1, VP2;
    rules.rule("... 走過 and a noun or adjective") = {
        once({
            is_verb("走過", _),
            searchkeystr1_0(Words, "走過", Before, After),
            noun_or_adj_0(After),
            append_words(Before, plain_words({"走"}, nil), B1),
            adv_VP_0(VP1, Subject, _, Role, B1, nil),
        }),
        adv_VP_0(VP2, Subject, Verb, Role, cons(single("過"), After), Rest),
        Verb == "過",
        VPs == vp2s({VP1, conjunction("and"), VP2}, Role),
    };
}

// 車 開 過 大橋: "the car drove and crossed the bridge".
void series_drive_past(Rules<adv_VPS_0> rules) {
    // Here the two verbs are separate words. For 開 過 大橋 Before is 開 and After is 大橋; the second
    // search on Before, with nil as its remainder, demands that V1 be the last word there. The
    // test on R1 is inside the once, so a reading that leaves words is passed over and the next is
    // tried. Verb is that of the first phrase, unlike in the 走過 rule, and the second phrase is
    // read with V2 already fixed as its verb.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar V1, V2;
    SenlistVar Before, After, R1;
    SyntVar VP1, VP2;
    rules.rule("... 開 or 走, 過 or 經過 and a noun or adjective") = {
        once({
            member1_2(V1, {"開", "走"}),
            is_verb(V1, _),
            member1_2(V2, {"過", "經過"}),
            is_verb(V2, _),
            searchkeystr1_0(Words, V2, Before, After),
            noun_or_adj_0(After),
            searchkeystr1_0(Before, V1, _, nil),
            adv_VP_0(VP1, Subject, Verb, Role, Before, R1),
            has_letter("verb", Verb, 'I'),
            R1 == nil,
        }),
        adv_VP_0(VP2, Subject, V2, Role, cons(single(V2), After), Rest),
        VPs == vp2s({VP1, conjunction("and"), VP2}, Role),
    };
}

// 他 吃 了 飯, 看 了 書: two groups of verb phrases at the first comma.
void series_comma_split(Rules<adv_VPS_0> rules) {
    // Words that open with 作為 or 對 are left to the other rules, and a comma with nothing after it
    // is not a split. Both sides must pass their vp_split test before anything is parsed. In 吃 了 飯
    // , 看 了 書 Before is 吃 了 飯 and must be used up by one phrase, which also gives Verb. The right
    // side must come back as a series of the same Role; its items are spliced in behind a new
    // comma, so the result is one flat list and not a series inside a series.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    SenlistVar Before, After;
    SyntVar VP1;
    SyntListVar Items2;
    rules.rule("verb phrases on both sides of the first comma") = {
        once({
            !begins(Words, {"作為"}, _),
            !begins(Words, {"對"}, _),
            searchkeystr1_0(Words, ",", Before, After),
            After != nil,
            vp_split_cons0(Before),
            vp_split_cons(After),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        adv_vps_c(vp2s(Items2, Role), Subject, Role, After, Rest),
        VPs == vp2s(cons(VP1, cons(comma(","), Items2)), Role),
    };
}

// 擁有 設備, 有 ...: the words after ,有 are given back with the comma.
void series_before_you(Rules<adv_VPS_0> rules) {
    // One verb phrase must use up everything before the key, 擁有 設備 in the example, and the series
    // ends with it. No phrase after the comma is parsed here; that is left to whoever receives
    // Rest, which begins with the comma again.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar X;
    SenlistVar Before, After;
    SyntVar VP1;
    rules.rule("verb phrase before ,有") = {
        Role == "predicator",
        once({
            is_verb("有", _),
            is_verb(X, _),
            has_noun_letter(X, 'C'),
            searchkeystr1_0(Words, ",有", Before, After),
            adv_VP_0(VP1, Subject, Verb, "predicator", Before, nil),
        }),
        Verb == X,
        VPs == vp2s({VP1}, "predicator"),
        Rest == cons(single(","), After),
    };
}

// 適用 於 學生, 特別 適用 於 新生: "..., especially to new students".
void series_especially(Rules<adv_VPS_0> rules) {
    // The rule applies only to a verb whose entry E ends in "to", because the second half does not
    // repeat the verb: it becomes 特別, "to" and the noun phrases. Verb == V makes both halves use
    // the same verb. phrase_nps_0 reads the second object apart from any verb phrase, so the fit
    // of verb and object is checked here, through Head. The first half is fixed by the once; the
    // object may be retried until a phrase end follows it.
    auto [VPs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar V, E, Head;
    SenlistVar Before, After, R1;
    SyntVar VP1, NPs;
    rules.rule("verb phrase ,特別 the same verb and its object") = {
        once({
            is_adverb("特別", _),
            searchkeystr1_0(Words, ",特別", Before, After),
            verb_0(V, After, R1),
            is_verb(V, E),
            text_join(_, "to", E),
            adv_VP_0(VP1, Subject, Verb, Role, Before, nil),
        }),
        Verb == V,
        phrase_nps_0(NPs, Head, "object", R1, Rest),
        phrase_end_0(Rest),
        verb_object_constraint_0(Verb, Head),
        VPs == vp2s({VP1, comma(","), phrase_list({adverb("特別"), eng("to"), NPs})}, Role),
    };
}

}  // namespace talmo::parser::bCEP0
