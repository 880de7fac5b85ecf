// List and structure operations of the verb-phrase module.
#pragma once

#include "parser/modules.h"

namespace talmo::parser::bCEP5 {

/// (Key, Value, Table): Value of the first row [Key, Value] of Table; one answer.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member_list{"member_list", bCEP5};
/// (Text, Byte): each byte of Text in turn, from the first.
inline constexpr Relation<In<Text>, Out<Char>> search_char{"search_char", bCEP5};

}  // namespace talmo::parser::bCEP5
