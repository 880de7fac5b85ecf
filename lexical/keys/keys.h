// Keys: the units of segmentation, and the special and quoted keys among them.
#pragma once

#include "lexical/module.h"

namespace talmo::lexical {

/// (Quote, Text, Classes, Idioms): the entry parts of a quoted key; Quote is "\", "'", the double
/// quote, or "" for a name read key by key.
inline constexpr Relation<In<Text>, In<Text>, Out<ClassL>, Out<IdiomL>> handle_quote{"handle_quote", bvek};
/// (Quote, Outer, Context): Outer is "" for "\" and Quote itself otherwise.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> get_quote{"get_quote", bvek};
/// (Keys, Word, Classes, Idioms, Rest): a number word or a key that begins with an ASCII letter.
inline constexpr Relation<In<Strlist>, Out<Text>, Out<ClassL>, Out<IdiomL>, Out<Strlist>> handle_special{
    "handle_special", bvek};

// The entry that the main dictionary stores under exactly this key: the reserved "num_idiom" and
// "eng_idiom", and the name-only syllables "name:" followed by a character.
Step reserved_entry(const Term<Text>& key, const Term<ClassL>& classes, const Term<IdiomL>& idioms);

/// (Text, Key, Rest): the first key of Text and the text after it; an ASCII run may give shorter
/// keys as further answers.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> frontkey{"frontkey", bvek};

// (Text, Key, Rest): the run that opens Text, past its blanks, that the English keeps as the user
// wrote it: a web or mail address, a word with an apostrophe inside. Fails where Text opens none.
inline constexpr Native<In<Text>, Out<Text>, Out<Text>> written_run{"written_run", bvek};
// (Text, Key, Rest): the tokens written together that open Text, past its blanks, as one key
// where they stand apart from what follows: 3D, a*b, --help. Fails where Text opens none.
inline constexpr Native<In<Text>, Out<Text>, Out<Text>> together_run{"together_run", bvek};
// (Text, Run, After): the tokens written together that open Text, past its blanks, where blanks
// and a word follow them: --help me, 10% off. After is the text after the run, blanks and all.
inline constexpr Native<In<Text>, Out<Text>, Out<Text>> together_run_before_word{"together_run_before_word",
                                                                                 bvek};
// (Rest, Run, Last, After): past the blanks that open Rest, tokens written together that open no
// run kept as written, as together_run or together_run_before_word finds them: use --help now,
// iPhone 15Pro. Last is the first byte of their last token, After the text after them.
inline constexpr Native<In<Text>, Out<Text>, Out<Char>, Out<Text>> together_run_after_blanks{
    "together_run_after_blanks", bvek};
// (Text): the last run of ASCII in Text, after its last Chinese character or blank, is a run kept
// as written to its very end: 他寫了C#.
inline constexpr Native<In<Text>> ends_in_written_run{"ends_in_written_run", bvek};
// (Text): Text ends in a word, one blank and a number, whose blank was kept: iPhone 15, Windows 8.1.
inline constexpr Native<In<Text>> ends_in_named_number{"ends_in_named_number", bvek};
// (Text, Position): the 1-based position of the first single quote of Text, read by whole
// characters, that is no apostrophe inside a word: 'I'm fine' closes after fine.
inline constexpr Native<In<Text>, Out<Int>> closing_single_quote{"closing_single_quote", bvek};

// Preparing the sentence.

/// (Text, Tail, Out): Text without any trailing repetitions of Tail.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> rid_of_tail{"rid_of_tail", bvek};
/// (Text, Out): Text without its final end mark (? . ! : ; #), which is recorded as withmark.
inline constexpr Relation<In<Text>, Out<Text>> rid_of_end_mark{"rid_of_end_mark", bvek};

// Cutting a text into keys.

/// (Text, Keys): the key list of Text, with the few rewrites that key-by-key lookup needs.
inline constexpr Relation<In<Text>, Out<Strlist>> form_key_list{"form_key_list", bvek};
/// (Text, Keys): form_key_list of a text whose first key is no character, or one that a rewrite
/// may begin with.
inline constexpr Relation<In<Text>, Out<Strlist>> form_key_list1{"form_key_list1", bvek};
// (Text, Key, Rest): the first key of Text, past its blanks, is a BIG5 character (a lead byte and a
// byte from 0x40 up) that no rewrite of the key list begins with: none of ± 於 在 照 打 放 上 點.
inline constexpr Native<In<Text>, Out<Text>, Out<Text>> plain_character_key{"plain_character_key", bvek};
// (Text): the first token of Text is ASCII, and no rewrite of the key list begins with it: it is
// none of paste + & - ', no ' follows it, and it begins with no letter where Ltd is in Text.
inline constexpr Native<In<Text>> plain_ascii_start{"plain_ascii_start", bvek};
/// (Text, Keys): each character and each ASCII token of Text a key, with no rewrite, join or
/// quoted stretch: the keys of a sentence whose reading by form_key_list reached its bound.
inline constexpr Relation<In<Text>, Out<Strlist>> simplest_keys{"simplest_keys", bvek};
/// (Keys, Words): simplest_keys' keys with each run of characters cut into the longest words that
/// the main or the user dictionary holds, a character alone where none is: 他 們 明 天 來 gives
/// 他們, 明天, 來.
inline constexpr Relation<In<Strlist>, Out<Strlist>> held_words{"held_words", bvek};
/// (Text, Out): Text without its leading blanks.
inline constexpr Relation<In<Text>, Out<Text>> rid_of_blank{"rid_of_blank", bvek};
/// (Token, Rest, Key, KeyRest): the key that an ASCII first token begins: every join first, then
/// the token alone.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> frontrest0{"frontrest0", bvek};
/// (First, SoFar, Rest, Key, KeyRest): SoFar joined with the ASCII tokens that follow it; First is
/// the first byte of the token joined last.
inline constexpr Relation<In<Char>, In<Text>, In<Text>, Out<Text>, Out<Text>> front_rest0{"front_rest0",
                                                                                          bvek};
/// (Last, Rest): whether front_rest0 with Last and Rest, SoFar whatever it is, has an answer: the
/// run reaches a stop. Its joins come and go with SoFar's blanks, the stop does not.
inline constexpr Relation<In<Char>, In<Text>> run_reaches_stop{"run_reaches_stop", bvek};
/// (Last, SoFar, Rest, Key, KeyRest): front_rest0's ends: SoFar is the key when Rest ends the run.
inline constexpr Relation<In<Char>, In<Text>, In<Text>, Out<Text>, Out<Text>> run_stop{"run_stop", bvek};
/// (Token, Rest, Key, KeyRest): frontrest0's answers that join no token to Token, in their order.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> unjoined_keys{"unjoined_keys", bvek};
/// (Last, SoFar, Rest, Key, KeyRest): front_rest0's answers that first reach each end of the run.
inline constexpr Relation<In<Char>, In<Text>, In<Text>, Out<Text>, Out<Text>> first_joins{"first_joins",
                                                                                          bvek};
/// (Text, K1, K2, Rest): the first key, a second and the key Ltd after them, as key by key.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>, Out<Text>> company_name_keys{"company_name_keys",
                                                                                       bvek};
