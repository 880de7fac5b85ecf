// Segmentation: the key list becomes the word list, one settled word at a time, with the
// dictionary's facts recorded for every word.
#pragma once

#include "lexical/module.h"
#include "lexical/numbers/numbers.h"

namespace talmo::lexical {

/// (Keys, Previous, Words): the words of the keys; Previous is the word settled just before them.
inline constexpr Relation<In<Strlist>, In<Text>, Out<Strlist>> lexical{"lexical", bvek};
/// (Keys, Words): each key read by itself, as the words of a line of that key's simplest keys
/// alone (a word that held_words joined, of its characters); a key that gives none is left out.
/// One answer, whose work grows with the keys alone.
inline constexpr Relation<In<Strlist>, Out<Strlist>> words_key_by_key{"words_key_by_key", bvek};
/// (Previous, Keys, Out): the keys without a verb repetition such as the 一看 of 看一看.
inline constexpr Relation<In<Text>, In<Strlist>, Out<Strlist>> rid_of_repeat{"rid_of_repeat", bvek};

/// (Word, Classes, Idioms): the entry of Word, the user dictionary's classes in front.
inline constexpr Relation<In<Text>, Out<ClassL>, Out<IdiomL>> lookupdic{"lookupdic", bvek};
/// (Quote, Word, Keys, Classes, Idioms, Extension, Rest): the longest idiom of the entry that the
/// keys match: Word + Extension is the word, Rest the keys after it. Given Extension and Rest, a
/// test of exactly that reading.
inline constexpr Relation<In<Text>, In<Text>, In<Strlist>, In<ClassL>, In<IdiomL>, Both<Text>, Both<Strlist>>
    handle_word{"handle_word", bvek};
/// (Word, English, CountClasses, MeasureClasses): records the word of a rough count and its
/// measure word, English being the count's adjective reading.
inline constexpr Relation<In<Text>, In<Text>, In<ClassL>, In<ClassL>> record_count_word{"record_count_word",
                                                                                        bvek};
/// (Previous, Number, Extension, Rest): where Extension is a measure word after any number that says
/// nothing more, Rest holds nothing that it counts and Previous is no pronoun whose persons it
/// counts, records the word of Number and Extension as a noun too, the count alone; succeeds in any
/// case.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Strlist>> record_count_alone{"record_count_alone",
                                                                                        bvek};
/// (Previous, Word, Out): adjusts the facts of the pair Previous, Word; Out is Word.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> limit_word{"limit_word", bvek};

// A number written as a year is before 年: four ASCII digits from 1000 to 2100 (1879, 1995), which
// name a year as they do alone, or numerals read digit by digit (九五, 一九九五), counted with no
// unit, 兩 or 點, and no rough count.
inline Step written_as_a_year(const Term<Text>& number) {
    IntVar Value, Length;
    CharVar Lead;
    return !all({
        !all({text_length(number, 4), text_int(number, Value), Value >= 1000, Value <= 2100}),
        !all({
            first_byte(number, Lead, _),
            Lead >= '\x80',
            text_length(number, Length),
            Length >= 4,
            !rough_count(number),
            !find_text_chars(number, "十", _),
            !find_text_chars(number, "百", _),
            !find_text_chars(number, "千", _),
            !find_text_chars(number, "萬", _),
            !find_text_chars(number, "兩", _),
            !find_text_chars(number, "點", _),
        }),
    });
}

// Dictionary lookup.

/// (Word, Classes, Idioms): the user dictionary's entry of Word, or two empty lists.
inline constexpr Relation<In<Text>, Out<ClassL>, Out<IdiomL>> lookupuserdic{"lookupuserdic", bvek};
/// (UserIdioms, MainIdioms, Idioms): the main idioms with the user's inserted by length.
inline constexpr Relation<In<IdiomL>, In<IdiomL>, Out<IdiomL>> insert_idiom{"insert_idiom", bvek};
/// (Form, Classes, Idioms, Out): Idioms with id(Form, Classes) inserted, or merged into the idiom
/// of the same form with Classes in front.
inline constexpr Relation<In<Text>, In<ClassL>, In<IdiomL>, Out<IdiomL>> insert_idiom1{"insert_idiom1", bvek};

// Word matching at a key.

