#include "engine/machine/working_memory.h"

#include <algorithm>

#include "engine/machine/error.h"
#include "engine/platform/platform.h"

namespace talmo {

WorkingMemory::WorkingMemory() { base_ = static_cast<std::byte*>(platform::reserve_region(space_size)); }

WorkingMemory::~WorkingMemory() {
    if (base_ != nullptr) platform::release_region(base_, space_size);
}

void WorkingMemory::place_constants(std::span<const std::uint32_t> words) {
    if (base_ == nullptr) raise_error(error::memory_full);
    if (words.empty()) return;
    std::byte* at = base_ + constant_bit;
    unsigned long failure = platform::commit_region(at, words.size_bytes());
    if (failure != 0) {
        raise_error(platform::is_out_of_memory(failure) ? error::memory_full : os_error_number(failure));
    }
    std::memcpy(at, words.data(), words.size_bytes());
}

void WorkingMemory::grow(std::uint64_t needed_top) {
    // The top never reaches the limit: an allocation ending exactly there is refused.
    if (base_ == nullptr || needed_top >= region_size) raise_error(error::memory_full);
    std::uint64_t shortfall = needed_top + read_slack - committed_;
    std::uint64_t step = shortfall > commit_step ? shortfall + commit_step : commit_step;
    std::uint64_t new_committed = std::min<std::uint64_t>(committed_ + step, reserved_size);
    unsigned long failure = platform::commit_region(base_ + committed_, new_committed - committed_);
    if (failure != 0) {
        raise_error(platform::is_out_of_memory(failure) ? error::memory_full : os_error_number(failure));
    }
    // Past the limit only the slack is committed: the top itself stays below the limit, so the
    // fast path of allocate sends every allocation near the end here for the limit test.
    committed_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(new_committed, region_size));
}

}  // namespace talmo
