// Words that pass as they are, in another order, or without a word that the parser does not need:
// a word between two adjectives marked o, two nouns before 人, a noun and an adjective marked o,
// and 們 after a plural noun.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_words_between_o_adjectives(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // The three words pass as they are, and count one.
    rules.rule("word between two adjectives with o") = {
        Words == list({W1, W2, W3}, Rest),
        has_adjective_letter(W1, 'o'),
        has_adjective_letter(W3, 'o'),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single(W2), single(W3)}, Tail),
        commit,
    };
}

void add_swapped_nouns_before_ren(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // A person noun, a noun marked b and 人 at a phrase end: the second noun first, and 人 leaves
    // no item.
    rules.rule("person noun, noun, 人 at a phrase end") = {
        Words == list({W1, W2, "人"}, Rest),
        !in_list(W1, {"每人", "大家", "旅客"}),
        phrase_end(Rest),
        has_noun_letter(W1, 'u'),
        has_noun_letter(W2, 'b'),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W2), single(W1)}, Tail),
        commit,
    };
}

void add_swapped_nouns_and_adjectives(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // A person noun and an adjective with o at a phrase end: the adjective first.
    rules.rule("person noun and adjective with o at a phrase end") = {
        Words == list({W1, W2}, Rest),
        !in_list(W1, {"每人", "大家", "旅客"}),
        phrase_end(Rest),
        has_noun_letter(W1, 'u'),
        has_adjective_letter(W2, 'o'),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W2), single(W1)}, Tail),
        commit,
    };
}

void add_plural_men(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 人民們: the noun is plural already (letter j), and 們 leaves no item.
    rules.rule("plural noun before 們") = {
        Words == list({W1, "們"}, Rest),
        has_noun_letter(W1, 'j'),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W1), Tail),
    };
}

}  // namespace talmo::lexical
