// A working memory with the smallest constant area, and shorthand for building terms in it.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/terms.h"
#include "engine/machine/working_memory.h"
#include "engine/model/types.h"

namespace talmo::testing {

// Builds terms bottom-up in one working memory, so that a test can print or compare them through
// the heap laid over that same memory. Arguments must come from this fixture, since the values are
// only meaningful together with its memory.
class TermFixture {
public:
    TermFixture() : heap_(memory_, constant_area_header) {}

    WorkingMemory& memory() { return memory_; }
    Heap& heap() { return heap_; }

    Value text(std::string_view bytes) { return memory_.new_text(bytes); }
    Value term(Value alternative, std::initializer_list<Value> args) {
        Value block = memory_.new_compound(alternative, static_cast<int>(args.size()));
        // Word 0 stays as new_compound left it; arguments start at word 1, so two arguments fill
        // words 1 and 2.
        Value* slots = memory_.words(block) + 1;
        for (Value arg : args) *slots++ = arg;
        return block;
    }
    Value list(std::initializer_list<Value> elements) { return build_list(memory_, elements); }
    Value strings(std::initializer_list<std::string_view> texts) {
        std::vector<Value> elements;
        // Each text is allocated before the list that refers to it.
        for (std::string_view t : texts) elements.push_back(text(t));
        return build_list(memory_, elements);
    }
    Value real(double value) { return heap_.new_real(value); }

    // synt shorthand
    Value noun(std::string_view word) { return term(synt::noun, {text(word)}); }
    Value single(std::string_view word) { return term(sen::single, {text(word)}); }

    std::string show(TypeId type, Value value) { return format_term(heap_, type, value); }
    bool equal(TypeId type, Value a, Value b) { return terms_equal(heap_, type, a, b); }

private:
    // Must stay declared before heap_, whose constructor takes it: members are initialised in
    // declaration order.
    WorkingMemory memory_;
    Heap heap_;
};

}  // namespace talmo::testing
