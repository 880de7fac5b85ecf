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
#include <unordered_map>
#include <unordered_set>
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

// For the walks over the idioms of a long list kept for good (engine/machine/front_keys.cpp): its
// count cells lie side by side from first, the last going on with end.
void index_idioms(Machine& m, Value first, std::uint32_t count, Value end);

namespace {

// An idiom of the list that comes out: its term, the length of its form, and the lists of classes
// that user idioms of its form put in front of its own, in the order they came; and whether a user
// idiom put it there or added classes to it.
struct Place {
    Value idiom;
    std::uint32_t length : 31;
    std::uint32_t changed : 1;
    std::uint32_t first_front, fronts;  // of IdiomMerge::fronts
};

// A merge given before: the list it gave, kept for good among the constants (where both lists
// lie there, as the entries read from a dictionary do) or in working memory while it lies whole.
struct GivenMerge {
    std::uint64_t memory = 0;
    Value idioms = 0;
    bool lasting = false;
    Machine::KeptMemory kept;
};

// Room for the cells of the list that comes out: among the constants, taken at once, or at the
// top of working memory, a block at a time.
class CellRoom {
public:
    CellRoom(WorkingMemory& memory, Value lasting) : memory_(memory), next_(lasting) {}
    Value compound(Value alternative, Value first, Value second) {
        Value at;
        if (next_ != 0) {
            at = next_;
            next_ += 12;
        } else {
            at = memory_.new_compound(alternative, 2);
        }
        return write(at, alternative, first, second);
    }
    // A block at a place of the constants taken before.
    Value write(Value at, Value alternative, Value first, Value second) {
        Value* words = memory_.words(at);
        words[0] = alternative;
        words[1] = first;
        words[2] = second;
        return at;
    }

private:
    WorkingMemory& memory_;
    Value next_;
};

// What a merge works in, kept from one to the next, so that a key with thousands of idioms does
// not ask the system for its room again at every lookup; and the merges given, so that a key read
// again and again in a line, and line after line, is merged once.
struct IdiomMerge {
    std::vector<Value> main_cells, fronts, classes;
    std::vector<Place> places;
    std::vector<std::uint32_t> fresh, order, chain;
    // The first place of each form, found by its bytes: open addressing in a table at least twice
    // as large as the places, each slot the top byte of the form's hash above its place and 1, or
    // 0 for none; that byte tells most forms apart without reading them.
    std::vector<std::uint32_t> slots;
    static constexpr std::uint32_t place_bits = 24;
    // By the two lists merged, the user's in the high half.
    std::unordered_map<std::uint64_t, GivenMerge> given;
    // The merges kept among the constants.
    std::unordered_set<Value> lasting;
    static constexpr std::size_t most_given = 4096;
    // A merge of this many idioms or more has the places of its characters found once.
    static constexpr std::size_t fewest_indexed = 256;

    // Past this many places a merge gives its room back when done: such merges are made once
    // each and kept, and their room would stay taken for the engine's life.
    static constexpr std::size_t most_kept_room = 4096;

    void begin(std::size_t count) {
        places.clear();
        places.reserve(count);
        fronts.clear();
        slots.assign(std::bit_ceil(2 * count + 2), 0);
    }
    void end() {
        if (places.capacity() <= most_kept_room && main_cells.capacity() <= most_kept_room) return;
        for (auto* values : {&main_cells, &fronts, &classes}) std::vector<Value>().swap(*values);
        for (auto* numbers : {&fresh, &order, &chain, &slots}) std::vector<std::uint32_t>().swap(*numbers);
        std::vector<Place>().swap(places);
    }
    // The place of the form, or none, in which case `place` becomes its place.
    std::optional<std::uint32_t> find_or_add(const Heap& heap, std::string_view form, std::uint32_t place) {
        std::uint32_t hash = 2166136261u;
        for (const char byte : form) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
        const std::size_t mask = slots.size() - 1;
        const std::uint32_t high = hash >> place_bits << place_bits;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint32_t slot = slots[at];
            if (slot == 0) {
                slots[at] = high | (place + 1);
                return std::nullopt;
            }
            if ((slot ^ high) >> place_bits != 0) continue;
            const std::uint32_t there_at = (slot & ((1u << place_bits) - 1)) - 1;
            const Place& there = places[there_at];
            if (there.length == form.size() && heap.text_view(heap.argument(there.idiom, 0)) == form)
                return there_at;
        }
    }
};

