// The final spacing of an English sentence: one blank between fragments, "^" written as ", ",
// doubled commas made one, "~" dropped, and one blank after the final mark. A two-byte Chinese
// character left in the text is copied whole, so that its second byte is never read as "^" or
// "~" (the second byte of 英 is 0x5E, that of 外 0x7E).
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::global {
namespace {

bool is_final_mark(std::string_view token) {
    return token == "." || token == ";" || token == ":" || token == "?" || token == "!";
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

std::string normalise(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        std::string_view rest = text.substr(at);
        std::optional<text::Token> token = text::first_token(rest);
        if (!token) {
            out += ' ';
            return out;
        }
        if (is_final_mark(token->in(rest)) && !text::first_token(token->rest_of(rest))) {
            out += token->in(rest);
            out += ' ';
            return out;
        }
        char first = rest[0];
        if (first == ' ') {
            out += ' ';
            at = skip_blanks(text, at + 1);
        } else if (first == '^') {
            out += ", ";
            at = skip_blanks(text, at + 1);
        } else if (first == '~') {
            at += 1;
        } else if (std::optional<text::Token> next =
                       first == ',' ? text::first_token(rest.substr(1)) : std::nullopt;
                   next && next->in(rest.substr(1)) == ",") {
            out += ", ";
            at = skip_blanks(text, at + 1 + next->end());
        } else {
            std::size_t length = text::char_length_at(text, at);
            out += text.substr(at, length);
            at += length;
        }
    }
}

}  // namespace

bool write_E_string_0(Machine& m, Value* args, std::uint32_t) {
    args[1] = m.memory().new_text(normalise(m.heap().text_view(args[0])));
    return true;
}

}  // namespace talmo::natives::global
