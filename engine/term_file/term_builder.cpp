// Building a stored entry as a `words` term in working memory. Kept apart from the rest of the
// reader, so that tools that only decode entries need no working memory.
#include "engine/model/types.h"
#include "engine/term_file/cursor.h"
#include "engine/term_file/image.h"

namespace talmo::term_file {

namespace {

// Builds a list front to back: each new cell is linked behind the previous one.
class ListBuilder {
public:
    explicit ListBuilder(WorkingMemory& memory) : memory_(memory) {}

    void add(Value element) {
        Value cell = memory_.new_compound(alt_cons, 2);
        Value* words = memory_.words(cell);
        words[1] = element;
        words[2] = nil_value;
        if (head_ == nil_value) {
            head_ = cell;
        } else {
            memory_.words(last_)[2] = cell;
        }
        last_ = cell;
    }
    Value list() const { return head_; }

private:
    WorkingMemory& memory_;
    Value head_ = nil_value;
    Value last_ = 0;
};

Value build_pair(WorkingMemory& memory, Value alternative, Value first, Value second) {
    Value term = memory.new_compound(alternative, 2);
    Value* words = memory.words(term);
    words[1] = first;
    words[2] = second;
    return term;
}

Value build_classes(Cursor& cursor, WorkingMemory& memory) {
    ListBuilder classes(memory);
    for (std::uint32_t n = cursor.count(); n > 0; --n) {
        Value number = cursor.u32();  // the integer's two's complement bits, as the machine keeps it
        ListBuilder meanings(memory);
        for (std::uint32_t k = cursor.count(); k > 0; --k) {
            Value english = memory.new_text(cursor.text());
            Value context = memory.new_text(cursor.text());
            meanings.add(build_pair(memory, alt_mean, english, context));
        }
        classes.add(build_pair(memory, alt_class, number, meanings.list()));
    }
    return classes.list();
}

}  // namespace

Value TermFileImage::build_term(std::uint32_t ref, WorkingMemory& memory) const {
    std::string_view stored_key = key(ref);
    if (stored_key.find('\0') != std::string_view::npos) damaged();
    Cursor cursor(term_bytes(ref));
    Value key_text = memory.new_text(stored_key);
    Value classes = build_classes(cursor, memory);
    ListBuilder idioms(memory);
    for (std::uint32_t n = cursor.count(); n > 0; --n) {
        Value form = memory.new_text(cursor.text());
        idioms.add(build_pair(memory, alt_id, form, build_classes(cursor, memory)));
    }
    cursor.finish();

    Value word = memory.new_compound(alt_word, 3);
    Value* words = memory.words(word);
    words[1] = key_text;
    words[2] = classes;
    words[3] = idioms.list();
    return word;
}

}  // namespace talmo::term_file
