// Which rules of a relation are worth trying for a call. Many rules of the grammar begin by
// requiring that an argument is a certain word ("Role is predicator") or that a word list begins
// with one (在 …). The index reads those requirements from a relation's rule heads once, at the
// relation's first call, and files each such rule under its word; a call then tries, in their
// order, only the rules filed under its own word and the rules that require none. A rule whose
// body begins by testing that such a word is one of a constant list is filed under each word of
// the list. Every rule left out would have failed in its head or in that test, before it did
// anything else, so answers, their order and the facts are the same as without the index.
#pragma once

#include <cstdint>
#include <functional>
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
    // A relation is indexed at its first call, and the lists of the second way are made when a
    // call first needs them; either may move lists().
    std::uint32_t candidates(std::uint32_t relation, const Value* args) {
        Entry& entry = entries_[relation];
        if (entry.pending) [[unlikely]] {
            entry.pending = false;
            index_relation(relation);
        }
        if (entry.first.kind == KeyKind::none) return entry.all;
        std::uint32_t at = lookup(entry.first, args);
        if (entry.second.empty()) return at;
        if (!entry.second[at].made) make_second(entry, at);
        return lookup(entry.second[at], args);
    }

    // Rule numbers; each list of candidates ends with end_of_list.
    const std::uint32_t* lists() const { return lists_.data(); }

private:
    enum class KeyKind : std::uint8_t {
        none,
        text,                // the argument is a text
        first_text,          // the argument is a list of texts: its first element
        first_single_word,   // the argument is a word list: its first item, a single word
        alternative,         // the argument is a structure: its alternative
        first_alternative,   // the argument is a list of structures: the alternative of the first
        second_single_word,  // the argument is a word list: its second item, a single word
    };

    // One way of reading a call: the argument, and what of it names the candidates. A lookup
    // gives a position: in lists(), or for the first of two ways, the group to look up next.
    struct Key {
        KeyKind kind = KeyKind::none;
        std::uint32_t argument = 0;
        std::uint32_t unkeyed = 0;  // for a call whose key no rule requires
        std::unordered_map<std::string_view, std::uint32_t> keyed;
        std::vector<std::uint32_t> by_alternative;  // for the alternative kinds, by number
        bool made = true;
    };

    struct Requirement {
        std::uint32_t argument;
        KeyKind kind;
        Value value;  // a literal text, an alternative number, or with one_of a list of texts
        bool one_of = false;
    };
    using Positions = std::vector<std::uint32_t>;  // rules by their position in the relation

    // A relation is read in up to two ways: the rules left after the first are sorted again by
    // the second (Role is "subject", and the second word is 過).
    struct Entry {
        std::uint32_t all = 0;  // every rule
        bool pending = false;   // to be indexed at its first call
        std::uint32_t first_rule = 0;
        Key first;
        std::vector<Key> second;  // by the position that the first gives, when there are two
        // Until the second way of a group is made: the group's rules, and what each rule requires.
        std::vector<Positions> waiting;
        std::vector<std::vector<Requirement>> of_rule;
    };

    std::uint32_t lookup(const Key& key, const Value* args) const {
        switch (key.kind) {
            case KeyKind::none:
                return key.unkeyed;
            case KeyKind::alternative:
            case KeyKind::first_alternative: {
                Value alternative = key_alternative(key, args[key.argument]);
                return alternative < key.by_alternative.size() ? key.by_alternative[alternative]
                                                               : key.unkeyed;
            }
            default: {
                const char* text = key_text(key, args[key.argument]);
                if (text == nullptr) return key.unkeyed;
                auto found = key.keyed.find(std::string_view(text));
                return found == key.keyed.end() ? key.unkeyed : found->second;
            }
        }
    }

    const char* key_text(const Key& key, Value value) const;
    Value key_alternative(const Key& key, Value value) const;
    std::vector<Requirement> requirements(const RuleInfo& rule, const RelationInfo& relation) const;
    void index_relation(std::uint32_t relation);
    // The rules of those given (positions in the relation) that can match a call read by key:
    // files each under what it requires, with the rules that require nothing.
    struct Grouping {
        Positions unkeyed;
        std::vector<std::pair<Value, Positions>> keyed;  // by literal text or alternative, in order
    };
    Grouping group(const std::vector<std::vector<Requirement>>& of_rule, const Positions& rules, KeyKind kind,
                   std::uint32_t argument) const;
    // Positions in lists() (or, with then, groups of the second key) for a grouping.
    void fill(Key& key, const Grouping& grouping,
              const std::function<std::uint32_t(const Positions&)>& place);
    std::uint32_t add_rules(const Entry& entry, const Positions& rules);
    void make_second(Entry& entry, std::uint32_t group);
    std::uint32_t add_list(const std::vector<std::uint32_t>& rules);

    const Program& program_;
    const Heap& heap_;
    std::vector<Entry> entries_;
    std::vector<bool> is_membership_;  // by relation: the built-in test that a text is in a list
    std::vector<std::uint32_t> lists_;
};

}  // namespace talmo
