// talmo-dict: keys of source words, bad lines, the grouping of meanings into entries, and
// builds that either replace the output whole or leave it alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "engine/term_file/image.h"
#include "tests/support/scratch_folder.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo-dict/keys.h"

namespace talmo::dict {
namespace {

using term_file::Entry;
using term_file::Idiom;
using term_file::WordClass;

std::string big5(std::string_view utf8) { return codepage::utf8_to_big5(utf8).bytes; }

TEST(FirstKey, CutsAsTheSentenceIsCut) {
    const std::pair<const char*, const char*> cases[] = {
        {"中國", "中"},
        {"ABC公司", "ABC"},
        {"ABC 公司", "ABC"},
        {"New York", "New York"},
        {"New York 市", "New"},
        {"Mr. Smith", "Mr.Smith"},
        {"5 apples", "5 apples"},
        {"5apples", "5apples"},
        {"A1 B2", "A1 B2"},
        {"3kg", "3"},
        {"3 KG", "3"},
        {"3.5kg", "3.5"},
        {"50%", "50%"},
        {"1,000,000", "1,000,000"},
        {"1,00", "1"},
        {"1, 000", "1"},
        {"a-b", "a-b"},
        {"-5", "-"},
        {"e-mail", "e-mail"},
        {"num_idiom個", "num_idiom"},
        {"X光", "X"},
        // A word, a blank and a number keep the blank, and so does a word after such a number.
        {"iPhone 15手機", "iPhone 15"},
        {"iPhone 15 Pro手機", "iPhone 15 Pro"},
        {"iPhone15手機", "iPhone15"},
        {"A 5 apples", "A 5 apples"},
        // A run kept as written is one key whatever follows.
        {"McDonald's漢堡", "McDonald's"},
        {"C++語言", "C++"},
        {"www.example.com網站", "www.example.com"},
        // Tokens written together and a word after them are one key, their blank kept.
        {"--help me", "--help me"},
        {"10% off", "10% off"},
        {"3D 電影", "3D"},
        {"use --help now", "use --help now"},
        {"a 10% off", "a 10% off"},
        {":--help", ":"},
    };
    for (auto [word, key] : cases) {
        std::optional<KeySplit> split = first_key(big5(word));
        ASSERT_TRUE(split) << word;
        EXPECT_EQ(split->key, big5(key)) << word;
    }
    EXPECT_FALSE(first_key("  "));
}

ParsedSource parse(std::string_view text) {
    ParsedSource parsed;
    parse_source("words.txt", text, parsed);
    return parsed;
}

TEST(SourceLines, BadLinesGiveTheirLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"書\tnoun", "separated by tabs"},
        {"書\tnoun\tbook\tg\textra", "separated by tabs"},
        {"書\tthing\tbook", "unknown \"thing\""},
        {"書\tnoun\tbook\tgQ", "\"Q\" is no feature letter of class noun"},
        {"要\taux\twill\ta", "\"a\" is no feature letter of class aux"},
        {"書\tnoun\tbook\t(書本)g,(q)", ""},  // letters after the first field are not feature letters
        {"書\tnoun\tbook😀", "English: 😀 (U+1F600) has no BIG5 form"},
        {"中[華民國\tnoun\tROC", "\"[\" without \"]\""},
        {"中[華[民]]國\tnoun\tROC", "nested"},
        {"[中]國\tnoun\tChina", "begins with an optional part"},
        {"\\王\\\tnoun\tWang", "quoted stretch"},
        {"num_idiom|月|日\tnoun\tday", "more than one \"|\""},
        {"|日\tnoun\tday", "no key before"},
        {" 書\tnoun\tbook", "blank at either end"},
        {"\tnoun\tbook", "word: empty"},
        {"書\tnoun\tbo\x01ok", "control character"},
        {"書\tnoun\tbo\xC0\xAFok", "English: bytes 0xC0 0xAF are not UTF-8"},  // not "/"
        {"書\tnoun\t£5", ""},                                                  // as code page 950's ￡
        // An empty English is a hole in the sentence but where the engine reads it.
        {"書\tnoun\t", "English: empty"},
        {"書\tnoun\t \tg", "English: empty"},
        {"看\tvt\t", "English: empty"},
        {"個\tnoun\t\th", ""},
        {"的\tvoid\t", ""},
        {"正在\tadv\t\tdK", ""},
        {"把\tprep\t", ""},
    };
    for (auto [line, reason] : cases) {
        ParsedSource parsed = parse(std::string("# a comment\n\n") + line + "\n");
        if (*reason == '\0') {
            EXPECT_TRUE(parsed.bad_lines.empty()) << line;
            continue;
        }
        ASSERT_EQ(parsed.bad_lines.size(), 1u) << line;
        EXPECT_EQ(parsed.bad_lines[0].file, "words.txt");
        EXPECT_EQ(parsed.bad_lines[0].line, 3) << line;
        EXPECT_NE(parsed.bad_lines[0].reason.find(reason), std::string::npos)
            << line << ": " << parsed.bad_lines[0].reason;
    }
    // An English longer than a word's English can be is a bad line, named with the limit, by its
    // bytes in BIG5 (a character of English text is two).
    const struct {
        std::string english;
        std::string reason;
    } long_ones[] = {
        {std::string(4096, 'a'), ""},
        {std::string(4097, 'a'),
         "English: 4097 bytes, longer than any English of a word can be (4096 bytes at most)"},
        {std::string(4094, 'a') + "公", ""},
        {std::string(4095, 'a') + "公", "English: 4097 bytes"},
        {std::string(1 << 20, 'a'), "English: 1048576 bytes"},
    };
    for (const auto& c : long_ones) {
        ParsedSource parsed = parse("公園\tnoun\t" + c.english + "\tgm\n");
        SCOPED_TRACE(c.english.size());
        if (c.reason.empty()) {
            EXPECT_TRUE(parsed.bad_lines.empty());
            continue;
        }
        ASSERT_EQ(parsed.bad_lines.size(), 1u);
        EXPECT_EQ(parsed.bad_lines[0].reason.rfind(c.reason, 0), 0u) << parsed.bad_lines[0].reason;
    }
}

