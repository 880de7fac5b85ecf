// Numbers, scores, temperatures and times of day that the parser must see as nouns: each gets a
// noun reading with its English, and a clock time also a reading as a number of points.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

namespace {

// 二 is not among them.
Term<Strlist> numerals() { return {"一", "兩", "三", "四", "五", "六", "七", "八", "九"}; }

// The parts of the day that a day word may stand before, 中午 last.
Term<Strlist> parts_of_day() { return {"早上", "早晨", "上午", "下午", "晚上", "中午"}; }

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
    TextVar W, At, Number, Time, Figure, Unit, Points, Lead;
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
    // A time of day with its minutes that is no noun yet, "at" and the time: in 點 (三點十分 "at
    // 3:10", 八點半 "at half past 8"), or in 時 after a number (三時十分, 3時十分), where 同時 "at the
    // same time" is none.
    const Step time_of_day = all({
        is_adverb(W, At),
        !is_noun(W, _),
        !all({
            !find_text_chars(W, "點", _),
            !all({
                find_text_chars(W, "時", _),
                !all({
                    !all({first_token(W, Figure, _), text_int(Figure, _)}),
                    !all({first_bytes(2, W, Lead, _),
                          in_list(Lead, {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "兩"})}),
                }),
            }),
        }),
        text_join("at ", Time, At),
    });
    // The time of day is then a noun, its English the time alone, and the word the first of the
    // sentence formed after it.
    const Step the_time_as_a_noun = all({
        add_last_new(is_noun(W, Time)),
        add_last_new(noun_property0(W, "agkcd")),
        add_last_new(noun_property(W, Time, "agkce", "", "", "", "", nil)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(W), Tail),
    });
    // 八點半 以後 "after half past 8", 三點五十 之前 "before 3:50": a time of day with its minutes
    // before a word of after or before is the time it counts from, a noun as 三點 is, its English
    // without "at".
    rules.rule("a time of day before 以後 or 以前") = {
        Words == cons(W, Rest),
        Rest == cons(Unit, _),
        in_list(Unit, {"以後", "以前", "之後", "之前"}),
        time_of_day,
        the_time_as_a_noun,
        commit,
    };
    // 三點十分 的 火車 "the train of 3:10", as 三點 的 火車 is "the train of 3 o'clock": a time of day
    // with its minutes before 的 is a noun too, that an attribute is made of; so is one written with
    // 60 minutes or more (三點六十分 的 火車 "the train of 3 o'clock 60 minutes").
    rules.rule("a time of day before 的") = {
        Words == cons(W, Rest),
        Rest == cons<Strlist>("的", _),
        time_of_day,
        the_time_as_a_noun,
        commit,
    };
}

