#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tools/talmo/host_text.h"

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

// The folder of this process's files: tests run in parallel, each in a process of its own.
fs::path scratch() {
    static const talmo::testing::ScratchFolder folder("talmo-command-test");
    return folder.path();
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Runs a command line with standard input, as a shell would; the line sends standard output
// where it likes with its own redirection.
Outcome run_command(const std::string& command, const std::string& input = "",
                    const std::string& output = "") {
    const fs::path dir = scratch();
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string line = command + " < " + quoted((dir / "in").string()) +
                             (output.empty() ? " > " + quoted((dir / "out").string()) : " " + output) +
                             " 2> " + quoted((dir / "err").string());
    fs::remove(dir / "out");
    const int raw = std::system(line.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = read_file(dir / "out");
    run.err = read_file(dir / "err");
    return run;
}

fs::path built_dictionary() { return fs::path(TALMO_HOST_PATH).parent_path() / "cedict.ext"; }

bool dictionary_built() { return fs::exists(built_dictionary()); }

// A folder that holds the starter dictionary alone: the tools would open a user dictionary left
// beside it in the build folder, and give other English.
std::string starter_folder() {
    const fs::path folder = scratch() / "starter";
    if (!fs::exists(folder / "cedict.ext")) {
        fs::create_directories(folder);
        fs::create_symlink(built_dictionary(), folder / "cedict.ext");
    }
    return quoted(folder.string());
}

// Runs the host on the starter dictionary, or on the folder that arguments name with a --dict
// of their own (the last one counts), with standard input.
Outcome run_talmo(const std::string& arguments, const std::string& input = "") {
    return run_command(quoted(TALMO_HOST_PATH) + " --dict " + starter_folder() + " " + arguments, input);
}

TEST(Command, HelpAndUsageErrors) {
    const Outcome help = run_talmo("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("talmo translates Chinese into English", 0), 0u) << help.out;

    for (const char* wrong : {"--mode c", "--mode ab", "--frobnicate"}) {
        const Outcome run = run_talmo(wrong);
        EXPECT_EQ(run.status, 2) << wrong;
        EXPECT_TRUE(run.out.empty()) << wrong;
        EXPECT_FALSE(run.err.empty()) << wrong;
    }
    // An option at the end of the line still wants its value.
    for (const char* alone : {"--mode", "--dict"}) {
        const Outcome run = run_talmo(alone);
        EXPECT_EQ(run.status, 2) << alone;
        EXPECT_EQ(run.err.rfind(std::string("talmo: ") + alone + " needs ", 0), 0u) << run.err;
    }
}

std::vector<std::string> tools() {
    std::vector<std::string> all{TALMO_HOST_PATH, TALMO_DICT_PATH, TALMO_SENTENCES_PATH};
    if (!std::string(TALMO_RULES_PATH).empty()) all.emplace_back(TALMO_RULES_PATH);
    return all;
}

TEST(Command, EveryToolHelpsAndReportsAnOutputThatFails) {
    for (const std::string& tool : tools()) {
        const Outcome help = run_command(quoted(tool) + " --help");
        EXPECT_EQ(help.status, 0) << tool << help.err;
        EXPECT_NE(help.out.find("\n\nusage: "), std::string::npos) << tool;
        for (const char* output : {"> /dev/full", ">&-"}) {
            if (std::string(output) == "> /dev/full" && !fs::exists("/dev/full")) continue;
            const Outcome failed = run_command(quoted(tool) + " --help", "", output);
            EXPECT_NE(failed.status, 0) << tool << " " << output;
            EXPECT_NE(failed.err.find("cannot write to standard output"), std::string::npos)
                << tool << " " << output << ": " << failed.err;
        }
    }
    // The scripts too, where there is a Python to run them.
    if (std::system("python3 -c '' 2> /dev/null") == 0) {
        for (const char* script : {"tools/cedict/words",
                                   "tools/cedict/characters",
                                   "tools/reached/unreached.py",
                                   "tools/common/best_fit_950.py"}) {
            const std::string command =
                "python3 " + quoted(std::string(TALMO_SOURCE_DIR) + "/" + script) + " --help";
            EXPECT_EQ(run_command(command).status, 0) << script;
            const Outcome closed = run_command(command, "", ">&-");
            EXPECT_NE(closed.status, 0) << script;
            EXPECT_NE(closed.err.find("standard output is closed"), std::string::npos)
                << script << closed.err;
        }
    }
    for (const char* option : {"--mode", "--dict"}) {
        const Outcome alone = run_command(quoted(TALMO_SENTENCES_PATH) + " file " + option);
        EXPECT_EQ(alone.status, 2);
        EXPECT_NE(alone.err.find(std::string(option) + " needs "), std::string::npos) << alone.err;
    }
    const Outcome no_value = run_command(quoted(TALMO_DICT_PATH) + " build a.dict -o");
    EXPECT_EQ(no_value.status, 2);
    EXPECT_NE(no_value.err.find("-o needs "), std::string::npos) << no_value.err;
}

// The programs that the build left in its folder, but those of the builds inside it (the
// sanitizer, reference, cross builds), the library, and links to a program.
std::vector<fs::path> programs_of_the_build() {
    const fs::path build = fs::path(TALMO_HOST_PATH).parent_path();
    std::vector<fs::path> found;
    for (auto at = fs::recursive_directory_iterator(build); at != fs::recursive_directory_iterator(); ++at) {
        const fs::path& path = at->path();
        if (at->is_directory() && (path.filename() == "CMakeFiles" || fs::exists(path / "CMakeCache.txt"))) {
            at.disable_recursion_pending();
            continue;
        }
        const bool executable = (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (at->is_regular_file() && !at->is_symlink() && executable && path.extension() != ".so")
            found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Each program says first, beginning with its own name, what it does, then how it is called, and
// ends with status 0: the tools, the rule generators, the benchmarks, the test programs and their
// helpers alike.
TEST(Command, EveryProgramOfTheBuildSaysWhatItDoesThenItsUsage) {
    const std::vector<fs::path> programs = programs_of_the_build();
    std::vector<std::string> names;
    for (const fs::path& program : programs) {
        const std::string name = program.filename().string();
        names.push_back(name);
        const Outcome help = run_command(quoted(program.string()) + " --help");
        EXPECT_EQ(help.status, 0) << name << ": " << help.err;
        EXPECT_EQ(help.out.rfind(name + " ", 0), 0u) << name << ": " << help.out.substr(0, 200);
        const std::size_t usage = help.out.find("\n\nusage: " + name + " ");
        ASSERT_NE(usage, std::string::npos) << name << ": " << help.out.substr(0, 400);
        // A sentence or two before the usage, not a manual.
        EXPECT_LE(std::count(help.out.begin(), help.out.begin() + static_cast<long>(usage), '\n'), 3) << name;
    }
    for (const char* expected : {"talmo", "talmo-dict", "talmo-sentences", "talmo-bench", "talmo-tests-api"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

TEST(Command, MissingDictionaryIsReported) {
    const Outcome run = run_talmo("--dict /nonexistent/talmo 你好");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err,
              "talmo: cannot open the dictionary /nonexistent/talmo/cedict.ext: No such file or directory\n");
}

// What the host writes and reads must be what it means to: English that cannot be written, an
// input that is closed, a directory or fails, and a dictionary that is no regular file each end
// the run with a message.
// A FIFO is refused at once: nothing waits for a writer (the timeout is only there so that a
// host that did wait fails rather than hangs).
TEST(Command, OutputsAndInputsThatAreNoTextEndTheRun) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const fs::path folder = scratch() / "dictionaries";
    fs::create_directories(folder);
    const fs::path built = built_dictionary();
    fs::remove(folder / "cedict.ext");
    fs::remove(folder / "cedict0.ext");
    fs::copy_file(built, folder / "cedict.ext");
    ASSERT_EQ(mkfifo((folder / "cedict0.ext").c_str(), 0600), 0);
    const std::string host = "timeout 60 " + quoted(TALMO_HOST_PATH);
    const struct {
        std::string command, output, message;
    } cases[] = {
        {host + " 你好", "> /dev/full", "talmo: cannot write to standard output: No space left on device"},
        {host + " 你好", ">&-", "talmo: cannot write to standard output: it is closed"},
        {host, "< / > /dev/null", "talmo: standard input is a directory"},
        {host, "<&- > /dev/null", "talmo: cannot read standard input: it is closed\n"},
        // Open for writing only, it fails at the first read.
        {host,
         "0> " + quoted((folder / "written").string()) + " > /dev/null",
         "talmo: cannot read standard input: "},
        {host + " --dict " + quoted(folder.string()) + " 你好",
         "",
         "talmo: cannot open the dictionary " + (folder / "cedict0.ext").string() +
             ": a FIFO, not a regular file"},
        {"timeout 60 " + quoted(TALMO_SENTENCES_PATH) + " --english " + quoted(folder.string()),
         "",
         "a directory, not a regular file"},
        {"timeout 60 " + quoted(TALMO_SENTENCES_PATH) + " --english --dict " + quoted(folder.string()) + " " +
             quoted((folder / "cedict0.ext").string()),
         "",
         "a FIFO, not a regular file"},
        {quoted(TALMO_DICT_PATH) + " dump " + quoted(built.string()),
         "> /dev/full",
         "No space left on device"},
    };
    for (const auto& c : cases) {
        if (c.output == "> /dev/full" && !fs::exists("/dev/full")) continue;
        const Outcome run = run_command(c.command, "", c.output);
        EXPECT_NE(run.status, 0) << c.command << " " << c.output;
        EXPECT_NE(run.status, 124) << c.command << ": timed out";
        EXPECT_NE(run.err.find(c.message), std::string::npos)
            << c.command << " " << c.output << ": " << run.err;
    }
}

// A reader that stops early (| head -1) ends the host at once and silently, by SIGPIPE, as it
// ends any filter: 141 in the shell, and nothing on standard error. A caller that ignores the
// signal gets the failed write reported, with status 2.
TEST(Command, AReaderThatStopsEarlyEndsTheHostSilently) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const fs::path lines = scratch() / "many-lines";
    const fs::path status = scratch() / "status";
    const fs::path host_err = scratch() / "host-err";
    {
        std::ofstream out(lines, std::ios::binary);
        for (int i = 0; i < 40000; ++i) out << "好\n";  // far more English than a pipe holds
    }
    const std::string host = "timeout 60 " + quoted(TALMO_HOST_PATH) + " --dict " + starter_folder() +
                             " --mode 0 < " + quoted(lines.string()) + " 2> " + quoted(host_err.string());
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as it comes");
        const std::string command = std::string("(") + (ignored ? "trap '' PIPE; " : "") + "{ " + host +
                                    "; echo $? > " + quoted(status.string()) + "; } | head -1)";
        const Outcome run = run_command(command);
        EXPECT_EQ(run.out, "It is good\n");
        EXPECT_EQ(read_file(status), ignored ? "2\n" : "141\n");
        EXPECT_EQ(read_file(host_err),
                  ignored ? "talmo: cannot write to standard output: Broken pipe\n" : "");
    }
}

// A line that working memory cannot hold (error 1001) is translated in pieces cut at its
// commas, or between characters where it has none; each clause keeps its English, and the
// message names the line by its first characters rather than repeating it.
TEST(Command, ALineTooLongForWorkingMemoryIsTranslatedInPieces) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    std::string with_commas, without;
    for (int i = 0; i < 200; ++i) with_commas += "我們今天去公園，";
    // 400 times: the middle of the line falls between two of them.
    for (int i = 0; i < 400; ++i) without += "我們今天去公園";
    const struct {
        std::string line, mode;
        int clauses;
        const char* cut;  // how the message ends
    } cases[] = {
        {with_commas, "b", 200, " pieces, cut at its commas, semicolons and colons\n"},
        {without,
         "0",
         400,
         " pieces, cut between characters, as it has no comma, semicolon or colon to cut at\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = run_talmo("--mode " + c.mode, c.line + "\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
        std::size_t parks = 0;
        for (std::size_t at = 0; (at = run.out.find("park", at)) != std::string::npos; ++at) ++parks;
        EXPECT_EQ(parks, static_cast<std::size_t>(c.clauses)) << run.out;
        EXPECT_EQ(run.err.rfind("talmo: line 1 (我們今天去公園", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("too long for working memory (error 1001)"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("bound on work"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.cut), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Error: "), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 300u) << run.err;
        // talmo-sentences reads the box's number past the words after it, and so cuts the
        // line as the host does.
        const fs::path file = scratch() / "too-long.txt";
        std::ofstream(file, std::ios::binary) << c.line << "\n";
        const Outcome sentences = run_command(quoted(TALMO_SENTENCES_PATH) + " --english --mode " + c.mode +
                                              " --dict " + starter_folder() + " " + quoted(file.string()));
        // The same English, but for the library's blank at its end, which this tool keeps.
        EXPECT_EQ(sentences.out, run.out.substr(0, run.out.size() - 1) + " \n");
        EXPECT_NE(sentences.err.find("too long for working memory, translated in"), std::string::npos)
            << sentences.err;
        EXPECT_EQ(sentences.err.find("(error"), std::string::npos) << sentences.err;
    }
}

// A thousand words of the user's that begin with 電, none of them in the line, change nothing of
// it: each character's idioms of both dictionaries merge in one pass, so the line reaches no bound
// and gets the English, status and messages that it gets over the starter dictionary alone.
TEST(Command, ManyUserWordsOfOneCharacterLeaveALineWithoutThemAsItWas) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const fs::path folder = scratch() / "many-words";
    fs::create_directories(folder);
    fs::copy_file(built_dictionary(), folder / "cedict.ext", fs::copy_options::overwrite_existing);
    const std::string characters =
        "的一是不了人我在有他這中大來上國個到說們為子和你地出道也時年得就那要下以生會";
    std::vector<std::string> each;
    for (std::size_t at = 0; at < characters.size(); at += 3) each.push_back(characters.substr(at, 3));
    std::ofstream words(folder / "words.dict", std::ios::binary);
    for (std::size_t n = 0; n < 1000; ++n)
        words << "電" << each[n / each.size() % each.size()] << each[n % each.size()] << "\tnoun\tword\tg\n";
    words.close();
    ASSERT_EQ(run_command(quoted(TALMO_DICT_PATH) + " build " + quoted((folder / "words.dict").string()) +
                          " -o " + quoted((folder / "cedict0.ext").string()))
                  .status,
              0);
    const std::string line = "你打過電話了嗎？";
    const fs::path file = scratch() / "many-words.txt";
    std::ofstream(file, std::ios::binary) << line << "\n";
    const Outcome alone = run_talmo("", line + "\n");
    const Outcome host = run_talmo("--dict " + quoted(folder.string()), line + "\n");
    ASSERT_EQ(alone.status, 0) << alone.err;
    EXPECT_NE(alone.out.find_first_not_of(" \n"), std::string::npos);
    EXPECT_EQ(host.out, alone.out);
    EXPECT_EQ(host.err, alone.err);
    EXPECT_EQ(host.status, alone.status);
    const Outcome sentences = run_command(quoted(TALMO_SENTENCES_PATH) + " --english --dict " +
                                          quoted(folder.string()) + " " + quoted(file.string()));
    EXPECT_EQ(sentences.status, 0) << sentences.err;
    EXPECT_EQ(sentences.err.find("1001"), std::string::npos) << sentences.err;
}

// A user word that begins with Latin letters is looked up under their run, as the line's English
// word is, and gives the user's English: A股 "A-shares", a form the starter has too with the
// user's classes first (T恤), one written with full-width letters however the line writes them.
// A line without such a word keeps its English.
TEST(Command, UserWordsThatBeginWithLatinLettersGiveTheirEnglish) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const fs::path folder = scratch() / "latin-words";
    fs::create_directories(folder);
    fs::copy_file(built_dictionary(), folder / "cedict.ext", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "words.dict", std::ios::binary) << "A股\tnoun\tA-shares\tg\n"
                                                              "USB隨身碟\tnoun\tthumb drive\tg\n"
                                                              "B超\tnoun\tultrasound scan\tg\n"
                                                              "T恤\tnoun\ttee\tg\n"
                                                              "ＯＫ繃\tnoun\tplaster\tg\n"
                                                              "iPhone 15手機\tnoun\tnew phone\tg\n"
                                                              "C++語言\tnoun\tC++ language\tg\n";
    const Outcome built =
        run_command(quoted(TALMO_DICT_PATH) + " build " + quoted((folder / "words.dict").string()) + " -o " +
                    quoted((folder / "cedict0.ext").string()));
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.err.find("can never give"), std::string::npos) << built.err;
    const std::string user = " --dict " + quoted(folder.string());
    const struct {
        const char *line, *english;
    } reached[] = {
        {"他買了A股。", "A-shares"},
        {"我的USB隨身碟壞了。", "thumb drive"},
        {"她去做B超。", "ultrasound scan"},
        {"他穿了一件T恤。", "tee"},
        {"我需要ＯＫ繃。", "plaster"},
        {"我需要OK繃。", "plaster"},
        {"我買了iPhone 15手機。", "new phone"},
        {"我學C++語言。", "C++ language"},
    };
    for (const auto& r : reached) {
        for (const char* mode : {"b", "0"}) {
            SCOPED_TRACE(std::string(r.line) + " mode " + mode);
            const Outcome run = run_talmo(std::string("--mode ") + mode + user, std::string(r.line) + "\n");
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find(r.english), std::string::npos) << run.out;
        }
    }
    EXPECT_EQ(run_talmo("--mode b" + user, "我的USB隨身碟壞了。\n").out.find("USB"), std::string::npos);
    const char* without[] = {"請升級到v2.0+版本。",
                             "參數是x=1&y=2。",
                             "請看https://www.example.com/a?q=1。",
                             "檔案在/usr/local/bin裡。",
                             "我買了iPhone 15 Pro。",
                             "ABC公司在台北。",
                             "他買了B股的書。",
                             "USB很好用。"};
    for (const char* line : without) {
        for (const char* mode : {"b", "0"}) {
            SCOPED_TRACE(std::string(line) + " mode " + mode);
            const Outcome alone = run_talmo(std::string("--mode ") + mode, std::string(line) + "\n");
            const Outcome host = run_talmo(std::string("--mode ") + mode + user, std::string(line) + "\n");
            EXPECT_EQ(host.out, alone.out);
            EXPECT_EQ(host.err, alone.err);
            EXPECT_EQ(host.status, alone.status);
        }
    }
}

// Twenty thousand user words that begin with one character, none of them in the line, change
// nothing of a line dense in that character either: the merge of the character's idioms is made
// once and given again at each of its places, so that the line takes no more working memory than
// without them, and it is cut into no pieces. Nor where a starter idiom of the character matches
// there and the rules decide it (點點 gives way to the 點 after it, a number's 一個 is read as a
// number): the user's forms before it in the merge are passed at once, so the line reaches no
// bound on work, beside sixty thousand words of 一 too. So are they where a 一 after 點 may begin a
// word of its own (一點一滴, 一個人): 一點一天 stays 1.1 days, 他三點一個人去了 alone at three. The
// user's entry of the character takes no room in working memory, so that a line too long for it
// is cut where it is cut without the words.
TEST(Command, ALineDenseInTheFirstCharacterOfManyUserWordsIsAsItWas) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    auto repeated = [](const std::string& clause, int times, const std::string& last) {
        std::string line;
        for (int n = 0; n < times; ++n) line += clause;
        return line + last;
    };
    // The characters after the first of a user word, but those of the line.
    const std::string others =
        "人在有這中大來上國個到們為子和地出道也時得就那要下以生會自著天裡後作多家可小心都然沒日於起還"
        "發成事只當想看文無開手十用主行方又如前所本見經頭面公同三已老從動兩長知民樣現分將外但身些與高";
    struct Case {
        std::string first, line;
        std::size_t words = 20000;
        std::vector<const char*> modes = {"b", "0"};
    };
    const Case cases[] = {
        {"我", repeated("我說我不去，", 17, "我說我不去。")},
        {"請", repeated("請你請他，", 17, "請你請他。")},
        {"的", repeated("我的書，", 34, "我的書。")},
        {"年", repeated("今年是好年，", 33, "今年是好年。")},
        {"點", repeated("點", 80, "。")},
        // A key of Latin letters has the user's words of it merged into its own once, too.
        {"A", repeated("A是A，", 17, "A是A。"), 60000},
        {"一", repeated("一個一個一個，", 19, "一個一個一個。"), 60000},
        {"一", repeated("一點一天", 40, "，他三點一個人去了。"), 60000},
        // 64 KB of text, cut into as many pieces for working memory with the words as without.
        {"點", repeated("點", 21844, "。"), 60000, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::vector<std::string> each;
        for (std::size_t at = 0; at < others.size(); at += 3)
            if (c.line.find(others.substr(at, 3)) == std::string::npos) each.push_back(others.substr(at, 3));
        const fs::path folder = scratch() / "dense-line";
        fs::create_directories(folder);
        fs::copy_file(built_dictionary(), folder / "cedict.ext", fs::copy_options::overwrite_existing);
        std::ofstream words(folder / "words.dict", std::ios::binary);
        for (std::size_t n = 0; n < c.words; ++n) {
            words << c.first << each[n % each.size()] << each[n / each.size() % each.size()];
            if (n >= each.size() * each.size()) words << each[n / each.size() / each.size() % each.size()];
            words << "\tnoun\tword\tg\n";
        }
        words.close();
        ASSERT_EQ(run_command(quoted(TALMO_DICT_PATH) + " build " + quoted((folder / "words.dict").string()) +
                              " -o " + quoted((folder / "cedict0.ext").string()))
                      .status,
                  0);
        for (const char* mode : c.modes) {
            SCOPED_TRACE(mode);
            const std::string options = std::string("--mode ") + mode;
            const Outcome alone = run_talmo(options, c.line + "\n");
            const Outcome host = run_talmo(options + " --dict " + quoted(folder.string()), c.line + "\n");
            ASSERT_EQ(alone.status, 0) << alone.err;
            if (c.line.size() < 1000) {
                EXPECT_EQ(alone.err, "");
            }
            EXPECT_EQ(host.out, alone.out);
            EXPECT_EQ(host.err, alone.err);
            EXPECT_EQ(host.status, alone.status);
        }
    }
}

// The work of each line comes under a line naming its columns, which readers of it find by name:
// the full analysis of a sentence counts in its own column in mode a, and phrase by phrase in its
// own in mode 0, where the full analysis has no time.
TEST(Command, WorkOfEachLineIsInNamedColumns) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const fs::path file = scratch() / "work.txt";
    std::ofstream(file, std::ios::binary) << "我們今天去公園。\n你喜歡喝茶嗎？\n";
    for (const char* mode : {"a", "0"}) {
        const Outcome run = run_command(quoted(TALMO_SENTENCES_PATH) + " --work --stopped-clock --mode " +
                                        mode + " " + quoted(file.string()));
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream out(run.out);
        std::string header;
        std::getline(out, header);
        std::vector<std::string> names;
        std::istringstream fields(header);
        for (std::string name; std::getline(fields, name, '\t');) names.push_back(name);
        const auto column = [&](const std::string& name) {
            return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        };
        for (const char* name :
             {"full", "pieces", "phrases", "words", "keys", "simplest", "generation", "memory", "again"})
            ASSERT_LT(column(name), names.size()) << name << " in " << header;
        int rows = 0;
        for (std::string row; std::getline(out, row); ++rows) {
            std::vector<unsigned long long> values;
            std::istringstream cells(row);
            for (std::string cell; std::getline(cells, cell, '\t');) values.push_back(std::stoull(cell));
            ASSERT_EQ(values.size(), names.size()) << row;
            const unsigned long long full = values[column("full")], phrases = values[column("phrases")];
            if (std::string(mode) == "a") {
                EXPECT_GT(full, 100u) << row;
                EXPECT_EQ(phrases, 0u) << row;
            } else {
                EXPECT_GT(phrases, 100u) << row;
                EXPECT_LT(full, phrases) << row;
            }
            // Every sentence is read by the lexical stage and written by generation; the simplest
            // keys are read only where the lexical stage reached its bound.
            EXPECT_GT(values[column("keys")], 0u) << row;
            EXPECT_EQ(values[column("simplest")], 0u) << row;
            EXPECT_GT(values[column("generation")], 0u) << row;
            EXPECT_GT(values[column("memory")], 0u) << row;
        }
        EXPECT_EQ(rows, 2) << run.out;
    }
}

// A character that BIG5 lacks is left out of its sentence only; every line still gets its line
// of output, and the status tells that something was lost.
TEST(Command, UnconvertibleTextIsReportedByLine) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const Outcome piped = run_talmo("", "你好。\n笑😀\r\n\n");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(std::count(piped.out.begin(), piped.out.end(), '\n'), 3) << piped.out;
    EXPECT_EQ(piped.err,
              "talmo: line 2 (笑\xF0\x9F\x98\x80): \xF0\x9F\x98\x80 (U+1F600) has no BIG5 form; translated "
              "without it\n");
    EXPECT_EQ(piped.err.find("line 1"), std::string::npos) << piped.err;
    EXPECT_EQ(piped.err.find("line 3"), std::string::npos) << piped.err;

    const Outcome given = run_talmo("--mode 0 你好 '笑😀'");
    EXPECT_EQ(given.status, 1);
    EXPECT_EQ(std::count(given.out.begin(), given.out.end(), '\n'), 2) << given.out;
    EXPECT_NE(given.err.find("line 2 (笑\xF0\x9F\x98\x80): \xF0\x9F\x98\x80 (U+1F600) has no BIG5 form"),
              std::string::npos)
        << given.err;
}

// A file in BIG5 gives no English made of its bytes by chance: its lines give what they hold of
// ASCII, and the host's first message on such bytes says how to convert the file.
TEST(Command, TextInBig5IsNamedWithHowToConvertIt) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    // 我們今天去公園。 and 你喜歡OK嗎？ in BIG5.
    const Outcome run = run_talmo("--mode 0",
                                  "\xA7\xDA\xAD\xCC\xA4\xB5\xA4\xD1\xA5\x68\xA4\xBD\xB6\xE9\xA1\x43\n"
                                  "\xA7\x41\xB3\xDF\xC5\x77OK\xB6\xDC\xA1\x48\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\nOK\n");
    const std::string advice =
        " (text in BIG5? convert it to UTF-8 first: iconv -f CP950 -t UTF-8 FILE > FILE.utf8)\n";
    EXPECT_NE(run.err.find("line 1 ("), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("): bytes 0xA7 0xDA are not UTF-8, and the 14 characters right after cannot be "
                           "translated either; translated without them" +
                           advice),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("line 2 ("), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(advice), run.err.rfind(advice)) << run.err;
}

// A line of particles alone has no English: its line of output is empty, the status says so, and
// the message names the line. So has one whose English would be its end mark alone. The measure
// word 張 alone speaks as its surname.
TEST(Command, ALineWithoutEnglishIsNamed) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const std::string hello = run_talmo("你好。").out;
    for (const std::string mode : {"b", "0"}) {
        const Outcome run = run_talmo("--mode " + mode, "了嗎\n張\n嗎？\n你好。嗎？\n");
        EXPECT_EQ(run.status, 1) << mode;
        EXPECT_EQ(run.out, "\nZhang\n\n" + hello) << mode;
        EXPECT_EQ(run.err,
                  "talmo: line 1 (了嗎): no English for the sentence 了嗎\n"
                  "talmo: line 3 (嗎？): no English for the sentence 嗎？\n"
                  "talmo: line 4 (你好。嗎？): no English for the sentence 嗎？\n")
            << mode;
    }
}

