// Case folding by whole characters: the second byte of a BIG5 character may look like an ASCII
// capital (人 is A4 48, an "H"), and must stay as it is.
#include <string>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {

bool lower_al(Machine& m, Value* args, std::uint32_t) {
    std::string_view text = m.heap().text_view(args[0]);
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = text::char_length_at(text, at);
        if (length == 1) {
            lower += static_cast<char>(text::lower_byte(static_cast<unsigned char>(text[at])));
        } else {
            lower.append(text.substr(at, length));
        }
        at += length;
    }
    args[1] = lower.empty() ? empty_text_value : m.memory().new_text(lower);
    return true;
}

}  // namespace talmo::natives::bvek
