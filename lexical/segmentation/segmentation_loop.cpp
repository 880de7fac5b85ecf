// The segmentation loop: at each position one word is settled and the loop goes on with the
// keys that remain. The rules before the general dictionary rule catch sequences that a
// key-by-key lookup would cut wrongly.
#include <string>

#include "lexical/keys/keys.h"
#include "lexical/names/names.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// 九 is not among them.
Term<Strlist> numeral_keys() { return {"一", "二", "三", "四", "五", "六", "七", "八", "兩"}; }

// Idioms holds a word of the form: the text after the entry's key.
Step has_idiom(const Term<IdiomL>& idioms, const Term<Text>& form) {
    TextVar Other;
    return once({member1_idiom(id(Other, _), idioms), Other == form});
}

void add_rewrites(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar K1, K2, K3, K4, K5, Front, Back, Doubled;
    StrlistVar After;
    IdiomLVar Idioms;

    // 高高興興 is segmented as 高興. A doubled word of the dictionary whose single form is none,
    // such as the sound 嘰嘰喳喳 (嘰喳 is no word, and 嘰 and 喳 have no English), stays whole for
    // the dictionary rule.
    rules.rule("reduplicated pair") = {
        Keys == list({K1, K2, K3, K4}, After),
        K1 == K2,
        K2 != K3,
        K3 == K4,
        !in_list(K1, {"指", "不", "花", "媽", "爸", "世"}),
        K3 != "天",
        !all({
            lookupdic(K1, _, Idioms),
            format_text(Doubled, "%s%s%s", {K2, K3, K4}),
            has_idiom(Idioms, Doubled),
            !has_idiom(Idioms, K3),
        }),
        commit,
        lexical(list({K1, K3}, After), Previous, Words),
    };
    // 叔叔阿姨們 is read as 叔叔們和阿姨們.
    rules.rule("two kinship words with 們") = {
        Keys == list({K1, K2, K3, K4, K5}, After),
        K5 == "們",
        format_text(Front, "%s%s", {K1, K2}),
        in_list(Front, {"叔叔", "爸爸", "父親", "爺爺", "姐姐", "哥哥"}),
        format_text(Back, "%s%s", {K3, K4}),
        in_list(Back, {"阿姨", "媽媽", "奶奶", "母親", "妹妹", "弟弟"}),
        commit,
        lexical(list({K1, K2, "們", "和", K3, K4, "們"}, After), Previous, Words),
    };
}

void add_fixed_words(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar K1, K3, Word, English, Quote, Inner, Outer, Text, Extension, Name, Settled;
    TextVar Second;
    StrlistVar After, Rest, More;
    ClassLVar Classes;
    IdiomLVar Idioms;

    // 十五, 九五, 八五 before anything but a measure word: the five-year plans. The word goes on
    // only where a word of the same characters is recorded, since sentence formation places no
    // other; elsewhere the later rules read the keys, and the noun recorded here gives their number
    // word its English first: 十五計劃 "tenth-five years plan". Going on regardless, each such
    // place in a run of numerals would double the readings tried before the words are formed.
    rules.rule("five-year plan") = {
        Keys == list({K1, "五", K3}, After),
        !in_list(K3, {"個", "位", "頭", "斤", "元"}),
        table_value(K1,
                    {{"十", "tenth-five years"}, {"九", "ninth-five years"}, {"八", "eighth-five years"}},
                    English),
        format_text(Word, "%s%s", {K1, "五"}),
        add_last(is_noun(Word, English)),
        add_last(noun_property0(Word, "gk")),
        once({is_word(Word, _)}),
        lexical(cons(K3, After), Word, More),
        Words == cons(Word, More),
    };
    // A key in double quotes, single quotes or backslashes: a backslash stretch is a name and
    // loses its marks; the other quotes stay part of the word.
    rules.rule("quoted key") = {
        Keys == cons(K1, After),
        first_token(K1, Quote, _),
        in_list(Quote, {"\"", "'", "\\"}),
        text_join(Quote, Inner, K1),
        cut_suffix_chars(Inner, Quote, Text),
        handle_quote(Quote, Text, Classes, Idioms),
        get_quote(Quote, Outer, _),
        format_text(Name, "%s%s%s", {Outer, Text, Outer}),
        handle_word(Quote, Name, After, Classes, Idioms, Extension, Rest),
        format_text(Word, "%s%s", {Name, Extension}),
        limit_word(Previous, Word, Settled),
        commit,
        lexical(Rest, Settled, More),
        Words == cons(Settled, More),
    };
    // 小王, 老李: 小 or 老 before a surname.
    rules.rule("name after 小 or 老") = {
        Keys == list({K1, Second}, After),
        in_list(K1, {"小", "老"}),
        xiaofang_cong(Keys),
        check_dic_name(cons(Second, After)),
        lexical({Second}, "", _),
        is_name(Second),
        format_text(Name, "%s%s", {K1, Second}),
        handle_quote("", Name, Classes, Idioms),
        handle_word("", Name, After, Classes, Idioms, Extension, Rest),
        format_text(Word, "%s%s", {Name, Extension}),
        limit_word(Previous, Word, Settled),
        commit,
        lexical(Rest, Settled, More),
        Words == cons(Settled, More),
    };
}

