// Personal names: surname marks, the tests on name characters, and the name pass.
#include "tests/lexical-facts/lexical_fixture.h"
#include "tests/support/fact_reads.h"

namespace talmo::natives::bvek {
bool ass_surname_quick(Machine& m, Value* args, std::uint32_t given);
bool handle_surname_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

using Facts = std::vector<std::string>;

class NamesTest : public LexicalTest {
protected:
    void name_pass(const std::vector<std::string>& items) {
        std::vector<Value> args{senlist(items)};
        ASSERT_TRUE(call("handle_surname", args));
    }
    // Skips a test whose relations of other parts of the stage are not written yet.
    bool written(std::string_view name) {
        const Program& program = machine().program();
        for (std::uint32_t i = 0; i < program.relation_count; ++i) {
            if (name == program.relations[i].name && std::string_view(program.relations[i].module) == "bvek")
                return program.relations[i].rule_count > 0;
        }
        return false;
    }
};

TEST_F(NamesTest, SurnameMarksOfAnEntry) {
    struct Case {
        std::string lines;
        Facts noun_letters, void_letters;
    };
    const Case cases[] = {
        {"王\tnoun\tking\ta\n王\tnoun\tWang\tZN\n", {"noun_property0(\"王\",\"ZNul\")"}, {}},
        {"明\tnoun\tbright\ta\n明\tnoun\tMing\tZ\n", {}, {"void_property0(\"明\",\"Z\")"}},
        {"明\tvoid\tMing\tZN\n", {}, {}},
        // 代 (A5 4E) in the word list is no surname mark.
        {"明\tnoun\tMing\t(代)Z\n", {}, {"void_property0(\"明\",\"Z\")"}},
        {"明\tnoun\tbright\ta\n", {}, {}},
    };
    for (const Case& c : cases) {
        machine().facts().clear_section(Section::dicdba);
        std::string word = c.lines.substr(0, c.lines.find('\t'));
        std::vector<Value> args{text(word), classes(c.lines)};
        ASSERT_TRUE(call("ass_surname", args));
        EXPECT_EQ(facts(f_noun_property0), c.noun_letters) << c.lines;
        EXPECT_EQ(facts(f_void_property0), c.void_letters) << c.lines;
    }
    machine().facts().clear_section(Section::dicdba);
    std::vector<Value> args{text("王"), classes("王\tnoun\tWang\tZN\n")};
    ASSERT_TRUE(call("ass_surname", args));
    EXPECT_EQ(facts(f_noun_property), Facts{"noun_property(\"王\",\"Wang\",\"ZN\",\"\",\"\",\"\",\"\",[])"});
}

TEST_F(NamesTest, NameCharacterTests) {
    record(
        "王\tvoid\tWang\tZN\n明\tvoid\tMing\tZ\n李\tnoun\tplum\tN\n能\taux\tcan\t\n靜\tvt\tcalm\ta\n"
        "靜\tadv\tquietly\ta\n走\tvi\twalk\ta\n常\tadv\toften\ta\n就\tadv\tthen\ta\n國家\tnoun\tnation\ta\n");
    struct Case {
        const char* relation;
        std::string word;
        bool holds;
    };
    const Case cases[] = {
        {"is_surname", "王", true},       {"is_surname", "明", false},      {"is_surname", "曾", true},
        {"is_surname", "歐陽", true},     {"is_surname", "李", false},      {"is_name", "王", true},
        {"is_name", "李", true},          {"is_name", "明", false},         {"is_single", "明", true},
        {"is_single", "走", true},        {"is_single", "國家", false},     {"is_single", "小明", true},
        {"is_single", "a", false},        {"name_constraint", "明", true},  {"name_constraint", "能", false},
        {"name_constraint", "靜", true},  {"name_constraint", "走", false}, {"name_constraint", "常", true},
        {"name_constraint", "就", false}, {"name_constraint", "12", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holds(c.relation, {c.word}), c.holds) << c.relation << " " << c.word;
}

TEST_F(NamesTest, IdiomsOfTheFirstCharacter) {
    WorkingMemory& memory = machine().memory();
    Value form = text("林頓");
    Value idiom = memory.new_compound(1, 2);
    memory.words(idiom)[1] = form;
    memory.words(idiom)[2] = nil_value;
    Value idioms = build_list(memory, std::vector<Value>{idiom});
    std::vector<Value> completed{idioms, text("克"), text("克林頓")};
    EXPECT_FALSE(call("idiom_cons", completed));
    std::vector<Value> other{idioms, text("克"), text("克林")};
    EXPECT_TRUE(call("idiom_cons", other));
    std::vector<Value> none{nil_value, text("克"), text("克林頓")};
    EXPECT_TRUE(call("idiom_cons", none));
}

TEST_F(NamesTest, SixSyllablesAroundADot) {
    record(
        "阿\tvoid\tA\tZ\n爾\tvoid\tEr\tZ\n貝\tvoid\tBei\tZ\n加\tvoid\tJia\tZ\n繆\tvoid\tMiao\tZ\n"
        "斯\tvoid\tSi\tZ\n");
    name_pass({"阿", "爾", "貝", "·", "加", "繆", "斯"});
    EXPECT_EQ(facts_of(f_is_noun, "阿爾貝·加繆斯"),
              Facts{"is_noun(\"阿爾貝·加繆斯\",\"A-Er-Bei·Jia-Miao-Si\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "阿爾貝·加繆斯"),
              Facts{"noun_property0(\"阿爾貝·加繆斯\",\"lun\")"});
}

TEST_F(NamesTest, LoneSurnames) {
    record("王\tvoid\tWang\tZN\n李\tvoid\tLi\tZN\n李\tnoun\tplum\ta\n");
    name_pass({"王"});
    EXPECT_EQ(facts_of(f_is_noun, "王"), Facts{"is_noun(\"王\",\"Wang\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "王"), Facts{"noun_property0(\"王\",\"lunN\")"});
    name_pass({"李", "美國/美|國"});
    EXPECT_EQ(facts_of(f_is_noun, "李"), Facts{"is_noun(\"李\",\"plum\")"});
}

TEST_F(NamesTest, SurnamedTakesTheSurnameAlone) {
    record("王\tvoid\tWang\tZN\n");
    name_pass({"姓", "王"});
    EXPECT_TRUE(facts_of(f_is_noun, "王").empty());
    name_pass({"美國/美|國"});
    name_pass({});
}

TEST_F(NamesTest, SurnameWithGivenNames) {
    // A quoted key takes the idioms of eng_idiom: without that entry no quoted key is read.
    dictionary(
        "王\tvoid\tWang\tZN\n小\tvoid\tXiao\tZ\n明\tvoid\tMing\tZ\n的\tvoid\tof\t\n"
        "eng_idiom\tnoun\t%0\n");
    start_stage();
    record("王\tvoid\tWang\tZN\n小\tvoid\tXiao\tZ\n明\tvoid\tMing\tZ\n");
    // The segmentation loop reads a backslash key as a name: 王明, as the pass asks it.
    std::vector<Value> probe{strlist({"\\王明\\"}), text(""), 0};
    ASSERT_TRUE(call("lexical", probe));
    ASSERT_FALSE(facts_of(f_is_noun, "王明").empty());
    name_pass({"王", "小", "明"});
    EXPECT_FALSE(facts_of(f_is_noun, "王小明").empty());
    EXPECT_FALSE(facts_of(f_is_noun, "王小").empty());
    machine().facts().clear_section(Section::dicdba);
    record("王\tvoid\tWang\tZN\n小\tvoid\tXiao\tZ\n");
    name_pass({"王", "小", "的"});
    EXPECT_TRUE(facts_of(f_is_noun, "王小的").empty());
}

TEST_F(NamesTest, EnglishOfATransliteratedName) {
    if (!written("lookupdic") || !written("frontkey")) GTEST_SKIP() << "lookup is not written yet";
    dictionary("林\tnoun\tforest\ta\n林\tvoid\tLin\tZ\n頓\tvt\tpause\ta\n頓\tnoun\tDun\tZ\n");
    EXPECT_EQ(answer("get_rest_name", {"Ke", "林頓"}), "Ke-Lin-Dun");
    EXPECT_EQ(answer("get_rest_name", {"Ke", "  "}), "Ke");
    EXPECT_EQ(answer("get_rest_name", {"Ke", "林書"}), "<fails>");
}

TEST_F(NamesTest, DictionaryNounsVetoASurname) {
    std::vector<Value> one{strlist({"王"})};
    EXPECT_TRUE(call("check_dic_name", one));
    if (!written("lexical") || !written("lookupdic")) GTEST_SKIP() << "segmentation is not written yet";
    dictionary("王\tvoid\tWang\tZN\n王子\tnoun\tprince\tu\n李\tvoid\tLi\tZN\n");
    start_stage();
    std::vector<Value> prince{strlist({"王", "子"})};
    EXPECT_FALSE(call("check_dic_name", prince));
    std::vector<Value> name{strlist({"李", "明"})};
    EXPECT_TRUE(call("check_dic_name", name));
}

// The optimized build settles in C++ the surname marks of a word with no noun meaning marked Z:
// nothing is recorded, as the rules record nothing there. A noun meaning marked Z, even one that
// records nothing in the end, is left to the rules.
TEST_F(NamesTest, AWordWithoutNameMarksIsSettledInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    const std::pair<const char*, bool> cases[] = {
        {"明\tnoun\tbright\ta\n", true},
        {"明\tvoid\tMing\tZN\n明\tadj\tbright\tZ\n", true},  // marks outside the nouns
        {"明\tnoun\tbright\tN\n", true},
        {"明\tnoun\tMing\t(凡)a\n", true},  // 凡 (A4 5A) in the word list is no mark
        {"明\tnoun\tbright\ta\n明\tnoun\tMing\tZ\n", false},
        {"王\tnoun\tWang\tZN\n", false},
        {"明\tnoun\tMing\t(代)Z\n", false},
    };
    for (const auto& [lines, settled] : cases) {
        SCOPED_TRACE(lines);
        machine().facts().clear_section(Section::dicdba);
        std::vector<Value> args{text("明"), classes(lines)};
        EXPECT_EQ(natives::bvek::ass_surname_quick(machine(), args.data(), 0b11), settled);
        if (!settled) continue;
        ASSERT_TRUE(call("ass_surname", args));
        EXPECT_EQ(facts(f_noun_property0), Facts{});
        EXPECT_EQ(facts(f_noun_property), Facts{});
        EXPECT_EQ(facts(f_void_property0), Facts{});
    }
}

// The name pass over items that no name rule takes is settled in C++ with the reads of the rules'
// tests, recording nothing; items where a name may begin are left to the rules, as are the calls
// for the items before them.
TEST_F(NamesTest, ANamePassWithoutNamesIsSettledInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    record(
        "王\tvoid\tWang\tZN\n小\tvoid\tXiao\tZ\n明\tvoid\tMing\tZ\n書\tnoun\tbook\ta\n看\tvt\tsee\ta\n"
        "新\tadj\tnew\ta\n阿\tvoid\tA\tZ\n");
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"書"}, true},  // one item: the rules' own reads, which stop at the first that finds
        {{"看"}, true},
        {{"新"}, true},
        {{"書", "看"}, true},
        {{"書", "看", "書"}, true},
        {{"看", "新", "書"}, true},
        {{"美國/美|國", "書"}, true},
        {{"小", "明"}, true},  // name characters, but no surname
        {{}, true},
        {{"王", "小", "明"}, false},  // a surname and two characters
        {{"王", "書"}, false},        // a surname and one
        {{"書", "王"}, false},        // a lone surname
        {{"書", "書", "王"}, false},
        {{"姓", "書"}, false},
        {{"阿", "阿", "阿", "·", "阿", "阿"}, false},
    };
    FactStore& store = machine().facts();
    auto reads = [&] { return kinds_read(store); };
    const std::size_t nouns = store.count(f_is_noun);
    for (const auto& [items, settled] : cases) {
        SCOPED_TRACE(::testing::PrintToString(items));
        std::vector<Value> args{senlist(items)};
        store.reset_stamps();
        machine().forget_quick_call();
        EXPECT_EQ(natives::bvek::handle_surname_quick(machine(), args.data(), 0b1), settled);
        EXPECT_FALSE(machine().quick_call_failed());
        if (!settled) {
            // The rules then call again for the next item, which is left to them as well where a
            // name begins later on.
            if (items.size() > 1 && items.back() == "王" && items.front() == "書") {
                std::vector<Value> rest{machine().heap().argument(args[0], 1)};
                EXPECT_FALSE(natives::bvek::handle_surname_quick(machine(), rest.data(), 0b1));
            }
            continue;
        }
        const std::vector<bool> read_in_cpp = reads();
        store.reset_stamps();
        name_pass(items);
        EXPECT_EQ(reads(), read_in_cpp);
        EXPECT_EQ(store.count(f_is_noun), nouns);
    }
}

}  // namespace
}  // namespace talmo::testing
