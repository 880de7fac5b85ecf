// Fallback frames of expectations, topics and question words: 預計 明天 到達, 談到 這個 問題,
// 你 哥哥 叫 什麼 名字, 你 喜歡 什麼 顏色, 從 北京 到 上海 有 多 遠.
#include "parser/fallback/opening_groups.h"

namespace talmo::parser::bCEP2 {
namespace {

// Reads expectations, topics, wishes and questions, and in many questions sets the question word
// before the clause it closes in Chinese. A rule tests its frame, passes the words each phrase
// leaves over to the next call, and gives the words after the frame to ph_parsing0_0, whose items
// follow its own. The builders what_name, plain_statement and how_wish hold nested terms that two
// rules share, while items makes a braced list a typed syntax list. The order of the rules matters
// where frames overlap, as with 的吧 and 吧.
Term<SyntList> items(std::initializer_list<Term<Synt>> elements) { return Term<SyntList>(elements); }

// 叫 什麼 名字: the predicative "name" with its attribute.
Term<Synt> what_name(const Term<Synt>& attribute, const Term<Text>& hint) {
    // The verb 叫 has no place in this term: 什麼 becomes the subject, a copula the verb, and "name"
    // with its attribute the predicative. The hint goes only into the modify of the attribute; the
    // noun is "name" for both callers.
    return sentence4(
        conjunction(""),
        adverbial(nil),
        word_np("什麼", "subject"),
        role_vp(vp_pd(advs(nil),
                      copula_verbs(),
                      items({predicative(np2s(
                          items({phrase(noun_phrase(adjs(items({attribute}), modify(hint)), noun("name")),
                                        function("pd_object"))}),
                          function("pd_object")))}),
                      adverbial(nil)),
                "predicator"));
}

}  // namespace

// The first rule stands apart from the others: it needs ph_parsing_flag to fail and exactly two
// words, and it gives a bare noun and adjective without reading on. A second word that is also a
// noun is refused, so two nouns in a row are not taken for this pair.
void add_expectation_topic_and_what(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    // In the rule for a question word after the question, H goes from phrase_nps_0 to ph_vp_0, so
    // the verb phrase is read with its subject known. 你 要 吃 點 什麼 gives X as 你 要 吃 點, X1 as 要 吃 點
    // and X2 as 點, which rid_of_dian must use up; any other word left there makes the rule fail.
    TextVar W, W1, W2, H, V, N, Q;
    // In the 可以 ... 嗎 rule the opening word is put back before X, so get_verbs0_0 sees 可以 進來 and
    // can take 可以 into the verb group. get_VP_rest1_0 stands outside once and Rest is tested after
    // it: a reading that leaves words over is refused, and another, if there is one, can be tried
    // before the commit.
    SenlistVar T, X, X1, X2, R, R2, Rest;
    // In the 認為 rule the inner clause is turned round. For 你 認為 最 好 的 方法 是 什麼, N is 你, V is 認為 and
    // T is 最 好 的 方法; NPs must use T up to its end and becomes the predicative, with 什麼 as the
    // subject.
    SyntVar VP, G, NP, NPs, Item;
    // More holds the items of the words after the frame. It is nil when no words are left, since
    // the opening rules answer an empty list with no items.
    SyntListVar Adjs, More;

    // Called from the full analysis on 價格 高: the noun and the adjective, nothing more.
    rules.rule("a noun and an adjective alone") = {
        Words == cons(single(W1), cons(single(W2), nil)),
        !ph_parsing_flag(),
        is_noun(W1, _),
        !has_noun_letter(W1, 'l'),
        is_adjective(W2, _),
        !is_noun(W2, _),
        commit,
        Result == items({noun(W1), adjective(W2)}),
    };
    // 預計 明天 到達: "It is expected that (it) arrives tomorrow".
    rules.rule("verb of expectation") = {
        Words == cons(single(W), R),
        once({
            member_0(W, {"預計", "預期", "預料"}),
            vp_begin(R),
            ph_vp_0(VP, _, "", "predicator", R, R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(phrase_list(items({eng("It is expected that"), VP})), More),
    };
    // The words directly after 估計 must be able to begin a verb phrase, or the rule fails and
    // leaves 估計 to later ones. R2, what the verb phrase did not take, is read on as further items.
    rules.rule("估計") = {
        Words == cons(single("估計"), R),
        once({
            vp_begin(R),
            ph_vp_0(VP, _, "", "predicator", R, R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(phrase_list(items({eng("It is expected that"), VP})), More),
    };
    // 可以 進來 嗎?: a yes-no question without a subject.
    rules.rule("可以 ... 嗎") = {
        Words == cons(single(W), T),
        once({
            is_question(),
            member_0(W, {"可以", "能"}),
            searchkeystr1_0(T, "嗎", X, R),
            is_adverb("嗎", _),
            phrase_end_0(R),
            get_verbs0_0(G, H, cons(single(W), X), X2),
        }),
        get_VP_rest1_0(VP, advs(nil), G, H, "", "predicator", X2, Rest),
        Rest == nil,
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence4(conjunction(""), adverbial(nil), no_subject(), vp2s(items({VP}), "predicator")),
                 More),
    };
    // 談到 這個 問題, ...: "talking about this problem, ...". The comma stays for the rest.
    rules.rule("topic opener") = {
        Words == cons(single(W), T),
        once({
            member_0(W, {"談及", "談到", "說到"}),
            searchkeystr_0(T, ",", X, R),
            get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", X, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(adverbial(items({adv(
                     adv_clause(
                         present_participle(W), adverbial(nil), np2s(nil, function("")), VP, preposition("")),
                     modify("predicator"))})),
                 More),
    };
    // 你 認為 最 好 的 方法 是 什麼: "what do you think the best way is".
    rules.rule("認為 ... 是 什麼") = {
        once({
            is_verb("是", _),
            is_noun("什麼", _),
            searchkeystr1_0(Words, "是什麼", X, R),
        }),
        phrase_end_0(R),
        once({
            one_adjs_0(Adjs, X, X1),
            noun_0(N, X1, X2),
            verb_0(V, X2, T),
            member_0(V, {"認為", "以為"}),
            phrase_nps_0(NPs, _, "pd_object", T, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(
                     adverbial(nil),
                     np2s(items({phrase(noun_phrase(adjs(Adjs, modify(N)), noun(N)), function("subject"))}),
                          function("subject")),
                     role_vp(vp1(advs(nil),
                                 plain_verb_group(V),
                                 np2s(items({phrase(sub_clause(conjunction(""),
                                                               adverbial(nil),
                                                               word_np("什麼", "subject"),
                                                               phrase(vp_pd(advs(nil),
                                                                            copula_verbs(),
                                                                            items({predicative(NPs)}),
                                                                            adverbial(nil)),
                                                                      function("predicator")),
                                                               preposition("")),
                                                    function("object"))}),
                                      function("object")),
                                 adverbial(nil)),
                             "predicator")),
                 More),
    };
    // 你 要 吃 點 什麼?: "what", then "do you want to eat".
    rules.rule("question word after the question") = {
        once({
            is_question(),
            member1_2(Q, {"什麼", "哪一種", "哪種"}),
            is_noun(Q, _),
            searchkeystr1_0(Words, Q, X, R),
            phrase_end_0(R),
            phrase_nps_0(NPs, H, "subject", X, X1),
            ph_vp_0(VP, V, H, "predicator", X1, X2),
            want_cons(V, VP),
            rid_of_dian(X2, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            list({noun(Q), sentence4(conjunction(""), adverbial(nil), NPs, vp2s(items({VP}), "predicator"))},
                 More),
    };
    // The list pattern fixes the first four words, each a plain word of its own, and R must then
    // end the phrase. W has to be an adjective that also carries the noun letter 'u', and it
    // becomes the attribute directly; the next rule reads a whole noun phrase before 叫 instead and
    // asks the same letter of its head H.
    rules.rule("adjective 叫 什麼 名字") = {
        Words == list({single(W), single("叫"), single("什麼"), single("名字")}, R),
        once({
            phrase_end_0(R),
            is_adjective(W, _),
            has_noun_letter(W, 'u'),
            Item == what_name(adj_ph(advs1(nil), adjective(W)), "name"),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 你 哥哥 叫 什麼 名字: "what is your brother's name".
    rules.rule("noun phrase 叫 什麼 名字") = {
        once({
            is_verb("叫", _),
            searchkeystr1_0(Words, "叫", X, T),
            T == list({single("什麼"), single("名字")}, R),
            phrase_end_0(R),
            phrase_np_0(NP, H, "object", X, nil),
        }),
        has_noun_letter(H, 'u'),
        ph_parsing0_0(R, More),
        Result ==
            cons(what_name(adj_phrase(preposition(""), preposition_object(NP), preposition("的")), "名字"),
                 More),
    };
}

namespace {

// A statement with the empty conjunction and no adverbials: sentence4("", [], NPs, [VP]).
Term<Synt> plain_statement(const Term<Synt>& subject, const Term<Synt>& verb_phrase) {
    // Both callers put the question word and its noun in front as separate items, so the object is
    // already outside this sentence. That is why they first check that the verb phrase is a vp0,
    // the form without an object slot.
    return sentence4(conjunction(""), adverbial(nil), subject, vp2s(items({verb_phrase}), "predicator"));
}
// 希望 ... 怎樣 ...: "how" with the wish and the clause as its object.
Term<Synt> how_wish(const Term<Synt>& subject, const Term<Text>& wish, const Term<Synt>& clause_subject,
                    const Term<Synt>& clause_vp) {
    // "how" is the conjunction of the outer sentence, while the inner clause has an empty one. So
    // 怎樣, which stands inside the clause in Chinese, opens the whole question, and the clause
    // becomes the object of the wish.
    return sentence4(
        conjunction("how"),
        adverbial(nil),
        subject,
        role_vp(vp1(advs(nil),
                    plain_verb_group(wish),
                    np2s(items({phrase(
                             sub_clause(
                                 conjunction(""), adverbial(nil), clause_subject, clause_vp, preposition("")),
                             function("object"))}),
                         function("object")),
                    adverbial(nil)),
                "predicator"));
}
// 從 A 到 B: the prepositional adverbial of "from" or "to".
Term<Synt> from_to(const Term<Text>& preposition_word, const Term<Synt>& noun_phrase_item) {
    // The word found between the two places does not reach this call: 到, 至, 離 and 距 are all
    // accepted by the rule and all give "to".
    return adv(prep_item(preposition_word, preposition_object(noun_phrase_item)), modify("Verb"));
}

}  // namespace

// Most frames here must close the phrase, so phrase_end_0 is asked of the words left over; without
// it 什麼 顏色 would also match in the middle of a longer phrase. Two rules do without it: the
// distance question ends with ques_adj, and the relative clause needs a verb phrase to follow.
void add_question_words_and_tags(Rules<ph_parsing0_0> rules) {
    auto [Words, Result] = rules.arguments();
    // In the first rule 究竟 你 想 買 的 是 什麼 書 gives W as 究竟, X as 你 想 買, Q as 什麼 and Y as 書. The
    // subject 你 leaves X1 as 想 買, and W is put before it, so the adverb is read with the verb and
    // not before the subject.
    TextVar W, Q, H, H1, H2, P, D, N, V, C;
    // The numbered lists follow the distance question step by step. From 北京 到 上海 有 多 遠, T1 starts
    // at 到, T2 at 上海 and T3 at 有; with no adverbs to skip T4 is the same, T5 is 多 遠 and T6 is 遠,
    // which ques_adj takes.
    SenlistVar T, T0, T1, T2, T3, T4, T5, T6, X, X1, Y, Y1, After, R, R2, From;
    // With an intention as the subject, searchkeystr_0 leaves 是 at the head of T, so VP2 is read
    // with its verb: 要 學好 中文 是 不 容易 的 gives X as 學好 中文 and T as 是 不 容易 的. The opening 要 gets no
    // term of its own; the infinitive stands for it.
    SyntVar NP, NP1, NP2, NPs, VP, VP1, VP2, VPs, Item, A;
    // In the relative clause rule 參加 會議 的 各位 代表 請 坐 gives X as 會議, Mods from 各位, N as 代表 and R as
    // 請 坐. The clause A goes in front of Mods, and 請 坐 is read as items of its own. The tests are
    // not in once, so other answers to them can be tried until the commit.
    SyntListVar Mods, More;

    // 究竟 你 想 買 的 是 什麼 書?: "what book", then "do you want to buy after all".
    rules.rule("question word and a noun after 的是") = {
        Words == cons(single(W), T),
        once({
            is_question(),
            is_adverb(W, _),
            member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的"}),
            is_void("的", _),
            is_verb("是", _),
            searchkeystr1_0(T, "的是", X, After),
            After == cons(single(Q), Y),
            simple_np_0(NP, _, "object", Y, R),
            phrase_end_0(R),
        }),
        once({
            simple_nps_0(NPs, H, "subject", X, X1),
            simple_vp_0(VP, _, H, "predicator", cons(single(W), X1), nil),
            VP == phrase(vp0(_, _, _), _),
        }),
        ph_parsing0_0(R, More),
        Result == list({adjective(Q), NP, plain_statement(NPs, VP)}, More),
    };
    // 從 北京 到 上海 有 多 遠?: "how far is it from Beijing to Shanghai".
    rules.rule("how far from A to B") = {
        rid_of_cong_0(Words, From),
        once({
            is_question(),
            simple_np_0(NP1, H1, "Preposition Object", From, T1),
            has_noun_letter(H1, 'm'),
            T1 == cons(single(P), T2),
            member_0(P, {"到", "至", "離", "距"}),
        }),
        once({
            simple_np_0(NP2, H2, "Preposition Object", T2, T3),
            has_noun_letter(H2, 'm'),
            get_adverbs0_0(_, T3, T4),
            rid_of_you(T4, T5),
            T5 == cons(single(D), T6),
            member_0(D, {"多", "多少"}),
        }),
        ques_adj(T6, R),
        ph_parsing0_0(R, More),
        Result == cons(phrase_list(items({eng("how far is it"),
                                          adverbial(items({from_to("from", NP1), from_to("to", NP2)}))})),
                       More),
    };
    // 你 喜歡 什麼 顏色?: "what colour", then "do you like".
    rules.rule("question word and a noun at the end") = {
        once({
            is_question(),
            member1_2(Q, {"什麼", "哪一種", "哪種", "什麼樣的", "多大", "多少"}),
            is_adjective(Q, _),
            searchkeystr1_0(Words, Q, X, After),
            After == cons(single(N), R),
            is_noun(N, _),
            phrase_end_0(R),
        }),
        once({
            simple_nps_0(NPs, H, "subject", X, X1),
            simple_vp_0(VP, _, H, "predicator", X1, nil),
            VP == phrase(vp0(_, _, _), _),
        }),
        ph_parsing0_0(R, More),
        Result ==
            list({phrase(noun_phrase(adjs(items({adj_ph(advs1(nil), adjective(Q))}), modify(N)), noun(N)),
                         function("object")),
                  plain_statement(NPs, VP)},
                 More),
    };
    // 想 看 一下: "want to see".
    rules.rule("想, a verb and 一下") = {
        Words == list({single("想"), single(V)}, T),
        once({
            is_verb(V, _),
            adverb_0("一下", T, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(
                phrase(vp1(advs(nil),
                           plain_verb_group("想"),
                           np2s(items({infinitive(role_vp(vp0(advs(nil), plain_verb_group(V), adverbial(nil)),
                                                          "inf_predicator"),
                                                  function("object"))}),
                                function("object")),
                           adverbial(nil)),
                       function("predicator")),
                More),
    };
    // 要 學好 中文 是 不 容易 的: "to learn Chinese well is not easy".
    rules.rule("an intention as the subject of 是") = {
        Words == cons(single(W), T0),
        once({
            member_0(W, {"要", "想", "要想"}),
            is_verb("是", _),
            searchkeystr_0(T0, "是", X, T),
            simple_vp_0(VP1, _, "", "inf_predicator", X, nil),
        }),
        once({
            ph_vp_0(VP2, _, "inf_np", "predicator", T, R),
            phrase_end_0(R),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(sentence(adverbial(nil),
                          np2s(items({infinitive(vp2s(items({VP1}), "inf_predicator"), function("subject"))}),
                               function("subject")),
                          vp2s(items({VP2}), "predicator")),
                 More),
    };
    // 這 是 你 的 吧?: "this is yours, isn't it".
    rules.rule("statement and 的吧") = {
        once({
            is_question(),
            noun_or_adj_0(Words),
            searchkey1_0(Words, "的吧", X, R),
            is_adverb("吧", _),
            is_void("的", _),
            phrase_end_0(R),
            simple_nps_0(NPs, H, "subject", X, X1),
            ph_vps_0(VPs, _, H, "predicator", X1, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase_list(items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("isn't it")})), More),
    };
    // This comes after the rule for 的吧, so a 的 before 吧 is first tried as part of the closing.
    // ph_vps_0 must end at nil, which means the subject and verb phrases have to use every word
    // before 吧: 他 是 老師 吧 gives 他 and then 是 老師.
    rules.rule("statement and 吧") = {
        once({
            is_question(),
            noun_or_adj_0(Words),
            searchkey1_0(Words, "吧", X, R),
            is_adverb("吧", _),
            phrase_end_0(R),
            simple_nps_0(NPs, H, "subject", X, X1),
            ph_vps_0(VPs, _, H, "predicator", X1, nil),
        }),
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase_list(items({sentence(adverbial(nil), NPs, VPs), comma(","), eng("isn't it")})), More),
    };
    // 希望 我們 怎樣 做?: "how do you wish we do it"; the hearer is the subject put in.
    rules.rule("wish and how, hearer understood") = {
        Words == cons(single(W), T0),
        once({
            is_question(),
            noun_or_adj_0(T0),
            member_0(W, {"希望", "想要", "期望", "願意"}),
            member1_2(C, {"怎樣", "如何", "怎麼"}),
            is_conj(C, _),
            searchkeystr1_0(T0, C, X, T),
            simple_nps_0(NPs, H, "subject", X, nil),
        }),
        once({
            ph_vp_0(VP, _, H, "cls_predicator", T, R),
            phrase_end_0(R),
            add_first_new(is_noun("你", "you")),
            add_first_new(noun_property0("你", "ju")),
            Item == how_wish(word_np("你", "subject"), W, NPs, VP),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // Here the subject P is in the input and must be one of the listed pronouns. The rule above
    // puts in a 你 that the words may lack, so it adds the noun facts for 你 itself, and only after
    // the verb phrase and the phrase end have been accepted.
    rules.rule("wish and how, with a subject") = {
        Words == list({single(P), single(W)}, T0),
        once({
            is_question(),
            noun_or_adj_0(T0),
            member_0(P, {"你", "您", "你們", "他", "他們", "她", "她們"}),
            member_0(W, {"希望", "想要", "期望", "願意"}),
            member1_2(C, {"怎樣", "如何", "怎麼"}),
            is_conj(C, _),
            searchkeystr1_0(T0, C, X, T),
            simple_nps_0(NPs, H, "subject", X, nil),
        }),
        once({
            ph_vp_0(VP, _, H, "predicator", T, R),
            phrase_end_0(R),
            Item == how_wish(word_np(P, "subject"), W, NPs, VP),
        }),
        ph_parsing0_0(R, More),
        Result == cons(Item, More),
    };
    // 參加 會議 的 各位 代表 請 坐: the relative clause is the first attribute of the subject.
    rules.rule("relative clause before a subject") = {
        Words == cons(single(W), T0),
        has_noun_letter(W, 'C'),
        is_verb(W, _),
        is_void("的", _),
        searchkeystr1_0(T0, "的", X, Y),
        ph_adjs_c_0(Mods, "subject", Y, Y1),
        noun_0(N, Y1, R),
        has_noun_letter(N, 'l'),
        vp_begin(R),
        get_VP_rest1_0(VP, advs(nil), plain_verb_group(W), W, "", "predicator", X, nil),
        adj_clause_constraint_0(
            sub_clause(
                conjunction(""), modify("Noun"), np2s(nil, function("subject")), VP, preposition("的")),
            Y1,
            A),
        commit,
        ph_parsing0_0(R, More),
        Result ==
            cons(phrase(noun_phrase(adjs(cons(A, Mods), modify(N)), noun(N)), function("subject")), More),
    };
}

}  // namespace talmo::parser::bCEP2
