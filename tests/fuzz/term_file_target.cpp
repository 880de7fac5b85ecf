// Any bytes as a term file: the reader checks the file whole, then every entry is searched for,
// built, kept and decoded, each giving its term or reporting the file damaged. Nothing else may
// happen. The mended target first writes the size and checksum that the bytes would need, so
// that what lies behind the header is tried too.
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/machine/error.h"
#include "engine/term_file/cursor.h"
#include "engine/term_file/format.h"
#include "engine/term_file/image.h"
#include "tests/fuzz/targets.h"

namespace talmo::fuzz {

namespace {

// The entries read from one file; a larger file is read as far as this.
constexpr std::uint32_t most_entries = 64;

bool is_damage(const EngineError& error) {
    return error.number == error::damaged_file || error.number == error::memory_full;
}

// Whether the keys of all entries rise strictly, so that a search must find each: a file of
// fuzzed bytes holds a few hundred at most.
bool keys_rise(const term_file::TermFileImage& image) {
    std::optional<std::string_view> previous;
    for (std::uint32_t ref = 0; ref < image.entry_count(); ++ref) {
        const std::string_view key = image.key(ref);
        const auto unsigned_less = [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        };
        if (previous && !std::lexicographical_compare(
                            previous->begin(), previous->end(), key.begin(), key.end(), unsigned_less)) {
            return false;
        }
        previous = key;
    }
    return true;
}

// One entry searched for by its key (and by a shorter one, which may be another's or none),
// built in working memory, built to be kept, read again and decoded: each of them gives the
// entry or finds the same damage.
void read_entry(const term_file::TermFileImage& image, std::uint32_t ref, bool sorted,
                WorkingMemory& memory) {
    const std::string_view key = image.key(ref);
    const std::optional<std::uint32_t> found = image.find(key);
    if (sorted && found != ref) finding("an entry is not found by its own key");
    if (image.find_kept(key) != found) finding("a kept search differs from a search");
    if (!key.empty()) image.find_kept(key.substr(0, key.size() - 1));

    int built = 0;
    int kept = 0;
    int decoded = 0;
    const auto error_of = [](auto&& read) {
        try {
            read();
        } catch (const EngineError& error) {
            if (!is_damage(error)) finding("an entry gave an error other than a damaged file");
            return error.number;
        }
        return 0;
    };
    built = error_of([&] { image.build_term(ref, memory); });
    kept = error_of([&] {
        image.copy_term(ref, memory);
        image.copy_term(ref, memory);
    });
    decoded = error_of([&] { image.decode(ref); });
    // Only working memory runs out; the plain decoding needs none.
    if (built != error::memory_full && kept != error::memory_full && (built != kept || built != decoded))
        finding("the ways of reading an entry disagree on whether it is damaged");
}

void read_file(std::vector<std::byte> bytes) {
    try {
        const auto image = term_file::TermFileImage::from_bytes(std::move(bytes));
        image.index_name();
        const std::uint32_t count = std::min(image.entry_count(), most_entries);
        bool sorted = false;
        try {
            sorted = keys_rise(image);
        } catch (const EngineError& error) {
            if (error.number != error::damaged_file) finding("a key gave an error other than a damaged file");
        }
        // A memory of its own for each file, so that what one file leaves among its constants
        // does not change how the next is read.
        WorkingMemory memory;
        for (std::uint32_t ref = 0; ref < count; ++ref) {
            const std::uint32_t mark = memory.top();
            try {
                read_entry(image, ref, sorted, memory);
            } catch (const EngineError& error) {
                if (error.number != error::damaged_file)
                    finding("a key gave an error other than a damaged file");
            }
            memory.set_top(mark);
        }
    } catch (const EngineError& error) {
        if (error.number != error::not_term_file && error.number != error::damaged_file)
            finding("a file gave an error other than not a term file or damaged");
    }
}

std::vector<std::byte> bytes_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const std::byte*>(data), reinterpret_cast<const std::byte*>(data) + size};
}

}  // namespace

void term_file(const std::uint8_t* data, std::size_t size) { read_file(bytes_of(data, size)); }

void term_file_mended(const std::uint8_t* data, std::size_t size) {
    std::vector<std::byte> bytes = bytes_of(data, size);
    if (bytes.size() >= term_file::header::file_size + 4) {
        term_file::put_u32(bytes, term_file::header::file_size, static_cast<std::uint32_t>(bytes.size()));
        const std::span<const std::byte> summed =
            std::span<const std::byte>(bytes).subspan(term_file::header::checksummed_from);
        term_file::put_u32(bytes, term_file::header::checksum, term_file::crc32(summed));
    }
    read_file(std::move(bytes));
}

}  // namespace talmo::fuzz
