// The user dictionary's entry of a word is looked up at every word of a sentence, and most often
// no user dictionary is open: the rules then find no index to read and give no entry. This says
// so in C++, with that one read; with a user dictionary open the rules look the word up. The
// reference build runs the rules alone.
#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// Word, Classes, Idioms: two empty lists where no user dictionary is open; declines otherwise.
bool lookupuserdic_quick(Machine& m, Value* args, std::uint32_t) {
    FactStore& facts = m.facts();
    if (facts.count(f_bt1) != 0) return false;
    facts.note_read(f_bt1);
    args[1] = nil_value;
    args[2] = nil_value;
    return true;
}

}  // namespace talmo::natives::bvek
