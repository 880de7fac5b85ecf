// Clause and prepositional attributes: 我們 吃 的 蘋果, 對 改革 的 支持, 去 北京 的 火車 "the
// train to Beijing", 繼 戰爭 後 的 ..., 在 會議 上 的 講話.
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {

// Adds to ph_adjs the rules that read a clause or a prepositional phrase in front of a noun as an
// attribute of that noun. A rule looks for a marker such as 的, 後 or 之間, parses the stretch before
// it, and has to use that stretch up to nil. The words behind the marker then go to ph_adjs_c_0 or
// ph_adjs, which find further attributes for the tail of the list and leave Rest at the head noun.
// The rule for 進展情況 reads no further attributes. Goals inside once are settled at their first
// joint success, while goals outside it can still be retried.
void add_clause_and_prepositional_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar V, H, S, K, N1, N2, W, P, Q, Key;
    SyntVar X, Pred, G, L;
    SyntListVar T, M, M1, M2, D;
    SenlistVar Clause, After, C2, Before, A1, B1, B2, A2, R1, R2, R3;

    // With no subject of its own, the clause gets gap() in that slot. The closing nil of
    // get_VP_rest2_0 makes the verb phrase run to the last word of Clause, so a leftover word
    // fails the rule. adj_clause_constraint_0 is given Rest, which starts at the head noun, so the
    // clause is tested against the noun it belongs to; its result X, not the bare sub_clause, goes
    // into Attributes.
    rules.rule("a subjectless clause in a preposition object") = {
        Role == "Preposition Object",
        once({
            vp_begin(Words),
            search_cls_de(Words, Clause, After),
            ph_adjs_c_0(T, "Preposition Object", After, Rest),
            noun_0(_, Rest, _),
            verb_0(V, Clause, C2),
            !has_letter("verb", V, 'p'),
            get_VP_rest2_0(Pred, advs(nil), plain_verb_group(V), V, "", "cls_predicator", C2, nil),
        }),
        adj_clause_constraint_0(
            sub_clause(conjunction(""), modify("Noun"), gap(), Pred, preposition("的")), Rest, X),
        Attributes == cons(X, T),
    };
    // 我們 吃 的 蘋果 "the apples we eat": the head is the object of the clause's verb.
    rules.rule("a clause whose object is the head") = {
        member_0(Role, {"object", "pd_object"}),
        once({
            noun_or_adj_0(Words),
            is_void("的", _),
            searchkeystr1_0(Words, "的", Before, After),
            adj_de_cons0(Before),
            ph_adjs_c_0(T, Role, After, Rest),
            noun_0(H, Rest, _),
            ph_adjs_c_0(M, Role, Before, R1),
            noun_0(S, R1, R2),
            once({
                phrase_advs_0(D, R2, R3),
                get_verbs0_0(G, V, R3, nil),
            }),
            !has_letter("verb", V, 'p'),
            subject_constraint_0(S, V),
            verb_object_constraint_0(V, H),
        }),
        Attributes == cons(adj_ph(sub_clause(conjunction(""),
                                             modify(H),
                                             subject_of(M, S),
                                             phrase(vp0(advs(D), G, adverbial(nil)), function("predicator")),
                                             preposition("的")),
                                  modify(H)),
                           T),
    };
    // The head is known beforehand, so modify names 進展情況 itself. The rule looks for no 的 in the
    // words, yet the tree gets preposition("的") like the other clauses. Between the subject S and
    // the head, the verbs G and what get_VP_rest2_0 reads must cover all the words. The list ends
    // with this one attribute.
    rules.rule("a clause before 進展情況") = {
        once({
            member1_2(K, {"進展情況"}),
            is_noun(K, _),
            searchkeystr_0(Words, K, Before, Rest),
            one_adjs_0(M, Before, R1),
            noun_0(S, R1, R2),
            get_verbs0_0(G, V, R2, C2),
            !has_letter("verb", V, 'p'),
            subject_constraint_0(S, V),
            get_VP_rest2_0(Pred, advs(nil), G, V, "", "predicator", C2, nil),
        }),
        Attributes ==
            item_list({adj_ph(
                sub_clause(conjunction(""), modify("進展情況"), subject_of(M, S), Pred, preposition("的")),
                modify("進展情況"))}),
    };
    // 尤其是 中國 ^ 美國 之間 的 關係: both stretches are closed by 之間.
    rules.rule("尤其是 or 特別是 ... 之間 ^ ... 之間的") = {
        Words == cons(single(W), After),
        member_0(W, {"尤其是", "特別是"}),
        member1_2(K, {"之間"}),
        is_preposition(K, _),
        is_void("的", _),
        searchkeystr1_0(After, "之間", B1, A1),
        A1 == cons(single(P), R1),
        member_0(P, {"^", ","}),
        searchkeystr1_0(R1, "之間的", B2, A2),
        ph_adjs_c_0(T, Role, A2, Rest),
        noun_0(_, Rest, _),
        ph_adjs_c_0(M1, Role, B1, R2),
        noun_0(N1, R2, nil),
        ph_adjs_c_0(M2, Role, B2, R3),
        noun_0(N2, R3, nil),
        Attributes ==
            cons(adj_ph(preposition_objects({object_phrase(M2, N2)}), preposition("之間")),
                 cons(adj_ph(preposition_objects({object_phrase(M1, N1)}), preposition("之間")), T)),
    };
    // For 對 改革 經濟 的 支持, Before is 改革 經濟 and A2 is 支持. The verb phrase is wrapped by participle_np
    // as a Preposition Object, because the tree wants an object behind 對. The closing preposition
    // is left empty, so 的 does not appear in the tree.
    rules.rule("對 a verb phrase 的") = {
        in_list(Role, {"object", "pd_object"}),
        Words == cons(single("對"), After),
        once({
            searchkeystr1_0(After, "的", Before, A2),
            ph_vp_0(Pred, _, "", "adj_predicator", Before, nil),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes ==
            cons(adj_phrase(preposition("對"),
                            preposition_objects({participle_np(Pred, function("Preposition Object"))}),
                            preposition("")),
                 T),
    };
    // 去 北京 的 火車 "the train to Beijing".
    rules.rule("去 or 上 a place 的") = {
        Words == cons(single(W), After),
        member_0(W, {"去", "上"}),
        once({
            is_void("的", _),
            searchkeystr1_0(After, "的", Before, A2),
            phrase_nps_0(L, H, "Preposition Object", Before, nil),
        }),
        has_noun_letter(H, 'm'),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("to"), L, preposition("的")), T),
    };
    // The split is settled in the first once and the noun phrases are parsed in the second. If
    // Before turns out not to be noun phrases to its end, the rule fails without going back to
    // another of the three postpositions. Moving phrase_nps_0 into the first block would change
    // which sentences are accepted. K is kept in the tree, so the form found is not lost.
    rules.rule("繼 ... 後") = {
        Words == cons(single("繼"), After),
        once({
            noun_or_adj_0(After),
            member1_2(K, {"後", "之後", "以後"}),
            is_preposition(K, _),
            searchkeystr1_0(After, K, Before, A2),
            noun_or_adj_0(A2),
        }),
        once({phrase_nps_0(L, _, "Preposition Object", Before, nil)}),
        ph_adjs(T, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition("繼"), L, preposition(K)), T),
    };
    // Every postposition of the sentence is tried in turn until one frames the words.
    rules.rule("a preposition and a postposition 的") = {
        Words == cons(single(P), After),
        is_preposition(P, _),
        is_preposition(Q, _),
        has_letter("preposition", Q, 'd'),
        text_join(Q, "的", Key),
        searchkeystr1_0(After, Key, Before, A2),
        once({phrase_nps_0(L, _, "Preposition Object", Before, nil)}),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes == cons(adj_phrase(preposition(P), L, preposition(Q)), T),
    };
    // No preposition opens this phrase, so Words starts directly with the noun phrases and the
    // tree holds only the postposition. For 兩國 之間 的 關係, Key is 之間的, Before is 兩國 and A2 is 關係. The
    // parse of Before shares one once with the choice of K, so a postposition whose left side does
    // not parse gives way to the next in the list.
    rules.rule("noun phrases and a postposition 的") = {
        !member_0(Role, {"Preposition Object"}),
        once({
            member1_2(K, {"上", "中", "之間", "方面", "以下", "以上", "內", "里", "期間"}),
            is_preposition(K, _),
            text_join(K, "的", Key),
            searchkeystr1_0(Words, Key, Before, A2),
            phrase_nps_0(L, _, "Preposition Object", Before, nil),
        }),
        ph_adjs_c_0(T, Role, A2, Rest),
        Attributes == cons(adj_ph(L, preposition(K)), T),
    };
}

}  // namespace talmo::parser::bCEP0
