// The main of every test program. Its --help says what the program is before GoogleTest lists
// its options; otherwise the tests run as GoogleTest's own main runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/common/help.h"

int main(int argc, char** argv) {
    if (talmo::help::asked(argc, argv)) {
        const std::string name = std::filesystem::path(argv[0]).filename().string();
        std::cout << talmo::help::text(
                         name +
                             " runs tests of the engine, written with GoogleTest: with no option, all\n"
                             "of its own. make test runs every test program of the build through ctest.",
                         "usage: " + name + " [OPTION...]\nwith the options of GoogleTest:")
                  << std::flush;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
