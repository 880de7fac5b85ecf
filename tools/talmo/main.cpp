// talmo: translates Chinese lines to English through the library's ten exports.
//
//   talmo [--dict DIR] [--mode a|b|0] [TEXT...]
//
// Each TEXT, or else each line of standard input, gives one line of English.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
#include "tools/common/dictionaries.h"
#include "tools/common/errors.h"
#include "tools/common/files.h"
#include "tools/common/help.h"
#include "tools/talmo/boxes.h"
#include "tools/talmo/host_text.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view about =
    "talmo translates Chinese into English with the library TALMO32: each TEXT, or else each line\n"
    "of standard input, gives one line of English.\n";

constexpr std::string_view usage =
    "usage: talmo [--dict DIR] [--mode a|b|0] [TEXT...]\n"
    "  --dict DIR   the directory of cedict.ext (and cedict0.ext, the user dictionary, when\n"
    "               it is there); by default the directory of this program\n"
    "  --mode M     the time for the full analysis of a sentence: a 40 seconds, b 3 seconds\n"
    "               (the default), 0 no time, so that the simpler analyses give the English;\n"
    "               the bounds on the work and memory of a sentence hold in every mode\n"
    "Reads and writes UTF-8, one line of English for each line read, its sentences one blank\n"
    "apart, taking characters as code page 950 does. The marks ^ ~ ` \\, which the engine reads\n"
    "as its own, and the blanks that it lacks, such as the no-break space, are read as blanks,\n"
    "zero-width spaces and joiners as nothing. Other characters it lacks, control characters or\n"
    "bytes that are not UTF-8 are left out of their line, which is translated without them, and\n"
    "each run of them is reported once on standard error (a few messages a line, then how many\n"
    "more); the exit status is then 1, as it is when a sentence gets no English or marks alone.\n"
    "A sentence too long for the engine's working memory, or past its bound on work even in its\n"
    "simplest reading, is translated in pieces, cut at its commas, semicolons and colons, or\n"
    "between two characters where a piece has none, and that is said on standard error, with\n"
    "the limit it met; the pieces share the sentence's time, and those begun after it are\n"
    "translated as in mode 0. The English has no blank before , . ; : ! ? ) ] }, after ( [ {,\n"
    "or just inside a pair of quotation marks \" of a sentence (the first of each pair opens it),\n"
    "and one after a , ; or : that the library wrote before a word: \"He says: OK.\"\n"
    "Standard input that cannot be read, a dictionary that cannot be opened and a failed write\n"
    "of the English end with status 2; a pipe whose reader has gone (| head -1) ends the run\n"
    "silently, by the signal SIGPIPE (status 141 in the shell), as it ends other filters.\n";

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
    explicit Dictionaries(const fs::path& directory) {
        const std::string folder = directory.string();
        const auto opener = [&folder](std::int32_t (*call)(const char*)) {
            return [&folder, call](int& error) {
                bool opened = false;
                const std::vector<talmo::host::Box> boxes =
                    talmo::host::watch_boxes([&] { opened = call(folder.c_str()) == 1; });
                if (!boxes.empty()) error = boxes.front().number;
                return opened;
            };
        };
        const talmo::dictionaries::Opened opened = talmo::dictionaries::open_folder(
            directory, {opener(ce_dicopenno), [] { ce_diclose0(); }, opener(ce_dicopenu)});
        if (opened.failure) {
            std::cerr << "talmo: " << *opened.failure << "\n";
            return;
        }
        close_ = opened.with_user ? ce_diclose1 : ce_diclose0;
    }
    ~Dictionaries() {
        if (close_ != nullptr) close_();
    }
    Dictionaries(const Dictionaries&) = delete;
    Dictionaries& operator=(const Dictionaries&) = delete;

    bool is_open() const { return close_ != nullptr; }

private:
    std::int32_t (*close_)() = nullptr;
};

