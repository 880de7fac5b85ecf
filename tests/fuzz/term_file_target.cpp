// Any bytes as a term file: the reader checks the file whole, then every entry found by its own
// key reads as a term or is reported damaged. Nothing else may happen.
#include <vector>

#include "engine/machine/error.h"
#include "engine/term_file/image.h"
#include "tests/fuzz/targets.h"

namespace talmo::fuzz {

void term_file(const std::uint8_t* data, std::size_t size) {
    std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(data),
                                 reinterpret_cast<const std::byte*>(data) + size);
    try {
        auto image = term_file::TermFileImage::from_bytes(std::move(bytes));
        static WorkingMemory memory;
        for (std::uint32_t ref = 0; ref < image.entry_count() && ref < 64; ++ref) {
            std::uint32_t mark = memory.top();
            try {
                if (!image.find(image.key(ref))) finding("an entry is not found by its own key");
                image.build_term(ref, memory);
            } catch (const EngineError& error) {
                if (error.number != error::damaged_file && error.number != error::memory_full)
                    finding("an entry gave an error other than a damaged file");
            }
            memory.set_top(mark);
        }
    } catch (const EngineError& error) {
        if (error.number != error::not_term_file && error.number != error::damaged_file)
            finding("a file gave an error other than not a term file or damaged");
    }
}

}  // namespace talmo::fuzz
