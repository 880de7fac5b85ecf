/*
 * Prints a fault to stderr, then aborts, which libFuzzer reports as a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets.h"

namespace talmo::fuzz {

void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace talmo::fuzz