/// (Text, Key, Rest): frontkey's first key for each place where a key of Text can end.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> once_per_end{"once_per_end", bvek};
/// (Token, After, Key, Rest): frontrest0's first key for each place where the run can end.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> once_per_end_of_run{"once_per_end_of_run",
                                                                                        bvek};
/// (Text, Key, Rest): frontkey's keys that join no two tokens.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> unjoined_frontkey{"unjoined_frontkey", bvek};
/// (Prefix): some key of the main or the user dictionary begins with Prefix.
inline constexpr Relation<In<Text>> dictionary_holds_prefix{"dictionary_holds_prefix", bvek};
/// (Last, SoFar, Rest, Key, KeyRest): front_rest0's answers, each join made only where some
/// dictionary key begins with it.
inline constexpr Relation<In<Char>, In<Text>, In<Text>, Out<Text>, Out<Text>> held_joins{"held_joins", bvek};
/// (Token, Rest, Key, KeyRest): frontrest0's answers with the joins of held_joins.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> held_run_keys{"held_run_keys", bvek};
/// (Text, Key, Rest): frontkey's answers in their order, but for the joins of an ASCII run that no
/// dictionary key begins with, which no dictionary holds.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> held_frontkey{"held_frontkey", bvek};
/// (Token, Rest, Key, KeyRest): the token with a percent sign or its thousands groups: 50%, 1,000.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> frontrest{"frontrest", bvek};

