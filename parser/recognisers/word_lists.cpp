// The next word of the parser's input, the optional leading words that every module skips, and
// the membership tests of words, structures and word pairs.
#include "parser/recognisers/recognisers.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP6 {
namespace {

void add_next_word() {
    Rules<handle_word_0> rules;
    rules.stand_in(StandIn::answers_first, "engine/machine/per_word_tests.cpp");
    auto [Word, Words, Rest] = rules.arguments();
    MultilistVar Alternatives;
    SenlistVar After, Alternative, Inside;

    rules.rule("plain word") = {Words == cons(single(Word), Rest)};
    // 學生會 as 學生 會 or 學生會: each segmentation in turn, its own words in front of the rest,
    // so that the caller goes on reading the segmentation it chose.
    rules.rule("each segmentation of an ambiguous stretch") = {
        Words == cons(multi(Alternatives), After),
        member1_0(Alternative, Alternatives),
        Alternative == cons(single(Word), Inside),
        join_lists<Sen>(Inside, After, Rest),
    };
}

// A plain leading word dropped, or the words unchanged.
template <auto& Dropper>
void add_dropper(const char* word, bool commits) {
    Rules<Dropper> rules;
    auto [Words, Rest] = rules.arguments();
    if (commits) {
        rules.rule("dropped") = {begins(Words, {word}, Rest), commit};
    } else {
        rules.rule("dropped") = {begins(Words, {word}, Rest)};
    }
    rules.rule("unchanged") = {Rest == Words};
}

void add_droppers() {
    stand_in<get_comma_0>(StandIn::replaces, "parser/recognisers/word_lists.native.cpp");
    add_dropper<get_comma_0>(",", true);
    add_dropper<rid_of_zhe>("這", true);
    add_dropper<rid_of_hou>("後", true);
    // 都 may also be the adverb "all" of what follows: both readings.
    add_dropper<rid_of_du>("都", false);
}

// The first equal element ends the walk: one answer even when the element comes again.
template <auto& Member, class Element>
void add_member() {
    Rules<Member> rules;
    auto [Item, Elements] = rules.arguments();
    Var<List<Element>> Tail;
    rules.rule("the first element") = {Elements == cons(Item, _), commit};
    rules.rule("a later element") = {Elements == cons(_, Tail), Member(Item, Tail)};
}

}  // namespace

void define_word_lists() {
    add_next_word();
    add_droppers();
    add_member<member_0, Text>();
    stand_in<member_1>(StandIn::replaces, "parser/recognisers/word_lists.native.cpp");
    add_member<member_1, Synt>();
    stand_in<member_2>(StandIn::replaces, "parser/recognisers/word_lists.native.cpp");
    add_member<member_2, Strlist>();
}

}  // namespace talmo::parser::bCEP6
