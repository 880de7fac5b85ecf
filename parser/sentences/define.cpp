// The whole-sentence patterns in the order they are tried.
#include "parser/sentences/sentences.h"

namespace talmo::parser::bCEP0 {

// Builds the ordered rule set for ph_sentence, the predicate that reads a whole sentence. Each
// function declared here adds one group of patterns through the handle it is given, and
// define_whole_sentences calls them in turn. Call order is therefore match order, and moving a
// call can change which reading a sentence gets.
void sentence_corpus_and_pronoun_predicative(Rules<ph_sentence> rules);
void sentence_set_phrases(Rules<ph_sentence> rules);
void sentence_requests_and_ability(Rules<ph_sentence> rules);
void sentence_headings_and_markers(Rules<ph_sentence> rules);
void sentence_name_question_and_exclamation(Rules<ph_sentence> rules);
void sentence_distances_and_quantities(Rules<ph_sentence> rules);
void sentence_time_clauses_and_how_to(Rules<ph_sentence> rules);
void sentence_how_to_and_address(Rules<ph_sentence> rules);
void sentence_reduced_and_tagged_questions(Rules<ph_sentence> rules);
void sentence_tag_questions(Rules<ph_sentence> rules);
void sentence_polite_requests(Rules<ph_sentence> rules);
void sentence_fixed_questions(Rules<ph_sentence> rules);
void sentence_question_frames(Rules<ph_sentence> rules);
void sentence_what_and_who(Rules<ph_sentence> rules);
void sentence_distance_between_places(Rules<ph_sentence> rules);
void sentence_object_questions_and_tags(Rules<ph_sentence> rules);
void sentence_question_adverbs_and_a_not_a(Rules<ph_sentence> rules);
void sentence_manner_and_general_questions(Rules<ph_sentence> rules);
void sentence_de_frames(Rules<ph_sentence> rules);
void sentence_clefts_and_impersonal_frames(Rules<ph_sentence> rules);
void sentence_address_and_fixed_frames(Rules<ph_sentence> rules);
void sentence_topic_clauses(Rules<ph_sentence> rules);
void sentence_match_and_conduct(Rules<ph_sentence> rules);
void sentence_conditions_and_openings(Rules<ph_sentence> rules);
void sentence_person_before_request_and_long_corpus(Rules<ph_sentence> rules);

void define_whole_sentences() {
    Rules<ph_sentence> rules;
    sentence_corpus_and_pronoun_predicative(rules);
    sentence_set_phrases(rules);
    sentence_requests_and_ability(rules);
    // These rules strip a marker such as (一) and give the remaining words back to ph_sentence, so
    // the remainder is tried from the first group again.
    sentence_headings_and_markers(rules);
    sentence_name_question_and_exclamation(rules);
    // The 有 不少 / 許多 rules add dictionary facts that remain even if the rule then fails, so groups
    // below may read the same words with them.
    sentence_distances_and_quantities(rules);
    sentence_time_clauses_and_how_to(rules);
    sentence_how_to_and_address(rules);
    sentence_reduced_and_tagged_questions(rules);
    sentence_tag_questions(rules);
    sentence_polite_requests(rules);
    sentence_fixed_questions(rules);
    sentence_question_frames(rules);
    sentence_what_and_who(rules);
    sentence_distance_between_places(rules);
    sentence_object_questions_and_tags(rules);
    // 你 能不能 來 is rewritten to 你 能 來 and read afresh. The commit comes before that reading, so if
    // it fails, no group below is tried.
    sentence_question_adverbs_and_a_not_a(rules);
    // The general questions accept almost any word order, so narrower question patterns must come
    // before them.
    sentence_manner_and_general_questions(rules);
    sentence_de_frames(rules);
    sentence_clefts_and_impersonal_frames(rules);
    sentence_address_and_fixed_frames(rules);
    sentence_topic_clauses(rules);
    sentence_match_and_conduct(rules);
    sentence_conditions_and_openings(rules);
    sentence_person_before_request_and_long_corpus(rules);
}

}  // namespace talmo::parser::bCEP0
