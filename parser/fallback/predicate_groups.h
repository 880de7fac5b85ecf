// The groups of the predicate patterns of the fallback analysis, in the order they are tried.
#pragma once

#include "parser/fallback/fallback.h"
#include "parser/fallback/pattern_terms.h"

namespace talmo::parser::bCEP2 {

// Impressions with 對 ... 印象, evaluations, OK, 不好 after a noun, 與 ... 不同.
void add_evaluation_patterns(Rules<ph_parsing0_0> rules);
// Those who or which do something, existential openings, the first time, ... 的 不是.
void add_existential_patterns(Rules<ph_parsing0_0> rules);
// Participle relatives, topics, places, ranges, clefts, names, 存在, and a rewritten amount.
void add_copula_and_cleft_patterns(Rules<ph_parsing0_0> rules);
// Which-questions, prepositional frames, responsibility, 那 before a pronoun, subjects handed on.
void add_question_and_frame_patterns(Rules<ph_parsing0_0> rules);
// Adverbs set off, adjective predicatives, verb phrases as subjects, the comma split.
void add_adjective_and_split_patterns(Rules<ph_parsing0_0> rules);

}  // namespace talmo::parser::bCEP2
