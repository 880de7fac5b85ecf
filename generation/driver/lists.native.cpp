// List relations of generation asked for most phrases: a list split before the item that a known
// tail follows, two lists joined, the relative clauses taken out of attributes, whether every
// attribute is a bare adjective phrase, whether a list holds an item, and the one adverbial that
// is not an adverbial. Their rules take a frame and a head or
// two for each item; these walk the list once, without reading or adding a fact. The reference build runs the
// rules themselves.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::natives {
namespace {

// A new list of the first `count` items of `items`, followed by `tail`.
Value copy_front(Machine& m, Value items, std::size_t count, Value tail) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    Value front = tail;
    Value* last = &front;
    for (; count > 0; --count, items = heap.argument(items, 1)) {
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = heap.argument(items, 0);
        memory.words(cell)[2] = tail;
        *last = cell;
        last = &memory.words(cell)[2];
    }
    return front;
}

// The number of items of a list.
std::size_t length(const Heap& heap, Value items) {
    std::size_t count = 0;
    for (; heap.alternative(items) == alt_cons; items = heap.argument(items, 1)) ++count;
    return count;
}

// Items: every item is an adjective phrase of adverbs, advs1(...), before its head.
bool bare_adjective_phrases(const Heap& heap, Value items) {
    for (; heap.alternative(items) == alt_cons; items = heap.argument(items, 1)) {
        const Value item = heap.argument(items, 0);
        if (heap.alternative(item) != synt::adj_ph || heap.alternative(heap.argument(item, 0)) != synt::advs1)
            return false;
    }
    return true;
}

bool is_english(const Heap& heap, Value term, std::string_view english) {
    return heap.alternative(term) == synt::eng && heap.text_view(heap.argument(term, 0)) == english;
}

}  // namespace

namespace bCET0 {

// Front, Item, Rest, Whole: Whole split into Front, Item and Rest, where Rest is the tail after
// Item; none where no tail of Whole is Rest.
bool append(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    std::size_t before = 0;
    for (Value cell = args[3]; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1), ++before) {
        if (!terms_equal(heap, t_synt_list, heap.argument(cell, 1), args[2])) continue;
        args[1] = heap.argument(cell, 0);
        args[0] = copy_front(m, args[3], before, nil_value);
        return true;
    }
    return false;
}

// Items: refuses attributes of which one is not a bare adjective phrase.
bool only_adj(Machine& m, Value* args, std::uint32_t) { return bare_adjective_phrases(m.heap(), args[0]); }

// Adverbial: refuses the adverbial of 什麼 X 就是, "what X is that", an item of its own.
bool list_advh_cons(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value adverbial = args[0];
    if (heap.alternative(adverbial) != synt::adverbial) return true;
    const Value items = heap.argument(adverbial, 0);
    if (heap.alternative(items) != alt_cons || heap.alternative(heap.argument(items, 1)) == alt_cons)
        return true;
    const Value phrases = heap.argument(items, 0);
    if (heap.alternative(phrases) != synt::phrase_list) return true;
    Value parts[3];
    Value list = heap.argument(phrases, 0);
    for (Value& part : parts) {
        if (heap.alternative(list) != alt_cons) return true;
        part = heap.argument(list, 0);
        list = heap.argument(list, 1);
    }
    return heap.alternative(list) == alt_cons || !is_english(heap, parts[0], "what") ||
           !is_english(heap, parts[2], "is that");
}

}  // namespace bCET0

namespace bCET1 {

// Attrs, Rest, Clauses: the first relative-clause attribute taken out of the attributes, with a
// second one behind a conjunction or beside it (joined by " and"); Rest holds the other
// attributes in their order. No clause leaves all of them in Rest.
bool fetch_clause_adj(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    WorkingMemory& memory = m.memory();
    auto is_clause = [&](Value item) {
        return heap.alternative(item) == synt::adj_ph &&
               heap.alternative(heap.argument(item, 0)) == synt::sub_clause;
    };
    auto items = [&](std::initializer_list<Value> elements) {
        Value list = nil_value;
        for (auto element = std::rbegin(elements); element != std::rend(elements); ++element) {
            const Value cell = memory.new_compound(alt_cons, 2);
            memory.words(cell)[1] = *element;
            memory.words(cell)[2] = list;
            list = cell;
        }
        return list;
    };
    std::size_t before = 0;
    Value cell = args[0];
    for (; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1), ++before) {
        const Value first = heap.argument(cell, 0);
        if (!is_clause(first)) continue;
        const Value after = heap.argument(cell, 1);
        Value clauses;
        Value tail = after;
        const Value second = heap.alternative(after) == alt_cons ? heap.argument(after, 0) : 0;
        const Value after_second = heap.alternative(after) == alt_cons ? heap.argument(after, 1) : 0;
        if (heap.alternative(after) == alt_cons && heap.alternative(second) == synt::conjunction &&
            heap.alternative(after_second) == alt_cons && is_clause(heap.argument(after_second, 0))) {
            clauses = items({first, second, heap.argument(after_second, 0)});
            tail = heap.argument(after_second, 1);
        } else if (heap.alternative(after) == alt_cons && is_clause(second)) {
            const Value joiner = memory.new_compound(synt::conjunction, 1);
            memory.words(joiner)[1] = memory.new_text(" and");
            clauses = items({first, joiner, second});
            tail = after_second;
        } else {
            clauses = items({first});
        }
        args[2] = clauses;
        args[1] = copy_front(m, args[0], before, tail);
        return true;
    }
    args[2] = nil_value;
    args[1] = copy_front(m, args[0], before, nil_value);
    return true;
}

// Front, Back, Whole: the items of Front, then those of Back.
bool append(Machine& m, Value* args, std::uint32_t) {
    args[2] = copy_front(m, args[0], length(m.heap(), args[0]), args[1]);
    return true;
}

}  // namespace bCET1

namespace bCET2 {

// Items: refuses attributes of which one is not a bare adjective phrase.
bool only_adj(Machine& m, Value* args, std::uint32_t) { return bare_adjective_phrases(m.heap(), args[0]); }

// Item, List: an item of the list equals the one given.
bool member(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    for (Value list = args[1]; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) {
        if (terms_equal(heap, t_synt, heap.argument(list, 0), args[0])) return true;
    }
    return false;
}

}  // namespace bCET2
}  // namespace talmo::natives
