// The C++ versions of the preposition, conjunction and auxiliary recognisers, and of small tests
// of the parser, against their rules, in the engine's own program, whose time-budget and
// phrase-end tests they take for granted. Each
// case runs the version the way a call from a rule does, then the rules, from the same facts: a
// settled call gives the rules' first answer, or fails where they fail, with the same kinds read
// and the clock read once, as the rules read it; a declined one leaves the clock to the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/machine/terms.h"
#include "tests/support/compound.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fact_reads.h"

namespace talmo::natives::global {
// A version takes the relation's arguments in order, outputs included, and a mask in which bit i
// is set where args[i] is given. Those named _quick may settle a call or leave it: a false alone
// does not say which, and the machine's quick_call_failed() tells a failure from a call left to
// the rules. The others are tested as whole versions, whose false is the failure itself. A
// parameter list that differs from the definition's shows only when the program is linked.
bool preposition_0_quick(Machine& m, Value* args, std::uint32_t given);
bool conjunction_0_quick(Machine& m, Value* args, std::uint32_t given);
bool auxiliary_0_quick(Machine& m, Value* args, std::uint32_t given);
bool preposition0_0_quick(Machine& m, Value* args, std::uint32_t given);
// This test and the next take a single word and produce nothing, so true or false is their whole
// result and no outputs have to be compared.
bool is_title_0(Machine& m, Value* args, std::uint32_t given);
bool is_date_noun_0(Machine& m, Value* args, std::uint32_t given);
// Word, class and letter are given and a list is produced. The version settles only the case of an
// empty list; a word that has the letter in that class is left to the rules.
bool get_cons_list_0_quick(Machine& m, Value* args, std::uint32_t given);
bool handle_word_0_quick(Machine& m, Value* args, std::uint32_t given);
bool real_adj_0(Machine& m, Value* args, std::uint32_t given);
bool rid_of_shi_0_quick(Machine& m, Value* args, std::uint32_t given);
bool rid_of_advh_conj_0_quick(Machine& m, Value* args, std::uint32_t given);
// Takes an attribute and the words after it, and has all three outcomes: it may hold, fail or
// leave the call. It is the one test in its table where a comma right after the attribute decides,
// refused after 他們 and accepted after 書.
bool adj_meeting_cons_0_quick(Machine& m, Value* args, std::uint32_t given);
bool get_auxiliary_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::global

namespace talmo::natives::bCEP1 {
// Splits one list in two: args[1] takes the words before the adjective found and args[2] the words
// from the adjective on.
bool search_adj_de(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bCEP1

namespace talmo::natives::bCEP4 {
bool null_adjs_cond(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bCEP4

namespace talmo::natives {
namespace global {
// This dropper and the two below it take the words in args[0] and give what is left in args[1].
// Finding nothing to drop is an answer too, the words as they were, so none of their cases fails.
bool rid_of_zicong_0(Machine& m, Value* args, std::uint32_t given);
bool rid_of_chulai_0(Machine& m, Value* args, std::uint32_t given);
bool rid_of_qi_0(Machine& m, Value* args, std::uint32_t given);
bool get_de_0_quick(Machine& m, Value* args, std::uint32_t given);
bool adjs_noun_constraint_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace global
namespace bCEP0 {
// Both bCEP0 and bCEP5 have a relation of this name, and both have a rid_of_huan. The tests
// therefore look up the rules by module and name together, and the module string of a case has to
// agree with the namespace of its function.
bool rid_of_zhe(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP0
namespace bCEP1 {
bool rid_of_cheng(Machine& m, Value* args, std::uint32_t given);
// Answers only where there is nothing to drop, as with 此 從, and then gives the words back. A list
// that begins with 從 is left to the rules, so a false from this version is not a refusal.
bool get_rid_of_cong_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP1
namespace bCEP3 {
bool rid_of_qie(Machine& m, Value* args, std::uint32_t given);
bool rid_of_xian(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP3
namespace bCEP5 {
bool rid_of_er(Machine& m, Value* args, std::uint32_t given);
bool rid_of_zhe(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP5
namespace bCEP7 {
bool rid_of_you_quick(Machine& m, Value* args, std::uint32_t given);
// Fails at once when the first word is none of the signs it looks for, as with 書 - and with 即 at
// the front. A list that begins with a sign, such as - 書 or +/- 5, is left to the rules, and so is
// a comma followed by 即.
bool insert_conj_quick(Machine& m, Value* args, std::uint32_t given);
// Only the first word matters for settling: 書 ( 見 ) fails because the bracket comes second, while
// ( 見 ) 書 and < 見 > are left to the rules.
bool symbol_process_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP7
namespace global {
bool get_de1_0(Machine& m, Value* args, std::uint32_t given);
bool end_0(Machine& m, Value* args, std::uint32_t given);
bool closing_le_0(Machine& m, Value* args, std::uint32_t given);
// A comma or ^ at the front leaves the call to the rules. With another first word, or with no
// words, the version fails, also where the comma comes later, as in 書 followed by a comma.
bool comma_or_stop_0_quick(Machine& m, Value* args, std::uint32_t given);
// Five arguments, of which the middle three are given: a noun phrase, its function and the words
// after it. The version answers where those words do not begin with a sign such as the bracket or
// ^, and leaves the others to the rules.
bool handle_appositive_0_quick(Machine& m, Value* args, std::uint32_t given);
bool get_adj_de_0_quick(Machine& m, Value* args, std::uint32_t given);
bool is_surname_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace global
namespace global {
bool rid_of_liao_0(Machine& m, Value* args, std::uint32_t given);
bool rid_of_suan_0(Machine& m, Value* args, std::uint32_t given);
bool pre_adj_begin_0(Machine& m, Value* args, std::uint32_t given);
bool null_or_adv2_0(Machine& m, Value* args, std::uint32_t given);
bool form_comma_0(Machine& m, Value* args, std::uint32_t given);
}  // namespace global
namespace bCEP0 {
// Refuses 在 only with 那裡 right after it: 在 這裡 passes, and so does 那裡 在, where the order is turned
// round.
bool zai_advh_constraint(Machine& m, Value* args, std::uint32_t given);
bool passive_adjcls_cons(Machine& m, Value* args, std::uint32_t given);
// The comma has to be the first of the words after 擔心 for the refusal. With 他 before the comma the
// clause passes, and 關心 passes even with the comma in front.
bool cls_comma_cons(Machine& m, Value* args, std::uint32_t given);
bool rid_of_jiu(Machine& m, Value* args, std::uint32_t given);
bool form_conj0(Machine& m, Value* args, std::uint32_t given);
// Four arguments, an adverbial and a word list given and one output after each, so the mask is
// 0b0101. With an adverbial of no items it answers before 很 累 and leaves 雖然 很 累 to the rules; a
// noun node in the place of the adverbial is left as well.
bool change_adverbial_quick(Machine& m, Value* args, std::uint32_t given);
// An empty word list is left to the rules here, although cls_advs_cons, another test of one word
// list, settles it.
bool null_advh_cons_quick(Machine& m, Value* args, std::uint32_t given);
bool rid_of_qu(Machine& m, Value* args, std::uint32_t given);
bool rid_of_huan(Machine& m, Value* args, std::uint32_t given);
// The two words are judged as a pair: 名列 is refused with 機會 and taken with 證據, while 插手 is refused
// with 證據. Neither verb nor object decides alone.
bool ph_verb_obj_cons(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP0
namespace bCEP1 {
// Refuses a list that begins with 和, or with 那一天 written as one word. The same characters as the
// two words 那 and 一天 pass, so the cut between words counts.
bool cls_advs_cons(Machine& m, Value* args, std::uint32_t given);
bool check_pre_adv(Machine& m, Value* args, std::uint32_t given);
bool adjective_de_cons_quick(Machine& m, Value* args, std::uint32_t given);
bool null_adj_cons(Machine& m, Value* args, std::uint32_t given);
// After 用 the words have to begin with 的 among the cases tested: 用 is refused before 筆 寫 and also
// before no words at all. For 寫 in its place the words do not matter.
bool yong_constraint(Machine& m, Value* args, std::uint32_t given);
// 住 and 居住 are refused where 在 is the very next word. 住 passes when 台北 comes first, and 工作 passes
// before 在.
bool live_zai_cons(Machine& m, Value* args, std::uint32_t given);
bool get_conj_comma(Machine& m, Value* args, std::uint32_t given);
bool no_de_constraint(Machine& m, Value* args, std::uint32_t given);
bool liao_cls_cons(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP1
namespace bCEP3 {
// Holds for 不 followed by 成 and for 不了 as one word, but not for 不 and 了 as two words, nor for 不
// alone.
bool bu_cheng(Machine& m, Value* args, std::uint32_t given);
bool month_day_cons(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP3
namespace bCEP4 {
// Refuses 不 before 同 and 意 as separate words and takes it before 同意 as one word, so that of two
// segmentations of the same characters only one goes on.
bool multi_cons(Machine& m, Value* args, std::uint32_t given);
bool search_prep_de_quick(Machine& m, Value* args, std::uint32_t given);
bool check_liao(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP4
namespace bCEP5 {
bool aux_cls_cons_quick(Machine& m, Value* args, std::uint32_t given);
// The second text and the first following word decide: 請 and 謹請 are refused before a comma, 說 is
// not, and 請 passes when 坐 stands before the comma.
bool cls_object_cons(Machine& m, Value* args, std::uint32_t given);
bool inf_obj_cons(Machine& m, Value* args, std::uint32_t given);
bool rid_of_void(Machine& m, Value* args, std::uint32_t given);
bool rid_of_hao(Machine& m, Value* args, std::uint32_t given);
bool rid_of_huan(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP5
namespace bCEP6 {
bool check_de3(Machine& m, Value* args, std::uint32_t given);
bool noun_constraint_quick(Machine& m, Value* args, std::uint32_t given);
// Wants 都 after the opening words: 所有 人 都 來 and 大家 都 are answered, while 所有 人 來 and 大家 alone fail.
bool get_all(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP6
}  // namespace talmo::natives

namespace talmo::natives {
namespace bCEP0 {
bool f_or_h(Machine& m, Value* args, std::uint32_t given);
// The refusal needs 所有, a noun and 的 as three plain words in that order. 跑 in the middle, 之 in
// place of 的, 很 in front, or braces around the noun each let the list pass.
bool adj_prior_cons(Machine& m, Value* args, std::uint32_t given);
bool cls_verb_cons(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP0
namespace global {
bool rev_adj_ph_0(Machine& m, Value* args, std::uint32_t given);
bool tran_adjs_0_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace global
namespace bCEP1 {
bool noun_or_aux(Machine& m, Value* args, std::uint32_t given);
bool first_adj_cons(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP1
namespace bCEP4 {
bool real_adj_cons(Machine& m, Value* args, std::uint32_t given);
bool subject_np_cons_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP4
namespace bCEP5 {
bool is_name_cons(Machine& m, Value* args, std::uint32_t given);
bool cls_constraint(Machine& m, Value* args, std::uint32_t given);
// Only 長 as the second word is judged. Before it 書 is refused, while 花 and 學生, which have noun
// letters in the test, are taken; before 走 even 書 passes.
bool zhang_constraint(Machine& m, Value* args, std::uint32_t given);
bool no_cls_vp0_cons(Machine& m, Value* args, std::uint32_t given);
bool rid_of_yao_quick(Machine& m, Value* args, std::uint32_t given);
bool null_or_prep_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP5
namespace bCEP6 {
bool is_surname0(Machine& m, Value* args, std::uint32_t given);
bool check_void(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP6
namespace bCEP7 {
bool rev_np_cons(Machine& m, Value* args, std::uint32_t given);
bool surname_cons(Machine& m, Value* args, std::uint32_t given);
bool noun_rev_cons(Machine& m, Value* args, std::uint32_t given);
bool adj_adverbs_cons(Machine& m, Value* args, std::uint32_t given);
bool adj_adverbs_quick(Machine& m, Value* args, std::uint32_t given);
bool get_adv_conj_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCEP7
namespace bCET1 {
bool is_first_adj(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCET1
namespace bCET2 {
bool is_quantifier_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCET2
namespace bCET3 {
// Takes a list of nodes in args[0] and gives the node of its last item in args[1]; it fails when
// that item does not follow an "or".
bool last_or_n_phrase(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCET3
}  // namespace talmo::natives

namespace talmo::testing {
namespace {

// The kinds whose reads reads() reports for the three recognisers. The same name is also a
// function, testing::kinds_read, whose result has fact_kind_count entries. Inside this unnamed
// namespace the plain name means the array and the qualified one the function, so the two
// spellings in the tests below are not interchangeable.
constexpr std::array<FactKind, 7> kinds_read{
    f_ph_parsing_flag, f_init_time, f_time_limit, f_is_verb, f_is_preposition, f_is_conj, f_is_auxiliary};

class UsualCalls : public EngineFixture {
protected:
    UsualCalls() {
        // The clock stands at the start time, so nothing of the limit of 100 is used until a test
        // moves host->now. A single f_init_time fact is a condition as well: with two of them the
        // quick recognisers leave the call to the rules.
        host->now = {12, 0, 0, 0};
        add(f_init_time, {12, 0, 0});
        add(f_time_limit, {100});
        // A word listed twice has two facts and so two readings: 對 here, 而 and 要 in the next two
        // lists. A quick recogniser has to leave such a word to the rules, which give an answer
        // for each reading, while 在 and 和 with one fact can be settled.
        for (const char* word : {"在", "對", "對"}) add(f_is_preposition, {text(word), text("p")});
        for (const char* word : {"和", "而", "而", "除"}) add(f_is_conj, {text(word), text("c")});
        for (const char* word : {"會", "要", "要", "看", "應", "已", "能", "進行", "預定", "may"})
            add(f_is_auxiliary, {text(word), text("a")});
        // 看 is also in the list of auxiliaries above, 去 is a verb alone. Later tests rely on 去
        // being a verb without adding it themselves, so a word changed here changes what they
        // find.
        for (const char* word : {"去", "看"}) add(f_is_verb, {text(word), text("v")});
    }

    // Which of the kinds these versions may read were read since the stamps began again.
    std::vector<bool> reads() {
        // A stamp other than 0 means that the kind was read since reset_stamps(). It tells whether
        // and not how often, so two runs agree here even if one of them reads a kind more than
        // once.
        std::vector<bool> read;
        for (FactKind kind : kinds_read) read.push_back(machine().facts().last_read(kind) != 0);
        return read;
    }

    enum class Outcome { answered, failed, declined };
    // Calls a C++ version with the given arguments ("w:" a word list, "" an output, any other a
    // text) and expects the outcome; where the version settles the call, the relation's rules give
    // the same answer, outputs and kinds read. A whole version's false is the failure itself; a
    // quick one fails by saying so and otherwise leaves the call to the rules. The relation is the
    // module's one of that name, or, without a module, the one the machine finds by the name.
    void expect_rules_outcome(const char* module, const char* relation, NativeFn version,
                              const std::vector<const char*>& args, Outcome expected, bool whole);
};

void UsualCalls::expect_rules_outcome(const char* module, const char* relation, NativeFn version,
                                      const std::vector<const char*>& args, Outcome expected, bool whole) {
    const Program& program = machine().program();
    // Without a module the machine's own lookup by name decides. With one, the loop below compares
    // the module and the number of arguments as well, since the name alone does not tell the
    // relations of different modules apart.
    std::int32_t found = module == nullptr ? machine().find(relation) : -1;
    for (std::uint32_t r = 0; module != nullptr && r < program.relation_count; ++r) {
        const RelationInfo& info = program.relations[r];
        if (std::string_view(info.name) == relation && std::string_view(info.module) == module &&
            info.arity == args.size())
            found = static_cast<std::int32_t>(r);
    }
    std::string trace = module == nullptr ? relation : std::string(module) + "::" + relation;
    // This also guards the use of found as an index into the relations at the end of the function.
    ASSERT_GE(found, 0) << trace;
    std::vector<Value> given_args;
    std::uint32_t given = 0;
    for (std::string_view arg : args) {
        trace += std::string(" '") + std::string(arg) + "'";
        // The index is the number of arguments so far, taken before the push below: for an output,
        // a word list and an output only bit 1 is set and the mask is 0b010. An empty string
        // always means an output here, so an empty input text cannot be passed, but "w:" alone
        // passes an empty word list.
        if (!arg.empty()) given |= 1u << given_args.size();
        given_args.push_back(arg.starts_with("w:") ? words(arg.substr(2)) : arg.empty() ? 0 : text(arg));
    }
    SCOPED_TRACE(trace);
    FactStore& facts = machine().facts();
    facts.reset_stamps();
    // A failure noted for an earlier call would otherwise turn a declined call into a failed one
    // in the test of the outcome below.
    machine().forget_quick_call();
    // The version writes its outputs into its own copy, so that the rules start from the same
    // untouched arguments.
    std::vector<Value> quick = given_args;
    const bool answer = version(machine(), quick.data(), given);
    // A true is an answer. A false is a failure where the version noted one or is whole, and
    // declined otherwise. Passing whole as true for a quick version would therefore count each of
    // its declined calls as a failure.
    const Outcome outcome = answer                                   ? Outcome::answered
                            : machine().quick_call_failed() || whole ? Outcome::failed
                                                                     : Outcome::declined;
    EXPECT_EQ(outcome, expected);
    // A declined call has no result to hold against the rules, and what it read on the way is not
    // compared either.
    if (outcome == Outcome::declined) return;
    const std::vector<bool> quick_reads = testing::kinds_read(facts);
    // The stamps begin again, or what the version read would be counted as read by the rules.
    facts.reset_stamps();
    std::vector<Value> rules = given_args;
    // The rules have to succeed or fail just as the version did. Only their first answer is taken,
    // so a version that settles a call with several answers is not found out here; the table has
    // to mark such a call as declined.
    EXPECT_EQ(machine().run(found, rules), answer);
    EXPECT_EQ(quick_reads, testing::kinds_read(facts));
    if (!answer) return;
    const RelationInfo& info = program.relations[found];
    for (std::size_t i = 0; i < given_args.size(); ++i) {
        // Given arguments hold the same value in both vectors. The outputs are compared in the
        // printed form of the relation's argument type, which is equal for equal structures even
        // where each run built its own.
        if ((given & (1u << i)) != 0) continue;
        EXPECT_EQ(show(info.types[i], quick[i]), show(info.types[i], rules[i])) << "argument " << i;
    }
}

// settled tells whether the version decides the call, not which way it decides: 在 家 is settled for
// preposition_0 as an answer and for conjunction_0 as a failure.
struct Case {
    const char* relation;
    const char* words;
    bool settled;
};

// Any name but the first two gives the auxiliary version, so a further recogniser needs a branch
// of its own.
NativeFn version_of(std::string_view relation) {
    if (relation == "preposition_0") return natives::global::preposition_0_quick;
    if (relation == "conjunction_0") return natives::global::conjunction_0_quick;
    return natives::global::auxiliary_0_quick;
}

TEST_F(UsualCalls, ASettledCallIsTheRulesCallAndADeclinedOneLeavesThemTheClock) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // Braces hold a stretch with several segmentations, divided by a bar. The declined calls have
    // two facts for the first word, as 對, 而 and 要; a stretch at the front; or a word that the
    // rules name, as 進行, 能, may, or 已 before 經. Their neighbours 進, 進行中 and mayb are settled, so a
    // named word is compared whole. A stretch further on does no harm: 除 {他|他} 後 is settled.
    const Case cases[] = {
        {"preposition_0", "在 家", true},
        {"preposition_0", "書 家", true},
        {"preposition_0", "", true},
        {"preposition_0", "對 他", false},  // an answer for each reading
        {"preposition_0", "{在 家|在家}", false},
        {"preposition_0", "去 了 家", true},  // a verb with 了 inside a phrase
        {"preposition_0", "去 過 家", true},
        {"preposition_0", "去 了 ,", true},
        {"preposition_0", "去 了", true},
        {"preposition_0", "在 了 家", true},
        {"preposition_0", "在 我 去", true},
        {"preposition_0", "在 {了|了}", true},
        {"preposition_0", "去 在 家", true},  // a verb, but no 了 or 過 after it
        {"preposition_0", "去 了了 家", true},
        {"conjunction_0", "和 他", true},
        {"conjunction_0", "而 他", false},
        {"conjunction_0", "他", true},
        {"conjunction_0", "一 是 他", true},
        {"conjunction_0", "除 他 後", true},
        {"conjunction_0", "除 他 前", true},
        {"conjunction_0", "除 {他|他} 後", true},
        {"conjunction_0", "{和|和}", false},
        {"auxiliary_0", "會 去", true},
        {"auxiliary_0", "會", true},
        {"auxiliary_0", "要 去", false},
        {"auxiliary_0", "看 著", true},
        {"auxiliary_0", "會 著", true},
        {"auxiliary_0", "應 用 的", true},
        {"auxiliary_0", "應 用", true},
        {"auxiliary_0", "預定 滿", true},
        {"auxiliary_0", "預定 出去", true},
        {"auxiliary_0", "預定 去", true},
        {"auxiliary_0", "進行 它", false},
        {"auxiliary_0", "能 去", false},
        {"auxiliary_0", "may go", false},
        {"auxiliary_0", "預 滿", true},  // words that only begin the ones the rules name
        {"auxiliary_0", "進 它", true},
        {"auxiliary_0", "進行中 它", true},  // begins as 進行 does, and is no auxiliary
        {"auxiliary_0", "mayb go", true},
        {"auxiliary_0", "已 經 北京", false},
        {"auxiliary_0", "已 去", true},
        {"auxiliary_0", "書", true},
        {"auxiliary_0", "", true},
        {"auxiliary_0", "{會 去|會去}", false},
    };
    FactStore& facts = machine().facts();
    // The flag stays in the store once it is added, so the pass with it has to come second. In
    // that pass there is no budget to test, and with it goes the clock read by which the first
    // pass knows a settled call.
    for (bool fallback : {false, true}) {
        if (fallback) add(f_ph_parsing_flag, {});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.relation) + " " + c.words + (fallback ? " (fallback)" : ""));
            facts.reset_stamps();
            host->clock_reads = 0;
            // Only the word list is given, hence the mask 0b010. The word recognised comes back at
            // 0 and the words after it at 2.
            std::vector<Value> quick{0, words(c.words), 0};
            const bool answered = version_of(c.relation)(machine(), quick.data(), 0b010);
            // Only a call that the version settles has its budget tested there.
            const bool declined = !fallback && host->clock_reads == 0;
            // Reads and clock count are saved before both begin again for the rules.
            const std::vector<bool> quick_reads = reads();
            const int quick_clock_reads = host->clock_reads;

            facts.reset_stamps();
            host->clock_reads = 0;
            // The rules get the very list that the version was given, with fresh outputs beside
            // it.
            std::vector<Value> rules{0, quick[1], 0};
            const bool found = run(c.relation, rules);
            // In the fallback pass a call left to the rules looks like a settled failure, so only
            // the first pass can be held against the table.
            if (!fallback) {
                EXPECT_EQ(!declined, c.settled);
            }
            // A settled call and the rules have to read the clock equally often. If the version
            // read it and then left the call, the rules would read it a second time for the same
            // call.
            if (!declined) {
                EXPECT_EQ(quick_clock_reads, host->clock_reads);
            }
            // With the flag set, a false for a case not marked settled may be a call left to the
            // rules, so it is not compared with their answer. A false for a settled case still is,
            // and so is a true in either pass.
            if (declined || (fallback && !answered && !c.settled)) continue;
            EXPECT_EQ(quick_reads, reads());
            EXPECT_EQ(answered, found);
            // Outputs are looked at only when both succeeded; a disagreement was already noted
            // just above.
            if (answered && found) {
                EXPECT_EQ(show(t_text, quick[0]), show(t_text, rules[0]));
                EXPECT_EQ(show(t_senlist, quick[2]), show(t_senlist, rules[2]));
            }
        }
    }
}

// The budget is spent: only the rules can abandon the analysis, so the version leaves the call to
// them, as it does without the one start time of a parse; with the budget left it settles these.
TEST_F(UsualCalls, ASpentBudgetIsLeftToTheRules) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const char* const relations[] = {"preposition_0", "conjunction_0", "auxiliary_0"};
    std::vector<Value> args{0, words("在 家"), 0};
    // Five minutes after the start the limit of 100 is spent. Each version gets as far as the
    // clock, reads it once, and returns false without noting a failure, which hands the call to
    // the rules.
    host->now = {12, 5, 0, 0};
    for (const char* relation : relations) {
        SCOPED_TRACE(relation);
        host->clock_reads = 0;
        EXPECT_FALSE(version_of(relation)(machine(), args.data(), 0b010));
        EXPECT_FALSE(machine().quick_call_failed());
        EXPECT_EQ(host->clock_reads, 1);
    }
    host->now = {12, 0, 0, 0};
    // The clock was just set back, so the budget is not what stops the versions in this round. The
    // second start time is: without a single one to count from they leave the call before they
    // read the clock, and the count stays 0.
    add(f_init_time, {11, 0, 0});
    for (const char* relation : relations) {
        SCOPED_TRACE(std::string(relation) + " with two start times");
        host->clock_reads = 0;
        EXPECT_FALSE(version_of(relation)(machine(), args.data(), 0b010));
        EXPECT_FALSE(machine().quick_call_failed());
        EXPECT_EQ(host->clock_reads, 0);
    }
    // Removing the kind takes out both start times, so the first has to be added again before the
    // last round.
    machine().facts().remove_kind(f_init_time);
    add(f_init_time, {12, 0, 0});
    for (const char* relation : relations) {
        SCOPED_TRACE(std::string(relation) + " with the budget left");
        host->clock_reads = 0;
        // 在 is a preposition, and neither a conjunction nor an auxiliary.
        EXPECT_EQ(version_of(relation)(machine(), args.data(), 0b010), relation == relations[0]);
        // With budget left a false is a settled failure and is noted as one. The same false came
        // without a note in the two rounds above, and that difference is what tells the machine
        // whether to run the rules.
        EXPECT_EQ(machine().quick_call_failed(), relation != relations[0]);
        EXPECT_EQ(host->clock_reads, 1);
    }
}

// Which kinds of the feature tests' entries were read since the stamps began again, beside the
// recognisers' own.
std::vector<bool> entry_reads(Machine& m) {
    // Unlike reads(), this row has the letter facts of prepositions and nouns, and it leaves out
    // conjunctions and auxiliaries. The preposition, title and date tests compare it between the
    // two runs.
    std::vector<bool> read;
    for (FactKind kind : {f_ph_parsing_flag,
                          f_init_time,
                          f_time_limit,
                          f_is_verb,
                          f_is_preposition,
                          f_prep_property0,
                          f_noun_property0})
        read.push_back(m.facts().last_read(kind) != 0);
    return read;
}

// A preposition of a kind: 在 has no letters, 從 letter a (no attribute), 中 letter d and 上 letter c
// (closing words), 對 two readings; 書 is no preposition.
TEST_F(UsualCalls, APrepositionOfAKindIsTheRulesAnswer) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // With 在 and 對 from the fixture there is now a word for each pattern that the kinds tell
    // apart: no letter, a, d, c, and two readings.
    for (const char* word : {"從", "中", "上"}) add(f_is_preposition, {text(word), text("p")});
    add(f_prep_property0, {text("從"), text("a")});
    add(f_prep_property0, {text("中"), text("d")});
    add(f_prep_property0, {text("上"), text("c")});
    struct KindCase {
        const char* kind;
        const char* words;
        bool settled;
        const char* prep;  // nullptr: the call fails
    };
    // By their letters 在 passes for adj and adv, 從 with a for adv and not for adj, 中 with d for
    // suf alone, and 上 with c for suf1 but for neither adv nor suf. The kinds su and suf12 fail
    // before 中 and 上, which suit suf and suf1, so a kind is compared whole and not by its
    // beginning.
    const KindCase cases[] = {
        {"adj", "在 家", true, "在"},     {"adv", "在 家", true, "在"},
        {"suf", "在 家", true, nullptr},  {"suf1", "在 家", true, nullptr},
        {"adj", "從 此", true, nullptr},  {"adv", "從 此", true, "從"},
        {"adj", "中 午", true, nullptr},  {"adv", "中 午", true, nullptr},
        {"suf", "中 午", true, "中"},     {"suf1", "中 午", true, nullptr},
        {"adv", "上 面", true, nullptr},  {"suf1", "上 面", true, "上"},
        {"suf", "上 面", true, nullptr},  {"adv", "書 上", true, nullptr},
        {"suf", "", true, nullptr},       {"su", "中 午", true, nullptr},
        {"suf12", "上", true, nullptr},   {"pre", "在", true, nullptr},
        {"adv", "對 他", false, nullptr}, {"adv", "{在 家|在家}", false, nullptr},
    };
    FactStore& facts = machine().facts();
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.words);
        facts.reset_stamps();
        host->clock_reads = 0;
        // The noted failure is the only thing that parts a failed call from a declined one below,
        // so it must not be left over from the case before.
        machine().forget_quick_call();
        // Kind and words are given, at 0 and 2. The preposition comes back at 1 and the words
        // after it at 3, hence the mask 0b0101.
        std::vector<Value> quick{text(c.kind), 0, words(c.words), 0};
        const bool answered = natives::global::preposition0_0_quick(machine(), quick.data(), 0b0101);
        const bool failed = machine().quick_call_failed();
        // Either way of deciding counts as settled. A declined call shows neither, and the rest of
        // its case is passed over, for the rules may give an answer for each reading there.
        EXPECT_EQ(answered || failed, c.settled);
        if (!c.settled) continue;
        EXPECT_EQ(answered, c.prep != nullptr);
        const std::vector<bool> quick_reads = entry_reads(machine());
        const int quick_clock_reads = host->clock_reads;

        facts.reset_stamps();
        host->clock_reads = 0;
        // The given arguments are taken from the quick vector, where the version left them as they
        // were; its two outputs are not passed on.
        std::vector<Value> rules{quick[0], 0, quick[2], 0};
        EXPECT_EQ(run("preposition0_0", rules), answered);
        EXPECT_EQ(quick_reads, entry_reads(machine()));
        // The counts have to agree on failed calls too, so a version that refused a word before
        // its budget test would be noticed where the rules test the budget first.
        EXPECT_EQ(quick_clock_reads, host->clock_reads);
        if (answered) {
            EXPECT_EQ(utf8(quick[1]), c.prep);
            EXPECT_EQ(show(t_text, quick[1]), show(t_text, rules[1]));
            EXPECT_EQ(show(t_senlist, quick[3]), show(t_senlist, rules[3]));
        }
    }
}

// A title: a word of the list, read nowhere, or a noun marked o among its letters.
TEST_F(UsualCalls, ATitleIsTheRulesTitle) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // In 經理 the letter o comes second, so the letters are searched and not compared as a whole. 書
    // and 先生 have letters without an o.
    add(f_noun_property0, {text("經理"), text("uo")});
    add(f_noun_property0, {text("書"), text("b")});
    add(f_noun_property0, {text("先生"), text("u")});
    // 先生 is a title although its only letter is u, so it passes by the list alone, as 總編輯 and
    // 國務院副總理 do without any letters. 總 and 總統府 are none: sharing characters with a listed title is
    // not enough.
    const std::pair<const char*, bool> cases[] = {
        {"先生", true},
        {"國務院副總理", true},
        {"總編輯", true},
        {"經理", true},
        {"書", false},
        {"總", false},
        {"總統府", false},
        {"桌", false},
        {"a", false},
        {"", false},
    };
    FactStore& facts = machine().facts();
    for (const auto& [word, title] : cases) {
        SCOPED_TRACE(word);
        facts.reset_stamps();
        // The test produces nothing, so one argument vector serves the version and then the rules.
        std::vector<Value> args{text(word)};
        EXPECT_EQ(natives::global::is_title_0(machine(), args.data(), 1u), title);
        const std::vector<bool> quick_reads = entry_reads(machine());
        facts.reset_stamps();
        EXPECT_EQ(run("is_title_0", args), title);
        // For a word of the list neither run should touch the noun letters, and for any other word
        // both read them. A version that looked at the letters first would give the same titles
        // and still fail here.
        EXPECT_EQ(quick_reads, entry_reads(machine()));
    }
}

// A date noun: a noun letter a (a time) unless m (a place), a few endings, 天 but not the sky nor a
// noun of letter n, a year in figures; 月, 日, 生日 and 載 alone are none, and read nothing.
TEST_F(UsualCalls, ADateNounIsTheRulesDateNoun) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // The letters below work against the form of the words. 春季 has both m and a, and m wins; 今年
    // with m and 白天 with n are refused, although 去年 and 今天, which have no letters, pass.
    add(f_noun_property0, {text("晚上"), text("a")});
    add(f_noun_property0, {text("北京"), text("m")});
    add(f_noun_property0, {text("春季"), text("ma")});
    add(f_noun_property0, {text("白天"), text("n")});
    add(f_noun_property0, {text("今年"), text("m")});
    // 1600 and 2100 are taken and 1599 and 2101 refused, so both bounds belong to the range, and
    // 98 is outside it. 三月 and 月份 are dates though 月 alone is none. Words without letters here,
    // such as 本季, 上周 and 兩小時, pass by their form, while 藍天 and 雨天 are refused in spite of their 天.
    const std::pair<const char*, bool> cases[] = {
        {"月", false},   {"生日", false},     {"載", false},  {"晚上", true},  {"北京", false},
        {"春季", false}, {"本季", true},      {"去年", true}, {"年", true},    {"今年", false},
        {"上周", true},  {"今天", true},      {"天", true},   {"藍天", false}, {"雨天", false},
        {"白天", false}, {"生日快樂", false}, {"三月", true}, {"月份", true},  {"兩小時", true},
        {"1998", true},  {"1600", true},      {"2100", true}, {"1599", false}, {"2101", false},
        {"98", false},   {"書", false},       {"", false},
    };
    FactStore& facts = machine().facts();
    for (const auto& [word, date] : cases) {
        SCOPED_TRACE(word);
        facts.reset_stamps();
        std::vector<Value> args{text(word)};
        EXPECT_EQ(natives::global::is_date_noun_0(machine(), args.data(), 1u), date);
        const std::vector<bool> quick_reads = entry_reads(machine());
        facts.reset_stamps();
        EXPECT_EQ(run("is_date_noun_0", args), date);
        // 月, 生日 and 載 are refused before any fact is read, and the other refusals may come after
        // the noun letters. The answer is false in both cases, so only this comparison tells the
        // two orders apart.
        EXPECT_EQ(quick_reads, entry_reads(machine()));
    }
}

// The adjective that ends an attribute with 的: an adjective and 的, unless the adjective is a noun
// too or a preposition of letter d, or an adjective ending in 的; the words before it are passed
// over, a segmented stretch among them.
TEST_F(UsualCalls, TheAdjectiveBeforeDeIsTheRulesAdjective) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 大 gets a noun fact below and 在 the preposition letter d, so each of these two adjectives
    // meets one of the exceptions. 常用的 holds its 的 within the word and needs none after it.
    for (const char* word : {"紅", "好", "大", "在", "常用的"}) add(f_is_adjective, {text(word), text("a")});
    for (const char* word : {"書", "大"}) add(f_is_noun, {text(word), text("n")});
    add(f_prep_property0, {text("在"), text("d")});
    struct AdjectiveCase {
        const char* words;
        const char* before;  // nullptr: the call fails
        const char* from;
    };
    // In 大 的 紅 的 the search passes over 大, which is a noun too, and over 的, and stops at 紅: the
    // words before are 大 的 and the rest is 紅 的. 書 的 fails for want of an adjective and 紅 alone for
    // want of 的. An empty text for the words before means that the match is at the front, and
    // nullptr means no match.
    const AdjectiveCase cases[] = {
        {"紅 的 書", "", "紅 的 書"},
        {"很 紅 的 書", "很", "紅 的 書"},
        {"大 的 紅 的", "大 的", "紅 的"},   // a noun too
        {"在 的 好 的", "在 的", "好 的"},   // a preposition of letter d
        {"常用的 東西", "", "常用的 東西"},  // an adjective ending in 的
        {"{紅 的|紅的} 好 的", "{紅 的|紅的}", "好 的"},
        {"書 的", nullptr, ""},
        {"紅", nullptr, ""},
        {"", nullptr, ""},
    };
    FactStore& facts = machine().facts();
    for (const AdjectiveCase& c : cases) {
        SCOPED_TRACE(c.words);
        facts.reset_stamps();
        std::vector<Value> quick{words(c.words), 0, 0};
        const bool found = natives::bCEP1::search_adj_de(machine(), quick.data(), 0b001);
        EXPECT_EQ(found, c.before != nullptr);
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        facts.reset_stamps();
        std::vector<Value> rules{quick[0], 0, 0};
        EXPECT_EQ(run("search_adj_de", rules), found);
        // The reads are compared on failures as well, where the search has gone through the whole
        // list.
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
        // After a failure the outputs are not looked at.
        if (!found) continue;
        EXPECT_EQ(show(t_senlist, quick[1]), show(t_senlist, words(c.before)));
        EXPECT_EQ(show(t_senlist, quick[2]), show(t_senlist, words(c.from)));
        EXPECT_EQ(show(t_senlist, quick[1]), show(t_senlist, rules[1]));
        // The values themselves are compared here, not their print. Both runs got the same list,
        // and the rest has to be the tail of that list and not a copy. The words before are a list
        // cut short, which each run builds for itself, so above they are compared in print only.
        EXPECT_EQ(quick[2], rules[2]);
    }
}

// The word list of a record with a letter is empty, with the feature test's reads alone, where the
// word has no entry of the class with the letter; a word with the letter is left to the rules.
TEST_F(UsualCalls, AWordWithoutTheLetterHasTheRulesEmptyList) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 書 has a letter, but not one of those asked for; 人 has two, so that either can be looked for;
    // 桌 has no entry at all. The first and the last lead to the same empty list.
    add(f_noun_property0, {text("書"), text("b")});
    add(f_noun_property0, {text("人"), text("ur")});
    struct ListCase {
        const char* word;
        const char* word_class;
        char letter;
        bool settled;
    };
    // 人 has the letters u and r, so as a noun it is left to the rules for either of them. With the
    // class verb the same word is settled, since its noun letters do not count there. 去 has a verb
    // fact but no letters, and is settled too.
    const ListCase cases[] = {
        {"書", "noun", 'r', true},
        {"桌", "noun", 'r', true},
        {"人", "noun", 'u', false},
        {"人", "noun", 'r', false},
        {"人", "verb", 'r', true},
        {"去", "verb", 'v', true},
    };
    FactStore& facts = machine().facts();
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.word_class + " " + c.letter);
        facts.reset_stamps();
        // The letter is passed as its character code in the value itself, while word and class are
        // texts.
        std::vector<Value> quick{text(c.word), text(c.word_class), static_cast<Value>(c.letter), 0};
        EXPECT_EQ(natives::global::get_cons_list_0_quick(machine(), quick.data(), 0b0111), c.settled);
        if (!c.settled) continue;
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        facts.reset_stamps();
        std::vector<Value> rules{quick[0], quick[1], quick[2], 0};
        // Having no such list is not a failure: the rules succeed with an empty one, and so must
        // the version, whose true was checked above.
        EXPECT_TRUE(run("get_cons_list_0", rules));
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
        EXPECT_EQ(quick[3], nil_value);
        EXPECT_EQ(show(t_strlist, rules[3]), show(t_strlist, nil_value));
    }
}

// Tests that ask a recogniser or read a word before they settle: 是 dropped after the conjunction
// recogniser's C++ version, a concessive conjunction dropped and an adverbial clause's conjunction
// taken after it, the optional auxiliary after the auxiliary recogniser's, and an
// attribute meeting the next words. A settled call gives the rules' answer, or fails where they
// fail, with their reads; a declined one is where the rules read more or give more than one
// answer, or a stretch is ambiguous, or the recogniser's version leaves its call to its rules.
TEST_F(UsualCalls, TestsAfterARecogniserAreTheirRulesTests) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    for (const char* noun : {"書", "數量"}) add(f_is_noun, {text(noun), text("n")});
    // 數量 differs from 書 by this letter q only, which decides between them in the
    // adj_meeting_cons_0 cases below.
    add(f_noun_property0, {text("數量"), text("q")});
    for (const char* conjunction : {"無論", "雖然"}) add(f_is_conj, {text(conjunction), text("c")});
    using enum Outcome;
    // 而 has two conjunction facts, so each of the three tests that begin with that recogniser
    // leaves it to the rules. The adj_meeting_cons_0 cases change one thing at a time: before 會 去
    // the noun 書 is left to the rules, while 數量 with its letter q and 美麗 without a noun fact are
    // answered; before a comma 他們 fails and 書 does not, and 他們 is answered when the comma comes
    // second.
    const struct Call {
        const char* relation;
        NativeFn version;
        std::vector<const char*> args;  // "w:" a word list, "" an output, any other a text
        Outcome outcome;
    } cases[] = {
        {"rid_of_shi_0", natives::global::rid_of_shi_0_quick, {"w:和 是 書", ""}, answered},
        {"rid_of_shi_0", natives::global::rid_of_shi_0_quick, {"w:是 書", ""}, answered},
        {"rid_of_shi_0", natives::global::rid_of_shi_0_quick, {"w:書 是", ""}, answered},
        {"rid_of_shi_0", natives::global::rid_of_shi_0_quick, {"w:", ""}, answered},
        {"rid_of_shi_0", natives::global::rid_of_shi_0_quick, {"w:而 是", ""}, declined},
        {"rid_of_shi_0", natives::global::rid_of_shi_0_quick, {"w:{是 書|是書}", ""}, declined},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:無論 書", ""}, answered},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:和 書", ""}, answered},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:是 書", ""}, answered},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:書 是", ""}, answered},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:", ""}, answered},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:究竟 是 書", ""}, declined},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:而 書", ""}, declined},
        {"rid_of_advh_conj_0", natives::global::rid_of_advh_conj_0_quick, {"w:{是 書|是書}", ""}, declined},
        {"get_adv_conj", natives::bCEP7::get_adv_conj_quick, {"", "w:雖然 書", ""}, answered},
        {"get_adv_conj", natives::bCEP7::get_adv_conj_quick, {"", "w:和 書", ""}, failed},
        {"get_adv_conj", natives::bCEP7::get_adv_conj_quick, {"", "w:書", ""}, failed},
        {"get_adv_conj", natives::bCEP7::get_adv_conj_quick, {"", "w:", ""}, failed},
        {"get_adv_conj", natives::bCEP7::get_adv_conj_quick, {"", "w:而 書", ""}, declined},
        {"get_auxiliary_0", natives::global::get_auxiliary_0_quick, {"", "w:書 會", ""}, answered},
        {"get_auxiliary_0", natives::global::get_auxiliary_0_quick, {"", "w:", ""}, answered},
        {"get_auxiliary_0", natives::global::get_auxiliary_0_quick, {"", "w:會 去", ""}, declined},
        {"get_auxiliary_0", natives::global::get_auxiliary_0_quick, {"", "w:進行 書", ""}, declined},
        {"get_auxiliary_0", natives::global::get_auxiliary_0_quick, {"", "w:好", ""}, declined},
        {"get_auxiliary_0", natives::global::get_auxiliary_0_quick, {"", "w:{書 會|書會}", ""}, declined},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"美麗", "w:需要 錢"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"書", "w:未來 會 去"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"書", "w:會 去"}, declined},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"數量", "w:會 去"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"美麗", "w:會 去"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"他們", "w:, 書"}, failed},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"他們", "w:書 ,"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"書", "w:, 書"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"書", "w:"}, answered},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"書", "w:進行 書"}, declined},
        {"adj_meeting_cons_0", natives::global::adj_meeting_cons_0_quick, {"他", "w:"}, answered},
        {"adj_meeting_cons_0",
         natives::global::adj_meeting_cons_0_quick,
         {"他", "w:{需要 錢|需要錢}"},
         declined},
    };
    // No module is named, so the machine finds each relation by its name. The false at the end
    // marks the versions as quick: a false without a noted failure counts as declined.
    for (const Call& c : cases)
        expect_rules_outcome(nullptr, c.relation, c.version, c.args, c.outcome, false);
}

// The first word stays the head noun before a plain verb (one that is no noun or adjective, after
// a noun that is no adverb), a pronoun before a conjunction, and a noun before a preposition other
// than 和, 與 and 前; 和 is a conjunction and a preposition here.
TEST_F(UsualCalls, TheHeadNounTestIsTheRulesTest) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 學生 and 桌子 stay plain nouns. 書 becomes an adverb as well, 研究 a verb and 跑 a verb and an
    // adjective, while 和 gets a preposition fact beside the conjunction fact of the fixture. Each
    // double fact spoils one condition of the test.
    for (const char* word : {"學生", "書", "桌子", "快", "研究"}) add(f_is_noun, {text(word), text("n")});
    for (const char* word : {"學習", "研究", "跑"}) add(f_is_verb, {text(word), text("v")});
    add(f_is_adverb, {text("書"), text("d")});
    add(f_is_adjective, {text("跑"), text("a")});
    for (const char* word : {"和", "前"}) add(f_is_preposition, {text(word), text("p")});
    // 學生 before 學習 holds, and the refusals near it each break one condition: 研究 is a noun too, 跑
    // an adjective too, 書 an adverb too, and 我 has no noun fact. 在 after 學生 holds but 和 does not,
    // though both are prepositions; after 他 it is the other way round, since a pronoun needs a
    // conjunction.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"學生", "學習", true},
        {"學生", "研究", false},
        {"他", "和", true},
        {"學生", "和", false},
        {"學生", "在", true},
        {"書", "看", false},
        {"書", "學習", false},
        {"快", "跑", false},
        {"桌子", "前", false},
        {"我", "學習", false},
        {"我們", "而", true},
        {"他", "在", false},
    };
    FactStore& facts = machine().facts();
    for (const auto& [first, second, holds] : cases) {
        SCOPED_TRACE(std::string(first) + " " + second);
        facts.reset_stamps();
        std::vector<Value> args{text(first), text(second)};
        EXPECT_EQ(natives::bCEP4::null_adjs_cond(machine(), args.data(), 0b11), holds);
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        facts.reset_stamps();
        EXPECT_EQ(run("null_adjs_cond", args), holds);
        // The order of the conditions shows in the reads: a version that asked for the adverb
        // before the noun would give the same result and could still differ here, for example with
        // 我, which has no noun fact.
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
    }
}

// A true adjective is an ASCII word that is its own adjective, whatever change_adj says of it,
// or an adjective with no change_adj fact; an ASCII word with another English goes by the second.
TEST_F(UsualCalls, ATrueAdjectiveIsTheRulesTrueAdjective) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // The English of these two is the word itself, which is what the first rule asks for. cool and
    // hot have another English and are judged by change_adj alone.
    for (const char* word : {"OK", "UP"}) add(f_is_adjective, {text(word), text(word)});
    add(f_is_adjective, {text("cool"), text("nice")});
    add(f_is_adjective, {text("hot"), text("warm")});
    add(f_is_adjective, {text("大"), text("big")});
    add(f_is_adjective, {text("新"), text("new")});
    // UP and hot both get a change_adj fact, and only UP stays a true adjective in spite of it.
    // Among the Chinese words 新 is refused for its fact and 大 passes without one.
    for (const char* word : {"UP", "hot", "新"}) add(f_change_adj, {text(word), text("x")});
    add(f_is_noun, {text("書"), text("book")});
    const std::pair<const char*, bool> cases[] = {
        {"OK", true},
        {"UP", true},
        {"cool", true},
        {"hot", false},
        {"大", true},
        {"新", false},
        {"書", false},
        {"", false},
    };
    FactStore& facts = machine().facts();
    for (const auto& [word, holds] : cases) {
        SCOPED_TRACE(word);
        facts.reset_stamps();
        std::vector<Value> args{text(word)};
        EXPECT_EQ(natives::global::real_adj_0(machine(), args.data(), 0b1), holds);
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        facts.reset_stamps();
        EXPECT_EQ(run("real_adj_0", args), holds);
        // UP passes without change_adj having a say, hot only fails after it was read. The version
        // has to leave that kind unread wherever the rules do.
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
    }
}

// The droppers of a leading word or two: the C++ version gives the rules' first answer, the words
// after the dropped ones or the words themselves, and the two quick ones leave the words whose
// rules would read a fact or give a second answer to the rules.
TEST_F(UsualCalls, ADroppedWordIsTheRulesDroppedWord) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    struct Dropper {
        const char* module;
        const char* name;
        NativeFn version;
        const char* words;
        const char* rest;  // nullptr: left to the rules
    };
    using namespace natives;
    // The module string finds the rules and the pointer is the function, so the two have to name
    // the same module. A rest of no words is an answer, as for 其 alone, and nullptr marks a call
    // left to the rules. Only whole plain words are dropped: 出來 goes and 出去 stays, 從 goes and 從來
    // stays, and a stretch in braces is kept. In rid_of_cheng 而 goes only together with 成, and 其
    // stays before 在.
    const Dropper cases[] = {
        {"global", "rid_of_zicong_0", global::rid_of_zicong_0, "自從 去年 來", "去年 來"},
        {"global", "rid_of_zicong_0", global::rid_of_zicong_0, "從 此", "此"},
        {"global", "rid_of_zicong_0", global::rid_of_zicong_0, "從來 不", "從來 不"},
        {"global", "rid_of_zicong_0", global::rid_of_zicong_0, "{自 從|自從} 此", "{自 從|自從} 此"},
        {"global", "rid_of_chulai_0", global::rid_of_chulai_0, "出來 了", "了"},
        {"global", "rid_of_chulai_0", global::rid_of_chulai_0, "出 去", "去"},
        {"global", "rid_of_chulai_0", global::rid_of_chulai_0, "出去", "出去"},
        {"global", "rid_of_qi_0", global::rid_of_qi_0, "其 在 家", "其 在 家"},  // the subject of 在
        {"global", "rid_of_qi_0", global::rid_of_qi_0, "其 人", "人"},
        {"global", "rid_of_qi_0", global::rid_of_qi_0, "其", ""},
        {"global", "rid_of_qi_0", global::rid_of_qi_0, "人 其", "人 其"},
        {"bCEP0", "rid_of_zhe", bCEP0::rid_of_zhe, "這 書", "書"},
        {"bCEP0", "rid_of_zhe", bCEP0::rid_of_zhe, "那 書", "書"},
        {"bCEP0", "rid_of_zhe", bCEP0::rid_of_zhe, "這些 書", "這些 書"},
        {"bCEP5", "rid_of_zhe", bCEP5::rid_of_zhe, "那 這", "這"},
        {"bCEP5", "rid_of_zhe", bCEP5::rid_of_zhe, "", ""},
        {"bCEP1", "rid_of_cheng", bCEP1::rid_of_cheng, "而 成 的", "的"},
        {"bCEP1", "rid_of_cheng", bCEP1::rid_of_cheng, "而 已", "而 已"},
        {"bCEP1", "rid_of_cheng", bCEP1::rid_of_cheng, "而", "而"},
        {"bCEP3", "rid_of_qie", bCEP3::rid_of_qie, "且 說", "說"},
        {"bCEP3", "rid_of_qie", bCEP3::rid_of_qie, "並且", "並且"},
        {"bCEP3", "rid_of_xian", bCEP3::rid_of_xian, "先 走", "走"},
        {"bCEP3", "rid_of_xian", bCEP3::rid_of_xian, "走 先", "走 先"},
        {"bCEP5", "rid_of_er", bCEP5::rid_of_er, "而 且", "且"},
        {"bCEP5", "rid_of_er", bCEP5::rid_of_er, "然而", "然而"},
        {"bCEP1", "get_rid_of_cong", bCEP1::get_rid_of_cong_quick, "從 此", nullptr},
        {"bCEP1", "get_rid_of_cong", bCEP1::get_rid_of_cong_quick, "此 從", "此 從"},
        {"bCEP1", "get_rid_of_cong", bCEP1::get_rid_of_cong_quick, "", ""},
        {"bCEP7", "rid_of_you", bCEP7::rid_of_you_quick, "又 來", nullptr},
        {"bCEP7", "rid_of_you", bCEP7::rid_of_you_quick, "就 來", nullptr},
        {"bCEP7", "rid_of_you", bCEP7::rid_of_you_quick, "來 又", "來 又"},
        {"bCEP7", "rid_of_you", bCEP7::rid_of_you_quick, "{又 來|又來}", "{又 來|又來}"},
        {"global", "get_de_0", global::get_de_0_quick, "的 花", nullptr},
        {"global", "get_de_0", global::get_de_0_quick, "之 後", nullptr},
        {"global", "get_de_0", global::get_de_0_quick, "花 的", "花 的"},
        {"global", "get_de_0", global::get_de_0_quick, "{的 話|的話}", "{的 話|的話}"},
    };
    const Program& program = machine().program();
    // Finds the rules by module and name among the relations of two arguments, the words and the
    // rest. A missing one is noted as a failure, and the -1 lets the loop go on with the next
    // dropper.
    auto rules_of = [&](std::string_view module, std::string_view name) {
        for (std::uint32_t i = 0; i < program.relation_count; ++i) {
            if (program.relations[i].module == module && program.relations[i].name == name &&
                program.relations[i].arity == 2)
                return static_cast<std::int32_t>(i);
        }
        ADD_FAILURE() << "no relation " << module << "::" << name;
        return -1;
    };
    FactStore& facts = machine().facts();
    for (const Dropper& c : cases) {
        SCOPED_TRACE(std::string(c.module) + "::" + c.name + " on " + c.words);
        std::vector<Value> in_cpp{words(c.words), 0};
        facts.reset_stamps();
        ASSERT_EQ(c.version(machine(), in_cpp.data(), 0b01), c.rest != nullptr);
        // This holds for the calls left to the rules as well: the version sees from the words
        // alone which ones to leave, so leaving a call costs no fact read.
        EXPECT_EQ(testing::kinds_read(machine().facts()), std::vector<bool>(fact_kind_count, false));
        std::vector<Value> by_rules{in_cpp[0], 0};
        const std::int32_t rules = rules_of(c.module, c.name);
        if (rules < 0) continue;
        // The rules succeed on all of these lists, also on those that the version leaves. Their
        // first answer is compared only where the table gives a rest.
        ASSERT_TRUE(machine().run(rules, by_rules));
        if (c.rest == nullptr) continue;
        // Both are held against the rest written in the table and not merely against each other,
        // so a mistake shared by rules and version shows too.
        EXPECT_EQ(show(t_senlist, in_cpp[1]), show(t_senlist, words(c.rest)));
        EXPECT_EQ(show(t_senlist, by_rules[1]), show(t_senlist, words(c.rest)));
    }
}

// A head without modifiers is taken, but 需 and 機 alone are refused, after the noun letters the
// rules test first; a head with modifiers is left to the rules.
TEST_F(UsualCalls, AHeadWithoutModifiersIsTheRulesHead) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 先生, 晚上 and 需 get letters while 機 and the rest have none. The rules read the noun letters
    // before they refuse a head, so the comparison of reads covers heads with and without an
    // entry.
    add(f_noun_property0, {text("先生"), text("u")});
    add(f_noun_property0, {text("晚上"), text("aR")});
    add(f_noun_property0, {text("需"), text("b")});
    // 需 and 機 are refused only as whole heads: 需要 begins with 需 and is taken.
    const std::pair<const char*, bool> cases[] = {
        {"書", true},
        {"先生", true},
        {"晚上", true},
        {"他", true},
        {"頭", true},
        {"需", false},
        {"機", false},
        {"需要", true},
        {"", true},
    };
    FactStore& facts = machine().facts();
    for (const auto& [head, taken] : cases) {
        SCOPED_TRACE(head);
        facts.reset_stamps();
        machine().forget_quick_call();
        // nil_value is an empty list of modifiers, the form of the first argument for which the
        // version settles the call.
        std::vector<Value> args{nil_value, text(head)};
        EXPECT_EQ(natives::global::adjs_noun_constraint_0_quick(machine(), args.data(), 0b11), taken);
        // A refusal has to be noted as a failure, since a bare false would send the call on to the
        // rules, which would then do the work again.
        EXPECT_EQ(machine().quick_call_failed(), !taken);
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        facts.reset_stamps();
        EXPECT_EQ(run("adjs_noun_constraint_0", args), taken);
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
    }
    // Any modifier at all: the rules decide, and nothing is read here.
    facts.reset_stamps();
    machine().forget_quick_call();
    // One modifier is enough to change the outcome: 書 was taken above without one, and with 大
    // before it the version returns false, notes no failure and has read nothing.
    std::vector<Value> args{build_list(machine().memory(), std::vector<Value>{text("大")}), text("書")};
    EXPECT_FALSE(natives::global::adjs_noun_constraint_0_quick(machine(), args.data(), 0b11));
    EXPECT_FALSE(machine().quick_call_failed());
    EXPECT_EQ(testing::kinds_read(machine().facts()), std::vector<bool>(fact_kind_count, false));
}

// The next word of a word list: a plain word and the words after it, the rules' one answer
// there; no words at all fail, as both rules' heads do; an ambiguous stretch, whose rules give an
// answer for each segmentation, is left to them. Nothing is read either way.
TEST_F(UsualCalls, TheNextWordIsTheRulesNextWord) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    struct NextWord {
        const char* words;
        const char* word;  // nullptr: no next word
        const char* rest;
        bool settled;
    };
    // For the stretch the rules' first answer takes the first segmentation, 在 家, and joins it to
    // what follows, so the word is 在 and the rest 家 了. The table keeps that answer though the
    // version does not give it, because the rules are run on this case too.
    const NextWord cases[] = {
        {"書 家", "書", "家", true},
        {"書", "書", "", true},
        {"", nullptr, nullptr, true},
        {"{在 家|在家} 了", "在", "家 了", false},
    };
    FactStore& facts = machine().facts();
    for (const NextWord& c : cases) {
        SCOPED_TRACE(c.words);
        facts.reset_stamps();
        machine().forget_quick_call();
        std::vector<Value> in_cpp{0, words(c.words), 0};
        const bool answered = natives::global::handle_word_0_quick(machine(), in_cpp.data(), 0b010);
        // The two results together make three outcomes: an answer for a plain word, a noted
        // failure for no words, and neither for the stretch.
        EXPECT_EQ(answered, c.settled && c.word != nullptr);
        EXPECT_EQ(machine().quick_call_failed(), c.settled && c.word == nullptr);
        EXPECT_EQ(testing::kinds_read(machine().facts()), std::vector<bool>(fact_kind_count, false));
        std::vector<Value> by_rules{0, in_cpp[1], 0};
        // The rules fail on an empty list only. The assertion ends the whole test, since the
        // outputs read below would mean nothing after an unexpected failure.
        ASSERT_EQ(run("handle_word_0", by_rules), c.word != nullptr);
        if (c.word == nullptr) continue;
        EXPECT_EQ(utf8(by_rules[0]), c.word);
        EXPECT_EQ(show(t_senlist, by_rules[2]), show(t_senlist, words(c.rest)));
        // The rules' answer is checked by now in either case; what follows concerns only the calls
        // that the version settled.
        if (!answered) continue;
        EXPECT_EQ(utf8(in_cpp[0]), c.word);
        EXPECT_EQ(show(t_senlist, in_cpp[2]), show(t_senlist, words(c.rest)));
    }
}

// The tests and droppers of the leading words that read no fact, against their rules: each case
// gives the arguments as the rules' caller would (words between blanks, a text, or nothing for an
// argument produced), and whether the C++ version answers, fails, or leaves the call to the rules.
// Where it answers, its outputs are the rules' first answer; where it fails, so do the rules.
class LeadingWords : public UsualCalls {
protected:
    // Hides the enumeration of the same name in UsualCalls, so inside this fixture a call that is
    // not settled is written left. The helper expect_rules_outcome() takes the other enumeration
    // and is not used by these tests.
    enum class Outcome { answered, fails, left };
    // An argument: 'w' words, 't' a text, 'n' the noun phrase of a noun, 'l' a list of the noun
    // phrases of the nouns between blanks, 'a' an adverbial of no items, 'p' a phrase of a noun
    // without modifiers, 'm' one with the adjective 三 before it, 'o' produced.
    struct Argument {
        char kind;
        const char* written;
    };
    // Hides the Case of the recogniser tests above. Here the module is part of each case, since
    // find() needs it.
    struct Case {
        const char* module;
        const char* name;
        NativeFn version;
        std::vector<Argument> arguments;
        Outcome outcome;
    };

    // Gives -1 in silence, because check() also uses it to ask whether a relation exists at all.
    // Where the relation has to be there, relation_of() is the one to call, as it notes a failure.
    std::int32_t find(std::string_view module, std::string_view name, std::size_t arity) {
        const Program& program = machine().program();
        for (std::uint32_t i = 0; i < program.relation_count; ++i) {
            if (program.relations[i].module == module && program.relations[i].name == name &&
                program.relations[i].arity == arity)
                return static_cast<std::int32_t>(i);
        }
        return -1;
    }
    std::int32_t relation_of(std::string_view module, std::string_view name, std::size_t arity) {
        const std::int32_t found = find(module, name, arity);
        if (found < 0) ADD_FAILURE() << "no relation " << module << "::" << name;
        return found;
    }

    // A single noun node. The arguments of a compound begin at word 1, so the head is stored
    // there.
    Value noun_phrase(const char* head) {
        WorkingMemory& memory = machine().memory();
        const Value noun = memory.new_compound(synt::noun, 1);
        memory.words(noun)[1] = text(head);
        return noun;
    }

    // Given 他 書 this makes a list of the node of 他 and the node of 書, in that order. No heads give
    // nil_value, the case in which form_conj0 has nothing to join.
    Value noun_phrases(std::string_view heads) {
        std::vector<Value> items;
        while (!heads.empty()) {
            const std::size_t blank = heads.find(' ');
            // The piece is copied into a string because a string_view need not end in a zero byte,
            // which the const char* parameter relies on. The copy lives until the call has
            // returned.
            items.push_back(noun_phrase(std::string(heads.substr(0, blank)).c_str()));
            heads = blank == std::string_view::npos ? std::string_view() : heads.substr(blank + 1);
        }
        WorkingMemory& memory = machine().memory();
        Value list = nil_value;
        // The cells are linked from the last item to the first. Each new cell takes the list so
        // far as its tail, so the first noun ends up at the front.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const Value cell = memory.new_compound(alt_cons, 2);
            memory.words(cell)[1] = *item;
            memory.words(cell)[2] = list;
            list = cell;
        }
        return list;
    }

    // phrase(noun_phrase(adjs(Modifiers, modify(Head)), noun(Head)), function("subject"))
    Value phrase_of(const char* head, bool modified) {
        WorkingMemory& memory = machine().memory();
        auto node = [&](Value alternative, std::initializer_list<Value> args) {
            return compound_in(memory, alternative, args);
        };
        // This list is the only difference between the two shapes: the adjective 三 as the one
        // modifier, or no modifier. month_day_cons refuses 三月 in the first shape and takes it in
        // the second.
        const Value modifiers =
            modified ? node(alt_cons, {node(synt::adjective, {text("三")}), nil_value}) : nil_value;
        // The head is written twice, inside the modify node and as the noun beside it, and has to
        // be the same word in both places.
        return node(synt::phrase,
                    {node(synt::noun_phrase,
                          {node(synt::adjs, {modifiers, node(synt::modify, {text(head)})}),
                           node(synt::noun, {text(head)})}),
                     node(synt::function, {text("subject")})});
    }

    // An adverbial node around an empty list. The node itself is there, which is not the same as
    // passing nil_value for the adverbial.
    Value no_adverbial() {
        WorkingMemory& memory = machine().memory();
        const Value adverbial = memory.new_compound(synt::adverbial, 1);
        memory.words(adverbial)[1] = nil_value;
        return adverbial;
    }

    // Runs one case through the version and then, unless the call is left, through the rules. It
    // suits only versions that read no fact, because it wants an empty row of reads for each
    // outcome; tests of versions that do read facts compare the two rows themselves.
    void check(const Case& c) {
        std::string shown = std::string(c.module) + "::" + c.name + "(";
        std::vector<Value> args;
        std::uint32_t given = 0;
        for (const Argument& a : c.arguments) {
            shown += std::string(a.written) + "; ";
            // The letter decides whether an argument is given, not the text, so an empty text can
            // be an input here. For words followed by two outputs the mask is 0b001, for output,
            // words, output 0b010.
            if (a.kind != 'o') given |= 1u << args.size();
            // A letter without a branch in this chain gives 0 and yet counts as given, so a new
            // kind of argument needs a branch here.
            args.push_back(a.kind == 'w'   ? words(a.written)
                           : a.kind == 't' ? text(a.written)
                           : a.kind == 'n' ? noun_phrase(a.written)
                           : a.kind == 'l' ? noun_phrases(a.written)
                           : a.kind == 'a' ? no_adverbial()
                           : a.kind == 'p' ? phrase_of(a.written, false)
                           : a.kind == 'm' ? phrase_of(a.written, true)
                                           : 0);
        }
        SCOPED_TRACE(shown + ")");
        FactStore& facts = machine().facts();
        facts.reset_stamps();
        machine().forget_quick_call();
        std::vector<Value> in_cpp = args;
        const bool answered = c.version(machine(), in_cpp.data(), given);
        EXPECT_EQ(answered, c.outcome == Outcome::answered);
        // A whole version's false is the call's failure; a quick one says which it is.
        const bool whole = find(c.module, std::string(c.name) + "/native", args.size()) >= 0;
        if (c.outcome == Outcome::fails) {
            EXPECT_TRUE(whole || machine().quick_call_failed());
        }
        if (c.outcome == Outcome::left) {
            // A whole version cannot leave a call, so a case that marks one as left fails here by
            // its first half.
            EXPECT_FALSE(whole || machine().quick_call_failed());
        }
        EXPECT_EQ(testing::kinds_read(machine().facts()), std::vector<bool>(fact_kind_count, false));
        const std::int32_t rules = relation_of(c.module, c.name, args.size());
        // For a left call the rules are not run, and the table says nothing about what they would
        // answer.
        if (rules < 0 || c.outcome == Outcome::left) return;
        std::vector<Value> by_rules = args;
        // A fatal failure returns from check() alone, so the caller's loop still runs the cases
        // that follow.
        ASSERT_EQ(machine().run(rules, by_rules), answered);
        const RelationInfo& relation = machine().program().relations[rules];
        // The loop does not run for a failed call, whose outputs are not compared. For an answer
        // it looks only at the arguments that were not given.
        for (std::size_t i = 0; answered && i < args.size(); ++i) {
            if (given & (1u << i)) continue;
            EXPECT_EQ(show(relation.types[i], in_cpp[i]), show(relation.types[i], by_rules[i]))
                << "argument " << i;
        }
    }
};

TEST_F(LeadingWords, ALeadingWordTestIsTheRulesTest) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    using namespace natives;
    using O = Outcome;
    // Neighbouring cases differ in one point. end_0 takes any run of 的 and 者 and then at most one
    // 嗎 or 呢: 的 嗎 passes, while 嗎 的 and 嗎 呢 fail. closing_le_0 wants words before a closing 了 and
    // allows one 嗎 after it: 書 了 passes, 了 alone and 他 了 嗎 嗎 fail. A stretch in braces does not
    // count as the plain words within it, as {了 嗎|了嗎} shows. The table gives no outputs, since the
    // rules' own answer is the measure.
    const Case cases[] = {
        {"global", "get_de1_0", global::get_de1_0, {{'w', "地 走"}, {'o', ""}}, O::answered},
        {"global", "get_de1_0", global::get_de1_0, {{'w', "地上 走"}, {'o', ""}}, O::answered},
        {"global", "get_de1_0", global::get_de1_0, {{'w', ""}, {'o', ""}}, O::answered},
        {"bCEP6", "check_de3", bCEP6::check_de3, {{'t', "來得"}, {'w', "得 快"}, {'o', ""}}, O::answered},
        {"bCEP6", "check_de3", bCEP6::check_de3, {{'t', "跑"}, {'w', "得 快"}, {'o', ""}}, O::answered},
        {"bCEP6",
         "check_de3",
         bCEP6::check_de3,
         {{'t', "跑"}, {'w', "{得 快|得快}"}, {'o', ""}},
         O::answered},
        {"bCEP6", "get_all", bCEP6::get_all, {{'w', "所有 人 都 來"}, {'o', ""}}, O::answered},
        {"bCEP6", "get_all", bCEP6::get_all, {{'w', "大家 都"}, {'o', ""}}, O::answered},
        {"bCEP6", "get_all", bCEP6::get_all, {{'w', "所有 人 來"}, {'o', ""}}, O::fails},
        {"bCEP6", "get_all", bCEP6::get_all, {{'w', "大家"}, {'o', ""}}, O::fails},
        {"global", "end_0", global::end_0, {{'w', ""}}, O::answered},
        {"global", "end_0", global::end_0, {{'w', "的 者 的"}}, O::answered},
        {"global", "end_0", global::end_0, {{'w', "的 嗎"}}, O::answered},
        {"global", "end_0", global::end_0, {{'w', "呢"}}, O::answered},
        {"global", "end_0", global::end_0, {{'w', "嗎 的"}}, O::fails},
        {"global", "end_0", global::end_0, {{'w', "嗎 呢"}}, O::fails},
        {"global", "end_0", global::end_0, {{'w', "的 書"}}, O::fails},
        {"global", "end_0", global::end_0, {{'w', "的 {嗎 呢|嗎呢}"}}, O::fails},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "他 去 學校 了"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "你 買 書 了 嗎"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"global", "closing_le_0", global::closing_le_0, {{'w', "書 了"}, {'o', ""}, {'o', ""}}, O::answered},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "他 了 了"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "書 了 嗎 了"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "{在 家|在家} 了"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "{在 家|在家} 了 嗎"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"global", "closing_le_0", global::closing_le_0, {{'w', "了"}, {'o', ""}, {'o', ""}}, O::fails},
        {"global", "closing_le_0", global::closing_le_0, {{'w', "了 嗎"}, {'o', ""}, {'o', ""}}, O::fails},
        {"global", "closing_le_0", global::closing_le_0, {{'w', ""}, {'o', ""}, {'o', ""}}, O::fails},
        {"global", "closing_le_0", global::closing_le_0, {{'w', "他 去"}, {'o', ""}, {'o', ""}}, O::fails},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "他 來 了 呢"}, {'o', ""}, {'o', ""}},
         O::fails},
        {"global", "closing_le_0", global::closing_le_0, {{'w', "他 去 嗎"}, {'o', ""}, {'o', ""}}, O::fails},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "他 去 {了 嗎|了嗎}"}, {'o', ""}, {'o', ""}},
         O::fails},
        {"global",
         "closing_le_0",
         global::closing_le_0,
         {{'w', "他 了 嗎 嗎"}, {'o', ""}, {'o', ""}},
         O::fails},
        {"bCEP0", "zai_advh_constraint", bCEP0::zai_advh_constraint, {{'w', "在 那裡 住"}}, O::fails},
        {"bCEP0", "zai_advh_constraint", bCEP0::zai_advh_constraint, {{'w', "在 這裡"}}, O::answered},
        {"bCEP0", "zai_advh_constraint", bCEP0::zai_advh_constraint, {{'w', "那裡 在"}}, O::answered},
        {"bCEP1", "cls_advs_cons", bCEP1::cls_advs_cons, {{'w', "和 他"}}, O::fails},
        {"bCEP1", "cls_advs_cons", bCEP1::cls_advs_cons, {{'w', "那一天"}}, O::fails},
        {"bCEP1", "cls_advs_cons", bCEP1::cls_advs_cons, {{'w', "那 一天"}}, O::answered},
        {"bCEP1", "cls_advs_cons", bCEP1::cls_advs_cons, {{'w', ""}}, O::answered},
        {"bCEP3", "bu_cheng", bCEP3::bu_cheng, {{'w', "不 成 了"}}, O::answered},
        {"bCEP3", "bu_cheng", bCEP3::bu_cheng, {{'w', "不了"}}, O::answered},
        {"bCEP3", "bu_cheng", bCEP3::bu_cheng, {{'w', "不 了"}}, O::fails},
        {"bCEP3", "bu_cheng", bCEP3::bu_cheng, {{'w', "不"}}, O::fails},
        {"bCEP4", "multi_cons", bCEP4::multi_cons, {{'t', "不"}, {'w', "同 意"}}, O::fails},
        {"bCEP4", "multi_cons", bCEP4::multi_cons, {{'t', "不"}, {'w', "同意"}}, O::answered},
        {"bCEP4", "multi_cons", bCEP4::multi_cons, {{'t', "很"}, {'w', "同 意"}}, O::answered},
        {"bCEP4",
         "search_prep_de",
         bCEP4::search_prep_de_quick,
         {{'w', "桌子 上 的 書 的"}, {'o', ""}, {'o', ""}},
         O::answered},
        {"bCEP4",
         "search_prep_de",
         bCEP4::search_prep_de_quick,
         {{'w', "桌子 上"}, {'o', ""}, {'o', ""}},
         O::fails},
        {"bCEP4", "search_prep_de", bCEP4::search_prep_de_quick, {{'w', ""}, {'o', ""}, {'o', ""}}, O::fails},
        {"bCEP4",
         "search_prep_de",
         bCEP4::search_prep_de_quick,
         {{'w', "桌子 上 , 的 書"}, {'o', ""}, {'o', ""}},
         O::fails},
        {"bCEP4",
         "search_prep_de",
         bCEP4::search_prep_de_quick,
         {{'w', "好 的 書"}, {'o', ""}, {'o', ""}},
         O::left},
        {"bCEP4",
         "search_prep_de",
         bCEP4::search_prep_de_quick,
         {{'w', "好 , 書 的"}, {'o', ""}, {'o', ""}},
         O::left},
        {"bCEP4",
         "search_prep_de",
         bCEP4::search_prep_de_quick,
         {{'w', "好 ^ 書 的"}, {'o', ""}, {'o', ""}},
         O::left},
        {"bCEP1",
         "adjective_de_cons",
         bCEP1::adjective_de_cons_quick,
         {{'t', "好"}, {'w', "書"}},
         O::answered},
        {"bCEP1", "adjective_de_cons", bCEP1::adjective_de_cons_quick, {{'t', "好"}, {'w', ""}}, O::answered},
        {"bCEP1",
         "adjective_de_cons",
         bCEP1::adjective_de_cons_quick,
         {{'t', "好"}, {'w', "的 書"}},
         O::left},
        {"bCEP5",
         "aux_cls_cons",
         bCEP5::aux_cls_cons_quick,
         {{'w', "應能 去"}, {'t', "predicator"}},
         O::answered},
        {"bCEP5", "aux_cls_cons", bCEP5::aux_cls_cons_quick, {{'w', "去"}, {'t', "cls_predicator"}}, O::left},
        {"global",
         "comma_or_stop_0",
         global::comma_or_stop_0_quick,
         {{'o', ""}, {'w', "書 ,"}, {'o', ""}},
         O::fails},
        {"global",
         "comma_or_stop_0",
         global::comma_or_stop_0_quick,
         {{'o', ""}, {'w', ""}, {'o', ""}},
         O::fails},
        {"global",
         "comma_or_stop_0",
         global::comma_or_stop_0_quick,
         {{'o', ""}, {'w', ", 書"}, {'o', ""}},
         O::left},
        {"global",
         "comma_or_stop_0",
         global::comma_or_stop_0_quick,
         {{'o', ""}, {'w', "^ 書"}, {'o', ""}},
         O::left},
        {"bCEP7", "insert_conj", bCEP7::insert_conj_quick, {{'o', ""}, {'w', "書 -"}, {'o', ""}}, O::fails},
        {"bCEP7", "insert_conj", bCEP7::insert_conj_quick, {{'o', ""}, {'w', "即"}, {'o', ""}}, O::fails},
        {"bCEP7", "insert_conj", bCEP7::insert_conj_quick, {{'o', ""}, {'w', "- 書"}, {'o', ""}}, O::left},
        {"bCEP7", "insert_conj", bCEP7::insert_conj_quick, {{'o', ""}, {'w', "+/- 5"}, {'o', ""}}, O::left},
        {"bCEP7", "insert_conj", bCEP7::insert_conj_quick, {{'o', ""}, {'w', "－ －"}, {'o', ""}}, O::left},
        {"bCEP7", "insert_conj", bCEP7::insert_conj_quick, {{'o', ""}, {'w', ", 即"}, {'o', ""}}, O::left},
        {"bCEP7",
         "symbol_process",
         bCEP7::symbol_process_quick,
         {{'w', "書 ( 見 )"}, {'o', ""}, {'o', ""}},
         O::fails},
        {"bCEP7", "symbol_process", bCEP7::symbol_process_quick, {{'w', ""}, {'o', ""}, {'o', ""}}, O::fails},
        {"bCEP7",
         "symbol_process",
         bCEP7::symbol_process_quick,
         {{'w', "( 見 ) 書"}, {'o', ""}, {'o', ""}},
         O::left},
        {"bCEP7",
         "symbol_process",
         bCEP7::symbol_process_quick,
         {{'w', "< 見 >"}, {'o', ""}, {'o', ""}},
         O::left},
        {"global",
         "handle_appositive_0",
         global::handle_appositive_0_quick,
         {{'o', ""}, {'n', "他"}, {'t', "subject"}, {'w', "說 ( 見 )"}, {'o', ""}},
         O::answered},
        {"global",
         "handle_appositive_0",
         global::handle_appositive_0_quick,
         {{'o', ""}, {'n', "他"}, {'t', "subject"}, {'w', ""}, {'o', ""}},
         O::answered},
        {"global",
         "handle_appositive_0",
         global::handle_appositive_0_quick,
         {{'o', ""}, {'n', "他"}, {'t', "subject"}, {'w', "( 見 )"}, {'o', ""}},
         O::left},
        {"global",
         "handle_appositive_0",
         global::handle_appositive_0_quick,
         {{'o', ""}, {'n', "主席"}, {'t', "object"}, {'w', "^ 主席"}, {'o', ""}},
         O::left},
        // Refusals of a word or two.
        {"bCEP0",
         "passive_adjcls_cons",
         bCEP0::passive_adjcls_cons,
         {{'t', "他"}, {'t', "cls_predicator"}},
         O::fails},
        {"bCEP0",
         "passive_adjcls_cons",
         bCEP0::passive_adjcls_cons,
         {{'t', ""}, {'t', "cls_predicator"}},
         O::answered},
        {"bCEP0",
         "passive_adjcls_cons",
         bCEP0::passive_adjcls_cons,
         {{'t', "他"}, {'t', "predicator"}},
         O::answered},
        {"bCEP0", "cls_comma_cons", bCEP0::cls_comma_cons, {{'t', "擔心"}, {'w', ", 他"}}, O::fails},
        {"bCEP0", "cls_comma_cons", bCEP0::cls_comma_cons, {{'t', "擔心"}, {'w', "他 ,"}}, O::answered},
        {"bCEP0", "cls_comma_cons", bCEP0::cls_comma_cons, {{'t', "關心"}, {'w', ", 他"}}, O::answered},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "我們"}, {'w', "和 你們"}}, O::fails},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "貴公司"}, {'w', ","}}, O::fails},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "她們"}, {'w', "與"}}, O::fails},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "學校"}, {'w', "和 你們"}}, O::answered},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "我們"}, {'w', "的 書"}}, O::answered},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "我們"}, {'w', "{和 你|和你}"}}, O::answered},
        {"bCEP1", "null_adj_cons", bCEP1::null_adj_cons, {{'t', "我們"}, {'w', ""}}, O::answered},
        {"bCEP1", "yong_constraint", bCEP1::yong_constraint, {{'t', "用"}, {'w', "筆 寫"}}, O::fails},
        {"bCEP1", "yong_constraint", bCEP1::yong_constraint, {{'t', "用"}, {'w', ""}}, O::fails},
        {"bCEP1", "yong_constraint", bCEP1::yong_constraint, {{'t', "用"}, {'w', "的 筆"}}, O::answered},
        {"bCEP1", "yong_constraint", bCEP1::yong_constraint, {{'t', "寫"}, {'w', "筆"}}, O::answered},
        {"bCEP1", "live_zai_cons", bCEP1::live_zai_cons, {{'t', "住"}, {'w', "在 台北"}}, O::fails},
        {"bCEP1", "live_zai_cons", bCEP1::live_zai_cons, {{'t', "居住"}, {'w', "在"}}, O::fails},
        {"bCEP1", "live_zai_cons", bCEP1::live_zai_cons, {{'t', "住"}, {'w', "台北 在"}}, O::answered},
        {"bCEP1", "live_zai_cons", bCEP1::live_zai_cons, {{'t', "工作"}, {'w', "在 台北"}}, O::answered},
        {"bCEP5",
         "cls_object_cons",
         bCEP5::cls_object_cons,
         {{'t', "你"}, {'t', "請"}, {'w', ", 坐"}},
         O::fails},
        {"bCEP5",
         "cls_object_cons",
         bCEP5::cls_object_cons,
         {{'t', ""}, {'t', "謹請"}, {'w', ","}},
         O::fails},
        {"bCEP5",
         "cls_object_cons",
         bCEP5::cls_object_cons,
         {{'t', "你"}, {'t', "請"}, {'w', "坐 ,"}},
         O::answered},
        {"bCEP5",
         "cls_object_cons",
         bCEP5::cls_object_cons,
         {{'t', "你"}, {'t', "說"}, {'w', ", 坐"}},
         O::answered},
        {"bCEP5", "inf_obj_cons", bCEP5::inf_obj_cons, {{'t', "幫助"}, {'w', "組織 活動"}}, O::fails},
        {"bCEP5", "inf_obj_cons", bCEP5::inf_obj_cons, {{'t', "幫助"}, {'w', "活動 組織"}}, O::answered},
        {"bCEP5", "inf_obj_cons", bCEP5::inf_obj_cons, {{'t', "參加"}, {'w', "組織"}}, O::answered},
        // Droppers of a leading word, and what they give with it.
        {"global", "rid_of_liao_0", global::rid_of_liao_0, {{'w', "了 他"}, {'o', ""}}, O::answered},
        {"global", "rid_of_liao_0", global::rid_of_liao_0, {{'w', "他 了"}, {'o', ""}}, O::answered},
        {"global", "rid_of_liao_0", global::rid_of_liao_0, {{'w', "{了解|了 解}"}, {'o', ""}}, O::answered},
        {"global", "rid_of_suan_0", global::rid_of_suan_0, {{'w', "算 了"}, {'o', ""}}, O::answered},
        {"global", "rid_of_suan_0", global::rid_of_suan_0, {{'w', ""}, {'o', ""}}, O::answered},
        {"bCEP0", "rid_of_jiu", bCEP0::rid_of_jiu, {{'w', "就 去"}, {'o', ""}}, O::answered},
        {"bCEP0", "rid_of_jiu", bCEP0::rid_of_jiu, {{'w', "就是"}, {'o', ""}}, O::answered},
        {"global",
         "pre_adj_begin_0",
         global::pre_adj_begin_0,
         {{'w', "為時 並 不 晚"}, {'o', ""}},
         O::answered},
        {"global", "pre_adj_begin_0", global::pre_adj_begin_0, {{'w', "為時 不 晚"}, {'o', ""}}, O::answered},
        {"global", "pre_adj_begin_0", global::pre_adj_begin_0, {{'w', "是 好"}, {'o', ""}}, O::answered},
        {"global", "pre_adj_begin_0", global::pre_adj_begin_0, {{'w', "好 是"}, {'o', ""}}, O::answered},
        {"global",
         "null_or_adv2_0",
         global::null_or_adv2_0,
         {{'o', ""}, {'w', "也 去"}, {'o', ""}},
         O::answered},
        {"global",
         "null_or_adv2_0",
         global::null_or_adv2_0,
         {{'o', ""}, {'w', "去 也"}, {'o', ""}},
         O::answered},
        {"global", "null_or_adv2_0", global::null_or_adv2_0, {{'o', ""}, {'w', ""}, {'o', ""}}, O::answered},
        {"bCEP4", "check_liao", bCEP4::check_liao, {{'o', ""}, {'w', "了 書"}, {'o', ""}}, O::answered},
        {"bCEP4", "check_liao", bCEP4::check_liao, {{'o', ""}, {'w', "書 了"}, {'o', ""}}, O::answered},
        {"bCEP4",
         "check_liao",
         bCEP4::check_liao,
         {{'o', ""}, {'w', "{了 書|了書}"}, {'o', ""}},
         O::answered},
        {"bCEP1", "get_conj_comma", bCEP1::get_conj_comma, {{'w', ", 以及 書"}, {'o', ""}}, O::answered},
        {"bCEP1", "get_conj_comma", bCEP1::get_conj_comma, {{'w', ", 且"}, {'o', ""}}, O::answered},
        {"bCEP1", "get_conj_comma", bCEP1::get_conj_comma, {{'w', ", 書 和"}, {'o', ""}}, O::answered},
        {"bCEP1", "get_conj_comma", bCEP1::get_conj_comma, {{'w', "和 , 和"}, {'o', ""}}, O::answered},
        {"bCEP1", "get_conj_comma", bCEP1::get_conj_comma, {{'w', ","}, {'o', ""}}, O::answered},
        {"bCEP1", "get_conj_comma", bCEP1::get_conj_comma, {{'w', ", {和 書|和書}"}, {'o', ""}}, O::answered},
        {"bCEP0", "form_conj0", bCEP0::form_conj0, {{'l', ""}, {'o', ""}}, O::answered},
        {"bCEP0", "form_conj0", bCEP0::form_conj0, {{'l', "他 書"}, {'o', ""}}, O::answered},
        {"bCEP0",
         "change_adverbial",
         bCEP0::change_adverbial_quick,
         {{'a', ""}, {'o', ""}, {'w', "很 累"}, {'o', ""}},
         O::answered},
        {"bCEP0",
         "change_adverbial",
         bCEP0::change_adverbial_quick,
         {{'a', ""}, {'o', ""}, {'w', ""}, {'o', ""}},
         O::answered},
        {"bCEP0",
         "change_adverbial",
         bCEP0::change_adverbial_quick,
         {{'a', ""}, {'o', ""}, {'w', "雖然 很 累"}, {'o', ""}},
         O::left},
        {"bCEP0",
         "change_adverbial",
         bCEP0::change_adverbial_quick,
         {{'n', "他"}, {'o', ""}, {'w', "雖 累"}, {'o', ""}},
         O::left},
        {"global", "form_comma_0", global::form_comma_0, {{'o', ""}, {'w', ", 他"}, {'o', ""}}, O::answered},
        {"global", "form_comma_0", global::form_comma_0, {{'o', ""}, {'w', "他 ,"}, {'o', ""}}, O::answered},
        {"global", "form_comma_0", global::form_comma_0, {{'o', ""}, {'w', ""}, {'o', ""}}, O::answered},
        {"bCEP0", "null_advh_cons", bCEP0::null_advh_cons_quick, {{'w', "他"}}, O::answered},
        {"bCEP0", "null_advh_cons", bCEP0::null_advh_cons_quick, {{'w', ""}}, O::left},
        {"bCEP0", "ph_verb_obj_cons", bCEP0::ph_verb_obj_cons, {{'t', "名列"}, {'t', "機會"}}, O::fails},
        {"bCEP0", "ph_verb_obj_cons", bCEP0::ph_verb_obj_cons, {{'t', "插手"}, {'t', "證據"}}, O::fails},
        {"bCEP0", "ph_verb_obj_cons", bCEP0::ph_verb_obj_cons, {{'t', "名列"}, {'t', "證據"}}, O::answered},
        {"bCEP0", "ph_verb_obj_cons", bCEP0::ph_verb_obj_cons, {{'t', "插手"}, {'t', ""}}, O::answered},
        {"bCEP3", "month_day_cons", bCEP3::month_day_cons, {{'m', "三月"}}, O::fails},
        {"bCEP3", "month_day_cons", bCEP3::month_day_cons, {{'m', "日"}}, O::fails},
        {"bCEP3", "month_day_cons", bCEP3::month_day_cons, {{'p', "三月"}}, O::answered},
        {"bCEP3", "month_day_cons", bCEP3::month_day_cons, {{'m', "日本"}}, O::answered},
        {"bCEP3", "month_day_cons", bCEP3::month_day_cons, {{'n', "三月"}}, O::answered},
        {"bCEP0", "rid_of_qu", bCEP0::rid_of_qu, {{'w', "去 台北"}, {'o', ""}}, O::answered},
        {"bCEP0", "rid_of_qu", bCEP0::rid_of_qu, {{'w', "來 台北"}, {'o', ""}}, O::answered},
        {"bCEP0", "rid_of_huan", bCEP0::rid_of_huan, {{'w', "還 有"}, {'o', ""}}, O::answered},
        {"bCEP0", "rid_of_huan", bCEP0::rid_of_huan, {{'w', "{還有|還 有}"}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_void", bCEP5::rid_of_void, {{'w', "嗎 ?"}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_void", bCEP5::rid_of_void, {{'w', "些 書"}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_void", bCEP5::rid_of_void, {{'w', "書 了"}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_void", bCEP5::rid_of_void, {{'w', ""}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_hao", bCEP5::rid_of_hao, {{'w', "好 嗎"}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_hao", bCEP5::rid_of_hao, {{'w', "好嗎"}, {'o', ""}}, O::answered},
        {"bCEP5", "rid_of_huan", bCEP5::rid_of_huan, {{'w', "還 是"}, {'o', ""}}, O::answered},
    };
    // No case adds a fact, and check() clears the stamps and the noted failure itself, so the
    // order of the table does not matter.
    for (const Case& c : cases) check(c);
}

// The particle after an attribute: words that begin with none of 的, 之, 化 or the adjective keep
// their one answer, the words themselves; the others are left to the rules, which may give two.
TEST_F(LeadingWords, WordsWithoutAParticleAreTheRulesWords) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    using O = Outcome;
    const NativeFn version = natives::global::get_adj_de_0_quick;
    // 好的 書 is answered because the first word is compared whole, and 好的 is neither 的 nor 好. 好 的 is
    // left to the rules because its first word repeats the adjective given as the first argument.
    // The stretch is left too, although neither of its segmentations begins with a particle.
    const Case cases[] = {
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', "書 的"}, {'o', ""}}, O::answered},
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', ""}, {'o', ""}}, O::answered},
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', "好的 書"}, {'o', ""}}, O::answered},
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', "的 書"}, {'o', ""}}, O::left},
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', "之 書"}, {'o', ""}}, O::left},
        {"global", "get_adj_de_0", version, {{'t', "現代"}, {'w', "化 的"}, {'o', ""}}, O::left},
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', "好 的"}, {'o', ""}}, O::left},
        {"global", "get_adj_de_0", version, {{'t', "好"}, {'w', "{書 的|書的}"}, {'o', ""}}, O::left},
    };
    // check() also wants no fact read, so the version has to decide by comparing words and cannot
    // ask whether 好 is an adjective.
    for (const Case& c : cases) check(c);
}

