// The modules of generation. A relation that is not global belongs to one of them and lives in
// the namespace of the same name, where the module itself is spelled as in lexical rules:
//
//     namespace talmo::generation::bCET1 {
//     inline constexpr Relation<In<Text>, In<Strlist>> member{"member", bCET1};
//     }
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

namespace talmo::generation {

using namespace notation;

// The generation driver and sentence assembly, statements and questions, subordinate clauses,
// phrase lists, the past conversion and the English verb group.
namespace bCET0 {
inline constexpr Module bCET0{"bCET0"};
}
// Attributes and adjective phrases, adverbial clauses, adverbs and prepositional adverbials.
namespace bCET1 {
inline constexpr Module bCET1{"bCET1"};
}
// Noun phrases and verb phrases in English: articles, number, voice and word order.
namespace bCET2 {
inline constexpr Module bCET2{"bCET2"};
}
// English word forms: the dictionary tests, the choice of meaning, inflection and irregular forms.
namespace bCET3 {
inline constexpr Module bCET3{"bCET3"};
}

}  // namespace talmo::generation
