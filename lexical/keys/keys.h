// Keys: the units of segmentation, and the special and quoted keys among them.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Quote, Text, Classes, Idioms): the entry parts of a quoted key; Quote is "\", "'", the double
/// quote, or "" for a name read key by key.
inline constexpr Relation<In<Text>, In<Text>, Out<ClassL>, Out<IdiomL>> handle_quote{"handle_quote", bvek};
/// (Quote, Outer, Context): Outer is "" for "\" and Quote itself otherwise.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> get_quote{"get_quote", bvek};
/// (Keys, Word, Classes, Idioms, Rest): a number word or a key that begins with an ASCII letter.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<ClassL>, Out<IdiomL>, Out<Strlist>> handle_special{
    "handle_special", bvek};

}  // namespace talmo::lexical
