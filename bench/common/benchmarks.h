// The main of every benchmark program. --help says what the program measures and how it is
// called, then lists the options of the benchmark library; otherwise its benchmarks run.
#pragma once

#include <string_view>

namespace talmo::bench {

int run_benchmarks(int argc, char** argv, std::string_view program, std::string_view about);

}  // namespace talmo::bench
