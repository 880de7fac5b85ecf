// The context recorded with each meaning of a word: the meaning's own, unless a placeholder of
// the English gave one. Asked for every meaning of every word read; its rules take a call, a head
// match and an exit for the one answer, which this gives in place. The reference build runs the
// rules themselves.
#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// Context, Override, Out: the override where there is one, else the context.
bool form_context(Machine& m, Value* args, std::uint32_t) {
    args[2] = m.heap().text(args[1])[0] == '\0' ? args[0] : args[1];
    return true;
}

}  // namespace talmo::natives::bvek
