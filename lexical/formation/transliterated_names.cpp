// Names written with characters for their sound: each character is a syllable, a word whose
// void reading gives its Latin letters, and the name joins them. Also a place noun and a syllable
// before 縣, 城 or 市, kept apart.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

// A syllable with its Latin letters, tested against the words it may not be right after.
Step syllable(const Term<Text>& word, const Term<Text>& english, const Term<Strlist>& excluded) {
    return all({is_void(word, english), !in_list(word, excluded)});
}

// The joined word and its English both keep the blanks of the format and the middle dot, also
// where the sentence had a hyphen. These leave the later rules open.
void add_names_with_separators(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, W4, W5, W6, E1, E2, E3, E4, E5, E6, Name, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("two syllables, dot and three") = {
        Words == list({W1, W2, "·", W4, W5, W6}, Rest),
        !(Rest == cons<Strlist>(".", _)),
        is_void(W1, E1),
        W1 != "的",
        is_void(W2, E2),
        is_void(W4, E4),
        is_void(W5, E5),
        is_void(W6, E6),
        W6 != "的",
        format_text(Name, "%s %s%s%s %s %s", {W1, W2, "·", W4, W5, W6}),
        format_text(English, "%s %s%s%s %s %s", {E1, E2, "·", E4, E5, E6}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nlun")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("noun, hyphen and two syllables") = {
        Words == list({W1, "-", W3, W4}, Rest),
        is_noun(W1, E1),
        is_void(W3, E3),
        is_void(W4, E4),
        format_text(Name, "%s%s%s %s", {W1, "·", W3, W4}),
        format_text(English, "%s%s%s %s", {E1, "·", E3, E4}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nlun")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("three syllables, hyphen and two") = {
        Words == list({W1, W2, W3, "-", W5, W6}, Rest),
        is_void(W1, E1),
        W1 != "的",
        is_void(W2, E2),
        is_void(W3, E3),
        is_void(W5, E5),
        is_void(W6, E6),
        W6 != "的",
        format_text(Name, "%s %s %s%s%s %s", {W1, W2, W3, "·", W5, W6}),
        format_text(English, "%s %s %s%s%s %s", {E1, E2, E3, "·", E5, E6}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nlun")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
}

void add_split_xiya(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar First;
    StrlistVar Rest;

    // 馬西亞: 西亞 is no region here but two syllables, Ma-Xi-Ya. The list formed again is longer
    // but holds no 西亞 after 馬, 露 or 卡, so this rule does not meet it again.
    rules.rule("西亞 after 馬, 露 or 卡") = {
        Words == list({First, "西亞"}, Rest),
        in_list(First, {"馬", "露", "卡"}),
        commit,
        add_last(is_void("西", "Xi")),
        add_last(is_void("亞", "Ya")),
        form_sentence(N, list({First, "西", "亞"}, Rest), Sen),
    };
}

// Six syllables first, then the regnal names, then five and four.
void add_hyphenated_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar V1, V2, V3, V4, V5, V6, E1, E2, E3, E4, E5, E6, Number, Ordinal, Name, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("six syllables") = {
        Words == list({V1, V2, V3, V4, V5, V6}, Rest),
        syllable(V1, E1, {"的", "好"}),
        syllable(V2, E2, {"的", "好"}),
        syllable(V3, E3, {"的", "好"}),
        syllable(V4, E4, {"的", "好"}),
        syllable(V5, E5, {"的", "好"}),
        syllable(V6, E6, {"的", "好"}),
        format_text(Name, "%s%s%s%s%s%s", {V1, V2, V3, V4, V5, V6}),
        format_text(English, "%s-%s-%s-%s-%s-%s", {E1, E2, E3, E4, E5, E6}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nnlum")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    // 路易十四世 is not among them: only 一 to 四.
    rules.rule("three syllables, a number and 世") = {
        Words == list({V1, V2, V3, Number, "世"}, Rest),
        syllable(V1, E1, {"的", "好"}),
        syllable(V2, E2, {"的", "好"}),
        syllable(V3, E3, {"的", "好"}),
        table_value(Number,
                    {{"一", "The First"}, {"二", "The Second"}, {"三", "The Third"}, {"四", "The Fourth"}},
                    Ordinal),
        format_text(Name, "%s%s%s%s%s", {V1, V2, V3, Number, "世"}),
        format_text(English, "%s-%s-%s %s", {E1, E2, E3, Ordinal}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nnlum")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("five syllables") = {
        Words == list({V1, V2, V3, V4, V5}, Rest),
        syllable(V1, E1, {"的", "好"}),
        syllable(V2, E2, {"的", "好"}),
        syllable(V3, E3, {"的", "好"}),
        syllable(V4, E4, {"的", "好"}),
        syllable(V5, E5, {"的", "好", "曾"}),
        format_text(Name, "%s%s%s%s%s", {V1, V2, V3, V4, V5}),
        format_text(English, "%s-%s-%s-%s-%s", {E1, E2, E3, E4, E5}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nnlum")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("four syllables") = {
        Words == list({V1, V2, V3, V4}, Rest),
        syllable(V1, E1, {"著", "的", "好"}),
        syllable(V2, E2, {"的", "好"}),
        syllable(V3, E3, {"的", "好"}),
        syllable(V4, E4, {"的", "好", "曾", "向"}),
        name_constraint(V4),
        format_text(Name, "%s%s%s%s", {V1, V2, V3, V4}),
        format_text(English, "%s-%s-%s-%s", {E1, E2, E3, E4}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nnlum")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
}

void add_places_before_units(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, E1, E2;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 台灣 新 市: both become attributes of 市. Three steps are counted for the three items.
    rules.rule("place noun and a syllable before 縣, 城 or 市") = {
        Words == list({W1, W2, W3}, Rest),
        in_list(W3, {"縣", "城", "市"}),
        W1 != "省",
        W2 != "區",
        is_noun(W1, E1),
        has_noun_letter(W1, 'm'),
        is_void(W2, E2),
        add_last(is_adjective(W1, E1)),
        add_last(is_adjective(W2, E2)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 3,
        Sen == list({single(W1), single(W2), single(W3)}, Tail),
    };
}

}  // namespace

void add_transliterated_names(Rules<form_sentence> rules) {
    add_names_with_separators(rules);
    add_split_xiya(rules);
    add_hyphenated_names(rules);
    add_places_before_units(rules);
}

}  // namespace talmo::lexical
