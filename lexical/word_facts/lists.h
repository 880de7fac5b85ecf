// The list operations of the lexical stage, one relation per element type and direction of use.
// The member copies give at most one answer, the member1 copies every element in turn.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Text, List): Text is an element of List; with Text not given, the first element of List.
inline constexpr Relation<Both<Text>, In<Strlist>> member{"member", bvek};
/// (Key, Value, Table): Value is the second text of the first row of exactly two texts that
/// begins with Key; rows of another length are passed over.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member_row{"member_row", bvek};
/// (Byte, List): Byte is an element of List.
inline constexpr Relation<In<Char>, In<Clist>> member_char{"member_char", bvek};
/// (Number, Meanings, Classes): the meanings of the first class of Classes with that number.
inline constexpr Relation<In<Int>, Out<MeanL>, In<ClassL>> member_class{"member_class", bvek};
/// (Slot, Text, Slots): the text of the first pair of Slots with that slot number.
inline constexpr Relation<In<Int>, Out<Text>, In<Perl>> member_per{"member_per", bvek};
/// (Pair, Table): Table holds a list equal to Pair, text for text.
inline constexpr Relation<In<Strlist>, In<Strllist>> member_strlist{"member_strlist", bvek};

/// (Text, List): each element of List in turn.
inline constexpr Relation<Out<Text>, In<Strlist>> member1{"member1", bvek};
/// (Class, Classes): each class of Classes in turn.
inline constexpr Relation<Out<Classs>, In<ClassL>> member1_class{"member1_class", bvek};
/// (Idiom, Idioms): each idiom of Idioms in turn.
inline constexpr Relation<Out<Idiom>, In<IdiomL>> member1_idiom{"member1_idiom", bvek};
/// (Meaning, Meanings): each meaning of Meanings in turn.
inline constexpr Relation<Out<Mean>, In<MeanL>> member1_mean{"member1_mean", bvek};
/// (Alternative, Alternatives): each segmentation of a multi item in turn.
inline constexpr Relation<Out<Senlist>, In<Multilist>> member1_senlist{"member1_senlist", bvek};

/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<Strlist>, In<Strlist>, Out<Strlist>> append{"append", bvek};
/// (Front, Rest, Whole): Whole begins with the texts of Front, and Rest is what follows them.
inline constexpr Relation<In<Strlist>, Out<Strlist>, In<Strlist>> append_split{"append_split", bvek};
/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<ClassL>, In<ClassL>, Out<ClassL>> append_class{"append_class", bvek};
/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<IdiomL>, In<IdiomL>, Out<IdiomL>> append_idiom{"append_idiom", bvek};
/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> append_senlist{"append_senlist", bvek};

void define_lists();

}  // namespace talmo::lexical
