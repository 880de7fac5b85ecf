// Runs the relations of lexical analysis by name on UTF-8 texts and key lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace talmo::testing {

class LexicalFixture : public EngineFixture {
protected:
    using Strings = std::vector<std::string>;

    // The keys of a text; the words of a text's keys, segmented with no word before them.
    Strings keys(std::string_view text);
    // The keys of raw BIG5 bytes, each key as bytes.
    Strings keys_of_bytes(const std::string& bytes);
    Strings words(std::string_view text);
    Strings words_of_bytes(const std::string& bytes);
    // A relation of one given text and one produced text; "<fails>" when it fails.
    std::string text_to_text(std::string_view relation, std::string_view text);
    // change_num with its flag.
    std::string number_english(int flag, std::string_view word);
    // The facts of a kind that mention the word (UTF-8), in order.
    Strings facts_of(FactKind kind, std::string_view word);

    // The working facts that the stage starts with: the word limits rely on them.
    void start_stage_facts();

    static constexpr const char* fails = "<fails>";
};

}  // namespace talmo::testing
