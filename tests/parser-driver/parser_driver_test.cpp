// The parser's driver over facts that each case sets up: the key-word searches, the phrase ends,
// the time budget with a clock the test sets, the run control and its fallbacks, the word-list
// preparation, the one-word leaves and the sentence corpus.
//
// Word lists are written as words between blanks; {在 家|在家} is an ambiguous item with two
// segmentations, {} one whose only segmentation is empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"
#include "tests/support/rule_program.h"
#include "tools/common/codepage.h"

namespace talmo {
extern const Program parser_driver_program;

namespace {

class Clock final : public platform::Host {
public:
    platform::TimeOfDay clock_time() override {
        return later && later() ? platform::TimeOfDay{23, 0, 0, 0} : now;
    }
    int key_escape_state() override { return 0; }
    void show_error_box(std::string_view, std::string_view) override {}

    platform::TimeOfDay now{12, 0, 0, 0};
    // When set and true, the clock shows the end of the day.
    std::function<bool()> later;
};

using testing::Given;

Given noun(std::string w) { return {f_is_noun, {w, "n"}}; }
Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
Given adverb(std::string w) { return {f_is_adverb, {w, "adv"}}; }
Given adjective(std::string w, std::string english = "adj") { return {f_is_adjective, {w, english}}; }
Given conj(std::string w, std::string english = "c") { return {f_is_conj, {w, english}}; }
Given auxiliary(std::string w) { return {f_is_auxiliary, {w, "aux"}}; }
Given void_word(std::string w) { return {f_is_void, {w, "v"}}; }
Given noun_letters(std::string w, std::string letters) { return {f_noun_property0, {w, letters}}; }
Given limit(int seconds) { return {f_time_limit, {std::to_string(seconds)}}; }

class ParserDriver : public testing::RuleProgram {
protected:
    ParserDriver() : RuleProgram(parser_driver_program) { machine.host = &clock; }

    void add_time(int hour, int minute, int second) {
        std::vector<Value> args{
            static_cast<Value>(hour), static_cast<Value>(minute), static_cast<Value>(second)};
        facts.add_last(f_init_time, args);
    }

    std::size_t facts_of(Section section) {
        std::size_t count = 0;
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            if (fact_kind_info(static_cast<FactKind>(kind)).section == section) {
                count += facts.count(static_cast<FactKind>(kind));
            }
        }
        return count;
    }

