// The later attribute readings over dictionary facts that each case sets up: each case gives
// every reading in the order found, the closing reading without attributes last.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "tools/common/codepage.h"

namespace talmo {
// The rules under test, in which the relation "answers" is looked up by name. A case's facts go
// into the fact store and its words into a list in working memory; the machine then runs the
// relation, and the terms it collects are printed and compared as text. English that the rules
// make for a new word is not in those terms and is looked up in the fact store afterwards.
extern const Program relative_attributes_program;

namespace {

// One dictionary fact. All arguments are text, numbers included, with the word first and its
// English or its letters second.
struct Given {
    FactKind kind;
    std::vector<std::string> args;
};

// The English matters only where a rule reads it: the ordinals test passes the number there, as in
// noun("十一", "11").
Given noun(std::string w, std::string english = "n") { return {f_is_noun, {w, english}}; }
// Letters are a fact of their own and do not list the word as a noun: in the range case 北京 has the
// letter L but no is_noun fact.
Given noun_letters(std::string w, std::string l) { return {f_noun_property0, {w, l}}; }
Given adjective(std::string w) { return {f_is_adjective, {w, "adj"}}; }

// The initializer_list members only refer to their elements. The arrays behind them live as long
// as the Reading that is brace-initialized in place, so a copy must not outlive that one.
struct Reading {
    const char* name;
    std::initializer_list<Given> facts;
    std::initializer_list<std::string_view> words;
    const char* role;
    std::vector<std::string> expected;
};

class RelativeAttributes : public ::testing::Test {
protected:
    RelativeAttributes()
        : heap(memory, nullptr), facts(heap), machine(relative_attributes_program, heap, facts) {}

