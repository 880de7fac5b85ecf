// The adverbials before a verb phrase: the optional adverbial, the long ordered set of adverbials
// and frames (get_adv_phs0_0), the sequences that continue it, with-adverbials and coordinated
// adverbs, reason adverbials after a predicative, and the adverbial runs of embedded clauses. The
// entries are global (parser/global_relations.h); this header holds the module's own small relations.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP6 {

using namespace notation;

// Relations that serve the optional adverbial.

/// (Phrase, Role, Words, Rest): a verb phrase used as a noun phrase of Role, or a noun phrase.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> participle_or_np{"participle_or_np",
                                                                                           bCEP6};
/// (Words, Rest): Words without a leading plain 方面.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_fangmian{"rid_of_fangmian", bCEP6};

// Sequences of adverbial phrases.

/// (Advs, Advs0, Words, Rest): advs(List) read so far as Advs0, continued by what may follow in
/// the same stretch; Advs0 itself with Rest = Words as the last answer.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> get_adv_phs01{"get_adv_phs01",
                                                                                        bCEP6};
/// (Items, Words, Rest): the short tail after an adverb and its phrases; [] as the last answer.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adv_phs02{"get_adv_phs02", bCEP6};
/// (Words, Rest): Words without a leading plain 而.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_er{"rid_of_er", bCEP6};
/// (Words, Rest): the words after a leading 在; else Words, when a verb is followed in its stretch
/// by the first 所 verb of the sentence; fails otherwise.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_zai_prep{"rid_zai_prep", bCEP6};
/// (Words, Negations): the words of Words that negate (不, 沒, 未 ...), in their order.
inline constexpr Relation<In<Senlist>, Out<Senlist>> negations_only{"negations_only", bCEP6};

// The module's list operations, one relation for each flow.

/// (Front, Tail, Whole): Front = [] and Whole = Tail, the one answer when only the tail is known.
inline constexpr Relation<Out<SyntList>, In<SyntList>, Out<SyntList>> append_open{"append", bCEP6};
/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> append_items{"append", bCEP6};
/// (Front, Back, Whole): the same on word lists.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> append_words{"append", bCEP6};
/// (Front, Back, Whole): Front is Whole up to the tail that equals Back; fails when none does.
inline constexpr Relation<Out<Senlist>, In<Senlist>, In<Senlist>> append_front{"append", bCEP6};
/// (Front, A, S, C, R, Whole): Front is Whole up to the first tail single(A), S, single(C)
/// followed by R: with S the item 的 and R empty, X 的 Y at the end gives A = X and C = Y.
inline constexpr Relation<Out<Senlist>, Out<Text>, In<Sen>, Out<Text>, In<Senlist>, In<Senlist>>
    append_pattern{"append", bCEP6};

// Support tests and word maps.

/// (Word, English): 時 "when", 後 "after", 以來 "since" ...; any other word as it is.
inline constexpr Relation<In<Text>, Out<Text>> get_pre_prep{"get_pre_prep", bCEP6};
/// (Prep, Words, Rest): an optional closing word after a clause: 的 那樣, 的 一樣, or a preposition
/// of the letter d; the empty text for none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> handle_suf_prep{"handle_suf_prep", bCEP6};
/// (Words): Words do not begin with the verb 供.
inline constexpr Relation<In<Senlist>> for_cls_cond{"for_cls_cond", bCEP6};
/// (Words): after a 為 phrase a comma is followed by an auxiliary or a verb.
inline constexpr Relation<In<Senlist>> wei_phrase_end_cons{"wei_phrase_end_cons", bCEP6};
/// (Word1, Word2): refuses 公司 before 登記.
inline constexpr Relation<In<Text>, In<Text>> regulation_cons{"regulation_cons", bCEP6};
/// (Items, Word): the adverb that ends Items; "" for a verb leaf; fails for anything else.
inline constexpr Relation<In<SyntList>, Out<Text>> last_adverb{"last_adverb", bCEP6};

// Structure builders.

/// (Verbs, VP, Words, Rest): the verb group with an object, then bare, as an adverbial verb phrase.
inline constexpr Relation<In<Synt>, Out<Synt>, In<Senlist>, Out<Senlist>> vp_rest{"vp_rest", bCEP6};
/// (Sentences, Words, Rest): small sentences joined by commas, each a subject and a verb part.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adj_phrases{"get_adj_phrases", bCEP6};
/// (More, Words, Rest): the further sentences after a comma, longest run first; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adj_phrases_c{"get_adj_phrases_c",
                                                                                      bCEP6};
/// (VerbPart, Subject, Words, Rest): a copula with adjectives, or a verb phrase for Subject.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_pd_phrase{"get_pd_phrase",
                                                                                        bCEP6};
/// (Advs, Words, Rest): one more 以 X 為 Y after a comma, as a 以 item and an "as" item; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> yi_advs_c{"yi_advs_c", bCEP6};

// With-adverbials and coordinated adverbs.

/// (Verb, ObjectHead): refuses 建立 with an object other than a relation or a tie.
inline constexpr Relation<In<Text>, In<Text>> with_adv_cons{"with_adv_cons", bCEP6};
/// (More, Words, Rest): a second adverb; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> handle_adverbs_c{"handle_adverbs_c",
                                                                                     bCEP6};

// Reason adverbials of the predicative.

/// (Words, Rest): Words without a closing 之故, or 的 緣故 or 的 原因.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_prep0{"rid_of_prep0", bCEP6};

// Adverbial runs of embedded clauses.

/// (Advs, Words, Rest): the continuation of a run of adverbials; advs([]) first.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> rest_adv_phs{"rest_adv_phs", bCEP6};

// Every relation of this header and the global entries it serves, in the order they are tried.
void define_adverbials();

}  // namespace talmo::parser::bCEP6
