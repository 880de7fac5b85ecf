// The lexical stage's module: every relation of lexical analysis and sentence formation that is
// not global belongs to it.
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

namespace talmo::lexical {

using namespace notation;

inline constexpr Module bvek{"bvek"};

}  // namespace talmo::lexical