void add_split_points(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar K1, K2, K3;
    StrlistVar After, Front, Back;

    // 表三天: 表 alone, then 三天.
    rules.rule("表 before a number of days") = {
        Keys == list({"表", K2, K3}, After),
        in_list(K2, numeral_keys()),
        in_list(K3, {"天", "日", "月", "年"}),
        lexical({"表"}, Previous, Front),
        lexical(list({K2, K3}, After), "表", Back),
        join_lists<Text>(Front, Back, Words),
        commit,
    };
    rules.rule("number before 晚行") = {
        Keys == list({K1, "晚", "行"}, After),
        in_list(K1, numeral_keys()),
        lexical({K1, "晚"}, Previous, Front),
        lexical(cons<Strlist>("行", After), "晚", Back),
        join_lists<Text>(Front, Back, Words),
        commit,
    };
    rules.rule("那 before 只能") = {
        Keys == list({"那", "只", "能"}, After),
        lexical({"那"}, Previous, Front),
        lexical(list({"只", "能"}, After), "那", Back),
        join_lists<Text>(Front, Back, Words),
        commit,
    };
}

// The rough counts that stand where a number does: before a measure word they take it as a number
// takes it, so that 幾本書 is "several books" and 本 no "this", and before a unit they count it,
// 十幾歲 "10-odd years old", 幾百公里 "hundreds of kilometres". A count is a word of the entry of
// its first key (幾百) or of a number word's own (二十幾); the longer count is tried first.
struct RoughCount {
    const char* entry;
    const char* form;  // the rest of the count, "" for the entry's own reading
};
constexpr RoughCount rough_counts[] = {{"二十", "幾"},
                                       {"三十", "幾"},
                                       {"四十", "幾"},
                                       {"五十", "幾"},
                                       {"六十", "幾"},
                                       {"七十", "幾"},
                                       {"八十", "幾"},
                                       {"九十", "幾"},
                                       {"十", "幾"},
                                       {"幾", "十萬"},
                                       {"幾", "百萬"},
                                       {"幾", "十"},
                                       {"幾", "百"},
                                       {"幾", "千"},
                                       {"幾", "萬"},
                                       {"好", "幾"},
                                       {"幾", ""}};

// The keys of a count written in Chinese characters, then Tail: 二十幾 is 二, 十, 幾.
Term<Strlist> count_keys(const std::string& written, const Term<Strlist>& tail) {
    constexpr std::size_t character = 3;  // UTF-8 bytes of a character of these counts
    Term<Strlist> keys = tail;
    for (std::size_t at = written.size(); at >= character; at -= character)
        keys = cons(Term<Text>(written.substr(at - character, character).c_str()), keys);
    return keys;
}

