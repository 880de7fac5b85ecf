// Transliterated names written with the mark · between their parts: the parts are name syllables
// (words with a void reading) and, in some names, a noun that is a name itself. The name becomes
// one noun whose English keeps the mark.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_dotted_names_of_two_and_three(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, W4, W5, W6, E1, E2, E4, E5, E6, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // Two syllables, ·, three syllables: the English is E1-E2·E4-E5-E6.
    rules.rule("two syllables, ·, three syllables") = {
        Words == list({W1, W2, W3, W4, W5, W6}, Rest),
        W3 == "·",
        W1 != "的",
        W2 != "的",
        W4 != "的",
        W5 != "的",
        W6 != "的",
        is_void(W1, E1),
        is_void(W2, E2),
        is_void(W4, E4),
        is_void(W5, E5),
        is_void(W6, E6),
        format_text(Joined, "%s%s%s%s%s%s", {W1, W2, W3, W4, W5, W6}),
        format_text(English, "%s-%s%s%s-%s-%s", {E1, E2, W3, E4, E5, E6}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "Nuln")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_dotted_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, W4, W5, W6, E1, E2, E3, E4, E5, E6, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // Three syllables, ·, two syllables: E1-E2-E3·E5-E6. Tried before the name of three syllables
    // and a name noun, which would take only five of these words.
    rules.rule("three syllables, ·, two syllables") = {
        Words == list({W1, W2, W3, W4, W5, W6}, Rest),
        W4 == "·",
        W1 != "的",
        W2 != "的",
        W3 != "的",
        W5 != "的",
        W6 != "的",
        is_void(W1, E1),
        is_void(W2, E2),
        is_void(W3, E3),
        is_void(W5, E5),
        is_void(W6, E6),
        format_text(Joined, "%s%s%s%s%s%s", {W1, W2, W3, W4, W5, W6}),
        format_text(English, "%s-%s-%s%s%s-%s", {E1, E2, E3, W4, E5, E6}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "Nuln")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
    // Two syllables, ·, and a noun that is a person's name (letters u and n): "E1 E2·E4".
    rules.rule("two syllables, ·, a name noun") = {
        Words == list({W1, W2, W3, W4}, Rest),
        W3 == "·",
        is_void(W1, E1),
        is_void(W2, E2),
        is_noun(W4, E4),
        has_noun_letter(W4, 'u'),
        has_noun_letter(W4, 'n'),
        format_text(Joined, "%s%s%s%s", {W1, W2, W3, W4}),
        format_text(English, "%s %s%s%s", {E1, E2, W3, E4}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "Nuln")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_dotted_names_of_three_and_noun(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, W4, W5, E1, E2, E3, E5, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // Three syllables, ·, and a name noun: "E1 E2 E3·E5".
    rules.rule("three syllables, ·, a name noun") = {
        Words == list({W1, W2, W3, W4, W5}, Rest),
        W4 == "·",
        is_void(W1, E1),
        W1 != "的",
        is_void(W2, E2),
        is_void(W3, E3),
        is_noun(W5, E5),
        has_noun_letter(W5, 'u'),
        has_noun_letter(W5, 'n'),
        format_text(Joined, "%s%s%s%s%s", {W1, W2, W3, W4, W5}),
        format_text(English, "%s %s %s%s%s", {E1, E2, E3, W4, E5}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "Nuln")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

}  // namespace talmo::lexical
