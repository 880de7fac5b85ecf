// The corpus interpreter's C++ version against its rules, in the engine's own program. A call it
// settles must be one that the rules fail: at its first item before they read a fact, or at a
// later key that no word holds, after the phrases before it; one whose first item may match and
// whose keys the words hold is left to them, and the rules' answer shows why it had to be.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/terms.h"
#include "tests/support/engine_fixture.h"

namespace talmo::natives::global {
bool get_interpreter_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::testing {
namespace {

// A pattern item that holds texts alone: key("好", "good"), verb("知道"), mark("vp").
struct Item {
    Value alternative;
    std::vector<std::string_view> words;
};

class CorpusInterpreter : public EngineFixture {
protected:
    CorpusInterpreter() {
        for (const char* word : {"知道", "請"}) add(f_is_verb, {text(word), text("v")});
        add(f_is_noun, {text("請"), text("n")});
    }

    Value pattern(const std::vector<Item>& items) {
        WorkingMemory& memory = machine().memory();
        std::vector<Value> built;
        for (const Item& item : items) {
            const Value term = memory.new_compound(item.alternative, static_cast<int>(item.words.size()));
            for (std::size_t i = 0; i < item.words.size(); ++i)
                memory.words(term)[1 + i] = text(item.words[i]);
            built.push_back(term);
        }
        return build_list(memory, built);
    }

    // Whether any kind of fact was read since the stamps began again.
    bool read_any() {
        for (int kind = 0; kind < fact_kind_count; ++kind) {
            if (machine().facts().last_read(static_cast<FactKind>(kind)) != 0) return true;
        }
        return false;
    }
};

struct Case {
    const char* words;
    std::vector<Item> pattern;
    const char* slots;  // the rules' answer; null where they fail
};

TEST_F(CorpusInterpreter, ASettledCallFailsUnderTheRulesAndAMatchingItemIsLeftToThem) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Case declined[] = {
        {"好 嗎", {{synt::key, {"好", "good"}}, {synt::key, {"嗎", ""}}}, "[eng(\"good\"),eng(\"\")]"},
        {"好 他 嗎", {{synt::key, {"好", "good"}}, {synt::key, {"嗎", ""}}}, nullptr},
        {"{好 嗎|好嗎}", {{synt::mark, {"vp"}}, {synt::key, {"嗎", ""}}}, nullptr},
        {", 他", {{synt::comma, {","}}, {synt::key, {"他", "he"}}}, "[comma(\",\"),eng(\"he\")]"},
        {"知道 了", {{synt::verb, {"知道"}}}, "[verb(\"知道\")]"},
        {"{知道 了|知道了}", {{synt::verb, {"知道"}}}, "[verb(\"知道\")]"},
        {"{知 道|知道}", {{synt::verb, {"知道"}}}, "[verb(\"知道\")]"},  // the later segmentation
        {"請 坐", {{synt::noun, {"請"}}}, "[noun(\"請\")]"},
        {"請 坐", {{synt::adverb, {"請"}}}, nullptr},  // 請 is no adverb: the rules read that
        {"坐", {}, "[]"},                              // the end of the pattern
        {"坐", {{synt::mark, {"noun"}}}, nullptr},
    };
    const Case settled[] = {
        {"他 好", {{synt::key, {"好", "good"}}}, nullptr},
        {"", {{synt::key, {"好", "good"}}}, nullptr},
        {"{好 嗎|好嗎}", {{synt::key, {"好", "good"}}}, nullptr},  // a key is a plain word
        {"他 ,", {{synt::comma, {","}}}, nullptr},
        {"不 知道", {{synt::verb, {"知道"}}}, nullptr},
        {"", {{synt::verb, {"知道"}}}, nullptr},
        {"{不 知道|不知道}", {{synt::verb, {"知道"}}}, nullptr},
        {"坐", {{synt::noun, {"請"}}}, nullptr},
        {"坐", {{synt::adjective, {"請"}}}, nullptr},
        {"坐", {{synt::adverb, {"請"}}}, nullptr},
        {"坐", {{synt::conjunction, {"請"}}}, nullptr},
        {"坐", {{synt::preposition, {"請"}}}, nullptr},
        {"坐", {{synt::auxiliary, {"請"}}}, nullptr},
        {"好 他", {{synt::key, {"好", "good"}}, {synt::key, {"嗎", ""}}}, nullptr},
    };
    // A later key that no word holds: the rules read the phrases before it first.
    const Case settled_after_reading[] = {
        {"知道 他", {{synt::mark, {"vp"}}, {synt::key, {"嗎", ""}}}, nullptr},
        {"請 坐", {{synt::mark, {"np"}}, {synt::key, {"是", "is"}}, {synt::mark, {"vp"}}}, nullptr},
    };
    FactStore& facts = machine().facts();
    auto check = [&](const Case& c, bool settles, bool unread = true) {
        SCOPED_TRACE(c.words);
        std::vector<Value> quick{words(c.words), 0, pattern(c.pattern), 0};
        machine().forget_quick_call();
        EXPECT_FALSE(natives::global::get_interpreter_0_quick(machine(), quick.data(), 0b0101));
        EXPECT_EQ(machine().quick_call_failed(), settles);

        facts.reset_stamps();
        std::vector<Value> rules{quick[0], 0, quick[2], 0};
        const bool found = run("get_interpreter_0", rules);
        EXPECT_EQ(found, c.slots != nullptr);
        if (settles && unread) {
            EXPECT_FALSE(read_any());
        }
        if (found && c.slots != nullptr) {
            EXPECT_EQ(show(t_synt_list, rules[3]), c.slots);
        }
    };
    for (const Case& c : declined) check(c, false);
    for (const Case& c : settled) check(c, true);
    for (const Case& c : settled_after_reading) check(c, true, false);
}

}  // namespace
}  // namespace talmo::testing
