// Segmentation: the key list becomes the word list, one settled word at a time, with the
// dictionary's facts recorded for every word.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Keys, Previous, Words): the words of the keys; Previous is the word settled just before them.
inline constexpr Relation<In<Strlist>, In<Text>, Out<Strlist>> lexical{"lexical", bvek};
/// (Previous, Keys, Out): the keys without a verb repetition such as the 一看 of 看一看.
inline constexpr Relation<In<Text>, In<Strlist>, Out<Strlist>> rid_of_repeat{"rid_of_repeat", bvek};

/// (Word, Classes, Idioms): the entry of Word, the user dictionary's classes in front.
inline constexpr Relation<In<Text>, Out<ClassL>, Out<IdiomL>> lookupdic{"lookupdic", bvek};
/// (Quote, Word, Keys, Classes, Idioms, Extension, Rest): the longest idiom of the entry that the
/// keys match: Word + Extension is the word, Rest the keys after it. Given Extension and Rest, a
/// test of exactly that reading.
inline constexpr Relation<In<Text>, In<Text>, In<Strlist>, In<ClassL>, In<IdiomL>, Both<Text>, Both<Strlist>>
    handle_word{"handle_word", bvek};
/// (Previous, Word, Out): adjusts the facts of the pair Previous, Word; Out is Word.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> limit_word{"limit_word", bvek};

void define_segmentation();

}  // namespace talmo::lexical
