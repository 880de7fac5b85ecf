// The last item of a list of words, asked of the words before a 的 that may close a relative
// clause: its rules take a call an item, and the verb-phrase module's version walks the list in
// place. The reference build runs the rules themselves.
#include <cstdint>

#include "engine/machine/machine.h"

namespace talmo::natives {

namespace bCEP5 {
bool last(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP5

namespace bCEP0 {

// Words, Item: the last item of the words; none for no words.
bool last(Machine& m, Value* args, std::uint32_t given) { return bCEP5::last(m, args, given); }

}  // namespace bCEP0
}  // namespace talmo::natives
