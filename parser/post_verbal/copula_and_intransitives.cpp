// The last complements: the copula with time words, with noun phrases or a noun clause and with
// a verb phrase; 表示 and adjectives; the general rule of a verb without object; the passive of
// an auxiliary group at the end; 為 ... 所; the 是 ... 的 of leisure; and 這樣.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// Only the rule 為 X V 所 uses this list. The other rules write out their own, which differ on
// purpose of matching: some add 等於是 or 堪稱是, others lack 乃 or 為. A word added here therefore
// changes that one rule and no other.
Term<Strlist> copulas() { return {"是", "為", "系", "乃"}; }

// Verbs that the general rule of a verb without object leaves to others.
Term<Strlist> verbs_needing_more() {
    // Two rules use the list in opposite ways, so a verb is open to just one of them. 做 is in it:
    // the general rule refuses 做 in any setting, and the rule for how often accepts 做 了 兩次, where
    // 兩次 ends in 次 and has 兩 before it. Adding a verb here takes away its plain reading without
    // object and gives it the one with a count.
    return {"使", "令", "讓",   "計劃", "關係", "作出", "做出", "力爭", "要",   "經驗",
            "產", "品", "值得", "供",   "寄去", "應",   "運",   "予以", "作為", "盼",
            "好", "低", "為",   "少",   "當",   "還",   "希望", "止",   "請",   "左右",
            "下", "上", "用於", "缺乏", "保證", "作",   "做",   "造成", "高"};
}

// Compounds of a verb and the noun after 的, with the English of the past event.
Term<Strllist> leisure_compounds() {
    // The key is the verb and the noun written together, with the 的 between them left out: 看 的 電影
    // gives 看 + 電影 = 看電影 and so "watched film". The English already holds the object and the past
    // tense and becomes the whole verb group. A pair that is not listed makes the leisure rule
    // fail.
    return {
        {"吃飯", "had meal"}, {"看電影", "watched film"}, {"看電視", "watched TV"}, {"玩牌", "played card"}};
}

