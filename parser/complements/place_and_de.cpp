// What follows a verb group: place adverbials with 在 (坐 在 桌子 周圍 "sit around the table"),
// complements after 得, 的 or 地 (跑 得 很 快 "runs very fast"), a causative clause read as
// "make", 報 ... 批准 "for approval", the 被 passive with an object, 正在 ... 中, and passive
// readings where the subject undergoes the action.
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {
namespace {

// 跑 得 很 快: the adverb and adjective after the particle, as one phrase list.
Term<Synt> manner(const Term<Text>& adverb_word, const Term<Text>& adjective_word) {
    return adverbial({phrase_list({adverb(adverb_word), adjective(adjective_word)})});
}

// 表現 得 不是 很 好: "is not very good".
Term<Synt> not_copula(const Term<Synt>& adverbs, const Term<SyntList>& adjectives,
                      const Term<Text>& subject) {
    return phrase(vp_pd(adverbs,
                        verbs({verb("是"), adverb("不")}, "是"),
                        {predicative(adjs(adjectives, modify(subject)))},
                        adverbial(nil)),
                  function("predicative"));
}

// 下令 逮捕: "is ordered to be arrested".
Term<Synt> ordered_passive(const Term<Synt>& adverbs, const Term<Synt>& verb_group,
                           const Term<Text>& adverb_word, const Term<Text>& verb_word,
                           const Term<Text>& target) {
    return phrase(passive(adverbs,
                          verb_group,
                          adverbial({infinitive_item(phrase(passive(advs({adverb(adverb_word)}),
                                                                    verbs({verb(verb_word)}, verb_word),
                                                                    adverbial(nil)),
                                                            function("adv_predicator")),
                                                     "adv_predicator",
                                                     target)})),
                  function("predicator"));
}

}  // namespace

void complements_place_and_de(Rules<get_VP_rest1_0> rules) {
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, Closer, W, A, A1, A2, Adj;
    SenlistVar T, Before, R1, R1a, R2;
    SyntVar NP, Obj;
    SyntListVar More, Adjs;

    rules.rule("在 ... 周圍") = {
        Role == "predicator",
        begins(Words, {"在"}, T),
        once({
            is_preposition("周圍", _),
            subject_constraint_0(Subject, Verb),
            f_or_i(Verb),
            searchkeystr1_0(T, "周圍", Before, Rest),
            phrase_end_0(Rest),
            phrase_np_0(NP, _, "Preposition Object", Before, nil),
        }),
        VP == phrase(vp0(Advs,
                         Verbs,
                         adverbial({adv(framed("在", preposition_object(NP), "周圍"), modify(Verb))})),
                     function("predicator")),
    };
    // 住 在 城裡: a place noun, or a closing word, and an infinitive that may follow.
    rules.rule("在 place closer") = {
        Role == "predicator",
        begins(Words, {"在"}, T),
        once({
            subject_constraint_0(Subject, Verb),
            f_or_i(Verb),
            phrase_np_0(NP, Head, "Preposition Object", T, R1),
            handle_prep_0("adv", "在", Closer, R1, R2),
            zai_adv_cons(Head, Closer),
        }),
        !begins(R2, {"的"}, _),
        zai_advz(More, R2, Rest),
        VP == phrase(
                  vp0(Advs,
                      Verbs,
                      adverbial(cons(adv(framed("在", preposition_object(NP), Closer), modify(Verb)), More))),
                  function("predicator")),
    };
    rules.rule("在這兒 / 那兒") = {
        Role == "predicator",
        once({
            Words == cons(single(W), T),
            member_0(W, {"在這兒", "在那兒", "這兒", "那兒"}),
            subject_constraint_0(Subject, Verb),
            f_or_i(Verb),
            zai_advz(More, T, Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, adverbial(cons(adv(adverb(W), modify("Verb")), More))),
                     function("predicator")),
    };
    // 打 得 並 不是 很 好: the adverb before 不是 is passed over.
    rules.rule("打得 不是 adjectives") = {
        Role == "predicator",
        once({
            Verbs == verbs({verb(Verb), adverb("得")}, _),
            member_0(Verb, {"打", "表現"}),
            get_adverb_0(_, Words, R1),
            begins(R1, {"不", "是"}, R2),
            get_pre_adj_0(Adjs, _, R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == not_copula(Advs, Adjs, Subject),
    };
    rules.rule("打 的 不是 adjectives") = {
        Role == "predicator",
        Words == cons(single(W), T),
        once({
            member_0(W, {"的", "地"}),
            Verbs == verbs({verb(Verb), adverb("")}, _),
            member_0(Verb, {"打", "表現"}),
            get_adverb_0(_, T, R1),
            begins(R1, {"不", "是"}, R2),
            get_pre_adj_0(Adjs, _, R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == not_copula(Advs, Adjs, Subject),
    };
    // 跑 得 非常 快: two adverbs after the particle.
    rules.rule("得 two adverbs") = {
        Role == "predicator",
        once({
            Verbs == verbs({verb(Verb), adverb("得")}, _),
            get_adverb_0(A1, Words, R1),
            adverb_0(A2, R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(
                  vp0(Advs, Verbs, adverbial({adv(adverb(A1), modify(Verb)), adv(adverb(A2), modify(Verb))})),
                  function("predicator")),
    };
    rules.rule("的 two adverbs") = {
        Role == "predicator",
        Words == cons(single(W), T),
        once({
            member_0(W, {"的", "地"}),
            huan_xing_cons(T),
            Verbs == verbs({verb(Verb), adverb("")}, _),
            get_adverb_0(A1, T, R1),
            adverb_0(A2, R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(
                  vp0(Advs, Verbs, adverbial({adv(adverb(A1), modify(Verb)), adv(adverb(A2), modify(Verb))})),
                  function("predicator")),
    };
    // 做 得 還 不 太 好: "not too well".
    rules.rule("得 還 不 adverb adjective") = {
        Role == "predicator",
        Words == plain_words({W, "還"}, T),
        once({
            member_0(W, {"的", "地", "得"}),
            is_adverb("不", _),
            rid_of_suan_0(T, R1),
            begins(R1, {"不"}, R1a),
            get_adverb_0(A, R1a, R2),
            adjective_0(Adj, R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, adverbial({phrase_list({adverb("不"), adverb(A), adjective(Adj)})})),
                     function("predicator")),
    };
    rules.rule("得 還 adverb adjective") = {
        Role == "predicator",
        Words == plain_words({W, "還"}, T),
        once({
            member_0(W, {"的", "地", "得"}),
            rid_of_suan_0(T, R1),
            get_adverb_0(A, R1, R2),
            adjective_0(Adj, R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, manner(A, Adj)), function("predicator")),
    };
    rules.rule("得 adverb adjective") = {
        Role == "predicator",
        once({
            Verbs == verbs({verb(Verb), adverb("得")}, _),
            get_adverb_0(A, Words, R1),
            adjective_0(Adj, R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, manner(A, Adj)), function("predicator")),
    };
    // 說 得 大家 很 高興: the object and how it came out.
    rules.rule("得 object adverb adjective") = {
        Role == "predicator",
        once({
            noun_or_adj_0(Words),
            Verbs == verbs({verb(Verb), adverb("得")}, _),
            simple_nps_0(Obj, _, "object", Words, R1),
            get_adverb_0(A, R1, R2),
            adjective_0(Adj, R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp1(Advs, Verbs, Obj, manner(A, Adj)), function("predicator")),
    };
}

void complements_causative_and_passive(Rules<get_VP_rest1_0> rules) {
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar Head, K, AgentHead, P, ObjHead, W, Main, A;
    SenlistVar Before, T, R1;
    SyntVar Obj, Caused, F, Item, AgentNPs, First, G, Adverbial;
    SyntListVar List, List2, Items, After, Others, Adjs;

    // 說 得 他 哭 了 起來: the object stands again as the object of "making" it cry.
    rules.rule("得 noun phrase verb phrase") = {
        Role == "predicator",
        once({
            noun_or_adj_0(Words),
            !member_0(Verb, {"舉辦", "辦", "認識", "理解"}),
            Verbs == verbs({verb(Verb), adverb("得")}, _),
            phrase_nps_0(Obj, Head, "object", Words, R1),
            simple_vp_0(Caused, _, Head, "predicator", R1, Rest),
            phrase_end_0(Rest),
        }),
        Obj == np2s(List, F),
        simplfied_nps(List, List2),
        add_last_new(is_verb("使", "make")),
        VP == phrase(vp1(Advs,
                         Verbs,
                         Obj,
                         adverbial({comma(","),
                                    adv(adv_clause(present_participle("使"),
                                                   adverbial(nil),
                                                   np2s(nil, function("subject")),
                                                   phrase(vp_oc(advs(nil),
                                                                verbs({verb("使")}, "使"),
                                                                np2s(List2, F),
                                                                complex_object(Caused)),
                                                          function("cls_predicator")),
                                                   preposition("")),
                                        modify(Verb))})),
                     function("predicator")),
    };
    // 公司 報 計劃 批准: "the company submits the plan for approval".
    rules.rule("報 object 批准") = {
        Role == "predicator",
        once({
            has_noun_letter(Subject, 'l'),
            member_0(Verb, {"報經", "報", "報告"}),
            member1_2(K, {"批准"}),
            is_noun(K, _),
            searchkeystr1_0(Words, K, Before, Rest),
            phrase_end_0(Rest),
        }),
        once({
            simple_nps_0(Obj, Head, "object", Before, nil),
            has_noun_letter(Head, 'l'),
        }),
        VP == phrase(vp1(Advs,
                         Verbs,
                         Obj,
                         adverbial({adv(
                             prep_item("for", preposition_object(bare_noun_phrase(K, "Preposition Object"))),
                             modify(Verb))})),
                     function("predicator")),
    };
    // 被 他 打破 了 玻璃: each 被 phrase among the adverbials in turn is tried as the agent.
    rules.rule("被 agent, verb and object") = {
        Advs == advs(Items),
        is_preposition("被", _),
        member1_1(Item, Items),
        Item == adv_p(preposition("被"), AgentNPs, preposition("")),
        get_subject(AgentNPs, AgentHead),
        Verbs == verbs(cons(verb(_), After), Verb),
        last_adverb(After, P),
        P != "得",
        subject_constraint_0(AgentHead, Verb),
        null_or_NPS_0(Obj, ObjHead, "object", Words, Rest),
        !is_adverb(ObjHead, _),
        verb_object_constraint_0(Verb, ObjHead),
        Verbs == verbs(List, _),
        VP == phrase(vp1(Advs,
                         verbs(list<SyntList>({auxiliary("被"), advs(nil)}, List), Verb),
                         Obj,
                         adverbial(nil)),
                     function(Role)),
    };
    // 正在 建設 中: "is being built" is left to generation; the 中 is taken.
    rules.rule("正在 ... 中") = {
        Words == cons(single(W), Rest),
        member_0(W, {"中", "之中"}),
        phrase_end_0(Rest),
        Verbs == verbs(cons(auxiliary("正在"), _), _),
        VP == phrase(vp0(Advs, Verbs, adverbial(nil)), function(Role)),
    };
    // 會 使 其 更加 美麗.
    rules.rule("auxiliary 使 其 adjectives") = {
        Role == "predicator",
        begins(Words, {"其"}, T),
        once({
            has_noun_letter(Subject, 'g'),
            Verbs == verbs(list<SyntList>({auxiliary(_), _, verb("使")}, _), "使"),
            get_pre_adj_0(Adjs, _, T, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(passive(Advs,
                             Verbs,
                             adverbial({phrase_list({predicative(adjs(Adjs, function("predicative")))})})),
                     function("predicator")),
    };
    // 應 是 規定 的: the 是 of the group is taken out of the passive.
    rules.rule("auxiliary 是 in the group") = {
        once({
            member_0(Role, {"predicator", "cls_predicator"}),
            passive_adjcls_cons(Subject, Role),
            Verbs == verbs(cons(First, cons(auxiliary("是"), Others)), Main),
            First == auxiliary(_),
            passive_advz0(Adverbial, Verbs, Main, Words, Rest),
        }),
        VP == phrase(passive(Advs, verbs(cons(First, Others), Main), Adverbial), function("predicator")),
    };
    rules.rule("auxiliary 下令 verb") = {
        Role == "predicator",
        once({
            member_0(Verb, {"下令", "命令"}),
            Verbs == verbs(cons(auxiliary(_), cons(G, _)), _),
            passive_cond1_0(Advs, G, Subject, Verbs, Verb),
            get_adverb_0(A, Words, R1),
            verb_0(W, R1, Rest),
            vt(W),
            phrase_end_0(Rest),
        }),
        VP == ordered_passive(Advs, Verbs, A, W, Verb),
    };
    rules.rule("下令 verb") = {
        Role == "predicator",
        once({
            member_0(Verb, {"下令", "命令", "不准"}),
            Verbs == verbs(cons(verb(Verb), _), _),
            get_adverb_0(A, Words, R1),
            verb_0(W, R1, Rest),
            vt(W),
            phrase_end_0(Rest),
        }),
        passive_cond_0(Advs, Subject, Verbs, Verb),
        VP == ordered_passive(Advs, Verbs, A, W, Verb),
    };
    // 信 寄 出 了: the letter undergoes the sending, "the letter is sent". A verb that English says
    // with be (在 "be in") has no passive, "are been in", and a mouse that runs into a hole runs.
    rules.rule("the subject undergoes the action") = {
        once({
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
            passive_advz0(Adverbial, Verbs, Verb, Words, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(passive(Advs, Verbs, Adverbial), function("predicator")),
    };
}

}  // namespace talmo::parser::bCEP0
