#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/machine/error.h"
#include "engine/machine/letter_cache.h"
#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "tests/support/test_host.h"
#include "tools/common/codepage.h"

namespace talmo {
extern const Program machine_test_program;

namespace {

// "w" and a number: as many distinct words as wanted, the words of the test rules.
std::string numbered_word(int i) {
    std::string word = "w";
    word += std::to_string(i);
    return word;
}

// The list of the first `count` numbered words, the last of them first.
Value numbered_words(WorkingMemory& memory, int count) {
    Value words = nil_value;
    for (int i = 0; i < count; ++i) {
        Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = memory.new_text(numbered_word(i).c_str());
        memory.words(cell)[2] = words;
        words = cell;
    }
    return words;
}

class MachineTest : public ::testing::Test {
public:
    MachineTest() : heap(memory, nullptr), facts(heap), machine(machine_test_program, heap, facts) {}

    // Runs a relation with the given integer or text inputs and returns its outputs.
    bool run(const char* name, std::vector<Value>& args) {
        std::int32_t relation = machine.find(name);
        EXPECT_GE(relation, 0) << name;
        return machine.run(relation, args);
    }

    // The number of the error that running the relation raises; 0 when it raises none.
    int error_of(const char* name, std::vector<Value>& args) {
        try {
            run(name, args);
        } catch (const EngineError& e) {
            return e.number;
        }
        return 0;
    }

    // A list of texts built in working memory, as a caller builds one.
    Value list(std::vector<const char*> words) {
        Value l = nil_value;
        for (auto it = words.rbegin(); it != words.rend(); ++it) {
            Value cell = memory.new_compound(alt_cons, 2);
            memory.words(cell)[1] = memory.new_text(*it);
            memory.words(cell)[2] = l;
            l = cell;
        }
        return l;
    }

    std::vector<std::string> texts(Value list) {
        std::vector<std::string> out;
        while (heap.alternative(list) == alt_cons) {
            out.emplace_back(heap.text(heap.argument(list, 0)));
            list = heap.argument(list, 1);
        }
        return out;
    }

    std::string text_output(const char* name) {
        std::vector<Value> args(1);
        if (!run(name, args)) return "<failed>";
        return heap.text(args[0]);
    }

    // Rules hold their Chinese in BIG5.
    Value big5(const char* utf8) { return memory.new_text(codepage::utf8_to_big5(utf8).bytes); }

    // Patterns of one or two items for pattern_reading, with the readings its rules give, and
    // the rules that give them.
    struct PatternCase {
        Value items;
        std::vector<std::string> readings;
        std::vector<std::uint32_t> rules;
    };
    std::vector<PatternCase> pattern_cases();
    // Word lists for length_reading, in the same way.
    std::vector<PatternCase> length_cases();
    // Phrases and bare words for part_reading, and words for part_word_reading, in the same way.
    std::vector<PatternCase> part_cases();
    std::vector<PatternCase> part_word_cases();
    // A role and words for role_length_reading, with its readings and the rules that give them.
    struct RoleLengthCase {
        const char* role;
        std::vector<const char*> words;
        std::vector<std::string> readings;
        std::vector<std::uint32_t> rules;
    };
    std::vector<RoleLengthCase> role_length_cases();
    // The candidates of keyed calls, from an index whose lists hold rule r as base + step * r.
    void keyed_candidates(RuleIndex& index, std::uint32_t base, std::uint32_t step);

    void add_noun(const char* word, const char* english) {
        Value args[] = {big5(word), memory.new_text(english)};
        facts.add_last(f_is_noun, args);
    }

    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;
};

// A structure of one word: noun(W), verb(W) …
Value synt_with_word(MachineTest& t, Value alternative, Value word) {
    Value tree = t.memory.new_compound(alternative, 1);
    t.memory.words(tree)[1] = word;
    return tree;
}

std::vector<MachineTest::PatternCase> MachineTest::pattern_cases() {
    auto items = [&](std::vector<std::pair<Value, const char*>> trees) {
        std::vector<Value> values;
        for (const auto& [alternative, word] : trees)
            values.push_back(synt_with_word(*this, alternative, big5(word)));
        return build_list(memory, values);
    };
    return {
        {items({{synt::mark, "noun"}}), {"any", "noun mark", "noun or adverb mark", "noun"}, {0, 1, 3, 6}},
        {items({{synt::mark, "verb"}}), {"any", "verb mark", "verb"}, {0, 2, 6}},
        {items({{synt::mark, "adverb"}}),
         {"any", "noun or adverb mark", "adverb mark", "adverb"},
         {0, 3, 5, 6}},
        {items({{synt::mark, "pp"}}), {"any", "pp"}, {0, 6}},
        {items({{synt::noun, "noun"}}), {"any", "the noun noun"}, {0, 4}},
        {items({{synt::noun, "verb"}}), {"any"}, {0}},
        {items({{synt::comma, ","}}), {"any", "comma"}, {0, 7}},
        {items({{synt::comma, "noun"}}), {"any"}, {0}},
        {items({{synt::mark, "np"}, {synt::mark, "noun"}}), {"any", "np", "np mark"}, {0, 6, 8}},
        {items({}), {"any", "none"}, {0, 9}},
    };
}

// A word list of plain words, or with an ambiguous stretch in front.
Value word_list(MachineTest& t, std::vector<const char*> words, bool ambiguous_first = false) {
    Value list = nil_value;
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        Value item = t.memory.new_compound(sen::single, 1);
        t.memory.words(item)[1] = t.big5(*it);
        Value cell = t.memory.new_compound(alt_cons, 2);
        t.memory.words(cell)[1] = item;
        t.memory.words(cell)[2] = list;
        list = cell;
    }
    if (ambiguous_first) {
        Value item = t.memory.new_compound(sen::multi, 1);
        t.memory.words(item)[1] = nil_value;
        Value cell = t.memory.new_compound(alt_cons, 2);
        t.memory.words(cell)[1] = item;
        t.memory.words(cell)[2] = list;
        list = cell;
    }
    return list;
}

// The front list with the back one after it.
template <typename T>
static std::vector<T> with(std::vector<T> front, const std::vector<T>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

std::vector<MachineTest::PatternCase> MachineTest::part_cases() {
    auto phrase = [&](Value alternative, const char* word, const char* role) {
        Value tree = memory.new_compound(synt::phrase, 2);
        Value function = synt_with_word(*this, synt::function, memory.new_text(role));
        memory.words(tree)[1] = synt_with_word(*this, alternative, big5(word));
        memory.words(tree)[2] = function;
        return tree;
    };
    using Texts = std::vector<std::string>;
    const Texts nouns = {"any", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "subject"};
    const Texts verbs = {"any", "v1", "v2", "v3", "v4", "v5", "v6", "v7"};
    return {
        {phrase(synt::noun, "書", "subject"), nouns, {0, 1, 2, 3, 4, 5, 6, 7, 16}},
        {phrase(synt::verb, "走", "object"), verbs, {0, 9, 10, 11, 12, 13, 14, 15, 16}},
        {phrase(synt::adverb, "很", "subject"), {"any", "subject"}, {0, 16}},
        {synt_with_word(*this, synt::noun, big5("書")), {"any", "noun"}, {0, 8}},
        {synt_with_word(*this, synt::verb, big5("走")), {"any"}, {0}},
    };
}

std::vector<MachineTest::PatternCase> MachineTest::part_word_cases() {
    auto word = [&](Value alternative, const char* text) {
        return synt_with_word(*this, alternative, big5(text));
    };
    return {
        {word(synt::noun, "甲"), {"any", "w1", "two", "noun"}, {0, 1, 7, 8}},
        {word(synt::noun, "己"), {"any", "w6", "noun"}, {0, 6, 8}},
        {word(synt::noun, "子"), {"any", "two", "noun"}, {0, 7, 8}},
        {word(synt::noun, "書"), {"any", "noun"}, {0, 8}},
        {word(synt::verb, "甲"), {"any", "verb"}, {0, 9}},
        {word(synt::adverb, "甲"), {"any"}, {0}},
    };
}

std::vector<MachineTest::PatternCase> MachineTest::length_cases() {
    // In the relation's order, the candidates at 1 to 6 name a first word, those at 7 to 12 a
    // second, those at 13 to 18 take two words or more, the one at 19 one word and the one at 20
    // none.
    const std::vector<std::string> two = {"two 1", "two 2", "two 3", "two 4", "two 5", "two 6"};
    const std::vector<std::uint32_t> two_rules = {13, 14, 15, 16, 17, 18};
    return {
        // A first word that a rule names: its rules are sorted by the second word, and those of
        // no second word by the tail, so one word alone tries no rule of two, and a list of words
        // not the rule of none; the group of a second word is not, and the rules of one word and
        // of none stay among the candidates of 乙 子.
        {word_list(*this, {"甲"}), {"any", "first", "one"}, {0, 1, 19}},
        {word_list(*this, {"書"}), {"any", "one"}, {0, 19}},
        {word_list(*this, {"書", "筆"}), with({"any"}, two), with({0}, two_rules)},
        {word_list(*this, {"書", "丑"}), with({"any", "second"}, two), with({0, 8}, two_rules)},
        {word_list(*this, {"書", "筆", "墨"}), with({"any"}, two), with({0}, two_rules)},
        {word_list(*this, {"乙", "子"}),
         with({"any", "first", "second"}, two),
         with({0, 2, 7}, with(two_rules, {19, 20}))},
        {word_list(*this, {}), {"any", "none"}, {0, 20}},
    };
}

std::vector<MachineTest::RoleLengthCase> MachineTest::role_length_cases() {
    // In the relation's order, the candidate at 0 takes any call, those at 1 to 6 name a role,
    // those at 7 to 14 take two words or more, and the one at 15 one word.
    // Only the rules of no role are sorted by the tail: a role's own keep all of them.
    const std::vector<std::string> two = {
        "two 1", "two 2", "two 3", "two 4", "two 5", "two 6", "two 7", "two 8"};
    const std::vector<std::uint32_t> two_rules = {7, 8, 9, 10, 11, 12, 13, 14};
    return {
        {"r1", {"甲", "乙"}, with({"any", "r1"}, two), with({0, 1}, with(two_rules, {15}))},
        {"r6", {"甲"}, {"any", "r6", "one"}, with({0, 6}, with(two_rules, {15}))},
        {"r3", {}, {"any", "r3"}, with({0, 3}, with(two_rules, {15}))},
        {"x", {"甲", "乙"}, with({"any"}, two), with({0}, two_rules)},
        {"x", {"甲", "乙", "丙"}, with({"any"}, two), with({0}, two_rules)},
        {"x", {"甲"}, {"any", "one"}, {0, 15}},
        {"", {}, {"any"}, {0}},
    };
}

// A cache just made knows the letters of no word, in no reading and in none of its slots, and
// none is found as recent for any class; what is kept then is known for that word alone.
TEST(LetterCacheStart, KnowsNothingUntilLettersAreKept) {
    LetterCache cache;
    auto padded = [](int i) {
        std::array<char, 12> text{};
        const std::string word = "w" + std::to_string(i);
        std::copy(word.begin(), word.end(), text.begin());
        return text;
    };
    for (int i = 0; i < 3000; ++i) {
        const auto text = padded(i);
        for (std::uint32_t reading = 0; reading < 3; ++reading) {
            EXPECT_EQ(cache.recent(reading + 1, text.data()), nullptr) << i;
            LetterCache::Entry* entry = cache.entry(reading, LetterCache::Word(text.data()));
            ASSERT_NE(entry, nullptr) << i;
            ASSERT_FALSE(entry->knows_any()) << i << " " << reading;
            // The usual test reads one line of the cache from an entry's start.
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(entry) % 64, 0u) << i;
        }
    }
    const auto kept = padded(7), other = padded(8);
    LetterCache::Letters letters;
    letters.add("abc");
    cache.entry(1, LetterCache::Word(kept.data()))->keep(0, 5, letters);
    const LetterCache::Letters* found = cache.entry(1, LetterCache::Word(kept.data()))->letters(0, 5);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->has('b'));
    EXPECT_FALSE(cache.entry(1, LetterCache::Word(other.data()))->knows_any());
    EXPECT_FALSE(cache.entry(2, LetterCache::Word(kept.data()))->knows_any());

    // Each lookup keeps its own letters and stamp, the first and the later ones alike.
    LetterCache::Entry& entry = *cache.entry(1, LetterCache::Word(kept.data()));
    LetterCache::Letters later;
    later.add("xyz");
    entry.keep(2, 9, later);
    ASSERT_NE(entry.letters(2, 9), nullptr);
    EXPECT_TRUE(entry.letters(2, 9)->has('y'));
    EXPECT_FALSE(entry.letters(2, 9)->has('b'));
    EXPECT_EQ(entry.letters(2, 5), nullptr);
    EXPECT_EQ(entry.letters(1, 9), nullptr);
    ASSERT_NE(entry.letters(0, 5), nullptr);
    EXPECT_FALSE(entry.letters(0, 5)->has('y'));
    EXPECT_EQ(entry.letters_still(2, 11, 10), nullptr);
    ASSERT_NE(entry.letters_still(2, 11, 9), nullptr);
    EXPECT_NE(entry.letters(2, 11), nullptr);
    EXPECT_NE(entry.letters(0, 5), nullptr);
}

// Each rule is known by its own name, whole, and by the file and line it is written at, also
// where rules of several relations follow one another in one file.
TEST(ProgramRules, KnowEachRuleByItsNameFileAndLine) {
    struct Expected {
        const char* relation;
        std::vector<std::string_view> names;
    };
    const Expected cases[] = {
        {"colour", {"red", "green", "blue"}},
        {"turn", {"to the left", "to the right"}},
        {"turned_to", {"turned twice"}},
    };
    std::uint32_t last_line = 0;
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.relation);
        const std::int32_t found = machine_test_program.find(c.relation);
        ASSERT_GE(found, 0);
        const RelationInfo& relation = machine_test_program.relations[found];
        ASSERT_EQ(relation.rule_count, c.names.size());
        for (std::uint32_t i = 0; i < relation.rule_count; ++i) {
            const std::uint32_t rule = relation.first_rule + i;
            EXPECT_EQ(std::string_view(machine_test_program.rule_name(rule)), c.names[i]);
            EXPECT_TRUE(
                std::string_view(machine_test_program.rule_file(rule)).ends_with("tests/machine/rules.cpp"))
                << machine_test_program.rule_file(rule);
            EXPECT_GT(machine_test_program.rules[rule].line, last_line);
            last_line = machine_test_program.rules[rule].line;
        }
    }
}

