// The order in which the noun-phrase topic defines its relations.
#include "parser/noun_phrases/relative_clause_shapes.h"

namespace talmo::parser::bCEP4 {

void define_shared_recognisers();
void define_verb_group_support();
void define_noun_phrase_by_role();
void define_noun_phrase_constructions();
void define_noun_phrase_lists();
void define_modifier_entry();
void define_modifier_support();
void define_attribute_tests();
void define_relative_choice_support();
void define_relative_choice_passive_support();

namespace {

// The modifiers before a head noun by role: one ordered rule set over several files.
void define_adjs() {
    Rules<adjs_0> rules;
    add_adjs_names_and_frames(rules);
    add_adjs_relatives_and_stops(rules);
    add_adjs_second_rules(rules);
    add_adjs_second_rules_continued(rules);
    add_adjs_last_rules(rules);
}

// The choice of the English relative construction: refusals and choices first, the clause as
// it stands last.
void define_relative_choice() {
    Rules<adj_clause_constraint_0> rules;
    add_relative_choice_first(rules);
    add_relative_choice_passives(rules);
}

}  // namespace

void define_noun_phrases() {
    define_shared_recognisers();
    define_verb_group_support();
    define_noun_phrase_by_role();
    define_noun_phrase_constructions();
    define_noun_phrase_lists();
    define_modifier_entry();
    define_modifier_support();
    define_attribute_tests();
    define_adjs();
    define_relative_choice();
    define_relative_choice_support();
    define_relative_choice_passive_support();
}

}  // namespace talmo::parser::bCEP4
