// Tables of cases for a frame whose relation answers(Relation, Arg1, Arg2, Words, Answers) gives
// every answer of the relation named, in the order found. An answer sentence1(Result,
// phrase_list(Left)) is written "Result | the words left", eng(T) as T, and a phrase_list of
// words as the words.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/rule_program.h"

namespace talmo::testing {

// One call: its name, the facts, the words, every answer in order, and the two extra texts.
struct RelationCase {
    const char* name;
    std::vector<Given> given;
    std::vector<std::string> words;
    std::vector<std::string> expected;
    std::string arg1;
    std::string arg2;
};

class RelationTable : public RuleProgram {
protected:
    using RuleProgram::RuleProgram;

    std::vector<std::string> answers(std::string_view relation, const RelationCase& c);
    // Empties the dictionary facts (and the work facts, unless keep_work_facts), adds the case's,
    // and compares its answers.
    void check(std::string_view relation, const RelationCase& c);
    void check_all(std::string_view relation, std::initializer_list<RelationCase> cases);

    bool keep_work_facts = false;

private:
    std::string shown(Value answer);
};

}  // namespace talmo::testing
