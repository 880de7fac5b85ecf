// Small steps of segmentation taken at every key, written in C++ beside their rules: the repeated
// verb of 看 一 看, and the idioms of a key with the user dictionary's merged in. Neither adds a
// fact, and the first reads only the verbs, as its rules do. The reference build runs the rules.
//
// The Chinese word below is BIG5 bytes, as the program stores it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/machine/machine.h"
#include "engine/machine/terms.h"

namespace talmo::natives::bvek {

// Previous, Keys, Out: after the verb Previous, keys 一 and the verb again go on from the key
// after them; any other keys go on as they are; no keys fail.
bool rid_of_repeat(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    const Value keys = args[1];
    if (heap.alternative(keys) != alt_cons) return false;
    args[2] = keys;
    const Value second = heap.argument(keys, 1);
    if (std::string_view(heap.text(heap.argument(keys, 0))) != "\xA4\x40" ||
        heap.alternative(second) != alt_cons)
        return true;
    const Value third = heap.argument(second, 1);
    if (heap.alternative(third) != alt_cons) return true;
    const char* previous = heap.text(args[0]);
    if (std::string_view(heap.text(heap.argument(second, 0))) != previous) return true;
    FactStore& facts = m.facts();
    facts.note_read(f_is_verb);
    if (!facts.has_word(f_is_verb, previous)) return true;
    const Value repeated = heap.argument(third, 0);
    args[2] = build_list(m.memory(), std::span<const Value>(&repeated, 1), heap.argument(third, 1));
    return true;
}

namespace {

// An idiom of the list that comes out: its term, its classes with the user's put in front, the
// bytes of its form, and whether a user idiom put it there or added classes to it.
struct Place {
    Value idiom;
    Value classes;
    std::string_view form;
    bool changed;
};

// What a merge works in, kept from one to the next, so that a key with thousands of idioms does
// not ask the system for its room again at every lookup.
struct IdiomMerge {
    std::vector<Value> main_cells, user_idioms, classes;
    std::vector<Place> places;
    std::vector<std::uint32_t> fresh, order;
    // The first place of each form, found by its bytes: open addressing in a table at least twice
    // as large as the places, each slot a place and 1, or 0 for none.
    std::vector<std::uint32_t> slots;

    void begin(std::size_t count) {
        places.clear();
        places.reserve(count);
        slots.assign(std::bit_ceil(2 * count + 2), 0);
    }
    // The place of the form, or none, in which case `place` becomes its place.
    std::optional<std::uint32_t> find_or_add(std::string_view form, std::uint32_t place) {
        std::uint32_t hash = 2166136261u;
        for (const char byte : form) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            if (slots[at] == 0) {
                slots[at] = place + 1;
                return std::nullopt;
            }
            if (places[slots[at] - 1].form == form) return slots[at] - 1;
        }
    }
    // The classes' cells copied in front of tail, as the rules' join of two lists makes them.
    Value copied_in_front(Machine& m, Value list, Value tail) {
        const Heap& heap = m.heap();
        classes.clear();
        for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
            classes.push_back(heap.argument(list, 0));
        if (classes.empty()) return tail;
        m.count_walk(classes.size() * Machine::walked_cell_steps);
        return build_list(m.memory(), classes, tail);
    }
};

}  // namespace

