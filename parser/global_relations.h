// The global relations of the parser: every parser module may call them. Word lists are the
// parser's input list (single words and ambiguous stretches); Words are given, Rest is what a
// relation leaves after what it read.
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"
#include "generation/global_relations.h"

namespace talmo::parser {

using namespace notation;

// Relations of generation that the grammar calls too: the dictionary feature test, the head words
// of a structure, the past, titles and appositions, and the membership test of a word list.
using generation::change_to_past_0;
using generation::get_noun_0;
using generation::get_past_tense_0;
using generation::get_verb_0;
using generation::is_appositive_0;
using generation::is_past_0;
using generation::is_title_0;
using generation::member_0;
using generation::replaced_by_dic_0;

// The parser's stages and the time budget.

/// (Words, Items): the special sentence forms (quotations, headings, numbered items, lists), and
/// after them the key-word splitting of the sentence; further readings on backtracking.
inline constexpr Relation<In<Senlist>, Out<SyntList>> ph_parsing_0{"ph_parsing_0"};
/// (): the time budget of the full analysis is spent.
inline constexpr Relation<> check_counter_0{"check_counter_0"};
/// (): abandons the translation while Escape is down or was pressed; fails otherwise.
inline constexpr Relation<> interrupt_0{"interrupt_0"};
/// (Words, Items): the phrase-by-phrase analysis once the full analysis is given up; [] for no
/// words.
inline constexpr Relation<In<Senlist>, Out<SyntList>> ph_parsing0_0{"ph_parsing0_0"};

// Splitting the word list at a key word. Each gives one split at most: a later failure of the
// caller brings no second one.

/// (Words, Key, Before, After): the first Key of the stretch up to the next "," or "^"; After
/// begins with it.
inline constexpr Native<In<Senlist>, In<Text>, Out<Senlist>, Out<Senlist>> searchkeystr_0{"searchkeystr_0"};
/// (Words, Key, Before, After): the first Key of the stretch up to the next ","; a bracketed
/// group is passed whole; After is what follows the key.
inline constexpr Native<In<Senlist>, In<Text>, Out<Senlist>, Out<Senlist>> searchkeystr1_0{"searchkeystr1_0"};
/// (Words, Key, Before, After): the first Key of the whole list, not inside an ambiguous
/// stretch; After is what follows the key.
inline constexpr Native<In<Senlist>, In<Text>, Out<Senlist>, Out<Senlist>> searchkey1_0{"searchkey1_0"};
/// (Words, Key, Before, After): the first Key of the whole list; After begins with it.
inline constexpr Native<In<Senlist>, In<Text>, Out<Senlist>, Out<Senlist>> searchkey_0{"searchkey_0"};
/// (Words, Word): Word stands somewhere in the words, whole or inside a longer word, in any
/// segmentation of an ambiguous stretch. A rule that wants Word after a long search tests this
/// first: where it fails, no reading of the words can hold Word.
inline constexpr Native<In<Senlist>, In<Text>> mentions_0{"mentions_0"};
/// (Words, Before, After): split after the first 的 that a phrase end follows.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_end_de_0{"search_end_de_0"};
/// (Words): a phrase ends before Words: the end of the list, a comma, a coordinating word, a
/// final particle.
inline constexpr Relation<In<Senlist>> phrase_end_0{"phrase_end_0"};
/// (Words): the wider phrase end, which also admits a following verb phrase or adjective.
inline constexpr Relation<In<Senlist>> phrase_end0_0{"phrase_end0_0"};
/// (Words, Before, After): split at a comma outside brackets; After begins with the comma.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> comma_split_0{"comma_split_0"};
/// (Words, Before, After): split at the first comma, After beginning with it; After is [] when
/// there is none.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_comma_0{"search_comma_0"};
/// (Preposition, Words, Before, After): each place where the phrase opened by Preposition may
/// close, in turn.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>, Out<Senlist>> search_prep_0{"search_prep_0"};
/// (Mode, Prep, Words, Before, After): the frame that Prep opens, such as 在 ... 時, split at its
/// closing word.
inline constexpr Relation<In<Int>, In<Text>, In<Senlist>, Out<Senlist>, Out<Senlist>> conj_prep_search_0{
    "conj_prep_search_0"};
/// (Words, Before, After): split where an A-not-A verb such as 是不是 begins.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_cls_verb_0{"search_cls_verb_0"};

// The sentence corpus.

/// (Words, Rest, Pattern, Slots): Pattern matches at the head of Words; one slot per pattern item.
inline constexpr Relation<In<Senlist>, Out<Senlist>, In<SyntList>, Out<SyntList>> get_interpreter_0{
    "get_interpreter_0"};
/// (Slots, Template, Items): the template filled with the slots of a match.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> match_corpus_0{"match_corpus_0"};
/// (Pattern, Template): each row of the corpus in turn.
inline constexpr Relation<Out<SyntList>, Out<SyntList>> corpus_0{"corpus_0"};

// Reading words and testing lists.

/// (Word, Words, Rest): the next word; in an ambiguous stretch the first word of each
/// segmentation in turn, the rest of that segmentation in front of Rest.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> handle_word_0{"handle_word_0"};
/// (Words, Rest): Words without one leading comma.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_comma_0{"get_comma_0"};
/// (Item, List): Item is an element of List; one answer.
inline constexpr Relation<In<Synt>, In<SyntList>> member_1{"member_1"};
/// (Words, List): Words is an element of List; one answer.
inline constexpr Relation<In<Strlist>, In<Strllist>> member_2{"member_2"};
/// (Alternative, Alternatives): each segmentation of an ambiguous stretch in turn.
inline constexpr Relation<Out<Senlist>, In<Multilist>> member1_0{"member1_0"};
/// (Item, List): each element of List in turn.
inline constexpr Relation<Out<Synt>, In<SyntList>> member1_1{"member1_1"};
/// (Word, List): each word of List in turn.
inline constexpr Relation<Out<Text>, In<Strlist>> member1_2{"member1_2"};
/// (Words): nothing is left but 者 and 的, maybe closed by 嗎 or 呢.
inline constexpr Relation<In<Senlist>> end_0{"end_0"};
/// (Words, Before): Words end with a 沒有 or 沒 that closes a yes-no question after its verb
/// phrase (你 吃飯 了 沒有); Before is the words in front of it.
inline constexpr Relation<In<Senlist>, Out<Senlist>> closing_meiyou_0{"closing_meiyou_0"};
/// (After, Named): After, the words after the 有 or 有沒有 of a question, are an adjective, perhaps
/// 一點 or 一些, and 的 that close it (有沒有 便宜 一點 的?); Named is those words as the one noun
/// that names one of that kind, "a cheaper one", recorded with its English, and the closing words.
inline constexpr Relation<In<Senlist>, Out<Senlist>> one_of_a_kind_0{"one_of_a_kind_0"};
/// (Adjective, English, Comparative): the comparative of an adjective's English: the dictionary's
/// own, -er for the adjectives that take it (bigger) and for a short word (cheaper), else "more"
/// before it (more expensive).
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> comparative_english_0{"comparative_english_0"};
/// (Before, Bare): the words in front of a closing 沒有 without a 了 that ends them (你 去 學校 了
/// 沒有), or as they are.
inline constexpr Relation<In<Senlist>, Out<Senlist>> bare_before_meiyou_0{"bare_before_meiyou_0"};
/// (Words, Front): Words end with 了; Front is the words in front of it.
inline constexpr Relation<In<Senlist>, Out<Senlist>> before_final_le_0{"before_final_le_0"};
/// (Words, Bare, Closing): Words end with a 了 that closes them, perhaps before 嗎 (他 去 學校 了,
/// 你 買 書 了 嗎); Bare is the words in front of the 了, and Closing the 嗎 or nothing.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> closing_le_0{"closing_le_0"};
/// (Bare, Predicate, Happened): Bare, a verb and an object of its own before a closing 了, with
/// the 了 at the verb of their Predicate, and Happened those words: 他 去 學校 → 他 去 了 學校.
inline constexpr Relation<In<Senlist>, In<Synt>, Out<Senlist>> le_at_the_verb_0{"le_at_the_verb_0"};
/// (Bare): Bare, the words before a closing 了, hold a verb (one word, or two joined) and after it
/// an item that may begin its object as le_at_the_verb_0 asks: no 的, 得, 地, 著, 了, 過 nor verb.
inline constexpr Relation<In<Senlist>> object_may_follow_0{"object_may_follow_0"};
/// (Words): Words end with 快, 快要, 就要, 要 or 將要, which make a closing 了 say "soon" (他 快 去 學校 了).
inline constexpr Relation<In<Senlist>> soon_before_0{"soon_before_0"};
/// (Items, Predicate): a reading that is one sentence with its subject, and its verb phrase.
inline constexpr Relation<In<SyntList>, Out<Synt>> sole_predicate_0{"sole_predicate_0"};
/// (Words): no word of Words denies, nor asks with 有沒有.
inline constexpr Relation<In<Senlist>> undenied_0{"undenied_0"};
/// (Items): an item of a reading says that it is past (他 昨天 去 學校 "he went to school yesterday").
inline constexpr Relation<In<SyntList>> past_reading_0{"past_reading_0"};
/// (Predicate): Predicate is one verb phrase, a verb and a noun phrase, its object (去 學校, 買 書),
/// no clause (看見 他 逃跑) and no second verb phrase after it (吃完 飯 , 就 睡覺), nor one read as
/// its infinitive (買 書 然後 回家).
inline constexpr Relation<In<Synt>> noun_object_0{"noun_object_0"};
/// (Phrase): the verb phrase Phrase opens on an adverb that puts it after what went before (然後
/// 回家, 就 睡覺).
inline constexpr Relation<In<Synt>> then_phrase_0{"then_phrase_0"};
/// (Phrase, Plain): the verb phrase Phrase opens on the adverb 一 (一 看, 一 到 學校, "as soon as");
/// Plain is it without the 一.
inline constexpr Relation<In<Synt>, Out<Synt>> without_leading_yi_0{"without_leading_yi_0"};
/// (Predicate, Adjective): the object of the verb phrase Predicate begins with the attribute
/// Adjective (寫 一封 信: 一封).
inline constexpr Relation<In<Synt>, In<Text>> object_attribute_0{"object_attribute_0"};
/// (Predicate, Before, Happened): Before, the words in front of a closing 沒有, with 了 after
/// the bare verb of their Predicate, since the 沒有 asks whether it happened (你 去 沒有: 你 去 了).
inline constexpr Relation<In<Synt>, In<Senlist>, Out<Senlist>> happened_before_meiyou_0{
    "happened_before_meiyou_0"};
/// (Words): an auxiliary or a verb begins Words.
inline constexpr Relation<In<Senlist>> aux_or_verb_0{"aux_or_verb_0"};

// The word-class recognisers: (Word, Words, Rest), the Chinese word and the words after it, one
// reading per answer. The first rule of each is the time guard of the full analysis.

/// (Word, Words, Rest): a noun, or for a name or a quotation the items joined.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> noun_0{"noun_0"};
/// (Word, Words, Rest): a verb.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> verb_0{"verb_0"};
/// (Word, Words, Rest): an adverb.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> adverb_0{"adverb_0"};
/// (Word, Words, Rest): an adjective, one word or several read as one.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> adjective_0{"adjective_0"};
/// (Word, Words, Rest): an auxiliary.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> auxiliary_0{"auxiliary_0"};
/// (Word, Words, Rest): a preposition.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> preposition_0{"preposition_0"};
/// (Word, Words, Rest): a conjunction.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> conjunction_0{"conjunction_0"};

// Look-ahead tests and optional words.

/// (Words): a noun or an adjective begins Words.
inline constexpr Relation<In<Senlist>> noun_or_adj_0{"noun_or_adj_0"};
/// (Words): a noun begins Words or one of its tails.
inline constexpr Relation<In<Senlist>> noun_ahead_0{"noun_ahead_0"};
/// (Word): Word is a surname.
inline constexpr Relation<In<Text>> is_surname_0{"is_surname_0"};
/// (Verb): Verb has the verb feature letter j or k.
inline constexpr Relation<In<Text>> j_or_k_0{"j_or_k_0"};
/// (Words): the negation 不 may stand at the head of Words.
inline constexpr Relation<In<Senlist>> bu_cond_0{"bu_cond_0"};
/// (Adverb, Words, Rest): an adverb before a verb, or the empty text with Rest = Words as the
/// last answer.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_adverb_0{"get_adverb_0"};
/// (Advs, Target, Words, Rest): the adverbs at the head of Words as adv(adverb(A), modify(Target))
/// items; [] with Rest = Words as the last answer.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> get_adverbs_0{"get_adverbs_0"};
/// (Aux, Words, Rest): an optional auxiliary; the empty text for none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_auxiliary_0{"get_auxiliary_0"};
/// (Adverb, Words, Rest): drops what may follow Adverb: 地, or the adverb written again.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> get_adv_de_0{"get_adv_de_0"};
/// (Words): a verb or an adverb begins Words.
inline constexpr Relation<In<Senlist>> verb_or_adv_0{"verb_or_adv_0"};
/// (Word): refuses a word that ends in 日, but for 簽約日 and 節日.
inline constexpr Relation<In<Text>> date_constraint_0{"date_constraint_0"};
/// (Conj, Words): refuses 和 or 與 followed by 相 and a verb.
inline constexpr Relation<In<Text>, In<Senlist>> with_v_cons_0{"with_v_cons_0"};

// Dropping a word at the head of the list; Rest = Words when it is not there.

/// (Words, Rest): drops 是.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_shi_0{"rid_of_shi_0"};
/// (Words, Rest): drops 後, then 好.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_prep_0{"rid_of_prep_0"};
/// (Words, Rest): drops the auxiliaries 能夠, 能 and 得以.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_aux_0{"rid_of_aux_0"};
/// (Words, Rest): drops 來, then 以.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_lai_yi_0{"rid_of_lai_yi_0"};
/// (Words, Rest): drops 再.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_again_0{"rid_of_again_0"};
/// (Words, Rest): drops 幾個, then 幾.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_ji_0{"rid_of_ji_0"};
/// (Words, Rest): drops 從 or 由.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_cong_0{"rid_of_cong_0"};
/// (Words, Rest): drops 當 or 在.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zai_0{"rid_of_zai_0"};
/// (Words, Rest): drops 遠 or 要.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_word_0{"rid_of_word_0"};
/// (Words, Rest): drops 所.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_suo_0{"rid_of_suo_0"};
/// (Words, Rest): drops 了.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_liao_0{"rid_of_liao_0"};
/// (Words, Rest): drops 來.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_lai_0{"rid_of_lai_0"};
/// (Words, Rest): drops 究竟 or 到底.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverb1_0{"rid_of_adverb1_0"};
/// (Words, Rest): drops a concessive 無論 or 不論, else 是, else 究竟.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_advh_conj_0{"rid_of_advh_conj_0"};
/// (Words, Rest): drops the conjunctions 因, 因為 and 由於.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_because_0{"rid_of_because_0"};
/// (Words, Rest): drops 出來 or 出.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_chulai_0{"rid_of_chulai_0"};
/// (Words, Rest): drops 等.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_deng_0{"rid_of_deng_0"};
/// (Words, Rest): drops 過.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_guo_0{"rid_of_guo_0"};
/// (Words, Rest): drops 來看 or 來說 after a prepositional phrase, 看來, or 說 來.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_lai_kan_0{"rid_of_lai_kan_0"};
/// (Words, Rest): drops 年.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_nian_0{"rid_of_nian_0"};
/// (Words, Rest): drops 其, unless 在 follows it.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qi_0{"rid_of_qi_0"};
/// (Words, Rest): drops 算.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_suan_0{"rid_of_suan_0"};
/// (Words, Rest): drops 一樣 or 一般.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_yiYang_0{"rid_of_yiYang_0"};
/// (Words, Rest): drops 以來 or 來.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_yilai_0{"rid_of_yilai_0"};
/// (Words, Rest): drops 有 or 是.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you_shi_0{"rid_of_you_shi_0"};
/// (Words, Rest): drops 自從 or 從.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zicong_0{"rid_of_zicong_0"};
/// (Words, Rest): drops 為時 並, or 是.
inline constexpr Relation<In<Senlist>, Out<Senlist>> pre_adj_begin_0{"pre_adj_begin_0"};
/// (Words, Rest): drops 地.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_de1_0{"get_de1_0"};
/// (Words, Rest): adverbs without English of their own, 還, or 的 話, as far as the first answer
/// (Words, Rest): drops goes; Words unchanged as the last answer..
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverbs_0{"rid_of_adverbs_0"};
/// (Words, Rest): without a leading 的 or 之 first, then Words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_de_0{"get_de_0"};
/// (Words, Rest): without a leading 得 first, then Words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_de2_0{"get_de2_0"};
/// (Word, Words, Result): single(Word) in front of Words.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> append_single_0{"append_single_0"};

// Prepositions and the adverbials before a verb phrase.

/// (Kind, Prep, Words, Rest): a preposition that suits Kind ("adj", "adv", "suf1", "suf").
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> preposition0_0{"preposition0_0"};
/// (Prep, Words, Rest): an optional closing word of a prepositional phrase; the empty text for
/// none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_adv_prep_0{"get_adv_prep_0"};
/// (Prep, Closing, Head, After): a prepositional phrase with the object head Head may stand
/// before the words After as an attribute.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Senlist>> prep_adj_constraint_0{
    "prep_adj_constraint_0"};
