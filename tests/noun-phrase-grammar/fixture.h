// The noun-phrase rules run over tables of cases (tests/support/rule_table.h).
#pragma once

#include "tests/support/rule_table.h"

namespace talmo {
extern const Program noun_phrase_program;
}

namespace talmo::testing {

class NounPhraseRules : public RuleTable {
protected:
    NounPhraseRules() : RuleTable(noun_phrase_program, "object") {}
};

}  // namespace talmo::testing