// UserIdioms, MainIdioms, Idioms: the main idioms with each user idiom put in, in turn, by its
// rules: merged into the first idiom of its form with its classes in front, or else put behind the
// forms as long or longer. Put in one at a time, each walks the list again, so that a user
// dictionary of thousands of words that begin with one character costs, at that character, their
// number times that of the main dictionary's. Where the main idioms stand longest first, as every
// dictionary file keeps them, each insertion keeps that order and lands at the end of its length's
// run, after the main forms and the user forms before it, unless its form is there already; so
// the list that comes out is one merge of the two, by length, with the forms found through a table
// of them. Where the main idioms are out of that order, an insertion may land elsewhere, and the
// rules put them in. Without user idioms, the main ones. Neither reads nor adds a fact.
bool insert_idiom_quick(Machine& m, Value* args, std::uint32_t) {
    const Heap& heap = m.heap();
    if (heap.alternative(args[0]) != alt_cons) {
        args[2] = args[1];
        return true;
    }
    IdiomMerge& merge = m.native_state<IdiomMerge>();
    auto form_of = [&](Value idiom) { return heap.text_view(heap.argument(idiom, 0)); };
    std::vector<Value>& main_cells = merge.main_cells;
    main_cells.clear();
    std::size_t shortest = static_cast<std::size_t>(-1);
    for (Value cell = args[1]; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1)) {
        const std::size_t length = form_of(heap.argument(cell, 0)).size();
        if (length > shortest) return false;
        shortest = length;
        main_cells.push_back(cell);
    }
    merge.user_idioms.clear();
    for (Value cell = args[0]; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1))
        merge.user_idioms.push_back(heap.argument(cell, 0));
    // The main idioms, then the new forms of the user's, in the order they were first put in.
    std::vector<Place>& places = merge.places;
    merge.begin(main_cells.size() + merge.user_idioms.size());
    for (const Value cell : main_cells) {
        const Value idiom = heap.argument(cell, 0);
        places.push_back({idiom, heap.argument(idiom, 1), form_of(idiom), false});
        // A form that the main idioms repeat keeps its first place.
        merge.find_or_add(places.back().form, static_cast<std::uint32_t>(places.size() - 1));
    }
    const std::size_t main_count = places.size();
    for (const Value idiom : merge.user_idioms) {
        const Value classes = heap.argument(idiom, 1);
        const std::string_view form = form_of(idiom);
        if (const auto found = merge.find_or_add(form, static_cast<std::uint32_t>(places.size()))) {
            Place& place = places[*found];
            place.classes = merge.copied_in_front(m, classes, place.classes);
            place.changed = true;
        } else {
            places.push_back({idiom, classes, form, true});
        }
    }
    m.count_walk(places.size() * Machine::walked_cell_steps);
    // The new forms by length, longest first, each length's in the order they came.
    std::vector<std::uint32_t>& fresh = merge.fresh;
    fresh.resize(places.size() - main_count);
    for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i] = static_cast<std::uint32_t>(main_count + i);
    const auto longer = [&](std::uint32_t a, std::uint32_t b) {
        return places[a].form.size() > places[b].form.size();
    };
    if (!std::is_sorted(fresh.begin(), fresh.end(), longer))
        std::stable_sort(fresh.begin(), fresh.end(), longer);
    // The order of the list that comes out: a new form before the first main form shorter than it.
    std::vector<std::uint32_t>& order = merge.order;
    order.clear();
    std::size_t next_fresh = 0;
    for (std::uint32_t i = 0; i < main_count; ++i) {
        while (next_fresh < fresh.size() && places[fresh[next_fresh]].form.size() > places[i].form.size())
            order.push_back(fresh[next_fresh++]);
        order.push_back(i);
    }
    order.insert(order.end(), fresh.begin() + static_cast<std::ptrdiff_t>(next_fresh), fresh.end());
    // New cells up to the last place that changed; the main list's own cells after it.
    std::size_t made = 0;
    for (std::size_t at = 0; at < order.size(); ++at)
        if (places[order[at]].changed) made = at + 1;
    Value tail = made < order.size() ? main_cells[order[made]] : nil_value;
    WorkingMemory& memory = m.memory();
    for (std::size_t at = made; at-- > 0;) {
        const Place& place = places[order[at]];
        Value idiom = place.idiom;
        if (place.classes != heap.argument(idiom, 1)) {
            idiom = memory.new_compound(alt_id, 2);
            memory.words(idiom)[1] = heap.argument(place.idiom, 0);
            memory.words(idiom)[2] = place.classes;
        }
        const Value cell = memory.new_compound(alt_cons, 2);
        memory.words(cell)[1] = idiom;
        memory.words(cell)[2] = tail;
        tail = cell;
    }
    args[2] = tail;
    return true;
}

}  // namespace talmo::natives::bvek
