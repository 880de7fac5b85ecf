// English templates of idioms. %1 stands for the first slot's text; a marker before the "%" asks
// for a form of it: 第%1 with 序%1 gives "3rd" for 3, 月%1 gives "March", and 分%1 gives "05".
#include "lexical/numbers/numbers.h"
#include "lexical/word_facts/groups.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

Term<Strlist> markers() { return {"復", "賓", "序", "月", "冠", "折", "屬", "年", "英", "分"}; }

void add_walk() {
    Rules<change_meaning> rules;
    rules.stand_in(StandIn::answers_first, "lexical/word_facts/templates.native.cpp");
    auto [Number, English, NewEnglish, Override, Slots] = rules.arguments();
    CharVar Lead, Byte;
    TextVar Marker, AfterMarker, AfterPercent, SlotText, After, Value, Out, Context, Rest, Later, Character;
    IntVar Slot;

    rules.rule("the end of the English") = {English == "", NewEnglish == "", Override == ""};
    // "%%" is one "%", so that the text the user typed goes through the walk as it stands.
    rules.rule("a doubled percent sign") = {
        text_join("%%", After, English),
        commit,
        change_meaning(Number, After, Rest, Override, Slots),
        format_text(NewEnglish, "%%%s", {Rest}),
    };
    // 序%1: the marker is one Chinese character, right where the walk stands.
    rules.rule("marked placeholder") = {
        first_byte(English, Lead, _),
        Lead >= '\x81',
        first_bytes(2, English, Marker, AfterMarker),
        in_list(Marker, markers()),
        text_join("%", AfterPercent, AfterMarker),
        first_token(AfterPercent, SlotText, After),
        text_int(SlotText, Slot),
        commit,
        rid_of_chinese(Slot, Value, Slots),
        change_key(Number, Marker, Value, Out, Context),
        change_meaning(Number, After, Rest, Later, Slots),
        format_text(NewEnglish, "%s%s", {Out, Rest}),
        form_context(Context, Later, Override),
    };
    // "% 1" is a placeholder too; "50%" is not.
    rules.rule("bare placeholder") = {
        text_join("%", AfterPercent, English),
        first_token(AfterPercent, SlotText, After),
        text_int(SlotText, Slot),
        member_per(Slot, Value, Slots),
        commit,
        change_meaning(Number, After, Rest, Override, Slots),
        format_text(NewEnglish, "%s%s", {Value, Rest}),
    };
    // A slot that the idiom did not fill is empty here, as under a marker: a user's "%2" for a
    // form of one slot never reaches the reader.
    rules.rule("placeholder of an unfilled slot") = {
        text_join("%", AfterPercent, English),
        first_token(AfterPercent, SlotText, After),
        text_int(SlotText, _),
        commit,
        change_meaning(Number, After, NewEnglish, Override, Slots),
    };
    // Whole characters, so that the second byte of one is never read as the start of a marker.
    rules.rule("a Chinese character") = {
        first_byte(English, Lead, _),
        Lead >= '\x81',
        first_bytes(2, English, Character, After),
        commit,
        change_meaning(Number, After, Rest, Override, Slots),
        format_text(NewEnglish, "%s%s", {Character, Rest}),
    };
    rules.rule("any other byte") = {
        first_byte(English, Byte, After),
        change_meaning(Number, After, Rest, Override, Slots),
        first_byte(NewEnglish, Byte, Rest),
    };
}

void add_slot_values() {
    Rules<rid_of_chinese> rules;
    auto [Slot, Text, Slots] = rules.arguments();
    rules.rule("the slot's text") = {member_per(Slot, Text, Slots), commit};
    rules.rule("no such slot") = {Text == ""};
}

Term<Strllist> months() {
    return {{"1", "January"},
            {"2", "February"},
            {"3", "March"},
            {"4", "April"},
            {"5", "May"},
            {"6", "June"},
            {"7", "July"},
            {"8", "August"},
            {"9", "September"},
            {"10", "October"},
            {"11", "November"},
            {"12", "December"}};
}

