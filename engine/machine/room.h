// Giving a container back the room it starts a query with, and asking for room before it is taken.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace talmo {

// Empties the container and leaves it the room for `room` elements: made anew only where it holds
// another room, so that one that a query did not grow past its room allocates nothing. The room
// made anew is not asked for (CheckedVector): it is less than what it replaces.
template <class Container>
void start_with_room(Container& c, std::size_t room) {
    if (c.capacity() == room) {
        c.clear();
        return;
    }
    Container fresh;
    fresh.reserve(room);
    c.swap(fresh);
}

// Asked with the bytes of a new room before it is taken. It may throw, before anything has
// changed.
struct RoomCheck {
    void (*check)(void* context, std::size_t bytes) = nullptr;
    void* context = nullptr;
    void operator()(std::size_t bytes) const {
        if (check != nullptr) check(context, bytes);
    }
};

// A vector that asks its check before it takes a larger room. A vector that grows doubles its
// room and holds the old room and the new one at once while it moves: one of the memory of calls
// grows by tens of megabytes at a step on a long line, which a count of the memory in use made
// every so many calls would see only once it is held. Each keeps its own check through a swap,
// and one made without a check (as start_with_room makes one) asks none. The room is taken as a
// std::vector of the library's allocator takes it, so that its copies stay as fast.
template <class T>
class CheckedVector {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    CheckedVector() = default;
    explicit CheckedVector(const RoomCheck* check) : check_(check) {}
    explicit CheckedVector(std::size_t n, const T& value = T{}, const RoomCheck* check = nullptr)
        : check_(check) {
        room(n);
        items_.assign(n, value);
    }
    const RoomCheck* check() const { return check_; }

    std::size_t size() const { return items_.size(); }
    std::size_t capacity() const { return items_.capacity(); }
    bool empty() const { return items_.empty(); }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& back() { return items_.back(); }
    const T& back() const { return items_.back(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    auto rbegin() { return items_.rbegin(); }
    auto rend() { return items_.rend(); }

    // An element to add is made before the room grows, for it may be one of the vector's own.
    void push_back(const T& item) {
        if (items_.size() == items_.capacity()) [[unlikely]] {
            T made(item);
            grow(items_.size() + 1);
            items_.push_back(std::move(made));
            return;
        }
        items_.push_back(item);
    }
    void push_back(T&& item) {
        if (items_.size() == items_.capacity()) [[unlikely]] {
            T made(std::move(item));
            grow(items_.size() + 1);
            items_.push_back(std::move(made));
            return;
        }
        items_.push_back(std::move(item));
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (items_.size() == items_.capacity()) [[unlikely]] {
            T made(std::forward<Args>(args)...);
            grow(items_.size() + 1);
            return items_.emplace_back(std::move(made));
        }
        return items_.emplace_back(std::forward<Args>(args)...);
    }
    template <class Iterator>
    void insert(const_iterator at, Iterator first, Iterator last) {
        const std::size_t offset = static_cast<std::size_t>(at - items_.cbegin());
        room(items_.size() + static_cast<std::size_t>(std::distance(first, last)));
        items_.insert(items_.cbegin() + static_cast<std::ptrdiff_t>(offset), first, last);
    }
    void resize(std::size_t n) {
        room(n);
        items_.resize(n);
    }
    void resize(std::size_t n, const T& value) {
        room(n);
        items_.resize(n, value);
    }
    void assign(std::size_t n, const T& value) {
        room(n);
        items_.assign(n, value);
    }
    template <class Iterator>
    void assign(Iterator first, Iterator last) {
        room(static_cast<std::size_t>(std::distance(first, last)));
        items_.assign(first, last);
    }
    void reserve(std::size_t n) {
        if (n <= items_.capacity()) return;
        if (check_ != nullptr) (*check_)(n * sizeof(T));
        items_.reserve(n);
    }
    void pop_back() { items_.pop_back(); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }
    void clear() { items_.clear(); }
    void shrink_to_fit() { items_.shrink_to_fit(); }
    void swap(CheckedVector& other) noexcept { items_.swap(other.items_); }

private:
    // Room for n, doubled as a vector doubles it.
    void room(std::size_t n) {
        if (n > items_.capacity()) [[unlikely]]
            grow(n);
    }
    [[gnu::noinline]] void grow(std::size_t n) { reserve(std::max(n, 2 * items_.capacity())); }

    const RoomCheck* check_ = nullptr;
    std::vector<T> items_;
};

}  // namespace talmo
