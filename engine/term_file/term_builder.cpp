// Building a stored entry as a `words` term in working memory. Kept apart from the rest of the
// reader, so that tools that only decode entries need no working memory.
#include <cstring>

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

// The places of the handles in a term just built from start on: the words that hold a handle of
// working memory (the constant nil of an empty list is none), found by walking the term's shape.
class Handles {
public:
    Handles(const WorkingMemory& memory, std::uint32_t start) : memory_(memory), start_(start) {}

    void word(Value word) {
        note(word, 1);
        note(word, 2);
        note(word, 3);
        classes(field(word, 2));
        list(field(word, 3), [&](Value idiom) {
            note(idiom, 1);
            note(idiom, 2);
            classes(field(idiom, 2));
        });
    }
    std::vector<std::uint32_t> places;

private:
    Value field(Value block, int at) const {
        return reinterpret_cast<const Value*>(memory_.base() + block)[at];
    }
    void note(Value block, int at) {
        if (!is_constant_handle(field(block, at))) places.push_back((block - start_) / 4 + at);
    }
    template <class Element>
    void list(Value cell, Element element) {
        for (; cell != nil_value; cell = field(cell, 2)) {
            note(cell, 1);
            note(cell, 2);
            element(field(cell, 1));
        }
    }
    void classes(Value classes) {
        list(classes, [&](Value word_class) {
            note(word_class, 2);  // its first argument is the class number
            list(field(word_class, 2), [&](Value meaning) {
                note(meaning, 1);
                note(meaning, 2);
            });
        });
    }

    const WorkingMemory& memory_;
    const std::uint32_t start_;
};

}  // namespace

Value TermFileImage::copy_term(std::uint32_t ref, WorkingMemory& memory) const {
    if (auto found = built_.find(ref); found != built_.end()) {
        const BuiltTerm& built = found->second;
        const auto bytes = static_cast<std::uint32_t>(built.words.size() * 4);
        const std::uint32_t at = memory.allocate(bytes);
        Value* words = memory.words(at);
        std::memcpy(words, built.words.data(), bytes);
        for (std::uint32_t place : built.handles) words[place] += at;
        return at + built.root;
    }
    const std::uint32_t start = memory.top();
    const Value word = build_term(ref, memory);
    const std::uint32_t end = memory.top();
    const std::size_t count = (end - start) / 4;
    if (built_words_ + count > max_built_words) return word;
    Handles handles(memory, start);
    handles.word(word);
    BuiltTerm built{std::vector<std::uint32_t>(count), std::move(handles.places), word - start};
    std::memcpy(built.words.data(), memory.base() + start, count * 4);
    for (std::uint32_t place : built.handles) built.words[place] -= start;
    built_words_ += count;
    built_.emplace(ref, std::move(built));
    return word;
}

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
