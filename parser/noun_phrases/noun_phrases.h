// Noun phrases by role, their lists, the modifiers before a head noun and the choice of the
// English relative construction: what the rest of the parser sees of them.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/shared_declarations.h"

namespace talmo::parser::bCEP4 {

using namespace notation;

void define_noun_phrases();

// The second noun-phrase reader.

/// (Head, Role, Words): the head noun read by the general rule may head a phrase in Role before
/// the words Words that follow it.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> subject_np_cons{"subject_np_cons", bCEP4};
/// (Words): the words begin with a copula, maybe after an auxiliary and adverbs.
inline constexpr Relation<In<Senlist>> get_pd_verb{"get_pd_verb", bCEP4};
/// (Words): a participle object may end before the words: 等 or the end of a phrase.
inline constexpr Relation<In<Senlist>> participle_np_end{"participle_np_end", bCEP4};

// Noun-phrase lists.

/// (Head1, NPs, First, Role, Words, Rest): the list that begins with First (head Head1),
/// continued from Words; np2s([First], function(Role)) with the words unchanged last.
inline constexpr Relation<In<Text>, Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_nps_c0{
    "get_nps_c0", bCEP4};
/// (More, Role, Words, Rest): the further members of a comma list; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> rest_nps_c{"rest_nps_c", bCEP4};
/// (Words): a separator, 等, 的 or 之 follows the second member of a comma list.
inline constexpr Relation<In<Senlist>> rest_nps_cond{"rest_nps_cond", bCEP4};
/// (More, Head1, Words, Rest): bare nouns coordinated after the attribute noun Head1; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> nps_rest{"nps_rest", bCEP4};
/// (Words): a comma member of nps_rest may end before the words.
inline constexpr Relation<In<Senlist>> check_comma_rest{"check_comma_rest", bCEP4};

// Small support rules of the verb group and its adverbials.

/// (Verb, Words): the words after a passive participle end its phrase.
inline constexpr Relation<In<Text>, In<Senlist>> passive_end{"passive_end", bCEP4};
/// (Verb, Item, Items): [comma(","), Item] after 希望, 包括 or 象徵, else [Item].
inline constexpr Relation<In<Text>, In<Synt>, Out<SyntList>> whether_need_comma{"whether_need_comma", bCEP4};
/// (Words, Rest): Words without a leading plain 後. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_hou{"rid_of_hou", bCEP4};
/// (Words, Rest): Words without a leading plain 而. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_er{"rid_of_er", bCEP4};
/// (Words, Rest): the words without a leading 之用 or 仍, then the words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverb2{"rid_of_adverb2", bCEP4};
/// (Prep, Other): the preposition has the letter b; Other is not looked at.
inline constexpr Relation<In<Text>, In<Text>> adverbialz_prep_cons{"adverbialz_prep_cons", bCEP4};
/// (Noun, Words): refuses an object head with the noun letter C at the end of a phrase.
inline constexpr Relation<In<Text>, In<Senlist>> prep_obj_cond{"prep_obj_cond", bCEP4};

// The modifiers where no role is at stake.

/// (Mods, Words, Rest): the modifiers after a first adjective; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adjs_c1{"adjs_c1", bCEP4};
/// (Mods, Words, Rest): the modifiers after a second adjective; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adjs_c2{"adjs_c2", bCEP4};

// Support rules of the modifiers before a head noun.

// vp_begin, the test that a verb phrase begins here, is declared with the shared declarations.
/// (L, Head, Role, Words, Rest): a noun-phrase list for Role, the words before 等 read as "such
/// as" an attribute of the head noun after it.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> dz_nps{"dz_nps", bCEP4};
/// (Word): the noun has the letter m or a.
inline constexpr Relation<In<Text>> dz_n2_cons{"dz_n2_cons", bCEP4};
/// (Mods, Words, Rest): further bracketed ordinals after a comma, then the other modifiers.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> di_adjs{"di_adjs", bCEP4};
/// (English, Article): "a" or "an" before the English word.
inline constexpr Relation<In<Text>, Out<Text>> get_article{"get_article", bCEP4};
/// (Words, Rest): Words without a leading plain 第. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_di{"rid_of_di", bCEP4};

/// (Word1, Word2): the first word of the list stays the head noun before the second: a verb, a
/// conjunction after a pronoun, or a preposition follows.
inline constexpr Relation<In<Text>, In<Text>> null_adjs_cond{"null_adjs_cond", bCEP4};
/// (L, Item, Words, Rest): the attribute around the list L closed by 的 (no words left) or by a
/// postposition (one word left); Rest is [].
inline constexpr Relation<In<Synt>, Out<Synt>, In<Senlist>, Out<Senlist>> adj_prep_phrase{"adj_prep_phrase",
                                                                                          bCEP4};
/// (Key, Value, Table): Value is the second element of each row [Key, Value] of the table.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member0{"member0", bCEP4};
/// (Words, Rest): drops a leading 的; else the words unchanged when a true adjective begins them.
inline constexpr Relation<In<Senlist>, Out<Senlist>> de_or_adj1{"de_or_adj1", bCEP4};
/// (Quoted, Next): refuses a quoted word before a noun of letter c, or a quoted noun of letter d
/// before a noun.
inline constexpr Relation<In<Text>, In<Text>> quote_noun_cons{"quote_noun_cons", bCEP4};
/// (Noun): refuses a head noun that reads as a true adjective and names no time.
inline constexpr Relation<In<Text>> real_adj_no_time{"real_adj_no_time", bCEP4};
/// (Noun): refuses a head noun that reads as a true adjective, 混亂 excepted.
inline constexpr Relation<In<Text>> real_adj_cons{"real_adj_cons", bCEP4};
/// (Words, Before, After): the words split at the 的 that closes a prepositional attribute,
/// stepping over adjectives with their own 的 or comma.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_prep_de{"search_prep_de", bCEP4};
/// (Word): refuses a noun, 科學 excepted.
inline constexpr Relation<In<Text>> noun_adj_cons{"noun_adj_cons", bCEP4};
/// (Words): refuses an adjective before a noun that its constraint list of letter l names.
inline constexpr Relation<In<Senlist>> l_constraint{"l_constraint", bCEP4};
/// (Verb, Words): refuses a verb that is also an adjective directly before 的, 生活 excepted.
inline constexpr Relation<In<Text>, In<Senlist>> adj_de_cons{"adj_de_cons", bCEP4};

// The choice of the English relative construction.

/// (Advs): no adverb, or exactly one adverb of letter c.
inline constexpr Relation<In<Synt>> advs_cond{"advs_cond", bCEP4};
/// (Noun, VerbPart): the head noun cannot be the object the clause's verb leaves out, so the
/// clause's subject may belong to it.
inline constexpr Relation<In<Text>, In<Synt>> whose_cls_cond{"whose_cls_cond", bCEP4};
/// (Verb, Noun): the clause may be read as a passive of the verb with the head noun as its object.
inline constexpr Relation<In<Text>, In<Text>> passive_cls_cond{"passive_cls_cond", bCEP4};
/// (Item): refuses a passive clause item with the role cls_predicator.
inline constexpr Relation<In<Synt>> participle_nps_cons{"participle_nps_cons", bCEP4};

// Shared recognisers.

/// (Word): the noun has the letter f, else h, else b.
inline constexpr Relation<In<Text>> f_or_h{"f_or_h", bCEP4};
/// (Adverb, Words): refuses 不 before 同.
inline constexpr Relation<In<Text>, In<Senlist>> multi_cons{"multi_cons", bCEP4};

}  // namespace talmo::parser::bCEP4
