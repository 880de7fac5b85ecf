#include "engine/machine/list_numbers.h"

#include <algorithm>
#include <cstring>

#include "engine/machine/room.h"
#include "engine/machine/terms.h"

namespace talmo {

namespace {

std::uint64_t hash_words(const std::uint32_t* words, std::size_t count) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ words[i]) * 0x100000001b3u;
    return hash;
}

// A cell's hash, from its tail's number and its element's hash, so that an element's hash can be
// kept.
std::uint64_t cell_hash(std::uint32_t tail, std::uint64_t element) {
    const std::uint64_t hash = (element ^ tail) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 32);
}

}  // namespace

// A text is written a word at a time, which grows form_ otherwise than a copy: only the forms of
// constant compounds and lists are kept.
[[gnu::always_inline]] inline std::uint64_t ListNumbers::append_element(const Heap& heap, TypeId element_type,
                                                                        Value element, std::uint32_t& end) {
    if (is_constant_handle(element) && type_info(element_type).kind == Kind::compound)
        return append_constant(heap, element_type, element, end);
    const std::size_t from = form_.size();
    end = std::max(end, StoredTerm::append(heap, element_type, element, form_));
    return hash_words(form_.data() + from, form_.size() - from);
}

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
        form_.clear();
        form_.push_back(tail);
        const std::uint64_t hash = append_element(heap, element, heap.argument(*it, 0), end);
        words += form_.size() - 1 - alone;
        tail = find_or_add(cell_hash(tail, hash));
    }
    return tail;
}

std::uint32_t ListNumbers::cell_number(const Heap& heap, TypeId element_type, Value element,
                                       std::uint32_t tail, std::uint32_t& end, std::uint64_t& words) {
    const std::uint32_t alone = type_info(element_type).kind == Kind::compound ? 1 : 0;
    form_.clear();
    form_.push_back(tail);
    const std::uint64_t hash = append_element(heap, element_type, element, end);
    words += form_.size() - 1 - alone;
    return find_or_add(cell_hash(tail, hash));
}

std::uint32_t ListNumbers::known_cell_number(const Heap& heap, TypeId element_type, Value element,
                                             std::uint32_t tail) {
    form_.clear();
    form_.push_back(tail);
    std::uint32_t end = 0;
    const std::uint64_t hash = append_element(heap, element_type, element, end);
    return find(cell_hash(tail, hash));
}

std::uint64_t ListNumbers::append_constant(const Heap& heap, TypeId element_type, Value element,
                                           std::uint32_t& end) {
    const std::size_t from = form_.size();
    if (constant_forms_.empty()) constant_forms_.resize(std::size_t{1} << constant_form_bits);
    ConstantForm& kept =
        constant_forms_[((element >> 2) * 0x9E3779B1u ^ element_type) & ((1u << constant_form_bits) - 1)];
    if (kept.handle != element || kept.type != element_type) {
        const std::uint32_t element_end = StoredTerm::append(heap, element_type, element, form_);
        end = std::max(end, element_end);
        const std::size_t count = form_.size() - from;
        const std::uint64_t hash = hash_words(form_.data() + from, count);
        if (count > max_constant_form_words || constant_words_.size() + count > max_constant_words)
            return hash;
        kept = {element,
                element_type,
                element_end,
                static_cast<std::uint32_t>(constant_words_.size()),
                static_cast<std::uint32_t>(count),
                hash};
        constant_words_.insert(
            constant_words_.end(), form_.begin() + static_cast<std::ptrdiff_t>(from), form_.end());
        return hash;
    }
    end = std::max(end, kept.end);
    form_.insert(
        form_.end(), constant_words_.begin() + kept.begin, constant_words_.begin() + kept.begin + kept.count);
    return kept.hash;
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
        const std::uint32_t* first = words_.data() + cell.begin;
        out.insert(out.end(), first + 1 + alone, first + cell.count);
        number = *first;
    }
    out[at] = static_cast<std::uint32_t>(out.size() - at - 1);
    out[at + 1] = count;
    return count;
}

