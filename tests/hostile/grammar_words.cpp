/*
 * Collects the literal texts that compiled rule heads compare with, and separately splits a
 * folder's .dict files into tab-separated fields; the two functions share no state.
 */
#include "tests/hostile/grammar_words.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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
        // Each step skips the opcode and its operands, so that pc lands only on opcodes and an
        // operand is never taken for op_head_end.
        for (std::uint32_t pc = program.rules[r].head; code[pc] != op_head_end;
             pc += 1 + pure_operand_count(code, pc)) {
            if (code[pc] != op_eq_text_literal) continue;
            // The operand carries literal_bit beside the index, which must be cleared before it
            // indexes program.literals.
            const std::uint32_t literal = code[pc + 2] & ~literal_bit;
            if (seen.insert(literal).second) words.push_back(heap.text(program.literals[literal]));
        }
    }
    return words;
}

std::vector<SourceLine> dictionary_source_lines(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".dict") files.push_back(entry.path());
    // directory_iterator gives entries in no specified order.
    std::sort(files.begin(), files.end());
    std::vector<SourceLine> lines;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            SourceLine& source = lines.emplace_back();
            source.file = file.filename().string();
            for (std::size_t start = 0;;) {
                const std::size_t tab = line.find('\t', start);
                // Without a further tab the count is npos, which takes the rest of the line; two
                // tabs in a row give an empty field, so later fields keep their positions.
                source.fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
                if (tab == std::string::npos) break;
                start = tab + 1;
            }
        }
    }
    return lines;
}

}  // namespace talmo
