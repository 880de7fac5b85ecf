// The parser's driver: its run control over the three stages of the analysis, the time budget,
// the preparation of the word list, and the stages themselves (special sentence forms, key-word
// splitting, piece by piece, one word at a time).
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

/// (Words, Tree): the full analysis, or else the recorded pieces and the phrase-by-phrase
/// analysis of the rest, or of everything; where a pass reaches its bound on work, word by word.
/// Tree is a phrase_list.
inline constexpr Relation<In<Senlist>, Out<Synt>> go_c{"go_c", bCEP0};
/// (Words, Mark, Tree): the recorded pieces and the phrase-by-phrase analysis of the rest, or of
/// everything; a pass that reaches its bound on work cuts back to Mark.
inline constexpr Relation<In<Senlist>, In<Int>, Out<Synt>> go_c_fallback{"go_c_fallback", bCEP0};
/// (): a pass of the analysis (the full one, the recorded pieces, phrase by phrase) of this
/// query reached its bound on work, or the memory limit.
inline constexpr Relation<> analysis_ended{"analysis_ended", bCEP0};
/// (Words, Items): an item for each word in turn, with no search.
inline constexpr Relation<In<Senlist>, Out<SyntList>> word_by_word{"word_by_word", bCEP0};
/// (Front, Back, Whole): Front's items followed by Back (Back shared).
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> append{"append", bCEP0};
/// (Front, Back, Whole): the same on word lists.
inline constexpr Relation<In<Senlist>, In<Senlist>, Out<Senlist>> append_words{"append", bCEP0};

/// (Limit, Hour0, Minute0, Second0, Hour, Minute, Second): at least Limit seconds have passed
/// from the first time of day to the second.
inline constexpr Relation<In<Int>, In<Int>, In<Int>, In<Int>, In<Int>, In<Int>, In<Int>> check_time{
    "check_time", bCEP0};

/// (Words, Out): Words without a leading conjunction 而且 (kept before "," 由於).
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_conj{"rid_of_conj", bCEP0};
/// (Words, Out): 收悉, 敬悉 or 知悉 closing the first stretch moved to the front, with its 已.
inline constexpr Relation<In<Senlist>, Out<Senlist>> change_sentence{"change_sentence", bCEP0};
/// (Words): empty, or beginning with ",".
inline constexpr Relation<In<Senlist>> commaornull{"commaornull", bCEP0};
/// (Words, Rest, Conj): a leading linking conjunction (Conj its English and a blank), a leading
/// comma (Conj ","), a leading 還是 (Conj ""), or nothing taken.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Text>> rid_of_conj2{"rid_of_conj2", bCEP0};
/// (First, Second, Conj): Second unless it is empty, else First.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> form_conj{"form_conj", bCEP0};

/// (Item, Words, Rest): a heading: a number and its comma before noun phrases, or noun phrases
/// and what follows them; Rest is empty.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> handle_title{"handle_title", bCEP0};
/// (Words, Key, Before, After): each 越 word of the first stretch, After beginning with it.
inline constexpr Relation<In<Senlist>, Out<Text>, Out<Senlist>, Out<Senlist>> handle_more{"handle_more",
                                                                                          bCEP0};
/// (Words, Key, After): Words begin with Key, as a word, as the first word of one reading of an
/// ambiguous item, or as two words that join to it; After is what follows exactly that key.
inline constexpr Relation<In<Senlist>, In<Text>, Out<Senlist>> drop_key{"drop_key", bCEP0};

// A question's statement part is read with the end mark "?" held back as this mark, which every
// question test takes for a statement; the reading gives "?" back whether it succeeds or fails,
// and the run control gives it back after a spent budget.
inline constexpr const char* held_question_mark = "?.";
inline Step hold_question_mark() {
    return all({remove(withmark("?")), add_last(withmark(held_question_mark))});
}
/// (Words, Items): ph_parsing_0 of Words, first answer, with the question mark held back.
inline constexpr Relation<In<Senlist>, Out<SyntList>> read_as_statement{"read_as_statement", bCEP0};
/// (Words, Items): ph_parsing1 of Words, first answer, with the question mark held back.
inline constexpr Relation<In<Senlist>, Out<SyntList>> read_part_as_statement{"read_part_as_statement", bCEP0};
/// (): a held-back question mark, if any, is "?" again.
inline constexpr Relation<> give_back_question_mark{"give_back_question_mark", bCEP0};

/// (Words, Items): the key-word splitting: frames and key words cut the sentence, each part is
/// analysed by the grammar that fits it.
inline constexpr Relation<In<Senlist>, Out<SyntList>> ph_parsing1{"ph_parsing1", bCEP0};
/// (Words, Items): the words taken apart piece by piece from the left, at worst word by word.
inline constexpr Relation<In<Senlist>, Out<SyntList>> ph_parsing2{"ph_parsing2", bCEP0};

/// (Leaf, Words, Rest): the first word as a one-word leaf: punctuation a comma item, a known word
/// the leaf of its class, any other word a noun.
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_word{"get_word", bCEP0};
/// (Word, Leaf): the leaf of the first class that the dictionary facts give Word.
inline constexpr Relation<In<Text>, Out<Synt>> is_a_word{"is_a_word", bCEP0};

void define_driver();
void define_word_lists();
void define_special_forms();
void define_key_word_splitting();
void define_piecewise();
void define_corpus();
void define_retry_counters();

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP8 {

void define_sentence_corpus();

}  // namespace talmo::parser::bCEP8