// A sentence of the marks that the engine is never given (^ ~ ` \), alone or between blanks, gets
// no English as a sentence of particles does, and so does one of the marks that the engine copies
// (【】): the message and the status say so. A line of blanks alone is no sentence.
TEST(Command, ASentenceOfMarksAloneIsNamed) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const struct {
        std::string line, out, err;
    } cases[] = {
        {"\\", "\n", "talmo: line 1 (\\): no English for the sentence \\\n"},
        {"~~~", "\n", "talmo: line 1 (~~~): no English for the sentence ~~~\n"},
        {"```", "\n", "talmo: line 1 (```): no English for the sentence ```\n"},
        {"^^^", "\n", "talmo: line 1 (^^^): no English for the sentence ^^^\n"},
        {" ~ ^ ", "\n", "talmo: line 1 ( ~ ^ ): no English for the sentence  ~ ^ \n"},
        // Marks that the engine copies into its English, which says nothing then either.
        {"【】", "\n", "talmo: line 1 (【】): no English for the sentence 【】\n"},
        {"〈〉", "\n", "talmo: line 1 (〈〉): no English for the sentence 〈〉\n"},
        {"「」", "\n", "talmo: line 1 (「」): no English for the sentence 「」\n"},
        {"（）", "\n", "talmo: line 1 (（）): no English for the sentence （）\n"},
        {"〔★〕～", "\n", "talmo: line 1 (〔★〕～): no English for the sentence 〔★〕～\n"},
        {"你好。~~~",
         run_talmo("你好。").out,
         "talmo: line 1 (你好。~~~): no English for the sentence ~~~\n"},
        {"", "\n", ""},
        {" \t\u3000 ", "\n", ""},
    };
    for (const auto& c : cases) {
        const Outcome run = run_talmo("", c.line + "\n");
        EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << c.line;
        EXPECT_EQ(run.out, c.out) << c.line;
        EXPECT_EQ(run.err, c.err) << c.line;
    }
}

