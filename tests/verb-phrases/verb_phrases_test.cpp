// The active verb phrases over facts that each case sets up: the cut at the object mark, the
// place of the adverbs, comparatives, predicatives, and whole phrases with one or two objects.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fact_reads.h"
#include "tests/word-forms/generation_fixture.h"

namespace talmo {
extern const Program verb_phrases_program;

namespace natives::bCET2 {
// Declared here so that a case can call the quick versions directly and see whether they settle a
// group. Bit i of given tells that argument i is an input: the calls below pass 0b001, one tree in
// and two places for results.
bool get_pre_advs_quick(Machine& m, Value* args, std::uint32_t given);
bool get_verbs_advs_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace natives::bCET2

namespace {

using testing::GenerationFixture;

// Shared facts and small builders of syntax trees for the cases below. A case builds a tree, calls
// one relation by name and compares the English or the printed trees; facts that concern one case
// are added inside it.
class VerbPhrases : public GenerationFixture {
protected:
    VerbPhrases() : GenerationFixture(verb_phrases_program) {
        // word, English
        for (auto [word, english] : {std::pair{"書", "book"},
                                     {"他", "him"},
                                     {"房子", "house"},
                                     {"桌子", "table"},
                                     {"天亮", "daybreak"},
                                     {"這裡", "here"}})
            fact(f_is_noun, {word, english});
        // The "~" in a meaning marks where the object goes. 需要 and 放 have one, so their English is
        // cut around the object; the others take the object after the whole verb.
        for (auto [word, english] : {std::pair{"需要", "need ~ inevitably"},
                                     {"看", "read"},
                                     {"睡", "sleep"},
                                     {"售", "sell"},
                                     {"放", "put ~ on"},
                                     {"叫", "call"}})
            fact(f_is_verb, {word, english});
        for (auto [word, english] : {std::pair{"也", "also"},
                                     {"已經", "already"},
                                     {"仍", "still"},
                                     {"常", "often"},
                                     {"最晚", "at the latest"},
                                     {"快", "quickly"}})
            fact(f_is_adverb, {word, english});
        // Letters that replaced_by_dic_0 searches one at a time: 常 has both d and e. 也, 已經 and 最晚
        // have no letters, so every such test on them fails.
        fact(f_adv_property0, {"常", "de"});
        fact(f_adv_property0, {"快", "h"});
        fact(f_adv_property0, {"仍", "x"});
        fact(f_is_adjective, {"高", "tall"});
        fact(f_is_adjective, {"大", "big"});
        fact(f_is_conj, {"和", "and"});
        fact(f_is_conj, {"自從", "since"});
        fact(f_is_conj, {"為了", "in order to"});
        fact(f_is_conj, {"以免", "lest"});
        // 她 is the one subject for which the frame's change_form0_0 adds an s, so agreement cases
        // use her.
        fact(f_is_noun, {"她", "she"});
        // The entries with 了 are the past forms that the frame's tran_verbs_0 looks up under the
        // head verb followed by 了.
        for (auto [word, english] : {std::pair{"走", "go"},
                                     {"走了", "went"},
                                     {"成為", "become"},
                                     {"成為了", "became"},
                                     {"發現", "found"}})
            fact(f_is_verb, {word, english});
    }

    // An adverb list with nothing in it, for the places of a verb phrase where a list node must
    // stand even without adverbs.
    Value none() { return node(synt::advs, {list({})}); }
    Value advs(std::initializer_list<Value> items) { return node(synt::advs, {list(items)}); }
    Value adverb(std::string_view word) { return leaf(synt::adverb, word); }
    // A noun phrase without attributes. Its role is "object" even where it stands in a subject;
    // there the enclosing np2s carries the role "subject".
    Value np(std::string_view head) {
        return node(synt::phrase,
                    {node(synt::noun_phrase,
                          {node(synt::adjs, {list({}), leaf(synt::modify, "")}), leaf(synt::noun, head)}),
                     leaf(synt::function, "object")});
    }
    Value group(std::initializer_list<Value> items) {
        return node(synt::np2s, {list(items), leaf(synt::function, "object")});
    }
    // The preposition is given in English because the frame copies it into the text, while the
    // noun is looked up by its Chinese word.
    Value prep(std::string_view word, std::string_view noun) {
        return node(synt::adv_p,
                    {leaf(synt::preposition, word), group({np(noun)}), leaf(synt::preposition, "")});
    }
    // The head is given apart from the items and not derived from them. The two must agree, since
    // the frame takes the English from the head and reads the items just for a leading 了.
    Value verbs(std::initializer_list<Value> items, std::string_view head) {
        return node(synt::verbs, {list(items), text(head)});
    }
    Value simple_verbs(std::string_view verb) { return verbs({leaf(synt::verb, verb)}, verb); }
    // Its items are adv nodes, each pairing an adverb, phrase or clause with the word it modifies,
    // or bare comma leaves between them.
    Value adverbial(std::initializer_list<Value> items) { return node(synt::adverbial, {list(items)}); }
    Value predicate(Value vp) { return node(synt::phrase, {vp, leaf(synt::function, "predicate")}); }
    // A predicative with a single adjective, without adverbs of degree.
    Value adjective(std::string_view word) {
        return node(synt::predicative,
                    {node(synt::adjs,
                          {list({node(synt::adj_ph, {none(), leaf(synt::adjective, word)})}),
                           leaf(synt::modify, "")})});
    }

