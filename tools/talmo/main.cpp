// talmo: translates Chinese lines to English through the library's ten exports.
//
//   talmo [--dict DIR] [--mode a|b|0] [TEXT...]
//
// Each TEXT, or else each line of standard input, gives one line of English.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "include/talmo.h"
#include "tools/common/codepage.h"
#include "tools/talmo/host_text.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage =
    "usage: talmo [--dict DIR] [--mode a|b|0] [TEXT...]\n"
    "Translates each TEXT, or else each line of standard input, from Chinese to English.\n"
    "  --dict DIR   the directory of cedict.ext (and cedict0.ext, the user dictionary, when\n"
    "               it is there); by default the directory of this program\n"
    "  --mode M     the time for the full analysis of a sentence: a 40 seconds, b 3 seconds\n"
    "               (the default), 0 none\n"
    "Reads and writes UTF-8, one line of English for each line read, taking characters as code\n"
    "page 950 does. A character it lacks, a control character or bytes that are not UTF-8 are\n"
    "reported on standard error with their line, which is translated without them; the exit\n"
    "status is then 1, as it is when a sentence gets no English.\n";

constexpr std::int32_t max_english = 1 << 20;

struct Options {
    fs::path dictionary;
    char mode = 'b';
    std::vector<std::string> texts;
};

fs::path program_directory(const char* argv0) {
    std::error_code failure;
    fs::path self = fs::read_symlink("/proc/self/exe", failure);
    if (failure) self = fs::absolute(argv0, failure);
    return self.parent_path();
}

// nullopt after a usage error, which is already reported.
std::optional<Options> parse_options(int argc, char** argv, bool& help) {
    Options options;
    options.dictionary = program_directory(argv[0]);
    int at = 1;
    for (; at < argc; ++at) {
        const std::string_view arg = argv[at];
        if (arg == "--") {
            ++at;
            break;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            return options;
        }
        if ((arg == "--dict" || arg == "--mode") && at + 1 < argc) {
            const std::string_view value = argv[++at];
            if (arg == "--dict") {
                options.dictionary = value;
            } else if (value == "a" || value == "b" || value == "0") {
                options.mode = value[0];
            } else {
                std::cerr << "talmo: --mode takes a, b or 0, not \"" << value << "\"\n";
                return std::nullopt;
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "talmo: unknown option " << arg << "\n" << usage;
            return std::nullopt;
        }
        break;
    }
    for (; at < argc; ++at) options.texts.emplace_back(argv[at]);
    return options;
}

// The dictionaries, open while this lives: the user dictionary too when it is there.
class Dictionaries {
public:
    explicit Dictionaries(const fs::path& directory) {
        const std::string dir = directory.string();
        std::error_code unknown;
        with_user_ = fs::exists(directory / "cedict0.ext", unknown);
        open_ = (with_user_ ? ce_dicopenu(dir.c_str()) : ce_dicopenno(dir.c_str())) == 1;
    }
    ~Dictionaries() {
        if (open_) with_user_ ? ce_diclose1() : ce_diclose0();
    }
    Dictionaries(const Dictionaries&) = delete;
    Dictionaries& operator=(const Dictionaries&) = delete;

    bool is_open() const { return open_; }

private:
    bool with_user_ = false;
    bool open_ = false;
};

// The English of one BIG5 sentence, copied out before its working memory is given back.
std::string translate(const std::string& big5, char mode) {
    std::int32_t mark = 0;
    const char* english = nullptr;
    dll_mark_gstack(&mark);
    talmoelp(big5.c_str(), &english, max_english, 1, mode);
    std::string copy = english != nullptr ? english : "";
    dll_release_gstack(mark);
    return copy;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Translates one line sentence by sentence; false when something was left out of it or some
// sentence gave no English.
bool translate_line(std::string_view line, long number, char mode, std::string& english) {
    bool whole = true;
    for (std::string_view sentence : talmo::host::split_sentences(line)) {
        talmo::host::EngineText text = talmo::host::to_engine_text(talmo::host::to_rule_forms(sentence));
        for (const std::string& why : text.left_out)
            std::cerr << "talmo: line " << number << ": " << why << "; translated without it\n";
        whole = whole && text.left_out.empty();
        // A blank is never a trail byte of BIG5.
        std::string& big5 = text.big5;
        const auto first = big5.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        big5.erase(big5.find_last_not_of(' ') + 1);
        big5.erase(0, first);

        const std::string result = translate(big5, mode);
        if (is_blank(result)) {
            std::cerr << "talmo: line " << number << ": no English for: " << sentence << "\n";
            whole = false;
            continue;
        }
        if (!english.empty()) english += ' ';
        english += talmo::codepage::big5_to_utf8(result);
    }
    return whole;
}

}  // namespace

int translate_lines(int argc, char** argv);

int main(int argc, char** argv) {
    // The code page tables come from the system; without them nothing can be converted.
    try {
        return translate_lines(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "talmo: " << e.what() << "\n";
        return 2;
    }
}

int translate_lines(int argc, char** argv) {
    bool help = false;
    const std::optional<Options> options = parse_options(argc, argv, help);
    if (help) {
        std::cout << usage;
        return 0;
    }
    if (!options) return 2;

    Dictionaries dictionaries(options->dictionary);
    if (!dictionaries.is_open()) {
        std::cerr << "talmo: cannot open the dictionary in " << options->dictionary.string() << "\n";
        return 2;
    }

    bool all_whole = true;
    long number = 0;
    const auto one_line = [&](std::string_view line) {
        ++number;
        // A byte order mark opens the text; it is no character of it.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string english;
        all_whole = translate_line(line, number, options->mode, english) && all_whole;
        std::cout << english << '\n' << std::flush;
    };
    if (!options->texts.empty()) {
        for (const std::string& text : options->texts) one_line(text);
    } else {
        for (std::string line; std::getline(std::cin, line);) one_line(line);
    }
    return all_whole ? 0 : 1;
}
