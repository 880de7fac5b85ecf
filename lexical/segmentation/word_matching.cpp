// Word matching at a key: the word that begins with a key reaches as far as the first of its
// idioms (longest first) that the following keys match and that is accepted; else it is the key
// alone. Idioms marked "^" or "~" give way to an idiom that their last character begins with the
// text after them, and a "^" idiom is only recorded, for sentence formation to offer beside the
// shorter words.
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

// Some meaning of the classes carries the mark in its context.
Step has_marked_meaning(const Term<ClassL>& classes, const Term<Char>& mark) {
    MeanLVar Meanings;
    TextVar Context;
    return all({
        member1_class(class_(_, Meanings), classes),
        member1_mean(mean(_, Context), Meanings),
        context_has_mark(Context, mark),
    });
}

// In the flow where Extension and Rest are given, the rules that produce them test them first,
// before they commit or record anything.
void add_word_at_key() {
    Rules<handle_word> rules;
    rules.stand_in(StandIn::answers_first, "lexical/segmentation/word_matching.native.cpp");
    auto [Quote, Word, Keys, Classes, Idioms, Extension, Rest] = rules.arguments();
    TextVar Form, Matched;
    StrlistVar After;
    IdiomLVar More;
    PerlVar Slots;
    CharVar First;

    // 中 before 國人: the form 國人 of 中's idioms is tried before 國.
    rules.rule("the first idiom matches") = {
        Idioms == cons(id(Form, _), _),
        eqq_word(1, Keys, Form, After, Matched, Slots),
        commit,
        handle_word1(Quote, Word, Keys, After, Classes, Idioms, Matched, Extension, Rest, Slots),
    };
    rules.rule("the next idiom") = {
        Idioms == cons(_, More),
        handle_word(Quote, Word, Keys, Classes, More, Extension, Rest),
    };
    // An unknown ASCII token is a noun spelt as itself. Its noun facts go in once, however often
    // the token stands in the sentence: a copy for each of 200 hyphens had each reader of a
    // hyphen's noun facts read them 200 times.
    rules.rule("an unknown ASCII word") = {
        Classes == nil,
        Idioms == nil,
        first_byte(Word, First, _),
        First < '\x80',
        Extension == "",
        Rest == Keys,
        commit,
        add_last_new(is_noun(Word, Word)),
        add_last_new(noun_property0(Word, "bg")),
        add_last_new(noun_property(Word, Word, "bg", "", "", "", "", nil)),
        add_last(is_word(Word, 0)),
    };
    rules.rule("the key alone") = {
        Idioms == nil,
        Extension == "",
        Rest == Keys,
        assert_word(Word, Classes, {per(0, Word)}),
        add_last(is_word(Word, 0)),
    };
}

