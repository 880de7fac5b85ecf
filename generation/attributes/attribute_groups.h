// The groups of the attribute rules, in the files that define them.
#pragma once

#include "generation/attributes/attributes.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET1 {

void define_lists();
void define_support();
void define_entry();
void define_ordering();
void define_relative_clauses();
void define_of_decision();
void define_single_attributes();
void define_attribute_lists();

// tran_adj_ph in the order its rules are tried.
void add_first_attribute_rules(Rules<tran_adj_ph> rules);
void add_later_attribute_rules(Rules<tran_adj_ph> rules);
// tran_adj_phs in the order its rules are tried; the general rule ends the list.
void add_first_list_rules(Rules<tran_adj_phs> rules);
void add_exchange_rules(Rules<tran_adj_phs> rules);
void add_general_list_rule(Rules<tran_adj_phs> rules);

// A plain attribute word: no adverbs before it.
inline Term<Synt> plain_adjective(Term<Text> word) { return adj_ph(advs1(nil), adjective(word)); }

}  // namespace talmo::generation::bCET1