void add_markers() {
    {
        Rules<change_key> rules;
        auto [Number, Marker, Value, Out, Context] = rules.arguments();
        TextVar Article, Taken, Ones;
        RealVar Amount, Tenfold, Off, Year;

        rules.rule("復 plural") = {
            Marker == "復",
            change_form("plural", "", Value, Out),
            commit,
            Context == "",
        };
        rules.rule("賓 object form") = {Marker == "賓", obj_change(Value, Out), commit, Context == ""};
        rules.rule("序 ordinal") = {Marker == "序", num_change(Value, Out), commit, Context == ""};
        rules.rule("月 month") = {Marker == "月", member_row(Value, Out, months()), commit, Context == ""};
        rules.rule("冠 article") = {
            Marker == "冠",
            get_determiner(Value, Article),
            format_text(Out, "%s%s", {Article, Value}),
            commit,
            Context == "",
        };
        // 八折, eight tenths of the price: 20 percent off.
        rules.rule("折 in tenths") = {
            Marker == "折",
            text_real(Value, Amount),
            Amount > 0.0,
            Amount < 10.0,
            real_mul(10.0, Amount, Tenfold),
            real_sub(100.0, Tenfold, Off),
            text_real(Out, Off),
            commit,
            Context == "",
        };
        // 八五折: 15 percent off.
        rules.rule("折 in hundredths") = {
            Marker == "折",
            text_real(Value, Amount),
            Amount > 10.0,
            Amount < 100.0,
            real_sub(100.0, Amount, Off),
            text_real(Out, Off),
            commit,
            Context == "",
        };
        // Only the first slot word that finds its recorded context hands it on.
        rules.rule("屬 the slot word's context") = {
            Marker == "屬",
            once({save_attr(Number, Value, Taken)}),
            remove_all(save_attr),
            commit,
            Out == Value,
            Context == Taken,
        };
        // 08年 is 2008, as 零八年 is: no one writes 1908 so.
        rules.rule("年 two-digit year that opens with 0") = {
            Marker == "年",
            text_length(Value, 2),
            first_byte(Value, '0', Ones),
            text_int(Ones, _),
            commit,
            format_text(Out, "20%s", {Value}),
            Context == "",
        };
        // 85年 is 1985, and 10年 1910, as 一零年 is.
        rules.rule("年 two-digit year") = {
            Marker == "年",
            text_real(Value, Amount),
            Amount >= 10.0,
            Amount < 100.0,
            real_add(Amount, 1900.0, Year),
            text_real(Out, Year),
            commit,
            Context == "",
        };
        rules.rule("英 number in words") = {
            Marker == "英",
            num_form_change1(Value, Out),
            commit,
            Context == "",
        };
        // The minutes of a clock time have two digits: 三點五分 is 3:05.
        rules.rule("分 minutes in two digits") = {
            Marker == "分",
            in_list(Value, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
            commit,
            format_text(Out, "0%s", {Value}),
            Context == "",
        };
        rules.rule("the value unchanged") = {Out == Value, Context == ""};
    }
    {
        // apple gives "an ", university "a ", hour "an ".
        Rules<get_determiner> rules;
        auto [Value, Article] = rules.arguments();
        TextVar Word;
        rules.rule("the article the value's sound takes") = {
            indefinite_article(Value, Word),
            format_text(Article, "%s ", {Word}),
        };
    }
    {
        // 1st, 2nd, 3rd, 11th, 12th, 23rd.
        Rules<num_change> rules;
        auto [Value, Out] = rules.arguments();
        IntVar Count;
        TextVar Suffix;
        rules.rule("a whole number") = {
            text_int(Value, Count),
            ordinal_suffix(Count, Suffix),
            commit,
            format_text(Out, "%s%s", {Value, Suffix}),
        };
        rules.rule("any other value") = {format_text(Out, "%sth", {Value})};
    }
    {
        Rules<obj_change> rules;
        auto [Value, Out] = rules.arguments();
        rules.rule("a subject pronoun") = {
            member_row(
                Value, Out, {{"I", "me"}, {"we", "us"}, {"he", "him"}, {"she", "her"}, {"they", "them"}}),
            commit,
        };
        rules.rule("any other value") = {Out == Value};
    }
}

}  // namespace

void define_templates() {
    add_walk();
    add_slot_values();
    add_markers();
}

}  // namespace talmo::lexical
