// The bytes that occur in an argument of a word's facts, kept for the word while no fact of that
// kind changes: the dictionary feature tests ask the same words for letter after letter. A word
// is kept with the letters of each lookup of one reading (a class may look in up to three places,
// each known or not yet), so that one search finds all of them. Entries hold for one query; a word
// too long for an entry is not kept.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "engine/model/value.h"
#include "engine/text/text.h"

namespace talmo {

class LetterCache {
    static constexpr std::uint32_t max_chunks = 6;

public:
    static constexpr std::uint32_t max_lookups = 3;

    struct Letters {
        std::array<std::uint64_t, 4> bits{};
        void add(std::string_view text) {
            for (char c : text) {
                auto byte = static_cast<unsigned char>(c);
                bits[byte >> 6] |= std::uint64_t{1} << (byte & 63);
            }
        }
        bool has(unsigned char byte) const { return (bits[byte >> 6] >> (byte & 63) & 1u) != 0; }
    };

    // A word as the cache looks it up: its bytes four at a time, the bytes after its NUL cleared,
    // with their count and hash, found in one pass. A text in working memory or among the
    // constants may be read up to the word that holds its NUL. Only the chunks that hold bytes of
    // the word are set.
    struct Word {
        explicit Word(const char* text) {
            for (std::uint32_t at = 0;; ++at) {
                std::uint32_t chunk = load(text + 4 * at);
                const std::uint32_t zeros = text::nul_bits(chunk);
                if (zeros != 0) {
                    const std::uint32_t before = text::bytes_before_nul(zeros);
                    length = 4 * at + before;
                    if (before == 0) return;
                    chunk = text::before_nul(chunk, zeros);
                    keep(at, chunk);
                    return;
                }
                keep(at, chunk);
            }
        }
        // Whether the word fits an entry.
        bool kept() const { return length <= max_chunks * 4; }
        std::uint32_t chunk_count() const { return (length + 3) / 4; }

        std::array<std::uint32_t, max_chunks> chunks;
        std::uint32_t length = 0;
        std::uint32_t hash = 2166136261u;

        // Four bytes, the first lowest, on any host.
        static std::uint32_t load(const char* at) {
            std::uint32_t chunk;
            std::memcpy(&chunk, at, 4);
            if constexpr (std::endian::native == std::endian::big) {
                chunk = (chunk >> 24) | (chunk >> 8 & 0xFF00u) | (chunk << 8 & 0xFF0000u) | (chunk << 24);
            }
            return chunk;
        }

    private:
        void keep(std::uint32_t at, std::uint32_t chunk) {
            if (at < max_chunks) chunks[at] = chunk;
            hash = (std::rotl(hash, 5) ^ chunk) * 0x9E3779B1u;
        }
    };

    // What is kept of a word for one reading: the letters of each of its lookups, with the stamp
    // of the last change of the lookup's kind when they were read. What the usual test reads, the
    // word's first chunk and the first lookup's letters and stamp, fills the entry's first line of
    // the cache; the rest lies in the lines after it.
    class alignas(64) Entry {
    public:
        // The letters of lookup `at`, if they were read when its kind had last changed at `changed`.
        const Letters* letters(std::uint32_t at, std::uint32_t changed) const {
            return (known_ >> at & 1u) != 0 && changed_at(at) == changed ? &letters_at(at) : nullptr;
        }
        // Whether letters of lookup `at` are kept, of whichever stamp.
        bool knows(std::uint32_t at) const { return (known_ >> at & 1u) != 0; }
        // Whether letters of any lookup are kept.
        bool knows_any() const { return known_ != 0; }
        // The letters of lookup `at` kept when its kind had last changed at some stamp S, if
        // nothing that could alter them has changed since (word_changed, the last such change, is
        // not after S): then they hold as of `changed`, the kind's last change now, too.
        const Letters* letters_still(std::uint32_t at, std::uint32_t changed, std::uint32_t word_changed) {
            if (!knows(at) || changed_at(at) < word_changed) return nullptr;
            changed_at(at) = changed;
            return &letters_at(at);
        }
        void keep(std::uint32_t at, std::uint32_t changed, const Letters& letters) {
            known_ |= 1u << at;
            changed_at(at) = changed;
            letters_at(at) = letters;
        }

        std::uint32_t reading() const { return reading_; }

    private:
        friend class LetterCache;
        const Letters& letters_at(std::uint32_t at) const {
            return at == 0 ? first_letters_ : later_letters_[at - 1];
        }
        Letters& letters_at(std::uint32_t at) { return at == 0 ? first_letters_ : later_letters_[at - 1]; }
        std::uint32_t changed_at(std::uint32_t at) const {
            return at == 0 ? first_changed_ : later_changed_[at - 1];
        }
        std::uint32_t& changed_at(std::uint32_t at) {
            return at == 0 ? first_changed_ : later_changed_[at - 1];
        }

