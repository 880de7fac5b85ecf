// What the user wrote as a web address, a mail address, a word with an apostrophe inside, a name
// of words and a number, a dotted name, a word joined by marks, a version, a query, a percent code
// or a path reaches the English byte for byte, wherever it stands in a Chinese sentence: with
// blanks around it or none, first or last, before an end mark or without one, in quotes or none,
// alone or beside another with a blank between. Swept over addresses built from schemes, hosts,
// paths and queries, over names and domains, apostrophe words, named numbers, dotted names, words
// joined by marks, pasted runs and pairs of them; through the full analysis, with the clock
// stopped, and through the quick one of mode 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"
#include "tools/common/codepage.h"

namespace talmo {
namespace {

using sweeps::big5;

std::vector<std::string> web_addresses() {
    const char* const schemes[] = {"https://", "http://", "ftp://", ""};
    const char* const hosts[] = {"www.example.com",
                                 "example.org",
                                 "mail.example.com.tw",
                                 "WWW.163.com",
                                 "[::1]:8080",
                                 "[2001:db8::7]"};
    const char* const paths[] = {"", "/", "/news", "/a/b.html", "/a_b-c/d"};
    const char* const queries[] = {"", "?q=talmo", "?q=1&r=%20", "#top"};
    std::vector<std::string> addresses;
    std::size_t n = 0;
    for (const char* scheme : schemes)
        for (const char* host : hosts)
            for (const char* path : paths) {
                const std::string address = std::string(scheme) + host + path + queries[n++ % 4];
                // Without a scheme only www. opens an address.
                if (*scheme != '\0' || address.starts_with("www.") || address.starts_with("WWW."))
                    addresses.push_back(address);
            }
    return addresses;
}

std::vector<std::string> mail_addresses() {
    std::vector<std::string> addresses;
    for (const char* name : {"wang", "wang.xm", "wang_xm+news", "123", "a-b"})
        for (const char* domain : {"example.com", "mail.example.com.tw", "qq.com", "x-y.org"})
            addresses.push_back(std::string(name) + "@" + domain);
    return addresses;
}

std::vector<std::string> apostrophe_words() {
    return {"It's", "McDonald's", "don't", "O'Brien", "rock'n'roll", "Jerry's", "can't", "I'm"};
}

std::vector<std::string> named_numbers() {
    std::vector<std::string> names;
    for (const char* name : {"iPhone", "Windows", "Office", "Galaxy S", "Python"})
        for (const char* number : {"15", "11", "3", "2024", "8.1"})
            for (const char* after : {"", " Pro", " Pro Max"})
                names.push_back(std::string(name) + " " + number + after);
    return names;
}

// Names of points: files, programs, domains, versions, figures and places; words of hyphens,
// pluses, ampersands and slashes.
std::vector<std::string> dotted_names() {
    return {"file.txt", "Node.js", "example.com", "v2.0", "3.5.1", "Fig.3", "St.Louis", "a.b.c", "1.2.3.4"};
}

std::vector<std::string> joined_words() {
    std::vector<std::string> words;
    for (const char* first : {"e", "USB", "R", "TCP", "A", "x86"})
        for (const char* mark : {"-", "&", "/", "+"})
            for (const char* second : {"mail", "C", "D", "IP", "B", "64"})
                words.push_back(std::string(first) + mark + second);
    for (const char* word : {"C++", "Notepad++", "A+", "Wi-Fi", "T-shirt", "AT&T", "and/or", "Q&A"})
        words.push_back(word);
    return words;
}

// What is pasted from a program or a page: versions, queries, percent codes and the format codes
// beside them, words joined by "=", names with a port or a line number, and paths.
std::vector<std::string> pasted_runs() {
    return {"v2.0+",
            "Node.js++",
            "C++17",
            "index.html?id=3",
            "search?q=abc&page_no=2",
            "x=1&y=2",
            "E=mc2",
            "q=a%20b",
            "%20",
            "%E4%B8%AD",
            "%20%s%20",
            "%s%20",
            "%20%s%1%0",
            "example.com:8080/a",
            "example.com/",
            "file.txt:12",
            "TCP/IP:80",
            "my_file.txt",
            ".bashrc",
            "/usr/local/bin",
            "/etc/hosts",
            "src/main.cpp",
            "C:/Users/wang"};
}

// Two runs of each kind side by side, a blank between them: each keeps it.
std::vector<std::string> runs_side_by_side() {
    const std::vector<std::string> runs = {"https://www.example.com/a?b=1",
                                           "wang@example.com",
                                           "It's",
                                           "iPhone 15 Pro",
                                           "file.txt",
                                           "3.5.1",
                                           "USB-C",
                                           "C++",
                                           "v2.0+",
                                           "index.html?id=3",
                                           "%20",
                                           "%20%s",
                                           "example.com:8080/",
                                           ".bashrc",
                                           "/usr/local/bin",
                                           "x=1&y=2",
                                           "Java"};
    std::vector<std::string> pairs;
    for (const std::string& first : runs)
        for (const std::string& second : runs)
            if (first != second) pairs.push_back(first + " " + second);
    return pairs;
}

struct Frame {
    const char* before;  // UTF-8
    const char* after;
    bool quoted = false;
};

// With and without blanks, first and last, before the ASCII end marks the library is given, and
// in single quotes.
const Frame frames[] = {
    {"", ""},
    {"請看", "."},
    {"請看 ", " 的消息."},
    {"", "是我的網站?"},
    {"我的", "壞了."},
    {"我用", "。"},
    {"我用 ", " 。"},
    {"請寄到 ", " 給我"},
    {"他說'", " 很好'.", true},
    {"他說'", "'", true},
};

// The English holds the run as written; first in the sentence, a word may take its capital.
bool holds(const std::string& english, const std::string& run) {
    if (english.find(run) != std::string::npos) return true;
    std::string capital = run;
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    return english.starts_with(capital);
}

struct Case {
    const char* name;
    char mode;  // 'b' with the clock stopped: the full analysis; '0': the quick one alone
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name << ", mode " << c.mode; }

class WrittenRuns : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        starter_ = new sweeps::StarterEngine();
        ASSERT_TRUE(starter_->opened);
    }
    static void TearDownTestSuite() { delete starter_; }

