// The word at a key: its rules try the key's idioms one after another, a frame, a match of the
// idiom's front and a retry for each, and most often none matches before the word's own, as an
// idiom's next character is not the next key. Those calls are settled here: each idiom is found
// not to match as the quick match of an idiom's front finds it, with the read it makes, and the
// word is the first idiom that matches, unmarked and with its own English for its slot, or else
// the key alone, recorded as the rules record it. A call in which an idiom may match, or a marked
// one or a quoted word, a number or a template with a placeholder would be recorded, is left to
// the rules, as is a test of a given reading: from the idiom where the walk stopped, the ones
// before it having failed. The reference build runs the rules themselves.
#include <string>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/text/context.h"

namespace talmo::natives::bvek {

bool eqq_word_quick(Machine& m, Value* args, std::uint32_t given);
bool assert_word_quick(Machine& m, Value* args, std::uint32_t given);
bool change_num_quick(Machine& m, Value* args, std::uint32_t given);
// The first of the idioms that does not fail at its first character against the keys, each
// failure counted as eqq_word_quick counts it (engine/machine/front_keys.cpp).
Value first_idiom_past_first_key(Machine& m, Value keys, Value idioms);

namespace {

// Where the last walk over a key's idioms stopped at an idiom that may match: the rules then try
// the idioms before it one at a time, each with a call of their own, which this tells at once to
// leave to the rules too, in place of a walk again from there. A handle that has come to hold
// other terms since only makes a call go to the rules that could have been settled.
struct Unsettled {
    Value keys = 0;
    Value next = 0;  // the idioms of the next call, one shorter
    Value stop = 0;  // the idioms from the one that may match
};

// The walk from `from` stopped at `stop`, and the call is left to the rules.
void leave_to_rules(Machine& m, Value keys, Value from, Value stop) {
    m.native_state<Unsettled>() = {keys, stop == from ? 0 : m.heap().argument(from, 1), stop};
}

// Declines the call, whose idioms were `from`, for the rules to try them from `stop` on: those
// before it each fail at their first character, one call of the rules for each, with the read that
// the walk made once. So the rules run from `stop` at once.
bool left_to_rules(Machine& m, std::uint32_t argument, Value from, Value stop) {
    if (stop != from) m.quick_call_continues(argument, stop);
    return false;
}

enum class Match { none, first, unsettled };

// The first idiom of the list that matches the keys, in `idioms`, with the keys after it and the
// text it took in `match` (N, Keys, Pattern, Rest, Extension, Slots); none where each fails at its
// first character.
Match first_match(Machine& m, Value keys, Value& idioms, Value (&match)[6]) {
    const Heap& heap = m.heap();
    const Value from = idioms;
    Unsettled& unsettled = m.native_state<Unsettled>();
    if (keys == unsettled.keys && from == unsettled.next && from != unsettled.stop) {
        unsettled.next = heap.argument(from, 1);
        return Match::unsettled;
    }
    for (;; idioms = heap.argument(idioms, 1)) {
        // Most idioms fail at their first character, which is told without a call for each.
        idioms = first_idiom_past_first_key(m, keys, idioms);
        if (heap.alternative(idioms) != alt_cons) break;
        match[0] = 1;
        match[1] = keys;
        match[2] = heap.argument(heap.argument(idioms, 0), 0);
        m.forget_quick_call();
        const bool matched = eqq_word_quick(m, match, 0b111);
        const bool failed = !matched && m.quick_call_failed();
        m.forget_quick_call();
        if (matched) return Match::first;
        if (!failed) {
            leave_to_rules(m, keys, from, idioms);
            return Match::unsettled;
        }
    }
    return Match::none;
}

// Some meaning of the classes carries a mark of ^ or ~ in its context.
bool has_marked_meaning(const Heap& heap, Value classes) {
    for (; heap.alternative(classes) == alt_cons; classes = heap.argument(classes, 1)) {
        Value meanings = heap.argument(heap.argument(classes, 0), 1);
        for (; heap.alternative(meanings) == alt_cons; meanings = heap.argument(meanings, 1)) {
            const std::string_view context = heap.text_view(heap.argument(heap.argument(meanings, 0), 1));
            if (text::context_has_mark(context, '^') || text::context_has_mark(context, '~')) return true;
        }
    }
    return false;
}

// The word is no number and no quoted word, whose slot would hold other English than the word.
bool is_its_own_slot(Machine& m, Value quote, Value word) {
    const std::string_view mark = m.heap().text_view(quote);
    if (mark == "\"" || mark == "'" || mark == "\\") return false;
    Value number[3] = {0, word, 0};
    m.forget_quick_call();
    const bool settled = !change_num_quick(m, number, 0b011) && m.quick_call_failed();
    m.forget_quick_call();
    return settled;
}

Value joined(Machine& m, Value front, Value back) {
    const std::string_view first = m.heap().text_view(front), second = m.heap().text_view(back);
    std::string whole;
    whole.reserve(first.size() + second.size());
    whole.append(first).append(second);
    return m.memory().new_text(whole);
}

void add(Machine& m, FactKind kind, std::initializer_list<Value> fact) {
    m.facts().add_last(kind, std::span<const Value>(fact.begin(), fact.size()));
}

void add_new(Machine& m, FactKind kind, std::initializer_list<Value> fact) {
    m.facts().add_last_new(kind, std::span<const Value>(fact.begin(), fact.size()));
}

// Records the word's entry, unless that is left to the rules; then nothing is recorded.
bool record_entry(Machine& m, Value word, Value classes) {
    // The slots, which only a template with a placeholder reads, and that is left to the rules.
    Value entry[3] = {word, classes, nil_value};
    if (!assert_word_quick(m, entry, 0b111)) return false;
    add(m, f_is_word, {word, 0});
    return true;
}

}  // namespace

// Quote, Word, Keys, Classes, Idioms, Extension, Rest.
bool handle_word_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value word = args[1], keys = args[2], classes = args[3];
    Value idioms = args[4];
    Value match[6] = {};
    switch (first_match(m, keys, idioms, match)) {
        case Match::unsettled:
            return left_to_rules(m, 4, args[4], idioms);
        case Match::first: {
            const Value idiom_classes = heap.argument(heap.argument(idioms, 0), 1);
            const Value extension = match[4];
            if (has_marked_meaning(heap, idiom_classes) || !is_its_own_slot(m, args[0], word) ||
                !record_entry(m, joined(m, word, extension), idiom_classes)) {
                leave_to_rules(m, keys, args[4], idioms);
                return left_to_rules(m, 4, args[4], idioms);
            }
            args[5] = extension;
            args[6] = match[3];
            return true;
        }
        case Match::none:
            break;
    }
    // The key alone; an unknown ASCII token is a noun spelt as itself, its noun facts added once.
    const auto first = static_cast<unsigned char>(heap.text(word)[0]);
    if (heap.alternative(classes) == alt_nil && first != 0 && first < 0x80) {
        const Value letters = m.memory().new_text("bg");
        add_new(m, f_is_noun, {word, word});
        add_new(m, f_noun_property0, {word, letters});
        add_new(m,
                f_noun_property,
                {word,
                 word,
                 letters,
                 empty_text_value,
                 empty_text_value,
                 empty_text_value,
                 empty_text_value,
                 nil_value});
        add(m, f_is_word, {word, 0});
    } else if (!record_entry(m, word, classes)) {
        // The rules record it: every idiom failed at its first character, so from the list's end.
        return left_to_rules(m, 4, args[4], idioms);
    }
    args[5] = empty_text_value;
    args[6] = keys;
    return true;
}

// Keys, Idioms: some idiom matches the keys and is marked neither ^ nor ~. Each idiom that fails
// at its first character is passed as first_match passes it; a match that is marked goes on to
// the next idiom, as the rules do, and a match the quick version leaves to the rules is left to
// them, from that idiom on.
bool handle_word2_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[0];
    Value idioms = args[1];
    for (;; idioms = heap.argument(idioms, 1)) {
        idioms = first_idiom_past_first_key(m, keys, idioms);
        if (heap.alternative(idioms) != alt_cons) break;
        Value match[6] = {1, keys, heap.argument(heap.argument(idioms, 0), 0)};
        m.forget_quick_call();
        const bool matched = eqq_word_quick(m, match, 0b111);
        const bool failed = !matched && m.quick_call_failed();
        m.forget_quick_call();
        if (matched && !has_marked_meaning(heap, heap.argument(heap.argument(idioms, 0), 1))) return true;
        if (!matched && !failed) return left_to_rules(m, 1, args[1], idioms);
    }
    // No idiom left: no rule takes the end of the list.
    if (heap.alternative(idioms) != alt_nil) return false;
    m.quick_call_fails();
    return false;
}

}  // namespace talmo::natives::bvek
