// The general rule: the next recorded word of up to three words, longest first, and its item;
// an adjective and a particle that give way; and the joining of words whose English is the word
// itself.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/formation/formation_fixture.h"

namespace talmo::testing {
namespace {

using GeneralRule = FormationTest;

TEST_F(GeneralRule, RecordedWordsBecomeItems) {
    Formed formed = form({});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, "[]");
    EXPECT_EQ(formed.count, 0);

    const Case cases[] = {
        {"each word alone", "", {"我", "吃", "飯"}, {"我", "吃", "飯"}, 3, {}},
        {"a word without an is_word fact cannot be formed", "", {"我", "#"}, {}, 0, {}},
    };
    for (const Case& c : cases) check(c);
}

// 中華民國: the longest recorded join wins, and counts one.
TEST_F(GeneralRule, LongestRecordedJoinFirst) {
    fact(f_is_word, {"中華", "0"});
    fact(f_is_word, {"中華民", "0"});
    Formed formed = form({"中華", "民", "國", "人"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"中華民", "國", "人"}));
    EXPECT_EQ(formed.count, 3);

    reset();
    fact(f_is_word, {"中華", "0"});
    formed = form({"中", "華", "民"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"中華", "民"}));
    EXPECT_EQ(formed.count, 2);
}

// The first is_word fact of the joined word gives the kind.
TEST_F(GeneralRule, FirstRecordedKindDecides) {
    fact(f_is_word, {"研究", "0"});
    fact(f_is_word, {"研究", "1"});
    Formed formed = form({"研", "究"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"研究"}));

    reset();
    fact(f_is_word, {"研究", "1"});
    fact(f_is_word, {"研究", "0"});
    formed = form({"研", "究"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, R"([multi([[single("研究")],[single("研"),single("究")]])])");
    EXPECT_EQ(formed.count, 1);
}

// A join is looked up a word at a time within its own bytes, whatever its length: one that ends
// anywhere in a word, short or long, is found where it is recorded and passed over where not.
TEST_F(GeneralRule, JoinsOfEveryLength) {
    for (std::size_t letters = 1; letters <= 40; ++letters) {
        SCOPED_TRACE(letters);
        reset();
        const std::string run(letters, 'a');
        std::vector<std::string> items = {"我們", run, "。"};
        if (letters % 3 == 0) {
            fact(f_is_word, {"我們" + run + "。", "0"});
            items = {"我們" + run + "。"};
        } else if (letters % 3 == 1) {
            fact(f_is_word, {"我們" + run, "0"});
            items = {"我們" + run, "。"};
        }
        Formed formed = form({"我們", run, "。"});
        ASSERT_TRUE(formed.ok);
        EXPECT_EQ(formed.items, singles(items));
        EXPECT_EQ(formed.count, static_cast<int>(items.size()));
    }
}

