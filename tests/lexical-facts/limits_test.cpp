// Word limits: what a settled word and the word before it do to each other's facts.
#include "tests/lexical-facts/lexical_fixture.h"
#include "tests/support/fact_reads.h"

namespace talmo::natives::bvek {
bool limit_word_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

using Facts = std::vector<std::string>;

class LimitsTest : public LexicalTest {
protected:
    void SetUp() override { start_stage(); }

    // limit_word(Previous, Word), which gives Word back.
    void limit(std::string_view previous, std::string_view word) {
        std::vector<Value> args{text(previous), text(word), 0};
        ASSERT_TRUE(call("limit_word", args)) << previous << " " << word;
        EXPECT_EQ(utf8(args[2]), word);
    }
    std::string trimmed() { return facts(f_save_words).at(0); }

    // A word in 年 after a word: its noun English from the dictionary, and the year it reads as,
    // or nullptr where it stays a span of years.
    struct YearCase {
        const char* previous;
        const char* word;
        const char* english;
        const char* year;
    };
    // Each word becomes its year, with the adverb "in" and the year, or keeps its span and no adverb.
    void expect_years(std::initializer_list<YearCase> cases) {
        for (const YearCase& c : cases) {
            SCOPED_TRACE(std::string(c.previous) + c.word);
            record(std::string(c.word) + "\tnoun\t" + c.english + "\ta\n");
            limit(c.previous, c.word);
            const std::string noun = c.year != nullptr ? c.year : c.english;
            EXPECT_EQ(facts_of(f_is_noun, c.word),
                      Facts{"is_noun(\"" + std::string(c.word) + "\",\"" + noun + "\")"});
            if (c.year == nullptr) {
                EXPECT_TRUE(facts_of(f_is_adverb, c.word).empty());
            } else {
                EXPECT_EQ(facts_of(f_is_adverb, c.word),
                          Facts{"is_adverb(\"" + std::string(c.word) + "\",\"in " + c.year + "\")"});
            }
        }
    }
};

TEST_F(LimitsTest, AspectParticleTrimsTheVerbLetters) {
    record("看\tvt\tsee\tajk\n書\tnoun\tbook\ta\n");
    limit("看", "了");
    EXPECT_EQ(facts_of(f_vt_property0, "看"), Facts{"vt_property0(\"看\",\"a\")"});
    EXPECT_EQ(trimmed(), "save_words([])");
    limit("書", "過");
    EXPECT_EQ(facts_of(f_is_noun, "書").size(), 1u);
    EXPECT_EQ(trimmed(), "save_words([\"書\"])");
}

TEST_F(LimitsTest, AdjectiveWithSuffixBecomesANoun) {
    record("重要\tadj\timportant\ta\n性\tnoun\tnature\ta\n性\tadj\tsexual\ta\n作為\tnoun\tact\ta\n");
    limit("重要", "性");
    EXPECT_EQ(facts_of(f_is_noun, "重要性"), Facts{"is_noun(\"重要性\",\"importance\")"});
    EXPECT_EQ(facts_of(f_noun_property, "重要性"),
              Facts{"noun_property(\"重要性\",\"importance\",\"gkp\",\"\",\"\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_noun_property0, "重要性"), Facts{"noun_property0(\"重要性\",\"pkg\")"});
    EXPECT_EQ(facts(f_is_word), Facts{"is_word(\"重要性\",0)"});
    EXPECT_TRUE(facts_of(f_is_adjective, "重要").empty());
    EXPECT_TRUE(facts_of(f_is_noun, "性").empty());
    EXPECT_TRUE(facts_of(f_is_adjective, "性").empty());
    EXPECT_EQ(facts(f_adj_be_retracted), (Facts{"adj_be_retracted(\"重要\")", "adj_be_retracted(\"性\")"}));
    EXPECT_EQ(trimmed(), "save_words([\"性\",\"重要\"])");

    limit("作為", "性");
    EXPECT_TRUE(facts_of(f_is_noun, "作為性").empty());
}

TEST_F(LimitsTest, AbstractNouns) {
    const std::pair<const char*, const char*> cases[] = {
        {"happy", "happiness"},
        {"different", "difference"},
        {"important", "importance"},
        {"efficient", "efficiency"},
        {"quiet", "quietness"},
        {"kind", "kindness"},
    };
    for (const auto& [adjective, noun] : cases) EXPECT_EQ(answer("add_suffix", {adjective}), noun);
}

TEST_F(LimitsTest, PluralWithMen) {
    record("朋友\tnoun\tfriend\tu\n朋友\tvt\tbefriend\ta\n們\tnoun\tmen\ta\n孩子\tnoun\tchildren\tj\n");
    limit("朋友", "們");
    EXPECT_EQ(facts_of(f_is_noun, "朋友們"), Facts{"is_noun(\"朋友們\",\"friends\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "朋友們"), Facts{"noun_property0(\"朋友們\",\"luj\")"});
    EXPECT_TRUE(facts_of(f_is_noun, "朋友").empty());
    EXPECT_TRUE(facts_of(f_is_verb, "朋友").empty());
    EXPECT_TRUE(facts_of(f_is_noun, "們").empty());
    limit("孩子", "們");
    EXPECT_TRUE(facts_of(f_is_noun, "孩子們").empty());
}

TEST_F(LimitsTest, Years) {
    // 丹 is A4 A6: with "~" after it, the last two bytes are those of 年, but no character is.
    record("一九九五年\tnoun\t1995 years\ta\n一千八百九十九年\tnoun\t1899 years\ta\n丹~\tnoun\t1995\ta\n");
    limit("", "一九九五年");
    EXPECT_EQ(facts_of(f_is_noun, "一九九五年"), Facts{"is_noun(\"一九九五年\",\"1995\")"});
    EXPECT_EQ(facts_of(f_is_adverb, "一九九五年"), Facts{"is_adverb(\"一九九五年\",\"in 1995\")"});
    EXPECT_EQ(facts_of(f_noun_property, "一九九五年"),
              Facts{"noun_property(\"一九九五年\",\"1995\",\"ag\",\"\",\"\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_adv_property, "一九九五年"),
              Facts{"adv_property(\"一九九五年\",\"in 1995\",\"bK\",\"\",\"\",[])"});
    EXPECT_TRUE(facts(f_is_word).empty());
    limit("", "一千八百九十九年");
    EXPECT_EQ(facts_of(f_is_noun, "一千八百九十九年"), Facts{"is_noun(\"一千八百九十九年\",\"1899 years\")"});
    EXPECT_TRUE(facts_of(f_is_adverb, "一千八百九十九年").empty());
    limit("", "丹~");
    EXPECT_TRUE(facts_of(f_is_adverb, "丹~").empty());
}

// Out of the modern span, a number in 年 is a year where an era (a noun of letter y) stands before
// it or where it is written as years are: two or more numerals digit by digit (two of them a year
// of the 1900s), four ASCII digits up to 2100; otherwise it stays a span of years.
TEST_F(LimitsTest, YearsMarkedAsYears) {
    record(
        "公元\tnoun\tAD\tay\n西元\tnoun\tAD\tay\n公元前\tnoun\tBC\tay\n西元前\tnoun\tBC\tay\n"
        "民國\tnoun\tRepublican era\tay\n");
    expect_years({
        {"公元", "八百三十三年", "833 years", "833"}, {"西元", "833年", "833 years", "833"},
        {"公元前", "一千年", "1000 years", "1000"},   {"西元前", "50年", "50 years", "50"},
        {"民國", "36年", "36 years", "36"},           {"", "1800年", "1800 years", "1800"},
        {"他", "一八零零年", "1800 years", "1800"},   {"", "六四九年", "649 years", "649"},
        {"在", "649年", "649 years", "649"},          {"於", "500年", "500 years", "500"},
        {"有", "300年", "300 years", nullptr},        {"", "一千八百年", "1800 years", nullptr},
        {"住了", "十年", "10 years", nullptr},        {"", "九五年", "95 years", "1995"},
        {"", "四九年", "49 years", "1949"},           {"", "五年", "5 years", nullptr},
        {"", "5000年", "5000 years", nullptr},        {"", "2101年", "2101 years", nullptr},
        {"", "12345年", "12345 years", nullptr},      {"", "3.5年", "3.5 years", nullptr},
        {"", "兩千五百年", "2500 years", nullptr},
    });
}

// A reign is an era, and its name also its ruler's (康熙五十年 "Kangxi 50"), but a person or a
// dynasty of no letter y leaves a span of years; a rough count of two numerals one apart is a
// span, and after an era a year of the two digits (公元三四年 "AD 34", 公元九五年 "AD 95").
TEST_F(LimitsTest, YearsAfterAReignAPersonAndRoughCounts) {
    record(
        "公元\tnoun\tAD\tay\n康熙\tnoun\tKangxi\tluny\n小王\tnoun\tXiao Wang\tlun\n"
        "清朝\tnoun\tQing dynasty\tan\n");
    expect_years({
        {"康熙", "五十年", "50 years", "50"},
        {"康熙", "3年", "3 years", "3"},
        {"小王", "三年", "3 years", nullptr},
        {"清朝", "二十年", "20 years", nullptr},
        {"公元", "三四年", "3 or 4 years", "34"},
        {"公元", "九五年", "95 years", "95"},
        {"", "七八年", "7 or 8 years", nullptr},
    });
}

// What a verb with 了 takes is how long where four digits outside the modern calendar would be
// a year elsewhere (他活了1000年); a year of the modern calendar or one read digit by digit stays
// a year there (到了2000年, 去了一八零零年的北京).
TEST_F(LimitsTest, YearsAfterAVerbWith了AreASpan) {
    expect_years({
        {"了", "1000年", "1000 years", nullptr},
        {"了", "1995年", "1995 years", "1995"},
        {"了", "一九九五年", "1995 years", "1995"},
        {"了", "一八零零年", "1800 years", "1800"},
        {"了", "十年", "10 years", nullptr},
    });
    // A span deals with 了, a year with its own word; the latest stands first.
    EXPECT_EQ(trimmed(), "save_words([\"了\",\"一八零零年\",\"一九九五年\",\"1995年\",\"了\"])");
}

// The span of four ASCII digits that a verb with 了 kept is a year where a verb follows it, as it
// says when that verb happened (導致了1879年推翻); before 了 itself, an adverb or a noun, or with
// a number that is no year of four digits, it stays a span.
TEST_F(LimitsTest, ASpanAfterAVerbWith了IsAYearBeforeAVerb) {
    record(
        "推翻\tvt\toverthrow\ta\n推翻\tnoun\toverthrow\ta\n才\tadv\tonly\ta\n書\tnoun\tbook\ta\n了\tvi\tfinis"
        "h\ta\n");
    struct Case {
        const char* word;
        const char* english;
        const char* next;
        const char* year;  // nullptr: the span stays
    };
    for (const Case& c : {Case{"1879年", "1879 years", "推翻", "1879"},
                          Case{"1000年", "1000 years", "推翻", "1000"},
                          Case{"1644年", "1644 years", "才", nullptr},
                          Case{"1645年", "1645 years", "書", nullptr},
                          Case{"1646年", "1646 years", "了", nullptr},
                          Case{"2101年", "2101 years", "推翻", nullptr},
                          Case{"十年", "10 years", "推翻", nullptr},
                          Case{"500年", "500 years", "推翻", nullptr}}) {
        SCOPED_TRACE(std::string(c.word) + c.next);
        record(std::string(c.word) + "\tnoun\t" + c.english + "\ta\n");
        limit("了", c.word);
        limit(c.word, c.next);
        const std::string noun = c.year != nullptr ? c.year : c.english;
        EXPECT_EQ(facts_of(f_is_noun, c.word),
                  Facts{"is_noun(\"" + std::string(c.word) + "\",\"" + noun + "\")"});
        if (c.year == nullptr) {
            EXPECT_TRUE(facts_of(f_is_adverb, c.word).empty());
        } else {
            EXPECT_EQ(facts_of(f_is_adverb, c.word),
                      Facts{"is_adverb(\"" + std::string(c.word) + "\",\"in " + c.year + "\")"});
        }
    }
}

// After a year 以後, 以前, 之後 and 之前 lose their adverb and noun readings ("later", "the past"),
// which would stand beside the year's own "in 1995"; after a span or a word that is no year they
// keep them.
TEST_F(LimitsTest, AfterAYear以後ClosesIt) {
    record(
        "以後\tadv\tlater\ta\n以後\tprep\tafter\ta\n以前\tnoun\tthe past\ta\n以前\tadv\tbefore\ta\n"
        "之後\tadv\tafterwards\ta\n之前\tadv\tbefore\ta\n1995年\tnoun\t1995 years\ta\n"
        "三年\tnoun\t3 years\ta\n明天\tnoun\ttomorrow\ta\n");
    limit("", "1995年");
    limit("1995年", "以後");
    EXPECT_TRUE(facts_of(f_is_adverb, "以後").empty());
    EXPECT_FALSE(facts_of(f_is_preposition, "以後").empty());
    limit("三年", "以前");
    limit("明天", "之前");
    EXPECT_FALSE(facts_of(f_is_noun, "以前").empty());
    EXPECT_FALSE(facts_of(f_is_adverb, "以前").empty());
    EXPECT_FALSE(facts_of(f_is_adverb, "之前").empty());
    limit("1995年", "以前");
    EXPECT_TRUE(facts_of(f_is_noun, "以前").empty());
    EXPECT_TRUE(facts_of(f_is_adverb, "以前").empty());
    limit("1995年", "之後");
    EXPECT_TRUE(facts_of(f_is_adverb, "之後").empty());
}

// 前 before a year written as years are is the era before Christ: the pair is one word, 221 BC;
// before a counted number or a single numeral it leaves the first years (前三年).
TEST_F(LimitsTest, 前BeforeAYearIsBeforeChrist) {
    struct Case {
        const char* word;
        const char* english;
        const char* year;  // nullptr: no year before Christ
    };
    for (const Case& c : {Case{"221年", "221 years", "221"},
                          Case{"99年", "99 years", "99"},
                          Case{"二二一年", "221 years", "221"},
                          Case{"三年", "3 years", nullptr},
                          Case{"三百年", "300 years", nullptr},
                          Case{"三四年", "3 or 4 years", nullptr}}) {
        SCOPED_TRACE(c.word);
        record(std::string(c.word) + "\tnoun\t" + c.english + "\ta\n");
        limit("前", c.word);
        const std::string compound = std::string("前") + c.word;
        if (c.year == nullptr) {
            EXPECT_TRUE(facts_of(f_is_noun, compound).empty());
            continue;
        }
        const std::string year = c.year;
        EXPECT_EQ(facts_of(f_is_noun, compound), Facts{"is_noun(\"" + compound + "\",\"" + year + " BC\")"});
        EXPECT_EQ(facts_of(f_is_adverb, compound),
                  Facts{"is_adverb(\"" + compound + "\",\"in " + year + " BC\")"});
        EXPECT_EQ(facts_of(f_is_word, compound), Facts{"is_word(\"" + compound + "\",0)"});
    }
}

TEST_F(LimitsTest, PlaceBeforeATitle) {
    record("美國\tnoun\tAmerica\tmn\n總統\tnoun\tPresident\to\n");
    limit("美國", "總統");
    EXPECT_EQ(facts_of(f_is_noun, "美國總統"), Facts{"is_noun(\"美國總統\",\"President of America\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "美國總統"), Facts{"noun_property0(\"美國總統\",\"o\")"});
    EXPECT_TRUE(facts_of(f_is_noun, "美國").empty());
    EXPECT_TRUE(facts_of(f_is_noun, "總統").empty());
}

TEST_F(LimitsTest, SmallerWords) {
    record("大\tnoun\tsize\ta\n大\tadj\tbig\tg\n所說\tvt\tsay\ta\n");
    limit("大", "所說");
    EXPECT_TRUE(facts_of(f_is_adjective, "大").empty());
    EXPECT_EQ(facts_of(f_is_noun, "大").size(), 1u);

    limit("將", "之");
    EXPECT_EQ(facts_of(f_is_noun, "之"), Facts{"is_noun(\"之\",\"it\")"});
    EXPECT_EQ(facts_of(f_is_word, "之"), Facts{"is_word(\"之\",0)"});
}

TEST_F(LimitsTest, ComparativesWithDegreeWords) {
    const std::pair<const char*, const char*> cases[] = {{"得多", "much better"},
                                                         {"很多", "much better"},
                                                         {"一點", "a little bit better"},
                                                         {"一些", "a little bit better"}};
    for (const auto& [degree, english] : cases) {
        machine().facts().clear_section(Section::dicdba);
        machine().facts().clear_section(Section::vekwork);
        start_stage();
        record(std::string("好\tadj\tgood\tgh\n好\tadj\tbetter\ti\n") + degree + "\tadv\tmuch\ta\n");
        limit("好", degree);
        std::string word = std::string("好") + degree;
        EXPECT_EQ(facts_of(f_is_adjective, word),
                  Facts{"is_adjective(\"" + word + "\",\"" + english + "\")"});
        EXPECT_TRUE(facts_of(f_is_adjective, "好").empty());
        EXPECT_TRUE(facts_of(f_is_adverb, degree).empty());
    }
}

TEST_F(LimitsTest, AWordIsTrimmedOncePerSentence) {
    record("重要\tadj\timportant\ta\n");
    limit("重要", "的");
    limit("重要", "性");
    EXPECT_EQ(facts_of(f_is_noun, "重要性"), Facts{"is_noun(\"重要性\",\"importance\")"});
    EXPECT_EQ(facts_of(f_is_adjective, "重要").size(), 1u);
    EXPECT_EQ(trimmed(), "save_words([\"性\",\"重要\",\"重要\"])");
}

// A pair that no rule but the last takes is settled in C++: the word before is recorded as trimmed,
// as the rules record it, with the reads of their rules. A pair that another rule may take is left
// to the rules.
TEST_F(LimitsTest, APlainPairIsSettledInCppAsByTheRules) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    record("美國\tnoun\tAmerica\tmn\n總統\tnoun\tPresident\to\n書\tnoun\tbook\ta\n看\tvt\tsee\tajk\n");
    struct Case {
        const char* previous;
        const char* word;
        bool settled;
    } cases[] = {
        {"書", "本", true},
        {"", "書", true},
        {"美國", "書", true},     // a place, but 書 is no title
        {"看", "書", true},       // no noun before
        {"美國", "總統", false},  // a place before a title
        {"看", "了", false},      // an aspect particle
        {"書", "性", false},
        {"書", "們", false},
        {"將", "之", false},
        {"好", "一點", false},
        {"", "一九九五年", false},  // a year
        {"大", "所說", false},      // a verb with 所
        // A count of times before a thing, in any measure word of times.
        {"兩次", "書", false},
        {"一遍", "書", false},
        {"一趟", "書", false},
        {"三回", "書", false},
        {"一下", "書", false},
        {"下", "書", true},  // no number before the measure word
        // Four bytes before 年, which the rule for a year before a verb reads as a number, minus
        // sign and all; a number of other lengths is no such year.
        {"1879年", "看", false},
        {"-123年", "看", false},
        {"10年", "看", true},
    };
    FactStore& store = machine().facts();
    auto reads = [&] { return kinds_read(store); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " " + c.word);
        const std::string before = trimmed();
        std::vector<Value> in_cpp{text(c.previous), text(c.word), 0};
        store.reset_stamps();
        ASSERT_EQ(natives::bvek::limit_word_quick(machine(), in_cpp.data(), 0b011), c.settled);
        if (!c.settled) {
            EXPECT_EQ(trimmed(), before);
            continue;
        }
        EXPECT_EQ(utf8(in_cpp[2]), c.word);
        const std::vector<bool> read_in_cpp = reads();
        const std::string after_cpp = trimmed();
        // The rules record the word before once more, in front of what C++ recorded.
        store.reset_stamps();
        limit(c.previous, c.word);
        EXPECT_EQ(reads(), read_in_cpp);
        const std::string quoted = "\"" + std::string(c.previous) + "\"";
        const std::string rest = before.substr(std::string("save_words([").size());
        EXPECT_EQ(after_cpp, "save_words([" + quoted + (rest == "])" ? "" : ",") + rest);
        EXPECT_EQ(trimmed(),
                  "save_words([" + quoted + "," + after_cpp.substr(std::string("save_words([").size()));
    }
}

TEST_F(LimitsTest, NoRecordOfTrimmedWordsFails) {
    machine().facts().clear_section(Section::vekwork);
    std::vector<Value> args{text("書"), text("本"), 0};
    EXPECT_FALSE(call("limit_word", args));
}

}  // namespace
}  // namespace talmo::testing