    // Translates one phrase with an empty verb and form. A failed call gives no value, which
    // differs from empty English. The default subject matters: with both subject and form empty,
    // the frame's tran_verbs_0 would write "reads" for "read".
    std::optional<std::string> english(Value phrase, std::string_view subject = "他",
                                       std::string_view prefix = "") {
        return text_of("tran_phrase_0", {phrase, text(subject), text(""), text(""), text(prefix)});
    }
    // Before and After of get_pre_advs, printed.
    std::pair<std::string, std::string> split(Value items) {
        // The zeros are places for the two results. A failure is returned as the word "fails",
        // which no printed tree equals, so it shows up in the comparison.
        std::vector<Value> args{items, 0, 0};
        if (!run("get_pre_advs", args)) return {"fails", ""};
        return {show(t_synt, args[1]), show(t_synt, args[2])};
    }
};

// get_2parts_eng receives a text and the prefix already written before the verb, and gives what
// stands before and after the mark.
TEST_F(VerbPhrases, ObjectMarkIsAWholeCharacterAfterThePrefix) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* front;
        const char* rest;
    };
    // The first mark after the prefix is the one that counts: with "take ~ home" as prefix, the
    // cut falls after "need " and the prefix stays in the front part. Later marks stay in the
    // rest, as in "b~c". Without a mark the whole text is the front and the rest is empty. A
    // prefix that the text does not begin with, such as "take" before "read ~ it", has no
    // influence.
    const Case cases[] = {
        {"need ~ inevitably", "", "need ", " inevitably"},
        {"a~b~c", "", "a", "b~c"},
        {"no mark", "", "no mark", ""},
        // 外 and 年 end in the byte of "~".
        {"外 need ~ it", "", "外 need ", " it"},
        {"年外", "", "年外", ""},
        {"take ~ home need ~ it", "take ~ home", "take ~ home need ", " it"},
        {"take ~ home read", "take ~ home", "take ~ home read", ""},
        {"read ~ it", "take", "read ", " it"},
        {"~", "", "", ""},
    };
    // The optimized build cuts it in C++ at every call from a rule.
    for (const std::string version : {"", "/native"}) {
        // The suffix "/native" names the C++ version of a relation. The reference build has the
        // rules alone, so there the loop runs just the plain name.
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            // Built anew for each call, so that results left by one version cannot pass for those
            // of the next.
            std::vector<Value> args{text(c.text), text(c.prefix), 0, 0};
            ASSERT_TRUE(run("get_2parts_eng" + version, args)) << version << " " << c.text;
            EXPECT_EQ(utf8(args[2]), c.front) << version << " " << c.text;
            EXPECT_EQ(utf8(args[3]), c.rest) << version << " " << c.text;
        }
    }
}

// Whether a list holds an item equal to the one given, by the rules and, in the optimized build,
// in C++.
TEST_F(VerbPhrases, ListHoldsAnEqualItem) {
    // One word in two classes: the noun 書 and the verb 書 must not count as equal. The items asked
    // for are built separately from those in the list, and the last case nests them, so the
    // comparison has to go down into the children.
    const Value a = leaf(synt::noun, "書"), b = leaf(synt::verb, "書");
    struct Case {
        Value item;
        Value list;
        bool held;
    } cases[] = {
        {leaf(synt::noun, "書"), list({b, a}), true},
        {leaf(synt::noun, "書"), list({b}), false},
        {a, list({}), false},
        {node(synt::adj_ph, {a, b}), list({a, node(synt::adj_ph, {leaf(synt::noun, "書"), b})}), true},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{c.item, c.list};
            const Program& program = machine.program();
            // Stays negative when no relation fits, and the assertion below then stops the case
            // before the machine is given a wrong index.
            std::int32_t relation = -1;
            // A lookup by name alone could return the other relation called member. Module and
            // mask are compared as well; 0b11 means that both the item and the list are inputs,
            // which makes the call a pure test.
            for (std::uint32_t r = 0; r < program.relation_count; ++r) {
                // Of the two relations of that name, the one whose item is given.
                if (program.relations[r].name == "member" + version &&
                    program.relations[r].module == std::string_view("bCET2") &&
                    program.relations[r].given_mask == 0b11)
                    relation = static_cast<std::int32_t>(r);
            }
            ASSERT_GE(relation, 0) << "bCET2::member" << version;
            EXPECT_EQ(machine.run(relation, args), c.held) << version << " " << show(t_synt, c.item);
        }
    }
}

// A list split before the item that a given tail follows, by the rules and, in the optimized
// build, in C++: the front and the item, or none where no tail of the list is the one given.
TEST_F(VerbPhrases, ListSplitBeforeTheItemThatTheTailFollows) {
    // Three leaves that differ in class and word, so the printed front and item show exactly where
    // the list was cut.
    const Value a = leaf(synt::noun, "一"), b = leaf(synt::verb, "二"), c = leaf(synt::adverb, "三");
    // With the list 一 二 三 and the tail [三], the item is 二 and the front [一]. With an empty tail
    // the last item is taken. [一] begins the list 一 二 but does not end it, so that call fails, and
    // so does an empty list, which has no item to give.
    struct Case {
        Value whole;
        Value rest;
        const char* front;  // none: the call fails
        const char* item;
    } cases[] = {
        {list({a, b, c}), list({}), R"([noun("一"),verb("二")])", R"(adverb("三"))"},
        {list({a, b, c}), list({c}), R"([noun("一")])", R"(verb("二"))"},
        {list({a, b, c}), list({leaf(synt::verb, "二"), leaf(synt::adverb, "三")}), "[]", R"(noun("一"))"},
        {list({a}), list({}), "[]", R"(noun("一"))"},
        {list({a, b}), list({a}), nullptr, nullptr},
        {list({}), list({}), nullptr, nullptr},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& k : cases) {
            // The front and the item are results, the tail and the whole list are inputs: append
            // is run backwards here.
            std::vector<Value> args{0, 0, k.rest, k.whole};
            SCOPED_TRACE(version + " " + show(t_synt_list, k.whole) + " " + show(t_synt_list, k.rest));
            ASSERT_EQ(run("append" + version, args), k.front != nullptr);
            // After a failure the result places hold nothing to compare.
            if (k.front == nullptr) continue;
            EXPECT_EQ(show(t_synt_list, args[0]), k.front);
            EXPECT_EQ(show(t_synt, args[1]), k.item);
        }
    }
}

