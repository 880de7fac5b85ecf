// The second set of whole-sentence readings, the continuations that finish a sentence after its
// verb phrase, the parse-progress record, and the small word-list relations around them.
#pragma once

#include "parser/clauses/support.h"
#include "parser/driver/driver.h"
#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/sentences/sentences.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP0 {

using namespace notation;

// The sentence as a whole.

/// (Adverbial, Tree, Words, Rest): a whole sentence after the adverbial already read at its head.
inline constexpr Relation<In<Synt>, Out<Synt>, In<Senlist>, Out<Senlist>> ph_sentence_c{"ph_sentence_c",
                                                                                        bCEP0};
/// (Adverbial, Subject, SubjectHead, Tree, Words, Rest): the rest of a sentence whose subject is a
/// verb phrase used as a noun.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, Out<Synt>, In<Senlist>, Out<Senlist>> ph_sentence_c1{
    "ph_sentence_c1", bCEP0};
/// (Adverbial, Subject, VPs, Tree, Verb, Words, Rest): what the words after a subject and its
/// verb-phrase series make of the sentence; Verb is the series' head verb.
inline constexpr Relation<In<Synt>, In<Synt>, In<Synt>, Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>>
    sentence_c2{"sentence_c2", bCEP0};
/// (Adverbial, VP, Tree, Words, Rest): a sentence whose verb phrase VP stands at its head.
inline constexpr Relation<In<Synt>, In<Synt>, Out<Synt>, In<Senlist>, Out<Senlist>> sentence_c1{"sentence_c1",
                                                                                                bCEP0};
/// (Adjective, Attributes): adjective(A) for each adjective among the attributes, those inside
/// adj_ph items first.
inline constexpr Relation<Out<Synt>, In<SyntList>> search_adj{"search_adj", bCEP0};
/// (Words, Read): the words of a verb phrase after 就, 然後 or 才 without the 了 that closes them
/// (就 睡覺 了, 就 睡覺 了 嗎); any other words unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> without_closing_le{"without_closing_le", bCEP0};
/// (Adverbial, Subject, Predicate, Items, Tree): the sentence of the three, asked as the general
/// question where it ends on a question mark, nothing follows it and a phrase of Predicate opens
/// on 就, 然後 or 才 (吃完 飯 , 就 睡覺), else said, with the items after it.
inline constexpr Relation<In<Synt>, In<Synt>, In<Synt>, In<SyntList>, Out<Synt>> statement_or_question{
    "statement_or_question", bCEP0};
/// (Conj, Words, Rest): a question conjunction taken off the head of a sentence, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_conj{"get_conj", bCEP0};

// Subjects, clause lists and tests on words.

/// (Objects, NewObjects, Verb, Words, Rest): an object clause with the clauses coordinated after it.
inline constexpr Relation<In<Synt>, Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_clauses{"get_clauses",
                                                                                                bCEP0};
/// (Objects, NewObjects, Verb, Words, Rest): one more clause after a coordinating word, else none.
inline constexpr Relation<In<Synt>, Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> get_clauses_c{
    "get_clauses_c", bCEP0};
/// (Adverbial, NewAdverbial, Words, Rest): a leading 雖 or 雖然 taken into the adverbial.
inline constexpr Relation<In<Synt>, Out<Synt>, In<Senlist>, Out<Senlist>> change_adverbial{"change_adverbial",
                                                                                           bCEP0};
/// (Words, Rest): drops a leading adverb 已經, 就, 已 or 並.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_adverb{"rid_of_adverb", bCEP0};
/// (Words, Rest): drops a leading 還是.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_huan_shi{"rid_of_huan_shi", bCEP0};
/// (Words, Rest): without a leading 本 or measure noun, then unchanged.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_ben{"rid_of_ben", bCEP0};
/// (Not, Words, Rest): "not" for a leading 未, 沒 or 沒有, else "".
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> get_not{"get_not", bCEP0};
/// (Word): a title or a personal name.
inline constexpr Relation<In<Text>> is_name{"is_name", bCEP0};
/// (Words): a sentence-head adverbial may end before these words.
inline constexpr Relation<In<Senlist>> adverbialh_end{"adverbialh_end", bCEP0};
/// (Words): the words are not one object noun phrase and nothing more.
inline constexpr Relation<In<Senlist>> check_np{"check_np", bCEP0};
/// (Word): the adjective may stand as the predicative of an it-sentence.
inline constexpr Relation<In<Text>> noun_pre_adj_cons{"noun_pre_adj_cons", bCEP0};
/// (Words): a verb of a participle subject, or an adjective, follows the adverbs.
inline constexpr Relation<In<Senlist>> participle_np_cond{"participle_np_cond", bCEP0};
/// (Words): the sentence opens with a verb phrase that serves as its subject.
inline constexpr Relation<In<Senlist>> participle_prior{"participle_prior", bCEP0};

