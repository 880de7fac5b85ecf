// An engine for tests: its own clock, Escape key and error box, a dictionary written in the
// source form of talmo-dict, and helpers to run relations and read facts in UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/engine.h"
#include "engine/machine/machine.h"
#include "tests/support/test_host.h"

namespace talmo::testing {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // Writes the source lines (UTF-8, tab-separated as talmo-dict reads them) into cedict.ext of
    // a fresh folder and opens it as the main dictionary; user_lines, when given, as cedict0.ext.
    void dictionary(std::string_view lines, std::string_view user_lines = {});

    // BIG5 text in working memory, from UTF-8; and back.
    Value text(std::string_view utf8);
    std::string utf8(Value text);
    Value strlist(const std::vector<std::string>& utf8_items);
    std::vector<std::string> strings(Value strlist);
    // A term printed readably in UTF-8.
    std::string show(TypeId type, Value value);
    // A word list from words between blanks (UTF-8); {在 家|在家} is an ambiguous item with its
    // segmentations.
    Value words(std::string_view written);
    // A fact added last of its kind.
    void add(FactKind kind, std::vector<Value> args) { machine().facts().add_last(kind, args); }

    // Runs the relation of that name and arity; args holds its given values, outputs on success.
    bool run(std::string_view name, std::vector<Value>& args);
    // Every fact of a kind, each printed readably in UTF-8: is_noun("書","book").
    std::vector<std::string> facts(FactKind kind);

    // English for a sentence through the whole engine, as the exported function gives it.
    std::string translate(std::string_view utf8, char mode = 'b');

    Machine& machine() { return engine.machine(); }

    TestHost* host;
    Engine engine;
    std::filesystem::path folder;
};

}  // namespace talmo::testing
