// A field of a dictionary entry's context, read five times for every entry the lexicon records,
// and the letters of an entry's feature fields gathered without repeats. Their rules take a call,
// a split and a join for each token or letter; they have one answer, which these loops give,
// without reading or adding a fact. The reference build runs the rules themselves.
#include <string>
#include <string_view>
#include <vector>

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
        const std::string_view view = m.heap().text_view(text);
        const std::optional<text::Token> token = text::first_token(view);
        if (!token) {
            args[2] = empty_text_value;
            break;
        }
        const std::string_view part = token->in(view);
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

namespace {

// Each byte of the text that the letters lack goes in front of them, in the order of the text.
void add_new_bytes(std::string_view text, std::string& letters) {
    for (char byte : text) {
        if (letters.find(byte) == std::string::npos) letters.insert(letters.begin(), byte);
    }
}

}  // namespace

// Text, Letters, Out: Letters with the bytes of Text that it lacks in front; Letters itself when
// it lacks none.
bool appends(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::string letters(heap.text_view(args[1]));
    const std::size_t before = letters.size();
    add_new_bytes(heap.text_view(args[0]), letters);
    args[2] = letters.size() == before ? args[1] : m.memory().new_text(letters);
    return true;
}

// Fields, Letters: the letters of the fields, each once, those of the last field first taken in.
bool noduplicate(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    thread_local std::vector<Value> fields;
    fields.clear();
    for (Value list = args[0]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        fields.push_back(heap.argument(list, 0));
    std::string letters;
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        add_new_bytes(heap.text_view(*field), letters);
    args[1] = text_value(m, letters);
    return true;
}

}  // namespace talmo::natives::bvek