// An address, a word with an apostrophe inside, a word and a number, a dotted name and a word
// joined by marks come back as the user wrote them, through the host's marks and sentences as through the
// library: its punctuation of the English and its cuts between sentences leave them whole. All the lines go
// in one run.
TEST(Command, AddressesAndApostropheWordsComeBackAsWritten) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const struct {
        std::string line, run;
    } cases[] = {
        {"請看https://www.example.com/news。", "https://www.example.com/news"},
        {"請上網看 https://www.example.com/news 的消息。", "https://www.example.com/news"},
        {"請看https://example.com/search?q=talmo&hl=zh！", "https://example.com/search?q=talmo&hl=zh"},
        {"www.example.com是我的網站。", "www.example.com"},
        {"網址：www.example.com，請看。", "www.example.com"},
        {"請寄電子郵件到 wang@example.com 給我。", "wang@example.com"},
        {"他的信箱是wang.xm@mail.example.com.tw？", "wang.xm@mail.example.com.tw"},
        {"It's fine.", "It's"},
        {"我喜歡McDonald's的漢堡。", "McDonald's"},
        {"I don't know.", "don't"},
        {"我的iPhone 15壞了。", "iPhone 15"},
        {"我用 Windows 11 上網。", "Windows 11"},
        // A number and a word keep their blank, at the end of a line, before a mark, in brackets.
        {"我買了 5 apples", "5 apples"},
        {"我買了5 apples，他買了書。", "5 apples,"},
        {"他買了（5 apples）", "(5 apples)"},
        {"我買了 5 big apples、書和筆", "5 big apples,"},
        {"他寫了 wang@example.comTCP/IP", "wang@example.comTCP/IP"},
        {"50% 50%", "50% 50%"},
        {"他寫了 50% 50%", "50% 50%"},
        {"請打開 file.txt 。", "file.txt"},
        {"example.com是我的網站。", "example.com"},
        {"版本 3.5.1 很好。", "3.5.1"},
        {"見Fig.3.", "Fig.3."},
        {"他會C++和Java。", "C++"},
        {"他在 R&D 部門工作。", "R&D"},
        {"我買了 USB-C 線。", "USB-C"},
        // A percent sign and what follows it: no slot of the dictionary's own English.
        {"他說'https://example.com/a%20b'。", "https://example.com/a%20b'"},
        {"請看'www.example.com/%41'。", "www.example.com/%41'"},
        {"他寫了'%1'。", "%1'"},
        {"他說「%1」。", "\"%1\""},
        {"他寫了%1和%2。", "%2"},
        {"請輸入%d。", "%d"},
        {"價格漲了50%。", "50%"},
    };
    std::string input;
    for (const auto& c : cases) input += c.line + "\n";
    const Outcome run = run_talmo("--mode 0", input);
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    for (const auto& c : cases) {
        std::string english;
        ASSERT_TRUE(std::getline(lines, english)) << c.line;
        EXPECT_NE(english.find(c.run), std::string::npos) << c.line << ": " << english;
    }
}

