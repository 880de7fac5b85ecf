// Coordinated possessors, passives of material, 號稱 frames, such-as lists and relative clauses of
// coordinated verb phrases: 美國 等 國家 "countries such as the US", 用 木頭 做成 的 桌子 "a table
// made of wood", 關於 環境 的 報告.
#include "parser/noun_attributes/attribute_groups.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {

// Adds to ph_adjs the rules for coordinated possessors, relative clauses, lists closed by 等 and
// noun phrases framed by words such as 在, 關於 or 號稱. The marker is found first, then the two sides
// are parsed, and the attribute is put before those read from the words that follow. Letters of
// nouns and verbs and subject_constraint_0 refuse pairs that do not fit, such as a subject its
// verb cannot take. Several rules share 等 and differ in what stands before it and whether a verb
// with 的 comes after. The rule for 特別是 also adds an is_conj entry, because its tree uses that
// adverb as a conjunction.
void add_coordinated_and_framed(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar D, E, K, N1, N2, V, H, H2, C, N, X;
    SyntVar G, S, VPs, NPs, P;
    SyntListVar T, M, M1, M2, More, L, Items, Ps;
    SenlistVar After, Before, B1, A1, B2, A2, A3, R, R1, R2, R3, W1;

    // 中國 , 特別是 北京 的 發展 "the development of China, especially of Beijing".
    rules.rule("two possessors joined by a comma and 特別是 or 尤其是") = {
        Role == "object",
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            member1_2(D, {"特別是", "尤其是"}),
            is_adverb(D, E),
            text_join(",", D, K),
            searchkeystr1_0(Words, K, B1, A1),
            searchkeystr1_0(A1, "的", B2, A2),
            ph_adjs_c_0(T, "object", A2, Rest),
            noun_0(_, Rest, _),
            ph_adjs_c_0(M1, "Preposition Object", B1, R1),
            noun_0(N1, R1, nil),
            ph_adjs_c_0(M2, "Preposition Object", B2, R2),
            noun_0(N2, R2, nil),
        }),
        add_last_new(is_conj(D, E)),
        Attributes ==
            cons(adj_ph(preposition_objects(
                            {object_phrase(M1, N1), comma(","), conjunction(D), object_phrase(M2, N2)}),
                        preposition("的")),
                 T),
    };
    // The attribute is built as a passive clause whose subject is gap() and whose 用 phrase is an
    // adverbial. For 用 木頭 做成 的 桌子, K is 做成的, Before is 木頭 and A2 is 桌子. The test for the letter g
    // on the noun H stands inside once, so when it fails the search can still turn to another
    // reading or another of the four verbs. Outside once, the first parse alone would decide.
    rules.rule("用 ... 製作 的, made with a material") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single("用"), After),
        once({
            is_void("的", _),
            member1_2(V, {"製作", "製造", "做成", "作成"}),
            is_verb(V, _),
            text_join(V, "的", K),
            searchkey1_0(After, K, Before, A2),
            phrase_nps_0(G, H, "Preposition Object", Before, nil),
            has_noun_letter(H, 'g'),
        }),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             gap(),
                                             phrase(passive_voice(auxiliary("是"),
                                                                  advs({prep_item("用", G)}),
                                                                  plain_verb_group(V),
                                                                  adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("的")),
                                  modify("Noun")),
                           More),
    };
    // 號稱 goes into the slot of a preposition, and no clause is built for it. For 號稱 世界 工廠 的 城市,
    // Before is 世界 工廠 and A2 is 城市. The words up to 的 must be noun phrases to the end, so a verb
    // phrase left over behind 號稱 fails here. Unlike the rule for 用, this one keeps G and the
    // closing 的 directly in an adj_phrase.
    rules.rule("號稱 ... 的") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        Words == cons(single("號稱"), After),
        once({
            is_void("的", _),
            searchkeystr1_0(After, "的", Before, A2),
            phrase_nps_0(G, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("號稱"), G, preposition("的")), More),
    };
    // Words are put back twice here. 其 is set before Before again so that simple_np_0 reads it as
    // part of the subject, and what is left must be exactly one word, a verb that passes vt. The
    // key, for example 的或, takes the conjunction away with 的, so C is set before A2 again for
    // adj_cls_c0, which reads the second clause from its conjunction on. subject_constraint_0 then
    // tests V against H, the noun that simple_np_0 returns for the subject.
    rules.rule("a clause on 其 before 或者 or 或 and a second clause") = {
        Role == "Preposition Object",
        Words == cons(single("其"), After),
        once({
            is_void("的", _),
            member1_2(C, {"或者", "或"}),
            is_conj(C, _),
            text_join("的", C, K),
            searchkeystr1_0(After, K, Before, A2),
            simple_np_0(S, H, "cls_subject", cons(single("其"), Before), R1),
            R1 == cons(single(V), nil),
            vt(V),
        }),
        subject_constraint_0(H, V),
        adj_cls_c0(More, "Preposition Object", cons(single(C), A2), Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify("Noun"),
                                             np2s({S}, function("cls_subject")),
                                             phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                    function("cls_predicator")),
                                             preposition("的")),
                                  modify("Noun")),
                           More),
    };
    // 喜歡 音樂 和 繪畫 的 人 "people who like music and painting".
    rules.rule("coordinated verb phrases before a person") = {
        once({
            verb_0(V, Words, _),
            !replaced_by_dic_0("verb", V, 'p', {"包括", "占"}),
            searchkey1_0(Words, "的", Before, After),
            search_comma_or_conj(Before, _, _),
            one_adjs_0(T, After, R),
            noun_0(N, R, R2),
            has_noun_letter(N, 'u'),
            check_end_0(Role, R2),
        }),
        once({
            subject_constraint_0(N, V),
            ph_vps_0(VPs, _, "", "predicator", Before, nil),
        }),
        Attributes == cons(adj_ph(sub_clause(conjunction(""), modify(N), gap(), VPs, preposition("的")),
                                  modify("Noun")),
                           T),
        Rest == R,
    };
    // This covers a single noun right before 等; longer series are left to the rules that search
    // for 等. For 美國 等 國家, X is 美國 and Rest is 國家. phrase_end_0 demands that the phrase be over
    // after the noun, and because it shares the once with one_adjs_0, a different reading of the
    // adjectives can be tried before the rule fails. X is given the same Role as the noun it is an
    // example of.
    rules.rule("X 等 N such as") = {
        in_list(Role, {"object", "pd_object", "Preposition Object"}),
        Words == cons(single(X), cons(single("等"), After)),
        once({
            is_noun(X, _),
            one_adjs_0(T, After, Rest),
            noun_0(_, Rest, R2),
            phrase_end_0(R2),
        }),
        Attributes == cons(adj_phrase(preposition("such as"),
                                      np2s({bare_noun_phrase(X, Role)}, function(Role)),
                                      preposition("")),
                           T),
    };
    // The verb phrases are parsed last although they come first in the words, so the costlier step
    // runs only when a head noun has been found behind 等. simple_vps_0 must use up Before, and its
    // result must be a vp2s, whose Items are needed one by one: form_participle_nps_0 turns them
    // into participles that can be objects of 的. A reading whose verb has the letter T is refused,
    // and the search inside once goes on.
    rules.rule("verb phrases closed by 等") = {
        once({
            vp_begin(Words),
            is_noun("等", _),
            searchkey1_0(Words, "等", Before, After),
            rid_of_fangm(After, A1),
            get_de_0(A1, A2),
            ph_adjs_c_0(L, Role, A2, Rest),
            noun_0(_, Rest, _),
            simple_vps_0(VPs, V, "", "predicator", Before, nil),
            VPs == vp2s(Items, _),
            !has_letter("verb", V, 'T'),
        }),
        form_participle_nps_0(Items, Ps, "Preposition Object"),
        Attributes == cons(adj_ph(preposition_objects(Ps), preposition("的")), L),
    };
    // 北京 在 亞洲 的 地位 "Beijing's position in Asia".
    rules.rule("NP 在 NP 的") = {
        once({
            noun_or_adj_0(Words),
            is_preposition("在", _),
            is_void("的", _),
            searchkeystr1_0(Words, "在", B1, A1),
            searchkey1_0(A1, "的", B2, A2),
            simple_np_0(S, H, "Preposition Object", B1, nil),
        }),
        !in_list(H, personal_pronouns()),
        has_noun_letter(H, 'l'),
        once({simple_nps_0(NPs, H2, "Preposition Object", B2, nil)}),
        has_noun_letter(H2, 'm'),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("在"), NPs, preposition("的")),
                           cons(adj_ph(preposition_objects({S}), preposition("的")), More)),
    };
    // The list before 等 describes the subject of the relative clause, not the head noun. In 美國 等
    // 國家 出口 的 商品, NPs come from 美國, N is 國家, V is 出口 and A3 is 商品, "goods that countries such as
    // the US export". The such-as phrase is therefore placed among the adjectives of N, ahead of
    // M. The verb must stand directly before 的, so a clause with an object after its verb is not
    // read here. The split is fixed by the first once: if N cannot be the subject of V, no other
    // split is tried.
    rules.rule("noun phrases 等 N V 的 as a relative clause") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            is_noun("等", _),
            searchkey1_0(Words, "等", Before, After),
            ph_adjs_c_0(M, Role, After, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R3),
            !has_letter("verb", V, 'p'),
            R3 == cons(single("的"), A3),
        }),
        once({
            subject_constraint_0(N, V),
            simple_nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        once({
            ph_adjs(T, Role, A3, Rest),
            noun_0(_, Rest, _),
        }),
        Attributes ==
            cons(adj_ph(
                     sub_clause(
                         conjunction(""),
                         modify("Noun"),
                         np2s({phrase(
                                  noun_phrase(
                                      adjs(cons(adj_phrase(preposition("such as"), NPs, preposition("")), M),
                                           modify(N)),
                                      noun(N)),
                                  function("cls_subject"))},
                              function("cls_subject")),
                         phrase(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                function("cls_predicator")),
                         preposition("的")),
                     modify(N)),
                 T),
    };
    // Only the first reading of the noun phrases before 等 is asked whether it takes them all.
    rules.rule("noun phrases closed by 等") = {
        once({
            is_noun("等", _),
            rid_of_as(Words, W1),
            searchkey1_0(W1, "等", Before, After),
            rid_of_fangm(After, A1),
            get_de_0(A1, A2),
            ph_adjs_c_0(T, Role, A2, Rest),
            noun_0(_, Rest, _),
            phrase_nps_0(NPs, _, "Preposition Object", Before, R1),
        }),
        R1 == nil,
        Attributes == cons(adj_phrase(preposition("such as"), NPs, preposition("")), T),
    };
    // Both attributes belong to the head noun, and they are listed in the reverse order of the
    // words. For 政府 關於 環境 的 報告, Before is 政府, B2 is 環境 and A2 is 報告; the 關於 phrase comes first and
    // 政府 follows as the possessor, with a 的 that the words do not have after it. The test on After
    // refuses a 關於 with nothing behind it. The topic may be a participle as well as noun phrases,
    // which is why participle_or_nps reads B2.
    rules.rule("NP 關於 ... 的") = {
        once({
            is_preposition("關於", _),
            is_void("的", _),
            searchkeystr1_0(Words, "關於", Before, After),
            After == cons<Senlist>(_, _),
            searchkeystr1_0(After, "的", B2, A2),
            phrase_nps_0(NPs, H, "Preposition Object", Before, nil),
        }),
        has_noun_letter(H, 'l'),
        once({participle_or_nps(P, "Preposition Object", B2, nil)}),
        ph_adjs_c_0(More, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("關於"), P, preposition("")),
                           cons(adj_ph(NPs, preposition("的")), More)),
    };
}

}  // namespace talmo::parser::bCEP0
