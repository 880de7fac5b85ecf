/*
 * Carries test data between UTF-8 strings and the machine's terms: texts, facts and word lists are
 * built in working memory, a relation runs on them, and its results are printed back. The machine,
 * the facts and the heap share that one working memory. Facts have to be in the store before the
 * relation that reads them is run.
 */
#include "tests/support/rule_program.h"

#include "tests/support/compound.h"
#include "tools/common/codepage.h"

namespace talmo::testing {

// The heap is built on memory, the facts on the heap and the machine on both, so the members must
// stay declared in that order.
RuleProgram::RuleProgram(const Program& program)
    : heap(memory, nullptr), facts(heap), machine(program, heap, facts) {}

Value RuleProgram::text(std::string_view utf8_text) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8_text);
    EXPECT_TRUE(big5.ok()) << utf8_text;
    // A failed conversion is reported as a test failure but does not stop here; the bytes that
    // came out are still used. Empty text takes the shared constant and allocates nothing.
    return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
}

std::string RuleProgram::show(TypeId type, Value value) {
    return codepage::big5_to_utf8(format_term(heap, type, value));
}

void RuleProgram::given(const std::vector<Given>& facts_to_add) {
    for (const Given& fact : facts_to_add) {
        const FactKindInfo& info = fact_kind_info(fact.kind);
        // A wrong number of arguments ends given at once: this fact and those after it are not
        // added, while the caller carries on.
        ASSERT_EQ(info.arity, fact.args.size()) << info.name;
        std::vector<Value> args;
        for (std::size_t i = 0; i < fact.args.size(); ++i) {
            if (info.args[i] == t_integer) {
                args.push_back(static_cast<Value>(std::stoi(fact.args[i])));
            } else if (info.args[i] == t_strlist) {
                std::vector<Value> list;
                std::string_view all = fact.args[i];
                // "a|b" gives the texts a and b. An empty argument gives an empty list, and a bar
                // at the very end adds no empty word.
                while (!all.empty()) {
                    std::size_t bar = all.find('|');
                    list.push_back(text(all.substr(0, bar)));
                    all = bar == std::string_view::npos ? "" : all.substr(bar + 1);
                }
                args.push_back(build_list(memory, list));
            } else {
                args.push_back(text(fact.args[i]));
            }
        }
        facts.add_last(fact.kind, args);
    }
}

void RuleProgram::fresh(const std::vector<Given>& facts_to_add) {
    facts.clear_section(Section::dicdba);
    facts.clear_section(Section::cepwork);
    given(facts_to_add);
}

Value RuleProgram::word_list(const std::vector<std::string>& words) {
    std::vector<Value> list;
    for (const std::string& word : words) list.push_back(text(word));
    return build_list(memory, list);
}

Value RuleProgram::compound(Value alternative, std::initializer_list<Value> args) {
    return compound_in(memory, alternative, args);
}

Value RuleProgram::single(std::string_view word) { return compound(1, {text(word)}); }

// "他 {在 家|在家} 吃" becomes three items: single 他, an ambiguous item with the lists [在, 家] and [在家],
// and single 吃. A brace opens a group only where an item starts; inside a word it is an ordinary
// character.
Value RuleProgram::words(std::string_view written) {
    std::vector<Value> list;
    std::size_t at = 0;
    while (at < written.size()) {
        if (written[at] == ' ') {
            ++at;
        } else if (written[at] == '{') {
            // The first closing brace ends the group, so groups cannot nest and each needs its own
            // closing brace.
            std::size_t end = written.find('}', at);
            std::string_view inside = written.substr(at + 1, end - at - 1);
            std::vector<Value> alternatives;
            std::size_t from = 0;
            // The body runs before the test for a further bar, which is why {} still yields one
            // alternative, the empty list.
            while (true) {
                std::size_t bar = inside.find('|', from);
                // Without a further bar the count is larger than what remains, and substr then
                // stops at the end of the text.
                alternatives.push_back(words(inside.substr(from, bar - from)));
                if (bar == std::string_view::npos) break;
                from = bar + 1;
            }
            list.push_back(compound(2, {build_list(memory, alternatives)}));
            at = end + 1;
        } else {
            std::size_t end = written.find(' ', at);
            if (end == std::string_view::npos) end = written.size();
            list.push_back(single(written.substr(at, end - at)));
            at = end;
        }
    }
    return build_list(memory, list);
}

std::string RuleProgram::leaf_texts(Value list) {
    std::string out;
    // Each element must have a text as its first argument, since that is read without looking at
    // the element's alternative.
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        if (!out.empty()) out += " ";
        out += codepage::big5_to_utf8(heap.text_view(heap.argument(heap.argument(list, 0), 0)));
    }
    return out;
}

bool RuleProgram::run(std::string_view relation, std::vector<Value>& args) {
    std::int32_t found = machine.find(relation);
    EXPECT_GE(found, 0) << relation;
    // An unknown name fails the test and returns false without reaching the machine.
    return found >= 0 && machine.run(found, args);
}

std::vector<Value> RuleProgram::answers_of(std::vector<Value> args, std::string_view what) {
    std::vector<Value> out;
    if (!machine.run(machine.find("answers"), args)) {
        ADD_FAILURE() << "answers failed" << (what.empty() ? "" : " for ") << what;
        return out;
    }
    // The arguments were taken by value, so the output lands in this copy, and its last element is
    // now the list of answers. The terms returned still live in working memory and hold only until
    // it is reset.
    for (Value list = args.back(); heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        out.push_back(heap.argument(list, 0));
    return out;
}

std::vector<std::string> RuleProgram::fact_arguments(FactKind kind) {
    std::vector<std::string> out;
    const FactKindInfo& info = fact_kind_info(kind);
    FactStore::CursorId cursor = facts.open(kind, 0, {});
    std::vector<Value> args(info.arity);
    // One argument buffer serves every fact, so each line is printed before the next step
    // overwrites it.
    while (facts.next(cursor, args, false)) {
        std::string line;
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (i > 0) line += ",";
            line += show(info.args[i], args[i]);
        }
        out.push_back(line);
    }
    facts.close(cursor);
    return out;
}

std::vector<std::string> RuleProgram::facts_of(FactKind kind) {
    std::vector<std::string> out = fact_arguments(kind);
    for (std::string& line : out) line = std::string(fact_kind_info(kind).name) + "(" + line + ")";
    return out;
}

}  // namespace talmo::testing
