// Dictionary facts for tables of cases, in UTF-8: a word of a class with a stand-in meaning, or
// with the meaning given; the feature letters of a word; a few sentence facts.
#pragma once

#include <string>
#include <vector>

#include "tests/support/rule_program.h"

namespace talmo::testing {

inline Given noun(std::string w) { return {f_is_noun, {w, "n"}}; }
inline Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
inline Given adverb_word(std::string w, std::string english = "adv") { return {f_is_adverb, {w, english}}; }
inline Given adjective_word(std::string w) { return {f_is_adjective, {w, "adj"}}; }
inline Given preposition_word(std::string w) { return {f_is_preposition, {w, "p"}}; }
inline Given conjunction_word(std::string w) { return {f_is_conj, {w, "c"}}; }
inline Given auxiliary_word(std::string w) { return {f_is_auxiliary, {w, "aux"}}; }
inline Given void_word(std::string w, std::string english = "void") { return {f_is_void, {w, english}}; }

inline Given noun_meaning(std::string w, std::string english) { return {f_is_noun, {w, english}}; }
inline Given verb_meaning(std::string w, std::string english) { return {f_is_verb, {w, english}}; }
inline Given adverb_meaning(std::string w, std::string english) { return {f_is_adverb, {w, english}}; }
inline Given adjective_meaning(std::string w, std::string english) { return {f_is_adjective, {w, english}}; }

inline Given noun_letters(std::string w, std::string l) { return {f_noun_property0, {w, l}}; }
inline Given verb_letters(std::string w, std::string l) { return {f_vi_property0, {w, l}}; }
inline Given transitive_letters(std::string w, std::string l) { return {f_vt_property0, {w, l}}; }
inline Given adjective_letters(std::string w, std::string l) { return {f_adj_property0, {w, l}}; }
inline Given adverb_letters(std::string w, std::string l) { return {f_adv_property0, {w, l}}; }
inline Given preposition_letters(std::string w, std::string l) { return {f_prep_property0, {w, l}}; }
inline Given conjunction_letters(std::string w, std::string l) { return {f_conj_property0, {w, l}}; }
inline Given transitive(std::string w) { return {f_vt, {w}}; }
inline Given intransitive(std::string w) { return {f_vi, {w}}; }

// The sentence ends with this mark; asked(): it is a question.
inline Given end_mark(std::string m) { return {f_withmark, {m}}; }
inline Given asked() { return end_mark("?"); }
// The analysis is phrase by phrase.
inline Given phrase_parsing() { return {f_ph_parsing_flag, {}}; }

}  // namespace talmo::testing
