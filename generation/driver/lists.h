// The list relations of generation: membership, table lookup, enumeration and the split of a list
// before a known tail. Every generation module calls these one copies.
#pragma once

#include "generation/modules.h"

namespace talmo::generation::bCET0 {

/// (Word, Words): Word is an element of Words; one answer.
inline constexpr Relation<In<Text>, In<Strlist>> member{"member", bCET0};
/// (Key, Value, Table): Value of the first row [Key, Value] of Table; one answer.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member_pair{"member", bCET0};
/// (Item, Items): the first element of Items; one answer.
inline constexpr Relation<Out<Synt>, In<SyntList>> member_first{"member", bCET0};
/// (Front, Item, Rest, Whole): Whole is Front, Item, then exactly Rest; the first such Item from
/// the left. With Rest empty, Item is the last element.
inline constexpr Relation<Out<SyntList>, Out<Synt>, In<SyntList>, In<SyntList>> append{"append", bCET0};
/// (Front, Mark, Rest, Whole): Whole is Front, comma(Mark), then exactly Rest.
inline constexpr Relation<Out<SyntList>, Out<Text>, In<SyntList>, In<SyntList>> append_comma{"append", bCET0};
/// (Word, Words): each element of Words in turn.
inline constexpr Relation<Out<Text>, In<Strlist>> member1{"member1", bCET0};
/// (Item, Items): each element of Items in turn.
inline constexpr Relation<Out<Synt>, In<SyntList>> member1_item{"member1", bCET0};
/// (Key, Value, Table): Value of each row [Key, Value] of Table in turn.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member1_pair{"member1", bCET0};

void define_lists();

}  // namespace talmo::generation::bCET0
