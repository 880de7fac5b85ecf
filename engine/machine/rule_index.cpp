#include "engine/machine/rule_index.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/model/types.h"

namespace talmo {

namespace {

// Fewer rules than this are tried faster one by one than through a lookup.
constexpr std::uint32_t min_rules = 6;
constexpr std::uint32_t min_keyed_rules = 3;

}  // namespace

RuleIndex::RuleIndex(const Program& program, const Heap& heap, bool enabled)
    : program_(program), heap_(heap), entries_(program.relation_count) {
    for (std::uint32_t r = 0; r < program.relation_count; ++r) {
        const RelationInfo& relation = program.relations[r];
        std::vector<std::uint32_t> all;
        for (std::uint32_t i = 0; i < relation.rule_count; ++i) all.push_back(relation.first_rule + i);
        entries_[r].all = add_list(all);
        if (enabled && relation.native < 0 && relation.rule_count >= min_rules) index_relation(r);
    }
}

std::uint32_t RuleIndex::add_list(const std::vector<std::uint32_t>& rules) {
    auto at = static_cast<std::uint32_t>(lists_.size());
    lists_.insert(lists_.end(), rules.begin(), rules.end());
    lists_.push_back(end_of_list);
    return at;
}

const char* RuleIndex::key_text(const Entry& entry, Value value) const {
    switch (entry.kind) {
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
        default:
            return nullptr;
    }
}

// The alternative number of the argument or of its first element; 0 (no rule's) for none.
Value RuleIndex::key_alternative(const Entry& entry, Value value) const {
    if (entry.kind == KeyKind::alternative) return heap_.alternative(value);
    if (heap_.alternative(value) != alt_cons) return 0;
    return heap_.alternative(heap_.argument(value, 0));
}

// What the rule's head requires of its given arguments: a literal text, or an alternative. The
// head is a run of tests that must all hold, so a test anywhere in it is a requirement; the walk
// follows which slots hold an argument, its first element, or the word of its first item.
std::vector<RuleIndex::Requirement> RuleIndex::requirements(const RuleInfo& rule,
                                                            const RelationInfo& relation) const {
    enum class Holds : std::uint8_t { argument, first, first_word };
    struct Origin {
        Holds holds;
        std::uint32_t argument;
    };
    std::map<std::uint32_t, Origin> origin;
    for (std::uint32_t i = 0; i < relation.arity; ++i) {
        if (relation.given_mask & (1u << i)) origin[i] = {Holds::argument, i};
    }
    std::vector<Requirement> found;
    const std::uint32_t* code = program_.code;
    auto slot_origin = [&](std::uint32_t operand) -> std::optional<Origin> {
        if (operand & literal_bit) return std::nullopt;
        auto it = origin.find(operand);
        if (it == origin.end()) return std::nullopt;
        return it->second;
    };
    auto overwrite = [&](std::uint32_t slot) {
        if (slot != discard) origin.erase(slot);
    };
    for (std::uint32_t pc = rule.head; code[pc] != op_head_end; pc += 1 + pure_operand_count(code, pc)) {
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
                    if (code[pc + 4] != discard) origin[code[pc + 4]] = {Holds::first, from->argument};
                } else if (from->holds == Holds::first && type_info(type.element).kind == Kind::compound) {
                    found.push_back({from->argument, KeyKind::first_alternative, alternative});
                    if (type.element == t_sen && alternative == sen::single && arity == 1 &&
                        code[pc + 4] != discard)
                        origin[code[pc + 4]] = {Holds::first_word, from->argument};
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
                break;
            }
            case op_move:
                overwrite(code[pc + 1]);
                if (auto from = slot_origin(code[pc + 2])) origin[code[pc + 1]] = *from;
                break;
            case op_arith:
                overwrite(code[pc + 2]);
                break;
            default:
                break;
        }
    }
    return found;
}