/// (After): the words after a date may follow it as an adverbial.
inline constexpr Relation<In<Senlist>> adv_date_constraint_0{"adv_date_constraint_0"};
/// (After): the words after a phrase may follow it as an adverbial.
inline constexpr Relation<In<Senlist>> adv_constraint0_0{"adv_constraint0_0"};
/// (AdvPhrase, Words, Rest): a prepositional or time adverbial, adv_p(Opening, Object, Closing).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> adv_phrase0_0{"adv_phrase0_0"};
/// (Adverbial, Words, Rest): an optional adverbial before a verb phrase; adverb("") for none.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> null_or_advs_0{"null_or_advs_0"};
/// (Advs, Words, Rest): the adverbials before a verb phrase as advs(List); advs([]) as the last
/// answer.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_adv_phs0_0{"get_adv_phs0_0"};
/// (Words): the words after 與 or 和 continue an adverbial, not a list of nouns.
inline constexpr Relation<In<Senlist>> with_adv_cond_0{"with_adv_cond_0"};
/// (Advs, Words, Rest): coordinated adverbs as adverb(Word) leaves; [] as the last answer.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> handle_adverbs_0{"handle_adverbs_0"};

// Simple verb phrases, participle noun phrases and reason adverbials.

/// (VP, Verb, Subject, Role, Words, Rest): a simple verb phrase with its head verb; Subject is the
/// head noun of the subject, the empty text for none.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> simple_vp_0{
    "simple_vp_0"};
