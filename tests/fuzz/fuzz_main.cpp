// The libFuzzer entry of one target, chosen when it is compiled.
#include "tests/fuzz/targets.h"

// C linkage keeps the name unmangled, as libFuzzer links to it by that name and calls it many
// times in one process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if defined(TALMO_FUZZ_TARGET_TERM_FILE)
    talmo::fuzz::term_file(data, size);
#elif defined(TALMO_FUZZ_TARGET_TERM_FILE_MENDED)
    talmo::fuzz::term_file_mended(data, size);
#elif defined(TALMO_FUZZ_TARGET_DICTIONARY_SOURCE)
    talmo::fuzz::dictionary_source(data, size);
#elif defined(TALMO_FUZZ_TARGET_TRANSLATION)
    talmo::fuzz::translation(data, size);
#elif defined(TALMO_FUZZ_TARGET_WORDS)
    talmo::fuzz::words(data, size);
#endif
    // A fault never comes back as a status, since finding aborts.
    return 0;
}
