// What the host does to a line of user text before the engine sees it: the engine takes one
// sentence at a time, with ASCII punctuation, and maps nothing itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talmo::host {

// The forms the rules are written for: "你好，世界！" gives "你好,世界!", "１２３" gives "123",
// "甲、乙" gives "甲^乙" (the rules' enumeration comma), "約翰•史密斯" "約翰·史密斯" (the dot
// between the halves of a name, in any of its forms). Characters the rules use as they are
// stay; the user's own ^ ~ ` \, which the engine reads as marks, and the blanks that BIG5 lacks
// (the no-break space among them) are blanks: "C:\Users" gives "C: Users". The zero-width
// space, the joiners (U+200C, U+200D, U+2060) and the zero-width no-break space are nothing.
std::string to_rule_forms(std::string_view utf8);

// The sentences of a line, each ending after its end marks and closing quotes:
// "你好。「走吧！」他說" gives "你好。", "「走吧！」" and "他說". An ASCII "." ends a sentence
// only where it is no decimal point, part of "Mr.Smith" or of an ellipsis, and no ASCII mark
// ends one inside a web address: "看https://example.com/a?q=1。" is one sentence; nor does a "?"
// that opens a query after a word: "打開index.html?id=3看看" is one too.
std::vector<std::string_view> split_sentences(std::string_view utf8);

// Where the sentences of a line end, found a piece of the line at a time, as split_sentences
// finds them in the whole line.
class SentenceEnds {
public:
    // Adds the offsets in text after which a sentence ends; text is the line's next piece, cut
    // between characters. Gives how much of text is decided: all of it, or all but a "." at the
    // end, which waits for the character after it, or a "?" and what follows it, short of telling
    // whether it opens a query, unless the line ends there (last).
    std::size_t scan(std::string_view text, bool last, std::vector<std::size_t>& ends);

private:
    void note_address(char32_t code);

    bool after_end_ = false;     // among the end marks and closing quotes of a sentence
    bool previous_dot_ = false;  // the byte before is a "."
    // The last bytes of the run of ASCII that an address may hold, as many as tell where one
    // opens, and the run's length; whether a web address has opened in the run.
    std::string run_tail_;
    std::size_t run_length_ = 0;
    bool in_address_ = false;
};

// A run of characters side by side that cannot be given to the engine: why its first piece
// cannot, the characters that piece holds and how many follow it in the run, a byte that is not
// UTF-8 counting as one.
struct LeftOut {
    std::string why;  // "😀 (U+1F600) has no BIG5 form", "bytes 0xC0 0xAF are not UTF-8"
    std::size_t named = 1;
    std::size_t more = 0;
    bool big5 = false;  // the bytes read as BIG5: the text is not UTF-8 but BIG5, it seems
    bool operator==(const LeftOut&) const = default;
};

// Text in the rule forms to BIG5, code page 950's, best-fit forms included, a piece at a time.
// A character that it lacks, bytes that are not UTF-8 and a control character (which the engine
// would copy into its English, or end the sentence at, for NUL) are left out: each run of them is
// one blank, so that the words on either side stay apart as they were, and is reported once,
// when it ends, however long it is. A byte that is not UTF-8 and opens a pair of BIG5 bytes shows
// the text to be BIG5, as a file not converted to UTF-8 is: from there on each byte past ASCII is
// left out with the one after it, which is the second of its pair, so that no pair gives a
// letter of ASCII or a character by chance ("你好" in BIG5 gives nothing, where it gave "A n").
class EngineText {
public:
    explicit EngineText(std::function<void(const LeftOut&)> report) : report_(std::move(report)) {}
    // Converts the text's next piece, cut between characters, onto big5.
    void convert(std::string_view forms, std::string& big5);
    // The text's end, which ends a run; what was held back of the last piece goes onto big5.
    void end(std::string& big5);
    // How many characters have been left out so far, a byte that is not UTF-8 counting as one.
    std::size_t left_out() const { return left_out_; }

private:
    void convert_characters(std::string_view text, std::string& big5);
    void convert_as_big5(std::string_view text, std::string& big5);
    void let_go(std::string& big5);
    void leave_out(std::string_view piece, std::size_t characters, std::string& big5);
    void end_run();

    std::function<void(const LeftOut&)> report_;
    bool big5_ = false;  // the text has shown itself to be BIG5
    // The last byte of the last piece, no UTF-8, which may open a pair of BIG5 bytes with the
    // first of the next piece.
    std::string held_;
    bool run_big5_ = false;  // the run opened with a pair of BIG5 bytes
    bool in_run_ = false;
    std::string run_start_;  // the run's first bytes, enough to name its first piece
    std::size_t run_characters_ = 0;
    std::size_t left_out_ = 0;
};

