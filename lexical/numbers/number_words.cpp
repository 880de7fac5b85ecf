// Number expressions at the front of the keys: 三萬五千, 5百萬, 三分之二, 三四, 50%; the numeric
// test of ASCII text; and the idioms that number words take.
#include "lexical/numbers/numbers.h"
#include "lexical/segmentation/segmentation.h"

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

Step holds_no_e(const Term<Text>& token) {
    return all({!find_byte(token, 'e', _), !find_byte(token, 'E', _)});
}

// An ASCII number key: 35, 3.5, 1,000, 50%.
Step is_number_key(const Term<Text>& key) { return all({!in_list(key, {",", ".", "%"}), is_num(key)}); }

void add_recognition() {
    {
        Rules<get_num> rules;
        rules.stand_in(StandIn::answers_first, "lexical/numbers/number_recognition.native.cpp");
        auto [Keys, Word, Rest] = rules.arguments();
        TextVar A, B, C, Units, Numerator, DA, DB;
        IntVar VA, VB;
        StrlistVar After;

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
        rules.rule("an ASCII number") = {Keys == cons(A, Rest), is_number_key(A), commit, Word == A};
        // 三分之二; without a numerator (百分之幾) the word is 百分之, which no rule converts.
        rules.rule("a fraction") = {
            Keys == list({A, "分", "之"}, After),
            in_list(A, {"二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千", "萬"}),
            get_num1(After, Numerator, Rest),
            get_num3(A, Numerator, Word),
            commit,
        };
        // 一百二十點五 gives 一百二十: 點 never joins the run.
        rules.rule("a run of numerals") = {
            Keys == cons(A, After),
            in_list(A, numeral_keys()),
            get_num2(After, B, Rest),
            format_text(Word, "%s%s", {A, B}),
            commit,
        };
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
        TextVar K, More;
        StrlistVar After;
        rules.rule("one more numeral") = {
            Keys == cons(K, After),
            in_list(K, numeral_keys()),
            commit,
            get_num2(After, More, Rest),
            format_text(Run, "%s%s", {K, More}),
        };
        rules.rule("the run ends") = {Run == "", Rest == Keys};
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
