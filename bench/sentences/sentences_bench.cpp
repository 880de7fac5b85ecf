// talmo-sentences [--mode a|b|0] [--english | --work] [--stopped-clock] [--dict DIR] FILE
// talmo-sentences --words [--mode a|b|0] [--stopped-clock] [--dict DIR]
//
// Translates every line of FILE (UTF-8; of a .tsv file the first field) through the engine, one
// sentence at a time as the talmo host splits them, and reports throughput, the median, the 99th
// percentile and the worst time of a line, the lines whose full analysis ran past its time budget,
// error boxes, peak working memory and resident memory, and the time by length of line.
//
// --english prints the English of each line instead of timing it. With --stopped-clock the
// engine's clock never moves, so that the full analysis always runs to its end: two builds must
// then give the same English, line for line, on any machine. --work prints for each line the most
// calls that each bounded pass made in one of its sentences (the parser's full analysis, the
// pieces, phrase by phrase, word by word; the lexical stage's keys and simplest keys; generation),
// the most memory a sentence held, in bytes, and how many of its translations were begun again
// with every answer, tab-separated, under a line naming the columns (full, pieces, phrases,
// words, keys, simplest, generation, memory, again).
// Each names on standard error the translations begun again with every answer given, if any.
//
// --words translates every word of the dictionary that has English, each alone as a line, and
// lists those that give none: the check that no word of the dictionary is lost.
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/engine.h"
#include "engine/machine/error.h"
#include "engine/machine/machine.h"
#include "tools/common/codepage.h"
#include "tools/common/dictionaries.h"
#include "tools/common/errors.h"
#include "tools/common/files.h"
#include "tools/common/help.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo/host_text.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point process_start = Clock::now();

constexpr int max_english = 65'536;

// The system's key and box; the clock either the system's or one that stands still.
class BenchHost final : public talmo::platform::Host {
public:
    explicit BenchHost(bool stopped) : system_(talmo::platform::system_host()), stopped_(stopped) {}
    talmo::platform::TimeOfDay clock_time() override {
        return stopped_ ? talmo::platform::TimeOfDay{12, 0, 0, 0} : system_->clock_time();
    }
    int key_escape_state() override { return 0; }
    void show_error_box(std::string_view, std::string_view text) override {
        const int number = talmo::errors::box_number(text);
        if (catching) {
            caught.push_back(number);
            return;
        }
        ++boxes;
        if (number == talmo::errors::memory_full) {
            limit = talmo::errors::box_past_work_bound(text) ? talmo::host::Limit::work
                                                             : talmo::host::Limit::memory;
        } else {
            std::cerr << "talmo-sentences: " << talmo::errors::describe(number) << "\n";
        }
    }
    talmo::host::Limit limit = talmo::host::Limit::none;  // that of the last 1001
    int boxes = 0;
    // While catching, the numbers of the boxes are kept for the caller to report.
    bool catching = false;
    std::vector<int> caught;

private:
    std::unique_ptr<talmo::platform::Host> system_;
    bool stopped_;
};

struct Options {
    char mode = 'b';
    bool english = false;
    bool work = false;
    bool words = false;
    bool stopped_clock = false;
    std::string dictionary;
    std::string file;
};

constexpr std::string_view about =
    "talmo-sentences translates every line of FILE through the engine, as the talmo host splits it\n"
    "into sentences, and reports how long the lines took; or prints their English, or their work.\n"
    "With --words it translates every word of the dictionary alone and lists those without English.\n";

constexpr std::string_view usage_text =
    "usage: talmo-sentences [--mode a|b|0] [--english | --work] [--stopped-clock] [--dict DIR] FILE\n"
    "       talmo-sentences --words [--mode a|b|0] [--stopped-clock] [--dict DIR]\n";

