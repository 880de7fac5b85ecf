// Number expressions at the front of the keys: 三萬五千, 5百萬, 三分之二, 三四, 50%; the numeric
// test of ASCII text; and the idioms that number words take.
#include "lexical/keys/keys.h"
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/word_facts/lists.h"

namespace talmo::lexical {
namespace {

Term<Strllist> digit_values() {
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

Term<Strlist> one_to_nine() { return {"一", "二", "三", "四", "五", "六", "七", "八", "九"}; }

// The keys that may form a run of numerals; 卅 is not among them.
Term<Strlist> numeral_keys() {
    return {
        "零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "廿", "百", "千", "萬", "億", "兩"};
}

// The digits of a decimal part, read one by one: 三點一四 is 3.14, 零點零五 0.05.
Term<Strlist> decimal_digits() { return {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"}; }

// Before these 兆 is a million, no unit of number: 兆瓦 megawatt, 兆赫 megahertz, 兆字節 megabyte.
Term<Strlist> mega_units() { return {"瓦", "赫", "字", "位", "電", "伏", "帕", "焦", "噸"}; }

// 歐 and 比 are units only as 歐姆 and 比特: 兆歐姆 is a megohm, but 五兆歐元 five trillion euros.
Term<Strllist> mega_unit_pairs() { return {{"歐", "姆"}, {"比", "特"}}; }

// 兆 at the front of Keys is the number 10^12 (二兆 two trillion), not the mega of 五兆瓦.
Step counts_trillions(const Term<Strlist>& keys) {
    TextVar Next, Second;
    return all({
        keys == cons<Strlist>("兆", _),
        !all({keys == list<Strlist>({"兆", Next}, _), in_list(Next, mega_units())}),
        !all({keys == list<Strlist>({"兆", Next, Second}, _), member_row(Next, Second, mega_unit_pairs())}),
    });
}

// 萬, 億 or 兆 at the front of Keys, as a unit of number.
Step begins_with_unit(const Term<Strlist>& keys) {
    TextVar First;
    return all({
        keys == cons(First, _),
        !all({!in_list(First, {"萬", "億"}), !counts_trillions(keys)}),
    });
}

Step holds_no_e(const Term<Text>& token) {
    return all({!find_byte(token, 'e', _), !find_byte(token, 'E', _)});
}

// An ASCII number key: 35, 3.5, 1,000, 50%.
// A word of the numeral Whole's own begins with 點 and the first digit of Fraction, and reaches as
// far as Tail: 一點一滴 for 一, 點一 and 點一滴.
Step own_word_reaches(const Term<Text>& Whole, const Term<Text>& Fraction, const Term<Text>& Tail) {
    TextVar First, Opening;
    IdiomLVar Own;
    return all({
        first_bytes(2, Fraction, First, _),
        format_text(Opening, "點%s", {First}),
        lookupnum(Whole, Own),
        own_word_within(Opening, Tail, Own),
    });
}

// The run of numerals goes on after its key K: Run is K and the run that After begins.
Step run_goes_on(const Term<Text>& K, const Term<Strlist>& After, const Term<Strlist>& Rest,
                 const Term<Text>& Run) {
    TextVar More;
    return all({get_num2(After, More, Rest), format_text(Run, "%s%s", {K, More})});
}

Step is_number_key(const Term<Text>& key) { return all({!in_list(key, {",", ".", "%"}), is_num(key)}); }

// An ASCII number of digits alone: 61, not 3.5, 1,000 or 50%.
Step is_whole_number_key(const Term<Text>& key) {
    return all({
        is_number_key(key),
        !find_byte_chars(key, '.', _),
        !find_byte_chars(key, ',', _),
        !find_byte_chars(key, '%', _),
    });
}

// No unit, 多, 幾, 點 or 分 goes on with the number before Rest: 1萬5 ends there, 1萬5千 does not.
Step number_ends_at(const Term<Strlist>& rest) {
    TextVar Next;
    return !once({rest == cons(Next, _),
                  in_list(Next, {"十", "百", "千", "萬", "億", "兆", "多", "幾", "點", "分", "."})});
}

// A key that begins an idiom of a number that counts or measures: 元, 個, 天, 公斤.
Step unit_follows(const Term<Text>& key) {
    IdiomLVar Idioms;
    return all({reserved_entry("num_idiom", _, Idioms), once({unit_idiom_from(Idioms, key)})});
}

// 多 after the measure word or unit of a count is more than the count: before a span of time
// after 個 (兩個多小時, 一個多月), before 錢 after 塊 (兩塊多錢), and at the end of the count after any
// unit (三年多, 五公斤多, 三年多了, 三年多前, 三年多很長), where no word begins with it (一天多少,
// 一個多麼) and 多 is no adverb before a verb (一天多吃).
Step more_after_a_unit(const Term<Text>& unit, const Term<Strlist>& after) {
    TextVar Next, Second, Pair;
    return all({
        !all({
            after == cons(Next, _),
            holds_chinese(Next),
            !all({unit == "個", Next == "月"}),
            !all({unit == "個",
                  after == cons(Next, cons(Second, _)),
                  format_text(Pair, "%s%s", {Next, Second}),
                  in_list(Pair, {"小時", "鐘頭", "星期", "禮拜"})}),
            !all({unit == "塊", Next == "錢"}),
            !in_list(Next,
                     {"了",
                      "的",
                      "呢",
                      "嗎",
                      "吧",
                      "啊",
                      "前",
                      "後",
                      "以",
                      "來",
                      "很",
                      "就",
                      "才",
                      "都",
                      "也",
                      "還",
                      "是",
                      "沒",
                      "過"}),
        }),
    });
}

// The units of one key and of two that a count may take before 多.
Term<Strlist> units_before_more() {
    return {
        "個", "年", "天", "歲", "元", "塊", "毛", "角", "斤", "里", "米", "倍", "次", "遍", "趟", "回", "週"};
}
Term<Strlist> two_key_units_before_more() {
    return {"公斤", "公里", "公尺", "小時", "星期", "分鐘", "鐘頭", "禮拜", "塊錢"};
}

// 左右, 上下 or 前後 after the measure word or unit of a count is about the count: 三十人左右
// "about 30 people", 五點左右, 一百元上下, where the count ends with it.
Step about_after_a_unit(const Term<Text>& first, const Term<Text>& second, const Term<Strlist>& after) {
    TextVar About, Next;
    return all({
        format_text(About, "%s%s", {first, second}),
        in_list(About, {"左右", "上下", "前後"}),
        !all({
            after == cons(Next, _),
            holds_chinese(Next),
            !in_list(Next,
                     {"了",
                      "的",
                      "呢",
                      "嗎",
                      "吧",
                      "啊",
                      "很",
                      "就",
                      "才",
                      "都",
                      "也",
                      "還",
                      "是",
                      "沒",
                      "過",
                      "和",
                      "或"}),
        }),
    });
}

// The units after which a count may end with 左右: those before 多, 人, 點 and the measure words of
// people and things.
Term<Strlist> units_before_about() {
    return {"個", "年", "天", "歲", "元", "塊", "毛", "角", "斤", "里", "米", "倍", "次",
            "週", "人", "點", "名", "位", "本", "件", "張", "頁", "度", "家", "輛"};
}

// 三年左右 "about 3 years", but a number written as a year keeps its 年 (1995年左右, 1000年左右).
Step no_year_before(const Term<Text>& unit, const Term<Text>& number) {
    IntVar Value;
    return !all({
        unit == "年",
        !all({!written_as_a_year(number),
              !all({text_length(number, 4), text_int(number, Value), Value <= 2100})}),
    });
}

void add_recognition() {
    {
        Rules<get_num> rules;
        rules.stand_in(StandIn::answers_first, "lexical/numbers/number_recognition.native.cpp");
        auto [Keys, Word, Rest] = rules.arguments();
        TextVar A, B, C, Units, Numerator, DA, DB, Whole, Fraction, Unit, More, Digit, Next;
        IntVar VA, VB;
        StrlistVar After, AfterWhole, AfterPoint, AfterFraction, AfterUnits, AfterMore;
        TextVar B2, D1, D2;

        // 三,四 and 三^四 are 三四, "3 or 4"; 五^三 is no such pair, so 五 stands alone.
        for (const char* mark : {",", "^"}) {
            rules.rule("two neighbouring numerals") = {
                Keys == list({A, mark, B}, Rest),
                in_list(A, {"一", "二", "三", "四", "五", "六", "七", "八", "兩"}),
                in_list(B, {"兩", "二", "三", "四", "五", "六", "七", "八", "九"}),
                table_value(A, digit_values(), DA),
                table_value(B, digit_values(), DB),
                text_int(DA, VA),
                text_int(DB, VB),
                VA < VB,
                commit,
                format_text(Word, "%s%s", {A, B}),
            };
        }
        // 76億702 is 7,600,000,702, 1兆2億3萬 1,000,200,030,000: after 萬, 億 or 兆 the ASCII numbers
        // of the lower sections go on the word.
        rules.rule("ASCII numbers of large units") = {
            Keys == cons(A, After),
            is_whole_number_key(A),
            large_units(After, Units, AfterUnits),
            lower_ascii_sections(AfterUnits, More, Rest),
            More != "",
            commit,
            format_text(Word, "%s%s%s", {A, Units, More}),
        };
        // 1萬5 is 15,000 as 一萬五 is: one digit alone right after the first large unit is the next
        // place down, where no unit or 多 goes on from it (1萬5千 stays apart).
        rules.rule("an ASCII number, a large unit and one digit") = {
            Keys == list({A, Unit, Digit}, Rest),
            is_whole_number_key(A),
            in_list(Unit, {"萬", "億", "兆"}),
            is_whole_number_key(Digit),
            text_length(Digit, 1),
            number_ends_at(Rest),
            commit,
            format_text(Word, "%s%s%s", {A, Unit, Digit}),
        };
        rules.rule("an ASCII number, 多 and a large unit") = {
            Keys == list({A, "多", Unit}, Rest),
            is_whole_number_key(A),
            in_list(Unit, {"萬", "億"}),
            commit,
            format_text(Word, "%s多%s", {A, Unit}),
        };
        // 100多人 "more than 100 people", 30多元 "more than 30 yuan": 多 before what the number
        // counts goes on the word.
        rules.rule("an ASCII number and 多 before a unit") = {
            Keys == cons(A, cons<Strlist>("多", cons<Strlist>(Unit, _))),
            is_whole_number_key(A),
            unit_follows(Unit),
            commit,
            Keys == list({A, "多"}, Rest),
            format_text(Word, "%s多", {A}),
        };
        rules.rule("an ASCII number, a unit and 多") = {
            Keys == cons(A, AfterWhole),
            is_whole_number_key(A),
            AfterWhole == cons(Unit, cons<Strlist>("多", AfterMore)),
            in_list(Unit, units_before_more()),
            more_after_a_unit(Unit, AfterMore),
            commit,
            Rest == cons(Unit, AfterMore),
            format_text(Word, "%s多", {A}),
        };
        rules.rule("an ASCII number, a unit of two characters and 多") = {
            Keys == cons(A, AfterWhole),
            is_whole_number_key(A),
            AfterWhole == cons(B2, cons(C, cons<Strlist>("多", AfterMore))),
            format_text(Units, "%s%s", {B2, C}),
            in_list(Units, two_key_units_before_more()),
            more_after_a_unit(Units, AfterMore),
            commit,
            Rest == list({B2, C}, AfterMore),
            format_text(Word, "%s多", {A}),
        };
        rules.rule("an ASCII number, a unit and 左右") = {
            Keys == cons(A, AfterWhole),
            is_whole_number_key(A),
            AfterWhole == cons(Unit, cons(D1, cons(D2, AfterMore))),
            in_list(Unit, units_before_about()),
            about_after_a_unit(D1, D2, AfterMore),
            no_year_before(Unit, A),
            commit,
            Rest == cons(Unit, AfterMore),
            format_text(Word, "%s%s%s", {A, D1, D2}),
        };
        rules.rule("an ASCII number, a unit of two characters and 左右") = {
            Keys == cons(A, AfterWhole),
            is_whole_number_key(A),
            AfterWhole == cons(B2, cons(C, cons(D1, cons(D2, AfterMore)))),
            format_text(Units, "%s%s", {B2, C}),
            in_list(Units, two_key_units_before_more()),
            about_after_a_unit(D1, D2, AfterMore),
            commit,
            Rest == list({B2, C}, AfterMore),
            format_text(Word, "%s%s%s", {A, D1, D2}),
        };
        // 5百萬
        rules.rule("a number and two units") = {
            Keys == list({A, B, C}, Rest),
            is_number_key(A),
            format_text(Units, "%s%s", {B, C}),
            in_list(Units, {"百萬", "千萬", "百億", "千億"}),
            commit,
            format_text(Word, "%s%s", {A, Units}),
        };
        rules.rule("a number and a unit") = {
            Keys == list({A, B}, Rest),
            is_number_key(A),
            in_list(B, {"百", "千", "萬", "億"}),
            commit,
            format_text(Word, "%s%s", {A, B}),
        };
        rules.rule("a number and 兆") = {
            Keys == cons(A, After),
            is_number_key(A),
            counts_trillions(After),
            commit,
            After == cons(B, Rest),
            format_text(Word, "%s%s", {A, B}),
        };
        rules.rule("an ASCII number") = {Keys == cons(A, Rest), is_number_key(A), commit, Word == A};
        // 三分之二; without a numerator (百分之幾) the word is 百分之, which no rule converts.
        rules.rule("a fraction") = {
            Keys == list({A, "分", "之"}, After),
            in_list(A, {"二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千", "萬"}),
            get_num1(After, Numerator, Rest),
            get_num3(A, Numerator, Word),
            commit,
        };
        // 三點五億 is 350 million: a unit after the decimal part makes it a decimal, whatever
        // follows; 三點五 alone is that only where no time of day is meant (decimal_end).
        rules.rule("a decimal and a unit") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons<Strlist>("點", AfterPoint),
            get_decimals(AfterPoint, Fraction, AfterFraction),
            Fraction != "",
            begins_with_unit(AfterFraction),
            AfterFraction == cons(Unit, Rest),
            commit,
            format_text(Word, "%s%s點%s%s", {A, B, Fraction, Unit}),
        };
        // 三點五公里 "3.5 kilometres", 零點八元, 一點五; 三點 and 八點三十分 stay times of day.
        rules.rule("a decimal") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons<Strlist>("點", AfterPoint),
            get_decimals(AfterPoint, Fraction, Rest),
            Fraction != "",
            format_text(Whole, "%s%s", {A, B}),
            decimal_end(Whole, Fraction, Rest),
            commit,
            format_text(Word, "%s點%s", {Whole, Fraction}),
        };
        // 兩千多萬 is more than 20,000,000, 30多萬 more than 300,000: 多 and the large unit after the
        // numerals go on the word, which the unit multiplies whole.
        rules.rule("numerals, 多 and a large unit") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == list({"多", Unit}, Rest),
            in_list(Unit, {"萬", "億"}),
            commit,
            format_text(Word, "%s%s多%s", {A, B, Unit}),
        };
        // 三百多元 is more than 300 yuan, 十多個 more than 10, 三十多天 more than 30 days: 多 before
        // a measure word or a unit goes on the word, which the unit's idiom then counts whole.
        rules.rule("numerals and 多 before a unit") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons<Strlist>("多", cons<Strlist>(Unit, _)),
            unit_follows(Unit),
            commit,
            AfterWhole == cons<Strlist>("多", Rest),
            format_text(Word, "%s%s多", {A, B}),
        };
        // 兩個多小時 is more than two hours, 三年多 more than 3 years, 兩塊多錢 more than two yuan: 多
        // after the measure word or unit goes on the number as it does before it, and the unit
        // then counts the whole.
        rules.rule("numerals, a unit and 多") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons(Unit, cons<Strlist>("多", AfterMore)),
            in_list(Unit, units_before_more()),
            more_after_a_unit(Unit, AfterMore),
            commit,
            Rest == cons(Unit, AfterMore),
            format_text(Word, "%s%s多", {A, B}),
        };
        rules.rule("numerals, a unit of two characters and 多") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons(B2, cons(C, cons<Strlist>("多", AfterMore))),
            format_text(Units, "%s%s", {B2, C}),
            in_list(Units, two_key_units_before_more()),
            more_after_a_unit(Units, AfterMore),
            commit,
            Rest == list({B2, C}, AfterMore),
            format_text(Word, "%s%s多", {A, B}),
        };
        rules.rule("numerals, a unit and 左右") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons(Unit, cons(D1, cons(D2, AfterMore))),
            in_list(Unit, units_before_about()),
            about_after_a_unit(D1, D2, AfterMore),
            format_text(Whole, "%s%s", {A, B}),
            no_year_before(Unit, Whole),
            commit,
            Rest == cons(Unit, AfterMore),
            format_text(Word, "%s%s%s%s", {A, B, D1, D2}),
        };
        rules.rule("numerals, a unit of two characters and 左右") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == cons(B2, cons(C, cons(D1, cons(D2, AfterMore)))),
            format_text(Units, "%s%s", {B2, C}),
            in_list(Units, two_key_units_before_more()),
            about_after_a_unit(D1, D2, AfterMore),
            commit,
            Rest == list({B2, C}, AfterMore),
            format_text(Word, "%s%s%s%s", {A, B, D1, D2}),
        };
        // 十幾萬 is more than 100,000, 兩萬幾千 more than 20,000, 兩百幾十萬 more than 2,000,000: 幾
        // and the units after it go on the word.
        rules.rule("numerals, 幾, a unit and a large unit") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == list({"幾", Unit, C}, Rest),
            in_list(Unit, {"十", "百", "千"}),
            in_list(C, {"萬", "億"}),
            commit,
            format_text(Word, "%s%s幾%s%s", {A, B, Unit, C}),
        };
        rules.rule("numerals, 幾 and a unit") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, AfterWhole),
            AfterWhole == list({"幾", Unit}, Rest),
            in_list(Unit, {"十", "百", "千", "萬", "億"}),
            commit,
            format_text(Word, "%s%s幾%s", {A, B, Unit}),
        };
        // 一百二十點五 gives 一百二十 where no decimal is read: 點 never joins the run.
        rules.rule("a run of numerals") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, Rest),
            format_text(Word, "%s%s", {A, B}),
            commit,
        };
    }
    {
        Rules<large_units> rules;
        auto [Keys, Units, Rest] = rules.arguments();
        TextVar Small, Large;
        rules.rule("百 or 千 before 萬 or 億") = {
            Keys == list({Small, Large}, Rest),
            in_list(Small, {"百", "千"}),
            in_list(Large, {"萬", "億"}),
            commit,
            format_text(Units, "%s%s", {Small, Large}),
        };
        rules.rule("萬, 億 or 兆") = {begins_with_unit(Keys), Keys == cons(Units, Rest)};
    }
    {
        Rules<lower_ascii_sections> rules;
        auto [Keys, Word, Rest] = rules.arguments();
        TextVar A, Units, More, Unit;
        StrlistVar After, AfterUnits;
        IntVar Length;
        rules.rule("a number and its large units") = {
            Keys == cons(A, After),
            is_whole_number_key(A),
            large_units(After, Units, AfterUnits),
            commit,
            lower_ascii_sections(AfterUnits, More, Rest),
            format_text(Word, "%s%s%s", {A, Units, More}),
        };
        // 2億3萬5 is one number, 200,030,005: one digit alone after a later unit is the last of it,
        // where no unit or 多 goes on from it.
        rules.rule("a last digit") = {
            Keys == cons(A, Rest),
            is_whole_number_key(A),
            text_length(A, 1),
            number_ends_at(Rest),
            commit,
            Word == A,
        };
        // 1萬5千 is 15,000 and 2億3萬2百 200,030,200: a last number may count thousands or
        // hundreds in numerals.
        rules.rule("a last number and a small unit") = {
            Keys == list({A, Unit}, Rest),
            is_whole_number_key(A),
            in_list(Unit, {"千", "百"}),
            number_ends_at(Rest),
            commit,
            format_text(Word, "%s%s", {A, Unit}),
        };
        rules.rule("a last number") = {
            Keys == cons(A, Rest),
            is_whole_number_key(A),
            text_length(A, Length),
            Length >= 2,
            commit,
            Word == A,
        };
        rules.rule("no more") = {Word == "", Rest == Keys};
    }
    {
        Rules<get_num1> rules;
        auto [Keys, Numerator, Rest] = rules.arguments();
        TextVar A, B, More;
        StrlistVar After;
        IntVar Length;

        rules.rule("十 or 廿 and a digit") = {
            Keys == list({A, B}, After),
            in_list(A, {"十", "廿"}),
            in_list(B, one_to_nine()),
            commit,
            get_num1(cons(B, After), More, Rest),
            format_text(Numerator, "%s%s", {A, More}),
        };
        // 百分之零點八 is 0.8%.
        rules.rule("零 and 點") = {
            Keys == list({"零", "點"}, After),
            commit,
            get_num1(After, More, Rest),
            format_text(Numerator, "零點%s", {More}),
        };
        rules.rule("a digit and a unit or 點") = {
            Keys == list({A, B}, After),
            in_list(A, list({"十"}, one_to_nine())),
            in_list(B, {"點", "十", "百", "千"}),
            commit,
            get_num1(After, More, Rest),
            format_text(Numerator, "%s%s%s", {A, B, More}),
        };
        rules.rule("a digit") = {
            Keys == cons(A, Rest),
            in_list(A, list({"十"}, one_to_nine())),
            commit,
            Numerator == A,
        };
        rules.rule("a short ASCII number") = {
            Keys == cons(A, Rest),
            text_length(A, Length),
            Length < 6,
            text_real(A, _),
            commit,
            Numerator == A,
        };
        rules.rule("no numerator") = {Numerator == "", Rest == Keys};
    }
    {
        Rules<get_num2> rules;
        rules.stand_in(StandIn::replaces, "lexical/numbers/number_recognition.native.cpp");
        auto [Keys, Run, Rest] = rules.arguments();
        TextVar K;
        StrlistVar After;
        rules.rule("one more numeral") = {
            Keys == cons(K, After),
            in_list(K, numeral_keys()),
            commit,
            run_goes_on(K, After, Rest, Run),
        };
        // 二兆八千億: 兆 goes on a run, but begins none, as 兆頭 "omen" shows.
        rules.rule("兆 in the run") = {
            counts_trillions(Keys),
            commit,
            Keys == cons(K, After),
            run_goes_on(K, After, Rest, Run),
        };
        rules.rule("the run ends") = {Run == "", Rest == Keys};
    }
    {
        // 兆 begins no run, so the first key is a numeral.
        Rules<run_to_trillion> rules;
        rules.stand_in(StandIn::replaces, "lexical/numbers/number_recognition.native.cpp");
        auto [Keys, Part, Rest] = rules.arguments();
        TextVar K, More;
        StrlistVar After;
        rules.rule("a numeral first") = {
            Keys == cons(K, After),
            in_list(K, numeral_keys()),
            numerals_to_trillion(After, More, Rest),
            format_text(Part, "%s%s", {K, More}),
        };
    }
    {
        Rules<numerals_to_trillion> rules;
        auto [Keys, Part, Rest] = rules.arguments();
        TextVar K, More;
        StrlistVar After;
        rules.rule("兆 ends the part") = {counts_trillions(Keys), commit, Keys == cons(Part, Rest)};
        rules.rule("one more numeral") = {
            Keys == cons(K, After),
            in_list(K, numeral_keys()),
            commit,
            numerals_to_trillion(After, More, Rest),
            format_text(Part, "%s%s", {K, More}),
        };
    }
    {
        Rules<get_decimals> rules;
        auto [Keys, Digits, Rest] = rules.arguments();
        TextVar K, More;
        StrlistVar After;
        rules.rule("one more digit") = {
            Keys == cons(K, After),
            in_list(K, decimal_digits()),
            commit,
            get_decimals(After, More, Rest),
            format_text(Digits, "%s%s", {K, More}),
        };
        rules.rule("the digits end") = {Digits == "", Rest == Keys};
    }
    {
        Rules<decimal_end> rules;
        auto [Whole, Fraction, Rest] = rules.arguments();
        TextVar Key, Next, Form, More, Tail, HourDigits, Unit;
        StrlistVar After;
        IdiomLVar NumberIdioms, OwnIdioms;
        IntVar HourValue;
        // 一點一滴 "bit by bit" is a word of 一's own, which begins with 點 and a digit and reaches
        // as far as the digits, or to the key after them; 一點一四滴 is none.
        rules.rule("a word of the numeral's own to the next key") = {
            Rest == cons(Key, _),
            format_text(Tail, "點%s%s", {Fraction, Key}),
            own_word_reaches(Whole, Fraction, Tail),
            commit,
            fail,
        };
        rules.rule("a word of the numeral's own to the end") = {
            Rest == nil,
            format_text(Tail, "點%s", {Fraction}),
            own_word_reaches(Whole, Fraction, Tail),
            commit,
            fail,
        };
        rules.rule("nothing after it") = {Rest == nil, commit};
        rules.rule("a mark or Latin after it") = {Rest == cons(Key, _), !holds_chinese(Key), commit};
        // 三點五分 is five past three; 三點五分鐘 is three and a half minutes, and 九十五點五分
        // 95.5 points, as no hour is past 24.
        rules.rule("minutes of a time of day") = {
            Rest == cons<Strlist>("分", _),
            !all({Rest == list<Strlist>({"分", Next}, _), Next == "鐘"}),
            change_num1("十", Whole, "", HourDigits),
            text_int(HourDigits, HourValue),
            HourValue <= 24,
            commit,
            fail,
        };
        // 八點一下課: 一 before a verb is "as soon as".
        rules.rule("一 before a verb") = {
            Fraction == "一",
            Rest == cons(Key, _),
            in_list(Key, {"下", "回"}),
            commit,
            fail,
        };
        // 他三點一個人去了 "at 3 o'clock, alone": a word of 一's own of three characters or more,
        // 一個人 or 一下子, begins at the 一; 三點一公里 and 三點一分鐘 keep a unit after it.
        rules.rule("一 beginning a longer word of its own") = {
            Fraction == "一",
            lookupnum("一", OwnIdioms),
            longer_own_word(Rest, OwnIdioms, Form),
            !once({
                reserved_entry("num_idiom", _, NumberIdioms),
                member1_idiom(id(Unit, _), NumberIdioms),
                Unit == Form,
            }),
            commit,
            fail,
        };
        // A unit, a measure word, 倍 or a span of time, each an idiom of every number whose first
        // two keys are the next two; the idioms of 點 itself are the times of day. 千米 is a unit,
        // where 三十分 and 十分 hold no decimal.
        rules.rule("a unit or a measure word") = {
            Rest == cons(Key, After),
            Key != "點",
            once({
                reserved_entry("num_idiom", _, NumberIdioms),
                member1_idiom(id(Form, _), NumberIdioms),
                text_join(Key, More, Form),
                !all({More != "", !all({After == cons(Next, _), text_join(Next, _, More)})}),
            }),
            commit,
        };
        rules.rule("a numeral after it") = {Rest == cons(Key, _), in_list(Key, numeral_keys()), commit, fail};
        rules.rule("after 零") = {Whole == "零", commit};
        // 二點五兆瓦 "2.5 megawatts": 兆 is a unit either way.
        rules.rule("兆 after it") = {Rest == cons<Strlist>("兆", _)};
    }
    {
        // An idiom at a call, so that the idioms from one on are a call of their own: those of a
        // long merge that begin with another character are passed at once in the normal build.
        Rules<own_word_within> rules;
        rules.stand_in(StandIn::answers_first, "lexical/numbers/number_words.native.cpp");
        auto [Opening, Tail, Idioms] = rules.arguments();
        TextVar Form;
        IdiomLVar More;
        rules.rule("this idiom") = {
            Idioms == cons(id(Form, _), _),
            text_join(Opening, _, Form),
            text_join(Form, _, Tail),
            commit,
        };
        rules.rule("a later idiom") = {Idioms == cons(_, More), own_word_within(Opening, Tail, More)};
    }
    {
        Rules<longer_own_word> rules;
        rules.stand_in(StandIn::answers_first, "lexical/numbers/number_words.native.cpp");
        auto [Keys, Idioms, Form] = rules.arguments();
        IntVar Length;
        IdiomLVar More;
        rules.rule("this idiom") = {
            Idioms == cons(id(Form, _), _),
            text_length(Form, Length),
            Length >= 4,
            eqq_word(1, Keys, Form, _, _, _),
            commit,
        };
        rules.rule("a later idiom") = {Idioms == cons(_, More), longer_own_word(Keys, More, Form)};
    }
    {
        Rules<get_num3> rules;
        auto [Denominator, Numerator, Word] = rules.arguments();
        rules.rule("the fraction word") = {format_text(Word, "%s分之%s", {Denominator, Numerator})};
    }
    {
        Rules<num_constraint> rules;
        auto [Word, Rest] = rules.arguments();
        rules.rule("零件 is a part") = {Word == "零", Rest == cons<Strlist>("件", _), commit, fail};
        rules.rule("百分之多 is no percentage") = {
            Word == "百分之", Rest == cons<Strlist>("多", _), commit, fail};
        rules.rule("a number") = {};
    }
}

