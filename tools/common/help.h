// What every program of the build answers to --help: a sentence or two on what it does, which
// begins with its name, then its usage.
#pragma once

#include <string>
#include <string_view>

namespace talmo::help {

// Whether the first argument asks for help: --help or -h.
bool asked(int argc, char** argv);

// About, a blank line and usage, each ending in a line end.
std::string text(std::string_view about, std::string_view usage);

// Writes that text to standard output and closes it. The exit status: 0, or 2 after a message
// when standard output could not take it.
int show(std::string_view program, std::string_view about, std::string_view usage);

}  // namespace talmo::help
