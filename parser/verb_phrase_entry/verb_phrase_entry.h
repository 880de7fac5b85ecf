// The entry of the verb phrase and the local relations of its module: what follows the verb and
// its object, the passive and disposal continuations, the adverbials before a predicate
// adjective, the vetoes and end tests of the verb-phrase rules, and the word droppers.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/verb_phrases/lists.h"

namespace talmo::parser::bCEP5 {

using namespace notation;

// Adverbials after the verb and its object.

/// (Adverbial, Verb, Role, Words, Rest): what follows a verb and its object, as adverbial(List).
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> one_advz{"one_advz",
                                                                                             bCEP5};
/// (Adverbial, Verb, Role, Words, Rest): what follows an intransitive verb, as adverbial(List).
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> vp0_advz{"vp0_advz",
                                                                                             bCEP5};
/// (Words): the words after 中 may close the phrase: nothing, 的, 之 or a comma.
inline constexpr Relation<In<Senlist>> zhong_end{"zhong_end", bCEP5};

// Passive continuations and complex objects.

/// (Adverbial, Verbs, Verb, Words, Rest): what follows the verb group Verbs of a passive phrase.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> passive_advz{
    "passive_advz", bCEP5};
/// (Marker, Agent): the agent np2s fits the passive marker 由 or 被.
inline constexpr Relation<In<Text>, In<Synt>> passive_prep_cond{"passive_prep_cond", bCEP5};
/// (ComplexObject, Verb, Role, Words, Rest): the complement of an object-complement verb.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> complex_object0{
    "complex_object0", bCEP5};

// List operations, property records and vetoes.

/// (Front, Back, Whole) on synt lists: Whole is Front followed by Back.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> append{"append", bCEP5};
/// (Front, Back, Whole) on word lists: Whole is Front followed by Back.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> append_words{"append", bCEP5};
/// (Front, Back, Whole) on word lists: Front is the items of Whole before its tail Back.
inline constexpr Relation<Out<Senlist>, In<Senlist>, In<Senlist>> append_front{"append", bCEP5};
/// (Word, Class, Second, Third): the second and third fields of each property record of Word.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> get_property{"get_property", bCEP5};
/// (Text, List): the words of a text where each word is closed by ";".
inline constexpr Relation<In<Text>, Out<Strlist>> str_to_list{"str_to_list", bCEP5};
/// (Words, Rest): a leading 有, 具有, 裝有 or 備有 dropped.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you{"rid_of_you", bCEP5};
/// (Words, Role): fails for a clause predicate that begins with the auxiliary 應能.
inline constexpr Relation<In<Senlist>, In<Text>> aux_cls_cons{"aux_cls_cons", bCEP5};
/// (Subject): a person, or a word that is not a place and has both letters l and n.
inline constexpr Relation<In<Text>> property_b_cond{"property_b_cond", bCEP5};
/// (Verb, Role): vetoes intransitive readings that do not suit the role.
inline constexpr Relation<In<Text>, In<Text>> no_cls_vp0_cons{"no_cls_vp0_cons", bCEP5};
/// (Verb, Role): vetoes verbs that cannot head a clause predicate.
inline constexpr Relation<In<Text>, In<Text>> cls_constraint{"cls_constraint", bCEP5};
/// (Words): a phrase end, a closing preposition or "(" follows.
inline constexpr Relation<In<Senlist>> prep_vp_end{"prep_vp_end", bCEP5};

// Adverbials before a predicate adjective.

/// (Advs, Words, Rest): the adverbial items between a subject and its predicate adjective.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> one_pre_adv{"one_pre_adv", bCEP5};
/// (Preposition, Conjunction): the conjunction of a 比 … V 的 那樣 frame.
inline constexpr Relation<In<Text>, Out<Text>> form_conj{"form_conj", bCEP5};

// Object and clause continuations.

/// (Result, NP, Head, Words, Rest): a predicative noun phrase, a noun clause or a closing word.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> nps_or_cls{"nps_or_cls",
                                                                                               bCEP5};
