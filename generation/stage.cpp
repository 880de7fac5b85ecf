#include "generation/stage.h"

namespace talmo::generation {

void define_rules() {}

}  // namespace talmo::generation