    Clock clock;
};

// A sentence as the frame's grammar reads it: a noun and a verb.
std::string sentence_of(std::string noun_word, std::string verb_word) {
    return "sentence(adverbial([]),np2s([noun(\"" + noun_word + "\")],function(\"subject\")),vp2s([verb(\"" +
           verb_word + "\")],\"predicator\"))";
}

struct SearchCase {
    const char* relation;
    const char* words;
    const char* key;
    std::vector<Given> given;
    bool found;
    const char* before;
    const char* after;
};

TEST_F(ParserDriver, KeySearchesSplitOnceWhereTheirStretchAllows) {
    const SearchCase cases[] = {
        // "^" ends the stretch of searchkeystr_0 only.
        {"searchkeystr_0", "A ^ B , C", ",", {}, false, "", ""},
        {"searchkeystr1_0", "A ^ B , C", ",", {}, true, "A ^ B", "C"},
        // The match tests come before the stop tests: ",大家" is found at the comma.
        {"searchkeystr_0", "我們 , 大家 好", ",大家", {}, true, "我們", ", 大家 好"},
        {"searchkeystr1_0", "我們 , 大家 好", ",大家", {}, true, "我們", "好"},
        {"searchkey1_0", "我們 , 大家 好", ",大家", {}, true, "我們", "好"},
        {"searchkeystr_0", "A , B ) C", ")", {}, true, "A , B", ") C"},
        {"searchkeystr1_0", "A , B ' C", "'", {}, true, "A , B", "C"},
        {"searchkeystr_0", "A , B ' C", "'", {}, false, "", ""},
        // A bracketed group is passed whole; without its ")" the "(" is a plain word.
        {"searchkeystr1_0", "( A , B ) C D", "C", {}, true, "( A , B )", "D"},
        {"searchkeystr1_0", "( A C ) C D", "C", {}, true, "( A C )", "D"},
        {"searchkeystr1_0", "( A C D", "C", {}, true, "( A", "D"},
        {"searchkeystr1_0", "( A ) B", ")", {}, true, "( A", "B"},
        {"searchkeystr1_0", "( A ( B C D", "C", {}, true, "( A ( B", "D"},
        {"searchkeystr1_0", "( ( ( C D", "C", {}, true, "( ( (", "D"},
        // Plain words passed over before the key, a comma, a bracket or a join is met.
        {"searchkeystr1_0", "他 去 , 我 人", "人", {}, false, "", ""},
        {"searchkeystr1_0", "A , B 等 C", "等", {}, true, "A , B", "C"},
        {"searchkeystr1_0", "他們 說 他 去", "他", {}, true, "他們 說", "去"},
        {"searchkeystr1_0", "我 但 是 他", "但是", {}, true, "我", "他"},
        {"searchkeystr1_0", "我 ( A , B ) C D", "C", {}, true, "我 ( A , B )", "D"},
        {"searchkeystr1_0", "我 去", "", {}, false, "", ""},
        // Past a word that only shares the key's first byte, plain words are passed over again up
        // to the key, a comma, a bracket or a join.
        {"searchkeystr1_0", "他們 說 我 他 去", "他", {}, true, "他們 說 我", "去"},
        {"searchkeystr1_0", "他們 說 , 他 去", "他", {}, false, "", ""},
        {"searchkeystr1_0", "他們 說 ( 他 ) 我 他 去", "他", {}, true, "他們 說 ( 他 ) 我", "去"},
        {"searchkeystr1_0", "但 說 我 但 是 他", "但是", {}, true, "但 說 我", "他"},
        // 以 可 出 去 外 share the first byte of 他: passed over by their second, before and
        // after a bracket; "A" shares both of the key "AB" and ends at its second.
        {"searchkeystr1_0", "以 可 出 去 他 外", "他", {}, true, "以 可 出 去", "外"},
        {"searchkeystr1_0", "( 以 ) 可 出 他 外", "他", {}, true, "( 以 ) 可 出", "外"},
        {"searchkeystr1_0", "以 可 , 他 去", "他", {}, false, "", ""},
        {"searchkeystr1_0", "( 以 ) 可 , 他 去", "他", {}, false, "", ""},
        {"searchkeystr1_0", "AC A B D", "AB", {}, true, "AC", "D"},
        {"searchkeystr1_0", "( C ) AC A B D", "AB", {}, true, "( C ) AC", "D"},
        {"searchkeystr1_0", "C AB D", "A", {}, false, "", ""},
        // 語言對 is cut into 語言 + 對 when it is a noun.
        {"searchkeystr1_0", "我 學習 語言對 很 好", "對", {noun("語言對")}, true, "我 學習 語言", "很 好"},
        {"searchkeystr1_0", "我 學習 語言對 很 好", "對", {}, false, "", ""},
        {"searchkeystr1_0", "對 語言對 好", "對", {noun("語言對")}, true, "", "語言對 好"},
        {"searchkeystr1_0", "這 是 人為 的", "為", {adjective("人為")}, true, "這 是 人", "的"},
        {"searchkey1_0", "他 但 是 我", "但是", {}, true, "他", "我"},
        {"searchkey1_0", "他 去", "他", {}, true, "", "去"},
        // A word that only begins with the key, or begins it without the next word ending it.
        {"searchkey1_0", "但是 是 我", "但", {}, false, "", ""},
        {"searchkey1_0", "他 但 不 是 我", "但是", {}, false, "", ""},
        {"searchkey1_0", "", "他", {}, false, "", ""},
        // An ambiguous item: never for searchkey1_0; kept whole by searchkey_0; cut open by
        // searchkeystr1_0.
        {"searchkey1_0", "他 {在 家|在家} 吃", "在家", {}, false, "", ""},
        {"searchkey_0", "他 {在 家|在家} 吃", "在家", {}, true, "他", "{在 家|在家} 吃"},
        {"searchkeystr_0", "他 {在 家|在家} 吃", "在家", {}, true, "他", "{在 家|在家} 吃"},
        {"searchkeystr1_0", "他 {在 家|在家} 吃", "在", {}, true, "他", "家 吃"},
        // The first words of two items joined, one of them read from a segmentation.
        {"searchkey_0", "我 {去 吧|去吧}", "我去", {}, true, "", "我 {去 吧|去吧}"},
        {"searchkey1_0", "我 {去 吧|去吧}", "我去", {}, false, "", ""},
        // Plain words passed over by their first byte; one that shares it with the key is looked at.
        {"searchkey_0", "他 我們 去 吧", "去吧", {}, true, "他 我們", "去 吧"},
        {"searchkey_0", "他們 說 他", "他", {}, true, "他們 說", "他"},
        {"searchkey_0", "我 去 , 他", "人", {}, false, "", ""},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + c.words + " / " + c.key);
        facts.clear_section(Section::dicdba);
        given(c.given);
        std::vector<Value> args{words(c.words), text(c.key), 0, 0};
        ASSERT_EQ(run(c.relation, args), c.found);
        if (!c.found) continue;
        EXPECT_EQ(show(t_senlist, args[2]), shown_words(c.before));
        EXPECT_EQ(show(t_senlist, args[3]), shown_words(c.after));
    }
}

