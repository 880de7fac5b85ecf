#include "tools/common/dictionaries.h"

#include <vector>

#include "engine/machine/error.h"
#include "engine/term_file/format.h"
#include "tools/common/errors.h"
#include "tools/common/files.h"

namespace talmo::dictionaries {

namespace fs = std::filesystem;

namespace {

std::string failure(const fs::path& file, const std::string& why) {
    return "cannot open the dictionary " + file.string() + ": " + why;
}

}  // namespace

std::string_view dictionary_header() { return {term_file::magic.data(), term_file::magic.size()}; }

bool is_dictionary_file(const fs::path& file) {
    return files::begins_with(file.string(), dictionary_header());
}

std::string why_unopened(int error, const fs::path& file) {
    if (error < 0) return "the library refused it";
    std::string why = errors::describe(error);
    if (error == error::not_term_file) {
        const std::string code = " (error " + std::to_string(error) + ")";
        if (!is_dictionary_file(file)) return "the file is no dictionary" + code;
        why = "the dictionary file is of another format version" + code;
    } else if (error != error::damaged_file) {
        return why;
    }
    // The starter dictionary comes from the sources of the build; a user dictionary from the
    // user's own.
    if (file.filename() == "cedict.ext")
        return why + "; build it again with make, or with talmo-dict build dictionary/*.dict -o " +
               file.string();
    return why + "; build it again from its sources with talmo-dict build SOURCE... -o " + file.string();
}

Opened open_folder(const fs::path& folder, const Openers& openers) {
    const fs::path main = folder / "cedict.ext";
    const fs::path user = folder / "cedict0.ext";
    std::error_code unknown;
    Opened opened;
    const bool with_user = fs::exists(fs::symlink_status(user, unknown));
    for (const fs::path& name : with_user ? std::vector{main, user} : std::vector{main}) {
        if (std::optional<std::string> why = files::unreadable(name.string())) {
            opened.failure = failure(name, *why);
            return opened;
        }
    }
    int error = -1;
    if (!with_user) {
        if (!openers.main_only(error)) opened.failure = failure(main, why_unopened(error, main));
        return opened;
    }
    // Both at once, so that cedict.ext is read once. Where that fails, cedict.ext alone tells
    // which of the two it was: it opens, or is found open already, kept by the failed call, where
    // it is sound; else its own failure is the one met first.
    if (openers.with_user(error)) {
        opened.with_user = true;
        return opened;
    }
    int main_error = -1;
    if (openers.main_only(main_error)) {
        openers.close_main();
    } else if (main_error != error::selector_in_use) {
        opened.failure = failure(main, why_unopened(main_error, main));
        return opened;
    }
    opened.failure = failure(user, why_unopened(error, user));
    return opened;
}

}  // namespace talmo::dictionaries
