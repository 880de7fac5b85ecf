// Amounts as people write them, through the whole engine and the starter dictionary: numerals
// from 1 to 10^16 with 零 where a group or a place is empty, 兩 before each unit, ASCII digits
// with 萬, 億 and 兆 and more digits after them, decimals after 點, and rough amounts (多 before a
// large unit, 幾 before a unit, two neighbouring numerals, 二十幾 and a measure word); in a few frames, in
// both modes. Each exact amount must say its value, in digits (with or without commas) or in English words,
// and nothing next to it that would make it another value; a rough one says both of its values, or "more
// than" its base. The values and their English are worked out here, from the value, apart from the engine.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;
using sweeps::counted;
using sweeps::digit_characters;
using sweeps::lower;

using Value = std::uint64_t;

// ---- The Chinese of a value ----------------------------------------------------------------

constexpr const char* large_units[] = {"兆", "億", "萬", ""};
constexpr Value large_values[] = {1'000'000'000'000, 100'000'000, 10'000, 1};

// The value in numerals, each group of four places with its large unit; 零 stands for the empty
// places before a group that does not fill its own (一萬零五, 一億零五百萬, 一兆零三百).
std::string numerals(Value value, bool two = false) {
    std::string out;
    bool zero_pending = false;
    for (int i = 0; i < 4; ++i) {
        const int group = static_cast<int>(value / large_values[i] % 10'000);
        const bool head = out.empty();
        if (i == 0) {
            // Groups above 兆 are not written; a value below 10^16 has one of four places.
            if (group == 0) continue;
        } else if (group == 0) {
            zero_pending = !out.empty();
            continue;
        }
        if (!head && (zero_pending || group < 1000)) out += "零";
        zero_pending = false;
        std::string written = counted(group, head, two);
        // 兩萬, 兩億: a lone 2 before a large unit.
        if (two && group == 2 && large_units[i][0] != '\0') written = "兩";
        out += written + large_units[i];
    }
    return out;
}

// The value in ASCII digits with large units: each group in digits with its unit, the last
// without one (76億702, 61萬4250, 1兆2億3萬); empty groups are left out.
std::string digits_with_units(Value value) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        const Value group = value / large_values[i] % 10'000;
        if (group == 0) continue;
        out += std::to_string(group) + large_units[i];
    }
    return out;
}

