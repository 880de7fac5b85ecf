// The attribute rules, group by group.
#include "generation/attributes/attribute_groups.h"

namespace talmo::generation::bCET1 {

void define_attributes() {
    define_lists();
    define_support();
    define_entry();
    define_ordering();
    define_relative_clauses();
    define_attribute_lists();
    define_of_decision();
    define_single_attributes();
}

}  // namespace talmo::generation::bCET1
