// A personal name with its title, or with a middle dot and the syllables of a foreign name:
// 史密斯·約翰 becomes one noun. Between them stands a verb that goes on and on: 說個不停.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

// A word that can open a name: a person (u) with the letter n, and its noun English.
Step name_part(const Term<Text>& word, const Term<Text>& english) {
    return all({has_noun_letter(word, 'u'), has_noun_letter(word, 'n'), is_noun(word, english)});
}

void add_names_before_titles(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Name, Title, NameEnglish, TitleEnglish, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 王經理說: "Manager Wang says". A noun or an adjective must follow the title.
    rules.rule("name before a title") = {
        Words == list({Name, Title}, Rest),
        has_noun_letter(Name, 'u'),
        has_noun_letter(Name, 'n'),
        has_noun_letter(Title, 'o'),
        noun_or_adj_cond(Rest),
        is_noun(Name, NameEnglish),
        is_noun(Title, TitleEnglish),
        format_text(Joined, "%s%s", {Name, Title}),
        format_text(English, "%s %s", {TitleEnglish, NameEnglish}),
        add_first(is_noun(Joined, English)),
        add_first(noun_property0(Joined, "nlu")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

// Once such a name is recorded no other reading of its words is tried.
void add_long_dotted_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, S1, S2, S3, S4, S5, E0, E1, E2, E3, E4, E5, Name, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("name, dot and five syllables") = {
        Words == list({W, "·", S1, S2, S3, S4, S5}, Rest),
        name_part(W, E0),
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        is_void(S4, E4),
        is_void(S5, E5),
        S5 != "的",
        !is_preposition(S5, _),
        !is_verb(S5, _),
        format_text(Name, "%s·%s%s%s%s%s", {W, S1, S2, S3, S4, S5}),
        format_text(English, "%s·%s-%s-%s-%s-%s", {E0, E1, E2, E3, E4, E5}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lund")),
        commit,
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("name, dot and four syllables") = {
        Words == list({W, "·", S1, S2, S3, S4}, Rest),
        name_part(W, E0),
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        is_void(S4, E4),
        S4 != "的",
        format_text(Name, "%s·%s%s%s%s", {W, S1, S2, S3, S4}),
        format_text(English, "%s·%s-%s-%s-%s", {E0, E1, E2, E3, E4}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lund")),
        commit,
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    // A last syllable that is a preposition or a verb is left to the next rules.
    rules.rule("name, dot and three syllables") = {
        Words == list({W, "·", S1, S2, S3}, Rest),
        name_part(W, E0),
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        S3 != "的",
        !is_preposition(S3, _),
        !is_verb(S3, _),
        format_text(Name, "%s·%s%s%s", {W, S1, S2, S3}),
        format_text(English, "%s·%s-%s-%s", {E0, E1, E2, E3}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "lund")),
        commit,
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
}

void add_keep_doing(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Verb, English, Gerund, Joined, KeepEnglish;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 說個不停: "keep saying".
    rules.rule("one-character verb before 個 不 停") = {
        Words == list({Verb, "個", "不", "停"}, Rest),
        text_length(Verb, 2),
        is_verb(Verb, English),
        verb_to_noun(English, Gerund),
        text_join(Verb, "個不停", Joined),
        format_text(KeepEnglish, "%s %s", {"keep", Gerund}),
        add_last(is_verb(Joined, KeepEnglish)),
        add_last(vt(Joined)),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

void add_short_dotted_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, V, S1, S2, S3, E0, E1, E2, E3, Name, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // Here the last syllable may be a preposition or a verb.
    rules.rule("name, dot and three syllables, none 的") = {
        Words == list({W, "·", S1, S2, S3}, Rest),
        name_part(W, E0),
        S1 != "的",
        S2 != "的",
        S3 != "的",
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        format_text(Name, "%s·%s%s%s", {W, S1, S2, S3}),
        format_text(English, "%s·%s-%s-%s", {E0, E1, E2, E3}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "Nuln")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    rules.rule("name, dot and two syllables") = {
        Words == list({W, "·", S1, S2}, Rest),
        S1 != "的",
        S2 != "的",
        name_part(W, E0),
        is_void(S1, E1),
        is_void(S2, E2),
        format_text(Name, "%s·%s%s", {W, S1, S2}),
        format_text(English, "%s·%s-%s", {E0, E1, E2}),
        add_last_new(is_noun(Name, English)),
        add_last_new(noun_property0(Name, "Nuln")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    // The second copy is reached only when the rest could not be formed after the first; it
    // records the name once more.
    for (const char* name : {"two names joined by a dot", "two names joined by a dot, again"}) {
        rules.rule(name) = {
            Words == list({W, "·", V}, Rest),
            name_part(W, E0),
            is_noun(V, E2),
            has_noun_letter(V, 'u'),
            has_noun_letter(V, 'n'),
            format_text(Name, "%s%s%s", {W, "·", V}),
            format_text(English, "%s%s%s", {E0, "·", E2}),
            add_last(is_noun(Name, English)),
            add_last(noun_property0(Name, "Nuln")),
            form_sentence(N1, Rest, Tail),
            commit,
            N == N1 + 1,
            Sen == cons(single(Name), Tail),
        };
    }
}

// Syllables apart, one blank between them. These rules leave their alternatives open.
void add_blank_syllable_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, S1, S2, S3, E0, E1, E2, E3, Name, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("name, dot and three syllables apart") = {
        Words == list({W, "·", S1, S2, S3}, Rest),
        name_part(W, E0),
        !(Rest == cons<Strlist>(".", _)),
        is_void(S1, E1),
        is_void(S2, E2),
        is_void(S3, E3),
        S3 != "的",
        format_text(Name, "%s·%s %s %s", {W, S1, S2, S3}),
        format_text(English, "%s·%s %s %s", {E0, E1, E2, E3}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "Nlun")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
    // The hyphen of the sentence becomes the middle dot.
    rules.rule("name, hyphen and two syllables apart") = {
        Words == list({W, "-", S1, S2}, Rest),
        name_part(W, E0),
        is_void(S1, E1),
        is_void(S2, E2),
        S2 != "的",
        format_text(Name, "%s·%s %s", {W, S1, S2}),
        format_text(English, "%s·%s %s", {E0, E1, E2}),
        add_last(is_noun(Name, English)),
        add_last(noun_property0(Name, "Nlun")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Name), Tail),
    };
}

}  // namespace

void add_names_with_titles_and_dots(Rules<form_sentence> rules) {
    add_names_before_titles(rules);
    add_long_dotted_names(rules);
    add_keep_doing(rules);
    add_short_dotted_names(rules);
    add_blank_syllable_names(rules);
}

}  // namespace talmo::lexical
