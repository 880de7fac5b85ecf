#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/codepage.h"
#include "tools/talmo/host_text.h"

namespace talmo::host {
namespace {

struct Case {
    std::string_view input;
    std::string_view expected;
};

TEST(RuleForms, FullWidthBecomesWhatTheRulesMatch) {
    const Case cases[] = {
        {"你好，世界！", "你好,世界!"},
        {"真的？是；對：嗎。", "真的?是;對:嗎."},
        {"（甲）「乙」“丙”", "(甲)\"乙\"\"丙\""},
        {"『丁』‘戊’《書》", "'丁''戊'<書>"},
        {"等等——好……", "等等--好......"},
        {"０１９ＡＺａｚ５０％", "019AZaz50%"},
        {"蘋果、香蕉、梨", "蘋果^香蕉^梨"},
        {"二○○四年二〇〇五年", "二零零四年二零零五年"},
        {"約翰‧史密斯・瓊斯•李", "約翰·史密斯·瓊斯·李"},
        {"甲\u3000乙\t丙", "甲 乙 丙"},
    };
    for (const Case& c : cases) EXPECT_EQ(to_rule_forms(c.input), c.expected) << c.input;
}

// The user's marks that the engine would read as its own, and the blanks that BIG5 lacks, keep
// the words apart as blanks; what shows nothing is nothing, in any part of a line.
TEST(RuleForms, UserMarksAndOtherBlanksAreBlanksAndTheInvisibleGoes) {
    const Case cases[] = {
        {"a^b~c`d\\e", "a b c d e"},
        {"C:\\Users\\me", "C: Users me"},
        {"A~B、C", "A B^C"},
        {"\u00A0我們\u00A0今天\u00A0", " 我們 今天 "},
        {"a\u1680b\u2000c\u2007d\u200Ae\u202Ff\u205Fg", "a b c d e f g"},
        {"公\u200B園\u200C公\u200D園\u2060公\uFEFF園", "公園公園公園"},
        {"\uFEFFab\uFEFF", "ab"},
        {"1\u200B2", "12"},
        // Their neighbours are no blanks: the soft hyphen has a best fit, the marks of direction
        // none, and the fullwidth forms right after U+FEFF are still replaced.
        {"a\u00ADb\u200E\u200Fc\uFF01", "a\u00ADb\u200E\u200Fc!"},
    };
    for (const Case& c : cases) EXPECT_EQ(to_rule_forms(c.input), c.expected) << c.input;
}

TEST(RuleForms, TheRestStays) {
    // What the rules match as it stands: full-width minus, slash, stop and degrees.
    EXPECT_EQ(to_rule_forms("－／．℃±·"), "－／．℃±·");
    // Bytes that are not UTF-8 pass through for the converter to name.
    EXPECT_EQ(to_rule_forms("a\xff b\xe4"), "a\xff b\xe4");
}

// What the engine cannot be given is left out, each run of it one blank, so that the words on
// either side stay apart, and named once by its first piece however long it is.
TEST(EngineText, LeavesOutEachRunOfWhatCannotBeGivenToTheEngine) {
    const std::string nuls(10000, '\0');
    const std::string bad_bytes(9000, '\xFF');
    const struct {
        std::string forms;
        std::string_view big5;
        std::vector<LeftOut> left_out;
    } cases[] = {
        {"ab", "ab", {}},
        {"£5",
         "\xA2\x47"
         "5",
         {}},  // code page 950's best fit: ￡
        {"a😀b", "a b", {{"😀 (U+1F600) has no BIG5 form", 1, 0}}},
        {"們们", "\xAD\xCC ", {{"们 (U+4EEC) has no BIG5 form", 1, 0}}},
        {"a\xED\xA0\x80\xFF"
         "b",
         "a b",
         {{"bytes 0xED 0xA0 0x80 0xFF are not UTF-8", 4, 0}}},
        {std::string("a\0b\x1B[1m\x7F", 8),
         "a b [1m ",
         {{"U+0000 is a control character", 1, 0},
          {"U+001B is a control character", 1, 0},
          {"U+007F is a control character", 1, 0}}},
        {"a\u0085b", "a b", {{"U+0085 is a control character", 1, 0}}},
        // Side by side, what is left out is one run, whatever each piece of it is.
        {"😀\x01们\xC0", " ", {{"😀 (U+1F600) has no BIG5 form", 1, 3}}},
        {"😀 😀", "   ", {{"😀 (U+1F600) has no BIG5 form", 1, 0}, {"😀 (U+1F600) has no BIG5 form", 1, 0}}},
        {"a" + nuls + "b", "a b", {{"U+0000 is a control character", 1, 9999}}},
        {"a" + bad_bytes + "b", "a b", {{"bytes 0xFF 0xFF 0xFF 0xFF are not UTF-8", 4, 8996}}},
    };
    for (const auto& c : cases) {
        std::vector<LeftOut> left_out;
        EngineText text([&](const LeftOut& run) { left_out.push_back(run); });
        std::string big5;
        text.convert(c.forms, big5);
        text.end(big5);
        EXPECT_EQ(big5, c.big5) << c.forms;
        EXPECT_EQ(left_out.size(), c.left_out.size()) << c.forms;
        for (std::size_t i = 0; i < std::min(left_out.size(), c.left_out.size()); ++i) {
            EXPECT_EQ(left_out[i].why, c.left_out[i].why) << c.forms;
            EXPECT_EQ(left_out[i].named, c.left_out[i].named) << c.forms;
            EXPECT_EQ(left_out[i].more, c.left_out[i].more) << c.forms;
        }
    }
}

// A byte that is not UTF-8 and opens a pair of BIG5 bytes shows the text to be BIG5: from there on
// each pair is left out whole, so that its second byte gives no letter of ASCII, and the run says
// so. Bytes that open no such pair are left out as any bytes that are not UTF-8.
TEST(EngineText, TextInBig5IsLeftOutAPairAtATime) {
    const struct {
        std::vector<std::string> pieces;
        std::string_view big5;
        std::vector<LeftOut> left_out;
    } cases[] = {
        // 你好OK, 我們 and 課功 in BIG5; the rule forms made the \ of 功 a blank.
        {{"\xA7\x41\xA6\x6EOK"}, " OK", {{"bytes 0xA7 0x41 are not UTF-8", 2, 2, true}}},
        {{"a\xA7\xDA\xAD\xCC b"}, "a  b", {{"bytes 0xA7 0xDA are not UTF-8", 2, 2, true}}},
        {{"a\xBD\xD2\xA5 b"}, "a b", {{"bytes 0xBD 0xD2 are not UTF-8", 2, 2, true}}},
        // Runs apart, and a pair cut between two pieces.
        {{"\xA7\x41x\xA6", "\x6Ey"},
         " x y",
         {{"bytes 0xA7 0x41 are not UTF-8", 2, 0, true}, {"bytes 0xA6 0x6E are not UTF-8", 2, 0, true}}},
        // No pair: a byte before a blank or at the end, and 0xFF, which opens none.
        {{"caf\xE9 au lait\xE9"},
         "caf  au lait ",
         {{"byte 0xE9 is not UTF-8", 1, 0}, {"byte 0xE9 is not UTF-8", 1, 0}}},
        {{"\xFF\x41"}, " A", {{"byte 0xFF is not UTF-8", 1, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<LeftOut> left_out;
        EngineText text([&](const LeftOut& run) { left_out.push_back(run); });
        std::string big5;
        for (const std::string& piece : c.pieces) text.convert(piece, big5);
        text.end(big5);
        EXPECT_EQ(big5, c.big5) << c.pieces.front();
        EXPECT_EQ(left_out, c.left_out) << c.pieces.front();
    }
}

// What a line gives the engine and reports, sentence by sentence and run by run.
std::vector<std::string> line_events(const std::vector<std::string_view>& pieces, bool first_line = false) {
    std::vector<std::string> events;
    LineSentences line(
        first_line,
        [&](const std::string& big5, const std::string& opening) {
            events.push_back("sentence " + big5 + " (" + opening + ")");
        },
        [&](const LeftOut& run) {
            events.push_back("left out " + run.why + " +" + std::to_string(run.more));
        });
    for (std::string_view piece : pieces) line.add(piece);
    line.finish();
    events.push_back("opening " + line.opening());
    return events;
}

// A line read in pieces, however it is cut, gives what the whole line gives: the same sentences,
// each cut where split_sentences cuts it, and the same runs left out.
TEST(LineSentences, ALineInPiecesIsTheWholeLine) {
    const std::string nuls(70000, '\0');
    const std::string long_sentence =
        "我們今天去公園" + std::string(100, ' ') + "他說：「走吧。」" + nuls + "好";
    // Held by name: a view of a temporary would outlive it.
    const std::string queries = "打開index.html?id=3看看?好. a?b=1?c好?search?q" + std::string(60, 'q') +
                                "=1?x" + std::string(70, 'x') + "=1";
    const std::string_view lines[] = {
        "你好。「走吧！」他說",
        "真的嗎？！好。價錢是3.5元.Mr.Smith來了...走. 我想……好吧",
        "看https://www.example.com/s?q=1&r=2!x?好.www.x.y/a.b?c!d.e?",
        "I am fine. You?\r",
        "他說\r",
        "\xEF\xBB\xBF你好\r\n我們",
        "a\xED\xA0\x80\xFF"
        "b😀\x01们。\xC0好\xE4",
        "。。」」。..",
        "好。😀~。~`^\\ \t",
        "公\u200B園\u00A0~x\uFEFF。\u2060",
        queries,
        long_sentence,
    };
    // A line is taken once its opening is known, from its 64th byte: each line is tried after
    // an opening too, so that its pieces come after that.
    const std::string opening_sentence = std::string(70, 'x') + "。";
    for (const std::string& line : [&] {
             std::vector<std::string> all;
             for (std::string_view line : lines) {
                 all.emplace_back(line);
                 all.push_back(opening_sentence + std::string(line));
             }
             return all;
         }()) {
        for (bool first_line : {false, true}) {
            const std::vector<std::string> whole = line_events({line}, first_line);
            for (std::size_t size = 1; size <= 7; ++size) {
                std::vector<std::string_view> pieces;
                for (std::size_t at = 0; at < line.size(); at += size)
                    pieces.push_back(std::string_view(line).substr(at, size));
                EXPECT_EQ(line_events(pieces, first_line), whole)
                    << line.substr(0, 60) << " in pieces of " << size;
            }
            for (std::size_t cut = 0; cut <= std::min<std::size_t>(line.size(), 200); ++cut) {
                const std::string_view text = line;
                EXPECT_EQ(line_events({text.substr(0, cut), text.substr(cut)}, first_line), whole)
                    << line.substr(0, 60) << " cut at " << cut;
            }
        }
    }
    // What the whole line gives: the sentences that split_sentences finds, converted and trimmed,
    // never a blank one; the byte order mark and CR of a first line left out.
    EXPECT_EQ(line_events({"你好。 。「走吧！」"}),
              (std::vector<std::string>{"sentence \xA7\x41\xA6\x6E. (你好。)",
                                        "sentence . ( 。)",
                                        "sentence \"\xA8\xAB\xA7\x61!\" (「走吧！」)",
                                        "opening 你好。 。「走吧！」"}));
    EXPECT_EQ(line_events({"\xEF\xBB\xBF笑😀😀\x01\r"}, true),
              (std::vector<std::string>{"left out 😀 (U+1F600) has no BIG5 form +2",
                                        "sentence \xAF\xBA (笑😀😀\xEF\xBF\xBD)",
                                        "opening 笑😀😀\xEF\xBF\xBD"}));
    // A sentence of marks that the engine is not given is given empty, for it has no English; one
    // whose text was left out has been reported, and a blank one is none.
    EXPECT_EQ(line_events({"好。😀~。~`^\\ \t"}),
              (std::vector<std::string>{"sentence \xA6\x6E. (好。)",
                                        "left out 😀 (U+1F600) has no BIG5 form +0",
                                        "sentence . (😀~。)",
                                        "sentence  (~`^\\  )",
                                        "opening 好。😀~。~`^\\  "}));
    EXPECT_EQ(line_events({"~ ^"}), (std::vector<std::string>{"sentence  (~ ^)", "opening ~ ^"}));
    // Blanks and what shows nothing are no sentence, and nothing to report.
    for (std::string_view line : {"\u00A0 \u3000", "\u200B\uFEFF\u2060"})
        EXPECT_EQ(line_events({line}), (std::vector<std::string>{"opening " + std::string(line)}));
    const std::string twelve_x = std::string(12, 'x') + "\xE2\x80\xA6";
    EXPECT_EQ(line_events({opening_sentence + "他說\r"}),
              (std::vector<std::string>{"sentence " + std::string(70, 'x') + ". (" + twelve_x + ")",
                                        "sentence \xA5\x4C\xBB\xA1 (他說)",
                                        "opening " + twelve_x}));
    std::string replaced;
    for (int i = 0; i < 12; ++i) replaced += "\xEF\xBF\xBD";  // �
    EXPECT_EQ(line_events({nuls}),
              (std::vector<std::string>{"left out U+0000 is a control character +69999",
                                        "opening " + replaced + "\xE2\x80\xA6"}));
}

TEST(Sentences, EndAfterTheirMarksAndClosingQuotes) {
    using List = std::vector<std::string_view>;
    const struct {
        std::string_view line;
        List sentences;
    } cases[] = {
        {"你好。我很好。", {"你好。", "我很好。"}},
        {"你好。「走吧！」他說", {"你好。", "「走吧！」", "他說"}},
        {"真的嗎？！好。", {"真的嗎？！", "好。"}},
        {"他說：「走吧。」然後走了", {"他說：「走吧。」", "然後走了"}},
        {"I am fine. You?", {"I am fine.", " You?"}},
        {"價錢是3.5元.", {"價錢是3.5元."}},
        {"Mr.Smith來了", {"Mr.Smith來了"}},
        {"我想……好吧...走.", {"我想……好吧...走."}},
        {"沒有句號", {"沒有句號"}},
        // No ASCII mark inside a web address ends a sentence; one that ends the address may.
        {"請看https://example.com/s?q=1&r=2!x。好", {"請看https://example.com/s?q=1&r=2!x。", "好"}},
        {"看 www.example.com/a.b?c 好", {"看 www.example.com/a.b?c 好"}},
        {"看WWW.Example.com?好", {"看WWW.Example.com?", "好"}},
        {"看http://x.y/a?. 好", {"看http://x.y/a?.", " 好"}},
        {"看http://x.y/a! 好", {"看http://x.y/a!", " 好"}},
        {"看:https://x.y/?a", {"看:https://x.y/?a"}},
        {"看http://[::1]:8080/?a=1!b。好", {"看http://[::1]:8080/?a=1!b。", "好"}},
        {"看[www.x?y", {"看[www.x?y"}},
        {"看http://[::1]/? 好", {"看http://[::1]/?", " 好"}},
        {"你好嗎?我很好!", {"你好嗎?", "我很好!"}},
        {"http:/x?y", {"http:/x?", "y"}},
        {"awww.x?y", {"awww.x?", "y"}},
        {"www.x 好?y", {"www.x 好?", "y"}},
        // Nor does a point inside a dotted name; the one after it does.
        {"請打開file.txt.好", {"請打開file.txt.", "好"}},
        {"版本3.5.1很好. 見Fig.3", {"版本3.5.1很好.", " 見Fig.3"}},
        {"我用Node.js寫的", {"我用Node.js寫的"}},
        // Nor does a "?" that opens a query after a word, a name and "=".
        {"請打開index.html?id=3看看?好", {"請打開index.html?id=3看看?", "好"}},
        {"看search?q=abc&page_no=2。好", {"看search?q=abc&page_no=2。", "好"}},
        {"他問OK?Yes", {"他問OK?", "Yes"}},
        {"好?a=1", {"好?", "a=1"}},
        {"a??b=1", {"a??", "b=1"}},
        {"a?=1", {"a?", "=1"}},
        {"a?b", {"a?", "b"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_sentences(c.line), c.sentences) << c.line;
    // The name of a query's first field is looked for as far as 64 bytes.
    const std::string name(64, 'b');
    const std::string query = "a?" + name + "=1";
    const std::string longer = "a?b" + name + "=1";
    EXPECT_EQ(split_sentences(query), List{query});
    EXPECT_EQ(split_sentences(longer), (List{"a?", std::string_view(longer).substr(2)}));
}

// A stand-in for the library that holds at most `room` bytes of a sentence: its English is the
// piece in brackets, and what it cannot hold is full working memory.
struct SmallMemory {
    std::size_t room;
    std::vector<std::string> seen;
    // A piece that holds this text is past the bound on work, however short it is.
    std::string heavy = {};
    Attempt operator()(const std::string& piece) {
        seen.push_back(piece);
        if (piece.size() > room) return {"", Limit::memory};
        if (!heavy.empty() && piece.find(heavy) != std::string::npos) return {"", Limit::work};
        return {"<" + piece + "> "};
    }
};

// The text with each small Latin letter a BIG5 character of its own, a to 一, b to 乙, and so
// on: a sentence of characters, two bytes each, and the English of its pieces.
std::string characters(std::string_view text) {
    std::string big5;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            big5 += '\xA4';
            big5 += static_cast<char>(0x40 + (c - 'a'));
        } else {
            big5 += c;
        }
    }
    return big5;
}
std::vector<std::string> characters(const std::vector<std::string>& texts) {
    std::vector<std::string> big5;
    for (const std::string& text : texts) big5.push_back(characters(text));
    return big5;
}

// A sentence cut for working memory keeps the Latin text in it whole where it can: no piece ends
// inside an address or a clock time, whose colon is no mark to cut at, in a long line of
// characters without commas.
TEST(Pieces, NoPieceEndsInsideLatinText) {
    std::string characters;
    for (int i = 0; i < 40; ++i) characters += "\xA7\xDA";  // 我
    for (const std::string latin :
         {"https://www.example.com/a/b?q=1", "12:30", "C:/Users/wang", "x86_64-linux"}) {
        for (const std::string& big5 : {characters + latin + characters,
                                        latin + characters,
                                        characters + latin,
                                        characters + ":" + latin + characters}) {
            SmallMemory memory{latin.size() + 6, {}};
            const Pieces pieces = translate_in_pieces(big5, std::ref(memory));
            EXPECT_GT(pieces.count, 2) << big5;
            EXPECT_FALSE(pieces.lost.any()) << big5;
            EXPECT_NE(pieces.english.find(latin), std::string::npos) << pieces.english;
        }
    }
    // Latin text alone, too long to fit, is cut all the same, between the characters nearest the
    // middle of each piece, and its pieces are joined as it was written, without blanks.
    SmallMemory memory{8, {}};
    EXPECT_EQ(translate_in_pieces("https://example.com", std::ref(memory)).english,
              "<http><s://e><xampl><e.com> ");
}

// A stand-in for the library in which a character takes eight times the memory of a byte of
// ASCII, as a long run of Latin text is one word: its English is the piece.
struct CharactersCostMore {
    std::size_t room;
    std::vector<std::string> seen;
    Attempt operator()(const std::string& piece) {
        seen.push_back(piece);
        std::size_t cost = 0;
        for (std::size_t at = 0; at < piece.size(); ++at) {
            const bool character = static_cast<unsigned char>(piece[at]) >= 0x81;
            cost += character ? 8 : 1;
            at += character ? 1 : 0;
        }
        if (cost > room) return {"", Limit::memory};
        return {piece + " "};
    }
};

// Latin text is cut only where it alone does not fit: a run longer than a piece of characters
// that did not fit is tried all the same, and one that must be cut comes back as it was written.
TEST(Pieces, LatinTextIsCutOnlyWhereItAloneDoesNotFit) {
    const std::string run = "https://example.com/" + std::string(80, 'a');
    const std::string line = characters(std::string(40, 'w')) + run + characters(std::string(40, 'w'));
    CharactersCostMore roomy{120, {}};
    const Pieces whole_run = translate_in_pieces(line, std::ref(roomy));
    EXPECT_NE(whole_run.english.find(" " + run + " "), std::string::npos) << whole_run.english;
    EXPECT_NE(std::find(roomy.seen.begin(), roomy.seen.end(), run), roomy.seen.end());
    EXPECT_FALSE(whole_run.lost.any());
    // Too long alone: its pieces are joined without the blanks of a cut.
    CharactersCostMore tight{40, {}};
    const Pieces cut_run = translate_in_pieces(line, std::ref(tight));
    EXPECT_NE(cut_run.english.find(" " + run + " "), std::string::npos) << cut_run.english;
    EXPECT_GT(cut_run.count, whole_run.count);
}

// A piece starts no sentence: the capital that the library gives the first letter of its
// English is taken back where the user wrote a small letter, and only there.
TEST(Pieces, APieceKeepsTheCaseOfTheLatinTextItOpensWith) {
    const auto capitals = [](const std::string& piece) -> Attempt {
        if (piece.size() > 4) return {"", Limit::memory};
        std::string english = piece + " ";
        if (english[0] >= 'a' && english[0] <= 'z') english[0] = static_cast<char>(english[0] - 'a' + 'A');
        return {english};
    };
    const struct {
        std::string big5;
        std::string english;
    } cases[] = {
        // The first piece starts the sentence and keeps its capital; a run cut in two is one.
        {"abcdefgh", "Abcdefgh "},
        {characters("ab") + "xyzw", characters("ab") + " xyzw "},
        {characters("ab") + "Xyzw", characters("ab") + " Xyzw "},
        {"xy," + characters("ab"), "Xy, " + characters("ab") + " "},
        {characters("a") + ",xy", characters("a") + ", xy "},
    };
    for (const auto& c : cases) EXPECT_EQ(translate_in_pieces(c.big5, capitals).english, c.english) << c.big5;
}

TEST(Punctuated, NoBlankBeforeAMarkOrInsideBracketsAndQuotes) {
    const Case cases[] = {
        // Before each closing mark, and a run of blanks as one.
        {"He said , ok ", "He said, ok "},
        {"Really ? Yes ! So : this ; that .", "Really? Yes! So: this; that."},
        {"Hello . .. ", "Hello... "},
        {"a  ,  b", "a,  b"},
        {" , a", ", a"},
        // Just inside brackets of each kind, also at the end and around nothing.
        {"I ( he ) have gone. ", "I (he) have gone. "},
        {"I like [ tea ] and { milk } . ", "I like [tea] and {milk}. "},
        {"see ( ", "see ("},
        {"( )", "()"},
        // Just inside each pair of quotation marks; the blank before an opening one stays.
        {"He says : \" we go to park today, \" ", "He says: \"we go to park today,\" "},
        {"He says ,\" hello\". ", "He says,\"hello\". "},
        {"\" a \" and \" b \" ", "\"a\" and \"b\" "},
        // A quotation mark without its pair could open or close: its blanks stay.
        {"you are good . \" he says ", "you are good. \" he says "},
        {"\" a \" b \" c", "\"a\" b \" c"},
        // The rest as it was: apostrophes, marks inside words and numbers, other marks, Chinese.
        {"It is Tom ' s . ", "It is Tom ' s. "},
        {"Time is 10:30, 3.5 or 3 - 2 = 1 % < > ", "Time is 10:30, 3.5 or 3 - 2 = 1 % < > "},
        // A point or a "?" that a letter or a digit follows begins a word as written and closes
        // nothing.
        {"I use 3.5.1 .bashrc and .NET .5 ", "I use 3.5.1 .bashrc and .NET .5 "},
        {"Open index.html ?id=3 . ", "Open index.html ?id=3. "},
        // A comma, a colon or a semicolon closes what is before it, and a word after it stands a
        // blank apart; one that no blank parted from the word before stays as it is.
        {"He says :OK . Time :8:30 ; price ;USD 100 , ok ,ok",
         "He says: OK. Time: 8:30; price; USD 100, ok, ok"},
        {"Yes !No ! he says :\" OK \" :( at 10:30 , 1,000 or http:/a :: b",
         "Yes!No! he says:\"OK\":(at 10:30, 1,000 or http:/a:: b"},
        {"This is 龘 , you know", "This is 龘, you know"},
        {"", ""},
        {"   ", "   "},
    };
    for (const Case& c : cases) EXPECT_EQ(punctuated(c.input), c.expected) << "[" << c.input << "]";
}

TEST(Pieces, ASentenceThatDoesNotFitIsCutUntilEveryPieceDoes) {
    const struct {
        std::string_view big5;
        std::size_t room;
        std::string_view english;
        int count;
        bool at_marks, between_characters;
    } cases[] = {
        {"ab,cd", 10, "<ab,cd> ", 1, false, false},
        // The mark nearest the middle first; the English keeps each cut's mark.
        {"aa,bb;cc", 5, "<aa,bb>; <cc> ", 2, true, false},
        {"aa,bb;cc", 3, "<aa>, <bb>; <cc> ", 3, true, false},
        {"aa , bb:cc", 3, "<aa>, <bb>: <cc> ", 3, true, false},
        // No mark: between the characters nearest the middle, never inside a BIG5 character; the
        // pieces of Latin text are joined as it was written.
        {"abcdefgh", 4, "<abcd><efgh> ", 2, false, true},
        {"\xA7\xDA\xA7\xDA\xA7\xDA", 2, "<\xA7\xDA> <\xA7\xDA> <\xA7\xDA> ", 3, false, true},
        {"abcd,\xA7\xDA\xA7\xDA", 3, "<ab><cd>, <\xA7\xDA> <\xA7\xDA> ", 4, true, true},
        // A mark at either end cuts nothing off.
        {",abcd", 2, "<,a><b><cd> ", 3, false, true},
    };
    for (const auto& c : cases) {
        SmallMemory memory{c.room, {}};
        const Pieces pieces = translate_in_pieces(c.big5, std::ref(memory));
        EXPECT_EQ(pieces.english, c.english) << c.big5;
        EXPECT_EQ(pieces.count, c.count) << c.big5;
        EXPECT_EQ(pieces.at_marks, c.at_marks) << c.big5;
        EXPECT_EQ(pieces.between_characters, c.between_characters) << c.big5;
        EXPECT_FALSE(pieces.lost.any()) << c.big5;
        EXPECT_EQ(pieces.met.memory, c.count > 1) << c.big5;
        EXPECT_FALSE(pieces.met.work) << c.big5;
    }
    // A piece of characters as long as one that did not fit is cut without a try: abcdefgh does
    // not fit, so neither half is tried after abcd has not fitted either, and efgh goes straight
    // to ef and gh. Latin text is tried whatever its length.
    SmallMemory halves{4, {}};
    EXPECT_EQ(translate_in_pieces(characters("abcdefgh"), std::ref(halves)).english,
              characters("<ab> <cd> <ef> <gh> "));
    EXPECT_EQ(halves.seen, characters({"abcdefgh", "abcd", "ab", "cd", "ef", "gh"}));
    SmallMemory latin{2, {}};
    EXPECT_EQ(translate_in_pieces("abcdefgh", std::ref(latin)).english, "<ab><cd><ef><gh> ");
    EXPECT_EQ(latin.seen, (std::vector<std::string>{"abcdefgh", "abcd", "ab", "cd", "efgh", "ef", "gh"}));
    // A character that does not fit alone cannot be cut: its piece has no English.
    SmallMemory memory{1, {}};
    const Pieces pieces = translate_in_pieces("a\xA7\xDA", std::ref(memory));
    EXPECT_TRUE(pieces.lost.memory);
    EXPECT_FALSE(pieces.lost.work);
    EXPECT_EQ(pieces.english, "<a>");
    EXPECT_EQ(memory.seen, (std::vector<std::string>{"a\xA7\xDA", "a", "\xA7\xDA"}));
}

// Only working memory marks a length: a piece past the bound on work is cut, and the pieces beside
// it are tried whatever their length, as their work need not be its work. Here the character of x
// makes any piece that holds it too much work.
TEST(Pieces, APiecePastTheBoundOnWorkLeavesTheOthersToBeTried) {
    using Seen = std::vector<std::string>;
    const struct {
        std::string_view big5;
        std::size_t room;
        std::string_view english;
        Seen seen;
        bool memory, work, lost_to_work;
    } cases[] = {
        // efgh is as long as abxd, which failed, and is tried all the same; x alone is lost.
        {"abxdefgh",
         100,
         "<ab> <d> <efgh> ",
         {"abxdefgh", "abxd", "ab", "xd", "x", "d", "efgh"},
         false,
         true,
         true},
        // The work of one clause: the other keeps its English whole.
        {"ab,cdx", 100, "<ab>, <c> <d>", {"ab,cdx", "ab", "cdx", "c", "dx", "d", "x"}, false, true, true},
        // After a cut for memory, efxh, shorter than what failed, is tried and cut for its work.
        {"abcdefxh",
         4,
         "<abcd> <ef> <h> ",
         {"abcdefxh", "abcd", "efxh", "ef", "xh", "x", "h"},
         true,
         true,
         true},
        // Working memory still marks its length: after abcd has not fitted, xfgh is cut untried.
        {"abcdxfgh",
         3,
         "<ab> <cd> <f> <gh> ",
         {"abcdxfgh", "abcd", "ab", "cd", "xf", "x", "f", "gh"},
         true,
         true,
         true},
    };
    for (const auto& c : cases) {
        SmallMemory translator{2 * c.room, {}, characters("x")};
        const Pieces pieces = translate_in_pieces(characters(c.big5), std::ref(translator));
        EXPECT_EQ(pieces.english, characters(c.english)) << c.big5;
        EXPECT_EQ(translator.seen, characters(c.seen)) << c.big5;
        EXPECT_EQ(pieces.met.memory, c.memory) << c.big5;
        EXPECT_EQ(pieces.met.work, c.work) << c.big5;
        EXPECT_EQ(pieces.lost.work, c.lost_to_work) << c.big5;
        EXPECT_FALSE(pieces.lost.memory) << c.big5;
    }
}

// The host names the limit that the pieces of a line met, each in words of its own.
TEST(Pieces, TheLimitMetIsNamed) {
    const struct {
        LimitsMet met;
        std::string_view said;
    } cases[] = {
        {{true, false}, "too long for working memory"},
        {{false, true}, "past the bound on work even of its simplest reading"},
        {{true, true},
         "too long for working memory, and past the bound on work even of its simplest reading"},
    };
    for (const auto& c : cases) EXPECT_EQ(limits_said(c.met), c.said) << c.said;
}

// English of marks alone says nothing, whether ASCII or BIG5's own marks and symbols, which the
// library copies from the sentence; a letter, a digit or an ideograph says something.
TEST(Pieces, EnglishOfMarksAloneSaysNothing) {
    const struct {
        std::string_view utf8;
        bool says;
    } cases[] = {
        {"? ", false},
        {" . , ! ", false},
        {"【 】", false},
        {"〈 〉", false},
        {"〔 〕 ｛ ｝", false},
        {"「 」 『 』 《 》", false},
        {"· ～ ★ ※ → § ℃ ─ ╳", false},
        {"ˇ €", false},
        {"", false},
        {"Go !", true},
        {"【 3 】", true},
        {"I see 龘 .", true},
        {"兙", true},
        {"Ⅲ", true},
        {"α", true},
        {"ㄅ", true},
    };
    for (const auto& c : cases) {
        const codepage::Big5Conversion big5 = codepage::utf8_to_big5(c.utf8);
        ASSERT_TRUE(big5.ok()) << c.utf8;
        EXPECT_EQ(says_something(big5.bytes), c.says) << c.utf8;
    }
}

// The pieces of one sentence share its mode's time: a piece begun after it goes in mode 0.
TEST(Pieces, ThoseBegunAfterTheModesTimeAreTranslatedInModeZero) {
    const struct {
        char mode;
        double seconds;
        char expected;
    } cases[] = {
        {'b', 0, 'b'},
        {'b', 2.9, 'b'},
        {'b', 3, '0'},
        {'b', 600, '0'},
        {'a', 3, 'a'},
        {'a', 39.9, 'a'},
        {'a', 40, '0'},
        {'0', 0, '0'},
        {'0', 1, '0'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mode_of_piece(c.mode, c.seconds), c.expected) << c.mode << c.seconds;
}

}  // namespace
}  // namespace talmo::host
