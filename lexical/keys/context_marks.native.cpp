// The marks of a meaning's context, read from its letter fields only.
#include "engine/machine/machine.h"
#include "engine/text/context.h"

namespace talmo::natives::bvek {

bool context_has_mark(Machine& m, Value* args, std::uint32_t) {
    return text::context_has_mark(m.heap().text_view(args[0]), static_cast<unsigned char>(args[1]));
}

}  // namespace talmo::natives::bvek