TEST_F(MachineTest, RulesKeyedOnAWordOrAShapeGiveEveryAnswerInOrder) {
    using Texts = std::vector<std::string>;
    struct Case {
        std::vector<const char*> words;
        bool ambiguous;
        Texts readings;
    };
    const Case cases[] = {
        {{"在", "家"}, false, {"any", "at", "at home", "at again"}},
        {{"在"}, false, {"any", "at", "at again"}},
        {{"從", "家"}, false, {"any", "from", "from again"}},
        {{"去"}, false, {"any"}},
        {{}, false, {"any", "nothing"}},
        {{"在"}, true, {"any", "ambiguous"}},
    };
    for (const Case& c : cases) {
        std::vector<Value> args = {word_list(*this, c.words, c.ambiguous), 0};
        ASSERT_TRUE(run("readings", args));
        EXPECT_EQ(texts(args[1]), c.readings) << c.words.size();
    }
    // Rules that test the first word against lists of words as their body begins.
    const Case listed[] = {
        {{"在"}, false, {"any", "at or from", "home or at", "at, tested twice"}},
        {{"從", "家"}, false, {"any", "at or from", "from", "not at"}},
        {{"去"}, false, {"any", "not at", "to"}},
        {{"家"}, false, {"any", "home or at", "not at", "book or home"}},
        {{"書"}, false, {"any", "not at", "book or home"}},
        {{}, false, {"any"}},
        {{"在"}, true, {"any"}},
    };
    for (const Case& c : listed) {
        std::vector<Value> args = {word_list(*this, c.words, c.ambiguous), 0};
        ASSERT_TRUE(run("listed_readings", args));
        EXPECT_EQ(texts(args[1]), c.readings) << c.words.size();
    }
    const std::pair<const char*, Texts> roles[] = {{"subject", {"s1", "any", "s2"}},
                                                   {"object", {"o1", "any", "o2"}},
                                                   {"predicator", {"any", "p"}},
                                                   {"", {"any"}}};
    for (const auto& [role, expected] : roles) {
        std::vector<Value> args = {memory.new_text(role), 0};
        ASSERT_TRUE(run("role_readings", args));
        EXPECT_EQ(texts(args[1]), expected) << role;
    }
    struct TwoWays {
        const char* role;
        std::vector<const char*> words;
        Texts readings;
    };
    const TwoWays two_ways[] = {
        {"subject", {"他", "過", "了"}, {"any", "s past", "s", "past"}},
        {"object", {"他", "過"}, {"any", "o past", "past"}},
        {"subject", {"他", "著"}, {"any", "ongoing", "s ongoing", "s"}},
        {"predicator", {"他", "了"}, {"any"}},
        {"subject", {"他"}, {"any", "s"}},
        {"object", {"了", "了"}, {"any", "o done"}},
    };
    for (const TwoWays& c : two_ways) {
        std::vector<Value> args = {memory.new_text(c.role), word_list(*this, c.words), 0};
        ASSERT_TRUE(run("two_way_readings", args));
        EXPECT_EQ(texts(args[2]), c.readings) << c.role << " " << c.words.size();
    }
    const std::pair<Value, Texts> shapes[] = {
        {synt_with_word(*this, synt::noun, big5("書")), {"noun", "any", "book"}},
        {synt_with_word(*this, synt::noun, big5("筆")), {"noun", "any"}},
        {synt_with_word(*this, synt::verb, big5("走")), {"verb", "any", "verb again"}},
        {synt_with_word(*this, synt::adjective, big5("好")), {"any"}},
    };
    for (const auto& [tree, expected] : shapes) {
        std::vector<Value> args = {tree, 0};
        ASSERT_TRUE(run("shape_names", args));
        EXPECT_EQ(texts(args[1]), expected);
    }
    // Filed by the first item's alternative, and then by the text it holds; by the list's length;
    // by a part's alternative, and by a part's text.
    const std::pair<const char*, std::vector<PatternCase>> filed_by_items[] = {
        {"pattern_readings", pattern_cases()},
        {"length_readings", length_cases()},
        {"part_readings", part_cases()},
        {"part_word_readings", part_word_cases()},
    };
    for (const auto& [relation, cases] : filed_by_items) {
        for (const PatternCase& c : cases) {
            std::vector<Value> args = {c.items, 0};
            ASSERT_TRUE(run(relation, args)) << relation;
            EXPECT_EQ(texts(args[1]), c.readings) << relation;
        }
    }
    for (const RoleLengthCase& c : role_length_cases()) {
        std::vector<Value> args = {memory.new_text(c.role), word_list(*this, c.words), 0};
        ASSERT_TRUE(run("role_length_readings", args));
        EXPECT_EQ(texts(args[2]), c.readings) << c.role << " " << c.words.size();
    }
}

TEST_F(MachineTest, AWordAmongManyFiledFindsTheRulesOfItsOwnAlone) {
    using Texts = std::vector<std::string>;
    std::vector<std::string> words = {"", "a", "ab", "abc"};
    for (int i = 0; i < 300; ++i) words.push_back(numbered_word(i));
    for (const std::string& word : words) {
        Texts expected = {"any", word};
        if (word == "ab") expected.push_back("ab again");
        expected.push_back("any again");
        std::vector<Value> args = {memory.new_text(word.c_str()), 0};
        ASSERT_TRUE(run("word_meanings", args));
        EXPECT_EQ(texts(args[1]), expected) << '"' << word << '"';
    }
    for (const char* unfiled : {"abcd", "b", "w", "w300", "w29 "}) {
        std::vector<Value> args = {memory.new_text(unfiled), 0};
        ASSERT_TRUE(run("word_meanings", args));
        EXPECT_EQ(texts(args[1]), (Texts{"any", "any again"})) << unfiled;
    }
    // Words are read four bytes at a time: what lies after the NUL in the word that holds it is
    // not part of the word, nor does a word have to begin a word of memory.
    for (const std::string word : {"a", "ab", "abc", "w7", "w123"}) {
        Texts expected = {"any", word};
        if (word == "ab") expected.push_back("ab again");
        expected.push_back("any again");
        Value padded = memory.new_text(word.c_str());
        char* bytes = reinterpret_cast<char*>(memory.base()) + padded;
        for (std::size_t i = word.size() + 1; i % 4 != 0; ++i) bytes[i] = 'x';
        std::vector<Value> args = {padded, 0};
        ASSERT_TRUE(run("word_meanings", args));
        EXPECT_EQ(texts(args[1]), expected) << '"' << word << "\" padded";
        for (std::uint32_t offset = 1; offset < 4; ++offset) {
            std::string shifted(offset, '-');
            shifted += word;
            Value inside = memory.new_text(shifted.c_str()) + offset;
            args = {inside, 0};
            ASSERT_TRUE(run("word_meanings", args));
            EXPECT_EQ(texts(args[1]), expected) << '"' << word << "\" at " << offset;
        }
    }
}

TEST_F(MachineTest, AMembershipTestThatCommitsAnswersOnceOrFails) {
    std::vector<Value> args = {memory.new_text("a"), list({"b", "a", "c", "a"}), 0};
    ASSERT_TRUE(run("member_answers", args));
    EXPECT_EQ(texts(args[2]), std::vector<std::string>{"yes"});
    args = {memory.new_text("d"), list({"b", "a"}), 0};
    ASSERT_TRUE(run("member_answers", args));
    EXPECT_TRUE(texts(args[2]).empty());
    args = {memory.new_text("a"), list({}), 0};
    ASSERT_TRUE(run("member_answers", args));
    EXPECT_TRUE(texts(args[2]).empty());
}

TEST_F(MachineTest, AWordIsInAListWrittenInTheRulesOrBuiltByTheCallerOnlyWhenItIsAnElementWhole) {
    const std::vector<std::pair<const char*, bool>> cases = {{"a", true},
                                                             {"ab", true},
                                                             {"abc", true},
                                                             {"b", true},
                                                             {"abcd", false},
                                                             {"", false},
                                                             {"c", false},
                                                             {"ba", false}};
    for (auto [word, listed] : cases) {
        std::vector<Value> args = {memory.new_text(word), 0};
        ASSERT_TRUE(run("in_written_list", args)) << word;
        EXPECT_EQ(std::string(heap.text(args[1])), listed ? "yes" : "no") << word;
        args = {memory.new_text(word), list({"ab", "abc", "b", "a"})};
        EXPECT_EQ(run("in_given_list", args), listed) << word;
    }
    std::vector<Value> args = {memory.new_text("a"), list({})};
    EXPECT_FALSE(run("in_given_list", args));
}

// A word of the sentence against a list written in the rules that holds the empty word: the empty
// word is in it, whatever the bytes after its NUL, and other words only when they are elements.
TEST_F(MachineTest, TheEmptyWordIsInAListWrittenInTheRulesThatHoldsIt) {
    // The bytes after each text's NUL are left as a use before left them.
    const std::uint32_t mark = memory.top();
    std::memset(memory.base() + memory.allocate(64), 0xA5, 64);
    memory.set_top(mark);
    const Value ab = memory.new_text("ab");
    const Value xyz = memory.new_text("xyz");
    const std::pair<Value, const char*> cases[] = {
        {memory.new_text(""), "yes"},
        {ab + 2, "yes"},
        {xyz + 3, "yes"},
        {ab, "yes"},
        {memory.new_text("c"), "yes"},
        {ab + 1, "no"},
        {memory.new_text("a"), "no"},
        {xyz, "no"},
    };
    for (int round = 0; round < 2; ++round) {
        for (auto [word, answer] : cases) {
            std::vector<Value> args = {word, 0};
            ASSERT_TRUE(run("in_list_with_empty", args)) << heap.text(word);
            EXPECT_EQ(std::string(heap.text(args[1])), answer)
                << '"' << heap.text(word) << "\", round " << round;
        }
    }
}

// A word of the sentence against lists written in the rules, asked again in later queries: each
// list says yes to its own words alone, also to words that begin with the bytes of another's.
TEST_F(MachineTest, AWordIsInAListWrittenInTheRulesOnlyWhenItIsOneOfItsOwnWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"ab", "first"},
        {"cd", "first"},
        {"gh", "first"},
        {"abx", "second"},
        {"c", "second"},
        {"e", "second"},
        {"ghi", "second"},
        {"ef", "first"},
        {"a", "neither"},
        {"abc", "neither"},
        {"cde", "neither"},
        {"g", "neither"},
        {"", "neither"},
        {"x", "neither"},
        {"ba", "neither"},
    };
    for (int round = 0; round < 2; ++round) {
        for (auto [word, answer] : cases) {
            std::vector<Value> args = {memory.new_text(word), 0};
            ASSERT_TRUE(run("in_two_written_lists", args)) << word;
            EXPECT_EQ(std::string(heap.text(args[1])), answer) << word << ", round " << round;
        }
    }
}

// A constant word in a constant list has one answer for good: asked again, in a later query, it is
// the same, whichever other pairs of the same word or the same list were asked in between.
TEST_F(MachineTest, AConstantWordIsInAConstantListWhenItIsAnElementWhole) {
    const std::pair<const char*, bool> cases[] = {
        {"b in ab, b", true},
        {"b in ab, abc", false},
        {"abc in ab, abc", true},
        {"a in ab, abc", false},
        {"empty in ab, empty", true},
        {"empty in ab, abc", false},
    };
    for (int round = 0; round < 2; ++round) {
        for (auto [what, listed] : cases) {
            std::vector<Value> args = {memory.new_text(what), 0};
            ASSERT_TRUE(run("in_constant_list", args)) << what;
            EXPECT_EQ(std::string(heap.text(args[1])), listed ? "yes" : "no") << what << ", round " << round;
        }
    }
}

// The answers kept for many pairs, more than there are slots: a pair is found only with the
// answer kept for it, never with that of another pair of the same word or the same list.
TEST(ConstantMemberships, APairIsFoundOnlyWithItsOwnAnswer) {
    // Handles of words and lists scattered over the constants, as a program's lie.
    std::mt19937 scatter(29);
    std::vector<Value> words(120), lists(120);
    for (Value& handle : words) handle = constant_handle(scatter() % (1u << 24) * 4);
    for (Value& handle : lists) handle = constant_handle(scatter() % (1u << 24) * 4);
    auto holds = [](std::size_t word, std::size_t list) { return (word * 7 + list * 3) % 5 < 2; };
    ConstantMemberships known;
    for (int round = 0; round < 2; ++round) {
        int found = 0;
        for (std::size_t word = 0; word < words.size(); ++word) {
            for (std::size_t list = 0; list < lists.size(); ++list) {
                const ConstantMemberships::Answer answer = known.find(words[word], lists[list]);
                if (answer != ConstantMemberships::Answer::unknown) {
                    ++found;
                    EXPECT_EQ(answer == ConstantMemberships::Answer::held, holds(word, list))
                        << word << " " << list;
                } else {
                    known.keep(words[word], lists[list], holds(word, list));
                }
            }
        }
        // The first round finds none that it has not kept; the second, those still in place.
        EXPECT_EQ(found > 0, round == 1);
    }
}

// The bits kept for many lists, more than there are slots: a list is found only with its own.
TEST(ConstantMemberships, AListsFrontsAreFoundOnlyWithItsOwnBits) {
    // Handles scattered over the constants, each a list of its own.
    std::vector<Value> lists(10000);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = constant_handle(static_cast<std::uint32_t>(i * 2654435761u % (1u << 24) * 4));
    }
    auto bits_of = [](std::size_t list) { return std::uint64_t{0x9E3779B97F4A7C15u} * (list + 1); };
    ConstantMemberships known;
    for (int round = 0; round < 2; ++round) {
        int found = 0;
        for (std::size_t list = 0; list < lists.size(); ++list) {
            std::uint64_t bits = 0;
            if (known.fronts(lists[list], bits)) {
                ++found;
                EXPECT_EQ(bits, bits_of(list)) << list;
            } else {
                known.keep_fronts(lists[list], bits_of(list));
            }
        }
        EXPECT_EQ(found > 0, round == 1);
    }
    // A word of one byte has the bit of its byte and its NUL, whatever follows.
    const char one_byte[] = {'a', '\0', 'x', '\0'};
    EXPECT_EQ(ConstantMemberships::front_bit(one_byte), ConstantMemberships::front_bit("a\0y"));
}

TEST_F(MachineTest, AWordIsFoundInAListByItsBytesUpToItsNulWhateverFollowsIt) {
    // "x" and "" cut out of a longer text, so that stray bytes follow their NUL.
    const Value block = memory.new_text("xyz");
    reinterpret_cast<char*>(memory.base() + block)[1] = '\0';
    const Value x = block;
    const Value empty = block + 1;
    auto cells = [&](std::vector<Value> words) { return build_list(memory, words); };
    const struct {
        const char* what;
        Value word;
        Value words;
        bool listed;
    } cases[] = {
        {"a cut one-byte word", x, list({"xy", "xz", "x"}), true},
        {"a cut one-byte word, absent", x, list({"xy", "y"}), false},
        {"a cut empty word", empty, list({"z", "zz", ""}), true},
        {"a cut empty word, absent", empty, list({"z", "zy"}), false},
        {"a one-byte word, listed cut", memory.new_text("x"), cells({empty, x}), true},
        {"an empty word, listed cut", memory.new_text(""), cells({x, empty}), true},
        {"an empty word, only cut words of one byte", memory.new_text(""), cells({x}), false},
        // BIG5 words that share their first bytes: 一, 一二, 一二三.
        {"two characters",
         memory.new_text("\xA4\x40\xA4\x47"),
         list({"\xA4\x40", "\xA4\x40\xA4\x54", "\xA4\x40\xA4\x47\xA4\x54", "\xA4\x40\xA4\x47"}),
         true},
        {"two characters, absent",
         memory.new_text("\xA4\x40\xA4\x47"),
         list({"\xA4\x40", "\xA4\x40\xA4", "\xA4\x40\xA4\x47\xA4\x54"}),
         false},
        {"one character",
         memory.new_text("\xA4\x40"),
         list({"\xA4\x47", "\xA4\x40\xA4\x47", "\xA4\x40"}),
         true},
        {"one character, absent", memory.new_text("\xA4\x40"), list({"\xA4", "\xA4\x40\xA4\x47"}), false},
    };
    for (const auto& c : cases) {
        std::vector<Value> args = {c.word, c.words};
        EXPECT_EQ(run("in_given_list", args), c.listed) << c.what;
    }
}

TEST_F(MachineTest, ATableGivesTheValueOfTheFirstPairWhoseKeyIsTheWord) {
    // Rows that are not pairs are passed over, keys that only share bytes differ.
    auto rows = [&] {
        std::vector<Value> all{list({"ab", "1"}),
                               list({"abc", "2"}),
                               list({"x"}),
                               list({"a", "3", "4"}),
                               list({"b", "5"}),
                               list({"b", "6"}),
                               list({}),
                               list({"", "7"})};
        return build_list(memory, all);
    };
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ab", "1"},
        {"abc", "2"},
        {"b", "5"},
        {"", "7"},
        {"a", nullptr},
        {"x", nullptr},
        {"abcd", nullptr},
    };
    for (auto [key, value] : cases) {
        SCOPED_TRACE(key);
        std::vector<Value> args{memory.new_text(key), rows(), 0};
        ASSERT_EQ(run("table_lookup", args), value != nullptr);
        if (value != nullptr) {
            EXPECT_STREQ(heap.text(args[2]), value);
        }
    }
}

TEST_F(MachineTest, ANegatedCallToCppHoldsExactlyWhenTheCallFails) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"", {"blank", "other"}},
        {"ab", {"other"}},
        {"x", {"no front of abc", "other"}},
        {"  ", {"blank", "no front of abc", "other"}},
    };
    for (const auto& [word, answers] : cases) {
        std::vector<Value> args = {memory.new_text(word), 0};
        ASSERT_TRUE(run("negated_answers", args)) << '"' << word << '"';
        EXPECT_EQ(texts(args[1]), answers) << '"' << word << '"';
    }
}

