// What the host does to a line of user text before the engine sees it: the engine takes one
// sentence at a time, with ASCII punctuation, and maps nothing itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace talmo::host {

// The forms the rules are written for: "你好，世界！" gives "你好,世界!", "１２３" gives "123",
// "甲、乙" gives "甲^乙" (the rules' enumeration comma), "約翰•史密斯" "約翰·史密斯" (the dot
// between the halves of a name, in any of its forms). Characters the rules use as they are
// stay; the user's own ^ ~ ` \ go, since the engine reads them as marks.
std::string to_rule_forms(std::string_view utf8);

// The sentences of a line, each ending after its end marks and closing quotes:
// "你好。「走吧！」他說" gives "你好。", "「走吧！」" and "他說". An ASCII "." ends a sentence
// only where it is no decimal point, part of "Mr.Smith" or of an ellipsis.
std::vector<std::string_view> split_sentences(std::string_view utf8);

// A sentence in BIG5 for the engine, and what had to be left out of it.
struct EngineText {
    std::string big5;
    std::vector<std::string> left_out;  // why, one for each piece: "😀 (U+1F600) has no BIG5 form"
};

// Text in the rule forms, in BIG5: code page 950's, best-fit forms included. A character that
// it lacks, bytes that are not UTF-8 and a control character (which the engine would copy into
// its English, or end the sentence at, for NUL) are left out, each with a blank in its place,
// so that the words on either side stay apart as they were.
EngineText to_engine_text(std::string_view forms);

// What one translation by the library gave: its English, and whether the library said that
// working memory could not hold the sentence.
struct Attempt {
    std::string english;
    bool memory_full = false;
};

// The English of a BIG5 sentence as translate gives it. A sentence that working memory cannot
// hold is cut in two at the comma, semicolon or colon nearest its middle, or, where it has none,
// between the two characters there; each piece is translated in turn and cut again where it still
// does not fit. The pieces' English is joined in order, the mark of each cut between them.
struct Pieces {
    std::string english;
    int count = 1;                    // more than one where the sentence was cut
    bool at_marks = false;            // some cut was at a mark
    bool between_characters = false;  // some piece had no mark to cut at
    bool lost = false;                // a single character still did not fit: its piece has no English
};
Pieces translate_in_pieces(std::string_view big5,
                           const std::function<Attempt(const std::string&)>& translate);

// A line as messages name it: its first characters, and "…" where there are more.
std::string opening(std::string_view utf8, std::size_t characters = 12);

}  // namespace talmo::host