void add_idiom_decision() {
    Rules<handle_word1> rules;
    auto [Quote, Word, Keys, Rest1, Classes, Idioms, Extension1, Extension, Rest, Slots] = rules.arguments();
    TextVar Full, Value0, Last, English, Minutes, OneEnglish, Context, One, Lead, Unit, Count, Hour, Apart;
    IntVar Value, Number;
    MeanLVar Meanings;
    ClassLVar IdiomClasses, OneClasses;
    IdiomLVar More, OneIdioms;

    // 1995年前 "before 1995", 九五年後 "after 1995": after a number written as a year is, four ASCII
    // digits of the modern calendar or numerals digit by digit, 年 closes the year and 前 or 後
    // stand alone; the idiom of a span would say "1995 years ago".
    rules.rule("a year before 前 or 後") = {
        in_list(Extension1, {"年前", "年後"}),
        written_as_a_year(Word),
        // 1500年前 is most often a span, "1500 years ago": before 前 only a year of the modern
        // calendar in ASCII digits is one (1995年前), while 1879年後 is "after 1879".
        !all({Extension1 == "年前", text_length(Word, 4), text_int(Word, Value), Value < 1900}),
        Idioms == cons(_, More),
        commit,
        handle_word(Quote, Word, Keys, Classes, More, Extension, Rest),
    };
    // No clock has a minute past 59. An idiom whose English writes its number as the minutes of a
    // clock time (the marker 分) says the hour and the minutes apart there, one time as written:
    // 三點六十分 "at 3 o'clock 60 minutes", 我三時六十分到 "I arrive at 3 o'clock 60 minutes"; before
    // 鐘 it gives way to the next idiom, and 三點六十分鐘 counts minutes after the hour.
    rules.rule("minutes past 59 before 鐘") = {
        Idioms == cons(id(_, IdiomClasses), More),
        Rest1 == cons<Strlist>("鐘", _),
        once({
            member1_class(class_(_, Meanings), IdiomClasses),
            member1_mean(mean(English, _), Meanings),
            find_text(English, "分%1", _),
        }),
        Slots == cons(per(1, Minutes), _),
        text_int(Minutes, Value),
        Value > 59,
        commit,
        handle_word(Quote, Word, Keys, Classes, More, Extension, Rest),
    };
    rules.rule("minutes past 59") = {
        Idioms == cons(id(_, IdiomClasses), _),
        Extension == Extension1,
        Rest == Rest1,
        IdiomClasses == cons<ClassL>(class_(Number, cons<MeanL>(mean(English, Context), nil)), nil),
        text_join(Hour, ":分%1", English),
        Slots == cons(per(1, Minutes), _),
        text_int(Minutes, Value),
        Value > 59,
        commit,
        text_join(Hour, " o'clock %1 minutes", Apart),
        format_text(Full, "%s%s", {Word, Extension1}),
        get_mean0(Quote, Extension1, Classes, Word, Value0),
        assert_word(Full,
                    cons<ClassL>(class_(Number, cons<MeanL>(mean(Apart, Context), nil)), nil),
                    cons(per(0, Value0), Slots)),
        add_last(is_word(Full, 0)),
    };
    // 一個多月 "more than one month", 一天多 "more than one day", 1個多月 "more than 1 month": more
    // than one takes the singular that one takes, from the word of 一 and the unit (一個月 "one
    // month") or, where 一 has none, of the digit 1 and the unit (1公斤 "1 kilogram").
    rules.rule("an unmarked idiom after more than one") = {
        Idioms == cons(id(_, IdiomClasses), _),
        Extension == Extension1,
        Rest == Rest1,
        member_row(Word, Count, {{"一多", "one"}, {"1多", "1"}}),
        !idiomsplit(IdiomClasses, _),
        IdiomClasses == cons<ClassL>(class_(Number, _), nil),
        once({
            member1(One, {"一", "1"}),
            lookupnum(One, OneIdioms),
            member1_idiom(id(Extension1, OneClasses), OneIdioms),
            OneClasses == cons<ClassL>(class_(Number, cons<MeanL>(mean(OneEnglish, Context), nil)), nil),
            member1(Lead, {"one ", "1 "}),
            text_join(Lead, Unit, OneEnglish),
        }),
        commit,
        format_text(Full, "%s%s", {Word, Extension1}),
        format_text(English, "more than %s %s", {Count, Unit}),
        assert_word(Full, cons<ClassL>(class_(Number, cons<MeanL>(mean(English, Context), nil)), nil), Slots),
        add_last(is_word(Full, 0)),
    };
    // 一次多 "more than once", 一遍多, 一回多: a unit of several classes, that counts how often and
    // says how much, takes the singular of one in each class where one has it, from 一次 "once".
    rules.rule("an unmarked idiom of several classes after more than one") = {
        Idioms == cons(id(_, IdiomClasses), _),
        Extension == Extension1,
        Rest == Rest1,
        member_row(Word, Count, {{"一多", "one"}, {"1多", "1"}}),
        IdiomClasses == cons<ClassL>(_, cons<ClassL>(_, _)),
        !idiomsplit(IdiomClasses, _),
        more_than_one_classes(IdiomClasses, Count, Extension1, OneClasses),
        OneClasses != IdiomClasses,
        commit,
        format_text(Full, "%s%s", {Word, Extension1}),
        get_mean0(Quote, Extension1, Classes, Word, Value0),
        assert_word(Full, OneClasses, cons(per(0, Value0), Slots)),
        add_last(is_word(Full, 0)),
    };
    rules.rule("an unmarked idiom") = {
        Idioms == cons(id(_, IdiomClasses), _),
        Extension == Extension1,
        Rest == Rest1,
        !idiomsplit(IdiomClasses, _),
        format_text(Full, "%s%s", {Word, Extension1}),
        get_mean0(Quote, Extension1, Classes, Word, Value0),
        assert_word(Full, IdiomClasses, cons(per(0, Value0), Slots)),
        add_last(is_word(Full, 0)),
        commit,
    };
    // A marked idiom gives way, unrecorded, when its last character begins an unmarked idiom of
    // its own with the keys after it.
    rules.rule("a marked idiom that overlaps the next word") = {
        Idioms == cons(_, More),
        get_last_word(Extension1, Last),
        if_forming_idiom(Last, Rest1),
        commit,
        handle_word(Quote, Word, Keys, Classes, More, Extension, Rest),
    };
    rules.rule("an idiom marked ~") = {
        Idioms == cons(id(_, IdiomClasses), _),
        Extension == Extension1,
        Rest == Rest1,
        has_marked_meaning(IdiomClasses, '~'),
        format_text(Full, "%s%s", {Word, Extension1}),
        get_mean0(Quote, Extension1, Classes, Word, Value0),
        assert_word(Full, IdiomClasses, cons(per(0, Value0), Slots)),
        add_last(is_word(Full, 0)),
        commit,
    };
    // Only recorded: the word taken is a shorter idiom or the key alone.
    rules.rule("an idiom marked ^") = {
        Idioms == cons(id(_, IdiomClasses), More),
        format_text(Full, "%s%s", {Word, Extension1}),
        get_mean0(Quote, Extension1, Classes, Word, Value0),
        assert_word(Full, IdiomClasses, cons(per(0, Value0), Slots)),
        add_last(is_word(Full, 1)),
        commit,
        handle_word(Quote, Word, Keys, Classes, More, Extension, Rest),
    };
}

