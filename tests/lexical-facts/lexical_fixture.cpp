/*
 * Turns short texts into engine values, calls relations of module bvek on them and reads results
 * back. Dictionary lines are cut into fields, grouped by word and class, built into nested
 * compounds and handed to assert_word, while answer and holds wrap plain texts and go through the
 * same call. The values live in the machine's working memory and the facts in its fact store, so
 * what one step records is there for later calls in the test.
 */
#include "tests/lexical-facts/lexical_fixture.h"

#include <map>
#include <sstream>

#include "engine/machine/terms.h"

namespace talmo::testing {
namespace {

int class_number(std::string_view name) {
    static const std::map<std::string_view, int> numbers{{"vi", 1},
                                                         {"vt", 2},
                                                         {"noun", 3},
                                                         {"adj", 4},
                                                         {"adv", 5},
                                                         {"conj", 6},
                                                         {"prep", 7},
                                                         {"void", 8},
                                                         {"aux", 9}};
    auto found = numbers.find(name);
    // This check does not stop the function, so the next line must still guard against reading the
    // end iterator; an unknown name yields 0, which no class uses.
    EXPECT_NE(found, numbers.end()) << name;
    return found == numbers.end() ? 0 : found->second;
}

// Empty fields are kept and there is always at least one part: "a\t\tb" gives "a", "", "b", and an
// empty line gives one empty string.
std::vector<std::string> split(std::string_view line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : line) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

struct Line {
    std::string word, class_name, english, context;
};

std::vector<Line> source_lines(std::string_view lines) {
    std::vector<Line> out;
    std::istringstream in{std::string(lines)};
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        std::vector<std::string> fields = split(line, '\t');
        // Pads short lines with empty fields and drops extra ones, so the four reads below stay in
        // range; a line without a context gets an empty one.
        fields.resize(4);
        out.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return out;
}

}  // namespace

// The index of the first relation matching name, module and arity is the number passed to run.
// Arity is the size of args, so output positions need a slot too.
bool LexicalTest::call(std::string_view name, std::vector<Value>& args) {
    const Program& program = machine().program();
    for (std::uint32_t i = 0; i < program.relation_count; ++i) {
        const RelationInfo& relation = program.relations[i];
        if (name != relation.name || std::string_view(relation.module) != "bvek" ||
            relation.arity != args.size())
            continue;
        return machine().run(static_cast<std::int32_t>(i), args);
    }
    // Marks the test as failed, so a misspelt name or wrong argument count cannot pass for a
    // relation that merely fails.
    ADD_FAILURE() << "no relation bvek::" << name << "/" << args.size();
    return false;
}

std::string LexicalTest::answer(std::string_view name, const std::vector<std::string>& inputs) {
    std::vector<Value> args;
    for (const std::string& input : inputs) args.push_back(text(input));
    // Slot for the output; it counts towards the arity and is read back after the call.
    args.push_back(0);
    if (!call(name, args)) return "<fails>";
    return utf8(args.back());
}

bool LexicalTest::holds(std::string_view name, const std::vector<std::string>& inputs) {
    std::vector<Value> args;
    for (const std::string& input : inputs) args.push_back(text(input));
    return call(name, args);
}

// The word field is ignored here, so the caller passes lines of one word. Lines of classes noun,
// vt, noun give two entries, 3 with two meanings and then 2 with one.
Value LexicalTest::classes(std::string_view lines) {
    std::vector<int> order;
    std::map<int, std::vector<Value>> meanings;
    WorkingMemory& memory = machine().memory();
    for (const Line& line : source_lines(lines)) {
        int number = class_number(line.class_name);
        // The map sorts by number, so first appearance is kept apart in order. The test must
        // precede the insertion below, which creates the key.
        if (!meanings.contains(number)) order.push_back(number);
        Value meaning = memory.new_compound(1, 2);
        Value english = text(line.english), context = text(line.context);
        memory.words(meaning)[1] = english;
        memory.words(meaning)[2] = context;
        meanings[number].push_back(meaning);
    }
    std::vector<Value> list;
    for (int number : order) {
        Value meaning_list = build_list(memory, meanings[number]);
        Value entry = memory.new_compound(1, 2);
        memory.words(entry)[1] = static_cast<Value>(number);
        memory.words(entry)[2] = meaning_list;
        list.push_back(entry);
    }
    return build_list(memory, list);
}

// Lines of one word need not be adjacent: they are regrouped as text, which classes parses again,
// and words are asserted in order of first appearance.
void LexicalTest::record(std::string_view lines) {
    std::vector<std::string> words;
    std::map<std::string, std::string> by_word;
    for (const Line& line : source_lines(lines)) {
        if (!by_word.contains(line.word)) words.push_back(line.word);
        by_word[line.word] +=
            line.word + "\t" + line.class_name + "\t" + line.english + "\t" + line.context + "\n";
    }
    for (const std::string& word : words) {
        std::vector<Value> args{text(word), classes(by_word[word]), nil_value};
        // A failure leaves this function only, with the remaining words unrecorded; the calling
        // test goes on.
        ASSERT_TRUE(call("assert_word", args)) << word;
    }
}

Value LexicalTest::senlist(const std::vector<std::string>& items) {
    WorkingMemory& memory = machine().memory();
    auto single = [&](const std::string& word) {
        Value item = memory.new_compound(1, 1);
        Value bytes = text(word);
        memory.words(item)[1] = bytes;
        return item;
    };
    std::vector<Value> list;
    for (const std::string& item : items) {
        std::vector<std::string> alternatives = split(item, '/');
        // An item without "/" becomes a single, alternative 1. "美國/美|國" becomes alternative 2,
        // holding the lists [美國] and [美, 國].
        if (alternatives.size() == 1) {
            list.push_back(single(item));
            continue;
        }
        std::vector<Value> segmentations;
        for (const std::string& alternative : alternatives) {
            std::vector<Value> words;
            for (const std::string& word : split(alternative, '|')) words.push_back(single(word));
            segmentations.push_back(build_list(memory, words));
        }
        Value multilist = build_list(memory, segmentations);
        Value multi = memory.new_compound(2, 1);
        memory.words(multi)[1] = multilist;
        list.push_back(multi);
    }
    return build_list(memory, list);
}

// Pairs keep the given order, and a repeated slot stays as a separate pair.
Value LexicalTest::perl(const std::vector<std::pair<int, std::string>>& slots) {
    WorkingMemory& memory = machine().memory();
    std::vector<Value> list;
    for (const auto& [slot, value] : slots) {
        Value bytes = text(value);
        Value pair = memory.new_compound(1, 2);
        memory.words(pair)[1] = static_cast<Value>(slot);
        memory.words(pair)[2] = bytes;
        list.push_back(pair);
    }
    return build_list(memory, list);
}

void LexicalTest::start_stage() { add_fact(f_save_words, {nil_value}); }

void LexicalTest::add_fact(FactKind kind, const std::vector<Value>& args) {
    // Appending keeps facts in the order they were added, which matters to rules that take the
    // first match.
    machine().facts().add_last(kind, args);
}

std::vector<std::string> LexicalTest::facts_of(FactKind kind, std::string_view word) {
    std::vector<std::string> out;
    // The closing quote is part of the match, so 中 does not also select facts about 中國.
    std::string head = "\"" + std::string(word) + "\"";
    for (const std::string& fact : facts(kind)) {
        std::size_t open = fact.find('(');
        // Only the first argument is compared; a fact with the word in a later position is not
        // returned.
        if (fact.compare(open + 1, head.size(), head) == 0 &&
            (fact.size() == open + 1 + head.size() + 1 || fact[open + 1 + head.size()] == ',' ||
             fact[open + 1 + head.size()] == ')'))
            out.push_back(fact);
    }
    return out;
}

}  // namespace talmo::testing
