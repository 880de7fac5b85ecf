// The attributes before a head noun in the phrase-by-phrase analysis: determiners, 的-phrases,
// prepositional attributes, relative clauses, participles and ordinals.
#pragma once

#include "parser/clauses/support.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

void define_noun_attributes();

}  // namespace talmo::parser::bCEP0
