// A sentence that opens with 對 … 的 , before what is to be done about it: 對 遲到 的 , 要 批評 —
// "those who come late are to be criticised": each group becomes a 對 adverbial whose object is
// "those", or the group's own noun, with the group's verb phrase as a relative clause.
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {
namespace {

// The relative clause of a group on its head noun.
Term<Synt> group_clause(const Term<Text>& head, const Term<Synt>& verb_phrases) {
    return sub_clause(
        conjunction(""), modify(head), np2s(nil, function("cls_subject")), verb_phrases, preposition("的"));
}

// The 對 adverbial of a group whose object noun phrase has the head and the attributes given.
Term<Synt> dui_item(const Term<Text>& head, const Term<Synt>& attributes) {
    return adv(prep_item("對",
                         np2s({phrase(noun_phrase(attributes, noun(head)), function("Preposition Object"))},
                              function("Preposition Object"))),
               modify("Verb"));
}

Term<Synt> those_item(const Term<Synt>& verb_phrases) {
    return dui_item("those",
                    adjs({adj_ph(group_clause("those", verb_phrases), modify("those"))}, modify("those")));
}

Term<Synt> noun_item(const Term<Text>& head, const Term<SyntList>& own_attributes, const Term<Synt>& mark,
                     const Term<Synt>& verb_phrases) {
    return dui_item(head,
                    adjs(cons(adj_ph(group_clause(head, verb_phrases), modify(head)), own_attributes), mark));
}

void add_dui_those() {
    Rules<dui_those> rules;
    auto [Items, Words, Rest] = rules.arguments();
    SenlistVar Before, After, R1;
    SyntVar VPS, NP, M;
    SyntListVar Tail, L;
    TextVar Head;

    rules.rule("those who") = {
        is_void("的", _),
        searchkey1_0(Words, "的,", Before, After),
        adv_VPS_0(VPS, _, "", "predicator", Before, nil),
        dui_those_c(Tail, After, Rest),
        Items == cons(those_item(VPS), Tail),
    };
    // 對 學生 不 遵守 規定 的 , …: "the students who do not keep the rules".
    rules.rule("the noun who") = {
        is_void("的", _),
        searchkey1_0(Words, "的,", Before, After),
        np_0(NP, "Preposition Object", Head, Before, R1),
        adv_VPS_0(VPS, _, "", "predicator", R1, nil),
        NP == phrase(noun_phrase(adjs(L, M), noun(Head)), _),
        dui_those_c(Tail, After, Rest),
        Items == cons(noun_item(Head, L, M, VPS), Tail),
    };
}

void add_dui_those_c() {
    Rules<dui_those_c> rules;
    auto [Items, Words, Rest] = rules.arguments();
    SenlistVar After, Before, R1;
    SyntVar VPS, NP, M;
    SyntListVar L;
    TextVar Head;

    // The second group tries the noun reading first; a third group stays in Rest.
    rules.rule("second group, the noun who") = {
        Words == cons(single("對"), After),
        searchkey1_0(After, "的,", Before, Rest),
        is_void("的", _),
        np_0(NP, "Preposition Object", Head, Before, R1),
        adv_VPS_0(VPS, _, "", "predicator", R1, nil),
        NP == phrase(noun_phrase(adjs(L, M), noun(Head)), _),
        Items == Term<SyntList>{comma(","), noun_item(Head, L, M, VPS)},
    };
    rules.rule("second group, those who") = {
        Words == cons(single("對"), After),
        searchkey1_0(After, "的,", Before, Rest),
        is_void("的", _),
        adv_VPS_0(VPS, _, "", "predicator", Before, nil),
        Items == Term<SyntList>{comma(","), those_item(VPS)},
    };
    rules.rule("no second group") = {Items == nil, Rest == Words};
}

void add_dui_those_cond() {
    Rules<dui_those_cond> rules;
    auto [Words] = rules.arguments();
    SenlistVar After;
    TextVar Aux;

    rules.rule("要 or 應 after the group") = {
        searchkey1_0(Words, "的,", _, After),
        auxiliary_0(Aux, After, _),
        member_0(Aux, {"要", "應"}),
        commit,
    };
    rules.rule("要 or 應 at the head") = {
        auxiliary_0(Aux, Words, _),
        member_0(Aux, {"要", "應"}),
        commit,
    };
}

}  // namespace

void define_dui_subjects() {
    add_dui_those();
    add_dui_those_c();
    add_dui_those_cond();
}

}  // namespace talmo::parser::bCEP0
