// Embedded object clauses and relative clauses: what the rest of the parser sees of them.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/shared_declarations.h"

namespace talmo::parser::bCEP1 {

using namespace notation;

void define_embedded_clauses();

// The parts of an embedded clause.

/// (Clause, Adverbial, Subject, VP, Words, Rest): the finished clause from its adverbial, subject
/// and verb phrase, and what the words after the verb phrase make of it.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> get_clause_tail{
    "get_clause_tail", bCEP1};
/// (Adverb, Kept): [] for adverb(""), else [Adverb].
inline constexpr Relation<In<Synt>, Out<SyntList>> kept_adverb{"kept_adverb", bCEP1};
/// (NP, Role, Head, Words, Rest): the first noun phrase of a clause's subject.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> cls_subject{
    "cls_subject", bCEP1};
/// (Conj, Head, Items, Role, Words, Rest): the parts of a subject list after its first noun
/// phrase (head Head); [] last. Conj is not read.
inline constexpr Relation<In<Text>, In<Text>, Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> rest_nps{
    "rest_nps", bCEP1};
/// (After, Left, Rest): a member after a comma ends the words, unless 計 follows the comma.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> check_string{"check_string", bCEP1};
/// (Adverbial, Head, Verb, Words, Rest): what follows the objects of a "there is" clause.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> cls_adverbialz{
    "cls_adverbialz", bCEP1};
/// (Subject, Verb): "it" for 有必要, then no subject.
inline constexpr Relation<Out<Synt>, In<Text>> form_cls_subject{"form_cls_subject", bCEP1};
/// (VP, Head, VPs, Words, Rest): VP and a verb phrase joined to it by a conjunction of letter a,
/// then VP alone.
inline constexpr Relation<In<Synt>, In<Text>, Out<Synt>, In<Senlist>, Out<Senlist>> rest_vps{"rest_vps",
                                                                                             bCEP1};
/// (AdvWords, Words, Rest): an adverb before (有) 多少 taken out of the words, then nothing.
inline constexpr Relation<Out<Senlist>, In<Senlist>, Out<Senlist>> get_adv_lexi{"get_adv_lexi", bCEP1};
/// (Words, Rest): 有 before 多少 dropped, then the words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_have{"rid_of_have", bCEP1};
/// (Words, Rest): drops a leading 已經, 就, 已, 並, 所 or 過. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverb{"rid_of_adverb", bCEP1};
/// (Words): the words are empty or begin with a comma.
inline constexpr Relation<In<Senlist>> clause_end{"clause_end", bCEP1};

// Word-list steps and constraints of the clause rules.

/// (Words, Rest): a leading 有 dropped, then the words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you{"rid_of_you", bCEP1};
/// (Words, Rest): drops a leading 去. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qu{"rid_of_qu", bCEP1};
/// (Words, Rest): a leading 要想 or 想 before a verb dropped, then the words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_conj{"rid_of_conj", bCEP1};
/// (Words, Rest): drops a leading 、 or comma. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_comma1{"get_comma1", bCEP1};
/// (Word, Words, Result): Word in front of the words unless they begin with it.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> add_you{"add_you", bCEP1};
/// (Words): an auxiliary, a verb, an adverb, a preposition of neither letter d nor e (身為
/// excepted), 把 or 和 begins the words.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP1};
/// (Advs, Words, Rest): one or two adverbial items as advs([...]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> null_or_advs2{"null_or_advs2", bCEP1};
/// (More, First, Words, Rest): the second adverbial item after First, or none after an empty one.
inline constexpr Relation<Out<SyntList>, In<Synt>, In<Senlist>, Out<Senlist>> null_or_advs2_c{
    "null_or_advs2_c", bCEP1};
/// (Words): the phrase ends here, maybe after 了.
inline constexpr Relation<In<Senlist>> liao_constraint{"liao_constraint", bCEP1};
/// (Words): 是 or 為, or adverbs and an adjective, begin the words.
inline constexpr Relation<In<Senlist>> predicative_cond{"predicative_cond", bCEP1};
/// (Verb, Words): refuses 看到 before an adverb and an adjective that end the clause.
inline constexpr Relation<In<Text>, In<Senlist>> cls_vp_cond{"cls_vp_cond", bCEP1};
/// (Word, Words): a subject head that is also an adverb stands only before a copula.
inline constexpr Relation<In<Text>, In<Senlist>> clause_adverb_cons{"clause_adverb_cons", bCEP1};
/// (Words): refuses 是 不夠 (的) at the end of a phrase.
inline constexpr Relation<In<Senlist>> sentence_c2_cons{"sentence_c2_cons", bCEP1};
/// (Words): refuses a bare object or a bare adjective list after 表示.
inline constexpr Relation<In<Senlist>> show_cls_cons{"show_cls_cons", bCEP1};
/// (Aux, Key, Words, Rest): the auxiliary before a clause's key word.
inline constexpr Relation<Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_conj_aux{"get_conj_aux", bCEP1};
/// (Words): nothing, or one auxiliary word.
inline constexpr Relation<In<Senlist>> check_aux{"check_aux", bCEP1};
/// (Key, Words, Rest): an auxiliary dropped after 如何 or 怎樣. One answer.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> rid_cls_aux{"rid_cls_aux", bCEP1};
/// (Marks): the sentence ends with a full stop; backtracked into, the marks Marks come back and
/// it fails.
inline constexpr Relation<In<Strlist>> full_stop_mark{"full_stop_mark", bCEP1};
/// (Marks): adds these end marks.
inline constexpr Relation<In<Strlist>> add_end_marks{"add_end_marks", bCEP1};