// Nothing that a count could count follows its measure word: the phrase ends, or the next key is a
// word of its own that is neither a noun nor an adjective (嗎, 了, 很, 都, 是, 和), where 和尚 or 都市
// would be a noun.
Step nothing_counted_in(const Term<Strlist>& rest) {
    TextVar Next, NextForm;
    StrlistVar AfterNext;
    ClassLVar NextClasses;
    IdiomLVar NextIdioms;
    return !all({
        !phrase_end(rest),
        !all({
            rest == cons(Next, AfterNext),
            lookupdic(Next, NextClasses, NextIdioms),
            !once({member1_class(class_(3, _), NextClasses)}),
            !once({member1_class(class_(4, _), NextClasses)}),
            !once({member1_idiom(id(NextForm, _), NextIdioms), eqq_word(1, AfterNext, NextForm, _, _, _)}),
        }),
    });
}

// 我們兩個 "we two", 他們三個都去 "they 3 all go": after a personal pronoun of several a count says
// how many they are; read as a noun of its own it would take the pronoun for its owner ("our two").
Step counts_the_persons_of(const Term<Text>& previous) {
    return in_list(previous, {"我們", "你們", "他們", "她們", "它們", "咱們"});
}

void add_rough_counts(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar English, SecondForm, Form, Matched, Joined, Full, Settled, OwnForm, UnitEnglish, UnitContext,
        CountContext;
    StrlistVar After, AfterFirst, Rest, More;
    ClassLVar CountClasses, MeasureClasses;
    IdiomLVar Idioms, NumberIdioms;
    PerlVar Slots;

    for (const RoughCount& count : rough_counts) {
        const std::string form = count.form;
        const std::string entry = count.entry;
        const Term<Strlist> head = count_keys(entry + form, After);
        // The count's English is its adjective reading in the dictionary.
        const Step reading = all({
            form.empty() ? lookupdic(count.entry, CountClasses, Idioms)
                         : all({lookupdic(count.entry, _, Idioms),
                                once({member1_idiom(id(SecondForm, CountClasses), Idioms),
                                      SecondForm == count.form})}),
            once({member1_class(class_(4, cons(mean(English, _), _)), CountClasses)}),
        });
        // An idiom of the count's own that reaches past what follows (好幾種 "several kinds of")
        // keeps its word.
        const Step no_longer_word = all({
            format_text(Joined, "%s%s", {count.form, Matched}),
            !once({
                member1_idiom(id(OwnForm, _), Idioms),
                text_join(Joined, _, OwnForm),
                eqq_word(1, AfterFirst, OwnForm, _, _, _),
            }),
        });
        const auto word_of = [&](const Step& record) {
            return all({
                format_text(Full, "%s%s", {count.entry, Joined}),
                record,
                add_last(is_word(Full, 0)),
                limit_word(Previous, Full, Settled),
                commit,
                lexical(Rest, Settled, More),
                Words == cons(Settled, More),
            });
        };
        const Step the_word = word_of(record_count_word(Full, English, CountClasses, MeasureClasses));
        // The longest idiom that a number would take, where it is a unit whose English counts it
        // ("%0 years old", "%0 kilometres") and holds no other number. A span of time (letter a)
        // is a noun of its own after the count's adjective: 十幾天 "10-odd days". At the end of a
        // phrase only 幾 asks how many (他幾歲？ has its own word).
        rules.rule("rough count before a unit") = {
            Keys == head,
            Keys == cons(_, AfterFirst),
            reading,
            once({
                reserved_entry("num_idiom", _, NumberIdioms),
                member1_idiom(id(Form, MeasureClasses), NumberIdioms),
                eqq_word(1, After, Form, Rest, Matched, Slots),
            }),
            Slots == nil,
            MeasureClasses == cons<ClassL>(class_(_, cons<MeanL>(mean(UnitEnglish, UnitContext), _)), _),
            text_join("%0 ", _, UnitEnglish),
            !find_byte_chars(UnitContext, 'a', _),
            form.empty() && entry == "幾" ? !phrase_end(Rest) : all({}),
            no_longer_word,
            the_word,
        };
        // A count whose measure word ends the phrase stays apart (他有幾本？ asks how many), but for
        // a measure word that says how often as well: 去過北京好幾次 "several times", 見過他十幾次
        // "10-odd times", 幫過你幾次 "several times", while 去過幾次？ asks how many; and but for a
        // count other than 幾, which asks nothing and reads as the count alone there: 我喜歡幾百個
        // "I like hundreds", where 個 apart would say "hundreds of a", and 我喜歡二十幾個 "I like 20-odd".
        const Step how_often = once({member1_class(class_(5, _), MeasureClasses)});
        const Step bare_measure_word = once({
            reserved_entry("num_idiom", _, NumberIdioms),
            member1_idiom(id(Form, MeasureClasses), NumberIdioms),
            once({member1_class(class_(4, cons<MeanL>(mean("%0", _), nil)), MeasureClasses)}),
            eqq_word(1, After, Form, Rest, Matched, _),
        });
        const Step nothing_counted = all({nothing_counted_in(Rest), !counts_the_persons_of(Previous)});
        // An idiom of the count's own that reaches past the measure word keeps its word; one that ends
        // with it (十幾個) says no more than the count and the measure word do.
        const Step no_word_past_the_measure = all({
            format_text(Joined, "%s%s", {count.form, Matched}),
            !once({
                member1_idiom(id(OwnForm, _), Idioms),
                OwnForm != Joined,
                text_join(Joined, _, OwnForm),
                eqq_word(1, AfterFirst, OwnForm, _, _, _),
            }),
        });
        // A count other than 幾, which asks, that is no noun of its own is one word with a measure word
        // that says nothing more and counts nothing after it, and the word reads both ways, as 幾百個
        // does: as the count of a noun after all (二十幾個的書 "20-odd books") and alone as the
        // count, several of a thing, wherever the phrase goes on: 我喜歡二十幾個 "I like 20-odd" (個
        // apart would say "20-odd a"), 你有二十幾個嗎？ "Do you have 20-odd?", 二十幾個很好。 "20-odd
        // are very good."
        if (!(form.empty() && entry == "幾")) {
            rules.rule("rough count before a measure word that counts nothing after it") = {
                Keys == head,
                Keys == cons(_, AfterFirst),
                reading,
                bare_measure_word,
                nothing_counted,
                MeasureClasses == cons<ClassL>(class_(4, cons<MeanL>(mean("%0", _), nil)), nil),
                !once({member1_class(class_(3, _), CountClasses)}),
                once({member1_class(class_(4, cons(mean(English, CountContext), _)), CountClasses)}),
                no_word_past_the_measure,
                word_of(assert_word(
                    Full,
                    cons<ClassL>(class_(4, cons<MeanL>(mean(English, CountContext), nil)),
                                 cons<ClassL>(class_(3, cons<MeanL>(mean(English, "j"), nil)), nil)),
                    {per(0, Full)})),
            };
        }
        rules.rule("rough count before a measure word") = {
            Keys == head,
            Keys == cons(_, AfterFirst),
            reading,
            bare_measure_word,
            form.empty() && entry == "幾"
                ? !all({phrase_end(Rest), !all({how_often, !withmark("?")})})
                : !all({phrase_end(Rest), !how_often, !once({member1_class(class_(3, _), CountClasses)})}),
            no_longer_word,
            the_word,
        };
    }
}

