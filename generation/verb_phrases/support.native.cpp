// The object mark "~" of a verb's English ("need ~ inevitably"), cut out once for each verb phrase
// placed, after the prefix of an earlier phrase where there is one. Only a whole character is a
// mark: 外 and 年 end in its byte. Neither reads nor adds a fact; the reference build runs the rules
// themselves.
#include <optional>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bCET2 {

// Text, Front, Rest: the text before its first mark and the text after it; with none, the text
// itself and "".
bool cut_at_mark(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::optional<std::int32_t> at = text::find_byte_chars(text, '~');
    if (!at) {
        args[1] = args[0];
        args[2] = empty_text_value;
        return true;
    }
    args[1] = m.memory().new_text(text.substr(0, static_cast<std::size_t>(*at - 1)));
    args[2] = args[0] + static_cast<Value>(*at);
    return true;
}

// Text, Prefix, Front, Rest: the text cut at its mark after the prefix, where the text begins with
// it (byte by byte), the prefix kept in front; else the whole text cut at its mark.
bool get_2parts_eng(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::string_view prefix = m.heap().text_view(args[1]);
    if (!text.starts_with(prefix)) {
        Value cut[3] = {args[0], 0, 0};
        cut_at_mark(m, cut, 1);
        args[2] = cut[1];
        args[3] = cut[2];
        return true;
    }
    Value cut[3] = {args[0] + static_cast<Value>(prefix.size()), 0, 0};
    cut_at_mark(m, cut, 1);
    std::string front(prefix);
    front += m.heap().text_view(cut[1]);
    args[2] = m.memory().new_text(front);
    args[3] = cut[2];
    return true;
}

}  // namespace talmo::natives::bCET2
