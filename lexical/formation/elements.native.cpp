// The next element of sentence formation, taken at every word of the sentence: the first three
// words joined, the first two, or the first, whichever is a recorded word first. Its rules take a
// frame, a joined text and a choice point for each try; this joins the words apart, reads the
// recorded words as the rules do, once for each try, and keeps only the word taken. Its item, for a
// plain word or an open word of one piece, is the word alone, made without a frame; the splits of
// an open word of more pieces are left to the rules, which look them up. The reference build runs
// the rules themselves.
#include <array>
#include <cstdint>
#include <span>

#include "engine/machine/heap.h"
#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::natives::bvek {

// Word, Words, Rest, Kind, Parts: Kind is that of the first is_word fact of the word taken, as
// the rules read it.
bool form_word(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::array<Value, 3> words{};
    std::array<Value, 3> after{};  // the rest after each count of words taken
    std::uint32_t count = 0;
    for (Value list = args[1]; count < words.size() && heap.alternative(list) == alt_cons; ++count) {
        words[count] = heap.argument(list, 0);
        list = heap.argument(list, 1);
        after[count] = list;
    }
    FactStore& facts = m.facts();
    WorkingMemory& memory = m.memory();
    // The store reads the joined words as it reads a word in working memory, a word at a time.
    SlackText joined;
    for (std::uint32_t taken = count; taken > 0; --taken) {
        if (taken > 1) {
            joined.clear();
            for (std::uint32_t i = 0; i < taken; ++i) joined.append(heap.text_view(words[i]));
        }
        if (!facts.has_word(f_is_word, taken > 1 ? joined.c_str() : heap.text(words[0]))) {
            facts.note_read(f_is_word);
            continue;
        }
        Value word = words[0];
        if (taken > 1) word = joined.empty() ? empty_text_value : memory.new_text(joined.view());
        std::array<Value, 2> fact{};
        FactStore::CursorId cursor = FactStore::no_cursor;
        const bool found = facts.first_answer_of_word(f_is_word, word, fact, 0b10u, cursor);
        if (cursor != FactStore::no_cursor) facts.close(cursor);
        if (!found) continue;
        args[0] = word;
        args[2] = after[taken - 1];
        args[3] = fact[1];
        args[4] = build_list(memory, std::span<const Value>(words.data(), taken));
        return true;
    }
    return false;
}

// Kind, Word, Parts, Item: a plain word (kind 0), or an open word (kind 1) of one piece, is the item
// of the word alone, as the first two rules give it before they read anything. Any other call is
// left to the rules.
bool form_sentence_c_quick(Machine& m, Value* args, std::uint32_t) {
    const auto kind = static_cast<std::int32_t>(args[0]);
    if (kind != 0) {
        const Heap& heap = m.heap();
        const Value parts = args[2];
        if (kind != 1 || heap.alternative(parts) != alt_cons ||
            heap.alternative(heap.argument(parts, 1)) != alt_nil)
            return false;
    }
    WorkingMemory& memory = m.memory();
    const Value item = memory.new_compound(sen::single, 1);
    memory.words(item)[1] = args[1];
    args[3] = item;
    return true;
}

}  // namespace talmo::natives::bvek