// The word of a count and its measure word takes the measure word's classes, filled with the
// count's English, but where the count is a noun too and the measure word says nothing more: then
// it reads as the count alone, 幾百個 as 幾百, "hundreds" where no noun follows (我喜歡幾百個 "I
// like hundreds") and "hundreds of" before one (幾百個人 "hundreds of people").
void add_count_words() {
    Rules<record_count_word> rules;
    auto [Word, English, CountClasses, MeasureClasses] = rules.arguments();
    rules.rule("a count that is a noun too, before a bare measure word") = {
        MeasureClasses == cons<ClassL>(class_(4, cons<MeanL>(mean("%0", _), nil)), nil),
        once({member1_class(class_(3, _), CountClasses)}),
        commit,
        assert_word(Word, CountClasses, {per(0, Word)}),
    };
    rules.rule("the measure word's classes") = {assert_word(Word, MeasureClasses, {per(0, English)})};
}

// A number and a measure word that says nothing more and counts nothing after it read as the number
// of a noun after all (三個的書 "3 books") and as the count alone, several of a thing, as 幾百個 and
// 二十幾個 do: 你有三個嗎？ "Do you have 3?", 三個很好。 "3 are very good.", 他買了三本。 "He has bought
// 3."; 1 has words of its own, and a key of letters no such count.
void add_counts_alone() {
    Rules<record_count_alone> rules;
    auto [Previous, Number, Extension, Rest] = rules.arguments();
    TextVar Joined, English;
    CharVar Lead;
    ClassLVar MeasureClasses;
    IdiomLVar NumberIdioms;
    rules.rule("a number before a measure word that counts nothing after it") = {
        Number != "1",
        first_byte(Number, Lead, _),
        !is_eng_char(Lead),
        Extension != "",
        reserved_entry("num_idiom", _, NumberIdioms),
        once({member1_idiom(id(Extension, MeasureClasses), NumberIdioms)}),
        MeasureClasses == cons<ClassL>(class_(4, cons<MeanL>(mean("%0", _), nil)), nil),
        nothing_counted_in(Rest),
        !counts_the_persons_of(Previous),
        format_text(Joined, "%s%s", {Number, Extension}),
        once({is_adjective(Joined, English)}),
        commit,
        assert_word(
            Joined, cons<ClassL>(class_(3, cons<MeanL>(mean(English, "j"), nil)), nil), {per(0, Joined)}),
    };
    rules.rule("any other word") = {};
}

