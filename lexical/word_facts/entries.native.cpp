// The word list and the fields of a dictionary entry's context, read for every entry the lexicon
// records, and the letters of an entry's feature fields gathered without repeats. Their rules take a call,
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

namespace {

// The field at the front of the text: its tokens up to the first "," joined without the blanks
// between them. Rest is what follows the ","; with no "," the whole text is the field and the rest
// is empty.
Value read_field(Machine& m, Value text, Value& rest) {
    std::string field;
    for (;;) {
        // Each token is read without measuring the rest of the text.
        const char* whole = m.heap().text(text);
        const std::optional<text::Token> token = text::first_token(whole);
        if (!token) {
            rest = empty_text_value;
            break;
        }
        const std::string_view part(whole + token->start, token->length);
        const Value after = text + static_cast<Value>(token->end());
        if (part == ",") {
            rest = after;
            break;
        }
        field += part;
        text = after;
    }
    return text_value(m, field);
}

}  // namespace

// Text, Field, Rest.
bool get_property(Machine& m, Value* args, std::uint32_t) {
    args[1] = read_field(m, args[0], args[2]);
    return true;
}

// Context, Words, C1 ... C5: the leading (...) groups of the context, each up to the first ")"
// that is a character of its own, and then five fields. A "(" without its ")" stays in the fields.
bool get_context(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    Value text = args[0];
    Value* tail = &args[1];
    for (;;) {
        const std::string_view view = heap.text_view(text);
        const std::optional<text::Token> token = text::first_token(view);
        if (!token || token->in(view) != "(") break;
        const std::string_view inside = token->rest_of(view);
        const std::optional<std::int32_t> close = text::find_byte_chars(inside, ')');
        if (!close) break;
        const auto length = static_cast<std::size_t>(*close - 1);
        const Value group = text_value(m, inside.substr(0, length));
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = group;
        *tail = cell;
        tail = &memory.words(cell)[2];
        text += static_cast<Value>(token->end() + length + 1);
    }
    *tail = nil_value;
    for (int field = 2; field < 7; ++field) args[field] = read_field(m, text, text);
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
