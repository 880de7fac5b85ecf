// Marks around a word that go, a word that moves, nouns that become the attribute of the word
// after them, and words joined with 首, 哪 or an ordinal. Each commits once the rest of the words
// is formed.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_marks_centuries_and_moved_words(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, Inner, Bare, X, Y, English, Pronoun, Next, Adverb;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 'beautiful' 的: the apostrophes and 的 go.
    rules.rule("quoted adjective before 的") = {
        Words == list({W, "的"}, Rest),
        text_join("'", Inner, W),
        text_join(Bare, "'", Inner),
        is_adjective(Bare, _),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Bare), Tail),
    };
    // 只是會: "only will".
    rules.rule("只 是 會") = {
        Words == list({"只", "是", "會"}, Rest),
        add_first(is_auxiliary("會", "will")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("只是"), single("會")}, Tail),
    };
    // (公司) 大 的: the brackets go.
    rules.rule("bracketed noun before an adjective and 的") = {
        Words == list({"(", X, ")", Y, "的"}, Rest),
        !has_noun_letter(X, 'b'),
        is_noun(X, _),
        is_adjective(Y, _),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single(X), single(Y), single("的")}, Tail),
    };
    // 二十世紀九十年代: "the nineties of the twentieth century".
    rules.rule("century before a decade") = {
        Words == list({X, Y}, Rest),
        is_noun(X, English),
        is_noun(Y, _),
        ends_with(X, "世紀"),
        ends_with(Y, "年代"),
        add_last(change_adj(X, Y)),
        add_last(is_adjective(X, English)),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single(X), single(Y)}, Tail),
    };
    // 他現在身體好: "now, he is in good health".
    rules.rule("pronoun before 現在") = {
        Words == list({Pronoun, "現在"}, Rest),
        Rest == cons(Next, _),
        generation::replaced_by_dic_0("noun", Next, 'E', {"身體"}),
        in_list(Pronoun, {"你", "我", "他", "她", "它", "你們", "我們", "他們", "她們"}),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("現在"), single(","), single(Pronoun)}, Tail),
    };
    // 這樣好過: "this way it is well"; 過 goes.
    rules.rule("好過 after 這麼, 這樣 or 如此") = {
        Words == list({Adverb, "好過"}, Rest),
        in_list(Adverb, {"這麼", "這樣", "如此"}),
        phrase_end(Rest),
        add_first(is_adverb("好", "well")),
        add_first(adv_property0("好", "a")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 2,
        Sen == list({single(Adverb), single("好")}, Tail),
    };
}

void add_attributive_pairs(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar X, Y, English, Attribute, Joined, NounEnglish, OrdinalEnglish, PhraseEnglish;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 我國家: 我 and 國家, "my country".
    rules.rule("我國 家") = {
        Words == list({"我國", "家"}, Rest),
        add_first(is_noun("我", "I")),
        add_first(noun_property0("我", "cjlue")),
        add_first(is_adjective("我", "my")),
        add_first(is_noun("國家", "country")),
        add_first(noun_property0("國家", "lm")),
        add_first(is_adjective("國家", "national")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("我"), single("國家")}, Tail),
    };
    // 早上八點: "eight o'clock of the morning". The double blank goes in the final text.
    rules.rule("time noun before a word in 點") = {
        Words == list({X, Y}, Rest),
        has_noun_letter(X, 'a'),
        ends_with(Y, "點"),
        !change_adj(X, Y),
        is_noun(X, English),
        format_text(Attribute, "%s %s", {"of ", English}),
        add_first(is_adjective(X, Attribute)),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single(X), single(Y)}, Tail),
    };
    // 首屆: "first session of".
    rules.rule("首 before a noun with f") = {
        Words == list({"首", Y}, Rest),
        has_noun_letter(Y, 'f'),
        noun_property(Y, English, "f", _, _, _, _, nil),
        text_join("首", Y, Joined),
        format_text(Attribute, "%s %s %s", {"first", English, "of"}),
        add_last(is_adjective(Joined, Attribute)),
        add_last(adj_property0(Joined, "a")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    rules.rule("哪 before a noun with h") = {
        Words == list({"哪", Y}, Rest),
        has_noun_letter(Y, 'h'),
        text_join("哪", Y, Joined),
        add_first(is_adjective(Joined, "which")),
        add_first(adj_property0(Joined, "f")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
    // 第三屆: "third session", as an attribute "third session of".
    rules.rule("ordinal before a noun with f") = {
        Words == list({X, Y}, Rest),
        is_noun(Y, NounEnglish),
        is_adjective(X, OrdinalEnglish),
        begins_with(X, "第"),
        has_noun_letter(Y, 'f'),
        format_text(Joined, "%s%s", {X, Y}),
        format_text(PhraseEnglish, "%s %s", {OrdinalEnglish, NounEnglish}),
        add_last(is_noun(Joined, PhraseEnglish)),
        add_last(noun_property0(Joined, "g")),
        format_text(Attribute, "%s %s %s", {OrdinalEnglish, NounEnglish, "of"}),
        add_last(is_adjective(Joined, Attribute)),
        add_last(adj_property0(Joined, "ab")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
    };
}

void add_late_splits(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Next;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 有空調: "have an empty air conditioner"; the noun is formed by the rules that follow.
    rules.rule("有空 before a noun") = {
        Words == cons<Strlist>("有空", Rest),
        Rest == cons(Next, _),
        is_noun(Next, _),
        add_last(vt("有")),
        add_last(is_verb("有", "have")),
        add_last(vt_property0("有", "me")),
        add_last(is_adjective("空", "empty")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("有"), single("空")}, Tail),
    };
    // 一個中國: "a China".
    rules.rule("個中 國") = {
        Words == list({"個中", "國"}, Rest),
        add_first(is_adjective("個", "a")),
        add_first(is_adjective("中國", "Chinese")),
        add_first(noun_property0("中國", "lumM")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("個"), single("中國")}, Tail),
    };
    // 應當事人要求: "should, at the request of the involved party".
    rules.rule("應當 事 人") = {
        Words == list({"應當", "事", "人"}, Rest),
        add_first(is_auxiliary("應", "should")),
        add_first(is_noun("當事人", "involved party")),
        add_first(noun_property0("當事人", "lu")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("應"), single("當事人")}, Tail),
    };
}

}  // namespace

void add_marks_and_attributive_pairs(Rules<form_sentence> rules) {
    add_marks_centuries_and_moved_words(rules);
    add_attributive_pairs(rules);
    add_late_splits(rules);
}

}  // namespace talmo::lexical
