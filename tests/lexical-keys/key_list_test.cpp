// The key list: BIG5 characters, ASCII runs that belong together, quoted stretches, and the few
// rewrites that key-by-key lookup needs.
#include "tests/lexical-keys/lexical_fixture.h"
#include "tests/support/compound.h"

namespace talmo::testing {
namespace {

struct KeysCase {
    const char* text;
    std::vector<std::string> keys;
};

// The places where a run stands apart, each with the run in place of each ~, and its keys.
const KeysCase apart_frames[] = {
    {"~", {"~"}},
    {"書~", {"書", "~"}},
    {"~ 書", {"~", "書"}},
    {"書 ~", {"書", "~"}},
    {"書 ~ 書", {"書", "~", "書"}},
    {"書~書", {"書", "~", "書"}},
    {"書 ~ 。", {"書", "~", "。"}},
    {"書 ~，書", {"書", "~", "，", "書"}},
    {"書 ~ ~ 書", {"書", "~", "~", "書"}},
    {"「 ~ 」", {"「", "~", "」"}},
    {"（~）", {"（", "~", "）"}},
    {"(~) 書", {"(", "~", ")", "書"}},
};

std::string with_run(std::string text, const std::string& run) {
    for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at + run.size()))
        text.replace(at, 1, run);
    return text;
}

class KeyList : public LexicalFixture {
protected:
    // The run is one key in every place where it stands apart.
    void expect_one_key_where_apart(const std::string& run) {
        for (const KeysCase& f : apart_frames) {
            Strings expected;
            for (const std::string& key : f.keys) expected.push_back(with_run(key, run));
            EXPECT_EQ(keys(with_run(f.text, run)), expected) << with_run(f.text, run);
        }
    }
};