void add_more_than_one() {
    Rules<more_than_one_classes> rules;
    auto [Classes, Count, Unit, Singular] = rules.arguments();
    TextVar One, OneEnglish, Context, Lead, UnitEnglish, English;
    IntVar Number;
    ClassVar Class;
    ClassLVar More, MoreSingular, OneClasses;
    IdiomLVar OneIdioms;
    // The class of one's word for the unit with that number and one meaning.
    const Step one_reads = all({
        member1(One, {"一", "1"}),
        lookupnum(One, OneIdioms),
        member1_idiom(id(Unit, OneClasses), OneIdioms),
        member1_class(class_(Number, cons<MeanL>(mean(OneEnglish, Context), nil)), OneClasses),
    });
    rules.rule("no more classes") = {Classes == nil, commit, Singular == nil};
    // 一個月 "one month", 1公斤 "1 kilogram": more than one month, more than 1 kilogram.
    rules.rule("one and the unit") = {
        Classes == cons(class_(Number, _), More),
        once({one_reads}),
        member1(Lead, {"one ", "1 "}),
        text_join(Lead, UnitEnglish, OneEnglish),
        commit,
        format_text(English, "more than %s %s", {Count, UnitEnglish}),
        more_than_one_classes(More, Count, Unit, MoreSingular),
        Singular == cons(class_(Number, cons<MeanL>(mean(English, Context), nil)), MoreSingular),
    };
    // 一次 "once", 一倍 "double": more than once, more than double; an article is no such word.
    rules.rule("one's own word") = {
        Classes == cons(class_(Number, _), More),
        once({one_reads}),
        !find_byte(OneEnglish, ' ', _),
        !in_list(OneEnglish, {"a", "an"}),
        commit,
        format_text(English, "more than %s", {OneEnglish}),
        more_than_one_classes(More, Count, Unit, MoreSingular),
        Singular == cons(class_(Number, cons<MeanL>(mean(English, Context), nil)), MoreSingular),
    };
    rules.rule("the class as it is") = {
        Classes == cons(Class, More),
        more_than_one_classes(More, Count, Unit, MoreSingular),
        Singular == cons(Class, MoreSingular),
    };
}

