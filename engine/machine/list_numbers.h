// Numbers for the lists in the keys of remembered calls, which stand for a list by content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/machine/heap.h"
#include "engine/machine/room.h"
#include "engine/model/types.h"

namespace talmo {

// Two lists of one type get the same number exactly when their elements are equal, in order. A
// list's number is made from its first element and the number of its tail, so the tails of one
// list share their numbers: the word lists a long sentence hands to call after call (the rest of
// the sentence at each word) take room in proportion to the sentence, not to its square, however
// many relations are asked about each of them. Numbers hold until clear().
class ListNumbers {
public:
    // The number of the list (0 for the empty list); raises end to the end of the list's highest
    // part in working memory, as StoredTerm::append gives it, and adds to words those that
    // StoredTerm::append would write for it.
    std::uint32_t number(const Heap& heap, TypeId type, Value list, std::uint32_t& end, std::uint64_t& words);
    // The number of the list whose first element is `element` (of the list's element type) and
    // whose tail has the number `tail`: one step of number(), with the same end and words.
    std::uint32_t cell_number(const Heap& heap, TypeId element_type, Value element, std::uint32_t tail,
                              std::uint32_t& end, std::uint64_t& words);
    // As cell_number, for a cell that is numbered already; unknown where it is not, and nothing
    // is added.
    static constexpr std::uint32_t unknown = 0xFFFFFFFFu;
    std::uint32_t known_cell_number(const Heap& heap, TypeId element_type, Value element, std::uint32_t tail);
    // Appends the stored form of the list of this type and number, as StoredTerm::append writes
    // it, and gives its count of elements.
    template <class Out>
    std::uint32_t append_form(TypeId type, std::uint32_t number, Out& out) const;
    void clear();
    // Clears them and gives them the room of new numbers: what ordinary sentences need, made
    // anew only where a query grew past it.
    void renew_room();
    // The room the numbers take.
    std::size_t bytes() const;
    // The words the numbers keep: each cell's form and the record of it, alike on every build.
    std::size_t words() const { return words_.size() + cells_.size() * cell_words; }
    // Asked before the numbers take more room, with the bytes of the new room: a vector that
    // grows holds its old room and the new one at once, and the numbers of a long line grow by
    // tens of megabytes at a step.
    void check_room_with(RoomCheck check) { room_check_ = check; }

private:
    template <class T>
    class Run;
    struct Cell {
        std::uint64_t hash;
        std::uint32_t begin;  // in words_: the tail's number, then the element's stored form
        std::uint32_t count;
    };
    static constexpr std::size_t cell_words = 4;
    static_assert(sizeof(Cell) == cell_words * sizeof(std::uint32_t));
    std::uint32_t find_or_add(std::uint64_t hash);
    std::uint32_t find(std::uint64_t hash) const;
    void grow_slots();
    // Whether the run, of `counted` elements of room by the count, must take more room for
    // `more` elements; if so, asks the check first.
    template <class T>
    bool needs_room(const Run<T>& run, std::size_t counted, std::size_t more) const;
    // Gives the run, that needs more room for `more` elements, the room that a vector of the
    // library would take: its size, and as much again or `more` if that is larger.
    template <class T>
    static void take_room(Run<T>& run, std::size_t& counted, std::size_t more);
    // Writes the stored form of the element after the tail's number in form_, and gives the
    // element's hash; raises end as StoredTerm::append does.
    std::uint64_t append_element(const Heap& heap, TypeId element_type, Value element, std::uint32_t& end);
    // As append_element, for a constant compound or list: from its form kept, or keeping it.
    [[gnu::noinline]] std::uint64_t append_constant(const Heap& heap, TypeId element_type, Value element,
                                                    std::uint32_t& end);
    RoomCheck room_check_;

    // Words or cells in a room of their own, which each addition stays within: take_room gives
    // them the room first.
    template <class T>
    class Run {
    public:
        std::size_t size() const { return size_; }
        std::size_t capacity() const { return room_; }
        T* data() { return items_.get(); }
        const T* data() const { return items_.get(); }
        const T& operator[](std::size_t i) const { return items_[i]; }
        // Adds n, to be written through the pointer given.
        T* add(std::size_t n) {
            T* added = items_.get() + size_;
            size_ += n;
            return added;
        }
        void clear() { size_ = 0; }
        // Moves them to a room of n, no less than their size.
        void reserve(std::size_t n);
        // Empties them, in a room of n, made anew only where it differs.
        void renew_room(std::size_t n);

    private:
        std::unique_ptr<T[]> items_;
        std::size_t size_ = 0;
        std::size_t room_ = 0;
    };
    Run<std::uint32_t> words_;
    Run<Cell> cells_;
    // The room of words_ and cells_ by the count: what vectors grown from none at the start of
    // the query would hold. The vectors keep a room that ordinary queries do not grow past, so
    // that they are not allocated again and again as each query grows them; past it they take
    // the room counted.
    std::size_t counted_words_ = 0;
    std::size_t counted_cells_ = 0;
    std::vector<std::uint32_t> slots_;  // 1 + a cell, or 0; a power of two in size
    std::vector<Value> walk_;
    std::vector<std::uint32_t> form_;

    // The stored forms of constant terms met as elements, which never change while the machine
    // lives: the elements of the lists that the program's own rows hold (the corpus patterns
    // tried on every sentence) are written once, not at every query that numbers them anew. Not
    // part of the numbers' room: what a query numbers, and the room that takes, stay as they were.
    struct ConstantForm {
        Value handle = 0;  // 0 for an empty slot
        TypeId type = t_integer;
        std::uint32_t end = 0;
        std::uint32_t begin = 0;  // in constant_words_
        std::uint32_t count = 0;
        std::uint64_t hash = 0;
    };
    static constexpr std::uint32_t constant_form_bits = 12;
    static constexpr std::size_t max_constant_words = std::size_t{1} << 20;
    // A form kept is copied in as StoredTerm::append copies one it wrote in its own buffer, so
    // that the form's vector grows as it did: a longer one is written again each time.
    static constexpr std::size_t max_constant_form_words = 96;
    std::vector<ConstantForm> constant_forms_;
    std::vector<std::uint32_t> constant_words_;
};

}  // namespace talmo
