// Fixed words and short fixed sequences that the parser needs in another shape: a word that
// passes with a meaning of its own, marks that stand for something else, and words that leave
// no item.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_xing_at_phrase_end(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 還行 "not too bad".
    rules.rule("行 at a phrase end") = {
        Words == cons<Strlist>("行", Rest),
        phrase_end(Rest),
        add_last(is_adverb("行", "not too bad")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("行"), Tail),
        commit,
    };
}

void add_dot_as_comma(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // A full stop inside the sentence is a pause.
    rules.rule("full stop") = {
        Words == cons<Strlist>(".", Rest),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(","), Tail),
        commit,
    };
}

void add_hao_jizhong(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 好幾種 "many kinds".
    rules.rule("好 幾種") = {
        Words == list({"好", "幾種"}, Rest),
        add_last(is_adjective("好幾種", "many")),
        add_last(adj_property0("好幾種", "b")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("好幾種"), Tail),
        commit,
    };
}

void add_paste(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("paste") = {
        Words == cons<Strlist>("paste", Rest),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("paste"), Tail),
        commit,
    };
}

void add_position_words_before_de(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 上面的 at the end of a phrase: "the one above", not a taxi.
    rules.rule("上面 or 下面 before 的 at a phrase end") = {
        Words == list({W1, "的"}, Rest),
        in_list(W1, {"上面", "下面"}),
        phrase_end(Rest),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single("的")}, Tail),
        commit,
    };
}

void add_double_hyphen(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("two hyphens") = {
        Words == list({"-", "-"}, Rest),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("- -"), Tail),
        commit,
    };
}

// None of these commits: when the words after them cannot be formed, the later rules are tried on
// the same words.
void add_fixed_sequences(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 的 before a dash of two hyphens, full-width or ASCII: the dash leaves no item.
    struct Dash {
        const char* name;
        const char* hyphen;
    };
    for (const Dash& dash :
         {Dash{"的 before two full-width hyphens", "－"}, Dash{"的 before two hyphens", "-"}}) {
        rules.rule(dash.name) = {
            Words == list({"的", dash.hyphen, dash.hyphen}, Rest),
            form_sentence(N1, Rest, Tail),
            N == N1 + 1,
            Sen == cons(single("的"), Tail),
        };
    }
    // 三反運動 "the anti-corruption campaign".
    rules.rule("三 反") = {
        Words == list({"三", "反"}, Rest),
        add_last(is_adjective("三反", "anti-corruption")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("三反"), Tail),
    };
    // 不怎麼好 "not very good": 怎麼 leaves no item.
    rules.rule("不 怎麼") = {
        Words == list({"不", "怎麼"}, Rest),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("不"), Tail),
    };
}

}  // namespace talmo::lexical
