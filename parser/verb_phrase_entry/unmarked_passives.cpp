// Passives without a passive marker (亟待 V, 是 … 所V 的, 為 … 而成), rewrites that hand changed
// words back to the verb-phrase entry (都可以, 都行, 由 … 任 V), 歸來, the progressive with 著,
// and the degree predicates 挺 and 難得 … 不了.
#include "parser/post_verbal/post_verbal.h"
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// The predicate adjective 難 with its degree: 難得 … 不了.
Term<Synt> hard_predicate(const Term<Text>& degree, const Term<Synt>& adverbial_term) {
    return phrase(
        vp_pd(advs(nil),
              copula_verbs_with_auxiliary(),
              {predicative(adjs({adj_ph(advs({adverb(degree)}), adjective("難"))}, function("predicative")))},
              adverbial_term),
        function("predicator"));
}

// "by" the maker, a verb phrase used as a noun: 為 工人 而 製成.
Term<Synt> made_by(const Term<Synt>& maker, const Term<Text>& target) {
    return adv(
        adv_p(preposition("by"),
              np2s({participle_np(maker, function("Preposition Object"))}, function("Preposition Object")),
              preposition("")),
        modify(target));
}

}  // namespace

void add_unmarked_passives(Rules<adv_VP_0> rules) {
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    TextVar W1, V, Tail, Front, Adj, A, Adv, InnerVerb;
    SenlistVar Before, After, R1, R2, R3, R4, T, A2, Between, Changed, Joined;
    SyntVar Advs, Maker, AdvTerm, Inner, NP;
    SyntListVar L, L2, L3, Agent, Advs2, PreAdvs;
    SenVar First;

    // 問題 亟待 解決: "the problem is urgently to be solved".
    rules.rule("亟待 and a verb") = {
        is_adverb("亟待", _),
        searchkey1_0(Words, "亟待", Before, After),
        get_adv_phs0_0(Advs, Before, nil),
        null_or_prep_phrase(Agent, After, R2),
        rid_of_qu(R2, R3),
        get_adverbs_0(Advs2, "Verb", R3, R4),
        verb_0(Verb, R4, Rest),
        phrase_end_0(Rest),
        Advs == advs(L),
        append(L, {adverb("亟待")}, L2),
        append(Agent, Advs2, L3),
        VP == phrase(passive_voice(auxiliary("是"), advs(L2), verbs({verb(Verb)}, Verb), adverbial(L3)),
                     function("predicator")),
    };
    // The 所-verbs are found among the verb facts, not among the words.
    rules.rule("adverb, 是 … 所V 的") = {
        Words == cons(First, cons(single("是"), _)),
        First == single(W1),
        is_adverb(W1, _),
        is_verb(V, _),
        text_join("所", Tail, V),
        Tail != "",
        searchkey1_0(Words, V, Before, After),
        get_de_0(After, Rest),
        phrase_end_0(Rest),
        Before == cons(single(W1), cons(single("是"), Between)),
        get_adv_phs0_0(Advs, cons(First, Between), nil),
        Verb == V,
        VP ==
            phrase(passive_voice(auxiliary("是"), Advs, verbs({verb(V)}, V), adverbial(nil)), function(Role)),
    };
    // 是 大家 所 熟悉 的: "is familiar to everybody".
    rules.rule("是 … 所V 的") = {
        Words == cons(single("是"), _),
        is_verb(V, _),
        text_join("所", Tail, V),
        Tail != "",
        searchkey1_0(Words, V, Before, After),
        get_de_0(After, Rest),
        phrase_end_0(Rest),
        Before == cons(single("是"), Between),
        get_adv_phs0_0(Advs, Between, nil),
        Verb == V,
        VP ==
            phrase(passive_voice(auxiliary("是"), Advs, verbs({verb(V)}, V), adverbial(nil)), function(Role)),
    };
    // 是 為 出口 而 製 成 的: "is made for export"; 成 stands apart.
    rules.rule("為 X 而 V 成") = {
        Words == cons(single(W1), T),
        member_0(W1, {"為", "是"}),
        once({
            is_adverb("而", _),
            is_adverb("成", _),
            searchkeystr1_0(T, "而", Before, After),
            After == cons(single(V), cons(single("成"), A2)),
            verb_object_constraint_0(V, Subject),
            get_de_0(A2, Rest),
            phrase_end_0(Rest),
            adv_VP_0(Maker, "", _, "predicator", Before, nil),
        }),
        Verb == V,
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs(nil),
                                   verbs({verb(V), adverb("成")}, V),
                                   adverbial({made_by(Maker, V)})),
                     function(Role)),
    };
    rules.rule("為 X 而 V成") = {
        Words == cons(single(W1), T),
        member_0(W1, {"為", "是"}),
        once({
            is_adverb("而", _),
            searchkeystr1_0(T, "而", Before, After),
            After == cons(single(V), A2),
            text_join(Front, "成", V),
            Front != "",
            verb_object_constraint_0(V, Subject),
            get_de_0(A2, Rest),
            phrase_end_0(Rest),
            adv_VP_0(Maker, "", _, "predicator", Before, nil),
        }),
        Verb == V,
        VP == phrase(passive_voice(
                         auxiliary("是"), advs(nil), plain_verb_group(V), adverbial({made_by(Maker, V)})),
                     function(Role)),
    };
    // 做 什麼 都 可以: read as 可以 做 anything.
    rules.rule("… 都可以") = {
        once({
            is_adverb("都", _),
            is_auxiliary("可以", _),
            verb_0(_, Words, _),
            searchkeystr1_0(Words, "都可以", Before, Rest),
            phrase_end_0(Rest),
            change_senlist(Before, Changed),
        }),
        adv_VP_0(VP, Subject, Verb, Role, cons(single("可以"), Changed), nil),
    };
    rules.rule("… 都行") = {
        once({
            is_adverb("都", _),
            is_verb("行", _),
            verb_0(_, Words, _),
            searchkeystr1_0(Words, "都行", Before, Rest),
            phrase_end_0(Rest),
            change_senlist(Before, Changed),
        }),
        adv_VP_0(VP, Subject, Verb, Role, cons(single("may"), Changed), nil),
    };
    // 出差 歸來: "return from a business trip"; 請 回來 asks for the return, "please come back".
    rules.rule("… 歸來") = {
        member1_2(Verb, {"歸來", "回來"}),
        is_verb(Verb, _),
        null_or_adverb_0(AdvTerm, Words, R1),
        searchkeystr1_0(R1, Verb, Before, Rest),
        phrase_end_0(Rest),
        !begins(Before, {"請"}, _),
        vp_0(Inner, "", InnerVerb, "predicator", Before, nil),
        inf_np_cons(Inner, InnerVerb),
        VP == phrase(vp0(advs({AdvTerm}),
                         verbs({verb(Verb)}, Verb),
                         adverbial({adv(adv_p(preposition("from"),
                                              np2s({participle_np(Inner, function("Preposition Object"))},
                                                   function("Preposition Object")),
                                              preposition("")),
                                        modify(Verb))})),
                     function(Role)),
    };
    // 由 你 任 選: read as 由 你 選.
    rules.rule("由 X 任 V") = {
        Words == cons(single("由"), T),
        once({vt("任")}),
        searchkey1_0(T, "任", Before, After),
        verb_0(V, After, Rest),
        phrase_end_0(Rest),
        append_words(cons(single("由"), Before), plain_words({V}, nil), Joined),
        adv_VP_0(VP, Subject, Verb, Role, Joined, nil),
    };
    // 他 一直 等 著 你: "he has been waiting for you". The reading of 正在 goes in once.
    rules.rule("verb 著 with a time adverbial") = {
        once({is_void("著", _)}),
        has_noun_letter(Subject, 'l'),
        searchkeystr1_0(Words, "著", Before, After),
        get_adv_phs0_0(Advs, Before, R1),
        verb_0(Verb, R1, nil),
        present_cond(Advs),
        add_last_new(is_auxiliary("正在", "be")),
        adv_vp1(Advs,
                verbs({auxiliary("正在"), advs(nil), verb(Verb), adverb("")}, Verb),
                Verb,
                VP,
                Subject,
                Role,
                After,
                R3),
        rid_of_void(R3, Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 挺 好: "is quite good".
    rules.rule("挺 and an adjective") = {
        Role == "predicator",
        is_verb("挺", _),
        Verb == "是",
        searchkey_0(Words, "挺", Before, After),
        one_pre_adv(PreAdvs, Before, nil),
        After == cons(single("挺"), cons(single(A), Rest)),
        phrase_end_0(Rest),
        is_adjective(A, _),
        VP == phrase(vp_pd(advs(PreAdvs),
                           copula_verbs_with_auxiliary(),
                           {predicative(
                               adjs({adj_ph(advs({adverb("挺")}), adjective(A))}, function("predicative")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 難得 忘 不了: "is too hard to be forgotten".
    rules.rule("難得 V 不了") = {
        Role == "predicator",
        is_adjective("難得", _),
        is_auxiliary("不了", _),
        Verb == "是",
        searchkey1_0(Words, "不了", Before, Rest),
        phrase_end_0(Rest),
        adjective_0("難得", Before, R1),
        verb_0(V, R1, nil),
        VP == hard_predicate(
                  "too",
                  adverbial({adv(
                      infinitive(
                          conjunction(""),
                          vp2s({phrase(passive_voice(
                                           auxiliary("是"), advs(nil), verbs({verb(V)}, V), adverbial(nil)),
                                       function("adv_predicator"))},
                               "adv_predicator")),
                      modify(V))})),
    };
    // 難得 連 他 也 忘 不了: "is so hard that even he cannot forget it".
    rules.rule("難得 X V 不了") = {
        Role == "predicator",
        is_adjective("難得", _),
        is_auxiliary("不了", _),
        Verb == "是",
        searchkey1_0(Words, "不了", Before, Rest),
        phrase_end_0(Rest),
        adjective_0("難得", Before, R1),
        rid_of_lian(R1, R2),
        nps_0(NP, _, "subject", R2, R3),
        get_adverb_0(Adv, R3, R4),
        verb_0(V, R4, nil),
        VP ==
            hard_predicate(
                "so",
                adverbial({adv(adv_clause(conjunction("that"),
                                          adverbial(nil),
                                          NP,
                                          vp2s({phrase(vp0(advs({adverb(Adv)}),
                                                           verbs({auxiliary("不了"), advs(nil), verb(V)}, V),
                                                           adverbial(nil)),
                                                       function("cls_predicator"))},
                                               "cls_predicator"),
                                          preposition("")),
                               modify("是"))})),
    };
}

}  // namespace talmo::parser::bCEP5
