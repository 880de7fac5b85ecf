// Noun phrases that are attributes through 的 and clauses framed by a fixed word: 價格 便宜 的
// 商品, 門口 處 停 的 車 "the car that stops at the door", 包括 中國 在內 的 國家.
#include "parser/noun_attributes/attribute_groups.h"

namespace talmo::parser::bCEP0 {
namespace {

// The noun N with its attributes L, as a 的-attribute of the head that follows.
Term<Synt> possessive_item(const Term<SyntList>& mods, const Term<Text>& noun_word) {
    // The modifiers belong to the inner noun and not to the head that follows. 的 is recorded
    // whatever word closed the phrase, so a phrase split at 之 gets it as well.
    return adj_ph(preposition_objects({object_phrase(mods, noun_word)}), preposition("的"));
}
// A relative clause with the empty conjunction, attached to the head noun.
Term<Synt> relative_clause(const Term<Synt>& subject, const Term<Synt>& predicate) {
    // Callers pass gap() as the subject when the noun being modified fills that place, and a full
    // subject phrase when the clause has its own, as in the 之 rule.
    return sub_clause(conjunction(""), modify("Noun"), subject, predicate, preposition("的"));
}

}  // namespace

void add_possessive_attributes(Rules<ph_adjs> rules) {
    auto [Attributes, Role, Words, Rest] = rules.arguments();
    TextVar K, N, J, V, X, V1, V2, H;
    SyntVar P, C, O, G;
    SyntListVar A, T;
    SenlistVar Before, After, R, R1, R2, AfterV, FromV2;

    // The adjective moves in front of its noun: 價格 便宜 的 商品 has N 價格 and J 便宜, and the attribute is
    // built as 便宜 價格 的. adjective_0 must end Before, so nothing may stand between the adjective
    // and the key. rev_nps_cons1 decides whether this noun and adjective may be paired.
    rules.rule("a noun, then its adjective, before 的 or 之") = {
        Role == "object",
        once({
            member1_2(K, {"的", "之"}),
            is_void(K, _),
            searchkeystr1_0(Words, K, Before, After),
            one_adjs_0(A, Before, R1),
            noun_0(N, R1, R2),
            !has_noun_letter(N, 'e'),
            adjective_0(J, R2, nil),
        }),
        !has_letter("adjective", J, 'a'),
        rev_nps_cons1(N, J),
        ph_adjs_c_0(T, "object", After, Rest),
        noun_0(_, Rest, R),
        phrase_end_0(R),
        Attributes == cons(possessive_item(cons(plain_adjective(J), A), N), T),
    };
    // The relative clause describes the inner noun, so it is put at the front of that noun's
    // modifiers. In 參加 會議 的 代表 的 名單, V is 參加, Before is 會議, N is 代表 and R is 名單. The constraint is
    // therefore given After, which starts at the inner noun phrase, and not Rest.
    rules.rule("a verb phrase 的, a noun and 的") = {
        Role == "object",
        Words == cons(single(V), AfterV),
        once({
            is_verb(V, _),
            is_void("的", _),
            !has_letter("verb", V, 'p'),
            searchkeystr1_0(AfterV, "的", Before, After),
            one_adjs_0(A, After, R1),
            noun_0(N, R1, R2),
            R2 == cons(single("的"), R),
            noun_or_adj_0(R),
            get_VP_rest2_0(P, advs(nil), plain_verb_group(V), V, "", "predicator", Before, nil),
        }),
        adj_clause_constraint_0(relative_clause(gap(), P), After, C),
        one_adjs_0(T, R, Rest),
        Attributes == cons(possessive_item(cons(C, A), N), T),
    };
    // 門口 處 停 的 車: the place becomes a 在 phrase of the clause.
    rules.rule("N 處 X 的 as X at N") = {
        Role == "object",
        once({
            is_noun("處", _),
            searchkeystr1_0(Words, "處", Before, After),
            After == cons(single(X), cons(single("的"), R)),
            one_adjs_0(A, Before, R1),
            noun_0(N, R1, nil),
        }),
        once({
            one_adjs_0(T, R, Rest),
            noun_0(_, Rest, _),
        }),
        adj_clause_constraint_0(
            relative_clause(gap(),
                            phrase(vp0(advs({prep_item("在", preposition_objects({object_phrase(A, N)}))}),
                                       plain_verb_group(X),
                                       adverbial(nil)),
                                   function("cls_predicator"))),
            Rest,
            C),
        Attributes == cons(C, T),
    };
    // The clause has its own subject: in 公司 生產 之 產品, N is 公司, V is 生產 and After is 產品. N is passed
    // on to get_VP_rest2_0 as well, so the subject must be read before the verb phrase. After may
    // not begin with 一, which keeps 之 一 out.
    rules.rule("a clause closed by 之") = {
        once({
            is_void("之", _),
            searchkeystr1_0(Words, "之", Before, After),
            !begins(After, {"一"}, _),
            one_adjs_0(A, Before, R1),
            noun_0(N, R1, R2),
            verb_0(V, R2, R),
            !has_letter("verb", V, 'p'),
            get_VP_rest2_0(P, advs(nil), plain_verb_group(V), V, N, "predicator", R, nil),
        }),
        one_adjs_0(T, After, Rest),
        Attributes == cons(adj_ph(relative_clause(np2s({phrase(noun_phrase(adjs(A, modify(N)), noun(N)),
                                                               function("cls_subject"))},
                                                       function("cls_subject")),
                                                  P),
                                  modify("Noun")),
                           T),
    };
    // Once the clause is accepted for its noun, no later reading is offered.
    rules.rule("a clause 的, a noun and 的") = {
        Role == "object",
        once({
            search_cls_de(Words, Before, After),
            noun_0(N, After, R),
        }),
        once({
            R == cons(single("的"), R2),
            one_adjs_0(T, R2, Rest),
            noun_0(_, Rest, R1),
            phrase_end_0(R1),
            simple_vp_0(P, V, "", "cls_predicator", Before, nil),
        }),
        !has_letter("verb", V, 'p'),
        adj_clause_constraint_0(relative_clause(gap(), P), After, C),
        commit,
        Attributes == cons(possessive_item({C}, N), T),
    };
    // The second word is a verb too, but it is read as the start of the object, which is why
    // FromV2 keeps it. In 支持 改革 的 人, V1 is 支持, O is read from 改革 的 人 and R is 人. The search for 的
    // drops its results; it just turns away words without a 的 before the object is read. The 的
    // must then follow the object directly.
    rules.rule("a transitive verb and its object 的") = {
        Role == "object",
        Words == cons(single(V1), FromV2),
        FromV2 == cons(single(V2), AfterV),
        once({
            vt(V1),
            is_verb(V2, _),
            !has_letter("verb", V1, 'p'),
            !has_letter("verb", V2, 'p'),
            searchkeystr1_0(AfterV, "的", _, _),
            phrase_np_0(O, H, "object", FromV2, R1),
            R1 == cons(single("的"), R),
        }),
        verb_object_constraint_0(V1, H),
        one_adjs_0(T, R, Rest),
        noun_0(_, Rest, R2),
        check_end_0("object", R2),
        adj_clause_constraint_0(
            relative_clause(
                gap(),
                phrase(vp1(advs(nil), plain_verb_group(V1), np2s({O}, function("object")), adverbial(nil)),
                       function("cls_predicator"))),
            Rest,
            C),
        Attributes == cons(C, T),
    };
    // 包括 中國 在內 的 國家 "countries including China".
    rules.rule("包括 ... 的 including") = {
        Words == cons(single("包括"), AfterV),
        once({
            is_void("的", _),
            searchkey1_0(AfterV, "的", Before, After),
            phrase_nps_0(G, _, "Preposition Object", Before, R1),
            rid_of_zainei(R1, R2),
        }),
        R2 == nil,
        ph_adjs(T, Role, After, Rest),
        Attributes == cons(adj_phrase(preposition("including"), G, preposition("")), T),
    };
}

}  // namespace talmo::parser::bCEP0
