// The phrase-by-phrase fallback analysis: patterns that read the words piece by piece into the
// items of a phrase list, down to one word at a time.
#pragma once

#include "parser/global_relations.h"
#include "parser/modules.h"
#include "parser/vocabulary.h"

namespace talmo::parser::bCEP2 {

/// (Words): a verb phrase can begin the words; consumes nothing.
inline constexpr Relation<In<Senlist>> vp_begin{"vp_begin", bCEP2};
/// (Item, Subject, Words, Rest): a sentence pattern whose subject is the verb-phrase list
/// Subject; the last pattern gives Subject itself with the words unchanged.
inline constexpr Relation<Out<Synt>, In<Synt>, In<Senlist>, Out<Senlist>> ph_parsing0_c1{"ph_parsing0_c1",
                                                                                         bCEP2};
/// (Link, Word, Adverb): the link word of a distance in time, "to that" or "from that".
inline constexpr Relation<Out<Text>, In<Text>, In<Text>> form_time_conj{"form_time_conj", bCEP2};

// The groups of ph_parsing0_0, in the order they are tried.
// The first rule: words that end the input give no items.
void add_end_of_words(Rules<ph_parsing0_0> rules);
// Greetings, set phrases, question tags, requests, openers and the first question frames.
void add_opening_patterns(Rules<ph_parsing0_0> rules);
// Impersonal and existential rewritings, relative subjects, ranges, time, place, copula,
// purpose, manner and degree frames.
void add_frame_patterns(Rules<ph_parsing0_0> rules);
// The later sentence patterns that follow the frames.
void add_later_sentence_patterns(Rules<ph_parsing0_0> rules);
// Adverbial frames, existence, quantities, ranges, comparisons, time, condition and topic frames.
void add_adverbial_frame_patterns(Rules<ph_parsing0_0> rules);
// Evaluations, comparisons, existentials, copula and cleft sentences, which-questions,
// prepositional frames, adjective predicatives and the comma split.
void add_predicate_patterns(Rules<ph_parsing0_0> rules);
void define_form_time_conj();

// The last patterns of ph_parsing0_0: a few sentence patterns, then ever smaller pieces, and
// finally one word.
void add_last_patterns(Rules<ph_parsing0_0> rules);

// The groups of ph_parsing0_0 in the order they are tried.
void define_ph_parsing0();

}  // namespace talmo::parser::bCEP2
