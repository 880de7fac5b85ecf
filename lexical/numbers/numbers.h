// Numbers: number words and digit texts, and their English.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Byte): an ASCII letter, a to z or A to Z.
inline constexpr Relation<In<Char>> is_eng_char{"is_eng_char", bvek};
/// (Digits, Words): the English words of a number of one to three digits.
inline constexpr Relation<In<Text>, Out<Text>> num_form_change1{"num_form_change1", bvek};

// Recognising a number at the front of the keys.

/// (Keys, Word, Rest): the number expression at the front of Keys and the keys after it.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> get_num{"get_num", bvek};
/// (Keys, Units, Rest): 萬, 億 or 兆 at the front of Keys, alone or after 百 or 千, and the keys after.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> large_units{"large_units", bvek};
/// (Keys, Word, Rest): the ASCII numbers of lower sections at the front of Keys, each with its large
/// units but the last, joined; "" when none: 2 億 3 萬 元 gives 2億3萬.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> lower_ascii_sections{"lower_ascii_sections",
                                                                                     bvek};
/// (Keys, Numerator, Rest): the numerator after 分之, "" when there is none.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> get_num1{"get_num1", bvek};
/// (Keys, Run, Rest): the longest run of numeral keys at the front, joined.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> get_num2{"get_num2", bvek};
/// (Keys, Part, Rest): the run of numerals at the front of Keys up to the first 兆 that goes on it,
/// joined with that 兆, and the keys after it; fails where the run ends before any: 一 十 兆 一 十 兆
/// gives 一十兆.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> run_to_trillion{"run_to_trillion", bvek};
/// (Keys, Part, Rest): as run_to_trillion, for the keys after the run's first numeral.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> numerals_to_trillion{"numerals_to_trillion",
                                                                                     bvek};
/// (Keys, Digits, Rest): the run of digits (零 and 一 to 九) at the front, joined; "" when none.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<Strlist>> get_decimals{"get_decimals", bvek};
/// (Whole, Fraction, Rest): the keys after Whole, 點 and the digits Fraction let them be a decimal
/// number and no time of day: a unit, a measure word or 倍 follows, or nothing, or Whole is 零.
inline constexpr Relation<In<Text>, In<Text>, In<Strlist>> decimal_end{"decimal_end", bvek};
/// (Opening, Tail, Idioms): some idiom of Idioms begins with Opening, and Tail with it: 點一 and
/// 點一滴 for the idioms of 一, whose 點一滴 is 一點一滴.
inline constexpr Relation<In<Text>, In<Text>, In<IdiomL>> own_word_within{"own_word_within", bvek};
/// (Keys, Idioms, Form): the form of the first idiom of Idioms of two characters or more that Keys
/// begin with: 個人 of the idioms of 一 before 個 人 去.
inline constexpr Relation<In<Strlist>, In<IdiomL>, Out<Text>> longer_own_word{"longer_own_word", bvek};
/// (Denominator, Numerator, Word): the fraction word: 三, 二 give 三分之二.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> get_num3{"get_num3", bvek};
/// (Word, Rest): refuses the few number words that are no numbers before Rest: 零件, 百分之多.
inline constexpr Relation<In<Text>, In<Strlist>> num_constraint{"num_constraint", bvek};
/// (Text): a numeric text of ASCII numbers, commas, points and percent signs; "" counts.
inline constexpr Relation<In<Text>> is_num{"is_num", bvek};

// The English of a number word.

/// (Flag, Word, English): the English of a number word; Flag 1 reads 三四 as a year's digits, 0 as
/// "3 or 4".
inline constexpr Relation<In<Int>, In<Text>, Out<Text>> change_num{"change_num", bvek};
/// (Prev, Text, Acc, Digits): the digits of a Chinese numeral; Prev is the unit that the digits in
/// Acc wait for. Called with 十 and "".
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> change_num1{"change_num1", bvek};
/// (Text, Keys, Section, Unit, Rest): Text cut at its first 萬, 億 or 兆 within Keys keys and more
/// numerals or ASCII numbers: the text before it, the unit and the text after it; fails where a key
/// of another kind comes first, or no such unit within Keys keys: 五十萬六千 gives 五十, 萬, 六千.
inline constexpr Relation<In<Text>, In<Int>, Out<Text>, Out<Text>, Out<Text>> split_at_large_unit{
    "split_at_large_unit", bvek};
