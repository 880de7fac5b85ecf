// Adverbials at the head of a sentence: the chain of phrases after the first one, the words that
// must not be read as a further adverbial, and the small tests and word-list relations of the
// sentence-head adverbial rules and of the single adverbial phrase.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP3 {

using namespace notation;

// The chain and the single phrase.

/// (Count, More, Items, Role, Target, Words, Rest): the further items of a sentence-head adverbial
/// after its first phrase; Count counts the phrases taken so far, More is 1 when another phrase
/// may follow directly. [] with the words unchanged last.
inline constexpr Relation<In<Int>, In<Int>, Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>>
    get_adv2s{"get_adv2s", bCEP3};
/// (Position, More, Item, Role, Target, Words, Rest): one adverbial phrase or clause; More is 1
/// when a further phrase may follow it directly.
inline constexpr Relation<In<Int>, Out<Int>, Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>>
    get_adv{"get_adv", bCEP3};

/// (Adverbial, Role, Target, Words, Rest): adverbial phrases read one after the other, or none
/// where the words are the body of the sentence.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> adverbialh_c{
    "adverbialh_c", bCEP3};
/// (Adverbial, Role, Target, Left, Words, Rest): the adverbial after the first comma stretch,
/// when Left, what the stretch left unread, is empty; else nothing and Left back in Rest.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, In<Senlist>, Out<Senlist>>
    adverbialh_c1{"adverbialh_c1", bCEP3};
/// (Items, Left, Words, Rest): the words after the comma without the word that answers the
/// conjunction of a first clause read whole.
inline constexpr Relation<In<SyntList>, In<Senlist>, In<Senlist>, Out<Senlist>> advh_rid_of_conj{
    "advh_rid_of_conj", bCEP3};

// Where no further adverbial may be read.

/// (Words, Rest): the words are the body of the sentence, not an adverbial at its head.
inline constexpr Relation<In<Senlist>, Out<Senlist>> null_advh_cond{"null_advh_cond", bCEP3};
/// (Words): an auxiliary, a verb, an adverb or a preposition of no letter e begins the words.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP3};
/// (Words): no closing postposition such as 時 or 以後 stands in the comma stretch.
inline constexpr Relation<In<Senlist>> no_suf_prep{"no_suf_prep", bCEP3};

// Word lists of the sentence-head adverbial rules.

/// (Front, Back, Whole) on word lists: Whole is Front followed by Back.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> append_words{"append", bCEP3};
/// (Front, Back, Whole) on item lists: Whole is Front followed by Back.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> append_items{"append", bCEP3};
/// (Front, Tail, Whole): Front is the words of Whole in front of Tail; fails when Tail is none.
inline constexpr Relation<Out<Senlist>, In<Senlist>, In<Senlist>> append_front{"append", bCEP3};
/// (Front, Last, Whole): Whole without its last item, which is the plain word Last.
inline constexpr Relation<Out<Senlist>, Out<Text>, In<Senlist>> append_last{"append", bCEP3};
/// (Conj, Words): refuses 為 … 而 V 的, an attribute rather than a purpose.
inline constexpr Relation<In<Text>, In<Senlist>> adj_inf_cons{"adj_inf_cons", bCEP3};
/// (Items, Words, Rest): further verb phrases after a purpose phrase; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> rest_inf_vp{"rest_inf_vp", bCEP3};
/// (Words, Rest): drops a leading 來說, or 說 來.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_laishuo{"rid_of_laishuo", bCEP3};
/// (Words, Rest): drops a leading 自從 or 自.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zi{"rid_of_zi", bCEP3};
/// (Words, Rest): drops a leading 的 話.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dehua{"rid_of_dehua", bCEP3};
/// (Words, Rest): drops a leading 什麼.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_what{"rid_of_what", bCEP3};
/// (Words, Rest): drops a leading 有.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you{"rid_of_you", bCEP3};
/// (Words, Rest): the words after 來 may follow it; a leading comma dropped.
inline constexpr Relation<In<Senlist>, Out<Senlist>> check_lai{"check_lai", bCEP3};
/// (Prep, Post, Words, Rest): the postposition that may close a phrase opened by Prep, or "".
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> null_or_suf_prep{"null_or_suf_prep",
                                                                                           bCEP3};
/// (Words): the first word is "," or 應該.
inline constexpr Relation<In<Senlist>> comma_or_aux{"comma_or_aux", bCEP3};
/// (Words, Before, After): the split at the first 的 of the comma stretch, else at 之.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> searchde{"searchde", bCEP3};
/// (Items, Words, Rest): a part in brackets parsed phrase by phrase; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> phrase_adv_rest{"phrase_adv_rest", bCEP3};
/// (Words): refuses words that are one object noun-phrase sequence.
inline constexpr Relation<In<Senlist>> check_nps{"check_nps", bCEP3};
/// (Words): refuses a noun directly followed by a comma.
inline constexpr Relation<In<Senlist>> inf_end_cons{"inf_end_cons", bCEP3};
/// (Words): refuses words whose last word is a date noun.
inline constexpr Relation<In<Senlist>> date_prep_cons{"date_prep_cons", bCEP3};
/// (Words, Before, After): the split at the comma that ends the adverbial, passing over commas
/// between coordinated nouns; later commas as alternatives.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_advh_comma{"search_advh_comma",
                                                                                     bCEP3};