std::size_t list_length(const Heap& heap, Value list) {
    std::size_t length = 0;
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1)) ++length;
    return length;
}

// The classes' cells copied in front of tail, as the rules' join of two lists makes them.
Value copied_in_front(const Heap& heap, CellRoom& room, std::vector<Value>& scratch, Value list, Value tail) {
    scratch.clear();
    for (; heap.alternative(list) == alt_cons; list = heap.argument(list, 1))
        scratch.push_back(heap.argument(list, 0));
    for (std::size_t at = scratch.size(); at-- > 0;) tail = room.compound(alt_cons, scratch[at], tail);
    return tail;
}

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
    WorkingMemory& memory = m.memory();
    const std::uint64_t pair = std::uint64_t{args[0]} << 32 | args[1];
    if (const auto found = merge.given.find(pair); found != merge.given.end()) {
        const GivenMerge& given = found->second;
        if (given.memory == memory.serial() && (given.lasting || m.still_kept(given.kept))) {
            args[2] = given.idioms;
            return true;
        }
    }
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
    const std::size_t count = main_cells.size() + list_length(heap, args[0]);
    // Places are numbered within a slot of the table of forms.
    if (count + 1 >= std::size_t{1} << IdiomMerge::place_bits) return false;
    // The main idioms, then the new forms of the user's, in the order they were first put in.
    std::vector<Place>& places = merge.places;
    merge.begin(count);
    for (const Value cell : main_cells) {
        const Value idiom = heap.argument(cell, 0);
        const std::string_view form = form_of(idiom);
        places.push_back({idiom, static_cast<std::uint32_t>(form.size()), false, 0, 0});
        // A form that the main idioms repeat keeps its first place.
        merge.find_or_add(heap, form, static_cast<std::uint32_t>(places.size() - 1));
    }
    const std::size_t main_count = places.size();
    // The classes that user idioms put in front of a form already there: a list for each, the
    // later in front of the earlier, in a chain through `fronts` (each list, then the one before).
    std::size_t class_cells = 0;
    std::vector<Value>& fronts = merge.fronts;
    for (Value cell = args[0]; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1)) {
        const Value idiom = heap.argument(cell, 0);
        const std::string_view form = form_of(idiom);
        if (const auto found = merge.find_or_add(heap, form, static_cast<std::uint32_t>(places.size()))) {
            Place& place = places[*found];
            const Value classes = heap.argument(idiom, 1);
            const std::size_t length = list_length(heap, classes);
            class_cells += length;
            fronts.push_back(classes);
            fronts.push_back(place.fronts == 0 ? 0 : place.first_front);
            place.first_front = static_cast<std::uint32_t>(fronts.size() - 2);
            ++place.fronts;
            place.changed = true;
        } else {
            places.push_back({idiom, static_cast<std::uint32_t>(form.size()), true, 0, 0});
        }
    }
    // The new forms by length, longest first, each length's in the order they came: as they came
    // where they stand so, as a dictionary file keeps them.
    std::vector<std::uint32_t>& fresh = merge.fresh;
    fresh.clear();
    const auto longer = [&](std::uint32_t a, std::uint32_t b) { return places[a].length > places[b].length; };
    bool in_order = true;
    for (std::size_t at = main_count + 1; at < places.size() && in_order; ++at)
        in_order = places[at].length <= places[at - 1].length;
    if (!in_order) {
        fresh.resize(places.size() - main_count);
        for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i] = static_cast<std::uint32_t>(main_count + i);
        std::stable_sort(fresh.begin(), fresh.end(), longer);
    }
    const std::size_t fresh_count = places.size() - main_count;
    const auto fresh_place = [&](std::size_t i) {
        return in_order ? static_cast<std::uint32_t>(main_count + i) : fresh[i];
    };
    // The order of the list that comes out: a new form before the first main form shorter than it.
    std::vector<std::uint32_t>& order = merge.order;
    order.clear();
    order.reserve(places.size());
    std::size_t next_fresh = 0;
    for (std::uint32_t i = 0; i < main_count; ++i) {
        while (next_fresh < fresh_count && places[fresh_place(next_fresh)].length > places[i].length)
            order.push_back(fresh_place(next_fresh++));
        order.push_back(i);
    }
    for (; next_fresh < fresh_count; ++next_fresh) order.push_back(fresh_place(next_fresh));
    // New cells up to the last place that changed; the main list's own cells after it.
    std::size_t made = 0, idioms_made = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (places[order[at]].changed) made = at + 1;
        if (places[order[at]].fronts != 0) ++idioms_made;
    }
    // Where both lists lie among the constants, the merge goes there too, and is given again
    // without being made while the engine lives; else it is built at the top of working memory.
    // A long one has all its cells made, side by side in order, and the idioms and classes it
    // makes after them, so that a cell's place in it is where it stands.
    const bool both_lasting = is_constant_handle(args[0]) && is_constant_handle(args[1]);
    const bool indexed = both_lasting && order.size() >= IdiomMerge::fewest_indexed;
    if (indexed) made = order.size();
    const Value lasting =
        both_lasting
            ? memory.add_constants(static_cast<std::uint32_t>(12 * (made + idioms_made + class_cells)))
            : 0;
    // The walk is work of the line's where the merge is made for it; one kept for the engine's
    // life is made once, as the entries read from a dictionary are built once, and whichever
    // line first reads the key makes no more calls for it than any other (a lone 一 beside
    // 60,000 user words of 一 would take ten times its calls in the first line that reads it).
    if (lasting == 0) m.count_walk((places.size() + class_cells) * Machine::walked_cell_steps);
    const bool side_by_side = indexed && lasting != 0;
    CellRoom room(memory, side_by_side ? lasting + static_cast<Value>(12 * made) : lasting);
    Value tail = made < order.size() ? main_cells[order[made]] : nil_value;
    for (std::size_t at = made; at-- > 0;) {
        const Place& place = places[order[at]];
        Value idiom = place.idiom;
        if (place.fronts != 0) {
            // The earliest user idiom's classes go in front first, each later one's in front of them.
            Value classes = heap.argument(place.idiom, 1);
            std::uint32_t link = place.first_front;
            std::vector<std::uint32_t>& chain = merge.chain;
            chain.clear();
            for (std::uint32_t n = 0; n < place.fronts; ++n) {
                chain.push_back(link);
                link = static_cast<std::uint32_t>(fronts[link + 1]);
            }
            for (std::size_t n = chain.size(); n-- > 0;)
                classes = copied_in_front(heap, room, merge.classes, fronts[chain[n]], classes);
            if (classes != heap.argument(place.idiom, 1))
                idiom = room.compound(alt_id, heap.argument(place.idiom, 0), classes);
        }
        tail = side_by_side ? room.write(lasting + static_cast<Value>(12 * at), alt_cons, idiom, tail)
                            : room.compound(alt_cons, idiom, tail);
    }
    args[2] = tail;
    merge.end();
    if (lasting != 0) {
        merge.lasting.insert(tail);
        if (side_by_side) index_idioms(m, tail, static_cast<std::uint32_t>(made), nil_value);
    }
    if (merge.given.size() >= IdiomMerge::most_given) merge.given.clear();
    merge.given[pair] = {memory.serial(), tail, lasting != 0, m.keep_memory(memory.top())};
    return true;
}

// Whether the idioms are a merge of the user's idioms with the main ones that lies among the
// constants for good.
bool is_lasting_merge(Machine& m, Value idioms) {
    const IdiomMerge& merge = m.native_state<IdiomMerge>();
    return is_constant_handle(idioms) && merge.lasting.contains(idioms);
}

}  // namespace talmo::natives::bvek
