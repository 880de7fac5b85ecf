// 對 … 進行 了, likeness with 像 … 一樣, 在 … 之間, indefinite objects (什麼 都 不 V, 誰 也 不
// V), 沒 在 V-ing, and insistence with 非 … 不可 and 非得/必須.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP5 {
namespace {

// An indefinite object: "anything", "anybody", "everything", "something".
Term<Synt> indefinite(const Term<Text>& english) { return word_np(english, "object"); }

// "is not V-ing …": the phrase as a participle after a negated copula.
Term<Synt> not_doing(const Term<Synt>& inner) {
    // The negation is an adverb beside 是 in the outer verb group, so the inner phrase must come
    // without it. For 沒 在 看 書 the rule first takes off 沒 and 在, reads 看 書 as Inner and passes that
    // here, where it becomes the participle. Both rules that call this set Verb to 是, the head of
    // the outer group, and not to the inner verb.
    return phrase(vp_pd(advs(nil),
                        verbs({verb("是"), adverb("not")}, "是"),
                        {predicative(np2s({participle_np(inner, function("object"))}, function("object")))},
                        adverbial(nil)),
                  function("adv_predicator"));
}

}  // namespace

// Each rule recognises one frame of fixed words and builds the meaning of the whole frame, so
// words such as 進行, 一樣 or 不可 may be missing from the tree. The three rules for 非得, 必得 and 必須
// differ by subject. One with the letter l insists that somebody does something. One with the
// letter g becomes the subject of a passive, with an agent if a noun phrase follows the auxiliary.
// Without an agent, the verb must be one that the subject cannot perform but can undergo, and both
// tests need Verb already read.
void add_likeness_and_insistence(Rules<adv_VP_0> rules) {
    // Verb need not be a word of the sentence. In the two rules of insistence it is 非要, which
    // stands for 非 … 不可 or 非得 as a whole. Since the lexicon may not hold it, the rules add the
    // record is_verb("非要", "insist") themselves, and the 非 … 不可 rule also adds a property record.
    // They do so after all the words have been read, so that a reading that fails on the way adds
    // nothing. Role is either fixed as "predicator" or copied into the result with function(Role),
    // depending on the rule.
    auto [VP, Subject, Verb, Role, Words, Rest] = rules.arguments();
    // In 對 問題 進行 了 研究 the real verb is 研究, read into V, and Head is 問題, which must be a possible
    // object of it. Liao is read between 進行 and 研究, but belongs to the verb: the group is taken
    // apart into List and H, adverb(Liao) is appended, and the group is built again with the same
    // head. K and P are the closing and opening words of a frame, chosen before the search for
    // them.
    TextVar Liao, V, Head, H, P, K, C, D, W1, W3, InnerVerb, Aux;
    // The frames are cut from the outside in. For 像 他 父親 一樣, the search for 一樣 gives Before as 像 他
    // 父親, and the search for 像 inside Before gives an empty B1 and B2 as 他 父親; looking for 像
    // within Before ensures that it precedes 一樣. For 非 去 不可, After is 去 不可 and Middle is 去. In 在
    // 北京 和 上海 之間, np_0 has to stop before 和, so that R1 begins with the conjunction and R3 holds
    // 上海. Each enclosed part must be read down to nil.
    SenlistVar T, Before, After, R1, R2, R3, R4, R5, R6, B1, B2, Middle;
    // Inner has its own subject in 他 非得 你 去 不可: get_VP_rest_0 is given Head, here 你, and not
    // Subject, because it is 你 who goes. The clause built from NP and Inner is then the object of
    // 非要. Series is the infinitive read from Middle, and Agent is the doer in the passive, placed
    // after "by".
    SyntVar Verbs, NP, Advs, NP1, NP2, Inner, Series, Agent;
    // AdvList is a bare list, unlike Advs, which is a finished node. Where it goes depends on the
    // negation: with 不 the adverbs stand inside the verb group, between the auxiliary and the
    // verb, and the outer adverbials are nil; in 什麼 都 V they go to the outer adverbials.
    SyntListVar List, List2, AdvList;

    // 對 問題 進行 了 研究: "studied the problem".
    rules.rule("對 X 進行 了 a verb") = {
        Words == cons(single("對"), T),
        is_verb("進行", _),
        searchkeystr1_0(T, "進行", Before, After),
        get_liao(Liao, After, R1),
        get_verbs0_0(Verbs, V, R1, Rest),
        phrase_end_0(Rest),
        subject_constraint_0(Subject, V),
        nps0_0(NP, Head, "object", Before, R2),
        verb_object_constraint_0(V, Head),
        R2 == nil,
        Verbs == verbs(List, H),
        Verb == H,
        append(List, {adverb(Liao)}, List2),
        VP == phrase(vp1(advs(nil), verbs(List2, H), NP, adverbial(nil)), function(Role)),
    };
    // 像 他 父親 一樣: "is like his father".
    rules.rule("像 X 一樣") = {
        Role == "predicator",
        member1_2(P, {"像", "和", "與"}),
        is_preposition(P, _),
        member1_2(K, {"一樣", "那樣"}),
        is_preposition(K, _),
        searchkeystr1_0(Words, K, Before, Rest),
        phrase_end_0(Rest),
        advs_cons(Rest),
        searchkeystr1_0(Before, P, B1, B2),
        get_adv_phs0_0(Advs, B1, nil),
        np_0(NP, "Preposition Object", _, B2, nil),
        Verb == "是",
        VP == phrase(vp_pd(Advs,
                           plain_verb_group("是"),
                           {predicative(adjs(
                               {adj_phrase(preposition("like"), preposition_object(NP), preposition(""))},
                               modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 在 北京 和 上海 之間: "is between Beijing and Shanghai".
    rules.rule("在 X 和 Y 之間") = {
        Words == cons(single("在"), T),
        is_preposition("之間", _),
        Verb == "是",
        searchkeystr1_0(T, "之間", Before, Rest),
        phrase_end_0(Rest),
        np_0(NP1, "Preposition Object", _, Before, R1),
        R1 == cons(single(C), R3),
        member_0(C, {"和", "與", "到"}),
        np_0(NP2, "Preposition Object", _, R3, nil),
        VP == phrase(vp_pd(advs(nil),
                           plain_verb_group("是"),
                           {predicative(adjs({adj_phrase(preposition("在"),
                                                         np2s({NP1, conjunction("and"), NP2},
                                                              function("Preposition Object")),
                                                         preposition("之間"))},
                                             modify(Subject)))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 什麼 都 不 吃: "does not eat anything".
    rules.rule("什麼 都 不 V") = {
        Role == "predicator",
        get_adverbs0_0(AdvList, Words, R1),
        R1 == cons(single("什麼"), cons(single("都"), cons(single("不"), cons(single(V), Rest)))),
        Verb == V,
        is_verb(V, _),
        phrase_end_0(Rest),
        VP == phrase(vp1(advs(nil),
                         verbs({auxiliary("不"), advs(AdvList), verb(V)}, V),
                         indefinite("anything"),
                         adverbial(nil)),
                     function("predicator")),
    };
    // 誰 也 不 見: "does not see anybody".
    rules.rule("誰 都 不 V") = {
        Role == "predicator",
        get_adverbs0_0(AdvList, Words, R1),
        R1 == cons(single("誰"), cons(single(D), cons(single("不"), cons(single(V), Rest)))),
        Verb == V,
        member_0(D, {"都", "也"}),
        is_verb(V, _),
        phrase_end_0(Rest),
        VP == phrase(vp1(advs(nil),
                         verbs({auxiliary("不"), advs(AdvList), verb(V)}, V),
                         indefinite("anybody"),
                         adverbial(nil)),
                     function("predicator")),
    };
    // 什麼 都 吃: "eats everything".
    rules.rule("什麼 都 V") = {
        Role == "predicator",
        get_adverbs0_0(AdvList, Words, R1),
        R1 == cons(single("什麼"), cons(single("都"), cons(single(V), Rest))),
        Verb == V,
        is_verb(V, _),
        phrase_end_0(Rest),
        VP == phrase(vp1(advs(AdvList), verbs({verb(V)}, V), indefinite("everything"), adverbial(nil)),
                     function("predicator")),
    };
    // 吃 點 什麼: "eat something".
    rules.rule("V 點 什麼") = {
        member_0(Role, {"predicator", "inf_predicator"}),
        Words == cons(single(W1), cons(single("點"), cons(single("什麼"), Rest))),
        Verb == W1,
        is_verb(W1, _),
        phrase_end_0(Rest),
        subject_constraint_0(Subject, W1),
        VP == phrase(vp1(advs(nil), verbs({verb(W1)}, W1), indefinite("something"), adverbial(nil)),
                     function(Role)),
    };
    // 沒 在 等 誰: "is not waiting for anybody".
    rules.rule("沒 在 V 誰") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single("在"), cons(single(W3), cons(single("誰"), Rest)))),
        Verb == "是",
        phrase_end_0(Rest),
        member_0(W1, {"沒", "沒有", "不"}),
        vt(W3),
        VP == not_doing(phrase(vp1(advs(nil), verbs({verb(W3)}, W3), indefinite("anybody"), adverbial(nil)),
                               function("adv_predicator"))),
    };
    // 沒 在 看 書: "is not reading".
    rules.rule("沒 在 and a verb phrase") = {
        Role == "predicator",
        Words == cons(single(W1), cons(single("在"), T)),
        Verb == "是",
        member_0(W1, {"沒", "沒有", "不"}),
        adv_VP_0(Inner, Subject, InnerVerb, "adv_predicator", T, R1),
        InnerVerb != "是",
        rid_of_void(R1, Rest),
        phrase_end_0(Rest),
        VP == not_doing(Inner),
    };
    // 他 非 去 不可: "he insists on going".
    rules.rule("非 … 不可") = {
        Verb == "非要",
        has_noun_letter(Subject, 'l'),
        is_adverb("非", _),
        searchkey1_0(Words, "非", Before, After),
        member1_2(K, {"不可", "不行"}),
        searchkey1_0(After, K, Middle, Rest),
        phrase_end_0(Rest),
        get_adv_phs0_0(Advs, Before, nil),
        adv_VPS_0(Series, _, "", "inf_predicator", Middle, nil),
        add_last_new(is_verb("非要", "insist")),
        add_last_new(vt_property0("非要", "j")),
        VP == phrase(vp1(Advs,
                         verbs({verb("非要")}, "非要"),
                         np2s({infinitive(Series, function("object"))}, function("object")),
                         adverbial(nil)),
                     function(Role)),
    };
    // 他 非得 你 去 不可: "he insists that you go".
    rules.rule("非得 X V") = {
        Verb == "非要",
        has_noun_letter(Subject, 'l'),
        auxiliary_0(Aux, Words, R1),
        member_0(Aux, {"非得", "必得", "必須"}),
        nps_0(NP, Head, "subject", R1, R2),
        get_adverbs0_0(AdvList, R2, R3),
        rid_of_qu(R3, R4),
        verb_0(V, R4, R5),
        get_VP_rest_0(Inner,
                      advs(AdvList),
                      verbs({auxiliary(Aux), advs(nil), verb(V), adverb("")}, V),
                      V,
                      Head,
                      "predicator",
                      R5,
                      R6),
        rid_of_buke(R6, Rest),
        phrase_end_0(Rest),
        add_last_new(is_verb("非要", "insist")),
        VP ==
            phrase(
                vp1(advs(nil),
                    plain_verb_group("非要"),
                    np2s({phrase(sub_clause(conjunction("that"), adverbial(nil), NP, Inner, preposition("")),
                                 function("object"))},
                         function("object")),
                    adverbial(nil)),
                function(Role)),
    };
    // 這 件 事 必須 由 他 辦: "this must be done by him".
    rules.rule("非得 X V for a thing") = {
        Role == "predicator",
        has_noun_letter(Subject, 'g'),
        auxiliary_0(Aux, Words, R1),
        member_0(Aux, {"非得", "必得", "必須"}),
        nps_0(Agent, Head, "Preposition Object", R1, R2),
        has_noun_letter(Head, 'l'),
        rid_of_qu(R2, R3),
        verb_0(Verb, R3, R4),
        verb_object_constraint_0(Verb, Subject),
        rid_of_buke(R4, Rest),
        phrase_end_0(Rest),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs({adv_p(preposition("by"), Agent, preposition(""))}),
                                   verbs({auxiliary("must"), advs(nil), verb(Verb)}, Verb),
                                   adverbial(nil)),
                     function("predicator")),
    };
    // 問題 必須 解決: "the problem must be solved".
    rules.rule("非得 V for a thing that cannot act") = {
        Role == "predicator",
        has_noun_letter(Subject, 'g'),
        auxiliary_0(Aux, Words, R1),
        member_0(Aux, {"非得", "必得", "必須"}),
        get_adverb_0(D, R1, R2),
        verb_0(Verb, R2, R3),
        !subject_constraint_0(Subject, Verb),
        verb_object_constraint_0(Verb, Subject),
        rid_of_buke(R3, Rest),
        phrase_end_0(Rest),
        VP == phrase(passive_voice(auxiliary("是"),
                                   advs(nil),
                                   verbs({auxiliary("must"), advs({adverb(D)}), verb(Verb)}, Verb),
                                   adverbial(nil)),
                     function("predicator")),
    };
}

}  // namespace talmo::parser::bCEP5
