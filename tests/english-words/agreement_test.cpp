// Number and agreement that English marks and Chinese does not, through the whole engine and the
// starter dictionary, in both the full analysis (mode b) and the phrase-by-phrase one (mode 0):
// - what is at a place is counted whatever the shape of its count, digits (76人), numerals
//   without a measure word (三十人), a rough count (100多人, 幾百人, 三十多個學生), a span or a
//   measured amount (三十天, 二十公斤, 三百多元), and be agrees with it, said, asked and denied:
//   "there are 76 people here", "are there ...?", "there are not ...", "aren't there ...?";
// - a rough amount of a unit reads as English says it, "more than 300 yuan", after 有, as the
//   object of 花了 and 給, as a subject and before 的, and no unit takes an English plural it
//   lacks ("yuans");
// - a title is one work, whatever its words, and its verb agrees with it: "< our era > calls";
// - a pronoun of several numbered by a count is still several: "we 3 are very good".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

// The English in lower case, one blank between words and one at either end, so that a phrase
// is found as whole words: " there are 76 people here. ".
std::string folded(const std::string& typed, char mode) {
    const std::string english = sweeps::lower(sweeps::typed_english(typed, mode));
    std::string out = " ";
    for (const char ch : english) {
        const bool mark = ch == '.' || ch == ',' || ch == '?' || ch == '!';
        if (mark || ch == ' ') {
            if (out.back() != ' ') out += ' ';
            if (mark) out += std::string(1, ch) + ' ';
        } else {
            out += ch;
        }
    }
    if (out.back() != ' ') out += ' ';
    return out;
}

bool holds(const std::string& text, const std::string& phrase) {
    return text.find(phrase) != std::string::npos;
}

void expect_none(const std::vector<std::string>& failures, std::size_t count) {
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) shown += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << count << " lines are wrong, among them:\n"
                                  << shown;
}

// A count and the English it must keep whole.
struct Count {
    const char* chinese;
    const char* english;
};

TEST(Agreement, ACountOfEveryShapeGivesThereItsNumber) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const char* const places[] = {"這裡", "桌子上", "公園裡", "教室裡", "房間裡"};
    const Count counts[] = {
        {"76人", "76 people"},
        {"三十人", "30 people"},
        {"100多人", "more than 100 people"},
        {"幾百人", "hundreds of people"},
        {"三十多個學生", "more than 30 students"},
        {"三百多元", "more than 300 yuan"},
        {"三十天", "30 days"},
        {"二十公斤", "20 kilograms"},
    };
    // Said, be after "there"; asked, be before it; denied, "not" after be or "n't" on it.
    struct Frame {
        const char* before;
        const char* after;
        const char* be;
    };
    const Frame frames[] = {
        {"有", "。", " there are "},
        {"有", "嗎？", " are there "},
        {"有沒有", "？", " are there "},
        {"沒有", "。", " there are not "},
        {"沒有", "嗎？", " aren't there "},
    };
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const char* place : places)
            for (const Count& thing : counts)
                for (const Frame& frame : frames) {
                    ++count;
                    const std::string sentence =
                        std::string(place) + frame.before + thing.chinese + frame.after;
                    const std::string english = folded(sentence, mode);
                    if (!holds(english, frame.be) || !holds(english, std::string(" ") + thing.english + " "))
                        failures.push_back(sentence + ", mode " + mode + ":" + english);
                }
    // One stays one: "there is 1 person here".
    for (char mode : {'b', '0'}) {
        ++count;
        const std::string english = folded("這裡有1人。", mode);
        if (!holds(english, " there is 1 person ")) failures.push_back(std::string("這裡有1人。:") + english);
    }
    expect_none(failures, count);
}

