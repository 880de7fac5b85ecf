// The short verb phrase of the phrase-by-phrase analysis, with the adverbials before its verb
// group, and verb phrases used where a noun phrase is expected. The entries are global
// (parser/global_relations.h); this header holds the module's own small relations.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP6 {

using namespace notation;

/// (Advs, Words, Rest): the adverbials before the verb group of a simple verb phrase.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> phrase_advs0{"phrase_advs0", bCEP6};
/// (More, Verb, Subject, Role, Words, Rest): a second simple verb phrase after a conjunction or a
/// comma, with the item between; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Text>, In<Text>, In<Senlist>, Out<Senlist>> ph_vp_list0{
    "ph_vp_list0", bCEP6};
/// (More, Role, Words, Rest): the further participle noun phrases of a list, longest first; [] last.
inline constexpr Relation<Out<SyntList>, In<Text>, In<Senlist>, Out<Senlist>> participle_np_c{
    "participle_np_c", bCEP6};

void define_simple_verb_phrases();      // simple_verb_phrases.cpp
void define_participle_noun_phrases();  // participle_noun_phrases.cpp

}  // namespace talmo::parser::bCEP6
