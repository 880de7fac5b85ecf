// The whole-sentence patterns run over dictionary facts that each case sets up, in the frame of
// frame.cpp. Each answer of ph_sentence is written "Tree | the words left".
#pragma once

#include "tests/support/rule_table.h"

namespace talmo {
extern const Program sentence_program;
}

namespace talmo::testing {

class SentenceRules : public WordsTable {
protected:
    SentenceRules() : WordsTable(sentence_program) {}
};

}  // namespace talmo::testing
