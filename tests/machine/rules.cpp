// Small relations that exercise every form of control the machine offers.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

using namespace talmo::notation;

namespace {

// The rules never taken that a relation of `own` rules needs beside them for the memory of calls
// to keep its calls.
constexpr int never_rules(int own) { return static_cast<int>(talmo::Machine::remembered_min_rules) - own; }

// "w" and a number: as many distinct words as wanted. (Appended, not prefixed: g++ 12 warns of
// an overlap that cannot happen in "w" + std::to_string(i).)
std::string numbered_word(int i) {
    std::string word = "w";
    word += std::to_string(i);
    return word;
}

inline constexpr Relation<Out<Text>> colour{"colour"};
inline constexpr Relation<Out<Text>> first_colour{"first_colour"};
inline constexpr Relation<Out<Strlist>> all_colours{"all_colours"};
inline constexpr Relation<Out<Strlist>> colours_but_green{"colours_but_green"};
inline constexpr Relation<Out<Text>> committed_then_failed{"committed_then_failed"};
inline constexpr Relation<Out<Text>> once_keeps_later_rules{"once_keeps_later_rules"};
inline constexpr Relation<Out<Text>> aborted{"aborted"};
inline constexpr Relation<In<Int>> abort_inside{"abort_inside"};
inline constexpr Relation<In<Int>, Out<Text>> classify{"classify"};
inline constexpr Relation<In<Int>, Out<Text>, Out<Int>> classify_and_count{"classify_and_count"};
/// (A, B, C, X, Y, Z): X, Y, Z are A, B, C turned one place to the left, or else to the right.
inline constexpr Relation<In<Int>, In<Int>, In<Int>, Out<Int>, Out<Int>, Out<Int>> turn{"turn"};
/// (A, B, C, Want, X, Z): the first and last of A, B, C turned twice, the first being Want.
inline constexpr Relation<In<Int>, In<Int>, In<Int>, In<Int>, Out<Int>, Out<Int>> turned_to{"turned_to"};
inline constexpr Relation<Out<Strlist>> nouns_of_book{"nouns_of_book"};
inline constexpr Relation<Out<Strlist>> nouns_while_adding{"nouns_while_adding"};
inline constexpr Relation<> endless_additions{"endless_additions"};
/// (Word, Gone, Readings): every noun reading of Word, where the first takes Gone's first reading
/// out and adds the reading "more" of Word at the end, while the read of Word stands after it.
inline constexpr Relation<In<Text>, In<Text>, Out<Strlist>> readings_while_changing{
    "readings_while_changing"};
inline constexpr Relation<In<Text>, In<Text>> change_once{"change_once"};
inline constexpr Relation<In<Text>, Out<Text>> remove_noun{"remove_noun"};
inline constexpr Relation<In<Text>, Out<Text>> negated_step{"negated_step"};
inline constexpr Relation<In<Text>, Out<Strlist>> negated_step_readings{"negated_step_readings"};
inline constexpr Relation<In<Int>, Out<Int>> runaway{"runaway"};
/// (Count, Words): Count words "w" in a list built afresh, so that its answers are stored whole.
inline constexpr Relation<In<Int>, Out<Strlist>> fresh_words{"fresh_words"};
/// (Count, Words): Count words "w" in a list built afresh by a relation of too few rules to be
/// remembered.
inline constexpr Relation<In<Int>, Out<Strlist>> built_words{"built_words"};
/// (Index, Count, Words): the list of built_words for Count, whatever the index: one call for
/// each index, each with the same answer.
inline constexpr Relation<In<Int>, In<Int>, Out<Strlist>> equal_words{"equal_words"};
/// (Calls, Index): each index from Calls down to 1.
inline constexpr Relation<In<Int>, Out<Int>> counts_down{"counts_down"};
/// (Calls, Count): every answer of equal_words for each index from Calls down to 1, twice.
inline constexpr Relation<In<Int>, In<Int>> equal_words_twice{"equal_words_twice"};
/// (Steps, Way): "w" where stairs of Steps steps can be climbed one or two at a time, found by
/// every way of climbing them in turn: twice the calls of Steps - 1 without the memory of calls.
inline constexpr Relation<In<Int>, Out<Text>> climbs{"climbs"};
/// (Count, Steps, Way): every answer of fresh_words for Count, then climbs for Steps.
inline constexpr Relation<In<Int>, In<Int>, Out<Text>> climbs_after_fresh_words{"climbs_after_fresh_words"};
/// (Count, Words): as fresh_words, one relation of nine, so that together their answers fill the
/// whole store of the memory of calls.
constexpr const char* filler_names[] = {"filler_0",
                                        "filler_1",
                                        "filler_2",
                                        "filler_3",
                                        "filler_4",
                                        "filler_5",
                                        "filler_6",
                                        "filler_7",
                                        "filler_8"};
template <int N>
inline constexpr Relation<In<Int>, Out<Strlist>> filler{filler_names[N]};
/// (Steps): the stairs of climbs as a test, which produces nothing.
inline constexpr Relation<In<Int>> climbable{"climbable"};
/// (Count, Steps): every answer of each filler for Count, then climbable for Steps.
inline constexpr Relation<In<Int>, In<Int>> climbable_after_full_store{"climbable_after_full_store"};
/// (Steps, Way): for each way of climbing stairs of Steps steps one or two at a time, in turn,
/// how it ends: "one" step or "two" at once. As many answers as ways, and two of them distinct.
inline constexpr Relation<In<Int>, Out<Text>> every_climb{"every_climb"};
/// (Steps): each way of every_climb, refused.
inline constexpr Relation<In<Int>> no_climb{"no_climb"};
/// (Steps, Ways): the answers of every_climb, collected.
inline constexpr Relation<In<Int>, Out<Strlist>> climbs_collected{"climbs_collected"};
/// (Steps, Word, Readings): a noun reading of Word added for each way of every_climb, then the
/// readings of Word.
inline constexpr Relation<In<Int>, In<Text>, Out<Strlist>> climbs_noted{"climbs_noted"};
/// (Steps, Word, Readings): as climbs_noted, after no_climb for the same stairs.
inline constexpr Relation<In<Int>, In<Text>, Out<Strlist>> climbs_refused_then_noted{
    "climbs_refused_then_noted"};
/// (Count, Way): "w", found once for each index from Count down to 1.
inline constexpr Relation<In<Int>, Out<Text>> one_way_many_times{"one_way_many_times"};
/// (Count): the answers of one_way_many_times for 2 collected, then each for Count refused.
inline constexpr Relation<In<Int>> no_way_of_many{"no_way_of_many"};
inline constexpr Relation<In<SyntList>> hoard{"hoard"};
inline constexpr Relation<In<Int>> hedged{"hedged"};
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>> first_word{"first_word"};
inline constexpr Relation<In<Synt>, Out<Text>> subject_head{"subject_head"};
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Text>> word_shape{"word_shape"};
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Text>, Out<Text>> two_words{"two_words"};
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Text>> second_word{"second_word"};
/// (Firsts, Seconds, Found): a text from the front of one list or the other, or "none".
inline constexpr Relation<In<Strlist>, In<Strlist>, Out<Text>> front_of_either{"front_of_either"};
inline constexpr Relation<Out<Strlist>> add_inside_negation{"add_inside_negation"};
inline constexpr Relation<Out<Strlist>> commit_inside{"commit_inside"};
inline constexpr Relation<In<Text>, Out<Text>> literal_kind{"literal_kind"};
inline constexpr Relation<In<Strlist>, Out<Text>> third_literal_kind{"third_literal_kind"};
inline constexpr Relation<In<Strlist>, Out<Text>> second_text_reading{"second_text_reading"};
/// (Word, Meaning): "any" from each of many rules that take every word, and then the word itself
/// for the numbered words, from the rule filed under it.
inline constexpr Relation<In<Text>, Out<Text>> widely_filed{"widely_filed"};
/// (Words): holds once widely_filed has given each of Words a meaning.
inline constexpr Relation<In<Strlist>> all_widely_filed{"all_widely_filed"};
/// (Words, Meaning): "second", then "third", from the rules after one that first brings each of
/// Words to widely_filed and then fails.
inline constexpr Relation<In<Strlist>, Out<Text>> after_many_lists{"after_many_lists"};
/// (Words, All): every meaning of after_many_lists, in order.
inline constexpr Relation<In<Strlist>, Out<Strlist>> many_lists_answers{"many_lists_answers"};
inline constexpr Native<Out<Int>> cp_count{"cp_count"};
/// (Top): the top of working memory.
inline constexpr Native<Out<Int>> memory_top{"memory_top"};
/// (Word): fails, after copying Word into working memory.
inline constexpr Native<In<Text>> spends_and_fails{"spends_and_fails"};
/// (Word, Count, Top): the choice points and the top of working memory that the second of three
/// rules finds, after the first has failed in its head, or in the test in C++ that its body
/// begins with; the third rule is never reached.
inline constexpr Relation<In<Int>, Out<Int>, Out<Int>> after_a_failed_head{"after_a_failed_head"};
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>> after_a_failed_test{"after_a_failed_test"};
/// The same, where the first rule's test stands in a once that begins its body.
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>> after_a_failed_test_in_once{
    "after_a_failed_test_in_once"};
/// (Word): holds when Word has fewer than three bytes.
inline constexpr Native<In<Text>> is_short{"is_short"};
/// (Word, Count): for a short word, the choice points that its one rule finds after a once of the
/// test and a colour, which begins its body; the once takes the colour's away.
inline constexpr Relation<In<Text>, Out<Int>> short_in_once{"short_in_once"};
/// (Word, Before, After): the choice points before and after a call of short_in_once.
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>> around_short_in_once{"around_short_in_once"};
/// (Word, Kind, Length): Kind is 1 for a short word, 2 for a word of four bytes, and 3 for any
/// other; Length is the word's length where Kind is 3. Each rule's body begins with a call to C++
/// of the word, which the third makes again after the second has failed past it.
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>> short_pair_or_other{"short_pair_or_other"};
/// (Word, A, B, C, D, Joined): the five texts end to end.
inline constexpr Native<In<Text>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> joined_five{
    "joined_five"};
/// (Word, Joined): a word of one byte and four letters after it, by a call to C++ of its word and
/// four literals that begins the first rule's body; "other" for any other word.
inline constexpr Relation<In<Text>, Out<Text>> joined_five_or_other{"joined_five_or_other"};
/// (Word): fails, after a query of before_a_failed_test of a copy of Word.
inline constexpr Native<In<Text>> queries_and_fails{"queries_and_fails"};
/// (Word, Count, Top): as after_a_failed_test, where the test runs a query of that.
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>> after_a_failed_query{"after_a_failed_query"};
/// (Word, Before, Count, Top): Before is the top of working memory before the call.
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>, Out<Int>> before_a_failed_test{
    "before_a_failed_test"};
inline constexpr Relation<In<Text>, Out<Int>, Out<Int>, Out<Int>> before_a_failed_query{
    "before_a_failed_query"};
/// (Text, Framed): Text between angle brackets, found by a query of its own run from C++.
inline constexpr Native<In<Text>, Out<Text>> framed_by_query{"framed_by_query"};
inline constexpr Relation<In<Text>, Out<Text>> framed{"framed"};
inline constexpr Relation<In<Text>, Out<Text>> framed_twice{"framed_twice"};
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> joined{"joined"};
/// (Word, Text): Text formats Word and single letters, as many values as the name says, by
/// calls to C++ of 16, 17 and 19 arguments.
inline constexpr Relation<In<Text>, Out<Text>> formatted_14{"formatted_14"};
inline constexpr Relation<In<Text>, Out<Text>> formatted_15{"formatted_15"};
inline constexpr Relation<In<Text>, Out<Text>> formatted_17{"formatted_17"};
/// (Format, First, Second, Text): Text is Format with First and Second in its placeholders.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> formatted_two{"formatted_two"};
inline constexpr Relation<In<Text>, In<Text>, In<Text>> is_joined{"is_joined"};
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> rest_after{"rest_after"};
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> front_before{"front_before"};
inline constexpr Relation<In<Text>, Out<Char>, Out<Text>> byte_split{"byte_split"};
inline constexpr Relation<In<Char>, In<Text>, Out<Text>> byte_prefixed{"byte_prefixed"};
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> token_split{"token_split"};
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> token_rest{"token_rest"};
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> token_before{"token_before"};
inline constexpr Relation<In<Senlist>, Out<Strlist>> readings{"readings"};
inline constexpr Relation<In<Senlist>, Out<Text>> reading{"reading"};
inline constexpr Relation<In<Text>, Out<Strlist>> role_readings{"role_readings"};
inline constexpr Relation<In<Text>, Out<Text>> role_reading{"role_reading"};
inline constexpr Relation<In<Text>, Out<Text>> word_meaning{"word_meaning"};
inline constexpr Relation<In<Text>, Out<Strlist>> word_meanings{"word_meanings"};
inline constexpr Relation<In<Senlist>, Out<Text>> listed_reading{"listed_reading"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Text>> role_and_words{"role_and_words"};
inline constexpr Relation<In<Senlist>, Out<Strlist>> listed_readings{"listed_readings"};
inline constexpr Relation<In<Synt>, Out<Strlist>> shape_names{"shape_names"};
/// (Items, Reading): a reading of a pattern's first item, filed by its alternative and then by
/// its text; a noun and a mark of the same text are apart, and a pattern of no items is filed
/// apart from all of them.
inline constexpr Relation<In<SyntList>, Out<Text>> pattern_reading{"pattern_reading"};
inline constexpr Relation<In<SyntList>, Out<Strlist>> pattern_readings{"pattern_readings"};
/// (Words, Reading): readings by the first word, the second, or how many words there are; the
/// calls whose first word no rule names are sorted again by whether a second word follows.
inline constexpr Relation<In<Senlist>, Out<Text>> length_reading{"length_reading"};
inline constexpr Relation<In<Senlist>, Out<Strlist>> length_readings{"length_readings"};
/// (Role, Words, Reading): readings by the role alone, or by how many words there are; the calls
/// of a role no rule names are sorted again by whether a second word follows.
inline constexpr Relation<In<Text>, In<Senlist>, Out<Text>> role_length_reading{"role_length_reading"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Strlist>> role_length_readings{"role_length_readings"};
inline constexpr Relation<In<Synt>, Out<Text>> shape_name{"shape_name"};
/// (Tree, Reading): readings of a phrase by the alternative of what it holds, or of a bare noun.
inline constexpr Relation<In<Synt>, Out<Text>> part_reading{"part_reading"};
inline constexpr Relation<In<Synt>, Out<Strlist>> part_readings{"part_readings"};
/// (Tree, Reading): readings of a word by its structure's alternative and then by the word.
inline constexpr Relation<In<Synt>, Out<Text>> part_word_reading{"part_word_reading"};
inline constexpr Relation<In<Synt>, Out<Strlist>> part_word_readings{"part_word_readings"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Text>> two_way_reading{"two_way_reading"};
inline constexpr Relation<In<Text>, In<Senlist>, Out<Strlist>> two_way_readings{"two_way_readings"};
inline constexpr Relation<In<Text>, In<Strlist>> member_text{"member_text"};
inline constexpr Relation<In<Text>, In<Strlist>, Out<Strlist>> member_answers{"member_answers"};
inline constexpr Relation<In<Text>, Out<Text>> in_written_list{"in_written_list"};
inline constexpr Relation<In<Text>, Out<Text>> in_list_with_empty{"in_list_with_empty"};
inline constexpr Relation<In<Text>, Out<Text>> in_two_written_lists{"in_two_written_lists"};
inline constexpr Relation<In<Text>, In<Strlist>> in_given_list{"in_given_list"};
inline constexpr Relation<In<Text>, Out<Text>> in_constant_list{"in_constant_list"};
inline constexpr Relation<In<Text>, In<Strllist>, Out<Text>> table_lookup{"table_lookup"};
inline constexpr Relation<In<Text>, Out<Text>> negated_calls{"negated_calls"};
inline constexpr Relation<In<Text>, Out<Strlist>> negated_answers{"negated_answers"};
inline constexpr Relation<In<Text>, Out<Text>> tested_calls{"tested_calls"};
inline constexpr Relation<In<Text>, Out<Strlist>> tested_answers{"tested_answers"};
/// (Word, Answer): tests in C++ of Word joined with literals before and after it, each answering
/// where Word makes its test hold.
inline constexpr Relation<In<Text>, Out<Text>> placed_joins{"placed_joins"};
inline constexpr Relation<In<Text>, Out<Strlist>> placed_join_answers{"placed_join_answers"};
inline constexpr Relation<In<Text>> picky{"picky"};
inline constexpr Relation<In<Text>> picky_twice{"picky_twice"};
/// As picky, apart from it.
inline constexpr Relation<In<Text>> picky_too{"picky_too"};
/// (Case): picky_too and picky of a literal word, then picky of the same word joined from two
/// literals, which the memory of calls finds by its content.
inline constexpr Relation<In<Int>> literal_then_joined_word{"literal_then_joined_word"};
/// As picky, apart from it, each called by a single rule: four times by lone_picky_four, a test
/// remembered for its calls; three times by lone_picky_three, one that is not.
inline constexpr Relation<In<Text>> lone_picky{"lone_picky"};
inline constexpr Relation<In<Text>> lone_picky_four{"lone_picky_four"};
inline constexpr Relation<In<Text>> lone_picky_too{"lone_picky_too"};
inline constexpr Relation<In<Text>> lone_picky_three{"lone_picky_three"};
inline constexpr Relation<In<Strlist>> picky_list{"picky_list"};
inline constexpr Relation<In<Strlist>> picky_list_twice{"picky_list_twice"};
inline constexpr Relation<In<Text>, In<Strlist>, In<Int>> picky_first{"picky_first"};
/// (Words): picky_first of one word with each tail of Words in turn, and then all over again.
inline constexpr Relation<In<Strlist>> picky_first_at_each_tail{"picky_first_at_each_tail"};
inline constexpr Relation<In<Strlist>> picky_first_at_each_tail_twice{"picky_first_at_each_tail_twice"};
/// (Words, Copy): Words built afresh, each word put before the copy of the words after it.
inline constexpr Relation<In<Strlist>, Out<Strlist>> copied_words{"copied_words"};
/// (Words): copied_words of each tail of Words, found equal to the tail, and then all over again.
inline constexpr Relation<In<Strlist>> copied_at_each_tail{"copied_at_each_tail"};
inline constexpr Relation<In<Strlist>> copied_at_each_tail_twice{"copied_at_each_tail_twice"};
/// (Words, Front): the words of Words before its first "stop", built afresh, each put before the
/// front of the words after it.
inline constexpr Relation<In<Strlist>, Out<Strlist>> copied_front{"copied_front"};
/// (Words): copied_front of each tail of Words, and then all over again.
inline constexpr Relation<In<Strlist>> copied_front_at_each_tail{"copied_front_at_each_tail"};
inline constexpr Relation<In<Strlist>> copied_front_at_each_tail_twice{"copied_front_at_each_tail_twice"};
inline constexpr Relation<In<Text>> picky_after_a_new_fact{"picky_after_a_new_fact"};
inline constexpr Relation<In<Text>> picky_four_ways{"picky_four_ways"};
inline constexpr Relation<In<Text>> picky_three_ways{"picky_three_ways"};
inline constexpr Relation<In<Text>, Out<Text>> picky_four_ways_giving{"picky_four_ways_giving"};
inline constexpr Relation<In<Text>> picky_four_ways_twice{"picky_four_ways_twice"};
inline constexpr Relation<In<Text>> picky_three_ways_twice{"picky_three_ways_twice"};
inline constexpr Relation<In<Text>> picky_four_ways_giving_twice{"picky_four_ways_giving_twice"};
/// A test of eight rules, each asking picky_three_ways, and one rule asking it twice.
inline constexpr Relation<In<Text>> picky_three_ways_eight_ways{"picky_three_ways_eight_ways"};
inline constexpr Relation<In<Text>> picky_three_ways_eight_ways_twice{"picky_three_ways_eight_ways_twice"};
inline constexpr Relation<In<Text>> wants_a_book{"wants_a_book"};
inline constexpr Relation<In<Text>> a_book_after_a_new_fact{"a_book_after_a_new_fact"};
inline constexpr Relation<In<Text>, Out<Text>> a_book_or_else{"a_book_or_else"};
inline constexpr Relation<In<Text>, Out<Text>> readings_of_every_head{"readings_of_every_head"};
inline constexpr Relation<In<Text>, Out<Strlist>> all_readings_of_every_head{"all_readings_of_every_head"};
inline constexpr Relation<In<Text>> wants_a_listed_noun{"wants_a_listed_noun"};
inline constexpr Relation<In<Text>> has_a_verb{"has_a_verb"};
inline constexpr Relation<In<Text>> a_verb_after_a_new_fact{"a_verb_after_a_new_fact"};
inline constexpr Relation<In<Text>> a_listed_noun_after_a_new_fact{"a_listed_noun_after_a_new_fact"};
inline constexpr Relation<In<Text>> noisy{"noisy"};
inline constexpr Relation<In<Text>> noisy_twice{"noisy_twice"};
inline constexpr Relation<In<Text>> adds_once{"adds_once"};
inline constexpr Relation<In<Text>> adds_once_twice{"adds_once_twice"};
/// (Word, Readings): adds "pen" and "book" at the end and "tome" and "book" at the front as nouns
/// of Word, each only where new, then reads them all.
inline constexpr Relation<In<Text>, Out<Strlist>> nouns_added_where_new{"nouns_added_where_new"};
inline constexpr Relation<In<Text>> adds_where_new{"adds_where_new"};
inline constexpr Relation<In<Text>> adds_where_new_three_times{"adds_where_new_three_times"};
inline constexpr Relation<In<Text>> adds_then_holds{"adds_then_holds"};
inline constexpr Relation<In<Text>> adds_then_holds_twice{"adds_then_holds_twice"};
inline constexpr Relation<In<Text>, Out<Text>> meaning{"meaning"};
inline constexpr Relation<In<Text>, Out<Strlist>, Out<Strlist>> meanings_twice{"meanings_twice"};
/// (Word): picky of the word, every noun taken away, and picky of the word again.
inline constexpr Relation<In<Text>> picky_around_taking_nouns{"picky_around_taking_nouns"};
/// (Word, English): as meaning, each rule taking every verb away after it has found the meaning.
inline constexpr Relation<In<Text>, Out<Text>> meaning_then_taking_verbs{"meaning_then_taking_verbs"};
inline constexpr Relation<In<Text>, Out<Strlist>, Out<Strlist>> meanings_taking_verbs_twice{
    "meanings_taking_verbs_twice"};
inline constexpr Relation<In<Text>, Out<Strlist>, Out<Strlist>> meanings_with_an_addition{
    "meanings_with_an_addition"};
inline constexpr Relation<In<Text>, Out<Text>, Out<Strlist>> first_meaning_then_all{"first_meaning_then_all"};
inline constexpr Relation<In<Strlist>> first_word_is_a_noun{"first_word_is_a_noun"};
inline constexpr Relation<In<Text>> a_first_noun_after_a_new_fact{"a_first_noun_after_a_new_fact"};
inline constexpr Relation<In<Text>, In<Text>> one_word_lists_in_turn{"one_word_lists_in_turn"};
inline constexpr Relation<In<Text>, In<Text>> one_word_lists_with_a_call_between{
    "one_word_lists_with_a_call_between"};
inline constexpr Relation<In<Text>, In<Text>> one_word_lists_side_by_side{"one_word_lists_side_by_side"};
inline constexpr Relation<In<Text>> picky_known_then_a_new_fact{"picky_known_then_a_new_fact"};
inline constexpr Relation<In<Text>> picky_known_past_other_facts{"picky_known_past_other_facts"};
inline constexpr Relation<In<Strlist>, In<Text>, In<Text>> picky_after_each_new_noun{
    "picky_after_each_new_noun"};
inline constexpr Relation<In<Strlist>, In<Text>> picky_past_other_nouns{"picky_past_other_nouns"};
inline constexpr Relation<In<Text>, In<Text>> joined_texts_known_in_turn{"joined_texts_known_in_turn"};
inline constexpr Relation<In<Text>, In<Text>> picky_one_then_another{"picky_one_then_another"};
inline constexpr Relation<In<Text>, In<Text>> one_word_lists_known_in_turn{"one_word_lists_known_in_turn"};
inline constexpr Relation<In<Text>, In<Strlist>, Out<Text>, Out<Strlist>> word_and_rest{"word_and_rest"};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Strlist>, Out<Strllist>>
    answers_after_other_words{"answers_after_other_words"};
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> second_word_and_rest_again{
    "second_word_and_rest_again"};
inline constexpr Relation<In<Text>, In<Strlist>, Out<Text>, Out<Strlist>, Out<Strlist>, Out<Int>> one_reading{
    "one_reading"};
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>, Out<Strlist>, Out<Int>> one_reading_again{
    "one_reading_again"};
inline constexpr Relation<In<Text>, In<SyntList>, Out<Text>> noun_word_of_tag{"noun_word_of_tag"};
inline constexpr Relation<In<SyntList>, Out<Text>> first_noun_word_again{"first_noun_word_again"};
inline constexpr Relation<In<Text>, Out<Strlist>> built_pair{"built_pair"};
inline constexpr Relation<In<Text>, Out<Strlist>> built_on_pair{"built_on_pair"};
inline constexpr Relation<In<Text>, Out<Strllist>, Out<Strllist>> built_pairs_twice{"built_pairs_twice"};
inline constexpr Relation<In<Text>, Out<Strllist>, Out<Strllist>> built_on_pairs_twice{
    "built_on_pairs_twice"};
inline constexpr Relation<In<Text>, Out<Strlist>, Out<Strllist>> first_pair_then_all{"first_pair_then_all"};
inline constexpr Relation<Out<Text>, In<Strlist>> each_word{"each_word"};
inline constexpr Relation<Out<Synt>, In<SyntList>> each_tree{"each_tree"};
inline constexpr Relation<In<Strlist>, Out<Strlist>> words_again{"words_again"};
inline constexpr Relation<In<Text>, In<Strlist>, Out<Strlist>> times_found{"times_found"};
inline constexpr Relation<In<SyntList>, Out<Strlist>> noun_words{"noun_words"};
inline constexpr Relation<In<Strlist>, Out<Strlist>> one_mark_each{"one_mark_each"};

void colours() {
    Rules<colour> rules;
    auto [C] = rules.arguments();
    rules.rule("red") = {C == "red"};
    rules.rule("green") = {C == "green"};
    rules.rule("blue") = {C == "blue"};
}

// Calls that exit with several answers, some thrown away, and are come back to afterwards.
void exits() {
    {
        Rules<turn> rules;
        auto [A, B, C, X, Y, Z] = rules.arguments();
        rules.rule("to the left") = {X == B, Y == C, Z == A};
        rules.rule("to the right") = {X == C, Y == A, Z == B};
    }
    {
        Rules<turned_to> rules;
        auto [A, B, C, Want, X, Z] = rules.arguments();
        IntVar P, Q, R;
        rules.rule("turned twice") = {turn(A, B, C, P, Q, R), turn(P, Q, R, X, _, Z), X == Want};
    }
}

void commits() {
    {
        Rules<first_colour> rules;
        auto [C] = rules.arguments();
        rules.rule("the first colour only") = {colour(C), commit};
    }
    {
        Rules<all_colours> rules;
        auto [List] = rules.arguments();
        TextVar C;
        rules.rule("every colour in order") = {collect(C, {colour(C)}, List)};
    }
    {
        Rules<colours_but_green> rules;
        auto [List] = rules.arguments();
        TextVar C;
        rules.rule("a negated test inside a collection") = {collect(C, {colour(C), !(C == "green")}, List)};
    }
    {
        // The commit throws away the later colours and the second rule.
        Rules<committed_then_failed> rules;
        auto [C] = rules.arguments();
        rules.rule("commit, then a failing test") = {colour(C), commit, C == "green"};
        rules.rule("never reached") = {C == "second rule"};
    }
    {
        // The local commit keeps only red, but the relation's next rule stays.
        Rules<once_keeps_later_rules> rules;
        auto [C] = rules.arguments();
        rules.rule("first solution only") = {once({colour(C)}), C == "green"};
        rules.rule("the next rule") = {C == "second rule"};
    }
    {
        // The abort cuts through the once and the negation back to the mark, then fails into the
        // outer relation's second rule.
        Rules<aborted> rules;
        auto [Result] = rules.arguments();
        IntVar Mark;
        rules.rule("abort from inside") = {take_mark(Mark), abort_inside(Mark), Result == "not aborted"};
        rules.rule("after the abort") = {Result == "aborted"};
    }
    {
        Rules<abort_inside> rules;
        auto [Mark] = rules.arguments();
        rules.rule("through once and not") = {once({colour(_), !abort_to(Mark)})};
    }
}

void local_commits() {
    // A commit inside a collection or a negation keeps to it: one colour, then the relation goes on.
    Rules<commit_inside> rules;
    auto [List] = rules.arguments();
    TextVar C;
    rules.rule("commit inside collect and not") = {
        collect(C, {colour(C), commit}, List),
        !all({colour(C), commit, C == "green"}),
    };
}

void literals() {
    // Literals of one, two and three words, and the empty text.
    Rules<literal_kind> rules;
    auto [Word, Kind] = rules.arguments();
    rules.rule("seven letters") = {Word == "abcdefg", Kind == "seven"};
    rules.rule("eight letters") = {Word == "abcdefgh", Kind == "eight"};
    rules.rule("three letters") = {Word == "abc", Kind == "three"};
    rules.rule("empty") = {Word == "", Kind == "empty"};
    rules.rule("not the long one") = {Word != "abcdefghijk", Kind == "other"};
    // The same on the third text of a list, where no rule index looks.
    Rules<third_literal_kind> third;
    auto [Texts, ThirdKind] = third.arguments();
    third.rule("seven letters third") = {
        Texts == cons<Strlist>(_, cons<Strlist>(_, cons<Strlist>("abcdefg", _))),
        ThirdKind == "seven",
    };
    third.rule("three letters third") = {
        Texts == cons<Strlist>(_, cons<Strlist>(_, cons<Strlist>("abc", _))),
        ThirdKind == "three",
    };
    third.rule("anything else") = {ThirdKind == "other"};
}

void text_flows() {
    // Formats of many values: the given word first, in the middle and last, letters between.
    {
        Rules<formatted_14> rules;
        auto [W, Out] = rules.arguments();
        rules.rule("format") = {
            format_text(Out,
                        "%s%s%s%s%s%s%s%s%s%s%s%s%s%s",
                        {W, "a", "b", "c", "d", "e", W, "g", "h", "i", "j", "k", "l", W})};
    }
    {
        Rules<formatted_15> rules;
        auto [W, Out] = rules.arguments();
        rules.rule("format") = {
            format_text(Out,
                        "%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s",
                        {W, "a", "b", "c", "d", "e", "f", W, "h", "i", "j", "k", "l", "m", W})};
    }
    {
        Rules<formatted_17> rules;
        auto [W, Out] = rules.arguments();
        rules.rule("format") = {
            format_text(Out,
                        "%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s",
                        {W, "a", "b", "c", "d", "e", "f", "g", W, "i", "j", "k", "l", "m", "n", "o", W})};
    }
    {
        Rules<formatted_two> rules;
        auto [Format, First, Second, Out] = rules.arguments();
        rules.rule("format") = {format_text(Out, Format, {First, Second})};
    }
    // Each flow of the text primitives that cut and join.
    {
        Rules<joined> rules;
        auto [Front, Back, Whole] = rules.arguments();
        rules.rule("join") = {text_join(Front, Back, Whole)};
    }
    {
        Rules<is_joined> rules;
        auto [Front, Back, Whole] = rules.arguments();
        rules.rule("test") = {text_join(Front, Back, Whole)};
    }
    {
        Rules<rest_after> rules;
        auto [Front, Whole, Back] = rules.arguments();
        rules.rule("cut the front") = {text_join(Front, Back, Whole)};
    }
    {
        Rules<front_before> rules;
        auto [Back, Whole, Front] = rules.arguments();
        rules.rule("cut the back") = {text_join(Front, Back, Whole)};
    }
    {
        // The query that the C++ runs makes calls of its own for the first time while the
        // outer call waits for its answer.
        Rules<framed> rules;
        auto [Text, Framed] = rules.arguments();
        TextVar Front;
        rules.rule("between brackets") = {text_join("<", Text, Front), text_join(Front, ">", Framed)};
    }
    {
        Rules<framed_twice> rules;
        auto [Text, Framed] = rules.arguments();
        TextVar Inner;
        rules.rule("framed, then framed again") = {framed_by_query(Text, Inner),
                                                   framed_by_query(Inner, Framed)};
    }
    {
        Rules<byte_split> rules;
        auto [Whole, Byte, Rest] = rules.arguments();
        rules.rule("cut") = {first_byte(Whole, Byte, Rest)};
    }
    {
        Rules<byte_prefixed> rules;
        auto [Byte, Rest, Whole] = rules.arguments();
        rules.rule("join") = {first_byte(Whole, Byte, Rest)};
    }
    {
        Rules<token_split> rules;
        auto [Whole, Token, Rest] = rules.arguments();
        rules.rule("cut") = {first_token(Whole, Token, Rest)};
    }
    {
        Rules<token_rest> rules;
        auto [Whole, Token, Rest] = rules.arguments();
        rules.rule("the token given") = {first_token(Whole, Token, Rest)};
    }
    {
        Rules<token_before> rules;
        auto [Whole, Rest, Token] = rules.arguments();
        rules.rule("the rest given") = {first_token(Whole, Token, Rest)};
    }
}

void memberships() {
    // A list written in the rule, and one the caller builds, of words that share their first bytes.
    {
        Rules<in_written_list> rules;
        auto [Word, Answer] = rules.arguments();
        rules.rule("listed") = {in_list(Word, {"ab", "abc", "b", "a"}), Answer == "yes"};
        rules.rule("not listed") = {!in_list(Word, {"ab", "abc", "b", "a"}), Answer == "no"};
    }
    // A list written in the rule that holds the empty word.
    {
        Rules<in_list_with_empty> rules;
        auto [Word, Answer] = rules.arguments();
        rules.rule("listed") = {in_list(Word, {"ab", "", "c"}), Answer == "yes"};
        rules.rule("not listed") = {Answer == "no"};
    }
    // Two lists written in the rules, whose words share first bytes with each other's.
    {
        Rules<in_two_written_lists> rules;
        auto [Word, Answer] = rules.arguments();
        rules.rule("first") = {in_list(Word, {"ab", "cd", "ef", "gh"}), Answer == "first"};
        rules.rule("second") = {in_list(Word, {"abx", "c", "ghi", "e"}), Answer == "second"};
        rules.rule("neither") = {Answer == "neither"};
    }
    {
        Rules<in_given_list> rules;
        auto [Word, Words] = rules.arguments();
        rules.rule("listed") = {in_list(Word, Words)};
    }
    // A word and a list both written in the rule: one word in two lists, two words in one list.
    {
        Rules<in_constant_list> rules;
        auto [Case, Answer] = rules.arguments();
        rules.rule("b in ab, b") = {Case == "b in ab, b", in_list("b", {"ab", "b"}), Answer == "yes"};
        rules.rule("b in ab, abc") = {Case == "b in ab, abc", in_list("b", {"ab", "abc"}), Answer == "yes"};
        rules.rule("abc in ab, abc") = {
            Case == "abc in ab, abc", in_list("abc", {"ab", "abc"}), Answer == "yes"};
        rules.rule("a in ab, abc") = {Case == "a in ab, abc", in_list("a", {"ab", "abc"}), Answer == "yes"};
        rules.rule("empty in ab, empty") = {
            Case == "empty in ab, empty", in_list("", {"ab", ""}), Answer == "yes"};
        rules.rule("empty in ab, abc") = {
            Case == "empty in ab, abc", in_list("", {"ab", "abc"}), Answer == "yes"};
        rules.rule("not listed") = {Answer == "no"};
    }
    {
        Rules<table_lookup> rules;
        auto [Key, Rows, Value] = rules.arguments();
        rules.rule("the row of the key") = {table_value(Key, Rows, Value)};
    }
}

void negated_natives() {
    // Negations of calls to C++ that fail and that succeed, some with produced arguments.
    {
        Rules<negated_calls> rules;
        auto [Word, Answer] = rules.arguments();
        rules.rule("no token") = {!first_token(Word, _, _), Answer == "blank"};
        rules.rule("no join") = {!text_join(Word, Word, _), Answer == "never"};
        rules.rule("no front of abc") = {!text_join(Word, _, "abc"), Answer == "no front of abc"};
        rules.rule("anything") = {Answer == "other"};
    }
    {
        Rules<negated_answers> rules;
        auto [Word, All] = rules.arguments();
        TextVar R;
        rules.rule("every answer") = {collect(R, {negated_calls(Word, R)}, All)};
    }
    // Calls to C++ whose produced arguments are all thrown away, one after the other, and one
    // that keeps what it produces: each run again from the answers after it.
    {
        Rules<tested_calls> rules;
        auto [Word, Answer] = rules.arguments();
        TextVar Token, Rest;
        rules.rule("two tests") = {
            first_token(Word, _, _), first_token(Word, _, _), Answer == "tested twice"};
        rules.rule("the token kept") = {first_token(Word, Token, _), Answer == Token};
        rules.rule("a test of the rest") = {
            first_token(Word, _, Rest), first_token(Rest, _, _), Answer == "two tokens"};
        rules.rule("anything") = {Answer == "other"};
    }
    {
        Rules<tested_answers> rules;
        auto [Word, All] = rules.arguments();
        TextVar R;
        rules.rule("every answer") = {collect(R, {tested_calls(Word, R)}, All)};
    }
    // Tests with the word given between, before and after literals, one of them behind a join
    // whose whole is thrown away, and one negated.
    {
        Rules<placed_joins> rules;
        auto [Word, Answer] = rules.arguments();
        rules.rule("between literals") = {text_join("a", Word, "ab"), Answer == "b between"};
        rules.rule("after literals") = {Answer == "xy after", text_join("x", "y", Word)};
        rules.rule("before a literal") = {
            text_join(Word, "c", _), text_join(Word, "!", "b!"), Answer == "b before"};
        rules.rule("not before one") = {!text_join(Word, "c", "dc"), Answer == "not d"};
    }
    {
        Rules<placed_join_answers> rules;
        auto [Word, All] = rules.arguments();
        TextVar R;
        rules.rule("every answer") = {collect(R, {placed_joins(Word, R)}, All)};
    }
}

void heads() {
    {
        // Heads on the inputs: only one rule matches each number.
        Rules<classify> rules;
        auto [N, Kind] = rules.arguments();
        rules.rule("one") = {N == 1, Kind == "one"};
        rules.rule("two") = {N == 2, Kind == "two"};
        rules.rule("small") = {N<10, N> 2, Kind == "small"};
        rules.rule("large") = {N >= 10, Kind == "large"};
    }
    {
        Rules<after_a_failed_head> rules;
        auto [N, Count, Top] = rules.arguments();
        rules.rule("only for 0") = {N == 0, Count == 0, Top == 0};
        rules.rule("counted") = {cp_count(Count), memory_top(Top)};
        rules.rule("never reached") = {Count == 0, Top == 0};
    }
    {
        Rules<after_a_failed_test> rules;
        auto [Word, Count, Top] = rules.arguments();
        rules.rule("a test that fails") = {spends_and_fails(Word), Count == 0, Top == 0};
        rules.rule("counted") = {cp_count(Count), memory_top(Top)};
        rules.rule("never reached") = {Count == 0, Top == 0};
    }
    {
        Rules<after_a_failed_test_in_once> rules;
        auto [Word, Count, Top] = rules.arguments();
        rules.rule("a test in a once that fails") = {once({spends_and_fails(Word), Count == 0}), Top == 0};
        rules.rule("counted") = {cp_count(Count), memory_top(Top)};
        rules.rule("never reached") = {Count == 0, Top == 0};
    }
    {
        Rules<short_in_once> rules;
        auto [Word, Count] = rules.arguments();
        rules.rule("the only rule") = {once({is_short(Word), colour(_)}), cp_count(Count)};
    }
    {
        Rules<around_short_in_once> rules;
        auto [Word, Before, After] = rules.arguments();
        rules.rule("counted around") = {cp_count(Before), short_in_once(Word, After)};
    }
    {
        Rules<short_pair_or_other> rules;
        auto [Word, Kind, Length] = rules.arguments();
        TextVar First, Second;
        IntVar Count;
        rules.rule("short") = {is_short(Word), Kind == 1, Length == 0};
        rules.rule("four bytes") = {
            framed_by_query(Word, First), text_length(First, Count), Count == 6, Kind == 2, Length == 0};
        rules.rule("any other") = {
            framed_by_query(Word, Second), text_length(Second, Count), Kind == 3, Length == Count - 2};
    }
    {
        Rules<joined_five_or_other> rules;
        auto [Word, Joined] = rules.arguments();
        TextVar Five;
        IntVar Count;
        rules.rule("five bytes") = {joined_five(Word, "a", "b", "c", "d", Five),
                                    text_length(Five, Count),
                                    Count == 5,
                                    Joined == Five};
        rules.rule("any other") = {Joined == "other"};
    }
    {
        Rules<after_a_failed_query> rules;
        auto [Word, Count, Top] = rules.arguments();
        rules.rule("a query that fails") = {queries_and_fails(Word), Count == 0, Top == 0};
        rules.rule("counted") = {cp_count(Count), memory_top(Top)};
        rules.rule("never reached") = {Count == 0, Top == 0};
    }
    {
        Rules<before_a_failed_test> rules;
        auto [Word, Before, Count, Top] = rules.arguments();
        rules.rule("the top, then the call") = {memory_top(Before), after_a_failed_test(Word, Count, Top)};
    }
    {
        Rules<before_a_failed_query> rules;
        auto [Word, Before, Count, Top] = rules.arguments();
        rules.rule("the top, then the call") = {memory_top(Before), after_a_failed_query(Word, Count, Top)};
    }
    {
        Rules<classify_and_count> rules;
        auto [N, Kind, Count] = rules.arguments();
        rules.rule("classify, then count choice points") = {classify(N, Kind), cp_count(Count)};
    }
    {
        Rules<first_word> rules;
        auto [Words, Word, Rest] = rules.arguments();
        rules.rule("a single word") = {Words == cons(single(Word), Rest)};
        rules.rule("the first alternative of a multi") = {
            Words == cons(multi(cons<Multilist>(cons<Senlist>(single(Word), _), _)), Rest),
        };
    }
    {
        // Words taken apart cell by cell: each rule fails at another step, some of them at a step
        // that the rule index does not look at.
        Rules<word_shape> rules;
        auto [Words, Rule, Word] = rules.arguments();
        Var<Sen> Item;
        rules.rule("one word alone") = {Words == cons(Item, nil), Item == single(Word), Rule == "alone"};
        rules.rule("an ambiguous stretch second, and more") = {
            Words == cons(single(_), cons(Item, cons<Senlist>(_, _))),
            Item == multi(_),
            Rule == "multi second",
            Word == ""};
        rules.rule("two single words") = {Words == cons(single(_), cons(single(Word), _)), Rule == "second"};
        rules.rule("a single word first") = {Words == cons(single(Word), _), Rule == "first"};
        rules.rule("an ambiguous stretch first") = {Words == cons(multi(_), _), Rule == "multi", Word == ""};
        rules.rule("no word") = {Rule == "none", Word == ""};
    }
    {
        // The first two items of a list taken apart in one head: each rule fails at another step
        // of it, or after it.
        Rules<two_words> rules;
        auto [Words, Rule, First, Second] = rules.arguments();
        Var<Senlist> Rest;
        Var<Sen> Item, Other;
        rules.rule("two words, then more") = {Words == cons(single(First), cons(single(Second), Rest)),
                                              Rest == cons<Senlist>(_, _),
                                              Rule == "more"};
        rules.rule("two words") = {Words == cons(single(First), cons(single(Second), nil)), Rule == "two"};
        rules.rule("a word, then a stretch") = {
            Words == cons(single(First), cons(multi(_), _)), Rule == "stretch second", Second == ""};
        rules.rule("a stretch, then a word") = {
            Words == cons(multi(_), cons(single(Second), _)), Rule == "stretch first", First == ""};
        rules.rule("two stretches, then more") = {Words == cons(Item, cons(Other, Rest)),
                                                  Item == multi(_),
                                                  Other == multi(_),
                                                  Rest == cons<Senlist>(_, _),
                                                  Rule == "stretches",
                                                  First == "",
                                                  Second == ""};
        rules.rule("any two items") = {
            Words == cons(_, cons<Senlist>(_, _)), Rule == "two items", First == "", Second == ""};
        rules.rule("fewer") = {Rule == "fewer", First == "", Second == ""};
    }
    {
        // The same taking apart after a call, in the body: of two parts, of one, with parts thrown
        // away, of none.
        Rules<second_word> rules;
        auto [Words, Rule, Second] = rules.arguments();
        Var<Senlist> Rest, More;
        Var<Sen> Item;
        // The cell, the word in it and a test of the word run as one step from the second run on.
        rules.rule("the word 在 second") = {first_word(Words, _, Rest),
                                            Rest == cons(Item, More),
                                            Item == single(Second),
                                            Second == "在",
                                            More == cons<Senlist>(_, _),
                                            Rule == "at"};
        rules.rule("a second word, then more") = {first_word(Words, _, Rest),
                                                  Rest == cons(Item, More),
                                                  Item == single(Second),
                                                  More == cons<Senlist>(_, _),
                                                  Rule == "more"};
        rules.rule("a second word, the last") = {first_word(Words, _, Rest),
                                                 Rest == cons(Item, More),
                                                 More == nil,
                                                 Item == single(Second),
                                                 Rule == "last"};
        rules.rule("a stretch second") = {
            first_word(Words, _, Rest), Rest == cons(multi(_), _), Rule == "stretch", Second == ""};
        rules.rule("fewer") = {Rule == "fewer", Second == ""};
    }
    {
        // Two lists taken apart in one head: each rule fails at another step of it, or after it.
        Rules<front_of_either> rules;
        auto [Firsts, Seconds, Found] = rules.arguments();
        TextVar First, Second;
        rules.rule("the same front") = {
            Firsts == cons(First, _), Seconds == cons(Second, _), First == Second, Found == "same"};
        rules.rule("the second list's front") = {
            Firsts == cons<Strlist>(_, _), Seconds == cons(Second, _), Found == Second};
        rules.rule("the first list's front") = {Firsts == cons(First, _), Found == First};
        rules.rule("no front") = {Found == "none"};
    }
    {
        Rules<subject_head> rules;
        auto [Phrase, Head] = rules.arguments();
        rules.rule("a bare noun as subject") = {
            Phrase == phrase(noun_phrase(adjs(nil, modify(_)), noun(Head)), function("subject")),
        };
    }
}

void facts() {
    {
        Rules<nouns_of_book> rules;
        auto [List] = rules.arguments();
        TextVar E;
        rules.rule("every noun reading of 書") = {collect(E, {is_noun("書", E)}, List)};
    }
    {
        // Adds a reading while the enumeration runs: reached unless the cursor was at the end.
        Rules<nouns_while_adding> rules;
        auto [List] = rules.arguments();
        TextVar E;
        rules.rule("add while reading") = {
            collect(E, {is_noun("書", E), E == "book", add_last(is_noun("書", "added"))}, List),
        };
    }
    {
        // Every reading read adds one more after it, and the read reaches it: no call is made,
        // and only the memory limit ends it.
        Rules<endless_additions> rules;
        TextVar E;
        rules.rule("add a reading for each reading") = {is_noun("書", E), add_last(is_noun("書", E)), fail};
    }
    {
        Rules<readings_while_changing> rules;
        auto [Word, Gone, List] = rules.arguments();
        TextVar E;
        rules.rule("every reading, changing at the first") = {
            collect(E, {is_noun(Word, E), change_once(Word, Gone)}, List)};
    }
    {
        Rules<change_once> rules;
        auto [Word, Gone] = rules.arguments();
        rules.rule("the first time") = {
            !is_noun(Word, "more"), remove(is_noun(Gone, _)), add_last(is_noun(Word, "more")), commit};
        rules.rule("later") = {};
    }
    {
        Rules<remove_noun> rules;
        auto [Word, E] = rules.arguments();
        rules.rule("take the first reading out") = {remove(is_noun(Word, E)), commit};
    }
    {
        // Negations of one native call and of one read, which hold just when the step fails,
        // the read's other facts left behind.
        Rules<negated_step> rules;
        auto [Word, Reading] = rules.arguments();
        TextVar E;
        rules.rule("not listed") = {!in_list(Word, {"書", "筆"}), Reading == "not listed"};
        rules.rule("no noun") = {!is_noun(Word, _), Reading == "no noun"};
        rules.rule("a noun") = {is_noun(Word, E), Reading == E};
    }
    {
        Rules<negated_step_readings> rules;
        auto [Word, All] = rules.arguments();
        TextVar R;
        rules.rule("every reading") = {collect(R, {negated_step(Word, R)}, All)};
    }
    {
        Rules<add_inside_negation> rules;
        auto [List] = rules.arguments();
        TextVar E;
        rules.rule("a fact added inside a negation stays") = {
            !all({add_last(is_noun("筆", "pen")), fail}),
            collect(E, {is_noun("筆", E)}, List),
        };
    }
}

// Rules for counts below zero, never taken, make relations with enough rules to remember.
template <const Relation<In<Int>, Out<Strlist>>& words>
void add_fresh_words() {
    Rules<words> rules;
    auto [Count, Words] = rules.arguments();
    IntVar Less;
    StrlistVar More;
    for (int never = -1; never >= -never_rules(2); --never)
        rules.rule("a count below zero") = {Count == never, Words == nil};
    rules.rule("none") = {Count == 0, Words == nil};
    rules.rule("one more") = {
        Count > 0, Less == Count - 1, words(Less, More), Words == cons(Term<Text>("w"), More)};
}
template <int... N>
void add_fillers(std::integer_sequence<int, N...>) {
    (add_fresh_words<filler<N>>(), ...);
}
template <int N>
Step all_answers_of(const Term<Int>& count, const Term<Strlist>& words) {
    return collect(words, {filler<N>(count, words)}, _);
}

void limits() {
    {
        // No choice point and no end: every level waits for the next.
        Rules<runaway> rules;
        auto [N, M] = rules.arguments();
        IntVar Next;
        rules.rule("deeper and deeper") = {Next == N + 1, runaway(Next, M), M > 0};
    }
    add_fresh_words<fresh_words>();
    {
        Rules<built_words> rules;
        auto [Count, Words] = rules.arguments();
        IntVar Less;
        StrlistVar More;
        rules.rule("none") = {Count == 0, Words == nil};
        rules.rule("one more") = {
            Count > 0, Less == Count - 1, built_words(Less, More), Words == cons(Term<Text>("w"), More)};
    }
    {
        Rules<equal_words> rules;
        auto [Index, Count, Words] = rules.arguments();
        for (int never = -1; never >= -never_rules(1); --never)
            rules.rule("an index below zero") = {Index == never, Words == nil};
        rules.rule("any other") = {Index > 0, built_words(Count, Words)};
    }
    {
        Rules<counts_down> rules;
        auto [Calls, Index] = rules.arguments();
        IntVar Less;
        rules.rule("this one") = {Calls > 0, Index == Calls};
        rules.rule("those below") = {Calls > 1, Less == Calls - 1, counts_down(Less, Index)};
    }
    {
        Rules<equal_words_twice> rules;
        auto [Calls, Count] = rules.arguments();
        IntVar First, Second;
        rules.rule("every index, then every index again") = {
            collect(First, {counts_down(Calls, First), equal_words(First, Count, _)}, _),
            collect(Second, {counts_down(Calls, Second), equal_words(Second, Count, _)}, _),
        };
    }
    {
        Rules<climbs> rules;
        auto [Steps, Way] = rules.arguments();
        IntVar One, Two;
        TextVar W1, W2;
        for (int never = -1; never >= -never_rules(3); --never)
            rules.rule("a count below zero") = {Steps == never, Way == ""};
        rules.rule("no step") = {Steps == 0, Way == "w"};
        rules.rule("one step") = {Steps == 1, Way == "w"};
        rules.rule("one step or two first") = {
            Steps > 1,
            One == Steps - 1,
            Two == Steps - 2,
            collect(W1, {climbs(One, W1)}, _),
            collect(W2, {climbs(Two, W2)}, _),
            Way == "w",
        };
    }
    {
        Rules<climbs_after_fresh_words> rules;
        auto [Count, Steps, Way] = rules.arguments();
        StrlistVar Words;
        rules.rule("every list, then the stairs") = {collect(Words, {fresh_words(Count, Words)}, _),
                                                     climbs(Steps, Way)};
    }
    add_fillers(std::make_integer_sequence<int, std::size(filler_names)>{});
    {
        Rules<climbable> rules;
        auto [Steps] = rules.arguments();
        IntVar One, Two, Way1, Way2;
        for (int never = -1; never >= -never_rules(3); --never)
            rules.rule("a count below zero") = {Steps == never, fail};
        rules.rule("no step") = {Steps == 0};
        rules.rule("one step") = {Steps == 1};
        rules.rule("one step or two first") = {
            Steps > 1,
            One == Steps - 1,
            Two == Steps - 2,
            collect(Way1, {climbable(One), Way1 == 1}, _),
            collect(Way2, {climbable(Two), Way2 == 2}, _),
        };
    }
    {
        Rules<climbable_after_full_store> rules;
        auto [Count, Steps] = rules.arguments();
        StrlistVar Lists[std::size(filler_names)];
        rules.rule("every filler, then the stairs") = {
            all_answers_of<0>(Count, Lists[0]),
            all_answers_of<1>(Count, Lists[1]),
            all_answers_of<2>(Count, Lists[2]),
            all_answers_of<3>(Count, Lists[3]),
            all_answers_of<4>(Count, Lists[4]),
            all_answers_of<5>(Count, Lists[5]),
            all_answers_of<6>(Count, Lists[6]),
            all_answers_of<7>(Count, Lists[7]),
            all_answers_of<8>(Count, Lists[8]),
            climbable(Steps),
        };
    }
    {
        // Each level leaves the second rule to come back to: the choice points fill before the
        // frames, which are small.
        Rules<hedged> rules;
        auto [N] = rules.arguments();
        rules.rule("deeper, keeping a way back") = {hedged(N)};
        rules.rule("the way back") = {N > 0};
    }
    {
        Rules<hoard> rules;
        auto [List] = rules.arguments();
        rules.rule("build more and more") = {
            hoard(cons(vp2(noun("a"), noun("b"), noun("c"), noun("d"), phrase_list(List)), List)),
        };
    }
}

// Relations with many rules that require a word or a shape of their first input, mixed with
// rules that require none: every call must see the answers of all rules in their order.
void keyed_rules() {
    {
        Rules<reading> rules;
        auto [Words, Reading] = rules.arguments();
        rules.rule("any words") = {Words == Words, Reading == "any"};
        rules.rule("在") = {Words == cons(single("在"), _), Reading == "at"};
        rules.rule("從") = {Words == cons(single("從"), _), Reading == "from"};
        rules.rule("在 家") = {Words == cons(single("在"), cons(single("家"), _)), Reading == "at home"};
        rules.rule("an ambiguous stretch") = {Words == cons(multi(_), _), Reading == "ambiguous"};
        rules.rule("從 again") = {Words == cons(single("從"), _), Reading == "from again"};
        rules.rule("no words") = {Words == nil, Reading == "nothing"};
        rules.rule("在 once more") = {Words == cons(single("在"), _), Reading == "at again"};
    }
    {
        Rules<readings> rules;
        auto [Words, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {reading(Words, R)}, All)};
    }
    {
        // Rules whose bodies begin by testing the first word against a list of words.
        Rules<listed_reading> rules;
        auto [Words, Reading] = rules.arguments();
        TextVar W;
        rules.rule("any words") = {Words == Words, Reading == "any"};
        rules.rule("在 or 從") = {
            Words == cons(single(W), _), in_list(W, {"在", "從"}), Reading == "at or from"};
        rules.rule("從") = {Words == cons(single("從"), _), Reading == "from"};
        rules.rule("家 or 在, 家 twice") = {
            Words == cons(single(W), _), in_list(W, {"家", "在", "家"}), Reading == "home or at"};
        rules.rule("not 在") = {Words == cons(single(W), _), !in_list(W, {"在"}), Reading == "not at"};
        rules.rule("去 after a call") = {
            Words == cons(single(W), _), first_colour(_), in_list(W, {"去"}), Reading == "to"};
        rules.rule("去 and 在, tested in turn") = {Words == cons(single(W), _),
                                                   in_list(W, {"去", "在"}),
                                                   in_list(W, {"在", "從"}),
                                                   Reading == "at, tested twice"};
        rules.rule("書 or 家, in a once") = {Words == cons(single(W), _),
                                             once({in_list(W, {"書", "家"}), Reading == "book or home"})};
    }
    {
        // Eight rules for each of three ways (a role, the first word, the second word), enough
        // for the index to take all three, and one rule that requires something in each.
        Rules<role_and_words> rules;
        auto [Role, Words, Reading] = rules.arguments();
        static const char* const roles[] = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"};
        static const char* const words[] = {"在", "從", "家", "書", "去", "來", "人", "天"};
        rules.rule("any") = {Reading == "any"};
        for (const char* role : roles) rules.rule(role) = {Role == role, Reading == "role"};
        for (const char* word : words)
            rules.rule(word) = {Words == cons(single(word), _), Reading == "first"};
        static const char* const seconds[] = {"在 second",
                                              "從 second",
                                              "家 second",
                                              "書 second",
                                              "去 second",
                                              "來 second",
                                              "人 second",
                                              "天 second"};
        for (std::size_t i = 0; i < std::size(words); ++i)
            rules.rule(seconds[i]) = {Words == cons(single(_), cons(single(words[i]), _)),
                                      Reading == "second"};
        rules.rule("r0 在 從") = {
            Role == "r0",
            Words == cons(single("在"), cons(single("從"), _)),
            Reading == "all three",
        };
    }
    {
        // Rules that require a second text, or a first one, of a list of texts.
        Rules<second_text_reading> rules;
        auto [Texts, Reading] = rules.arguments();
        TextVar T;
        rules.rule("any texts") = {Texts == Texts, Reading == "any"};
        rules.rule("在 second") = {Texts == cons<Strlist>(_, cons<Strlist>("在", _)), Reading == "at"};
        rules.rule("從 second") = {Texts == cons<Strlist>(_, cons<Strlist>("從", _)), Reading == "from"};
        rules.rule("在 or 家 second") = {Texts == cons<Strlist>(_, cons<Strlist>(T, _)),
                                         in_list(T, {"在", "家"}),
                                         Reading == "at or home"};
        rules.rule("在 first") = {Texts == cons<Strlist>("在", _), Reading == "at first"};
    }
    {
        Rules<listed_readings> rules;
        auto [Words, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {listed_reading(Words, R)}, All)};
    }
    {
        Rules<role_reading> rules;
        auto [Role, Reading] = rules.arguments();
        rules.rule("subject") = {Role == "subject", Reading == "s1"};
        rules.rule("object") = {Role == "object", Reading == "o1"};
        rules.rule("any role") = {Role == Role, Reading == "any"};
        rules.rule("subject again") = {Role == "subject", Reading == "s2"};
        rules.rule("object again") = {Role == "object", Reading == "o2"};
        rules.rule("predicator") = {Role == "predicator", Reading == "p"};
    }
    {
        // Enough words that finding one passes over others filed before it, words that begin
        // others, and the empty word: each call must find the rules of its own word alone.
        Rules<word_meaning> rules;
        auto [Word, Meaning] = rules.arguments();
        static std::vector<std::string> words = {"", "a", "ab", "abc"};
        for (int i = 0; i < 300; ++i) words.push_back(numbered_word(i));
        rules.rule("any word") = {Word == Word, Meaning == "any"};
        for (const std::string& word : words)
            rules.rule(word.c_str()) = {Word == word.c_str(), Meaning == word.c_str()};
        rules.rule("ab again") = {Word == "ab", Meaning == "ab again"};
        rules.rule("any word again") = {Word == Word, Meaning == "any again"};
    }
    {
        Rules<word_meanings> rules;
        auto [Word, All] = rules.arguments();
        TextVar M;
        rules.rule("all meanings") = {collect(M, {word_meaning(Word, M)}, All)};
    }
    {
        Rules<role_readings> rules;
        auto [Role, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {role_reading(Role, R)}, All)};
    }
    {
        // Keyed on the second word and, within that, on the role.
        Rules<two_way_reading> rules;
        auto [Role, Words, Reading] = rules.arguments();
        rules.rule("any") = {Role == Role, Reading == "any"};
        rules.rule("subject, 過") = {
            Role == "subject", Words == cons(_, cons(single("過"), _)), Reading == "s past"};
        rules.rule("object, 過") = {
            Role == "object", Words == cons(_, cons(single("過"), _)), Reading == "o past"};
        rules.rule("著") = {Words == cons(_, cons(single("著"), _)), Reading == "ongoing"};
        rules.rule("subject, 著") = {
            Role == "subject", Words == cons(_, cons(single("著"), _)), Reading == "s ongoing"};
        rules.rule("subject") = {Role == "subject", Reading == "s"};
        rules.rule("過") = {Words == cons(_, cons(single("過"), _)), Reading == "past"};
        rules.rule("object, 了") = {
            Role == "object", Words == cons(_, cons(single("了"), _)), Reading == "o done"};
        rules.rule("subject, 了") = {
            Role == "subject", Words == cons(_, cons(single("了"), _)), Reading == "s done"};
    }
    {
        Rules<two_way_readings> rules;
        auto [Role, Words, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {two_way_reading(Role, Words, R)}, All)};
    }
    {
        Rules<shape_name> rules;
        auto [Tree, Name] = rules.arguments();
        rules.rule("a noun") = {Tree == noun(_), Name == "noun"};
        rules.rule("a verb") = {Tree == verb(_), Name == "verb"};
        rules.rule("anything") = {Tree == Tree, Name == "any"};
        rules.rule("the noun 書") = {Tree == noun("書"), Name == "book"};
        rules.rule("an adverb") = {Tree == adverb(_), Name == "adverb"};
        rules.rule("a verb again") = {Tree == verb(_), Name == "verb again"};
    }
    {
        Rules<shape_names> rules;
        auto [Tree, All] = rules.arguments();
        TextVar R;
        rules.rule("all names") = {collect(R, {shape_name(Tree, R)}, All)};
    }
    {
        Rules<pattern_reading> rules;
        auto [Items, Reading] = rules.arguments();
        TextVar T;
        rules.rule("any pattern") = {Items == Items, Reading == "any"};
        rules.rule("a noun mark") = {Items == cons<SyntList>(mark("noun"), _), Reading == "noun mark"};
        rules.rule("a verb mark") = {Items == cons<SyntList>(mark("verb"), _), Reading == "verb mark"};
        rules.rule("a noun or adverb mark") = {Items == cons<SyntList>(mark(T), _),
                                               in_list(T, {"noun", "adverb"}),
                                               Reading == "noun or adverb mark"};
        rules.rule("the noun noun") = {Items == cons<SyntList>(noun("noun"), _), Reading == "the noun noun"};
        rules.rule("an adverb mark") = {Items == cons<SyntList>(mark("adverb"), _), Reading == "adverb mark"};
        rules.rule("any mark") = {Items == cons<SyntList>(mark(T), _), Reading == T};
        rules.rule("a comma") = {Items == cons<SyntList>(comma(","), _), Reading == "comma"};
        rules.rule("an np mark") = {Items == cons<SyntList>(mark("np"), _), Reading == "np mark"};
        rules.rule("no items") = {Items == nil, Reading == "none"};
    }
    {
        Rules<pattern_readings> rules;
        auto [Items, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {pattern_reading(Items, R)}, All)};
    }
    {
        Rules<length_reading> rules;
        auto [Words, Reading] = rules.arguments();
        rules.rule("any words") = {Words == Words, Reading == "any"};
        for (const char* word : {"甲", "乙", "丙", "丁", "戊", "己"})
            rules.rule("a first word") = {Words == cons<Senlist>(single(word), _), Reading == "first"};
        for (const char* word : {"子", "丑", "寅", "卯", "辰", "巳"})
            rules.rule("a second word") = {Words == cons<Senlist>(_, cons<Senlist>(single(word), _)),
                                           Reading == "second"};
        for (const char* reading : {"two 1", "two 2", "two 3", "two 4", "two 5", "two 6"})
            rules.rule("two words or more") = {Words == cons<Senlist>(_, cons<Senlist>(_, _)),
                                               Reading == reading};
        rules.rule("one word") = {Words == cons<Senlist>(_, nil), Reading == "one"};
        rules.rule("no words") = {Words == nil, Reading == "none"};
    }
    {
        Rules<length_readings> rules;
        auto [Words, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {length_reading(Words, R)}, All)};
    }
    {
        Rules<role_length_reading> rules;
        auto [Role, Words, Reading] = rules.arguments();
        rules.rule("any") = {Role == Role, Reading == "any"};
        for (const char* role : {"r1", "r2", "r3", "r4", "r5", "r6"})
            rules.rule("a role") = {Role == role, Reading == role};
        for (const char* reading : {"two 1", "two 2", "two 3", "two 4", "two 5", "two 6", "two 7", "two 8"})
            rules.rule("two words or more") = {Words == cons<Senlist>(_, cons<Senlist>(_, _)),
                                               Reading == reading};
        rules.rule("one word") = {Words == cons<Senlist>(_, nil), Reading == "one"};
    }
    {
        Rules<part_reading> rules;
        auto [Tree, Reading] = rules.arguments();
        rules.rule("anything") = {Tree == Tree, Reading == "any"};
        for (const char* reading : {"n1", "n2", "n3", "n4", "n5", "n6", "n7"})
            rules.rule("a noun phrase") = {Tree == phrase(noun(_), _), Reading == reading};
        rules.rule("a noun") = {Tree == noun(_), Reading == "noun"};
        for (const char* reading : {"v1", "v2", "v3", "v4", "v5", "v6", "v7"})
            rules.rule("a verb phrase") = {Tree == phrase(verb(_), _), Reading == reading};
        rules.rule("a phrase of a subject") = {Tree == phrase(_, function("subject")), Reading == "subject"};
    }
    {
        Rules<part_word_reading> rules;
        auto [Tree, Reading] = rules.arguments();
        TextVar W;
        rules.rule("anything") = {Tree == Tree, Reading == "any"};
        const std::pair<const char*, const char*> nouns[] = {
            {"甲", "w1"}, {"乙", "w2"}, {"丙", "w3"}, {"丁", "w4"}, {"戊", "w5"}, {"己", "w6"}};
        for (const auto& [word, reading] : nouns)
            rules.rule("a noun of its own word") = {Tree == noun(word), Reading == reading};
        rules.rule("a noun of two words") = {Tree == noun(W), in_list(W, {"甲", "子"}), Reading == "two"};
        rules.rule("any noun") = {Tree == noun(_), Reading == "noun"};
        rules.rule("the verb 甲") = {Tree == verb("甲"), Reading == "verb"};
    }
    {
        Rules<part_word_readings> rules;
        auto [Tree, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {part_word_reading(Tree, R)}, All)};
    }
    {
        Rules<part_readings> rules;
        auto [Tree, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {part_reading(Tree, R)}, All)};
    }
    {
        Rules<role_length_readings> rules;
        auto [Role, Words, All] = rules.arguments();
        TextVar R;
        rules.rule("all readings") = {collect(R, {role_length_reading(Role, Words, R)}, All)};
    }
    {
        // A membership test that stops at the first equal element.
        Rules<member_text> rules;
        auto [Word, Words] = rules.arguments();
        StrlistVar Tail;
        rules.rule("the first element") = {Words == cons(Word, _), commit};
        rules.rule("a later element") = {Words == cons(_, Tail), member_text(Word, Tail)};
    }
    {
        Rules<member_answers> rules;
        auto [Word, Words, All] = rules.arguments();
        TextVar R;
        rules.rule("every answer") = {collect(R, {member_text(Word, Words), R == "yes"}, All)};
    }
}

