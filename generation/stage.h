// Generation as the translation driver sees it.
#pragma once

#include "engine/notation/notation.h"
#include "generation/modules.h"

namespace talmo::generation {

using namespace notation;

/// (Tree, English): the finished English sentence.
inline constexpr Relation<In<Synt>, Out<Text>> cet_0{"cet_0"};

namespace bCET0 {
/// (Tree, English): the finished sentence of a phrase_list of one-word leaves, each word in the
/// English of any of its readings, as a word read in a class it lacks has it; a word that has none
/// is left out. Fails when no word has English; the per-sentence facts are emptied either way.
inline constexpr Relation<In<Synt>, Out<Text>> each_word_in_english{"each_word_in_english", bCET0};
}  // namespace bCET0

void define_rules();

}  // namespace talmo::generation
