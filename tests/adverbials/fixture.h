// The adverbial rules run over dictionary facts that each case sets up, in the frame of
// frame.cpp. answers() gives every answer of one relation in the order found, each written
// "Result | the words left", and the builders below write the expected structures.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo {
extern const Program adverbials_program;
}

namespace talmo::testing {

// A dictionary fact in UTF-8; a word-list argument is written as its words joined by "|".
struct Given {
    FactKind kind;
    std::vector<std::string> args;
};

inline Given noun(std::string w) { return {f_is_noun, {w, "n"}}; }
inline Given verb(std::string w) { return {f_is_verb, {w, "v"}}; }
inline Given adverb_word(std::string w, std::string english = "adv") { return {f_is_adverb, {w, english}}; }
inline Given adjective_word(std::string w) { return {f_is_adjective, {w, "adj"}}; }
inline Given preposition_word(std::string w) { return {f_is_preposition, {w, "p"}}; }
inline Given conjunction_word(std::string w) { return {f_is_conj, {w, "c"}}; }
inline Given auxiliary_word(std::string w) { return {f_is_auxiliary, {w, "aux"}}; }
inline Given noun_letters(std::string w, std::string l) { return {f_noun_property0, {w, l}}; }
inline Given adjective_letters(std::string w, std::string l) { return {f_adj_property0, {w, l}}; }
inline Given adverb_letters(std::string w, std::string l) { return {f_adv_property0, {w, l}}; }
inline Given preposition_letters(std::string w, std::string l) { return {f_prep_property0, {w, l}}; }
inline Given conjunction_letters(std::string w, std::string l) { return {f_conj_property0, {w, l}}; }
inline Given transitive_letters(std::string w, std::string l) { return {f_vt_property0, {w, l}}; }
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

class AdverbialRules : public ::testing::Test {
protected:
    AdverbialRules();

    void given(const std::vector<Given>& facts_to_add);
    void given(std::initializer_list<std::vector<Given>> groups);
    std::vector<std::string> answers(std::string_view relation, const std::vector<std::string>& words,
                                     std::string_view arg1 = "", std::string_view arg2 = "");
    // Facts of one kind, each written kind("arg","arg").
    std::vector<std::string> facts_of(FactKind kind);
    // Empties the per-sentence facts, adds the case's, and compares its answers.
    void check(std::string_view relation, const Case& c);
    void check_all(std::string_view relation, std::initializer_list<Case> cases);

    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;

private:
    Value text(std::string_view utf8);
    std::string utf8(TypeId type, Value value);
    std::string head(Value value);
    std::string rest(Value value);
};

// Builders of the expected structures, in the printed form of terms.
std::string q(std::string_view text);
std::string call(std::string_view name, std::initializer_list<std::string> args);
std::string list(std::initializer_list<std::string> items);
std::string list(const std::vector<std::string>& items);
std::string fn(std::string_view role);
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
