// The adjective recogniser, the adverb runs before verbs and adjectives, and the small word-list
// relations of the parser, each run on a word list over dictionary facts that the case sets up.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/terms.h"
#include "engine/model/fact_kinds.h"
#include "tests/word-forms/generation_fixture.h"

namespace talmo {
// The grammar whose relations these cases call by name. The base fixture receives it when a test
// object is built.
extern const Program noun_phrase_grammar_program;

namespace {

using testing::GenerationFixture;

// A case states dictionary facts, runs one relation on a word list and compares printed terms.
// Expected values are mostly built as terms and printed by the same show as the results, so those
// checks do not depend on how a term is spelled in print. GoogleTest builds a new fixture object
// for each test, so a test has to state the facts that it relies on.
class Recognition : public GenerationFixture {
protected:
    Recognition() : GenerationFixture(noun_phrase_grammar_program) {}

    // Wraps each string as a plain sen::single item, the shape that the word rules match. Empty
    // braces give the empty list, which the tables use for "nothing is left over".
    Value words(std::initializer_list<std::string_view> items) {
        std::vector<Value> values;
        for (std::string_view item : items) values.push_back(node(sen::single, {text(item)}));
        return build_list(memory, values);
    }
    Value synts(std::initializer_list<Value> items) { return list(items); }

