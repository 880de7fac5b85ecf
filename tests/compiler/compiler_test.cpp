// Every refusal of talmo-rules names file, line, relation and rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/compiler/compiler.h"
#include "engine/machine/program.h"
#include "engine/notation/builtins.h"
#include "engine/notation/notation.h"

using namespace talmo::notation;

namespace {

inline constexpr Relation<In<Text>, In<Text>, Out<Text>> np_reader{"np_reader"};
inline constexpr Relation<In<Text>, Out<Text>> swapped{"swapped"};
inline constexpr Relation<In<Text>, Out<Text>> unset{"unset"};
inline constexpr Relation<In<Text>, Out<Text>> refuses{"refuses"};
inline constexpr Relation<In<Text>> lonely{"lonely"};
// This relation gets no rules, but its name is put in options.unwritten, so a call to it is
// accepted.
inline constexpr Relation<In<Text>> unwritten_callee{"unwritten_callee"};
// This one gets no rules either and is not listed as unwritten, so the call in calls_missing is
// refused.
inline constexpr Relation<In<Text>> missing_callee{"missing_callee"};
inline constexpr Relation<In<Text>> calls_missing{"calls_missing"};
inline constexpr Relation<In<Text>> calls_unwritten{"calls_unwritten"};
inline constexpr Relation<Out<Text>> emoji{"emoji"};
inline constexpr Relation<In<Senlist>, Out<Text>> same_word_twice{"same_word_twice"};
inline constexpr Relation<In<Text>, In<Strlist>> one_of{"one_of"};
inline constexpr Relation<In<Text>> is_colour{"is_colour"};
inline constexpr Relation<In<Text>> is_pen{"is_pen"};
inline constexpr Relation<In<Text>> layout_top{"layout_top"};
inline constexpr Relation<In<Text>> layout_b{"layout_b"};
inline constexpr Relation<In<Text>> layout_c{"layout_c"};
inline constexpr Relation<In<Text>> layout_d{"layout_d"};
inline constexpr Relation<In<Text>> layout_e{"layout_e"};
inline constexpr Relation<In<Text>> helper_steps{"helper_steps"};

// These are set while the rules are being defined and read later by the tests, so they hold 0
// until define_faulty_rules has run.
int line_of_swapped = 0, line_of_unset = 0, line_of_lonely = 0, line_of_missing = 0, line_of_emoji = 0;

void define_membership() {
    {
        // Membership written as a recursion over the list. An empty list matches neither rule, so
        // a word that is not found makes the relation fail.
        Rules<one_of> rules;
        auto [Word, Words] = rules.arguments();
        StrlistVar Tail;
        // The commit stops the search at the first match, so a word that stands twice in the list
        // is found once.
        rules.rule("the first element") = {Words == cons(Word, _), commit};
        rules.rule("a later element") = {Words == cons(_, Tail), one_of(Word, Tail)};
    }
    {
        Rules<is_colour> rules;
        auto [Word] = rules.arguments();
        // The list is a constant, which lets the compiler put a built-in lookup in place of this
        // call.
        rules.rule("a colour") = {one_of(Word, {"red", "green"})};
    }
    {
        Rules<is_pen> rules;
        auto [Word] = rules.arguments();
        // Here the lookup is called by its own name, so even the reference build uses in_list and
        // no call of one_of.
        rules.rule("a pen") = {in_list(Word, {"筆"})};
    }
}

// layout_top calls layout_c and then layout_b; layout_c calls layout_d, layout_b calls layout_e.
void define_layout() {
    {
        Rules<layout_top> rules;
        auto [Word] = rules.arguments();
        // The order of these two calls is what puts the code of layout_c before that of layout_b;
        // the layout test depends on it.
        rules.rule("both") = {Word != "", layout_c(Word), layout_b(Word)};
        // With this second rule the relation's code spans two rules, so the test has to step over
        // both to find where it ends.
        rules.rule("neither") = {Word == ""};
    }
    {
        Rules<layout_c> rules;
        auto [Word] = rules.arguments();
        rules.rule("to d") = {Word != "的", layout_d(Word)};
    }
    {
        Rules<layout_b> rules;
        auto [Word] = rules.arguments();
        rules.rule("to e") = {Word != "了", layout_e(Word)};
    }
    {
        Rules<layout_d> rules;
        auto [Word] = rules.arguments();
        rules.rule("d") = {Word != "書"};
    }
    {
        Rules<layout_e> rules;
        auto [Word] = rules.arguments();
        rules.rule("e") = {Word != "筆"};
    }
}

// Sound groups stand among the refused ones. The refused rules give six messages in all: one each
// for swapped, unset, calls_missing and emoji, and two for lonely. A rule added here that is
// refused changes that count.
void define_faulty_rules() {
    define_membership();
    {
        Rules<helper_steps> rules;
        auto [Word] = rules.arguments();
        // The two rules hold the same steps in opposite order, so only the leading step can
        // account for a difference in their heads.
        rules.rule("a test first") = {all({Word != "書", is_pen(Word)})};
        rules.rule("a call first") = {all({is_pen(Word), Word != "書"})};
    }
    {
        Rules<np_reader> rules;
        auto [Role, Head, Out] = rules.arguments();
        rules.rule("reads") = {Out == Role, Head != ""};
    }
    {
        Rules<swapped> rules;
        auto [Word, English] = rules.arguments();
        // Role gets its value only in the last step of the rule, after np_reader has already asked
        // for it as an input.
        TextVar Role;
        // The head is not yet known when it is given as the role.
        line_of_swapped = __LINE__ + 1;
        rules.rule("arguments swapped") = {np_reader(Role, Word, English), Role == "subject"};
    }
    {
        Rules<unset> rules;
        auto [Word, English] = rules.arguments();
        // The rule has to stay on the very next line, with nothing put between, or the recorded
        // number no longer matches the one in the message.
        line_of_unset = __LINE__ + 1;
        rules.rule("forgets its output") = {Word == "書"};
        // English is not set here either, but the rule ends in fail, so no caller can ever see the
        // unset output.
        rules.rule("can never succeed, so nothing is owed") = {Word == "筆", fail};
    }
    {
        Rules<refuses> rules;
        auto [Word, English] = rules.arguments();
        // For "的" the commit shuts out the next rule and fail then ends the relation without an
        // answer. Other words pass on to the rule below, so "書" gives "書". English may stay unset
        // here because the rule cannot succeed.
        rules.rule("refuse") = {Word == "的", commit, fail};
        rules.rule("answer") = {English == Word};
    }
    {
        Rules<lonely> rules;
        auto [Word] = rules.arguments();
        TextVar Once;
        // Word also appears once in the rule, but it is an argument. Once is a local variable that
        // is read without ever being given a value, which earns a second message.
        line_of_lonely = __LINE__ + 1;
        rules.rule("a variable used once") = {Word != "", Once != ""};
    }
    {
        Rules<calls_missing> rules;
        auto [Word] = rules.arguments();
        line_of_missing = __LINE__ + 1;
        rules.rule("calls a relation without rules") = {missing_callee(Word)};
    }
    {
        Rules<calls_unwritten> rules;
        auto [Word] = rules.arguments();
        // The compiler accepts this only because SetUpTestSuite lists the callee's name.
        rules.rule("calls a relation listed as unwritten") = {unwritten_callee(Word)};
    }
    {
        Rules<emoji> rules;
        auto [English] = rules.arguments();
        line_of_emoji = __LINE__ + 1;
        rules.rule("a literal BIG5 cannot hold") = {English == "😀"};
    }
    {
        Rules<same_word_twice> rules;
        auto [Words, Word] = rules.arguments();
        // Both places must hold the same word: two equal singles at the front give that word as
        // the output, while two different ones fail. The pattern itself sets the output, so no
        // further step is needed.
        rules.rule("a variable twice in one pattern") = {Words ==
                                                         list<Senlist>({single(Word), single(Word)}, _)};
    }
}

class CompilerTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the groups are defined once and the tests share one
    // result. The rules have to be defined before Description::current() is compiled.
    static void SetUpTestSuite() {
        define_layout();
        define_faulty_rules();
        talmo::compiler::Options options;
        options.unwritten = {"unwritten_callee"};
        // The compile gives back a program even though it also fills errors, and the later tests
        // read the code of the accepted rules from it.
        program = talmo::compiler::compile(Description::current(), options, errors);
    }