TEST_F(VerbPhrases, PreVerbalAdverbsSplitIntoVerbGroupAndAfter) {
    // A time phrase of this kind leaves the verb group for the place after the verb.
    Value until = prep("until", "天亮");
    Value late = prep("at", "天亮");
    // With nothing to divide, both results are empty adverb lists and the call still succeeds.
    EXPECT_EQ(split(none()), std::pair(show(t_synt, none()), show(t_synt, none())));
    // 也 stays in the first result, the verb group's, and the phrase goes to the second.
    EXPECT_EQ(split(advs({adverb("也"), until})),
              std::pair(show(t_synt, advs({adverb("也")})), show(t_synt, advs({until}))));
    // The reordering brings 已經 before the phrase.
    EXPECT_EQ(split(advs({until, adverb("已經")})),
              std::pair(show(t_synt, advs({adverb("已經")})), show(t_synt, advs({until}))));
    // 最晚 goes along with the phrase it stands before, in the same order, while 仍 comes forward
    // from behind them and stays with the verb.
    EXPECT_EQ(split(advs({adverb("最晚"), late, adverb("仍")})),
              std::pair(show(t_synt, advs({adverb("仍")})), show(t_synt, advs({adverb("最晚"), late}))));
    // 常 (feature e) gives way to the adverb after it.
    EXPECT_EQ(split(advs({adverb("常"), adverb("也")})),
              std::pair(show(t_synt, advs({adverb("也")})), show(t_synt, advs({adverb("常")}))));
    // The comma left at the head of the rest is dropped.
    EXPECT_EQ(split(advs({adverb("也"), leaf(synt::comma, ","), late})),
              std::pair(show(t_synt, advs({adverb("也")})), show(t_synt, advs({late}))));
}

// The result begins with a blank like the other English pieces. Two words may share a comparative,
// as 短 and 矮 do. For 胖 the call fails and gives no text at all.
TEST_F(VerbPhrases, ComparativesOfSizeAndWeight) {
    EXPECT_EQ(text_of("add_er", {text("短")}), " shorter");
    EXPECT_EQ(text_of("add_er", {text("矮")}), " shorter");
    EXPECT_EQ(text_of("add_er", {text("淺")}), " shallower");
    EXPECT_EQ(text_of("add_er", {text("胖")}), std::nullopt);
}

TEST_F(VerbPhrases, PredicativesInTurn) {
    // The text grows item by item from the prefix: " is", " is tall", " is tall and", " is tall
    // and big". The conjunction is an item of the list like the adjectives.
    Value items = list({adjective("高"), leaf(synt::conjunction, "和"), adjective("大")});
    EXPECT_EQ(text_of("tran_pds", {items, text(""), text(" is")}), " is tall and big");
    // An empty list gives back the prefix, even when a comparison word is passed.
    EXPECT_EQ(text_of("tran_pds", {list({}), text("更"), text(" is")}), " is");
    // A place as predicate: an adj_phrase with 在 and a noun group stands where the adjective
    // phrase would.
    Value here = node(
        synt::predicative,
        {node(
            synt::adjs,
            {list({node(synt::adj_phrase,
                        {leaf(synt::preposition, "在"), group({np("這裡")}), leaf(synt::preposition, "")})}),
             leaf(synt::modify, "")})});
    // 在 leaves no word of its own in the English; " here" comes from the noun's fact.
    EXPECT_EQ(text_of("tran_pds", {list({here}), text(""), text(" is")}), " is here");
}

TEST_F(VerbPhrases, OneObjectAroundTheMark) {
    Value mark = predicate(node(synt::vp1, {none(), simple_verbs("需要"), group({np("書")}), adverbial({})}));
    // The cut leaves " need " before the mark and " inevitably" after it. The object brings its
    // own leading blank, " book", hence the two blanks in the middle.
    EXPECT_EQ(english(mark), " need  book inevitably");
    Value plain = predicate(node(synt::vp1, {none(), simple_verbs("看"), group({np("書")}), adverbial({})}));
    // Without a mark the object simply follows the verb.
    EXPECT_EQ(english(plain), " read book");
    // A "~" of the prefix, or a byte of a Chinese character, is no mark of this verb.
    EXPECT_EQ(english(plain, "他", "x ~ y"), "x ~ y read book");
    // 外 ends in the byte of "~", so a search by single bytes would take the prefix itself for a
    // marked verb.
    EXPECT_EQ(english(plain, "他", "外"), "外 read book");
}

