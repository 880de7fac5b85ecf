// Module relations that a topic calls before the topic that defines them has declared them. The
// defining topic writes their rules against these declarations; names move to its own header
// once nobody else is editing it.
#pragma once

#include "parser/attributes/adverb_runs.h"
#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser {

using namespace notation;

namespace bCEP4 {
/// (Words): a verb phrase can begin here (the noun-phrase module's test); consumes nothing.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP4};
}  // namespace bCEP4

namespace bCEP0 {
/// (Word, Words): refuses an adjective that is also a verb when 了 follows it (but 容易).
inline constexpr Relation<In<Text>, In<Senlist>> no_pre_adj_constraint{"no_pre_adj_constraint", bCEP0};
/// (Mods, Role, Words, Rest): the attributes before a head noun for Role; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> ph_adjs{"ph_adjs", bCEP0};
/// (Words): refuses 有 人 at the head.
inline constexpr Relation<In<Senlist>> there_be_cons{"there_be_cons", bCEP0};
/// (Items, Mark): "" for no items, else ",".
inline constexpr Relation<In<SyntList>, Out<Text>> null_or_comma{"null_or_comma", bCEP0};
/// (Words, Rest): drops a leading 能, 能夠, 可 or 可以.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_auxiliary{"rid_of_auxiliary", bCEP0};
/// (Words, Rest): drops a leading 那麼, 那樣, 這麼 or 這樣.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_nam{"rid_of_nam", bCEP0};
}  // namespace bCEP0

namespace bCEP0 {
/// (Noun, Closer): 在 + a noun without a closing word needs a place noun (letter m) or 水平.
inline constexpr Relation<In<Text>, In<Text>> zai_adv_cons{"zai_adv_cons", bCEP0};
/// (Items, Words, Rest): an infinitive that follows a place adverbial; [] with the words unchanged.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> zai_advz{"zai_advz", bCEP0};
/// (Words): refuses 還 行, 還 可以, 還 不錯 at a phrase end.
inline constexpr Relation<In<Senlist>> huan_xing_cons{"huan_xing_cons", bCEP0};
/// (Items, Simplified): noun-phrase items with their attribute lists simplified.
inline constexpr Relation<In<SyntList>, Out<SyntList>> simplfied_nps{"simplfied_nps", bCEP0};
/// (Subject, Role): a passive clause inside a noun clause takes no subject of its own.
inline constexpr Relation<In<Text>, In<Text>> passive_adjcls_cons{"passive_adjcls_cons", bCEP0};
/// (Adverbial, Verbs, Verb, Words, Rest): the adverbials after a passive verb.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> passive_advz0{
    "passive_advz0", bCEP0};
/// (NPs, Role, Words, Rest): a quoted noun-phrase list, np2s([...], function(Role)).
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> quote_nps0{"quote_nps0", bCEP0};
/// (Words, Rest): drops a leading 這 or 那.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhe{"rid_of_zhe", bCEP0};
/// (Verb, Words): an infinitive object can begin here.
inline constexpr Relation<In<Text>, In<Senlist>> inf_obj_begin{"inf_obj_begin", bCEP0};
/// (Words, Verb, Noun): refuses 帶給 工作 before a noun.
inline constexpr Relation<In<Senlist>, In<Text>, In<Text>> indirect_constraint0{"indirect_constraint0",
                                                                                bCEP0};
/// (Words): a direct object or a verb phrase can begin here, also after a comma.
inline constexpr Relation<In<Senlist>> direct_obj_begin{"direct_obj_begin", bCEP0};
/// (Advs, Verbs, Verb, IndirectObject, VP, Role, Words, Rest): the rest of a double-object phrase.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Synt>, Out<Synt>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    vp2_c{"vp2_c", bCEP0};
/// (Verb, Words): refuses a comma after 擔心.
inline constexpr Relation<In<Text>, In<Senlist>> cls_comma_cons{"cls_comma_cons", bCEP0};
/// (Object, Clause, Verb, Role, Words, Rest): an object clause and what joins a second one to it.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_clause_c{
    "ph_clause_c", bCEP0};
/// (Verb, Words): refuses 參與 before 到, and 包括 before 具有 ... 的.
inline constexpr Relation<In<Text>, In<Senlist>> participle_np_cons0{"participle_np_cons0", bCEP0};
/// (Adverbial, Verb, Role, Words, Rest): the adverbials after an intransitive verb.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> vp0_advz{"vp0_advz",
                                                                                             bCEP0};
