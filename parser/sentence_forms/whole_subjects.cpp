// Whole sentences with a special subject: a what-clause before 不是, an infinitive before a
// degree word and an adjective, a relative clause on a verb of letter J, a participle subject
// (handed on to its own continuation), places with 有, ranges with 從 … 到, and the fixed
// frames … 的 , 是 …, 怎樣 and 用 … 寫 的.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

// Builds English-ordered trees for sentences whose subject is a clause, an infinitive or a
// participle, or whose frame is fixed by words such as 請 or 從 … 到. A typical rule checks that its
// key word has the needed part of speech, splits Words there and parses both sides, with nil
// forcing a side to be used up. The incoming adverbial is either placed in the tree, extended
// through L and L2 by app_adverbial, or required to be empty. The participle rule reads only the
// subject and hands it with the remaining words to ph_sentence_c1, which sets Tree and Rest.
void add_special_subjects(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    TextVar D, A, V, N, H, H1, H2, C, P, K;
    SenlistVar Before, After, B2, A2, A1, W1, W2, W3;
    SyntVar VP1, VP2, VPs, S, NP, NPs, NP1, NP2, VP, O1, O2;
    SyntListVar Mods, L, L2, Items;

    // 他 說 的 並 不是 真話: "what he said is not the truth".
    rules.rule("what … is not") = {
        once({
            is_adverb("不", _),
            is_verb("是", _),
            searchkeystr1_0(Words, "不是", Before, After),
            searchkeystr1_0(Before, "的", B2, A2),
            get_adverbs0_0(_, A2, nil),
            adv_VP_0(VP1, "what", _, "predicator", B2, nil),
        }),
        adv_VP_0(VP2, "", _, "predicator", plain_words({"不", "是"}, After), Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial,
                         np2s({phrase(phrase_list({word_np("what", "subject"), vp2s({VP1}, "predicator")}),
                                      function("subject"))},
                              function("subject")),
                         vp2s({VP2}, "predicator")),
    };
    // 學 好 英語 , 非常 重要: "to learn English well is very important".
    rules.rule("a verb phrase, a comma and a degree adjective") = {
        Adverbial == adverbial(nil),
        vp_begin(Words),
        searchkeystr1_0(Words, ",", Before, After),
        After == cons(single(D), A1),
        member_0(D, {"很", "非常", "十分", "萬分"}),
        adjective_0(A, A1, Rest),
        phrase_end_0(Rest),
        rid_of_auxiliary(Before, B2),
        adv_VPS_0(VPs, _, "", "predicator", B2, nil),
        Tree == sentence(adverbial(nil),
                         np2s({infinitive(VPs, function("subject"))}, function("subject")),
                         role_vp(vp_pd(advs(nil),
                                       copula_verbs(),
                                       {predicative(adjs({adj_ph(advs1({adverb(D)}), adjective(A))},
                                                         modify("Subject")))},
                                       adverbial(nil)),
                                 "predicator")),
    };
    // The first verb is only looked at to choose the rule; Before is then parsed from its start,
    // so that verb belongs to the participle subject S, and VP1 must use up the remaining words
    // before 的. The exclusion of 利用 has to follow verb_0, because the negated test needs V already
    // bound. W2, the words after the noun N, is read twice: first as a look-ahead, where
    // get_pre_adj_0 must reach the phrase end, then by adv_VP_0 as the main predicate with N as
    // its head. cons puts the clause ahead of the noun's other modifiers.
    rules.rule("relative clause on a verb of letter J") = {
        verb_0(V, Words, _),
        has_letter("verb", V, 'J'),
        !member_0(V, {"利用"}),
        searchkey1_0(Words, "的", Before, After),
        adjs_c_0(Mods, After, W1),
        noun_0(N, W1, W2),
        get_pre_adj_0(_, _, W2, W3),
        phrase_end_0(W3),
        participle_nps_0(S, "subject", Before, A2),
        vp_0(VP1, "participle_np", _, "predicator", A2, nil),
        adv_VP_0(VP2, N, _, "predicator", W2, Rest),
        Tree == sentence(Adverbial,
                         np2s({phrase(noun_phrase(adjs(cons(adj_ph(sub_clause(conjunction("that"),
                                                                              modify("Noun"),
                                                                              S,
                                                                              VP1,
                                                                              preposition("的")),
                                                                   modify("Noun")),
                                                            Mods),
                                                       modify(N)),
                                                  noun(N)),
                                      function("subject"))},
                              function("subject")),
                         vp2s({VP2}, "predicator")),
    };
    // 你 請 小心: "you, please be careful"; what 請 asks for is read as 請 小心 is, a request.
    rules.rule("a person, 請 and a verb phrase") = {
        is_noun("請", _),
        searchkey1_0(Words, "請", Before, After),
        np0_0(NP, "object", H, Before, W1),
        has_noun_letter(H, 'u'),
        get_comma_0(W1, nil),
        vp_0(VP, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({Adverbial,
                             NP,
                             comma(","),
                             sentence(adverbial(nil), word_np("請", "subject"), vp2s({VP}, "predicator"))}),
    };
    // 這 件 事 還是 你 合適: "as to this matter, you are still more suitable".
    rules.rule("as to … 還是") = {
        Adverbial == adverbial(L),
        is_adverb("還是", _),
        searchkeystr1_0(Words, "還是", Before, After),
        np0_0(NP, "Preposition Object", _, Before, nil),
        nps0_0(NPs, _, "subject", After, W1),
        get_de_0(W1, W2),
        adjective_0(A, W2, Rest),
        phrase_end_0(Rest),
        app_adverbial(
            L, {adv(prep_item("as to", np2s({NP}, function("Preposition Object"))), modify("Verb"))}, L2),
        Tree == sentence(adverbial(L2),
                         NPs,
                         role_vp(vp_pd(advs(nil),
                                       copula_verbs(),
                                       {predicative(adjs({adj_ph(advs1({adverb("還是")}), adjective(A))},
                                                         modify("Subject")))},
                                       adverbial(nil)),
                                 "predicator")),
    };
    // The second match on After only peeks, so 有位 stays in the words that nps0_0 reads as the
    // subject. 還 stands before the subject but belongs to the predicate, so it is put back in
    // front of what follows the subject: 還 有位 老師 要 來 gives After 有位 老師 要 來 and W1 要 來, and the
    // verb phrase parse receives 還 要 來. Without this step 還 would vanish, because the tree is
    // built from Adverbial, NPs and VP alone. H carries the head of the subject over to the verb
    // phrase parse.
    rules.rule("還 有位") = {
        Words == cons(single("還"), After),
        After == cons(single("有位"), _),
        nps0_0(NPs, H, "subject", After, W1),
        adv_VPS_0(VP, _, H, "predicator", cons(single("還"), W1), Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial, NPs, VP),
    };
    // 學習 英語 很 重要: "learning English is important".
    rules.rule("participle subject") = {
        once({
            participle_prior(Words),
            participle_nps_0(S, "subject", Words, W1),
            get_comma_0(W1, W2),
            vp_begin(W2),
            participle_np_constraint(W2),
        }),
        participle_np_cond(W2),
        ph_sentence_c1(Adverbial, S, "participle_np", Tree, W2, Rest),
    };
    // The frame around the verb phrase is read as a single verb 有必要, and what stood inside it
    // moves behind as an infinitive object: 有 去 的必要 gives Before 去 and a tree of "it", 有必要 and the
    // infinitive of 去. The subject "it" is supplied because 有 has to be the first word, so a
    // sentence with its own subject in front does not match here. The joined verb is made up by
    // this rule, so its English "be necessary" is added as a fact; that step comes last and runs
    // only when everything before it has succeeded.
    rules.rule("有 … 的必要") = {
        Words == cons(single("有"), After),
        is_noun("必要", _),
        searchkeystr1_0(After, "的必要", Before, Rest),
        phrase_end_0(Rest),
        vp_0(VP, "", _, "predicator", Before, nil),
        Tree == sentence(Adverbial,
                         word_np("it", "subject"),
                         role_vp(vp1(advs(nil),
                                     verbs({verb("有必要")}, "有必要"),
                                     np2s({infinitive(vp2s({VP}, "predicator"), function("object"))},
                                          function("object")),
                                     adverbial(nil)),
                                 "predicator")),
        add_last_new(is_verb("有必要", "be necessary")),
    };
    // 北京 有 一 位 老師 來 了: "in Beijing a teacher came".
    rules.rule("a place, 有 and a person") = {
        Adverbial == adverbial(L),
        member1_2(V, {"共有", "有"}),
        is_verb(V, _),
        searchkeystr1_0(Words, V, Before, After),
        np_0(NP1, "Preposition Object", H1, Before, nil),
        has_noun_letter(H1, 'm'),
        np_0(NP2, "subject", H2, After, W1),
        has_noun_letter(H2, 'u'),
        adv_VPS_0(VP, _, H2, "predicator", W1, Rest),
        phrase_end_0(Rest),
        app_adverbial(
            L, {adv(prep_item("在", np2s({NP1}, function("Preposition Object"))), modify("Verb"))}, L2),
        Tree == sentence(adverbial(L2), np2s({NP2}, function("subject")), VP),
    };
    // The sentence holds no verb, so 是 is supplied and the whole range becomes its object. 到 is
    // searched only in the words after 從, so an earlier 到 does not count: 會議 從 三點 到 五點 splits into
    // 會議, 三點 and 五點, and is accepted if the head of the subject carries the letter g. The subject
    // and the starting point must use up their parts, while the end point may leave Rest, which
    // then has to be a phrase end. participle_or_np lets either limit be an activity as well as a
    // noun phrase.
    rules.rule("subject, 從 … 到 …") = {
        is_preposition("從", _),
        is_preposition("到", _),
        searchkeystr1_0(Words, "從", Before, After),
        searchkeystr1_0(After, "到", B2, A2),
        np_0(NP, "subject", H, Before, nil),
        has_noun_letter(H, 'g'),
        participle_or_np(O1, "object", _, B2, nil),
        participle_or_np(O2, "object", _, A2, Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial,
                         np2s({NP}, function("subject")),
                         role_vp(vp1(advs(nil),
                                     verbs({verb("是")}, "是"),
                                     np2s({phrase(phrase_list({preposition("從"), O1, preposition("到"), O2}),
                                                  function("object"))},
                                          function("object")),
                                     adverbial(nil)),
                                 "predicator")),
    };
    // 他 要 的 , 是 錢: "what he wants is that money". Once read, nothing else is tried.
    rules.rule("… 的 , 是 …") = {
        is_verb("是", _),
        searchkeystr1_0(Words, "的,", Before, After),
        After == cons(single("是"), A2),
        check_np(A2),
        null_or_NPS_0(NP, H, "subject", Before, W1),
        rid_of_suo_0(W1, W2),
        adv_VP_0(VP, H, _, "predicator", W2, nil),
        ph_parsing1(A2, Items),
        Rest == nil,
        commit,
        Tree == phrase_list(list({Adverbial, eng("what"), NP, VP, eng("is that")}, Items)),
    };
    // The result is a bare "how" clause with the function object and no main clause around it. The
    // conjunction moves from behind the subject to the front: 你 怎樣 學習 英語 gives Before 你 and After
    // 學習 英語, read as "how you learn English". Between subject and conjunction only an optional
    // comma may stand. Adverbial must be empty, since the tree has no place for it and it would be
    // lost. The once keeps one reading per conjunction; the choice of C lies outside it, so 如何 can
    // still be tried after 怎樣 has failed.
    rules.rule("怎樣 or 如何 clause") = {
        Adverbial == adverbial(nil),
        member1_2(C, {"怎樣", "如何"}),
        is_conj(C, _),
        once({
            searchkey1_0(Words, C, Before, After),
            nps0_0(NP, _, "cls_subject", Before, W1),
            get_comma_0(W1, nil),
            vp_0(VP, "", _, "cls_predicator", After, Rest),
        }),
        phrase_end_0(Rest),
        Tree == phrase_list({phrase(sub_clause(conjunction("how"), adverbial(nil), NP, VP, preposition("")),
                                    function("object"))}),
    };
    // 請 你 坐: "please sit down".
    rules.rule("請 你 and a verb phrase") = {
        Adverbial == adverbial(nil),
        Words == cons(single("請"), cons(single(P), After)),
        member_0(P, {"你", "你們"}),
        once({verb_0(_, After, _)}),
        adv_VP_0(VP, "", _, "predicator", After, Rest),
        phrase_end_0(Rest),
        Tree == sentence(adverbial(nil), word_np("請", "subject"), vp2s({VP}, "predicator")),
    };
    // 用 電腦 寫 的 文章 很 多: "the articles written with a computer are many".
    rules.rule("用 … 寫 的 and a noun as subject") = {
        Words == cons(single("用"), After),
        member1_2(V, {"寫", "列印", "製造", "做"}),
        is_verb(V, _),
        text_join(V, "的", K),
        searchkey1_0(After, K, Before, A2),
        noun_or_adj_0(A2),
        nps0_0(NPs, _, "Preposition Object", Before, nil),
        adjs_c_0(Mods, A2, W1),
        noun_0(N, W1, W2),
        adv_VPS_0(VP, _, N, "predicator", W2, Rest),
        Tree ==
            sentence(
                Adverbial,
                np2s({phrase(
                         noun_phrase(
                             adjs(cons(adj_phrase(preposition(""),
                                                  np2s({participle_np(phrase(vp0(advs({prep_item("用", NPs)}),
                                                                                 verbs({verb(V)}, V),
                                                                                 adverbial(nil)),
                                                                             function("cls_predicator")),
                                                                      function("Preposition Object"))},
                                                       function("Preposition Object")),
                                                  preposition("的")),
                                       Mods),
                                  modify(N)),
                             noun(N)),
                         function("subject"))},
                     function("subject")),
                VP),
    };
}

}  // namespace talmo::parser::bCEP0
