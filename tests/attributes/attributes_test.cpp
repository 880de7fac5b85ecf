// Attributes around their head, adverb lists and framed adverbials over a small dictionary: the
// order the attributes take, where each one goes, the " of" decision, and the English of
// adverbial frames; and that the pairs which used to change places for ever now stay put.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/word-forms/generation_fixture.h"

namespace talmo {
// Each test builds terms by hand, runs one predicate of attributes_program by name and compares
// what it leaves in its output slots. The fixture's constructor asserts the words the tests look
// up, small builders put the terms together, and thin wrappers lay inputs and zeroed outputs into
// one argument vector, call run and read the results back as text, numbers or printed lists. In
// the wrappers a missing result means that the predicate did not succeed, which the tables expect
// as often as a certain English. The later tests go through their cases twice, once by the plain
// predicate name and once with "/native" behind it, unless reference_build is set.
extern const Program attributes_program;

namespace {

using testing::GenerationFixture;

// GoogleTest makes a new fixture object for each test, so the constructor runs again every time
// and the tests share nothing but its facts. A word added or changed there can therefore alter the
// outcome of tests that never mention it.
class Attributes : public GenerationFixture {
protected:
    Attributes() : GenerationFixture(attributes_program) {
        for (auto [word, english] :
             std::initializer_list<std::pair<const char*, const char*>>{{"書", "book"},
                                                                        {"他", "he"},
                                                                        {"學校", "school"},
                                                                        {"台北", "Taipei"},
                                                                        {"北京", "Beijing"},
                                                                        {"三年", "three years"},
                                                                        {"三個月", "three months"},
                                                                        {"五月", "May"},
                                                                        {"音樂", "music"},
                                                                        {"台灣大學", "Taiwan University"},
                                                                        {"教授", "professor"},
                                                                        {"差距", "gap"}}) {
            fact(f_is_noun, {word, english});
        }
        // 台灣大學 stands here with the same English as in the noun list, and the placement cases need
        // both entries: being adjective and noun of the same two words is what sends it behind the
        // head with " of".
        for (auto [word, english] :
             std::initializer_list<std::pair<const char*, const char*>>{{"新", "new"},
                                                                        {"紅", "red"},
                                                                        {"大", "big"},
                                                                        {"舊", "old"},
                                                                        {"台灣大學", "Taiwan University"},
                                                                        {"我國", "our country"},
                                                                        {"我們", "our"},
                                                                        {"三", "3"},
                                                                        {"警察局", "police bureau"},
                                                                        {"稅務局", "tax bureau"},
                                                                        {"市政府", "city government"},
                                                                        {"第一", "the first"},
                                                                        {"第五", "the fifth"}}) {
            fact(f_is_adjective, {word, english});
        }
        // 第一 and 第五 are nouns as well as adjectives, with equal English in both. OfDecision needs
        // the pair: " the first" then gets " of", while " the fifth" is refused even so.
        fact(f_is_noun, {"第一", "the first"});
        fact(f_is_noun, {"第五", "the fifth"});
        // The three offices share one property, but only two have an English ending in "bureau".
        // The placement cases use that difference: a bureau passes the city government, and two
        // bureaus keep their order.
        for (const char* office : {"警察局", "稅務局", "市政府"}) fact(f_noun_property0, {office, "m"});
        // 總編 has a property but no English here. It serves as a title in WordTests and as a head
        // in OfDecision, and neither needs its translation.
        fact(f_noun_property0, {"總編", "o"});
        fact(f_noun_property0, {"今天", "a"});
        // 紅 and 大 carry "f" and 新 and 舊 do not, which is what lets the ordering tests see one
        // adjective overtake another.
        fact(f_adj_property0, {"紅", "f"});
        fact(f_adj_property0, {"大", "f"});
        fact(f_is_adverb, {"不", "not"});
        fact(f_is_adverb, {"很", "very"});
        fact(f_is_adverb, {"快", "quickly"});
        fact(f_is_preposition, {"在", "in"});
        fact(f_is_preposition, {"從", "from"});
        fact(f_is_preposition, {"給", "to"});
        fact(f_is_preposition, {"比", "than"});
        fact(f_is_verb, {"寫", "write"});
        fact(f_is_conj, {"和", "and"});
        // "proof" is here for its last two bytes: the possessive test needs an English that ends
        // in "of" without ending in the word.
        fact(f_is_adjective, {"耐", "proof"});
        fact(f_is_adjective, {"大部分", "most of"});
        fact(f_is_adjective, {"1998年", "1998"});
        // "official" starts with the bytes "of", and a placement case relies on that to get it in
        // front of the year 1998.
        fact(f_is_adjective, {"官方", "official"});
        fact(f_noun_property0, {"官方", "l"});
        fact(f_is_noun, {"王", "Wang"});
        fact(f_noun_property0, {"王", "u"});
        fact(f_is_noun, {"先生", "mister"});
        fact(f_is_noun, {"我", "I"});
    }

