// The two innermost steps of cutting a text into keys, which the lexical rules take hundreds of
// times a sentence (idiom patterns are read a key at a time): the leading blanks dropped, and the
// next key when it is a BIG5 character. Neither reads or adds a fact or asks the clock, and both
// give what their rules give; the reference build runs the rules themselves.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {

// Text, Out: Text without its leading blanks (spaces only), as the tail of Text.
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given) {
    const std::string_view text = m.heap().text_view(args[0]);
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    const Value out = args[0] + static_cast<Value>(blanks);
    if ((given & 2u) != 0) return m.heap().text_view(args[1]) == text.substr(blanks);
    args[1] = out;
    return true;
}

// Text, Key, Rest, for a text whose first token is the lead byte of a character: the key is the
// lead byte and the byte after it, the rest what follows them. A first token of `\` or `'`
// (stretches, which read the lexicon) or of ASCII, or a lead byte at the very end, is left to the
// rules.
bool frontkey_quick(Machine& m, Value* args, std::uint32_t) {
    const std::string_view text = m.heap().text_view(args[0]);
    const std::optional<text::Token> token = text::first_token(text);
    if (!token) return false;
    const std::string_view lead = token->in(text);
    if (lead.size() != 1 || static_cast<unsigned char>(lead[0]) < 0x80) return false;
    const std::size_t end = token->end();
    if (end >= text.size()) return false;
    const char key[2] = {lead[0], text[end]};
    args[1] = m.memory().new_text(std::string_view(key, 2));
    args[2] = args[0] + static_cast<Value>(end + 1);
    return true;
}

}  // namespace talmo::natives::bvek