TEST_F(MachineTest, ACallToCppThatKeepsNothingGoesOnAfterItselfAndFailsToTheNextRule) {
    // A token is a run of letters or one other byte, after blanks: a blank text has none.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"", {"other"}},
        {"  ", {"other"}},
        {"ab", {"tested twice", "ab", "other"}},
        {" ab cd", {"tested twice", "ab", "two tokens", "other"}},
    };
    for (const auto& [word, answers] : cases) {
        std::vector<Value> args = {memory.new_text(word), 0};
        ASSERT_TRUE(run("tested_answers", args)) << '"' << word << '"';
        EXPECT_EQ(texts(args[1]), answers) << '"' << word << '"';
    }
}

TEST_F(MachineTest, ATestInCppIsHandedItsLiteralsAndItsGivenWordEachInItsOwnPlace) {
    // Each word twice: a call is laid out when it first runs, and runs from that layout after.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"b", {"b between", "b before", "not d"}},
        {"xy", {"xy after", "not d"}},
        {"d", {}},
        {"a", {"not d"}},
        {"b", {"b between", "b before", "not d"}},
        {"d", {}},
        {"xy", {"xy after", "not d"}},
    };
    for (const auto& [word, answers] : cases) {
        std::vector<Value> args = {memory.new_text(word), 0};
        ASSERT_TRUE(run("placed_join_answers", args)) << '"' << word << '"';
        EXPECT_EQ(texts(args[1]), answers) << '"' << word << '"';
    }
}

TEST_F(MachineTest, AKeyedCallTriesOnlyTheRulesFiledUnderItsWord) {
    if (reference_build) GTEST_SKIP() << "the reference build tries every rule";
    // The rules by number, and filed as something else (a machine files them by their heads),
    // which every list made, at the first call or later, holds them as.
    // Filed as the rule count more where a rule may pass the test its body begins with.
    std::vector<std::uint32_t> filed(2 * std::size_t{machine_test_program.rule_count});
    for (std::uint32_t r = 0; r < filed.size(); ++r) filed[r] = 1000 + 3 * r;
    // The index that the generator wrote into the program, and the one a machine makes at first
    // calls for a program without it, give the same lists.
    ASSERT_NE(machine_test_program.index_words, 0u);
    const Program& planned = machine_test_program;
    Program unplanned = planned;
    unplanned.index = nullptr;
    unplanned.index_words = 0;
    for (const Program* program : {&planned, static_cast<const Program*>(&unplanned)}) {
        SCOPED_TRACE(program == &unplanned ? "made at first calls" : "written by the generator");
        for (bool by_number : {true, false}) {
            SCOPED_TRACE(by_number ? "by number" : "filed");
            RuleIndex index(*program, heap, true, by_number ? std::vector<std::uint32_t>{} : filed);
            keyed_candidates(index, by_number ? 0 : 1000, by_number ? 1 : 3);
        }
    }
}

void MachineTest::keyed_candidates(RuleIndex& index, std::uint32_t base, std::uint32_t step) {
    // A rule's number as a list holds it, and whether it is held as one that passes its first test.
    const std::uint32_t rule_count = machine_test_program.rule_count;
    auto number = [&](std::uint32_t filed, bool* passes = nullptr) {
        std::uint32_t n = ((filed & ~RuleIndex::passed_bit) - base) / step;
        const bool passed = (filed & RuleIndex::passed_bit) != 0 || n >= rule_count;
        if (n >= rule_count) n -= rule_count;
        if (passes != nullptr) *passes = passed;
        return n;
    };
    auto relation = static_cast<std::uint32_t>(machine.find("reading"));
    // The rules of the last call of candidates() held as passing their first test.
    std::vector<std::uint32_t> passed;
    auto candidates = [&](Value words) {
        std::uint32_t first = machine_test_program.relations[relation].first_rule;
        std::vector<std::uint32_t> rules;
        passed.clear();
        Value args[] = {words, 0};
        // Finding the candidates may move the lists: they are read after.
        const std::uint32_t position = index.candidates(relation, args);
        for (const std::uint32_t* at = index.lists() + position; *at != RuleIndex::end_of_list; ++at) {
            bool passes = false;
            rules.push_back(number(*at, &passes) - first);
            if (passes) passed.push_back(rules.back());
        }
        return rules;
    };
    // 在: the rules that require no word, and the three filed under 在. The rule for an
    // ambiguous stretch stays: a second way, by the first item's shape, would leave out one rule,
    // too few for a lookup more at every call.
    EXPECT_EQ(candidates(word_list(*this, {"在"})), (std::vector<std::uint32_t>{0, 1, 3, 4, 6, 7}));
    EXPECT_EQ(candidates(word_list(*this, {"去"})), (std::vector<std::uint32_t>{0, 4, 6}));
    EXPECT_EQ(candidates(word_list(*this, {"在"}, true)), (std::vector<std::uint32_t>{0, 4, 6}));

    // A rule whose body begins by testing the word against a list is filed under each word of
    // the list, once; the first of two such tests files it. A test after a call, or a negated
    // one, files nothing.
    relation = static_cast<std::uint32_t>(machine.find("listed_reading"));
    // The rules filed by the word of their first test pass that test over; one filed by its head
    // (從), or whose filing test comes after a call, does not, nor does the second of two tests.
    EXPECT_EQ(candidates(word_list(*this, {"在"})), (std::vector<std::uint32_t>{0, 1, 3, 4, 5, 6}));
    EXPECT_EQ(passed, (std::vector<std::uint32_t>{1, 3, 6}));
    EXPECT_EQ(candidates(word_list(*this, {"從"})), (std::vector<std::uint32_t>{0, 1, 2, 4, 5}));
    EXPECT_EQ(passed, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(candidates(word_list(*this, {"去"})), (std::vector<std::uint32_t>{0, 4, 5, 6}));
    EXPECT_EQ(passed, (std::vector<std::uint32_t>{6}));
    // So too a test that begins a once at the start of the body.
    EXPECT_EQ(candidates(word_list(*this, {"書"})), (std::vector<std::uint32_t>{0, 4, 5, 7}));
    EXPECT_EQ(passed, (std::vector<std::uint32_t>{7}));

    // Filed by the second text of a list (the one rule that requires a first text is too few for
    // a second way): a list too short for a second text gets the rules that require none.
    relation = static_cast<std::uint32_t>(machine.find("second_text_reading"));
    auto texts = [&](std::vector<const char*> words) {
        std::vector<Value> values;
        for (const char* word : words) values.push_back(big5(word));
        return build_list(memory, values);
    };
    EXPECT_EQ(candidates(texts({"書", "在"})), (std::vector<std::uint32_t>{0, 1, 3, 4}));
    EXPECT_EQ(candidates(texts({"在", "家"})), (std::vector<std::uint32_t>{0, 3, 4}));
    EXPECT_EQ(candidates(texts({"在", "從"})), (std::vector<std::uint32_t>{0, 2, 4}));
    EXPECT_EQ(candidates(texts({"書", "書"})), (std::vector<std::uint32_t>{0, 4}));
    EXPECT_EQ(candidates(texts({"在"})), (std::vector<std::uint32_t>{0, 4}));
    EXPECT_EQ(candidates(texts({})), (std::vector<std::uint32_t>{0, 4}));

    // Filed by the alternative of a pattern's first item, then by the text that is its part: a
    // noun of the text of a mark gets no mark's rules.
    relation = static_cast<std::uint32_t>(machine.find("pattern_reading"));
    for (const PatternCase& c : pattern_cases()) EXPECT_EQ(candidates(c.items), c.rules);

    // The calls whose first word no rule names are sorted again by whether a second word follows:
    // the rules of two words are left out for one word, and the rule of one word for two.
    relation = static_cast<std::uint32_t>(machine.find("length_reading"));
    for (const PatternCase& c : length_cases()) EXPECT_EQ(candidates(c.items), c.rules);

    // The phrases are sorted again by the alternative of what they hold: a verb phrase gets no
    // noun phrase's rules, and a phrase of neither gets only those that name no part.
    relation = static_cast<std::uint32_t>(machine.find("part_reading"));
    for (const PatternCase& c : part_cases()) EXPECT_EQ(candidates(c.items), c.rules);

    // And a structure's calls by the text that is its part, under each word of a list that the
    // body begins by testing it against.
    relation = static_cast<std::uint32_t>(machine.find("part_word_reading"));
    for (const PatternCase& c : part_word_cases()) EXPECT_EQ(candidates(c.items), c.rules);

    // A role that no rule names, with a single way, has its rules sorted again by the tail.
    relation = static_cast<std::uint32_t>(machine.find("role_length_reading"));
    const std::uint32_t role_first = machine_test_program.relations[relation].first_rule;
    for (const RoleLengthCase& c : role_length_cases()) {
        std::vector<std::uint32_t> rules;
        Value args[] = {memory.new_text(c.role), word_list(*this, c.words), 0};
        const std::uint32_t position = index.candidates(relation, args);
        for (const std::uint32_t* at = index.lists() + position; *at != RuleIndex::end_of_list; ++at)
            rules.push_back(number(*at) - role_first);
        EXPECT_EQ(rules, c.rules) << c.role << " " << c.words.size();
    }

    // Read in three ways, a role, then the first word, then the second (after the first, eight
    // rules require a role, the next eight a first word, the eight after them a second word, and
    // the last all three): a call gets exactly the rules whose requirements hold, in their order,
    // however many of its words the rules name.
    relation = static_cast<std::uint32_t>(machine.find("role_and_words"));
    const std::uint32_t first = machine_test_program.relations[relation].first_rule;
    auto role_candidates = [&](const char* role, std::vector<const char*> words) {
        std::vector<std::uint32_t> rules;
        Value args[] = {big5(role), word_list(*this, words), 0};
        const std::uint32_t position = index.candidates(relation, args);
        for (const std::uint32_t* at = index.lists() + position; *at != RuleIndex::end_of_list; ++at)
            rules.push_back(number(*at) - first);
        return rules;
    };
    EXPECT_EQ(role_candidates("r0", {"在", "從"}), (std::vector<std::uint32_t>{0, 1, 9, 18, 25}));
    EXPECT_EQ(role_candidates("r1", {"在", "從"}), (std::vector<std::uint32_t>{0, 2, 9, 18}));
    EXPECT_EQ(role_candidates("r0", {"從", "在"}), (std::vector<std::uint32_t>{0, 1, 10, 17}));
    EXPECT_EQ(role_candidates("r0", {"在", "書", "從"}), (std::vector<std::uint32_t>{0, 1, 9, 20}));
    EXPECT_EQ(role_candidates("x", {"家"}), (std::vector<std::uint32_t>{0, 11}));
    EXPECT_EQ(role_candidates("x", {"水", "天"}), (std::vector<std::uint32_t>{0, 24}));
    EXPECT_EQ(role_candidates("r7", {}), (std::vector<std::uint32_t>{0, 8}));
    EXPECT_EQ(role_candidates("r0", {"在", "從"}), (std::vector<std::uint32_t>{0, 1, 9, 18, 25}));
}

TEST_F(MachineTest, AWordsCandidatesAreMadeOnceAndTheSameWhicheverWordComesFirst) {
    if (reference_build) GTEST_SKIP() << "the reference build tries every rule";
    // A word's list is made when a call first brings the word: asked again, the index gives the
    // same list, and what the lists hold does not depend on which words came before.
    struct Call {
        const char* relation;
        const char* word;
        bool ambiguous;
    };
    const std::vector<Call> calls = {
        {"reading", "在", false},
        {"reading", "去", false},
        {"reading", "在", true},
        {"listed_reading", "在", false},
        {"listed_reading", "從", false},
        {"listed_reading", "去", false},
        {"listed_reading", "書", false},
    };
    auto lists = [&](const std::vector<Call>& order) {
        RuleIndex index(machine_test_program, heap, true);
        std::vector<std::pair<std::string, std::vector<std::uint32_t>>> found;
        for (const Call& call : order) {
            SCOPED_TRACE(std::string(call.relation) + " " + call.word);
            auto relation = static_cast<std::uint32_t>(machine.find(call.relation));
            Value args[] = {word_list(*this, {call.word}, call.ambiguous), 0};
            const std::uint32_t position = index.candidates(relation, args);
            EXPECT_EQ(index.candidates(relation, args), position);
            std::vector<std::uint32_t> rules;
            for (const std::uint32_t* at = index.lists() + position; *at != RuleIndex::end_of_list; ++at)
                rules.push_back(*at);
            EXPECT_FALSE(rules.empty());
            found.emplace_back(std::string(call.relation) + call.word + (call.ambiguous ? "?" : ""), rules);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(lists(calls), lists(std::vector<Call>(calls.rbegin(), calls.rend())));
}

TEST_F(MachineTest, ACallsWordIsReadUpToItsNulWhateverFollowsIt) {
    if (reference_build) GTEST_SKIP() << "the reference build tries every rule";
    // Texts are padded to whole words, and what lies after a text's NUL is whatever the memory
    // held before: the index must find the rules of the word all the same, and those of no other.
    RuleIndex index(machine_test_program, heap, true);
    const auto relation = static_cast<std::uint32_t>(machine.find("role_and_words"));
    const std::uint32_t first = machine_test_program.relations[relation].first_rule;
    // A text of `word` followed by a NUL and then `after`, in the same word of memory.
    auto padded = [&](const std::string& word, const std::string& after) {
        const Value text = memory.new_text(word + 'x' + after);
        memory.base()[text + word.size()] = std::byte{0};
        return text;
    };
    auto candidates = [&](Value role, Value words) {
        std::vector<std::uint32_t> rules;
        Value args[] = {role, words, 0};
        const std::uint32_t position = index.candidates(relation, args);
        for (const std::uint32_t* at = index.lists() + position; *at != RuleIndex::end_of_list; ++at)
            rules.push_back(*at - first);
        return rules;
    };
    Value words = memory.new_compound(alt_cons, 2);
    Value item = memory.new_compound(sen::single, 1);
    memory.words(item)[1] = padded(codepage::utf8_to_big5("在").bytes, "z");
    memory.words(words)[1] = item;
    memory.words(words)[2] = word_list(*this, {"從"});
    // The role and the first word as the rules name them, and as a first word without its NUL
    // would read them.
    EXPECT_EQ(candidates(padded("r1", "z"), words), (std::vector<std::uint32_t>{0, 2, 9, 18}));
    EXPECT_EQ(candidates(padded("r0", "\x01"), words), (std::vector<std::uint32_t>{0, 1, 9, 18, 25}));
    EXPECT_EQ(candidates(padded("r", "1"), words), (std::vector<std::uint32_t>{0, 9, 18}));
    EXPECT_EQ(candidates(padded("", "r1"), words), (std::vector<std::uint32_t>{0, 9, 18}));
}

TEST_F(MachineTest, HeadsAreLaidOutInTheOrderTheListsOfTheirRelationWalkThem) {
    const Program& program = machine_test_program;
    const std::vector<std::uint32_t> order = RuleIndex::walk_order(program);
    // Each relation keeps its own rules, every one once.
    ASSERT_EQ(order.size(), program.rule_count);
    for (std::uint32_t n = 0; n < order.size(); ++n) {
        ASSERT_LT(order[n], program.rule_count);
        EXPECT_EQ(program.rules[order[n]].relation, program.rules[n].relation) << n;
    }
    std::vector<std::uint32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (std::uint32_t n = 0; n < sorted.size(); ++n) ASSERT_EQ(sorted[n], n);
    // Without the program's own index, the rules stay in their order.
    Program unplanned = program;
    unplanned.index = nullptr;
    unplanned.index_words = 0;
    const std::vector<std::uint32_t> plain = RuleIndex::walk_order(unplanned);
    for (std::uint32_t n = 0; n < plain.size(); ++n) ASSERT_EQ(plain[n], n);
    if (reference_build) GTEST_SKIP() << "the reference build files no words";
    // The rules that every list holds lead, in their order; the three filed under 在 follow one
    // another, where rule order has the others between them.
    const auto relation = static_cast<std::uint32_t>(machine.find("reading"));
    const std::uint32_t first = program.relations[relation].first_rule;
    std::vector<std::uint32_t> local;
    for (std::uint32_t n = first; n < first + program.relations[relation].rule_count; ++n)
        local.push_back(order[n] - first);
    ASSERT_GE(local.size(), 8u);
    EXPECT_EQ(std::vector<std::uint32_t>(local.begin(), local.begin() + 3),
              (std::vector<std::uint32_t>{0, 4, 6}));
    const auto at = std::find(local.begin(), local.end(), 1u);
    ASSERT_LE(at + 3, local.end());
    EXPECT_EQ(std::vector<std::uint32_t>(at, at + 3), (std::vector<std::uint32_t>{1, 3, 7}));
}

// The lists of a few hundred words of a relation with many rules that take every word outgrow
// the room the index keeps at first, and move: a retry point left before they moved goes on to
// the next rules of its own call, and the index tells its owner of each move, with the old start.
TEST_F(MachineTest, CandidatesAreFoundAgainAfterTheListsHaveMoved) {
    std::vector<Value> args = {numbered_words(memory, 300), 0};
    ASSERT_TRUE(run("many_lists_answers", args));
    EXPECT_EQ(texts(args[1]), (std::vector<std::string>{"second", "third"}));

    if (reference_build) GTEST_SKIP() << "the reference build files no words";
    RuleIndex index(machine_test_program, heap, true);
    std::vector<const std::uint32_t*> moved_from;
    index.on_lists_moved(
        [](void* owner, const std::uint32_t* old_lists) {
            static_cast<std::vector<const std::uint32_t*>*>(owner)->push_back(old_lists);
        },
        &moved_from);
    const auto relation = static_cast<std::uint32_t>(machine.find("widely_filed"));
    std::size_t moves = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(numbered_word(i));
        Value call[] = {memory.new_text(numbered_word(i).c_str()), 0};
        const std::uint32_t* before = index.lists();
        const std::uint32_t position = index.candidates(relation, call);
        if (index.lists() != before) {
            ++moves;
            ASSERT_EQ(moved_from.size(), moves);
            EXPECT_EQ(moved_from.back(), before);
        }
        // The 300 rules that take every word, then the word's own.
        std::size_t count = 0;
        for (const std::uint32_t* at = index.lists() + position; *at != RuleIndex::end_of_list; ++at) ++count;
        EXPECT_EQ(count, 301u);
    }
    EXPECT_EQ(moved_from.size(), moves);
    EXPECT_GT(moves, 0u);
}

TEST_F(MachineTest, OnlyARelationWithoutKeysHasItsCandidatesWithoutALookup) {
    if (reference_build) GTEST_SKIP() << "the reference build tries every rule";
    auto keyed = static_cast<std::uint32_t>(machine.find("reading"));
    auto unkeyed = static_cast<std::uint32_t>(machine.find("colour"));
    Value args[] = {word_list(*this, {"在"}), 0};
    Program unplanned = machine_test_program;
    unplanned.index = nullptr;
    unplanned.index_words = 0;
    for (bool planned : {false, true}) {
        SCOPED_TRACE(planned ? "written by the generator" : "made at first calls");
        RuleIndex index(planned ? machine_test_program : unplanned, heap, true);
        // Before its first call a relation is yet to be read, keys or not, unless the program
        // says already that it has no keys.
        EXPECT_EQ(index.unindexed(keyed), RuleIndex::end_of_list);
        if (!planned) {
            EXPECT_EQ(index.unindexed(unkeyed), RuleIndex::end_of_list);
        }
        index.candidates(keyed, args);
        const std::uint32_t all = index.candidates(unkeyed, args);
        EXPECT_EQ(index.unindexed(keyed), RuleIndex::end_of_list);
        EXPECT_EQ(index.unindexed(unkeyed), all);
        std::uint32_t count = 0;
        for (const std::uint32_t* at = index.lists() + all; *at != RuleIndex::end_of_list; ++at) ++count;
        EXPECT_EQ(count, machine_test_program.relations[unkeyed].rule_count);
    }
}

TEST_F(MachineTest, AFailedCallIsNotRunAgainUntilWhatItReadChanges) {
    std::vector<Value> args = {big5("書")};
    std::uint64_t skipped = machine.skipped_calls();
    ASSERT_TRUE(run("picky_twice", args));
    if (!reference_build) {
        EXPECT_EQ(machine.skipped_calls(), skipped + 1);
    }
    // The new noun is of a kind the first call read: the second call runs, and holds.
    args = {big5("筆")};
    EXPECT_TRUE(run("picky_after_a_new_fact", args));
    // So too when the first call found no fact of the word its rules read, and tried none of them.
    args = {big5("筆")};
    EXPECT_TRUE(run("a_book_after_a_new_fact", args));
    args = {big5("筆")};
    EXPECT_TRUE(run("a_listed_noun_after_a_new_fact", args));
    args = {big5("硯")};
    EXPECT_TRUE(run("a_first_noun_after_a_new_fact", args));
    // A call that only added facts on its way to failure need not run again: the second call
    // adds the same sixteen verbs, run or not.
    skipped = machine.skipped_calls();
    args = {big5("紙")};
    ASSERT_TRUE(run("noisy_twice", args));
    if (!reference_build) {
        EXPECT_EQ(machine.skipped_calls(), skipped + 1);
    }
    EXPECT_EQ(facts.count(f_is_verb), 32u);
    // One that read the kind it added to runs again, and then adds nothing.
    skipped = machine.skipped_calls();
    args = {big5("墨")};
    ASSERT_TRUE(run("adds_once_twice", args));
    EXPECT_EQ(machine.skipped_calls(), skipped);
    EXPECT_EQ(facts.count(f_is_verb), 33u);
    // One that added a fact and then held is no known failure: the second call holds too.
    args = {big5("硯")};
    EXPECT_TRUE(run("adds_then_holds_twice", args));
    EXPECT_EQ(facts.count(f_is_verb), 35u);
}

TEST_F(MachineTest, AFactAddedWhereNewGoesInOnceAtItsEndAndLeavesTheFactsAsTheyWereWhenThere) {
    add_noun("書", "book");
    add_noun("筆", "pen");
    // 書 has "book" already; 筆's "pen" is another word's, which 書 gets once, at the end, and
    // "tome" goes in front.
    std::vector<Value> args = {big5("書"), 0};
    ASSERT_TRUE(run("nouns_added_where_new", args));
    EXPECT_EQ(texts(args[1]), (std::vector<std::string>{"tome", "book", "pen"}));
    EXPECT_EQ(facts.count(f_is_noun), 4u);
    // The first call adds the verb and the length; the second finds them there, changes no
    // fact, and so is a known failure: the third is not run.
    const std::uint64_t skipped = machine.skipped_calls();
    args = {big5("紙")};
    ASSERT_TRUE(run("adds_where_new_three_times", args));
    EXPECT_EQ(facts.count(f_is_verb), 1u);
    EXPECT_EQ(facts.count(f_words_length), 1u);
    if (!reference_build) {
        EXPECT_EQ(machine.skipped_calls(), skipped + 1);
    }
    // A word without the verb gets its own.
    args = {big5("墨")};
    ASSERT_TRUE(run("adds_where_new_three_times", args));
    EXPECT_EQ(facts.count(f_is_verb), 2u);
    EXPECT_EQ(facts.count(f_words_length), 1u);
}

// A relation that a single rule calls is not remembered where that rule's relation is, whose
// memory answers its calls; under a relation that is not, it keeps its own memory.
TEST_F(MachineTest, ARelationThatASingleRuleCallsIsRememberedWhereThatRuleIsNot) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    std::vector<Value> args = {big5("書")};
    std::uint64_t skipped = machine.skipped_calls();
    ASSERT_TRUE(run("lone_picky_four", args));
    EXPECT_EQ(machine.skipped_calls(), skipped);
    ASSERT_TRUE(run("lone_picky_three", args));
    EXPECT_EQ(machine.skipped_calls(), skipped + 2);
}

TEST_F(MachineTest, EachOfManyFailedCallsIsFoundAgain) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // More than fit the first buckets.
    const Value words = numbered_words(memory, 1000);
    std::uint64_t skipped = machine.skipped_calls();
    std::vector<Value> args = {words};
    ASSERT_TRUE(run("picky_list_twice", args));
    EXPECT_EQ(machine.skipped_calls(), skipped + 1000);
}