void RuleIndex::index_relation(std::uint32_t r) {
    const RelationInfo& relation = program_.relations[r];
    std::vector<std::vector<Requirement>> of_rule;
    for (std::uint32_t i = 0; i < relation.rule_count; ++i)
        of_rule.push_back(requirements(program_.rules[relation.first_rule + i], relation));
    // The requirement of one rule on an argument in one way; the first if there are several.
    auto requirement = [&](std::uint32_t i, std::uint32_t argument, KeyKind kind) -> const Requirement* {
        for (const Requirement& need : of_rule[i]) {
            if (need.argument == argument && need.kind == kind) return &need;
        }
        return nullptr;
    };
    // Index the argument and the way of reading it that leaves out the most rules. A call's word
    // is seldom one that the rules name, so a word index leaves out about every keyed rule; a
    // call's shape is nearly always one of a few, so a shape index leaves out the keyed rules
    // times (1 - 1/distinct shapes).
    std::uint32_t best_argument = 0, best_count = 0;
    double best_saving = 0;
    KeyKind best_kind = KeyKind::none;
    for (KeyKind kind : {KeyKind::text,
                         KeyKind::first_text,
                         KeyKind::first_single_word,
                         KeyKind::alternative,
                         KeyKind::first_alternative}) {
        for (std::uint32_t a = 0; a < relation.arity; ++a) {
            std::uint32_t count = 0;
            std::set<Value> keys;
            std::set<std::string_view> words;
            for (std::uint32_t i = 0; i < relation.rule_count; ++i) {
                if (const Requirement* need = requirement(i, a, kind)) {
                    ++count;
                    if (kind == KeyKind::alternative || kind == KeyKind::first_alternative)
                        keys.insert(need->value);
                    else
                        words.insert(heap_.text_view(need->value));
                }
            }
            double saving = words.empty() ? (keys.empty() ? 0 : count * (1 - 1.0 / keys.size())) : count;
            if (saving > best_saving)
                best_argument = a, best_count = count, best_kind = kind, best_saving = saving;
        }
    }
    if (best_count < min_keyed_rules) return;
    Entry& entry = entries_[r];
    entry.kind = best_kind;
    entry.argument = best_argument;
    bool by_alternative = best_kind == KeyKind::alternative || best_kind == KeyKind::first_alternative;
    // Each key's rules in their order: those filed under it and those that require nothing.
    std::vector<std::uint32_t> unkeyed;
    std::map<Value, std::vector<std::uint32_t>> keyed_alternatives;
    std::map<std::string_view, std::vector<std::uint32_t>> keyed_words;
    for (std::uint32_t i = 0; i < relation.rule_count; ++i) {
        if (const Requirement* need = requirement(i, best_argument, best_kind)) {
            if (by_alternative)
                keyed_alternatives[need->value];
            else
                keyed_words[heap_.text_view(need->value)];
        }
    }
    for (std::uint32_t i = 0; i < relation.rule_count; ++i) {
        std::uint32_t rule = relation.first_rule + i;
        const Requirement* need = requirement(i, best_argument, best_kind);
        if (need == nullptr) {
            unkeyed.push_back(rule);
            for (auto& [key, rules] : keyed_alternatives) rules.push_back(rule);
            for (auto& [key, rules] : keyed_words) rules.push_back(rule);
        } else if (by_alternative) {
            keyed_alternatives[need->value].push_back(rule);
        } else {
            keyed_words[heap_.text_view(need->value)].push_back(rule);
        }
    }
    entry.unkeyed = add_list(unkeyed);
    for (const auto& [word, rules] : keyed_words) entry.keyed.emplace(word, add_list(rules));
    if (by_alternative) {
        Value largest = keyed_alternatives.rbegin()->first;
        entry.by_alternative.assign(largest + 1, entry.unkeyed);
        for (const auto& [alternative, rules] : keyed_alternatives)
            entry.by_alternative[alternative] = add_list(rules);
    }
}

}  // namespace talmo
