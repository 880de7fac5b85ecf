// English inflection in the lexical stage: plurals, comparatives and -ly adverbs of dictionary
// meanings, with the irregular forms that a word's own facts supply.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Form, Word, English, Result): English in the form "ly", "plural" or "compare", consulting the
/// facts of the Chinese Word; any other form, or one that cannot be made, gives English itself.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> change_form{"change_form", bvek};
/// (Word, English, Result): the adverb: happy gives happily.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> change_form_ly{"change_form_ly", bvek};
/// (Word, English, Result): the plural; fails for a text without any token.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> change_form_plural{"change_form_plural", bvek};
/// (Word, English, Result): the comparative: larger, easier, more beautiful.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> change_form_compare{"change_form_compare", bvek};

}  // namespace talmo::lexical