/// (VP, Advs, Verbs, Verb, Object, ObjectHead, Subject, Role, Words, Rest): a transitive verb
/// phrase finished after its object.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Synt>, In<Text>, In<Text>, In<Text>,
                          In<Senlist>, Out<Senlist>>
    vp_rest1_c{"vp_rest1_c", bCEP0};
/// (Verb, Words): refuses 表現 出色 at a phrase end.
inline constexpr Relation<In<Text>, In<Senlist>> v_adj_cons{"v_adj_cons", bCEP0};
/// (Predicative, Words, Rest): a predicative of adjectives or of a prepositional phrase.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> ph_predicative{"ph_predicative", bCEP0};
/// (Kind, Verb, Adverbial, Words, Rest): the adverb after a short verb phrase ("vp0" or "vp1").
inline constexpr Relation<In<Text>, In<Text>, Out<Synt>, In<Senlist>, Out<Senlist>> advz0{"advz0", bCEP0};
/// (Word, Particle): the English particle of a directional complement: 進來 "in".
inline constexpr Relation<In<Text>, Out<Text>> get_a_m{"get_a_m", bCEP0};
/// (Adverbial, Verb, Words, Rest): the adverbials at the head of an object clause.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> cls_advh{"cls_advh", bCEP0};
/// (Word, Words, Result): single(Word) put in front unless the words begin with it.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> add_you{"add_you", bCEP0};
/// (Words, Rest): drops a leading "^" or ",".
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_comma1{"get_comma1", bCEP0};
/// (Words): a phrase end, or 了 before one.
inline constexpr Relation<In<Senlist>> liao_constraint{"liao_constraint", bCEP0};
/// (Word, Words, Rest): after 如何 or 怎樣 a leading auxiliary dropped.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> rid_cls_aux{"rid_cls_aux", bCEP0};
/// (Words, Rest): drops a leading "^", or a comma before 使, 令 or 讓.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_cls_comma{"get_cls_comma", bCEP0};
/// (Clause, Adverbial, Subject, Predicate, Words, Rest): an object clause completed from its parts.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> form_clause{
    "form_clause", bCEP0};
/// (Clause, Phrase, Words, Rest): a verb phrase as a clause, or as the subject of what follows.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> form_clause0{"form_clause0", bCEP0};
/// (Adverb, Verb, Words, Rest): the complement word after a disposal verb, "" when none.
inline constexpr Relation<Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_ba_adverb{"get_ba_adverb",
                                                                                        bCEP0};
}  // namespace bCEP0

namespace bCEP0 {
// Attribute readers, tests and splitters of the phrase-by-phrase noun-phrase grammar.
/// (Mods, Role, Words, Rest): what may follow an adjective attribute: a second adjective after a
/// coordinating word or a comma, a title word, or else the further attributes.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> ph_adjs_c1{"ph_adjs_c1", bCEP0};
/// (Mods, Role, Words, Rest): a coordinated relative clause after a conjunction, or else the
/// further attributes.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> adj_cls_c0{"adj_cls_c0", bCEP0};
/// (Mods, Role, Words, Rest): bracketed numbers ( N ) after a comma as ordinals, or else the
/// further attributes.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> di_adjs{"di_adjs", bCEP0};
/// (Item, Words, Rest): one 的-attribute on a node word such as 國家, 協議 or 聯合.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> node_adj_ph{"node_adj_ph", bCEP0};
/// (NPs, Role, Words, Rest): a simple verb phrase as a participle noun phrase, or else noun phrases.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> participle_or_nps{
    "participle_or_nps", bCEP0};
/// (More, Role, Words, Rest): the noun phrases after the first one inside a quotation.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> quote_nps_c{"quote_nps_c",
                                                                                          bCEP0};
