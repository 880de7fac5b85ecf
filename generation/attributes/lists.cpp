// The module's small list operations: membership, the two pair lookups, the first item, the
// enumerators and the join.
#include "generation/attributes/attributes.h"

namespace talmo::generation::bCET1 {
namespace {

void define_membership() {
    // A yes-or-no test: the commit ends the search at the first hit, so a word listed twice
    // succeeds once and a later failing step cannot come back for another match. An empty list
    // fits neither rule and fails.
    Rules<member> rules;
    auto [Word, Words] = rules.arguments();
    TextVar First;
    StrlistVar More;
    rules.rule("first word") = {Words == cons(First, _), First == Word, commit};
    rules.rule("later word") = {Words == cons(_, More), member(Word, More)};
}

void define_pair_lookups() {
    {
        // Reads a two-column table from right to left. The result is compared after the commit, so
        // only the first row with this second word counts, even if the caller already holds a
        // different First.
        Rules<member_reverse_pair> rules;
        auto [Second, Table, First] = rules.arguments();
        TextVar F, S;
        StrllistVar More;
        rules.rule("matching row") = {
            Table == cons(Term<Strlist>{F, S}, _),
            S == Second,
            commit,
            First == F,
        };
        rules.rule("later row") = {Table == cons(_, More), member_reverse_pair(Second, More, First)};
    }
    {
        // The same lookup from left to right: the key 我 in a table with the row {"我", "I"} gives
        // "I". A key found in no row runs down to the empty table and fails, which callers use as
        // a test.
        Rules<member_pair> rules;
        auto [Key, Table, Value] = rules.arguments();
        TextVar F, S;
        StrllistVar More;
        rules.rule("matching row") = {
            Table == cons(Term<Strlist>{F, S}, _),
            F == Key,
            commit,
            Value == S,
        };
        rules.rule("later row") = {Table == cons(_, More), member_pair(Key, More, Value)};
    }
}

void define_items() {
    {
        // Only the head of the list is offered; later items are never tried, and an empty list
        // fails.
        Rules<member_first> rules;
        auto [Item, Items] = rules.arguments();
        SyntVar First;
        rules.rule("first item") = {Items == cons(First, _), Item == First};
    }
    {
        // Unlike member, this has no commit, so it can hand out the words one after another. A
        // caller may leave Word open and let a following step choose: with {"鄉", "市", "鎮"} and a
        // town in 市, the suffix test fails on 鄉, comes back and succeeds on 市.
        Rules<member1> rules;
        auto [Word, Words] = rules.arguments();
        TextVar First;
        StrlistVar More;
        rules.rule("this word") = {Words == cons(First, _), Word == First};
        rules.rule("a later word") = {Words == cons(_, More), member1(Word, More)};
    }
    {
        // The item version of member1, also open to further answers. A caller that wants just one
        // wraps it in once.
        Rules<member1_item> rules;
        auto [Item, Items] = rules.arguments();
        SyntVar First;
        SyntListVar More;
        rules.rule("this item") = {Items == cons(First, _), Item == First};
        rules.rule("a later item") = {Items == cons(_, More), member1_item(Item, More)};
    }
    {
        Rules<append> rules;
        rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
        auto [Front, Back, Whole] = rules.arguments();
        SyntVar First;
        SyntListVar More, Joined;
        // The recursion ends here with Back taken over whole. Joining {a, b} and {c} walks down to
        // the empty front, starts from {c}, and puts b and then a before it. The work grows with
        // the length of Front alone.
        rules.rule("empty front") = {Front == nil, Whole == Back};
        rules.rule("one more item") = {
            Front == cons(First, More),
            append(More, Back, Joined),
            Whole == cons(First, Joined),
        };
    }
}

}  // namespace

void define_lists() {
    define_membership();
    define_pair_lookups();
    define_items();
}

}  // namespace talmo::generation::bCET1
