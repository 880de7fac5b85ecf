// Giving a container back the room it starts a query with.
#pragma once

#include <cstddef>

namespace talmo {

// Empties the container and leaves it the room for `room` elements: made anew only where it holds
// another room, so that one that a query did not grow past its room allocates nothing.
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

}  // namespace talmo
