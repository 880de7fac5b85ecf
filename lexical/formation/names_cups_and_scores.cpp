// Short sequences that the dictionary does not hold as one word: a noun before a quoted noun, a
// year before 年度, names before 正在, a title or 杯, and a score.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_quoted_nouns_and_years(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, E1, E2, Token, Joined, English, Attribute;
    IntVar Year, N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 電視 "新聞": the first noun becomes an attribute; the quote marks stay items.
    rules.rule("noun before a quoted noun") = {
        Words == list({W1, "\"", W3, "\""}, Rest),
        !is_verb(W1, _),
        is_noun(W1, E1),
        is_noun(W3, _),
        !is_adjective(W1, _),
        !has_noun_letter(W1, 'd'),
        !has_noun_letter(W3, 'c'),
        add_last(is_adjective(W1, E1)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single(W1), single("\""), single(W3), single("\"")}, Tail),
    };
    // 2004 年度: "2004 fiscal year". Only the first token of the year is read.
    rules.rule("year before a word in 年度") = {
        Words == list({W1, W2}, Rest),
        is_noun(W1, E1),
        is_noun(W2, E2),
        ends_with(W2, "年度"),
        first_token(W1, Token, _),
        text_int(Token, Year),
        Year >= 1900,
        Year <= 2200,
        text_join(W1, W2, Joined),
        format_text(English, "%s %s", {E1, E2}),
        text_join("of ", English, Attribute),
        add_last(is_noun(Joined, English)),
        add_last(is_adjective(Joined, Attribute)),
        add_last(noun_property0(Joined, "gka")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

void add_names_and_cups(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, E1, E2, E3, Place, Joined, English, A, S, B, AdverbEnglish;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 王小正在家: the name 王小正; 在 and what follows are formed again.
    rules.rule("two-syllable name with 正 before 在") = {
        Words == list({W1, W2, "正"}, Rest),
        Rest == list<Strlist>({"在", Place}, _),
        has_void_letter(W1, 'Z'),
        is_void(W1, E1),
        is_void(W2, E2),
        has_noun_letter(Place, 'a'),
        format_text(Joined, "%s%s%s", {W1, W2, "正"}),
        format_text(English, "%s %s%s", {E1, E2, "zheng"}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "lun")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 戴維斯杯: "Dai Wei Si Cup". The first word may be a verb only when it is a noun too.
    rules.rule("cup after a three-syllable name") = {
        Words == list({W1, W2, W3, "杯"}, Rest),
        name_cup_cons(W1),
        is_void(W1, E1),
        W1 != "的",
        is_void(W2, E2),
        W2 != "的",
        is_void(W3, E3),
        W3 != "的",
        format_text(Joined, "%s%s%s%s", {W1, W2, W3, "杯"}),
        format_text(English, "%s %s %s %s", {E1, E2, E3, "Cup"}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "g")),
        add_last(is_adjective(Joined, English)),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 3 比 1: the score 3:1, "with 3:1" as an adverb.
    rules.rule("score") = {
        Words == list({A, S, B}, Rest),
        in_list(S, {":", "：", "比"}),
        text_int(A, _),
        text_int(B, _),
        format_text(Joined, "%s:%s", {A, B}),
        format_text(AdverbEnglish, "%s %s", {"with", Joined}),
        add_last(is_noun(Joined, Joined)),
        add_last(is_adverb(Joined, AdverbEnglish)),
        add_last(noun_property0(Joined, "gkc")),
        add_last(adv_property0(Joined, "K")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    rules.rule("cup after a two-syllable name") = {
        Words == list({W1, W2, "杯"}, Rest),
        name_cup_cons(W1),
        is_void(W1, E1),
        W1 != "的",
        is_void(W2, E2),
        W2 != "的",
        format_text(Joined, "%s%s%s", {W1, W2, "杯"}),
        format_text(English, "%s %s %s", {E1, E2, "Cup"}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "g")),
        add_last(is_adjective(Joined, English)),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

void add_names_before_titles(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W2, W3, E1, E2, E3, Lower2, Lower3, Title, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 李小龍先生: "Lixiaolong"; the title is formed again.
    rules.rule("three-character name before a title") = {
        Words == list({W1, W2, W3}, Rest),
        Rest == cons(Title, _),
        has_noun_letter(Title, 'o'),
        is_void(W1, E1),
        W1 != "的",
        is_void(W2, E2),
        W2 != "的",
        is_void(W3, E3),
        W3 != "的",
        format_text(Joined, "%s%s%s", {W1, W2, W3}),
        lower_text(E2, Lower2),
        lower_text(E3, Lower3),
        format_text(English, "%s%s%s", {E1, Lower2, Lower3}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "Nlun")),
        commit,
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

}  // namespace

void add_names_cups_and_scores(Rules<form_sentence> rules) {
    add_quoted_nouns_and_years(rules);
    add_names_and_cups(rules);
    add_names_before_titles(rules);
}

}  // namespace talmo::lexical
