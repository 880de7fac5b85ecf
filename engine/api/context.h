// What the engine's native relations reach through the machine: the open dictionary files, and
// where the last read of each entry left its term.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/machine/machine.h"
#include "engine/term_file/term_files.h"

namespace talmo {

// A dictionary entry read again while the term an earlier read gave still lies whole in working
// memory gives that term again and takes no room. Terms are never changed once built, so the
// earlier one holds what a new read would write. Whether it still lies whole depends on nothing
// but how far down the top has gone since, the same on every build: every build gives a new term,
// and takes the room of one, at the same reads, whether it keeps its terms among the constants,
// copies them, or builds each one afresh.
class EntryReads {
public:
    Value read(Machine& m, TermFiles& files, Selector selector, std::int32_t ref, bool copy) {
        const std::uint64_t opening = files.reading_opening(selector);
        const std::uint64_t key =
            std::uint64_t{static_cast<std::uint32_t>(selector)} << 32 | static_cast<std::uint32_t>(ref);
        const auto found = last_.find(key);
        if (found != last_.end() && found->second.opening == opening && m.still_kept(found->second.kept))
            return found->second.term;
        const Value term = files.read_term(selector, ref, m.memory(), copy);
        // A record for every entry a sentence reads, forgotten where a long run of sentences
        // reads more than a sentence's words could.
        if (found == last_.end() && last_.size() >= max_kept) last_.clear();
        last_[key] = Last{opening, term, m.keep_memory(m.memory().top())};
        return term;
    }

private:
    static constexpr std::size_t max_kept = 1 << 14;
    struct Last {
        std::uint64_t opening;
        Value term;
        // Working memory up to the top after the read: the room it took lies below.
        Machine::KeptMemory kept;
    };
    std::unordered_map<std::uint64_t, Last> last_;
};

struct EngineContext {
    TermFiles files;
    EntryReads entry_reads;
};

inline EngineContext& context_of(Machine& machine) { return *static_cast<EngineContext*>(machine.owner); }

}  // namespace talmo
