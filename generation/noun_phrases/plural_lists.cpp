// The rest of a list in the plural, and the tests with which the list transfer chooses its road.
#include "generation/noun_phrases/noun_phrase_groups.h"

namespace talmo::generation::bCET0 {
namespace {

// Goes through the list from left to right: a rule adds the English of the leading item or items
// to Acc and calls the relation on the rest. Subject is only handed on, while Verb and Form go
// into choosing a noun's English. The commits stand before the recursive calls, so an item that no
// rule takes makes the whole relation fail rather than return half a list.
void add_plural_phrase_rules(Rules<tran_plural_phrases> rules) {
    auto [Items, Subject, Verb, Form, Acc, English] = rules.arguments();
    SyntVar Last, Adjs;
    SyntListVar Rest;
    TextVar C, E, T, W, Role, E1, E2, E3, H, P, D;
    IntVar F;

    rules.rule("end of the list") = {
        Items == nil,
        English == Acc,
        commit,
    };
    // Must stand before the plain comma rule, which would take this comma too. In A , B , C the
    // first comma has three items after it and stays ",", the second has only C after it and
    // becomes " and".
    rules.rule("comma before the last noun") = {
        Items == items({comma(","), Last}),
        Last == phrase(noun_phrase(_, _), _),
        text_join(Acc, " and", T),
        commit,
        tran_plural_phrases(items({Last}), Subject, Verb, Form, T, English),
    };
    rules.rule("comma") = {
        Items == cons(comma(","), Rest),
        text_join(Acc, ",", T),
        commit,
        tran_plural_phrases(Rest, Subject, Verb, Form, T, English),
    };
    rules.rule("conjunction") = {
        Items == cons(conjunction(C), Rest),
        once({is_conj(C, E)}),
        format_text(T, "%s %s", {Acc, E}),
        commit,
        tran_plural_phrases(Rest, Subject, Verb, Form, T, English),
    };
    // A noun that is plural already keeps its form; its head reaches the article with its blank.
    rules.rule("plural noun") = {
        Items == cons(phrase(noun_phrase(Adjs, noun(W)), function(Role)), Rest),
        has_noun_letter(W, 'j'),
        get_eng_meaning1_0(noun(W), Verb, "", Form, E1),
        change_form0_0(noun(W), Role, "", E1, E2),
        text_join(" ", E2, H),
        tran_adjs_0(Adjs, "attribute", W, H, "", P, _, F),
        add_determiner_0(F, H, Adjs, P, D),
        format_text(T, "%s%s%s", {Acc, D, P}),
        commit,
        tran_plural_phrases(Rest, Subject, Verb, Form, T, English),
    };
    // Also takes a noun of letter j when a step before the commit above fails. The form changes
    // twice, first for the role, then to the plural. The attributes are translated before the
    // determiner because add_determiner_0 needs their F and P; D still goes in front of P.
    rules.rule("noun made plural") = {
        Items == cons(phrase(noun_phrase(Adjs, noun(W)), function(Role)), Rest),
        get_eng_meaning1_0(noun(W), Verb, "", Form, E1),
        change_form0_0(noun(W), Role, "", E1, E2),
        change_form0_0(noun(W), "plural", "", E2, E3),
        text_join(" ", E3, H),
        tran_adjs_0(Adjs, "attribute", W, H, "", P, _, F),
        add_determiner_0(F, E3, Adjs, P, D),
        format_text(T, "%s%s%s", {Acc, D, P}),
        commit,
        tran_plural_phrases(Rest, Subject, Verb, Form, T, English),
    };
}

// The test "every item is one of these", as one rule per kind and the end of the list.
void add_all_adj_rules(Rules<all_adj> rules) {
    auto [Items] = rules.arguments();
    SyntListVar Rest, Attributes;
    rules.rule("end") = {Items == nil, commit};
    rules.rule("comma") = {Items == cons(comma(","), Rest), commit, all_adj(Rest)};
    rules.rule("conjunction") = {Items == cons(conjunction(_), Rest), commit, all_adj(Rest)};
    // A noun with an empty attribute list passes too, as all_adj_c accepts nil.
    rules.rule("noun with adjectives") = {
        Items == cons(phrase(noun_phrase(adjs(Attributes, _), _), _), Rest),
        all_adj_c(Attributes),
        commit,
        all_adj(Rest),
    };
}

// The word of the adj_ph must be an adjective, so one closed by a preposition, which
// is_prep_phrase accepts, fails here.
void add_all_adj_c_rules(Rules<all_adj_c> rules) {
    auto [Attributes] = rules.arguments();
    SyntListVar Rest;
    rules.rule("end") = {Attributes == nil, commit};
    rules.rule("comma") = {Attributes == cons(comma(","), Rest), commit, all_adj_c(Rest)};
    rules.rule("conjunction") = {Attributes == cons(conjunction(_), Rest), commit, all_adj_c(Rest)};
    rules.rule("adjective") = {Attributes == cons(adj_ph(_, adjective(_)), Rest), commit, all_adj_c(Rest)};
}

void add_is_prep_phrase_rules(Rules<is_prep_phrase> rules) {
    auto [Item] = rules.arguments();
    rules.rule("framed") = {Item == adj_phrase(preposition(_), _, preposition(_))};
    rules.rule("closed by a particle") = {Item == adj_ph(_, preposition(_))};
}

// The commit shuts out the last rule, so that fail ends the relation; without it the last rule
// would accept what was just refused. A value not built with adjs passes.
void add_move_cons_rules(Rules<move_cons> rules) {
    auto [Adjs] = rules.arguments();
    SyntListVar Items;
    TextVar W;
    rules.rule("adjective that keeps the attributes") = {
        Adjs == adjs(Items, _),
        member1_item(adj_ph(_, adjective(W)), Items),
        replaced_by_dic_0("adjective", W, 'e', nil),
        commit,
        fail,
    };
    rules.rule("otherwise") = {};
}

// Unlike all_adj_c, this looks at the first part of the adj_ph, which must be advs1, and leaves
// the word after it open.
void add_only_adj_rules(Rules<only_adj> rules) {
    rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
    auto [Items] = rules.arguments();
    SyntVar Item;
    rules.rule("an attribute of another kind") = {
        member1_item(Item, Items),
        !(Item == adj_ph(advs1(_), _)),
        commit,
        fail,
    };
    rules.rule("otherwise") = {};
}

// Removes the first match only: taking b out of a, b, c, b gives a, c, b. No rule takes nil, so
// the relation fails when Item is not in the list.
void add_delete_rules(Rules<delete_> rules) {
    auto [List, Item, Rest] = rules.arguments();
    SyntVar Head;
    SyntListVar Tail, Shorter;
    rules.rule("first") = {
        List == cons(Head, Tail),
        Head == Item,
        Rest == Tail,
        commit,
    };
    rules.rule("later") = {
        List == cons(Head, Tail),
        delete_(Tail, Item, Shorter),
        Rest == cons(Head, Shorter),
    };
}

// The rows are tried in order and the commit stays with the first that fits Pair; an empty table
// fails.
void add_word_pair_rules(Rules<member_word_pair> rules) {
    auto [Pair, Pairs] = rules.arguments();
    StrllistVar Rest;
    rules.rule("the first row") = {
        Pairs == cons(Pair, _),
        commit,
    };
    rules.rule("a later row") = {
        Pairs == cons<Strllist>(_, Rest),
        member_word_pair(Pair, Rest),
    };
}

}  // namespace

void define_plural_lists() {
    add_plural_phrase_rules(Rules<tran_plural_phrases>());
    add_all_adj_rules(Rules<all_adj>());
    add_all_adj_c_rules(Rules<all_adj_c>());
    add_is_prep_phrase_rules(Rules<is_prep_phrase>());
    add_move_cons_rules(Rules<move_cons>());
    add_only_adj_rules(Rules<only_adj>());
    add_delete_rules(Rules<delete_>());
    add_word_pair_rules(Rules<member_word_pair>());
}

}  // namespace talmo::generation::bCET0
