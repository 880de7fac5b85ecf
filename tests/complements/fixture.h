// The verb complements and object clauses run over dictionary facts that each case sets up, in the frame of
// frame.cpp. Each answer is written "Result | the words left".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/given.h"
#include "tests/support/printed_terms.h"
#include "tests/support/rule_program.h"

namespace talmo {
extern const Program complement_program;
}

namespace talmo::testing {

// One call: its name, the facts, the words, the verb with its negation ("" for none), the
// subject's head and the role, every answer in order.
struct Case {
    const char* name;
    std::vector<Given> given;
    std::vector<std::string> words;
    std::vector<std::string> expected;
    std::string verb = "";
    std::string negation = "";
    std::string subject = "";
    std::string role = "predicator";
};

class ComplementRules : public RuleProgram {
protected:
    ComplementRules() : RuleProgram(complement_program) {}

    std::vector<std::string> answers(std::string_view relation, const Case& c);
    void check_all(std::string_view relation, std::initializer_list<Case> cases);

private:
    std::string shown(Value answer);
};

}  // namespace talmo::testing