// 十二點五十 "at 12:50", 三點二十五: minutes of ten or more after an hour are a time of day without
// 分 too, and read as 點11分 does. An hour has one to three keys (三, 十二, 二十四), so that a long
// run of numerals is not walked at each of its keys.
void add_clock_times(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar H1, H2, H3, Hour, HourDigits, Minute, MinuteDigits, Form, Full, Settled, Next, Unit;
    IntVar HourValue, MinuteValue;
    StrlistVar AfterPoint, Rest, More;
    ClassLVar Classes;
    IdiomLVar NumberIdioms;

    const std::pair<Term<Strlist>, Step> hours[] = {
        {list({H1, H2, H3, "點"}, AfterPoint), format_text(Hour, "%s%s%s", {H1, H2, H3})},
        {list({H1, H2, "點"}, AfterPoint), format_text(Hour, "%s%s", {H1, H2})},
        {list({H1, "點"}, AfterPoint), Hour == H1},
    };
    for (const auto& [head, hour] : hours) {
        rules.rule("a time of day without 分") = {
            Keys == head,
            hour,
            change_num1("十", Hour, "", HourDigits),
            text_int(HourDigits, HourValue),
            HourValue <= 24,
            get_num(AfterPoint, Minute, Rest),
            find_text_chars(Minute, "十", _),
            change_num1("十", Minute, "", MinuteDigits),
            text_int(MinuteDigits, MinuteValue),
            MinuteValue >= 10,
            MinuteValue <= 59,
            // 三點五十公里: a number before a unit is an amount.
            !once({
                Rest == cons(Next, _),
                reserved_entry("num_idiom", _, NumberIdioms),
                member1_idiom(id(Unit, _), NumberIdioms),
                text_join(Next, _, Unit),
            }),
            once({
                reserved_entry("num_idiom", _, NumberIdioms),
                member1_idiom(id(Form, Classes), NumberIdioms),
                Form == "點11分",
            }),
            format_text(Full, "%s點%s", {Hour, Minute}),
            assert_word(Full, Classes, {per(0, HourDigits), per(1, MinuteDigits)}),
            add_last(is_word(Full, 0)),
            limit_word(Previous, Full, Settled),
            commit,
            lexical(Rest, Settled, More),
            Words == cons(Settled, More),
        };
    }
}

