// Any bytes as a dictionary source: the reader takes each line or says why it is bad, and what
// it takes the writer stores and the reader gives back entry by entry.
#include <string_view>

#include "engine/machine/error.h"
#include "engine/term_file/image.h"
#include "engine/term_file/writer.h"
#include "tests/fuzz/targets.h"
#include "tools/talmo-dict/dictionary.h"
#include "tools/talmo-dict/source.h"

namespace talmo::fuzz {

void dictionary_source(const std::uint8_t* data, std::size_t size) {
    dict::ParsedSource parsed;
    dict::parse_source("fuzz.dict", std::string_view(reinterpret_cast<const char*>(data), size), parsed);
    if (!parsed.bad_lines.empty()) return;
    std::vector<term_file::Entry> entries = dict::group_entries(parsed.meanings);
    try {
        auto image =
            term_file::TermFileImage::from_bytes(term_file::write_term_file(dict::index_name, entries));
        if (image.entry_count() != entries.size()) finding("the written file lost entries");
        static WorkingMemory memory;
        for (std::uint32_t ref = 0; ref < image.entry_count(); ++ref) {
            std::uint32_t mark = memory.top();
            if (!image.find(image.key(ref))) finding("a written entry is not found by its key");
            image.build_term(ref, memory);
            memory.set_top(mark);
        }
    } catch (const EngineError&) {
        finding("a file written from good sources does not read back");
    }
}

}  // namespace talmo::fuzz
