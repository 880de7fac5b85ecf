/*
 * Assembles the grammar of the verb group. Four calls add their rules to one get_verbs0_0 list,
 * passed from one to the next; the define_ calls take no list and set up the supporting relations.
 */
#include "parser/verb_groups/verb_groups.h"

namespace talmo::parser::bCEP4 {

void define_passive_support();           // passive_verb_groups.cpp
void define_second_entry();              // second_entry.cpp
void define_pre_verbal_adverbials();     // pre_verbal_adverbials.cpp
void define_pre_verbal_continuations();  // pre_verbal_continuations.cpp
void define_phrase_mode_adverbials();    // phrase_mode_adverbials.cpp
void define_clause_adverbials();         // clause_adverbials.cpp

void define_verb_groups() {
    Rules<get_verbs0_0> verb_groups;
    // The order of these four calls is the order of the rules, so passive frames come before modal
    // ones.
    add_verb_group_openings(verb_groups);
    add_passive_verb_groups(verb_groups);
    add_modal_verb_groups(verb_groups);
    add_potential_verb_groups(verb_groups);
    define_passive_support();
    define_second_entry();
    define_complements();
    define_pre_verbal_adverbials();
    define_pre_verbal_continuations();
    define_phrase_mode_adverbials();
    define_clause_adverbials();
}

}  // namespace talmo::parser::bCEP4
