// The coordinated noun phrases: the coordination test, date nouns, list connectives, the words
// put after a noun, the postposed adjective, and whole lists read for a role.
#include <string>
#include <string_view>
#include <vector>

#include "tests/noun-phrase-lists/grammar_fixture.h"

namespace talmo {
namespace {

using testing::GrammarCase;

// Runs relations of the analysis grammar by name on hand-made word lists and compares what they
// give with expected answers. A test first stores the dictionary facts its words need, then either
// asks a yes-or-no relation through holds or passes run a vector whose zero slots the relation
// fills. Trees and leftover words are compared as printed text, so a difference in one node is
// enough to fail. The two list helpers write a reading and its expectation in one format, so their
// layouts must change together.
class NounPhraseLists : public GrammarCase {
protected:
    bool coordinated(std::string_view separator, std::string_view first, std::string_view second) {
        return holds("match_noun_0", {text(separator), text(first), text(second)});
    }
    // (NPs, Head, Role, Words, Rest) readers as "np | head | rest", or "none".
    std::string list_reading(std::string_view name, std::string_view role_name,
                             std::initializer_list<std::string_view> words) {
        // The zeros keep the places of the outputs: after a successful run slot 0 holds the
        // phrases, 1 the head and 4 the unread words. The role and the words go in at 2 and 3.
        std::vector<Value> args{0, 0, text(role_name), sentence(words), 0};
        // A refusal becomes the text none, so a test can compare it like any other reading, and
        // the output slots are not read after a failure.
        if (!run(name, args)) return "none";
        return show(t_synt, args[0]) + " | " + utf8(args[1]) + " | " + show(t_senlist, args[4]);
    }
    std::string list_answer(Value np, std::string_view head, std::initializer_list<std::string_view> rest) {
        return show(t_synt, np) + " | " + std::string(head) + " | " + shown_words(rest);
    }
};

TEST_F(NounPhraseLists, TheFirstRuleThatAppliesDecidesWhetherTwoNounsJoin) {
    // The second string is a set of letters and may hold several, as lm for 國家. They change the
    // outcome for the same partner: 人口 with l joins 資源, 國家 with lm does not.
    fact(f_noun_property0, {"人口", "l"});
    fact(f_noun_property0, {"資源", "k"});
    fact(f_noun_property0, {"國家", "lm"});
    fact(f_noun_property0, {"國產", "M"});
    fact(f_noun_property0, {"老師", "u"});
    fact(f_noun_property0, {"彼得", "u"});
    fact(f_noun_property0, {"工人", "u"});
    // 彼得 and 工人 share the letter u, so in these facts their English alone sets them apart: after
    // 組織, Peter is refused and worker passes.
    fact(f_is_noun, {"彼得", "Peter"});
    fact(f_is_noun, {"工人", "worker"});
    // 乃至 gets no conjunction fact, yet its row expects a join, so its acceptance does not rest on
    // this table.
    fact(f_is_conj, {"和", "and"});
    struct {
        const char* separator;
        const char* first;
        const char* second;
        bool joined;
    } cases[] = {
        {"和", "他", "他", false},   // the same pronoun twice
        {"和", "書", "筆", true},    // nothing decides: the pair passes
        {",", "1998", "書", false},  // a year and what is no date
        {",", "書", "1998", false},
        {",", "1998", "1999", true},
        {"乃至", "1998", "書", true},   // 乃至 accepts before the date tests
        {"和", "人口", "資源", true},   // a listed pair, before the place-and-k refusal
        {"和", "國家", "資源", false},  // a place joined with a noun of the letter k
        {"^", "國家", "國產", true},    // 國產 after a place and an enumeration comma
        {",", "國家", "國產", false},   // the same after a comma meets the letter M
        {",", "會", "老師", false},     // a meeting and a person
        {"和", "書", "他", false},      // a pronoun after what is no pronoun
        {"和", "他", "她", true},
        {"和", "組織", "彼得", false},  // an organisation and a named person
        {"和", "組織", "工人", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.joined, coordinated(c.separator, c.first, c.second))
            << c.separator << " " << c.first << " " << c.second;
    }
}

TEST_F(NounPhraseLists, DateNounsAreTimesYearsAndDays) {
    // The letter a alone makes 季節 a date noun; with m beside it, as in 春城, the answer turns to no.
    fact(f_noun_property0, {"春城", "ma"});
    fact(f_noun_property0, {"季節", "a"});
    // The bounds for years are inclusive: 1600 and 2100 pass, while their neighbours 1599 and 2101
    // are refused.
    struct {
        const char* word;
        bool date;
    } cases[] = {
        {"今年", true},
        {"月", false},
        {"藍天", false},
        {"今天", true},
        {"三月份", true},
        {"1600", true},
        {"2100", true},
        {"1599", false},
        {"2101", false},
        {"春城", false},  // a place first, although a time too
        {"季節", true},
        {"書", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date, holds("is_date_noun_0", {text(c.word)})) << c.word;
}

TEST_F(NounPhraseLists, DashesAndIJoinListItems) {
    struct {
        // The array behind such a member lives as long as the table, because the rows are
        // initialised in braces. A list copied from a row into something that outlives the table
        // would dangle.
        std::initializer_list<std::string_view> words;
        std::string connective;
    } cases[] = {
        {{"-", "-", "乙"}, "-- | " + shown_words({"乙"})},
        {{"-", "乙"}, "- | " + shown_words({"乙"})},
        {{"－", "－", "乙"}, "-- | " + shown_words({"乙"})},
        {{",", "即", "乙"}, "i.e. | " + shown_words({"乙"})},
        {{"- -", "乙"}, "none"},
        {{",", "乙"}, "none"},
    };
    for (const auto& c : cases) {
        // The connective comes back in slot 0 and the rest in slot 2. It is a normalised text: two
        // full-width dashes give the same -- as two ASCII ones. A comma needs 即 behind it to
        // count.
        std::vector<Value> args{0, sentence(c.words), 0};
        std::string got =
            run("insert_conj", args) ? utf8(args[0]) + " | " + show(t_senlist, args[2]) : "none";
        EXPECT_EQ(c.connective, got);
    }
}

TEST_F(NounPhraseLists, ABracketGroupIsTakenWholeOrNotAtAll) {
    // Slot 1 receives the group with both its brackets, slot 2 the words behind it.
    std::vector<Value> args{sentence({"(", "甲", "乙", ")", "丙"}), 0, 0};
    ASSERT_TRUE(run("symbol_process", args));
    EXPECT_EQ(shown_words({"(", "甲", "乙", ")"}), show(t_senlist, args[1]));
    EXPECT_EQ(shown_words({"丙"}), show(t_senlist, args[2]));
    // Without a closing bracket the relation has to fail, not take the remaining words as the
    // group.
    std::vector<Value> unclosed{sentence({"(", "甲", "乙"}), 0, 0};
    EXPECT_FALSE(run("symbol_process", unclosed));
}

TEST_F(NounPhraseLists, ThePhraseAfterAJoinedOneMayStayOnlyBeforeFittingWords) {
    fact(f_is_verb, {"來", "come"});
    // The question mark is stored before the loop, so the rows without 的 are judged in a question
    // too.
    fact(f_withmark, {"?"});
    struct {
        const char* role;
        std::initializer_list<std::string_view> after;
        bool stays;
    } cases[] = {
        {"subject", {"來"}, true},
        {"subject", {"的", "書"}, false},  // 的 in a question
        {"object", {"來"}, false},         // a verb after an object
        {"object", {}, true},
        {"Preposition Object", {"來", "了"}, true},
        {"object", {"等"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.stays, holds("comma_nps0_cond", {text(c.role), sentence(c.after)})) << c.role;
    }
}

TEST_F(NounPhraseLists, ANegationBeforeTheDegreeAdverbIsKept) {
    std::vector<Value> negated{0, text("不"), text("很")};
    ASSERT_TRUE(run("degree_with_adverb", negated));
    EXPECT_EQ(show(t_synt_list, list({leaf(synt::adverb, "不"), leaf(synt::adverb, "很")})),
              show(t_synt_list, negated[0]));
    // No negation is passed as an empty text, and it must leave no empty leaf: the list then has
    // one adverb, not two.
    std::vector<Value> plain{0, text(""), text("很")};
    ASSERT_TRUE(run("degree_with_adverb", plain));
    EXPECT_EQ(show(t_synt_list, list({leaf(synt::adverb, "很")})), show(t_synt_list, plain[0]));
}

TEST_F(NounPhraseLists, ThePostposedAdjectiveKeepsTheNegationOfItsNoun) {
    fact(f_is_noun, {"成績", "result"});
    fact(f_is_adverb, {"不", "not"});
    fact(f_is_adverb, {"很", "very"});
    fact(f_is_adjective, {"好", "good"});
    // The role goes in at 1 and the words at 3; slots 0, 2 and 4 come back as the phrases, the
    // head and the rest.
    std::vector<Value> args{0, text("Preposition Object"), 0, sentence({"成績", "不", "很", "好"}), 0};
    ASSERT_TRUE(run("rev_nps_0", args));
    Value adjective = node(synt::adj_ph,
                           {node(synt::advs1, {list({leaf(synt::adverb, "不"), leaf(synt::adverb, "很")})}),
                            leaf(synt::adjective, "好")});
    // The role passed in stays on the noun itself, while the group around it is always expected as
    // object here.
    EXPECT_EQ(show(t_synt, np2s({noun_with({adjective}, "成績", "Preposition Object")}, "object")),
              show(t_synt, args[0]));
    EXPECT_EQ("成績", utf8(args[2]));
    EXPECT_EQ(shown_words({}), show(t_senlist, args[4]));
}

TEST_F(NounPhraseLists, AWordAfterTheNounBecomesItsFirstAttribute) {
    fact(f_is_adjective, {"之一", "one of"});
    // The x shows that the old modify leaf is replaced: both results below carry the head 問題 in
    // its place.
    Value before = node(synt::adjs, {list({plain_adjective("新")}), leaf(synt::modify, "x")});
    std::vector<Value> one_of{0, before, text("問題"), sentence({"之一", "是"}), 0};
    ASSERT_TRUE(run("handle_one_of_0", one_of));
    EXPECT_EQ(show(t_synt,
                   node(synt::adjs,
                        {list({leaf(synt::adjective, "之一"), plain_adjective("新")}),
                         leaf(synt::modify, "問題")})),
              show(t_synt, one_of[0]));
    EXPECT_EQ(shown_words({"是"}), show(t_senlist, one_of[4]));
    // With no such word after the noun the relation still succeeds, and the attributes keep their
    // number.
    std::vector<Value> nothing{0, before, text("問題"), sentence({"是"}), 0};
    ASSERT_TRUE(run("handle_one_of_0", nothing));
    EXPECT_EQ(show(t_synt, node(synt::adjs, {list({plain_adjective("新")}), leaf(synt::modify, "問題")})),
              show(t_synt, nothing[0]));
}

TEST_F(NounPhraseLists, ListsForARoleBeginWithTheirSpecialForms) {
    fact(f_is_adverb, {"也", "also"});
    fact(f_is_adverb, {"不", "not"});
    fact(f_is_verb, {"知道", "know"});
    // 誰 也 不 is used up as a whole: the negation is already in nobody, so 知道 is the one word left.
    EXPECT_EQ(list_answer(np2s({bare("nobody", "subject")}, "subject"), "nobody", {"知道"}),
              list_reading("nps0_0", "subject", {"誰", "也", "不", "知道"}));
    EXPECT_EQ("none", list_reading("nps0_0", "object", {"(", "書", ")"}));
}

// 保證 質量 很 重要 "guaranteeing the quality is very important": the clause before each degree
// adverb is a participle subject, and the adverb and the adjective stay for the predicate.
TEST_F(NounPhraseLists, AClauseBeforeADegreeAdverbAndAnAdjectiveIsAParticipleSubject) {
    fact(f_is_verb, {"保證", "guarantee"});
    fact(f_vt, {"保證"});
    fact(f_is_noun, {"質量", "quality"});
    fact(f_is_adjective, {"重要", "important"});
    // The empty adverb lists and the empty adverb leaf beside the verb belong to the expected
    // tree; leaving one out would change the printed text.
    Value clause = node(
        synt::phrase,
        {node(synt::vp1,
              {node(synt::advs, {list({})}),
               node(synt::verbs, {list({leaf(synt::verb, "保證"), leaf(synt::adverb, "")}), text("保證")}),
               np2s({bare("質量", "object")}, "object"),
               node(synt::adverbial, {list({})})}),
         role("predicator")});
    // The role stands both on the participle phrase and on its group. The reading has no head
    // noun, so the head compared below is an empty text.
    Value subject = np2s({node(synt::participle_np, {clause, role("subject")})}, "subject");
    for (std::string_view degree : {"最", "十分", "非常", "很", "更"}) {
        // The facts pile up over the loop: when 很 is tried, 最, 十分 and 非常 are adverbs already.
        fact(f_is_adverb, {degree, "very"});
        EXPECT_EQ(list_answer(subject, "", {degree, "重要"}),
                  list_reading("nps0_0", "subject", {"保證", "質量", degree, "重要"}))
            << degree;
    }
}

// 它 上 的 書 "the book on it": only 它 directly before 的 keeps the general attribute rule away.
TEST_F(NounPhraseLists, APronounMayOpenAnAttributeClosedByAPostposition) {
    fact(f_is_noun, {"它", "it"});
    fact(f_is_noun, {"書", "book"});
    fact(f_prep_property0, {"上", "d"});
    // The first preposition leaf is empty because no word stands before 它; 上 fills the last. 的 has
    // no leaf of its own, though it is read.
    Value on_it = node(synt::adj_phrase,
                       {leaf(synt::preposition, ""),
                        np2s({bare("它", "Preposition Object")}, "Preposition Object"),
                        leaf(synt::preposition, "上")});
    EXPECT_EQ(answer(t_synt_list, list({on_it}), {"書"}),
              first_answer("adjs_0", t_synt_list, text("object"), sentence({"它", "上", "的", "書"})));
}

// The head reported for the whole list is its first noun, 書, and no words are left over.
TEST_F(NounPhraseLists, TwoNounsJoinedByACoordinatingWordAreOneList) {
    fact(f_is_noun, {"書", "book"});
    fact(f_is_noun, {"筆", "pen"});
    fact(f_is_conj, {"和", "and"});
    EXPECT_EQ(list_answer(
                  np2s({bare("書", "object"), leaf(synt::conjunction, "和"), bare("筆", "object")}, "object"),
                  "書",
                  {}),
              list_reading("nps0_0", "object", {"書", "和", "筆"}));
}

}  // namespace
}  // namespace talmo