TEST(SourceLines, GoodLinesInBig5) {
    ParsedSource parsed = parse(
        "\xEF\xBB\xBF"
        "  # indented comment\r\n"
        "中國\tnoun\tChina\tlmM\r\n"
        "是\tvi\tbe\t\n"
        "num_idiom|月11日\tadv\ton %1 %0\t^\n"
        "第11\tadj\t序%1\n");
    ASSERT_TRUE(parsed.bad_lines.empty()) << parsed.bad_lines[0].reason;
    ASSERT_EQ(parsed.meanings.size(), 4u);
    EXPECT_EQ(parsed.meanings[0].key, big5("中"));
    EXPECT_EQ(parsed.meanings[0].form, big5("國"));
    EXPECT_EQ(parsed.meanings[0].class_number, 3);
    EXPECT_EQ(parsed.meanings[0].meaning, (term_file::Meaning{"China", "lmM"}));
    EXPECT_EQ(parsed.meanings[1].form, "");
    EXPECT_EQ(parsed.meanings[2].key, "num_idiom");
    EXPECT_EQ(parsed.meanings[2].form, big5("月11日"));
    EXPECT_EQ(parsed.meanings[3].meaning.english, big5("序%1"));
    EXPECT_EQ(parsed.meanings[3].meaning.context, "");
}