// A surname: a word without a void entry is one where it is listed, with the read of the void
// entries that the rules make; a word with one is left to the rules, which read its letters.
TEST_F(LeadingWords, ASurnameIsTheRulesSurname) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // The two entries have different letters, N and x, and both words are left to the rules. The
    // version asks only whether there is an entry and does not judge its letters.
    add(f_void_property0, {text("王"), text("N")});
    add(f_void_property0, {text("李"), text("x")});
    // 歐陽 and 曾 pass by the list. 張 has no void entry in this test and fails. The relation is not
    // is_surname0 of the module bCEP6, which takes 張 in another test, where the word has an entry
    // with N.
    const std::pair<const char*, LeadingWords::Outcome> cases[] = {
        {"歐陽", Outcome::answered},
        {"曾", Outcome::answered},
        {"張", Outcome::fails},
        {"", Outcome::fails},
        {"王", Outcome::left},
        {"李", Outcome::left},
    };
    FactStore& facts = machine().facts();
    for (const auto& [word, outcome] : cases) {
        SCOPED_TRACE(word);
        facts.reset_stamps();
        machine().forget_quick_call();
        std::vector<Value> args{text(word)};
        EXPECT_EQ(natives::global::is_surname_0_quick(machine(), args.data(), 0b1),
                  outcome == Outcome::answered);
        // Together with the result above this parts the three outcomes: an answer, a noted
        // failure, and for 王 and 李 neither.
        EXPECT_EQ(machine().quick_call_failed(), outcome == Outcome::fails);
        if (outcome == Outcome::left) continue;
        // Here reads are expected, so check() cannot be used: even a word without an entry costs
        // the read that finds none, and version and rules have to agree on it.
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        facts.reset_stamps();
        EXPECT_EQ(run("is_surname_0", args), outcome == Outcome::answered);
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
    }
}