/// (VPs, Verb, Subject, Role, Words, Rest): simple verb phrases joined as vp2s(VPs, Role).
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> simple_vps_0{
    "simple_vps_0"};
/// (Verb, Noun): Noun, read right after Verb, may be its indirect object.
inline constexpr Relation<In<Text>, In<Text>> indirect_constraint_0{"indirect_constraint_0"};
/// (NPs, Role, Words, Rest): verb phrases used as noun phrases, np2s of participle_np items.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> participle_nps_0{
    "participle_nps_0"};
/// (Words, Type, Items, Rest): a what-clause: eng("what"), its subject and its verb phrase.
inline constexpr Relation<In<Senlist>, In<Text>, Out<SyntList>, Out<Senlist>> match_phrase_0{
    "match_phrase_0"};
/// (Prep, Words): the preposition Prep may stand before a comma and Words.
inline constexpr Relation<In<Text>, In<Senlist>> prep_comma_constraint_0{"prep_comma_constraint_0"};
/// (Verb, Words, Rest): drops what may trail Verb.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> rid_of_verb_tail_0{"rid_of_verb_tail_0"};
/// (Adverbial, Adj, Role, Head, Words, Rest): the adverbial after a predicative adjective;
/// adverbial([]) as the last answer.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>>
    vp_pd_adverbial_0{"vp_pd_adverbial_0"};