/// (Items, SubjectItems): the noun phrases with the role "subject".
inline constexpr Relation<In<SyntList>, Out<SyntList>> object_subject{"object_subject", bCEP5};
/// (Result, Clause, Verb, Words, Rest): an object clause and those coordinated with it.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_clause_c{
    "get_clause_c", bCEP5};
/// (Result, Clause1, Clause2, Verb, Words, Rest): two or three coordinated wh-clauses.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_clause_c1{
    "get_clause_c1", bCEP5};
/// (Result, VP, SubjectHead, Role, Words, Rest): a verb phrase and a quoted one after a comma.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> quote_vps_c{
    "quote_vps_c", bCEP5};
/// (Sentences, Words, Rest): small sentences joined by commas.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> wei_sentences{"wei_sentences", bCEP5};
/// (Sentences, Words, Rest): the further small sentences after a comma; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> wei_sentences_c{"wei_sentences_c", bCEP5};
/// (Verb, Phrase, Object): a verb phrase as the object of Verb.
inline constexpr Relation<In<Text>, In<Synt>, Out<Synt>> participle_or_nps{"participle_or_nps", bCEP5};
/// (Verb, Object, Head, Words, Rest): the object before an object complement.
inline constexpr Relation<In<Text>, Out<Synt>, Out<Text>, In<Senlist>, Out<Senlist>> vp_oc_nps{"vp_oc_nps",
                                                                                               bCEP5};
/// (Verb, Head): vetoes a verb-like object head before an object complement.
inline constexpr Relation<In<Text>, In<Text>> vp_oc_nps_cons{"vp_oc_nps_cons", bCEP5};
/// (NPs, Head): the noun of the first noun phrase of an np2s, "" for none.
inline constexpr Relation<In<Synt>, Out<Text>> get_subject{"get_subject", bCEP5};

// Double objects.

/// (Advs, Verbs, Verb, IndirectObject, VP, Role, Words, Rest): the rest of a double-object phrase.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Synt>, Out<Synt>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    vp2_c{"vp2_c", bCEP5};
/// (Words, Rest): the comma before a direct-object clause.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_vp2_comma{"get_vp2_comma", bCEP5};
/// (Verb, Head): vetoes a direct object that does not suit the verb.
inline constexpr Relation<In<Text>, In<Text>> direct_obj_cons{"direct_obj_cons", bCEP5};

// Disposal continuations and word rewrites.

/// (VP, BaObject, Advs, Verbs, Verb, SubjectHead, Role, Words, Rest): the phrase after 把/將 X V.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    adv_vp_c{"adv_vp_c", bCEP5};
/// (NPs, Words, Rest): the object of a disposal.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> ba_nps{"ba_nps", bCEP5};
/// (NPs, Head, Role, Words, Rest): the object of a disposal with its head.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> ba_nps1{"ba_nps1",
                                                                                             bCEP5};
/// (NPs, Head, Role, Words, Rest): noun phrases, or verb phrases used as nouns.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> nps_or_participle{
    "nps_or_participle", bCEP5};
/// (Verbs, Verb, Words, Rest): the verb group of a disposal verb with an optional 了.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_ba_verbs{"get_ba_verbs", bCEP5};
/// (Words, Aux, Rest): the first auxiliary before the phrase end, and the words without it.
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>> search_aux{"search_aux", bCEP5};
/// (Words): 把 or 將 stands somewhere in the words.
inline constexpr Relation<In<Senlist>> check_ba{"check_ba", bCEP5};
/// (Compound, Verb, Preposition): a compound split into its verb and preposition.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> verb_prep_split{"verb_prep_split", bCEP5};
/// (Words, NewWords): the first question word rewritten as any, anything or anywhere.
inline constexpr Relation<In<Senlist>, Out<Senlist>> change_senlist{"change_senlist", bCEP5};
/// (Adjective, English): 大 older, 小 younger.
inline constexpr Relation<In<Text>, Out<Text>> select_adj{"select_adj", bCEP5};

// Adverbials and continuations after the object.

