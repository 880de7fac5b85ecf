// Lines no user means, made from the grammar itself, and the time each takes.
//
//   talmo-hostile-lines generate [--jobs N] [--only-words] > LINES
//       One line a case, "name <tab> sentence", the sentence in BIG5: runs of each particle,
//       function word and punctuation mark that rule heads name, of 12 to 300 characters; the
//       same words alternating with a pronoun and with 的; sentences repeated with commas, and
//       sentences each after an ASCII bracket or quote, with no comma;
//       brackets and quotes nested, also as a user types them around words; runs of every
//       other word that rule heads name, alone, and of every word between other words, in a
//       request, before 的, between commas or in an everyday sentence; a drawn third of the words
//       of two and three characters that rule heads name, each alternating with a frequent word of
//       one character, at 150 and 300 characters, with and without commas; runs of every adverb
//       that rule heads name in a question and in a statement; lines drawn by a fixed sequence
//       ("drawn: ...") that mix these, nest questions in quotes and brackets or join everyday
//       clauses; ASCII as pasted from a shell, runs of every printable mark and of pieces of
//       paths, lists of paths, commands and shell words, in single quotes, double quotes and
//       none, alone and after 我說, up to 300 characters; the text of a shell, the C library
//       and libtalmo32.so as this machine has them, as the host keeps it of each line (its
//       printable bytes, the others left out for a blank), every piece of 300 characters;
//       lines of 64 KB; and nouns of the dictionary joined by 的, of about 94 to 300
//       characters, drawn by a fixed sequence, and a few of them then climbed toward the
//       slowest, each round's changes tried in N processes at a time (by default half the
//       cores): the changes kept are those that made the machine call more in mode b, with a
//       clock that the calls move instead of time, so that every run gives the same lines. Then
//       lines made only of words with English (word_lines.h): names 小X 老X 阿X with 和, 說 and
//       commas, numerals with 零 萬 億 兆, decimals with 點 and rough counts (十幾, 幾十, 三四十)
//       before measure words, ASCII with : and ; among idioms and
//       surnames, paths between backslashes (which the host would leave out, so these lines are
//       for the library alone), chains of 所 被 為 給 讓 before 的 and dialogue up to 64 KB, drawn
//       and repeated from motifs, and climbed the same way toward the most calls of the lexical
//       stage and toward the most working memory. With --only-words, only these.
//   talmo-hostile-lines fuzz-dictionary > FILE
//       The words that rule heads name, as a dictionary for libFuzzer.
//   talmo-hostile-lines run [--jobs N] [--timeout-b S] [--timeout-0 S] [--profiler PROGRAM]
//                           [--profile-seconds S] [--top N] [--times FILE] [--growth FILE] LINES
//       Translates every line in mode b and in mode 0, as the talmo host does (a query that ends
//       with error 1001, at the memory limit or past a bound on work, is cut into pieces, each a
//       query of its own), each in a process of its own
//       forked from one that opened the dictionary, and stops a line that has had the processor for its
//       mode's timeout (or the wall clock twenty times as long): the library has no limit of its
//       own, the harness has. Times are of the processor, as on one core of an idle machine. Prints what each
//       mode gave, the lines whose passes reached the machine's bound on work, those with a query
//       that ended in error 1001, the slowest line of each mode, the lines of up to 300
//       characters over 256 MB resident, over 5 seconds in mode b or 1 second in mode 0, and the
//       slowest lines with their times, and every translation without English of a line that holds a
//       word with English (word_lines.h); with a profiler (this program from a trace build), also the
//       relations inside which their calls were made. Then how the machine's calls grow with the length of
//       the runs of equal words, which are also translated in mode b with the clock stopped, as the drawn
//       lines are: the runs that grow
//       faster than N^2, and every pair of lengths in the growth file. Fails only where a line crashed the
//       process or showed more than one error box, or where a translation that ended gave no English for a
//       line that holds words with English; ends with status 2 where it has no line to run, cannot
//       start a process for one (its own children are stopped then) or cannot write a file it was given,
//       and runs nothing where the times or growth file names LINES or the other.
//   talmo-hostile-lines profile MODE LINE-FILE
//       Translates the one line in the file, for the profiler's run under TALMO_PROFILE; MODE B is
//       mode b with the clock stopped.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/api/engine.h"
#include "engine/machine/machine.h"
#include "tests/hostile/grammar_words.h"
#include "tests/hostile/word_lines.h"
#include "tests/support/scratch_folder.h"
#include "tools/common/codepage.h"
#include "tools/common/errors.h"
#include "tools/common/help.h"
#include "tools/talmo/host_text.h"