/// (NPs, Role, Words, Rest): a noun followed by its adjective, read with the adjective in front.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> ph_rev_nps{"ph_rev_nps", bCEP0};
/// (Adverb, Word, English): the English of a comparison word: 不同 "different from".
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> get_prep_eng0{"get_prep_eng0", bCEP0};
/// (Words): the words after a pronoun do not make it an attribute.
inline constexpr Relation<In<Senlist>> not_pronoun_adj{"not_pronoun_adj", bCEP0};
/// (Word, Words): the intransitive reading of Word before Words is not refused.
inline constexpr Relation<In<Text>, In<Senlist>> vi_constraint{"vi_constraint", bCEP0};
/// (Words): no verb other than 所有 or 通行 begins the words.
inline constexpr Relation<In<Senlist>> no_verb_cons{"no_verb_cons", bCEP0};
/// (Words): refuses 所有, a noun and 的 at the head.
inline constexpr Relation<In<Senlist>> adj_prior_cons{"adj_prior_cons", bCEP0};
/// (Adjective): an adjective that stands before others: the letter f, or the noun letter f or h.
inline constexpr Relation<In<Text>> adj_prior{"adj_prior", bCEP0};
/// (Words): the words before the 的 of an attribute allow it.
inline constexpr Relation<In<Senlist>> adj_de_cons0{"adj_de_cons0", bCEP0};
/// (Words): the one word before 的 may be an attribute.
inline constexpr Relation<In<Senlist>> one_adj_cons{"one_adj_cons", bCEP0};
/// (Noun, Word, Words): refuses a transitive verb before 的 or 之 whose subject the noun may be.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> rev_nps_cons0{"rev_nps_cons0", bCEP0};
/// (Noun, Word): refuses a transitive verb whose subject the noun may be.
inline constexpr Relation<In<Text>, In<Text>> rev_nps_cons1{"rev_nps_cons1", bCEP0};
/// (Clause, Role, Head, After): refusals of a relative-clause attribute of Head.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Senlist>> ph_adjcls_cons{"ph_adjcls_cons", bCEP0};
/// (VP, SubjectHead, Verb, Head): refusals by clause verb and head noun.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>> ph_adjcls_cons0{"ph_adjcls_cons0", bCEP0};
/// (Words): a subject noun phrase may end before the words.
inline constexpr Relation<In<Senlist>> subject_np_end{"subject_np_end", bCEP0};
/// (Words): an auxiliary or a verb, or an adverb and a verb, begins the words.
inline constexpr Relation<In<Senlist>> subject_adjcls_cond{"subject_adjcls_cond", bCEP0};
/// (Verbs, Role): refuses 可以 and 可以及時 as the auxiliary of a subject clause.
inline constexpr Relation<In<Synt>, In<Text>> cls_verbs_cons1{"cls_verbs_cons1", bCEP0};
/// (Word): the word has a verb reading, or else an adjective reading.
inline constexpr Relation<In<Text>> verb_or_adj{"verb_or_adj", bCEP0};
/// (Words, Before, After): the words split at the 的 that closes a relative clause; later splits
/// on backtracking.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_cls_de{"search_cls_de", bCEP0};
/// (Words, Before, After): the first 的 followed by attributes, a noun and a phrase end.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_bacls_de{"search_bacls_de", bCEP0};
/// (Words, Before, After): the words split at the second 的 of a verb, its 的-object and a noun.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> handle_prep_de{"handle_prep_de", bCEP0};
/// (Words, Before, After): the words split at the first comma, or else at a coordinating word.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_comma_or_conj{
    "search_comma_or_conj", bCEP0};
/// (ClauseVP, VP, Verb, Subject, Words, Rest): VP with the verb phrases that follow it in a clause.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> cls_vps{
    "cls_vps", bCEP0};
/// (Words, Rest): drops a leading 正.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zheng{"rid_of_zheng", bCEP0};
/// (Words, Rest): drops a leading 之一.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhiyi{"rid_of_zhiyi", bCEP0};
/// (Words, Rest): drops a leading 在內.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zainei{"rid_of_zainei", bCEP0};
}  // namespace bCEP0

namespace bCEP1 {
// Readers, tests and list operations of the relative and embedded clauses that the pre-modifier
// rules call.
/// (VerbPart, Adverbs, Verbs, Verb, Subject, Role, Words, Rest): the rest of a clause's verb
/// phrase after its verb group.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    get_vp_rest0{"get_vp_rest0", bCEP1};
/// (Attributes, Role, Words, Rest): the attributes that continue a list after an attribute.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> null_or_adj_c{"null_or_adj_c",
                                                                                            bCEP1};
