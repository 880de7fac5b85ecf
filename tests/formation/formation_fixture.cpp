/*
 * Runs form_sentence on a list of words against a small fact store and compares the outcome with
 * expected text. Dictionary lines and words come in as UTF-8, are turned into BIG5 terms in the
 * test's memory and stored as facts; the machine reads and changes those facts, and results are
 * printed back to UTF-8 for comparison. Facts pile up across calls, so check resets before it
 * loads a case, and a test that loads and forms by itself must reset between runs.
 */
#include "tests/formation/formation_fixture.h"

#include <algorithm>
#include <map>

#include "engine/machine/terms.h"
#include "tools/common/codepage.h"

namespace talmo {
// Without extern, a const at namespace scope would be private to this file. The definition comes
// from the rules the test program is linked with.
extern const Program formation_program;

namespace testing {
namespace {

// Empty fields are kept, and a text that ends in the separator gives a last empty field: "a\n"
// gives "a" and "". An empty text gives one empty field, not none.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> out;
    while (true) {
        std::size_t at = text.find(separator);
        out.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + 1);
    }
}

struct ClassFacts {
    FactKind reading;
    FactKind letters;
    int transitivity;  // 0 none, 1 vi, 2 vt
};

// aux has no letters kind of its own; the void kind only fills the slot, since dictionary stores
// no letters for aux.
const std::map<std::string, ClassFacts, std::less<>> classes = {
    {"vi", {f_is_verb, f_vi_property0, 1}},
    {"vt", {f_is_verb, f_vt_property0, 2}},
    {"noun", {f_is_noun, f_noun_property0, 0}},
    {"adj", {f_is_adjective, f_adj_property0, 0}},
    {"adv", {f_is_adverb, f_adv_property0, 0}},
    {"conj", {f_is_conj, f_conj_property0, 0}},
    {"prep", {f_is_preposition, f_prep_property0, 0}},
    {"void", {f_is_void, f_void_property0, 0}},
    {"aux", {f_is_auxiliary, f_void_property0, 0}},
};

}  // namespace

// Each member is built from earlier ones, so the class must declare them in the order memory,
// heap, store, machine.
FormationTest::FormationTest()
    : heap(memory, nullptr), store(heap), machine(formation_program, heap, store) {}

void FormationTest::dictionary(std::string_view lines) {
    for (const std::string& line : split(lines, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields = split(line, '\t');
        // ASSERT leaves only this function: the caller goes on with the lines stored so far, and
        // the test is marked as failed.
        ASSERT_GE(fields.size(), 3u) << line;
        auto found = classes.find(fields[1]);
        ASSERT_NE(found, classes.end()) << line;
        const std::string& word = fields[0];
        const std::string& english = fields[2];
        std::string letters = fields.size() > 3 ? fields[3] : "";
        const ClassFacts& facts_of_class = found->second;
        fact(facts_of_class.reading, {word, english});
        if (facts_of_class.transitivity == 1) fact(f_vi, {word});
        if (facts_of_class.transitivity == 2) fact(f_vt, {word});
        // Nouns get a full record too. Its last argument is a list, so the empty string there
        // becomes [].
        if (fields[1] == "noun") fact(f_noun_property, {word, english, letters, "", "", "", "", ""});
        if (!letters.empty() && fields[1] != "aux") fact(facts_of_class.letters, {word, letters});
    }
}

void FormationTest::fact(FactKind kind, const std::vector<std::string>& args) {
    const FactKindInfo& info = fact_kind_info(kind);
    ASSERT_EQ(info.arity, args.size()) << info.name;
    std::vector<Value> values;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An empty argument must be caught before split, which would give a list holding one empty
        // word.
        if (info.args[i] == t_strlist) {
            values.push_back(strlist(args[i].empty() ? std::vector<std::string>{} : split(args[i], '|')));
        } else if (info.args[i] == t_integer) {
            values.push_back(static_cast<Value>(std::stoi(args[i])));
        } else {
            values.push_back(text(args[i]));
        }
    }
    store.add_last(kind, values);
}