constexpr std::string_view options_text =
    "FILE is UTF-8, one sentence or more a line; of a .tsv file the first field is read.\n"
    "  --mode M         the time for the full analysis: a 40 seconds, b 3 seconds (the default),\n"
    "                   0 no time; the bounds on work and memory hold in every mode\n"
    "  --english        the English of each line, in place of the times\n"
    "  --work           for each line the most calls of each bounded pass (the parser's four,\n"
    "                   the lexical stage's two, generation), the most memory that one of its\n"
    "                   sentences took and its translations begun again with every answer,\n"
    "                   tab-separated, under a line naming the columns\n"
    "  --stopped-clock  the engine's clock never moves, so that the full analysis always runs to\n"
    "                   its end and two builds give the same English on any machine\n"
    "  --dict DIR       the directory of cedict.ext (and cedict0.ext, the user dictionary, when\n"
    "                   it is there); by default the directory of this program\n"
    "  --words          in place of FILE, every word of cedict.ext that has English, each alone;\n"
    "                   prints those that give none, each with its English in the dictionary,\n"
    "                   and how many words there were; the status is 1 when any gives none\n"
    "The times: throughput, the median, the 99th percentile and the worst time of a line, the\n"
    "lines past their time budget, error boxes, peak working and resident memory, and the time\n"
    "by length of line. A FILE or dictionary that cannot be read ends the run with status 2.\n";

int usage() {
    std::cerr << usage_text;
    return 2;
}

double budget_seconds(char mode) { return mode == 'a' ? 40 : mode == 'b' ? 3 : 0; }

std::string program_folder(const char* argv0) {
    std::error_code error;
    auto path = std::filesystem::canonical("/proc/self/exe", error);
    if (error) path = std::filesystem::absolute(argv0);
    return path.parent_path().string();
}

// The columns of --work's calls, one for each pass from the first.
constexpr std::array<std::string_view, talmo::Machine::pass_count - 1> pass_names = {
    "full", "pieces", "phrases", "words", "keys", "simplest", "generation"};

// The most work of any sentence of a line: calls by pass, then memory.
struct Work {
    std::array<std::uint64_t, talmo::Machine::pass_count> calls{};
    std::size_t memory = 0;
    void add(const talmo::Machine& machine) {
        for (std::size_t i = 0; i < calls.size(); ++i) calls[i] = std::max(calls[i], machine.pass_calls()[i]);
        memory = std::max({memory, machine.peak_memory(), machine.memory_in_use()});
    }
};

// The English of one line, sentence by sentence, as the talmo host gives it: a sentence too long
// for working memory, or past the bound on work, in pieces.
std::string translate_line(talmo::Engine& engine, BenchHost& host, const std::string& line, char mode,
                           Work* work = nullptr) {
    std::string english;
    for (std::string_view sentence : talmo::host::split_sentences(line)) {
        std::string forms = talmo::host::to_rule_forms(sentence);
        const auto first = forms.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        forms.erase(forms.find_last_not_of(' ') + 1);
        forms.erase(0, first);
        const talmo::codepage::Big5Conversion big5 = talmo::codepage::utf8_to_big5(forms);
        if (!big5.ok()) continue;
        const talmo::host::Pieces pieces =
            talmo::host::translate_in_pieces(big5.bytes, [&](const std::string& piece) {
                host.limit = talmo::host::Limit::none;
                std::uint32_t mark = engine.mark();
                const char* result = engine.translate(piece.c_str(), max_english, 1, mode);
                if (work != nullptr) work->add(engine.machine());
                talmo::host::Attempt attempt{result != nullptr ? result : "", host.limit};
                engine.release(mark);
                return attempt;
            });
        if (pieces.count > 1)
            std::cerr << "talmo-sentences: " << talmo::host::opening(line) << ": "
                      << talmo::host::limits_said(pieces.met) << ", translated in " << pieces.count
                      << " pieces\n";
        if (!english.empty()) english += ' ';
        english += pieces.english;
    }
    return english;
}

struct Band {
    std::size_t up_to;  // characters (bytes / 3 of UTF-8 Chinese, roughly)
    std::vector<double> times;
};

double percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[std::min(at, times.size() - 1)];
}

