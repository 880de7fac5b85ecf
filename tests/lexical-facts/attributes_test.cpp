// The post-pass: nouns that stand as attributes of the word after them.
#include "tests/lexical-facts/lexical_fixture.h"

namespace talmo::natives::bvek {
bool get_word_quick(Machine& m, Value* args, std::uint32_t given);
bool add_adj_cons(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

using Facts = std::vector<std::string>;

class AttributesTest : public LexicalTest {
protected:
    void pass(const std::vector<std::string>& items) {
        std::vector<Value> args{senlist(items)};
        ASSERT_TRUE(call("lexical1", args));
    }
    std::string pair(std::string_view noun, std::string_view next) {
        return "change_adj(\"" + std::string(noun) + "\",\"" + std::string(next) + "\")";
    }
};

TEST_F(AttributesTest, NounBeforeANoun) {
    record("電腦\tnoun\tcomputer\ta\n公司\tnoun\tcompany\ta\n");
    pass({"電腦", "公司"});
    EXPECT_EQ(facts(f_change_adj), Facts{pair("電腦", "公司")});
    EXPECT_EQ(facts_of(f_is_adjective, "電腦"), Facts{"is_adjective(\"電腦\",\"computer\")"});
    EXPECT_EQ(facts_of(f_adj_property0, "電腦"), Facts{"adj_property0(\"電腦\",\"b\")"});
}

TEST_F(AttributesTest, NumberWordsAreRecordedForEveryReason) {
    // 方法 takes attributes by name and as a plain noun: two reasons, two records.
    record("三千\tnoun\t3000\ta\n方法\tnoun\tmethod\ta\n");
    pass({"三千", "方法"});
    EXPECT_EQ(facts(f_change_adj), (Facts{pair("三千", "方法"), pair("三千", "方法")}));
    EXPECT_EQ(facts_of(f_adj_property, "三千"),
              Facts{"adj_property(\"三千\",\"3000\",\"cbf\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_adj_property0, "三千"),
              (Facts{"adj_property0(\"三千\",\"fbc\")",
                     "adj_property0(\"三千\",\"c\")",
                     "adj_property0(\"三千\",\"c\")"}));
}

TEST_F(AttributesTest, WhatThePassPassesOver) {
    record(
        "國\tnoun\tcountry\ta\n桌子\tnoun\ttable\ta\n上\tnoun\ttop\ta\n下\tnoun\tbottom\ta\n"
        "紅\tnoun\tred colour\ta\n紅\tadj\tred\ta\n書\tnoun\tbook\ta\n");
    // The noun before 上 or 下, a noun that is an adjective by its entry, the last word.
    pass({"桌子", "上"});
    pass({"桌子", "下"});
    pass({"紅", "書"});
    pass({"書"});
    pass({});
    EXPECT_TRUE(facts(f_change_adj).empty());
    add_fact(f_adj_be_retracted, {text("國")});
    pass({"國", "書"});
    EXPECT_TRUE(facts(f_change_adj).empty());
}

TEST_F(AttributesTest, EachSegmentationOfAMultiItem) {
    record("美國\tnoun\tAmerica\ta\n美\tnoun\tbeauty\ta\n國\tnoun\tcountry\ta\n人\tnoun\tperson\ta\n");
    pass({"美國/美|國", "人"});
    // 美 takes 國 of its own segmentation; 國 is never looked at as the first word.
    EXPECT_EQ(facts(f_change_adj), (Facts{pair("美國", "人"), pair("美", "國")}));
}

TEST_F(AttributesTest, NounBeforeAnAdjectivePhrase) {
    record("國家\tnoun\tnation\ta\n重要\tadj\timportant\ta\n政策\tnoun\tpolicy\ta\n的\tvoid\tof\t\n");
    pass({"國家", "重要", "政策"});
    EXPECT_EQ(facts(f_change_adj), Facts{pair("國家", "重要")});
    machine().facts().remove_kind(f_change_adj);
    machine().facts().remove_kind(f_is_adjective);
    machine().facts().remove_kind(f_adj_property);
    machine().facts().remove_kind(f_adj_property0);
    record("重要\tadj\timportant\ta\n");
    pass({"國家", "重要", "的", "政策"});
    EXPECT_EQ(facts(f_change_adj), Facts{pair("國家", "重要")});
}

TEST_F(AttributesTest, ListedPairs) {
    // 專家 lists the nouns it takes although it has the letter c; 科學 lists the heads it may
    // modify although it has the letter d.
    record(
        "專家\tnoun\texpert\tc\n專家\tnoun\t中國;美國;\tw\n中國\tnoun\tChina\ta\n"
        "科學\tnoun\tscience\td\n科學\tnoun\t家;館;\tv\n館\tnoun\thall\tc\n");
    pass({"中國", "專家"});
    EXPECT_EQ(facts(f_change_adj), Facts{pair("中國", "專家")});
    EXPECT_EQ(facts_of(f_is_adjective, "中國"), Facts{"is_adjective(\"中國\",\"China\")"});
    pass({"科學", "館"});
    EXPECT_EQ(facts(f_change_adj), (Facts{pair("中國", "專家"), pair("科學", "館")}));
}

TEST_F(AttributesTest, WhichNextWordsTakeANoun) {
    record(
        "省\tnoun\tprovince\ta\n大\tadj\tbig\ta\n東\tnoun\teast\ta\n中國\tnoun\tChina\tn\n"
        "全面\tadj\tall-round\ta\n王\tvoid\tWang\tZN\n科學\tnoun\tscience\td\n館\tnoun\thall\tc\n");
    struct Case {
        std::string noun, next;
        bool taken;
    };
    const Case cases[] = {
        {"省", "大", true},
        {"東", "大", false},
        {"中國", "全面", true},
        {"東", "全面", false},
        {"舞弊", "新", true},
        {"東", "王", true},
        {"東", "(", true},
        {"科學", "東", false},
        {"東", "館", false},
        {"東", "中國", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holds("noun_or_adj", {c.noun, c.next}), c.taken) << c.noun << c.next;
}

TEST_F(AttributesTest, AdjectiveBeforeANoun) {
    record("重要\tadj\timportant\ta\n政策\tnoun\tpolicy\ta\n的\tvoid\tof\t\n");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"重要", "政策"}, "重要"},
        {{"重要", "的", "政策"}, "重要"},
        {{"重要", "的", "的"}, "<fails>"},
        {{"政策", "重要"}, "<fails>"},
    };
    for (const auto& [items, adjective] : cases) {
        std::vector<Value> args{senlist(items), 0};
        EXPECT_EQ(call("match_adj_noun", args) ? utf8(args[1]) : "<fails>", adjective) << items[1];
    }
    EXPECT_EQ(answer("form_attr", {"1995"}), "cb");
    EXPECT_EQ(answer("form_attr", {"1e5"}), "b");
    EXPECT_EQ(answer("form_attr", {"one"}), "b");
}

TEST_F(AttributesTest, PairsThatAreRecordedAndPairsThatAreNot) {
    record(
        "工人\tnoun\tworker\tub\n學生\tnoun\tstudent\tub\n學生\tadj\tstudent-like\ta\n軍\tnoun\tarmy\ta\n"
        "省\tnoun\tprovince\tl\n客戶\tnoun\tclient\tl\n市場\tnoun\tmarket\tl\n");
    struct Case {
        std::string noun, next;
        std::size_t pairs;  // change_adj facts of the noun afterwards
        bool adjective;     // the noun has an adjective reading afterwards
    };
    const Case cases[] = {
        {"市場", "這一", 0, false},
        {"把", "書", 0, false},
        {"三千", "將", 1, true},
        {"十", "人", 1, true},
        {"工人", "人", 1, true},
        {"學生", "人", 1, true},
        {"軍", "將", 0, false},
        {"省", "將", 1, true},
        {"市場", "分析", 0, false},
        {"客戶", "分析", 1, true},
        // The marks of a title: 《 水滸傳 》.
        {"<", "市場", 0, false},
        {"軍", ">", 0, false},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{text(c.noun), text(c.next), text("x"), text("b")};
        ASSERT_TRUE(call("assert_change_adj", args));
        EXPECT_EQ(facts_of(f_change_adj, c.noun).size(), c.pairs) << c.noun << c.next;
        EXPECT_EQ(!facts_of(f_is_adjective, c.noun).empty(), c.adjective) << c.noun << c.next;
    }
    // A number word and a noun with the letter b before 人 are marked c.
    EXPECT_EQ(facts_of(f_adj_property0, "工人").back(), "adj_property0(\"工人\",\"c\")");
    EXPECT_EQ(facts_of(f_adj_property0, "十").back(), "adj_property0(\"十\",\"c\")");
    EXPECT_EQ(facts_of(f_adj_property0, "學生"), Facts{"adj_property0(\"學生\",\"a\")"});

    // Recorded once: no second pair, except for a number word.
    std::vector<Value> again{text("省"), text("將"), text("x"), text("b")};
    ASSERT_TRUE(call("assert_change_adj", again));
    EXPECT_EQ(facts_of(f_change_adj, "省").size(), 1u);
    std::vector<Value> number{text("三千"), text("將"), text("x"), text("b")};
    ASSERT_TRUE(call("assert_change_adj", number));
    EXPECT_EQ(facts_of(f_change_adj, "三千").size(), 2u);
}

TEST_F(AttributesTest, RemovingAndTestingPairs) {
    record("學生\tadj\tstudent-like\ta\n");
    EXPECT_FALSE(holds("add_adj_cons", {"學生"}));
    EXPECT_TRUE(holds("add_adj_cons", {"書"}));
    add_fact(f_change_adj, {text("學生"), text("會")});
    add_fact(f_change_adj, {text("學生"), text("證")});
    EXPECT_TRUE(holds("add_adj_cons", {"學生"}));
    EXPECT_TRUE(holds("retractother", {"學生"}));
    EXPECT_EQ(facts(f_change_adj), Facts{"change_adj(\"學生\",\"證\")"});
    EXPECT_TRUE(holds("retractother", {"書"}));
    EXPECT_EQ(facts(f_change_adj).size(), 1u);
}

// The optimized build reads a leading plain word of the pass in C++ at each call from a rule: the
// one answer of the rules; no words fail as they do, and an ambiguous item is left to them.
TEST_F(AttributesTest, TheNextWordIsReadTheSameInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    struct Case {
        std::vector<std::string> items;
        bool settled;
    };
    const Case cases[] = {
        {{"電腦", "公司"}, true},
        {{"電腦"}, true},
        {{}, true},
        {{"美國/美|國", "人"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.empty() ? "" : c.items[0]);
        std::vector<Value> by_rules{0, senlist(c.items), 0}, in_cpp = by_rules;
        const bool found = call("get_word", by_rules);
        machine().forget_quick_call();
        const bool answered = natives::bvek::get_word_quick(machine(), in_cpp.data(), 0b010);
        EXPECT_EQ(answered || machine().quick_call_failed(), c.settled);
        if (!c.settled) continue;
        EXPECT_EQ(answered, found);
        if (answered) {
            EXPECT_EQ(utf8(in_cpp[0]), utf8(by_rules[0]));
            EXPECT_EQ(show(t_senlist, in_cpp[2]), show(t_senlist, by_rules[2]));
        }
    }
}

// The optimized build tests a noun for an adjective reading of its own in C++: the rules' answer,
// with the kinds they read; change_adj is read only for a word that has an adjective reading.
TEST_F(AttributesTest, TheAttributeTestIsTheRulesTestInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    record("學生\tadj\tstudent-like\ta\n學生\tadj\tpupil\tb\n");
    record("工人\tadj\tworking\ta\n");
    add_fact(f_change_adj, {text("工人"), text("會")});
    add_fact(f_change_adj, {text("書本"), text("會")});
    struct Case {
        const char* word;
        bool holds;
        bool reads_pairs;
    };
    const Case cases[] = {
        {"學生", false, true},  // two adjective readings, no pair
        {"工人", true, true},   // an adjective reading and a pair
        {"書本", true, false},  // a pair, but no adjective reading
        {"書", true, false},
        {"", true, false},
    };
    FactStore& store = machine().facts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::vector<Value> args{text(c.word)};
        store.reset_stamps();
        EXPECT_EQ(natives::bvek::add_adj_cons(machine(), args.data(), 1u), c.holds);
        const bool cpp_read_adjectives = store.last_read(f_is_adjective) != 0;
        const bool cpp_read_pairs = store.last_read(f_change_adj) != 0;
        store.reset_stamps();
        EXPECT_EQ(call("add_adj_cons", args), c.holds);
        EXPECT_TRUE(cpp_read_adjectives);
        EXPECT_EQ(store.last_read(f_is_adjective) != 0, cpp_read_adjectives);
        EXPECT_EQ(store.last_read(f_change_adj) != 0, cpp_read_pairs);
        EXPECT_EQ(cpp_read_pairs, c.reads_pairs);
    }
}

}  // namespace
}  // namespace talmo::testing
