// Lookups in a dictionary file of 200,000 entries: the exact-key search alone, a search that
// finds nothing, a search with the read of the entry into working memory, and the open itself.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "bench/common/benchmarks.h"
#include "engine/term_file/term_files.h"
#include "engine/term_file/writer.h"

namespace {

using talmo::Selector;
using talmo::TermFiles;

constexpr int entry_count = 200'000;

// Keys of one to three BIG5 characters, each entry with two meanings and an idiom, about the
// size of a dictionary entry.
struct Dictionary {
    std::vector<std::string> keys;
    std::string path;

    Dictionary() {
        std::mt19937 random(42);
        std::uniform_int_distribution<int> lead(0xA4, 0xF9), trail(0xA1, 0xFE), length(1, 3);
        std::vector<talmo::term_file::Entry> entries;
        while (static_cast<int>(keys.size()) < entry_count) {
            std::string key;
            for (int n = length(random); n > 0; --n) {
                key += static_cast<char>(lead(random));
                key += static_cast<char>(trail(random));
            }
            keys.push_back(key);
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const std::string& key : keys) {
            entries.push_back({key,
                               {{3, {{"thing", "gk"}, {"other thing", "(\xAE\xD1)g,b"}}}},
                               {{"\xA4\xA4", {{3, {{"idiom", "g"}}}}}}});
        }
        std::shuffle(keys.begin(), keys.end(), random);
        // A file of this run's own: two runs at once, or a link left under a known name, would
        // otherwise have it written over.
        path = (std::filesystem::temp_directory_path() / "talmo-bench-term-file-XXXXXX.ext").string();
        const int fd = mkstemps(path.data(), 4);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "no file " + path);
        close(fd);
        std::vector<std::byte> bytes = talmo::term_file::write_term_file("words", entries);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~Dictionary() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const Dictionary& dictionary() {
    static const Dictionary made;
    return made;
}

std::int32_t open_for_lookup(TermFiles& files) {
    files.open(Selector::dba, dictionary().path);
    files.begin_read(Selector::dba);
    return files.index_open(Selector::dba, files.index_names(Selector::dba).front());
}

void present_key(benchmark::State& state) {
    TermFiles files;
    std::int32_t index = open_for_lookup(files);
    const std::vector<std::string>& keys = dictionary().keys;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.key_search(Selector::dba, index, keys[next]));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(present_key);

void absent_key(benchmark::State& state) {
    TermFiles files;
    std::int32_t index = open_for_lookup(files);
    const std::vector<std::string>& keys = dictionary().keys;
    std::vector<std::string> absent;
    for (std::size_t i = 0; i < 10'000; ++i) absent.push_back(keys[i] + "\xA1\x40");
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.key_search(Selector::dba, index, absent[next]));
        next = next + 1 == absent.size() ? 0 : next + 1;
    }
}
BENCHMARK(absent_key);

void search_and_read(benchmark::State& state) {
    TermFiles files;
    std::int32_t index = open_for_lookup(files);
    talmo::WorkingMemory memory;
    std::uint32_t mark = memory.top();
    const std::vector<std::string>& keys = dictionary().keys;
    std::size_t next = 0;
    for (auto _ : state) {
        std::optional<std::int32_t> ref = files.key_search(Selector::dba, index, keys[next]);
        benchmark::DoNotOptimize(files.read_term(Selector::dba, *ref, memory));
        memory.set_top(mark);
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(search_and_read);

void open_and_close(benchmark::State& state) {
    TermFiles files;
    for (auto _ : state) {
        files.open(Selector::dba, dictionary().path);
        files.close(Selector::dba);
    }
}
BENCHMARK(open_and_close)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return talmo::bench::run_benchmarks(
        argc,
        argv,
        "talmo-bench-term-file",
        "talmo-bench-term-file measures lookups in a dictionary file of 200,000 entries: the search for\n"
        "a key alone, one that finds nothing, one with the read of the entry, and the open itself.");
}
