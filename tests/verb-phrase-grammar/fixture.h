// The verb-phrase rules run over tables of cases (tests/support/rule_table.h); their answers are
// written "Result | Verb | the words left" (or "Chain | the words left").
#pragma once

#include "tests/support/rule_table.h"

namespace talmo {
extern const Program verb_phrase_program;
}

namespace talmo::testing {

class VerbPhraseRules : public RuleTable {
protected:
    VerbPhraseRules() : RuleTable(verb_phrase_program, "predicator") {}
};

}  // namespace talmo::testing
