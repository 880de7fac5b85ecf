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
