// The adverbial rules run over dictionary facts that each case sets up, in the frame of
// frame.cpp. answers() gives every answer of one relation in the order found, each written
// "Result | the words left", and the builders below write the expected structures.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/given.h"
#include "tests/support/printed_terms.h"
#include "tests/support/rule_program.h"

namespace talmo {
extern const Program adverbials_program;
}

namespace talmo::testing {

// A closing preposition such as 上: it has the letter d.
inline std::vector<Given> closing(std::string w) {
    return {preposition_word(w), preposition_letters(w, "d")};
}

// One call: the relation's name as `answers` knows it, its words, two extra texts, and every
// answer expected in order.
struct Case {
    const char* name;
    std::vector<Given> given;
    std::vector<std::string> words;
    std::vector<std::string> expected;
    std::string arg1 = "";
    std::string arg2 = "";
};

class AdverbialRules : public RuleProgram {
protected:
    AdverbialRules() : RuleProgram(adverbials_program) {}

    using RuleProgram::given;
    void given(std::initializer_list<std::vector<Given>> groups);
    std::vector<std::string> answers(std::string_view relation, const std::vector<std::string>& words,
                                     std::string_view arg1 = "", std::string_view arg2 = "");
    // Empties the per-sentence facts, adds the case's, and compares its answers.
    void check(std::string_view relation, const Case& c);
    void check_all(std::string_view relation, std::initializer_list<Case> cases);

private:
    std::string head(Value value);
    std::string rest(Value value);
};

// Builders of the expected structures, in the printed form of terms.
std::string adverb(std::string_view word);
std::string advs(std::initializer_list<std::string> items);
std::string bare(std::string_view noun_word, std::string_view role);
std::string pobj(const std::string& phrase);
std::string framed(std::string_view opening, const std::string& object, std::string_view closing);
std::string item(std::string_view opening, const std::string& object);
std::string verbs(std::initializer_list<std::string> items, std::string_view head);
std::string verb_item(std::string_view word);
std::string vp0(const std::string& advs_term, const std::string& verbs_term, std::string_view role);
std::string vp1(const std::string& advs_term, const std::string& verbs_term, const std::string& object_np,
                std::string_view role);
std::string participle(const std::string& vp, std::string_view role);

}  // namespace talmo::testing