TEST(Grouping, IdiomsLongestFirstClassesAndMeaningsInSourceOrder) {
    ParsedSource parsed = parse(
        "中\tnoun\tmiddle\tg\n"
        "中國人\tnoun\tChinese person\tlu\n"
        "中心\tnoun\tcentre\tg\n"
        "中國\tnoun\tChina\tlmM\n"
        "中\tprep\tin\td\n"
        "中國\tadj\tChinese\n"
        "中\tnoun\tcentre\n"
        "中[華]民國\tnoun\tRepublic of China\tlmM\n"
        "中 3\tnoun\t%1 centre\n"
        "中國\tnoun\tCathay\n"
        "國\tnoun\tcountry\tm\n");
    ASSERT_TRUE(parsed.bad_lines.empty());
    std::vector<Entry> entries = group_entries(parsed.meanings);
    ASSERT_EQ(entries.size(), 2u);  // 中 and 國, in key order (A4 A4 before B0 EA)

    const Entry& middle = entries[0];
    EXPECT_EQ(middle.key, big5("中"));
    EXPECT_EQ(middle.classes,
              (std::vector<WordClass>{{3, {{"middle", "g"}, {"centre", ""}}}, {7, {{"in", "d"}}}}));
    std::vector<std::string> forms;
    for (const Idiom& idiom : middle.idioms) forms.push_back(idiom.form);
    // [華]民國 has 8 bytes, 國人 4, then 心 and 國 with 2 each in the order they first appear,
    // and " 3" with 2 bytes after them.
    EXPECT_EQ(forms,
              (std::vector<std::string>{big5("[華]民國"), big5("國人"), big5("心"), big5("國"), " 3"}));
    EXPECT_EQ(middle.idioms[3].classes,
              (std::vector<WordClass>{{3, {{"China", "lmM"}, {"Cathay", ""}}}, {4, {{"Chinese", ""}}}}));
    EXPECT_EQ(entries[1].key, big5("國"));
    EXPECT_TRUE(entries[1].idioms.empty());
}

class BuildTest : public ::testing::Test {
protected:
    std::string write(std::string_view name, std::string_view text) {
        std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

    const talmo::testing::ScratchFolder scratch_{"talmo-dict"};
    const std::filesystem::path folder_ = scratch_.path();
};

// The names in the folder that no test made: the temporary files a build leaves behind.
std::vector<std::string> leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".partial") != std::string::npos)
            found.push_back(entry.path().filename().string());
    }
    return found;
}

const char* const sample_source =
    "# the starter words\n"
    "中國\tnoun\tChina\tlmM\n"
    "中\tnoun\tmiddle\tg\n"
    "num_idiom|個\tadj\t%0\tc\n"
    "eng_idiom\tnoun\t%0\tgn\n"
    "Mr. Smith\tnoun\tMr Smith\tlun\n";

TEST_F(BuildTest, DumpPrintsSourceLinesThatBuildTheSameFile) {
    std::string output = (folder_ / "cedict.ext").string();
    std::ostringstream errors;
    ASSERT_EQ(build_dictionary({write("a.txt", sample_source)}, output, errors), 0) << errors.str();

    std::ostringstream dumped;
    ASSERT_EQ(dump_dictionary(output, dumped, errors), 0) << errors.str();
    // Key order is byte order of the BIG5 keys: ASCII first, 中 (A4 A4) last.
    EXPECT_EQ(dumped.str(),
              "Mr.Smith\tnoun\tMr Smith\tlun\n"
              "\n"
              "eng_idiom|\tnoun\t%0\tgn\n"
              "\n"
              "num_idiom|個\tadj\t%0\tc\n"
              "\n"
              "中\tnoun\tmiddle\tg\n"
              "中國\tnoun\tChina\tlmM\n");

    std::string rebuilt = (folder_ / "again.ext").string();
    ASSERT_EQ(build_dictionary({write("dumped.txt", dumped.str())}, rebuilt, errors), 0) << errors.str();
    EXPECT_EQ(read(rebuilt), read(output));
}

