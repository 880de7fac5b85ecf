// The phrase-by-phrase fallback analysis: patterns that read the words piece by piece into the
// items of a phrase list, down to one word at a time.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP2 {

/// (Words): a verb phrase can begin the words; consumes nothing.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP2};
/// (Item, Subject, Words, Rest): a sentence pattern whose subject is the verb-phrase list
/// Subject; the last pattern gives Subject itself with the words unchanged.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> ph_parsing0_c1{"ph_parsing0_c1",
                                                                                         bCEP2};
/// (Link, Word, Adverb): the link word of a distance in time, "to that" or "from that".
inline constexpr Relation<Out<Text>, In<Text>, In<Text>> form_time_conj{"form_time_conj", bCEP2};

// The groups of ph_parsing0_0, in the order they are tried.
// The first rule: words that end the input give no items.
void add_end_of_words(Rules<ph_parsing0_0> rules);
// Greetings, set phrases, question tags, requests, openers and the first question frames.
void add_opening_patterns(Rules<ph_parsing0_0> rules);
// Impersonal and existential rewritings, relative subjects, ranges, time, place, copula,
// purpose, manner and degree frames.
void add_frame_patterns(Rules<ph_parsing0_0> rules);
// The later sentence patterns that follow the frames.
void add_later_sentence_patterns(Rules<ph_parsing0_0> rules);
// Conditions of a noun and an adjective, "when" clauses, time adverbials with 在, estimates,
// and what someone was doing at a given time (when_frames.cpp).
void add_when_frames(Rules<ph_parsing0_0> rules);
// Adverbial frames, existence, quantities, ranges, comparisons, time, condition and topic frames.
void add_adverbial_frame_patterns(Rules<ph_parsing0_0> rules);
// Evaluations, comparisons, existentials, copula and cleft sentences, which-questions,
// prepositional frames, adjective predicatives and the comma split.
void add_predicate_patterns(Rules<ph_parsing0_0> rules);
void define_form_time_conj();

// The last patterns of ph_parsing0_0: a few sentence patterns, then ever smaller pieces, and
// finally one word.
void add_last_patterns(Rules<ph_parsing0_0> rules);

// The groups of ph_parsing0_0 in the order they are tried.
void define_ph_parsing0();

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Subject, Head, Result, Words): the items of a sentence whose subject Subject (head noun
/// Head) has been read; Words are the words after it.
inline constexpr Relation<In<Synt>, In<Text>, Out<SyntList>, In<Senlist>> ph_parsing0_c{"ph_parsing0_c",
                                                                                        bCEP2};
/// (Opening, Closing, Words, Rest): the optional closing word of a clause opened by Opening.
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> when_adv_prep{"when_adv_prep",
                                                                                        bCEP2};
/// (Words): fails when the words begin with a verb followed by 的.
inline constexpr Relation<In<Senlist>> cls_adv_cons0{"cls_adv_cons0", bCEP2};
/// (Words, Rest): drops one leading 上.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_shang{"rid_of_shang", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Word): a question word before a noun: begins with 哪, or is 什麼 or 什麼樣的.
inline constexpr Relation<In<Text>> quesition_adj{"quesition_adj", bCEP2};
/// (Words, Rest): drops one leading 吧, else one leading 的.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_ba{"get_ba", bCEP2};
/// (Degree, Words, Rest): a leading 有些 or 有點 as adverb(W), else adverb("").
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_youxie{"get_youxie", bCEP2};
/// (Words, Item, Rest): the words without their first item equal to Item.
inline constexpr Relation<In<Senlist>, In<Sen>, Out<Senlist>> delete_{"delete", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (NPs): the existential "there" of a plural noun-phrase list NPs takes the noun letter j.
inline constexpr Relation<In<Synt>> whether_add_there_j{"whether_add_there_j", bCEP2};
/// (Adverbial, Words, Rest): an example adverbial after a comma and 比如, or adverbial([]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> you_advz{"you_advz", bCEP2};
/// (NPs, NP, Words, Rest): the subject NP as np2s, with a second subject after 和 or 以及 whose
/// 的, adverb and adjective follow it.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> rev_adjs_nps{"rev_adjs_nps", bCEP2};
/// (Subject, Words, Rest): the subject of a question, eng("I") when none can be read.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_quesition_subject{"get_quesition_subject",
                                                                                      bCEP2};
/// (Words, Rest): drops one leading 地方, 事 or 事情.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_difang{"rid_of_difang", bCEP2};
/// (Words, Rest): drops one leading 嗎.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_ma{"get_ma", bCEP2};
/// (Words): the words may open a sentence that begins with its verb phrase; binds nothing.
inline constexpr Relation<In<Senlist>> vp_prior_cond{"vp_prior_cond", bCEP2};
/// (Words, Rest): drops one leading 應, 該 or 應該.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_ying{"rid_of_ying", bCEP2};
/// (Words, Rest): drops one leading auxiliary 能, 能夠, 可 or 可以.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_auxiliary{"rid_of_auxiliary", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Words): what follows a quotation may begin a verb phrase or ends a phrase; binds nothing.
inline constexpr Relation<In<Senlist>> quote_prior_cond{"quote_prior_cond", bCEP2};
/// (Quoted, Words, Items): the items of a quotation Quoted, framed by its quote marks, and of the
/// words after it; a verb phrase that follows makes the quotation its subject.
inline constexpr Relation<In<SyntList>, In<Senlist>, Out<SyntList>> quote_phrase{"quote_phrase", bCEP2};
/// (Words, Rest): drops one leading 還.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_huan{"rid_of_huan", bCEP2};
/// (Words, Rest): drops one leading 有.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you{"rid_of_you", bCEP2};
/// (Words, Rest): drops one leading 啊, 呵 or 呀.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_exclama{"rid_of_exclama", bCEP2};
/// (Words, Rest): drops one leading 點.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dian{"rid_of_dian", bCEP2};
/// (Words, Rest): the words of distance after 多 or 多少 (遠, 公里 路, 路程) up to a phrase end.
inline constexpr Relation<In<Senlist>, Out<Senlist>> ques_adj{"ques_adj", bCEP2};
/// (Predicate, Let): "let's" or the empty text before a suggested verb phrase.
inline constexpr Relation<In<Synt>, Out<Text>> whether_add_let{"whether_add_let", bCEP2};
/// (Adverbial, Attach, Words, Rest): a purpose or result adverbial attached to Attach.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> one_adverbialz{"one_adverbialz",
                                                                                         bCEP2};
