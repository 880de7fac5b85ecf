// The English word-form layer: dictionary tests, meaning choice, inflection, the past and the
// English verb group. The global relations are in generation/global_relations.h; these are the
// local ones, in the module of the meaning choice (bCET3) and in that of the past conversion and
// the verb group (bCET0).
#pragma once

#include "generation/driver/lists.h"
#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET3 {

// Feature letters, texts and structures.

/// (Letters, Features): the two texts share a byte.
inline constexpr Relation<In<Text>, In<Text>> meetattr{"meetattr", bCET3};
/// (Items, Last): Items ends with a conjunction that may mean "or" and one item, Last.
inline constexpr Relation<In<SyntList>, Out<Synt>> last_or_n_phrase{"last_or_n_phrase", bCET3};
/// (Verbs, Verb): the head verb recorded in a verbs node.
inline constexpr Relation<In<Synt>, Out<Text>> get_last_verb{"get_last_verb", bCET3};
/// (Text, Subject, Object): the subject-and-object text split at its first "^".
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> get_subject_object{"get_subject_object", bCET3};
/// (Form, NewForm): "adj_clause" becomes the empty form.
inline constexpr Relation<In<Text>, Out<Text>> change_t1{"change_t1", bCET3};
/// (Text, Result): Text without its leading blanks.
inline constexpr Relation<In<Text>, Out<Text>> rid_of_blank{"rid_of_blank", bCET3};
/// (Text, Word, Rest): the first word of an English text, hyphenated compounds whole.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> frontoneword{"frontoneword", bCET3};
/// (Rest, Word, FullWord, FullRest): Word grown by the hyphenated parts at the head of Rest.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> frontonewordrest{"frontonewordrest",
                                                                                     bCET3};
/// (Items): every noun phrase among Items has a title as its noun.
inline constexpr Relation<In<SyntList>> all_title{"all_title", bCET3};
/// (): the sentence speaks of a doorway, an airport, a station or home, or of going home.
inline constexpr Relation<> see_situation{"see_situation", bCET3};

// Irregular forms.

/// (Participle, Base): the irregular past participle of an English verb.
inline constexpr Relation<Out<Text>, In<Text>> irregular_verb2{"irregular_verb2", bCET3};
/// (Form, Base): the irregular past form that serves as past participle.
inline constexpr Relation<Out<Text>, In<Text>> irregular_verb3{"irregular_verb3", bCET3};
/// (Noun, Form, English, Result): a noun meaning marked as the plural.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> irre_noun{"irre_noun", bCET3};
/// (Adjective, Form, English, Result): an adjective meaning marked as the comparative or superlative.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> irre_adj{"irre_adj", bCET3};
/// (Verb, English, Marks): each transitive, then each intransitive meaning of Verb.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> vt_or_vi{"vt_or_vi", bCET3};
/// (Verb, Form, Result): a verb meaning marked as the form asked for.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> irre_verb0{"irre_verb0", bCET3};
/// (Verb, Form, Subject, English, Result): modal verbs, be, have and irregular past participles.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> irre_verb{"irre_verb", bCET3};
/// (Word, Form, Subject, English, Result): the suffix rules on English as one text.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> change_form{"change_form",
                                                                                         bCET3};

// English of the word classes: (Word, Context, Related, Form, English), bare English.

inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_noun{"get_eng_noun",
                                                                                          bCET3};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_verb{"get_eng_verb",
                                                                                          bCET3};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_adverb{"get_eng_adverb",
                                                                                            bCET3};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_adj{"get_eng_adj",
                                                                                         bCET3};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_prep{"get_eng_prep",
                                                                                          bCET3};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_conj{"get_eng_conj",
                                                                                          bCET3};
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> get_eng_aux{"get_eng_aux",
                                                                                         bCET3};

// Words that have no English of the class asked for.

/// (Word, English): Word itself where it holds no Chinese character; else the English of one of
/// its readings in another class; else nothing, where a reading of it has empty English; else that
/// of its characters one after the other; else, when a character has no reading, Word. A
/// user-defined character gives no English of its own.
inline constexpr Relation<In<Text>, Out<Text>> word_in_english{"word_in_english", bCET3};
/// (Word, English): the English that word_in_english gives Word, where it is English: the word
/// itself when it holds no Chinese, else that of one of its readings, else, where it has no
/// reading, that of its characters one after the other. Fails for a word that has none, such as a
/// particle whose readings are all empty (而已 too, whatever its characters say) or a user-defined
/// character.
inline constexpr Relation<In<Text>, Out<Text>> english_for_word{"english_for_word", bCET3};
/// (Word, English): the first reading of Word, class by class, whose English is no Chinese.
inline constexpr Relation<In<Text>, Out<Text>> reading_of_any_class{"reading_of_any_class", bCET3};
/// (Word): Word has a reading whose English is empty, such as a particle's.
inline constexpr Relation<In<Text>> reading_without_english{"reading_without_english", bCET3};
/// (Text, English): the English of the characters of Text, blank-separated; a run of single bytes
/// and a character that no dictionary reads stay as they are; a user-defined one gives nothing.
inline constexpr Relation<In<Text>, Out<Text>> english_of_characters{"english_of_characters", bCET3};
/// (Character, English): the English of the first meaning that the dictionaries give the character,
/// a name syllable (void) last; empty for a user-defined character, which none reads.
inline constexpr Relation<In<Text>, Out<Text>> character_reading{"character_reading", bCET3};
/// (Classes, Void, English): the first meaning's English of the first class whose English is no
/// Chinese, among the void classes (Void 1) or the others (Void 0).
inline constexpr Relation<In<ClassL>, In<Int>, Out<Text>> first_class_english{"first_class_english", bCET3};
/// (Text, Piece, Rest): the first BIG5 character of Text, or the run of single bytes it begins
/// with, and the rest.
inline constexpr Native<In<Text>, Out<Text>, Out<Text>> first_piece{"first_piece", bCET3};