// Each rule here asks for the role "predicator" and for phrase_end_0 on Rest, so a complement
// counts only if it brings the verb phrase to its end. The results are vp_pd phrases with a
// predicative, except that a noun and an adjective after 是 become 有 with an object.
void add_copula_predicatives(Rules<adv_vp1> rules) {
    // Advs and Verbs are the parts before the complement and are carried into VP. A rule that has
    // to add an adverb opens Advs as advs(Items) and builds a new group with the word in front,
    // which is how 迄今 moves from behind the copula to the adverbs.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, T, Head, AdjHead, P, V2;
    SenlistVar After, Before, R, R1, W;
    SyntVar NPs, NP, Pd, N, M, Adverbial, VP2;
    SyntListVar Items, Mods, More, Adjs;

    // 這 是 迄今 最 大 的 工程: "this is so far the biggest project".
    rules.rule("是 迄今 a noun phrase") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系", "乃", "等於是"}),
        Words == cons(single(W1), After),
        member_0(W1, {"迄今", "至今", "迄今為止"}),
        nps0_0(NPs, _, "pd_object", After, Rest),
        phrase_end_0(Rest),
        Advs == advs(Items),
        VP == phrase(vp_pd(advs(cons(adverb(W1), Items)), Verbs, {predicative(NPs)}, adverbial(nil)),
                     function("predicator")),
    };
    // Take 是 中國 目前 最 大 的 工程. The search for 目前 gives Before = 中國 and After = 最 大 的 工程. 目前 joins
    // the adverbs, and 中國 with 的 becomes the first modifier of 工程, ahead of those already in Mods.
    // The noun phrase must have the form of modifiers and a plain noun, or there is nothing to put
    // 中國 in front of, and Before must be used up, or its other words would be lost.
    rules.rule("是 X, a time word and a noun phrase") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系", "乃", "堪稱是"}),
        member1_2(T, {"迄今", "至今", "迄今為止", "當年", "今年", "目前", "今天"}),
        is_adverb(T, _),
        searchkeystr1_0(Words, T, Before, After),
        np0_0(NP, "pd_object", _, After, Rest),
        phrase_end_0(Rest),
        nps_0(NPs, _, "Preposition Object", Before, R),
        R == nil,
        NP == phrase(noun_phrase(adjs(Mods, M), N), _),
        N == noun(_),
        Advs == advs(Items),
        VP == phrase(vp_pd(advs(cons(adverb(T), Items)),
                           Verbs,
                           {predicative(np2s(
                               {phrase(noun_phrase(adjs(cons(adj_ph(NPs, preposition("的")), Mods), M), N),
                                       function("pd_object"))},
                               function("pd_object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 在 is taken off first so that the rest can be read as one noun phrase, and it is put back as
    // the preposition of the predicative. The head is compared after the parse: in 在 他 來 的 時候 it
    // is 時候, while a noun phrase with another head is turned down. The subject must have the
    // letter l.
    rules.rule("是 在 ... 時候") = {
        Verb == "是",
        Role == "predicator",
        has_noun_letter(Subject, 'l'),
        is_noun("時候", _),
        rid_of_zai_0(Words, W),
        np0_0(NP, "pd_object", Head, W, Rest),
        Head == "時候",
        phrase_end_0(Rest),
        VP ==
            phrase(
                vp_pd(Advs,
                      Verbs,
                      {predicative(adjs(
                          {adj_phrase(preposition("在"), np2s({NP}, function("pd_object")), preposition(""))},
                          modify("subject")))},
                      adverbial(nil)),
                function("predicator")),
    };
    // 他 是 學生: "he is a student".
    rules.rule("the copula and noun phrases or a noun clause") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系", "乃", "等於是"}),
        nps0_0(NPs, Head, "pd_object", Words, R1),
        nps_or_cls(Pd, NPs, Head, R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(Pd)}, adverbial(nil)), function("predicator")),
    };
    // 他 是 眼睛 大: "he has big eyes".
    rules.rule("是 a noun and an adjective") = {
        Verb == "是",
        Role == "predicator",
        Words == list({single(W1), single(W2)}, Rest),
        phrase_end_0(Rest),
        is_noun(W1, _),
        is_adjective(W2, _),
        !has_noun_letter(W1, 'e'),
        !has_letter("adjective", W2, 'a'),
        Verbs == verbs(cons(verb("是"), More), _),
        VP ==
            phrase(
                vp1(Advs,
                    verbs(cons(verb("有"), More), "有"),
                    np2s({phrase(noun_phrase(adjs({adj_ph(advs1(nil), adjective(W2))}, modify(W1)), noun(W1)),
                                 function("object"))},
                         function("object")),
                    adverbial(nil)),
                function("predicator")),
    };
    // 他 表示 滿意: "he is satisfied". The new group would lose a negation, so 不 表示 is left
    // to the other rules.
    rules.rule("表示 adjectives") = {
        Role == "predicator",
        Verbs == verbs(_, Verb),
        Verb == "表示",
        !negated_group(Verbs),
        subject_constraint_0(Subject, Verb),
        get_pre_adj_0(Adjs, AdjHead, Words, R1),
        vp_pd_adverbial_0(Adverbial, AdjHead, "predicator", Verb, R1, Rest),
        phrase_end_0(Rest),
        VP ==
            phrase(
                vp_pd(
                    Advs, verbs({verb("是")}, "是"), {predicative(adjs(Adjs, modify("subject")))}, Adverbial),
                function("predicative")),
    };
    // The first half only looks ahead. In 放 在 桌子 上 看 的 書, After is 桌子 上 看 的 書; the search for 上
    // leaves 看 的 書, the verb 看 is passed, and 的 must follow. Then the real reading starts again
    // from 在 put before After, so that 在 桌子 上 看 的 書 is one noun phrase and 放 disappears. What the
    // look-ahead passes over is not kept.
    rules.rule("是 放 在 ... 中 V 的") = {
        Role == "predicator",
        begins(Words, {"放", "在"}, After),
        member_0(Verb, {"是", "系", "乃"}),
        member1_2(P, {"中", "內", "里", "上"}),
        is_preposition(P, _),
        searchkeystr1_0(After, P, _, W),
        verb_0(_, W, R),
        begins(R, {"的"}, _),
        np0_0(NP, "object", _, cons(single("在"), After), Rest),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(np2s({NP}, function("object")))}, adverbial(nil)),
                     function("predicator")),
    };
    // The verb phrase is parsed with an empty subject and as an infinitive, then wrapped as an
    // object so that it can stand where a noun phrase would. The check on letter e can come only
    // after the parse, since that is what binds V2. This is the last of the copula rules here, so
    // the noun readings are tried before it.
    rules.rule("是 a verb phrase") = {
        Role == "predicator",
        Verbs == verbs(_, "是"),
        adv_VP_0(VP2, "", V2, "inf_predicator", Words, Rest),
        !has_letter("verb", V2, 'e'),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(Advs,
                           Verbs,
                           {predicative(np2s({infinitive(vp2s({VP2}, "inf_predicator"), function("object"))},
                                             function("object")))},
                           adverbial(nil)),
                     function("predicator")),
    };
}