    // A noun phrase without attributes. The word goes in twice, as the noun itself and as the word
    // that the empty attribute list modifies, and the two must agree.
    Value np(std::string_view w) {
        return node(synt::phrase,
                    {node(synt::noun_phrase,
                          {node(synt::adjs, {list({}), leaf(synt::modify, w)}), leaf(synt::noun, w)}),
                     leaf(synt::function, "object")});
    }
    // An empty group is a valid value too: the relative clause below uses it where it has no noun
    // phrase to give.
    Value group(std::initializer_list<Value> items) {
        return node(synt::np2s, {list(items), leaf(synt::function, "object")});
    }
    // An adjective phrase with an empty adverb list. The word need not be an adjective in the
    // dictionary: 教授 and 王 are passed through here and are known only as nouns.
    Value plain(std::string_view w) {
        return node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, w)});
    }
    // An empty string among the adverbs still becomes an adverb leaf with empty text. That is how
    // the case of the empty adverb differs from plain, whose list has no items at all.
    Value with_adverbs(std::initializer_list<std::string_view> adverbs, std::string_view w) {
        std::vector<Value> items;
        for (std::string_view a : adverbs) items.push_back(leaf(synt::adverb, a));
        return node(synt::adj_ph, {node(synt::advs1, {build_list(memory, items)}), leaf(synt::adjective, w)});
    }
    // A prepositional attribute. The closing leaf is present even when its text is empty, so the
    // node keeps its three children.
    Value prep(std::string_view p, std::string_view object, std::string_view closing = "") {
        return node(synt::adj_phrase,
                    {leaf(synt::preposition, p), group({np(object)}), leaf(synt::preposition, closing)});
    }
    // The adverbial counterpart of prep, with the same three places under another node. It takes
    // the object ready made, so the caller wraps the noun phrases in group.
    Value frame(std::string_view p, Value object, std::string_view closing = "") {
        return node(synt::adv_p, {leaf(synt::preposition, p), object, leaf(synt::preposition, closing)});
    }
    // The verb is given twice, as a leaf in the verb list, followed by an empty adverb, and as
    // bare text beside that list. The adverbs before it and the adverbials behind it are empty.
    Value verb_phrase(std::string_view v) {
        return node(synt::phrase,
                    {node(synt::vp0,
                          {node(synt::advs, {list({})}),
                           node(synt::verbs, {list({leaf(synt::verb, v), leaf(synt::adverb, "")}), text(v)}),
                           node(synt::adverbial, {list({})})}),
                     leaf(synt::function, "predicator")});
    }
    // A relative clause of a verb alone: conjunction, adverbials and noun group are empty. 的
    // appears at both levels, closing the inner clause and standing as the second child of the
    // adjective phrase around it.
    Value clause(std::string_view v) {
        return node(synt::adj_ph,
                    {node(synt::sub_clause,
                          {leaf(synt::conjunction, ""),
                           node(synt::adverbial, {list({})}),
                           group({}),
                           verb_phrase(v),
                           leaf(synt::preposition, "的")}),
                     leaf(synt::preposition, "的")});
    }
    Value comma() { return leaf(synt::comma, ","); }

    struct Placed {
        std::string english;
        // n1 tells of attributes before the head and n2 of those behind it. In the cases here they
        // work as flags, not as tallies: two adjectives in front still give 1 and 0, and two
        // prepositional phrases behind give 0 and 1.
        int n1, n2;
        bool operator==(const Placed&) const = default;
        // GoogleTest finds this function through the argument type and uses it in failure
        // messages. The quotes make leading and doubled blanks visible, and many expectations
        // differ in nothing else.
        friend void PrintTo(const Placed& p, std::ostream* os) {
            *os << '"' << p.english << "\" " << p.n1 << " " << p.n2;
        }
    };
    // Translates an attribute list around a head from the dictionary. The first five arguments are
    // inputs, the empty text being the tail behind the head; run fills slots 5 to 7 with the
    // English and the two numbers.
    std::optional<Placed> attributes(std::initializer_list<Value> items, std::string_view head) {
        std::string head_english;
        // Pieces of English carry their blank in front, so the one that english_of cut off is put
        // back: 王 gives "Wang" there and " Wang" here. Without a head the text stays empty, with
        // no stray blank.
        if (!head.empty()) head_english = " " + english_of(head);
        std::vector<Value> args{node(synt::adjs, {list(items), leaf(synt::modify, head)}),
                                text("attribute"),
                                text(head),
                                text(head_english),
                                text(""),
                                0,
                                0,
                                0};
        if (!run("tran_adjs_0", args)) return std::nullopt;
        return Placed{utf8(args[5]), static_cast<int>(args[6]), static_cast<int>(args[7])};
    }
    std::string english_of(std::string_view noun_word) {
        // The meaning comes back with a blank in front, which substr(1) drops. It must hold at
        // least one byte, since substr throws when the start lies past the end. A word without a
        // meaning gives an empty string.
        auto e = text_of("get_eng_meaning_0", {leaf(synt::noun, noun_word), text(""), text(""), text("")});
        return e ? e->substr(1) : "";
    }
    // Runs the list predicate with no attributes, so the result depends only on how the head's
    // English and the tail are joined. Of the four output slots only the English is read.
    std::optional<std::string> list_english(std::string_view head_word, std::string_view head,
                                            std::string_view tail) {
        std::vector<Value> args{
            list({}), text("attribute"), text(head_word), text(head), text(tail), 0, 0, 0, 0};
        if (!run("tran_adj_phs", args)) return std::nullopt;
        return utf8(args[5]);
    }
    // There are three outcomes to keep apart: " of" puts the attribute behind the head with that
    // word, an empty text puts it behind as it stands, and no result leaves it in front.
    std::optional<std::string> of(std::string_view word, std::string_view english, std::string_view head) {
        return text_of("whether_add_of_0", {text(word), text(english), text(head)});
    }
    // acc is the English gathered so far and the frame's own words are added behind it, which is
    // why the expected texts begin with " liked". verb is the Chinese verb, which can decide the
    // preposition.
    std::optional<std::string> adverbial_frame(Value item, std::string_view verb, std::string_view acc) {
        return text_of("tran_adv_phrase_0", {item, text(verb), text(acc)});
    }
    std::optional<std::string> adverbs(std::initializer_list<Value> items, std::string_view acc = "") {
        return text_of("tran_advs_0", {node(synt::advs, {list(items)}), text("verb"), text(""), text(acc)});
    }
    // Lists are compared by their printed form, so an expected list built separately matches by
    // content, and a failure shows readable terms.
    std::string show_list(Value v) { return show(t_synt_list, v); }
    // Reduces each run of blanks to one and drops those at the end, but keeps one at the start: "
    // a  b " becomes " a b". The leading blank is part of the expected texts, so it must survive.
    static std::string squeezed(const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ' || out.empty() || out.back() != ' ') out += c;
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }
};