// The framed adverbial of 因 or 因為 is refused, and any other adverbial taken.
TEST_F(LeadingWords, AnAdverbialOfCauseIsRefusedAsTheRulesRefuseIt) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    WorkingMemory& memory = machine().memory();
    auto preposition = [&](const char* word) {
        const Value p = memory.new_compound(synt::preposition, 1);
        memory.words(p)[1] = text(word);
        return p;
    };
    // The frame is an opening, a noun phrase and a closing, in that order. The noun is the same in
    // each case, so only the two ends can decide.
    auto framed = [&](Value opening, Value closing) {
        const Value a = memory.new_compound(synt::adv_p, 3);
        memory.words(a)[1] = opening;
        memory.words(a)[2] = noun_phrase("雨");
        memory.words(a)[3] = closing;
        return a;
    };
    // A refusal needs preposition nodes at both ends and 因 or 因為 in the first. The closing word
    // does not matter, as the case with 而 shows. A noun node at either end makes the frame pass,
    // and so does 因 as a bare preposition without a frame.
    const std::pair<Value, bool> cases[] = {
        {framed(preposition("因"), preposition("")), false},
        {framed(preposition("因為"), preposition("而")), false},
        {framed(preposition("在"), preposition("上")), true},
        {framed(preposition("因"), noun_phrase("而")), true},
        {framed(noun_phrase("因"), preposition("")), true},
        {preposition("因"), true},
    };
    // Looked up once for all cases. The assertion in the loop ends the test before a missing
    // relation, -1, could be run.
    const std::int32_t rules = relation_of("bCEP1", "check_pre_adv", 1);
    for (const auto& [adverbial, taken] : cases) {
        SCOPED_TRACE(show(t_synt, adverbial));
        std::vector<Value> args{adverbial};
        EXPECT_EQ(natives::bCEP1::check_pre_adv(machine(), args.data(), 0b1), taken);
        ASSERT_GE(rules, 0);
        EXPECT_EQ(machine().run(rules, args), taken);
    }
}

}  // namespace
// The words after a dictionary noun: a noun that no rule names is refused before 不 到 where it is
// a verb, and before 地 where it is an adverb, and taken otherwise, with the rules' reads; where a
// rule would ask a recogniser (a slash after an adjective, 得 after a verb, 產品 after a noun of
// letter m, a word a rule names), the call is left to the rules.
TEST_F(LeadingWords, TheWordsAfterANounAreJudgedAsTheRulesJudgeThem) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 跑, 大, 慢 and 鋼 each get the one fact that some rule asks about. 書 gets none, and passes
    // before words that refuse or leave one of the others.
    add(f_is_verb, {text("跑"), text("run")});
    add(f_is_adjective, {text("大"), text("big")});
    add(f_is_adverb, {text("慢"), text("slowly")});
    add(f_noun_property0, {text("鋼"), text("m")});
    // 跑 is a verb and still passes before 不 好 and 到 不, since only 不 with 到 right after it is
    // refused. 大 passes before 不 到 because it is no verb, and 慢 before 走 地 because 地 does not come
    // first. For 書 the stretch with 不 到 is no obstacle either.
    const std::pair<const char*, const char*> answered[] = {
        {"書", "很 好"},
        {"書", ""},
        {"書", "{不 到|不到}"},
        {"書", "得 快"},
        {"跑", "不 好"},
        {"跑", "到 不"},
        {"大", "型 號"},
        {"大", "不 到"},
        {"慢", "走 地"},
    };
    const std::pair<const char*, const char*> refused[] = {
        {"跑", "不 到 家"},
        {"慢", "地 走"},
    };
    // The same words can be settled for one noun and left for another: 得 快 is left after the verb
    // 跑 and answered after 書. 鋼 with its letter m is left even before 書. The last four nouns are
    // words that the rules name themselves.
    const std::pair<const char*, const char*> left[] = {
        {"跑", "得 快"},
        {"跑", "得很"},
        {"跑", "{得 很|得很}"},
        {"大", "小 / 型"},
        {"大", "/ 型"},
        {"鋼", "產品"},
        {"鋼", "書"},
        {"會", "去"},
        {"/", "書"},
        {"地", "上"},
        {"不同", "書"},
    };
    FactStore& facts = machine().facts();
    // Runs version and rules on one pair and returns whether the version noted a failure. That is
    // read before the rules run, so that their run cannot change it. The two loops below want it
    // false for an answer and true for a refusal.
    auto quick = [&](const char* noun, const char* after, bool expected) {
        SCOPED_TRACE(std::string(noun) + " before " + after);
        facts.reset_stamps();
        machine().forget_quick_call();
        std::vector<Value> args{text(noun), words(after)};
        // A false for a refused pair would pass here even if the call were merely left to the
        // rules; the returned failure note is what excludes that.
        EXPECT_EQ(natives::bCEP6::noun_constraint_quick(machine(), args.data(), 0b11), expected);
        const std::vector<bool> quick_reads = testing::kinds_read(machine().facts());
        const bool failed = machine().quick_call_failed();
        facts.reset_stamps();
        EXPECT_EQ(run("noun_constraint", args), expected);
        EXPECT_EQ(quick_reads, testing::kinds_read(machine().facts()));
        return failed;
    };
    for (const auto& [noun, after] : answered) EXPECT_FALSE(quick(noun, after, true));
    for (const auto& [noun, after] : refused) EXPECT_TRUE(quick(noun, after, false));
    // The rules are not run for these pairs. The version has to return false without noting a
    // failure, and which way the rules decide is not part of the test.
    for (const auto& [noun, after] : left) {
        SCOPED_TRACE(std::string(noun) + " before " + after);
        machine().forget_quick_call();
        std::vector<Value> args{text(noun), words(after)};
        EXPECT_FALSE(natives::bCEP6::noun_constraint_quick(machine(), args.data(), 0b11));
        EXPECT_FALSE(machine().quick_call_failed());
    }
}

