// Sentence formation over a small dictionary: the test writes the dictionary's lines in the
// source form of talmo-dict, and the fixture records them as the lexical stage records the facts
// of a word it took. Every word of the list is then recorded as taken by segmentation, except the
// word "#", which therefore cannot be formed: a case can show what a rule does when the words
// after it fail.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"

namespace talmo::testing {

// One case of a table: the dictionary, the words, the words of the single items that come out
// (none when the words cannot be formed), the count, and facts that must be there afterwards.
struct Case {
    const char* name;
    const char* dictionary;
    std::vector<std::string> words;
    std::vector<std::string> items;
    int count;
    std::vector<std::string> facts;
};

class FormationTest : public ::testing::Test {
protected:
    FormationTest();

    // Lines "WORD <tab> CLASS <tab> ENGLISH [<tab> LETTERS]" with the classes of talmo-dict (vi,
    // vt, noun, adj, adv, conj, prep, void, aux). Each line is one meaning: its reading, its
    // transitivity, its feature letters and, for a noun, its meaning record.
    void dictionary(std::string_view lines);
    // Any other fact, its arguments in UTF-8; an integer as digits, a word list as its words
    // joined by "|".
    void fact(FactKind kind, const std::vector<std::string>& args);
    // Empties both sections, as at the start of a sentence.
    void reset();

    struct Formed {
        bool ok = false;
        std::string items;  // the senlist, printed
        int count = 0;
    };
    Formed form(const std::vector<std::string>& words);
    // Forms the case's words over its dictionary from empty sections and checks the outcome.
    void check(const Case& c);
    // Runs a relation of the program by name; args holds its given values, outputs on success.
    bool run(std::string_view name, std::vector<Value>& args);

    // The facts of one kind in their order, printed: is_noun("書","book").
    std::vector<std::string> facts(FactKind kind);
    // Every fact of dicdba and vekwork, printed.
    std::vector<std::string> all_facts();

    Value text(std::string_view utf8);
    Value strlist(const std::vector<std::string>& words);
    std::string show(TypeId type, Value value);

    WorkingMemory memory;
    Heap heap;
    FactStore store;
    Machine machine;
};

// A senlist of single items, printed as the fixture prints the result.
std::string singles(const std::vector<std::string>& words);

}  // namespace talmo::testing