// A machine with memory and facts of its own, for a test that makes several or compares two.
struct OwnMachine {
    WorkingMemory memory;
    Heap heap{memory, nullptr};
    FactStore facts{heap};
    Machine machine{machine_test_program, heap, facts};
};

// What a C++ version keeps from one call to the next belongs to the machine: a call from another
// thread finds what the last call left, another machine has its own, and another type its own.
TEST(MachineStateTest, ACppVersionKeepsOneStateForEachMachineWhicheverThreadCalls) {
    struct Walk {
        int stopped_at = 0;
    };
    struct Buffer {
        int stopped_at = 0;
    };
    OwnMachine first, second;
    first.machine.native_state<Walk>().stopped_at = 7;
    int seen_by_other_thread = 0;
    std::thread([&] {
        Walk& walk = first.machine.native_state<Walk>();
        seen_by_other_thread = walk.stopped_at;
        walk.stopped_at = 9;
    }).join();
    EXPECT_EQ(seen_by_other_thread, 7);
    EXPECT_EQ(first.machine.native_state<Walk>().stopped_at, 9);
    EXPECT_EQ(second.machine.native_state<Walk>().stopped_at, 0);
    EXPECT_EQ(first.machine.native_state<Buffer>().stopped_at, 0);
}

TEST(MachineMemoryTest, AQueryRemembersAsAFreshMachineDoesWhateverTheQueriesBeforeFound) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // Queries that call picky once on each of 200 words never find one of its calls again. The
    // query after them, calling picky twice on one word, still finds the second call, and makes
    // the calls it makes on a fresh machine, however many such queries came before. The figures:
    // the query's calls, and those of them found again.
    using Figures = std::pair<std::uint64_t, std::uint64_t>;
    auto last_query = [](int queries_before) {
        OwnMachine made;
        auto& [memory, heap, facts, machine] = made;
        std::vector<Value> args = {numbered_words(memory, 200)};
        for (int query = 0; query < queries_before; ++query)
            EXPECT_TRUE(machine.run(machine.find("picky_list"), args));
        const Figures before{machine.calls(), machine.skipped_calls()};
        args = {memory.new_text("w1000")};
        EXPECT_TRUE(machine.run(machine.find("picky_twice"), args));
        return Figures{machine.calls() - before.first, machine.skipped_calls() - before.second};
    };
    const Figures fresh = last_query(0);
    EXPECT_EQ(fresh.second, 1u);
    for (int queries_before : {1, 3, 4, 10, 40})
        EXPECT_EQ(last_query(queries_before), fresh) << queries_before;
}

// What a query holds is its own: after a query that remembered thousands of calls and grew the
// memory of calls for them, a smaller query holds what it holds on a new machine, at its peak
// and at its end, and makes the same calls.
TEST(MachineMemoryTest, AQueryAfterALargerOneHoldsWhatItHoldsOnANewMachine) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    struct Held {
        std::size_t peak, at_end;
        std::uint64_t calls;
    };
    auto held_by_smaller = [](bool larger_first) {
        OwnMachine made;
        auto& [memory, heap, facts, machine] = made;
        // Both machines hold both lists in working memory.
        std::vector<Value> larger = {numbered_words(memory, 3000)};
        std::vector<Value> smaller = {numbered_words(memory, 500)};
        if (larger_first) {
            EXPECT_TRUE(machine.run(machine.find("copied_at_each_tail_twice"), larger));
        }
        const std::uint64_t calls = machine.calls();
        EXPECT_TRUE(machine.run(machine.find("copied_at_each_tail_twice"), smaller));
        return Held{machine.peak_memory(), machine.memory_in_use(), machine.calls() - calls};
    };
    const Held fresh = held_by_smaller(false), after = held_by_smaller(true);
    EXPECT_GT(fresh.peak, 0u);
    EXPECT_EQ(after.peak, fresh.peak);
    EXPECT_EQ(after.at_end, fresh.at_end);
    EXPECT_EQ(after.calls, fresh.calls);
}

TEST(MachineMemoryTest, EqualAnswersOfManyCallsAreKeptOnce) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // 150 calls of equal_words, each building the same list of 3,000 words afresh, and each found
    // again in the second round, where it takes one call, and so does counts_down. Kept whole,
    // their answers would take some 3.6 MB; kept once, the room of one list.
    constexpr std::uint64_t count = 3000;
    std::size_t peak[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t calls = i == 0 ? 1 : 150;
        OwnMachine made;
        auto& [memory, heap, facts, machine] = made;
        std::vector<Value> args = {static_cast<Value>(calls), static_cast<Value>(count)};
        ASSERT_TRUE(machine.run(machine.find("equal_words_twice"), args));
        const std::uint64_t first_round = calls * (count + 1) + 2 * calls;
        EXPECT_LT(machine.calls(), first_round + 2 * calls + 100);
        peak[i] = machine.peak_memory();
    }
    EXPECT_LT(peak[1] - peak[0], std::size_t{1} << 20);
}

TEST(MachineMemoryTest, CallsRememberedWithEachTailOfALongListTakeRoomInProportionToTheList) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // One failed call remembered for each tail of a list of 2,000 words, each found again on the
    // second walk. Were each key to hold its tail whole, the keys would hold some two million
    // words of stored forms: 8 MB at the least. The tails share theirs, a few words a word. The
    // call on one word is too short for the peak to be taken: what it holds at its end is the
    // room a machine starts with.
    std::size_t peak[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::uint32_t length = i == 0 ? 1 : 2000;
        OwnMachine made;
        auto& [memory, heap, facts, machine] = made;
        std::vector<Value> args = {numbered_words(memory, static_cast<int>(length))};
        ASSERT_TRUE(machine.run(machine.find("picky_first_at_each_tail_twice"), args));
        EXPECT_EQ(machine.skipped_calls(), length);
        peak[i] = std::max(machine.peak_memory(), machine.memory_in_use());
    }
    EXPECT_LT(peak[1] - peak[0], std::size_t{1} << 20);
}

TEST(MachineMemoryTest, AnswersThatPutAWordBeforeAnEarlierAnswerStayRememberedOverALongList) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // copied_words of each tail of a list of 2,000 words, twice: each call's answer is its tail
    // built afresh, its word before the answer of the call on the tail after it. Written out
    // whole, the answers would hold some three million words, and a relation's share of writing
    // (a million words) would be spent at the 800 or so shortest tails: each longer one would
    // then be copied again down to one remembered, in each walk, some hundreds of thousands of
    // calls. Each answer adds one word to the one after it, so every answer is remembered, and
    // each call of copied_words but the first walk's first is found again: a few calls a tail.
    constexpr int length = 2000;
    OwnMachine made;
    auto& [memory, heap, facts, machine] = made;
    std::vector<Value> args = {numbered_words(memory, length)};
    ASSERT_TRUE(machine.run(machine.find("copied_at_each_tail_twice"), args));
    EXPECT_LT(machine.calls(), std::uint64_t{10} * length);
    EXPECT_LT(machine.peak_memory(), std::size_t{4} << 20);
}

TEST(MachineMemoryTest, ShortListsThatPutAWordBeforeAnEarlierAnswerStayRememberedOverALongList) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // copied_front of each tail of 1,000 runs of 15 words of 60 bytes, each run followed by a
    // stop, twice: each call's answer is the words up to the next stop, no more than 15, its word
    // before the answer of the call on the tail after it. Written out whole, each run's answers
    // would come to some 2,000 words, and the runs would spend a relation's share of writing (a
    // million words) about halfway along the list: no call after that would be remembered. Each
    // answer adds one word to the one after it, some 20 words of writing, so every call is
    // remembered, and each is found again but those of the first walk at the first word of each
    // run, which make the calls on the tails after it in the run.
    constexpr int runs = 1000, run_words = 15, tails = runs * (run_words + 1);
    OwnMachine made;
    auto& [memory, heap, facts, machine] = made;
    Value words = nil_value;
    for (int i = 0; i < tails; ++i) {
        // Built from the end: the list ends with a stop.
        const std::string word = i % (run_words + 1) == 0 ? "stop" : numbered_word(i) + std::string(56, '-');
        Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = memory.new_text(word.c_str());
        memory.words(cell)[2] = words;
        words = cell;
    }
    std::vector<Value> args = {words};
    ASSERT_TRUE(machine.run(machine.find("copied_front_at_each_tail_twice"), args));
    EXPECT_EQ(machine.replayed_calls(), std::uint64_t{2 * tails - runs});
}