// 分 成 三 組: " into" comes with an object that the noun phrases count as plural, an attribute
// of quantity included.
TEST_F(VerbPhrases, DivideIntoAPluralObject) {
    fact(f_is_verb, {"分", "divide"});
    fact(f_is_noun, {"組", "groups"});
    fact(f_is_adjective, {"三", "three"});
    // The letter c is what is_plural looks for in the first attribute of a single phrase.
    fact(f_adj_property0, {"三", "c"});
    fact(f_is_adjective, {"新", "new"});
    // Gives 組 one attribute. The English noun is "groups" in both uses, so the attribute's letter
    // is the sole difference between the cases with 三 and 新.
    auto with_attribute = [&](std::string_view adjective_word) {
        Value attribute =
            node(synt::adj_ph, {node(synt::advs1, {list({})}), leaf(synt::adjective, adjective_word)});
        return node(
            synt::phrase,
            {node(synt::noun_phrase,
                  {node(synt::adjs, {list({attribute}), leaf(synt::modify, "")}), leaf(synt::noun, "組")}),
             leaf(synt::function, "object")});
    };
    auto divide = [&](Value object) {
        return english(predicate(node(synt::vp1, {none(), simple_verbs("分"), object, adverbial({})})));
    };
    // 三 has the letter c and makes its one phrase plural. 書 和 組 is plural by its number of items,
    // though the frame writes its first noun alone, hence "book". 新 has no letters, so its phrase
    // counts as singular and " into" stays away.
    const std::pair<Value, const char*> cases[] = {
        {group({with_attribute("三")}), " divide into groups"},
        {group({np("書"), leaf(synt::conjunction, "和"), np("組")}), " divide into book"},
        {group({with_attribute("新")}), " divide groups"},
    };
    for (const auto& [object, expected] : cases) EXPECT_EQ(divide(object), expected) << expected;
}

TEST_F(VerbPhrases, AdverbsAfterTheObject) {
    // 快 stands in no verb group; 也 does.
    Value vp = predicate(
        node(synt::vp1,
             {advs({adverb("也"), adverb("快")}), simple_verbs("看"), group({np("書")}), adverbial({})}));
    // The verb group gives " also read", the object " book", and the adverb set aside comes last.
    EXPECT_EQ(english(vp), " also read book quickly");
}

TEST_F(VerbPhrases, NegatedUntilBecomesEvenTo) {
    Value until = advs({prep("until", "天亮")});
    // 不 is what turns "until" into "even to". No "not" or "will" appears in either result because
    // the frame's tran_verbs_0 writes the head's meaning and leaves these auxiliaries out.
    Value negated = verbs({leaf(synt::auxiliary, "不"), leaf(synt::verb, "睡")}, "睡");
    Value future = verbs({leaf(synt::auxiliary, "會"), leaf(synt::verb, "睡")}, "睡");
    EXPECT_EQ(english(predicate(node(synt::vp0, {until, negated, adverbial({})}))),
              " sleep even to daybreak");
    EXPECT_EQ(english(predicate(node(synt::vp0, {until, future, adverbial({})}))), " sleep until daybreak");
}

TEST_F(VerbPhrases, AdverbOfFeatureHNextToTheVerb) {
    // The adverbial lists the time phrase first and 快 second. 快 has the letter h and is taken out
    // of that order, to stand right after the verb.
    Value vp = predicate(node(synt::vp0,
                              {none(),
                               simple_verbs("睡"),
                               adverbial({node(synt::adv, {prep("at", "天亮"), leaf(synt::modify, "睡")}),
                                          node(synt::adv, {adverb("快"), leaf(synt::modify, "睡")})})}));
    EXPECT_EQ(english(vp), " sleep quickly at daybreak");
}

