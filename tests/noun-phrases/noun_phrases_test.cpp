// Noun phrases and passive verb phrases over a small dictionary: the article, the number of the
// head and its singular-subject record, the reshaped phrases, the coordination of lists and the
// passive auxiliaries.
#include <optional>
#include <string>
#include <vector>

#include "tests/word-forms/generation_fixture.h"

namespace talmo {
// Builds small phrase trees by hand, runs generation relations over them and compares the English,
// which normally begins with a blank so that pieces can be joined. The fixture's constructor
// stores a shared dictionary, and its helpers build the trees that the tests vary. text_of yields
// the text, or nullopt when a relation fails; holds answers yes or no. Some relations write facts
// as they run, so the order of calls inside a test matters where facts are counted or added late.
// Some tests also check a C++ version against the rules.
extern const Program noun_phrases_program;

namespace natives::bCET2 {
// Declared by hand so that the test can call it directly; the signature has to agree with the
// definition or the program will not link.
bool get_first_adj_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace natives::bCET2

namespace {

using testing::GenerationFixture;

// The facts of the constructor are the common ground of the tests below, also of those in the
// derived class; a test adds what it needs alone.
class NounPhrases : public GenerationFixture {
protected:
    NounPhrases() : GenerationFixture(noun_phrases_program) {
        fact(f_is_noun, {"書", "book"});
        fact(f_is_noun, {"蘋果", "apple"});
        fact(f_is_noun, {"大學", "university"});
        fact(f_is_noun, {"理論", "theory"});
        fact(f_is_noun, {"學生", "student"});
        fact(f_is_noun, {"國家", "country"});
        fact(f_is_noun, {"女運動員", "woman athlete"});
        fact(f_is_adjective, {"一", "a"});
        fact(f_is_adjective, {"一名", "one"});
        fact(f_noun_property0, {"一名", "q"});
        fact(f_is_adjective, {"新", "new"});
        fact(f_is_adjective, {"三", "three"});
        // This letter goes with number: 三 before 國家 gives three countries, while 新, which lacks
        // it, leaves book singular.
        fact(f_adj_property0, {"三", "c"});
        fact(f_is_adjective, {"金牌榜", "medal table"});
        fact(f_is_adjective, {"獎牌榜", "medals table"});
        fact(f_is_adjective, {"中國", "China"});
        fact(f_is_conj, {"和", "and"});
        fact(f_is_verb, {"用", "use"});
    }

    // Wraps the word in an adjective phrase with an empty advs1. Some relations treat this
    // differently from a bare adjective leaf, so the two forms are not interchangeable in a test.
    Value adjective(std::string_view a) {
        return node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, a)});
    }
    Value adjs(std::initializer_list<Value> attributes, std::string_view head = "") {
        return node(synt::adjs, {list(attributes), leaf(synt::modify, head)});
    }
    // The head is written twice, in the modify leaf of the attributes and in the noun leaf. A tree
    // built by hand has to keep the two alike.
    Value np(std::string_view head, std::initializer_list<Value> attributes = {},
             std::string_view role = "object") {
        return node(synt::phrase,
                    {node(synt::noun_phrase, {adjs(attributes, head), leaf(synt::noun, head)}),
                     leaf(synt::function, role)});
    }
    // The text can be another mark: the coordination test passes an opening bracket to get a comma
    // node that is no separator.
    Value comma(std::string_view t = ",") { return leaf(synt::comma, t); }
    Value conjunction(std::string_view c) { return leaf(synt::conjunction, c); }

    // With its blanks as the finished sentence has them: one between words, none at the end.
    static std::optional<std::string> squeezed(std::optional<std::string> raw) {
        // A failed relation stays nullopt and does not turn into a blank text.
        if (!raw) return raw;
        std::string out;
        // A blank is kept only after a character that is not one. So "  was  used " becomes "was
        // used" once the last blank is dropped, and the return puts one blank in front. An empty
        // text comes out as a single blank.
        for (char c : *raw)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        if (!out.empty() && out.back() == ' ') out.pop_back();
        return " " + out;
    }