// The words that a text can spell and some meaning gives English: no reserved entry, no key that
// no text is cut into, no character whose only reading is void; an idiom whose own key has none.
TEST_F(BuildTest, WordsWithEnglishAreThoseATextSpells) {
    std::string output = (folder_ / "cedict.ext").string();
    std::ostringstream errors;
    ASSERT_EQ(build_dictionary({write("a.txt",
                                      std::string(sample_source) + "嘰\tvoid\t\n"
                                                                   "嘰嘰喳喳\tnoun\tchirp\tg\n"
                                                                   "嘰嘰喳喳\tvi\tchatter\n"
                                                                   "name:嘰|\tvoid\tJi\tZ\n")},
                               output,
                               errors),
              0)
        << errors.str();
    std::vector<std::pair<std::string, std::string>> words;
    for (const WordWithEnglish& word : words_with_english(output))
        words.emplace_back(word.word, word.english);
    EXPECT_EQ(words,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Mr.Smith", "Mr Smith"}, {"中", "middle"}, {"中國", "China"}, {"嘰嘰喳喳", "chirp"}}));
}

TEST_F(BuildTest, ABadLineLeavesTheOldFileAlone) {
    std::string output = (folder_ / "cedict.ext").string();
    std::ostringstream errors;
    ASSERT_EQ(build_dictionary({write("a.txt", sample_source)}, output, errors), 0);
    std::string before = read(output);

    std::string good = write("good.txt", "書\tnoun\tbook\tg\n");
    std::string bad = write("bad.txt", "書\tnoun\tbook\tg\n\n書\tnon\tbook\n");
    EXPECT_EQ(build_dictionary({good, bad}, output, errors), 1);
    EXPECT_EQ(errors.str(), bad + ":3: class: unknown \"non\" (vi vt noun adj adv conj prep void aux)\n");
    EXPECT_EQ(read(output), before);
    EXPECT_EQ(leftovers(folder_), std::vector<std::string>{});

    std::ostringstream missing;
    EXPECT_EQ(build_dictionary({(folder_ / "absent.txt").string()}, output, missing), 1);
    EXPECT_EQ(read(output), before);
}

TEST_F(BuildTest, RepeatedMeaningsAreWarnedOf) {
    std::string output = (folder_ / "cedict.ext").string();
    std::string a = write("a.txt", "書\tnoun\tbook\tg\n書\tnoun\tbooks\tg\n");
    std::string b = write("b.txt", "\n書\tnoun\tbook\tg\n書\tvt\tbook\tg\n");
    std::ostringstream errors;
    EXPECT_EQ(build_dictionary({a, b}, output, errors), 0);
    EXPECT_EQ(errors.str(), b + ":2: warning: repeats " + a + ":1\n");
}

// A user dictionary's words whose English the engine could never give are named with their line
// and why, and counted; the file is built all the same. A build under another name names none of
// them. Here the user dictionary stands beside no main dictionary, and so no number rule reads a
// word first; the words the starter dictionary's numbers keep from the engine are named in
// tests/dictionary.
TEST_F(BuildTest, AUserDictionaryNamesTheWordsThatCanNeverGiveTheirEnglish) {
    struct Case {
        std::string line;
        std::string why;  // a part of the reason, or empty for a word that can be reached
    };
    const Case cases[] = {
        {"《紅樓夢》\tnoun\tdream\tg", "holds 《, which the host gives the engine as the mark <"},
        {"第1名\tnoun\tfirst place\tg", "has 1 after 第, which is read as a slot code"},
        {"一2三\tnoun\tone two three\tg", "has 2 after 一, which is read as a slot code"},
        {"學校\tnoun\t%0\tg", "has %0"},
        {"從3到\tprep\tfrom %1 to %2\t", "has %2, which its word cannot fill: it has one slot"},
        {"樹林\tnoun\tcaret^tilde~\tg", "holds ^"},
        {"樹根\tnoun\troot~\tg", "holds ~"},
        {"帶走\tvt\ttake ~ ~ away\t", "holds ~ twice"},
        {"百分\tnoun\t100%%\tg", "has %%, which is written as one %"},
        // Words the lookup reaches, and English it writes.
        {"９號店\tnoun\tshop nine\tg", ""},
        {"3D電影\tnoun\t3D film\tg", ""},
        {"A股\tnoun\tA-shares\tg", ""},
        {"USB隨身碟\tnoun\tthumb drive\tg", ""},
        {"OK繃\tnoun\tplaster\tg", ""},
        {"ＯＫ繃\tnoun\tplaster\tg", ""},
        {"三角洲\tnoun\tdelta\tg", ""},
        {"百貨\tnoun\tgoods\tg", ""},
        {"三角\tnoun\t%0 corner\tg", ""},
        {"從3到3\tprep\tfrom %1 to %2\t", ""},
        {"洗乾淨\tvt\twash ~ clean\t", ""},
        {"拿走\tvt\t~ away\t", ""},
        {"樹葉\tnoun\tleaf`s\tg", ""},
        {"樹枝\tnoun\tbranch\\twig\tg", ""},
        {"百分比\tnoun\t50% off\tg", ""},
    };
    std::string source;
    for (const Case& c : cases) source += c.line + "\n";
    const std::string file = write("user.txt", source);
    std::ostringstream errors;
    ASSERT_EQ(build_dictionary({file}, (folder_ / "cedict0.ext").string(), errors), 0) << errors.str();
    std::istringstream lines(errors.str());
    std::vector<std::string> named;
    for (std::string line; std::getline(lines, line);) named.push_back(line);
    std::size_t never = 0, at = 0;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.line);
        if (c.why.empty()) continue;
        ++never;
        ASSERT_LT(at, named.size());
        const std::string& message = named[at++];
        const std::string word = c.line.substr(0, c.line.find('\t'));
        EXPECT_EQ(
            message.rfind(file + ":" + std::to_string(n + 1) + ": warning: " + word + " can never give", 0),
            0)
            << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
    ASSERT_EQ(named.size(), at + 1) << errors.str();
    EXPECT_NE(named.back().find("built; " + std::to_string(never) + " words of it can never give"),
              std::string::npos)
        << named.back();
    std::ostringstream main_errors;
    ASSERT_EQ(build_dictionary({file}, (folder_ / "cedict.ext").string(), main_errors), 0);
    EXPECT_EQ(main_errors.str(), "");
}

