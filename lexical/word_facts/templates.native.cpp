// The usual English template, one without a placeholder: its rules walk it a byte or a character
// at a time and build it again, a call, a split and a join for each step, to give the text
// itself. Every placeholder, marked or bare, holds a "%", so a text without one is that walk's one
// answer; neither reads nor adds a fact. The reference build runs the rules themselves.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"

namespace talmo::natives::bvek {

// ClassNumber, English, NewEnglish, Override, Slots: English as it is and no override, for an
// English without a "%". Any other is left to the rules.
bool change_meaning_quick(Machine& m, Value* args, std::uint32_t) {
    if (m.heap().text_view(args[1]).find('%') != std::string_view::npos) return false;
    args[2] = args[1];
    args[3] = empty_text_value;
    return true;
}

// Text, Written: each "%" of the text doubled. No byte of a BIG5 character is a "%".
bool as_template_text(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    if (text.find('%') == std::string_view::npos) {
        args[1] = args[0];
        return true;
    }
    std::string written;
    for (const char byte : text) {
        written += byte;
        if (byte == '%') written += '%';
    }
    args[1] = m.memory().new_text(written);
    return true;
}

}  // namespace talmo::natives::bvek
