#include "tests/adverbials/fixture.h"

#include "tools/common/codepage.h"

namespace talmo::testing {

AdverbialRules::AdverbialRules()
    : heap(memory, nullptr), facts(heap), machine(adverbials_program, heap, facts) {}

Value AdverbialRules::text(std::string_view utf8_text) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8_text);
    EXPECT_TRUE(big5.ok()) << utf8_text;
    return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
}

std::string AdverbialRules::utf8(TypeId type, Value value) {
    return codepage::big5_to_utf8(format_term(heap, type, value));
}

void AdverbialRules::given(const std::vector<Given>& facts_to_add) {
    for (const Given& fact : facts_to_add) {
        const FactKindInfo& info = fact_kind_info(fact.kind);
        ASSERT_EQ(info.arity, fact.args.size()) << info.name;
        std::vector<Value> args;
        for (std::size_t i = 0; i < fact.args.size(); ++i) {
            if (info.args[i] == t_strlist) {
                std::vector<Value> words;
                std::string_view all = fact.args[i];
                while (!all.empty()) {
                    std::size_t bar = all.find('|');
                    words.push_back(text(all.substr(0, bar)));
                    all = bar == std::string_view::npos ? "" : all.substr(bar + 1);
                }
                args.push_back(build_list(memory, words));
            } else {
                args.push_back(text(fact.args[i]));
            }
        }
        facts.add_last(fact.kind, args);
    }
}

void AdverbialRules::given(std::initializer_list<std::vector<Given>> groups) {
    for (const auto& group : groups) given(group);
}

// sentence1(Result, Rest): the result, then " | " and what is left; a phrase_list of words is
// written as the words; eng(T) as T.
std::string AdverbialRules::head(Value value) {
    Value alternative = heap.alternative(value);
    if (alternative == synt::eng) return codepage::big5_to_utf8(heap.text_view(heap.argument(value, 0)));
    if (alternative == synt::phrase_list) return utf8(t_synt_list, heap.argument(value, 0));
    return utf8(t_synt, value);
}

std::string AdverbialRules::rest(Value value) {
    Value alternative = heap.alternative(value);
    if (alternative == synt::sentence1)
        return head(heap.argument(value, 0)) + " | " + rest(heap.argument(value, 1));
    if (alternative == synt::eng) return head(value);
    std::string words;
    for (Value items = heap.argument(value, 0); heap.alternative(items) == alt_cons;
         items = heap.argument(items, 1)) {
        if (!words.empty()) words += " ";
        words += codepage::big5_to_utf8(heap.text_view(heap.argument(heap.argument(items, 0), 0)));
    }
    return words;
}

std::vector<std::string> AdverbialRules::answers(std::string_view relation,
                                                 const std::vector<std::string>& words, std::string_view arg1,
                                                 std::string_view arg2) {
    std::vector<Value> items;
    for (const std::string& word : words) items.push_back(text(word));
    std::vector<Value> args{text(relation), text(arg1), text(arg2), build_list(memory, items), 0};
    std::vector<std::string> out;
    if (!machine.run(machine.find("answers"), args)) {
        ADD_FAILURE() << "answers failed for " << relation;
        return out;
    }
    for (Value list = args[4]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        Value answer = heap.argument(list, 0);
        out.push_back(heap.alternative(answer) == synt::sentence1 ? rest(answer)
                      : heap.alternative(answer) == synt::eng     ? head(answer)
                                                                  : rest(answer));
    }
    return out;
}

std::vector<std::string> AdverbialRules::facts_of(FactKind kind) {
    std::vector<std::string> out;
    const FactKindInfo& info = fact_kind_info(kind);
    FactStore::CursorId cursor = facts.open(kind, 0, {});
    std::vector<Value> args(info.arity);
    while (facts.next(cursor, args, false)) {
        std::string line = std::string(info.name) + "(";
        for (std::uint32_t i = 0; i < info.arity; ++i)
            line += (i > 0 ? "," : "") + utf8(info.args[i], args[i]);
        out.push_back(line + ")");
    }
    facts.close(cursor);
    return out;
}

void AdverbialRules::check(std::string_view relation, const Case& c) {
    SCOPED_TRACE(c.name);
    facts.clear_section(Section::dicdba);
    facts.clear_section(Section::cepwork);
    given(c.given);
    std::uint32_t mark = memory.top();
    EXPECT_EQ(answers(relation, c.words, c.arg1, c.arg2), c.expected);
    memory.set_top(mark);
}

void AdverbialRules::check_all(std::string_view relation, std::initializer_list<Case> cases) {
    for (const Case& c : cases) check(relation, c);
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

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? "," : "") + items[i];
    return out + "]";
}
std::string list(std::initializer_list<std::string> items) { return list(std::vector<std::string>(items)); }

std::string fn(std::string_view role) { return call("function", {q(role)}); }
std::string adverb(std::string_view word) { return call("adverb", {q(word)}); }
std::string advs(std::initializer_list<std::string> items) { return call("advs", {list(items)}); }
std::string bare(std::string_view noun_word, std::string_view role) {
    return call("phrase",
                {call("noun_phrase",
                      {call("adjs", {"[]", call("modify", {q(noun_word)})}), call("noun", {q(noun_word)})}),
                 fn(role)});
}
std::string pobj(const std::string& phrase) {
    return call("np2s", {list({phrase}), fn("Preposition Object")});
}
std::string framed(std::string_view opening, const std::string& object, std::string_view closing) {
    return call("adv_p", {call("preposition", {q(opening)}), object, call("preposition", {q(closing)})});
}
std::string item(std::string_view opening, const std::string& object) { return framed(opening, object, ""); }
std::string verb_item(std::string_view word) { return call("verb", {q(word)}); }
std::string verbs(std::initializer_list<std::string> items, std::string_view head_word) {
    return call("verbs", {list(items), q(head_word)});
}
std::string vp0(const std::string& advs_term, const std::string& verbs_term, std::string_view role) {
    return call("phrase", {call("vp0", {advs_term, verbs_term, "adverbial([])"}), fn(role)});
}
std::string vp1(const std::string& advs_term, const std::string& verbs_term, const std::string& object_np,
                std::string_view role) {
    return call(
        "phrase",
        {call("vp1",
              {advs_term, verbs_term, call("np2s", {list({object_np}), fn("object")}), "adverbial([])"}),
         fn(role)});
}
std::string participle(const std::string& vp, std::string_view role) {
    return call("participle_np", {vp, fn(role)});
}

}  // namespace talmo::testing
