// Runs relations of the lexical stage over facts recorded from entries written as dictionary
// source lines, and prints the facts back in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/terms.h"
#include "engine/model/fact_kinds.h"
#include "tests/support/engine_fixture.h"

namespace talmo::testing {

class LexicalTest : public EngineFixture {
protected:
    // Runs the lexical stage's relation of that name and arity. Of a relation with two flows,
    // "member" is the flow that produces the argument, "member/in" the one that is given it.
    bool call(std::string_view name, std::vector<Value>& args);

    // The text output of a relation whose last argument is its only output, in UTF-8; "<fails>"
    // when it fails. The inputs are texts in UTF-8.
    std::string answer(std::string_view name, const std::vector<std::string>& inputs);
    // Whether a test on texts holds.
    bool holds(std::string_view name, const std::vector<std::string>& inputs);

    // The class list of one word's lines of dictionary source (WORD, CLASS, ENGLISH, CONTEXT,
    // tab-separated), classes in the order they first appear.
    Value classes(std::string_view lines);
    // Records every word of the lines with its classes, as segmentation does for an entry.
    void record(std::string_view lines);
    // A senlist written with "|" between the words of a position's segmentations and "/" between
    // its segmentations: {"電腦", "公司"} or {"美國/美|國", "人"}.
    Value senlist(const std::vector<std::string>& items);
    Value perl(const std::vector<std::pair<int, std::string>>& slots);

    // The lexical stage's working facts begin with the empty record of trimmed words.
    void start_stage();
    void add_fact(FactKind kind, const std::vector<Value>& args);

    // The facts of a kind that concern the word, printed as the fixture prints them.
    std::vector<std::string> facts_of(FactKind kind, std::string_view word);
};

}  // namespace talmo::testing
