// The compiled program: constant data that talmo-rules generates and the machine runs.
//
// Code is an array of 32-bit words. An instruction is its opcode followed by its operands. A
// value operand with the top bit clear names a frame slot; with the top bit set, it indexes the
// literal table (integers, chars and constant handles). A slot operand names a frame slot; the
// slot `discard` throws an output away.
//
// A rule is a head and a body. The head is a run of pure tests on the inputs that ends with
// HEAD_END: the machine runs it before it enters the body, so a rule whose head fails costs no
// frame of work.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/model/fact_kinds.h"
#include "engine/model/types.h"
#include "engine/model/value.h"

namespace talmo {

class Machine;

// A relation written in C++: args holds every argument, the given ones filled in (bit i of given
// set for argument i); it writes the produced ones and says whether it succeeded.
using NativeFn = bool (*)(Machine& machine, Value* args, std::uint32_t given);

inline constexpr std::uint32_t literal_bit = 0x80000000u;
inline constexpr std::uint32_t discard = 0xFFFFFFFFu;
inline constexpr std::uint32_t frame_header = 5;  // caller, return pc, cut barrier, relation, rule

// op_match_cell to op_eq_text_words are written by the machine alone, into its own copy of the
// heads, in place of the shapes of op_match and op_eq_text_literal that nearly every head is made
// of; their source is always a slot, and a literal text stands in them as itself (not as an
// operand), its last word with the mask that ends at its NUL. Their slots are never `discard`: a
// part thrown away goes to a spare slot past the frame's own.
enum Op : std::uint32_t {
    op_head_end,          //
    op_match,             // alt, arity, src(V), dst(S) x arity
    op_eq_int,            // a(V), b(V)          integers and chars
    op_ne_int,            // a(V), b(V)
    op_eq_text,           // a(V), b(V)
    op_ne_text,           // a(V), b(V)
    op_eq_text_literal,   // a(V), literal text(V), words: compared a word at a time
    op_ne_text_literal,   // a(V), literal text(V), words
    op_eq_real,           // a(V), b(V)
    op_ne_real,           // a(V), b(V)
    op_eq_term,           // type, a(V), b(V)
    op_ne_term,           // type, a(V), b(V)
    op_compare,           // kind (0 int, 1 real), CompareOp, a(V), b(V)
    op_move,              // dst(S), src(V)
    op_arith,             // ArithOp, dst(S), a(V), b(V)
    op_match_cell,        // alt, src(S), first(S), second(S): a match of two parts
    op_match_one,         // alt, src(S), only(S): a match of one part
    op_match_cell_one,    // alt, src(S), first(S), second(S), alt, only(S): then first's only part
    op_eq_text_word,      // a(S), literal text, its word, mask: a literal of one word
    op_eq_text_words,     // a(S), literal text, its words x 2, mask: a literal of two
    op_build,             // dst(S), alt, arity, arg(V) x arity
    op_call,              // relation, arg x arity: V for given arguments, S for produced ones
    op_native,            // relation, given mask, arg x arity
    op_exit,              //
    op_commit,            //
    op_fail,              //
    op_mark,              // dst(S)
    op_cut,               // mark(V)
    op_abort,             // mark(V)
    op_not_begin,         // slot(S), pc after the negation
    op_not_end,           // slot(S)
    op_collect_begin,     // slot(S), pc of the matching op_collect_end
    op_collect_add,       // type, value(V)
    op_collect_end,       // type, dst(S)
    op_fact_read,         // kind, given mask, arg x arity: V for given arguments, S for produced ones
    op_fact_remove,       // kind, given mask, arg x arity
    op_fact_add,          // kind, place (AddedAt), arg(V) x arity
    op_fact_remove_kind,  // kind
    op_fact_clear,        // section
    op_each,              // dst(S), list(V): each element of the list in turn
    // Written by the machine alone, into its own copy of the code, over a call it has made once:
    // the call's arguments sorted out in a table of its own (see Machine).
    op_call_sorted,    // call in that table, arg x arity (as op_call)
    op_call_quick,     // as op_call_sorted, of a relation with a C++ version for the usual call
    op_native_sorted,  // call in that table, given mask, arg x arity (as op_native)
    // And over an op_not_begin it has run once, by what the negation holds: one fact read, one
    // call to C++ (sorted as above), or anything else.
    op_not_read,     // as op_not_begin
    op_not_native,   // as op_not_begin
    op_not_general,  // as op_not_begin
    // In the machine's copy of the heads: a HEAD_END whose body begins with a read of words.
    op_head_end_reading,
    // And the word before the first head, where the end of every list of candidates leads.
    op_candidates_end,
    // Over an op_native of more arguments than a sorted call copies (native_call_arguments).
    op_native_wide,  // as op_native
    // In the machine's copy of the heads, in place of two matches of the same shape one after
    // the other, the second taking the second part of the first (a list of two elements or more):
    op_match_cells,      // alt, src(S), first(S), second(S), alt, first(S), second(S)
    op_match_cell_ones,  // alt, src(S), first(S), second(S), alt, only(S), then as many again
    // And in the bodies, over an op_match that has run once: of two parts or one, from a slot, with
    // none thrown away; or any other.
    op_match_pair,     // as op_match
    op_match_single,   // as op_match
    op_match_general,  // as op_match
    // Over an op_native whose call has one given argument in a slot, as most have.
    op_native_one,  // as op_native_sorted
    // Over an op_call_quick whose call has one given argument, in a slot.
    op_call_quick_one,  // as op_call_quick
    // In the machine's copy of the heads, in place of the head of a rule whose body begins with a
    // read of one constant word: a word without facts of the kind passes the rule over untried.
    op_head_lacking,  // kind and the filter word of the place, place of the word in the word filter, the head
    // Over an op_native whose call has one given argument in a slot, the others literals, and
    // produces nothing that the rule keeps: a test, most often, laid out in place, needing no
    // table (Machine::place_native_call).
    op_native_test,  // relation and layout, given mask, the arguments handed over
    // In the machine's copy of the heads: a HEAD_END whose body begins with a call to C++.
    op_head_end_testing,
    // In the machine's copy of the heads: a HEAD_END whose body begins with a mark, which it makes
    // itself; the body it names begins after the mark, whose slot is the word before it.
    op_head_end_mark,
    // In the machine's copy of the heads: a HEAD_END whose body begins with a mark and then a
    // call to C++, which it runs as op_head_end_testing does before making the mark.
    op_head_end_mark_testing,
    // In the machine's copy of the heads: a HEAD_END whose body is its exit alone.
    op_head_end_exit,
    // In the bodies, over an op_match of two parts from a slot, none thrown away, that a match of
    // one part from a slot follows, none thrown away: both, one after the other.
    op_match_pair_single,  // as op_match, then the match that follows
    // Over an op_not_begin of any other form whose inner goal begins with its mark: both.
    op_not_general_marked,  // as op_not_begin, then the mark
    // In the machine's copy of the heads, in place of two moves one after the other.
    op_moves,  // dst(S), src(V), dst(S), src(V)
    // And in place of two matches of two parts from slots, of which neither takes the other's parts.
    op_match_cell_cell,  // alt, src(S), first(S), second(S), then as many again
    // In the bodies, over an op_match_pair_single that a test of a literal text follows (a list
    // that begins with a given word, [single("在") | Rest]): all three.
    op_match_pair_single_text,  // as op_match_pair_single, then the op_eq_text_literal
    // In the machine's copy of the heads: a HEAD_END whose body begins with a mark and then a
    // test that holds for every call that reaches it so. It makes the mark, whose slot is its
    // word after the HEAD_END's own, and the body it names begins after the test.
    op_head_end_mark_past,
    // In the machine's copy of the heads: a HEAD_END whose body begins with a call, and the same
    // once that call has taken its form at its first run, which it then goes to straight away.
    op_head_end_calling,
    op_head_end_call_sorted,
    op_head_end_call_quick_one,
    // In the machine's copy of the heads, in place of the moves that end a head whose body is its
    // exit alone: the moves, then that head's end, without a dispatch between them.
    op_moves_exit,  // as op_moves
    op_move_exit,   // as op_move
    // And in place of three matches of the shape of op_match_cells or op_match_cell_ones, each
    // after the first taking the second part of the one before (a list of three elements or more).
    op_match_cells3,      // as op_match_cells, then alt, first(S), second(S)
    op_match_cell_ones3,  // as op_match_cell_ones, then alt, first(S), second(S), alt, only(S)
    op_count
};

// Where op_fact_add puts its fact: at the end or at the front, and the same unless a fact equal to
// it in every argument is there already, which then adds nothing.
enum AddedAt : std::uint32_t {
    added_last = 0,
    added_first = 1,
    added_last_if_new = 2,
    added_first_if_new = 3
};

// match to eq_text_words: the pure instructions, which a rule head is made of.
inline constexpr bool is_pure_op(std::uint32_t op) { return op >= op_match && op <= op_eq_text_words; }

// The operands of each pure instruction, by operation; a match's depend on its arity, marked
// `pure_operands_by_arity`; 0 for any other instruction. Walks over rule heads run through every
// head when the machine starts, and a table costs them no jump to guess.
inline constexpr std::uint8_t pure_operands_by_arity = 0xFF;
inline constexpr auto pure_operand_counts = [] {
    std::array<std::uint8_t, op_count> counts{};
    for (std::uint32_t op : {op_match, op_match_pair, op_match_single, op_match_general})
        counts[op] = pure_operands_by_arity;
    for (std::uint32_t op : {op_eq_int, op_ne_int, op_eq_text, op_ne_text, op_eq_real, op_ne_real, op_move})
        counts[op] = 2;
    for (std::uint32_t op : {op_eq_text_literal, op_ne_text_literal, op_eq_term, op_ne_term, op_match_one})
        counts[op] = 3;
    for (std::uint32_t op : {op_compare, op_arith, op_match_cell, op_eq_text_word}) counts[op] = 4;
    counts[op_eq_text_words] = 5;
    counts[op_match_cell_one] = 6;
    counts[op_match_cells] = 7;
    counts[op_match_cell_ones] = 11;
    counts[op_match_cells3] = 10;
    counts[op_match_cell_ones3] = 16;
    return counts;
}();

// The operands of the pure instruction at pc, for walks over rule heads; 0 for any other.
inline std::uint32_t pure_operand_count(const std::uint32_t* code, std::uint32_t pc) {
    const std::uint32_t op = code[pc];
    if (op >= op_count) return 0;
    const std::uint32_t count = pure_operand_counts[op];
    return count != pure_operands_by_arity ? count : 2 + code[pc + 2] + 1;
}

// The words of the instruction at pc, operands included, in code as the rule compiler writes it;
// `arity` gives a relation's number of arguments.
template <class Arity>
std::uint32_t instruction_words(const std::uint32_t* code, std::size_t pc, Arity arity) {
    const std::uint32_t op = code[pc];
    if (is_pure_op(op)) return 1 + pure_operand_count(code, static_cast<std::uint32_t>(pc));
    switch (op) {
        case op_not_begin:
        case op_collect_begin:
        case op_collect_add:
        case op_collect_end:
        case op_each:
            return 3;
        case op_build:
            return 4 + code[pc + 3];
        case op_call:
            return 2 + arity(code[pc + 1]);
        case op_native:
            return 3 + arity(code[pc + 1]);
        case op_mark:
        case op_cut:
        case op_abort:
        case op_not_end:
        case op_fact_remove_kind:
        case op_fact_clear:
            return 2;
        case op_fact_read:
        case op_fact_remove:
        case op_fact_add:
            return 3 + fact_kind_info(static_cast<FactKind>(code[pc + 1])).arity;
        default:
            return 1;
    }
}

struct RelationInfo {
    const char* name;
    const char* module;
    std::uint32_t arity;
    std::uint32_t given_mask;   // bit i: argument i is given at every call
    std::uint32_t frame_slots;  // slots of the largest rule
    std::uint32_t first_rule;
    std::uint32_t rule_count;
    std::int32_t native;  // index into natives, or -1
    // A C++ version for the usual call, index into natives, or -1: it gives the call's one
    // answer, or declines and leaves the call to the rules.
    std::int32_t quick;
    const TypeId* types;  // arity entries
};

struct RuleInfo {
    std::uint32_t relation;
    std::uint32_t head;  // code offset of the head; the body follows its HEAD_END
    // Where the rule's name and the name of its source file begin in Program::rule_texts: offsets
    // rather than addresses, which the loader would have to fix up in every process that starts.
    std::uint32_t name;
    std::uint32_t file;
    std::uint32_t line;
};

struct Program {
    const std::uint32_t* constants;  // the constant area, beginning with constant_area_header
    std::uint32_t constant_words;
    const Value* literals;
    const std::uint32_t* code;
    std::uint32_t code_words;
    const RelationInfo* relations;
    std::uint32_t relation_count;
    const RuleInfo* rules;
    std::uint32_t rule_count;
    const NativeFn* natives;
    std::uint32_t native_count;
    // The rule index as worked out when the program was made (RuleIndex::plan), or none, and then
    // a machine works it out itself, relation by relation, as calls come.
    const std::uint32_t* index = nullptr;
    std::uint32_t index_words = 0;
    const char* rule_texts = nullptr;  // the names of RuleInfo, each ending in a NUL

    const char* rule_name(std::uint32_t rule) const { return rule_texts + rules[rule].name; }
    const char* rule_file(std::uint32_t rule) const { return rule_texts + rules[rule].file; }

    // The relation of that name (and flow, for a relation with two: "name/io"), or -1.
    std::int32_t find(std::string_view name) const;
};

}  // namespace talmo
