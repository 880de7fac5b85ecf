// Support rules of the verb phrase over a small dictionary: the split of 寄給 with the readings
// it records, the copula test on adjectives, where a series of verb phrases may split, the
// adverbs that stay with an adjective at the end of a phrase, and when the object of 叫 is the
// subject's name and when it calls a person.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/fact_kinds.h"
#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "寄給\tvt\tsend to\n"
    "他\tnoun\the\tu\n"
    "變\tvi\tbecome\n"
    "生\tvi\tgrow\n"
    "紅\tadj\tred\n"
    "是\tvi\tbe\n"
    "因為\tconj\tbecause\n"
    "學生\tnoun\tstudent\tu\n"
    "去\tvi\tgo\n"
    "給\tvt\tgive\n"
    "友好\tadj\tfriendly\n"
    "下去\tvi\tgo down\n"
    "很\tadv\tvery\n"
    "好\tadj\tgood\n"
    "檢驗\tvt\tinspect\n"
    "合格\tadj\tqualified\n";

class VerbPhraseSupport : public EngineFixture {
protected:
    VerbPhraseSupport() { dictionary(kDictionary); }

    Value words(std::string_view sentence) {
        if (sentence.empty()) return strlist({});
        std::vector<Value> args{text(sentence), 0, static_cast<Value>('b')};
        EXPECT_TRUE(run("vek_0", args)) << sentence;
        return args[1];
    }
    bool test(std::string_view relation, Value argument) {
        std::vector<Value> args{argument};
        return run(relation, args);
    }
    bool has_fact(FactKind kind, const std::string& fact) {
        std::vector<std::string> all = facts(kind);
        return std::find(all.begin(), all.end(), fact) != all.end();
    }
};

// 把 信 寄給 他: the verb 寄 "send", and 給 "to" before the person.
TEST_F(VerbPhraseSupport, DisposalVerbSplitIntoVerbAndPreposition) {
    std::vector<Value> args{0, words("寄給他"), 0};
    ASSERT_TRUE(run("ba_verb", args));
    EXPECT_EQ(utf8(args[0]) + " " + show(t_senlist, args[2]), R"(寄 [single("給"),single("他")])");
    EXPECT_TRUE(has_fact(f_is_verb, R"(is_verb("寄","send"))"));
    EXPECT_TRUE(has_fact(f_is_preposition, R"(is_preposition("給","to"))"));
    EXPECT_TRUE(has_fact(f_prep_property0, R"(prep_property0("給","ab"))"));
}

// 被 檢驗 合格: "inspected as qualified".
TEST_F(VerbPhraseSupport, QualifiedAfterAPassiveInspection) {
    std::vector<Value> group{0, 0, words("檢驗合格"), 0};
    ASSERT_TRUE(run("get_verbs0_0", group));
    std::vector<Value> args{0, group[0], text("檢驗"), group[3], 0};
    ASSERT_TRUE(run("passive_advz0", args));
    EXPECT_EQ(show(t_synt, args[0]) + " " + show(t_senlist, args[4]),
              R"(adverbial([adv(adverb("as qualified"),modify("檢驗"))]) [])");
}

// An adjective with verb readings stands after 是 only when one of them is "be...". The readings
// are those of the sentence at hand.
TEST_F(VerbPhraseSupport, CopulaTestOnAdjectives) {
    words("變生紅");
    EXPECT_TRUE(test("be_verb_cons", text("變")));
    EXPECT_FALSE(test("be_verb_cons", text("生")));
    EXPECT_TRUE(test("be_verb_cons", text("紅")));
    EXPECT_TRUE(test("be_verb_cons", text("長")));
}

TEST_F(VerbPhraseSupport, WhereASeriesMaySplit) {
    struct Case {
        const char* after_comma;
        bool accepted;
    };
    const Case cases[] = {
        {"是學生", true},     // 是 before a noun
        {"是去", false},      // 是 before a verb
        {"是因為他", false},  // a reason belongs to the first phrase
        {"給他", true},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test("vp_split_cons", words(c.after_comma)), c.accepted) << c.after_comma;
}

