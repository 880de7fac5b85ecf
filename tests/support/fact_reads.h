// Which kinds of facts a run has read: what a C++ version of rules must read as its rules do, so
// that the memory of calls notes the same reads for both.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/machine/fact_store.h"
#include "engine/model/fact_kinds.h"

namespace talmo::testing {

// Each kind, in order: whether it was read since the store's stamps began again.
inline std::vector<bool> kinds_read(const FactStore& facts) {
    std::vector<bool> read;
    for (std::size_t kind = 0; kind < fact_kind_count; ++kind)
        read.push_back(facts.last_read(static_cast<FactKind>(kind)) != 0);
    return read;
}

}  // namespace talmo::testing