    static bool refused(int line, const std::string& relation, const std::string& rule,
                        const std::string& why) {
        std::string where =
            ":" + std::to_string(line) + ": relation " + relation + ", rule \"" + rule + "\": ";
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(where) != std::string::npos && error.find(why) != std::string::npos &&
                   error.find("compiler_test.cpp") != std::string::npos;
        });
    }

    static inline std::vector<std::string> errors;
    static inline talmo::compiler::CompiledProgram program;
};

TEST_F(CompilerTest, EveryFaultIsRefusedWithItsPlace) {
    // Arguments are counted from 1 across inputs and outputs together: Role is input 1 of
    // np_reader, and English, the second argument of unset, is output 2.
    EXPECT_TRUE(
        refused(line_of_swapped, "swapped", "arguments swapped", "input 1 of np_reader is not yet known"));
    EXPECT_TRUE(refused(line_of_unset, "unset", "forgets its output", "output 2 is left unset"));
    EXPECT_TRUE(refused(line_of_lonely, "lonely", "a variable used once", "used only once"));
    EXPECT_TRUE(refused(line_of_missing,
                        "calls_missing",
                        "calls a relation without rules",
                        "calls missing_callee, which has no rules"));
    EXPECT_TRUE(refused(line_of_emoji, "emoji", "a literal BIG5 cannot hold", "BIG5 cannot hold"));
}