// One line of user text turned into the sentences the engine is given, as it is read: a line of
// any length may come in pieces. What is held is the sentence being read, in BIG5, and a few
// bytes that wait for what follows them; never the line. A byte order mark opens the first line
// and is left out; so is a CR at the end. Each sentence goes to `sentence` with the opening of its
// text, trimmed and never blank: empty only where its text is marks that the engine is not given
// (^ ~ ` \) and blanks. Each run of what is left out goes to `left_out`, before the sentence
// that held it; a sentence whose text was all left out is not given.
class LineSentences {
public:
    using Sentence = std::function<void(const std::string& big5, const std::string& opening)>;
    LineSentences(bool first_line, Sentence sentence, std::function<void(const LeftOut&)> left_out);

    void add(std::string_view utf8);  // the line's next bytes
    void finish();                    // the line's end

    // The line's opening as messages name it; known from the first sentence or run on.
    const std::string& opening() const { return opening_; }

private:
    void take(bool last);
    void convert(std::string_view text);
    void end_sentence();

    Sentence sentence_;
    bool first_line_;
    bool started_ = false;
    std::string opening_;
    std::string pending_;  // read and not yet converted
    SentenceEnds ends_;
    std::vector<std::size_t> found_;
    EngineText engine_text_;
    std::string big5_;                 // the sentence so far
    std::string sentence_start_;       // its first bytes, for its opening
    bool has_text_ = false;            // it holds more than blanks
    std::size_t left_out_before_ = 0;  // the characters left out before it
};

// The limit that ended a translation by the library, which gave error 1001 for either.
enum class Limit {
    none,
    memory,  // working memory could not hold the sentence
    work,    // even the simplest reading of the sentence went past its bound on work
};

// What one translation by the library gave: its English, and the limit it met.
struct Attempt {
    std::string english;
    Limit limit = Limit::none;
};

// Which of the two limits some translations met.
struct LimitsMet {
    bool memory = false;
    bool work = false;
    bool any() const { return memory || work; }
};

// The English of a BIG5 sentence as translate gives it. A sentence that meets a limit is cut in
// two at the comma, semicolon or colon nearest its middle, or, where it has none, between the two
// characters there, outside a run of ASCII without blanks where the piece has another place, and
// never at the colon of https://, :8080, C:/ or 12:30; each piece is translated in turn and cut
// again where it still meets one. The pieces' English is joined in order, the mark of each cut
// between them; the pieces of Latin text cut inside are joined without a blank, and a piece that
// opens with a small Latin letter keeps it.
struct Pieces {
    std::string english;
    int count = 1;                    // more than one where the sentence was cut
    bool at_marks = false;            // some cut was at a mark
    bool between_characters = false;  // some piece had no mark to cut at
    LimitsMet met;                    // the limits that some piece met
    LimitsMet lost;                   // those that a single character still met: its piece has no English
    // The shortest piece that working memory could not hold: one at least as long is cut without
    // being tried, as a try that fills working memory costs as much as translating several
    // pieces, unless it is Latin text without blanks, one word whatever its length. A piece past a
    // bound on work marks no length: the work that a piece takes need not grow with it, so the
    // pieces beside it are tried.
    std::size_t shortest_unfit = std::string_view::npos;
};
Pieces translate_in_pieces(std::string_view big5,
                           const std::function<Attempt(const std::string&)>& translate);

// The mode in which the next piece of a sentence cut into pieces is translated, when `seconds`
// have gone by since the sentence's first try: the pieces share the time that the mode gives the
// sentence's full analysis (40 s in mode a, 3 s in mode b, as the library's own budget), and
// those begun after it are translated in mode 0, whose simpler analyses give their English at
// once. So a line of a thousand clauses is not given the time of a thousand sentences.
char mode_of_piece(char mode, double seconds);

// Whether the library's English of a sentence says anything: it holds a letter, a digit or a
// character that is none of BIG5's punctuation marks and symbols. The English of marks alone,
// such as the "?" of 嗎？ or the 【 】 of 【】, which the library copies, says nothing.
bool says_something(std::string_view big5_english);

// What the host says of a sentence cut into pieces, from the limits that its pieces met:
// "too long for working memory", "past the bound on work even of its simplest reading", or both.
std::string limits_said(const LimitsMet& met);

// The English of a sentence punctuated as a reader expects: no blank before , . ; : ! ? or a
// closing bracket ) ] } (but before a point or a "?" that a letter or a digit follows, which
// begins a word as written: .bashrc, ?id=3), none after an opening bracket ( [ {, and none just
// inside a pair of quotation marks " (the first of each pair in the sentence opens it, the second
// closes it; one left over keeps its blanks). "He says : \" we go , ( he ) \"" gives "He says:
// \"we go, (he)\"". A comma, a colon or a semicolon that had a blank before it and a letter or
// a digit right after it takes the blank after it: "He says :OK" gives "He says: OK", while 10:30,
// 1,000 and http:/a, which had none, stay. Nothing else changes: the blanks at the ends, the apostrophe '
// and the other blanks stay.
std::string punctuated(std::string_view english);

// A line as messages name it: its first twelve characters, and "…" where there are more. A
// control character or a byte that is not UTF-8 shows as "�", a tab as a blank.
std::string opening(std::string_view utf8);

}  // namespace talmo::host