/// (Adverbial, Head, Words, Rest): a reason or purpose adverbial modifying Head;
/// adverbial([]) as the last answer.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> pd_adverbial_0{"pd_adverbial_0"};
/// (Words, Rest): drops a leading conjunction.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_conj1_0{"rid_of_conj1_0"};
/// (Adverb, Words, Rest): an optional adverb as a leaf; adverb("") for none.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> null_or_adv2_0{"null_or_adv2_0"};
/// (Advs, Words, Rest): a run of adverbials before the verb of an embedded clause, shortest first.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_adv_phs_0{"get_adv_phs_0"};
/// (CO, Verb, Role, Noun, Words, Rest): what follows the object Noun of the causative Verb.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>>
    complex_object_0{"complex_object_0"};

// Verb phrases. The readers of one phrase take the subject's head before the verb they give
// (vp_0, adv_VP_0); the readers of a series take the verb first (vps_0 and the others).

/// (VP, SubjectHead, Verb, Role, Words, Rest): a verb phrase for Role; SubjectHead is the head of
/// its subject, the empty text for none.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> vp_0{"vp_0"};
/// (VPs, Verb, SubjectHead, Role, Words, Rest): a verb phrase and those coordinated with it, as
/// vp2s(Items, Role).
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> vps_0{"vps_0"};
/// (VPs, Verb, SubjectHead, Role, Words, Rest): verb phrases, also joined by paired connectives,
/// as vp2s(Items, Role).
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> adv_VPS_0{
    "adv_VPS_0"};
/// (VP, Verb, SubjectHead, Role, Words, Rest): a verb phrase of the phrase-by-phrase analysis.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_vp_0{
    "ph_vp_0"};
/// (VPs, Verb, SubjectHead, Role, Words, Rest): coordinated verb phrases of the phrase-by-phrase
/// analysis.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_vps_0{
    "ph_vps_0"};
/// (Items, Verb, SubjectHead, Role, Words, Rest): the further verb phrases of a clause after its
/// first one.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>>
    ph_vp_list_0{"ph_vp_list_0"};