// A verb whose English ends in a preposition has, without an object, nothing for it to govern;
// where what follows opens with the same preposition, the verb's gives way: "wait for a long
// time". It stays before another word, before a word that merely begins with its letters, after
// a particle that is no preposition, before an object, in an adjective clause, whose head noun
// is its object, and in the passive, whose subject is.
TEST_F(VerbPhrases, VerbWithoutAnObjectGivesItsPrepositionToTheSameOne) {
    // Meanings that end in a preposition, and "give in", whose last word is a particle.
    for (auto [word, english] : {std::pair{"等", "wait for"},
                                 {"聽", "listen to"},
                                 {"望", "look at"},
                                 {"同意", "agree with"},
                                 {"談", "talk about"},
                                 {"符合", "conform to"},
                                 {"讓步", "give in"}})
        fact(f_is_verb, {word, english});
    // Most of these open with a preposition of their own. "forever" has merely the letters of
    // "for" at its start and tests that whole words are compared.
    for (auto [word, english] : {std::pair{"很久", "for a long time"},
                                 {"約一小時", "about an hour"},
                                 {"永遠", "forever"},
                                 {"最後", "in the end"}})
        fact(f_is_adverb, {word, english});
    for (auto [word, english] :
         {std::pair{"三小時", "three hours"}, {"結尾", "the end"}, {"門口", "the door"}})
        fact(f_is_noun, {word, english});
    // An adjective whose English opens with "to", for the verb 符合, "conform to", before a
    // predicative.
    fact(f_is_adjective, {"字面", "to the letter"});
    // Pairs the adverbial item with the verb it modifies, as the tree of an adverbial requires.
    auto item = [&](Value adverbial_item, std::string_view verb) {
        return node(synt::adv, {adverbial_item, leaf(synt::modify, verb)});
    };
    auto without_object = [&](std::string_view verb, Value adverbial_item) {
        return predicate(
            node(synt::vp0, {none(), simple_verbs(verb), adverbial({item(adverbial_item, verb)})}));
    };
    // The 被 among the auxiliaries is what makes this vp0 a passive; its adverbial is the same as
    // in the first case below.
    const Value passive = predicate(node(synt::vp0,
                                         {none(),
                                          verbs({leaf(synt::auxiliary, "被"), leaf(synt::verb, "等")}, "等"),
                                          adverbial({item(adverb("很久"), "等")})}));
    // The same verb and adverbial as a vp1. The object stands between the two prepositions, so
    // both are written.
    const Value with_object = predicate(node(
        synt::vp1, {none(), simple_verbs("等"), group({np("他")}), adverbial({item(adverb("很久"), "等")})}));
    // A verb with a predicative list instead of an object. What follows the verb here is an
    // adjective's English, not an adverbial.
    const Value copula = predicate(
        node(synt::vp_pd, {none(), simple_verbs("符合"), list({adjective("字面")}), adverbial({})}));
    // The verb gives " wait for" and the adverbial " for a long time": the same word meets at the
    // joint, and one of the two goes. With "at the door" the words differ and both stay. The form
    // decides too: the phrase that loses a "for" as a finite verb keeps both under "adj_clause".
    struct Case {
        Value phrase;
        const char* form;
        const char* expected;
    } cases[] = {
        // The same preposition after the verb: one is written.
        {without_object("等", adverb("很久")), "", " wait for a long time"},
        {without_object("等", prep("for", "三小時")), "", " wait for three hours"},
        {without_object("聽", prep("to", "結尾")), "", " listen to the end"},
        {without_object("望", prep("at", "門口")), "", " look at the door"},
        {without_object("同意", prep("with", "他")), "", " agree with him"},
        {without_object("談", adverb("約一小時")), "infinitive", " talk about an hour"},
        {copula, "", " conform to the letter"},
        // Nothing doubled: the English as it was.
        {without_object("等", prep("at", "門口")), "", " wait for at the door"},
        {without_object("等", adverb("永遠")), "", " wait for forever"},
        {without_object("讓步", adverb("最後")), "", " give in in the end"},
        {with_object, "", " wait for him for a long time"},
        {without_object("等", adverb("很久")), "adj_clause", " wait for for a long time"},
        {passive, "", " wait for for a long time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text_of("tran_phrase_0", {c.phrase, text("我"), text(""), text(c.form), text("")}),
                  c.expected);
    }
}

TEST_F(VerbPhrases, TwoObjectsInTheirOrder) {
    // A bare phrase with the role "indirect object". The rules tell a receiver of this shape from
    // one inside an np2s list, as the last check shows.
    Value receiver =
        node(synt::phrase,
             {node(synt::noun_phrase,
                   {node(synt::adjs, {list({}), leaf(synt::modify, "")}), leaf(synt::noun, "他")}),
              leaf(synt::function, "indirect object")});
    auto vp2 = [&](std::string_view verb, Value indirect, std::string_view direct) {
        return predicate(
            node(synt::vp2, {none(), simple_verbs(verb), indirect, group({np(direct)}), adverbial({})}));
    };
    // 售 puts the thing sold first and adds " to" before the receiver.
    EXPECT_EQ(english(vp2("售", receiver, "房子"), "我"), " sell house to him");
    // The meaning "put ~ on" is cut at its mark: " put ", then the direct object " book", then "
    // on" and the receiver. The blank before the mark and the one of " book" make two.
    EXPECT_EQ(english(vp2("放", receiver, "書"), "我"), " put  book on him");
    // 叫 has neither mark nor " to": the receiver comes first and the name follows it.
    EXPECT_EQ(english(vp2("叫", receiver, "書"), "我"), " call him book");
    // A receiver in a list: the verb group is not cut, and 售 takes no " to".
    EXPECT_EQ(english(vp2("售", group({np("他")}), "房子"), "我"), " sell him house");
}

TEST_F(VerbPhrases, ObjectAndItsComplement) {
    for (auto [word, english] : {std::pair{"使", "make"}, {"讓", "let"}, {"請", "ask"}})
        fact(f_is_verb, {word, english});
    // Builds subject 我, the verb, the object 他 and a complement, which may be an adjective group
    // or a whole verb phrase.
    auto causative = [&](std::string_view verb, Value complement) {
        return english(
            predicate(node(
                synt::vp_oc,
                {none(), simple_verbs(verb), group({np("他")}), node(synt::complex_object, {complement})})),
            "我");
    };
    Value tall =
        node(synt::adjs,
             {list({node(synt::adj_ph, {none(), leaf(synt::adjective, "高")})}), leaf(synt::modify, "")});
    // The items may put an auxiliary before the verb, while the head remains 走, so the English
    // verb is "go" in each use.
    auto going = [&](std::initializer_list<Value> items) {
        return predicate(node(synt::vp0, {none(), verbs(items, "走"), adverbial({})}));
    };
    EXPECT_EQ(causative("使", tall), " make him tall");
    // make, let and have take the bare infinitive; any other verb " to".
    EXPECT_EQ(causative("讓", going({leaf(synt::verb, "走")})), " let him go");
    // The pair with 讓 above differs in the verb alone, so the " to" here comes from the choice of
    // verb and not from the complement.
    EXPECT_EQ(causative("請", going({leaf(synt::verb, "走")})), " ask him to go");
    // 不要 brings " not to " with it, even after let, which otherwise takes the bare infinitive. Its
    // closing blank and the leading blank of " go" give the two blanks.
    EXPECT_EQ(causative("讓", going({leaf(synt::auxiliary, "不要"), leaf(synt::verb, "走")})),
              " let him not to  go");
}