// A count says its own number, and an attribute of several before it or after it makes it no
// plural again: 三十人很多 "there are a lot of 30 people", 三十人左右很多 "... about 30 people",
// never "peoples".
TEST(Agreement, ACountUnderAnAttributeOfSeveralKeepsItsOwnPlural) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const Count counts[] = {
        {"76人", "76 people"},
        {"三十人", "30 people"},
        {"100多人", "more than 100 people"},
        {"幾百人", "hundreds of people"},
        {"三十人左右", "about 30 people"},
        {"五十人上下", "about 50 people"},
    };
    const char* const frames[] = {"%s很多。", "這裡%s很多。", "很多%s", "所有%s"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Count& thing : counts)
            for (const char* frame : frames) {
                ++count;
                std::string sentence = frame;
                sentence.replace(sentence.find("%s"), 2, thing.chinese);
                const std::string english = folded(sentence, mode);
                if (!holds(english, std::string(" ") + thing.english + " "))
                    failures.push_back(sentence + ", mode " + mode + ":" + english);
            }
    expect_none(failures, count);
}

// A quantity in "of" goes before a demonstrative as before a possessive: 這些人很多 "there are a
// lot of these people", never "these a lot of people"; 新這本書 keeps "this new book".
TEST(Agreement, AQuantityInOfStandsBeforeADemonstrative) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const Count things[] = {{"這些人", "a lot of these people"},
                            {"那些書", "a lot of those books"},
                            {"這些學生", "a lot of these students"}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'}) {
        for (const Count& thing : things)
            for (const char* after : {"很多。", "很多，我很高興。"}) {
                ++count;
                const std::string sentence = thing.chinese + std::string(after);
                const std::string english = folded(sentence, mode);
                if (!holds(english, std::string(" ") + thing.english + " "))
                    failures.push_back(sentence + ", mode " + mode + ":" + english);
            }
        ++count;
        const std::string english = folded("新這本書", mode);
        if (!holds(english, " this new book "))
            failures.push_back(std::string("新這本書, mode ") + mode + ":" + english);
    }
    expect_none(failures, count);
}

// A noun with a clause of its own before 的 is the whole subject of a predicate of one word, and
// the clause stays with the noun: 他寫的書很多 "there are a lot of books that he writes", 我買的東西貴
// "the thing that I buy is expensive", said and after a time word.
TEST(Agreement, ANounWithItsOwnClauseStaysWholeBeforeAPredicateOfOneWord) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    struct Thing {
        const char* chinese;  // a subject, a verb, 的 and the noun
        const char* clause;   // the English clause after "that"
        const char* plural;
        const char* singular;
    };
    const Thing things[] = {
        {"他寫的書", "that he writes", "books", "book"},
        {"我買的東西", "that i buy", "things", "thing"},
        {"她認識的朋友", "that she knows", "friends", "friend"},
        {"他殺的人", "that he kills", "people", "person"},
    };
    struct Predicate {
        const char* chinese;
        bool several;         // the English is "there are ... N that ..."
        const char* english;  // before the plural noun, or after "is"
    };
    const Predicate predicates[] = {
        {"很多", true, "there are a lot of"},
        {"不少", true, "there are many"},
        {"不多", true, "there are not many"},
        {"很少", true, "there are very few"},
        {"太多", true, "there are too many"},
        {"貴", false, "expensive"},
        {"不好", false, "bad"},
    };
    const char* const frames[] = {"%s。", "%s", "今天%s。"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Thing& thing : things)
            for (const Predicate& predicate : predicates)
                for (const char* frame : frames) {
                    ++count;
                    std::string sentence = frame;
                    sentence.replace(sentence.find("%s"), 2, std::string(thing.chinese) + predicate.chinese);
                    const std::string wanted = predicate.several
                                                   ? std::string(" ") + predicate.english + " " +
                                                         thing.plural + " " + thing.clause + " "
                                                   : std::string(" the ") + thing.singular + " " +
                                                         thing.clause + " is " + predicate.english + " ";
                    const std::string english = folded(sentence, mode);
                    if (!holds(english, wanted))
                        failures.push_back(sentence + ", mode " + mode + ":" + english);
                }
    expect_none(failures, count);
}

