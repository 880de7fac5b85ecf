// Which words of a user dictionary the engine gives the English of: each word is translated by the
// engine itself, beside the main dictionary, rather than judged by a second model of its lookup.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/talmo-dict/source.h"

namespace talmo::dict {

// A word of the sources, as key and form.
using SourceWord = std::pair<std::string, std::string>;

// Whether the engine gives some English of each word's own in a sentence that a user can write:
// the word alone, or after a few plain words, each line read as the host reads it. The meanings are stored
// for it with an English that no other word has, in a user dictionary of their own beside the main dictionary
// (main_dictionary, or an empty one where that names no file), and each sentence is translated as the host
// translates it, with no time for the full analysis. Meanings are all those of the sources, words the ones to
// ask for. Throws std::runtime_error when the engine cannot be asked (no folder for the files, a dictionary
// it cannot open).
std::vector<bool> words_given(const std::vector<SourceMeaning>& meanings,
                              const std::vector<SourceWord>& words, const std::string& main_dictionary);

}  // namespace talmo::dict
