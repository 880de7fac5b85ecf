// All solutions of the N queens puzzle by select and test: the measure of the bare machine.
#include "engine/notation/notation.h"

using namespace talmo::notation;

namespace {

/// (N, Queens): one placement of N queens, as the row of each column.
inline constexpr Relation<In<Int>, Out<Intlist>> queens{"queens"};
/// (N, Count): how many placements there are.
inline constexpr Relation<In<Int>, Out<Int>> count_queens{"count_queens"};
inline constexpr Relation<In<Int>, In<Int>, Out<Intlist>> range{"range"};
// (Unplaced, Placed, Queens): Placed gathers the rows chosen so far, the newest at its head, and
// becomes Queens once Unplaced is empty.
inline constexpr Relation<In<Intlist>, In<Intlist>, Out<Intlist>> place{"place"};
inline constexpr Relation<Out<Int>, In<Intlist>, Out<Intlist>> select_queen{"select"};
inline constexpr Relation<In<Int>, In<Intlist>, In<Int>> safe{"safe"};
inline constexpr Relation<In<Intlist>, Out<Int>> length{"length"};

}  // namespace

void talmo_define_rules() {
    {
        Rules<queens> rules;
        auto [N, Queens] = rules.arguments();
        IntlistVar Rows;
        rules.rule("place every row") = {range(1, N, Rows), place(Rows, nil, Queens)};
    }
    {
        Rules<count_queens> rules;
        auto [N, Count] = rules.arguments();
        IntVar First;
        IntlistVar Firsts;
        // One element is collected for each placement, and equal first rows must stay in the list:
        // with 11 queens there are at most 11 different ones, but 2,680 placements to count.
        rules.rule("the first queen of every placement") = {
            collect(First, {queens(N, cons(First, _))}, Firsts),
            length(Firsts, Count),
        };
    }
    {
        Rules<length> rules;
        auto [List, Length] = rules.arguments();
        IntlistVar Tail;
        IntVar Shorter;
        rules.rule("empty") = {List == nil, Length == 0};
        rules.rule("one more") = {List == cons(_, Tail), length(Tail, Shorter), Length == Shorter + 1};
    }
    {
        Rules<range> rules;
        auto [Low, High, Rows] = rules.arguments();
        IntVar Next;
        IntlistVar More;
        // The two conditions exclude each other, so going back into range gives no second list and
        // the recursion ends just past High.
        rules.rule("empty") = {Low > High, Rows == nil};
        rules.rule("one more") = {
            Low <= High, Next == Low + 1, range(Next, High, More), Rows == cons(Low, More)};
    }
    {
        Rules<place> rules;
        auto [Unplaced, Placed, Queens] = rules.arguments();
        IntVar Q;
        IntlistVar Rest;
        rules.rule("all placed") = {Unplaced == nil, Queens == Placed};
        // Each row is taken out of Unplaced once, so no two queens share a row or a column and
        // only diagonals need a test. Testing before the recursion drops a bad beginning with all
        // its continuations.
        rules.rule("one more queen") = {
            select_queen(Q, Unplaced, Rest),
            safe(Q, Placed, 1),
            place(Rest, cons(Q, Placed), Queens),
        };
    }
    {
        Rules<select_queen> rules;
        auto [Item, List, Rest] = rules.arguments();
        IntVar Head;
        IntlistVar Tail, Others;
        // Both rules fit a list that is not empty, so going back gives each item in turn: 1, 2, 3
        // gives 1 with 2, 3 left, then 2 with 1, 3, then 3 with 1, 2. An empty list fits neither
        // and fails.
        rules.rule("the first") = {List == cons(Item, Rest)};
        rules.rule("a later one") = {
            List == cons(Head, Tail), select_queen(Item, Tail, Others), Rest == cons(Head, Others)};
    }
    {
        Rules<safe> rules;
        auto [Q, Placed, Distance] = rules.arguments();
        IntVar Other, Next;
        IntlistVar Rest;
        rules.rule("no queen left") = {Placed == nil};
        // Distance is the number of columns between Q and Other, 1 for the head of Placed. Q = 3
        // against 5, 1 passes 5, as the rows differ by 2 at distance 1, but fails at 1, where they
        // differ by 2 at distance 2.
        rules.rule("not on a diagonal") = {
            Placed == cons(Other, Rest),
            Other - Q != Distance,
            Q - Other != Distance,
            Next == Distance + 1,
            safe(Q, Rest, Next),
        };
    }
}
