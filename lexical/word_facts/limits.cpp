// Word limits: as each word is settled, the pair it makes with the word before may be a word the
// dictionary does not hold (重要性, 朋友們, 好得多) or may rule a reading out. The word list itself
// does not change.
#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// A word of one class and one meaning, marked so that sentence formation joins its two items.
Step record_compound(const Term<Text>& compound, int number, const Term<Text>& english,
                     const Term<Text>& context) {
    TextVar Written;
    return all({
        as_template_text(english, Written),
        assert_word(compound, {class_(number, {mean(Written, context)})}, nil),
        add_last(is_word(compound, 0)),
    });
}

// A number written digit by digit, as a year is (1800, 一八零零), and not counted with units
// (一千八百) or with 兩.
Step written_in_digits(const Term<Text>& number) {
    return all({
        !find_text_chars(number, "十", _),
        !find_text_chars(number, "廿", _),
        !find_text_chars(number, "卅", _),
        !find_text_chars(number, "百", _),
        !find_text_chars(number, "千", _),
        !find_text_chars(number, "萬", _),
        !find_text_chars(number, "億", _),
        !find_text_chars(number, "兩", _),
    });
}

// Whether a number in 年 is a year or a span of years. A year is marked by the era before it, a
// noun of letter y: 公元 and 民國 (公元前1000年, 民國36年), and a reign (康熙五十年), whose name is
// also its ruler's, while a name of no era leaves a span (小王三年沒回家). A year is marked by its
// writing too: two or more numerals read digit by digit are always a year (九五年, 六四九年, 一八零零年),
// for no span is written so, but for two numerals one apart, a rough count (三四年); ASCII digits are a year
// where they have four and fall within the calendar's use (1800年, where 5000年 counts), or three after 在 or
// 於 (在649年), since a bare 500年 is as often a span. Counted numerals (十年, 一千年) stay a span. Year is
// the number's English, which is the number itself when it was written in ASCII, and Value the year's number.
Step marks_a_year(const Term<Text>& previous, const Term<Text>& number, const Term<Text>& year,
                  const Term<Int>& value) {
    return !all({
        !has_noun_letter(previous, 'y'),
        !all({written_in_digits(number), number != year, !text_length(year, 1), !rough_count(number)}),
        !all({text_length(year, 4), number == year, value <= 2100}),
        !all({text_length(year, 3), number == year, in_list(previous, {"在", "於"})}),
    });
}

// An era before a number in 年 (康熙五十年, 公元833年, 公元三四年 "AD 34"), with the year's number
// and the era's English.
Step an_era_and_its_year(const Term<Text>& previous, const Term<Text>& word, const Term<Text>& year,
                         const Term<Text>& era) {
    TextVar Number, English;
    IntVar Digits;
    return all({
        cut_suffix_chars(word, "年", Number),
        has_noun_letter(previous, 'y'),
        is_noun(word, English),
        year_of_number(Number, English, year),
        text_int(year, Digits),
        Digits > 0,
        is_noun(previous, era),
    });
}

// The year alone and the era with its year, one word that sentence formation joins.
Step records_an_era_and_its_year(const Term<Text>& previous, const Term<Text>& word, const Term<Text>& year,
                                 const Term<Text>& noun) {
    TextVar Compound, InYear, InEra;
    return all({
        format_text(InYear, "in %s", {year}),
        format_text(InEra, "in %s", {noun}),
        format_text(Compound, "%s%s", {previous, word}),
        limit_retract({"noun", "adverb"}, word),
        assert_word(word, {class_(3, {mean(year, "ag")}), class_(5, {mean(InYear, "bK")})}, nil),
        assert_word(Compound, {class_(3, {mean(noun, "ag")}), class_(5, {mean(InEra, "bK")})}, nil),
        add_last(is_word(Compound, 0)),
        limit_retract(nil, previous),
    });
}

