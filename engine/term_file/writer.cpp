/*
 * Turns a set of entries into the bytes of one term file, built in memory. The entries are checked
 * and sorted by key first, so bad input throws before a byte is laid out. The bytes then grow
 * strictly forwards: header, index name, key table, keys, terms. Header fields and table rows go
 * in as zeros and are patched once the offsets and lengths they hold are known. The checksum is
 * patched last, since it covers bytes that the other patches change.
 */
#include "engine/term_file/writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/term_file/format.h"

namespace talmo::term_file {

namespace {

// The largest value a 32-bit field can hold, and also the largest file size: 4294967295 bytes
// still pass, one more throws.
constexpr std::uint64_t size_limit = std::numeric_limits<std::uint32_t>::max();

class Output {
public:
    std::size_t size() const { return bytes_.size(); }

    void u32(std::uint64_t value) {
        if (value > size_limit) throw WriteError("a count or length does not fit in 32 bits");
        std::size_t at = grow(4);
        put_u32(bytes_, at, static_cast<std::uint32_t>(value));
    }
    // Writes no length, so whoever calls it must record the length elsewhere, as the header and
    // the key table do.
    void raw(std::string_view text) {
        std::size_t at = grow(text.size());
        if (!text.empty()) std::memcpy(bytes_.data() + at, text.data(), text.size());
    }
    // The length goes before the bytes, with no terminator: "cat" takes 4 + 3 = 7 bytes, an empty
    // text 4.
    void text(std::string_view text) {
        if (text.find('\0') != std::string_view::npos) throw WriteError("a text holds a NUL byte");
        u32(text.size());
        raw(text);
    }
    // Overwrites four bytes already written and never extends the file, so the place must have
    // been reserved with zeros.
    void patch(std::size_t at, std::uint64_t value) {
        if (value > size_limit) throw WriteError("the file would reach 4 GiB");
        put_u32(bytes_, at, static_cast<std::uint32_t>(value));
    }
    std::vector<std::byte>& bytes() { return bytes_; }

private:
    std::size_t grow(std::size_t n) {
        if (bytes_.size() + n > size_limit) throw WriteError("the file would reach 4 GiB");
        std::size_t at = bytes_.size();
        bytes_.resize(at + n);
        return at;
    }

    std::vector<std::byte> bytes_;
};

void write_classes(Output& out, const std::vector<WordClass>& classes) {
    out.u32(classes.size());
    for (const WordClass& word_class : classes) {
        // The cast keeps the low 32 bits; a negative number widened straight to 64 bits would fail
        // the range check in u32.
        out.u32(static_cast<std::uint32_t>(word_class.number));
        out.u32(word_class.meanings.size());
        for (const Meaning& meaning : word_class.meanings) {
            out.text(meaning.english);
            out.text(meaning.context);
        }
    }
}

// An entry with no classes and no idioms still takes 8 bytes, its two zero counts. The key is not
// part of the term.
void write_term(Output& out, const Entry& entry) {
    write_classes(out, entry.classes);
    out.u32(entry.idioms.size());
    for (const Idiom& idiom : entry.idioms) {
        out.text(idiom.form);
        write_classes(out, idiom.classes);
    }
}

bool key_less(const Entry* a, const Entry* b) {
    // std::string compares like memcmp: unsigned bytes, a prefix first.
    return a->key < b->key;
}

}  // namespace

std::vector<std::byte> write_term_file(std::string_view index_name, std::span<const Entry> entries) {
    if (index_name.empty()) throw WriteError("the index needs a name");
    if (index_name.find('\0') != std::string_view::npos) throw WriteError("the index name holds a NUL byte");

    // Pointers spare copying the entries and leave the caller's order as it was.
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) {
        if (entry.key.empty()) throw WriteError("an entry has an empty key");
        if (entry.key.find('\0') != std::string::npos) throw WriteError("a key holds a NUL byte");
        sorted.push_back(&entry);
    }
    std::sort(sorted.begin(), sorted.end(), key_less);
    // Sorting has put equal keys side by side, so comparing neighbours finds every repeat.
    auto repeated = std::adjacent_find(
        sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->key == b->key; });
    if (repeated != sorted.end()) throw WriteError("the key \"" + (*repeated)->key + "\" is given twice");

    Output out;
    out.raw({magic.data(), magic.size()});
    out.u32(format_version);
    // Appends rather than seeks, so the magic and the version must end exactly at
    // header::checksum.
    for (std::size_t at = header::checksum; at < header::size; at += 4) out.u32(0);

    std::size_t name_at = out.size();
    out.raw(index_name);

    std::size_t table_at = out.size();
    for (std::size_t i = 0; i < sorted.size() * (record::size / 4); ++i) out.u32(0);

    std::vector<std::size_t> key_at(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        key_at[i] = out.size();
        out.raw(sorted[i]->key);
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        std::size_t term_at = out.size();
        write_term(out, *sorted[i]);
        // Row i belongs to the i-th key in sorted order, so the table, the keys and the terms all
        // run in the same order.
        std::size_t row = table_at + i * record::size;
        out.patch(row + record::key_offset, key_at[i]);
        out.patch(row + record::key_length, sorted[i]->key.size());
        out.patch(row + record::term_offset, term_at);
        out.patch(row + record::term_length, out.size() - term_at);
    }

    out.patch(header::file_size, out.size());
    out.patch(header::index_name_offset, name_at);
    out.patch(header::index_name_length, index_name.size());
    out.patch(header::entry_count, sorted.size());
    out.patch(header::key_table_offset, table_at);
    std::span<const std::byte> checked(out.bytes());
    out.patch(header::checksum, crc32(checked.subspan(header::checksummed_from)));
    // bytes() gives a reference to the member, so without the move the whole file would be copied.
    return std::move(out.bytes());
}

}  // namespace talmo::term_file
