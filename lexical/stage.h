// Lexical analysis as the translation driver sees it.
#pragma once

#include "engine/notation/notation.h"

namespace talmo::lexical {

using namespace notation;

/// (Source, Senlist, Mode): the sentence's words and their facts, as the parser's input list.
inline constexpr Relation<In<Text>, Out<Senlist>, In<Char>> vek_0{"vek_0"};

void define_rules();

}  // namespace talmo::lexical
