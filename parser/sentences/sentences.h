// Whole-sentence patterns and the support rules of the second set of them.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

/// (Tree, Words, Rest): one sentence at the front of Words and the words after it.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> ph_sentence{"ph_sentence", bCEP0};
/// (N, List, Element): the N-th element of List, counting from 1.
inline constexpr Relation<In<Int>, In<SyntList>, Out<Synt>> nth{"nth", bCEP0};
/// (Adverbs, Words, Rest): adverbs and comparison frames at the front, at last advs([]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> advs0{"advs0", bCEP0};
/// (Words): a ")" or a phrase end follows.
inline constexpr Relation<In<Senlist>> ph_sentence_end{"ph_sentence_end", bCEP0};
/// (Words, Out): the first ";" (else the first "。") read as ",".
inline constexpr Relation<In<Senlist>, Out<Senlist>> change_mark{"change_mark", bCEP0};
/// (Words): empty, or a speech verb such as 說 in the first stretch after an optional comma.
inline constexpr Relation<In<Senlist>> speech_cond{"speech_cond", bCEP0};
/// (Words): empty, or beginning with ",".
inline constexpr Relation<In<Senlist>> title_nps_cond{"title_nps_cond", bCEP0};
/// (Item): not a transitive verb, an adverb of letter b or a preposition of letter d.
inline constexpr Relation<In<Sen>> this_split_cons{"this_split_cons", bCEP0};
/// (Subject, Head): the head noun of a subject group, or "".
inline constexpr Relation<In<Synt>, Out<Text>> get_subject{"get_subject", bCEP0};
/// (Adverbials, Words, Rest): the frames 對 … 的 , after a leading 對 as adverbial items.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> dui_those{"dui_those", bCEP0};
/// (Words): the auxiliary 要 or 應 after the first 的 and comma, or at the head.
inline constexpr Relation<In<Senlist>> dui_those_cond{"dui_those_cond", bCEP0};
/// (Out, In, Words, Rest): a leading 以上 put in front of the modifiers In.
inline constexpr Relation<Out<SyntList>, In<SyntList>, In<Senlist>, Out<Senlist>> handle_yishang{
    "handle_yishang", bCEP0};
/// (): the arrival counter of sentence_c1 raised by one, or started at 0.
inline constexpr Relation<> handle_c1_counter{"handle_c1_counter", bCEP0};
/// (): the arrival counter of sentence_c2 raised by one, or started at 0.
inline constexpr Relation<> handle_c2_counter{"handle_c2_counter", bCEP0};
/// (Words): the first stretch asks no 哪一種 or 什麼 and does not end with 的 時候.
inline constexpr Relation<In<Senlist>> quesition_cons{"quesition_cons", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Words): refuses 的 and a comma before an auxiliary other than 需要 or 需, or before a verb
/// other than 參照; succeeds once otherwise.
inline constexpr Relation<In<Senlist>> de_subject_cons{"de_subject_cons", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Words, Rest): drops a leading 方面; otherwise Rest is Words. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_fangmian{"rid_of_fangmian", bCEP0};
/// (Words, Rest): drops a leading 還; otherwise Rest is Words. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_huan{"rid_of_huan", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Conj, Word, Adverb): the link word of a time clause: "to that" after 還 or 尚 or for 到,
/// "from that" otherwise.
inline constexpr Relation<Out<Text>, In<Text>, In<Text>> form_time_conj{"form_time_conj", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// Lists the whole-sentence patterns in the order they are tried.
void define_whole_sentences();

}  // namespace talmo::parser::bCEP0
