// The C++ versions that stand in for rules in the normal build, as the compiler knows them.
#pragma once

#include <string>
#include <vector>

#include "engine/model/types.h"
#include "engine/notation/description.h"

namespace talmo::compiler {

// A C++ version of one relation, talmo::natives::<module>::<name> when it replaces the rules and
// <name>_quick when it answers first, written against the relation's rules as they are here. It
// stands in only for those rules, in that file, and only where their group names it.
struct KnownStandIn {
    const char* name;
    const char* module;
    std::vector<TypeId> types;
    const char* file;                // where its rules are written, from the root
    std::vector<std::string> rules;  // their names, in order
    notation::StandIn kind;
};

// The engine's own, listed in stand_ins.cpp.
const std::vector<KnownStandIn>& engine_stand_ins();

}  // namespace talmo::compiler
