// talmo-dict: builds the engine's dictionary files from sources, and prints them back.
//
//   talmo-dict build [--allow-empty] [--force] SOURCE... -o FILE
//   talmo-dict dump FILE
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/files.h"
#include "tools/common/help.h"
#include "tools/talmo-dict/dictionary.h"

namespace {

constexpr const char* about =
    "talmo-dict compiles dictionary sources into the dictionary files that the library opens\n"
    "(cedict.ext, and cedict0.ext for words of your own), and prints such a file back as sources.\n";

// Printed after every wrong call as well as for help, which is why it is kept apart from the
// introduction above. The option names repeat those tested in run, so the two must change
// together.
constexpr const char* usage_text =
    "usage: talmo-dict build [--allow-empty] [--force] SOURCE... -o FILE\n"
    "       talmo-dict dump FILE\n"
    "build: compiles dictionary sources (UTF-8, one meaning a line) into FILE, which is left as\n"
    "       it is when a line is bad; sources that hold no meaning replace an existing FILE\n"
    "       only with --allow-empty. FILE is written only where there is no file or a\n"
    "       dictionary, or, with --force, a regular file that is no dictionary; never over one\n"
    "       of the sources, and a symbolic link, a directory or a device is refused\n"
    "dump:  prints FILE back as source lines\n";

// Says what was wrong with the call, then how it is made.
int usage(const std::string& wrong) {
    std::cerr << "talmo-dict: " << wrong << "\n" << usage_text;
    // 2 marks a wrong call, apart from the 1 that a failed build gives, so a script can tell them
    // apart.
    return 2;
}

// The main dictionary that a user dictionary written to output is read beside: cedict.ext in
// its folder, else the one beside this program, which the host opens by default.
std::string main_dictionary_for(const std::string& output) {
    namespace fs = std::filesystem;
    // With an error_code these filesystem calls report failure instead of throwing, so a missing
    // file just leads on to the next choice.
    std::error_code unknown;
    // "out/cedict0.ext" gives "out/cedict.ext"; a bare "cedict0.ext" has an empty parent path and
    // gives "cedict.ext" in the working directory.
    const fs::path beside = fs::path(output).parent_path() / "cedict.ext";
    if (fs::is_regular_file(beside, unknown)) return beside.string();
    // A successful call clears the error that the test above may have left, so the next line
    // judges this call alone. Where the link cannot be read, the path beside the output is
    // returned although no regular file was found there.
    const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
    return unknown ? beside.string() : (program.parent_path() / "cedict.ext").string();
}

int run(const std::vector<std::string>& args) {
    // Help counts only as the sole argument: "build --help" ends below as an unknown option.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return talmo::help::show("talmo-dict", about, usage_text);
    if (args.empty()) return usage("no command: build or dump");
    if (args[0] == "dump") {
        // The command itself is counted in args, so "dump a b" has size 3 and is told "not 2".
        if (args.size() != 2)
            return usage(args.size() == 1 ? "dump needs the dictionary file to print"
                                          : "dump takes one file, not " + std::to_string(args.size() - 1));
        const int status = talmo::dict::dump_dictionary(args[1], std::cout, std::cerr);
        return talmo::files::finish_standard_output("talmo-dict", status, 1);
    }
    if (args[0] != "build") return usage("unknown command " + args[0] + ": build or dump");

    std::vector<std::string> sources;
    std::string output;
    talmo::dict::BuildOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--allow-empty") {
            options.allow_empty = true;
        } else if (args[i] == "--force") {
            options.force = true;
        } else if (args[i] == "-o") {
            if (i + 1 >= args.size()) return usage("-o needs the name of the file to write");
            if (!output.empty()) return usage("-o is given twice");
            // Takes the next argument as the name whatever it looks like, and steps past it so
            // that it is not read again as a source or option.
            output = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return usage("unknown option " + args[i]);
        } else {
            sources.push_back(args[i]);
        }
    }
    // Checked after the loop, since options, sources and -o may come in any order.
    if (sources.empty()) return usage("build needs a source to compile");
    if (output.empty()) return usage("build needs -o FILE, the file to write");
    // Must wait until the output is known, because the search starts in its folder.
    options.main_dictionary = main_dictionary_for(output);
    return talmo::dict::build_dictionary(sources, output, std::cerr, options);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before run, and so before this program opens a file or prints anything.
    talmo::files::secure_standard_streams();
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