// Verb-first sentences.

/// (Words): the sentence may open with its verb phrase and leave its subject unsaid.
inline constexpr Relation<In<Senlist>> vp_prior_cond{"vp_prior_cond", bCEP0};
/// (Verb, Rest): Verb at the head does not begin a noun phrase with a relative clause.
inline constexpr Relation<In<Text>, In<Senlist>> vp_prior_cons{"vp_prior_cons", bCEP0};
/// (Items, Words, Rest): zero or one more adverb.
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> advs01{"advs01", bCEP0};
/// (Last, Words, Rest): a closing adverb of letter a as adverbial, or adverbial([]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_last_adverb{"get_last_adverb", bCEP0};

// Sentence adverbials and prefixes.

/// (Words, Pre, Rest): a leading 尚未 蒙 and the words after it.
inline constexpr Relation<In<Senlist>, Out<Senlist>, Out<Senlist>> get_pre_words{"get_pre_words", bCEP0};
/// (Adverbial, Attach, Words, Rest): a that-clause or an infinitive modifying Attach.
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> one_adverbialz{"one_adverbialz",
                                                                                         bCEP0};
/// (Adverbial, Subject, Words, Rest): a passive infinitive after a subject its verb does not
/// take, else adverbial([]).
inline constexpr Relation<Out<Synt>, In<Text>, In<Senlist>, Out<Senlist>> there_advz{"there_advz", bCEP0};
/// (Taken, Words, Rest): prepositional phrases, adverbs and auxiliaries at the head, longest first.
inline constexpr Relation<Out<Senlist>, In<Senlist>, Out<Senlist>> get_adv_or_aux{"get_adv_or_aux", bCEP0};
/// (Adverbial, Inner, Adverbial2, Inner2): a leading place adverbial moved into the verb phrase.
inline constexpr Relation<In<Synt>, In<Synt>, Out<Synt>, Out<Synt>> get_adverbialz{"get_adverbialz", bCEP0};
/// (List, Pre, Post): adverbs that modify an adjective apart from the other items.
inline constexpr Relation<In<SyntList>, Out<SyntList>, Out<SyntList>> handle_advs{"handle_advs", bCEP0};

// The parse-progress record and small list tests.

/// (Parsed, Joiner): conjunction("") before the first recorded piece, comma(",") after.
inline constexpr Relation<In<SyntList>, Out<Synt>> form_conj0{"form_conj0", bCEP0};
/// (List, Item, Out): List without the first element equal to Item.
inline constexpr Relation<In<Senlist>, In<Sen>, Out<Senlist>> delete_{"delete", bCEP0};
/// (Items, Out): a comma in front of a list that is not empty.
inline constexpr Relation<In<SyntList>, Out<SyntList>> whether_add_comma{"whether_add_comma", bCEP0};
/// (Front, Back, Out): Front, a comma and Back; Back alone when Front is empty.
inline constexpr Relation<In<SyntList>, In<SyntList>, Out<SyntList>> app_adverbial{"app_adverbial", bCEP0};
/// (Words): words are left, or the sentence ended with ":".
inline constexpr Relation<In<Senlist>> null_advh_cons{"null_advh_cons", bCEP0};
/// (NP, Role, Head, Words, Rest): a verb phrase used as a noun, or a noun phrase.
inline constexpr Relation<Out<Synt>, In<Text>, Out<Text>, In<Senlist>, Out<Senlist>> participle_or_np{
    "participle_or_np", bCEP0};

// Word droppers and the reshaping of finished phrases.

/// (Words, Rest): drops a leading 吧, or else 的.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_ba{"get_ba", bCEP0};
/// (Words, Rest): drops a leading 嗎.
inline constexpr Relation<In<Senlist>, Out<Senlist>> get_ma{"get_ma", bCEP0};
/// (Words, Rest): drops a leading 地方, 事 or 事情.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_difang{"rid_of_difang", bCEP0};
/// (Words, Rest): drops a leading 啊, 呵 or 呀.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_exclama{"rid_of_exclama", bCEP0};
/// (Words, Rest): drops a leading 點.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dian{"rid_of_dian", bCEP0};
/// (Words): a verb of letter j begins somewhere in the words.
inline constexpr Relation<In<Senlist>> search_j_verb{"search_j_verb", bCEP0};
/// (Verb, Predicator): 願意 takes only a plain verb phrase.
inline constexpr Relation<In<Text>, In<Synt>> want_cons{"want_cons", bCEP0};
/// (Subject, Words, Rest): the subject noun phrases, or eng("I").
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_quesition_subject{"get_quesition_subject",
                                                                                      bCEP0};
