// The first rule of the phrase-by-phrase analysis: words that end the input give no items. The
// other opening rules, greetings, set phrases and frames follow it.
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {

void add_end_of_words(Rules<ph_parsing0_0> rules) {
    auto [Words, Items] = rules.arguments();
    // Nothing left, or only 者 and 的, perhaps closed by 嗎: no items, and no later rule.
    rules.rule("end of the words") = {end_0(Words), commit, Items == nil};
}

}  // namespace talmo::parser::bCEP2