    // The terms hold Big5 bytes, so the UTF-8 literals of this file are converted on the way in
    // and printed terms on the way out. Empty text is the shared empty_text_value, not a new text
    // of length zero.
    Value text(std::string_view utf8) {
        codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
        EXPECT_TRUE(big5.ok()) << utf8;
        return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
    }
    // Gives every reading as a printed UTF-8 term, in the order found. It replaces the dictionary
    // facts of the previous call.
    std::vector<std::string> answers(const Reading& c) {
        // The cases of one test share the fact store. If the letters L of 北京 and 上海 stayed from
        // the first case, the second, which expects no range, would find one.
        facts.clear_section(Section::dicdba);
        for (const Given& fact : c.facts) {
            std::vector<Value> args;
            for (const std::string& arg : fact.args) args.push_back(text(arg));
            facts.add_last(fact.kind, args);
        }
        std::vector<Value> words;
        for (std::string_view w : c.words) words.push_back(text(w));
        // The arguments follow the relation: role, words, and a slot that starts as 0 and is
        // filled with the list of readings.
        std::vector<Value> args{text(c.role), build_list(memory, words), 0};
        std::vector<std::string> out;
        EXPECT_TRUE(machine.run(machine.find("answers"), args));
        // In a cons, argument 0 is the reading and argument 1 the rest of the list; the walk ends
        // at the first value that is not a cons.
        for (Value list = args[2]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            out.push_back(codepage::big5_to_utf8(format_term(heap, t_synt, heap.argument(list, 0))));
        return out;
    }
    // Looks up the English of an adjective, including one the rules added during a run. Call it
    // after answers() and before the next call, which clears the dictionary facts. A word without
    // a fact gives an empty string.
    std::string english_of(std::string_view word) {
        std::string english;
        FactStore::CursorId cursor = facts.open(f_is_adjective, 0, {});
        Value args[2];
        // The loop does not stop at a match, so with several facts for one word the last one
        // counts.
        while (facts.next(cursor, args, false))
            if (codepage::big5_to_utf8(heap.text_view(args[0])) == word)
                english = codepage::big5_to_utf8(heap.text_view(args[1]));
        facts.close(cursor);
        return english;
    }

    // The order of these members matters: each is constructed from the ones above it, and C++
    // initializes members in the order of declaration.
    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;
};

// The closing reading: no attributes, and the words as they are.
std::string none(const std::string& words) {
    // The caller passes the words already printed. Words left over print as noun(...) whatever
    // their class, so 到 and 的 do too; an empty string gives an empty phrase_list.
    return "sentence1(phrase_list([]),phrase_list([" + words + "]))";
}

// Cases that expect only none(...) lack one condition: the letter L on the place names, or the
// role object for 上面 的. In the reading of 該 公司 產品, the closing 的 comes from the rule, as the words
// hold none.
TEST_F(RelativeAttributes, FixedWordAndNounAttributes) {
    const Reading cases[] = {
        {"a range of two place nouns",
         {noun_letters("北京", "L"), noun_letters("上海", "L")},
         {"北京", "到", "上海", "的", "火車"},
         "object",
         {"sentence1(phrase_list([adj_phrase(preposition(\"\"),np2s([phrase(phrase_list([noun(\"北京\"),"
          "preposition(\"到\"),"
          "noun(\"上海\")]),function(\"Preposition Object\"))],function(\"Preposition "
          "Object\")),preposition(\"的\"))]),"
          "phrase_list([noun(\"火車\")]))",
          none("noun(\"北京\"),noun(\"到\"),noun(\"上海\"),noun(\"的\"),noun(\"火車\")")}},
        {"nouns without the letter L are no range",
         {},
         {"北京", "到", "上海", "的", "火車"},
         "object",
         {none("noun(\"北京\"),noun(\"到\"),noun(\"上海\"),noun(\"的\"),noun(\"火車\")")}},
        {"上面 的 only for an object",
         {},
         {"上面", "的", "書"},
         "subject",
         {none("noun(\"上面\"),noun(\"的\"),noun(\"書\")")}},
        // The noun before 之 becomes the head noun after the adjective.
        {"a noun, 之 and an adjective",
         {noun("人"), adjective("初")},
         {"人", "之", "初", "性"},
         "subject",
         {"sentence1(phrase_list([adj_ph(advs1([]),adjective(\"初\"))]),phrase_list([noun(\"人\"),noun("
          "\"性\")]))",
          none("noun(\"人\"),noun(\"之\"),noun(\"初\"),noun(\"性\")")}},
        {"該 and a noun",
         {noun("公司")},
         {"該", "公司", "產品"},
         "object",
         {"sentence1(phrase_list([adj_ph(np2s([phrase(noun_phrase(adjs([adj_ph(advs1([]),adjective(\"該\"))],"
          "modify(\"公司\")),noun(\"公司\")),function(\"Preposition Object\"))],function(\"Preposition "
          "Object\")),"
          "preposition(\"的\"))]),phrase_list([noun(\"產品\")]))",
          none("noun(\"該\"),noun(\"公司\"),noun(\"產品\")")}},
        {"no words at all", {}, {}, "object", {none("")}},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answers(c), c.expected);
    }
}

// The number in brackets takes the English suffix of its number: 1st, 2nd, 3rd, 4th.
TEST_F(RelativeAttributes, BracketedNumbersAreOrdinals) {
    // The number is what the dictionary gives as the noun's English; english is what the rules
    // must store for the bracketed word.
    struct Ordinal {
        const char* word;
        const char* number;
        const char* english;
    };
    // 十一 guards the exception: its number ends in 1 like that of 一, yet it takes 11th, not 11st.
    for (const Ordinal& c : {Ordinal{"一", "1", "1st"},
                             Ordinal{"二", "2", "2nd"},
                             Ordinal{"三", "3", "3rd"},
                             Ordinal{"四", "4", "4th"},
                             Ordinal{"十一", "11", "11th"}}) {
        SCOPED_TRACE(c.word);
        const std::string bracketed = std::string("(") + c.word + ")";
        // The expected list stays empty because the loop checks the answers one by one.
        Reading reading{"", {noun(c.word, c.number)}, {"第", "(", c.word, ")", "條"}, "object", {}};
        std::vector<std::string> got = answers(reading);
        // Two answers are due, the ordinal and the closing reading. The assertion stops the test
        // before got[0] is read from an empty list.
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0],
                  "sentence1(phrase_list([adj_ph(advs1([]),adjective(\"" + bracketed +
                      "\"))]),phrase_list([noun(\"條\")]))");
        // The term shows only the Chinese "(一)", so the suffix can be checked only through the
        // fact stored for that word.
        EXPECT_EQ(english_of(bracketed), c.english);
    }
}