void FormationTest::reset() {
    store.clear_section(Section::dicdba);
    store.clear_section(Section::vekwork);
}

FormationTest::Formed FormationTest::form(const std::vector<std::string>& words) {
    fact(f_save_words, {""});
    for (const std::string& word : words) {
        if (word != "#") fact(f_is_word, {word, "0"});
    }
    // The first and third slots are placeholders that the run fills with the count and the items;
    // they are read only if it succeeds.
    std::vector<Value> args{0, strlist(words), 0};
    Formed formed;
    formed.ok = run("form_sentence", args);
    if (formed.ok) {
        formed.items = show(t_senlist, args[2]);
        formed.count = static_cast<int>(args[0]);
    }
    return formed;
}

void FormationTest::check(const Case& c) {
    SCOPED_TRACE(c.name);
    reset();
    dictionary(c.dictionary);
    Formed formed = form(c.words);
    // A case with no expected items is one where the call must fail.
    EXPECT_EQ(formed.ok, !c.items.empty());
    if (formed.ok && !c.items.empty()) {
        EXPECT_EQ(formed.items, singles(c.items));
        EXPECT_EQ(formed.count, c.count);
    }
    std::vector<std::string> present = all_facts();
    for (const std::string& expected : c.facts) {
        EXPECT_NE(std::find(present.begin(), present.end(), expected), present.end())
            << "missing " << expected;
    }
}

bool FormationTest::run(std::string_view name, std::vector<Value>& args) {
    std::int32_t relation = machine.find(name);
    EXPECT_GE(relation, 0) << name;
    // EXPECT does not return, so a relation that was not found must be kept from the machine here.
    return relation >= 0 && machine.run(relation, args);
}

std::vector<std::string> FormationTest::facts(FactKind kind) {
    const FactKindInfo& info = fact_kind_info(kind);
    std::vector<std::string> out;
    FactStore::CursorId cursor = store.open(kind, 0, {});
    std::vector<Value> args(info.arity);
    while (store.next(cursor, args, false)) {
        std::string line = std::string(info.name) + "(";
        for (std::uint32_t i = 0; i < info.arity; ++i)
            line += (i > 0 ? "," : "") + show(info.args[i], args[i]);
        out.push_back(line + ")");
    }
    store.close(cursor);
    return out;
}

std::vector<std::string> FormationTest::all_facts() {
    std::vector<std::string> out;
    for (int kind = 0; kind < fact_kind_count; ++kind) {
        const FactKindInfo& info = fact_kind_info(static_cast<FactKind>(kind));
        // The same two sections that reset clears.
        if (info.section != Section::dicdba && info.section != Section::vekwork) continue;
        std::vector<std::string> more = facts(static_cast<FactKind>(kind));
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

Value FormationTest::text(std::string_view utf8) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
    EXPECT_TRUE(big5.ok()) << utf8;
    return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
}

Value FormationTest::strlist(const std::vector<std::string>& words) {
    std::vector<Value> items;
    for (const std::string& word : words) items.push_back(text(word));
    return build_list(memory, items);
}

std::string FormationTest::show(TypeId type, Value value) {
    return codepage::big5_to_utf8(format_term(heap, type, value));
}

std::string singles(const std::vector<std::string>& words) {
    std::string out = "[";
    for (const std::string& word : words) {
        if (out.size() > 1) out += ",";
        out += "single(\"";
        for (char byte : word) {
            // The output has to match format_term's quoting. Going byte by byte is sound in UTF-8,
            // where no byte of a longer character equals a quote or backslash.
            if (byte == '"' || byte == '\\') out += '\\';
            out += byte;
        }
        out += "\")";
    }
    return out + "]";
}

}  // namespace testing
}  // namespace talmo
