// The lexical stage as the translation driver calls it: end marks, the time limit, the input list
// and its count, and the working facts emptied on the way out.
#include "tests/lexical-keys/lexical_fixture.h"

namespace talmo::testing {
namespace {

class Stage : public LexicalFixture {
protected:
    void SetUp() override { dictionary("中\tnoun\tmiddle\tg\n中國\tnoun\tChina\tlmM\n書\tnoun\tbook\tg\n"); }

    // The input list of the sentence, printed, or "<fails>".
    std::string input_list(std::string_view sentence, char mode = 'b') {
        std::vector<Value> args{text(sentence), 0, static_cast<Value>(mode)};
        if (!run("vek_0", args)) return fails;
        return show(t_senlist, args[1]);
    }
};

TEST_F(Stage, EndMarks) {
    struct Case {
        const char* sentence;
        const char* list;
        Strings marks;
    };
    const Case cases[] = {
        {"", "[]", {}},
        {"   ", "[]", {}},
        {"?", "[]", {"withmark(\"?\")"}},
        {"中國書.  ", "[single(\"中國\"),single(\"書\")]", {"withmark(\".\")"}},
        // Only the last mark goes; the ? before it stays a key.
        {"中國?!", "[single(\"中國\"),single(\"?\")]", {"withmark(\"!\")"}},
        // A tab or a line end after the mark keeps both.
        {"書?\t", "[single(\"書\"),single(\"?\")]", {}},
        // 。 is no end mark.
        {"書。", "[single(\"書\"),single(\"。\")]", {}},
        // Nor is the sharp of a word and a sharp; a sharp alone is one, after a character whose
        // second byte is a letter (了 is A4 46) too.
        {"書C#", "[single(\"書\"),single(\"C#\")]", {}},
        {"書 F#", "[single(\"書\"),single(\"F#\")]", {}},
        {"書#", "[single(\"書\")]", {"withmark(\"#\")"}},
        {"了#", "[single(\"了\")]", {"withmark(\"#\")"}},
        {"書 C #", "[single(\"書\"),single(\"C\")]", {"withmark(\"#\")"}},
    };
    for (const Case& c : cases) {
        machine().facts().clear_section(Section::dicdba);
        EXPECT_EQ(input_list(c.sentence), c.list) << c.sentence;
        EXPECT_EQ(facts(f_withmark), c.marks) << c.sentence;
        EXPECT_TRUE(facts(f_save_words).empty()) << c.sentence;
        EXPECT_TRUE(facts(f_is_word).empty()) << c.sentence;
    }
}

TEST_F(Stage, TheTimeLimitAndTheCount) {
    ASSERT_EQ(input_list("中國書", 'a'), "[single(\"中國\"),single(\"書\")]");
    EXPECT_EQ(facts(f_time_limit), Strings{"time_limit(40)"});
    EXPECT_EQ(facts(f_words_length), Strings{"words_length(2)"});
    EXPECT_EQ(facts_of(f_is_noun, "中國"), Strings{"is_noun(\"中國\",\"China\")"});
}

TEST_F(Stage, TwoSentencesInARow) {
    ASSERT_EQ(input_list("中國"), "[single(\"中國\")]");
    ASSERT_EQ(input_list("書"), "[single(\"書\")]");
    EXPECT_TRUE(facts(f_save_words).empty());
    EXPECT_EQ(facts(f_words_length), (Strings{"words_length(1)", "words_length(1)"}));
}

// 十五, 九五 or 八五 before a key other than a measure word is first read as a five-year plan,
// which records its noun and no word: sentence formation places it only as the number word of the
// same characters, which takes that noun's English first.
class FiveYearPlans : public Stage {
protected:
    void SetUp() override {
        dictionary(
            "計劃\tnoun\tplan\tg\n"
            "規劃\tnoun\tprogramme\tg\n"
            "期間\tnoun\tperiod\ta\n"
            "num_idiom|個\tadj\t%0\tc\n");
    }
};

TEST_F(FiveYearPlans, ReadAsOneWordWithTheirEnglishFirst) {
    const struct {
        const char* sentence;
        const char* list;
        const char* first_noun;
    } cases[] = {
        {"十五計劃", "[single(\"十五\"),single(\"計劃\")]", "is_noun(\"十五\",\"tenth-five years\")"},
        {"九五期間", "[single(\"九五\"),single(\"期間\")]", "is_noun(\"九五\",\"ninth-five years\")"},
        {"八五規劃", "[single(\"八五\"),single(\"規劃\")]", "is_noun(\"八五\",\"eighth-five years\")"},
    };
    for (const auto& c : cases) {
        machine().facts().clear_section(Section::dicdba);
        EXPECT_EQ(input_list(c.sentence), c.list) << c.sentence;
        const Strings nouns = facts(f_is_noun);
        ASSERT_FALSE(nouns.empty()) << c.sentence;
        EXPECT_EQ(nouns.front(), c.first_noun) << c.sentence;
    }
}

// A run of them that is no number is read once at each: twice the run takes about twice the
// calls, where each place doubled the readings tried before the words were formed.
TEST_F(FiveYearPlans, ARunTakesCallsInProportionToItsLength) {
    std::uint64_t calls[2] = {};
    for (int i = 0; i < 2; ++i) {
        std::string run;
        for (int n = 0; n < 6 * (i + 1); ++n) run += n % 3 == 2 ? "十五" : "九五";
        run += "零億二";
        const std::uint64_t before = machine().calls();
        EXPECT_NE(input_list(run), fails) << run;
        calls[i] = machine().calls() - before;
    }
    if (!reference_build) {
        EXPECT_LT(calls[1], 9 * calls[0] / 4) << calls[0] << " then " << calls[1];
    }
}

}  // namespace
}  // namespace talmo::testing
