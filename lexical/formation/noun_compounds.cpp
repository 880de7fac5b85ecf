// Names built of several words: a surname and a given name, two syllables before 君, and a name
// of syllables before 等. The joined words become nouns with the English of their parts.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_surname_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, E1, E2, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 孫中山 "Sun Yat-sen": a surname (void letter N) and a given name that is a noun of more than
    // one character (noun letter N, or 中山 itself).
    rules.rule("surname and given name") = {
        Words == list({W1, W2}, Rest),
        is_void(W1, E1),
        has_void_letter(W1, 'N'),
        is_noun(W2, E2),
        !is_single(W2),
        replaced_by_dic_0("noun", W2, 'N', {"中山"}),
        text_join(W1, W2, Joined),
        format_text(English, "%s %s", {E1, E2}),
        add_last_new(is_noun(Joined, English)),
        add_last_new(noun_property0(Joined, "luNn")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_mister_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, E1, E2, Name, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 阿里君 "Mr. A Li".
    rules.rule("two syllables and 君") = {
        Words == list({W1, W2, "君"}, Rest),
        is_void(W1, E1),
        is_void(W2, E2),
        W1 != "的",
        text_join(W1, W2, Name),
        text_join(Name, "君", Joined),
        format_text(English, "%s %s %s", {"Mr.", E1, E2}),
        add_last_new(is_noun(Joined, English)),
        add_last_new(noun_property0(Joined, "lunN")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_names_before_deng(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, E1, E2, E3, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 布什等 "Bush and others": the name is a noun, and an attribute of 等, which follows as an
    // item of its own. Three syllables are tried before two.
    rules.rule("three syllables before 等") = {
        Words == list({W1, W2, W3, "等"}, Rest),
        !in_list(W1, {"的"}),
        is_void(W1, E1),
        is_void(W2, E2),
        is_void(W3, E3),
        format_text(Joined, "%s%s%s", {W1, W2, W3}),
        format_text(English, "%s %s %s", {E1, E2, E3}),
        add_last_new(is_noun(Joined, English)),
        add_last_new(noun_property0(Joined, "Nlun")),
        add_last_new(is_adjective(Joined, English)),
        add_last(change_adj(Joined, "等")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(Joined), single("等")}, Tail),
        commit,
    };
    rules.rule("two syllables before 等") = {
        Words == list({W1, W2, "等"}, Rest),
        !in_list(W1, {"的"}),
        is_void(W1, E1),
        is_void(W2, E2),
        format_text(Joined, "%s%s", {W1, W2}),
        format_text(English, "%s %s", {E1, E2}),
        add_last_new(is_noun(Joined, English)),
        add_last_new(noun_property0(Joined, "Nlun")),
        add_last_new(is_adjective(Joined, English)),
        add_last(change_adj(Joined, "等")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(Joined), single("等")}, Tail),
        commit,
    };
}

}  // namespace talmo::lexical