// The English of one BIG5 sentence, copied out before its working memory is given back, with
// the errors the library showed other than the limits of working memory and work (1001).
talmo::host::Attempt translate(const std::string& big5, char mode, std::vector<int>& errors) {
    std::string copy;
    const std::vector<talmo::host::Box> boxes = talmo::host::watch_boxes([&] {
        std::int32_t mark = 0;
        const char* english = nullptr;
        dll_mark_gstack(&mark);
        talmoelp(big5.c_str(), &english, max_english, 1, mode);
        copy = english != nullptr ? english : "";
        dll_release_gstack(mark);
    });
    talmo::host::Attempt attempt{std::move(copy)};
    for (const talmo::host::Box& box : boxes) {
        if (box.number == talmo::errors::memory_full) {
            attempt.limit = box.past_work_bound ? talmo::host::Limit::work : talmo::host::Limit::memory;
        } else if (std::find(errors.begin(), errors.end(), box.number) == errors.end()) {
            errors.push_back(box.number);
        }
    }
    return attempt;
}

// Whether the host has said how to convert text in BIG5.
bool big5_said = false;

std::string counted(std::size_t count, std::string_view one, std::string_view more) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : more);
}

// One line of English for one line read, written sentence by sentence as the line comes in,
// with its messages on standard error. Each message names the line by its number and opening;
// a line gives a few of them and then says how many more there were, however long it is.
class HostLine {
public:
    HostLine(long number, char mode)
        : number_(number),
          mode_(mode),
          sentences_(
              number == 1,
              [this](const std::string& big5, const std::string& opening) { translate(big5, opening); },
              [this](const talmo::host::LeftOut& run) { left_out(run); }) {}
    HostLine(const HostLine&) = delete;
    HostLine& operator=(const HostLine&) = delete;

    void add(std::string_view utf8) { sentences_.add(utf8); }

    // Ends the line; false when something was left out of it or some sentence got no English.
    bool finish() {
        sentences_.finish();
        if (more_messages_ == more_runs_ && more_runs_ > 0) {
            std::cerr << where() << counted(more_runs_, "more run", "more runs")
                      << " of characters left out (" << counted(more_characters_, "character", "characters")
                      << " in all)\n";
        } else if (more_messages_ > 0) {
            std::cerr << where() << counted(more_messages_, "more message", "more messages");
            if (more_runs_ > 0)
                std::cerr << ", " << more_runs_ << " of them on runs of characters left out ("
                          << counted(more_characters_, "character", "characters") << " in all)";
            std::cerr << "\n";
        }
        // The library's English ends in a blank; the line's English does not.
        std::cout << '\n';
        return whole_;
    }

private:
    static constexpr int shown_per_line = 4;

    std::string where() const {
        return "talmo: line " + std::to_string(number_) + " (" + sentences_.opening() + "): ";
    }

    // Shows a message about the line, or counts it once the line has shown its few.
    bool shown() {
        if (shown_ < shown_per_line) {
            ++shown_;
            return true;
        }
        ++more_messages_;
        return false;
    }

    void say(const std::string& text) {
        if (shown()) std::cerr << where() << text << "\n";
    }

    void left_out(const talmo::host::LeftOut& run) {
        whole_ = false;
        if (!shown()) {
            ++more_runs_;
            more_characters_ += run.named + run.more;
            return;
        }
        if (run.more == 0) {
            std::cerr << where() << run.why << "; translated without " << (run.named == 1 ? "it" : "them");
        } else {
            std::cerr << where() << run.why << ", and the "
                      << (run.more == 1 ? "character" : counted(run.more, "character", "characters"))
                      << " right after cannot be translated either; translated without them";
        }
        // Said once: a file in BIG5 gives such a message for each of its lines.
        if (run.big5 && !big5_said) {
            big5_said = true;
            std::cerr
                << " (text in BIG5? convert it to UTF-8 first: iconv -f CP950 -t UTF-8 FILE > FILE.utf8)";
        }
        std::cerr << "\n";
    }