void add_special_keys(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar K1, Word, Extension, Joined, Settled;
    CharVar Lead;
    StrlistVar After, Rest, More;
    ClassLVar Classes;
    IdiomLVar Idioms;

    // 公元 五年 後 "after AD 5", 民國 三十六年 前 "before Republican era 36", 前 221年 後 "after 221
    // BC": after an era, or after 前 before digits or numerals read digit by digit, the number and
    // 年 are its year, which 前 or 後 closes, never the idiom of a span ("5 years later in AD").
    rules.rule("a year of an era before 前 or 後") = {
        in_list("年", Keys),
        !all({Previous != "前", !has_noun_letter(Previous, 'y')}),
        handle_special(Keys, Word, Classes, Idioms, After),
        After == cons<Strlist>("年", cons(K1, Rest)),
        in_list(K1, {"前", "後"}),
        !all({
            !has_noun_letter(Previous, 'y'),
            !all({Previous == "前",
                  !all({!all({first_byte(Word, Lead, _), Lead >= '0', Lead <= '9'}),
                        !written_as_a_year(Word)})}),
        }),
        handle_word("", Word, {"年"}, Classes, Idioms, Extension, nil),
        Extension == "年",
        format_text(Joined, "%s年", {Word}),
        limit_word(Previous, Joined, Settled),
        commit,
        lexical(cons(K1, Rest), Settled, More),
        Words == cons(Settled, More),
    };
    // A number word, or a key that begins with an ASCII letter.
    rules.rule("special token") = {
        handle_special(Keys, Word, Classes, Idioms, After),
        handle_word("", Word, After, Classes, Idioms, Extension, Rest),
        record_count_alone(Previous, Word, Extension, Rest),
        format_text(Joined, "%s%s", {Word, Extension}),
        limit_word(Previous, Joined, Settled),
        commit,
        lexical(Rest, Settled, More),
        Words == cons(Settled, More),
    };
    rules.rule("punctuation") = {
        Keys == cons(K1, After),
        in_list(K1, {",", ".", "\"", "'", "(", ")", "[", "]", "{", "}", "^"}),
        limit_word(Previous, K1, Settled),
        add_last(is_word(Settled, 0)),
        commit,
        lexical(After, Settled, More),
        Words == cons(Settled, More),
    };
}

// A fixed word first, then the rest from a fresh start. These leave the later rules open.
void add_fixed_boundaries(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar K2, K3, Number;
    StrlistVar After, More;

    // 2000年 後 加入 北約 "joined NATO after 2000": after a year that 年 closed before 後, 後 is
    // "after" alone and takes none of the keys after it (後加 "postposition").
    rules.rule("後 after a year") = {
        Keys == cons<Strlist>("後", After),
        cut_suffix_chars(Previous, "年", Number),
        written_as_a_year(Number),
        lexical({"後"}, "", _),
        lexical(After, "後", More),
        Words == cons<Strlist>("後", More),
    };

    // 在中國: 在, then 中國.
    rules.rule("在 before a place") = {
        Keys == list({"在", K2}, After),
        in_list(K2, {"開", "中", "美", "德", "日", "資", "產"}),
        lexical({"在"}, "", _),
        lexical(cons(K2, After), "", More),
        Words == cons<Strlist>("在", More),
    };
    rules.rule("對外 before 經") = {
        Keys == list({"對", "外", "經"}, After),
        lexical({"對", "外"}, "", _),
        lexical(cons<Strlist>("經", After), "", More),
        Words == cons<Strlist>("對外", More),
    };
    rules.rule("以 before 一") = {
        Keys == list({"以", "一"}, After),
        lexical({"以"}, "", _),
        lexical(cons<Strlist>("一", After), "", More),
        Words == cons<Strlist>("以", More),
    };
    rules.rule("與 before 國") = {
        Keys == list({"與", "國"}, After),
        lexical({"與"}, "", _),
        lexical(cons<Strlist>("國", After), "", More),
        Words == cons<Strlist>("與", More),
    };
    // 在這 but not 在這兒.
    rules.rule("在 before 這") = {
        Keys == list({"在", "這"}, After),
        !all({After == cons<Strlist>(K3, _), K3 == "兒"}),
        lexical({"在"}, "", _),
        lexical(cons<Strlist>("這", After), "", More),
        Words == cons<Strlist>("在", More),
    };
}

