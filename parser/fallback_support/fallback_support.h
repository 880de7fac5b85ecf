// Support relations of the phrase-by-phrase fallback patterns: word droppers, splits at the
// words that close a time clause, and tests on the words around a reading. The relations that
// the patterns declared first stay in parser/fallback/fallback.h and predicate_groups.h.
#pragma once

#include "parser/fallback/fallback.h"
#include "parser/fallback/predicate_groups.h"

namespace talmo::parser::bCEP2 {

/// (Words, Before, After): the words split at the time word that closes a "when" clause, 的時候
/// or else 時; the time word is dropped.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> search_shihou{"search_shihou", bCEP2};
/// (Words, Rest): drops a leading 當 or 在.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dang{"rid_of_dang", bCEP2};
/// (Words): what follows a condition may begin a main clause: a noun, an adjective, a verb
/// phrase, or a word that ends a phrase.
inline constexpr Relation<In<Senlist>> if_advh_end{"if_advh_end", bCEP2};
/// (Words): refuses a time clause that begins with 在, or with an adverb and then 在.
inline constexpr Relation<In<Senlist>> zai_participle_cons{"zai_participle_cons", bCEP2};

/// (Words, Rest): drops a leading 就.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_jiu{"rid_of_jiu", bCEP2};
/// (Words, Rest): drops a leading 這 or 那.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhe{"rid_of_zhe", bCEP2};
/// (Words, Rest): drops a leading 只有.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_zhi_you{"rid_of_zhi_you", bCEP2};
/// (Words, Rest): drops a leading adverb 已經, 就, 已 or 並, as the adverb recogniser reads it.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverb{"rid_of_adverb", bCEP2};
/// (Words, Rest): drops a leading comma while the phrase-by-phrase analysis runs.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_ph_comma{"get_ph_comma", bCEP2};

/// (Words, Rest): 里 or 公里 and 路 or 路程, or 路 or 路程 alone, before a phrase end.
inline constexpr Relation<In<Senlist>, Out<Senlist>> duo_shao_rest{"duo_shao_rest", bCEP2};

/// (Word1, Word3): refuses a first word that can be a verb before a third word of the adverb
/// feature a.
inline constexpr Relation<In<Text>, In<Text>> verb_adverb_cons{"verb_adverb_cons", bCEP2};

/// (Verb, Rest): refuses a verb at the head of the sentence that is the subject of 為, 是 or 說,
/// or the attribute of a noun after 的; Rest is what follows the verb.
inline constexpr Relation<In<Text>, In<Senlist>> vp_prior_cons{"vp_prior_cons", bCEP2};

/// (Before, After): refuses an 有沒有 question that would end at a comma followed by a
/// conjunction.
inline constexpr Relation<In<Senlist>, In<Senlist>> comma_conj_cons{"comma_conj_cons", bCEP2};

/// (Predicative, Words, Rest): the predicative after a subject: adjectives, 關於 and noun
/// phrases, or a prepositional phrase of one noun.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> ph_predicative{"ph_predicative", bCEP2};
/// (Aux, Words, Rest): the auxiliary at the head of the words, or 能 understood.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> whether_aux{"whether_aux", bCEP2};

/// (Adverbial, Result, Words): a condition read after a subject, then the words after it: a main
/// clause without a subject, or the adverbial alone before the items of the words.
inline constexpr Relation<In<Synt>, Out<SyntList>, In<Senlist>> handle_advh{"handle_advh", bCEP2};
/// (Role, Items, Items2): the noun phrases of Items in the role Role; fails on any other item.
inline constexpr Relation<In<Text>, In<SyntList>, Out<SyntList>> change_function{"change_function", bCEP2};

/// (Adverbial, Subject, VPs, Item, Words, Rest): the item of a subject and its verb phrases,
/// with what the words after them add; sentence(Adverbial, Subject, VPs) and the words unchanged
/// when nothing follows that belongs to it.
inline constexpr Relation<In<Synt>, In<Synt>, In<Synt>, Out<Synt>, In<Senlist>, Out<Senlist>> ph_sentence_c2{
    "ph_sentence_c2", bCEP2};

/// (Advs, Words, Rest): the adverbs before an adjective predicate, or a comparison with 比 ... 的
/// or 比 and a verb phrase, as advs(List) of at most two items; advs([]) last.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> advs0{"advs0", bCEP2};
/// (Tail, Words, Rest): one more adverb after the first, or none.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> advs01{"advs01", bCEP2};
/// (Items, Others, Adverbs): the items that advs0 read, parted into plain adverbs and the rest.
inline constexpr Relation<In<SyntList>, Out<SyntList>, Out<SyntList>> handle_advs{"handle_advs", bCEP2};
/// (Adjective, Words): refuses an adjective that is also a verb before 了, but for 容易.
inline constexpr Relation<In<Text>, In<Senlist>> no_pre_adj_constraint{"no_pre_adj_constraint", bCEP2};
/// (Adverbial, Words, Rest): an adverb of the feature a after an adjective, or adverbial([]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_last_adverb{"get_last_adverb", bCEP2};
/// (VP, ClauseSubject, ClausePredicate, Words, Rest): a copula or a verb of the feature d and
/// adjectives, with the clause as a that-adverbial: "I am glad that ...".
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> get_sprite_vp{
    "get_sprite_vp", bCEP2};
/// (NPs, Head): the head noun of the first noun phrase of the list, or "".
inline constexpr Relation<In<Synt>, Out<Text>> get_subject{"get_subject", bCEP2};
/// (Adjective): refuses 公司 and nouns of the feature g or l read as an adjective after a clause.
inline constexpr Relation<In<Text>> noun_pre_adj_cons{"noun_pre_adj_cons", bCEP2};

// The relations of this topic, each with its groups in order.
void define_fallback_support();

}  // namespace talmo::parser::bCEP2