// Two refusals of a clause before its head that read a verb's facts, as their rules read them: a
// plain predicate whose first verb is an adjective, and a verb and 了 that 的 does not follow.
// The C++ version gives the rules' outcome with the same kinds read.
TEST_F(LeadingWords, ClauseRefusalsReadTheVerbAsTheRulesDo) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 大 is an adjective here and 去 a verb of the fixture, so one shape built around either word
    // shows which fact decides. The second test uses the same pair the other way round, as a word
    // that is no verb and one that is.
    add(f_is_adjective, {text("大"), text("big")});
    WorkingMemory& memory = machine().memory();
    auto node = [&](Value alternative, std::initializer_list<Value> args) {
        return compound_in(memory, alternative, args);
    };
    // Works from the last item to the first, since a cell needs its tail before it can be made.
    auto list = [&](std::initializer_list<Value> items) {
        Value result = nil_value;
        for (auto item = std::rbegin(items); item != std::rend(items); ++item)
            result = node(alt_cons, {*item, result});
        return result;
    };
    // phrase(vp0(advs([adverb(Adverb)]), verbs([verb(Verb)], Verb), adverbial(Adverbials)),
    // function(predicator))
    auto predicate = [&](const char* adverb, const char* verb, Value adverbials) {
        // The verb is written twice, as the one verb node of the list and again as the second
        // argument of verbs. The adverb list has one node in each case, whatever text it holds, so
        // a plain verb is told by that text and by the adverbials, not by an empty list.
        return node(synt::phrase,
                    {node(synt::vp0,
                          {node(synt::advs, {list({node(synt::adverb, {text(adverb)})})}),
                           node(synt::verbs, {list({node(synt::verb, {text(verb)})}), text(verb)}),
                           node(synt::adverbial, {adverbials})}),
                     node(synt::function, {text("predicator")})});
    };
    const Value none = nil_value;
    // A list of one item, to stand as adverbials in the case that must not count as plain.
    const Value one = list({node(synt::adverb, {text("很")})});
    // Only the plain predicate with an adjective as its verb is refused. Each further case changes
    // one part of it: another verb, 很 before the verb, or an adverbial after it. The noun node has
    // none of the shape that the test takes apart, and passes.
    const struct Predicate {
        const char* shown;
        Value predicate;
        bool taken;
    } predicates[] = {
        {"大 as a plain verb", predicate("", "大", none), false},
        {"去 as a plain verb", predicate("", "去", none), true},
        {"大 after 很", predicate("很", "大", none), true},
        {"大 with an adverbial", predicate("", "大", one), true},
        {"a noun", node(synt::noun, {text("大")}), true},
    };
    FactStore& facts = machine().facts();
    for (const Predicate& c : predicates) {
        SCOPED_TRACE(c.shown);
        facts.reset_stamps();
        std::vector<Value> args{c.predicate};
        EXPECT_EQ(natives::bCEP1::no_de_constraint(machine(), args.data(), 0b1), c.taken);
        const std::vector<bool> reads = testing::kinds_read(facts);
        facts.reset_stamps();
        EXPECT_EQ(run("no_de_constraint", args), c.taken);
        EXPECT_EQ(reads, testing::kinds_read(facts));
    }
    // 去 is a verb and 大 has no verb fact, so 去 了 is refused before 書 and 大 了 is not. 的 as the next
    // word after the clause lets it pass. The verb and 了 have to be two plain words at the front
    // of the first list: 了 among the words after it, or both in braces, does not count. Words
    // after 了, as in 去 了 家, do not save the clause.
    const struct Clause {
        const char* words;
        const char* after;
        bool taken;
    } clauses[] = {
        {"去 了", "書", false},
        {"去 了 家", "", false},
        {"去 了", "的 書", true},
        {"大 了", "書", true},
        {"去 過", "書", true},
        {"{去 了|去了}", "書", true},
        {"去", "了 書", true},
        {"", "書", true},
    };
    for (const Clause& c : clauses) {
        SCOPED_TRACE(std::string(c.words) + " before " + c.after);
        facts.reset_stamps();
        std::vector<Value> args{words(c.words), words(c.after)};
        EXPECT_EQ(natives::bCEP1::liao_cls_cons(machine(), args.data(), 0b11), c.taken);
        const std::vector<bool> reads = testing::kinds_read(facts);
        facts.reset_stamps();
        EXPECT_EQ(run("liao_cls_cons", args), c.taken);
        // A clause without 了 in second place can be taken on its words alone, while 大 了 needs a
        // look at the verb facts. The rows have to agree in both sorts of case.
        EXPECT_EQ(reads, testing::kinds_read(facts));
    }
}