/// (Adverbial, Verb, Words, Rest): purpose, time and prepositional adverbials after the object.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> vp1_advz_c{"vp1_advz_c", bCEP5};
/// (Items, Words, Rest): an infinitive after 在; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> zai_advz{"zai_advz", bCEP5};
/// (Adverbial, Words, Rest): a time adverb or 不到; adverbial([]) last.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> sui_advz{"sui_advz", bCEP5};
/// (Items, Words, Rest): an agent phrase with "by"; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> null_or_prep_phrase{"null_or_prep_phrase",
                                                                                        bCEP5};
/// (Adverbial, Words, Rest): a closing 不勝枚舉, or nothing at a phrase end.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> null_or_advz{"null_or_advz", bCEP5};
/// (Verb, Verbs, Words, Rest): a second verb joined to Verb by a conjunction.
inline constexpr Relation<In<Text>, Out<Synt>, In<Senlist>, Out<Senlist>> get_rest_verb{"get_rest_verb",
                                                                                        bCEP5};

// Predicative and directional adverbials.

/// (Adverbial, Adjective, Words, Rest): what may follow a predicative adjective.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> adj_pd_adverbial{"adj_pd_adverbial",
                                                                                           bCEP5};
/// (Adverb, Verb, Words, Rest): the particle after a disposal verb, as adverb(W).
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_ba_adverb{"get_ba_adverb",
                                                                                        bCEP5};
/// (Word, English): the English particle of a directional complement.
inline constexpr Relation<In<Text>, Out<Text>> get_a_m{"get_a_m", bCEP5};
/// (Adverb, Words, Rest): the degree of a 沒有 comparison, " as" last.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> mei_adverb{"mei_adverb", bCEP5};
/// (Liao, Words, Rest): "了" for a leading 了, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_liao{"get_liao", bCEP5};
/// (Liao, Words, Rest): the same for a disposal verb.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_liao_adverb{"get_liao_adverb", bCEP5};
/// (Preposition, Words, Rest): a leading 比, 象, 像 or 較, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> null_or_prep{"null_or_prep", bCEP5};
/// (Adverb, Words, Rest): a leading 非 or 不, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> not_adverb{"not_adverb", bCEP5};
/// (Not, Words, Rest): "not" for a leading 未, 沒 or 沒有, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_not{"get_not", bCEP5};

// Vetoes and conditions of the verb-phrase entry.

/// (Key, Words): refuses readings of 將 that are not a disposal.
inline constexpr Relation<In<Text>, In<Senlist>> jiang_constraint{"jiang_constraint", bCEP5};
/// (Preposition, Closer): 與, 和 and 同 need a closing word.
inline constexpr Relation<In<Text>, In<Text>> suf_p_cons{"suf_p_cons", bCEP5};
/// (SubjectHead, Adjective): vetoes a predicative adjective for the subject.
inline constexpr Relation<In<Text>, In<Text>> pre_adj_cons{"pre_adj_cons", bCEP5};
/// (Advs): the adverbials hold 從/由 + a time noun, or 一直.
inline constexpr Relation<In<Synt>> present_cond{"present_cond", bCEP5};
/// (Words): fails before a comma and a verb.
inline constexpr Relation<In<Senlist>> advs_cons{"advs_cons", bCEP5};
/// (VP, Verb): fails for a plain verb phrase after a verb of letter j.
inline constexpr Relation<In<Synt>, In<Text>> inf_np_cons{"inf_np_cons", bCEP5};
/// (Words): fails before 被, or 由/經 read as an agent.
inline constexpr Relation<In<Senlist>> de_adv_cons{"de_adv_cons", bCEP5};
/// (Mods): fails when an adjective of letter m is among the attributes.
inline constexpr Relation<In<SyntList>> m_adj_cons{"m_adj_cons", bCEP5};
/// (SubjectHead, Words): fails when a surname and the next word form a name.
inline constexpr Relation<In<Text>, In<Senlist>> is_name_cons{"is_name_cons", bCEP5};
/// (Words): fails when a noun or adjective, not an adverb or verb, follows.
inline constexpr Relation<In<Senlist>> advh_constraint{"advh_constraint", bCEP5};
/// (Words): fails before a comma and a further 以 … 為 frame.
inline constexpr Relation<In<Senlist>> yi_advs_cons{"yi_advs_cons", bCEP5};
/// (Head1, Head2): fails when only the second noun has letter l.
inline constexpr Relation<In<Text>, In<Text>> yi_wei_cons{"yi_wei_cons", bCEP5};
/// (Words): 那樣/那麼/這樣/這麼 + adjective, or adjective + 得多, at a phrase end.
inline constexpr Relation<In<Senlist>> pre_adv_cond{"pre_adv_cond", bCEP5};

