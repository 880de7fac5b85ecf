// The engine's dictionary files, kept under three selectors. A selector holds at most one open
// file; a file is read whole when it is opened, so nothing that happens to it on disk later can
// disturb an open dictionary, and no writer can be seen halfway.
//
// Each operation succeeds or raises an engine error (engine/machine/error.h); only key_search
// may find nothing, and a selector outside the three is never open (1304). The usual order is
// open, begin_read, index_names, index_open, then any number of key_search and read_term, then
// index_close, end_read, close.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/working_memory.h"
#include "engine/model/value.h"
#include "engine/term_file/entry.h"

namespace talmo {

namespace term_file {
class TermFileImage;
}

enum class Selector : std::uint8_t { dba, dba1, dba2 };
inline constexpr int selector_count = 3;

// How a platform writes a folder and a name in it: the separator put between them, and the bytes
// that, ending the folder, already stand between it and the name.
struct PathSeparators {
    char between;
    std::string_view ending;
};
inline constexpr PathSeparators posix_separators{'/', "/"};
inline constexpr PathSeparators windows_separators{'\\', "\\/:"};
#ifdef _WIN32
inline constexpr PathSeparators native_separators = windows_separators;
#else
inline constexpr PathSeparators native_separators = posix_separators;
#endif

// Name inside directory: "dict" and "cedict.ext" give "dict/cedict.ext" ("dict\cedict.ext" on
// Windows); an empty directory gives the name alone. A folder ends in a separator only where that
// byte is a character of its own, read from the front: the folder 許 (B3 5C) ends in the byte of
// "\" as the second of its character. 1135 when either is 256 bytes or more.
std::string file_path_join(std::string_view directory, std::string_view name,
                           const PathSeparators& separators = native_separators);

class TermFiles {
public:
    TermFiles();
    ~TermFiles();  // releases every file still open, whatever state its selector is in
    TermFiles(const TermFiles&) = delete;
    TermFiles& operator=(const TermFiles&) = delete;

    // 1302 selector in use; 1303 empty name or no regular file (a directory, a device, a FIFO);
    // 1315 not a term file; 1319 damaged;
    // 7000 + errno when the system cannot read it (7002: no such file).
    void open(Selector selector, std::string_view full_name);
    // 1304 not open; 1317 a transaction is already running on it.
    void begin_read(Selector selector);
    // The file's index names; callers take the first. 1304, 1327 no transaction.
    std::vector<std::string> index_names(Selector selector) const;
    // A handle for searches. 1304; 1321 no index of that name.
    std::int32_t index_open(Selector selector, std::string_view index_name);
    // The entry whose key is exactly key, compared byte for byte over its whole length, or
    // nothing. 1304; 1322 a handle that is not open on this selector; 1327; 1319 damaged. With
    // remember, what a search of the same key found before is given again.
    std::optional<std::int32_t> key_search(Selector selector, std::int32_t index, std::string_view key,
                                           bool remember = false) const;
    // Whether some entry's key begins with prefix; the errors of key_search.
    bool holds_prefix(Selector selector, std::int32_t index, std::string_view prefix) const;
    // The entry found by key_search as a `words` term in working memory. 1304, 1327, 1319. With
    // reuse, an entry read before is copied from the term its first read built.
    Value read_term(Selector selector, std::int32_t ref, WorkingMemory& memory, bool reuse = false) const;
    // The entry found by key_search as plain data. 1304, 1327, 1319.
    term_file::Entry entry(Selector selector, std::int32_t ref) const;
    // 1304; 1322.
    void index_close(Selector selector, std::int32_t index);
    // 1304; 1327 no transaction to end.
    void end_read(Selector selector);
    // Closes the file with its transaction and indexes; the selector is free again. 1304.
    void close(Selector selector);

    bool is_open(Selector selector) const;
    // Tells the file open under the selector from every other one opened there before, so that a
    // record number kept from one is never taken for one of another. 1304, 1327 as read_term.
    std::uint64_t reading_opening(Selector selector) const { return reading_slot(selector).opening; }

private:
    struct Slot {
        std::unique_ptr<term_file::TermFileImage> file;
        bool reading = false;
        std::vector<std::int32_t> indexes;
        std::uint64_t opening = 0;
    };

    static std::size_t slot_index(Selector selector);  // 1304 outside the three
    Slot& open_slot(Selector selector);
    const Slot& open_slot(Selector selector) const;
    const Slot& reading_slot(Selector selector) const;

    std::array<Slot, selector_count> slots_;
    std::int32_t next_index_ = 1;
    std::uint64_t openings_ = 0;
};

}  // namespace talmo