/// (Prep, Words): refuses words after the phrase that make it a 的 attribute.
inline constexpr Relation<In<Text>, In<Senlist>> de_adj_cons{"de_adj_cons", bCEP3};
/// (Conj, Words, Rest): the first conjunction at the head, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> null_or_conj{"null_or_conj", bCEP3};

// Constraints and word lists of the single adverbial phrase.

/// (Phrase): refuses a phrase opened by 和 or 與 without a closing word.
inline constexpr Relation<In<Synt>> he_adv_phrase_cons{"he_adv_phrase_cons", bCEP3};
/// (Phrase, Words): refuses a 對 or 在 phrase that is really a subject or an object.
inline constexpr Relation<In<Synt>, In<Senlist>> adv_phrase_constraint{"adv_phrase_constraint", bCEP3};
/// (Phrase, Words): refuses a phrase that leaves its verb without a subject.
inline constexpr Relation<In<Synt>, In<Senlist>> no_subject_adv_cons{"no_subject_adv_cons", bCEP3};
/// (NPs, Head): the head noun of the first noun phrase, or "".
inline constexpr Relation<In<Synt>, Out<Text>> get_subject{"get_subject", bCEP3};
/// (Before, Post): refuses a clause whose postposition belongs to a year or a 有 clause.
inline constexpr Relation<In<Senlist>, In<Text>> s_p_cons{"s_p_cons", bCEP3};
/// (Subject, Post, After): refuses a 時 clause with a subject before a lone verb group.
inline constexpr Relation<In<Synt>, In<Text>, In<Senlist>> subject_verbs_cons{"subject_verbs_cons", bCEP3};
/// (Before, After): refuses a clause that holds 在 or 於 before a place, or 從 before 起.
inline constexpr Relation<In<Senlist>, In<Senlist>> str_prep_constraint{"str_prep_constraint", bCEP3};
/// (Words): refuses a date noun after the first word.
inline constexpr Relation<In<Senlist>> in_date_noun_cons{"in_date_noun_cons", bCEP3};
/// (Words): refuses a verb closed by 的 or a time word, and a word that begins with 所.
inline constexpr Relation<In<Senlist>> verb_de_constraint{"verb_de_constraint", bCEP3};
/// (Conj, Words): refuses 在 before 國外.
inline constexpr Relation<In<Text>, In<Senlist>> zai_conj_constraint{"zai_conj_constraint", bCEP3};
/// (Word, Words): refuses a date adverb before the words that make it a noun.
inline constexpr Relation<In<Text>, In<Senlist>> advh_cons{"advh_cons", bCEP3};
/// (Conj, VP): refuses a verb in 所 but after 如.
inline constexpr Relation<In<Text>, In<Synt>> conj_vp_constraint{"conj_vp_constraint", bCEP3};
/// (Conj, Verb, Closing): refuses 對 … 是 and 經過 … 是, but 對 … 是 這一點.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> conj_v_cls_cons{"conj_v_cls_cons", bCEP3};
/// (NP): refuses a day or a month with modifiers.
inline constexpr Relation<In<Synt>> month_day_cons{"month_day_cons", bCEP3};
/// (Words, Rest): drops a leading 且.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qie{"rid_of_qie", bCEP3};
/// (Words, Rest): drops a leading 先.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_xian{"rid_of_xian", bCEP3};
/// (Words, Rest): drops a leading 說.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_shuo{"rid_of_shuo", bCEP3};
/// (Words, Rest): drops a leading 由.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_from{"rid_of_from", bCEP3};
/// (Conj, Words, Rest): the second half of a correlative pair replaced by a comma.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> rid_of_conj{"rid_of_conj", bCEP3};
/// (Post, Words, Rest): a postposition of letter d, or "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> null_or_prep{"null_or_prep", bCEP3};
/// (Conj, Tail, Words, Rest): 什麼時候 closing 無論, or "".
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> get_tail_conj{"get_tail_conj",
                                                                                        bCEP3};
/// (First, Second, Result): the first text that is not "".
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> form_p{"form_p", bCEP3};
/// (Post, English): the English conjunction of a time clause: " since", " after", " before", " when".
inline constexpr Relation<In<Text>, Out<Text>> prep_conj{"prep_conj", bCEP3};

// The role is not that of a verb phrase used as a clause of its own, where these phrases do not
// stand.
inline Step role_may_open(const Term<Text>& role) {
    return !in_list(role, {"adv_predicator", "adj_predicator", "inf_predicator", "cls_predicator"});
}

// The groups of adverbialh_0, in the order they are tried.
void add_head_openings(Rules<adverbialh_0> rules);
void add_head_adverbs(Rules<adverbialh_0> rules);
void add_head_sources(Rules<adverbialh_0> rules);
void add_head_clauses(Rules<adverbialh_0> rules);
void add_head_conditions(Rules<adverbialh_0> rules);
void define_head_adverbial();

// The groups of get_adv, in the order they are tried.
void add_set_openings(Rules<get_adv> rules);
void add_time_and_condition_phrases(Rules<get_adv> rules);
void add_verb_and_conjunction_phrases(Rules<get_adv> rules);
void add_clauses_and_prepositional_phrases(Rules<get_adv> rules);
void define_adverbial_phrase();

// The groups of the relations above, registered by the parser stage.
void define_adverbial_chain();
void define_no_adverbial_conditions();
void define_head_adverbial_word_lists();
void define_adverbial_phrase_constraints();

}  // namespace talmo::parser::bCEP3
