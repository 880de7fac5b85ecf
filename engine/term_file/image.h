// One term file, read whole into memory and checked as a whole (header and checksum) before use.
// Entries are not parsed in advance: every offset and length that a lookup or a read takes from
// the file is checked against the file's size first, so a damaged file gives error 1319 and
// never a read outside the buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/machine/working_memory.h"
#include "engine/model/value.h"
#include "engine/platform/platform.h"
#include "engine/term_file/entry.h"

namespace talmo::term_file {

class TermFileImage {
public:
    // Reads and checks a file. Errors: 1303 for an empty name or a file that is no regular file (a
    // directory, a device, a FIFO, which is not waited on), operating-system
    // failures as 7000 + errno (a missing file is 7002), 1315 for a file that is no term file
    // (empty, foreign, or of another format version), 1319 for a damaged or truncated one, 1002
    // when the buffer cannot be had.
    static TermFileImage load(std::string_view path);
    // The same checks on bytes already in memory (1315, 1319).
    static TermFileImage from_bytes(std::vector<std::byte> bytes);

    std::string_view index_name() const;
    std::uint32_t entry_count() const { return entry_count_; }

    // The record number of the entry whose key is exactly key, by binary search.
    std::optional<std::uint32_t> find(std::string_view key) const;
    // The same, with what the search of a short key found kept for the next search of it: the
    // file never changes while it is open, and the rules look up the same words sentence after
    // sentence.
    std::optional<std::uint32_t> find_kept(std::string_view key) const;
    std::string_view key(std::uint32_t ref) const;
    // Whether some entry's key begins with prefix (the empty prefix: any entry), by binary search.
    bool holds_prefix(std::string_view prefix) const;

    // The entry as a `words` term word(Key, Classes, Idioms) in working memory. 1319 when the
    // stored entry is malformed; working memory's own error 1001 passes through.
    Value build_term(std::uint32_t ref, WorkingMemory& memory) const;
    // The same term, built once at the entry's first read. Where the memory holds constants the
    // term is written among them and every read gives that one, taking the room in working memory
    // that a copy would take but writing nothing there. Elsewhere the words a build would leave
    // in working memory are kept, with the handles among them counted from the first and marked,
    // and copied to the top with those handles moved, so the copy holds what a new build would
    // write there. Terms are kept up to a limit; past it each read makes its words afresh.
    // Without takes_room a term among the constants takes no room in working memory.
    Value copy_term(std::uint32_t ref, WorkingMemory& memory, bool takes_room = true) const;
    // The entry as plain data, checked the same way.
    Entry decode(std::uint32_t ref) const;

private:
    // The file's bytes, size of them from the start of the block.
    TermFileImage(platform::WholeBlock block, std::size_t size);
    std::span<const std::byte> bytes() const { return {static_cast<const std::byte*>(block_.data()), size_}; }

    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    Span key_span(std::uint32_t ref) const;
    std::span<const std::byte> term_bytes(std::uint32_t ref) const;
    std::span<const std::byte> checked(Span span) const;

    platform::WholeBlock block_;
    std::size_t size_ = 0;
    std::uint32_t entry_count_ = 0;
    std::uint32_t key_table_ = 0;

    // A term's words as a build leaves them, its handles made offsets from its first word; or,
    // without words, the term written once among the constants of the memory of that serial,
    // root its handle there.
    struct BuiltTerm {
        std::unique_ptr<std::uint32_t[]> words;
        std::unique_ptr<std::uint32_t[]> mask;  // all ones in each word that holds a handle, else zero
        std::size_t count = 0;
        std::uint32_t root = 0;
        std::uint64_t memory = 0;
    };
    // What a search found, for a key of up to 22 bytes, a slot for each key its hash falls on.
    struct FoundKey {
        std::uint32_t hash = 0;
        std::uint32_t ref = 0;
        std::uint8_t length = 0;
        bool found = false;
        std::array<char, 22> bytes{};
    };
    static constexpr std::size_t found_slots = 1024;
    mutable std::unique_ptr<FoundKey[]> found_keys_;

    static constexpr std::size_t max_built_words = std::size_t{1} << 22;
    mutable std::unordered_map<std::uint32_t, BuiltTerm> built_;
    mutable std::size_t built_words_ = 0;
};

}  // namespace talmo::term_file
