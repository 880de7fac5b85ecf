// The C++ versions of the preposition, conjunction and auxiliary recognisers against their rules,
// in the engine's own program, whose time-budget and phrase-end tests they take for granted. Each
// case runs the version the way a call from a rule does, then the rules, from the same facts: a
// settled call gives the rules' first answer, or fails where they fail, with the same kinds read;
// a declined one leaves the clock's reading to the rules, which then read the time it read.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/terms.h"
#include "tests/support/engine_fixture.h"

namespace talmo::natives::global {
bool preposition_0_quick(Machine& m, Value* args, std::uint32_t given);
bool conjunction_0_quick(Machine& m, Value* args, std::uint32_t given);
bool auxiliary_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::testing {
namespace {

using Quick = bool (*)(Machine&, Value*, std::uint32_t);

constexpr std::array<FactKind, 7> kinds_read{
    f_ph_parsing_flag, f_init_time, f_time_limit, f_is_verb, f_is_preposition, f_is_conj, f_is_auxiliary};

class UsualCalls : public EngineFixture {
protected:
    UsualCalls() : clock(machine().host) {
        host->now = {12, 0, 0, 0};
        add(f_init_time, {12, 0, 0});
        add(f_time_limit, {100});
        for (const char* word : {"在", "對", "對"}) add(f_is_preposition, {text(word), text("p")});
        for (const char* word : {"和", "而", "而", "除"}) add(f_is_conj, {text(word), text("c")});
        for (const char* word : {"會", "要", "要", "看", "應", "已", "能", "進行", "預定", "may"})
            add(f_is_auxiliary, {text(word), text("a")});
        for (const char* word : {"去", "看"}) add(f_is_verb, {text(word), text("v")});
    }

    void add(FactKind kind, std::vector<Value> args) { machine().facts().add_last(kind, args); }

    // Words between blanks; {在 家|在家} an ambiguous item with its segmentations.
    Value words(std::string_view written) {
        WorkingMemory& memory = machine().memory();
        std::vector<Value> items;
        for (std::size_t at = 0; at < written.size();) {
            if (written[at] == ' ') {
                ++at;
                continue;
            }
            Value item = 0;
            std::size_t end = 0;
            if (written[at] == '{') {
                end = written.find('}', at);
                std::vector<Value> alternatives;
                const std::string_view inside = written.substr(at + 1, end - at - 1);
                for (std::size_t from = 0;;) {
                    const std::size_t bar = inside.find('|', from);
                    alternatives.push_back(words(inside.substr(from, bar - from)));
                    if (bar == std::string_view::npos) break;
                    from = bar + 1;
                }
                item = memory.new_compound(sen::multi, 1);
                memory.words(item)[1] = build_list(memory, alternatives);
                ++end;
            } else {
                end = std::min(written.find(' ', at), written.size());
                item = memory.new_compound(sen::single, 1);
                memory.words(item)[1] = text(written.substr(at, end - at));
            }
            items.push_back(item);
            at = end;
        }
        return build_list(memory, items);
    }

    // Which of the kinds these versions may read were read since the stamps began again.
    std::vector<bool> reads() {
        std::vector<bool> read;
        for (FactKind kind : kinds_read) read.push_back(machine().facts().last_read(kind) != 0);
        return read;
    }

    platform::Host* const clock;
};

struct Case {
    const char* relation;
    const char* words;
    bool settled;
};

Quick version_of(std::string_view relation) {
    if (relation == "preposition_0") return natives::global::preposition_0_quick;
    if (relation == "conjunction_0") return natives::global::conjunction_0_quick;
    return natives::global::auxiliary_0_quick;
}

TEST_F(UsualCalls, ASettledCallIsTheRulesCallAndADeclinedOneLeavesThemTheClock) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const Case cases[] = {
        {"preposition_0", "在 家", true},
        {"preposition_0", "書 家", true},
        {"preposition_0", "", true},
        {"preposition_0", "對 他", false},  // an answer for each reading
        {"preposition_0", "{在 家|在家}", false},
        {"preposition_0", "去 了 家", true},  // a verb with 了 inside a phrase
        {"preposition_0", "去 過 家", true},
        {"preposition_0", "去 了 ,", true},
        {"preposition_0", "去 了", true},
        {"preposition_0", "在 了 家", true},
        {"preposition_0", "在 我 去", true},
        {"preposition_0", "在 {了|了}", true},
        {"conjunction_0", "和 他", true},
        {"conjunction_0", "而 他", false},
        {"conjunction_0", "他", true},
        {"conjunction_0", "一 是 他", true},
        {"conjunction_0", "除 他 後", true},
        {"conjunction_0", "除 他 前", true},
        {"conjunction_0", "除 {他|他} 後", true},
        {"conjunction_0", "{和|和}", false},
        {"auxiliary_0", "會 去", true},
        {"auxiliary_0", "會", true},
        {"auxiliary_0", "要 去", false},
        {"auxiliary_0", "看 著", true},
        {"auxiliary_0", "會 著", true},
        {"auxiliary_0", "應 用 的", true},
        {"auxiliary_0", "應 用", true},
        {"auxiliary_0", "預定 滿", true},
        {"auxiliary_0", "預定 出去", true},
        {"auxiliary_0", "預定 去", true},
        {"auxiliary_0", "進行 它", false},
        {"auxiliary_0", "能 去", false},
        {"auxiliary_0", "may go", false},
        {"auxiliary_0", "已 經 北京", false},
        {"auxiliary_0", "已 去", true},
        {"auxiliary_0", "書", true},
        {"auxiliary_0", "", true},
        {"auxiliary_0", "{會 去|會去}", false},
    };
    FactStore& facts = machine().facts();
    for (bool fallback : {false, true}) {
        if (fallback) add(f_ph_parsing_flag, {});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.relation) + " " + c.words + (fallback ? " (fallback)" : ""));
            facts.reset_stamps();
            std::vector<Value> quick{0, words(c.words), 0};
            const bool answered = version_of(c.relation)(machine(), quick.data(), 0b010);
            // A call left to the rules after the clock was read hands them the reading.
            const bool declined = !fallback && machine().host != clock;
            const std::vector<bool> quick_reads = reads();

            facts.reset_stamps();
            std::vector<Value> rules{0, quick[1], 0};
            const bool found = run(c.relation, rules);
            EXPECT_EQ(machine().host, clock);
            if (!fallback) {
                EXPECT_EQ(!declined, c.settled);
            }
            if (declined || (fallback && !answered && !c.settled)) continue;
            EXPECT_EQ(quick_reads, reads());
            EXPECT_EQ(answered, found);
            if (answered && found) {
                EXPECT_EQ(show(t_text, quick[0]), show(t_text, rules[0]));
                EXPECT_EQ(show(t_senlist, quick[2]), show(t_senlist, rules[2]));
            }
        }
    }
}

// The budget is spent: only the rules can abandon the analysis. Their test reads the time the
// version read, and the clock is the host's again.
TEST_F(UsualCalls, ASpentBudgetIsLeftToTheRulesWithTheTimeRead) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    host->now = {12, 5, 0, 0};
    for (const char* relation : {"preposition_0", "conjunction_0", "auxiliary_0"}) {
        SCOPED_TRACE(relation);
        std::vector<Value> args{0, words("在 家"), 0};
        EXPECT_FALSE(version_of(relation)(machine(), args.data(), 0b010));
        EXPECT_NE(machine().host, clock);
        host->now = {12, 0, 0, 0};
        std::vector<Value> none;
        EXPECT_TRUE(run("check_counter_0", none));
        EXPECT_EQ(machine().host, clock);
        EXPECT_FALSE(run("check_counter_0", none));
        host->now = {12, 5, 0, 0};
    }
}

}  // namespace
}  // namespace talmo::testing
