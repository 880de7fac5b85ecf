#include "engine/machine/rule_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "engine/model/types.h"

namespace talmo {

namespace {

// Every relation of two rules or more is indexed, as soon as one of its rules requires something:
// besides the heads it leaves out, a call that only one rule can match leaves no choice point.
constexpr std::uint32_t min_rules = 2;
constexpr std::uint32_t min_keyed_rules = 1;
// A further way is taken where it leaves out at least this many rules of a group, up to
// max_ways ways: a call looks its key up once more, which a way that leaves out fewer does not
// repay, and the groups of the way are made as calls first bring them.
constexpr double min_further_saving = 6;
constexpr std::size_t max_ways = 3;
// The group of the rules that require no word of a way that no further way follows is sorted by
// the shape of a list's tail where that leaves out this many rules.
constexpr double min_tail_saving = 3;

// A key as words: its kind, whether it is made and its shift in one, then the rest in order.
constexpr std::uint32_t key_words = 6;
constexpr std::uint32_t entry_words = 1 + key_words + RuleIndex::range_words;
constexpr std::uint32_t header_words = 7;

}  // namespace

RuleIndex::RuleIndex(const Program& program, const Heap& heap, bool enabled,
                     std::vector<std::uint32_t> filed_as)
    : program_(program),
      heap_(heap),
      lines_(program.relation_count),
      is_membership_(program.relation_count),
      filed_as_(std::move(filed_as)) {
    // The lists grow over a long run to about twenty times the rules; room that is not written
    // takes no memory, and none of them has to be copied as they grow.
    lists_.reserve(32 * (std::size_t{program.rule_count} + program.relation_count));
    if (enabled && program.index_words != 0 && load({program.index, program.index_words})) return;
    // So too the tables of words and what their groups are made from, which a long run fills to
    // about twice and three times the rules: grown as they fill, each would be copied to new
    // memory, and so touch its pages, time and again.
    slots_.reserve(4 * std::size_t{program.rule_count});
    kept_words_.reserve(4 * std::size_t{program.rule_count});
    for (std::uint32_t r = 0; r < program.relation_count; ++r) {
        const RelationInfo& relation = program.relations[r];
        is_membership_[r] = is_membership(relation);
        lines_[r].entry.all = static_cast<std::uint32_t>(lists_.size());
        for (std::uint32_t i = 0; i < relation.rule_count; ++i)
            lists_.push_back(filed(relation.first_rule + i));
        lists_.push_back(end_of_list);
        lines_[r].entry.pending = enabled && relation.native < 0 && relation.rule_count >= min_rules;
    }
}

bool RuleIndex::is_membership(const RelationInfo& relation) {
    // The plain test, and the one that carries the list's front bits after it.
    const std::string_view name(relation.name);
    return relation.native >= 0 && std::string_view(relation.module) == "global" &&
           ((relation.arity == 2 && name == "in_list") || (relation.arity == 4 && name == "in_list/fronts"));
}

std::uint32_t RuleIndex::add_group(std::uint32_t first_rule, std::span<const std::uint32_t> unkeyed,
                                   std::span<const std::uint32_t> own) {
    auto at = static_cast<std::uint32_t>(lists_.size());
    const std::uint32_t* before = lists_.data();
    merge(unkeyed, own, [&](std::uint32_t rule) { lists_.push_back(filed(first_rule + rule)); });
    lists_.push_back(end_of_list);
    if (lists_.data() != before && lists_moved_ != nullptr) lists_moved_(lists_owner_, before);
    return at;
}

std::uint32_t RuleIndex::make_group(Slot& slot) {
    const std::uint32_t* words = program_kept_ != nullptr ? program_kept_ : kept_words_.data();
    const std::uint32_t* pair = words + (slot.position - unmade);
    const std::uint32_t* head = words + pair[0];
    slot.position = add_group(head[0], {head + 2, head[1]}, {words + pair[1], words + pair[3]});
    return slot.position;
}

std::uint8_t RuleIndex::table_shift(std::size_t count) {
    // At least two slots, so that a shift of 32 is never asked of a 32-bit number.
    auto slots = std::bit_ceil(std::max<std::size_t>(2, 2 * count));
    return static_cast<std::uint8_t>(32 - std::countr_zero(slots));
}

// What the rule's head requires of its given arguments: a literal text, or an alternative. The
// head is a run of tests that must all hold, so a test anywhere in it is a requirement; the walk
// follows which slots hold an argument, its first element, or the word of its first item.
void RuleIndex::requirements(const RuleInfo& rule, const RelationInfo& relation,
                             std::vector<Requirement>& found) {
    // Which slots hold what, by slot: an entry holds for this walk only while it bears the
    // walk's number, so that no walk has to clear what the one before left.
    if (++walk_ == 0) {
        std::fill(origin_.begin(), origin_.end(), SlotOrigin{});
        walk_ = 1;
    }
    // Room for every slot of the relation's frames at once; the table and its size are kept in
    // locals, which the pushes to found cannot change.
    if (origin_.size() < std::size_t{relation.frame_slots} + relation.arity)
        origin_.resize(std::size_t{relation.frame_slots} + relation.arity);
    SlotOrigin* origins = origin_.data();
    std::size_t room = origin_.size();
    const std::uint32_t walk = walk_;
    auto find_slot = [&](std::uint32_t slot) -> const Origin* {
        return slot < room && origins[slot].walk == walk ? &origins[slot].origin : nullptr;
    };
    auto set_origin = [&](std::uint32_t slot, Origin from) {
        if (slot >= room) {
            origin_.resize(std::size_t{slot} + 1);
            origins = origin_.data();
            room = origin_.size();
        }
        origins[slot] = {walk, from};
    };
    for (std::uint32_t given = relation.given_mask; given != 0; given &= given - 1) {
        auto i = static_cast<std::uint32_t>(std::countr_zero(given));
        if (i < relation.arity) set_origin(i, {Holds::argument, i});
    }
    const std::uint32_t* code = program_.code;
    // A first part is filed by its text only under the alternative by which the rule is filed:
    // that of its first match of the first element. So too a part of the argument by its
    // alternative, under the argument's.
    const std::size_t own_start = found.size();
    auto filed_under = [&](const Origin& from, KeyKind kind) {
        for (std::size_t i = own_start; i < found.size(); ++i) {
            if (found[i].argument == from.argument && found[i].kind == kind)
                return found[i].value == from.alternative;
        }
        return false;
    };
    auto first_part_filed = [&](const Origin& from) { return filed_under(from, KeyKind::first_alternative); };
    auto part_filed = [&](const Origin& from, Kind kind) {
        const TypeInfo& type = type_info(relation.types[from.argument]);
        return filed_under(from, KeyKind::alternative) &&
               type_info(type.alternatives[from.alternative - 1].args[from.part]).kind == kind;
    };
    auto slot_origin = [&](std::uint32_t operand) -> std::optional<Origin> {
        if (operand & literal_bit) return std::nullopt;
        const Origin* origin = find_slot(operand);
        if (origin == nullptr) return std::nullopt;
        return *origin;
    };
    auto overwrite = [&](std::uint32_t slot) {
        if (slot < room) origins[slot].walk = 0;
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
                    // Its parts that are structures, lists or texts, which a further way may sort
                    // by their own alternatives or by the texts.
                    if (alternative == 0 || alternative > type.alternatives.size()) break;
                    const Alternative& shape = type.alternatives[alternative - 1];
                    for (std::uint32_t i = 0; i < arity && i < shape.arity; ++i) {
                        const Kind part = type_info(shape.args[i]).kind;
                        if (code[pc + 4 + i] != discard && (part == Kind::compound || part == Kind::text))
                            set_origin(code[pc + 4 + i], {Holds::part, from->argument, alternative, i});
                    }
                } else if (from->holds == Holds::part) {
                    if (part_filed(*from, Kind::compound))
                        found.push_back({from->argument, part_kind(from->part), alternative});
                } else if (from->holds == Holds::argument && alternative == alt_cons && arity == 2) {
                    if (code[pc + 4] != discard) set_origin(code[pc + 4], {Holds::first, from->argument});
                    if (code[pc + 5] != discard) set_origin(code[pc + 5], {Holds::rest, from->argument});
                } else if (from->holds == Holds::argument && alternative == alt_nil) {
                    // A list without elements is read as 0 by the ways of a first element's
                    // alternative and of a tail's, which file the rule under 0.
                    if (type_info(type.element).kind == Kind::compound)
                        found.push_back({from->argument, KeyKind::first_alternative, 0, false, true});
                    found.push_back({from->argument, KeyKind::rest_alternative, 0, false, true});
                } else if (from->holds == Holds::rest) {
                    found.push_back({from->argument, KeyKind::rest_alternative, alternative});
                    if (alternative == alt_cons && arity == 2 && code[pc + 4] != discard)
                        set_origin(code[pc + 4], {Holds::second, from->argument});
                } else if (from->holds == Holds::second && type.element == t_sen &&
                           alternative == sen::single && arity == 1) {
                    if (code[pc + 4] != discard)
                        set_origin(code[pc + 4], {Holds::second_word, from->argument});
                } else if (from->holds == Holds::first && type_info(type.element).kind == Kind::compound) {
                    found.push_back({from->argument, KeyKind::first_alternative, alternative});
                    if (arity >= 1 && code[pc + 4] != discard) {
                        const bool single_word =
                            type.element == t_sen && alternative == sen::single && arity == 1;
                        set_origin(code[pc + 4],
                                   {single_word ? Holds::first_word : Holds::first_part,
                                    from->argument,
                                    alternative});
                    }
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
                if (from->holds == Holds::second && type.is_list && type.element == t_text)
                    found.push_back({from->argument, KeyKind::second_text, literal});
                if (from->holds == Holds::first_part && first_part_filed(*from))
                    found.push_back({from->argument, KeyKind::first_part_text, literal});
                if (from->holds == Holds::part && part_filed(*from, Kind::text))
                    found.push_back({from->argument, part_kind(from->part, KeyKind::part1_text), literal});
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
    // change nothing, so a rule whose test fails might as well have failed in its head. So too
    // after the marks that a body may begin with (a once, a mark taken): a mark only notes the
    // height of the choice points in its slot, and a test that fails after it, with no choice
    // point left since, fails the rule.
    for (pc += 1; code[pc] == op_mark; pc += 2) overwrite(code[pc + 1]);
    const std::uint32_t body = pc;
    for (; code[pc] == op_native && is_membership_[code[pc + 1]];
         pc += 3 + program_.relations[code[pc + 1]].arity) {
        std::uint32_t word = code[pc + 3], list = code[pc + 4];
        if ((code[pc + 2] & 3u) != 3u || (word & literal_bit) || !(list & literal_bit)) continue;
        std::optional<Origin> from = slot_origin(word);
        if (!from) continue;
        Value words = program_.literals[list & ~literal_bit];
        const TypeInfo& type = type_info(relation.types[from->argument]);
        if (from->holds == Holds::argument && type.kind == Kind::text)
            found.push_back({from->argument, KeyKind::text, words, true, false, pc == body});
        if (from->holds == Holds::first && type.is_list && type.element == t_text)
            found.push_back({from->argument, KeyKind::first_text, words, true, false, pc == body});
        if (from->holds == Holds::first_word)
            found.push_back({from->argument, KeyKind::first_single_word, words, true, false, pc == body});
        if (from->holds == Holds::second_word)
            found.push_back({from->argument, KeyKind::second_single_word, words, true, false, pc == body});
        if (from->holds == Holds::second && type.is_list && type.element == t_text)
            found.push_back({from->argument, KeyKind::second_text, words, true, false, pc == body});
        if (from->holds == Holds::first_part && first_part_filed(*from))
            found.push_back({from->argument, KeyKind::first_part_text, words, true, false, pc == body});
        if (from->holds == Holds::part && part_filed(*from, Kind::text))
            found.push_back(
                {from->argument, part_kind(from->part, KeyKind::part1_text), words, true, false, pc == body});
    }
}

void RuleIndex::group(const Needs& needs, std::span<const std::uint32_t> rules, KeyKind kind,
                      std::uint32_t argument, Grouping& grouping) {
    bool by_alternative = by_shape(kind);
    grouping.values.clear();
    grouping.hashes.clear();
    Sorted& sorted = grouping.sorted;
    sorted.unkeyed.clear();
    // The vectors of one grouping, kept for their room from one to the next.
    std::vector<Keyed>& keyed_rules = scratch_.keyed;
    std::vector<std::uint32_t>& groups_start = scratch_.groups_start;
    std::vector<std::uint32_t>& groups = scratch_.groups;
    // In one pass, the rules that require nothing in this way, in their order, and the others
    // with their requirement; most rules of a group are of the first kind. Also how many words or
    // alternatives the others name at most: the table of words met is made for that many. A rule
    // that requires one of no words at all is filed under none, and tried as one that requires
    // nothing.
    keyed_rules.clear();
    std::size_t named = 0;
    for (std::uint32_t i : rules) {
        const Requirement* need = nullptr;
        const std::uint32_t number = i & ~passed_bit;
        for (std::uint32_t at = needs.start[number]; at < needs.start[number + 1]; ++at) {
            const Requirement& r = needs.all[at];
            if (r.argument == argument && r.kind == kind) {
                need = &r;
                break;
            }
        }
        if (need != nullptr && need->one_of && heap_.alternative(need->value) != alt_cons) need = nullptr;
        if (need == nullptr) {
            sorted.unkeyed.push_back(i);
            continue;
        }
        // Filed by the word of the test its body begins with, the rule may pass that test over.
        keyed_rules.push_back({need->one_of && need->first_test ? i | passed_bit : i, need});
        if (!need->one_of) {
            ++named;
            continue;
        }
        for (Value list = need->value; heap_.alternative(list) == alt_cons; list = heap_.argument(list, 1))
            ++named;
    }
    std::uint8_t shift = table_shift(named);
    std::uint32_t mask = 0xFFFFFFFFu >> shift;
    if (!by_alternative) word_groups_.assign(std::size_t{mask} + 1, Slot{0, 0, nullptr});
    // The group of a word or an alternative, a new one for the first rule that names it.
    auto group_of = [&](Value value) -> std::uint32_t {
        auto next = static_cast<std::uint32_t>(grouping.values.size());
        if (by_alternative) {
            if (value >= shape_groups_.size()) shape_groups_.resize(value + 1, end_of_list);
            if (shape_groups_[value] != end_of_list) return shape_groups_[value];
            shape_groups_[value] = next;
            grouping.values.push_back(value);
            return next;
        }
        const char* text = heap_.text(value);
        std::uint32_t hash = text_hash(text);
        for (std::uint32_t s = slot_of(hash, shift);; s = (s + 1) & mask) {
            Slot& slot = word_groups_[s];
            if (slot.text == nullptr) {
                slot = {hash, next, text};
                break;
            }
            if (slot.hash == hash && same_text(slot.text, text)) return slot.position;
        }
        grouping.values.push_back(value);
        grouping.hashes.push_back(hash);
        return next;
    };
    // The groups of each rule that requires something: that of what it requires, or for a rule
    // that requires one of several words, the group of each, once.
    groups_start.assign(keyed_rules.size() + 1, 0);
    groups.clear();
    for (std::size_t n = 0; n < keyed_rules.size(); ++n) {
        groups_start[n] = static_cast<std::uint32_t>(groups.size());
        const Requirement* need = keyed_rules[n].need;
        auto join = [&](Value value) {
            std::uint32_t g = group_of(value);
            if (std::find(groups.begin() + groups_start[n], groups.end(), g) == groups.end())
                groups.push_back(g);
        };
        if (!need->one_of) {
            join(need->value);
            continue;
        }
        for (Value list = need->value; heap_.alternative(list) == alt_cons; list = heap_.argument(list, 1))
            join(heap_.argument(list, 0));
    }
    groups_start[keyed_rules.size()] = static_cast<std::uint32_t>(groups.size());
    if (by_alternative) {
        for (Value value : grouping.values) shape_groups_[value] = end_of_list;
    }
    // The rules of each group, in their order.
    const std::size_t keyed = grouping.values.size();
    sorted.own_start.assign(keyed + 1, 0);
    for (std::uint32_t g : groups) ++sorted.own_start[g + 1];
    for (std::size_t k = 0; k < keyed; ++k) sorted.own_start[k + 1] += sorted.own_start[k];
    sorted.own.resize(groups.size());
    std::vector<std::uint32_t>& next = scratch_.next;
    next.assign(sorted.own_start.begin(), sorted.own_start.end() - 1);
    for (std::size_t n = 0; n < keyed_rules.size(); ++n) {
        for (std::uint32_t at = groups_start[n]; at < groups_start[n + 1]; ++at)
            sorted.own[next[groups[at]]++] = keyed_rules[n].rule;
    }
}

// A group of a way whose rules are sorted again: they are filed by the way that pays most for
// them, or kept as one list where none does.
void RuleIndex::make_further(std::uint32_t further) {
    if (program_entries_ != nullptr) {
        read_in(program_seconds_ + std::size_t{entry_words - 1} * further + key_words);
        seconds_[further].made = true;
        return;
    }
    const std::uint32_t at = seconds_[further].at;
    std::vector<std::uint32_t> chosen;
    {
        const Sorted& groups = waiting_[at].groups;
        chosen.reserve(groups.unkeyed.size() + groups.own_of(further - waiting_[at].first_next).size());
    }
    waiting_[at].groups.each_rule(further - waiting_[at].first_next,
                                  [&](std::uint32_t rule) { chosen.push_back(rule); });
    // Sorting the group may add Waitings and Keys, which moves both tables.
    const std::shared_ptr<const Needs> needs = waiting_[at].needs;
    std::vector<Way> taken = waiting_[at].taken;
    const std::uint32_t first_rule = waiting_[at].groups.first_rule, arity = waiting_[at].arity;
    // The rules that require nothing of a word way are the candidates of nearly every call: only
    // those are sorted again by the shape of a list's tail, which the groups of its words, most
    // of them of calls seldom made, would each repeat.
    const bool unkeyed_group = further == waiting_[at].first_next;
    const Choice choice = choose(*needs, chosen, taken, arity, unkeyed_group);
    Key key;
    if (choice.count >= min_keyed_rules) {
        key.kind = choice.way.kind;
        key.argument = choice.way.argument;
        taken.push_back(choice.way);
        file_rules(key, *needs, needs, chosen, std::move(taken), first_rule, arity, choice.next_saving);
    } else {
        key.unkeyed = add_group(first_rule, chosen, {});
    }
    seconds_[further] = key;
    // Once every group is sorted, what they waited with is no longer needed.
    if (--waiting_[at].left == 0) waiting_[at] = Waiting{};
}

RuleIndex::Choice RuleIndex::choose(const Needs& needs, std::span<const std::uint32_t> rules,
                                    std::span<const Way> taken, std::uint32_t arity, bool tail_too,
                                    bool tail_only) {
    // How many rules require something of each argument in each way (a rule counts once), and
    // for the shape ways, which shapes.
    constexpr std::size_t kinds = kind_count;
    std::vector<std::uint32_t>& counts = scratch_.counts;
    counts.assign(kinds * arity, 0);
    std::vector<std::vector<Value>>& shapes = scratch_.shapes;
    if (shapes.size() < kinds * arity) shapes.resize(kinds * arity);
    // Only the shape ways have shapes to clear and count.
    constexpr auto shape_kinds = [] {
        std::array<std::size_t, 3 + max_arity> of_shape{static_cast<std::size_t>(KeyKind::alternative),
                                                        static_cast<std::size_t>(KeyKind::first_alternative),
                                                        static_cast<std::size_t>(KeyKind::rest_alternative)};
        for (std::uint32_t part = 0; part < max_arity; ++part)
            of_shape[3 + part] = static_cast<std::size_t>(part_kind(part));
        return of_shape;
    }();
    for (std::size_t kind : shape_kinds) {
        for (std::size_t a = 0; a < arity; ++a) shapes[kind * arity + a].clear();
    }
    std::vector<std::uint32_t>& seen = scratch_.seen;
    seen.assign(kinds * arity, RuleIndex::end_of_list);
    for (std::uint32_t rule : rules) {
        const std::uint32_t i = rule & ~passed_bit;
        for (std::uint32_t n = needs.start[i]; n < needs.start[i + 1]; ++n) {
            const Requirement& need = needs.all[n];
            // A list required to be empty is filed under 0 by a way chosen for the others, and
            // counts for none: a way of its own would cost every call a lookup for few rules.
            if (need.empty) continue;
            std::size_t at = static_cast<std::size_t>(need.kind) * arity + need.argument;
            if (seen[at] == i) continue;  // only the first requirement of a rule in one way
            seen[at] = i;
            ++counts[at];
            if (by_shape(need.kind)) shapes[at].push_back(need.value);
        }
    }
    for (std::size_t kind : shape_kinds) {
        for (std::size_t a = 0; a < arity; ++a) {
            std::vector<Value>& values = shapes[kind * arity + a];
            if (values.size() < 2) continue;
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
        }
    }
    Choice best, next;
    for (KeyKind kind : {KeyKind::text,
                         KeyKind::first_text,
                         KeyKind::first_single_word,
                         KeyKind::alternative,
                         KeyKind::first_alternative,
                         KeyKind::second_single_word,
                         KeyKind::second_text,
                         KeyKind::first_part_text,
                         KeyKind::rest_alternative,
                         part_kind(0),
                         part_kind(1),
                         part_kind(2),
                         part_kind(3),
                         part_kind(4),
                         KeyKind::part1_text,
                         KeyKind::part2_text,
                         KeyKind::part3_text,
                         KeyKind::part4_text,
                         KeyKind::part5_text}) {
        const bool shape = by_shape(kind);
        // A list's tail has one more shape than the rules name: a list without elements has none.
        const std::size_t unnamed = kind == KeyKind::rest_alternative ? 1 : 0;
        for (std::uint32_t a = 0; a < arity; ++a) {
            auto was_taken = [&](KeyKind taken_kind) {
                return std::any_of(taken.begin(), taken.end(), [&](const Way& way) {
                    return way.kind == taken_kind && way.argument == a;
                });
            };
            if (was_taken(kind)) continue;
            // The first part is read as a text only once the first element's alternative is
            // known to be one whose rules take it so, and a part of the argument only once the
            // argument's is: until that way is taken, it can only follow it.
            const KeyKind after = kind == KeyKind::first_part_text      ? KeyKind::first_alternative
                                  : of_part(kind) || of_part_text(kind) ? KeyKind::alternative
                                                                        : KeyKind::none;
            const bool only_after = after != KeyKind::none && !was_taken(after);
            if (only_after && !(best.way.kind == after && best.way.argument == a)) continue;
            if (kind == KeyKind::rest_alternative ? !tail_too && !tail_only : tail_only) continue;
            std::size_t at = static_cast<std::size_t>(kind) * arity + a;
            std::uint32_t count = counts[at];
            if (count == 0) continue;
            std::size_t distinct = shapes[at].size() + unnamed;
            // Only the number of distinct shapes matters; words count by their rules.
            double saving = !shape ? count : (distinct == 0 ? 0 : count * (1 - 1.0 / distinct));
            // A tail's shape is asked of every call that comes to the group: it is taken only
            // where it leaves out as many rules as a further way must, or, after a way that no
            // further way follows, where it is asked only of the calls of no word, fewer.
            if (kind == KeyKind::rest_alternative &&
                saving < (tail_only ? min_tail_saving : min_further_saving))
                continue;
            if (!only_after && saving > best.saving) {
                next = best;
                best = {{kind, a}, count, saving, 0};
            } else if (saving > next.saving) {
                next = {{kind, a}, count, saving, 0};
            }
        }
    }
    best.next_saving = next.saving;
    return best;
}

// Files the rules given (positions in the relation) in the way of `key`, whose ways so far are
// `taken`. Where a further way would leave out enough of them (further_saving, as choose() has
// it), each group is left to be sorted again when a call first needs it; `shared` is what the
// rules require, if already shared.
void RuleIndex::file_rules(Key& key, const Needs& needs, std::shared_ptr<const Needs> shared,
                           std::span<const std::uint32_t> rules, std::vector<Way> taken,
                           std::uint32_t first_rule, std::uint32_t arity, double further_saving) {
    const bool further = taken.size() < max_ways && further_saving >= min_further_saving;
    if (!further) {
        Grouping& grouping = scratch_.grouping;
        group(needs, rules, key.kind, key.argument, grouping);
        grouping.sorted.first_rule = first_rule;
        const std::uint32_t unkeyed = tail_key(needs, grouping.sorted.unkeyed, taken, first_rule, arity);
        // The groups of a shape way are few and all made at once: each is sorted by the tail's
        // shape as well where that pays, as a call of one shape may bring a list of any length.
        std::vector<std::uint32_t> shaped;
        bool by_tail_too = unkeyed != end_of_list;
        if (by_shape(key.kind)) {
            std::vector<std::uint32_t> of_shape;
            for (std::uint32_t g = 1; g <= grouping.values.size(); ++g) {
                of_shape.clear();
                merge(grouping.sorted.unkeyed, grouping.sorted.own_of(g), [&](std::uint32_t rule) {
                    of_shape.push_back(rule);
                });
                shaped.push_back(tail_key(needs, of_shape, taken, first_rule, arity));
                by_tail_too = by_tail_too || shaped.back() != end_of_list;
            }
        }
        fill_lazily(key, grouping, unkeyed, shaped);
        if (by_tail_too) key.next = tail_next;
        return;
    }
    Grouping grouping;
    grouping.sorted.unkeyed.reserve(rules.size());
    group(needs, rules, key.kind, key.argument, grouping);
    key.next = static_cast<std::uint32_t>(seconds_.size());
    const auto waiting_at = static_cast<std::uint32_t>(waiting_.size());
    fill(key, grouping, [&](std::uint32_t, bool) {
        Key next;
        next.made = false;
        next.at = waiting_at;
        seconds_.push_back(next);
        return static_cast<std::uint32_t>(seconds_.size() - 1 - key.next);
    });
    Waiting& waiting = waiting_.emplace_back();
    waiting.needs = shared ? std::move(shared) : std::make_shared<const Needs>(needs);
    waiting.left = static_cast<std::uint32_t>(seconds_.size() - key.next);
    waiting.groups = std::move(grouping.sorted);
    waiting.groups.first_rule = first_rule;
    waiting.taken = std::move(taken);
    waiting.arity = arity;
    waiting.first_next = key.next;
}

std::uint32_t RuleIndex::tail_key(const Needs& needs, std::span<const std::uint32_t> rules,
                                  std::span<const Way> taken, std::uint32_t first_rule, std::uint32_t arity) {
    const Choice choice = choose(needs, rules, taken, arity, true, true);
    if (choice.count < min_keyed_rules) return end_of_list;
    Key tail;
    tail.kind = choice.way.kind;
    tail.argument = choice.way.argument;
    Grouping grouping;
    group(needs, rules, tail.kind, tail.argument, grouping);
    const Sorted& sorted = grouping.sorted;
    fill(tail, grouping, [&](std::uint32_t g, bool) {
        return add_group(first_rule, sorted.unkeyed, sorted.own_of(g));
    });
    seconds_.push_back(tail);
    return by_tail + static_cast<std::uint32_t>(seconds_.size() - 1);
}

// The groups of a word key are made as calls first bring their words, but for that of the rules
// that require nothing, which nearly every call of a word no rule names needs. A call's shape is
// nearly always one of a few, so the groups of a shape key are all made at once.
void RuleIndex::fill_lazily(Key& key, Grouping& grouping, std::uint32_t unkeyed,
                            std::span<const std::uint32_t> shaped) {
    const Sorted& sorted = grouping.sorted;
    const bool by_alternative = by_shape(key.kind);
    const auto head = static_cast<std::uint32_t>(kept_words_.size());
    const std::size_t keyed = grouping.values.size();
    const auto pairs = static_cast<std::uint32_t>(head + 2 + sorted.unkeyed.size());
    if (!by_alternative && keyed != 0) {
        const auto own = static_cast<std::uint32_t>(pairs + 2 * (keyed + 1));
        kept_words_.resize(own + sorted.own.size());
        std::uint32_t* words = kept_words_.data();
        words[head] = sorted.first_rule;
        words[head + 1] = static_cast<std::uint32_t>(sorted.unkeyed.size());
        std::copy(sorted.unkeyed.begin(), sorted.unkeyed.end(), words + head + 2);
        for (std::size_t k = 0; k <= keyed; ++k) {
            words[pairs + 2 * k] = head;
            words[pairs + 2 * k + 1] = own + sorted.own_start[k];
        }
        std::copy(sorted.own.begin(), sorted.own.end(), words + own);
    }
    fill(key, grouping, [&](std::uint32_t g, bool in_slots) {
        if (g == 0 && unkeyed != end_of_list) return unkeyed;
        if (!in_slots) {
            if (g != 0 && g <= shaped.size() && shaped[g - 1] != end_of_list) return shaped[g - 1];
            return add_group(sorted.first_rule, sorted.unkeyed, sorted.own_of(g));
        }
        return unmade + pairs + 2 * (g - 1);
    });
}

template <typename Place>
void RuleIndex::fill(Key& key, const Grouping& grouping, Place place) {
    key.unkeyed = place(0, false);
    std::size_t keyed = grouping.values.size();
    bool by_alternative = by_shape(key.kind);
    if (by_alternative) {
        Value largest = 0;
        for (Value alternative : grouping.values) largest = std::max(largest, alternative);
        key.at = static_cast<std::uint32_t>(alternatives_.size());
        key.size = largest + 1;
        alternatives_.resize(alternatives_.size() + key.size, key.unkeyed);
        for (std::size_t k = 0; k < keyed; ++k) {
            const std::uint32_t at = key.at + grouping.values[k];
            alternatives_[at] = place(static_cast<std::uint32_t>(k + 1), false);
        }
        return;
    }
    key.shift = table_shift(keyed);
    std::uint32_t mask = 0xFFFFFFFFu >> key.shift;
    key.at = static_cast<std::uint32_t>(slots_.size());
    slots_.resize(slots_.size() + mask + 1, Slot{0, 0, nullptr});
    for (std::size_t k = 0; k < keyed; ++k) {
        std::uint32_t hash = grouping.hashes[k];
        std::uint32_t s = slot_of(hash, key.shift);
        while (slots_[key.at + s].text != nullptr) s = (s + 1) & mask;
        const std::uint32_t at = key.at + s;
        const char* text = heap_.text(grouping.values[k]);
        slots_[at] = {hash, place(static_cast<std::uint32_t>(k + 1), true), text};
        longest_filed_words_ = std::max(longest_filed_words_, hashed_words(text));
        std::uint32_t first;
        std::memcpy(&first, text, 4);
        key.size |= first_word_bit(first);
    }
}

void RuleIndex::index_relation(std::uint32_t r) {
    if (program_entries_ != nullptr)
        return read_in(program_entries_ + std::size_t{entry_words} * r + 1 + key_words);
    const RelationInfo& relation = program_.relations[r];
    // The vectors of one indexing are kept for their room from one relation to the next.
    Needs& needs = scratch_.needs;
    needs.all.clear();
    needs.start.clear();
    needs.start.reserve(relation.rule_count + 1);
    for (std::uint32_t i = 0; i < relation.rule_count; ++i) {
        needs.start.push_back(static_cast<std::uint32_t>(needs.all.size()));
        requirements(program_.rules[relation.first_rule + i], relation, needs.all);
    }
    needs.start.push_back(static_cast<std::uint32_t>(needs.all.size()));
    // Most relations called have no rule that requires anything: they keep their one list.
    if (needs.all.empty()) return;
    const Choice first = choose(needs, scratch_.all_of(relation.rule_count), {}, relation.arity);
    if (first.count < min_keyed_rules) return;
    Key key;
    key.kind = first.way.kind;
    key.argument = first.way.argument;
    file_rules(key,
               needs,
               nullptr,
               scratch_.all,
               {first.way},
               relation.first_rule,
               relation.arity,
               first.next_saving);
    lines_[r].entry.first = key;
}

std::vector<std::uint32_t> RuleIndex::plan(const Program& program) {
    Program bare = program;
    bare.index = nullptr;
    bare.index_words = 0;
    WorkingMemory memory;
    Heap heap(memory, {program.constants, program.constant_words});
    RuleIndex index(bare, heap, true);
    index.make_all();
    std::vector<std::uint32_t> words = index.saved();
    const std::vector<std::uint32_t> order = order_of(program, words);
    words.insert(words.end(), order.begin(), order.end());
    return words;
}

void RuleIndex::make_all() {
    ranges_.assign(range_words * lines_.size(), 0);
    // What one key adds to the lists and the slots, ended here; the slots as the ones it fills.
    auto close = [&](std::uint32_t* range, std::uint32_t lists, std::uint32_t slots) {
        range[0] = lists;
        range[1] = static_cast<std::uint32_t>(lists_.size());
        range[2] = static_cast<std::uint32_t>(filled_.size() / 4);
        const Value constants = constant_handle(0);
        for (std::uint32_t i = slots; i < slots_.size(); ++i) {
            const Slot& slot = slots_[i];
            if (slot.text == nullptr) continue;
            const auto text = static_cast<std::uint32_t>(slot.text - heap_.text(constants));
            filled_.insert(filled_.end(), {i, slot.hash, slot.position, constant_handle(text)});
        }
        range[3] = static_cast<std::uint32_t>(filled_.size() / 4);
    };
    for (std::uint32_t r = 0; r < lines_.size(); ++r) {
        if (!lines_[r].entry.pending) continue;
        lines_[r].entry.pending = false;
        const auto seconds = static_cast<std::uint32_t>(seconds_.size());
        auto lists = static_cast<std::uint32_t>(lists_.size());
        auto slots = static_cast<std::uint32_t>(slots_.size());
        index_relation(r);
        close(&ranges_[range_words * r], lists, slots);
        // Sorting a group may add the keys of a way further on, which this loop then comes to.
        for (std::uint32_t k = seconds; k < seconds_.size(); ++k) {
            if (seconds_[k].made) continue;
            lists = static_cast<std::uint32_t>(lists_.size());
            slots = static_cast<std::uint32_t>(slots_.size());
            make_further(k);
            further_ranges_.resize(range_words * seconds_.size());
            close(&further_ranges_[range_words * k], lists, slots);
        }
    }
    further_ranges_.resize(range_words * seconds_.size());
}

// The words are a header of the tables' sizes, then the tables in order: entries (their first
// key, `all`, and the range of what that key adds to the lists and the filled slots), the keys of
// further ways (each with its range), the filled slots (where, the hash, the position and the
// text as its constant handle), the positions by alternative, what the groups of words are made
// from, and the lists, which hold the rules by number. plan() adds the order of the rules' heads
// (walk_order) after them.
std::vector<std::uint32_t> RuleIndex::saved() const {
    std::vector<std::uint32_t> words = {static_cast<std::uint32_t>(lines_.size()),
                                        static_cast<std::uint32_t>(seconds_.size()),
                                        static_cast<std::uint32_t>(slots_.size()),
                                        static_cast<std::uint32_t>(filled_.size() / 4),
                                        static_cast<std::uint32_t>(alternatives_.size()),
                                        static_cast<std::uint32_t>(kept_words_.size()),
                                        static_cast<std::uint32_t>(lists_.size())};
    auto put = [&](const Key& key, const std::uint32_t* range) {
        words.insert(words.end(),
                     {static_cast<std::uint32_t>(key.kind) | std::uint32_t{key.made} << 8 |
                          std::uint32_t{key.shift} << 16,
                      key.argument,
                      key.unkeyed,
                      key.at,
                      key.size,
                      key.next});
        words.insert(words.end(), range, range + range_words);
    };
    for (std::size_t r = 0; r < lines_.size(); ++r) {
        words.push_back(lines_[r].entry.all);
        put(lines_[r].entry.first, &ranges_[range_words * r]);
    }
    for (std::size_t k = 0; k < seconds_.size(); ++k) put(seconds_[k], &further_ranges_[range_words * k]);
    words.insert(words.end(), filled_.begin(), filled_.end());
    words.insert(words.end(), alternatives_.begin(), alternatives_.end());
    words.insert(words.end(), kept_words_.begin(), kept_words_.end());
    words.insert(words.end(), lists_.begin(), lists_.end());
    return words;
}

// The keys are read in at once; what a key adds to the lists and the slots, which hold the rules
// as this machine files them and the texts where its heap has them, when a call first needs the
// key (read_in): for a relation's first key at its first call, for a further one when a call
// first reaches its group, as a machine would have sorted them.
bool RuleIndex::load(std::span<const std::uint32_t> words) {
    if (words.size() < header_words || words[0] != lines_.size()) return false;
    const std::uint32_t seconds = words[1], slots = words[2], filled = words[3], alternatives = words[4],
                        kept = words[5], lists = words[6];
    // The order of the rules' heads may follow the tables.
    const std::size_t size = saved_size(words);
    if (words.size() != size && words.size() != size + program_.rule_count) return false;
    const std::uint32_t* at = words.data() + header_words;
    auto get = [&] {
        Key key;
        key.kind = static_cast<KeyKind>(at[0] & 0xFF);
        key.shift = static_cast<std::uint8_t>(at[0] >> 16);
        key.argument = at[1];
        key.unkeyed = at[2];
        key.at = at[3];
        key.size = at[4];
        key.next = at[5];
        // A key that adds nothing of its own is ready at once.
        const std::uint32_t* range = at + key_words;
        key.made = range[0] == range[1] && range[2] == range[3];
        at += key_words + range_words;
        return key;
    };
    for (Line& line : lines_) {
        Entry& entry = line.entry;
        entry.all = *at++;
        entry.first = get();
        entry.pending = !entry.first.made;
        entry.first.made = true;
    }
    program_entries_ = words.data() + header_words;
    program_seconds_ = at;
    seconds_.resize(seconds);
    for (Key& key : seconds_) key = get();
    program_filled_ = at;
    // Every slot not filled is free: room whose pages are new holds nothing but zeros.
    slots_.resize(slots);
    at += 4 * std::size_t{filled};
    alternatives_.assign(at, at + alternatives);
    at += alternatives;
    // Every group is sorted already, so nothing is added to what word groups are made from.
    program_kept_ = at;
    at += kept;
    program_lists_ = at;
    lists_.resize(lists);
    // The lists of every relation, which are read without its index, begin the lists.
    std::uint32_t all_end = 0;
    for (std::uint32_t r = 0; r < program_.relation_count; ++r)
        all_end += program_.relations[r].rule_count + 1;
    read_in(std::array<std::uint32_t, range_words>{0, std::min(all_end, lists), 0, 0}.data());
    return true;
}

std::size_t RuleIndex::saved_size(std::span<const std::uint32_t> words) {
    if (words.size() < header_words) return 0;
    return header_words + std::size_t{entry_words} * words[0] + std::size_t{entry_words - 1} * words[1] +
           4 * std::size_t{words[3]} + words[4] + words[5] + words[6];
}

std::vector<std::uint32_t> RuleIndex::walk_order(const Program& program) {
    const std::span<const std::uint32_t> words{program.index, program.index_words};
    const std::size_t size = saved_size(words);
    if (size != 0 && words[0] == program.relation_count && words.size() == size + program.rule_count)
        return {words.begin() + static_cast<std::ptrdiff_t>(size), words.end()};
    std::vector<std::uint32_t> order(program.rule_count);
    for (std::uint32_t r = 0; r < program.rule_count; ++r) order[r] = r;
    return order;
}

std::vector<std::uint32_t> RuleIndex::order_of(const Program& program, std::span<const std::uint32_t> saved) {
    const std::uint32_t rule_count = program.rule_count;
    std::vector<std::uint32_t> order(rule_count);
    for (std::uint32_t r = 0; r < rule_count; ++r) order[r] = r;
    const std::uint32_t* words = saved.data();
    if (saved_size(saved) != saved.size() || words[0] != program.relation_count) return order;
    const std::uint32_t seconds = words[1], filled = words[3], alternatives = words[4], kept = words[5],
                        lists = words[6];
    const std::size_t filled_at =
        header_words + std::size_t{entry_words} * words[0] + std::size_t{entry_words - 1} * seconds;
    const std::size_t kept_at = filled_at + 4 * std::size_t{filled} + alternatives;
    const std::size_t lists_at = kept_at + kept;
    // For each rule, how many lists hold it and which it was first seen in; for each relation, how
    // many lists it has.
    std::vector<std::uint32_t> held(rule_count, 0), seen(rule_count, end_of_list);
    std::vector<std::uint32_t> relation_lists(program.relation_count, 0);
    std::uint32_t seen_count = 0;
    auto take = [&](std::uint32_t rule) {
        ++held[rule];
        if (seen[rule] == end_of_list) seen[rule] = seen_count++;
    };
    // The lists of every relation, of all its rules, lead and tell nothing.
    std::size_t at = 0;
    for (std::uint32_t r = 0; r < program.relation_count; ++r) at += program.relations[r].rule_count + 1;
    const std::uint32_t* list = words + lists_at;
    for (bool fresh = true; at < lists; ++at) {
        const std::uint32_t rule = list[at] == end_of_list ? end_of_list : list[at] & ~passed_bit;
        if (rule == end_of_list) {
            fresh = true;
            continue;
        }
        if (rule >= rule_count) return order;
        if (fresh) ++relation_lists[program.rules[rule].relation];
        fresh = false;
        take(rule);
    }
    // The groups of words that are made at a call's first need, as the slots name them. The
    // rules that require no word of a way are shared by all its groups, whose number they are
    // counted by once, at the end: a way of many words would else walk them for every word.
    const std::uint32_t* const kept_words = words + kept_at;
    std::vector<std::uint32_t> groups_of(kept, 0);
    for (std::uint32_t f = 0; f < filled; ++f) {
        const std::uint32_t position = words[filled_at + 4 * std::size_t{f} + 2];
        if (position < unmade || position - unmade + 3 >= kept) continue;
        const std::uint32_t* pair = kept_words + (position - unmade);
        if (pair[0] + 2 >= kept) return order;
        const std::uint32_t* head = kept_words + pair[0];
        const std::uint32_t first = head[0];
        if (first >= rule_count) return order;
        ++relation_lists[program.rules[first].relation];
        if (groups_of[pair[0]]++ == 0) {
            for (std::uint32_t i = 0; i < head[1]; ++i) {
                const std::uint32_t rule = first + (head[2 + i] & ~passed_bit);
                if (rule >= rule_count) return order;
                if (seen[rule] == end_of_list) seen[rule] = seen_count++;
            }
        }
        for (const std::uint32_t* rule = kept_words + pair[1]; rule != kept_words + pair[3]; ++rule) {
            if (first + (*rule & ~passed_bit) >= rule_count) return order;
            take(first + (*rule & ~passed_bit));
        }
    }
    for (std::uint32_t h = 0; h < kept; ++h) {
        if (groups_of[h] == 0) continue;
        const std::uint32_t* head = kept_words + h;
        for (std::uint32_t i = 0; i < head[1]; ++i)
            held[head[0] + (head[2 + i] & ~passed_bit)] += groups_of[h];
    }
    // Sorted within each relation: those that all its lists hold (or none, as for a relation
    // without an index) by number, then the others as first seen.
    auto rank = [&](std::uint32_t rule) {
        const std::uint32_t lists_of = relation_lists[program.rules[rule].relation];
        return held[rule] == lists_of || seen[rule] == end_of_list ? std::pair{0u, rule}
                                                                   : std::pair{1u, seen[rule]};
    };
    for (std::uint32_t r = 0; r < program.relation_count; ++r) {
        const RelationInfo& relation = program.relations[r];
        if (relation_lists[r] == 0) continue;
        std::uint32_t* const begin = order.data() + relation.first_rule;
        std::sort(begin, begin + relation.rule_count, [&](std::uint32_t a, std::uint32_t b) {
            return rank(a) < rank(b);
        });
    }
    return order;
}

void RuleIndex::read_in(const std::uint32_t* range) {
    const std::uint32_t* from = program_lists_;
    std::uint32_t* to = lists_.data();
    if (filed_as_.empty()) {
        std::copy(from + range[0], from + range[1], to + range[0]);
    } else {
        const std::uint32_t* const filed_as = filed_as_.data();
        // A rule that passes its first test is filed as its head that does, where there are those.
        const std::uint32_t passed_at = filed_as_.size() > program_.rule_count ? program_.rule_count : 0;
        for (std::uint32_t i = range[0]; i < range[1]; ++i) {
            const std::uint32_t rule = from[i];
            to[i] = rule == end_of_list        ? end_of_list
                    : (rule & passed_bit) == 0 ? filed_as[rule]
                                               : filed_as[(rule & ~passed_bit) + passed_at];
        }
    }
    Slot* slots = slots_.data();
    for (const std::uint32_t *slot = program_filled_ + 4 * std::size_t{range[2]},
                             *const end = program_filled_ + 4 * std::size_t{range[3]};
         slot != end;
         slot += 4) {
        slots[slot[0]] = {slot[1], slot[2], heap_.text(slot[3])};
        longest_filed_words_ = std::max(longest_filed_words_, hashed_words(slots[slot[0]].text));
    }
}

}  // namespace talmo
