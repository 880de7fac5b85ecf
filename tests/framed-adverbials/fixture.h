// The adverbial phrase patterns run over dictionary facts that each case sets up, in the frame of
// frame.cpp. Each answer of get_adv_phs1 is written "Advs | the words left".
#pragma once

#include "tests/support/rule_table.h"

namespace talmo {
extern const Program framed_adverbial_program;
}

namespace talmo::testing {

class FramedAdverbialRules : public WordsTable {
protected:
    FramedAdverbialRules() : WordsTable(framed_adverbial_program) {}
};

}  // namespace talmo::testing