/// (Quote, Word, Keys, Rest1, Classes, Idioms, Extension1, Extension, Rest, Slots): the decision
/// for the first idiom of Idioms, which the keys matched as Extension1 with Rest1 after it.
inline constexpr Relation<In<Text>, In<Text>, In<Strlist>, In<Strlist>, In<ClassL>, In<IdiomL>, In<Text>,
                          Both<Text>, Both<Strlist>, In<Perl>>
    handle_word1{"handle_word1", bvek};
/// (Classes, Count, Unit, Singular): the classes of the idiom Unit after more than one (Count "one"
/// or "1"), each that the word of one and Unit has a class of its number for, with one meaning,
/// taking that one's singular: "more than one month" after 一個月 "one month", "more than once"
/// after 一次 "once"; the others as they are.
inline constexpr Relation<In<ClassL>, In<Text>, In<Text>, Out<ClassL>> more_than_one_classes{
    "more_than_one_classes", bvek};
/// (Last, Keys): the character Last begins an unmarked idiom of its own with the keys.
inline constexpr Relation<In<Text>, In<Strlist>> if_forming_idiom{"if_forming_idiom", bvek};
/// (Keys, Idioms): some unmarked idiom of Idioms matches the keys.
inline constexpr Relation<In<Strlist>, In<IdiomL>> handle_word2{"handle_word2", bvek};
/// (Text, Last): the last character of Text, when both its bytes are 0x80 or above.
inline constexpr Relation<In<Text>, Out<Text>> get_last_word{"get_last_word", bvek};
/// (Quote, Extension, Classes, Word, Value): the value of slot 0 of an idiom of Word: a quoted
/// word's one meaning, a number's English (a year before 年), or Word itself.
inline constexpr Relation<In<Text>, In<Text>, In<ClassL>, In<Text>, Out<Text>> get_mean0{"get_mean0", bvek};
/// (Classes, Kind): the idiom's mark: 0 for "^", 1 for "~"; given, a test of that mark.
inline constexpr Relation<In<ClassL>, Both<Int>> idiomsplit{"idiomsplit", bvek};

// Idiom patterns and slots.

/// (N, Keys, Pattern, Rest, Extension, Slots): the idiom form Pattern matches the front of Keys as
/// Extension, with Rest after it; Slots are its slot values, numbered from N.
inline constexpr Relation<In<Int>, In<Strlist>, In<Text>, Out<Strlist>, Out<Text>, Out<Perl>> eqq_word{
    "eqq_word", bvek};
/// (Key): a key of an idiom form that is a slot code, or several that a run joins with blanks.
inline constexpr Relation<In<Text>> slot_codes{"slot_codes", bvek};
/// (Letter, ClassNumber, Keys, Classes, Idioms, Rest, Tail, Value): the slot word at a key: the key,
/// or the key and a literal idiom (Tail), with a meaning of the class and letter; blank for none.
inline constexpr Relation<In<Char>, In<Int>, In<Strlist>, In<ClassL>, In<IdiomL>, Out<Strlist>, Out<Text>,
                          Out<Text>>
    match_idiom{"match_idiom", bvek};
/// (Letter, Context): the blank, or a letter of the meaning's letters.
inline constexpr Relation<In<Char>, In<Text>> match_attr{"match_attr", bvek};
/// (Context, Letters): the first field of a context after its last closing parenthesis.
inline constexpr Relation<In<Text>, Out<Text>> frontattr{"frontattr", bvek};
/// (Text, Letters): Text after its last closing parenthesis.
inline constexpr Relation<In<Text>, Out<Text>> frontattr1{"frontattr1", bvek};
/// (Code, Letter): the letter of a feature-noun slot: 13 f, 14 h, 16 t.
inline constexpr Relation<In<Text>, Out<Char>> get_class_attr{"get_class_attr", bvek};
/// (Keys, Rest, Text, Value): a noun phrase at the front of Keys, shortest first; Value is its
/// English.
inline constexpr Relation<In<Strlist>, Out<Strlist>, Out<Text>, Out<Text>> get_n_phrase{"get_n_phrase", bvek};

void define_segmentation();
void define_lookup();          // lookup.cpp
void define_word_matching();   // word_matching.cpp
void define_idiom_patterns();  // idiom_patterns.cpp

}  // namespace talmo::lexical
