// Nouns as attributes: the post-pass over the parser's input list records which nouns modify the
// word after them, and gives them adjective readings.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Sentence): records the attribute pairs of the input list.
inline constexpr Relation<In<Senlist>> lexical1{"lexical1", bvek};
/// (Word, Sentence, Rest): the first word of Sentence, of each alternative segmentation in turn.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_word{"get_word", bvek};

/// (Noun, Next): Next may take Noun as its attribute; one answer per reason.
inline constexpr Relation<In<Text>, In<Text>> noun_or_adj{"noun_or_adj", bvek};
/// (Word): the word's noun letters hold n, m or l.
inline constexpr Relation<In<Text>> property_nml{"property_nml", bvek};
/// (Words, Adjective): the words begin with an adjective before a noun, directly or with 的.
inline constexpr Relation<In<Senlist>, Out<Text>> match_adj_noun{"match_adj_noun", bvek};
/// (English, Features): the letters of a noun's attribute reading: "cb" for a number, else "b".
inline constexpr Relation<In<Text>, Out<Text>> form_attr{"form_attr", bvek};

/// (Word): refuses a word whose own entry makes it an adjective.
inline constexpr Relation<In<Text>> add_adj_cons{"add_adj_cons", bvek};
/// (Noun, Next, English, Context): records Noun as an attribute of Next, with an adjective reading
/// of English and Context where it has none; some pairs are never recorded.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>> assert_change_adj{"assert_change_adj",
                                                                                    bvek};
/// (Word): removes the first attribute pair of Word.
inline constexpr Relation<In<Text>> retractother{"retractother", bvek};

}  // namespace talmo::lexical
