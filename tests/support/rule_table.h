// Tables of cases for rule programs that run one area's rules over dictionary facts that each
// case sets up, in the frame of stand-in neighbours (the area's frame.cpp, which defines the
// relation answers(Relation, Subject, Role, Verb, Words, Answers)). answers() gives every answer
// of one relation in the order found, each written "Result | the words left" or as the frame
// shows it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

#include <optional>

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
inline Given conjunction_word(std::string w) { return {f_is_conj, {w, "c"}}; }
inline Given noun_letters(std::string w, std::string l) { return {f_noun_property0, {w, l}}; }
inline Given adjective_letters(std::string w, std::string l) { return {f_adj_property0, {w, l}}; }
inline Given adverb_letters(std::string w, std::string l) { return {f_adv_property0, {w, l}}; }
inline Given conjunction_letters(std::string w, std::string l) { return {f_conj_property0, {w, l}}; }
inline Given verb_letters(std::string w, std::string l) { return {f_vi_property0, {w, l}}; }
inline Given phrase_parsing() { return {f_ph_parsing_flag, {}}; }
inline Given verb_meaning(std::string w, std::string english) { return {f_is_verb, {w, english}}; }
inline Given adverb_meaning(std::string w, std::string english) { return {f_is_adverb, {w, english}}; }
inline Given adjective_meaning(std::string w, std::string english) { return {f_is_adjective, {w, english}}; }
inline Given auxiliary_word(std::string w) { return {f_is_auxiliary, {w, "aux"}}; }
inline Given transitive(std::string w) { return {f_vt, {w}}; }
inline Given intransitive(std::string w) { return {f_vi, {w}}; }
inline Given void_word(std::string w, std::string english) { return {f_is_void, {w, english}}; }
inline Given noun_meaning(std::string w, std::string english) { return {f_is_noun, {w, english}}; }
inline Given end_mark(std::string m) { return {f_withmark, {m}}; }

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

class RuleTable : public ::testing::Test {
protected:
    RuleTable(const Program& program, std::string default_role);

    std::vector<std::string> answers(std::string_view relation, const Case& c);
    void check_all(std::string_view relation, std::initializer_list<Case> cases);

    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;

private:
    std::string default_role_;
    void given(const std::vector<Given>& facts_to_add);
    Value text(std::string_view utf8);
    std::string shown(Value answer);
};

// Builders of the expected structures, in the printed form of terms.
std::string q(std::string_view text);
std::string call(std::string_view name, std::initializer_list<std::string> args);
std::string list(std::initializer_list<std::string> items);
std::string fn(std::string_view role);
std::string verbs(std::string_view verb_word);
std::string copula();
std::string vp0(std::string_view verb_word, std::string_view role, const std::string& advs = "advs([])");
std::string vp1(std::string_view verb_word, std::string_view object, std::string_view role,
                const std::string& advs = "advs([])");

}  // namespace talmo::testing
