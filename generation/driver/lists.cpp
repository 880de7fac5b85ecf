/*
 * Walks lists cell by cell with recursive rules: except in member_first, one rule tries the head
 * and a second recurses on the tail, so an empty list matches neither and the call fails. Where
 * commit follows the test, the first match drops the remaining choices; where it is absent,
 * backtracking moves on to later matches. define_lists registers all of them.
 */
#include "generation/driver/lists.h"

namespace talmo::generation::bCET0 {
namespace {

void add_member() {
    {
        Rules<member> rules;
        auto [Word, Words] = rules.arguments();
        TextVar First;
        StrlistVar Rest;
        rules.rule("the first element") = {Words == cons(First, _), First == Word, commit};
        rules.rule("a later element") = {Words == cons(_, Rest), member(Word, Rest)};
    }
    {
        Rules<member_pair> rules;
        auto [Key, Value, Table] = rules.arguments();
        TextVar First;
        StrllistVar Rest;
        // commit comes after the key test, so a row with another key still reaches the next rule.
        // Key b in [[a, 1], [b, 2], [b, 3]] gives 2, never 3.
        rules.rule("the first row has the key") = {
            Table == cons<Strllist>(Term<Strlist>{First, Value}, _), First == Key, commit};
        rules.rule("a later row") = {Table == cons(_, Rest), member_pair(Key, Value, Rest)};
    }
    {
        Rules<member_first> rules;
        auto [Item, Items] = rules.arguments();
        rules.rule("the first element") = {Items == cons(Item, _), commit};
    }
}

void add_append() {
    {
        Rules<append> rules;
        // The native append makes the same split in a loop, so a change to these rules has to be
        // made there too.
        rules.stand_in(StandIn::replaces, "generation/driver/lists.native.cpp");
        auto [Front, Item, Rest, Whole] = rules.arguments();
        SyntVar First;
        SyntListVar After, More;
        rules.rule("the tail follows the first item") = {
            Whole == cons(Item, After), After == Rest, Front == nil, commit};
        // Front is built on the way back, once More is known: [a, b, c] with Rest [c] skips a,
        // finds Item b, then makes Front [a].
        rules.rule("further on") = {
            Whole == cons(First, After),
            append(More, Item, Rest, After),
            Front == cons(First, More),
        };
    }
    {
        Rules<append_comma> rules;
        auto [Front, Mark, Rest, Whole] = rules.arguments();
        SyntVar First;
        SyntListVar After, More;
        // If the item right before Rest is no comma, the walk runs to the end of Whole and fails.
        rules.rule("a comma item before the tail") = {
            Whole == cons(comma(Mark), After),
            After == Rest,
            Front == nil,
            commit,
        };
        rules.rule("further on") = {
            Whole == cons(First, After),
            append_comma(More, Mark, Rest, After),
            Front == cons(First, More),
        };
    }
}

// A repeated element is answered once for each place it holds.
void add_member1() {
    {
        Rules<member1> rules;
        auto [Word, Words] = rules.arguments();
        StrlistVar Rest;
        rules.rule("the first element") = {Words == cons(Word, _)};
        rules.rule("the later elements") = {Words == cons(_, Rest), member1(Word, Rest)};
    }
    {
        Rules<member1_item> rules;
        auto [Item, Items] = rules.arguments();
        SyntListVar Rest;
        rules.rule("the first element") = {Items == cons(Item, _)};
        rules.rule("the later elements") = {Items == cons(_, Rest), member1_item(Item, Rest)};
    }
    {
        Rules<member1_pair> rules;
        auto [Key, Value, Table] = rules.arguments();
        TextVar First;
        StrllistVar Rest;
        rules.rule("the first row has the key") = {Table == cons<Strllist>(Term<Strlist>{First, Value}, _),
                                                   First == Key};
        rules.rule("the later rows") = {Table == cons(_, Rest), member1_pair(Key, Value, Rest)};
    }
}

}  // namespace

void define_lists() {
    add_member();
    add_append();
    add_member1();
}

}  // namespace talmo::generation::bCET0
