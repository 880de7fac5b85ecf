// Recording entries as word facts, and withdrawing them again.
#include <algorithm>

#include "tests/lexical-facts/lexical_fixture.h"

namespace talmo::natives::bvek {
bool assert_word_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

using Facts = std::vector<std::string>;

class EntriesTest : public LexicalTest {};

TEST_F(EntriesTest, TwoNounMeaningsGiveOneReadingAndMergedLetters) {
    record("書\tnoun\tbook\tab\n書\tnoun\tvolume\tbc\n");
    EXPECT_EQ(facts_of(f_is_noun, "書"), Facts{"is_noun(\"書\",\"book\")"});
    EXPECT_EQ(facts_of(f_noun_property, "書"),
              (Facts{"noun_property(\"書\",\"book\",\"ab\",\"\",\"\",\"\",\"\",[])",
                     "noun_property(\"書\",\"volume\",\"bc\",\"\",\"\",\"\",\"\",[])"}));
    // Merged from the last field back, each new byte in front.
    EXPECT_EQ(facts_of(f_noun_property0, "書"), Facts{"noun_property0(\"書\",\"acb\")"});
}

TEST_F(EntriesTest, ContextFields) {
    struct Case {
        std::string context;
        std::string words, c1, c2, c3;
    };
    const Case cases[] = {
        {"(a b)(c) x y, z", "[\"a b\",\"c\"]", "xy", "z", ""},
        {"(中國)(美國)lm,g,,h", "[\"中國\",\"美國\"]", "lm", "g", ""},
        {"(ab", "[]", "(ab", "", ""},
        {"a,b,c,d,e,f", "[]", "a", "b", "c"},
        {"", "[]", "", "", ""},
        {" ( a ) (b", "[\" a \"]", "(b", "", ""},
        {"()x", "[\"\"]", "x", "", ""},
        {"(a)(b)", "[\"a\",\"b\"]", "", "", ""},
    };
    // The optimized build reads a context in C++ at every call from a rule.
    for (const char* relation : {"get_context", "get_context/native"}) {
        if (reference_build && relation != std::string_view("get_context")) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(relation) + " " + c.context);
            std::vector<Value> args{text(c.context), 0, 0, 0, 0, 0, 0};
            ASSERT_TRUE(run(relation, args));
            EXPECT_EQ(show(t_strlist, args[1]), c.words);
            EXPECT_EQ(utf8(args[2]), c.c1);
            EXPECT_EQ(utf8(args[3]), c.c2);
            EXPECT_EQ(utf8(args[4]), c.c3);
        }
    }
}

// A meaning keeps its own context unless a placeholder of its English gave one. The optimized
// build chooses in C++ at every call from a rule.
TEST_F(EntriesTest, APlaceholdersContextComesBeforeTheMeaningsOwn) {
    struct Case {
        const char* context;
        const char* override;
        const char* chosen;
    };
    const Case cases[] = {
        {"(書)ab", "", "(書)ab"},
        {"(書)ab", "(人)u", "(人)u"},
        {"", "", ""},
        {"", "u", "u"},
        {"ab", " ", " "},  // a blank is a context given
    };
    for (const char* relation : {"form_context", "form_context/native"}) {
        if (reference_build && relation != std::string_view("form_context")) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(relation) + " " + c.context + " | " + c.override);
            std::vector<Value> args{text(c.context), text(c.override), 0};
            ASSERT_TRUE(run(relation, args));
            EXPECT_EQ(utf8(args[2]), c.chosen);
        }
    }
}

// The optimized build reads a field of a context in C++ at every call from a rule: the one answer
// of its rules.
TEST_F(EntriesTest, AFieldIsReadTheSameInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    // 人 is A4 48, an "H" in its second byte.
    const char* const fields[] = {
        "",
        "   ",
        ",",
        "a,b",
        "a b , c d",
        " x\ty\n,z",
        "人H,x",
        "3.5kg, x",
        // Numbers end at a comma or a blank like any other token; 0x1A is a line byte.
        "1e,x",
        "0x1F ,y",
        "-2.5e-3,z",
        "a\x1a b,c",
        "a,,b",
        "(ab",
        "ab c",
        "中國,",
    };
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        std::vector<Value> by_rules{text(field), 0, 0}, in_cpp = by_rules;
        ASSERT_TRUE(call("get_property", by_rules));
        ASSERT_TRUE(run("get_property/native", in_cpp));
        EXPECT_EQ(utf8(in_cpp[1]), utf8(by_rules[1]));
        EXPECT_EQ(utf8(in_cpp[2]), utf8(by_rules[2]));
    }
}