// Characters of a UTF-8 line: bytes that do not continue a character.
std::size_t characters(const std::string& line) {
    return static_cast<std::size_t>(std::count_if(
        line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

int main(int argc, char** argv) {
    talmo::files::secure_standard_streams();
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return talmo::help::show(
                "talmo-sentences", about, std::string(usage_text) + std::string(options_text));
        } else if (arg == "--english") {
            options.english = true;
        } else if (arg == "--work") {
            options.work = true;
        } else if (arg == "--words") {
            options.words = true;
        } else if (arg == "--stopped-clock") {
            options.stopped_clock = true;
        } else if (arg == "--mode" || arg == "--dict") {
            if (i + 1 >= argc) {
                std::cerr << "talmo-sentences: " << arg
                          << (arg == "--dict" ? " needs a directory\n" : " needs a, b or 0\n");
                return usage();
            }
            std::string value = argv[++i];
            if (arg == "--dict") {
                options.dictionary = value;
            } else if (value.size() == 1 && (value[0] == 'a' || value[0] == 'b' || value[0] == '0')) {
                options.mode = value[0];
            } else {
                return usage();
            }
        } else if (options.file.empty() && !arg.starts_with("--")) {
            options.file = arg;
        } else {
            std::cerr << "talmo-sentences: unknown option or second FILE " << arg << "\n";
            return usage();
        }
    }
    if (options.words ? !options.file.empty() || options.english || options.work : options.file.empty())
        return usage();
    std::vector<std::string> lines;
    if (!options.words) {
        std::string why;
        const std::optional<std::string> text = talmo::files::read_regular(options.file, why);
        if (!text) {
            std::cerr << "talmo-sentences: cannot read " << options.file << ": " << why << "\n";
            return 2;
        }
        std::istringstream in(*text);
        bool tsv = options.file.ends_with(".tsv");
        for (std::string line; std::getline(in, line);) {
            if (tsv) line = line.substr(0, line.find('\t'));
            lines.push_back(line);
        }
    }

    auto since_start = [] { return std::chrono::duration<double>(Clock::now() - process_start).count(); };
    auto owned = std::make_unique<BenchHost>(options.stopped_clock);
    BenchHost* host = owned.get();
    talmo::Engine engine(std::move(owned));
    const double engine_made = since_start();
    const std::string folder = options.dictionary.empty() ? program_folder(argv[0]) : options.dictionary;
    const auto opener = [&](talmo::OpenVariant variant) {
        return [&engine, host, &folder, variant](int& error) {
            host->caught.clear();
            host->catching = true;
            const bool opened = engine.open_dictionaries(variant, folder.c_str()) == 1;
            host->catching = false;
            if (!host->caught.empty()) error = host->caught.front();
            return opened;
        };
    };
    const talmo::dictionaries::Opened opened =
        talmo::dictionaries::open_folder(folder,
                                         {opener(talmo::OpenVariant::main_only),
                                          [&engine] { engine.close_dictionaries(talmo::CloseVariant::one); },
                                          opener(talmo::OpenVariant::with_user)});
    if (opened.failure) {
        std::cerr << "talmo-sentences: " << *opened.failure << "\n";
        return 2;
    }
    const double dictionary_open = since_start();

    // Translations that a call given again without its repeated answers sent back to their start.
    auto report_runs_again = [&engine] {
        if (const std::uint64_t again = engine.runs_with_every_answer(); again != 0)
            std::cerr << "talmo-sentences: " << again << " translations begun again with every answer\n";
    };
    if (options.words) {
        const std::string main_file = folder + "/cedict.ext";
        std::vector<talmo::dict::WordWithEnglish> words;
        try {
            words = talmo::dict::words_with_english(main_file);
        } catch (const talmo::EngineError& e) {
            std::cerr << "talmo-sentences: cannot read the dictionary " << main_file << ": "
                      << talmo::dictionaries::why_unopened(e.number, main_file) << "\n";
            return 2;
        }
        std::size_t none = 0;
        for (const talmo::dict::WordWithEnglish& word : words) {
            const std::string english = translate_line(engine, *host, word.word, options.mode);
            if (english.find_first_not_of(' ') != std::string::npos) continue;
            ++none;
            std::cout << word.word << '\t' << word.english << '\n';
        }
        std::cerr << "talmo-sentences: " << words.size() << " words with English in " << main_file
                  << ", mode " << options.mode << ": " << none << " give none\n";
        report_runs_again();
        return talmo::files::finish_standard_output("talmo-sentences", none == 0 && host->boxes == 0 ? 0 : 1);
    }
    if (options.english) {
        for (const std::string& line : lines)
            std::cout << talmo::codepage::big5_to_utf8(translate_line(engine, *host, line, options.mode))
                      << "\n";
        report_runs_again();
        return talmo::files::finish_standard_output("talmo-sentences", host->boxes == 0 ? 0 : 1);
    }

    if (options.work) {
        for (std::string_view name : pass_names) std::cout << name << '\t';
        std::cout << "memory\tagain\n";
        for (const std::string& line : lines) {
            Work work;
            const std::uint64_t again = engine.runs_with_every_answer();
            translate_line(engine, *host, line, options.mode, &work);
            for (std::size_t i = 1; i < work.calls.size(); ++i) std::cout << work.calls[i] << '\t';
            std::cout << work.memory << '\t' << engine.runs_with_every_answer() - again << '\n';
        }
        report_runs_again();
        return talmo::files::finish_standard_output("talmo-sentences", 0);
    }

    std::vector<Band> bands = {{10, {}}, {20, {}}, {40, {}}, {80, {}}, {SIZE_MAX, {}}};
    std::vector<double> times;
    double first_translation = 0, worst = 0, total = 0;
    std::size_t worst_line = 0, over_budget = 0, empty = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto start = Clock::now();
        std::string english = translate_line(engine, *host, lines[i], options.mode);
        auto end = Clock::now();
        double seconds = std::chrono::duration<double>(end - start).count();
        if (i == 0) first_translation = std::chrono::duration<double>(end - process_start).count();
        times.push_back(seconds);
        total += seconds;
        if (seconds > worst) worst = seconds, worst_line = i + 1;
        if (options.mode != '0' && seconds >= budget_seconds(options.mode)) ++over_budget;
        if (english.find_first_not_of(' ') == std::string::npos && !lines[i].empty()) ++empty;
        std::size_t length = characters(lines[i]);
        for (Band& band : bands) {
            if (length <= band.up_to) {
                band.times.push_back(seconds);
                break;
            }
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = static_cast<double>(lines.size());
    std::printf("%s, mode %c: %zu lines in %.2f s, %.1f lines a second\n",
                options.file.c_str(),
                options.mode,
                lines.size(),
                total,
                total > 0 ? n / total : 0.0);
    std::printf("  median %.2f ms, 99th percentile %.2f ms, worst %.2f ms (line %zu)\n",
                1000 * percentile(times, 0.5),
                1000 * percentile(times, 0.99),
                1000 * worst,
                worst_line);
    std::printf("  past the time budget: %zu (%.1f%%); empty English: %zu; error boxes: %d\n",
                over_budget,
                n > 0 ? 100.0 * static_cast<double>(over_budget) / n : 0.0,
                empty,
                host->boxes);
    std::printf(
        "  first translation %.1f ms after start (engine made at %.1f ms, dictionary open at %.1f ms)\n",
        1000 * first_translation,
        1000 * engine_made,
        1000 * dictionary_open);
    std::printf("  begun again with every answer: %llu\n",
                static_cast<unsigned long long>(engine.runs_with_every_answer()));
    std::printf("  peak working memory %.1f MB; peak resident %.1f MB\n",
                engine.machine().memory().committed() / 1048576.0,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::size_t from = 1;
    for (const Band& band : bands) {
        if (!band.times.empty()) {
            std::string range = band.up_to == SIZE_MAX
                                    ? "over " + std::to_string(from - 1)
                                    : std::to_string(from) + "-" + std::to_string(band.up_to);
            std::printf("  %s characters: %zu lines, median %.2f ms, worst %.2f ms\n",
                        range.c_str(),
                        band.times.size(),
                        1000 * percentile(band.times, 0.5),
                        1000 * *std::max_element(band.times.begin(), band.times.end()));
        }
        from = band.up_to + 1;
    }
    return talmo::files::finish_standard_output("talmo-sentences", 0);
}
