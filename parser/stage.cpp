/*
 * Fills the parser's rule base by calling one definer after another in a fixed sequence. The calls
 * pass nothing and use no result, so their whole effect is registration: a definer such as
 * define_clause_adverbials opens a Rules object for a relation and adds named clauses to it.
 * Relations refer to one another across modules, as adverbialz_0 does to vp_0 and nps_0, so the
 * list has to be run through before a sentence is parsed. Sequence matters wherever two definers
 * extend the same relation, because clauses are tried in the order in which they were added.
 */
#include "parser/stage.h"

#include "parser/verb_phrase_entry/verb_phrase_entry.h"
#include "parser/verb_phrases/lists.h"
#include "parser/verb_phrases/verb_phrases.h"

#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "parser/adverbials/adverbials.h"
#include "parser/adverbials/prepositional.h"
#include "parser/attributes/adjectives.h"
#include "parser/attributes/adverb_runs.h"
#include "parser/complements/complements.h"
#include "parser/driver/driver.h"
#include "parser/embedded_clauses/embedded_clauses.h"
#include "parser/fallback/fallback.h"
#include "parser/fallback_support/fallback_support.h"
#include "parser/framed_adverbials/framed_adverbials.h"
#include "parser/head_adverbials/head_adverbials.h"
#include "parser/noun_attributes/noun_attributes.h"
#include "parser/noun_phrase_lists/noun_phrase_lists.h"
#include "parser/noun_phrases/noun_phrases.h"
#include "parser/phrase_noun_phrases/phrase_noun_phrases.h"
#include "parser/post_verbal/post_verbal.h"
#include "parser/pre_modifiers/pre_modifiers.h"
#include "parser/predicatives/predicatives.h"
#include "parser/recognisers/recognisers.h"
#include "parser/sentence_forms/sentence_forms.h"
#include "parser/sentences/sentences.h"
#include "parser/verb_groups/verb_groups.h"
#include "parser/verb_phrase_support/verb_phrase_support.h"

namespace talmo::parser {

// Declared in place rather than through one of the headers above. The definition must sit in
// talmo::parser with this same signature, or the program will not link.
void define_end_tests();

// Meant to run before cep_0 or each_word is asked for a tree. When a new definer is added, place
// it with regard to the relations it extends: clauses registered earlier get the first chance at
// the words, and a commit in one of them keeps the later ones from being tried at all.
void define_rules() {
    bCEP0::define_driver();
    bCEP3::define_adverb_runs();
    bCEP3::define_shared_word_lists();
    bCEP2::define_ph_parsing0();
    define_end_tests();
    bCEP7::define_adjectives();
    bCEP7::define_noun_phrase_lists();
    bCEP0::define_noun_attributes();
    bCEP1::define_pre_modifiers();
    bCEP0::define_word_lists();
    bCEP0::define_special_forms();
    bCEP0::define_key_word_splitting();
    bCEP0::define_piecewise();
    bCEP0::define_corpus();
    bCEP0::define_whole_sentences();
    bCEP0::define_complements();
    bCEP0::define_object_clauses();
    bCEP7::define_question_patterns();
    bCEP3::define_head_adverbial();
    bCEP3::define_adverbial_chain();
    bCEP3::define_adverbial_phrase();
    bCEP3::define_no_adverbial_conditions();
    bCEP3::define_head_adverbial_word_lists();
    bCEP3::define_adverbial_phrase_constraints();
    bCEP0::define_retry_counters();
    bCEP8::define_sentence_corpus();
    // Not a repeat of the call above: bCEP0 and bCEP6 each have a define_word_lists, and the
    // namespace alone tells them apart.
    bCEP6::define_word_lists();
    bCEP6::define_nouns();
    bCEP6::define_noun_constraints();
    bCEP6::define_adverbs();
    bCEP6::define_auxiliaries();
    bCEP6::define_look_ahead();
    bCEP6::define_optional_words();
    bCEP6::define_particles();
    bCEP6::define_typed_prepositions();
    bCEP6::define_prepositional_phrases();
    bCEP6::define_adverbials();
    bCEP6::define_framed_adverbials();
    bCEP0::define_verb_phrase_grammar();
    bCEP5::define_list_operations();
    bCEP5::define_verb_phrase_entry();
    bCEP0::define_verbs();
    bCEP7::define_prepositions_and_conjunctions();
    bCEP7::define_predicatives();
    bCEP7::define_copula_verb_phrases();
    bCEP7::define_prepositional_adverbials();
    bCEP7::define_closing_words();
    bCEP7::define_verb_object_constraint();
    bCEP7::define_prep_obj_constraint();
    bCEP7::define_phrase_closing_words();
    bCEP7::define_context_tests();
    bCEP7::define_leading_words();
    bCEP7::define_attribute_particles();
    // Like define_end_tests, this name carries no bCEP qualifier and is looked up from
    // talmo::parser itself.
    define_adverbial_phrases();
    bCEP4::define_verb_groups();
    bCEP0::define_verb_phrase_support();
    bCEP0::define_phrase_noun_phrases();
    bCEP4::define_noun_phrases();
    bCEP1::define_embedded_clauses();
    bCEP2::define_ends_in_open_bracket();
    bCEP2::define_age_at_phrase_end();
    bCEP5::define_post_verbal();
    bCEP2::define_fallback_support();
    bCEP0::define_sentence_support();
    bCEP0::define_verb_first();
    bCEP0::define_sentence_prefixes();
    bCEP0::define_progress_record();
    bCEP0::define_word_droppers();
    bCEP0::define_reshaping_and_vetoes();
    bCEP0::define_question_word_tests();
    bCEP0::define_dui_subjects();
    bCEP0::define_participle_subjects();
    bCEP0::define_verb_phrase_first();
    bCEP0::define_sentence_continuations();
    bCEP0::define_sentences_after_head_adverbial();
    bCEP7::define_question_support();
}

}  // namespace talmo::parser