    // The empty texts between are the subject word and the verb form. The verb counts for a noun
    // phrase too: under 最多 its head becomes plural.
    std::optional<std::string> phrase(Value p, std::string_view verb = "", std::string_view prefix = "") {
        return text_of("tran_phrase_0", {p, text(""), text(verb), text(""), text(prefix)});
    }
    // Takes the bare list of items; tran_phrases_0, used further down, takes the whole group with
    // its role.
    std::optional<std::string> coordination(Value items) {
        return text_of("tran_nps", {items, text(""), text(""), text(""), text("")});
    }
    // The answer is the article alone, " the" or an empty text, not the phrase with the article in
    // it.
    std::optional<std::string> article(int flag, std::string_view head, Value attributes,
                                       std::string_view english) {
        return text_of("add_determiner_0", {static_cast<Value>(flag), text(head), attributes, text(english)});
    }
};

TEST_F(NounPhrases, ArticleFollowsTheHeadAndTheAttributes) {
    struct Case {
        const char* what;
        int flag;
        const char* head;
        Value attributes;
        const char* english;
        const char* article;
    };
    Value superlative = node(
        synt::adj_ph, {node(synt::advs1, {list({leaf(synt::adverb, "最")})}), leaf(synt::adjective, "大")});
    Value very_superlative =
        node(synt::adj_ph,
             {node(synt::advs1, {list({leaf(synt::adverb, "最"), leaf(synt::adverb, "很")})}),
              leaf(synt::adjective, "大")});
    // Its place among the attributes decides: first, it brings " the" even with the flag 0; behind
    // 新 it brings nothing.
    Value of_attribute = node(
        synt::adj_ph,
        {node(synt::np2s, {list({np("學生")}), leaf(synt::function, "")}), leaf(synt::preposition, "的")});
    // The English text is read as well as the tree. With the flag 1 and no attributes, " at least
    // 2 books" gets no article but " at least 1 book" does, and theory must not be taken for the
    // word the, whose letters it begins with.
    const Case cases[] = {
        {"no head", 1, "", adjs({}), "", ""},
        {"a plain head", 0, "book", adjs({}), " book", ""},
        {"an attribute after the head", 1, "book", adjs({}), " book of student", " the"},
        {"a head that begins with the word the", 1, "the Alps", adjs({}), " the Alps", ""},
        {"theory is not the word the", 1, "theory", adjs({}), " theory", " the"},
        {"a listed head", 0, "bed", adjs({}), " bed", " the"},
        {"a listed head after 這", 0, "bed", adjs({adjective("這")}), " this bed", ""},
        {"a determiner first", 1, "book", adjs({}), " my book", ""},
        {"at least two", 1, "books", adjs({}), " at least 2 books", ""},
        {"at least one", 1, "book", adjs({}), " at least 1 book", " the"},
        {"please", 1, "please", adjs({}), " please", ""},
        {"a superlative", 0, "book", adjs({superlative}), " big book", " the"},
        {"two adverbs are no superlative", 0, "book", adjs({very_superlative}), " big book", ""},
        {"a first 的 attribute", 0, "book", adjs({of_attribute}), " book", " the"},
        {"a later 的 attribute", 0, "book", adjs({adjective("新"), of_attribute}), " new book", ""},
        {"the weather", 0, "weather", adjs({}), " weather", " the"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(article(c.flag, c.head, c.attributes, c.english), c.article) << c.what;
}

TEST_F(NounPhrases, NounPhrasesInEnglish) {
    // The dictionary English is woman athlete, yet the row with 一名 expects sportswoman, so this
    // head does not go out as it was stored.
    fact(f_noun_property0, {"女運動員", "u"});
    // The choice between a and an goes by more than the first letter: 一 gives " an apple" but " a
    // university". Under 最多 a noun that 三 has made plural must not get a second ending.
    const struct {
        const char* what;
        Value phrase;
        const char* verb;
        const char* english;
    } cases[] = {
        {"a bare noun", np("書"), "", " book"},
        {"an adjective", np("書", {adjective("新")}), "", " new book"},
        {"a 的 attribute takes the article",
         np("書",
            {node(synt::adj_ph,
                  {node(synt::np2s, {list({np("學生")}), leaf(synt::function, "")}),
                   leaf(synt::preposition, "的")})}),
         "",
         " the book of student"},
        {"an before a vowel", np("蘋果", {adjective("一")}), "", " an apple"},
        {"the shared choice of article: a university", np("大學", {adjective("一")}), "", " a university"},
        {"an attribute of several", np("國家", {adjective("三")}), "", " three countries"},
        {"plural under 最多 once only",
         np("國家", {adjective("三")}, "Preposition Object"),
         "最多",
         " three countries"},
        {"plural under 最多", np("國家", {}, "Preposition Object"), "最多", " countries"},
        {"one sportswoman", np("女運動員", {adjective("一名")}), "", " one sportswoman"},
        {"the 'a' attribute brought to the front",
         np("書", {adjective("新"), adjective("一")}),
         "",
         " a new book"},
    };
    for (const auto& c : cases) EXPECT_EQ(phrase(c.phrase, c.verb), c.english) << c.what;
}

// Each exchange of the medal table would be undone by the next: the phrase must still end.
TEST_F(NounPhrases, MedalTableExchangesEnd) {
    // The table word passes 中國 but not another table. In the last row 一 comes to the front from
    // the third place, and 新 and 金牌榜 keep their order behind it.
    const struct {
        const char* what;
        Value phrase;
        const char* english;
    } cases[] = {
        {"the table goes first",
         np("書", {adjective("中國"), adjective("金牌榜")}),
         " medal table China book"},
        {"two tables stay",
         np("書", {adjective("獎牌榜"), adjective("金牌榜")}),
         " medals table medal table book"},
        {"an article further back",
         np("書", {adjective("新"), adjective("金牌榜"), adjective("一")}),
         " a new medal table book"},
    };
    for (const auto& c : cases) EXPECT_EQ(phrase(c.phrase), c.english) << c.what;
}

TEST_F(NounPhrases, HeadsThatStaySingularAreRecordedOnce) {
    // The same call is made twice: both must give book, but the record is written as a side
    // effect, and the second call may not add another.
    EXPECT_EQ(text_of("assert_single", {text(""), adjs({}), text("書"), text("book")}), "book");
    EXPECT_EQ(text_of("assert_single", {text(""), adjs({}), text("書"), text("book")}), "book");
    EXPECT_EQ(facts.count(f_singlee), 1u);
    // 三 makes the head plural, so the answer changes to countries and the count of singular
    // records stays at 1.
    EXPECT_EQ(text_of("assert_single", {text(""), adjs({adjective("三")}), text("國家"), text("country")}),
              "countries");
    EXPECT_EQ(facts.count(f_singlee), 1u);
    EXPECT_TRUE(holds("whether_assert_single", {text("之一")}));
    EXPECT_TRUE(holds("whether_assert_single", {text("之一")}));
    EXPECT_TRUE(holds("whether_assert_single", {text("書")}));
    // The count has risen by two over three calls, from 1 to 3, so a repeated question still
    // succeeds without adding a record.
    EXPECT_EQ(facts.count(f_singlee), 3u);
}

// The first adjective of the attributes, bare ones before the heads of adjective phrases: the C++
// version gives the rules' answer where there is one adjective, fails where there is none and
// leaves a list of more, whose later ones a caller may want, to the rules.
TEST_F(NounPhrases, TheOneAdjectiveOfTheAttributesInCpp) {
    // Where the build has the rules alone there is nothing to compare, so the test is skipped and
    // does not count as failed.
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Value bare = leaf(synt::adjective, "新");
    // An adjective phrase whose head is a noun leaf. It must neither count as an adjective nor
    // hide the one that stands beside it.
    const Value other_phrase = node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::noun, "書")});
    struct Case {
        Value adjectives;
        enum { none, one, more } found;
        const char* word;
    } cases[] = {
        {adjs({}), Case::none, nullptr},
        {adjs({comma(), conjunction("和")}), Case::none, nullptr},
        {adjs({other_phrase}), Case::none, nullptr},
        {leaf(synt::noun, "書"), Case::none, nullptr},
        {adjs({bare}), Case::one, "新"},
        {adjs({adjective("三")}), Case::one, "三"},
        {adjs({comma(), adjective("三"), other_phrase}), Case::one, "三"},
        {adjs({adjective("三"), bare}), Case::more, nullptr},
        {adjs({adjective("三"), adjective("新")}), Case::more, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(t_synt, c.adjectives));
        std::vector<Value> in_cpp{c.adjectives, 0};
        // Clears what the machine remembers of the last quick call. Without it quick_call_failed
        // below could still report the failure of an earlier row.
        machine.forget_quick_call();
        // The mask 0b01 marks the attributes in slot 0 as given; slot 1 is left for the word.
        const bool answered = natives::bCET2::get_first_adj_quick(machine, in_cpp.data(), 0b01);
        // Two values tell three outcomes apart. True is an answer; false with the failure mark is
        // a definite no; false without the mark leaves the question to the rules, as for 三
        // followed by 新.
        EXPECT_EQ(answered, c.found == Case::one);
        EXPECT_EQ(machine.quick_call_failed(), c.found == Case::none);
        const std::optional<std::string> by_rules = text_of("get_first_adj", {c.adjectives});
        if (c.found == Case::none) {
            EXPECT_EQ(by_rules, std::nullopt);
        }
        // Slot 1 is read only when there was an answer; in the other cases nothing promises a word
        // there.
        if (c.found != Case::one) continue;
        EXPECT_EQ(utf8(in_cpp[1]), c.word);
        EXPECT_EQ(by_rules, c.word);
    }
}