/// (VP, Verbs): the verb group of a verb phrase.
inline constexpr Relation<In<Synt>, Out<Synt>> take_verbs_0{"take_verbs_0"};
/// (Words): 把 or 將 begins Words, or a verb; once for each reading of the verb.
inline constexpr Relation<In<Senlist>> verb_or_ba_0{"verb_or_ba_0"};
/// (VP, SubjectHead, Verb, Role, Words, Rest): the entry of the verb-phrase grammar: disposal,
/// passive, causative, copula and comparison constructions with their adverbials.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> adv_VP_0{
    "adv_VP_0"};
/// (VP, Advs, Verbs, Verb, SubjectHead, Role, Words, Rest): what follows the verb group Verbs with
/// its head Verb, and the whole verb phrase.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    get_VP_rest_0{"get_VP_rest_0"};
/// (VP, Advs, Verbs, Verb, SubjectHead, Role, Words, Rest): the same with the complement rules of
/// the core grammar.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    get_VP_rest1_0{"get_VP_rest1_0"};
/// (VP, Advs, Verbs, Verb, SubjectHead, Role, Words, Rest): the same with the short complement
/// rules: objects and complements.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    get_VP_rest2_0{"get_VP_rest2_0"};
/// (Kind, VP, SubjectHead, Role, Verb, Words, Rest): the verb phrases built around 以 ... 為 and
/// the predicates rebuilt around the copula.
inline constexpr Relation<Out<Int>, Out<Synt>, In<Text>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>>
    verb_phrase3_0{"verb_phrase3_0"};
/// (VP, Role, Verb, Words, Rest): a list of verb phrases rebuilt around the copula.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> vp_ph_list_0{
    "vp_ph_list_0"};
/// (SubjectHead, Verb): the noun may be the subject of the verb.
inline constexpr Relation<In<Text>, In<Text>> subject_constraint_0{"subject_constraint_0"};
/// (Verb, ObjectHead): the noun may be the object of the verb.
inline constexpr Relation<In<Text>, In<Text>> verb_object_constraint_0{"verb_object_constraint_0"};
/// (Noun, Pronoun): "who" for a person, else "that".
inline constexpr Relation<In<Text>, Out<Text>> select_conj_0{"select_conj_0"};
/// (Word, Category, Letter, List): the word list of the first meaning of Word in Category whose
/// feature letters hold Letter; [] when none.
inline constexpr Relation<In<Text>, In<Text>, In<Char>, Out<Strlist>> get_cons_list_0{"get_cons_list_0"};

// The verb group and the adverbs around it.

/// (Verbs, Head, Words, Rest): the verb group as verbs(Items, Head) and its head verb.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Senlist>, Out<Senlist>> get_verbs0_0{"get_verbs0_0"};
/// (Verbs, Head, Words, Rest): the second entry of the verb group.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Senlist>, Out<Senlist>> get_verbs1_0{"get_verbs1_0"};
/// (Advs, Words, Rest): up to three adverbs before a verb; longer runs first, [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adverbs0_0{"get_adverbs0_0"};
/// (Advs, Words, Rest): up to two adverbs before a verb; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adverbs2_0{"get_adverbs2_0"};
/// (Advs, Words, Rest): up to two adverbs before an adjective; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adj_adverbs0_0{"adj_adverbs0_0"};
/// (Adverb, Words, Rest): the first adverb at the head of Words, or the empty text for none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_but_0{"get_but_0"};
/// (Adverbial, Role, Head, Words, Rest): the clause adverbials and connectives after a verb
/// phrase; adverbial([]) when there are none.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> adverbialz_0{
    "adverbialz_0"};

// Complements of the verb, passives and clause boundaries.

/// (Adverbial, Verb, Role, Words, Rest): the complement after the verb of a 把 construction.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ba_advz_0{"ba_advz_0"};
/// (Adverbial, Role, Verbs, Verb, Words, Rest): the adverbials after the verb and its object;
/// adverbial([]) when there are none.
inline constexpr Relation<Out<Synt>, In<Text>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>>
    vp1_adverbialz_0{"vp1_adverbialz_0"};
/// (Verb, Role, Words): refuses a verb phrase of Verb in Role before the words Words, such as 有
/// as the predicate of an embedded clause.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> cls_constraint0_0{"cls_constraint0_0"};
/// (Conj, Words, Rest): the connective that opens an infinitive of purpose; the empty text for
/// none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> inf_conj_0{"inf_conj_0"};
/// (Advs, Subject, Verbs, Verb): the verb phrase may be read as a passive.
inline constexpr Relation<In<Synt>, In<Text>, In<Synt>, In<Text>> passive_cond_0{"passive_cond_0"};
/// (Advs, GroupAdvs, Subject, Verbs, Verb): the same, GroupAdvs being the adverbs inside the verb
/// group.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Synt>, In<Text>> passive_cond1_0{
    "passive_cond1_0"};
/// (Conj, Words, Rest): an optional conjunction at the head of a clause; the empty text for none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> clause_conj_0{"clause_conj_0"};
/// (VP, Words): a clause may end after VP before the words Words.
inline constexpr Relation<In<Synt>, In<Senlist>> sentence_c_end_0{"sentence_c_end_0"};
/// (Noun): the noun has the feature letter E, or else u.
inline constexpr Relation<In<Text>> j_or_u_0{"j_or_u_0"};
/// (Prep, Closer, Noun): refuses 在 without a closing word before most nouns, and 在 ... 時.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> zai_suf_prep_cons_0{"zai_suf_prep_cons_0"};

// Embedded object clauses.

