#include "engine/term_file/image.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "engine/machine/error.h"
#include "engine/term_file/cursor.h"
#include "engine/term_file/format.h"

namespace talmo::term_file {

namespace {

constexpr std::uint64_t max_file_size = std::numeric_limits<std::uint32_t>::max();

std::vector<WordClass> decode_classes(Cursor& cursor) {
    std::vector<WordClass> classes(cursor.count());
    for (WordClass& word_class : classes) {
        word_class.number = static_cast<std::int32_t>(cursor.u32());
        word_class.meanings.resize(cursor.count());
        for (Meaning& meaning : word_class.meanings) {
            meaning.english = cursor.text();
            meaning.context = cursor.text();
        }
    }
    return classes;
}

// The order of the key table: unsigned bytes, a prefix before its extensions. Compared here rather
// than through a call, since keys are a few bytes that mostly differ in the first.
int compare_keys(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file, read into one block. The header is read first, so that a file that does not
// begin as a term file is refused at its first bytes rather than read whole (a film or a disk
// image named cedict.ext would take gigabytes), and no more of a file is read than the size in
// its header and one byte, which is enough to tell that it is longer. Up to there the file is
// read to its end whatever size it gave, into one byte of room more than that, so that a file
// that has grown meanwhile is seen to (and read on into larger blocks); the block's pages are
// made at once, not as the read first writes them.
struct FileBytes {
    platform::WholeBlock block;
    std::size_t size = 0;
};

std::size_t read_into(std::FILE* file, std::byte* at, std::size_t wanted) {
    std::size_t got = 0;
    while (got < wanted) {
        const std::size_t more = std::fread(at + got, 1, wanted - got, file);
        if (more == 0) break;
        got += more;
    }
    if (std::ferror(file)) raise_error(os_error_number(static_cast<unsigned long>(errno)));
    return got;
}

FileBytes read_whole_file(const std::string& path) {
    std::error_code ignored;
    if (path.empty() || std::filesystem::is_directory(path, ignored)) raise_error(error::bad_file_name);
    unsigned long system_error = 0;
    std::unique_ptr<std::FILE, FileCloser> file(platform::open_regular_file(path, system_error));
    if (!file) raise_error(system_error == 0 ? error::bad_file_name : os_error_number(system_error));

    std::array<std::byte, header::size> head{};
    const std::size_t head_size = read_into(file.get(), head.data(), head.size());
    const std::span<const std::byte> read_head(head.data(), head_size);
    if (head_size < magic.size() ||
        as_chars(read_head.first(magic.size())) != std::string_view(magic.data(), magic.size())) {
        raise_error(error::not_term_file);
    }
    // The most bytes worth reading; a file without the size field has no more than it has read.
    const std::uint64_t most = std::min<std::uint64_t>(
        head_size >= header::file_size + 4 ? std::uint64_t{get_u32(read_head, header::file_size)} + 1
                                           : std::uint64_t{max_file_size} + 1,
        std::numeric_limits<std::size_t>::max());
    const auto within_most = [most](std::uint64_t bytes) {
        return static_cast<std::size_t>(std::min(bytes, most));
    };

    constexpr std::size_t chunk = 1 << 16;
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    std::size_t room = !unknown && size < max_file_size ? static_cast<std::size_t>(size) + 1 : chunk;
    room = std::max(within_most(room), head_size);
    FileBytes bytes{platform::WholeBlock(room), head_size};
    std::memcpy(bytes.block.data(), head.data(), head_size);
    while (bytes.size < most) {
        if (bytes.size == room) {
            room = within_most(std::max(2 * std::uint64_t{room}, std::uint64_t{room} + chunk));
            platform::WholeBlock larger(room);
            std::memcpy(larger.data(), bytes.block.data(), bytes.size);
            bytes.block = std::move(larger);
        }
        auto* at = static_cast<std::byte*>(bytes.block.data()) + bytes.size;
        const std::size_t got = read_into(file.get(), at, room - bytes.size);
        bytes.size += got;
        if (got == 0) break;
    }
    if (bytes.size > max_file_size) raise_error(error::not_term_file);
    return bytes;
}

}  // namespace

TermFileImage TermFileImage::load(std::string_view path) {
    try {
        FileBytes bytes = read_whole_file(std::string(path));
        return TermFileImage(std::move(bytes.block), bytes.size);
    } catch (const std::bad_alloc&) {
        raise_error(error::storage_full);
    }
}

TermFileImage TermFileImage::from_bytes(std::vector<std::byte> bytes) {
    platform::WholeBlock block(bytes.size());
    if (!bytes.empty()) std::memcpy(block.data(), bytes.data(), bytes.size());
    return TermFileImage(std::move(block), bytes.size());
}

TermFileImage::TermFileImage(platform::WholeBlock block, std::size_t size)
    : block_(std::move(block)), size_(size) {
    std::span<const std::byte> all = bytes();
    if (all.size() < magic.size() ||
        as_chars(all.first(magic.size())) != std::string_view(magic.data(), magic.size())) {
        raise_error(error::not_term_file);
    }
    if (all.size() < header::size) damaged();
    if (get_u32(all, header::version) != format_version) raise_error(error::not_term_file);
    if (get_u32(all, header::file_size) != all.size()) damaged();
    if (get_u32(all, header::checksum) != crc32(all.subspan(header::checksummed_from))) damaged();

    Span name{get_u32(all, header::index_name_offset), get_u32(all, header::index_name_length)};
    if (checked(name).empty()) damaged();
    entry_count_ = get_u32(all, header::entry_count);
    key_table_ = get_u32(all, header::key_table_offset);
    if (std::uint64_t{key_table_} + std::uint64_t{entry_count_} * record::size > all.size()) damaged();
}

std::span<const std::byte> TermFileImage::checked(Span span) const {
    if (std::uint64_t{span.offset} + span.length > size_) damaged();
    return bytes().subspan(span.offset, span.length);
}

std::string_view TermFileImage::index_name() const {
    std::span<const std::byte> all = bytes();
    return as_chars(
        checked({get_u32(all, header::index_name_offset), get_u32(all, header::index_name_length)}));
}

TermFileImage::Span TermFileImage::key_span(std::uint32_t ref) const {
    if (ref >= entry_count_) damaged();
    std::size_t row = key_table_ + std::size_t{ref} * record::size;
    return {get_u32(bytes(), row + record::key_offset), get_u32(bytes(), row + record::key_length)};
}

std::string_view TermFileImage::key(std::uint32_t ref) const { return as_chars(checked(key_span(ref))); }

std::span<const std::byte> TermFileImage::term_bytes(std::uint32_t ref) const {
    if (ref >= entry_count_) damaged();
    std::size_t row = key_table_ + std::size_t{ref} * record::size;
    return checked(
        {get_u32(bytes(), row + record::term_offset), get_u32(bytes(), row + record::term_length)});
}

std::optional<std::uint32_t> TermFileImage::find_kept(std::string_view key) const {
    if (key.size() > FoundKey{}.bytes.size()) return find(key);
    std::uint32_t hash = 2166136261u;
    for (char byte : key) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    hash |= 1;  // a slot never filled holds hash 0
    if (!found_keys_) found_keys_ = std::make_unique<FoundKey[]>(found_slots);
    FoundKey& slot = found_keys_[(hash * 0x9E3779B1u) >> 22];
    if (slot.hash == hash && slot.length == key.size() &&
        std::equal(key.begin(), key.end(), slot.bytes.begin())) {
        return slot.found ? std::optional<std::uint32_t>(slot.ref) : std::nullopt;
    }
    // A search that meets damage raises before anything is kept.
    const std::optional<std::uint32_t> ref = find(key);
    slot.hash = hash;
    slot.length = static_cast<std::uint8_t>(key.size());
    slot.found = ref.has_value();
    slot.ref = ref.value_or(0);
    std::copy(key.begin(), key.end(), slot.bytes.begin());
    return ref;
}

std::optional<std::uint32_t> TermFileImage::find(std::string_view key) const {
    std::uint32_t low = 0;
    std::uint32_t high = entry_count_;
    while (low < high) {
        std::uint32_t middle = low + (high - low) / 2;
        int order = compare_keys(this->key(middle), key);
        if (order == 0) return middle;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

bool TermFileImage::holds_prefix(std::string_view prefix) const {
    std::uint32_t low = 0;
    std::uint32_t high = entry_count_;
    while (low < high) {
        std::uint32_t middle = low + (high - low) / 2;
        if (compare_keys(key(middle), prefix) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low < entry_count_ && key(low).starts_with(prefix);
}

Entry TermFileImage::decode(std::uint32_t ref) const {
    Entry entry;
    entry.key = key(ref);
    if (entry.key.find('\0') != std::string::npos) damaged();
    Cursor cursor(term_bytes(ref));
    entry.classes = decode_classes(cursor);
    entry.idioms.resize(cursor.count());
    for (Idiom& idiom : entry.idioms) {
        idiom.form = cursor.text();
        idiom.classes = decode_classes(cursor);
    }
    cursor.finish();
    return entry;
}

}  // namespace talmo::term_file