TEST_F(VerbPhraseSupport, AdverbsThatStayWithAnAdjective) {
    struct Case {
        const char* sentence;
        const char* expected;
    };
    const Case cases[] = {
        {"很好", R"([] [single("很"),single("好")])"},
        {"友好下去", R"([] [single("友好")])"},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{0, words(c.sentence), 0};
        ASSERT_TRUE(run("ph_adverbs", args)) << c.sentence;
        EXPECT_EQ(show(t_synt_list, args[0]) + " " + show(t_senlist, args[2]), c.expected) << c.sentence;
    }
}

// 叫 both acts on its object, "call", and names its subject, "be called"; 當 only links its
// object to its subject.
const char* const kNamingDictionary =
    "叫\tvt\tcall\tc\n"
    "叫\tvt\tbe called\td\n"
    "當\tvt\tserve as\td\n"
    "他\tnoun\the\tclue\n"
    "他\tadj\this\tb\n"
    "我們\tnoun\twe\tcjlue\n"
    "醫生\tnoun\tdoctor\tlu\n"
    "老師\tnoun\tteacher\tluo\n"
    "王明\tnoun\tWang Ming\tnu\n"
    "計程車\tnoun\ttaxi\tg\n"
    "玫瑰\tnoun\trose\tg\n"
    "它\tnoun\tit\tcg\n"
    "沒\taux\thave not\n"
    "了\tvoid\t\n"
    "過\tvoid\t\n"
    "的\tvoid\t\n";

class NamingVerb : public EngineFixture {
protected:
    NamingVerb() { dictionary(kNamingDictionary); }
};

// A name is no deed and no personal pronoun: 叫 after 了, 過 or 沒, or before a pronoun, calls
// its object, in the full analysis and phrase by phrase alike, while a name after 叫 is still the
// subject's name and 當 still links its object after 了.
TEST_F(NamingVerb, CallsWhereItsGroupTellsOfADeedOrItsObjectIsAPronoun) {
    struct Case {
        const char* sentence;
        const char* english;
    };
    const Case cases[] = {
        {"他叫了我們", "He has called us "},
        {"他叫過醫生", "He has called the doctor "},
        {"他沒叫我們", "He has not called us "},
        {"他叫我們", "He calls us "},
        {"叫了我們", "Have called us "},
        {"他叫王明", "His name is Wang Ming "},
        {"他當了老師", "He has served as teacher "},
        {"他當老師", "He serves as teacher "},
    };
    for (char mode : {'0', 'b'})
        for (const Case& c : cases)
            EXPECT_EQ(translate(c.sentence, mode), c.english) << "mode " << mode << ": " << c.sentence;
}

// A person is named by a name alone: 叫 calls a person that is no name and whatever a person
// would be named by that is no name, and before a pronoun and a word it calls the one by the
// other (but before 的 the pronoun owns the word), in both analyses; a thing is still named by a word phrase
// by phrase, where the full analysis has no naming of things.
TEST_F(NamingVerb, CallsAPersonThatIsNoNameAndAPronounByAWord) {
    struct Case {
        const char* sentence;
        const char* english;
    };
    const Case cases[] = {
        {"他叫醫生", "He calls the doctor "},
        {"他叫計程車", "He calls taxi "},
        {"他叫我們老師", "He calls us teacher "},
        {"他叫他王明", "He calls him Wang Ming "},
        {"他叫他的老師", "He calls his teacher "},
        {"他叫王明", "His name is Wang Ming "},
    };
    for (char mode : {'0', 'b'})
        for (const Case& c : cases)
            EXPECT_EQ(translate(c.sentence, mode), c.english) << "mode " << mode << ": " << c.sentence;
    EXPECT_EQ(translate("它叫玫瑰", '0'), "It is called rose ");
}

}  // namespace
}  // namespace talmo::testing
