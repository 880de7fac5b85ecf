// The next word, the leading-word droppers and the membership tests.
#include "tests/recognisers/recogniser_fixture.h"

namespace talmo::testing {
namespace {

// In the word notation, brackets hold the segmentations of one stretch, parted by |, and an answer
// shows the word taken, then | and the words left. The next word is taken from each segmentation
// in written order, so one ambiguous stretch can give several answers.
TEST_F(RecogniserTest, NextWordTriesEachSegmentationInTurn) {
    EXPECT_EQ(answers("next_words", "書 好"), (Strings{"書 | 好"}));
    // What remains of the chosen segmentation goes in front of the words after the brackets: 學生
    // leaves 會 好, while 學生會 uses up its segmentation and leaves 好.
    EXPECT_EQ(answers("next_words", "[學生 會|學生會] 好"), (Strings{"學生 | 會 好", "學生會 | 好"}));
    // A segmentation that is empty or begins with an ambiguous stretch gives nothing.
    EXPECT_EQ(answers("next_words", "[[甲|乙] 丙||丁] 戊"), (Strings{"丁 | 戊"}));
    // No words give no answer at all, whereas get_comma_0 below succeeds on no words with nothing
    // left.
    EXPECT_EQ(answers("next_words", ""), Strings{});
}

TEST_F(RecogniserTest, DroppersTakeOnePlainLeadingWord) {
    // Both words are auxiliaries, yet the cases expect rid_of_aux_0 to drop 能夠 and keep 可以, so the
    // class alone does not decide.
    lexicon(R"(
        能夠 aux can
        可以 aux may
    )");
    // In rests, {} means that the dropper fails, and {""} that it succeeds with no words left.
    // get_all on 所有 人 來 expects the first, on 大家 都 the second.
    struct Case {
        const char* dropper;
        const char* words;
        Strings rests;
    } cases[] = {
        {"get_comma_0", ", , 書", {", 書"}},
        {"get_comma_0", "書 ,", {"書 ,"}},
        {"get_comma_0", "", {""}},
        {"get_comma_0", "[, 書|,書] 好", {"[, 書|,書] 好"}},
        {"rid_of_zhe", "這 書", {"書"}},
        {"rid_of_hou", "[後 來|後來] 書", {"[後 來|後來] 書"}},
        {"rid_of_du", "都 來", {"來", "都 來"}},
        {"rid_of_du", "來", {"來"}},
        // 後 is found in a segmentation, 好 only as a plain word, and only one word goes.
        {"rid_of_prep_0", "[後 來|後來] 好", {"來 好"}},
        {"rid_of_prep_0", "後 好", {"好"}},
        {"rid_of_prep_0", "好 後", {"後"}},
        {"rid_of_aux_0", "能夠 去", {"去"}},
        {"rid_of_aux_0", "可以 去", {"可以 去"}},
        {"rid_of_lai_yi_0", "以 來", {"來"}},
        {"rid_of_lai_yi_0", "[來 往|來往]", {"[來 往|來往]"}},
        {"rid_of_again_0", "再 來", {"來"}},
        {"rid_of_ji_0", "幾個 人", {"人"}},
        {"rid_of_ji_0", "幾 個", {"個"}},
        {"rid_of_cong_0", "由 此", {"此"}},
        {"rid_of_huan", "還 有", {"有"}},
        {"rid_of_qu", "去", {""}},
        {"rid_of_time", "時 ,", {","}},
        {"null_or_prep", "時", {""}},
        {"get_all", "所有 人 都 來", {"來"}},
        {"get_all", "大家 都", {""}},
        {"get_all", "所有 人 來", {}},
        {"get_all", "", {}},
        {"rid_of_zai_0", "在 在 家", {"在 家"}},
        {"rid_of_zai_0", "[在 家|在家]", {"[在 家|在家]"}},
        {"rid_of_zai_0", "當 時", {"時"}},
        {"rid_of_zai_0", "在家 裡", {"在家 裡"}},  // a longer word that only begins with 在
        {"rid_of_zai_0", "", {""}},
        {"rid_of_cong_0", "從 此", {"此"}},
        {"rid_of_cong_0", "從來 不", {"從來 不"}},
        {"rid_of_word_0", "要 去", {"去"}},
        {"rid_of_word_0", "遠", {""}},
        {"rid_of_word_0", "去 要", {"去 要"}},
        {"null_or_prep", "時間", {"時間"}},
        {"null_or_prep", "[時 間|時間]", {"[時 間|時間]"}},
        {"rid_of_suo_0", "所 有", {"有"}},
        {"rid_of_liao_0", "了 ,", {","}},
        {"rid_of_lai_0", "[來 往|來往] 了", {"往 了"}},
        {"rid_of_lai_0", "[來往|來 往] 了", {"往 了"}},
        {"rid_of_lai_0", "", {""}},
    };
    // The whole list is compared, so an extra answer, a missing one or a changed order fails. For
    // 都 來, rid_of_du must first give 來 and then, as its second answer, the words unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(rests(c.dropper, c.words), c.rests) << c.dropper << " on " << c.words;

    EXPECT_EQ(answers("outer_words", "以外 書"), (Strings{"以外 | 書"}));
    // Without a leading 以外 there is still one answer: ∅ in the word's place and the words
    // untouched.
    EXPECT_EQ(answers("outer_words", "書"), (Strings{"∅ | 書"}));
}

// A word of nothing but blanks and tabs counts as empty here, so the list stays 書 alone.
TEST_F(RecogniserTest, AppendSingleSkipsAnEmptyWord) {
    struct Case {
        const char* word;
        const char* result;
    } cases[] = {{"", "書"}, {" \t ", "書"}, {"能", "能 書"}};
    for (const Case& c : cases) {
        // The third argument starts as 0 and receives the result during the run.
        std::vector<Value> args{text(c.word), words("書"), 0};
        // A failed run leaves no result to show, so the test stops here instead of reading
        // args[2].
        ASSERT_TRUE(run("append_single_0", args)) << c.word;
        // The brackets in the message make an empty or blank word visible.
        EXPECT_EQ(show_words(args[2]), c.result) << "[" << c.word << "]";
    }
}

// The near misses are elements that merely begin like the item, such as 國家 for 國.
TEST_F(RecogniserTest, MembershipComparesWholeElements) {
    struct Case {
        const char* word;
        Strings list;
        bool member;
    } words_cases[] = {
        {"國", {"國家"}, false},
        {"國", {"國家", "國"}, true},
        {"國", {}, false},
    };
    for (const Case& c : words_cases) {
        std::vector<Value> args{text(c.word), strlist(c.list)};
        EXPECT_EQ(run("member_0", args), c.member) << c.word;
    }

    // The optimized build answers calls from rules with a walk in C++, which must hold where the
    // rules hold.
    auto member = [&](const char* relation, Value item, Value elements) {
        // A run can write into its argument vector, so each of the two runs gets its own.
        std::vector<Value> args{item, elements};
        const bool by_rules = run(relation, args);
        if (!reference_build) {
            std::vector<Value> in_cpp{item, elements};
            EXPECT_EQ(run((std::string(relation) + "/native").c_str(), in_cpp), by_rules) << relation;
        }
        // The rules' answer is returned for the caller to check, so the two walks agreeing on a
        // wrong answer still fails.
        return by_rules;
    };

    // A pair is no member of a table of triples.
    Value pair = strlist({"錢", "數"});
    Value triples = build_list(memory, std::vector<Value>{strlist({"錢", "數", "目"})});
    Value pairs = build_list(memory, std::vector<Value>{strlist({"錢", "數"})});
    // Before the equal row come one that is only the start of the pair and one with its words
    // reversed; neither may end the search.
    Value table =
        build_list(memory, std::vector<Value>{strlist({"錢"}), strlist({"數", "錢"}), strlist({"錢", "數"})});
    EXPECT_FALSE(member("member_2", pair, triples));
    EXPECT_TRUE(member("member_2", pair, pairs));
    EXPECT_TRUE(member("member_2", pair, table));
    EXPECT_FALSE(member("member_2", pair, nil_value));
    // The empty list is an item like the others and is found behind the pair.
    EXPECT_TRUE(member("member_2", nil_value, build_list(memory, std::vector<Value>{pair, nil_value})));

    // noun("書") is in [verb("書"), noun("書")], not in [noun("書本")].
    auto leaf = [&](Value alternative, const char* word) {
        Value term = memory.new_compound(alternative, 1);
        Value word_text = text(word);
        memory.words(term)[1] = word_text;
        return term;
    };
    // The two numbers need to differ, so that leaves holding the same word are still different
    // terms.
    constexpr Value noun = 1, verb = 2;
    EXPECT_TRUE(member("member_1",
                       leaf(noun, "書"),
                       build_list(memory, std::vector<Value>{leaf(verb, "書"), leaf(noun, "書")})));
    // The alternative is the same and 書 begins 書本, but the texts differ, so there is no match.
    EXPECT_FALSE(
        member("member_1", leaf(noun, "書"), build_list(memory, std::vector<Value>{leaf(noun, "書本")})));
    EXPECT_FALSE(member("member_1", leaf(noun, "書"), nil_value));
}

}  // namespace
}  // namespace talmo::testing