TEST_F(VerbPhrases, SinceClauseInTheSimplePast) {
    // Builds 自從 她 ... 以來 around a verb and wraps the clause as the single item of an adverbial.
    auto since = [&](std::string_view verb) {
        Value verb_part = predicate(node(synt::vp0, {none(), simple_verbs(verb), adverbial({})}));
        Value subject = node(synt::np2s, {list({np("她")}), leaf(synt::function, "subject")});
        // The order of the children is fixed: conjunction, adverbial, subject, verb part, and the
        // word that closes the clause.
        Value clause = node(synt::adv_clause,
                            {leaf(synt::conjunction, "自從"),
                             adverbial({}),
                             subject,
                             verb_part,
                             leaf(synt::preposition, "以來")});
        return adverbial({node(synt::adv, {clause, leaf(synt::modify, "")})});
    };
    // The past comes from the fact for 走了: change_to_past_0 puts 了 before the verb and
    // tran_verbs_0 looks up "went" under the joined word. 以來 adds no word, and the clause closes
    // with a comma.
    EXPECT_EQ(text_of("tran_adverbial_0", {since("走"), text(""), text("")}), " since she went,");
    // An English that begins with "be" keeps the finite verb part.
    EXPECT_EQ(text_of("tran_adverbial_0", {since("成為"), text(""), text("")}), " since she become,");
}

TEST_F(VerbPhrases, PassivePurposeKeepsItsNegation) {
    // Builds an infinitive of purpose over a passive, with the auxiliary as the one place where
    // the negation may stand.
    auto purpose = [&](std::string_view conjunction, std::string_view auxiliary) {
        Value group = verbs(
            {leaf(synt::auxiliary, auxiliary), adverb(""), leaf(synt::verb, "發現"), adverb("")}, "發現");
        // Here the passive is a node of its own, with 被 as its first child and not among the
        // auxiliaries of the verb group. The group therefore has room for 不.
        Value passive =
            node(synt::passive_voice, {leaf(synt::auxiliary, "被"), none(), group, adverbial({})});
        Value clause = node(synt::vp2s, {list({predicate(passive)}), text("predicate")});
        Value item = node(synt::infinitive, {leaf(synt::conjunction, conjunction), clause});
        // The comma after the item is a leaf of the adverbial, and it closes each expected text.
        return adverbial({node(synt::adv, {item, leaf(synt::modify, "")}), leaf(synt::comma, ",")});
    };
    // "in order to" ends in " to", so the negation goes in front of that word: "in order", " not
    // to", " be found". 發現 is recorded as "found", the form that "be" needs.
    EXPECT_EQ(text_of("tran_adverbial_0", {purpose("為了", "不"), text(""), text("x")}),
              "x in order not to be found,");
    // The same tree without 不 leaves the conjunction's meaning whole.
    EXPECT_EQ(text_of("tran_adverbial_0", {purpose("為了", ""), text(""), text("x")}),
              "x in order to be found,");
    // A meaning that does not end in " to" gives way to the bare marker.
    EXPECT_EQ(text_of("tran_adverbial_0", {purpose("以免", "不"), text(""), text("x")}),
              "x not to be found,");
}

TEST_F(VerbPhrases, AdverbialItemsInTurn) {
    // A comma between two items is attached to the text before it without a blank, and the next
    // item brings its own.
    Value items = adverbial({node(synt::adv, {adverb("快"), leaf(synt::modify, "")}),
                             leaf(synt::comma, ","),
                             node(synt::adv, {prep("at", "天亮"), leaf(synt::modify, "")})});
    EXPECT_EQ(text_of("tran_adverbial_0", {items, text(""), text("x")}), "x quickly, at daybreak");
    // No items: the prefix comes back as it was.
    EXPECT_EQ(text_of("tran_adverbial_0", {adverbial({}), text(""), text("x")}), "x");
    // An adverbial that holds nothing but a full-width comma fails, where the ASCII comma above is
    // written as part of the text.
    EXPECT_EQ(text_of("tran_adverbial_0", {adverbial({leaf(synt::comma, "，")}), text(""), text("x")}),
              std::nullopt);
}

