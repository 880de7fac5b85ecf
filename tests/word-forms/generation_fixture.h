// A machine over the program of the word forms and the generation driver in their frame, with
// helpers to write structures and facts in UTF-8 and to run relations by name.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/platform/platform.h"
#include "tests/support/compound.h"
#include "tools/common/codepage.h"

namespace talmo::testing {

class Keyboard final : public platform::Host {
public:
    platform::TimeOfDay clock_time() override { return {12, 0, 0, 0}; }
    int key_escape_state() override {
        int state = escape;
        escape = 0;
        return state;
    }
    void show_error_box(std::string_view, std::string_view) override {}

    int escape = 0;
};

class GenerationFixture : public ::testing::Test {
protected:
    explicit GenerationFixture(const Program& program)
        : heap(memory, nullptr), facts(heap), machine(program, heap, facts) {
        machine.host = &keyboard;
    }

    Value text(std::string_view utf8) {
        codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
        EXPECT_TRUE(big5.ok()) << utf8;
        return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
    }
    std::string utf8(Value value) { return codepage::big5_to_utf8(heap.text_view(value)); }
    Value node(Value alternative, std::initializer_list<Value> args) {
        return compound_in(memory, alternative, args);
    }
    Value leaf(Value alternative, std::string_view word) { return node(alternative, {text(word)}); }
    Value list(std::initializer_list<Value> items) { return build_list(memory, std::vector<Value>(items)); }
    Value words(std::initializer_list<std::string_view> items) {
        std::vector<Value> values;
        for (std::string_view item : items) values.push_back(text(item));
        return build_list(memory, values);
    }
    std::string show(TypeId type, Value value) {
        return codepage::big5_to_utf8(format_term(heap, type, value));
    }
    // Every fact of a kind, each argument printed and followed by ";".
    std::vector<std::string> facts_of(FactKind kind) {
        std::vector<std::string> out;
        const FactKindInfo& info = fact_kind_info(kind);
        FactStore::CursorId cursor = facts.open(kind, 0, {});
        std::vector<Value> args(info.arity);
        while (facts.next(cursor, args, false)) {
            std::string line;
            for (std::uint32_t i = 0; i < info.arity; ++i) line += show(info.args[i], args[i]) + ";";
            out.push_back(line);
        }
        facts.close(cursor);
        return out;
    }

    // A fact of dicdba or cetwork; texts in UTF-8, a strlist written as words between brackets.
    void fact(FactKind kind, std::vector<Value> args) { facts.add_last(kind, args); }
    void fact(FactKind kind, std::initializer_list<std::string_view> texts) {
        std::vector<Value> args;
        for (std::string_view t : texts) args.push_back(text(t));
        facts.add_last(kind, args);
    }

    // Runs the relation of that name whose arity is that of args; outputs replace their places.
    bool run(std::string_view name, std::vector<Value>& args) {
        const Program& program = machine.program();
        for (std::uint32_t i = 0; i < program.relation_count; ++i) {
            if (name == program.relations[i].name && program.relations[i].arity == args.size()) {
                return machine.run(static_cast<std::int32_t>(i), args);
            }
        }
        ADD_FAILURE() << "no relation " << name << "/" << args.size();
        return false;
    }
    // The text output of a relation whose last argument is a text, or nothing when it fails.
    std::optional<std::string> text_of(std::string_view name, std::vector<Value> inputs) {
        inputs.push_back(0);
        if (!run(name, inputs)) return std::nullopt;
        return utf8(inputs.back());
    }
    bool holds(std::string_view name, std::vector<Value> inputs) { return run(name, inputs); }

    Keyboard keyboard;
    WorkingMemory memory;
    Heap heap;
    FactStore facts;
    Machine machine;
};

}  // namespace talmo::testing