    // The first reading of a recogniser (Out, Words, Rest) as "Out | rest", or "none".
    std::string first_reading(std::string_view name, TypeId out_type, Value list) {
        // The zeros hold the places of the two outputs, Out and Rest. run fills args in place, so
        // both are read back after it has succeeded.
        std::vector<Value> args{0, list, 0};
        // A failed recogniser becomes an ordinary string, so a table can list refusals beside
        // readings. It cannot be mistaken for a reading, which holds the separator " | ".
        if (!run(name, args)) return "none";
        return show(out_type, args[0]) + " | " + show(t_senlist, args[2]);
    }
    std::string adjective(std::initializer_list<std::string_view> items) {
        return first_reading("adjective_0", t_text, words(items));
    }
    // Has to print in the same form as first_reading, separator included, since the two strings
    // are compared whole.
    std::string expected(TypeId out_type, Value value, std::initializer_list<std::string_view> rest) {
        return show(out_type, value) + " | " + show(t_senlist, words(rest));
    }
    // reads("好", {"書"}) expects 好 to be taken and 書 left. With {} the reading must use up all the
    // words, marks included.
    std::string reads(std::string_view adj, std::initializer_list<std::string_view> rest) {
        return expected(t_text, text(adj), rest);
    }
    // Usable for relations that take their arguments in the order (Out, Words, Rest) and give a
    // syntax list as Out.
    std::string adverbs(std::string_view name, std::initializer_list<std::string_view> items) {
        return first_reading(name, t_synt_list, words(items));
    }
};

TEST_F(Recognition, AdjectivesAreReadUnlessTheContextRefusesThem) {
    // Every row below sees all of these facts, so one word can be read in one row and refused in
    // another purely by its neighbours: 人 is read before 書 but refused before 生.
    fact(f_is_adjective, {"好", "good"});
    fact(f_is_noun, {"書", "book"});
    fact(f_is_adjective, {"民眾", "popular"});
    fact(f_is_conj, {"和", "and"});
    fact(f_is_adjective, {"自負", "conceited"});
    fact(f_is_adjective, {"/", "slash"});
    fact(f_is_adjective, {"人", "human"});
    fact(f_is_adjective, {"我", "my"});
    fact(f_is_adjective, {"新", "new"});
    // The four share a placeholder meaning because the rows compare the word and the rest, not the
    // English.
    for (const char* word : {"統計", "保護", "過去", "改進"}) fact(f_is_adjective, {word, "adjective"});
    fact(f_is_verb, {"走", "walk"});
    // The initializer_list members view arrays that live as long as this table, because its rows
    // are brace-initialised in place. Assigning a braced list to such a member later would leave
    // it pointing at a dead array.
    struct {
        std::initializer_list<std::string_view> words;
        std::string result;
    } cases[] = {
        {{"好"}, reads("好", {})},
        {{"好", "書"}, reads("好", {"書"})},
        {{"書"}, "none"},
        {{"民眾", "和", "書"}, "none"},
        {{"民眾"}, reads("民眾", {})},
        {{"自負", "書"}, "none"},
        {{"自負", "的"}, reads("自負", {"的"})},
        {{"/"}, "none"},
        {{"人", "生"}, "none"},
        {{"人", "書"}, reads("人", {"書"})},
        {{"我", ","}, "none"},
        {{"我", "書"}, reads("我", {"書"})},
        {{"any", "書"}, reads("any", {"書"})},
        {{"\"", "新", "\"", "書"}, reads("新", {"書"})},
        {{"統計", ","}, "none"},
        {{"統計", "書"}, reads("統計", {"書"})},
        {{"保護", "環境"}, "none"},
        {{"保護", "措施"}, reads("保護", {"措施"})},
        {{"過去", "走"}, "none"},
        {{"改進", "書"}, "none"},
        {{"改進", "方法"}, reads("改進", {"方法"})},
        {{"\"", "新", "'"}, "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(adjective(c.words), c.result) << show(t_senlist, words(c.words));
}

// No adjective fact is set up here, so whatever facts_of finds for adjectives was recorded by the
// readings themselves. 發展 before 戰略 is read as well, but adds no adjective fact: three readings
// leave two.
TEST_F(Recognition, MadeAdjectivesAreRecorded) {
    fact(f_is_noun, {"總統", "president"});
    fact(f_noun_property0, {"總統", "o"});
    fact(f_is_noun, {"布希", "Bush"});
    fact(f_noun_property0, {"布希", "u"});
    fact(f_is_noun, {"三", "3"});
    fact(f_is_noun, {"年", "years"});
    fact(f_noun_property0, {"年", "h"});
    fact(f_is_noun, {"戰略", "strategy"});

    EXPECT_EQ(adjective({"總統", "布希"}), reads("總統", {"布希"}));
    EXPECT_EQ(adjective({"三", "到", "年", "書"}), reads("三到年", {"書"}));
    EXPECT_EQ(adjective({"發展", "戰略"}), reads("發展", {"戰略"}));
    std::vector<std::string> adjectives = facts_of(f_is_adjective);
    // An assertion that stops the test, since the next lines index both entries. They also expect
    // the facts in the order of the readings, 總統 first and then the range.
    ASSERT_EQ(adjectives.size(), 2u);
    EXPECT_NE(adjectives[0].find("president"), std::string::npos);
    EXPECT_NE(adjectives[1].find("3 to years"), std::string::npos);
    std::vector<std::string> properties = facts_of(f_adj_property0);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_NE(properties[0].find("aco"), std::string::npos);

    // Read again, a range keeps its one record: a second copy would give every later reading of
    // the range a second answer.
    fact(f_is_noun, {"元", "yuan"});
    fact(f_noun_property0, {"元", "q"});
    // Two passes over two ranges make four readings, but 三到年 was recorded above, so just 三至元 is
    // new: 2 + 1 = 3 adjective facts and 1 + 1 = 2 property facts. With a record for every reading
    // the adjectives would come to 2 + 4 = 6.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(adjective({"三", "到", "年"}), reads("三到年", {}));
        EXPECT_EQ(adjective({"三", "至", "元"}), reads("三至元", {}));
    }
    adjectives = facts_of(f_is_adjective);
    EXPECT_EQ(adjectives.size(), 3u);
    EXPECT_EQ(facts_of(f_adj_property0).size(), 2u);
}

// Sentence formation gives a quoted noun before a noun one more adjective meaning at each
// occurrence, so a word may hold the same meaning several times. Between quotation marks the
// word only has to have an adjective reading: one reading of it, however many meanings, where
// each copy used to multiply the readings of every modifier list around it. Unquoted, the
// dictionary rule goes through the meanings and gives one equal reading for each.
TEST_F(Recognition, AQuotedAdjectiveIsReadOnceWhateverItsMeanings) {
    fact(f_is_adjective, {"新", "new"});
    fact(f_is_adjective, {"新", "\"new\""});
    fact(f_is_noun, {"書", "book"});
    // A reading is expected as one word list, the adjective in front and the words left over
    // behind it, so a single comparison covers both. The quotation marks are gone from it.
    const Value quoted_reading = words({"新", "書"});
    struct {
        std::initializer_list<std::string_view> words;
        std::vector<Value> readings;
    } cases[] = {
        {{"\"", "新", "\"", "書"}, {quoted_reading}},
        {{"'", "新", "'", "書"}, {quoted_reading}},
        {{"新", "書"}, {quoted_reading, quoted_reading}},
    };
    for (const auto& c : cases) {
        // This relation takes (Words, Readings), with the input first, so first_reading does not
        // fit it.
        std::vector<Value> args{words(c.words), 0};
        ASSERT_TRUE(run("adjective_readings", args));
        // The whole list of readings is compared, so their number counts as well as their content:
        // one for either kind of quotation mark, two equal ones for bare 新, which has two
        // adjective facts.
        EXPECT_EQ(show(t_multilist, args[1]), show(t_multilist, build_list(memory, c.readings)))
            << show(t_senlist, words(c.words));
    }
}

TEST_F(Recognition, AdverbRunsStopBeforeNegationAndPotentialVerbs) {
    fact(f_is_adverb, {"也", "also"});
    fact(f_is_adverb, {"不", "not"});
    fact(f_is_verb, {"走", "walk"});
    fact(f_vi, {"走"});
    // An adverb run that finds nothing still succeeds, with an empty list and its input untouched.
    // 已 has no adverb fact here and so stays in the rest. A relation that failed instead would
    // show up as "none".
    EXPECT_EQ(adverbs("get_adverbs0_0", {"已"}), expected(t_synt_list, synts({}), {"已"}));
    EXPECT_EQ(adverbs("get_adverbs0_0", {"走", "不了"}), expected(t_synt_list, synts({}), {"走", "不了"}));
    EXPECT_EQ(adverbs("get_adverbs0_0", {"書"}), expected(t_synt_list, synts({}), {"書"}));
    EXPECT_EQ(adverbs("adj_adverbs0_0", {"書"}), expected(t_synt_list, synts({}), {"書"}));
}

// The runs stop before 不 when a verb follows it.
TEST_F(Recognition, AdverbRunsStopBeforeANegatedVerb) {
    // 不 is given as an adverb so that the empty result can be put down to the verb after it and
    // not to a missing dictionary entry.
    fact(f_is_adverb, {"不", "not"});
    fact(f_is_verb, {"走", "walk"});
    fact(f_vi, {"走"});
    EXPECT_EQ(adverbs("get_adverbs0_0", {"不", "走"}), expected(t_synt_list, synts({}), {"不", "走"}));
    EXPECT_EQ(adverbs("get_adverbs2_0", {"不", "走"}), expected(t_synt_list, synts({}), {"不", "走"}));
}

TEST_F(Recognition, SharedWordLists) {
    fact(f_is_conj, {"但", "but"});
    // A dropper takes off at most one leading word: 以來 來 leaves 來, although the next row shows
    // that 來 alone would be dropped too. A list that opens on another word comes back unchanged
    // and the call still succeeds, as 月 does with rid_of_nian_0.
    struct {
        const char* relation;
        std::initializer_list<std::string_view> words;
        std::initializer_list<std::string_view> rest;
    } droppers[] = {
        {"rid_of_yilai_0", {"以來", "來"}, {"來"}},
        {"rid_of_yilai_0", {"來", "書"}, {"書"}},
        {"rid_of_zicong_0", {"自從", "從"}, {"從"}},
        {"rid_of_chulai_0", {"出", "來"}, {"來"}},
        {"rid_of_nian_0", {"年", "年"}, {"年"}},
        {"rid_of_nian_0", {"月"}, {"月"}},
        {"comma_or_conj_0", {",", "書"}, {"書"}},
        {"comma_or_conj_0", {"^", "書"}, {"書"}},
    };
    for (const auto& d : droppers) {
        std::vector<Value> args{words(d.words), 0};
        ASSERT_TRUE(run(d.relation, args)) << d.relation;
        EXPECT_EQ(show(t_senlist, args[1]), show(t_senlist, words(d.rest))) << d.relation;
    }
    // 但 has a conjunction fact and is refused all the same, so being a conjunction is not enough
    // for comma_or_conj_0.
    std::vector<Value> but{words({"但", "書"}), 0};
    EXPECT_FALSE(run("comma_or_conj_0", but));

    // With no comma the search succeeds: all the words go to the first part and the second is
    // empty.
    std::vector<Value> split{words({"書", "好"}), 0, 0};
    ASSERT_TRUE(run("search_comma_0", split));
    EXPECT_EQ(show(t_senlist, split[1]), show(t_senlist, words({"書", "好"})));
    EXPECT_EQ(show(t_senlist, split[2]), show(t_senlist, words({})));

    // The comma stays at the head of the second part, so a rule that goes on from there still has
    // to step over it.
    std::vector<Value> at_comma{words({"書", ",", "好"}), 0, 0};
    ASSERT_TRUE(run("search_comma_0", at_comma));
    EXPECT_EQ(show(t_senlist, at_comma[1]), show(t_senlist, words({"書"})));
    EXPECT_EQ(show(t_senlist, at_comma[2]), show(t_senlist, words({",", "好"})));

    // The output comes first here. Words that do not open on a comma still give an item, an empty
    // adverb in the role Verb.
    std::vector<Value> no_comma{0, words({"書"}), 0};
    ASSERT_TRUE(run("form_comma_0", no_comma));
    EXPECT_EQ(show(t_synt, no_comma[0]),
              show(t_synt, node(synt::adv, {leaf(synt::adverb, ""), leaf(synt::modify, "Verb")})));

    // The refusal has to be checked before the fact is added: the same call on the same word
    // succeeds once 是 is a transitive verb.
    std::vector<Value> shi{text("是")};
    EXPECT_FALSE(run("exist_shi_0", shi));
    fact(f_vt, {"是"});
    EXPECT_TRUE(run("exist_shi_0", shi));
}

TEST_F(Recognition, PhraseByPhraseReadsPhrasesAndLeavesSmallPieces) {
    fact(f_is_verb, {"走", "walk"});
    fact(f_is_noun, {"書", "book"});
    fact(f_is_adverb, {"慢慢", "slowly"});
    // ph_parsing0_0 has no Rest argument: its answer is the list of items alone.
    auto items = [&](std::initializer_list<std::string_view> list_of_words) {
        std::vector<Value> args{words(list_of_words), 0};
        return run("ph_parsing0_0", args) ? show(t_synt_list, args[1]) : std::string("none");
    };
    // 走 了 書: the verb with its aspect word as the predicator, then the noun as a phrase.
    std::string walked = items({"走", "了", "書"});
    // rfind from position 0 finds the text just at the very start, so this tests a prefix and
    // leaves the rest of the printed list open.
    EXPECT_EQ(walked.rfind("[vp2s([phrase(vp0(advs([]),verbs([verb(\"走\"),adverb(\"了\")],\"走\")", 0), 0u)
        << walked;
    EXPECT_NE(walked.find("np2s([phrase(noun_phrase(adjs([],modify(\"書\")),noun(\"書\"))"),
              std::string::npos)
        << walked;
    // A particle that no reader takes is left out; a comma and an unknown word stay as pieces.
    EXPECT_EQ(items({"慢慢", "地"}), show(t_synt_list, synts({leaf(synt::adverb, "慢慢")})));
    EXPECT_EQ(items({",", "甲"}), show(t_synt_list, synts({leaf(synt::comma, ","), leaf(synt::noun, "甲")})));
    // With a noun reading, 地 is read as a noun phrase of its own.
    fact(f_is_noun, {"地", "ground"});
    // The same words as in the first 地 check. The noun fact has to come after that check, which
    // expects 地 to disappear.
    std::string ground = items({"慢慢", "地"});
    EXPECT_EQ(
        ground.rfind("[adverb(\"慢慢\"),np2s([phrase(noun_phrase(adjs([],modify(\"地\")),noun(\"地\"))", 0),
        0u)
        << ground;
}

// The printed items of a predicative adjective sequence.
std::string bare(std::string_view adj) { return "adj_ph(advs([]),adjective(\"" + std::string(adj) + "\"))"; }
// The adverb is printed in front of the adjective even where the words put it behind: 好 得很 is
// expected as graded("得很", "好").
std::string graded(std::string_view adverb, std::string_view adj) {
    return "adj_ph(advs([adverb(\"" + std::string(adverb) + "\")]),adjective(\"" + std::string(adj) + "\"))";
}
// Differs from bare in advs1, which the table expects for the second and later adjectives joined
// by 和, 又 or marks. The row of 乾淨 整齊 , 寬敞 明亮, where adjectives stand side by side, has bare
// throughout.
std::string following(std::string_view adj) {
    return "adj_ph(advs1([]),adjective(\"" + std::string(adj) + "\"))";
}
// The text is compared exactly. " and", with its leading space, is what two adjectives with
// nothing between them get, while a written 和 or 又 keeps its own form.
std::string joined(std::string_view connective) { return "conjunction(\"" + std::string(connective) + "\")"; }
// Expected for a "^" between adjectives as well as for a written comma.
const std::string comma_item = "comma(\",\")";

// Adds the adjectives, adverbs and conjunctions that both tests below build on. The base
// constructor has run by then, so the fixture is ready to take facts.
class Predicatives : public Recognition {
protected:
    Predicatives() {
        for (const char* word :
             {"乾淨", "整齊", "寬敞", "明亮", "好", "大", "新", "便宜", "注意", "不當", "難得"})
            fact(f_is_adjective, {word, "adjective"});
        for (const char* word : {"不", "非常", "很", "得很"}) fact(f_is_adverb, {word, "adverb"});
        for (const char* word : {"和", "又"}) fact(f_is_conj, {word, "and"});
    }
    // "Adj: [items] | rest" for the first reading, or "none".
    std::string predicative(std::initializer_list<std::string_view> items) {
        // The argument order is (Items, Adj, Words, Rest), whereas the printed form puts Adj
        // first.
        std::vector<Value> args{0, 0, words(items), 0};
        if (!run("get_pre_adj_0", args)) return "none";
        return utf8(args[1]) + ": " + show(t_synt_list, args[0]) + " | " + show(t_senlist, args[3]);
    }
    std::string reading(std::string_view adj, std::initializer_list<std::string> items,
                        std::initializer_list<std::string_view> rest) {
        // Spells out by hand what show prints for a list: brackets, and commas without spaces. The
        // string starts as "[", so a size above 1 means that an item is already in and a comma is
        // due.
        std::string list = "[";
        for (const std::string& item : items) list += (list.size() > 1 ? "," : "") + item;
        return std::string(adj) + ": " + list + "] | " + show(t_senlist, words(rest));
    }
};

TEST_F(Predicatives, AdjectiveSequencesAfterACopula) {
    // The word before the colon is the first adjective of the sequence, however many follow. Words
    // may be regrouped: 很難 得 is read as 很 and 難得. A closing 得很 is taken as the grade of 好 when
    // nothing grades it yet, but after 很 好 it stays in the rest.
    struct {
        std::initializer_list<std::string_view> words;
        std::string result;
    } cases[] = {
        {{}, "none"},
        {{"他", "的"}, reading("他", {bare("他")}, {})},
        {{"書", "的"}, "none"},
        {{"很難", "得"}, reading("難得", {graded("很", "難得")}, {})},
        {{"乾淨", "整齊", ",", "寬敞", "明亮"},
         reading("乾淨",
                 {bare("乾淨"),
                  joined(" and"),
                  bare("整齊"),
                  comma_item,
                  bare("寬敞"),
                  joined(" and"),
                  bare("明亮")},
                 {})},
        // The connective stays as written and closes the sequence.
        {{"乾淨", "和", "明亮", "和", "新"},
         reading("乾淨", {bare("乾淨"), joined("和"), following("明亮")}, {"和", "新"})},
        {{"大", "^", "新", ",", "便宜"},
         reading("大", {bare("大"), comma_item, following("新"), comma_item, following("便宜")}, {})},
        {{"又", "好", "又", "便宜"}, reading("好", {bare("好"), joined("又"), following("便宜")}, {})},
        {{"並", "不", "好"}, reading("好", {graded("不", "好")}, {})},
        {{"非常", "地", "好"}, reading("好", {graded("非常", "好")}, {})},
        // 注意 is never a predicative adjective; 不當 only through the full recogniser.
        {{"注意"}, "none"},
        {{"不當"}, reading("不當", {bare("不當")}, {})},
        {{"好", "得很"}, reading("好", {graded("得很", "好")}, {})},
        {{"很", "好", "得很"}, reading("好", {graded("很", "好")}, {"得很"})},
    };
    for (const auto& c : cases) EXPECT_EQ(predicative(c.words), c.result) << show(t_senlist, words(c.words));
}

TEST_F(Predicatives, AttributeParticleAndBoundaries) {
    fact(f_is_noun, {"書", "book"});
    fact(f_is_noun, {"學生", "student"});
    fact(f_is_auxiliary, {"會", "will"});
    fact(f_is_verb, {"來", "come"});
    fact(f_is_adjective, {"規定", "prescribed"});
    fact(f_is_adjective, {"存在", "existing"});

    std::vector<Value> particle{words({"之", "書"}), 0};
    ASSERT_TRUE(run("get_de_0", particle));
    EXPECT_EQ(show(t_senlist, particle[1]), show(t_senlist, words({"書"})));
    // get_de_0 also succeeds on an empty list and leaves it empty, so a caller cannot tell from
    // its success that a particle was there.
    std::vector<Value> none{words({}), 0};
    ASSERT_TRUE(run("get_de_0", none));
    EXPECT_EQ(show(t_senlist, none[1]), show(t_senlist, words({})));

    // For check_adj_de_0, 好 needs a 的 after it, while 大量的, which ends in 的 itself, and 一些 pass
    // without one. For adj_meeting_cons_0 the word and its context both count: before a comma 書
    // passes and 您 does not.
    struct {
        const char* relation;
        const char* adj;
        std::initializer_list<std::string_view> words;
        bool holds;
    } tests[] = {
        {"check_adj_de_0", "大量的", {"書"}, true},
        {"check_adj_de_0", "一些", {}, true},
        {"check_adj_de_0", "好", {"的", "書"}, true},
        {"check_adj_de_0", "好", {"書"}, false},
        {"check_adj_de_0", "好", {}, false},
        {"adj_meeting_cons_0", "好", {"書"}, true},
        {"adj_meeting_cons_0", "學生", {"會", "來"}, false},
        {"adj_meeting_cons_0", "學生", {"需要"}, true},
        {"adj_meeting_cons_0", "您", {",", "書"}, false},
        {"adj_meeting_cons_0", "書", {",", "書"}, true},
    };
    for (const auto& t : tests) {
        EXPECT_EQ(holds(t.relation, {text(t.adj), words(t.words)}), t.holds) << t.relation << " " << t.adj;
    }
    // After a closing postposition: the particle, or an adjective that closes the attribute.
    EXPECT_TRUE(holds("check_prep_de", {words({"的", "書"})}));
    // 很 and 好 are known from the constructor of Predicatives.
    EXPECT_TRUE(holds("check_prep_de", {words({"很", "好", "的", "書"})}));
    // 規定 has an adjective fact and 的 follows it, yet it does not close the attribute as 好 does.
    EXPECT_FALSE(holds("check_prep_de", {words({"規定", "的", "書"})}));
    EXPECT_FALSE(holds("check_prep_de", {words({"書"})}));

    // 存在 is an attribute only before a plain noun or 的.
    EXPECT_EQ(adjective({"存在", "書"}), reads("存在", {"書"}));
    EXPECT_EQ(adjective({"存在", "的"}), reads("存在", {"的"}));
    // 規定 is known here as an adjective and not as a noun, so 存在 is refused before it in spite of
    // its own adjective fact.
    EXPECT_EQ(adjective({"存在", "規定"}), "none");
}

}  // namespace
}  // namespace talmo
