// Sentence formation: the word list becomes the parser's input list, with alternative
// segmentations side by side.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (N, Words, Sen): the parser's input list for the words; N is the count that most rules raise by
/// one for the step they take.
inline constexpr Relation<Out<Int>, In<Strlist>, Out<Senlist>> form_sentence{"form_sentence", bvek};

// The groups of form_sentence, in the order they are tried.
void add_special_sequences_1(Rules<form_sentence> rules);  // the first special word sequences
void add_special_sequences_2(Rules<form_sentence> rules);  // the second special word sequences
void define_form_sentence();

}  // namespace talmo::lexical