TEST_F(CompilerTest, SoundRulesAreNotRefused) {
    for (const std::string& error : errors) {
        // The comma closes the relation's name, so a longer name cannot match. The fourth entry is
        // a rule's name instead, because its relation, unset, is rightly named in a message for
        // another rule.
        for (const char* sound : {"relation refuses,",
                                  "relation np_reader,",
                                  "relation calls_unwritten,",
                                  "can never succeed",
                                  "relation same_word_twice,"}) {
            EXPECT_EQ(error.find(sound), std::string::npos) << error;
        }
    }
    // The lonely variable is also a value used before it is known: two refusals for that rule.
    EXPECT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);
}

// Occurrences of an instruction with its first operand in the code of a relation's rules.
int count_in_code(const talmo::compiler::CompiledProgram& compiled, const std::string& relation,
                  std::uint32_t op, const std::string& operand_relation) {
    auto id = [&](const std::string& name) {
        // A relation's index in this table is the number that instructions carry as their operand.
        for (std::uint32_t i = 0; i < compiled.relations.size(); ++i)
            if (compiled.relations[i].name == name) return i;
        // A name that is not in the table gives the largest value. As the owner it matches no
        // rule, so the count is then 0.
        return ~0u;
    };
    std::uint32_t owner = id(relation), operand = id(operand_relation);
    int count = 0;
    for (std::size_t r = 0; r < compiled.rules.size(); ++r) {
        if (compiled.rules[r].relation != owner) continue;
        // A rule's code runs up to the next rule's head, and the last rule's to the end of the
        // code.
        std::size_t end = r + 1 < compiled.rules.size() ? compiled.rules[r + 1].head : compiled.code.size();
        // Stopping one word before the end keeps the pair within this rule, so the next rule's
        // first word is never taken for an operand.
        for (std::size_t pc = compiled.rules[r].head; pc + 1 < end; ++pc)
            count += compiled.code[pc] == op && compiled.code[pc + 1] == operand;
    }
    return count;
}

// Outside the reference build, a test of a constant list carries the list's front bits with it.
TEST_F(CompilerTest, AMembershipTestBecomesTheBuiltInLookupOutsideTheReferenceBuild) {
    // The rule names one_of, yet its code holds one native lookup and, as the next line checks, no
    // call.
    EXPECT_EQ(count_in_code(program, "is_colour", talmo::op_native, "in_list/fronts"), 1);
    EXPECT_EQ(count_in_code(program, "is_colour", talmo::op_call, "one_of"), 0);
    EXPECT_EQ(count_in_code(program, "is_pen", talmo::op_native, "in_list/fronts"), 1);
    EXPECT_EQ(count_in_code(program, "is_pen", talmo::op_native, "in_list"), 0);
    talmo::compiler::Options reference;
    // These options start afresh, so the unwritten name has to be given again or calls_unwritten
    // would be refused.
    reference.unwritten = {"unwritten_callee"};
    reference.reference = true;
    // The messages of this second compile go to a list of their own, leaving the shared errors as
    // the other tests expect them.
    std::vector<std::string> ignored;
    talmo::compiler::CompiledProgram plain =
        talmo::compiler::compile(Description::current(), reference, ignored);
    EXPECT_EQ(count_in_code(plain, "is_colour", talmo::op_native, "in_list"), 0);
    EXPECT_EQ(count_in_code(plain, "is_colour", talmo::op_call, "one_of"), 1);
    EXPECT_EQ(count_in_code(plain, "is_pen", talmo::op_native, "in_list"), 1);
    EXPECT_EQ(count_in_code(plain, "is_pen", talmo::op_native, "in_list/fronts"), 0);
}

