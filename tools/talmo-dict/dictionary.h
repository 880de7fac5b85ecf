// What talmo-dict does: group source meanings into entries, build a term file from sources, and
// print a term file back as source lines.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/term_file/entry.h"
#include "tools/talmo-dict/source.h"

namespace talmo::dict {

// The name of the one index of every dictionary file.
inline constexpr std::string_view index_name = "words";

// One entry per key, in key order. Classes keep the order in which a word first shows them,
// meanings their source order; idioms stand longest form first (bytes), forms of one length in
// the order in which they first appear.
std::vector<term_file::Entry> group_entries(const std::vector<SourceMeaning>& meanings);

// What a build may write over besides a dictionary built before.
struct BuildOptions {
    bool allow_empty = false;  // an empty dictionary, from sources that hold no meaning
    bool force = false;        // a regular file that is no dictionary
    // The main dictionary beside which a user dictionary is read, for naming the words whose
    // English it can never give: by default cedict.ext beside the output; a name of no file for
    // an empty one.
    std::string main_dictionary = {};
};

// Reads every source, and writes the file only when no line is bad: to a temporary file beside
// it, then renamed over it, so that a failed build leaves an existing file as it was. Reports
// "file:line: reason" on errors, and warns of a line that repeats an earlier meaning exactly
// (stored again all the same). An existing file is replaced only when it is a dictionary, of
// any format version, or with force, and never when it is one of the sources: so neither the
// user's notes nor a source given after -o by a slip is lost. Sources that hold no meaning at all
// write an empty dictionary over an existing file only with allow_empty. Gives the exit status:
// 0, or 1 on any failure.
int build_dictionary(const std::vector<std::string>& sources, const std::string& output, std::ostream& errors,
                     const BuildOptions& options = {});

// Every entry in key order as source lines in UTF-8, an empty line between entries. Gives the
// exit status.
int dump_dictionary(const std::string& file, std::ostream& out, std::ostream& errors);

// A word that a text can spell, with the first English of its meanings.
struct WordWithEnglish {
    std::string word;     // UTF-8
    std::string english;  // UTF-8
};

// Every word of FILE that a text can spell, in key order, with the first English of its meanings
// or none: the entries and their idioms whose source word is plain text, so not the reserved
// entries, their idioms or a key such as "name:" that no text is cut into. Throws EngineError
// when FILE cannot be read as a dictionary.
std::vector<WordWithEnglish> plain_words(const std::string& file);

// The plain words of FILE that some meaning gives English.
std::vector<WordWithEnglish> words_with_english(const std::string& file);

// The word of a source line that stands for key and form: "|" between them where the key
// could not be found again from the word alone.
std::string source_word(const std::string& key, const std::string& form);

}  // namespace talmo::dict
