// Sentence formation: the word list becomes the parser's input list, with alternative
// segmentations side by side.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (N, Words, Sen): the parser's input list for the words; N is the count that most rules raise by
/// one for the step they take.
inline constexpr Relation<Out<Int>, In<Strlist>, Out<Senlist>> form_sentence{"form_sentence", bvek};

/// (N, Words, Sen): each word an item by itself, with no join and no alternative; N the count.
inline constexpr Relation<Out<Int>, In<Strlist>, Out<Senlist>> items_of_words{"items_of_words", bvek};
/// (Word, Words, Rest, Kind, Parts): the next element of the words: the first three joined, else
/// the first two, else the first word, whichever is a recorded word first; Kind is the kind of its
/// first is_word fact, Parts the words taken and Rest the words after them.
inline constexpr Relation<Out<Text>, In<Strlist>, Out<Strlist>, Out<Int>, Out<Strlist>> form_word{"form_word",
                                                                                                  bvek};
/// (N, Word, Rest, Kind, Parts, Sen): the parser's input list for the words, given the next word
/// as form_word forms it: a word that gives way as its parts, or the item of the word, and the
/// words after it.
inline constexpr Relation<Out<Int>, In<Text>, In<Strlist>, In<Int>, In<Strlist>, Out<Senlist>> form_from_word{
    "form_from_word", bvek};
/// (Kind, Word, Parts, Item): the item of an element: the word alone, or for kind 1 the word and
/// each split of its parts into recorded words, as alternatives.
inline constexpr Relation<In<Int>, In<Text>, In<Strlist>, Out<Sen>> form_sentence_c{"form_sentence_c", bvek};
/// (Piece, Words): the last piece of a word that gives way reads on with the words after the
/// word: 殺 with 了 or with an object, 這兒 with a verb.
inline constexpr Relation<In<Text>, In<Strlist>> parts_read_on{"parts_read_on", bvek};
/// (Piece, Words): where its word opens on a pronoun that its English does not name, the last
/// piece reads on with the words after the word as a verb whose subject the pronoun is: 殺 with
/// an object before what is said of the clause, or with 的 and a person.
inline constexpr Relation<In<Text>, In<Strlist>> subject_reads_on{"subject_reads_on", bvek};
/// (Word): the word wants a predicate after it, so that no tag follows it: an adverb of degree
/// (很, 太), an adverb that stays with the verb (都, 不) or an auxiliary, and no verb.
inline constexpr Relation<In<Text>> wants_a_predicate{"wants_a_predicate", bvek};
/// (Word): the word's English names the pronoun that the word opens on: 我司 "our company".
inline constexpr Relation<In<Text>> names_its_pronoun{"names_its_pronoun", bvek};
/// (Words): the words after an object end its clause or go on with a preposition.
inline constexpr Relation<In<Strlist>> object_ends{"object_ends", bvek};
/// (N, Words, Sen): the parser's input list for the words after a subject, such as a name that
/// sentence formation joins: a verb and 吧 that give way (走吧, 來吧) are their parts there, which
/// are said of the subject (小明走吧 "Xiao Ming goes"); the other words as form_sentence has them.
inline constexpr Relation<Out<Int>, In<Strlist>, Out<Senlist>> form_after_subject{"form_after_subject", bvek};
/// (Word, Joined, Words, Rest): Word joined, one blank apart, with the words after it whose noun
/// English is the word itself; the facts of every join are recorded. Rest is the words after them.
inline constexpr Relation<In<Text>, Out<Text>, In<Strlist>, Out<Strlist>> get_special_word{"get_special_word",
                                                                                           bvek};

// The groups of form_sentence, in the order they are tried.
void add_special_sequences_1(Rules<form_sentence> rules);  // the first special word sequences
void add_special_sequences_2(Rules<form_sentence> rules);  // the second special word sequences
void define_form_sentence();
/// The day words and parts of the day that the second special sequences join (day_and_part_of_day).
void define_days_and_parts_of_day();

}  // namespace talmo::lexical
