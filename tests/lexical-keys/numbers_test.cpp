// Number words: recognised at the front of the keys, and turned into English.
#include "engine/machine/terms.h"
#include "tests/lexical-keys/lexical_fixture.h"

namespace talmo::natives::bvek {
bool change_num1_quick(Machine& m, Value* args, std::uint32_t given);
bool change_num_quick(Machine& m, Value* args, std::uint32_t given);
bool assert_idiom(Machine& m, Value* args, std::uint32_t given);
bool assert_idiom_list(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

class Numbers : public LexicalFixture {
protected:
    void SetUp() override { dictionary("書\tnoun\tbook\n"); }

    // The word that get_num takes from the keys, "|" and the keys it leaves; the same from a
    // rule, which the optimized build may settle without running the rules.
    std::string recognised(const Strings& key_list) {
        const std::string by_rules = recognised_by("get_num", key_list);
        EXPECT_EQ(recognised_by("number_from_a_rule", key_list), by_rules);
        return by_rules;
    }
    std::string recognised_by(const char* relation, const Strings& key_list) {
        std::vector<Value> args{strlist(key_list), 0, 0};
        if (!run(relation, args)) return fails;
        std::string out = utf8(args[1]) + "|";
        for (const std::string& key : strings(args[2])) out += key + " ";
        return out;
    }
    bool allowed(std::string_view word, const Strings& rest) {
        std::vector<Value> args{text(word), strlist(rest)};
        return run("num_constraint", args);
    }
    // An idiom of the form, and a list of such; the forms of a list of idioms, each followed by a
    // blank.
    Value idiom(std::string_view form) {
        WorkingMemory& memory = machine().memory();
        const Value made = memory.new_compound(alt_id, 2);
        memory.words(made)[1] = text(form);
        memory.words(made)[2] = nil_value;
        return made;
    }
    Value idioms(const Strings& forms) {
        std::vector<Value> elements;
        for (const std::string& form : forms) elements.push_back(idiom(form));
        return build_list(machine().memory(), elements);
    }
    std::string forms(Value list) {
        const Heap& heap = machine().heap();
        std::string out;
        for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            out += utf8(heap.argument(heap.argument(list, 0), 0)) + " ";
        return out;
    }
};

TEST_F(Numbers, TheNumberAtTheFrontOfTheKeys) {
    struct Case {
        Strings keys;
        const char* expected;
    };
    const Case cases[] = {
        {{"三", "萬", "五", "千", "個"}, "三萬五千|個 "},
        // 兆 goes on a run of numerals but begins none, and before a unit of measure it is mega.
        {{"二", "兆", "八", "千", "億", "元"}, "二兆八千億|元 "},
        {{"5", "兆", "元"}, "5兆|元 "},
        {{"五", "兆", "瓦"}, "五|兆 瓦 "},
        {{"5", "兆", "赫"}, "5|兆 赫 "},
        {{"兆", "頭"}, fails},
        // A numeral, 點 and digits are a decimal at the end of the keys, before a mark or Latin,
        // after 零, and before 萬, 億 or 兆; the units and measure words that make one come from
        // the dictionary, which holds none here. Otherwise 點 joins no run: a time of day.
        {{"一", "百", "二", "十", "點", "五"}, "一百二十點五|"},
        {{"三", "點", "一", "四", ","}, "三點一四|, "},
        {{"三", "點", "五", "km"}, "三點五|km "},
        {{"零", "點", "零", "五", "書"}, "零點零五|書 "},
        {{"三", "點", "五", "億", "元"}, "三點五億|元 "},
        {{"兩", "點", "五", "萬"}, "兩點五萬|"},
        {{"二", "點", "五", "兆", "瓦"}, "二點五|兆 瓦 "},
        {{"三", "點", "五", "書"}, "三|點 五 書 "},
        {{"八", "點", "三", "十", "分"}, "八|點 三 十 分 "},
        {{"零", "點", "三", "十", "分"}, "零|點 三 十 分 "},
        {{"三", "點", "五", "分"}, "三|點 五 分 "},
        {{"零", "點", "五", "分"}, "零|點 五 分 "},
        {{"八", "點", "半"}, "八|點 半 "},
        {{"零", "點"}, "零|點 "},
        {{"八", "點", "一", "下", "課"}, "八|點 一 下 課 "},
        {{"三", "^", "四", "本"}, "三四|本 "},
        // Only a rising pair is "3 or 4": 五^三 leaves 五 alone.
        {{"五", "^", "三"}, "五|^ 三 "},
        {{"五", ",", "三"}, "五|, 三 "},
        {{"三", ",", "四"}, "三四|"},
        {{"九", ",", "十"}, "九|, 十 "},
        {{"5", "百", "萬", "元"}, "5百萬|元 "},
        {{"5", "萬", "元"}, "5萬|元 "},
        {{"3.5", "元"}, "3.5|元 "},
        {{"1,000,000"}, "1,000,000|"},
        {{"三", "分", "之", "二", "人"}, "三分之二|人 "},
        {{"百", "分", "之", "三", "點", "五"}, "百分之三點五|"},
        {{"百", "分", "之", "幾"}, "百分之|幾 "},
        {{"兩", "百"}, "兩百|"},
        {{",", "5"}, fails},
        {{"書"}, fails},
        {{}, fails},
        // A key of characters that is no numeral, before numerals; and an empty key, which is an
        // ASCII number of nothing.
        {{"書", "三"}, fails},
        {{"十二", "三"}, fails},
        {{"零件"}, fails},
        {{"", "三"}, "|三 "},
        {{" 三", "四"}, fails},
    };
    for (const Case& c : cases) EXPECT_EQ(recognised(c.keys), c.expected) << c.expected;
    // Each numeral begins a run of numerals, whichever way the call is made.
    for (const char* numeral : {"零",
                                "一",
                                "二",
                                "三",
                                "四",
                                "五",
                                "六",
                                "七",
                                "八",
                                "九",
                                "十",
                                "廿",
                                "百",
                                "千",
                                "萬",
                                "億",
                                "兩"}) {
        EXPECT_NE(recognised({numeral, "個"}), fails) << numeral;
    }
}

// The run of numerals after a first numeral: the same from the rules and, in the optimized build,
// from one walk in C++. A run that no rule converts (零萬 again and again) fails as a number at
// each of its keys and is read again from there, so each reading must take calls that do not grow
// with the run: twice the run takes about twice the calls, where a call for each key read, and the
// rules' walk over each longer word, took some three and a half times as many.
TEST_F(Numbers, ARunOfNumeralsIsReadInOneWalk) {
    const struct {
        Strings keys;
        const char* expected;
    } cases[] = {
        {{"三", "萬", "五", "個"}, "三萬五|個 "},
        {{"零", "億", "二"}, "零億二|"},
        {{"三", "點", "五"}, "三|點 五 "},
        {{"三", "兆", "五", "億"}, "三兆五億|"},
        {{"三", "兆", "瓦"}, "三|兆 瓦 "},
        {{"三", "兆"}, "三兆|"},
        {{"書", "三"}, "|書 三 "},
        {{"三四", "五"}, "|三四 五 "},
        {{"", "三"}, "| 三 "},
        {{}, "|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recognised_by("get_num2", c.keys), c.expected) << c.expected;
        if (!reference_build) {
            EXPECT_EQ(recognised_by("get_num2/native", c.keys), c.expected) << c.expected;
        }
    }
    std::uint64_t calls[2] = {};
    for (int i = 0; i < 2; ++i) {
        std::string run;
        for (int n = 0; n < 60 * (i + 1); ++n) run += "零萬";
        const std::uint64_t before = machine().calls();
        // No key is a number word where the dictionary holds no idioms of numbers.
        EXPECT_EQ(words(run).size(), 120u * (i + 1));
        calls[i] = machine().calls() - before;
    }
    if (!reference_build) {
        EXPECT_LT(calls[1], 9 * calls[0] / 4) << calls[0] << " then " << calls[1];
    }
}

// A run that is no number as a whole is read up to its first 兆 where that part is one: the part
// ends with that 兆, and the run begins with a numeral.
TEST_F(Numbers, ThePartOfARunUpToItsFirstTrillion) {
    const struct {
        Strings keys;
        const char* expected;
    } cases[] = {
        {{"一", "十", "兆", "一", "十", "兆"}, "一十兆|一 十 兆 "},
        {{"二", "兆", "萬", "二", "兆"}, "二兆|萬 二 兆 "},
        {{"萬", "二", "兆", "零"}, "萬二兆|零 "},
        {{"三", "兆", "瓦"}, fails},
        {{"三", "萬", "五", "個"}, fails},
        {{"兆", "一", "兆"}, fails},
        {{"書", "三", "兆"}, fails},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recognised_by("run_to_trillion", c.keys), c.expected) << c.expected;
        if (!reference_build) {
            EXPECT_EQ(recognised_by("run_to_trillion/native", c.keys), c.expected) << c.expected;
        }
    }
    // A long run, which the optimized build keeps with the places of its 兆.
    Strings long_run;
    std::string part;
    for (int n = 0; n < 12; ++n) {
        long_run.insert(long_run.end(), {"零", "萬"});
        part += "零萬";
    }
    long_run.insert(long_run.end(), {"一", "十", "兆", "五", "兆"});
    const std::string expected = part + "一十兆|五 兆 ";
    EXPECT_EQ(recognised_by("run_to_trillion", long_run), expected);
    if (!reference_build) {
        EXPECT_EQ(recognised_by("run_to_trillion/native", long_run), expected);
    }
}

TEST_F(Numbers, WordsThatAreNoNumbersBeforeTheirNextKey) {
    EXPECT_FALSE(allowed("零", {"件"}));
    EXPECT_TRUE(allowed("零", {"個"}));
    EXPECT_FALSE(allowed("百分之", {"多"}));
    EXPECT_TRUE(allowed("百分之五", {"多"}));
    EXPECT_TRUE(allowed("三", {}));
}

// A key that is a number in ASCII: numbers without an exponent letter, commas, points and percent
// signs, token by token. The optimized build tells it in C++ at every call from a rule.
TEST_F(Numbers, AsciiNumberKeysTheSameInCpp) {
    struct Case {
        const char* text;
        bool number;
    };
    const Case cases[] = {
        {"", true},
        {"  ", true},
        {"35", true},
        {"3.5", true},
        {"1,000", true},
        {"50%", true},
        {",.%", true},
        {"3 5", true},
        {"1e5", false},
        {"5E", false},
        {"abc", false},
        {"三", false},
        {"3三", false},
        {"3,a", false},
        {"inf", true},
        {"Infinity", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Value> args{text(c.text)};
        EXPECT_EQ(run("is_num", args), c.number);
        if (!reference_build) {
            EXPECT_EQ(run("is_num/native", args), c.number);
        }
    }
}

TEST_F(Numbers, EnglishOfNumberWords) {
    struct Case {
        int flag;
        const char* word;
        const char* english;
    };
    const Case cases[] = {
        {0, "三萬五千", "thirty-five thousand"},
        {0, "一百二十", "120"},
        {0, "一百二十點五", "120.5"},
        {0, "三十億", "three billion"},
        {0, "一百萬", "one million"},
        {0, "五百萬", "five million"},
        {0, "十萬", "one hundred thousand"},
        {0, "105000", "one hundred and five thousand"},
        {0, "110000", "one hundred and ten thousand"},
        {0, "一萬零五百", "10,500"},
        {0, "一億零五百萬", "one hundred and five million"},
        // 萬 multiplies the whole 一百零五, and 億 the whole 三千零二.
        {0, "一百零五萬", "1,050,000"},
        {0, "一千零五萬零三", "10,050,003"},
        {0, "三千零二億", "300,200,000,000"},
        {0, "一千零五", "1005"},
        {0, "三百五", "350"},
        {0, "一萬五", "fifteen thousand"},
        {0, "零", "0"},
        {0, "兩", "two"},
        {0, "兩百", "200"},
        {0, "十五", "15"},
        {0, "三四", "3 or 4"},
        {1, "三四", "34"},
        {0, "二二", "22"},
        {0, "四三", "43"},
        // A unit after a rising pair multiplies each numeral, also where a year is asked for;
        // a falling pair stays one number.
        {0, "三四十", "30 or 40"},
        {1, "三四十", "30 or 40"},
        {0, "四五百", "400 or 500"},
        {0, "七八千", "7000 or 8000"},
        {0, "兩三萬", "20,000 or 30,000"},
        {0, "三四十萬", "300,000 or 400,000"},
        {0, "一二百萬", "1,000,000 or 2,000,000"},
        {0, "四三十", "430"},
        {0, "三十四", "34"},
        {0, "四百五十", "450"},
        {1, "一九九五", "1995"},
        {0, "一九九五", "1995"},
        {0, "三分之二", "2/3"},
        {0, "三分之兩", "two/3"},
        {0, "千分之五", "0.5%"},
        {0, "萬分之五", "0.05%"},
        {0, "千分之十五", "1.5%"},
        {0, "百分之五十", "50%"},
        {0, "百分之三點五", "3.5%"},
        {0, "十分之一", "1/10"},
        {0, "1234", "1234"},
        {0, "12345", "12,345"},
        {0, "1234.5", "1,234.5"},
        {0, "1000000", "one million"},
        {0, "1,000,000,000,000", "one trillion"},
        {0, "1,000,000,000,000,000", "1,000,000,000,000,000"},
        // 兆 is 10^12.
        {0, "五兆", "five trillion"},
        {0, "5兆", "five trillion"},
        {0, "二兆八千億", "2,800,000,000,000"},
        {0, "一兆零五百萬", "1,000,005,000,000"},
        {0, "一百零五兆", "one hundred and five trillion"},
        // Each section up to 萬, 億 or 兆 fills the places its unit leaves to it.
        {0, "五十萬六千六百五十四", "506,654"},
        {0, "三十萬八千", "three hundred and eight thousand"},
        {0, "七千三百萬五千七百九十五", "73,005,795"},
        {0, "五千六百六十兆一千二百六十四億四千五百九十九萬六千四百三十七", "5,660,126,445,996,437"},
        {0, "一兆一億一萬零一", "1,000,100,010,001"},
        {0, "一兆一億一萬一", "1,000,100,010,001"},  // a digit alone after a later unit is itself
        {0, "二億五千", "200,005,000"},
        {0, "一萬零十", "10,010"},
        {0, "一萬億", "one trillion"},
        {0, "三億五", "three hundred and fifty million"},
        {0, "76億702", "7,600,000,702"},
        {0, "61萬4250", "614,250"},
        {0, "1兆2億3萬", "1,000,200,030,000"},
        {0, "一億二兆", fails},
        {0, "千萬", fails},
        {0, "九五九五十五零億二", fails},
        // Rough amounts: two numbers, or more than the count of a unit.
        {0, "十一二萬", "110,000 or 120,000"},
        {0, "兩千多萬", "more than twenty million"},
        {0, "30多萬", "more than three hundred thousand"},
        {0, "十幾萬", "more than one hundred thousand"},
        {0, "兩萬幾千", "more than twenty thousand"},
        // A unit after the decimal part moves the point.
        {0, "三點五億", "three hundred and fifty million"},
        {0, "零點五萬", "5000"},
        {0, "二點五兆", "2,500,000,000,000"},
        {0, "零點八", "0.8"},
        {0, "5萬", "fifty thousand"},
        {0, "5.5萬", "fifty-five thousand"},
        {0, "1.25萬", "12,500"},
        {0, "0.5百萬", "five hundred thousand"},
        {0, "50%", "50%"},
        // Read digit by digit, 零 is the digit 0.
        {1, "二零零四", "2004"},
        {0, "三點零五", "3.05"},
        // A fraction needs a numerator; 分之三 and a word that is no number convert to nothing.
        {0, "百分之", fails},
        {0, "分之三", fails},
        {0, "書", fails},
    };
    for (const Case& c : cases) EXPECT_EQ(number_english(c.flag, c.word), c.english) << c.word;
}

TEST_F(Numbers, DigitsAndCommasOnTheWay) {
    struct Case {
        const char* relation;
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"add_comma", "3000000000", "3,000,000,000"},
        {"add_comma", "120", "120"},
        {"add_comma", "1234", "1234"},
        {"add_comma", "35000", "35,000"},
        {"add_comma", "3.5", "3.5"},
        {"num_form_change", "3,000,000,000", "three billion"},
        {"num_form_change", "1,000", "one thousand"},
        {"num_form_change", "1,500", "1,500"},
        {"num_form_change1", "7", "seven"},
        {"num_form_change1", "12", "twelve"},
        {"num_form_change1", "40", "forty"},
        {"num_form_change1", "300", "three-hundred"},
        {"num_form_change1", "045", "forty-five"},
        {"num_form_change1", "1234", fails},
    };
    for (const Case& c : cases) EXPECT_EQ(text_to_text(c.relation, c.input), c.output) << c.input;

    std::vector<Value> args{text("十"), text("一億零五百萬"), text(""), 0};
    ASSERT_TRUE(run("change_num1", args));
    EXPECT_EQ(utf8(args[3]), "105000000");
}

// The digits of a word of numerals under the unit before it (Prev) and after the digits read so
// far (Acc), by every rule of the walk. The optimized build reads a word of Chinese characters
// alone in C++ at a call from a rule: the same digits, and a failure where the rules fail.
TEST_F(Numbers, DigitsOfNumeralsTheSameInCpp) {
    struct Case {
        const char* prev;
        const char* word;
        const char* acc;
        const char* digits;  // nullptr: left to the rules
    };
    const Case cases[] = {
        {"十", "三萬五千", "", "35000"},
        {"十", "一百二十", "", "120"},
        {"十", "三百五", "", "350"},
        {"千", "五", "3", "3500"},     // a last digit under its unit
        {"十", "百", "", "100"},       // a unit alone
        {"十", "百", "3", "3000"},     // a last unit after digits
        {"十", "十萬", "", "100000"},  // 十 as 10 before a unit
        {"十", "十五", "", "15"},      // 十 as the figure 1
        {"十", "廿五", "", "25"},
        {"十", "卅", "4", "430"},        // a last ten
        {"十", "", "12", "120"},         // the end after a unit
        {"十", "二零零四", "", "2004"},  // 零 as a digit under 十
        {"十", "零", "", "0"},
        {"十", "一萬零五百", "", "10500"},    // 零 after a unit
        {"十", "一百零五萬", "", "1050000"},  // 零 inside a section of 萬
        {"十", "一千零五萬零三", "", "10050003"},
        {"十", "三千零二億", "", "300200000000"},  // 零 inside a section of 億
        {"十", "一億零五百萬", "", "105000000"},   // 億 has too many zeros for a section of 萬
        {"十", "二兆八千億", "", "2800000000000"},
        {"十", "一兆零五百萬", "", "1000005000000"},
        {"十", "一百零五兆", "", "105000000000000"},  // 零 inside a section of 兆
        {"十", "兆", "", "1000000000000"},
        // Sections of large units, each filling the places under its unit.
        {"十", "五十萬六千六百五十四", "", "506654"},
        {"十", "一兆一億一萬零一", "", "1000100010001"},
        {"十", "一兆一億一萬一", "", "1000100010001"},
        {"十", "一兆零五", "", "1000000000005"},
        {"十", "三億五", "", "350000000"},  // one digit alone after the first unit
        {"十", "一萬萬", "", "100000000"},
        {"十", "七億兆", "", "700000000000000000000"},  // two large units multiply
        {"十", "三億萬五千", "", "3000000005000"},
        {"十", "一萬零十", "", "10010"},
        {"十", "一萬一萬", "", fails},        // a unit no smaller than the one before
        {"十", "一萬一二三四五", "", fails},  // more digits than places
        {"十", "九五九五十五零億二", "", fails},
        {"十", "千萬", "", fails},  // 千 alone first: no number
        {"書", "五", "", fails},    // no zeros of that unit
        {"書", "", "1", fails},
        {"十", "萬萬", "", fails},  // a unit before more numerals
        {"十", "零百零", "", fails},
        {"十", "三個", "", fails},  // a character that is no numeral, wherever it is
        {"十", "個", "", fails},
        {"十", "一百零五個萬", "", fails},
        // A word of more than 256 characters: a failure within as many keys is told in C++, the
        // rest is left to the rules.
        {"十",
         "萬萬一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一",
         "",
         fails},
        {"十",
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一",
         "",
         nullptr},
        // 零 inside a section of 萬 in a long word, whose second 萬 the walk fails at.
        {"十",
         "一百零五萬萬一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一"
         "一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一一",
         "",
         fails},
        {"十", "5萬", "", nullptr},  // ASCII, blanks and odd bytes are left to the rules
        {"十", "三 ", "", nullptr},
        {"十", " 三", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::vector<Value> by_rules{text(c.prev), text(c.word), text(c.acc), 0}, in_cpp = by_rules;
        const bool found = run("change_num1", by_rules);
        if (c.digits != nullptr) {
            EXPECT_EQ(found ? utf8(by_rules[3]) : fails, c.digits);
        }
        if (reference_build) continue;
        machine().forget_quick_call();
        const bool settled = natives::bvek::change_num1_quick(machine(), in_cpp.data(), 0b0111);
        EXPECT_EQ(settled || machine().quick_call_failed(), c.digits != nullptr);
        if (c.digits == nullptr) continue;
        EXPECT_EQ(settled, found);
        if (settled) {
            EXPECT_EQ(utf8(in_cpp[3]), utf8(by_rules[3]));
        }
    }
}

// A word of characters whose first is no numeral and no 點 has no English as a number, and nor has
// one of more than four characters with no 點 and no fraction whose digits are none (零萬零萬); the
// optimized build says so in C++ at a call from a rule. Any other word with a numeral or 點 first
// (點五 is 0.5), and any word with ASCII or blanks, is left to the rules.
TEST_F(Numbers, WordsThatBeginWithNoNumeralHaveNoNumberEnglish) {
    struct Case {
        const char* word;
        bool settled;
    };
    const Case cases[] = {
        {"我", true},
        {"這個", true},
        {"個點五", true},
        {"書三", true},
        {"零萬零萬零", true},
        {"三萬五千萬萬", true},
        {"點五", false},
        {"三萬五千", false},
        {"一二三四五", false},
        {"三萬五千零五", false},
        {"三分之二萬萬", false},
        {"三萬萬點五", false},
        {"一", false},
        {"兩", false},
        {"三四", false},
        {"零", false},
        {"廿", false},
        {"5", false},
        {"", false},
        {"我 ", false},
        {"a三", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        if (c.settled) {
            EXPECT_EQ(number_english(0, c.word), fails);
        }
        if (reference_build) continue;
        std::vector<Value> args{0, text(c.word), 0};
        machine().forget_quick_call();
        EXPECT_FALSE(natives::bvek::change_num_quick(machine(), args.data(), 0b011));
        EXPECT_EQ(machine().quick_call_failed(), c.settled);
    }
}

// A run of numerals that no rule converts is asked about at each of its keys, each time as the
// rest of the run, and the optimized build tells a rest from what it found of the whole word: a
// rest holds 點, or a byte that is no character, only where it holds one from its own first key
// on. Each rest is settled as the rule says, asked after the longer rest before it as in the run,
// or after the shorter one, which tells the optimized build nothing of it.
TEST_F(Numbers, EachRestOfALongRunIsToldByItself) {
    // ASCII first, then 點 and, after it, a character that is no numeral: the keys of the word.
    std::vector<std::string> keys = {"a", "b"};
    const auto add = [&](std::vector<std::string> more, int times) {
        for (int i = 0; i < times; ++i) keys.insert(keys.end(), more.begin(), more.end());
    };
    add({"零", "萬"}, 20);
    add({"點", "五"}, 1);
    add({"零", "萬"}, 20);
    add({"書"}, 1);
    add({"零", "萬"}, 20);
    struct Rest {
        std::string word;
        bool settled;
    };
    std::vector<Rest> rests;
    for (std::size_t from = 0; from < keys.size(); ++from) {
        std::string word;
        bool ascii = false, point = false;
        for (std::size_t at = from; at < keys.size(); ++at) {
            word += keys[at];
            ascii = ascii || keys[at].size() == 1;
            point = point || keys[at] == "點";
        }
        // No number begins with 書; a word of more than four numerals with no 點 is a whole number
        // or none, and these are none, as 零萬 is no number, nor is anything with 書 in it or 萬
        // before a numeral. Words with ASCII or 點 first or in them, or of four characters or
        // fewer, are left to the rules.
        const bool settled =
            !ascii && keys[from] != "點" && (keys[from] == "書" || (keys.size() - from > 4 && !point));
        rests.push_back({word, settled});
    }
    for (bool longest_first : {true, false}) {
        for (std::size_t i = 0; i < rests.size(); ++i) {
            const Rest& rest = rests[longest_first ? i : rests.size() - 1 - i];
            SCOPED_TRACE(rest.word);
            if (rest.settled) {
                EXPECT_EQ(number_english(0, rest.word), fails);
            }
            if (reference_build) continue;
            std::vector<Value> args{0, text(rest.word), 0};
            machine().forget_quick_call();
            EXPECT_FALSE(natives::bvek::change_num_quick(machine(), args.data(), 0b011));
            EXPECT_EQ(machine().quick_call_failed(), rest.settled);
        }
    }
}

// A number's own idiom goes into the idioms that follow every number before the first form that is
// not longer than its own (a tie goes in front), or at the end. The optimized build does it in C++
// at every call: the same list, whose cells after the new idiom are the old ones.
TEST_F(Numbers, AnOwnIdiomGoesInByTheLengthOfItsForm) {
    struct Case {
        Strings idioms;
        const char* fresh;
        const char* out;
    };
    const Case cases[] = {
        {{}, "年", "年 "},
        {{"月11日", "年", "個"}, "週", "月11日 週 年 個 "},  // before the first of its length
        {{"年", "個"}, "月份", "月份 年 個 "},               // longer than all
        {{"月份", "年度"}, "個", "月份 年度 個 "},           // shorter than all: at the end
        {{"月份", "年"}, "年度", "年度 月份 年 "},           // a tie goes in front of the old one
        {{"點", "百"}, "號", "號 點 百 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fresh);
        std::vector<Value> by_rules{idioms(c.idioms), idiom(c.fresh), 0}, in_cpp = by_rules;
        ASSERT_TRUE(run("assert_idiom", by_rules));
        EXPECT_EQ(forms(by_rules[2]), c.out);
        if (reference_build) continue;
        ASSERT_TRUE(natives::bvek::assert_idiom(machine(), in_cpp.data(), 0b011));
        EXPECT_EQ(forms(in_cpp[2]), c.out);
        // The same idioms, and the old cells shared after the new one.
        const Heap& heap = machine().heap();
        for (Value a = in_cpp[2], b = by_rules[2]; heap.alternative(a) == alt_cons;
             a = heap.argument(a, 1), b = heap.argument(b, 1)) {
            EXPECT_EQ(heap.argument(a, 0), heap.argument(b, 0));
            if (heap.argument(a, 0) == in_cpp[1]) {
                EXPECT_EQ(heap.argument(a, 1), heap.argument(b, 1));
            }
        }
    }
}

// A word's own idioms go into every number's one after the other, each as assert_idiom puts it.
// The C++ version gives the same list, but makes only its cells up to the last idiom put in,
// where one insertion after the other would copy the front of the list again for each: the rest
// is the old list's own cells, as it is by the rules.
TEST_F(Numbers, AWordsOwnIdiomsGoInOneAfterTheOtherAndOnlyTheListThatComesOutIsMade) {
    struct Case {
        Strings idioms, own;
        const char* out;
        std::size_t cells;  // that the C++ version makes
    };
    const Case cases[] = {
        {{"年"}, {}, "年 ", 0},
        {{}, {"年", "個"}, "個 年 ", 2},
        // Each goes before the first that is no longer, those put in before it included.
        {{"月11日", "年", "個"}, {"週", "號"}, "月11日 號 週 年 個 ", 3},
        {{"月份", "年"}, {"年度", "日", "月初"}, "月初 年度 月份 日 年 ", 4},
        {{"月份", "年度"}, {"個"}, "月份 年度 個 ", 3},
        // One put in before the last moves it on.
        {{"月份", "年度", "個"}, {"日", "月初"}, "月初 月份 年度 日 個 ", 4},
        // Old idioms out of order: each goes before the first that is no longer, wherever it is.
        {{"年", "月份"}, {"日"}, "日 年 月份 ", 1},
        {{"年", "月份"}, {"月初", "日"}, "月初 日 年 月份 ", 2},
    };
    const Heap& heap = machine().heap();
    WorkingMemory& memory = machine().memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        std::vector<Value> by_rules{idioms(c.idioms), idioms(c.own), 0}, in_cpp = by_rules;
        ASSERT_TRUE(run("assert_idiom_list", by_rules));
        EXPECT_EQ(forms(by_rules[2]), c.out);
        if (reference_build) continue;
        const std::uint32_t top = memory.top();
        ASSERT_TRUE(natives::bvek::assert_idiom_list(machine(), in_cpp.data(), 0b011));
        EXPECT_EQ(forms(in_cpp[2]), c.out);
        EXPECT_EQ(memory.top() - top, 12 * c.cells);
        // Past the cells made, both are the old list's cells.
        Value a = in_cpp[2], b = by_rules[2];
        for (std::size_t i = 0; i < c.cells; ++i) a = heap.argument(a, 1), b = heap.argument(b, 1);
        EXPECT_EQ(a, b);
    }
}

}  // namespace
}  // namespace talmo::testing
