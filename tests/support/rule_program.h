// One area's rules compiled into a program of their own and run on a machine of the test's, over
// dictionary facts that each test sets up. The area's frame.cpp supplies small neighbours and
// usually a relation `answers` that gathers every answer of the relation under test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::testing {

// A fact in UTF-8. An integer argument is written in decimal, a word-list argument as its words
// joined by "|".
struct Given {
    FactKind kind;
    std::vector<std::string> args;
};

class RuleProgram : public ::testing::Test {
protected:
    explicit RuleProgram(const Program& program);

    // BIG5 text in working memory, from UTF-8; "" is the empty text.
    Value text(std::string_view utf8);
    // A term printed readably in UTF-8.
    std::string show(TypeId type, Value value);

    // Adds the facts, each at the end of its kind.
    void given(const std::vector<Given>& facts_to_add);
    // Empties the facts of one sentence (dictionary readings and work facts), then adds these.
    void fresh(const std::vector<Given>& facts_to_add);

    // The words as a list of texts, as a frame's `answers` takes them.
    Value word_list(const std::vector<std::string>& words);
    // "他 {在 家|在家} 吃" as the parser's items: words between blanks; between braces an
    // ambiguous item, its segmentations apart by "|" ({} has one, empty).
    Value words(std::string_view written);
    std::string shown_words(std::string_view written) { return show(t_senlist, words(written)); }
    Value compound(Value alternative, std::initializer_list<Value> args);
    Value single(std::string_view word);
    // A term of one text, such as noun("書").
    Value leaf(Value alternative, std::string_view word) { return compound(alternative, {text(word)}); }
    Value items(std::initializer_list<Value> list) { return build_list(memory, std::vector<Value>(list)); }
    // The texts of a list of leaves such as single(W) or noun(W), joined by blanks.
    std::string leaf_texts(Value list);

    // Runs the relation of that name; args holds its given values, and its outputs on success.
    bool run(std::string_view relation, std::vector<Value>& args);
    // Runs the frame's `answers` on these arguments, the last one its output, and gives the
    // answers it listed; a failure of `answers` is a failure of the test.
    std::vector<Value> answers_of(std::vector<Value> args, std::string_view what = "");

    // Checks each case of a table, c.expected against answers(c), in working memory that is
    // given back after each case.
    template <class Case, class Answers>
    void check_each(std::initializer_list<Case> cases, Answers answers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::uint32_t mark = memory.top();
            EXPECT_EQ(answers(c), c.expected);
            memory.set_top(mark);
        }
    }

    // Every fact of a kind, each written kind(arg,arg); or only its arguments, arg,arg.
    std::vector<std::string> facts_of(FactKind kind);
    std::vector<std::string> fact_arguments(FactKind kind);

    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;
};

}  // namespace talmo::testing
