/*
 * Sets up the verb-phrase support rules by calling twelve define functions in turn, each from the
 * file named beside its declaration. A new group needs both a declaration and a call here; with
 * the call left out, its rules are not set up by this function. The definitions must sit in this
 * same namespace and outside any unnamed one, or the calls will not link.
 */
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser::bCEP0 {

void define_copula_and_disposal();           // copula_and_disposal.cpp
void define_passive_and_disposal_markers();  // passive_and_disposal_markers.cpp
void define_objects();                       // objects.cpp
void define_post_verbal_adverbials();        // post_verbal_adverbials.cpp
void define_intransitive_adverbials();       // intransitive_adverbials.cpp
void define_series_splitting();              // series_splitting.cpp
void define_start_tests();                   // start_tests.cpp
void define_clause_support();                // clause_support.cpp
void define_adverbial_support();             // adverbial_support.cpp
void define_verb_phrase_rest();              // verb_phrase_rest.cpp
void define_phrase_lists_and_as();           // phrase_lists_and_as.cpp
void define_adverb_runs();                   // adverb_runs.cpp

void define_verb_phrase_support() {
    define_copula_and_disposal();
    define_passive_and_disposal_markers();
    define_objects();
    define_post_verbal_adverbials();
    define_intransitive_adverbials();
    define_series_splitting();
    define_start_tests();
    define_clause_support();
    define_adverbial_support();
    define_verb_phrase_rest();
    define_phrase_lists_and_as();
    define_adverb_runs();
}

}  // namespace talmo::parser::bCEP0
