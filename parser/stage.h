// The parser as the translation driver sees it.
#pragma once

#include "engine/notation/notation.h"

namespace talmo::parser {

using namespace notation;

/// (Senlist, Tree): one structure for the sentence, always a phrase_list.
inline constexpr Relation<In<Senlist>, Out<Synt>> cep_0{"cep_0"};

void define_rules();

}  // namespace talmo::parser
