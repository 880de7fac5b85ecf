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

/// (Items, Words, Rest): the adjectives that may follow the first one of a predicative: one
/// after 和, 而且 ..., a run after commas, or one side by side; [] when there is none.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_pre_adj1{"get_pre_adj1", bCEP7};
/// (Items, Words, Rest): further pairs of adjectives after a comma: 乾淨 整齊 , 寬敞 明亮.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> get_pre_adj2{"get_pre_adj2", bCEP7};
/// (Advs, Words, Rest): an optional adverb before a predicative adjective, as adverb(A) items.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> adj_adverbs{"adj_adverbs", bCEP7};
/// (Degree, Advs, Words, Rest): the degree of the adjective: Advs, or 得多 or 得很 after it when
/// Advs is empty.
inline constexpr Relation<Out<SyntList>, In<SyntList>, In<Senlist>, Out<Senlist>> handle_advs{"handle_advs",
                                                                                              bCEP7};
/// (Words): the first word is no adverb that adj_adverbs would read.
inline constexpr Relation<In<Senlist>> adj_adverbs_cons{"adj_adverbs_cons", bCEP7};
/// (Words, Rest): a leading 又 or 就 dropped, then kept.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you{"rid_of_you", bCEP7};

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
void define_predicative_adjectives();
void define_attribute_boundaries();

void define_adjectives();

}  // namespace talmo::parser::bCEP7

namespace talmo::parser::bCEP7 {

/// (Words): the words after an attributive postposition can close the attribute: 的 or 之, or an
/// adjective that the adjective-particle test accepts.
inline constexpr Relation<In<Senlist>> check_prep_de{"check_prep_de", bCEP7};

}  // namespace talmo::parser::bCEP7