// 和平號 空間站: the craft's name is one adjective, its English the two meanings joined.
TEST_F(RelativeAttributes, CraftNamesBecomeOneAdjective) {
    Reading reading{"",
                    {{f_is_adjective, {"和平號", "Mir"}}, {f_is_adjective, {"空間站", "space station"}}},
                    {"和平號", "空間站", "工作"},
                    "subject",
                    {"sentence1(phrase_list([adj_ph(advs1([]),adjective(\"和平號 "
                     "空間站\"))]),phrase_list([noun(\"工作\")]))",
                     none("noun(\"和平號\"),noun(\"空間站\"),noun(\"工作\")")}};
    EXPECT_EQ(answers(reading), reading.expected);
    // The joined word keeps the space between its parts, so the lookup must spell it with the
    // space as well.
    EXPECT_EQ(english_of("和平號 空間站"), "Mir space station");
}

// Both readings print words that are not in the input, such as 是, so the terms pin down what the
// rules supply as well as what they read. In the second, the English frame stands in the term
// itself, as "which", "putting" and "above everything else" around the noun 農業.
TEST_F(RelativeAttributes, MendedReadings) {
    const Reading cases[] = {
        // 亟待 處理 的 問題: the passive holds the verb read, not a fixed 解決.
        {"亟待 and the verb read",
         {{f_is_verb, {"處理", "handle"}}, noun("問題")},
         {"亟待", "處理", "的", "問題"},
         "object",
         {"sentence1(phrase_list([adj_ph(sub_clause(conjunction(\"\"),modify(\"Noun\"),np2s([],function("
          "\"cls_subject\")),"
          "phrase(passive_voice(auxiliary(\"是\"),advs([adverb(\"亟待\")]),verbs([verb(\"處理\")],\"處理\"),"
          "adverbial([])),"
          "function(\"predicator\")),preposition(\"的\")),modify(\"Noun\"))]),phrase_list([noun(\"問題\")]))",
          none("noun(\"亟待\"),noun(\"處理\"),noun(\"的\"),noun(\"問題\")")}},
        // 以 農業 為主的 經濟: "an economy which is putting agriculture above everything else".
        {"以 … 為主的",
         {noun("農業"), {f_is_adverb, {"為主", "mainly"}}},
         {"以", "農業", "為主", "的", "經濟"},
         "subject",
         {"sentence1(phrase_list([adj_ph(sub_clause(conjunction(\"which\"),modify(\"Noun\"),np2s([],function("
          "\"subject\")),"
          "phrase(vp_pd(advs([]),verbs([verb(\"是\"),adverb(\"\")],\"是\"),[predicative(adjs([adj_phrase("
          "preposition("
          "\"putting\"),np2s([phrase(noun_phrase(adjs([],modify(\"農業\")),noun(\"農業\")),function("
          "\"Preposition Object\"))],"
          "function(\"Preposition "
          "Object\")),preposition(\"\"))],modify(\"object\")))],adverbial([phrase_list([eng(\"above "
          "everything "
          "else\")])])),function(\"cls_predicator\")),preposition(\"的\")),modify(\"Noun\"))]),phrase_list(["
          "noun("
          "\"經濟\")]))",
          none("noun(\"以\"),noun(\"農業\"),noun(\"為主\"),noun(\"的\"),noun(\"經濟\")")}},
    };
    // Each case lists exactly two answers, so a further reading found on the way to the closing
    // one fails it.
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answers(c), c.expected);
    }
}

}  // namespace
}  // namespace talmo
