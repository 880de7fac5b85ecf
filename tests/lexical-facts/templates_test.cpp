// English templates of idioms and the inflection of the lexical stage.
#include "tests/lexical-facts/lexical_fixture.h"

namespace talmo::natives::bvek {
bool change_meaning_quick(Machine& m, Value* args, std::uint32_t given);
}

namespace talmo::testing {
namespace {

using Slots = std::vector<std::pair<int, std::string>>;

class TemplatesTest : public LexicalTest {
protected:
    // The filled English and the context that a placeholder handed back, as "English|Context".
    std::string fill(std::string_view english, const Slots& slots, int class_number = 3) {
        std::vector<Value> args{static_cast<Value>(class_number), text(english), 0, 0, perl(slots)};
        if (!call("change_meaning", args)) return "<fails>";
        return utf8(args[2]) + "|" + utf8(args[3]);
    }
};

TEST_F(TemplatesTest, Placeholders) {
    struct Case {
        std::string english;
        Slots slots;
        std::string filled;
    };
    const Case cases[] = {
        {"月%1", {{1, "3"}}, "March"},
        {"月%1", {{1, "03"}}, "03"},
        {"年%1", {{1, "85"}}, "1985"},
        {"年%1", {{1, "5"}}, "5"},
        {"年%1", {{1, "100"}}, "100"},
        {"折%1", {{1, "8"}}, "20"},
        {"折%1", {{1, "85"}}, "15"},
        {"折%1", {{1, "10"}}, "10"},
        {"序%1", {{1, "1"}}, "1st"},
        {"序%1", {{1, "2"}}, "2nd"},
        {"序%1", {{1, "3"}}, "3rd"},
        {"序%1", {{1, "11"}}, "11th"},
        {"序%1", {{1, "12"}}, "12th"},
        {"序%1", {{1, "23"}}, "23rd"},
        {"序%1", {{1, "first"}}, "firstth"},
        {"冠%1", {{1, "apple"}}, "an apple"},
        {"冠%1", {{1, "orange"}}, "an orange"},
        {"冠%1", {{1, "university"}}, "a university"},
        {"冠%1", {{1, "hour"}}, "an hour"},
        {"賓%1", {{1, "I"}}, "me"},
        {"賓%1", {{1, "they"}}, "them"},
        {"賓%1", {{1, "You"}}, "You"},
        {"復%1", {{1, "apple"}}, "apples"},
        {"the %1 of %2", {{1, "rise"}, {2, "prices"}}, "the rise of prices"},
        {"the %1 of %2", {{1, "rise"}}, "the rise of "},
        {"50%", {{1, "x"}}, "50%"},
        {"% 1 times", {{1, "two"}}, "two times"},
        {"the 序%1 day", {{1, "3"}}, "the 3rd day"},
        {"%1 %1", {{1, "a"}, {1, "b"}}, "a a"},
        // A missing slot is the empty value, under a marker and bare: no placeholder is left.
        {"序%1", {}, "th"},
        {"冠%1", {}, "a "},
        {"月%1 %1", {}, " "},
        {"%2 percent", {{1, "5"}}, " percent"},
        {"% 3", {}, ""},
        // "%%" is one "%", a placeholder after it none: the user's text, its "%" doubled, goes
        // through as typed.
        {"100%%", {{1, "x"}}, "100%"},
        {"%%1 and %1", {{1, "x"}}, "%1 and x"},
        {"%%%1", {{1, "x"}}, "%x"},
        {"序%%1", {{1, "3"}}, "序%1"},
        {"%%0", {{0, "word"}}, "%0"},
        // 序 not followed by "%" is text.
        {"序 %1", {{1, "x"}}, "序 x"},
        // 仍 (A4 B4) before "_": its second byte and the "_" are no 復.
        {"仍_%1", {{1, "book"}}, "仍_book"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.english, c.slots), c.filled + "|") << c.english;
}

// The optimized build gives a template without a placeholder as it is, in C++, at a call from a
// rule, and leaves every other to the rules.
TEST_F(TemplatesTest, ATemplateWithoutAPlaceholderIsItselfInCpp) {
    auto bytes = [&](std::string_view big5) {
        return big5.empty() ? empty_text_value : machine().memory().new_text(big5);
    };
    struct Case {
        std::string english;  // BIG5 bytes
        bool settled;
    };
    const Case cases[] = {
        {"", true},
        {"book", true},
        {"the \xA7\xC7 day", true},  // 序 without its "%"
        {"\xA4\xB4_x", true},        // 仍_x
        {"a \xA4", true},            // a lead byte at the very end
        {"\xA4", true},
        {"50%", false},
        {"% 1 times", false},
        {"\xA7\xC7%1", false},
    };
    const Slots slots{{1, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        std::vector<Value> by_rules{3, bytes(c.english), 0, 0, perl(slots)}, in_cpp = by_rules;
        ASSERT_TRUE(call("change_meaning", by_rules));
        EXPECT_EQ(natives::bvek::change_meaning_quick(machine(), in_cpp.data(), 0b10011), c.settled);
        if (!c.settled) continue;
        EXPECT_EQ(machine().heap().text_view(in_cpp[2]), machine().heap().text_view(by_rules[2]));
        EXPECT_EQ(machine().heap().text_view(in_cpp[3]), machine().heap().text_view(by_rules[3]));
    }
}

TEST_F(TemplatesTest, OnlyTheFirstSlotWordHandsOnItsContext) {
    add_fact(f_save_attr, {4, text("big"), text("gh")});
    add_fact(f_save_attr, {4, text("red"), text("k")});
    EXPECT_EQ(fill("屬%1 屬%2", {{1, "big"}, {2, "red"}}, 4), "big red|gh");
    EXPECT_TRUE(facts(f_save_attr).empty());
    // Of another class, nothing is found and nothing goes.
    add_fact(f_save_attr, {4, text("big"), text("gh")});
    EXPECT_EQ(fill("屬%1", {{1, "big"}}, 3), "big|");
    EXPECT_EQ(facts(f_save_attr).size(), 1u);
}

TEST_F(TemplatesTest, Inflection) {
    record(
        "人\tnoun\tperson\tu\n人\tnoun\tpeople\ts\n大\tadj\tbig\tg\n寬\tadj\tlarge\tg\n"
        "易\tadj\teasy\tg\n好\tadj\tgood\tgh\n好\tadj\tbetter\ti\n美\tadj\tbeautiful\ta\n");
    struct Case {
        std::string form, word, english, result;
    };
    const Case cases[] = {
        {"ly", "", "happy", "happily"},
        {"ly", "", "quick", "quickly"},
        {"ly", "", "simple", "simply"},
        {"ly", "", "basic", "basically"},
        {"plural", "", "day", "days"},
        {"plural", "", "city", "cities"},
        {"plural", "", "cliff", "cliffs"},
        {"plural", "", "knife", "knives"},
        {"plural", "", "month", "months"},
        {"plural", "", "photo", "photos"},
        {"plural", "", "hero", "heroes"},
        {"plural", "", "box", "boxes"},
        {"plural", "", "man", "men"},
        {"plural", "", "chairman", "chairmen"},
        {"plural", "", "human", "humans"},
        {"plural", "", "foot", "feet"},
        {"plural", "", "bare foot", "bare feet"},
        {"plural", "", "ice cream", "ice creams"},
        {"plural", "", "", ""},
        {"plural", "", "   ", "   "},
        {"plural", "人", "man", "people"},
        // 巾 is A4 79: its second byte is no "y".
        {"plural", "", "毛巾", "毛巾s"},
        {"compare", "美", "beautiful", "more beautiful"},
        {"compare", "大", "big", "bigger"},
        {"compare", "寬", "large", "larger"},
        {"compare", "易", "easy", "easier"},
        {"compare", "好", "good", "better"},
        {"past", "", "go", "go"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answer("change_form", {c.form, c.word, c.english}), c.result) << c.form << " " << c.english;
    }
}

}  // namespace
}  // namespace talmo::testing
