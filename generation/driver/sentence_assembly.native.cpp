// The last touches to a sentence's English, once for each sentence: a comma at its very end
// dropped, and its first letter in upper case after any leading blanks. Neither reads nor adds a
// fact; the reference build runs the rules themselves.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives {

namespace bCET3 {
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given);
}  // namespace bCET3

namespace bCET0 {

// Text, Result: the text without a comma that ends it, a character of its own.
bool del_comma(Machine& m, Value* args, std::uint32_t) {
    const std::string_view whole = m.heap().text_view(args[0]);
    if (!text::ends_with_chars(whole, ",")) {
        args[1] = args[0];
        return true;
    }
    args[1] = m.memory().new_text(whole.substr(0, whole.size() - 1));
    return true;
}

// Text, Result: the text after its leading blanks, its first byte in upper case; none for a text
// of blanks.
bool change_first_capital(Machine& m, Value* args, std::uint32_t) {
    Value unblanked[2] = {args[0], 0};
    bCET3::rid_of_blank(m, unblanked, 1);
    const std::string_view rest = m.heap().text_view(unblanked[1]);
    if (rest.empty()) return false;
    std::string out(rest);
    out[0] = static_cast<char>(text::upper_byte(static_cast<unsigned char>(out[0])));
    args[1] = m.memory().new_text(out);
    return true;
}

}  // namespace bCET0
}  // namespace talmo::natives
