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

// A character that BIG5 lacks is left out of its sentence only; every line still gets its line
// of output, and the status tells that something was lost.
TEST(Command, UnconvertibleTextIsReportedByLine) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const Outcome piped = run_talmo("", "你好。\n笑😀\r\n\n");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(std::count(piped.out.begin(), piped.out.end(), '\n'), 3) << piped.out;
    EXPECT_NE(piped.err.find("line 2: \xF0\x9F\x98\x80 (U+1F600) has no BIG5 form"), std::string::npos)
        << piped.err;
    EXPECT_EQ(piped.err.find("line 1:"), std::string::npos) << piped.err;
    EXPECT_EQ(piped.err.find("line 3"), std::string::npos) << piped.err;

    const Outcome given = run_talmo("--mode 0 你好 '笑😀'");
    EXPECT_EQ(given.status, 1);
    EXPECT_EQ(std::count(given.out.begin(), given.out.end(), '\n'), 2) << given.out;
    EXPECT_NE(given.err.find("line 2: \xF0\x9F\x98\x80 (U+1F600) has no BIG5 form"), std::string::npos)
        << given.err;
}

// Each input is translated as the text it stands for would be: a best-fit character as code
// page 950's form of it, a character that cannot be given to the engine as a blank (reported,
// with the status 1), a byte order mark and the CR of a CRLF as nothing.
TEST(Command, EveryLineKeepsWhatCanBeTranslated) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const struct {
        std::string input, same_as, reported;
    } cases[] = {
        {"他花了£5買了一本書。\n", "他花了￡5買了一本書。\n", ""},
        {"約翰•史密斯來了。\n", "約翰‧史密斯來了。\n", ""},
        {"我們今天😀去公園。\n", "我們今天 去公園。\n", "line 1: \xF0\x9F\x98\x80 (U+1F600) has no BIG5 form"},
        {"我们今天去公園。\n", "我 今天去公園。\n", "line 1: 们 (U+4EEC) has no BIG5 form"},
        {"Hello😀World\n", "Hello World\n", "(U+1F600)"},
        {"我們\xED\xA0\x80今天去公園。\n",
         "我們 今天去公園。\n",
         "line 1: bytes 0xED 0xA0 0x80 are not UTF-8"},
        {"你好。\n我們\xFF今天去公園。\n", "你好。\n我們 今天去公園。\n", "line 2: byte 0xFF is not UTF-8"},
        {"\xEF\xBB\xBF我們今天去公園。\n", "我們今天去公園。\n", ""},
        {"我們今天去公園。\r\n你好。\r\n", "我們今天去公園。\n你好。\n", ""},
        {std::string("我們") + '\0' + "明天去公園。\n",
         "我們 明天去公園。\n",
         "line 1: U+0000 is a control character"},
        {"我們\x1B今天\x01去\x7F公園。\n", "我們 今天 去 公園。\n", "line 1: U+001B is a control character"},
        {"這是龘。\n", "這是龘。\n", ""},  // English that keeps a Chinese character
    };
    for (const auto& c : cases) {
        const Outcome run = run_talmo("--mode 0", c.input);
        const Outcome reference = run_talmo("--mode 0", c.same_as);
        EXPECT_EQ(run.out, reference.out) << c.input;
        EXPECT_EQ(reference.status, 0) << c.same_as << reference.err;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'),
                  std::count(c.same_as.begin(), c.same_as.end(), '\n'))
            << c.input;
        // No line with text to translate comes back empty.
        EXPECT_EQ(run.out.find("\n\n"), std::string::npos) << c.input;
        EXPECT_NE(run.out[0], '\n') << c.input;
        if (c.reported.empty()) {
            EXPECT_EQ(run.status, 0) << c.input;
            EXPECT_EQ(run.err, "") << c.input;
        } else {
            EXPECT_EQ(run.status, 1) << c.input;
            EXPECT_NE(run.err.find(c.reported), std::string::npos) << c.input << run.err;
        }
    }
    // English that keeps a Chinese character gives it back in UTF-8. Every character has a
    // reading in the starter dictionary, so a user dictionary supplies such English.
    const fs::path folder = fs::path(::testing::TempDir()) / ("talmo_user_words_" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy_file(fs::path(TALMO_HOST_PATH).parent_path() / "cedict.ext",
                  folder / "cedict.ext",
                  fs::copy_options::overwrite_existing);
    std::ofstream(folder / "words.dict", std::ios::binary) << "龘\tnoun\t龘\n";
    const std::string build = std::string("'") + TALMO_DICT_PATH + "' build '" +
                              (folder / "words.dict").string() + "' -o '" +
                              (folder / "cedict0.ext").string() + "' > /dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0);
    EXPECT_NE(run_talmo("--dict '" + folder.string() + "' --mode 0", "這是龘。\n").out.find("龘"),
              std::string::npos);

    // A line of nothing the engine can take still has its line of output, empty, and is named.
    const Outcome nothing = run_talmo("--mode 0", "😀😀\n你好。\n");
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.out, "\n" + run_talmo("--mode 0", "你好。\n").out);
    EXPECT_NE(nothing.err.find("line 1: \xF0\x9F\x98\x80 (U+1F600) has no BIG5 form"), std::string::npos)
        << nothing.err;
}

TEST(Command, DictionaryToolHelpAndRefusals) {
    const std::string tool = std::string("'") + TALMO_DICT_PATH + "' ";
    const auto status = [](const std::string& command) {
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(status(tool + "--help > /dev/null"), 0);
    EXPECT_EQ(status(tool + "frobnicate 2> /dev/null"), 2);
}

}  // namespace