// A format code, a word that holds one, a sign before a word and a word and a sharp come back as
// written wherever they stand, in both modes: with blanks around, before a character or a mark, two in a row,
// in brackets and quotation marks, at the start. Each frame holds the code in place of each ~, and its
// English holds what follows it.
TEST(Command, FormatCodesAndSignedWordsComeBackAsWrittenWhereverTheyStand) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const std::string codes[] = {"%1",   "%s",   "%d",    "%ld",    "%5s",    "%1$s",   "%-5d",
                                 "%.2f", "%%",   "%%s",   "%PATH%", "%1.txt", "50%off", "%s%d",
                                 "#1",   "#tag", "@user", "$100",   "$3.50",  "$HOME"};
    const struct {
        std::string frame, english;
    } frames[] = {
        {"他寫了 ~ 和他", "~"},
        {"他寫了~和他", "~"},
        {"~ 和他", "~"},
        {"~是什麼", "~"},
        {"他寫了 ~", "~"},
        {"他寫了 ~ 。", "~."},
        {"他寫了 ~，我看了", "~,"},
        {"你寫了 ~ 嗎？", "~?"},
        {"他寫了 ~ ~ 和他", "~ ~"},
        {"他輸入~ file.txt", "~ file.txt"},
        {"他寫了「 ~ 」", "\"~\""},
        {"他寫了（ ~ ）", "(~)"},
        {"他的 ~ 很好", "~"},
    };
    const auto with = [](std::string text, const std::string& code) {
        for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at + code.size()))
            text.replace(at, 1, code);
        return text;
    };
    std::string input;
    for (const std::string& code : codes)
        for (const auto& f : frames) input += with(f.frame, code) + "\n";
    for (const char* mode : {"--mode b", "--mode 0"}) {
        const Outcome run = run_talmo(mode, input);
        EXPECT_EQ(run.status, 0) << mode << ": " << run.err;
        std::istringstream lines(run.out);
        for (const std::string& code : codes) {
            for (const auto& f : frames) {
                std::string english;
                ASSERT_TRUE(std::getline(lines, english)) << with(f.frame, code);
                EXPECT_NE(english.find(with(f.english, code)), std::string::npos)
                    << mode << " " << with(f.frame, code) << ": " << english;
            }
        }
    }
    // A word and a sharp, at the end of a line too.
    const struct {
        std::string line, english;
    } sharps[] = {
        {"他寫了 C# 和他", "C#"},
        {"C# 很好", "C#"},
        {"我喜歡 F# 。", "F#."},
        {"他會C#和Java。", "C#"},
        // Where it ends the line too.
        {"他寫了C#", "C#"},
        {"這是 F#", "F#"},
    };
    for (const char* mode : {"--mode b", "--mode 0"}) {
        for (const auto& c : sharps) {
            const Outcome run = run_talmo(mode, c.line + "\n");
            EXPECT_NE(run.out.find(c.english), std::string::npos) << mode << " " << c.line << ": " << run.out;
        }
    }
}

