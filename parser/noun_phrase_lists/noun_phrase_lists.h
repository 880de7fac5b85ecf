// Coordinated noun phrases: the material that fills one role, joined by commas, the enumeration
// comma "^", slashes, coordinating words, brackets, dashes and quotation marks, and closed by
// words for et cetera: 蘋果 , 香蕉 和 梨 等 "apples, bananas and pears".
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/noun_phrases/support_tests.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {

// The sequence that nps_0 reads after its first phrase.

/// (Head, NPs, First, Role, Words, Rest): the sequence after its first phrase First, whose head
/// is Head, as np2s(Items, function(Role)).
inline constexpr Relation<In<Text>, Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> nps_c{"nps_c",
                                                                                                    bCEP7};
/// (More, Head, Role, Words, Rest): the items after a comma-joined phrase; Head is the head of the
/// sequence's first phrase.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> nps_c1{"nps_c1",
                                                                                               bCEP7};
/// (More, Role, Words, Rest): the items after a conjunction-joined phrase.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> nps_c2{"nps_c2", bCEP7};

// Support of the sequences.

/// (Words): what follows 的 in a what-clause subject: a verb phrase, or an adjective.
inline constexpr Relation<In<Senlist>> subject_cls_cond{"subject_cls_cond", bCEP7};
/// (Words): the list reader may hand these words to the sequence reader as a subject.
inline constexpr Relation<In<Senlist>> nps_subject_cons{"nps_subject_cons", bCEP7};
/// (Role, Words): the words after a coordinated phrase allow it; refuses 什麼 after an object.
inline constexpr Relation<In<Text>, In<Senlist>> nps_c_cons{"nps_c_cons", bCEP7};
/// (Words, Rest): drops a leading 之 or 地; one answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dizhi{"rid_of_dizhi", bCEP7};
/// (Item, Words, Rest): a "who" relative clause read from the words before 的 and a comma.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> decomma_cls{"decomma_cls", bCEP7};
/// (Items, Words, Rest): one further relative clause closed by 的 and a comma, as
/// [conjunction("and"), Item]; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> decomma_cls_c{"decomma_cls_c", bCEP7};
/// (Mods, Items, Out): the relative-clause items Items joined with the modifiers Mods.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> app_adjs{"app_adjs", bCEP7};
/// (VPs, VP, Words, Rest): the clause predicate VP, extended by a second verb phrase after a comma
/// or a conjunction.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> rest_cls_vps{"rest_cls_vps", bCEP7};
/// (Word): the word has a verb reading, or else an adjective reading.
inline constexpr Relation<In<Text>> verb_or_adj{"verb_or_adj", bCEP7};
/// (Noun): the noun has the noun letter f, or else h.
inline constexpr Relation<In<Text>> f_or_h{"f_or_h", bCEP7};

// The list continuation of nps0_c_0.

/// (Head, More, Role, Words, Rest): the further items of a list after its second item.
inline constexpr Relation<In<Text>, Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> nps0_c1{"nps0_c1",
                                                                                                bCEP7};
/// (Head, More, Role, Words, Rest): at most one further phrase after a conjunction-joined one.
inline constexpr Relation<In<Text>, Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> nps0_c2{"nps0_c2",
                                                                                                bCEP7};
/// (Conj, Words, Rest): a dash or 即 connective and its literal: "--", "+/-", "-", "i.e.".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> insert_conj{"insert_conj", bCEP7};
/// (Words, Group, Rest): the bracketed group at the head of the words, brackets included.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> symbol_process{"symbol_process", bCEP7};
/// (Role, Words): the words after a phrase just joined to a list let it stay there.
inline constexpr Relation<In<Text>, In<Senlist>> comma_nps0_cond{"comma_nps0_cond", bCEP7};
/// (Conj, Role, Words): refuses a subject joined by 和, 與 or 同 before 一樣, 相 and a verb, or a
/// verb of the verb letter W.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> subject_conj_cons{"subject_conj_cons", bCEP7};
/// (Words): the words begin with 一樣 or 同樣, 相 and a verb, or a verb of the verb letter W.
inline constexpr Relation<In<Senlist>> check_s{"check_s", bCEP7};

// Noun phrases with a postposed adjective.

/// (More, Role, Words, Rest): further noun-adjective pairs after a comma or a conjunction.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> rev_nps_c{"rev_nps_c", bCEP7};
/// (Adverb, Words, Rest): the optional adverb before a postposed adjective; adverb("") for none.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> rev_adverb{"rev_adverb", bCEP7};
/// (Noun): the noun may stand before a postposed adjective.
inline constexpr Relation<In<Text>> rev_np_cons{"rev_np_cons", bCEP7};
/// (Advs, Adverb, Degree): the degree adverb Degree, after the adverb Adverb read before it unless
/// that is the empty text: 不 很 好 "not very good" keeps its 不.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>> degree_with_adverb{"degree_with_adverb", bCEP7};
/// (Adj): the adjective may stand after its noun.
inline constexpr Relation<In<Text>> noun_rev_cons{"noun_rev_cons", bCEP7};

// Quoted lists.

/// (Items, Head, Role, Words, Rest): further quoted phrases of a preposition object.
inline constexpr Relation<Out<SyntList>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> quote_nps{
    "quote_nps", bCEP7};
/// (Items, Words, Rest): at most one more quoted phrase after a coordinating word; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> quote_nps_c0{"quote_nps_c0", bCEP7};
/// (Items, Role, Words, Rest): further quoted parts, each parsed phrase by phrase; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> quote_nps0_c{"quote_nps0_c",
                                                                                           bCEP7};
/// (Role, Words): refuses 的 after a closing quote except for a preposition object.
inline constexpr Relation<In<Text>, In<Senlist>> quote_cons{"quote_cons", bCEP7};
/// (Role, Words): refuses the noun 事件 after a quoted preposition object.
inline constexpr Relation<In<Text>, In<Senlist>> quote_adj_cons{"quote_adj_cons", bCEP7};
/// (Role, Words): refuses 組織 after a quoted object.
inline constexpr Relation<In<Text>, In<Senlist>> quote_obj_cons{"quote_obj_cons", bCEP7};
/// (Role, Words): a quoted phrase may end here: always for a subject, else at a phrase end.
inline constexpr Relation<In<Text>, In<Senlist>> quote_phrase_end{"quote_phrase_end", bCEP7};

// Tests after a noun-phrase sequence.

/// (Words): a verb phrase begins here: an auxiliary or a verb, an adverb, or a preposition
/// without the preposition letter e.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP7};
/// (Role, Words): the words after the head noun of an example list let the list end.
inline constexpr Relation<In<Text>, In<Senlist>> check_phrase_end{"check_phrase_end", bCEP7};
/// (Words): neither 的 nor 等 stands anywhere in the words.
inline constexpr Relation<In<Senlist>> nps_rest_cons{"nps_rest_cons", bCEP7};
/// (Head, Role, Items): the head of a quoted part parsed phrase by phrase; the empty text when it
/// has none.
inline constexpr Relation<Out<Text>, In<Text>, In<SyntList>> get_noun{"get_noun", bCEP7};
/// (Words, Rest): drops a leading 等, then keeps it as the second answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_deng0{"rid_of_deng0", bCEP7};

void define_noun_phrase_lists();

}  // namespace talmo::parser::bCEP7
