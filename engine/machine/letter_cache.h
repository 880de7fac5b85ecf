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

    LetterCache() : entries_(std::make_unique<Entry[]>(slots)) {}

    // The letters of the word's facts of kind in argument `field`, if they are known from a time
    // when the kind had last changed at stamp `changed`; else nullptr.
    const Letters* find(FactKind kind, std::uint32_t field, std::string_view word,
                        std::uint32_t changed) const {
        const Entry& entry = entries_[slot(kind, field, word)];
        if (entry.generation != generation_ || entry.changed != changed || entry.kind != kind ||
            entry.field != field || entry.length != word.size() ||
            std::memcmp(entry.word.data(), word.data(), word.size()) != 0)
            return nullptr;
        return &entry.letters;
    }
    void store(FactKind kind, std::uint32_t field, std::string_view word, std::uint32_t changed,
               const Letters& letters) {
        if (word.size() > max_word_bytes) return;
        Entry& entry = entries_[slot(kind, field, word)];
        entry.generation = generation_;
        entry.changed = changed;
        entry.kind = kind;
        entry.field = field;
        entry.length = static_cast<std::uint32_t>(word.size());
        std::memcpy(entry.word.data(), word.data(), word.size());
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

    static std::uint32_t slot(FactKind kind, std::uint32_t field, std::string_view word) {
        std::uint32_t hash = 2166136261u ^ (static_cast<std::uint32_t>(kind) * 31u + field);
        for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return (hash ^ hash >> 15) % slots;
    }

    std::unique_ptr<Entry[]> entries_;
    std::uint32_t generation_ = 1;
};

}  // namespace talmo