// Tokens written together, no blank between them, come back as written wherever they stand, in
// both modes: before a blank and a character as before the character, before a mark, two in a row,
// in brackets and quotation marks, in a question, in a list. Each frame holds the run in place of
// each ~, and its English holds what follows it.
TEST(Command, TokensWrittenTogetherComeBackAsWrittenWhereverTheyStand) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const std::string runs[] = {"3D",
                                "1st",
                                "10am",
                                "1.5x",
                                "+86",
                                "a*b",
                                "a|b",
                                "--help",
                                "abc#def",
                                "x86_64",
                                "1/2",
                                "2024-01-02",
                                "1+1=2",
                                "50%"};
    const struct {
        std::string frame, english;
    } frames[] = {
        {"他寫了 ~ 和他", "~"},
        // A word after the run keeps the blank between them.
        {"他寫了 ~ me", "~ me"},
        {"他寫了 ~ off 和他", "~ off"},
        {"你寫了 ~ me 嗎？", "~ me?"},
        {"他寫了 ~ off，我看了", "~ off,"},
        // So does a word before it.
        {"他寫了 use ~ now", "use ~ now"},
        {"他寫了 use ~ 和他", "use ~ "},
        {"他說：~ me", ": ~ me"},
        {"他寫了~和他", "~"},
        {"他寫了 ~", "~"},
        {"他寫了 ~ 。", "~."},
        {"他寫了 ~，我看了", "~,"},
        {"你寫了 ~ 嗎？", "~?"},
        {"他寫了 ~ ~ 和他", "~ ~"},
        {"他寫了「 ~ 」", "\"~\""},
        {"他寫了（~）", "(~)"},
        {"他的 ~ 很好", "~"},
        {"他買了 ~、書和筆", "~,"},
    };
    const auto with = [](std::string text, const std::string& run) {
        for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at + run.size()))
            text.replace(at, 1, run);
        return text;
    };
    std::string input;
    for (const std::string& run : runs)
        for (const auto& f : frames) input += with(f.frame, run) + "\n";
    for (const char* mode : {"--mode b", "--mode 0"}) {
        const Outcome run = run_talmo(mode, input);
        EXPECT_EQ(run.status, 0) << mode << ": " << run.err;
        std::istringstream lines(run.out);
        for (const std::string& written : runs) {
            for (const auto& f : frames) {
                std::string english;
                ASSERT_TRUE(std::getline(lines, english)) << with(f.frame, written);
                EXPECT_NE(english.find(with(f.english, written)), std::string::npos)
                    << mode << " " << with(f.frame, written) << ": " << english;
            }
        }
    }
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
        {"我們今天😀去公園。\n",
         "我們今天 去公園。\n",
         "line 1 (我們今天😀去公園。): 😀 (U+1F600) has no BIG5 form"},
        {"我们今天去公園。\n",
         "我 今天去公園。\n",
         "line 1 (我们今天去公園。): 们 (U+4EEC) has no BIG5 form"},
        {"Hello😀World\n", "Hello World\n", "(U+1F600)"},
        {"我們\xED\xA0\x80今天去公園。\n",
         "我們 今天去公園。\n",
         "line 1 (我們���今天去公園。): bytes 0xED 0xA0 0x80 are not UTF-8; translated without them\n"},
        {"你好。\n我們\xFF今天去公園。\n",
         "你好。\n我們 今天去公園。\n",
         "line 2 (我們�今天去公園。): byte 0xFF is not UTF-8; translated without it\n"},
        // What the engine would read as its own marks, and blanks it lacks, keep words apart;
        // what shows nothing is nothing. None of them is reported.
        {"C:\\Users\\me 去公園。\n", "C: Users me 去公園。\n", ""},
        {"Tom~Mary^John`Ann 來了。\n", "Tom Mary John Ann 來了。\n", ""},
        {"我們\u00A0今天\u202F去公園。\n", "我們 今天 去公園。\n", ""},
        {"我們\u200B今天\u200C去\u200D公\u2060園。\uFEFF你好。\n", "我們今天去公園。你好。\n", ""},
        {"\xEF\xBB\xBF我們今天去公園。\n", "我們今天去公園。\n", ""},
        {"我們今天去公園。\r\n你好。\r\n", "我們今天去公園。\n你好。\n", ""},
        {std::string("我們") + '\0' + "明天去公園。\n",
         "我們 明天去公園。\n",
         "line 1 (我們�明天去公園。): U+0000 is a control character"},
        {"我們\x1B今天\x01去\x7F公園。\n",
         "我們 今天 去 公園。\n",
         "line 1 (我們�今天�去�公園。): U+001B is a control character"},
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
    const fs::path folder = scratch() / "user-words";
    fs::create_directories(folder);
    fs::copy_file(built_dictionary(), folder / "cedict.ext", fs::copy_options::overwrite_existing);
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
    EXPECT_EQ(nothing.err,
              "talmo: line 1 (😀😀): 😀 (U+1F600) has no BIG5 form, and the character right after cannot be "
              "translated either; translated without them\n");
}

// Each dictionary that cannot be opened is named, with why and how to build it again: a damaged
// user dictionary beside a sound main one, a damaged main one beside a sound user dictionary,
// and, where both are damaged, the main one, which is opened first; so is one of another format
// version. A file that is no dictionary is said to be none: it may be the user's own, which no
// build should replace. The host and talmo-sentences open a folder alike, and end with the same
// status; talmo-dict dump names such a file the same way.
TEST(Command, EachDictionaryThatCannotBeOpenedIsNamed) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const std::string whole = read_file(built_dictionary());
    const std::string cut = whole.substr(0, whole.size() / 2);
    std::string later = whole;
    later[8] = '\x7F';  // the format version, after the mark "TALMO-TF"
    const std::string damaged = "the dictionary file is damaged (error 1319); build it again ";
    const std::string other_version =
        "the dictionary file is of another format version (error 1315); build it again ";
    const std::string from_starter = "with make, or with talmo-dict build dictionary/*.dict -o ";
    const std::string from_sources = "from its sources with talmo-dict build SOURCE... -o ";
    const struct {
        std::string name, main, user, blamed, why;
        bool again = true;  // the file's name ends the message, after how to build it again
    } cases[] = {
        {"user", whole, cut, "cedict0.ext", damaged + from_sources},
        {"main", cut, whole, "cedict.ext", damaged + from_starter},
        {"both", cut, cut, "cedict.ext", damaged + from_starter},
        {"alone", cut, "", "cedict.ext", damaged + from_starter},
        {"later-main", later, whole, "cedict.ext", other_version + from_starter},
        {"later-user", whole, later, "cedict0.ext", other_version + from_sources},
        {"notes",
         whole,
         "my notes on words\n",
         "cedict0.ext",
         "the file is no dictionary (error 1315)",
         false},
    };
    const fs::path lines = scratch() / "one-line.txt";
    std::ofstream(lines) << "你好\n";
    for (const auto& c : cases) {
        const fs::path folder = scratch() / ("damaged-" + c.name);
        fs::create_directories(folder);
        std::ofstream(folder / "cedict.ext", std::ios::binary) << c.main;
        if (!c.user.empty()) std::ofstream(folder / "cedict0.ext", std::ios::binary) << c.user;
        const fs::path blamed = folder / c.blamed;
        const std::string why = c.why + (c.again ? blamed.string() : "") + "\n";
        const std::string message = "cannot open the dictionary " + blamed.string() + ": " + why;
        const Outcome run = run_talmo("--dict " + quoted(folder.string()) + " 你好");
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "talmo: " + message) << c.name;
        const Outcome sentences = run_command(quoted(TALMO_SENTENCES_PATH) + " --english --dict " +
                                              quoted(folder.string()) + " " + quoted(lines.string()));
        EXPECT_EQ(sentences.status, 2) << c.name;
        EXPECT_EQ(sentences.out, "") << c.name;
        EXPECT_EQ(sentences.err, "talmo-sentences: " + message) << c.name;
        const Outcome dump = run_command(quoted(TALMO_DICT_PATH) + " dump " + quoted(blamed.string()));
        EXPECT_EQ(dump.status, 1) << c.name;
        EXPECT_EQ(dump.err, blamed.string() + ": cannot be read as a dictionary: " + why) << c.name;
    }
}