/// (Verb, Predicate): refuses a verb phrase that may not follow the verb of wishing Verb.
inline constexpr Relation<In<Text>, In<Synt>> want_cons{"want_cons", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Noun): a noun that can be the subject after 有: a quantity, a unit, 消息 or 一半.
inline constexpr Relation<In<Text>> you_subject_cond{"you_subject_cond", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Words): refuses words that are only one object noun phrase up to a phrase end.
inline constexpr Relation<In<Senlist>> check_np{"check_np", bCEP2};
/// (Item, Subject, VPs): the sentence item of Subject and VPs, a question form after "?".
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>> get_sentence{"get_sentence", bCEP2};
/// (Item, Role, Head, Words, Rest): a participle noun phrase or a noun phrase in Role; a final
/// 等 is dropped.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> participle_or_np{
    "participle_or_np", bCEP2};
/// (Out, Mods, Words, Rest): Mods with 以上 in front when the preposition 以上 follows.
inline constexpr Relation<Out<SyntList>, In<SyntList>, In<Senlist>, Out<Senlist>> handle_yishang{
    "handle_yishang", bCEP2};
/// (Words, Rest): drops a leading 那麼, 那樣, 這麼 or 這樣.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_nam{"rid_of_nam", bCEP2};
/// (Words, Rest): drops a leading 來說, or 說 來.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_lai_shuo{"rid_of_lai_shuo", bCEP2};
/// (): the sentence holds 把 as a noun or 將 as an auxiliary.
inline constexpr Relation<> is_ba_jiang{"is_ba_jiang", bCEP2};
/// (Words, Aux, Before, After): the words split at their first 把 or 將.
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>, Out<Senlist>> search_ba_jiang{
    "search_ba_jiang", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Words, Rest): drops one leading 而.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_er{"rid_of_er", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Verbs): a verb group of prescription: 應當, 應, 必須 or 不得 first, or a verb such as 遵守.
inline constexpr Relation<In<Synt>> decomma_cond{"decomma_cond", bCEP2};
/// (VPs, Joined): two verb phrases split by a comma come out joined by "and".
inline constexpr Relation<In<Synt>, Out<Synt>> change_conj{"change_conj", bCEP2};
/// (Words): refuses 是, a subject and a transitive verb that ends the words.
inline constexpr Relation<In<Senlist>> shi_passive_cons{"shi_passive_cons", bCEP2};
/// (Items, WithComma): a comma in front of a list that is not empty.
inline constexpr Relation<In<SyntList>, Out<SyntList>> whether_add_comma{"whether_add_comma", bCEP2};

}  // namespace talmo::parser::bCEP2

namespace talmo::parser::bCEP2 {

/// (Words): the words end with an open bracket and one plain word: 他 說 ( 笑.
inline constexpr Relation<In<Senlist>> ends_in_open_bracket{"ends_in_open_bracket", bCEP2};
void define_ends_in_open_bracket();
/// (Words, Before, After): Words are Before, then an age that ends its phrase, which After
/// begins with; the age stands before any comma.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> age_at_phrase_end{"age_at_phrase_end",
                                                                                     bCEP2};
void define_age_at_phrase_end();

}  // namespace talmo::parser::bCEP2
