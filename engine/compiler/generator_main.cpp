// The command line of every rule generator; the rule sources linked with it define the rules.
#include "engine/compiler/compiler.h"

void talmo_define_rules();

int main(int argc, char** argv) {
    return talmo::compiler::run_generator(argc, argv, &talmo_define_rules, TALMO_UNWRITTEN, TALMO_ROOT);
}
