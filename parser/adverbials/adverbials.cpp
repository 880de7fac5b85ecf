// The order of the adverbial rule sets: get_adv_phs0_0's three groups in turn, then the other
// relations of the folder and of the simple verb phrases.
#include "parser/adverbials/before_verb_phrase.h"
#include "parser/verb_phrases/simple_verb_phrases.h"

namespace talmo::parser::bCEP6 {

void define_adverbials() {
    define_optional_adverbial();
    {
        Rules<get_adv_phs0_0> rules;
        add_stop_words_and_short_frames(rules);
        add_clause_frames(rules);
        add_comparisons_and_adverbs(rules);
    }
    define_adverbial_sequences();
    define_adverbial_support();
    define_structure_builders();
    define_with_adverbials();
    define_reason_adverbials();
    define_embedded_clause_adverbials();
    define_simple_verb_phrases();
    define_participle_noun_phrases();
}

}  // namespace talmo::parser::bCEP6
