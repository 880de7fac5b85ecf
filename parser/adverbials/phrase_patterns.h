// The adverbial phrase patterns: the prepositional and clausal phrases that may open a verb
// phrase.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP6 {

using namespace notation;

/// (Advs, Words, Rest): the prepositional and clausal adverbial phrases at the head of Words as
/// advs(List); several answers; fails when no pattern applies.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_adv_phs1{"get_adv_phs1", bCEP6};

}  // namespace talmo::parser::bCEP6
