// A field of a dictionary entry's context, read five times for every entry the lexicon records.
// Its rules take a call, a split and a join for each token; they have one answer, which this loop
// gives, without reading or adding a fact. The reference build runs the rules themselves.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/text.h"

namespace talmo::natives::bvek {
namespace {

Value text_value(Machine& m, std::string_view text) {
    return text.empty() ? empty_text_value : m.memory().new_text(text);
}

}  // namespace

// Text, Field, Rest: the tokens up to the first "," joined without the blanks between them, and
// what follows the ","; with no "," the whole text is the field and the rest is empty.
bool get_property(Machine& m, Value* args, std::uint32_t) {
    std::string field;
    for (Value text = args[0];;) {
        // Each token is read without measuring the rest of the text.
        const char* whole = m.heap().text(text);
        const std::optional<text::Token> token = text::first_token(whole);
        if (!token) {
            args[2] = empty_text_value;
            break;
        }
        const std::string_view part(whole + token->start, token->length);
        const Value after = text + static_cast<Value>(token->end());
        if (part == ",") {
            args[2] = after;
            break;
        }
        field += part;
        text = after;
    }
    args[1] = text_value(m, field);
    return true;
}

}  // namespace talmo::natives::bvek
