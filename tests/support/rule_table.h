// Tables of cases for rule programs that run one area's rules over dictionary facts that each
// case sets up, in the frame of stand-in neighbours (the area's frame.cpp, which defines the
// relation answers(Relation, Subject, Role, Verb, Words, Answers)). answers() gives every answer
// of one relation in the order found, each written "Result | the words left" or as the frame
// shows it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/given.h"
#include "tests/support/printed_terms.h"
#include "tests/support/rule_program.h"

namespace talmo::testing {

// One call: its name, the facts, the words, the subject's head and role, every answer in order.
struct Case {
    const char* name;
    std::vector<Given> given;
    std::vector<std::string> words;
    std::vector<std::string> expected;
    std::string subject = "";
    std::optional<std::string> role = {};  // the table's default role when not given
    std::string verb = "";
};

class RuleTable : public RuleProgram {
protected:
    RuleTable(const Program& program, std::string default_role);

    std::vector<std::string> answers(std::string_view relation, const Case& c);
    void check_all(std::string_view relation, std::initializer_list<Case> cases);

private:
    std::string default_role_;
    std::string shown(Value answer);
};

// The same tables for a frame whose relation answers(Words, Answers) takes the words alone and
// gives each answer as sentence1(Tree, phrase_list(the words left)), written "Tree | the words
// left". Only the name, facts, words and answers of a case count here.
class WordsTable : public RuleProgram {
protected:
    explicit WordsTable(const Program& program) : RuleProgram(program) {}

    std::vector<std::string> answers(const Case& c);
    void check_all(std::initializer_list<Case> cases);

private:
    std::string shown(Value answer);
};

// Builders of the expected structures, in the printed form of terms.
std::string verbs(std::string_view verb_word);
std::string copula();
std::string vp0(std::string_view verb_word, std::string_view role, const std::string& advs = "advs([])");
std::string vp1(std::string_view verb_word, std::string_view object, std::string_view role,
                const std::string& advs = "advs([])");

}  // namespace talmo::testing
