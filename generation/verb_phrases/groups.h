// The groups of this folder, in the order define_verb_phrases adds them.
#pragma once

namespace talmo::generation::bCET2 {

void define_support();
void define_adverb_placement();
void define_active_support();
void define_predicatives();
void define_complex_objects();
void define_double_objects();
void define_list_operations();

}  // namespace talmo::generation::bCET2