TEST_F(MachineTest, ATestOfFewRulesIsRememberedWhenItsRulesCallRememberedRelationsOften) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // Each query calls the relation twice on a word without nouns. The first call runs picky once
    // and knows it from then on, once for each later rule; a second call of a remembered test is
    // one known failure, of any other as many as its rules. picky_three_ways, of three calls, is
    // not remembered, but the test of eight rules that asks it is, its 24 calls counted as its
    // own: its first call runs picky_three_ways eight times, 2 + 7 * 3. The tests of one rule are
    // not remembered for the calls they pass on, and picky_four_ways keeps its memory, though
    // their one rule is its one caller.
    for (auto [relation, word, skips] :
         {std::tuple{"picky_four_ways_twice", "硯", 3 + 1},
          std::tuple{"picky_three_ways_twice", "墨", 2 + 3},
          std::tuple{"picky_four_ways_giving_twice", "紙", 3 + 4},
          std::tuple{"picky_three_ways_eight_ways_twice", "筆", 2 + 7 * 3 + 1}}) {
        std::vector<Value> args = {big5(word)};
        const std::uint64_t skipped = machine.skipped_calls();
        ASSERT_TRUE(run(relation, args)) << relation;
        EXPECT_EQ(machine.skipped_calls(), skipped + skips) << relation;
    }
}

TEST_F(MachineTest, EachQueryAfterAMuchLargerOneKnowsOnlyItsOwnFailedCalls) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // The first query fills many buckets. Each later one calls picky on two words, each twice,
    // and knows the second call of each: the word it shares with the query before it is looked
    // up among this query's calls alone, after a call of another word has been remembered.
    const Value words = numbered_words(memory, 1000);
    std::vector<Value> args = {words};
    ASSERT_TRUE(run("picky_list_twice", args));
    for (const char* first : {"w1000", "w1001", "w1002"}) {
        const std::uint64_t skipped = machine.skipped_calls();
        args = {list({first, "w2000"})};
        ASSERT_TRUE(run("picky_list_twice", args)) << first;
        EXPECT_EQ(machine.skipped_calls(), skipped + 2) << first;
    }
}

TEST_F(MachineTest, AWordFoundMissingInOneQueryIsLookedForAgainInTheNext) {
    // Each rule's read finds no fact of its words, then the words come between the queries.
    for (auto [relation, word] : {std::pair{"wants_a_book", "書"}, std::pair{"wants_a_listed_noun", "墨"}}) {
        std::vector<Value> args = {big5("筆")};
        EXPECT_FALSE(run(relation, args)) << relation;
        add_noun(word, "e3");
        EXPECT_TRUE(run(relation, args)) << relation;
    }
}

TEST_F(MachineTest, AWordFoundMissingIsLookedForAgainOnceTheStampsStartAgain) {
    // 墨 comes only after the stamps have run far enough to start again at the next query: the
    // words of the list found missing under the old stamps say nothing against the new ones,
    // which begin below every old one.
    std::vector<Value> args = {big5("筆")};
    EXPECT_FALSE(run("wants_a_listed_noun", args));
    const std::uint32_t epoch = facts.epoch();
    while (facts.tick() <= (1u << 30)) {
    }
    add_noun("墨", "e3");
    EXPECT_TRUE(run("wants_a_listed_noun", args));
    EXPECT_NE(facts.epoch(), epoch);
}

TEST_F(MachineTest, ARuleWhoseConstantWordHasNoFactsIsPassedOverUntilItHasSome) {
    // 筆 has two meanings, to which the first rule comes back before the later rules are tried;
    // 墨 has none, and the rules after the first are tried at once. 墨 and 硯 fail one head each.
    add_noun("筆", "e1");
    add_noun("筆", "e2");
    for (auto [book, word, english] : {std::tuple{false, "筆", "none"},
                                       std::tuple{false, "墨", "none"},
                                       std::tuple{false, "硯", ""},
                                       std::tuple{true, "筆", "e9"},
                                       std::tuple{true, "墨", "none"},
                                       std::tuple{true, "硯", "e9"}}) {
        if (book && facts.count(f_is_noun) == 2) add_noun("書", "e9");
        std::vector<Value> args = {big5(word), 0};
        ASSERT_EQ(run("a_book_or_else", args), *english != '\0') << word << book;
        if (*english != '\0') {
            EXPECT_STREQ(heap.text(args[1]), english) << word << book;
        }
    }
}

TEST_F(MachineTest, RulesWhoseHeadsLieApartGiveTheirAnswersInTheirOrder) {
    // The heads that test nothing of the call, and the tests of a constant word's facts, lie apart
    // from the heads that do: the answers still come rule by rule, with and without the facts.
    auto readings = [&](const char* word) {
        std::vector<Value> args = {big5(word), 0};
        EXPECT_TRUE(run("all_readings_of_every_head", args)) << word;
        return texts(args[1]);
    };
    using Readings = std::vector<std::string>;
    EXPECT_EQ(readings("墨"), (Readings{"ink", "last"}));
    EXPECT_EQ(readings("硯"), (Readings{"last"}));
    add_noun("筆", "pen");
    add_noun("書", "book");
    add_noun("硯", "inkstone");
    EXPECT_EQ(readings("墨"), (Readings{"pen", "ink", "book", "last"}));
    EXPECT_EQ(readings("硯"), (Readings{"pen", "last", "inkstone"}));
    EXPECT_EQ(readings("筆"), (Readings{"pen", "book", "last", "pen"}));
}

TEST_F(MachineTest, AWordThatSharesItsFirstFourBytesWithOneThatHasFactsHasNoneOfItsOwn) {
    // The store's word filter tells words apart by their first four bytes only, which 書本 and
    // 書本子 share: the rules that read the facts of the word of the call find the word's own alone.
    add_noun("書本子", "e3");
    for (auto [word, held] : {std::pair{"書本", false}, std::pair{"書本子", true}, std::pair{"書", false}}) {
        std::vector<Value> args = {big5(word)};
        EXPECT_EQ(run("picky", args), held) << word;
    }
    add_noun("書本", "e5");
    std::vector<Value> args = {big5("書本")};
    EXPECT_TRUE(run("picky", args));
}

TEST_F(MachineTest, ANegatedReadOfAKindWithoutFactsCountsAsARead) {
    ASSERT_EQ(facts.count(f_is_verb), 0u);
    std::vector<Value> args = {big5("走")};
    EXPECT_TRUE(run("a_verb_after_a_new_fact", args));
}

TEST_F(MachineTest, ARelationWhoseAnswersFillTheirShareLeavesOthersRemembered) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // The lists of 1 to 2,000 words, one call each, take more room than one relation's answers
    // may; the stairs of 30 steps, climbed after them in the same query, take some 90 calls while
    // their calls are remembered, and millions once they are not.
    const std::uint64_t before = machine.calls();
    std::vector<Value> args = {2000, 30, 0};
    ASSERT_TRUE(run("climbs_after_fresh_words", args));
    EXPECT_STREQ(heap.text(args[2]), "w");
    EXPECT_LT(machine.calls() - before, 2000u + 200u);
}

TEST_F(MachineTest, ATestStaysRememberedOnceTheStoreOfAnswersIsFull) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // Nine relations' lists of 1 to 2,000 words fill the whole store; the stairs of 30 steps as a
    // test, after them in the same query, take a few dozen calls while its calls are remembered, and
    // millions once they are not.
    const std::uint64_t before = machine.calls();
    std::vector<Value> args = {2000, 30};
    ASSERT_TRUE(run("climbable_after_full_store", args));
    EXPECT_LT(machine.calls() - before, 9 * 2000u + 200u);
}

// The ends of the ways of every_climb for stairs of `steps` steps, in the order of its rules: the
// ways that begin with one step, then those that begin with two.
std::vector<std::string> climb_ends(int steps) {
    std::vector<std::string> shorter{"one"}, ends{"two", "one"};
    if (steps == 1) return shorter;
    for (int s = 3; s <= steps; ++s) {
        std::vector<std::string> longer = ends;
        longer.insert(longer.end(), shorter.begin(), shorter.end());
        shorter = std::move(ends);
        ends = std::move(longer);
    }
    return ends;
}

TEST_F(MachineTest, EqualAnswersThatNothingFollowsAreGivenOnce) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // 25 steps have 121,393 ways. Given every answer, the refusal runs for each, and each but
    // the way of single steps comes from an answer given again, which counts as a call. Passed
    // over, each number of steps k is called twice; the first call finds the answers of k - 1
    // and one of each end from the second call of k - 2, some 2k answers, and the second call
    // gives one of each end and passes over the rest, each counting as a call: under 25 * 25.
    std::vector<Value> args = {25};
    std::uint64_t before = machine.calls();
    EXPECT_FALSE(run("no_climb", args));
    const std::uint64_t every = machine.calls() - before;
    EXPECT_GE(every, 121'392u);

    machine.pass_over_equal_answers(true);
    before = machine.calls();
    const std::uint64_t passed = machine.passed_answers();
    EXPECT_FALSE(run("no_climb", args));
    EXPECT_LT(machine.calls() - before, 25u * 25u);
    EXPECT_GT(machine.passed_answers(), passed);
}

TEST_F(MachineTest, ACallRunForTheFirstTimeHandsUpEachAnswerOnce) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // The first call of each number of steps k runs, and its answers are those of the first call
    // of k - 1 and those of k - 2 given again. Were each handed up as often as it is found, the
    // call of k would give some 2k answers, and the one of k + 2 would pass over as many: the
    // calls of 100 steps would grow to near 100 * 100. Handed up once, each k gives its two ends
    // and passes over the two of k - 2 given again: a few calls a step.
    machine.pass_over_equal_answers(true);
    std::vector<Value> args = {100};
    const std::uint64_t before = machine.calls();
    const std::uint64_t passed = machine.passed_answers();
    EXPECT_FALSE(run("no_climb", args));
    EXPECT_LT(machine.calls() - before, 8u * 100u);
    EXPECT_GT(machine.passed_answers(), passed);
}

TEST_F(MachineTest, ACallThatFindsOneAnswerInManyWaysListsItOnceForItsExits) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // The long call finds "w" once for each of its 2,000 indexes, and its caller refuses each:
    // every exit after the first is passed over, and its answer written down. Listed once, the
    // answer takes one slot of the table of answers at exits, and each exit reads a slot or two
    // to list the answer before it and to find its own. Listed each time it is written down, the
    // n-th would walk past the n - 1 before it: over 2 million slots.
    machine.pass_over_equal_answers(true);
    constexpr int count = 2000;
    std::vector<Value> args = {count};
    const std::uint64_t slots = machine.exit_slots_read();
    const std::uint64_t passed = machine.passed_answers();
    EXPECT_FALSE(run("no_way_of_many", args));
    EXPECT_EQ(machine.passed_answers() - passed, count - 1u);
    EXPECT_LT(machine.exit_slots_read() - slots, 4u * count);
}

TEST_F(MachineTest, ACallerThatCollectsOrAddsFactsStillSeesEveryEqualAnswer) {
    machine.pass_over_equal_answers(true);
    const std::vector<std::string> ends = climb_ends(20);
    ASSERT_EQ(ends.size(), 10'946u);
    // Each item collected lasts beyond the ways on from its answer, as does each fact added.
    std::vector<Value> args = {20, 0};
    ASSERT_TRUE(run("climbs_collected", args));
    EXPECT_EQ(texts(args[1]), ends);
    args = {20, big5("甲"), 0};
    ASSERT_TRUE(run("climbs_noted", args));
    EXPECT_EQ(texts(args[2]), ends);
}

TEST_F(MachineTest, AShortenedCallGivenAgainAndFollowedByAFactAsksForEveryAnswer) {
    const std::vector<std::string> ends = climb_ends(20);
    // Refused first, the call is remembered without the repeats its calls passed over; given
    // again, its first answer is followed by a fact, after which the repeats it lacks would have
    // been given: the query cannot go on exactly, and is run again with every answer given.
    std::vector<Value> args = {20, big5("乙"), 0};
    machine.pass_over_equal_answers(true);
    if (!reference_build) {
        EXPECT_THROW(run("climbs_refused_then_noted", args), EveryAnswerNeeded);
    }
    machine.pass_over_equal_answers(false);
    args = {20, big5("丙"), 0};
    ASSERT_TRUE(run("climbs_refused_then_noted", args));
    EXPECT_EQ(texts(args[2]), ends);
}

TEST_F(MachineTest, ACallThatRanToItsEndGivesItsAnswersAgainInTheirOrder) {
    using Texts = std::vector<std::string>;
    for (const char* english : {"e2", "e12", "e7"}) add_noun("燈", english);
    std::uint64_t replayed = machine.replayed_calls();
    std::vector<Value> args = {big5("燈"), 0, 0};
    ASSERT_TRUE(run("meanings_twice", args));
    // Rule order, not fact order: e12 before e7 before e2.
    EXPECT_EQ(texts(args[1]), (Texts{"e12", "e7", "e2"}));
    EXPECT_EQ(texts(args[2]), texts(args[1]));
    if (!reference_build) {
        EXPECT_EQ(machine.replayed_calls(), replayed + 1);
    }

    // A fact added while the first call still had answers to give: the second runs and sees it.
    replayed = machine.replayed_calls();
    args = {big5("燈"), 0, 0};
    ASSERT_TRUE(run("meanings_with_an_addition", args));
    EXPECT_EQ(texts(args[1]), (Texts{"e12"}));
    // Its rule had been passed before e16 came: a replay of the first call would lack it.
    EXPECT_EQ(texts(args[2]), (Texts{"e16", "e12", "e7", "e2"}));
    EXPECT_EQ(machine.replayed_calls(), replayed);

    // A call cut after its first answer is not remembered.
    replayed = machine.replayed_calls();
    args = {big5("燈"), 0, 0};
    ASSERT_TRUE(run("first_meaning_then_all", args));
    EXPECT_STREQ(heap.text(args[1]), "e16");
    EXPECT_EQ(texts(args[2]), (Texts{"e16", "e12", "e7", "e2"}));
    EXPECT_EQ(machine.replayed_calls(), replayed);
}

// Rules take a flag away once its phrase is read, whether they set it or not: where there was
// none, no fact has changed, and what the calls before found still holds.
TEST_F(MachineTest, TakingAwayAKindThatHoldsNoFactChangesNothingThatCallsFound) {
    using Texts = std::vector<std::string>;
    auto add_verb = [&](const char* word, const char* english) {
        Value verb[] = {big5(word), memory.new_text(english)};
        facts.add_last(f_is_verb, verb);
    };
    // No noun at all: the second call of picky, which reads nouns, is known to fail.
    std::uint64_t skipped = machine.skipped_calls();
    std::vector<Value> args = {big5("書")};
    ASSERT_TRUE(run("picky_around_taking_nouns", args));
    if (!reference_build) {
        EXPECT_EQ(machine.skipped_calls(), skipped + 1);
    }
    // No verb: a call whose rules took the verbs away after each answer gives its answers again.
    for (const char* english : {"e2", "e12", "e7"}) add_noun("燈", english);
    std::uint64_t replayed = machine.replayed_calls();
    args = {big5("燈"), 0, 0};
    ASSERT_TRUE(run("meanings_taking_verbs_twice", args));
    EXPECT_EQ(texts(args[1]), (Texts{"e12", "e7", "e2"}));
    EXPECT_EQ(texts(args[2]), texts(args[1]));
    if (!reference_build) {
        EXPECT_EQ(machine.replayed_calls(), replayed + 1);
    }
    // Where there is something to take away, the facts change, and the second calls run.
    add_verb("寫", "write");
    replayed = machine.replayed_calls();
    args = {big5("燈"), 0, 0};
    ASSERT_TRUE(run("meanings_taking_verbs_twice", args));
    EXPECT_EQ(texts(args[2]), (Texts{"e12", "e7", "e2"}));
    EXPECT_EQ(facts.count(f_is_verb), 0u);
    EXPECT_EQ(machine.replayed_calls(), replayed);
    skipped = machine.skipped_calls();
    args = {big5("書")};
    ASSERT_TRUE(run("picky_around_taking_nouns", args));
    EXPECT_EQ(facts.count(f_is_noun), 0u);
    EXPECT_EQ(machine.skipped_calls(), skipped);
}

TEST_F(MachineTest, AKnownFailureIsNotTakenForAnotherListAtTheSameAddress) {
    add_noun("筆", "e5");
    std::uint64_t skipped = machine.skipped_calls();
    for (const char* relation : {"one_word_lists_in_turn", "one_word_lists_with_a_call_between"}) {
        std::vector<Value> args = {big5("紙"), big5("筆")};
        EXPECT_TRUE(run(relation, args)) << relation;
        EXPECT_EQ(machine.skipped_calls(), skipped) << relation;
    }
}

TEST_F(MachineTest, AFirstCallOfARelationIsFoundAgainByTheContentOfItsArguments) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // Each query's first call of the relation, remembered once every way through it has failed,
    // against a second list of another handle: found when it holds the same word.
    for (auto [second, found] : {std::pair{"紙", true}, std::pair{"墨", false}, std::pair{"紙紙", false}}) {
        const std::uint64_t skipped = machine.skipped_calls();
        std::vector<Value> args = {big5("紙"), big5(second)};
        EXPECT_TRUE(run("one_word_lists_side_by_side", args)) << second;
        EXPECT_EQ(machine.skipped_calls(), skipped + (found ? 1 : 0)) << second;
    }
}