// Relations with many rules that fail: the second of two equal calls may be answered from the
// memory of failed calls, unless a fact that the first read has changed, or the first changed one.
// A word's list of candidates holds the many rules that take every word as well as its own: the
// lists of a few hundred such words outgrow the room the index keeps for lists at first, while the
// retry point of an earlier call waits to try the next of its own candidates.
void growing_lists() {
    {
        Rules<widely_filed> rules;
        auto [Word, Meaning] = rules.arguments();
        for (int i = 0; i < 300; ++i) rules.rule("any word") = {Word == Word, Meaning == "any"};
        static std::vector<std::string> words;
        for (int i = 0; i < 300; ++i) words.push_back(numbered_word(i));
        for (const std::string& word : words)
            rules.rule(word.c_str()) = {Word == word.c_str(), Meaning == word.c_str()};
    }
    {
        Rules<all_widely_filed> rules;
        auto [Words] = rules.arguments();
        TextVar Word;
        StrlistVar Rest;
        rules.rule("no words left") = {Words == nil};
        rules.rule("a meaning for the first word, then the rest") = {
            Words == cons(Word, Rest),
            once({widely_filed(Word, _)}),
            all_widely_filed(Rest),
        };
    }
    {
        Rules<after_many_lists> rules;
        auto [Words, Meaning] = rules.arguments();
        rules.rule("every word, then fail") = {all_widely_filed(Words), Meaning == "first", fail};
        rules.rule("second") = {Words == Words, Meaning == "second"};
        rules.rule("third") = {Words == Words, Meaning == "third"};
    }
    {
        Rules<many_lists_answers> rules;
        auto [Words, All] = rules.arguments();
        TextVar Meaning;
        rules.rule("all meanings") = {collect(Meaning, {after_many_lists(Words, Meaning)}, All)};
    }
}

