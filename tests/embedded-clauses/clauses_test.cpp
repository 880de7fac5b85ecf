// Embedded object clauses and their parts over small sets of dictionary facts. Each answer is
// written "Clause | words left", or as the frame shows it.
#include "tests/embedded-clauses/fixture.h"

namespace talmo::testing {
namespace {

using Clause = ClauseRules;

std::string plain_group(std::string_view verb_word) {
    return call("verbs", {list({call("verb", {q(verb_word)}), call("adverb", {q("")})}), q(verb_word)});
}
std::string bare_np(std::string_view head, std::string_view role) {
    return call(
        "phrase",
        {call("noun_phrase", {call("adjs", {"[]", call("modify", {q(head)})}), call("noun", {q(head)})}),
         fn(role)});
}
const std::string no_subject = call("np2s", {"[]", fn("subject")});

TEST_F(Clause, AnotAVerbQuestion) {
    check_all(
        "search_cls_verb_0",
        {
            {"是 不 是 after a subject", {verb("是")}, {"他", "是", "不", "是", "學生"}, {"他 | 是 學生"}},
            {"肯 不肯", {}, {"肯", "不肯", "去"}, {" | 肯 去"}},
            {"part of the verb before 不", {verb("喜歡")}, {"喜", "不", "喜歡", "書"}, {" | 喜歡 書"}},
            {"no question form", {verb("去")}, {"他", "去"}, {}},
        });
}

TEST_F(Clause, FirstClauseReadings) {
    const std::string go =
        call("phrase", {call("vp0", {"advs([])", plain_group("去"), "adverbial([])"}), fn("predicator")});
    check_all("get_clause_0",
              {
                  // 是 不 是 去: "whether to go".
                  {"是 不 是 at the head",
                   {verb("去")},
                   {"是", "不", "是", "去"},
                   {call("sub_clause",
                         {call("conjunction", {q("whether")}),
                          "adverbial([])",
                          no_subject,
                          go,
                          call("preposition", {q("")})}) +
                    " | "}},
                  // 什麼 時候 去: the key made of two words goes, and only the key.
                  {"a two-word key without a subject",
                   {verb("去"), conjunction_word("什麼時候")},
                   {"什麼", "時候", "去"},
                   {call("sub_clause",
                         {call("conjunction", {q("什麼時候")}),
                          "adverbial([])",
                          no_subject,
                          go,
                          call("preposition", {q("")})}) +
                    " | "},
                   "",
                   "object",
                   "說"},
                  {"what time it is",
                   {noun("幾點"), noun("鐘"), adverb_word("現在")},
                   {"現在", "幾點", "鐘"},
                   {list({call("eng", {q("what time it is")}), call("adverb", {q("現在")})}) + " | "}},
              });
}

// 有多大 ends the sentence with a full stop only while that reading stands: once the parse gives
// it up, the question mark is back.
TEST_F(Clause, HowMuchRestoresTheEndMark) {
    check_all("how much marks",
              {
                  {"a question",
                   {end_mark("?"), verb("有"), adjective_word("多大"), noun("價錢")},
                   {"價錢", "有多大"},
                   {".", "?"}},
              });
}

// 他 來 也 好: the adverb before the adjective stays with the copula, so 不 or 也 is never lost.
TEST_F(Clause, ClauseFollowedByAnAdjective) {
    const std::string come =
        call("phrase", {call("vp0", {"advs([])", plain_group("來"), "adverbial([])"}), fn("predicator")});
    const std::string that_clause = call("vp2s", {list({come}), q("predicator")});
    const std::string he = call("np2s", {list({bare_np("他", "subject")}), fn("subject")});
    const std::string it = call("np2s", {list({bare_np("it", "subject")}), fn("subject")});
    const std::string copula = call(
        "verbs",
        {list({call("auxiliary", {q("")}), "advs([])", call("verb", {q("是")}), call("adverb", {q("")})}),
         q("是")});
    const std::string good = call(
        "predicative",
        {call("adjs",
              {list({call("adj_ph", {"advs1([])", call("adjective", {q("好")})})}), fn("predicative")})});
    const std::string tail = call(
        "sub_clause",
        {call("conjunction", {q("")}),
         "adverbial([])",
         it,
         call(
             "phrase",
             {call(
                  "vp_pd",
                  {call("advs", {list({call("adverb", {q("也")})})}),
                   copula,
                   list({good}),
                   call("adverbial",
                        {list({call("phrase_list", {list({call("eng", {q("that")}), he, that_clause})})})})}),
              fn("predicator")}),
         call("preposition", {q("")})});
    check_all("get_clause_tail",
              {
                  {"an adverb and an adjective",
                   {verb("來"), adverb_word("也"), adjective_word("好")},
                   {"也", "好"},
                   {tail + " | "},
                   "他",
                   "",
                   "來"},
              });
}

TEST_F(Clause, AttributeClosingWords) {
    check_all("take_prep1",
              {
                  {"的 closes and commits", {noun("公司")}, {"的", "會議"}, {"的 | 會議"}, "公司", "在"},
                  {"a place and 以北",
                   {noun_letters("北京", "m")},
                   {"以北", "的", "城市"},
                   {"以北 | 的 城市"},
                   "北京",
                   ""},
              });
    check_all("null_or_adj_c",
              {
                  {"a comma before 這 ends the list", {}, {",", "這", "書"}, {" | , 這 書"}, "", "object"},
              });
}

TEST_F(Clause, RelativeClauseBeforeItsNoun) {
    const std::string read =
        call("phrase", {call("vp0", {"advs([])", plain_group("讀"), "adverbial([])"}), fn("cls_predicator")});
    const std::string clause = call("sub_clause",
                                    {call("conjunction", {q("")}),
                                     call("modify", {q("書")}),
                                     call("np2s", {"[]", fn("cls_subject")}),
                                     read,
                                     call("preposition", {q("的")})});
    // A producing verb before 公司: the modifiers between the clause and the noun stay.
    const std::string produce = call(
        "phrase", {call("vp0", {"advs([])", plain_group("生產"), "adverbial([])"}), fn("cls_predicator")});
    const std::string producing_clause = call("sub_clause",
                                              {call("conjunction", {q("")}),
                                               call("modify", {q("Noun")}),
                                               call("np2s", {"[]", fn("cls_subject")}),
                                               produce,
                                               call("preposition", {q("的")})});
    check_all("adj_cls_c",
              {
                  {"a producing verb, an adjective and 公司",
                   {verb("生產"), noun("公司"), adjective_word("大型")},
                   {"大型", "公司"},
                   {list({call("adj_ph", {producing_clause, call("modify", {q("Noun")})}),
                          call("adj_ph", {"advs1([])", call("adjective", {q("大型")})})}) +
                    " | 公司"},
                   "",
                   "object",
                   "生產"},
                  {"一 and a noun",
                   {verb("讀"), noun("書")},
                   {"一", "書"},
                   {list({call("adj_ph", {clause, call("modify", {q("書")})}),
                          call("adj_ph", {"advs1([])", call("adjective", {q("一")})})}) +
                    " | 書"},
                   "",
                   "subject",
                   "讀"},
              });
}

// The clause after an adverbial and 將 or 把 is tried only where the word stands somewhere in the
// words; a word missed here would lose that clause.
TEST_F(Clause, WordMentionedAnywhere) {
    struct MentionCase {
        const char* words;
        const char* word;
        bool found;
    };
    const MentionCase cases[] = {
        {"他 將 書 看 完", "將", true},
        {"他 把 書 看 完", "將", false},
        // Inside a longer word, which a reading may cut apart.
        {"他 即將 出發", "將", true},
        // In any segmentation of an ambiguous stretch, and past a comma.
        {"他 {將來 會|將 來會} 去", "將", true},
        {"儘管 說 , {在 家|在家} 把 門 關 上", "把", true},
        {"儘管 說 儘管 說 儘管 說", "將", false},
        {"{在 家|在家} 吃", "將", false},
        {"", "將", false},
        // A mark of one byte: alone, inside a word, after or inside an ambiguous stretch.
        {"我 讀 了 < 紅樓夢 >", "<", true},
        {"他 的 書 很 好", "<", false},
        {"a<b 很 好", "<", true},
        {"{在 家|在家} 吃 , 了", ",", true},
        {"他 {將來 會|將 , 來會} 去", ",", true},
        {"{在 家|在家} 吃 了", ",", false},
    };
    for (const MentionCase& c : cases) {
        SCOPED_TRACE(std::string(c.words) + " / " + c.word);
        std::vector<Value> args{words(c.words), text(c.word)};
        EXPECT_EQ(run("mentions_0", args), c.found);
    }
    // Words found without the word, asked again, and others built where they lay once that
    // memory was given back.
    const std::uint32_t mark = memory.top();
    std::vector<Value> without{words("ab cd"), text("<")};
    const std::vector<Value> asked = without;
    EXPECT_FALSE(run("mentions_0", without));
    EXPECT_FALSE(run("mentions_0", without));
    memory.set_top(mark);
    for (const char* written : {"a< cd", "ab c<"}) {
        SCOPED_TRACE(written);
        std::vector<Value> with{words(written), text("<")};
        ASSERT_EQ(with, asked);
        EXPECT_TRUE(run("mentions_0", with));
        memory.set_top(mark);
    }
    std::vector<Value> other_word{words("ab cd"), text("c")};
    ASSERT_EQ(other_word[0], asked[0]);
    EXPECT_TRUE(run("mentions_0", other_word));
}

}  // namespace
}  // namespace talmo::testing