// The entries of special and quoted keys.

/// (Key, EntryClasses, EntryIdioms, Classes, Idioms): the English-letter key's own entry in front
/// of the reserved one.
inline constexpr Relation<In<Text>, In<ClassL>, In<IdiomL>, Out<ClassL>, Out<IdiomL>> get_self_idiom{
    "get_self_idiom", bvek};
/// (UserIdioms, OwnIdioms, EntryIdioms, Idioms): the user's idioms of an English-letter key merged
/// into those of its own entry, followed by the reserved entry's.
inline constexpr Relation<In<IdiomL>, In<IdiomL>, In<IdiomL>, Out<IdiomL>> self_idioms{"self_idioms", bvek};
/// (N, Text, English): the English of Text key by key; N is the position of its first key.
inline constexpr Relation<In<Int>, In<Text>, Out<Text>> handle_each_part{"handle_each_part", bvek};
/// (Key, Blank): " " before an ASCII key, "" before a Chinese one.
inline constexpr Relation<In<Text>, Out<Text>> get_blank{"get_blank", bvek};

// Names inside quotation marks.

/// (N, Text, Classes, Idioms, Meaning, Rest): the name English of a key of a quoted text, or of
/// the key and all the rest; N is the key's position, Text the quoted text after it.
inline constexpr Relation<In<Int>, In<Text>, In<ClassL>, In<IdiomL>, Out<Text>, Out<Text>> handle_name{
    "handle_name", bvek};
/// (Classes, Meaning): the first English of the first noun class, else of the first class.
inline constexpr Relation<In<ClassL>, Out<Text>> get_name_meaning{"get_name_meaning", bvek};
/// (Text, Form, Rest): Text begins with the keys of Form; Rest follows them.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> eqq_name{"eqq_name", bvek};
// (Text, Form): some key of Text may be some key of Form, as their first tokens tell, or reading
// them may add a fact (a single-quoted stretch is segmented); fails where no key of either is the
// other's.
inline constexpr Native<In<Text>, In<Text>> keys_may_meet{"keys_may_meet", bvek};
// (Text, Form): some key of Text that joins tokens of an ASCII run may be a key of Form: Form, but
// for its blanks, begins with the first two tokens of Text, which every such key holds.
inline constexpr Native<In<Text>, In<Text>> joins_may_meet{"joins_may_meet", bvek};
/// (Text, Form, Key, Rest): frontkey's keys of Text that may be keys of Form, in their order: all
/// of them, or those that join no two tokens where no join can be.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> keys_to_meet{"keys_to_meet", bvek};
// (Text, Idioms, Candidates): the idioms whose form holds no key or may begin with a key of Text,
// as keys_may_meet tells, in their order.
inline constexpr Native<In<Text>, In<IdiomL>, Out<IdiomL>> idioms_that_may_meet{"idioms_that_may_meet", bvek};

void define_keys();
void define_quoted_keys();   // quoted_keys.cpp
void define_quoted_names();  // quoted_names.cpp

}  // namespace talmo::lexical
