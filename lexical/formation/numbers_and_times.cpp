// Numbers, scores, temperatures and times of day that the parser must see as nouns: each gets a
// noun reading with its English, and a clock time also a reading as a number of points.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

namespace {

// 二 is not among them.
Term<Strlist> numerals() { return {"一", "兩", "三", "四", "五", "六", "七", "八", "九"}; }

}  // namespace

void add_numeral_pair_nouns(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, English, First, Second, AfterFirst;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 兩三個 "two or three": the adjective is a noun as well.
    rules.rule("two numerals and 個") = {
        Words == cons(W, Rest),
        is_adjective(W, English),
        member1(First, numerals()),
        text_join(First, AfterFirst, W),
        member1(Second, numerals()),
        text_join(Second, "個", AfterFirst),
        add_last(is_noun(W, English)),
        add_last(noun_property0(W, "gk")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
        commit,
    };
}

void add_decimal_temperatures(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, W3, Temperature;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 36．5℃ with the full-width stop: one noun, its own English.
    rules.rule("integer ． degrees") = {
        Words == list({W1, "．", W3}, Rest),
        text_int(W1, _),
        ends_with(W3, "℃"),
        format_text(Temperature, "%s%s%s", {W1, "．", W3}),
        add_last(is_noun(Temperature, Temperature)),
        add_last(noun_property0(Temperature, "gk")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Temperature), Tail),
        commit,
    };
}

void add_draw_scores(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, Token, AfterToken, Separator, Score, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 3:2平 "a draw with 3:2".
    rules.rule("score before 平") = {
        Words == list({W1, "平"}, Rest),
        first_token(W1, Token, AfterToken),
        text_int(Token, _),
        member1(Separator, {"-", ":"}),
        text_join(Separator, Score, AfterToken),
        text_int(Score, _),
        format_text(Joined, "%s%s", {W1, "平"}),
        format_text(English, "%s %s", {"a draw with", W1}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "gkcd")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_minutes_past(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, Time, AfterAt, Hour, Joined, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 三點過幾分 "a few minutes past 3", the hour taken from the English "at 3 o'clock".
    rules.rule("time of day 過 幾分") = {
        Words == list({W1, "過", "幾分"}, Rest),
        is_adverb(W1, Time),
        ends_with(W1, "點"),
        text_join("at ", AfterAt, Time),
        first_token(AfterAt, Hour, _),
        text_join("a few minutes past ", Hour, English),
        format_text(Joined, "%s%s%s", {W1, "過", "幾分"}),
        add_last(is_noun(Joined, English)),
        add_last(noun_property0(Joined, "agkcd")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
}

void add_durations(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W2, English, Token;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 長達30分鐘 "as long as 30 minutes": the duration is marked "a"; one count for both items.
    rules.rule("長達 before a duration in 鐘") = {
        Words == list({"長達", W2}, Rest),
        is_noun(W2, English),
        ends_with(W2, "鐘"),
        first_token(English, Token, _),
        text_int(Token, _),
        add_last(noun_property0(W2, "a")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == list({single("長達"), single(W2)}, Tail),
        commit,
    };
}

void add_clock_times(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W, At, Number, Time, Figure, Unit, Points;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;
    Term<Strlist> stating = {"指出", "強調", "歸納", "總結", "說"};

    // 3點 "at 3 o'clock" is also the noun "3 o'clock", and after a verb of stating "3 points".
    // The noun facts come before the step that can still fail, and they stay.
    rules.rule("digits and 點") = {
        Words == cons(W, Rest),
        is_adverb(W, At),
        first_token(W, Number, "點"),
        text_int(Number, _),
        text_join("at ", Time, At),
        add_last(is_noun(W, Time)),
        add_last(noun_property0(W, "agkcd")),
        first_token(Time, Figure, _),
        get_point_mean(Number, Unit),
        text_join(Figure, Unit, Points),
        add_last(noun_property(W, Time, "agkce", "", "", "", "", nil)),
        add_last(noun_property(W, Points, "agkce", "", "", "", "", stating)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
        commit,
    };
    // 三點 "at three o'clock": the numeral before 點 from one to twelve.
    rules.rule("numeral and 點") = {
        Words == cons(W, Rest),
        is_adverb(W, At),
        text_join(Number, "點", W),
        in_list(Number, {"一", "兩", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"}),
        text_join("at ", Time, At),
        add_last_new(is_noun(W, Time)),
        add_last_new(noun_property0(W, "agkcd")),
        first_token(Time, Figure, _),
        get_point_mean(Number, Unit),
        text_join(Figure, Unit, Points),
        add_last_new(noun_property(W, Time, "agkce", "", "", "", "", nil)),
        add_last_new(noun_property(W, Points, "agkce", "", "", "", "", stating)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
        commit,
    };
    // 八點半 以後 "after half past 8", 三點五十 之前 "before 3:50": a time of day with its minutes
    // before a word of after or before is the time it counts from, a noun as 三點 is, its English
    // without "at".
    rules.rule("a time of day before 以後 or 以前") = {
        Words == cons(W, Rest),
        Rest == cons(Unit, _),
        in_list(Unit, {"以後", "以前", "之後", "之前"}),
        is_adverb(W, At),
        !is_noun(W, _),
        find_text_chars(W, "點", _),
        text_join("at ", Time, At),
        add_last_new(is_noun(W, Time)),
        add_last_new(noun_property0(W, "agkcd")),
        add_last_new(noun_property(W, Time, "agkce", "", "", "", "", nil)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
        commit,
    };
}

void add_one_ge(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("1個") = {
        Words == cons<Strlist>("1個", Rest),
        add_last(is_noun("1個", "one")),
        add_last(noun_property0("1個", "qe")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single("1個"), Tail),
        commit,
    };
}

void add_horse_counts(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar W1, Count, English;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    // 5匹 with an adjective reading is a noun with the same English as well. No rule commit: a
    // later failure tries its next adjective reading, then the later rules.
    rules.rule("integer and 匹") = {
        Words == cons(W1, Rest),
        text_join(Count, "匹", W1),
        text_int(Count, _),
        is_adjective(W1, English),
        add_last(is_noun(W1, English)),
        add_last(noun_property0(W1, "q")),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W1), Tail),
    };
}

}  // namespace talmo::lexical
