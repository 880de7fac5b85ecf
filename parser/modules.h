// The modules of the parser. A relation that is not global belongs to one of them and lives in
// the namespace of the same name, where the module itself is spelled as in lexical rules:
//
//     namespace talmo::parser::bCEP4 {
//     inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP4};
//     }
//
// Several modules have a relation of one name (vp_begin, rid_of_er, append), each with rules of
// its own; the namespaces keep them apart.
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

namespace talmo::parser {

using namespace notation;

// The driver, its three stages and its word-list primitives; the whole-sentence patterns and
// their questions; the verb-phrase and noun-phrase grammar; verb complements and clause support.
namespace bCEP0 {
inline constexpr Module bCEP0{"bCEP0"};
}
// Noun pre-modifiers, relative and embedded object clauses, and runs of adverbs.
namespace bCEP1 {
inline constexpr Module bCEP1{"bCEP1"};
}
// The phrase-by-phrase fallback patterns.
namespace bCEP2 {
inline constexpr Module bCEP2{"bCEP2"};
}
// Adverbial phrases and clauses at the head of a sentence.
namespace bCEP3 {
inline constexpr Module bCEP3{"bCEP3"};
}
// Noun phrases by role, attributive modifiers and the choice of relative construction.
namespace bCEP4 {
inline constexpr Module bCEP4{"bCEP4"};
}
// The entry of the verb phrase, its constraints, and the adverbials after the verb.
namespace bCEP5 {
inline constexpr Module bCEP5{"bCEP5"};
}
// Word recognisers, particle removal, adverbials before the verb and the adverbial phrase
// patterns.
namespace bCEP6 {
inline constexpr Module bCEP6{"bCEP6"};
}
// Coordinated noun phrases, adjectives, predicatives, prepositions and the meaning constraints.
namespace bCEP7 {
inline constexpr Module bCEP7{"bCEP7"};
}
// The sentence corpus: fixed patterns with their English templates.
namespace bCEP8 {
inline constexpr Module bCEP8{"bCEP8"};
}

}  // namespace talmo::parser
