// Word facts: what the dictionary says about each word, recorded for the later stages, and the
// adjustments the stage makes to them while it segments.
#pragma once

#include "lexical/module.h"
#include "lexical/word_facts/attributes.h"
#include "lexical/word_facts/inflection.h"
#include "lexical/word_facts/lists.h"

namespace talmo::lexical {

// Recording an entry.

/// (Word, Classes, Slots): records the facts of an entry's classes for Word; Slots hold the values
/// that the placeholders of its English meanings refer to.
inline constexpr Relation<In<Text>, In<ClassL>, In<Perl>> assert_word{"assert_word", bvek};
/// (Word, ClassNumber, Meanings, Slots): the reading and meaning records of one class.
inline constexpr Relation<In<Text>, In<Int>, In<MeanL>, In<Perl>> assert_mean{"assert_mean", bvek};
/// (Word, ClassNumber, English): the reading of the class and the transitivity marks.
inline constexpr Relation<In<Text>, In<Int>, In<Text>> assert_meaning{"assert_meaning", bvek};
/// (ClassNumber, Word): vi or vt for a verb class, each at most once.
inline constexpr Relation<In<Int>, In<Text>> assert_vti{"assert_vti", bvek};
/// (Word, ClassNumber, English, Context): the meaning record of one meaning.
inline constexpr Relation<In<Text>, In<Int>, In<Text>, In<Text>> assert_context{"assert_context", bvek};
/// (Letters): refuses the letters of a meaning that is a character's reading in names.
inline constexpr Relation<In<Text>> assert_context_cons{"assert_context_cons", bvek};
/// (Context, Words, C1, C2, C3, C4, C5): the word list and the five fields of a context.
inline constexpr Relation<In<Text>, Out<Strlist>, Out<Text>, Out<Text>, Out<Text>, Out<Text>, Out<Text>>
    get_context{"get_context", bvek};
/// (Text, Words, Rest): the leading (...) groups of a context and the text after them.
inline constexpr Relation<In<Text>, Out<Strlist>, Out<Text>> get_wordlist{"get_wordlist", bvek};
/// (Text, Field, Rest): the field up to the next comma, and the text after that comma.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> get_property{"get_property", bvek};
/// (English, Letter): "f" for the English of a measured adjective such as 2-ton, else "".
inline constexpr Relation<In<Text>, Out<Text>> get_property_f{"get_property_f", bvek};
/// (Word, ClassNumber): the merged feature letters of the class's meaning records.
inline constexpr Relation<In<Text>, In<Int>> assert_all_context{"assert_all_context", bvek};
/// (Fields, Letters): the bytes of the fields, each once.
inline constexpr Relation<In<Strlist>, Out<Text>> noduplicate{"noduplicate", bvek};
/// (Text, Letters, Out): Letters with each byte of Text that it lacks put in front.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> appends{"appends", bvek};
/// (Context, Override, Out): Override unless it is empty, else Context.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> form_context{"form_context", bvek};

// English templates of idioms: %1 and marked placeholders such as 序%1.

/// (ClassNumber, English, NewEnglish, Override, Slots): English with its placeholders filled;
/// Override is a context that a 屬 placeholder took over, or "".
inline constexpr Relation<In<Int>, In<Text>, Out<Text>, Out<Text>, In<Perl>> change_meaning{"change_meaning",
                                                                                            bvek};
// (Text, Written): Text with each "%" doubled, so that the walk of a template gives it back as it
// stands: what the user typed is no template, and 他寫了'%1' keeps its %1.
inline constexpr Native<In<Text>, Out<Text>> as_template_text{"as_template_text", bvek};
/// (Slot, Text, Slots): the text of the slot, "" when Slots lack it.
inline constexpr Relation<In<Int>, Out<Text>, In<Perl>> rid_of_chinese{"rid_of_chinese", bvek};
/// (ClassNumber, Marker, Value, Out, Context): the marker's form of the slot value.
inline constexpr Relation<In<Int>, In<Text>, In<Text>, Out<Text>, Out<Text>> change_key{"change_key", bvek};
/// (Value, Article): "a " or "an " for the value.
inline constexpr Relation<In<Text>, Out<Text>> get_determiner{"get_determiner", bvek};
/// (Value, Out): the number with its ordinal suffix: 1st, 23rd.
inline constexpr Relation<In<Text>, Out<Text>> num_change{"num_change", bvek};
/// (Value, Out): the object form of a pronoun: I gives me; other values unchanged.
inline constexpr Relation<In<Text>, Out<Text>> obj_change{"obj_change", bvek};

// Withdrawing facts.

/// (Classes, Word): removes Word's facts of each named class ("noun", "adjective", "adverb",
/// "preposition", "verb"); fails at a name outside these.
inline constexpr Relation<In<Strlist>, In<Text>> retractallword{"retractallword", bvek};
/// (Classes, Word): withdraws Word's facts of the classes unless Word was dealt with before; records
/// Word as dealt with.
inline constexpr Relation<In<Strlist>, In<Text>> limit_retract{"limit_retract", bvek};
/// (Word): removes Word's first noun reading, if it has one.
inline constexpr Relation<In<Text>> del_noun_mean{"del_noun_mean", bvek};

// Word limits: what limit_word (declared with the segmentation loop) builds its compounds with.

/// (English, Noun): the abstract noun of an adjective meaning: happy gives happiness.
inline constexpr Relation<In<Text>, Out<Text>> add_suffix{"add_suffix", bvek};
/// (Features, Out): Features without any "j" and "k".
inline constexpr Relation<In<Text>, Out<Text>> rid_of_jk{"rid_of_jk", bvek};
/// (Number, English, Year): the year that a number in 年 with this English names: the English's
/// first number, or the digits of a rough count (三四年, "3 or 4 years", gives 34).
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> year_of_number{"year_of_number", bvek};
/// (Previous, Number, Year, Full): the year Year of a number in 年 after the word Previous, as the
/// English writes it in full: 九五年 is 1995.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> year_in_full{"year_in_full", bvek};
/// (Adjective, English): the comparative English of an adjective.
inline constexpr Relation<In<Text>, Out<Text>> get_m0{"get_m0", bvek};
/// (Word, Prefix): "much " for 得多 and its kin, "a little bit " for 一些 and 一點.
inline constexpr Relation<In<Text>, Out<Text>> get_m{"get_m", bvek};

// The time budget, and conditions and utilities of segmentation and sentence formation.

/// (Mode): records the parser's time limit for the mode: 'a' 40 seconds, 'b' 3, else 0.
inline constexpr Relation<In<Char>> assert_tm{"assert_tm", bvek};
/// (Words): the words end a phrase: none left, or "," or "^" next.
inline constexpr Relation<In<Strlist>> phrase_end{"phrase_end", bvek};
/// (Words): a phrase ends, or 並且, 而且, 和 or 又 comes next.
inline constexpr Relation<In<Strlist>> phrase_end1{"phrase_end1", bvek};
/// (Words): what follows 上 lets it be a verb: a verb, or an adverb at the end of a phrase.
inline constexpr Relation<In<Strlist>> shang_v_cond{"shang_v_cond", bvek};
/// (Words): the next word is a noun or an adjective.
inline constexpr Relation<In<Strlist>> noun_or_adj_cond{"noun_or_adj_cond", bvek};
/// (First, Second): refuses an adjective before a noun that no recorded attribute pair covers.
inline constexpr Relation<In<Text>, In<Text>> adj_n_cons{"adj_n_cons", bvek};
/// (Word): refuses a word that is a verb and no noun, before 杯.
inline constexpr Relation<In<Text>> name_cup_cons{"name_cup_cons", bvek};
/// (Keys): refuses 小房型, so that it is not read as a name.
inline constexpr Relation<In<Strlist>> xiaofang_cong{"xiaofang_cong", bvek};
/// (First, Second): two ASCII bytes that stay in one key: both letters, both digits, or equal.
inline constexpr Relation<In<Char>, In<Char>> same_code{"same_code", bvek};
/// (Text, Lower): Text with A to Z in lower case; the bytes of Chinese characters stay as they are.
inline constexpr Native<In<Text>, Out<Text>> lower_al{"lower_al", bvek};
/// (English, Gerund): the -ing form: take gives taking.
inline constexpr Relation<In<Text>, Out<Text>> verb_to_noun{"verb_to_noun", bvek};
/// (Number, Unit): " point" for one, " points" for any other number.
inline constexpr Relation<In<Text>, Out<Text>> get_point_mean{"get_point_mean", bvek};
/// (Text, Items): the pieces of Text that each end with ";": a;b; gives a and b.
inline constexpr Relation<In<Text>, Out<Strlist>> str_to_list{"str_to_list", bvek};

void define_word_facts();

}  // namespace talmo::lexical
