// Noun-phrase lists built around a clause: relative clauses closed by 的 before their noun, clause
// subjects (他 會不會 來 "whether he will come", 他 說 的 不 是 ... "what he says is not ..."),
// a remark in brackets and two appositions.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

// Adds to nps0_0 the rules for noun phrases that contain or consist of a clause, with a few lists
// and appositions. Many of them look for a marker such as 的, 的不 or 會不會, cut the words there, read
// the stretch before it as subject and verb phrase, and build the English clause around the
// result. NPs receives the finished sequence, Head its head word, and Rest what the caller goes on
// with. Role is tested early in many rules, which spares the searches. One rule also writes to the
// dictionary, adding letters to "those".
void add_list_clauses(Rules<nps0_0> rules) {
    // Where a reading call has nil as its last argument, it must use up its whole stretch.
    // vp_0(VP, SH, _, "predicator", R1, nil) fails if a single word of R1 is left over, which
    // keeps words before the marker from vanishing out of the translation.
    auto [NPs, Head, Role, Words, Rest] = rules.arguments();
    TextVar Adj, B, V, K, A, W, W1, W2, X, T, Pl, Title, SH, MV, Key;
    // S and SH are filled together by null_or_NPS_0. S goes into the tree, while SH is handed to
    // vp_0 or get_VP_rest_0, so the subject has to be read before its verb phrase.
    SyntVar O, PN, NP, VPs, VP, S, F;
    SyntListVar Advs, M, L, Items, K1, Parsed;
    // How these lists are cut depends on the search used. searchkeystr1_0 and searchkey1_0 drop
    // the key from both halves; searchkeystr_0 and searchkey_0 leave it at the head of the second
    // half. The searchkey forms also take a key that runs over two words, such as 的不. A rule that
    // drops a word the caller still needs must put it back in Rest.
    SenlistVar R1, R2, R3, AfterB, Xw, Y, Y1, Y2, Before, After, Inside, AfterA;

    // 把 工作 當作 樂趣 的 人 "a person who regards work as a pleasure".
    rules.rule("who regards X as Y") = {
        Role == "pd_object",
        once({
            one_adjective_0(Adj, Words, R1),
            R1 == cons(single(B), AfterB),
            in_list(B, {"把", "將"}),
            member1_2(V,
                      {"當作",
                       "看成",
                       "視為",
                       "看成是",
                       "看作",
                       "作為",
                       "認作",
                       "看作是",
                       "當作是",
                       "當成",
                       "當成是"}),
            is_verb(V, _),
            searchkeystr1_0(AfterB, V, Xw, Y),
            np0_0(O, "object", _, Xw, R2),
            get_adverbs0_0(Advs, R2, nil),
        }),
        searchkeystr1_0(Y, "的", Y1, Y2),
        np_0(PN, "Preposition Object", _, Y1, nil),
        adjs_c_0(M, Y2, R3),
        noun_0(Head, R3, Rest),
        phrase_end_0(Rest),
        NPs == sequence_of(
                   noun_with(
                       cons(adj_ph(advs1(nil), adjective(Adj)),
                            cons(adj_ph(sub_clause(
                                            conjunction("who"),
                                            modify(Head),
                                            np2s(nil, function("subject")),
                                            phrase(vp1(advs(Advs),
                                                       plain_verb_group(V),
                                                       sequence_of(O, "object"),
                                                       adverbial({adv(prep_item("as", preposition_object(PN)),
                                                                      modify(V))})),
                                                   function("predicator")),
                                            preposition("的")),
                                        modify(Head)),
                                 M)),
                       Head,
                       "pd_object"),
                   "pd_object"),
    };
    // For 書 ( 新 ) the two searches give Before as 書, Inside as 新 and an empty Rest. The second
    // search runs only on the words after the opening bracket, so a closing one found earlier
    // cannot match. The phrase must end after the bracket, and np0_0 must use up all of Before.
    // The searches drop both brackets, so they are put back as comma items around the parsed
    // remark.
    rules.rule("remark in brackets after a predicative noun phrase") = {
        Role == "pd_object",
        once({
            noun_or_adj_0(Words),
            searchkeystr1_0(Words, "(", Before, After),
            searchkey1_0(After, ")", Inside, Rest),
        }),
        phrase_end_0(Rest),
        np0_0(NP, "pd_object", Head, Before, nil),
        closed_stretch_items(Inside, Parsed),
        join_lists<Synt>(cons(NP, cons(comma("("), Parsed)), {comma(")")}, K1),
        NPs == np2s({phrase_list(K1)}, function("pd_object")),
    };
    // comma_or_conj_0 only looks ahead here, and its result is thrown away. The separator stays at
    // the head of After, where nps0_c_0 expects to start, with X as a ready first phrase. X has no
    // modifiers and also becomes the head of the whole list.
    rules.rule("a first noun of the letter b before a separator") = {
        Role == "pd_object",
        Words == cons(single(X), After),
        Head == X,
        has_noun_letter(X, 'b'),
        once({comma_or_conj_0(After, _)}),
        nps0_c_0(X, NPs, bare_noun_phrase(X, "pd_object"), "pd_object", After, Rest),
    };
    // 保證 質量 很 重要 "guaranteeing the quality is very important".
    rules.rule("保證 clause before a degree adverb and an adjective") = {
        Role == "subject",
        Words == cons(single("保證"), After),
        Head == "",
        once({
            member1_2(K, {"最", "十分", "非常", "很", "更"}),
            is_adverb(K, _),
            searchkey_0(After, K, Xw, Rest),
            Rest == cons(single(K), cons(single(A), AfterA)),
            is_adjective(A, _),
            phrase_end_0(AfterA),
        }),
        once({
            vps_0(VPs, _, "", "predicator", cons(single("保證"), Xw), nil),
            VPs == vp2s(L, _),
        }),
        form_participle_nps_0(L, Items, "subject"),
        NPs == np2s(Items, function("subject")),
    };
    // 使用 電腦 的 人 "people who use computers".
    rules.rule("that uses X") = {
        Role == "subject",
        Words == cons(single("使用"), After),
        nps0_0(O, _, "object", After, R1),
        R1 == cons(single("的"), R2),
        adjs_c_0(M, R2, R3),
        noun_0(Head, R3, Rest),
        NPs ==
            sequence_of(noun_with(cons(adj_ph(that_clause(phrase(
                                                  vp1(advs(nil), plain_verb_group("使用"), O, adverbial(nil)),
                                                  function("predicator"))),
                                              modify(Head)),
                                       M),
                                  Head,
                                  "subject"),
                        "subject"),
    };
    // 未 經 批准 的 產品 "products that have not been approved".
    rules.rule("that has not been V-ed") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        Words == cons(single(W1), cons(single(W2), After)),
        in_list(W1, {"未", "未曾", "沒", "沒有"}),
        in_list(W2, {"經", "經過"}),
        once({verb_0(_, After, _)}),
        searchkeystr1_0(After, "的", Before, Y),
        adv_VP_0(VP, "", _, "predicator", cons(single(W1), cons(single(W2), Before)), nil),
        adjs_c_0(M, Y, R3),
        noun_0(Head, R3, Rest),
        NPs == sequence_of(
                   phrase(noun_phrase(adjs(cons(adj_ph(that_clause(VP), modify("Noun")), M), modify(Head)),
                                      noun(Head)),
                          function(Role)),
                   Role),
    };
    // The comma stays at the head of Rest, so the caller still sees it. nps_rest_cons judges what
    // follows before the phrase is read, and np0_0 then has to use up everything before the comma.
    // The once gives a single reading: if the caller fails later, no other reading of the same
    // phrase is offered.
    rules.rule("one predicative noun phrase before a comma") = {
        Role == "pd_object",
        once({
            !preposition_0(_, Words, _),
            searchkeystr_0(Words, ",", Before, Rest),
            nps_rest_cons(Rest),
            np0_0(NP, "pd_object", Head, Before, nil),
        }),
        NPs == sequence_of(NP, "pd_object"),
    };
    // 中國 , 美國 等 重要 國家: the adjective and the word of the place kind are dropped.
    rules.rule("a sequence before an adjective of b and a place word") = {
        once({
            is_adjective(Adj, _),
            has_letter("adjective", Adj, 'b'),
            searchkeystr1_0(Words, Adj, Before, After),
            After == cons(single(X), Rest),
            member1_2(T, {"洲", "洋", "國", "省", "市"}),
            text_join(_, T, X),
        }),
        once({simple_nps_0(NPs, Head, Role, Before, nil)}),
        same_m_cond_0(T, Head),
    };
    // 北京 市長 王 先生 "Mr Wang, the mayor of Beijing".
    rules.rule("a place, a title and a person") = {
        in_list(Role, {"subject", "object"}),
        Words == cons(single(Pl), After),
        has_noun_letter(Pl, 'n'),
        has_noun_letter(Pl, 'l'),
        has_noun_letter(Pl, 'm'),
        handle_word_0(Title, After, R1),
        has_noun_letter(Title, 'o'),
        np_0(NP, Role, Head, R1, Rest),
        has_noun_letter(Head, 'n'),
        has_noun_letter(Head, 'u'),
        NPs == np2s({NP,
                     conjunction(","),
                     noun_with({adj_phrase(preposition(""),
                                           preposition_object(bare_noun_phrase(Pl, "Preposition Object")),
                                           preposition("的"))},
                               Title,
                               Role)},
                    function(Role)),
    };
    // In 他 會不會 來, Before is 他 and After is 會不會 來. The key is kept in After because get_verbs0_0
    // has to read it together with the main verb. member1_2 stands outside a once, so another of
    // the three words is tried if the clause cannot be read with the first. The clause has no noun
    // to serve as head, so Head is the fixed word "clause_np".
    rules.rule("whether clause with 會不會, 能不能 or 要不要") = {
        Role == "subject",
        Head == "clause_np",
        member1_2(K, {"會不會", "能不能", "要不要"}),
        is_auxiliary(K, _),
        searchkeystr_0(Words, K, Before, After),
        null_or_NPS_0(S, SH, "subject", Before, nil),
        get_verbs0_0(F, MV, After, R1),
        get_VP_rest_0(VP, advs(nil), F, MV, SH, "predicator", R1, Rest),
        NPs == sequence_of(phrase(sub_clause(conjunction("whether"), adverbial(nil), S, VP, preposition("")),
                                  function("subject")),
                           "subject"),
    };
    // 他 要 的 不 是 錢 "what he wants is not money": 不 is handed back.
    rules.rule("what clause before 的 不 是") = {
        Role == "subject",
        is_verb("是", _),
        is_adverb("不", _),
        Head == "",
        searchkey1_0(Words, "的不", Before, After),
        After == cons(single("是"), _),
        null_or_NPS_0(S, SH, "subject", Before, R1),
        vp_0(VP, SH, _, "predicator", R1, nil),
        NPs == sequence_of(what_structure(S, VP, "subject"), "subject"),
        Rest == cons(single("不"), After),
    };
    // In 他 要 的 將 是 錢, Before is 他 要 and After is 是 錢. The search drops both 的 and 將: "what" takes
    // the place of 的, but 將 belongs to the main verb, so it is put back and Rest is 將 是 錢. The
    // word after 將 must be 是 or 不, or the clause is not taken as a subject.
    rules.rule("what clause before 的 將") = {
        Role == "subject",
        is_verb("是", _),
        is_auxiliary("將", _),
        Head == "",
        searchkey1_0(Words, "的將", Before, After),
        After == cons(single(W), _),
        in_list(W, {"是", "不"}),
        null_or_NPS_0(S, SH, "subject", Before, R1),
        vp_0(VP, SH, _, "predicator", R1, nil),
        NPs == sequence_of(what_structure(S, VP, "subject"), "subject"),
        Rest == cons(single("將"), After),
    };
    // 參加 比賽 的 是 學生: "those that take part in match are students" (參加 比賽 的 都 是 學生
    // is read by another rule). The letters of "those" go in once, not at every try.
    rules.rule("those who, before a verb") = {
        Role == "subject",
        is_void("的", _),
        Head == "those",
        searchkeystr1_0(Words, "的", Before, Rest),
        get_verbs0_0(_, V, Rest, _),
        !is_noun(V, _),
        get_verbs0_0(F, MV, Before, R1),
        get_VP_rest_0(VP, advs(nil), F, MV, "", "predicator", R1, nil),
        add_last_new(noun_property0("those", "nj")),
        NPs == sequence_of(phrase(noun_phrase(adjs({adj_ph(sub_clause(conjunction(""),
                                                                      modify("Noun"),
                                                                      np2s(nil, function("cls_subject")),
                                                                      VP,
                                                                      preposition("的")),
                                                           modify("Noun"))},
                                                   modify("Noun")),
                                              noun("those")),
                                  function("subject")),
                           "subject"),
    };
    // The key is joined from 的 and K, so 他 要 的 正是 錢 is cut at 的正是, and K goes back in front of 錢
    // as one word. The choice of K is inside the once: when the clause before it cannot be read,
    // the rule fails without trying the other word.
    rules.rule("what clause before 的 正是 or 的 是") = {
        Role == "subject",
        Head == "",
        once({
            member1_2(K, {"正是", "是"}),
            is_verb(K, _),
            is_void("的", _),
            text_join("的", K, Key),
            searchkey1_0(Words, Key, Before, After),
        }),
        null_or_NPS_0(S, SH, "subject", Before, R1),
        vp_0(VP, SH, _, "predicator", R1, nil),
        NPs == sequence_of(what_structure(S, VP, "subject"), "subject"),
        Rest == cons(single(K), After),
    };
    // 就 is dropped together with 的 and not handed back, unlike 不 and 將 in the rules above. For 他 要
    // 的 就 是 錢 the search writes 是 錢 straight into Rest, and the check that it begins with 是 is
    // made inside the once, before the clause is read.
    rules.rule("what clause before 的 就 是") = {
        Role == "subject",
        once({
            is_adverb("就", _),
            is_verb("是", _),
            is_void("的", _),
            Head == "",
            searchkey1_0(Words, "的就", Before, Rest),
            Rest == cons(single("是"), _),
        }),
        null_or_NPS_0(S, SH, "subject", Before, R1),
        vp_0(VP, SH, _, "predicator", R1, nil),
        NPs == sequence_of(what_structure(S, VP, "subject"), "subject"),
    };
    // 他 所 說 的 也 是 ...: the adverbs and 是 stay for the caller.
    rules.rule("what clause before 的, adverbs and 是") = {
        in_list(Role, {"subject", "cls_subject"}),
        Head == "",
        is_verb("是", _),
        searchkeystr1_0(Words, "的", Before, Rest),
        !noun_or_adj_0(Rest),
        get_adverbs_0(_, "是", Rest, R1),
        R1 == cons(single("是"), _),
        null_or_NPS_0(S, SH, "subject", Before, R2),
        rid_of_suo_0(R2, R3),
        vp_0(VP, SH, MV, "predicator", R3, nil),
        MV != "是",
        NPs == np2s({what_structure(S, VP, Role)}, function(Role)),
    };
}

}  // namespace talmo::parser::bCEP7