TEST_F(Attributes, PlacementAroundTheHead) {
    struct Case {
        const char* what;
        std::vector<Value> items;
        std::optional<Placed> placed;
    };
    // The expected texts keep the blank that each piece brings in front, so the head alone is "
    // book". Where attributes stand on both sides, as with the clause and 新, both numbers are 1.
    const std::vector<Case> cases = {
        {"no attributes", {}, Placed{" book", 0, 0}},
        {"an adjective goes before the head", {plain("新")}, Placed{" new book", 1, 0}},
        {"an adjective and noun of the same two words follows with of",
         {plain("台灣大學")},
         Placed{" book of Taiwan University", 0, 1}},
        {"an adverb before it keeps it in front, negation and all",
         {with_adverbs({"不"}, "台灣大學")},
         Placed{" not Taiwan University book", 1, 0}},
        {"an empty adverb is no adverb",
         {with_adverbs({""}, "台灣大學")},
         Placed{" book of Taiwan University", 0, 1}},
        {"prepositional attributes behind the head come in reverse order",
         {prep("在", "台北"), prep("從", "北京")},
         Placed{" book from Beijing in Taipei", 0, 1}},
        {"a comma keeps them in their order",
         {prep("在", "台北"), comma(), prep("從", "北京")},
         Placed{" book in Taipei, from Beijing", 0, 1}},
        {"a relative clause follows everything",
         {clause("寫"), plain("新")},
         Placed{" new book that write", 1, 1}},
        {"f adjectives go first in their stretch", {plain("新"), plain("紅")}, Placed{" red new book", 1, 0}},
        {"the possessive goes first", {plain("新"), plain("我們")}, Placed{" our new book", 1, 0}},
        // The form stands in the word's place, so its English gets a blank of its own in front;
        // the sentence's normalisation takes the second one out.
        {"a numeral after a possessive takes its of form",
         {plain("我們"), plain("三")},
         Placed{"  three of our book", 1, 0}},
        {"我國 after another adjective", {plain("我國"), plain("新")}, Placed{" new our country book", 1, 0}},
        {"a year gives way to a place word whose English begins with the bytes of",
         {plain("1998年"), plain("官方")},
         Placed{" official 1998 book", 1, 0}},
        {"two of 我國 stay as they are",
         {plain("我國"), plain("我國")},
         Placed{" our country our country book", 1, 0}},
        {"a bureau goes before another office",
         {plain("市政府"), plain("警察局")},
         Placed{" police bureau city government book", 1, 0}},
        {"two bureaus stay as they are",
         {plain("警察局"), plain("稅務局")},
         Placed{" police bureau tax bureau book", 1, 0}},
    };
    for (const Case& c : cases) {
        // The wrapper attributes takes an initializer list, which cannot be made from a stored
        // vector, so the call is written out here. The head's English is given directly and needs
        // no dictionary lookup.
        std::vector<Value> items = c.items;
        Value adjs_items = build_list(memory, items);
        std::vector<Value> args{node(synt::adjs, {adjs_items, leaf(synt::modify, "書")}),
                                text("attribute"),
                                text("書"),
                                text(" book"),
                                text(""),
                                0,
                                0,
                                0};
        std::optional<Placed> got;
        if (run("tran_adjs_0", args))
            got = Placed{utf8(args[5]), static_cast<int>(args[6]), static_cast<int>(args[7])};
        // A mismatch ends the test at once, so the comparison below never reads an expected value
        // that is absent.
        ASSERT_TRUE(got.has_value() == c.placed.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(got->english, c.placed->english) << c.what;
            EXPECT_EQ(got->n1, c.placed->n1) << c.what;
            EXPECT_EQ(got->n2, c.placed->n2) << c.what;
        }
    }
}