/// (Clause, Role, Verb, Words, Rest): an object clause governed by Verb, mostly a sub_clause.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_clause_0{
    "get_clause_0"};
/// (Clause, Role, Verb, Words, Rest): an object clause of the phrase-by-phrase analysis.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_clause_0{
    "ph_clause_0"};
/// (Verb): a linking verb such as 是, 為 or 使.
inline constexpr Relation<In<Text>> pd_verb_0{"pd_verb_0"};
/// (Aux, Noun): "have" for a person noun, else the empty text.
inline constexpr Relation<Out<Text>, In<Text>> get_where_aux_0{"get_where_aux_0"};
/// (Verb, Flag, Particle, Words, Rest): the 的 or 之 after an embedded verb phrase, read or
/// understood; Flag is 1 when it was read.
inline constexpr Relation<In<Text>, Out<Int>, Out<Text>, In<Senlist>, Out<Senlist>> check_P_0{"check_P_0"};
/// (Verb, Particle, Words, Rest): the particle that closes an embedded verb phrase, read or
/// understood.
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> null_or_de_0{"null_or_de_0"};
/// (Words): refuses words that begin with a noun, maybe after an adjective, and then 的 or 之.
inline constexpr Relation<In<Senlist>> prep_cls_cons_0{"prep_cls_cons_0"};

// Noun phrases. np_0, np0_0 and rev_nps_0 take the role before the head they give; the other
// readers give the head before they take the role.

/// (NP, Role, Head, Words, Rest): a noun phrase for Role and its head noun.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> np_0{"np_0"};
/// (NP, Role, Head, Words, Rest): the second reader of one noun phrase.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> np0_0{"np0_0"};
/// (NP, Role, Head, Words, Rest): nouns followed by a degree adverb and an adjective, read as one
/// noun phrase with the adjective as attribute.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> rev_nps_0{"rev_nps_0"};
/// (NPs, Head, Role, Words, Rest): a noun phrase or coordinated noun phrases for Role.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> nps_0{"nps_0"};
/// (NPs, Head, Role, Words, Rest): the noun-phrase sequence for Role as np2s(List, function(Role)).
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> nps0_0{"nps0_0"};
/// (Head, NPs, First, Role, Words, Rest): the sequence continued after its first phrase First.
inline constexpr Relation<In<Text>, Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> nps0_c_0{
    "nps0_c_0"};
/// (NPs, Head, Role, Words, Rest): noun phrases joined as np2s for a subject or an object list.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> get_NPS_0{"get_NPS_0"};
/// (NP, Head, Role, Words, Rest): a plain noun phrase, with an apposition that follows it.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> simple_np_0{
    "simple_np_0"};
/// (NPs, Head, Role, Words, Rest): plain noun phrases coordinated or in apposition.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> simple_nps_0{
    "simple_nps_0"};
/// (NP, Head, Role, Words, Rest): a noun phrase of the phrase-by-phrase analysis.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> phrase_np_0{
    "phrase_np_0"};
/// (NPs, Head, Role, Words, Rest): a noun-phrase list of the phrase-by-phrase analysis.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> phrase_nps_0{
    "phrase_nps_0"};
/// (NPs, Head, Role, Words): the noun phrase that the Words inside a title's marks make, Head its
/// head, for a title in Role.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>> title_words_0{"title_words_0"};
/// (Inside, Words): the Words that the readers of a title read inside its marks: a closing 的時候,
/// one word "when" in a sentence, is 的 and the noun 時候 "time" in a title.
inline constexpr Relation<In<Senlist>, Out<Senlist>> title_inside_0{"title_inside_0"};
/// (Words, Items): the Items that a title's Words make, read phrase by phrase as words that stand
/// by themselves: a question mark of the sentence asks nothing inside the title.
inline constexpr Relation<In<Senlist>, Out<SyntList>> title_phrases_0{"title_phrases_0"};
/// (Words, Owner, TitleWords): Words open with an owner and 的 before a title, TitleWords from its
/// opening mark on, and Owner is the word whose adjective is the owner's possessive: 他 "his",
/// 魯迅 "Lu Xun's".
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>> title_owner_0{"title_owner_0"};
/// (NP, Role, Head, Words, Rest, Roles): the noun phrase of an owner and the title it owns, for
/// words that hold a title mark; Roles is "any", or "object" where a title read phrase by phrase
/// is owned only as an object or a predicative.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>, In<Text>> owned_title_0{
    "owned_title_0"};
/// (Noun, Possessive): the possessive of a noun that may own a work: "the teacher's", "China's".
inline constexpr Relation<In<Text>, Out<Text>> owner_possessive_0{"owner_possessive_0"};
/// (Items, Words, Role, Head): the head of a subject title whose Words make no noun phrase and
/// are read phrase by phrase into Items: where the Items are noun phrases apart, with the words
/// that join them, or the Words close on 的 and a word, the title of its last word, a noun, as
/// the title of that noun alone would be; else the empty text.
inline constexpr Relation<In<SyntList>, In<Senlist>, In<Text>, Out<Text>> title_head_0{"title_head_0"};
/// (Items, Words): the title's last word heads it: its Items are noun phrases apart, or its Words
/// close on 的 and a word.
inline constexpr Relation<In<SyntList>, In<Senlist>> headed_by_last_word_0{"headed_by_last_word_0"};
/// (Items): the Items are noun phrases and the prepositions and conjunctions between them.
inline constexpr Relation<In<SyntList>> noun_phrases_apart_0{"noun_phrases_apart_0"};
/// (Words): the last two plain words of Words are 的 and a word.
inline constexpr Relation<In<Senlist>> closed_by_de_and_a_word_0{"closed_by_de_and_a_word_0"};
/// (Words, Word): the last plain word of Words.
inline constexpr Relation<In<Senlist>, Out<Text>> last_word_0{"last_word_0"};
/// (NPs, Head, Role, Words, Rest): an optional noun-phrase sequence; np2s([], function("")) with
/// the empty Head as the last answer.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> null_or_NPS_0{
    "null_or_NPS_0"};