// form_sentence_c on its own: which pieces and joins are recorded decides the alternatives.
TEST_F(GeneralRule, AlternativeSegmentations) {
    struct Layout {
        const char* name;
        int kind;
        std::vector<std::string> parts;
        std::vector<std::string> recorded;
        const char* item;
    };
    const Layout layouts[] = {
        {"kind 0 offers no split", 0, {"美", "國", "人"}, {"美國", "人", "美", "國"}, R"(single("美國人"))"},
        {"kind 1, one piece", 1, {"美國人"}, {"美國人"}, R"(single("美國人"))"},
        {"two recorded pieces",
         1,
         {"美國", "人"},
         {"美國", "人"},
         R"(multi([[single("美國人")],[single("美國"),single("人")]]))"},
        {"two pieces, one not recorded", 1, {"美國", "人"}, {"美國"}, R"(single("美國人"))"},
        {"every split of three pieces",
         1,
         {"美", "國", "人"},
         {"美國", "人", "國人", "美", "國"},
         R"(multi([[single("美國人")],[single("美國"),single("人")],[single("美"),single("國人")],)"
         R"([single("美"),single("國"),single("人")]]))"},
        {"after the second and after the first",
         1,
         {"美", "國", "人"},
         {"美國", "人", "國人", "美"},
         R"(multi([[single("美國人")],[single("美國"),single("人")],[single("美"),single("國人")]]))"},
        {"after the second and apart",
         1,
         {"美", "國", "人"},
         {"美國", "美", "國", "人"},
         R"(multi([[single("美國人")],[single("美國"),single("人")],[single("美"),single("國"),single("人")]]))"},
        {"after the first and apart",
         1,
         {"美", "國", "人"},
         {"國人", "美", "國", "人"},
         R"(multi([[single("美國人")],[single("美"),single("國人")],[single("美"),single("國"),single("人")]]))"},
        {"after the second only",
         1,
         {"美", "國", "人"},
         {"美國", "人"},
         R"(multi([[single("美國人")],[single("美國"),single("人")]]))"},
        {"after the first only",
         1,
         {"美", "國", "人"},
         {"國人", "美"},
         R"(multi([[single("美國人")],[single("美"),single("國人")]]))"},
        {"three pieces apart only",
         1,
         {"美", "國", "人"},
         {"美", "國", "人"},
         R"(multi([[single("美國人")],[single("美"),single("國"),single("人")]]))"},
        {"three pieces, no split recorded", 1, {"美", "國", "人"}, {"美", "人"}, R"(single("美國人"))"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        reset();
        for (const std::string& word : layout.recorded) fact(f_is_word, {word, "0"});
        std::vector<Value> args{static_cast<Value>(layout.kind), text("美國人"), strlist(layout.parts), 0};
        ASSERT_TRUE(run("form_sentence_c", args));
        EXPECT_EQ(show(t_sen, args[3]), layout.item);
    }
    std::vector<Value> args{2, text("美國人"), strlist({"美國人"}), 0};
    EXPECT_FALSE(run("form_sentence_c", args)) << "a kind other than 0 and 1";
}

// 好嗎 and 好吧 "all right", recorded as giving way, close what was said before them as a tag,
// and are the adjective and the particle after a word that wants a predicate: an adverb of
// degree, one that stays with the verb, an auxiliary. 還 "still" is also 還 "return", which a tag
// may follow, and a noun, a comma or nothing before the word leave it whole too.
TEST_F(GeneralRule, AnAdjectiveAndAParticleThatGiveWay) {
    const char* const lines =
        "很\tadv\tvery\tc\n"
        "都\tadv\tall\tdK\n"
        "還\tadv\tstill\tdK\n"
        "還\tvt\treturn\n"
        "會\taux\twill\n"
        "好\tadj\tgood\n"
        "嗎\tvoid\t\n"
        "吧\tvoid\t\n"
        "好嗎\tadv\tall right\tbK\n"
        "好吧\tadv\tall right\tabK\n"
        "這\tnoun\tthis\n"
        "你\tnoun\tyou\n"
        "過來\tvi\tcome over\n";
    struct Layout {
        const char* name;
        std::vector<std::string> words;
        std::vector<std::string> items;
    };
    const Layout layouts[] = {
        {"after an adverb of degree", {"這", "很", "好", "嗎"}, {"這", "很", "好", "嗎"}},
        {"吧 after an adverb of degree", {"這", "很", "好", "吧"}, {"這", "很", "好", "吧"}},
        {"after an adverb that stays with the verb", {"這", "都", "好", "嗎"}, {"這", "都", "好", "嗎"}},
        {"after an auxiliary", {"這", "會", "好", "吧"}, {"這", "會", "好", "吧"}},
        {"after an adverb that is also a verb", {"這", "還", "好", "嗎"}, {"這", "還", "好嗎"}},
        {"after a noun", {"這", "好", "嗎"}, {"這", "好嗎"}},
        {"after a comma", {"你", "過來", ",", "好", "嗎"}, {"你", "過來", ",", "好嗎"}},
        {"alone", {"好", "嗎"}, {"好嗎"}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        reset();
        dictionary(lines);
        for (const char* word : {"好嗎", "好吧"}) fact(f_is_word, {word, "1"});
        Formed formed = form(layout.words);
        ASSERT_TRUE(formed.ok);
        EXPECT_EQ(formed.items, singles(layout.items));
        EXPECT_EQ(formed.count, static_cast<int>(layout.items.size()));
    }
}

// IBM PC 電腦: the words in letters join into one noun; every join on the way is recorded.
TEST_F(GeneralRule, WordsWhoseEnglishIsTheWordItself) {
    dictionary(
        "IBM\tnoun\tIBM\n"
        "PC\tnoun\tPC\n"
        "XT\tnoun\tXT\n"
        "電腦\tnoun\tcomputer\n");
    fact(f_change_adj, {"IBM", "PC"});
    fact(f_change_adj, {"PC", "XT"});
    fact(f_change_adj, {"PC", "電腦"});
    Formed formed = form({"IBM", "PC", "XT", "電腦"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"IBM PC XT", "電腦"}));
    EXPECT_EQ(formed.count, 2);
    EXPECT_EQ(facts(f_is_noun),
              (std::vector<std::string>{R"(is_noun("IBM","IBM"))",
                                        R"(is_noun("PC","PC"))",
                                        R"(is_noun("XT","XT"))",
                                        R"(is_noun("電腦","computer"))",
                                        R"(is_noun("IBM PC","IBM PC"))",
                                        R"(is_noun("IBM PC XT","IBM PC XT"))"}));
    EXPECT_EQ(facts(f_noun_property0),
              (std::vector<std::string>{R"(noun_property0("IBM PC","nl"))",
                                        R"(noun_property0("IBM PC XT","nl"))"}));
    // The first join takes the first pair of IBM and the first of PC; the second finds none of
    // IBM PC or of XT.
    EXPECT_EQ(facts(f_change_adj), (std::vector<std::string>{R"(change_adj("PC","電腦"))"}));
    std::vector<std::string> words = facts(f_is_word);
    EXPECT_NE(std::find(words.begin(), words.end(), R"(is_word("IBM PC",0))"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), R"(is_word("IBM PC XT",0))"), words.end());

    reset();
    dictionary("IBM\tnoun\tIBM\n");
    formed = form({"IBM"});
    ASSERT_TRUE(formed.ok);
    EXPECT_EQ(formed.items, singles({"IBM"}));
    EXPECT_EQ(formed.count, 1);
}

}  // namespace
}  // namespace talmo::testing
