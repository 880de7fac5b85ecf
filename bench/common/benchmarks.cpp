/*
 * Takes a help request before the library sees the arguments; otherwise the library strips its own
 * options from them, and the benchmarks run only if nothing unknown is left, else the status is 1.
 */
#include "bench/common/benchmarks.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "tools/common/help.h"

namespace talmo::bench {

int run_benchmarks(int argc, char** argv, std::string_view program, std::string_view about) {
    if (help::asked(argc, argv)) {
        const std::string usage =
            "usage: " + std::string(program) + " [OPTION...]\nwith the options of the benchmark library:";
        // Flushed here because the library writes its list itself, and this text must stand above
        // it.
        std::cout << help::text(about, usage) << std::flush;
        // The library lists its options and ends the program; it knows --help only.
        char help_option[] = "--help";
        char* arguments[] = {argv[0], help_option, nullptr};
        int count = 2;
        benchmark::Initialize(&count, arguments);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace talmo::bench
