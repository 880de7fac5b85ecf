// The rule groups of the word-fact folder; define_word_facts runs them all.
#pragma once

namespace talmo::lexical {

void define_lists();
void define_entries();
void define_templates();
void define_withdrawals();
void define_limits();
void define_inflection();
void define_attributes();
void define_conditions();

}  // namespace talmo::lexical
