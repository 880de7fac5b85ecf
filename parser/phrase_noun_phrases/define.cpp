/*
 * Registers the noun phrase rules of the grammar, one function per topic, each defined in the file
 * named beside its declaration. define_phrase_noun_phrases calls them in a fixed sequence and
 * passes nothing between them, so what they set up is held outside this code.
 */
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"

namespace talmo::parser::bCEP0 {

void define_noun_phrase();                     // noun_phrase.cpp
void define_noun_phrase_lists();               // noun_phrase_lists.cpp
void define_list_continuations();              // list_continuations.cpp
void define_quotations_and_conditions();       // quotations_and_conditions.cpp
void define_modifier_guards();                 // modifier_guards.cpp
void define_modifier_items();                  // modifier_items.cpp
void define_ends_and_constraints();            // ends_and_constraints.cpp
void define_appositions_and_reversed_pairs();  // appositions_and_reversed_pairs.cpp
void define_attribute_nodes();                 // attribute_nodes.cpp
void define_attribute_support();               // attribute_support.cpp
void define_module_support();                  // module_support.cpp

// A topic that is declared above but not called here leaves its rules unregistered, and the build
// still succeeds.
void define_phrase_noun_phrases() {
    define_noun_phrase();
    define_noun_phrase_lists();
    define_list_continuations();
    define_quotations_and_conditions();
    define_modifier_guards();
    define_modifier_items();
    define_ends_and_constraints();
    define_appositions_and_reversed_pairs();
    define_attribute_nodes();
    define_attribute_support();
    define_module_support();
}

}  // namespace talmo::parser::bCEP0
