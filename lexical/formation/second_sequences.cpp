// The second special word sequences, in the order they are tried. Most of them emit their
// items, record what the parser and generation must know of them, and go on with the words after
// them; the count rises by one for most, whatever they emit.
#include "lexical/formation/second_sequences.h"

namespace talmo::lexical {

void add_special_sequences_2(Rules<form_sentence> rules) {
    add_fr_adjectives(rules);
    add_dotted_names_of_two_and_three(rules);
    add_resplit_phrases(rules);
    add_numeral_pair_nouns(rules);
    add_dotted_names(rules);
    add_surname_names(rules);
    add_xing_at_phrase_end(rules);
    add_shanghai_nan(rules);
    add_dotted_names_of_three_and_noun(rules);
    add_texas(rules);
    add_dot_as_comma(rules);
    add_complement_particle(rules);
    add_hao_jizhong(rules);
    add_decimal_temperatures(rules);
    add_place_attributes(rules);
    add_year_attributes(rules);
    add_draw_scores(rules);
    add_minutes_past(rules);
    add_durations(rules);
    add_persons_before_syllables(rules);
    add_days_and_parts_of_day(rules);
    add_clock_times(rules);
    add_noun_before_quoted_name(rules);
    add_quoted_three_word_names(rules);
    add_apostrophe_verbs(rules);
    add_words_between_o_adjectives(rules);
    add_paste(rules);
    add_shang_mashang(rules);
    add_taxi_words(rules);
    add_position_words_before_de(rules);
    add_double_hyphen(rules);
    add_development_attribute(rules);
    add_agent_nouns(rules);
    add_one_ge(rules);
    add_mister_names(rules);
    add_names_before_deng(rules);
    add_letter_words_after_zai(rules);
    add_swapped_nouns_before_ren(rules);
    add_swapped_nouns_and_adjectives(rules);
    add_plural_men(rules);
    add_country_abbreviations(rules);
    add_horse_counts(rules);
    add_fixed_sequences(rules);
    add_redivided_sequences(rules);
    add_negated_adjective_verbs(rules);
    add_quoted_words(rules);
}

}  // namespace talmo::lexical