/// (Adverbial, Joiner): eng("") after an empty adverbial, else comma(",").
inline constexpr Relation<In<Synt>, Out<Synt>> advh_comma{"advh_comma", bCEP0};
/// (Adverbial, Sentence, Out): the head adverbial joined to a sentence.
inline constexpr Relation<In<Synt>, In<Synt>, Out<Synt>> handle_adverbialh{"handle_adverbialh", bCEP0};
/// (In, Out): a plain verb phrase given an empty object.
inline constexpr Relation<In<Synt>, Out<Synt>> change_vp0{"change_vp0", bCEP0};
/// (In, Out): a bare 喜歡 given the object "it".
inline constexpr Relation<In<Synt>, Out<Synt>> change_vps{"change_vps", bCEP0};
/// (Predicator, Let): the leading "let's" of a request, or "".
inline constexpr Relation<In<Synt>, Out<Text>> whether_add_let{"whether_add_let", bCEP0};

// Sentence-form choice and trimming around splits.

/// (Tree, Subject, Predicator): the question form after "?", else the statement.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>> get_sentence{"get_sentence", bCEP0};
/// (Word): a conjunction, or else a preposition.
inline constexpr Relation<In<Text>> conj_or_prep{"conj_or_prep", bCEP0};
/// (Words, Rest): the tail of a way-asking question: 往 哪兒 走, 怎麼 去.
inline constexpr Relation<In<Senlist>, Out<Senlist>> where_go{"where_go", bCEP0};
/// (Words, Rest): the tail of a distance question: 公里 路, 路程.
inline constexpr Relation<In<Senlist>, Out<Senlist>> duo_shao_rest{"duo_shao_rest", bCEP0};
/// (Words, Rest): 遠 or a distance tail at the end of a question.
inline constexpr Relation<In<Senlist>, Out<Senlist>> ques_adj{"ques_adj", bCEP0};
/// (Words, Rest): drops a leading 到, 去, 往, 離 or 距.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_dao{"rid_of_dao", bCEP0};
/// (Words, Rest): drops a leading 去.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_qu{"rid_of_qu", bCEP0};
/// (Words, Rest): drops a leading 有.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_you{"rid_of_you", bCEP0};
/// (Words, Rest): drops a leading 有, for the readings of quantities.
inline constexpr Relation<In<Senlist>, Out<Senlist>> rid_of_have{"rid_of_have", bCEP0};
/// (Adverb, Words, Rest): adverb(有些) or adverb(有點) at the head, else adverb("").
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> get_youxie{"get_youxie", bCEP0};
/// (Group, Out): the comma between two verb phrases read as "and".
inline constexpr Relation<In<Synt>, Out<Synt>> change_conj{"change_conj", bCEP0};
/// (Verbs): a verb group that a comma may not part from what follows.
inline constexpr Relation<In<Synt>> decomma_cond{"decomma_cond", bCEP0};
/// (Aux, Words, Rest): the auxiliary at the head, else 能 understood.
inline constexpr Relation<Out<Text>, In<Senlist>, Out<Senlist>> whether_aux{"whether_aux", bCEP0};
/// (VP, ClauseSubject, ClausePredicator, Words, Rest): a copula and adjectives with a that-clause.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> get_sprite_vp{
    "get_sprite_vp", bCEP0};
/// (Words): refuses 是 before a noun subject and a transitive verb it takes.
inline constexpr Relation<In<Senlist>> shi_passive_cons{"shi_passive_cons", bCEP0};
/// (Words): refuses 為導 and a lone verb of letter G or 關係.
inline constexpr Relation<In<Senlist>> participle_np_constraint{"participle_np_constraint", bCEP0};
/// (Word): a question word that begins with 哪, or 什麼, 什麼樣的.
inline constexpr Relation<In<Text>> quesition_adj{"quesition_adj", bCEP0};
/// (Items, Words, Rest): a second 對 … 的, group after a comma, else [].
inline constexpr Relation<Out<SyntList>, In<Senlist>, Out<Senlist>> dui_those_c{"dui_those_c", bCEP0};

}  // namespace talmo::parser::bCEP0

