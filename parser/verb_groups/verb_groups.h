// The verb group: a verb with its auxiliary, passive marker, pre-verbal adverbials, particles and
// complements, read as one verbs(Items, Head) term; the adverbials before the verb; and what may
// follow a verb phrase inside its clause. The entries are global (get_verbs0_0, get_verbs1_0,
// adverbialz_0, get_but_0); the relations below belong to the noun-phrase module that holds them.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/shared_declarations.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP4 {

using namespace notation;

// After the verb.

/// (Complements, HeadVerb, Verb, Words, Rest): the items that follow verb(Verb) in its group
/// (particles, complements, further verbs of a series), never empty; HeadVerb governs what
/// follows; Rest is what is left. Never fails; [adverb("")] is the plainest answer.
inline constexpr Relation<Out<SyntList>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> handle_verb{
    "handle_verb", bCEP4};
/// (Complements, HeadVerb, Verb, Words, Rest): handle_verb, first stopping at 成 before
/// adjectives or in front of a preposition.
inline constexpr Relation<Out<SyntList>, Out<Text>, In<Text>, In<Senlist>, Out<Senlist>> handle_verb1{
    "handle_verb1", bCEP4};
/// (Verb, Particle, Words, Rest): the particle after Verb that no particular complement rule
/// reads: "得", "了" after a dropped complement, "a while", or "". Never fails.
inline constexpr Relation<In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> last_adverb{"last_adverb", bCEP4};
/// (Particle, Words, Rest): an optional leading 了: "了" and the words after it, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> check_liao{"check_liao", bCEP4};
/// (Word): the word has an adverb or a void reading.
inline constexpr Relation<In<Text>> is_adverborvoid{"is_adverborvoid", bCEP4};
/// (Separator, FirstVerb, SecondVerb): two verbs joined by Separator may form a series.
inline constexpr Relation<In<Text>, In<Text>, In<Text>> comma_verbs_cons{"comma_verbs_cons", bCEP4};
/// (Auxiliary, Items): [auxiliary(A), advs([])] for an auxiliary that negates (不能, 沒有),
/// else []: a group that drops its auxiliary keeps a negation all the same.
inline constexpr Relation<In<Text>, Out<SyntList>> negation_kept{"negation_kept", bCEP4};
/// (Words, Rest): drops a leading 不可, or 不 or 才 before 行 or 成; else Rest is Words.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_buke{"rid_of_buke", bCEP4};

// List operations of the module.

/// (Front, Back, Whole): Whole is Front followed by Back.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> append{"append", bCEP4};
/// (Front, Back, Whole): the same on word lists.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> append_words{"append", bCEP4};
/// (Front, Back, Whole): Whole begins with the items of Front and Back is what follows them;
/// fails when Whole does not begin so.
inline constexpr Relation<In<Senlist>, Out<Senlist>, In<Senlist>> append_strip{"append", bCEP4};

// Before the verb.

/// (Advs, Words, Rest): the adverbials before the main verb as advs(List); advs([]) with the
/// words unchanged is the last answer.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_advs2{"get_advs2", bCEP4};
/// (Count, More, Words, Rest): the adverbials after the first one; Count bounds a run of
/// prepositional phrases. [] last.
inline constexpr Relation<In<Int>, Out<SyntList>, In<Senlist>, Out<Senlist>> get_advs2_c{"get_advs2_c",
                                                                                         bCEP4};
/// (More, Words, Rest): a second 以 ... 為 pair after a comma; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> yi_advs_c{"yi_advs_c", bCEP4};
/// (Advs, Words, Rest): the adverbials before the main verb in the phrase-by-phrase analysis.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_advs0{"get_advs0", bCEP4};
/// (More, Words, Rest): further adverbials, commas and adverbs of the phrase-by-phrase analysis.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_advs0_c{"get_advs0_c", bCEP4};
/// (VP): refuses a plain verb phrase headed by 進行.
inline constexpr Relation<In<Synt>> jin_xing_cons{"jin_xing_cons", bCEP4};
/// (Prep, Closing, ObjectHead, After): refuses 到 without a closing word before a place object
/// that a verb follows.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Senlist>> dao_constraint{"dao_constraint", bCEP4};

// The groups of handle_verb, in the order they are tried (complements.cpp).
void add_words_left_in_place(Rules<handle_verb> rules);
void add_open_and_limits(Rules<handle_verb> rules);
void define_complements();  // verb_series.cpp

// The groups of get_verbs0_0, in the order they are tried.
void add_verb_group_openings(Rules<get_verbs0_0> rules);    // verb_group_openings.cpp
void add_passive_verb_groups(Rules<get_verbs0_0> rules);    // passive_verb_groups.cpp
void add_modal_verb_groups(Rules<get_verbs0_0> rules);      // modal_verb_groups.cpp
void add_potential_verb_groups(Rules<get_verbs0_0> rules);  // potential_verb_groups.cpp

// The later groups of adverbialz_0 (clause_level_phrases.cpp).
void add_clause_level_phrases(Rules<adverbialz_0> rules);

void define_verb_groups();  // define.cpp

}  // namespace talmo::parser::bCEP4