template std::uint32_t ListNumbers::append_form(TypeId, std::uint32_t, std::vector<std::uint32_t>&) const;
template std::uint32_t ListNumbers::append_form(TypeId, std::uint32_t, CheckedVector<std::uint32_t>&) const;

template <class T>
void ListNumbers::Run<T>::reserve(std::size_t n) {
    auto items = std::make_unique_for_overwrite<T[]>(n);
    if (size_ != 0) std::memcpy(items.get(), items_.get(), size_ * sizeof(T));
    items_ = std::move(items);
    room_ = n;
}

template <class T>
void ListNumbers::Run<T>::renew_room(std::size_t n) {
    size_ = 0;
    if (room_ == n) return;
    items_ = std::make_unique_for_overwrite<T[]>(n);
    room_ = n;
}

// A vector that must grow doubles its room, as the library's does.
template <class T>
bool ListNumbers::needs_room(const Run<T>& run, std::size_t counted, std::size_t more) const {
    if (run.size() + more <= counted) return false;
    if (room_check_.check != nullptr) {
        const std::size_t room = std::max(run.size() + more, 2 * counted);
        room_check_.check(room_check_.context, room * sizeof(T));
    }
    return true;
}

template <class T>
void ListNumbers::take_room(Run<T>& run, std::size_t& counted, std::size_t more) {
    counted = run.size() + std::max(run.size(), more);
    if (counted > run.capacity()) run.reserve(counted);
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
            // Both are asked for before either takes its room, so that a refusal leaves the
            // count as it was.
            const bool more_words = needs_room(words_, counted_words_, form_.size());
            const bool more_cells = needs_room(cells_, counted_cells_, 1);
            if (more_words) take_room(words_, counted_words_, form_.size());
            if (more_cells) take_room(cells_, counted_cells_, 1);
            const auto begin = static_cast<std::uint32_t>(words_.size());
            std::copy(form_.begin(), form_.end(), words_.add(form_.size()));
            *cells_.add(1) = {hash, begin, static_cast<std::uint32_t>(form_.size())};
            slots_[slot] = static_cast<std::uint32_t>(cells_.size());
            return static_cast<std::uint32_t>(cells_.size());
        }
        const Cell& cell = cells_[at - 1];
        if (cell.hash == hash && cell.count == form_.size() &&
            std::equal(form_.begin(), form_.end(), words_.data() + cell.begin))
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
            std::equal(form_.begin(), form_.end(), words_.data() + cell.begin))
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

// By the count, the words and cells start with no room, as they always did: they grow by the
// forms put in, to where a long line's vector lands, and started from another room they would
// land elsewhere, and a line near the memory limit would fit or not by that alone. The room they
// keep for ordinary queries is not counted; past it they hold what is counted.
constexpr std::size_t kept_words = 4096, kept_cells = 1024, kept_slots = 1024, kept_walk = 64, kept_form = 64;

}  // namespace

void ListNumbers::renew_room() {
    words_.renew_room(kept_words);
    cells_.renew_room(kept_cells);
    counted_words_ = 0;
    counted_cells_ = 0;
    start_with_room(walk_, kept_walk);
    start_with_room(form_, kept_form);
    if (slots_.size() != kept_slots || slots_.capacity() != kept_slots) {
        std::vector<std::uint32_t>(kept_slots, 0).swap(slots_);
    } else {
        std::fill(slots_.begin(), slots_.end(), 0);
    }
}

std::size_t ListNumbers::bytes() const {
    return counted_words_ * sizeof(std::uint32_t) + counted_cells_ * sizeof(Cell) +
           slots_.capacity() * sizeof(std::uint32_t) + walk_.capacity() * sizeof(Value) +
           form_.capacity() * sizeof(std::uint32_t);
}

}  // namespace talmo
