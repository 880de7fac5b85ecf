// A folder of its own for the files of a test or test tool: made in the temporary folder by
// mkdtemp, under a name that no other run or user can have taken or foreseen, and removed with
// what it holds when this goes. So runs at once, also from other builds on the same machine,
// never share files, and no link planted under a known name is written through. Throws
// std::system_error when no folder can be made.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace talmo::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix = "talmo-test") {
        std::error_code unknown;
        std::filesystem::path base = std::filesystem::temp_directory_path(unknown);
        if (unknown) base = "/tmp";
        std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "no folder " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace talmo::testing
