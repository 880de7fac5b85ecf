// The word list and the fields of a dictionary entry's context, read for every entry the lexicon
// records, and the letters of an entry's feature fields gathered without repeats. Their rules take a call,
// a split and a join for each token or letter; they have one answer, which these loops give,
// without reading or adding a fact.
//
// Recording an entry's classes and meanings (assert_word), at every word that segmentation
// settles, takes a frame and a lookup of remembered calls for each class, meaning and reading
// tested; its usual call, with English templates without a placeholder, is made here in one walk
// with the reads and additions of its rules, in their order. The reference build runs the rules
// themselves.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/text/context.h"
#include "engine/text/numbers.h"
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
// is empty. No token holds a blank, a line byte or a ",", and every byte between them is a blank
// or a line byte: the field is the bytes before the first "," but those. Most fields hold none,
// and are taken as they lie.
Value read_field(Machine& m, Value text, Value& rest) {
    const char* whole = m.heap().text(text);
    auto is_space = [](unsigned char byte) { return text::is_blank(byte) || text::is_line(byte); };
    std::size_t end = 0;
    bool spaced = false;
    for (; whole[end] != '\0' && whole[end] != ','; ++end)
        spaced |= is_space(static_cast<unsigned char>(whole[end]));
    rest = whole[end] == ',' ? text + static_cast<Value>(end) + 1 : empty_text_value;
    if (!spaced) return text_value(m, std::string_view(whole, end));
    std::string field;
    for (std::size_t i = 0; i < end; ++i) {
        if (!is_space(static_cast<unsigned char>(whole[i]))) field += whole[i];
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
        // A group begins with a "(" token, which is the first byte past the blanks and line
        // bytes: most contexts have none, and are not measured for it.
        const char* front = heap.text(text);
        while (text::is_blank(static_cast<unsigned char>(*front)) ||
               text::is_line(static_cast<unsigned char>(*front)))
            ++front;
        if (*front != '(') break;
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

// Lists gathered a call at a time, kept with the machine so that they take no new block.
struct GatheredFields {
    std::vector<Value> values;
};
struct RecordFields {
    std::vector<std::string_view> texts;
};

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
    std::vector<Value>& fields = m.native_state<GatheredFields>().values;
    fields.clear();
    for (Value list = args[0]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        fields.push_back(heap.argument(list, 0));
    std::string letters;
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        add_new_bytes(heap.text_view(*field), letters);
    args[1] = text_value(m, letters);
    return true;
}

namespace {

// Records one entry of a word in the store as the rules do: each read counts as the rules' read,
// and each fact goes in where theirs would.
class EntryRecorder {
public:
    EntryRecorder(Machine& m, Value word) : m_(m), heap_(m.heap()), facts_(m.facts()), word_(word) {}

    void record_class(std::int32_t number, Value meanings) {
        for (; heap_.alternative(meanings) == alt_cons; meanings = heap_.argument(meanings, 1)) {
            const Value meaning = heap_.argument(meanings, 0);
            // Without a placeholder the English is its own template, and no context is put
            // in place of the meaning's own.
            const Value english = heap_.argument(meaning, 0);
            record_reading(number, english);
            record_context(number, english, heap_.argument(meaning, 1));
        }
        record_letters(number);
    }

private:
    // Whether the word has a fact of the kind: !is_noun(Word, _).
    bool word_has(FactKind kind) {
        facts_.note_read(kind);
        return facts_.has_word(kind, heap_.text(word_));
    }
    // Whether the store holds this very fact: !vi_property(Word, English, ...).
    bool holds(FactKind kind, std::span<const Value> fact) {
        std::array<Value, max_fact_arity> out{};
        FactStore::CursorId cursor = FactStore::no_cursor;
        const bool found = facts_.first_answer(
            kind, (1u << fact.size()) - 1, fact, std::span<Value>(out.data(), fact.size()), false, 0, cursor);
        if (cursor != FactStore::no_cursor) facts_.close(cursor);
        return found;
    }
    void add(FactKind kind, std::initializer_list<Value> fact) {
        facts_.add_last(kind, std::span<const Value>(fact.begin(), fact.size()));
    }
    Value text_of(std::string_view text) { return text_value(m_, text); }

    // The word's reading in the class, and the verb marks.
    void record_reading(std::int32_t number, Value english) {
        if (number == 1 || number == 2) {
            const bool first = !word_has(f_is_verb);
            if (number == 1 && !word_has(f_vi)) add(f_vi, {word_});
            if (number == 2 && !word_has(f_vt)) add(f_vt, {word_});
            if (first) add(f_is_verb, {word_, english});
            return;
        }
        if (number == 4) {
            if (is_measured() && !word_has(f_is_adjective) && has_measure_word()) {
                add(f_is_adjective, {word_, english});
                add(f_adj_property0, {word_, text_of("fcb")});
                add(f_is_noun, {word_, english});
                add(f_noun_property0, {word_, text_of("gh")});
                return;
            }
            if (!word_has(f_is_adjective)) add(f_is_adjective, {word_, english});
            return;
        }
        // The noun's reading fact, or that of a class after the adjective.
        FactKind kind = f_is_noun;
        if (number >= 5 && number <= 9) {
            static constexpr FactKind later[] = {
                f_is_adverb, f_is_conj, f_is_preposition, f_is_void, f_is_auxiliary};
            kind = later[number - 5];
        } else if (number != 3) {
            return;
        }
        if (!word_has(kind)) add(kind, {word_, english});
    }
    // 3噸: a first token that is a whole number above one.
    bool is_measured() const {
        const std::string_view word = heap_.text_view(word_);
        const std::optional<text::Token> token = text::first_token(word);
        if (!token) return false;
        const std::optional<std::int32_t> count = text::parse_int(token->in(word));
        return count && *count > 1;
    }
    // The word ends with 臺, 輛, 噸, 架 or 枚.
    bool has_measure_word() const {
        const std::string_view word = heap_.text_view(word_);
        for (std::string_view unit : {"\xBB\x4F", "\xBD\xF8", "\xBE\xB7", "\xAC\x5B", "\xAA\x54"}) {
            if (text::ends_with_chars(word, unit)) return true;
        }
        return false;
    }

    // The record of the meaning's context fields, unless the store has it already or its first
    // field marks a reading in names only (Z).
    void record_context(std::int32_t number, Value english, Value context) {
        if (number == 8) {
            const std::string_view letters = heap_.text_view(context);
            if (text::context_has_mark(letters, 'Z') && text::context_has_mark(letters, 'N'))
                add(f_void_property0, {word_, context});
            return;
        }
        if (number < 1 || number > 7) return;
        // Context, Words, C1 ... C5.
        Value parts[7] = {context};
        get_context(m_, parts, 0b1);
        const Value words = parts[1];
        const Value c1 = parts[2], c2 = parts[3], c3 = parts[4], c4 = parts[5], c5 = parts[6];
        auto record = [&](FactKind kind, std::initializer_list<Value> fact) {
            if (holds(kind, std::span<const Value>(fact.begin(), fact.size()))) return;
            // By whole characters, as the rule does: Z is the second byte of 凡 (A4 5A).
            if (text::find_byte_chars(heap_.text_view(c1), 'Z')) return;
            add(kind, fact);
        };
        switch (number) {
            case 1:
                record(f_vi_property, {word_, english, c1, c2, c3, words});
                break;
            case 2:
                record(f_vt_property, {word_, english, c1, c2, c3, c4, words});
                break;
            case 3:
                record(f_noun_property, {word_, english, c1, c2, c3, c4, c5, words});
                break;
            case 4: {
                const Value measured =
                    text_of(std::string(heap_.text_view(c1)) + (is_amount(english) ? "f" : ""));
                record(f_adj_property, {word_, english, measured, c2, c3, words});
                break;
            }
            case 5:
                record(f_adv_property, {word_, english, c1, c2, c3, words});
                break;
            case 6:
                record(f_conj_property, {word_, english, c1, c2, words});
                break;
            default:
                record(f_prep_property, {word_, english, c1, c2, words});
                break;
        }
    }
    // "2-ton" is an amount; "1-ton", "1e3" and "heavy" are not.
    bool is_amount(Value english) const {
        const std::string_view text = heap_.text_view(english);
        const std::optional<text::Token> token = text::first_token(text);
        if (!token) return false;
        const std::string_view first = token->in(text);
        return first != "1" && !text::find_byte_chars(first, 'e') && !text::find_byte_chars(first, 'E') &&
               text::parse_real(first).has_value();
    }

    // The letters of the class's records merged, unless the word has them already.
    void record_letters(std::int32_t number) {
        static constexpr std::array<std::pair<FactKind, FactKind>, 7> kinds = {{
            {f_vi_property0, f_vi_property},
            {f_vt_property0, f_vt_property},
            {f_noun_property0, f_noun_property},
            {f_adj_property0, f_adj_property},
            {f_adv_property0, f_adv_property},
            {f_conj_property0, f_conj_property},
            {f_prep_property0, f_prep_property},
        }};
        if (number < 1 || number > 7) return;
        const auto [letters_kind, records_kind] = kinds[static_cast<std::size_t>(number - 1)];
        if (word_has(letters_kind)) return;
        // The first field of each record, in the store's order, looked at where the store holds
        // it: the one read of the records that the rules make. Each text takes the room in working
        // memory that its copy took, so that the memory fills as it would.
        facts_.note_read(records_kind);
        std::vector<std::string_view>& fields = m_.native_state<RecordFields>().texts;
        fields.clear();
        for (std::uint32_t fact = facts_.first_fact_of_word(records_kind, heap_.text(word_));
             fact != FactStore::no_fact;
             fact = facts_.next_fact_of_word(fact)) {
            fields.push_back(facts_.stored_text(fact, 2));
            m_.memory().allocate(static_cast<std::uint32_t>(fields.back().size()) + 1);
        }
        if (fields.empty()) return;
        std::string merged;
        for (auto field = fields.rbegin(); field != fields.rend(); ++field) add_new_bytes(*field, merged);
        add(letters_kind, {word_, text_of(merged)});
    }

    Machine& m_;
    const Heap& heap_;
    FactStore& facts_;
    Value word_;
};

}  // namespace

// Word, Classes, Slots: the readings, records and letters of each class in turn. A template with a
// placeholder, and a word whose first token is "&" (which may be a noun spelt as itself), are left
// to the rules, before anything is read.
bool assert_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const std::string_view word = heap.text_view(args[0]);
    const std::optional<text::Token> token = text::first_token(word);
    if (token && token->in(word) == "&") return false;
    for (Value cls = args[1]; heap.alternative(cls) == alt_cons; cls = heap.argument(cls, 1)) {
        for (Value meanings = heap.argument(heap.argument(cls, 0), 1); heap.alternative(meanings) == alt_cons;
             meanings = heap.argument(meanings, 1)) {
            if (heap.text_view(heap.argument(heap.argument(meanings, 0), 0)).find('%') !=
                std::string_view::npos)
                return false;
        }
    }
    EntryRecorder recorder(m, args[0]);
    for (Value cls = args[1]; heap.alternative(cls) == alt_cons; cls = heap.argument(cls, 1)) {
        const Value entry = heap.argument(cls, 0);
        recorder.record_class(static_cast<std::int32_t>(heap.argument(entry, 0)), heap.argument(entry, 1));
    }
    return true;
}

}  // namespace talmo::natives::bvek
