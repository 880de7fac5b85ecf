/*
 * Sets up the rules behind the word facts by calling the definition function of each group in
 * turn.
 */
#include "lexical/word_facts/word_facts.h"

#include "lexical/word_facts/groups.h"

namespace talmo::lexical {

void define_word_facts() {
    define_lists();
    define_entries();
    define_templates();
    define_withdrawals();
    define_limits();
    define_inflection();
    define_attributes();
    define_conditions();
}

}  // namespace talmo::lexical
