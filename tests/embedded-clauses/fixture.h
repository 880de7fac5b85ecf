// The clause rules run over tables of cases (tests/support/rule_table.h).
#pragma once

#include "tests/support/rule_table.h"

namespace talmo {
extern const Program clause_program;
}

namespace talmo::testing {

class ClauseRules : public RuleTable {
protected:
    ClauseRules() : RuleTable(clause_program, "object") {}
};

}  // namespace talmo::testing
