/*
 * Turns UTF-8 test text into the machine's values, runs one relation and turns its answers back
 * into UTF-8 strings that a test can compare. The lexicon and single facts go into the fact store,
 * and a sentence becomes a word list, which a run takes in an argument vector with a 0 in the
 * place of the output. The run fills that place and the helpers walk the list they find there.
 * Values, facts and machine share one working memory for the whole test, so facts added or
 * recorded by an earlier call are seen by the later ones.
 */
#include "tests/recognisers/recogniser_fixture.h"

#include <sstream>

#include "engine/machine/terms.h"
#include "tools/common/codepage.h"

namespace talmo {
extern const Program recognisers_program;
}

namespace talmo::testing {
namespace {

constexpr Value alt_single = 1;
constexpr Value alt_multi = 2;

// Where the letters or the transitivity kind equals the reading kind, lexicon() adds no such fact:
// that is how a noun gets no transitivity and an auxiliary no letters.
struct ClassFacts {
    const char* name;
    FactKind reading;
    FactKind letters;
    FactKind transitivity;  // f_vt or f_vi for verbs, else the reading again
};

constexpr ClassFacts classes[] = {
    {"n", f_is_noun, f_noun_property0, f_is_noun},
    {"vt", f_is_verb, f_vt_property0, f_vt},
    {"vi", f_is_verb, f_vi_property0, f_vi},
    {"adj", f_is_adjective, f_adj_property0, f_is_adjective},
    {"adv", f_is_adverb, f_adv_property0, f_is_adverb},
    {"prep", f_is_preposition, f_prep_property0, f_is_preposition},
    {"conj", f_is_conj, f_conj_property0, f_is_conj},
    {"aux", f_is_auxiliary, f_is_auxiliary, f_is_auxiliary},
    {"void", f_is_void, f_void_property0, f_is_void},
};

}  // namespace

// The members are built in the order the class declares them: the heap needs the memory, the store
// the heap, and the machine both.
RecogniserTest::RecogniserTest()
    : heap(memory, nullptr), facts(heap), machine(recognisers_program, heap, facts) {}

Value RecogniserTest::text(std::string_view utf8) {
    codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
    EXPECT_TRUE(big5.ok()) << utf8;
    // The check above does not stop the test, so a word that Big5 lacks goes on with whatever
    // bytes the conversion gave.
    return big5.bytes.empty() ? empty_text_value : memory.new_text(big5.bytes);
}

Value RecogniserTest::strlist(const std::vector<std::string>& utf8_items) {
    std::vector<Value> items;
    for (const std::string& item : utf8_items) items.push_back(text(item));
    return build_list(memory, items);
}

void RecogniserTest::fact(FactKind kind, const std::vector<std::string>& utf8_args) {
    std::vector<Value> args;
    for (const std::string& arg : utf8_args) args.push_back(text(arg));
    facts.add_last(kind, args);
}

void RecogniserTest::budget_spent() {
    // A limit is a number and fact() takes texts only, so it is added directly.
    Value limit[] = {0};
    facts.add_last(f_time_limit, limit);
}

void RecogniserTest::lexicon(std::string_view lines) {
    std::istringstream in{std::string(lines)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word, name, english, letters;
        // Lines with fewer than three fields are skipped, among them the blank first and last
        // lines of a raw string.
        if (!(fields >> word >> name >> english)) continue;
        fields >> letters;
        for (char& c : english)
            if (c == '_') c = ' ';
        const ClassFacts* found = nullptr;
        for (const ClassFacts& c : classes)
            if (name == c.name) found = &c;
        // An unknown class ends lexicon() here but not the test, and leaves out the lines below
        // it.
        ASSERT_NE(found, nullptr) << line;
        fact(found->reading, {word, english});
        // "打撈 vt salvage" gives an f_is_verb fact with the English and an f_vt fact with the word
        // alone; feature letters would add a third.
        if (found->transitivity != found->reading) fact(found->transitivity, {word});
        if (!letters.empty() && found->letters != found->reading) fact(found->letters, {word, letters});
    }
}

// Items up to the end, a "|" or a "]"; an item is a word or [alternative|alternative...].
Value RecogniserTest::parse_items(std::string_view& input) {
    // Takes items off the front of input and stops before the end, a bar or a closing bracket,
    // which the caller consumes.
    std::vector<Value> items;
    while (true) {
        while (!input.empty() && input.front() == ' ') input.remove_prefix(1);
        if (input.empty() || input.front() == '|' || input.front() == ']') break;
        if (input.front() == '[') {
            input.remove_prefix(1);
            std::vector<Value> alternatives;
            while (true) {
                // [學生 會|學生會] gives two lists, of two words and of one: the first call stops at the
                // bar, the second at the bracket.
                alternatives.push_back(parse_items(input));
                if (input.empty() || input.front() == ']') break;
                input.remove_prefix(1);  // the "|"
            }
            if (!input.empty()) input.remove_prefix(1);  // the "]"
            Value multi = memory.new_compound(alt_multi, 1);
            // Arguments begin at word 1, which heap.argument(item, 0) reads back. The right side
            // of an assignment is evaluated first, so no pointer from words() is held while the
            // list is built.
            memory.words(multi)[1] = build_list(memory, alternatives);
            items.push_back(multi);
            continue;
        }
        std::size_t end = input.find_first_of(" |]");
        // At the end of the text find_first_of gives npos, and substr takes what is left.
        std::string_view word = input.substr(0, end);
        input.remove_prefix(word.size());
        Value single = memory.new_compound(alt_single, 1);
        Value word_text = text(word);
        memory.words(single)[1] = word_text;
        items.push_back(single);
    }
    return build_list(memory, items);
}

Value RecogniserTest::words(std::string_view input) { return parse_items(input); }

std::string RecogniserTest::show_words(Value list) {
    std::string out;
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        if (!out.empty()) out += ' ';
        Value item = heap.argument(list, 0);
        if (heap.alternative(item) == alt_single) {
            out += codepage::big5_to_utf8(heap.text_view(heap.argument(item, 0)));
            continue;
        }
        out += '[';
        bool first = true;
        for (Value alts = heap.argument(item, 0); heap.alternative(alts) == alt_cons;
             alts = heap.argument(alts, 1)) {
            if (!first) out += '|';
            first = false;
            out += show_words(heap.argument(alts, 0));
        }
        out += ']';
    }
    return out;
}