TEST_F(Attributes, TitlesNamesAndPronouns) {
    // The title's noun English has no blank of its own; the head's English brings one more.
    EXPECT_EQ(attributes({plain("教授")}, "王"), (Placed{" professor  Wang", 1, 0}));
    // The title is the head here, yet it comes before the name and gets a capital: "mister" behind
    // 王 turns into " Mister Wang". The numbers still report an attribute in front.
    EXPECT_EQ(attributes({plain("王")}, "先生"), (Placed{" Mister Wang", 1, 0}));
    // 我 和 他: "I" goes last, behind the attribute written with the other noun alone; each part
    // keeps its own leading blank.
    Value me_and_him = node(synt::adj_phrase,
                            {leaf(synt::preposition, "在"),
                             group({np("我"), leaf(synt::conjunction, "和"), np("他")}),
                             leaf(synt::preposition, "")});
    EXPECT_EQ(attributes({me_and_him}, "書"), (Placed{" book  in he  and I", 0, 1}));
}

TEST_F(Attributes, GivenCodesPassOverRulesWithOtherCodes) {
    // Here the last two slots are outputs, and the adjective reports 0 and 0 in them.
    std::vector<Value> args{leaf(synt::adjective, "新"), text("attribute"), text("書"), 0, 0, 0};
    ASSERT_TRUE(run("tran_adj_ph", args));
    EXPECT_EQ(utf8(args[3]), " new");
    EXPECT_EQ(args[4], 0u);
    EXPECT_EQ(args[5], 0u);
    // Under "/in" the last two slots are inputs and only the English is left to fill. The
    // adjective yields 0 and 0, so asking for 1 and 2 must fail; the prepositional phrase below is
    // accepted with those same codes.
    args = {leaf(synt::adjective, "新"), text("attribute"), text("書"), 0, 1, 2};
    EXPECT_FALSE(run("tran_adj_ph/in", args));
    args = {prep("在", "台北"), text("attribute"), text("書"), 0, 1, 2};
    ASSERT_TRUE(run("tran_adj_ph/in", args));
    EXPECT_EQ(utf8(args[3]), " in Taipei");
}