// The support rules of the fixed question patterns.
namespace talmo::parser::bCEP7 {

using namespace notation;

/// (Adj): refuses an adjective that is also a noun (but 行), or an adverb of letter a.
inline constexpr Relation<In<Text>> ques_adj_cons{"ques_adj_cons", bCEP7};
/// (Subject, Text): "don't" after a plural subject, else "doesn't".
inline constexpr Relation<In<Synt>, Out<Text>> get_ques_bu{"get_ques_bu", bCEP7};
/// (Subject): two or more subjects, or one plural noun.
inline constexpr Relation<In<Synt>> is_plural{"is_plural", bCEP7};
/// (Noun, Be): "am", "is" or "are" after "where".
inline constexpr Relation<In<Text>, Out<Text>> get_pron_mean{"get_pron_mean", bCEP7};
/// (Letters, Text): one of the letters occurs in the text.
inline constexpr Relation<In<Text>, In<Text>> meetattr{"meetattr", bCEP7};
/// (Adverb, Verbs): 怎麼 asks "why": after 又 or 還, or before a verb group ending in 了.
inline constexpr Relation<In<Text>, In<Synt>> why_cond{"why_cond", bCEP7};
/// (Front, Tail, Whole): Front is Whole up to its suffix Tail.
inline constexpr Relation<Out<SyntList>, In<SyntList>, In<SyntList>> append_front{"append", bCEP7};
/// (Front, Last, Whole): Whole without its last item, which is the plain word Last.
inline constexpr Relation<Out<Senlist>, Out<Text>, In<Senlist>> append_last{"append", bCEP7};

}  // namespace talmo::parser::bCEP7

namespace talmo::parser::bCEP0 {

// The groups of the relations above, registered by the parser stage.
void define_sentence_support();
void define_verb_first();
void define_sentence_prefixes();
void define_progress_record();
void define_word_droppers();
void define_reshaping_and_vetoes();
void define_question_word_tests();
void define_dui_subjects();
void define_participle_subjects();
void define_verb_phrase_first();
void define_sentence_continuations();
void define_sentences_after_head_adverbial();

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP7 {

void define_question_support();

}  // namespace talmo::parser::bCEP7

namespace talmo::parser::bCEP0 {

// The groups of sentence_c2, in the order they are tried.
void add_closing_words_and_clauses(Rules<sentence_c2> rules);
void add_comma_continuations(Rules<sentence_c2> rules);

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP0 {

/// (Advs, Words, Rest): advs([adverb(W)]) for an adverb W at the head, dropped; else advs([]).
inline constexpr Relation<Out<Synt>, In<Senlist>, Out<Senlist>> you_advs{"you_advs", bCEP0};

// One of the adverbial's items is a time clause opened by 在, 當 or " when".
inline Step holds_time_clause(const Term<SyntList>& items) {
    TextVar Conj;
    return all({member1_1(adv(adv_clause(conjunction(Conj), _, _, _, _), _), items),
                in_list(Conj, {"在", " when", "當"})});
}

// 他 當時 正在 吃 飯: "he was eating": "were" and the verb phrase as a participle.
inline Term<Synt> were_in_progress(const Term<Synt>& verb_phrase) {
    return vp2s(
        {phrase(
            vp_pd(advs(nil),
                  verbs({verb("were"), adverb("")}, "were"),
                  {predicative(np2s({participle_np(verb_phrase, function("object"))}, function("object")))},
                  adverbial(nil)),
            function("adv_predicator"))},
        "predicator");
}

// The subject "those" with a clause as its attribute.
inline Term<Synt> those_subject(const Term<Synt>& clause) {
    return np2s({phrase(noun_phrase(adjs({adj_ph(clause, modify("those"))}, modify("those")), noun("those")),
                        function("subject"))},
                function("subject"));
}

// The groups of ph_sentence_c, in the order they are tried.
void add_questions_and_set_openings(Rules<ph_sentence_c> rules);
void add_clefts_and_fixed_frames(Rules<ph_sentence_c> rules);
void add_feelings_and_split_points(Rules<ph_sentence_c> rules);
void add_existentials_and_ordinals(Rules<ph_sentence_c> rules);
void add_special_subjects(Rules<ph_sentence_c> rules);
void add_past_statements_and_names(Rules<ph_sentence_c> rules);
void add_general_sentences(Rules<ph_sentence_c> rules);

}  // namespace talmo::parser::bCEP0

namespace talmo::parser::bCEP7 {

// The groups of pattern_matching_0, in the order they are tried.
void add_fixed_questions(Rules<pattern_matching_0> rules);
void add_place_and_tag_questions(Rules<pattern_matching_0> rules);
void define_question_patterns();

}  // namespace talmo::parser::bCEP7
