// What follows a subject that the fallback analysis has read, second part: questions with 什麼,
// 怎麼辦, 能否 and 是否, requests with 請, exclamations with 好 and 多, what the subject did or
// said being right, and a word of quantity after the subject.
#include "parser/fallback_support/subject_continuations.h"

namespace talmo::parser::bCEP2 {
namespace {

// "what" the subject did with V, as a subject clause.
Term<Synt> what_was_done(const Term<Synt>& subject, const Term<Text>& verb_word) {
    // The verb phrase is a vp0, which has no place for an object, because "what" stands for the
    // thing done. With subject 他 and verb 做 the clause reads "what", 他, 做. Its predicate is marked
    // "cls_predicator", not "predicator" as in a main clause, and the whole is marked as a subject
    // twice, as a function and as a role, so that it can stand as the first argument of statement.
    return in_role(phrase(sub_clause(conjunction("what"),
                                     adverbial(nil),
                                     subject,
                                     phrase(vp0(advs(nil), plain_verb_group(verb_word), adverbial(nil)),
                                            function("cls_predicator")),
                                     preposition("")),
                          function("subject")),
                   "subject");
}
// ... is right: the copula and an adjective with its adverbs.
Term<Synt> is_adjective_vp(const Term<Synt>& adverbs, const Term<Text>& adjective_word) {
    // The adjective may be an English word given outright, such as "right" for 對, or the Chinese
    // word matched in the sentence. Both go into adjective() unchanged. Callers wrap the adverbs
    // in advs1, with nil when there is no adverb.
    return be_vp({predicative(adjs({adj_ph(adverbs, adjective(adjective_word))}, modify("object")))});
}
// 是 alone as the predicate.
Term<Synt> bare_be() {
    // Both exclamation rules put the adjective in front of the statement, so the copula takes no
    // predicative here. With one, the adjective would be said twice.
    return pred(phrase(vp0(advs(nil), copula_verbs(), adverbial(nil)), function("predicator")));
}

// The two 請 rules share this list but use it differently. The rule with 來 or 去 already has the
// word and tests whether it is in the list; the other draws candidates from the list and searches
// the sentence for them. A word added here widens both rules.
Term<Strlist> meal_verbs() { return {"吃", "喝", "飲", "用", "參加", "赴宴"}; }

// The rules of this group share one shape. They match the start of Words, which begins after the
// subject, hand the unread rest to ph_parsing0_0 to get More, and bind Result to their own items
// placed before More. A rule that passed on the wrong rest would lose words or read them twice.
void add_questions(Rules<ph_parsing0_c> rules) {
    // Subject is the phrase already built, and Head is its head word as text, which the
    // noun-letter tests and subject_constraint_0 need. Words is the input still to be read, and
    // Result is the list of items that the rule has to bind.
    auto [Subject, Head, Result, Words] = rules.arguments();
    TextVar X, V, W, E, NHead;
    // The numbered variables are successive rests: a matcher reads from one and leaves the
    // remainder in the next. In 怎能 說 這 話, R1 is 說 這 話, R2 is 這 話, and R3 is empty once the noun
    // phrase is read. Before and After are instead the two sides of a word that was searched for.
    SenlistVar Rest, Before, After, R1, R2, R3, R4;
    SyntVar VPs, VP, NPs, Verbs;
    SyntListVar More;

    // 這 是 什麼: "what is this?"
    rules.rule("是 什麼") = {
        once({Words == list({single("是"), single("什麼")}, Rest), phrase_end_0(Rest)}),
        ph_parsing0_0(Rest, More),
        Result == cons(statement(in_role(bare_noun_phrase("什麼", "subject"), "subject"),
                                 be_vp({predicative(Subject)})),
                       More),
    };
    // 他 不 來 怎麼辦: "if he does not come, what shall we do?"
    rules.rule("怎麼辦 closing a question") = {
        once({
            is_question(),
            member1_2(X, {"咋辦", "怎麼辦", "該怎麼辦"}),
            is_adverb(X, _),
            searchkeystr1_0(Words, X, Before, After),
            phrase_end_0(After),
            ph_vps_0(VPs, _, Head, "predicator", Before, R1),
            get_comma_0(R1, nil),
        }),
        ph_parsing0_0(After, More),
        Result == cons(eng("if"), cons(statement(Subject, VPs), cons(comma(","), cons(adverb(X), More)))),
    };
    // The sentence has no word for "if", so the rule supplies the conjunction itself and turns the
    // subject and its verb phrase into an adverbial clause. What shows the clause boundary is the
    // noun after the verb phrase, which must have the letter 'u'. The adjectives and that noun are
    // read from R2 as a look-ahead: R2, not R3, goes on to ph_parsing0_0, so the noun is still
    // there to open the next clause.
    rules.rule("不 解釋 before a person") = {
        once({
            Words == list({single("不"), single(V)}, R1),
            member_0(V, {"解釋", "說明"}),
            subject_constraint_0(Head, V),
            get_VP_rest2_0(VP,
                           advs(nil),
                           verbs({auxiliary("不"), advs(nil), verb(V), adverb("")}, V),
                           V,
                           Head,
                           "adv_predicator",
                           R1,
                           R2),
            one_adjs_0(_, R2, R3),
            noun_0(NHead, R3, _),
            has_noun_letter(NHead, 'u'),
        }),
        ph_parsing0_0(R2, More),
        Result ==
            cons(advl(adv_clause(conjunction("if"), adverbial(nil), Subject, VP, preposition("")), "Verb"),
                 More),
    };
    // 你 怎能 說 這 話: the pieces stand side by side.
    rules.rule("怎能 before a verb") = {
        once({
            Words == cons(single(W), R1),
            member_0(W, {"怎能", "怎會", "怎麼能", "怎麼會"}),
            verb_0(V, R1, R2),
            is_verb(V, E),
            null_or_NPS0_0(NPs, _, "object", R2, R3),
        }),
        ph_parsing0_0(R3, More),
        Result == cons(conjunction(W), cons(Subject, cons(eng(E), cons(NPs, More)))),
    };
    // 能否 is one word that both asks and says "can". The rule therefore keeps it as the conjunction
    // and also puts the auxiliary 能 into the verb group by hand. For 他 能否 來, R1 is 來, V is 來, and
    // the group becomes 能 來. The verb is read first because get_VP_rest1_0 starts from what
    // follows it.
    rules.rule("能否 in a question") = {
        once({
            Words == cons(single("能否"), R1),
            is_question(),
            verb_0(V, R1, R2),
            get_VP_rest1_0(VP,
                           advs(nil),
                           verbs({auxiliary("能"), advs(nil), verb(V), adverb("")}, V),
                           V,
                           Head,
                           "predicator",
                           R2,
                           R3),
            phrase_end_0(R3),
        }),
        ph_parsing0_0(R3, More),
        Result ==
            cons(sentence4(conjunction("能否"), adverbial(nil), Subject, vp2s({VP}, "predicator")), More),
    };
    // Unlike 能否, the word 是否 leaves nothing in the result: question gets an empty text as its
    // conjunction. VPs is already a finished predicate from ph_vps_0, so it is passed on without
    // the vp2s wrapper that the 能否 rule needs for its single verb phrase.
    rules.rule("是否 in a question") = {
        once({
            Words == cons(single("是否"), R1),
            is_question(),
            vp_begin(R1),
            ph_vps_0(VPs, _, Head, "predicator", R1, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(question("", Subject, VPs), More),
    };
    // 三 天 需要 完成: "the work is to be finished in three days".
    rules.rule("a time subject before 需要") = {
        once({
            has_noun_letter(Head, 'a'),
            Words == cons(single(W), _),
            member_0(W, {"需要", "需"}),
            get_verbs0_0(Verbs, V, Words, R1),
            get_VP_rest1_0(VP, advs(nil), Verbs, V, "", "predicator", R1, R2),
        }),
        ph_parsing0_0(R2, More),
        Result ==
            cons(sentence(
                     advl(framed("在", Subject, ""), "predicator"), no_subject(), vp2s({VP}, "predicator")),
                 More),
    };
    // 你 有 沒有 去 , ...: the question ends at the comma.
    rules.rule("a question ending at a comma") = {
        once({
            is_question(),
            vp_begin(Words),
            searchkeystr_0(Words, ",", Before, After),
            comma_conj_cons(Before, After),
            ph_vp_0(VP, _, Head, "predicator", Before, nil),
        }),
        ph_parsing0_0(After, More),
        Result == cons(statement(Subject, vp2s({VP}, "predicator")), More),
    };
}

// Rules here end in one of three ways. Most hand the rest to ph_parsing0_0; the last one builds
// the complete result itself; and the rule for 請 with 來 or 去 rewrites the words and starts again
// through ph_parsing0_c with the same Subject, Head and Result. That rule must add its entries for
// 邀請 before starting again, since the new word list contains 邀請 in place of 請.
void add_exclamations_and_requests(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    TextVar W, Adj, X, V, Adv, Verb, NHead, Closing, C, NPHead;
    // Two rules build a new word list. 請 你 來 吃 飯 gives Before 你 and After 吃 飯, so NewWords is 邀請 你
    // 吃 飯, without 來. 明天 能否 來 gives Taken 明天 and R2 來, so NW is 明天 來. Without that join, ph_vps_0
    // would not see the adverbials, which were read before the conjunction.
    SenlistVar R1, R2, R3, R4, R5, R6, Before, After, After2, NewWords, NW, Taken;
    // In the 對 rule the roles change over. NPs, the noun phrase after 對, becomes the subject of
    // 希望, while the Subject already read becomes the object of the second verb, Verbs. The
    // constraints follow the new roles: Head is tested as the object of V, and NPHead as the
    // subject of 希望.
    SyntVar NP, VP, VPs, Verbs, NPs;
    SyntListVar More;

    // 風景 好 美 啊: "how beautiful the scenery is".
    rules.rule("好 and an adjective") = {
        once({
            Words == list({single(W), single(Adj)}, R1),
            member_0(W, {"好", "真", "多"}),
            is_adjective(Adj, _),
            rid_of_exclama(R1, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result ==
            cons(predicative(adjs({adj_ph(advs({adverb("how")}), adjective(Adj))}, function("predicative"))),
                 cons(statement(Subject, bare_be()), More)),
    };
    // 我 請 你 來 吃飯: 請 is read as 邀請 "invite".
    rules.rule("請, 來 and a verb of eating") = {
        once({
            Words == cons(single("請"), R1),
            member1_2(X, {"來", "去"}),
            is_verb(X, _),
            noun_or_adj_0(R1),
            searchkeystr1_0(R1, X, Before, After),
            After == cons(single(V), _),
            in_list(V, meal_verbs()),
        }),
        add_first_new(is_verb("邀請", "invite")),
        add_first_new(vt("邀請")),
        add_first_new(noun_property0("邀請", "c")),
        join_lists<Sen>(cons(single("邀請"), Before), After, NewWords),
        ph_parsing0_c(Subject, Head, Result, NewWords),
    };
    // In 我 請 朋友 吃 飯, V is 吃, Before is 朋友 and After is 飯. Before has to be a noun phrase to its
    // last word, as the nil shows, so other words between 請 and the verb make the rule fail. The
    // verb phrase is built from V and After, because the search has already removed the verb. 朋友
    // becomes the object of 邀請, and 吃 飯 its complement.
    rules.rule("請, a noun phrase and a verb of eating") = {
        once({
            Words == cons(single("請"), R1),
            member1_2(V, meal_verbs()),
            is_verb(V, _),
            searchkeystr1_0(R1, V, Before, After),
            simple_np_0(NP, _, "object", Before, nil),
        }),
        once({
            get_VP_rest2_0(VP, advs(nil), plain_verb_group(V), V, Head, "predicator", After, R2),
            phrase_end_0(R2),
        }),
        add_first_new(is_verb("邀請", "invite")),
        ph_parsing0_0(R2, More),
        Result ==
            cons(
                statement(
                    Subject,
                    pred(phrase(
                        vp_oc(advs(nil), plain_verb_group("邀請"), in_role(NP, "object"), complex_object(VP)),
                        function("predicator")))),
                More),
    };
    // The comma between subject and predicate is read but not put into the result, so the question
    // comes out as one clause. The verb phrases may be followed by more text, provided R2 is at a
    // phrase end.
    rules.rule("a question going on after a comma") = {
        once({
            Words == cons(single(","), R1),
            is_question(),
            ph_vps_0(VPs, _, Head, "predicator", R1, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(question("", Subject, VPs), More),
    };
    // 你 明天 能否 來: the adverbials stand again before the verb phrases.
    rules.rule("a question conjunction after adverbials") = {
        once({
            is_question(),
            !is_adjective("多大", _),
            bCEP0::get_adv_or_aux(Taken, Words, R1),
            bCEP0::get_conj(C, R1, R2),
            join_lists<Sen>(Taken, R2, NW),
            ph_vps_0(VPs, _, Head, "predicator", NW, R3),
            phrase_end_0(R3),
        }),
        ph_parsing0_0(R3, More),
        Result == cons(question(C, Subject, VPs), More),
    };
    // 對 這 件 事 , 他 當然 是 希望 解決: "he hopes of course that this matter is solved".
    rules.rule("對 ... 當然 希望 and a verb") = {
        once({
            Words == cons(single("對"), R1),
            is_verb("希望", _),
            member1_2(Adv, {"當然", "自然"}),
            is_adverb(Adv, _),
            noun_or_adj_0(R1),
            searchkeystr1_0(R1, Adv, Before, After),
            rid_of_shi_0(After, After2),
        }),
        once({
            After2 == cons(single("希望"), R4),
            get_verbs0_0(Verbs, V, R4, R5),
            phrase_end0_0(R5),
        }),
        verb_object_constraint_0(V, Head),
        once({
            simple_nps_0(NPs, NPHead, "subject", Before, R6),
            handle_prep_0("adv", "對", _, R6, nil),
        }),
        subject_constraint_0(NPHead, "希望"),
        ph_parsing0_0(R5, More),
        Result ==
            cons(statement(
                     NPs,
                     pred(phrase(
                         vp1(advs({adverb(Adv)}),
                             plain_verb_group("希望"),
                             in_role(
                                 phrase(sub_clause(conjunction(""),
                                                   adverbial(nil),
                                                   no_subject(),
                                                   pred(phrase(vp1(advs(nil), Verbs, Subject, adverbial(nil)),
                                                               function("predicator"))),
                                                   preposition("")),
                                        function("object")),
                                 "object"),
                             adverbial(nil)),
                         function("predicator")))),
                 More),
    };
    // 他 剛好: "he has just recovered".
    rules.rule("剛好 alone") = {
        once({Words == cons(single("剛好"), R1), phrase_end_0(R1)}),
        j_or_u_0(Head),
        add_first_new(is_verb("剛好", "be just recovered")),
        add_first_new(vi("剛好")),
        ph_parsing0_0(R1, More),
        Result == cons(statement(Subject,
                                 pred(phrase(vp0(advs(nil), plain_verb_group("剛好"), adverbial(nil)),
                                             function("predicator")))),
                       More),
    };
    // For 風景 多麼 美 啊, W is 多麼, Adj is 美 and R1 is 啊, which rid_of_exclama removes before the phrase
    // end is tested. "how" and the adjective become separate items here, where the rule for 好
    // joins them in one predicative. 多 is accepted by both rules, 多麼 just by this one.
    rules.rule("多 and an adjective") = {
        once({
            Words == list({single(W), single(Adj)}, R1),
            member_0(W, {"多", "多麼"}),
            is_adjective(Adj, _),
            rid_of_exclama(R1, R2),
            phrase_end_0(R2),
        }),
        ph_parsing0_0(R2, More),
        Result == cons(eng("how"), cons(adjective(Adj), cons(statement(Subject, bare_be()), More))),
    };
    // This rule covers a question that uses up the sentence. No second comma may follow, and the
    // verb phrases must leave nil, so there is no rest to parse and Result is a list of one item.
    rules.rule("a question ending after a comma") = {
        Words == cons(single(","), R1),
        is_question(),
        !searchkeystr_0(R1, ",", _, _),
        ph_vps_0(VPs, _, Head, "predicator", R1, nil),
        Result == Term<SyntList>({question("", Subject, VPs)}),
    };
}

void add_right_and_quantity(Rules<ph_parsing0_c> rules) {
    auto [Subject, Head, Result, Words] = rules.arguments();
    // Q and Adv are bound inside the shared step a_word_of_quantity_last, and both quantity rules
    // read them from there, along with R2. For 人 很 多, Adv is 很, Q is 多 and R2 is empty. A change
    // to these names in the step has to be made in both rules too.
    TextVar V, P, Adv, Adj, Q;
    SenlistVar R1, R2, R3, R4;
    SyntVar M, N, F, G, NP;
    // The quantity rules take Subject apart to put the quantity word before its noun. Q goes in
    // front of Mods, the adjectives of the first noun phrase, and Others is carried over as it
    // was, so in a joined subject the first phrase alone gets the word. With 少 or 很少 and a
    // determiner among Mods, neither rule applies.
    SyntListVar Mods, Others, More;

    // 他 做 得 對: "what he did is right".
    rules.rule("V 得 對") = {
        once({
            Words == list({single(V), single(P)}, R1),
            is_verb(V, _),
            member_0(P, {"的", "得", "地"}),
            get_adverb_0(Adv, R1, R2),
            R2 == cons(single("對"), R3),
            rid_of_liao_0(R3, R4),
            phrase_end_0(R4),
        }),
        subject_constraint_0(Head, V),
        ph_parsing0_0(R4, More),
        Result ==
            cons(statement(what_was_done(Subject, V), is_adjective_vp(advs1({adverb(Adv)}), "right")), More),
    };
    // In 他 做 得 很 好, V is 做, P is 得, Adv is 很 and Adj is 好, which gives "what he did is very good".
    // 發揮 and 表現 are kept out, so 他 表現 得 很 好 does not become a "what" clause here. The particle P
    // is checked and then dropped.
    rules.rule("V 得 and an adjective") = {
        once({
            Words == list({single(V), single(P)}, R1),
            is_verb(V, _),
            vt(V),
            !member_0(V, {"發揮", "表現"}),
            member_0(P, {"的", "得", "地"}),
            get_adverb_0(Adv, R1, R2),
            R2 == cons(single(Adj), R3),
            is_adjective(Adj, _),
            rid_of_liao_0(R3, R4),
            phrase_end_0(R4),
            subject_constraint_0(Head, V),
        }),
        ph_parsing0_0(R4, More),
        Result ==
            cons(statement(what_was_done(Subject, V), is_adjective_vp(advs1({adverb(Adv)}), Adj)), More),
    };
    // The closing 了 or 啦 is required: 說 對 without it does not match. There is no adverb slot,
    // hence advs1(nil).
    rules.rule("說 對 了") = {
        once({
            Words == list({single("說"), single("對"), single(P)}, R1),
            subject_constraint_0(Head, "說"),
            member_0(P, {"了", "啦"}),
            phrase_end_0(R1),
        }),
        ph_parsing0_0(R1, More),
        Result == cons(statement(what_was_done(Subject, "說"), is_adjective_vp(advs1(nil), "right")), More),
    };
    // This is the same pattern with the adjective left open, and the matched word is kept in the
    // result. If 對 is listed as an adjective, 說 對 了 fits this rule as well as the one above, which
    // gives "right".
    rules.rule("說 and an adjective") = {
        once({
            Words == list({single("說"), single(Adj), single(P)}, R1),
            is_adjective(Adj, _),
            member_0(P, {"了", "啦"}),
            phrase_end_0(R1),
        }),
        subject_constraint_0(Head, "說"),
        ph_parsing0_0(R1, More),
        Result == cons(statement(what_was_done(Subject, "說"), is_adjective_vp(advs1(nil), Adj)), More),
    };
    // An adverb, then a word of quantity that ends the phrase: 很 多, 很多, 不少.
    const Step a_word_of_quantity_last = once({
        get_adverb_0(Adv, Words, R1),
        R1 == cons(single(Q), R2),
        phrase_end_0(R2),
        member_0(Q, {"多", "很多", "不多", "不少", "不很多", "萬點", "特別多", "多得很", "很少", "少"}),
    });
    // 人 很多 嗎?: "are there a lot of people?", the question of the statement below.
    rules.rule("a word of quantity in a question: are there many") = {
        is_question(),
        a_word_of_quantity_last,
        Subject == np2s(cons(phrase(noun_phrase(adjs(Mods, _), _), _), Others), _),
        !all({in_list(Q, {"很少", "少"}), has_a_determiner_among(Mods)}),
        NP == np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(Q)), Mods), modify(Head)),
                                           noun(Head)),
                               function("object")),
                        Others),
                   function("object")),
        whether_add_there_j(NP),
        ph_parsing0_0(R2, More),
        Result ==
            cons(sentence4(
                     conjunction(""),
                     adverbial(nil),
                     word_np("there", "subject"),
                     role_vp(vp_pd(advs({adverb(Adv)}), copula_verbs(), {predicative(NP)}, adverbial(nil)),
                             "predicator")),
                 More),
    };
    // 人 很 多: "there are many people".
    rules.rule("a word of quantity: there are many") = {
        a_word_of_quantity_last,
        Subject == np2s(cons(phrase(noun_phrase(adjs(Mods, _), _), _), Others), _),
        !all({in_list(Q, {"很少", "少"}), has_a_determiner_among(Mods)}),
        ph_parsing0_0(R2, More),
        Result ==
            cons(phrase_list({eng("there"),
                              eng("are"),
                              advs({adverb(Adv)}),
                              np2s(cons(phrase(noun_phrase(adjs(cons(adj_ph(advs1(nil), adjective(Q)), Mods),
                                                                modify(Head)),
                                                           noun(Head)),
                                               function("object")),
                                        Others),
                                   function("object"))}),
                 More),
    };
}

}  // namespace

void add_subject_continuations_second(Rules<ph_parsing0_c> rules) {
    add_questions(rules);
    add_exclamations_and_requests(rules);
    add_right_and_quantity(rules);
}

}  // namespace talmo::parser::bCEP2
