// The command line of every rule generator; the rule sources linked with it define the rules, and
// a small file that each generator's build writes gives its name and says where its list of unwritten
// relations and its sources lie. So this file is compiled once for all the generators.
#include "engine/compiler/compiler.h"

void talmo_define_rules();

namespace talmo::compiler {
extern const char* const generator_name;
extern const char* const generator_unwritten;
extern const char* const generator_root;
}  // namespace talmo::compiler

int main(int argc, char** argv) {
    return talmo::compiler::run_generator(argc,
                                          argv,
                                          talmo::compiler::generator_name,
                                          &talmo_define_rules,
                                          talmo::compiler::generator_unwritten,
                                          talmo::compiler::generator_root);
}
