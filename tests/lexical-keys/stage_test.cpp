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

}  // namespace
}  // namespace talmo::testing
