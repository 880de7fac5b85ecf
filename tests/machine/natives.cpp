#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool cp_count(Machine& machine, Value* args, std::uint32_t) {
    args[0] = machine.choice_points();
    return true;
}

}  // namespace talmo::natives::global
