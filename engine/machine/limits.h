// The limits of one query, which the machine keeps (docs/performance.md says why these figures).
#pragma once

#include <cstddef>
#include <cstdint>

namespace talmo {

struct Limits {
    // The calls that a pass of the parser may make: the full analysis (pass 1), and each of the
    // simpler passes after it. Each is the most that any real sentence makes in such a pass, many
    // times over. A pass that reaches its bound ends as a spent time budget ends the full
    // analysis, and the next, simpler one gives the English.
    // The reference build, which makes every call that the memory of calls would give again,
    // has no bound of its own: it checks the English of the others on lines that reach none.
#ifdef TALMO_REFERENCE
    static constexpr std::uint64_t default_full_pass_calls = ~std::uint64_t{0} / 2;
    static constexpr std::uint64_t default_later_pass_calls = ~std::uint64_t{0} / 2;
#else
    static constexpr std::uint64_t default_full_pass_calls = 5'000'000;
    static constexpr std::uint64_t default_later_pass_calls = 750'000;
#endif
    // The memory the library may hold for a query: working memory, the stacks, the fact store and
    // the memory of calls together, as far as they are in use. A bounded pass that a simpler one
    // follows ends there, as at its bound on work; elsewhere the query ends with error 1001.
    static constexpr std::size_t default_memory = std::size_t{128} << 20;

    // A query that held more than this gives back what it grew when it ends (the memory of
    // calls, the stacks' and working memory's pages, the free store's free memory): far above
    // what real sentences hold, so that they never pay for it.
    static constexpr std::size_t default_usual_room = std::size_t{16} << 20;

    std::uint64_t full_pass_calls = default_full_pass_calls;
    std::uint64_t later_pass_calls = default_later_pass_calls;
    std::size_t memory = default_memory;
    std::size_t usual_room = default_usual_room;

    std::uint64_t pass_calls(std::uint32_t pass) const {
        return pass == 1 ? full_pass_calls : later_pass_calls;
    }
};

}  // namespace talmo
