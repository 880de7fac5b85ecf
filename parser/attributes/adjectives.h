// The adjective recogniser: the time guard, the words that are no adjective in their context,
// the general dictionary rule with its category test, and the quoted, recorded and joined
// adjectives.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP7 {

/// (Adj, Words): the candidate adjective Adj may stand before Words; one answer at most.
inline constexpr Relation<In<Text>, In<Senlist>> adj_cat_constraint{"adj_cat_constraint", bCEP7};
/// (Words): a pronoun or a company word before Words is no attribute: a comma, or 昨天, 目前 ...
/// without 的 after it.
inline constexpr Relation<In<Senlist>> pronoun_adj_constraint{"pronoun_adj_constraint", bCEP7};

/// (Words): after 決定, the words neither end the phrase nor open a verb group of which 決定 may
/// be the subject.
inline constexpr Relation<In<Senlist>> decision_subject_cons{"decision_subject_cons", bCEP7};
/// (Words): the words begin with a noun that has no adjective reading, or with 的.
inline constexpr Relation<In<Senlist>> cunz_adj_cond{"cunz_adj_cond", bCEP7};

// The groups of adjective_0, listed in order by define_adjectives.
void add_first_refusals(Rules<adjective_0> rules);
void add_second_refusals(Rules<adjective_0> rules);
void add_third_refusals(Rules<adjective_0> rules);
void add_fourth_refusals(Rules<adjective_0> rules);
void add_fifth_context_rules(Rules<adjective_0> rules);
void add_general_rule(Rules<adjective_0> rules);
void add_quoted_and_recorded(Rules<adjective_0> rules);
void define_decision_subject_cons();
void define_category_test();

void define_adjectives();

}  // namespace talmo::parser::bCEP7

namespace talmo::parser::bCEP7 {

/// (Words): the words after an attributive postposition can close the attribute: 的 or 之, or an
/// adjective that the adjective-particle test accepts.
inline constexpr Relation<In<Senlist>> check_prep_de{"check_prep_de", bCEP7};

}  // namespace talmo::parser::bCEP7
