// The subject and object of a verb's feature text, split at its first "^", read for every verb
// that generation places. Its rules take a call, a search and two splits; this does the one split
// by whole characters, as they do, without reading or adding a fact. The reference build runs the
// rules themselves.
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bCET3 {

// Text, Subject, Object: the text before the first "^" that is a character of its own (the second
// byte of 英 or 回 is none) and the text after it; with none, the text itself and "".
bool get_subject_object(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::optional<std::int32_t> at = text::find_byte_chars(text, '^');
    if (!at) {
        args[1] = args[0];
        args[2] = empty_text_value;
        return true;
    }
    const auto before = static_cast<std::size_t>(*at - 1);
    args[1] = before == 0 ? empty_text_value : m.memory().new_text(text.substr(0, before));
    args[2] = args[0] + static_cast<Value>(*at);
    return true;
}

}  // namespace talmo::natives::bCET3
