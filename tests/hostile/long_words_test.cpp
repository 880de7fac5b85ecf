// Sentences a user may well type, with words in letters long enough that the joins the lexical
// stage looks up run past what a short text keeps in place. Under the sanitizers every lookup
// must stay inside the bytes it was given; in any build each sentence gives its English, the
// word in letters kept as it stands.
#include <gtest/gtest.h>

#include <string>

#include "include/talmo.h"
#include "tests/hostile/exports_host.h"

namespace talmo::hostile {
namespace {

TEST(LongWordsInLetters, EachSentenceGivesItsEnglish) {
    ASSERT_EQ(open_build_dictionary(), 1);
    struct Case {
        const char* sentence;  // UTF-8
        const char* kept;      // the part in letters, which no dictionary word replaces
    };
    const std::string letters(24, 'a');
    const std::string after_pronoun = "我們" + letters;
    const Case cases[] = {
        {"我們喜歡Internationalization。", "Internationalization"},
        {"我的電子郵件是john.smith@example.com。", "john.smith"},
        {after_pronoun.c_str(), letters.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        for (char mode : {'b', '0'}) {
            Translation t = translate(big5(c.sentence), mode);
            EXPECT_TRUE(t.result_set);
            EXPECT_TRUE(t.boxes.empty());
            EXPECT_NE(t.english.find(c.kept), std::string::npos) << t.english;
            EXPECT_EQ(t.top_after_release, t.mark);
        }
    }
    ce_diclose0();
}

}  // namespace
}  // namespace talmo::hostile
