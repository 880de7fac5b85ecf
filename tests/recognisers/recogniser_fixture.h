// A machine over the recognisers' own program, with the word facts of a small lexicon and the
// parser's input written as text: "就 請 [學生 會|學生會]" is two plain words and an ambiguous
// stretch with two segmentations.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::testing {

using Strings = std::vector<std::string>;

// One input and every answer expected of it, in order.
struct Reading {
    const char* words;
    Strings answers;
};

class RecogniserTest : public ::testing::Test {
protected:
    RecogniserTest();

    // One word a line: the word, its class (n vt vi adj adv prep conj aux void), its English with
    // "_" for a blank, and optionally its feature letters: "王 void Wang N".
    void lexicon(std::string_view lines);
    // A fact of dicdba with text arguments, in UTF-8: fact(f_change_adj, {"紅", "色"}).
    void fact(FactKind kind, const std::vector<std::string>& utf8_args);
    void question() { fact(f_withmark, {"?"}); }
    void budget_spent();
    void fallback_running() { fact(f_ph_parsing_flag, {}); }

    Value text(std::string_view utf8);
    Value strlist(const std::vector<std::string>& utf8_items);
    Value words(std::string_view input);
    // Structures are compared in their printed form, Chinese in UTF-8.
    std::string show_synt(Value synt);
    std::string show_words(Value senlist);

    // Runs a relation for its first answer.
    bool run(const char* name, std::vector<Value>& args);
    // Every answer of a gathering relation (Words, Answers), each as "Word | rest"; ∅ stands for
    // the empty word.
    std::vector<std::string> answers(const char* gatherer, std::string_view input);
    std::vector<std::string> answers(const char* gatherer, std::string_view first, std::string_view input);
    // Every rest that a dropper (Words, Rest) gives.
    std::vector<std::string> rests(const char* dropper, std::string_view input);
    // Holds for the words: a test relation of one word list, or of a word and a word list.
    bool holds(const char* test, std::string_view input);
    bool holds(const char* test, std::string_view word, std::string_view input);
    // "read", "none" or "abandoned".
    std::string guarded(const char* recogniser, std::string_view input);
    // Every fact of a kind, readably: is_noun("書","book").
    std::vector<std::string> facts_of(FactKind kind);

    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;

private:
    std::vector<std::string> multilist_answers(Value list, bool with_word);
    Value parse_items(std::string_view& input);
};

}  // namespace talmo::testing
