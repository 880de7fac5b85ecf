#include "engine/machine/list_numbers.h"

#include <algorithm>
#include <cstring>

#include "engine/machine/room.h"
#include "engine/machine/terms.h"

namespace talmo {

namespace {

std::uint64_t hash_words(const std::vector<std::uint32_t>& words) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::uint32_t word : words) hash = (hash ^ word) * 0x100000001b3u;
    return hash ^ (hash >> 29);
}

}  // namespace

std::uint32_t ListNumbers::number(const Heap& heap, TypeId type, Value list, std::uint32_t& end,
                                  std::uint64_t& words) {
    const TypeId element = type_info(type).element;
    // Standing alone, a compound or list is stored with its count of words before it, and a list
    // with the count of its elements after that; an element within a list, without its count of
    // words.
    const TypeInfo& info = type_info(element);
    const std::uint32_t alone = info.kind == Kind::compound ? 1 : 0;
    walk_.clear();
    Value cell = list;
    for (; heap.alternative(cell) == alt_cons; cell = heap.argument(cell, 1)) {
        walk_.push_back(cell);
        if (!is_constant_handle(cell)) end = std::max(end, cell + 12);
    }
    if (!is_constant_handle(cell)) end = std::max(end, cell + 4);
    words += 2;
    std::uint32_t tail = 0;
    for (auto it = walk_.rbegin(); it != walk_.rend(); ++it) {
        form_.assign(1, tail);
        end = std::max(end, StoredTerm::append(heap, element, heap.argument(*it, 0), form_));
        words += form_.size() - 1 - alone;
        tail = find_or_add(hash_words(form_));
    }
    return tail;
}

std::uint32_t ListNumbers::cell_number(const Heap& heap, TypeId element_type, Value element,
                                       std::uint32_t tail, std::uint32_t& end, std::uint64_t& words) {
    const std::uint32_t alone = type_info(element_type).kind == Kind::compound ? 1 : 0;
    form_.assign(1, tail);
    end = std::max(end, StoredTerm::append(heap, element_type, element, form_));
    words += form_.size() - 1 - alone;
    return find_or_add(hash_words(form_));
}

std::uint32_t ListNumbers::known_cell_number(const Heap& heap, TypeId element_type, Value element,
                                             std::uint32_t tail) {
    form_.assign(1, tail);
    StoredTerm::append(heap, element_type, element, form_);
    return find(hash_words(form_));
}

template <class Out>
std::uint32_t ListNumbers::append_form(TypeId type, std::uint32_t number, Out& out) const {
    // The elements follow the count of words and the count of elements, each without the count
    // of words that it has standing alone.
    const std::uint32_t alone = type_info(type_info(type).element).kind == Kind::compound ? 1 : 0;
    const std::size_t at = out.size();
    out.push_back(0);
    out.push_back(0);
    std::uint32_t count = 0;
    for (; number != 0; ++count) {
        const Cell& cell = cells_[number - 1];
        const auto first = words_.begin() + cell.begin;
        out.insert(out.end(), first + 1 + alone, first + cell.count);
        number = *first;
    }
    out[at] = static_cast<std::uint32_t>(out.size() - at - 1);
    out[at + 1] = count;
    return count;
}

template std::uint32_t ListNumbers::append_form(TypeId, std::uint32_t, std::vector<std::uint32_t>&) const;
template std::uint32_t ListNumbers::append_form(TypeId, std::uint32_t, CheckedVector<std::uint32_t>&) const;

// A vector that must grow doubles its room, as the library's does.
template <class Vector>
void ListNumbers::room_for(const Vector& v, std::size_t more) const {
    if (v.size() + more <= v.capacity() || room_check_.check == nullptr) return;
    const std::size_t room = std::max(v.size() + more, 2 * v.capacity());
    room_check_.check(room_check_.context, room * sizeof(typename Vector::value_type));
}

std::uint32_t ListNumbers::find_or_add(std::uint64_t hash) {
    if (2 * (cells_.size() + 1) > slots_.size()) {
        if (room_check_.check != nullptr)
            room_check_.check(room_check_.context,
                              std::max<std::size_t>(1024, 2 * slots_.size()) * sizeof(std::uint32_t));
        grow_slots();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t at = slots_[slot];
        if (at == 0) {
            room_for(words_, form_.size());
            room_for(cells_, 1);
            const auto begin = static_cast<std::uint32_t>(words_.size());
            words_.insert(words_.end(), form_.begin(), form_.end());
            cells_.push_back({hash, begin, static_cast<std::uint32_t>(form_.size())});
            slots_[slot] = static_cast<std::uint32_t>(cells_.size());
            return static_cast<std::uint32_t>(cells_.size());
        }
        const Cell& cell = cells_[at - 1];
        if (cell.hash == hash && cell.count == form_.size() &&
            std::equal(form_.begin(), form_.end(), words_.begin() + cell.begin))
            return at;
    }
}

std::uint32_t ListNumbers::find(std::uint64_t hash) const {
    if (slots_.empty()) return unknown;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t at = slots_[slot];
        if (at == 0) return unknown;
        const Cell& cell = cells_[at - 1];
        if (cell.hash == hash && cell.count == form_.size() &&
            std::equal(form_.begin(), form_.end(), words_.begin() + cell.begin))
            return at;
    }
}

void ListNumbers::grow_slots() {
    slots_.assign(std::max<std::size_t>(1024, 2 * slots_.size()), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t i = 0; i < cells_.size(); ++i) {
        std::size_t slot = cells_[i].hash & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = i + 1;
    }
}

void ListNumbers::clear() {
    words_.clear();
    cells_.clear();
    std::fill(slots_.begin(), slots_.end(), 0);
}

namespace {

// The words and cells start with no room, as they always did: they grow by the forms put in, to
// where a long line's vector lands, and started from another room they would land elsewhere, and
// a line near the memory limit would fit or not by that alone.
constexpr std::size_t kept_words = 0, kept_cells = 0, kept_slots = 1024, kept_walk = 64, kept_form = 64;

}  // namespace

void ListNumbers::renew_room() {
    start_with_room(words_, kept_words);
    start_with_room(cells_, kept_cells);
    start_with_room(walk_, kept_walk);
    start_with_room(form_, kept_form);
    if (slots_.size() != kept_slots || slots_.capacity() != kept_slots) {
        std::vector<std::uint32_t>(kept_slots, 0).swap(slots_);
    } else {
        std::fill(slots_.begin(), slots_.end(), 0);
    }
}

std::size_t ListNumbers::bytes() const {
    return words_.capacity() * sizeof(std::uint32_t) + cells_.capacity() * sizeof(Cell) +
           slots_.capacity() * sizeof(std::uint32_t) + walk_.capacity() * sizeof(Value) +
           form_.capacity() * sizeof(std::uint32_t);
}

}  // namespace talmo
