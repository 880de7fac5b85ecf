// The dictionaries of a folder as the tools open them: cedict.ext, and beside it cedict0.ext,
// the user dictionary, whenever there is anything by that name. Each tool reaches the library in
// its own way (the exports, or the engine itself); what it opens, in which order, and how a
// failure is named are the same for all of them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talmo::dictionaries {

// One way of opening the dictionaries of a folder: each call gives whether the library opened
// them and, when it did not, the number of the error it showed (-1 for none).
struct Openers {
    std::function<bool(int& error)> main_only;  // cedict.ext alone
    std::function<void()> close_main;           // what main_only opened
    std::function<bool(int& error)> with_user;  // cedict.ext and cedict0.ext
};

// What a folder held and what came of opening it.
struct Opened {
    bool with_user = false;              // cedict0.ext is open too
    std::optional<std::string> failure;  // "cannot open the dictionary PATH: WHY": the tool stops
};

// Opens the dictionaries of folder. A file that is no regular file to read is named with the
// system's reason before the library is called. The library does not say which of two files
// failed, and a failed open keeps what it opened before the failure: so where both fail to open
// together, cedict.ext is opened alone, and only what fails beside a sound one is cedict0.ext's.
Opened open_folder(const std::filesystem::path& folder, const Openers& openers);

// Whether file begins as every dictionary file does, of whatever format version and however
// damaged: one that can be built again, where any other file is the user's own.
bool is_dictionary_file(const std::filesystem::path& file);

// The mark that every dictionary file begins with.
std::string_view dictionary_header();

// Why a dictionary file could not be opened, from the library's error number (-1 for none), with
// how to build it again where it is damaged or of another format version: "the dictionary file
// is damaged (error 1319); build it again with make, or with talmo-dict build dictionary/*.dict
// -o FILE" for the starter dictionary, cedict.ext; from its own sources for any other. A file
// that is no dictionary at all is said to be none, with no such hint.
std::string why_unopened(int error, const std::filesystem::path& file);

}  // namespace talmo::dictionaries
