#include "engine/machine/rule_index.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/model/types.h"

namespace talmo {

namespace {

// Every relation of two rules or more is indexed, as soon as one of its rules requires something:
// besides the heads it leaves out, a call that only one rule can match leaves no choice point.
constexpr std::uint32_t min_rules = 2;
constexpr std::uint32_t min_keyed_rules = 1;

}  // namespace

RuleIndex::RuleIndex(const Program& program, const Heap& heap, bool enabled)
    : program_(program),
      heap_(heap),
      entries_(program.relation_count),
      is_membership_(program.relation_count) {
    for (std::uint32_t r = 0; r < program.relation_count; ++r) {
        const RelationInfo& relation = program.relations[r];
        is_membership_[r] = relation.native >= 0 && relation.arity == 2 &&
                            std::string_view(relation.name) == "in_list" &&
                            std::string_view(relation.module) == "global";
        std::vector<std::uint32_t> all;
        for (std::uint32_t i = 0; i < relation.rule_count; ++i) all.push_back(relation.first_rule + i);
        entries_[r].all = add_list(all);
        entries_[r].pending = enabled && relation.native < 0 && relation.rule_count >= min_rules;
    }
}

std::uint32_t RuleIndex::add_list(const std::vector<std::uint32_t>& rules) {
    auto at = static_cast<std::uint32_t>(lists_.size());
    lists_.insert(lists_.end(), rules.begin(), rules.end());
    lists_.push_back(end_of_list);
    return at;
}

const char* RuleIndex::key_text(const Key& key, Value value) const {
    switch (key.kind) {
        case KeyKind::text:
            return heap_.text(value);
        case KeyKind::first_text:
            if (heap_.alternative(value) != alt_cons) return nullptr;
            return heap_.text(heap_.argument(value, 0));
        case KeyKind::first_single_word: {
            if (heap_.alternative(value) != alt_cons) return nullptr;
            Value item = heap_.argument(value, 0);
            if (heap_.alternative(item) != sen::single) return nullptr;
            return heap_.text(heap_.argument(item, 0));
        }
        case KeyKind::second_single_word: {
            if (heap_.alternative(value) != alt_cons) return nullptr;
            Value rest = heap_.argument(value, 1);
            if (heap_.alternative(rest) != alt_cons) return nullptr;
            Value item = heap_.argument(rest, 0);
            if (heap_.alternative(item) != sen::single) return nullptr;
            return heap_.text(heap_.argument(item, 0));
        }
        default:
            return nullptr;
    }
}

// The alternative number of the argument or of its first element; 0 (no rule's) for none.
Value RuleIndex::key_alternative(const Key& key, Value value) const {
    if (key.kind == KeyKind::alternative) return heap_.alternative(value);
    if (heap_.alternative(value) != alt_cons) return 0;
    return heap_.alternative(heap_.argument(value, 0));
}

// What the rule's head requires of its given arguments: a literal text, or an alternative. The
// head is a run of tests that must all hold, so a test anywhere in it is a requirement; the walk
// follows which slots hold an argument, its first element, or the word of its first item.
std::vector<RuleIndex::Requirement> RuleIndex::requirements(const RuleInfo& rule,
                                                            const RelationInfo& relation) const {
    // The argument itself, its first element, the word of its first item, its tail, the first
    // element of the tail, the word of that item.
    enum class Holds : std::uint8_t { argument, first, first_word, rest, second, second_word };
    struct Origin {
        Holds holds;
        std::uint32_t argument;
    };
    // Which slots hold what: a head touches few slots, so a short list does.
    struct SlotOrigin {
        std::uint32_t slot;
        Origin origin;
    };
    std::vector<SlotOrigin> origin;
    auto find_slot = [&](std::uint32_t slot) {
        return std::find_if(
            origin.begin(), origin.end(), [&](const SlotOrigin& o) { return o.slot == slot; });
    };
    auto set_origin = [&](std::uint32_t slot, Origin from) {
        auto it = find_slot(slot);
        if (it == origin.end())
            origin.push_back({slot, from});
        else
            it->origin = from;
    };
    for (std::uint32_t i = 0; i < relation.arity; ++i) {
        if (relation.given_mask & (1u << i)) origin.push_back({i, {Holds::argument, i}});
    }
    std::vector<Requirement> found;
    const std::uint32_t* code = program_.code;
    auto slot_origin = [&](std::uint32_t operand) -> std::optional<Origin> {
        if (operand & literal_bit) return std::nullopt;
        auto it = find_slot(operand);
        if (it == origin.end()) return std::nullopt;
        return it->origin;
    };
    auto overwrite = [&](std::uint32_t slot) {
        if (slot == discard) return;
        auto it = find_slot(slot);
        if (it != origin.end()) origin.erase(it);
    };
    std::uint32_t pc = rule.head;
    for (; code[pc] != op_head_end; pc += 1 + pure_operand_count(code, pc)) {
        switch (code[pc]) {
            case op_match: {
                std::uint32_t alternative = code[pc + 1], arity = code[pc + 2];
                std::optional<Origin> from = slot_origin(code[pc + 3]);
                for (std::uint32_t i = 0; i < arity; ++i) overwrite(code[pc + 4 + i]);
                if (!from) break;
                const TypeInfo& type = type_info(relation.types[from->argument]);
                if (from->holds == Holds::argument && !type.is_list) {
                    found.push_back({from->argument, KeyKind::alternative, alternative});
                } else if (from->holds == Holds::argument && alternative == alt_cons && arity == 2) {
                    if (code[pc + 4] != discard) set_origin(code[pc + 4], {Holds::first, from->argument});
                    if (code[pc + 5] != discard) set_origin(code[pc + 5], {Holds::rest, from->argument});
                } else if (from->holds == Holds::rest && alternative == alt_cons && arity == 2) {
                    if (code[pc + 4] != discard) set_origin(code[pc + 4], {Holds::second, from->argument});
                } else if (from->holds == Holds::second && type.element == t_sen &&
                           alternative == sen::single && arity == 1) {
                    if (code[pc + 4] != discard)
                        set_origin(code[pc + 4], {Holds::second_word, from->argument});
                } else if (from->holds == Holds::first && type_info(type.element).kind == Kind::compound) {
                    found.push_back({from->argument, KeyKind::first_alternative, alternative});
                    if (type.element == t_sen && alternative == sen::single && arity == 1 &&
                        code[pc + 4] != discard)
                        set_origin(code[pc + 4], {Holds::first_word, from->argument});
                }
                break;
            }
            case op_eq_text_literal: {
                std::optional<Origin> from = slot_origin(code[pc + 1]);
                if (!from) break;
                const TypeInfo& type = type_info(relation.types[from->argument]);
                Value literal = program_.literals[code[pc + 2] & ~literal_bit];
                if (from->holds == Holds::argument && type.kind == Kind::text)
                    found.push_back({from->argument, KeyKind::text, literal});
                if (from->holds == Holds::first && type.is_list && type.element == t_text)
                    found.push_back({from->argument, KeyKind::first_text, literal});
                if (from->holds == Holds::first_word)
                    found.push_back({from->argument, KeyKind::first_single_word, literal});
                if (from->holds == Holds::second_word)
                    found.push_back({from->argument, KeyKind::second_single_word, literal});
                break;
            }
            case op_move:
                overwrite(code[pc + 1]);
                if (auto from = slot_origin(code[pc + 2])) set_origin(code[pc + 1], *from);
                break;
            case op_arith:
                overwrite(code[pc + 2]);
                break;
            default:
                break;
        }
    }
    // The tests that the body begins with, that a word is one of a constant list of texts: they
    // change nothing, so a rule whose test fails might as well have failed in its head.
    for (pc += 1; code[pc] == op_native && is_membership_[code[pc + 1]]; pc += 5) {
        std::uint32_t word = code[pc + 3], list = code[pc + 4];
        if (code[pc + 2] != 3u || (word & literal_bit) || !(list & literal_bit)) continue;
        std::optional<Origin> from = slot_origin(word);
        if (!from) continue;
        Value words = program_.literals[list & ~literal_bit];
        const TypeInfo& type = type_info(relation.types[from->argument]);
        if (from->holds == Holds::argument && type.kind == Kind::text)
            found.push_back({from->argument, KeyKind::text, words, true});
        if (from->holds == Holds::first && type.is_list && type.element == t_text)
            found.push_back({from->argument, KeyKind::first_text, words, true});
        if (from->holds == Holds::first_word)
            found.push_back({from->argument, KeyKind::first_single_word, words, true});
        if (from->holds == Holds::second_word)
            found.push_back({from->argument, KeyKind::second_single_word, words, true});
    }
    return found;
}

RuleIndex::Grouping RuleIndex::group(const std::vector<std::vector<Requirement>>& of_rule,
                                     const Positions& rules, KeyKind kind, std::uint32_t argument) const {
    bool by_alternative = kind == KeyKind::alternative || kind == KeyKind::first_alternative;
    std::unordered_map<std::string_view, std::uint32_t> word_group;
    std::unordered_map<Value, std::uint32_t> shape_group;
    Grouping grouping;
    // The groups of each rule, none for a rule that requires nothing: that of what it requires,
    // or for a rule that requires one of several words, the group of each.
    std::vector<std::vector<std::uint32_t>> groups_of(rules.size());
    auto join = [&](std::vector<std::uint32_t>& groups, Value value) {
        auto next = static_cast<std::uint32_t>(grouping.keyed.size());
        std::uint32_t at = by_alternative ? shape_group.emplace(value, next).first->second
                                          : word_group.emplace(heap_.text_view(value), next).first->second;
        if (at == next) grouping.keyed.push_back({value, {}});
        if (std::find(groups.begin(), groups.end(), at) == groups.end()) groups.push_back(at);
    };
    for (std::size_t n = 0; n < rules.size(); ++n) {
        const Requirement* need = nullptr;
        for (const Requirement& r : of_rule[rules[n]]) {
            if (r.argument == argument && r.kind == kind) {
                need = &r;
                break;
            }
        }
        if (need == nullptr) continue;
        if (!need->one_of) {
            join(groups_of[n], need->value);
            continue;
        }
        for (Value list = need->value; heap_.alternative(list) == alt_cons; list = heap_.argument(list, 1))
            join(groups_of[n], heap_.argument(list, 0));
    }
    // Each group holds its own rules and every rule that requires nothing, in their order.
    for (std::size_t n = 0; n < rules.size(); ++n) {
        std::uint32_t i = rules[n];
        if (!groups_of[n].empty()) {
            for (std::uint32_t at : groups_of[n]) grouping.keyed[at].second.push_back(i);
            continue;
        }
        grouping.unkeyed.push_back(i);
        for (auto& [key, filed] : grouping.keyed) filed.push_back(i);
    }
    return grouping;
}

std::uint32_t RuleIndex::add_rules(const Entry& entry, const Positions& rules) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(rules.size());
    for (std::uint32_t i : rules) numbers.push_back(entry.first_rule + i);
    return add_list(numbers);
}

