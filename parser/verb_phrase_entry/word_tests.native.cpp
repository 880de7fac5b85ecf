// The list of words that a dictionary record gives a word for a letter (the verbs a noun may be
// the subject of, the subjects a verb refuses), asked of nearly every subject and verb: most words
// have no record with the letter, and then the list is empty. That case is settled here with the
// one feature test the rules make first; a word with the letter is left to the rules. The
// reference build runs the rules themselves, as does a program whose feature test has rules of
// its own.
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool replaced_by_dic_0(Machine& m, Value* args, std::uint32_t given);

// Word, Category, Letter, List: the empty list where no entry of the word in the category has the
// letter, found with the feature test's reads.
bool get_cons_list_0_quick(Machine& m, Value* args, std::uint32_t) {
    Value test[4] = {args[1], args[0], args[2], nil_value};
    if (replaced_by_dic_0(m, test, 0b1111)) return false;
    args[3] = nil_value;
    return true;
}

}  // namespace talmo::natives::global