// The rules of a relation of a module, by its name there: several modules have relations of the
// same name.
bool run_in(Machine& m, std::string_view module, std::string_view name, std::vector<Value>& args) {
    // Runs the first relation with the module, the name and as many arguments as args holds,
    // outputs included. A missing relation is noted as a failure besides giving false, so that a
    // case which expects false does not pass by accident.
    const Program& program = m.program();
    for (std::uint32_t i = 0; i < program.relation_count; ++i) {
        const RelationInfo& relation = program.relations[i];
        if (name == relation.name && module == relation.module && relation.arity == args.size())
            return m.run(static_cast<std::int32_t>(i), args);
    }
    ADD_FAILURE() << "no relation " << module << "::" << name;
    return false;
}

// Small tests of a word or two, each a whole C++ version: the answer of its rules, with the reads
// of their facts and feature letters, in the shapes their heads take apart. An argument written
// "w:..." is a word list, any other a text.
TEST_F(UsualCalls, SmallWordTestsAreTheirRulesTests) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // The first pair names its type, which lets the others be written as bare braces. 人們 and 數量
    // get letters and no noun fact, while 書 below gets a noun fact and no letters, so a test that
    // mixed up the two kinds would show it.
    for (const auto& [word, letters] : {std::pair{"飛機", "l"},
                                        {"經理", "uo"},
                                        {"學生", "u"},
                                        {"人們", "u"},
                                        {"數量", "f"},
                                        {"程度", "h"},
                                        {"花", "O"}})
        add(f_noun_property0, {text(word), text(letters)});
    // The letter N makes 張 a surname for is_surname0. 李 passes there without any void entry, by
    // the list, and 書 has neither.
    for (const char* surname : {"王", "張"}) add(f_void_property0, {text(surname), text("N")});
    add(f_is_void, {text("王"), text("x")});
    // 王明 as a known noun is the reason why is_name_cons refuses 王 before 明. There is no noun 王強
    // and no noun 張明, so those two pairs pass.
    for (const char* noun : {"王明", "書", "張", "飛機", "學生"}) add(f_is_noun, {text(noun), text("n")});
    // 跑 gets this letter and no f_is_verb fact. It is refused as cls_predicator by cls_constraint
    // and cls_verb_cons where 走, which has neither, is taken, so the letter is what they go by.
    add(f_vt_property0, {text("跑"), text("p")});
    for (const char* adjective : {"美麗", "重要性", "高", "見效", "混亂"})
        add(f_is_adjective, {text(adjective), text("a")});
    // 高 is an adjective like 美麗 but has a change_adj fact. rev_np_cons and real_adj_cons refuse 美麗
    // and take 高, and this fact is what sets the two apart.
    add(f_change_adj, {text("高"), text("height")});
    add(f_vt_property0, {text("出現"), text("G")});
    for (const char* adverb : {"很", "都"}) add(f_is_adverb, {text(adverb), text("very")});
    add(f_adv_property0, {text("都"), text("K")});
    // holds is what both version and rules have to return. Many lines come in pairs that differ in
    // one argument. In no_cls_vp0_cons 出現 is refused as predicator and taken as cls_predicator,
    // and 有 the other way round. In adj_adverbs_cons 很 in front is refused and 都 with its letter K
    // is taken. A stretch in braces is not taken apart, so a refusal that needs its first word
    // does not apply.
    const struct Case {
        const char* module;
        const char* relation;
        NativeFn version;
        std::vector<const char*> args;
        bool holds;
    } cases[] = {
        {"bCEP1", "noun_or_aux", natives::bCEP1::noun_or_aux, {"會"}, true},
        {"bCEP1", "noun_or_aux", natives::bCEP1::noun_or_aux, {"書"}, true},
        {"bCEP1", "noun_or_aux", natives::bCEP1::noun_or_aux, {"跑"}, false},
        {"bCEP1", "first_adj_cons", natives::bCEP1::first_adj_cons, {"w:學生 來"}, false},
        {"bCEP1", "first_adj_cons", natives::bCEP1::first_adj_cons, {"w:人們 來"}, true},
        {"bCEP1", "first_adj_cons", natives::bCEP1::first_adj_cons, {"w:書"}, true},
        {"bCEP1", "first_adj_cons", natives::bCEP1::first_adj_cons, {"w:{學生 來|學生來}"}, true},
        {"bCEP1", "first_adj_cons", natives::bCEP1::first_adj_cons, {"w:"}, true},
        {"bCEP5", "is_name_cons", natives::bCEP5::is_name_cons, {"王", "w:明 來"}, false},
        {"bCEP5", "is_name_cons", natives::bCEP5::is_name_cons, {"王", "w:強"}, true},
        {"bCEP5", "is_name_cons", natives::bCEP5::is_name_cons, {"張", "w:明"}, true},
        {"bCEP5", "is_name_cons", natives::bCEP5::is_name_cons, {"書", "w:明"}, true},
        {"bCEP5", "is_name_cons", natives::bCEP5::is_name_cons, {"王", "w:{明|明}"}, true},
        {"bCEP5", "is_name_cons", natives::bCEP5::is_name_cons, {"王", "w:"}, true},
        {"bCEP5", "cls_constraint", natives::bCEP5::cls_constraint, {"跑", "cls_predicator"}, false},
        {"bCEP5", "cls_constraint", natives::bCEP5::cls_constraint, {"認為", "cls_predicator"}, false},
        {"bCEP5", "cls_constraint", natives::bCEP5::cls_constraint, {"所得", "cls_predicator"}, false},
        {"bCEP5", "cls_constraint", natives::bCEP5::cls_constraint, {"所", "cls_predicator"}, false},
        {"bCEP5", "cls_constraint", natives::bCEP5::cls_constraint, {"走", "cls_predicator"}, true},
        {"bCEP5", "cls_constraint", natives::bCEP5::cls_constraint, {"跑", "predicator"}, true},
        {"bCEP5", "zhang_constraint", natives::bCEP5::zhang_constraint, {"書", "長"}, false},
        {"bCEP5", "zhang_constraint", natives::bCEP5::zhang_constraint, {"花", "長"}, true},
        {"bCEP5", "zhang_constraint", natives::bCEP5::zhang_constraint, {"學生", "長"}, true},
        {"bCEP5", "zhang_constraint", natives::bCEP5::zhang_constraint, {"書", "走"}, true},
        {"bCEP0", "f_or_h", natives::bCEP0::f_or_h, {"數量"}, true},
        {"bCEP0", "f_or_h", natives::bCEP0::f_or_h, {"程度"}, true},
        {"bCEP0", "f_or_h", natives::bCEP0::f_or_h, {"書"}, false},
        {"bCEP0", "adj_prior_cons", natives::bCEP0::adj_prior_cons, {"w:所有 書 的 人"}, false},
        {"bCEP0", "adj_prior_cons", natives::bCEP0::adj_prior_cons, {"w:所有 跑 的"}, true},
        {"bCEP0", "adj_prior_cons", natives::bCEP0::adj_prior_cons, {"w:所有 書"}, true},
        {"bCEP0", "adj_prior_cons", natives::bCEP0::adj_prior_cons, {"w:所有 書 之"}, true},
        {"bCEP0", "adj_prior_cons", natives::bCEP0::adj_prior_cons, {"w:很 書 的"}, true},
        {"bCEP0", "adj_prior_cons", natives::bCEP0::adj_prior_cons, {"w:所有 {書|書} 的"}, true},
        {"bCEP0", "cls_verb_cons", natives::bCEP0::cls_verb_cons, {"跑", "cls_predicator"}, false},
        {"bCEP0", "cls_verb_cons", natives::bCEP0::cls_verb_cons, {"走", "cls_predicator"}, true},
        {"bCEP0", "cls_verb_cons", natives::bCEP0::cls_verb_cons, {"跑", "subject"}, true},
        {"bCEP7", "rev_np_cons", natives::bCEP7::rev_np_cons, {"美麗"}, false},
        {"bCEP7", "rev_np_cons", natives::bCEP7::rev_np_cons, {"見效"}, true},
        {"bCEP7", "rev_np_cons", natives::bCEP7::rev_np_cons, {"重要性"}, true},
        {"bCEP7", "rev_np_cons", natives::bCEP7::rev_np_cons, {"高"}, true},
        {"bCEP7", "rev_np_cons", natives::bCEP7::rev_np_cons, {"飛機"}, false},
        {"bCEP7", "rev_np_cons", natives::bCEP7::rev_np_cons, {"書"}, true},
        {"bCEP7", "surname_cons", natives::bCEP7::surname_cons, {"w:王 明"}, false},
        {"bCEP7", "surname_cons", natives::bCEP7::surname_cons, {"w:書 王"}, true},
        {"bCEP7", "surname_cons", natives::bCEP7::surname_cons, {"w:"}, true},
        {"bCEP6", "is_surname0", natives::bCEP6::is_surname0, {"李"}, true},
        {"bCEP6", "is_surname0", natives::bCEP6::is_surname0, {"張"}, true},
        {"bCEP6", "is_surname0", natives::bCEP6::is_surname0, {"書"}, false},
        {"bCEP6", "check_void", natives::bCEP6::check_void, {"書", "王"}, true},
        {"bCEP6", "check_void", natives::bCEP6::check_void, {"書", "明"}, false},
        {"bCEP6", "check_void", natives::bCEP6::check_void, {"李", "明"}, true},
        {"bCEP4", "real_adj_cons", natives::bCEP4::real_adj_cons, {"美麗"}, false},
        {"bCEP4", "real_adj_cons", natives::bCEP4::real_adj_cons, {"混亂"}, true},
        {"bCEP4", "real_adj_cons", natives::bCEP4::real_adj_cons, {"高"}, true},
        {"bCEP4", "real_adj_cons", natives::bCEP4::real_adj_cons, {"書"}, true},
        {"bCEP7", "noun_rev_cons", natives::bCEP7::noun_rev_cons, {"書"}, false},
        {"bCEP7", "noun_rev_cons", natives::bCEP7::noun_rev_cons, {"美麗"}, true},
        {"bCEP5", "no_cls_vp0_cons", natives::bCEP5::no_cls_vp0_cons, {"發生", "predicator"}, false},
        {"bCEP5", "no_cls_vp0_cons", natives::bCEP5::no_cls_vp0_cons, {"出現", "predicator"}, false},
        {"bCEP5", "no_cls_vp0_cons", natives::bCEP5::no_cls_vp0_cons, {"出現", "cls_predicator"}, true},
        {"bCEP5", "no_cls_vp0_cons", natives::bCEP5::no_cls_vp0_cons, {"有", "cls_predicator"}, false},
        {"bCEP5", "no_cls_vp0_cons", natives::bCEP5::no_cls_vp0_cons, {"有", "predicator"}, true},
        {"bCEP7", "adj_adverbs_cons", natives::bCEP7::adj_adverbs_cons, {"w:很 好"}, false},
        {"bCEP7", "adj_adverbs_cons", natives::bCEP7::adj_adverbs_cons, {"w:都 好"}, true},
        {"bCEP7", "adj_adverbs_cons", natives::bCEP7::adj_adverbs_cons, {"w:書 又 好"}, true},
        {"bCEP7", "adj_adverbs_cons", natives::bCEP7::adj_adverbs_cons, {"w:{很 好|很好}"}, true},
        {"bCEP7", "adj_adverbs_cons", natives::bCEP7::adj_adverbs_cons, {"w:"}, true},
    };
    FactStore& facts = machine().facts();
    for (const Case& c : cases) {
        std::string trace = std::string(c.module) + "::" + c.relation;
        std::vector<Value> args;
        for (std::string_view arg : c.args) {
            trace += std::string(" ") + std::string(arg);
            args.push_back(arg.starts_with("w:") ? words(arg.substr(2)) : text(arg));
        }
        SCOPED_TRACE(trace);
        facts.reset_stamps();
        std::vector<Value> quick = args;
        // None of these relations has an output, so the mask has a bit for each argument: 0b1 for
        // one and 0b11 for two.
        EXPECT_EQ(c.version(machine(), quick.data(), (1u << args.size()) - 1), c.holds);
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        facts.reset_stamps();
        // args is still as it was built, because the version worked on its own copy.
        EXPECT_EQ(run_in(machine(), c.module, c.relation, args), c.holds);
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
    }
}

