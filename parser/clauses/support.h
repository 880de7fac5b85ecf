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
