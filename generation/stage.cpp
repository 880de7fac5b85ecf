#include "generation/stage.h"

#include "generation/driver/driver.h"
#include "generation/driver/lists.h"
#include "generation/phrase_lists/phrase_lists.h"
#include "generation/word_forms/word_forms.h"

namespace talmo::generation {
namespace {

// The rules of tran_sentence_0 in the order they are tried: the question rules first; the
// statement rules and, last, the phrase-list rule follow them.
void define_sentence_rules() {
    Rules<tran_sentence_0> rules;
    bCET0::add_question_rules(rules);
}

}  // namespace

void define_rules() {
    bCET0::define_lists();
    bCET3::define_feature_tests();
    bCET3::define_irregular_tables();
    bCET3::define_inflection();
    bCET3::define_meaning_choice();
    bCET3::define_nouns_and_verbs();
    bCET3::define_other_classes();
    bCET0::define_past();
    bCET0::define_verb_group();
    bCET0::define_sentence_assembly();
    bCET0::define_question_auxiliaries();
    define_sentence_rules();
    bCET0::define_phrase_lists();
}

}  // namespace talmo::generation
