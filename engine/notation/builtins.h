// The foundation's relations that every stage uses: text primitives, numbers, formats, the
// clock, the Escape key and the error being handled. Each is written in C++ and gives at most
// one answer; an argument marked Both may be given or produced, in the flows its comment lists.
#pragma once

#include <initializer_list>

#include "engine/notation/steps.h"

namespace talmo::notation {

// Byte length. Flows: (i o), (i i).
inline constexpr Native<In<Text>, Both<Int>> text_length{"text_length"};
// Whole = Front + Back. Flows: (i i o); (i o i): Back is the rest after Front; (o i i): Front is
// Whole without Back at its end; (i i i).
inline constexpr Native<Both<Text>, Both<Text>, Both<Text>> text_join{"text_join"};
// Flows: (i o o); (i i o): the first byte must be Byte; (o i i): Text = Byte + Rest.
inline constexpr Native<Both<Text>, Both<Char>, Both<Text>> first_byte{"first_byte"};
// The first N bytes and the rest.
inline constexpr Native<In<Int>, In<Text>, Out<Text>, Out<Text>> first_bytes{"first_bytes"};
// The first token (a number, a run of letters, digits and underscores, or one other byte) and the
// rest. Flows: (i o o), (i i o), (i o i).
inline constexpr Native<In<Text>, Both<Text>, Both<Text>> first_token{"first_token"};
// 1-based byte positions; they may match inside a two-byte character.
inline constexpr Native<In<Text>, In<Char>, Out<Int>> find_byte{"find_byte"};
inline constexpr Native<In<Text>, In<Text>, Out<Int>> find_text{"find_text"};
// Flows: (i o), (o i).
inline constexpr Native<Both<Text>, Both<Int>> text_int{"text_int"};
inline constexpr Native<Both<Text>, Both<Real>> text_real{"text_real"};
inline constexpr Native<In<Char>, Out<Int>> byte_code{"byte_code"};
inline constexpr Native<Out<Text>, In<Char>> byte_text{"byte_text"};
inline constexpr Native<In<Text>, Out<Text>> lower_text{"lower_text"};
inline constexpr Native<In<Char>, Out<Char>> lower_byte{"lower_byte"};
inline constexpr Native<Out<Char>, In<Char>> upper_byte{"upper_byte"};

// By whole characters: never a match that begins on the second byte of a BIG5 character.
inline constexpr Native<In<Text>, In<Text>, Out<Int>> find_text_chars{"find_text_chars"};
inline constexpr Native<In<Text>, In<Char>, Out<Int>> find_byte_chars{"find_byte_chars"};
// Text holds a Chinese character: a BIG5 character outside the rows of marks and symbols.
inline constexpr Native<In<Text>> holds_chinese{"holds_chinese"};
// Text is one character of the rows that BIG5 leaves to each user's own characters, which that
// user's font alone draws (text::is_user_defined_character).
inline constexpr Native<In<Text>> user_defined_character{"user_defined_character"};
// Whole = Front + Back with Back a whole number of characters at the end: Front out.
inline constexpr Native<In<Text>, In<Text>, Out<Text>> cut_suffix_chars{"cut_suffix_chars"};

inline constexpr Native<In<Int>, Out<Real>> real_from_int{"real_from_int"};
inline constexpr Native<In<Real>, In<Real>, Out<Real>> real_add{"real_add"};
inline constexpr Native<In<Real>, In<Real>, Out<Real>> real_sub{"real_sub"};
inline constexpr Native<In<Real>, In<Real>, Out<Real>> real_mul{"real_mul"};
inline constexpr Native<In<Int>, In<Int>, Out<Int>> bit_or{"bit_or"};

// English: 1 "st", 2 "nd", 3 "rd", 11 "th", 21 "st"; and "a" or "an" before a word.
inline constexpr Native<In<Int>, Out<Text>> ordinal_suffix{"ordinal_suffix"};
inline constexpr Native<In<Text>, Out<Text>> indefinite_article{"indefinite_article"};

// Membership of a text in a list (texts compared byte by byte): a test.
inline constexpr Native<In<Text>, In<Strlist>> in_list{"in_list"};
// Front followed by Back, for lists of any type.
template <class Element>
inline constexpr Native<In<List<Element>>, In<List<Element>>, Out<List<Element>>> join_lists{"join_lists"};
// The second text of the first row of exactly two texts whose first text is Key.
inline constexpr Native<In<Text>, In<Strllist>, Out<Text>> table_value{"table_value"};

// The local time of day: hour, minute, second, hundredths.
inline constexpr Native<Out<Int>, Out<Int>, Out<Int>, Out<Int>> clock_time{"clock_time"};
// Non-zero when Escape is down or was pressed since the previous query.
inline constexpr Native<Out<Int>> key_escape_state{"key_escape_state"};
// The number of the error being handled.
inline constexpr Native<Out<Int>> last_error{"last_error"};

// The bound on the work of a pass. limit_work(Mark, Pass): from here the machine counts the calls
// of the pass that the choice point Mark tries (Pass numbers it, for the counts of each pass);
// once they reach the bound (Limits::pass_calls), the machine cuts back to Mark and fails, as a
// spent time budget ends the full analysis. end_work_limit: the pass ended by itself, nothing
// more is counted.
inline constexpr Native<In<Int>, In<Int>> limit_work{"limit_work"};
inline constexpr Native<> end_work_limit{"end_work_limit"};
// limit_work_for(Mark, Pass, Size): limit_work for a pass whose bound grows with the line, Size
// its bytes or words (Limits::pass_calls).
inline constexpr Native<In<Int>, In<Int>, In<Int>> limit_work_for{"limit_work_for"};
// pass_ended(Pass): that pass of this query was ended, at its bound or at the memory limit.
inline constexpr Native<In<Int>> pass_ended{"pass_ended"};
// passes_ended(Count): a count that rises each time a pass of this query is ended.
inline constexpr Native<Out<Int>> passes_ended{"passes_ended"};
// end_past_work_bound: the line is past the bound on work of its last reading. The query ends
// with error 1001, as a full working memory ends it, which a host may answer by translating the
// sentence in pieces; the box's words say which limit the line met.
inline constexpr Native<> end_past_work_bound{"end_past_work_bound"};

// The English speller: a noun or adjective inflects its last word, a verb its first ("look
// after": "looked after"); the empty text stays empty. day: days, man: men, month: months.
inline constexpr Native<In<Text>, Out<Text>> english_plural{"english_plural"};
// write: wrote, stay: stayed, stop: stopped.
inline constexpr Native<In<Text>, Out<Text>> english_past{"english_past"};
// write: written, find: found, strive: striven.
inline constexpr Native<In<Text>, Out<Text>> english_past_participle{"english_past_participle"};
// came, saw: come, seen, a past form whose participle is another word; fails for any other text.
inline constexpr Native<In<Text>, Out<Text>> english_participle_of_past{"english_participle_of_past"};
// see: seeing, run: running; also the noun of a verb: take: taking.
inline constexpr Native<In<Text>, Out<Text>> english_ing_form{"english_ing_form"};
// (Meaning, Adverbs, Verb, Rest): a verb meaning that does not begin with its verb, split where
// the speller finds the verb (engine/text/english.h): "strikingly resemble it" gives
// "strikingly", "resemble" and " it"; "the tide rises" and "also called" give no Verb, "". Fails
// for a meaning that begins with its verb.
inline constexpr Native<In<Text>, Out<Text>, Out<Text>, Out<Text>> english_verb_parts{"english_verb_parts"};
// big: bigger, biggest; easy: easier, easiest.
inline constexpr Native<In<Text>, Out<Text>> english_comparative{"english_comparative"};
inline constexpr Native<In<Text>, Out<Text>> english_superlative{"english_superlative"};
// simple: simply, happy: happily.
inline constexpr Native<In<Text>, Out<Text>> english_adverb{"english_adverb"};
// Front + Back without repeating the word that Front ends with: "come into contact with" and
// " with" give "come into contact with".
inline constexpr Native<In<Text>, In<Text>, Out<Text>> english_join_unrepeated{"english_join_unrepeated"};
// The past of a word that does not take -ed (write: wrote, is: was); fails for any other word.
inline constexpr Native<In<Text>, Out<Text>> english_irregular_past{"english_irregular_past"};

// Out = Format with its "%s" placeholders filled in order by the values (up to seventeen).
Step format_text(const Term<Text>& out, const Term<Text>& format, std::initializer_list<Term<Text>> values);

}  // namespace talmo::notation
