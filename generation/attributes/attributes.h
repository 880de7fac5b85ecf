// The attributes of a noun in English: their order, the placement of each one around the head,
// relative clauses behind it, and the small word and list relations that the adverbial rules
// share with them.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET1 {

// The module's list operations.

/// (Word, Words): Word is one of Words; one answer.
inline constexpr Relation<In<Text>, In<Strlist>> member{"member", bCET1};
/// (Second, Table, First): First from the first two-text row of Table whose second text is Second.
inline constexpr Relation<In<Text>, In<Strllist>, Out<Text>> member_reverse_pair{"member_reverse_pair",
                                                                                 bCET1};
/// (Key, Table, Value): Value from the first two-text row of Table whose first text is Key.
inline constexpr Relation<In<Text>, In<Strllist>, Out<Text>> member_pair{"member_pair", bCET1};
/// (Item, Items): the first item of Items, and no other.
inline constexpr Relation<Out<Synt>, In<SyntList>> member_first{"member_first", bCET1};
/// (Word, Words): each word of Words in turn.
inline constexpr Relation<Out<Text>, In<Strlist>> member1{"member1", bCET1};
/// (Item, Items): each item of Items in turn.
inline constexpr Relation<Out<Synt>, In<SyntList>> member1_item{"member1_item", bCET1};
/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> append{"append", bCET1};

// The entry's support.

/// (Item): a postposition attribute adj_ph(np2s(...), preposition(P)) or an adj_phrase.
inline constexpr Relation<In<Synt>> is_adj_phrase{"is_adj_phrase", bCET1};
/// (Prefix, ClauseEnglish, Out): Prefix + " that" unless the clause already begins with " that".
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> whether_add_that{"whether_add_that", bCET1};

// Ordering.

/// (Items, Done, Held, Result): each stretch between separators with its "f" adjectives first.
inline constexpr Relation<In<SyntList>, In<SyntList>, In<SyntList>, Out<SyntList>> fetch_first_adj{
    "fetch_first_adj", bCET1};
/// (Item): an adjective, or an adjective attribute, whose word has the adjective letter f.
inline constexpr Relation<In<Synt>> is_first_adj{"is_first_adj", bCET1};
/// (Attrs, Result): the first two attributes exchanged where English wants the second first.
inline constexpr Relation<In<SyntList>, Out<SyntList>> change_adj_phs{"change_adj_phs", bCET1};
/// (Item): an adjective whose English is a possessive determiner such as " our".
inline constexpr Relation<In<Synt>> is_poss_form{"is_poss_form", bCET1};
/// (Item, NewItem): a numeral with a measure word, as its form ending in " of" (" three of").
inline constexpr Relation<In<Synt>, Out<Synt>> is_liang_ci{"is_liang_ci", bCET1};

// Relative clauses.

/// (Attrs, Rest, Clauses): the first relative-clause attribute, with a second one beside it or
/// behind a conjunction, taken out of Attrs.
inline constexpr Relation<In<SyntList>, Out<SyntList>, Out<SyntList>> fetch_clause_adj{"fetch_clause_adj",
                                                                                       bCET1};
/// (Clauses, Kind, HeadWord, HeadEnglish, English, Flag): HeadEnglish and the relative clauses.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, Out<Text>, Out<Int>> tran_adj_clause{
    "tran_adj_clause", bCET1};

// The English of an attribute list around its head.

/// (Attrs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2, Level): the attributes placed
/// around HeadEnglish and Tail; Level is the Which of the attribute placed just before.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>, Out<Int>, Out<Int>,
                          In<Int>>
    tran_adj_phs{"tran_adj_phs", bCET1};
/// (Which, Place, Rest, Kind, HeadWord, HeadEnglish, Tail, Phrase, English, N1, N2): Phrase put
/// by Place (0 before the rest, 1 behind the head, 2 before the tail) and Rest translated.
inline constexpr Relation<In<Int>, In<Int>, In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, In<Text>,
                          Out<Text>, Out<Int>, Out<Int>>
    tran_adj_phs_rest{"tran_adj_phs_rest", bCET1};
/// (Which, RestN1, RestN2, N1, N2): the flags after an attribute of that Which.
inline constexpr Relation<In<Int>, In<Int>, In<Int>, Out<Int>, Out<Int>> form_flag{"form_flag", bCET1};
/// (Level, Which, Joiner, Phrase, Joined): Joiner + Phrase when Level is Which, else Phrase.
inline constexpr Relation<In<Int>, In<Int>, In<Text>, In<Text>, Out<Text>> adj_and_or{"adj_and_or", bCET1};
/// (Word, English): the English of a personal name.
inline constexpr Relation<In<Text>, Out<Text>> get_name_mean{"get_name_mean", bCET1};
/// (Text, Upper): the first letter after a leading blank in upper case.
inline constexpr Relation<In<Text>, Out<Text>> change_to_upper{"change_to_upper", bCET1};

/// (Attr, Kind, HeadWord, English, Which, Place): one attribute in English, with where it goes.
/// Which and Place are produced, or given as 1 and 2 for a reduced attribute.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>, Both<Int>, Both<Int>> tran_adj_ph{
    "tran_adj_ph", bCET1};

// Support.

/// (Items, Default, Degree, Rest): the degree adverb (較, 更, 最 ...) that ends Items, and the rest.
inline constexpr Relation<In<SyntList>, In<Text>, Out<Text>, Out<SyntList>> get_last_adverb1{
    "get_last_adverb1", bCET1};
/// (Adverbs, Related, Acc, English): Acc and the English of adverbs before the adjective Related.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, Out<Text>> tran_advs1{"tran_advs1", bCET1};
/// (Items, Others, Adverbs): the adverb items and the others; later answers keep adverbs in Others.
inline constexpr Relation<In<SyntList>, Out<SyntList>, Out<SyntList>> get_advs_advp{"get_advs_advp", bCET1};
/// (Word): a date or time noun.
inline constexpr Relation<In<Text>> date_noun{"date_noun", bCET1};
/// (PrepEnglish, Text, Result): the empty text for a bare " of ", else Text.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> rid_of_m{"rid_of_m", bCET1};
/// (Items, Default, Kind): "adverb" when Items begins with an adverb, else Default.
inline constexpr Relation<In<SyntList>, In<Text>, Out<Text>> get_adverb_attr{"get_adverb_attr", bCET1};

void define_attributes();

}  // namespace talmo::generation::bCET1
