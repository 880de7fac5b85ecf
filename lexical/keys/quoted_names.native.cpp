// Whether a key of a quoted text can be the key of an idiom's form, told from their first tokens
// alone: 小's idioms are not walked one by one to find that none of them begins with 王, nor are
// the 2^n joins of /a/b:/a/b made to find that no form of 大 begins with one of them. Neither
// reads a key that a rule would read with a fact added (a single-quoted stretch is segmented as
// it is read), so the rules' answers and facts stay what they are. The reference build asks them
// too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {
namespace {

// The text from its first token on, without its blanks and line bytes: each key of the text,
// stripped alike, is the front of it, as a key holds the tokens it joins and the blanks between
// them at most.
std::string without_blanks(std::string_view text, std::size_t from) {
    std::string out;
    for (std::size_t at = from; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!text::is_blank(byte) && !text::is_line(byte)) out += text[at];
    }
    return out;
}

// Every key of a text begins where its first token does: a character's two bytes, a stretch from
// its opening mark, an ASCII run's joins and its first token alone, each at least that token.
// So two keys are equal only where the first token of each begins what the other's text holds
// from its first token on, and a character is the same two bytes in both.
bool keys_may_meet(std::string_view text, std::string_view form) {
    const std::optional<text::Token> first = text::first_token(text);
    const std::optional<text::Token> form_first = text::first_token(form);
    if (!first || !form_first) return true;
    const std::string_view token = first->in(text), form_token = form_first->in(form);
    if (token == "'" || form_token == "'") return true;
    const bool character = static_cast<unsigned char>(token[0]) >= 0x80 && first->end() < text.size();
    const bool form_character =
        static_cast<unsigned char>(form_token[0]) >= 0x80 && form_first->end() < form.size();
    if (character || form_character) {
        return character && form_character &&
               text.substr(first->start, 2) == form.substr(form_first->start, 2);
    }
    const std::string stripped = without_blanks(text, first->start);
    const std::string form_stripped = without_blanks(form, form_first->start);
    return std::string_view(form_stripped).starts_with(token) &&
           std::string_view(stripped).starts_with(form_token);
}

// Every key of an ASCII run that joins tokens holds its first two, so such a key is a key of the
// form only where the form, without its blanks, begins with those two.
bool joins_may_meet(std::string_view text, std::string_view form) {
    const std::optional<text::Token> first = text::first_token(text);
    if (!first) return true;
    const std::string_view token = first->in(text);
    if (static_cast<unsigned char>(token[0]) >= 0x80 || token == "'" || token == "\\") return true;
    const std::string_view rest = first->rest_of(text);
    const std::optional<text::Token> second = text::first_token(rest);
    if (!second) return true;
    const std::optional<text::Token> form_first = text::first_token(form);
    if (!form_first) return true;
    const std::string joined = std::string(token).append(second->in(rest));
    return std::string_view(without_blanks(form, form_first->start)).starts_with(joined);
}

}  // namespace

// Text, Form.
bool joins_may_meet(Machine& m, Value* args, std::uint32_t) {
    return joins_may_meet(m.heap().text_view(args[0]), m.heap().text_view(args[1]));
}

// Text, Form.
bool keys_may_meet(Machine& m, Value* args, std::uint32_t) {
    return keys_may_meet(m.heap().text_view(args[0]), m.heap().text_view(args[1]));
}

// Text, Idioms, Candidates: the idioms whose form holds no token or may begin with a key of
// Text, in their order.
bool idioms_that_may_meet(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view text = heap.text_view(args[0]);
    std::vector<Value> kept;
    std::uint64_t cells = 0;
    for (Value idioms = args[1]; heap.alternative(idioms) == alt_cons; idioms = heap.argument(idioms, 1)) {
        ++cells;
        const Value idiom = heap.argument(idioms, 0);
        const std::string_view form = heap.text_view(heap.argument(idiom, 0));
        if (!text::first_token(form) || keys_may_meet(text, form)) kept.push_back(idiom);
    }
    m.count_walk(cells * Machine::walked_cell_steps);
    args[2] = kept.size() == cells ? args[1] : build_list(m.memory(), kept);
    return true;
}

}  // namespace talmo::natives::bvek
