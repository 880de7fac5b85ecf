// Support rules of the core grammar around the verb phrase: copula predicatives and disposal
// (把/將) phrases of the phrase-mode verb phrase, passive complements, double objects, what
// follows a verb, the splitting of verb-phrase series, the verb-phrase start test, object clauses,
// adverbial continuations and runs of adverbs. Relations that other topics declared first live
// in parser/clauses/support.h and parser/shared_declarations.h.
#pragma once

#include "parser/clauses/support.h"
#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

// Copula and disposal phrases.

/// (More, Words, Rest): one more adjective coordinated after a predicative adjective; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> pre_adj_c{"pre_adj_c", bCEP0};
/// (Word): the word may stand as a predicative adjective after the copula.
inline constexpr Relation<In<Text>> be_verb_cons{"be_verb_cons", bCEP0};
/// (Verb, Words, Rest): the verb after a disposal object; 寄給 and its kin split into verb and
/// preposition.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> ba_verb{"ba_verb", bCEP0};
/// (VP, Advs, Verbs, Verb, Object, Role, Words, Rest): the verb phrase after the verb of a
/// disposal phrase whose object Object has been read.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Text>, In<Synt>, In<Text>, In<Senlist>,
                          Out<Senlist>>
    vp2_or_vp1{"vp2_or_vp1", bCEP0};
/// (Verb, Head): the verb may take the disposal object headed by Head: for a verb of giving the
/// object of 把 is what is given, and the test on who receives it does not apply.
inline constexpr Relation<In<Text>, In<Text>> ba_object_constraint{"ba_object_constraint", bCEP0};
/// (): the sentence holds a disposal marker (把 as a noun or a preposition, or 將 as an
/// auxiliary).
inline constexpr Relation<> is_ba_jiang{"is_ba_jiang", bCEP0};
/// (Words, Aux, Before, After): the words split at their 把 or 將; Aux is a modal in front.
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>, Out<Senlist>> search_ba_jiang{
    "search_ba_jiang", bCEP0};
/// (Object, Words, Rest): the object of a disposal phrase, a verb phrase or noun phrases.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> ph_ba_nps{"ph_ba_nps", bCEP0};
/// (Noun): an amount noun of 增加 and its kin: 一半, 三倍.
inline constexpr Relation<In<Text>> increase_decrease_cond{"increase_decrease_cond", bCEP0};
/// (Items, Words, Rest): a 作為 phrase or adverbs between a disposal object and its verb.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> ba_advs{"ba_advs", bCEP0};
/// (Adverbial, Words, Rest): an adverb of the letter a after a predicative; adverbial([]) else.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> pd_advz{"pd_advz", bCEP0};
/// (Verb, Role): refuses a verb group that cannot head a phrase in Role.
inline constexpr Relation<In<Text>, In<Text>> cls_verb_cons{"cls_verb_cons", bCEP0};
/// (Adjective): refuses an adjective that cannot follow 有 and a noun.
inline constexpr Relation<In<Text>> add_you_cons{"add_you_cons", bCEP0};

// Objects.

/// (Words, Rest): drops a leading 諸如, 例如, 如 or 像.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_as{"rid_of_as", bCEP0};
/// (Words, Rest): drops a leading 方面.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_fangm{"rid_of_fangm", bCEP0};
/// (Words, Rest): drops a comma before an object clause; refuses a conjunction or a verb there.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_vp2_comma{"get_vp2_comma", bCEP0};

// After the verb.

/// (Words, Rest): drops a leading 而 為.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_erwei{"rid_of_erwei", bCEP0};
/// (Words, Rest): drops a leading 進行 before a verb that is no noun.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_jinxing{"rid_of_jinxing", bCEP0};
/// (Words, Rest): drops 什麼 的 at a phrase end.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_whatde{"rid_of_whatde", bCEP0};
/// (Verb, Preposition): refuses 在 after a verb without the letters f and I.
inline constexpr Relation<In<Text>, In<Text>> zai_advz_cons{"zai_advz_cons", bCEP0};
/// (Words, Rest): drops a leading 就.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_jiu{"rid_of_jiu", bCEP0};

// Verb-phrase series.

/// (More, Subject, Role, Words, Rest): one more verb phrase of a plain list; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> vps_c1{"vps_c1",
                                                                                               bCEP0};

// Tests and vetoes.

/// (Words): the words are empty, or one closing preposition (letter d).
inline constexpr Relation<In<Senlist>> null_or_prep0{"null_or_prep0", bCEP0};
/// (Head, VP): refuses a second object clause whose subject is 這.
inline constexpr Relation<In<Text>, In<Synt>> clause_c_cons{"clause_c_cons", bCEP0};
/// (Verb, Object): refuses 名列 機會 and 插手 證據.
inline constexpr Relation<In<Text>, In<Text>> ph_verb_obj_cons{"ph_verb_obj_cons", bCEP0};
/// (Mods, Noun): refuses a bare time noun that is also an adverb.
inline constexpr Relation<In<SyntList>, In<Text>> date_adverb_cons{"date_adverb_cons", bCEP0};
/// (Complement, ObjectHead, Verb, Words, Rest): the complement of a complex object.
inline constexpr Relation<Out<Synt>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_complex_object{
    "ph_complex_object", bCEP0};
/// (NP, Head, NPs, Words, Rest): a second noun phrase after an 'as' object; np2s([NP], ...) last.
inline constexpr Relation<In<Synt>, In<Text>, Out<Synt>, In<Senlist>, Out<Senlist>> as_nps_c{"as_nps_c",
                                                                                             bCEP0};
/// (Role, Word): refuses 觀測, 觀察, 安全, 擔心 in a subject.
inline constexpr Relation<In<Text>, In<Text>> dui_de_cons{"dui_de_cons", bCEP0};
/// (Noun, Adjective): refuses a verb-noun before an adverb of the letter a.
inline constexpr Relation<In<Text>, In<Text>> verb_adverb_cons{"verb_adverb_cons", bCEP0};
/// (Role, Words): refuses 是 after an apposition outside the subject.
inline constexpr Relation<In<Text>, In<Senlist>> appositive_cons{"appositive_cons", bCEP0};
/// (Conj, Word): "which" for 問題, else "".
inline constexpr Relation<Out<Text>, In<Text>> form_conj1{"form_conj1", bCEP0};

// Adverb runs.

/// (Advs, Words, Rest): the adverbs before a verb or adjective, leaving those that belong to an
/// adjective at the phrase end.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> ph_adverbs{"ph_adverbs", bCEP0};

void define_verb_phrase_support();  // define.cpp

}  // namespace talmo::parser::bCEP0