void add_general_rules(Rules<lexical> rules) {
    auto [Keys, Previous, Words] = rules.arguments();
    TextVar K, K4, Extension, Joined, Settled;
    StrlistVar After, Out, Rest, More, Front, Back;
    ClassLVar Classes;
    IdiomLVar Idioms;

    // 他去了世: 去世 around the 了.
    rules.rule("去了世") = {
        Keys == list({"去", "了", "世", K4}, After),
        K4 != "界",
        lookupdic("去", Classes, Idioms),
        handle_word("", "去", list({"世", "了", K4}, After), Classes, Idioms, "世", list({"了", K4}, After)),
        del_noun_mean("去世"),
        commit,
        lexical(list({"了", K4}, After), "去世", More),
        Words == cons<Strlist>("去世", More),
    };
    rules.rule("對於 before 是否") = {
        Keys == list({"對", "於", "是", "否"}, After),
        lexical({"對", "於"}, Previous, Front),
        lexical(list({"是", "否"}, After), "", Back),
        join_lists<Text>(Front, Back, Words),
        commit,
    };
    // The first key, extended by the longest idiom of its entry that the next keys match.
    rules.rule("dictionary word") = {
        rid_of_repeat(Previous, Keys, Out),
        Out == cons(K, After),
        lookupdic(K, Classes, Idioms),
        ass_surname(K, Classes),
        handle_word("", K, After, Classes, Idioms, Extension, Rest),
        format_text(Joined, "%s%s", {K, Extension}),
        limit_word(Previous, Joined, Settled),
        commit,
        lexical(Rest, Settled, More),
        Words == cons(Settled, More),
    };
    rules.rule("no keys") = {Keys == nil, Words == nil};
}

void add_repeat_rules() {
    Rules<rid_of_repeat> rules;
    rules.stand_in(StandIn::replaces, "lexical/segmentation/segmentation.native.cpp");
    auto [Previous, Keys, Out] = rules.arguments();
    TextVar K2, K3;
    StrlistVar After;

    // 看 一 看 書, after the word 看, goes on as 書.
    rules.rule("verb, 一, the same verb") = {
        Keys == list({"一", K2, K3}, After),
        K2 == Previous,
        is_verb(Previous, _),
        commit,
        Out == cons(K3, After),
    };
    rules.rule("nothing repeated") = {Keys != nil, Out == Keys};
}

// No key is read with its neighbours, so that no rule that joins keys or looks past one runs:
// 九五九五 gives the words 九, 五, 九, 五. A word that held_words joined is read as the short line of
// its own keys, 明天 as 明 天, which gives the word 明天 "tomorrow". Each commits to its first
// reading.
void add_key_by_key() {
    Rules<words_key_by_key> rules;
    auto [Keys, Words] = rules.arguments();
    TextVar Key;
    StrlistVar After, Front, More, WordKeys;
    rules.rule("no key left") = {Keys == nil, commit, Words == nil};
    rules.rule("a key read alone") = {
        Keys == cons(Key, After),
        simplest_keys(Key, WordKeys),
        lexical(WordKeys, "", Front),
        commit,
        words_key_by_key(After, More),
        join_lists<Text>(Front, More, Words),
    };
    rules.rule("a key without a reading") = {Keys == cons(_, After), words_key_by_key(After, Words)};
}

}  // namespace

void define_segmentation() {
    Rules<lexical> rules;
    add_rewrites(rules);
    add_fixed_words(rules);
    add_split_points(rules);
    add_clock_times(rules);
    add_rough_counts(rules);
    add_count_words();
    add_counts_alone();
    add_special_keys(rules);
    add_fixed_boundaries(rules);
    add_general_rules(rules);
    add_repeat_rules();
    add_key_by_key();
    define_lookup();
    define_word_matching();
    define_idiom_patterns();
}

}  // namespace talmo::lexical