TEST_F(NounPhrases, QuantifiersRecordTheirEnglish) {
    // Counted before the calls, so new adjectives in the constructor do not disturb the sum.
    const std::size_t adjectives = facts.count(f_is_adjective);
    EXPECT_TRUE(holds("is_quantifier", {text("之一")}));
    EXPECT_TRUE(holds("is_quantifier", {text("之一")}));
    EXPECT_EQ(facts.count(f_is_adjective), adjectives + 2);
    // Unlike the count above, this 3 is absolute and includes the constructor's one property, for
    // 三. Another adjective property stored there would change it.
    EXPECT_EQ(facts.count(f_adj_property0), 3u);
    EXPECT_FALSE(holds("is_quantifier", {text("新")}));
}

TEST_F(NounPhrases, CoordinationOfNounPhrases) {
    // The last comma between phrases turns into and, the earlier ones stay: 書, 蘋果, 學生 gives "
    // book, apple and student". An empty list succeeds with an empty text, whereas a bracket
    // between phrases makes the relation fail, which is nullopt.
    const struct {
        const char* what;
        Value items;
        std::optional<std::string> english;
    } cases[] = {
        {"nothing", list({}), ""},
        {"one", list({np("書")}), " book"},
        {"two", list({np("書"), comma(), np("蘋果")}), " book and apple"},
        {"three", list({np("書"), comma(), np("蘋果"), comma(), np("學生")}), " book, apple and student"},
        {"a conjunction", list({np("書"), conjunction("和"), np("蘋果")}), " book and apple"},
        {"a comma before a conjunction stays",
         list({np("書"), comma(), conjunction("和"), np("蘋果")}),
         " book, and apple"},
        {"a trailing comma", list({np("書"), comma()}), " book,"},
        {"no separator", list({np("書"), np("蘋果")}), " book apple"},
        {"a bracket is no separator", list({np("書"), comma("("), np("蘋果")}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(coordination(c.items), c.english) << c.what;
}

// The first item moves to the end together with its separator: x , y 和 z becomes y 和 z , x. Two
// items without a separator come back unchanged, and the relation must still succeed.
TEST_F(NounPhrases, RotationMovesTheFirstItemBehind) {
    Value x = np("書"), y = np("蘋果"), z = np("學生");
    const struct {
        Value items;
        Value rotated;
    } cases[] = {
        {list({x, conjunction("和"), y}), list({y, conjunction("和"), x})},
        {list({x, comma(), y, conjunction("和"), z}), list({y, conjunction("和"), z, comma(), x})},
        {list({x, y}), list({x, y})},
    };
    for (const auto& c : cases) {
        std::vector<Value> args{c.items, 0};
        ASSERT_TRUE(run("change_nps", args));
        EXPECT_EQ(show(t_synt_list, args[1]), show(t_synt_list, c.rotated));
    }
}

TEST_F(NounPhrases, ListsThatEnglishWordsItsOwnWay) {
    fact(f_is_noun, {"系統", "system"});
    fact(f_is_noun, {"方法", "method"});
    // The attribute is put on one noun, but the list decides where it lands. On 系統 before 方法 it
    // comes to cover both: " the method and system of student". On 方法 before 系統 it stays with its
    // noun, which then goes last.
    Value of_student = node(
        synt::adj_ph,
        {node(synt::np2s, {list({np("學生")}), leaf(synt::function, "")}), leaf(synt::preposition, "的")});
    auto group = [&](std::initializer_list<Value> items) {
        return node(synt::np2s, {list(items), leaf(synt::function, "object")});
    };
    // A plural attribute reaches beyond its own noun: 三 stands on 國家 alone, yet 學生 becomes
    // students. With a single item there is no list to reshape, and 一 still turns into an before
    // apple.
    const struct {
        const char* what;
        Value group;
        std::optional<std::string> english;
    } cases[] = {
        {"no items", group({}), ""},
        {"quoted verb phrases", node(synt::vp2s, {list({}), text("quote_vps")}), "\"\""},
        {"not a group", np("書"), std::nullopt},
        {"the method and system",
         group({np("系統", {of_student}), conjunction("和"), np("方法")}),
         " the method and system of student"},
        {"method and system in the other order",
         group({np("方法", {of_student}), conjunction("和"), np("系統")}),
         " system and the method of student"},
        {"a prepositional attribute on the first goes last",
         group({np("書", {of_student}), conjunction("和"), np("蘋果")}),
         " apple and the book of student"},
        {"the first noun's adjectives over the coordination",
         group({np("書", {adjective("新")}), conjunction("和"), np("蘋果")}),
         " new book and apple"},
        {"a plural attribute spreads over the list",
         group({np("國家", {adjective("三")}), conjunction("和"), np("學生")}),
         " three countries and students"},
        {"one noun phrase is no list: its article still sees the head",
         group({np("蘋果", {adjective("一")})}),
         " an apple"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_of("tran_phrases_0", {c.group, text(""), text(""), text(""), text("")}), c.english)
            << c.what;
}

// Adds builders for passive verb phrases and keeps the dictionary and the noun builders of its
// base.
class PassivePhrases : public NounPhrases {
protected:
    // The verb is given twice, as a leaf among the items and as the head text of the verb group,
    // and the two have to agree.
    Value passive(std::string_view auxiliary, std::initializer_list<Value> verb_items, std::string_view head,
                  Value adverbial_) {
        return node(synt::phrase,
                    {node(synt::passive_voice,
                          {leaf(synt::auxiliary, auxiliary),
                           node(synt::advs, {list({})}),
                           node(synt::verbs, {list(verb_items), text(head)}),
                           adverbial_}),
                     leaf(synt::function, "predicator")});
    }
    Value no_adverbial() { return node(synt::adverbial, {list({})}); }
    // The result goes through squeezed, so the number of blanks between auxiliary, participle and
    // adverbial is not tested.
    std::optional<std::string> english(Value p, std::string_view subject, std::string_view form = "") {
        return squeezed(text_of("tran_phrase_0", {p, text(subject), text(""), text(form), text("")}));
    }
};

TEST_F(PassivePhrases, AuxiliaryParticipleAndAdverbial) {
    // The rows pass 書 as their subject. This record marks it as singular, and 是 is expected to
    // become is; with the form root it becomes be.
    fact(f_singlee, {"書"});
    // The two negations differ in English, but after was they must both shrink to not: " was not
    // used".
    fact(f_is_auxiliary, {"不", "do not"});
    fact(f_is_auxiliary, {"沒", "did not"});
    Value used = leaf(synt::verb, "用");
    Value none = leaf(synt::adverb, "");
    // Stands between the negation and the verb, where the verb items have a place for adverbs even
    // when there are none.
    Value no_adverbs = node(synt::advs, {list({})});
    // Noun phrases reach the adverbial inside a phrase_list node. They are worded without a
    // preposition, hence " is used student".
    Value by_noun = node(synt::adverbial, {list({node(synt::phrase_list, {list({np("學生")})})})});
    const struct {
        const char* what;
        Value phrase;
        const char* form;
        std::optional<std::string> english;
    } cases[] = {
        {"an English auxiliary", passive("was", {used, none}, "用", no_adverbial()), "", " was used"},
        {"negated with does not",
         passive("was", {leaf(synt::auxiliary, "不"), no_adverbs, used, none}, "用", no_adverbial()),
         "",
         " was not used"},
        {"negated with did not",
         passive("was", {leaf(synt::auxiliary, "沒"), no_adverbs, used, none}, "用", no_adverbial()),
         "",
         " was not used"},
        {"是 agrees with its subject", passive("是", {used, none}, "用", no_adverbial()), "", " is used"},
        {"是 in the root", passive("是", {used, none}, "用", no_adverbial()), "root", " be used"},
        {"a noun phrase after the participle",
         passive("是", {used, none}, "用", by_noun),
         "",
         " is used student"},
    };
    for (const auto& c : cases) EXPECT_EQ(english(c.phrase, "書", c.form), c.english) << c.what;
}

TEST_F(NounPhrases, WordTests) {
    fact(f_noun_property0, {"經理", "u"});
    fact(f_noun_property0, {"王先生", "n"});
    fact(f_noun_property0, {"公司", "nM"});
    // 教授 gets two separate records, u and then n. Its row expects a refusal although the u comes
    // first, so a test that stopped at the first record would give the wrong answer.
    fact(f_noun_property0, {"教授", "u"});
    fact(f_noun_property0, {"教授", "n"});
    const struct {
        const char* relation;
        std::vector<Value> inputs;
        std::optional<std::string> out;
    } cases[] = {
        {"del_in", {text("在"), text(" in the room")}, " the room"},
        {"del_in", {text("在"), text(" inside the room")}, " inside the room"},
        {"del_in", {text("到"), text(" in the room")}, " in the room"},
        {"one_of_det", {text(" these books")}, " one of"},
        {"one_of_det", {text("")}, " one of the"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_of(c.relation, c.inputs), c.out) << c.relation;
    // The pairs are ordered: 經理 before 王先生 holds, the reverse does not. For meetattr the last
    // letter of the first text counts: the u of xyu occurs in abu, and an empty text has none to
    // look for.
    const struct {
        const char* what;
        const char* relation;
        std::vector<Value> inputs;
        bool holds;
    } tests[] = {
        {"a person before a name", "is_appositive_0", {text("經理"), text("王先生")}, true},
        {"not the other way round", "is_appositive_0", {text("王先生"), text("經理")}, false},
        {"a name of an organisation", "is_appositive_0", {text("經理"), text("公司")}, false},
        {"a person that is a name in its second string",
         "is_appositive_0",
         {text("教授"), text("王先生")},
         false},
        {"a word without letters", "is_appositive_0", {text("書"), text("王先生")}, false},
        {"the last letter occurs", "meetattr", {text("xyu"), text("abu")}, true},
        {"no letters", "meetattr", {text(""), text("abu")}, false},
        {"no attributes end the list", "conj_end_cons", {list({})}, true},
        {"a conjunction at the end", "conj_end_cons", {list({adjective("新"), conjunction("和")})}, false},
        {"a 的 attribute is prepositional",
         "is_prep_phrase",
         {node(synt::adj_ph, {np("書"), leaf(synt::preposition, "的")})},
         true},
        {"an adjective is not", "is_prep_phrase", {adjective("新")}, false},
    };
    for (const auto& t : tests) EXPECT_EQ(holds(t.relation, t.inputs), t.holds) << t.what;
}

TEST_F(NounPhrases, VerbPhraseListsAndInfinitives) {
    auto vp = [&](std::string_view verb) {
        return node(
            synt::phrase,
            {node(synt::vp0,
                  {node(synt::advs, {list({})}),
                   node(synt::verbs, {list({leaf(synt::verb, verb), leaf(synt::adverb, "")}), text(verb)}),
                   node(synt::adverbial, {list({})})}),
             leaf(synt::function, "predicator")});
    };
    fact(f_is_verb, {"走", "walk"});
    fact(f_is_conj, {"還是", "or"});
    // The second part of the group is normally its role, but quote_vps in the same place puts the
    // verb phrases in quotation marks.
    auto verbs_of = [&](std::initializer_list<Value> items, std::string_view role = "predicator") {
        return node(synt::vp2s, {list(items), text(role)});
    };
    auto infinitive = [&](Value group) { return node(synt::infinitive, {group, leaf(synt::function, "")}); };
    // 還是 between the verb phrases brings in whether, a comma does not. The blank before that comma
    // stays in the expected text, as squeezed removes repeated blanks only.
    const struct {
        const char* what;
        Value phrase;
        std::optional<std::string> english;
    } cases[] = {
        {"to", infinitive(verbs_of({vp("用")})), " to use"},
        {"whether to",
         infinitive(verbs_of({vp("用"), conjunction("還是"), vp("走")})),
         " whether to use or walk"},
        {"two verb phrases with a comma",
         infinitive(verbs_of({vp("用"), comma(), vp("走")})),
         " to use , walk"},
        {"quoted", infinitive(verbs_of({vp("用")}, "quote_vps")), " to\" use \""},
    };
    for (const auto& c : cases) EXPECT_EQ(squeezed(phrase(c.phrase)), c.english) << c.what;
    // Stored after the loop on purpose of order: in a question the same phrase loses its whether,
    // so with this fact above the loop the second row would fail.
    fact(f_withmark, {"?"});
    EXPECT_EQ(squeezed(phrase(infinitive(verbs_of({vp("用"), conjunction("還是"), vp("走")})))),
              " to use or walk");
}

// A clause after 是 is a noun clause of its own; after another verb it agrees with the sentence.
TEST_F(NounPhrases, ClausesStandingAsNouns) {
    fact(f_is_verb, {"走", "walk"});
    Value walk = node(synt::phrase,
                      {node(synt::vp0,
                            {node(synt::advs, {list({})}),
                             node(synt::verbs, {list({leaf(synt::verb, "走")}), text("走")}),
                             node(synt::adverbial, {list({})})}),
                       leaf(synt::function, "predicator")});
    // The subject is the part that varies; an empty list makes a clause without one. The
    // conjunction and the closing preposition are empty leaves but keep their places in the node.
    auto clause = [&](std::initializer_list<Value> subject) {
        return node(synt::phrase,
                    {node(synt::sub_clause,
                          {conjunction(""),
                           node(synt::adverbial, {list({})}),
                           node(synt::np2s, {list(subject), leaf(synt::function, "")}),
                           walk,
                           leaf(synt::preposition, "")}),
                     leaf(synt::function, "object")});
    };
    // 他 is passed as the subject of the sentence. The brackets in the results show which subject
    // word reached the clause.
    auto english = [&](Value p, std::string_view verb) {
        return squeezed(text_of("tran_phrase_0", {p, text("他"), text(verb), text(""), text("")}));
    };
    // After 是 the brackets are empty, so 他 was not handed on; after 說 it was, whether or not the
    // clause has a subject of its own.
    EXPECT_EQ(english(clause({np("學生")}), "是"), " that student []");
    EXPECT_EQ(english(clause({np("學生")}), "說"), " that student [他]");
    EXPECT_EQ(english(clause({}), "說"), " that [他]");
    // A second English for 走, added only now: the same clause gave [他] a moment ago and gives
    // empty brackets once be is among the meanings.
    fact(f_is_verb, {"走", "be"});
    EXPECT_EQ(english(clause({}), "說"), " that []") << "a subjectless clause whose verb can mean be";
}

// "in" dropped from the English under 在, and the article "a" refused before a first adjective
// phrase on 一, 那 or 這 (byte by byte), by the rules and, in the optimized build, in C++.
TEST_F(NounPhrases, InUnderZaiAndTheArticleTestInCppAreTheRules) {
    // The cut goes by whole words: a lone in leaves an empty text, while inside and the Chinese 家
    // come back unchanged.
    struct English {
        const char* verb;
        const char* english;
        const char* result;
    } englishes[] = {
        {"在", " in the house", " the house"},
        {"在", "in", ""},
        {"在", "inside", "inside"},
        {"在", "", ""},
        {"在", "家", "家"},
        {"從", " in the house", " in the house"},
    };
    // Only the first attribute counts, and only as an adjective phrase: 這 behind 大 does no harm,
    // nor does a bare 一. A longer word that begins with one of the characters, such as 一些, refuses
    // the article. A node that is no adjs passes.
    struct Attributes {
        Value attributes;
        bool article;
    } attributes[] = {
        {adjs({adjective("一些")}), false},
        {adjs({adjective("這"), adjective("大")}), false},
        {adjs({adjective("那麼")}), false},
        {adjs({adjective("大"), adjective("這")}), true},
        {adjs({leaf(synt::adjective, "一")}), true},
        {adjs({}), true},
        {leaf(synt::noun, "一"), true},
    };
    // The suffix is part of the relation's name: the empty one runs the rules, /native the C++
    // version, which the reference build passes over.
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const English& c : englishes) {
            EXPECT_EQ(text_of("del_in" + version, {text(c.verb), text(c.english)}), c.result)
                << version << " " << c.verb << c.english;
        }
        for (const Attributes& c : attributes) {
            EXPECT_EQ(holds("a_constraint" + version, {c.attributes}), c.article)
                << version << " " << show(t_synt, c.attributes);
        }
    }
}

// Attributes that are all bare adjective phrases, adj_ph(advs1(...), ...), pass the test of each
// module that has it; any other attribute refuses. By the rules and, in the optimized build, in
// C++.
TEST_F(NounPhrases, OnlyBareAdjectivePhrasesInCppAreTheRules) {
    // Differs from the accepted form in a single node, advs for advs1, and that is enough for a
    // refusal.
    const Value bare_head = node(synt::adj_ph, {node(synt::advs, {list({})}), leaf(synt::adjective, "大")});
    struct Case {
        Value items;
        bool only;
    } cases[] = {
        {list({}), true},
        {list({adjective("新"), adjective("大")}), true},
        {list({adjective("新"), leaf(synt::adjective, "大")}), false},
        {list({bare_head}), false},
        {list({comma()}), false},
    };
    const Program& program = machine.program();
    // Both modules have a relation of this name, so it is looked up by module and name together
    // and run by its index.
    for (const char* module : {"bCET0", "bCET2"}) {
        for (const std::string version : {"", "/native"}) {
            if (reference_build && !version.empty()) continue;
            std::int32_t relation = -1;
            for (std::uint32_t r = 0; r < program.relation_count; ++r) {
                if (program.relations[r].module == std::string_view(module) &&
                    program.relations[r].name == "only_adj" + version)
                    relation = static_cast<std::int32_t>(r);
            }
            // The index is still -1 if the search found nothing; the assertion ends the test
            // before that value can reach the machine.
            ASSERT_GE(relation, 0) << module << "::only_adj" << version;
            for (const Case& c : cases) {
                std::vector<Value> args{c.items};
                EXPECT_EQ(machine.run(relation, args), c.only)
                    << module << "::only_adj" << version << " " << show(t_synt_list, c.items);
            }
        }
    }
}

}  // namespace
}  // namespace talmo
