#include "tools/common/errors.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace talmo::errors {
namespace {

constexpr int os_base = 7000;

// Every number that the library gives, but the system's.
constexpr std::array<std::pair<int, std::string_view>, 19> meanings{{
    {memory_full, "working memory is full"},
    {1002, "the engine's storage cannot grow"},
    {1010, "the rules or a term nest too deeply"},
    {1030, "a real number falls outside the range of a double"},
    {1109, "a text format got more values than it has places"},
    {1135, "a file or folder name has 256 bytes or more"},
    {1302, "a dictionary is already open"},
    {1303, "the name is empty or names no regular file (a directory, a device or a FIFO)"},
    {1304, "the dictionary is not open"},
    {1315, "the file is no dictionary, or one of another format version"},
    {1317, "a read of the dictionary is already running"},
    {1319, "the dictionary file is damaged"},
    {1321, "the dictionary has no index of that name"},
    {1322, "no such index of the dictionary is open"},
    {1327, "no read of the dictionary is running"},
    {1328, "the dictionary cannot be locked"},
    {1330, "the dictionary's lock took too long"},
    {1332, "the dictionary is locked by another"},
    {os_base, "the system failed"},
}};

}  // namespace

std::string describe(int number) {
    const std::string code = " (error " + std::to_string(number) + ")";
    if (number > os_base && number < os_base + 1000) return std::strerror(number - os_base) + code;
    for (const auto& [known, words] : meanings) {
        if (known == number) return std::string(words) + code;
    }
    return "an error of the library" + code;
}

}  // namespace talmo::errors
