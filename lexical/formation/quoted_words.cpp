// Words in quote marks or apostrophes: quoted names that stand as attributes, the quoted 基地, and
// a word between apostrophes that is read again as a verb.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_noun_before_quoted_name(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W3, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 組織"阿布...": the noun is an attribute read with its noun English; the quote mark and
    // what follows are formed afterwards.
    rules.rule("noun before a quoted name") = {
        Words == cons(W1, Rest),
        Rest == list<Strlist>({"\"", W3}, _),
        is_noun(W1, English),
        !is_adjective(W1, _),
        has_void_letter(W3, 'N'),
        add_last(is_adjective(W1, English)),
        add_last(adj_property0(W1, "b")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W1), Tail),
        commit,
    };
}

void add_quoted_three_word_names(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W2, W3, W4, W6, E2, E3, E4, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // "阿 布 沙"事件: the quoted name, its words apart, is one adjective of 事件 or 傳.
    rules.rule("quoted three-word name before 事件 or 傳") = {
        Words == list({"\"", W2, W3, W4, "\""}, Rest),
        Rest == cons(W6, _),
        in_list(W6, {"事件", "傳"}),
        is_void(W2, E2),
        has_void_letter(W2, 'N'),
        is_void(W3, E3),
        is_void(W4, E4),
        format_text(Joined, "%s%s %s %s%s", {"\"", W2, W3, W4, "\""}),
        format_text(English, "%s%s %s %s%s", {"\"", E2, E3, E4, "\""}),
        add_last(is_adjective(Joined, English)),
        add_last(adj_property0(Joined, "b")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_apostrophe_verbs(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, Inner, Word;
    IntVar N1;
    StrlistVar Rest, Keys;
    SenlistVar Tail;

    // '打開': the word between the apostrophes is looked up again, and passes when it is a verb.
    // The facts of that lookup stay, whether it is a verb or not.
    rules.rule("verb between apostrophes") = {
        Words == cons(W1, Rest),
        is_noun(W1, _),
        text_join("'", Inner, W1),
        text_join(Word, "'", Inner),
        form_key_list(Word, Keys),
        lexical(Keys, "", _),
        is_verb(Word, _),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Word), Tail),
        commit,
    };
}

void add_quoted_words(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W2, W4, English, Noun, Word, Quoted;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // "基地"組織 "the "Al-Qaeda" organisation". The rule commits before its last fact.
    rules.rule("quoted 基地 before 組織, 成員 or 分子") = {
        Words == list({"\"", "基地", "\"", W4}, Rest),
        is_noun(W4, Noun),
        in_list(W4, {"組織", "成員", "分子"}),
        format_text(Word, "\"%s\"%s\"", {"基地", W4}),
        format_text(English, "\"Al-Qaeda\" %s", {Noun}),
        add_last(is_noun(Word, English)),
        add_last(noun_property0(Word, "lu")),
        commit,
        add_last(is_adjective(Word, English)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Word), Tail),
    };
    rules.rule("quoted 基地") = {
        Words == list({"\"", "基地", "\""}, Rest),
        add_last(is_noun("\"基地\"", "\"Al-Qaeda\"")),
        add_last(noun_property0("\"基地\"", "lmn")),
        add_last(is_adjective("\"基地\"", "\"Al-Qaeda\"")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("\"基地\""), Tail),
    };
    // "綠色"食品: the quoted noun is an attribute of the noun after it, its English in quote
    // marks; the quote marks stay items. The noun after it is formed afterwards.
    rules.rule("quoted noun before a noun") = {
        Words == list({"\"", W2, "\""}, Rest),
        Rest == cons(W4, _),
        is_noun(W4, _),
        is_noun(W2, Noun),
        !has_noun_letter(W2, 'd'),
        !has_noun_letter(W4, 'c'),
        text_join("\"", Noun, Quoted),
        text_join(Quoted, "\"", English),
        add_last(is_adjective(W2, English)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 3,
        Sen == list({single("\""), single(W2), single("\"")}, Tail),
    };
}

}  // namespace talmo::lexical
