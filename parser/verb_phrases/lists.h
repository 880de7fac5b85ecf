// List and structure operations of the verb-phrase module.
#pragma once

#include "parser/modules.h"

namespace talmo::parser::bCEP5 {

/// (Key, Value, Table): Value of the first row [Key, Value] of Table; one answer.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member_list{"member_list", bCEP5};
/// (Text, Byte): each byte of Text in turn, from the first.
inline constexpr Relation<In<Text>, Out<Char>> search_char{"search_char", bCEP5};

void define_list_operations();

}  // namespace talmo::parser::bCEP5

namespace talmo::parser::bCEP0 {

/// (VPs, SubjectHead, Role, Words, Rest): the chain of further verb phrases of one subject after
/// its first verb phrase: comma, conjunction and verb-phrase items; [] where the chain ends.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_vp_list0{
    "get_vp_list0", bCEP0};
/// (VPs, SubjectHead, Role, Words, Rest): further verb phrases after commas, each perhaps with a
/// conjunction; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_vp_list0_c{
    "get_vp_list0_c", bCEP0};
/// (VPs, SubjectHead, Role, Words, Rest): further verb phrases closed by one joined with 以及; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_vp_list0_c1{
    "get_vp_list0_c1", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Items, SubjectHead, Role, Words, Rest): a comma, a verb phrase, a comma, 以及 and a last verb
/// phrase; [] with the words unchanged last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_vp_list_c0{
    "ph_vp_list_c0", bCEP0};
/// (Items, SubjectHead, Role, Words, Rest): one further verb phrase after a comma, as
/// [comma(","), VP]; [] with the words unchanged last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_vp_list_c{
    "ph_vp_list_c", bCEP0};

}  // namespace talmo::parser::bCEP0
