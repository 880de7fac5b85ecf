// Runs of adverbs before a verb or an adjective, and their continuations.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP3 {

/// (More, Words, Rest): the adverbs after the first one before a verb, with at most one
/// coordinating word among them; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adverbs1{"get_adverbs1", bCEP3};
/// (More, Words, Rest): a second adverb before 在, 正在 or a predicative adjective; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_adverbs2_c{"get_adverbs2_c", bCEP3};
/// (More, Words, Rest): one more degree adverb before an adjective; [] last.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adj_adverbs1{"adj_adverbs1", bCEP3};
/// (Words): Words begin with 不 成 or 不了.
inline constexpr Relation<In<Senlist>> bu_cheng{"bu_cheng", bCEP3};

void define_adverb_runs();
void define_shared_word_lists();

}  // namespace talmo::parser::bCEP3
