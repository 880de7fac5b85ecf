// The verb group over a small dictionary: set phrases that decide the group at once, the
// negated perfect, the refusal of 不同, complements after a verb, the adverb recorded for
// 儘量 + adjective, the clause-level adverbials at the end of a phrase, and the readings a group
// records once however often it is read. Each case reads its
// words with the lexical stage and checks the first answer of one relation.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/fact_kinds.h"
#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "去\tvi\tgo\n"
    "看\tvt\tsee\n"
    "是\tvi\tbe\n"
    "不\tadv\tnot\n"
    "北京\tnoun\tBeijing\tm\n"
    "要\tvt\twant\n"
    "讓\tvt\tlet\n"
    "他\tnoun\the\tu\n"
    "非\tadv\tnot\n"
    "不可\taux\tmust not\n"
    "不同\tadj\tdifferent\n"
    "沒有\tadv\tnot\n"
    "過\tadv\tonce\n"
    "著\tvoid\t\n"
    "辦\tvt\thandle\n"
    "好\tadj\tgood\n"
    "吃\tvt\teat\n"
    "喝\tvt\tdrink\n"
    "點\tnoun\tdot\n"
    "儘量\tadv\tas far as possible\n"
    "快\tadj\tfast\n"
    "地\tvoid\t\n"
    "的\tvoid\t\n"
    "走\tvi\twalk\n"
    "如\tconj\tas\n"
    "看不懂\tvt\tnot understand\n"
    "會\taux\twill\n"
    "不能\taux\tcannot\n"
    "可以\taux\tcan\n"
    "為\tprep\tas\n";

class VerbGroups : public EngineFixture {
protected:
    VerbGroups() { dictionary(kDictionary); }

    // The parser's input list of a sentence.
    Value words(std::string_view sentence) {
        std::vector<Value> args{text(sentence), 0, static_cast<Value>('b')};
        EXPECT_TRUE(run("vek_0", args)) << sentence;
        return args[1];
    }
    // The verb group, its head and the words left, or "failed".
    std::string verb_group(std::string_view sentence) {
        std::vector<Value> args{0, 0, words(sentence), 0};
        if (!run("get_verbs0_0", args)) return "failed";
        return show(t_synt, args[0]) + " " + utf8(args[1]) + " " + show(t_senlist, args[3]);
    }
    bool has_fact(FactKind kind, const std::string& fact) {
        std::vector<std::string> all = facts(kind);
        return std::find(all.begin(), all.end(), fact) != all.end();
    }
};

TEST_F(VerbGroups, SetPhrasesDecideTheGroup) {
    struct Case {
        const char* sentence;
        const char* expected;
    };
    const Case cases[] = {
        {"去過北京", R"(verbs([verb("去"),adverb("過")],"去") 去 [single("北京")])"},
        {"不是", R"(verbs([verb("是"),adverb("不")],"是") 是 [])"},
        {"要讓他去", R"(verbs([verb("要")],"要") 要 [single("讓"),single("他"),single("去")])"},
        {"非去不可", R"(verbs([auxiliary("must"),advs([]),verb("去"),adverb("")],"去") 去 [])"},
        // The auxiliary before 看不懂 goes, unless it negates.
        {"會看不懂", R"(verbs([verb("看不懂"),adverb("")],"看不懂") 看不懂 [])"},
        {"不能看不懂", R"(verbs([auxiliary("不能"),advs([]),verb("看不懂"),adverb("")],"看不懂") 看不懂 [])"},
    };
    for (const Case& c : cases) EXPECT_EQ(verb_group(c.sentence), c.expected) << c.sentence;
}

// 看 著 at the end is "is looking": the group carries 正在, whose English is recorded.
TEST_F(VerbGroups, ProgressiveAtTheEndRecordsItsAuxiliary) {
    EXPECT_EQ(verb_group("看著"), R"(verbs([auxiliary("正在"),advs([]),verb("看"),adverb("")],"看") 看 [])");
    EXPECT_TRUE(has_fact(f_is_auxiliary, R"(is_auxiliary("正在","be"))"));
}

