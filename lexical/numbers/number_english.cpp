// The English of a number word: digits with commas (35,000), round numbers in words (five
// million), two neighbouring numerals (3 or 4, 30 or 40), fractions and percentages (2/3, 50%), decimals.
// Numbers are built as text, digit by digit and run of zeros by run of zeros.
#include <utility>

#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/lists.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {
namespace {

Term<Strllist> digits() {
    return {{"一", "1"},
            {"二", "2"},
            {"三", "3"},
            {"四", "4"},
            {"五", "5"},
            {"六", "6"},
            {"七", "7"},
            {"八", "8"},
            {"九", "9"},
            {"兩", "2"}};
}

// The zeros of a unit: 百 has two.
Term<Strllist> unit_zeros() {
    return {
        {"十", "0"}, {"百", "00"}, {"千", "000"}, {"萬", "0000"}, {"億", "00000000"}, {"兆", "000000000000"}};
}

// One zero fewer: the zeros after the last digit of 三百五 (350).
Term<Strllist> unit_zeros_but_one() {
    return {{"十", ""}, {"百", "0"}, {"千", "00"}, {"萬", "000"}, {"億", "0000000"}, {"兆", "00000000000"}};
}

// The zeros of a large unit, and of two that multiply each other: 萬億 is 10^12, 萬萬 10^8, 億兆
// 10^20.
Term<Strllist> large_unit_zeros() {
    return {{"萬", "0000"},
            {"億", "00000000"},
            {"兆", "000000000000"},
            {"萬萬", "00000000"},
            {"萬億", "000000000000"},
            {"萬兆", "0000000000000000"},
            {"億萬", "000000000000"},
            {"億億", "0000000000000000"},
            {"億兆", "00000000000000000000"},
            {"兆萬", "0000000000000000"},
            {"兆億", "00000000000000000000"},
            {"兆兆", "000000000000000000000000"}};
}

// The keys of a section under a large unit: 六千六百五十四 of 五十萬六千六百五十四.
Term<Strlist> section_keys() {
    return {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "兩", "十", "廿", "卅", "百", "千"};
}

// A section holds at most as many keys as 九千零九十九 and a 零 before it.
constexpr int section_keys_at_most = 8;

// A key of a section: a numeral of one or an ASCII number.
Step is_section_key(const Term<Text>& key) {
    return !all({!in_list(key, section_keys()), !all({!in_list(key, {",", ".", "%"}), is_num(key)})});
}

// Digits with no point, comma or percent sign, which a section's places can hold.
Step plain_digits(const Term<Text>& digits) {
    return all({
        !find_byte_chars(digits, '.', _),
        !find_byte_chars(digits, ',', _),
        !find_byte_chars(digits, '%', _),
    });
}

// Digits, the places they fill: Padded is the digits after as many zeros as they leave empty, 五十
// under 萬 0050; digits that are not plain, or more digits than places, have none.
Step fill_places(const Term<Text>& digits, const Term<Int>& places, const Term<Text>& padded) {
    IntVar Length;
    TextVar Zeros;
    return all({
        plain_digits(digits),
        text_length(digits, Length),
        Length >= 1,
        Length <= places,
        first_bytes(places - Length, "000000000000000000000000", Zeros, _),
        format_text(padded, "%s%s", {Zeros, digits}),
    });
}

Step has_no_key(const Term<Text>& text) { return !first_token(text, _, _); }
Step has_a_key(const Term<Text>& text) { return first_token(text, _, _); }

// Two numerals of which the second is the greater, as a rough count has them (三 四, not 四 三), with
// their digits.
Step rising_numerals(const Term<Text>& first, const Term<Text>& second, const Term<Text>& first_digit,
                     const Term<Text>& second_digit) {
    RealVar V1, V2;
    return all({
        table_value(first, digits(), first_digit),
        table_value(second, digits(), second_digit),
        text_real(first_digit, V1),
        text_real(second_digit, V2),
        V1 < V2,
    });
}

void add_english() {
    Rules<change_num> rules;
    rules.stand_in(StandIn::answers_first, "lexical/numbers/number_english.native.cpp");
    auto [Flag, Word, English] = rules.arguments();
    TextVar K1, K2, After1, After2, D1, D2, Numerator, Top, Suffix, Whole, Tail, Fraction;
    TextVar WholeDigits, FractionDigits, Digits, Commas, Shift, Scaled, Unit, Decimal;
    TextVar Low, High, LowDigits, HighDigits, LowCommas, HighCommas, Tens, Pair, Front, Count, Amount;
    TextVar Large, Rough, Base, About;
    IntVar Position, Places;

    rules.rule("兩") = {Word == "兩", commit, English == "two"};
    // 三四 is "3 or 4"; 四三 stays 43.
    rules.rule("two neighbouring numerals") = {
        Flag == 0,
        begins_with_character(Word),
        frontkey(Word, K1, After1),
        frontkey(After1, K2, After2),
        has_no_key(After2),
        rising_numerals(K1, K2, D1, D2),
        commit,
        format_text(English, "%s or %s", {D1, D2}),
    };
    // 三四十 is "30 or 40", 四五百 "400 or 500": the unit after the pair multiplies each of its
    // numerals, as no exact number has two numerals side by side before a unit.
    rules.rule("two neighbouring numerals before a unit") = {
        begins_with_character(Word),
        frontkey(Word, K1, After1),
        frontkey(After1, K2, After2),
        in_list(After2, {"十", "百", "千", "萬", "十萬", "百萬", "千萬", "億", "十億", "百億", "千億"}),
        rising_numerals(K1, K2, D1, D2),
        commit,
        format_text(Low, "%s%s", {K1, After2}),
        format_text(High, "%s%s", {K2, After2}),
        change_num1("十", Low, "", LowDigits),
        change_num1("十", High, "", HighDigits),
        add_comma(LowDigits, LowCommas),
        add_comma(HighDigits, HighCommas),
        format_text(English, "%s or %s", {LowCommas, HighCommas}),
    };
    // 十一二 is "11 or 12", 二十三四 "23 or 24": after the tens, two numerals one apart are the
    // ones of two numbers, as no exact number has two ones.
    rules.rule("tens and two neighbouring numerals") = {
        begins_with_character(Word),
        member1(Tens, {"十", "二十", "三十", "四十", "五十", "六十", "七十", "八十", "九十"}),
        text_join(Tens, Pair, Word),
        frontkey(Pair, K1, After1),
        frontkey(After1, K2, After2),
        has_no_key(After2),
        rising_numerals(K1, K2, D1, D2),
        commit,
        format_text(Low, "%s%s", {Tens, K1}),
        format_text(High, "%s%s", {Tens, K2}),
        change_num1("十", Low, "", LowDigits),
        change_num1("十", High, "", HighDigits),
        format_text(English, "%s or %s", {LowDigits, HighDigits}),
    };
    // 十一二萬 is "110,000 or 120,000": the unit multiplies each of the two numbers.
    rules.rule("tens and two neighbouring numerals before a unit") = {
        begins_with_character(Word),
        member1(Tens, {"十", "二十", "三十", "四十", "五十", "六十", "七十", "八十", "九十"}),
        text_join(Tens, Pair, Word),
        frontkey(Pair, K1, After1),
        frontkey(After1, K2, After2),
        in_list(After2, {"萬", "十萬", "百萬", "千萬", "億", "十億", "百億", "千億"}),
        rising_numerals(K1, K2, D1, D2),
        commit,
        format_text(Low, "%s%s%s", {Tens, K1, After2}),
        format_text(High, "%s%s%s", {Tens, K2, After2}),
        change_num1("十", Low, "", LowDigits),
        change_num1("十", High, "", HighDigits),
        add_comma(LowDigits, LowCommas),
        add_comma(HighDigits, HighCommas),
        format_text(English, "%s or %s", {LowCommas, HighCommas}),
    };
    // 千分之五 is 0.5%, 萬分之五 0.05%.
    rules.rule("a fraction of a thousand or ten thousand") = {
        begins_with_character(Word),
        frontkey(Word, K1, After1),
        table_value(K1, {{"千", "-1"}, {"萬", "-2"}}, Shift),
        text_join("分之", Numerator, After1),
        Numerator != "",
        change_num(Flag, Numerator, Top),
        text_int(Shift, Places),
        shift_point(Top, Places, Scaled),
        commit,
        format_text(English, "%s%s", {Scaled, "%"}),
    };
    // 三分之二 is 2/3, 百分之五十 50%. A fraction without a numerator (百分之) is no number.
    rules.rule("a fraction or a percentage") = {
        begins_with_character(Word),
        frontkey(Word, K1, After1),
        in_list(K1, {"二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千", "萬"}),
        text_join("分之", Numerator, After1),
        Numerator != "",
        change_num(Flag, Numerator, Top),
        change_fenzhi(K1, Suffix),
        commit,
        format_text(English, "%s%s", {Top, Suffix}),
    };
    // 兩千多萬 is "more than 20,000,000": the unit multiplies the count before 多.
    rules.rule("多 before a large unit") = {
        member1(Unit, {"萬", "億"}),
        cut_suffix_chars(Word, Unit, Front),
        cut_suffix_chars(Front, "多", Count),
        Count != "",
        format_text(Whole, "%s%s", {Count, Unit}),
        change_num(Flag, Whole, Amount),
        commit,
        format_text(English, "more than %s", {Amount}),
    };
    // 三百多 before a unit is "more than 300", 100多 "more than 100".
    rules.rule("多 after a count") = {
        cut_suffix_chars(Word, "多", Count),
        Count != "",
        change_num(Flag, Count, Amount),
        commit,
        format_text(English, "more than %s", {Amount}),
    };
    // 三十左右 before a unit is "about 30", as 三十上下 and 三十前後 are.
    rules.rule("左右 after a count") = {
        member1(About, {"左右", "上下", "前後"}),
        cut_suffix_chars(Word, About, Count),
        Count != "",
        change_num(Flag, Count, Amount),
        commit,
        format_text(English, "about %s", {Amount}),
    };
    // 十幾萬 is "more than one hundred thousand": the unit multiplies the count before 幾; after a
    // larger unit it counts on below it, and 兩萬幾千 is "more than twenty thousand".
    rules.rule("幾 before a unit") = {
        member1(Unit, {"十", "百", "千", "萬", "億"}),
        cut_suffix_chars(Word, Unit, Front),
        cut_suffix_chars(Front, "幾", Count),
        Count != "",
        commit,
        count_before_few(Count, Unit, Whole),
        change_num(Flag, Whole, Amount),
        format_text(English, "more than %s", {Amount}),
    };
    // 兩百幾十萬 is "more than two million": 萬 multiplies the whole 兩百幾十.
    rules.rule("幾 before a unit and a large unit") = {
        member1(Large, {"萬", "億"}),
        cut_suffix_chars(Word, Large, Rough),
        member1(Unit, {"十", "百", "千"}),
        cut_suffix_chars(Rough, Unit, Front),
        cut_suffix_chars(Front, "幾", Count),
        Count != "",
        commit,
        count_before_few(Count, Unit, Base),
        format_text(Whole, "%s%s", {Base, Large}),
        change_num(Flag, Whole, Amount),
        format_text(English, "more than %s", {Amount}),
    };
    // 三點五億 is 350,000,000: the unit moves the point of 3.5.
    rules.rule("a decimal point before a unit") = {
        find_text_chars(Word, "點", Position),
        first_bytes(Position - 1, Word, Whole, Tail),
        text_join("點", Fraction, Tail),
        member1(Unit, {"萬", "億", "兆"}),
        cut_suffix_chars(Fraction, Unit, Digits),
        change_num1("十", Whole, "", WholeDigits),
        change_num1("十", Digits, "", FractionDigits),
        format_text(Decimal, "%s.%s", {WholeDigits, FractionDigits}),
        table_value(Unit, {{"萬", "4"}, {"億", "8"}, {"兆", "12"}}, Shift),
        text_int(Shift, Places),
        shift_point(Decimal, Places, Scaled),
        add_comma(Scaled, Commas),
        num_form_change(Commas, English),
        commit,
    };
    // 一百二十點五 is 120.5.
    rules.rule("a decimal point") = {
        find_text_chars(Word, "點", Position),
        first_bytes(Position - 1, Word, Whole, Tail),
        text_join("點", Fraction, Tail),
        change_num1("十", Whole, "", WholeDigits),
        change_num1("十", Fraction, "", FractionDigits),
        format_text(Digits, "%s.%s", {WholeDigits, FractionDigits}),
        add_comma(Digits, Commas),
        num_form_change(Commas, English),
        commit,
    };
    rules.rule("a whole number") = {
        change_num1("十", Word, "", Digits),
        add_comma(Digits, Commas),
        num_form_change(Commas, English),
    };
}

// The count that 幾 and a unit go beyond: 十 and 萬 give 十萬, 兩萬 and 千 兩萬.
void add_counts_before_few() {
    Rules<count_before_few> rules;
    auto [Count, Unit, Base] = rules.arguments();
    TextVar Last, LastZeros, UnitZeros;
    IntVar Length, LastPlaces, UnitPlaces;
    rules.rule("after a larger unit") = {
        text_length(Count, Length),
        Length >= 2,
        first_bytes(Length - 2, Count, _, Last),
        table_value(Last, unit_zeros(), LastZeros),
        table_value(Unit, unit_zeros(), UnitZeros),
        text_length(LastZeros, LastPlaces),
        text_length(UnitZeros, UnitPlaces),
        LastPlaces > UnitPlaces,
        commit,
        Base == Count,
    };
    rules.rule("a count of the unit") = {format_text(Base, "%s%s", {Count, Unit})};
}

// 三四年 is "3 or 4 years" as 三四天 is "3 or 4 days": a count of two numerals one apart is rough,
// before 年 too, where other numerals are read digit by digit as a year's (九五年, 四九年). So is
// such a pair before a unit, and 兩三千年 is no year 2000.
void add_rough_counts() {
    Rules<rough_count> rules;
    auto [Word] = rules.arguments();
    TextVar Pair, Unit;
    rules.rule("two numerals one apart") = {
        in_list(Word, {"一二", "二三", "三四", "四五", "五六", "六七", "七八", "八九"}),
    };
    rules.rule("two numerals one apart before a unit") = {
        first_bytes(4, Word, Pair, Unit),
        in_list(Pair, {"一二", "一兩", "兩三", "二三", "三四", "四五", "五六", "六七", "七八", "八九"}),
        in_list(Unit, {"十", "百", "千", "萬", "十萬", "百萬", "千萬", "億", "十億", "百億", "千億"}),
    };
}

// Only a number word that begins with a Chinese numeral is walked key by key: an English word such
// as a.b.c.d could be cut into keys in 2^n ways, and none of them is a numeral.
void add_digits() {
    {
        Rules<change_num1> rules;
        rules.stand_in(StandIn::answers_first, "lexical/numbers/number_english.native.cpp");
        auto [Prev, Text, Acc, Out] = rules.arguments();
        TextVar K, U, After, After2, Zeros, More, Digit, Joined, Rest, Token;
        TextVar Middle, SectionAndTail, Tail, Inner, Section, Unit, AfterUnit, Units, Digits, First;
        IntVar Length, Position;

        rules.rule("ASCII digits already") = {Text != "", is_num(Text), commit, Out == Text};
        // 5萬 is 50000, 5.5萬 55000.
        rules.rule("an ASCII number and units") = {
            Acc == "",
            first_token(Text, Token, _),
            is_num(Token),
            frontkey(Text, K, After),
            is_num(K),
            table_value(After,
                        {{"兆", "000000000000"},
                         {"千億", "00000000000"},
                         {"百億", "0000000000"},
                         {"億", "00000000"},
                         {"千萬", "0000000"},
                         {"百萬", "000000"},
                         {"萬", "0000"},
                         {"千", "000"},
                         {"百", "00"}},
                        Zeros),
            commit,
            text_length(Zeros, Length),
            shift_point(K, Length, Out),
        };
        rules.rule("a unit alone") = {
            Acc == "",
            table_value(Text,
                        {{"兆", "1000000000000"},
                         {"億", "100000000"},
                         {"萬", "10000"},
                         {"千", "1000"},
                         {"百", "100"},
                         {"卅", "30"},
                         {"廿", "20"},
                         {"十", "10"}},
                        Out),
            commit,
        };
        // 五十萬六千六百五十四 is 50 ten-thousands and 6654; 一兆零五百萬 is 1, then 00000500 under 兆
        // down to 萬. Each section up to 萬, 億 or 兆 is read on its own and fills the places that its
        // unit leaves to it. Each section is below 10,000, the first too (九五九五十五零億 is no
        // number); one that begins with 零, or with 百 or 千 alone, is none: 千萬 is "by all means",
        // and 百萬 a word of its own; nor is one with two numerals side by side (九一萬).
        rules.rule("sections of large units") = {
            Acc == "",
            split_at_large_unit(Text, section_keys_at_most, Section, Unit, AfterUnit),
            Section != "",
            !once({frontkey(Section, First, _), in_list(First, {"零", "百", "千"})}),
            digits_apart(Section),
            commit,
            change_num1("十", Section, "", Digits),
            fill_places(Digits, 4, _),
            large_unit_run(Unit, AfterUnit, Units, Tail),
            after_first_section(Units, Tail, Digits, Out),
        };
        // 三十: the 3 waits for the zero of 十.
        rules.rule("the end after a unit") = {
            has_no_key(Text),
            commit,
            table_value(Prev, unit_zeros(), Zeros),
            format_text(Out, "%s%s", {Acc, Zeros}),
        };
        // 二零零四 and the 零五 of 三點零五 are read digit by digit: with no unit waiting, 零 is
        // the digit 0.
        rules.rule("零 as a digit") = {
            Prev == "十",
            begins_with_character(Text),
            frontkey(Text, "零", After),
            has_a_key(After),
            // 一萬零十: a ten after 零 is 10, as 零 after a unit reads it.
            !frontkey(After, "十", _),
            commit,
            format_text(Joined, "%s0", {Acc}),
            change_num1(Prev, After, Joined, Out),
        };
        // 一百零五萬 is 105 ten-thousands: the section up to 萬, 億 or 兆 is read first, then the walk
        // goes on after that unit.
        for (auto [section, exponent] : {std::pair{"萬", 4}, {"億", 8}, {"兆", 12}}) {
            rules.rule("零 inside a section") = {
                begins_with_character(Text),
                frontkey(Text, "零", After),
                find_text_chars(After, section, Position),
                first_bytes(Position - 1, After, Middle, SectionAndTail),
                text_join(section, Tail, SectionAndTail),
                !find_text_chars(Middle, "萬", _),
                !find_text_chars(Middle, "億", _),
                !find_text_chars(Middle, "兆", _),
                table_value(Prev, unit_zeros(), Zeros),
                text_length(Zeros, Length),
                Length < exponent,
                commit,
                format_text(Inner, "零%s", {Middle}),
                change_num1(Prev, Inner, Acc, Section),
                change_num1(section, Tail, Section, Out),
            };
        }
        // 一千零五: the zeros between the 1 and the 5 stand for the 零.
        rules.rule("零 after a unit") = {
            begins_with_character(Text),
            frontkey(Text, "零", After),
            commit,
            change_num1("十", After, "", Rest),
            text_length(Rest, Length),
            get_0_str(Prev, Length, Zeros),
            format_text(Out, "%s%s%s", {Acc, Zeros, Rest}),
        };
        // 三百萬
        rules.rule("a last unit") = {
            begins_with_character(Text),
            frontkey(Text, K, After),
            in_list(K, {"兆", "億", "萬", "千", "百"}),
            has_no_key(After),
            commit,
            table_value(Prev, unit_zeros(), Zeros),
            table_value(K, unit_zeros(), More),
            format_text(Out, "%s%s%s", {Acc, Zeros, More}),
        };
        rules.rule("a last ten") = {
            begins_with_character(Text),
            frontkey(Text, K, After),
            table_value(K, {{"卅", "30"}, {"廿", "20"}, {"十", "0"}}, Digit),
            has_no_key(After),
            commit,
            format_text(Out, "%s%s", {Acc, Digit}),
        };
        // 三百五 is 350, 一萬五 15000.
        rules.rule("a last digit") = {
            begins_with_character(Text),
            frontkey(Text, K, After),
            table_value(K, digits(), Digit),
            has_no_key(After),
            commit,
            table_value(Prev, unit_zeros_but_one(), Zeros),
            format_text(Out, "%s%s%s", {Acc, Digit, Zeros}),
        };
        // 十萬: 十 counts as 10 before a unit.
        rules.rule("a digit and its unit") = {
            begins_with_character(Text),
            frontkey(Text, K, After),
            table_value(K, list({{"十", "10"}}, digits()), Digit),
            frontkey(After, U, After2),
            in_list(U, {"兆", "億", "萬", "千", "百", "十"}),
            commit,
            format_text(Joined, "%s%s", {Acc, Digit}),
            change_num1(U, After2, Joined, Out),
        };
        // 一九九五, 十五
        rules.rule("a digit") = {
            begins_with_character(Text),
            frontkey(Text, K, After),
            table_value(K, list({{"十", "1"}, {"廿", "2"}, {"卅", "3"}}, digits()), Digit),
            commit,
            format_text(Joined, "%s%s", {Acc, Digit}),
            change_num1(Prev, After, Joined, Out),
        };
    }
    {
        Rules<split_at_large_unit> rules;
        auto [Text, Keys, Section, Unit, Rest] = rules.arguments();
        TextVar K, After, More;
        rules.rule("a large unit first") = {
            frontkey(Text, K, After),
            in_list(K, {"萬", "億", "兆"}),
            commit,
            Section == "",
            Unit == K,
            Rest == After,
        };
        // 61萬4250: an ASCII number is a section too. frontkey's first key of an ASCII run is the
        // whole number.
        rules.rule("a numeral or an ASCII number before it") = {
            Keys > 0,
            frontkey(Text, K, After),
            is_section_key(K),
            commit,
            split_at_large_unit(After, Keys - 1, More, Unit, Rest),
            format_text(Section, "%s%s", {K, More}),
        };
    }
    {
        Rules<digits_apart> rules;
        auto [Text] = rules.arguments();
        TextVar K, After, Next;
        rules.rule("two numerals side by side") = {
            frontkey(Text, K, After),
            table_value(K, digits(), _),
            frontkey(After, Next, _),
            table_value(Next, digits(), _),
            commit,
            fail,
        };
        rules.rule("the next key") = {frontkey(Text, _, After), commit, digits_apart(After)};
        rules.rule("no key left") = {};
    }
    {
        Rules<large_unit_run> rules;
        auto [Unit, Text, Units, Rest] = rules.arguments();
        TextVar K;
        // 一萬億 is a trillion, 一萬萬 a hundred million, 七億兆 7 * 10^20.
        rules.rule("two large units") = {
            begins_with_character(Text),
            frontkey(Text, K, Rest),
            in_list(K, {"萬", "億", "兆"}),
            commit,
            format_text(Units, "%s%s", {Unit, K}),
        };
        rules.rule("one unit") = {Units == Unit, Rest == Text};
    }
    {
        Rules<after_first_section> rules;
        auto [Unit, Text, Acc, Out] = rules.arguments();
        TextVar K, After, Digit, Zeros, Zeros2;
        // 一萬五 is 15000, but 一萬零五 10005.
        rules.rule("one digit for the next place down") = {
            begins_with_character(Text),
            frontkey(Text, K, After),
            table_value(K, digits(), Digit),
            has_no_key(After),
            commit,
            table_value(Unit, large_unit_zeros(), Zeros),
            first_bytes(1, Zeros, _, Zeros2),
            format_text(Out, "%s%s%s", {Acc, Digit, Zeros2}),
        };
        // 1萬5 is 15000 too, but 1萬50 10050.
        rules.rule("one ASCII digit for the next place down") = {
            text_length(Text, 1),
            is_num(Text),
            Text != ".",
            Text != ",",
            Text != "%",
            commit,
            table_value(Unit, large_unit_zeros(), Zeros),
            first_bytes(1, Zeros, _, Zeros2),
            format_text(Out, "%s%s%s", {Acc, Text, Zeros2}),
        };
        rules.rule("the sections under the unit") = {large_sections(Unit, Text, Acc, Out)};
    }
    {
        Rules<large_sections> rules;
        auto [Unit, Text, Acc, Out] = rules.arguments();
        TextVar Zeros, LowerZeros, Section, Lower, After, Digits, Padded, Joined;
        IntVar Width, LowerWidth, Length;
        rules.rule("no more sections") = {
            has_no_key(Text),
            commit,
            table_value(Unit, large_unit_zeros(), Zeros),
            format_text(Out, "%s%s", {Acc, Zeros}),
        };
        // 一億零五百萬: 零五百 fills the four places between 億 and 萬, 0500.
        rules.rule("a section before a smaller unit") = {
            split_at_large_unit(Text, section_keys_at_most, Section, Lower, After),
            commit,
            Section != "",
            table_value(Unit, large_unit_zeros(), Zeros),
            table_value(Lower, large_unit_zeros(), LowerZeros),
            text_length(Zeros, Width),
            text_length(LowerZeros, LowerWidth),
            LowerWidth < Width,
            digits_apart(Section),
            change_num1("十", Section, "", Digits),
            fill_places(Digits, Width - LowerWidth, Padded),
            format_text(Joined, "%s%s", {Acc, Padded}),
            large_sections(Lower, After, Joined, Out),
        };
        // A last section is no longer than any other: a long run of digits after it fills no places.
        rules.rule("the last section") = {
            text_length(Text, Length),
            Length <= 2 * section_keys_at_most,
            digits_apart(Text),
            table_value(Unit, large_unit_zeros(), Zeros),
            text_length(Zeros, Width),
            change_num1("十", Text, "", Digits),
            fill_places(Digits, Width, Padded),
            format_text(Out, "%s%s", {Acc, Padded}),
        };
    }
    {
        Rules<get_0_str> rules;
        auto [Unit, Length, Zeros] = rules.arguments();
        TextVar All;
        IntVar Exponent;
        // 一萬零五百: 5 waits for 萬 with three digits, so one zero stands for the 零.
        rules.rule("zeros before a shorter number") = {
            table_value(
                Unit,
                {{"兆", "000000000000"}, {"億", "00000000"}, {"萬", "0000"}, {"千", "000"}, {"百", "00"}},
                All),
            text_length(All, Exponent),
            Length >= 1,
            Length <= Exponent,
            first_bytes(Exponent - Length, All, Zeros, _),
            commit,
        };
        rules.rule("no zeros") = {Zeros == ""};
    }
    {
        Rules<change_fenzhi> rules;
        auto [Denominator, Suffix] = rules.arguments();
        TextVar Digits;
        rules.rule("per cent") = {in_list(Denominator, {"百", "千", "萬"}), commit, Suffix == "%"};
        rules.rule("over a digit") = {
            in_list(Denominator, {"二", "三", "四", "五", "六", "七", "八", "九", "十"}),
            commit,
            change_num1("十", Denominator, "", Digits),
            format_text(Suffix, "/%s", {Digits}),
        };
    }
}

void add_commas() {
    {
        Rules<add_comma> rules;
        auto [Digits, Out] = rules.arguments();
        TextVar Whole, Fraction, Lead, Groups, Grouped;
        IntVar Position, Length;
        rules.rule("commas already") = {find_byte_chars(Digits, ',', _), commit, Out == Digits};
        rules.rule("a percentage") = {find_byte_chars(Digits, '%', _), commit, Out == Digits};
        // 1234.5 gives 1,234.5.
        rules.rule("a fraction part") = {
            find_byte_chars(Digits, '.', Position),
            commit,
            first_bytes(Position - 1, Digits, Whole, Fraction),
            text_length(Whole, Length),
            first_bytes(Length % 3, Whole, Lead, Groups),
            add_comma1(Length % 3, Groups, Grouped),
            format_text(Out, "%s%s%s", {Lead, Grouped, Fraction}),
        };
        // 1234 and years stay as they are.
        rules.rule("four digits") = {text_length(Digits, 4), commit, Out == Digits};
        rules.rule("groups of three") = {
            text_length(Digits, Length),
            first_bytes(Length % 3, Digits, Lead, Groups),
            add_comma1(Length % 3, Groups, Grouped),
            format_text(Out, "%s%s", {Lead, Grouped}),
        };
    }
    {
        Rules<add_comma1> rules;
        auto [Flag, Digits, Out] = rules.arguments();
        TextVar Group, More, Grouped;
        rules.rule("no digits left") = {Digits == "", commit, Out == ""};
        rules.rule("the first group without a comma") = {
            Flag == 0,
            first_bytes(3, Digits, Group, More),
            commit,
            add_comma1(1, More, Grouped),
            format_text(Out, "%s%s", {Group, Grouped}),
        };
        rules.rule("a comma before the group") = {
            first_bytes(3, Digits, Group, More),
            add_comma1(1, More, Grouped),
            format_text(Out, ",%s%s", {Group, Grouped}),
        };
    }
}

void add_words() {
    {
        Rules<num_form_change> rules;
        auto [Digits, Out] = rules.arguments();
        TextVar Front, Words, Unit, Hundreds;
        IntVar Length;
        // 1,000,000 is one million, 35,000 thirty-five thousand, 5,000,000,000,000 five trillion;
        // 100,000 one hundred thousand, where three hundreds alone are three-hundred.
        for (auto [ending, unit] : {std::pair{",000,000,000,000", "trillion"},
                                    {",000,000,000", "billion"},
                                    {",000,000", "million"},
                                    {",000", "thousand"}}) {
            rules.rule("round hundreds of a unit") = {
                text_join(Front, ending, Digits),
                text_length(Front, 3),
                num_form_change1(Front, Words),
                text_join(Hundreds, "-hundred", Words),
                commit,
                change_plural(Front, unit, Unit),
                format_text(Out, "%s hundred %s", {Hundreds, Unit}),
            };
            rules.rule("a round number") = {
                text_join(Front, ending, Digits),
                text_length(Front, Length),
                Length >= 1,
                Length <= 3,
                num_form_change1(Front, Words),
                commit,
                change_plural(Front, unit, Unit),
                format_text(Out, "%s %s", {Words, Unit}),
            };
        }
        rules.rule("in digits") = {Out == Digits};
    }
    {
        Rules<num_form_change1> rules;
        auto [Digits, Words] = rules.arguments();
        TextVar First, Rest, FirstWord, SecondWord, RestWords;
        Term<Strllist> ones = {{"1", "one"},
                               {"2", "two"},
                               {"3", "three"},
                               {"4", "four"},
                               {"5", "five"},
                               {"6", "six"},
                               {"7", "seven"},
                               {"8", "eight"},
                               {"9", "nine"},
                               {"0", ""}};
        rules.rule("one digit") = {text_length(Digits, 1), table_value(Digits, ones, Words), commit};
        rules.rule("two digits") = {
            text_length(Digits, 2),
            first_bytes(1, Digits, First, Rest),
            table_value(First, ones, FirstWord),
            table_value(Rest, ones, SecondWord),
            commit,
            num_form_change2(FirstWord, SecondWord, Words),
        };
        // 045 is forty-five: no hundreds word for a leading zero.
        rules.rule("three digits after a zero") = {
            text_length(Digits, 3),
            first_bytes(1, Digits, "0", Rest),
            commit,
            num_form_change1(Rest, Words),
        };
        rules.rule("three digits") = {
            text_length(Digits, 3),
            first_bytes(1, Digits, First, Rest),
            table_value(First, ones, FirstWord),
            num_form_change1(Rest, RestWords),
            commit,
            num_form_change3(FirstWord, RestWords, Words),
        };
    }
    {
        Rules<num_form_change2> rules;
        auto [Tens, Ones, Out] = rules.arguments();
        TextVar TensWord;
        Term<Strllist> tens = {{"one", "ten"},
                               {"two", "twenty"},
                               {"three", "thirty"},
                               {"four", "forty"},
                               {"five", "fifty"},
                               {"six", "sixty"},
                               {"seven", "seventy"},
                               {"eight", "eighty"},
                               {"nine", "ninety"},
                               {"", ""}};
        rules.rule("a round ten") = {Ones == "", table_value(Tens, tens, Out), commit};
        rules.rule("a teen") = {
            Tens == "one",
            table_value(Ones,
                        {{"one", "eleven"},
                         {"two", "twelve"},
                         {"three", "thirteen"},
                         {"four", "fourteen"},
                         {"five", "fifteen"},
                         {"six", "sixteen"},
                         {"seven", "seventeen"},
                         {"eight", "eighteen"},
                         {"nine", "nineteen"}},
                        Out),
            commit,
        };
        rules.rule("no tens") = {Tens == "", commit, Out == Ones};
        rules.rule("tens and ones") = {table_value(Tens, tens, TensWord),
                                       format_text(Out, "%s-%s", {TensWord, Ones})};
    }
    {
        Rules<num_form_change3> rules;
        auto [Hundreds, Rest, Out] = rules.arguments();
        TextVar Hundred;
        // one-hundred, three-hundred
        rules.rule("round hundreds") = {
            Rest == "",
            commit,
            change_plural(Hundreds, "hundred", Hundred),
            format_text(Out, "%s-%s", {Hundreds, Hundred}),
        };
        rules.rule("hundreds and the rest") = {
            change_plural(Hundreds, "hundred", Hundred),
            format_text(Out, "%s %s and %s", {Hundreds, Hundred, Rest}),
        };
    }
    {
        Rules<change_plural> rules;
        auto [Count, Word, Out] = rules.arguments();
        rules.rule("one") = {in_list(Count, {"1", "one"}), commit, Out == Word};
        // After a number the unit word keeps its singular: five million, not five millions.
        rules.rule("more than one") = {Out == Word};
    }
}

}  // namespace

void define_number_english() {
    add_english();
    add_rough_counts();
    add_counts_before_few();
    add_digits();
    add_commas();
    add_words();
}

}  // namespace talmo::lexical
