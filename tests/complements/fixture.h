// The verb complements and object clauses run over dictionary facts that each case sets up, in the frame of
// frame.cpp. Each answer is written "Result | the words left".
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo {
extern const Program complement_program;
}

namespace talmo::testing {

// A dictionary fact in UTF-8.
struct Given {
    FactKind kind;
    std::vector<std::string> args;
};

inline Given noun(std::string w) { return {f_is_noun, {w, "n"}}; }
inline Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
inline Given adverb_word(std::string w) { return {f_is_adverb, {w, "adv"}}; }
inline Given adjective_word(std::string w) { return {f_is_adjective, {w, "adj"}}; }
inline Given preposition_word(std::string w) { return {f_is_preposition, {w, "p"}}; }
inline Given auxiliary_word(std::string w) { return {f_is_auxiliary, {w, "aux"}}; }
inline Given noun_letters(std::string w, std::string l) { return {f_noun_property0, {w, l}}; }
inline Given asked() { return {f_withmark, {"?"}}; }

inline Given transitive(std::string w) { return {f_vt, {w}}; }
inline Given void_word(std::string w) { return {f_is_void, {w, "void"}}; }
inline Given conjunction_word(std::string w) { return {f_is_conj, {w, "c"}}; }
inline Given verb_letters(std::string w, std::string l) { return {f_vi_property0, {w, l}}; }
inline Given conjunction_letters(std::string w, std::string l) { return {f_conj_property0, {w, l}}; }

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

class ComplementRules : public ::testing::Test {
protected:
    ComplementRules();

    std::vector<std::string> answers(std::string_view relation, const Case& c);
    void check_all(std::string_view relation, std::initializer_list<Case> cases);

    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;

private:
    void given(const std::vector<Given>& facts_to_add);
    Value text(std::string_view utf8);
    std::string shown(Value answer);
};

}  // namespace talmo::testing
