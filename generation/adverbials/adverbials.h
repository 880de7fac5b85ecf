// Adverb lists and framed prepositional adverbials in English.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET1 {

/// (Item, Noun): a 前 frame on Item, headed by Noun, counts back from now (" ago").
inline constexpr Relation<In<Synt>, In<Text>> ago_cond{"ago_cond", bCET1};
/// (Noun): a noun of time that measures a span: 年, 月, 三個月; not a month such as 五月.
inline constexpr Relation<In<Text>> duration_noun{"duration_noun", bCET1};
/// (Attributes): none of the attributes is a relative clause.
inline constexpr Relation<In<SyntList>> no_adj_cls{"no_adj_cls", bCET1};
/// (Clause, Items): the first adverbial clause of Items.
inline constexpr Relation<Out<Synt>, In<SyntList>> member_adv_clause{"member_adv_clause", bCET1};

void define_adverbials();

}  // namespace talmo::generation::bCET1