/// (Attributes, Subject, VerbPart, SubjectHead, Verb, Role, Words, Rest): a relative clause closed
/// by 的 and the attributes after it.
inline constexpr Relation<Out<SyntList>, In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    adj_cls_c{"adj_cls_c", bCEP1};
/// (Head, Preposition, Closing, Words, Rest): the word that closes a prepositional or noun attribute.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> take_prep1{"take_prep1",
                                                                                               bCEP1};
// At most one adverb before an adjective: the adverb-run module's relation, which the
// pre-modifier rules call too.
using bCEP3::adj_adverbs1;
/// (Adverb, Adverbs, Words, Rest): the adverbials of a relative clause after the given adverb.
inline constexpr Relation<In<Synt>, Out<SyntList>, In<Senlist>, Out<Senlist>> cls_advs{"cls_advs", bCEP1};
/// (NP, Noun, Words, Rest): a noun, maybe after one adjective, as a preposition object.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Senlist>, Out<Senlist>> prep_np{"prep_np", bCEP1};
/// (Subject, Adverbial, Words, Rest): the first adverbial of a relative clause.
inline constexpr Relation<In<Text>, Out<Synt>, In<Senlist>, Out<Senlist>> cls_advs1{"cls_advs1", bCEP1};
/// (Adverbials, Words, Rest): one further adverbial of a relative clause; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> cls_advs1_c{"cls_advs1_c", bCEP1};
/// (Adverbial, Verb, Words, Rest): the adverbial after the verb of a clause.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> vp0_advz0{"vp0_advz0", bCEP1};
/// (Words, Rest): drops a leading 中, 內 or 上.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhong{"rid_of_zhong", bCEP1};
/// (Verb, Words): a relative clause may end here.
inline constexpr Relation<In<Text>, In<Senlist>> adj_cls_end{"adj_cls_end", bCEP1};
/// (Preposition, Words): the words after a postposition allow a clause attribute.
inline constexpr Relation<In<Text>, In<Senlist>> cls_advp_cons{"cls_advp_cons", bCEP1};
/// (Preposition, Closing, Noun): refuses some prepositional attributes of a noun.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> adj_prep_obj_cons{"adj_prep_obj_cons", bCEP1};
/// (Preposition, Closing, ObjectHead, NextNoun): refuses some attributes before a noun.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>> noun_prep_constraint{"noun_prep_constraint",
                                                                                       bCEP1};
/// (Words): refuses 和 or 那一天 at the head.
inline constexpr Relation<In<Senlist>> cls_advs_cons{"cls_advs_cons", bCEP1};
/// (Words, After): refuses a verb and 了 not followed by 的.
inline constexpr Relation<In<Senlist>, In<Senlist>> liao_cls_cons{"liao_cls_cons", bCEP1};
/// (Word, Words): refuses a pronoun or company word before 和, 與 or a comma.
inline constexpr Relation<In<Text>, In<Senlist>> null_adj_cons{"null_adj_cons", bCEP1};
/// (Words): refuses a person noun other than 人們 at the head.
inline constexpr Relation<In<Senlist>> first_adj_cons{"first_adj_cons", bCEP1};
/// (Words): refuses an adjective followed by 對.
inline constexpr Relation<In<Senlist>> single_adj_cons{"single_adj_cons", bCEP1};
/// (Conjunction, Noun): where for a place noun, else the empty text.
inline constexpr Relation<Out<Text>, In<Text>> get_cls_conj{"get_cls_conj", bCEP1};
/// (Words): a verb group stands before a 的 and one noun, or before 情況.
inline constexpr Relation<In<Senlist>> with_adj_cls{"with_adj_cls", bCEP1};
/// (Role, Words): an object ends a phrase here; any other role passes.
inline constexpr Relation<In<Text>, In<Senlist>> void_end{"void_end", bCEP1};
/// (Noun, NP, Role, Head, Words, Rest): the object after 對, a noun phrase or a participle.
inline constexpr Relation<In<Text>, Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> dui_np{
    "dui_np", bCEP1};