/// (Unit, Text, Acc, Out): Acc, the digits of the sections before the large Unit, followed by the
/// places under it, which the sections of Text fill: 萬, 六千, 50 give 506000.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> large_sections{"large_sections", bvek};
/// (Unit, Text, Acc, Out): as large_sections, after the first section, where one digit alone is the
/// next place down: 一萬五 is 15000, 三億五 350,000,000.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> after_first_section{"after_first_section",
                                                                                       bvek};
/// (Text): no two numerals of 一 to 九 and 兩 stand side by side in Text, as they do in no section of
/// an amount: 六千六百五十四 holds none, 九一 two.
inline constexpr Relation<In<Text>> digits_apart{"digits_apart", bvek};
/// (Unit, Text, Units, Rest): the large unit at the front of the text after a large Unit, which
/// multiplies it (萬億 is 10^12), or Unit alone.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> large_unit_run{"large_unit_run", bvek};
/// (Unit, Length, Zeros): the zeros that 零 stands for after Unit before a number of Length digits.
inline constexpr Relation<In<Text>, In<Int>, Out<Text>> get_0_str{"get_0_str", bvek};
/// (Denominator, Suffix): "%" for 百, 千 and 萬, "/3" for 三.
inline constexpr Relation<In<Text>, Out<Text>> change_fenzhi{"change_fenzhi", bvek};
/// (Word): two numerals one apart, 三四 or 七八, which count roughly ("3 or 4") rather than stand
/// for a year's digits.
inline constexpr Relation<In<Text>> rough_count{"rough_count", bvek};
/// (Idioms, Key): some idiom among Idioms that counts or measures (a measure word, a unit, a span)
/// begins with the key Key: 元, 個, 公斤, 天 and 本 do, 左右 and 多 do not.
inline constexpr Relation<In<IdiomL>, In<Text>> unit_idiom_from{"unit_idiom_from", bvek};
/// (Count, Unit, Base): the amount that a count, 幾 and a unit go beyond: 十, 萬 give 十萬; 兩萬, 千
/// give 兩萬.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> count_before_few{"count_before_few", bvek};
/// (Digits, Out): the digits with a comma every three places: 35000 gives 35,000; 1234 stays.
inline constexpr Relation<In<Text>, Out<Text>> add_comma{"add_comma", bvek};
/// (Flag, Digits, Out): groups of three digits, each after a comma but the first when Flag is 0.
inline constexpr Relation<In<Int>, In<Text>, Out<Text>> add_comma1{"add_comma1", bvek};
/// (Digits, Out): round thousands, millions and billions in words: 5,000,000 gives five million.
inline constexpr Relation<In<Text>, Out<Text>> num_form_change{"num_form_change", bvek};
/// (Tens, Ones, Out): two digits' words as one number: thirty-five, twelve.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> num_form_change2{"num_form_change2", bvek};
/// (Hundreds, Rest, Out): a hundreds digit's word with the words of the rest: one hundred and five.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> num_form_change3{"num_form_change3", bvek};
/// (Count, Word, Out): the unit word after a count: five million, three hundred.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> change_plural{"change_plural", bvek};

// (Number, Places, Out): the decimal number with its point moved Places to the right (to the left
// when negative): 5.5 and 4 give 55000, 5 and -1 give 0.5. Commas are dropped; fails for a text
// that is not digits with at most one point.
inline constexpr Native<In<Text>, In<Int>, Out<Text>> shift_point{"shift_point", bvek};

// Idioms of number words.

/// (Key, Idioms): the idioms of Key's entry, [] when it has none.
inline constexpr Relation<In<Text>, Out<IdiomL>> lookupnum{"lookupnum", bvek};
/// (Idioms, New, Out): Idioms with each idiom of New inserted by the length of its form.
inline constexpr Relation<In<IdiomL>, In<IdiomL>, Out<IdiomL>> assert_idiom_list{"assert_idiom_list", bvek};
/// (Idioms, Idiom, Out): Idiom in front of the first idiom of Idioms whose form is not longer.
inline constexpr Relation<In<IdiomL>, In<Idiom>, Out<IdiomL>> assert_idiom{"assert_idiom", bvek};

void define_numbers();
void define_number_english();  // number_english.cpp

}  // namespace talmo::lexical
