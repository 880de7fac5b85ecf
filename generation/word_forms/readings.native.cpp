// The pieces of a word whose characters give its English, where it has none of its class
// (generation/word_forms/readings.cpp).
#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bCET3 {

// A character of two bytes, or the run of single-byte characters up to the next lead byte; the
// rest shares the text's bytes.
bool first_piece(Machine& m, Value* args, std::uint32_t) {
    const std::string_view whole = m.heap().text_view(args[0]);
    if (whole.empty()) return false;
    std::size_t length = text::char_length_at(whole, 0);
    if (length == 1) {
        while (length < whole.size() && !text::is_lead_byte(static_cast<unsigned char>(whole[length])))
            ++length;
    }
    args[1] = m.memory().new_text(whole.substr(0, length));
    args[2] = args[0] + static_cast<Value>(length);
    return true;
}

}  // namespace talmo::natives::bCET3
