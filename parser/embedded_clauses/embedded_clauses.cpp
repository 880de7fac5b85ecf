// The order in which the clause topic defines its relations.
#include "parser/embedded_clauses/object_clauses.h"

namespace talmo::parser::bCEP1 {

void define_clause_parts();
void define_clause_word_steps();
void define_adjective_tests();
void define_relative_clause_support();
void define_relative_verb_phrases();
void define_attribute_continuation();
void define_attribute_words();
void define_pre_modifier_conditions();
void define_pre_modifier_readers();
void define_attribute_closers();
void define_relative_clause_adverbials();
void define_owner_phrases();

namespace {

// The embedded object clause: one ordered rule set over several files.
void define_get_clause() {
    Rules<get_clause_0> rules;
    add_question_clauses(rules);
    add_key_word_clauses(rules);
    add_that_clauses(rules);
}

// The relative clause before a noun: one ordered rule set.
void define_adj_cls_c() {
    Rules<adj_cls_c> rules;
    add_relative_clause_endings(rules);
}

}  // namespace

void define_embedded_clauses() {
    define_clause_parts();
    define_clause_word_steps();
    define_get_clause();
    define_adjective_tests();
    define_adj_cls_c();
    define_relative_clause_support();
    define_relative_verb_phrases();
    define_attribute_continuation();
    define_attribute_words();
    define_pre_modifier_conditions();
    define_pre_modifier_readers();
    define_attribute_closers();
    define_relative_clause_adverbials();
    define_owner_phrases();
}

}  // namespace talmo::parser::bCEP1