// Asked with 嗎, a word of quantity after a thing asks whether there are many of it, in both modes:
// 他寫的書很多嗎？ "are there a lot of books that he writes?", never "is the book ... a lot of?" nor
// "there are a lot of books ...?".
TEST(Agreement, AQuestionOnAWordOfQuantityAsksWhetherThereAreMany) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const Count things[] = {
        {"他寫的書", "books that he writes"},
        {"我買的東西", "things that i buy"},
        {"他看的電影", "films that he looks at"},
    };
    const Count quantities[] = {{"很多", "a lot of"}, {"不少", "many"}};
    // An adverb before the word of quantity stays with it; the full analysis asks so.
    const Count with_adverbs[] = {{"不多", "not many"}, {"很少", "very few"}, {"太多", "too many"}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Count& thing : things)
            for (const Count& quantity : quantities) {
                ++count;
                const std::string sentence = std::string(thing.chinese) + quantity.chinese + "嗎？";
                const std::string english = folded(sentence, mode);
                if (!holds(english,
                           std::string(" are there ") + quantity.english + " " + thing.english + " ? "))
                    failures.push_back(sentence + ", mode " + mode + ":" + english);
            }
    for (const Count& thing : things)
        for (const Count& quantity : with_adverbs) {
            ++count;
            const std::string sentence = std::string(thing.chinese) + quantity.chinese + "嗎？";
            const std::string english = folded(sentence, 'b');
            if (!holds(english, std::string(" are there ") + quantity.english + " " + thing.english + " ? "))
                failures.push_back(sentence + ", mode b:" + english);
        }
    expect_none(failures, count);
}

// 不, or an adverb of degree that compares nothing, before a bare 多 or 少 tells how many there are
// of a bare noun, in both modes: 書不多 "there are not many books", 人太少 "there are too few
// people". The 多 of a clock time (五點多) does not, nor, in the full analysis, an adverb that
// compares (越來越多).
TEST(Agreement, AnAdverbBeforeABareWordOfQuantityTellsHowManyThereAre) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const Count nouns[] = {{"書", "books"}, {"人", "people"}};
    const Count quantities[] = {{"不多", "not many"}, {"太多", "too many"}, {"太少", "too few"}};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'}) {
        for (const Count& noun : nouns)
            for (const Count& quantity : quantities)
                for (const char* end : {"", "。"}) {
                    ++count;
                    const std::string sentence = std::string(noun.chinese) + quantity.chinese + end;
                    const std::string english = folded(sentence, mode);
                    if (!holds(english,
                               std::string(" there are ") + quantity.english + " " + noun.english + " "))
                        failures.push_back(sentence + ", mode " + mode + ":" + english);
                }
        struct Other {
            const char* chinese;
            bool both_modes;  // else the full analysis alone keeps it out
        };
        for (const Other& other : {Other{"書越來越多", false}, Other{"五點多嗎？", true}}) {
            if (mode == '0' && !other.both_modes) continue;
            ++count;
            const std::string english = folded(other.chinese, mode);
            if (holds(english, " there are ") || holds(english, " are there "))
                failures.push_back(std::string(other.chinese) + ", mode " + mode + ":" + english);
        }
    }
    expect_none(failures, count);
}

