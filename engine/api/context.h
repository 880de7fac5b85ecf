// What the engine's native relations reach through the machine: the open dictionary files.
#pragma once

#include "engine/machine/machine.h"
#include "engine/term_file/term_files.h"

namespace talmo {

struct EngineContext {
    TermFiles files;
};

inline EngineContext& context_of(Machine& machine) { return *static_cast<EngineContext*>(machine.owner); }

}  // namespace talmo
