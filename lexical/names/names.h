// Personal names: surnames, given names, transliterated names, and the names of 小 and 老.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Word, Classes): records the surname marks of Word from its entry's classes.
inline constexpr Relation<In<Text>, In<ClassL>> ass_surname{"ass_surname", bvek};
/// (Word): Word can be a name.
inline constexpr Relation<In<Text>> is_name{"is_name", bvek};
/// (Keys): the keys begin with a name that the dictionary supports; records their facts.
inline constexpr Relation<In<Strlist>> check_dic_name{"check_dic_name", bvek};

/// (Items): the name pass: records the personal names of the input list as nouns.
inline constexpr Relation<In<Senlist>> handle_surname{"handle_surname", bvek};
/// (Idioms, First, Key): refuses a Key that an idiom of First completes.
inline constexpr Relation<In<IdiomL>, In<Text>, In<Text>> idiom_cons{"idiom_cons", bvek};
/// (SoFar, Text, English): SoFar followed by "-" and the name reading of each key of Text.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> get_rest_name{"get_rest_name", bvek};
/// (Name): one character, a name syllable, or 小明.
inline constexpr Relation<In<Text>> is_single{"is_single", bvek};
/// (Word): a marked surname, or one of 歐陽 司馬 上官 公孫 曾.
inline constexpr Relation<In<Text>> is_surname{"is_surname", bvek};
/// (Char): Char may stand in a given name.
inline constexpr Relation<In<Text>> name_constraint{"name_constraint", bvek};

void define_names();

}  // namespace talmo::lexical