// The letters of feature fields, each once: a new byte goes in front, and the fields are taken in
// from the last. The optimized build gathers them in C++ at every call from a rule.
TEST_F(EntriesTest, FeatureLettersAreGatheredOnceEachTheSameInCpp) {
    auto bytes = [&](std::string_view big5) {
        return big5.empty() ? empty_text_value : machine().memory().new_text(big5);
    };
    auto view = [&](Value text) { return std::string(machine().heap().text_view(text)); };
    struct AppendCase {
        std::string text, letters, out;
    };
    // 人 is A4 48, an "H" in its second byte: letters are bytes.
    const AppendCase appends[] = {
        {"abc", "", "cba"},
        {"aba", "b", "ab"},
        {"", "xy", "xy"},
        {"xy", "xy", "xy"},
        {"\xA4\x48H", "x", "H\xA4x"},
    };
    for (const AppendCase& c : appends) {
        SCOPED_TRACE(c.text + "|" + c.letters);
        std::vector<Value> by_rules{bytes(c.text), bytes(c.letters), 0}, in_cpp = by_rules;
        ASSERT_TRUE(call("appends", by_rules));
        EXPECT_EQ(view(by_rules[2]), c.out);
        if (reference_build) continue;
        ASSERT_TRUE(run("appends/native", in_cpp));
        EXPECT_EQ(view(in_cpp[2]), c.out);
    }
    struct FieldsCase {
        std::vector<std::string> fields;
        std::string letters;
    };
    const FieldsCase fields[] = {
        {{}, ""},
        {{"", ""}, ""},
        {{"ab", "bc"}, "acb"},
        {{"gh", "", "hg"}, "gh"},
        {{"a", "b", "c"}, "abc"},
    };
    for (const FieldsCase& c : fields) {
        SCOPED_TRACE(c.letters);
        std::vector<Value> by_rules{strlist(c.fields), 0}, in_cpp = by_rules;
        ASSERT_TRUE(call("noduplicate", by_rules));
        EXPECT_EQ(view(by_rules[1]), c.letters);
        if (reference_build) continue;
        ASSERT_TRUE(run("noduplicate/native", in_cpp));
        EXPECT_EQ(view(in_cpp[1]), c.letters);
    }
}

TEST_F(EntriesTest, FirstTransitiveMeaningIsTheVerbReading) {
    record("看\tvt\tsee\ta\n看\tvi\tlook\tb\n看\tvt\twatch\tc\n");
    EXPECT_EQ(facts_of(f_is_verb, "看"), Facts{"is_verb(\"看\",\"see\")"});
    EXPECT_EQ(facts_of(f_vt, "看"), Facts{"vt(\"看\")"});
    EXPECT_EQ(facts_of(f_vi, "看"), Facts{"vi(\"看\")"});
    EXPECT_EQ(facts_of(f_vt_property0, "看"), Facts{"vt_property0(\"看\",\"ac\")"});
    EXPECT_EQ(facts_of(f_vi_property, "看"), Facts{"vi_property(\"看\",\"look\",\"b\",\"\",\"\",[])"});
}

TEST_F(EntriesTest, RecordingTwiceAddsOnlyTheVoidSurnameString) {
    const char* lines = "王\tnoun\tking\ta\n王\tvoid\tWang\tZN\n";
    record(lines);
    record(lines);
    EXPECT_EQ(facts_of(f_is_noun, "王").size(), 1u);
    EXPECT_EQ(facts_of(f_noun_property, "王").size(), 1u);
    EXPECT_EQ(facts_of(f_noun_property0, "王").size(), 1u);
    EXPECT_EQ(facts_of(f_is_void, "王").size(), 1u);
    EXPECT_EQ(facts_of(f_void_property0, "王"),
              (Facts{"void_property0(\"王\",\"ZN\")", "void_property0(\"王\",\"ZN\")"}));
}