        Letters first_letters_{};
        std::uint32_t generation_ = 0;
        std::uint32_t reading_ = 0;
        std::uint32_t length_ = 0;
        std::uint32_t known_ = 0;  // a bit for each lookup whose letters are kept
        std::uint32_t end_mask_ = 0;
        std::uint32_t end_ = 0;
        std::uint32_t first_changed_ = 0;
        // The first chunk closes the first line.
        std::array<std::uint32_t, max_chunks> chunks_{};
        std::array<std::uint32_t, max_lookups - 1> later_changed_{};
        std::array<Letters, max_lookups - 1> later_letters_{};
    };
    static_assert(offsetof(Entry, chunks_) + sizeof(std::uint32_t) == 64 && sizeof(Entry) == 192);

    // The entries begin as all zero bytes, which is how an entry that keeps nothing reads, so that
    // they are had zeroed from the system: the pages of those no word reaches are never touched.
    // They begin at a line of the cache, which the zeroed memory is had a line longer for.
    LetterCache() : memory_(std::calloc(slots * sizeof(Entry) + alignof(Entry), 1)) {
        static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>);
        if (memory_ == nullptr) throw std::bad_alloc();
        const auto at = reinterpret_cast<std::uintptr_t>(memory_.get());
        entries_ = reinterpret_cast<Entry*>((at + alignof(Entry) - 1) & ~std::uintptr_t{alignof(Entry) - 1});
    }

    // The entry of the word for the reading, made empty if the word was not kept for it (nothing
    // known of any lookup); nullptr for a word too long to keep.
    Entry* entry(std::uint32_t reading, const Word& word) {
        if (!word.kept()) return nullptr;
        Entry& entry = entries_[slot(reading, word)];
        const std::uint32_t count = word.chunk_count();
        if (entry.generation_ == generation_ && entry.reading_ == reading && entry.length_ == word.length &&
            same_chunks(entry.chunks_.data(), word.chunks.data(), count)) {
            return &entry;
        }
        entry.generation_ = generation_;
        entry.reading_ = reading;
        entry.length_ = word.length;
        entry.known_ = 0;
        for (std::uint32_t i = 0; i < count; ++i) entry.chunks_[i] = word.chunks[i];
        // The chunk that holds the NUL: the word's last bytes and the NUL, whatever follows.
        const std::uint32_t rest = word.length % 4;
        entry.end_mask_ = ~(~0u << 8 * rest << 8);
        entry.end_ = rest == 0 ? 0u : word.chunks[word.length / 4];
        return &entry;
    }
    // The entry found last for a word of the same first two bytes and the same class, if it
    // still holds this word for the class's reading. Word lists are built again after
    // backtracking, so the same word comes back under other handles: it is found by its bytes.
    // The word's text is compared with the entry's a chunk at a time up to the first that
    // differs, so that no read goes past the word that holds the text's NUL.
    Entry* recent(Value word_class, const char* text) {
        const std::uint32_t front = front_bytes(text);
        const Recent& recent = recent_[recent_slot(front, word_class)];
        // A slot never used holds no class.
        if (recent.front != front || recent.word_class != word_class) return nullptr;
        Entry& entry = *recent.entry;
        if (entry.generation_ != generation_ || entry.reading_ != recent.reading) return nullptr;
        const std::uint32_t whole = entry.length_ / 4;
        for (std::uint32_t i = 0; i < whole; ++i) {
            if (Word::load(text + 4 * i) != entry.chunks_[i]) return nullptr;
        }
        return (Word::load(text + 4 * whole) & entry.end_mask_) == entry.end_ ? &entry : nullptr;
    }
    void remember(Value word_class, const char* text, Entry* entry) {
        const std::uint32_t front = front_bytes(text);
        recent_[recent_slot(front, word_class)] = {front, word_class, entry->reading_, entry};
    }
    // Forgets every entry: fact stamps start again.
    void forget() { ++generation_; }

private:
    static constexpr std::uint32_t slots = 1024;

    // Words are a chunk or two: compared here rather than through a call.
    static bool same_chunks(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    static std::uint32_t slot(std::uint32_t reading, const Word& word) {
        std::uint32_t hash = word.hash ^ (reading * 0x2C1B3C6Du);
        hash ^= hash >> 15;
        hash *= 0x2C1B3C6Du;
        hash ^= hash >> 12;
        return hash % slots;
    }

    static constexpr std::uint32_t recent_slots = 512;
    struct Recent {
        std::uint32_t front = 0;
        Value word_class = 0;
        std::uint32_t reading = 0;
        Entry* entry = nullptr;
    };
    // A text's first two bytes, which every stored text has (the second past the NUL of the
    // empty text, which then may miss): what finds its recent entry.
    static std::uint32_t front_bytes(const char* text) {
        std::uint16_t front;
        std::memcpy(&front, text, 2);
        return front;
    }
    static std::uint32_t recent_slot(std::uint32_t front, Value word_class) {
        return ((front * 0x9E3779B1u) ^ (word_class * 0x2C1B3C6Du)) >> 23;
    }

    struct Free {
        void operator()(void* memory) const { std::free(memory); }
    };
    std::unique_ptr<void, Free> memory_;
    Entry* entries_ = nullptr;
    std::unique_ptr<Recent[]> recent_ = std::make_unique<Recent[]>(recent_slots);
    std::uint32_t generation_ = 1;
};

}  // namespace talmo
