// Quoted keys and names: the key-by-key English of a quoted stretch, transliterated names, and
// the names of 小 and 老.
#include "tests/lexical-keys/lexical_fixture.h"

namespace talmo::natives::bvek {
bool handle_special_quick(Machine& m, Value* args, std::uint32_t given);
}  // namespace talmo::natives::bvek

namespace talmo::testing {
namespace {

class Quoted : public LexicalFixture {
protected:
    // The noun readings of the word, as English texts.
    Strings nouns(std::string_view word) {
        Strings out;
        for (const std::string& fact : facts_of(f_is_noun, word)) {
            std::size_t comma = fact.find("\",\"");
            out.push_back(fact.substr(comma + 3, fact.size() - comma - 5));
        }
        return out;
    }
};

constexpr const char* dictionary_lines =
    "王\tvoid\tWang\tZN\n"
    "小\tadj\tsmall\tg\n"
    "小\tvoid\tXiao\tZ\n"
    "明\tvoid\tMing\tZ\n"
    "許\tvoid\tXu\tZN\n"
    "功\tvoid\tGong\tZ\n"
    "史\tnoun\thistory\tg\n"
    "史\tnoun\tShi\tZ\n"
    "密\tvoid\tMi\tZ\n"
    "斯\tvoid\tSi\tZ\n"
    // 武 (AA 5A) of the word list holds the byte of a Z, yet 書 has no name reading.
    "書\tnoun\tbook\t(武)g\n"
    "說\tvt\tsay\n"
    "紐\tnoun\tNew\tZ\n"
    "紐約\tnoun\tNew York\tlm\n"
    "eng_idiom\tnoun\t%0\tgn\n";

TEST_F(Quoted, QuotedStretchesAreReadKeyByKey) {
    dictionary(dictionary_lines);
    struct Case {
        const char* text;
        Strings words;
        const char* word;
        Strings english;
    };
    const Case cases[] = {
        {"\\王小明\\說", {"王小明", "說"}, "王小明", {"Wang Xiao Ming"}},
        {"\\許功\\", {"許功"}, "許功", {"Xu Gong"}},
        {"\\書\\", {"書"}, "書", {"書"}},
        // An idiom of the first key that covers the whole rest gives the English of all of it.
        {"'紐約'", {"'紐約'"}, "'紐約'", {"'New York'"}},
        {"'New York'", {"'New York'"}, "'New York'", {"' New York'"}},
        {"'紐王'", {"'", "紐", "王", "'"}, "紐", {"New"}},
        // A user-defined character (U+F6B1, BIG5 C6 A1) means nothing to a reader: it is left out.
        {"\\王\uF6B1明\\", {"王\uF6B1明"}, "王\uF6B1明", {"Wang Ming"}},
        {"'\uF6B1'", {"'\uF6B1'"}, "'\uF6B1'", {"''"}},
        // The user's own text is no template: a slot code in it is kept, slot 0 too, and so is
        // the code of a byte in an address.
        {"'%1'", {"'%1'"}, "'%1'", {"' %1'"}},
        {"'%0'", {"'%0'"}, "'%0'", {"' %0'"}},
        {"'a%0b'", {"'a%0b'"}, "'a%0b'", {"' a%0b'"}},
        {"'https://example.com/a%20b'",
         {"'https://example.com/a%20b'"},
         "'https://example.com/a%20b'",
         {"' https://example.com/a%20b'"}},
        {"%2", {"%2"}, "%2", {"%2"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words(c.text), c.words) << c.text;
        EXPECT_EQ(nouns(c.word), c.english) << c.text;
    }
}

// A surname of two keys is an idiom of its first key; the given name after it is read key by key.
TEST_F(Quoted, ASurnameOfTwoKeysBeforeTheGivenName) {
    dictionary(
        "司\tvt\tmanage\n"
        "司馬\tvoid\tSima\tZN\n"
        "司令\tnoun\tcommander\tlu\n"
        "炎\tvoid\tYan\tZ\n"
        "歐\tvoid\tOu\tZN\n"
        "歐陽\tvoid\tOuyang\tZN\n"
        "修\tvoid\tXiu\tZ\n"
        "eng_idiom\tnoun\t%0\tgn\n");
    struct Case {
        const char* text;
        const char* word;
        const char* english;
    };
    const Case cases[] = {
        {"\\司馬炎\\", "司馬炎", "Sima Yan"},
        // The surname idiom wins over the first key's own syllable.
        {"\\歐陽修\\", "歐陽修", "Ouyang Xiu"},
        {"\\司馬\\", "司馬", "Sima"},
        // An idiom that is no surname still has to cover the whole rest.
        {"\\司令炎\\", "司令炎", "司令Yan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words(c.text), Strings{c.word}) << c.text;
        EXPECT_EQ(nouns(c.word), Strings{c.english}) << c.text;
    }
    // Beyond the first key a surname idiom is no longer looked for.
    std::vector<Value> args{1, text("炎司馬"), 0};
    ASSERT_TRUE(run("handle_each_part", args));
    EXPECT_EQ(utf8(args[2]), "Yan 司馬");
}

// A character that is chiefly an ordinary word has no syllable of its own, so that it joins no
// name elsewhere; after a surname the name reads the syllable kept for it under "name:" and the
// character, a key that no text looks up. A key with no syllable anywhere still goes in as it is.
TEST_F(Quoted, ACharacterWithASyllableOnlyForNames) {
    dictionary(
        "王\tvoid\tWang\tZN\n"
        "米\tnoun\trice\tgi\n"
        "name:米|\tvoid\tMi\tZ\n"
        "書\tnoun\tbook\tg\n"
        "eng_idiom\tnoun\t%0\tgn\n");
    EXPECT_EQ(words("\\王米\\"), Strings{"王米"});
    EXPECT_EQ(nouns("王米"), Strings{"Wang Mi"});
    EXPECT_EQ(words("\\王米書\\"), Strings{"王米書"});
    EXPECT_EQ(nouns("王米書"), Strings{"Wang Mi 書"});
    // Read as a word, 米 keeps its one reading and gains no syllable that would join it to a name.
    EXPECT_EQ(words("米米"), (Strings{"米", "米"}));
    EXPECT_EQ(nouns("米"), Strings{"rice"});
    EXPECT_TRUE(facts_of(f_is_void, "米").empty());
}

TEST_F(Quoted, ATransliteratedName) {
    dictionary(dictionary_lines);
    // 史 met before carries the name-character mark that makes \史密斯\ a transliteration.
    EXPECT_EQ(words("史\\史密斯\\"), (Strings{"史", "史密斯"}));
    EXPECT_EQ(nouns("史密斯"), Strings{"Shi-Mi-Si"});
    EXPECT_EQ(facts_of(f_noun_property, "史密斯").size(), 1u);
}

TEST_F(Quoted, ANameAfter小) {
    dictionary(dictionary_lines);
    EXPECT_EQ(words("小王說"), (Strings{"小王", "說"}));
    EXPECT_EQ(nouns("小王"), Strings{"Xiao Wang"});
}

TEST_F(Quoted, EveryKeyBeyondTheFirstIsReadAlone) {
    dictionary(dictionary_lines);
    std::vector<Value> args{1, text("王紐約"), 0};
    ASSERT_TRUE(run("handle_each_part", args));
    // 紐約 is an idiom of the second key: only its own name reading counts there.
    EXPECT_EQ(utf8(args[2]), "Wang New 約");
}

// Of the keys that an ASCII run may give, only those that some dictionary key begins with are
// looked up for a name reading: a key held as a name is still found where a longer run is read
// as it stands, and a run whose every token differs in class from the next (2^n ways of joining
// them with blanks or without) is read in calls that grow with its tokens.
TEST_F(Quoted, AnAsciiRunIsSearchedForNamesOnlyAsFarAsTheDictionaryHoldsIt) {
    dictionary(
        "A.B\tnoun\tAbe\tZ\n"
        "王\tvoid\tWang\tZN\n");
    const struct {
        std::string text;
        std::string english;
    } cases[] = {
        {"A.B", "Abe "},
        {"A.B王", "Abe Wang "},
        // A.B ends no key of A.B.C, so nothing there has a name reading.
        {"A.B.C", " A.B.C"},
        {"/a/b:/a/b:/a/b:/a/b", " /a/b:/a/b:/a/b:/a/b"},
    };
    for (const auto& c : cases) {
        std::vector<Value> args{1, text(c.text), 0};
        const std::uint64_t before = machine().calls();
        ASSERT_TRUE(run("handle_each_part", args)) << c.text;
        EXPECT_EQ(utf8(args[2]), c.english) << c.text;
        // Each of the 2^18 joins of the last run tried as a name would take some calls.
        EXPECT_LT(machine().calls() - before, 5'000u) << c.text;
    }
}

// A backslash stretch of an ASCII run is tried as a transliterated name only through the keys
// that some dictionary key begins with; its joins, 2^n of them, are not each looked up for the
// name-character mark. It is read key by key then, as any stretch that is no such name.
TEST_F(Quoted, AStretchOfAnAsciiRunIsNoTransliteratedNameWithoutTryingEachJoin) {
    dictionary(dictionary_lines);
    const std::string run = "/a/b:/a/b:/a/b";
    const std::uint64_t before = machine().calls();
    EXPECT_EQ(words("\\" + run + "\\"), Strings{run});
    EXPECT_EQ(nouns(run), Strings{" " + run});
    // Each of the 2^13 joins tried as a name would take some calls.
    EXPECT_LT(machine().calls() - before, 5'000u);
}

// A key with hundreds of idioms, 小 or 大, is matched against the rest of a quoted text only
// through the idioms whose form may begin it: 小王 is read in a few calls, as a key without
// idioms would be, and the joins of an ASCII run after 大 are not walked once for each idiom of
// 大. An idiom that covers the rest is still found.
TEST_F(Quoted, AKeyWithManyIdiomsIsMatchedOnlyThroughThoseThatMayBeginTheRest) {
    const std::string characters =
        "的一是不了人我在有他這中來上國個到說們為和你地出道也時年得就那要下以生會自著去之過家學對"
        "可她裡後麼心多天而能好都然沒日於起還發成事只作當想看文無開手十用主行方又如前所本見經頭面"
        "公同三已老從動兩長知民樣現分將外但身些與高意進把法此實回二理美點月明其種聲全工己話兒者向"
        "情部正名定女問力機給等幾很業最間新什打便位因重被走電四第門相次東政海口使教西再平真聽世氣";
    std::string lines =
        "王\tvoid\tWang\tZN\n"
        "小\tvoid\tXiao\tZ\n"
        "大\tvoid\tDa\tZ\n"
        "小王子\tnoun\tLittle Prince\tg\n"
        "大ab\tnoun\tsome\tg\n"
        "eng_idiom\tnoun\t%0\tgn\n";
    // Each character of three UTF-8 bytes after each of the two keys: some 200 idioms apiece.
    for (std::size_t at = 0; at < characters.size(); at += 3) {
        for (const char* key : {"小", "大"}) lines += key + characters.substr(at, 3) + "\tnoun\tsome\tg\n";
    }
    dictionary(lines);
    const struct {
        std::string text;
        std::string english;
        std::uint64_t most_calls;
    } cases[] = {
        {"小王", "Xiao Wang ", 200},
        {"小王子", "Little Prince ", 200},
        {"小明", "some ", 200},
        {"小王明", "Xiao Wang 明", 200},
        // 128 ways of joining the tokens of /a/b:/a/b for each idiom of 大 would take some 200,000.
        {"大/a/b:/a/b", "Da  /a/b:/a/b", 2'000},
        // The form ab is no join of ab/a/b:/a/b:/a/b, whose 2^13 joins are not each compared with it.
        {"大ab/a/b:/a/b:/a/b", "Da  ab/a/b:/a/b:/a/b", 2'000},
    };
    for (const auto& c : cases) {
        std::vector<Value> args{1, text(c.text), 0};
        const std::uint64_t before = machine().calls();
        ASSERT_TRUE(run("handle_each_part", args)) << c.text;
        EXPECT_EQ(utf8(args[2]), c.english) << c.text;
        EXPECT_LT(machine().calls() - before, c.most_calls) << c.text;
    }
}

// A key list whose first key is a character that is no numeral, or no key at all, is neither a
// number word nor an English word; the optimized build says so in C++ at a call from a rule. A
// numeral first (一 may still begin 一百), an ASCII letter, a digit or any other ASCII first is
// left to the rules.
TEST_F(Quoted, OnlyANumeralOrAnASCIIKeyMayBeSpecial) {
    dictionary(dictionary_lines);
    struct Case {
        Strings keys;
        bool settled;
    };
    const Case cases[] = {
        {{}, true},
        {{"書"}, true},
        {{"王", "小", "明"}, true},
        {{"點", "5"}, true},
        {{"書", "New"}, true},
        {{"一"}, false},
        {{"兩", "個"}, false},
        {{"三", "萬"}, false},
        {{"5", "個"}, false},
        {{"New", "York"}, false},
        {{"x"}, false},
        {{"Z"}, false},
        {{",", "書"}, false},
        {{"["}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        std::vector<Value> args{strlist(c.keys), 0, 0, 0, 0};
        if (c.settled) {
            EXPECT_FALSE(run("handle_special", args));
        }
        if (reference_build) continue;
        args = {strlist(c.keys), 0, 0, 0, 0};
        machine().forget_quick_call();
        EXPECT_FALSE(natives::bvek::handle_special_quick(machine(), args.data(), 0b00001));
        EXPECT_EQ(machine().quick_call_failed(), c.settled);
    }
    // An English word takes the reserved entry's reading.
    std::vector<Value> args{strlist({"New", "York"}), 0, 0, 0, 0};
    ASSERT_TRUE(run("handle_special", args));
    EXPECT_EQ(utf8(args[1]), "New");
    EXPECT_EQ(strings(args[4]), Strings{"York"});
}

}  // namespace
}  // namespace talmo::testing