TEST_F(EntriesTest, NameReadingsGetNoRecords) {
    record("明\tnoun\tMing\tZ\n明\tnoun\tbright light\ta\n林\tnoun\tLin\tZ\n");
    // The first meaning is the reading even so.
    EXPECT_EQ(facts_of(f_is_noun, "明"), Facts{"is_noun(\"明\",\"Ming\")"});
    EXPECT_EQ(facts_of(f_noun_property, "明"),
              Facts{"noun_property(\"明\",\"bright light\",\"a\",\"\",\"\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_noun_property0, "明"), Facts{"noun_property0(\"明\",\"a\")"});
    EXPECT_TRUE(facts_of(f_noun_property0, "林").empty());
}

TEST_F(EntriesTest, VoidMeaningsKeepOnlySurnameMarks) {
    // 代 is A5 4E: its second byte is no N of the letters.
    record("王\tvoid\tWang\tZN\n明\tvoid\tMing\tZ\n李\tvoid\tLi\t(代)Z\n");
    EXPECT_EQ(facts_of(f_void_property0, "王"), Facts{"void_property0(\"王\",\"ZN\")"});
    EXPECT_TRUE(facts_of(f_void_property0, "明").empty());
    EXPECT_TRUE(facts_of(f_void_property0, "李").empty());
    EXPECT_EQ(facts_of(f_is_void, "李"), Facts{"is_void(\"李\",\"Li\")"});
}

TEST_F(EntriesTest, MeasuredAdjectives) {
    record("3噸\tadj\t3-ton\ta\n甲\tadj\t1-ton\ta\n乙\tadj\t2-ton\ta\n丙\tadj\theavy\ta\n");
    EXPECT_EQ(facts_of(f_is_adjective, "3噸"), Facts{"is_adjective(\"3噸\",\"3-ton\")"});
    EXPECT_EQ(facts_of(f_is_noun, "3噸"), Facts{"is_noun(\"3噸\",\"3-ton\")"});
    EXPECT_EQ(facts_of(f_noun_property0, "3噸"), Facts{"noun_property0(\"3噸\",\"gh\")"});
    // The record is made; the feature string stays the measured one.
    EXPECT_EQ(facts_of(f_adj_property, "3噸"), Facts{"adj_property(\"3噸\",\"3-ton\",\"af\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_adj_property0, "3噸"), Facts{"adj_property0(\"3噸\",\"fcb\")"});
    EXPECT_EQ(facts_of(f_adj_property, "甲"), Facts{"adj_property(\"甲\",\"1-ton\",\"a\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_adj_property, "乙"), Facts{"adj_property(\"乙\",\"2-ton\",\"af\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_adj_property, "丙"), Facts{"adj_property(\"丙\",\"heavy\",\"a\",\"\",\"\",[])"});
}

TEST_F(EntriesTest, SlotsFillTheEnglish) {
    std::vector<Value> args{text("中山路"), classes("中山路\tnoun\t%0 Road\tc\n"), perl({{0, "Zhongshan"}})};
    ASSERT_TRUE(call("assert_word", args));
    EXPECT_EQ(facts_of(f_is_noun, "中山路"), Facts{"is_noun(\"中山路\",\"Zhongshan Road\")"});
}

TEST_F(EntriesTest, SlotWordContextReplacesTheMeanings) {
    add_fact(f_save_attr, {3, text("big"), text("gh")});
    std::vector<Value> args{text("大的"), classes("大的\tnoun\t屬%1\ta\n"), perl({{1, "big"}})};
    ASSERT_TRUE(call("assert_word", args));
    EXPECT_EQ(facts_of(f_noun_property, "大的"),
              Facts{"noun_property(\"大的\",\"big\",\"gh\",\"\",\"\",\"\",\"\",[])"});
    EXPECT_TRUE(facts(f_save_attr).empty());
}

TEST_F(EntriesTest, AmpersandBeforeALetterIsItsOwnNoun) {
    std::vector<Value> args{text("&AT"), nil_value, nil_value};
    ASSERT_TRUE(call("assert_word", args));
    std::vector<Value> other{text("&5"), nil_value, nil_value};
    ASSERT_TRUE(call("assert_word", other));
    EXPECT_EQ(facts(f_is_noun), Facts{"is_noun(\"&AT\",\"&AT\")"});
}

TEST_F(EntriesTest, WithdrawingClasses) {
    record(
        "電腦\tnoun\tcomputer\ta\n電腦\tadj\telectronic\ta\n電腦\tvt\tcompute\ta\n"
        "電腦\tvi\tthink\ta\n公司\tnoun\tcompany\ta\n");
    add_fact(f_change_adj, {text("電腦"), text("公司")});
    std::vector<Value> args{strlist({"noun", "adjective"}), text("電腦")};
    ASSERT_TRUE(call("retractallword", args));
    EXPECT_TRUE(facts_of(f_is_noun, "電腦").empty());
    EXPECT_TRUE(facts_of(f_noun_property0, "電腦").empty());
    EXPECT_TRUE(facts_of(f_is_adjective, "電腦").empty());
    EXPECT_TRUE(facts_of(f_adj_property, "電腦").empty());
    EXPECT_EQ(facts(f_adj_be_retracted), Facts{"adj_be_retracted(\"電腦\")"});
    EXPECT_EQ(facts(f_change_adj).size(), 1u);
    EXPECT_EQ(facts_of(f_is_noun, "公司").size(), 1u);

    std::vector<Value> verbs{strlist({"verb"}), text("電腦")};
    ASSERT_TRUE(call("retractallword", verbs));
    for (FactKind kind :
         {f_is_verb, f_vt, f_vi, f_vt_property, f_vi_property, f_vt_property0, f_vi_property0}) {
        EXPECT_TRUE(facts_of(kind, "電腦").empty()) << fact_kind_info(kind).name;
    }
}

TEST_F(EntriesTest, AnUnknownClassNameStopsTheWithdrawal) {
    record("和\tnoun\tpeace\ta\n和\tconj\tand\ta\n和\tvt\tmix\ta\n");
    std::vector<Value> args{strlist({"noun", "conjunction", "verb"}), text("和")};
    EXPECT_FALSE(call("retractallword", args));
    EXPECT_TRUE(facts_of(f_is_noun, "和").empty());
    EXPECT_EQ(facts_of(f_is_verb, "和").size(), 1u);
    EXPECT_EQ(facts_of(f_is_conj, "和").size(), 1u);
}

TEST_F(EntriesTest, ListLookups) {
    std::vector<Value> row{text("5"), 0, 0};
    // A row of three texts for the key is passed over.
    std::vector<Value> rows{strlist({"5", "五", "x"}), strlist({"5", "May"}), strlist({"5", "June"})};
    row[2] = build_list(machine().memory(), rows);
    ASSERT_TRUE(call("member_row", row));
    EXPECT_EQ(utf8(row[1]), "May");

    std::vector<Value> split{strlist({}), 0, strlist({"a", "b"})};
    ASSERT_TRUE(call("append_split", split));
    EXPECT_EQ(strings(split[1]), (std::vector<std::string>{"a", "b"}));
    std::vector<Value> longer{strlist({"a", "b", "c"}), 0, strlist({"a", "b"})};
    EXPECT_FALSE(call("append_split", longer));

    std::vector<Value> meanings{3, 0, classes("x\tvt\tsee\t\nx\tnoun\tfirst\t\nx\tadj\tred\t\n")};
    ASSERT_TRUE(call("member_class", meanings));
    EXPECT_EQ(show(t_mean_l, meanings[1]), "[mean(\"first\",\"\")]");

    // Asked for an element, member gives the first.
    std::vector<Value> first{0, strlist({"a", "b"})};
    ASSERT_TRUE(call("member", first));
    EXPECT_EQ(utf8(first[0]), "a");
    std::vector<Value> second{text("b"), strlist({"a", "b"})};
    EXPECT_TRUE(call("member/in", second));
    std::vector<Value> absent{text("c"), strlist({"a", "b"})};
    EXPECT_FALSE(call("member/in", absent));
}

// The optimized build records an entry in C++ at every call from a rule: the facts of its rules in
// their order, read as they read, over the word's facts recorded before. Each case is one class,
// which the rules' first step takes whole (the rest of the classes goes to the C++ version again),
// or two, whose order the C++ version keeps.
TEST_F(EntriesTest, AnEntryIsRecordedAsByTheRulesInCpp) {
    if (reference_build) GTEST_SKIP() << "the reference build keeps the rules only";
    struct Case {
        const char* word;
        const char* lines;  // of the word, without the word and its tab
        std::vector<std::pair<FactKind, std::vector<std::string>>> before;
    };
    const Case cases[] = {
        {"看", "vt\tlook at\t(書)ab,c,d,e\nvt\tsee\tb", {}},
        {"看", "vt\tlook at\tab", {{f_is_verb, {"看", "watch"}}, {f_vt, {"看"}}}},
        {"跑", "vi\trun\tab\nvi\tjog\tbc", {{f_vi_property0, {"跑", "x"}}}},
        {"跑", "vi\trun\tab", {{f_vi_property, {"跑", "run", "ab", "", ""}}}},
        {"王", "noun\tWang\tZN", {}},  // a reading in names only: no record, so no letters
        {"書", "noun\tbook\tab,c,d,e,f\nnoun\tvolume\tbc", {{f_is_noun, {"書", "tome"}}}},
        {"3噸", "adj\t3-ton\tab", {}},  // a measured adjective is a noun too
        {"3噸", "adj\t3-ton\tab", {{f_is_adjective, {"3噸", "three tons"}}}},
        {"1噸", "adj\t1-ton\ta", {}},
        {"3個", "adj\t3e2\ta", {}},
        {"重", "adj\theavy\tab", {}},
        {"很", "adv\tvery\ta,b,c", {}},
        {"和", "conj\tand\tb,c", {{f_is_conj, {"和", "with"}}}},
        {"在", "prep\tat\t(家)c,d", {}},
        {"陳", "void\tChen\tZN", {}},
        {"陳", "void\tChen\tN", {}},
        {"能", "aux\tcan\t", {}},
        {"打", "vt\thit\ta\nvi\tfight\tb\nnoun\tdozen\tc", {}},
    };
    FactStore& store = machine().facts();
    auto start = [&](const Case& c) {
        for (int kind = f_vt; kind <= f_void_property0; ++kind)
            store.remove_kind(static_cast<FactKind>(kind));
        for (const auto& [kind, fact] : c.before) {
            std::vector<Value> args;
            for (const std::string& text : fact) args.push_back(this->text(text));
            const FactKindInfo& info = fact_kind_info(kind);
            while (args.size() < info.arity) args.push_back(nil_value);
            add_fact(kind, args);
        }
        store.change_stamp();
        return store.read_stamp();
    };
    // Every word fact, and the kinds read since the start.
    auto outcome = [&](std::uint32_t since) {
        std::vector<std::string> out;
        for (int kind = f_vt; kind <= f_void_property0; ++kind) {
            if (store.last_read(static_cast<FactKind>(kind)) >= since)
                out.push_back("read " + std::string(fact_kind_info(static_cast<FactKind>(kind)).name));
        }
        // Printing the facts reads them.
        for (int kind = f_vt; kind <= f_void_property0; ++kind) {
            for (const std::string& fact : facts(static_cast<FactKind>(kind))) out.push_back(fact);
        }
        return out;
    };
    for (const Case& c : cases) {
        std::string lines;
        for (std::string_view rest = c.lines; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            lines += std::string(c.word) + "\t" + std::string(rest.substr(0, end)) + "\n";
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        SCOPED_TRACE(lines);
        std::uint32_t since = start(c);
        std::vector<Value> by_rules{text(c.word), classes(lines), nil_value};
        ASSERT_TRUE(call("assert_word", by_rules));
        const std::vector<std::string> of_rules = outcome(since);
        since = start(c);
        std::vector<Value> in_cpp{text(c.word), classes(lines), nil_value};
        ASSERT_TRUE(natives::bvek::assert_word_quick(machine(), in_cpp.data(), 0b111));
        EXPECT_EQ(outcome(since), of_rules);
    }
    // The measured adjective's facts, by its rules.
    start(cases[6]);
    record("3噸\tadj\t3-ton\tab\n");
    EXPECT_EQ(facts_of(f_adj_property, "3噸"), Facts{"adj_property(\"3噸\",\"3-ton\",\"abf\",\"\",\"\",[])"});
    EXPECT_EQ(facts_of(f_noun_property0, "3噸"), Facts{"noun_property0(\"3噸\",\"gh\")"});
    // A template with a placeholder, and a word that may be an ASCII noun after "&", are left to
    // the rules before anything is read.
    for (const char* word : {"&AT", "& T"}) {
        const std::uint32_t since = start(cases[0]);
        std::vector<Value> args{text(word), classes(std::string(word) + "\tnoun\tAT\tab\n"), nil_value};
        EXPECT_FALSE(natives::bvek::assert_word_quick(machine(), args.data(), 0b111)) << word;
        EXPECT_EQ(outcome(since), std::vector<std::string>{});
    }
    // (No fact was there before, nor added.)
    const std::uint32_t since = start(cases[0]);
    std::vector<Value> args{text("書"), classes("書\tnoun\tbook\tab\n書\tnoun\t%1 books\tab\n"), nil_value};
    EXPECT_FALSE(natives::bvek::assert_word_quick(machine(), args.data(), 0b111));
    EXPECT_EQ(outcome(since), std::vector<std::string>{});
}

}  // namespace
}  // namespace talmo::testing