TEST_F(MachineTest, ATextArgumentIsTheSameCallOnlyWithEveryByteTheSame) {
    // Texts of every length up to nine bytes, against one of the same bytes and against ones
    // that differ only in the last byte or in the length: the word that holds the end is
    // compared up to the end and no further. The letters of each case are its own, so that the
    // noun added for one holds for no other.
    struct Case {
        const char* first;
        const char* second;
    };
    for (const Case c : {Case{"a", "b"},
                         Case{"xa", "xb"},
                         Case{"xxa", "xxb"},
                         Case{"xxxa", "xxxb"},
                         Case{"xxxxa", "xxxxb"},
                         Case{"xxxxxxxa", "xxxxxxxb"},
                         Case{"xxxxxxxxa", "xxxxxxxxb"},
                         Case{"ppp", "pppp"},
                         Case{"qqqq", "qqq"},
                         Case{"rrrrrrrr", "rrrrrrr"}}) {
        for (const char* text : {c.first, c.second}) {
            std::vector<Value> args = {memory.new_text(text), memory.new_text(text)};
            const std::uint64_t skipped = machine.skipped_calls();
            // No noun: the second call fails as the first did, and is found so.
            EXPECT_FALSE(run("picky_one_then_another", args)) << text;
            if (!reference_build) {
                EXPECT_EQ(machine.skipped_calls(), skipped + 1) << text;
            }
        }
        Value nouns[] = {memory.new_text(c.second), memory.new_text("e3")};
        facts.add_last(f_is_noun, nouns);
        std::vector<Value> args = {memory.new_text(c.first), memory.new_text(c.second)};
        EXPECT_TRUE(run("picky_one_then_another", args)) << c.first << " " << c.second;
    }
}

TEST_F(MachineTest, ACallKnownUnderTheSameHandlesIsKnownOnlyWhileTheyNameWhatTheyNamed) {
    add_noun("筆", "e5");
    add_noun("筆筆", "e5");
    // Each is known once, at its second call; the call after that runs, and holds.
    for (auto [relation, first, second] : {std::tuple{"picky_known_then_a_new_fact", "墨", "墨"},
                                           std::tuple{"joined_texts_known_in_turn", "紙", "筆"},
                                           std::tuple{"one_word_lists_known_in_turn", "紙", "筆"}}) {
        std::uint64_t skipped = machine.skipped_calls();
        std::vector<Value> args = {big5(first)};
        if (std::string_view(relation) != "picky_known_then_a_new_fact") args.push_back(big5(second));
        EXPECT_TRUE(run(relation, args)) << relation;
        if (!reference_build) {
            EXPECT_EQ(machine.skipped_calls(), skipped + 1) << relation;
        }
    }
}

TEST_F(MachineTest, ALiteralWordAndTheSameWordBuiltHaveOneKey) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // Of none, two and four bytes, of 44, whose key is kept whole, and of 45, whose is not.
    for (int number = 0; number <= 4; ++number) {
        const std::uint64_t skipped = machine.skipped_calls();
        std::vector<Value> args = {static_cast<Value>(number)};
        EXPECT_TRUE(run("literal_then_joined_word", args)) << number;
        EXPECT_EQ(machine.skipped_calls(), skipped + 1) << number;
    }
}

TEST_F(MachineTest, AKnownCallStaysKnownPastChangesToKindsItDidNotRead) {
    std::uint64_t skipped = machine.skipped_calls();
    std::vector<Value> args = {big5("墨")};
    EXPECT_TRUE(run("picky_known_past_other_facts", args));
    if (!reference_build) {
        EXPECT_EQ(machine.skipped_calls(), skipped + 2);
    }
}

TEST_F(MachineTest, ACallRememberedAgainAfterEachChangeIsKnownEachTimeUntilItHolds) {
    // Its earlier copies, out of date, pile up under one key while the buckets are doubled, and
    // the copy that holds is found by the content of that key.
    std::uint64_t skipped = machine.skipped_calls();
    std::vector<Value> args = {
        numbered_words(memory, 1000), memory.new_text("w1000"), memory.new_text("w1000")};
    EXPECT_TRUE(run("picky_after_each_new_noun", args));
    if (!reference_build) {
        EXPECT_EQ(machine.skipped_calls(), skipped + 1000);
    }
    EXPECT_EQ(facts.count(f_is_noun), 1001u);
}

TEST(MachineMemoryTest,
     ACallThatReadAKindForItsWordStaysKnownPastNounsOfOtherWordsOnceTheyPutItOutOfDateOften) {
    if (reference_build) GTEST_SKIP() << "the reference build remembers no call";
    // After the noun of each other word, the call on the word is out of date, until that has
    // happened out_of_date_to_follow times: then the reads of nouns are followed by word, and the
    // call, run once more, stays known past the nouns of words other than its own (told by their
    // first four bytes and kind). So whether the word has a noun that picky's rules read and
    // refuse, or none, which passes its rules over before their heads.
    for (bool has_noun : {true, false}) {
        SCOPED_TRACE(has_noun ? "a noun of its own" : "no noun of its own");
        OwnMachine made;
        auto& [memory, heap, facts, machine] = made;
        const Value word = memory.new_text(codepage::utf8_to_big5("書").bytes);
        if (has_noun) {
            const Value noun[] = {word, memory.new_text("none")};
            facts.add_last(f_is_noun, noun);
        }
        constexpr int count = static_cast<int>(Machine::out_of_date_to_follow) + 300;
        const Value words = numbered_words(memory, count);
        const std::uint64_t skipped = machine.skipped_calls();
        std::vector<Value> args = {words, word};
        ASSERT_TRUE(machine.run(machine.find("picky_past_other_nouns"), args));
        ASSERT_NE(facts.word_reads_followed() >> f_is_noun & 1, 0u);
        // The slot of each word, as its read is written down while the reads are still followed.
        auto slot_of = [&](Value text) {
            facts.tick();
            facts.note_word_read(f_is_noun, heap.text(text));
            return facts.word_reads().back().kind_and_slot;
        };
        const std::uint32_t own = slot_of(word);
        // Call 1 is the first, calls 2 to out_of_date_to_follow + 1 are out of date, and each
        // later one is known unless its noun was of a word of its own slot.
        std::uint64_t known = 0;
        Value list = words;
        for (int call = 1; call <= count; ++call, list = heap.argument(list, 1)) {
            if (call >= static_cast<int>(Machine::out_of_date_to_follow) + 2 &&
                slot_of(heap.argument(list, 0)) != own)
                ++known;
        }
        EXPECT_GT(known, 250u);
        EXPECT_EQ(machine.skipped_calls(), skipped + known);
        // The next query follows nothing until it has put as many out of date.
        args = {memory.new_text(codepage::utf8_to_big5("筆").bytes)};
        EXPECT_TRUE(machine.run(machine.find("picky_after_a_new_fact"), args));
        EXPECT_EQ(facts.word_reads_followed(), 0u);
    }
}

TEST_F(MachineTest, AnswersThatArePartsOfTheGivenListAreTakenFromTheListOfTheCall) {
    using Texts = std::vector<std::string>;
    std::uint64_t replayed = machine.replayed_calls();
    std::vector<Value> args = {memory.new_text("a"), memory.new_text("b"), memory.new_text("c"), 0, 0};
    ASSERT_TRUE(run("answers_after_other_words", args));
    EXPECT_EQ(texts(args[3]), (Texts{"a", "b", "none"}));
    std::vector<Texts> rests;
    for (Value list = args[4]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        rests.push_back(texts(heap.argument(list, 0)));
    EXPECT_EQ(rests, (std::vector<Texts>{{"b", "c"}, {"c"}, {}}));
    if (!reference_build) {
        EXPECT_EQ(machine.replayed_calls(), replayed + 2);
    }
}

TEST_F(MachineTest, AnswersBuiltWhereEarlierOnesWereAreGivenAgainAsTheyWere) {
    using Texts = std::vector<std::string>;
    auto lists = [&](Value list) {
        std::vector<Texts> out;
        for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            out.push_back(texts(heap.argument(list, 0)));
        return out;
    };
    std::vector<Texts> pairs, built_on_pairs;
    for (int i = 1; i <= 8; ++i) pairs.push_back({"a", numbered_word(i)});
    for (int i = 1; i <= 8; ++i) {
        for (const Texts& pair : pairs) built_on_pairs.push_back({numbered_word(10 * i), pair[0], pair[1]});
    }
    struct Case {
        const char* relation;
        std::vector<Texts> answers;
        std::uint64_t replays;  // calls answered from memory
        std::uint64_t stored;   // answers stored by content
    } cases[] = {
        // Each answer is stored as the next rule is tried, the last as the call ends; the
        // collection is then built where they were, before the second call is replayed.
        {"built_pairs_twice", pairs, 1, 8},
        // Each outer answer holds the inner call's answer: both are stored as the inner call
        // tries its next rule. The inner call, ended, is replayed for the outer's later rules.
        {"built_on_pairs_twice", built_on_pairs, 8, 8 + 64},
    };
    for (const Case& c : cases) {
        const std::uint64_t replayed = machine.replayed_calls(), stored = machine.stored_answers();
        std::vector<Value> args = {memory.new_text("a"), 0, 0};
        ASSERT_TRUE(run(c.relation, args)) << c.relation;
        EXPECT_EQ(lists(args[1]), c.answers) << c.relation;
        EXPECT_EQ(lists(args[2]), c.answers) << c.relation;
        if (!reference_build) {
            EXPECT_EQ(machine.replayed_calls(), replayed + c.replays) << c.relation;
            EXPECT_EQ(machine.stored_answers(), stored + c.stored) << c.relation;
        }
    }
}

TEST_F(MachineTest, ACallCutAtItsFirstAnswerStoresNoneOfItsAnswers) {
    const std::uint64_t replayed = machine.replayed_calls(), stored = machine.stored_answers();
    std::vector<Value> args = {memory.new_text("a"), 0, 0};
    ASSERT_TRUE(run("first_pair_then_all", args));
    EXPECT_EQ(texts(args[1]), (std::vector<std::string>{"a", "w1"}));
    std::vector<std::vector<std::string>> all;
    for (Value list = args[2]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        all.push_back(texts(heap.argument(list, 0)));
    ASSERT_EQ(all.size(), 8u);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(all[i - 1], (std::vector<std::string>{"a", numbered_word(i)}));
    // Only the second call's, which ran to its end; the first is not remembered.
    EXPECT_EQ(machine.replayed_calls(), replayed);
    if (!reference_build) {
        EXPECT_EQ(machine.stored_answers(), stored + 8);
    }
}

TEST_F(MachineTest, ARememberedAnswerThatIsPartOfTheGivenListIsThatPartItself) {
    Value words = nil_value;
    for (const char* word : {"c", "b", "a"}) {
        Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = memory.new_text(word);
        memory.words(cell)[2] = words;
        words = cell;
    }
    std::uint64_t replayed = machine.replayed_calls();
    std::vector<Value> args = {words, 0, 0};
    ASSERT_TRUE(run("second_word_and_rest_again", args));
    // Not copies of them: the second element and its tail.
    const Value second = heap.argument(words, 1);
    EXPECT_EQ(args[1], heap.argument(second, 0));
    EXPECT_EQ(args[2], heap.argument(second, 1));
    if (!reference_build) {
        EXPECT_EQ(machine.replayed_calls(), replayed + 1);
    }
}

TEST_F(MachineTest, ARememberedAnswerThatIsAWordOfAnElementOfTheGivenListIsThatWordItself) {
    Value trees = nil_value;
    for (Value tree : {synt_with_word(*this, synt::verb, memory.new_text("v")),
                       synt_with_word(*this, synt::noun, memory.new_text("n"))}) {
        Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = tree;
        memory.words(cell)[2] = trees;
        trees = cell;
    }
    std::uint64_t replayed = machine.replayed_calls();
    std::vector<Value> args = {trees, 0};
    ASSERT_TRUE(run("first_noun_word_again", args));
    // Not a copy: the word of the first tree.
    EXPECT_EQ(args[1], heap.argument(heap.argument(trees, 0), 0));
    if (!reference_build) {
        EXPECT_EQ(machine.replayed_calls(), replayed + 1);
    }
}

TEST_F(MachineTest, ACallOfOneRememberedAnswerGivesEachOfItsParts) {
    using Texts = std::vector<std::string>;
    const Value words = list({"a", "b", "c"});
    std::uint64_t replayed = machine.replayed_calls();
    std::vector<Value> args = {words, 0, 0, 0, 0};
    ASSERT_TRUE(run("one_reading_again", args));
    // The first word and its tail are those of the list given; the built list is built again.
    EXPECT_EQ(args[1], heap.argument(words, 0));
    EXPECT_EQ(args[2], heap.argument(words, 1));
    EXPECT_EQ(texts(args[3]), (Texts{"a", "t5"}));
    EXPECT_EQ(args[4], 7u);
    if (!reference_build) {
        EXPECT_EQ(machine.replayed_calls(), replayed + 1);
    }
}

TEST_F(MachineTest, AListWalkGivesEachElementInOrder) {
    using Texts = std::vector<std::string>;
    for (const Texts& words : {Texts{"b", "a", "c", "a"}, Texts{"a"}, Texts{}}) {
        std::vector<const char*> items;
        for (const std::string& w : words) items.push_back(w.c_str());
        std::vector<Value> args = {list(items), 0};
        ASSERT_TRUE(run("words_again", args));
        EXPECT_EQ(texts(args[1]), words);
        args = {memory.new_text("a"), list(items), 0};
        ASSERT_TRUE(run("times_found", args));
        EXPECT_EQ(texts(args[2]).size(),
                  static_cast<std::size_t>(std::count(words.begin(), words.end(), "a")));
        args = {list(items), 0};
        ASSERT_TRUE(run("one_mark_each", args));
        EXPECT_EQ(texts(args[1]).size(), words.size());
    }
    // Only the elements of the pattern's shape.
    Value trees = nil_value;
    for (Value tree : {synt_with_word(*this, synt::noun, memory.new_text("n2")),
                       synt_with_word(*this, synt::verb, memory.new_text("v")),
                       synt_with_word(*this, synt::noun, memory.new_text("n1"))}) {
        Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = tree;
        memory.words(cell)[2] = trees;
        trees = cell;
    }
    std::vector<Value> args = {trees, 0};
    ASSERT_TRUE(run("noun_words", args));
    EXPECT_EQ(texts(args[1]), (Texts{"n1", "n2"}));
}

TEST_F(MachineTest, CommitsAndBacktracking) {
    EXPECT_EQ(text_output("first_colour"), "red");
    EXPECT_EQ(text_output("committed_then_failed"), "<failed>");
    EXPECT_EQ(text_output("once_keeps_later_rules"), "second rule");
    EXPECT_EQ(text_output("aborted"), "aborted");
}

TEST_F(MachineTest, CollectingAndNegation) {
    std::vector<Value> args(1);
    ASSERT_TRUE(run("all_colours", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"red", "green", "blue"}));
    ASSERT_TRUE(run("colours_but_green", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"red", "blue"}));
}

TEST_F(MachineTest, ACommitInsideACollectionOrNegationIsLocal) {
    std::vector<Value> args(1);
    ASSERT_TRUE(run("commit_inside", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"red"}));
}

