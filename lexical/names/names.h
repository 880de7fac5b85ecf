// Personal names: surnames, given names, and the names of 小 and 老.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Word, Classes): records the surname marks of Word from its entry's classes.
inline constexpr Relation<In<Text>, In<ClassL>> ass_surname{"ass_surname", bvek};
/// (Word): Word can be a name.
inline constexpr Relation<In<Text>> is_name{"is_name", bvek};
/// (Keys): the keys begin with a name that the dictionary supports; records their facts.
inline constexpr Relation<In<Strlist>> check_dic_name{"check_dic_name", bvek};

}  // namespace talmo::lexical