// A user word written with full-width letters or digits is stored under the spelling that the host
// reads as well, Latin letters and digits, unless the sources give that one the same meaning; the
// main dictionary keeps what it is given.
TEST_F(BuildTest, AUserWordOfFullWidthLettersIsStoredAsTheHostReadsItToo) {
    const std::string file = write("wide.txt",
                                   "ＯＫ繃\tnoun\tplaster\tg\n"
                                   "維他命Ｃ\tnoun\tvitamin C\tg\n"
                                   "ＡＢ股\tnoun\tshares\tg\n"
                                   "AB股\tnoun\tshares\tg\n");
    const std::vector<std::string> written = {"AB股\tnoun\tshares\tg",
                                              "ＡＢ股\tnoun\tshares\tg",
                                              "ＯＫ繃\tnoun\tplaster\tg",
                                              "維他命Ｃ\tnoun\tvitamin C\tg"};
    std::vector<std::string> read_too = written;
    read_too.push_back("OK繃\tnoun\tplaster\tg");
    read_too.push_back("維他命C\tnoun\tvitamin C\tg");
    const struct {
        const char* output;
        const std::vector<std::string>& lines;
    } cases[] = {{"cedict0.ext", read_too}, {"cedict.ext", written}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string output = (folder_ / c.output).string();
        std::ostringstream errors, dumped;
        ASSERT_EQ(build_dictionary({file}, output, errors), 0) << errors.str();
        EXPECT_EQ(errors.str(), "");
        ASSERT_EQ(dump_dictionary(output, dumped, errors), 0) << errors.str();
        std::istringstream lines(dumped.str());
        std::vector<std::string> got;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) got.push_back(line);
        std::vector<std::string> expected = c.lines;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << dumped.str();
    }
}