// Vetoes and end tests of the complement rules.

/// (Verb, Words): vetoes 製作 before a bare adjective at a phrase end.
inline constexpr Relation<In<Text>, In<Senlist>> rev_nps_cons{"rev_nps_cons", bCEP5};
/// (Verb, Words): vetoes 喜歡 before a verb.
inline constexpr Relation<In<Text>, In<Senlist>> vps_cls_cons{"vps_cls_cons", bCEP5};
/// (Verb, Words): vetoes 幫助 before 組織.
inline constexpr Relation<In<Text>, In<Senlist>> inf_obj_cons{"inf_obj_cons", bCEP5};
/// (Verb, Word): vetoes 打撈 with 出海.
inline constexpr Relation<In<Text>, In<Text>> inf_advz_cons{"inf_advz_cons", bCEP5};
/// (Words): vetoes a noun followed by an adjective read as a reversed phrase.
inline constexpr Relation<In<Senlist>> no_rev_nps{"no_rev_nps", bCEP5};
/// (SubjectHead, Verb, Words): vetoes 請 and 謹請 before a comma.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> cls_object_cons{"cls_object_cons", bCEP5};
/// (Verb, VP): vetoes 肯定 with a plain verb phrase.
inline constexpr Relation<In<Text>, In<Synt>> inf_vp_cons{"inf_vp_cons", bCEP5};
/// (Word, Words): vetoes a noun at a phrase end.
inline constexpr Relation<In<Text>, In<Senlist>> verb_inf_obj_cons{"verb_inf_obj_cons", bCEP5};
/// (SubjectHead, Verb, ObjectHead): vetoes 有/呈 when the subject is a part of the object.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> part_constraint{"part_constraint", bCEP5};
/// (Words): vetoes a coordinated adjective-led noun phrase after the predicative.
inline constexpr Relation<In<Senlist>> np_predicative_cons{"np_predicative_cons", bCEP5};
/// (Verb, Head): vetoes a verb of letter U with an object that lacks letter l.
inline constexpr Relation<In<Text>, In<Text>> vp_oc_cons{"vp_oc_cons", bCEP5};
/// (Verb, Words): vetoes 衡量 and 擔心 before a comma.
inline constexpr Relation<In<Text>, In<Senlist>> obj_comma_cons{"obj_comma_cons", bCEP5};
/// (SubjectHead, Verb): vetoes 長 for a subject that is neither O nor u.
inline constexpr Relation<In<Text>, In<Text>> zhang_constraint{"zhang_constraint", bCEP5};
/// (Verb, Noun, ComplexObject): vetoes a causative whose complement needs a person.
inline constexpr Relation<In<Text>, In<Text>, In<Synt>> complex_obj_cons{"complex_obj_cons", bCEP5};
/// (Advs, Verbs): 這樣 stands among the adverbials of the phrase.
inline constexpr Relation<In<Synt>, In<Synt>> vp0_cond{"vp0_cond", bCEP5};
/// (Noun): the noun has letter a or q.
inline constexpr Relation<In<Text>> a_or_q{"a_or_q", bCEP5};
/// (Words): a phrase may end here, also after a degree adverb and an adjective.
inline constexpr Relation<In<Senlist>> vp_end{"vp_end", bCEP5};
/// (Words): a verb phrase may begin here.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP5};
/// (Words, Rest): an optional 的 before a phrase end.
inline constexpr Relation<In<Senlist>, Out<Senlist>> check_cls_de{"check_cls_de", bCEP5};
/// (Adjective, Words, Rest): a 的 after the adjective, or one that ends it.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> check_adj_de1{"check_adj_de1", bCEP5};

