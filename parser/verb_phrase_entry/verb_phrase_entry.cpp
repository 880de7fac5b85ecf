// Every relation of the verb-phrase entry's module, each with its groups in order.
#include "parser/verb_phrase_entry/verb_phrase_entry.h"

namespace talmo::parser::bCEP5 {

// Gathers the rules of the verb-phrase entry's relations by calling one function per topic. The
// adv_VP_0 groups are added first, through a single Rules object, and then each define function
// adds the relations of its own topic. The functions declared here have to stay in step with the
// calls below, because a topic that is declared but not called leaves its relations without rules.
void define_subject_constraint();            // subject_constraint.cpp
void define_word_tests();                    // word_tests.cpp
void define_list_and_property_operations();  // list_operations.cpp
void define_verb_phrase_rest();              // verb_phrase_rest.cpp
void define_post_verb_adverbials();          // post_verb_adverbials.cpp
void define_passive_continuations();         // passive_continuations.cpp
void define_pre_adjective_adverbials();      // pre_adjective_adverbials.cpp
void define_object_continuations();          // object_continuations.cpp
void define_double_objects();                // double_objects.cpp
void define_disposal_continuations();        // disposal_continuations.cpp
void define_after_object_adverbials();       // after_object_adverbials.cpp
void define_predicative_adverbials();        // predicative_adverbials.cpp
void define_entry_vetoes();                  // entry_vetoes.cpp
void define_complement_vetoes();             // complement_vetoes.cpp
void define_word_droppers();                 // word_droppers.cpp
void define_structure_operations();          // structure_operations.cpp

void define_verb_phrase_entry() {
    {
        // The object is passed by value to each add function and ends with this block, so it acts
        // as a handle: the rules stay with adv_VP_0. The calls run in trial order, with the fixed
        // words before the general entry and the predicates without a verb last, so moving one
        // changes which reading is found first.
        Rules<adv_VP_0> rules;
        add_fixed_word_entries(rules);
        add_disposals(rules);
        add_copula_frames(rules);
        add_taking_as_and_comparisons(rules);
        add_unmarked_passives(rules);
        add_likeness_and_insistence(rules);
        add_set_constructions(rules);
        add_general_entry(rules);
        add_predicates_without_verb(rules);
    }
    define_subject_constraint();
    define_word_tests();
    define_list_and_property_operations();
    define_verb_phrase_rest();
    define_post_verb_adverbials();
    define_passive_continuations();
    define_pre_adjective_adverbials();
    define_object_continuations();
    define_double_objects();
    define_disposal_continuations();
    define_after_object_adverbials();
    define_predicative_adverbials();
    define_entry_vetoes();
    define_complement_vetoes();
    define_word_droppers();
    define_structure_operations();
}

}  // namespace talmo::parser::bCEP5