// Relative clauses before a noun.

/// (Adverbial, Verb, Words, Rest): the adverbials after the object of a relative clause's verb;
/// adverbial([]) with the words unchanged last.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> vp1_advz0{"vp1_advz0", bCEP1};
/// (Words, Rest): the words without a comma before a coordinating word. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_conj_comma{"get_conj_comma", bCEP1};
/// (Word, Conj): "and" for a comma, else the word itself.
inline constexpr Relation<In<Text>, Out<Text>> form_cls_conj{"form_cls_conj", bCEP1};
/// (Role, Words): refuses a subject's head noun at the end of the words.
inline constexpr Relation<In<Text>, In<Senlist>> check_cls_end{"check_cls_end", bCEP1};
/// (Predicate): refuses an adjective read as the verb of a clause without 的.
inline constexpr Relation<In<Synt>> no_de_constraint{"no_de_constraint", bCEP1};
/// (NewPredicate, Predicate, Adv): Predicate with Adv as its first adverbial.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>> add_adv{"add_adv", bCEP1};
/// (Words, Before, After): the words split where a relative clause ends.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_cls_end{"search_cls_end", bCEP1};
/// (Sentences, Words, Rest): comma-joined clauses, each a comma item and a sentence; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> cls_sentences_c{"cls_sentences_c", bCEP1};
/// (ComplexObject, Words, Rest): the complement after the object of 讓, 叫 or 使.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> complex_object1{"complex_object1", bCEP1};
/// (NounPhrases, Head): the head noun of a noun-phrase list, "" for none.
inline constexpr Relation<In<Synt>, Out<Text>> get_subject{"get_subject", bCEP1};
/// (Adverbials): a 被 phrase, or a 由 phrase whose agent is no place, makes the clause passive.
inline constexpr Relation<In<SyntList>> cls_passive_cond{"cls_passive_cond", bCEP1};
/// (NounPhrases, Verb): refuses 造成 or 使 without an object.
inline constexpr Relation<In<Synt>, In<Text>> vp_oc_subject_cons{"vp_oc_subject_cons", bCEP1};
/// (Verb, Words): refuses 居住 or 住 before 在.
inline constexpr Relation<In<Text>, In<Senlist>> live_zai_cons{"live_zai_cons", bCEP1};
/// (Words): refuses 透露 or 發展 as the whole embedded verb phrase.
inline constexpr Relation<In<Senlist>> single_v_cons{"single_v_cons", bCEP1};
/// (Verb): the verb has the letter I or f.
inline constexpr Relation<In<Text>> vector_cons{"vector_cons", bCEP1};

// adj_cls_c, get_vp_rest0, vp0_advz0, adj_cls_end, null_or_adj_c and take_prep1 are declared with
// the shared declarations.
void add_relative_clause_endings(Rules<adj_cls_c> rules);

// Conditions of the rules before a head noun.

/// (Words): a verb group begins at some item of the words.
inline constexpr Relation<In<Senlist>> search_verbs{"search_verbs", bCEP1};
/// (Items): every item is an adjective item.
inline constexpr Relation<In<SyntList>> only_adj{"only_adj", bCEP1};

/// (More, Words, Rest): further place nouns after commas; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> m_nps_c{"m_nps_c", bCEP1};
/// (Words, Rest): drops a leading 第. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_di{"rid_of_di", bCEP1};
/// (Front, X, S, Y, Tail, Whole): Whole is Front, then the plain words X, S and Y, then Tail; the
/// first such place.
inline constexpr Relation<Out<Senlist>, Out<Text>, In<Text>, Out<Text>, In<Senlist>, In<Senlist>>
    window_of_three{"window_of_three", bCEP1};
/// (Front, X, Tail, Whole): Whole is Front, then the plain word X, then Tail; the first such place.
inline constexpr Relation<Out<Senlist>, Out<Text>, In<Senlist>, In<Senlist>> last_word_window{
    "last_word_window", bCEP1};

/// (Object, Adjective): refuses a verb object before an adverb of letter a.
inline constexpr Relation<In<Text>, In<Text>> check_prep1{"check_prep1", bCEP1};

/// (Subject, Noun, Clause, Attribute): the attribute of a relative clause inside a place phrase,
/// passive where the place is what the verb acts on.
inline constexpr Relation<In<Text>, In<Text>, In<Synt>, Out<Synt>> adj_clause_constraint0{
    "adj_clause_constraint0", bCEP1};
/// (Words, Rest): drops a leading 而. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_er{"rid_of_er", bCEP1};

// Adjective tests.

/// (After): a postposition such as 之間 follows, then 的, 之 or an adjective.
inline constexpr Relation<In<Senlist>> pronoun_suf_cond{"pronoun_suf_cond", bCEP1};
/// (Words): 的, 之 or an adjective begins the words.
inline constexpr Relation<In<Senlist>> de_or_adj{"de_or_adj", bCEP1};

}  // namespace talmo::parser::bCEP1
