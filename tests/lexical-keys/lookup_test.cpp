// Dictionary lookup: the user dictionary's classes in front, its idioms merged in by length; and
// the Escape key, which abandons the translation from any lookup.
#include "tests/lexical-keys/lexical_fixture.h"
#include "tests/support/fact_reads.h"

namespace talmo::natives::bvek {
bool lookupuserdic_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

class Lookup : public LexicalFixture {
protected:
    // The classes and idioms of the word, printed, or "<fails>".
    std::string entry(std::string_view word) {
        std::vector<Value> args{text(word), 0, 0};
        if (!run("lookupdic", args)) return fails;
        return show(t_class_l, args[1]) + " " + show(t_idiom_l, args[2]);
    }
    void abort_point() {
        Value mark[] = {0};
        machine().facts().add_last(f_saveb, mark);
    }
};

constexpr const char* main_lines =
    "中\tnoun\tmiddle\tg\n"
    "中國\tnoun\tChina\tlmM\n"
    "山\tnoun\tmountain\tg\n";

constexpr const char* user_lines =
    "中\tnoun\tcentre\n"
    "中國\tnoun\tChinese state\n"
    "中華\tnoun\tChinese\n"
    "中華民國\tnoun\tRepublic of China\n"
    "書\tnoun\tbook\n";

TEST_F(Lookup, TheUserDictionaryComesFirst) {
    dictionary(main_lines, user_lines);
    // Classes: the user's in front. Idioms: the longer user form first, the common form merged
    // with the user's classes first, the new form of equal length behind the old one.
    EXPECT_EQ(entry("中"),
              "[class(3,[mean(\"centre\",\"\")]),class(3,[mean(\"middle\",\"g\")])] "
              "[id(\"華民國\",[class(3,[mean(\"Republic of China\",\"\")])]),"
              "id(\"國\",[class(3,[mean(\"Chinese state\",\"\")]),class(3,[mean(\"China\",\"lmM\")])]),"
              "id(\"華\",[class(3,[mean(\"Chinese\",\"\")])])]");
    EXPECT_EQ(entry("書"), "[class(3,[mean(\"book\",\"\")])] []");
    EXPECT_EQ(entry("山"), "[class(3,[mean(\"mountain\",\"g\")])] []");
    EXPECT_EQ(entry("筆"), "[] []");
}

TEST_F(Lookup, WithNoDictionaryEveryWordIsUnknown) { EXPECT_EQ(entry("中"), "[] []"); }

TEST_F(Lookup, EscapeAbandonsTheTranslation) {
    dictionary(main_lines);
    // No abort point: the poll passes quietly.
    host->escape = 1;
    EXPECT_EQ(entry("山"), "[class(3,[mean(\"mountain\",\"g\")])] []");

    abort_point();
    host->escape = 1;
    EXPECT_EQ(entry("山"), fails);
    // The press was seen once.
    EXPECT_EQ(entry("山"), "[class(3,[mean(\"mountain\",\"g\")])] []");
}

TEST_F(Lookup, EscapeLeavesTheStageWithoutItsTidyingUp) {
    dictionary(main_lines);
    abort_point();
    std::vector<Value> args{text("中國山"), 0, 'b'};
    ASSERT_TRUE(run("vek_0", args));
    EXPECT_TRUE(facts(f_save_words).empty());

    host->escape = 1;
    args = {text("中國山"), 0, 'b'};
    EXPECT_FALSE(run("vek_0", args));
    // The stage's second rule would have emptied vekwork; the abort passed it by.
    EXPECT_EQ(facts(f_save_words), std::vector<std::string>{"save_words([])"});
}

// With no user dictionary open a word has no user entry, found by one read of the index that is
// not there; the optimized build answers so in C++ at a call from a rule, with that read. With
// one open, the rules look the word up.
TEST_F(Lookup, WithNoUserDictionaryAWordHasNoUserEntry) {
    dictionary(main_lines);
    FactStore& facts = machine().facts();
    for (const char* word : {"中", "書"}) {
        SCOPED_TRACE(word);
        facts.reset_stamps();
        std::vector<Value> rules{text(word), 0, 0};
        ASSERT_TRUE(run("lookupuserdic", rules));
        EXPECT_EQ(rules[1], nil_value);
        EXPECT_EQ(rules[2], nil_value);
        const std::vector<bool> rules_read = kinds_read(machine().facts());
        EXPECT_TRUE(rules_read[f_bt1]);
        if (reference_build) continue;
        facts.reset_stamps();
        std::vector<Value> quick{text(word), 0, 0};
        EXPECT_TRUE(natives::bvek::lookupuserdic_quick(machine(), quick.data(), 0b001));
        EXPECT_EQ(quick[1], nil_value);
        EXPECT_EQ(quick[2], nil_value);
        EXPECT_EQ(kinds_read(machine().facts()), rules_read);
    }
    EXPECT_EQ(entry("中"),
              "[class(3,[mean(\"middle\",\"g\")])] "
              "[id(\"國\",[class(3,[mean(\"China\",\"lmM\")])])]");
}

TEST_F(Lookup, AnOpenUserDictionaryIsLookedUpByTheRules) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    dictionary(main_lines, user_lines);
    std::vector<Value> args{text("山"), 0, 0};
    machine().forget_quick_call();
    EXPECT_FALSE(natives::bvek::lookupuserdic_quick(machine(), args.data(), 0b001));
    EXPECT_FALSE(machine().quick_call_failed());
}

}  // namespace
}  // namespace talmo::testing