// Sources with no meaning in them are far more often a mistake than a wish for an empty
// dictionary.
TEST_F(BuildTest, NoMeaningsReplaceADictionaryOnlyWhenAllowed) {
    std::string output = (folder_ / "cedict.ext").string();
    std::ostringstream errors;
    ASSERT_EQ(build_dictionary({write("a.txt", sample_source)}, output, errors), 0);
    const std::string before = read(output);

    for (std::string_view text : {"", "# nothing yet\n\n"}) {
        std::ostringstream refused;
        EXPECT_EQ(build_dictionary({write("empty.txt", text)}, output, refused), 1);
        EXPECT_NE(refused.str().find("left as it is"), std::string::npos) << refused.str();
        EXPECT_EQ(read(output), before);
    }

    std::ostringstream allowed;
    EXPECT_EQ(build_dictionary({write("empty.txt", "")}, output, allowed, {.allow_empty = true}), 0);
    EXPECT_EQ(term_file::TermFileImage::load(output).entry_count(), 0u);

    // A new file may be empty: there is nothing to lose.
    std::ostringstream fresh;
    const std::string new_output = (folder_ / "new.ext").string();
    EXPECT_EQ(build_dictionary({write("empty.txt", "")}, new_output, fresh), 0);
    EXPECT_NE(fresh.str().find("warning"), std::string::npos);
    EXPECT_EQ(term_file::TermFileImage::load(new_output).entry_count(), 0u);
}

TEST_F(BuildTest, DumpRefusesWhatIsNoDictionary) {
    std::ostringstream out, errors;
    std::string path = write("notes.txt", "just some text that is long enough to have a header\n");
    EXPECT_EQ(dump_dictionary(path, out, errors), 1);
    EXPECT_EQ(errors.str(),
              path + ": cannot be read as a dictionary: the file is no dictionary (error 1315)\n");
    std::ostringstream folder;
    EXPECT_EQ(dump_dictionary(folder_.string(), out, folder), 1);
    EXPECT_EQ(folder.str(), folder_.string() + ": cannot be read: a directory, not a regular file\n");
}

// A build replaces its output only where there is nothing or a dictionary (one of another format
// version or damaged too: the build is what mends it) that is none of its sources, however that
// file is named; with --force, a regular file that is no dictionary as well. Whatever else stands
// there stays as it was: the user's notes, a source given after -o by a slip. A symbolic link is
// refused too, so that neither the link nor the file it points to changes behind the user's back.
TEST_F(BuildTest, OnlyAnAbsentOutputOrADictionaryThatIsNoSourceIsReplaced) {
    namespace fs = std::filesystem;
    const std::string source = write("a.txt", sample_source);
    std::ostringstream ignored;
    const std::string first = (folder_ / "first.ext").string();
    ASSERT_EQ(build_dictionary({write("b.txt", "書\tnoun\tbook\tg\n")}, first, ignored), 0);
    const std::string other = read(first);
    ASSERT_EQ(build_dictionary({source}, first, ignored), 0);
    const std::string built = read(first);
    fs::create_directories(folder_ / "sub");
    write("target.ext", "the file a link points to");
    const auto holding = [](std::string text) {
        return [text](const fs::path& p) { std::ofstream(p, std::ios::binary) << text; };
    };
    std::string later = other;
    later[8] = '\x7F';  // the format version, after the mark
    enum When { always, forced, never };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;  // none: nothing stands at the output
        When replaced;
    } cases[] = {
        {"absent", nullptr, always},
        {"a dictionary", holding(other), always},
        {"a dictionary of another format version", holding(later), always},
        {"a damaged dictionary", holding(other.substr(0, 20)), always},
        {"a text", holding("my notes\n"), forced},
        {"the mark of a dictionary cut short", holding(other.substr(0, 7)), forced},
        {"an empty file", holding(""), forced},
        {"the source under another name", [&](const fs::path& p) { fs::create_hard_link(source, p); }, never},
        {"a symbolic link to a file", [&](const fs::path& p) { fs::create_symlink("target.ext", p); }, never},
        {"a dangling symbolic link", [&](const fs::path& p) { fs::create_symlink("nowhere.ext", p); }, never},
        {"a directory", [&](const fs::path& p) { fs::create_directory(p); }, never},
        {"a FIFO", [&](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, never},
        {"a device",
         [&](const fs::path& p) { ASSERT_EQ(mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },
         never},
    };
    int number = 0;
    for (const auto& c : cases) {
        for (const bool force : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (force ? ", forced" : ""));
            if (std::string_view(c.what) == "a device" && geteuid() != 0) {
                std::cout << "skipped: only root can make a device like /dev/null\n";
                continue;
            }
            const fs::path output = folder_ / ("out" + std::to_string(++number) + ".ext");
            if (c.make) c.make(output);
            const fs::file_type before = fs::symlink_status(output).type();
            const std::string contents = before == fs::file_type::regular ? read(output.string()) : "";
            std::ostringstream errors;
            const bool replaced = c.replaced == always || (c.replaced == forced && force);
            EXPECT_EQ(build_dictionary({source}, output.string(), errors, {.force = force}),
                      replaced ? 0 : 1);
            if (replaced) {
                EXPECT_EQ(read(output.string()), built);
                continue;
            }
            if (c.replaced == forced) {
                EXPECT_EQ(errors.str(),
                          output.string() + ": no dictionary: not replaced (--force replaces it)\n");
            }
            EXPECT_EQ(errors.str().rfind(output.string() + ": ", 0), 0u) << errors.str();
            EXPECT_NE(errors.str().find("not replaced"), std::string::npos) << errors.str();
            EXPECT_EQ(fs::symlink_status(output).type(), before);
            if (before == fs::file_type::regular) {
                EXPECT_EQ(read(output.string()), contents);
            }
        }
    }
    // The source reached by a path of its own is the same file too.
    std::ostringstream errors;
    EXPECT_EQ(build_dictionary({source}, (folder_ / "sub" / ".." / "a.txt").string(), errors), 1);
    EXPECT_NE(errors.str().find("the same file as one of the sources"), std::string::npos) << errors.str();
    EXPECT_EQ(read(source), sample_source);
    EXPECT_EQ(read((folder_ / "target.ext").string()), "the file a link points to");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "nowhere.ext")));
    EXPECT_EQ(leftovers(folder_), std::vector<std::string>{});
}

