// Word facts: what the dictionary says about each word, recorded for the later stages.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Keys): refuses 小房型, so that it is not read as a name.
inline constexpr Relation<In<Strlist>> xiaofang_cong{"xiaofang_cong", bvek};
/// (Word): removes Word's first noun reading, if it has one.
inline constexpr Relation<In<Text>> del_noun_mean{"del_noun_mean", bvek};

}  // namespace talmo::lexical
