// The phrase-level noun phrase over a small dictionary: a bare noun, a name with its title made
// into one noun, where a noun phrase may end for its role, the optional list before a verb, the
// English of comparison words, and the veto on heads that need modifiers.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/fact_kinds.h"
#include "tests/support/engine_fixture.h"

namespace talmo::testing {
namespace {

const char* const kDictionary =
    "學生\tnoun\tstudent\tu\n"
    "小明\tnoun\tXiaoming\tun\n"
    "先生\tnoun\tMr.\tu\n"
    "去\tvi\tgo\n"
    "北京\tnoun\tBeijing\tm\n"
    "書\tnoun\tbook\n"
    "很\tadv\tvery\n"
    "不同\tadj\tdifferent\n"
    "一樣\tadj\tsame\n";

class PhraseNounPhrases : public EngineFixture {
protected:
    PhraseNounPhrases() { dictionary(kDictionary); }

    Value words(std::string_view sentence) {
        if (sentence.empty()) return strlist({});
        std::vector<Value> args{text(sentence), 0, static_cast<Value>('b')};
        EXPECT_TRUE(run("vek_0", args)) << sentence;
        return args[1];
    }
};

TEST_F(PhraseNounPhrases, BareNoun) {
    std::vector<Value> args{0, 0, text("object"), words("學生"), 0};
    ASSERT_TRUE(run("simple_np_0", args));
    EXPECT_EQ(show(t_synt, args[0]) + " " + utf8(args[1]) + " " + show(t_senlist, args[4]),
              R"(phrase(noun_phrase(adjs([],modify("學生")),noun("學生")),function("object")) 學生 [])");
}

// 小明 先生: the title first, "Mr. Xiaoming", recorded at the end of the facts.
TEST_F(PhraseNounPhrases, NameAndTitleBecomeOneNoun) {
    std::vector<Value> args{0, text("subject"), words("小明先生"), 0};
    ASSERT_TRUE(run("ph_adjs_c_0", args));
    EXPECT_EQ(show(t_synt_list, args[0]) + " " + show(t_senlist, args[3]), R"([] [single("先生 小明")])");
    std::vector<std::string> nouns = facts(f_is_noun);
    ASSERT_FALSE(nouns.empty());
    EXPECT_EQ(nouns.back(), R"(is_noun("先生 小明","Mr. Xiaoming"))");
}

TEST_F(PhraseNounPhrases, WhereANounPhraseMayEnd) {
    struct Case {
        const char* role;
        const char* after;
        bool accepted;
    };
    const Case cases[] = {
        {"subject", "去北京", true},  // a verb phrase follows a subject
        {"object", "去北京", false},
        {"predicator", "去北京", false},
        {"predicator", "", true},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{text(c.role), words(c.after)};
        EXPECT_EQ(run("check_end_0", args), c.accepted) << c.role << " " << c.after;
    }
}

TEST_F(PhraseNounPhrases, NoNounPhraseBeforeAVerb) {
    std::vector<Value> args{0, 0, text("subject"), words("去北京"), 0};
    ASSERT_TRUE(run("null_or_NPS_0", args));
    EXPECT_EQ(show(t_synt, args[0]) + " [" + utf8(args[1]) + "] " + show(t_senlist, args[4]),
              R"(np2s([],function("")) [] [single("去"),single("北京")])");
}

// The adverb's English is read from the facts of the sentence at hand.
TEST_F(PhraseNounPhrases, EnglishOfComparisonWords) {
    words("很不同");
    std::vector<Value> plain{text(""), text("不同"), 0};
    ASSERT_TRUE(run("get_prep_eng0", plain));
    EXPECT_EQ(utf8(plain[2]), "different from");
    std::vector<Value> with_adverb{text("很"), text("一樣"), 0};
    ASSERT_TRUE(run("get_prep_eng0", with_adverb));
    EXPECT_EQ(utf8(with_adverb[2]), "very similar to");
    std::vector<Value> other{text(""), text("書"), 0};
    EXPECT_FALSE(run("get_prep_eng0", other));
}

TEST_F(PhraseNounPhrases, HeadsThatNeedModifiers) {
    std::vector<Value> bare{strlist({}), text("需")};
    EXPECT_FALSE(run("adjs_noun_constraint_0", bare));
    std::vector<Value> book{strlist({}), text("書")};
    EXPECT_TRUE(run("adjs_noun_constraint_0", book));
}

// 學生 都 來 with two adverb readings of 都 and a head of letter j: the implicit 所有 is tried
// once, so it is recorded once, and the subject is left to the general list.
class PhraseNounPhraseLists : public EngineFixture {
protected:
    PhraseNounPhraseLists() {
        dictionary(
            "學生\tnoun\tstudent\tuj\n"
            "都\tadv\tall\n"
            "來\tvi\tcome\n");
    }
};

TEST_F(PhraseNounPhraseLists, ImplicitAllIsRecordedOnce) {
    std::vector<Value> split{text("學生都來"), 0, static_cast<Value>('b')};
    ASSERT_TRUE(run("vek_0", split));
    Value second_reading[] = {text("都"), text("both")};
    machine().facts().add_last(f_is_adverb, second_reading);
    machine().facts().add_last(f_ph_parsing_flag, {});
    std::vector<Value> args{0, 0, text("subject"), split[1], 0};
    ASSERT_TRUE(run("phrase_nps_0", args));
    EXPECT_EQ(show(t_synt, args[0]),
              R"(np2s([phrase(noun_phrase(adjs([],modify("學生")),noun("學生")),function("subject"))],)"
              R"(function("subject")))");
    std::vector<std::string> letters = facts(f_adj_property0);
    EXPECT_EQ(std::count(letters.begin(), letters.end(), R"(adj_property0("所有","cfe"))"), 1);
}

// The phrase pass reads the same subject again for each stretch it tries: 所有 keeps one reading.
TEST_F(PhraseNounPhraseLists, ImplicitAllIsRecordedOnceHoweverOftenTheWordsAreRead) {
    std::vector<Value> split{text("學生都來"), 0, static_cast<Value>('b')};
    ASSERT_TRUE(run("vek_0", split));
    machine().facts().add_last(f_ph_parsing_flag, {});
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<Value> args{0, 0, text("subject"), split[1], 0};
        ASSERT_TRUE(run("phrase_nps_0", args));
    }
    std::vector<std::string> adjectives = facts(f_is_adjective);
    std::vector<std::string> letters = facts(f_adj_property0);
    EXPECT_EQ(std::count(adjectives.begin(), adjectives.end(), R"(is_adjective("所有","all"))"), 1);
    EXPECT_EQ(std::count(letters.begin(), letters.end(), R"(adj_property0("所有","cfe"))"), 1);
}

}  // namespace
}  // namespace talmo::testing
