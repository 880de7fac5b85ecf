// The limits of a query through the whole engine and the starter dictionary: the memory a query
// may grow the library to, the bound on the work of each pass of the parser, the lexical stage
// and generation, and a translation
// begun again where passing over repeated answers could not stay exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/api/context.h"
#include "engine/api/engine.h"
#include "engine/machine/machine.h"
#include "tests/support/test_host.h"
#include "tools/common/codepage.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo/host_text.h"

namespace talmo::testing {
namespace {

struct Opened {
    TestHost* host;
    std::unique_ptr<Engine> engine;
};

Opened open_engine(Limits limits = {}) {
    auto owned = std::make_unique<TestHost>();
    TestHost* host = owned.get();
    auto engine = std::make_unique<Engine>(std::move(owned), limits);
    EXPECT_EQ(engine->open_dictionaries(OpenVariant::main_only, TALMO_DICTIONARY_DIR), 1);
    return {host, std::move(engine)};
}

// The English as a host gets it: mark, translate, copy, release. The test clock stands still,
// so that no budget is ever spent.
std::string english(Engine& engine, std::string_view utf8, char mode = 'a') {
    const codepage::Big5Conversion big5 = codepage::utf8_to_big5(utf8);
    EXPECT_TRUE(big5.ok()) << utf8;
    const std::uint32_t mark = engine.mark();
    std::string result = codepage::big5_to_utf8(engine.translate(big5.bytes.c_str(), 4096, 1, mode));
    engine.release(mark);
    return result;
}

std::string repeated(std::string_view piece, int times) {
    std::string line;
    for (int i = 0; i < times; ++i) line += piece;
    return line;
}

constexpr std::string_view everyday[] = {"我們今天去公園.", "這本書很有意思.", "你喜歡喝茶嗎?"};

// A pass that reaches the memory limit ends there, as one that reaches its bound on work does,
// and gives its room back: a simpler pass gives the English, with no error, the same however
// often the line is translated. A limit that even the simplest pass cannot keep to ends the
// query with error 1001 and the empty text; the next queries give what a fresh engine gives, and
// the library holds no more than then.
TEST(Limits, APassPastTheMemoryLimitEndsAndASimplerPassGivesTheEnglish) {
    const std::string long_line = repeated("我們今天去公園,他們明天來學校,", 20) + "好.";
    Opened fresh = open_engine();
    const std::string first = english(*fresh.engine, everyday[0]);
    const std::size_t held = fresh.engine->machine().memory_in_use();
    const std::size_t limit = held + (std::size_t{1} << 20);
    const std::string whole = english(*fresh.engine, long_line);
    EXPECT_FALSE(whole.empty());
    ASSERT_GT(fresh.engine->machine().peak_memory(), limit);
    EXPECT_EQ(fresh.engine->machine().passes_ended_by_memory(), 0u);

    Opened small = open_engine({Limits::default_full_pass_calls, Limits::default_later_pass_calls, limit});
    Machine& machine = small.engine->machine();
    EXPECT_EQ(english(*small.engine, everyday[0]), first);
    const std::string simpler = english(*small.engine, long_line);
    EXPECT_FALSE(simpler.empty());
    EXPECT_TRUE(small.host->boxes.empty());
    EXPECT_GE(machine.passes_ended_by_memory(), 1u);
    // The full analysis ended, and a later pass made calls.
    std::uint64_t later_calls = 0;
    for (std::uint32_t pass = 2; pass < Machine::pass_count; ++pass)
        later_calls += machine.pass_calls()[pass];
    EXPECT_GT(later_calls, 0u);
    EXPECT_EQ(english(*small.engine, long_line), simpler);
    EXPECT_EQ(
        english(
            *open_engine({Limits::default_full_pass_calls, Limits::default_later_pass_calls, limit}).engine,
            long_line),
        simpler);

    Opened tiny = open_engine();
    tiny.engine->machine().set_limits(
        {Limits::default_full_pass_calls, Limits::default_later_pass_calls, held / 2});
    EXPECT_EQ(english(*tiny.engine, long_line), "");
    ASSERT_EQ(tiny.host->boxes.size(), 1u);
    EXPECT_EQ(tiny.host->boxes[0], "Error|Error : Talmo\nError: 1001 (working memory is full)");
    tiny.engine->machine().set_limits({});
    EXPECT_LE(tiny.engine->machine().memory_in_use(), held);
    for (std::string_view sentence : everyday) {
        EXPECT_EQ(english(*tiny.engine, sentence), english(*fresh.engine, sentence)) << sentence;
    }
    EXPECT_EQ(tiny.host->boxes.size(), 1u);
}

// The memory counted never passes the limit, whatever the limit and the line: it is counted every
// 1024 calls and every 1024 facts added, and the memory of calls and the fact store's pools ask
// for each room before they take it. A vector that grows holds its old room and its new one at
// once, and a growth counted only once it was held (the keys of the remembered calls doubling from
// a few megabytes) put the figure past the limit before the pass ended. What grows between two
// counts (working memory, the stacks, the facts' argument data) is counted at the next, so the
// memory held may pass the counted figure until then, by under a megabyte on such lines. Each
// line reaches its limit in the full analysis, and a simpler pass gives the English.
TEST(Limits, NoQueryHoldsMoreThanTheMemoryLimit) {
    const std::string chain = repeated("所說的被給的為讓人給他所被", 8) + ".";
    const std::string longer_chain = repeated("被看的所買的給我讓他為", 10) + ".";
    const std::string longest_chain = repeated("被看的所買的給我讓他為", 12) + ".";
    const struct {
        const std::string& line;
        std::size_t more;  // the limit, above what a short sentence holds
    } cases[] = {{chain, std::size_t{1} << 20},
                 {longer_chain, std::size_t{1} << 20},
                 {longer_chain, std::size_t{3} << 20},
                 {longest_chain, std::size_t{12} << 20}};
    Opened fresh = open_engine();
    english(*fresh.engine, everyday[0]);
    const std::size_t held = fresh.engine->machine().memory_in_use();
    for (const auto& c : cases) {
        const std::size_t limit = held + c.more;
        Opened small =
            open_engine({Limits::default_full_pass_calls, Limits::default_later_pass_calls, limit});
        Machine& machine = small.engine->machine();
        EXPECT_FALSE(english(*small.engine, c.line).empty()) << c.line << " " << c.more;
        EXPECT_TRUE(small.host->boxes.empty()) << c.line << " " << c.more;
        EXPECT_GE(machine.passes_ended_by_memory(), 1u) << c.line << " " << c.more;
        EXPECT_LE(machine.peak_memory(), limit) << c.line << " " << c.more;
    }
}

// Working memory, a region of its own, can fill before the limit does: a run of one pronoun
// builds answers there faster than it grows anything the limit counts. The full analysis then
// ends as at the limit, and phrase by phrase reads the line.
TEST(Limits, APassThatFillsWorkingMemoryEndsAndASimplerPassGivesTheEnglish) {
    Opened opened = open_engine();
    const std::string line = repeated("我", 300) + ".";
    const std::string whole = english(*opened.engine, line);
    EXPECT_EQ(whole.substr(0, 6), "I, I, ");
    EXPECT_TRUE(opened.host->boxes.empty());
    EXPECT_GE(opened.engine->machine().passes_ended_by_memory(), 1u);
    EXPECT_EQ(english(*opened.engine, everyday[0]), english(*open_engine().engine, everyday[0]));
}

// A query that grew past the usual room gives it back when it ends: the library then holds no
// more than after a short sentence in a fresh engine, beside the facts of the query, which the
// next one drops; that sentence gets its English and holds what it holds in the fresh engine.
TEST(Limits, ALargeQueryGivesBackItsRoomWhenItEnds) {
    const std::string long_line = repeated("我們今天去公園,他們明天來學校,", 20) + "好.";
    Opened fresh = open_engine();
    Machine& usual_machine = fresh.engine->machine();
    const std::string first = english(*fresh.engine, everyday[0]);
    const std::size_t usual = usual_machine.memory_in_use();
    const std::size_t usual_facts = usual_machine.facts().bytes_in_use();
    Limits limits;
    limits.usual_room = usual + (std::size_t{1} << 20);
    Opened large = open_engine(limits);
    Machine& machine = large.engine->machine();
    EXPECT_EQ(english(*large.engine, everyday[0]), first);
    EXPECT_EQ(machine.memory_in_use(), usual);
    EXPECT_FALSE(english(*large.engine, long_line).empty());
    EXPECT_GT(machine.peak_memory(), limits.usual_room);
    EXPECT_LE(machine.memory_in_use() - machine.facts().bytes_in_use(), usual - usual_facts);
    EXPECT_EQ(english(*large.engine, everyday[1]), english(*fresh.engine, everyday[1]));
    EXPECT_EQ(machine.memory_in_use(), usual_machine.memory_in_use());
}

// A sentence holds what it holds in a fresh engine, whatever the engine translated before it: a
// long line's remembered calls and facts leave no room behind that the sentence's memory figure
// would count, so that whether a line near the limit fits does not depend on the lines before.
TEST(Limits, ASentenceAfterALongLineHoldsWhatItHoldsInAFreshEngine) {
    const std::string long_line = repeated("我們今天去公園,他們明天來學校,", 8) + "好.";
    struct Held {
        std::size_t peak, at_end;
        std::uint64_t calls;
    };
    auto held_by = [](Engine& engine, std::string_view sentence) {
        Machine& machine = engine.machine();
        const std::uint64_t calls = machine.calls();
        EXPECT_FALSE(english(engine, sentence).empty()) << sentence;
        return Held{machine.peak_memory(), machine.memory_in_use(), machine.calls() - calls};
    };
    for (std::string_view sentence : everyday) {
        Opened fresh = open_engine();
        Opened after = open_engine();
        const Held alone = held_by(*fresh.engine, sentence);
        held_by(*after.engine, long_line);
        const Held second = held_by(*after.engine, sentence);
        EXPECT_GT(alone.peak, 0u) << sentence;
        EXPECT_EQ(second.peak, alone.peak) << sentence;
        EXPECT_EQ(second.at_end, alone.at_end) << sentence;
        EXPECT_EQ(second.calls, alone.calls) << sentence;
    }
}

// Each number takes the idioms of every number with its own put in. A hundred of 1個 (200
// characters) hold some 4 MB of working memory at most. Were each of the 158 idioms of 1 to copy
// the front of the list again, some 180 KB a number, 60 of them would fill working memory's 10 MB
// and the line would get no English.
TEST(Limits, ARunOfNumbersKeepsOneListOfIdiomsForEachNumber) {
    Opened opened = open_engine();
    EXPECT_FALSE(english(*opened.engine, repeated("1個", 100), '0').empty());
    EXPECT_TRUE(opened.host->boxes.empty());
    EXPECT_LT(opened.engine->machine().peak_memory(), std::size_t{6} << 20);
}

// 大's entry is some 72 KB as a term, and a run of 大 reads it at every other character. A read
// while an earlier read's term still lies whole in working memory gives that term and takes no
// room, so 300 of them get their English within a small part of working memory. Were each read
// to take the room of a copy, some 250 would fill its 10 MB and the line would get no English.
TEST(Limits, ARunOfAWordWithALargeEntryReadsItWithoutFillingWorkingMemory) {
    Opened opened = open_engine();
    EXPECT_FALSE(english(*opened.engine, repeated("大", 300), '0').empty());
    EXPECT_TRUE(opened.host->boxes.empty());
    EXPECT_LT(opened.engine->machine().peak_memory(), std::size_t{2} << 20);
}

// Whether a read gives an earlier term again depends on how the top has moved alone: terms
// copied and terms built afresh take the same room at the same reads. A read again takes none and
// gives the same term; once the top has gone below the term's end, the next read takes the room
// again; a term still whole under what was built on top of it is given again.
TEST(Limits, AnEntryReadAgainTakesTheSameRoomWhetherItsTermsAreCopiedOrBuiltAfresh) {
    Opened opened = open_engine();
    Machine& machine = opened.engine->machine();
    WorkingMemory& memory = machine.memory();
    TermFiles files;
    files.open(Selector::dba, file_path_join(TALMO_DICTIONARY_DIR, "cedict.ext"));
    files.begin_read(Selector::dba);
    const std::int32_t index = files.index_open(Selector::dba, files.index_names(Selector::dba).front());
    const std::optional<std::int32_t> ref =
        files.key_search(Selector::dba, index, codepage::utf8_to_big5("大").bytes);
    ASSERT_TRUE(ref.has_value());
    const std::uint32_t mark = memory.top();
    auto rooms = [&](bool copy) {
        memory.set_top(mark);
        EntryReads reads;
        std::vector<std::uint32_t> taken;
        auto read = [&] {
            const std::uint32_t before = memory.top();
            const Value term = reads.read(machine, files, Selector::dba, *ref, copy);
            taken.push_back(memory.top() - before);
            return term;
        };
        const Value first = read();
        EXPECT_EQ(read(), first);
        memory.set_top(memory.top() - 4);
        read();
        memory.new_text("on top");
        const Value under = read();
        EXPECT_EQ(read(), under);
        memory.set_top(mark);
        return taken;
    };
    const std::vector<std::uint32_t> copied = rooms(true);
    ASSERT_EQ(copied.size(), 5u);
    EXPECT_GT(copied[0], 50'000u);
    EXPECT_EQ(copied, (std::vector<std::uint32_t>{copied[0], 0, copied[0], 0, 0}));
    EXPECT_EQ(rooms(false), copied);
}

// In 我們要等多久, a call given again without the repeats of its answers is followed by a fact,
// and a repeat it lacks would have come after: the sentence is translated again with every answer
// given, to the English of an engine that gives every answer from the start. The next sentence
// passes over repeats again, and is begun again too.
TEST(Limits, ATranslationBegunAgainWithEveryAnswerGivesTheEnglishOfEveryAnswer) {
    constexpr std::string_view question = "我們要等多久?";
    Opened passing = open_engine();
    const std::string begun_again = english(*passing.engine, question);
    EXPECT_FALSE(begun_again.empty());
    EXPECT_EQ(english(*passing.engine, question), begun_again);
    if (!reference_build) {
        EXPECT_EQ(passing.engine->runs_with_every_answer(), 2u);
    }
    ASSERT_EQ(setenv("TALMO_EVERY_ANSWER", "1", 1), 0);
    Opened every = open_engine();
    unsetenv("TALMO_EVERY_ANSWER");
    EXPECT_EQ(english(*every.engine, question), begun_again);
    EXPECT_EQ(every.engine->runs_with_every_answer(), 0u);
    EXPECT_TRUE(passing.host->boxes.empty());
}

// With a bound that the full analysis and the phrase-by-phrase analysis reach, and the reading
// of each word in turn does not, that reading gives the English, in every mode; nothing reaches
// the usual bound.
TEST(Limits, WhereEveryOtherPassReachesTheBoundTheWordsAreReadOneByOne) {
    Opened usual = open_engine();
    const std::string_view sentence = "我們今天去公園.";
    EXPECT_FALSE(english(*usual.engine, sentence).empty());
    EXPECT_FALSE(usual.engine->machine().work_limit_reached());
    const std::uint64_t full = usual.engine->machine().pass_calls()[1];
    english(*usual.engine, sentence, '0');
    const std::uint64_t phrases = usual.engine->machine().pass_calls()[3];
    ASSERT_GT(phrases, 0u);

    const std::uint64_t bound = std::min(full, phrases) / 8;
    Opened bounded = open_engine({bound, bound, Limits::default_memory});
    const std::string words = english(*bounded.engine, sentence);
    const Machine& machine = bounded.engine->machine();
    EXPECT_TRUE(machine.work_limit_reached());
    EXPECT_GE(machine.pass_calls()[1], bound);
    EXPECT_GE(machine.pass_calls()[3], bound);
    EXPECT_GT(machine.pass_calls()[4], 0u);
    EXPECT_LT(machine.pass_calls()[4], bound);
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(english(*bounded.engine, sentence, '0'), words);
    EXPECT_EQ(english(*bounded.engine, sentence, 'b'), words);
    EXPECT_TRUE(bounded.host->boxes.empty());
}

// A line on which pass `pass` counts more work than all the calls of its query: with that pass
// bounded at those calls it reaches the bound, though its own calls are fewer, and the pass after
// it gives the English.
void expect_bound_reached_before_its_calls(const std::string& line, char mode, int pass) {
    Opened usual = open_engine();
    const Machine& machine = usual.engine->machine();
    const std::uint64_t before = machine.calls();
    EXPECT_FALSE(english(*usual.engine, line, mode).empty());
    const std::uint64_t calls = machine.calls() - before;
    EXPECT_FALSE(machine.work_limit_reached());
    ASSERT_GT(machine.pass_calls()[pass], calls);

    const bool full = pass == 1;
    Opened bounded = open_engine({full ? calls : Limits::default_full_pass_calls,
                                  full ? Limits::default_later_pass_calls : calls,
                                  Limits::default_memory});
    const Machine& ended = bounded.engine->machine();
    const std::string words = english(*bounded.engine, line, mode);
    EXPECT_TRUE(ended.work_limit_reached());
    EXPECT_GE(ended.pass_calls()[pass], calls);
    EXPECT_GT(ended.pass_calls()[full ? 3 : 4], 0u);
    EXPECT_FALSE(words.empty());
    EXPECT_TRUE(bounded.host->boxes.empty());
}

// A quotation after a verb is read phrase by phrase for each reading that may give its head noun,
// and a run of brackets inside it gives a reading for each way of reading its words. The calls
// that give those readings again give, each time, the lists of the items of the rest of the line,
// and what they give counts against the bound of the full analysis.
TEST(Limits, ListsGivenAgainCountAgainstTheBoundOnWork) {
    expect_bound_reached_before_its_calls("他 說 \" " + repeated("H ( ", 14) + "D \" u", 'a', 1);
}

// In a run of 未 inside a short question, each call of the phrase-by-phrase analysis walks the
// words left: it numbers them again for its key, joins them to what went before and reads their
// facts one by one. Those walks count against the bound, so that its time does not grow with the
// line, and once that pass reaches it the words are read one by one.
TEST(Limits, WalksOverTheWordsLeftCountAgainstTheBoundOnWork) {
    expect_bound_reached_before_its_calls("你" + repeated("未", 13) + "去嗎?", '0', 3);
}

// Every word between brackets has readings of its own, and the bracketed words are read phrase
// by phrase, so their readings double with each word; where what follows the brackets fails, the
// full analysis must not try each of them. A run of open brackets before one close puts all the
// words in one bracket: twice the run takes less than twice the work, where trying each of its
// readings would take some eight times as much.
TEST(Limits, TheWorkOfABracketGrowsWithItsWordsNotWithTheirReadings) {
    std::uint64_t calls[2] = {};
    const int runs[2] = {6, 12};
    for (int i = 0; i < 2; ++i) {
        Opened opened = open_engine();
        const std::string words = english(*opened.engine, repeated("H ( ", runs[i]) + "D ) u");
        EXPECT_FALSE(words.empty());
        EXPECT_FALSE(opened.engine->machine().work_limit_reached());
        calls[i] = opened.engine->machine().pass_calls()[1];
    }
    EXPECT_GT(calls[0], 0u);
    EXPECT_LT(calls[1], 2 * calls[0]) << calls[0] << " then " << calls[1];
}

// The calls that the pass makes on the line in a fresh engine, where nothing reaches a bound.
std::uint64_t calls_of_pass(const std::string& line, Pass pass) {
    Opened usual = open_engine();
    EXPECT_FALSE(english(*usual.engine, line, '0').empty());
    EXPECT_FALSE(usual.engine->machine().work_limit_reached());
    const std::uint64_t calls = usual.engine->machine().pass_calls()[pass];
    EXPECT_GT(calls, 0u);
    return calls;
}

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Limits whose lexical and generation bounds are fixed, at these calls.
Limits fixed_stage_bounds(std::uint64_t lexical, std::uint64_t generation) {
    Limits limits;
    limits.lexical_calls = lexical;
    limits.lexical_calls_per_byte = 0;
    limits.generation_calls = generation;
    limits.generation_calls_per_word = 0;
    return limits;
}

// A lexical stage at its bound reads each dictionary word by itself, 明天 "tomorrow" and 公園
// "park" as words, not as their characters, a numeral a word, where the usual reading joins
// 九五九五 into one number, and a quotation mark a word; a generation at its bound
// leaves the line to the English of each word by itself, which reads the words again. Either way,
// and both at once, the line gets English, all of it English, and no reading is done twice the
// usual way: the lexical stage, read again for each word by itself, reads each dictionary word
// by itself.
// The bound is four fifths of the usual reading's calls, so the line is long: a numeral read by
// itself walks the idioms that numbers share, and the reading word by word must cost less than that
// (some two thirds of the usual reading here).
TEST(Limits, AStageAtItsBoundLeavesTheLineTheEnglishOfItsWords) {
    const struct {
        std::string_view line, keys_alone, word;
    } lines[] = {{"我有九五九五塊錢,他們明天來學校,我們今天去公園看花,你喜歡喝茶嗎,他每天早上六點起床,"
                  "這是我昨天買的書.",
                  "9 5 9 5",
                  "tomorrow"},
                 {"我說'我們今天去公園'.", "'", "park"}};
    const struct { bool lexical, generation; } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [line, keys_alone, word] : lines) {
        const std::uint64_t lexical = calls_of_pass(std::string(line), lexical_pass) * 4 / 5;
        const std::uint64_t generation = calls_of_pass(std::string(line), generation_pass) / 2;
        for (const auto& bounded : cases) {
            Opened opened = open_engine(
                fixed_stage_bounds(bounded.lexical ? lexical : Limits::default_lexical_calls,
                                   bounded.generation ? generation : Limits::default_generation_calls));
            const Machine& machine = opened.engine->machine();
            for (char mode : {'0', 'b'}) {
                const std::string words = english(*opened.engine, line, mode);
                const std::string where = std::string(1, mode) + (bounded.lexical ? " lexical" : "") +
                                          (bounded.generation ? " generation" : "") + ": " + words;
                EXPECT_EQ(machine.pass_ended(lexical_pass), bounded.lexical) << where;
                EXPECT_EQ(machine.pass_ended(generation_pass), bounded.generation) << where;
                EXPECT_FALSE(machine.pass_ended(simplest_keys_pass)) << where;
                EXPECT_FALSE(words.empty()) << where;
                EXPECT_TRUE(is_ascii(words)) << where;
                if (bounded.lexical) {
                    EXPECT_LT(machine.pass_calls()[lexical_pass], 2 * lexical) << where;
                    EXPECT_NE(words.find(keys_alone), std::string::npos) << where;
                    EXPECT_NE(words.find(word), std::string::npos) << where;
                }
            }
            EXPECT_TRUE(opened.host->boxes.empty());
        }
    }
}

// A query that a bound on work ended shows error 1001, as one that filled working memory does, with
// words of its own.
constexpr std::string_view past_work_bound_box =
    "Error|Error : Talmo\nError: 1001 (even the simplest reading of the sentence is past its bound on work)";

// The English as the talmo host gets it: a sentence that ends with error 1001 is translated in
// pieces.
host::Pieces english_in_pieces(Opened& opened, std::string_view utf8, char mode = '0') {
    return host::translate_in_pieces(codepage::utf8_to_big5(utf8).bytes, [&](const std::string& piece) {
        const std::size_t shown = opened.host->boxes.size();
        const std::uint32_t mark = opened.engine->mark();
        host::Attempt attempt{codepage::big5_to_utf8(opened.engine->translate(piece.c_str(), 4096, 1, mode))};
        opened.engine->release(mark);
        if (opened.host->boxes.size() > shown)
            attempt.limit =
                opened.host->boxes.back() == past_work_bound_box ? host::Limit::work : host::Limit::memory;
        return attempt;
    });
}

// Where even the last reading of a line reaches its bound, the query ends with error 1001, as one
// that fills working memory does, and the host translates the line in pieces, each of which fits:
// each dictionary word by itself past its bound, and the words one by one, whose reading again
// would make the same calls. Each bound is set between what the whole line and what either half
// of it needs.
TEST(Limits, ALineThatNoReadingHoldsEndsWithErrorAndIsTranslatedInPieces) {
    const std::string half = "我們今天去公園";
    const std::string line = half + "," + half + ".";
    const std::uint64_t lexical = calls_of_pass(line, lexical_pass);
    Opened keys = open_engine(fixed_stage_bounds(lexical * 3 / 4, Limits::default_generation_calls));
    EXPECT_FALSE(english(*keys.engine, line, '0').empty());
    const std::uint64_t key_by_key = keys.engine->machine().pass_calls()[simplest_keys_pass];
    ASSERT_GT(key_by_key, 0u);
    ASSERT_LT(key_by_key, lexical);
    Limits few_calls;
    few_calls.full_pass_calls = few_calls.later_pass_calls = calls_of_pass(line, phrase_pass) / 8;
    Opened one_by_one = open_engine(few_calls);
    EXPECT_FALSE(english(*one_by_one.engine, line, '0').empty());
    const std::uint64_t words = one_by_one.engine->machine().pass_calls()[word_pass];
    ASSERT_GT(words, 0u);

    Limits by_key = fixed_stage_bounds(key_by_key * 3 / 4, Limits::default_generation_calls);
    Limits by_word = fixed_stage_bounds(Limits::default_lexical_calls, Limits::default_generation_calls);
    by_word.full_pass_calls = by_word.later_pass_calls = words * 3 / 4;
    for (const Limits& limits : {by_key, by_word}) {
        Opened opened = open_engine(limits);
        EXPECT_EQ(english(*opened.engine, line, '0'), "");
        ASSERT_EQ(opened.host->boxes.size(), 1u);
        EXPECT_EQ(opened.host->boxes[0], past_work_bound_box);
        const host::Pieces pieces = english_in_pieces(opened, line);
        EXPECT_EQ(pieces.count, 2);
        EXPECT_TRUE(pieces.met.work);
        EXPECT_FALSE(pieces.met.memory);
        EXPECT_FALSE(pieces.lost.any());
        EXPECT_TRUE(is_ascii(pieces.english)) << pieces.english;
        EXPECT_GT(std::count(pieces.english.begin(), pieces.english.end(), ' '), 6) << pieces.english;
    }
}

// A generation that reaches its bound even on the words by themselves has no English to give:
// the query ends with error 1001, not with an empty text that would pass for a line without
// English.
TEST(Limits, AGenerationPastItsBoundOnTheWordsByThemselvesEndsWithError) {
    Opened opened = open_engine(fixed_stage_bounds(Limits::default_lexical_calls, 1));
    EXPECT_EQ(english(*opened.engine, everyday[0]), "");
    ASSERT_EQ(opened.host->boxes.size(), 1u);
    EXPECT_EQ(opened.host->boxes[0], past_work_bound_box);
}

// The bounds of the lexical stage and of generation grow with the line: with fixed parts of twice
// what one clause of dialogue needs, an allowance for each byte of twice what the clause needs a
// byte, and one for each word of twice the clause's whole generation, forty clauses reach neither
// bound, though they make many times the fixed parts' calls. Work that grew faster than the line
// would reach them.
TEST(Limits, TheBoundsOfTheLexicalStageAndGenerationGrowWithTheLine) {
    const std::string clause = "小王說小李今天不來了,";
    const std::uint64_t clause_bytes = codepage::utf8_to_big5(clause).bytes.size();
    const std::uint64_t lexical = calls_of_pass(clause, lexical_pass);
    const std::uint64_t generation = calls_of_pass(clause, generation_pass);
    Limits limits;
    limits.lexical_calls = 2 * lexical;
    limits.lexical_calls_per_byte = 2 * lexical / clause_bytes;
    limits.generation_calls = 2 * generation;
    limits.generation_calls_per_word = 2 * generation;
    Opened opened = open_engine(limits);
    const Machine& machine = opened.engine->machine();
    EXPECT_FALSE(english(*opened.engine, repeated(clause, 40), '0').empty());
    EXPECT_FALSE(machine.pass_ended(lexical_pass));
    EXPECT_FALSE(machine.pass_ended(generation_pass));
    EXPECT_GT(machine.pass_calls()[lexical_pass], 10 * limits.lexical_calls);
    EXPECT_GT(machine.pass_calls()[generation_pass], 10 * limits.generation_calls);
    EXPECT_TRUE(opened.host->boxes.empty());
}

// A name after 小 (小 has hundreds of idioms), a surname before an ASCII run before a surname
// again (屈k:屈 is read as a name, key by key), and a backslash stretch of 大 (some thousand
// idioms) or 這 before an ASCII run: each costs calls in proportion to its characters, where
// matching every idiom of the key against the text after it, each way of joining its run, took a
// long line to the lexical stage's bound. The stretch keeps the name reading of 大, and a number
// after it its thousands group.
TEST(Limits, NamesBeforeTheirRestTakeCallsInProportionToTheLine) {
    const struct {
        std::string line;
        std::string english;
    } cases[] = {
        {"他說\\大/a/b\\很好", "He says that Da /a/b is very good "},
        {"他說\\大/a/b\\有1,000元", "He says that Da /a/b has one thousand yuan "},
        // 這 has the idiom 這14, whose 14 is no join of 14/a/b:/a/b:/a/b.
        {"他說\\這14/a/b:/a/b:/a/b\\很好", "He says that Zhe 14/a/b:/a/b:/a/b is very good "},
        {repeated("小王", 110), ""},
        {repeated("小王和小李是好朋友,", 60), ""},
        {repeated("首屈k:", 60), ""},
    };
    for (const auto& c : cases) {
        Opened opened = open_engine();
        const Machine& machine = opened.engine->machine();
        const std::string words = english(*opened.engine, c.line);
        EXPECT_FALSE(words.empty()) << c.line;
        if (!c.english.empty()) {
            EXPECT_EQ(words, c.english) << c.line;
        }
        EXPECT_FALSE(machine.pass_ended(lexical_pass)) << c.line;
        // Some 100 to 250 calls a character; each took 1,500 or more, up to the bound.
        const auto characters =
            std::count_if(c.line.begin(), c.line.end(), [](char b) { return (b & 0xC0) != 0x80; });
        EXPECT_LT(machine.pass_calls()[lexical_pass], 400u * static_cast<std::uint64_t>(characters))
            << c.line;
    }
}

// A run of numerals that is no number as a whole, read phrase by phrase: its last number, 八十零二十億
// and what follows it, comes after a count of 億 (十億), which is a number of its own, so that
// the run's words make one noun phrase to its end. Left as two characters without a reading, they
// ended every such phrase before the last number, and each word of the run began it again over all
// the words after it: twice the run took nearly four times the calls, and 64 of 八十零二十億 the
// bound. Each end of the motif ends the run's last number.
TEST(Limits, ARunOfNumeralsThatIsNoNumberIsReadPhraseByPhraseInProportionToTheRun) {
    for (std::string_view end : {"", "八", "八十零", "八十零二十"}) {
        std::uint64_t calls[2] = {};
        for (int i = 0; i < 2; ++i) {
            const std::string line = repeated("八十零二十億", 16 * (i + 1)) + std::string(end);
            Opened opened = open_engine();
            EXPECT_FALSE(english(*opened.engine, line, '0').empty()) << line;
            EXPECT_FALSE(opened.engine->machine().work_limit_reached()) << line;
            calls[i] = opened.engine->machine().pass_calls()[phrase_pass];
        }
        EXPECT_GT(calls[0], 0u) << end;
        EXPECT_LT(calls[1], 5 * calls[0] / 2) << end << ": " << calls[0] << " then " << calls[1];
    }
}

// Lines made of the pieces that faults of unbounded work were found in, and of the marks around
// them: ASCII runs of tokens of changing classes, quotes, backslashes, brackets, &, Ltd, numbers,
// and characters between. Every line ends with English, and no stage reaches its bound: a stage
// that did would show a cause of growing work, which each line names.
TEST(Limits, NoLineShapeTakesAStageToItsBound) {
    const std::string_view pieces[] = {
        "/a/b", ":",  "/",  "a",    "9",    "=",  ".",  "-",  "+",     "&",  "Ltd",  "Co",       "'",  "'",
        "\"",   "\\", "(",  ")",    "[",    "]",  "%",  ",",  "1,000", "e5", " ",    " ",        "「", "」",
        "我",   "說", "的", "公司", "三點", "05", "年", "於", "85",    "了", "小王", "New York", ";",  "#",
    };
    std::mt19937 random(20270102);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(4, 60);
    Opened opened = open_engine();
    const Machine& machine = opened.engine->machine();
    std::uint64_t most[pass_count] = {};
    std::string heaviest[pass_count];
    for (int i = 0; i < 400; ++i) {
        std::string line;
        for (int n = length(random); n > 0; --n) line += pieces[piece(random)];
        english(*opened.engine, line, i % 2 == 0 ? '0' : 'b');
        for (std::uint32_t pass : {lexical_pass, simplest_keys_pass, generation_pass}) {
            EXPECT_FALSE(machine.pass_ended(pass)) << pass << ": " << line;
            if (machine.pass_calls()[pass] > most[pass]) {
                most[pass] = machine.pass_calls()[pass];
                heaviest[pass] = line;
            }
        }
    }
    // Well under the bounds, though each line is one sentence of up to some 150 characters.
    EXPECT_LT(most[lexical_pass], Limits::default_lexical_calls / 4) << heaviest[lexical_pass];
    EXPECT_LT(most[generation_pass], Limits::default_generation_calls / 4) << heaviest[generation_pass];
}

// A folder with the starter dictionary and a user dictionary of `words`, each a first character
// and two rare ones (of BIG5's second level, which none of the lines here hold), its English
// "termN".
class UserDictionary {
public:
    UserDictionary(const std::vector<std::string>& firsts, int words)
        : folder_(std::filesystem::temp_directory_path() /
                  ("talmo-user-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder_);
        std::filesystem::create_symlink(std::filesystem::absolute(TALMO_DICTIONARY_DIR "/cedict.ext"),
                                        folder_ / "cedict.ext");
        std::vector<std::string> rare;
        for (int lead = 0xD0; rare.size() < 400; ++lead) {
            for (int trail = 0xA1; trail <= 0xFE; ++trail)
                rare.push_back(codepage::big5_to_utf8(std::string{char(lead), char(trail)}));
        }
        std::ofstream source(folder_ / "words.dict");
        for (int i = 0; i < words; ++i) {
            const std::string word = firsts[i % firsts.size()] + rare[i / 400 % 400] + rare[i % 400];
            if (i == 0) first_word_ = word;
            source << word << "\tnoun\tterm" << i << "\n";
        }
        source.close();
        std::ostringstream errors;
        EXPECT_EQ(dict::build_dictionary(
                      {(folder_ / "words.dict").string()}, (folder_ / "cedict0.ext").string(), errors),
                  0)
            << errors.str();
    }
    ~UserDictionary() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Opened open(Limits limits = {}) const {
        auto owned = std::make_unique<TestHost>();
        TestHost* host = owned.get();
        auto engine = std::make_unique<Engine>(std::move(owned), limits);
        EXPECT_EQ(engine->open_dictionaries(OpenVariant::with_user, folder_.string().c_str()), 1);
        return {host, std::move(engine)};
    }
    const std::string& first_word() const { return first_word_; }

private:
    std::filesystem::path folder_;
    std::string first_word_;
};

// A user's glossary of thousands of words that begin with one character takes nothing from a line
// without them: its English, with no error and no bound reached, as without the glossary, and the
// reading of that character costs calls that grow with its entries, not with their product, in the
// usual reading and in the one past the lexical bound. A line with one of the words gets the
// user's English for it.
TEST(Limits, ThousandsOfUserWordsOnOneCharacterLeaveTheLinesWithoutThemAsTheyWere) {
    if (reference_build) GTEST_SKIP() << "the reference build merges the idioms one at a time, by the rules";
    const struct {
        const char* first;
        std::vector<std::string> lines;
    } cases[] = {
        {"電", {"你打過電話了嗎?", "我的電腦壞了,電視也不亮.", "電電電電電電電電電電電電."}},
        {"大", {"大家好,我們是大學生.", "大大小小的事情都是大家一起做的.", "\\大衛\\說他明天來."}},
        {"三", {"我有三本書,他有三十三本.", "三萬五千個大學生."}},
    };
    Opened plain = open_engine();
    for (const auto& c : cases) {
        const UserDictionary glossary({c.first}, 3000);
        Opened user = glossary.open();
        const Machine& machine = user.engine->machine();
        for (const std::string& line : c.lines) {
            SCOPED_TRACE(line);
            EXPECT_EQ(english(*user.engine, line, 'b'), english(*plain.engine, line, 'b'));
            for (std::uint32_t pass = 1; pass < pass_count; ++pass)
                EXPECT_FALSE(machine.pass_reached_bound(pass)) << pass;
            EXPECT_LT(machine.pass_calls()[lexical_pass],
                      2 * plain.engine->machine().pass_calls()[lexical_pass] + 20'000);
        }
        EXPECT_TRUE(user.host->boxes.empty());
        const std::string english_of_word =
            english(*user.engine, "我們在" + glossary.first_word() + "等你.", 'b');
        EXPECT_NE(english_of_word.find("term0"), std::string::npos) << english_of_word;
        // Past the lexical bound the line is read again, each dictionary word by itself: that
        // reading too reads the character's entries, in calls that grow with them, and gives the
        // English it gives without the user's words. Each engine's bound is reached near the end
        // of its usual reading, as a fresh engine makes it, merging the keys' idioms: the user's
        // words of a number cost the reading word by word nearly what they cost the usual one, and
        // its numerals read by themselves more than they cost the usual reading. So the line ends
        // with ASCII in brackets, which the usual reading takes many more calls over than the
        // reading word by word, and the bound near the end of the usual reading lies above the
        // other.
        std::string line;
        for (const std::string& each : c.lines) line += each.substr(0, each.size() - 1) + ",";
        line += "H ( H ( H ( H ( D ) u.";
        SCOPED_TRACE(line);
        Opened fresh = glossary.open();
        english(*fresh.engine, line, '0');
        const auto near_the_end = [](std::uint64_t calls) {
            return fixed_stage_bounds(calls * 99 / 100, Limits::default_generation_calls);
        };
        Opened plain_bounded = open_engine(near_the_end(calls_of_pass(line, lexical_pass)));
        Opened user_bounded = glossary.open(near_the_end(fresh.engine->machine().pass_calls()[lexical_pass]));
        const Machine& plain_machine = plain_bounded.engine->machine();
        const Machine& user_machine = user_bounded.engine->machine();
        EXPECT_EQ(english(*user_bounded.engine, line, '0'), english(*plain_bounded.engine, line, '0'));
        EXPECT_TRUE(plain_machine.pass_ended(lexical_pass));
        EXPECT_TRUE(user_machine.pass_ended(lexical_pass));
        EXPECT_FALSE(user_machine.pass_ended(simplest_keys_pass));
        EXPECT_LT(user_machine.pass_calls()[simplest_keys_pass],
                  2 * plain_machine.pass_calls()[simplest_keys_pass] + 20'000);
        EXPECT_TRUE(user_bounded.host->boxes.empty());
    }
    EXPECT_TRUE(plain.host->boxes.empty());
}

// The merge of a key's idioms with thousands of the user's is made once for the engine's life, by
// the first line that reads the key; that line makes no more calls for it than a later one, nor
// many more than without the user's words, so that a line's work, and its English at a bound, do
// not depend on the lines before it.
TEST(Limits, TheFirstLineToReadAKeyOfManyUserWordsMakesNoMoreCallsThanALaterOne) {
    if (reference_build) GTEST_SKIP() << "the reference build merges the idioms one at a time, by the rules";
    const UserDictionary glossary({"一"}, 6000);
    Opened plain = open_engine();
    for (const char* line : {"一.", "他一個人去了.", "我有一本書,一百個人."}) {
        SCOPED_TRACE(line);
        Opened user = glossary.open();
        const std::string first_english = english(*user.engine, line, 'b');
        const std::uint64_t first = user.engine->machine().pass_calls()[lexical_pass];
        EXPECT_EQ(english(*user.engine, line, 'b'), first_english);
        EXPECT_EQ(user.engine->machine().pass_calls()[lexical_pass], first);
        EXPECT_EQ(english(*plain.engine, line, 'b'), first_english);
        EXPECT_LT(first, plain.engine->machine().pass_calls()[lexical_pass] + 20);
    }
}

}  // namespace
}  // namespace talmo::testing
