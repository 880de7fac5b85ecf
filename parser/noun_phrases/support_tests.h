// Tests on the words around noun-phrase sequences.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP7 {

/// (Words): the words do not begin with a surname (a void word with the letter N).
inline constexpr Relation<In<Senlist>> surname_cons{"surname_cons", bCEP7};

}  // namespace talmo::parser::bCEP7
