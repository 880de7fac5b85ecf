// The verb-phrase entry's module over dictionary facts that each case sets up: the subject-verb
// constraint, the closing word of a prepositional phrase, word lists of a letter, question words
// rewritten as "any", the auxiliary before a disposal, and fixed-word readings of the entry.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "tools/common/codepage.h"

namespace talmo {
// The rule program under test. The machine below is built on it, and run() looks up the relations
// of both the module and the test frame in it by name.
extern const Program verb_phrase_entry_program;

namespace {

// One dictionary fact to load for a case. The arguments are written in UTF-8, and given() turns
// each into a Big5 text before storing it, so a kind is usable here only if its arguments can be
// given as texts.
struct Given {
    FactKind kind;
    std::vector<std::string> args;
};

// The letters of a word are one string that is searched byte by byte: "ml" gives the word both m
// and l. The frame's replaced_by_dic_0 asks for one letter at a time, so their order in the string
// does not matter to it.
Given noun_letters(std::string w, std::string l) { return {f_noun_property0, {w, l}}; }
Given verb_letters(std::string w, std::string l) { return {f_vt_property0, {w, l}}; }
Given prep_letters(std::string w, std::string l) { return {f_prep_property0, {w, l}}; }
// The second argument stands where a dictionary entry has its English. It is a filler: the
// expected terms show the Chinese word or an English word of the rules, not this gloss.
Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
Given adjective(std::string w) { return {f_is_adjective, {w, "adj"}}; }
Given adverb(std::string w) { return {f_is_adverb, {w, "adv"}}; }
Given preposition(std::string w) { return {f_is_preposition, {w, "p"}}; }
Given auxiliary(std::string w) { return {f_is_auxiliary, {w, "aux"}}; }

class VerbPhraseEntry : public ::testing::Test {
protected:
    VerbPhraseEntry() : heap(memory, nullptr), facts(heap), machine(verb_phrase_entry_program, heap, facts) {}

    // Sources are UTF-8 while the engine works on Big5 bytes, so each word passes through here. An
    // empty word becomes the shared empty_text_value instead of a new allocation. A failed
    // conversion is reported without stopping the test.
    Value text(std::string_view utf8) {
        codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
        EXPECT_TRUE(big5.ok()) << utf8;
        return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
    }
    // Formats a term by its type and converts it back to UTF-8, so that the expected strings can
    // be written readably in this source.
    std::string show(TypeId type, Value value) {
        return codepage::big5_to_utf8(format_term(heap, type, value));
    }
    // Builds the parser's word list, with each word as an unambiguous single item. Relations of
    // the module that read words directly, such as handle_prep_0 or search_aux, take this form;
    // the gathering relations of the frame take strings() instead.
    Value items(std::initializer_list<std::string_view> words) {
        std::vector<Value> values;
        for (std::string_view w : words) {
            Value item = memory.new_compound(sen::single, 1);
            // The fields of a compound start at index 1 of its words, whereas heap.argument counts
            // them from 0. The same field is therefore words(item)[1] here and argument(item, 0)
            // when read back.
            memory.words(item)[1] = text(w);
            values.push_back(item);
        }
        return build_list(memory, values);
    }
    // A plain list of texts, for the frame's relations declared with In<Strlist>. They turn it
    // into items themselves through plain before calling the module.
    Value strings(std::initializer_list<std::string_view> words) {
        std::vector<Value> values;
        for (std::string_view w : words) values.push_back(text(w));
        return build_list(memory, values);
    }
    // Replaces the facts rather than adding to them: both sections are emptied first, so a case in
    // a loop does not see what the case before it set up. An empty list leaves the two sections
    // empty. The facts go in at the end, so they keep the order in which the case lists them.
    void given(std::initializer_list<Given> list) {
        facts.clear_section(Section::dicdba);
        facts.clear_section(Section::cepwork);
        for (const Given& fact : list) {
            std::vector<Value> args;
            for (const std::string& arg : fact.args) args.push_back(text(arg));
            facts.add_last(fact.kind, args);
        }
    }
    // Calls a relation by name and number of arguments. Output arguments are passed as 0 and read
    // from the same vector afterwards, which is why args is not const and why the callers build a
    // new vector for each call.
    bool run(std::string_view name, std::vector<Value>& args) {
        const Program& program = machine.program();
        // Name and arity must both match, because a wrong number of arguments would otherwise
        // reach the machine. For example, "search_aux" is found only with three arguments.
        for (std::uint32_t i = 0; i < program.relation_count; ++i)
            if (name == program.relations[i].name && program.relations[i].arity == args.size())
                return machine.run(static_cast<std::int32_t>(i), args);
        // A misspelt name is reported as a failure of its own. Returning false alone would let a
        // check such as EXPECT_FALSE(run(...)) pass without running anything.
        ADD_FAILURE() << "no relation " << name;
        return false;
    }

