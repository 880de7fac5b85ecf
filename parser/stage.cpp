#include "parser/stage.h"

#include "parser/verb_phrases/lists.h"
#include "parser/verb_phrases/verb_phrases.h"

#include "parser/adverbial_phrases/adverbial_phrases.h"
#include "parser/adverbials/adverbials.h"
#include "parser/adverbials/prepositional.h"
#include "parser/attributes/adjectives.h"
#include "parser/attributes/adverb_runs.h"
#include "parser/driver/driver.h"
#include "parser/fallback/fallback.h"
#include "parser/predicatives/predicatives.h"
#include "parser/recognisers/recognisers.h"

namespace talmo::parser {

void define_end_tests();

void define_rules() {
    bCEP0::define_driver();
    bCEP3::define_adverb_runs();
    bCEP3::define_shared_word_lists();
    bCEP2::define_ph_parsing0();
    define_end_tests();
    bCEP7::define_adjectives();
    bCEP0::define_word_lists();
    bCEP0::define_special_forms();
    bCEP0::define_key_word_splitting();
    bCEP0::define_piecewise();
    bCEP0::define_corpus();
    bCEP0::define_retry_counters();
    bCEP8::define_sentence_corpus();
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
    bCEP0::define_verb_phrase_grammar();
    bCEP5::define_list_operations();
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
    define_adverbial_phrases();
    bCEP2::define_ends_in_open_bracket();
}

}  // namespace talmo::parser
