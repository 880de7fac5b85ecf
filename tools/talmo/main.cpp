// talmo: translates Chinese lines to English through the library's ten exports.
//
//   talmo [--dict DIR] [--mode a|b|0] [TEXT...]
//
// Each TEXT, or else each line of standard input, gives one line of English.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "include/talmo.h"
#include "tools/common/codepage.h"
#include "tools/common/errors.h"
#include "tools/common/files.h"
#include "tools/talmo/boxes.h"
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
    "status is then 1, as it is when a sentence gets no English. A sentence too long for the\n"
    "engine's working memory is translated in pieces, cut at its commas, semicolons and colons,\n"
    "and that is said on standard error. Standard input that cannot be read and a failed write\n"
    "of the English end with status 2.\n";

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
        if (arg == "--dict" || arg == "--mode") {
            if (at + 1 >= argc) {
                std::cerr << "talmo: " << arg << (arg == "--dict" ? " needs a directory" : " needs a, b or 0")
                          << "\n"
                          << usage;
                return std::nullopt;
            }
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

// The dictionaries, open while this lives: the user dictionary too when it is there. What keeps
// one from opening is reported with the file's name.
class Dictionaries {
public:
    explicit Dictionaries(const fs::path& directory) : directory_(directory.string()) {
        std::error_code unknown;
        const bool with_user = fs::exists(fs::symlink_status(directory / "cedict0.ext", unknown));
        const fs::path main = directory / "cedict.ext";
        const fs::path user = directory / "cedict0.ext";
        // The library opens only regular files too; here the file and the system's reason are known.
        for (const fs::path& name : with_user ? std::vector{main, user} : std::vector{main}) {
            if (std::optional<std::string> why = talmo::files::unreadable(name.string())) {
                std::cerr << "talmo: cannot open the dictionary " << name.string() << ": " << *why << "\n";
                return;
            }
        }
        // The library's box does not say which of two files failed, and a failed open keeps what
        // it opened before the failure: so the main dictionary is opened alone first, and what
        // fails after it is the user dictionary's.
        if (!open(ce_dicopenno, main)) return;
        if (!with_user) {
            close_ = ce_diclose0;
            return;
        }
        ce_diclose0();
        if (open(ce_dicopenu, user)) close_ = ce_diclose1;
    }
    ~Dictionaries() {
        if (close_ != nullptr) close_();
    }
    Dictionaries(const Dictionaries&) = delete;
    Dictionaries& operator=(const Dictionaries&) = delete;

    bool is_open() const { return close_ != nullptr; }

private:
    bool open(std::int32_t (*call)(const char*), const fs::path& blamed) {
        bool opened = false;
        const std::vector<int> boxes =
            talmo::host::watch_boxes([&] { opened = call(directory_.c_str()) == 1; });
        if (opened) return true;
        std::cerr << "talmo: cannot open the dictionary " << blamed.string() << ": "
                  << (boxes.empty() ? std::string("the library refused it")
                                    : talmo::errors::describe(boxes.front()))
                  << "\n";
        return false;
    }

    std::string directory_;
    std::int32_t (*close_)() = nullptr;
};

// The English of one BIG5 sentence, copied out before its working memory is given back, with
// the errors the library showed other than full working memory.
talmo::host::Attempt translate(const std::string& big5, char mode, std::vector<int>& errors) {
    std::string copy;
    const std::vector<int> boxes = talmo::host::watch_boxes([&] {
        std::int32_t mark = 0;
        const char* english = nullptr;
        dll_mark_gstack(&mark);
        talmoelp(big5.c_str(), &english, max_english, 1, mode);
        copy = english != nullptr ? english : "";
        dll_release_gstack(mark);
    });
    talmo::host::Attempt attempt{std::move(copy), false};
    for (int number : boxes) {
        if (number == talmo::errors::memory_full) {
            attempt.memory_full = true;
        } else if (std::find(errors.begin(), errors.end(), number) == errors.end()) {
            errors.push_back(number);
        }
    }
    return attempt;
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

        std::vector<int> errors;
        const talmo::host::Pieces pieces = talmo::host::translate_in_pieces(
            big5, [&](const std::string& piece) { return translate(piece, mode, errors); });
        const std::string where =
            "talmo: line " + std::to_string(number) + " (" + talmo::host::opening(line) + "): ";
        if (pieces.count > 1) {
            std::cerr << where << "too long for working memory (error " << talmo::errors::memory_full
                      << "): translated in " << pieces.count << " pieces, cut "
                      << (pieces.at_marks ? "at its commas, semicolons and colons" : "")
                      << (pieces.at_marks && pieces.between_characters ? ", and " : "")
                      << (pieces.between_characters ? "between characters where it had none of those" : "")
                      << "\n";
        }
        if (pieces.lost) {
            std::cerr << where
                      << "a character did not fit in working memory alone; its piece has no English\n";
            whole = false;
        }
        for (int error : errors) std::cerr << where << talmo::errors::describe(error) << "\n";
        if (is_blank(pieces.english)) {
            std::cerr << where << "no English for the sentence " << talmo::host::opening(sentence) << "\n";
            whole = false;
            continue;
        }
        if (!english.empty()) english += ' ';
        english += talmo::codepage::big5_to_utf8(pieces.english);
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
    talmo::files::secure_standard_streams();
    bool help = false;
    const std::optional<Options> options = parse_options(argc, argv, help);
    if (help) {
        std::cout << usage;
        return talmo::files::finish_standard_output("talmo", 0);
    }
    if (!options) return 2;
    // Nothing is translated for an output that cannot take it, nor from an input that is not there.
    if (!talmo::files::standard_output_ok("talmo")) return 2;
    if (options->texts.empty()) {
        struct stat input {};
        if (talmo::files::standard_input_was_closed()) {
            std::cerr << "talmo: cannot read standard input: it is closed\n";
            return 2;
        }
        if (fstat(STDIN_FILENO, &input) == 0 && S_ISDIR(input.st_mode)) {
            std::cerr << "talmo: standard input is a directory, not text\n";
            return 2;
        }
    }

    Dictionaries dictionaries(options->dictionary);
    if (!dictionaries.is_open()) return 2;

    bool all_whole = true;
    long number = 0;
    const auto one_line = [&](std::string_view line) {
        ++number;
        // A byte order mark opens the text; it is no character of it.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string english;
        all_whole = translate_line(line, number, options->mode, english) && all_whole;
        // The library's English ends in a blank; the line's English does not.
        english.erase(english.find_last_not_of(' ') + 1);
        std::cout << english << '\n';
        return talmo::files::standard_output_ok("talmo");
    };
    if (!options->texts.empty()) {
        for (const std::string& text : options->texts) {
            if (!one_line(text)) return 2;
        }
    } else {
        errno = 0;
        for (std::string line; std::getline(std::cin, line);) {
            if (!one_line(line)) return 2;
        }
        if (std::ferror(stdin) || std::cin.bad()) {
            std::cerr << "talmo: cannot read standard input: " << std::strerror(errno != 0 ? errno : EIO)
                      << "\n";
            return 2;
        }
    }
    return talmo::files::finish_standard_output("talmo", all_whole ? 0 : 1);
}