// The user dictionary beside cedict.ext is opened by talmo-sentences as by the host: its words
// change the English of both alike.
TEST(Command, TheUserDictionaryIsOpenedByEveryTranslatingTool) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const fs::path folder = scratch() / "with-user";
    fs::create_directories(folder);
    fs::copy_file(built_dictionary(), folder / "cedict.ext", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "words.dict", std::ios::binary) << "公園\tnoun\tgarden\tgm\n";
    ASSERT_EQ(run_command(quoted(TALMO_DICT_PATH) + " build " + quoted((folder / "words.dict").string()) +
                          " -o " + quoted((folder / "cedict0.ext").string()))
                  .status,
              0);
    const fs::path lines = scratch() / "park.txt";
    std::ofstream(lines) << "我們今天去公園。\n";
    const Outcome host = run_talmo("--dict " + quoted(folder.string()) + " 我們今天去公園。");
    const Outcome sentences = run_command(quoted(TALMO_SENTENCES_PATH) + " --english --dict " +
                                          quoted(folder.string()) + " " + quoted(lines.string()));
    EXPECT_NE(host.out.find("garden"), std::string::npos) << host.out;
    EXPECT_EQ(sentences.out.find("park"), std::string::npos) << sentences.out;
    EXPECT_NE(sentences.out.find("garden"), std::string::npos) << sentences.out;
}

// The host writes the library's English punctuated, and changes nothing else: talmo-sentences
// gives the library's English as it is, with the blanks before its marks and inside brackets.
TEST(Command, TheHostPunctuatesTheLibrarysEnglish) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const std::string lines = "他比我高。\n他說：「我們今天去公園。」\n我（他）去了。\n我們今天去公園。\n";
    const fs::path file = scratch() / "punctuated.txt";
    std::ofstream(file, std::ios::binary) << lines;
    const Outcome library = run_command(quoted(TALMO_SENTENCES_PATH) + " --english --mode 0 --dict " +
                                        starter_folder() + " " + quoted(file.string()));
    const Outcome host = run_talmo("--mode 0", lines);
    EXPECT_EQ(host.status, 0) << host.err;
    for (const char* unpunctuated : {" ,", " :", "\" ", "( "})
        EXPECT_NE(library.out.find(unpunctuated), std::string::npos) << unpunctuated << library.out;
    std::istringstream english(library.out);
    std::string expected;
    for (std::string line; std::getline(english, line);)
        expected += talmo::host::punctuated(line.erase(line.find_last_not_of(' ') + 1)) + "\n";
    EXPECT_EQ(host.out, expected);
}

// The library's English ends in a blank; the host's lines do not, and the sentences of a line
// stand one blank apart.
TEST(Command, NoLineOfEnglishEndsInABlank) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    const Outcome run =
        run_talmo("--mode 0", "我們今天去公園。\n你喜歡喝茶嗎？\n我們今天去公園。你喜歡喝茶嗎？\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) {
        EXPECT_FALSE(line.empty() || line.back() == ' ') << "[" << line << "]";
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[2], lines[0] + " " + lines[1]);
}

// However long a line is and whatever it holds, each run of what is left out of it is one
// message, a line shows a few and then how many more, and every message names the line by its
// number and first characters.
TEST(Command, ALongBadLineGivesAFewMessages) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary beside the program";
    std::string replaced;
    for (int i = 0; i < 12; ++i) replaced += "\xEF\xBF\xBD";  // �
    const Outcome nuls = run_talmo("--mode 0", "你好。\n" + std::string(1000000, '\0') + "\n");
    EXPECT_EQ(nuls.status, 1);
    EXPECT_EQ(nuls.out, run_talmo("--mode 0", "你好。\n").out + "\n");
    EXPECT_EQ(nuls.err,
              "talmo: line 2 (" + replaced +
                  "…): U+0000 is a control character, and the 999999 characters right after cannot be "
                  "translated either; translated without them\n");

    // 2,000 runs, each an emoji alone: four are shown, the rest counted.
    std::string runs;
    for (int i = 0; i < 2000; ++i) runs += "😀 ";
    const Outcome many = run_talmo("--mode 0", runs + "\n");
    EXPECT_EQ(many.status, 1);
    EXPECT_EQ(many.out, "\n");
    const std::string where = "talmo: line 1 (😀 😀 😀 😀 😀 😀 …): ";
    std::string expected;
    for (int i = 0; i < 4; ++i) expected += where + "😀 (U+1F600) has no BIG5 form; translated without it\n";
    expected += where + "1996 more runs of characters left out (1996 characters in all)\n";
    EXPECT_EQ(many.err, expected);

    // A binary file: a few messages a line, each naming its line.
    const Outcome binary = run_talmo("--mode 0", read_file(TALMO_HOST_PATH));
    EXPECT_EQ(binary.status, 1);
    std::size_t lines = 0, messages = 0;
    for (char c : binary.out) lines += c == '\n';
    std::istringstream err(binary.err);
    for (std::string message; std::getline(err, message);) {
        ++messages;
        EXPECT_EQ(message.rfind("talmo: line ", 0), 0u) << message;
        EXPECT_NE(message.find(" ("), std::string::npos) << message;
    }
    EXPECT_GT(lines, 0u);
    EXPECT_LE(messages, 5 * lines);
}

// The README's user dictionary: its source lines (indented, their fields between tabs) built with
// talmo-dict and opened beside the starter dictionary give the English that the README shows
// after them, where the starter dictionary alone gives other English.
TEST(Command, TheReadmesUserDictionaryGivesTheEnglishItShows) {
    if (!dictionary_built()) GTEST_SKIP() << "no dictionary";
    // The README runs both from the build folder.
    EXPECT_EQ(fs::path(TALMO_DICT_PATH).parent_path(), fs::path(TALMO_HOST_PATH).parent_path());
    std::istringstream readme(read_file(fs::path(TALMO_SOURCE_DIR) / "README.md"));
    std::string source, sentences, expected;
    bool in_english = false;
    for (std::string line; std::getline(readme, line);) {
        if (!line.starts_with("    ")) {
            in_english = false;
            continue;
        }
        line.erase(0, 4);
        if (line.find('\t') != std::string::npos) {
            source += line + "\n";
        } else if (!source.empty() && line.starts_with("$ build/talmo ")) {
            sentences = line.substr(std::string("$ build/talmo ").size());
            in_english = expected.empty();
        } else if (in_english) {
            expected += line + "\n";
        }
    }
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(expected.empty()) << sentences;
    std::string arguments;
    std::istringstream words(sentences);
    for (std::string sentence; words >> sentence;) arguments += " '" + sentence + "'";

    const fs::path folder = scratch() / "readme-words";
    fs::create_directories(folder);
    fs::copy_file(built_dictionary(), folder / "cedict.ext", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "my-words.dict", std::ios::binary) << source;
    const Outcome built =
        run_command(quoted(TALMO_DICT_PATH) + " build " + quoted((folder / "my-words.dict").string()) +
                    " -o " + quoted((folder / "cedict0.ext").string()));
    ASSERT_EQ(built.status, 0) << built.err;
    // The English as the README shows it, without blanks at the ends of its lines.
    const auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.erase(line.find_last_not_of(' ') + 1));
        return lines;
    };
    const Outcome with_words = run_talmo("--dict " + quoted(folder.string()) + arguments);
    EXPECT_EQ(with_words.status, 0) << with_words.err;
    EXPECT_EQ(lines_of(with_words.out), lines_of(expected));
    fs::remove(folder / "cedict0.ext");
    EXPECT_NE(lines_of(run_talmo("--dict " + quoted(folder.string()) + arguments).out), lines_of(expected));
}

