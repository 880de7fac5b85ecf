#include "tests/hostile/grammar_words.h"

#include <unordered_set>

#include "engine/machine/machine.h"

namespace talmo {

std::vector<std::string> head_words(Machine& machine) {
    const Program& program = machine.program();
    const Heap& heap = machine.heap();
    std::vector<std::string> words;
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t r = 0; r < program.rule_count; ++r) {
        const std::uint32_t* code = program.code;
        for (std::uint32_t pc = program.rules[r].head; code[pc] != op_head_end;
             pc += 1 + pure_operand_count(code, pc)) {
            if (code[pc] != op_eq_text_literal) continue;
            const std::uint32_t literal = code[pc + 2] & ~literal_bit;
            if (seen.insert(literal).second) words.push_back(heap.text(program.literals[literal]));
        }
    }
    return words;
}

}  // namespace talmo
