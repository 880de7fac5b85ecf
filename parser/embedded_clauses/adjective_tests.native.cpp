// The test of a true adjective, asked of many a word of an attribute or an object: whether an
// ASCII word is its own adjective, or a word is an adjective that change_adj does not make an
// attribute noun. Its rules take a frame, a choice point and a negation for three reads at most.
// The reference build runs the rules.
#include <array>
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

// Word: with the reads of the rules, in their order: the adjective read of an ASCII word with both
// its arguments given, then that of the word alone, and the change_adj read only for a word with
// an adjective reading.
bool real_adj_0(Machine& m, Value* args, std::uint32_t) {
    FactStore& facts = m.facts();
    const char* word = m.heap().text(args[0]);
    const auto first = static_cast<unsigned char>(word[0]);
    facts.note_read(f_is_adjective);
    if (!facts.has_word(f_is_adjective, word)) return false;
    if (first != 0 && first < 0x80) {
        const std::array<Value, 2> given = {args[0], args[0]};
        std::array<Value, 2> answer{};
        FactStore::CursorId cursor = FactStore::no_cursor;
        const bool own = facts.first_answer(f_is_adjective, 0b11u, given, answer, false, 0, cursor);
        if (cursor != FactStore::no_cursor) facts.close(cursor);
        if (own) return true;
    }
    facts.note_read(f_change_adj);
    return !facts.has_word(f_change_adj, word);
}

}  // namespace talmo::natives::global
