// The rules of tran_phrase_0 in the order they are tried: noun phrases, clauses, participles and
// infinitives first, then passive verb phrases, then active ones.
#pragma once

#include "generation/global_relations.h"

namespace talmo::generation {

// The active verb phrases, written beside the other verb-phrase rules.
namespace bCET2 {
void add_active_phrases(Rules<tran_phrase_0> rules);
}

// The rules of tran_phrase_0, and those of the noun-phrase relations that they call.
void define_tran_phrase();

}  // namespace talmo::generation