    // These four members are built in the order of declaration, and each later one refers to
    // earlier ones: the heap to the memory, the facts to the heap, the machine to both heap and
    // facts. Moving one up would hand it an object that does not exist yet.
    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;
};

// A subject and a verb, the facts of the case, and whether the pair is accepted.
struct Pairing {
    const char* name;
    // An initializer_list does not own its elements. They live as long as the array of cases that
    // is initialized in place, so a Pairing must not be copied out of that array and kept.
    std::initializer_list<Given> facts;
    const char* subject;
    const char* verb_word;
    bool accepted;
};

// Neighbouring cases differ by one fact, to show which rule decides. 北京 with letter m is refused
// by a verb of letter I, and adding l accepts it. 可能 with 看 of letter m is refused, until 可能 has
// its own list: letter r opens the list and "看;" holds the verb, closed by its semicolon.
TEST_F(VerbPhraseEntry, SubjectConstraintDecidesInRuleOrder) {
    const Pairing cases[] = {
        {"no subject fits any verb", {verb_letters("吃", "A")}, "", "吃", true},
        {"可能 before a verb without m", {}, "可能", "看", false},
        {"可能 before a verb of change", {verb_letters("增加", "m")}, "可能", "增加", true},
        {"可能 before another verb of m", {verb_letters("看", "m")}, "可能", "看", false},
        // The subject's own list of verbs accepts before the later refusals.
        {"可能 with its listed verb",
         {verb_letters("看", "m"),
          noun_letters("可能", "r"),
          {f_noun_property, {"可能", "看;", "r", "", "", "", "", "[]"}}},
         "可能",
         "看",
         true},
        {"等 after a person", {noun_letters("老師", "u")}, "老師", "等", true},
        {"等 after a car", {}, "汽車", "等", true},
        {"等 after a book", {}, "書", "等", false},
        {"a place before a verb of letter I",
         {noun_letters("北京", "m"), verb_letters("想", "I")},
         "北京",
         "想",
         false},
        {"a living place before a verb of letter I",
         {noun_letters("北京", "ml"), verb_letters("想", "I")},
         "北京",
         "想",
         true},
        {"a day before an action", {}, "今天", "吃", false},
        {"a day before 是", {}, "今天", "是", true},
        {"a pair no rule names", {}, "他", "吃", true},
    };
    for (const Pairing& c : cases) {
        SCOPED_TRACE(c.name);
        given(c.facts);
        std::vector<Value> args{text(c.subject), text(c.verb_word)};
        // An expectation and not an assertion, so one wrong pair does not hide the results of the
        // pairs after it.
        EXPECT_EQ(run("subject_constraint_0", args), c.accepted);
    }
}

// The list under letter v on the verb works the opposite way to the list under r on the noun: a
// subject found in it is refused and one outside it is accepted. Here 石頭 is in "石頭;鐵;" and 他 is
// not.
TEST_F(VerbPhraseEntry, VerbListOfLetterVRefusesItsSubjects) {
    given({verb_letters("吃", "v"), {f_vt_property, {"吃", "石頭;鐵;", "v", "", "", "", "[]"}}});
    std::vector<Value> refused{text("石頭"), text("吃")};
    EXPECT_FALSE(run("subject_constraint_0", refused));
    std::vector<Value> accepted{text("他"), text("吃")};
    EXPECT_TRUE(run("subject_constraint_0", accepted));
}

// A semicolon ends a word rather than separating two. "甲;乙;丙" gives 甲 and 乙, and 丙 is lost because
// nothing closes it; "甲;;乙;" keeps the empty word between the two semicolons; "甲" alone gives no
// word.
TEST_F(VerbPhraseEntry, ConstraintListIsTheWordsClosedBySemicolons) {
    struct Listing {
        const char* stored;
        const char* expected;
    };
    for (const Listing& c : {Listing{"甲;乙;丙", "[\"甲\",\"乙\"]"},
                             Listing{"甲;;乙;", "[\"甲\",\"\",\"乙\"]"},
                             Listing{"甲", "[]"},
                             Listing{"", "[]"}}) {
        SCOPED_TRACE(c.stored);
        // Two facts work together: the letters of 書 must contain r, and the property fact stores
        // the list beside that same letter. The other fields are left empty.
        given({noun_letters("書", "r"), {f_noun_property, {"書", c.stored, "r", "", "", "", "", "[]"}}});
        // The letter is passed as a character value, not as a text, and the last 0 is the place
        // for the resulting list.
        std::vector<Value> args{text("書"), text("noun"), 'r', 0};
        ASSERT_TRUE(run("get_cons_list_0", args));
        EXPECT_EQ(show(t_strlist, args[3]), c.expected);
    }
    // A word without the letter has no list, and the call still succeeds.
    given({});
    std::vector<Value> args{text("書"), text("noun"), 'r', 0};
    ASSERT_TRUE(run("get_cons_list_0", args));
    // The result equals that of a stored list with no closed word. A caller sees [] and success in
    // both cases and cannot tell them apart.
    EXPECT_EQ(show(t_strlist, args[3]), "[]");
}

TEST_F(VerbPhraseEntry, ClosingWordOfAPrepositionalPhrase) {
    struct Closing {
        const char* name;
        const char* kind;
        const char* prep;
        std::initializer_list<std::string_view> words;
        // Three outcomes are kept apart: a word is the closing word, "" means the call succeeds
        // without one, and no value means the call must fail. Replacing nullopt by "" would change
        // what the case demands.
        std::optional<std::string> closer;
        std::string rest;
    };
    // What is left matters as much as the closing word. After 比 the particle 的 is consumed
    // although the closing word is "", while after 同 the particle 之 stays among the words left.
    // After 與 the closing word is 有關 and the 的 behind it stays.
    const Closing cases[] = {
        {"的 after a comparison is dropped", "adv", "比", {"的", "高"}, "", "[single(\"高\")]"},
        {"a closing preposition of letter d", "adv", "在", {"上", "跑"}, "上", "[single(\"跑\")]"},
        {"no closing word for an adverbial", "adv", "在", {"跑"}, "", "[single(\"跑\")]"},
        {"像 needs a closing word", "adv", "像", {"跑"}, std::nullopt, ""},
        {"同 leaves the particle to the attribute",
         "adj",
         "同",
         {"之", "書"},
         "",
         "[single(\"之\"),single(\"書\")]"},
        {"同 as an attribute needs a closing word", "adj", "同", {"書"}, std::nullopt, ""},
        {"有關 after 與", "adj", "與", {"有關", "的"}, "有關", "[single(\"的\")]"},
    };
    for (const Closing& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two facts serve all the cases: 上 closes a phrase because it is a preposition
        // and has letter d. The words 的, 之 and 有關 have no facts and are recognized by the rules
        // themselves.
        given({preposition("上"), prep_letters("上", "d")});
        std::vector<Value> args{text(c.kind), text(c.prep), 0, items(c.words), 0};
        bool ok = run("handle_prep_0", args);
        // This must stop the test on a mismatch, because the lines below read the closing word and
        // the outputs, which exist only after a success.
        ASSERT_EQ(ok, c.closer.has_value());
        if (!ok) continue;
        EXPECT_EQ(codepage::big5_to_utf8(heap.text_view(args[2])), *c.closer);
        EXPECT_EQ(show(t_senlist, args[4]), c.rest);
    }
}

// The position of 什麼 decides its English: as the last word it is a noun of its own and becomes
// "anything", before 書 it qualifies that noun and becomes "any". 哪一本 becomes "any" as well, here
// without a 都 after it. No dictionary fact is needed for any of this.
TEST_F(VerbPhraseEntry, QuestionWordsBecomeAny) {
    given({});
    std::vector<Value> last{items({"做", "什麼"}), 0};
    ASSERT_TRUE(run("change_senlist", last));
    EXPECT_EQ(show(t_senlist, last[1]), "[single(\"做\"),single(\"anything\")]");
    std::vector<Value> before{items({"什麼", "書", "都"}), 0};
    ASSERT_TRUE(run("change_senlist", before));
    EXPECT_EQ(show(t_senlist, before[1]), "[single(\"any\"),single(\"書\"),single(\"都\")]");
    std::vector<Value> which{items({"哪一本", "書"}), 0};
    ASSERT_TRUE(run("change_senlist", which));
    EXPECT_EQ(show(t_senlist, which[1]), "[single(\"any\"),single(\"書\")]");
}

TEST_F(VerbPhraseEntry, AuxiliaryBeforeADisposalIsTakenOut) {
    given({auxiliary("會")});
    std::vector<Value> found{items({"他", "正", "會", "把", "書"}), 0, 0};
    ASSERT_TRUE(run("search_aux", found));
    EXPECT_EQ(codepage::big5_to_utf8(heap.text_view(found[1])), "會");
    // The word 正 before the auxiliary goes out together with it: five words come in and three
    // remain, although the auxiliary returned is 會 alone.
    EXPECT_EQ(show(t_senlist, found[2]), "[single(\"他\"),single(\"把\"),single(\"書\")]");
    // 將 is the auxiliary only when a disposal word follows later.
    std::vector<Value> jiang{items({"將", "把", "書"}), 0, 0};
    // No fact makes 將 an auxiliary here; the rules know the word and accept it because 把 follows.
    // The words left are not checked in this case.
    ASSERT_TRUE(run("search_aux", jiang));
    EXPECT_EQ(codepage::big5_to_utf8(heap.text_view(jiang[1])), "將");
    std::vector<Value> lone{items({"將", "書"}), 0, 0};
    EXPECT_FALSE(run("search_aux", lone));
    // The search stops at the end of the phrase.
    std::vector<Value> none{items({"他", ",", "會"}), 0, 0};
    // 會 does have its auxiliary fact, so it is the comma before it that makes this call fail.
    EXPECT_FALSE(run("search_aux", none));
}

TEST_F(VerbPhraseEntry, FixedWordReadingsOfTheEntry) {
    struct Reading {
        const char* name;
        std::initializer_list<Given> facts;
        std::initializer_list<std::string_view> words;
        const char* subject;
        // All the readings in the order in which they are found. An empty vector means that the
        // entry has no reading, not that the gathering call fails.
        std::vector<std::string> expected;
    };
    // The reading shared by the fixed phrases that mean 是 plus an adjective. The percent sign
    // marks the place of the English adjective.
    const std::string copula_adjective =
        "phrase(vp_pd(advs([]),verbs([verb(\"是\"),adverb(\"\")],\"是\"),[predicative(adjs([adj_ph(advs1([]),"
        "adjective(\"%\"))],"
        "modify(\"object\")))],adverbial([])),function(\"predicator\"))";
    // Works on a copy, so the pattern keeps its mark for the next case. It replaces the first mark
    // found and relies on the pattern having one: with("right") puts right inside
    // adjective("...").
    auto with = [&](const std::string& english) {
        std::string s = copula_adjective;
        s.replace(s.find('%'), 1, english);
        return s;
    };
    // The 越 cases expect exactly one reading each, with the verb between the two 越 as the head and
    // the adjective in the adverbial. 還 算 可以 and 對 come without facts, so the rules match the
    // words themselves; the verb returned is 是, which does not occur in the input. With 了 after
    // it, 對 gives no reading.
    const Reading cases[] = {
        {"越 V 越 adjective",
         {verb("走"), adjective("快")},
         {"越", "走", "越", "快"},
         "他",
         {"sentence2(phrase(vp0(advs([]),verbs([verb(\"走\"),adverb(\"\")],\"走\"),adverbial([phrase_list(["
          "eng(\"more and "
          "more \"),adjective(\"快\")])])),function(\"predicator\")),verb(\"走\"),phrase_list([]))"}},
        // 好 is refused as the growing adverb and read as the adjective.
        {"越 V 越 好",
         {verb("長"), adverb("好"), adjective("好")},
         {"越", "長", "越", "好"},
         "",
         {"sentence2(phrase(vp0(advs([]),verbs([verb(\"長\"),adverb(\"\")],\"長\"),adverbial([phrase_list(["
          "eng(\"more and "
          "more \"),adjective(\"好\")])])),function(\"predicator\")),verb(\"長\"),phrase_list([]))"}},
        {"還 可以",
         {},
         {"還", "算", "可以"},
         "",
         {"sentence2(" + with("not bad") + ",verb(\"是\"),phrase_list([]))"}},
        {"a lone 對", {}, {"對"}, "", {"sentence2(" + with("right") + ",verb(\"是\"),phrase_list([]))"}},
        {"對 before more words", {}, {"對", "了"}, "", {}},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.name);
        given(c.facts);
        std::vector<Value> args{text(c.subject), text("predicator"), strings(c.words), 0};
        // The gathering relation succeeds even when there is nothing to gather, so this also holds
        // for the case that expects no reading.
        ASSERT_TRUE(run("answers", args));
        std::vector<std::string> got;
        // A list is a chain of cons cells, with the item as argument 0 and the remaining list as
        // argument 1. The walk ends at the first value that is not a cons, so an empty list gives
        // no pass at all.
        for (Value list = args[3]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            got.push_back(show(t_synt, heap.argument(list, 0)));
        // Comparing whole vectors checks the number and the order too, so a reading found twice
        // fails the case just as a wrong one does.
        EXPECT_EQ(got, c.expected);
    }
}

// The noun phrase of one noun N in Role, as the frame reads it.
std::string np(const std::string& noun_word, const std::string& role) {
    // The noun appears twice, as the head and as what the empty adjectives modify, and the role
    // appears twice, on the phrase and on the list around it. This is the form that the frame's
    // one_noun_list builds, so the two must change together.
    return "np2s([phrase(noun_phrase(adjs([],modify(\"" + noun_word + "\")),noun(\"" + noun_word +
           "\")),function(\"" + role + "\"))],function(\"" + role + "\"))";
}

TEST_F(VerbPhraseEntry, ConstructionsOfTheEntry) {
    struct Construction {
        const char* name;
        std::initializer_list<Given> facts;
        std::initializer_list<std::string_view> words;
        const char* subject;
        std::vector<std::string> expected;
    };
    // Watch the verb returned beside the phrase. In the comparison with 沒有 the verb group is
    // headed by 是, yet the verb returned and the word modified by the "than" phrase are both 沒有.
    // That comparison also needs letter u on both nouns: 書 lacks it, so the same words give no
    // reading. In the range, 從 needs no fact while 到 has its preposition fact.
    const Construction cases[] = {
        // 把 書 交給 他: "hand the book to him".
        {"把 X 交給 Y",
         {{f_is_noun, {"書", "book"}}, {f_is_noun, {"他", "he"}}, verb("交給")},
         {"把", "書", "交給", "他"},
         "我",
         {"sentence2(phrase(vp1(advs([]),verbs([auxiliary(\"\"),advs([]),verb(\"交給\"),adverb(\"\")],"
          "\"交給\")," +
          np("書", "object") + ",adverbial([adv(adv_p(preposition(\"to\")," + np("他", "Preposition Object") +
          ",preposition(\"\")),modify(\"交給\"))])),function(\"predicator\")),verb(\"交給\"),phrase_list([])"
          ")"}},
        // 我 沒有 他 大: "I am not older than he".
        {"沒有 X 大 between persons",
         {{f_is_noun, {"他", "he"}}, noun_letters("我", "u"), noun_letters("他", "u"), adjective("大")},
         {"沒有", "他", "大"},
         "我",
         {"sentence2(phrase(vp_pd(advs([]),verbs([verb(\"是\"),adverb(\"not\")],\"是\"),[predicative(adjs(["
          "adj_ph(advs([]),"
          "adjective(\"older\"))],function(\"predicative\")))],adverbial([adv(adv_p(preposition(\"than\")," +
          np("他", "Preposition Object") +
          ",preposition(\"\")),modify(\"沒有\"))])),function(\"predicator\")),verb(\"沒有\"),phrase_list([])"
          ")"}},
        {"沒有 X 大 with a thing compared",
         {{f_is_noun, {"書", "book"}}, noun_letters("我", "u"), adjective("大")},
         {"沒有", "書", "大"},
         "我",
         {}},
        // 從 北京 到 上海: "is from Beijing to Shanghai".
        {"由 X 到 Y",
         {{f_is_noun, {"北京", "Beijing"}}, {f_is_noun, {"上海", "Shanghai"}}, preposition("到")},
         {"從", "北京", "到", "上海"},
         "路",
         {"sentence2(phrase(vp_pd(advs([]),verbs([verb(\"是\")],\"是\"),[predicative(adjs([adj_phrase("
          "preposition(\"從\")," +
          np("北京", "Preposition Object") +
          ",preposition(\"\"))],modify(\"subject\"))),predicative(adjs([adj_phrase("
          "preposition(\"到\")," +
          np("上海", "Preposition Object") +
          ",preposition(\"\"))],modify(\"subject\")))],adverbial([])),function(\"predicator\")),verb(\"是\"),"
          "phrase_list([]))"}},
        // 什麼 都 不 吃: "does not eat anything".
        {"什麼 都 不 V",
         {verb("吃")},
         {"什麼", "都", "不", "吃"},
         "他",
         {"sentence2(phrase(vp1(advs([]),verbs([auxiliary(\"不\"),advs([]),verb(\"吃\")],\"吃\")," +
          np("anything", "object") +
          ",adverbial([])),function(\"predicator\")),verb(\"吃\"),phrase_list([]))"}},
    };
    for (const Construction& c : cases) {
        SCOPED_TRACE(c.name);
        given(c.facts);
        std::vector<Value> args{text(c.subject), text("predicator"), strings(c.words), 0};
        ASSERT_TRUE(run("answers", args));
        std::vector<std::string> got;
        for (Value list = args[3]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            got.push_back(show(t_synt, heap.argument(list, 0)));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(VerbPhraseEntry, AdverbialsAfterAPassiveVerb) {
    // Gathers the answers for one verb, each an adverbial with the words it leaves. The check
    // inside is an expectation because the assertions of the test library return from the function
    // without a value, which a lambda that returns a vector does not allow.
    auto collect = [&](std::string_view verb_word, std::initializer_list<std::string_view> words) {
        std::vector<Value> args{text(verb_word), strings(words), 0};
        EXPECT_TRUE(run("passive_answers", args));
        std::vector<std::string> got;
        for (Value list = args[2]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            got.push_back(show(t_synt, heap.argument(list, 0)));
        return got;
    };
    // 經 檢驗 合格: "inspected as qualified".
    given({});
    // The second answer is the empty adverbial that leaves all the words. It closes the expected
    // lists below as well, so a caller can always retry with nothing taken. Words left over are
    // shown as noun("...") whatever their class.
    EXPECT_EQ(collect("檢驗", {"合格"}),
              (std::vector<std::string>{
                  "sentence1(adverbial([adv(adverb(\"as qualified\"),modify(\"檢驗\"))]),phrase_list([]))",
                  "sentence1(adverbial([]),phrase_list([noun(\"合格\")]))"}));
    // 預料 會 增加: the auxiliary goes, or the verb phrase reads it itself. A negating auxiliary
    // is never dropped: only the reading that keeps it remains.
    given({auxiliary("會"), auxiliary("不會"), verb("增加")});
    // The expected purpose clause, in which the auxiliary alone varies. An empty auxiliary is what
    // the frame's vp_0 gives when it finds none before the verb.
    auto purpose = [](const std::string& aux) {
        return "sentence1(adverbial([adv(infinitive(conjunction(\"\"),vp2s([phrase(vp0(advs([]),verbs(["
               "auxiliary(\"" +
               aux +
               "\"),verb(\"增加\")],\"增加\"),adverbial([])),function(\"predicator\"))],\"adv_predicator\")),"
               "modify(\"預料\"))]),"
               "phrase_list([]))";
    };
    // The first reading comes from dropping 會 before the verb phrase is read, so vp_0 finds no
    // auxiliary. In the second, vp_0 gets both words and takes 會 itself. The third takes nothing.
    EXPECT_EQ(
        collect("預料", {"會", "增加"}),
        (std::vector<std::string>{purpose(""),
                                  purpose("會"),
                                  "sentence1(adverbial([]),phrase_list([noun(\"會\"),noun(\"增加\")]))"}));
    // Dropping 不會 would turn the sentence into its opposite, so the reading with an empty
    // auxiliary must be absent here.
    EXPECT_EQ(collect("預料", {"不會", "增加"}),
              (std::vector<std::string>{
                  purpose("不會"), "sentence1(adverbial([]),phrase_list([noun(\"不會\"),noun(\"增加\")]))"}));
}

// The particles after a disposal verb: only 到 or 住 (with or without 了) end the search, so the
// other readings leave the words unchanged on retry as well.
TEST_F(VerbPhraseEntry, ParticleAfterADisposalVerb) {
    struct Case {
        std::initializer_list<std::string_view> words;
        std::vector<std::string> expected;
    };
    auto reading = [](const std::string& particle, const std::string& left) {
        return "sentence1(adverb(\"" + particle + "\"),phrase_list([" + left + "]))";
    };
    // 出來 了 has three answers: 出來 skipped with 了 read, 出來 skipped with nothing read, and nothing
    // taken. In 進 了 門 the particle is read across 進, which stays among the words left. 到 了 家 has a
    // single answer: 到 is consumed, 了 is the particle, and no reading with the words unchanged
    // follows.
    const Case cases[] = {
        {{"了", "書"}, {reading("了", "noun(\"書\")"), reading("", "noun(\"了\"),noun(\"書\")")}},
        {{"出來", "了"},
         {reading("了", ""), reading("", "noun(\"了\")"), reading("", "noun(\"出來\"),noun(\"了\")")}},
        {{"進", "了", "門"},
         {reading("了", "noun(\"進\"),noun(\"門\")"), reading("", "noun(\"進\"),noun(\"了\"),noun(\"門\")")}},
        {{"到", "了", "家"}, {reading("了", "noun(\"家\")")}},
    };
    // Set once for all cases, since the particles are known to the rules and no case brings facts.
    given({});
    for (const Case& c : cases) {
        std::vector<Value> args{text("放"), strings(c.words), 0};
        ASSERT_TRUE(run("particle_answers", args));
        std::vector<std::string> got;
        for (Value list = args[2]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            got.push_back(show(t_synt, heap.argument(list, 0)));
        EXPECT_EQ(got, c.expected) << show(t_senlist, items(c.words));
    }
}

// 也 問 他 能否 來: the adverb 也 stays with 問 and is not repeated inside the whether-clause.
TEST_F(VerbPhraseEntry, WhetherClauseAfterAnIndirectObject) {
    given({verb("來")});
    std::vector<Value> args{text("問"), text("他"), strings({"能否", "來"}), 0};
    ASSERT_TRUE(run("vp2_answers", args));
    std::vector<std::string> got;
    for (Value list = args[3]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        got.push_back(show(t_synt, heap.argument(list, 0)));
    // 能否 is split in two: "whether" becomes the conjunction and "can" the auxiliary of 來. The
    // indirect object 他 becomes the subject of the clause, so the phrase is a vp1 with the clause
    // as its one object.
    EXPECT_EQ(got,
              (std::vector<std::string>{"sentence1(phrase(vp1(advs([adverb(\"也\")]),verbs([verb(\"問\"),"
                                        "adverb(\"\")],\"問\"),np2s([phrase(sub_clause("
                                        "conjunction(\"whether\"),adverbial([]),np2s([phrase(noun_phrase("
                                        "adjs([],modify(\"他\")),noun(\"他\")),"
                                        "function(\"subject\"))],function(\"subject\")),phrase(vp0(advs([]),"
                                        "verbs([auxiliary(\"can\"),advs([]),"
                                        "verb(\"來\"),adverb(\"\")],\"來\"),adverbial([])),function("
                                        "\"predicator\")),preposition(\"\")),function("
                                        "\"object\"))],function(\"object\")),adverbial([])),function("
                                        "\"predicator\")),phrase_list([]))"}));
}

// 問 他 這 是 怎麼 一回 事: "ask him what's the matter"; the fixed object modifies "object".
TEST_F(VerbPhraseEntry, WhatIsTheMatterAfterAnIndirectObject) {
    // No word of the question has a fact, so this reading can come only from the fixed phrase and
    // not from reading 是 or 事 through the dictionary.
    given({});
    std::vector<Value> args{text("問"), text("他"), strings({"這", "是", "怎麼", "一回", "事"}), 0};
    ASSERT_TRUE(run("vp2_answers", args));
    std::vector<std::string> got;
    for (Value list = args[3]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        got.push_back(show(t_synt, heap.argument(list, 0)));
    // Unlike the whether-clause, this keeps 他 as the indirect object in a vp2, and the whole
    // question is one noun with English text.
    EXPECT_EQ(got,
              (std::vector<std::string>{
                  "sentence1(phrase(vp2(advs([adverb(\"也\")]),verbs([verb(\"問\"),adverb(\"\")],\"問\"),"
                  "phrase(noun_phrase(adjs([],modify(\"他\")),noun(\"他\")),function(\"indirect object\")),"
                  "np2s([phrase(noun_phrase(adjs([],modify(\"object\")),noun(\"what's the matter\")),"
                  "function(\"object\"))],function(\"object\")),adverbial([])),function(\"predicator\")),"
                  "phrase_list([]))"}));
}

// 從 早上 一直 ...: a span of time, whether the time noun, 一直 or both mark it, is found once.
TEST_F(VerbPhraseEntry, SpanOfTimeHoldsOnce) {
    // In the first case both marks hold, letter a on 早上 and the word 一直; in the second just 一直
    // does. If each mark counted as a success of its own, the first case would give two answers.
    const struct {
        std::initializer_list<Given> facts;
        std::size_t answers;
    } cases[] = {{{noun_letters("早上", "a")}, 1}, {{}, 1}};
    for (const auto& c : cases) {
        given(c.facts);
        std::vector<Value> args{text("早上"), 0};
        ASSERT_TRUE(run("span_answers", args));
        std::size_t count = 0;
        // The gathered answers are identical terms, one for each success, so their number is all
        // there is to check.
        for (Value list = args[1]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) ++count;
        EXPECT_EQ(count, c.answers);
    }
}

// The last adverb of a verb group's items, by its rules and, in the optimized build, in C++: the
// word of a last adverb, "" for a last verb, and none for no items or another last item.
TEST_F(VerbPhraseEntry, LastAdverbOfTheItems) {
    // Makes a term with one text field, such as adverb("很"). The alternative passed in decides the
    // class of the word.
    auto leaf = [&](Value alternative, std::string_view word) {
        const Value term = memory.new_compound(alternative, 1);
        memory.words(term)[1] = text(word);
        return term;
    };
    const Value very = leaf(synt::adverb, "很");
    const Value good = leaf(synt::verb, "好");
    const Value book = leaf(synt::noun, "書");
    struct Case {
        // The last item alone decides. 很 followed by the verb 好 gives "" even though an adverb
        // stands before it, and 很 followed by the noun 書 fails although 很 alone succeeds.
        std::vector<Value> items;
        const char* word;  // none: the call fails
    } cases[] = {
        {{very}, "很"},
        {{good, leaf(synt::adverb, "了")}, "了"},
        {{very, good}, ""},
        {{good}, ""},
        {{}, nullptr},
        {{book}, nullptr},
        {{very, book}, nullptr},
    };
    for (const Case& c : cases) {
        for (const std::string version : {"", "/native"}) {
            // The reference build runs the rules alone; elsewhere the same cases go through both
            // versions, which must agree on the result and on failure.
            if (reference_build && !version.empty()) continue;
            std::vector<Value> args{build_list(memory, c.items), 0};
            SCOPED_TRACE("last_adverb" + version + " of " + show(t_synt_list, args[0]));
            // Success is compared first, since "" is a valid answer and must not be confused with
            // a call that fails.
            ASSERT_EQ(run("last_adverb" + version, args), c.word != nullptr);
            // Without this test a null word would reach text(), and a string_view cannot be made
            // from a null pointer.
            if (c.word != nullptr) {
                EXPECT_EQ(show(t_text, args[1]), show(t_text, text(c.word)));
            }
        }
    }
}

// The last item of a word list, plain or ambiguous, by the rules and, in the optimized build, in
// C++; none for no words.
TEST_F(VerbPhraseEntry, LastItemOfTheWords) {
    // An ambiguous item whose list of readings is empty. That is enough here, because finding the
    // last item does not depend on what the item holds.
    const Value ambiguous = memory.new_compound(sen::multi, 1);
    memory.words(ambiguous)[1] = nil_value;
    // Joined by hand, since items() makes single items only: the head is the first item of a
    // one-word list, and the tail is a list holding the ambiguous item. The result is 他 followed
    // by multi([]).
    const Value mixed = memory.new_compound(alt_cons, 2);
    memory.words(mixed)[1] = heap.argument(items({"他"}), 0);
    memory.words(mixed)[2] = build_list(memory, std::vector<Value>{ambiguous});
    struct Case {
        Value words;
        const char* last;  // none: the call fails
    } cases[] = {
        {items({"他", "去", "了"}), R"(single("了"))"},
        {items({"書"}), R"(single("書"))"},
        {mixed, "multi([])"},
        {items({}), nullptr},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{c.words, 0};
            SCOPED_TRACE("last" + version + " of " + show(t_senlist, c.words));
            // The empty list must fail in both versions rather than give some default item.
            ASSERT_EQ(run("last" + version, args), c.last != nullptr);
            if (c.last != nullptr) {
                EXPECT_EQ(show(t_sen, args[1]), c.last);
            }
        }
    }
}

}  // namespace
}  // namespace talmo
