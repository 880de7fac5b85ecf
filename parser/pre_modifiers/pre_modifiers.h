// What stands before a head noun in the core grammar: determiners and quantifiers, possessors,
// adjectives, nouns used as attributes, prepositional attributes and relative clauses closed by 的.
#pragma once

#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP1 {

/// (Words): refuses 手持 at the head, or after one adjective.
inline constexpr Relation<In<Senlist>> hold_cons{"hold_cons", bCEP1};

/// (Front, X, Y, Whole): Whole ends with the plain words X, 與 and Y; Front is what stands before
/// them. One answer.
inline constexpr Relation<Out<Senlist>, Out<Text>, Out<Text>, In<Senlist>> append_before_pair{"append",
                                                                                              bCEP1};
/// (Front, X, Whole): Whole ends with the plain word X; Front is what stands before it. One answer.
inline constexpr Relation<Out<Senlist>, Out<Text>, In<Senlist>> append_before_last{"append", bCEP1};

void define_pre_modifiers();

}  // namespace talmo::parser::bCEP1
