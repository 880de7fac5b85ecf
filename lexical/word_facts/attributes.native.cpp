// The attribute test of a noun, asked of every noun the lexical stage records: whether it has no
// adjective reading of its own. Two reads settle it; the rules take a frame, a negation and a
// choice point over the adjective readings for them. The reference build runs the rules.
#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// Word: holds unless the word is an adjective with no change_adj fact, with the reads of the rule
// (the change_adj read only for a word that has an adjective reading).
bool add_adj_cons(Machine& m, Value* args, std::uint32_t) {
    FactStore& facts = m.facts();
    const char* word = m.heap().text(args[0]);
    facts.note_read(f_is_adjective);
    if (!facts.has_word(f_is_adjective, word)) return true;
    facts.note_read(f_change_adj);
    return facts.has_word(f_change_adj, word);
}

}  // namespace talmo::natives::bvek
