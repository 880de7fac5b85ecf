// The relations of the active verb phrases other than tran_phrase_0, in the order they are added.
#include "generation/verb_phrases/verb_phrases.h"
#include "generation/verb_phrases/groups.h"

namespace talmo::generation::bCET2 {

void define_verb_phrases() {
    define_support();
    define_list_operations();
    define_adverb_placement();
    define_active_support();
    define_predicatives();
    define_complex_objects();
    define_double_objects();
}

}  // namespace talmo::generation::bCET2
