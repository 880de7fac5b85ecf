#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the host with arguments and standard input, as a shell would.
Outcome run_talmo(const std::string& arguments, const std::string& input = "") {
    // Tests run in parallel, each in a process of its own.
    const fs::path dir = fs::path(::testing::TempDir()) / ("talmo_command_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = std::string("'") + TALMO_HOST_PATH + "' " + arguments + " < '" +
                                (dir / "in").string() + "' > '" + (dir / "out").string() + "' 2> '" +
                                (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = read_file(dir / "out");
    run.err = read_file(dir / "err");
    return run;
}

bool dictionary_built() { return fs::exists(fs::path(TALMO_HOST_PATH).parent_path() / "cedict.ext"); }

TEST(Command, HelpAndUsageErrors) {
    const Outcome help = run_talmo("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: talmo", 0), 0u) << help.out;

    for (const char* wrong : {"--mode c", "--mode ab", "--frobnicate"}) {
        const Outcome run = run_talmo(wrong);
        EXPECT_EQ(run.status, 2) << wrong;
        EXPECT_TRUE(run.out.empty()) << wrong;
        EXPECT_FALSE(run.err.empty()) << wrong;
    }
}

TEST(Command, MissingDictionaryIsReported) {
    const Outcome run = run_talmo("--dict /nonexistent/talmo 你好");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("cannot open the dictionary in /nonexistent/talmo"), std::string::npos) << run.err;
}

// A character that BIG5 lacks spoils its own sentence only; every line still gets its line of
// output, and the status tells that something was lost.
TEST(Command, UnconvertibleTextIsReportedByLine) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const Outcome piped = run_talmo("", "你好。\n笑😀\r\n\n");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(std::count(piped.out.begin(), piped.out.end(), '\n'), 3) << piped.out;
    EXPECT_NE(piped.err.find("line 2: BIG5 has no \xF0\x9F\x98\x80 (U+1F600)"), std::string::npos)
        << piped.err;
    EXPECT_EQ(piped.err.find("line 1: BIG5"), std::string::npos) << piped.err;
    EXPECT_EQ(piped.err.find("line 3"), std::string::npos) << piped.err;

    const Outcome given = run_talmo("--mode 0 你好 '笑😀'");
    EXPECT_EQ(given.status, 1);
    EXPECT_EQ(std::count(given.out.begin(), given.out.end(), '\n'), 2) << given.out;
    EXPECT_NE(given.err.find("line 2: BIG5 has no"), std::string::npos) << given.err;
}

}  // namespace