// Fronts of a few words are gathered in place and longer ones elsewhere: a front of thirty words,
// and one put together from a bracketed group and the words after it, keep every word in order.
TEST_F(ParserDriver, KeySearchesKeepLongFrontsWhole) {
    auto run_of = [](const char* letter, int count) {
        std::string words;
        for (int i = 1; i <= count; ++i) words += std::string(i == 1 ? "" : " ") + letter + std::to_string(i);
        return words;
    };
    const std::string thirty = run_of("W", 30);
    const std::string group = "( " + run_of("W", 20) + " ) " + run_of("V", 10);
    struct LongCase {
        const char* relation;
        std::string words;
        std::string before;
        std::string after;
    };
    const LongCase cases[] = {
        {"searchkeystr1_0", thirty + " K X", thirty, "X"},
        {"searchkey1_0", thirty + " K X", thirty, "X"},
        {"searchkey_0", thirty + " K X", thirty, "K X"},
        {"searchkeystr_0", thirty + " K X", thirty, "K X"},
        {"searchkeystr1_0", group + " K X", group, "X"},
        {"searchkeystr1_0", "A " + group + " K X", "A " + group, "X"},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + c.words);
        std::vector<Value> args{words(c.words), text("K"), 0, 0};
        ASSERT_TRUE(run(c.relation, args));
        EXPECT_EQ(show(t_senlist, args[2]), shown_words(c.before));
        EXPECT_EQ(show(t_senlist, args[3]), shown_words(c.after));
    }
}

TEST_F(ParserDriver, EndDeSplitsAtThe的ThatEndsAPhrase) {
    std::vector<Value> args{words("A 的 B 的 , C"), 0, 0};
    ASSERT_TRUE(run("search_end_de_0", args));
    EXPECT_EQ(show(t_senlist, args[1]), shown_words("A 的 B"));
    EXPECT_EQ(show(t_senlist, args[2]), shown_words(", C"));
}

struct EndCase {
    const char* relation;
    const char* words;
    bool ends;
};

TEST_F(ParserDriver, PhraseEndsLookThroughParticlesAndStopAtOtherWords) {
    given({verb("去")});
    const EndCase cases[] = {
        {"phrase_end_0", "", true},
        {"phrase_end_0", ", 他", true},
        {"phrase_end_0", "了 嗎", true},
        {"phrase_end_0", "了 他", false},
        {"phrase_end_0", "的 和 他", true},
        {"phrase_end_0", "嗎 他", false},
        {"phrase_end_0", "我 去", true},
        {"phrase_end_0", "我 書", false},
        {"phrase_end_0", "我", false},
        {"phrase_end_0", "。", false},
        {"phrase_end_0", "… 他", true},
        {"phrase_end_0", "{和|和 他}", false},
        {"phrase_end0_0", "", true},
        {"phrase_end0_0", ", 他", true},
        {"phrase_end0_0", "。", true},
        {"phrase_end0_0", "。 他", false},
        {"phrase_end0_0", ". 他", false},
        {"phrase_end0_0", "和 他", false},
        {"phrase_end0_0", "的 ,", true},
        {"phrase_end0_0", "的 和", false},
        {"phrase_end0_0", "了 嗎 我 去", true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + c.words);
        std::vector<Value> args{words(c.words)};
        EXPECT_EQ(run(c.relation, args), c.ends);
    }
}

// The optimized build answers every call of the phrase-end test from a rule in C++: the outcome of
// its rules, with the verbs read exactly where the rules read them (after 我 and a plain word).
TEST_F(ParserDriver, ThePhraseEndTestInCppEndsWhereItsRulesEnd) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    given({verb("去")});
    // The last ones: words of seven bytes and more, and words that only begin an end word or a
    // particle.
    const char* const cases[] = {
        "",           ", 他",        ". x",        "和",         "以及 他", "或者",       "咋辦",
        "怎麼辦 了",  "該怎麼辦",    "而且 x",     "可是",       "可 x",    "…",          "了",
        "了 嗎",      "了 他",       "了 了 ,",    "的 和 他",   "的 他",   "的",         "嗎",
        "嗎 他",      "呢 了 ,",     "吧 我 去",   "啊 我",      "我 去",   "我 書",      "我",
        "我 {去|去}", "了 我 去",    "的 我 書",   "{和|和 他}", "他 ,",    "。",         "以 及",
        "該",         "a",           "-",          "<",          "^ x",     "(",          "而",
        "且",         "並",          "並且",       "但",         "但是",    "又",         "與",
        "及",         "該怎麼辦 他", "該怎麼辦啊", "怎麼辦啊",   "abcdefg", "abcdefgh ,", "以",
        "或者們",     "嗎嗎",        "我們 去",
    };
    const std::int32_t by_rules = machine.find("phrase_end_0");
    const std::int32_t in_cpp = machine.find("phrase_end_0/native");
    ASSERT_GE(in_cpp, 0);
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        auto outcome = [&](std::int32_t relation) {
            facts.reset_stamps();
            std::vector<Value> args{words(c)};
            const bool ends = machine.run(relation, args);
            return std::pair{ends, facts.last_read(f_is_verb) != 0};
        };
        EXPECT_EQ(outcome(in_cpp), outcome(by_rules));
    }
}

