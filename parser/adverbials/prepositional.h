// Prepositions of a kind, the tests around prepositional and date adverbials, and the
// prepositional and time phrases that may stand before a verb phrase. Their relations are
// global (parser/global_relations.h).
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP6 {

void define_typed_prepositions();
void define_prepositional_phrases();

}  // namespace talmo::parser::bCEP6