// The value that digits_with_units(value) writes: a last group of one digit alone right after the
// only large unit is the place below that unit (1萬5 is 15,000, 2億5 250,000,000); after a later
// unit it is the digit itself (2億3萬5 is 200,030,005).
Value meant_value(Value value) {
    const Value last = value % 10'000;
    if (last == 0 || last >= 10 || value < 10'000) return value;
    int groups = 0, only = 0;
    for (int i = 0; i < 3; ++i)
        if (value / large_values[i] % 10'000 != 0) ++groups, only = i;
    if (groups != 1) return value;
    return value - last + last * (large_values[only] / 10);
}

// ---- The English of a value -----------------------------------------------------------------

std::string with_commas(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string below_thousand_words(int n) {
    static const char* const ones[] = {"",        "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::string rest;
    const int below_hundred = n % 100;
    if (below_hundred < 20) {
        rest = ones[below_hundred];
    } else {
        rest = tens[below_hundred / 10];
        if (below_hundred % 10 != 0) rest += std::string("-") + ones[below_hundred % 10];
    }
    if (n < 100) return rest;
    std::string out = std::string(ones[n / 100]) + " hundred";
    return rest.empty() ? out : out + " and " + rest;
}

// The value in English words: five hundred and six thousand six hundred and fifty-four.
std::string words(Value value) {
    static const char* const scales[] = {"trillion", "billion", "million", "thousand", ""};
    static const Value scale_values[] = {1'000'000'000'000, 1'000'000'000, 1'000'000, 1'000, 1};
    std::string out;
    for (int i = 0; i < 5; ++i) {
        const Value part = value / scale_values[i] % (i == 0 ? 100'000 : 1000);
        if (part == 0) continue;
        if (!out.empty()) out += ' ';
        out += below_thousand_words(static_cast<int>(part));
        if (scales[i][0] != '\0') out += std::string(" ") + scales[i];
    }
    return out;
}

// Whether the English says the number at `at` of `length` bytes with nothing beside it that
// would make it another number: no digit, digit group or fraction before or after it, and no
// number word going on after words.
bool stands_alone(const std::string& english, std::size_t at, std::size_t length, bool in_words) {
    const auto digit = [&](std::size_t i) {
        return i < english.size() && english[i] >= '0' && english[i] <= '9';
    };
    if (at > 0 &&
        (digit(at - 1) || ((english[at - 1] == ',' || english[at - 1] == '.') && at > 1 && digit(at - 2))))
        return false;
    const std::size_t end = at + length;
    if (digit(end) || ((english[end] == ',' || english[end] == '.') && digit(end + 1))) return false;
    if (in_words) {
        if (end < english.size() && std::isalpha(static_cast<unsigned char>(english[end]))) return false;
        if (at > 0 && std::isalpha(static_cast<unsigned char>(english[at - 1]))) return false;
        for (const char* more : {" hundred", " thousand", " million", " billion", " trillion", "-"})
            if (english.compare(end, std::string(more).size(), more) == 0) return false;
    }
    return true;
}

// Whether the English says the value (a fraction after its point, if any), in digits with or
// without commas, or in words.
bool says(const std::string& english, Value value, const std::string& fraction = "") {
    const std::string plain = std::to_string(value) + (fraction.empty() ? "" : "." + fraction);
    const std::string grouped = with_commas(std::to_string(value)) + (fraction.empty() ? "" : "." + fraction);
    const std::string lowered = lower(english);
    for (const std::string& form : {plain, grouped}) {
        for (std::size_t at = lowered.find(form); at != std::string::npos; at = lowered.find(form, at + 1))
            if (stands_alone(lowered, at, form.size(), false)) return true;
    }
    if (!fraction.empty()) return false;
    const std::string in_words = words(value);
    for (std::size_t at = lowered.find(in_words); at != std::string::npos;
         at = lowered.find(in_words, at + 1))
        if (stands_alone(lowered, at, in_words.size(), true)) return true;
    return false;
}

// ---- The sweep --------------------------------------------------------------------------------

struct Amount {
    std::string chinese;  // UTF-8
    Value value = 0;
    std::string fraction{};  // digits after the point
    Value second = 0;        // the other value of a rough pair
    bool more_than = false;  // 多: more than the value
    bool about = false;      // 左右, 上下, 前後: about the value
    bool singular = false;   // the unit after the value keeps its singular: more than one hour
    bool odd = false;        // 幾 after the tens, the count ending its phrase: 20-odd, and no word after it
    std::string once{};      // the word of one and the unit, which more than one takes: more than once
};

// The word after the number that the text begins with, without the marks after it.
std::string word_after_number(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return "";
    std::string word = text.substr(blank + 1, text.find(' ', blank + 1) - blank - 1);
    while (!word.empty() && !std::isalpha(static_cast<unsigned char>(word.back()))) word.pop_back();
    return word;
}

bool fits(const std::string& english, const Amount& amount) {
    if (amount.odd) {
        const std::string lowered = lower(english);
        const std::string form = std::to_string(amount.value) + "-odd";
        const std::size_t at = lowered.find(form);
        if (at == std::string::npos || !stands_alone(lowered, at, std::to_string(amount.value).size(), false))
            return false;
        for (std::size_t i = at + form.size(); i < lowered.size(); ++i)
            if (std::isalpha(static_cast<unsigned char>(lowered[i]))) return false;
        return true;
    }
    if (amount.about) {
        const std::string lowered = lower(english);
        const std::size_t at = lowered.find("about ");
        return at != std::string::npos && says(lowered.substr(at + 6), amount.value);
    }
    if (!amount.once.empty()) {
        const std::string lowered = lower(english);
        return lowered.find("more than " + amount.once) != std::string::npos &&
               lowered.find("times") == std::string::npos;
    }
    if (amount.more_than) {
        const std::string lowered = lower(english);
        const std::size_t at = lowered.find("more than ");
        if (at == std::string::npos || !says(lowered.substr(at + 10), amount.value)) return false;
        return !amount.singular || !word_after_number(lowered.substr(at + 10)).ends_with('s');
    }
    if (amount.second != 0)
        return says(english, amount.value) && says(english, amount.second) &&
               lower(english).find(" or ") != std::string::npos;
    return says(english, amount.value, amount.fraction);
}

// The frames an amount of yuan stands in, with 元 after it: after 有, as a subject, after a verb
// with 了, in a list; and before a measure word and a noun.
const sweeps::Frame money_frames[] = {
    {"他有", "元。"}, {"", "元是很多錢。"}, {"他花了", "元。"}, {"他有", "元和三本書。"}};
const sweeps::Frame counted_frames[] = {{"去年有", "名遊客。"}, {"這個城市有", "個人。"}};

class Amounts : public sweeps::ModeSweep {
protected:
    void expect_values(const std::vector<Amount>& amounts, bool counted_too) {
        std::vector<sweeps::Frame> frames(std::begin(money_frames), std::end(money_frames));
        if (counted_too) frames.insert(frames.end(), std::begin(counted_frames), std::end(counted_frames));
        expect_values_in(amounts, frames);
    }
    void expect_values_in(const std::vector<Amount>& amounts, const std::vector<sweeps::Frame>& frames) {
        std::vector<std::string> failures;
        std::size_t sentences = 0;
        for (const Amount& amount : amounts) {
            for (const sweeps::Frame& frame : frames) {
                const std::string sentence = frame.before + amount.chinese + frame.after;
                const std::string bytes = big5(sentence);
                ASSERT_FALSE(bytes.empty()) << sentence;
                const std::string english = codepage::big5_to_utf8(starter_->english(bytes, GetParam().mode));
                ++sentences;
                if (!fits(english, amount)) failures.push_back(sentence + ": " + english);
            }
        }
        EXPECT_TRUE(starter_->host->boxes.empty());
        std::string shown;
        for (std::size_t i = 0; i < failures.size() && i < 20; ++i) shown += failures[i] + "\n";
        EXPECT_TRUE(failures.empty()) << failures.size() << " of " << sentences << " sentences fail:\n"
                                      << shown;
    }
};

// A value with some of its places and groups empty, as amounts often are: 五十萬六千, 一億零五百萬.
Value random_value(std::mt19937_64& random) {
    const int places = std::uniform_int_distribution<int>(1, 16)(random);
    Value value = 0;
    for (int i = 0; i < places; ++i) {
        const int digit = std::uniform_int_distribution<int>(0, 9)(random);
        // About half the places below the first are empty.
        const bool empty = i > 0 && std::uniform_int_distribution<int>(0, 1)(random) == 0;
        value = value * 10 + static_cast<Value>(empty ? 0 : (i == 0 ? 1 + digit % 9 : digit));
    }
    // A bare 一 is no number but a word of its own (一個人 "alone").
    return value == 1 ? 2 : value;
}

TEST_P(Amounts, NumeralsSayTheirValue) {
    std::mt19937_64 random(20'270'103);
    std::vector<Amount> amounts;
    for (int i = 0; i < 120; ++i) {
        const Value value = random_value(random);
        amounts.push_back({numerals(value), value});
    }
    for (Value value : {Value{506'654},
                        Value{308'000},
                        Value{73'005'795},
                        Value{253'207'297},
                        Value{5'660'126'445'996'437},
                        Value{1'000'100'010'001},
                        Value{100'000},
                        Value{400'000},
                        Value{10'010},
                        Value{10'000'000'000'000'000 - 1}})
        amounts.push_back({numerals(value), value});
    // 一兆一億一萬一: each group of one, with no 零 before it, and with one.
    amounts.push_back({"一兆一億一萬一", 1'000'100'010'001});
    amounts.push_back({"一兆一億一萬零一", 1'000'100'010'001});
    // 一萬五 is fifteen thousand; 一萬零五 ten thousand and five.
    amounts.push_back({"一萬五", 15'000});
    amounts.push_back({"三億五", 350'000'000});
    expect_values(amounts, true);
}

TEST_P(Amounts, TwoBeforeEachUnitIsTwo) {
    std::mt19937_64 random(2);
    std::vector<Amount> amounts;
    for (Value value : {Value{200},
                        Value{2'000},
                        Value{20'000},
                        Value{200'000'000},
                        Value{2'000'000'000'000},
                        Value{2'200},
                        Value{22'000},
                        Value{2'220'000}})
        amounts.push_back({numerals(value, true), value});
    for (int i = 0; i < 30; ++i) {
        const Value value = random_value(random);
        amounts.push_back({numerals(value, true), value});
    }
    expect_values(amounts, false);
}

TEST_P(Amounts, DigitsWithLargeUnitsSayTheirValue) {
    std::mt19937_64 random(76);
    std::vector<Amount> amounts;
    for (Value value :
         {Value{7'600'000'702}, Value{614'250}, Value{1'000'200'030'000}, Value{50'000}, Value{350'000'000}})
        amounts.push_back({digits_with_units(value), value});
    for (int i = 0; i < 40; ++i) {
        const Value value = random_value(random);
        amounts.push_back({digits_with_units(value), meant_value(value)});
    }
    // A last group of thousands or hundreds may be written with its unit: 1萬5千 is 15,000,
    // 2億3萬2百 200,030,200.
    static const char* const small_units[] = {"千", "百"};
    static const Value small_values[] = {1'000, 100};
    for (int i = 0; i < 12; ++i) {
        std::uniform_int_distribution<Value> group(1, 9'999);
        // Groups of 億 and 萬, or of 萬 alone.
        const Value above = i < 6 ? group(random) * 100'000'000 + (i % 2 ? group(random) * 10'000 : 0)
                                  : group(random) * 10'000;
        const int digit = std::uniform_int_distribution<int>(1, 9)(random);
        const int unit = i % 2;
        amounts.push_back({digits_with_units(above) + std::to_string(digit) + small_units[unit],
                           above + static_cast<Value>(digit) * small_values[unit]});
    }
    amounts.push_back({"1萬5千", 15'000});
    amounts.push_back({"2億3萬5千", 200'035'000});
    expect_values(amounts, false);
}

// 1萬5 is written by those who write 一萬五, and means what it means: one digit alone after the first
// large unit is the place below it; two digits or more fill the group (1萬50, 1萬5000). After a later
// unit a digit alone is the digit itself, in numerals and in ASCII: 二億三萬五 and 2億3萬5 are
// 200,030,005, as 一兆一億一萬一 is 1,000,100,010,001.
TEST_P(Amounts, OneDigitAfterTheFirstUnitIsTheNextPlaceDown) {
    std::mt19937_64 random(15);
    std::vector<Amount> amounts;
    for (int unit = 0; unit < 3; ++unit) {
        for (int i = 0; i < 6; ++i) {
            const Value first = std::uniform_int_distribution<Value>(1, i < 3 ? 9 : 9'999)(random);
            const Value digit = std::uniform_int_distribution<Value>(1, 9)(random);
            amounts.push_back({std::to_string(first) + large_units[unit] + std::to_string(digit),
                               first * large_values[unit] + digit * (large_values[unit] / 10)});
        }
    }
    for (const char* written : {"50", "5000", "0500"})
        amounts.push_back({std::string("1萬") + written, 10'000 + std::stoull(written)});
    amounts.push_back({"3萬2", 32'000});
    amounts.push_back({"2億5", 250'000'000});
    // After a later unit: the groups above it as they are written, then the digit as itself.
    for (int i = 0; i < 12; ++i) {
        const int lower = std::uniform_int_distribution<int>(1, 2)(random);
        const int higher = std::uniform_int_distribution<int>(0, lower - 1)(random);
        const Value above =
            std::uniform_int_distribution<Value>(1, 9'999)(random) * large_values[higher] +
            std::uniform_int_distribution<Value>(1, i < 6 ? 9 : 9'999)(random) * large_values[lower];
        const int digit = std::uniform_int_distribution<int>(1, 9)(random);
        const Value value = above + static_cast<Value>(digit);
        amounts.push_back({numerals(above) + digit_characters[digit], value});
        amounts.push_back({digits_with_units(above) + std::to_string(digit), value});
    }
    amounts.push_back({"二億三萬五", 200'030'005});
    amounts.push_back({"2億3萬5", 200'030'005});
    amounts.push_back({"一兆二億五", 1'000'200'000'005});
    amounts.push_back({"二億三萬零五", 200'030'005});
    amounts.push_back({"2億3萬50", 200'030'050});
    expect_values(amounts, true);
}

TEST_P(Amounts, DecimalsSayTheirValue) {
    std::mt19937_64 random(5);
    std::vector<Amount> amounts;
    amounts.push_back({"三兆四千億五千萬零三百點五", 3'400'050'000'300, "5"});
    amounts.push_back({"一百二十點五", 120, "5"});
    for (int i = 0; i < 30; ++i) {
        const Value value = random_value(random);
        std::string fraction;
        const int length = std::uniform_int_distribution<int>(1, 3)(random);
        for (int d = 0; d < length; ++d)
            fraction += static_cast<char>(
                '0' + std::uniform_int_distribution<int>(d + 1 == length ? 1 : 0, 9)(random));
        std::string chinese = numerals(value) + "點";
        for (char d : fraction) chinese += digit_characters[d - '0'];
        amounts.push_back({chinese, value, fraction});
    }
    // A point before a large unit moves it: 三點五億.
    amounts.push_back({"三點五億", 350'000'000});
    amounts.push_back({"二點五兆", 2'500'000'000'000});
    expect_values(amounts, false);
}

TEST_P(Amounts, RoughAmountsSayTheirRangeOrMoreThan) {
    std::vector<Amount> amounts;
    // 十一二萬 is 110,000 or 120,000; 三四十萬 300,000 or 400,000.
    amounts.push_back({"十一二萬", 110'000, "", 120'000});
    amounts.push_back({"二十三四萬", 230'000, "", 240'000});
    amounts.push_back({"三四十萬", 300'000, "", 400'000});
    amounts.push_back({"兩三千", 2'000, "", 3'000});
    amounts.push_back({"七八百萬", 7'000'000, "", 8'000'000});
    // 多 before a large unit: more than the count of that unit.
    for (int count : {2'000, 30, 10, 100, 4'500}) {
        for (int unit : {1, 2}) {
            amounts.push_back({counted(count, true, count == 2'000) + "多" + large_units[unit],
                               count * large_values[unit],
                               "",
                               0,
                               true});
        }
        amounts.push_back({std::to_string(count) + "多萬", static_cast<Value>(count) * 10'000, "", 0, true});
    }
    // 幾 and a unit: more than that count of the unit, or than the amount before a smaller unit.
    amounts.push_back({"十幾萬", 100'000, "", 0, true});
    amounts.push_back({"三十幾萬", 300'000, "", 0, true});
    amounts.push_back({"兩百幾十萬", 2'000'000, "", 0, true});
    amounts.push_back({"五十幾億", 5'000'000'000, "", 0, true});
    amounts.push_back({"兩萬幾千", 20'000, "", 0, true});
    amounts.push_back({"一百幾十", 100, "", 0, true});
    expect_values(amounts, false);
}

// 十幾 and 二十幾 to 九十幾 with a measure word and no noun after it are the count alone, in every
// measure word, where the count ends its phrase: 我喜歡二十幾個 "I like 20-odd", never "20-odd a".
TEST_P(Amounts, ARoughCountOfTensWithABareMeasureWordIsTheCountAlone) {
    std::vector<Amount> amounts;
    for (int tens = 1; tens <= 9; ++tens)
        for (const char* measure : {"個", "本", "張", "隻", "件", "位"}) {
            Amount amount{(tens == 1 ? "" : digit_characters[tens]) + std::string("十幾") + measure,
                          static_cast<Value>(10 * tens)};
            amount.odd = true;
            amounts.push_back(amount);
        }
    expect_values_in(amounts, {{"我喜歡", ""}, {"他有", "。"}, {"他買了", "。"}, {"書、筆和", ""}, {"", ""}});
}

// A count with a measure word and no noun stands where a noun does, wherever the phrase goes on after
// it: asked after 有, as the subject of several, before 了 or 呢, before 和 in a list. It is never said
// as what something is ("You have is 20-odd?", "He has is 3."), nor does a lone thing follow it
// ("20-odd is", "20-odd a"); and where a noun follows, it counts the noun. So for the rough counts of
// tens, 二十幾個 "20-odd", and for numbers, 三個 "3" and 35個 "35"; one has words of its own.
TEST_P(Amounts, ACountWithABareMeasureWordStandsWhereANounDoes) {
    struct Case {
        sweeps::Frame frame;
        const char* held;  // % is the count: 20-odd
    };
    const Case cases[] = {{{"你有", "嗎？"}, "do you have %?"},
                          {{"他買了", "嗎？"}, "has he bought %?"},
                          {{"你要", "呢？"}, "do you want %?"},
                          {{"", "很好。"}, "% are very good."},
                          {{"", "都很好。"}, "% are all"},
                          {{"他有", "了。"}, "he has %."},
                          {{"我喜歡", ""}, "i like %"},
                          {{"", "和書"}, "% and book"},
                          // A noun after it is what it counts, the next key or a word that begins there.
                          {{"書、", "人和筆"}, "% people and pen"},
                          {{"", "和尚"}, "% monks"}};
    struct Count {
        std::string chinese, english;
    };
    std::vector<Count> counts;
    for (int tens = 1; tens <= 9; ++tens)
        counts.push_back({(tens == 1 ? "" : digit_characters[tens]) + std::string("十幾"),
                          std::to_string(10 * tens) + "-odd"});
    for (int value : {3, 5, 9, 15, 35, 99, 100})
        counts.push_back({counted(value, true, false), std::to_string(value)});
    counts.push_back({"35", "35"});
    std::vector<sweeps::Expected> sentences;
    for (const Count& count : counts)
        for (const char* measure : {"個", "本", "張", "隻", "件", "位", "條"})
            for (const Case& c : cases) {
                std::string held = c.held;
                held.replace(held.find('%'), 1, count.english);
                sentences.push_back(
                    {c.frame.before + count.chinese + measure + c.frame.after,
                     {held},
                     "\\b(is|be|being) " + count.english + "\\b|\\b" + count.english + " (is|an?)\\b"});
            }
    // After a pronoun of several the count says how many they are, never a noun that the pronoun
    // owns: 我們三個都去 "we 3 all go", not "our 3".
    for (const auto& [pronoun, english] : {std::pair{"我們", "we"}, {"他們", "they"}})
        for (const Count& count : {counts[1], counts[9]})
            sentences.push_back({pronoun + count.chinese + "個都去",
                                 {std::string(english) + " " + count.english},
                                 "\\b(our|their)\\b"});
    sweeps::expect_english(*starter_, sentences, GetParam().mode, true);
}

// 只有 after a subject is what the subject has, no more: 他只有三個朋友 "he has only 3 friends",
// never "he only 3 friends", said and asked, before a count, a noun and an amount; where it opens
// a sentence or a clause it says who alone, 只有他知道 "only he knows".
TEST_P(Amounts, OnlyAfterASubjectIsWhatItHasOnly) {
    std::vector<sweeps::Expected> sentences;
    for (const auto& [subject, has, does] :
         {std::tuple{"他", "he has", "does he have"}, {"他們", "they have", "do they have"}})
        for (const auto& [object, english] : {std::pair{"三個朋友", "3 friends"},
                                              {"一點錢", "a little money"},
                                              {"兩個", "two"},
                                              {"書", "book"}}) {
            sentences.push_back({std::string(subject) + "只有" + object + "。",
                                 {std::string(has) + " only " + english + "."},
                                 ""});
            sentences.push_back({std::string(subject) + "只有" + object + "嗎？",
                                 {std::string(does) + " only " + english + "?"},
                                 ""});
        }
    for (const char* opening : {"只有他知道", "我知道，只有他知道"})
        sentences.push_back({opening, {"only", "he knows"}, "\\bhav(e|ing)\\b"});
    sweeps::expect_english(*starter_, sentences, GetParam().mode, true);
}

// 多 after the measure word or unit of a count is more than the count, which the unit then counts:
// 兩個多小時 "more than two hours", 三年多 "more than 3 years", 五公斤多, 兩塊多錢 "more than two
// yuan", 一個多月 "more than one month", 一次多 "more than once"; after a verb with 了, after 有, in a
// question and as a subject, in numerals and in ASCII.
TEST_P(Amounts, MoreAfterTheMeasureWordIsMoreThanTheCount) {
    std::vector<Amount> amounts;
    for (int count : {1, 2, 3, 10, 30, 100, 4'500}) {
        for (const char* unit : {"個多小時",
                                 "年多",
                                 "天多",
                                 "公斤多",
                                 "塊多錢",
                                 "個多星期",
                                 "歲多",
                                 "公里多",
                                 "個多月",
                                 "遍多",
                                 "回多",
                                 "趟多"}) {
            // More than one takes the singular of one: more than one hour, not hours; more than one
            // time is more than once, below.
            const bool one = count == 1;
            const std::string written = unit;
            const bool times = written == "遍多" || written == "回多" || written == "趟多";
            if (one && (written == "天多" || times)) continue;
            amounts.push_back({counted(count, true, count == 2) + unit,
                               static_cast<Value>(count),
                               "",
                               0,
                               true,
                               false,
                               one});
            amounts.push_back(
                {std::to_string(count) + unit, static_cast<Value>(count), "", 0, true, false, one});
        }
    }
    expect_values_in(amounts,
                     {{"他等了", "。"}, {"他有", "。"}, {"他花了", "嗎？"}, {"", "很長。"}, {"", ""}});
    // One time is once, and more than one time more than once: 他去了一次多。 "He has gone more than once."
    std::vector<Amount> once;
    for (const char* one : {"一", "1"})
        for (const char* unit : {"次多", "遍多", "回多", "趟多"}) {
            Amount amount{one + std::string(unit), 1};
            amount.once = "once";
            once.push_back(amount);
        }
    expect_values_in(
        once, {{"他去了", "。"}, {"他來過", "嗎？"}, {"我看了這本書", "。"}, {"", "很好。"}, {"", ""}});
    // After 有 the word 有一天 "one day" takes 一 of 一天多 still ("There are one day many him").
    expect_values_in({{"一天多", 1, "", 0, true, false, true}, {"1天多", 1, "", 0, true, false, true}},
                     {{"他等了", "。"}, {"他花了", "嗎？"}, {"", "很長。"}, {"", ""}});
}

// 左右, 上下 or 前後 after the measure word or unit of a count is about the count: 三十人左右 "about
// 30 people", 五點左右 "at about 5 o'clock", 一百元上下, 兩天左右, 三年左右 "about 3 years"; after 有,
// 花了 and 等了, in a question, as a subject, alone and in a list, in numerals and in ASCII.
TEST_P(Amounts, AboutAfterTheMeasureWordIsAboutTheCount) {
    std::vector<Amount> amounts;
    for (int count : {2, 5, 12, 30, 100, 4'500}) {
        for (const char* unit : {"人左右",
                                 "年左右",
                                 "個左右",
                                 "元左右",
                                 "天左右",
                                 "點左右",
                                 "元上下",
                                 "歲上下",
                                 "點前後",
                                 "公斤左右",
                                 "小時左右",
                                 "塊錢左右"}) {
            if (count > 24 && std::string(unit).starts_with("點")) continue;
            Amount amount{counted(count, true, count == 2) + unit, static_cast<Value>(count)};
            amount.about = true;
            amounts.push_back(amount);
            amount.chinese = std::to_string(count) + unit;
            amounts.push_back(amount);
        }
    }
    expect_values_in(
        amounts,
        {{"他有", "。"}, {"他花了", "。"}, {"他等了", "嗎？"}, {"", "很好。"}, {"", ""}, {"書、", "和筆"}});
    // After an era, a year about a number is about that year: 公元三百年左右 "about AD 300".
    std::vector<Amount> years;
    for (const char* era : {"公元", "公元前", "民國", "康熙"})
        for (int year : {30, 300, 1'200}) {
            if (year > 60 && std::string(era) == "康熙") continue;
            Amount amount{era + counted(year, true, false) + "年左右", static_cast<Value>(year)};
            amount.about = true;
            years.push_back(amount);
        }
    expect_values_in(years, {{"", ""}, {"他生於", "。"}, {"這是", "的書。"}});
}

INSTANTIATE_TEST_SUITE_P(Sweep, Amounts, ::testing::ValuesIn(sweeps::both_modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
