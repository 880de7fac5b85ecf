// The copula with noun-phrase and adjective predicatives, comparisons with 比, measures after 有,
// 沒有 什麼 and 就任, 取得 進展 after a verb phrase, the predicate of a relative clause, 作為 ...
// 的 ...性, and 一 看 after a verb.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

void add_copula_predicatives(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, AdjHead, Head;
    SenlistVar Before, After, B, R, R1;
    SyntVar NP, NPs, Adverbial;
    SyntListVar Adjs, Items, More;

    // 他 是 學生 是 老師: "he is a student and also a teacher"; the second 是 is left to the
    // caller behind a comma and 也. The reading of 也 is added only once, so that a caller that
    // reads it cannot feed this rule for ever.
    rules.rule("是 X 是 Y") = {
        Verb == "是",
        Role == "predicator",
        once({
            searchkeystr_0(Words, "是", Before, After),
            After != cons<Senlist>(single("是"), nil),
            np_0(NP, "object", _, Before, R),
            R == nil,
        }),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(np2s({NP}, function("pd_object")))}, adverbial(nil)),
                     function("predicator")),
        !all({!is_adverb("也", "also"), add_last_new(is_adverb("也", "also")), fail}),
        Rest == list({single(","), single("也")}, After),
    };
    // 他 是 在 困難 中 堅強 的: the 在 ... 中 phrase goes before the verb.
    rules.rule("是 在 ... 中 and adjectives") = {
        Verb == "是",
        Role == "predicator",
        is_preposition("中", _),
        searchkeystr1_0(Words, "中", Before, After),
        get_pre_adj_0(Adjs, _, After, Rest),
        rid_of_zai_0(Before, B),
        np_0(NP, "Preposition Object", _, B, R),
        R == nil,
        Advs == advs(Items),
        VP == phrase(vp_pd(advs(cons(framed("在", np2s({NP}, function("Preposition Object")), "中"), Items)),
                           Verbs,
                           {predicative(adjs(Adjs, modify(Subject)))},
                           adverbial(nil)),
                     function("predicative")),
        sentence_c_end_0(VP, Rest),
    };
    // 他 是 具有 經驗 的: the 是 gives way to 具有.
    rules.rule("是 具有") = {
        Verb == "是",
        Role == "predicator",
        Words == cons(single(W1), After),
        member_0(W1, {"具有", "有"}),
        Verbs == verbs(cons(verb("是"), More), _),
        nps_0(NPs, _, "object", After, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, verbs(cons(verb(W1), More), W1), NPs, adverbial(nil)), function("predicator")),
    };
    // 她 顯得 很 年輕: "she looks very young".
    rules.rule("是 or a verb of feature d and adjectives") = {
        Role == "predicator",
        replaced_by_dic_0("verb", Verb, 'd', {"是"}),
        subject_constraint_0(Subject, Verb),
        get_pre_adj_0(Adjs, AdjHead, Words, R1),
        !member_2({Verb, AdjHead}, {{"表現", "出色"}}),
        np_predicative_cons(R1),
        vp_pd_adverbial_0(Adverbial, AdjHead, "predicator", Verb, R1, Rest),
        prep_vp_end(Rest),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(adjs(Adjs, modify("subject")))}, Adverbial),
                     function("predicative")),
    };
    // 他 不見得 比 我 高: "he is not necessarily taller than I".
    rules.rule("比 a comparison") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        member_0(W1, {"比", "要比", "較"}),
        member_0(Verb, {"不見得", "是"}),
        nps_0(NPs, _, "Preposition Object", After, R1),
        get_pre_adj_0(Adjs, _, R1, Rest),
        phrase_end_0(Rest),
        Advs == advs(Items),
        VP == phrase(vp_pd(advs(cons(prep_item(W1, NPs), Items)),
                           Verbs,
                           {predicative(adjs(Adjs, modify("subject")))},
                           adverbial(nil)),
                     function("predicative")),
    };
    // 這 座 山 有 一千米 高: "this mountain is a thousand metres high".
    rules.rule("有 a measure and 高") = {
        Verb == "有",
        Words == list({single(W1), single(W2)}, Rest),
        phrase_end_0(Rest),
        Verbs == verbs(cons(verb("有"), _), "有"),
        has_noun_letter(W1, 'q'),
        member_0(W2, {"高", "重", "深", "長"}),
        VP ==
            phrase(vp1(Advs, plain_verb_group(W2), object_of(bare_noun_phrase(W1, "object")), adverbial(nil)),
                   function(Role)),
    };
}

