// The alternatives of the shared types, as builders and patterns for rules.
#pragma once

#include "engine/notation/terms.h"

namespace talmo::notation {

// synt, in declared order
inline constexpr Functor<Synt, Text> noun{1};
// The first type is the result and the rest are arguments. verb("run") stores the text literal,
// then a compound node of type t_synt, alternative 2, arity 1. The number is what tells one
// alternative from another within a type, so two functors of one type must not share it.
inline constexpr Functor<Synt, Text> verb{2};
inline constexpr Functor<Synt, Text> adverb{3};
inline constexpr Functor<Synt, Text> adjective{4};
inline constexpr Functor<Synt, Text> preposition{5};
inline constexpr Functor<Synt, Text> conjunction{6};
inline constexpr Functor<Synt, Text> auxiliary{7};
// The trailing underscore is needed because void is a C++ keyword; class_ below has it for the
// same reason.
inline constexpr Functor<Synt, Text> void_{8};
// A list argument can be written in braces: vp2s({noun("a"), noun("b")}, "c") has arity 2, the
// whole list counting as one argument.
inline constexpr Functor<Synt, SyntList, Text> vp2s{9};
inline constexpr Functor<Synt, Text> function{10};
inline constexpr Functor<Synt, Text> modify{11};
inline constexpr Functor<Synt, Synt, Synt> phrase{12};
inline constexpr Functor<Synt, Text> past_participle{13};
// Four arguments here and five in passive_voice1. The compiler catches a wrong count, but since
// all are Synt it cannot catch two arguments in the wrong order.
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt> passive_voice{14};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt, Synt> passive_voice1{15};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt> vp_oc{16};
inline constexpr Functor<Synt, Synt, Synt, SyntList, Synt> vp_pd{17};
inline constexpr Functor<Synt, Synt, Synt, Synt> vp0{18};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt> vp1{19};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt, Synt> vp2{20};
inline constexpr Functor<Synt, Synt> predicative{21};
inline constexpr Functor<Synt, Synt> complex_object{22};
inline constexpr Functor<Synt, Synt, Synt> adv{23};
inline constexpr Functor<Synt, SyntList> adverbial{24};
inline constexpr Functor<Synt, Synt, Synt> infinitive{25};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt, Synt> adv_clause{26};
inline constexpr Functor<Synt, SyntList> advs{27};
inline constexpr Functor<Synt, Synt, Synt, Synt> adv_p{28};
inline constexpr Functor<Synt, SyntList, Text> verbs{29};
inline constexpr Functor<Synt, SyntList, Synt> np2s{30};
inline constexpr Functor<Synt, Synt, Synt> noun_phrase{31};
inline constexpr Functor<Synt, SyntList, Synt> adjs{32};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt, Synt> sub_clause{33};
inline constexpr Functor<Synt, Synt, Synt, Synt> adj_phrase{34};
inline constexpr Functor<Synt, Synt, Synt> adj_ph{35};
inline constexpr Functor<Synt, SyntList> advs1{36};
inline constexpr Functor<Synt, Synt, Synt> sentence1{37};
inline constexpr Functor<Synt, Synt, Synt, Synt> sentence2{38};
inline constexpr Functor<Synt, Synt, Synt, Synt> sentence{39};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt, Synt> sentence3{40};
inline constexpr Functor<Synt, Synt, Synt, Synt, Synt> sentence4{41};
inline constexpr Functor<Synt, Text> conj_ph{42};
inline constexpr Functor<Synt, Text> comma{43};
inline constexpr Functor<Synt, Text> present_participle{44};
inline constexpr Functor<Synt, SyntList> phrase_list{45};
inline constexpr Functor<Synt, Synt, Synt> participle_np{46};
inline constexpr Functor<Synt, Text> eng{47};
// Takes an integer term, so number(3) compiles and number("3") does not.
inline constexpr Functor<Synt, Int> number{48};
inline constexpr Functor<Synt, Text> mark{49};
inline constexpr Functor<Synt, Text, Text> key{50};
// The second argument is one character, as in 'x', while constraint1_nps takes a list of texts, as
// in {"x"}.
inline constexpr Functor<Synt, Text, Char> constraint_nps{51};
inline constexpr Functor<Synt, Text, Strlist> constraint1_nps{52};
inline constexpr Functor<Synt, Text, Strlist> constraint_verbs{53};
inline constexpr Functor<Synt, Text, Strlist> constraint1_word{54};
inline constexpr Functor<Synt, Text, Strlist> constraint0_word{55};

// The parser's input: one word, or alternative segmentations of one stretch.
inline constexpr Functor<Sen, Text> single{1};
// The argument is a list of lists of Sen, so even a single segmentation needs both levels of list.
// Numbering starts again at 1 for Sen without clashing with noun, because a node records its type
// beside its alternative.
inline constexpr Functor<Sen, Multilist> multi{2};

// Dictionary entries as the dictionary files store them.
inline constexpr Functor<Words, Text, ClassL, IdiomL> word{1};
inline constexpr Functor<Classs, Int, MeanL> class_{1};
inline constexpr Functor<Mean, Text, Text> mean{1};
// Holds the same ClassL as word does, so a pattern for the classes of a word also fits those of an
// idiom.
inline constexpr Functor<Idiom, Text, ClassL> id{1};
inline constexpr Functor<Per, Int, Text> per{1};

}  // namespace talmo::notation
