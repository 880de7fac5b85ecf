// Whether a key is a number written in ASCII, asked of nearly every key that a number rule meets.
// Its rules take a call, a token and a parse for each token; their one outcome comes from this
// loop over the same tokens, which neither reads nor adds a fact. An idiom put into a number
// word's idioms by the length of its form, which its rules do with a frame for every idiom passed,
// is put in by one walk down the list. The reference build runs the rules themselves.
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/numbers.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {

// Text: tokens that are each a comma, a point, a percent sign or a number without an exponent
// letter (1e5 is no number here), or no token at all.
bool is_num(Machine& m, Value* args, std::uint32_t) {
    for (const char* text = m.heap().text(args[0]);;) {
        const std::optional<text::Token> token = text::first_token(text);
        if (!token) return true;
        const std::string_view part(text + token->start, token->length);
        text += token->end();
        if (part == "," || part == "." || part == "%") continue;
        if (part.find_first_of("eE") != std::string_view::npos || !text::parse_real(part)) return false;
    }
}

// Idioms, New, Out: Idioms with New before the first idiom whose form is no longer than New's,
// or at the end; the idioms before it are copied into new cells, the rest is shared. Neither
// reads nor adds a fact.
bool assert_idiom(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    const Value fresh = args[1];
    const std::size_t length = std::strlen(heap.text(heap.argument(fresh, 0)));
    Value rest = args[0];
    // The last cell made, whose tail is the next one.
    Value last = 0;
    bool first = true;
    auto append = [&](Value element) {
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = element;
        (first ? args[2] : memory.words(last)[2]) = cell;
        first = false;
        last = cell;
    };
    for (; heap.alternative(rest) == alt_cons; rest = heap.argument(rest, 1)) {
        const Value other = heap.argument(rest, 0);
        if (std::strlen(heap.text(heap.argument(other, 0))) <= length) break;
        append(other);
    }
    append(fresh);
    memory.words(last)[2] = rest;
    return true;
}

}  // namespace talmo::natives::bvek