void add_measures_and_results(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, G, D;
    SyntVar M;
    SenlistVar After, Before, B2, A2, R, R1, R2;
    SyntVar NPs, NP, Adverbial, VP2, NPs1, NPs2;
    SyntListVar Mods, Mods2;

    rules.rule("沒有 什麼 noun phrases") = {
        Verb == "沒有",
        begins(Words, {"什麼"}, After),
        nps0_0(NPs, _, "object", After, R1),
        vp1_adverbialz_0(Adverbial, Role, Verbs, "沒有", R1, Rest),
        VP == phrase(vp1(Advs, Verbs, NPs, Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    rules.rule("就任 a noun phrase") = {
        Verb == "就任",
        subject_constraint_0(Subject, Verb),
        np0_0(NP, "object", Head, Words, R1),
        verb_object_constraint_0(Verb, Head),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R1, Rest),
        VP == phrase(vp1(Advs, Verbs, object_of(NP), Adverbial), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 他們 研究 這 個 問題 取得 很 大 進展: "they made great progress in researching this problem".
    rules.rule("a verb phrase and 取得 進展") = {
        !replaced_by_dic_0("verb", Verb, 'N', {"阻止", "保證", "希望"}),
        !has_letter("verb", Verb, 'c'),
        member1_2(G, {"取得", "獲得", "得到"}),
        is_verb(G, _),
        subject_constraint_0(Subject, Verb),
        searchkey1_0(Words, G, Before, After),
        adv_vp1(Advs, Verbs, Verb, VP2, Subject, "predicator", Before, R),
        R == nil,
        nps0_0(NPs, Head, "object", After, Rest),
        member_0(Head, {"進展", "成績", "成果", "成功"}),
        verb_object_constraint_0(G, Head),
        VP == phrase(vp1(advs(nil),
                         verbs({verb(G)}, G),
                         NPs,
                         adverbial({adv(prep_item("in",
                                                  preposition_object(
                                                      participle_np(VP2, function("Preposition Object")))),
                                        modify(G))})),
                     function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    rules.rule("a relative-clause predicate up to 的") = {
        Role == "adj_cls_predicator",
        once({
            searchkeystr_0(Words, "的", Before, Rest),
            adv_vp1(Advs, Verbs, Verb, VP, Subject, "predicator", Before, R),
            R == nil,
        }),
    };
    // 把 ... 作為 ... 的 重要性: the two phrases become attributes of the noun in 性.
    rules.rule("V X 作為 Y 的 ...性") = {
        is_preposition("作為", _),
        vt(Verb),
        subject_constraint_0(Subject, Verb),
        searchkeystr1_0(Words, "作為", Before, After),
        nps_0(NPs1, _, "Preposition Object", Before, R1),
        R1 == nil,
        member1_2(D, {"的", "之"}),
        searchkeystr1_0(After, D, B2, A2),
        nps_0(NPs2, _, "Preposition Object", B2, R2),
        R2 == nil,
        np_0(NP, "object", Head, A2, Rest),
        phrase_end_0(Rest),
        text_join(_, "性", Head),
        NP == phrase(noun_phrase(adjs(Mods, M), noun(Head)), _),
        join_lists<Synt>(
            Mods,
            {adj_phrase(preposition("作為"), NPs2, preposition("的")), adj_ph(NPs1, preposition("的"))},
            Mods2),
        VP == phrase(vp1(Advs,
                         Verbs,
                         object_of(phrase(noun_phrase(adjs(Mods2, M), noun(Head)), function("object"))),
                         adverbial(nil)),
                     function(Role)),
    };
    // 看 一 看: "have a look".
    rules.rule("一 看") = {
        begins(Words, {"一", "看"}, Rest),
        Verb != "值得",
        phrase_end_0(Rest),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({adv(
                             infinitive(conjunction(""),
                                        role_vp(vp0(advs(nil), verbs({verb("一看")}, "一看"), adverbial(nil)),
                                                "inf_predicator")),
                             modify(Verb))})),
                     function(Role)),
        add_last_new(is_verb("一看", "have a look")),
    };
    rules.rule("一 and a verb") = {
        Words == list({single("一"), single(D)}, Rest),
        Verb != "值得",
        is_verb(D, _),
        phrase_end_0(Rest),
        VP ==
            phrase(vp0(Advs,
                       Verbs,
                       adverbial({adv(infinitive(conjunction(""),
                                                 role_vp(vp0(advs(nil), verbs({verb(D)}, D), adverbial(nil)),
                                                         "inf_predicator")),
                                      modify(Verb))})),
                   function(Role)),
    };
}

}  // namespace

void add_copula_comparisons_and_measures(Rules<adv_vp1> rules) {
    add_copula_predicatives(rules);
    add_measures_and_results(rules);
}

}  // namespace talmo::parser::bCEP5
