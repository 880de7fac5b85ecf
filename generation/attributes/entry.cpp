// The entry of attribute generation: two special orders, " that" before a passive relative
// clause, and the general sequence of ordering, taking the relative clauses out, placing the
// other attributes around the head and appending the clauses.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {
namespace {

// Two special orders peel an attribute or swap a pair and call tran_adjs_0 again, so the shortened
// or reordered list passes through every rule from the top. The last two rules do the real work:
// fetch_first_adj and change_adj_phs order the items, fetch_clause_adj splits off the relative
// clauses, tran_adj_phs writes the rest around HeadEnglish, and tran_adj_clause goes on from that
// text. Clauses therefore come out behind Tail.
void define_attribute_entry() {
    Rules<tran_adjs_0> rules;
    rules.stand_in(StandIn::answers_first, "generation/attributes/support.native.cpp");
    auto [Adjs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2] = rules.arguments();
    TextVar W1, W2, P, E1, E2, S, T, Verb;
    SyntVar X1, X2, Item, Modify, C, VerbPart;
    SyntListVar Items, More, Ordered, Reordered, Rest, Clauses;
    IntVar F1, F2;

    // An empty list still has to give a full phrase: the head with its Tail, and both numbers 0.
    // The postposition rule above all needs this, because it may call back with few or no items
    // left.
    rules.rule("no attributes") = {
        Adjs == adjs(nil, _),
        commit,
        text_join(HeadEnglish, Tail, English),
        N1 == 0,
        N2 == 0,
    };
    // 城市 許多 公園: "many city parks" — the quantifier goes first.
    rules.rule("quantifier after a noun-featured adjective") = {
        Adjs == adjs(list({X1, X2}, More), Modify),
        X1 == plain_adjective(W1),
        X2 == plain_adjective(W2),
        has_noun_letter(W1, 'm'),
        has_noun_letter(W1, 'l'),
        member(W2, {"多個", "許多", "一些", "若幹"}),
        commit,
        tran_adjs_0(adjs(list({X2, X1}, More), Modify), Kind, HeadWord, HeadEnglish, Tail, English, N1, N2),
    };
    // The postposition attribute 在 … 中 follows everything, the relative clause included.
    rules.rule("postposition attribute before a 的 clause") = {
        Adjs == adjs(list({X1, X2}, More), Modify),
        X1 == adj_ph(np2s(_, _), preposition(P)),
        member(P, {"內", "中"}),
        X2 == adj_ph(sub_clause(conjunction(""), _, np2s(nil, _), _, preposition("的")), _),
        commit,
        tran_adjs_0(adjs(cons(X2, More), Modify), Kind, HeadWord, HeadEnglish, Tail, E1, N1, N2),
        tran_adjs_0(adjs({X1}, Modify), Kind, HeadWord, "", "", E2, _, _),
        text_join(E1, E2, English),
    };
    // This holds for exactly one clause, without conjunction or subject, whose verb does not begin
    // with 所 and whose passive is built on 是. The clause is translated twice: first with an empty
    // head, only to see in S how it begins, then by tran_adj_clause behind T, which may now end in
    // " that". The commit stands last, so a step that fails anywhere leaves the list to the
    // general rule.
    rules.rule("passive relative clause beside an adjective phrase") = {
        Adjs == adjs(Items, _),
        once({member1_item(Item, Items), is_adj_phrase(Item)}),
        fetch_first_adj(Items, nil, nil, Ordered),
        change_adj_phs(Ordered, Reordered),
        fetch_clause_adj(Reordered, Rest, Clauses),
        Clauses == items({adj_ph(C, _)}),
        C == sub_clause(conjunction(""), _, np2s(nil, _), VerbPart, _),
        VerbPart == phrase(_, _),
        get_verb_0(VerbPart, Verb),
        !text_join("所", _, Verb),
        VerbPart == phrase(passive_voice(auxiliary("是"), _, _, _), _),
        tran_adj_phs(Rest, Kind, HeadWord, HeadEnglish, Tail, E1, N1, F1, 0),
        tran_sub_clause_0(C, "adjective", HeadWord, "", S),
        whether_add_that(E1, S, T),
        tran_adj_clause(Clauses, Kind, HeadWord, T, English, F2),
        bit_or(F1, F2, N2),
        commit,
    };
    // The same sequence, but E1 goes straight to tran_adj_clause with no look at " that". A list
    // without relative clauses takes this path too: Clauses is nil, E1 comes back unchanged and F2
    // is 0. The two flags are merged bit by bit, so F1 = 0 and F2 = 1 give N2 = 1.
    rules.rule("general list") = {
        Adjs == adjs(Items, _),
        fetch_first_adj(Items, nil, nil, Ordered),
        change_adj_phs(Ordered, Reordered),
        fetch_clause_adj(Reordered, Rest, Clauses),
        tran_adj_phs(Rest, Kind, HeadWord, HeadEnglish, Tail, E1, N1, F1, 0),
        tran_adj_clause(Clauses, Kind, HeadWord, E1, English, F2),
        bit_or(F1, F2, N2),
        commit,
    };
}

void define_entry_support() {
    {
        // An adj_ph counts only when it holds a noun phrase and a preposition. A plain adjective
        // or a relative clause wrapped in adj_ph does not, so a list made of those alone skips the
        // passive rule.
        Rules<is_adj_phrase> rules;
        rules.stand_in(StandIn::replaces, "generation/attributes/support.native.cpp");
        auto [Item] = rules.arguments();
        rules.rule("postposition attribute") = {Item == adj_ph(np2s(_, _), preposition(_)), commit};
        rules.rule("adjective phrase") = {Item == adj_phrase(_, _, _)};
    }
    {
        Rules<whether_add_that> rules;
        auto [Prefix, ClauseEnglish, Out] = rules.arguments();
        // The bytes decide: a clause that begins " thatched" counts as one that has its "that".
        rules.rule("clause without that") = {
            !text_join(" that", _, ClauseEnglish),
            commit,
            text_join(Prefix, " that", Out),
        };
        // Reached only when the clause does begin with " that", since the rule above commits in
        // the other case. With the prefix "the book", a clause " sold here" gives "the book that",
        // while " that was sold" leaves "the book" as it is. The leading space belongs to the
        // test.
        rules.rule("clause with that") = {Out == Prefix};
    }
}

}  // namespace

void define_entry() {
    define_attribute_entry();
    define_entry_support();
}

}  // namespace talmo::generation::bCET1