// A timing run that could try nothing, never start, or write over its own lines ends at once with
// why, rather than passing as a run in which no line failed.
TEST(Command, HostileLinesRunRefusesWhatItCannotRun) {
    const fs::path folder = scratch();
    std::ofstream(folder / "no-lines.txt") << "a line without a name\n";
    std::ofstream(folder / "lines.txt") << "name\tline\n";
    const std::string tool = "timeout 60 " + quoted(TALMO_HOSTILE_LINES_PATH) + " run ";
    const struct {
        std::string arguments, message;
    } cases[] = {
        {quoted((folder / "missing.txt").string()), "No such file or directory"},
        {quoted((folder / "no-lines.txt").string()), "holds no line"},
        {"--jobs 0 " + quoted((folder / "lines.txt").string()), "--jobs takes a whole number of at least 1"},
        {"--timeout-b 0 " + quoted((folder / "lines.txt").string()), "--timeout-b takes seconds above 0"},
        {"--timeout-0 x " + quoted((folder / "lines.txt").string()), "--timeout-0 takes seconds above 0"},
        {"--times " + quoted((folder / "lines.txt").string()) + " " + quoted((folder / "lines.txt").string()),
         "is the file of the lines"},
    };
    for (const auto& c : cases) {
        const Outcome run = run_command(tool + c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    EXPECT_EQ(read_file(folder / "lines.txt"), "name\tline\n");
}

// The table of binary files through the host gives each file its size and, in both modes, a time
// and a peak memory read from the run (a host process holds some megabytes, never none), though
// the host ends with status 1 on such a file, as it leaves bytes out.
TEST(Command, BinaryFilesBenchReadsEachRun) {
    if (!fs::exists("/usr/bin/time")) GTEST_SKIP() << "no /usr/bin/time";
    const fs::path file = scratch() / "binary";
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += std::string(
                     "\x7F"
                     "ELF\x02\x01",
                     6) +
                 '\0' + "printable text" + '\n';
    std::ofstream(file, std::ios::binary) << bytes;
    const Outcome run =
        run_command(quoted(std::string(TALMO_SOURCE_DIR) + "/bench/binaries") + " --build " +
                    quoted(fs::path(TALMO_HOST_PATH).parent_path().string()) + " " + quoted(file.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string start = "| " + file.string() + " | 6 KB | ";
    const std::size_t at = run.out.find(start);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string rest = run.out.substr(at + start.size(), run.out.find('\n', at) - at - start.size());
    const std::regex figures(
        R"(\d+\.\d\d s, [1-9]\d* MB \| \d+\.\d \| \d+\.\d\d s, [1-9]\d* MB \| \d+\.\d \|)");
    EXPECT_TRUE(std::regex_match(rest, figures)) << run.out;
}

// The scripts that write dictionary sources replace a source only with a whole new file: one
// whose text cannot be written leaves the old file, and nothing beside it.
TEST(Command, SourceScriptsLeaveTheOldFileWhenAWriteFails) {
    if (std::system("python3 -c '' 2> /dev/null") != 0) GTEST_SKIP() << "no python3";
    const fs::path folder = scratch() / "sources";
    fs::create_directories(folder);
    std::ofstream(folder / "check.py") << R"(import importlib.machinery, importlib.util, os, sys
script, folder = sys.argv[1], sys.argv[2]
loader = importlib.machinery.SourceFileLoader("script", script)
module = importlib.util.module_from_spec(importlib.util.spec_from_loader("script", loader))
loader.exec_module(module)
path = os.path.join(folder, "words.dict")
with open(path, "w", encoding="utf-8") as old:
    old.write("old\n")
try:
    module.replace_file(path, "new\n" * 10000 + "\udc80")
    sys.exit("a text that UTF-8 cannot hold was written")
except UnicodeEncodeError:
    pass
if open(path, encoding="utf-8").read() != "old\n" or os.listdir(folder) != ["words.dict"]:
    sys.exit("the old file is not left as it was: %s" % os.listdir(folder))
module.replace_file(path, "new\n")
if open(path, encoding="utf-8").read() != "new\n" or os.listdir(folder) != ["words.dict"]:
    sys.exit("the new file is not there alone")
)";
    for (const char* script : {"tools/cedict/words", "tools/cedict/characters"}) {
        const fs::path written = folder / "written";
        fs::remove_all(written);
        fs::create_directories(written);
        const Outcome run = run_command("python3 " + quoted((folder / "check.py").string()) + " " +
                                        quoted(std::string(TALMO_SOURCE_DIR) + "/" + script) + " " +
                                        quoted(written.string()));
        EXPECT_EQ(run.status, 0) << script << ": " << run.err;
    }
}

// talmo-dict writes over a dictionary, and over the user's other files only when told to: notes
// given after -o, or a second source given there by a slip, stay as they were without --force.
TEST(Command, DictionaryToolReplacesOnlyADictionaryUnlessForced) {
    const fs::path folder = scratch() / "replaced";
    fs::create_directories(folder);
    const std::string mine = (folder / "mine.dict").string(), other = (folder / "other.dict").string();
    const std::string notes = (folder / "notes.txt").string(), built = (folder / "mine.ext").string();
    const std::string words = "公園\tnoun\tgarden\tgm\n";
    std::ofstream(mine, std::ios::binary) << words;
    std::ofstream(other, std::ios::binary) << "喝茶\tvi\thave tea\n";
    std::ofstream(notes, std::ios::binary) << "my notes\n";
    const std::string tool = quoted(TALMO_DICT_PATH) + " build ";
    const struct {
        std::string arguments, output;
        int status;
        std::string err;
    } cases[] = {
        {quoted(mine) + " -o " + quoted(built), built, 0, ""},
        {quoted(mine) + " -o " + quoted(built), built, 0, ""},
        {quoted(mine) + " -o " + quoted(notes),
         notes,
         1,
         notes + ": no dictionary: not replaced (--force replaces it)\n"},
        {quoted(mine) + " -o " + quoted(other),
         other,
         1,
         other + ": no dictionary: not replaced (--force replaces it)\n"},
        {"--force " + quoted(mine) + " -o " + quoted(mine),
         mine,
         1,
         mine + ": the same file as one of the sources: not replaced\n"},
        {"--force " + quoted(mine) + " -o " + quoted(notes), notes, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string before = read_file(c.output);
        const Outcome run = run_command(tool + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        if (c.status == 0) {
            EXPECT_EQ(read_file(c.output).rfind("TALMO-TF", 0), 0u) << c.arguments;
        } else {
            EXPECT_EQ(read_file(c.output), before) << c.arguments;
        }
    }
    EXPECT_EQ(read_file(mine), words);
}

// Runs a Python check of tools/cedict/words, which it reads as the module `words`: BODY exits
// with the number of its cases that failed.
void expect_word_script_passes(const std::string& name, const std::string& body) {
    const fs::path script = scratch() / name;
    std::ofstream(script)
        << "import importlib.machinery, importlib.util, sys\n"
           "loader = importlib.machinery.SourceFileLoader(\"words\", sys.argv[1])\n"
           "words = importlib.util.module_from_spec(importlib.util.spec_from_loader(\"words\", loader))\n"
           "loader.exec_module(words)\n"
        << body;
    const Outcome run = run_command("python3 " + quoted(script.string()) + " " +
                                    quoted(std::string(TALMO_SOURCE_DIR) + "/tools/cedict/words"));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

// The words that tools/cedict/words derives read as their first plain sense: a mark of old or
// archaic usage, a pointer to another word or a function word's note leaves a sense out, but
// an old thing, a plain word that also names a pointer, or a note in parentheses does not.
TEST(Command, DerivedWordsReadAsTheirFirstPlainSense) {
    if (std::system("python3 -c '' 2> /dev/null") != 0) GTEST_SKIP() << "no python3";
    expect_word_script_passes("senses.py", R"py(cases = [
    (["old friend", "(slang) period", "menstruation"], [("noun", "old friend", "lu")]),
    (["old-fashioned", "out of date"], [("adj", "old-fashioned", "")]),
    (["fowling piece (archaic gun)"], [("noun", "fowling piece", "g")]),
    (["set of bells (old Chinese music instrument)"], [("noun", "set of bells", "g")]),
    (["embassy (old term)", "legation"], [("noun", "legation", "gk")]),
    (["(old) inn", "(archaic) hostel", "hotel"], [("noun", "hotel", "gm")]),
    (["old variant of 拿[na2]", "to hold"], [("vt", "hold", "")]),
    (["old name for Shenyang 瀋陽|沈阳[Shen3 yang2]", "city"], [("noun", "city", "gm")]),
    (["photon (particle physics)"], [("noun", "photon", "g")]),
    (["gin (Taiwan variant of 金酒[jin1 jiu3])"], [("noun", "gin", "g")]),
    (["cinnabar (used in TCM)"], [("noun", "cinnabar", "g")]),
    (["to see a doctor"], [("vi", "see a doctor", "")]),
    (["see-saw"], [("noun", "see-saw", "g")]),
    (["suffix"], [("noun", "suffix", "g")]),
    (["radical change"], [("noun", "radical change", "g")]),
    (["free radical"], [("noun", "free radical", "g")]),
    (["see 浦口區|浦口区[Pu3 kou3 Qu1]", "wharf"], [("noun", "wharf", "g")]),
    (["used in 葡萄[pu2 tao2]", "grape"], [("noun", "grape", "g")]),
    (["erhua variant of 一個勁|一个劲[yi1 ge4 jin4]", "persistently"], [("adv", "persistently", "")]),
    (["classifier for horses", "saddle"], [("noun", "saddle", "g")]),
    (["surname Li", "plum"], [("noun", "plum", "g")]),
    (["radical 匚[fang1] (Kangxi radical 22)", "box"], [("noun", "box", "g")]),
    (["(suffix) very", "extremely"], [("adv", "extremely", "")]),
    (["interjection of surprise", "wow"], [("noun", "wow", "g")]),
]
failed = 0
for senses, expected in cases:
    found = words.common_entries("詞語", senses, {})
    if found != expected:
        print("%s: %s, not %s" % (senses, found, expected))
        failed += 1
# A name whose sense says where it comes from in parentheses is still a name.
found = words.name_entry("押沙龍", ["Absalom, third son of David, king of Israel (Old Testament)"])
if found != ("Absalom", "lun"):
    print("Absalom: %s" % (found,))
    failed += 1
sys.exit(failed)
)py");
}

// A derived word reads as the first sense that gives it a reading, where an earlier one only
// describes the word (it speaks of seeing, of use or age, or of what a word is); a sense that
// says nothing of the kind and gives no reading ends the choice, so that a narrower later sense
// never stands for the word. A sense spelt usually as another word comes after the word's own,
// and neither it nor a sense noted for where it is used gives a second class; a synonym named in
// a note leaves the sense the word's own. Alternatives joined by "or" after a single word share
// the head or the postmodifier that follows the second where the first modifies it as the
// second's first does; a noun before a modifier (an adjective, where the noun is a species or
// substance), a person, or a gloss too long to read with it keeps the first alone, with no head
// it never had, unless that first is a noun of the most general kind.
TEST(Command, DerivedWordsReadAsTheSenseThatGlossesThem) {
    if (std::system("python3 -c '' 2> /dev/null") != 0) GTEST_SKIP() << "no python3";
    expect_word_script_passes("choice.py", R"py(cases = [
    # a description that gives no reading hands the choice on
    (["to see with one's own eyes", "to witness"], [("vt", "witness", "")]),
    (["knife used in a violent crime; murder weapon (knife)"], [("noun", "murder weapon", "g")]),
    (["CRT used in TV or computer monitor", "picture tube", "kinescope"], [("noun", "picture tube", "g")]),
    (["(mainly used in the negative) in the first place; absolutely"], [("adv", "absolutely", "")]),
    (["old and in a state of disrepair (idiom)", "dilapidated"], [("adj", "dilapidated", "t")]),
    # a paraphrase that gives none ends it
    (["to get a monkey to perform tricks", "to tease"], []),
    (["to say more than is necessary", "to give unnecessary details"], []),
    # another word's sense comes after the word's own, and gives no second class
    (["positive odd number (also written 奇數|奇数)", "singular (grammar)"], [("noun", "singular", "g")]),
    # a synonym is no other word's spelling
    (["putty (same as 泥子)", "frequent caller"], [("noun", "putty", "g")]),
    (["(computing) integer", "(Tw) to perform or undergo plastic surgery (variant of 整形[zheng3 xing2])"],
     [("noun", "integer", "g")]),
    # a second class from a plain sense, not from one noted for its use
    (["(of facts or truth) to become fully revealed; to come to light", "(old) wine cup",
      "(coll.) whiting (used in whitewash)"], [("vi", "become fully revealed", "")]),
    (["to change dramatically", "radical change"],
     [("vi", "change dramatically", ""), ("noun", "radical change", "g")]),
    # alternatives
    (["blackboard or whiteboard eraser"], [("noun", "blackboard eraser", "g")]),
    (["rise or fall in price"], [("noun", "rise in price", "g")]),
    (["last bus or train"], [("noun", "last bus", "g")]),
    (["to hold or to carry"], [("vt", "hold", "")]),
    (["reading or phonetic value of a character"], [("noun", "reading", "g")]),
    (["strict or stern father"], [("noun", "strict father", "lu")]),
    (["silver or black fox (Vulpes alopex argentatus)"], [("noun", "silver fox", "g")]),
    (["kneading or chopping board"], [("noun", "kneading board", "g")]),
    (["dispute or misunderstanding caused by gossip"], [("noun", "dispute caused by gossip", "g")]),
    (["wanton or lascivious behavior"], [("noun", "wanton behavior", "g")]),
    # a noun before a modifier, or a person, names the thing itself
    (["canna or Indian shot (genus Canna)"], [("noun", "canna", "g")]),
    (["calomel or mercurous chloride (Hg2Cl2)"], [("noun", "calomel", "g")]),
    (["katydid or long-horned grasshopper (family Tettigoniidae)"], [("noun", "katydid", "g")]),
    (["cobia or black kingfish (Rachycentron canadum)"], [("noun", "cobia", "g")]),
    (["beer or other alcoholic drink"], [("noun", "beer", "g")]),
    (["millimicron or one-millionth of a millimeter"], [("noun", "millimicron", "g")]),
    (["(poorly paid) ghostwriter or substitute calligrapher"], [("noun", "ghostwriter", "g")]),
    # a participle keeps its own complement, and a gloss too long with the words shared the first
    (["ordained or appointed to a post"], [("adj", "ordained", "")]),
    (["story or deed that captures the imagination and is spread far and wide"], [("noun", "story", "g")]),
    # but a noun that names nothing by itself keeps them, and so is no word
    (["person or household that has to be relocated (to make way for a construction project etc)"], []),
]
failed = 0
for senses, expected in cases:
    found = words.common_entries("詞語", senses, {})
    if found != expected:
        print("%s: %s, not %s" % (senses, found, expected))
        failed += 1
# A noun that the hand-written files know modifies a head as the adjective after it does, and an
# adjective in -y that they do not know does too; a known noun before a word of hyphens still
# names the thing itself.
from collections import Counter
lexicon = {english: Counter({"noun": 1}) for english in ("tail", "stern", "pony", "person")}
cases = [
    (["tail or caudal fin"], [("noun", "tail fin", "g")]),
    (["stern or displeased expression; to show such an expression"],
     [("noun", "stern expression", "gk"), ("vi", "show such an expression", "")]),
    (["drowsy or slow-moving cat", "(fig.) a lazybones"], [("noun", "drowsy cat", "g")]),
    (["pony or small-sized horse"], [("noun", "pony", "g")]),
    (["person or household that has to be relocated"], []),
]
for senses, expected in cases:
    found = words.common_entries("詞語", senses, lexicon)
    if found != expected:
        print("%s: %s, not %s" % (senses, found, expected))
        failed += 1
# A word of an everyday personal pronoun and a verb, of a pronoun but 他 ("other" before a noun)
# and a word, or a name of a pronoun and a word is only offered beside its parts (^); one whose
# English is the pronoun, and one that reads worse than its parts, is left out. A pronoun before
# what is no word of its own stays as it is.
entries = [
    ("我等", "wo3 deng3", ["(literary) we"]),
    ("他用", "ta1 yong4", ["other use"]),
    ("他殺", "ta1 sha1", ["homicide (law)"]),
    ("你媽", "ni3 ma1", ["(intensifier) fucking"]),
    ("他信", "Ta1 xin4", ["Thaksin Shinawatra (1949-), Thai politician"]),
    ("他日", "ta1 ri4", ["some day"]),
    ("你情我願", "ni3 qing2 wo3 yuan4", ["mutual consent"]),
]
names, common = words.derive(entries, {"等", "用", "殺", "媽", "信", "日"}, set(), {}, {"等", "用", "殺"})
expected = ["他殺\tnoun\thomicide\t^g", "你媽\tnoun\tfucking\t^g", "他日\tnoun\tsome day\t~a",
            "你情我願\tnoun\tmutual consent\t~g"]
if names != ["他信\tnoun\tThaksin Shinawatra\t^lun"] or common != expected:
    print("pronouns: %s %s, not %s" % (names, common, expected))
    failed += 1
sys.exit(failed)
)py");
}

// Each wrong call of talmo-dict says in one line what was wrong, then gives its usage.
TEST(Command, DictionaryToolHelpAndRefusals) {
    const std::string tool = quoted(TALMO_DICT_PATH);
    EXPECT_EQ(run_command(tool + " --help").status, 0);
    const struct {
        std::string arguments, wrong;
    } cases[] = {
        {"", "no command: build or dump"},
        {"frobnicate", "unknown command frobnicate: build or dump"},
        {"dump", "dump needs the dictionary file to print"},
        {"dump a.ext b.ext", "dump takes one file, not 2"},
        {"build -o out.ext", "build needs a source to compile"},
        {"build a.dict", "build needs -o FILE, the file to write"},
        {"build a.dict -o", "-o needs the name of the file to write"},
        {"build a.dict -o x.ext -o y.ext", "-o is given twice"},
        {"build --allow-emtpy a.dict -o x.ext", "unknown option --allow-emtpy"},
    };
    for (const auto& c : cases) {
        const Outcome run = run_command(tool + " " + c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err.rfind("talmo-dict: " + c.wrong + "\nusage: talmo-dict build ", 0), 0u)
            << c.arguments << ": " << run.err;
    }
}

}  // namespace
