/*
 * Assembles the generation stage by giving each module's relations their rules. Where several
 * modules add to one relation, as with tran_sentence_0, the order of the calls here decides which
 * rule is tried first.
 */
#include "generation/stage.h"

#include "generation/adverbials/adverbials.h"
#include "generation/attributes/attributes.h"
#include "generation/clauses/clauses.h"
#include "generation/driver/driver.h"
#include "generation/driver/lists.h"
#include "generation/noun_phrases/phrases.h"
#include "generation/phrase_lists/phrase_lists.h"
#include "generation/sentences/statements.h"
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation {
namespace {

// The rules of tran_sentence_0 in the order they are tried: the question rules first; the
// statement rules and, last, the phrase-list rule follow them.
void define_sentence_rules() {
    // All groups add to this one object. A rule that commits shuts out those behind it, so moving
    // a group can change the translation of sentences that two groups match; the general
    // statements therefore stand after the special ones.
    Rules<tran_sentence_0> rules;
    bCET0::add_question_rules(rules);
    bCET0::add_plural_agreement_rules(rules);
    bCET0::add_existential_rules(rules);
    bCET0::add_infinitive_subject_rules(rules);
    bCET0::add_supplied_subject_rules(rules);
    bCET0::add_verb_phrase_subject_rules(rules);
    bCET0::add_reordered_condition_rules(rules);
    bCET0::add_special_subject_rules(rules);
    bCET0::add_past_and_apposition_rules(rules);
    bCET0::add_parenthesised_subject_rules(rules);
    bCET0::add_general_statement_rules(rules);
    bCET0::define_statement_relations();
}

}  // namespace

// Must run before cet_0 is first asked for a sentence, since the relations are only declared as
// constants and get their rules here.
void define_rules() {
    bCET0::define_lists();
    bCET3::define_feature_tests();
    bCET3::define_irregular_tables();
    bCET3::define_inflection();
    bCET3::define_meaning_choice();
    bCET3::define_readings();
    bCET3::define_nouns_and_verbs();
    bCET3::define_other_classes();
    bCET0::define_past();
    bCET0::define_verb_group();
    bCET0::define_sentence_assembly();
    bCET0::define_question_auxiliaries();
    define_sentence_rules();
    bCET0::define_phrase_lists();
    bCET1::define_attributes();
    bCET1::define_adverbials();
    define_tran_phrase();
    bCET2::define_verb_phrases();
    bCET1::define_adverbial_clauses();
    bCET0::define_sub_clauses();
}

}  // namespace talmo::generation
