#include "tests/support/rule_table.h"

#include <utility>

#include "tools/common/codepage.h"

namespace talmo::testing {

RuleTable::RuleTable(const Program& program, std::string default_role)
    : heap(memory, nullptr),
      facts(heap),
      machine(program, heap, facts),
      default_role_(std::move(default_role)) {}

Value RuleTable::text(std::string_view utf8_text) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8_text);
    EXPECT_TRUE(big5.ok()) << utf8_text;
    return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
}

void RuleTable::given(const std::vector<Given>& facts_to_add) {
    for (const Given& fact : facts_to_add) {
        const FactKindInfo& info = fact_kind_info(fact.kind);
        ASSERT_EQ(info.arity, fact.args.size()) << info.name;
        std::vector<Value> args;
        for (const std::string& arg : fact.args) args.push_back(text(arg));
        facts.add_last(fact.kind, args);
    }
}

// sentence1(Result, More) is written "Result | More"; eng(T) as T; a phrase_list of the words
// left as the words, and a chain as its items.
std::string RuleTable::shown(Value answer) {
    Value alternative = heap.alternative(answer);
    if (alternative == synt::sentence1)
        return shown(heap.argument(answer, 0)) + " | " + shown(heap.argument(answer, 1));
    if (alternative == synt::eng) return codepage::big5_to_utf8(heap.text_view(heap.argument(answer, 0)));
    if (alternative == synt::phrase_list) {
        std::string words;
        for (Value items = heap.argument(answer, 0); heap.alternative(items) == alt_cons;
             items = heap.argument(items, 1)) {
            Value item = heap.argument(items, 0);
            if (heap.alternative(item) != synt::noun)
                return codepage::big5_to_utf8(format_term(heap, t_synt_list, heap.argument(answer, 0)));
            if (!words.empty()) words += " ";
            words += codepage::big5_to_utf8(heap.text_view(heap.argument(item, 0)));
        }
        return words;
    }
    return codepage::big5_to_utf8(format_term(heap, t_synt, answer));
}

std::vector<std::string> RuleTable::answers(std::string_view relation, const Case& c) {
    facts.clear_section(Section::dicdba);
    facts.clear_section(Section::cepwork);
    given(c.given);
    std::vector<Value> items;
    for (const std::string& word : c.words) items.push_back(text(word));
    std::vector<Value> args{text(relation),
                            text(c.subject),
                            text(c.role.value_or(default_role_)),
                            text(c.verb),
                            build_list(memory, items),
                            0};
    std::vector<std::string> out;
    if (!machine.run(machine.find("answers"), args)) {
        ADD_FAILURE() << "answers failed for " << relation;
        return out;
    }
    for (Value list = args[5]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        out.push_back(shown(heap.argument(list, 0)));
    return out;
}

void RuleTable::check_all(std::string_view relation, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint32_t mark = memory.top();
        EXPECT_EQ(answers(relation, c), c.expected);
        memory.set_top(mark);
    }
}

std::string q(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string call(std::string_view name, std::initializer_list<std::string> args) {
    std::string out = std::string(name) + "(";
    bool first = true;
    for (const std::string& arg : args) {
        if (!first) out += ",";
        out += arg;
        first = false;
    }
    return out + ")";
}

std::string list(std::initializer_list<std::string> items) {
    std::string out = "[";
    bool first = true;
    for (const std::string& item : items) {
        out += (first ? "" : ",") + item;
        first = false;
    }
    return out + "]";
}

std::string fn(std::string_view role) { return call("function", {q(role)}); }
std::string verbs(std::string_view verb_word) {
    return call("verbs", {list({call("verb", {q(verb_word)})}), q(verb_word)});
}
std::string copula() {
    return call("verbs", {list({call("verb", {q("是")}), call("adverb", {q("")})}), q("是")});
}
std::string vp0(std::string_view verb_word, std::string_view role, const std::string& advs) {
    return call("phrase", {call("vp0", {advs, verbs(verb_word), "adverbial([])"}), fn(role)});
}
std::string vp1(std::string_view verb_word, std::string_view object, std::string_view role,
                const std::string& advs) {
    return call("phrase",
                {call("vp1",
                      {advs,
                       verbs(verb_word),
                       call("np2s", {list({call("noun", {q(object)})}), fn("object")}),
                       "adverbial([])"}),
                 fn(role)});
}

}  // namespace talmo::testing