// Generation's tests of a list's last item after "or", and of an attribute that is an adjective of
// letter f: the rules' answer from the same structures, with the same reads.
TEST_F(UsualCalls, GenerationsListAndAttributeTestsAreTheirRulesTests) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 或 gets the English "or", while 和 has "c" from the fixture. Both are conjunctions, so a test
    // that asked only for the class could not tell them apart.
    add(f_is_conj, {text("或"), text("or")});
    // f stands among the letters of 新, with b beside it; 大 has b alone, so the letter searched for
    // is the difference between them.
    add(f_adj_property0, {text("新"), text("fb")});
    add(f_adj_property0, {text("大"), text("b")});
    WorkingMemory& memory = machine().memory();
    // One helper makes nouns, conjunctions and adjectives, since each of these nodes has a single
    // text.
    auto item = [&](Value alternative, const char* word) {
        return compound_in(memory, alternative, {text(word)});
    };
    auto list = [&](std::initializer_list<Value> items) {
        Value built = nil_value;
        for (auto at = std::rbegin(items); at != std::rend(items); ++at)
            built = compound_in(memory, alt_cons, {*at, built});
        return built;
    };
    FactStore& facts = machine().facts();
    const Value book = item(synt::noun, "書");
    const Value pen = item(synt::noun, "筆");
    const Value either = item(synt::conjunction, "或");
    const Value both = item(synt::conjunction, "和");
    // The item right before the last has to be 或. In 或 書 筆 it comes too early, in 書 或 it is the
    // last item itself, and in 和 筆 the conjunction has another English. An earlier 或 does no harm
    // when a second one stands before the last item, as in 或 書 或 筆. An empty list has no last item
    // and fails.
    const std::pair<Value, const char*> lists[] = {
        {list({book, either, pen}), "筆"},
        {list({either, book, either, pen}), "筆"},
        {list({both, pen}), nullptr},
        {list({either, book, pen}), nullptr},
        {list({book, either}), nullptr},
        {nil_value, nullptr},
    };
    for (const auto& [items, last] : lists) {
        SCOPED_TRACE(show(t_synt_list, items));
        facts.reset_stamps();
        std::vector<Value> quick{items, 0};
        EXPECT_EQ(natives::bCET3::last_or_n_phrase(machine(), quick.data(), 0b01), last != nullptr);
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        facts.reset_stamps();
        std::vector<Value> rules{items, 0};
        EXPECT_EQ(run_in(machine(), "bCET3", "last_or_n_phrase", rules), last != nullptr);
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
        if (last != nullptr) {
            EXPECT_EQ(show(t_synt, quick[1]), show(t_synt, rules[1]));
            // The output is the node of the last item and not only its word, so it is held against
            // a noun node built afresh.
            EXPECT_EQ(show(t_synt, quick[1]), show(t_synt, item(synt::noun, last)));
        }
    }
    // The adjective counts by itself or as the second argument of an adj_ph. A noun node with 新
    // does not count in either place, though the word has the letter f: the kind of node matters
    // as well as the letters.
    const std::pair<Value, bool> attributes[] = {
        {item(synt::adjective, "新"), true},
        {compound_in(memory, synt::adj_ph, {nil_value, item(synt::adjective, "新")}), true},
        {item(synt::adjective, "大"), false},
        {compound_in(memory, synt::adj_ph, {nil_value, item(synt::noun, "新")}), false},
        {item(synt::noun, "新"), false},
    };
    for (const auto& [attribute, first] : attributes) {
        SCOPED_TRACE(show(t_synt, attribute));
        facts.reset_stamps();
        std::vector<Value> args{attribute};
        EXPECT_EQ(natives::bCET1::is_first_adj(machine(), args.data(), 0b1), first);
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        facts.reset_stamps();
        EXPECT_EQ(run_in(machine(), "bCET1", "is_first_adj", args), first);
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
    }
}

