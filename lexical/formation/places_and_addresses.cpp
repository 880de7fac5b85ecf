// Place names and addresses that end in 縣, 城, 市, 街, 路 or 鄉, their syllables written with
// characters whose void reading gives the syllable. None of these commits: a later failure
// comes back to them, and their facts stay.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

Term<Strlist> unit_words() { return {"縣", "城", "市"}; }

}  // namespace

void add_places_and_addresses(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar P, V, V1, V2, S, EP, E1, E2, Address, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 台灣 嘉 義 縣: four items, the first three as attributes of the unit.
    rules.rule("place noun and two syllables before a unit") = {
        Words == list({P, V1, V2, S}, Rest),
        in_list(S, unit_words()),
        is_noun(P, EP),
        has_noun_letter(P, 'm'),
        is_void(V1, E1),
        is_void(V2, E2),
        add_last(is_adjective(P, EP)),
        add_last(is_adjective(V1, E1)),
        add_last(is_adjective(V2, E2)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 4,
        Sen == list({single(P), single(V1), single(V2), single(S)}, Tail),
    };
    // 中山街: "Zhong Shan Street".
    rules.rule("two syllables and 街") = {
        Words == list({V1, V2, "街"}, Rest),
        is_void(V1, E1),
        is_void(V2, E2),
        format_text(Address, "%s%s%s", {V1, V2, "街"}),
        format_text(English, "%s %s %s", {E1, E2, "Street"}),
        add_last(is_noun(Address, English)),
        add_last(noun_property0(Address, "mn")),
        add_last(is_adjective(Address, English)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Address), Tail),
    };
    // 達成路: "Da Cheng Road", whatever readings 成 has.
    rules.rule("a syllable, 成 and 路") = {
        Words == list({V1, "成", "路"}, Rest),
        is_void(V1, E1),
        format_text(Address, "%s%s%s", {V1, "成", "路"}),
        format_text(English, "%s %s %s", {E1, "Cheng", "Road"}),
        add_last(is_noun(Address, English)),
        add_last(noun_property0(Address, "mn")),
        add_last(is_adjective(Address, English)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Address), Tail),
    };
    // 新竹鄉: "Xin Zhu Town".
    rules.rule("two syllables and 鄉") = {
        Words == list({V1, V2, "鄉"}, Rest),
        !in_list(V1, {"的", "之"}),
        !in_list(V2, {"的", "之"}),
        is_void(V1, E1),
        is_void(V2, E2),
        format_text(Address, "%s%s%s", {V1, V2, "鄉"}),
        format_text(English, "%s %s %s", {E1, E2, "Town"}),
        add_last(is_noun(Address, English)),
        add_last(noun_property0(Address, "mn")),
        add_last(is_adjective(Address, English)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Address), Tail),
    };
    // 嘉縣: the syllable's English and the unit's noun English.
    rules.rule("a syllable before a unit") = {
        Words == list({V, S}, Rest),
        !in_list(V, {"的", "之"}),
        in_list(S, unit_words()),
        !in_list(V, {"區", "省", "縣", "城", "市"}),
        is_void(V, E1),
        is_noun(S, E2),
        text_join(V, S, Address),
        format_text(English, "%s %s", {E1, E2}),
        add_last(is_noun(Address, English)),
        add_last(noun_property0(Address, "lmn")),
        add_last(is_adjective(Address, English)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Address), Tail),
    };
}

}  // namespace talmo::lexical
