// Statements in English: supplied and dummy subjects (it, there, these, we, you), plural
// agreement that the Chinese does not show, reordered conditions, special subjects, statements
// put into the past, the general statement rule, and the small relations these rules share.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET0 {

/// (Subject): the subject group counts as plural in meaning.
inline constexpr Relation<In<Synt>> plural_cond{"plural_cond", bCET0};
/// (Attributes): the attributes of a predicative noun leave its number to the subject.
inline constexpr Relation<In<Synt>> adj_c_cons{"adj_c_cons", bCET0};
/// (Noun, Role, NewRole): the role that makes a noun-phrase item plural, function("plural"),
/// unless its head Noun is plural already (noun letter j), when the item keeps Role.
inline constexpr Relation<In<Text>, In<Synt>, Out<Synt>> plural_role{"plural_role", bCET0};
/// (VerbPart, Predicate): the verb part of a relative clause as a predicate group; a group stays
/// as it is.
inline constexpr Relation<In<Synt>, Out<Synt>> clause_predicate{"clause_predicate", bCET0};

/// (Adverbial, Leading, Trailing): the sentence adverbial split into the part written before the
/// subject and the part written after the predicate.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Synt>> get_first_adverbial{"get_first_adverbial", bCET0};
/// (Item): a test; fails for the adverb 但 and for adverbs of letter f, which stay in front.
inline constexpr Relation<In<Synt>> adv_cons{"adv_cons", bCET0};

/// (Flag, Adverbial, Predicate, SubjectText, SubjectWord): the English subject (" we", " it",
/// " you" or "") and its agreement word (我們, 它, 你們 or "") for a subjectless statement.
inline constexpr Relation<In<Int>, In<Synt>, In<Synt>, Out<Text>, Out<Text>> add_we{"add_we", bCET0};
/// (Adverbial, SubjectWord): the head noun of the subject of the first adverbial clause that has
/// one.
inline constexpr Relation<In<Synt>, Out<Text>> logic_subject{"logic_subject", bCET0};
/// (Advs): a test: no adverb, or exactly one plain adverb.
inline constexpr Relation<In<Synt>> null_or_one_adverb{"null_or_one_adverb", bCET0};
/// (Adverbial, Text, Result): Text followed by " that", unless Adverbial is one adverbial clause
/// without a subject.
inline constexpr Relation<In<Synt>, In<Text>, Out<Text>> add_that{"add_that", bCET0};
/// (SubjectItems, PredicateItems): the verb phrases of a subject made of participle phrases, with
/// their commas and final conjunction.
inline constexpr Relation<In<SyntList>, Out<SyntList>> get_vp2s{"get_vp2s", bCET0};
/// (Rest, Converted): the list walker of get_vp2s.
inline constexpr Relation<In<SyntList>, Out<SyntList>> get_vp2s_c{"get_vp2s_c", bCET0};

/// (Item): a test: the verb phrase says what one must do (只好, 只能, 只有, 必須, 不得不).
inline constexpr Relation<In<Synt>> rev_vps_cond{"rev_vps_cond", bCET0};
/// (Item, Advs, Verbs): the adverbs and the verb group of the verb phrase inside an item.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Synt>> get_vp_advs{"get_vp_advs", bCET0};

// The groups of statement rules of tran_sentence_0, in the order they are tried.
void add_plural_agreement_rules(Rules<tran_sentence_0> rules);
void add_existential_rules(Rules<tran_sentence_0> rules);
void add_infinitive_subject_rules(Rules<tran_sentence_0> rules);
void add_supplied_subject_rules(Rules<tran_sentence_0> rules);
void add_verb_phrase_subject_rules(Rules<tran_sentence_0> rules);
void add_reordered_condition_rules(Rules<tran_sentence_0> rules);
void add_special_subject_rules(Rules<tran_sentence_0> rules);
void add_past_and_apposition_rules(Rules<tran_sentence_0> rules);
void add_parenthesised_subject_rules(Rules<tran_sentence_0> rules);
void add_general_statement_rules(Rules<tran_sentence_0> rules);

// The rules of the relations above, and their parts by file.
void define_statement_relations();
void define_plural_relations();
void define_adverbial_split();
void define_supplied_subject_relations();
void define_verb_phrase_subject_relations();
void define_condition_relations();

}  // namespace talmo::generation::bCET0
