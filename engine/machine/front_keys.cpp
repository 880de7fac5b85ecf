// The two innermost steps of cutting a text into keys, which the lexical rules take hundreds of
// times a sentence (idiom patterns are read a key at a time): the leading blanks dropped, and the
// next key when it is a BIG5 character. Neither reads or adds a fact or asks the clock, and both
// give what their rules give; the reference build runs the rules themselves. And the usual end of
// matching an idiom's pattern against the sentence's keys: its next character is not the next key.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {

// Text, Out: Text without its leading blanks (spaces only), as the tail of Text.
bool rid_of_blank(Machine& m, Value* args, std::uint32_t given) {
    const char* text = m.heap().text(args[0]);
    std::size_t blanks = 0;
    while (text[blanks] == ' ') ++blanks;
    const Value out = args[0] + static_cast<Value>(blanks);
    if ((given & 2u) != 0) return text::same_text(m.heap().text(args[1]), text + blanks);
    args[1] = out;
    return true;
}

// Text, Key, Rest, for a text whose first token is the lead byte of a character: the key is the
// lead byte and the byte after it, the rest what follows them. A first token of `\` or `'`
// (stretches, which read the lexicon) or of ASCII, or a lead byte at the very end, is left to the
// rules.
bool frontkey_quick(Machine& m, Value* args, std::uint32_t) {
    // Read up to the key, not measured: the text is the rest of the sentence.
    const char* text = m.heap().text(args[0]);
    const std::optional<text::Token> token = text::first_token(text);
    if (!token) return false;
    if (token->length != 1 || static_cast<unsigned char>(text[token->start]) < 0x80) return false;
    const std::size_t end = token->end();
    if (text[end] == '\0') return false;
    const char key[2] = {text[token->start], text[end]};
    args[1] = m.memory().new_text(std::string_view(key, 2));
    args[2] = args[0] + static_cast<Value>(end + 1);
    return true;
}

// N, Keys, Pattern, Rest, Extension, Slots: settles the call whose pattern goes on with a BIG5
// character that the next key is not (or that has no key left to meet), the usual call. Every rule
// then fails, before it changes anything: the pattern is not used up, begins with no bracket, no
// class or slot code, and its character is not the key. Keys beginning 微 米 or 公 斤 end the call at
// their own rule; any others reach the rule for a noun phrase, which reads the time limit first.
// Any other call is left to the rules.
bool eqq_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::uint32_t mark = m.memory().top();
    Value front[3] = {args[2], 0, 0};
    if (!frontkey_quick(m, front, 1u)) return false;
    const std::string key_of_pattern(heap.text_view(front[1]));
    m.memory().set_top(mark);
    const Value keys = args[1];
    const bool more = heap.alternative(keys) == alt_cons;
    if (more) {
        std::string_view key = heap.text_view(heap.argument(keys, 0));
        key.remove_prefix(std::min(key.find_first_not_of(' '), key.size()));
        if (key == key_of_pattern) return false;
    }
    auto begins = [&](std::string_view first, std::string_view second) {
        if (!more || heap.text_view(heap.argument(keys, 0)) != first) return false;
        const Value rest = heap.argument(keys, 1);
        return heap.alternative(rest) == alt_cons && heap.text_view(heap.argument(rest, 0)) == second;
    };
    // 微 米 and 公 斤, in BIG5.
    if (!begins("\xB7\x4C", "\xA6\xCC") && !begins("\xA4\xBD", "\xA4\xE7")) m.facts().note_read(f_time_limit);
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bvek
