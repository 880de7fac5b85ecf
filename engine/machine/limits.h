// The limits of one query, which the machine keeps (docs/performance.md says why these figures).
#pragma once

#include <cstddef>
#include <cstdint>

namespace talmo {

// The bounded passes of a query, numbered for the machine's counts of their calls; 0 is none.
// The parser's: the full analysis, the recorded pieces, phrase by phrase, word by word. The
// lexical stage's: its keys as the rules cut them, then the simplest keys, each a word by
// itself. Generation's one.
enum Pass : std::uint32_t {
    full_pass = 1,
    pieces_pass,
    phrase_pass,
    word_pass,
    lexical_pass,
    simplest_keys_pass,
    generation_pass,
    pass_count
};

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
    static constexpr std::uint64_t default_lexical_calls = ~std::uint64_t{0} / 2;
    static constexpr std::uint64_t default_generation_calls = ~std::uint64_t{0} / 2;
    static constexpr std::uint64_t default_lexical_calls_per_byte = 0;
    static constexpr std::uint64_t default_generation_calls_per_word = 0;
#else
    static constexpr std::uint64_t default_full_pass_calls = 5'000'000;
    static constexpr std::uint64_t default_later_pass_calls = 750'000;
    // The calls of each pass of the lexical stage, and of generation: a fixed part, and an
    // allowance for each byte of the sentence (the lexical stage) or each word of the parser's
    // input list (generation). The allowance is many times what the costliest real text needs a
    // byte or a word, so that the work of names, numbers and dialogue, which grows with the line,
    // never reaches the bound on a line that the memory can hold: only work that grows faster
    // does. A line of 300 characters that reaches the lexical bound has made some 6,400,000
    // calls, some 0.15 s. The lexical stage at its bound reads each key of the line as a word by
    // itself, whose work grows with the keys alone, under a bound of the same size; past that too
    // the query ends with error 1001, and the host translates the line in pieces. Generation at
    // its bound leaves the line to the English of each word by itself.
    static constexpr std::uint64_t default_lexical_calls = 400'000;
    static constexpr std::uint64_t default_generation_calls = 400'000;
    static constexpr std::uint64_t default_lexical_calls_per_byte = 10'000;
    static constexpr std::uint64_t default_generation_calls_per_word = 10'000;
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
    std::uint64_t lexical_calls = default_lexical_calls;
    std::uint64_t generation_calls = default_generation_calls;
    std::uint64_t lexical_calls_per_byte = default_lexical_calls_per_byte;
    std::uint64_t generation_calls_per_word = default_generation_calls_per_word;

    // The bound of a pass on a line of `size`: the sentence's bytes for the lexical stage, the
    // words of the input list for generation; the parser's bounds are fixed.
    std::uint64_t pass_calls(std::uint32_t pass, std::uint64_t size = 0) const {
        switch (pass) {
            case full_pass:
                return full_pass_calls;
            case lexical_pass:
            case simplest_keys_pass:
                return lexical_calls + lexical_calls_per_byte * size;
            case generation_pass:
                return generation_calls + generation_calls_per_word * size;
            default:
                return later_pass_calls;
        }
    }
    // A pass that ends at the memory limit as at its bound on work, for a simpler one follows: the
    // parser's but the last. Past the limit elsewhere the query ends with error 1001, and a host
    // may translate the sentence in pieces, which gives more of its English than the lexical
    // stage's simplest keys or each word by itself would.
    static constexpr bool pass_ends_at_memory_limit(std::uint32_t pass) {
        return pass == full_pass || pass == pieces_pass || pass == phrase_pass;
    }
};

}  // namespace talmo
