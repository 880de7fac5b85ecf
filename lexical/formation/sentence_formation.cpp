// Sentence formation: each rule forms the words at the front of the list and forms the rest
// again from the first rule, so the list is walked from left to right one step at a time. The
// special sequences come first; the general rule, last, takes any recorded word.
#include "lexical/formation/formation_groups.h"

namespace talmo::lexical {
namespace {

void add_end_of_words(Rules<form_sentence> rules) {
    auto [N, Words, Sen] = rules.arguments();

    rules.rule("no words left") = {Words == nil, commit, N == 0, Sen == nil};
}

}  // namespace

void add_special_sequences_1(Rules<form_sentence> rules) {
    add_end_of_words(rules);
    add_courtesies_and_splits(rules);
    add_names_with_titles_and_dots(rules);
    add_fixed_splits_and_year_spans(rules);
    add_marks_and_attributive_pairs(rules);
    add_adverbs_verbs_and_dotted_syllables(rules);
    add_surnames_offices_and_verbal_nouns(rules);
}

void define_form_sentence() {
    Rules<form_sentence> rules;
    add_special_sequences_1(rules);
    add_special_sequences_2(rules);
    add_names_cups_and_scores(rules);
    add_set_phrases_and_vice_titles(rules);
    add_transliterated_names(rules);
    add_places_and_addresses(rules);
    add_name_syllables(rules);
    add_special_words(rules);
    add_separable_verbs(rules);
    add_general_rule(rules);
    define_elements();
}

}  // namespace talmo::lexical
