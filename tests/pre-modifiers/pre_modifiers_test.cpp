// The determiners that stand first before a noun and the ordered pre-modifier rules: refusals,
// words that give no attribute, a negated relative clause, words that must not loop, and the
// person nouns that a name and a title become.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/noun-phrase-lists/grammar_fixture.h"

namespace talmo {
namespace {

using testing::GrammarCase;

class PreModifiers : public GrammarCase {
protected:
    std::string determiners(std::string_view role_name, std::initializer_list<std::string_view> words) {
        return first_answer("get_adjs_0", t_synt_list, text(role_name), sentence(words));
    }
    std::string modifiers(std::string_view role_name, std::initializer_list<std::string_view> words) {
        return first_answer("null_or_adj_0", t_synt_list, text(role_name), sentence(words));
    }
    long count_of(FactKind kind, std::string_view word, std::string_view second) {
        const std::string line = show(t_text, text(word)) + ";" + show(t_text, text(second)) + ";";
        const std::vector<std::string> all = facts_of(kind);
        return std::count(all.begin(), all.end(), line);
    }
};

TEST_F(PreModifiers, ANounPhraseNeverBeginsWithASeparator) {
    EXPECT_EQ("none", determiners("object", {",", "書"}));
    EXPECT_EQ("none", determiners("subject", {"^", "書"}));
    EXPECT_EQ(answer(t_synt_list, list({}), {"書"}), determiners("object", {"書"}));
}

TEST_F(PreModifiers, NoOneIsADeterminerOfSubjectsOnly) {
    fact(f_is_noun, {"人", "person"});
    EXPECT_EQ(answer(t_synt_list, list({plain_adjective("no")}), {"人"}),
              determiners("subject", {"沒有", "人"}));
    EXPECT_TRUE(has_fact(f_adj_property0, {"no", "f"}));
    EXPECT_EQ(answer(t_synt_list, list({}), {"沒有", "人"}), determiners("object", {"沒有", "人"}));
}

TEST_F(PreModifiers, OneselfIsTakenOutAfterAPerson) {
    fact(f_is_noun, {"經理", "manager"});
    fact(f_noun_property0, {"經理", "u"});
    fact(f_is_noun, {"本人", "oneself"});
    EXPECT_EQ(answer(t_synt_list, list({}), {"經理", "來"}), modifiers("object", {"經理", "本人", "來"}));
}

TEST_F(PreModifiers, AnAdverbBefore在ChangesPlacesOnlyWithAnotherWord) {
    fact(f_is_adverb, {"在", "being"});
    fact(f_is_adverb, {"正", "just"});
    fact(f_is_verb, {"做", "do"});
    EXPECT_EQ(answer(t_synt_list, list({}), {"在", "正", "做"}), modifiers("object", {"正", "在", "做"}));
    // Without a guard the two 在 would change places for ever.
    EXPECT_EQ(answer(t_synt_list, list({}), {"在", "在", "做"}), modifiers("object", {"在", "在", "做"}));
}

// 赴 美 學生: "students going to the US", the person noun left for the head. With a 的 after it
// the person noun goes with the 的, and the head is the word after them: 赴 北京 學生 的 人數
// leaves 人數 alone, never 學生 人數.
TEST_F(PreModifiers, GoingToAPlaceLeavesTheHeadTheSentenceHolds) {
    for (const char* place : {"美", "北京"}) fact(f_is_noun, {place, "place"});
    fact(f_is_noun, {"學生", "student"});
    fact(f_noun_property0, {"學生", "u"});
    fact(f_is_noun, {"人數", "number"});
    auto to = [&](std::string_view place) {
        return node(synt::adj_phrase,
                    {leaf(synt::preposition, "to"),
                     np2s({bare(place, "Preposition Object")}, "Preposition Object"),
                     leaf(synt::preposition, "的")});
    };
    EXPECT_EQ(answer(t_synt_list, list({to("美")}), {"學生"}), modifiers("subject", {"赴", "美", "學生"}));
    EXPECT_EQ(answer(t_synt_list, list({to("北京")}), {"人數"}),
              modifiers("subject", {"赴", "北京", "學生", "的", "人數"}));
}

TEST_F(PreModifiers, HoldingIsNoAttribute) {
    fact(f_is_noun, {"鮮花", "flowers"});
    EXPECT_FALSE(holds("hold_cons", {sentence({"手持", "鮮花"})}));
    EXPECT_TRUE(holds("hold_cons", {sentence({"鮮花", "手持"})}));
}

TEST_F(PreModifiers, ANegatedDisposalClauseKeepsItsNegation) {
    fact(f_is_adverb, {"沒", "not"});
    fact(f_is_noun, {"問題", "problem"});
    fact(f_is_verb, {"解決", "solve"});
    fact(f_vt, {"解決"});
    fact(f_is_noun, {"人", "person"});
    std::string got = modifiers("subject", {"沒", "把", "問題", "解決", "的", "人"});
    EXPECT_NE(std::string::npos, got.find(show(t_synt_list, list({leaf(synt::adverb, "沒")})))) << got;
    EXPECT_NE(std::string::npos, got.find(shown_words({"人"}))) << got;
}

TEST_F(PreModifiers, APrepositionalAttributeIsNoAdverbial) {
    // 領域 "the field": read as the attribute "in the field", among the noun's attributes.
    fact(f_is_noun, {"領域", "field"});
    std::string got = modifiers("object", {"領域"});
    EXPECT_NE(std::string::npos, got.find("adj_phrase(preposition(\"在\")")) << got;
    EXPECT_EQ(std::string::npos, got.find("adv_p(")) << got;
}

TEST_F(PreModifiers, APronounIsNoOwnerBefore關於) {
    // 他 關於 環境 的 報告 is "his report about the environment", never "the report of him".
    fact(f_is_noun, {"他", "he"});
    fact(f_is_preposition, {"關於", "about"});
    fact(f_is_noun, {"環境", "environment"});
    fact(f_is_void, {"的", "of"});
    fact(f_is_noun, {"報告", "report"});
    std::string got = modifiers("object", {"他", "關於", "環境", "的", "報告"});
    std::string owner = show(t_synt_list,
                             list({node(synt::adj_ph,
                                        {np2s({bare("他", "Preposition Object")}, "Preposition Object"),
                                         leaf(synt::preposition, "的")})}));
    owner.pop_back();  // the owner as the first of the attributes, whatever follows it
    EXPECT_NE(0u, got.rfind(owner, 0)) << got;
}

// Each reader of attributes that joins a name and its title into one person noun, or reads a
// place before a comma as an attribute, comes back to the same words again and again while a
// sentence is analysed. What it writes into the dictionary facts goes in once: a copy at every
// try gave every reader of that word one more equal reading, and each change of the facts made
// the calls that had read them run again.
TEST_F(PreModifiers, WhatTheAttributeReadersRecordIsRecordedOnceHoweverOftenTheWordsAreRead) {
    fact(f_void_property0, {"王", "N"});
    fact(f_is_void, {"王", "Wang"});
    fact(f_noun_property0, {"教授", "o"});
    fact(f_is_noun, {"教授", "professor"});
    fact(f_is_noun, {"史密斯", "Smith"});
    fact(f_noun_property0, {"史密斯", "un"});
    fact(f_is_noun, {"先生", "Mr."});
    fact(f_is_verb, {"說", "say"});
    fact(f_is_noun, {"中國", "China"});
    fact(f_noun_property0, {"中國", "m"});
    fact(f_is_noun, {"美國", "America"});
    fact(f_noun_property0, {"美國", "m"});
    fact(f_is_noun, {"兩國", "two countries"});
    fact(f_change_adj, {"美國", "兩國"});
    // What a reading joins, and the two facts it records for the new word.
    struct Joined {
        std::initializer_list<std::string_view> words;
        FactKind kind;
        const char* word;
        const char* english;
        FactKind letters_kind;
        const char* letters;
    };
    const Joined professor{
        {"王", "教授", "說"}, f_is_noun, "教授 王", "Professor Wang", f_noun_property0, "lunN"};
    const Joined mister{
        {"史密斯", "先生", "說"}, f_is_noun, "先生 史密斯", "Mr. Smith", f_noun_property0, "lunN"};
    const Joined place{{"中國", ",", "美國", "兩國"}, f_is_adjective, "中國", "China", f_adj_property0, "b"};
    struct Case {
        const char* reader;
        const char* role;
        const Joined& joined;
    };
    const Case cases[] = {
        {"adjs_0", "object", professor},
        {"adjs_0", "subject", mister},
        {"null_or_adj_0", "object", professor},
        {"null_or_adj_0", "subject", mister},
        {"null_or_adj_0", "object", place},
        {"ph_adjs", "subject", professor},
        {"ph_adjs_c_0", "object", professor},
    };
    for (const Case& c : cases) {
        const Joined& j = c.joined;
        const std::string first = first_answer(c.reader, t_synt_list, text(c.role), sentence(j.words));
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(first, first_answer(c.reader, t_synt_list, text(c.role), sentence(j.words)))
                << c.reader;
        EXPECT_EQ(1, count_of(j.kind, j.word, j.english)) << c.reader << " " << j.word;
        EXPECT_EQ(1, count_of(j.letters_kind, j.word, j.letters)) << c.reader << " " << j.word;
    }
    // A joined name stands for its words, first in the rest.
    EXPECT_EQ(answer(t_synt_list, list({}), {"教授 王", "說"}),
              first_answer("adjs_0", t_synt_list, text("object"), sentence({"王", "教授", "說"})));
    EXPECT_EQ(
        answer(t_synt_list, list({}), {"先生 史密斯", "說"}),
        first_answer("null_or_adj_0", t_synt_list, text("subject"), sentence({"史密斯", "先生", "說"})));
}

}  // namespace
}  // namespace talmo