TEST_F(BuildTest, OnlyRegularSourcesAreRead) {
    namespace fs = std::filesystem;
    const std::string pipe = (folder_ / "pipe.txt").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("a.txt", folder_ / "link.txt");
    write("a.txt", sample_source);
    const std::pair<std::string, const char*> cases[] = {
        {folder_.string(), "a directory, not a regular file"},
        {pipe, "a FIFO, not a regular file"},
        {"/dev/null", "a character device, not a regular file"},
        {(folder_ / "absent.txt").string(), "No such file or directory"},
        {(folder_ / "link.txt").string(), nullptr},  // a link to a regular file is read
    };
    for (const auto& [name, why] : cases) {
        const std::string output = (folder_ / "out.ext").string();
        std::ostringstream errors;
        EXPECT_EQ(build_dictionary({name}, output, errors), why == nullptr ? 0 : 1) << name;
        if (why == nullptr) continue;
        EXPECT_EQ(errors.str(), name + ": cannot be read: " + why + "\n");
        EXPECT_FALSE(fs::exists(output));
    }
}

// Runs that build one output at once each write a file of their own: the output is always one
// whole dictionary, one of those the runs built.
TEST_F(BuildTest, RunsAtOnceLeaveAWholeDictionary) {
    const std::string output = (folder_ / "cedict.ext").string();
    const std::string sources[] = {write("a.txt", sample_source), write("b.txt", "書\tnoun\tbook\tg\n")};
    std::string built[2];
    for (int i = 0; i < 2; ++i) {
        std::ostringstream errors;
        const std::string one = (folder_ / ("one" + std::to_string(i) + ".ext")).string();
        ASSERT_EQ(build_dictionary({sources[i]}, one, errors), 0);
        built[i] = read(one);
    }
    for (int round = 0; round < 20; ++round) {
        std::vector<pid_t> runs;
        for (int run = 0; run < 8; ++run) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::ostringstream errors;
                _exit(build_dictionary({sources[run % 2]}, output, errors));
            }
            runs.push_back(child);
        }
        for (pid_t child : runs) {
            int status = -1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::string now = read(output);
        EXPECT_TRUE(now == built[0] || now == built[1]) << "round " << round;
    }
    EXPECT_EQ(leftovers(folder_), std::vector<std::string>{});
}

}  // namespace
}  // namespace talmo::dict