/// (NPs, Head, Role, Words, Rest): an optional noun-phrase list; np2s([], function("")) for none.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> null_or_NPS0_0{
    "null_or_NPS0_0"};
/// (Out, NP, Role, Words, Rest): NP with the appositions that follow it.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> handle_appositive_0{
    "handle_appositive_0"};
/// (Out, Adjs, Head, Words, Rest): moves a word that follows the head noun, such as 之一 or 本身,
/// in front of the attributes.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Senlist>, Out<Senlist>> handle_one_of_0{
    "handle_one_of_0"};
/// (Items, Role, Words, Rest): the reversed noun phrases that follow a first pair.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> ph_rev_npsc_0{"ph_rev_npsc_0"};
/// (Items, Role, Words, Rest): what may follow a bracketed noun-phrase list.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> bracket_nps_c_0{
    "bracket_nps_c_0"};
/// (Items, NPs, Role): the items of a verb-phrase list turned into participle noun phrases.
inline constexpr Relation<In<SyntList>, Out<SyntList>, In<Text>> form_participle_nps_0{
    "form_participle_nps_0"};
/// (Mark, Words, Rest): a leading "," or "^" as comma(",").
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> comma_or_stop_0{"comma_or_stop_0"};
/// (Role, Words): a noun phrase in Role may end before Words.
inline constexpr Relation<In<Text>, In<Senlist>> check_end_0{"check_end_0"};
/// (Role, Words): 與 before Words means with, not and.
inline constexpr Relation<In<Text>, In<Senlist>> with_nps_cond_0{"with_nps_cond_0"};
/// (Word, Words): Word, with Words after it, may begin the verb phrase rather than end the noun
/// phrase.
inline constexpr Relation<In<Text>, In<Senlist>> noCcond_0{"noCcond_0"};
/// (Separator, Noun1, Noun2): the two nouns may be coordinated with the separator.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> match_noun_0{"match_noun_0"};
/// (Noun1, Noun2): the two nouns of a pair are of one kind, as 國 and a country.
inline constexpr Relation<In<Text>, In<Text>> same_m_cond_0{"same_m_cond_0"};
/// (Mods): refuses modifiers such as 所有, 每 or a pronoun.
inline constexpr Relation<In<SyntList>> add_all_cons_0{"add_all_cons_0"};
/// (Words): refuses words that begin with 是 or 要.
inline constexpr Relation<In<Senlist>> all_verb_cons_0{"all_verb_cons_0"};
/// (Words): refuses an adjective with the feature letter c at the head of Words.
inline constexpr Relation<In<Senlist>> c_adj_cons_0{"c_adj_cons_0"};
/// (Word): a noun of a date or a time.
inline constexpr Relation<In<Text>> is_date_noun_0{"is_date_noun_0"};
/// (Word): a void word, or one character.
inline constexpr Relation<In<Text>> is_single_0{"is_single_0"};
/// (Noun): the noun letter l or m, or a vehicle such as 飛機 or 車.
inline constexpr Relation<In<Text>> l_or_m_0{"l_or_m_0"};
/// (Word): an age in 歲, or a noun of the feature letter b.
inline constexpr Relation<In<Text>> years_cond_0{"years_cond_0"};

// Modifiers before a noun.

/// (Mods, Role, Words, Rest): the modifiers before a head noun.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> adjs_0{"adjs_0"};
/// (Mods, Words, Rest): the modifiers before a head noun; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adjs_c_0{"adjs_c_0"};
/// (Mods, Role, Words, Rest): determiners, quantifiers and attributes before a head noun.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> get_adjs_0{"get_adjs_0"};
/// (Mods, Role, Words, Rest): the ordered pre-modifier rules; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> null_or_adj_0{"null_or_adj_0"};
/// (Mods, Role, Words, Rest): the modifiers of the phrase-by-phrase analysis; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> ph_adjs_c_0{"ph_adjs_c_0"};
/// (Mods, Words, Rest): at most one adjective, [adj_ph(advs1([]), adjective(A))], or [].
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> one_adjs_0{"one_adjs_0"};
/// (AdjPh, Words, Rest): a degree adverb and an adjective, as adj_ph(advs1([adverb(D)]), ...).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> rev_adj_ph_0{"rev_adj_ph_0"};
/// (Adjs, Head, Words, Rest): adjectives before a noun as attribute items; Head is the first
/// adjective.
inline constexpr Relation<Out<SyntList>, Out<Text>, In<Senlist>, Out<Senlist>> get_pre_adj_0{"get_pre_adj_0"};
/// (Advs, Words, Rest): the degree adverb before an adjective, at most one.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adj_adverb_0{"adj_adverb_0"};
/// (Adverb, Words, Rest): an optional adverb before an adjective; adverb("") for none.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> null_or_adverb_0{"null_or_adverb_0"};
/// (Adj, Words, Rest): an optional adjective word; the empty text last.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> one_adjective_0{"one_adjective_0"};
/// (Noun, Words, Rest): the first noun at the head of Words; the empty text when there is none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> check_noun_0{"check_noun_0"};
/// (Word, Words, Rest): drops the particle after the attribute Word.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> get_adj_de_0{"get_adj_de_0"};
/// (Clause, Words, Attribute): the relative clause before 的 as an attribute of the head noun at
/// the head of Words.
inline constexpr Relation<In<Synt>, In<Senlist>, Out<Synt>> adj_clause_constraint_0{
    "adj_clause_constraint_0"};