std::string RecogniserTest::show_synt(Value synt) {
    return codepage::big5_to_utf8(format_term(heap, t_synt, synt));
}

bool RecogniserTest::run(const char* name, std::vector<Value>& args) {
    std::int32_t relation = machine.find(name);
    EXPECT_GE(relation, 0) << name;
    return relation >= 0 && machine.run(relation, args);
}

std::vector<std::string> RecogniserTest::multilist_answers(Value list, bool with_word) {
    std::vector<std::string> out;
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        Value answer = heap.argument(list, 0);
        // A dropper's answer is a word list itself; a gatherer's pairs the word read with the
        // words after it.
        if (!with_word) {
            out.push_back(show_words(answer));
            continue;
        }
        Value first = heap.argument(answer, 0);
        std::string word = codepage::big5_to_utf8(heap.text_view(heap.argument(first, 0)));
        std::string rest = show_words(heap.argument(answer, 1));
        out.push_back((word.empty() ? "∅" : word) + (rest.empty() ? "" : " | " + rest));
    }
    return out;
}

std::vector<std::string> RecogniserTest::answers(const char* gatherer, std::string_view input) {
    std::vector<Value> args{words(input), 0};
    // A gatherer that fails is told apart from one that succeeds without answers, which gives an
    // empty vector.
    if (!run(gatherer, args)) return {"<failed>"};
    return multilist_answers(args[1], true);
}

std::vector<std::string> RecogniserTest::answers(const char* gatherer, std::string_view first,
                                                 std::string_view input) {
    std::vector<Value> args{text(first), words(input), 0};
    if (!run(gatherer, args)) return {"<failed>"};
    return multilist_answers(args[2], true);
}

std::vector<std::string> RecogniserTest::rests(const char* dropper, std::string_view input) {
    std::vector<Value> args{memory.new_text(dropper), words(input), 0};
    if (!run("dropped", args)) return {"<failed>"};
    return multilist_answers(args[2], false);
}

bool RecogniserTest::holds(const char* test, std::string_view input) {
    std::vector<Value> args{words(input)};
    return run(test, args);
}

bool RecogniserTest::holds(const char* test, std::string_view word, std::string_view input) {
    std::vector<Value> args{text(word), words(input)};
    return run(test, args);
}

std::string RecogniserTest::guarded(const char* recogniser, std::string_view input) {
    std::vector<Value> args{memory.new_text(recogniser), words(input), 0};
    if (!run("guarded", args)) return "<failed>";
    return heap.text(args[2]);
}

std::vector<std::string> RecogniserTest::facts_of(FactKind kind) {
    std::vector<std::string> out;
    const FactKindInfo& info = fact_kind_info(kind);
    FactStore::CursorId cursor = facts.open(kind, 0, {});
    std::vector<Value> args(info.arity);
    // next() refills one argument vector, so a fact is printed before the following one is
    // fetched.
    while (facts.next(cursor, args, false)) {
        std::string line = std::string(info.name) + "(";
        for (std::uint32_t i = 0; i < info.arity; ++i) {
            if (i > 0) line += ",";
            line += codepage::big5_to_utf8(format_term(heap, info.args[i], args[i]));
        }
        out.push_back(line + ")");
    }
    facts.close(cursor);
    return out;
}

}  // namespace talmo::testing
