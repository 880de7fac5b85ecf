// The groups of the adverbial frames of the fallback analysis, in the order they are tried.
#pragma once

#include "parser/fallback/fallback.h"
#include "parser/fallback/pattern_terms.h"

namespace talmo::parser::bCEP2 {

// Located existence, comparisons with 和 or 與, places with 上 and 中, 想請問, clauses closed by
// a time word, set sayings, 是不是 and 什麼 是 questions, 比起 過去, 而不是.
void add_comparison_and_clause_frames(Rules<ph_parsing0_0> rules);
// Topics and conditions closed by 的, 凡是, counted subjects, modals after a comma, costs in
// time, 僅僅 是, news about something, 的-phrases joined by or and and, matches.
void add_condition_and_topic_frames(Rules<ph_parsing0_0> rules);

}  // namespace talmo::parser::bCEP2