// The year's number of a full date and its month and day in English: 833年5月1日 "May 1, 833"
// gives 833 and "May 1", 五十年五月一日 gives 50, as an era keeps the year's digits.
Step a_full_date(const Term<Text>& word, const Term<Text>& number, const Term<Text>& year,
                 const Term<Text>& day) {
    TextVar English;
    IntVar At, Comma;
    return all({
        cut_suffix_chars(word, "日", _),
        find_text_chars(word, "年", At),
        first_bytes(At - 1, word, number, _),
        number != "",
        is_noun(word, English),
        find_text(English, ", ", Comma),
        first_bytes(Comma - 1, English, day, _),
        once({change_num(1, number, year)}),
    });
}

// The era with a full date after it, one word: the era goes on the date's year.
Step records_an_era_and_its_date(const Term<Text>& previous, const Term<Text>& word, const Term<Text>& day,
                                 const Term<Text>& year) {
    TextVar Compound, Noun;
    return all({
        format_text(Noun, "%s, %s", {day, year}),
        format_text(Compound, "%s%s", {previous, word}),
        assert_word(Compound, {class_(3, {mean(Noun, "a")})}, nil),
        add_last(is_word(Compound, 0)),
        limit_retract(nil, previous),
    });
}

void add_pairs(Rules<limit_word> rules) {
    auto [Previous, Word, Out] = rules.arguments();
    TextVar Features, Trimmed, English, Noun, Compound, Plural, Year, InYear, PlaceEnglish, TitleEnglish,
        TitleLetters, Letters, Degree, Comparative, Number, Full, Ending, Hour, HourEnglish, Minutes;
    RealVar Value;
    IntVar Digits;
    ClassLVar MinuteClasses;
    IdiomLVar NumberIdioms;
    TextVar Day, Era, Counted, Counting, AboutYear;

    // 看了, 去過: the verb before an aspect particle loses the letters j and k.
    rules.rule("aspect particle after a transitive verb") = {
        in_list(Word, {"了", "過"}),
        once({vt_property0(Previous, Features)}),
        rid_of_jk(Features, Trimmed),
        commit,
        remove_every(vt_property0(Previous, _)),
        add_last(vt_property0(Previous, Trimmed)),
        Out == Word,
    };
    // 重要性 "importance".
    rules.rule("性 after an adjective") = {
        Word == "性",
        is_adjective(Previous, English),
        add_suffix(English, Noun),
        format_text(Compound, "%s%s", {Previous, Word}),
        commit,
        record_compound(Compound, 3, Noun, "gkp"),
        limit_retract({"adjective"}, Previous),
        limit_retract({"noun", "adjective"}, Word),
        Out == Word,
    };
    rules.rule("性 after a noun") = {
        Word == "性",
        Previous != "作為",
        is_noun(Previous, English),
        format_text(Compound, "%s%s", {Previous, Word}),
        commit,
        record_compound(Compound, 3, English, "gkp"),
        limit_retract({"noun"}, Previous),
        limit_retract({"noun", "adjective"}, Word),
        Out == Word,
    };
    // 朋友們 "friends"; a noun that is plural already takes no 們.
    rules.rule("們 after a noun") = {
        Word == "們",
        is_noun(Previous, English),
        !has_noun_letter(Previous, 'j'),
        change_form("plural", Previous, English, Plural),
        format_text(Compound, "%s%s", {Previous, Word}),
        commit,
        record_compound(Compound, 3, Plural, "jul"),
        limit_retract({"noun", "verb"}, Previous),
        limit_retract({"noun"}, Word),
        Out == Word,
    };
    // 他住了十年, 他活了1000年: what a verb with 了 takes is how long, a span of years, where four
    // digits would be read as a year elsewhere. A year of the modern calendar or one written digit
    // by digit stays a year there: 到了2000年 "by 2000", 去了一九九五年的北京.
    rules.rule("a span after a verb with 了") = {
        Previous == "了",
        cut_suffix_chars(Word, "年", Number),
        is_noun(Word, English),
        first_token(English, Year, _),
        !all({text_real(Year, Value), Value >= 1900.0, Value <= 2100.0}),
        !all({written_in_digits(Number), Number != Year, !text_length(Year, 1)}),
        commit,
        limit_retract(nil, Previous),
        Out == Word,
    };
    // 導致 了 1879年 推翻 他 的 革命 "led to the revolution that overthrew him in 1879": the span
    // that the rule above kept is a year where a verb follows it, for it then says when that verb
    // happened; 他活了1000年 "lived 1000 years" and 他等了1000年才 keep the span.
    rules.rule("a year after a verb with 了 before a verb") = {
        cut_suffix_chars(Previous, "年", Number),
        text_length(Number, 4),
        text_int(Number, Digits),
        Digits <= 2100,
        format_text(English, "%s years", {Number}),
        is_noun(Previous, English),
        !in_list(Word, {"了", "過"}),
        once({is_verb(Word, _)}),
        format_text(InYear, "in %s", {Number}),
        commit,
        limit_retract({"noun", "adverb"}, Previous),
        assert_word(Previous, {class_(3, {mean(Number, "ag")}), class_(5, {mean(InYear, "bK")})}, nil),
        Out == Word,
    };
    // 一九九五年 "1995", and as an adverb "in 1995"; 兩三千年 is a rough count of years.
    rules.rule("a year") = {
        cut_suffix_chars(Word, "年", Number),
        !rough_count(Number),
        is_noun(Word, English),
        first_token(English, Year, _),
        text_real(Year, Value),
        Value >= 1900.0,
        Value <= 2100.0,
        format_text(InYear, "in %s", {Year}),
        commit,
        limit_retract({"noun", "adverb"}, Word),
        assert_word(Word, {class_(3, {mean(Year, "ag")}), class_(5, {mean(InYear, "bK")})}, nil),
        Out == Word,
    };
    // 前221年5月1日 "May 1, 221 BC", 公元833年5月1日 "May 1, AD 833", 民國36年5月1日 "May 1,
    // Republican era 36": an era before a full date is its year's, and the year keeps its digits.
    rules.rule("a full date before Christ") = {
        Previous == "前",
        a_full_date(Word, Number, Year, Day),
        text_int(Year, Digits),
        Digits > 0,
        !all({Number != Year, !all({written_in_digits(Number), !text_length(Year, 1)})}),
        commit,
        format_text(Era, "%s BC", {Year}),
        records_an_era_and_its_date(Previous, Word, Day, Era),
        Out == Word,
    };
    rules.rule("a full date before Christ after its era") = {
        cut_suffix_chars(Word, "日", _),
        has_noun_letter(Previous, 'y'),
        is_noun(Previous, "BC"),
        a_full_date(Word, Number, Year, Day),
        text_int(Year, Digits),
        Digits > 0,
        commit,
        format_text(Era, "%s BC", {Year}),
        records_an_era_and_its_date(Previous, Word, Day, Era),
        Out == Word,
    };
    rules.rule("a full date of a reign") = {
        cut_suffix_chars(Word, "日", _),
        has_noun_letter(Previous, 'y'),
        is_noun(Previous, TitleEnglish),
        cut_suffix_chars(TitleEnglish, " Emperor", PlaceEnglish),
        a_full_date(Word, Number, Year, Day),
        text_int(Year, Digits),
        Digits > 0,
        commit,
        format_text(Era, "%s %s", {PlaceEnglish, Year}),
        records_an_era_and_its_date(Previous, Word, Day, Era),
        Out == Word,
    };
    rules.rule("a full date after its era") = {
        cut_suffix_chars(Word, "日", _),
        has_noun_letter(Previous, 'y'),
        is_noun(Previous, TitleEnglish),
        a_full_date(Word, Number, Year, Day),
        text_int(Year, Digits),
        Digits > 0,
        commit,
        format_text(Era, "%s %s", {TitleEnglish, Year}),
        records_an_era_and_its_date(Previous, Word, Day, Era),
        Out == Word,
    };
    // A year before Christ, Compound with its English Noun and InYear, is one word in place of 前 and
    // the year.
    const Step settled_before_christ = all({
        assert_word(Compound, {class_(3, {mean(Noun, "ag")}), class_(5, {mean(InYear, "bK")})}, nil),
        add_last(is_word(Compound, 0)),
        limit_retract(nil, Previous),
        Out == Word,
    });
    // 前221年 "221 BC": 前 before a year written as years are is the era before Christ, where
    // before a counted number it is the first years (前三年).
    rules.rule("a year before Christ") = {
        Previous == "前",
        cut_suffix_chars(Word, "年", Number),
        !rough_count(Number),
        is_noun(Word, English),
        year_of_number(Number, English, Year),
        text_int(Year, Digits),
        Digits > 0,
        !all({Number != Year, !all({written_in_digits(Number), !text_length(Year, 1)})}),
        format_text(Compound, "%s%s", {Previous, Word}),
        format_text(Noun, "%s BC", {Year}),
        format_text(InYear, "in %s BC", {Year}),
        commit,
        settled_before_christ,
    };
    // 康熙五十年 "Kangxi 50", 公元833年 "AD 833", 公元前221年 "221 BC": an era and its year are one
    // word, a year as 1995年 is, so that 在 before them and 以後 after them, a subject before them
    // or 是…的 around them read it as they read any year. A reign keeps its name without its
    // title (洪武五年 "Hongwu 5").
    // 公元三百年左右 "about AD 300", 公元前三百年左右 "about 300 BC", 康熙五十年左右 "about Kangxi 50":
    // after an era a count of years about a number is about that year of the era.
    const Step a_year_about = all({
        cut_suffix_chars(Word, "年", Counted),
        once({member1(Ending, {"左右", "上下", "前後"}),
              cut_suffix_chars(Counted, Ending, Number),
              Number != ""}),
        has_noun_letter(Previous, 'y'),
        is_noun(Word, English),
        text_join("about ", Counting, English),
        first_token(Counting, Year, _),
        text_int(Year, Digits),
        Digits > 0,
        is_noun(Previous, TitleEnglish),
        format_text(AboutYear, "about %s", {Year}),
    });
    // 前221年左右 "about 221 BC", as 前221年 is "221 BC", while 前三年左右 counts years.
    rules.rule("about a year before Christ") = {
        Previous == "前",
        cut_suffix_chars(Word, "年", Counted),
        once({member1(Ending, {"左右", "上下", "前後"}),
              cut_suffix_chars(Counted, Ending, Number),
              Number != ""}),
        !rough_count(Number),
        is_noun(Word, English),
        text_join("about ", Counting, English),
        first_token(Counting, Year, _),
        text_int(Year, Digits),
        Digits > 0,
        !all({Number != Year, !all({written_in_digits(Number), !text_length(Year, 1)})}),
        format_text(Compound, "%s%s", {Previous, Word}),
        format_text(Noun, "about %s BC", {Year}),
        format_text(InYear, "in about %s BC", {Year}),
        commit,
        settled_before_christ,
    };
    rules.rule("about a year before Christ after its era") = {
        a_year_about,
        TitleEnglish == "BC",
        format_text(Noun, "about %s BC", {Year}),
        commit,
        records_an_era_and_its_year(Previous, Word, AboutYear, Noun),
        Out == Word,
    };
    rules.rule("about a year of a reign") = {
        a_year_about,
        cut_suffix_chars(TitleEnglish, " Emperor", PlaceEnglish),
        format_text(Noun, "about %s %s", {PlaceEnglish, Year}),
        commit,
        records_an_era_and_its_year(Previous, Word, AboutYear, Noun),
        Out == Word,
    };
    rules.rule("about a year of an era") = {
        a_year_about,
        format_text(Noun, "about %s %s", {TitleEnglish, Year}),
        commit,
        records_an_era_and_its_year(Previous, Word, AboutYear, Noun),
        Out == Word,
    };
    rules.rule("a year before Christ after its era") = {
        an_era_and_its_year(Previous, Word, Year, TitleEnglish),
        TitleEnglish == "BC",
        format_text(Noun, "%s BC", {Year}),
        commit,
        records_an_era_and_its_year(Previous, Word, Year, Noun),
        Out == Word,
    };
    rules.rule("a year of a reign") = {
        an_era_and_its_year(Previous, Word, Year, TitleEnglish),
        cut_suffix_chars(TitleEnglish, " Emperor", PlaceEnglish),
        format_text(Noun, "%s %s", {PlaceEnglish, Year}),
        commit,
        records_an_era_and_its_year(Previous, Word, Year, Noun),
        Out == Word,
    };
    rules.rule("an era and its year") = {
        an_era_and_its_year(Previous, Word, Year, TitleEnglish),
        format_text(Noun, "%s %s", {TitleEnglish, Year}),
        commit,
        records_an_era_and_its_year(Previous, Word, Year, Noun),
        Out == Word,
    };
    // 公元833年 "AD 833", 1800年 "1800", 九五年 "1995": a year outside the modern span is a year
    // where an era stands before it or its number is written as years are, while 十年 stays
    // "10 years".
    rules.rule("a year marked as one") = {
        cut_suffix_chars(Word, "年", Number),
        is_noun(Word, English),
        year_of_number(Number, English, Year),
        text_int(Year, Digits),
        Digits >= 0,
        marks_a_year(Previous, Number, Year, Digits),
        year_in_full(Previous, Number, Year, Full),
        format_text(InYear, "in %s", {Full}),
        commit,
        limit_retract({"noun", "adverb"}, Word),
        assert_word(Word, {class_(3, {mean(Full, "ag")}), class_(5, {mean(InYear, "bK")})}, nil),
        Out == Word,
    };
    // 三點六十分 "3 o'clock 60 minutes": minutes past 59 make no time of day with the hour before
    // them, yet after the hour of a clock 分 still counts minutes, as 分鐘 does, where a score
    // would say "60 points".
    rules.rule("minutes after the hour of a clock") = {
        cut_suffix_chars(Previous, "點", Hour),
        Hour != "",
        is_adverb(Previous, HourEnglish),
        text_join(_, " o'clock", HourEnglish),
        cut_suffix_chars(Word, "分", Number),
        Number != "",
        is_noun(Word, English),
        first_token(English, Minutes, _),
        text_int(Minutes, _),
        once({
            reserved_entry("num_idiom", _, NumberIdioms),
            member1_idiom(id("分鐘", MinuteClasses), NumberIdioms),
        }),
        commit,
        limit_retract({"noun"}, Word),
        assert_word(Word, MinuteClasses, {per(0, Minutes)}),
        limit_retract(nil, Previous),
        Out == Word,
    };
    // 兩次機會 "two chances", 三次會議 "3 meetings", 二次大戰: a count of times before a thing
    // or an event counts it, and the reading that says how often (去過北京兩次 "twice") goes.
    rules.rule("a count of times before a thing") = {
        once({member1(Ending, {"次", "遍", "趟", "回", "下"}),
              cut_suffix_chars(Previous, Ending, Number),
              Number != ""}),
        is_noun(Word, _),
        has_noun_letter(Word, 'g'),
        !has_noun_letter(Word, 'a'),
        is_adverb(Previous, _),
        is_adjective(Previous, _),
        commit,
        limit_retract({"adverb"}, Previous),
        Out == Word,
    };
    // 他來了兩次 "He has come twice", 他來過三次: after the aspect of a verb a count of times says
    // how often, and its noun reading (兩次 "twice" alone or in a list) goes, as an object would
    // read "come to twice". The word is not recorded as trimmed, so that a thing after it may
    // still take its adverb away (開了三次會).
    rules.rule("a count of times after 了 or 過") = {
        in_list(Previous, {"了", "過"}),
        once({member1(Ending, {"次", "遍", "趟", "回", "下"}),
              cut_suffix_chars(Word, Ending, Number),
              Number != ""}),
        is_adverb(Word, _),
        is_noun(Word, _),
        commit,
        retractallword({"noun"}, Word),
        limit_retract(nil, Previous),
        Out == Word,
    };
    // 美國總統 "President of the United States": a place before a title.
    rules.rule("a place before a title") = {
        is_noun(Previous, PlaceEnglish),
        has_noun_letter(Previous, 'm'),
        has_noun_letter(Previous, 'n'),
        has_noun_letter(Word, 'o'),
        once({noun_property(Word, TitleEnglish, TitleLetters, _, _, _, _, _),
              find_byte_chars(TitleLetters, 'o', _)}),
        once({noun_property0(Word, Letters)}),
        format_text(English, "%s of %s", {TitleEnglish, PlaceEnglish}),
        format_text(Compound, "%s%s", {Previous, Word}),
        commit,
        record_compound(Compound, 3, English, Letters),
        limit_retract({"noun"}, Previous),
        limit_retract({"noun"}, Word),
        Out == Word,
    };
    // Before 所說 and its kin a word is no adjective.
    rules.rule("a verb with 所") = {
        begins_with(Word, "所"),
        is_noun(Previous, _),
        is_adjective(Previous, _),
        is_verb(Word, _),
        !is_adjective(Word, _),
        commit,
        limit_retract({"adjective"}, Previous),
        Out == Word,
    };
    // 將之, 使之: 之 is "it".
    rules.rule("之 after 將 or 使") = {
        Word == "之",
        in_list(Previous, {"將", "使"}),
        commit,
        record_compound(Word, 3, "it", ""),
        limit_retract(nil, Previous),
        Out == Word,
    };
    // 好得多 "much better", 好一點 "a little bit better".
    rules.rule("a comparative with a degree word") = {
        in_list(Word, {"得多", "很多", "較多", "甚多", "一些", "一點"}),
        in_list(Previous, {"好", "優秀", "貴", "大", "便宜", "高"}),
        is_adjective(Previous, _),
        !is_noun(Previous, _),
        get_m(Word, Degree),
        get_m0(Previous, Comparative),
        format_text(English, "%s%s", {Degree, Comparative}),
        format_text(Compound, "%s%s", {Previous, Word}),
        commit,
        record_compound(Compound, 4, English, "k"),
        limit_retract({"adjective"}, Previous),
        limit_retract({"adverb"}, Word),
        Out == Word,
    };
    // 水 進 河 裡 "water enters river": 進 is the preposition "into" after a verb of motion (跑 進
    // "runs into"), and after any other word the verb itself. Its reading goes each time it is
    // settled so, since a reading of the keys that another word took settles it anew.
    rules.rule("進 after a word that is no verb") = {
        Word == "進",
        !is_verb(Previous, _),
        commit,
        retractallword({"preposition"}, Word),
        limit_retract(nil, Previous),
        Out == Word,
    };
    // 1995年 以後 "after 1995": after a year the word closes the year, never the adverb "later"
    // or the noun "the past" of its own, which would read the two as "in 1995 later".
    rules.rule("以後 or 以前 after a year") = {
        in_list(Word, {"以後", "以前", "之後", "之前"}),
        cut_suffix_chars(Previous, "年", _),
        once({is_noun(Previous, English), text_int(English, _)}),
        commit,
        limit_retract({"adverb", "noun"}, Word),
        limit_retract(nil, Previous),
        Out == Word,
    };
    // 只有 after a noun is what it has, no more (他只有三個朋友 "he has only 3 friends"); after any
    // other word, or where it opens a sentence or a clause, it says who or what alone, never "have
    // only": 只有他知道 "only he knows", 這不是只有他的問題 "not only his problem".
    rules.rule("只有 after a word that is no noun") = {
        Word == "只有",
        !is_noun(Previous, _),
        commit,
        limit_retract({"verb"}, Word),
        limit_retract(nil, Previous),
        Out == Word,
    };
    rules.rule("any other pair") = {limit_retract(nil, Previous), Out == Word};
}