// The one rule of Twice: every answer of Each for the word, collected, then collected again.
template <auto& Twice, auto& Each>
void every_answer_twice() {
    Rules<Twice> rules;
    auto [Word, First, Second] = rules.arguments();
    TextVar E;
    rules.rule("every meaning, twice") = {collect(E, {Each(Word, E)}, First),
                                          collect(E, {Each(Word, E)}, Second)};
}

// Rules that never apply to a tag or word, which give a relation of `own` rules whose first
// argument is a text enough rules for its calls to be remembered.
void never_on_text(auto& rules, const auto& text, int own) {
    for (int never = 0; never < never_rules(own); ++never) rules.rule("never") = {text == "never", fail};
}

// Rules that never apply to a list of words with one produced list, which give a relation of two
// rules or more enough rules for its calls to be remembered.
void rules_enough_to_be_remembered(auto& rules, const auto& words, const auto& produced) {
    for (int never = 0; never < never_rules(2); ++never)
        rules.rule("never") = {words == cons(Term<Text>("never"), nil), produced == nil};
}

void failing_calls() {
    // Sixteen rules, each for a noun of one meaning, e1 to e16.
    auto one_meaning_nouns = [](auto& rules) {
        auto [Word] = rules.arguments();
        TextVar E;
        for (int i = 1; i <= 16; ++i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a noun of one meaning") = {is_noun(Word, E), E == Term<Text>(english.c_str())};
        }
    };
    {
        Rules<picky> rules;
        one_meaning_nouns(rules);
    }
    {
        Rules<picky_too> rules;
        one_meaning_nouns(rules);
    }
    {
        Rules<lone_picky> rules;
        one_meaning_nouns(rules);
    }
    {
        Rules<lone_picky_too> rules;
        one_meaning_nouns(rules);
    }
    {
        Rules<lone_picky_four> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails four times") = {
            !lone_picky(Word), !lone_picky(Word), !lone_picky(Word), !lone_picky(Word)};
    }
    {
        Rules<lone_picky_three> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails three times") = {
            !lone_picky_too(Word), !lone_picky_too(Word), !lone_picky_too(Word)};
    }
    {
        // Words of 0 to 45 bytes: a literal's key is written from the word itself at its first
        // call, and from what was kept of it at the second; the joined word's from its bytes.
        Rules<literal_then_joined_word> rules;
        auto [Case] = rules.arguments();
        TextVar Joined;
        const std::tuple<int, const char*, const char*, const char*> cases[] = {
            {0, "", "", ""},
            {1, "紙", "", "紙"},
            {2, "紙筆", "紙", "筆"},
            {3,
             "紙筆墨硯紙筆墨硯紙筆墨硯紙筆墨硯紙筆墨硯紙筆",
             "紙筆墨硯紙筆墨硯紙筆墨",
             "硯紙筆墨硯紙筆墨硯紙筆"},
            {4,
             "紙筆墨硯紙筆墨硯紙筆墨硯紙筆墨硯紙筆墨硯紙筆a",
             "紙筆墨硯紙筆墨硯紙筆墨",
             "硯紙筆墨硯紙筆墨硯紙筆a"},
        };
        for (auto [number, word, front, back] : cases) {
            rules.rule("the word, then the same word joined") = {
                Case == number,
                !picky_too(Term<Text>(word)),
                !picky(Term<Text>(word)),
                text_join(Term<Text>(front), Term<Text>(back), Joined),
                !picky(Joined),
            };
        }
    }
    {
        Rules<picky_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice") = {!picky(Word), !picky(Word)};
    }
    {
        Rules<picky_list> rules;
        auto [Words] = rules.arguments();
        TextVar W;
        StrlistVar More;
        rules.rule("none left") = {Words == nil};
        rules.rule("each fails") = {Words == cons(W, More), !picky(W), picky_list(More)};
    }
    {
        Rules<picky_first_at_each_tail> rules;
        auto [Words] = rules.arguments();
        StrlistVar More;
        rules.rule("none left") = {Words == nil};
        rules.rule("each tail") = {
            Words == cons<Strlist>(_, More), !picky_first("w", Words, 0), picky_first_at_each_tail(More)};
    }
    {
        Rules<picky_first_at_each_tail_twice> rules;
        auto [Words] = rules.arguments();
        rules.rule("every tail, twice") = {picky_first_at_each_tail(Words), picky_first_at_each_tail(Words)};
    }
    {
        Rules<copied_words> rules;
        auto [Words, Copy] = rules.arguments();
        TextVar W;
        StrlistVar More, Tail;
        rules_enough_to_be_remembered(rules, Words, Copy);
        rules.rule("none left") = {Words == nil, Copy == nil};
        rules.rule("one more") = {Words == cons(W, More), copied_words(More, Tail), Copy == cons(W, Tail)};
    }
    {
        Rules<copied_at_each_tail> rules;
        auto [Words] = rules.arguments();
        StrlistVar Copy, More;
        rules.rule("none left") = {Words == nil};
        // The negation fails back through the call, which is then remembered.
        rules.rule("each tail") = {Words == cons<Strlist>(_, More),
                                   !all({copied_words(Words, Copy), Copy != Words}),
                                   copied_at_each_tail(More)};
    }
    {
        Rules<copied_at_each_tail_twice> rules;
        auto [Words] = rules.arguments();
        rules.rule("every tail, twice") = {copied_at_each_tail(Words), copied_at_each_tail(Words)};
    }
    {
        Rules<copied_front> rules;
        auto [Words, Front] = rules.arguments();
        TextVar W;
        StrlistVar More, Tail;
        rules_enough_to_be_remembered(rules, Words, Front);
        rules.rule("at a stop") = {Words == cons<Strlist>(Term<Text>("stop"), _), Front == nil};
        rules.rule("none left") = {Words == nil, Front == nil};
        rules.rule("one more") = {
            Words == cons(W, More), W != "stop", copied_front(More, Tail), Front == cons(W, Tail)};
    }
    {
        Rules<copied_front_at_each_tail> rules;
        auto [Words] = rules.arguments();
        StrlistVar Front, More;
        rules.rule("none left") = {Words == nil};
        // The negation fails back through the call, which is then remembered. A front never holds
        // the stop after it, so it is never the words it was copied from.
        rules.rule("each tail") = {Words == cons<Strlist>(_, More),
                                   !all({copied_front(Words, Front), Front == Words}),
                                   copied_front_at_each_tail(More)};
    }
    {
        Rules<copied_front_at_each_tail_twice> rules;
        auto [Words] = rules.arguments();
        rules.rule("every tail, twice") = {copied_front_at_each_tail(Words),
                                           copied_front_at_each_tail(Words)};
    }
    {
        Rules<picky_list_twice> rules;
        auto [Words] = rules.arguments();
        rules.rule("every word, twice") = {picky_list(Words), picky_list(Words)};
    }
    {
        // Called with a list built anew, its key is stored afresh; with one it was called with
        // before, the key copies the list's stored form.
        Rules<picky_first> rules;
        auto [Word, Words, N] = rules.arguments();
        TextVar E;
        for (int i = 1; i <= 16; ++i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a noun of one meaning") = {
                Words == cons<Strlist>(_, _), N >= 0, is_noun(Word, E), E == Term<Text>(english.c_str())};
        }
    }
    {
        // Tests of few rules whose rules call picky, four times or three, and one of the same
        // rules that gives an answer too.
        Rules<picky_four_ways> four;
        auto [Word] = four.arguments();
        for (int i = 0; i < 4; ++i) four.rule("picky again") = {picky(Word)};
    }
    {
        Rules<picky_three_ways> three;
        auto [Word] = three.arguments();
        for (int i = 0; i < 3; ++i) three.rule("picky again") = {picky(Word)};
    }
    {
        Rules<picky_four_ways_giving> giving;
        auto [Word, English] = giving.arguments();
        for (int i = 0; i < 4; ++i) giving.rule("picky again") = {picky(Word), English == "e1"};
    }
    {
        Rules<picky_three_ways_eight_ways> rules;
        auto [Word] = rules.arguments();
        for (int i = 0; i < 8; ++i) rules.rule("picky three ways again") = {picky_three_ways(Word)};
    }
    {
        Rules<picky_three_ways_eight_ways_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice") = {!picky_three_ways_eight_ways(Word), !picky_three_ways_eight_ways(Word)};
    }
    {
        Rules<picky_four_ways_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice") = {!picky_four_ways(Word), !picky_four_ways(Word)};
    }
    {
        Rules<picky_three_ways_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice") = {!picky_three_ways(Word), !picky_three_ways(Word)};
    }
    {
        Rules<picky_four_ways_giving_twice> rules;
        auto [Word] = rules.arguments();
        TextVar E;
        rules.rule("fails twice") = {!picky_four_ways_giving(Word, E), !picky_four_ways_giving(Word, E)};
    }
    {
        Rules<picky_after_a_new_fact> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails, then holds") = {!picky(Word), add_last(is_noun(Word, "e3")), picky(Word)};
    }
    {
        // Each rule begins by reading the facts of one word, which the call does not give.
        Rules<wants_a_book> rules;
        auto [Word] = rules.arguments();
        TextVar E;
        for (int i = 1; i <= 16; ++i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a book of one meaning") = {
                Word == Word, is_noun("書", E), E == Term<Text>(english.c_str())};
        }
    }
    {
        // The first rule's read comes back to each meaning of a word of several before the rules
        // after it are tried; the second reads a word that may have no facts, after a head of its
        // own.
        Rules<a_book_or_else> rules;
        auto [Word, English] = rules.arguments();
        rules.rule("a meaning of the word that none has") = {is_noun(Word, English), English == "none"};
        rules.rule("the book's meaning") = {Word != "墨", is_noun("書", English)};
        rules.rule("no book") = {Word != "硯", English == "none"};
    }
    {
        // Heads of every kind, one after another: a read of a constant word with no head before it
        // and with one, a head that tests the word, and heads that are no more than their end.
        Rules<readings_of_every_head> rules;
        auto [Word, English] = rules.arguments();
        rules.rule("the pen's meaning") = {is_noun("筆", English)};
        rules.rule("ink") = {Word == "墨", English == "ink"};
        rules.rule("the book's meaning, but for 硯") = {Word != "硯", is_noun("書", English)};
        rules.rule("the last") = {English == "last"};
        rules.rule("the word's own meaning") = {is_noun(Word, English)};
    }
    {
        Rules<all_readings_of_every_head> rules;
        auto [Word, List] = rules.arguments();
        TextVar E;
        rules.rule("every reading in order") = {collect(E, {readings_of_every_head(Word, E)}, List)};
    }
    {
        // Each rule begins, once, by reading the facts of each word of a list in turn.
        Rules<wants_a_listed_noun> rules;
        auto [Word] = rules.arguments();
        TextVar T, E;
        for (int i = 1; i <= 16; ++i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a listed noun of one meaning") = {
                Word == Word,
                once({each_word(T, {"紙", "墨"}), is_noun(T, E), E == Term<Text>(english.c_str())})};
        }
    }
    {
        // Holds when the word has a verb, found by negating that it has none.
        Rules<has_a_verb> rules;
        auto [Word] = rules.arguments();
        for (int i = 1; i <= 8; ++i) rules.rule("not without a verb") = {!(!is_verb(Word, _))};
    }
    {
        Rules<a_verb_after_a_new_fact> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails, then holds") = {!has_a_verb(Word), add_last(is_verb(Word, "x")), has_a_verb(Word)};
    }
    {
        Rules<a_listed_noun_after_a_new_fact> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails, then holds") = {
            !wants_a_listed_noun(Word), add_last(is_noun("墨", "e3")), wants_a_listed_noun(Word)};
    }
    {
        Rules<a_book_after_a_new_fact> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails, then holds") = {
            !wants_a_book(Word), add_last(is_noun("書", "e3")), wants_a_book(Word)};
    }
    {
        Rules<noisy> rules;
        auto [Word] = rules.arguments();
        for (int i = 1; i <= 16; ++i)
            rules.rule("adds a verb and fails") = {add_last(is_verb(Word, "x")), fail};
    }
    {
        Rules<noisy_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice") = {!noisy(Word), !noisy(Word)};
    }
    {
        // Reads the kind it adds to: the second call finds the verb and adds nothing.
        Rules<adds_once> rules;
        auto [Word] = rules.arguments();
        for (int i = 1; i <= 16; ++i)
            rules.rule("adds a verb unless there is one") = {
                !is_verb(Word, "y"), add_last(is_verb(Word, "y")), fail};
    }
    {
        Rules<adds_once_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice") = {!adds_once(Word), !adds_once(Word)};
    }
    {
        Rules<nouns_added_where_new> rules;
        auto [Word, Readings] = rules.arguments();
        TextVar E;
        rules.rule("adds what is new, then reads") = {
            add_last_new(is_noun(Word, "pen")),
            add_last_new(is_noun(Word, "book")),
            add_last_new(is_noun(Word, "pen")),
            add_first_new(is_noun(Word, "tome")),
            add_first_new(is_noun(Word, "book")),
            collect(E, {is_noun(Word, E)}, Readings),
        };
    }
    {
        // Every rule adds the same verb of the word, and the same length, which no word has, and
        // fails: only the first rule of the first call finds them missing.
        Rules<adds_where_new> rules;
        auto [Word] = rules.arguments();
        for (int i = 1; i <= 16; ++i)
            rules.rule("adds a verb and a length where new, and fails") = {
                add_last_new(is_verb(Word, "v")), add_last_new(words_length(7)), fail};
    }
    {
        Rules<adds_where_new_three_times> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails three times") = {
            !adds_where_new(Word), !adds_where_new(Word), !adds_where_new(Word)};
    }
    {
        // Adds a verb and holds, once; its other ways fail.
        Rules<adds_then_holds> rules;
        auto [Word] = rules.arguments();
        rules.rule("adds a verb and holds") = {add_last(is_verb(Word, "z"))};
        for (int i = 1; i <= 15; ++i) rules.rule("fails") = {fail};
    }
    {
        Rules<adds_then_holds_twice> rules;
        auto [Word] = rules.arguments();
        rules.rule("every way of the first, then the second") = {!all({adds_then_holds(Word), fail}),
                                                                 adds_then_holds(Word)};
    }
    {
        // Sixteen meanings a noun may have, tried in this order.
        Rules<meaning> rules;
        auto [Word, English] = rules.arguments();
        for (int i = 16; i >= 1; --i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a noun of one meaning") = {is_noun(Word, English),
                                                   English == Term<Text>(english.c_str())};
        }
    }
    {
        // A flag taken away once its phrase is read, whether it was set or not.
        Rules<meaning_then_taking_verbs> rules;
        auto [Word, English] = rules.arguments();
        for (int i = 16; i >= 1; --i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a noun of one meaning, then no verb") = {
                is_noun(Word, English), English == Term<Text>(english.c_str()), remove_all(is_verb)};
        }
    }
    every_answer_twice<meanings_taking_verbs_twice, meaning_then_taking_verbs>();
    {
        Rules<picky_around_taking_nouns> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails, no noun, fails") = {!picky(Word), remove_all(is_noun), !picky(Word)};
    }
    every_answer_twice<meanings_twice, meaning>();
    {
        // A fact added after the first answer: the answers after it may depend on it.
        Rules<meanings_with_an_addition> rules;
        auto [Word, First, Second] = rules.arguments();
        TextVar E;
        rules.rule("every meaning, adding one after the first") = {
            collect(E, {meaning(Word, E), E == "e12", add_last(is_noun(Word, "e16"))}, First),
            collect(E, {meaning(Word, E)}, Second)};
    }
    {
        // The first call ends at its first answer: the rest of it never ran.
        Rules<first_meaning_then_all> rules;
        auto [Word, First, All] = rules.arguments();
        TextVar E;
        rules.rule("the first meaning, then every one") = {
            meaning(Word, First), commit, collect(E, {meaning(Word, E)}, All)};
    }
    {
        Rules<first_word_is_a_noun> rules;
        auto [Words] = rules.arguments();
        TextVar Word, E;
        for (int i = 1; i <= 16; ++i) {
            std::string english = "e" + std::to_string(i);
            rules.rule("a noun of one meaning first") = {
                Words == cons(Word, _), is_noun(Word, E), E == Term<Text>(english.c_str())};
        }
    }
    {
        // The second list is built where the first one was, once the negation has given its
        // memory back: the same handle, another list.
        Rules<one_word_lists_in_turn> rules;
        auto [A, B] = rules.arguments();
        StrlistVar First, Second;
        rules.rule("the first list fails, the second holds") = {
            !all({First == cons(A, nil), first_word_is_a_noun(First)}),
            Second == cons(B, nil),
            first_word_is_a_noun(Second)};
    }
    {
        Rules<a_first_noun_after_a_new_fact> rules;
        auto [Word] = rules.arguments();
        StrlistVar Words;
        rules.rule("fails, then holds") = {Words == cons(Word, nil),
                                           !first_word_is_a_noun(Words),
                                           add_last(is_noun(Word, "e3")),
                                           first_word_is_a_noun(Words)};
    }
    {
        // Two lists that both stand, so of two handles: the second call is known by content
        // alone, and only when it is the same content.
        Rules<one_word_lists_side_by_side> rules;
        auto [A, B] = rules.arguments();
        StrlistVar First, Second;
        rules.rule("both lists fail") = {First == cons(A, nil),
                                         !first_word_is_a_noun(First),
                                         Second == cons(B, nil),
                                         !first_word_is_a_noun(Second)};
    }
    {
        // As above, with a call between the building of the second list and the call with it.
        // The memory of the first list was given back before the call between stored its own
        // list's form, and not after.
        Rules<one_word_lists_with_a_call_between> rules;
        auto [A, B] = rules.arguments();
        StrlistVar First, Second;
        SenlistVar Items;
        TextVar Reading;
        rules.rule("the first list fails, the second is built, another call, the second holds") = {
            !all({First == cons(A, nil), first_word_is_a_noun(First)}),
            Second == cons(B, nil),
            Items == cons(single(B), nil),
            !all({reading(Items, Reading), Reading == "never"}),
            first_word_is_a_noun(Second)};
    }
    {
        // The second call is found known under the same handle as the first, and the third
        // under it again once a fact of the kind it read has come.
        Rules<picky_known_then_a_new_fact> rules;
        auto [Word] = rules.arguments();
        rules.rule("fails twice, then holds") = {
            !picky(Word), !picky(Word), add_last(is_noun(Word, "e3")), picky(Word)};
    }
    {
        // A fact of a kind the call did not read leaves it known, at the next call and at the one
        // after, with no fact changed between them; one of the kind it read, not.
        Rules<picky_known_past_other_facts> rules;
        auto [Word] = rules.arguments();
        rules.rule("known twice past a verb, then holds") = {!picky(Word),
                                                             add_last(is_verb(Word, "x")),
                                                             !picky(Word),
                                                             !picky(Word),
                                                             add_last(is_noun(Word, "e3")),
                                                             picky(Word)};
    }
    {
        // A noun of each word of the list in turn, joined to the word, and after each the same
        // call twice, on the word and on another text of the same word: the first runs again, as
        // the kind it read has changed for a word that begins as its word does, and the second is
        // known by its key. Once the word itself is a noun, the call holds.
        Rules<picky_after_each_new_noun> rules;
        auto [Words, Word, Same] = rules.arguments();
        TextVar W, Longer;
        StrlistVar More;
        rules.rule("the word's own noun last") = {Words == nil, add_last(is_noun(Word, "e3")), picky(Same)};
        rules.rule("another noun first") = {Words == cons(W, More),
                                            text_join(Word, W, Longer),
                                            add_last(is_noun(Longer, "x")),
                                            !picky(Word),
                                            !picky(Same),
                                            picky_after_each_new_noun(More, Word, Same)};
    }
    {
        // A noun of each word of the list in turn, and after each the same failing call on a word
        // of its own.
        Rules<picky_past_other_nouns> rules;
        auto [Words, Word] = rules.arguments();
        TextVar W;
        StrlistVar More;
        rules.rule("none left") = {Words == nil};
        rules.rule("another noun first") = {Words == cons(W, More),
                                            add_last(is_noun(W, "x")),
                                            !picky(Word),
                                            picky_past_other_nouns(More, Word)};
    }
    {
        // The second call is found by the content of its text alone.
        Rules<picky_one_then_another> rules;
        auto [First, Second] = rules.arguments();
        rules.rule("the first fails, then the second is asked") = {!picky(First), picky(Second)};
    }
    {
        // A text found known is given back with the negation, and another text is joined where
        // it was: the same handle, another text.
        Rules<joined_texts_known_in_turn> rules;
        auto [A, B] = rules.arguments();
        TextVar First, Second;
        rules.rule("the first text fails twice, the second holds") = {
            !all({text_join(A, A, First), !picky(First), picky(First)}),
            text_join(B, B, Second),
            picky(Second)};
    }
    {
        // As above, with a list.
        Rules<one_word_lists_known_in_turn> rules;
        auto [A, B] = rules.arguments();
        StrlistVar First, Second;
        rules.rule("the first list fails twice, the second holds") = {
            !all({First == cons(A, nil), !first_word_is_a_noun(First), first_word_is_a_noun(First)}),
            Second == cons(B, nil),
            first_word_is_a_noun(Second)};
    }
    {
        // Its answers are parts of the list it is given, or constants.
        Rules<word_and_rest> rules;
        auto [Tag, Words, Word, Rest] = rules.arguments();
        never_on_text(rules, Tag, 10);
        for (const char* first : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            rules.rule("a first word") = {Tag == Tag, Words == cons(Word, Rest), Word == first};
        }
        rules.rule("the second word") = {Tag == Tag, Words == cons(_, cons(Word, Rest))};
        rules.rule("none") = {Tag == Tag, Words == Words, Word == "none", Rest == nil};
    }
    {
        // Each answer is a list built by the call, where the one before it was built: coming
        // back to the next rule gives the memory back.
        Rules<built_pair> rules;
        auto [Word, Pair] = rules.arguments();
        never_on_text(rules, Word, 8);
        for (int i = 1; i <= 8; ++i) {
            const std::string second = numbered_word(i);
            rules.rule("a built pair") = {Pair == cons(Word, cons(Term<Text>(second.c_str()), nil))};
        }
    }
    {
        // Built on the answers of a call that is still running when it exits.
        Rules<built_on_pair> rules;
        auto [Word, Words] = rules.arguments();
        StrlistVar Pair;
        never_on_text(rules, Word, 8);
        for (int i = 1; i <= 8; ++i) {
            const std::string first = numbered_word(10 * i);
            rules.rule("a word before a pair") = {built_pair(Word, Pair),
                                                  Words == cons(Term<Text>(first.c_str()), Pair)};
        }
    }
    {
        Rules<built_pairs_twice> rules;
        auto [Word, First, Second] = rules.arguments();
        StrlistVar P;
        rules.rule("every pair, twice") = {collect(P, {built_pair(Word, P)}, First),
                                           collect(P, {built_pair(Word, P)}, Second)};
    }
    {
        Rules<built_on_pairs_twice> rules;
        auto [Word, First, Second] = rules.arguments();
        StrlistVar P;
        rules.rule("every list, twice") = {collect(P, {built_on_pair(Word, P)}, First),
                                           collect(P, {built_on_pair(Word, P)}, Second)};
    }
    {
        // The first call is cut at its first answer.
        Rules<first_pair_then_all> rules;
        auto [Word, First, All] = rules.arguments();
        StrlistVar P;
        rules.rule("the first pair, then every one") = {
            built_pair(Word, First), commit, collect(P, {built_pair(Word, P)}, All)};
    }
    {
        // The first call's list is given back with the negation and its memory is written over
        // by another list; the same words are then built elsewhere and asked about again.
        Rules<answers_after_other_words> rules;
        auto [A, B, C, Words, Rests] = rules.arguments();
        StrlistVar First, Found, Other, Second, R;
        TextVar W;
        rules.rule("the same words twice, other words between") = {
            !all({First == cons(A, cons(B, cons(C, nil))),
                  collect(W, {word_and_rest("tag", First, W, _)}, Found),
                  Found == nil}),
            Other == cons(C, cons(C, cons(C, cons(C, cons(C, cons(C, nil)))))),
            Second == cons(A, cons(B, cons(C, nil))),
            Other != Second,
            collect(W, {word_and_rest("tag", Second, W, _)}, Words),
            collect(R, {word_and_rest("tag", Second, _, R)}, Rests)};
    }
    {
        // One answer of every form a remembered answer takes: a word and a tail of the given
        // list, a list built by the call, a number.
        Rules<one_reading> rules;
        auto [Tag, Words, Word, Rest, Built, Count] = rules.arguments();
        never_on_text(rules, Tag, 8);
        for (const char* tag : {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}) {
            rules.rule("the reading of a tag") = {Tag == tag,
                                                  Words == cons(Word, Rest),
                                                  Built == cons(Word, cons(Term<Text>(tag), nil)),
                                                  Count == 7};
        }
    }
    {
        // The second call, with the very handles of the first, is answered from memory.
        Rules<one_reading_again> rules;
        auto [Words, Word, Rest, Built, Count] = rules.arguments();
        rules.rule("every way, then the one reading again") = {
            !all({one_reading("t5", Words, _, _, _, _), fail}),
            one_reading("t5", Words, Word, Rest, Built, Count)};
    }
    {
        // The word of the noun that a list of trees begins with: an argument of an element of
        // the list given.
        Rules<noun_word_of_tag> rules;
        auto [Tag, Trees, Word] = rules.arguments();
        never_on_text(rules, Tag, 8);
        for (const char* tag : {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"})
            rules.rule("the noun of a tag") = {Tag == tag, Trees == cons(noun(Word), _)};
    }
    {
        Rules<first_noun_word_again> rules;
        auto [Trees, Word] = rules.arguments();
        rules.rule("every way, then the noun's word again") = {
            !all({noun_word_of_tag("t5", Trees, _), fail}),
            noun_word_of_tag("t5", Trees, Word),
        };
    }
    {
        // Every way of a call, then the same call again: answered from memory, with parts of the
        // list it is given.
        Rules<second_word_and_rest_again> rules;
        auto [Words, Word, Rest] = rules.arguments();
        rules.rule("every way, then the second word again") = {
            !all({word_and_rest("tag", Words, _, _), fail}),
            word_and_rest("tag", Words, Word, Rest),
            Word == "b"};
    }
}

// Each element of a list in turn, in the two ways the grammar writes it.
void list_walks() {
    {
        Rules<each_word> rules;
        auto [Word, Words] = rules.arguments();
        StrlistVar Tail;
        rules.rule("no element") = {Words == nil, fail};
        rules.rule("the first element") = {Words == cons(Word, _)};
        rules.rule("the later elements") = {Words == cons(_, Tail), each_word(Word, Tail)};
    }
    {
        Rules<each_tree> rules;
        auto [Tree, Trees] = rules.arguments();
        SyntVar First;
        SyntListVar Tail;
        rules.rule("the first element") = {Trees == cons(First, _), Tree == First};
        rules.rule("the later elements") = {Trees == cons(_, Tail), each_tree(Tree, Tail)};
    }
    {
        Rules<words_again> rules;
        auto [Words, All] = rules.arguments();
        TextVar W;
        rules.rule("every element") = {collect(W, {each_word(W, Words)}, All)};
    }
    {
        // The item given: one answer for each equal element.
        Rules<times_found> rules;
        auto [Word, Words, All] = rules.arguments();
        TextVar R;
        rules.rule("every equal element") = {collect(R, {each_word(Word, Words), R == "yes"}, All)};
    }
    {
        // A pattern in the item's place: the elements of that shape.
        Rules<noun_words> rules;
        auto [Trees, All] = rules.arguments();
        TextVar W;
        rules.rule("every noun") = {collect(W, {each_tree(noun(W), Trees)}, All)};
    }
    {
        // The item thrown away: still one answer for each element.
        Rules<one_mark_each> rules;
        auto [Words, All] = rules.arguments();
        TextVar R;
        rules.rule("one answer an element") = {collect(R, {each_word(_, Words), R == "x"}, All)};
    }
}

}  // namespace