// " of the two" loses its " of" to " between", while " offered" begins with the same three bytes
// and must stay whole. The last case shows that the head word matters as well: 書 keeps its " of".
TEST_F(Attributes, GapTakesBetweenOnlyBeforeTheWordOf) {
    EXPECT_EQ(list_english("差距", " gap", " of the two"), " gap between the two");
    EXPECT_EQ(list_english("差距", " gap", " offered"), " gap offered");
    EXPECT_EQ(list_english("書", " book", " of the two"), " book of the two");
}

TEST_F(Attributes, OfDecision) {
    struct Case {
        const char* word;
        const char* english;
        const char* head;
        std::optional<std::string> of;
    };
    // The head can overrule the attribute: 台灣大學 takes " of" before 書 but not before 等. An English
    // that already ends in "of" gets no second one, and " offers" is not taken for a phrase with
    // "of".
    const Case cases[] = {
        {"台灣大學", " Taiwan University", "書", " of"},
        {"台灣大學", " Taiwan University", "等", std::nullopt},
        {"新", " new", "書", std::nullopt},
        {"新", " in the middle of", "", std::nullopt},
        {"新", " in Taipei", "", ""},
        // A comparison follows the head as it stands; a rough count stands before it, as a
        // count does ("more than 3 books", "more than twenty people").
        {"新", " more than him", "", ""},
        {"新", " more than 3", "", std::nullopt},
        {"新", " more than twenty", "", std::nullopt},
        {"新", " 3 or 4", "", std::nullopt},
        {"新", " offers", "", std::nullopt},
        // An ordinal with 第 in "th", or a number's ordinal with any suffix, never follows the
        // head; "first", "second" and "third" are left to the later rules, here the adjective and
        // noun of 第一 that are the same two words.
        {"第五", " the fifth", "", std::nullopt},
        {"第一", " the first", "", " of"},
        {"第一", " the second", "", " of"},
        {"第一", " the 1st", "", std::nullopt},
        {"第一", " the 21st", "", std::nullopt},
        {"第一", " the 22nd", "", std::nullopt},
        {"第一", " the 23rd", "", std::nullopt},
        {"教授", " professor", "總編", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(of(c.word, c.english, c.head), c.of) << c.word << c.english;
}

TEST_F(Attributes, LeadingAndTrailingBytesDecide) {
    EXPECT_EQ(text_of("whether_add_that", {text(" book"), text(" that write")}), " book");
    // The bytes decide here, not the word: " thatched" already reads as " that".
    EXPECT_EQ(text_of("whether_add_that", {text(" book"), text(" thatched roofs")}), " book");
    // An empty clause does not begin with " that", so the word is added with nothing behind it.
    EXPECT_EQ(text_of("whether_add_that", {text(" book"), text("")}), " book that");

    // An English that ends in "of", "proof" as much as "most of", keeps the list as it is; any
    // other lets the possessive come first.
    std::vector<Value> args{list({plain("大部分"), plain("我們")}), 0};
    ASSERT_TRUE(run("change_adj_phs", args));
    EXPECT_EQ(show_list(args[1]), show_list(list({plain("大部分"), plain("我們")})));
    args = {list({plain("耐"), plain("我們")}), 0};
    ASSERT_TRUE(run("change_adj_phs", args));
    EXPECT_EQ(show_list(args[1]), show_list(list({plain("耐"), plain("我們")})));
    // "new" does not end in "of", so 我們 moves to the front, the same order that gives " our new
    // book" in the placement cases.
    args = {list({plain("新"), plain("我們")}), 0};
    ASSERT_TRUE(run("change_adj_phs", args));
    EXPECT_EQ(show_list(args[1]), show_list(list({plain("我們"), plain("新")})));
}

TEST_F(Attributes, WordTests) {
    EXPECT_TRUE(holds("is_title_0", {text("先生")}));
    // This word has no entry in the fixture's dictionary, so it must pass by its form alone. 總 by
    // itself is not enough, though 總編 passes.
    EXPECT_TRUE(holds("is_title_0", {text("國務院副總理")}));
    EXPECT_TRUE(holds("is_title_0", {text("總編")}));
    EXPECT_FALSE(holds("is_title_0", {text("總")}));
    EXPECT_TRUE(holds("date_noun", {text("多年")}));
    EXPECT_TRUE(holds("date_noun", {text("今天")}));
    EXPECT_FALSE(holds("date_noun", {text("書")}));
    // A span needs a count of the unit: 三年 is three years and 三個月 three months. A numeral directly
    // before 月 names a month instead, so 五月 is May and fails, while the bare unit 月 passes.
    EXPECT_TRUE(holds("duration_noun", {text("三年")}));
    EXPECT_TRUE(holds("duration_noun", {text("三個月")}));
    EXPECT_TRUE(holds("duration_noun", {text("月")}));
    EXPECT_FALSE(holds("duration_noun", {text("五月")}));
}

TEST_F(Attributes, Structures) {
    // 紅 moves ahead of 新, but the comma bounds its stretch. 大 has the same property and stays
    // behind the comma, where it is already first; the adjectives without the property keep their
    // order.
    std::vector<Value> args{list({plain("新"), plain("紅"), plain("舊"), comma(), plain("大"), plain("書")}),
                            list({}),
                            list({}),
                            0};
    ASSERT_TRUE(run("fetch_first_adj", args));
    EXPECT_EQ(show_list(args[3]),
              show_list(list({plain("紅"), plain("新"), plain("舊"), comma(), plain("大"), plain("書")})));

    Value c1 = clause("寫"), c2 = clause("寫");
    // An adjective stands between the two clauses, so only the first is taken out and the second
    // stays among the remaining attributes.
    args = {list({plain("新"), c1, plain("舊"), c2}), 0, 0};
    ASSERT_TRUE(run("fetch_clause_adj", args));
    EXPECT_EQ(show_list(args[1]), show_list(list({plain("新"), plain("舊"), c2})));
    EXPECT_EQ(show_list(args[2]), show_list(list({c1})));

    // Clauses side by side are taken out together, with a conjunction put between them. Its text
    // brings its own blank in front, like the other pieces of English.
    args = {list({c1, c2}), 0, 0};
    ASSERT_TRUE(run("fetch_clause_adj", args));
    EXPECT_EQ(show_list(args[2]), show_list(list({c1, leaf(synt::conjunction, " and"), c2})));

    // With 書 as the word, the last adverb is split off the list and returned apart from the rest.
    args = {list({leaf(synt::adverb, "很"), leaf(synt::adverb, "更")}), text("書"), 0, 0};
    ASSERT_TRUE(run("get_last_adverb1", args));
    EXPECT_EQ(utf8(args[2]), "更");
    EXPECT_EQ(show_list(args[3]), show_list(list({leaf(synt::adverb, "很")})));
    // With 更 as the word, it is itself the adverb returned and the list comes back whole: 很 stays
    // in it although it is the last item.
    args = {list({leaf(synt::adverb, "很")}), text("更"), 0, 0};
    ASSERT_TRUE(run("get_last_adverb1", args));
    EXPECT_EQ(utf8(args[2]), "更");
    EXPECT_EQ(show_list(args[3]), show_list(list({leaf(synt::adverb, "很")})));

    // The adverbs are collected in their order even across the comma, and what is not an adverb is
    // left in the first output.
    args = {list({leaf(synt::adverb, "很"), comma(), leaf(synt::adverb, "不")}), 0, 0};
    ASSERT_TRUE(run("get_advs_advp", args));
    EXPECT_EQ(show_list(args[1]), show_list(list({comma()})));
    EXPECT_EQ(show_list(args[2]), show_list(list({leaf(synt::adverb, "很"), leaf(synt::adverb, "不")})));
}

TEST_F(Attributes, FramedAdverbials) {
    struct Case {
        const char* what;
        Value item;
        const char* verb;
        std::optional<std::string> english;
    };
    // The verb 感興趣 is what makes 對 read as "in". With 在 and 前 the object decides: 三年 is a span and
    // gives "three years ago", 五月 is a date and gives "before May". In neither does the "in" of 在
    // appear.
    const Case cases[] = {
        {"interest in", frame("對", group({np("音樂")})), "感興趣", " liked in music"},
        {"a span counts back", frame("在", group({np("三年")}), "前"), "", " liked three years ago"},
        {"counted months count back",
         frame("在", group({np("三個月")}), "前"),
         "",
         " liked three months ago"},
        {"a month is no span", frame("在", group({np("五月")}), "前"), "", " liked before May"},
        {"instead of stands apart",
         frame("而不是", group({np("學校")}), "在"),
         "",
         " liked instead of in school"},
        {"not a frame", plain("新"), "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(adverbial_frame(c.item, c.verb, " liked"), c.english) << c.what;
}

TEST_F(Attributes, AdverbLists) {
    Value to_him = frame("給", group({np("他")}));
    Value in_taipei = frame("在", group({np("台北")}));
    // With nothing to add, the English gathered so far comes back unchanged.
    EXPECT_EQ(adverbs({}, " went"), " went");
    EXPECT_EQ(adverbs({leaf(synt::adverb, "很"), leaf(synt::adverb, "快")}), " very quickly");
    // The 給 phrase comes out first although it was given second, so the result reads " to he in
    // Taipei". The dictionary form "he" stays as it is.
    EXPECT_EQ(adverbs({in_taipei, to_him}), " to he in Taipei");
    // Two 給 phrases used to change places without end.
    EXPECT_EQ(adverbs({to_him, frame("給", group({np("學校")}))}), " to he to school");
    // The adverb moves in front of the 比 phrase it belongs to: 比 他 多 becomes " more than he".
    EXPECT_EQ(adverbs({frame("比", group({np("他")})), leaf(synt::adverb, "多")}), " more than he");
    // The expected outcome is no translation for the list, not one with the phrase left out.
    EXPECT_EQ(adverbs({frame("於不顧", group({np("他")}))}), std::nullopt);
    // 在 寫 時 很 …: the clause goes behind the adverb, as a participle after its connective.
    Value while_writing = node(synt::adv_clause,
                               {leaf(synt::conjunction, "在"),
                                node(synt::adverbial, {list({})}),
                                group({}),
                                verb_phrase("寫"),
                                leaf(synt::preposition, "時")});
    // The verb group brings blanks of its own, which the sentence's normalisation squeezes.
    std::optional<std::string> moved = adverbs({while_writing, leaf(synt::adverb, "很")});
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(squeezed(*moved), " very when writing");
}

TEST_F(Attributes, LeadingWord) {
    struct Case {
        const char* text;
        // The first part is the word and the second is what follows it, which keeps its leading
        // blank so that it can be split again.
        std::optional<std::pair<std::string, std::string>> split;
    };
    // Blanks before the word are skipped, and a blank ends it. A tab does not end it but drops
    // out, so "ab\tcd ef" gives "abcd", and a decimal number stays in one piece. Text without a
    // word fails instead of giving an empty one.
    const Case cases[] = {
        {"已有 三 年", std::pair<std::string, std::string>{"已有", " 三 年"}},
        {"年", std::pair<std::string, std::string>{"年", ""}},
        {"  ab cd", std::pair<std::string, std::string>{"ab", " cd"}},
        {"ab\tcd ef", std::pair<std::string, std::string>{"abcd", " ef"}},
        {"12.5 x", std::pair<std::string, std::string>{"12.5", " x"}},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{text(c.text), 0, 0};
        bool ok = run("frontCtoken_0", args);
        ASSERT_EQ(ok, c.split.has_value()) << c.text;
        if (ok) {
            EXPECT_EQ(utf8(args[1]), c.split->first) << c.text;
            EXPECT_EQ(utf8(args[2]), c.split->second) << c.text;
        }
    }
}

// Two attribute lists joined, front first, by the rules and, in the optimized build, in C++.
TEST_F(Attributes, AttributeListsJoinedFrontFirst) {
    // The three leaves are of different kinds, so the printed result shows the order as well as
    // the number of items.
    const Value a = leaf(synt::adjective, "新"), b = leaf(synt::noun, "書"), c = leaf(synt::comma, ",");
    struct Case {
        Value front;
        Value back;
        const char* whole;
    } cases[] = {
        {list({}), list({}), "[]"},
        {list({a}), list({}), R"([adjective("新")])"},
        {list({}), list({b, c}), R"([noun("書"),comma(",")])"},
        {list({a, b}), list({c}), R"([adjective("新"),noun("書"),comma(",")])"},
    };
    for (const std::string version : {"", "/native"}) {
        // A reference build runs only the plain name; the "/native" round is passed over there.
        if (reference_build && !version.empty()) continue;
        for (const Case& k : cases) {
            std::vector<Value> args{k.front, k.back, 0};
            ASSERT_TRUE(run("append" + version, args)) << version << " " << k.whole;
            EXPECT_EQ(show(t_synt_list, args[2]), k.whole) << version;
        }
    }
}

// A postposition attribute and an adjective phrase are adjective phrases; nothing else is. By the
// rules and, in the optimized build, in C++.
TEST_F(Attributes, WhatCountsAsAnAdjectivePhrase) {
    // The true and false cases share this noun group, so they differ only in the node and in the
    // leaf beside the group. 上 counts as a preposition and not as a noun, though the text is the
    // same.
    const Value nouns = node(synt::np2s, {list({leaf(synt::noun, "桌子")}), leaf(synt::function, "")});
    struct Case {
        Value item;
        bool phrase;
    } cases[] = {
        {node(synt::adj_ph, {nouns, leaf(synt::preposition, "上")}), true},
        {node(synt::adj_phrase, {leaf(synt::preposition, "在"), nouns, leaf(synt::noun, "")}), true},
        {node(synt::adj_ph, {nouns, leaf(synt::noun, "上")}), false},
        {node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, "大")}), false},
        {leaf(synt::adjective, "大"), false},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{c.item};
            // The predicate has no output slot: its success or failure is the whole answer.
            EXPECT_EQ(run("is_adj_phrase" + version, args), c.phrase)
                << version << " " << show(t_synt, c.item);
        }
    }
}

