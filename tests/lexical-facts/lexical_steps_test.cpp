// Small steps of the lexical stage that the optimized build takes in C++ at every call from a rule,
// against their rules: the next element of sentence formation and its item, the repeated verb of
// 看 一 看, the front of an idiom matched against the keys, and the idioms of a key without user
// idioms.
#include "tests/lexical-facts/lexical_fixture.h"

namespace talmo::natives::bvek {
bool form_word(Machine& m, Value* args, std::uint32_t given);
bool rid_of_repeat(Machine& m, Value* args, std::uint32_t given);
bool append_split(Machine& m, Value* args, std::uint32_t given);
bool insert_idiom_quick(Machine& m, Value* args, std::uint32_t given);
bool form_sentence_c_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

// The optimized build takes the element in C++: the rules' word, rest, kind (of the first is_word
// fact of the word) and parts, with the reads of recorded words they make.
TEST_F(LexicalTest, TheNextElementIsTheRulesElementInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    add_fact(f_is_word, {text("中華民國"), 0});
    add_fact(f_is_word, {text("中華"), 1});
    add_fact(f_is_word, {text("中華"), 0});
    add_fact(f_is_word, {text("人"), 0});
    add_fact(f_is_word, {text("民國"), 1});
    struct Case {
        std::vector<std::string> words;
        bool found;
    };
    const Case cases[] = {
        {{"中", "華", "民國", "人"}, true},  // three words joined
        {{"中", "華"}, true},                // two, the kind of the first fact
        {{"中", "華", "人"}, true},          // two of three
        {{"民國", "人", "中"}, true},        // one
        {{"人"}, true},
        {{"中", "國", "人"}, false},
        {{"書"}, false},
        {{}, false},
    };
    FactStore& store = machine().facts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "" : c.words[0]);
        std::vector<Value> in_cpp{0, strlist(c.words), 0, 0, 0};
        store.reset_stamps();
        EXPECT_EQ(natives::bvek::form_word(machine(), in_cpp.data(), 0b00010), c.found);
        const bool cpp_read = store.last_read(f_is_word) != 0;
        std::vector<Value> by_rules{0, in_cpp[1], 0, 0, 0};
        store.reset_stamps();
        EXPECT_EQ(call("form_word", by_rules), c.found);
        EXPECT_EQ(store.last_read(f_is_word) != 0, cpp_read);
        EXPECT_EQ(cpp_read, !c.words.empty());
        if (!c.found) continue;
        EXPECT_EQ(utf8(in_cpp[0]), utf8(by_rules[0]));
        EXPECT_EQ(strings(in_cpp[2]), strings(by_rules[2]));
        EXPECT_EQ(in_cpp[3], by_rules[3]);
        EXPECT_EQ(strings(in_cpp[4]), strings(by_rules[4]));
    }
    // The kind is that of the word's first fact.
    std::vector<Value> args{0, strlist({"中", "華"}), 0, 0, 0};
    ASSERT_TRUE(natives::bvek::form_word(machine(), args.data(), 0b00010));
    EXPECT_EQ(utf8(args[0]), "中華");
    EXPECT_EQ(args[3], 1u);
    EXPECT_EQ(strings(args[4]), (std::vector<std::string>{"中", "華"}));
    EXPECT_EQ(strings(args[2]), std::vector<std::string>{});
}

// A plain word, or an open word of one piece, is an item of the word alone whatever its pieces;
// the optimized build makes it in C++, and leaves an open word of more pieces, whose splits are
// looked up, and any other kind to the rules.
TEST_F(LexicalTest, AWordWithoutSplitsIsAnItemAlone) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    add_fact(f_is_word, {text("中"), 0});
    add_fact(f_is_word, {text("國"), 0});
    struct Case {
        std::int32_t kind;
        std::vector<std::string> parts;
        bool settled;
    };
    const Case cases[] = {
        {0, {"中國"}, true},
        {0, {"中", "國"}, true},  // a plain word is not split, though its pieces are words
        {1, {"中國"}, true},
        {1, {"中", "國"}, false},
        {1, {"中", "華", "民"}, false},
        {2, {"中國"}, false},
    };
    const Heap& heap = machine().heap();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.parts[0]);
        std::vector<Value> in_cpp{static_cast<Value>(c.kind), text("中國"), strlist(c.parts), 0};
        FactStore& store = machine().facts();
        store.reset_stamps();
        ASSERT_EQ(natives::bvek::form_sentence_c_quick(machine(), in_cpp.data(), 0b0111), c.settled);
        EXPECT_EQ(store.last_read(f_is_word), 0u);
        if (!c.settled) continue;
        EXPECT_EQ(heap.alternative(in_cpp[3]), sen::single);
        EXPECT_EQ(heap.argument(in_cpp[3], 0), in_cpp[1]);
        std::vector<Value> by_rules{in_cpp[0], in_cpp[1], in_cpp[2], 0};
        ASSERT_TRUE(call("form_sentence_c", by_rules));
        EXPECT_EQ(show(t_sen, by_rules[3]), show(t_sen, in_cpp[3]));
    }
}

