/*
 * Recognises a request for help and writes the answer; show closes standard output, so nothing can
 * be printed after it.
 */
#include "tools/common/help.h"

#include <iostream>

#include "tools/common/files.h"

namespace talmo::help {

bool asked(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string_view first = argv[1];
    return first == "--help" || first == "-h";
}

std::string text(std::string_view about, std::string_view usage) {
    std::string whole(about);
    // A line end is added only where it is missing, which keeps exactly one blank line between the
    // parts when about ends in one.
    if (!whole.ends_with('\n')) whole += '\n';
    whole += '\n';
    whole += usage;
    if (!whole.ends_with('\n')) whole += '\n';
    return whole;
}

int show(std::string_view program, std::string_view about, std::string_view usage) {
    std::cout << text(about, usage);
    return files::finish_standard_output(program, 0);
}

}  // namespace talmo::help
