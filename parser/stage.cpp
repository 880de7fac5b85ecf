#include "parser/stage.h"

namespace talmo::parser {

void define_rules() {}

}  // namespace talmo::parser