// Word droppers: each gives the words without the recognised word, or unchanged.

inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_void{"rid_of_void", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qu{"rid_of_qu", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_prep1{"rid_of_prep1", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_yao{"rid_of_yao", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_hao{"rid_of_hao", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_bei{"rid_of_bei", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverb3{"rid_of_adverb3", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhe{"rid_of_zhe", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_er{"rid_of_er", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_lian{"rid_of_lian", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_yi{"rid_of_yi", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_weizhi{"rid_of_weizhi", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_prep_liao{"rid_of_prep_liao", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhuo{"rid_of_zhuo", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_buke{"rid_of_buke", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_huan{"rid_of_huan", bCEP5};
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qilai{"rid_of_qilai", bCEP5};
/// (Words, Rest): a comma before 比 dropped.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_than_comma{"get_than_comma", bCEP5};
/// (Words, Rest): the rest of 幫 … 忙; fails when it is not there.
inline constexpr Relation<In<Senlist>, Out<Senlist>> bang_tail{"bang_tail", bCEP5};
/// (Noun, Closer, Words, Rest): a closing preposition, or "" after a place noun.
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> get_suf_prep1{"get_suf_prep1",
                                                                                        bCEP5};
/// (Preposition, Noun, Closer, Words, Rest): a closing preposition, or "" after 在/於 + a place.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> null_or_prep1{
    "null_or_prep1", bCEP5};

// List and structure operations.

/// (Words, Item): the last item of the words.
inline constexpr Relation<In<Senlist>, Out<Sen>> last{"last", bCEP5};
/// (Items, Word): the word of a last adverb item, "" for a last verb item.
inline constexpr Relation<In<SyntList>, Out<Text>> last_adverb{"last_adverb", bCEP5};
/// (Key, Value, Table): the second word of the first row of Table that begins with Key.
inline constexpr Relation<In<Text>, Out<Text>, In<Strllist>> member2{"member2", bCEP5};
/// (Verb, English): the English noun of a verb used as a noun.
inline constexpr Relation<In<Text>, Out<Text>> verb_as_noun{"verb_as_noun", bCEP5};
/// (Items, Old, New, Result): the first Old among the items replaced by New.
inline constexpr Relation<In<SyntList>, In<Synt>, In<Synt>, Out<SyntList>> substitute{"substitute", bCEP5};
/// (Items, Result): noun phrases with only their plain adjective attributes.
inline constexpr Relation<In<SyntList>, Out<SyntList>> simplfied_nps{"simplfied_nps", bCEP5};
/// (Mods, Kept): the plain adjective attributes among the modifiers.
inline constexpr Relation<In<SyntList>, Out<SyntList>> simplfied_adjs{"simplfied_adjs", bCEP5};
/// (Word): an adverb, or an adjective that gets an adverb reading of the same English.
inline constexpr Relation<In<Text>> adv_or_adj{"adv_or_adj", bCEP5};

// The groups of adv_VP_0, in the order they are tried, and the definitions of the topic.
void add_fixed_word_entries(Rules<adv_VP_0> rules);         // fixed_word_entries.cpp
void add_disposals(Rules<adv_VP_0> rules);                  // disposals.cpp
void add_copula_frames(Rules<adv_VP_0> rules);              // fixed_word_entries.cpp
void add_taking_as_and_comparisons(Rules<adv_VP_0> rules);  // taking_as_and_comparisons.cpp
void add_unmarked_passives(Rules<adv_VP_0> rules);          // unmarked_passives.cpp
void add_likeness_and_insistence(Rules<adv_VP_0> rules);    // likeness_and_insistence.cpp
void add_set_constructions(Rules<adv_VP_0> rules);          // set_constructions.cpp
void add_general_entry(Rules<adv_VP_0> rules);              // general_entry.cpp
void add_predicates_without_verb(Rules<adv_VP_0> rules);    // general_entry.cpp

void define_verb_phrase_entry();  // verb_phrase_entry.cpp

}  // namespace talmo::parser::bCEP5
