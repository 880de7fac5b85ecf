// Small relations that exercise every form of control the machine offers.
#include "engine/notation/notation.h"

using namespace talmo::notation;

namespace {

inline constexpr Relation<Out<Text>> colour{"colour"};
inline constexpr Relation<Out<Text>> first_colour{"first_colour"};
inline constexpr Relation<Out<Strlist>> all_colours{"all_colours"};
inline constexpr Relation<Out<Strlist>> colours_but_green{"colours_but_green"};
inline constexpr Relation<Out<Text>> committed_then_failed{"committed_then_failed"};
inline constexpr Relation<Out<Text>> once_keeps_later_rules{"once_keeps_later_rules"};
inline constexpr Relation<Out<Text>> aborted{"aborted"};
inline constexpr Relation<In<Int>> abort_inside{"abort_inside"};
inline constexpr Relation<In<Int>, Out<Text>> classify{"classify"};
inline constexpr Relation<In<Int>, Out<Text>, Out<Int>> classify_and_count{"classify_and_count"};
inline constexpr Relation<Out<Strlist>> nouns_of_book{"nouns_of_book"};
inline constexpr Relation<Out<Strlist>> nouns_while_adding{"nouns_while_adding"};
inline constexpr Relation<In<Text>, Out<Text>> remove_noun{"remove_noun"};
inline constexpr Relation<In<Int>, Out<Int>> runaway{"runaway"};
inline constexpr Relation<In<SyntList>> hoard{"hoard"};
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>> first_word{"first_word"};
inline constexpr Relation<In<Synt>, Out<Text>> subject_head{"subject_head"};
inline constexpr Relation<Out<Strlist>> add_inside_negation{"add_inside_negation"};
inline constexpr Relation<Out<Strlist>> commit_inside{"commit_inside"};
inline constexpr Relation<In<Text>, Out<Text>> literal_kind{"literal_kind"};
inline constexpr Native<Out<Int>> cp_count{"cp_count"};

void colours() {
    Rules<colour> rules;
    auto [C] = rules.arguments();
    rules.rule("red") = {C == "red"};
    rules.rule("green") = {C == "green"};
    rules.rule("blue") = {C == "blue"};
}

void commits() {
    {
        Rules<first_colour> rules;
        auto [C] = rules.arguments();
        rules.rule("the first colour only") = {colour(C), commit};
    }
    {
        Rules<all_colours> rules;
        auto [List] = rules.arguments();
        TextVar C;
        rules.rule("every colour in order") = {collect(C, {colour(C)}, List)};
    }
    {
        Rules<colours_but_green> rules;
        auto [List] = rules.arguments();
        TextVar C;
        rules.rule("a negated test inside a collection") = {collect(C, {colour(C), !(C == "green")}, List)};
    }
    {
        // The commit throws away the later colours and the second rule.
        Rules<committed_then_failed> rules;
        auto [C] = rules.arguments();
        rules.rule("commit, then a failing test") = {colour(C), commit, C == "green"};
        rules.rule("never reached") = {C == "second rule"};
    }
    {
        // The local commit keeps only red, but the relation's next rule stays.
        Rules<once_keeps_later_rules> rules;
        auto [C] = rules.arguments();
        rules.rule("first solution only") = {once({colour(C)}), C == "green"};
        rules.rule("the next rule") = {C == "second rule"};
    }
    {
        // The abort cuts through the once and the negation back to the mark, then fails into the
        // outer relation's second rule.
        Rules<aborted> rules;
        auto [Result] = rules.arguments();
        IntVar Mark;
        rules.rule("abort from inside") = {take_mark(Mark), abort_inside(Mark), Result == "not aborted"};
        rules.rule("after the abort") = {Result == "aborted"};
    }
    {
        Rules<abort_inside> rules;
        auto [Mark] = rules.arguments();
        rules.rule("through once and not") = {once({colour(_), !abort_to(Mark)})};
    }
}

void local_commits() {
    // A commit inside a collection or a negation keeps to it: one colour, then the relation goes on.
    Rules<commit_inside> rules;
    auto [List] = rules.arguments();
    TextVar C;
    rules.rule("commit inside collect and not") = {
        collect(C, {colour(C), commit}, List),
        !all({colour(C), commit, C == "green"}),
    };
}

void literals() {
    // Literals of one, two and three words, and the empty text.
    Rules<literal_kind> rules;
    auto [Word, Kind] = rules.arguments();
    rules.rule("seven letters") = {Word == "abcdefg", Kind == "seven"};
    rules.rule("eight letters") = {Word == "abcdefgh", Kind == "eight"};
    rules.rule("three letters") = {Word == "abc", Kind == "three"};
    rules.rule("empty") = {Word == "", Kind == "empty"};
    rules.rule("not the long one") = {Word != "abcdefghijk", Kind == "other"};
}

void heads() {
    {
        // Heads on the inputs: only one rule matches each number, so no choice point is left.
        Rules<classify> rules;
        auto [N, Kind] = rules.arguments();
        rules.rule("one") = {N == 1, Kind == "one"};
        rules.rule("two") = {N == 2, Kind == "two"};
        rules.rule("small") = {N<10, N> 2, Kind == "small"};
        rules.rule("large") = {N >= 10, Kind == "large"};
    }
    {
        Rules<classify_and_count> rules;
        auto [N, Kind, Count] = rules.arguments();
        rules.rule("classify, then count choice points") = {classify(N, Kind), cp_count(Count)};
    }
    {
        Rules<first_word> rules;
        auto [Words, Word, Rest] = rules.arguments();
        rules.rule("a single word") = {Words == cons(single(Word), Rest)};
        rules.rule("the first alternative of a multi") = {
            Words == cons(multi(cons<Multilist>(cons<Senlist>(single(Word), _), _)), Rest),
        };
    }
    {
        Rules<subject_head> rules;
        auto [Phrase, Head] = rules.arguments();
        rules.rule("a bare noun as subject") = {
            Phrase == phrase(noun_phrase(adjs(nil, modify(_)), noun(Head)), function("subject")),
        };
    }
}

void facts() {
    {
        Rules<nouns_of_book> rules;
        auto [List] = rules.arguments();
        TextVar E;
        rules.rule("every noun reading of 書") = {collect(E, {is_noun("書", E)}, List)};
    }
    {
        // Adds a reading while the enumeration runs: reached unless the cursor was at the end.
        Rules<nouns_while_adding> rules;
        auto [List] = rules.arguments();
        TextVar E;
        rules.rule("add while reading") = {
            collect(E, {is_noun("書", E), E == "book", add_last(is_noun("書", "added"))}, List),
        };
    }
    {
        Rules<remove_noun> rules;
        auto [Word, E] = rules.arguments();
        rules.rule("take the first reading out") = {remove(is_noun(Word, E)), commit};
    }
    {
        Rules<add_inside_negation> rules;
        auto [List] = rules.arguments();
        TextVar E;
        rules.rule("a fact added inside a negation stays") = {
            !all({add_last(is_noun("筆", "pen")), fail}),
            collect(E, {is_noun("筆", E)}, List),
        };
    }
}

void limits() {
    {
        // No choice point and no end: every level waits for the next.
        Rules<runaway> rules;
        auto [N, M] = rules.arguments();
        IntVar Next;
        rules.rule("deeper and deeper") = {Next == N + 1, runaway(Next, M), M > 0};
    }
    {
        Rules<hoard> rules;
        auto [List] = rules.arguments();
        rules.rule("build more and more") = {
            hoard(cons(vp2(noun("a"), noun("b"), noun("c"), noun("d"), phrase_list(List)), List)),
        };
    }
}

}  // namespace

void talmo_define_rules() {
    colours();
    commits();
    local_commits();
    literals();
    heads();
    facts();
    limits();
}
