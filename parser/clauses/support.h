// Support rules of the verb-phrase and clause grammar that the parser's stages share.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

/// (Phrases, Words, Rest): the progress record extended by a piece that continues it.
inline constexpr Relation<In<SyntList>, In<Senlist>, In<Senlist>> ass_record{"ass_record", bCEP0};
/// (Words): the words can stand after a subject.
inline constexpr Relation<In<Senlist>> aux_verb_ba{"aux_verb_ba", bCEP0};
/// (List, Last): the last item of a non-empty word list.
inline constexpr Relation<In<Senlist>, Out<Sen>> last{"last", bCEP0};
/// (Words): an auxiliary or verb, or an optional adverb and a predicative adjective, follows.
inline constexpr Relation<In<Senlist>> phrase_end0_c{"phrase_end0_c", bCEP0};
/// (Words): a verb phrase can begin here.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP0};

/// (Verb, Words): the words after Verb allow its verb reading.
inline constexpr Relation<In<Text>, In<Senlist>> verb_constraint{"verb_constraint", bCEP0};
/// (Words): the words after 上 begin with a vehicle, a place or a bed, so 上 may be the verb.
inline constexpr Relation<In<Senlist>> shang_cond{"shang_cond", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (VPs, VP, SubjectHead, Role, Words, Rest): VP and the verb phrases coordinated after it, as
/// vp2s(Items, Role); vp2s([VP], Role) with the words unchanged last.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> vps_c{"vps_c",
                                                                                                    bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Words, Rest): drops a leading 也 or 亦; otherwise Rest is Words. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_ye{"rid_of_ye", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (VPs, SubjectHead, Role, Words, Rest): the verb phrases after a comma split, as
/// vp2s(Items, Role); Items may be [].
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> adv_vps_c{"adv_vps_c",
                                                                                              bCEP0};
/// (Words): the words after a comma may begin a further verb phrase.
inline constexpr Relation<In<Senlist>> vp_split_cons{"vp_split_cons", bCEP0};
/// (Words): the words before a comma may stand as a verb phrase of their own.
inline constexpr Relation<In<Senlist>> vp_split_cons0{"vp_split_cons0", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Object, Head, Words, Rest): an object noun-phrase list, or else a verb phrase as a participle
/// noun phrase with the head "participle_np".
inline constexpr Relation<Out<Synt>, Out<Text>, In<Senlist>, Out<Senlist>> nps_or_participle{
    "nps_or_participle", bCEP0};
/// (Adverbial, Verb, Role, Words, Rest): the adverbials after a verb and its object, as
/// adverbial(Items); adverbial([]) with the words unchanged when none applies.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> one_advz{"one_advz",
                                                                                             bCEP0};
/// (Words): refuses 在 那裡; succeeds otherwise.
inline constexpr Relation<In<Senlist>> zai_advh_constraint{"zai_advh_constraint", bCEP0};
/// (Advs, Words, Rest): a prepositional adverbial, or one adverb, or [] with the words unchanged.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> zai_phrase_advs{"zai_phrase_advs", bCEP0};
/// (Place, Advs, After): a place before 有 read for "there is": 這裡 as the adverb before the
/// copula (Advs, After adverbial([])), 教室 裡 as the place after it (Advs [], After "in
/// classroom"). One answer.
inline constexpr Relation<In<Senlist>, Out<SyntList>, Out<Synt>> there_place{"there_place", bCEP0};
/// (Place, NPs, Tree): "there is" NPs at the place, as a question when the sentence asks one:
/// 這裡 有人 "there is somebody here", 教室 裡 有人 嗎 "is there anyone in classroom?"; the
/// question's "there" is plural when NPs is (這裡 有 三 本 書 嗎 "are there 3 books here?").
inline constexpr Relation<In<Senlist>, In<Synt>, Out<Synt>> there_is_at{"there_is_at", bCEP0};
/// (Place, NPs, Tree): "there is no" NPs at the place, with be denied for a counted or measured
/// thing: 這裡 沒有 書 "there is no book here", 這裡 沒有 書 嗎? "is there no book here?", 桌子
/// 上 沒有 三 本 書 "there are not 3 books on table", 嗎? "aren't there 3 books on table?".
inline constexpr Relation<In<Senlist>, In<Synt>, Out<Synt>> there_is_none_at{"there_is_none_at", bCEP0};
/// (Words, Rest): drops a leading 中 or 之中; otherwise Rest is Words. One answer.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhong0{"rid_of_zhong0", bCEP0};
/// (NPs, Head, Words, Rest): a noun phrase as a preposition's object, perhaps joined with a
/// second one; first answer only.
inline constexpr Relation<Out<Synt>, Out<Text>, In<Senlist>, Out<Senlist>> as_nps{"as_nps", bCEP0};
/// (Preposition, Noun): refuses 為 with a place noun other than 單位.
inline constexpr Relation<In<Text>, In<Text>> as_prep_cons{"as_prep_cons", bCEP0};
/// (Words, Result): 什麼 and 那一 or 哪一 words as "any", a last 什麼地方 or 什麼 as "anywhere"
/// or "anything".
inline constexpr Relation<In<Senlist>, Out<Senlist>> change_senlist{"change_senlist", bCEP0};
/// (VP, Advs, Verb, SubjectHead, Role, Words, Rest): the general verb phrase of the
/// phrase-by-phrase analysis after the adverbials Advs.
inline constexpr Relation<Out<Synt>, In<Synt>, Out<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>>
    ph_vp_c{"ph_vp_c", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Advs, Words, Rest): the adverbials before a verb in the phrase-by-phrase analysis; [] with