void RuleIndex::make_second(Entry& entry, std::uint32_t at) {
    Key& key = entry.second[at];
    fill(key, group(entry.of_rule, entry.waiting[at], key.kind, key.argument), [&](const Positions& rules) {
        return add_rules(entry, rules);
    });
    key.made = true;
    Positions().swap(entry.waiting[at]);
}

void RuleIndex::fill(Key& key, const Grouping& grouping,
                     const std::function<std::uint32_t(const Positions&)>& place) {
    key.unkeyed = place(grouping.unkeyed);
    bool by_alternative = key.kind == KeyKind::alternative || key.kind == KeyKind::first_alternative;
    if (by_alternative) {
        Value largest = 0;
        for (const auto& [alternative, rules] : grouping.keyed) largest = std::max(largest, alternative);
        key.by_alternative.assign(largest + 1, key.unkeyed);
        for (const auto& [alternative, rules] : grouping.keyed)
            key.by_alternative[alternative] = place(rules);
    } else {
        for (const auto& [word, rules] : grouping.keyed)
            key.keyed.emplace(heap_.text_view(word), place(rules));
    }
}

void RuleIndex::index_relation(std::uint32_t r) {
    const RelationInfo& relation = program_.relations[r];
    std::vector<std::vector<Requirement>> of_rule;
    for (std::uint32_t i = 0; i < relation.rule_count; ++i)
        of_rule.push_back(requirements(program_.rules[relation.first_rule + i], relation));
    // The argument and the way of reading it that leaves out the most rules, other than the one
    // already taken. A call's word is seldom one that the rules name, so a word index leaves out
    // about every keyed rule; a call's shape is nearly always one of a few, so a shape index
    // leaves out the keyed rules times (1 - 1/distinct shapes).
    struct Choice {
        KeyKind kind = KeyKind::none;
        std::uint32_t argument = 0;
        std::uint32_t count = 0;
    };
    // How many rules require something of each argument in each way (a rule counts once), and
    // for the shape ways, which shapes.
    constexpr std::size_t kinds = static_cast<std::size_t>(KeyKind::second_single_word) + 1;
    std::vector<std::uint32_t> counts(kinds * relation.arity, 0);
    std::vector<std::vector<Value>> shapes(kinds * relation.arity);
    std::vector<std::uint32_t> seen(kinds * relation.arity, RuleIndex::end_of_list);
    for (std::uint32_t i = 0; i < relation.rule_count; ++i) {
        for (const Requirement& need : of_rule[i]) {
            std::size_t at = static_cast<std::size_t>(need.kind) * relation.arity + need.argument;
            if (seen[at] == i) continue;  // only the first requirement of a rule in one way
            seen[at] = i;
            ++counts[at];
            if (need.kind == KeyKind::alternative || need.kind == KeyKind::first_alternative)
                shapes[at].push_back(need.value);
        }
    }
    for (std::vector<Value>& values : shapes) {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    auto choose = [&](const Choice& taken) {
        Choice best;
        double best_saving = 0;
        for (KeyKind kind : {KeyKind::text,
                             KeyKind::first_text,
                             KeyKind::first_single_word,
                             KeyKind::alternative,
                             KeyKind::first_alternative,
                             KeyKind::second_single_word}) {
            bool by_shape = kind == KeyKind::alternative || kind == KeyKind::first_alternative;
            for (std::uint32_t a = 0; a < relation.arity; ++a) {
                if (kind == taken.kind && a == taken.argument) continue;
                std::size_t at = static_cast<std::size_t>(kind) * relation.arity + a;
                std::uint32_t count = counts[at];
                std::size_t distinct = shapes[at].size();
                // Only the number of distinct shapes matters; words count by their rules.
                double saving = !by_shape ? count : (distinct == 0 ? 0 : count * (1 - 1.0 / distinct));
                if (saving > best_saving) best = {kind, a, count}, best_saving = saving;
            }
        }
        return best;
    };
    Choice first = choose({});
    if (first.count < min_keyed_rules) return;
    Choice second = choose(first);
    Entry& entry = entries_[r];
    entry.first_rule = relation.first_rule;
    entry.first.kind = first.kind;
    entry.first.argument = first.argument;
    Positions all(relation.rule_count);
    for (std::uint32_t i = 0; i < relation.rule_count; ++i) all[i] = i;
    Grouping grouping = group(of_rule, all, first.kind, first.argument);
    if (second.count < min_keyed_rules) {
        fill(entry.first, grouping, [&](const Positions& rules) { return add_rules(entry, rules); });
        return;
    }
    // Each group of the first way is sorted again by the second, when a call first needs it.
    fill(entry.first, grouping, [&](const Positions& rules) {
        Key key;
        key.kind = second.kind;
        key.argument = second.argument;
        key.made = false;
        entry.second.push_back(std::move(key));
        entry.waiting.push_back(rules);
        return static_cast<std::uint32_t>(entry.second.size() - 1);
    });
    entry.of_rule = std::move(of_rule);
}

}  // namespace talmo
