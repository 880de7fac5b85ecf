// The global relations of generation: every module of the parser, of sentence formation and of
// generation may call them.
#pragma once

#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

namespace talmo::generation {

using namespace notation;

// The word-list test of every stage: the parser's grammar and the word forms call it alike.

/// (Word, Words): Word is an element of Words; one answer.
inline constexpr Relation<In<Text>, In<Strlist>> member_0{"member_0"};

// English word forms: dictionary tests, meanings, inflection, the past and the verb group.

/// (Class, Word, Code, Words): Word is one of Words, or a feature-letter string of Word for the
/// word class Class ("noun", "verb", "verbvt", "verbvi", "adjective", "adverb", "preposition",
/// "conjunction", "void") holds the letter Code.
inline constexpr Relation<In<Text>, In<Text>, In<Char>, In<Strlist>> replaced_by_dic_0{"replaced_by_dic_0"};

/// (Tree, Verb): the Chinese head verb of a verb-phrase structure; the empty text when none.
inline constexpr Relation<In<Synt>, Out<Text>> get_verb_0{"get_verb_0"};
/// (Role, Tree, Noun): the Chinese head noun of a noun-phrase structure; for a plural subject it
/// ends with "`"; the empty text when none.
inline constexpr Relation<In<Text>, In<Synt>, Out<Text>> get_noun_0{"get_noun_0"};
/// (Word, Context, Related, Form, English): the English of a word leaf with its leading blank; the
/// Escape key abandons the translation here.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_meaning_0{
    "get_eng_meaning_0"};
/// (Word, Context, Related, Form, English): the English of a word leaf, chosen by word class.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_meaning1_0{
    "get_eng_meaning1_0"};
/// (Text, Result): the final spacing of an English sentence.
inline constexpr Native<In<Text>, Out<Text>> write_E_string_0{"write_E_string_0"};
/// (Word, Form, Subject, English, Result): English inflected for Form (plural, object, present,
/// participles, comparison).
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> change_form0_0{"change_form0_0"};
/// (Noun, Verb, English, Past): English in the simple past; Noun is the object's head noun.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> get_past_tense_0{"get_past_tense_0"};
/// (Items): an item of the adverbial list marks past time.
inline constexpr Relation<In<SyntList>> past_tense_0{"past_tense_0"};
/// (Tree): the statement, question or verb phrase speaks of the past.
inline constexpr Relation<In<Synt>> is_past_0{"is_past_0"};
/// (Tree, Past): the structure with its verbs and auxiliaries put into the past.
inline constexpr Relation<In<Synt>, Out<Synt>> change_to_past_0{"change_to_past_0"};
/// (Advs, Verbs, Construction, Subject, Form, Prefix, English): Prefix and the English of a verb
/// group.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_verbs_0{
    "tran_verbs_0"};
/// (Items, Adverb): the word of the last item when it is an adverb, else the empty text.
inline constexpr Relation<In<SyntList>, Out<Text>> get_last_adverb_0{"get_last_adverb_0"};

// Sentences and phrase lists.

/// (Flag, Tree, Prefix, English): Prefix and the English of a sentence-level term.
inline constexpr Relation<In<Int>, In<Synt>, In<Text>, Out<Text>> tran_sentence_0{"tran_sentence_0"};
/// (Adverbial, Prefix, AdverbialEnglish, Result): a fronted adverbial joined to the text so far,
/// with a comma after it where one belongs.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>> app_pre_adv_0{"app_pre_adv_0"};

/// (Items, Acc, English): Acc followed by the English of a list of phrases that the parser did
/// not join into one sentence.
inline constexpr Relation<In<SyntList>, In<Text>, Out<Text>> tran_phrase_list_0{"tran_phrase_list_0"};
/// (Clause, Kind, Subject, Prefix, English): Prefix and the English of a sub_clause, as a noun
/// clause (Kind "noun") or a relative clause on the head noun Subject (Kind "adjective").
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_sub_clause_0{
    "tran_sub_clause_0"};

// Noun phrases and verb phrases.

/// (Phrase, Subject, Verb, Form, Prefix, English): Prefix and the English of one constituent;
/// Subject decides agreement, Verb is the governing word, Form the verb form wanted.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_phrase_0{
    "tran_phrase_0"};
/// (List, Subject, Verb, Form, Prefix, English): Prefix and the English of an np2s or vp2s group.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_phrases_0{
    "tran_phrases_0"};
/// (Flag, HeadEnglish, Attributes, PhraseEnglish, Determiner): " the" or the empty text before a
/// noun phrase; Flag is 1 when an attribute follows the head.
inline constexpr Relation<In<Int>, In<Text>, In<Synt>, In<Text>, Out<Text>> add_determiner_0{
    "add_determiner_0"};
/// (First, Second): the Chinese head nouns of two noun phrases stand in apposition.
inline constexpr Relation<In<Text>, In<Text>> is_appositive_0{"is_appositive_0"};
/// (Item, Comparison, Prefix, English): Prefix and the English of one predicative.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>> tran_predicative_0{"tran_predicative_0"};
/// (Element, List): the first element of List, then the second.
inline constexpr Relation<Out<Synt>, In<SyntList>> first_or_second_0{"first_or_second_0"};

// Attributes and adjective phrases.

/// (Adjs, Kind, HeadWord, HeadEnglish, Tail, English, N1, N2): the attributes of adjs(Items,
/// Modify) placed around the head's English; N1 is 1 when an attribute stands before the head,
/// N2 when one follows it.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>, Out<Int>, Out<Int>>
    tran_adjs_0{"tran_adjs_0"};
/// (Word): Word is a title, such as 先生 or 總統.
inline constexpr Relation<In<Text>> is_title_0{"is_title_0"};
/// (AttrWord, AttrEnglish, HeadWord, Of): " of" when the attribute takes it before its head, else
/// the empty text.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> whether_add_of_0{"whether_add_of_0"};

// Adverbials and adverbs.

/// (Adverbial, Verb, Acc, English): Acc followed by the English of adverbial(Items); Verb is the
/// head verb that the adverbial belongs to.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>> tran_adverbial_0{"tran_adverbial_0"};
/// (Advs, Mode, Word, Acc, English): Acc followed by the English of advs(Items) modifying Word,
/// a word of the class Mode ("verb", "adjective" or the empty text).
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_advs_0{"tran_advs_0"};
/// (Item, Verb, Acc, English): Acc followed by the English of an adv_p phrase governed by Verb.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>> tran_adv_phrase_0{"tran_adv_phrase_0"};
/// (Text, Word, Rest): the leading word of an English text and what follows it.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> frontCtoken_0{"frontCtoken_0"};

}  // namespace talmo::generation
