// A compound term made in working memory from its alternative and its arguments, for tests that
// build the terms a relation is called with.
#pragma once

#include <initializer_list>

#include "engine/machine/working_memory.h"

namespace talmo::testing {

inline Value compound_in(WorkingMemory& memory, Value alternative, std::initializer_list<Value> args) {
    const Value term = memory.new_compound(alternative, static_cast<int>(args.size()));
    int i = 1;
    for (Value arg : args) memory.words(term)[i++] = arg;
    return term;
}

}  // namespace talmo::testing