// A rule that closes with sentence_c_end_0 hands it the finished VP, so that goal has to stay
// below the line that builds VP. The rules that close with phrase_end_0 look at the remaining
// words alone and can ask earlier. The passive and the 這樣 rule read no words at all: they give
// Words back as Rest.
void add_intransitives_and_passives(Rules<adv_vp1> rules) {
    // Verbs pairs the list of words in the group with its head. Rules look into the list for an
    // auxiliary at the front, or for exactly 是 and an empty adverb; the goal Verbs == verbs(_,
    // Verb) makes sure that the head is the verb being tested.
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar M, X, Head, AdjHead, W1, V, N, K, E;
    SenlistVar R, R1, R2, R3, R4, Before, After;
    SyntVar Adverbial, NP, VP2, Advs2;
    SyntListVar Adjs;

    // 他 跑 了: "he ran".
    rules.rule("a verb without object") = {
        zhang_constraint(Subject, Verb),
        Verbs == verbs(_, Verb),
        subject_constraint_0(Subject, Verb),
        no_cls_vp0_cons(Verb, Role),
        cls_constraint0_0(Verb, Role, Words),
        rev_nps_cons(Verb, Words),
        !in_list(Verb, verbs_needing_more()),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, Words, Rest),
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 我做了兩次 "I have done twice": a verb that the rule before leaves to others still ends on
    // how often it was done, a count of times alone at the end of the phrase.
    rules.rule("a verb that needs more, then how often") = {
        Verbs == verbs(_, Verb),
        in_list(Verb, verbs_needing_more()),
        Words == cons(single(W1), R),
        phrase_end_0(R),
        once({member1_2(E, {"次", "遍", "趟", "回", "下"}), cut_suffix_chars(W1, E, N), N != ""}),
        is_adverb(W1, _),
        subject_constraint_0(Subject, Verb),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, Words, Rest),
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 問題 能 解決: "the problem can be solved".
    rules.rule("an auxiliary group at the end, passive") = {
        Role == "predicator",
        Rest == Words,
        phrase_end_0(Words),
        Verbs == verbs(cons(auxiliary(X), _), M),
        has_noun_letter(Subject, 'g'),
        !has_letter("verb", M, 'm'),
        !has_letter("verbvt", M, 'C'),
        !member_0(X, {"能被", "將被", "會被", "可被", "可以被", "已被"}),
        VP == phrase(passive_voice(auxiliary("是"), Advs, Verbs, adverbial(nil)), function("predicator")),
    };
    // 這 是 他 做 所 不 能 及 的: the agent phrase and the infinitive go with the adjective.
    rules.rule("為 X V 所 and adjectives") = {
        Role == "predicator",
        in_list(Verb, copulas()),
        np_0(NP, "Preposition Object", Head, Words, R1),
        vp_0(VP2, Head, _, "predicator", R1, R2),
        rid_of_suo_0(R2, R3),
        get_pre_adj_0(Adjs, AdjHead, R3, R4),
        get_de_0(R4, Rest),
        VP == phrase(vp_pd(Advs,
                           Verbs,
                           {predicative(adjs(Adjs, function("predicative")))},
                           adverbial({adv(prep_item("for", preposition_object(NP)), modify(Verb)),
                                      adv(infinitive(conjunction(""), vp2s({VP2}, "inf_predicator")),
                                          modify(AdjHead))})),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // No agent noun stands before the verb here, so the action itself, as a participle, becomes
    // the object of "for". 所 splits the words: what is before it must be a verb phrase to the last
    // word, what is after it must be adjectives and then 的, which is dropped. The rule above has
    // an agent, and there the verb phrase goes to the adjective as an infinitive instead.
    rules.rule("為 V 所 and adjectives") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系"}),
        is_noun("所", _),
        searchkeystr1_0(Words, "所", Before, After),
        vp_0(VP2, "", _, "predicator", Before, R),
        R == nil,
        get_pre_adj_0(Adjs, _, After, R2),
        get_de_0(R2, Rest),
        VP == phrase(vp_pd(Advs,
                           Verbs,
                           {predicative(adjs(Adjs, function("predicative")))},
                           adverbial({adv(prep_item("for",
                                                    preposition_object(
                                                        participle_np(VP2, function("Preposition Object")))),
                                          modify(Verb))})),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 他 是 如同 在 做 夢: "he is as dreaming".
    rules.rule("是 好象 a verb phrase") = {
        Role == "predicator",
        member_0(Verb, {"是", "為", "系"}),
        Words == cons(single(W1), After),
        member_0(W1, {"好象", "如同"}),
        vp_0(VP2, "", _, "predicator", After, R1),
        rid_of_prep1(R1, Rest),
        VP == phrase(vp_pd(Advs,
                           Verbs,
                           {predicative(adjs({adj_phrase(preposition("as"),
                                                         preposition_object(participle_np(
                                                             VP2, function("Preposition Object"))),
                                                         preposition(""))},
                                             modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 他 是 昨天 看 的 電影: "he watched film yesterday".
    rules.rule("是 ... V 的 N of leisure") = {
        Advs == advs(nil),
        Verb == "是",
        Role == "predicator",
        Verbs == verbs({verb("是"), adverb("")}, _),
        has_noun_letter(Subject, 'u'),
        get_adv_phs0_0(Advs2, Words, R),
        R == list({single(V), single("的"), single(N)}, Rest),
        is_verb(V, _),
        is_noun(N, _),
        phrase_end_0(Rest),
        text_join(V, N, K),
        member_list(K, E, leisure_compounds()),
        VP == phrase(vp0(Advs2, verbs({verb(E)}, E), adverbial(nil)), function("predicator")),
    };
    // The word 這樣 is not looked for in this rule; vp0_cond decides from the adverbs and the verb
    // group. The phrase must already be at its end, and the result has neither object nor
    // adverbial. It stands last, after the rules that find more in the same words.
    rules.rule("這樣 at the end") = {
        Role == "predicator",
        Rest == Words,
        phrase_end_0(Words),
        vp0_cond(Advs, Verbs),
        VP == phrase(vp0(Advs, Verbs, adverbial(nil)), function("predicator")),
    };
}

}  // namespace

void add_copula_and_intransitives(Rules<adv_vp1> rules) {
    // The copula rules are added before the general rule of a verb without object.
    // verbs_needing_more contains 為 but not 是, so that list does not keep 是 away from the general
    // rule; with this order 是 學生 is tried as a predicative first.
    add_copula_predicatives(rules);
    add_intransitives_and_passives(rules);
}

}  // namespace talmo::parser::bCEP5
