// Sentences no user means: very long, made of one mark or one word over and over, brackets and
// quotes that never close, bytes that are no BIG5. Whatever comes in, the library hands back
// English, the empty text, or one error box and the empty text; working memory goes back to the
// host's mark; and the sentences that follow come out as they did before.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>
#include <string>

#include "include/talmo.h"
#include "tests/hostile/exports_host.h"
#include "tools/common/codepage.h"

namespace talmo::hostile {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Pieces of UTF-8 repeated until the BIG5 text holds `bytes` bytes or just under.
std::string filled(std::string_view utf8_piece, std::size_t bytes) {
    std::string piece = big5(utf8_piece);
    return repeated(piece, bytes / piece.size());
}

struct Case {
    const char* name;
    std::string source;  // BIG5
    char mode = 'b';
};

class HostileInput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(open_build_dictionary(), 1);
        probes = new Probes();
    }
    static void TearDownTestSuite() {
        delete probes;
        probes = nullptr;
        ce_diclose0();
    }

    void expect_sound(const Case& c) {
        SCOPED_TRACE(c.name);
        // What each case gave, and how long it took, goes to the log for whoever reads it;
        // nothing here depends on the time.
        auto start = std::chrono::steady_clock::now();
        Translation t = translate(c.source, c.mode);
        std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::string shown = codepage::big5_to_utf8(t.english.substr(0, 120));
        std::cout << "[ outcome  ] " << c.name << ": " << t.boxes.size() << " box(es)";
        for (int number : t.boxes) std::cout << " " << number;
        std::cout << ", \"" << shown << (t.english.size() > 120 ? "..." : "") << "\" in " << seconds.count()
                  << " s" << std::endl;
        EXPECT_TRUE(t.result_set);
        EXPECT_LE(t.boxes.size(), 1u);
        if (!t.boxes.empty()) {
            EXPECT_EQ(t.english, "");
            EXPECT_EQ(t.top_after_call, t.mark) << "an error leaves working memory as the call found it";
        }
        EXPECT_EQ(t.top_after_release, t.mark);
        EXPECT_EQ(probes->differences(), "");
    }

    void expect_sound(const std::vector<Case>& cases) {
        for (const Case& c : cases) expect_sound(c);
    }

    static Probes* probes;
};

Probes* HostileInput::probes = nullptr;

// The engine takes a line of 64 KB as one sentence; what the dictionary cannot place, or a
// number of thousands of digits, must not overflow anything.
TEST_F(HostileInput, LinesOf64Kilobytes) {
    constexpr std::size_t size = 65'536 - 1;
    std::mt19937 random(11);
    std::string scattered;
    while (scattered.size() + 2 <= size) {
        // Any lead byte with any trail byte, most of them characters no dictionary holds.
        scattered += static_cast<char>(0xA4 + random() % (0xF9 - 0xA4));
        scattered += static_cast<char>(0x40 + random() % (0xFE - 0x40));
    }
    expect_sound({
        {"a sentence over and over", filled("我們今天去公園", size)},
        {"sentences joined by commas", filled("我們今天去公園,", size)},
        {"one ASCII letter", std::string(size, 'a')},
        {"one number", filled("1234567890", size)},
        {"a decimal point among digits", filled("3.14159", size)},
        {"scattered BIG5 characters", scattered},
    });
}

TEST_F(HostileInput, ThousandsOfCommas) {
    expect_sound({
        {"commas alone", std::string(5000, ',')},
        {"enumeration commas alone", std::string(5000, '^')},
        {"a word after each comma", filled("我,", 6000)},
        {"a list of nouns", filled("書^筆^", 6000)},
        {"clauses joined by commas", filled("他去公園,", 6000)},
        {"commas between two words", big5("我") + std::string(4000, ',') + big5("們")},
    });
}

TEST_F(HostileInput, ThousandsOfBracketsAndQuotes) {
    std::string word = big5("書");
    expect_sound({
        {"open round brackets", std::string(3000, '(')},
        {"close round brackets", std::string(3000, ')')},
        {"nested round brackets around a word", std::string(1500, '(') + word + std::string(1500, ')')},
        {"bracketed words one after another", filled("(書)", 6000)},
        {"double quotes, an odd number", std::string(3001, '"')},
        {"single quotes around words", filled("'我'", 6000)},
        {"square and angle brackets never closed", filled("[<書", 6000)},
        {"brackets closed before they open", filled(")書(", 6000)},
        {"corner quotes nested", filled("「", 3000) + word + filled("」", 2000)},
        {"a quoted sentence that never ends", filled("我們今天去公園", 3000).insert(0, 1, '"')},
    });
}

// One word a thousand times: each is a word the rules look for, so their searches for it run
// over a list where every position matches. Name syllables such as 了, and 嗎, 吧 and 去, are
// not among them: a run of a thousand takes longer than anyone waits, though it ends.
TEST_F(HostileInput, OneWordAThousandTimes) {
    std::vector<Case> cases;
    for (const char* word :
         {"我", "的", "公園", "很", "不", "是", "把", "被", "在", "和", "一", "六點", "說", "如果", "因為"}) {
        cases.push_back({word, filled(word, 1000 * big5(word).size())});
    }
    expect_sound(cases);
}

// Bytes that are no sentence, or no BIG5 at all.
TEST_F(HostileInput, BytesThatAreNoSentence) {
    expect_sound({
        {"the empty text", ""},
        {"an end mark alone", "."},
        {"end marks alone", "?!."},
        {"a lead byte alone", "\xA4"},
        {"a lead byte at the end", big5("我們") + "\xA4"},
        {"a lead byte before an ASCII letter",
         "\xA4"
         "a"
         "\xA4"},
        {"bytes no character begins with", "\x80\xFF\xFF\x80"},
        {"control bytes", "\x01\x02\x1B\x7F\t\r\n"},
        {"blanks", std::string(500, ' ')},
        {"the full-width blank", filled("\u3000", 1000)},
        {"marks the engine reads itself", std::string("^~`\\") + big5("我") + "~~``\\\\"},
    });
    // The same in the simpler analyses alone.
    expect_sound({
        {"a lead byte at the end, mode 0", big5("我們") + "\xA4", '0'},
        {"control bytes, mode 0", "\x01\x02\x1B\x7F", '0'},
        {"marks the engine reads itself, mode 0", std::string("^~`\\") + big5("我"), '0'},
    });
}

}  // namespace
}  // namespace talmo::hostile
