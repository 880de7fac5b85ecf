// The attributes before a head noun in the phrase-by-phrase analysis: set phrases, determiners,
// names with titles and bracketed ordinals, and the reading without attributes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/noun-phrase-lists/grammar_fixture.h"

namespace talmo {
namespace {

using testing::GrammarCase;

// The tests put dictionary facts into a machine, run the attribute reader ph_adjs on a role and a
// word list, and compare its first answer, printed as "attributes | words left", with one built
// from the same structures. The reader also writes: it can record new adjective and noun facts, so
// several tests look at the fact store after the call. Facts stay in the machine for the length of
// a test, so set-up facts come before the call and the order of calls matters.
class NounAttributes : public GrammarCase {
protected:
    // Gives "none" when ph_adjs fails, so a test that expects an empty list also proves that the
    // reader succeeded.
    std::string attributes(std::string_view role_name, std::initializer_list<std::string_view> words) {
        return first_answer("ph_adjs", t_synt_list, text(role_name), sentence(words));
    }
};

TEST_F(NounAttributes, WordsWithoutAnyReadingGiveNoAttributes) {
    EXPECT_EQ(answer(t_synt_list, list({}), {"甲", "乙"}), attributes("object", {"甲", "乙"}));
    // With no words at all the reader must still answer, with nothing read and nothing left.
    EXPECT_EQ(answer(t_synt_list, list({}), {}), attributes("subject", {}));
}

TEST_F(NounAttributes, SoFarIsAnAttributeOfObjectsOnly) {
    fact(f_is_noun, {"成就", "achievement"});
    EXPECT_EQ(answer(t_synt_list, list({}), {"迄今為止", ",", "成就"}),
              attributes("subject", {"迄今為止", ",", "成就"}));
    // This check has to stand before the object reading below, which records the very fact that
    // must still be absent here.
    EXPECT_FALSE(has_fact(f_is_adjective, {"迄今為止", "so far the"}));
    // For an object the comma after 迄今為止 is consumed with it, so 成就 alone is left; for a subject
    // all three words stay.
    EXPECT_EQ(answer(t_synt_list, list({plain_adjective("迄今為止")}), {"成就"}),
              attributes("object", {"迄今為止", ",", "成就"}));
    EXPECT_TRUE(has_fact(f_is_adjective, {"迄今為止", "so far the"}));
}

TEST_F(NounAttributes, ADemonstrativeGoesBeforeTheAdjectiveThatPrecedesIt) {
    fact(f_is_adjective, {"全國", "national"});
    fact(f_noun_property0, {"全國", "l"});
    fact(f_is_noun, {"會議", "meeting"});
    // 這次 has no fact of its own here, yet it is read, and it comes first in the result although 全國
    // comes first in the words.
    EXPECT_EQ(answer(t_synt_list, list({plain_adjective("這次"), plain_adjective("全國")}), {"會議"}),
              attributes("object", {"全國", "這次", "會議"}));
}

// Two adjectives each followed by an enumeration comma are four items, each comma a ","; 相當
// before 水平 is an adjective, and 水平 stays as the head. A multi item matches neither.
TEST_F(NounAttributes, FixedWordSequencesKeepTheirHeadInTheRest) {
    fact(f_is_adjective, {"大", "big"});
    fact(f_is_adjective, {"小", "small"});
    fact(f_is_noun, {"房子", "house"});
    fact(f_is_noun, {"水平", "level"});
    // In the words the enumeration comma is "^"; in the result it is the comma node built here.
    Value comma = leaf(synt::comma, ",");
    EXPECT_EQ(
        answer(t_synt_list, list({plain_adjective("大"), comma, plain_adjective("小"), comma}), {"房子"}),
        attributes("object", {"大", "^", "小", "^", "房子"}));
    EXPECT_EQ(answer(t_synt_list, list({plain_adjective("相當")}), {"水平"}),
              attributes("subject", {"相當", "水平"}));

    // The multi item offers 相當 as one word or as 相 and 當. Even with the one-word alternative
    // inside it, the fixed sequence must not match, so no attribute is read and both items are
    // left.
    Value either = node(sen::multi, {list({sentence({"相當"}), sentence({"相", "當"})})});
    Value words = build_list(memory, std::vector<Value>{either, node(sen::single, {text("水平")})});
    // The expected text is put together by hand because answer() can only print a rest made of
    // plain single words.
    EXPECT_EQ(show(t_synt_list, list({})) + " | " + show(t_senlist, words),
              first_answer("ph_adjs", t_synt_list, text("subject"), words));
}

TEST_F(NounAttributes, ASurnameAndATitleBecomeOnePersonNoun) {
    fact(f_void_property0, {"王", "N"});
    fact(f_is_void, {"王", "Wang"});
    fact(f_noun_property0, {"教授", "o"});
    fact(f_is_noun, {"教授", "professor"});
    fact(f_is_verb, {"說", "say"});
    // The pair is rewritten, not consumed: the attribute list is empty and the rest starts with
    // the new noun 教授 王, title first, followed by 說.
    EXPECT_EQ(answer(t_synt_list, list({}), {"教授 王", "說"}), attributes("subject", {"王", "教授", "說"}));
    EXPECT_TRUE(has_fact(f_is_noun, {"教授 王", "Professor Wang"}));
    // The new noun gets its own letters, and the title's letter o is not among them.
    EXPECT_TRUE(has_fact(f_noun_property0, {"教授 王", "lunN"}));
}

// The phrases before a person come back to 瑪莉 的 again and again; its possessive is recorded once.
TEST_F(NounAttributes, APersonsPossessiveIsRecordedOnceHoweverOftenTheWordsAreRead) {
    fact(f_noun_property0, {"瑪莉", "un"});
    fact(f_is_noun, {"瑪莉", "Mary"});
    fact(f_is_noun, {"派對", "party"});
    // The three runs share one machine and their answers are ignored; only the facts they leave
    // behind are examined.
    for (int attempt = 0; attempt < 3; ++attempt) attributes("object", {"瑪莉", "的", "派對"});
    // facts_of gives each fact as one line with ";" after every field, so the expected lines are
    // built in that form.
    const std::string possessive = show(t_text, text("瑪莉")) + ";" + show(t_text, text("Mary's")) + ";";
    const std::string letter = show(t_text, text("瑪莉")) + ";" + show(t_text, text("b")) + ";";
    const std::vector<std::string> adjectives = facts_of(f_is_adjective);
    const std::vector<std::string> letters = facts_of(f_adj_property0);
    // An exact count is needed: has_fact would also be satisfied by three copies.
    EXPECT_EQ(std::count(adjectives.begin(), adjectives.end(), possessive), 1);
    EXPECT_EQ(std::count(letters.begin(), letters.end(), letter), 1);
}

TEST_F(NounAttributes, ABracketedOrdinalTakesItsOwnEnglishSuffix) {
    fact(f_is_noun, {"3", "3"});
    fact(f_is_noun, {"11", "11"});
    fact(f_is_noun, {"款", "paragraph"});
    // 第 is left out of the recorded word but the brackets are kept, so the facts are looked up
    // under "(3)" and "(11)".
    attributes("object", {"第", "(", "3", ")", "款"});
    attributes("object", {"第", "(", "11", ")", "款"});
    EXPECT_TRUE(has_fact(f_is_adjective, {"(3)", "3rd"}));
    // 11 ends in 1 but takes "th", so a suffix chosen by the last digit alone would fail here.
    EXPECT_TRUE(has_fact(f_is_adjective, {"(11)", "11th"}));
    // Makes sure that the wrong form was not recorded next to the right one.
    EXPECT_FALSE(has_fact(f_is_adjective, {"(3)", "3th"}));
}

}  // namespace
}  // namespace talmo
