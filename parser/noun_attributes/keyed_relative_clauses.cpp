// Relative clauses keyed on particular words and clauses with a subject of their own: 把 書 送給
// 他 的 人, 要求 嚴格 的 老師, 是真是假 的 問題 "the question of whether it is true", 其 父親 是
// 教師 的 學生 "the student whose father is a teacher".
#include "parser/noun_attributes/attribute_groups.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {
namespace {

// A relative clause with the empty conjunction and the head noun as its missing subject.
Term<Synt> subjectless_clause(const Term<Synt>& predicate) {
    // The gap fills the subject place, so the predicate passed in must be a verb phrase read
    // without a subject. The closing word is fixed as 的, so the 之 rule below gets 的 in its clause
    // too.
    return sub_clause(conjunction(""), modify("Noun"), gap(), predicate, preposition("的"));
}

}  // namespace

// Where a rule calls noun_0 on Rest, it asks whether a head noun can be read there without taking
// it out of Rest, so the caller still finds the noun. A goal ending in nil has to use up the words
// handed to it; without that, a clause could be accepted with words left over before 的.
void add_keyed_relative_clauses(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar W, V, N, H, K, J, E, J1, J2, Conj, D1, D2;
    SyntVar P, C, G, Q, Verbs;
    SyntListVar T, D, L, More, Advs;
    // These names change meaning from rule to rule: R is what follows the head noun in the 把 rule,
    // but what follows the verb in the 之 rule.
    SenlistVar Before, After, After1, R, R1, R2, R3;

    // 把 書 送給 他 的 人: the disposal marker stays in the clause.
    rules.rule("a clause with 把 or 將") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single(W), After1),
        in_list(W, {"把", "將"}),
        once({
            search_bacls_de(After1, Before, After),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(_, Rest, R),
            phrase_end_0(R),
        }),
        once({ph_vp_0(P, V, "", "predicator", cons(single(W), Before), nil)}),
        !replaced_by_dic_0("verb", V, 'p', {"包括", "占"}),
        adj_clause_constraint_0(subjectless_clause(P), Rest, C),
        Attributes == cons(C, T),
    };
    // 保證 is taken off before the search and supplied as a fixed verb group. In 保證 質量 的 公司, Before
    // is 質量, which the verb phrase must use up, and After is 公司. The clause carries the noun N
    // that was read, where the 把 rule has the word "Noun".
    rules.rule("a clause with 保證") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single("保證"), After1),
        once({
            search_cls_de(After1, Before, After),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(N, Rest, R),
            phrase_end_0(R),
        }),
        once({get_VP_rest1_0(P, advs(nil), plain_verb_group("保證"), "保證", "", "predicator", Before, nil)}),
        adj_clause_constraint_0(sub_clause(conjunction(""), modify(N), gap(), P, preposition("的")), Rest, C),
        Attributes == cons(C, T),
    };
    // The first once settles the split at 的 and the noun N; a failure in the second does not go
    // back for another split. The test naming 包括 and 占 is inside the second once, so ph_vp_0 can
    // offer another reading when one is refused. In the 把 rule the same test stands outside and
    // judges the first reading alone.
    rules.rule("a subjectless verb phrase 的") = {
        in_list(Role, {"subject", "object", "pd_object"}),
        once({
            vp_begin(Words),
            search_cls_de(Words, Before, After),
            adj_de_cons0(Before),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(N, Rest, R),
        }),
        once({
            ph_vp_0(P, V, "", "cls_predicator", Before, nil),
            !replaced_by_dic_0("verb", V, 'p', {"包括", "占"}),
        }),
        ph_adjcls_cons(subjectless_clause(P), Role, N, R),
        adj_clause_constraint_0(subjectless_clause(P), Rest, C),
        Attributes == cons(C, T),
    };
    // The noun must follow 之 directly, as no attributes are read between them. N may not be 一,
    // which keeps 之 一 "one of" from being taken as a clause and its head. verb_0 reads from the
    // start of Before, so the clause has to open with its verb.
    rules.rule("a subjectless verb phrase 之") = {
        in_list(Role, {"object", "Preposition Object"}),
        once({
            is_void("之", _),
            searchkeystr1_0(Words, "之", Before, Rest),
            noun_0(N, Rest, _),
            N != "一",
            verb_0(V, Before, R),
            !has_letter("verb", V, 'p'),
            get_VP_rest2_0(P, advs(nil), plain_verb_group(V), V, "", "predicator", R, nil),
        }),
        adj_clause_constraint_0(subjectless_clause(P), Rest, C),
        Attributes == item_list({C}),
    };
    // 對 質量 要求 嚴格 的 顧客: the adjective goes onto the object of 要求.
    rules.rule("noun phrases 要求 an adjective 的") = {
        in_list(Role, {"object", "pd_object", "Preposition Object"}),
        member1_2(K, {"要求"}),
        is_verb(K, _),
        is_void("的", _),
        searchkeystr1_0(Words, K, Before, After),
        adj_adverb_0(D, After, R1),
        adjective_0(J, R1, R2),
        !has_letter("adjective", J, 'b'),
        R2 == cons(single("的"), R3),
        adjs_c_0(T, R3, Rest),
        noun_0(_, Rest, _),
        phrase_nps_0(G, H, "object", Before, R),
        get_adverb_0(E, R, nil),
        has_noun_letter(H, 'g'),
        verb_object_constraint_0("要求", H),
        G == np2s(cons(phrase(noun_phrase(adjs(L, _), noun(H)), _), More), _),
        Attributes ==
            cons(adj_ph(subjectless_clause(phrase(
                            vp1(advs({adverb(E)}),
                                plain_verb_group("要求"),
                                np2s(cons(phrase(noun_phrase(
                                                     adjs(cons(adj_ph(advs1(D), adjective(J)), L), modify(H)),
                                                     noun(H)),
                                                 function("object")),
                                          More),
                                     function("object")),
                                adverbial(nil)),
                            function("cls_predicator"))),
                        modify("noun")),
                 T),
    };
    // The key is two words joined, so 的 must come straight after 是真是假. For 消息 是真是假 的 問題, Before is
    // 消息, which becomes the subject G, and After is 問題. Whatever the subject leaves of Before must
    // be read as adverbs down to nil.
    rules.rule("X 是真是假 的 as of whether") = {
        in_list(Role, {"object", "subject"}),
        once({
            is_verb("是真是假", _),
            is_void("的", _),
            searchkeystr1_0(Words, "是真是假的", Before, After),
        }),
        once({
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(N, Rest, _),
        }),
        once({
            phrase_nps_0(G, _, "object", Before, R),
            get_adverbs0_0(Advs, R, nil),
        }),
        Attributes ==
            cons(adj_ph(sub_clause(conjunction("of whether"),
                                   modify("Noun"),
                                   G,
                                   phrase(vp0(advs(Advs), plain_verb_group("是真是假"), adverbial(nil)),
                                          function("cls_predicator")),
                                   preposition("的")),
                        modify(N)),
                 T),
    };
    // 其 is taken off and comes back as the conjunction "whose". With 其 父親 是 教師 的 學生, Before is 父親
    // 是 教師, G is 父親, the verb phrase uses up 是 教師 and After is 學生. The subject is read first
    // because simple_vp_0 takes its noun H.
    rules.rule("其 a clause 的 as whose") = {
        Words == cons(single("其"), After1),
        once({
            is_void("的", _),
            noun_or_adj_0(After1),
            searchkeystr1_0(After1, "的", Before, After),
            simple_nps_0(G, H, "cls_subject", Before, R),
            simple_vp_0(P, V, H, "cls_predicator", R, nil),
        }),
        !has_letter("verb", V, 'p'),
        ph_adjs_c_0(T, Role, After, Rest),
        Attributes == cons(adj_ph(sub_clause(conjunction("whose"), modify("Noun"), G, P, preposition("的")),
                                  modify("Noun")),
                           T),
    };
    // 連 is dropped and appears nowhere in the result. The clause term is written out twice, for
    // ph_adjcls_cons and for adj_clause_constraint_0; a change to one belongs in the other too, or
    // the clause checked is no longer the clause used.
    rules.rule("連 a clause 的 as subject") = {
        Role == "subject",
        Words == cons(single("連"), After1),
        once({
            noun_or_adj_0(After1),
            search_cls_de(After1, Before, After),
            adjs_c_0(T, After, Rest),
            noun_0(N, Rest, R),
            subject_np_end(R),
        }),
        once({
            simple_nps_0(G, H, "cls_subject", Before, R2),
            !begins(R2, {"還"}, _),
            ph_vp_0(P, V, H, "cls_predicator", R2, nil),
        }),
        !has_letter("verb", V, 'p'),
        take_verbs_0(P, Verbs),
        cls_verbs_cons1(Verbs, "subject"),
        ph_adjcls_cons(sub_clause(conjunction(""), modify("Noun"), G, P, preposition("的")), "subject", N, R),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), G, P, preposition("的")), Rest, C),
        Attributes == cons(C, T),
    };
    // This works like the 連 rule but refuses more openings of the predicate. The tests on R2 look
    // at the words just after the subject and run before ph_vp_0, so no verb phrase is read for a
    // refused opening. In 公司 生產 的 產品, G is 公司, R2 is 生產 and N is 產品.
    rules.rule("a clause with its own subject, before a subject") = {
        Role == "subject",
        once({
            noun_or_adj_0(Words),
            search_cls_de(Words, Before, After),
            adjs_c_0(T, After, Rest),
            noun_0(N, Rest, R),
            subject_np_end(R),
        }),
        once({
            simple_nps_0(G, H, "cls_subject", Before, R2),
            !begins(R2, {"還", "可以"}, _),
            !begins(R2, {"可能會"}, _),
            !begins(R2, {"無法"}, _),
            subject_adjcls_cond(R2),
            ph_vp_0(P, V, H, "cls_predicator", R2, nil),
        }),
        !replaced_by_dic_0("verb", V, 'p', {"關係到"}),
        ph_adjcls_cons0(P, H, V, N),
        take_verbs_0(P, Verbs),
        cls_verbs_cons1(Verbs, "subject"),
        ph_adjcls_cons(sub_clause(conjunction(""), modify("Noun"), G, P, preposition("的")), "subject", N, R),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), G, P, preposition("的")), Rest, C),
        Attributes == cons(C, T),
    };
    // The word ^ is the enumeration comma and is written out as comma(","). For 大 ^ 紅 ^ 圓 的 花, J1
    // is 大, J2 is 紅, and 圓 的 花 goes to the recursive call, which can take two more adjectives in
    // the same way. The second comma stays in front of T.
    rules.rule("an adjective series with enumeration commas") = {
        Role == "object",
        Words == cons(single(J1), cons(single("^"), cons(single(J2), cons(single("^"), R)))),
        once({
            is_adjective(J1, _),
            is_adjective(J2, _),
            ph_adjs(T, "object", R, Rest),
        }),
        Attributes ==
            cons(plain_adjective(J1), cons(comma(","), cons(plain_adjective(J2), cons(comma(","), T)))),
    };
    // 我們 討論 的 問題 "the problem which we discuss".
    rules.rule("a clause with its own subject, before an object") = {
        in_list(Role, {"object", "pd_object"}),
        once({
            noun_or_adj_0(Words),
            search_cls_de(Words, Before, After),
            adj_de_cons0(Before),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(N, Rest, _),
            simple_nps_0(G, H, "cls_subject", Before, R2),
        }),
        once({
            ph_vp_0(P, V, H, "cls_predicator", R2, R3),
            cls_vps(Q, P, V, H, R3, nil),
        }),
        !has_letter("verb", V, 'p'),
        form_conj1(Conj, N),
        adj_clause_constraint_0(sub_clause(conjunction(Conj), modify(N), G, Q, preposition("的")), Rest, C),
        Attributes == cons(C, T),
    };
    // The adverb is set aside so that the subject can be found right after it, then put back in
    // front of R2 so that ph_vp_0 reads it with the predicate. If D1 is 昨天 in 昨天 我們 討論 的 問題, G is
    // 我們 and the verb phrase is read from 昨天 討論.
    rules.rule("an adverb, then a clause with its own subject") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single(D1), After1),
        has_letter("adverb", D1, 'b'),
        once({
            noun_or_adj_0(After1),
            search_cls_de(After1, Before, After),
            adj_de_cons0(Before),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(N, Rest, R),
            phrase_end_0(R),
            simple_nps_0(G, H, "cls_subject", Before, R2),
        }),
        once({ph_vp_0(P, V, H, "cls_predicator", cons(single(D1), R2), nil)}),
        !has_letter("verb", V, 'p'),
        form_conj1(Conj, N),
        adj_clause_constraint_0(sub_clause(conjunction(Conj), modify(N), G, P, preposition("的")), Rest, C),
        Attributes == cons(C, T),
    };
    // The adverbs are not put back into the words here: D1, from before the subject, and D2, from
    // after it, go straight into the adverb list in that order. The letter test on V is inside the
    // once, so a refused verb can give way to another reading.
    rules.rule("a clause with its own subject, in a preposition object") = {
        Role == "Preposition Object",
        once({
            get_adverb_0(D1, Words, After1),
            noun_or_adj_0(After1),
            search_cls_de(After1, Before, After),
            ph_adjs_c_0(T, "Preposition Object", After, Rest),
            noun_0(_, Rest, _),
            simple_nps_0(G, H, "cls_subject", Before, R2),
        }),
        once({
            get_adverb_0(D2, R2, R1),
            verb_0(V, R1, R3),
            !has_letter("verb", V, 'p'),
            get_VP_rest2_0(
                P, advs({adverb(D1), adverb(D2)}), plain_verb_group(V), V, H, "cls_predicator", R3, nil),
        }),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), G, P, preposition("的")), Rest, C),
        Attributes == cons(C, T),
    };
}

}  // namespace talmo::parser::bCEP0