void define_feature_tests();
void define_meaning_choice();
void define_readings();
void define_irregular_tables();
void define_inflection();
void define_nouns_and_verbs();
void define_other_classes();

}  // namespace talmo::generation::bCET3

namespace talmo::generation::bCET0 {

// The past.

/// (Items, Past): an adverbial list with its adverbial clauses in the past.
inline constexpr Relation<In<SyntList>, Out<SyntList>> to_past_list{"to_past_list", bCET0};
/// (Items, Past): the verb phrases of a verb-phrase group in the past.
inline constexpr Relation<In<SyntList>, Out<SyntList>> past_vp_list{"past_vp_list", bCET0};
/// (Phrase, Past): one verb phrase in the past.
inline constexpr Relation<In<Synt>, Out<Synt>> past_vp{"past_vp", bCET0};
/// (Items, Past): the items of a verb group in the past.
inline constexpr Relation<In<SyntList>, Out<SyntList>> past_verbs_list{"past_verbs_list", bCET0};
/// (Items, Past): a verb group before an infinitive object in the past.
inline constexpr Relation<In<SyntList>, Out<SyntList>> past_j_verbs{"past_j_verbs", bCET0};
/// (Items, Past): the statements of a phrase list in the past.
inline constexpr Relation<In<SyntList>, Out<SyntList>> past_sentences{"past_sentences", bCET0};
/// (Subject): the subject counts as plural.
inline constexpr Relation<In<Synt>> is_plural{"is_plural", bCET0};

// The verb group.

/// (Aux, Particle, Construction, AuxOut, Form, FormOut): the aspect auxiliary and the main verb's
/// form.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>, In<Text>, Out<Text>> get_voice{"get_voice",
                                                                                                  bCET0};
/// (Aux, Form, Particle, Construction, AuxOut, FormOut): the perfect of a group without auxiliary.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>, Out<Text>> get_voice1{
    "get_voice1", bCET0};
/// (AdvsE, AuxE, VerbE, Out): the adverbs after a form of be, else before the verb.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, Out<Text>> arrange_advs_meaning{
    "arrange_advs_meaning", bCET0};
/// (AdvsE, Construction, Form, Subject, Verb, AuxE, VerbE, Out): the auxiliary, adverbs and verb
/// of a group in order.
inline constexpr Relation<In<Text>, In<Text>, In<Text>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>>
    change_not{"change_not", bCET0};
/// (Items, Construction, Subject, Form, Text, English): Text and the English of the items after the
/// main verb.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_rest{
    "tran_rest", bCET0};
/// (Group, Subject, Verb, Text, Result): Result is Text.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> add_subject{"add_subject",
                                                                                         bCET0};

void define_past();
void define_past_conversion();
void define_verb_group();

/// (Items, Verb, Form): an adverb of the items before the Verb has a modal for its English (必須
/// "must", 不得不 "have to", 寧願 "would rather"), after which the verb takes the Form: "root", or
/// "present_participle" after "cannot help".
inline constexpr Relation<In<SyntList>, In<Text>, Out<Text>> modal_among{"modal_among", bCET0};
/// (Kept, Verb, Form, AtBe, AtParticiple): the kept adverbs of a passive with 是, before be where a
/// modal among them asks for its form, else after it before the participle.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Synt>, Out<Synt>> kept_adverbs_at_be{
    "kept_adverbs_at_be", bCET0};
/// (Adverbs, Subject, English): the English of the adverbs before a verb, a leading "have" or "be"
/// of a modal adverb (不得不 "have to", 被迫 "be forced to") in the form that the Subject asks for.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>> modal_adverbs_for_subject{
    "modal_adverbs_for_subject", bCET0};
/// (Advs, Verb, Form, FormOut): the form of a finite verb group's first word after the adverbs
/// Advs: the form that a modal among them asks for, else the Form asked for.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>> form_after_adverbs{"form_after_adverbs",
                                                                                      bCET0};
/// (Items): the items hold the adverb 沒 or 沒有, which deny what did not happen.
inline constexpr Relation<In<SyntList>> denial_among{"denial_among", bCET0};
/// (Items, Verb, Subject): a 沒 or 沒有 among the items says no more than not, since the Verb is
/// have, an adverb of the items says how often, a 比 phrase compares, or the Subject (with its
/// object after ^) is a thing that gets or meets with something (這些 土地 沒有 得到 保護).
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>> general_denial{"general_denial", bCET0};

}  // namespace talmo::generation::bCET0
