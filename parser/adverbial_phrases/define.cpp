/*
 * Registers the adverbial rules group by group; define_last_rules, whose final rule accepts no
 * adverbial, closes the sequence.
 */
#include "parser/adverbial_phrases/adverbial_phrases.h"

namespace talmo::parser {

void define_adverbial_phrases() {
    define_sentence_initial_adverbial();
    define_adverbs_before_verb_phrase();
    define_phrase_mode_adverbial();
    define_before_predicate();
    define_zai_frames();
    define_predicate_frames();
    define_last_rules();
}

}  // namespace talmo::parser
