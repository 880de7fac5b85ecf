// Threads that call the exports at once, as a host with several threads does: each translation
// must give the English that the same sentence gets alone, and no call may break another.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "include/talmo.h"
#include "tests/hostile/exports_host.h"

namespace talmo::hostile {
namespace {

constexpr int rounds = 12;

std::int32_t top() {
    std::int32_t mark = -1;
    dll_mark_gstack(&mark);
    return mark;
}

// Mark, translate, copy, release: the sentence alone.
std::string english_alone(const std::string& sentence, char mode) {
    const std::int32_t mark = top();
    const char* english = nullptr;
    talmoelp(sentence.c_str(), &english, 4096, 1, mode);
    std::string copy = english == nullptr ? "(no result)" : english;
    dll_release_gstack(mark);
    return copy;
}

// The translations run at once and copy their English under a shared hold of the host's own
// lock; each release, which may free what another thread has not copied yet, takes it alone. A
// further thread keeps calling the exports that change nothing: marks, releases to marks that
// working memory never gives, and a close that asks for more files than are open.
TEST(ExportsFromThreads, EachTranslationGivesTheEnglishOfTheSentenceAlone) {
    ASSERT_EQ(open_build_dictionary(), 1);
    struct Sentence {
        std::string source;
        char mode;
        std::string english;
    };
    std::vector<Sentence> sentences;
    for (const char* utf8 :
         {"我們今天去公園.", "這本書很有意思.", "外面下雨了,帶一把傘吧!", "他每天早上六點起床."}) {
        for (char mode : {'a', '0'}) sentences.push_back({big5(utf8), mode, ""});
    }
    for (Sentence& s : sentences) {
        s.english = english_alone(s.source, s.mode);
        ASSERT_NE(s.english, "") << s.source;
    }
    const std::int32_t before = top();

    std::shared_mutex releases;
    std::vector<std::vector<std::string>> seen(sentences.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < sentences.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round) {
                std::int32_t mark = 0;
                {
                    std::shared_lock translating(releases);
                    dll_mark_gstack(&mark);
                    const char* english = nullptr;
                    talmoelp(sentences[t].source.c_str(), &english, 4096, 1, sentences[t].mode);
                    seen[t].push_back(english == nullptr ? "(no result)" : english);
                }
                std::unique_lock releasing(releases);
                dll_release_gstack(mark);
            }
        });
    }
    std::vector<std::int32_t> closes;
    threads.emplace_back([&] {
        for (int round = 0; round < 200; ++round) {
            top();
            dll_release_gstack(-4);
            dll_release_gstack(INT32_MIN);
            closes.push_back(ce_diclose2());
        }
    });
    for (std::thread& thread : threads) thread.join();

    for (std::size_t t = 0; t < sentences.size(); ++t) {
        for (const std::string& english : seen[t])
            EXPECT_EQ(english, sentences[t].english) << "mode " << sentences[t].mode;
    }
    EXPECT_EQ(closes, std::vector<std::int32_t>(200, 0));
    // A release between another thread's mark and its translation leaves that translation below
    // the mark, where its own release does not reach: the host's first mark gives all back.
    dll_release_gstack(before);
    EXPECT_EQ(top(), before);
    for (const Sentence& s : sentences) EXPECT_EQ(english_alone(s.source, s.mode), s.english);
    EXPECT_EQ(ce_diclose0(), 1);
}

}  // namespace
}  // namespace talmo::hostile