    void sweep(const std::vector<std::string>& runs, bool capital_allowed) {
        std::vector<std::string> failures;
        for (const std::string& run : runs) {
            for (const Frame& frame : frames) {
                // The English of a quoted stretch is read for the placeholders of an idiom's
                // English, so a % and digits there (%20) are left out of it.
                if (frame.quoted && run.find('%') != std::string::npos) continue;
                const std::string sentence = std::string(frame.before) + run + frame.after;
                const std::string got =
                    codepage::big5_to_utf8(starter_->english(big5(sentence), GetParam().mode));
                if (capital_allowed ? !holds(got, run) : got.find(run) == std::string::npos)
                    failures.push_back(sentence + ": " + got);
            }
        }
        EXPECT_TRUE(starter_->host->boxes.empty());
        std::string shown;
        for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i)
            shown += failures[i] + "\n";
        EXPECT_TRUE(failures.empty()) << failures.size() << " of " << runs.size() * std::size(frames)
                                      << " sentences fail, among them:\n"
                                      << shown;
    }

    static sweeps::StarterEngine* starter_;
};

sweeps::StarterEngine* WrittenRuns::starter_ = nullptr;

TEST_P(WrittenRuns, WebAddresses) { sweep(web_addresses(), false); }
TEST_P(WrittenRuns, MailAddresses) { sweep(mail_addresses(), false); }
TEST_P(WrittenRuns, ApostropheWords) { sweep(apostrophe_words(), true); }
TEST_P(WrittenRuns, WordsAndNumbers) { sweep(named_numbers(), true); }
TEST_P(WrittenRuns, DottedNames) { sweep(dotted_names(), false); }
TEST_P(WrittenRuns, JoinedWords) { sweep(joined_words(), true); }
TEST_P(WrittenRuns, PastedRuns) { sweep(pasted_runs(), false); }
TEST_P(WrittenRuns, RunsSideBySide) { sweep(runs_side_by_side(), true); }

const Case cases[] = {{"full", 'b'}, {"quick", '0'}};

INSTANTIATE_TEST_SUITE_P(Sweep, WrittenRuns, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