// The first relative clause taken out of the attributes, with a second one behind a conjunction or
// beside it (then joined by " and"); the other attributes stay in their order. By the rules and,
// in the optimized build, in C++.
TEST_F(Attributes, RelativeClausesTakenOutOfTheAttributes) {
    // This hides the fixture's clause within the test. Plain leaves fill the five places, since
    // only the outer shape of a relative clause matters here, and the verb tells one clause from
    // another in the printed lists.
    auto clause = [&](const char* verb) {
        return node(synt::adj_ph,
                    {node(synt::sub_clause,
                          {leaf(synt::noun, ""),
                           leaf(synt::noun, ""),
                           leaf(synt::noun, ""),
                           leaf(synt::verb, verb),
                           leaf(synt::noun, "")}),
                     leaf(synt::function, "")});
    };
    const Value c1 = clause("寫"), c2 = clause("讀"), k = leaf(synt::conjunction, "和"),
                a = leaf(synt::adjective, "新");
    struct Case {
        Value attributes;
        std::vector<Value> rest;
        std::vector<Value> clauses;  // the " and" joiner written as 0
    } cases[] = {
        {list({}), {}, {}},
        {list({a}), {a}, {}},
        {list({a, c1, k, c2, a}), {a, a}, {c1, k, c2}},
        {list({c1, c2, k}), {k}, {c1, 0, c2}},
        {list({a, c1, k}), {a, k}, {c1}},
        {list({c1, a, c2}), {a, c2}, {c1}},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{c.attributes, 0, 0};
            // The trace adds the version and the input list to any failure below, as the checks
            // themselves carry no message.
            SCOPED_TRACE(version + " " + show(t_synt_list, c.attributes));
            ASSERT_TRUE(run("fetch_clause_adj" + version, args));
            std::vector<Value> clauses;
            // The table marks the added joiner with 0, which is replaced here by the same
            // conjunction leaf the predicate is expected to make.
            for (Value item : c.clauses)
                clauses.push_back(item != 0 ? item : leaf(synt::conjunction, " and"));
            EXPECT_EQ(show(t_synt_list, args[1]), show(t_synt_list, build_list(memory, c.rest)));
            EXPECT_EQ(show(t_synt_list, args[2]), show(t_synt_list, build_list(memory, clauses)));
        }
    }
}

