// The adverb and auxiliary recognisers, the optional adverbs and auxiliaries before a verb, and
// the look-ahead tests.
#include "tests/recognisers/recogniser_fixture.h"

namespace talmo::testing {
namespace {

TEST_F(RecogniserTest, AdverbRefusalsAndReadings) {
    lexicon(R"(
        就 adv then
        請 vt please
        坐 vi sit
        本 adv originally
        本 adj this
        書 n book
        很 adv very
        夠 adv enough
        不夠 adv not_enough
        嗎 void question
        好不 adv how
        好玩 adj fun
        成 adv into
        已經 adv already
        已經 aux have
        可以 aux can
        能 adv can
        能 aux can
        去 vi go
        高 vi be_high
        過 adv past
        過 vi pass
        得 void particle
        好 adj good
    )");
    // The lists are compared whole and in order, so a word read by two rules appears twice, as for
    // 過 好. A refusal can turn on what follows: 成 is read before 了 at the end or before a comma but
    // not before 了 書, and 夠 is read before 不夠 once 嗎 follows. In the row with quotes, both marks
    // go with the word.
    const Reading cases[] = {
        // 就 請: the empty adverb, and no other answer.
        {"就 請 坐", {"∅ | 請 坐"}},
        {"就 坐", {"就 | 坐"}},
        {"本 書", {}},
        {"本 很", {"本 | 很"}},
        {"夠 不夠", {}},
        {"夠 不夠 嗎", {"夠 | 不夠 嗎"}},
        {"好不 好玩", {"好不 | 好玩"}},
        {"成 了", {"成 | 了"}},
        {"成 了 ,", {"成 | 了 ,"}},
        {"成 了 書", {}},
        // A second modal makes 已經 the adverb, and nothing else is tried.
        {"已經 可以 去", {"已經 | 可以 去"}},
        // A modal before its verb is no adverb, unless the verb is 高.
        {"能 去", {}},
        {"能 高", {"能 | 高"}},
        // 過 with an optional 得; the general rule refuses 過 before the function word 得.
        {"過 得 好", {"過 | 好", "過 | 得 好"}},
        {"過 好", {"過 | 好", "過 | 好"}},
        {"' 很 ' 好", {"很 | 好"}},
        {"", {}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("adverbs", c.words), c.answers) << c.words;

    // From here the input counts as a question, so the loop above, which expects 好不 好玩 to be read,
    // has to run first. Now those two words alone are refused, and 好不 is read again when 好
    // follows.
    question();
    EXPECT_EQ(answers("adverbs", "好不 好玩"), Strings{});
    EXPECT_EQ(answers("adverbs", "好不 好玩 好"), (Strings{"好不 | 好玩 好"}));
}

TEST_F(RecogniserTest, AdverbConstraintTestsTheWordAfter) {
    lexicon(R"(
        傳輸 vt transmit
        資料 n data
        集中 adv centrally
        經 prep through
        去 vi go
        了 void done
        掉 adv away
        掉 vi drop
        快 adv quickly
        快 vi hurry
        很 adv very
    )");
    // A bracketed item is one place in the list with two ways to cut the same characters. 傳輸 alone
    // is accepted after 集中, but not when the item can also be the whole word 傳輸資料. 快, also a verb
    // here, is refused before 了, while 很, only an adverb, passes.
    struct Case {
        const char* adverb;
        const char* rest;
        bool accepted;
    } cases[] = {
        {"集中", "傳輸", true},
        {"集中", "資料", false},
        {"集中", "", true},
        {"集中", "[傳輸 資料|傳輸資料]", false},
        {"已", "經 去", false},
        {"同", "資料", false},
        {"同", "去", true},
        {"掉", "快", false},
        // A verb before a word that is only a function word.
        {"掉", "了", false},
        {"快", "了", false},
        {"很", "了", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holds("adverb_constraint", c.adverb, c.rest), c.accepted)
            << c.adverb << " before " << c.rest;
    }
}

TEST_F(RecogniserTest, AuxiliaryReadings) {
    lexicon(R"(
        預定 aux be_due
        會 aux will
        滿 vi be_full
        進行 aux be_doing
        進行 vt conduct
        討論 n discussion
        已 aux already
        經 prep through
        北京 n Beijing
        很 adv very
        能 aux can
        力 n strength
        去 vi go
        要 aux want
        要 vt want
        應該 aux should
        應 aux should
        做 vt do
        該做 vt ought_to_do
    )");
    // Most rows show an auxiliary judged by the word after it: 預定 is read before 會 but not before
    // 滿, and 已 before 經 北京 but not before 經 很. 要, also a verb here, is refused before 著, while 會
    // is kept. A bracketed item gives one answer for each of its cuts, in their order, and "may"
    // is read without a lexicon entry.
    const Reading cases[] = {
        {"預定 滿", {}},
        {"預定 會", {"預定 | 會"}},
        {"進行 討論", {}},
        {"進行 了", {}},
        {"已 經 北京", {"已 | 經 北京"}},
        {"已 經 很", {}},
        // 能 is read again by its own rule, which leaves the next word in the list.
        {"能 力", {"能 | 力"}},
        {"能 去", {"能 | 去", "能 | 去"}},
        {"能", {"能"}},
        {"要 著", {}},
        {"會 著", {"會 | 著"}},
        {"may 去", {"may | 去"}},
        {"[應該 做|應 該做]", {"應該 | 做", "應 | 該做"}},
        {"", {}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("auxiliaries", c.words), c.answers) << c.words;
}

TEST_F(RecogniserTest, OptionalAdverbLeavesTheMarkersToTheConstructions) {
    lexicon(R"(
        已經 adv already
        將 adv will
        把 adv hold
        去 vi go
        很 adv very
        非常 adv extremely
        都 adv all
        好 adj good
        得 void particle
    )");
    // The empty reading ∅ leaves all the words in place. When the marker 將 follows 已經 it is given
    // both first and last; in 已經 去 it comes only last. 把 is listed as an adverb, yet its only
    // reading is the empty one.
    const Reading cases[] = {
        {"", {"∅"}},
        {"已經 將 去", {"∅ | 已經 將 去", "已經 | 將 去", "∅ | 已經 將 去"}},
        {"已經 去", {"已經 | 去", "∅ | 已經 去"}},
        {"把 去", {"∅ | 把 去"}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("optional_adverbs", c.words), c.answers) << c.words;

    // The answers of get_adverbs_0 come as two lists, runs and rests, walked in step. The bar is
    // printed even when no words are left, unlike in answers, so an empty input shows as advs([])
    // with a bare bar.
    auto runs = [&](const char* target, const char* input) {
        std::vector<Value> args{text(target), words(input), 0, 0};
        EXPECT_TRUE(run("adverb_runs", args));
        Strings out;
        Value list = args[2];
        Value rest_list = args[3];
        for (; heap.alternative(list) == alt_cons;
             list = heap.argument(list, 1), rest_list = heap.argument(rest_list, 1)) {
            out.push_back(show_synt(heap.argument(list, 0)) + " | " +
                          show_words(heap.argument(rest_list, 0)));
        }
        return out;
    };
    // 得 is dropped in front of a run of adverbs, but the empty run keeps it in the rest.
    EXPECT_EQ(runs("Verb", "得 很 好"),
              (Strings{R"(advs([adv(adverb("很"),modify("Verb"))]) | 好)", "advs([]) | 得 很 好"}));
    // With the target 來得 the leading 得 is not dropped, so 很 is not reached and only the empty run
    // is left.
    EXPECT_EQ(runs("來得", "得 很 好"), (Strings{"advs([]) | 得 很 好"}));
    // At most two adverbs, the longer run first.
    EXPECT_EQ(runs("是", "很 非常 都 去"),
              (Strings{R"(advs([adv(adverb("很"),modify("是")),adv(adverb("非常"),modify("是"))]) | 都 去)",
                       R"(advs([adv(adverb("很"),modify("是"))]) | 非常 都 去)",
                       "advs([]) | 很 非常 都 去"}));
    EXPECT_EQ(runs("Verb", ""), (Strings{"advs([]) | "}));
}

TEST_F(RecogniserTest, OptionalAuxiliaryRefusesWhatIsNoAuxiliaryHere) {
    lexicon(R"(
        進行 aux be_doing
        進行 vt conduct
        工作 vt work
        書 n book
        好 aux should
        好 adj good
        看 vt look
        不 aux not
        紅 adj red
        紅 vi be_red
        被 prep by
        難 aux hard
        得 void particle
        去 vi go
    )");
    // ∅ with all the words kept is the last answer of every row, so a refusal shows as ∅ alone. 難
    // 得 is refused at the end of the words and before a comma; before 去 the auxiliary 難 is taken
    // and 得 stays in the rest.
    const Reading cases[] = {
        {"", {"∅"}},
        {"進行 工作", {"進行 | 工作", "∅ | 進行 工作"}},
        {"進行 書", {"∅ | 進行 書"}},
        {"好", {"∅ | 好"}},
        {"好 看", {"好 | 看", "∅ | 好 看"}},
        {"不 紅", {"∅ | 不 紅"}},
        {"不 被", {"不 | 被", "∅ | 不 被"}},
        {"不 書", {"∅ | 不 書"}},
        {"難 得", {"∅ | 難 得"}},
        {"難 得 ,", {"∅ | 難 得 ,"}},
        {"難 得 去", {"難 | 得 去", "∅ | 難 得 去"}},
    };
    for (const Reading& c : cases) EXPECT_EQ(answers("optional_auxiliaries", c.words), c.answers) << c.words;

    // An adjective recorded as a noun used as one is no refusal.
    fact(f_change_adj, {"紅", "色"});
    // The loop expects 不 紅 to be refused, so the fact may be added only after it.
    EXPECT_EQ(answers("optional_auxiliaries", "不 紅"), (Strings{"不 | 紅", "∅ | 不 紅"}));
}

TEST_F(RecogniserTest, SmallWordTests) {
    lexicon(R"(
        慢 adv slowly
        書 n book
    )");
    // get_adv_de_0 drops the given adverb if it leads, then at most one 地: from 地 地 走 the second 地
    // is left. In the bracketed item it follows the cut that begins with 慢.
    struct Rest {
        const char* words;
        const char* rest;
    } after_slowly[] = {
        {"慢 地 走", "走"},
        {"地 走", "走"},
        {"走", "走"},
        {"地 地 走", "地 走"},
        {"[慢 走|慢走]", "走"},
    };
    for (const Rest& c : after_slowly) {
        std::vector<Value> args{text("慢"), words(c.words), 0};
        ASSERT_TRUE(run("get_adv_de_0", args));
        EXPECT_EQ(show_words(args[2]), c.rest) << c.words;
    }

    EXPECT_EQ(rests("rid_of_shi_0", "是 書"), (Strings{"書"}));
    EXPECT_EQ(rests("rid_of_shi_0", "[是 非|是非]"), (Strings{"[是 非|是非]"}));
    // A 是 that is also a conjunction is no longer dropped, so this entry has to come after the
    // check that drops it.
    lexicon("是 conj whether");
    EXPECT_EQ(rests("rid_of_shi_0", "是 書"), (Strings{"是 書"}));

    EXPECT_FALSE(holds("verb_or_adv_0", ""));

    // The ending 日 does not decide: 節日 and 簽約日 pass, while 生日 and 日 itself are refused.
    struct Date {
        const char* word;
        bool accepted;
    } dates[] = {{"生日", false}, {"日", false}, {"節日", true}, {"簽約日", true}, {"書", true}};
    for (const Date& d : dates) {
        std::vector<Value> args{text(d.word)};
        EXPECT_EQ(run("date_constraint_0", args), d.accepted) << d.word;
    }

    // This entry makes 識 a verb, and 和 is refused before 相 and that verb. Putting 或 for 和, or the
    // noun 書 for 識, lifts the refusal.
    lexicon("識 vt know");
    EXPECT_FALSE(holds("with_v_cons_0", "和", "相 識"));
    EXPECT_TRUE(holds("with_v_cons_0", "或", "相 識"));
    EXPECT_TRUE(holds("with_v_cons_0", "和", "相 書"));
}

TEST_F(RecogniserTest, LookAheadTests) {
    lexicon(R"(
        書 n book
        只 n only
        只 adv only
        好 adj good
        最為 adv most
        而 adv yet
        而 conj and
        很 adv very
        去 vi go
        把 prep hold
        和平 n peace
        曾 adv once
        不 aux not
        不去 vi stay
        沒有 vt not_have
        懂 vt understand
    )");
    // Small changes turn the result: 只 alone is refused and 只 好 accepted, and 不 holds where the
    // whole word 不去 does not. 和 平 as two words can begin a verb phrase, but not as an item that
    // can also be the single word 和平.
    struct Case {
        const char* test;
        const char* words;
        bool holds;
    } cases[] = {
        {"noun_or_adj_0", "", false},
        {"noun_or_adj_0", "\"", false},
        {"noun_or_adj_0", "\" 書", true},
        {"noun_or_adj_0", "只", false},
        {"noun_or_adj_0", "只 好", true},
        {"noun_or_adj_0", "最為 好", false},
        {"noun_or_adj_0", "而 好", false},
        {"noun_or_adj_0", "很 好", true},
        // Modifiers before a head are tried only where a noun comes somewhere after them.
        {"noun_ahead_0", "", false},
        {"noun_ahead_0", "好 很 好 去", false},
        {"noun_ahead_0", "書", true},
        {"noun_ahead_0", "好 很 好 書", true},
        {"noun_ahead_0", "去 書 去", true},
        {"vp_begin", ", 很", true},
        {"vp_begin", ", 去", false},
        {"vp_begin", "把 書", true},
        {"vp_begin", "[和 平|和平]", false},
        {"vp_begin", "和 平", true},
        {"bu_cond_0", "不", true},
        {"bu_cond_0", "不去", false},
        {"bu_cond_0", "沒有 書", true},
        {"bu_cond_0", "懂 不懂", true},
        {"bu_cond_0", "懂 書", false},
    };
    for (const Case& c : cases) EXPECT_EQ(holds(c.test, c.words), c.holds) << c.test << " on " << c.words;

    // The letters stand among others in the code strings, so the tests have to look inside them. 曾
    // is given no such fact and is still accepted as a surname.
    fact(f_void_property0, {"趙", "xNy"});
    fact(f_vt_property0, {"懂", "ak"});
    struct Word {
        const char* test;
        const char* word;
        bool holds;
    } word_cases[] = {
        {"is_surname_0", "曾", true},
        {"is_surname_0", "趙", true},
        {"is_surname_0", "書", false},
        {"j_or_k_0", "懂", true},
        {"j_or_k_0", "去", false},
    };
    for (const Word& c : word_cases) {
        std::vector<Value> args{text(c.word)};
        EXPECT_EQ(run(c.test, args), c.holds) << c.test << " on " << c.word;
    }
}

}  // namespace
}  // namespace talmo::testing
