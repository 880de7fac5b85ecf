#include "lexical/stage.h"

namespace talmo::lexical {

void define_rules() {}

}  // namespace talmo::lexical
