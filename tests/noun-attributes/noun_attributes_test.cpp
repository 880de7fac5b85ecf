// The attributes before a head noun in the phrase-by-phrase analysis: set phrases, determiners,
// names with titles and bracketed ordinals, and the reading without attributes.
#include <string>
#include <string_view>

#include "tests/noun-phrase-lists/grammar_fixture.h"

namespace talmo {
namespace {

using testing::GrammarCase;

class NounAttributes : public GrammarCase {
protected:
    std::string attributes(std::string_view role_name, std::initializer_list<std::string_view> words) {
        return first_answer("ph_adjs", t_synt_list, text(role_name), sentence(words));
    }
};

TEST_F(NounAttributes, WordsWithoutAnyReadingGiveNoAttributes) {
    EXPECT_EQ(answer(t_synt_list, list({}), {"甲", "乙"}), attributes("object", {"甲", "乙"}));
    EXPECT_EQ(answer(t_synt_list, list({}), {}), attributes("subject", {}));
}

TEST_F(NounAttributes, SoFarIsAnAttributeOfObjectsOnly) {
    fact(f_is_noun, {"成就", "achievement"});
    EXPECT_EQ(answer(t_synt_list, list({}), {"迄今為止", ",", "成就"}),
              attributes("subject", {"迄今為止", ",", "成就"}));
    EXPECT_FALSE(has_fact(f_is_adjective, {"迄今為止", "so far the"}));
    EXPECT_EQ(answer(t_synt_list, list({plain_adjective("迄今為止")}), {"成就"}),
              attributes("object", {"迄今為止", ",", "成就"}));
    EXPECT_TRUE(has_fact(f_is_adjective, {"迄今為止", "so far the"}));
}

TEST_F(NounAttributes, ADemonstrativeGoesBeforeTheAdjectiveThatPrecedesIt) {
    fact(f_is_adjective, {"全國", "national"});
    fact(f_noun_property0, {"全國", "l"});
    fact(f_is_noun, {"會議", "meeting"});
    EXPECT_EQ(answer(t_synt_list, list({plain_adjective("這次"), plain_adjective("全國")}), {"會議"}),
              attributes("object", {"全國", "這次", "會議"}));
}

TEST_F(NounAttributes, ASurnameAndATitleBecomeOnePersonNoun) {
    fact(f_void_property0, {"王", "N"});
    fact(f_is_void, {"王", "Wang"});
    fact(f_noun_property0, {"教授", "o"});
    fact(f_is_noun, {"教授", "professor"});
    fact(f_is_verb, {"說", "say"});
    EXPECT_EQ(answer(t_synt_list, list({}), {"教授 王", "說"}), attributes("subject", {"王", "教授", "說"}));
    EXPECT_TRUE(has_fact(f_is_noun, {"教授 王", "Professor Wang"}));
    EXPECT_TRUE(has_fact(f_noun_property0, {"教授 王", "lunN"}));
}

TEST_F(NounAttributes, ABracketedOrdinalTakesItsOwnEnglishSuffix) {
    fact(f_is_noun, {"3", "3"});
    fact(f_is_noun, {"11", "11"});
    fact(f_is_noun, {"款", "paragraph"});
    attributes("object", {"第", "(", "3", ")", "款"});
    attributes("object", {"第", "(", "11", ")", "款"});
    EXPECT_TRUE(has_fact(f_is_adjective, {"(3)", "3rd"}));
    EXPECT_TRUE(has_fact(f_is_adjective, {"(11)", "11th"}));
    EXPECT_FALSE(has_fact(f_is_adjective, {"(3)", "3th"}));
}

}  // namespace
}  // namespace talmo
