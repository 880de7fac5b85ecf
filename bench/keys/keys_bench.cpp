// The key list of a long run before a letter, or before a character: runs of characters, of
// digits, of letters and mixed ones, each over a sweep of lengths, with the machine's calls per
// key list, the most memory it held and the fit of its time to the length. And the reading of a
// character's key against the user words that begin with it: the keys 電 話 over the starter
// dictionary and a user dictionary of 0 to 20,000 words of 電, none of them 電話; a line of those
// keys said again and again beside none or 20,000 of them, against the times it says them, and the
// keys 點 點 said as often, whose starter idiom 點點 matches at each key and gives way to the 點
// after it, beside none or 20,000 user words of 點; and the lexical stage over long runs of
// numerals and of rough counts before measure words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/common/benchmarks.h"
#include "engine/api/engine.h"
#include "engine/machine/error.h"
#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"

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

// An engine over the starter dictionary and, for words > 0, a user dictionary of that many words
// of the first character (電 unless named) and two rare characters (BIG5's second level), built in
// a folder of their own.
class Glossary {
public:
    explicit Glossary(std::int64_t words, const char* first = "電")
        : folder_(std::filesystem::temp_directory_path() / ("talmo-bench-glossary-" + std::to_string(words) +
                                                            "-" + std::to_string(std::random_device{}()))),
          engine_(talmo::platform::system_host()) {
        std::filesystem::create_directories(folder_);
        std::filesystem::create_symlink(std::filesystem::absolute(TALMO_DICTIONARY_DIR "/cedict.ext"),
                                        folder_ / "cedict.ext");
        if (words > 0) {
            std::vector<std::string> rare;
            for (int lead = 0xD0; rare.size() < 400; ++lead) {
                for (int trail = 0xA1; trail <= 0xFE; ++trail)
                    rare.push_back(talmo::codepage::big5_to_utf8(std::string{char(lead), char(trail)}));
            }
            std::ofstream source(folder_ / "words.dict");
            for (std::int64_t i = 0; i < words; ++i)
                source << first << rare[i / 400 % 400] << rare[i % 400] << "\tnoun\tterm" << i << '\n';
            source.close();
            std::ostringstream errors;
            if (talmo::dict::build_dictionary(
                    {(folder_ / "words.dict").string()}, (folder_ / "cedict0.ext").string(), errors) != 0)
                error_ = errors.str();
        }
        const auto variant = words > 0 ? talmo::OpenVariant::with_user : talmo::OpenVariant::main_only;
        if (error_.empty() && engine_.open_dictionaries(variant, folder_.string().c_str()) != 1)
            error_ = "the dictionaries did not open";
    }
    ~Glossary() {
        engine_.close_dictionaries(talmo::CloseVariant::three);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Engine& engine() { return engine_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path folder_;
    Engine engine_;
    std::string error_;
};

// The relation of the lexical stage (keys, words, rest) in the machine's program.
std::int32_t lexical_relation(talmo::Machine& m) {
    const talmo::Program& program = m.program();
    for (std::uint32_t i = 0; i < program.relation_count; ++i) {
        if (std::string_view(program.relations[i].name) == "lexical" && program.relations[i].arity == 3)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// What one reading of keys by the lexical stage took: the machine's calls, the working memory it
// left built and the most memory the machine held.
struct LexicalRun {
    std::uint64_t calls = 0;
    std::uint32_t memory = 0;
    std::size_t peak = 0;
};

// The lexical stage over the keys (BIG5), from an empty record of trimmed words; the dictionary
// facts of the words go after it, and so does what it built.
LexicalRun read_keys(benchmark::State& state, Engine& e, std::int32_t relation,
                     const std::vector<std::string>& keys) {
    talmo::Machine& m = e.machine();
    const std::uint32_t mark = e.mark();
    talmo::WorkingMemory& memory = m.memory();
    std::vector<talmo::Value> texts;
    for (const std::string& key : keys) texts.push_back(memory.new_text(key));
    std::vector<talmo::Value> args{talmo::build_list(memory, texts), memory.new_text(""), 0};
    const talmo::Value no_words[] = {talmo::nil_value};
    m.facts().add_last(talmo::f_save_words, no_words);
    const std::uint64_t before = m.calls();
    const std::uint32_t top = memory.top();
    try {
        if (!m.run(relation, args)) state.SkipWithError("no words");
    } catch (const talmo::EngineError& error) {
        state.SkipWithError(("error " + std::to_string(error.number)).c_str());
    }
    LexicalRun run{m.calls() - before, memory.top() - top, m.peak_memory()};
    for (const talmo::Section section : {talmo::Section::dicdba, talmo::Section::vekwork})
        m.facts().clear_section(section);
    e.release(mark);
    return run;
}

// The segmentation of the keys 電 話 into words, with their dictionary facts, which go after each
// run: its calls are the same however many user words there are, and its time grows with the
// idioms of 電 in both dictionaries, in proportion to the user's.
void user_words(benchmark::State& state) {
    static std::map<std::int64_t, std::unique_ptr<Glossary>> glossaries;
    std::unique_ptr<Glossary>& glossary = glossaries[state.range(0)];
    if (glossary == nullptr) glossary = std::make_unique<Glossary>(state.range(0));
    if (!glossary->error().empty()) {
        state.SkipWithError(glossary->error().c_str());
        return;
    }
    Engine& e = glossary->engine();
    talmo::Machine& m = e.machine();
    static const std::int32_t relation = lexical_relation(m);
    const std::vector<std::string> keys = {"\xB9\x71", "\xB8\xDC"};  // 電 話
    std::uint64_t calls = 0;
    for (auto _ : state) calls += read_keys(state, e, relation, keys).calls;
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}

// The keys 電 話 said again and again, beside none or 20,000 user words of 電: a key's merge is
// made once and given again, so the time, the calls and the working memory of the line grow with
// its keys alone, as without the user's words. With a third argument of 1, as many keys of 點
// beside none or 20,000 words of 點: the rules that decide 點點 begin at it, past the user's
// forms, so the line costs what it costs without them. With 2, as many of 一 個 beside none or
// 60,000 words of 一: a numeral's idioms with the number words' merged in, whose walks to the
// idioms of 個 are searches, as long as without the user's words.
void occurrences(benchmark::State& state) {
    const std::int64_t words = state.range(1);
    const std::int64_t pair = state.range(2);
    // BIG5: 電 話, 點 點, 一 個.
    static const char* const keys_of[][2] = {
        {"\xB9\x71", "\xB8\xDC"}, {"\xC2\x49", "\xC2\x49"}, {"\xA4\x40", "\xAD\xD3"}};
    static const char* const first_of[] = {"電", "點", "一"};
    static std::map<std::pair<std::int64_t, std::int64_t>, std::unique_ptr<Glossary>> glossaries;
    std::unique_ptr<Glossary>& glossary = glossaries[{words, pair}];
    if (glossary == nullptr) glossary = std::make_unique<Glossary>(words, first_of[pair]);
    if (!glossary->error().empty()) {
        state.SkipWithError(glossary->error().c_str());
        return;
    }
    Engine& e = glossary->engine();
    talmo::Machine& m = e.machine();
    static const std::int32_t relation = lexical_relation(m);
    std::vector<std::string> keys;
    for (std::int64_t n = 0; n < state.range(0); ++n)
        keys.insert(keys.end(), keys_of[pair], keys_of[pair] + 2);
    std::uint64_t calls = 0, memory_used = 0;
    for (auto _ : state) {
        const LexicalRun run = read_keys(state, e, relation, keys);
        calls += run.calls;
        memory_used += run.memory;
    }
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["memory"] =
        benchmark::Counter(static_cast<double>(memory_used), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(occurrences)
    ->Name("line_of_a_character_without_user_words")
    ->ArgsProduct({benchmark::CreateRange(8, 128, 2), {0}, {0}})
    ->Complexity();
BENCHMARK(occurrences)
    ->Name("line_of_a_character_beside_user_words")
    ->ArgsProduct({benchmark::CreateRange(8, 128, 2), {20000}, {0}})
    ->Complexity();
BENCHMARK(occurrences)
    ->Name("run_of_dots_without_user_words")
    ->ArgsProduct({benchmark::CreateRange(8, 128, 2), {0}, {1}})
    ->Complexity();
BENCHMARK(occurrences)
    ->Name("run_of_dots_beside_user_words")
    ->ArgsProduct({benchmark::CreateRange(8, 128, 2), {20000}, {1}})
    ->Complexity();
BENCHMARK(occurrences)
    ->Name("line_of_a_numeral_without_user_words")
    ->ArgsProduct({benchmark::CreateRange(8, 128, 2), {0}, {2}})
    ->Complexity();
BENCHMARK(occurrences)
    ->Name("line_of_a_numeral_beside_user_words")
    ->ArgsProduct({benchmark::CreateRange(8, 128, 2), {60000}, {2}})
    ->Complexity();

BENCHMARK(user_words)->Name("key_of_a_character_without_user_words")->Arg(0);
BENCHMARK(user_words)
    ->Name("key_of_a_character_beside_user_words")
    ->RangeMultiplier(2)
    ->Range(1250, 20000)
    ->Complexity();

// The lexical stage over keys of numerals with 零 萬 億 兆 in an order no rule converts (a fixed
// sequence), each key of which reads the rest of the run as a number and fails; and over rough
// counts before measure words (十幾本幾十張...), each count and its measure word one word. The
// calls and the most memory held go with each length; some 1,100 words fill working memory.
void lexical_run(benchmark::State& state, bool rough_counts) {
    static Glossary glossary(0);
    if (!glossary.error().empty()) {
        state.SkipWithError(glossary.error().c_str());
        return;
    }
    Engine& e = glossary.engine();
    talmo::Machine& m = e.machine();
    static const std::int32_t relation = lexical_relation(m);
    // BIG5: 零 一 二 三 四 五 六 七 八 九 十 百 千 萬 億 兆; 十 幾, 幾 十; 本 張 個 條.
    static const char* const numerals[] = {"\xB9\x73",
                                           "\xA4\x40",
                                           "\xA4\x47",
                                           "\xA4\x54",
                                           "\xA5\x7C",
                                           "\xA4\xAD",
                                           "\xA4\xBB",
                                           "\xA4\x43",
                                           "\xA4\x4B",
                                           "\xA4\x45",
                                           "\xA4\x51",
                                           "\xA6\xCA",
                                           "\xA4\x64",
                                           "\xB8\x55",
                                           "\xBB\xF5",
                                           "\xA5\xFC"};
    static const char* const counts[][2] = {{"\xA4\x51", "\xB4\x58"}, {"\xB4\x58", "\xA4\x51"}};
    static const char* const measures[] = {"\xA5\xBB", "\xB1\x69", "\xAD\xD3", "\xB1\xF8"};
    std::vector<std::string> keys;
    std::mt19937 sequence(76);
    while (keys.size() < static_cast<std::size_t>(state.range(0))) {
        if (rough_counts) {
            const auto& count = counts[sequence() % 2];
            keys.insert(keys.end(), {count[0], count[1], measures[sequence() % 4]});
        } else {
            keys.push_back(numerals[sequence() % 16]);
        }
    }
    std::uint64_t calls = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const LexicalRun run = read_keys(state, e, relation, keys);
        calls += run.calls;
        bytes = std::max(bytes, run.peak);
    }
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(lexical_run, numerals_with_zhao, false)->RangeMultiplier(2)->Range(125, 1000)->Complexity();
BENCHMARK_CAPTURE(lexical_run, rough_counts_and_measure_words, true)
    ->RangeMultiplier(2)
    ->Range(125, 1000)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    return talmo::bench::run_benchmarks(
        argc,
        argv,
        "talmo-bench-keys",
        "talmo-bench-keys measures the key list of long runs of characters, digits, letters and mixed\n"
        "ones, and of numerals with 兆 and rough counts, with the calls, the memory and the fit of the\n"
        "time to the length; the keys 電 話 beside 0 to 20,000 user words of 電; and lines of 電 話, 點 點\n"
        "and 一 個 said 8 to 128 times beside none or 20,000 (一: 60,000) of their words: calls, memory, "
        "fit.");
}