TEST_F(VerbPhrases, NounClausesOfQuestionWordsAndConjunctions) {
    Value she = node(synt::np2s, {list({np("她")}), leaf(synt::function, "subject")});
    // A subject group with an empty list: the clause has no subject of its own, yet the node must
    // be there.
    Value nobody = node(synt::np2s, {list({}), leaf(synt::function, "subject")});
    // All clauses here share one shape, so the cases differ in conjunction, subject and predicate
    // alone.
    auto clause = [&](std::string_view conjunction, Value subject, Value predicate) {
        return node(synt::sub_clause,
                    {leaf(synt::conjunction, conjunction),
                     adverbial({}),
                     subject,
                     predicate,
                     leaf(synt::preposition, "")});
    };
    // Asks for the clause as a noun, with no head noun and "x" as the text before it, which shows
    // where blanks are added.
    auto noun_clause = [&](Value c) {
        return text_of("tran_sub_clause_0", {c, text("noun"), text(""), text("x")});
    };
    Value go = predicate(node(synt::vp0, {none(), simple_verbs("走"), adverbial({})}));
    // The same verb phrase inside a list of predicates. The clauses with a subject take this list,
    // while the one with 如何 takes the bare phrase.
    Value going = node(synt::vp2s, {list({go}), text("predicator")});
    // The conjunction's meaning stands apart from the text before it.
    fact(f_is_conj, {"因為", "because"});
    // Each part brings its own leading blank. The verb stays "go" after "she" because the frame's
    // tran_verbs_0 adds no s for a subject that is given.
    EXPECT_EQ(noun_clause(clause("因為", she, going)), "x because she go");
    // 如何 走: the root form after "how to".
    fact(f_is_conj, {"如何", "how"});
    // With no subject, " to" joins the question word to the verb.
    EXPECT_EQ(noun_clause(clause("如何", nobody, go)), "x how to go");
    // The adverbial of 誰的's verb phrase is written once.
    fact(f_is_adjective, {"誰的", "whose"});
    // The question word is an attribute inside the object, not the clause's conjunction, so the
    // rule has to find it within the verb phrase.
    Value whose_book =
        node(synt::phrase,
             {node(synt::noun_phrase,
                   {node(synt::adjs,
                         {list({node(synt::adj_ph,
                                     {node(synt::advs1, {list({})}), leaf(synt::adjective, "誰的")})}),
                          leaf(synt::modify, "書")}),
                    leaf(synt::noun, "書")}),
              leaf(synt::function, "object")});
    // The adverb 快 modifies the verb and stands in the verb phrase's own adverbial. Since the
    // object moves ahead of the subject, this adverbial has to be written apart from it.
    Value read = predicate(node(synt::vp1,
                                {none(),
                                 simple_verbs("看"),
                                 group({whose_book}),
                                 adverbial({node(synt::adv, {adverb("快"), leaf(synt::modify, "看")})})}));
    // The object comes before the subject and verb, and "quickly" follows once. "whose" is absent
    // because the frame writes a noun phrase as its head noun alone.
    EXPECT_EQ(noun_clause(clause("", she, node(synt::vp2s, {list({read}), text("predicator")}))),
              "x book she read quickly");
    // The clause that succeeded as a noun fails under a kind that no rule knows, so the kind is
    // really tested.
    EXPECT_EQ(text_of("tran_sub_clause_0", {clause("因為", she, going), text("other"), text(""), text("x")}),
              std::nullopt);
}

// A bare verb whose meaning the head noun's letters pick is inflected for the clause's own subject,
// not for the head: she buys, I buy.
TEST_F(VerbPhrases, AVerbThatTheHeadPicksAgreesWithTheClauseSubject) {
    // 買 has no is_verb fact, so its English can come from this entry alone. The entry's letter g
    // meets the g recorded for the head noun 書 in the next fact.
    fact(f_vt_property, {text("買"), text("buy"), text(""), text(""), text("g"), text(""), words({})});
    fact(f_noun_property0, {"書", "g"});
    fact(f_is_noun, {"我", "I"});
    // The frame reads the English of the empty conjunction from a fact.
    fact(f_is_conj, {"", "that"});
    // An adjective clause closed by 的, with the subject as the only part that varies.
    auto clause_of = [&](std::string_view subject) {
        Value buy = predicate(node(synt::vp0,
                                   {advs({adverb(""), adverb("")}),
                                    verbs({leaf(synt::verb, "買"), adverb("")}, "買"),
                                    adverbial({})}));
        return node(synt::sub_clause,
                    {leaf(synt::conjunction, ""),
                     leaf(synt::modify, "Noun"),
                     node(synt::np2s, {list({np(subject)}), leaf(synt::function, "subject")}),
                     buy,
                     leaf(synt::preposition, "的")});
    };
    // Agreement follows the subject inside the clause: the head noun 書 is the same both times, yet
    // 她 gives "buys" and 我 gives "buy".
    for (auto [subject, english] : {std::pair{"她", "x that she buys"}, {"我", "x that I buy"}})
        EXPECT_EQ(
            text_of("tran_sub_clause_0", {clause_of(subject), text("adjective"), text("書"), text("x")}),
            english)
            << subject;
}

