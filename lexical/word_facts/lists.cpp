// The list operations of the lexical stage. Each member copy stops at the first element that
// passes, so a caller that fails afterwards gets no second match; each member1 copy offers the
// elements one by one.
#include "lexical/word_facts/lists.h"

#include "lexical/word_facts/groups.h"

namespace talmo::lexical {
namespace {

// The first element, then each later one in turn.
template <auto& R, class Element>
void add_enumeration() {
    Rules<R> rules;
    auto [Item, Items] = rules.arguments();
    Var<List<Element>> Rest;
    rules.rule("the first element") = {Items == cons(Item, _)};
    rules.rule("a later element") = {Items == cons(_, Rest), R(Item, Rest)};
}

template <auto& R, class Element>
void add_joining() {
    Rules<R> rules;
    auto [Front, Back, Whole] = rules.arguments();
    rules.rule("front, then back") = {join_lists<Element>(Front, Back, Whole)};
}

void add_text_members() {
    {
        // Given no text, the first element: member(X, [a, b]) gives a.
        Rules<member> rules;
        auto [Element, Items] = rules.arguments();
        StrlistVar Rest;
        rules.rule("this element") = {Items == cons(Element, _), commit};
        rules.rule("further on") = {Items == cons(_, Rest), member(Element, Rest)};
    }
    {
        // [5, May] in the month table; a row [5, May, 5月] is passed over.
        Rules<member_row> rules;
        auto [Key, Value, Table] = rules.arguments();
        rules.rule("the first row of two with the key") = {table_value(Key, Table, Value)};
    }
    {
        Rules<member_strlist> rules;
        auto [Pair, Table] = rules.arguments();
        StrllistVar Rest;
        rules.rule("this row") = {Table == cons(Pair, _), commit};
        rules.rule("further on") = {Table == cons(_, Rest), member_strlist(Pair, Rest)};
    }
    {
        Rules<member_char> rules;
        auto [Byte, Items] = rules.arguments();
        ClistVar Rest;
        rules.rule("this byte") = {Items == cons(Byte, _), commit};
        rules.rule("further on") = {Items == cons(_, Rest), member_char(Byte, Rest)};
    }
}

void add_entry_members() {
    {
        // Classes 2, 3, 3: the meanings of the first class 3 only.
        Rules<member_class> rules;
        rules.stand_in(StandIn::replaces, "lexical/word_facts/lists.native.cpp");
        auto [Number, Meanings, Classes] = rules.arguments();
        ClassLVar Rest;
        rules.rule("this class") = {Classes == cons(class_(Number, Meanings), _), commit};
        rules.rule("further on") = {Classes == cons(_, Rest), member_class(Number, Meanings, Rest)};
    }
    {
        Rules<member_per> rules;
        auto [Slot, Text, Slots] = rules.arguments();
        PerlVar Rest;
        rules.rule("this slot") = {Slots == cons(per(Slot, Text), _), commit};
        rules.rule("further on") = {Slots == cons(_, Rest), member_per(Slot, Text, Rest)};
    }
}

void add_split() {
    Rules<append_split> rules;
    rules.stand_in(StandIn::replaces, "lexical/word_facts/lists.native.cpp");
    auto [Front, Rest, Whole] = rules.arguments();
    TextVar First;
    StrlistVar FrontRest, WholeRest;
    rules.rule("nothing left to match") = {Front == nil, Rest == Whole};
    rules.rule("the same first text") = {
        Front == cons(First, FrontRest),
        Whole == cons(First, WholeRest),
        append_split(FrontRest, Rest, WholeRest),
    };
}

}  // namespace

void define_lists() {
    add_text_members();
    add_entry_members();
    add_enumeration<member1, Text>();
    add_enumeration<member1_class, Classs>();
    add_enumeration<member1_idiom, Idiom>();
    add_enumeration<member1_mean, Mean>();
    add_enumeration<member1_senlist, Senlist>();
    add_joining<append, Text>();
    add_joining<append_class, Classs>();
    add_joining<append_idiom, Idiom>();
    add_joining<append_senlist, Sen>();
    add_split();
}

}  // namespace talmo::lexical