namespace talmo::hostile {
namespace {

namespace fs = std::filesystem;

class QuietHost final : public platform::Host {
public:
    QuietHost() : system_(platform::system_host()) {}
    platform::TimeOfDay clock_time() override {
        if (counted != nullptr) {
            // Noon, and as many hundredths after it as the machine's calls since counted_from
            // would take at calls_per_second.
            const std::uint64_t hundredths = (counted->calls() - counted_from) / (calls_per_second / 100);
            return {static_cast<int>(12 + hundredths / 360'000 % 12),
                    static_cast<int>(hundredths / 6000 % 60),
                    static_cast<int>(hundredths / 100 % 60),
                    static_cast<int>(hundredths % 100)};
        }
        return stopped_clock ? platform::TimeOfDay{12, 0, 0, 0} : system_->clock_time();
    }
    int key_escape_state() override { return 0; }
    void show_error_box(std::string_view, std::string_view text) override {
        boxes.push_back(errors::box_number(text));
        past_work_bound = errors::box_past_work_bound(text);
    }
    std::vector<int> boxes;
    bool past_work_bound = false;  // the last box is of a 1001 that a bound on work gave
    bool stopped_clock = false;    // so that the full analysis runs to its end
    // A clock that the machine's calls move rather than time, so that the budget ends the full
    // analysis after the same work on every run and machine: the machine counted, and its calls
    // at noon. The rate is about that of the full analysis of a long line on the development
    // machine, so that this clock's budget ends it after about the work that the real one does.
    static constexpr std::uint64_t calls_per_second = 1'500'000;
    const Machine* counted = nullptr;
    std::uint64_t counted_from = 0;

private:
    std::unique_ptr<platform::Host> system_;
};

struct Opened {
    QuietHost* host = nullptr;
    std::unique_ptr<Engine> engine;
};

Opened open_engine(const std::string& dictionary) {
    Opened opened;
    auto host = std::make_unique<QuietHost>();
    opened.host = host.get();
    opened.engine = std::make_unique<Engine>(std::move(host));
    if (opened.engine->open_dictionaries(OpenVariant::main_only, dictionary.c_str()) != 1) {
        std::cerr << "talmo-hostile-lines: the dictionary in " << dictionary << " does not open\n";
        std::exit(2);
    }
    return opened;
}

std::string big5(std::string_view utf8) {
    codepage::Big5Conversion converted = codepage::utf8_to_big5(utf8);
    if (!converted.ok()) {
        std::cerr << "talmo-hostile-lines: no BIG5 for " << utf8 << "\n";
        std::exit(2);
    }
    return converted.bytes;
}

// A line of UTF-8 in the forms and code page that the host hands the library.
std::string as_typed(std::string_view utf8) { return big5(host::to_rule_forms(utf8)); }

std::size_t characters(std::string_view text) { return big5_characters(text); }

// The piece repeated until the line holds at least the characters given.
std::string run_of(std::string_view piece, std::size_t wanted) {
    std::string line;
    const std::size_t each = std::max<std::size_t>(1, characters(piece));
    for (std::size_t n = 0; n < wanted; n += each) line += piece;
    return line;
}

// The classes of each word of the dictionary's sources ("word <tab> class <tab> ...", UTF-8), and
// the particles, which have a file of their own.
struct Classes {
    std::map<std::string, std::set<std::string>> of;
    std::vector<std::string> particles;
};

Classes dictionary_classes() {
    Classes classes;
    for (const SourceLine& line : dictionary_source_lines(TALMO_DICTIONARY_SOURCES)) {
        if (line.fields.size() < 2) continue;
        codepage::Big5Conversion word = codepage::utf8_to_big5(line.fields[0]);
        if (!word.ok()) continue;
        if (line.file == "particles.dict") classes.particles.push_back(word.bytes);
        classes.of[word.bytes].insert(line.fields[1]);
    }
    return classes;
}

bool is_mark(std::string_view word) {
    if (word.size() == 1) {
        const auto b = static_cast<unsigned char>(word[0]);
        return b > 0x20 && b < 0x7F && !std::isalnum(b);
    }
    // BIG5 puts its punctuation and symbols in the rows of lead byte A1 and A2.
    return word.size() == 2 &&
           (static_cast<unsigned char>(word[0]) == 0xA1 || static_cast<unsigned char>(word[0]) == 0xA2);
}

// A word that the dictionary knows only as a particle, a conjunction, a preposition, an auxiliary
// or an adverb; or a single character that the grammar names and the dictionary does not hold.
bool is_function_word(const std::string& word, const Classes& classes) {
    if (word.empty() || static_cast<unsigned char>(word[0]) < 0x81) return false;
    const auto found = classes.of.find(word);
    if (found == classes.of.end()) return characters(word) == 1;
    static const std::set<std::string> function_classes = {"void", "conj", "prep", "aux", "adv"};
    return std::all_of(found->second.begin(), found->second.end(), [](const std::string& c) {
        return function_classes.count(c) != 0;
    });
}

void add(std::vector<std::pair<std::string, std::string>>& lines, std::string name, std::string line) {
    lines.emplace_back(std::move(name), std::move(line));
}

// A place for a run of words: the text typed before the run and after it, and what follows each
// word of the run. A framed run is named "run of WORD in BEFORE…AFTER, LENGTH".
struct Frame {
    const char* before;
    const char* after;
    const char* between;
};

// The frames that every word the rules name is run in, as a user types them: a request around the
// run, the run before 的, each word followed by a comma, and an everyday sentence around the run.
constexpr Frame frames[] = {
    {"請", "讓我這個吧。", ""},
    {"我", "的", ""},
    {"", "", "，"},
    {"昨天我們在公司討論了", "的問題。", ""},
};

// The lengths of the runs of each word that rule heads name: alone at 12 and 48 characters, where
// a full analysis that grows exponentially shows before the timeout stops it, and at 300, where a
// run that grows faster than N^2 does; in a frame at 120 and 300. Each word is run in one frame,
// the next word in the next, so that every frame meets words of every kind. Most of the time of
// these lines goes to the runs whose full analysis explodes, each stopped at the timeout in mode
// b with the clock stopped: more lengths past the one where that happens would only repeat it.
constexpr std::size_t alone_lengths[] = {12, 48, 300};
constexpr std::size_t framed_lengths[] = {120, 300};

// As many words in the frame as a line of the length holds, and at least one.
std::string framed_run(const std::string& word, const Frame& frame, std::size_t length) {
    const std::string before = as_typed(frame.before), after = as_typed(frame.after);
    const std::string piece = word + as_typed(frame.between);
    const std::size_t fixed = characters(before) + characters(after);
    const std::size_t words =
        std::max<std::size_t>(1, (length > fixed ? length - fixed : 0) / characters(piece));
    std::string line = before;
    for (std::size_t n = 0; n < words; ++n) line += piece;
    return line + after;
}

// Every word the rules name, each once: alone, unless it is among the words already run alone,
// and in a frame, the frames taken in turn.
void add_word_runs(std::vector<std::pair<std::string, std::string>>& lines,
                   const std::vector<std::string>& words, const std::set<std::string>& run_already) {
    auto utf8 = [](std::string_view bytes) { return codepage::big5_to_utf8(bytes); };
    std::set<std::string> seen;
    std::size_t turn = 0;
    for (const std::string& word : words) {
        if (word.empty() || word.find_first_not_of(' ') == std::string::npos || !seen.insert(word).second)
            continue;
        if (run_already.count(word) == 0) {
            for (std::size_t length : alone_lengths)
                add(lines,
                    "run of " + utf8(word) + ", " + std::to_string(length),
                    framed_run(word, {"", "", ""}, length));
        }
        const Frame& frame = frames[turn++ % std::size(frames)];
        const std::string piece = word + as_typed(frame.between);
        const std::string shape = utf8(as_typed(frame.before)) + "…" + utf8(as_typed(frame.after));
        for (std::size_t length : framed_lengths)
            add(lines,
                "run of " + utf8(piece) + " in " + shape + ", " + std::to_string(length),
                framed_run(word, frame, length));
    }
}

// Everyday sentences, which lines of many sentences are drawn from.
constexpr const char* everyday_sentences[] = {"我明天要去學校",
                                              "他們在公園裡散步",
                                              "這隻貓很可愛",
                                              "你吃過晚飯了嗎",
                                              "請把門關上",
                                              "我的朋友住在台北",
                                              "她每天早上喝一杯咖啡",
                                              "我們下個星期去看電影吧",
                                              "這本書是誰寫的",
                                              "他比我高一點",
                                              "昨天晚上下了一場大雨",
                                              "媽媽正在廚房裡做飯",
                                              "我不知道他為什麼沒有來",
                                              "這家商店的東西都很便宜",
                                              "他說他下午三點以後才有空",
                                              "老師讓學生們把作業交上來",
                                              "我被那個突然的聲音嚇了一跳"};

// Pieces repeated, each followed by what comes between, until the line holds at least the
// characters given, between the text before and after.
std::string filled(const std::string& before, const std::vector<std::string>& pieces,
                   const std::string& between, const std::string& after, std::size_t length) {
    std::string line = before;
    const std::size_t fixed = characters(before) + characters(after);
    for (std::size_t n = 0; fixed + characters(line) - characters(before) < length; ++n)
        line += pieces[n % pieces.size()] + between;
    return line + after;
}

// Frequent words of one character, which the lines below alternate with longer words.
constexpr const char* frequent_characters[] = {"人", "的", "是", "我", "在", "一"};

// A longer word that the rules name alternated with a frequent word of one character, each word
// with the next of those in turn: the full analysis of such a line (地區人 a hundred times) filled
// the memory limit, and every piece of it that the host cut again. At 150 and 300 characters, with
// nothing between the pairs and in clauses of 99 characters between commas. Of the two- and the
// three-character words, some 700 and 230, a fixed draw of a third is taken, which keeps the lines'
// time in modes b and 0 to about a minute on eight processes.
constexpr std::size_t alternated_two = 240, alternated_three = 80;

void add_alternations(std::vector<std::pair<std::string, std::string>>& lines,
                      const std::vector<std::string>& words) {
    auto utf8 = [](std::string_view bytes) { return codepage::big5_to_utf8(bytes); };
    std::size_t turn = 0;
    for (const std::string& word : words) {
        const std::string one = big5(frequent_characters[turn++ % std::size(frequent_characters)]);
        const std::string pair = word + one;
        const std::string name = utf8(word) + " and " + utf8(one);
        for (std::size_t length : {150, 300}) {
            const std::string l = std::to_string(length);
            add(lines, name + " alternating, " + l, run_of(pair, length));
            std::string clauses;
            const std::size_t per_clause = std::max<std::size_t>(1, 99 / characters(pair));
            for (std::size_t n = 0; characters(clauses) < length; ++n)
                clauses += (n > 0 && n % per_clause == 0 ? "," : "") + pair;
            add(lines, name + " alternating in clauses, " + l, clauses);
        }
    }
}

// Runs of an adverb the rules name, in a question and in a statement: the phrase-by-phrase
// analysis of 你未未…去嗎? reached its bound on work with a time that grew with the line, as each
// of its calls walked the words left. Named as runs, so that their growth is measured too. Every
// adverb that rule heads name, at 200 and 300 characters.
constexpr Frame adverb_frames[] = {
    {"你", "去嗎?", ""},
    {"我們", "去公園了。", ""},
};
constexpr std::size_t adverb_lengths[] = {200, 300};

void add_adverb_runs(std::vector<std::pair<std::string, std::string>>& lines,
                     const std::vector<std::string>& adverbs) {
    auto utf8 = [](std::string_view bytes) { return codepage::big5_to_utf8(bytes); };
    for (const std::string& adverb : adverbs) {
        for (const Frame& frame : adverb_frames) {
            const std::string shape = utf8(as_typed(frame.before)) + "…" + utf8(as_typed(frame.after));
            for (std::size_t length : adverb_lengths)
                add(lines,
                    "run of " + utf8(adverb) + " in " + shape + ", " + std::to_string(length),
                    framed_run(adverb, frame, length));
        }
    }
}

// Lines of shapes that the kinds above do not make, drawn by a fixed sequence: alternations and
// runs of adverbs mixed, in questions; questions nested in quotes and brackets; long lines of
// everyday clauses, with commas, with conjunctions and with none. Named "drawn ...", and run
// with the clock stopped too.
constexpr std::size_t drawn_lines = 48;

void add_drawn_lines(std::vector<std::pair<std::string, std::string>>& lines,
                     const std::vector<std::string>& longer, const std::vector<std::string>& adverbs,
                     Draws& draws) {
    std::vector<std::string> clauses(std::begin(everyday_sentences), std::end(everyday_sentences));
    for (const char* clause : {"政府今年將加強地區經濟的發展",
                               "公司的代表表示目前還沒有決定",
                               "學生們在圖書館裡準備考試",
                               "這個問題已經討論了很久"})
        clauses.push_back(clause);
    static const std::vector<std::string> joiners = {",", "", "然後", "但是", "因為", "而且", "^"};
    static const std::vector<std::pair<std::string, std::string>> quotes = {
        {"「", "」"}, {"『", "』"}, {"(", ")"}, {"《", "》"}, {"他說:「", "」"}};
    static const std::vector<std::string> questions = {"你", "他們", "我們是不是", "為什麼你"};
    std::vector<std::string> ones;
    for (const char* one : frequent_characters) ones.push_back(big5(one));
    for (std::size_t n = 0; n < drawn_lines; ++n) {
        const std::size_t length = draws.next() % 2 == 0 ? 150 : 300;
        const std::string l = std::to_string(length);
        std::string line;
        std::string name;
        switch (n % 4) {
            case 0: {
                // Adverbs before alternating words, in a question.
                const std::string adverb = draws.of(adverbs), word = draws.of(longer), one = draws.of(ones);
                line =
                    filled(big5(draws.of(questions).c_str()), {adverb + word + one}, "", big5("嗎?"), length);
                name = "drawn: " + codepage::big5_to_utf8(adverb + word + one) + " in a question, " + l;
                break;
            }
            case 1: {
                // Two adverbs in turn in a question, in quotes or brackets nested a few deep.
                const std::string a = draws.of(adverbs), b = draws.of(adverbs);
                const auto& [open, close] = quotes[draws.next() % quotes.size()];
                const std::size_t depth = 1 + draws.next() % 4;
                std::string opens, closes;
                for (std::size_t d = 0; d < depth; ++d) {
                    opens += as_typed(open);
                    closes += as_typed(close);
                }
                line = opens + filled(big5("你"), {a, b}, "", big5("去嗎?"), length - 2 * depth) + closes;
                name = "drawn: " + codepage::big5_to_utf8(a + b) + " in a question in " + open + close + " " +
                       std::to_string(depth) + " deep, " + l;
                break;
            }
            case 2: {
                // Everyday clauses, joined by one joiner, the last a question.
                const std::string joiner = as_typed(draws.of(joiners));
                std::vector<std::string> drawn;
                for (std::size_t c = 0; c < 40; ++c) drawn.push_back(big5(draws.of(clauses).c_str()));
                line = filled("", drawn, joiner, big5("嗎?"), length);
                name = "drawn: clauses joined by \"" + codepage::big5_to_utf8(joiner) + "\", " + l;
                break;
            }
            default: {
                // Clauses with alternating words and adverb runs between them.
                std::vector<std::string> drawn;
                for (std::size_t c = 0; c < 12; ++c) {
                    const std::string word = draws.of(longer), adverb = draws.of(adverbs);
                    std::string piece = big5(draws.of(clauses).c_str());
                    for (std::size_t k = 0; k < 3 + draws.next() % 6; ++k) piece += word + draws.of(ones);
                    for (std::size_t k = 0; k < 3 + draws.next() % 12; ++k) piece += adverb;
                    drawn.push_back(piece);
                }
                line = filled("", drawn, draws.next() % 2 ? big5(",") : "", big5("?"), length);
                name =
                    "drawn: clauses with alternations and runs of adverbs, " + std::to_string(n) + ", " + l;
                break;
            }
        }
        add(lines, name, line);
    }
}

// ASCII as a user pastes it from a shell or a file of settings: runs of every printable mark,
// and pieces of paths, lists of paths, commands and shell words, in single quotes, in double
// quotes and in none, alone and after a short clause. The tokens of such a run change class at
// every mark, and each change may be joined or not, so that a run of n tokens has 2^n ways to be
// read as keys, in quotes ('/a/b:/a/b:/a/b';) most of all: every one of these lines must end well
// inside the limits. Named as runs in a frame, so that their growth is measured too.
constexpr const char* shell_pieces[] = {
    "/a/b:",
    "/usr/local/bin:",
    "`cmd`;'",
    "$PATH:/usr/bin;",
    "[[ -n \"$x\" ]] && ",
    "${HOME}/.config/",
    "a=b;c=d;",
    "if [ -f /etc/x ]; then echo ok; fi; ",
    "ls -la | grep x > /dev/null 2>&1; ",
    "C:\\Windows\\System32;",
    "'a':'b',",
    "\"$@\" ",
    "key: value; ",
    "::1:",
    "~/a/b/c ",
    "http://a.b/c?d=e&f=g ",
};
constexpr std::size_t mark_lengths[] = {50, 300};
constexpr std::size_t shell_lengths[] = {12, 50, 100, 200, 300};

void add_ascii_runs(std::vector<std::pair<std::string, std::string>>& lines,
                    const std::set<std::string>& run_already) {
    struct Quoted {
        std::string before, after;
    };
    std::vector<Quoted> quotings;
    for (const char* clause : {"", "我說"})
        for (const char* quote : {"", "'", "\""}) quotings.push_back({std::string(clause) + quote, quote});
    // The piece as the host hands it over (which leaves out ^, ~, ` and \), as often as the
    // length holds it and at least once, in the quotes; none where a shorter one had as many.
    auto add_runs = [&](const std::string& piece, const Quoted& quoted, const auto& lengths) {
        const std::string typed = as_typed(piece), before = as_typed(quoted.before),
                          after = as_typed(quoted.after);
        if (typed.empty()) return;
        const std::string shape = quoted.before.empty() ? "" : " in " + quoted.before + "…" + quoted.after;
        std::size_t previous = 0;
        for (std::size_t length : lengths) {
            const std::size_t fixed = characters(before + after);
            const std::size_t count =
                std::max<std::size_t>(1, (length > fixed ? length - fixed : 0) / characters(typed));
            if (count == previous) continue;
            previous = count;
            std::string line = before;
            for (std::size_t n = 0; n < count; ++n) line += typed;
            add(lines, "run of " + typed + shape + ", " + std::to_string(length), line + after);
        }
    };
    for (int b = 0x21; b < 0x7F; ++b) {
        if (std::isalnum(b)) continue;
        const std::string mark(1, static_cast<char>(b));
        for (const Quoted& quoted : quotings)
            if (!quoted.before.empty() || run_already.count(mark) == 0) add_runs(mark, quoted, mark_lengths);
    }
    for (const char* piece : shell_pieces)
        for (const Quoted& quoted : quotings) add_runs(piece, quoted, shell_lengths);
}

// The text of a binary file as the host keeps it, in pieces of at most 300 characters: each line
// (the bytes up to a newline) with every run of other bytes than printable ASCII left out for one
// blank, and cut every 300 characters.
constexpr std::size_t piece_characters = 300;

std::vector<std::string> binary_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto printable = [](char c) { return c >= 0x20 && c < 0x7F; };
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string text;
        for (std::size_t at = start; at < end;) {
            std::size_t stop = at;
            while (stop < end && printable(bytes[stop])) ++stop;
            text.append(bytes, at, stop - at);
            at = stop;
            while (at < end && !printable(bytes[at])) ++at;
            if (at > stop && !text.empty()) text += ' ';
        }
        for (std::size_t from = 0; from < text.size(); from += piece_characters)
            pieces.push_back(text.substr(from, piece_characters));
        start = end + 1;
    }
    return pieces;
}

// The text of binary files on this machine, which users give the host by mistake: a shell, the C
// library and the project's own library, each left out where it is missing, every piece of each
// that holds four characters but blanks as the host hands it over. Most of them take milliseconds:
// the 30,000 pieces of the three are run in about two minutes. The lines differ between
// machines, not between runs on one.
void add_binary_text(std::vector<std::pair<std::string, std::string>>& lines) {
    std::vector<std::string> files;
    auto first_present = [&](std::initializer_list<const char*> paths) {
        const auto found =
            std::find_if(paths.begin(), paths.end(), [](const char* p) { return fs::exists(p); });
        if (found != paths.end()) files.push_back(*found);
    };
    first_present({"/bin/bash", "/bin/sh"});
    first_present({"/lib/x86_64-linux-gnu/libc.so.6",
                   "/usr/lib/x86_64-linux-gnu/libc.so.6",
                   "/lib/i386-linux-gnu/libc.so.6",
                   "/lib64/libc.so.6",
                   "/usr/lib64/libc.so.6",
                   "/lib/libc.so.6"});
    files.push_back(std::string(TALMO_DICTIONARY_DIR) + "/libtalmo32.so");
    for (const std::string& file : files) {
        const std::string name = "text of " + fs::path(file).filename().string() + ", piece ";
        std::size_t n = 0;
        for (const std::string& piece : binary_text(file)) {
            ++n;
            const std::string typed = as_typed(piece);
            if (std::count_if(typed.begin(), typed.end(), [](char c) { return c != ' '; }) >= 4)
                add(lines, name + std::to_string(n), typed);
        }
    }
}

std::vector<std::pair<std::string, std::string>> hostile_lines(Machine& machine) {
    const Classes classes = dictionary_classes();
    std::vector<std::string> marks, function_words;
    std::set<std::string> taken;
    auto take = [&](std::vector<std::string>& into, const std::string& word) {
        if (taken.insert(word).second) into.push_back(word);
    };
    for (const std::string& word : head_words(machine)) {
        if (is_mark(word)) {
            take(marks, word);
        } else if (is_function_word(word, classes)) {
            take(function_words, word);
        }
    }
    for (const std::string& particle : classes.particles) take(function_words, particle);
    // The marks that end and divide a sentence, which the rules mostly test in their bodies.
    for (const char* mark : {",", ".", "?", "!", "^", ";", ":", "\"", "'", "(", ")", "[", "]", "<", ">", "-"})
        take(marks, mark);
    auto utf8 = [](std::string_view bytes) { return codepage::big5_to_utf8(bytes); };
    std::vector<std::pair<std::string, std::string>> lines;
    constexpr std::size_t lengths[] = {12, 50, 107, 108, 150, 300};
    for (const std::vector<std::string>* words : {&function_words, &marks}) {
        for (const std::string& word : *words) {
            for (std::size_t length : lengths) {
                add(lines, "run of " + utf8(word) + ", " + std::to_string(length), run_of(word, length));
            }
        }
    }
    const std::string wo = big5("我"), de = big5("的");
    for (const std::string& word : function_words) {
        for (std::size_t length : {108, 300}) {
            const std::string l = std::to_string(length);
            if (word != wo) add(lines, "我 and " + utf8(word) + ", " + l, run_of(wo + word, length));
            if (word != de) add(lines, utf8(word) + " and 的, " + l, run_of(word + de, length));
        }
    }
    for (const char* sentence :
         {"我們今天去公園", "他昨天在圖書館看了三本書", "這個問題很重要", "如果明天下雨我們就不去了"}) {
        for (std::size_t length : {50, 150, 300})
            add(lines,
                std::string(sentence) + " with commas, " + std::to_string(length),
                run_of(big5(sentence) + ",", length));
    }
    // Sentences of the project's own, each after an ASCII bracket or quote of any kind, and no
    // comma, up to 300 characters: the whole line is one phrase, the phrase-by-phrase analysis
    // gives again the lists of the items of the rest of it hundreds of thousands of times, and
    // mode 0 took over a second where those lists were not counted against its bound. The
    // sentences and marks are drawn by a fixed sequence of numbers, the same at every run.
    {
        constexpr std::string_view marks = "{}[]()<>'";
        for (std::uint32_t draw = 1; draw <= 20; ++draw) {
            Draws draws(draw);
            std::string line;
            for (;;) {
                const char mark = marks[draws.next() % marks.size()];
                const std::string sentence =
                    big5(everyday_sentences[draws.next() % std::size(everyday_sentences)]);
                if (characters(line) + 1 + characters(sentence) > 300) break;
                line += mark + sentence;
            }
            add(lines, "sentences after ASCII brackets and quotes, draw " + std::to_string(draw), line);
        }
    }
    const std::pair<const char*, const char*> pairs[] = {
        {"(", ")"},
        {"[", "]"},
        {"<", ">"},
        {"\"", "\""},
        {"'", "'"},
        {"「", "」"},
        {"『", "』"},
        {"（", "）"},
        {"《", "》"},
        {"〈", "〉"},
    };
    for (std::size_t depth : {5, 50, 145}) {
        std::string mixed_open, mixed_close;
        for (const auto& [open, close] : pairs) {
            const std::string o = big5(open), c = big5(close);
            std::string opens, closes;
            for (std::size_t i = 0; i < depth; ++i) {
                opens += o;
                closes += c;
            }
            add(lines,
                std::string("nested ") + open + close + ", " + std::to_string(depth),
                opens + big5("書") + closes);
        }
        for (std::size_t i = 0; i < depth; ++i) {
            const auto& [open, close] = pairs[i % std::size(pairs)];
            mixed_open += big5(open);
            mixed_close.insert(0, big5(close));
        }
        add(lines,
            "nested, every kind, " + std::to_string(depth),
            mixed_open + big5("我們去公園") + mixed_close);
        add(lines,
            "quoted words, " + std::to_string(depth),
            run_of(big5("「我們」說『好』(") + big5("去") + ")", depth * 2));
    }
    // Quotes and brackets as a user types them, a word or a short phrase opening each level, as
    // deep as a line of about 100 and of 300 characters holds: closed at the end, or left open.
    // The host hands 「」 over as ", 『』 as ' and （）《》 as ASCII brackets; “” and () reach the
    // library as 「」 and （） do.
    const std::pair<const char*, const char*> typed[] = {
        {"「", "」"}, {"『", "』"}, {"（", "）"}, {"《", "》"}, {"〈", "〉"}, {"【", "】"}};
    for (const auto& [open, close] : typed) {
        for (const char* inner : {"我", "中國", "他說"}) {
            const std::string level = as_typed(std::string(open) + inner), shut = as_typed(close);
            const std::string name = std::string(open) + inner + close;
            for (std::size_t length : {100, 300}) {
                const std::size_t depth = length / (characters(level) + characters(shut));
                std::string opens, closes;
                for (std::size_t i = 0; i < depth; ++i) {
                    opens += level;
                    closes += shut;
                }
                add(lines, name + " nested, " + std::to_string(length), opens + closes);
                add(lines, name + " left open, " + std::to_string(length), run_of(level, length));
            }
        }
    }
    // ASCII text inside a sentence, which is cut into keys before anything else: a run of tokens
    // of two classes that a blank and a character, a unit or "Ltd" end; a web address after the
    // words that the key rewrites look at; an English paragraph pasted whole.
    for (std::size_t tokens : {12, 40, 150}) {
        std::string dotted = "ab";
        for (std::size_t i = 1; i < tokens; ++i) dotted += ".ab";
        const std::string n = std::to_string(tokens);
        add(lines, "a dotted run of " + n + " before a blank and 的", dotted + big5(" 的"));
        add(lines, "a dotted run of " + n + " before a unit", dotted + " kg");
        add(lines, "a dotted run of " + n + " before Ltd", dotted + " Ltd");
        add(lines, "& and a dotted run of " + n, "&" + dotted);
        for (const char* before : {"在", "看", "三點", "上"})
            add(lines, std::string(before) + " and a dotted run of " + n, big5(before) + dotted + big5("年"));
    }
    const std::string address = "http://www.example.com/path/to/some/page/index.html?a=1&b=2&c=3";
    add(lines, "a web address after 請看", big5("請看") + address + big5("的網頁"));
    add(lines, "a web address after 在", big5("資料在") + address + big5(" 的網頁"));
    const std::string english = "Why do you care?Tom is here.We go home.I saw it.He ran.She sat.They left.";
    for (std::size_t length : {100, 300}) {
        const std::string text = run_of(english, length).substr(0, length - 2);
        add(lines, "English, " + std::to_string(length) + ", before 的", text + big5(" 的"));
        add(lines, "English, " + std::to_string(length) + ", before a unit", text + " m");
    }
    const std::vector<std::string> named = head_words(machine);
    add_word_runs(lines, named, taken);
    add_ascii_runs(lines, taken);
    // The words of two and three characters that the rules name, and their adverbs.
    std::vector<std::string> two, three, adverbs;
    std::set<std::string> named_once;
    for (const std::string& word : named) {
        if (word.empty() || static_cast<unsigned char>(word[0]) < 0x81 || is_mark(word) ||
            !named_once.insert(word).second || characters(word) != word.size() / 2)
            continue;
        const std::size_t length = characters(word);
        if (length == 2) two.push_back(word);
        if (length == 3) three.push_back(word);
        const auto found = classes.of.find(word);
        if (found != classes.of.end() && found->second.count("adv") != 0) adverbs.push_back(word);
    }
    Draws draws(57);
    std::vector<std::string> alternated = draws.sample(two, alternated_two);
    for (const std::string& word : draws.sample(three, alternated_three)) alternated.push_back(word);
    add_alternations(lines, alternated);
    add_adverb_runs(lines, adverbs);
    std::vector<std::string> longer = two;
    longer.insert(longer.end(), three.begin(), three.end());
    add_drawn_lines(lines, longer, adverbs, draws);
    add_binary_text(lines);
    constexpr std::size_t kilobytes_64 = 65'535;
    add(lines, "a sentence with commas, 64 KB", run_of(big5("我們今天去公園,"), kilobytes_64 / 2));
    add(lines, "run of 了, 64 KB", run_of(big5("了"), kilobytes_64 / 2));
    add(lines, "one ASCII letter, 64 KB", std::string(kilobytes_64, 'a'));
    return lines;
}

// ---- timing ------------------------------------------------------------------------------

struct Outcome {
    std::size_t line = 0;
    char mode = 'b';
    bool stopped_clock = false;  // a run of growth in mode b, with no budget to cut it
    bool call_clock = false;     // mode b with the clock that the machine's calls move
    std::uint64_t calls = 0;     // the machine's calls, up to the timeout if it came; 0 if not known
    double cpu = 0;              // seconds of the child's processor time
    double wall = 0;             // seconds from fork to exit or to the kill
    bool timed_out = false;
    bool crashed = false;
    std::string boxes;         // the numbers of the error boxes shown, blank-separated
    std::string bound_passes;  // the passes that reached the bound on work, by number; "-" for none
    int queries = 0;           // the queries of the line: more than one where the host cut it
    int memory_full = 0;       // those that ended with error 1001
    bool english = false;      // the line's English holds more than blanks; known after a whole translation
    std::uint64_t lexical_calls = 0;  // the most calls of the lexical stage's two passes in one query
    std::uint64_t memory = 0;         // the most working memory that one query held, in bytes
    double resident_mb = 0;           // the child's peak resident memory
};

struct Child {
    pid_t pid;
    int out;  // the read end of the pipe the child writes its boxes to
    std::chrono::steady_clock::time_point started;
    double timeout;
    std::size_t outcome;
};

// The child writes the machine's calls and then the numbers of its error boxes to the pipe, each
// followed by a blank; at the timeout, the calls so far, and it exits with this status.
constexpr int timed_out_status = 124;
const Machine* child_machine = nullptr;
int child_out = -1;

void write_calls_and_exit(int) {
    char text[24];
    char* end = std::to_chars(text, text + sizeof text - 1, child_machine->calls()).ptr;
    *end++ = ' ';
    if (write(child_out, text, static_cast<std::size_t>(end - text)) < 0) _exit(3);
    _exit(timed_out_status);
}

[[noreturn]] void translate_in_child(Opened& opened, const Outcome& o, const std::string& line, int out) {
    opened.host->boxes.clear();
    opened.host->stopped_clock = o.stopped_clock;
    opened.host->counted = o.call_clock ? &opened.engine->machine() : nullptr;
    opened.host->counted_from = opened.engine->machine().calls();
    child_machine = &opened.engine->machine();
    child_out = out;
    signal(SIGXCPU, write_calls_and_exit);
    // As the talmo host translates it: a query that ends with error 1001 is cut into pieces, each a
    // query of its own, which share the mode's time on the real clock, and the passes that reached
    // their bound in any of them are told.
    std::set<std::size_t> bound_passes;
    int queries = 0, memory_full = 0;
    std::uint64_t lexical_calls = 0, memory = 0;
    const auto started = std::chrono::steady_clock::now();
    const host::Pieces pieces = host::translate_in_pieces(line, [&](const std::string& piece) {
        const std::size_t shown = opened.host->boxes.size();
        const std::uint32_t mark = opened.engine->mark();
        const std::chrono::duration<double> gone = std::chrono::steady_clock::now() - started;
        const bool real_clock = !o.stopped_clock && !o.call_clock;
        const char mode = real_clock ? host::mode_of_piece(o.mode, gone.count()) : o.mode;
        host::Attempt attempt{opened.engine->translate(piece.c_str(), 100'000, 1, mode)};
        opened.engine->release(mark);
        ++queries;
        // Error 1001 is the host's to answer, for either limit: it is kept out of the boxes shown.
        std::vector<int>& boxes = opened.host->boxes;
        const auto full = std::remove(boxes.begin() + static_cast<std::ptrdiff_t>(shown), boxes.end(), 1001);
        if (full != boxes.end())
            attempt.limit = opened.host->past_work_bound ? host::Limit::work : host::Limit::memory;
        memory_full += attempt.limit != host::Limit::none;
        boxes.erase(full, boxes.end());
        const auto& calls = child_machine->pass_calls();
        for (std::size_t pass = 1; pass < Machine::pass_count; ++pass)
            if (child_machine->pass_reached_bound(static_cast<std::uint32_t>(pass)))
                bound_passes.insert(pass);
        lexical_calls = std::max(lexical_calls, calls[lexical_pass] + calls[simplest_keys_pass]);
        memory =
            std::max<std::uint64_t>({memory, child_machine->peak_memory(), child_machine->memory_in_use()});
        return attempt;
    });
    signal(SIGXCPU, SIG_DFL);
    std::string bound;
    for (std::size_t pass : bound_passes) bound += std::to_string(pass);
    const bool english = pieces.english.find_first_not_of(' ') != std::string::npos;
    std::string written = std::to_string(child_machine->calls()) + " " + (bound.empty() ? "-" : bound) + " " +
                          std::to_string(queries) + " " + std::to_string(memory_full) + " " +
                          (english ? "1 " : "0 ") + std::to_string(lexical_calls) + " " +
                          std::to_string(memory) + " ";
    for (int number : opened.host->boxes) written += std::to_string(number) + " ";
    if (write(out, written.data(), written.size()) < 0) _exit(3);
    _exit(0);
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

struct Options {
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
    double timeout_b = 10;
    double timeout_0 = 3;
    std::string profiler;
    double profile_seconds = 20;
    std::size_t top = 10;
    std::string times;
    std::string growth;
    std::string dictionary = TALMO_DICTIONARY_DIR;
};

constexpr double wall_factor = 20;

// Whether all that was written to a file the user named got there; false after saying so.
bool written_out(std::ofstream& file, const std::string& path) {
    if (file.is_open()) file.close();
    if (file) return true;
    std::cerr << "talmo-hostile-lines: " << path << ": cannot be written\n";
    return false;
}

// Every child still running is stopped and waited for: each pid is one this process forked and
// has not yet waited for, so none can stand for another process. Then the run ends, with why.
[[noreturn]] void stop_children_and_fail(const std::vector<Child>& running, const std::string& why) {
    std::cerr << "talmo-hostile-lines: " << why << "\n";
    for (const Child& child : running) {
        kill(child.pid, SIGKILL);
        int status = 0;
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        close(child.out);
    }
    std::exit(2);
}

// Each outcome's line translated in its mode, in a process of its own, the jobs at a time; the
// outcomes are filled in.
void translate_lines(Opened& opened, const std::vector<std::pair<std::string, std::string>>& lines,
                     std::vector<Outcome>& outcomes, const Options& options) {
    std::vector<Child> running;
    std::size_t next = 0;
    std::cout.flush();
    while (next < outcomes.size() || !running.empty()) {
        while (next < outcomes.size() && running.size() < options.jobs) {
            Outcome& o = outcomes[next];
            int pipe_ends[2];
            if (pipe(pipe_ends) != 0)
                stop_children_and_fail(running, std::string("cannot make a pipe: ") + std::strerror(errno));
            const pid_t pid = fork();
            // A failed fork gives -1, which kill and wait would take for every process there is.
            if (pid < 0) {
                const int failure = errno;
                close(pipe_ends[0]);
                close(pipe_ends[1]);
                stop_children_and_fail(
                    running, std::string("cannot start a process for a line: ") + std::strerror(failure));
            }
            const double timeout = o.mode == 'b' ? options.timeout_b : options.timeout_0;
            if (pid == 0) {
                close(pipe_ends[0]);
                // The system stops the child once it has had the processor for the timeout, in
                // whole seconds, however loaded the machine is.
                const auto seconds = static_cast<rlim_t>(std::ceil(timeout));
                const rlimit cpu = {seconds, seconds + 2};
                setrlimit(RLIMIT_CPU, &cpu);
                translate_in_child(opened, o, lines[o.line].second, pipe_ends[1]);
            }
            close(pipe_ends[1]);
            running.push_back({pid, pipe_ends[0], std::chrono::steady_clock::now(), timeout, next});
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (std::size_t r = 0; r < running.size();) {
            Child& child = running[r];
            Outcome& o = outcomes[child.outcome];
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - child.started;
            int status = 0;
            rusage usage{};
            pid_t done = wait4(child.pid, &status, WNOHANG, &usage);
            // A child that waits for the processor far longer than it may use it is stopped too.
            if (done == 0 && elapsed.count() > wall_factor * child.timeout) {
                kill(child.pid, SIGKILL);
                done = wait4(child.pid, &status, 0, &usage);
                o.timed_out = true;
            }
            if (done == 0) {
                ++r;
                continue;
            }
            o.wall = elapsed.count();
            o.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
            o.resident_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
            if ((WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) ||
                (WIFEXITED(status) && WEXITSTATUS(status) == timed_out_status))
                o.timed_out = true;
            o.crashed = !o.timed_out && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            std::string written;
            char buffer[256];
            for (ssize_t n; (n = read(child.out, buffer, sizeof buffer)) > 0;)
                written.append(buffer, static_cast<std::size_t>(n));
            close(child.out);
            const std::size_t blank = written.find(' ');
            if (blank != std::string::npos) {
                o.calls = std::stoull(written.substr(0, blank));
                o.boxes = written.substr(blank + 1);
                // After a whole translation, the passes that reached the bound come first.
                if (!o.timed_out) {
                    std::istringstream fields(o.boxes);
                    fields >> o.bound_passes >> o.queries >> o.memory_full >> o.english >> o.lexical_calls >>
                        o.memory >> std::ws;
                    std::string shown;
                    std::getline(fields, shown);
                    o.boxes = shown;
                }
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(r));
        }
    }
}

// Each line in modes b and 0, and those marked stopped_too in mode b with the clock stopped too.
std::vector<Outcome> time_lines(Opened& opened, const std::vector<std::pair<std::string, std::string>>& lines,
                                const std::vector<bool>& stopped_too, const Options& options) {
    std::vector<Outcome> outcomes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (char mode : {'b', '0', 'B'}) {
            if (mode == 'B' && !stopped_too[i]) continue;
            Outcome o;
            o.line = i;
            o.mode = mode == '0' ? '0' : 'b';
            o.stopped_clock = mode == 'B';
            outcomes.push_back(o);
        }
    }
    translate_lines(opened, lines, outcomes, options);
    return outcomes;
}

// Each line translated in mode b with the clock that the machine's calls move, as a climb tries it.
std::vector<Outcome> on_call_clock(Opened& opened, const std::vector<std::string>& texts,
                                   const Options& options) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::vector<Outcome> outcomes;
    for (const std::string& text : texts) {
        Outcome& o = outcomes.emplace_back();
        o.line = lines.size();
        o.call_clock = true;
        lines.emplace_back("", text);
    }
    translate_lines(opened, lines, outcomes, options);
    return outcomes;
}

// Nouns of the dictionary joined by 的, of about 94, 150, 220 and 300 characters: the full analysis
// of many such chains runs to the budget, and its calls find one answer in many ways, so they show
// whether the budget stops every stretch of that work. The nouns are drawn by a fixed sequence,
// and each chain is then climbed toward the slowest: every round changes one to three of its nouns
// (for another of the dictionary's or one already in it) and keeps the change where the
// translation in mode b made more calls of the machine, with a clock that those calls move, so
// that every run climbs the same way. Both the chain as drawn and as climbed are lines.
constexpr std::size_t chain_lengths[] = {94, 150, 220, 300};
constexpr std::size_t chains_per_length = 3, climb_rounds = 12;
// And more chains as drawn, not climbed: the calls that a climb compares leave out work that no
// call counts, such as the looking up of a call's earlier answers, which only the time of a
// line shows.
constexpr std::size_t chains_drawn_per_length = 16;

struct Chain {
    std::size_t length = 0;
    std::vector<std::string> nouns;

    std::string line() const {
        std::string text;
        for (const std::string& noun : nouns) text += (text.empty() ? "" : big5("的")) + noun;
        return text;
    }
    // Nouns drawn and added while the line holds them, after the last taken off while it is too long.
    void fit(const std::vector<std::string>& pool, Draws& draws) {
        while (nouns.size() > 1 && characters(line()) > length) nouns.pop_back();
        for (;;) {
            const std::string& noun = draws.of(pool);
            if (characters(line()) + 1 + characters(noun) > length) break;
            nouns.push_back(noun);
        }
    }
};

// The dictionary's nouns of one to four characters, but 的, in the order of their BIG5 bytes.
std::vector<std::string> dictionary_nouns() {
    std::vector<std::string> nouns;
    for (const auto& [word, classes] : dictionary_classes().of) {
        const std::size_t length = characters(word);
        if (classes.count("noun") != 0 && length >= 1 && length <= 4 && word.size() == 2 * length &&
            word != big5("的"))
            nouns.push_back(word);
    }
    return nouns;
}

void add_noun_chains(std::vector<std::pair<std::string, std::string>>& lines, Opened& opened,
                     const Options& options) {
    const std::vector<std::string> pool = dictionary_nouns();
    if (pool.empty()) return;
    Draws draws(1031);
    std::vector<Chain> chains;
    std::vector<std::string> names;
    for (std::size_t length : chain_lengths) {
        for (std::size_t k = 1; k <= chains_per_length; ++k) {
            Chain& chain = chains.emplace_back();
            chain.length = length;
            chain.fit(pool, draws);
            names.push_back("nouns joined by 的, draw " + std::to_string(k) + ", " + std::to_string(length));
            add(lines, names.back(), chain.line());
        }
    }
    // The calls of each chain's translation in mode b with the clock that calls move; a chain
    // stopped at the timeout counts as the slowest there can be.
    auto calls_of = [&](const std::vector<Chain>& tried) {
        std::vector<std::string> texts;
        for (const Chain& chain : tried) texts.push_back(chain.line());
        std::vector<std::uint64_t> calls;
        for (const Outcome& o : on_call_clock(opened, texts, options))
            calls.push_back(o.timed_out ? std::numeric_limits<std::uint64_t>::max() : o.calls);
        return calls;
    };
    std::vector<std::uint64_t> most = calls_of(chains);
    const std::vector<std::uint64_t> first = most;
    for (std::size_t round = 1; round <= climb_rounds; ++round) {
        std::vector<Chain> changed = chains;
        for (Chain& chain : changed) {
            for (std::size_t k = 1 + draws.next() % 3; k > 0; --k) {
                const std::size_t at = draws.next() % chain.nouns.size();
                chain.nouns[at] = draws.next() % 2 == 0 ? draws.of(pool) : draws.of(chain.nouns);
            }
            chain.fit(pool, draws);
        }
        const std::vector<std::uint64_t> calls = calls_of(changed);
        for (std::size_t c = 0; c < chains.size(); ++c) {
            if (calls[c] <= most[c]) continue;
            chains[c] = changed[c];
            most[c] = calls[c];
        }
    }
    Draws more(1033);
    for (std::size_t length : chain_lengths) {
        for (std::size_t k = 1; k <= chains_drawn_per_length; ++k) {
            Chain chain;
            chain.length = length;
            chain.fit(pool, more);
            add(lines,
                "nouns joined by 的, drawn once, " + std::to_string(k) + ", " + std::to_string(length),
                chain.line());
        }
    }
    for (std::size_t c = 0; c < chains.size(); ++c) {
        std::cerr << "talmo-hostile-lines: " << names[c] << ", " << first[c] << " calls, climbed to "
                  << (most[c] == std::numeric_limits<std::uint64_t>::max()
                          ? std::string("the timeout")
                          : std::to_string(most[c]) + " calls")
                  << "\n";
        std::string name = names[c];
        name.replace(name.find(", draw "), 7, ", climbed from draw ");
        add(lines, name, chains[c].line());
    }
}

// Lines made only of words that have English, in the shapes that make the lexical stage and a
// query's memory work hardest (word_lines.h): each pattern drawn twice at 100 and at 300
// characters, and repeated from a motif at each; then, at 300, drawn and repeated from a motif
// and climbed, once toward the most calls of the lexical stage's two passes and once toward the
// most working memory of a query, as the translation in mode b counts them with the clock that
// calls move; a line stopped at the timeout counts as the most there can be. Such lines take the
// lexical stage to its bounds (小王 110 times) or a query past its memory limit (chains of 所 被
// 為 給 讓 before 的), and what each gives must still be English. The shapes of names, of
// numerals, decimals and rough counts and of dialogue also drawn at 1,000 and 4,000 characters,
// and their motifs climbed toward the lexical stage's calls repeated to 64 KB: a run of numerals
// is read again at each of its keys, and the host cuts such a line into pieces.
constexpr std::size_t word_line_rounds = 16;
constexpr std::size_t word_lengths[] = {100, 300};

// The shapes also drawn longer than 300 characters.
bool has_long_lines(std::string_view pattern) {
    for (std::string_view shape : {"names", "numerals", "decimals", "rough counts", "dialogue"}) {
        if (pattern.starts_with(shape)) return true;
    }
    return false;
}

void add_word_lines(std::vector<std::pair<std::string, std::string>>& lines, Opened& opened,
                    const Options& options, const std::set<std::string>& english) {
    static const std::vector<Pattern> patterns = word_patterns(TALMO_DICTIONARY_SOURCES, english);
    Draws draws(2027);
    struct Climb {
        PatternLine line;
        bool memory;  // toward the most memory, or the most calls of the lexical stage
    };
    std::vector<Climb> climbs;
    auto name_of = [](const PatternLine& line) {
        return line.pattern->name + (line.repeated ? ", repeated" : "");
    };
    for (const Pattern& pattern : patterns) {
        for (std::size_t length : word_lengths) {
            for (std::size_t k = 1; k <= 3; ++k) {
                PatternLine line{&pattern, length, k == 3, {}};
                line.fit(draws);
                add(lines,
                    name_of(line) + (k < 3 ? ", draw " + std::to_string(k) : "") + ", " +
                        std::to_string(length),
                    line.text());
            }
        }
        const bool long_lines = has_long_lines(pattern.name);
        for (std::size_t length : {1000, 4000}) {
            if (!long_lines) break;
            PatternLine line{&pattern, length, false, {}};
            line.fit(draws);
            add(lines, pattern.name + ", " + std::to_string(length), line.text());
        }
        for (bool repeated : {false, true}) {
            for (bool memory : {false, true}) {
                Climb& climb = climbs.emplace_back(Climb{{&pattern, 300, repeated, {}}, memory});
                climb.line.fit(draws);
            }
        }
    }
    auto scores_of = [&](const std::vector<Climb>& tried) {
        std::vector<std::string> texts;
        for (const Climb& climb : tried) texts.push_back(climb.line.text());
        const std::vector<Outcome> outcomes = on_call_clock(opened, texts, options);
        std::vector<std::uint64_t> scores;
        for (std::size_t c = 0; c < tried.size(); ++c)
            scores.push_back(outcomes[c].timed_out ? std::numeric_limits<std::uint64_t>::max()
                             : tried[c].memory     ? outcomes[c].memory
                                                   : outcomes[c].lexical_calls);
        return scores;
    };
    std::vector<std::uint64_t> most = scores_of(climbs);
    const std::vector<std::uint64_t> first = most;
    for (std::size_t round = 1; round <= word_line_rounds; ++round) {
        std::vector<Climb> changed = climbs;
        for (Climb& climb : changed) climb.line.change(draws);
        const std::vector<std::uint64_t> scores = scores_of(changed);
        for (std::size_t c = 0; c < climbs.size(); ++c) {
            if (scores[c] <= most[c]) continue;
            climbs[c] = changed[c];
            most[c] = scores[c];
        }
    }
    for (std::size_t c = 0; c < climbs.size(); ++c) {
        const Climb& climb = climbs[c];
        const std::string toward = climb.memory ? "memory" : "the lexical stage's calls";
        const std::string unit = climb.memory ? " bytes" : " calls";
        auto shown = [&](std::uint64_t score) {
            return score == std::numeric_limits<std::uint64_t>::max() ? std::string("the timeout")
                                                                      : std::to_string(score) + unit;
        };
        std::cerr << "talmo-hostile-lines: " << name_of(climb.line) << ", toward " << toward << ": "
                  << shown(first[c]) << ", climbed to " << shown(most[c]) << "\n";
        const std::string name = name_of(climb.line) + ", climbed toward " + toward;
        add(lines, name + ", 300", climb.line.text());
        const std::string& pattern = climb.line.pattern->name;
        if (climb.line.repeated && !climb.memory && has_long_lines(pattern)) {
            std::string repeated;
            for (const std::string piece = climb.line.text(); repeated.size() + piece.size() <= 65'535;)
                repeated += piece;
            add(lines, name + ", repeated to 64 KB", repeated);
        }
    }
}

// The relations inside which the line's calls were made, from a run of the profiler on it that
// is stopped after the seconds given: the relations that most calls were made inside, past those
// that every call was made inside, and the relations called most.
std::string profile_of(const Options& options, const std::string& line, char mode) {
    std::optional<talmo::testing::ScratchFolder> scratch;
    try {
        scratch.emplace("talmo-hostile");
    } catch (const std::system_error& e) {
        return std::string("no profile: ") + e.what();
    }
    const fs::path& folder = scratch->path();
    const std::string line_file = (folder / "line").string();
    const std::string profile_file = (folder / "profile").string();
    std::ofstream(line_file, std::ios::binary) << line;
    const pid_t pid = fork();
    if (pid < 0) return std::string("no profile: cannot start the profiler: ") + std::strerror(errno);
    if (pid == 0) {
        setenv("TALMO_PROFILE", profile_file.c_str(), 1);
        const auto seconds = static_cast<rlim_t>(std::ceil(options.profile_seconds));
        const rlimit cpu = {seconds, seconds + 2};
        setrlimit(RLIMIT_CPU, &cpu);
        const std::string mode_text(1, mode);
        execl(options.profiler.c_str(),
              options.profiler.c_str(),
              "--dictionary",
              options.dictionary.c_str(),
              "profile",
              mode_text.c_str(),
              line_file.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    bool stopped = false;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        if (elapsed.count() > wall_factor * options.profile_seconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFSIGNALED(status)) stopped = true;
    std::ifstream in(profile_file);
    std::string header;
    if (!std::getline(in, header)) return "no profile";
    struct Entry {
        std::string name;
        unsigned long long calls;
        double share;
    };
    std::vector<Entry> entries;
    for (std::string row; std::getline(in, row);) {
        std::istringstream fields(row);
        Entry e;
        std::getline(fields, e.name, '\t');
        fields >> e.calls >> e.share;
        entries.push_back(e);
    }
    std::ostringstream shown;
    shown << header << (stopped ? " (stopped)" : "") << "\n      inside:";
    std::size_t listed = 0;
    for (const Entry& e : entries) {
        if (e.share >= 0.999 || e.share < 0.05) continue;
        shown << " " << e.name << " " << static_cast<int>(e.share * 100 + 0.5) << "%";
        if (++listed == 10) break;
    }
    std::sort(
        entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.calls > b.calls; });
    shown << "\n      called most:";
    for (std::size_t i = 0; i < entries.size() && i < 4; ++i)
        shown << " " << entries[i].name << " " << entries[i].calls;
    return shown.str();
}

// A run of equal words of up to 300 characters ("run of 了, 150", or in a frame, "run of 了 in
// 請…吧。, 120"): its name without the length and the number of words.
struct Run {
    std::string name;
    std::size_t words = 0;
};

std::optional<Run> run_of_words(const std::string& name, const std::string& line) {
    const std::size_t comma = name.rfind(", ");
    if (!name.starts_with("run of ") || comma == std::string::npos || characters(line) > 300 ||
        name.find_first_not_of("0123456789", comma + 2) != std::string::npos)
        return std::nullopt;
    std::string piece = name.substr(7, comma - 7), frame;
    const std::size_t in = piece.rfind(" in ");
    if (in != std::string::npos && piece.find("…", in) != std::string::npos) {
        frame = piece.substr(in + 4);
        frame.erase(frame.find("…"), std::string_view("…").size());
        piece.resize(in);
    }
    const codepage::Big5Conversion word = codepage::utf8_to_big5(piece),
                                   around = codepage::utf8_to_big5(frame);
    if (!word.ok() || word.bytes.empty() || !around.ok()) return std::nullopt;
    return Run{name.substr(0, comma), (characters(line) - characters(around.bytes)) / characters(word.bytes)};
}

// Pairs whose longer run made fewer calls than this, some 50 ms of work, are not measured: at such
// lengths what every line costs, whatever its words, hides how the calls grow.
constexpr std::uint64_t min_growth_calls = 1'000'000;

// How the machine's calls grow over the runs of equal words: for each run and mode, the exponent e
// in N^e between each length and the longest shorter one of at most 4/5 its words. Calls are the
// same in every run of a line, where a processor time of a few milliseconds is mostly noise; mode b
// has the clock stopped, so that the budget does not cut its full analysis. A longer run stopped
// at the timeout gives a lower bound, from its calls by then. Prints the runs that grow faster than
// N^2, and writes every pair to the growth file; false, after saying so, when that file could not
// be written.
bool report_growth(const std::vector<std::optional<Run>>& runs, const std::vector<Outcome>& outcomes,
                   const Options& options) {
    // Each run's outcomes by mode, by number of words.
    std::map<std::pair<std::string, char>, std::map<std::size_t, const Outcome*>> grouped;
    for (const Outcome& o : outcomes)
        if (runs[o.line] && (o.stopped_clock || o.mode == '0'))
            grouped[{runs[o.line]->name, o.mode}].emplace(runs[o.line]->words, &o);
    std::ofstream table;
    if (!options.growth.empty()) table.open(options.growth);
    std::size_t pairs = 0, faster = 0;
    double largest = 0;
    std::string largest_of, listed;
    auto fixed = [](double value, int decimals) {
        std::ostringstream t;
        t.precision(decimals);
        t << std::fixed << value;
        return t.str();
    };
    for (const auto& [key, by_words] : grouped) {
        const auto& [name, mode] = key;
        std::string over;
        for (auto longer = by_words.begin(); longer != by_words.end(); ++longer) {
            auto shorter = by_words.upper_bound(longer->first * 4 / 5);
            if (shorter == by_words.begin()) continue;
            --shorter;
            const Outcome &from = *shorter->second, &to = *longer->second;
            if (from.timed_out || from.calls == 0 || to.calls < min_growth_calls) continue;
            const double exponent =
                std::log(static_cast<double>(to.calls) / static_cast<double>(from.calls)) /
                std::log(static_cast<double>(longer->first) / shorter->first);
            ++pairs;
            if (table.is_open())
                table << name << '\t' << mode << '\t' << shorter->first << '\t' << longer->first << '\t'
                      << from.calls << '\t' << to.calls << '\t' << from.cpu << '\t' << to.cpu << '\t'
                      << (to.timed_out ? "at least " : "") << fixed(exponent, 2) << '\n';
            if (exponent > largest) {
                largest = exponent;
                largest_of = name + ", mode " + mode;
            }
            if (exponent <= 2) continue;
            ++faster;
            over += std::string(over.empty() ? "" : ",") + " " + (to.timed_out ? "at least " : "") +
                    fixed(exponent, 2) + " from " + std::to_string(shorter->first) + " to " +
                    std::to_string(longer->first) + " words (" + fixed(from.cpu, 2) + " to " +
                    (to.timed_out ? "stopped at " : "") + fixed(to.cpu, 2) + " s)";
        }
        if (!over.empty()) listed += "  " + name + ", mode " + mode + ":" + over + "\n";
    }
    std::set<std::string> names;
    for (const auto& group : grouped) names.insert(group.first.first);
    std::cout << "growth in the machine's calls of " << names.size()
              << " runs of equal words (mode b with the clock stopped, mode 0): " << pairs
              << " pairs of lengths, the largest exponent " << fixed(largest, 2) << " (" << largest_of
              << "), " << faster << " over 2" << (listed.empty() ? "\n" : ":\n") << listed;
    return options.growth.empty() || written_out(table, options.growth);
}

// Whether two names reach the same file, as far as can be told before either is written.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code unknown;
    return a == b || fs::equivalent(a, b, unknown);
}

int run(const Options& options, const std::string& lines_path) {
    // The files written at the end replace what they name: neither may be the lines, which a run
    // could not be repeated without, nor the other file.
    for (const std::string* output : {&options.times, &options.growth}) {
        if (output->empty()) continue;
        const bool is_lines = same_file(*output, lines_path);
        if (is_lines ||
            (output == &options.growth && !options.times.empty() && same_file(*output, options.times))) {
            std::cerr << "talmo-hostile-lines: " << *output << " is "
                      << (is_lines ? "the file of the lines" : "given for both --times and --growth")
                      << ": nothing is run\n";
            return 2;
        }
    }
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(lines_path, std::ios::binary);
    if (!in) {
        std::cerr << "talmo-hostile-lines: cannot read " << lines_path << ": " << std::strerror(errno)
                  << "\n";
        return 2;
    }
    for (std::string row; std::getline(in, row);) {
        const std::size_t tab = row.find('\t');
        if (tab != std::string::npos) lines.emplace_back(row.substr(0, tab), row.substr(tab + 1));
    }
    // A run over no line would pass without having tried anything.
    if (in.bad() || lines.empty()) {
        std::cerr << "talmo-hostile-lines: " << lines_path
                  << (in.bad() ? ": cannot be read to its end\n"
                               : ": holds no line \"name <tab> sentence\"\n");
        return 2;
    }
    std::vector<std::optional<Run>> runs;
    // The runs of equal words and the drawn lines are translated with the clock stopped too.
    std::vector<bool> stopped_too;
    for (const auto& [name, line] : lines) {
        runs.push_back(run_of_words(name, line));
        stopped_too.push_back(runs.back().has_value() || name.starts_with("drawn: "));
    }
    Opened opened = open_engine(options.dictionary);
    const auto started = std::chrono::steady_clock::now();
    std::vector<Outcome> outcomes = time_lines(opened, lines, stopped_too, options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    auto time_of = [](const Outcome& o) {
        std::ostringstream t;
        t.precision(2);
        t << std::fixed;
        if (o.timed_out) {
            t << "stopped at " << o.cpu << " s (" << o.wall << " s of wall time)";
        } else {
            t << o.cpu << " s";
        }
        return t.str();
    };
    auto name_of = [&](const Outcome& o) {
        return lines[o.line].first + " (" + std::to_string(characters(lines[o.line].second)) + " characters)";
    };
    bool files_written = true;
    if (!options.times.empty()) {
        std::ofstream times(options.times);
        for (const Outcome& o : outcomes)
            times << lines[o.line].first << '\t' << characters(lines[o.line].second) << '\t'
                  << (o.stopped_clock ? 'B' : o.mode) << '\t'
                  << (o.timed_out ? "timeout"
                      : o.crashed ? "crash"
                                  : "ended")
                  << '\t' << o.cpu << '\t' << o.wall << '\t' << o.queries << '\t' << o.memory_full << '\t'
                  << o.boxes << '\n';
        files_written = written_out(times, options.times);
    }
    // The lines that hold a word with English, which a translation that ends must give English for.
    const DictionaryWords words = dictionary_words(options.dictionary + "/cedict.ext");
    std::vector<bool> owed_english;
    for (const auto& [name, line] : lines) owed_english.push_back(holds_words_with_english(line, words));
    int failures = 0;
    std::size_t over_target = 0, stack_full = 0, timeouts = 0, bounded = 0, over_memory = 0, cut = 0,
                no_english = 0, over_limit = 0;
    const std::size_t memory_limit = opened.engine->machine().limits().memory, limit_mb = memory_limit >> 20;
    // The slowest line of each mode, and of mode b with the clock stopped.
    std::map<std::string, const Outcome*> slowest_of;
    for (const Outcome& o : outcomes) {
        if (o.crashed || o.boxes.find(' ') != o.boxes.rfind(' ')) {
            ++failures;
            std::cout << "FAILED, mode " << o.mode << (o.stopped_clock ? " with the clock stopped" : "")
                      << ": " << name_of(o)
                      << (o.crashed ? ": the process died" : ": more than one error box: " + o.boxes) << "\n";
        }
        const std::string mode = std::string(1, o.mode) + (o.stopped_clock ? " with the clock stopped" : "");
        if (slowest_of[mode] == nullptr || slowest_of[mode]->cpu < o.cpu) slowest_of[mode] = &o;
        if (o.memory_full > 0) {
            ++cut;
            std::cout << "error 1001 in " << o.memory_full << " of " << o.queries << " queries, mode " << mode
                      << ": " << name_of(o) << "\n";
        }
        if (!o.timed_out && !o.crashed && !o.english && owed_english[o.line]) {
            ++no_english;
            std::cout << "FAILED, mode " << mode << ": " << name_of(o)
                      << ": no English, though the line holds words with English\n";
        }
        if (o.stopped_clock) continue;
        const std::size_t length = characters(lines[o.line].second);
        const double limit = o.mode == 'b' ? 5.0 : 1.0;
        const double timeout = o.mode == 'b' ? options.timeout_b : options.timeout_0;
        const bool slow = o.cpu > limit || (o.timed_out && timeout >= limit);
        timeouts += o.timed_out;
        if (o.boxes.find("1010") != std::string::npos) {
            ++stack_full;
            if (length <= 300) std::cout << "error 1010, mode " << o.mode << ": " << name_of(o) << "\n";
        }
        if (!o.bound_passes.empty() && o.bound_passes != "-") {
            ++bounded;
            std::cout << "bound on work reached in pass " << o.bound_passes << ", mode " << o.mode
                      << (o.stopped_clock ? " with the clock stopped" : "") << ": " << name_of(o) << "\n";
        }
        if (o.memory > memory_limit) {
            ++over_limit;
            std::cout << "over the " << limit_mb << " MB limit in one query in mode " << o.mode << ": "
                      << name_of(o) << ", " << (o.memory >> 20) << " MB\n";
        }
        if (length <= 300 && o.resident_mb >= 256) {
            ++over_memory;
            std::cout << "over 256 MB resident in mode " << o.mode << ": " << name_of(o) << ", "
                      << o.resident_mb << " MB\n";
        }
        if (length <= 300 && slow) {
            ++over_target;
            std::cout << "over " << limit << " s in mode " << o.mode << ": " << name_of(o) << ", "
                      << time_of(o) << "\n";
        }
    }
    std::cout.precision(1);
    std::cout << std::fixed << lines.size() << " lines in modes b and 0 in " << took.count() << " s, "
              << options.jobs << " at a time: " << over_target
              << " of up to 300 characters over 5 s in mode b or 1 s in mode 0, " << timeouts
              << " stopped at the timeout (" << options.timeout_b << " s in mode b, " << options.timeout_0
              << " s in mode 0), " << stack_full << " with error 1010, " << bounded
              << " reaching the bound on work, " << cut << " with a query ending in error 1001, "
              << over_memory << " of up to 300 characters over 256 MB, " << over_limit << " over the "
              << limit_mb << " MB limit in one query, " << failures
              << " failed: crashed or showed more than one error box, and " << no_english
              << " without English of a line that holds words with English\n";
    std::cout.precision(2);
    for (const auto& [mode, o] : slowest_of)
        std::cout << "slowest in mode " << mode << ": " << time_of(*o) << ", " << name_of(*o) << "\n";

    std::vector<const Outcome*> slowest;
    for (const Outcome& o : outcomes)
        if (!o.stopped_clock) slowest.push_back(&o);
    auto key = [](const Outcome* o) { return o->timed_out ? 1e9 + o->cpu : o->cpu; };
    std::stable_sort(
        slowest.begin(), slowest.end(), [&](const Outcome* a, const Outcome* b) { return key(a) > key(b); });
    std::cout << "the " << options.top << " slowest:\n";
    for (std::size_t i = 0; i < slowest.size() && i < options.top; ++i) {
        const Outcome& o = *slowest[i];
        std::cout << "  " << time_of(o) << ", mode " << o.mode << ": " << name_of(o) << "\n";
        if (!options.profiler.empty())
            std::cout << "      " << profile_of(options, lines[o.line].second, o.mode) << "\n";
    }
    files_written = report_growth(runs, outcomes, options) && files_written;
    if (!files_written) return 2;
    return failures == 0 && no_english == 0 ? 0 : 1;
}

int profile(const Options& options, char mode, const std::string& line_path) {
    std::ifstream in(line_path, std::ios::binary);
    std::ostringstream line;
    if (!in) {
        std::cerr << "talmo-hostile-lines: cannot read " << line_path << ": " << std::strerror(errno) << "\n";
        return 2;
    }
    line << in.rdbuf();
    Opened opened = open_engine(options.dictionary);
    opened.host->stopped_clock = mode == 'B';
    opened.engine->translate(line.str().c_str(), 100'000, 1, mode == 'B' ? 'b' : mode);
    return 0;
}

constexpr const char* usage_text =
    "usage: talmo-hostile-lines [--dictionary DIR] generate [--jobs N] [--only-words] | fuzz-dictionary | "
    "run [--jobs N] [--timeout-b S] [--timeout-0 S] [--profiler PROGRAM] [--profile-seconds S] "
    "[--top N] [--times FILE] [--growth FILE] LINES | profile MODE LINE-FILE\n"
    "  generate         prints the lines, one a case: its name, a tab and the sentence in BIG5;\n"
    "                   climbs the chains of nouns and the lines of words with English in N\n"
    "                   processes at a time; with --only-words, only the lines of words with English\n"
    "  fuzz-dictionary  prints the words that rule heads name, as a dictionary for libFuzzer\n"
    "  run              translates each line of LINES in modes b and 0, each in a process of its\n"
    "                   own stopped at its timeout, and reports the slowest and the growth of the\n"
    "                   calls over the runs of equal words; fails where a line crashed the process\n"
    "                   or got no English though it holds words with English\n"
    "  profile          translates the one line of LINE-FILE for the profiler\n";

int usage() {
    std::cerr << usage_text;
    return 2;
}

}  // namespace
}  // namespace talmo::hostile

int main(int argc, char** argv) {
    using namespace talmo::hostile;
    if (talmo::help::asked(argc, argv)) {
        return talmo::help::show(
            "talmo-hostile-lines",
            "talmo-hostile-lines makes lines that no user means from the grammar's own words (runs of\n"
            "particles, function words and marks, nested quotes, very long lines) and times each one's\n"
            "translation in a process of its own.",
            usage_text);
    }
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t at = 0;
    auto value = [&]() -> std::string {
        if (at + 1 >= args.size()) std::exit(usage());
        at += 2;
        return args[at - 1];
    };
    // A count, at least the least given, or seconds above 0; anything else ends with the usage.
    auto count = [&](const std::string& option, unsigned long least) {
        const std::string text = value();
        unsigned long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && number >= least) return number;
        std::cerr << "talmo-hostile-lines: " << option << " takes a whole number of at least " << least
                  << ", not \"" << text << "\"\n";
        std::exit(usage());
    };
    auto seconds = [&](const std::string& option) {
        const std::string text = value();
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(number) && number > 0)
            return number;
        std::cerr << "talmo-hostile-lines: " << option << " takes seconds above 0, not \"" << text << "\"\n";
        std::exit(usage());
    };
    // What went to standard output, which make sends to a file, must all be there.
    auto output_status = [] {
        std::cout.flush();
        if (std::cout) return 0;
        std::cerr << "talmo-hostile-lines: cannot write to standard output\n";
        return 2;
    };
    if (at + 1 < args.size() && args[at] == "--dictionary") options.dictionary = value();
    if (at >= args.size()) return usage();
    const std::string command = args[at++];
    if (command == "generate" || command == "fuzz-dictionary") {
        bool only_words = false;
        while (command == "generate" && at < args.size()) {
            if (args[at] == "--jobs") {
                options.jobs = static_cast<unsigned>(count("--jobs", 1));
            } else if (args[at] == "--only-words" && !only_words) {
                only_words = true;
                ++at;
            } else {
                return usage();
            }
        }
        if (at != args.size()) return usage();
        Opened opened = open_engine(options.dictionary);
        if (command == "generate") {
            std::vector<std::pair<std::string, std::string>> lines;
            if (!only_words) {
                lines = hostile_lines(opened.engine->machine());
                add_noun_chains(lines, opened, options);
            }
            add_word_lines(
                lines, opened, options, dictionary_words(options.dictionary + "/cedict.ext").english);
            for (const auto& [name, line] : lines) std::cout << name << '\t' << line << '\n';
            return output_status();
        }
        for (const std::string& word : talmo::head_words(opened.engine->machine())) {
            if (word.empty()) continue;
            std::cout << '"';
            for (unsigned char b : word) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
                std::cout << escaped;
            }
            std::cout << "\"\n";
        }
        return output_status();
    }
    if (command == "profile") {
        if (at + 2 != args.size() || args[at].size() != 1) return usage();
        return profile(options, args[at][0], args[at + 1]);
    }
    if (command != "run") return usage();
    while (at + 1 < args.size()) {
        const std::string option = args[at];
        if (option == "--jobs") {
            options.jobs = static_cast<unsigned>(count(option, 1));
        } else if (option == "--timeout-b") {
            options.timeout_b = seconds(option);
        } else if (option == "--timeout-0") {
            options.timeout_0 = seconds(option);
        } else if (option == "--profiler") {
            options.profiler = value();
        } else if (option == "--profile-seconds") {
            options.profile_seconds = seconds(option);
        } else if (option == "--top") {
            options.top = count(option, 0);
        } else if (option == "--times") {
            options.times = value();
        } else if (option == "--growth") {
            options.growth = value();
        } else {
            return usage();
        }
    }
    if (at + 1 != args.size()) return usage();
    return run(options, args[at]);
}