void add_tests() {
    {
        Rules<is_num> rules;
        rules.stand_in(StandIn::replaces, "lexical/numbers/number_words.native.cpp");
        auto [Text] = rules.arguments();
        TextVar Token, After;
        rules.rule("nothing left") = {!first_token(Text, _, _), commit};
        rules.rule("a comma, point or percent sign") = {
            first_token(Text, Token, After),
            in_list(Token, {",", ".", "%"}),
            commit,
            is_num(After),
        };
        // 1e5 is no number here.
        rules.rule("a number") = {
            first_token(Text, Token, After),
            holds_no_e(Token),
            text_real(Token, _),
            is_num(After),
        };
    }
    {
        Rules<is_eng_char> rules;
        auto [Byte] = rules.arguments();
        rules.rule("a small letter") = {Byte >= 'a', Byte <= 'z'};
        rules.rule("a capital") = {Byte >= 'A', Byte <= 'Z'};
    }
}

void add_number_idioms() {
    {
        Rules<lookupnum> rules;
        auto [Key, Idioms] = rules.arguments();
        rules.rule("the key's entry") = {lookupdic(Key, _, Idioms), commit};
        rules.rule("no entry") = {Idioms == nil};
    }
    {
        Rules<assert_idiom_list> rules;
        rules.stand_in(StandIn::replaces, "lexical/numbers/number_words.native.cpp");
        auto [Idioms, New, Out] = rules.arguments();
        IdiomVar First;
        IdiomLVar More, Inserted;
        rules.rule("none to insert") = {New == nil, Out == Idioms};
        rules.rule("insert the first") = {
            New == cons(First, More),
            assert_idiom(Idioms, First, Inserted),
            assert_idiom_list(Inserted, More, Out),
        };
    }
    {
        Rules<unit_idiom_from> rules;
        auto [Idioms, Key] = rules.arguments();
        TextVar Form;
        IdiomLVar More;
        rules.rule("this idiom") = {
            Idioms == cons(id(Form, _), _),
            text_join(Key, _, Form),
            !in_list(
                Key,
                {"多", "餘", "來", "左", "折", "比", "點", "時", "成", "月", "日", "號", "年", "樓", "層"}),
        };
        rules.rule("a later idiom") = {Idioms == cons(_, More), unit_idiom_from(More, Key)};
    }
    {
        Rules<assert_idiom> rules;
        rules.stand_in(StandIn::replaces, "lexical/numbers/number_words.native.cpp");
        auto [Idioms, New, Out] = rules.arguments();
        TextVar Form, OtherForm;
        IdiomVar Other;
        IdiomLVar More, Inserted;
        IntVar Length, OtherLength;
        rules.rule("at the end") = {Idioms == nil, commit, Out == cons<IdiomL>(New, nil)};
        // New lands before existing idioms of its own length.
        rules.rule("before a form that is not longer") = {
            Idioms == cons(id(OtherForm, _), _),
            New == id(Form, _),
            text_length(Form, Length),
            text_length(OtherForm, OtherLength),
            OtherLength <= Length,
            commit,
            Out == cons(New, Idioms),
        };
        rules.rule("after a longer form") = {
            Idioms == cons(Other, More),
            assert_idiom(More, New, Inserted),
            Out == cons(Other, Inserted),
        };
    }
}

}  // namespace

void define_numbers() {
    add_recognition();
    add_tests();
    add_number_idioms();
    define_number_english();
}

}  // namespace talmo::lexical