TEST_F(CompilerTest, ListingGivesEveryRuleInOrder) {
    std::ostringstream out;
    talmo::compiler::list_rules(program, out);
    std::string listing = out.str();
    // The tab-separated fields begin with the relation, its scope, the rule's number counted from
    // 1, and the rule's name.
    std::size_t first = listing.find("unset\tglobal\t1\tforgets its output\t");
    std::size_t second = listing.find("unset\tglobal\t2\tcan never succeed, so nothing is owed\t");
    // Both places must be found before they are compared, since npos is itself a number and could
    // pass or fail the order check by chance.
    ASSERT_NE(first, std::string::npos) << listing;
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
}

// The steps of an all({...}) are the rule's own: a test that leads them is the rule's head, which
// refuses a call before its body is entered, while a call that leads them begins the body.
TEST_F(CompilerTest, TheLeadingTestOfAHelpersStepsIsTheRulesHead) {
    const auto relation = std::find_if(program.relations.begin(), program.relations.end(), [](const auto& r) {
        return r.name == "helper_steps";
    });
    // This and the count below stop the test before a missing relation is read or a second rule is
    // looked up that is not there.
    ASSERT_NE(relation, program.relations.end());
    ASSERT_EQ(relation->rule_count, 2u);
    // The first word of the head is the test Word != "書" itself.
    EXPECT_EQ(program.code[program.rules[relation->first_rule].head], talmo::op_ne_text_literal);
    // The call is_pen(Word) comes first here, so the head holds no test and its first word already
    // closes it.
    EXPECT_EQ(program.code[program.rules[relation->first_rule + 1].head], talmo::op_head_end);
}

// The machine takes a rule's code to run from its head to the next rule's head, so the rules lie
// in the code in their own order, each ending in its exit. A relation's code lies just after that
// of the relation that calls it first, its callees in the order of the calls, and theirs after them.
TEST_F(CompilerTest, RulesLieInCodeOrderAndCalleesAfterTheirFirstCaller) {
    const auto& rules = program.rules;
    for (std::size_t r = 0; r + 1 < rules.size(); ++r) {
        ASSERT_LT(rules[r].head, rules[r + 1].head) << "rule " << r;
        // The word just before the next head is the last word of rule r.
        EXPECT_EQ(program.code[rules[r + 1].head - 1], talmo::op_exit) << "rule " << r;
    }
    ASSERT_FALSE(rules.empty());
    // The last rule has no following head to measure from, so the end of the code takes its place.
    // The check above makes sure there is code to look at.
    EXPECT_EQ(program.code.back(), talmo::op_exit);
    auto relation = [&](const std::string& name) {
        for (const auto& r : program.relations)
            if (r.name == name) return r;
        // The lambda has to return a relation, so an unknown name is recorded as a failure and the
        // first relation is given back. An ASSERT would return without a value.
        ADD_FAILURE() << name;
        return program.relations.front();
    };
    // Where a relation's code begins and ends.
    auto begins = [&](const std::string& name) { return rules[relation(name).first_rule].head; };
    auto ends = [&](const std::string& name) {
        const auto& r = relation(name);
        // The first rule after this relation's own. When there is none, the relation is the last
        // and ends with the code.
        std::uint32_t next = r.first_rule + r.rule_count;
        return next < rules.size() ? rules[next].head : static_cast<std::uint32_t>(program.code.size());
    };
    EXPECT_EQ(relation("layout_top").rule_count, 2u);
    // An end equal to the next beginning means that nothing lies between the two. Together the
    // four checks give top, c, b, d, e: both callees of layout_top come before the callee of
    // either.
    EXPECT_EQ(ends("layout_top"), begins("layout_c"));
    EXPECT_EQ(ends("layout_c"), begins("layout_b"));
    EXPECT_EQ(ends("layout_b"), begins("layout_d"));
    EXPECT_EQ(ends("layout_d"), begins("layout_e"));
}

}  // namespace
