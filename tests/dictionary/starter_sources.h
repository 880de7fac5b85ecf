// The source files of the starter dictionary, in the order talmo-dict is given them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace talmo::testing {

inline std::vector<std::string> starter_sources() {
    std::vector<std::string> sources;
    for (const auto& file : std::filesystem::directory_iterator(TALMO_DICTIONARY_DIR)) {
        if (file.path().extension() == ".dict") sources.push_back(file.path().string());
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

}  // namespace talmo::testing
