// Generation's entry and sentence assembly, and the question rules of sentence generation with
// their auxiliaries, contracted negations and question-word meanings.
#pragma once

#include "generation/driver/lists.h"
#include "generation/global_relations.h"
#include "generation/modules.h"
#include "generation/stage.h"

namespace talmo::generation::bCET0 {

/// (Tree, English): the sentence's English with capital letter, end mark and final spacing.
inline constexpr Relation<In<Synt>, Out<Text>> tran_parsing{"tran_parsing", bCET0};
/// (Leaves, Found, Items): the one-word leaves as literal English, each word in the English that
/// english_for_word gives it (that of one of its readings, or, where it has none, of its
/// characters); a word without any is left out, and so is a mark before the first English (Found 0 until
/// then). Fails when no word has English.
inline constexpr Relation<In<SyntList>, In<Int>, Out<SyntList>> leaves_in_english{"leaves_in_english", bCET0};
/// (Count): the words of the parser's input list, as the lexical stage counted them; 0 where it
/// recorded no count.
inline constexpr Relation<Out<Int>> words_of_line{"words_of_line", bCET0};
/// (Text, Result): Text without one comma at its very end.
inline constexpr Relation<In<Text>, Out<Text>> del_comma{"del_comma", bCET0};
/// (Text, Result): Text without leading blanks and with its first letter in upper case, unless
/// it opens with a web or mail address.
inline constexpr Relation<In<Text>, Out<Text>> change_first_capital{"change_first_capital", bCET0};
// (Text): Text opens with a web or mail address, a dotted name, a query or a word joined by "=",
// which keeps its case: www.example.com, x=1&y=2.
inline constexpr Native<In<Text>> opens_with_address{"opens_with_address", bCET0};

/// (CanMark, Subject, VerbEnglish, Auxiliary, Rest): the fronted auxiliary of a question, agreed
/// with Subject, and the rest of the verb phrase.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>, Out<Text>> get_question_auxiliary{
    "get_question_auxiliary", bCET0};
/// (Subject, Do): the do that asks a question of Subject: does after a singular subject, else do.
inline constexpr Relation<In<Text>, Out<Text>> do_of_subject{"do_of_subject", bCET0};
/// (Predicate, CanMark, Subject, VerbEnglish, Auxiliary, Rest): as get_question_auxiliary, but a
/// have that is the verb itself, with no perfect in its verb group, takes do: "do you have money",
/// "does he have a meal", where the have of the perfect goes in front: "have you had a meal".
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>, Out<Text>> question_auxiliary{
    "question_auxiliary", bCET0};
/// (Predicate): the verb group of the first verb phrase begins with its verb and holds no 了, 過
/// or 完: nothing in it makes a perfect.
inline constexpr Relation<In<Synt>> verb_group_without_perfect{"verb_group_without_perfect", bCET0};
/// (Items): an item of a verb group is 了, 過 or 完.
inline constexpr Relation<In<SyntList>> perfect_particle_among{"perfect_particle_among", bCET0};
/// (Auxiliary, Rest, AuxiliaryOut, RestOut): a following "not" folded into the auxiliary.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> get_not{"get_not", bCET0};
/// (Auxiliary, Negated): the contracted negation: can't, won't, isn't.
inline constexpr Relation<In<Text>, Out<Text>> concat_not{"concat_not", bCET0};
/// (Auxiliary, Past): a fronted auxiliary in the past: " does" gives " did", " can't" gives
/// " couldn't"; one that has no past of its own (" should", " must") stays as it is.
inline constexpr Relation<In<Text>, Out<Text>> past_question_auxiliary{"past_question_auxiliary", bCET0};
/// (Auxiliary, ThereAuxiliary): the auxiliary before "there": " are" for a plain do or be, " aren't"
/// for their negations, and a modal as it is (can there be).
inline constexpr Relation<In<Text>, Out<Text>> there_auxiliary{"there_auxiliary", bCET0};
/// (QuestionWord, Meaning, CanMark, Form): the English of the question word and what it asks of
/// the verb phrase.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>, Out<Text>> get_conj_meaning{"get_conj_meaning",
                                                                                      bCET0};
/// (Meaning, CanMark, Form): " can" and "root" when Meaning ends with " can".
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> get_conj_meaning1{"get_conj_meaning1", bCET0};
/// (Phrase, NewPhrase, Frame): a verb phrase whose adverbial ends with the frame is it + adjective,
/// without that frame.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<SyntList>> change_vp{"change_vp", bCET0};

void define_sentence_assembly();
void define_question_auxiliaries();
// The question rules, the first group of the rules of tran_sentence_0.
void add_question_rules(Rules<tran_sentence_0> rules);

}  // namespace talmo::generation::bCET0
