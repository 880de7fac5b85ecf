// The groups of tran_sub_clause_0 in the order they are tried.
#pragma once

#include "generation/clauses/clauses.h"

namespace talmo::generation::bCET0 {

void add_question_word_clauses(Rules<tran_sub_clause_0>& rules);
void add_that_clauses(Rules<tran_sub_clause_0>& rules);
void add_relative_clauses(Rules<tran_sub_clause_0>& rules);
void define_relative_clause_relations();
void add_passive_relatives(Rules<tran_sub_clause_0>& rules);
void define_passive_relative_relations();
void add_other_relatives(Rules<tran_sub_clause_0>& rules);

}  // namespace talmo::generation::bCET0
