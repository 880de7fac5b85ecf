// The words that the grammar names: the texts that rule heads compare a word with, each once, in
// the order the rules first name them. The fuzz targets draw sentences from them, and the hostile
// lines are made of them. And the lines of the dictionary's sources, which tell what the
// dictionary holds of them.
#pragma once

#include <string>
#include <vector>

namespace talmo {

class Machine;

std::vector<std::string> head_words(Machine& machine);

// A line of the dictionary's sources: the name of its file and its fields between tabs (word,
// class, English, letters ...), in UTF-8 as they stand.
struct SourceLine {
    std::string file;
    std::vector<std::string> fields;
};

// Every line of the .dict files in folder, file by file in the order of their names, blank lines
// and comments left out.
std::vector<SourceLine> dictionary_source_lines(const std::string& folder);

}  // namespace talmo