TEST_F(KeyList, AsciiRunsJoinAsFarAsTheyBelongTogether) {
    dictionary("書\tnoun\tbook\n");
    const KeysCase cases[] = {
        {"ABC公司", {"ABC", "公", "司"}},
        {"ABC 公司", {"ABC", "公", "司"}},
        {"New York", {"New York"}},
        // The blank before a Chinese character stops every join.
        {"New York 市", {"New", "York", "市"}},
        {"Mr. Smith", {"Mr.Smith"}},
        // A number and a word keep the blank the user put between them.
        {"5 apples", {"5 apples"}},
        {"5apples", {"5apples"}},
        {"5 big apples", {"5 big apples"}},
        {"A1 B2", {"A1 B2"}},
        {"3kg", {"3", "kg"}},
        {"3 KG", {"3", "KG"}},
        {"3.5kg", {"3.5", "kg"}},
        {"50%", {"50%"}},
        {"1,000,000", {"1,000,000"}},
        {"1,000%", {"1,000%"}},
        {"1,00", {"1", ",", "00"}},
        {"1, 000", {"1", ",", "000"}},
        {"-5", {"-", "5"}},
        {"a-b", {"a-b"}},
        {"(ABC)", {"(", "ABC", ")"}},
        {"--", {"-", "-"}},
        {"......", {". . . . . ."}},
        {"書 ABC", {"書", "ABC"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
}

// A web address, a mail address and a word with an apostrophe inside are one key each, byte for
// byte, whatever stands around them; a run before one ends before it. A word, a blank and a
// number keep the blank. Marks after an address that end a clause or a sentence are no part of it.
TEST_F(KeyList, RunsKeptAsWrittenAreOneKeyEach) {
    dictionary("書\tnoun\tbook\n");
    const KeysCase cases[] = {
        {"https://www.example.com/news", {"https://www.example.com/news"}},
        {"書https://www.example.com/news 書", {"書", "https://www.example.com/news", "書"}},
        {"書 http://a.example.org:8080/x/y.html?q=1&r=%20#top 書",
         {"書", "http://a.example.org:8080/x/y.html?q=1&r=%20#top", "書"}},
        {"ftp://files.example.org/pub/", {"ftp://files.example.org/pub/"}},
        {"WWW.Example.COM.書", {"WWW.Example.COM", ".", "書"}},
        {"書www.example.com/a,書", {"書", "www.example.com/a", ",", "書"}},
        {"(www.example.com)", {"(", "www.example.com", ")"}},
        {"see www.example.com now", {"see", "www.example.com", "now"}},
        {"wang@example.com 書", {"wang@example.com", "書"}},
        {"書wang.xm+news@mail.example.com.tw書", {"書", "wang.xm+news@mail.example.com.tw", "書"}},
        {"123@qq.com 書", {"123@qq.com", "書"}},
        {"It's", {"It's"}},
        {"McDonald's書", {"McDonald's", "書"}},
        {"I don't know", {"I", "don't", "know"}},
        {"rock'n'roll", {"rock'n'roll"}},
        {"mailto:wang@example.com 書", {"mailto:wang@example.com", "書"}},
        // The apostrophe inside a word closes no single-quoted stretch.
        {"'It's'", {"'It's'"}},
        {"'I'm fine'", {"'", "I'm", "fine", "'"}},
        {"'Tom'書", {"'Tom'", "書"}},
        // The second byte of 千 is a d, and no letter of a word.
        {"'千'd", {"'千'", "d"}},
        {"iPhone 15", {"iPhone 15"}},
        {"書Windows 11書", {"書", "Windows 11", "書"}},
        {"Windows   11", {"Windows 11"}},
        {"iPhone15", {"iPhone15"}},
        // None of these is such a run: their keys are as any ASCII's.
        {"www.", {"www."}},
        {"http:/a", {"http:/a"}},
        {"a@b", {"a@b"}},
        {"students' 書", {"students", "'", "書"}},
        {"'s 書", {"'", "s", "書"}},
        {"Mr. 5", {"Mr.5"}},
        // So does the blank after such a number before a word: a name of several words.
        {"iPhone 15 Pro", {"iPhone 15 Pro"}},
        {"書Windows 8.1 Pro Max書", {"書", "Windows 8.1 Pro Max", "書"}},
        {"iPhone 15Pro", {"iPhone 15Pro"}},
        {"A 5 apples", {"A 5 apples"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
}

// Words joined by points, hyphens, pluses, ampersands or slashes without a blank are one key each,
// and a run before one ends before it; a number and its unit, digits between marks and a point at
// the end are read as any ASCII.
TEST_F(KeyList, JoinedWordsAreOneKeyEach) {
    dictionary("書\tnoun\tbook\n");
    const KeysCase cases[] = {
        {"書 file.txt 書", {"書", "file.txt", "書"}},
        {"Node.js書", {"Node.js", "書"}},
        {"書example.com.", {"書", "example.com", "."}},
        {"3.5.1 書", {"3.5.1", "書"}},
        {"v2.0", {"v2.0"}},
        {"Fig.3 書", {"Fig.3", "書"}},
        {"St.Louis", {"St.Louis"}},
        {"書C++書", {"書", "C++", "書"}},
        {"C++ 書", {"C++", "書"}},
        {"R&D 書", {"R&D", "書"}},
        {"TCP/IP書", {"TCP/IP", "書"}},
        {"e-mail", {"e-mail"}},
        {"USB-C 書", {"USB-C", "書"}},
        {"A/B", {"A/B"}},
        {"v2.0+ 書", {"v2.0+", "書"}},
        {"C++17", {"C++17"}},
        {"x=1&y=2", {"x=1&y=2"}},
        {"書index.html?id=3書", {"書", "index.html?id=3", "書"}},
        {"%20 %20", {"%20", "%20"}},
        {"q=a%20b", {"q=a%20b"}},
        {"書 .bashrc 書", {"書", ".bashrc", "書"}},
        {"3.5.1 .bashrc", {"3.5.1", ".bashrc"}},
        {"見 /usr/local/bin 。", {"見", "/usr/local/bin", "。"}},
        {"C:/Users/wang", {"C:/Users/wang"}},
        // No join takes the first token of such a run, nor one that would have to reach it.
        {"I use Node.js", {"I", "use", "Node.js"}},
        {"Photoshop /etc", {"Photoshop", "/etc"}},
        // But a run that opens with its point or slash is one only where a key begins with it.
        {"http:/a", {"http:/a"}},
        {"/a/b:/c/d", {"/a/b:/c/d"}},
        // A dotted name is a name as Alpha is.
        {"ab.ab Co Ltd", {"ab.abCoLtd"}},
        // Not such runs.
        {"3.5 書", {"3.5", "書"}},
        {"3.5kg", {"3.5", "kg"}},
        {"Mr. Smith", {"Mr.Smith"}},
        {"a. b", {"a.b"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
    // However many points: one key, found without trying the joins of its tokens.
    std::string dotted = "ab";
    for (int i = 0; i < 29; ++i) dotted += ".ab";
    const std::uint64_t calls = machine().calls();
    EXPECT_EQ(keys(dotted + " 書"), (Strings{dotted, "書"}));
    EXPECT_LT(machine().calls() - calls, 100'000u);
}

// A format code is one key wherever it stands, as a run kept as written: with blanks around it
// or before a character as without them, alone, in a row, before a mark; and so are a word that
// holds one and a sign before a word. A percent sign after a number is the number's.
TEST_F(KeyList, FormatCodesAndSignedWordsAreOneKeyWhateverStandsAroundThem) {
    dictionary("書\tnoun\tbook\n");
    const char* codes[] = {"%1",   "%s",   "%d",    "%ld",    "%5s",    "%1$s",   "%-5d",
                           "%.2f", "%%",   "%%s",   "%PATH%", "%1.txt", "50%off", "%s%d",
                           "#1",   "#tag", "@user", "$100",   "$3.50",  "$HOME"};
    for (const char* code : codes) expect_one_key_where_apart(code);
    const KeysCase cases[] = {
        {"書 50% 書", {"書", "50%", "書"}},
        {"書 50% 。", {"書", "50%", "。"}},
        {"書 %1:2 書", {"書", "%1:2", "書"}},
        {"書 $16,250 書", {"書", "$", "16,250", "書"}},
        {"書 C# 書", {"書", "C#", "書"}},
        {"F# 。", {"F#", "。"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
}

// Tokens written together, no blank between them, are one key wherever they stand apart: before
// a blank and a character as before the character, at the end, before a mark or a bracket, two in
// a row.
TEST_F(KeyList, TokensWrittenTogetherAreOneKeyWhereTheyStandApart) {
    dictionary("書\tnoun\tbook\n");
    const char* runs[] = {"3D",
                          "1st",
                          "10am",
                          "1.5x",
                          "+86",
                          "a*b",
                          "a|b",
                          "--help",
                          "abc#def",
                          "x86_64",
                          "A4:B2",
                          "1/2",
                          "2024-01-02",
                          "1+1=2",
                          "10:30"};
    for (const char* run : runs) expect_one_key_where_apart(run);
    const KeysCase cases[] = {
        // Tokens with blanks between them are joined as before, and New York 市 stays three keys.
        {"New York 市", {"New", "York", "市"}},
        {"a*b c", {"a*b c"}},
        {"書 5 apples 書", {"書", "5", "apples", "書"}},
        // A number and its unit, a minus sign before a number, thousands groups, and a point that
        // may end a sentence are read as before.
        {"3kg 書", {"3", "kg", "書"}},
        {"書 3.5kg 書", {"書", "3.5", "kg", "書"}},
        {"-5 書", {"-", "5", "書"}},
        {"書 1,000 書", {"書", "1,000", "書"}},
        {"Hi. 書", {"Hi", ".", "書"}},
        {"...... 書", {".", ".", ".", ".", ".", ".", "書"}},
        // A word after the blanks: one key with the run, with the blank between them, whose run is
        // written as it stands where a hyphen opens it and whose blank stays after a percent sign;
        // the word is read as any ASCII, and a run before the one that a word follows stands apart.
        {"書 3D x", {"書", "3D x"}},
        {"--help me", {"--help me"}},
        {"--help me now", {"--help me now"}},
        {"書 --help me 書", {"書", "--help me", "書"}},
        {"10% off", {"10% off"}},
        {"書 10% off，書", {"書", "10% off", "，", "書"}},
        {"--help -x me", {"--help", "-x me"}},
        {"書 3.5 kg", {"書", "3.5", "kg"}},
        // After a word and a blank such tokens join whole, as written, with the word after them
        // too, where the run reaches an end, as any ASCII run does.
        {"use --help now", {"use --help now"}},
        {"a 10% off now", {"a 10% off now"}},
        {"now x--x now", {"now x--x now"}},
        {"書 use --help 書", {"書", "use", "--help", "書"}},
        // After a mark that ends a clause they are keys of their own too, but for a run kept as
        // written, which joins it as before.
        {"書:--help", {"書", ":", "--help"}},
        {"書:10% off", {"書", ":", "10% off"}},
        {"書:%C", {"書", ":%C"}},
        // A run kept as written is one key with what is written against it; a mark that ends a
        // clause opens no run.
        {"wang@example.comTCP/IP 書", {"wang@example.comTCP/IP", "書"}},
        {"書:www.example.com書", {"書", ":", "www.example.com", "書"}},
        // A number and a percent sign end a run as a letter or a digit does.
        {"50% 50%", {"50%", "50%"}},
        {"書 50% 50% 書", {"書", "50%", "50%", "書"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
}

TEST_F(KeyList, RewritesForWhatTheDictionaryCannotHold) {
    dictionary("書\tnoun\tbook\n");
    const KeysCase cases[] = {
        {"+/-", {"+/-"}},
        {"±5'", {"±", "5"}},
        {"50'%", {"50%"}},
        {"paste it", {"paste", "it"}},
        {"於85年", {"於", "1985", "年"}},
        {"在85年", {"在", "1985", "年"}},
        {"在5年", {"在", "5", "年"}},
        {"照了相", {"照", "相", "了"}},
        {"打了賭", {"打", "賭", "了"}},
        {"看了書", {"看", "了", "書"}},
        {"上不去", {"不", "上", "去"}},
        {"三點05分", {"三", "點", "5", "分"}},
        {"三點05", {"三", "點", "05"}},
        {"Alpha Co Ltd", {"AlphaCoLtd"}},
        // A name is one key of ASCII: a character or a quoted word between is no part of it.
        {"Alpha中Ltd", {"Alpha", "中", "Ltd"}},
        {"Alpha 中 Ltd", {"Alpha", "中", "Ltd"}},
        {"Alpha'書'Ltd", {"Alpha", "'書'", "Ltd"}},
        {"Alpha.Ltd", {"Alpha.Ltd"}},
        {"Alpha Co Ltd 書", {"AlphaCoLtd", "書"}},
        // A name after a character, its blank before it.
        {"書 Alpha Co Ltd", {"書", "AlphaCoLtd"}},
        {"& Co", {"&Co"}},
        // Each rewrite that begins with a character holds after other characters too, and
        // before ASCII, which leaves the text to the rules.
        {"書書於85年", {"書", "書", "於", "1985", "年"}},
        {"書書三點05分", {"書", "書", "三", "點", "5", "分"}},
        {"書書±5'", {"書", "書", "±", "5"}},
        {"書照了相 A", {"書", "照", "相", "了", "A"}},
        {"書 上不去A", {"書", "不", "上", "去", "A"}},
        {"書於書 A", {"書", "於", "書", "A"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
}

// The characters before ASCII are cut a key at a time by the rules, without each rewrite tried on
// each: a call of the key list and one of the character's test for each, where the rewrites took
// some twenty.
TEST_F(KeyList, CharactersBeforeAsciiAreCutInAFewCallsEach) {
    dictionary("書\tnoun\tbook\n");
    std::string text;
    Strings expected;
    for (int i = 0; i < 500; ++i) {
        text += "書";
        expected.push_back("書");
    }
    text += "A";
    expected.push_back("A");
    const std::uint64_t calls = machine().calls();
    EXPECT_EQ(keys(text), expected);
    if (!reference_build) EXPECT_LT(machine().calls() - calls, 500u * 4);
}

// A run of tokens of two classes can be joined with a blank or without at each change, so it has
// 2^n keys; a run that reaches no stop, and a rewrite that wants a character or a number next,
// must not try them all: each line here would take some billions of calls that way.
TEST_F(KeyList, LongAsciiRunsAreCutWithoutTryingEveryWayOfJoiningThem) {
    dictionary("書\tnoun\tbook\n");
    std::string marked = "ab";  // ab:ab: tokens of two classes, and no run kept as written
    Strings alone = {"ab"};
    for (int i = 0; i < 29; ++i) {
        marked += ":ab";
        alone.insert(alone.end(), {":", "ab"});
    }
    auto with = [](Strings keys, const Strings& before, const Strings& after) {
        keys.insert(keys.begin(), before.begin(), before.end());
        keys.insert(keys.end(), after.begin(), after.end());
        return keys;
    };
    struct Case {
        std::string text;
        Strings keys;
    };
    const Case cases[] = {
        // Tokens written together before a blank and a character are one key; after a point that
        // may end a sentence, the blank before the character stops every join, so each token is
        // a key.
        {marked + " 書", {marked, "書"}},
        {marked + ". 書", with(alone, {}, {".", "書"})},
        {marked + " kg", with(alone, {}, {"kg"})},
        // A character right after the run stops it: the run is one key.
        {"在" + marked + "年", {"在", marked, "年"}},
        {"三點" + marked + "分", {"三", "點", marked, "分"}},
        {"照" + marked + "了相", {"照", marked, "了", "相"}},
        {"上" + marked + "不去", {"上", marked, "不", "去"}},
        // & is a key of its own only after every join of the run it begins.
        {"&" + marked, {"&" + marked}},
        // & before a run that begins with no letter makes no key &Word: the run is read as a run
        // of its own, & of one class joined to "." of another without the blank.
        {"& :" + marked, {"&:" + marked}},
        // No cut of the run ends before Ltd, so it stays one key.
        {marked + " Ltd", {marked + " Ltd"}},
        {"ab:ab Co Ltd", {"ab:ab Co Ltd"}},
        // A quote may open a stretch, so the keys before Ltd are read one by one: '書書' is two
        // words and no key, so no second key stands before Ltd, whichever way the run is joined.
        {marked + "'書書'Ltd", {marked, "'", "書", "書", "'", "Ltd"}},
    };
    for (const Case& c : cases) {
        const std::uint64_t calls = machine().calls();
        EXPECT_EQ(keys(c.text), c.keys) << c.text;
        EXPECT_LT(machine().calls() - calls, 100'000u) << c.text;
    }
}

// Runs of thousands of units: a letter after each character, and ASCII words joined with their
// blanks. The keys come from the rules; the calls grow with the run, where each join of a long
// run once looked for its stop again to the run's end.
TEST_F(KeyList, LongRunsTakeCallsInProportionToTheirLength) {
    dictionary("書\tnoun\tbook\n");
    std::string between = "A";
    Strings between_keys = {"書", "aA"};
    std::string words;
    for (int i = 0; i < 1000; ++i) {
        between = "書a" + between;
        if (i > 0) between_keys.insert(between_keys.begin(), {"書", "a"});
        words += i % 2 == 0 ? "ab " : "cd ";
    }
    words += "A";
    struct Case {
        std::string text;
        Strings keys;
    };
    const Case cases[] = {
        // A letter ends its run at the character after it; the last joins the final A.
        {between, between_keys},
        // Words of letters join with the blank between them: the whole run is one key.
        {words, {words}},
        // The blank before a character stops every join, so each word is a key.
        {"ab cd ab 書", {"ab", "cd", "ab", "書"}},
    };
    for (const Case& c : cases) {
        const std::uint64_t calls = machine().calls();
        EXPECT_EQ(keys(c.text), c.keys) << c.text.substr(0, 20);
        EXPECT_LT(machine().calls() - calls, 200'000u) << c.text.substr(0, 20);
    }
}

// Whether an ASCII run goes on to a stop, by the rules and, in the optimized build, in C++.
TEST_F(KeyList, AnAsciiRunReachesAStopOrNot) {
    std::string long_run;
    for (int i = 0; i < 2000; ++i) long_run += " ab";
    struct Case {
        char last;
        std::string rest;
        bool reaches;
    } cases[] = {
        {'a', "", true},
        {'a', " b c", true},
        {'a', "書", true},       // a character right after the token
        {'a', " b(c", true},     // a separator
        {'(', " a b 書", true},  // after a separator
        // A blank before a character is neither a stop nor a join.
        {'a', " b 書", false},
        {'3', " kg", false},   // a unit is never joined
        {'1', ",000", false},  // thousands groups, which frontrest reads
        {'1', " 2,000", false},
        {'a', "\t b", true},  // a tab joins what follows it
        // Nor a tab before a character: joined, its lead byte would leave the trail byte behind.
        {'a', "\t書", false},
        {'a', " b\r\n書", false},
        {'a', long_run, true},
        {'a', long_run + " 書", false},
        // No join takes a word joined by marks, but after a slash: a path goes on.
        {'a', " e-mail", false},
        {'a', "-mail", true},
        {'/', "usr/bin", true},
        {'/', "usr/bin 書", false},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{static_cast<unsigned char>(c.last), text(c.rest)};
            EXPECT_EQ(run("run_reaches_stop" + version, args), c.reaches)
                << version << " " << c.last << c.rest.substr(0, 20);
        }
    }
}

// A text made where an earlier one was given back holds other bytes: a run in it is walked anew.
TEST_F(KeyList, ARunIsWalkedAgainInATextMadeWhereAnotherWas) {
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        const std::uint32_t mark = engine.mark();
        std::vector<Value> first{'a', text(" b c d")};
        EXPECT_TRUE(run("run_reaches_stop" + version, first)) << version;
        engine.release(mark);
        const Value other = text(" b c 書");
        ASSERT_EQ(other, first[1]);
        // From c on: the blank before 書 is no stop.
        std::vector<Value> from_c{'b', other + 2};
        EXPECT_FALSE(run("run_reaches_stop" + version, from_c)) << version;
        engine.release(mark);
    }
}

TEST_F(KeyList, QuotedStretches) {
    dictionary(
        "中\tnoun\tmiddle\tg\n"
        "中國\tnoun\tChina\tlmM\n"
        "書\tnoun\tbook\tg\n");
    const KeysCase cases[] = {
        {"\\王小明\\說", {"\\王小明\\", "說"}},
        // 許 and 功 end in the byte of a backslash; the stretch still ends at the real one.
        {"\\許功\\說", {"\\許功\\", "說"}},
        {"\\王", {"\\", "王"}},
        // A single-quoted stretch is one key only when its content is one word.
        {"'中國'書", {"'中國'", "書"}},
        {"'中國書'", {"'", "中", "國", "書", "'"}},
    };
    for (const KeysCase& c : cases) EXPECT_EQ(keys(c.text), c.keys) << c.text;
}

TEST_F(KeyList, OddBytesNeverCutACharacterOrStopTheWalk) {
    dictionary("書\tnoun\tbook\n");
    const std::string zhong = "\xA4\xA4", guo = "\xB0\xEA";
    struct BytesCase {
        std::string bytes;
        std::vector<std::string> keys;
    };
    const BytesCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"\t \r\n", {}},
        // A tab or a line end before a character is skipped like a blank, and the character stays
        // whole, also after an ASCII run, which it ends.
        {"\t" + zhong + guo, {zhong, guo}},
        {"A\t" + zhong, {"A", zhong}},
        {"New York\r\n" + zhong + guo, {"New", "York", zhong, guo}},
        // A lone lead byte at the end is a key of its own.
        {zhong + "\xA4", {zhong, "\xA4"}},
        {"\x01" + zhong, {"\x01", zhong}},
        // Equal bytes join with a blank, as ...... gives ". . . . . .".
        {"\x7F\x7F", {"\x7F \x7F"}},
    };
    for (const BytesCase& c : cases) EXPECT_EQ(keys_of_bytes(c.bytes), c.keys) << c.bytes;
}

// The optimized build takes the next key of a character, and drops leading blanks, without
// running their rules when a rule calls them; both ways must give the same.
TEST_F(KeyList, TheNextKeyAndTheBlanksDroppedAreTheSameFromARule) {
    dictionary("書\tnoun\tbook\n");
    const std::string book = "\xAE\xD1";  // 書
    const std::string texts[] = {book + "\xA5\xBB",
                                 "  \t" + book,
                                 "\r\n" + book + " x",
                                 "ABC" + book,
                                 "5" + book,
                                 "\\" + book + "\\" + book,
                                 "'" + book + "'x",
                                 "\xAE",
                                 book + "\xAE",
                                 "",
                                 "   ",
                                 " a ",
                                 "\t a"};
    Heap& heap = machine().heap();
    auto text_of = [&](const std::string& bytes) {
        return bytes.empty() ? empty_text_value : machine().memory().new_text(bytes);
    };
    for (const std::string& bytes : texts) {
        SCOPED_TRACE(bytes);
        start_stage_facts();
        std::vector<Value> by_rules{text_of(bytes), 0, 0}, from_a_rule{text_of(bytes), 0, 0};
        bool found = run("frontkey", by_rules);
        std::uint64_t calls = machine().calls();
        ASSERT_EQ(run("next_key_from_a_rule", from_a_rule), found);
        if (found) {
            EXPECT_EQ(heap.text_view(from_a_rule[1]), heap.text_view(by_rules[1]));
            EXPECT_EQ(heap.text_view(from_a_rule[2]), heap.text_view(by_rules[2]));
        }
        // A character's key is one call below the rule's own, in place of the rules' many, blanks
        // and line bytes before it or not.
        if (!reference_build && (bytes == book + "\xA5\xBB" || bytes == "\r\n" + book + " x")) {
            EXPECT_EQ(machine().calls(), calls + 2);
        }

        std::vector<Value> unblanked{text_of(bytes), 0}, unblanked_from_a_rule{text_of(bytes), 0};
        ASSERT_TRUE(run("rid_of_blank", unblanked));
        ASSERT_TRUE(run("unblanked_from_a_rule", unblanked_from_a_rule));
        EXPECT_EQ(heap.text_view(unblanked_from_a_rule[1]), heap.text_view(unblanked[1]));
    }
}

// The optimized build settles an idiom pattern of characters without running the rules when a
// rule calls it, character by character as long as each is the next key: the same answers, and
// the same read of the time limit where a character is not the key, which the rules make unless
// 微 米 or 公 斤 end the call first.
TEST_F(KeyList, AnIdiomPatternIsMatchedTheSameFromARule) {
    dictionary("書\tnoun\tbook\n");
    struct Case {
        Strings keys;
        std::string pattern;
    };
    const Strings many_keys(40, "本");
    std::string many_characters;
    for (std::size_t i = 0; i < many_keys.size(); ++i) many_characters += "本";
    const Case cases[] = {
        // Characters taken one after another, up to the end of the pattern or a miss.
        {{"書", "本", "書"}, "書本"},
        {{" 書", "本"}, "書本"},
        {{"書", "本"}, "書 本"},
        {{"書", "書"}, "書本"},
        {{"書"}, "書本"},
        {{"書", "微", "米"}, "書本"},
        {{"書", "公", "斤"}, "書本"},
        {{"書", "本書"}, "書本"},
        // Something other than a character after the first: a bracket, a slot code, a blank.
        {{"書", "本"}, "書[本]"},
        {{"書", "本"}, "書[書]本"},
        {{"書", "本"}, "書1"},
        {{"書"}, "書 "},
        {many_keys, many_characters},
        {{"書", "本"}, "書本"},
        {{"書"}, "本"},
        {{"書"}, " \t本"},
        {{" 本"}, "本"},
        {{}, "本"},
        {{"微", "米"}, "本"},
        {{"公", "斤"}, "本書"},
        {{"公", "尺"}, "本"},
        {{"本"}, "[書]本"},
        {{"書"}, "1本"},
        // Keys that hold the character and more, or begin with more blanks.
        {{"本書"}, "本"},
        {{"  本"}, "本"},
        {{"微米"}, "本"},
        {{"微", "米尺"}, "本"},
    };
    FactStore& facts = machine().facts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        start_stage_facts();
        // Each run starts the stamps again: a kind read in it has a stamp.
        auto read_and_run = [&](const char* relation, std::vector<Value>& args) {
            const bool found = run(relation, args);
            return std::pair{found, facts.last_read(f_time_limit) != 0};
        };
        std::vector<Value> by_rules{1, strlist(c.keys), text(c.pattern), 0, 0, 0};
        std::vector<Value> from_a_rule = by_rules;
        const std::uint64_t calls = machine().calls();
        const auto [found, read] = read_and_run("eqq_word", by_rules);
        const std::uint64_t rule_calls = machine().calls() - calls;
        const std::uint64_t before = machine().calls();
        EXPECT_EQ(read_and_run("idiom_from_a_rule", from_a_rule), std::pair(found, read));
        if (found) {
            for (int i = 3; i < 6; ++i) {
                const TypeId type = i == 4 ? t_text : i == 3 ? t_strlist : t_perl;
                EXPECT_EQ(show(type, from_a_rule[i]), show(type, by_rules[i]));
            }
        }
        // A miss, or a match of characters alone, is one call below the rule's own, in place of
        // the rules' many.
        if (!reference_build && ((!found && c.pattern == "本" && c.keys.size() == 1) ||
                                 (found && c.pattern == "書本" && c.keys.size() == 3))) {
            EXPECT_EQ(machine().calls() - before, 2u) << rule_calls;
        }
    }
}

// The optimized build cuts a text of characters into its keys in one step when a rule asks for
// them, and leaves any text with ASCII, odd bytes or a rewrite that may hold to the rules; every
// way must give the keys that the rules give.
TEST_F(KeyList, TheKeyListIsTheSameFromARule) {
    dictionary("書\tnoun\tbook\n");
    const std::string book = "\xAE\xD1", ben = "\xA5\xBB";  // 書, 本
    struct Case {
        std::string bytes;
        bool in_one_step;  // a plain text of characters
    };
    const Case cases[] = {
        {book + ben, true},
        {" \t" + book + "\r\n " + ben + "  ", true},
        {"", true},
        {"   ", true},
        {"\xAC\xDD\xA4\x46" + book, true},       // 看了書: 了 after a verb of no rewrite
        {"\xA9\xF3" + book + "\xA6\x7E", true},  // 於書年: no number after 於
        {"\xA4\x54\xC2\x49" + ben, true},        // 三點本: nor after 點
        {"\xB7\xD3\xA4\x46\xAC\xDB", false},     // 照了相
        {"\xA5\xB4\xA4\x46\xBD\xE4", false},     // 打了賭
        {"\xA9\xF1\xA4\x46" + book, false},      // 放了書: a rewrite that fails late
        {"\xA4\x57\xA4\xA3\xA5\x68", false},     // 上不去
        {"\xA4\x57 \xA4\xA3" + book, false},     // 上 不書
        {"\xA1\xD3"
         "5'",
         false},  // ±5'
        {"\xA1\xD3" + book, false},
        {book + "\xA9\xF3"
                "85\xA6\x7E",
         false},  // 書於85年
        {book + "\xC2\x49"
                "05\xA4\xC0",
         false},  // 書點05分
        {book + "ABC" + ben, false},
        {book + "Alpha Co Ltd", false},
        {book + "\xAE", false},            // a lead byte at the end
        {book + "\xAE\x27" + ben, false},  // a lead byte before a quote
        {"'" + book + "'" + ben, false},
        {"\\" + book + "\\" + ben, false},
    };
    Heap& heap = machine().heap();
    auto text_of = [&](const std::string& bytes) {
        return bytes.empty() ? empty_text_value : machine().memory().new_text(bytes);
    };
    auto keys_in = [&](Value list) {
        Strings out;
        for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            out.emplace_back(heap.text_view(heap.argument(list, 0)));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        start_stage_facts();
        std::vector<Value> by_rules{text_of(c.bytes), 0}, from_a_rule{text_of(c.bytes), 0};
        ASSERT_TRUE(run("form_key_list", by_rules));
        const std::uint64_t calls = machine().calls();
        ASSERT_TRUE(run("keys_from_a_rule", from_a_rule));
        EXPECT_EQ(keys_in(from_a_rule[1]), keys_in(by_rules[1]));
        // One call below the rule's own, in place of a call of the rules for every key.
        if (!reference_build) {
            EXPECT_EQ(machine().calls() == calls + 2, c.in_one_step);
        }
    }
}

// A phrase ends before no words or before a comma or "^"; the trailing repetitions of a tail go,
// whole characters only: the second byte of 許 is "\". By the rules and, in the optimized build,
// in C++.
TEST_F(KeyList, PhraseEndsAndTrailingRepetitions) {
    struct End {
        std::vector<std::string> words;
        bool ends;
    } ends[] = {{{}, true}, {{",", "他"}, true}, {{"^"}, true}, {{"他", ","}, false}, {{",,"}, false}};
    struct Tail {
        const char* text;
        const char* tail;
        const char* out;
    } tails[] = {
        {"好好好", "好", ""},
        {"你好好", "好", "你"},
        {"你好好", "好好", "你"},
        {"abc", "", "abc"},
        {"許", "\\", "許"},
        {"ab\\\\", "\\", "ab"},
        {"", "好", ""},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const End& c : ends) {
            std::vector<Value> args{strlist(c.words)};
            EXPECT_EQ(run("phrase_end" + version, args), c.ends)
                << version << " " << show(t_strlist, args[0]);
        }
        for (const Tail& c : tails) {
            std::vector<Value> args{text(c.text), text(c.tail), 0};
            ASSERT_TRUE(run("rid_of_tail" + version, args)) << version << " " << c.text;
            EXPECT_EQ(utf8(args[2]), c.out) << version << " " << c.text << " " << c.tail;
        }
    }
}

// The meanings of the first class of a number among an entry's classes, by the rules and, in the
// optimized build, in C++; none where no class has the number.
TEST_F(KeyList, MeaningsOfTheFirstClassOfANumber) {
    WorkingMemory& memory = machine().memory();
    auto node = [&](Value alternative, std::initializer_list<Value> args) {
        return compound_in(memory, alternative, args);
    };
    auto meanings = [&](const char* english) {
        return node(alt_cons, {node(alt_mean, {text(english), text("")}), nil_value});
    };
    const Value classes = node(alt_cons,
                               {node(alt_class, {2, meanings("run")}),
                                node(alt_cons,
                                     {node(alt_class, {5, meanings("fast")}),
                                      node(alt_cons, {node(alt_class, {2, meanings("race")}), nil_value})})});
    struct Case {
        Value number;
        const char* meanings;  // none: the call fails
    } cases[] = {{2, R"([mean("run","")])"}, {5, R"([mean("fast","")])"}, {3, nullptr}};
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{c.number, 0, classes};
            ASSERT_EQ(run("member_class" + version, args), c.meanings != nullptr)
                << version << " " << c.number;
            if (c.meanings != nullptr) {
                EXPECT_EQ(show(t_mean_l, args[1]), c.meanings) << version;
            }
        }
    }
}

// A token joined with a percent sign after it, or with groups of three digits after commas, into
// one key; the token alone otherwise, and always after e or E. By the rules and, in the optimized
// build, in C++.
TEST_F(KeyList, TokensJoinedWithPercentSignsAndThousandsGroups) {
    struct Case {
        const char* token;
        const char* rest;
        const char* key;
        const char* key_rest;
    } cases[] = {
        {"50", "% off", "50%", " off"},
        {"1", ",000,000 apples", "1,000,000", " apples"},
        {"1", ",000%", "1,000%", ""},
        {"1", ",000", "1,000", ""},
        {"1", ",00", "1", ",00"},
        {"1", ",0001", "1", ",0001"},
        {"1", ", 000", "1", ", 000"},
        {"1", ",abc", "1", ",abc"},
        {"1", ",", "1", ","},
        {"e5", "%", "e5", "%"},
        {"", "%", "", "%"},
        {"三", "% 的", "三%", " 的"},
    };
    for (const std::string version : {"", "/native"}) {
        if (reference_build && !version.empty()) continue;
        for (const Case& c : cases) {
            std::vector<Value> args{text(c.token), text(c.rest), 0, 0};
            ASSERT_TRUE(run("frontrest" + version, args)) << version << " " << c.token << c.rest;
            EXPECT_EQ(utf8(args[2]), c.key) << version << " " << c.token << c.rest;
            EXPECT_EQ(utf8(args[3]), c.key_rest) << version << " " << c.token << c.rest;
        }
    }
}

// The keys of a line whose usual reading reached its bound: each character and ASCII token a key,
// then each run of characters cut into the longest words that either dictionary holds, a
// character alone where none is. A run that begins a longer word but ends short of it falls back
// to the longest word within it; a user word counts as much as a main one.
TEST_F(KeyList, TheSimplestKeysJoinIntoTheLongestHeldWords) {
    dictionary(
        "我們\tnoun\twe\n明天\tnoun\ttomorrow\n中華\tnoun\tChina\n"
        "中華人民共和國\tnoun\tthe People's Republic of China\n",
        "明天見\tnoun\tsee you tomorrow\n塊錢\tnoun\tyuan\n");
    const KeysCase cases[] = {
        {"我們明天見他", {"我們", "明天見", "他"}},
        {"我們明天來", {"我們", "明天", "來"}},
        {"中華人民", {"中華", "人", "民"}},
        {"中華人民共和國", {"中華人民共和國"}},
        {"二塊錢", {"二", "塊錢"}},
        {"他來", {"他", "來"}},
        {"我們ABC明天", {"我們", "ABC", "明天"}},
        {"我 們", {"我們"}},
        {"", {}},
    };
    for (const KeysCase& c : cases) {
        std::vector<Value> split{text(c.text), 0};
        ASSERT_TRUE(run("simplest_keys", split)) << c.text;
        std::vector<Value> args{split[1], 0};
        ASSERT_TRUE(run("held_words", args)) << c.text;
        EXPECT_EQ(strings(args[1]), c.keys) << c.text;
    }
}

}  // namespace
}  // namespace talmo::testing
