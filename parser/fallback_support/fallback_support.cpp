// The support relations of the fallback patterns, each with its groups in order.
#include "parser/fallback_support/fallback_support.h"
#include "parser/fallback_support/subject_continuations.h"

namespace talmo::parser::bCEP2 {

// Gathers the rule groups of the fallback patterns behind define_fallback_support, which runs each
// group's define function once. The functions declared here are defined in the files named beside
// them, so a new group needs both a declaration and a call below; a declaration alone adds no
// rules.
void define_droppers();               // droppers.cpp
void define_pieces();                 // pieces.cpp
void define_time_clause_splits();     // time_clause_splits.cpp
void define_context_tests();          // context_tests.cpp
void define_verb_phrase_start();      // verb_phrase_start.cpp
void define_subjectless_sentences();  // subjectless_sentences.cpp
void define_group_and_word_tests();   // group_and_word_tests.cpp
void define_phrase_readers();         // phrase_readers.cpp
void define_continuations();          // continuations.cpp
void define_verb_phrase_subjects();   // verb_phrase_subjects.cpp
void define_clause_subjects();        // clause_subjects.cpp
void define_subject_heads();          // subject_heads.cpp

// The three calls share one Rules object, so their rules add up to a single relation,
// ph_parsing0_c, in call order. Keep that order, since an earlier rule can commit before a later
// one is reached.
void define_subject_continuations() {
    Rules<ph_parsing0_c> rules;
    add_subject_continuations_first(rules);
    add_subject_continuations_second(rules);
    add_subject_continuations_third(rules);
}

void define_fallback_support() {
    define_droppers();
    define_pieces();
    define_time_clause_splits();
    define_context_tests();
    define_verb_phrase_start();
    define_subjectless_sentences();
    define_group_and_word_tests();
    define_phrase_readers();
    define_continuations();
    // Clause subjects lean on this group: their relative clause rule hands the new noun phrase to
    // ph_parsing0_c.
    define_subject_continuations();
    define_verb_phrase_subjects();
    define_clause_subjects();
    define_subject_heads();
}

}  // namespace talmo::parser::bCEP2