void add_overlap_test() {
    {
        Rules<get_last_word> rules;
        auto [Text, Last] = rules.arguments();
        IntVar Length;
        TextVar Trail;
        CharVar Lead, Second;
        // 外 (A5 7E) has a second byte below 0x80 and does not count.
        rules.rule("a last character of two high bytes") = {
            text_length(Text, Length),
            Length >= 2,
            first_bytes(Length - 2, Text, _, Last),
            cut_suffix_chars(Text, Last, _),
            first_byte(Last, Lead, Trail),
            Lead >= '\x80',
            first_byte(Trail, Second, _),
            Second >= '\x80',
        };
    }
    {
        Rules<if_forming_idiom> rules;
        auto [Last, Keys] = rules.arguments();
        IdiomLVar Idioms;
        rules.rule("an unmarked idiom of the last character") = {
            lookupdic(Last, _, Idioms),
            commit,
            handle_word2(Keys, Idioms),
        };
    }
    {
        Rules<handle_word2> rules;
        rules.stand_in(StandIn::answers_first, "lexical/segmentation/word_matching.native.cpp");
        auto [Keys, Idioms] = rules.arguments();
        TextVar Form;
        ClassLVar Classes;
        IdiomLVar More;
        rules.rule("this idiom") = {
            Idioms == cons(id(Form, Classes), _),
            eqq_word(1, Keys, Form, _, _, _),
            !idiomsplit(Classes, _),
            commit,
        };
        rules.rule("a later idiom") = {Idioms == cons(_, More), handle_word2(Keys, More)};
    }
}

void add_slot_zero() {
    {
        Rules<get_mean0> rules;
        auto [Quote, Extension, Classes, Word, Value] = rules.arguments();
        TextVar About;
        rules.rule("a quoted word's one meaning") = {
            in_list(Quote, {"\"", "'", "\\"}),
            Classes == cons<ClassL>(class_(_, cons<MeanL>(mean(Value, _), nil)), nil),
            commit,
        };
        // 九五年 is 1995; 兩三年, 三四年 and 三四年左右 count years roughly.
        rules.rule("a year") = {
            text_join("年", _, Extension),
            !find_text_chars(Word, "兩", _),
            !rough_count(Word),
            !once({member1(About, {"左右", "上下", "前後"}), cut_suffix_chars(Word, About, _)}),
            change_num(1, Word, Value),
            commit,
        };
        rules.rule("a number") = {change_num(0, Word, Value), commit};
        rules.rule("the word itself") = {Value == Word};
    }
    {
        Rules<idiomsplit> rules;
        auto [Classes, Kind] = rules.arguments();
        // A mark inside the Chinese words of a context's word list is no mark.
        rules.rule("marked ^") = {Kind == 0, has_marked_meaning(Classes, '^'), commit};
        rules.rule("marked ~") = {Kind == 1, has_marked_meaning(Classes, '~'), commit};
    }
}

}  // namespace

void define_word_matching() {
    add_word_at_key();
    add_idiom_decision();
    add_more_than_one();
    add_overlap_test();
    add_slot_zero();
}

}  // namespace talmo::lexical
