#include "engine/machine/working_memory.h"

#include <algorithm>
#include <atomic>

#include "engine/machine/error.h"
#include "engine/machine/rebuilt_terms.h"
#include "engine/platform/platform.h"

namespace talmo {

namespace {
std::atomic<std::uint64_t> memories_made{0};
}  // namespace

WorkingMemory::WorkingMemory() : serial_(++memories_made) {
    base_ = static_cast<std::byte*>(platform::reserve_region(space_size));
}

WorkingMemory::~WorkingMemory() {
    if (base_ != nullptr) platform::release_region(base_, space_size);
}

RebuiltTerms& WorkingMemory::rebuilt_terms() {
    if (rebuilt_terms_ == nullptr) rebuilt_terms_ = std::make_unique<RebuiltTerms>();
    return *rebuilt_terms_;
}

void WorkingMemory::place_constants(std::span<const std::uint32_t> words) {
    if (base_ == nullptr) raise_error(error::memory_full);
    if (words.empty()) return;
    if (words.size_bytes() > added_constants_at - constant_bit) raise_error(error::memory_full);
    std::byte* at = base_ + constant_bit;
    unsigned long failure = platform::commit_region(at, words.size_bytes());
    if (failure != 0) {
        raise_error(platform::is_out_of_memory(failure) ? error::memory_full : os_error_number(failure));
    }
    std::memcpy(at, words.data(), words.size_bytes());
}

Value WorkingMemory::add_constants(std::uint32_t bytes) {
    if constexpr (!holds_constants) {
        return 0;
    } else {
        if (base_ == nullptr) return 0;
        const std::uint64_t size = (std::uint64_t{bytes} + 3) & ~std::uint64_t{3};
        // Texts among them may be read a word at a time, past the last one too.
        const std::uint64_t needed = added_used_ + size + read_slack;
        if (needed > added_constants_limit) return 0;
        if (needed > added_committed_) {
            // A megabyte at a time at least, in whole commit steps.
            std::uint64_t more = std::max<std::uint64_t>(needed - added_committed_, std::uint64_t{1} << 20);
            more = std::min((more + commit_step - 1) / commit_step * commit_step,
                            added_constants_limit - added_committed_);
            if (platform::commit_region(base_ + added_constants_at + added_committed_, more) != 0) return 0;
            added_committed_ += more;
        }
        const auto handle = static_cast<Value>(added_constants_at + added_used_);
        added_used_ += size;
        return handle;
    }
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