/// (Mods, Head): the modifiers may go with the head noun.
inline constexpr Relation<In<SyntList>, In<Text>> adjs_noun_constraint_0{"adjs_noun_constraint_0"};
/// (Adj, Noun): the attribute may modify the noun; Noun is empty when none follows.
inline constexpr Relation<In<Text>, In<Text>> adj_noun_constraint_0{"adj_noun_constraint_0"};
/// (Adj, Words): refuses an adjective before words it may not stand before.
inline constexpr Relation<In<Text>, In<Senlist>> adj_meeting_cons_0{"adj_meeting_cons_0"};
/// (Adj, Words): 的 follows Adj or ends it, or Adj is 許多, 一些 or 某些.
inline constexpr Relation<In<Text>, In<Senlist>> check_adj_de_0{"check_adj_de_0"};
/// (NP): NP is not a bare real adjective.
inline constexpr Relation<In<Synt>> adjective_cons_0{"adjective_cons_0"};
/// (Word): an adjective in its own right, not a noun used as one.
inline constexpr Relation<In<Text>> real_adj_0{"real_adj_0"};
/// (Prep, Object, After): a pronoun or a company word as the object of a prepositional attribute
/// only before the words it may stand before.
inline constexpr Relation<In<Text>, In<Text>, In<Senlist>> pronoun_adj_cons_0{"pronoun_adj_cons_0"};

// Adverbials at the head of a sentence and before the predicate.

/// (Adverbial, Role, Target, Words, Rest): the adverbial phrases and clauses at the head of a
/// sentence; adverbial([]) last.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> adverbialh_0{
    "adverbialh_0"};
/// (Adverbial, Role, Target, Words, Rest): one adverbial at the head of a sentence; adverbial([])
/// last.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> one_adverbialh_0{
    "one_adverbialh_0"};
/// (Mode, AdvPhrase, Role, Words, Rest): a prepositional or clausal adverbial.
inline constexpr Relation<In<Int>, Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> adv_phrase_0{
    "adv_phrase_0"};
/// (AdvPhrase, Words, Rest): an adverbial or prepositional phrase of the phrase-by-phrase
/// analysis.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> ph_adv_phrase_0{"ph_adv_phrase_0"};
/// (Advs, Words, Rest): the adverbials before a verb, in sentence order; [] when there are none.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> phrase_advs_0{"phrase_advs_0"};
/// (Advs, Words, Rest): the adverbial items before a verb phrase.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> one_advs_0{"one_advs_0"};
/// (Advs, Words, Rest): advs([adverb(W)]) for each adverb at the head, then advs([]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> null_or_advs1_0{"null_or_advs1_0"};
/// (Item, Words, Rest): a leading comma as comma(","), else an empty adverb.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> form_comma_0{"form_comma_0"};
/// (Words, Rest): a leading "," or "^", or a coordinating conjunction such as 和 or 以及.
inline constexpr Relation<In<Senlist>, Out<Senlist>> comma_or_conj_0{"comma_or_conj_0"};
/// (Word): marks an adverbial of 在, 於, 當 or 經 while it is read, until the parse backs out of it.
inline constexpr Relation<In<Text>> ass_save_zai_0{"ass_save_zai_0"};
/// (Noun): the noun has the feature letter a, or else b.
inline constexpr Relation<In<Text>> a_or_b_0{"a_or_b_0"};
/// (Verb): an existential verb: the feature letter h, or a transitive 是.
inline constexpr Relation<In<Text>> exist_shi_0{"exist_shi_0"};

// Predicatives and prepositional phrases.

/// (Kind, Pred, Copula, Words, Rest): one predicative after a copula.
inline constexpr Relation<Out<Int>, Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_predicative_0{
    "get_predicative_0"};
/// (Preds, Copula, Words, Rest): the predicatives after a copula.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> get_predicatives_0{
    "get_predicatives_0"};
/// (Closing, Words, Rest): the closing word of a prepositional phrase; 的 where it is understood.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> take_prep_0{"take_prep_0"};
/// (Mode, Prep, Closing, Words, Rest): the word that closes the phrase opened by Prep; the empty
/// text for none. Mode is "adv" for an adverbial, "adj" for an attribute or a predicative.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> handle_prep_0{
    "handle_prep_0"};
/// (Prep, Closing, ObjectHead): the preposition suits the head noun of its object.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> prep_obj_constraint_0{"prep_obj_constraint_0"};
/// (Conj, Closing): refuses 在, 當 or 於 without a closing word.
inline constexpr Relation<In<Text>, In<Text>> conj_prep_cons_0{"conj_prep_cons_0"};
/// (Closing, Rest): refuses the closing word 前 before a noun phrase whose head has the noun
/// letter l.
inline constexpr Relation<In<Text>, In<Senlist>> former_cons_0{"former_cons_0"};
/// (Prep, Closing, ObjectHead, Rest): refuses 過 or 經過 read as a preposition where the words
/// after the phrase show it is none.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Senlist>> guo_constraint_0{"guo_constraint_0"};

// Fixed question patterns.

/// (Tree, Words, Rest): a fixed question pattern with its English, most often a phrase_list.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> pattern_matching_0{"pattern_matching_0"};
/// (Adj, Words, Rest): the adjective of an A-not-A question.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_ques_adj_0{"get_ques_adj_0"};
/// (Adj, Words, Rest): drops the A-not-A form of Adj.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> rid_ques_adj_0{"rid_ques_adj_0"};

}  // namespace talmo::parser