/// (Noun, Second, Words): refuses 需求 and 命運 after some 對 objects.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> dui_prep_cons{"dui_prep_cons", bCEP1};
/// (Words, Rest): drops a leading 構成, 造成 or 產生.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_verb{"rid_of_verb", bCEP1};
/// (Words): refuses a surname and joined titles.
inline constexpr Relation<In<Senlist>> vice_cons{"vice_cons", bCEP1};
/// (Words): a verb begins the words, or no noun or adjective does.
inline constexpr Relation<In<Senlist>> hao_end{"hao_end", bCEP1};
/// (Noun): the noun letter a, or else m.
inline constexpr Relation<In<Text>> a_or_m{"a_or_m", bCEP1};
/// (Preposition, Suffix, Words, Rest): the closing word of a prepositional phrase.
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> get_suf_prep{"get_suf_prep", bCEP1};
/// (Adverb, English): different from, with the adverb's English in front.
inline constexpr Relation<In<Synt>, Out<Text>> get_prep_eng{"get_prep_eng", bCEP1};
/// (Adverb, English): consistent with, with the adverb's English in front.
inline constexpr Relation<In<Synt>, Out<Text>> get_prep_eng1{"get_prep_eng1", bCEP1};
/// (Adverb, English): similar to, with the adverb's English in front.
inline constexpr Relation<In<Synt>, Out<Text>> get_prep_eng2{"get_prep_eng2", bCEP1};
/// (Preposition, Words): refuses 對 before 手 的.
inline constexpr Relation<In<Text>, In<Senlist>> multi_cons{"multi_cons", bCEP1};
/// (Preposition, Words, Rest): after 對, drops a leading 都, then keeps it.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> rid_of_du{"rid_of_du", bCEP1};
/// (Words, Before, After): the first adjective before 的.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_adj_de{"search_adj_de", bCEP1};
/// (Word): refuses an adjective and 該公司.
inline constexpr Relation<In<Text>> adj_rev_cons{"adj_rev_cons", bCEP1};
/// (Words, Rest): drops a leading 對.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dui{"rid_of_dui", bCEP1};
/// (Words, Rest): drops a leading 從 before a later 一站式.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_rid_of_cong{"get_rid_of_cong", bCEP1};
/// (Adjective, Words): refuses some adjectives before 的.
inline constexpr Relation<In<Text>, In<Senlist>> adjective_de_cons{"adjective_de_cons", bCEP1};
/// (NPs, Words): refuses some noun phrases as attributes before the words.
inline constexpr Relation<In<Synt>, In<Senlist>> adj_prep_cons{"adj_prep_cons", bCEP1};
/// (Word, Closing): refuses a pronoun before 的 and a place before 上.
inline constexpr Relation<In<Text>, In<Text>> pron_suf_prep_cons{"pron_suf_prep_cons", bCEP1};
/// (Closing, Word): refuses some words before 的 or a localiser.
inline constexpr Relation<In<Text>, In<Text>> prep_de_cons{"prep_de_cons", bCEP1};
/// (NPs, Closing, Noun): refuses a place adjective before a noun of the letter H.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>> h_m_cons{"h_m_cons", bCEP1};
/// (Words): refuses a pronoun followed by 關於.
inline constexpr Relation<In<Senlist>> one_adj_cons{"one_adj_cons", bCEP1};
/// (Verb, Words): refuses 用 not followed by 的.
inline constexpr Relation<In<Text>, In<Senlist>> yong_constraint{"yong_constraint", bCEP1};
/// (Word): an auxiliary, or else a noun.
inline constexpr Relation<In<Text>> noun_or_aux{"noun_or_aux", bCEP1};
/// (Adverbial): refuses an adverbial of 因 or 因為.
inline constexpr Relation<In<Synt>> check_pre_adv{"check_pre_adv", bCEP1};
/// (Attributes, Words, Rest): bracketed ordinals after a comma, or else the modifiers.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> di_adjs{"di_adjs", bCEP1};
/// (Words, Rest): drops a leading 的 or 這一; fails without one.
inline constexpr Relation<In<Senlist>, Out<Senlist>> de_or_zhe{"de_or_zhe", bCEP1};
/// (NPs, Words, Rest): place nouns after commas, the longest list first.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> m_nps{"m_nps", bCEP1};
/// (Adverb, Words, Rest): a complement word such as 了 or 完 as an adverb; adverb("") for none.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> last_adverb0{"last_adverb0", bCEP1};
/// (Words, Rest): drops a leading 而 成.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_cheng{"rid_of_cheng", bCEP1};
}  // namespace bCEP1

}  // namespace talmo::parser
