#include "lexical/stage.h"

#include "lexical/segmentation/segmentation.h"

namespace talmo::lexical {

void define_rules() { define_segmentation(); }

}  // namespace talmo::lexical