TEST(Agreement, ARoughAmountOfAUnitSaysMoreThanItsCount) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const Count numbers[] = {{"三百", "300"}, {"三十", "30"}, {"十", "10"}, {"兩百", "200"}, {"100", "100"}};
    // Currencies, measures, spans and measure words before a noun, with the English of their count.
    const Count units[] = {
        {"元", "yuan"},
        {"塊錢", "yuan"},
        {"美元", "dollars"},
        {"歐元", "euros"},
        {"日元", "yen"},
        {"英鎊", "pounds"},
        {"公斤", "kilograms"},
        {"公里", "kilometres"},
        {"斤", "jin"},
        {"天", "days"},
        {"個月", "months"},
        {"個小時", "hours"},
        {"個蘋果", "apples"},
        {"本書", "books"},
        {"個學生", "students"},
    };
    const char* const frames[] = {"他有%s。", "他花了%s。", "他給我%s。", "%s很貴。", "這是%s的東西。"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Count& number : numbers)
            for (const Count& unit : units)
                for (const char* frame : frames) {
                    ++count;
                    std::string sentence = frame;
                    sentence.replace(
                        sentence.find("%s"), 2, std::string(number.chinese) + "多" + unit.chinese);
                    const std::string english = folded(sentence, mode);
                    const std::string amount =
                        std::string(" more than ") + number.english + " " + unit.english + " ";
                    if (!holds(english, amount) || holds(english, "yuans") || holds(english, "yens"))
                        failures.push_back(sentence + ", mode " + mode + ":" + english);
                }
    // 幾 counts a unit roughly too, and the unit keeps its English plural: "several yuan",
    // "30-odd yuan".
    const Count few[] = {
        {"幾元", " several yuan "}, {"三十幾元", " 30-odd yuan "}, {"幾公斤", " several kilograms "}};
    for (char mode : {'b', '0'})
        for (const Count& amount : few) {
            ++count;
            const std::string sentence = std::string("他有") + amount.chinese + "。";
            const std::string english = folded(sentence, mode);
            if (!holds(english, amount.english))
                failures.push_back(sentence + ", mode " + mode + ":" + english);
        }
    expect_none(failures, count);
}

TEST(Agreement, ATitleAsSubjectIsOneWork) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    // One noun, an adjective and a noun, two nouns joined, 的 before a noun, a count, a clause.
    const char* const titles[] = {"《時代》",
                                  "《新時代》",
                                  "《我們的時代》",
                                  "《愛的故事》",
                                  "《老的森林》",
                                  "《城市與森林》",
                                  "《三個朋友》",
                                  "《他殺雞》"};
    // The verb after the closing mark: the present of other verbs and be, and after 了.
    const Count verbs[] = {
        {"叫我們努力。", " > calls us "},
        {"有很多故事。", " > has a lot of stories "},
        {"告訴我們一個故事。", " > tells us "},
        {"很長。", " > is very long "},
        {"叫了我們。", " > has called us "},
    };
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const char* title : titles)
            for (const Count& verb : verbs) {
                ++count;
                const std::string sentence = std::string(title) + verb.chinese;
                const std::string english = folded(sentence, mode);
                if (!holds(english, verb.english))
                    failures.push_back(sentence + ", mode " + mode + ":" + english);
            }
    // Asked, the title takes does: "does < our era > call us to work hard?".
    for (char mode : {'b', '0'}) {
        ++count;
        const std::string english = folded("《我們的時代》叫我們努力嗎？", mode);
        if (!holds(english, " does < our era > call us ")) failures.push_back("asked:" + english);
    }
    expect_none(failures, count);
}

// 我們三個很好: the count numbers the pronoun before it, and the predicate agrees with the
// pronoun, said, asked and denied.
TEST(Agreement, APronounOfSeveralWithItsCountTakesAPluralVerb) {
    ASSERT_TRUE(sweeps::shared_starter().opened);
    const Count pronouns[] = {{"我們", "we"}, {"你們", "you"}, {"他們", "they"}};
    const Count counts[] = {{"兩個", "two"}, {"三個", "3"}, {"倆", "two"}, {"十幾個", "10-odd"}};
    const char* const predicates[] = {"很好", "很高興", "不高興", "不好"};
    const char* const ends[] = {"。", "嗎？"};
    std::vector<std::string> failures;
    std::size_t count = 0;
    for (char mode : {'b', '0'})
        for (const Count& pronoun : pronouns)
            for (const Count& number : counts)
                for (const char* predicate : predicates)
                    for (const char* end : ends) {
                        ++count;
                        const std::string sentence =
                            std::string(pronoun.chinese) + number.chinese + predicate + end;
                        const std::string english = folded(sentence, mode);
                        const std::string subject = std::string(" ") + pronoun.english + " " + number.english;
                        if (!holds(english, subject + " are ") || holds(english, " is "))
                            failures.push_back(sentence + ", mode " + mode + ":" + english);
                    }
    expect_none(failures, count);
}

}  // namespace
}  // namespace talmo
