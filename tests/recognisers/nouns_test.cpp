// The noun recogniser and the tests it asks of the words after a noun.
#include <algorithm>

#include "tests/recognisers/recogniser_fixture.h"

namespace talmo::testing {
namespace {

TEST_F(RecogniserTest, NounRefusalsApplyOnlyWhereTheirWordsStand) {
    lexicon(R"(
        打撈 n salvage
        打撈 vt salvage
        出海 vi go_to_sea
        書 n book
        被 n quilt
        打 vt hit
        公認 vt acknowledge
        很 adv very
        已 adv already
        完成 vt complete
        努力 n effort
        是 vi be
        工作 vt work
    )");
    const Reading cases[] = {
        {"打撈 出海", {}},
        {"打撈 書", {"打撈 | 書"}},
        // A pattern of plain words never matches an ambiguous stretch; the general rule reads it.
        {"[打撈 出海|打撈出海]", {"打撈 | 出海"}},
        // 被 before any verb but 公認 is the passive, also after an adverb.
        {"被 打", {}},
        {"被 很 打", {}},
        {"被 公認", {"被 | 公認"}},
        // The 被 rule reads the first word of every segmentation.
        {"[被 打|被打]", {}},
        // An adverb that is no noun before a verb.
        {"已 完成", {}},
        {"努力 工作", {}},
        {"努力 是", {"努力 | 是"}},
        {"", {}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("nouns", c.words), c.answers) << c.words;
}

TEST_F(RecogniserTest, SpecialSurnameOnlyBeforeAVerb) {
    lexicon(R"(
        李 n plum
        書 n book
        去 vi go
    )");
    // The rule commits before it looks at what follows: the noun "plum" is never read either.
    EXPECT_EQ(answers("nouns", "李 書"), Strings{});
    EXPECT_EQ(facts_of(f_is_noun), (Strings{R"(is_noun("李","plum"))", R"(is_noun("書","book"))"}));
    EXPECT_EQ(answers("nouns", "李 去"), (Strings{"李 | 去"}));
    EXPECT_EQ(facts_of(f_is_noun).back(), R"(is_noun("李","Li"))");
}

TEST_F(RecogniserTest, NamesOfPeople) {
    lexicon(R"(
        總統 n President
        王 void Wang N
        王 n king
        偉 void Wei
        小 adj small
        華 void Hua
        張 void Zhang N
        瓦 void wa
        伊萬 n Ivan
        萬 n ten_thousand
        書 n book
    )");
    // A title, a surname and a given name: the English of each, and no other reading.
    EXPECT_EQ(answers("nouns", "總統 王 偉 去"), (Strings{"President Wang Wei | 去"}));
    EXPECT_EQ(answers("nouns", "總統 王"), (Strings{"President Wang"}));

    // A surname and two characters only when the name is known; 王 is also a noun.
    EXPECT_EQ(answers("nouns", "王 小 華"), (Strings{"王 | 小 華"}));
    fact(f_is_noun, {"王小華", "Wang Xiaohua"});
    EXPECT_EQ(answers("nouns", "王 小 華"), (Strings{"王小華", "王 | 小 華"}));

    // The special given name makes a new name of a known one; the surname rule then reads the
    // new name again, and the known name is read with the given name left over.
    fact(f_is_noun, {"張小", "Zhang Xiao"});
    EXPECT_EQ(answers("nouns", "張 小 明"), (Strings{"張小明", "張小明", "張小 | 明"}));
    EXPECT_EQ(facts_of(f_noun_property0).back(), R"(noun_property0("張小明","lun"))");
    EXPECT_EQ(facts_of(f_is_noun).back(), R"(is_noun("張小明","Zhang Xiao Ming"))");

    // A foreign name with the middle dot: every known noun that ends with its last syllable.
    EXPECT_EQ(answers("nouns", "瓦 西 里 · 伊 萬 去"), (Strings{"伊萬 | 去", "萬 | 去"}));
}

// A name around the middle dot is written in syllables of one character. Marks are none: quotes
// around the dot, or the closing mark of a title, are never read as the end of a name, which
// would swallow the words before them (and quotes, whose readings end with a quote, would each
// be read again with one more pair). Nor are the longer words of a title.
TEST_F(RecogniserTest, AroundTheDotOnlySyllablesMakeAName) {
    lexicon(R"(
        書 n book
        甲 n armour
        戰爭 n war
        冊 n volume
        萬 n ten_thousand
    )");
    EXPECT_EQ(answers("nouns", "' 書 '"), (Strings{"'書'"}));
    fact(f_is_noun, {"乙", "second"});  // a later noun, so that the read of nouns goes on past it
    fact(f_is_noun, {">", ">"});        // a mark is a noun spelt as itself
    const Reading cases[] = {
        {"' ' ' ' ' · 甲 ' ' '", {}},
        {"< 楚 辭 · 水 >", {}},
        {"戰爭 與 和平 · 上 冊", {"戰爭 | 與 和平 · 上 冊"}},
        {"瓦 西 里 · 水滸傳 萬", {}},
        {"瓦 西 里 · 伊 萬", {"萬"}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("nouns", c.words), c.answers) << c.words;
    EXPECT_EQ(facts_of(f_is_noun).back(), R"(is_noun(">",">"))");
}

// The grammar reads the same words many times over. A name or quotation that records its English
// must record it once, or every later reading of that noun answers once per copy.
TEST_F(RecogniserTest, NounsThatRecordTheirEnglishDoSoOnce) {
    lexicon(R"(
        張 void Zhang N
        李 n plum
        去 vi go
        書 n book
    )");
    fact(f_is_noun, {"張小", "Zhang Xiao"});
    for (int reading = 0; reading < 3; ++reading) {
        EXPECT_EQ(answers("nouns", "張 小 明"), (Strings{"張小明", "張小明", "張小 | 明"}));
        EXPECT_EQ(answers("nouns", "李 去"), (Strings{"李 | 去"}));
        EXPECT_EQ(answers("nouns", "' 書 '"), (Strings{"'書'"}));
    }
    // The name as one word of another segmentation: one answer, not one per reading above.
    EXPECT_EQ(answers("nouns", "張小明 去"), (Strings{"張小明 | 去"}));
    Strings is_noun = facts_of(f_is_noun);
    for (const char* recorded :
         {R"(is_noun("張小明","Zhang Xiao Ming"))", R"(is_noun("李","Li"))", R"(is_noun("'書'","'book'"))"})
        EXPECT_EQ(std::count(is_noun.begin(), is_noun.end(), recorded), 1) << recorded;
    Strings properties = facts_of(f_noun_property0);
    EXPECT_EQ(std::count(properties.begin(), properties.end(), R"(noun_property0("張小明","lun"))"), 1);
}

TEST_F(RecogniserTest, QuotedNounsAndPairs) {
    lexicon(R"(
        書 n book
        貨物 n goods
        商品 n commodity
        機密 adj secret
        計劃 n plan
    )");
    const Reading cases[] = {
        {"\" 書 \" 好", {"\"book\" | 好"}},
        {"貨物 /' 商品", {"goods/'commodity", "貨物 | /' 商品"}},
        {"貨物 / 商品", {"貨物 | / 商品"}},
        {"\" 機密 計劃 \"", {"\"機密計劃\""}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("nouns", c.words), c.answers) << c.words;
    EXPECT_EQ(facts_of(f_is_noun).back(), R"(is_noun("\"機密計劃\"","\"secret plan\""))");

    // In single quotes the Chinese stays, and the quoted English is recorded for it.
    EXPECT_EQ(answers("nouns", "' 書 '"), (Strings{"'書'"}));
    EXPECT_EQ(facts_of(f_is_noun).back(), R"(is_noun("'書'","'book'"))");
}

TEST_F(RecogniserTest, ReadingsBefore的) {
    lexicon(R"(
        約翰 n John u
        學生 n student u
        我 n I u
        別人 n others
        書 n book
        踢 vt kick
        球 n ball
        做 vt make
        飯 n meal
    )");
    const Reading cases[] = {
        {"約翰 的 書", {"約翰 | 的 書", "John's | 書"}},
        {"學生 的 書", {"學生 | 的 書"}},
        {"我 的 書", {"我 | 的 書"}},
        {"別人 的", {"別人 | 的", "others"}},
        {"踢 球 的", {"ball kicker"}},
        {"做 飯 的 ,", {"meal maker | ,"}},
        {"踢 球 的 書", {}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("nouns", c.words), c.answers) << c.words;

    // The meaning that the dictionary lists with the verb is the only one taken.
    fact(f_is_noun, {"球", "sphere"});
    Value listed[] = {
        text("球"), text("football"), text(""), text(""), text(""), text(""), text(""), strlist({"踢"})};
    facts.add_last(f_noun_property, listed);
    EXPECT_EQ(answers("nouns", "踢 球 的"), (Strings{"football kicker", "football kicker"}));
}

TEST_F(RecogniserTest, NounMeaningsInContext) {
    lexicon(R"(
        球 n ball
        球 n sphere
        踢 vt kick
    )");
    std::vector<Value> args{text("球"), text("踢"), 0};
    ASSERT_TRUE(run("get_n_meaning", args));
    EXPECT_EQ(heap.text(args[2]), std::string("ball"));

    Value context = strlist({"踢"});
    Value listed[] = {
        text("球"), text("football"), text(""), text(""), text(""), text(""), text(""), context};
    facts.add_last(f_noun_property, listed);
    ASSERT_TRUE(run("get_n_meaning", args));
    EXPECT_EQ(heap.text(args[2]), std::string("football"));

    args = {text("游"), text("踢"), 0};
    EXPECT_FALSE(run("get_n_meaning", args));

    struct Case {
        const char* verb;
        const char* agent;
    } agents[] = {{"make", "maker"}, {"kick", "kicker"}, {"", "er"}};
    for (const Case& c : agents) {
        args = {text(c.verb), 0};
        ASSERT_TRUE(run("form_noun", args));
        EXPECT_EQ(heap.text(args[1]), std::string(c.agent));
    }
}

TEST_F(RecogniserTest, NounConstraintLooksAtTheFollowingWords) {
    lexicon(R"(
        高度 n height
        提高 vt raise
        是 vi be
        地 n ground
        有 vt have
        很 adv very
        在 prep at
        跑 vi run
        書 n book
    )");
    struct Case {
        const char* noun;
        const char* rest;
        bool accepted;
    } cases[] = {
        {"高度", "提高", false},
        {"高度", "是", true},
        {"地", "有", true},
        {"地", "在", true},
        {"地", "很", false},
        {"地", "跑", false},
        {"書", "", true},
        {"高度", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holds("noun_constraint", c.noun, c.rest), c.accepted) << c.noun << " before " << c.rest;
    }

    struct Surname {
        const char* word;
        bool surname;
    } surnames[] = {{"趙", true}, {"張", true}, {"書", false}};
    fact(f_is_noun, {"張", "sheet"});
    for (const Surname& s : surnames) {
        std::vector<Value> args{text(s.word)};
        EXPECT_EQ(run("is_surname0", args), s.surname) << s.word;
    }
}

TEST_F(RecogniserTest, TheTimeBudgetAbandonsTheFullAnalysis) {
    lexicon(R"(
        書 n book
        去 vi go
        很 adv very
        能 aux can
        在 prep at
        和 conj and
    )");
    struct Case {
        const char* recogniser;
        const char* words;
    } cases[] = {
        {"noun_0", "書"},
        {"verb_0", "去"},
        {"adverb_0", "很"},
        {"auxiliary_0", "能"},
        {"preposition_0", "在"},
        {"conjunction_0", "和"},
        {"get_adverb_0", "很 去"},
        {"noun_0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(guarded(c.recogniser, c.words), std::string(c.words).empty() ? "none" : "read")
            << c.recogniser;
    }
    budget_spent();
    for (const Case& c : cases) EXPECT_EQ(guarded(c.recogniser, c.words), "abandoned") << c.recogniser;
    // Without an abort point the spent budget is passed over.
    EXPECT_EQ(answers("nouns", "書"), (Strings{"書"}));
    // The fallback analysis has no budget.
    fallback_running();
    for (const Case& c : cases) {
        EXPECT_EQ(guarded(c.recogniser, c.words), std::string(c.words).empty() ? "none" : "read")
            << c.recogniser;
    }
}

}  // namespace
}  // namespace talmo::testing