void define_days_and_parts_of_day() {
    {
        Rules<part_of_day> rules;
        auto [Part, English] = rules.arguments();
        rules.rule("早上 morning") = {in_list(Part, {"早上", "早晨", "上午"}), commit, English == "morning"};
        rules.rule("下午 afternoon") = {Part == "下午", commit, English == "afternoon"};
        rules.rule("晚上 evening") = {Part == "晚上", commit, English == "evening"};
    }
    {
        Rules<named_day> rules;
        auto [Day, English, Letters] = rules.arguments();
        rules.rule("明天 tomorrow") = {Day == "明天", commit, English == "tomorrow", Letters == "bj"};
        rules.rule("昨天 yesterday") = {Day == "昨天", commit, English == "yesterday", Letters == "bi"};
        rules.rule("a weekday") = {
            has_noun_letter(Day, 'n'),
            has_noun_letter(Day, 'a'),
            is_noun(Day, English),
            in_list(English, {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}),
            commit,
            Letters == "b",
        };
    }
    Rules<day_and_part_of_day> rules;
    auto [Day, Part, Noun, Adverb, Letters] = rules.arguments();
    TextVar Part_english, Day_english;

    rules.rule("昨天 晚上: last night") = {
        Day == "昨天", Part == "晚上", commit, Noun == "last night", Adverb == "last night", Letters == "bi"};
    rules.rule("前天 晚上: the night before last") = {
        Day == "前天",
        Part == "晚上",
        commit,
        Noun == "the night before last",
        Adverb == "the night before last",
        Letters == "bi",
    };
    // 今天中午 "at noon today": English has no "this noon".
    rules.rule("今天 中午: noon today") = {Day == "今天",
                                           Part == "中午",
                                           commit,
                                           Noun == "noon today",
                                           Adverb == "at noon today",
                                           Letters == "b"};
    // 今天下午 "this afternoon": the tense is the verb's, past or not.
    rules.rule("今天 and a part of the day: this afternoon") = {
        Day == "今天",
        part_of_day(Part, Part_english),
        commit,
        text_join("this ", Part_english, Noun),
        Adverb == Noun,
        Letters == "b",
    };
    // 星期一中午 "Monday at noon", the noun "noon on Monday".
    rules.rule("a weekday and 中午: Monday at noon") = {
        Part == "中午",
        has_noun_letter(Day, 'n'),
        named_day(Day, Day_english, Letters),
        commit,
        text_join("noon on ", Day_english, Noun),
        text_join(Day_english, " at noon", Adverb),
    };
    // 明天中午 "tomorrow at noon", the noun "noon tomorrow".
    rules.rule("明天 or 昨天 and 中午: tomorrow at noon") = {
        Part == "中午",
        named_day(Day, Day_english, Letters),
        commit,
        text_join("noon ", Day_english, Noun),
        text_join(Day_english, " at noon", Adverb),
    };
    // 明天早上 "tomorrow morning", 星期一下午 "Monday afternoon".
    rules.rule("a day before its part: tomorrow morning") = {
        named_day(Day, Day_english, Letters),
        part_of_day(Part, Part_english),
        commit,
        format_text(Noun, "%s %s", {Day_english, Part_english}),
        Adverb == Noun,
    };
    // 週末中午 "at the weekend at noon", the noun "noon at the weekend".
    rules.rule("週末 and 中午: at the weekend at noon") = {
        in_list(Day, {"週末", "周末"}),
        Part == "中午",
        commit,
        Noun == "noon at the weekend",
        Adverb == "at the weekend at noon",
        Letters == "b",
    };
    // 週末晚上 "at the weekend in the evening", the noun "the weekend evening".
    rules.rule("週末 and a part of the day: at the weekend in the evening") = {
        in_list(Day, {"週末", "周末"}),
        part_of_day(Part, Part_english),
        commit,
        text_join("the weekend ", Part_english, Noun),
        text_join("at the weekend in the ", Part_english, Adverb),
        Letters == "b",
    };
    // 後天中午 "the day after tomorrow at noon", the noun "noon on the day after tomorrow".
    rules.rule("後天 or 前天 and 中午: the day after tomorrow at noon") = {
        in_list(Day, {"後天", "前天"}),
        Part == "中午",
        is_noun(Day, Day_english),
        commit,
        text_join("noon on ", Day_english, Noun),
        text_join(Day_english, " at noon", Adverb),
        once({adv_property0(Day, Letters)}),
    };
    // 後天下午 "the day after tomorrow in the afternoon", the noun "the afternoon of the day after
    // tomorrow".
    rules.rule("後天 or 前天 and a part of the day: the day after tomorrow in the afternoon") = {
        in_list(Day, {"後天", "前天"}),
        part_of_day(Part, Part_english),
        is_noun(Day, Day_english),
        commit,
        format_text(Noun, "%s %s %s %s", {"the", Part_english, "of", Day_english}),
        format_text(Adverb, "%s %s %s", {Day_english, "in the", Part_english}),
        once({adv_property0(Day, Letters)}),
    };
    // 第二天早上 "the next day in the morning", the noun "the morning of the next day"; 第二天中午
    // "the next day at noon", the noun "noon on the next day".
    rules.rule("the next day and 中午: the next day at noon") = {
        in_list(Day, {"第二天", "次日", "隔天"}),
        Part == "中午",
        is_noun(Day, Day_english),
        commit,
        text_join("noon on ", Day_english, Noun),
        text_join(Day_english, " at noon", Adverb),
        Letters == "b",
    };
    rules.rule("the next day and a part of the day: the next day in the morning") = {
        in_list(Day, {"第二天", "次日", "隔天"}),
        part_of_day(Part, Part_english),
        is_noun(Day, Day_english),
        commit,
        format_text(Noun, "%s %s %s %s", {"the", Part_english, "of", Day_english}),
        format_text(Adverb, "%s %s %s", {Day_english, "in the", Part_english}),
        Letters == "b",
    };
}

// 今天 下午 "this afternoon", 明天 中午 "tomorrow at noon": a day and a part of the day are one time
// word, a noun of a point in time and an adverb that may open the sentence, so that English says
// them as it does and no "in" goes before "this afternoon". A word that the dictionary joins has
// its noun; it gets the adverb where it has none (今天上午).
void add_days_and_parts_of_day(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();
    TextVar Day, Part, W, Joined, Noun, Adverb, Letters;
    IntVar N1;
    StrlistVar Rest;
    SenlistVar Tail;

    rules.rule("a day before a part of the day") = {
        Words == list({Day, Part}, Rest),
        in_list(Part, parts_of_day()),
        day_and_part_of_day(Day, Part, Noun, Adverb, Letters),
        text_join(Day, Part, Joined),
        add_first_new(is_noun(Joined, Noun)),
        add_first_new(noun_property0(Joined, "a")),
        add_first_new(is_adverb(Joined, Adverb)),
        add_first_new(adv_property0(Joined, Letters)),
        form_sentence(N1, Rest, Tail),
        N == N1 + 1,
        Sen == cons(single(Joined), Tail),
        commit,
    };
    rules.rule("a word of a day and a part of the day without its adverb") = {
        Words == cons(W, Rest),
        member1(Part, parts_of_day()),
        text_join(Day, Part, W),
        Day != "",
        is_noun(W, _),
        !is_adverb(W, _),
        day_and_part_of_day(Day, Part, _, Adverb, Letters),
        add_last_new(is_adverb(W, Adverb)),
        add_last_new(adv_property0(W, Letters)),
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
