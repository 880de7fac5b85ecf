// The groups of the second special word sequences of sentence formation, in the files named by
// their constructions. add_special_sequences_2 calls them in the order they are tried.
#pragma once

#include "engine/notation/builtins.h"
#include "generation/global_relations.h"
#include "lexical/formation/formation.h"
#include "lexical/keys/keys.h"
#include "lexical/names/names.h"
#include "lexical/segmentation/segmentation.h"
#include "lexical/vocabulary.h"
#include "lexical/word_facts/word_facts.h"

namespace talmo::lexical {

using generation::replaced_by_dic_0;

// feature_rewrites.cpp
void add_fr_adjectives(Rules<form_sentence> rules);
void add_letter_words_after_zai(Rules<form_sentence> rules);
void add_country_abbreviations(Rules<form_sentence> rules);

// dotted_names.cpp
void add_dotted_names_of_two_and_three(Rules<form_sentence> rules);
void add_dotted_names(Rules<form_sentence> rules);
void add_dotted_names_of_three_and_noun(Rules<form_sentence> rules);

// resplit_words.cpp
void add_resplit_phrases(Rules<form_sentence> rules);
void add_shanghai_nan(Rules<form_sentence> rules);
void add_texas(Rules<form_sentence> rules);
void add_shang_mashang(Rules<form_sentence> rules);
void add_taxi_words(Rules<form_sentence> rules);
void add_redivided_sequences(Rules<form_sentence> rules);

// numbers_and_times.cpp
/// (Day, Part, Noun, Adverb, Letters): a day and a part of the day as English says them together,
/// as a noun and as an adverb with its adverb letters: 今天 下午 "this afternoon", 明天 中午 the
/// noun "noon tomorrow" and the adverb "tomorrow at noon", 昨天 晚上 "last night".
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>, Out<Text>> day_and_part_of_day{
    "day_and_part_of_day", bvek};
/// (Part, English): a part of the day other than noon: 下午 "afternoon".
inline constexpr Relation<In<Text>, Out<Text>> part_of_day{"part_of_day", bvek};
/// (Day, English, Letters): a day whose name leads before a part of the day, with the letters of
/// its adverb: 明天 "tomorrow" bj, 星期一 "Monday" b.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> named_day{"named_day", bvek};
void add_numeral_pair_nouns(Rules<form_sentence> rules);
void add_decimal_temperatures(Rules<form_sentence> rules);
void add_draw_scores(Rules<form_sentence> rules);
void add_minutes_past(Rules<form_sentence> rules);
void add_durations(Rules<form_sentence> rules);
void add_clock_times(Rules<form_sentence> rules);
void add_days_and_parts_of_day(Rules<form_sentence> rules);
void add_one_ge(Rules<form_sentence> rules);
void add_horse_counts(Rules<form_sentence> rules);

// noun_compounds.cpp
void add_surname_names(Rules<form_sentence> rules);
void add_mister_names(Rules<form_sentence> rules);
void add_names_before_deng(Rules<form_sentence> rules);

// fixed_words.cpp
void add_xing_at_phrase_end(Rules<form_sentence> rules);
void add_dot_as_comma(Rules<form_sentence> rules);
void add_hao_jizhong(Rules<form_sentence> rules);
void add_paste(Rules<form_sentence> rules);
void add_position_words_before_de(Rules<form_sentence> rules);
void add_double_hyphen(Rules<form_sentence> rules);
void add_fixed_sequences(Rules<form_sentence> rules);

// attribute_readings.cpp
void add_place_attributes(Rules<form_sentence> rules);
void add_year_attributes(Rules<form_sentence> rules);
void add_persons_before_syllables(Rules<form_sentence> rules);
void add_development_attribute(Rules<form_sentence> rules);

// verb_words.cpp
void add_complement_particle(Rules<form_sentence> rules);
void add_agent_nouns(Rules<form_sentence> rules);
void add_negated_adjective_verbs(Rules<form_sentence> rules);

// quoted_words.cpp
void add_noun_before_quoted_name(Rules<form_sentence> rules);
void add_quoted_three_word_names(Rules<form_sentence> rules);
void add_apostrophe_verbs(Rules<form_sentence> rules);
void add_quoted_words(Rules<form_sentence> rules);

// word_order.cpp
void add_words_between_o_adjectives(Rules<form_sentence> rules);
void add_swapped_nouns_before_ren(Rules<form_sentence> rules);
void add_swapped_nouns_and_adjectives(Rules<form_sentence> rules);
void add_plural_men(Rules<form_sentence> rules);

}  // namespace talmo::lexical
