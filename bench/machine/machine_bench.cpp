// The bare machine: calls a second on a puzzle written in the rule notation.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/benchmarks.h"
#include "engine/machine/machine.h"

namespace talmo {
extern const Program queens_program;
}

namespace {

void queens(benchmark::State& state) {
    using namespace talmo;
    WorkingMemory memory;
    Heap heap(memory, nullptr);
    FactStore facts(heap);
    Machine machine(queens_program, heap, facts);
    std::int32_t count_queens = machine.find("count_queens");
    std::uint64_t calls = 0;
    Value solutions = 0;
    for (auto _ : state) {
        std::uint64_t before = machine.calls();
        std::uint32_t mark = memory.top();
        // The arguments of count_queens: 11 goes in as N, and the 0 only holds the place where the
        // run leaves the count, read back as args[1].
        std::vector<Value> args{11, 0};
        if (!machine.run(count_queens, args)) state.SkipWithError("no answer");
        solutions = args[1];
        // Drops what the run built, so that each iteration starts from the same height of working
        // memory however many there are.
        memory.set_top(mark);
        calls += machine.calls() - before;
    }
    // Looks at the last run's count, so that a rate got from wrong answers is marked as an error.
    if (solutions != 2680) state.SkipWithError("wrong number of solutions");
    // The calls are summed over the iterations, and kIsRate divides that sum by the measured time.
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
    state.counters["solutions"] = static_cast<double>(solutions);
}
BENCHMARK(queens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return talmo::bench::run_benchmarks(
        argc,
        argv,
        "talmo-bench",
        "talmo-bench measures the bare machine: the calls a second of a puzzle written in the\n"
        "rule notation, the 2,680 ways of 11 queens on a board of 11 by 11.");
}