/// the words unchanged when there are none.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> phrase_advs_c{"phrase_advs_c", bCEP0};
/// (Result, VP, SubjectHead, Role, Words, Rest): VP and a second quoted verb phrase after a comma,
/// as vp2s(Items, "quote_vps"); vp2s([VP], "quote_vps") with the words unchanged last.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> quote_vps_c{
    "quote_vps_c", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (): marks that an adverbial opened by 在, 於, 當 or 經 is being read; backtracked into, takes
/// every such mark away again and fails.
inline constexpr Relation<> ass_save_zai1{"ass_save_zai1", bCEP0};
/// (Word, English): the English conjunction of a closing time word: " since" for 以來.
inline constexpr Relation<In<Text>, Out<Text>> prep_conj{"prep_conj", bCEP0};
/// (Words, Key, Before, After): the words split at Key with something before it; After begins
/// with Key.
inline constexpr Relation<In<Senlist>, In<Text>, Out<Senlist>, Out<Senlist>> search_p{"search_p", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Words, Rest): Words without a leading plain 而.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_er{"rid_of_er", bCEP0};
/// (Words, Rest): Words without a leading plain 外 or 以外.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_wai{"rid_of_wai", bCEP0};
/// (Words): an adverbial phrase may end here.
inline constexpr Relation<In<Senlist>> adv_phrase_end{"adv_phrase_end", bCEP0};
/// (Head, Role, More, Words, Rest): the noun phrases that continue a list after its first one.
inline constexpr Relation<In<Text>, In<Text>, Out<SyntList>, In<Senlist>, Out<Senlist>> get_nps_c{"get_nps_c",
                                                                                                  bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Word): 怎樣 read as the auxiliary "how to", or 如何; fails for any other word.
inline constexpr Relation<In<Text>> assert_aux{"assert_aux", bCEP0};
/// (Items, Words, Rest): after a comma, [comma(","), VP] of one more verb phrase; else [].
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> null_or_vp{"null_or_vp", bCEP0};
/// (Words, Rest): Words without a leading plain 後, 以後 or 之後.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_hou{"rid_of_hou", bCEP0};
/// (Items, Word): the adverb that ends a verb group's items, "" when a verb ends it.
inline constexpr Relation<In<SyntList>, Out<Text>> last_adverb{"last_adverb", bCEP0};
/// (Verb): the verb has the verb letter f, or else I.
inline constexpr Relation<In<Text>> f_or_i{"f_or_i", bCEP0};
/// (Verb): the verb may follow a 給 phrase.
inline constexpr Relation<In<Text>> gei_verb_cons{"gei_verb_cons", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Noun): the noun names a place (noun letter m) or ends in 圈.
inline constexpr Relation<In<Text>> advp_cond{"advp_cond", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (More, Words, Rest): a comma, 根據, a noun phrase and a comma, then adverbs; else [].
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> phrase_advs_c0{"phrase_advs_c0", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (More, Words, Rest): after a 在 phrase, a further prepositional phrase or adverbs; else [].
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> zai_advs_c{"zai_advs_c", bCEP0};

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Items, Words, Rest): after "^" or "," one more clause item; else [].
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adv_clause_c{"adv_clause_c", bCEP0};

}  // namespace talmo::parser::bCEP0
