// The parser as the translation driver sees it.
#pragma once

#include "engine/notation/notation.h"
#include "parser/modules.h"

namespace talmo::parser {

using namespace notation;

/// (Senlist, Tree): one structure for the sentence, always a phrase_list.
inline constexpr Relation<In<Senlist>, Out<Synt>> cep_0{"cep_0"};

namespace bCEP0 {
/// (Senlist, Tree): each word by itself, the phrase_list of the one-word leaves of the
/// word-by-word pass, within that pass's bound on work.
inline constexpr Relation<In<Senlist>, Out<Synt>> each_word{"each_word", bCEP0};
}  // namespace bCEP0

void define_rules();

}  // namespace talmo::parser