// Calls that give many equal answers, which the callers refuse, collect or note as facts.
void equal_answers() {
    {
        Rules<every_climb> rules;
        auto [Steps, Way] = rules.arguments();
        IntVar Rest;
        // Enough rules for its calls to be remembered.
        for (int never = -1; never >= -never_rules(4); --never)
            rules.rule("a count below zero") = {Steps == never, fail};
        rules.rule("the last step") = {Steps == 1, Way == "one"};
        rules.rule("the last two steps at once") = {Steps == 2, Way == "two"};
        rules.rule("one step first") = {Steps > 1, Rest == Steps - 1, every_climb(Rest, Way)};
        rules.rule("two steps first") = {Steps > 2, Rest == Steps - 2, every_climb(Rest, Way)};
    }
    {
        Rules<no_climb> rules;
        auto [Steps] = rules.arguments();
        TextVar Way;
        rules.rule("refuse each way") = {every_climb(Steps, Way), Way == "three"};
    }
    {
        Rules<climbs_collected> rules;
        auto [Steps, Ways] = rules.arguments();
        TextVar Way;
        rules.rule("collect each way") = {collect(Way, {every_climb(Steps, Way)}, Ways)};
    }
    {
        Rules<climbs_noted> rules;
        auto [Steps, Word, Readings] = rules.arguments();
        TextVar Way, Reading;
        rules.rule("note each way") = {every_climb(Steps, Way), add_last(is_noun(Word, Way)), fail};
        rules.rule("then read the notes") = {collect(Reading, {is_noun(Word, Reading)}, Readings)};
    }
    {
        Rules<climbs_refused_then_noted> rules;
        auto [Steps, Word, Readings] = rules.arguments();
        TextVar Way, Reading;
        rules.rule("refuse, then note each way") = {
            !no_climb(Steps),
            every_climb(Steps, Way),
            add_last(is_noun(Word, Way)),
            fail,
        };
        rules.rule("then read the notes") = {collect(Reading, {is_noun(Word, Reading)}, Readings)};
    }
}

// A call that finds its one answer in many ways, after a call of the same relation has shown
// that it repeats its answers: each exit of the long call is compared with those before it.
void one_answer_many_ways() {
    {
        Rules<one_way_many_times> rules;
        auto [Count, Way] = rules.arguments();
        // Enough rules for its calls to be remembered.
        for (int never = -1; never >= -never_rules(1); --never)
            rules.rule("a count below zero") = {Count == never, fail};
        rules.rule("once for each index") = {counts_down(Count, _), Way == "w"};
    }
    {
        Rules<no_way_of_many> rules;
        auto [Count] = rules.arguments();
        TextVar Short, Way;
        rules.rule("a short call, then the long one refused") = {
            collect(Short, {one_way_many_times(2, Short)}, _),
            one_way_many_times(Count, Way),
            Way == "none",
        };
    }
}

void talmo_define_rules() {
    failing_calls();
    growing_lists();
    list_walks();
    keyed_rules();
    colours();
    exits();
    commits();
    local_commits();
    literals();
    heads();
    text_flows();
    memberships();
    negated_natives();
    facts();
    limits();
    equal_answers();
    one_answer_many_ways();
}