// Generation's quantity test of an attribute, with its adjective and noun reads, and the English
// of a head without attributes: the rules' answer or failure with the same reads. 之一 and 乙紙,
// to which the rules add an adjective reading, and a head with attributes are left to the rules.
TEST_F(UsualCalls, AQuantityAndAHeadWithoutAttributesAreTheRulesOnes) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    for (const char* adjective : {"數量", "大"}) add(f_is_adjective, {text(adjective), text("a")});
    // 數量 alone has an adjective fact, a noun fact and the letter q. 大 has only the first of them,
    // 書 has the last two but no adjective fact, and 筆 has nothing, so the three failures below
    // come about in different ways.
    for (const char* noun : {"數量", "書"}) add(f_is_noun, {text(noun), text("n")});
    add(f_noun_property0, {text("數量"), text("q")});
    add(f_noun_property0, {text("書"), text("q")});
    // Hides the enumeration of the fixture. It is unscoped, so the table can use the bare names.
    enum Outcome { answered, failed, declined };
    FactStore& facts = machine().facts();
    const std::pair<const char*, Outcome> words[] = {{"數量", answered},
                                                     {"大", failed},
                                                     {"書", failed},
                                                     {"筆", failed},
                                                     {"之一", declined},
                                                     {"乙紙", declined}};
    for (const auto& [word, outcome] : words) {
        SCOPED_TRACE(word);
        facts.reset_stamps();
        machine().forget_quick_call();
        std::vector<Value> args{text(word)};
        const bool answer = natives::bCET2::is_quantifier_quick(machine(), args.data(), 0b1);
        // A false counts as a failure only where the version noted one. Otherwise the call is left
        // to the rules, and the loop goes on without comparing reads.
        EXPECT_EQ(answer ? answered : machine().quick_call_failed() ? failed : declined, outcome);
        if (outcome == declined) continue;
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        facts.reset_stamps();
        EXPECT_EQ(run_in(machine(), "bCET2", "is_quantifier", args), answer);
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
    }
    WorkingMemory& memory = machine().memory();
    const Value modify = compound_in(memory, synt::modify, {text("")});
    // An adjs node with an empty list of attributes. The value named one below has the same modify
    // node and a single adjective phrase in the list, so the list alone makes the version leave
    // the call.
    const Value bare = compound_in(memory, synt::adjs, {nil_value, modify});
    const Value big =
        compound_in(memory, synt::adj_ph, {nil_value, compound_in(memory, synt::adjective, {text("大")})});
    const Value one =
        compound_in(memory, synt::adjs, {compound_in(memory, alt_cons, {big, nil_value}), modify});
    // The English of the head and the tail after it are each given or empty in the four settled
    // cases, so that a join of the two is tested with either side missing.
    const struct {
        Value attributes;
        const char* english;
        const char* tail;
        bool settled;
    } heads[] = {
        {bare, " book", " here", true},
        {bare, " book", "", true},
        {bare, "", " here", true},
        {bare, "", "", true},
        {one, " book", "", false},
    };
    for (const auto& c : heads) {
        SCOPED_TRACE(show(t_synt, c.attributes) + c.english + "|" + c.tail);
        // Five arguments are given, which makes the mask 0b11111, and three are produced, at 5, 6
        // and 7.
        const std::vector<Value> given{c.attributes, text("noun"), text("書"), text(c.english), text(c.tail)};
        std::vector<Value> quick = given;
        // The outputs begin as 7 here and as 0 for the rules. One that the version forgets to set
        // therefore differs from the rules' value, even where that is 0.
        quick.resize(8, 7);
        facts.reset_stamps();
        EXPECT_EQ(natives::global::tran_adjs_0_quick(machine(), quick.data(), 0b11111), c.settled);
        if (!c.settled) continue;
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        std::vector<Value> rules = given;
        rules.resize(8, 0);
        facts.reset_stamps();
        // The rules succeed for each head without attributes, so a settled call is an answer here
        // and there is no failure to tell apart.
        ASSERT_TRUE(run_in(machine(), "global", "tran_adjs_0", rules));
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
        EXPECT_EQ(show(t_text, quick[5]), show(t_text, rules[5]));
        // This output and the next are compared as plain values, the text at 5 in its printed
        // form, since each run may have made its own copy of the text.
        EXPECT_EQ(quick[6], rules[6]);
        EXPECT_EQ(quick[7], rules[7]);
    }
}

