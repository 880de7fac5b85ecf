// Small steps of the lexical stage that the optimized build takes in C++ at every call from a rule,
// against their rules: the next element of sentence formation and its item, the repeated verb of
// 看 一 看, the front of an idiom matched against the keys, and the idioms of a key with the user
// dictionary's merged in.
#include <set>
#include <sstream>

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

// Idioms written "國家:N 國:C,D": each form with the English of its classes, one meaning each.
class IdiomMerge : public LexicalTest {
protected:
    Value idioms(std::string_view written) {
        WorkingMemory& memory = machine().memory();
        std::vector<Value> list;
        std::istringstream in{std::string(written)};
        for (std::string item; in >> item;) {
            const std::size_t colon = item.find(':');
            std::vector<Value> classes;
            std::istringstream english(item.substr(colon + 1));
            for (std::string each; std::getline(english, each, ',');) {
                const Value meaning = memory.new_compound(alt_mean, 2);
                memory.words(meaning)[1] = text(each);
                memory.words(meaning)[2] = empty_text_value;
                const Value word_class = memory.new_compound(alt_class, 2);
                memory.words(word_class)[1] = 3;
                memory.words(word_class)[2] = build_list(memory, std::vector<Value>{meaning});
                classes.push_back(word_class);
            }
            const Value idiom = memory.new_compound(alt_id, 2);
            memory.words(idiom)[1] = text(item.substr(0, colon));
            memory.words(idiom)[2] = build_list(memory, classes);
            list.push_back(idiom);
        }
        return build_list(memory, list);
    }
    std::string written(Value list) {
        const Heap& heap = machine().heap();
        std::string out;
        for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
            const Value idiom = heap.argument(list, 0);
            out += (out.empty() ? "" : " ") + utf8(heap.argument(idiom, 0)) + ":";
            bool first = true;
            for (Value c = heap.argument(idiom, 1); heap.alternative(c) == alt_cons;
                 c = heap.argument(c, 1)) {
                const Value meaning = heap.argument(heap.argument(heap.argument(c, 0), 1), 0);
                out += (first ? "" : ",") + utf8(heap.argument(meaning, 0));
                first = false;
            }
        }
        return out;
    }
    // How many cells of the list come before the first that is a cell of `shared`.
    std::size_t cells_before(Value list, Value shared) {
        const Heap& heap = machine().heap();
        std::set<Value> cells;
        for (; heap.alternative(shared) == alt_cons; shared = heap.argument(shared, 1)) cells.insert(shared);
        std::size_t count = 0;
        for (; heap.alternative(list) == alt_cons && !cells.contains(list); list = heap.argument(list, 1))
            ++count;
        return count;
    }
};

// The user's idioms go into the main ones one after the other: a form already there takes the
// user's classes in front of its own, the last put in first; a new form goes behind the forms as
// long as it or longer. The optimized build merges the two lists in C++ where the main idioms
// stand longest first, as every dictionary file keeps them, to the same list, whose cells after
// the last change are the main list's own; where they do not, it leaves them to the rules.
TEST_F(IdiomMerge, TheUsersIdiomsGoInByLengthAsTheRulesPutThemInOneAfterTheOther) {
    struct Case {
        const char* user;
        const char* main;
        const char* merged;
        bool in_order;  // the main idioms stand longest first
    };
    const Case cases[] = {
        {"", "國:C", "國:C", true},
        {"華民國:R 國:S 華:H", "國:C", "華民國:R 國:S,C 華:H", true},
        {"國:A,B", "國:C", "國:A,B,C", true},
        // Shorter than all, and as long as some: behind them.
        {"人:U", "國家:N 國:C", "國家:N 國:C 人:U", true},
        {"人民:U", "國家:N 國:C", "國家:N 人民:U 國:C", true},
        // Out of order: each finds its own place.
        {"人:A 人民:B", "國家:N 國:C", "國家:N 人民:B 國:C 人:A", true},
        // A form twice: the later one's classes in front, whether the main idioms had it or not.
        {"國:A 國:B", "國:C", "國:B,A,C", true},
        {"人:A 人:B", "國:C", "國:C 人:B,A", true},
        // A form the main idioms repeat: the first takes the classes.
        {"國:A", "國:C 國:D", "國:A,C 國:D", true},
        {"華:H 國家:N", "", "國家:N 華:H", true},
        {"人民:U", "國家:N 中國:M 國:C 中:Z", "國家:N 中國:M 人民:U 國:C 中:Z", true},
        // Main idioms out of order: a form goes before the first shorter one wherever it stands.
        {"人:A", "國:C 國家:N", "國:C 國家:N 人:A", false},
        {"人民:B", "國:C 國家:N", "人民:B 國:C 國家:N", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " into " + c.main);
        const Value user = idioms(c.user), main = idioms(c.main);
        std::vector<Value> by_rules{user, main, 0};
        ASSERT_TRUE(call("insert_idiom", by_rules));
        EXPECT_EQ(written(by_rules[2]), c.merged);
        if (reference_build) continue;
        std::vector<Value> in_cpp{user, main, 0};
        machine().forget_quick_call();
        ASSERT_EQ(natives::bvek::insert_idiom_quick(machine(), in_cpp.data(), 0b011), c.in_order);
        EXPECT_FALSE(machine().quick_call_failed());
        if (!c.in_order) continue;
        EXPECT_EQ(written(in_cpp[2]), c.merged);
        EXPECT_EQ(cells_before(in_cpp[2], main), cells_before(by_rules[2], main));
        if (*c.user == '\0') {
            EXPECT_EQ(in_cpp[2], main);
        }
    }
}

// Thousands of user idioms of one length among a main entry's: the merge is the rules' one.
TEST_F(IdiomMerge, ThousandsOfUserIdiomsMergeAsTheRulesMergeThem) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const std::string characters = "天地人山水火木金土日月星風雲雨雪";
    std::string user, main = "天下大亂:M 天上:M 人間:M 水:W 天:T ";
    // Three characters of UTF-8 each: 16 of them, every pair a form of two characters.
    for (std::size_t a = 0; a < characters.size(); a += 3) {
        for (std::size_t b = 0; b < characters.size(); b += 3)
            user += characters.substr(a, 3) + characters.substr(b, 3) + ":u ";
        user += characters.substr(a, 3) + ":v ";
    }
    const Value user_idioms = idioms(user), main_idioms = idioms(main);
    std::vector<Value> by_rules{user_idioms, main_idioms, 0}, in_cpp = by_rules;
    ASSERT_TRUE(call("insert_idiom", by_rules));
    ASSERT_TRUE(natives::bvek::insert_idiom_quick(machine(), in_cpp.data(), 0b011));
    EXPECT_EQ(written(in_cpp[2]), written(by_rules[2]));
    EXPECT_EQ(cells_before(in_cpp[2], main_idioms), cells_before(by_rules[2], main_idioms));
}

}  // namespace
}  // namespace talmo::testing
