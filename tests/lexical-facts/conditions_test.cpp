// The time budget, conditions on the following words, and the small utilities of the stage.
#include "tests/lexical-facts/lexical_fixture.h"

namespace talmo::natives::bvek {
// Declared here because the case-folding test below calls the C++ function directly rather than by
// name through the fixture; the signature has to match the definition or the test will not link.
bool lower_al(Machine& m, Value* args, std::uint32_t given);
}

namespace talmo::testing {
namespace {

using Facts = std::vector<std::string>;
using Words = std::vector<std::string>;

class ConditionsTest : public LexicalTest {
protected:
    // Hands the words over as one string list, the relation's only argument. The inherited holds()
    // is used below for relations that take separate texts instead.
    bool on_words(std::string_view name, const Words& words) {
        std::vector<Value> args{strlist(words)};
        return call(name, args);
    }
};

// The loop only adds: each call leaves its own time_limit fact behind the earlier ones, so the
// four facts stand in the order of the modes. The letter's case counts: 'a' gives 40, while 'A'
// gives 0 just as the unlisted 'x' does.
TEST_F(ConditionsTest, TimeBudgetByMode) {
    for (char mode : {'a', 'b', 'A', 'x'}) {
        std::vector<Value> args{static_cast<Value>(static_cast<unsigned char>(mode))};
        ASSERT_TRUE(call("assert_tm", args));
    }
    EXPECT_EQ(facts(f_time_limit),
              (Facts{"time_limit(40)", "time_limit(3)", "time_limit(0)", "time_limit(0)"}));
}

TEST_F(ConditionsTest, FollowingWords) {
    record("走\tvi\twalk\ta\n很\tadv\tvery\ta\n書\tnoun\tbook\ta\n紅\tadj\tred\ta\n");
    struct Case {
        const char* relation;
        Words words;
        bool holds;
    };
    // Position matters in these cases: phrase_end holds for "," then 書 but not for 書 then ",", so
    // a mark further on does not end the phrase. An empty list counts as an end for phrase_end and
    // shang_v_cond, yet fails noun_or_adj_cond, which needs a word to look at. The adverb 很
    // satisfies shang_v_cond only with nothing or "^" after it, whereas the verb 走 does so with 書
    // following.
    const Case cases[] = {
        {"phrase_end", {}, true},
        {"phrase_end", {",", "書"}, true},
        {"phrase_end", {"^"}, true},
        {"phrase_end", {"書", ","}, false},
        {"phrase_end1", {"和", "書"}, true},
        {"phrase_end1", {"並且"}, true},
        {"phrase_end1", {"及"}, false},
        {"shang_v_cond", {"走", "書"}, true},
        {"shang_v_cond", {"很", "^"}, true},
        {"shang_v_cond", {"很"}, true},
        {"shang_v_cond", {"很", "書"}, false},
        {"shang_v_cond", {}, true},
        {"shang_v_cond", {"書"}, false},
        {"noun_or_adj_cond", {"書"}, true},
        {"noun_or_adj_cond", {"紅"}, true},
        {"noun_or_adj_cond", {"走"}, false},
        {"noun_or_adj_cond", {}, false},
        {"xiaofang_cong", {"小", "房", "型"}, false},
        {"xiaofang_cong", {"小", "房", "子"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(on_words(c.relation, c.words), c.holds) << c.relation << c.words.size();
}

TEST_F(ConditionsTest, WordConditions) {
    record("紅\tadj\tred\ta\n書\tnoun\tbook\ta\n走\tvi\twalk\ta\n杯\tnoun\tcup\ta\n杯\tvt\tcup\ta\n");
    EXPECT_FALSE(holds("adj_n_cons", {"紅", "書"}));
    EXPECT_TRUE(holds("adj_n_cons", {"書", "書"}));
    // The pair is all that changes between the two checks of 紅: with an adjective reading and no
    // change_adj fact the condition fails, with the pair it holds. 書 has no adjective reading and
    // passes without one.
    add_fact(f_change_adj, {text("紅"), text("書")});
    EXPECT_TRUE(holds("adj_n_cons", {"紅", "書"}));
    EXPECT_FALSE(holds("name_cup_cons", {"走"}));
    // 杯 is recorded as both noun and vt, so a verb reading does not rule a word out when it has a
    // noun reading too; 走, a verb only, fails.
    EXPECT_TRUE(holds("name_cup_cons", {"杯"}));
    EXPECT_TRUE(holds("name_cup_cons", {"書"}));
}

TEST_F(ConditionsTest, ByteClassesOfKeys) {
    struct Case {
        char first, second;
        bool same;
    };
    // Letters of either case and "_" form one class and digits another; other bytes match only
    // themselves. '{' comes directly after 'z' in ASCII, so that case pins the upper end of the
    // letter range.
    const Case cases[] = {{'a', '_', true},
                          {'Z', 'a', true},
                          {'3', '7', true},
                          {'.', '.', true},
                          {'a', '3', false},
                          {'.', ',', false},
                          {'z', '{', false}};
    for (const Case& c : cases) {
        std::vector<Value> args{static_cast<Value>(c.first), static_cast<Value>(c.second)};
        EXPECT_EQ(call("same_code", args), c.same) << c.first << c.second;
    }
    std::vector<Value> chinese{0xA4, 0xA4};
    EXPECT_TRUE(call("same_code", chinese));
    std::vector<Value> lead{0xA4, 'a'};
    EXPECT_FALSE(call("same_code", lead));
}

TEST_F(ConditionsTest, CaseFoldingKeepsChineseCharacters) {
    // 人 is A4 48: its second byte stays an "H".
    std::vector<Value> args{text("ABC人Kg"), 0};
    // The last argument is a bit mask of the arguments given: 1 marks args[0] as input and leaves
    // args[1] to be filled. Folding byte by byte would turn A4 48 into A4 68, a different
    // character.
    ASSERT_TRUE(natives::bvek::lower_al(machine(), args.data(), 1));
    EXPECT_EQ(utf8(args[1]), "abc人kg");
}

TEST_F(ConditionsTest, Utilities) {
    EXPECT_EQ(answer("verb_to_noun", {"take"}), "taking");
    EXPECT_EQ(answer("verb_to_noun", {"go"}), "going");
    EXPECT_EQ(answer("verb_to_noun", {"see"}), "seeing");
    // "run" doubles its last consonant, "take" drops its e and "see" keeps both. In a phrase only
    // the first word changes.
    EXPECT_EQ(answer("verb_to_noun", {"run"}), "running");
    EXPECT_EQ(answer("verb_to_noun", {"look after"}), "looking after");
    EXPECT_EQ(answer("get_point_mean", {"1"}), " point");
    EXPECT_EQ(answer("get_point_mean", {"一"}), " point");
    // "1.0" takes the plural although it equals one: the number's spelling decides, not its value.
    for (const char* number : {"2", "二", "1.0"}) EXPECT_EQ(answer("get_point_mean", {number}), " points");
}

TEST_F(ConditionsTest, ListsInAField) {
    // A semicolon closes an item rather than separating two, so "a;b" yields only "a" and the
    // unclosed "b" is dropped, while "a;;b;" keeps the empty item in the middle.
    const std::pair<std::string, Words> cases[] = {
        {"a;b;", {"a", "b"}},
        {"a;b", {"a"}},
        {"", {}},
        {"a;;b;", {"a", "", "b"}},
        {"中國;美國;", {"中國", "美國"}},
    };
    for (const auto& [field, items] : cases) {
        std::vector<Value> args{text(field), 0};
        ASSERT_TRUE(call("str_to_list", args));
        EXPECT_EQ(strings(args[1]), items) << field;
    }
}

TEST_F(ConditionsTest, RemovingANounReading) {
    add_fact(f_is_noun, {text("去世"), text("death")});
    add_fact(f_is_noun, {text("去世"), text("passing")});
    // One call removes one reading, the first recorded, and a word with no noun reading still
    // succeeds.
    EXPECT_TRUE(holds("del_noun_mean", {"去世"}));
    EXPECT_EQ(facts(f_is_noun), Facts{"is_noun(\"去世\",\"passing\")"});
    EXPECT_TRUE(holds("del_noun_mean", {"書"}));
}

TEST_F(ConditionsTest, KeyPairs) {
    std::vector<Value> table{strlist({"上", "去"}), strlist({"照", "相"})};
    Value rows = build_list(machine().memory(), table);
    std::vector<Value> pair{strlist({"上", "去"}), rows};
    EXPECT_TRUE(call("member_strlist", pair));
    // A row must match as a whole: 上 alone is not found, though it begins the row 上, 去.
    std::vector<Value> half{strlist({"上"}), rows};
    EXPECT_FALSE(call("member_strlist", half));
}

}  // namespace
}  // namespace talmo::testing
