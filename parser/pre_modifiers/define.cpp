// The order in which the pre-modifier rules are tried.
#include "parser/pre_modifiers/modifier_groups.h"
#include "parser/relative_attributes/relative_attributes.h"

namespace talmo::parser::bCEP1 {

// Sets up the whole search for words before a head noun: the entry relation first, then one handle
// to null_or_adj_0 that each group extends in turn. The order of the calls is the order of trial,
// so moving a call changes which reading is found first, and a commit in an earlier group can keep
// later groups from being reached.
void define_pre_modifiers() {
    define_determiners();
    Rules<null_or_adj_0> rules;
    add_bracketed_and_framed(rules);
    add_relative_clauses_and_decisions(rules);
    add_adjective_and_quoted(rules);
    add_nouns_names_and_titles(rules);
    add_prepositional_and_participle(rules);
    add_ordinal_and_prepositional(rules);
    add_quoted_names_and_stops(rules);
    add_quotations_and_ranges(rules);
    add_brackets_participles_and_frames(rules);
    add_comparison_and_source(rules);
    add_capacity_and_topic(rules);
    add_relative_and_adjective(rules);
    add_with_quoted_and_coordinated(rules);
    add_pronoun_and_fixed_words(rules);
    add_fixed_word_attributes(rules);
    add_noun_phrase_attributes(rules);
    add_clausal_attributes(rules);
    add_verb_led_attributes(rules);
    add_subject_relatives(rules);
    add_adjective_attributes(rules);
    add_closing_rule(rules);
    define_list_splits();
}

}  // namespace talmo::parser::bCEP1