// The counts of attributes before and behind the noun: the side that Which names becomes 1, the
// other keeps its count; any other Which gives none. By the rules and, in the optimized build, in
// C++.
TEST_F(Attributes, AttributeCountsByTheirSide) {
    struct Case {
        std::int32_t which;
        std::optional<std::pair<std::int32_t, std::int32_t>> counts;
    } cases[] = {{0, std::pair{1, 7}}, {1, std::pair{5, 1}}, {2, std::nullopt}, {-1, std::nullopt}};
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            // The counts 5 and 7 differ from each other and from 1, so a swapped or wrongly kept
            // side shows up. Which 0 gives 1 and 7, and Which 1 gives 5 and 1.
            std::vector<Value> args{static_cast<Value>(c.which), 5, 7, 0, 0};
            ASSERT_EQ(run("form_flag" + version, args), c.counts.has_value()) << version << " " << c.which;
            // After an expected failure there are no counts to compare, so the output slots are
            // not read.
            if (!c.counts) continue;
            EXPECT_EQ(static_cast<std::int32_t>(args[3]), c.counts->first) << version << " " << c.which;
            EXPECT_EQ(static_cast<std::int32_t>(args[4]), c.counts->second) << version << " " << c.which;
        }
    }
}

}  // namespace
}  // namespace talmo
