// talmo-hostile-memory [COUNT]: COUNT translations (100,000 unless given) in one process through
// the exports, as a host does them. The peak resident memory after the first 1,000 and after all
// of them must be the same but for a small margin, every translation must give the English that
// the sentence gave the first time, and working memory must go back to the host's mark each time.
// Prints the figures; the exit status is 1 when any of this fails.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "include/talmo.h"
#include "tests/hostile/exports_host.h"
#include "tools/common/codepage.h"
#include "tools/common/help.h"

namespace {

long peak_resident_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace talmo::hostile;
    if (talmo::help::asked(argc, argv)) {
        return talmo::help::show(
            "talmo-hostile-memory",
            "talmo-hostile-memory makes COUNT translations in one process through the exports, as a host\n"
            "does, and checks that its peak resident memory stays flat, that each sentence keeps its\n"
            "English and that working memory goes back to the mark; status 1 when one of these fails.",
            "usage: talmo-hostile-memory [COUNT]\n"
            "COUNT is 1000 or more, 100,000 when it is not given.");
    }
    const long count = argc > 1 ? std::atol(argv[1]) : 100'000;
    constexpr long warm = 1'000;
    // Growth allowed between the two measures: what allocator noise can explain, nothing that
    // grows with the number of sentences (at 100,000 of them, even 64 bytes each would be 6 MB).
    constexpr long margin_kilobytes = 1024;
    if (count < warm) {
        std::fprintf(stderr, "talmo-hostile-memory: COUNT must be %ld or more\n", warm);
        return 2;
    }
    if (open_build_dictionary() != 1) {
        std::fprintf(stderr, "the dictionary in %s does not open\n", build_dictionary_folder());
        return 1;
    }

    // Full analyses in mode a, whose budget these never reach; the simpler analyses in mode 0.
    struct Sentence {
        std::string source;
        char mode;
        std::string english;
    };
    std::vector<Sentence> sentences;
    for (const char* utf8 : {"我們今天去公園.",
                             "這本書很有意思.",
                             "你喜歡喝茶嗎?",
                             "他每天早上六點起床.",
                             "外面下雨了,帶一把傘吧!",
                             "如果明天下雨,我們就不去了."}) {
        sentences.push_back({big5(utf8), 'a', {}});
        sentences.push_back({big5(utf8), '0', {}});
    }

    int failures = 0;
    std::int32_t base = -1;
    dll_mark_gstack(&base);
    long at_warm = 0;
    for (long i = 0; i < count; ++i) {
        Sentence& sentence = sentences[static_cast<std::size_t>(i) % sentences.size()];
        std::int32_t mark = -1;
        const char* result = nullptr;
        dll_mark_gstack(&mark);
        talmoelp(sentence.source.c_str(), &result, 4096, 1, sentence.mode);
        std::string english = result != nullptr ? result : "(no result)";
        dll_release_gstack(mark);
        std::int32_t after = -1;
        dll_mark_gstack(&after);
        if (static_cast<std::size_t>(i) < sentences.size()) {
            if (english.empty() && failures++ < 10)
                std::fprintf(stderr, "translation %ld gave no English\n", i);
            sentence.english = english;
        } else if (english != sentence.english && failures++ < 10) {
            std::fprintf(stderr,
                         "translation %ld: \"%s\" became \"%s\"\n",
                         i,
                         talmo::codepage::big5_to_utf8(sentence.english).c_str(),
                         talmo::codepage::big5_to_utf8(english).c_str());
        }
        if ((after != mark || after != base) && failures++ < 10)
            std::fprintf(
                stderr, "translation %ld left working memory at %d, not at the mark %d\n", i, after, mark);
        if (i + 1 == warm) at_warm = peak_resident_kilobytes();
    }
    long at_end = peak_resident_kilobytes();
    ce_diclose0();

    std::printf("peak resident memory: %ld KB after %ld translations, %ld KB after %ld (%+ld KB)\n",
                at_warm,
                warm,
                at_end,
                count,
                at_end - at_warm);
    if (at_end - at_warm > margin_kilobytes) {
        std::fprintf(stderr, "memory grew by %ld KB, more than %ld KB\n", at_end - at_warm, margin_kilobytes);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
