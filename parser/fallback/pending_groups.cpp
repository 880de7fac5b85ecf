// Groups of the phrase-by-phrase analysis whose rules are not written yet. Each goes from here
// when its own file defines it.
#include "parser/fallback/fallback.h"

namespace talmo::parser::bCEP2 {}  // namespace talmo::parser::bCEP2