// 沒有 去 過: "have not gone"; the negation stands in front of the adverbials.
TEST_F(VerbGroups, NegatedPerfect) {
    EXPECT_EQ(verb_group("沒有去過"),
              R"(verbs([auxiliary("已"),advs([adverb("not")]),verb("去")],"去") 去 [])");
    EXPECT_TRUE(has_fact(f_is_auxiliary, R"(is_auxiliary("已","have"))"));
}

// The parser reads the same words again and again; a reading a group records goes in once, or
// every later reader of the word would find one more equal reading at each try. 可以 before 為
// records its readings even when no verb follows, so the group fails and still records them.
TEST_F(VerbGroups, AGroupRecordsEachReadingOnceHoweverOftenItIsRead) {
    struct Case {
        const char* sentence;
        FactKind kind;
        const char* fact;
    };
    const Case cases[] = {
        {"看著", f_is_auxiliary, R"(is_auxiliary("正在","be"))"},
        {"沒有去過", f_is_auxiliary, R"(is_auxiliary("已","have"))"},
        {"可以為", f_is_auxiliary, R"(is_auxiliary("可","may"))"},
        {"可以為", f_is_preposition, R"(is_preposition("以","with"))"},
        {"可以為", f_prep_property0, R"(prep_property0("以","ab"))"},
    };
    for (const Case& c : cases) {
        const std::string first = verb_group(c.sentence);
        for (int again = 0; again < 2; ++again) EXPECT_EQ(verb_group(c.sentence), first) << c.sentence;
        const std::vector<std::string> all = facts(c.kind);
        EXPECT_EQ(std::count(all.begin(), all.end(), c.fact), 1) << c.sentence << " " << c.fact;
    }
}

TEST_F(VerbGroups, BuTongIsNeverAVerbGroup) { EXPECT_EQ(verb_group("不同"), "failed"); }

TEST_F(VerbGroups, ComplementsAfterTheVerb) {
    struct Case {
        const char* verb;
        const char* after;
        const char* expected;
    };
    const Case cases[] = {
        // 辦 好 了: 好 is read, the inner call reads 了.
        {"辦", "好了", R"([adverb("好"),adverb("了")] 辦 [])"},
        // 吃 點 喝 點: "eat and drink a little"; the second verb heads the group.
        {"吃", "點喝點", R"([conjunction("and"),verb("喝"),adverb("點")] 吃 [])"},
        {"看", "", R"([adverb("")] 看 [])"},
    };
    for (const Case& c : cases) {
        Value after = std::string_view(c.after).empty() ? strlist({}) : words(c.after);
        std::vector<Value> args{0, 0, text(c.verb), after, 0};
        ASSERT_TRUE(run("handle_verb", args)) << c.verb << c.after;
        EXPECT_EQ(show(t_synt_list, args[0]) + " " + utf8(args[1]) + " " + show(t_senlist, args[4]),
                  c.expected)
            << c.verb << c.after;
    }
}

// 儘量 快 的 走: one adverb "as fast as possible" before the verb, recorded at the front.
TEST_F(VerbGroups, AsFastAsPossible) {
    std::vector<Value> args{0, words("儘量快的走"), 0};
    ASSERT_TRUE(run("get_advs2", args));
    EXPECT_EQ(show(t_synt, args[0]) + " " + show(t_senlist, args[2]),
              R"(advs([adverb("儘量快的")]) [single("走")])");
    std::vector<std::string> adverbs = facts(f_is_adverb);
    ASSERT_FALSE(adverbs.empty());
    EXPECT_EQ(adverbs.front(), R"(is_adverb("儘量快的","as fast as possible"))");
}

TEST_F(VerbGroups, AdverbialsAtTheEndOfAPhrase) {
    std::vector<Value> none{0, text("predicator"), text("看"), strlist({}), 0};
    ASSERT_TRUE(run("adverbialz_0", none));
    EXPECT_EQ(show(t_synt, none[0]) + " " + show(t_senlist, none[4]), "adverbial([]) []");

    std::vector<Value> such_as{0, text("predicator"), text("看"), words(",如"), 0};
    ASSERT_TRUE(run("adverbialz_0", such_as));
    EXPECT_EQ(show(t_synt, such_as[0]) + " " + show(t_senlist, such_as[4]),
              R"(adverbial([adv(adverb(", such as"),modify("看"))]) [])");
}

}  // namespace
}  // namespace talmo::testing
