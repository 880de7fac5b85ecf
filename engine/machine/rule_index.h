// Which rules of a relation are worth trying for a call. Many rules of the grammar begin by
// requiring that an argument is a certain word ("Role is predicator") or that a word list begins
// with one (在 …). The index reads those requirements from the rule heads once, when the machine
// is made, and files each such rule under its word; a call then tries, in their order, only the
// rules filed under its own word and the rules that require none. Every rule left out would have
// failed in its head, so answers, their order and the facts are the same as without the index.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/program.h"

namespace talmo {

class RuleIndex {
public:
    static constexpr std::uint32_t end_of_list = 0xFFFFFFFFu;

    // With `enabled` false every call gets all rules of its relation: the reference behaviour.
    RuleIndex(const Program& program, const Heap& heap, bool enabled);

    // The position in lists() of the candidates for a call whose argument slots are args.
    std::uint32_t candidates(std::uint32_t relation, const Value* args) const {
        const Entry& entry = entries_[relation];
        switch (entry.kind) {
            case KeyKind::none:
                return entry.all;
            case KeyKind::alternative:
            case KeyKind::first_alternative: {
                Value alternative = key_alternative(entry, args[entry.argument]);
                return alternative < entry.by_alternative.size() ? entry.by_alternative[alternative]
                                                                 : entry.unkeyed;
            }
            default: {
                const char* key = key_text(entry, args[entry.argument]);
                if (key == nullptr) return entry.unkeyed;
                auto found = entry.keyed.find(std::string_view(key));
                return found == entry.keyed.end() ? entry.unkeyed : found->second;
            }
        }
    }

    // Rule numbers; each list of candidates ends with end_of_list.
    const std::uint32_t* lists() const { return lists_.data(); }

private:
    enum class KeyKind : std::uint8_t {
        none,
        text,               // the argument is a text
        first_text,         // the argument is a list of texts: its first element
        first_single_word,  // the argument is a word list: its first item, a single word
        alternative,        // the argument is a structure: its alternative
        first_alternative,  // the argument is a list of structures: the alternative of the first
    };

    struct Entry {
        KeyKind kind = KeyKind::none;
        std::uint32_t argument = 0;
        std::uint32_t all = 0;      // every rule
        std::uint32_t unkeyed = 0;  // the rules that require no word of the argument
        std::unordered_map<std::string_view, std::uint32_t> keyed;
        std::vector<std::uint32_t> by_alternative;  // for the alternative kinds, by number
    };

    struct Requirement {
        std::uint32_t argument;
        KeyKind kind;
        Value value;  // a literal text, or an alternative number
    };

    const char* key_text(const Entry& entry, Value value) const;
    Value key_alternative(const Entry& entry, Value value) const;
    std::vector<Requirement> requirements(const RuleInfo& rule, const RelationInfo& relation) const;
    void index_relation(std::uint32_t relation);
    std::uint32_t add_list(const std::vector<std::uint32_t>& rules);

    const Program& program_;
    const Heap& heap_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> lists_;
};

}  // namespace talmo
