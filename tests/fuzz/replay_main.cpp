// talmo-fuzz-replay SEEDS: runs every kept input under seeds/<target>/ through its target, as an
// ordinary test; a target that finds a fault stops the process, and a folder with no inputs fails.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/fuzz/targets.h"
#include "tools/common/help.h"

namespace {

constexpr const char* usage = "usage: talmo-fuzz-replay SEEDS\n";

}  // namespace

int main(int argc, char** argv) {
    if (talmo::help::asked(argc, argv)) {
        return talmo::help::show(
            "talmo-fuzz-replay",
            "talmo-fuzz-replay runs every kept input of the fuzz targets, the files in SEEDS/<target>/,\n"
            "through its target, as a test: a fault that a target finds ends it, and so does a SEEDS\n"
            "without inputs, with status 1.",
            usage);
    }
    if (argc != 2) {
        std::cerr << usage;
        return 2;
    }
    const std::map<std::string, void (*)(const std::uint8_t*, std::size_t)> targets = {
        {"term_file", talmo::fuzz::term_file},
        {"term_file_mended", talmo::fuzz::term_file_mended},
        {"dictionary_source", talmo::fuzz::dictionary_source},
        {"translation", talmo::fuzz::translation},
        {"words", talmo::fuzz::words},
    };
    int replayed = 0;
    for (const auto& [name, target] : targets) {
        std::filesystem::path folder = std::filesystem::path(argv[1]) / name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in && !in.eof()) {
                std::cerr << "talmo-fuzz-replay: cannot read " << entry.path().string() << "\n";
                return 1;
            }
            target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::cout << replayed << " inputs replayed\n";
    // A folder that holds no seed, or is not there, would pass without having tried anything.
    if (replayed == 0) {
        std::cerr << "talmo-fuzz-replay: no inputs in " << argv[1] << "/<target>/\n";
        return 1;
    }
    return 0;
}
