// Whether a key is a number written in ASCII, asked of nearly every key that a number rule meets.
// Its rules take a call, a token and a parse for each token; their one outcome comes from this
// loop over the same tokens, which neither reads nor adds a fact. The reference build runs the
// rules themselves.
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

}  // namespace talmo::natives::bvek
