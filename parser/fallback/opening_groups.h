// The groups of the opening patterns of the fallback analysis, in the order they are tried.
#pragma once

#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {

// Questions with 的是, requests closed by 行 嗎, 能 行 嗎, exclamations and degree frames.
void add_question_and_request_frames(Rules<ph_parsing0_0> rules);
// Expectations, topics, what-questions and names: 預計, 談到, 認為 ... 是 什麼, 叫 什麼 名字.
void add_expectation_topic_and_what(Rules<ph_parsing0_0> rules);
// Question words before their noun, distances, intentions, tag questions with 吧, wishes with
// 怎樣 and a relative clause before the subject.
void add_question_words_and_tags(Rules<ph_parsing0_0> rules);

}  // namespace talmo::parser::bCEP2