struct TimeCase {
    int limit;
    int start[3];
    int now[3];
    bool spent;
};

TEST_F(ParserDriver, ElapsedSecondsCountOneHourPastMidnight) {
    const TimeCase cases[] = {
        {3, {10, 0, 59}, {10, 1, 1}, false},
        {3, {10, 0, 59}, {10, 1, 2}, true},
        {3, {23, 59, 58}, {0, 0, 1}, true},
        {2400, {22, 30, 0}, {0, 10, 0}, true},
        {2401, {22, 30, 0}, {0, 10, 0}, false},
        // A clock set back: not spent, even for no budget at all.
        {0, {10, 5, 0}, {10, 4, 59}, false},
        {0, {10, 5, 0}, {10, 5, 0}, true},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.limit);
        std::vector<Value> args{static_cast<Value>(c.limit)};
        for (int part : c.start) args.push_back(static_cast<Value>(part));
        for (int part : c.now) args.push_back(static_cast<Value>(part));
        EXPECT_EQ(run("check_time", args), c.spent);

        facts.clear_section(Section::dicdba);
        facts.clear_section(Section::cepwork);
        given({limit(c.limit)});
        add_time(c.start[0], c.start[1], c.start[2]);
        clock.now = {c.now[0], c.now[1], c.now[2], 99};
        std::vector<Value> none;
        EXPECT_EQ(run("check_counter_0", none), c.spent);
        EXPECT_EQ(run("budget_spent", none), c.spent);
        EXPECT_EQ(run("spent_when_kept", none), c.spent);
    }
}

TEST_F(ParserDriver, NoStartTimeOrNoLimitMeansTimeRemainsAndAnyLimitCounts) {
    std::vector<Value> none;
    given({limit(0)});
    EXPECT_FALSE(run("check_counter_0", none));
    EXPECT_FALSE(run("budget_spent", none));
    facts.clear_section(Section::dicdba);
    add_time(12, 0, 0);
    EXPECT_FALSE(run("check_counter_0", none));
    EXPECT_FALSE(run("budget_spent", none));
    // Two limits, or two starts: spent when any pair of them says so.
    clock.now = {12, 0, 5, 0};
    given({limit(100), limit(3)});
    EXPECT_TRUE(run("check_counter_0", none));
    EXPECT_TRUE(run("budget_spent", none));
    facts.clear_section(Section::dicdba);
    facts.clear_section(Section::cepwork);
    given({limit(4)});
    add_time(12, 0, 4);
    EXPECT_FALSE(run("budget_spent", none));
    add_time(12, 0, 0);
    EXPECT_TRUE(run("budget_spent", none));
}

TEST_F(ParserDriver, TheGuardReadsAStartOrALimitChangedSinceItsLastCall) {
    given({limit(4)});
    add_time(12, 0, 0);
    clock.now = {12, 0, 5, 0};
    std::vector<Value> none;
    ASSERT_TRUE(run("budget_spent", none));
    // Within one query: the start moved on, then the limit raised.
    std::vector<Value> start{12, 0, 4};
    EXPECT_TRUE(run("spent_until_restarted", start));
    EXPECT_FALSE(run("budget_spent", none));
    facts.clear_section(Section::cepwork);
    add_time(12, 0, 0);
    std::vector<Value> longer{10};
    EXPECT_TRUE(run("spent_until_extended", longer));
    EXPECT_FALSE(run("budget_spent", none));
    // From one query to the next, whose stamps begin again: new facts of both kinds in place of
    // the old, the same number of each.
    facts.clear_section(Section::dicdba);
    facts.clear_section(Section::cepwork);
    given({limit(4)});
    add_time(12, 0, 0);
    EXPECT_TRUE(run("budget_spent", none));
    facts.clear_section(Section::cepwork);
    add_time(12, 0, 3);
    EXPECT_FALSE(run("budget_spent", none));
    facts.clear_section(Section::dicdba);
    given({limit(1)});
    EXPECT_TRUE(run("budget_spent", none));
}

