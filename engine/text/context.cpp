/*
 * Drops leading parenthesized groups one at a time, then looks for a mark in what is left.
 */
#include "engine/text/context.h"

#include "engine/text/text.h"

namespace talmo::text {

std::string_view context_fields(std::string_view context) {
    while (true) {
        std::optional<Token> token = first_token(context);
        if (!token || token->in(context) != "(") return context;
        std::size_t close = context.find(')', token->end());
        if (close == std::string_view::npos) return context;
        // Each pass removes at least the two parentheses, so the loop ends; "(王)ZN" leaves "ZN".
        context.remove_prefix(close + 1);
    }
}

bool context_has_mark(std::string_view context, unsigned char mark) {
    return find_byte_chars(context_fields(context), mark).has_value();
}

}  // namespace talmo::text