// The adverb placement's quick versions settle a group with no adverbs to move as the rules do,
// with their reads (none), and leave the rules every group whose shape they would work on.
TEST_F(VerbPhrases, AVerbGroupWithNoAdverbsToMoveIsTheRulesGroup) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Value go = leaf(synt::verb, "走");
    const Value will = leaf(synt::auxiliary, "會");
    // One group per line with the answer expected of its quick version: true where it gives the
    // result itself, false where it declines and leaves the group to the rules.
    const struct Case {
        const char* relation;
        NativeFn version;
        Value given;
        // For get_verbs_advs, the declined groups have an adverb, or an adverb list even if empty,
        // directly before the verb leaf. The same adverb before an auxiliary or at the end of the
        // items does not hinder the quick version.
        bool settled;
    } cases[] = {
        {"get_pre_advs", natives::bCET2::get_pre_advs_quick, none(), true},
        {"get_pre_advs", natives::bCET2::get_pre_advs_quick, advs({adverb("也")}), false},
        {"get_pre_advs", natives::bCET2::get_pre_advs_quick, node(synt::advs1, {list({})}), false},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, simple_verbs("走"), true},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({will, go}, "走"), true},
        {"get_verbs_advs",
         natives::bCET2::get_verbs_advs_quick,
         verbs({will, none(), adverb("也")}, "走"),
         true},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({adverb("常"), will}, "會"), true},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({adverb("常")}, ""), true},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({}, ""), true},
        {"get_verbs_advs",
         natives::bCET2::get_verbs_advs_quick,
         verbs({will, advs({adverb("也")}), go}, "走"),
         false},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({will, none(), go}, "走"), false},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({adverb("常"), go}, "走"), false},
        {"get_verbs_advs", natives::bCET2::get_verbs_advs_quick, verbs({adverb("也"), go}, "走"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + show(t_synt, c.given));
        // Clears the record of which fact kinds were read, so that the next reading covers this
        // one call.
        facts.reset_stamps();
        std::vector<Value> quick{c.given, 0, 0};
        // The mask 0b001 marks the tree as the one input; the two places after it receive the
        // results.
        EXPECT_EQ(c.version(machine, quick.data(), 0b001), c.settled);
        // A version that declines promises nothing about its result places, so neither they nor
        // its reads are compared.
        if (!c.settled) continue;
        // Must be taken before the stamps are reset for the rules, or the reads of the quick call
        // would be lost.
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        facts.reset_stamps();
        std::vector<Value> rules{c.given, 0, 0};
        ASSERT_TRUE(run(c.relation, rules));
        // Equal trees are not enough: both ways must also have consulted the same kinds of facts.
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
        EXPECT_EQ(show(t_synt, quick[1]), show(t_synt, rules[1]));
        EXPECT_EQ(show(t_synt, quick[2]), show(t_synt, rules[2]));
    }
}

// Small tests of the verb phrase, by their rules and, in the optimized build, in C++: the
// construction of a form, the comparison of the adverbs, a leading comma dropped, and an
// attribute on a participle phrase.
TEST_F(VerbPhrases, SmallVerbPhraseTestsInCppAreTheRules) {
    // 比 is the preposition that get_compare_flag answers with 更; the phrase with 在 has the same
    // shape and shows that the word decides.
    const Value than = node(
        synt::adv_p, {leaf(synt::preposition, "比"), leaf(synt::noun, "他"), leaf(synt::preposition, "")});
    const Value at = node(
        synt::adv_p, {leaf(synt::preposition, "在"), leaf(synt::noun, "家"), leaf(synt::preposition, "")});
    const Value participle = node(synt::participle_np, {leaf(synt::verb, "走"), leaf(synt::noun, "人")});
    // Its group begins with a participle phrase, which is what long_np asks for.
    const Value on_participles = node(synt::adj_phrase,
                                      {leaf(synt::preposition, "對"),
                                       node(synt::np2s, {list({participle}), leaf(synt::function, "")}),
                                       leaf(synt::noun, "")});
    // The participle phrase comes second here, after a noun, and long_np then fails: the first
    // item of the group decides.
    const Value on_nouns =
        node(synt::adj_phrase,
             {leaf(synt::preposition, "對"),
              node(synt::np2s, {list({leaf(synt::noun, "人"), participle}), leaf(synt::function, "")}),
              leaf(synt::noun, "")});
    const Value comma = leaf(synt::comma, ",");
    // Lists are searched past their first item where that matters: get_compare_flag finds 比 behind
    // 在, and long_np finds its phrase behind an adverbial one. omit_comma looks at the head alone,
    // so a leading "^" protects the comma after it. An advs1 node in place of advs makes
    // get_compare_flag fail, while an empty advs list gives the empty word.
    struct Case {
        const char* relation;
        std::vector<Value> inputs;
        std::optional<std::string> output;  // shown; none: the call fails
    } cases[] = {
        {"get_vp0_attr", {text("adj_clause")}, R"("vp1")"},
        {"get_vp0_attr", {text("predicator")}, R"("vp0")"},
        {"get_compare_flag", {node(synt::advs, {list({at, than})})}, R"("更")"},
        {"get_compare_flag", {node(synt::advs, {list({at})})}, R"("")"},
        {"get_compare_flag", {node(synt::advs, {list({})})}, R"("")"},
        {"get_compare_flag", {node(synt::advs1, {list({than})})}, std::nullopt},
        {"omit_comma", {list({comma, leaf(synt::noun, "書")})}, R"([noun("書")])"},
        {"omit_comma", {list({leaf(synt::comma, "^"), comma})}, R"([comma("^"),comma(",")])"},
        {"omit_comma", {list({})}, "[]"},
        {"long_np", {list({at, on_participles})}, ""},
        {"long_np", {list({on_nouns})}, std::nullopt},
        {"long_np", {list({})}, std::nullopt},
    };
    const Program& program = machine.program();
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args = c.inputs;
            // long_np is a pure test without a result place. The other relations get one extra
            // argument at the end for their result.
            const bool produces = c.relation != std::string_view("long_np");
            if (produces) args.push_back(0);
            // The distance from the start of the array is the case's index, which tells apart
            // cases of the same relation.
            SCOPED_TRACE(c.relation + version + ", case " + std::to_string(&c - cases));
            // An output of "" still means success, as for long_np; a failure is expected only
            // where no output is given.
            ASSERT_EQ(run(c.relation + version, args), c.output.has_value());
            if (!c.output || !produces) continue;
            // The plain name is enough here, since it is just the declared type of the last
            // argument that is needed to print the result.
            const std::int32_t relation = program.find(c.relation);
            ASSERT_GE(relation, 0);
            EXPECT_EQ(show(program.relations[relation].types[args.size() - 1], args.back()), *c.output);
        }
    }
}

}  // namespace
}  // namespace talmo
