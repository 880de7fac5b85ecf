// Noun phrases in English: the list transfer of noun-phrase and verb-phrase groups, the article,
// the number of the head noun and the singular-subject facts, with their small tests.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET0 {

/// (Items, Subject, Verb, Form, Prefix, English): Prefix and the coordination of noun phrases.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_nps{
    "tran_nps", bCET0};
/// (Items, Rotated): the first item and its separator moved behind the rest.
inline constexpr Relation<In<SyntList>, Out<SyntList>> change_nps{"change_nps", bCET0};
/// (Items, Subject, Verb, Form, Prefix, English): Prefix and the coordination of verb phrases.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_vps{
    "tran_vps", bCET0};
/// (Items, Subject, Verb, Form, Prefix, English): Prefix and the coordination with the first
/// noun's attributes around the whole of it.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_move_phrases{
    "tran_move_phrases", bCET0};
/// (Items): every item after the first is a comma, a conjunction or a plainly modified noun.
inline constexpr Relation<In<SyntList>> adjs_need_move{"adjs_need_move", bCET0};
/// (AttributeItems): every attribute is an adjective that stays before its head.
inline constexpr Relation<In<SyntList>> adjs_need_move1{"adjs_need_move1", bCET0};
/// (Items, Subject, Verb, Form, Acc, English): Acc and the rest of a list, every noun plural.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>>
    tran_plural_phrases{"tran_plural_phrases", bCET0};
/// (Items): every item is a comma, a conjunction or a noun phrase with adjective attributes only.
inline constexpr Relation<In<SyntList>> all_adj{"all_adj", bCET0};
/// (Attributes): every attribute is a comma, a conjunction or an adjective phrase.
inline constexpr Relation<In<SyntList>> all_adj_c{"all_adj_c", bCET0};
/// (Attribute): a prepositional or 的 attribute.
inline constexpr Relation<In<Synt>> is_prep_phrase{"is_prep_phrase", bCET0};
/// (Adjs): no adjective attribute keeps the list's attributes to its first noun.
inline constexpr Relation<In<Synt>> move_cons{"move_cons", bCET0};
/// (Attributes): every attribute is an adj_ph over an advs1.
inline constexpr Relation<In<SyntList>> only_adj{"only_adj", bCET0};
/// (List, Item, Rest): List without the first element equal to Item; fails when there is none.
inline constexpr Relation<In<SyntList>, In<Synt>, Out<SyntList>> delete_{"delete", bCET0};
/// (Pair, Pairs): Pairs holds the word pair Pair.
inline constexpr Relation<In<Strlist>, In<Strllist>> member_word_pair{"member", bCET0};

}  // namespace talmo::generation::bCET0

namespace talmo::generation::bCET2 {

/// (Subject, Attributes, Head, English, Result): the head's English in its number; a head that
/// stays singular is recorded once as a singular subject word.
inline constexpr Relation<In<Text>, In<Synt>, In<Text>, In<Text>, Out<Text>> assert_single{"assert_single",
                                                                                           bCET2};
/// (Singular, Numbered, Plural, Result): Plural where the number left Singular as it was, else
/// Numbered: a head that is plural already is not made plural twice.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> keep_plural{"keep_plural", bCET2};
/// (Word): records 之一 as a singular subject word.
inline constexpr Relation<In<Text>> whether_assert_single{"whether_assert_single", bCET2};
/// (Verb, English, Result): English without a leading "in" under the governing word 在.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> del_in{"del_in", bCET2};
/// (PhraseEnglish, Text): " one of" or " one of the" before the phrase.
inline constexpr Relation<In<Text>, Out<Text>> one_of_det{"one_of_det", bCET2};
/// (Group): the noun-phrase group counts as plural.
inline constexpr Relation<In<Synt>> is_plural{"is_plural", bCET2};
/// (Word): a word taken for the head that quantifies the phrase.
inline constexpr Relation<In<Text>> is_quantifier{"is_quantifier", bCET2};
/// (Word): records the English of the quantifiers 之一 and 乙紙.
inline constexpr Relation<In<Text>> assert_adj{"assert_adj", bCET2};
/// (Item): an adjective attribute whose English is "a".
inline constexpr Relation<In<Synt>> first_adj{"first_adj", bCET2};
/// (Items, Last, Front): the word of a last adjective attribute and the items before it.
inline constexpr Relation<In<SyntList>, Out<Text>, Out<SyntList>> get_last_adj{"get_last_adj", bCET2};
/// (Adjs, Word): each adjective attribute word, bare adjectives first.
inline constexpr Relation<In<Synt>, Out<Text>> get_first_adj{"get_first_adj", bCET2};
/// (Attributes): every attribute is an adj_ph over an advs1.
inline constexpr Relation<In<SyntList>> only_adj{"only_adj", bCET2};
/// (Letters, Features): some letter of Letters occurs in Features.
inline constexpr Relation<In<Text>, In<Text>> meetattr{"meetattr", bCET2};
/// (Items): the attributes do not end in a conjunction or a comma.
inline constexpr Relation<In<SyntList>> conj_end_cons{"conj_end_cons", bCET2};
/// (Item): a conjunction or comma item.
inline constexpr Relation<In<Synt>> no_adj_end{"no_adj_end", bCET2};
/// (Attributes): the first attribute is no adjective beginning with 一, 那 or 這.
inline constexpr Relation<In<Synt>> a_constraint{"a_constraint", bCET2};

}  // namespace talmo::generation::bCET2
