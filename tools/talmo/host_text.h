// What the host does to a line of user text before the engine sees it: the engine takes one
// sentence at a time, with ASCII punctuation, and maps nothing itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talmo::host {

// The forms the rules are written for: "你好，世界！" gives "你好,世界!", "１２３" gives "123",
// "甲、乙" gives "甲^乙" (the rules' enumeration comma). Characters the rules use as they are
// stay; the user's own ^ ~ ` \ go, since the engine reads them as marks.
std::string to_rule_forms(std::string_view utf8);

// The sentences of a line, each ending after its end marks and closing quotes:
// "你好。「走吧！」他說" gives "你好。", "「走吧！」" and "他說". An ASCII "." ends a sentence
// only where it is no decimal point, part of "Mr.Smith" or of an ellipsis.
std::vector<std::string_view> split_sentences(std::string_view utf8);

}  // namespace talmo::host