    void no_english(const std::string& opening) {
        say("no English for the sentence " + opening);
        whole_ = false;
    }

    void translate(const std::string& big5, const std::string& opening) {
        // Marks alone that the engine is not given: nothing to translate.
        if (big5.empty()) return no_english(opening);
        std::vector<int> errors;
        const auto started = std::chrono::steady_clock::now();
        const talmo::host::Pieces pieces =
            talmo::host::translate_in_pieces(big5, [&](const std::string& piece) {
                const std::chrono::duration<double> gone = std::chrono::steady_clock::now() - started;
                return ::translate(piece, talmo::host::mode_of_piece(mode_, gone.count()), errors);
            });
        if (pieces.count > 1) {
            say(talmo::host::limits_said(pieces.met) + " (error " +
                std::to_string(talmo::errors::memory_full) + "): translated in " +
                std::to_string(pieces.count) + " pieces, cut " +
                (pieces.at_marks ? "at its commas, semicolons and colons" : "") +
                (pieces.at_marks && pieces.between_characters ? ", and " : "") +
                (pieces.between_characters
                     ? pieces.at_marks
                           ? "between characters where a piece had none of those"
                           : "between characters, as it has no comma, semicolon or colon to cut at"
                     : ""));
        }
        if (pieces.lost.memory)
            say("a character did not fit in working memory alone; its piece has no English");
        if (pieces.lost.work)
            say("a character alone was past the bound on work even of its simplest reading; its piece "
                "has no English");
        if (pieces.lost.any()) whole_ = false;
        for (int error : errors) say(talmo::errors::describe(error));
        if (!talmo::host::says_something(pieces.english)) return no_english(opening);
        write(talmo::host::punctuated(talmo::codepage::big5_to_utf8(pieces.english)));
    }

    // Writes a sentence's English after those before it, one blank between and none at the end.
    void write(std::string_view english) {
        if (written_) std::cout << ' ';
        const std::size_t start = english.find_first_not_of(' ');
        std::cout << english.substr(start, english.find_last_not_of(' ') + 1 - start);
        written_ = true;
    }

    long number_;
    char mode_;
    bool whole_ = true;
    bool written_ = false;
    int shown_ = 0;
    std::size_t more_messages_ = 0, more_runs_ = 0, more_characters_ = 0;
    talmo::host::LineSentences sentences_;  // last: what it calls uses the members above
};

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
    if (help) return talmo::help::show("talmo", about, usage);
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
    std::optional<HostLine> line;
    const auto line_read = [&]() -> HostLine& {
        if (!line) line.emplace(++number, options->mode);
        return *line;
    };
    const auto end_line = [&] {
        all_whole = line->finish() && all_whole;
        line.reset();
        return talmo::files::standard_output_ok("talmo");
    };
    if (!options->texts.empty()) {
        for (const std::string& text : options->texts) {
            line_read().add(text);
            if (!end_line()) return 2;
        }
        return talmo::files::finish_standard_output("talmo", all_whole ? 0 : 1);
    }
    // A block at a time, so that a line of any length is never held whole.
    std::vector<char> buffer(1 << 16);
    int failure = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = errno;
        if (got <= 0) break;
        std::string_view block(buffer.data(), static_cast<std::size_t>(got));
        for (std::size_t end; (end = block.find('\n')) != std::string_view::npos;) {
            line_read().add(block.substr(0, end));
            if (!end_line()) return 2;
            block.remove_prefix(end + 1);
        }
        if (!block.empty()) line_read().add(block);
    }
    // What was read of a line that the input ended in, or failed in, is translated all the same.
    if (line && !end_line()) return 2;
    if (failure != 0) {
        std::cerr << "talmo: cannot read standard input: " << std::strerror(failure) << "\n";
        return 2;
    }
    return talmo::files::finish_standard_output("talmo", all_whole ? 0 : 1);
}