TEST_F(MachineTest, TextsAgainstLiteralsOfEveryLength) {
    struct Case {
        const char* word;
        const char* kind;
    } cases[] = {{"abcdefg", "seven"},
                 {"abcdefgh", "eight"},
                 {"abc", "three"},
                 {"", "empty"},
                 {"abcdef", "other"},
                 {"abcdefgx", "other"},
                 {"abcdefghijkl", "other"},
                 {"ab", "other"},
                 {"abcd", "other"},
                 {"abcdefghijk", "<failed>"}};
    for (const Case& c : cases) {
        std::uint32_t mark = memory.top();
        // Garbage after the text in working memory must not matter.
        Value word = memory.new_text(c.word);
        memory.new_text("zzzzzzzz");
        std::vector<Value> args{word, 0};
        std::string kind = run("literal_kind", args) ? heap.text(args[1]) : "<failed>";
        EXPECT_EQ(kind, c.kind) << c.word;
        memory.set_top(mark);
    }
}

// Parts of every length up to past four bytes, each with stray bytes after its NUL: the join holds
// their bytes alone, and takes the room a text of its length takes, whichever way it is written.
TEST_F(MachineTest, AJoinOfShortOrLongPartsHoldsTheirBytesAndTakesTheRoomOfItsLength) {
    auto part = [&](std::size_t length, char first) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(first + i);
        const Value handle = memory.new_text(bytes + "\xA4\x40\xA4");
        reinterpret_cast<char*>(memory.base() + handle)[length] = '\0';
        return std::pair{handle, bytes};
    };
    for (std::size_t front_length = 0; front_length <= 6; ++front_length) {
        for (std::size_t back_length = 0; back_length <= 6; ++back_length) {
            const std::uint32_t mark = memory.top();
            const auto [front, front_bytes] = part(front_length, 'a');
            const auto [back, back_bytes] = part(back_length, 'n');
            std::vector<Value> args{front, back, 0};
            const std::uint32_t before = memory.top();
            ASSERT_TRUE(run("joined", args));
            const std::string whole = front_bytes + back_bytes;
            EXPECT_EQ(heap.text(args[2]), whole) << front_length << "+" << back_length;
            const std::uint32_t room =
                whole.empty() ? 0 : (static_cast<std::uint32_t>(whole.size()) + 4) & ~3u;
            EXPECT_EQ(memory.top() - before, room) << front_length << "+" << back_length;
            memory.set_top(mark);
        }
    }
}

TEST_F(MachineTest, TextsAreJoinedAndCutInEveryFlow) {
    // Every text is followed by other bytes in working memory, which must not be taken for it.
    auto text = [&](const char* bytes) {
        Value handle = memory.new_text(bytes);
        memory.new_text("zz");
        return handle;
    };
    // What the relation gives in its last argument, or <failed>.
    auto last = [&](const char* name, std::vector<Value> args) -> std::string {
        if (!run(name, args)) return "<failed>";
        return heap.text(args.back());
    };
    struct Join {
        const char* front;
        const char* back;
        const char* whole;
        bool joins;
    } joins[] = {
        {"ab", "cd", "abcd", true},
        {"", "cd", "cd", true},
        {"ab", "", "ab", true},
        {"", "", "", true},
        {"ab", "c", "abcd", false},
        {"ab", "cde", "abcd", false},
        {"abc", "d", "abd", false},
        {"abcde", "", "abcd", false},
        {"a", "d", "ad d", false},
        // Last bytes that agree over a byte before them that does not, and texts past four bytes.
        {"ab", "xd", "abcd", false},
        {"abcdef", "ghijk", "abcdefghijk", true},
        {"abcdefg", "ahijk", "abcdefghijk", false},
        // Wholes and backs that end in their second four bytes, at their end and past it.
        {"abc", "de", "abcde", true},
        {"ab", "cdef", "abcdef", true},
        {"abcdef", "g", "abcdefg", true},
        {"abcd", "efgh", "abcdefgh", true},
        {"abcdefgh", "i", "abcdefghi", true},
        {"a", "xcdefg", "abcdefg", false},
        {"abcd", "gh", "abcdefgh", false},
    };
    for (const Join& c : joins) {
        SCOPED_TRACE(std::string(c.front) + "+" + c.back + "=" + c.whole);
        std::uint32_t mark = memory.top();
        std::string whole = std::string(c.front) + c.back;
        EXPECT_EQ(last("joined", {text(c.front), text(c.back), 0}), whole);
        std::vector<Value> all{text(c.front), text(c.back), text(c.whole)};
        EXPECT_EQ(run("is_joined", all), c.joins);
        std::string w = c.whole, f = c.front, b = c.back;
        EXPECT_EQ(last("rest_after", {text(c.front), text(c.whole), 0}),
                  w.starts_with(f) ? w.substr(f.size()) : "<failed>");
        EXPECT_EQ(last("front_before", {text(c.back), text(c.whole), 0}),
                  w.ends_with(b) ? w.substr(0, w.size() - b.size()) : "<failed>");
        memory.set_top(mark);
    }

    std::uint32_t mark = memory.top();
    std::vector<Value> split{text("\xB3\x5C!"), 0, 0};
    ASSERT_TRUE(run("byte_split", split));
    EXPECT_EQ(split[1], 0xB3u);
    EXPECT_STREQ(heap.text(split[2]), "\x5C!");
    std::vector<Value> none{text(""), 0, 0};
    EXPECT_FALSE(run("byte_split", none));
    EXPECT_EQ(last("byte_prefixed", {'x', text("yz"), 0}), "xyz");
    EXPECT_EQ(last("byte_prefixed", {'x', text(""), 0}), "x");

    std::vector<Value> token{text("  ab_1+c"), 0, 0};
    ASSERT_TRUE(run("token_split", token));
    EXPECT_STREQ(heap.text(token[1]), "ab_1");
    EXPECT_STREQ(heap.text(token[2]), "+c");
    std::vector<Value> blanks{text(" \t "), 0, 0};
    EXPECT_FALSE(run("token_split", blanks));
    EXPECT_EQ(last("token_rest", {text(" 3.5kg"), text("3.5"), 0}), "kg");
    EXPECT_EQ(last("token_rest", {text(" 3.5kg"), text("3"), 0}), "<failed>");
    EXPECT_EQ(last("token_before", {text(" 3.5kg"), text("kg"), 0}), "3.5");
    EXPECT_EQ(last("token_before", {text(" 3.5kg"), text("g"), 0}), "<failed>");
    EXPECT_EQ(last("token_rest", {text(" 3.5kg"), text("3.5k"), 0}), "<failed>");
    // A BIG5 lead byte is a token of its own; its trail byte begins the rest.
    std::vector<Value> lead{text("\xB3\x5C!"), 0, 0};
    ASSERT_TRUE(run("token_split", lead));
    EXPECT_STREQ(heap.text(lead[1]), "\xB3");
    EXPECT_STREQ(heap.text(lead[2]), "\x5C!");
    EXPECT_EQ(last("token_rest", {text("\xB3\x5C!"), text("\xB3"), 0}), "\x5C!");
    EXPECT_EQ(last("token_rest", {text("\xB3\x5C!"), text("\xB3\x5C"), 0}), "<failed>");
    EXPECT_EQ(last("token_rest", {text("\xB3\x5C!"), text("\xB4"), 0}), "<failed>");
    EXPECT_EQ(last("token_before", {text("\xB3\x5C!"), text("\x5C!"), 0}), "\xB3");
    EXPECT_EQ(last("token_before", {text("\xB3\x5C!"), text("!"), 0}), "<failed>");
    memory.set_top(mark);
}

TEST_F(MachineTest, ACallToCppOfManyArgumentsGetsThemAll) {
    // 16 arguments fill a sorted call to C++; 17 and 19 run as the wide form. Each is run twice:
    // the first run rewrites the call.
    const std::pair<const char*, const char*> cases[] = {
        {"formatted_14", "xyabcdexyghijklxy"},
        {"formatted_15", "xyabcdefxyhijklmxy"},
        {"formatted_17", "xyabcdefgxyijklmnoxy"},
    };
    for (const auto& [name, text] : cases) {
        for (int run_number = 0; run_number < 2; ++run_number) {
            std::vector<Value> args{memory.new_text("xy"), 0};
            ASSERT_TRUE(run(name, args)) << name;
            EXPECT_STREQ(heap.text(args[1]), text) << name;
        }
    }
}

TEST_F(MachineTest, AFormatGivesTheSameTextWhetherItIsAPlainJoinOrNot) {
    // Joins with a placeholder for each value are written in one pass; "%%", and fewer
    // placeholders than values or more, take the general way.
    const std::pair<const char*, const char*> cases[] = {
        {"%s%s", "ab"},
        {" %s^%s", " a^b"},
        {"%s, %", "a, b"},
        {"%s%", "ab"},
        {"%%%s%s", "%ab"},
        {"%s %% %s", "a % b"},
        {"%s %s %s", "a b "},
        {"%s", nullptr},
        {"", nullptr},
    };
    for (const auto& [format, text] : cases) {
        std::vector<Value> args{memory.new_text(format), memory.new_text("a"), memory.new_text("b"), 0};
        if (text == nullptr) {
            EXPECT_EQ(error_of("formatted_two", args), error::format_values) << format;
            continue;
        }
        ASSERT_TRUE(run("formatted_two", args)) << format;
        EXPECT_STREQ(heap.text(args[3]), text) << format;
    }
    std::vector<Value> empty{memory.new_text("%s%s"), memory.new_text(""), memory.new_text(""), 0};
    ASSERT_TRUE(run("formatted_two", empty));
    EXPECT_STREQ(heap.text(empty[3]), "");
}

TEST_F(MachineTest, ATranslationBegunAgainReadsFirstTheTimeItsFirstRunBeganAt) {
    // The first read of a translation is where its budget begins; begun again, the translation
    // reads that time once more in its place, and the clock as it is after it. A new translation
    // reads the clock afresh.
    testing::TestHost host;
    machine.host = &host;
    auto second_of = [&](int second) {
        host.now.second = second;
        return machine.clock_time().second;
    };
    machine.begin_clock();
    EXPECT_EQ(second_of(1), 1);
    EXPECT_EQ(second_of(7), 7);
    machine.begin_clock_again();
    EXPECT_EQ(second_of(9), 1);
    EXPECT_EQ(second_of(10), 10);
    machine.begin_clock_again();
    EXPECT_EQ(second_of(12), 1);
    machine.begin_clock();
    EXPECT_EQ(second_of(13), 13);
    machine.begin_clock_again();
    EXPECT_EQ(second_of(14), 13);
}

TEST_F(MachineTest, ACallToCppThatRunsAQueryOfItsOwnGivesItsAnswerToTheRule) {
    // The second time, every call runs in the form the machine rewrote it to at the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<Value> args{memory.new_text("ab"), 0};
        ASSERT_TRUE(run("framed_twice", args));
        EXPECT_STREQ(heap.text(args[1]), "<<ab>>");
        std::vector<Value> empty{memory.new_text(""), 0};
        ASSERT_TRUE(run("framed_twice", empty));
        EXPECT_STREQ(heap.text(empty[1]), "<<>>");
    }
}

TEST_F(MachineTest, ACallGivesItsAnswersToItsCallersSlotsAndIsComeBackToAfterItExits) {
    // 1 2 3 turns to 2 3 1 or 3 1 2; those turn to 3 1 2 or 1 2 3, and to 1 2 3 or 2 3 1: the
    // first of each is tried before the second, and the middle one is thrown away.
    struct Case {
        Value want;
        bool found;
        Value last;
    } cases[] = {{3, true, 2}, {1, true, 3}, {2, true, 1}, {4, false, 0}};
    for (const Case& c : cases) {
        std::vector<Value> args{1, 2, 3, c.want, 0, 0};
        ASSERT_EQ(run("turned_to", args), c.found) << c.want;
        if (!c.found) continue;
        EXPECT_EQ(args[4], c.want);
        EXPECT_EQ(args[5], c.last) << c.want;
    }
}

TEST_F(MachineTest, AChoicePointStaysOnlyWhileCandidateRulesRemain) {
    struct Case {
        int n;
        const char* kind;
        Value left;  // choice points left by the call
    } cases[] = {{12, "large", 0}, {1, "one", 1}, {2, "two", 1}, {5, "small", 1}};
    std::uint32_t baseline = 0;
    for (const Case& c : cases) {
        std::vector<Value> args{static_cast<Value>(c.n), 0, 0};
        ASSERT_TRUE(run("classify_and_count", args)) << c.n;
        EXPECT_EQ(heap.text(args[1]), std::string(c.kind));
        // The last rule leaves nothing behind; the count before the call is the same every time.
        if (c.n == 12) baseline = args[2];
        EXPECT_EQ(args[2], baseline + c.left) << "choice points left after classifying " << c.n;
    }
}

TEST_F(MachineTest, ATestInCppThatABodyBeginsWithFailsToTheNextRuleAsAFailedHeadDoes) {
    // The rule after the failed one leaves a choice point for the last, and finds working memory
    // as the call found it: the failed test's copy of the word is given back, and so is all that
    // a test which runs a query of such a call used. Two words: a call to C++ is sorted out when
    // it first runs, in the body.
    std::vector<Value> head{1, 0, 0};
    ASSERT_TRUE(run("after_a_failed_head", head));
    for (const char* word : {"w", "a longer word than fits in a few words of memory"}) {
        for (const char* relation :
             {"after_a_failed_test", "after_a_failed_test_in_once", "after_a_failed_query"}) {
            std::vector<Value> test{memory.new_text(word), 0, 0};
            ASSERT_TRUE(run(relation, test)) << relation << ' ' << word;
            EXPECT_EQ(test[1], head[1]) << relation << ' ' << word;
        }
        for (const char* relation : {"before_a_failed_test", "before_a_failed_query"}) {
            std::vector<Value> framed{memory.new_text(word), 0, 0, 0};
            ASSERT_TRUE(run(relation, framed)) << relation << ' ' << word;
            EXPECT_EQ(framed[3], framed[1]) << relation << ' ' << word;
        }
    }
}

TEST_F(MachineTest, AOnceThatBeginsABodyWithATestInCppCutsToTheChoicePointsAfterTheRuleWasEntered) {
    // The one rule's retry point is gone once its body is entered, and the once then takes the
    // colour's: the call finds as many as were there before it, whether its call to C++ runs in
    // the body (the first time) or from the head. A word that is not short fails.
    for (int round = 0; round < 3; ++round) {
        std::vector<Value> args{memory.new_text("ab"), 0, 0};
        ASSERT_TRUE(run("around_short_in_once", args)) << round;
        EXPECT_EQ(args[2], args[1]) << round;
        std::vector<Value> long_word{memory.new_text("abcd"), 0, 0};
        EXPECT_FALSE(run("around_short_in_once", long_word)) << round;
    }
}

TEST_F(MachineTest, ACallToCppThatABodyBeginsWithGoesOnInTheBodyEveryTimeItIsMade) {
    // The first round sorts the calls out as the bodies run them, the later ones run them from
    // the rules' heads: a test that holds goes on to the rest of its body, a call that keeps what
    // it gives goes on with it, and a body that fails after its call passes on to the next rule.
    // Framed, "abcd" has six bytes, "abc" five and "abcdefg" nine.
    struct Case {
        const char* word;
        Value kind;
        Value length;
    } cases[] = {{"a", 1, 0}, {"ab", 1, 0}, {"abcd", 2, 0}, {"abc", 3, 3}, {"abcdefg", 3, 7}};
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            std::vector<Value> args{memory.new_text(c.word), 0, 0};
            ASSERT_TRUE(run("short_pair_or_other", args)) << c.word << ' ' << round;
            EXPECT_EQ(args[1], c.kind) << c.word << ' ' << round;
            EXPECT_EQ(args[2], c.length) << c.word << ' ' << round;
        }
    }
}

TEST_F(MachineTest, ACallToCppOfOneGivenSlotGetsEachOfItsLiteralsWhenItsRulesHeadRunsIt) {
    // The first round sorts the call out as the body runs it, the later ones run it from the
    // rule's head: its fifth argument is a literal too.
    const std::pair<const char*, const char*> cases[] = {{"x", "xabcd"}, {"xy", "other"}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& [word, joined] : cases) {
            std::vector<Value> args{memory.new_text(word), 0};
            ASSERT_TRUE(run("joined_five_or_other", args)) << word << ' ' << round;
            EXPECT_STREQ(heap.text(args[1]), joined) << word << ' ' << round;
        }
    }
}

