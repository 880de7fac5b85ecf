// The words that the grammar names: the texts that rule heads compare a word with, each once, in
// the order the rules first name them. The fuzz targets draw sentences from them, and the hostile
// lines are made of them.
#pragma once

#include <string>
#include <vector>

namespace talmo {

class Machine;

std::vector<std::string> head_words(Machine& machine);

}  // namespace talmo