void add_compound_parts() {
    {
        Rules<year_of_number> rules;
        auto [Number, English, Year] = rules.arguments();
        TextVar After;
        // 公元三四年 is AD 34: the year has the digits that its rough count of years does not read.
        rules.rule("a rough count") = {rough_count(Number), commit, change_num(1, Number, Year)};
        // 31995年 "31,995 years" is no year 31: a number of five digits or more, which its English
        // writes with commas, is never a year.
        rules.rule("the first number of the English") = {
            first_token(English, Year, After),
            !first_byte(After, ',', _),
        };
    }
    {
        // A year of two numerals read digit by digit is one of the 1900s (九五年 is 1995), as two
        // ASCII digits after 於 are, but where it opens with 零 (〇八年 is 2008, as no one writes
        // 1908 so); after an era it keeps its digits (公元三四年 is AD 34).
        Rules<year_in_full> rules;
        auto [Previous, Number, Year, Full] = rules.arguments();
        rules.rule("two numerals after 零 read digit by digit") = {
            !has_noun_letter(Previous, 'y'),
            Number != Year,
            text_length(Year, 2),
            first_byte(Year, '0', _),
            commit,
            format_text(Full, "20%s", {Year}),
        };
        rules.rule("two numerals read digit by digit") = {
            !has_noun_letter(Previous, 'y'),
            Number != Year,
            text_length(Year, 2),
            commit,
            format_text(Full, "19%s", {Year}),
        };
        rules.rule("the year as it is") = {Full == Year};
    }
    {
        // important gives importance, happy happiness, quiet quietness.
        Rules<add_suffix> rules;
        auto [English, Noun] = rules.arguments();
        TextVar Stem;
        rules.rule("-cient") = {
            cut_suffix_chars(English, "cient", Stem),
            commit,
            format_text(Noun, "%sciency", {Stem}),
        };
        rules.rule("-ant") = {
            cut_suffix_chars(English, "ant", Stem), commit, format_text(Noun, "%sance", {Stem})};
        rules.rule("-ent") = {
            cut_suffix_chars(English, "ent", Stem), commit, format_text(Noun, "%sence", {Stem})};
        rules.rule("-y") = {
            cut_suffix_chars(English, "y", Stem), commit, format_text(Noun, "%siness", {Stem})};
        rules.rule("any other ending") = {format_text(Noun, "%sness", {English})};
    }
    {
        Rules<rid_of_jk> rules;
        auto [Features, Out] = rules.arguments();
        CharVar Byte;
        TextVar Rest, Kept;
        rules.rule("no byte left") = {Features == "", Out == ""};
        rules.rule("j or k") = {
            first_byte(Features, Byte, Rest),
            member_char(Byte, {'j', 'k'}),
            commit,
            rid_of_jk(Rest, Out),
        };
        rules.rule("any other byte") = {
            first_byte(Features, Byte, Rest),
            rid_of_jk(Rest, Kept),
            first_byte(Out, Byte, Kept),
        };
    }
    {
        Rules<get_m0> rules;
        auto [Adjective, Comparative] = rules.arguments();
        TextVar English, Letters;
        rules.rule("a comparative meaning") = {
            once({adj_property(Adjective, English, Letters, _, _, _), find_byte_chars(Letters, 'h', _)}),
            commit,
            change_form("compare", Adjective, English, Comparative),
        };
        rules.rule("the adjective's reading") = {once({is_adjective(Adjective, Comparative)})};
    }
    {
        Rules<get_m> rules;
        auto [Word, Prefix] = rules.arguments();
        rules.rule("much") = {in_list(Word, {"得多", "很多", "較多", "甚多"}), commit, Prefix == "much "};
        rules.rule("a little bit") = {Prefix == "a little bit "};
    }
}

}  // namespace

void define_limits() {
    Rules<limit_word> rules;
    rules.stand_in(StandIn::answers_first, "lexical/word_facts/limits.native.cpp");
    add_pairs(rules);
    add_compound_parts();
}

}  // namespace talmo::lexical
