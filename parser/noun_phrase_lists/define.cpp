// The order in which the relations of the coordinated noun phrases are defined.
#include "parser/noun_phrase_lists/groups.h"

namespace talmo::parser::bCEP7 {

void define_noun_phrase_lists() {
    define_sequences();
    define_list_reader();
    define_sequence_support();
    define_sequence_tests();
    define_separator_tests();
    define_list_continuation();
    define_list_items();
    define_noun_coordination();
    define_postposed_adjectives();
    define_dates_and_quantities();
    define_quoted_lists();
}

}  // namespace talmo::parser::bCEP7