// The optional preposition of comparison before a predicative, after the preposition recogniser's
// C++ version: a settled call is the rules' answer with their reads; a word of two readings, or
// an ambiguous stretch, is left to the rules.
TEST_F(UsualCalls, AComparisonPrepositionIsTheRulesPreposition) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    add(f_is_preposition, {text("比"), text("than")});
    // Settled means an answer in each of these cases, also for 書 and for no words at all: the
    // preposition is optional, and its absence is an answer. 在 is a preposition of the fixture but
    // not 比, so the two first cases show what the test does with either.
    const std::pair<const char*, bool> cases[] = {{"比 他", true},
                                                  {"在 家", true},
                                                  {"書", true},
                                                  {"", true},
                                                  {"對 他", false},
                                                  {"{比 他|比他}", false}};
    FactStore& facts = machine().facts();
    for (const auto& [written, settled] : cases) {
        SCOPED_TRACE(written);
        const Value given = words(written);
        facts.reset_stamps();
        machine().forget_quick_call();
        std::vector<Value> quick{0, given, 0};
        EXPECT_EQ(natives::bCEP5::null_or_prep_quick(machine(), quick.data(), 0b010), settled);
        // This is asked before the declined cases drop out and so covers them too: the version has
        // no failure to report for any of these lists.
        EXPECT_FALSE(machine().quick_call_failed());
        if (!settled) continue;
        const std::vector<bool> quick_reads = testing::kinds_read(facts);
        facts.reset_stamps();
        std::vector<Value> rules{0, given, 0};
        // The rules have to succeed as well, on the same list value as the version, before their
        // outputs can be read.
        ASSERT_TRUE(run_in(machine(), "bCEP5", "null_or_prep", rules));
        EXPECT_EQ(quick_reads, testing::kinds_read(facts));
        EXPECT_EQ(show(t_text, quick[0]), show(t_text, rules[0]));
        EXPECT_EQ(show(t_senlist, quick[2]), show(t_senlist, rules[2]));
    }
}

// The parser's joins of two lists, of words and of items, in the driver and in the head
// adverbials: the C++ version gives the rules' list for an empty front, an empty back and both.
TEST_F(UsualCalls, AJoinedListIsTheRulesList) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    WorkingMemory& memory = machine().memory();
    // Makes a list of noun nodes in the order given, linking the cells from the back.
    auto items = [&](std::initializer_list<const char*> nouns) {
        Value built = nil_value;
        for (auto at = std::rbegin(nouns); at != std::rend(nouns); ++at)
            built = compound_in(memory, alt_cons, {compound_in(memory, synt::noun, {text(*at)}), built});
        return built;
    };
    const Program& program = machine().program();
    int pairs = 0;
    // The program is searched instead of looking up one relation by name, because a module can
    // have more than one append with three arguments, for lists of different types.
    for (std::uint32_t r = 0; r < program.relation_count; ++r) {
        const RelationInfo& rules = program.relations[r];
        // The mask 0b011 picks the use with both lists given and the joined one produced. Other
        // uses of append are passed over, since they take other arguments as given.
        if (rules.name != std::string_view("append") || rules.given_mask != 0b011 ||
            (rules.module != std::string_view("bCEP0") && rules.module != std::string_view("bCEP3")))
            continue;
        // The C++ version is a relation of the program too, named append/native in the same
        // module. All three argument types have to agree, or the one for words could be paired
        // with the rules for lists of items.
        std::int32_t native = -1;
        for (std::uint32_t n = 0; n < program.relation_count; ++n) {
            const RelationInfo& other = program.relations[n];
            if (other.name == std::string_view("append/native") &&
                other.module == std::string_view(rules.module) &&
                std::equal(rules.types, rules.types + 3, other.types))
                native = static_cast<std::int32_t>(n);
        }
        ASSERT_GE(native, 0) << rules.module;
        ++pairs;
        const TypeId type = rules.types[2];
        // The type of the joined list decides how the operands are made: by words() for word
        // lists, and as lists of noun nodes for the others.
        const bool of_words = type == t_senlist;
        // An empty front, an empty back, both filled, and for words a front that begins with a
        // stretch in braces, which the join has to carry over as one item with its segmentations
        // intact.
        const std::pair<Value, Value> cases[] = {
            {of_words ? words("") : items({}), of_words ? words("甲 乙") : items({"甲", "乙"})},
            {of_words ? words("甲 乙") : items({"甲", "乙"}), of_words ? words("") : items({})},
            {of_words ? words("甲 乙") : items({"甲", "乙"}), of_words ? words("丙") : items({"丙"})},
            {of_words ? words("{甲 乙|甲乙}") : items({"甲"}),
             of_words ? words("丙 丁") : items({"丙", "丁"})},
        };
        for (const auto& [front, back] : cases) {
            SCOPED_TRACE(std::string(rules.module) + " " + show(type, front) + " + " + show(type, back));
            std::vector<Value> by_rules{front, back, 0};
            std::vector<Value> by_cpp{front, back, 0};
            // Both are run through the machine by their numbers. The other tests here call the C++
            // function directly.
            ASSERT_TRUE(machine().run(static_cast<std::int32_t>(r), by_rules));
            ASSERT_TRUE(machine().run(native, by_cpp));
            EXPECT_EQ(show(type, by_cpp[2]), show(type, by_rules[2]));
        }
    }
    // Without this count the test would pass with nothing compared if a name, a module or a mask
    // changed and the loop no longer found the relations. Four pairs are two modules with a join
    // of words and a join of items each.
    EXPECT_EQ(pairs, 4);
}

// Calls with words to give back: the degree adverb and adjective phrase, a whole version, and the
// quick versions of the adverbs before an adjective, of the dropped 要 and of a head's test as a
// subject. A settled call gives the rules' answer, or fails where they fail, with their reads; a
// declined one is where the rules give more than one answer, or read more.
TEST_F(UsualCalls, WordListAnswersAreTheirRulesAnswers) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // These two are the only adjective facts. rev_adj_ph_0 answers 高 山 and 最大 all the same, so
    // those words pass by the rules' own lists.
    for (const char* adjective : {"好", "美麗"}) add(f_is_adjective, {text(adjective), text("a")});
    for (const char* adverb : {"很", "都"}) add(f_is_adverb, {text(adverb), text("very")});
    // The letter K sets 都 apart from 很: adj_adverbs answers 都 好 itself and leaves 很 好 to the
    // rules.
    add(f_adv_property0, {text("都"), text("K")});
    // 走 needs this verb fact to be refused by subject_np_cons before 到 家 as cls_subject. The same
    // word passes as object, and 書, which is no verb, passes before the same words.
    add(f_is_verb, {text("走"), text("walk")});
    using enum Outcome;
    // After 最 the version wants a plain word with an adjective fact: 最 好 is answered, while 最 書
    // and 最 before braces fail. 好 without a degree word fails as well, although it is an
    // adjective. rid_of_yao answers only where there is nothing to drop. In subject_np_cons 現在 is
    // refused as subject and taken as object, and 要求 is left to the rules in both roles tested.
    const struct Case {
        const char* module;
        const char* relation;
        NativeFn version;
        std::vector<const char*> args;  // "w:" a word list, "" an output, any other a text
        Outcome outcome;
    } cases[] = {
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:最 好 的", ""}, answered},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:非常 美麗", ""}, answered},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:最 書", ""}, failed},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:高 山", ""}, answered},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:最大", ""}, answered},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:最 {好|好}", ""}, failed},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:好", ""}, failed},
        {"global", "rev_adj_ph_0", natives::global::rev_adj_ph_0, {"", "w:", ""}, failed},
        {"bCEP7", "adj_adverbs", natives::bCEP7::adj_adverbs_quick, {"", "w:很 好", ""}, declined},
        {"bCEP7", "adj_adverbs", natives::bCEP7::adj_adverbs_quick, {"", "w:書 又 好", ""}, declined},
        {"bCEP7", "adj_adverbs", natives::bCEP7::adj_adverbs_quick, {"", "w:都 好", ""}, answered},
        {"bCEP7", "adj_adverbs", natives::bCEP7::adj_adverbs_quick, {"", "w:書 好", ""}, answered},
        {"bCEP7", "adj_adverbs", natives::bCEP7::adj_adverbs_quick, {"", "w:{很 好|很好}", ""}, answered},
        {"bCEP7", "adj_adverbs", natives::bCEP7::adj_adverbs_quick, {"", "w:", ""}, answered},
        {"bCEP5", "rid_of_yao", natives::bCEP5::rid_of_yao_quick, {"w:要 走", ""}, declined},
        {"bCEP5", "rid_of_yao", natives::bCEP5::rid_of_yao_quick, {"w:走 要", ""}, answered},
        {"bCEP5", "rid_of_yao", natives::bCEP5::rid_of_yao_quick, {"w:", ""}, answered},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"現在", "subject", "w:走"},
         failed},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"現在", "object", "w:走"},
         answered},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"要求", "subject", "w:走"},
         declined},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"要求", "Preposition Object", "w:走"},
         declined},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"走", "cls_subject", "w:到 家"},
         failed},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"書", "subject", "w:到 家"},
         answered},
        {"bCEP4",
         "subject_np_cons",
         natives::bCEP4::subject_np_cons_quick,
         {"走", "object", "w:到 家"},
         answered},
    };
    // A whole version's false is the failure itself.
    for (const Case& c : cases)
        expect_rules_outcome(
            c.module, c.relation, c.version, c.args, c.outcome, std::string_view(c.relation).ends_with("_0"));
}

}  // namespace talmo::testing