TEST_F(MachineTest, PatternsTakeTermsApart) {
    // [multi([[single(我)|_]|_]), single(是)]
    Value wo = memory.new_text("wo");
    Value single_wo = memory.new_compound(1, 1);
    memory.words(single_wo)[1] = wo;
    Value inner = build_list(memory, std::vector<Value>{single_wo});
    Value alternatives = build_list(memory, std::vector<Value>{inner});
    Value multi = memory.new_compound(2, 1);
    memory.words(multi)[1] = alternatives;
    Value words = build_list(memory, std::vector<Value>{multi});
    std::vector<Value> args{words, 0, 0};
    ASSERT_TRUE(run("first_word", args));
    EXPECT_EQ(heap.text(args[1]), std::string("wo"));
    EXPECT_EQ(heap.alternative(args[2]), alt_nil);
}

TEST_F(MachineTest, TextsInsideAListAgainstLiteralsOfOneAndTwoWords) {
    struct Case {
        const char* second;
        const char* kind;
    } cases[] = {{"abcdefg", "seven"},
                 {"abcxefg", "other"},
                 {"abcdefgh", "other"},
                 {"abcdef", "other"},
                 {"abc", "three"},
                 {"abd", "other"},
                 {"abcd", "other"},
                 {"ab", "other"}};
    for (const Case& c : cases) {
        std::uint32_t mark = memory.top();
        Value second = memory.new_text(c.second);
        memory.new_text("zzzzzzzz");
        Value texts =
            build_list(memory, std::vector<Value>{memory.new_text("x"), memory.new_text("y"), second});
        std::vector<Value> args{texts, 0};
        ASSERT_TRUE(run("third_literal_kind", args)) << c.second;
        EXPECT_EQ(heap.text(args[1]), std::string(c.kind)) << c.second;
        memory.set_top(mark);
    }
}

TEST_F(MachineTest, ACellAndTheWordInItAreMatchedTogether) {
    // A list of single words with an ambiguous stretch at `at`.
    auto with_stretch = [&](std::vector<const char*> words, std::size_t at) {
        Value list = word_list(*this, words);
        Value cell = list;
        for (std::size_t i = 0; i < at; ++i) cell = memory.words(cell)[2];
        Value multi = memory.new_compound(sen::multi, 1);
        memory.words(multi)[1] = nil_value;
        memory.words(cell)[1] = multi;
        return list;
    };
    struct Case {
        Value words;
        const char* rule;
        const char* word;
    } cases[] = {
        {word_list(*this, {"一"}), "alone", "一"},
        {word_list(*this, {"一", "二", "三"}), "second", "二"},
        {with_stretch({"一", "二"}, 1), "first", "一"},
        {with_stretch({"一", "二", "三"}, 1), "multi second", ""},
        {with_stretch({"一"}, 0), "multi", ""},
        {nil_value, "none", ""},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{c.words, 0, 0};
        ASSERT_TRUE(run("word_shape", args)) << c.rule;
        EXPECT_EQ(heap.text(args[1]), std::string(c.rule));
        EXPECT_EQ(heap.text(args[2]), codepage::utf8_to_big5(c.word).bytes) << c.rule;
    }
}

TEST_F(MachineTest, TheFirstTwoItemsOfAListAreTakenApartInOneStep) {
    // Words, or an ambiguous stretch for each null.
    auto items = [&](std::vector<const char*> words) {
        Value list = nil_value;
        for (auto it = words.rbegin(); it != words.rend(); ++it) {
            Value item = memory.new_compound(*it == nullptr ? sen::multi : sen::single, 1);
            memory.words(item)[1] = *it == nullptr ? nil_value : big5(*it);
            Value cell = memory.new_compound(alt_cons, 2);
            memory.words(cell)[1] = item;
            memory.words(cell)[2] = list;
            list = cell;
        }
        return list;
    };
    struct Case {
        std::vector<const char*> words;
        const char* rule;
        const char* first;
        const char* second;
    } cases[] = {
        {{"一", "二", "三"}, "more", "一", "二"},
        {{"一", "二", nullptr}, "more", "一", "二"},
        {{"一", "二"}, "two", "一", "二"},
        {{"一", nullptr, "三"}, "stretch second", "一", ""},
        {{nullptr, "二"}, "stretch first", "", "二"},
        {{nullptr, nullptr, "三"}, "stretches", "", ""},
        {{nullptr, nullptr}, "two items", "", ""},
        {{"一", nullptr}, "stretch second", "一", ""},
        {{"一"}, "fewer", "", ""},
        {{nullptr}, "fewer", "", ""},
        {{}, "fewer", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{items(c.words), 0, 0, 0};
        ASSERT_TRUE(run("two_words", args)) << c.rule;
        EXPECT_EQ(heap.text(args[1]), std::string(c.rule));
        EXPECT_EQ(heap.text(args[2]), codepage::utf8_to_big5(c.first).bytes) << c.rule;
        EXPECT_EQ(heap.text(args[3]), codepage::utf8_to_big5(c.second).bytes) << c.rule;
    }
}

TEST_F(MachineTest, AListIsTakenApartInARuleBodyAsInItsHead) {
    struct Case {
        Value words;
        const char* rule;
        const char* second;
    } cases[] = {
        {word_list(*this, {"一", "在", "三"}), "at", "在"},
        {word_list(*this, {"一", "在"}), "last", "在"},
        {word_list(*this, {"一", "二", "三"}), "more", "二"},
        {word_list(*this, {"一", "二"}), "last", "二"},
        {word_list(*this, {"一"}), "fewer", ""},
        {nil_value, "fewer", ""},
    };
    // Twice over: the first run of each match settles its shape, the second runs it so.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            std::vector<Value> args{c.words, 0, 0};
            ASSERT_TRUE(run("second_word", args)) << c.rule;
            EXPECT_EQ(heap.text(args[1]), std::string(c.rule));
            EXPECT_EQ(heap.text(args[2]), codepage::utf8_to_big5(c.second).bytes) << c.rule;
        }
        // A stretch second: the single word is refused, and the stretch taken with its parts thrown
        // away.
        Value words = word_list(*this, {"一", "二"});
        Value stretch = memory.new_compound(sen::multi, 1);
        memory.words(stretch)[1] = nil_value;
        memory.words(memory.words(words)[2])[1] = stretch;
        std::vector<Value> args{words, 0, 0};
        ASSERT_TRUE(run("second_word", args));
        EXPECT_EQ(heap.text(args[1]), std::string("stretch"));
    }
}

TEST_F(MachineTest, TwoListsAreTakenApartInOneHead) {
    auto texts = [&](std::vector<const char*> words) {
        std::vector<Value> values;
        for (const char* word : words) values.push_back(big5(word));
        return build_list(memory, values);
    };
    struct Case {
        std::vector<const char*> firsts, seconds;
        const char* found;
    } cases[] = {
        {{"書", "在"}, {"書"}, "same"},
        {{"書"}, {"在", "家"}, "在"},
        {{"書", "在"}, {}, "書"},
        {{}, {"在"}, "none"},
        {{}, {}, "none"},
    };
    for (const Case& c : cases) {
        std::vector<Value> args{texts(c.firsts), texts(c.seconds), 0};
        ASSERT_TRUE(run("front_of_either", args)) << c.found;
        EXPECT_EQ(heap.text(args[2]), codepage::utf8_to_big5(c.found).bytes) << c.found;
    }
}

TEST_F(MachineTest, FactsInRules) {
    add_noun("書", "book");
    add_noun("書", "letter");
    add_noun("筆", "brush");
    std::vector<Value> args(1);
    ASSERT_TRUE(run("nouns_of_book", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"book", "letter"}));

    // Added while the cursor stood before "letter": reached.
    ASSERT_TRUE(run("nouns_while_adding", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"book"}));
    ASSERT_TRUE(run("nouns_of_book", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"book", "letter", "added"}));

    std::vector<Value> removal{big5("書"), 0};
    ASSERT_TRUE(run("remove_noun", removal));
    EXPECT_EQ(heap.text(removal[1]), std::string("book"));
    ASSERT_TRUE(run("nouns_of_book", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"letter", "added"}));

    ASSERT_TRUE(run("add_inside_negation", args));
    EXPECT_EQ(texts(args[0]), (std::vector<std::string>{"brush", "pen"}));
    EXPECT_EQ(facts.open_cursors(), 0u);
}

// A read of a word with one fact, followed by facts of other words, stands after that fact: it
// reaches a fact of the word added at the end while its walk of the kind is not over.
TEST_F(MachineTest, AReadOfAWordsLastFactReachesOneAddedWhileItsWalkGoesOn) {
    add_noun("紙", "paper");
    add_noun("墨", "ink");
    add_noun("筆", "brush");
    std::vector<Value> args{big5("紙"), big5("筆"), 0};
    ASSERT_TRUE(run("readings_while_changing", args));
    EXPECT_EQ(texts(args[2]), (std::vector<std::string>{"paper", "more"}));
    // The read's own fact taken out, the walk goes on from where it stood.
    std::vector<Value> again{big5("墨"), big5("墨"), 0};
    ASSERT_TRUE(run("readings_while_changing", again));
    EXPECT_EQ(texts(again[2]), (std::vector<std::string>{"ink", "more"}));
    EXPECT_EQ(facts.open_cursors(), 0u);
}

TEST_F(MachineTest, AReadOfAWordsLastFactMissesOneAddedAfterItsWalkRanOut) {
    add_noun("紙", "paper");
    add_noun("墨", "ink");
    // The walk of 紙 stood at 墨, the kind's last fact: taken out, the walk is over.
    std::vector<Value> args{big5("紙"), big5("墨"), 0};
    ASSERT_TRUE(run("readings_while_changing", args));
    EXPECT_EQ(texts(args[2]), (std::vector<std::string>{"paper"}));
    std::vector<Value> later{big5("紙"), big5("紙"), 0};
    ASSERT_TRUE(run("readings_while_changing", later));
    EXPECT_EQ(texts(later[2]), (std::vector<std::string>{"paper", "more"}));
    EXPECT_EQ(facts.open_cursors(), 0u);
}

TEST_F(MachineTest, ANegatedCallOrReadHoldsJustWhenItFails) {
    auto readings = [&](const char* word) {
        std::vector<Value> args{big5(word), 0};
        EXPECT_TRUE(run("negated_step_readings", args)) << word;
        return texts(args[1]);
    };
    using Texts = std::vector<std::string>;
    // No noun at all, then one for each word but 墨, two for 書.
    EXPECT_EQ(readings("墨"), (Texts{"not listed", "no noun"}));
    add_noun("書", "book");
    add_noun("書", "letter");
    add_noun("筆", "brush");
    EXPECT_EQ(readings("書"), (Texts{"book", "letter"}));
    EXPECT_EQ(readings("筆"), (Texts{"brush"}));
    EXPECT_EQ(readings("墨"), (Texts{"not listed", "no noun"}));
    add_noun("紙", "paper");
    EXPECT_EQ(readings("紙"), (Texts{"not listed", "paper"}));
    EXPECT_EQ(facts.open_cursors(), 0u);
    EXPECT_EQ(machine.choice_points(), 0u);
}

TEST_F(MachineTest, FailureGivesBackWorkingMemory) {
    std::uint32_t before = memory.top();
    EXPECT_EQ(text_output("committed_then_failed"), "<failed>");
    EXPECT_EQ(memory.top(), before);
}

TEST_F(MachineTest, RunawayRecursionIsAnErrorAndTheMachineGoesOn) {
    std::vector<Value> args{0, 0};
    std::uint32_t before = memory.top();
    EXPECT_EQ(error_of("runaway", args), error::stack_full);
    EXPECT_EQ(memory.top(), before);
    EXPECT_EQ(text_output("first_colour"), "red");
}

TEST_F(MachineTest, FullChoicePointsAreAnErrorAndTheMachineGoesOn) {
    std::vector<Value> args{1};
    EXPECT_EQ(error_of("hedged", args), error::stack_full);
    EXPECT_EQ(machine.choice_points(), 0u);
    EXPECT_EQ(text_output("first_colour"), "red");
}

// A read that reaches the facts it adds goes on without a call; the memory limit still ends it.
TEST_F(MachineTest, AddingWithoutACallStopsAtTheMemoryLimit) {
    add_noun("書", "book");  // two, so that the cursor stands before a fact when the first is added
    add_noun("書", "letter");
    Limits limits;
    limits.memory = machine.memory_in_use() + (std::size_t{4} << 20);
    machine.set_limits(limits);
    std::vector<Value> none;
    EXPECT_EQ(error_of("endless_additions", none), error::memory_full);
    machine.set_limits(Limits{});
    EXPECT_EQ(text_output("first_colour"), "red");
}

TEST_F(MachineTest, FullWorkingMemoryIsAnError) {
    std::vector<Value> args{nil_value};
    EXPECT_EQ(error_of("hoard", args), error::memory_full);
    EXPECT_EQ(memory.top(), 0u);
    EXPECT_EQ(text_output("first_colour"), "red");
}

TEST(WorkingMemoryTest, TheTopNeverReachesTheLimit) {
    WorkingMemory memory;
    EXPECT_EQ(memory.allocate(0), 0u);
    memory.set_top(0);
    memory.allocate(1);
    EXPECT_EQ(memory.top(), 4u);  // an empty text takes 4 bytes too: its NUL, rounded up
    memory.set_top(0);
    memory.allocate(WorkingMemory::region_size - 8);
    memory.allocate(4);  // ends one 4-byte step below the limit
    EXPECT_EQ(memory.top(), WorkingMemory::region_size - 4);
    try {
        memory.allocate(4);  // would end exactly at the limit
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, error::memory_full);
    }
    EXPECT_EQ(memory.top(), WorkingMemory::region_size - 4);
}

// A text of 4 GB less one byte would wrap to an empty block if its size were taken in 32 bits;
// it is refused before any byte of it is read.
TEST(WorkingMemoryTest, AHugeTextIsRefusedNotWrapped) {
    WorkingMemory memory;
    static const char one_byte = 'x';
    volatile std::size_t size = 0xFFFF'FFFFu;  // unknown to the compiler, which would warn of the copy
    const std::string_view huge(&one_byte, size);
    try {
        memory.new_text(huge);
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number, error::memory_full);
    }
    EXPECT_EQ(memory.top(), 0u);
}

// Constant handles reach the area given, to its last word, working memory handles what was
// built there; an area given later takes the place of the first.
TEST(HeapTest, HandlesReachConstantsAndWorkingMemory) {
    std::vector<std::uint32_t> area(std::begin(constant_area_header), std::end(constant_area_header));
    area.resize(50'000);  // many pages, so that an area cut short shows at its end
    for (std::uint32_t i = 2; i < area.size(); ++i) area[i] = i * 2'654'435'761u;
    WorkingMemory memory;
    Heap heap(memory, area);
    Value built = memory.new_text("abc");
    EXPECT_EQ(heap.text_view(built), "abc");
    EXPECT_EQ(heap.alternative(nil_value), alt_nil);
    EXPECT_EQ(heap.text_view(empty_text_value), "");
    for (std::uint32_t i : {2u, 1023u, 1024u, 49'999u}) {
        EXPECT_EQ(heap.words(constant_handle(4 * i))[0], area[i]) << i;
    }
    const std::uint32_t other[] = {alt_nil, 0, 7};
    heap.set_constants(other);
    EXPECT_EQ(heap.words(constant_handle(8))[0], 7u);
    EXPECT_EQ(heap.text_view(built), "abc");
}

// A host may call from a thread with a small stack: the machine's own stacks take the depth.
TEST_F(MachineTest, ErrorsOnASmallHostStack) {
    struct Outcome {
        MachineTest* test = nullptr;
        int runaway = 0, hoard = 0;
        std::string after;
    } outcome;
    outcome.test = this;
    auto body = [](void* data) -> void* {
        auto* o = static_cast<Outcome*>(data);
        std::vector<Value> deep{0, 0};
        try {
            o->test->run("runaway", deep);
        } catch (const EngineError& e) {
            o->runaway = e.number;
        }
        std::vector<Value> big{nil_value};
        try {
            o->test->run("hoard", big);
        } catch (const EngineError& e) {
            o->hoard = e.number;
        }
        o->after = o->test->text_output("first_colour");
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, body, &outcome), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(outcome.runaway, error::stack_full);
    EXPECT_EQ(outcome.hoard, error::memory_full);
    EXPECT_EQ(outcome.after, "red");
}

}  // namespace
}  // namespace talmo
