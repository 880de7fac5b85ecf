/*
 * Runs table cases against the rule program: a case's facts replace the previous ones, its words
 * become a list of Big5 texts, and the answers come back as UTF-8 strings for comparison. The
 * cases share one heap, fact store and machine, so facts are cleared before a run and memory is
 * rewound after it.
 */
#include "tests/sentences/fixture.h"

#include "tools/common/codepage.h"

namespace talmo::testing {

SentenceRules::SentenceRules() : heap(memory, nullptr), facts(heap), machine(sentence_program, heap, facts) {}

Value SentenceRules::text(std::string_view utf8_text) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8_text);
    EXPECT_TRUE(big5.ok()) << utf8_text;
    return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
}

void SentenceRules::given(const std::vector<Given>& facts_to_add) {
    for (const Given& fact : facts_to_add) {
        const FactKindInfo& info = fact_kind_info(fact.kind);
        // A wrong argument count returns from this function only: later facts are not added, yet
        // the case still runs, already marked as failed.
        ASSERT_EQ(info.arity, fact.args.size()) << info.name;
        std::vector<Value> args;
        for (const std::string& arg : fact.args) args.push_back(text(arg));
        facts.add_last(fact.kind, args);
    }
}

// sentence1(Tree, phrase_list(Left)) is written "Tree | the words left".
std::string SentenceRules::shown(Value answer) {
    std::string tree = codepage::big5_to_utf8(format_term(heap, t_synt, heap.argument(answer, 0)));
    std::string words;
    // Each cons cell holds an item whose argument 0 is the word's text; with no words left the
    // result still ends in " | ".
    for (Value items = heap.argument(heap.argument(answer, 1), 0); heap.alternative(items) == alt_cons;
         items = heap.argument(items, 1)) {
        if (!words.empty()) words += " ";
        words += codepage::big5_to_utf8(heap.text_view(heap.argument(heap.argument(items, 0), 0)));
    }
    return tree + " | " + words;
}

std::vector<std::string> SentenceRules::answers(const Case& c) {
    facts.clear_section(Section::dicdba);
    facts.clear_section(Section::cepwork);
    given(c.given);
    std::vector<Value> items;
    for (const std::string& word : c.words) items.push_back(text(word));
    // The 0 holds the place of the output, which is read from args[1] after the run.
    std::vector<Value> args{build_list(memory, items), 0};
    std::vector<std::string> out;
    if (!machine.run(machine.find("answers"), args)) {
        ADD_FAILURE() << "answers failed";
        return out;
    }
    for (Value list = args[1]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        out.push_back(shown(heap.argument(list, 0)));
    return out;
}

void SentenceRules::check_all(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers are std::string copies, so they outlast the rewind to this mark.
        std::uint32_t mark = memory.top();
        EXPECT_EQ(answers(c), c.expected);
        memory.set_top(mark);
    }
}

}  // namespace talmo::testing
