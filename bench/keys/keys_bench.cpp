// The key list of a long run before a letter, or before a character: runs of characters, of
// digits, of letters and mixed ones, each over a sweep of lengths, with the machine's calls per
// key list, the most memory it held and the fit of its time to the length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/common/benchmarks.h"
#include "engine/api/engine.h"
#include "engine/machine/error.h"
#include "engine/machine/machine.h"

namespace {

using talmo::Engine;
using talmo::Value;

Engine& engine() {
    static Engine made(talmo::platform::system_host());
    return made;
}

std::int32_t form_key_list() {
    const talmo::Program& program = engine().machine().program();
    for (std::uint32_t i = 0; i < program.relation_count; ++i) {
        if (std::string_view(program.relations[i].name) == "form_key_list" && program.relations[i].arity == 2)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Unit repeated, then End; BIG5 bytes.
void key_list(benchmark::State& state, std::string_view unit, std::string_view end) {
    std::string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) text += unit;
    text += end;
    Engine& e = engine();
    talmo::Machine& m = e.machine();
    static const std::int32_t relation = form_key_list();
    std::uint64_t calls = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::uint32_t mark = e.mark();
        std::vector<Value> args{m.memory().new_text(text), 0};
        const std::uint64_t before = m.calls();
        try {
            if (!m.run(relation, args)) state.SkipWithError("no key list");
        } catch (const talmo::EngineError& error) {
            state.SkipWithError(("error " + std::to_string(error.number)).c_str());
        }
        calls += m.calls() - before;
        bytes = std::max(bytes, m.peak_memory());
        e.release(mark);
    }
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    // The most the machine held, as it last looked (every 1024 calls).
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}

// Runs whose keys are read one at a time, over 1,000 to 16,000 units: time in proportion to the
// run.
#define LINEAR(name, unit, end) \
    BENCHMARK_CAPTURE(key_list, name, unit, end)->RangeMultiplier(2)->Range(1000, 16000)->Complexity();

LINEAR(characters_then_A, "\xA7\xDA", "A")            // 我...A
LINEAR(characters_then_stop, "\xA7\xDA", "\xA1\x43")  // 我...。
LINEAR(characters_and_blanks_then_A, "\xA7\xDA ", "A")
LINEAR(digits_then_A, "1", "A")
LINEAR(letters_then_A, "a", "A")
LINEAR(character_and_digit_then_A, "\xA7\xDA\x31", "A")   // 我1...A
LINEAR(character_and_letter_then_A, "\xA7\xDA\x61", "A")  // 我a...A

// ASCII runs of many tokens, over 125 to 2,000 tokens: each join of a token to the run before it
// is tried only towards a run that reaches a stop, which one walk finds for every token it passes,
// so their calls and time grow with the run; but each join is a new key text, so their bytes grow
// with the square of the run, and 4,000 words run out of working memory (error 1001). A unit of
// two words ("ab cd ") sweeps to 1,000 units, 2,000 words.
#define JOINED(name, unit, end, most) \
    BENCHMARK_CAPTURE(key_list, name, unit, end)->RangeMultiplier(2)->Range(125, most)->Complexity();

JOINED(digits_and_blanks_then_A, "1 ", "A", 2000)
JOINED(letters_and_blanks_then_A, "a ", "A", 2000)
JOINED(letters_and_dots_then_A, "a.", "A", 2000)
JOINED(digit_and_letter_then_character, "1a ", "\xA7\xDA", 2000)
JOINED(words_and_blanks_then_A, "ab cd ", "A", 1000)

}  // namespace

int main(int argc, char** argv) {
    return talmo::bench::run_benchmarks(
        argc,
        argv,
        "talmo-bench-keys",
        "talmo-bench-keys measures the key list of a long run before a letter or a character: runs of\n"
        "characters, digits, letters and mixed ones over a sweep of lengths, with the calls, the memory\n"
        "and the fit of the time to the length.");
}
