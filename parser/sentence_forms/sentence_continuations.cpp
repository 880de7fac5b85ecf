// What the words after a subject and its verb-phrase series do to the sentence, second part: a
// comma and 可 or 約, modals and 使 after the sentence, 等 ("such as"), the it-frames of verbs of
// letter d and of passives, whether- and wh-clauses after a conjunction, a second verb phrase of
// the same subject, "of which", 既是 … 又是, "since", and the default that counts its arrivals.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

namespace {

Term<Synt> it_subject() { return word_np("it", "subject"); }
Term<Synt> it_sentence(const Term<Synt>& series) { return sentence(adverbial(nil), it_subject(), series); }
Term<Synt> predicator(const Term<Synt>& verb_phrase) { return vp2s({verb_phrase}, "predicator"); }

}  // namespace

void add_comma_continuations(Rules<sentence_c2> rules) {
    auto [Adverbial, Subject, VPs, Tree, Verb, Words, Rest] = rules.arguments();
    const Term<Synt> plain = sentence(Adverbial, Subject, VPs);
    const Term<Synt> bare = sentence(adverbial(nil), Subject, VPs);
    const Term<Strlist> modals{"能", "能夠", "可", "可以", "將", "將會", "會"};
    TextVar A, V, W, B, N, H, C, Q, E, T, P, Y, K, S, Neg, W1, W2, R;
    SyntVar VP, V1, V2, NP, Obj, O, Op, Verbs, F, Ad, MR;
    SyntListVar I, M, M2, As, AdList;
    SenlistVar After, R1, R2, R3, R4, Left, Before, From, A2, A3, Read;

    // 他 來 了 , 可 不 到 一 天 就 走 了: "…, but …".
    rules.rule("a comma and 可不到") = {
        Words == plain_words({",", "可", "不", "到"}, _),
        commit,
        Words == plain_words({",", "可"}, From),
        ph_parsing1(From, I),
        Tree == phrase_list(list({plain, comma(","), conjunction("but")}, I)),
        Rest == nil,
    };
    rules.rule("a comma and 可 before a noun or adjective") = {
        Words == plain_words({",", "可"}, After),
        noun_or_adj_0(After),
        commit,
        ph_parsing1(After, I),
        Tree == phrase_list(list({plain, comma(","), conjunction("but")}, I)),
        Rest == nil,
    };
    rules.rule("a comma and 約 before a noun or adjective") = {
        Words == plain_words({",", "約"}, After),
        noun_or_adj_0(After),
        commit,
        ph_parsing1(After, I),
        Tree == phrase_list(list({plain, comma(",")}, I)),
        Rest == nil,
    };
    // 大家 不 團結 , 會 導致 失敗: "it can lead to failure that we are not united".
    rules.rule("can lead to") = {
        once({
            auxiliary_0(A, Words, R1),
            in_list(A, modals),
            verb_0("導致", R1, _),
        }),
        adv_VPS_0(VP, _, "", "predicator", Words, Left),
        phrase_end_0(Left),
        ph_parsing1(Left, I),
        commit,
        Tree == phrase_list(list({sentence(Adverbial, it_subject(), VP), eng("that"), bare}, I)),
        Rest == nil,
    };
    rules.rule("a modal after the sentence: if") = {
        Adverbial == adverbial(nil),
        rid_of_liao_0(Words, R1),
        once({auxiliary_0(A, R1, _), in_list(A, modals)}),
        adv_VPS_0(VP, _, "", "predicator", R1, Left),
        phrase_end_0(Left),
        ph_parsing1(Left, I),
        commit,
        Tree == phrase_list(list({it_sentence(VP), eng("if"), bare}, I)),
        Rest == nil,
    };
    rules.rule("使") = {
        Adverbial == adverbial(nil),
        Words == cons(single("使"), _),
        adv_VP_0(VP, "it", _, "predicator", Words, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list({it_sentence(predicator(VP)), eng("that"), bare}),
    };
    // 他 買 了 蘋果 、 梨 等 水果: "fruit such as …": the noun after 等 becomes the object.
    rules.rule("等: such as") = {
        is_noun("等", _),
        VPs == vp2s({phrase(vp1(advs(AdList), Verbs, Obj, adverbial(nil)), F)}, R),
        Obj == np2s({O}, _),
        O == phrase(noun_phrase(_, noun(N)), _),
        searchkey1_0(Words, "等", Before, After),
        adv_VPS_0(VP, _, N, "predicator", Before, nil),
        np0_0(Op, "object", _, After, Rest),
        phrase_end_0(Rest),
        Op == phrase(noun_phrase(adjs(M, MR), noun(H)), _),
        append(M, {adj_ph(Obj, preposition("的"))}, M2),
        Tree ==
            sentence(Adverbial,
                     Subject,
                     vp2s({phrase(vp1(advs(AdList),
                                      Verbs,
                                      np2s({phrase(noun_phrase(adjs(M2, MR), noun(H)), function("object"))},
                                           function("object")),
                                      adverbial({phrase_list({eng("such as"), VP})})),
                                  F)},
                          R)),
    };
    rules.rule("a comma and 不等於說") = {
        Words == plain_words({",", "不等於說"}, _),
        Words == cons(_, From),
        adv_VP_0(VP, "", _, "predicator", From, Left),
        phrase_end_0(Left),
        ph_parsing1(Left, I),
        commit,
        Tree == phrase_list(list({it_sentence(predicator(VP)), eng("that"), plain}, I)),
        Rest == nil,
    };
    rules.rule("不僅是在") = {
        Words == cons(single(W), cons(single("是"), From)),
        From == cons(single("在"), _),
        member_0(W, {"不僅", "不僅僅"}),
        once({get_VP_rest1_0(VP, advs({adverb(W)}), copula_verbs(), "是", "", "predicator", From, nil)}),
        Rest == nil,
        Tree == phrase_list({it_sentence(predicator(VP)), eng("that"), plain}),
    };
    // 他 來 , 可謂 及時: "it can be called timely that he came". The adverb read here is not
    // kept, so a negation must not be read.
    rules.rule("it V that, for verbs of letter d") = {
        rid_of_liao_0(Words, R1),
        null_or_adverb_0(adverb(B), R1, R2),
        !member_0(B, {"不", "不僅", "不僅僅"}),
        !negating_adverb(B),
        get_auxiliary_0(_, R2, R3),
        verb_0(V, R3, _),
        V != "為",
        either(member_0(V, {"可謂", "符合"}), has_letter("verb", V, 'd')),
        adv_VP_0(VP, "", _, "predicator", R2, Left),
        phrase_end_0(Left),
        ph_parsing1(Left, I),
        commit,
        Tree == phrase_list(list({it_sentence(predicator(VP)), eng("that"), plain}, I)),
        Rest == nil,
    };
    rules.rule("a conjunction and a whether- or wh-clause") = {
        get_comma_0(Words, R1),
        R1 == cons(single(C), cons(single(Q), R2)),
        has_letter("conjunction", C, 'a'),
        member_0(Q,
                 {"是否",
                  "能否",
                  "可否",
                  "有無",
                  "如何",
                  "什麼時候",
                  "只要",
                  "為什麼",
                  "何時",
                  "是怎樣",
                  "怎樣",
                  "是不是",
                  "能不能"}),
        rid_of_huan_shi(R2, R3),
        null_or_NPS_0(NP, H, "cls_subject", R3, R4),
        adv_VP_0(VP, H, _, "predicator", R4, Left),
        ph_parsing1(Left, I),
        Tree == phrase_list(list({plain,
                                  comma(","),
                                  conjunction(C),
                                  phrase(sub_clause(conjunction(Q), adverbial(nil), NP, VP, preposition("")),
                                         function("subject"))},
                                 I)),
        Rest == nil,
    };
    rules.rule("而為 at the end") = {
        Words == plain_words({"而", "為"}, Rest),
        phrase_end_0(Rest),
        Tree == plain,
    };
    // 他 說 的 話 , 沒 被 證實: "it has not been confirmed that …". A verb after 就, 然後 or 才 is
    // the subject's next action, no judgement of the sentence: 他 吃完 飯 就 睡覺 is read by the
    // rule of a second verb phrase below, "he finishes eating meal, then sleeps". Nor has a verb that
    // is only intransitive a passive ("it is slept that").
    rules.rule("it is V-ed that") = {
        !begins(Words, {"並"}, _),
        !has_letter("verb", Verb, 'j'),
        get_adverbs_0(As, "Verb", Words, R1),
        !all({member1_1(adv(adverb(W), _), As), in_list(W, then_adverbs())}),
        get_not(Neg, R1, R2),
        get_verbs0_0(Verbs, H, R2, Rest),
        !all({vi(H), !vt(H)}),
        phrase_end_0(Rest),
        Tree == phrase_list(
                    {it_sentence(vp2s(
                         {phrase(passive_voice(auxiliary("是"), advs({adverb(Neg)}), Verbs, adverbial(As)),
                                 function("predicator"))},
                         "predicator")),
                     eng("that"),
                     plain}),
    };
    rules.rule("a comma and 是因為") = {
        Words == plain_words({",", "是", "因為"}, After),
        commit,
        ph_parsing1(plain_words({",", "因為"}, After), I),
        Tree == phrase_list(cons(plain, I)),
        Rest == nil,
    };
    // 他 一 看 就 懂: "as soon as he looks at, he then understands". The 一 of the first verb
    // phrase opens a clause of its own, which goes in front, and the subject stays with the
    // second.
    rules.rule("一 … 就: as soon as") = {
        VPs == vp2s({F}, R),
        without_leading_yi_0(F, Op),
        Words == cons(single(W), _),
        in_list(W, then_adverbs()),
        get_subject(Subject, H),
        without_closing_le(Words, Read),
        adv_VP_0(VP, H, V, "predicator", Read, Left),
        phrase_end_0(Left),
        ph_parsing1(Left, I),
        commit,
        Adverbial == adverbial(AdList),
        Ad == adv(adv_clause(
                      conjunction("as soon as"), adverbial(nil), Subject, vp2s({Op}, R), preposition("")),
                  modify(V)),
        statement_or_question(adverbial(cons(Ad, AdList)), Subject, predicator(VP), I, Tree),
        Rest == nil,
    };
    // 他 吃完 飯 就 睡覺: the second verb phrase joins the series of the subject, whose verbs
    // agree with it, "he finishes eating meal, then sleeps" (no "then sleep"), and which a question
    // asks as one: 他 吃完 飯 就 睡覺 嗎 "does he finish eating meal, then sleep?". A closing 了
    // after it says no more than the 就 does, so 他 吃完 飯 就 睡覺 了 is said the same way.
    rules.rule("a second verb phrase of the same subject") = {
        !begins(Words, {",", "請"}, _),
        get_subject(Subject, H),
        without_closing_le(Words, Read),
        adv_VP_0(VP, H, _, "predicator", Read, Left),
        phrase_end_0(Left),
        ph_parsing1(Left, I),
        commit,
        VPs == vp2s(M, R),
        append(M, {comma(","), VP}, M2),
        statement_or_question(Adverbial, Subject, vp2s(M2, R), I, Tree),
        Rest == nil,
    };
    // 他 買 了 五 本 書 , 三 本 是 小說: "…, 3 of which are novels".
    rules.rule("a comma and a number: of which") = {
        Words == cons(single(","), cons(single(W), After)),
        VPs == vp2s({phrase(vp1(_, _, _, _), _)}, _),
        is_adjective(W, E),
        text_int(E, _),
        !is_noun(W, _),
        adv_VP_0(VP, "", _, "predicator", After, Left),
        phrase_end_0(Left),
        text_join(E, " of which", T),
        ph_parsing1(Left, I),
        commit,
        Tree == phrase_list(list(
                    {plain, comma(","), sentence(adverbial(nil), word_np(T, "subject"), predicator(VP))}, I)),
        Rest == nil,
    };
    // … , 既是 為了 學習 , 又是 為了 工作: "…, as to study, also to work".
    rules.rule("既是 … 又是 or 也是") = {
        Words == cons(single(P), cons(single("既"), cons(single("是"), cons(single(W1), After)))),
        member_0(P, {"-", ","}),
        member_0(W1, {"為了", "為"}),
        Rest == nil,
        member1_2(Y, {"又", "也"}),
        is_adverb(Y, _),
        text_join(Y, "是", K),
        searchkeystr1_0(After, K, Before, A2),
        A2 == cons(single(W2), A3),
        member_0(W2, {"為了", "為"}),
        adv_VP_0(V1, "", _, "predicator", Before, nil),
        adv_VP_0(V2, "", _, "predicator", A3, Left),
        commit,
        ph_parsing1(Left, I),
        text_join(" ", P, S),
        Tree == phrase_list(list({plain, comma(S), eng("as"), V1, eng("also"), V2}, I)),
    };
    // 他 來 , 已經 三 年 了: "it has been three years since he came".
    rules.rule("it has been … since") = {
        once({
            auxiliary_0(A, Words, R1),
            member_0(A, {"已經", "已"}),
            rid_of_you(R1, R2),
            simple_np_0(NP, H, "pd_object", R2, R3),
            has_noun_letter(H, 'a'),
            rid_of_liao_0(R3, Rest),
            phrase_end_0(Rest),
        }),
        add_last_new(is_conj("自從", "since")),
        Tree == sentence(Adverbial,
                         it_subject(),
                         vp2s({phrase(vp_pd(advs(nil),
                                            verbs({auxiliary(A), advs(nil), verb("是"), adverb("")}, "是"),
                                            {predicative(np2s({NP}, function("pd_object")))},
                                            adverbial({adv(adv_clause(conjunction("自從"),
                                                                      adverbial(nil),
                                                                      Subject,
                                                                      VPs,
                                                                      preposition("")),
                                                           modify("是"))})),
                                      function("predicator"))},
                              "predicator")),
    };
    // The counter rises before the end test, whether or not this rule then succeeds.
    rules.rule("the sentence as it stands") = {
        Rest == Words,
        handle_c2_counter(),
        phrase_end_0(Words),
        Tree == plain,
        commit,
    };
}

namespace {

void define_without_closing_le() {
    Rules<without_closing_le> rules;
    auto [Words, Read] = rules.arguments();
    TextVar Then;
    SenlistVar Bare, Closing;
    rules.rule("a phrase after then, closed by 了") = {
        Words == cons(single(Then), _),
        in_list(Then, then_adverbs()),
        closing_le_0(Words, Bare, Closing),
        commit,
        join_lists<Sen>(Bare, Closing, Read),
    };
    rules.rule("any other words") = {Read == Words};
}

void define_statement_or_question() {
    Rules<statement_or_question> rules;
    auto [Adverbial, Subject, Predicate, Items, Tree] = rules.arguments();
    SyntListVar Phrases;
    SyntVar Then;
    rules.rule("asked") = {
        is_question(),
        Items == nil,
        Predicate == vp2s(Phrases, _),
        once({member1_1(phrase(Then, _), Phrases), then_phrase_0(Then)}),
        commit,
        Tree == sentence4(conjunction(""), Adverbial, Subject, Predicate),
    };
    rules.rule("said") = {Tree == phrase_list(cons(sentence(Adverbial, Subject, Predicate), Items))};
}

}  // namespace

void define_sentence_continuations() {
    Rules<sentence_c2> rules;
    add_closing_words_and_clauses(rules);
    add_comma_continuations(rules);
    define_statement_or_question();
    define_without_closing_le();
}

}  // namespace talmo::parser::bCEP0
