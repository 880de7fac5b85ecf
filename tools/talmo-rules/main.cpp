// The whole grammar, in the order its groups are tried.
#include "engine/api/relations.h"
#include "generation/stage.h"
#include "lexical/stage.h"
#include "parser/stage.h"

void talmo_define_rules() {
    talmo::api::define_driver();
    talmo::api::define_dictionaries();
    talmo::lexical::define_rules();
    talmo::parser::define_rules();
    talmo::generation::define_rules();
}
