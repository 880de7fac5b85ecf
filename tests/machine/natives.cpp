#include "engine/machine/machine.h"

namespace talmo::natives::global {

bool cp_count(Machine& machine, Value* args, std::uint32_t) {
    args[0] = machine.choice_points();
    return true;
}

bool framed_by_query(Machine& machine, Value* args, std::uint32_t) {
    Value query[] = {args[0], 0};
    if (!machine.run(machine.find("framed"), query)) return false;
    args[1] = query[1];
    return true;
}

}  // namespace talmo::natives::global
