// The groups of rules of the noun-phrase relations, in the files that hold them.
#pragma once

#include "generation/driver/lists.h"
#include "generation/noun_phrases/noun_phrases.h"
#include "generation/noun_phrases/phrases.h"
#include "generation/vocabulary.h"

namespace talmo::generation {

void add_clause_constituents(Rules<tran_phrase_0> rules);
void add_noun_phrase_rules(Rules<tran_phrase_0> rules);
void add_participles_and_infinitives(Rules<tran_phrase_0> rules);
void add_passive_phrases(Rules<tran_phrase_0> rules);

void define_determiners();
void define_list_transfer();
void define_apposition();

namespace bCET2 {
void define_number();
void define_attribute_tests();
}  // namespace bCET2

namespace bCET0 {
void define_coordination();
void define_verb_lists();
void define_attribute_movement();
void define_plural_lists();
}  // namespace bCET0

}  // namespace talmo::generation