// After a verb, 一 and the verb again are dropped up to the second verb; anything else goes on as it
// is, and only a repeated verb is looked up.
TEST_F(LexicalTest, TheRepeatedVerbIsDroppedAsByTheRules) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    add_fact(f_is_verb, {text("看"), text("look")});
    struct Case {
        const char* previous;
        std::vector<std::string> keys;
        std::vector<std::string> out;  // empty: the call fails
        bool reads_verbs;
    };
    const Case cases[] = {
        {"看", {"一", "看", "書"}, {"書"}, true},
        {"看", {"一", "看", "書", "吧"}, {"書", "吧"}, true},
        {"看", {"一", "看"}, {"一", "看"}, false},             // no key after the verb
        {"書", {"一", "書", "本"}, {"一", "書", "本"}, true},  // no verb
        {"看", {"一", "下", "書"}, {"一", "下", "書"}, false},
        {"看", {"二", "看", "書"}, {"二", "看", "書"}, false},
        {"看", {}, {}, false},
    };
    FactStore& store = machine().facts();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " " + (c.keys.empty() ? "" : c.keys[0]));
        std::vector<Value> in_cpp{text(c.previous), strlist(c.keys), 0};
        store.reset_stamps();
        const bool answered = natives::bvek::rid_of_repeat(machine(), in_cpp.data(), 0b011);
        EXPECT_EQ(answered, !c.out.empty());
        EXPECT_EQ(store.last_read(f_is_verb) != 0, c.reads_verbs);
        std::vector<Value> by_rules{in_cpp[0], in_cpp[1], 0};
        store.reset_stamps();
        EXPECT_EQ(call("rid_of_repeat", by_rules), answered);
        EXPECT_EQ(store.last_read(f_is_verb) != 0, c.reads_verbs);
        if (!answered) continue;
        EXPECT_EQ(strings(in_cpp[2]), c.out);
        EXPECT_EQ(strings(by_rules[2]), c.out);
    }
}

// The front of an idiom matches the first words of the list, text by text; what follows is left.
TEST_F(LexicalTest, AnIdiomFrontSplitsTheWordsAsByTheRules) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    using Words = std::vector<std::string>;
    struct Case {
        Words front, whole;
        bool split;
        Words rest;
    };
    const Case cases[] = {
        {{"中", "國"}, {"中", "國", "人"}, true, {"人"}},
        {{"中", "國"}, {"中", "國"}, true, {}},
        {{}, {"中"}, true, {"中"}},
        {{}, {}, true, {}},
        {{"中", "國"}, {"中", "華"}, false, {}},
        {{"中", "國"}, {"中"}, false, {}},
        {{"中國"}, {"中", "國"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whole.empty() ? "" : c.whole[0]);
        std::vector<Value> in_cpp{strlist(c.front), 0, strlist(c.whole)};
        std::vector<Value> by_rules = in_cpp;
        EXPECT_EQ(natives::bvek::append_split(machine(), in_cpp.data(), 0b101), c.split);
        EXPECT_EQ(call("append_split", by_rules), c.split);
        if (!c.split) continue;
        EXPECT_EQ(strings(in_cpp[1]), c.rest);
        EXPECT_EQ(in_cpp[1], by_rules[1]);
    }
}

// Without user idioms a key's idioms are the main dictionary's; with some, the rules merge them.
TEST_F(LexicalTest, IdiomsWithoutUserIdiomsAreTheMainOnes) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    WorkingMemory& memory = machine().memory();
    const Value idiom = memory.new_compound(alt_id, 2);
    memory.words(idiom)[1] = text("國");
    memory.words(idiom)[2] = nil_value;
    const Value main_idioms = build_list(memory, std::vector<Value>{idiom});
    std::vector<Value> none{nil_value, main_idioms, 0};
    ASSERT_TRUE(natives::bvek::insert_idiom_quick(machine(), none.data(), 0b011));
    EXPECT_EQ(none[2], main_idioms);
    std::vector<Value> by_rules{nil_value, main_idioms, 0};
    ASSERT_TRUE(call("insert_idiom", by_rules));
    EXPECT_EQ(by_rules[2], main_idioms);
    std::vector<Value> some{main_idioms, nil_value, 0};
    EXPECT_FALSE(natives::bvek::insert_idiom_quick(machine(), some.data(), 0b011));
}

}  // namespace
}  // namespace talmo::testing
