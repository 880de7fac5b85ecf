// Groups of the phrase-by-phrase analysis whose rules are not written yet. Each goes from here
// when its own file defines it.
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {

void add_opening_patterns(Rules<ph_parsing0_0>) {}
void add_frame_patterns(Rules<ph_parsing0_0>) {}
void add_later_sentence_patterns(Rules<ph_parsing0_0>) {}
void add_adverbial_frame_patterns(Rules<ph_parsing0_0>) {}
void add_predicate_patterns(Rules<ph_parsing0_0>) {}

}  // namespace talmo::parser::bCEP2
