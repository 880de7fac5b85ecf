// A relation's C++ version and its rule group name each other: talmo-rules refuses a known version
// that the group does not name, and a naming that no known version answers to.
#include <gtest/gtest.h>

#include <algorithm>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compiler/compiler.h"
#include "engine/machine/machine.h"
#include "engine/notation/notation.h"

using namespace talmo::notation;

// Two C++ versions for the named relations below; the compiler finds their definitions here.
namespace talmo::natives::global {
bool trimmed(Machine&, Value*, std::uint32_t) { return false; }
bool is_blank_word_quick(Machine&, Value*, std::uint32_t) { return false; }
}  // namespace talmo::natives::global

namespace {

constexpr const char* this_file = "tests/compiler/stand_ins_test.cpp";

inline constexpr Relation<In<Text>, Out<Text>> trimmed{"trimmed"};
inline constexpr Relation<In<Text>> is_blank_word{"is_blank_word"};
inline constexpr Relation<In<Text>, Out<Text>> caller{"caller"};
inline constexpr Relation<In<Text>, Out<Text>> unnamed{"unnamed"};
inline constexpr Relation<In<Text>, Out<Text>> stray{"stray"};
inline constexpr Relation<In<Text>, Out<Text>> wrong_kind{"wrong_kind"};
inline constexpr Relation<In<Text>, Out<Text>> undefined_here{"undefined_here"};
inline constexpr Relation<In<Text>, Out<Text>> rules_changed{"rules_changed"};
inline constexpr Relation<In<Text>> never_written{"never_written"};

int line_of_plain = 0, line_of_stray = 0, line_of_wrong_kind = 0, line_of_undefined = 0,
    line_of_rules_changed = 0, line_of_never_written = 0;

// Most relations here have the rules "plain" and "trimmed"; what differs is what names what.
template <auto& R>
void plain_and_trimmed(Rules<R> rules) {
    auto [Word, Out] = rules.arguments();
    line_of_plain = __LINE__ + 1;
    rules.rule("plain") = {Word == "書", commit, Out == Word};
    rules.rule("trimmed") = {Out == "筆"};
}

// A group of those rules that names a C++ version written in this file; gives the naming's line.
template <auto& R>
int named(StandIn kind, std::source_location where = std::source_location::current()) {
    Rules<R> rules;
    rules.stand_in(kind, this_file, where);
    plain_and_trimmed(rules);
    return static_cast<int>(where.line());
}

void define_rules() {
    named<trimmed>(StandIn::replaces);
    {
        Rules<is_blank_word> rules;
        rules.stand_in(StandIn::answers_first, this_file);
        auto [Word] = rules.arguments();
        rules.rule("blank") = {Word == " "};
    }
    {
        Rules<caller> rules;
        auto [Word, Out] = rules.arguments();
        rules.rule("both") = {is_blank_word(Word), trimmed(Word, Out)};
    }
    // Known, but its group does not say so: refused at its first rule.
    plain_and_trimmed(Rules<unnamed>{});
    line_of_stray = named<stray>(StandIn::replaces);
    line_of_wrong_kind = named<wrong_kind>(StandIn::answers_first);
    line_of_undefined = named<undefined_here>(StandIn::replaces);
    // Its version was written when the relation had one rule more.
    line_of_rules_changed = named<rules_changed>(StandIn::replaces);
    line_of_never_written = __LINE__ + 1;
    stand_in<never_written>(StandIn::replaces, this_file);
}

std::vector<talmo::compiler::KnownStandIn> known_versions() {
    const std::vector<std::string> rules = {"plain", "trimmed"};
    const std::vector<talmo::TypeId> text_to_text = {talmo::t_text, talmo::t_text};
    return {
        {"trimmed", "global", text_to_text, this_file, rules, StandIn::replaces},
        {"is_blank_word", "global", {talmo::t_text}, this_file, {"blank"}, StandIn::answers_first},
        {"unnamed", "global", text_to_text, this_file, rules, StandIn::replaces},
        {"wrong_kind", "global", text_to_text, this_file, rules, StandIn::replaces},
        {"undefined_here", "global", text_to_text, this_file, rules, StandIn::replaces},
        {"rules_changed",
         "global",
         text_to_text,
         this_file,
         {"plain", "trimmed", "otherwise"},
         StandIn::replaces},
    };
}

// The folder that this file's name is given from.
std::string source_root() {
    std::string file = std::source_location::current().file_name();
    return file.substr(0, file.size() - std::string_view(this_file).size());
}

class StandInTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        define_rules();
        known = known_versions();
        options.root = source_root();
        options.stand_ins = &known;
        program = talmo::compiler::compile(Description::current(), options, errors);
        talmo::compiler::Options reference = options;
        reference.reference = true;
        reference_program = talmo::compiler::compile(Description::current(), reference, reference_errors);
    }

    static bool refused(int line, const std::string& relation, const std::string& why) {
        const std::string where =
            std::string(this_file) + ":" + std::to_string(line) + ": relation " + relation + ": ";
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(where) != std::string::npos && error.find(why) != std::string::npos;
        });
    }

    static const talmo::compiler::CompiledRelation* relation(const talmo::compiler::CompiledProgram& compiled,
                                                             const std::string& name) {
        for (const auto& r : compiled.relations)
            if (r.name == name) return &r;
        return nullptr;
    }

    static inline std::vector<talmo::compiler::KnownStandIn> known;
    static inline talmo::compiler::Options options;
    static inline std::vector<std::string> errors, reference_errors;
    static inline talmo::compiler::CompiledProgram program, reference_program;
};

TEST_F(StandInTest, AVersionAndItsNamingThatDisagreeAreRefusedWithTheirPlace) {
    struct Case {
        int line;
        const char* relation;
        const char* why;
    };
    const Case cases[] = {
        {line_of_plain, "unnamed", "their group does not name it"},
        {line_of_stray, "stray", "names a C++ version that is not there"},
        {line_of_wrong_kind, "wrong_kind", "but its version replaces its rules"},
        {line_of_undefined, "undefined_here", "does not define undefined_here"},
        {line_of_rules_changed, "rules_changed", "written for other rules"},
        {line_of_never_written, "never_written", "has no rules"},
    };
    for (const Case& c : cases) EXPECT_TRUE(refused(c.line, c.relation, c.why)) << c.relation;
    EXPECT_EQ(errors.size(), std::size(cases)) << ::testing::PrintToString(errors);
    // The reference build checks the same namings.
    EXPECT_EQ(reference_errors, errors);
}

// A named version stands in outside the reference build; the reference build runs the rules.
TEST_F(StandInTest, ANamedVersionStandsInOutsideTheReferenceBuild) {
    ASSERT_NE(relation(program, "trimmed/native"), nullptr);
    EXPECT_EQ(relation(program, "is_blank_word")->quick_symbol,
              "talmo::natives::global::is_blank_word_quick");
    EXPECT_EQ(relation(reference_program, "trimmed/native"), nullptr);
    EXPECT_EQ(relation(reference_program, "is_blank_word")->quick_symbol, "");
    // A refused naming stands in for nothing.
    EXPECT_EQ(relation(program, "wrong_kind/native"), nullptr);
}

}  // namespace
