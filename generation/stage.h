// Generation as the translation driver sees it.
#pragma once

#include "engine/notation/notation.h"

namespace talmo::generation {

using namespace notation;

/// (Tree, English): the finished English sentence.
inline constexpr Relation<In<Synt>, Out<Text>> cet_0{"cet_0"};

void define_rules();

}  // namespace talmo::generation
