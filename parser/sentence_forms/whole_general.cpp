// The general whole-sentence readings: a subject and a verb-phrase series (finished by the
// sentence continuations), a verb phrase at the head (finished by the verb-first forms), a
// fronted object, 怎麼辦, 什麼 是 …, an inverted subject after 來 or 走, and 這 本 書 是 我 買 的.
// The groups of the whole set are listed here in the order they are tried.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

void add_general_sentences(Rules<ph_sentence_c> rules) {
    auto [Adverbial, Tree, Words, Rest] = rules.arguments();
    TextVar H, V, C, H2, W;
    SenlistVar W1, W2, W3, W4, After, Before, A2, B2, Moved;
    SyntVar NP, NewAdverbial, VPs, VP, VP1, VP2, O, Verbs, Advs;
    SyntListVar L, L2, AdvItems, Items;

    // 他 明天 去 北京: the road of a plain statement.
    rules.rule("subject and verb-phrase series") = {
        !vp_prior_cond(Words),
        !begins(Words, {"("}, _),
        nps0_0(NP, H, "subject", Words, W1),
        change_adverbial(Adverbial, NewAdverbial, W1, W2),
        get_comma_0(W2, W3),
        adv_VPS_0(VPs, V, H, "predicator", W3, W4),
        sentence_c2(NewAdverbial, NP, VPs, Tree, V, W4, Rest),
    };
    rules.rule("是否 or 能否 and verb phrases") = {
        Words == cons(single(C), After),
        once({
            member_0(C, {"是否", "能否"}),
            adv_VPS_0(VP, _, "", "predicator", After, Rest),
            phrase_end_0(Rest),
        }),
        Tree == phrase_list({Adverbial, conjunction(C), sentence(adverbial(nil), no_subject(), VP)}),
    };
    // 將 這 件 事 做 好 是 很 重要 的: "doing this well is very important".
    rules.rule("將 … as a gerund subject") = {
        Words == cons(single("將"), After),
        member1_2(V, {"成為", "是", "使"}),
        is_verb(V, _),
        searchkeystr_0(After, V, Before, A2),
        adv_VP_0(VP1, "", _, "predicator", cons(single("將"), Before), nil),
        adv_VPS_0(VP2, V, "", "predicator", A2, Rest),
        phrase_end_0(Rest),
        Tree ==
            sentence(Adverbial, np2s({participle_np(VP1, function("subject"))}, function("subject")), VP2),
    };
    // 請 走 這個, 請 你 寄去: 請 before a verb, or before the one addressed and a verb, asks for
    // it, and is no verb "invite" at the head.
    rules.rule("verb-phrase series at the head") = {
        !all({Words == cons(single("請"), W2),
              W2 == cons(single(W), _),
              is_verb(W, _),
              !has_noun_letter(W, 'u')}),
        !all({Words == cons(single("請"), W2),
              W2 == cons(single(C), W3),
              member_0(C, {"你", "您", "你們", "您們"}),
              W3 == cons(single(W), _),
              is_verb(W, _),
              !has_noun_letter(W, 'u')}),
        adv_VPS_0(VPs, _, "", "predicator", Words, W1),
        sentence_c1(Adverbial, VPs, Tree, W1, Rest),
    };
    rules.rule("subject and verb phrases of a verb-first opening") = {
        vp_prior_cond(Words),
        !begins(Words, {"("}, _),
        nps0_0(NP, H, "subject", Words, W1),
        get_comma_0(W1, W2),
        adv_VPS_0(VP, _, H, "predicator", W2, Rest),
        Tree == sentence(Adverbial, NP, VP),
    };
    // 這 本 書 我 看 過: "I have read this book".
    rules.rule("fronted object") = {
        Adverbial == adverbial(L),
        np0_0(O, "object", H, Words, W1),
        !has_noun_letter(H, 'n'),
        !has_letter("void", H, 'Z'),
        get_adverbs_0(AdvItems, "predicator", W1, W2),
        nps0_0(NP, H2, "subject", W2, W3),
        H2 != "those",
        one_advs_0(Items, W3, W4),
        get_verbs0_0(Verbs, V, W4, Rest),
        !(Verbs == verbs({auxiliary(_), auxiliary("是"), _, _}, _)),
        subject_constraint_0(H2, V),
        verb_object_constraint_0(V, H),
        phrase_end_0(Rest),
        append(L, AdvItems, L2),
        Tree == sentence(adverbial(L2),
                         NP,
                         role_vp(vp1(advs(Items), Verbs, np2s({O}, function("object")), adverbial(nil)),
                                 "predicator")),
    };
    rules.rule("怎麼辦 alone") = {
        get_comma_0(Words, W1),
        W1 == cons(single(W), Rest),
        phrase_end_0(Rest),
        member_0(W, {"咋辦", "怎麼辦", "該怎麼辦"}),
        Tree == sentence(Adverbial,
                         np2s({phrase_list({adverb(W)})}, function("subject")),
                         vp2s(nil, "predicator")),
    };
    // 這 件 事 怎麼辦: "what shall this matter do", i.e. what is to be done about it.
    rules.rule("noun phrase and 怎麼辦") = {
        member1_2(W, {"咋辦", "怎麼辦", "該怎麼辦"}),
        is_adverb(W, _),
        get_comma_0(Words, W1),
        noun_or_adj_0(W1),
        searchkey1_0(W1, W, Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, _, "subject", Before, nil),
        Tree == sentence(Adverbial,
                         np2s({phrase_list({eng("what shall"), NP, eng("do")})}, function("subject")),
                         vp2s(nil, "predicator")),
    };
    // 門 請 關 好: the object moves behind the verb, "please shut the door".
    rules.rule("object, 請 and a transitive verb") = {
        is_noun("請", _),
        searchkey1_0(Words, "請", Before, After),
        After == cons(single(V), A2),
        vt(V),
        nps_0(_, H, "object", Before, nil),
        has_noun_letter(H, 'g'),
        verb_object_constraint_0(V, H),
        append_words(Before, A2, Moved),
        adv_VP_0(VP, "請", _, "predicator", cons(single(V), Moved), Rest),
        phrase_end_0(Rest),
        Tree == sentence(Adverbial, word_np("請", "subject"), vp2s({VP}, "predicator")),
    };
    rules.rule("什麼 是 …, a subject and a verb") = {
        Words == plain_words({"什麼", "是"}, After),
        get_VP_rest_0(VP1, advs(nil), verbs({verb("是")}, "是"), "是", "什麼", "predicator", After, W1),
        nps_0(NP, _, "subject", W1, W2),
        get_adverbs0_0(Items, W2, W3),
        get_verbs0_0(Verbs, _, W3, W4),
        rid_of_liao_0(W4, Rest),
        phrase_end_0(Rest),
        Tree == phrase_list(
                    {sentence(Adverbial, NP, role_vp(vp0(advs(Items), Verbs, adverbial(nil)), "predicator")),
                     noun("什麼"),
                     VP1}),
    };
    rules.rule("是 什麼 …, a subject and a verb") = {
        Words == plain_words({"是", "什麼"}, After),
        get_VP_rest_0(VP1, advs(nil), verbs({verb("是")}, "是"), "是", "", "predicator", After, W1),
        nps_0(NP, _, "subject", W1, W2),
        get_adverbs0_0(Items, W2, W3),
        get_verbs0_0(Verbs, _, W3, W4),
        rid_of_liao_0(W4, Rest),
        phrase_end_0(Rest),
        Tree ==
            sentence(
                Adverbial,
                NP,
                role_vp(
                    vp1(advs(Items),
                        Verbs,
                        np2s({phrase(
                                 sub_clause(
                                     conjunction("what"), adverbial(nil), no_subject(), VP1, preposition("")),
                                 function("object"))},
                             function("object")),
                        adverbial(nil)),
                    "predicator")),
    };
    // 來 了 一 個 客人: "a guest came".
    rules.rule("來 or 走 and an inverted subject") = {
        get_verbs0_0(Verbs, V, Words, W1),
        member_0(V, {"來", "走"}),
        np_0(NP, "subject", H, W1, Rest),
        phrase_end_0(Rest),
        subject_constraint_0(H, V),
        Tree == sentence(Adverbial,
                         np2s({NP}, function("subject")),
                         role_vp(vp0(advs(nil), Verbs, adverbial(nil)), "predicator")),
    };
    // 這 本 書 是 我 買 的: 這 本 書 is the object of 買 and 我 its subject. The readings of 是,
    // 的 and the verb are taken once: steps after them may add such facts again.
    rules.rule("object 是 subject and verb 的") = {
        once({is_verb("是", _)}),
        once({is_void("的", _)}),
        noun_or_adj_0(Words),
        searchkeystr1_0(Words, "是", Before, After),
        noun_or_adj_0(After),
        searchkeystr1_0(After, "的", B2, Rest),
        phrase_end_0(Rest),
        nps_0(O, _, "object", Before, nil),
        nps_0(NP, H2, "subject", B2, W1),
        get_adv_phs0_0(Advs, W1, W2),
        get_verbs0_0(Verbs, V, W2, nil),
        once({vt(V)}),
        subject_constraint_0(H2, V),
        Tree == sentence(Adverbial, NP, role_vp(vp1(Advs, Verbs, O, adverbial(nil)), "predicator")),
    };
}

void define_sentences_after_head_adverbial() {
    Rules<ph_sentence_c> rules;
    add_questions_and_set_openings(rules);
    add_clefts_and_fixed_frames(rules);
    add_feelings_and_split_points(rules);
    add_existentials_and_ordinals(rules);
    add_special_subjects(rules);
    add_past_statements_and_names(rules);
    add_general_sentences(rules);
}

}  // namespace talmo::parser::bCEP0
