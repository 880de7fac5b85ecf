// What follows a verb group, last rules: a quoted stretch as the object, 參與 到, 是 跟 ... 在一起,
// predicative adjectives, 才能 + a purpose, 沒有 ... 那麼 高 "not as tall as", the general
// transitive reading, 實現 + a clause, 是 取決於, infinitive predicatives, and the intransitive
// readings that end the list.
#include "parser/complements/complements.h"

namespace talmo::parser::bCEP0 {
namespace {

// 目標 是 要 提高 質量: the verb phrase as an infinitive predicative.
Term<Synt> infinitive_predicative(const Term<Synt>& adverbs, const Term<Synt>& verb_group,
                                  const Term<Synt>& inner) {
    return phrase(vp_pd(adverbs,
                        verb_group,
                        {predicative(np2s({infinitive(vp2s({inner}, "predicator"), function("object"))},
                                          function("object")))},
                        adverbial(nil)),
                  function("predicator"));
}

}  // namespace

void complements_predicatives_and_general(Rules<get_VP_rest1_0> rules) {
    auto [VP, Advs, Verbs, Verb, Subject, Role, Words, Rest] = rules.arguments();
    TextVar W, K, Head, V, Adj, E, Comparison, P, F2;
    SenlistVar T, Inside, Before, R1, R2, R3;
    SyntVar Adverbial, NPs, Inner, Obj, Clause, Pred;
    SyntListVar Items, Tail, Adjs, A;

    // 說 "我們 一定 會 贏": the quotation is read phrase by phrase and kept between its marks.
    rules.rule("quoted stretch as the object") = {
        begins(Words, {"\""}, T),
        once({
            member_0(Role, {"predicator", "cls_predicator"}),
            vt(Verb),
            subject_constraint_0(Subject, Verb),
            searchkeystr1_0(T, "\"", Inside, Rest),
            phrase_end_0(Rest),
        }),
        closed_stretch_items(Inside, Items),
        append(Items, list<SyntList>({noun("\"")}, nil), Tail),
        VP == phrase(vp1(Advs,
                         Verbs,
                         np2s({phrase_list(cons(noun("\""), Tail))}, function("object")),
                         adverbial(nil)),
                     function("predicator")),
    };
    rules.rule("參與 到") = {
        Verb == "參與",
        begins(Words, {"到"}, _),
        subject_constraint_0(Subject, "參與"),
        once({
            vp0_advz(Adverbial, "參與", Role, Words, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
    };
    // 他 是 跟 我們 在一起: "he is together with us".
    rules.rule("是 跟 NP 在一起") = {
        Verb == "是",
        Role == "predicator",
        Words == cons(single(W), T),
        once({
            Verbs == plain_verb_group("是"),
            member_0(W, {"跟", "和", "與", "同"}),
            member1_2(K, {"平起平坐", "在一起", "一起"}),
            is_preposition(K, _),
            searchkey1_0(T, K, Before, Rest),
            phrase_end_0(Rest),
            phrase_nps_0(NPs, _, "Preposition Object", Before, nil),
        }),
        VP == phrase(vp_pd(Advs,
                           Verbs,
                           {predicative(
                               adjs({adj_phrase(preposition(W), NPs, preposition(K))}, modify("subject")))},
                           adverbial(nil)),
                     function("predicator")),
    };
    rules.rule("verb of letter d and adjectives") = {
        Role == "predicator",
        once({
            has_letter("verb", Verb, 'd'),
            get_pre_adj_0(Adjs, Head, Words, R1),
            !all({Verb == "表現", Head == "出色"}),
            vp_pd_adverbial_0(Adverbial, Head, "predicator", Verb, R1, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp_pd(Advs, Verbs, {predicative(adjs(Adjs, modify(Subject)))}, Adverbial),
                     function("predicative")),
    };
    // 努力 才能 成功: "work hard to succeed".
    rules.rule("才能 VP") = {
        once({
            handle_word_0(W, Words, R1),
            W == "才能",
            verb_0(V, R1, R2),
            get_VP_rest1_0(Inner, advs(nil), plain_verb_group(V), V, "", "inf_predicator", R2, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(vp0(Advs, Verbs, adverbial({infinitive_item(Inner, "inf_predicator", Verb)})),
                     function(Role)),
    };
    // 他 沒有 你 那麼 高: "he is not as tall as you".
    rules.rule("沒有 NP adjective") = {
        once({
            member_0(Verb, {"沒有", "不如", "沒"}),
            Verbs == verbs(cons(verb(Verb), _), _),
            phrase_nps_0(NPs, _, "object", Words, R1),
            rid_of_nam(R1, R2),
            adjective_0(Adj, R2, Rest),
            phrase_end_0(Rest),
        }),
        once({is_adjective(Adj, E)}),
        commit,
        format_text(Comparison, "%s %s %s", {"not as", E, "as"}),
        VP == phrase(vp_pd(Advs,
                           copula_verbs(),
                           {predicative(adjs({adj_phrase(preposition(Comparison), NPs, preposition(""))},
                                             modify("subject")))},
                           adverbial(nil)),
                     function(Role)),
    };
    // The general transitive reading: each object in turn until the rest of the phrase fits.
    rules.rule("transitive verb and object") = {
        Verb != "作為",
        vt(Verb),
        phrase_nps_0(Obj, Head, "object", Words, R1),
        vp_rest1_c(VP, Advs, Verbs, Verb, Obj, Head, Subject, Role, R1, Rest),
        commit,
    };
    rules.rule("實現 clause") = {
        Verb == "實現",
        Role == "predicator",
        once({
            ph_clause_0(Clause, "object", "實現", Words, Rest),
            phrase_end_0(Rest),
        }),
        VP == phrase(
                  vp1(Advs, Verbs, object_list(phrase(Clause, function("object")), "object"), adverbial(nil)),
                  function("predicator")),
    };
    // 是 取決於 ...: the verb is 取決於. A negated 是 is not replaced, so that its negation stays.
    rules.rule("是 取決於") = {
        Verb == "是",
        begins(Words, {"取決於"}, T),
        Verbs == verbs(cons(verb("是"), _), _),
        !negated_group(Verbs),
        commit,
        get_VP_rest1_0(VP, Advs, plain_verb_group("取決於"), "取決於", Subject, Role, T, Rest),
    };
    rules.rule("要 VP as an infinitive predicative") = {
        Role == "predicator",
        begins(Words, {"要"}, T),
        once({
            either(Verb == "是", has_letter("verb", Verb, 'h')),
            get_adverbs0_0(A, T, R1),
            verb_0(V, R1, R2),
            get_adverb_0(P, R2, R3),
            get_VP_rest1_0(Inner, advs(A), verbs({verb(V), adverb(P)}, V), V, "", "predicator", R3, Rest),
        }),
        VP == infinitive_predicative(Advs, Verbs, Inner),
    };
    rules.rule("copula VP as an infinitive predicative") = {
        Role == "predicator",
        once({
            exist_shi_0(Verb),
            vp_begin(Words),
            ph_vp_0(Inner, _, "", "predicator", Words, Rest),
        }),
        phrase_end_0(Rest),
        VP == infinitive_predicative(Advs, Verbs, Inner),
    };
    rules.rule("verb of letter d and a predicative") = {
        Verb != "作為",
        has_letter("verb", Verb, 'd'),
        v_adj_cons(Verb, Words),
        ph_predicative(Pred, Words, Rest),
        VP == phrase(vp_pd(Advs, Verbs, {Pred}, adverbial(nil)), function(Role)),
    };
    rules.rule("intransitive reading") = {
        once({
            subject_constraint_0(Subject, Verb),
            !has_letter("verb", Verb, 'G'),
            !member_0(Verb, {"使", "令", "讓", "壞", "組織"}),
            vp0_advz(Adverbial, Verb, Role, Words, Rest),
        }),
        commit,
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
    };
    // The last reading: a subject of letter g with an intransitive meaning marked g.
    rules.rule("subject of letter g, verb meaning of letter g") = {
        has_noun_letter(Subject, 'g'),
        vi_property(Verb, _, _, F2, _, _),
        find_byte(F2, 'g', _),
        commit,
        once({vp0_advz(Adverbial, Verb, Role, Words, Rest)}),
        commit,
        VP == phrase(vp0(Advs, Verbs, Adverbial), function(Role)),
    };
}

}  // namespace talmo::parser::bCEP0