struct ParseCase {
    const char* name;
    std::vector<Given> given;
    const char* words;
    bool parsed;
    std::string tree;
};

TEST_F(ParserDriver, RunControlFallsBackOnTheRecordOrTheWholeList) {
    const std::string he_goes = sentence_of("他", "去");
    const ParseCase cases[] = {
        {"parsed within the budget",
         {limit(40)},
         "他 去",
         true,
         "phrase_list([conjunction(\"\")," + he_goes + "])"},
        // The first recogniser of the full analysis finds no budget and abandons it; nothing was
        // recorded, so the phrase-by-phrase rules take every word.
        {"no budget", {limit(0)}, "他 去", true, "phrase_list([noun(\"他\"),noun(\"去\")])"},
        // No reading of the ambiguous item has a word of a known class: its first reading is
        // taken word by word as nouns, and the full analysis still succeeds.
        {"an unknown ambiguous item after a clause",
         {limit(40)},
         "他 去 , {甲 乙|丙}",
         true,
         "phrase_list([conjunction(\"\")," + he_goes + ",comma(\",\"),noun(\"甲\"),noun(\"乙\")])"},
        // When the rest defeats the fallback too, the whole list is not tried again.
        {"the fallback fails on the rest", {limit(40)}, "他 去 , {}", false, ""},
        {"a leading 而且 is dropped",
         {limit(40), conj("而且")},
         "而且 他 去",
         true,
         "phrase_list([conjunction(\"\")," + he_goes + "])"},
        {"你 好", {limit(40)}, "你 好", true, "phrase_list([eng(\"hello\")])"},
        {"你 好 , and a sentence",
         {limit(40)},
         "你 好 , 他 去",
         true,
         "phrase_list([eng(\"hello\"),comma(\",\"),conjunction(\"\")," + he_goes + "])"},
        {"是啊 , then a greeting",
         {limit(40)},
         "是啊 , 你 好 , 他 去",
         true,
         "phrase_list([adverb(\"是啊\"),comma(\",\"),eng(\"hello\"),comma(\",\"),conjunction(\"\")," +
             he_goes + "])"},
        {"a number before ^",
         {limit(40)},
         "3 ^ 5",
         true,
         "phrase_list([noun(\"3\"),comma(\" ,\"),noun(\"5\")])"},
        {"a lone quotation mark",
         {limit(40)},
         "他 \" 去",
         true,
         "phrase_list([conjunction(\"\")," + he_goes + "])"},
        {"a quotation before a comma",
         {limit(40)},
         "\" 他 去 \" , 他 去",
         true,
         "phrase_list([noun(\"\\\"\"),conjunction(\"\")," + he_goes +
             ",noun(\"\\\"\"),comma(\",\"),conjunction(\"\")," + he_goes + "])"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        facts.clear_section(Section::dicdba);
        given({noun("他"), verb("去")});
        given(c.given);
        std::vector<Value> args{words(c.words), 0};
        ASSERT_EQ(run("cep_0", args), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(show(t_synt, args[1]), c.tree);
        }
        EXPECT_EQ(facts_of(Section::cepwork), 0u);
    }
}

// A pass that reaches the bound on work ends as a spent budget ends the full analysis: the full
// analysis gives way to the phrase-by-phrase rules. The last pass is bounded too: with a bound
// no pass can keep to there is no analysis. The bound lies between the calls that the two passes
// make unbounded.
TEST_F(ParserDriver, APassThatReachesTheBoundOnWorkGivesWayToTheNextSimplerOne) {
    auto parse = [this](int seconds, std::uint64_t bound) {
        facts.clear_section(Section::dicdba);
        given({noun("他"), verb("去"), limit(seconds)});
        machine.set_limits({bound, bound, Limits::default_memory});
        std::vector<Value> args{words("他 去"), 0};
        const bool parsed = run("cep_0", args);
        EXPECT_EQ(facts_of(Section::cepwork), 0u);
        return parsed ? show(t_synt, args[1]) : std::string("(none)");
    };
    const std::string phrase_by_phrase = "phrase_list([noun(\"他\"),noun(\"去\")])";
    EXPECT_EQ(parse(40, Limits::default_full_pass_calls),
              "phrase_list([conjunction(\"\")," + sentence_of("他", "去") + "])");
    EXPECT_FALSE(machine.work_limit_reached());
    const std::uint64_t full = machine.pass_calls()[1];
    // With no budget the full analysis stops at its first recogniser.
    EXPECT_EQ(parse(0, Limits::default_full_pass_calls), phrase_by_phrase);
    const std::uint64_t phrases = machine.pass_calls()[3];
    ASSERT_LT(phrases + 1, full);

    EXPECT_EQ(parse(40, (phrases + full) / 2), phrase_by_phrase);
    EXPECT_TRUE(machine.work_limit_reached());
    EXPECT_GE(machine.pass_calls()[1], (phrases + full) / 2);
    EXPECT_EQ(parse(40, 1), "(none)");
    EXPECT_EQ(parse(40, Limits::default_full_pass_calls),
              "phrase_list([conjunction(\"\")," + sentence_of("他", "去") + "])");
}

// The clock jumps ahead as soon as the progress record holds a piece: the next recogniser finds
// the budget spent, and the recorded clause is kept.
TEST_F(ParserDriver, SpentBudgetKeepsTheRecordedPieces) {
    clock.later = [this] {
        FactStore::CursorId cursor = facts.open(f_record, 0, {});
        std::vector<Value> args(3);
        bool recorded = facts.next(cursor, args, false) && heap.alternative(args[0]) == alt_cons;
        facts.close(cursor);
        return recorded;
    };
    given({noun("他"), verb("去"), noun("你"), verb("來"), limit(40)});
    std::vector<Value> args{words("他 去 , 你 來"), 0};
    ASSERT_TRUE(run("cep_0", args));
    EXPECT_EQ(show(t_synt, args[1]),
              "phrase_list([conjunction(\"\"),conjunction(\"\")," + sentence_of("他", "去") +
                  ",comma(\",\"),noun(\",\"),noun(\"你\"),noun(\"來\")])");
    EXPECT_EQ(facts_of(Section::cepwork), 0u);

    // Within the budget both clauses are analysed.
    clock.later = nullptr;
    std::vector<Value> again{words("他 去 , 你 來"), 0};
    ASSERT_TRUE(run("cep_0", again));
    EXPECT_EQ(show(t_synt, again[1]),
              "phrase_list([conjunction(\"\")," + sentence_of("他", "去") +
                  ",comma(\",\"),conjunction(\"\")," + sentence_of("你", "來") + "])");
}

// A search whose recogniser calls are all given again from the memory of calls runs no rule of
// the recogniser, and so not its time guard: the clock, past the budget once the first call is
// given again, still ends the full analysis before the search is done, and the phrase-by-phrase
// rules take the word.
TEST_F(ParserDriver, SpentBudgetEndsASearchOfRememberedCalls) {
    if (reference_build) GTEST_SKIP() << "the reference build has no memory of calls";
    const std::uint64_t replayed = machine.replayed_calls();
    clock.later = [this, replayed] { return machine.replayed_calls() > replayed; };
    given({limit(3)});
    std::vector<Value> args{words("找"), 0};
    ASSERT_TRUE(run("cep_0", args));
    EXPECT_EQ(show(t_synt, args[1]), "phrase_list([noun(\"找\")])");
    EXPECT_EQ(facts_of(Section::cepwork), 0u);

    // Within the budget the search ends, and the full analysis reads the sentence.
    clock.later = nullptr;
    std::vector<Value> again{words("找"), 0};
    ASSERT_TRUE(run("cep_0", again));
    EXPECT_EQ(show(t_synt, again[1]), "phrase_list([conjunction(\"\"),noun(\"找\")])");
}

TEST_F(ParserDriver, CountersStartAtZeroAndRiseByOneInOneFact) {
    auto stored = [this](FactKind kind) {
        std::vector<int> values;
        FactStore::CursorId cursor = facts.open(kind, 0, {});
        std::vector<Value> args(1);
        while (facts.next(cursor, args, false)) values.push_back(static_cast<int>(args[0]));
        facts.close(cursor);
        return values;
    };
    std::vector<Value> none;
    ASSERT_TRUE(run("handle_c1_counter", none));
    EXPECT_EQ(stored(f_c1_counter), std::vector<int>{0});
    for (int call = 2; call <= 22; ++call) ASSERT_TRUE(run("handle_c1_counter", none));
    EXPECT_EQ(stored(f_c1_counter), std::vector<int>{21});
    EXPECT_TRUE(stored(f_c2_counter).empty());
    ASSERT_TRUE(run("handle_c2_counter", none));
    ASSERT_TRUE(run("handle_c2_counter", none));
    EXPECT_EQ(stored(f_c2_counter), std::vector<int>{1});
}

struct PrepareCase {
    const char* relation;
    std::vector<Given> given;
    const char* words;
    const char* out;
};

TEST_F(ParserDriver, PreparationDropsOrMovesOnlyWhatThePatternAllows) {
    const PrepareCase cases[] = {
        {"rid_of_conj", {conj("而且")}, "而且 , 由於 他", "而且 , 由於 他"},
        {"rid_of_conj", {conj("而且")}, "而且 , 因為 他", ", 因為 他"},
        {"rid_of_conj", {}, "而且 他", "而且 他"},
        {"rid_of_conj", {}, "", ""},
        {"change_sentence", {verb("收悉")}, "來函 已 收悉", "已 收悉 來函"},
        {"change_sentence", {verb("收悉")}, "來函 已收悉", "已 收悉 來函"},
        {"change_sentence", {verb("收悉")}, "貴方 的 通知 收悉 , 謝謝", "收悉 貴方 的 通知 , 謝謝"},
        {"change_sentence", {verb("收悉")}, "來函 收悉 了", "來函 收悉 了"},
        {"change_sentence", {verb("收悉")}, "謝謝 , 來函 收悉", "謝謝 , 來函 收悉"},
        {"change_sentence", {}, "來函 收悉", "來函 收悉"},
    };
    for (const PrepareCase& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + c.words);
        facts.clear_section(Section::dicdba);
        given(c.given);
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run(c.relation, args));
        EXPECT_EQ(show(t_senlist, args[1]), shown_words(c.out));
    }
}

