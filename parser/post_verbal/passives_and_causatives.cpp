// Passives the verb takes without a marker or with 被, 受, 由 and 應; causatives with 使, 下令,
// 命令 and 不准; 看 after a doubled verb; 要 before an adjective; and verbs with two objects.
#include "parser/post_verbal/post_verbal.h"

namespace talmo::parser::bCEP5 {
namespace {

// The passive with the auxiliary 是.
Term<Synt> passive(const Term<Synt>& advs_term, const Term<Synt>& verb_group,
                   const Term<Synt>& adverbial_term) {
    return passive_voice(auxiliary("是"), advs_term, verb_group, adverbial_term);
}

// An agent with "by".
Term<Synt> by_agent(const Term<Synt>& agent) { return prep_item("by", agent); }

void add_passive_complements(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W1, W2, V, V2, D, A, M, AgentHead, Key, Head, Last;
    SenlistVar R, R1, R2, R3, After, Before;
    SyntVar Agent, Adverbial, VP2, NP, First, Second, Aux, Item;
    SyntListVar Items, More, Adjs, Tail, VerbItems;

    // 這 本 書 有 人 借 了: "this book has been borrowed".
    rules.rule("有 人 and a transitive verb") = {
        Words == list({single("人"), single(W2)}, R1),
        vt(W2),
        rid_of_liao_0(R1, Rest),
        phrase_end_0(Rest),
        Verbs == plain_verb_group("有"),
        VP == phrase(passive(Advs, plain_verb_group(W2), adverbial(nil)), function(Role)),
    };
    // 他 是 被 警察 抓走 的: "he was caught by the police".
    rules.rule("是 and an agent") = {
        Words == cons(single(W1), After),
        Verbs == plain_verb_group("是"),
        member_0(W1, {"應", "受", "被", "由"}),
        get_NPS_0(Agent, AgentHead, "Preposition Object", After, R2),
        has_noun_letter(AgentHead, 'l'),
        verb_0(V, R2, R3),
        subject_constraint_0(AgentHead, V),
        passive_advz(Adverbial, Verbs, V, R3, Rest),
        phrase_end_0(Rest),
        Advs == advs(Items),
        VP == phrase(passive(advs(cons(by_agent(Agent), Items)), plain_verb_group(V), Adverbial),
                     function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    // 限 兩 人 參加: "is limited to two people taking part".
    rules.rule("限 and a verb phrase") = {
        Verb == "限",
        Role == "predicator",
        Verbs == plain_verb_group("限"),
        vp_0(VP2, "", _, "predicator", Words, Rest),
        phrase_end_0(Rest),
        VP == phrase(passive(Advs,
                             Verbs,
                             adverbial({adv(infinitive(conjunction(""), vp2s({VP2}, "predicator")),
                                            modify("限"))})),
                     function("predicator")),
    };
    // 公司 報 上級 批准: "the company reports to the higher authorities for approval".
    rules.rule("報 ... 批准") = {
        Role == "predicator",
        has_noun_letter(Subject, 'l'),
        member_0(Verb, {"報經", "報", "報告"}),
        member1_2(Key, {"批准"}),
        is_noun(Key, _),
        searchkeystr1_0(Words, Key, Before, Rest),
        phrase_end_0(Rest),
        nps0_0(NP, Head, "object", Before, R),
        R == nil,
        has_noun_letter(Head, 'l'),
        VP ==
            phrase(vp1(Advs,
                       Verbs,
                       NP,
                       adverbial({adv(
                           prep_item("for", preposition_object(bare_noun_phrase(Key, "Preposition Object"))),
                           modify(Verb))})),
                   function("predicator")),
    };
    // 這 會 更 使 其 完善: the adverb moves from the verb group to the adjective.
    rules.rule("使 其 and an adjective, the adverb moved") = {
        Role == "predicator",
        begins(Words, {"其"}, After),
        Verbs == verbs(list({Aux, advs({adverb(D)}), verb("使")}, More), "使"),
        Aux == auxiliary(_),
        adjective_0(_, After, _),
        has_noun_letter(Subject, 'g'),
        !has_letter("adverb", D, 'K'),
        get_pre_adj_0(Adjs, _, cons(single(D), After), Rest),
        phrase_end_0(Rest),
        VP == phrase(passive(Advs,
                             verbs(list({Aux, advs(nil), verb("使")}, More), "使"),
                             adverbial({phrase_list({predicative(adjs(Adjs, function("predicative")))})})),
                     function("predicator")),
    };
    rules.rule("使 其 and an adjective") = {
        Role == "predicator",
        begins(Words, {"其"}, After),
        Verbs == verbs(cons(auxiliary(_), cons(_, cons(verb("使"), _))), "使"),
        has_noun_letter(Subject, 'g'),
        get_pre_adj_0(Adjs, _, After, Rest),
        phrase_end_0(Rest),
        VP == phrase(passive(Advs,
                             Verbs,
                             adverbial({phrase_list({predicative(adjs(Adjs, function("predicative")))})})),
                     function("predicator")),
    };
    // 會 是 ... : the 是 leaves the group and the verb becomes passive.
    rules.rule("an auxiliary and 是 in the verb group") = {
        Role == "predicator",
        Verbs == verbs(cons(First, cons(auxiliary("是"), More)), M),
        First == auxiliary(_),
        passive_advz(Adverbial, Verbs, M, Words, Rest),
        VP == phrase(passive(Advs, verbs(cons(First, More), M), Adverbial), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 被 下令 撤消: "was ordered to be cancelled".
    rules.rule("下令 with an auxiliary and a transitive verb") = {
        Role == "predicator",
        member_0(Verb, {"下令", "命令"}),
        Verbs == verbs(cons(First, cons(Second, _)), _),
        First == auxiliary(_),
        passive_cond1_0(Advs, Second, Subject, Verbs, Verb),
        get_adverb_0(A, Words, R1),
        verb_0(V, R1, Rest),
        vt(V),
        phrase_end_0(Rest),
        VP ==
            phrase(passive(
                       Advs,
                       Verbs,
                       adverbial({adv(
                           infinitive(conjunction(""),
                                      role_vp(passive(advs({adverb(A)}), verbs({verb(V)}, V), adverbial(nil)),
                                              "adv_predicator")),
                           modify(Verb))})),
                   function("predicator")),
    };
    rules.rule("不准 and a transitive verb") = {
        Role == "predicator",
        member_0(Verb, {"下令", "命令", "不准"}),
        Verbs == verbs(cons(verb(Verb), _), _),
        get_adverb_0(A, Words, R1),
        verb_0(V, R1, Rest),
        vt(V),
        phrase_end_0(Rest),
        passive_cond_0(Advs, Subject, Verbs, Verb),
        VP ==
            phrase(passive(
                       Advs,
                       Verbs,
                       adverbial({adv(
                           infinitive(conjunction(""),
                                      role_vp(passive(advs({adverb(A)}), verbs({verb(V)}, V), adverbial(nil)),
                                              "adv_predicator")),
                           modify(Verb))})),
                   function("predicator")),
    };
    // 該 計劃 被 政府 批准 了 項目: the agent stays before the verb, the group gains 被.
    rules.rule("a 被 agent before the verb and an object") = {
        Advs == advs(Items),
        has_noun_letter(Subject, 'l'),
        is_preposition("被", _),
        member1_1(Item, Items),
        Item == prep_item("被", Agent),
        get_subject(Agent, AgentHead),
        Verbs == verbs(VerbItems, Verb),
        VerbItems == cons(verb(_), Tail),
        last_adverb(Tail, Last),
        Last != "得",
        subject_constraint_0(AgentHead, Verb),
        null_or_NPS0_0(NP, Head, "object", Words, Rest),
        !is_adverb(Head, _),
        verb_object_constraint_0(Verb, Head),
        VP ==
            phrase(
                vp1(Advs, verbs(cons(auxiliary("被"), cons(advs(nil), VerbItems)), Verb), NP, adverbial(nil)),
                function(Role)),
    };
    // 想 想 看: "try to think".
    rules.rule("a doubled verb and 看") = {
        Role == "predicator",
        begins(Words, {Verb, "看"}, Rest),
        phrase_end_0(Rest),
        add_last_new(is_verb("試", "try")),
        VP == phrase(vp1(advs(nil),
                         verbs({verb("試")}, "試"),
                         np2s({infinitive(role_vp(vp0(Advs, Verbs, adverbial(nil)), "inf_predicator"),
                                          function("object"))},
                              function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    // 要 小心: "be careful".
    rules.rule("要 and an adjective") = {
        Advs == advs(nil),
        Verb == "要",
        Role == "predicator",
        !is_question(),
        !(Verbs == verbs(cons(auxiliary(_), _), _)),
        get_pre_adj_0(Adjs, Head, Words, Rest),
        !is_noun(Head, _),
        !member_0(Head, {"特別", "挑剔"}),
        phrase_end_0(Rest),
        VP == phrase(vp_pd(advs(nil),
                           copula_verbs(),
                           {predicative(adjs(Adjs, function("predicative")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    // 問題 解決 了: "the problem was solved"; 書 在 這裡 has no passive, nor has 老鼠 跑 進 洞 裡 "the
    // mouse runs into the hole".
    rules.rule("the notional passive of a transitive verb") = {
        member_0(Role, {"predicator", "adv_predicator"}),
        !(Verbs == verbs(cons(auxiliary("不"), _), _)),
        !has_noun_letter(Subject, 'q'),
        vt(Verb),
        !said_with_be(Verb),
        !moves_itself_into(Subject, Verb, Words),
        !has_letter("verb", Verb, 'C'),
        !member_0(Verb, {"喜歡", "等"}),
        passive_cond_0(Advs, Subject, Verbs, Verb),
        verb_object_constraint_0(Verb, Subject),
        passive_advz(Adverbial, Verbs, Verb, Words, Rest),
        phrase_end_0(Rest),
        VP == phrase(passive(Advs, Verbs, Adverbial), function("predicator")),
    };
    // 受 老師 表揚: "was praised by the teacher". A negated 受 is left to the general rules.
    rules.rule("受, an agent and a verb") = {
        Role == "predicator",
        Verbs == verbs(_, "受"),
        !(Verbs == verbs(cons(auxiliary("不"), _), _)),
        !negated_group(Verbs),
        nps_0(Agent, _, "Preposition Object", Words, R1),
        verb_0(V, R1, Rest),
        phrase_end_0(Rest),
        verb_object_constraint_0(V, Subject),
        VP == phrase(passive(Advs, verbs({verb(V)}, V), adverbial({adv(by_agent(Agent), modify(V))})),
                     function("predicator")),
    };
    // 受到 大家 的 歡迎: "is welcomed by everybody". The new verb group would lose a negation,
    // so a negated 受到 is left to the general rules.
    rules.rule("受到 ... 歡迎") = {
        Role == "predicator",
        Verbs == verbs(_, "受到"),
        !negated_group(Verbs),
        member1_2(Key, {"歡迎", "接待", "款待"}),
        searchkeystr1_0(Words, Key, Before, Rest),
        phrase_end_0(Rest),
        nps_0(Agent, _, "Preposition Object", Before, R1),
        get_de_0(R1, R2),
        R2 == nil,
        VP ==
            phrase(passive(
                       Advs, verbs({verb(Key)}, Key), adverbial({adv(prep_item("by ", Agent), modify(Key))})),
                   function("predicator")),
    };
}

void add_double_objects(Rules<adv_vp1> rules) {
    auto [Advs, Verbs, Verb, VP, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W1, A, P, M, IndirectHead, DirectHead, Head, PlaceHead, Post;
    SenlistVar R1, R2, After;
    SyntVar Indirect, Direct, NP, Adverbial, Agent, Item, Place;
    SyntListVar Ds, More;

    // 叫 他 老師: "call him teacher". Before 的 the pronoun owns what follows: 叫 他 的 老師 "call
    // his teacher", never "call him teacher".
    rules.rule("叫 two objects") = {
        Verb == "叫",
        subject_constraint_0(Subject, "叫"),
        np_0(Indirect, "indirect object", IndirectHead, Words, R1),
        !begins(R1, {"的"}, _),
        indirect_constraint_0("叫", IndirectHead),
        nps_0(Direct, _, "direct object", R1, Rest),
        VP == phrase(vp2(Advs, Verbs, Indirect, Direct, adverbial(nil)), function(Role)),
        sentence_c_end_0(VP, Rest),
    };
    rules.rule("返回 an object and adverbials") = {
        member_0(Verb, {"返回"}),
        nps0_0(NP, Head, "object", Words, R1),
        verb_object_constraint_0(Verb, Head),
        vp1_adverbialz_0(Adverbial, Role, Verbs, Verb, R1, Rest),
        phrase_end_0(Rest),
        VP == phrase(vp1(Advs, Verbs, NP, Adverbial), function(Role)),
    };
    // 給 他 一 本 書: "give him a book".
    rules.rule("an indirect object") = {
        Verb != "叫",
        Verb != "譯成",
        subject_constraint_0(Subject, Verb),
        has_letter("verbvt", Verb, 'b'),
        np_0(Indirect, "indirect object", IndirectHead, Words, R1),
        indirect_constraint_0(Verb, IndirectHead),
        vp2_c(Advs, Verbs, Verb, Indirect, VP, Role, R1, Rest),
        sentence_c_end_0(VP, Rest),
    };
    // 會 被 他們 發現: the agent inside the verb group.
    rules.rule("an agent inside the verb group") = {
        Role == "predicator",
        Verbs == verbs(cons(auxiliary(_), cons(advs(Ds), _)), M),
        member1_1(Item, Ds),
        Item == prep_item(P, Agent),
        passive_prep_cond(P, Agent),
        passive_advz(Adverbial, Verbs, M, Words, Rest),
        VP == phrase(passive_voice(auxiliary("是"), Advs, Verbs, Adverbial), function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
    // 可以 放 在 桌子 上: "can be put on the table".
    rules.rule("可以 放 在 a place") = {
        Role == "predicator",
        Words == cons(single(W1), After),
        member_0(W1, {"在", "於"}),
        member_0(Verb, {"放", "置"}),
        Verbs == verbs(cons(auxiliary(A), _), Verb),
        member_0(A, {"可以", "能夠", "能", "may"}),
        nps0_0(Place, PlaceHead, "Preposition Object", After, R2),
        get_suf_prep1(PlaceHead, Post, R2, Rest),
        VP ==
            phrase(
                passive_voice(
                    auxiliary("是"), Advs, Verbs, adverbial({adv(framed("on", Place, Post), modify(Verb))})),
                function("predicator")),
        sentence_c_end_0(VP, Rest),
    };
}

}  // namespace

void add_passives_and_causatives(Rules<adv_vp1> rules) {
    add_passive_complements(rules);
    add_double_objects(rules);
}

}  // namespace talmo::parser::bCEP5
