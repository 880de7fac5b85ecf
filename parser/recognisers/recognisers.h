// The word-class recognisers and the word-list primitives under them: the next word with its
// alternative segmentations, membership tests, optional leading words, the look-ahead tests that
// rules ask before they commit to a reading, and the droppers of function words. The recognisers
// themselves and most of these relations are global (parser/global_relations.h); this header
// holds the tests and droppers that belong to one module.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP6 {

using namespace notation;

// Leading words that the adverbial phrase patterns skip.

/// (Words, Rest): Words without a leading plain 這.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhe{"rid_of_zhe", bCEP6};
/// (Words, Rest): Words without a leading plain 後.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_hou{"rid_of_hou", bCEP6};
/// (Words, Rest): without a leading plain 都 first, then Words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_du{"rid_of_du", bCEP6};

// What the noun recogniser asks of the words around a noun.

/// (Noun, Rest): the words Rest after Noun allow its noun reading.
inline constexpr Relation<In<Text>, In<Senlist>> noun_constraint{"noun_constraint", bCEP6};
/// (Words): the words after 地 show that 地 is not the noun "ground" here.
inline constexpr Relation<In<Senlist>> di_noun_constraint{"di_noun_constraint", bCEP6};
/// (Noun, Verb, English): the English of Noun as the object of Verb: its meaning listed with the
/// verb, else each of its noun meanings.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> get_n_meaning{"get_n_meaning", bCEP6};
/// (Verb, Noun, English): the English of Verb with the object Noun: its meaning listed with the
/// noun, else each of its verb meanings.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> get_v_meaning{"get_v_meaning", bCEP6};
/// (VerbEnglish, Agent): the agent noun of an English verb: kick gives kicker, make maker.
inline constexpr Relation<In<Text>, Out<Text>> form_noun{"form_noun", bCEP6};
/// (Surname, Last): a name of Surname that ends with the character Last may be read.
inline constexpr Relation<In<Text>, In<Text>> check_void{"check_void", bCEP6};
/// (Word): Word is no ordinary noun, or is 張 or 王.
inline constexpr Relation<In<Text>> is_surname0{"is_surname0", bCEP6};

// What the adverb and auxiliary recognisers ask of the words after the word they read.

/// (Adverb, Rest): the words Rest after Adverb (and a dropped 地) allow its adverb reading.
inline constexpr Relation<In<Text>, In<Senlist>> adverb_constraint{"adverb_constraint", bCEP6};
/// (Verb, Rest): an auxiliary before Verb and Rest refuses the adverb reading of the auxiliary.
inline constexpr Relation<In<Text>, In<Senlist>> pre_adv_cons{"pre_adv_cons", bCEP6};
/// (Aux, Rest): Aux may be read as an auxiliary before the words Rest.
inline constexpr Relation<In<Text>, In<Senlist>> aux_constraint{"aux_constraint", bCEP6};

/// (Words): a verb phrase can begin here: an auxiliary or a verb, an adverb after an optional
/// comma, a preposition, or 把 or 和.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP6};

// Optional adverbs and auxiliaries before a verb.

/// (More, Target, Words, Rest): a second adverb after the first, as adv(adverb(A), modify(Target));
/// [] with Rest = Words as the last answer.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> get_adverbs_c{"get_adverbs_c",
                                                                                            bCEP6};
/// (Target, Words, Rest): Words without a leading plain 得, unless Target is 來得.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Senlist>> check_de3{"check_de3", bCEP6};
/// (Aux, Rest): Aux may be taken as the auxiliary before the words Rest.
inline constexpr Relation<In<Text>, In<Senlist>> not_constraint{"not_constraint", bCEP6};

// Leading function words that the adverbial rules drop: (Words, Rest), Rest = Words when the
// word is not there.

/// (Dropped, Words, Rest): a leading 外 or 以外, also given as Dropped; "" when none.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> rid_of_wai{"rid_of_wai", bCEP6};
/// 還
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_huan{"rid_of_huan", bCEP6};
/// 去 or 來
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qu{"rid_of_qu", bCEP6};
/// 時
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_time{"rid_of_time", bCEP6};
/// 時
inline constexpr Relation<In<Senlist>, Out<Senlist>> null_or_prep{"null_or_prep", bCEP6};
/// (Words, Rest): the words after 所有 人 都 or 大家 都; fails when they are not there.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_all{"get_all", bCEP6};

void define_word_lists();
void define_nouns();
void define_noun_constraints();
void define_adverbs();
void define_auxiliaries();
void define_look_ahead();
void define_optional_words();
void define_particles();

}  // namespace talmo::parser::bCEP6

namespace talmo::parser::bCEP0 {
void define_verbs();
}

namespace talmo::parser::bCEP7 {
void define_prepositions_and_conjunctions();
}

namespace talmo::parser {

// A recogniser that makes a new word records its facts for generation. The grammar reads the same
// words again and again, and each copy of a fact would give every later reading of that word one
// answer more, so that the readings multiply: the fact goes in once.
inline Step record_once(Step fact) { return add_last_new(fact); }

}  // namespace talmo::parser
