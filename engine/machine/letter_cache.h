// The bytes that occur in one argument of a word's facts of one kind, kept for the word while no
// fact of that kind changes: the dictionary feature tests ask the same words for letter after
// letter. Entries hold for one query; a word too long for an entry is not kept.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/model/fact_kinds.h"

namespace talmo {

class LetterCache {
public:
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

    // A word as the cache looks it up: its bytes, measured up to the NUL, and their hash, found
    // in one pass for all the word's lookups.
    struct Word {
        explicit Word(const char* text) {
            const char* at = text;
            for (; *at != 0; ++at) hash = (hash ^ static_cast<unsigned char>(*at)) * 16777619u;
            bytes = {text, static_cast<std::size_t>(at - text)};
        }
        std::string_view bytes;
        std::uint32_t hash = 2166136261u;
    };

    LetterCache() : entries_(std::make_unique<Entry[]>(slots)) {}

    // The letters of the word's facts of kind in argument `field`, if they are known from a time
    // when the kind had last changed at stamp `changed`; else nullptr.
    const Letters* find(FactKind kind, std::uint32_t field, const Word& word, std::uint32_t changed) const {
        const Entry& entry = entries_[slot(kind, field, word)];
        if (entry.generation != generation_ || entry.changed != changed || entry.kind != kind ||
            entry.field != field || entry.length != word.bytes.size())
            return nullptr;
        // Words are a few bytes: compared here rather than through a call.
        for (std::size_t i = 0; i < word.bytes.size(); ++i) {
            if (entry.word[i] != word.bytes[i]) return nullptr;
        }
        return &entry.letters;
    }
    void store(FactKind kind, std::uint32_t field, const Word& word, std::uint32_t changed,
               const Letters& letters) {
        if (word.bytes.size() > max_word_bytes) return;
        Entry& entry = entries_[slot(kind, field, word)];
        entry.generation = generation_;
        entry.changed = changed;
        entry.kind = kind;
        entry.field = field;
        entry.length = static_cast<std::uint32_t>(word.bytes.size());
        std::memcpy(entry.word.data(), word.bytes.data(), word.bytes.size());
        entry.letters = letters;
    }
    // Forgets every entry: fact stamps start again.
    void forget() { ++generation_; }

private:
    static constexpr std::uint32_t slots = 2048;
    static constexpr std::size_t max_word_bytes = 24;
    struct Entry {
        std::uint32_t generation = 0;
        std::uint32_t changed = 0;
        FactKind kind{};
        std::uint32_t field = 0;
        std::uint32_t length = 0;
        std::array<char, max_word_bytes> word{};
        Letters letters;
    };

    static std::uint32_t slot(FactKind kind, std::uint32_t field, const Word& word) {
        std::uint32_t hash = word.hash ^ ((static_cast<std::uint32_t>(kind) * 31u + field) * 0x9E3779B1u);
        hash ^= hash >> 15;
        hash *= 0x2C1B3C6Du;
        hash ^= hash >> 12;
        return hash % slots;
    }

    std::unique_ptr<Entry[]> entries_;
    std::uint32_t generation_ = 1;
};

}  // namespace talmo
