/*
 * Checks how far a written run reaches in a C string, using one table of texts paired with the run
 * expected from each. A helper turns the start and length that written_run reports back into a
 * substring, so that the first test can compare plain strings. The second test takes just the
 * texts of the same table, lengthens them, and swaps the bytes after the reported read count for
 * other endings to see whether the answer holds. The last test bypasses written_run and calls the
 * matchers for single kinds. A new row in the table is therefore picked up by the first two tests
 * at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/as_written.h"

namespace talmo::text {
namespace {

// The run is expected to begin at the first byte of the text and may stop before its end:
// "file.txt:12:3" gives "file.txt:12". Both members own their bytes, which lets rows be built by
// concatenation, as with the names of 64 and 65 letters before "@b.com".
struct RunCase {
    // Must not begin with a blank, since the first test puts three blanks in front and expects a
    // start of exactly 3. It must hold no NUL either, because it is handed over through c_str().
    std::string text;
    std::string run;  // "" where the text opens none
};

// Each kind and where it ends; the marks that close a clause or a sentence after an address,
// and what no address or apostrophe word holds, are no part of the run.
const std::vector<RunCase> run_cases = {
    {"https://www.example.com/news", "https://www.example.com/news"},
    {"http://a.example.org:8080/x/y.html?q=1&r=%20#top", "http://a.example.org:8080/x/y.html?q=1&r=%20#top"},
    {"svn+ssh://host/repo", "svn+ssh://host/repo"},
    {"https://www.example.com/news.", "https://www.example.com/news"},
    {"https://example.com/a?!", "https://example.com/a"},
    {"https://example.com/a,b", "https://example.com/a"},
    {"https://example.com/a b", "https://example.com/a"},
    {"https://example.com/a)", "https://example.com/a"},
    {"https://example.com/a\xA4\xA4", "https://example.com/a"},
    {"mailto:wang@example.com?subject=hi.", "mailto:wang@example.com?subject=hi"},
    {"MailTo:wang@example.com", "MailTo:wang@example.com"},
    {"mailto:", ""},
    {"mailtos:x", ""},
    {"www.example.com", "www.example.com"},
    {"WWW.Example.COM:", "WWW.Example.COM"},
    {"www.", ""},
    {"www.-", ""},
    {"http://", ""},
    {"http:/a", ""},
    {"wang@example.com", "wang@example.com"},
    {"wang.xm+news@mail.example.com.tw.", "wang.xm+news@mail.example.com.tw"},
    {"123@qq.com", "123@qq.com"},
    {"a-b@x-y.example.com/", "a-b@x-y.example.com"},
    {"a@b", ""},
    {"a@b.", ""},
    {"a@-b.com", ""},
    {"a@b-.com", ""},
    {".a@b.com", ""},
    {std::string(65, 'a') + "@b.com", ""},
    {std::string(64, 'a') + "@b.com", std::string(64, 'a') + "@b.com"},
    {"It's", "It's"},
    {"McDonald's burger", "McDonald's"},
    {"don't.", "don't"},
    {"rock'n'roll", "rock'n'roll"},
    {"O'Brien's'", "O'Brien's"},
    {"students'", ""},
    {"'tis", ""},
    {"5's", ""},
    {"It'5", ""},
    {"file.txt", "file.txt"},
    {"Node.js.", "Node.js"},
    {"example.com/", "example.com/"},
    {"example.com/x", "example.com/x"},
    {"example.com//", "example.com"},
    {"example.com/.", "example.com/"},
    {"example.com/.x", "example.com"},
    {"usr/local/ \xA4\xA4", "usr/local/"},
    {"1/2/", ""},
    {"abc/", ""},
    {"example.com:8080/", "example.com:8080/"},
    {"v2.0", "v2.0"},
    {"3.5.1", "3.5.1"},
    {"1.2.3.4.", "1.2.3.4"},
    {"Fig.3", "Fig.3"},
    {"St.Louis\xA4\xA4", "St.Louis"},
    {"a..b", ""},
    {"a. b", ""},
    {"3.5", ""},
    {"3.5kg", ""},
    {"9.5.", ""},
    {".txt", ".txt"},
    {".bashrc.", ".bashrc"},
    {".bashrc \xA4\xA4", ".bashrc"},
    {".5", ""},
    {". a", ""},
    {"e-mail", "e-mail"},
    {"USB-C,", "USB-C"},
    {"R&D", "R&D"},
    {"TCP/IP", "TCP/IP"},
    {"A/B-1", "A/B-1"},
    {"usr/local/bin", "usr/local/bin"},
    {"/etc/hosts", "/etc/hosts"},
    {"/etc/hosts. ", "/etc/hosts"},
    {"/a/b:/c/d", ""},
    {".bashrc@x", ""},
    {"a/b/c:/d", ""},
    {"/etc)", "/etc"},
    {"C:/Users/wang", "C:/Users/wang"},
    {"/", ""},
    {"C:", ""},
    {"2024/01/02", ""},
    {"C++17", "C++17"},
    {"C++ 17", "C++"},
    {"1++2", ""},
    {"C++/CLI", "C++/CLI"},
    {"v2.0+/usr/local/bin", "v2.0+/usr/local/bin"},
    {"C+++17", "C+++"},
    {"C++/", "C++"},
    {"1+/2", ""},
    {"C++", "C++"},
    {"C++x", "C++"},
    {"C+", "C+"},
    {"a--b", ""},
    {"a-", ""},
    {"1/2", ""},
    {"2024-01-02", ""},
    {"3-5", ""},
    {"1+1", ""},
    {"5+", ""},
    {"v2.0+", "v2.0+"},
    {"Node.js++x", "Node.js++"},
    {"3.5+", ""},
    {"x=1&y=2", "x=1&y=2"},
    {"E=mc2.", "E=mc2"},
    {"a=", ""},
    {"1=1", ""},
    {"my_file.txt", "my_file.txt"},
    {"index.html?id=3", "index.html?id=3"},
    {"search?q=abc&page=2?", "search?q=abc&page=2"},
    {"index.html?id", "index.html"},
    {"index.html?=3", "index.html"},
    {"a?b=1?c=2", "a?b=1"},
    {"OK?Yes", ""},
    {"a?" + std::string(64, 'b') + "=1", "a?" + std::string(64, 'b') + "=1"},
    {"a.b?" + std::string(65, 'b') + "=1", "a.b"},
    {"%20", "%20"},
    {"%E4%B8%AD", "%E4%B8%AD"},
    {"q=a%20b", "q=a%20b"},
    {"50%", ""},
    {"%20%s%20", "%20%s%20"},
    {"%s%20", "%s%20"},
    {"%20%s%1%0%", "%20%s%1%0"},
    {"a%s%20.txt", "a%s%20.txt"},
    // Format codes without a percent code, where they stand apart from what follows.
    {"%2", "%2"},
    {"%s", "%s"},
    {"%1 \xA9\x4D", "%1"},
    {"%s\xA1\x43", "%s"},
    {"%d.", "%d"},
    {"%s, %d", "%s"},
    {"%1%0", "%1%0"},
    {"%s%d", "%s%d"},
    {"%ld", "%ld"},
    {"%5s", "%5s"},
    {"%1$s", "%1$s"},
    {"%-5d", "%-5d"},
    {"%+d", "%+d"},
    {"%.2f", "%.2f"},
    {"%08.3f", "%08.3f"},
    {"%%", "%%"},
    {"%%s", "%%s"},
    {"%PATH%", "%PATH%"},
    {"%1.txt", "%1.txt"},
    {"50%off", "50%off"},
    {"v2.0%s", "v2.0%s"},
    {"%1:2", ""},
    {"50%off:x", ""},
    {"%s*", ""},
    {"%", ""},
    {"%-", ""},
    {"%.f", ""},
    {"%1$", ""},
    {"50%-60%", ""},
    // A sign before a word, where it stands apart.
    {"#1", "#1"},
    {"#tag \xA9\x4D", "#tag"},
    {"@user.", "@user"},
    {"$100", "$100"},
    {"$3.50", "$3.50"},
    {"$HOME/bin", "$HOME/bin"},
    {"#include<stdio.h>", "#include"},
    {"$16,250", ""},
    {"#1:2", ""},
    {"#", ""},
    {"$ 100", ""},
    {"#-1", ""},
    // A word of letters and a sharp.
    {"C#", "C#"},
    {"F# \xA9\x4D", "F#"},
    {"C#.", "C#"},
    {"C#5", ""},
    {"C##", ""},
    {"abc#def", ""},
    {"example.com:8080/a", "example.com:8080/a"},
    {"file.txt:12:3", "file.txt:12"},
    {"example.com:x", "example.com"},
    {"localhost:8080", ""},
    {"TCP/IP:80 ", "TCP/IP:80"},
    {"A-B12:30", "A-B12:30"},
    {"e-mail:123@qq.com", "e-mail"},
    {"1-2:3", ""},
    {"3.5.1:2", "3.5.1"},
    {"http://[::1]:8080/a", "http://[::1]:8080/a"},
    {"https://[2001:db8::7]/x.", "https://[2001:db8::7]/x"},
    {"http://[::1", ""},
    {"http://[1.2]", ""},
    {"http://[]", ""},
    {"www.[::1]", ""},
    {"ABC", ""},
    {"", ""},
};

// A length of zero yields "", which is how the rows without a run are matched. A start equal to
// the size of the text is still valid for substr, so empty texts and texts of blanks alone need no
// special case.
std::string run_of(const std::string& text) {
    const WrittenRunAt found = written_run(text.c_str());
    // The length counts from the start and not from the front of the text: "  \tC#" has start 3
    // and length 2, so substr(3, 2) gives "C#".
    return text.substr(found.start, found.run.length);
}

TEST(WrittenRuns, EachKindAndWhereItEnds) {
    for (const RunCase& c : run_cases) {
        EXPECT_EQ(run_of(c.text), c.run) << c.text;
        // The blanks before a run are passed over, and counted apart.
        EXPECT_EQ(written_run(("  \t" + c.text).c_str()).start, 3u) << c.text;
        // The run must be the same behind blanks as at the front of the text.
        EXPECT_EQ(run_of("  \t" + c.text), c.run) << c.text;
    }
}

// The bytes past what a run says it read cannot change it: a walk that remembers an answer by
// them may give it again while they stay.
TEST(WrittenRuns, NothingPastWhatWasReadChangesTheRun) {
    // Many of these endings could carry a run on or turn it into another kind, such as "@b.c"
    // after a word or "]" after an open bracket. The empty one makes the text stop right at the
    // cut.
    const std::vector<std::string> tails = {"",  " ",     "a", "1",    "'",   "'s", "@",        "@b.c",
                                            ".", ".com",  "/", "://x", "-",   "-x", "\xA4\xA4", "?",
                                            ",", "www.x", "+", "++",   "&x",  "/x", "=",        "=x",
                                            "?", "?x=",   "%", "%2",   "%20", "%s", ":1",       "]"};
    for (const RunCase& c : run_cases) {
        // The added endings put more bytes behind the row's own text, so that cuts can also fall
        // after it. The expected run of the row is not used here, as each grown text is compared
        // with its own first answer.
        for (const std::string& grown : {c.text, c.text + "x", c.text + "'s", c.text + "@b.com"}) {
            const WrittenRunAt found = written_run(grown.c_str());
            // Like the length, the read count is relative to the start, so the blanks before it
            // are added to get an offset into the grown text. Texts without a run need an honest
            // count too: for "a@b", a count of zero would let the ending "%2" replace everything
            // and open a run of length 2.
            const std::size_t read = found.start + found.run.read;
            // With a smaller count the cuts below would fall inside the run itself and the
            // comparisons would mean nothing, so the test stops here instead of going on.
            ASSERT_GE(read, found.start + found.run.length) << grown;
            // The last cut equals the size, where the ending is simply appended. If the count goes
            // beyond the size, the loop body is never entered and nothing is compared for that
            // text.
            for (std::size_t cut = read; cut <= grown.size(); ++cut) {
                for (const std::string& tail : tails) {
                    // For "don't.x" with a count of 6, the cut at 6 and the ending "a" give
                    // "don't.a".
                    const std::string changed = grown.substr(0, cut) + tail;
                    const WrittenRunAt again = written_run(changed.c_str());
                    // The start can move as well: an empty text with a count of zero would get the
                    // ending " ", and the blank would be passed over, making the start 1.
                    EXPECT_EQ(again.start, found.start) << grown << " | " << changed;
                    // Just the start and the length have to agree; the new read count may differ.
                    EXPECT_EQ(again.run.length, found.run.length) << grown << " | " << changed;
                }
            }
        }
    }
}

// The table compares only where a run lies, so it would pass whichever kind had matched. Here each
// matcher is asked directly, and a length of zero means that the text is not of its kind.
TEST(WrittenRuns, OnlyAddressesAreAddresses) {
    EXPECT_NE(web_address("www.example.com").length, 0u);
    // The table expects this same text to be a run, so its zero here shows that the run is not
    // owed to the web matcher.
    EXPECT_EQ(web_address("wang@example.com").length, 0u);
    EXPECT_NE(mail_address("wang@example.com").length, 0u);
    EXPECT_EQ(mail_address("It's").length, 0u);
    EXPECT_EQ(web_address("It's").length, 0u);
    EXPECT_NE(apostrophe_word("It's").length, 0u);
}

}  // namespace
}  // namespace talmo::text
