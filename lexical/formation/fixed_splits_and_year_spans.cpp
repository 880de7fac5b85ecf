// Stretches that segmentation cuts in the wrong place, a number in brackets, and spans of years.
// Their facts go in front, so that every later 一, 能, 有 or 在 of the sentence reads the same
// way. Each commits once the rest of the words is formed.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_fixed_splits(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Next;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 一排紙部分: "a sheet discharge portion".
    rules.rule("一排 紙 部分") = {
        Words == list({"一排", "紙", "部分"}, Rest),
        add_first(is_adjective("一", "a")),
        add_first(is_noun("排紙部分", "sheet discharge portion")),
        add_first(noun_property0("排紙部分", "g")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("一"), single("排紙部分")}, Tail),
    };
    // 一定能: "surely can".
    rules.rule("一 定能") = {
        Words == list({"一", "定能"}, Rest),
        add_first(is_adverb("一定", "surely")),
        add_first(is_auxiliary("能", "can")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("一定"), single("能")}, Tail),
    };
    // 把手放下: 把 the object marker, not 把手 "handle".
    rules.rule("把 手 before a transitive verb") = {
        Words == list({"把", "手"}, Rest),
        Rest == cons(Next, _),
        vt(Next),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("把"), single("手")}, Tail),
    };
}

void add_bracketed_numbers(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("(十一)") = {
        Words == list({"(", "十一", ")"}, Rest),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("("), single("11"), single(")")}, Tail),
    };
    rules.rule("(一)") = {
        Words == list({"(", "一", ")"}, Rest),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("("), single("1"), single(")")}, Tail),
    };
}

// The word after the stretch is tested and left to the rules that follow.
void add_splits_before_a_kind_of_word(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Next, Negation;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 有所大學: "have a university".
    rules.rule("有所 before a place") = {
        Words == cons<Strlist>("有所", Rest),
        Rest == cons(Next, _),
        has_noun_letter(Next, 'm'),
        add_first(is_verb("有", "have")),
        add_first(vt_property0("有", "me")),
        add_first(is_adjective("一所", "a")),
        add_first(adj_property0("一所", "ofb")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("有"), single("一所")}, Tail),
    };
    // 才能參加: "only then can take part".
    rules.rule("才能 before 參加") = {
        Words == cons<Strlist>("才能", Rest),
        Rest == cons<Strlist>("參加", _),
        add_first(is_adverb("才", "")),
        add_first(is_auxiliary("能", "can")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("才"), single("能")}, Tail),
    };
    // 最好還是不去: "had better not go", whichever negation was read.
    rules.rule("最 好 還 是 and a negation before a verb") = {
        Words == list({"最", "好", "還", "是", Negation}, Rest),
        in_list(Negation, {"不", "不要", "別"}),
        Rest == cons(Next, _),
        is_verb(Next, _),
        add_first(is_auxiliary("最好不", "had better not")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons<Senlist>(single("最好不"), Tail),
    };
    // 在場上: "on the field".
    rules.rule("在場 before 上 or 內") = {
        Words == cons<Strlist>("在場", Rest),
        Rest == cons(Next, _),
        in_list(Next, {"上", "內"}),
        add_first(is_preposition("在", "in")),
        add_first(is_noun("場", "field")),
        add_first(noun_property0("場", "gm")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == list({single("在"), single("場")}, Tail),
    };
}

void add_year_spans(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Years, English, Span, SpanEnglish, Attribute;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("近一年 半") = {
        Words == list({"近一年", "半"}, Rest),
        add_first(is_noun("近一年半", "recent one year and a half")),
        add_first(is_adjective("近一年半", "of recent one year and a half")),
        add_first(is_adverb("近一年半", "recent one year and a half")),
        add_first(noun_property0("近一年半", "kga")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons<Senlist>(single("近一年半"), Tail),
    };
    // 三年半: "three years and a half".
    rules.rule("years before 半") = {
        Words == list({Years, "半"}, Rest),
        ends_with(Years, "年"),
        is_noun(Years, English),
        text_join(Years, "半", Span),
        text_join(English, " and a half", SpanEnglish),
        text_join("of ", SpanEnglish, Attribute),
        add_first(is_noun(Span, SpanEnglish)),
        add_first(is_adjective(Span, Attribute)),
        add_first(is_adverb(Span, SpanEnglish)),
        add_first(noun_property0(Span, "kga")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons(single(Span), Tail),
    };
    // The word's first reading of each class gives way to a new one. Only a word that has all
    // three is taken, so that no reading is lost when the rule does not apply; and each removal
    // is made once, since a retried one would take the reading just put in front, without end.
    rules.rule("近一年") = {
        Words == cons<Strlist>("近一年", Rest),
        once({is_noun("近一年", _)}),
        once({is_adverb("近一年", _)}),
        once({is_adjective("近一年", _)}),
        once({remove(is_noun("近一年", _))}),
        once({remove(is_adverb("近一年", _))}),
        once({remove(is_adjective("近一年", _))}),
        add_first(is_noun("近一年", "recent one year")),
        add_first(is_adverb("近一年", "recent one year")),
        add_first(is_adjective("近一年", "of recent one year")),
        add_first(noun_property0("近一年", "kga")),
        form_sentence(N1, Rest, Tail),
        commit,
        N == N1 + 1,
        Sen == cons<Senlist>(single("近一年"), Tail),
    };
}

}  // namespace

void add_fixed_splits_and_year_spans(Rules<form_sentence> rules) {
    add_fixed_splits(rules);
    add_bracketed_numbers(rules);
    add_splits_before_a_kind_of_word(rules);
    add_year_spans(rules);
}

}  // namespace talmo::lexical