TEST_F(ParserDriver, ConnectivesOfAPartAndOfTwoReadings) {
    struct {
        const char* words;
        const char* rest;
        const char* conj;
    } const cases[] = {
        {", 因此 他", "他", "\"therefore \""},
        {", 他", "他", "\",\""},
        {"還是 他", "他", "\"\""},
        {"他 去", "他 去", "\"\""},
    };
    given({conj("因此", "therefore"), conj("還是", "or")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        std::vector<Value> args{words(c.words), 0, 0};
        ASSERT_TRUE(run("rid_of_conj2", args));
        EXPECT_EQ(show(t_senlist, args[1]), shown_words(c.rest));
        EXPECT_EQ(show(t_text, args[2]), c.conj);
    }
    struct {
        const char* first;
        const char* second;
        const char* conj;
    } const choices[] = {
        {"and", "", "\"and\""}, {"", "", "\"\""}, {"and", "but", "\"but\""}, {"", "but", "\"but\""}};
    for (const auto& c : choices) {
        std::vector<Value> args{text(c.first), text(c.second), 0};
        ASSERT_TRUE(run("form_conj", args));
        EXPECT_EQ(show(t_text, args[2]), c.conj);
    }
}

struct WordCase {
    std::vector<Given> given;
    const char* words;
    const char* leaf;
    const char* rest;
};

TEST_F(ParserDriver, OneWordBecomesTheLeafOfItsFirstClass) {
    const WordCase cases[] = {
        {{}, "; 他", "comma(\";\")", "他"},
        {{}, ")", "comma(\")\")", ""},
        {{}, "^", "noun(\"^\")", ""},
        {{}, "王小明 來", "noun(\"王小明\")", "來"},
        {{noun("鎖"), verb("鎖")}, "鎖", "noun(\"鎖\")", ""},
        {{noun("鎖"), verb("鎖"), noun_letters("鎖", "xC")}, "鎖", "verb(\"鎖\")", ""},
        {{verb("當")}, "當", "preposition(\"當\")", ""},
        {{verb("並"), adverb("並")}, "並", "noun(\"並\")", ""},
        {{adjective("正"), auxiliary("正")}, "正", "auxiliary(\"正\")", ""},
        {{auxiliary("的"), void_word("的")}, "的", "preposition(\"\")", ""},
        {{void_word("吧")}, "吧", "void(\"吧\")", ""},
        {{noun("書")}, "{甲 乙|書 架} 上", "noun(\"書\")", "架 上"},
        {{}, "{甲 乙|丙} 上", "noun(\"甲\")", "乙 上"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.words);
        facts.clear_section(Section::dicdba);
        given(c.given);
        std::vector<Value> args{0, words(c.words), 0};
        ASSERT_TRUE(run("get_word", args));
        EXPECT_EQ(show(t_synt, args[0]), c.leaf);
        EXPECT_EQ(show(t_senlist, args[2]), shown_words(c.rest));
    }
    std::vector<Value> empty{0, words(""), 0};
    EXPECT_FALSE(run("get_word", empty));
    std::vector<Value> nothing{0, words("{}"), 0};
    EXPECT_FALSE(run("get_word", nothing));
}

TEST_F(ParserDriver, AKeyAtTheFrontIsRemovedAndNothingElse) {
    struct Case {
        const char* words;
        const char* key;
        const char* after;
    } cases[] = {
        {"越多 好", "越多", "好"},
        {"越 多 好", "越多", "好"},
        {"{越 努力|越努力} ,", "越", "努力 ,"},
        {"{越 多|越多} 好", "越多", "好"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::vector<Value> args{words(c.words), text(c.key), 0};
        ASSERT_TRUE(run("drop_key", args));
        EXPECT_EQ(show(t_senlist, args[2]), shown_words(c.after));
    }
}

// A question whose statement part is read without its question mark gets the mark back,
// whether that reading fails or the budget runs out while it goes on.
TEST_F(ParserDriver, AQuestionKeepsItsMarkWhenItsStatementReadingFails) {
    auto end_marks = [this] {
        std::string marks;
        FactStore::CursorId cursor = facts.open(f_withmark, 0, {});
        std::vector<Value> args(1);
        while (facts.next(cursor, args, false))
            marks += codepage::big5_to_utf8(heap.text_view(args[0])) + " ";
        facts.close(cursor);
        return marks;
    };
    auto mark_held = [this] {
        Value question = text("?");
        Value given[1] = {question};
        FactStore::CursorId cursor = facts.open(f_withmark, 1u, given);
        std::vector<Value> args(1);
        bool found = facts.next(cursor, args, false);
        facts.close(cursor);
        return !found;
    };
    for (bool spent_while_held : {false, true}) {
        SCOPED_TRACE(spent_while_held ? "budget spent" : "reading fails");
        facts.clear_section(Section::dicdba);
        clock.later = spent_while_held ? std::function<bool()>(mark_held) : nullptr;
        given({noun("他"), verb("去"), noun("大家"), {f_withmark, {"?"}}, limit(40)});
        std::vector<Value> args{words("他 去 , 大家 {}"), 0};
        run("cep_0", args);
        EXPECT_EQ(end_marks(), "? ");
    }
    clock.later = nullptr;
}

struct CorpusCase {
    const char* name;
    std::vector<Given> given;
    const char* words;
    bool matched;
    const char* items;
};

TEST_F(ParserDriver, TheFirstCorpusRowThatMatchesFillsItsTemplate) {
    const CorpusCase cases[] = {
        {"知道 了", {verb("知道"), adverb("了")}, "知道 了", true, "[eng(\"I\"),verb(\"知道\")]"},
        {"不客氣", {noun("不客氣")}, "不客氣", true, "[eng(\"you are welcome\")]"},
        // A literal noun item also reads the first word of a segmentation; a key item does not.
        {"不客氣 in a segmentation",
         {noun("不客氣")},
         "{不 客氣|不客氣}",
         true,
         "[eng(\"you are welcome\")]"},
        {"沒什麼 in a segmentation", {}, "{沒 什麼|沒什麼}", false, ""},
        {"沒什麼", {}, "沒什麼", true, "[eng(\"no matter\")]"},
        {"各位 , 早上好",
         {noun("各位"), noun("早上好")},
         "各位 , 早上好",
         true,
         "[noun(\"早上好\"),comma(\",\"),eng(\"Ladies and Gentlemen\")]"},
        {"大家 早上好",
         {noun("大家"), noun("早上好")},
         "大家 早上好",
         true,
         "[eng(\"Ladies and Gentlemen\"),eng(\",\"),noun(\"早上好\")]"},
        {"沒有 , 還 沒 到齊",
         {adverb("還"), verb("沒")},
         "沒有 , 還 沒 到齊",
         true,
         "[eng(\"no\"),comma(\",\"),eng(\"not everyone's here\")]"},
    };
    for (const CorpusCase& c : cases) {
        SCOPED_TRACE(c.name);
        facts.clear_section(Section::dicdba);
        given(c.given);
        std::vector<Value> args{words(c.words), 0, 0};
        ASSERT_EQ(run("corpus_sentence", args), c.matched);
        if (!c.matched) continue;
        EXPECT_EQ(show(t_synt_list, args[2]), c.items);
        EXPECT_EQ(show(t_senlist, args[1]), "[]");
    }
}

TEST_F(ParserDriver, TheCorpusHasItsRowsInOrder) {
    std::vector<Value> args{0};
    ASSERT_TRUE(run("corpus_templates", args));
    std::string templates = show(t_synt_list, args[0]);
    EXPECT_TRUE(
        templates.starts_with("[phrase_list([eng(\"no\"),number(2),number(3),eng(\"no\"),number(6)])"));
    EXPECT_TRUE(
        templates.ends_with(",phrase_list([eng(\"How long does it take to wait for \"),number(2)])]"));
    std::size_t rows = 0;
    for (std::size_t at = templates.find("phrase_list("); at != std::string::npos;
         at = templates.find("phrase_list(", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 27u);
}

}  // namespace
}  // namespace talmo
